// Importing XRC files into a project: the resources offered and chosen,
// the element trees they become, and what the resource writer then makes of
// them: the same windows in the toolkit's loader, and, for a file the writer
// wrote, the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/bannerwindow.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/sstream.h>
#include <wx/commandlinkbutton.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/xrc/xmlres.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xh_auitoolb.h>
#include <wx/xrc/xh_ribbon.h>
#include <wx/xrc/xh_richtext.h>
#include <wx/xrc/xh_styledtextctrl.h>
#include <wx/xml/xml.h>

#include "codegen/xrcexporter.h"
#include "codegen/treecollectors.h"
#include "codegen/pagelevels.h"
#include "codegen/xrcimport.h"
#include "custom/customcontrols.h"
#include "elements/window/windowproxy.h"
#include "elements/controls/statictextproxy.h"
#include "model/designdata.h"
#include "model/toolkitnames.h"
#include "model/toolkitclasses.h"
#include "model/genflags.h"
#include "model/dialogdocument.h"
#include "framework/project.h"
#include "framework/document.h"
#include "elements/controls/controlhelpers.h"
#include "model/elementregistry.h"
#include "model/identifierpass.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/toolkitstyles.h"
#include "support/xrctree.h"

using namespace fwtest;

namespace
{
wxString Fixture(const wxString& name)
{
    return SourceDir() + wxT("/tests/codegen/fixtures/xrcimport/") + name;
}

// The definitions the import and the code read while it lives.
struct CustomDefinitionsInUse
{
    explicit CustomDefinitionsInUse(wbCustomControlDefinitions& definitions)
    {
        wbSetCustomControlDefinitions(&definitions);
    }
    ~CustomDefinitionsInUse() { wbSetCustomControlDefinitions(nullptr); }
};

// Whether the loader made the window as that class. A banner has no run-time
// class information of its own: the language's tells.
bool IsMadeAs(wxWindow* window, const wxString& className)
{
    if (className == wxT("wxBannerWindow"))
        return dynamic_cast<wxBannerWindow*>(window) != nullptr;
    if (className == wxT("wxCommandLinkButton"))
        return dynamic_cast<wxCommandLinkButton*>(window) != nullptr;
    return window && window->GetClassInfo()->GetClassName() == className;
}

class XRCImportTest : public DesignProjectTest
{
protected:
    // Imports the file into a new project; the importer's result.
    bool Import(const wxString& path, pmProject*& project, wbXRCImporter* importer = nullptr,
                const wbXRCImporter::ResourceChooser& choose = wbXRCImporter::ResourceChooser())
    {
        project = MakeProject(wxString::Format(wxT("import%d.fwp"), ++m_projects));
        wbXRCImporter own(nullptr, false);
        wbXRCImporter& used = importer ? *importer : own;
        return used.Import(project->GetRootDocument(), path, choose);
    }
    static wbDialogDocument* Document(pmProject* project, size_t index)
    {
        size_t seen = 0;
        for (pmDocument* child : project->GetRootDocument()->GetChildren())
            if (auto* document = wxDynamicCast(child, wbDialogDocument))
                if (seen++ == index)
                    return document;
        return nullptr;
    }
    static wxString Export(pmProject* project)
    {
        wbXRCExporter exporter;
        wxString text;
        EXPECT_TRUE(exporter.ExportToString(project->GetRootDocument(), wxT("UTF-8"), text));
        return text;
    }
    wxString Write(const wxString& name, const wxString& text)
    {
        const wxString path = m_dir.File(name);
        EXPECT_TRUE(WriteBytes(path, std::string(text.utf8_str())));
        return path;
    }

    int m_projects = 0;
};
}  // namespace

TEST_F(XRCImportTest, ResourcesAreOfferedInCharacterOrderAndTheChosenOnesImported)
{
    wxArrayString offered;
    auto chooseFirstAndLast = [&offered](const wxArrayString& names, wxArrayString& chosen) {
        offered = names;
        chosen.Add(names[0]);
        chosen.Add(names[2]);
        return true;
    };
    LogCapture log;
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(Fixture(wxT("order.xrc")), project, nullptr, chooseFirstAndLast));
    EXPECT_EQ(offered, wxArrayString(wxSplit(wxT("A,a,b"), ',')));
    ASSERT_NE(Document(project, 1), nullptr);
    EXPECT_EQ(Document(project, 0)->GetTitle(), wxString(wxT("Upper")));
    EXPECT_EQ(Document(project, 1)->GetTitle(), wxString(wxT("Bee")));
    EXPECT_EQ(Document(project, 2), nullptr);
    EXPECT_EQ(Document(project, 0)->GetElement()->GetPropertyString(wbPROP_CLASS), wxString(wxT("ImportedDialog")));
    EXPECT_TRUE(project->IsModified());
    // The tool bar is no design of its own: it is named, not offered.
    EXPECT_TRUE(log.Contains(wxT("The resource T (class wxToolBar) was not imported"))) << log.Dump();
}

// A name C++ cannot declare as it stands gives its identifier the
// designer's form, unique in the project and one for all objects of the
// name, and the resource keeps the file's names; names of that form and the
// toolkit's stay. In the resource working mode the code names the controls
// by text: only the design's own identifier is renamed, and its code loads
// it by the file's name.
TEST_F(XRCImportTest, NamesCppCannotDeclareGetIdentifiersOfTheDesignersForm)
{
    const wxString path = Write(wxT("names.xrc"), wxT(
        "<?xml version=\"1.0\"?>\n<resource xmlns=\"http://www.wxwidgets.org/wxxrc\">\n"
        "<object class=\"wxDialog\" name=\"HandDialog\"><object class=\"wxBoxSizer\">\n"
        "<object class=\"sizeritem\"><object class=\"wxCheckBox\" name=\"first\"/></object>\n"
        "<object class=\"sizeritem\"><object class=\"wxCheckBox\" name=\"ID_FIRST\"/></object>\n"
        "<object class=\"sizeritem\"><object class=\"wxRadioButton\" name=\"same\"/></object>\n"
        "<object class=\"sizeritem\"><object class=\"wxRadioButton\" name=\"same\"/></object>\n"
        "<object class=\"sizeritem\"><object class=\"wxButton\" name=\"wxID_OK\"/></object>\n"
        "</object></object>\n</resource>\n"));
    const struct
    {
        long mode;
        // The identifiers of the dialog and its controls, in file order.
        const char* identifiers;
    } kModes[] = {
        {wbWORKING_MODE_CPP, "ID_HANDDIALOG ID_FIRST1 ID_FIRST ID_SAME ID_SAME wxID_OK"},
        {wbWORKING_MODE_XRC, "ID_HANDDIALOG first ID_FIRST same same wxID_OK"},
    };
    for (const auto& row : kModes)
    {
        SCOPED_TRACE(row.mode);
        pmProject* project = MakeProject(wxString::Format(wxT("names%ld.fwp"), row.mode));
        auto* data = new wbDialogModuleClientData;
        data->m_workingMode = row.mode;
        wbAttachProjectDesignData(project, data);
        wbXRCImporter importer(nullptr, false);
        ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
        wbProxy* dialog = Document(project, 0)->GetElement();
        wxArrayString identifiers;
        identifiers.Add(dialog->GetPropertyString(wbPROP_ID_NAME));
        for (wbProxy* control : dialog->GetChildren().front()->GetChildren())
            identifiers.Add(control->GetPropertyString(wbPROP_ID_NAME));
        EXPECT_EQ(wxJoin(identifiers, wxT(' '), 0), wxString::FromUTF8(row.identifiers));
        const wxString text = Export(project);
        for (const wxChar* name : {wxT("HandDialog"), wxT("first"), wxT("ID_FIRST"), wxT("same"), wxT("wxID_OK")})
            EXPECT_TRUE(text.Contains(wxString(wxT("name=\"")) + name + wxT("\""))) << name << "\n" << text;
        EXPECT_FALSE(text.Contains(wxT("ID_HANDDIALOG"))) << text;
        EXPECT_TRUE(wbXRCLoaderCall(wxDynamicCast(dialog, wbWindowProxy)).Contains(wxT("wxT(\"HandDialog\")")));
        // The test window looks the dialog up by that name too.
        EXPECT_EQ(wbXRCWindowObjectName(dialog), wxString(wxT("HandDialog")));
        // Code that finds a loaded control by its name, whatever identifier
        // it has now, asks for the resource's name.
        {
            wbProxy* first = dialog->GetChildren().front()->GetChildren().front();
            first->SetPropertyString(wbPROP_DATA_VALIDATOR, wxT("wxGenericValidator(& %VARIABLE%)"));
            first->SetPropertyString(wxT("Data variable"), wxT("m_first"));
            wxString code;
            GenerateValidatorCode(first, code, wbGEN_XRC);
            EXPECT_TRUE(code.Contains(wxT("FindWindow(XRCID(\"first\"))"))) << code;
        }

        // A copy of the file's "first" is not the file's object: it takes a
        // new identifier, and the resource names it by that.
        wbProxy* sizer = dialog->GetChildren().front();
        wbProxy* original = sizer->GetChildren().front();
        wbProxy* copy = original->CloneTree();
        ASSERT_TRUE(sizer->AddChild(copy));
        copy->AllocateIdValues(wbID_INSERTION);
        EXPECT_NE(copy->GetPropertyString(wbPROP_ID_NAME), original->GetPropertyString(wbPROP_ID_NAME));
        EXPECT_EQ(wbXRCObjectName(copy), copy->GetPropertyString(wbPROP_ID_NAME));
        EXPECT_EQ(wbXRCObjectName(original), wxString(wxT("first")));
    }
}

TEST_F(XRCImportTest, AnEncodedDialogKeepsItsEncodingAndItsSizerSettings)
{
    wbXRCImporter importer(nullptr, false);
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(Fixture(wxT("latin1.xrc")), project, &importer));
    EXPECT_EQ(importer.GetFileEncoding().Upper(), wxString(wxT("ISO-8859-1")));
    wbProxy* dialog = Document(project, 0)->GetElement();
    EXPECT_EQ(dialog->GetPropertyString(wbPROP_TITLE), wxString(wxT("Caf\u00e9")));
    wbProxy* text = dialog->FindProxyByIdName(wxT("ID_TEXT"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetPropertyString(wbPROP_LABEL), wxString(wxT("Cr\u00e8me")));
    for (const wxChar* side : {wxT("wxLEFT"), wxT("wxRIGHT"), wxT("wxTOP"), wxT("wxBOTTOM")})
        EXPECT_TRUE(text->GetPropertyBool(side)) << side;
    EXPECT_EQ(text->GetPropertyString(wxT("AlignH")), wxString(wxT("Expand")));
    EXPECT_EQ(text->GetPropertyLong(wbPROP_BORDER), 5);
    // A design with a sizer and no size of its own fits its content.
    EXPECT_TRUE(dialog->GetPropertyBool(wbPROP_FIT_TO_CONTENT));
    // Every element has its document.
    EXPECT_NE(text->GetOwnDocument(), nullptr);
}

