// The element view's "Event handlers" page: the events the selected element
// offers, each with a check box for "the class handles it", and for the
// selected one the handler's function name, class and prototyping action.
#pragma once

#include <wx/arrstr.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

class wxCheckListBox;
class wxChoice;
class wxComboBox;
class wxStaticText;
class wbDialogDocument;
class wbEventHandlerInfos;
class wbHtmlWindow;
class wbProxy;

// The read-only field of the handler's function name; a double click asks
// for a new name.
class wbEventHandlerFunctionNameEditorCtrl : public wxTextCtrl
{
public:
    wbEventHandlerFunctionNameEditorCtrl() = default;
    wbEventHandlerFunctionNameEditorCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                         const wxPoint& pos, const wxSize& size, long style);
    ~wbEventHandlerFunctionNameEditorCtrl() override = default;

private:
    void OnLeftDClick(wxMouseEvent& event);

    wxDECLARE_DYNAMIC_CLASS(wbEventHandlerFunctionNameEditorCtrl);
    wxDECLARE_EVENT_TABLE();
};

class wbEventHandlerEditor : public wxScrolledWindow
{
public:
    enum
    {
        ID_LABEL = 21100,
        ID_HANDLER_LIST = 21001,
        ID_DESCRIPTION = 21002,
        ID_FUNCTION_NAME = 21003,
        ID_EDIT = 21004,
        ID_ACTION = 21005,
        ID_PARAMETER = 21006,
        ID_CLASS_LABEL = 21008,
        ID_CLASS = 21009,
        ID_VIEW = 21010
    };

    wbEventHandlerEditor() = default;
    wbEventHandlerEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    ~wbEventHandlerEditor() override = default;

    // The view sets the document of the element to show (or none), then
    // refreshes.
    void SetDocument(wbDialogDocument* document) { m_document = document; }
    wbDialogDocument* GetDocument() const { return m_document; }
    void RefreshHandlerList();
    // The element's "Id name" changed: handlers named from the old
    // identifier take their names from the new one.
    void RenameHandlersForId(const wxString& oldIdName, const wxString& newIdName);
    virtual bool FindHandlerEntry(const wxString& eventTypeName, wxString& function, wxString& action,
                                  wxString& parameter, wxString& className);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // True when the row took the innermost class, having none.
    bool SelectHandler(int index);
    // Asks for a new name of the selected row's handler.
    void EditFunctionName();
    // Shows the handler's definition on the view's implementation page.
    void ShowFunctionSource();

    static wxString MakeDescriptionHtml(const wxString& text);
    static bool ShowToolTips();

private:
    void CreateControls();
    wbProxy* GetElement() const;
    // The element whose class holds the handlers when the row names none.
    wbProxy* GetClassElement() const;
    wxString GetQualifiedFunctionName(const wxString& className, const wxString& function) const;
    void QueueHandlerRemoval(const wxString& className, const wxString& function);
    void CancelHandlerRemoval(const wxString& className, const wxString& function);
    void QueueFunctionRename(const wxString& className, const wxString& oldName, const wxString& newName);
    void FillParameterChoices();
    void ShowRow(int row, bool fillParameters);
    // Writes the checked rows' entries as one step of the design's history.
    bool StoreEntries();

    void OnHandlerToggled(wxCommandEvent& event);
    void OnHandlerSelected(wxCommandEvent& event);
    void OnShowSource(wxCommandEvent&) { ShowFunctionSource(); }
    void OnEdit(wxCommandEvent&) { EditFunctionName(); }
    void OnClassSelected(wxCommandEvent& event);
    void OnFunctionNameText(wxCommandEvent& event);
    void OnActionSelected(wxCommandEvent& event);
    void OnParameterSelected(wxCommandEvent& event);
    void OnParameterText(wxCommandEvent& event);
    void OnUpdateDocumentShown(wxUpdateUIEvent& event);
    void OnUpdateRowSelected(wxUpdateUIEvent& event);

    wxStaticText* m_title = nullptr;
    wxCheckListBox* m_list = nullptr;
    wbHtmlWindow* m_description = nullptr;
    wxComboBox* m_classChoice = nullptr;
    wbEventHandlerFunctionNameEditorCtrl* m_functionName = nullptr;
    wxChoice* m_action = nullptr;
    wxComboBox* m_parameter = nullptr;

    wbDialogDocument* m_document = nullptr;
    int m_row = -1;
    bool m_filling = false;
    wbEventHandlerInfos* m_infos = nullptr;
    wxArrayString m_functions;
    wxArrayString m_actions;
    wxArrayString m_parameters;
    wxArrayString m_classes;

    wxDECLARE_DYNAMIC_CLASS(wbEventHandlerEditor);
    wxDECLARE_EVENT_TABLE();
};

// The handler entry of the document for the event type: function, action,
// parameter and class from its fields; action "NONE" and parameter empty
// first, function and class as the caller put them. False without one.
bool FindEventHandlerEntry(wbDialogDocument* document, const wxString& eventTypeName, wxString& function,
                           wxString& action, wxString& parameter, wxString& className);
