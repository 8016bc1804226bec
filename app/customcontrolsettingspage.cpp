/*
 * Runs a settings page on which the user edits a list of custom control definitions without
 * touching the application's list until the dialog is accepted. Create copies the application's
 * list into the page's own, and the button handlers change that copy and then refresh the list box
 * and the description pane. The list box holds only names, so the selected definition is found by
 * looking up the text of the selected row. TransferDataFromWindow is the way back: it takes over
 * the file path, saves the file, copies the list to the application and then has the element tree
 * and the palettes refreshed, in that order.
 */
#include "app/customcontrolsettingspage.h"

#include "app/customcommanddialog.h"
#include "app/customcontroldialog.h"
#include "app/customdefinitionsaccess.h"
#include "app/settingspagesupport.h"
#include "base/ui/htmlwindow.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "custom/customcontrols.h"
#include "editor/elementbrowser.h"
#include "editor/paletteswitcher.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

// Run-time creation by class name uses the default constructor, so a page made that way has no
// window or controls until Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(wbCustomControlSettingsPage, pmSettingsPage);

using CtrlPage = wbCustomControlSettingsPage;

// Only the three buttons that act on a selected definition have an update handler. Add, Load,
// Merge and Save As have none, since they also make sense with an empty list.
wxBEGIN_EVENT_TABLE(wbCustomControlSettingsPage, pmSettingsPage)
    EVT_LISTBOX(CtrlPage::ID_LIST, CtrlPage::OnSelectDefinition)
    EVT_BUTTON(CtrlPage::ID_ADD, CtrlPage::OnAdd)
    EVT_BUTTON(CtrlPage::ID_EDIT, CtrlPage::OnEdit)
    EVT_BUTTON(CtrlPage::ID_DELETE, CtrlPage::OnDelete)
    EVT_BUTTON(CtrlPage::ID_RENAME, CtrlPage::OnRename)
    EVT_BUTTON(CtrlPage::ID_LOAD, CtrlPage::OnLoad)
    EVT_BUTTON(CtrlPage::ID_MERGE, CtrlPage::OnMerge)
    EVT_BUTTON(CtrlPage::ID_SAVE_AS, CtrlPage::OnSaveAs)
    EVT_UPDATE_UI(CtrlPage::ID_EDIT, CtrlPage::OnUpdateNeedsSelection)
    EVT_UPDATE_UI(CtrlPage::ID_DELETE, CtrlPage::OnUpdateNeedsSelection)
    EVT_UPDATE_UI(CtrlPage::ID_RENAME, CtrlPage::OnUpdateNeedsSelection)
wxEND_EVENT_TABLE()

namespace
{
// The chooser of the page's files, through the seam tests answer.
wxString ChooseDefinitionsFile(wxWindow* parent, const wxString& title, const wxString& folder,
                               const wxString& file, const wxString& wildcard, long style)
{
    // An installed answerer replaces the dialog entirely and is not told the style, so it cannot
    // tell an open request from a save request except by the title or the wildcard.
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        return answerer->ChooseFile(title, folder, file, wildcard);
    wxFileDialog dialog(parent, title, folder, file, wildcard, style);
    // Cancelling gives an empty string, which the callers take as the sign to change nothing.
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// The definition of the list whose name equals the name ignoring case.
wbCustomControlDefinition* FindNoCase(const wbCustomControlDefinitions& list, const wxString& name)
{
    // The scan stops at the first match, so "Dial" finds an entry called "DIAL". The pointer
    // returned still belongs to the list and must not be deleted by the caller.
    for (const auto& definition : list)
        if (definition->m_name.CmpNoCase(name) == 0)
            return definition.get();
    return nullptr;
}
}  // namespace

// The list exists from construction on, so GetDefinitions can dereference it even before Create.
// The control pointers stay null until CreateControls.
wbCustomControlSettingsPage::wbCustomControlSettingsPage() : m_definitions(new wbCustomControlDefinitions) {}

wbCustomControlSettingsPage::wbCustomControlSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size, long style)
    : m_definitions(new wbCustomControlDefinitions)
{
    Create(parent, id, pos, size, style);
}

// Defined here rather than in the header because the unique_ptr needs the complete definitions
// class to delete it, and the header only declares that class.
wbCustomControlSettingsPage::~wbCustomControlSettingsPage() = default;

