/*
 * Lets the user look at a document's details and change its language, working on a copy of the
 * caller's record. Create stores that copy in m_data, creates the window and has CreateControls
 * lay out the controls and bind validators to the copy. wxWidgets runs the validators when the
 * dialog is initialised and again on OK, so the caller's own record is not touched and the result
 * is read through GetData.
 */
#include "codeeditor/editorproperties.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/ui/windowhelpers.h"
#include "codeeditor/editorsettings.h"

// Dynamic creation uses the default constructor, which makes no window, so Create must follow
// before the dialog is used.
wxIMPLEMENT_DYNAMIC_CLASS(wbCodeEditorPropertiesDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbCodeEditorPropertiesDialog, wxDialog)
    EVT_CHOICE(wbCodeEditorPropertiesDialog::ID_LANGUAGE,
               wbCodeEditorPropertiesDialog::OnLanguageChoice)
wxEND_EVENT_TABLE()

namespace
{
// The help text is set in either case; the tooltip depends on the switch at the time the control
// is built.
void SetHelp(wxWindow* window, const wxString& help)
{
    window->SetHelpText(help);
    if (wbCodeEditorPropertiesDialog::ShowToolTips())
        window->SetToolTip(help);
}
}  // namespace

wbCodeEditorPropertiesDialog::wbCodeEditorPropertiesDialog(const wbCodeEditorData& data,
                                                           wxWindow* parent, wxWindowID id,
                                                           const wxString& caption,
                                                           const wxPoint& pos, const wxSize& size,
                                                           long style)
{
    Create(data, parent, id, caption, pos, size, style);
}

bool wbCodeEditorPropertiesDialog::Create(const wbCodeEditorData& data, wxWindow* parent,
                                          wxWindowID id, const wxString& caption,
                                          const wxPoint& pos, const wxSize& size, long style)
{
    m_data = data;
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    // Fitting to the sizer replaces the requested size and sets the minimum, so CreateControls
    // must have installed the sizer first. Centring comes last because it needs the final size; it
    // also overrides pos.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

bool wbCodeEditorPropertiesDialog::ShowToolTips()
{
    return GetUseToolTips();
}

void wbCodeEditorPropertiesDialog::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* body = new wxBoxSizer(wxVERTICAL);
    outer->Add(body, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    body->Add(new wxStaticText(this, wxID_STATIC, _("&Filename:")), 0,
              wxLEFT | wxRIGHT | wxTOP, 5);
    auto* fileName = new wxTextCtrl(this, ID_FILENAME, wxEmptyString, wxDefaultPosition,
                                    wxSize(300, -1), wxTE_READONLY);
    SetHelp(fileName, _("The name of the file. This field is not editable."));
    body->Add(fileName, 0, wxGROW | wxALL, 5);
    body->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Only the first row is used: the language column takes the left cell and the line figures the
    // right one, in the order they are added below.
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableCol(0);
    body->Add(grid, 0, wxGROW, 5);
    body->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    SetHelp(ok, _("Click to confirm any edits and close the dialog."));
    buttons->AddButton(ok);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    SetHelp(cancel, _("Click to cancel any edits and close the dialog."));
    buttons->AddButton(cancel);
    // Realize arranges the buttons in the platform's order, so it must follow the last AddButton.
    buttons->Realize();
    body->Add(buttons, 0, wxGROW | wxALL, 5);

    auto* languageColumn = new wxBoxSizer(wxVERTICAL);
    grid->Add(languageColumn, 0, wxALIGN_CENTER_VERTICAL, 5);
    languageColumn->Add(new wxStaticText(this, wxID_STATIC, _("&Language:")), 0,
                        wxLEFT | wxRIGHT | wxTOP, 5);
    auto* language = new wxChoice(this, ID_LANGUAGE);
    SetHelp(language, _("Choose the programming language for this file."));
    languageColumn->Add(language, 0, wxALL, 5);

    auto* lines = new wxFlexGridSizer(2, 2, 0, 0);
    grid->Add(lines, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    lines->Add(new wxStaticText(this, wxID_STATIC, _("Current line:")), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* currentLine = new wxStaticText(this, ID_CURRENT_LINE, wxT("XXXX"));
    lines->Add(currentLine, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    lines->Add(new wxStaticText(this, wxID_STATIC, _("Number of lines:")), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* lineCount = new wxStaticText(this, ID_LINE_COUNT, wxT("XXXX"));
    lines->Add(lineCount, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The validators keep pointers into m_data, which lives as long as the dialog. They fill the
    // controls only when the dialog is initialised, so the language names appended below are in
    // place by the time the stored name is selected.
    fileName->SetValidator(wxGenericValidator(&m_data.m_fileName));
    language->SetValidator(wxGenericValidator(&m_data.m_language));

    const wbEditorLanguageSettings& languages = wbGetEditorSettings().m_languageSettings;
    for (size_t i = 0; i < languages.GetCount(); ++i)
        language->Append(languages.Item(i)->m_name);
    currentLine->SetLabel(wxString::Format(wxT("%d"), m_data.m_currentLine));
    lineCount->SetLabel(wxString::Format(wxT("%d"), m_data.m_lineCount));
}
