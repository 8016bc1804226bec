// What the generators of a class's header and implementation share: the
// project's designer data read safely, the comment blocks above generated
// functions, the line that names the generator, and the flag that asks a
// class-code operation for its header form.
#pragma once

#include <wx/string.h>

class wbProxy;
class wbDialogModuleClientData;

// Added to the code-generation flags of wbProxy::GenerateDestructor to ask
// for the declaration in the class body rather than the definition.
enum
{
    wbCODE_HEADER_FORM = 0x100
};

// The designer data of the element's project; the defaults when the
// element has no project.
const wbDialogModuleClientData& wbGetDesignData(wbProxy* element);

// The project's comment template above a function declaration (by default
// "\t/// %BODY%\n") and above a function definition, with the body text.
wxString wbFunctionDeclarationComment(wbProxy* element, const wxString& body);
wxString wbFunctionImplementationComment(wbProxy* element, const wxString& body);

// The comment that names the generator: kind 1 tops a new file (with the
// date), kind 2 is the indented form at the start of generated function
// bodies. The body form carries no date, so that generating the same design
// again leaves the user's file as it is.
wxString wbGeneratedByComment(int kind);
