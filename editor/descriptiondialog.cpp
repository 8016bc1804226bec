/*
 * Shows an element description as HTML in a dialog shaped to the laid-out page. Create stores the
 * description, and CreateControls loads it and derives the window size from the resulting cell.
 * Following a topic link records the topic and closes the dialog with wxID_HELP, and
 * wbShowElementDescription then opens the help once the dialog has ended.
 */
#include "editor/descriptiondialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "base/ui/htmlwindow.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "toolkit/elementdescription.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbElementDescriptionDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbElementDescriptionDialog, wxDialog)
    EVT_HTML_LINK_CLICKED(wxID_ANY, wbElementDescriptionDialog::OnLinkClicked)
wxEND_EVENT_TABLE()

wbElementDescriptionDialog::wbElementDescriptionDialog() = default;

wbElementDescriptionDialog::wbElementDescriptionDialog(const wbElementDescription* description, wxWindow* parent,
                                                       wxWindowID id, const wxString& caption,
                                                       const wxPoint& pos, const wxSize& size, long style)
{
    Create(description, parent, id, caption, pos, size, style);
}

bool wbElementDescriptionDialog::Create(const wbElementDescription* description, wxWindow* parent, wxWindowID id,
                                        const wxString& caption, const wxPoint& pos, const wxSize& size,
                                        long style)
{
    // Must be set before CreateControls, which reads it to fill the page. The pointer is borrowed,
    // so the description stays the caller's.
    m_description = description;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void wbElementDescriptionDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* content = new wxBoxSizer(wxVERTICAL);
    top->Add(content, 1, wxEXPAND | wxALL, 5);

    m_descriptionWindow = new wbHtmlWindow(this, wbID_ELEMENT_DESCRIPTION_HTML, wxDefaultPosition, wxSize(300, 200),
                                           wxHW_SCROLLBAR_AUTO | wxHSCROLL | wxVSCROLL);
    content->Add(m_descriptionWindow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    content->Add(buttons, 0, wxEXPAND, 0);
    buttons->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // With wxID_CANCEL both the button and Escape close the dialog through wxDialog's own
    // handling, and the result differs from wxID_HELP.
    auto* close = new wxButton(this, wxID_CANCEL, _("Close"));
    close->SetDefault();
    buttons->Add(close, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    if (m_description)
        m_descriptionWindow->SetPage(m_description->GetDescriptionHtml(3));
    // The window wraps its laid-out page, and the dialog wraps the window.
    wxHtmlContainerCell* cell = m_descriptionWindow->GetInternalRepresentation();
    if (cell)
    {
        // The extra 10 and 20 pixels leave room around the page: a cell of 280 by 150 gives a
        // window of 290 by 170.
        const wxSize size(cell->GetWidth() + 10, cell->GetHeight() + 20);
        m_descriptionWindow->SetSize(size);
        m_descriptionWindow->SetInitialSize(size);
        m_descriptionWindow->SetMinSize(size);
    }
}

// The prefix is cut off, so "topic:Sizers" leaves "Sizers" as the topic. Other links are skipped
// and stay open to other handlers.
void wbElementDescriptionDialog::OnLinkClicked(wxHtmlLinkEvent& event)
{
    wxString topic;
    if (!event.GetLinkInfo().GetHref().StartsWith(wbTOPIC_LINK_PREFIX, &topic))
    {
        event.Skip();
        return;
    }
    m_helpTopic = topic;
    // EndModal is valid only in a modal dialog; a modeless one keeps the same result in its return
    // code and hides.
    if (IsModal())
        EndModal(wxID_HELP);
    else
    {
        SetReturnCode(wxID_HELP);
        Hide();
    }
}

void wbShowElementDescription(const wbElementDescription& description, wxWindow* parent)
{
    if (description.GetDescription().empty())
        return;
    wbElementDescriptionDialog dialog(&description, parent, wbID_ELEMENT_DESCRIPTION_DIALOG,
                                      _("Element Description"));
    // Help opens only after a followed link, and an empty topic counts as none.
    if (dialog.ShowModal() != wxID_HELP || dialog.GetHelpTopic().empty())
        return;
    if (pmProjectManager* manager = pmManagerOfWindow(parent))
        manager->ShowHelp(dialog.GetHelpTopic(), parent);
}
