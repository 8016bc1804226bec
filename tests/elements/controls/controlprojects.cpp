/*
 * Builds dialog designs of a control family, turns them into C++ and XRC, and checks what the
 * compiled program or the loader makes of them. The fixtures put a dialog, a box sizer and the
 * listed controls together; the free functions then compile, run or load the result and compare
 * what it prints or holds. Project tests work on m_top, the top-level document of the current
 * project, while file tests keep their own document, m_elements and a base name that the saved
 * files share. A design must be made first, and variable names must be assigned before its code is
 * generated.
 */
#include "controlprojects.h"

#include <wx/cmdproc.h>
#include <wx/dialog.h>
#include <wx/weakref.h>
#include <wx/xrc/xh_richtext.h>
#include <wx/xrc/xmlres.h>

#include "base/text/markup.h"
#include "codegen/generationstate.h"
#include "codegen/xrcexporter.h"
#include "elements/containers/dialogproxy.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "support/dialogprogram.h"
#include "support/logcapture.h"

namespace fwtest
{
// Pasted in front of the report text, so that a report may read `assertions` too. The text uses
// wxString and std::printf without including their headers, so they have to come before it in the
// program.
const char* const kCountAssertions = R"(
static int assertions = 0;
static void CountAssertions()
{
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                          const wxString& message) {
        ++assertions;
        std::printf("assertion %s:%d %s %s\n", (const char*) file.utf8_str(), line,
                    (const char*) condition.utf8_str(), (const char*) message.utf8_str());
    });
}
)";

// The two sides look windows up differently: the code's side by the numeric identifier of the
// design, the resource's by XRCID(name), because the loader gives names numbers of its own at run
// time. The report passes both and each finder ignores the one it doesn't need.
std::string CodeAndResourceMain(const std::string& headers, const std::string& report, const wxString& className,
                                const wxString& objectName)
{
    // The order counts: the toolkit's headers, then the counter, then Report(), which
    // StartTestProgram() calls and which has to be defined above it.
    std::string main = headers + "#include <wx/xrc/xmlres.h>\n#include <wx/xrc/xh_richtext.h>\n#include <cstdio>\n"
                       "#include \"dialog.h\"\n" +
                       kCountAssertions + report + R"(
bool StartTestProgram(wxApp& app)
{
    CountAssertions();
    wxDialog* code = new @CLASS@(nullptr);
    Report("code", code, [](wxWindow* top, const char*, int id) { return top->FindWindow(id); });
    wxXmlResource::Get()->InitAllHandlers();
    // Rich text has its handler in its own library.
    wxXmlResource::Get()->AddHandler(new wxRichTextCtrlXmlHandler);
    wxDialog resource;
    if (wxXmlResource::Get()->Load(app.argv[1]) && wxXmlResource::Get()->LoadDialog(&resource, nullptr, "@OBJECT@"))
        Report("resource", &resource,
               [](wxWindow* top, const char* name, int) { return top->FindWindow(XRCID(name)); });
    std::printf("assertions=%d\n", assertions);
    std::fflush(stdout);
    code->Destroy();
    if (resource.GetHandle())
        resource.Destroy();
    return false;
}
)";
    // Each replace takes the first match in the whole program, so `headers` and `report` must not
    // hold the tokens themselves. The lengths 7 and 8 are those of "@CLASS@" and "@OBJECT@" and
    // must follow any renaming.
    main.replace(main.find("@CLASS@"), 7, std::string(className.utf8_str()));
    main.replace(main.find("@OBJECT@"), 8, std::string(objectName.utf8_str()));
    return main;
}

TwoWayDesign ControlFixtureDesign(const std::string& base, const std::string& className,
                                  const std::string& objectName)
{
    // The design is filled in even when the fixture can't be read: a function that returns a value
    // can't use ASSERT, so an empty project is only recorded as a failure here.
    TwoWayDesign design;
    design.project = ReadBytes(SourceDir() + wxT("/tests/elements/controls/fixtures/") + base + wxT(".fwp"));
    EXPECT_FALSE(design.project.empty()) << base;
    // The setting is changed in the text that was read; the fixture on disk isn't written.
    design.project = WithStoredValue(design.project, "use_id_name_for_name", "1");
    // For the class "CustomDialog" the files are "customdialog.h" and "customdialog.cpp", while
    // the resource takes its name from the fixture and not from the class.
    const std::string lower(wxString(className).Lower().utf8_str());
    design.header = lower + ".h";
    design.source = lower + ".cpp";
    design.className = className;
    design.xrcFile = base + ".xrc";
    design.objectName = objectName;
    return design;
}

