// The generated C++ and the exported XRC of a design build the same live
// windows: the project holding an element of every kind is generated both
// ways by a batch run, built by one program from the class and from the
// resource, and the two live trees are compared entry by entry (class,
// name, label, styles, sizes, tooltip, help, font, state, the values of
// each kind, and every sizer item), in pixels and in dialog units, for
// values as they come and as a user sets them.
#include <gtest/gtest.h>

#include <regex>

#include <wx/filename.h>

#include "support/testsupport.h"
#include "support/twowaysupport.h"

namespace
{
// A difference the test accepts: regular expressions on the runs (by name),
// on the path, on the key and (searched) on the value from the resource,
// and the reason.
struct Accepted
{
    const char* runs;
    const char* path;
    const char* key;
    const char* resourceValue;
    const char* reason;
};

// The runs of the project that holds every kind.
const char kAllKinds[] = "AllKinds.*|Values.*";

// What the resource format cannot say, so the loader cannot build it.
const Accepted kToolkitLimits[] = {
    {kAllKinds, R"(\(top\)/ID_GRID)", "grid", "",
     "the loader's grid is empty: the format has no rows, columns, cell or label sizes"},
    {kAllKinds, R"(\(top\)/ID_GRID(/.*)?)", "(virtual )?size", "", "the grid's parts follow its rows, columns and labels"},
    {"ValuesPixels", R"(\(top\)/ID_SCROLLED)", "virtual size", "",
     "the loader's scrolled window takes a scroll rate but no size in scroll units"},
    // The 3.2 loader has no handler for the sash windows: they and their
    // children are missing from the loaded dialog, which is smaller.
    {kAllKinds, R"(\(top\)/ID_SASH(LAYOUT)?)", "class", "", "no loader handler for sash windows"},
    {kAllKinds, R"(\(top\)/sizer/[67])", "shown|window", "", "the sizer items of the sash windows"},
    {kAllKinds, R"(\(log\) \d+)", "message", R"(class "wxSash(Layout)?Window"|: 2[0-9]{2}: unexpected item in sizer)",
     "the loader's errors for the sash windows"},
    {kAllKinds, R"(\(top\)(/sizer)?)", "(min)?size", "", "the dialog without its sash windows"},
    // Nor can it make a context-help button: the subclass is unknown to it,
    // so it makes a plain bitmap button with the same picture.
    {kAllKinds, R"(\(top\)/ID_CONTROLS_BOX/wxID_CONTEXT_HELP)", "class", "", "the context-help button's subclass"},
    {kAllKinds, R"(\(log\) \d+)", "message", R"(subclass "wxContextHelpButton" not found)",
     "the loader's error for the context-help button"},
    // The loader stretches a static bitmap's picture to the control's size;
    // the program shows it as it is. In pixels the design's size is the
    // picture's own.
    {"ControlsDialogUnits", R"(\(top\)/ID_PICTURE)", "bitmap", "",
     "the loader scales the picture to the static bitmap's size"},
};


bool Matches(const char* pattern, const std::string& text)
{
    return std::regex_match(text, std::regex(pattern));
}

// One comparison: a project, its file names, and whether it works in
// dialog units.
struct TwoWayRun
{
    const char* name;
    const char* projectFile;   // under the source folder
    const char* xrcFile;
    bool dialogUnits;
    // The dialog's class, its files' common stem and its object name.
    const char* className = "AllKindsDialog";
    const char* fileStem = "allkindsdialog";
    const char* objectName = "ID_ALLKINDSDIALOG";
    // A file beside the project that it names (a picture), or none.
    const char* besideProject = nullptr;
};

void PrintTo(const TwoWayRun& run, std::ostream* out)
{
    *out << run.name;
}

class TwoWayTest : public testing::TestWithParam<TwoWayRun>
{
};
}  // namespace

