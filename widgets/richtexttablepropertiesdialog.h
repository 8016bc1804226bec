// The table properties dialog of the rich-text control: six tabs that edit a
// table and a rectangle of its cells, applied as one undoable step.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/richtext/richtextuicustomization.h>

#include "widgets/richtexttablepropertiesdata.h"

class wxNotebook;
class wxBookCtrlEvent;
class wxRichTextBuffer;
class wxRichTextCtrl;
class wxRichTextTable;
class wxRichTextTablePropertiesDialog;
class wxRichTextTablePropertiesTablePage;
class wxRichTextTablePropertiesColumnsPage;
class wxRichTextTablePropertiesBordersPage;
class wxRichTextTablePropertiesSpacingPage;
class wxRichTextTablePropertiesBackgroundPage;
class wxRichTextTablePropertiesDescriptionPage;

// Window identifiers of the dialog and its pages.
enum
{
    ID_RICHTEXTTABLEPROPERTIESDIALOG = 11500,
    ID_RICHTEXTTABLEPROPERTIES_NOTEBOOK = 11501,
    ID_RICHTEXTTABLEPROPERTIES_TABLE_PAGE = 11502,
    ID_RICHTEXTTABLEPROPERTIES_DESCRIPTION_PAGE = 11503,
    ID_RICHTEXTTABLEPROPERTIES_COLUMNS_PAGE = 11509,
    ID_RICHTEXTTABLEPROPERTIES_BORDERS_PAGE = 11511,
    ID_RICHTEXTTABLEPROPERTIES_SPACING_PAGE = 11524,
    ID_RICHTEXTTABLEPROPERTIES_BACKGROUND_PAGE = 11526
};

// What another program built on this dialog may add to it; none is
// registered here, and without one the hooks do nothing.
class wxRichTextTablePropertiesCustomization
{
public:
    virtual ~wxRichTextTablePropertiesCustomization() = default;
    virtual void OnControlsCreated(wxRichTextTablePropertiesDialog* dialog, wxNotebook* notebook) {}
    virtual void OnTableSet(wxRichTextTablePropertiesDialog* dialog, wxRichTextTable* table, int firstColumn,
                            int lastColumn, int firstRow, int lastRow) {}
    virtual bool HasChanges(wxRichTextTablePropertiesDialog* dialog, wxRichTextTable* table) { return false; }
    virtual void OnApplied(wxRichTextTablePropertiesDialog* dialog, wxRichTextTable* clone) {}
};

class wxRichTextTablePropertiesDialog : public wxDialog
{
public:
    wxRichTextTablePropertiesDialog() = default;
    wxRichTextTablePropertiesDialog(wxWindow* parent, wxWindowID id = ID_RICHTEXTTABLEPROPERTIESDIALOG,
                                    const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                                    const wxSize& size = wxSize(400, 300),
                                    long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                                 wxTAB_TRAVERSAL);
    ~wxRichTextTablePropertiesDialog() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_RICHTEXTTABLEPROPERTIESDIALOG,
                const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    DECLARE_HELP_PROVISION()

    virtual void CreateControls();
    virtual void ShowDialogHelp();
    // Called before Create: the Columns page reads the table while it builds.
    virtual void SetTable(wxRichTextTable* table, int firstColumn, int lastColumn, int firstRow, int lastRow);
    virtual bool HasChanges();
    // Applies the working record to a clone of the table and puts the clone
    // in place as one undoable action; true when an action was submitted.
    virtual bool ApplyToTable(wxRichTextCtrl* ctrl);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxRichTextTable* GetTable() const { return m_table; }
    wxRichTextTablePropertiesData& GetData() { return m_data; }
    wxRichTextTablePropertiesData& GetInitialData() { return m_initialData; }
    bool IsEditable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }
    wxNotebook* GetNotebook() const { return m_notebook; }

    // The page whose class is exactly the given one, or null.
    wxWindow* FindPage(wxClassInfo* info) const;

    // "<what> will apply to rows 2 to 3, column 1." for the working range.
    wxString GetApplyToText(const wxString& what) const;

    // The dialog a page lives in, or null.
    static wxRichTextTablePropertiesDialog* GetDialog(wxWindow* window);
    static bool ShowToolTips() { return sm_showToolTips; }
    static void SetShowToolTips(bool show) { sm_showToolTips = show; }
    // Rows and columns that spans cover; true when there are any.
    static bool CountHiddenRowsAndColumns(wxRichTextTable* table, int& hiddenRows, int& hiddenColumns);
    static int GetLastPage() { return sm_lastPage; }

    wxBitmap GetBitmapResource(const wxString& name) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString& name) { return wxNullIcon; }

private:
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnUpdateHelp(wxUpdateUIEvent& event);

    wxNotebook* m_notebook = nullptr;
    wxRichTextTablePropertiesTablePage* m_tablePage = nullptr;
    wxRichTextTablePropertiesColumnsPage* m_columnsPage = nullptr;
    wxRichTextTablePropertiesBordersPage* m_bordersPage = nullptr;
    wxRichTextTablePropertiesSpacingPage* m_spacingPage = nullptr;
    wxRichTextTablePropertiesBackgroundPage* m_backgroundPage = nullptr;
    wxRichTextTablePropertiesDescriptionPage* m_descriptionPage = nullptr;
    bool m_editable = true;
    bool m_creating = false;
    wxRichTextTable* m_table = nullptr;
    wxRichTextTablePropertiesData m_initialData;
    wxRichTextTablePropertiesData m_data;

    static bool sm_showToolTips;
    static int sm_lastPage;
    static wxRichTextTablePropertiesCustomization* sm_customization;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextTablePropertiesDialog);
    wxDECLARE_EVENT_TABLE();
};

// Edits a table of the buffer's control in the dialog: the range is the
// selected cells of the table, or the whole table. True when the table was
// changed (one undoable step); false when cancelled, unchanged or read-only.
bool wxRichTextEditTableProperties(wxRichTextTable* table, wxWindow* parent, wxRichTextBuffer* buffer);

// Makes the control's properties commands open the dialog for a table; other
// objects keep the toolkit's own dialogs.
void wxRichTextBindTableProperties(wxRichTextCtrl* ctrl);