TwoWayResult ExpectSameWindowsBothWays(const TwoWayDesign& design)
{
    // A comparison that couldn't be carried out reports its reason in `failure`. Comparing with
    // the empty string prints that reason, and the check is needed because an empty list of
    // differences alone would look like success.
    const TwoWayResult result = CompareCodeAndResource(design);
    EXPECT_EQ("", result.failure);
    // All differences are gathered into one text first, so that a single failure shows them
    // together with the dumps of both sides.
    std::string differences;
    for (const TwoWayDifference& difference : result.differences)
        differences += Describe(difference) + "\n";
    EXPECT_EQ("", differences) << "C++:\n" << result.codeDump << "XRC:\n" << result.resourceDump;
    return result;
}

// The lines may come in any order and are looked for anywhere in the output, so a line that is the
// beginning of a longer one is found as well. ASSERT leaves only this function; a caller that must
// not go on has to check Compiled() itself.
void ExpectProgramPrinted(const CompileRunResult& result, const std::vector<std::string>& lines,
                          const std::string& context)
{
    ASSERT_TRUE(result.Compiled()) << result.compile.output << context;
    const std::string& out = result.run.output;
    for (const std::string& line : lines)
        EXPECT_NE(out.find(line), std::string::npos) << line << out << context;
    // The program prints its count as one of its last steps, so this also catches one that stopped
    // on the way, whose output has no such line at all.
    EXPECT_NE(out.find("assertions=0\n"), std::string::npos) << out;
    // GTK refuses what the toolkit let through (an invalid colour, say)
    // with a critical message, and goes on.
    EXPECT_EQ(out.find("-CRITICAL **"), std::string::npos) << out << context;
}

void ExpectResourceLoads(const wxString& text, const wxString& path, const wxString& objectName,
                         const wxString& classes)
{
    // Written first, since both xmllint and the loader read the file and not the string.
    WriteBytes(path, std::string(text.utf8_str()));
    RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << "\n" << text;
    // Set up before the loader, so that everything logged while loading is caught and can be
    // checked at the end.
    LogCapture log;
    // A loader of its own keeps handlers and resources apart from the global wxXmlResource::Get().
    // The flags 0 leave out wxXRC_USE_LOCALE, so the texts aren't translated on loading.
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    // InitAllHandlers() doesn't register the rich text handler. The loader takes ownership of the
    // one passed here.
    resource.AddHandler(new wxRichTextCtrlXmlHandler);
    wxDialog loaded;
    ASSERT_TRUE(resource.Load(path) && resource.LoadDialog(&loaded, nullptr, objectName)) << text;
    wxString loadedClasses;
    // Only the direct children are listed, in their order. A sizer is no window and doesn't
    // appear, and each name is followed by a space, the last one too.
    for (wxWindow* child : loaded.GetChildren())
        loadedClasses += child->GetClassInfo()->GetClassName() + wxString(wxT(" "));
    EXPECT_EQ(loadedClasses, classes) << text;
    loaded.Destroy();
    EXPECT_TRUE(log.Messages().empty()) << log.Dump();
}

wbProxy* ControlProjectTest::MakeControlDesign(pmProject* project, const wxString& dialogClass,
                                               const wxString& idName, long idValue,
                                               const std::vector<ControlKind>& kinds)
{
    wbDialogDocument* document = AddTopLevel(project, dialogClass);
    wbProxy* dialog = document->GetElement();
    dialog->SetPropertyString(wxT("Id name"), idName);
    dialog->SetPropertyLong(wxT("Id value"), idValue);
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    for (const ControlKind& kind : kinds)
    {
        // With a value to return the loop can't use ASSERT, so a control that couldn't be made is
        // reported and skipped, and the others still get their identifiers.
        wbProxy* element = AddElement(sizer, kind.className);
        EXPECT_NE(element, nullptr) << kind.className;
        if (!element)
            continue;
        element->SetPropertyString(wxT("Id name"), kind.idName);
        element->SetPropertyLong(wxT("Id value"), kind.idValue);
    }
    return dialog;
}

