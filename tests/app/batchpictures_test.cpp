// A batch run makes nothing of the window system, however many pictures and
// colours a project names: a project of every element kind with every image
// and colour property set loads and generates, with a display and without
// one, and the toolkit's libraries say nothing (any warning of theirs would
// end the run). A book whose pages have tab pictures, generated that way,
// compiles and runs.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/regex.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>

#include "app/programrun.h"
#include "model/elementregistry.h"
#include "model/proxy.h"
#include "support/designfixture.h"
#include "support/timelimit.h"

using namespace fwtest;

namespace
{
// Every warning of the toolkit's libraries ends the program with a signal.
const char* const kFatalWarnings = "G_DEBUG=fatal-warnings";
// The reference run keeps the tests' display; the other has none.
const char* const kEnvironments[] = {"", "env -u DISPLAY -u WAYLAND_DISPLAY"};

const char* const kPictureXpm = R"(/* XPM */
static const char* picture_xpm[] = {
"16 16 2 1",
"  c None",
". c #C00000",
"................",
".              .",
". ............ .",
". .          . .",
". . ........ . .",
". . .      . . .",
". . . .... . . .",
". . . .  . . . .",
". . . .  . . . .",
". . . .... . . .",
". . .      . . .",
". . ........ . .",
". .          . .",
". ............ .",
".              .",
"................"};
)";

// Both picture files beside the project.
void WritePictures(const TempDir& dir)
{
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), 0, 128, 255);
    ASSERT_TRUE(image.SaveFile(dir.File(wxT("picture.png")), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(WriteBytes(dir.File(wxT("picture.xpm")), kPictureXpm));
}

// Gives every image property of the tree a picture and every colour
// property a colour (a system colour and a plain one in turn). The two
// picture formats take turns over the children of each parent, so that
// every book has a page of each (a picture without a mask of its own is
// what made a tab list ask the window system for a colour).
void SetEveryPictureAndColour(wbProxy* element, int& turn)
{
    wbProxy* parent = element->GetParent();
    const bool firstChild = !parent || parent->GetChildren().front() == element;
    wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        wbProperty* property = properties.GetNth(i);
        if (property->GetEditorKind() == wxT("image"))
            property->SetValue(wxString(firstChild ? wxT("picture.png") : wxT("picture.xpm")));
        else if (property->GetEditorKind() == wxT("colour"))
            property->SetValue(wxString(turn++ % 2 ? wxT("wxSYS_COLOUR_HIGHLIGHT") : wxT("FF8000")));
    }
    for (wbProxy* child : element->GetChildren())
        SetEveryPictureAndColour(child, turn);
}

// Gives every image property of the tree the same picture.
void SetEveryPicture(wbProxy* element, const wxString& picture)
{
    wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
        if (properties.GetNth(i)->GetEditorKind() == wxT("image"))
            properties.GetNth(i)->SetValue(picture);
    for (wbProxy* child : element->GetChildren())
        SetEveryPicture(child, picture);
}

// The saved project's text with its picture mode set to the one given.
std::string WithImageMode(std::string text, const std::string& imageMode)
{
    const std::string entry = "<long name=\"image_mode\">" + imageMode + "</long>";
    const size_t at = text.find("<long name=\"image_mode\">");
    if (at != std::string::npos)
        text.replace(at, text.find("</long>", at) + 7 - at, entry);
    else
    {
        const size_t header = text.find("<header>");
        EXPECT_NE(std::string::npos, header);
        if (header != std::string::npos)
            text.insert(header + 8, "\n    " + entry);
    }
    return text;
}

void CollectClasses(wbProxy* element, std::set<wxString>& classes)
{
    classes.insert(element->GetClassInfo()->GetClassName());
    for (wbProxy* child : element->GetChildren())
        CollectClasses(child, classes);
}

// The run's words that come from the toolkit's libraries rather than from
// the program.
void ExpectNothingFromTheWindowSystem(const ProgramRun& run)
{
    for (const char* complaint : {"Gtk-", "Gdk-", "GLib", "Pango", "CRITICAL", "WARNING **", "cannot open display"})
        EXPECT_EQ(std::string::npos, run.output.find(complaint)) << complaint << "\n" << run.output;
}