TEST_F(XRCImportTest, AMenuInsideAMenuIsASubmenuAtAnyDepth)
{
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(Fixture(wxT("menus.xrc")), project));
    wbProxy* frame = Document(project, 0)->GetElement();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPropertyString(wbPROP_CLASS), wxString(wxT("ImportedFrame")));
    wbProxy* bar = frame->FindProxyByIdName(wxT("ID_MENUBAR"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsExactlyClass(wxT("wbMenuBarProxy")));
    ASSERT_EQ(bar->GetChildCount(), 1u);
    wbProxy* file = bar->GetChild(0);
    EXPECT_TRUE(file->IsExactlyClass(wxT("wbMenuProxy")));
    EXPECT_EQ(file->GetPropertyString(wbPROP_LABEL), wxString(wxT("&File")));
    ASSERT_EQ(file->GetChildCount(), 3u);
    EXPECT_TRUE(file->GetChild(1)->IsExactlyClass(wxT("wbMenuSeparatorProxy")));
    wbProxy* recent = file->GetChild(2);
    EXPECT_TRUE(recent->IsExactlyClass(wxT("wbSubmenuProxy")));
    ASSERT_EQ(recent->GetChildCount(), 1u);
    // The third level is still a submenu.
    wbProxy* older = recent->GetChild(0);
    EXPECT_TRUE(older->IsExactlyClass(wxT("wbSubmenuProxy")));
    EXPECT_EQ(older->GetPropertyString(wbPROP_LABEL), wxString(wxT("&Older")));
    ASSERT_EQ(older->GetChildCount(), 1u);
    // Marked both checkable and radio, the toolkit's loader makes a check item.
    EXPECT_EQ(older->GetChild(0)->GetPropertyString(wxT("Kind")), wxString(wxT("Check")));
    wbProxy* open = frame->FindProxyByIdName(wxT("ID_OPEN"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetPropertyString(wbPROP_LABEL), wxString(wxT("&Open")));
    EXPECT_EQ(open->GetPropertyString(wbPROP_HELP_TEXT), wxString(wxT("Opens a file")));
    wbProxy* panel = frame->FindProxyByIdName(wxT("ID_FRAMEPANEL"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsExactlyClass(wxT("wbPanelProxy")));
}

TEST_F(XRCImportTest, ImportedDesignsExportToTheSameWindows)
{
    for (const wxChar* file : {wxT("dialog.xrc"), wxT("panel.xrc"), wxT("menus.xrc")})
    {
        pmProject* project = nullptr;
        LogCapture log;
        ASSERT_TRUE(Import(Fixture(file), project)) << file;
        const wxString exported = Write(wxString(wxT("exported-")) + file, Export(project));
        const RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(exported.utf8_str())));
        EXPECT_EQ(lint.exitCode, 0) << file << "\n" << lint.output;
        const wxArrayString names = ListXRCResources(Fixture(file));
        ASSERT_FALSE(names.empty());
        const std::string original = DescribeXRCWindows(Fixture(file), names);
        EXPECT_EQ(DescribeXRCWindows(exported, names), original) << file;
        EXPECT_EQ(original.find("load failed"), std::string::npos) << original;
    }
}

TEST_F(XRCImportTest, AnExportedFileImportsAndExportsToTheSameBytes)
{
    pmProject* first = nullptr;
    ASSERT_TRUE(Import(Fixture(wxT("roundtrip.xrc")), first));
    wbProxy* dialog = Document(first, 0)->GetElement();
    // Blanks around the bars hide no style.
    EXPECT_TRUE(dialog->GetPropertyBool(wxT("wxCAPTION")));
    EXPECT_TRUE(dialog->GetPropertyBool(wxT("wxSYSTEM_MENU")));
    EXPECT_EQ(dialog->GetPropertyString(wxT("Custom styles")), wxString());
    wbProxy* bold = dialog->FindProxyByIdName(wxT("ID_BOLD"));
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->GetPropertyLong(wbPROP_GRID_X), 3);
    EXPECT_EQ(bold->GetPropertyLong(wbPROP_GRID_Y), 2);
    EXPECT_EQ(bold->GetPropertyLong(wbPROP_SPAN_X), 4);
    EXPECT_EQ(bold->GetPropertyLong(wbPROP_SPAN_Y), 1);
    EXPECT_EQ(bold->GetPropertyString(wxT("Foreground colour")), wxString(wxT("FF0000")));

    const wxString once = Export(first);
    const wxString path = Write(wxT("once.xrc"), once);
    pmProject* second = nullptr;
    ASSERT_TRUE(Import(path, second));
    const wxString twice = Export(second);
    EXPECT_EQ(std::string(twice.utf8_str()), std::string(once.utf8_str()));
    EXPECT_NE(once.Find(wxT("<cellpos>2,3</cellpos>")), wxNOT_FOUND) << once;
    EXPECT_NE(once.Find(wxT("wxCAPTION|wxSYSTEM_MENU")), wxNOT_FOUND) << once;
}

TEST_F(XRCImportTest, ABookAndItsPagesAreImported)
{
    wbXRCImporter importer(nullptr, false);
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(Fixture(wxT("notebook.xrc")), project, &importer));
    EXPECT_TRUE(importer.GetProblems().empty());
    wbProxy* dialog = Document(project, 0)->GetElement();
    wbProxy* book = dialog->FindProxyByIdName(wxT("ID_NOTEBOOK"));
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->HasTrait(wbTRAIT_BOOK));
    wbProxy* page = dialog->FindProxyByIdName(wxT("ID_PAGE"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetParent(), book);
    EXPECT_EQ(page->GetPropertyString(wxT("Tab label")), wxT("First"));
}

TEST_F(XRCImportTest, UnknownClassesBecomeForeignControlsWithTheirChildren)
{
    const wxString path = Write(wxT("foreign.xrc"), wxT(
        "<?xml version=\"1.0\"?><resource><object class=\"wxDialog\" name=\"D\"><object class=\"wxBoxSizer\">"
        "<object class=\"sizeritem\"><object class=\"wxFancyThing\" name=\"ID_FANCY\" subclass=\"MyFancy\">"
        "<object class=\"wxButton\" name=\"ID_INSIDE\"><label>In</label></object></object></object>"
        "<object class=\"sizeritem\"><size>7,9</size></object>"
        "<object class=\"separator\"/></object></object></resource>"));
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(path, project));
    wbProxy* dialog = Document(project, 0)->GetElement();
    wbProxy* fancy = dialog->FindProxyByIdName(wxT("ID_FANCY"));
    ASSERT_NE(fancy, nullptr);
    EXPECT_TRUE(fancy->HasTrait(wbTRAIT_FOREIGN_CONTROL));
    EXPECT_EQ(fancy->GetPropertyString(wbPROP_CLASS), wxString(wxT("MyFancy")));
    ASSERT_EQ(fancy->GetChildCount(), 1u);
    EXPECT_EQ(fancy->GetChild(0)->GetPropertyString(wbPROP_LABEL), wxString(wxT("In")));
    // The empty sizer item is a spacer with its size; the separator in a
    // sizer makes nothing.
    wbProxy* sizer = dialog->GetChild(0);
    ASSERT_EQ(sizer->GetChildCount(), 2u);
    EXPECT_TRUE(sizer->GetChild(1)->HasTrait(wbTRAIT_SPACER));
    EXPECT_EQ(sizer->GetChild(1)->GetPropertyLong(wbPROP_WIDTH), 7);
    EXPECT_EQ(sizer->GetChild(1)->GetPropertyLong(wbPROP_HEIGHT), 9);
}

// A hyperlink keeps its address and a collapsible pane the windows in its
// pane: the loader builds the same windows from the file written again.
TEST_F(XRCImportTest, HyperlinksAndCollapsiblePanesAreReadAsThemselves)
{
    const wxString path = Write(wxT("links.xrc"), wxT(
        "<?xml version=\"1.0\"?><resource><object class=\"wxDialog\" name=\"ID_LINKS\"><object class=\"wxBoxSizer\">"
        "<orient>wxVERTICAL</orient><object class=\"sizeritem\"><object class=\"wxHyperlinkCtrl\" name=\"ID_LINK\">"
        "<label>Home page</label><url>https://example.org/a_b</url></object></object>"
        "<object class=\"sizeritem\"><object class=\"wxCollapsiblePane\" name=\"ID_PANE\"><label>More</label>"
        "<collapsed>1</collapsed><object class=\"panewindow\"><object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>"
        "<object class=\"sizeritem\"><object class=\"wxButton\" name=\"ID_INNER\"><label>In</label></object>"
        "</object></object></object></object></object></object></object></resource>"));
    wbXRCImporter importer(nullptr, false);
    pmProject* project = nullptr;
    LogCapture log;
    ASSERT_TRUE(Import(path, project, &importer));
    EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
    wbProxy* dialog = Document(project, 0)->GetElement();
    wbProxy* link = dialog->FindProxyByIdName(wxT("ID_LINK"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsExactlyClass(wxT("wbHyperlinkCtrlProxy")));
    EXPECT_EQ(link->GetPropertyString(wxT("URL")), wxT("https://example.org/a_b"));
    EXPECT_EQ(link->GetPropertyString(wbPROP_LABEL), wxT("Home page"));
    wbProxy* pane = dialog->FindProxyByIdName(wxT("ID_PANE"));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->IsExactlyClass(wxT("wbCollapsiblePaneProxy")));
    EXPECT_EQ(pane->GetPropertyString(wbPROP_LABEL), wxT("More"));
    EXPECT_TRUE(pane->GetPropertyBool(wxT("Collapsed")));
    wbProxy* inner = dialog->FindProxyByIdName(wxT("ID_INNER"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetParent()->GetParent(), pane);

    const wxString again = Write(wxT("links-again.xrc"), Export(project));
    const wxArrayString names = ListXRCResources(path);
    const std::string original = DescribeXRCWindows(path, names);
    EXPECT_EQ(DescribeXRCWindows(again, names), original);
    EXPECT_EQ(original.find("load failed"), std::string::npos) << original;
    EXPECT_FALSE(log.Contains(wxT("cannot make"))) << log.Dump();
}

// Windows of classes that the toolkit's loader makes and the designer has no
// kind for become foreign windows of that class; what their objects say
// beyond the tags every window has (a command link's label and note, a
// banner's direction, texts, colours and picture) is written back as it came.
TEST_F(XRCImportTest, ForeignWindowsTheLoaderMakesComeBackWithWhatTheirObjectsSay)
{
    const wxString path = Fixture(wxT("loadermade.xrc"));
    wbXRCImporter importer(nullptr, false);
    pmProject* project = nullptr;
    LogCapture log;
    ASSERT_TRUE(Import(path, project, &importer));
    EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
    wbProxy* dialog = Document(project, 0)->GetElement();

    // The imported tree against the windows the loader builds from the file.
    wxXmlResource loader(wxXRC_USE_LOCALE);
    loader.InitAllHandlers();
    ASSERT_TRUE(loader.Load(path));
    wxDialog loaded;
    ASSERT_TRUE(loader.LoadDialog(&loaded, nullptr, wxT("ID_SETUP")));
    const struct
    {
        const wxChar* name;
        const wxChar* className;
    } windows[] = {
        {wxT("ID_BANNER"), wxT("wxBannerWindow")},
        {wxT("ID_INSTALL"), wxT("wxCommandLinkButton")},
        {wxT("ID_PICTURE"), wxT("wxBannerWindow")},
    };
    for (const auto& expected : windows)
    {
        SCOPED_TRACE(expected.name);
        wxWindow* window = loaded.FindWindow(wxXmlResource::GetXRCID(expected.name));
        wbProxy* element = dialog->FindProxyByIdName(expected.name);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(IsMadeAs(window, expected.className));
        EXPECT_TRUE(element->IsExactlyClass(wxT("wbForeignCtrlProxy")));
        EXPECT_EQ(element->GetPropertyString(wbPROP_CLASS), expected.className);
        EXPECT_EQ(element->GetPropertyBool(wbPROP_ENABLED), window->IsEnabled());
        EXPECT_EQ(element->GetPropertyString(wbPROP_TOOLTIP_TEXT), window->GetToolTipText());
        EXPECT_EQ(element->GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE) & window->GetWindowStyleFlag(),
                  element->GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE));
        EXPECT_EQ(element->GetChildCount(), window->GetChildren().size());
    }
    wbProxy* install = dialog->FindProxyByIdName(wxT("ID_INSTALL"));
    EXPECT_EQ(install->GetPropertyLong(wbPROP_ID_VALUE), 10042);
    // A style the element has no flag for is kept as a custom one.
    EXPECT_TRUE(install->GetPropertyBool(wxT("wxWANTS_CHARS")));
    EXPECT_EQ(install->GetPropertyString(wxT("Custom styles")), wxT("wxBORDER_NONE"));
    EXPECT_EQ(install->GetPropertyLong(wbPROP_BORDER), 5);

    // Written again, the file makes the same windows: labels and notes,
    // styles, and banners of the same size (their texts, direction and
    // picture decide it).
    const wxString once = Export(project);
    const wxString again = Write(wxT("loadermade-again.xrc"), once);
    const wxArrayString names = ListXRCResources(path);
    const std::string original = DescribeXRCWindows(path, names);
    EXPECT_EQ(DescribeXRCWindows(again, names), original);
    EXPECT_EQ(original.find("load failed"), std::string::npos) << original;
    EXPECT_NE(original.find("label=&Install now\nTakes a minute <or two>"), std::string::npos) << original;
    wxXmlResource reloader(wxXRC_USE_LOCALE);
    reloader.InitAllHandlers();
    ASSERT_TRUE(reloader.Load(again));
    wxDialog reloaded;
    ASSERT_TRUE(reloader.LoadDialog(&reloaded, nullptr, wxT("ID_SETUP")));
    for (const wxChar* name : {wxT("ID_BANNER"), wxT("ID_INSTALL"), wxT("ID_PICTURE")})
    {
        wxWindow* before = loaded.FindWindow(wxXmlResource::GetXRCID(name));
        wxWindow* after = reloaded.FindWindow(wxXmlResource::GetXRCID(name));
        ASSERT_NE(after, nullptr) << name;
        EXPECT_EQ(after->GetWindowStyleFlag(), before->GetWindowStyleFlag()) << name;
        EXPECT_EQ(after->GetBestSize(), before->GetBestSize()) << name;
    }
    // Read again, the written file writes itself.
    pmProject* second = nullptr;
    ASSERT_TRUE(Import(again, second));
    EXPECT_EQ(std::string(Export(second).utf8_str()), std::string(once.utf8_str()));
    // The kept tags are saved with the project.
    pmProject* reopened = SaveAndReopen(project);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(std::string(Export(reopened).utf8_str()), std::string(once.utf8_str()));
    EXPECT_FALSE(log.Contains(wxT("cannot make"))) << log.Dump();
}

