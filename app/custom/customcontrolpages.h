// The rows the custom control dialog builds its pages from, and the two pages
// that handle their own controls: the basics (the base class and the
// arguments it brings) and the XRC handler code.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/panel.h>
#include <wx/string.h>

#include <initializer_list>
#include <vector>

class wbCustomControlDialog;
class wxCheckBox;
class wxComboBox;
class wxFlexGridSizer;
class wxNotebook;
class wxSizer;
class wxTextCtrl;
class wxUpdateUIEvent;

namespace wbCustomRows
{
// What a field of the dialog is made of.
enum FieldKind
{
    FIELD_TEXT,
    FIELD_COMBO,
    FIELD_CHOICE,
    FIELD_SPIN,
    FIELD_COLOUR,
    FIELD_GAP  // an empty cell on either side of a grid
};

// One field as a row of a page's table: the control's id, its label and
// help, and what the control needs to be made.
struct FieldRow
{
    FieldKind kind;
    int id;
    wxString label;
    wxString help;
    wxSize size = wxDefaultSize;
    long style = 0;
    wxArrayString choices = wxArrayString();
    int selection = -1;
    int proportion = 0;
};

// A button of a column of buttons.
struct ButtonRow
{
    int id;
    wxString label;
    wxString help;
};

wxArrayString Strings(std::initializer_list<wxString> items);
// The row's control, with its help; null for a gap.
wxWindow* MakeField(wxWindow* parent, const FieldRow& row);
// The control, then its label above it in the column.
void AddLabelled(wxSizer* column, wxWindow* parent, const wxString& label, wxWindow* control, int labelId,
                 int proportion = 0);
// Each row's control with its label, one below the other in the column.
void AddFields(wxSizer* column, wxWindow* parent, const std::vector<FieldRow>& rows, int labelId);
// Each row as a cell of the grid: the label above its control (with the
// control's flag); a gap is an empty cell on both sides.
void AddGridCells(wxFlexGridSizer* grid, wxWindow* parent, const std::vector<FieldRow>& rows, int labelId,
                  int controlFlag, int cellFlag);
void AddButtons(wxSizer* column, wxWindow* parent, const std::vector<ButtonRow>& rows, int flag);
// A page added to the book, with a box sizer of the orientation.
wxPanel* AddPage(wxNotebook* book, int id, const wxString& title, int orientation);
}  // namespace wbCustomRows

// The Basics page: the class name, the base class with the constructor
// arguments it brings, the editing and XRC options, the description, the
// arguments and the include file.
class wbCustomBasicsPage : public wxPanel
{
public:
    explicit wbCustomBasicsPage(wxNotebook* book);

private:
    void OnUpdateBaseClass(wxUpdateUIEvent& event);
    // Checked: the chosen base class's arguments; cleared: the defaults.
    void OnUseBaseClass(wxCommandEvent& event);
    void OnBaseClassSelected(wxCommandEvent& event);

    wxCheckBox* m_useBaseClass = nullptr;
    wxComboBox* m_baseClass = nullptr;
    wxTextCtrl* m_arguments = nullptr;
};

// The XRC Handler page: the generated header and implementation, generated
// on request and saved each to a file the user chooses.
class wbCustomHandlerPage : public wxPanel
{
public:
    wbCustomHandlerPage(wxNotebook* book, wbCustomControlDialog* dialog);

private:
    void OnGenerate(wxCommandEvent& event);
    void OnSaveHeader(wxCommandEvent& event);
    void OnSaveImplementation(wxCommandEvent& event);
    void SaveCode(int viewId, const wxString& message, const wxString& wildcard);

    wbCustomControlDialog* m_dialog;
};
