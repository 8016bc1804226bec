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
        std::string text = saved;
        const std::string entry = "<long name=\"image_mode\">" + std::string(imageMode) + "</long>";
        const size_t at = text.find("<long name=\"image_mode\">");
        if (at != std::string::npos)
            text.replace(at, text.find("</long>", at) + 7 - at, entry);
        else
        {
            const size_t header = text.find("<header>");
            ASSERT_NE(std::string::npos, header);
            text.insert(header + 8, "\n    " + entry);
        }
        ASSERT_TRUE(WriteBytes(work.File(wxT("everykind.fwp")), text));
        ASSERT_TRUE(WriteBytes(work.File(wxT("huge.gif")), gif));
        const auto start = std::chrono::steady_clock::now();
        ProgramRun run = RunDesigner(home, "-g " + ShellQuote(work.File(wxT("everykind.fwp")).ToStdString()));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), fwtest::TimeLimit(10.0));
        EXPECT_EQ(1, run.exitCode) << run.output;
        EXPECT_EQ(std::string::npos, run.output.find("ssertion")) << run.output;
        const std::string named = "The image file " + work.File(wxT("huge.gif")).ToStdString() +
                                  " is 65535 x 65535 pixels by its header, more than the 268435456 pixels";
        EXPECT_NE(std::string::npos, run.output.find(named)) << run.output;
        // The designs' code was written all the same, and the picture
        // file is as it was.
        wxArrayString written;
        wxDir::GetAllFiles(work.Path(), &written, wxT("*.cpp"), wxDIR_FILES);
        EXPECT_GE(written.size(), 4u) << wxJoin(written, wxT(' ')) << "\n" << run.output;
        EXPECT_EQ(gif, ReadBytes(work.File(wxT("huge.gif"))));
    }
}