bool wbCustomControlSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
{
    // The private list must be filled before CreateControls, whose last step shows it. With no
    // application list registered, the page starts empty.
    if (wbCustomControlDefinitions* application = wbGetCustomDefinitionsAccess().controls)
        m_definitions->Copy(*application);
    else
        m_definitions->Clear();
    // Command events that the page does not handle stop here instead of travelling up to the
    // parent, so the page's control ids cannot trigger handlers of the enclosing dialog.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void wbCustomControlSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Custom control definitions")), wxVERTICAL);
    top->Add(box, 1, wxEXPAND | wxALL, 10);

    box->Add(new wxStaticText(this, wxID_STATIC, _("&Control definitions:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    box->Add(row, 1, wxEXPAND);
    // The box sorts its rows, so a row number says nothing about the position in m_definitions.
    // Look definitions up by the row's text, never by its index.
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
    m_description = new wbHtmlWindow(this, ID_DESCRIPTION, wxDefaultPosition, wxSize(200, 50), wxHW_SCROLLBAR_AUTO);
    box->Add(m_description, 0, wxEXPAND | wxALL, 5);
    box->Add(5, 5);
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

    SetHelpText(_("Edit your custom control definitions here."));
    if (tips)
        SetToolTip(_("Edit your custom control definitions here."));
    wbSetSettingsHelp(m_list, _("The currently defined custom control definitions."), tips);
    wbSetSettingsHelp(add, _("Click to add a new custom control definition."), tips);
    wbSetSettingsHelp(edit, _("Click to edit the selected custom control definition."), tips);
    wbSetSettingsHelp(remove, _("Click to delete the selected custom control definition."), tips);
    wbSetSettingsHelp(rename, _("Click to rename the selected custom control definition."), tips);
    wbSetSettingsHelp(m_description, _("The description of the selected custom control definition."), tips);
    wbSetSettingsHelp(m_fileName, _("The current definitions filename."), tips);
    wbSetSettingsHelp(load, _("Click to load a definitions file."), tips);
    wbSetSettingsHelp(merge, _("Click to merge a different definitions file with the current one."),
                      tips);
    wbSetSettingsHelp(saveAs, _("Click to save this definitions file under a new name."), tips);
    SetSizer(top);

    // The validator holds a pointer to the application's own path string, which must therefore
    // outlive the page. The base class transfers then read and write that string directly; without
    // it the field is left alone by them.
    if (wxString* path = wbGetCustomDefinitionsAccess().controlFile)
        m_fileName->SetValidator(wxGenericValidator(path));
    // Comes last because it uses both the list box and the description pane without checking that
    // they exist.
    UpdateDefinitionList();
}

wxString wbCustomControlSettingsPage::MakeDescriptionHtml(const wxString& text)
{
    return wxT("<HTML>") + HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT) + text +
           wxT("</BODY></HTML>");
}

// Gives null before the controls exist, with no row selected, or when no definition carries the
// row's name. The pointer belongs to m_definitions, so don't keep it across a load or a removal.
wbCustomControlDefinition* wbCustomControlSettingsPage::GetSelectedDefinition() const
{
    if (!m_list)
        return nullptr;
    const int row = m_list->GetSelection();
    return row == wxNOT_FOUND ? nullptr : m_definitions->FindDefinition(m_list->GetString(row));
}

// Null shows an empty page, which clears the description of a definition that is no longer
// selected.
void wbCustomControlSettingsPage::ShowDefinition(const wbCustomControlDefinition* definition)
{
    m_description->SetPage(MakeDescriptionHtml(definition ? definition->m_description : wxString()));
}

// Rebuilds all rows and moves the selection to the first one. A caller that wants another row
// selected has to call SelectName afterwards, as OnEdit and OnRename do.
void wbCustomControlSettingsPage::UpdateDefinitionList()
{
    m_list->Clear();
    for (const auto& definition : *m_definitions)
        m_list->Append(definition->m_name);
    if (m_list->GetCount() > 0)
        m_list->SetSelection(0);
    ShowDefinition(GetSelectedDefinition());
}

void wbCustomControlSettingsPage::SelectName(const wxString& name)
{
    // The search is case sensitive. A name that is not found leaves the selection as it was, and
    // the description is then refreshed for that row.
    const int row = m_list->FindString(name, true);
    if (row != wxNOT_FOUND)
        m_list->SetSelection(row);
    // Selecting a row from code sends no list box event, so OnSelectDefinition does not run and
    // the description has to be updated here.
    ShowDefinition(GetSelectedDefinition());
}

void wbCustomControlSettingsPage::OnSelectDefinition(wxCommandEvent&)
{
    if (wbCustomControlDefinition* definition = GetSelectedDefinition())
        ShowDefinition(definition);
}

void wbCustomControlSettingsPage::OnUpdateNeedsSelection(wxUpdateUIEvent& event)
{
    // The handlers of these buttons test the selection again themselves, so they don't depend on
    // this update having run.
    event.Enable(GetSelectedDefinition() != nullptr);
}

void wbCustomControlSettingsPage::OnAdd(wxCommandEvent&)
{
    // The unique_ptr keeps the new definition until OK is pressed, so cancelling frees it and the
    // list never sees it.
    auto definition = std::make_unique<wbCustomControlDefinition>();
    wbCustomControlDialog dialog(m_definitions.get(), definition.get(), true, this, 4628,
                                 _("Custom Control Definition"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The name is copied first because release() leaves the unique_ptr null, after which it can't
    // be read through definition.
    const wxString name = definition->m_name;
    m_definitions->Add(definition.release());
    m_list->Append(name);
    SelectName(name);
}

void wbCustomControlSettingsPage::OnEdit(wxCommandEvent&)
{
    wbCustomControlDefinition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    // The dialog works on a copy, so Cancel leaves the listed definition as it was.
    wbCustomControlDefinition copy(*selected);
    wbCustomControlDialog dialog(m_definitions.get(), &copy, false, this, 4628, _("Custom Control Definition"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    selected->Copy(copy);
    // Only the rows of the list box are rebuilt here, not the definitions, so selected is still
    // valid for the next line. Its name is read after the copy, so the row is found even if the
    // edit changed it.
    UpdateDefinitionList();
    SelectName(selected->m_name);
}

void wbCustomControlSettingsPage::OnDelete(wxCommandEvent&)
{
    wbCustomControlDefinition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    const wxString question = wxString::Format(_("Delete definition %s?"), selected->m_name);
    if (AskUser(question, _("Delete definition"), wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    m_definitions->Remove(selected->m_name);
    // The selection goes to the first remaining row, or the description goes blank when the last
    // definition was deleted.
    UpdateDefinitionList();
}

void wbCustomControlSettingsPage::OnRename(wxCommandEvent&)
{
    wbCustomControlDefinition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    const wxString name = AskUserForText(_("Choose a new name:"), _("Rename definition"), selected->m_name, this);
    // An empty or unchanged answer ends the rename without a message.
    if (name.empty() || name == selected->m_name)
        return;
    // Names that differ only in letter case, or hold "/", would merge or
    // nest in the definitions file.
    if (wbIsCustomNameTaken(m_definitions->Names(), name, selected->m_name))
    {
        AskUser(_("Sorry, that name is already taken."), _("Rename definition"), wxOK | wxICON_INFORMATION, this);
        return;
    }
    // Until the rows are rebuilt, the list box still shows the old name and GetSelectedDefinition
    // would look for that, so the update must follow directly.
    selected->m_name = name;
    UpdateDefinitionList();
    SelectName(name);
}

wxString wbCustomControlSettingsPage::ChooseFile(const wxString& title, const wxString& wildcard)
{
    // The chooser starts where the field points: "/data/my.cst" gives the folder "/data" and the
    // file "my.cst". Load and Merge share this open-style helper, while OnSaveAs calls the chooser
    // itself to pass the save style.
    const wxFileName current(m_fileName->GetValue());
    return ChooseDefinitionsFile(this, title, current.GetPath(), current.GetFullName(), wildcard,
                                 wxFD_OPEN);
}

void wbCustomControlSettingsPage::OnLoad(wxCommandEvent&)
{
    const wxString path =
        ChooseFile(_("Choose a custom control definitions file"), _("CST file (*.cst)|*.cst|All files (*)|*"));
    if (path.empty())
        return;
    // Changes the field only. The application's path follows when the page is accepted.
    m_fileName->ChangeValue(path);
    m_definitions->LoadFile(path);
    // Needed even if the loaded list equals the application's, because a plain comparison would
    // then find nothing to save.
    m_loaded = true;
    UpdateDefinitionList();
}

void wbCustomControlSettingsPage::OnMerge(wxCommandEvent&)
{
    const wxString path = ChooseFile(_("Choose a custom control definitions file to merge"),
                                     _("CST file (*.cst)|*.cst|All files (*)|*"));
    if (path.empty())
        return;
    // What could be read of a damaged file is merged; the log says what
    // could not.
    wbCustomControlDefinitions merged;
    merged.LoadFile(path);
    // A name already listed is replaced only when the user says so: the
    // list never holds two definitions of one name.
    for (const auto& definition : merged)
    {
        // The search covers entries added earlier in this loop too. If the file holds both "Dial"
        // and "dial" and the page has neither, the first is added and the second brings up the
        // question.
        if (wbCustomControlDefinition* existing = FindNoCase(*m_definitions, definition->m_name))
        {
            const wxString question = wxString::Format(
                _("A definition called %s already exists. Replace it with the one from the file?"),
                existing->m_name);
            // Replacing overwrites the existing object in place, so the list keeps its length. Any
            // other answer keeps the page's definition and goes on with the next one.
            if (AskUser(question, _("Merge definitions"), wxYES_NO | wxICON_QUESTION, this) == wxYES)
                existing->Copy(*definition);
            continue;
        }
        // A fresh copy is added because merged owns its definitions and destroys them when this
        // handler returns.
        m_definitions->Add(new wbCustomControlDefinition(*definition));
    }
    UpdateDefinitionList();
    // The field shows the application's path again.
    pmSettingsPage::TransferDataToWindow();
}

void wbCustomControlSettingsPage::OnSaveAs(wxCommandEvent&)
{
    const wxFileName current(m_fileName->GetValue());
    const wxString path = ChooseDefinitionsFile(this, _("Choose a custom control definitions file"),
                                                current.GetPath(), current.GetFullName(),
                                                _("CST file (*.cst)|*.cst"), wxFD_SAVE);
    if (path.empty())
        return;
    m_fileName->ChangeValue(path);
    // The page's list is written at once, unlike the application's list and path, which wait for
    // acceptance. If the list otherwise matches the application's, accepting then takes over just
    // the new path.
    if (!m_definitions->SaveFile(path))
        AskUser(wxString::Format(_("Sorry, could not save the custom control definitions to %s."), path),
                _("Custom Controls"), wxOK | wxICON_EXCLAMATION, this);
}

bool wbCustomControlSettingsPage::TransferDataFromWindow()
{
    const wbCustomDefinitionsAccess access = wbGetCustomDefinitionsAccess();
    // Without an application list or path there is nothing to compare or save, so only the base
    // class transfer runs.
    if (!access.controls || !access.controlFile)
        return pmSettingsPage::TransferDataFromWindow();
    // Worked out before anything is transferred. The flag covers a load whose result happens to
    // equal the application's list.
    const bool changed = !(*m_definitions == *access.controls) || m_loaded;
    if (changed && m_fileName->GetValue().empty())
    {
        // Accepting now would drop every change made on the page.
        AskUser(_("Please type a filename for the custom control definitions."), _("Custom Controls"),
                wxOK | wxICON_EXCLAMATION, this);
        // The only result that refuses acceptance by itself. It comes before the base class
        // transfer, so the application's path is still untouched.
        return false;
    }
    // Has to be saved before the transfer, which overwrites the application's path through the
    // validator. If the path was "a.cst", the field says "b.cst" and writing fails, the path goes
    // back to "a.cst".
    const wxString oldPath = *access.controlFile;
    pmSettingsPage::TransferDataFromWindow();
    // An unchanged list writes no file, but a path edited in the field has already been taken over
    // by the transfer above.
    if (!changed || access.controlFile->empty())
        return true;
    // The file is written first: when it cannot be, the application keeps
    // the definitions it has, which the file still holds.
    if (!m_definitions->SaveFile(*access.controlFile))
    {
        AskUser(wxString::Format(_("Sorry, could not save the custom control definitions to %s."),
                                 *access.controlFile),
                _("Custom Controls"), wxOK | wxICON_EXCLAMATION, this);
        *access.controlFile = oldPath;
        // The failure has been reported, and the page doesn't hold the dialog open for it. The
        // application's list is not replaced.
        return true;
    }
    // Once the file is written and the lists are equal, accepting again without further edits
    // saves and rebuilds nothing.
    m_loaded = false;
    access.controls->Copy(*m_definitions);
    // The catalogue's "Custom" kinds and every open editor's palette show
    // the new list; nothing is rebuilt before the dialog is accepted.
    if (wbElementSelectionPanel* browser = wbElementSelectionPanel::Get())
        browser->UpdateElementTree(wxEmptyString, true);
    // Must come after the copy into the application's list, or the palettes would be rebuilt from
    // the old definitions.
    wbRebuildAllPalettes();
    return true;
}
