// Small helpers shared by the code that gathers a class's handlers, members
// and includes from its element tree.
#pragma once

#include <wx/string.h>

class wbProxy;
class wbDialogModuleClientData;

// The designer data of the element's project, or the defaults without one.
const wbDialogModuleClientData& wbGetDesignData(wbProxy* element);
// The project's comment templates for generated declarations and function
// definitions, with "%BODY%" replaced by the text.
wxString wbFunctionDeclarationComment(wbProxy* element, const wxString& text);
wxString wbFunctionImplementationComment(wbProxy* element, const wxString& text);