class BatchPicturesTest : public DesignProjectTest
{
protected:
    using Maker = std::function<wbProxy*(wbProxy*, const char*)>;

    wbProxy* Add(wbProxy* parent, const char* className)
    {
        wbProxy* element = AddElement(parent, wxString(className));
        EXPECT_NE(element, nullptr) << className;
        return element;
    }
    // A book of the kind with two pages.
    void AddBook(wbProxy* parent, const char* className)
    {
        wbProxy* book = Add(parent, className);
        if (!book)
            return;
        Add(book, "wbPanelProxy");
        Add(book, "wbPanelProxy");
    }
    wbProxy* AddDesign(pmProject* project, const char* className, const char* elementClass)
    {
        wbDialogDocument* document = AddTopLevel(project, wxString(className), wxString(elementClass));
        EXPECT_NE(document, nullptr) << elementClass;
        if (!document)
            return nullptr;
        // The design's code goes to a file of its class's name.
        document->GetElement()->SetPropertyString(wxT("Implementation filename"),
                                                  wxString(className).Lower() + wxT(".cpp"));
        return document->GetElement();
    }

    // Every element kind, in the places where each may stand.
    pmProject* MakeEveryKindProject(std::set<wxString>& classes)
    {
        pmProject* project = MakeProject(wxT("everykind.fwp"));
        std::vector<wbProxy*> roots;

        wbProxy* dialog = AddDesign(project, "EveryKindDialog", "wbDialogProxy");
        roots.push_back(dialog);
        wbProxy* sizer = Add(dialog, "wbBoxSizerProxy");
        for (const char* kind :
             {"wbButtonProxy", "wbBitmapButtonProxy", "wbComboBoxProxy", "wbChoiceProxy", "wbListBoxProxy",
              "wbListCtrlProxy", "wbTreeCtrlProxy", "wbSpinButtonProxy", "wbSpinCtrlProxy", "wbTextCtrlProxy",
              "wbStaticTextProxy", "wbStaticBitmapProxy", "wbStaticBoxProxy", "wbStaticLineProxy",
              "wbRadioButtonProxy", "wbRadioBoxProxy", "wbCheckBoxProxy", "wbGaugeProxy", "wbSliderProxy",
              "wbPanelProxy", "wbGridProxy", "wbScrolledWindowProxy", "wbSpacerProxy", "wbForeignCtrlProxy",
              "wbCheckListBoxProxy", "wbContextHelpButtonProxy", "wbHtmlWindowProxy", "wbScrollBarProxy",
              "wbDirCtrlProxy", "wbCalendarCtrlProxy", "wbToggleButtonProxy", "wbSashWindowProxy",
              "wbDatePickerCtrlProxy", "wbMediaCtrlProxy", "wbSashLayoutWindowProxy", "wbGLCanvasProxy",
              "wbStaticBoxSizerProxy", "wbGridSizerProxy", "wbFlexGridSizerProxy", "wbGridBagSizerProxy",
              "wbColourPickerCtrlProxy", "wbFontPickerCtrlProxy", "wbFilePickerCtrlProxy",
              "wbDirPickerCtrlProxy", "wbRichTextCtrlProxy", "wbHtmlListBoxProxy", "wbSimpleHtmlListBoxProxy",
              "wbAnimationCtrlProxy", "wbCollapsiblePaneProxy", "wbComboCtrlProxy", "wbOwnerDrawnComboBoxProxy",
              "wbBitmapComboBoxProxy", "wbHyperlinkCtrlProxy", "wbSearchCtrlProxy"})
            Add(sizer, kind);
        for (const char* book : {"wbNotebookProxy", "wbListbookProxy", "wbChoicebookProxy", "wbTreebookProxy",
                                 "wbToolbookProxy", "wbAuiNotebookProxy"})
            AddBook(sizer, book);
        if (wbProxy* splitter = Add(sizer, "wbSplitterWindowProxy"))
        {
            Add(splitter, "wbPanelProxy");
            Add(splitter, "wbPanelProxy");
        }
        if (wbProxy* buttons = Add(sizer, "wbStdDialogButtonSizerProxy"))
            Add(buttons, "wbButtonProxy");

        wbProxy* frame = AddDesign(project, "EveryKindFrame", "wbFrameProxy");
        roots.push_back(frame);
        if (wbProxy* bar = Add(frame, "wbMenuBarProxy"))
            if (wbProxy* menu = Add(bar, "wbMenuProxy"))
            {
                Add(menu, "wbMenuItemProxy");
                Add(menu, "wbMenuSeparatorProxy");
                if (wbProxy* submenu = Add(menu, "wbSubmenuProxy"))
                    Add(submenu, "wbMenuItemProxy");
            }
        if (wbProxy* tools = Add(frame, "wbToolBarProxy"))
            for (const char* kind : {"wbToolBarButtonProxy", "wbToolBarSeparatorProxy", "wbChoiceProxy",
                                     "wbComboBoxProxy", "wbTextCtrlProxy", "wbSpinCtrlProxy"})
                Add(tools, kind);
        if (wbProxy* tools = Add(frame, "wbAuiToolBarProxy"))
            for (const char* kind : {"wbAuiToolBarButtonProxy", "wbAuiToolBarSeparatorProxy",
                                     "wbAuiToolBarLabelProxy", "wbAuiToolBarSpacerProxy"})
                Add(tools, kind);
        Add(frame, "wbStatusBarProxy");
        Add(frame, "wbPanelProxy");

        wbProxy* wizard = AddDesign(project, "EveryKindWizard", "wbWizardProxy");
        roots.push_back(wizard);
        Add(wizard, "wbWizardPageProxy");
        Add(wizard, "wbWizardPageProxy");

        wbProxy* sheet = AddDesign(project, "EveryKindSheet", "wbPropertySheetDialogProxy");
        roots.push_back(sheet);
        Add(sheet, "wbPanelProxy");
        Add(sheet, "wbPanelProxy");

        if (wbProxy* popup = AddDesign(project, "EveryKindPopup", "wbStandaloneMenuProxy"))
        {
            roots.push_back(popup);
            Add(popup, "wbMenuItemProxy");
        }
        if (wbProxy* menus = AddDesign(project, "EveryKindMenus", "wbStandaloneMenuBarProxy"))
        {
            roots.push_back(menus);
            if (wbProxy* menu = Add(menus, "wbMenuProxy"))
                Add(menu, "wbMenuItemProxy");
        }

        int turn = 0;
        for (wbProxy* root : roots)
            if (root)
            {
                SetEveryPictureAndColour(root, turn);
                CollectClasses(root, classes);
            }
        m_roots = roots;
        return project;
    }