void ControlProjectTest::ExpectStretchFactorRefused(const std::vector<ControlKind>& kinds)
{
    for (const ControlKind& kind : kinds)
    {
        // The result 2 stands for a refused change, where ApplyEdits() accepts at most 1. The
        // second check expects 0, so the controls must still have a stretch factor of 0 when this
        // is called.
        EXPECT_EQ(Change(Find(kind.idName), wxT("Stretch factor"), wxVariant(-3L)), 2) << kind.idName;
        EXPECT_EQ(Find(kind.idName)->GetPropertyLong(wxT("Stretch factor")), 0) << kind.idName;
    }
}

void ControlProjectTest::ApplyEdits(const std::vector<ControlEdit>& edits)
{
    wxCommandProcessor* history = m_top->GetOrCreateHistory();
    ASSERT_NE(history, nullptr);
    for (const ControlEdit& e : edits)
    {
        // The number of commands is taken before each edit, so that an edit recorded as two steps,
        // or as none, shows up under its own name.
        const size_t steps = history->GetCommands().GetCount();
        // The weak reference turns null when the window is destroyed. A plain pointer couldn't
        // tell whether the live control is still the same one.
        wxWeakRef<wxWindow> before(Find(e.element)->GetLiveWindow());
        ASSERT_TRUE(before) << e.element;
        // An empty value means "set this flag", so clearing a text can't be written as an edit.
        // For example, a label edit with "Fuel" sends the string, while a style edit with "" sends
        // true.
        const wxVariant value = *e.value ? wxVariant(wxString::FromUTF8(e.value)) : wxVariant(true);
        EXPECT_LE(Change(Find(e.element), e.name, value), 1) << e.name;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << e.name;
        // A value has to leave the window alive, a flag has to have it replaced. With "Fuel"
        // `before` is still set; with "" it must be null by now.
        EXPECT_EQ(bool(before), *e.value != 0) << e.element << " " << e.name;
    }
}

void ControlProjectTest::ExpectEdits(const std::vector<ControlEdit>& edits)
{
    for (const ControlEdit& e : edits)
    {
        // The same reading of an empty value as in ApplyEdits(), so one list of edits serves for
        // both calls.
        if (*e.value)
            EXPECT_EQ(Find(e.element)->GetPropertyString(e.name), wxString::FromUTF8(e.value)) << e.name;
        else
            EXPECT_TRUE(Find(e.element)->GetPropertyBool(e.name)) << e.name;
    }
}

wxString ControlProjectTest::ExportResource()
{
    wxString text;
    wbXRCExporter exporter;
    // The failure is recorded here and callers get an empty string, which they can test with
    // ASSERT before writing or loading it.
    if (!exporter.ExportToString(m_top, wxT("UTF-8"), text))
    {
        ADD_FAILURE() << "the resource was not exported";
        return wxString();
    }
    return text;
}

std::vector<std::string> ControlProjectTest::BothSides(std::vector<std::string> (*report)(const std::string&))
{
    // "code" and "resource" are the side names that the generated main passes to Report(), so
    // `report` must build its lines with the same words.
    std::vector<std::string> lines = report("code");
    for (const std::string& line : report("resource"))
        lines.push_back(line);
    return lines;
}