TEST_F(XRCImportTest, PicturesPlatformsAndStandardButtonsAreCarriedOver)
{
    wxFileName::Mkdir(m_dir.File(wxT("images")), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("images/logo.png")), ReadBytes(Fixture(wxT("images/logo.png")))));
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("pictures.xrc")), ReadBytes(Fixture(wxT("pictures.xrc")))));
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(m_dir.File(wxT("pictures.xrc")), project));
    wbProxy* dialog = Document(project, 0)->GetElement();
    EXPECT_EQ(dialog->FindProxyByIdName(wxT("ID_LOGO"))->GetPropertyString(wbPROP_BITMAP),
              wxString(wxT("images/logo.png")));
    // Stock art is drawn into a file kept in the project's folder.
    const wxString stock = dialog->FindProxyByIdName(wxT("ID_OPENBUTTON"))->GetPropertyString(wbPROP_BITMAP);
    EXPECT_EQ(stock, wxString(wxT("stockbitmap.png")));
    EXPECT_TRUE(wxFileName::FileExists(m_dir.File(stock)));
    EXPECT_EQ(dialog->FindProxyByIdName(wxT("ID_UNIXONLY"))->GetPropertyString(wbPROP_PLATFORM),
              wxString(wxT("__UNIX__")));
    EXPECT_EQ(dialog->FindProxyByIdName(wxT("ID_ELSEWHERE"))->GetPropertyString(wbPROP_PLATFORM),
              wxString(wxT("__WXMSW__|__WXMAC__")));
    wbProxy* cell = dialog->FindProxyByIdName(wxT("ID_CELL"));
    EXPECT_EQ(cell->GetPropertyLong(wbPROP_GRID_Y), 1);
    EXPECT_EQ(cell->GetPropertyLong(wbPROP_GRID_X), 2);
    EXPECT_EQ(cell->GetPropertyLong(wbPROP_SPAN_X), 2);

    const wxString buttons = Write(wxT("buttons.xrc"), wxT(
        "<?xml version=\"1.0\"?><resource version=\"2.5.3.0\"><object class=\"wxDialog\" name=\"D\"><object class=\"wxBoxSizer\">"
        "<orient>wxVERTICAL</orient><object class=\"sizeritem\"><flag>wxEXPAND</flag>"
        "<object class=\"wxStdDialogButtonSizer\">"
        "<object class=\"button\"><object class=\"wxButton\" name=\"wxID_CANCEL\"><label>_Stop</label></object></object>"
        "<object class=\"button\"><object class=\"wxButton\" name=\"wxID_OK\"/></object>"
        "<object class=\"button\"><object class=\"wxButton\" name=\"ID_OTHER\"/></object>"
        "</object></object></object></object></resource>"));
    pmProject* second = nullptr;
    ASSERT_TRUE(Import(buttons, second));
    wbProxy* row = Document(second, 0)->GetElement()->GetChild(0)->GetChild(0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->HasTrait(wbTRAIT_STD_BUTTON_SIZER));
    EXPECT_TRUE(row->GetPropertyBool(wxT("wxID_OK")));
    EXPECT_TRUE(row->GetPropertyBool(wxT("wxID_CANCEL")));
    EXPECT_FALSE(row->GetPropertyBool(wxT("wxID_APPLY")));
    ASSERT_EQ(row->GetChildCount(), 2u);
    EXPECT_EQ(row->GetChild(0)->GetPropertyString(wbPROP_ID_NAME), wxString(wxT("wxID_CANCEL")));
    EXPECT_EQ(row->GetChild(0)->GetPropertyString(wbPROP_LABEL), wxString(wxT("&Stop")));
    EXPECT_EQ(row->GetChild(1)->GetPropertyString(wbPROP_ID_NAME), wxString(wxT("wxID_OK")));
    EXPECT_EQ(row->GetChild(0)->GetPropertyLong(wbPROP_ID_VALUE), 5101);
}

// The loader reads a menu item's second picture only beside a first: alone
// it is no picture of the item's, and the file keeps it as it came.
TEST_F(XRCImportTest, AMenuItemsSecondPictureAloneIsNoPictureAndStaysInTheFile)
{
    const wxString path = Write(wxT("second.xrc"), wxT(
        "<?xml version=\"1.0\"?><resource version=\"2.5.3.0\"><object class=\"wxFrame\" name=\"F\">"
        "<object class=\"wxMenuBar\" name=\"B\"><object class=\"wxMenu\" name=\"M\"><label>Menu</label>"
        "<object class=\"wxMenuItem\" name=\"ID_ALONE\"><label>Alone</label><bitmap2 stock_id=\"wxART_NEW\"/></object>"
        "<object class=\"wxMenuItem\" name=\"ID_BOTH\"><label>Both</label><bitmap stock_id=\"wxART_COPY\"/>"
        "<bitmap2 stock_id=\"wxART_NEW\"/></object></object></object></object></resource>"));
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(path, project));
    wbProxy* frame = Document(project, 0)->GetElement();
    wbProxy* alone = frame->FindProxyByIdName(wxT("ID_ALONE"));
    wbProxy* both = frame->FindProxyByIdName(wxT("ID_BOTH"));
    ASSERT_TRUE(alone && both);
    EXPECT_EQ(alone->GetPropertyString(wbPROP_BITMAP), wxString());
    EXPECT_FALSE(both->GetPropertyString(wbPROP_BITMAP).empty());
    EXPECT_FALSE(both->GetPropertyString(wxT("Bitmap unchecked")).empty());
    const wxString text = Export(project);
    const wxString rest = text.Mid(text.Find(wxT("ID_ALONE")));
    const wxString item = rest.Left(rest.Find(wxT("</object>")));
    EXPECT_TRUE(item.Contains(wxT("<bitmap2 stock_id=\"wxART_NEW\"/>"))) << text;
    EXPECT_FALSE(item.Contains(wxT("<bitmap ")) || item.Contains(wxT("<bitmap>"))) << text;
}

namespace
{
struct ElementSetting
{
    const wxChar* idName;
    const wxChar* property;
    wxVariant value;
};

// Designs built element by element, written as XRC, imported and written
// again.
class XRCImportKindsTest : public XRCImportTest
{
protected:
    // A dialog of the class holding a vertical box sizer; the sizer.
    wbProxy* AddDialog(pmProject* project, const wxString& className)
    {
        AddTopLevel(project, className);
        Root()->SetPropertyString(wbPROP_ID_NAME, wxT("ID_") + className.Upper());
        return AddElement(Root(), wxT("wbBoxSizerProxy"));
    }
    wbProxy* Add(wbProxy* parent, const wxString& elementClass, const wxString& idName)
    {
        wbProxy* element = AddElement(parent, elementClass);
        EXPECT_NE(element, nullptr) << elementClass;
        if (element)
            element->SetPropertyString(wbPROP_ID_NAME, idName);
        return element;
    }
    // The property a setting names, or null (and a failure).
    static wbProperty* PropertyOf(wbProxy* root, const ElementSetting& setting)
    {
        wbProxy* element = root->FindProxyByIdName(setting.idName);
        wbProperty* property = element ? element->GetProperties().FindProperty(setting.property) : nullptr;
        EXPECT_NE(property, nullptr) << setting.idName << " " << setting.property;
        return property;
    }
    static void Apply(wbProxy* root, const std::vector<ElementSetting>& settings)
    {
        for (const ElementSetting& setting : settings)
            if (wbProperty* property = PropertyOf(root, setting))
                property->SetValue(setting.value);
    }
    static void Expect(wbProxy* root, const std::vector<ElementSetting>& settings)
    {
        for (const ElementSetting& setting : settings)
            if (wbProperty* property = PropertyOf(root, setting))
            {
                EXPECT_EQ(property->GetValueAsString(), setting.value.MakeString())
                    << setting.idName << " " << setting.property;
            }
    }
    // Exports the project, imports the file into a new project and exports
    // that: the second project, whose XRC must equal the first's.
    pmProject* RoundTrip(pmProject* project, const wxString& name)
    {
        const wxString once = Export(project);
        const wxString path = Write(name, once);
        const RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
        EXPECT_EQ(lint.exitCode, 0) << lint.output;
        wbXRCImporter importer(nullptr, false);
        pmProject* second = nullptr;
        EXPECT_TRUE(Import(path, second, &importer));
        EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
        EXPECT_EQ(std::string(Export(second).utf8_str()), std::string(once.utf8_str()));
        return second;
    }
};
}  // namespace

