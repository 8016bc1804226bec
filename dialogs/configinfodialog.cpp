/*
 * Shows a page of HTML that a compiler kind writes about itself or about one configuration.
 * ShowConfigInfo builds the dialog on the stack and runs it modally; Create stores the two
 * pointers, and CreateControls asks the kind for the page and fills the heading. Nothing is handed
 * back to the caller.
 */
#include "dialogs/configinfodialog.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "build/configdocument.h"
#include "build/configtemplate.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbConfigInfoDialog, wxDialog);

wbConfigInfoDialog::wbConfigInfoDialog(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration,
                                       wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    Create(kind, configuration, parent, id, caption, pos, size, style);
}

bool wbConfigInfoDialog::Create(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration,
                                wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // Stored before CreateControls, which already reads both to fill the page and the heading.
    m_kind = kind;
    m_configuration = configuration;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    if (GetSizer())
    {
        // The heading has its final text by now, so the fitted size, which also becomes the
        // minimum, allows for a long name.
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void wbConfigInfoDialog::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);
    m_heading = new wxStaticText(this, ID_CONFIG_INFO_HEADING, _("Information about "));
    inner->Add(m_heading, 0, wxALL, 5);
    inner->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_html = new wxHtmlWindow(this, ID_CONFIG_INFO_HTML, wxDefaultPosition, wxSize(640, 400),
                              wxHW_SCROLLBAR_AUTO | wxSUNKEN_BORDER | wxHSCROLL | wxVSCROLL);
    inner->Add(m_html, 1, wxEXPAND | wxALL, 5);
    // With the id wxID_CANCEL the dialog's standard handling closes it, for this button and for
    // Escape, so no event table is needed.
    inner->Add(new wxButton(this, wxID_CANCEL, _("&Close")), 0, wxALIGN_RIGHT | wxALL, 5);

    m_html->SetStandardFonts();
    if (m_kind)
        m_html->SetPage(m_kind->GetConfigInfoHtml(m_configuration));
    // The heading is a plain label: an "&" in a name is no mnemonic.
    const wxString name = m_configuration ? m_configuration->GetTitle()
                          : m_kind        ? m_kind->GetDescription(0)
                                          : wxString();
    m_heading->SetLabelText(_("Information about ") + name);
}

void ShowConfigInfo(wxWindow* parent, wbConfigDataTemplate* kind, wbConfigDataDocument* configuration)
{
    // The kind writes the page, so without one no dialog appears, even if a configuration is
    // given.
    if (!kind)
        return;
    wbConfigInfoDialog dialog(kind, configuration, parent);
    dialog.ShowModal();
}
