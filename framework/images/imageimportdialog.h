// The image import dialog: image files picked from the file system (the
// "Files" page, a file browser with previews) or from the image notes of
// open projects (the "Resources" page). In multi-image mode the user
// collects images into a list and chooses between linking and copying; in
// single-image mode the one selected image is the result.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class pmProject;
class wxBookCtrlBase;
class wxChoice;
class wxFileBrowserWindow;
class wxListBox;
class wxUpdateUIEvent;
class ixProjectImageBrowserWindow;

class ixImportImageDialog : public wxDialog
{
public:
    enum
    {
        ID_FILE_BROWSER = 10033,
        ID_NOTEBOOK = 10034,
        ID_LIST = 10035,
        ID_ADD = 10036,
        ID_REMOVE = 10037,
        ID_ADD_ALL = 10038,
        ID_REMOVE_ALL = 10039,
        ID_PROMPT = 10040,
        ID_LINK_OR_COPY = 10041
    };

    ixImportImageDialog() = default;
    ixImportImageDialog(const wxString& pathToSelect, pmProject* project, bool singleImage, bool filesPageFirst,
                        const wxString& prompt, wxWindow* parent, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    bool Create(const wxString& pathToSelect, pmProject* project, bool singleImage, bool filesPageFirst,
                const wxString& prompt, wxWindow* parent, const wxString& caption,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    // Set before Create: the choice starts with it.
    void SetTakeCopies(bool takeCopies) { m_takeCopies = takeCopies; }
    bool GetTakeCopies() const;

    wxArrayString GetChosenFiles() const { return m_chosenFiles; }
    // The folder the file browser shows; empty unless it exists.
    wxString GetBrowserFolder() const;
    // The browser's selected file when it is an image file.
    wxString GetSelectedImageFile() const;
    // Single-image mode: the selected image of the page shown.
    wxString GetChosenImageFile() const;

    // The list's entries (multi-image mode).
    wxArrayString GetListedFiles() const;
    bool IsResourcesPageShown() const;
    void ShowResourcesPage(bool show);

    wxFileBrowserWindow* GetFileBrowser() const { return m_fileBrowser; }
    ixProjectImageBrowserWindow* GetProjectBrowser() const { return m_projectBrowser; }

    // What the buttons do, as their clicks call them.
    void AddSelected();
    void AddAll();
    // What OK does before the dialog ends: the list becomes the chosen files
    // (multi-image mode) and the controls' values are taken.
    void AcceptChoices();

    // The dialog's size on a display whose client area is given: 600 x 550,
    // or on a small display (600 pixels high or less) the client area
    // capped at 500 x 450.
    static wxSize ChooseSize(bool smallDisplay, const wxSize& clientArea);

private:
    void CreateControls(bool filesPageFirst);
    void AddToList(const wxString& path);
    void OnAdd(wxCommandEvent&) { AddSelected(); }
    void OnAddAll(wxCommandEvent&) { AddAll(); }
    void OnRemove(wxCommandEvent& event);
    void OnRemoveAll(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnUpdateAdd(wxUpdateUIEvent& event);
    void OnUpdateAddAll(wxUpdateUIEvent& event);
    void OnUpdateRemove(wxUpdateUIEvent& event);
    void OnUpdateRemoveAll(wxUpdateUIEvent& event);

    wxBookCtrlBase* m_notebook = nullptr;
    wxFileBrowserWindow* m_fileBrowser = nullptr;
    ixProjectImageBrowserWindow* m_projectBrowser = nullptr;
    wxListBox* m_list = nullptr;
    wxChoice* m_linkOrCopy = nullptr;
    wxArrayString m_chosenFiles;
    pmProject* m_project = nullptr;
    bool m_singleImage = false;
    wxString m_prompt;
    bool m_takeCopies = false;
};