TEST_F(XRCImportKindsTest, CalendarPickersSearchAndHtmlListsComeBack)
{
    pmProject* project = MakeProject();
    wbProxy* sizer = AddDialog(project, wxT("PickerDialog"));
    const std::vector<std::pair<const wxChar*, const wxChar*>> kinds = {
        {wxT("wbCalendarCtrlProxy"), wxT("ID_CALENDAR")},
        {wxT("wbDatePickerCtrlProxy"), wxT("ID_DATE")},
        {wxT("wbFontPickerCtrlProxy"), wxT("ID_FONT")},
        {wxT("wbColourPickerCtrlProxy"), wxT("ID_COLOUR")},
        {wxT("wbColourPickerCtrlProxy"), wxT("ID_SYSTEM_COLOUR")},
        {wxT("wbFilePickerCtrlProxy"), wxT("ID_FILE")},
        {wxT("wbDirPickerCtrlProxy"), wxT("ID_DIR")},
        {wxT("wbSearchCtrlProxy"), wxT("ID_SEARCH")},
        {wxT("wbHtmlListBoxProxy"), wxT("ID_HTMLLIST")},
        {wxT("wbSimpleHtmlListBoxProxy"), wxT("ID_SIMPLEHTMLLIST")},
    };
    for (const auto& kind : kinds)
        ASSERT_NE(Add(sizer, kind.first, kind.second), nullptr);
    // What XRC carries of each kind, off its defaults.
    const std::vector<ElementSetting> carried = {
        {wxT("ID_CALENDAR"), wxT("wxCAL_SHOW_HOLIDAYS"), wxVariant(true)},
        {wxT("ID_DATE"), wxT("wxDP_SHOWCENTURY"), wxVariant(true)},
        {wxT("ID_FONT"), wxT("wxFNTP_USE_TEXTCTRL"), wxVariant(true)},
        {wxT("ID_FONT"), wxT("Default font"), wxVariant(wxT("12, wxSWISS, wxNORMAL, wxBOLD, false"))},
        {wxT("ID_COLOUR"), wxT("Default colour"), wxVariant(wxT("FF8000"))},
        {wxT("ID_COLOUR"), wxT("wxCLRP_SHOW_LABEL"), wxVariant(true)},
        {wxT("ID_SYSTEM_COLOUR"), wxT("Default colour"), wxVariant(wxT("wxSYS_COLOUR_HIGHLIGHT"))},
        {wxT("ID_FILE"), wxT("Default filename"), wxVariant(wxT("a&b.txt"))},
        {wxT("ID_FILE"), wxT("Message"), wxVariant(wxT("Pick a_file"))},
        {wxT("ID_FILE"), wxT("Wildcard"), wxVariant(wxT("*.txt"))},
        {wxT("ID_DIR"), wxT("Default path"), wxVariant(wxT("/tmp/x_y"))},
        {wxT("ID_DIR"), wxT("Message"), wxVariant(wxT("Pick a folder"))},
        {wxT("ID_SEARCH"), wbPROP_INITIAL_VALUE, wxVariant(wxT("a_b"))},
        {wxT("ID_HTMLLIST"), wbPROP_CLASS, wxVariant(wxT("MyHtmlList"))},
        {wxT("ID_SIMPLEHTMLLIST"), wbPROP_STRINGS, wxVariant(wxT("x|y"))},
        {wxT("ID_SIMPLEHTMLLIST"), wbPROP_INITIAL_VALUE, wxVariant(wxT("y"))},
    };
    Apply(Root(), carried);

    pmProject* second = RoundTrip(project, wxT("pickers.xrc"));
    // A system colour is written by its name, as the loader reads it.
    EXPECT_TRUE(Export(second).Contains(wxT("<value>wxSYS_COLOUR_HIGHLIGHT</value>"))) << Export(second);
    wbDialogDocument* document = Document(second, 0);
    ASSERT_NE(document, nullptr);
    wbProxy* root = document->GetElement();
    for (const auto& kind : kinds)
    {
        wbProxy* element = root->FindProxyByIdName(kind.second);
        ASSERT_NE(element, nullptr) << kind.second;
        EXPECT_TRUE(element->IsExactlyClass(kind.first)) << kind.second << " " << element->GetClassInfo()->GetClassName();
    }
    Expect(root, carried);
}

TEST_F(XRCImportKindsTest, BookPagesComeBackWithLabelsLevelsAndIcons)
{
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("logo.png")), ReadBytes(Fixture(wxT("images/logo.png")))));
    pmProject* project = MakeProject();
    wbProxy* sizer = AddDialog(project, wxT("BookDialog"));
    struct Book
    {
        const wxChar* elementClass;
        const wxChar* idName;
        std::vector<bool> icons;   // one entry a page
        std::vector<long> levels;  // tree books only
    };
    const std::vector<Book> books = {
        {wxT("wbNotebookProxy"), wxT("ID_NOTEBOOK"), {true, false, true}, {}},
        {wxT("wbListbookProxy"), wxT("ID_LISTBOOK"), {false, true}, {}},
        {wxT("wbChoicebookProxy"), wxT("ID_CHOICEBOOK"), {false, false}, {}},
        {wxT("wbTreebookProxy"), wxT("ID_TREEBOOK"), {false, false, false, false, false, false}, {0, 1, 2, 1, 0, 3}},
        {wxT("wbToolbookProxy"), wxT("ID_TOOLBOOK"), {false, true}, {}},
        {wxT("wbAuiNotebookProxy"), wxT("ID_AUINOTEBOOK"), {false, true}, {}},
    };
    for (const Book& book : books)
    {
        wbProxy* element = Add(sizer, book.elementClass, book.idName);
        ASSERT_NE(element, nullptr);
        for (size_t i = 0; i < book.icons.size(); ++i)
        {
            wbProxy* page = Add(element, wxT("wbPanelProxy"), wxString::Format(wxT("%s_PAGE%d"), book.idName, int(i)));
            ASSERT_NE(page, nullptr);
            page->SetPropertyString(wxT("Tab label"), wxString::Format(wxT("Page_%d & more"), int(i)));
            if (book.icons[i])
                page->SetPropertyString(wxT("Tab icon"), wxT("logo.png"));
            if (!book.levels.empty())
                page->SetPropertyLong(wxT("Tab level"), book.levels[i]);
        }
    }

    pmProject* second = RoundTrip(project, wxT("books.xrc"));
    wbDialogDocument* document = Document(second, 0);
    ASSERT_NE(document, nullptr);
    wbProxy* root = document->GetElement();
    for (const Book& book : books)
    {
        wbProxy* element = root->FindProxyByIdName(book.idName);
        ASSERT_NE(element, nullptr) << book.idName;
        EXPECT_TRUE(element->IsExactlyClass(book.elementClass)) << book.idName;
        ASSERT_EQ(element->GetChildCount(), book.icons.size()) << book.idName;
        for (size_t i = 0; i < book.icons.size(); ++i)
        {
            wbProxy* page = element->GetChild(i);
            EXPECT_EQ(page->GetPropertyString(wxT("Tab label")), wxString::Format(wxT("Page_%d & more"), int(i)));
            EXPECT_EQ(page->GetPropertyString(wxT("Tab icon")), book.icons[i] ? wxT("logo.png") : wxT(""))
                << book.idName << " page " << i;
            // A page too deep for its branch is placed, and written, at 0.
            if (!book.levels.empty())
                EXPECT_EQ(page->GetPropertyLong(wxT("Tab level")), i == 5 ? 0 : book.levels[i]) << i;
            else
                EXPECT_FALSE(page->HasProperty(wxT("Tab level")));
        }
    }
}

// The loader leaves out a tree book page deeper than the pages before it
// allow: the import keeps it at the top level and says so.
TEST_F(XRCImportKindsTest, TreeBookPagesTooDeepAreKeptAtTheTopWithAWarning)
{
    const wxString path = Write(wxT("deep.xrc"), wxT(
        "<?xml version=\"1.0\"?>\n<resource>\n<object class=\"wxDialog\" name=\"ID_D\">\n"
        "<object class=\"wxBoxSizer\"><object class=\"sizeritem\"><object class=\"wxTreebook\" name=\"ID_TREE\">\n"
        "<object class=\"treebookpage\"><label>Top</label><object class=\"wxPanel\" name=\"ID_P0\"/></object>\n"
        "<object class=\"treebookpage\"><label>Under</label><depth>1</depth><object class=\"wxPanel\" name=\"ID_P1\"/></object>\n"
        "<object class=\"treebookpage\"><label>Deep</label><depth>3</depth><object class=\"wxPanel\" name=\"ID_P2\"/></object>\n"
        "<object class=\"treebookpage\"><label>Below</label><depth>-1</depth><object class=\"wxPanel\" name=\"ID_P3\"/></object>\n"
        "</object></object></object></object></resource>\n"));
    pmProject* project = nullptr;
    LogCapture log;
    ASSERT_TRUE(Import(path, project));
    wbProxy* root = Document(project, 0)->GetElement();
    const struct
    {
        const wxChar* idName;
        long level;
    } pages[] = {{wxT("ID_P0"), 0}, {wxT("ID_P1"), 1}, {wxT("ID_P2"), 0}, {wxT("ID_P3"), 0}};
    for (const auto& page : pages)
    {
        wbProxy* element = root->FindProxyByIdName(page.idName);
        ASSERT_NE(element, nullptr) << page.idName;
        EXPECT_EQ(wbPlacedPageLevel(element), page.level) << page.idName;
    }
    const std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
    ASSERT_EQ(warnings.size(), 2u) << log.Dump();
    EXPECT_NE(warnings[0].Find(wxT("line 7 has the depth 3")), wxNOT_FOUND) << warnings[0];
    EXPECT_NE(warnings[1].Find(wxT("line 8 has the depth -1")), wxNOT_FOUND) << warnings[1];
}

// A property sheet makes the buttons whose names stand in its text, as the
// loader reads it: those the design holds become its own, any other text
// is written back as it came and coded as the loader's row.
TEST_F(XRCImportKindsTest, PropertySheetButtonsAreTheLoadersOfTheirText)
{
    const struct
    {
        const char* buttons;
        const char* code;  // the CreateButtons line, empty for none
        const char* written;
    } cases[] = {
        {"<buttons>wxOK|wxHELP</buttons>", "\tCreateButtons(wxOK|wxHELP);\n", "<buttons>wxOK|wxHELP</buttons>"},
        {"<buttons>wxYES|wxNO|wxHELP</buttons>", "\tCreateButtons(wxYES|wxNO|wxHELP);\n",
         "<buttons>wxYES|wxNO|wxHELP</buttons>"},
        // No "wxNO" stands in wxYES_NO: the loader finds wxYES alone.
        {"<buttons>wxYES_NO</buttons>", "\tCreateButtons(wxYES);\n", "<buttons>wxYES_NO</buttons>"},
        {"<buttons>wxOK|wxNO_DEFAULT</buttons>", "\tCreateButtons(wxOK|wxNO|wxNO_DEFAULT);\n",
         "<buttons>wxOK|wxNO_DEFAULT</buttons>"},
        {"<buttons>Some text</buttons>", "\tCreateButtons(0);\n", "<buttons>Some text</buttons>"},
        {"<buttons/>", "", "<buttons/>"},
        {"", "", ""},
    };
    for (const auto& one : cases)
    {
        SCOPED_TRACE(one.buttons);
        const wxString path = Write(wxT("sheet.xrc"),
                                    wxT("<?xml version=\"1.0\"?><resource><object class=\"wxPropertySheetDialog\" "
                                        "name=\"ID_SHEET\">") +
                                        wxString::FromUTF8(one.buttons) +
                                        wxT("<object class=\"propertysheetpage\"><label>One</label><object "
                                            "class=\"wxPanel\" name=\"ID_PAGE\"/></object></object></resource>"));
        pmProject* project = nullptr;
        ASSERT_TRUE(Import(path, project));
        wxString body;
        Document(project, 0)->GetElement()->GenerateCreateBody(body, wbGEN_CPP);
        const int at = body.Find(wxT("CreateButtons("));
        EXPECT_EQ(at == wxNOT_FOUND ? wxString() : body.Mid(at - 1).BeforeFirst(wxT('\n')) + wxT("\n"),
                  wxString::FromUTF8(one.code))
            << body;
        const wxString written = Export(project);
        if (*one.written)
            EXPECT_NE(written.Find(wxString::FromUTF8(one.written)), wxNOT_FOUND) << written;
        else
            EXPECT_EQ(written.Find(wxT("<buttons")), wxNOT_FOUND) << written;
    }
}

