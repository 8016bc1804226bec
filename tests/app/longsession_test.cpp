// One long session through the designer's features, as a user works a day
// with it: under a window manager (openbox), on a display 1024x600, every
// click and key through the X server (see FW_DRIVE=long in
// tests/programs/newuserdriver.cpp). No step may need a workaround, no
// toolkit assertion may fire, and the toolkit's own complaints on the
// error output are counted and shown.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/timelimit.h"

using namespace fwtest;

namespace
{
// A small RC file as a Windows programmer writes one: two defines, one
// dialog with a text, an edit field and OK.
const char* const kAboutRc = R"(#include <windows.h>
#define IDD_ABOUT 100
#define IDC_NAME 1001

IDD_ABOUT DIALOGEX 0, 0, 186, 74
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "About Hello"
FONT 8, "MS Shell Dlg"
BEGIN
    LTEXT           "Hello from an RC file", -1, 7, 7, 172, 10
    EDITTEXT        IDC_NAME, 7, 22, 172, 14, ES_AUTOHSCROLL
    DEFPUSHBUTTON   "OK", IDOK, 68, 50, 50, 14
END
)";

// The lines in which the toolkit, or the libraries under it, complained on
// the error output, by their "Domain-LEVEL" tag.
std::map<std::string, int> ToolkitComplaints(const std::string& output, std::string& lines)
{
    std::map<std::string, int> counts;
    for (const std::string& line : SplitLines(output))
    {
        for (const char* domain : {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO", "Pango", "GdkPixbuf"})
            for (const char* level : {"-CRITICAL **", "-WARNING **"})
                if (line.find(std::string(domain) + level) != std::string::npos)
                {
                    ++counts[std::string(domain) + std::string(level).substr(0, std::string(level).size() - 3)];
                    lines += line + "\n";
                }
    }
    return counts;
}

// What the toolkit says, told apart from where and when: the domain and
// level, then the message with its numbers left out.
std::map<std::string, int> Kinds(const std::string& lines)
{
    std::map<std::string, int> kinds;
    for (std::string line : SplitLines(lines))
    {
        const size_t tag = line.find("): ");
        if (tag != std::string::npos)
            line = line.substr(tag + 3);
        std::string kind;
        for (char c : line)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                kind += c;
            else if (kind.empty() || kind.back() != '#')
                kind += '#';
        if (!kind.empty())
            ++kinds[kind];
    }
    return kinds;
}

// A plain toolkit program that does what the designer's windows do, with
// nothing of the designer: a frame with a menu bar, a labelled tool bar
// holding a choice, a status bar and a notebook, shown as the window manager maps it;
// then panes managed by AUI, one a text editor in a low pane full of lines.
const char* const kPlainProgram = R"(#include <wx/wx.h>
#include <wx/artprov.h>
#include <wx/aui/aui.h>
#include <wx/notebook.h>
#include <wx/stc/stc.h>
class App : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Plain");
        auto* menus = new wxMenuBar;
        for (const char* title : {"&File", "&Edit", "E&lement", "&Build", "&View", "&Tools", "T&asks", "&Help"})
        {
            auto* menu = new wxMenu;
            menu->Append(wxID_ANY, "Item");
            menus->Append(menu, title);
        }
        frame->SetMenuBar(menus);
        wxToolBar* bar = frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_TEXT);
        bar->AddTool(wxID_NEW, "New", wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR));
        bar->AddControl(new wxChoice(bar, wxID_ANY, wxDefaultPosition, wxSize(150, -1)));
        bar->Realize();
        frame->CreateStatusBar(3);
        auto* book = new wxNotebook(frame, wxID_ANY);
        book->AddPage(new wxPanel(book), "One");
        frame->Show();
        m_timer.Bind(wxEVT_TIMER, [this, frame, book](wxTimerEvent&) {
            if (++m_round == 2)
            {
                frame->Destroy();
                return;
            }
            book->Destroy();
            auto* aui = new wxAuiManager(frame);
            auto* tabs = new wxAuiNotebook(frame, wxID_ANY);
            auto* text = new wxStyledTextCtrl(tabs, wxID_ANY);
            for (int i = 0; i < 200; ++i)
                text->AppendText("a line of output long enough to need a scroll bar across the pane\n");
            tabs->AddPage(text, "Output");
            aui->AddPane(new wxPanel(frame), wxAuiPaneInfo().CenterPane());
            aui->AddPane(tabs, wxAuiPaneInfo().Bottom().BestSize(400, 40));
            aui->Update();
            frame->Maximize();
            frame->Bind(wxEVT_DESTROY, [aui](wxWindowDestroyEvent&) { aui->UnInit(); });
        });
        m_timer.Start(1500);
        return true;
    }
    wxTimer m_timer;
    int m_round = 0;
};
wxIMPLEMENT_APP(App);
)";

