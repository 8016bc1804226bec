/*
 * Builds the dialog around a page held in memory. The constructor with arguments runs Init and
 * then Create, which makes the native window, stores the page and its starting size, and has
 * CreateControls fill the dialog; after the default constructor, the caller runs Create. Links
 * clicked in the HTML window come back through LaunchURL, which a derived class can override.
 */
#include "widgets/about/htmlaboutdialog.h"

#include "base/ui/launch.h"
#include "base/ui/menuaccelerators.h"
#include "widgets/about/aboutdialoghtmlwindow.h"

#include <wx/button.h>
#include <wx/html/htmlcell.h>
#include <wx/intl.h>
#include <wx/sizer.h>

wxHtmlAboutDialog::wxHtmlAboutDialog(const wxString& page, const wxString& caption, wxWindow* parent,
                                     const wxSize& pageSize, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Init();
    Create(page, caption, parent, pageSize, id, pos, size, style);
}

void wxHtmlAboutDialog::Init()
{
    m_htmlWindow = nullptr;
}

bool wxHtmlAboutDialog::Create(const wxString& page, const wxString& caption, wxWindow* parent,
                               const wxSize& pageSize, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long style)
{
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    // CreateControls reads both members, so they are set before it runs.
    m_page = page;
    m_pageSize = pageSize;
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void wxHtmlAboutDialog::CreateControls()
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    m_htmlWindow = new wxAboutDialogHtmlWindow(this, wxID_ANY, wxDefaultPosition, m_pageSize,
                                               GetThemedBorderStyle() | wxHW_SCROLLBAR_NEVER);
    m_htmlWindow->SetPage(m_page);
    // SetPage has laid the page out, so its real extent is known. The 10 covers the window's
    // border of 5 on both sides: a 400 by 300 page gets a 410 by 310 window.
    const wxSize pageSize(m_htmlWindow->GetInternalRepresentation()->GetWidth() + 10,
                          m_htmlWindow->GetInternalRepresentation()->GetHeight() + 10);
    m_htmlWindow->SetSize(pageSize);
    m_htmlWindow->SetInitialSize(pageSize);
    column->Add(m_htmlWindow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // With wxID_CANCEL the button and the Escape key close the dialog through wxDialog's own
    // handling.
    wxButton* close = new wxButton(this, wxID_CANCEL, _("Close"), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, wxT("button"));
    close->SetDefault();
    close->SetFocus();
    column->Add(close, 0, wxALIGN_RIGHT | wxALL, 5);

    SetSizer(column);
    Layout();
    column->Fit(this);
    column->SetSizeHints(this);
}

bool wxHtmlAboutDialog::LaunchURL(const wxString& address)
{
    // Handed to the desktop's opener as it stands, never to a shell.
    return GetLaunchHandler().OpenURL(address);
}
