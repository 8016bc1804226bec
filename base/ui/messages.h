// The one road by which the program shows a message box or asks a question.
//
// Every message and yes/no question goes through AskUser, so that the tests
// and batch runs (where no one is there to click) can answer instead of a
// dialog. The return values and styles are those of wxMessageBox.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <wx/msgdlg.h>

class wxWindow;

class wbMessageAnswerer
{
public:
    virtual ~wbMessageAnswerer() = default;
    // Returns what the user would have pressed: wxYES, wxNO, wxOK or wxCANCEL.
    virtual int Answer(const wxString& message, const wxString& caption, long style,
                       wxWindow* parent) = 0;
    // Picks an existing file as a file dialog would; empty means cancelled.
    // Unless a test says otherwise, nothing is chosen.
    virtual wxString ChooseFile(const wxString& message, const wxString& folder,
                                const wxString& file, const wxString& wildcard)
    {
        return wxString();
    }
    // Picks existing files as a multiple-choice file dialog would; none
    // means cancelled. Unless a test says otherwise, the single choice's
    // answer.
    virtual wxArrayString ChooseFiles(const wxString& message, const wxString& folder,
                                      const wxString& wildcard)
    {
        wxArrayString files;
        wxString file = ChooseFile(message, folder, wxEmptyString, wildcard);
        if (!file.empty())
            files.Add(file);
        return files;
    }
    // Answers a request for a line of text as the text dialog would; empty
    // means cancelled. Unless a test says otherwise, it is cancelled.
    virtual wxString EnterText(const wxString& message, const wxString& caption,
                               const wxString& defaultValue)
    {
        return wxString();
    }
    // Answers a request for a whole number as the number dialog would; -1
    // means cancelled. Unless a test says otherwise, it is cancelled.
    virtual long EnterNumber(const wxString& message, const wxString& prompt,
                             const wxString& caption, long value, long min, long max)
    {
        return -1;
    }
    // Picks an existing folder as a folder dialog would; empty means
    // cancelled. Unless a test says otherwise, nothing is chosen.
    virtual wxString ChooseFolder(const wxString& message, const wxString& folder)
    {
        return wxString();
    }
    // Ticks entries of a list as the multiple-choice dialog would; false
    // means cancelled. Unless a test says otherwise every entry is ticked,
    // which is what an unattended run takes.
    virtual bool ChooseItems(const wxString& message, const wxString& caption,
                             const wxArrayString& choices, wxArrayInt& selections)
    {
        selections.clear();
        for (size_t i = 0; i < choices.size(); ++i)
            selections.push_back(int(i));
        return true;
    }
};

// Shows a message box (or lets the registered answerer reply) and returns
// wxYES, wxNO, wxOK or wxCANCEL as wxMessageBox does.
int AskUser(const wxString& message, const wxString& caption = wxMessageBoxCaptionStr,
            long style = wxOK | wxCENTRE, wxWindow* parent = nullptr);

// Asks for one existing file to open (or lets the registered answerer
// choose); empty when cancelled.
wxString ChooseFileToOpen(const wxString& message, const wxString& folder, const wxString& file,
                          const wxString& wildcard, wxWindow* parent = nullptr);

// Asks for one or more existing files to open (or lets the registered
// answerer choose); none when cancelled. The folder finally browsed is put
// in browsedFolder when given.
wxArrayString ChooseFilesToOpen(const wxString& message, const wxString& caption,
                                const wxString& folder, const wxString& wildcard,
                                wxWindow* parent = nullptr, wxString* browsedFolder = nullptr);

// Lets the user tick entries of a list (or the registered answerer);
// "selections" holds the entries ticked at first and receives the choice.
// False when cancelled.
bool ChooseItemsFromList(const wxString& message, const wxString& caption, const wxArrayString& choices,
                         wxArrayInt& selections, wxWindow* parent = nullptr);

// Asks for a line of text (or lets the registered answerer reply); empty
// when cancelled.
wxString AskUserForText(const wxString& message, const wxString& caption,
                        const wxString& defaultValue = wxEmptyString, wxWindow* parent = nullptr);

// Asks for a whole number between min and max (or lets the registered
// answerer reply); -1 when cancelled.
long AskUserForNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                      long value, long min, long max, wxWindow* parent = nullptr);

// Asks for an existing folder (or lets the registered answerer choose);
// empty when cancelled.
wxString ChooseFolderToOpen(const wxString& message, const wxString& folder, wxWindow* parent = nullptr);

// Registers who answers instead of the user; null shows real dialogs again.
// Returns the previous answerer. Not owned.
wbMessageAnswerer* SetMessageAnswerer(wbMessageAnswerer* answerer);
wbMessageAnswerer* GetMessageAnswerer();

// The answerer of unattended runs: informs by logging, declines every
// question (No, or Cancel where there is no No), so that nothing loops or
// overwrites on its own.
class wbBatchAnswerer : public wbMessageAnswerer
{
public:
    int Answer(const wxString& message, const wxString& caption, long style,
               wxWindow* parent) override;
};