struct Session
{
    std::string report;
    std::string output;
};

// The sample as the user has it, a copy outside the sources.
wxString CopyOfTheSample(const TempDir& files)
{
    const wxString sampleFolder = files.File(wxT("Elements"));
    wxFileName::Mkdir(sampleFolder);
    const wxString sample = sampleFolder + wxT("/Elements.fwp");
    WriteBytes(sample, ReadBytes(SourceDir() + wxT("/samples/Elements/Elements.fwp")));
    return sample;
}

// Runs the driver in that mode on a display of its own of that size with
// openbox; the report and what the program printed.
Session RunDriver(const TempDir& home, const std::string& mode, const std::string& screen,
                  const std::string& environment, const std::string& arguments, bool windowManager = true)
{
    const wxString report = home.File(wxT("report.txt"));
    wxFileName::Mkdir(home.File(wxT("run")), 0700);
    const std::string driver = Quote(BinaryDir() + wxT("/tests/newuserdriver")) + arguments;
    const std::string command =
        "cd " + Quote(home.Path()) + " && env -u DISPLAY FORMWRIGHTERDIR=" + Quote(BinaryDir()) +
        " HOME=" + Quote(home.Path()) + " XDG_RUNTIME_DIR=" + Quote(home.File(wxT("run"))) +
        " XDG_CONFIG_HOME=" + Quote(home.File(wxT("config"))) + " FW_DRIVE=" + mode + " FW_DRIVE_REPORT=" +
        Quote(report) + environment + " timeout " + std::to_string(static_cast<int>(TimeLimit(900))) + " " + OnOwnDisplay(screen) + " " +
        (windowManager ? UnderOpenbox(driver) : driver);
    const RunResult run = RunCommand(command);
    return {ReadBytes(report), "--- output (exit " + std::to_string(run.exitCode) + ")\n" + run.output};
}

// Runs the long session from a first start with no settings.
Session RunSession(const TempDir& home, const TempDir& work, const TempDir& files)
{
    // A picture in a folder of its own, as the image chooser lists every
    // picture of the folder.
    wxFileName::Mkdir(files.File(wxT("pictures")));
    const wxString picture = files.File(wxT("pictures/logo.png"));
    wxImage image(48, 32);
    image.SetRGB(wxRect(0, 0, 48, 32), 30, 120, 200);
    image.SaveFile(picture, wxBITMAP_TYPE_PNG);
    const wxString rc = files.File(wxT("about.rc"));
    WriteBytes(rc, kAboutRc);
    const wxString sample = CopyOfTheSample(files);
    return RunDriver(home, "long", "1024x600x24",
                     " FW_DRIVE_FOLDER=" + Quote(work.Path()) + " FW_DRIVE_IMAGE=" + Quote(picture) +
                         " FW_DRIVE_RC=" + Quote(rc) + " FW_DRIVE_XRC=" + Quote(files.File(wxT("session.xrc"))) +
                         " FW_DRIVE_SAMPLE=" + Quote(sample),
                     std::string());
}

// The report has every step ended well, and no step failed.
void ExpectSessionSteps(const Session& session, std::initializer_list<const char*> steps)
{
    const std::string all = session.report + "\n" + session.output;
    EXPECT_NE(session.report.find("\nend ok"), std::string::npos) << all;
    EXPECT_EQ(session.report.find("FAILED"), std::string::npos) << all;
    EXPECT_EQ(session.report.find("assertion"), std::string::npos) << all;
    for (const char* step : steps)
        EXPECT_NE(session.report.find(step), std::string::npos) << step << "\n" << all;
}