    // The designs of the last project made.
    std::vector<wbProxy*> m_roots;
};
}  // namespace

TEST_F(BatchPicturesTest, EveryKindWithEveryPictureAndColourMakesNothingOfTheWindowSystem)
{
    std::set<wxString> classes;
    pmProject* project = MakeEveryKindProject(classes);
    ASSERT_NE(project, nullptr);
    // Every kind of the catalogue is in the project (the application
    // object holds no picture and no colour).
    for (const wbElementKind& kind : wbGetElementKinds())
    {
        if (kind.GetCreation().parentRule == wbPARENT_NEW_DOCUMENT)
            continue;
        for (const wxString& name : {kind.GetClassName(), wxString::FromUTF8(kind.GetCreation().alternativeClass)})
            if (!name.empty() && name != wxT("wbAppProxy"))
            {
                EXPECT_EQ(1u, classes.count(name)) << name << " is not in the project";
            }
    }
    WritePictures(m_dir);
    ASSERT_TRUE(Save(project));
    const std::string saved = ReadBytes(project->GetFilename());
    EXPECT_NE(std::string::npos, saved.find("proxy-Tab icon\">\"picture.png")) << "no page has a PNG tab picture";
    EXPECT_NE(std::string::npos, saved.find("proxy-Tab icon\">\"picture.xpm")) << "no page has an XPM tab picture";

    TempDir home;
    for (const char* environment : kEnvironments)
    {
        SCOPED_TRACE(std::string("environment: ") + environment);
        TempDir work;
        ASSERT_TRUE(WriteBytes(work.File(wxT("everykind.fwp")), saved));
        WritePictures(work);
        ProgramRun run = RunDesigner(home, "-g " + ShellQuote(work.File(wxT("everykind.fwp")).ToStdString()),
                                     std::string(environment) + " " + kFatalWarnings);
        EXPECT_EQ(0, run.exitCode) << run.output;
        ExpectNothingFromTheWindowSystem(run);
        // The designs' code was written.
        wxArrayString written;
        wxDir::GetAllFiles(work.Path(), &written, wxT("*.cpp"), wxDIR_FILES);
        EXPECT_GE(written.size(), 4u) << wxJoin(written, wxT(' ')) << "\n" << run.output;
    }
}