void ControlProjectTest::ExpectCodeAndResourceReport(const std::string& headers, const std::string& report,
                                                     const wxString& objectName, const wxString& path,
                                                     const std::vector<std::string>& lines)
{
    // Names have to be assigned before the code is generated, as the code refers to controls by
    // them. Counting starts at 1, which gives names such as itemDialog1.
    int counter = 1;
    Root()->AssignCodeVariableNames(counter, true, wxArrayString());
    const std::string main = CodeAndResourceMain(headers, report, Root()->GetPropertyString(wxT("Class")), objectName);
    std::vector<SourceFile> files = GeneratedDialogProgram(Root(), main);
    files.push_back(TestProgramMain());
    // The path reaches the program as argv[1]. The resource must have been written there already;
    // nothing here exports it.
    const CompileRunResult result = CompileAndRun(files, ShellQuote(std::string(path.utf8_str())));
    ExpectProgramPrinted(result, lines, ReadBytes(path));
}

void ControlFilesTest::SetUp()
{
    // The identifier table and the generation state outlive a single test, so both are put back to
    // their start before a design is made.
    InitGlobalIdTable();
    wbGenerationState::Get().Reset();
    m_data.m_sourceEncoding = wxT("utf-8");
    // The services get a pointer to the fixture's own data, so a later change of m_data, such as
    // the target set by SaveFor(), is seen through them.
    m_services.m_projectData = &m_data;
}

void ControlFilesTest::TearDown()
{
    // A test that never called MakeDesign() has no document to delete.
    if (m_document)
        DeleteDocumentTree(m_document);
    wbGenerationState::Get().Reset();
}

void ControlFilesTest::MakeDesign(const wxString& dialogClass, const wxString& idName,
                                  const std::vector<ControlKind>& kinds)
{
    // Set before the filenames below, which are built from it; SaveFor() and HeaderName() later
    // rely on the same base name to find the files.
    m_baseName = dialogClass.Lower();
    m_document = new wbDialogDocument(dialogClass);
    auto* dialog = new wbDialogProxy;
    m_document->SetElement(dialog);
    dialog->InitialiseElement(nullptr);
    dialog->SetPropertyString(wxT("Class"), dialogClass);
    dialog->SetPropertyString(wxT("Id name"), idName);
    dialog->SetPropertyString(wxT("Implementation filename"), m_dir.File(m_baseName + wxT(".cpp")));
    dialog->SetPropertyString(wxT("Header filename"), m_dir.File(m_baseName + wxT(".h")));
    wbProxy* sizer = MakeElement(wxT("wbBoxSizerProxy"), dialog);
    for (const ControlKind& kind : kinds)
    {
        wbProxy* element = MakeElement(kind.className, sizer);
        // Leaves the design half built and returns only from this function, so a test goes on with
        // fewer elements.
        ASSERT_NE(element, nullptr);
        element->SetPropertyString(wxT("Id name"), kind.idName);
        element->SetPropertyLong(wxT("Id value"), kind.idValue);
        // The order of `kinds` is kept here, and the index becomes the k in the handler names.
        m_elements.push_back(element);
    }
}

wbProxy* ControlFilesTest::Element(const wxString& idName) const
{
    for (wbProxy* element : m_elements)
        if (element->GetPropertyString(wxT("Id name")) == idName)
            return element;
    // After the failure the first element is returned, so that callers may use the result without
    // a null check. This needs a design with at least one control.
    ADD_FAILURE() << idName;
    return m_elements.front();
}

void ControlFilesTest::SetEdits(const std::vector<ControlEdit>& edits)
{
    for (const ControlEdit& e : edits)
    {
        // Unlike ApplyEdits() this goes past the command history, so no undo steps arise.
        if (*e.value)
            Element(e.element)->SetPropertyString(e.name, wxString::FromUTF8(e.value));
        else
            Element(e.element)->SetPropertyBool(e.name, true);
    }
}

void ControlFilesTest::AddEveryHandler()
{
    // The handlers are stored in the documents of the elements, which have to exist before
    // GetElementDocument() is asked for them.
    m_document->CreateAllElementDocuments();
    for (size_t k = 0; k < m_elements.size(); ++k)
    {
        wbEventHandlerInfos infos;
        m_elements[k]->DefineEventHandlers(infos);
        // The index pair makes each name unique: the second entry of the first control gets
        // "OnKind0Entry1", and the line "ran OnKind0Entry1" in the output then tells which handler
        // ran.
        for (size_t i = 0; i < infos.GetCount(); ++i)
            GetElementDocument(m_elements[k])
                ->m_declarations.m_eventHandlers
                .Add(JoinEventHandlerSpec(infos.Item(i)->m_eventTypeName,
                                          wxString::Format(wxT("OnKind%zuEntry%zu"), k, i), wxString(), wxString(),
                                          wxString()));
    }
}

