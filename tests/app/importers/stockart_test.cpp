// Stock art that names no client is asked, by the toolkit's XRC loader, for
// the client its handler passes for the tag (a button's own picture as the
// button's art, a menu item's as the menu's, a frame's icon as the frames'
// bundle of icons, a tool's as the tool bar's at the bar's size, ...). A
// case for every class and picture tag the class records list, each tag
// naming art of its own: the resource is imported by a batch run, which
// writes it back, and the designs are made as C++. One program pushes an
// art provider of its own that serves every case's art at a size of each
// client's own (a theme where no two clients' sizes agree) and records the
// client and size each art is first asked for: by the loader on the file,
// by the loader on the file written back, and by the code; the pictures of
// buttons and static bitmaps the three show are of one size.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/projectgeneration.h"
#include "codegen/xrcexporter.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"
#include "support/designerrun.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// Where an object of a class stands for the loader to make it: the
// top-level object around it ("{case}" its name, "{}" the object itself;
// "{}" alone for a top-level class) and what the object holds besides its
// pictures. A class the loader makes only as a subclass of the program's
// own gives why instead.
struct ArtPlace
{
    std::string className;
    std::string around;
    std::string inside;
    std::string notMade = {};
    // The tags the loader reads there, separated by blanks; all when empty.
    std::string tags = {};
};

const char kInDialog[] =
    "<object class=\"wxDialog\" name=\"{case}\"><title>T</title><object class=\"wxBoxSizer\">"
    "<orient>wxVERTICAL</orient><object class=\"sizeritem\">{}</object></object></object>";

std::string InDialog(const std::string& holder)
{
    std::string text = kInDialog;
    text.replace(text.find("{}"), 2, holder);
    return text;
}

const std::string kRibbonPage =
    InDialog("<object class=\"wxRibbonBar\" name=\"ID_ART_RIBBON\"><object class=\"page\" name=\"ID_ART_RPAGE\">"
             "<label>P</label>{}</object></object>");
const std::string kRibbonPanel =
    InDialog("<object class=\"wxRibbonBar\" name=\"ID_ART_RIBBON\"><object class=\"page\" name=\"ID_ART_RPAGE\">"
             "<label>P</label><object class=\"panel\" name=\"ID_ART_RPANEL\"><label>N</label>{}</object></object>"
             "</object>");

std::string InRibbonPanel(const char* holder)
{
    std::string text = kRibbonPanel;
    text.replace(text.find("{}"), 2, holder);
    return text;
}

const char kPage[] = "<label>P</label><object class=\"wxPanel\" name=\"ID_ART_PAGE\"/>";