// The steps of a look around a project of several designs (FW_DRIVE=views
// in tests/programs/newuserdriver.cpp).
const std::initializer_list<const char*> kViewSteps = {
    "Debugger tab ok", "designs to switch between ok", "main view shows Elements Dialog ok",
    "main view shows Elements Frame ok", "main view shows Elements Wizard ok",
    "main view shows Elements Dialog in multi-document mode ok",
    "main view shows Elements Frame in multi-document mode ok",
    "main view shows Elements Wizard in multi-document mode ok", "undocked: Elements Dialog ok",
    "docked: Elements Dialog ok", "undocked: Elements Frame ok", "docked: Elements Frame ok",
    "undocked: Elements Wizard ok", "docked: Elements Wizard ok", "views: Multi-Document Mode off ok",
    "custom control dialog opened and closed ok", "custom command dialog opened and closed ok",
    "custom definitions looked at ok", "showing Elements Dialog leaves the project unmodified ok",
    "showing Elements Frame leaves the project unmodified ok",
    "showing Elements Wizard leaves the project unmodified ok",
    "showing Elements Dialog in multi-document mode leaves the project unmodified ok",
    "sample: Analyze Now ok", "sample: View > Restore Default Layout ok",
    "sample: Analyze Now after Restore Default Layout ok", "sample: low pane page Output ok",
    "sample: low pane page Errors ok", "sample: low pane page Debugger ok", "sample: low pane page Analysis ok"};

// The toolkit's complaints between the driver's lines "driver: <part>
// begins" and "driver: <part> ends", or that the part is missing.
std::string ToolkitComplaintsDuring(const Session& session, const std::string& part)
{
    const size_t begin = session.output.find("driver: " + part + " begins");
    const size_t end = session.output.find("driver: " + part + " ends");
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return "no \"" + part + "\" in the output";
    std::string lines;
    ToolkitComplaints(session.output.substr(begin, end - begin), lines);
    return lines;
}

// The toolkit's complaints counted after each step of the driver (the
// lines "driver: <step>" it prints as each step ends): a complaint came
// after the last step named before it, while the next one was under way
// (or at the start). The steps followed by any, each with its complaints.
std::vector<std::pair<std::string, std::string>> ComplaintsAfterEachStep(const std::string& output)
{
    std::vector<std::pair<std::string, std::string>> steps{{"the start", std::string()}};
    for (const std::string& line : SplitLines(output))
    {
        if (line.compare(0, 8, "driver: ") == 0)
        {
            if (line.compare(8, 6, "asked ") != 0)
                steps.emplace_back(line.substr(8), std::string());
            continue;
        }
        std::string complaint;
        ToolkitComplaints(line, complaint);
        steps.back().second += complaint;
    }
    std::vector<std::pair<std::string, std::string>> noisy;
    for (const auto& step : steps)
        if (!step.second.empty())
            noisy.push_back(step);
    return noisy;
}

// The kinds of toolkit complaints in the session's output that the plain
// toolkit program, run under the same window manager on a display of the
// same size, does not print (or, when counted, prints less often), each
// with the steps after which it came; each complaint is shown first, under
// the step after which it came.
std::string MoreThanThePlainProgram(const std::string& output, const std::string& screen, bool counted,
                                    bool windowManager = true)
{
    std::string lines;
    const std::map<std::string, int> counts = ToolkitComplaints(output, lines);
    int total = 0;
    for (const auto& count : counts)
    {
        std::printf("%s: %d\n", count.first.c_str(), count.second);
        total += count.second;
    }
    std::printf("toolkit messages on %s: %d\n", screen.c_str(), total);
    const auto steps = ComplaintsAfterEachStep(output);
    for (const auto& step : steps)
        std::printf("after %s:\n%s", step.first.c_str(), step.second.c_str());

    const CompileRunResult plain =
        CompileAndRun({{"plain.cpp", kPlainProgram}}, std::string(), std::string(),
                      OnOwnDisplay(screen) + " " + (windowManager ? UnderOpenbox("\"$@\"") + " sh" : std::string()));
    if (!plain.Compiled())
        return "the plain program did not compile:\n" + plain.compile.output;
    std::string plainLines;
    ToolkitComplaints(plain.run.output, plainLines);
    const std::map<std::string, int> own = Kinds(plainLines);
    std::string more;
    for (const auto& kind : Kinds(lines))
    {
        const auto plainKind = own.find(kind.first);
        const int plainCount = plainKind == own.end() ? 0 : plainKind->second;
        if (plainCount == 0 || (counted && kind.second > plainCount))
        {
            more += kind.first + " (" + std::to_string(kind.second) + " times, the plain program " +
                    std::to_string(plainCount) + "), after:";
            for (const auto& step : steps)
            {
                const std::map<std::string, int> here = Kinds(step.second);
                const auto found = here.find(kind.first);
                if (found != here.end())
                    more += " \"" + step.first + "\" (" + std::to_string(found->second) + ")";
            }
            more += "\n";
        }
    }
    return more.empty() ? more : more + "(the toolkit's own program says:\n" + plainLines + ")";
}
}  // namespace

