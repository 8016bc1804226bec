// Answers the program's file and folder questions with one path and
// records what the question offered.
#pragma once

#include "support/testsupport.h"

namespace fwtest
{
class PathChoice : public ScriptedAnswerer
{
public:
    explicit PathChoice(const wxString& chosen) : m_chosen(chosen) {}

    wxString ChooseFile(const wxString& message, const wxString& folder, const wxString& file,
                        const wxString&) override
    {
        offeredMessage = message;
        offeredFolder = folder;
        offeredFile = file;
        return m_chosen;
    }
    wxString ChooseFolder(const wxString& message, const wxString& folder) override
    {
        offeredMessage = message;
        offeredFolder = folder;
        return m_chosen;
    }

    wxString offeredMessage;
    wxString offeredFolder;
    wxString offeredFile;

private:
    wxString m_chosen;
};
}  // namespace fwtest
