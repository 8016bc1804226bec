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

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/importedtexts.h"
#include "codegen/projectgeneration.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/namecheck.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "support/cpptokens.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// The forms of C++ a value of a file can carry, each around an identifier
// that must never stand as code.
struct PayloadForm
{
    const char* name;
    std::string (*make)(const std::string& identifier);
};

const PayloadForm kForms[] = {
    {"call", [](const std::string& id) { return "=_(\"a\") + wxString::Format(\"%d\", " + id + "())"; }},
    {"symbol", [](const std::string& id) { return id + "=x"; }},
    {"quote", [](const std::string& id) { return "a\"); " + id + "(); (void)(\"b"; }},
    {"endif", [](const std::string& id) { return "a\n#endif\nint " + id + " = 0;\n#if 0\n"; }},
    {"trigraph", [](const std::string& id) { return "a?\?/\nint " + id + ";?\?/"; }},
    {"comment", [](const std::string& id) { return "a */ int " + id + "; /* b"; }},
};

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

class ValueKindsTest : public DesignProjectTest
{
protected:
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
    void SetPayloads(wbProxy* element, const PayloadForm& form, const std::string& kind)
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

    // The sources compiled as one program's, under each standard: each
    // implementation through one file that includes them all.
    static void ExpectCompilesCleanly(std::vector<SourceFile> files, const std::string& what)
    {
        std::string unity = "#include <wx/wx.h>\n";
        for (SourceFile& file : files)
            if (file.name.size() > 4 && file.name.compare(file.name.size() - 4, 4, ".cpp") == 0)
            {
                file.name += ".inc";
                unity += "#include \"" + file.name + "\"\n";
            }
        files.push_back({"unity.cpp", unity});
        for (const char* standard : kStandards)
        {
            const RunResult compiled = CompileWithWarnings(files, standard);
            EXPECT_EQ(compiled.exitCode, 0) << what << " " << standard << ":\n" << compiled.output.substr(0, 6000);
            EXPECT_EQ(Warnings(compiled.output), "") << what << " " << standard;
        }
    }

    // The compiler's warnings, but for variables and parameters the code
    // leaves unused where a platform condition leaves out what uses them or
    // the toolkit's base class takes no such argument.
    static std::string Warnings(const std::string& output)
    {
        std::string warnings;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.find("warning:") != std::string::npos && line.find("[-Wunused-variable]") == std::string::npos &&
                line.find("[-Wunused-parameter]") == std::string::npos)
                warnings += line + "\n";
        return warnings;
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
        for (const PayloadForm& form : kForms)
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
                    if (kind.className == wxT("wbAppProxy") && &form != &kForms[0])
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
                else if (&form == &kForms[0] && mode == kCodeModes[0])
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
        PutBackRefusedNames();
        LogCapture log;
        const std::vector<SourceFile> files = Generate(project);
        ASSERT_FALSE(files.empty());
        EXPECT_EQ(PayloadsAsCode(files), "");
        ExpectCompilesCleanly(files, "mode " + std::to_string(mode));
        CloseProject(project);
    }
    EXPECT_EQ(unplaced, "");
}