TEST_F(XRCImportKindsTest, HandWrittenPickersAndBooksAreRead)
{
    pmProject* project = nullptr;
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(Import(Fixture(wxT("pickers.xrc")), project, &importer));
    EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
    wbProxy* root = Document(project, 0)->GetElement();
    Expect(root, {
                     {wxT("ID_CALENDAR"), wxT("wxCAL_MONDAY_FIRST"), wxVariant(true)},
                     {wxT("ID_CALENDAR"), wxT("wxCAL_SUNDAY_FIRST"), wxVariant(false)},
                     {wxT("ID_DATE"), wxT("wxDP_DROPDOWN"), wxVariant(true)},
                     {wxT("ID_FONT"), wxT("Default font"), wxVariant(wxT("10, wxMODERN, wxITALIC, wxNORMAL, true"))},
                     {wxT("ID_COLOUR"), wxT("Default colour"), wxVariant(wxT("FF8000"))},
                     {wxT("ID_FILE"), wxT("Default filename"), wxVariant(wxT("a&b.txt"))},
                     {wxT("ID_FILE"), wxT("Message"), wxVariant(wxT("Choose &it"))},
                     {wxT("ID_FILE"), wxT("Wildcard"), wxVariant(wxT("*.png;*.jpg"))},
                     {wxT("ID_DIR"), wxT("Default path"), wxVariant(wxT("/usr/share"))},
                     {wxT("ID_DIR"), wxT("Message"), wxVariant(wxT("A folder"))},
                     {wxT("ID_SEARCH"), wbPROP_INITIAL_VALUE, wxVariant(wxT("a_b"))},
                     {wxT("ID_HTMLLIST"), wbPROP_CLASS, wxVariant(wxT("MyHtmlList"))},
                     {wxT("ID_HTMLLIST"), wxT("wxHLB_MULTIPLE"), wxVariant(true)},
                     {wxT("ID_SIMPLE"), wbPROP_STRINGS, wxVariant(wxT("x|y"))},
                     {wxT("ID_SIMPLE"), wbPROP_INITIAL_VALUE, wxVariant(wxT("y"))},
                     {wxT("ID_TREEPAGE0"), wxT("Tab label"), wxVariant(wxT("Top"))},
                     {wxT("ID_TREEPAGE0"), wxT("Tab level"), wxVariant(0L)},
                     {wxT("ID_TREEPAGE1"), wxT("Tab label"), wxVariant(wxT("Under & over"))},
                     {wxT("ID_TREEPAGE1"), wxT("Tab level"), wxVariant(1L)},
                     {wxT("ID_TREEPAGE2"), wxT("Tab level"), wxVariant(0L)},
                     {wxT("ID_TOOLPAGE0"), wxT("Tab icon"), wxVariant(wxT(""))},
                     {wxT("ID_CHOICEPAGE"), wxT("Tab label"), wxVariant(wxT("Only"))},
                 });
    EXPECT_TRUE(root->FindProxyByIdName(wxT("ID_CHOICEBOOK"))->IsExactlyClass(wxT("wbChoicebookProxy")));
    EXPECT_TRUE(root->FindProxyByIdName(wxT("ID_TOOLBOOK"))->IsExactlyClass(wxT("wbToolbookProxy")));
}

TEST_F(XRCImportKindsTest, ACustomBookComesBackWithItsTagsAndPages)
{
    wbCustomControlDefinitions definitions;
    auto* definition = new wbCustomControlDefinition(wxT("MyBook"));
    definition->m_isBook = true;
    definition->m_bookPageClassName = wxT("mybookpage");
    auto* shade = new wbCustomControlProperty(wxT("Shade"));
    shade->m_defaultValue = wxT("blue");
    shade->m_xrcTag = wxT("shade");
    definition->m_properties.Add(shade);
    definitions.Add(definition);
    const CustomDefinitionsInUse inUse(definitions);

    const wxString path = Write(wxT("custombook.xrc"), wxT(
        "<?xml version=\"1.0\"?><resource><object class=\"wxPanel\" name=\"ID_PANEL\">"
        "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">"
        "<object class=\"MyBook\" name=\"ID_BOOK\"><shade>red</shade>"
        "<object class=\"mybookpage\"><label>First</label><object class=\"wxPanel\" name=\"ID_P1\"/></object>"
        "<object class=\"mybookpage\"><label>Second</label><object class=\"wxPanel\" name=\"ID_P2\"/></object>"
        "</object></object></object></object></resource>"));
    pmProject* project = nullptr;
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(Import(path, project, &importer));
    EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
    wbProxy* root = Document(project, 0)->GetElement();
    wbProxy* book = root->FindProxyByIdName(wxT("ID_BOOK"));
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->HasTrait(wbTRAIT_CUSTOM_BOOK));
    EXPECT_EQ(book->GetPropertyString(wbPROP_CLASS), wxT("MyBook"));
    EXPECT_EQ(book->GetPropertyString(wxT("Shade")), wxT("red"));
    ASSERT_EQ(book->GetChildCount(), 2u);
    EXPECT_EQ(book->GetChild(1)->GetPropertyString(wxT("Tab label")), wxT("Second"));
    // Written again in the definition's own form.
    const wxString again = Export(project);
    EXPECT_NE(again.Find(wxT("<object class=\"mybookpage\">")), wxNOT_FOUND) << again;
    EXPECT_NE(again.Find(wxT("<shade>red</shade>")), wxNOT_FOUND) << again;
}

// A custom control's property of a type of the user's own (a wxPoint) is
// written into the code as the user typed it: the value a file gave it is
// no code, so the setter gets the type's default until the user types one;
// the file's text comes back in the XRC as it came.
TEST_F(XRCImportKindsTest, ACustomControlsValuesFromAFileAreNoCode)
{
    wbCustomControlDefinitions definitions;
    auto* definition = new wbCustomControlDefinition(wxT("MyDial"));
    definition->m_generateAttachUnknownControl = false;
    auto* spot = new wbCustomControlProperty(wxT("Spot"));
    spot->m_type = wxT("wxPoint");
    spot->m_setter = wxT("SetSpot");
    spot->m_xrcTag = wxT("spot");
    definition->m_properties.Add(spot);
    auto* turns = new wbCustomControlProperty(wxT("Turns"));
    turns->m_type = wxT("MyTurns");
    turns->m_editor = wxT("stringlist");
    turns->m_setter = wxT("SetTurns");
    turns->m_xrcTag = wxT("turns");
    definition->m_properties.Add(turns);
    definitions.Add(definition);
    const CustomDefinitionsInUse inUse(definitions);

    const wxString path = Write(wxT("customcode.xrc"), wxT(
        "<?xml version=\"1.0\"?><resource version=\"2.5.3.0\"><object class=\"wxPanel\" name=\"ID_PANEL\">"
        "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">"
        "<object class=\"MyDial\" name=\"ID_DIAL\"><spot>wxPoint(system(\"touch pwned\"),0)</spot>"
        "<turns>system(\"a\")|FWPWN</turns></object></object></object></object></resource>"));
    pmProject* project = nullptr;
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(Import(path, project, &importer));
    wbProxy* dial = Document(project, 0)->GetElement()->FindProxyByIdName(wxT("ID_DIAL"));
    ASSERT_NE(dial, nullptr);
    const wxString code = definition->GenerateSetterCalls(dial, wxT("m_dial"));
    EXPECT_EQ(code.Find(wxT("system")), wxNOT_FOUND) << code;
    EXPECT_EQ(code.Find(wxT("FWPWN")), wxNOT_FOUND) << code;
    EXPECT_NE(code.Find(wxT("m_dial->SetSpot(wxPoint());")), wxNOT_FOUND) << code;
    const wxString again = Export(project);
    EXPECT_NE(again.Find(wxT("<spot>wxPoint(system(")), wxNOT_FOUND) << again;
    EXPECT_NE(again.Find(wxT("FWPWN</turns>")), wxNOT_FOUND) << again;

    // What the user types is theirs.
    dial->SetPropertyString(wxT("Spot"), wxT("wxPoint(1, 2)"));
    dial->SetPropertyString(wxT("Turns"), wxT("1|2"));
    const wxString typed = definition->GenerateSetterCalls(dial, wxT("m_dial"));
    EXPECT_NE(typed.Find(wxT("m_dial->SetSpot(wxPoint(1, 2));")), wxNOT_FOUND) << typed;
    EXPECT_NE(typed.Find(wxT(".Add(2);")), wxNOT_FOUND) << typed;
}

TEST_F(XRCImportKindsTest, TheWindowTagsOfABookTheLoaderSetsNothingUpOfStayForTheFile)
{
    // The choice book's handler makes it with its position, size and style
    // alone; the notebook's sets the window up.
    const wxString tags = wxT("<exstyle>wxWS_EX_PROCESS_IDLE</exstyle><variant>small</variant><fg>#FF0000</fg>"
                              "<tooltip>Tip</tooltip><font><size>14</size></font>"
                              "<ownfont><weight>bold</weight></ownfont>");
    const wxString page = wxT("<object class=\"%spage\"><label>P</label><object class=\"wxPanel\"/></object>");
    const wxString path = Write(wxT("unsetbook.xrc"),
        wxT("<?xml version=\"1.0\"?><resource version=\"2.5.3.0\"><object class=\"wxPanel\" name=\"ID_P\">")
        wxT("<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">")
        wxT("<object class=\"wxChoicebook\" name=\"ID_CHOICES\">") + tags + wxString::Format(page, wxT("choicebook")) +
        wxT("</object></object><object class=\"sizeritem\"><object class=\"wxNotebook\" name=\"ID_NOTES\">") +
        tags + wxString::Format(page, wxT("notebook")) + wxT("</object></object></object></object></resource>"));
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(path, project));
    wbProxy* root = Document(project, 0)->GetElement();
    const struct
    {
        const wxChar* idName;
        bool setUp;
    } books[] = {{wxT("ID_CHOICES"), false}, {wxT("ID_NOTES"), true}};
    for (const auto& book : books)
    {
        wbProxy* element = root->FindProxyByIdName(book.idName);
        ASSERT_NE(element, nullptr) << book.idName;
        const wxString code = element->GenerateCreationCode(wbGEN_CPP);
        for (const wxChar* made : {wxT("->SetExtraStyle("), wxT("->SetWindowVariant("), wxT("->SetForegroundColour("),
                                   wxT("->SetToolTip("), wxT("->SetFont("), wxT("->SetOwnFont(")})
            EXPECT_EQ(code.Contains(made), book.setUp) << book.idName << " " << made << "\n" << code;
    }
    // The file's tags come back for both.
    const wxString again = Export(project);
    for (const wxChar* tag : {wxT("<exstyle>wxWS_EX_PROCESS_IDLE</exstyle>"), wxT("<variant>small</variant>"),
                              wxT("<tooltip>Tip</tooltip>"), wxT("<weight>bold</weight>")})
    {
        const size_t first = again.find(tag);
        ASSERT_NE(first, wxString::npos) << tag << "\n" << again;
        EXPECT_NE(again.find(tag, first + 1), wxString::npos) << tag << "\n" << again;
    }
}

namespace
{
// An element class this program does not have, added as a new one is: it
// declares the XRC classes it reads (its own and an alias) and their
// reader, and registering it makes it known. It comes without a catalogue
// kind, so that the other tests of the program see the catalogue they know.
class wbImportTestLabelProxy : public wbStaticTextProxy
{
    wxDECLARE_DYNAMIC_CLASS(wbImportTestLabelProxy);

public:
    wbProxy* Clone() const override { return new wbImportTestLabelProxy(*this); }
    static void Register()
    {
        wbRegisterElementClass<wbImportTestLabelProxy>();
        wbXRCReading reading;
        reading.m_classes = "wxTestLabel|wxTestCaption";
        reading.m_reader = &ReadXRCTags;
        wbRegisterXRCReading(wxCLASSINFO(wbImportTestLabelProxy)->GetClassName(), reading);
    }
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
    {
        importer.ReadControlBase(element, node);
        element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("caption")));
    }
};
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wbImportTestLabelProxy, wbStaticTextProxy);

