// The generated C++ and the exported XRC of a design build the same live
// windows: the project holding an element of every kind is generated both
// ways by a batch run, built by one program from the class and from the
// resource, and the two live trees are compared entry by entry (class,
// name, label, styles, sizes, tooltip, help, font, state, the values of
// each kind, and every sizer item), in pixels and in dialog units, for
// values as they come and as a user sets them. Beside it, a frame with its
// bars (the tools, fields and menu items), a dialog of books (their pages,
// labels, pictures and tree levels), a wizard and a property sheet (pages
// and their order), and a dialog of pickers (their values).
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

    // The frame with its bars.
    {"Tools", R"(\(top\))", "class", "",
     "a frame's class is declared without dynamic class information: the loader cannot make the resource's "
     "subclass by name and makes a plain frame"},
    {"Tools", R"(\(log\) \d+)", "message", R"(subclass "ToolsFrame" not found)", "the loader's error for it"},
    {"Tools", R"(\(top\)/\(menu bar\)/1)", "menu", "enabled=1",
     "the loader reads \"enabled\" for submenus only, never for a menu bar's menu"},
    {"Tools", R"(\(top\)/ID_STATUSBAR)", R"(field \d text)", "",
     "the loader's status bar takes the fields' count, widths and styles, but no texts"},
    {"Tools", R"(\(top\)/ID_(FRAME)?AUI(TOOLBAR)?)", "style", "0x200004",
     "the loader adds wxAUI_TB_NO_AUTORESIZE to every AUI toolbar"},
    {"Tools", R"(\(top\)/ID_FRAMEAUI)", "size", "", "so the AUI toolbar under the frame keeps its first size"},
    // The class sets the margin width and height as the left and right
    // margins, as the design surface shows them; the format has one tag
    // that sets left and right to the width, top and bottom to the height.
    {"Tools", R"(\(top\)/ID_AUITOOLBAR)", "(min)?size", "", "the AUI toolbar's margins"},
    {"Tools", R"(\(top\)(/sizer)?)", "(min)?size", "", "the frame and its sizer fit the AUI toolbar"},

    // The books.
    {"Books.*", R"(\(top\)/ID_AUINOTEBOOK)", "name", "",
     "the loader cannot name an AUI notebook: its Create takes no name"},
    // The resource holds the managed windows but no AUI manager: the
    // designer writes no tags for it (the 3.2 loader would need its AUI
    // handler and a manager of its own beside the class's).
    {"Panes", R"(\(top\)/\(aui\))", "panes", "", "the resource holds no AUI manager and no panes"},
    {"Panes", R"(\(top\)/sizer)", "class", "", "the AUI manager's own sizer"},
    {"Panes", R"(\(top\)/ID_[A-Z]+PANE)", "(min)?size", "", "the windows the manager lays out"},

    // The wizard and the property sheet.
    {"Wizard", R"(\(top\))", "name", "", "the loader cannot name a wizard: its Create takes no name"},
    {"Wizard", R"(\(top\)/ID_PAGE[A-D])", "shown", "",
     "the class adds its pages to the page area's sizer, which marks them shown, where the loader's stay hidden; "
     "running the wizard shows one page and hides the rest either way"},
    {"Sheet", R"(\(top\)(/sizer(/[0-9/]+)?|/notebook)?)", "(min)?size|spacer", "",
     "the class lays the sheet out with LayoutDialog, which fits it to its pages; the loader keeps the "
     "resource's size"},

    // The pickers and the other controls of their family.
    {"Pickers.*", R"(\(top\)/ID_(HTML|GL|MEDIA))", "class", "",
     "wxWidgets 3.2 has no XRC handler for wxHtmlListBox, wxGLCanvas and wxMediaCtrl"},
    {"Pickers.*", R"(\(top\)/sizer/(11|16|17))", "shown|window", "", "their sizer items"},
    {"Pickers.*", R"(\(log\) \d+)", "message",
     R"x(no handler found for XML node "object" \(class "wx(HtmlListBox|GLCanvas|MediaCtrl)"\)|: \d+: unexpected item in sizer)x",
     "the loader's errors for them"},
    {"Pickers.*", R"(\(top\)(/sizer)?)", "(min)?size", "", "the dialog without them"},
    {"Pickers.*", R"(\(top\)/ID_(CAL|DATE))", "date", "",
     "the loader's calendar and date picker take no date and no range: they show today"},
    {"Pickers.*", R"(\(top\)/ID_DATE/comboBox(/text)?)", "value", "", "the date picker's text shows that date"},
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
    // The top-level window's class, its files' common stem and its object name.
    const char* className = "AllKindsDialog";
    const char* fileStem = "allkindsdialog";
    const char* objectName = "ID_ALLKINDSDIALOG";
    // Files beside the project that it names (pictures), "|" between them.
    const char* besideProject = nullptr;
    // The top-level object's class in the resource.
    const char* objectClass = "wxDialog";
};

