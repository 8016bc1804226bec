/*
 * Turns a stored property value into something a dialog can show and the user's choice back into
 * stored text. ChooseElementPropertyValue is the entry point: it selects a branch by editor kind,
 * converts the text, runs the dialog and writes the result only after success. The two text
 * dialogs share one layout helper, which binds the control to a string member of the dialog, so
 * edited text reaches that member when OK transfers the data. The file, image, date, colour and
 * font helpers each hold the rule for one stored form.
 */
#include "editor/valuedialogs.h"

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fontdlg.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/valgen.h>

#include "base/resources/appresources.h"
#include "base/text/fonttext.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "editor/propertyeditordata.h"
#include "framework/images/imageimportdialog.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/proxy.h"

namespace
{
const wxWindowID kCalendarId = 2451;
const wxChar kLastImageFolderKey[] = wxT("General/LastImageDir");

// The layout both text dialogs share: message, a large text bound to the
// value, and OK and Cancel at the right.
wxTextCtrl* CreateTextDialogControls(wxDialog* dialog, const wxString& message, wxString* value)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    dialog->SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);

    inner->Add(new wxStaticText(dialog, wxID_STATIC, message, wxDefaultPosition, wxDefaultSize, 0,
                                wxT("staticText")),
               0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* text = new wxTextCtrl(dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(330, 180),
                                wxTE_MULTILINE | wxTE_RICH2, wxDefaultValidator, wxT("text"));
    inner->Add(text, 1, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(buttons, 0, wxEXPAND);
    // The stretching spacer takes up the spare width and so pushes both buttons to the right edge.
    buttons->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* ok = new wxButton(dialog, wxID_OK, _("&OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, wxT("button"));
    buttons->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(dialog, wxID_CANCEL, _("&Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxT("button")),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The control shows the value now as well: a dialog answered without
    // being shown never runs the transfer to its windows.
    text->ChangeValue(*value);
    // The validator keeps the pointer, not a copy of the text, so the string must live as long as
    // the control. Both callers pass a member of the dialog.
    text->SetValidator(wxGenericValidator(value));
    text->SetFocus();
    ok->SetDefault();
    // Fits the dialog to its contents and makes that its smallest size, so it has to follow the
    // last control added.
    outer->SetSizeHints(dialog);
    return text;
}

// The file dialog of "filename" and "url" values: it starts in the project
// folder for a relative value, in the value's own folder otherwise. The
// result is the path chosen.
bool ChooseFileValue(wxWindow* parent, const wxString& message, const wxString& text,
                     const wxString& projectFolder, wxString& result)
{
    wxFileName current(text);
    wxString folder = current.GetPath();
    // With project folder "/proj", "docs/a.txt" starts in "/proj/docs" and plain "a.txt" in
    // "/proj". An empty value gives no folder at all, not the project folder.
    if (!text.empty() && !IsAbsolutePathText(text))
        folder = folder.empty() ? projectFolder : projectFolder + wxFILE_SEP_PATH + folder;
    const wxString chosen = ChooseFileToOpen(message, folder, current.GetFullName(), wxT("*.*"), parent);
    if (chosen.empty())
        return false;
    result = chosen;
    return true;
}
}  // namespace

// --- wbMultiLineTextEditor -------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbMultiLineTextEditor, wxDialog);
wxIMPLEMENT_DYNAMIC_CLASS(wxMultiLineTextEditor, wbMultiLineTextEditor);

wxBEGIN_EVENT_TABLE(wbMultiLineTextEditor, wxDialog)
wxEND_EVENT_TABLE()

wbMultiLineTextEditor::wbMultiLineTextEditor(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxString& message, const wxString& value, const wxPoint& pos,
                                             const wxSize& size, long style)
    : m_value(value)
{
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    // m_value must already hold the text here, because the helper copies it into the control as
    // well as binding it.
    m_text = CreateTextDialogControls(this, message, &m_value);
    Centre(wxBOTH);
}

wbMultiLineTextEditor::~wbMultiLineTextEditor() = default;

bool wbMultiLineTextEditor::TransferDataToWindow()
{
    // The base call comes first: its validators set the control's text, which would undo a
    // selection made earlier. A default-constructed dialog has no control yet, hence the test.
    const bool done = wxDialog::TransferDataToWindow();
    if (m_text)
        m_text->SelectAll();
    return done;
}

// --- wbStringListEditor ----------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbStringListEditor, wxDialog);

wxBEGIN_EVENT_TABLE(wbStringListEditor, wxDialog)
wxEND_EVENT_TABLE()

wbStringListEditor::wbStringListEditor(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxString& message, const wxString& value, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    // Fills m_lines before the control exists; the helper on the next line then shows it. Later
    // calls to SetValue find the control and update it directly.
    SetValue(value);
    m_text = CreateTextDialogControls(this, message, &m_lines);
    Centre(wxBOTH);
}

wbStringListEditor::~wbStringListEditor() = default;

void wbStringListEditor::SetValue(const wxString& value)
{
    wxArrayString items;
    // With this mode "a||b" gives three items, the middle one empty, where the default mode for
    // such a delimiter would also matter for blanks; a single trailing "|" adds no further item.
    wxStringTokenizer tokens(value, wxT("|"), wxTOKEN_RET_EMPTY);
    while (tokens.HasMoreTokens())
        items.Add(tokens.GetNextToken());
    m_lines = wxJoin(items, wxT('\n'), 0);
    if (m_text)
        m_text->ChangeValue(m_lines);
}

wxString wbStringListEditor::GetValue() const
{
    // The zero turns off escaping. With the default escape character, a line ending in a backslash
    // would swallow its break and merge with the next line.
    wxArrayString lines = wxSplit(m_lines, wxT('\n'), 0);
    // A line may still end in the carriage return of a two-character break. It has to go before
    // the tests below, or a blank line would count as text.
    for (wxString& line : lines)
        if (line.EndsWith(wxT("\r")))
            line.RemoveLast();
    // A list has no items before its first or after its last line of text;
    // an empty line between two items is an empty item.
    size_t first = 0;
    // The lines "", "a", "", "b", "" give first 1 and end 4, so the value is "a||b". If every line
    // is empty, first reaches the size, the second loop stops at once and the value is empty.
    while (first < lines.size() && lines[first].empty())
        ++first;
    size_t end = lines.size();
    while (end > first && lines[end - 1].empty())
        --end;
    wxArrayString items;
    for (size_t i = first; i < end; ++i)
        items.Add(lines[i]);
    return wxJoin(items, wxT('|'), 0);
}

// --- wxDateChooserDialog ---------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxDateChooserDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wxDateChooserDialog, wxDialog)
    EVT_BUTTON(wxID_OK, wxDateChooserDialog::OnOK)
wxEND_EVENT_TABLE()

wxDateChooserDialog::wxDateChooserDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

wxDateChooserDialog::~wxDateChooserDialog() = default;

bool wxDateChooserDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    // Installs the sizer that the next two calls fetch, so it cannot move below them.
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void wxDateChooserDialog::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);
    inner->Add(new wxStaticText(this, wxID_STATIC, _("Please pick a date."), wxDefaultPosition, wxDefaultSize, 0,
                                wxT("staticText")),
               0, wxALL, 5);
    m_calendar = new wxCalendarCtrl(this, kCalendarId, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                    wxSUNKEN_BORDER, wxT("CalendarCtrl"));
    inner->Add(m_calendar, 0, wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(buttons, 1, wxALIGN_CENTER_HORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("&OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxT("button"));
    ok->SetToolTip(_("Click to choose the currently selected date."));
    ok->SetHelpText(_("Click to choose the currently selected date."));
    buttons->Add(ok, 0, wxALL, 5);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("&Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxT("button"));
    cancel->SetToolTip(_("Click to cancel this operation."));
    cancel->SetHelpText(_("Click to cancel this operation."));
    buttons->Add(cancel, 0, wxALL, 5);

    SetSizer(outer);
    // Picks up a date given to SetDate before the window was created; without one the calendar
    // keeps its own starting date.
    if (m_date.IsValid())
        m_calendar->SetDate(m_date);
}

void wxDateChooserDialog::SetDate(const wxDateTime& date)
{
    // Kept even when there is no calendar yet, so SetDate works before and after Create. An
    // invalid date is stored but does not move the calendar.
    m_date = date;
    if (m_calendar && date.IsValid())
        m_calendar->SetDate(date);
}

wxDateTime wxDateChooserDialog::GetDate() const
{
    // Once the calendar exists it alone knows the user's pick, as m_date is not updated by clicks.
    return m_calendar ? m_calendar->GetDate() : m_date;
}

void wxDateChooserDialog::OnOK(wxCommandEvent& event)
{
    // Skipping passes the click on to wxDialog's own handling, which transfers the data and closes
    // the dialog; without it OK would do nothing.
    event.Skip();
}

// --- stored forms ----------------------------------------------------------

wxString ProjectRelativeFileName(const wxString& path, const wxString& projectFolder)
{
    if (path.empty() || projectFolder.empty())
        return path;
    wxString folder = projectFolder;
    // Drops trailing separators so that "/proj/" and "/proj" compare alike, but keeps a lone "/"
    // so that the root folder stays usable.
    while (folder.length() > 1 && (folder.Last() == wxT('/') || folder.Last() == wxT('\\')))
        folder.RemoveLast();
    // Inside means below the folder itself: "/proj2/a" is not in "/proj".
    if (path.length() <= folder.length() || !path.StartsWith(folder))
        return path;
    const wxChar separator = path[folder.length()];
    // For "/proj/img/a.png" in "/proj" the character at index 5 is "/", so the path is inside; for
    // "/proj2/a" it is "2". The last test admits the root folder, which already ends in its
    // separator: "/a.txt" becomes "a.txt".
    if (separator != wxT('/') && separator != wxT('\\') && folder.Last() != wxT('/'))
        return path;
    wxString relative = path.Mid(folder.length());
    while (!relative.empty() && (relative[0] == wxT('/') || relative[0] == wxT('\\')))
        relative.Remove(0, 1);
    relative.Replace(wxT("\\"), wxT("/"));
    return relative;
}

wxString DateToPropertyValue(const wxDateTime& date)
{
    return date.IsValid() ? date.Format(wxT("%Y-%m-%d")) : wxString();
}

wxDateTime PropertyValueToDate(const wxString& text)
{
    wxDateTime date;
    wxString::const_iterator end;
    // The whole text has to match: "2024-05-01 10:00" parses but leaves characters over, so it
    // goes on to the free-form attempt.
    if (date.ParseFormat(text, wxT("%Y-%m-%d"), &end) && end == text.end())
        return date;
    // Values written before dates had one stored form.
    date = wxDateTime();
    // Here the end position is not checked, so text after a recognised date is accepted.
    if (!text.empty() && date.ParseDate(text, &end))
        return date;
    return wxDateTime();
}

wxString ChooseImage(wxWindow* parent, const wxString& projectFolder, const wxString& currentValue)
{
    // False asks only for an existing configuration object and creates none, so the pointer may be
    // null and the folder is then neither read nor remembered.
    wxConfigBase* config = wxConfigBase::Get(false);
    wxString folder;
    if (config)
        config->Read(kLastImageFolderKey, &folder);
    pmProjectManager* manager = pmManagerOfWindow(parent);
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    ixImportImageDialog dialog(folder, project, true, false, _("Please choose an image to embed."), parent,
                               _("Image Chooser"), wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    // Written on OK before the chosen file is checked, so the folder is remembered even when the
    // choice turns out unusable.
    if (config)
        config->Write(kLastImageFolderKey, dialog.GetBrowserFolder());
    const wxString chosen = dialog.GetChosenImageFile();
    wxFileName file(chosen);
    if (chosen.empty() || !file.FileExists())
        return wxString();
    return StoredImageFileName(chosen, projectFolder);
}

wxString StoredImageFileName(const wxString& path, const wxString& projectFolder)
{
    wxString result = path;
    wxFileName file(path);
    // With project folder "/work/proj", "/work/art/a.png" becomes "../art/a.png", unlike
    // ProjectRelativeFileName, which leaves a file outside the folder whole. If no relative path
    // can be made, as between two Windows drives, the full path stays and only its separators
    // change.
    if (!projectFolder.empty() && IsAbsolutePathText(path) && file.MakeRelativeTo(projectFolder))
        result = file.GetFullPath();
    result.Replace(wxT("\\"), wxT("/"));
    return result;
}

wxColour ChooseColourEx(wxWindow* parent, const wxColour& initial, const wxString& caption)
{
    return ChooseColour(parent, initial, caption);
}

bool ChooseColourValue(wxWindow* parent, const wxString& text, const wxString& caption, wxString& result)
{
    // A system colour name is tried first, then six hexadecimal digits. If neither fits, the
    // colour stays invalid and the dialog still opens.
    wxColour initial = SystemColourFromName(text);
    if (!initial.IsOk())
        ColourFromHexValue(text, initial);
    const wxColour chosen = ChooseColourEx(parent, initial, caption);
    if (!chosen.IsOk())
        return false;
    // The choice is stored as digits even if the old value was a system colour name, so the value
    // no longer follows the system setting.
    result = ColourToHexValue(chosen);
    return true;
}

bool ChooseFontValue(wxWindow* parent, const wxString& text, wxString& result)
{
    wxFont font = *wxNORMAL_FONT;
    // Parsed into a second font so that text which describes no font leaves the normal font in
    // place.
    wxFont described;
    if (StringToFont(text, described))
        font = described;
    wxFontData data;
    data.SetInitialFont(font);
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // A local string keeps the caller's result untouched when the chosen font cannot be described.
    wxString description;
    if (!FontToString(dialog.GetFontData().GetChosenFont(), description))
        return false;
    result = description;
    return true;
}

bool ChooseElementPropertyValue(wxWindow* parent, const wxString& kind, const wxString& label,
                                const wxString& text, const wxString& projectFolder, wxString& result)
{
    if (kind == wxT("image"))
    {
        const wxString chosen = ChooseImage(parent, projectFolder, text);
        if (chosen.empty())
            return false;
        result = chosen;
        return true;
    }
    if (kind == wxT("stringlist"))
    {
        // The text goes in with its "|" separators; the dialog splits and joins it itself, so no
        // line-break escaping is needed here.
        wbStringListEditor dialog(parent, wxID_ANY, _("Edit String List Property"),
                                  wxString::Format(_("Edit %s, one line per item:"), label), text);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        result = dialog.GetValue();
        return true;
    }
    if (kind == wxT("multiline"))
    {
        // Stored text carries backslash-n for each break: unescaped on the way in, escaped on the
        // way out.
        wbMultiLineTextEditor dialog(parent, wxID_ANY, _("Edit Text Property"),
                                     wxString::Format(_("Edit %s:"), label), UnescapeLineBreaks(text));
        if (dialog.ShowModal() != wxID_OK)
            return false;
        result = EscapeLineBreaks(dialog.GetValue());
        return true;
    }
    if (kind == wxT("filename"))
    {
        wxString chosen;
        if (!ChooseFileValue(parent, _("Choose a filename"), text, projectFolder, chosen))
            return false;
        // A file inside the project is stored relative to it, so the value survives moving the
        // project; ChooseFileValue puts the project folder back in front when the dialog next
        // opens.
        result = ProjectRelativeFileName(chosen, projectFolder);
        return true;
    }
    if (kind == wxT("url"))
    {
        wxString path = text.empty() ? text : wxFileSystem::URLToFileName(text).GetFullPath();
        wxString chosen;
        if (!ChooseFileValue(parent, _("Choose a filename for the URL"), path, projectFolder, chosen))
            return false;
        // A URL names the whole path: a relative one would be read against
        // whatever folder is current.
        result = PathToFileURL(chosen);
        return true;
    }
    if (kind == wxT("colour"))
        return ChooseColourValue(parent, text, _("Please choose a colour"), result);
    if (kind == wxT("font"))
        return ChooseFontValue(parent, text, result);
    if (kind == wxT("date"))
    {
        // An empty or unreadable value opens the calendar on today; that date is stored only if
        // the user confirms.
        wxDateTime date = PropertyValueToDate(text);
        if (!date.IsValid())
            date = wxDateTime::Now();
        wxDateChooserDialog dialog(parent, wxID_ANY, _("Date Chooser"));
        dialog.SetDate(date);
        if (dialog.ShowModal() != wxID_OK || !dialog.GetDate().IsValid())
            return false;
        result = DateToPropertyValue(dialog.GetDate());
        return true;
    }
    // Reached for kinds without a branch here, among them "path" and "multilinechoice", which
    // wxPropertyEditorData::EditProperty does handle.
    return false;
}