TEST(LongSession, ThroughTheFeaturesUnderAWindowManagerOnASmallDisplay)
{
    TempDir home, work, files;
    const Session session = RunSession(home, work, files);
    ExpectSessionSteps(session,
                {"setup Finish ok", "welcome Create &New Project... ok", "wizard finished ok", "insert wxButton ok",
                 "undo ok", "redo ok", "save ok", "reopen ok", "generate ok", "XRC test shown ok", "settings OK ok",
                 "image imported ok", "RC dialog imported ok", "XRC exported ok", "XRC imported ok",
                 "property sheet added ok", "property sheet page added ok", "Analyze Now ok",
                 "F1 shows the Bookshelf ok", "View > Restore Default Layout ok", "build ended ok", "F9 runs the program ok", "debugger runs ok",
                 "debugger quit ok", "undocked ok", "docked ok", "multi-document mode on ok",
                 "multi-document mode off ok", "Elements sample open ok", "sample dialog shown ok",
                 "sample undocked ok", "sample docked ok", "the canvas note said once in the Output pane ok",
                 "the canvas note asks nothing ok"});
    ExpectSessionSteps(session, kViewSteps);
    // With the sample open, Analyze Now, Restore Default Layout and the
    // low pane's pages leave the toolkit nothing to say.
    EXPECT_EQ(ToolkitComplaintsDuring(session, "sample analysis"), "");
    // The toolkit says the same for a plain program of its own: the
    // session says nothing of another kind.
    EXPECT_EQ(MoreThanThePlainProgram(session.output, "1024x600x24", false), "");
}

// The same look around the sample on a display of a common desktop's size,
// where the views have the room they ask for.
TEST(LongSession, TheViewsOfASampleOnALargerDisplay)
{
    TempDir home, files;
    ASSERT_TRUE(MarkSetupWizardRun(home));
    const Session session = RunDriver(home, "views", "1400x1000x24", std::string(),
                                      " " + Quote(CopyOfTheSample(files)));
    ExpectSessionSteps(session, kViewSteps);
    EXPECT_EQ(ToolkitComplaintsDuring(session, "sample analysis"), "");
    // A start, then views shown and moved: the toolkit complains no more
    // often than when it starts its own program.
    EXPECT_EQ(MoreThanThePlainProgram(session.output, "1400x1000x24", true), "");
}

// The same look around the sample on a display without a window manager,
// where the program alone places its windows and hands out the keyboard:
// each design shown by a click in the project tree, multi-document mode
// on, each design undocked and docked by the View menus' keys. The toolkit
// complains no more often than when it starts its own program there.
TEST(LongSession, TheViewsOfASampleWithoutAWindowManager)
{
    TempDir home, files;
    ASSERT_TRUE(MarkSetupWizardRun(home));
    const Session session = RunDriver(home, "views", "1400x1000x24", std::string(),
                                      " " + Quote(CopyOfTheSample(files)), false);
    ExpectSessionSteps(session, kViewSteps);
    EXPECT_EQ(MoreThanThePlainProgram(session.output, "1400x1000x24", true, false), "");
}

// A design taller than the display, test-run again and again under the
// window manager: its window shows in the middle of the main window each
// time (as far as the display lets it), not in the display's corner.
TEST(LongSession, RepeatedTestRunsOfATallDesignStayCentred)
{
    TempDir home, files;
    ASSERT_TRUE(MarkSetupWizardRun(home));
    const Session session = RunDriver(home, "testruns", "1024x600x24", std::string(),
                                      " " + Quote(CopyOfTheSample(files)));
    ExpectSessionSteps(session, {"dialog design ok", "F5 test run 1 centred ok", "F5 test run 2 centred ok",
                                 "F5 test run 3 centred ok"});
}
