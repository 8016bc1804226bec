/*
 * Builds and serves the controls common to the definition pages, with everything that differs
 * between pages read from a layout record. CreateControls makes the list, the description view,
 * the filename field and the buttons, then binds the handlers to the ids given. The remaining
 * functions work on the three controls it stores: they read or set the selected row, show a
 * description as HTML, and ask for a file starting from the path in the field. CreateControls must
 * therefore run before them; only GetSelectedName copes with a missing list.
 */
#include "app/settings/customdefinitionspage.h"

#include "app/settings/settingspagesupport.h"
#include "base/ui/htmlwindow.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

// The string behind filePath is not copied: the field's validator keeps the pointer, so the string
// must outlive the field. A null pointer leaves the field without a validator, and its text is
// then not transferred automatically.
void wbCustomDefinitionsPage::CreateControls(const wbCustomDefinitionsPageLayout& layout, wxString* filePath)
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, layout.boxLabel), wxVERTICAL);
    top->Add(box, 1, wxEXPAND | wxALL, 10);

    box->Add(new wxStaticText(this, wxID_STATIC, layout.listLabel), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The row with the list is the only item in the box with a proportion of 1, so it takes up the
    // extra height when the dialog grows.
    box->Add(row, 1, wxEXPAND);
    // The list box sorts its rows, so a row number says nothing about a definition's place in the
    // collection; rows are found by name instead.
    m_list = new wxListBox(this, layout.list, wxDefaultPosition, wxSize(200, -1), 0, nullptr,
                           wxLB_SINGLE | wxLB_SORT);
    row->Add(m_list, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxALIGN_CENTER_VERTICAL);
    auto* add = new wxButton(this, layout.add, _("&Add..."));
    auto* edit = new wxButton(this, layout.edit, _("&Edit..."));
    auto* remove = new wxButton(this, layout.remove, _("&Delete..."));
    auto* rename = new wxButton(this, layout.rename, _("&Rename..."));
    for (wxButton* button : {add, edit, remove, rename})
        buttons->Add(button, 0, wxEXPAND | wxALL, 5);

    box->Add(new wxStaticText(this, wxID_STATIC, _("&Description:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_description = new wbHtmlWindow(this, layout.description, wxDefaultPosition,
                                     wxSize(200, layout.descriptionHeight), wxHW_SCROLLBAR_AUTO);
    box->Add(m_description, 0, wxEXPAND | wxALL, 5);
    if (layout.bordersGap)
        box->Add(5, 5, 0, wxALL, 5);
    else
        box->Add(5, 5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("Definitions &filename:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_fileName = new wxTextCtrl(this, layout.fileName);
    box->Add(m_fileName, 0, wxEXPAND | wxALL, 5);
    auto* fileButtons = new wxBoxSizer(wxHORIZONTAL);
    box->Add(fileButtons, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* load = new wxButton(this, layout.load, _("&Load..."));
    auto* merge = new wxButton(this, layout.merge, _("&Merge..."));
    auto* saveAs = new wxButton(this, layout.saveAs, _("&Save As..."));
    for (wxButton* button : {load, merge, saveAs})
        fileButtons->Add(button, 0, wxALL, 5);

    SetHelpText(layout.pageHelp);
    // The page's help text is set in any case, its tooltip only when tooltips are switched on.
    if (tips)
        SetToolTip(layout.pageHelp);
    wbSetSettingsHelp(m_list, layout.listHelp, tips);
    wbSetSettingsHelp(add, layout.addHelp, tips);
    wbSetSettingsHelp(edit, layout.editHelp, tips);
    wbSetSettingsHelp(remove, layout.deleteHelp, tips);
    wbSetSettingsHelp(rename, layout.renameHelp, tips);
    wbSetSettingsHelp(m_description, layout.descriptionHelp, tips);
    wbSetSettingsHelp(m_fileName, layout.fileNameHelp, tips);
    wbSetSettingsHelp(load, layout.loadHelp, tips);
    wbSetSettingsHelp(merge, layout.mergeHelp, tips);
    wbSetSettingsHelp(saveAs, layout.saveAsHelp, tips);
    SetSizer(top);

    // Bound at run time because the ids come from the layout and differ from page to page, which a
    // static event table could not express.
    Bind(wxEVT_LISTBOX, &wbCustomDefinitionsPage::OnSelectDefinition, this, layout.list);
    Bind(wxEVT_BUTTON, &wbCustomDefinitionsPage::OnAdd, this, layout.add);
    Bind(wxEVT_BUTTON, &wbCustomDefinitionsPage::OnEdit, this, layout.edit);
    Bind(wxEVT_BUTTON, &wbCustomDefinitionsPage::OnDelete, this, layout.remove);
    Bind(wxEVT_BUTTON, &wbCustomDefinitionsPage::OnRename, this, layout.rename);
    Bind(wxEVT_BUTTON, &wbCustomDefinitionsPage::OnLoad, this, layout.load);
    Bind(wxEVT_BUTTON, &wbCustomDefinitionsPage::OnMerge, this, layout.merge);
    Bind(wxEVT_BUTTON, &wbCustomDefinitionsPage::OnSaveAs, this, layout.saveAs);
    // Edit, Delete and Rename are greyed out while no row is selected; the other buttons work
    // without a selection and get no update handler.
    for (int id : {layout.edit, layout.remove, layout.rename})
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(HasSelection()); }, id);

    if (filePath)
        m_fileName->SetValidator(wxGenericValidator(filePath));
    // Filled last, when the controls and their handlers are in place.
    UpdateDefinitionList();
}

// HtmlBodyTag supplies the opening body tag with the system's window and text colours, so the
// description matches the native controls around it; the tag is closed here.
wxString wbCustomDefinitionsPage::MakeDescriptionHtml(const wxString& text)
{
    return wxT("<HTML>") + HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT) + text +
           wxT("</BODY></HTML>");
}

// An empty string stands for no selection, and also for a page whose controls have not been
// created yet.
wxString wbCustomDefinitionsPage::GetSelectedName() const
{
    if (!m_list)
        return wxString();
    const int row = m_list->GetSelection();
    return row == wxNOT_FOUND ? wxString() : m_list->GetString(row);
}

void wbCustomDefinitionsPage::ShowDescription(const wxString& description)
{
    m_description->SetPage(MakeDescriptionHtml(description));
}

void wbCustomDefinitionsPage::SelectRow(const wxString& name)
{
    // The search is case-sensitive, so "Build" does not select a row named "build". An unknown
    // name leaves the current selection alone.
    const int row = m_list->FindString(name, true);
    if (row != wxNOT_FOUND)
        m_list->SetSelection(row);
}

// The chooser of the page's files, through the seam tests answer.
wxString wbCustomDefinitionsPage::ChooseFile(const wxString& title, const wxString& wildcard, long style)
{
    // The dialog starts from the text now in the field, even if it has not been stored yet. A
    // field holding /home/defs/tools.ccm gives the folder /home/defs and the name tools.ccm.
    const wxFileName current(m_fileName->GetValue());
    // An installed answerer replaces the dialog altogether, and the style is not passed to it.
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        return answerer->ChooseFile(title, current.GetPath(), current.GetFullName(), wildcard);
    wxFileDialog dialog(this, title, current.GetPath(), current.GetFullName(), wildcard, style);
    // Cancelling yields an empty string, which callers must treat as no choice made.
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
