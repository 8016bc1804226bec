/*
 * Runs a dialog that gathers image files from two notebook pages, one browsing folders on disk and
 * one browsing the project's documents. In multiple mode, paths from either page go through one
 * duplicate check into a list box, and OK copies that list into m_chosenFiles before the dialog
 * closes. In single-image mode there is no list, and the result is read from the selection on the
 * page that is showing. Which page is showing decides where adding, button enabling and the single
 * result look. Create must succeed before the controls can be used, since it builds them.
 */
#include "framework/images/imageimportdialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "base/ui/windowhelpers.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/fwutils.h"
#include "framework/images/projectimagebrowser.h"
#include "framework/projectmanager.h"
#include "widgets/filebrowser.h"

namespace
{
// Extra border in pixels from the configuration, added to the base of 5 in CreateControls: a
// setting of 3 gives 8 around the bottom buttons. Without a manager it is 0.
long ExtraButtonSpace(pmProjectManager* manager)
{
    return manager ? manager->GetConfigLong("General/ExtraButtonSpace", 0) : 0;
}

// The help text is set whatever the configuration says, while the tooltip needs both a manager and
// the setting switched on.
void SetHelp(wxWindow* window, const wxString& text, pmProjectManager* manager)
{
    if (!window)
        return;
    window->SetHelpText(text);
    if (manager && manager->GetConfigBool("General/UseToolTips", false))
        window->SetToolTip(text);
}

}  // namespace

ixImportImageDialog::ixImportImageDialog(const wxString& pathToSelect, pmProject* project, bool singleImage,
                                         bool filesPageFirst, const wxString& prompt, wxWindow* parent,
                                         const wxString& caption, const wxPoint& pos, const wxSize& size,
                                         long style)
{
    Create(pathToSelect, project, singleImage, filesPageFirst, prompt, parent, caption, pos, size, style);
}

// On a small display each side is capped separately, so a client area of 800 by 400 gives 500 by
// 400. On other displays clientArea is ignored.
wxSize ixImportImageDialog::ChooseSize(bool smallDisplay, const wxSize& clientArea)
{
    if (!smallDisplay)
        return wxSize(600, 550);
    return wxSize(std::min(clientArea.x, 500), std::min(clientArea.y, 450));
}

// Two-step creation: false means the window could not be made, and then no controls exist. The
// project, mode and prompt are stored first because CreateControls reads them.
bool ixImportImageDialog::Create(const wxString& pathToSelect, pmProject* project, bool singleImage,
                                 bool filesPageFirst, const wxString& prompt, wxWindow* parent,
                                 const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    m_project = project;
    m_singleImage = singleImage;
    m_prompt = prompt;
    // Set before the window is created, because the context help style has to be known at creation
    // time to take effect.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    if (!wxDialog::Create(parent, wxID_ANY, caption, pos, size, style, "dialog"))
        return false;
    CreateControls(filesPageFirst);
    // Has to follow CreateControls, which makes the file browser. An empty path leaves the browser
    // where it started.
    if (!pathToSelect.empty())
        m_fileBrowser->SetPath(pathToSelect);

    // The first display's client area is fetched just for the small case. The size chosen here
    // replaces the one passed to the constructor or Create.
    const bool small = IsSmallDisplay(600);
    wxSize area(600, 550);
    if (small)
        area = wxDisplay(0u).GetClientArea().GetSize();
    SetSize(ChooseSize(small, area));
    Centre(wxBOTH);
    return true;
}

