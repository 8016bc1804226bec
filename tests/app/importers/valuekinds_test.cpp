// Whatever a stranger's file says reaches the generated C++ only through
// the writer of the kind its property declares (wbCodeKind): an escaped
// literal, a name of a closed set, a checked number, a C++ name held to its
// grammar, and never as code. Every property of every kind the catalogue
// registers, and every tag and attribute the XRC reader asks for, carries
// C++ in the forms a file can hold it (a call, a string symbol, a quote, a
// line end closing a condition, a trigraph, a comment's end); the designs are
// stored as an import stores them and generated in each working mode that
// writes C++; the code compiles without a warning under C++11, 14 and 17 and
// holds no identifier of a payload as code, read with trigraphs or without.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "codegen/importedtexts.h"
#include "codegen/xrcimport.h"
#include "codegen/projectgeneration.h"
#include "codegen/xrcexporter.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/namecheck.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "support/codepayloads.h"
#include "support/cpptokens.h"
#include "support/designerrun.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/xrcclasses.h"

using namespace fwtest;

namespace
{
// The working modes whose generation writes C++.
const long kCodeModes[] = {wbWORKING_MODE_CPP, wbWORKING_MODE_CPP_LOADING_XRC};

const char* const kStandards[] = {"c++11", "c++14", "c++17"};

// What the test set on one property of one element.
struct SetValue
{
    wbProxy* element;
    wxString property;
    wxString original;
    std::string where;   // kind, class and property, for a failure
};

// The resource around the objects each placement's function gives.
std::string Resource(const std::function<std::string(int placement)>& objectsOf)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n";
    for (int p = 0; p < XRC_PLACEMENTS; ++p)
    {
        const std::string objects = objectsOf(p);
        if (!objects.empty())
            text += std::string(XrcPlacementOf(p).before) + objects + XrcPlacementOf(p).after + "\n";
    }
    return text + "</resource>\n";
}

// An object of the class in a placement, its attributes and tags given; in
// a dialog's sizer it stands in a sizer item (a spacer is one).
std::string Object(const XrcReadClass& read, int placement, const std::string& attributes, const std::string& tags)
{
    const std::string made = "<object class=\"" + read.name + "\"" + attributes + ">" + tags +
                             (placement == XRC_TOP ? "<title>T</title>" : "") + "</object>";
    return placement == XRC_SIZED && read.name != "spacer" ? "<object class=\"sizeritem\">" + made + "</object>\n"
                                                           : made + "\n";
}

// The designer's answers where a design's class names are made unique:
// every design of the element's project counts.
class ProjectWideServices : public DesignProjectServices
{
public:
    void CollectDocumentRoots(wbProxy* element, bool wholeProject, std::vector<wbProxy*>& roots) override
    {
        pmProject* project = element ? element->GetProject() : nullptr;
        if (!wholeProject || !project)
        {
            DesignProjectServices::CollectDocumentRoots(element, wholeProject, roots);
            return;
        }
        std::function<void(pmDocument*)> walk = [&](pmDocument* document) {
            for (pmDocument* child : document->GetChildren())
            {
                auto* design = wxDynamicCast(child, wbDialogDocument);
                if (design && design->GetElement() && design->GetTopDialogDocument() == design)
                    roots.push_back(design->GetElement());
                else
                    walk(child);
            }
        };
        walk(project->GetRootDocument());
        wbProxy* own = element->GetRootProxy(false);
        if (own && std::find(roots.begin(), roots.end(), own) == roots.end())
            roots.push_back(own);
    }
};

