// The Borders tab of the table properties dialog: the six lines of the
// selected cells edited through a clickable preview, four ready-made
// arrangements, the line properties that clicks write, and the table's
// collapse-borders mode.
#pragma once

#include <wx/bitmap.h>
#include <wx/richtext/richtextbuffer.h>

#include "widgets/richtexttablepages.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRichTextColourSwatchCtrl;
class wxRichTextTableBorderPreviewCtrl;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// Clicks on the preview and edits to the line controls meet in m_currentLine, the one line value
// the page holds for itself. Everything else it works on lives in its child controls or in the
// dialog.
class wxRichTextTablePropertiesBordersPage : public wxRichTextTablePropertiesPage
{
public:
    enum
    {
        // These values stay clear of the ones the Table page uses (11507, 11508, 11529 to 11534,
        // 11542) and those of the Columns page (11504 to 11506, 11510, 11543). Check a new
        // identifier against both ranges.
        ID_PREVIEW = 11512,
        ID_RESTORE = 11513,
        ID_WIDTH = 11514,
        ID_UNITS = 11515,
        ID_STYLE = 11516,
        ID_COLOUR = 11517,
        ID_SET_ALL = 11518,
        ID_TIPS = 11519,
        ID_NONE = 11520,
        ID_OUTLINE = 11521,
        ID_OUTLINE_HORIZONTAL = 11522,
        ID_ALL = 11523,
        ID_COLLAPSE = 11535
    };

    // Needed by the dynamic class macro, which creates pages without arguments. Such a page has
    // null control pointers until Create is called.
    wxRichTextTablePropertiesBordersPage() = default;
    wxRichTextTablePropertiesBordersPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                         long style = wxTAB_TRAVERSAL)
    {
        // Virtual calls made while this constructor runs stop at this class, so a subclass that
        // overrides CreateControls has to use the default constructor and then call Create itself.
        Create(parent, id, pos, size, style);
    }
    // Starts the line properties at the preview's default line.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // A line into a row of controls and back; the check box may be null.
    static void SetBorderValue(wxTextAttrBorder& border, wxTextCtrl* widthCtrl, wxComboBox* unitsCtrl,
                               wxCheckBox* checkBox, wxComboBox* styleCtrl, wxRichTextColourSwatchCtrl* colourCtrl,
                               const wxArrayInt& borderStyles);
    // Static like its counterpart, so it can reach no page member on its own: the row of controls
    // and the style table both have to be passed in.
    static void GetBorderValue(wxTextAttrBorder& border, wxTextCtrl* widthCtrl, wxComboBox* unitsCtrl,
                               wxCheckBox* checkBox, wxComboBox* styleCtrl, wxRichTextColourSwatchCtrl* colourCtrl,
                               const wxArrayInt& borderStyles);
    void ShowLineProperties();
    void ReadLineProperties();

    wxBitmap GetBitmapResource(const wxString& name);

    wxRichTextTableBorderPreviewCtrl* GetPreview() const { return m_preview; }
    // Refers to the member itself, so the caller sees later edits and must not keep the reference
    // beyond the life of the page.
    const wxTextAttrBorder& GetCurrentLine() const { return m_currentLine; }

    // One switch for all instances of the page, not a setting of a single dialog.
    static bool sm_showTipsButton;

private:
    void Arrange(int id);
    void OnRestore(wxCommandEvent& event);
    void OnSetAll(wxCommandEvent& event);
    void OnTips(wxCommandEvent& event);
    void OnLinePropertiesChanged(wxCommandEvent& event);
    void OnPreviewClicked(wxCommandEvent& event);
    void RefreshPreview();

    // The page does not delete these controls: wxWidgets destroys child windows together with
    // their parent.
    wxRichTextTableBorderPreviewCtrl* m_preview = nullptr;
    wxTextCtrl* m_width = nullptr;
    wxComboBox* m_units = nullptr;
    wxComboBox* m_style = nullptr;
    wxRichTextColourSwatchCtrl* m_colour = nullptr;
    wxSizer* m_tipsSizer = nullptr;
    wxButton* m_tips = nullptr;
    wxStaticText* m_applyTo = nullptr;
    bool m_updating = false;
    wxArrayInt m_styleValues;
    wxArrayString m_styleNames;
    wxTextAttrBorder m_currentLine;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextTablePropertiesBordersPage);
};