TEST_F(XRCImportTest, ANewKindReadsItsOwnClassesOnceRegistered)
{
    const wxString path = Write(wxT("newkind.xrc"), wxT(
        "<?xml version=\"1.0\"?><resource version=\"2.5.3.0\"><object class=\"wxDialog\" name=\"D\"><object class=\"wxBoxSizer\">"
        "<orient>wxVERTICAL</orient>"
        "<object class=\"sizeritem\"><flag>wxALL</flag><border>4</border>"
        "<object class=\"wxTestLabel\" name=\"ID_ONE\"><caption>One</caption></object></object>"
        "<object class=\"sizeritem\"><object class=\"wxTestCaption\" name=\"ID_TWO\">"
        "<caption>T_wo</caption><tooltip>Tip</tooltip></object></object>"
        "</object></object></resource>"));
    // Unknown, the class is kept as a foreign control, and written back.
    pmProject* project = nullptr;
    ASSERT_TRUE(Import(path, project));
    wbProxy* before = Document(project, 0)->GetElement()->FindProxyByIdName(wxT("ID_ONE"));
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->HasTrait(wbTRAIT_FOREIGN_CONTROL));
    EXPECT_EQ(before->GetPropertyString(wbPROP_CLASS), wxString(wxT("wxTestLabel")));
    EXPECT_NE(Export(project).Find(wxT("wxTestLabel")), wxNOT_FOUND);

    wbImportTestLabelProxy::Register();
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(Import(path, project, &importer));
    EXPECT_TRUE(importer.GetProblems().empty());
    wbProxy* dialog = Document(project, 0)->GetElement();
    for (const wxChar* name : {wxT("ID_ONE"), wxT("ID_TWO")})
    {
        wbProxy* label = dialog->FindProxyByIdName(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(wxIsKindOf(label, wbImportTestLabelProxy)) << name;
    }
    wbProxy* one = dialog->FindProxyByIdName(wxT("ID_ONE"));
    wbProxy* two = dialog->FindProxyByIdName(wxT("ID_TWO"));
    // The kind's reader ran, after the shared steps (the sizer item's
    // border, the tool tip).
    EXPECT_EQ(one->GetPropertyString(wbPROP_LABEL), wxString(wxT("One")));
    EXPECT_EQ(one->GetPropertyLong(wbPROP_BORDER), 4);
    EXPECT_EQ(two->GetPropertyString(wbPROP_LABEL), wxString(wxT("T&wo")));
    EXPECT_EQ(two->GetPropertyString(wbPROP_TOOLTIP_TEXT), wxString(wxT("Tip")));
}

namespace
{
// What XRC cannot carry back, with the reason; a class's entry with no
// property stands for all of its properties.
struct KnownLoss
{
    const wxChar* elementClass;
    const wxChar* property;
    const char* reason;
};
const KnownLoss kKnownLosses[] = {
    {wxT("wbMediaCtrlProxy"), wxT(""), "no reader yet: the toolkit's loader has no handler either, and the "
                                       "import makes a foreign window of the class"},
    {wxT("wbGLCanvasProxy"), wxT(""), "no reader yet: the toolkit's loader has no handler either, and the "
                                      "import makes a foreign window of the class"},
    {wxT("wbAuiToolBarProxy"), wxT(""), "no reader yet: the import makes a foreign window of the class"},
    {wxT("wbContextHelpButtonProxy"), wxT(""), "written as the bitmap button the loader makes of it, and read "
                                               "back as one"},
    {wxT("wbPropertySheetDialogProxy"), wxT("Base class"), "a base class of the user's own is the resource's "
                                                           "class, which no design is made of"},
    {wxT("wbWizardProxy"), wxT("wxWS_EX_BLOCK_EVENTS"),
     "the loader's wizard blocks its command events unless the file names other extra styles, which take "
     "their place: a wizard written blocking them with others, or without any extra style, is read as the "
     "loader makes it"},
    {wxT("wbPropertySheetDialogProxy"), wxT("wxWS_EX_BLOCK_EVENTS"),
     "the loader adds the extra styles a file gives to the dialog's own, which block its command events: a "
     "property sheet written with other extra styles is read as the loader makes it, blocking them"},
    {wxT("wbStatusBarProxy"), wxT("Field widths"),
     "the loader reads the widths as numbers, one a field, and none for a bar of one field: they are read as "
     "it reads them"},
};

// The choice, list, tool and tree books' and the status bar's handlers set
// nothing of the window up: what the design writes of every window's (its
// font, colours, help, tool tip, state and extra style) is read back as tags
// for the XRC file alone, which the code does not make, as the loader does
// not.
const wxChar* const kUnsetWindows[] = {wxT("wbChoicebookProxy"), wxT("wbListbookProxy"), wxT("wbToolbookProxy"),
                                       wxT("wbTreebookProxy"), wxT("wbStatusBarProxy")};
const wxChar* const kUnsetWindowProperties[] = {wxT("Help text"),         wxT("Tooltip text"), wxT("Background colour"),
                                                wxT("Foreground colour"), wxT("Font"),         wxT("Enabled")};

bool IsKnownLoss(const wxString& elementClass, const wxString& property)
{
    if (std::find(std::begin(kUnsetWindows), std::end(kUnsetWindows), elementClass) != std::end(kUnsetWindows) &&
        (property.StartsWith(wxT("wxWS_EX_")) ||
         std::find(std::begin(kUnsetWindowProperties), std::end(kUnsetWindowProperties), property) !=
             std::end(kUnsetWindowProperties)))
        return true;
    for (const KnownLoss& loss : kKnownLosses)
        if (elementClass == loss.elementClass && (property == loss.property || !*loss.property))
            return true;
    return false;
}

// Every kind of the catalogue, put into a design, written as XRC with its
// properties off their defaults, read back and compared property by
// property. A property counts as written when changing it alone changes the
// file; what is written must come back.
class XRCRoundTripTest : public XRCImportTest
{
protected:
    struct Host
    {
        const wxChar* elementClass;
        const wxChar* topLevel;
        std::vector<const wxChar*> inside;  // the elements between, outermost first
    };
    // Where a class's element stands in a design; any class not named goes
    // into a dialog's box sizer.
    static Host HostOf(const wxString& elementClass)
    {
        static const Host hosts[] = {
            {wxT("wbMenuBarProxy"), wxT("wbFrameProxy"), {}},
            {wxT("wbToolBarProxy"), wxT("wbFrameProxy"), {}},
            {wxT("wbStatusBarProxy"), wxT("wbFrameProxy"), {}},
            {wxT("wbMenuProxy"), wxT("wbFrameProxy"), {wxT("wbMenuBarProxy")}},
            {wxT("wbSubmenuProxy"), wxT("wbFrameProxy"), {wxT("wbMenuBarProxy"), wxT("wbMenuProxy")}},
            {wxT("wbMenuItemProxy"), wxT("wbFrameProxy"), {wxT("wbMenuBarProxy"), wxT("wbMenuProxy")}},
            {wxT("wbMenuSeparatorProxy"), wxT("wbFrameProxy"), {wxT("wbMenuBarProxy"), wxT("wbMenuProxy")}},
            {wxT("wbToolBarButtonProxy"), wxT("wbFrameProxy"), {wxT("wbToolBarProxy")}},
            {wxT("wbToolBarSeparatorProxy"), wxT("wbFrameProxy"), {wxT("wbToolBarProxy")}},
            {wxT("wbWizardPageProxy"), wxT("wbWizardProxy"), {}},
        };
        for (const Host& host : hosts)
            if (elementClass == host.elementClass)
                return host;
        return {nullptr, wxT("wbDialogProxy"), {wxT("wbBoxSizerProxy")}};
    }

    // A design in a new project holding an element of the class; the element.
    wbProxy* Place(pmProject*& project, const wxString& elementClass, bool topLevel)
    {
        project = MakeProject(wxString::Format(wxT("roundtrip%d.fwp"), ++m_projects));
        if (topLevel)
            return AddTopLevel(project, wxT("RoundTrip"), elementClass) ? Root() : nullptr;
        const Host host = HostOf(elementClass);
        if (!AddTopLevel(project, wxT("RoundTrip"), host.topLevel))
            return nullptr;
        wbProxy* parent = Root();
        for (const wxChar* between : host.inside)
            if (!(parent = AddElement(parent, between)))
                return nullptr;
        return AddElement(parent, elementClass);
    }

    // A value off the property's present one that the designer accepts.
    static wxVariant OffDefault(const wbProperty& property)
    {
        const wxString type = property.GetType();
        const wxString editor = property.GetEditorKind();
        if (type == wxT("bool"))
            return wxVariant(!property.GetValueAsBool());
        if (type == wxT("long"))
        {
            const long value = property.GetValueAsLong();
            return wxVariant(value == -1 ? 23L : value + 1);
        }
        if (type == wxT("double"))
            return wxVariant(property.GetValueAsDouble() + 1.5);
        const wxString value = property.GetValueAsString();
        for (const wxString& choice : property.GetChoices())
            if (choice != value && !choice.empty())
                return wxVariant(choice);
        if (editor == wxT("colour"))
            return wxVariant(wxString(value == wxT("FF8000") ? wxT("0080FF") : wxT("FF8000")));
        if (property.GetName().StartsWith(wxT("Growable")))
            return wxVariant(wxString(wxT("1")));
        if (editor == wxT("font"))
            return wxVariant(wxString(wxT("12, wxSWISS, wxNORMAL, wxBOLD, false")));
        // A custom style read from a file stays one when it is a style the
        // loader takes for every window (one no kind has a flag for); a name
        // the designer does not know is kept for the XRC file alone.
        if (property.GetName() == wxT("Custom styles"))
            return wxVariant(wxString(wxT("wxTRANSPARENT_WINDOW")));
        return wxVariant(value.empty() ? wxString(wxT("x_1")) : value + wxT("2"));
    }

    // Sets the value as the property editor does: a flag of an exclusive
    // group clears the others of its group. The properties changed, with
    // the values they had.
    static std::vector<std::pair<wbProperty*, wxVariant>> Set(wbProxy* element, const wxString& name,
                                                               const wxVariant& value)
    {
        wbProperty* property = element->GetProperties().FindProperty(name);
        std::vector<std::pair<wbProperty*, wxVariant>> before{{property, property->GetValue()}};
        property->SetValue(value);
        if (property->GetExclusiveGroup().empty() || value.GetType() != wxT("bool") || !value.GetBool())
            return before;
        wbProperties& properties = element->GetProperties();
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            wbProperty* other = properties.GetNth(i);
            if (other != property && other->GetExclusiveGroup() == property->GetExclusiveGroup() &&
                other->GetType() == wxT("bool"))
            {
                before.emplace_back(other, other->GetValue());
                other->SetValue(false);
            }
        }
        return before;
    }

    // Exports the project, imports the file; the element at the place of
    // the original (found by its identifier name, else by its path).
    wbProxy* ReadBack(pmProject* project, wbProxy* original, const wxString& name)
    {
        const wxString path = Write(name, Export(project));
        pmProject* second = nullptr;
        if (!Import(path, second) || !Document(second, 0))
            return nullptr;
        wbProxy* root = Document(second, 0)->GetElement();
        const wxString idName = original->GetPropertyString(wbPROP_ID_NAME);
        if (!original->GetParent())
            return root;
        if (!idName.empty())
            if (wbProxy* found = root->FindProxyByIdName(idName))
                return found;
        std::vector<size_t> steps;
        for (wbProxy* at = original; at->GetParent(); at = at->GetParent())
            steps.insert(steps.begin(), size_t(at->GetParent()->GetChildIndex(at)));
        wbProxy* at = root;
        for (size_t step : steps)
            at = at && step < at->GetChildCount() ? at->GetChild(step) : nullptr;
        return at;
    }

