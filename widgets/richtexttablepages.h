// The Table, Columns, Spacing, Background and Description tabs of the table
// properties dialog; each edits the dialog's working record.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/panel.h>

#include <functional>
#include <initializer_list>

// Declares five tab pages for editing a table's properties and the base class they share. A page
// is made either with the default constructor and a later Create, or with the full constructor,
// which calls Create itself; CreateControls then supplies the page's own controls. Until that has
// happened the control pointers are null, so Create has to come before any transfer. Four pages
// move their values with their own TransferDataToWindow and TransferDataFromWindow, while the
// description page keeps the inherited pair.
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRichTextColourSwatchCtrl;
class wxScrolledWindow;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// A section heading in the bold GUI font with a line under it.
void wxRichTextTableAddHeading(wxWindow* parent, wxSizer* sizer, const wxString& text);
// The control's help text, and its tool tip when the dialog shows them.
void wxRichTextTableSetHelp(wxWindow* window, const wxString& help);

// What the tabs share: two-step creation that builds the page's controls
// and fits the page to them, and the page's padded column of controls.
class wxRichTextTablePropertiesPage : public wxPanel
{
public:
    // Not virtual, and it hides wxPanel::Create: a call through a wxPanel pointer would make a
    // bare panel without the page's controls. Unlike the wxPanel version it takes no window name.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // When Create runs from a page's constructor, the call lands on that page's own override. A
    // class derived further from the page would not have its version called at that point, because
    // its part of the object does not exist yet.
    virtual void CreateControls() = 0;

    // Returns the null bitmap whatever the name, so a caller must be able to do without an image;
    // the icon function below behaves the same way.
    wxBitmap GetBitmapResource(const wxString& name) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString& name) { return wxNullIcon; }

protected:
    // Gives the page a vertical sizer holding a column inset by the border;
    // returns the column.
    wxBoxSizer* CreateBody(int border);
    // Enables the controls of the ids while the dialog is editable and the
    // extra condition holds.
    void EnableWhileEditable(std::initializer_list<int> ids, std::function<bool()> also = {});
};

class wxRichTextTablePropertiesTablePage : public wxRichTextTablePropertiesPage
{
public:
    // Required by wxDECLARE_DYNAMIC_CLASS, which lets wxWidgets make the page from its class name.
    // Such a page is still an empty shell until Create is called.
    wxRichTextTablePropertiesTablePage() = default;
    wxRichTextTablePropertiesTablePage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                       long style = wxTAB_TRAVERSAL)
    {
        Create(parent, id, pos, size, style);
    }
    void CreateControls() override;
    bool TransferDataToWindow() override;
    // As with TransferDataToWindow, wxWidgets takes a false result as a failed transfer.
    bool TransferDataFromWindow() override;

    wxStaticText* GetInfoText() const { return m_infoText; }

    // One value for all instances: changing it for one dialog changes it for the others too.
    static bool sm_showHeaderFooter;

private:
    void OnSetAttributes(wxCommandEvent& event);
    void OnClearAttributes(wxCommandEvent& event);

    // Controls belong to their parent window and sizers to the window or sizer they are added to,
    // so the page must not delete what these pointers refer to.
    wxBoxSizer* m_topSizer = nullptr;
    wxStaticText* m_infoText = nullptr;
    wxBoxSizer* m_headerFooterSizer = nullptr;
    wxCheckBox* m_repeatHeader = nullptr;
    wxCheckBox* m_repeatFooter = nullptr;
    wxCheckBox* m_headerCells = nullptr;
    wxStaticText* m_headerCellsApplyTo = nullptr;
    // Both counts start at 1, whereas the record's header and footer counts start at 0.
    int m_headerRowCount = 1;
    int m_footerRowCount = 1;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextTablePropertiesTablePage);
};