class ValueKindsTest : public DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        wbSetModelServices(&m_projectWide);
    }

    // A project of the mode, its designs writing their files into the
    // project's folder.
    pmProject* CodeProject(const wxString& name, long mode)
    {
        pmProject* project = MakeProject(name + wxT(".fwp"));
        auto* data = new wbDialogModuleClientData;
        data->m_workingMode = mode;
        data->m_xrcFilename = name + wxT(".xrc");
        wbAttachProjectDesignData(project, data);
        return project;
    }
    wbProxy* Design(pmProject* project, const wxString& elementClass)
    {
        const wxString stem = wxString::Format(wxT("design%d"), ++m_designs);
        wbDialogDocument* document = AddTopLevel(project, wxT("Design") + stem.Mid(6), elementClass);
        if (!document)
            return nullptr;
        wbProxy* root = document->GetElement();
        for (const auto& file : {std::make_pair(wbPROP_HEADER_FILENAME, wxT(".h")),
                                 std::make_pair(wbPROP_IMPLEMENTATION_FILENAME, wxT(".cpp")),
                                 std::make_pair(wbPROP_XRC_FILENAME, wxT(".xrc"))})
            if (root->HasProperty(file.first))
                root->SetPropertyString(file.first, stem + file.second);
        m_roots.push_back(root);
        return root;
    }

    // Every string value of the element that is no style flag, set to the
    // form around an identifier of its own.
    void SetPayloads(wbProxy* element, const CodePayloadForm& form, const std::string& kind)
    {
        const wbProperties& properties = element->GetProperties();
        std::vector<std::pair<wxString, wxString>> values;
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            const wbProperty* property = properties.GetNth(i);
            // The names of the design's own files keep theirs: what of a
            // file's name an include cannot hold is the name check's.
            if (property->GetValueKind() != wbValueKind::String || !property->GetStyleGroup().empty() ||
                property->GetCodeKind() == wbCodeKind::FileName)
                continue;
            const std::string id = "FWPWN" + std::to_string(m_payloads.size()) + "Q";
            m_payloads[id] = kind + " " + std::string(wxString(element->GetClassInfo()->GetClassName()).utf8_str()) + " \"" +
                             std::string(property->GetName().utf8_str()) + "\" (" + form.name + ")";
            values.emplace_back(property->GetName(), wxString::FromUTF8(form.make(id).c_str()));
            m_set.push_back({element, property->GetName(), property->GetValueAsString(), m_payloads[id]});
        }
        for (const auto& value : values)
            element->SetPropertyString(value.first, value.second);
    }

    // What the name rules refuse goes back to what it was; each refusal is
    // of a C++ name or a file's name, and says so.
    void PutBackRefusedNames()
    {
        for (int pass = 0; pass < 3; ++pass)
            for (const SetValue& set : m_set)
            {
                const wxString refusal = wbGetNameRefusal(set.element, set.property);
                if (refusal.empty())
                    continue;
                const wbCodeKind kind = set.element->GetProperties().FindProperty(set.property)->GetCodeKind();
                EXPECT_TRUE(kind == wbCodeKind::CppName || kind == wbCodeKind::FileName) << set.where;
                EXPECT_TRUE(refusal.StartsWith(wxT("Sorry, \""))) << set.where << ": " << refusal;
                set.element->SetPropertyString(set.property, set.original);
            }
        for (wbProxy* root : m_roots)
        {
            wxArrayString problems;
            EXPECT_TRUE(wbCheckElementNames(root, problems)) << wxJoin(problems, wxT('\n'));
        }
    }

    // Generates the project's code and answers its sources (those of a
    // project before it taken away first).
    std::vector<SourceFile> Generate(pmProject* project)
    {
        wxArrayString before;
        wxDir::GetAllFiles(project->GetDataFolder(), &before, wxEmptyString, wxDIR_FILES);
        for (const wxString& path : before)
            if (path.EndsWith(wxT(".cpp")) || path.EndsWith(wxT(".h")))
                wxRemoveFile(path);
        wbProjectGenerationRun run;
        run.m_code = true;
        run.m_elementXRC = true;
        wxString error;
        EXPECT_TRUE(wbGenerateProjectFiles(project, wbFindProjectDesignData(project), run, error)) << error;
        std::vector<SourceFile> files;
        wxArrayString paths;
        wxDir::GetAllFiles(project->GetDataFolder(), &paths, wxEmptyString, wxDIR_FILES);
        for (const wxString& path : paths)
            if (path.EndsWith(wxT(".cpp")) || path.EndsWith(wxT(".h")))
                files.push_back({std::string(wxFileName(path).GetFullName().utf8_str()), ReadBytes(path)});
        return files;
    }

    // Each payload identifier that stands as code in a source, read with
    // trigraphs and without.
    std::string PayloadsAsCode(const std::vector<SourceFile>& files) const
    {
        std::string found;
        for (const SourceFile& file : files)
            for (const std::string& text : {file.contents, WithTrigraphsReplaced(file.contents)})
                for (const std::string& identifier : CppCodeIdentifiers(text))
                {
                    const auto payload = m_payloads.find(identifier);
                    if (payload != m_payloads.end())
                        found += payload->second + " in " + file.name + "\n";
                }
        return found;
    }

    // The sources with each implementation compiled through one file that
    // includes them all.
    static std::vector<SourceFile> ThroughOneFile(std::vector<SourceFile> files)
    {
        std::string unity = "#include <wx/wx.h>\n";
        for (SourceFile& file : files)
            if (file.name.size() > 4 && file.name.compare(file.name.size() - 4, 4, ".cpp") == 0)
            {
                file.name += ".inc";
                unity += "#include \"" + file.name + "\"\n";
            }
        files.push_back({"unity.cpp", unity});
        return files;
    }

    // The sources compiled as one program's, under each standard.
    static void ExpectCompilesCleanly(const std::vector<SourceFile>& generated, const std::string& what)
    {
        const std::vector<SourceFile> files = ThroughOneFile(generated);
        for (const char* standard : kStandards)
        {
            const RunResult compiled = CompileWithWarnings(files, standard);
            EXPECT_EQ(compiled.exitCode, 0) << what << " " << standard << ":\n" << compiled.output.substr(0, 6000);
            EXPECT_EQ(CodeWarnings(compiled.output), "") << what << " " << standard;
        }
    }

    // The names the rules refuse put back, the project generated: its code
    // holds no payload as code and compiles cleanly. The project is closed.
    void ExpectNoPayloadAsCode(pmProject* project, long mode)
    {
        PutBackRefusedNames();
        LogCapture log;
        const std::vector<SourceFile> files = Generate(project);
        EXPECT_FALSE(files.empty());
        EXPECT_EQ(PayloadsAsCode(files), "");
        ExpectCompilesCleanly(files, "mode " + std::to_string(mode));
        CloseProject(project);
    }

    // Imports the XRC text into the project (its classes named after the
    // file, its files beside the project); the names of the elements made
    // (identifiers and the names their resource keeps) when asked.
    bool ImportXRC(pmProject* project, const std::string& name, const std::string& text,
                   std::set<std::string>* made = nullptr, wbXRCImporter::TagsAsked* asked = nullptr)
    {
        const wxString path = m_dir.File(wxString::FromUTF8(name) + wxT(".xrc"));
        if (!WriteBytes(path, text))
            return false;
        const size_t before = project->GetRootDocument()->GetChildren().size();
        wbXRCImporter importer(nullptr, false);
        importer.Reading().RecordTagsAsked(asked);
        if (!importer.Import(project->GetRootDocument(), path))
            return false;
        size_t index = 0;
        for (pmDocument* child : project->GetRootDocument()->GetChildren())
        {
            auto* document = wxDynamicCast(child, wbDialogDocument);
            if (index++ < before || !document || !document->GetElement())
                continue;
            wbProxy* root = document->GetElement();
            m_roots.push_back(root);
            if (made)
                CollectNames(root, *made);
            if (root->IsStandalone())
                continue;
            const wxString stem = wxString::Format(wxT("xrc%d"), ++m_designs);
            root->SetPropertyString(wbPROP_CLASS, wxT("Imported_") + stem);
            root->SetPropertyString(wbPROP_HEADER_FILENAME, stem + wxT(".h"));
            root->SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME, stem + wxT(".cpp"));
        }
        return true;
    }
    static void CollectNames(wbProxy* element, std::set<std::string>& names)
    {
        for (const wxChar* name : {wbPROP_ID_NAME, wbPROP_KEPT_XRC_NAME})
            if (element->HasProperty(name))
                names.insert(Utf8(element->GetPropertyString(name)));
        for (wbProxy* child : element->GetChildren())
            CollectNames(child, names);
    }

    ProjectWideServices m_projectWide;
    // Where each class's objects make an element (the first place of those
    // it allows; XRC_PLACEMENTS for none), and the tags the readers ask
    // for: an import of every class in every place.
    void PlaceReadClasses(const std::vector<XrcReadClass>& classes, std::vector<int>& placed,
                          std::set<std::string>& tags)
    {
        wbXRCImporter::TagsAsked asked;
        std::set<std::string> made;
        auto probeName = [](int p, size_t c) {
            return "ID_" + std::string(XrcPlacementOf(p).name) + "P" + std::to_string(c);
        };
        {
            pmProject* probe = CodeProject(wxT("probe"), wbWORKING_MODE_CPP);
            LogCapture quiet;
            ImportXRC(probe, "probe", Resource([&](int p) {
                          std::string objects;
                          for (size_t c = 0; c < classes.size(); ++c)
                              if (classes[c].Allows(p))
                                  objects += Object(classes[c], p, " name=\"" + probeName(p, c) + "\"", "");
                          return objects;
                      }),
                      &made, &asked);
            CloseProject(probe);
            m_roots.clear();
        }
        for (const auto& node : asked)
            for (const wxString& tag : node.second)
                if (tag != wxT("object") && tag != wxT("title"))
                    tags.insert(Utf8(tag));
        placed.assign(classes.size(), XRC_PLACEMENTS);
        std::string unplaced;
        for (size_t c = 0; c < classes.size(); ++c)
        {
            for (int p = 0; p < XRC_PLACEMENTS && placed[c] == XRC_PLACEMENTS; ++p)
                if (classes[c].Allows(p) && (made.count(probeName(p, c)) ||
                                             (!classes[c].named && (p == XRC_SIZED || p == XRC_AUI_TOOLS))))
                    placed[c] = p;
            if (placed[c] == XRC_PLACEMENTS)
                unplaced += " " + classes[c].name;
        }
        EXPECT_EQ(unplaced, "");
    }

    int m_designs = 0;
    size_t m_owned = 0;
    std::vector<wbProxy*> m_roots;
    std::map<std::string, std::string> m_payloads;
    std::vector<SetValue> m_set;
};