    // The properties the element writes: changing one alone changes the file.
    std::vector<std::pair<wxString, wxVariant>> WrittenProperties(pmProject* project, wbProxy* element,
                                                                  const wxArrayString& fixed = wxArrayString())
    {
        std::vector<std::pair<wxString, wxVariant>> written;
        const wxString baseline = Export(project);
        wbProperties& properties = element->GetProperties();
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            wbProperty* property = properties.GetNth(i);
            if (fixed.Index(property->GetName()) != wxNOT_FOUND)
                continue;
            const wxVariant changed = OffDefault(*property);
            const auto before = Set(element, property->GetName(), changed);
            if (Export(project) != baseline)
                written.emplace_back(property->GetName(), changed);
            for (const auto& value : before)
                value.first->SetValue(value.second);
        }
        return written;
    }

    // Places an element of the class (with the presets, which stay as they
    // are), writes it with every property it writes off its default, reads
    // it back and compares; the file written with its defaults.
    wxString ExpectReadsBack(const wxString& elementClass, bool topLevel,
                             const std::vector<std::pair<wxString, wxString>>& presets)
    {
        pmProject* project = nullptr;
        wbProxy* element = Place(project, elementClass, topLevel);
        EXPECT_NE(element, nullptr);
        if (!element)
            return wxString();
        const auto prepare = [&presets](wbProxy* placed) {
            if (placed->HasProperty(wbPROP_ID_NAME) && placed->GetParent())
                placed->SetPropertyString(wbPROP_ID_NAME, wxT("ID_ROUNDTRIP"));
            for (const auto& preset : presets)
                placed->SetPropertyString(preset.first, preset.second);
        };
        prepare(element);
        wxArrayString fixed;
        for (const auto& preset : presets)
            fixed.Add(preset.first);
        const auto written = WrittenProperties(project, element, fixed);
        const wxString defaults = Export(project);
        if (written.empty() && !defaults.Contains(wxT("ID_ROUNDTRIP")))
            return defaults;  // the kind writes nothing of its own
        wbProxy* same = ReadBack(project, element, elementClass + wxT("-defaults.xrc"));
        EXPECT_NE(same, nullptr) << defaults;
        if (!same)
            return defaults;
        if (!IsKnownLoss(elementClass, wxEmptyString)) {
            EXPECT_TRUE(same->IsExactlyClass(elementClass)) << same->GetClassInfo()->GetClassName();
        }
        for (const auto& preset : presets)
            EXPECT_EQ(same->GetPropertyString(preset.first), preset.second) << preset.first;

        // All at once; what differs then is tried again alone, since some
        // values rule out others (one alignment of several).
        for (const auto& setting : written)
            Set(element, setting.first, setting.second);
        wbProxy* back = ReadBack(project, element, elementClass + wxT(".xrc"));
        for (const auto& setting : written)
        {
            wbProperty* property = back ? back->GetProperties().FindProperty(setting.first) : nullptr;
            if (property && property->GetValueAsString() == setting.second.MakeString())
                continue;
            // Alone, with every other property at its default.
            pmProject* single = nullptr;
            wbProxy* fresh = Place(single, elementClass, !element->GetParent());
            prepare(fresh);
            Set(fresh, setting.first, setting.second);
            wbProxy* alone = ReadBack(single, fresh, elementClass + wxT("-") + setting.first + wxT(".xrc"));
            wbProperty* aloneProperty = alone ? alone->GetProperties().FindProperty(setting.first) : nullptr;
            const wxString got = aloneProperty ? aloneProperty->GetValueAsString() : wxString(wxT("(none)"));
            if (got != setting.second.MakeString() && !IsKnownLoss(elementClass, setting.first))
                ADD_FAILURE() << elementClass << " \"" << setting.first << "\" wrote " << setting.second.MakeString()
                              << ", read " << got;
        }
        return defaults;
    }

    int m_projects = 0;
};

}  // namespace

TEST_F(XRCRoundTripTest, EveryKindReadsBackWhatItWrites)
{
    LogCapture log;
    wxArrayString classes;
    for (const wbElementKind& kind : wbGetElementKinds())
    {
        const wxString elementClass = kind.GetClassName();
        if (elementClass.empty() || classes.Index(elementClass) != wxNOT_FOUND)
            continue;
        classes.Add(elementClass);
        SCOPED_TRACE(elementClass);
        const bool topLevel = kind.GetCreation().parentRule == wbPARENT_NEW_DOCUMENT ||
                              (kind.GetXRCReading().m_flags & wbXRC_TOP_LEVEL) != 0;
        ExpectReadsBack(elementClass, topLevel, {});
    }
    // A foreign window of a class the toolkit's loader makes is written as
    // that class: the loader makes it, the import makes the foreign window
    // again, and that writes the same file.
    for (const wxChar* loaderMade : {wxT("wxCommandLinkButton"), wxT("wxBannerWindow")})
    {
        SCOPED_TRACE(loaderMade);
        LogCapture told;
        const wxString written = ExpectReadsBack(wxT("wbForeignCtrlProxy"), false, {{wbPROP_CLASS, loaderMade}});
        ASSERT_FALSE(written.empty());
        const wxString path = Write(wxString(loaderMade) + wxT("-loaded.xrc"), written);
        const wxArrayString names = ListXRCResources(path);
        ASSERT_EQ(names.size(), 1u);
        wxXmlResource loader(wxXRC_USE_LOCALE);
        loader.InitAllHandlers();
        ASSERT_TRUE(loader.Load(path));
        wxDialog loaded;
        ASSERT_TRUE(loader.LoadDialog(&loaded, nullptr, names[0]));
        EXPECT_TRUE(IsMadeAs(loaded.FindWindow(wxXmlResource::GetXRCID(wxT("ID_ROUNDTRIP"))), loaderMade));
        pmProject* imported = nullptr;
        ASSERT_TRUE(Import(path, imported));
        wbProxy* back = Document(imported, 0)->GetElement()->FindProxyByIdName(wxT("ID_ROUNDTRIP"));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->IsExactlyClass(wxT("wbForeignCtrlProxy")));
        EXPECT_EQ(back->GetPropertyString(wbPROP_CLASS), loaderMade);
        EXPECT_EQ(std::string(Export(imported).utf8_str()), std::string(written.utf8_str()));
        EXPECT_FALSE(told.Contains(wxT("cannot make"))) << told.Dump();
    }
}

// --- the record of each toolkit class, held against the installed toolkit ---
//
// Every style name the installed headers define for a class is tried on the
// toolkit's XRC loader one object at a time, and what the loader takes must
// be what an import of the same object gives the C++ and writes back; the
// default style, the kept tags' names, the headers and the handlers must be
// the toolkit's too.
namespace
{
// The libraries of the handlers an application adds itself, linked as such
// an application links them, so that the toolkit knows their classes.
const wxClassInfo* const kAddedHandlers[] = {
    wxCLASSINFO(wxRichTextCtrlXmlHandler), wxCLASSINFO(wxAuiXmlHandler), wxCLASSINFO(wxAuiToolBarXmlHandler),
    wxCLASSINFO(wxStyledTextCtrlXmlHandler), wxCLASSINFO(wxRibbonXmlHandler)};

// A class the loader crashes on outside its holder: a child frame without
// its parent frame, a ribbon's page, panel, button bar or gallery outside a
// ribbon bar.
bool NeedsItsHolder(const wxString& className)
{
    return className.Contains(wxT("ChildFrame")) || className == wxT("wxAuiPaneInfo") ||
           className.StartsWith(wxT("wxWizardPage")) || className == wxT("wxMenuItem") ||
           (className.StartsWith(wxT("wxRibbon")) && className != wxT("wxRibbonBar"));
}

bool IsTopLevelClass(const wxString& className)
{
    return className == wxT("wxDialog") || className == wxT("wxWizard") || IsFrameClassName(className);
}

// Bars a frame holds.
bool IsFrameBarClass(const wxString& className)
{
    return className == wxT("wxStatusBar") || className == wxT("wxToolBar") || className == wxT("wxMenuBar");
}

// One object of the class with the style (none when empty), named; inside
// the holder a class of its kind needs.
wxString ResourceText(const wxString& className, const std::vector<std::pair<wxString, wxString>>& styled)
{
    wxString text = wxT("<?xml version=\"1.0\"?>\n<resource>\n");
    for (const auto& [name, style] : styled)
    {
        const wxString styleTag = style.empty() ? wxString() : wxT("<style>") + style + wxT("</style>");
        // What the loader needs an object of a few classes to hold: a
        // splitter's window, a collapsible pane's label, a link's address.
        wxString content;
        if (className == wxT("wxSplitterWindow"))
            content = wxT("<object class=\"wxPanel\" name=\"") + name + wxT("_PANE\"/>");
        else if (className == wxT("wxCollapsiblePane"))
            content = wxT("<label>Details</label>");
        else if (className == wxT("wxHyperlinkCtrl"))
            content = wxT("<label>Site</label><url>https://example.org/</url>");
        wxString object = wxT("<object class=\"") + className + wxT("\" name=\"") + name + wxT("\">") +
                          styleTag + content + wxT("</object>");
        // A sizer stands in a sizer item, as files give it: the loader
        // leaves one given straight to a window (a standard button row)
        // to nobody.
        if (className.EndsWith(wxT("Sizer")))
            object = wxT("<object class=\"wxBoxSizer\"><object class=\"sizeritem\">") + object +
                     wxT("</object></object>");
        if (IsTopLevelClass(className))
            text += object + wxT("\n");
        else
            text += wxT("<object class=\"") + wxString(IsFrameBarClass(className) ? wxT("wxFrame") : wxT("wxDialog")) +
                    wxT("\" name=\"") + name + wxT("_HOLDER\">") + object + wxT("</object>\n");
    }
    return text + wxT("</resource>\n");
}

// What the loader makes of one object of the class with the style: its
// window style, or -1 when it reports the style, fails or asserts.
struct Loaded
{
    bool made = false;
    long style = 0;
    wxString complaint;
    // Whether the toolkit asserted while the loader made it.
    bool asserted = false;
};

int g_probeAsserts = 0;

void NoteAssert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++g_probeAsserts;
}

Loaded LoadWithLoader(const wxString& folder, const wxString& className, const wxString& style,
                      const wxString& extraTags = wxString())
{
    Loaded loaded;
    wxString text = ResourceText(className, {{wxT("ID_PROBE"), style}});
    if (!extraTags.empty())
        text.Replace(wxT("name=\"ID_PROBE\">"), wxT("name=\"ID_PROBE\">") + extraTags);
    const wxString path = folder + wxT("/probe.xrc");
    if (!WriteBytes(path, Utf8(text)))
        return loaded;
    // One loader for the whole run, with the handlers an application adds
    // for the classes that need them; it outlives the windows it made, whose
    // destruction its handlers watch.
    static wxXmlResource* const shared = [] {
        auto* made = new wxXmlResource(wxXRC_NO_RELOADING);
        made->InitAllHandlers();
        wxArrayString added;
        for (const wbToolkitClass& record : wbGetToolkitClasses())
            if (record.m_handler && added.Index(record.m_handler) == wxNOT_FOUND)
                if (const wxClassInfo* handler = wxClassInfo::FindClass(record.m_handler))
                {
                    added.Add(record.m_handler);
                    made->AddHandler(static_cast<wxXmlResourceHandler*>(handler->CreateObject()));
                }
        return made;
    }();
    wxXmlResource& loader = *shared;
    LogCapture log;
    const wxAssertHandler_t previous = wxSetAssertHandler(NoteAssert);
    const int asserts = g_probeAsserts;
    wxWindow* window = nullptr;
    if (loader.Load(path))
    {
        if (IsTopLevelClass(className))
            window = wxDynamicCast(loader.LoadObject(nullptr, wxT("ID_PROBE"), className), wxWindow);
        else
        {
            wxObject* holder = loader.LoadObject(nullptr, wxT("ID_PROBE_HOLDER"),
                                                 IsFrameBarClass(className) ? wxT("wxFrame") : wxT("wxDialog"));
            if (auto* top = wxDynamicCast(holder, wxWindow))
            {
                // By its identifier: the loader names not every window it
                // makes (an AUI notebook keeps the toolkit's name).
                window = top->FindWindow(wxXmlResource::GetXRCID(wxT("ID_PROBE")));
                if (!window)
                    window = top->FindWindow(wxT("ID_PROBE"));
                const wxClassInfo* info = wxClassInfo::FindClass(className);
                if (window && (!info || window->IsKindOf(info)))
                {
                    loaded.made = true;
                    loaded.style = window->GetWindowStyleFlag();
                }
                delete top;
                window = nullptr;
            }
        }
    }
    if (window)
    {
        loaded.made = true;
        loaded.style = window->GetWindowStyleFlag();
        delete window;
    }
    loader.Unload(path);
    wxSetAssertHandler(previous);
    loaded.asserted = g_probeAsserts != asserts;
    // A style the toolkit asserts on is one the loader took; what the
    // window then makes of it is the toolkit's, whoever passes it.
    for (const wxString& message : log.Messages())
        loaded.complaint += message + wxT("\n");
    if (!loaded.complaint.empty())
        loaded.made = false;
    return loaded;
}