TEST_P(TwoWayTest, TheDesignBuildsTheSameWindowsFromCodeAndFromResource)
{
    const TwoWayRun& run = GetParam();
    std::string project = fwtest::ReadBytes(fwtest::SourceDir() + wxT("/") + run.projectFile);
    ASSERT_FALSE(project.empty()) << run.projectFile;
    // The resource always names a window by its identifier's name; the
    // generated code does so when the project asks it to.
    project = fwtest::WithStoredValue(project, "use_id_name_for_name", "1");
    project = fwtest::WithStoredValue(project, "proxy-Dialog units", run.dialogUnits ? "1" : "0");

    fwtest::TwoWayDesign design;
    design.project = project;
    design.header = std::string(run.fileStem) + ".h";
    design.source = std::string(run.fileStem) + ".cpp";
    design.className = run.className;
    design.xrcFile = run.xrcFile;
    design.objectName = run.objectName;
    if (run.besideProject)
    {
        const wxString path = fwtest::SourceDir() + wxT("/") + run.besideProject;
        design.besideProject.push_back({wxFileName(path).GetFullName().ToStdString(), fwtest::ReadBytes(path)});
        ASSERT_FALSE(design.besideProject.back().contents.empty()) << run.besideProject;
    }
    const fwtest::TwoWayResult result = fwtest::CompareCodeAndResource(design);
    ASSERT_EQ("", result.failure);

    std::vector<const Accepted*> accepted;
    for (const Accepted& entry : kToolkitLimits)
        if (Matches(entry.runs, run.name))
            accepted.push_back(&entry);
    std::vector<bool> used(accepted.size(), false);
    std::string unexplained;
    for (const fwtest::TwoWayDifference& difference : result.differences)
    {
        bool explained = false;
        for (size_t i = 0; i < accepted.size(); ++i)
            if (Matches(accepted[i]->path, difference.path) && Matches(accepted[i]->key, difference.key) &&
                std::regex_search(difference.resource, std::regex(accepted[i]->resourceValue)))
                explained = used[i] = true;
        if (!explained)
            unexplained += fwtest::Describe(difference) + "\n";
    }
    EXPECT_EQ("", unexplained) << "C++:\n" << result.codeDump << "XRC:\n" << result.resourceDump;
    for (size_t i = 0; i < accepted.size(); ++i)
        EXPECT_TRUE(used[i]) << "no longer differs, take it out of its table: " << accepted[i]->path << " ["
                             << accepted[i]->key << "] " << accepted[i]->reason;
}

// The project holding every kind, in pixels and in dialog units, and the
// same with values set where the kinds let a user set them; the radio and
// static controls with values of their own.
INSTANTIATE_TEST_SUITE_P(
    Projects, TwoWayTest,
    testing::Values(TwoWayRun{"AllKindsPixels", "tests/app/expected/allkinds/allkinds.fwp", "allkinds.xrc", false},
                    TwoWayRun{"AllKindsDialogUnits", "tests/app/expected/allkinds/allkinds.fwp", "allkinds.xrc", true},
                    TwoWayRun{"ValuesPixels", "tests/app/twoway/allkindsvalues.fwp", "allkindsvalues.xrc", false},
                    TwoWayRun{"ValuesDialogUnits", "tests/app/twoway/allkindsvalues.fwp", "allkindsvalues.xrc", true},
                    TwoWayRun{"ControlsPixels", "tests/app/twoway/controls2.fwp", "controls2.xrc", false,
                              "ControlsDialog", "controlsdialog", "ID_CONTROLSDIALOG", "tests/app/twoway/controls2.png"},
                    TwoWayRun{"ControlsDialogUnits", "tests/app/twoway/controls2.fwp", "controls2.xrc", true,
                              "ControlsDialog", "controlsdialog", "ID_CONTROLSDIALOG", "tests/app/twoway/controls2.png"}),
    [](const testing::TestParamInfo<TwoWayRun>& info) { return std::string(info.param.name); });