// Builds the controls top to bottom: prompt, notebook, the list with its buttons in multiple mode,
// then the link-or-copy choice and the closing buttons. The controls are children of the dialog or
// its notebook and are destroyed with it, so the member pointers do not own them.
void ixImportImageDialog::CreateControls(bool filesPageFirst)
{
    const int border = 5;
    pmProjectManager* manager = pmManagerOfWindow(this, m_project);
    const int buttonBorder = 5 + static_cast<int>(ExtraButtonSpace(manager));
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* promptText = new wxStaticText(this, ID_PROMPT, wxString('X', 59));
    promptText->SetLabel(m_prompt);
    top->Add(promptText, 0, wxEXPAND | wxALL, border);

    auto* notebook = new wxNotebook(this, ID_NOTEBOOK, wxDefaultPosition, wxSize(300, 100), 0, "notebook");
    m_notebook = notebook;
    m_fileBrowser = new wxFileBrowserWindow(notebook, ID_FILE_BROWSER, wxPoint(0, 0), wxSize(300, 200), 0x500,
                                            wxFB_DEFAULT_STYLE, "*.*", 0, nullptr, nullptr, "fileBrowserWindow");
    m_fileBrowser->SetSashPosition(250);
    m_fileBrowser->AddPlugin(new wxFileBrowserPluginImage);
    m_projectBrowser = new ixProjectImageBrowserWindow(m_project, m_singleImage, notebook, wxID_ANY,
                                                       wxDefaultPosition, wxSize(450, 200),
                                                       wxBORDER_NONE | wxSP_3DSASH);
    // The page order is fixed, Files at 0 and Resources at 1, and IsResourcesPageShown and
    // ShowResourcesPage rely on those numbers. filesPageFirst picks the page that starts selected,
    // not the order of the tabs.
    notebook->AddPage(m_fileBrowser, _("Files"), filesPageFirst);
    notebook->AddPage(m_projectBrowser, _("Resources"), !filesPageFirst);
    top->Add(notebook, 1, wxEXPAND | wxALL, border);

    // Single-image mode creates neither the list nor its four buttons, which is why the methods
    // using m_list test it first.
    if (!m_singleImage)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_STATIC, _("&Images to import:")), 0, wxALL, border);
        m_list = new wxListBox(this, ID_LIST, wxDefaultPosition, wxSize(100, 100), 0, nullptr,
                               wxLB_SINGLE | wxLB_HSCROLL | wxBORDER_SUNKEN);
        column->Add(m_list, 1, wxEXPAND | wxALL, border);
        row->Add(column, 1, wxEXPAND);
        auto* buttons = new wxBoxSizer(wxVERTICAL);
        const struct
        {
            int id;
            wxString label;
            wxString help;
        } listButtons[] = {
            {ID_ADD, _("<< &Add"), _("Adds the selected image to the list.")},
            {ID_ADD_ALL, _("<<< Add a&ll"), _("Adds all images in the selected folder to the list.")},
            {ID_REMOVE, _("&Remove >>"), _("Removes the selected image from the list.")},
            {ID_REMOVE_ALL, _("Remo&ve All >>>"), _("Removes all images from the list.")},
        };
        for (const auto& b : listButtons)
        {
            auto* button = new wxButton(this, b.id, b.label);
            SetHelp(button, b.help, manager);
            buttons->Add(button, 0, wxEXPAND | wxALL, border);
        }
        row->Add(buttons, 0, wxALIGN_CENTER_VERTICAL);
        top->Add(row, 0, wxEXPAND);
        SetHelp(m_list, _("Shows all the images you have chosen."), manager);
    }

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    wxArrayString choices;
    choices.Add(_("Link to existing files"));
    choices.Add(_("Take copies"));
    m_linkOrCopy = new wxChoice(this, ID_LINK_OR_COPY, wxDefaultPosition, wxSize(150, -1), choices);
    // The index carries the meaning: 0 links and 1 copies, matching the order of the strings above
    // and the test in GetTakeCopies.
    m_linkOrCopy->SetSelection(m_takeCopies ? 1 : 0);
    SetHelp(m_linkOrCopy, _("Choose whether to link to image(s) or create a copy."), manager);
    bottom->Add(m_linkOrCopy, 0, wxALIGN_CENTER_VERTICAL | wxALL, buttonBorder);
    bottom->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    auto* cancel = new wxButton(this, wxID_CANCEL, _("&Cancel"));
    auto* help = new wxButton(this, wxID_HELP, _("&Help"));
    SetHelp(ok, _("Confirms the choices you made in this dialog."), manager);
    SetHelp(cancel, _("Cancels the operation."), manager);
    SetHelp(help, _("Shows online help for this dialog."), manager);
    for (wxButton* button : {ok, cancel, help})
        bottom->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, buttonBorder);
    ok->SetDefault();
    top->Add(bottom, 0, wxEXPAND);
    SetSizer(top);

    Bind(wxEVT_BUTTON, &ixImportImageDialog::OnAdd, this, ID_ADD);
    Bind(wxEVT_BUTTON, &ixImportImageDialog::OnAddAll, this, ID_ADD_ALL);
    Bind(wxEVT_BUTTON, &ixImportImageDialog::OnRemove, this, ID_REMOVE);
    Bind(wxEVT_BUTTON, &ixImportImageDialog::OnRemoveAll, this, ID_REMOVE_ALL);
    Bind(wxEVT_BUTTON, &ixImportImageDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &ixImportImageDialog::OnHelp, this, wxID_HELP);
    Bind(wxEVT_UPDATE_UI, &ixImportImageDialog::OnUpdateAdd, this, ID_ADD);
    Bind(wxEVT_UPDATE_UI, &ixImportImageDialog::OnUpdateAddAll, this, ID_ADD_ALL);
    Bind(wxEVT_UPDATE_UI, &ixImportImageDialog::OnUpdateRemove, this, ID_REMOVE);
    Bind(wxEVT_UPDATE_UI, &ixImportImageDialog::OnUpdateRemoveAll, this, ID_REMOVE_ALL);
}