TEST_F(BatchPicturesTest, BooksWithTabPicturesGenerateWithoutADisplayAndRun)
{
    pmProject* project = MakeProject(wxT("books.fwp"));
    wbProxy* dialog = AddTopLevel(project, wxT("BooksDialog"))->GetElement();
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("booksdialog.cpp"));
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    for (const char* book : {"wbNotebookProxy", "wbListbookProxy", "wbChoicebookProxy", "wbTreebookProxy",
                             "wbToolbookProxy", "wbAuiNotebookProxy"})
    {
        wbProxy* element = AddElement(sizer, wxString(book));
        ASSERT_NE(element, nullptr) << book;
        for (const wxChar* picture : {wxT("picture.png"), wxT("picture.xpm")})
        {
            wbProxy* page = AddElement(element, wxT("wbPanelProxy"));
            ASSERT_NE(page, nullptr);
            page->SetPropertyString(wxT("Tab icon"), picture);
        }
    }
    ASSERT_TRUE(Save(project));
    const std::string saved = ReadBytes(project->GetFilename());

    TempDir home;
    TempDir work;
    ASSERT_TRUE(WriteBytes(work.File(wxT("books.fwp")), saved));
    WritePictures(work);
    ProgramRun run = RunDesigner(home, "-g " + ShellQuote(work.File(wxT("books.fwp")).ToStdString()),
                                 std::string(kEnvironments[1]) + " " + kFatalWarnings);
    ASSERT_EQ(0, run.exitCode) << run.output;
    ExpectNothingFromTheWindowSystem(run);

    const char* const main = R"(
#include <wx/wx.h>
#include "booksdialog.h"
class App : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                              const wxString& message) {
            std::printf("assertion %s:%d %s %s\n", (const char*) file.utf8_str(), line,
                        (const char*) condition.utf8_str(), (const char*) message.utf8_str());
            std::exit(3);
        });
        BooksDialog* dialog = new BooksDialog(nullptr);
        std::printf("made %d\n", dialog->GetChildren().size() > 0 ? 1 : 0);
        dialog->Destroy();
        // A tab picture whose file is gone gives a stand-in, not an
        // assertion.
        wxLog::EnableLogging(false);
        wxRemoveFile("picture.png");
        dialog = new BooksDialog(nullptr);
        std::printf("made without the picture %d\n", dialog->GetChildren().size() > 0 ? 1 : 0);
        std::fflush(stdout);
        dialog->Destroy();
        std::exit(0);
    }
};
wxIMPLEMENT_APP(App);
)";
    // The program runs where the pictures are.
    std::vector<SourceFile> files = {{"main.cpp", main},
                                     {"booksdialog.h", ReadBytes(work.File(wxT("booksdialog.h")))},
                                     {"booksdialog.cpp", ReadBytes(work.File(wxT("booksdialog.cpp")))},
                                     {"picture.xpm", kPictureXpm},
                                     {"picture.png", ReadBytes(work.File(wxT("picture.png")))}};
    CompileRunResult program = CompileAndRun(files);
    ASSERT_TRUE(program.Compiled()) << program.compile.output;
    EXPECT_EQ(0, program.run.exitCode) << program.run.output;
    EXPECT_NE(std::string::npos, program.run.output.find("made 1")) << program.run.output;
    EXPECT_NE(std::string::npos, program.run.output.find("made without the picture 1")) << program.run.output;
}

