// The element view's "Variables" page: the custom member variables of an
// element's class, each with its type, accessor root, access, default
// value, comment and whether it belongs to the class's data class.
#pragma once

#include <wx/scrolwin.h>

class wxCheckBox;
class wxListBox;
class wxSizer;
class wxStaticText;
class wbDialogDocument;
class wbProxy;
class wbClassEntriesCommand;

class wbVariableEditorPanel : public wxScrolledWindow
{
public:
    enum
    {
        ID_LABEL = 20001,
        ID_LIST = 20002,
        ID_ADD = 20003,
        ID_RENAME = 20004,
        ID_DELETE = 20005,
        ID_NAME = 20006,
        ID_DEFAULT_VALUE = 20007,
        ID_TYPE = 20008,
        ID_DATA_CLASS = 20009,
        ID_ROOT_ACCESSOR = 20010,
        ID_ACCESS = 20011,
        ID_COMMENT = 20012
    };

    wbVariableEditorPanel();
    wbVariableEditorPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    ~wbVariableEditorPanel() override = default;

    // The view sets the document whose class the page shows (or none), then
    // refreshes.
    void SetDocument(wbDialogDocument* document) { m_document = document; }
    wbDialogDocument* GetDocument() const { return m_document; }
    void RefreshVariableList();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The entry of the named variable and its index; empty without one.
    wxString FindVariableEntry(const wxString& name, int& index) const;
    int GetSelectedIndex() const { return m_selected; }

    void AddVariable();
    void RenameVariable();
    void DeleteVariable();
    void PasteVariables();
    void SelectVariable(int index);

    static bool ShowToolTips();

private:
    void CreateControls();
    // The entry the controls show for the selected variable under the name.
    wxString EntryFromControls(const wxString& name) const;
    // Refuses a field's text that an entry or the generated code cannot
    // take, telling the user; true when the text may be stored.
    bool CheckField(int id);
    wbDialogDocument* GetClipboardElementDocument() const;
    void RenameDataVariable(wbProxy* element, const wxString& oldName, const wxString& newName,
                            wbClassEntriesCommand* command);

    void OnVariableSelected(wxCommandEvent& event);
    void OnAddVariable(wxCommandEvent&) { AddVariable(); }
    void OnRenameVariable(wxCommandEvent&) { RenameVariable(); }
    void OnDeleteVariable(wxCommandEvent&) { DeleteVariable(); }
    void OnPasteVariables(wxCommandEvent&) { PasteVariables(); }
    void OnFieldChanged(wxCommandEvent& event);
    void OnUpdateDocumentShown(wxUpdateUIEvent& event);
    void OnUpdateVariableSelected(wxUpdateUIEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);

    wxStaticText* m_title = nullptr;
    wxCheckBox* m_dataClass = nullptr;
    wbDialogDocument* m_document = nullptr;
    int m_selected = -1;
    bool m_updating = true;

    wxDECLARE_DYNAMIC_CLASS(wbVariableEditorPanel);
    wxDECLARE_EVENT_TABLE();
};
