/*
 * Shows the settings page on which the user edits the list of custom command definitions. Create
 * copies the application's definitions into the page's own list, and the buttons change that copy
 * alone, so leaving the page without accepting costs the application nothing. The list box holds
 * just the names; the definition behind a row is found again by its name, so names have to stay
 * distinct. TransferDataFromWindow ends the cycle: it saves the copy to the definitions file, then
 * copies it to the application and refreshes the Tools menu.
 */
#include "app/customcommandsettingspage.h"

#include "app/customcommanddialog.h"
#include "app/customdefinitionsaccess.h"
#include "app/settingspagesupport.h"
#include "base/ui/htmlwindow.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "custom/customcommands.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbCustomCommandSettingsPage, pmSettingsPage);

using CmdPage = wbCustomCommandSettingsPage;

// The three update entries share one handler because Edit, Delete and Rename all need a selected
// definition.
wxBEGIN_EVENT_TABLE(wbCustomCommandSettingsPage, pmSettingsPage)
    EVT_LISTBOX(CmdPage::ID_LIST, CmdPage::OnSelectDefinition)
    EVT_BUTTON(CmdPage::ID_ADD, CmdPage::OnAdd)
    EVT_BUTTON(CmdPage::ID_EDIT, CmdPage::OnEdit)
    EVT_BUTTON(CmdPage::ID_DELETE, CmdPage::OnDelete)
    EVT_BUTTON(CmdPage::ID_RENAME, CmdPage::OnRename)
    EVT_BUTTON(CmdPage::ID_LOAD, CmdPage::OnLoad)
    EVT_BUTTON(CmdPage::ID_MERGE, CmdPage::OnMerge)
    EVT_BUTTON(CmdPage::ID_SAVE_AS, CmdPage::OnSaveAs)
    EVT_UPDATE_UI(CmdPage::ID_EDIT, CmdPage::OnUpdateNeedsSelection)
    EVT_UPDATE_UI(CmdPage::ID_DELETE, CmdPage::OnUpdateNeedsSelection)
    EVT_UPDATE_UI(CmdPage::ID_RENAME, CmdPage::OnUpdateNeedsSelection)
wxEND_EVENT_TABLE()

namespace
{
// The chooser of the page's files, through the seam tests answer.
wxString ChooseDefinitionsFile(wxWindow* parent, const wxString& title, const wxString& folder,
                               const wxString& file, const wxString& wildcard, long style)
{
    // A registered answerer replies instead of the dialog; it is not told the style, so it cannot
    // tell opening from saving.
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        return answerer->ChooseFile(title, folder, file, wildcard);
    wxFileDialog dialog(parent, title, folder, file, wildcard, style);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// The definition of the list whose name equals the name ignoring case.
wbCustomCommandDefinition* FindNoCase(const wbCustomCommandDefinitions& list, const wxString& name)
{
    // A linear search that returns the first match. The pointer still belongs to the list, so it
    // must not be deleted by the caller.
    for (const auto& definition : list)
        if (definition->m_name.CmpNoCase(name) == 0)
            return definition.get();
    return nullptr;
}
}  // namespace

// Both constructors allocate the list, so Create and the handlers can use it without a null check.
wbCustomCommandSettingsPage::wbCustomCommandSettingsPage() : m_definitions(new wbCustomCommandDefinitions) {}

wbCustomCommandSettingsPage::wbCustomCommandSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size, long style)
    : m_definitions(new wbCustomCommandDefinitions)
{
    Create(parent, id, pos, size, style);
}

wbCustomCommandSettingsPage::~wbCustomCommandSettingsPage() = default;

bool wbCustomCommandSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
{
    // The page works on a copy so that edits can be abandoned. Without an application list it
    // starts empty.
    if (wbCustomCommandDefinitions* application = wbGetCustomDefinitionsAccess().commands)
        m_definitions->Copy(*application);
    else
        m_definitions->Clear();
    // Keeps command events of the page's controls from travelling on to the parent windows, where
    // the same ids might mean something else.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    return true;
}

void wbCustomCommandSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Custom command definitions")), wxVERTICAL);
    top->Add(box, 1, wxEXPAND | wxALL, 10);

    box->Add(new wxStaticText(this, wxID_STATIC, _("&Command definitions:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    box->Add(row, 1, wxEXPAND);
    // The box sorts its rows, so a row number says nothing about the position in m_definitions.
    // That is why the rest of the page goes by name.
    m_list = new wxListBox(this, ID_LIST, wxDefaultPosition, wxSize(200, -1), 0, nullptr, wxLB_SINGLE | wxLB_SORT);
    row->Add(m_list, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxALIGN_CENTER_VERTICAL);
    auto* add = new wxButton(this, ID_ADD, _("&Add..."));
    auto* edit = new wxButton(this, ID_EDIT, _("&Edit..."));
    auto* remove = new wxButton(this, ID_DELETE, _("&Delete..."));
    auto* rename = new wxButton(this, ID_RENAME, _("&Rename..."));
    for (wxButton* button : {add, edit, remove, rename})
        buttons->Add(button, 0, wxEXPAND | wxALL, 5);

    box->Add(new wxStaticText(this, wxID_STATIC, _("&Description:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_description = new wbHtmlWindow(this, ID_DESCRIPTION, wxDefaultPosition, wxSize(200, 60), wxHW_SCROLLBAR_AUTO);
    box->Add(m_description, 0, wxEXPAND | wxALL, 5);
    // An empty strip that separates the definitions above from the file controls below.
    box->Add(5, 5, 0, wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("Definitions &filename:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_fileName = new wxTextCtrl(this, ID_FILENAME);
    box->Add(m_fileName, 0, wxEXPAND | wxALL, 5);
    auto* fileButtons = new wxBoxSizer(wxHORIZONTAL);
    box->Add(fileButtons, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* load = new wxButton(this, ID_LOAD, _("&Load..."));
    auto* merge = new wxButton(this, ID_MERGE, _("&Merge..."));
    auto* saveAs = new wxButton(this, ID_SAVE_AS, _("&Save As..."));
    for (wxButton* button : {load, merge, saveAs})
        fileButtons->Add(button, 0, wxALL, 5);

    SetHelpText(_("Edit your custom command definitions here."));
    if (tips)
        SetToolTip(_("Edit your custom command definitions here."));
    wbSetSettingsHelp(m_list, _("The currently defined custom command definitions."), tips);
    wbSetSettingsHelp(add, _("Click to add a new custom command definition."), tips);
    wbSetSettingsHelp(edit, _("Click to edit the selected custom command definition."), tips);
    wbSetSettingsHelp(remove, _("Click to delete the selected custom command definition."), tips);
    wbSetSettingsHelp(rename, _("Click to rename the selected custom command definition."), tips);
    wbSetSettingsHelp(m_description, _("The description of the selected custom command definition."), tips);
    wbSetSettingsHelp(m_fileName, _("The current custom command definitions filename."), tips);
    wbSetSettingsHelp(load, _("Click to load a custom command definitions file."), tips);
    wbSetSettingsHelp(merge, _("Click to merge a different custom command definitions file with the current one."),
                      tips);
    wbSetSettingsHelp(saveAs, _("Click to save this custom command definitions file under a new name."), tips);
    SetSizer(top);

    // The validator ties the field directly to the application's path string: transferring to the
    // window shows the path, and transferring from it overwrites the application's string.
    // TransferDataFromWindow has to allow for this.
    if (wxString* path = wbGetCustomDefinitionsAccess().commandFile)
        m_fileName->SetValidator(wxGenericValidator(path));
    // Comes last because it fills the list and the description window, which both have to exist.
    UpdateDefinitionList();
}

// The text goes in as it is, so markup in a description is rendered. The body tag takes the
// system's window colours, so the description matches the controls around it.
wxString wbCustomCommandSettingsPage::MakeDescriptionHtml(const wxString& text)
{
    return wxT("<HTML>") + HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT) + text +
           wxT("</BODY></HTML>");
}

// Null when the controls have not been made yet, when no row is selected or when no definition has
// the row's name. The pointer belongs to m_definitions and is good until that definition is
// removed or the list reloaded.
wbCustomCommandDefinition* wbCustomCommandSettingsPage::GetSelectedDefinition() const
{
    if (!m_list)
        return nullptr;
    const int row = m_list->GetSelection();
    return row == wxNOT_FOUND ? nullptr : m_definitions->FindDefinition(m_list->GetString(row));
}

// A null definition shows a blank page, which clears the text of the previous one.
void wbCustomCommandSettingsPage::ShowDefinition(const wbCustomCommandDefinition* definition)
{
    m_description->SetPage(MakeDescriptionHtml(definition ? definition->m_description : wxString()));
}

// Rebuilds the rows from the page's copy and selects the first in sorted order. The former
// selection is lost, so callers that want to keep it call SelectName afterwards.
void wbCustomCommandSettingsPage::UpdateDefinitionList()
{
    m_list->Clear();
    for (const auto& definition : *m_definitions)
        m_list->Append(definition->m_name);
    if (m_list->GetCount() > 0)
        m_list->SetSelection(0);
    ShowDefinition(GetSelectedDefinition());
}

void wbCustomCommandSettingsPage::SelectName(const wxString& name)
{
    // The search is case-sensitive, and a name that is not found leaves the selection where it
    // was.
    const int row = m_list->FindString(name, true);
    if (row != wxNOT_FOUND)
        m_list->SetSelection(row);
    // Setting a selection from code sends no list box event, so the description has to be
    // refreshed here.
    ShowDefinition(GetSelectedDefinition());
}

void wbCustomCommandSettingsPage::OnSelectDefinition(wxCommandEvent&)
{
    // An event without a usable selection leaves the description as it is.
    if (wbCustomCommandDefinition* definition = GetSelectedDefinition())
        ShowDefinition(definition);
}

void wbCustomCommandSettingsPage::OnUpdateNeedsSelection(wxUpdateUIEvent& event)
{
    // Runs in idle time, so the buttons follow the selection without any handler having to update
    // them.
    event.Enable(GetSelectedDefinition() != nullptr);
}

void wbCustomCommandSettingsPage::OnAdd(wxCommandEvent&)
{
    // Held by a unique_ptr while the dialog is open, so cancelling frees the new definition.
    auto definition = std::make_unique<wbCustomCommandDefinition>();
    wbCustomCommandDialog dialog(m_definitions.get(), definition.get(), true, this, 6100,
                                 _("Custom Command Definition"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The name is copied first, because the next line gives the pointer away and leaves definition
    // null.
    const wxString name = definition->m_name;
    m_definitions->AddDefinition(definition.release());
    m_list->Append(name);
    SelectName(name);
}

void wbCustomCommandSettingsPage::OnEdit(wxCommandEvent&)
{
    wbCustomCommandDefinition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    // The dialog edits a local copy, so Cancel leaves the listed definition untouched.
    wbCustomCommandDefinition copy(*selected);
    wbCustomCommandDialog dialog(m_definitions.get(), &copy, false, this, 6100, _("Custom Command Definition"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Copied into the existing object rather than replacing it, so the pointer stays valid for
    // SelectName below.
    selected->Copy(copy);
    // The name may have changed in the dialog, so the rows are built anew before the entry is
    // selected again.
    UpdateDefinitionList();
    SelectName(selected->m_name);
}

void wbCustomCommandSettingsPage::OnDelete(wxCommandEvent&)
{
    wbCustomCommandDefinition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    const wxString question = wxString::Format(_("Delete definition %s?"), selected->m_name);
    if (AskUser(question, _("Delete definition"), wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    // The selected pointer must not be used after this line. The rebuild that follows selects the
    // first of the remaining rows.
    m_definitions->Remove(selected->m_name);
    UpdateDefinitionList();
}

void wbCustomCommandSettingsPage::OnRename(wxCommandEvent&)
{
    wbCustomCommandDefinition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    const wxString name = AskUserForText(_("Choose a new name:"), _("Rename definition"), selected->m_name, this);
    // Ends here when the text is empty or the name unchanged, so neither reaches the check for
    // taken names.
    if (name.empty() || name == selected->m_name)
        return;
    // Names that differ only in letter case, or hold "/", would merge or
    // nest in the definitions file.
    if (wbIsCustomNameTaken(m_definitions->Names(), name, selected->m_name))
    {
        AskUser(_("Sorry, that name is already taken."), _("Rename definition"), wxOK | wxICON_INFORMATION, this);
        return;
    }
    selected->m_name = name;
    // A changed name can belong elsewhere in the sorted list, so all rows are rebuilt and the
    // entry is selected under its new name.
    UpdateDefinitionList();
    SelectName(name);
}

wxString wbCustomCommandSettingsPage::ChooseFile(const wxString& title, const wxString& wildcard)
{
    // Splits the path now in the field, so the chooser opens in that folder with that file name
    // proposed.
    const wxFileName current(m_fileName->GetValue());
    return ChooseDefinitionsFile(this, title, current.GetPath(), current.GetFullName(), wildcard,
                                 wxFD_OPEN);
}

void wbCustomCommandSettingsPage::OnLoad(wxCommandEvent&)
{
    const wxString path =
        ChooseFile(_("Choose a custom command definitions file"), _("CCM file (*.ccm)|*.ccm|All files (*)|*"));
    if (path.empty())
        return;
    // ChangeValue alters the field without sending a text event. The application's own path stays
    // as it was until the page is accepted.
    m_fileName->ChangeValue(path);
    m_definitions->LoadFile(path);
    // Remembers that a file was loaded, even if its definitions equal the application's. Otherwise
    // accepting the page would see no change and would not write the list to the file now named.
    m_loaded = true;
    UpdateDefinitionList();
}

void wbCustomCommandSettingsPage::OnMerge(wxCommandEvent&)
{
    const wxString path = ChooseFile(_("Choose a custom command definitions file to merge"),
                                     _("CCM file (*.ccm)|*.ccm|All files (*)|*"));
    if (path.empty())
        return;
    // The second file is read into a list of its own, so a failed load leaves the page's
    // definitions alone.
    wbCustomCommandDefinitions merged;
    if (!merged.LoadFile(path))
        return;
    // A name already listed is replaced only when the user says so: the
    // list never holds two definitions of one name.
    for (const auto& definition : merged)
    {
        // The comparison ignores case, so "Build" in the file meets an existing "build". Entries
        // added earlier in this loop are searched too, which means two such names within one file
        // also lead to the question.
        if (wbCustomCommandDefinition* existing = FindNoCase(*m_definitions, definition->m_name))
        {
            const wxString question = wxString::Format(
                _("A definition called %s already exists. Replace it with the one from the file?"),
                existing->m_name);
            // Overwrites the existing object in place, its name included, so no second entry
            // appears. Any other answer keeps the definition already listed.
            if (AskUser(question, _("Merge definitions"), wxYES_NO | wxICON_QUESTION, this) == wxYES)
                existing->Copy(*definition);
            continue;
        }
        // Added as a new object, since the merged list and its contents go away when this method
        // returns.
        m_definitions->AddDefinition(new wbCustomCommandDefinition(*definition));
    }
    UpdateDefinitionList();
}

void wbCustomCommandSettingsPage::OnSaveAs(wxCommandEvent&)
{
    const wxFileName current(m_fileName->GetValue());
    const wxString path = ChooseDefinitionsFile(this, _("Choose a custom command definitions file"),
                                                current.GetPath(), current.GetFullName(),
                                                _("CCM file (*.ccm)|*.ccm"), wxFD_SAVE);
    if (path.empty())
        return;
    // The field takes over the chosen path, so accepting the page later writes to the same file.
    m_fileName->ChangeValue(path);
    // Saves the page's copy, with edits not yet accepted. The application's definitions do not
    // change here.
    if (!m_definitions->SaveFile(path))
        AskUser(wxString::Format(_("Sorry, could not save the custom command definitions to %s."), path),
                _("Custom Commands"), wxOK | wxICON_EXCLAMATION, this);
}

bool wbCustomCommandSettingsPage::TransferDataFromWindow()
{
    const wbCustomDefinitionsAccess access = wbGetCustomDefinitionsAccess();
    // Without a list or a path to deliver to, just the base class's transfer is done.
    if (!access.commands || !access.commandFile)
        return pmSettingsPage::TransferDataFromWindow();
    // Two things count as a change: a list that differs from the application's, or a file having
    // been loaded. Loading a file with identical definitions gives false for the first and true
    // for the second, so it is still saved.
    const bool changed = !(*m_definitions == *access.commands) || m_loaded;
    if (changed && m_fileName->GetValue().empty())
    {
        // Accepting now would drop every change made on the page.
        AskUser(_("Please type a filename for the custom command definitions."), _("Custom Commands"),
                wxOK | wxICON_EXCLAMATION, this);
        // Returning false reports that the transfer failed; it happens before anything of the
        // application has been altered.
        return false;
    }
    // Noted before the base class call, whose validator overwrites the application's path with the
    // text of the field. If saving fails, this value is put back, so path and definitions still
    // belong together.
    const wxString oldPath = *access.commandFile;
    pmSettingsPage::TransferDataFromWindow();
    // With unchanged definitions a new path is still taken over by the transfer above, but no file
    // is written.
    if (!changed || access.commandFile->empty())
        return true;
    // The file is written first: when it cannot be, the application keeps
    // the definitions it has, which the file still holds.
    if (!m_definitions->SaveFile(*access.commandFile))
    {
        AskUser(wxString::Format(_("Sorry, could not save the custom command definitions to %s."),
                                 *access.commandFile),
                _("Custom Commands"), wxOK | wxICON_EXCLAMATION, this);
        *access.commandFile = oldPath;
        return true;
    }
    // Cleared after the save has succeeded, so accepting again without further changes does not
    // write the file a second time.
    m_loaded = false;
    access.commands->Copy(*m_definitions);
    // Each step allows for the one before having found nothing: no application, a top window that
    // is not a frame, no menu bar or no such menu. The definitions are stored by then, so the menu
    // update is simply left out.
    auto* frame = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFrame);
    wxMenuBar* menuBar = frame ? frame->GetMenuBar() : nullptr;
    // The menu is found by its translated title, so this text has to match the one the menu was
    // created with in the current language.
    const int index = menuBar ? menuBar->FindMenu(_("Tools")) : wxNOT_FOUND;
    if (index != wxNOT_FOUND)
        access.commands->AppendToolsMenu(menuBar->GetMenu(size_t(index)));
    return true;
}
