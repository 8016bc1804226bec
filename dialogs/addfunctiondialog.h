// Collects one new member function for the class a design element
// generates: a standard function of the element's kind or a new one, shown
// as its declaration and its definition.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

#include "model/eventhandlers.h"

class wbProxy;

class wbAddFunctionDialog : public wxDialog
{
public:
    enum
    {
        ID_DIALOG = 14300,
        ID_RETURN_TYPE = 14302,
        ID_FUNCTION_NAME = 14303,
        ID_DECLARATION_ARGUMENTS = 14304,
        ID_DEFINITION_RETURN_TYPE = 14305,
        ID_DEFINITION_NAME = 14306,
        ID_DEFINITION_ARGUMENTS = 14307,
        ID_BODY = 14308,
        ID_QUALIFIERS = 14309,
        ID_DEFINITION_QUALIFIERS = 14310,
        ID_COMMENT = 14311,
        ID_VIRTUAL = 14312
    };

    wbAddFunctionDialog();
    wbAddFunctionDialog(wbProxy* element, const wbFunctionInfos* functions, wxWindow* parent,
                        wxWindowID id = ID_DIALOG, const wxString& caption = _("Add Function"),
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                        long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wbProxy* element, const wbFunctionInfos* functions, wxWindow* parent, wxWindowID id = ID_DIALOG,
                const wxString& caption = _("Add Function"), const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~wbAddFunctionDialog() override = default;

    // The function as the user confirmed it; empty until OK succeeded.
    const wbFunctionInfo& GetResult() const { return m_result; }
    // Copies the list's function (its placeholders filled from the
    // element's class) into the fields.
    void SelectFunction(size_t index);

    static bool ShowToolTips();

private:
    void CreateControls();
    void ClearValues();
    // The read-only copy of the definition follows the declaration's text.
    void CopyText(int from, int to);

    void OnFunctionSelected(wxCommandEvent& event);
    void OnReturnTypeUpdated(wxCommandEvent&) { CopyText(ID_RETURN_TYPE, ID_DEFINITION_RETURN_TYPE); }
    void OnFunctionNameUpdated(wxCommandEvent&) { CopyText(ID_FUNCTION_NAME, ID_DEFINITION_NAME); }
    void OnQualifiersUpdated(wxCommandEvent&) { CopyText(ID_QUALIFIERS, ID_DEFINITION_QUALIFIERS); }
    // The definition's parameters are the declaration's without their
    // default values, until the user types other ones.
    void OnDeclarationArgumentsUpdated(wxCommandEvent& event);
    void OnDefinitionArgumentsUpdated(wxCommandEvent& event);
    // Shows the working values in the controls; the definition follows
    // the declaration when its parameters are the declaration's.
    void ShowValues();
    void OnOkClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);

    wbProxy* m_element = nullptr;
    const wbFunctionInfos* m_functions = nullptr;
    wxString m_comment;
    wxString m_functionName;
    wxString m_returnType;
    wxString m_declarationArguments;
    wxString m_definitionArguments;
    wxString m_qualifiers;
    wxString m_body;
    bool m_virtual = false;
    bool m_definitionFollows = true;
    bool m_showingValues = false;
    wbFunctionInfo m_result;

    wxDECLARE_DYNAMIC_CLASS(wbAddFunctionDialog);
    wxDECLARE_EVENT_TABLE();
};