const std::vector<ArtPlace>& Places()
{
    static const std::vector<ArtPlace> places = {
        {"wxDialog", "{}", "<title>T</title>"},
        {"wxFrame", "{}", "<title>T</title>"},
        {"wxMDIParentFrame", "{}", "<title>T</title>"},
        {"wxMDIChildFrame", "<object class=\"wxMDIParentFrame\" name=\"{case}\"><title>T</title>{}</object>",
         "<title>C</title>"},
        {"wxPropertySheetDialog", "{}",
         "<title>T</title><object class=\"propertysheetpage\"><label>P</label>"
         "<object class=\"wxPanel\" name=\"ID_ART_PAGE\"/></object>"},
        {"propertysheetpage", "<object class=\"wxPropertySheetDialog\" name=\"{case}\"><title>T</title>{}</object>",
         kPage},
        {"wxWizard", "{}", "<title>T</title><object class=\"wxWizardPageSimple\" name=\"ID_ART_WPAGE\"/>"},
        {"wxWizardPageSimple", "<object class=\"wxWizard\" name=\"{case}\"><title>T</title>{}</object>", ""},
        {"wxWizardPage", "", "", "the loader makes a wizard page of a subclass of the program's own alone"},
        {"wxButton", kInDialog, "<label>B</label>"},
        {"wxBitmapButton", kInDialog, ""},
        {"wxToggleButton", kInDialog, "<label>B</label>"},
        {"wxBitmapToggleButton", kInDialog, ""},
        {"wxCommandLinkButton", kInDialog, "<label>B</label><note>N</note>"},
        {"wxStaticBitmap", kInDialog, "<size>40,36</size>"},
        {"wxAnimationCtrl", kInDialog, ""},
        {"wxGenericAnimationCtrl", kInDialog, "", "the code makes no window of it: the user's code makes it"},
        {"wxBannerWindow", kInDialog, ""},
        // Image lists: a tree's, a list's, a data view tree's, and a book's
        // with a page of its own class.
        {"wxTreeCtrl", kInDialog, ""},
        {"wxListCtrl", kInDialog, "<style>wxLC_REPORT</style>"},
        {"wxDataViewTreeCtrl", kInDialog, ""},
        {"wxNotebook", kInDialog, "<object class=\"notebookpage\">" + std::string(kPage) + "</object>"},
        {"wxChoicebook", kInDialog, "<object class=\"choicebookpage\">" + std::string(kPage) + "</object>"},
        {"wxListbook", kInDialog, "<object class=\"listbookpage\">" + std::string(kPage) + "</object>"},
        {"wxTreebook", kInDialog, "<object class=\"treebookpage\">" + std::string(kPage) + "</object>"},
        // A tool book's page is a tool, whose picture the list gives.
        {"wxToolbook", kInDialog, "<object class=\"toolbookpage\"><image>0</image>" + std::string(kPage) + "</object>"},
        {"ownerdrawnitem", InDialog("<object class=\"wxBitmapComboBox\" name=\"ID_ART_COMBO\">{}</object>"),
         "<text>One</text>"},
        // The loader reads an item's normal picture in an icon list alone,
        // its small one in every other.
        {"listitem", InDialog("<object class=\"wxListCtrl\" name=\"ID_ART_LIST\"><style>wxLC_ICON</style>{}</object>"),
         "<text>One</text>", "", "bitmap"},
        {"listitem", InDialog("<object class=\"wxListCtrl\" name=\"ID_ART_LIST\"><style>wxLC_LIST</style>{}</object>"),
         "<text>One</text>", "", "bitmap-small"},
        // A tool of a plain bar of a frame, at the bar's size, and of an AUI
        // tool bar at the art's own.
        {"tool",
         "<object class=\"wxFrame\" name=\"{case}\"><title>T</title><object class=\"wxToolBar\" name=\"ID_ART_BAR\">"
         "<bitmapsize>20,20</bitmapsize>{}</object></object>",
         "<label>T</label>"},
        {"tool", InDialog("<object class=\"wxAuiToolBar\" name=\"ID_ART_AUIBAR\">{}</object>"),
         "<label>T</label>"},
        {"wxMenuItem",
         "<object class=\"wxFrame\" name=\"{case}\"><title>T</title><object class=\"wxMenuBar\" name=\"ID_ART_MENUBAR\">"
         "<object class=\"wxMenu\" name=\"ID_ART_MENU\"><label>M</label>{}</object></object></object>",
         "<label>I</label>"},
        {"notebookpage", InDialog("<object class=\"wxNotebook\" name=\"ID_ART_BOOK\">{}</object>"), kPage},
        {"notebookpage", InDialog("<object class=\"wxAuiNotebook\" name=\"ID_ART_BOOK\">{}</object>"), kPage},
        {"choicebookpage", InDialog("<object class=\"wxChoicebook\" name=\"ID_ART_BOOK\">{}</object>"), kPage},
        {"listbookpage", InDialog("<object class=\"wxListbook\" name=\"ID_ART_BOOK\">{}</object>"), kPage},
        {"treebookpage", InDialog("<object class=\"wxTreebook\" name=\"ID_ART_BOOK\">{}</object>"), kPage},
        {"toolbookpage", InDialog("<object class=\"wxToolbook\" name=\"ID_ART_BOOK\">{}</object>"), kPage},
        {"wxRibbonPage", InDialog("<object class=\"wxRibbonBar\" name=\"ID_ART_RIBBON\">{}</object>"),
         "<label>P</label>"},
        {"page", InDialog("<object class=\"wxRibbonBar\" name=\"ID_ART_RIBBON\">{}</object>"),
         "<label>P</label>"},
        {"wxRibbonPanel", kRibbonPage, "<label>N</label>"},
        {"panel", kRibbonPage, "<label>N</label>"},
        {"button", InRibbonPanel("<object class=\"wxRibbonButtonBar\" name=\"ID_ART_BUTTONS\">{}</object>"),
         "<label>B</label>"},
        {"item", InRibbonPanel("<object class=\"wxRibbonGallery\" name=\"ID_ART_GALLERY\">{}</object>"), ""},
    };
    return places;
}