// A GIF of a 4 x 4 screen whose one frame claims 65,535 x 65,535 pixels,
// which the toolkit's decoder cannot allocate: given to every picture of
// every kind, it is never handed to the decoder, in each of the ways a
// project holds its pictures. The run names the file, its size and the
// limit, fails where the design needs the picture read (a book's tab
// pictures size its picture list; conversion to XPM) and asserts nothing.
TEST_F(BatchPicturesTest, AGifClaimingAHugeSizeFailsTheRunWithoutReachingTheDecoder)
{
    std::set<wxString> classes;
    pmProject* project = MakeEveryKindProject(classes);
    ASSERT_NE(project, nullptr);
    for (wbProxy* root : m_roots)
        if (root)
            SetEveryPicture(root, wxT("huge.gif"));
    ASSERT_TRUE(Save(project));
    const std::string saved = ReadBytes(project->GetFilename());
    EXPECT_NE(std::string::npos, saved.find("proxy-Tab icon\">\"huge.gif")) << "no page has the tab picture";

    std::string gif = "GIF89a";
    for (int value : {4, 4})
        gif += {char(value), '\0'};
    gif += std::string("\x80\0\0\0\0\0\xff\xff\xff", 9);
    gif += std::string("\x2c\0\0\0\0\xff\xff\xff\xff\0\x02\x02\x4c\x01\0\x3b", 16);

    TempDir home;
    // Loaded by the generated code, converted to XPM, shown as C arrays.
    for (const char* imageMode : {"0", "1", "2"})
    {
        SCOPED_TRACE(std::string("image mode ") + imageMode);
        TempDir work;
        // The project's picture mode, among the header's values.
        ASSERT_TRUE(WriteBytes(work.File(wxT("everykind.fwp")), WithImageMode(saved, imageMode)));
        ASSERT_TRUE(WriteBytes(work.File(wxT("huge.gif")), gif));
        const auto start = std::chrono::steady_clock::now();
        ProgramRun run = RunDesigner(home, "-g " + ShellQuote(work.File(wxT("everykind.fwp")).ToStdString()));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), fwtest::TimeLimit(10.0));
        EXPECT_EQ(1, run.exitCode) << run.output;
        EXPECT_EQ(std::string::npos, run.output.find("ssertion")) << run.output;
        const std::string named = "The image file " + work.File(wxT("huge.gif")).ToStdString() +
                                  " is not read: its header claims 65535 x 65535 pixels, more than the 268435456 pixels";
        EXPECT_NE(std::string::npos, run.output.find(named)) << run.output;
        // The designs' code was written all the same, and the picture
        // file is as it was.
        wxArrayString written;
        wxDir::GetAllFiles(work.Path(), &written, wxT("*.cpp"), wxDIR_FILES);
        EXPECT_GE(written.size(), 4u) << wxJoin(written, wxT(' ')) << "\n" << run.output;
        EXPECT_EQ(gif, ReadBytes(work.File(wxT("huge.gif"))));
    }
}

// Pictures of one name stay two, however a project names them: two
// "pic.png" from two folders outside the project (converted into the
// project's folder), two XPM files of the user's whose arrays have one name
// (included as they are), and two "pic.png" in two folders of the project
// (converted beside them). A file of the user's or a link to a text file at
// the name a converted file once had is left as it is and not included. The
// generated dialog compiles and each control shows its own picture; a second
// run writes the same files. Where the user's files then take the names of
// the converted ones, the run says so and exits 1, and the code loads the
// pictures from their files.
TEST_F(BatchPicturesTest, PicturesOfOneNameStayTwoAndTheUsersFilesAreNeverIncluded)
{
    // Two pictures of their own sizes and colours.
    const struct
    {
        int width, height;
        unsigned char red, green, blue;
        const char* colour;
    } pictures[] = {{7, 5, 200, 30, 40, "#C81E28"}, {3, 4, 10, 220, 90, "#0ADC5A"}};
    auto xpm = [&](int which) {
        const auto& p = pictures[which];
        std::string text = "/* XPM */\nstatic const char *picture_xpm[] = {\n\"" + std::to_string(p.width) + " " +
                           std::to_string(p.height) + " 1 1\",\n\". c " + p.colour + "\",\n";
        for (int y = 0; y < p.height; ++y)
            text += "\"" + std::string(p.width, '.') + "\",\n";
        return text + "};\n";
    };
    const struct
    {
        const char* name;
        const char* imageMode;
        const char* files[2];   // the pictures of the bitmap and of the button, from the project's folder
        const char* occupant;   // a name the user's file takes beforehand
        bool link;              // that file is a link to a text file
    } cases[] = {
        {"two PNG files of one name outside, the user's pic.xpm", "1", {"../a/pic.png", "../b/pic.png"}, "pic.xpm", false},
        {"two PNG files of one name outside, a link pic.xpm", "1", {"../a/pic.png", "../b/pic.png"}, "pic.xpm", true},
        {"two XPM files of the user's, one array name", "0", {"../a/pic.xpm", "../b/other.xpm"}, "pic.xpm", false},
        {"two PNG files of one name in the project, a link beside one", "1", {"one/pic.png", "two/pic.png"},
         "one/pic.xpm", true},
    };

    pmProject* project = MakeProject(wxT("pictures.fwp"));
    wbProxy* dialog = AddTopLevel(project, wxT("PicturesDialog"))->GetElement();
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("picturesdialog.cpp"));
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    wbProxy* controls[] = {AddElement(sizer, wxT("wbStaticBitmapProxy")), AddElement(sizer, wxT("wbBitmapButtonProxy"))};
    ASSERT_TRUE(controls[0] && controls[1]);

    const char* const main = R"(
