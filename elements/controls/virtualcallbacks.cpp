/*
 * Turns a table of callbacks into stub text by joining each entry's parts in table order, once as
 * declarations and once as definitions; an empty table gives an empty string.
 */
#include "elements/controls/virtualcallbacks.h"

#include "codegen/treecollectors.h"
#include "model/proxy.h"

wxString GenerateCallbackDeclarations(wbProxy* element, const std::vector<wbVirtualCallback>& callbacks)
{
    wxString text;
    for (const wbVirtualCallback& callback : callbacks)
        text += GetFunctionDeclarationComment(element, callback.description) + callback.declaration;
    return text;
}

wxString GenerateCallbackDefinitions(wbProxy* element, const wxString& className,
                                     const std::vector<wbVirtualCallback>& callbacks)
{
    // The head follows the class name directly, so it must bring its own "::".
    const wxString space = element->GetWhitespaceAfterReturnType();
    wxString text;
    for (const wbVirtualCallback& callback : callbacks)
        text += GetFunctionImplementationComment(element, callback.description) + callback.returnType + space +
                className + callback.head + callback.body;
    return text;
}