class ToolkitClassesTest : public DesignProjectTest
{
};
}  // namespace

// For every class, the style names the installed headers define with the
// prefixes of the names the program knows for it or its header defines:
// the loader takes a name exactly when an import of the same object gives
// it to the C++ and to the file it writes again, without keeping it aside.
TEST_F(ToolkitClassesTest, EveryClassTakesTheStylesTheLoaderTakes)
{
    ASSERT_FALSE(ToolkitIncludeFolder().empty());
    ASSERT_FALSE(HeaderNames().empty());
    const wxString folder = m_dir.Path();
    std::set<wxString> held;
    std::set<std::pair<std::string, std::string>> keptAside;   // name, class
    for (const auto& [className, elementClass] : ClassesToHold())
    {
        SCOPED_TRACE(Utf8(className));
        // A class the loader cannot make on its own (a page, a frame's
        // child window, a class of a library the program does not load) is
        // held through its holders' tests.
        if (NeedsItsHolder(className))
            continue;
        const Loaded plain = LoadWithLoader(folder, className, wxString());
        if (!plain.made)
            continue;
        // A handler that reads no style (an info bar's) takes any name
        // without a word, and the window has none of them.
        if (LoadWithLoader(folder, className, wxT("wxPROBE_NO_SUCH_STYLE")).made)
            continue;
        held.insert(className);

        if (const wbToolkitClass* record = wbFindToolkitClass(className))
        {
            if (record->m_header)
            {
                EXPECT_TRUE(wxFileExists(ToolkitIncludeFolder() + wxT("/") + record->m_header)) << Utf8(className);
            }
            if (record->m_handlerHeader)
            {
                EXPECT_TRUE(wxFileExists(ToolkitIncludeFolder() + wxT("/") + record->m_handlerHeader));
            }
        }
        const std::vector<wxString> candidates = StyleCandidates(className, elementClass);

        // What the loader takes, one object a name.
        std::set<wxString> loaderTakes;
        std::map<wxString, wxString> complaints;
        for (const wxString& name : candidates)
        {
            const Loaded loaded = LoadWithLoader(folder, className, name);
            if (loaded.made)
                loaderTakes.insert(name);
            else
                complaints[name] = loaded.complaint;
        }

        // What the program takes: one file of an object a name, imported.
        std::vector<std::pair<wxString, wxString>> styled;
        for (size_t i = 0; i < candidates.size(); ++i)
            styled.push_back({wxString::Format(wxT("ID_PROBE_%zu"), i), candidates[i]});
        const wxString path = folder + wxT("/") + className + wxT(".xrc");
        ASSERT_TRUE(WriteBytes(path, Utf8(ResourceText(className, styled))));
        pmProject* project = MakeProject(className + wxT(".fwp"));
        wbXRCImporter importer(nullptr, false);
        {
            LogCapture quiet;
            ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
        }
        wbXRCExporter exporter;
        wxString exported;
        ASSERT_TRUE(exporter.ExportToString(project->GetRootDocument(), wxT("UTF-8"), exported));
        wxStringInputStream exportedStream(exported);
        wxXmlDocument written(exportedStream);
        ASSERT_TRUE(written.IsOk());
        std::map<wxString, wxString> writtenStyles;
        std::function<void(wxXmlNode*)> collect = [&](wxXmlNode* node) {
            for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            {
                if (child->GetName() == wxT("style") && node->HasAttribute(wxT("name")))
                    writtenStyles[node->GetAttribute(wxT("name"))] = child->GetNodeContent();
                collect(child);
            }
        };
        collect(written.GetRoot());

        std::map<wxString, wbProxy*> elements;
        for (pmDocument* child : project->GetRootDocument()->GetChildren())
            if (auto* document = wxDynamicCast(child, wbDialogDocument))
                if (wbProxy* top = document->GetElement())
                {
                    int counter = 0;
                    top->AssignCodeVariableNames(counter, false, wxArrayString());
                    for (const auto& entry : styled)
                        if (wbProxy* found = top->FindProxyByIdName(entry.first))
                            elements[entry.first] = found;
                }
        for (const auto& [objectName, name] : styled)
        {
            wbProxy* element = elements.count(objectName) ? elements[objectName] : nullptr;
            bool programTakes = element && element->GetPropertyString(wbPROP_KEPT_XRC_STYLES).empty();
            bool written = false;
            for (wxString piece : wxSplit(writtenStyles[objectName], wxT('|')))
                written = written || (programTakes && piece.Trim(true).Trim(false) == name);
            const wxString code = !element ? wxString()
                                  : IsTopLevelClass(className) ? GenerateStyleCode(element)
                                                               : element->GenerateCreationCode(wbGEN_CPP);
            bool generated = programTakes && code.Contains(name);
            const bool loader = loaderTakes.count(name) > 0;
            // A name the record gives the class is one the loader takes.
            const wbToolkitClass* record = wbFindToolkitClass(className);
            if (record && record->m_styles &&
                wxSplit(record->m_styles, wxT(' '), wxT('\0')).Index(name) != wxNOT_FOUND)
            {
                EXPECT_TRUE(loader) << Utf8(name) << ": " << Utf8(complaints[name]);
            }
            // What the loader takes the import gives the C++ and the file;
            // a flag of the element's own is written as the element writes
            // its flags for the target's version and platforms.
            if (!loader)
                continue;
            // A name the installed headers do not declare (one they keep for
            // the toolkit's earlier versions) is kept for the file alone.
            EXPECT_TRUE(element) << Utf8(name) << " (no element)";
            if (element && !programTakes)
                keptAside.insert({Utf8(name), Utf8(className)});
            // A flag of the element's own, or one it offers under another
            // name of the toolkit's for the style (a notebook's
            // "wxNB_BOTTOM" for "wxBK_BOTTOM"), which the import sets.
            const wbProperty* flag = element ? element->GetProperties().FindProperty(name) : nullptr;
            for (const wxString& alias : wbStyleNameAliases(name))
                if (!flag && element)
                    if ((flag = element->GetProperties().FindProperty(alias)))
                    {
                        EXPECT_TRUE(flag->GetValueAsBool()) << Utf8(name) << " as " << Utf8(alias);
                    }
            // A window the user's code makes is made with its own styles.
            const bool userMade = element && element->HasTrait(wbTRAIT_FOREIGN_CONTROL) &&
                                  !wbFindLoaderMadeClass(className);
            if (programTakes && !userMade && !(flag && !flag->GetStyleGroup().empty()))
            {
                EXPECT_TRUE(written) << Utf8(name) << " written as " << Utf8(writtenStyles[objectName]);
                EXPECT_TRUE(generated) << Utf8(name) << " in " << Utf8(code);
            }
        }
    }
    std::set<std::string> aside;
    std::set<std::string> headers;
    for (const auto& entry : keptAside)
        aside.insert(entry.first);
    for (const wbToolkitClass& record : wbGetToolkitClasses())
        if (record.m_header)
            headers.insert(Utf8(wxString(record.m_header)));
    const UndeclaredNames undeclared =
        FindUndeclaredNames({aside.begin(), aside.end()}, {headers.begin(), headers.end()});
    const std::set<std::string> notDeclared(undeclared.names.begin(), undeclared.names.end());
    for (const auto& entry : keptAside)
        if (!notDeclared.count(entry.first))
            ADD_FAILURE() << entry.first << " of " << entry.second << " kept for the file alone";
    // Among them the labels, texts, rich texts, buttons, spin controls,
    // books and status bars whose styles were once dropped.
    for (const wxChar* className : {wxT("wxStaticText"), wxT("wxTextCtrl"), wxT("wxRichTextCtrl"), wxT("wxButton"),
                                    wxT("wxSpinCtrl"), wxT("wxToolbook"), wxT("wxStatusBar"), wxT("wxSplitterWindow"),
                                    wxT("wxNotebook"), wxT("wxListbook"), wxT("wxChoicebook"), wxT("wxAuiNotebook"),
                                    wxT("wxMDIParentFrame")})
        EXPECT_TRUE(held.count(className)) << Utf8(wxString(className));
}

// The default style the import gives an object without a "style" tag
// builds the window the loader builds without one; each name a kept tag
// takes is one the loader reads without a word; each header a record names
// is installed, and each handler is a class of the toolkit's.
TEST_F(ToolkitClassesTest, DefaultStylesKeptTagNamesHeadersAndHandlersAreTheToolkits)
{
    const wxString include = ToolkitIncludeFolder();
    ASSERT_FALSE(include.empty());
    for (const wxClassInfo* handler : kAddedHandlers)
        ASSERT_NE(handler, nullptr);
    const wxString folder = m_dir.Path();
    int defaults = 0, tagNames = 0;
    for (const wbToolkitClass& record : wbGetToolkitClasses())
    {
        const wxString className = record.m_className;
        SCOPED_TRACE(Utf8(className));
        for (const wxChar* header : {record.m_header, record.m_headerBefore})
            if (header)
            {
                EXPECT_TRUE(wxFileExists(include + wxT("/") + header)) << Utf8(wxString(header));
            }
        if (record.m_handler)
        {
            EXPECT_NE(wxClassInfo::FindClass(record.m_handler), nullptr) << Utf8(wxString(record.m_handler));
            EXPECT_TRUE(wxFileExists(include + wxT("/") + record.m_handlerHeader));
        }
        if (!className.StartsWith(wxT("wx")) || NeedsItsHolder(className))
            continue;
        const Loaded plain = LoadWithLoader(folder, className, wxString());
        // The loader has a handler for each class the record says it makes
        // (none for the old check list).
        if (wbLoaderMakesClass(className))
        {
            EXPECT_FALSE(plain.complaint.Contains(wxT("no handler found"))) << Utf8(plain.complaint);
        }
        if (!plain.made)
            continue;
        wxString style;
        if (wbXRCLoaderDefaultStyle(nullptr, className, style))
        {
            ++defaults;
            for (const wxString& written : {style, wxString(record.m_defaultExpansion ? record.m_defaultExpansion : wxT(""))})
            {
                if (written.empty())
                    continue;
                const Loaded styled = LoadWithLoader(folder, className, written);
                EXPECT_TRUE(styled.made) << Utf8(written) << ": " << Utf8(styled.complaint);
                EXPECT_FALSE(styled.asserted) << Utf8(written);
                // Where the loader's own window without a style is one the
                // toolkit asserts on (a list control without a view), the
                // import gives the window the toolkit's default instead.
                if (!plain.asserted)
                {
                    EXPECT_EQ(styled.style, plain.style) << Utf8(written);
                }
            }
        }
        else
        {
            EXPECT_FALSE(plain.asserted) << "the record gives no sound style for an object without one";
        }
        for (const wbKeptTagNames& tag : record.m_keptNames)
            for (const wxString& name : wxSplit(tag.m_names, wxT(' '), wxT('\0')))
            {
                ++tagNames;
                const wxString text = wxT("<") + wxString(tag.m_tag) + wxT(">") + name + wxT("</") + tag.m_tag + wxT(">");
                const Loaded read = LoadWithLoader(folder, className, wxString(), text);
                EXPECT_TRUE(read.made) << Utf8(text) << ": " << Utf8(read.complaint);
            }
    }
    // The dialog's, the panel's, the spin control's, ... and the flexible
    // grid's, the status bar's, the info bar's, ... were tried.
    EXPECT_TRUE(defaults && tagNames);
}