// Reads the control rather than m_takeCopies, and answers true when the control has not been
// created.
bool ixImportImageDialog::GetTakeCopies() const
{
    return !m_linkOrCopy || m_linkOrCopy->GetSelection() == 1;
}

bool ixImportImageDialog::IsResourcesPageShown() const
{
    return m_notebook && m_notebook->GetSelection() == 1;
}

void ixImportImageDialog::ShowResourcesPage(bool show)
{
    if (m_notebook)
        m_notebook->SetSelection(show ? 1 : 0);
}

// Finds the folder that "add all" works on. A selected folder is used itself, a selected file
// gives its parent ("/pics/a.png" gives "/pics"), and with nothing selected the browser's current
// path is used. The result is empty if that is not an existing directory.
wxString ixImportImageDialog::GetBrowserFolder() const
{
    if (!m_fileBrowser)
        return wxString();
    wxString folder;
    const wxString file = m_fileBrowser->GetFilePath();
    if (!file.empty())
        folder = wxDirExists(file) ? file : wxFileName(file).GetPath();
    else
        folder = m_fileBrowser->GetPath();
    return wxDirExists(folder) ? folder : wxString();
}

// An image is recognised by its extension alone, -1 meaning an unknown one; the file is not
// opened. Folders with ordinary names and other files therefore give an empty string.
wxString ixImportImageDialog::GetSelectedImageFile() const
{
    const wxString file = m_fileBrowser ? m_fileBrowser->GetFilePath() : wxString();
    return !file.empty() && pmGetBitmapTypeForExtension(file) != -1 ? file : wxString();
}

// The single-mode result, read live from the page that is showing, so switching pages changes the
// answer. It is empty in multiple mode, where GetListedFiles holds the paths.
wxString ixImportImageDialog::GetChosenImageFile() const
{
    if (!m_singleImage)
        return wxString();
    if (!IsResourcesPageShown())
        return GetSelectedImageFile();
    pmDocument* selected = m_projectBrowser ? m_projectBrowser->GetSelectedDocument() : nullptr;
    return IsImageNoteDocument(selected) ? selected->GetFullPath() : wxString();
}

wxArrayString ixImportImageDialog::GetListedFiles() const
{
    return m_list ? m_list->GetStrings() : wxArrayString();
}

// Both pages add through here, so the list holds no path twice. A duplicate is dropped silently
// and the entry already listed keeps its spelling and place. Each call scans the whole list:
// adding 100 different files to an empty one takes 4950 comparisons.
void ixImportImageDialog::AddToList(const wxString& path)
{
    if (!m_list || path.empty())
        return;
    // Paths are compared as this platform's file system compares them.
    for (const wxString& listed : m_list->GetStrings())
    {
        if (wxFileName(listed).SameAs(wxFileName(path)) || listed == path)
            return;
    }
    m_list->Append(path);
}