// The holder's class of the place: the class of the object the "{}" stands
// in.
std::string HolderOf(const std::string& around)
{
    const size_t at = around.find("{}");
    if (at == std::string::npos)
        return std::string();
    const size_t open = around.rfind("<object class=\"", at);
    if (open == std::string::npos)
        return std::string();
    const size_t start = open + 15;
    return around.substr(start, around.find('"', start) - start);
}

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// One case: a top-level object holding an object of the class whose tag
// names art of no client.
struct ArtCase
{
    std::string name;        // the top-level object's, and its design's
    std::string topClass;
    std::string what;        // class and tag, for messages
    std::string artId;       // the art the tag names
    std::string resource;    // the top-level object
};

std::string TopClassOf(const std::string& object)
{
    const size_t start = object.find("class=\"") + 7;
    return object.substr(start, object.find('"', start) - start);
}

// A case for every tag of every class the records list art for (on this
// platform), in every place that class stands.
std::vector<ArtCase> CasesFromTheRecords(std::vector<std::string>& unplaced)
{
    std::vector<ArtCase> cases;
    for (const wbToolkitClass& record : wbGetToolkitClasses())
        for (const wbPictureArt& art : record.m_art)
        {
            if (art.m_platform)
                continue;
            const std::string className(wxString(record.m_className).utf8_str());
            bool placed = false;
            for (const ArtPlace& place : Places())
            {
                if (className != place.className ||
                    (art.m_holder && HolderOf(place.around) != std::string(wxString(art.m_holder).utf8_str())))
                    continue;
                placed = true;
                if (!place.notMade.empty())
                    break;
                for (const wxString& tag : wxSplit(art.m_tags, wxT(' '), wxT('\0')))
                {
                    if (!place.tags.empty() &&
                        (" " + place.tags + " ").find(" " + std::string(tag.utf8_str()) + " ") == std::string::npos)
                        continue;
                    ArtCase c;
                    c.name = "ID_CASE_" + std::to_string(cases.size());
                    c.what = className + " <" + std::string(tag.utf8_str()) + "> in " + HolderOf(place.around);
                    c.artId = "wxART_CASE" + std::to_string(cases.size());
                    std::string pictures = "<" + std::string(tag.utf8_str()) + " stock_id=\"" + c.artId + "\"/>";
                    // An image list of two pictures: the second is asked at
                    // the size the first has.
                    if (art.m_size == wbArtSize::ImageList)
                        pictures = "<" + std::string(tag.utf8_str()) + "><bitmap stock_id=\"" + c.artId +
                                   "\"/><bitmap stock_id=\"" + c.artId + "_SECOND\"/></" +
                                   std::string(tag.utf8_str()) + ">";
                    // A state's picture beside the object's own, which names
                    // its client.
                    if (tag != wxT("bitmap") && wbFindLoaderArt(record.m_className, wxT("bitmap"), art.m_holder ? art.m_holder : wxT("")))
                        pictures += "<bitmap stock_id=\"" + c.artId + "_OWN\" stock_client=\"wxART_LIST\"/>";
                    const bool top = place.around == "{}";
                    const std::string object = "<object class=\"" + className + "\" name=\"" +
                                               (top ? c.name : c.name + "_OBJECT") + "\">" + place.inside + pictures +
                                               "</object>";
                    c.resource = Replaced(Replaced(place.around, "{}", object), "{case}", c.name);
                    c.topClass = TopClassOf(c.resource);
                    cases.push_back(c);
                }
            }
            if (!placed)
                unplaced.push_back(className);
        }
    return cases;
}

// The program: for each case, in each of the three ways, an art provider
// of its own pushed first that serves the cases' art and prints the client
// and size each is first asked for.
const char kRecordingMain[] = R"(#include <wx/wx.h>
#include <wx/artprov.h>
#include <wx/xrc/xmlres.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xh_auitoolb.h>
#include <wx/xrc/xh_ribbon.h>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include "makers.h"

