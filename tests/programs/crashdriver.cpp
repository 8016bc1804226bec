// The designer, started as the real one starts, which then either crashes
// or ends normally, for the tests of its exit steps and its crash report
// (tests/app/exitandcrash_test.cpp).
//
//   FW_DRIVE=crash   raise SIGSEGV once start-up is over: the crash report
//                    is shown (and accepted), packed and handed on;
//   FW_DRIVE=exit    put a text on the clipboard, note a file in the file
//                    history, register FW_DRIVE_TEMPORARY (when given) as a
//                    page written for the printer, and close the main
//                    window;
//   FW_DRIVE_PATH    the program search path the designer runs with (where
//                    it looks for a mail program);
//   FW_DRIVE_REPORT  where the run writes what it saw: the rows of the
//                    report dialog ("review ...") and what it would have
//                    started ("document PATH", "url URL", "run|ARG|ARG...").
#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/clipbrd.h>
#include <wx/ffile.h>
#include <wx/filehistory.h>
#include <wx/modalhook.h>

#include <csignal>
#include <cstdlib>

#include "app/app.h"
#include "base/ui/launch.h"
#include "base/ui/messages.h"
#include "framework/projectmanager.h"
#include "support/uisupport.h"
#include "widgets/checklistboxex.h"
#include "widgets/crashreport/debugreportdialog.h"

namespace
{
wxString Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? wxString::FromUTF8(value) : wxString();
}

void Note(const wxString& line)
{
    wxFFile report(Env("FW_DRIVE_REPORT"), "a");
    if (report.IsOpened())
    {
        report.Write(line + "\n", wxConvUTF8);
        report.Flush();
    }
}

class RecordingLauncher : public wbLaunchHandler
{
public:
    bool OpenDocument(const wxString& path) override
    {
        Note("document " + path);
        return true;
    }
    bool OpenURL(const wxString& url) override
    {
        Note("url " + url);
        return true;
    }
    long Execute(const wxArrayString& argv) override
    {
        // One argument after another, each after a "|", line ends as "\n".
        wxString line = "run";
        for (wxString argument : argv)
        {
            argument.Replace("\n", "\\n");
            line += "|" + argument;
        }
        Note(line);
        return 4242;
    }
};

// Questions are answered No, messages OK.
class Answers : public wbMessageAnswerer
{
public:
    int Answer(const wxString& message, const wxString&, long style, wxWindow*) override
    {
        Note("asked " + message.BeforeFirst('\n'));
        return (style & wxYES_NO) ? wxNO : wxOK;
    }
};

// The report dialog is looked at and accepted; any other dialog (the first
// start's welcome) is cancelled.
class Dialogs : public wxModalDialogHook
{
public:
    Dialogs() { Register(); }
    ~Dialogs() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* report = dynamic_cast<BrackwellDebugReportDialog*>(dialog))
        {
            fwtest::PlayInModalLoop(dialog, {[report] {
                                        for (unsigned i = 0; i < report->GetCheckList()->GetCount(); ++i)
                                            Note("review " + report->GetCheckList()->GetString(i));
                                        fwtest::PostButtonClick(report, wxID_OK);
                                    }});
            return wxID_NONE;
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

class DrivenApp : public wbApp
{
public:
    bool OnInit() override
    {
        SetLaunchHandler(&m_launcher);
        SetMessageAnswerer(&m_answers);
        if (!wbApp::OnInit())
            return false;
        CallAfter(&DrivenApp::Drive);
        return true;
    }

private:
    void Drive()
    {
        const wxString mode = Env("FW_DRIVE");
        if (mode == "crash")
        {
            Note("crashing");
            std::raise(SIGSEGV);
            return;
        }
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->SetData(new wxTextDataObject("kept after the end"));
            wxTheClipboard->Close();
        }
        if (pmProjectManager* manager = pmGetProjectManager())
        {
            manager->GetFileHistory().AddFileToHistory(Env("FW_DRIVE_HISTORY"));
            // As Print and Print Preview register the page they write.
            if (!Env("FW_DRIVE_TEMPORARY").empty())
                manager->AddTemporaryFile(Env("FW_DRIVE_TEMPORARY"));
        }
        Note("closing");
        GetTopWindow()->Close(true);
    }

    RecordingLauncher m_launcher;
    Answers m_answers;
    Dialogs m_dialogs;
};
}  // namespace

int main(int argc, char** argv)
{
    if (std::getenv("FW_DRIVE_PATH"))
        setenv("PATH", std::getenv("FW_DRIVE_PATH"), 1);
    wxApp::SetInstance(new DrivenApp);
    return wxEntry(argc, argv);
}
