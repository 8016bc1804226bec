/*
 * Sorts a clicked link by looking for a scheme in its address, then either lets wxHtmlWindow load
 * it or hands it to the parent dialog's LaunchURL.
 */
#include "widgets/about/aboutdialoghtmlwindow.h"

#include "widgets/about/htmlaboutdialog.h"

wxAboutDialogHtmlWindow::wxAboutDialogHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxHtmlWindow(parent, id, pos, size, style, wxT("htmlWindow"))
{
    SetBorders(5);
}

void wxAboutDialogHtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    const wxString href = link.GetHref();
    bool outside = false;
    for (const wxChar* scheme : {wxT("http:"), wxT("https:"), wxT("ftp:"), wxT("mailto:"), wxT("file:")})
        outside = outside || href.Contains(scheme);
    if (!outside)
    {
        wxHtmlWindow::OnLinkClicked(link);
        return;
    }
    // The address is cut at its first '#'. Under a parent of another class the click does nothing.
    if (auto* dialog = dynamic_cast<wxHtmlAboutDialog*>(GetParent()))
        dialog->LaunchURL(href.BeforeFirst(wxT('#')));
}