namespace
{
std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// A theme where no two clients' art is of one size.
wxSize ClientSize(const wxArtClient& client)
{
    static const struct
    {
        const char* client;
        int side;
    } sides[] = {{wxART_BUTTON, 18}, {wxART_MENU, 14}, {wxART_TOOLBAR, 22}, {wxART_FRAME_ICON, 20},
                 {wxART_LIST, 26}, {wxART_OTHER, 30}};
    for (const auto& each : sides)
        if (client == each.client)
            return wxSize(each.side, each.side);
    return wxSize(34, 34);
}

class Recorder : public wxArtProvider
{
public:
    Recorder(const char* way, const char* name) : m_way(way), m_name(name) {}

protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override
    {
        if (!Note(id, client, wxString::Format("%d,%d", size.x, size.y)))
            return wxNullBitmap;
        return Picture(client, size);
    }
    wxBitmapBundle CreateBitmapBundle(const wxArtID& id, const wxArtClient& client, const wxSize& size) override
    {
        Note(id, client, wxString::Format("%d,%d", size.x, size.y));
        return wxBitmapBundle();
    }
    wxIconBundle CreateIconBundle(const wxArtID& id, const wxArtClient& client) override
    {
        wxIconBundle icons;
        if (!Note(id, client, "icons"))
            return icons;
        for (int side : {16, 32})
        {
            wxIcon icon;
            icon.CopyFromBitmap(Picture(client, wxSize(side, side)));
            icons.AddIcon(icon);
        }
        return icons;
    }

private:
    bool Note(const wxArtID& id, const wxArtClient& client, const wxString& size)
    {
        if (!id.StartsWith("wxART_CASE"))
            return false;
        if (m_asked.insert(Utf8(id)).second)
            std::printf("ASK\t%s\t%s\t%s\t%s\t%s\n", m_way, m_name, Utf8(id).c_str(), Utf8(client).c_str(),
                        Utf8(size).c_str());
        return true;
    }
    static wxBitmap Picture(const wxArtClient& client, const wxSize& size)
    {
        const wxSize side = size == wxDefaultSize ? ClientSize(client) : size;
        return wxBitmap(wxImage(side.x, side.y));
    }
    const char* m_way;
    const char* m_name;
    std::set<std::string> m_asked;
};

void PrintAssert(const wxString& file, int line, const wxString&, const wxString& condition, const wxString& message)
{
    std::printf("Assert %s:%d %s %s\n", Utf8(file).c_str(), line, Utf8(condition).c_str(), Utf8(message).c_str());
}

void Loads(wxXmlResource& loader, const char* file)
{
    loader.InitAllHandlers();
    loader.AddHandler(new wxAuiXmlHandler);
    loader.AddHandler(new wxAuiToolBarXmlHandler);
    loader.AddHandler(new wxRibbonXmlHandler);
    if (!loader.Load(file))
        std::printf("NOTLOADED\t%s\n", file);
}

// The pictures buttons and static bitmaps show, by their windows' classes.
void PrintPictures(const char* way, const char* name, wxWindow* window)
{
    wxBitmap picture;
    if (auto* button = dynamic_cast<wxAnyButton*>(window))
        picture = button->GetBitmap();
    else if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(window))
        picture = bitmap->GetBitmap();
    if (picture.IsOk())
        std::printf("PICTURE\t%s\t%s\t%s\t%dx%d\n", way, name, Utf8(window->GetClassInfo()->GetClassName()).c_str(), picture.GetWidth(),
                    picture.GetHeight());
    for (wxWindow* child : window->GetChildren())
        PrintPictures(way, name, child);
}

// Made one way with a recorder of its own.
void Make(const char* way, const char* name, const std::function<wxObject*()>& make)
{
    auto* recorder = new Recorder(way, name);
    wxArtProvider::Push(recorder);
    wxObject* made = make();
    if (auto* window = wxDynamicCast(made, wxWindow))
    {
        window->Layout();
        PrintPictures(way, name, window);
        window->Destroy();
    }
    else
    {
        std::printf("NOTMADE\t%s\t%s\n", way, name);
        delete made;
    }
    wxTheApp->ProcessIdle();
    wxArtProvider::Delete(recorder);
}
}  // namespace

