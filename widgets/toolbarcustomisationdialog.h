// The dialog in which the user picks, per toolbar description, whether the
// toolbar is shown, whether it shows labels and which tools it holds. The
// descriptions are changed in place (there is nothing to cancel); the dialog
// remembers which toolbars it touched so that its caller rebuilds, shows or
// hides exactly those.
#pragma once

#include <wx/dialog.h>
#include <wx/dynarray.h>
#include <wx/htmllbox.h>

class wxCheckBox;
class wxChoice;
class wxToolBarCustomisationInfo;
class wxToolBarCustomisationManager;

// The dialog's window ids.
enum
{
    wxID_TOOLBAR_CUSTOMISATION_SHOWN = 10000,
    wxID_TOOLBAR_CUSTOMISATION_LABELS = 10001,
    wxID_TOOLBAR_CUSTOMISATION_DIALOG = 10011,
    wxID_TOOLBAR_CUSTOMISATION_CHOICE = 10012,
    wxID_TOOLBAR_CUSTOMISATION_TOOLS = 10013
};

// A list of a description's entries, each row with a check image (whether
// the entry is placed), the tool's picture and its translated name. A click
// on the check column toggles the entry and sends a check-list-box event.
class wxToolCheckListBox : public wxHtmlListBox
{
public:
    wxToolCheckListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);
    ~wxToolCheckListBox() override;

    // Shows the description's entries (none for null); not owned.
    void SetInfo(wxToolBarCustomisationInfo* info);
    wxToolBarCustomisationInfo* GetInfo() const { return m_info; }

    // The check column: a click closer than this to the left edge toggles.
    static const int CheckColumnWidth = 25;

    // Toggles the row's entry as a click in its check column does; false for
    // separators and rows without an entry.
    bool ToggleItem(int row);

protected:
    wxString OnGetItem(size_t n) const override;
    wxColour GetSelectedTextColour(const wxColour& colFg) const override;
    wxColour GetSelectedTextBgColour(const wxColour& colBg) const override;

private:
    void OnLeftDown(wxMouseEvent& event);
    void PrepareImages();
    void RemoveToolImages();
    // The in-memory file name of an entry's picture.
    static wxString ImageFileName(const wxString& entryName);

    wxToolBarCustomisationInfo* m_info = nullptr;
    wxArrayString m_imageFiles;
    int m_largestWidth = 0;
    int m_largestHeight = 0;
    wxColour m_selectionBackground;

    wxDECLARE_ABSTRACT_CLASS(wxToolCheckListBox);
    wxDECLARE_EVENT_TABLE();
};

class wxToolBarCustomisationDialog : public wxDialog
{
public:
    wxToolBarCustomisationDialog() = default;
    // Made at once, first showing the named toolbar (the first when the
    // name is empty or unknown).
    wxToolBarCustomisationDialog(wxToolBarCustomisationManager* manager, wxWindow* parent,
                                 wxWindowID id, const wxString& caption,
                                 const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize,
                                 long style = wxDEFAULT_DIALOG_STYLE,
                                 const wxString& initialToolBar = wxEmptyString);
    ~wxToolBarCustomisationDialog() override;

    bool Create(wxToolBarCustomisationManager* manager, wxWindow* parent, wxWindowID id,
                const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    // The toolbar to show first; set before Create.
    void SetInitialToolBar(const wxString& name) { m_initialToolBar = name; }

    // After the dialog closed, by toolbar name (false for names the manager
    // does not hold).
    bool WasShownStateChanged(const wxString& name) const;
    bool WereLabelsChanged(const wxString& name) const;
    bool WereToolsChanged(const wxString& name) const;
    bool WasToolBarChanged(const wxString& name) const;
    // Every touched toolbar, in the order first touched.
    wxArrayString GetChangedToolBars() const;

    wxChoice* GetToolBarChoice() const { return m_toolBarChoice; }
    wxCheckBox* GetShownCheckBox() const { return m_shownCheckBox; }
    wxCheckBox* GetLabelsCheckBox() const { return m_labelsCheckBox; }
    wxToolCheckListBox* GetToolList() const { return m_toolList; }

private:
    void CreateControls();
    // The description selected in the choice, or null.
    wxToolBarCustomisationInfo* GetSelectedInfo() const;
    void ShowInfo(wxToolBarCustomisationInfo* info);
    void Mark(wxArrayInt& indices);
    bool IsMarked(const wxArrayInt& indices, const wxString& name) const;

    void OnToolBarSelected(wxCommandEvent& event);
    void OnShownClicked(wxCommandEvent& event);
    void OnLabelsClicked(wxCommandEvent& event);
    void OnUpdateLabels(wxUpdateUIEvent& event);
    void OnToolToggled(wxCommandEvent& event);

    wxChoice* m_toolBarChoice = nullptr;
    wxCheckBox* m_shownCheckBox = nullptr;
    wxCheckBox* m_labelsCheckBox = nullptr;
    wxToolCheckListBox* m_toolList = nullptr;
    wxToolBarCustomisationManager* m_manager = nullptr;
    wxArrayInt m_touched;
    wxArrayInt m_shownChanged;
    wxArrayInt m_labelsChanged;
    wxArrayInt m_toolsChanged;
    wxString m_initialToolBar;

    wxDECLARE_DYNAMIC_CLASS(wxToolBarCustomisationDialog);
    wxDECLARE_EVENT_TABLE();
};
