#include "base/ui/messages.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/textdlg.h>

#include <wx/app.h>
#include <wx/log.h>

namespace
{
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

wxString ChooseFolderToOpen(const wxString& message, const wxString& folder, wxWindow* parent)
{
    if (g_answerer)
        return g_answerer->ChooseFolder(message, folder);
    return wxDirSelector(message, folder, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST, wxDefaultPosition, parent);
}

wxString AskUserForText(const wxString& message, const wxString& caption,
                        const wxString& defaultValue, wxWindow* parent)
{
    if (g_answerer)
        return g_answerer->EnterText(message, caption, defaultValue);
    return wxGetTextFromUser(message, caption, defaultValue, parent, wxDefaultCoord, wxDefaultCoord,
                             true);
}

wbMessageAnswerer* SetMessageAnswerer(wbMessageAnswerer* answerer)
{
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