// The classes a kind makes, with the parent kinds it needs: its own class,
// and the alternative it takes inside an AUI tool bar or a menu.
struct MadeKind
{
    std::string name;
    wxString className;
    const wbElementKind* kind;
    bool topLevel;
};

std::vector<MadeKind> KindsToMake()
{
    std::vector<MadeKind> made;
    for (const wbElementKind& kind : wbGetElementKinds())
    {
        const wbKindCreation& creation = kind.GetCreation();
        std::unique_ptr<wbProxy> probe(wbCreateElement(kind.GetClassName()));
        if (!probe)
            continue;
        // A stand-alone menu or menu bar is a design of its own too.
        made.push_back({kind.GetName(), kind.GetClassName(), &kind,
                        creation.parentRule == wbPARENT_NEW_DOCUMENT || probe->IsStandalone()});
        if (*creation.alternativeClass)
            made.push_back({std::string(kind.GetName()) + " (alternative)",
                            wxString::FromUTF8(creation.alternativeClass), &kind, false});
    }
    return made;
}
}  // namespace

// Every property of every registered kind, in every working mode that
// writes C++, with each payload.
TEST_F(ValueKindsTest, EveryPropertyOfEveryKindReachesTheCodeOnlyThroughItsKind)
{
    const std::vector<MadeKind> kinds = KindsToMake();
    ASSERT_GT(kinds.size(), 80u);
    std::string unplaced;
    for (long mode : kCodeModes)
    {
        SCOPED_TRACE(mode);
        m_set.clear();
        m_roots.clear();
        pmProject* project = CodeProject(wxString::Format(wxT("kinds%ld"), mode), mode);
        // The designs of one payload each.
        for (const CodePayloadForm& form : CodePayloadForms())
        {
            // The places a kind's element may stand, as the designer offers them.
            wbProxy* dialog = Design(project, wxT("wbDialogProxy"));
            wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
            wbProxy* notebook = AddElement(sizer, wxT("wbNotebookProxy"));
            wbProxy* auiTools = AddElement(sizer, wxT("wbAuiToolBarProxy"));
            wbProxy* frame = Design(project, wxT("wbFrameProxy"));
            wbProxy* menuBar = AddElement(frame, wxT("wbMenuBarProxy"));
            wbProxy* menu = AddElement(menuBar, wxT("wbMenuProxy"));
            wbProxy* tools = AddElement(frame, wxT("wbToolBarProxy"));
            wbProxy* wizard = Design(project, wxT("wbWizardProxy"));
            ASSERT_TRUE(notebook && auiTools && menu && tools && wizard);
            const std::vector<wbProxy*> places = {sizer,  tools,  auiTools, menu,    menuBar,
                                                  frame,  wizard, notebook, dialog};
            std::vector<std::pair<wbProxy*, std::string>> elements;
            for (const MadeKind& kind : kinds)
            {
                if (kind.topLevel)
                {
                    // The application is one a project.
                    if (kind.className == wxT("wbAppProxy") && &form != &CodePayloadForms()[0])
                        continue;
                    wbProxy* root = Design(project, kind.className);
                    // Stand-alone menus share one resource class: each has
                    // a function of its own there.
                    if (root && root->HasProperty(wxT("Resource function")))
                        root->SetPropertyString(wxT("Resource function"), wxString::Format(wxT("Create%d"), m_designs));
                    if (root)
                        elements.emplace_back(root, kind.name);
                    continue;
                }
                wbProxy* placed = nullptr;
                for (wbProxy* place : places)
                {
                    std::unique_ptr<wbProxy> probe(wbCreateElement(kind.className));
                    probe->InitialiseElement(place);
                    if (!wbDialogDocument::CanContainElement(place, probe.get()))
                        continue;
                    placed = AddElement(place, kind.className);
                    const wbKindCreation& creation = kind.kind->GetCreation();
                    if (placed && creation.preset != wbPRESET_NONE && creation.presetHook)
                        creation.presetHook(placed, place, creation.preset);
                    break;
                }
                // A class of its own gets a name none other has.
                if (placed && placed->HasOwnClass())
                    placed->SetPropertyString(wbPROP_CLASS, wxString::Format(wxT("Own%zu"), m_set.size() + ++m_owned));
                if (placed)
                    elements.emplace_back(placed, kind.name);
                else if (&form == &CodePayloadForms()[0] && mode == kCodeModes[0])
                    unplaced += " " + kind.name;
            }
            for (const auto& element : elements)
                SetPayloads(element.first, form, element.second);
            // The containers are elements too.
            for (wbProxy* container : {sizer, notebook, auiTools, menuBar, menu, tools})
                SetPayloads(container, form, "container");
            for (wbProxy* root : {dialog, frame, wizard})
                SetPayloads(root, form, "design");
        }
        // As an import leaves what it read.
        for (wbProxy* root : m_roots)
            wbStoreImportedTexts(root);
        ExpectNoPayloadAsCode(project, mode);
    }
    EXPECT_EQ(unplaced, "");
}


