// The small dialogs that edit a property value which does not fit a grid
// row (a long text, a list of strings, a date), and the choices of files,
// images, colours and fonts that give such values their stored form.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/datetime.h>

class wxTextCtrl;
// The calendar class is a macro naming the platform's own.
#include <wx/calctrl.h>

// Edits a text of several lines. OK copies the edited text back.
class wbMultiLineTextEditor : public wxDialog
{
public:
    wbMultiLineTextEditor() = default;
    wbMultiLineTextEditor(wxWindow* parent, wxWindowID id, const wxString& caption, const wxString& message,
                          const wxString& value, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~wbMultiLineTextEditor() override;

    const wxString& GetValue() const { return m_value; }
    wxTextCtrl* GetTextCtrl() const { return m_text; }

    // Selects the whole text so that typing replaces it.
    bool TransferDataToWindow() override;

protected:
    wxTextCtrl* m_text = nullptr;
    wxString m_value;

    wxDECLARE_DYNAMIC_CLASS(wbMultiLineTextEditor);
    wxDECLARE_EVENT_TABLE();
};

// The multi-line dialog under the name the reusable property editor's data
// opens; the same dialog.
class wxMultiLineTextEditor : public wbMultiLineTextEditor
{
public:
    wxMultiLineTextEditor() = default;
    using wbMultiLineTextEditor::wbMultiLineTextEditor;

    const wxString& GetText() const { return GetValue(); }

    wxDECLARE_DYNAMIC_CLASS(wxMultiLineTextEditor);
};

// Edits a "|"-separated list of strings as one line an item.
class wbStringListEditor : public wxDialog
{
public:
    wbStringListEditor() = default;
    wbStringListEditor(wxWindow* parent, wxWindowID id, const wxString& caption, const wxString& message,
                       const wxString& value, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~wbStringListEditor() override;

    // Empty items between others are kept as empty lines.
    void SetValue(const wxString& value);
    // Empty lines before the first and after the last item are dropped;
    // empty lines between items stay empty items.
    wxString GetValue() const;
    wxTextCtrl* GetTextCtrl() const { return m_text; }

private:
    wxTextCtrl* m_text = nullptr;
    wxString m_lines;

    wxDECLARE_DYNAMIC_CLASS(wbStringListEditor);
    wxDECLARE_EVENT_TABLE();
};

// Picks one date on a calendar.
class wxDateChooserDialog : public wxDialog
{
public:
    wxDateChooserDialog() = default;
    wxDateChooserDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE);
    ~wxDateChooserDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    void SetDate(const wxDateTime& date);
    wxDateTime GetDate() const;
    wxCalendarCtrl* GetCalendar() const { return m_calendar; }

private:
    void CreateControls();
    void OnOK(wxCommandEvent& event);

    wxCalendarCtrl* m_calendar = nullptr;
    wxDateTime m_date;

    wxDECLARE_DYNAMIC_CLASS(wxDateChooserDialog);
    wxDECLARE_EVENT_TABLE();
};

// Stored form of a chosen file: the path relative to the project folder
// with "/" when the file lies inside that folder (a folder that merely
// begins with the same letters is not inside), else the path as chosen.
wxString ProjectRelativeFileName(const wxString& path, const wxString& projectFolder);

// Dates are stored as "%Y-%m-%d" so that they read back under any locale.
wxString DateToPropertyValue(const wxDateTime& date);
// The stored date; older free-form texts are still read; invalid when none.
wxDateTime PropertyValueToDate(const wxString& text);

// The image chooser: the image import dialog in single-image mode on the
// current project's image notes (or, on its other page, the file system,
// starting in the last image folder); the chosen file's path relative to
// the project's data folder with "/" separators; empty when nothing (or no
// existing file) was chosen.
wxString ChooseImage(wxWindow* parent, const wxString& projectFolder, const wxString& currentValue);
// The stored form of an image file, as the chooser and the image rows' list
// give it alike: a whole path made relative to the project's data folder
// (even "../" above it), with "/" separators; a relative name stays as it is.
wxString StoredImageFileName(const wxString& path, const wxString& projectFolder);

// The colour dialog with its custom colours, starting at the initial colour
// when it is valid and titled by the caption when there is one; an invalid
// colour when the user cancels.
wxColour ChooseColourEx(wxWindow* parent, const wxColour& initial, const wxString& caption);
// The colour dialog opened on the colour a value names (a system colour
// name or "RRGGBB"); the choice as "RRGGBB". False when cancelled.
bool ChooseColourValue(wxWindow* parent, const wxString& text, const wxString& caption, wxString& result);
// The font dialog opened on the font a value describes (else the normal
// font); the choice as its description. False when cancelled or unusable.
bool ChooseFontValue(wxWindow* parent, const wxString& text, wxString& result);

// The dialog an element property's editor kind opens over the row's text,
// and the value it gives: "image", "stringlist", "multiline", "filename",
// "url", "colour", "font" and "date". False when the kind has no dialog or
// the user cancelled; the result is then untouched.
bool ChooseElementPropertyValue(wxWindow* parent, const wxString& kind, const wxString& label,
                                const wxString& text, const wxString& projectFolder, wxString& result);
