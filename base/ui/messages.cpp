/*
 * Routes messages, questions and file, folder, list, text and number requests either to a
 * registered answerer or to the toolkit's dialogs. Each asking function checks the shared
 * g_answerer first and, when one is set, returns its reply without opening a window.
 * wbBatchAnswerer is such an answerer: it logs the message and picks the declining reply the style
 * allows.
 */
#include "base/ui/messages.h"

#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>

#include <wx/app.h>
#include <wx/log.h>

namespace
{
// Not owned: whoever registers an answerer must keep it alive until another, or null, takes its
// place.
wbMessageAnswerer* g_answerer = nullptr;
}

int AskUser(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    if (g_answerer)
        return g_answerer->Answer(message, caption, style, parent);
    return wxMessageBox(message, caption, style, parent);
}

wxString ChooseFileToOpen(const wxString& message, const wxString& folder, const wxString& file,
                          const wxString& wildcard, wxWindow* parent)
{
    if (g_answerer)
        return g_answerer->ChooseFile(message, folder, file, wildcard);
    return wxFileSelector(message, folder, file, wxEmptyString, wildcard,
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST, parent);
}

wxArrayString ChooseFilesToOpen(const wxString& message, const wxString& caption,
                                const wxString& folder, const wxString& wildcard,
                                wxWindow* parent, wxString* browsedFolder)
{
    wxArrayString files;
    if (g_answerer)
    {
        files = g_answerer->ChooseFiles(message, folder, wildcard);
        // Mimics the dialog's folder with that of the first file: "/data/a.txt" gives "/data".
        // With nothing chosen, the caller's string keeps its value, as it does when the dialog is
        // cancelled.
        if (browsedFolder && !files.empty())
            *browsedFolder = wxFileName(files[0]).GetPath();
        return files;
    }
    // GTK's file chooser shows no prompt apart from its title.
    wxFileDialog dialog(parent, caption, folder, wxEmptyString, wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE | wxRESIZE_BORDER);
    if (dialog.ShowModal() != wxID_OK)
        return files;
    dialog.GetPaths(files);
    if (browsedFolder)
        *browsedFolder = dialog.GetDirectory();
    return files;
}

wxString ChooseFolderToOpen(const wxString& message, const wxString& folder, wxWindow* parent)
{
    if (g_answerer)
        return g_answerer->ChooseFolder(message, folder);
    return wxDirSelector(message, folder, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST, wxDefaultPosition, parent);
}

bool ChooseItemsFromList(const wxString& message, const wxString& caption, const wxArrayString& choices,
                         wxArrayInt& selections, wxWindow* parent)
{
    if (g_answerer)
        return g_answerer->ChooseItems(message, caption, choices, selections);
    wxMultiChoiceDialog dialog(parent, message, caption, choices);
    // The list comes in as the initial ticks and is overwritten only after OK, so cancelling the
    // dialog leaves the caller's selections as they were.
    dialog.SetSelections(selections);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    selections = dialog.GetSelections();
    return true;
}

wxString AskUserForText(const wxString& message, const wxString& caption,
                        const wxString& defaultValue, wxWindow* parent)
{
    if (g_answerer)
        return g_answerer->EnterText(message, caption, defaultValue);
    // Cancelling and confirming an empty line both give an empty string, so callers cannot tell
    // them apart.
    return wxGetTextFromUser(message, caption, defaultValue, parent, wxDefaultCoord, wxDefaultCoord,
                             true);
}

long AskUserForNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                      long value, long min, long max, wxWindow* parent)
{
    if (g_answerer)
        return g_answerer->EnterNumber(message, prompt, caption, value, min, max);
    // Since -1 means cancelled, a range that includes -1 makes that answer ambiguous.
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, parent);
}

wbMessageAnswerer* SetMessageAnswerer(wbMessageAnswerer* answerer)
{
    // Handing back the previous answerer lets a caller install its own for a while and then
    // restore the old one.
    wbMessageAnswerer* previous = g_answerer;
    g_answerer = answerer;
    return previous;
}

wbMessageAnswerer* GetMessageAnswerer()
{
    return g_answerer;
}

int wbBatchAnswerer::Answer(const wxString& message, const wxString& caption, long style,
                            wxWindow*)
{
    // Tested before wxCANCEL, so a box with Yes, No and Cancel is answered No; one with OK and
    // Cancel falls to the next test and is answered Cancel. Only a box with neither reaches wxOK
    // at the end.
    if (style & wxYES_NO)
    {
        wxLogMessage("%s: %s (answered No)", caption, message);
        return wxNO;
    }
    if (style & wxCANCEL)
    {
        wxLogMessage("%s: %s (answered Cancel)", caption, message);
        return wxCANCEL;
    }
    wxLogMessage("%s: %s", caption, message);
    return wxOK;
}