void ixImportImageDialog::AddSelected()
{
    // Index 1 can be selected only after the Resources page was added, so m_projectBrowser exists
    // on this branch.
    if (IsResourcesPageShown())
    {
        pmDocument* selected = m_projectBrowser->GetSelectedDocument();
        if (IsImageNoteDocument(selected))
            AddToList(selected->GetFullPath());
        return;
    }
    AddToList(GetSelectedImageFile());
}

void ixImportImageDialog::AddAll()
{
    if (IsResourcesPageShown())
    {
        pmDocument* selected = m_projectBrowser->GetSelectedDocument();
        if (!selected)
            return;
        // Takes direct children only, in their stored order; deeper levels and the selected
        // document itself are not added.
        for (pmDocument* child : selected->GetChildren())
        {
            if (IsImageNoteDocument(child))
                AddToList(child->GetFullPath());
        }
        return;
    }
    const wxString folder = GetBrowserFolder();
    wxDir dir;
    if (folder.empty() || !wxDirExists(folder) || !dir.Open(folder))
        return;
    wxArrayString names;
    wxString name;
    // wxDIR_FILES without the other flags leaves out subfolders and hidden files, and there is no
    // descent into subfolders.
    for (bool more = dir.GetFirst(&name, "*", wxDIR_FILES); more; more = dir.GetNext(&name))
    {
        if (pmGetBitmapTypeForExtension(name) != -1)
            names.Add(name);
    }
    // The listing comes in the file system's order; a sorted list reads
    // better and does not change between runs.
    names.Sort();
    // The directory listing yields bare names, so the folder is put back in front to give the full
    // path AddToList compares.
    for (const wxString& file : names)
        AddToList(folder + "/" + file);
}

void ixImportImageDialog::OnRemove(wxCommandEvent&)
{
    const int selection = m_list ? m_list->GetSelection() : wxNOT_FOUND;
    if (selection != wxNOT_FOUND)
        m_list->Delete(selection);
}

void ixImportImageDialog::OnRemoveAll(wxCommandEvent&)
{
    if (m_list)
        m_list->Clear();
}

// Copies the list into m_chosenFiles, so the choice no longer depends on the list box. In single
// mode m_chosenFiles is left as it was.
void ixImportImageDialog::AcceptChoices()
{
    if (!m_singleImage && m_list)
        m_chosenFiles = m_list->GetStrings();
    TransferDataFromWindow();
}

// The choices are stored before the modal loop ends. Nothing here requires a selection, so a
// caller must be ready for wxID_OK with no image chosen.
void ixImportImageDialog::OnOK(wxCommandEvent&)
{
    AcceptChoices();
    EndModal(wxID_OK);
}

void ixImportImageDialog::OnHelp(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this, m_project))
        manager->ShowHelp("Import images dialog", this);
}

// Uses the same tests as AddSelected, so the button is enabled when a click has an image to offer,
// even one already listed.
void ixImportImageDialog::OnUpdateAdd(wxUpdateUIEvent& event)
{
    if (IsResourcesPageShown())
        event.Enable(IsImageNoteDocument(m_projectBrowser->GetSelectedDocument()));
    else
        event.Enable(!GetSelectedImageFile().empty());
}

// Asks whether there is a place to take images from, not whether it holds any: an existing folder
// without images still enables the button, and the click then adds nothing.
void ixImportImageDialog::OnUpdateAddAll(wxUpdateUIEvent& event)
{
    if (IsResourcesPageShown())
    {
        pmDocument* selected = m_projectBrowser->GetSelectedDocument();
        event.Enable(selected && selected->CanHaveChildren());
    }
    else
        event.Enable(!GetBrowserFolder().empty());
}

void ixImportImageDialog::OnUpdateRemove(wxUpdateUIEvent& event)
{
    event.Enable(m_list && m_list->GetSelection() != wxNOT_FOUND);
}

void ixImportImageDialog::OnUpdateRemoveAll(wxUpdateUIEvent& event)
{
    event.Enable(m_list && !m_list->IsEmpty());
}