// A file's platform names the toolkit's loader's platforms: whatever else
// an object, a sizer item, a spacer, a menu item or a tool says there is
// left out of the code (said once) and kept for the XRC file, and an object
// for no platform the toolkit knows is made on none, as the loader makes it.
// The file that once had the compiled program run a command now builds one
// that runs nothing.
TEST_F(ValueKindsTest, APlatformOfAFileIsTestedOnlyForTheToolkitsPlatforms)
{
    const wxString witness = m_dir.File(wxT("P"));
    const std::string injected = "unix|Y9)&#10;#endif&#10;int X = system(&quot;touch " + Utf8(witness) +
                                 "&quot;);&#10;#if !defined(Y9";
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n"
        "<object class=\"wxDialog\" name=\"ID_HOST\"><title>H</title>\n"
        "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n"
        "<object class=\"sizeritem\"><object class=\"wxButton\" name=\"ID_INJECTED\" platform=\"" + injected +
        "\"><label>B</label></object></object>\n"
        "<object class=\"sizeritem\" platform=\"" + injected +
        "\"><object class=\"wxButton\" name=\"ID_ITEM\"><label>I</label></object></object>\n"
        "<object class=\"spacer\" platform=\"" + injected + "\"><size>5,5</size></object>\n"
        "<object class=\"sizeritem\"><object class=\"wxButton\" name=\"ID_UNIX\" platform=\"unix\">"
        "<label>U</label></object></object>\n"
        "<object class=\"sizeritem\"><object class=\"wxButton\" name=\"ID_MACMSW\" platform=\"mac msw\">"
        "<label>M</label></object></object>\n"
        "<object class=\"sizeritem\"><object class=\"wxButton\" name=\"ID_NOWHERE\" platform=\"gtk|linux\">"
        "<label>N</label></object></object>\n"
        "</object></object>\n"
        "<object class=\"wxDialog\" name=\"ID_WHOLE\" platform=\"" + injected + "\"><title>W</title></object>\n"
        "<object class=\"wxFrame\" name=\"ID_FRAME\"><title>F</title>\n"
        "<object class=\"wxMenuBar\"><object class=\"wxMenu\"><label>M</label>"
        "<object class=\"wxMenuItem\" name=\"ID_MENUITEM\" platform=\"" + injected +
        "\"><label>I</label></object></object></object>\n"
        "<object class=\"wxToolBar\"><object class=\"tool\" name=\"ID_TOOL\" platform=\"" + injected +
        "\"><label>T</label><bitmap stock_id=\"wxART_NEW\"/></object></object>\n"
        "</object>\n</resource>\n";
    pmProject* project = CodeProject(wxT("platforms"), wbWORKING_MODE_CPP);
    LogCapture log;
    ASSERT_TRUE(ImportXRC(project, "platforms", text));
    const std::vector<SourceFile> files = Generate(project);
    std::string code;
    for (const SourceFile& file : files)
        code += file.contents;
    for (const char* name : {"system", "touch", "Y9", "X"})
        EXPECT_FALSE(CppCodeHasIdentifier(code, name)) << name << "\n" << code;
    // Said once, however many objects hold it.
    const std::string said = Utf8(log.Dump());
    const size_t first = said.find("Y9)");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("Y9)", said.find('\n', first)), std::string::npos) << said;
    // The XRC file written from the designs gives the names back.
    wbXRCExporter exporter;
    wxString xrc;
    ASSERT_TRUE(exporter.ExportToString(project->GetRootDocument(), wxT("UTF-8"), xrc));
    EXPECT_NE(Utf8(xrc).find("Y9)&#10;#endif"), std::string::npos) << Utf8(xrc);

    // The windows the compiled dialog makes, by their identifiers.
    std::vector<SourceFile> program = files;
    std::string className, header;
    for (wbProxy* root : m_roots)
        if (root->GetPropertyString(wbPROP_ID_NAME) == wxT("ID_HOST"))
        {
            className = Utf8(root->GetPropertyString(wbPROP_CLASS));
            header = Utf8(root->GetPropertyString(wbPROP_HEADER_FILENAME));
        }
    ASSERT_FALSE(className.empty());
    program.push_back({"main.cpp", "#include <cstdio>\n#include \"" + header + "\"\n"
                                   "bool StartTestProgram(wxApp&)\n{\n"
                                   "\tauto* dialog = new " + className + "(nullptr);\n"
                                   "\tfor (const char* label : {\"B\", \"I\", \"U\", \"M\", \"N\"})\n"
                                   "\t\tstd::printf(\"%s %d\\n\", label, "
                                   "wxWindow::FindWindowByLabel(label, dialog) != nullptr);\n"
                                   "\tdialog->Destroy();\n\treturn false;\n}\n"});
    program.push_back(TestProgramMain());
    for (SourceFile& file : program)
        if (file.name != TestProgramMain().name)
            file.contents = "#include <wx/wx.h>\n#include <wx/xrc/xmlres.h>\n" + file.contents;
    const CompileRunResult result = CompileAndRun(program);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_FALSE(wxFileExists(witness));
    EXPECT_NE(result.run.output.find("U 1"), std::string::npos) << result.run.output;
    EXPECT_NE(result.run.output.find("M 0"), std::string::npos) << result.run.output;
    EXPECT_NE(result.run.output.find("N 0"), std::string::npos) << result.run.output;
    // "unix" among the names: made here, as the loader makes it.
    EXPECT_NE(result.run.output.find("B 1"), std::string::npos) << result.run.output;
    EXPECT_NE(result.run.output.find("I 1"), std::string::npos) << result.run.output;
}