bool ControlFilesTest::SaveFor(const wxString& target, std::string& header, std::string& source)
{
    m_data.m_targetWxVersion = target;
    // Between two calls only the target in m_data may have changed, which leaves no mark on the
    // document, so it is marked by hand before saving.
    m_document->SetModified(true);
    if (!m_document->Save())
        return false;
    header = ReadBytes(m_dir.File(m_baseName + wxT(".h")));
    source = ReadBytes(m_dir.File(m_baseName + wxT(".cpp")));
    // The inserted line has 36 characters and pushes the found call, 15 characters long, to at +
    // 36, where it ends at at + 51. Searching on from at + 60 therefore can't find the same call
    // again; starting at at + 1 would do so for ever.
    for (size_t at = source.find("\tevent.Skip();\n"); at != std::string::npos;
         at = source.find("\tevent.Skip();\n", at + 60))
        source.insert(at, "\tstd::printf(\"ran %s\\n\", __func__);\n");
    // The inserted lines use std::printf, which the generated source has no reason to include.
    source = "#include <cstdio>\n" + source;
    return true;
}

std::string ControlFilesTest::HeaderName() const
{
    return std::string(m_baseName.utf8_str()) + ".h";
}

void ControlFilesTest::ExpectIncludedOnce(const std::string& header, const std::string& source,
                                          const std::vector<const char*>& includes)
{
    // Joined, so that an include that stands once in the header and once in the source counts as
    // two.
    const std::string both = header + source;
    for (const char* include : includes)
    {
        const std::string line = std::string("#include \"") + include + "\"";
        EXPECT_NE(both.find(line), std::string::npos) << include << header << source;
        // First and last match are the same when the line stands once. They also agree when there
        // is none, both being npos, which is why the check before it is needed.
        EXPECT_EQ(both.find(line), both.rfind(line)) << include << " once";
    }
}

CompileRunResult ControlFilesTest::RunWithEvents(const std::string& header, const std::string& source,
                                                 const std::string& headers, const std::string& report,
                                                 const std::string& events)
{
    // `events` becomes plain statements inside StartTestProgram(), so it can use whatever
    // `headers` declares. Each event goes to the window with its identifier, one without such a
    // window is dropped, and the loop deletes them all, so they must be made with new.
    std::string main = headers + "#include <cstdio>\n#include <vector>\n#include \"" + HeaderName() + "\"\n" +
                       kCountAssertions + report + R"(
bool StartTestProgram(wxApp&)
{
    CountAssertions();
    @CLASS@* dialog = new @CLASS@(nullptr);
    Report("code", dialog, [](wxWindow* top, const char*, int id) { return top->FindWindow(id); });
    std::vector<wxEvent*> events;
@EVENTS@
    for (wxEvent* event : events)
    {
        wxWindow* control = dialog->FindWindow(event->GetId());
        event->SetEventObject(control);
        if (control)
            control->GetEventHandler()->ProcessEvent(*event);
        delete event;
    }
    std::printf("assertions=%d\n", assertions);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";
    const std::string className(m_document->GetElement()->GetPropertyString(wxT("Class")).utf8_str());
    // The class stands twice in the template and each call replaces the first token that is left.
    // As in CodeAndResourceMain(), `headers` and `report` must not contain the tokens.
    main.replace(main.find("@CLASS@"), 7, className);
    main.replace(main.find("@CLASS@"), 7, className);
    main.replace(main.find("@EVENTS@"), 8, events);
    // The files get the names that the saved document used, so that the includes of the header are
    // resolved.
    return CompileAndRun({{HeaderName(), header},
                          {std::string(m_baseName.utf8_str()) + ".cpp", source},
                          {"main.cpp", main},
                          TestProgramMain()});
}
}  // namespace fwtest