// One way a run: the toolkit keeps the art it was given for the run's
// whole time (bundles too), so that a second way would find the first's.
bool StartTestProgram(wxApp& app)
{
    wxSetAssertHandler(PrintAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();
    // What was asked before anything went wrong is seen.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const wxString way = app.argc > 1 ? app.argv[1] : wxString();
    wxXmlResource loader(wxXRC_NO_RELOADING);
    if (way != "code")
        Loads(loader, way == "file" ? "original.xrc" : "forms.xrc");
    static const std::string name(way.utf8_str());
    for (const ArtCaseMaker& c : kCases)
        Make(name.c_str(), c.name, way == "code" ? c.make : [&] { return loader.LoadObject(nullptr, c.name, c.topClass); });
    std::printf("DONE\t%s\n", name.c_str());
    std::fflush(stdout);
    return false;
}
)";

// The top-level object of that name as the file written back has it.
std::string WrittenObject(const std::string& written, const std::string& name)
{
    const size_t at = written.find("name=\"" + name + "\"");
    if (at == std::string::npos)
        return "(not written back)";
    const size_t end = written.find("\n    <object class=", at);
    return written.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The lines of code that ask for art or set pictures.
std::string ArtLines(const std::string& code)
{
    std::string lines;
    std::istringstream in(code);
    for (std::string line; std::getline(in, line);)
        if (line.find("wxArtProvider") != std::string::npos || line.find("Bitmap") != std::string::npos ||
            line.find("Icon") != std::string::npos)
            lines += line + "\n";
    return lines;
}

class StockArt : public DesignProjectTest
{
};

// Every tag the records list art for is asked for the same art the three
// ways: the client the loader's handler asks for where the file names
// none, at the size it asks at.
TEST_F(StockArt, ArtOfNoClientIsAskedAsTheLoaderAsksItTheThreeWays)
{
    std::vector<std::string> unplaced;
    const std::vector<ArtCase> cases = CasesFromTheRecords(unplaced);
    EXPECT_TRUE(unplaced.empty()) << "classes of art with no place in the test: " << ::testing::PrintToString(unplaced);
    ASSERT_FALSE(cases.empty());

    TempDir home, folder;
    std::string resource = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n";
    for (const ArtCase& c : cases)
        resource += c.resource + "\n";
    resource += "</resource>\n";
    const wxString xrc = folder.File(wxT("forms.xrc"));
    ASSERT_TRUE(WriteBytes(xrc, resource));
    ASSERT_TRUE(WriteBytes(folder.File(wxT("original.xrc")), resource));

    // The batch run imports the file and writes it back; it draws no
    // picture, so the designs keep the art as references.
    const ProgramRun run = RunDesigner(home, "--resource " + Quote(xrc));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string written = ReadBytes(xrc);
    ASSERT_NE(written, resource);

    // The imported designs made as C++, each of a class of its case's name.
    pmProject* project = m_manager->OpenProject(folder.File(wxT("forms.fwp")), false);
    ASSERT_NE(project, nullptr);
    auto* data = new wbDialogModuleClientData;
    data->m_workingMode = wbWORKING_MODE_CPP;
    wbAttachProjectDesignData(project, data);
    std::string makers = "#pragma once\n#include <wx/wx.h>\n#include <functional>\n";
    std::string table;
    std::vector<SourceFile> program;
    std::set<std::string> designed;
    // The designs, wherever the project's folders hold them.
    std::vector<wbProxy*> roots;
    std::function<void(pmDocument*)> collect = [&](pmDocument* parent) {
        for (pmDocument* child : parent->GetChildren())
        {
            auto* document = wxDynamicCast(child, wbDialogDocument);
            if (document && document->GetElement())
                roots.push_back(document->GetElement());
            else
                collect(child);
        }
    };
    collect(project->GetRootDocument());
    for (wbProxy* root : roots)
    {
        const std::string name(wbXRCObjectName(root).utf8_str());
        designed.insert(name);
        root->SetPropertyString(wbPROP_CLASS, wxString::FromUTF8("Art_" + name));
        // Pages with classes of their own (a wizard's) take names of the
        // design's, as two designs' classes of one name would clash.
        int classes = 0;
        std::function<void(wbProxy*)> rename = [&](wbProxy* element) {
            for (wbProxy* child : element->GetChildren())
            {
                if (child->HasOwnClass())
                    child->SetPropertyString(wbPROP_CLASS,
                                             wxString::FromUTF8("Art_" + name + "_" + std::to_string(++classes)));
                rename(child);
            }
        };
        rename(root);
        root->SetPropertyString(wxT("Header filename"), wxString::FromUTF8(name + ".h"));
        root->SetPropertyString(wxT("Implementation filename"), wxString::FromUTF8(name + ".cpp"));
        // Each design is made in a file of its own: designs of one file give
        // their windows' identifiers values of their own under one name.
        makers += "wxObject* Make_" + name + "();\n";
        program.push_back({"make_" + name + ".cpp", "#include <wx/wx.h>\n#include \"" + name + ".h\"\nwxObject* Make_" +
                                                         name + "()\n{\n\treturn new Art_" + name + "(nullptr);\n}\n"});
    }
    makers += "struct ArtCaseMaker\n{\n\tconst char* name;\n\tconst char* topClass;\n"
              "\tstd::function<wxObject*()> make;\n};\nconst ArtCaseMaker kCases[] = {\n";
    for (const ArtCase& c : cases)
    {
        ASSERT_EQ(designed.count(c.name), 1u) << c.what << " was not imported\n" << ::testing::PrintToString(designed);
        makers += "\t{\"" + c.name + "\", \"" + c.topClass + "\", Make_" + c.name + "},\n";
    }
    makers += "};\n";
    wbProjectGenerationRun generation;
    generation.m_code = true;
    wxString error;
    ASSERT_TRUE(wbGenerateProjectFiles(project, data, generation, error)) << error;
    for (const ArtCase& c : cases)
        for (const std::string& file : {c.name + ".h", c.name + ".cpp"})
        {
            const std::string text = ReadBytes(folder.File(wxString::FromUTF8(file)));
            ASSERT_FALSE(text.empty()) << file;
            program.push_back({file, "#include <wx/wx.h>\n" + text});
        }
    program.push_back({"makers.h", makers});
    program.push_back({"main.cpp", kRecordingMain});
    program.push_back({"original.xrc", resource});
    program.push_back({"forms.xrc", written});
    program.push_back(TestProgramMain());
    const CompileRunResult result = CompileAndRun(
        program, std::string(), "-Wall -Wextra", "sh -c 'for way in file export code; do \"$0\" $way; done'");
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    EXPECT_EQ(result.run.output.find("Assert"), std::string::npos) << result.run.output;
    EXPECT_EQ(result.run.output.find("NOT"), std::string::npos) << result.run.output;
    for (const char* way : {"file", "export", "code"})
        EXPECT_NE(result.run.output.find(std::string("DONE\t") + way + "\n"), std::string::npos) << result.run.output;

    // way -> case -> art -> "client size"
    std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> asked;
    std::istringstream lines(result.run.output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.compare(0, 4, "ASK\t") != 0)
            continue;
        std::vector<std::string> fields;
        std::istringstream in(line.substr(4));
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 5u) << line;
        asked[fields[0]][fields[1]][fields[2]] = fields[3] + " " + fields[4];
    }
    // way -> case -> the pictures of its buttons and bitmaps
    std::map<std::string, std::map<std::string, std::string>> shown;
    std::istringstream pictures(result.run.output);
    for (std::string line; std::getline(pictures, line);)
        if (line.compare(0, 8, "PICTURE\t") == 0)
        {
            const size_t way = line.find('\t', 8);
            const size_t name = line.find('\t', way + 1);
            shown[line.substr(8, way - 8)][line.substr(way + 1, name - way - 1)] += line.substr(name + 1) + "\n";
        }
    EXPECT_FALSE(shown["file"].empty()) << result.run.output;
    for (const ArtCase& c : cases)
    {
        SCOPED_TRACE(c.what + " (" + c.name + ")");
        const auto& file = asked["file"][c.name];
        // The case is one: the loader asks for its art.
        EXPECT_EQ(file.count(c.artId), 1u) << result.run.output;
        EXPECT_EQ(asked["export"][c.name], file) << c.resource << "\n" << WrittenObject(written, c.name);
        EXPECT_EQ(asked["code"][c.name], file)
            << c.resource << "\n" << ArtLines(ReadBytes(folder.File(wxString::FromUTF8(c.name + ".cpp"))));
        // A button's picture, and a static bitmap's, are of the size the
        // loader's are.
        EXPECT_EQ(shown["export"][c.name], shown["file"][c.name]);
        EXPECT_EQ(shown["code"][c.name], shown["file"][c.name]);
    }
    CloseProject(project);
}
}  // namespace