// Every class the XRC readers read, where it stands in a file, with every
// tag they ask for and every attribute an object or its tags carries
// (name, platform, stock_id, stock_client, and an item's checked, enabled
// and hidden), each holding each payload: in every working mode that
// writes C++ the code holds no payload as code and compiles cleanly.
TEST_F(ValueKindsTest, EveryTagAndAttributeTheReadersReadReachesTheCodeOnlyThroughItsKind)
{
    const std::vector<XrcReadClass> classes = XrcReadClasses();
    ASSERT_GT(classes.size(), 50u);
    std::vector<int> placed;
    std::set<std::string> tags;
    PlaceReadClasses(classes, placed, tags);
    ASSERT_GT(tags.size(), 60u);

    for (long mode : kCodeModes)
    {
        SCOPED_TRACE(mode);
        m_roots.clear();
        pmProject* project = CodeProject(wxString::Format(wxT("tags%ld"), mode), mode);
        for (const CodePayloadForm& form : CodePayloadForms())
        {
            SCOPED_TRACE(form.name);
            auto payload = [&](const std::string& where) {
                const std::string id = "FWPWN" + std::to_string(m_payloads.size()) + "Q";
                m_payloads[id] = where + " (" + form.name + ")";
                return form.make(id);
            };
            const std::string text = Resource([&](int p) {
                std::string objects;
                for (size_t c = 0; c < classes.size(); ++c)
                {
                    if (placed[c] != p)
                        continue;
                    const std::string where = classes[c].name + " ";
                    std::string body;
                    for (const std::string& tag : tags)
                    {
                        const std::string attributes =
                            " stock_id=\"" + XmlEscaped(payload(where + tag + " stock_id"), true) +
                            "\" stock_client=\"" + XmlEscaped(payload(where + tag + " stock_client"), true) + "\"";
                        const std::string item = "<item checked=\"" + XmlEscaped(payload(where + tag + " checked"), true) +
                                                 "\" enabled=\"" + XmlEscaped(payload(where + tag + " enabled"), true) +
                                                 "\" hidden=\"" + XmlEscaped(payload(where + tag + " hidden"), true) +
                                                 "\">" + XmlEscaped(payload(where + tag + " item")) + "</item>";
                        body += "<" + tag + attributes + ">" + XmlEscaped(payload(where + tag)) + item + "</" + tag + ">";
                    }
                    // An object named with a payload, and one its platform.
                    objects += Object(classes[c], p,
                                      classes[c].named ? " name=\"" + XmlEscaped(payload(where + "name"), true) + "\""
                                                       : std::string(),
                                      body);
                    objects += Object(classes[c], p,
                                      " platform=\"" + XmlEscaped(payload(where + "platform"), true) + "\"", body);
                }
                return objects;
            });
            // The resources of each file have names of their own, as the
            // designs of one program do.
            std::string own = text;
            for (int p = 1; p < XRC_PLACEMENTS; ++p)
            {
                const std::string name = "name=\"ID_" + std::string(XrcPlacementOf(p).name) + "\"";
                const std::string renamed = name.substr(0, name.size() - 1) + form.name + "\"";
                for (size_t at = own.find(name); at != std::string::npos; at = own.find(name, at + renamed.size()))
                    own.replace(at, name.size(), renamed);
            }
            LogCapture log;
            ASSERT_TRUE(ImportXRC(project, std::string("tags") + form.name, own)) << log.Dump();
        }
        ExpectNoPayloadAsCode(project, mode);
    }
}