// The pictures the projects name.
const char kBookPictures[] = "tests/app/twoway/first.xpm|tests/app/twoway/third.xpm";
const char kWizardPictures[] = "tests/app/twoway/side.png|tests/app/twoway/first.xpm|tests/app/twoway/third.xpm";
const char kPickerPictures[] = "tests/app/twoway/spin.gif|tests/app/twoway/first.xpm";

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
    design.objectClass = run.objectClass;
    for (const wxString& file : wxSplit(wxString(run.besideProject ? run.besideProject : ""), wxT('|'), 0))
    {
        const wxString path = fwtest::SourceDir() + wxT("/") + file;
        design.besideProject.push_back({wxFileName(path).GetFullName().ToStdString(), fwtest::ReadBytes(path)});
        ASSERT_FALSE(design.besideProject.back().contents.empty()) << file;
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
                              "ControlsDialog", "controlsdialog", "ID_CONTROLSDIALOG", "tests/app/twoway/controls2.png"},
                    // A frame with a menu bar, a toolbar of every kind of tool, a status bar and AUI
                    // toolbars in its sizer and directly under it.
                    TwoWayRun{"Tools", "tests/app/twoway/tools.fwp", "tools.xrc", false, "ToolsFrame", "toolsframe",
                              "ID_TOOLSFRAME", "tests/app/twoway/tool16x15.xpm", "wxFrame"},
                    // A dialog with a book of every kind: pages with labels, icons and tree levels.
                    TwoWayRun{"BooksPixels", "tests/app/twoway/books.fwp", "books.xrc", false, "BooksDialog",
                              "booksdialog", "ID_BOOKSDIALOG", kBookPictures},
                    TwoWayRun{"BooksDialogUnits", "tests/app/twoway/books.fwp", "books.xrc", true, "BooksDialog",
                              "booksdialog", "ID_BOOKSDIALOG", kBookPictures},
                    // A dialog managing three AUI panes.
                    TwoWayRun{"Panes", "tests/app/twoway/panes.fwp", "panes.xrc", false, "PanesDialog", "panesdialog",
                              "ID_PANESDIALOG"},
                    // A wizard of simple pages and a page of its own, with a picture; a property sheet
                    // with pages with and without icons.
                    TwoWayRun{"Wizard", "tests/app/twoway/wizards.fwp", "wizards.xrc", false, "MyWizard", "mywizard",
                              "ID_MYWIZARD", kWizardPictures, "wxWizard"},
                    TwoWayRun{"Sheet", "tests/app/twoway/wizards.fwp", "wizards.xrc", false, "MySheet", "mysheet",
                              "ID_MYSHEET", kWizardPictures, "wxPropertySheetDialog"},
                    // A dialog with each kind of picker and of the controls of their family, off their
                    // defaults.
                    TwoWayRun{"PickersPixels", "tests/app/twoway/pickers.fwp", "pickers.xrc", false, "PickersDialog",
                              "pickersdialog", "ID_PICKERSDIALOG", kPickerPictures},
                    TwoWayRun{"PickersDialogUnits", "tests/app/twoway/pickers.fwp", "pickers.xrc", true,
                              "PickersDialog", "pickersdialog", "ID_PICKERSDIALOG", kPickerPictures}),
    [](const testing::TestParamInfo<TwoWayRun>& info) { return std::string(info.param.name); });