#include <wx/wx.h>
#include <wx/bmpbuttn.h>
#include <wx/statbmp.h>
#include <cstdio>
#include "proj/picturesdialog.h"
static void Show(const char* name, const wxBitmap& bitmap)
{
    wxImage image = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
    if (image.IsOk())
        std::printf("%s=%dx%d #%02X%02X%02X\n", name, image.GetWidth(), image.GetHeight(), image.GetRed(0, 0),
                    image.GetGreen(0, 0), image.GetBlue(0, 0));
    else
        std::printf("%s=invalid\n", name);
}
bool StartTestProgram(wxApp&)
{
    // Pictures loaded from their files are found from the project's folder.
    wxInitAllImageHandlers();
    wxSetWorkingDirectory("proj");
    wxDialog* dialog = new PicturesDialog(nullptr);
    for (wxWindow* child : dialog->GetChildren())
    {
        if (wxStaticBitmap* logo = wxDynamicCast(child, wxStaticBitmap))
            Show("logo", logo->GetBitmap());
        if (wxBitmapButton* press = wxDynamicCast(child, wxBitmapButton))
            Show("press", press->GetBitmapLabel());
    }
    dialog->Destroy();
    return false;
}
)";
    auto isLink = [](const wxString& path) {
        struct stat info;
        return lstat(path.fn_str(), &info) == 0 && S_ISLNK(info.st_mode);
    };
    TempDir home;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir work;
        const wxString folder = work.File(wxT("proj"));
        for (const char* sub : {"proj/one", "proj/two", "a", "b"})
            ASSERT_TRUE(wxFileName::Mkdir(work.File(sub), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        for (int i = 0; i < 2; ++i)
        {
            const wxString file = folder + wxT("/") + c.files[i];
            if (file.EndsWith(wxT(".xpm")))
                ASSERT_TRUE(WriteBytes(file, xpm(i)));
            else
            {
                const auto& p = pictures[i];
                wxImage image(p.width, p.height);
                image.SetRGB(wxRect(0, 0, p.width, p.height), p.red, p.green, p.blue);
                ASSERT_TRUE(image.SaveFile(file, wxBITMAP_TYPE_PNG));
            }
            controls[i]->SetPropertyString(wxT("Bitmap"), c.files[i]);
        }
        // The user's file at a name a converted file would have taken: a
        // note of the user's, or a link to one.
        const std::string note = "Not a picture: the user's own notes.\n";
        ASSERT_TRUE(WriteBytes(work.File(wxT("notes.txt")), note));
        auto occupy = [&](const wxString& path) {
            return c.link ? symlink(work.File(wxT("notes.txt")).fn_str(), path.fn_str()) == 0 : WriteBytes(path, note);
        };
        const wxString occupant = folder + wxT("/") + c.occupant;
        ASSERT_TRUE(occupy(occupant));
        const std::string projectFile = (folder + wxT("/pictures.fwp")).ToStdString();
        ASSERT_TRUE(WriteBytes(projectFile, WithImageMode(SaveBytes(project), c.imageMode)));
        const std::map<std::string, std::string> before = FolderContents(work.Path());

        // Every file of the work folder (the generated code, the pictures
        // and the files converted from them) where it lies, around the
        // test's main.
        auto shown = [&](const char* what) {
            SCOPED_TRACE(what);
            std::vector<SourceFile> files = {{"main.cpp", main}, TestProgramMain()};
            for (const auto& [path, bytes] : FolderContents(work.Path()))
            {
                const std::string name = path.substr(work.Path().length() + 1);
                if (name.find(".fwp") == std::string::npos &&
                    (!wxString(name).EndsWith(wxT(".cpp")) || name == "proj/picturesdialog.cpp"))
                    files.push_back({name, bytes});
            }
            const CompileRunResult program = CompileAndRun(files);
            ASSERT_TRUE(program.Compiled()) << program.compile.output
                                            << ReadBytes(folder + wxT("/picturesdialog.cpp"));
            for (int i = 0; i < 2; ++i)
            {
                const std::string line = std::string(i ? "press=" : "logo=") + std::to_string(pictures[i].width) +
                                         "x" + std::to_string(pictures[i].height) + " " + pictures[i].colour;
                EXPECT_NE(std::string::npos, program.run.output.find(line)) << line << "\n" << program.run.output;
            }
        };
        // The code includes neither the user's file nor any other that the
        // run did not write, and the user's files are as they were.
        auto untouched = [&](const std::vector<wxString>& theirs) {
            const std::string code = ReadBytes(folder + wxT("/picturesdialog.cpp"));
            for (const wxString& path : theirs)
            {
                EXPECT_EQ(note, ReadBytes(path)) << path;
                EXPECT_EQ(c.link, isLink(path)) << path;
                wxFileName name(path);
                name.MakeRelativeTo(folder);
                EXPECT_EQ(std::string::npos, code.find("\"" + name.GetFullPath(wxPATH_UNIX).ToStdString() + "\""))
                    << path << "\n" << code;
            }
            for (int i = 0; i < 2; ++i)
                if (wxString(c.files[i]).EndsWith(wxT(".xpm")))
                {
                    EXPECT_EQ(xpm(i), ReadBytes(folder + wxT("/") + c.files[i]));
                }
        };

        ProgramRun run = RunDesigner(home, "-g " + ShellQuote(projectFile));
        ASSERT_EQ(0, run.exitCode) << run.output;
        untouched({occupant});
        shown("first run");
        // The files the run converted, each marked as the program's.
        std::vector<wxString> converted;
        const std::map<std::string, std::string> after = FolderContents(work.Path());
        for (const auto& [path, bytes] : after)
            if (!before.count(path) && bytes.find("/* Converted by Formwrighter") != std::string::npos)
                converted.push_back(wxString(path));
        EXPECT_EQ(converted.size(), c.imageMode == std::string("1") ? 2u : 0u);

        // A second run writes the same files, and no other.
        run = RunDesigner(home, "-g " + ShellQuote(projectFile));
        ASSERT_EQ(0, run.exitCode) << run.output;
        EXPECT_EQ(after, FolderContents(work.Path()));

        // The user's files take the converted files' names. A picture
        // beside its own file takes the name tagged with its path instead;
        // where that name is taken, the run names it, leaves it and fails,
        // and the code loads the picture from its file.
        if (converted.empty())
            continue;
        for (const wxString& path : converted)
            ASSERT_TRUE(wxRemoveFile(path) && occupy(path)) << path;
        run = RunDesigner(home, "-g " + ShellQuote(projectFile));
        EXPECT_EQ(1, run.exitCode) << run.output;
        const wxRegEx tagged(wxT("_[0-9a-f]{8}\\.xpm$"), wxRE_ADVANCED);
        for (const wxString& path : converted)
        {
            const bool named = run.output.find(path.ToStdString() + " is not a file this program wrote") !=
                               std::string::npos;
            EXPECT_EQ(tagged.Matches(path), named) << path << "\n" << run.output;
        }
        converted.push_back(occupant);
        untouched(converted);
        shown("the names taken");
    }
}