// Any name the toolkit's loader takes, on any object of any class the
// readers read (sizers and spacers too), imports in the resource working
// modes: a batch run on the file ends well and writes every name back, and
// a project loading the file from C++ generates code that compiles.
TEST_F(ValueKindsTest, AnyNameTheLoaderTakesImportsInTheResourceModes)
{
    const std::vector<XrcReadClass> classes = XrcReadClasses();
    std::vector<int> placed;
    std::set<std::string> tags;
    PlaceReadClasses(classes, placed, tags);
    const char* const kNames[] = {"main-sizer", "caf\xC3\xA9", "class", "3 x", "say &quot;hi&quot;", "a&#10;b",
                                  "x::y", "?\?/"};
    std::vector<std::string> written, writtenClass;
    size_t n = 0;
    const std::string text = Resource([&](int p) {
        std::string objects;
        for (size_t c = 0; c < classes.size(); ++c)
            if (placed[c] == p)
            {
                const std::string name = std::string(kNames[n++ % WXSIZEOF(kNames)]) + std::to_string(c);
                written.push_back(name);
                writtenClass.push_back(classes[c].name);
                objects += Object(classes[c], p, " name=\"" + name + "\"", "");
            }
        return objects;
    });
    const wxString path = m_dir.File(wxT("names.xrc"));
    ASSERT_TRUE(WriteBytes(path, text));
    const ProgramRun run = RunDesigner(m_dir, "--generate " + ShellQuote(Utf8(path)));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string back = ReadBytes(path);
    std::string lost;
    // The name of a separator, a spacer or an AUI tool bar's space names
    // nothing the loader makes.
    for (size_t i = 0; i < written.size(); ++i)
        if (writtenClass[i] != "separator" && writtenClass[i] != "spacer" && writtenClass[i] != "space" &&
            back.find("name=\"" + written[i] + "\"") == std::string::npos)
            lost += " " + writtenClass[i] + ":" + written[i];
    EXPECT_EQ(lost, "") << back;
    for (const char* name : {"main-sizer", "caf\xC3\xA9", "3 x"})
        EXPECT_NE(back.find("name=\"" + std::string(name)), std::string::npos) << name;

    pmProject* project = CodeProject(wxT("loading"), wbWORKING_MODE_CPP_LOADING_XRC);
    ASSERT_TRUE(ImportXRC(project, "loading", text));
    PutBackRefusedNames();
    const std::vector<SourceFile> files = Generate(project);
    ASSERT_FALSE(files.empty());
    const RunResult compiled = CompileWithWarnings(ThroughOneFile(files), "c++17");
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output.substr(0, 6000);
}