class wxRichTextTablePropertiesColumnsPage : public wxRichTextTablePropertiesPage
{
public:
    wxRichTextTablePropertiesColumnsPage() = default;
    wxRichTextTablePropertiesColumnsPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                         long style = wxTAB_TRAVERSAL)
    {
        Create(parent, id, pos, size, style);
    }
    void CreateControls() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnClearAll(wxCommandEvent& event);

    wxScrolledWindow* m_strip = nullptr;
    // The record's column entries hold plain pointers to the controls of each column, so those
    // pointers must not be followed once the controls are destroyed.
    wxBoxSizer* m_stripSizer = nullptr;
    wxButton* m_clearAll = nullptr;
    wxCheckBox* m_widthCheck = nullptr;
    wxTextCtrl* m_width = nullptr;
    wxComboBox* m_widthUnits = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextTablePropertiesColumnsPage);
};

class wxRichTextTablePropertiesSpacingPage : public wxRichTextTablePropertiesPage
{
public:
    wxRichTextTablePropertiesSpacingPage() = default;
    wxRichTextTablePropertiesSpacingPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                         long style = wxTAB_TRAVERSAL)
    {
        Create(parent, id, pos, size, style);
    }
    void CreateControls() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The ids run in threes, label, value and units, for left, right, top and bottom. The value id
    // of side i is 10764 + 3 * i, so bottom, side 3, gives 10773. A new id in between would break
    // that pattern.
    enum
    {
        ID_LEFT_LABEL = 10763,
        ID_LEFT = 10764,
        ID_LEFT_UNITS = 10765,
        ID_RIGHT_LABEL = 10766,
        ID_RIGHT = 10767,
        ID_RIGHT_UNITS = 10768,
        ID_TOP_LABEL = 10769,
        ID_TOP = 10770,
        ID_TOP_UNITS = 10771,
        ID_BOTTOM_LABEL = 10772,
        ID_BOTTOM = 10773,
        ID_BOTTOM_UNITS = 10774,
        ID_WRAP = 11536
    };

private:
    // Left, right, top, bottom.
    wxStaticText* m_labels[4] = {};
    // Indexed in the same side order as the labels. The record's code walks its paddings as left,
    // top, right, bottom, so sides have to be matched by name and not by index.
    wxTextCtrl* m_values[4] = {};
    wxComboBox* m_units[4] = {};
    wxCheckBox* m_wrap = nullptr;
    wxStaticText* m_applyTo = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextTablePropertiesSpacingPage);
};

class wxRichTextTablePropertiesBackgroundPage : public wxRichTextTablePropertiesPage
{
public:
    wxRichTextTablePropertiesBackgroundPage() = default;
    wxRichTextTablePropertiesBackgroundPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                            long style = wxTAB_TRAVERSAL)
    {
        Create(parent, id, pos, size, style);
    }
    void CreateControls() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // Looking up a window by id searches all descendants, so an id has to stay unique across the
    // tabs of the dialog, not just within its page.
    enum
    {
        ID_COLOUR = 11527,
        ID_CLEAR = 11528
    };

private:
    wxRichTextColourSwatchCtrl* m_swatch = nullptr;
    wxCheckBox* m_clear = nullptr;
    wxStaticText* m_applyTo = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextTablePropertiesBackgroundPage);
};

class wxRichTextTablePropertiesDescriptionPage : public wxRichTextTablePropertiesPage
{
public:
    wxRichTextTablePropertiesDescriptionPage() = default;
    wxRichTextTablePropertiesDescriptionPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                             const wxPoint& pos = wxDefaultPosition,
                                             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL)
    {
        Create(parent, id, pos, size, style);
    }
    // This page overrides neither transfer function; the inherited ones work through the
    // validators attached to the controls.
    void CreateControls() override;

    enum
    {
        ID_TITLE = 11540,
        ID_DESCRIPTION = 11541,
        ID_NOTES = 11544
    };

private:
    wxTextCtrl* m_title = nullptr;
    wxTextCtrl* m_description = nullptr;
    wxTextCtrl* m_notes = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextTablePropertiesDescriptionPage);
};
