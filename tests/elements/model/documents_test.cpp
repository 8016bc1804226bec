// Element documents in the project file, undo and redo of edits, refused
// changes, and saving generated code.
#include "documenttestsupport.h"

#include <wx/cmdproc.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "elements/window/boxsizerproxy.h"
#include "elements/window/spacerproxy.h"
#include "framework/rootdocuments.h"
#include "framework/variantarray.h"
#include "model/dialogcommand.h"
#include "model/eventhandlers.h"
#include "model/modelservices.h"
#include "model/newelement.h"
#include "support/logcapture.h"
#include "support/pythonsupport.h"

using namespace fwtest;

namespace
{
// Checks with Python's XML reader that every document lists "proxy-type"
// first and its other values in case-insensitive name order; prints the
// names of each element document, one document per line.
const char* const kOrderScript = R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
bad = 0
local = lambda e: e.tag.split('}')[-1]
for doc in (e for e in root.iter() if local(e) == 'document'):
    names = [c.get('name') for c in doc if local(c) != 'document']
    if 'proxy-type' not in names:
        continue
    if names[0] != 'proxy-type':
        print('proxy-type not first', names); bad = 1
    rest = names[1:]
    if rest != sorted(rest, key=lambda n: n.lower()):
        print('not sorted', rest); bad = 1
    print(' '.join(n for n in names if n.startswith('event-handler-')))
sys.exit(bad)
)";

// Looks only at the direct children of the root document, so documents of nested elements are not
// considered. Null when there is no dialog.
wbDialogDocument* FirstDialog(pmProject* project)
{
    for (pmDocument* d : project->GetRootDocument()->GetChildren())
        if (auto* dialog = wxDynamicCast(d, wbDialogDocument))
            return dialog;
    return nullptr;
}

// One line for each element, parents before children, indented two spaces a level, with the class
// and the identifier name. Comparing two such texts checks structure, order and names only; a
// change of any other value, such as a label, does not show and has to be found in the saved
// bytes.
wxString TreeText(wbProxy* element, int depth = 0)
{
    wxString text = wxString(wxT(' '), depth * 2) + element->GetClassInfo()->GetClassName() + wxT(" ") +
                    element->GetPropertyString(wxT("Id name")) + wxT("\n");
    for (wbProxy* child : element->GetChildren())
        text += TreeText(child, depth + 1);
    return text;
}
}  // namespace

// Builds a dialog with settings, declarations and nested elements, saves it, reads it back from
// the file and saves again.
TEST_F(DocumentTest, ElementsSurviveTheProjectFileWithTheirOrderAndUnknownValues)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    dialog->m_settings.m_workingMode = 3;
    dialog->m_settings.m_baseId = 12000;
    dialog->m_settings.m_idPrefix = wxT("pre");
    dialog->GetElement()->SetCodeVariable(wxT("itemDialog1"));
    // Twelve, so that name order and number order differ: sorted as text, 10 and 11 come before 2.
    // The reader has to restore the list by number, which fewer than eleven entries would not
    // show.
    for (int i = 0; i < 12; ++i)
        dialog->m_declarations.m_eventHandlers.Add(wxString::Format(wxT("wxEVT_TYPE%d|OnHandler%d"), i, i));
    for (int i = 0; i < 11; ++i)
        dialog->m_declarations.m_variables.Add(wxString::Format(wxT("m_var%d|text|wxString"), i));
    // A value that this version's classes do not define.
    dialog->GetElement()->ReadProperty(wxVariant(wxT("kept"), wxT("proxy-Future setting")));

    auto* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    auto* sizerDocument = GetElementDocument(sizer);
    auto* first = AddElement(sizerDocument, wxT("wbDocTestControlProxy"));
    first->SetPropertyString(wxT("Id name"), wxT("ID_FIRST"));
    // The height marks this spacer, so that after reopening it can be told that the right element
    // sits between the two controls.
    AddElement(sizerDocument, wxT("wbSpacerProxy"))->SetPropertyLong(wxT("Height"), 17);
    AddElement(sizerDocument, wxT("wbDocTestControlProxy"))->SetPropertyString(wxT("Id name"), wxT("ID_LAST"));
    wxString tree = TreeText(dialog->GetElement());

    std::string firstSave = SaveBytes(project);
    // Copied now, because the project is closed before the file is opened again.
    wxString path = project->GetFilename();
    RunResult order = RunPython(kOrderScript, ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(order.exitCode, 0) << order.output;
    // The file lists the handlers in text order, 0, 1, 10, 11, 2; the order the user gave is
    // checked after reading.
    EXPECT_NE(order.output.find("event-handler-0 event-handler-1 event-handler-10 event-handler-11 event-handler-2"),
              std::string::npos)
        << order.output;

    CloseProject(project);
    project = m_manager->OpenProject(path, false);
    ASSERT_NE(project, nullptr);
    dialog = FirstDialog(project);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetElement(), nullptr);
    EXPECT_EQ(TreeText(dialog->GetElement()), tree);
    EXPECT_EQ(dialog->m_settings.m_workingMode, 3);
    EXPECT_EQ(dialog->m_settings.m_baseId, 12000);
    EXPECT_EQ(dialog->m_settings.m_idPrefix, wxT("pre"));
    EXPECT_EQ(dialog->GetElement()->GetCodeVariable(), wxT("itemDialog1"));
    // Asserted, since the loop below indexes twelve entries.
    ASSERT_EQ(dialog->m_declarations.m_eventHandlers.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(dialog->m_declarations.m_eventHandlers[i], wxString::Format(wxT("wxEVT_TYPE%d|OnHandler%d"), i, i));
    // Only the start of each variable is compared below, and the bar after the number keeps m_var1
    // from matching m_var10.
    ASSERT_EQ(dialog->m_declarations.m_variables.size(), 11u);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(dialog->m_declarations.m_variables[i].StartsWith(wxString::Format(wxT("m_var%d|"), i)));
    // Read as "proxy-Future setting" and found without the prefix: the file marks an element's
    // values with "proxy-".
    EXPECT_EQ(dialog->GetElement()->GetPropertyString(wxT("Future setting")), wxT("kept"));
    // The documents follow the elements, each element knowing its own.
    wbProxy* loadedSizer = dialog->GetElement()->GetChild(0);
    ASSERT_NE(loadedSizer, nullptr);
    EXPECT_EQ(GetElementDocument(loadedSizer)->GetParent(), dialog);
    // Child 1 is the spacer, between ID_FIRST and ID_LAST.
    EXPECT_EQ(loadedSizer->GetChild(1)->GetPropertyLong(wxT("Height")), 17);
    EXPECT_FALSE(GetElementDocument(loadedSizer)->IsTopLevel());

    // Equal bytes after a full round trip show that reading lost, added and reordered nothing,
    // also for values not checked one by one above.
    EXPECT_EQ(SaveBytes(project), firstSave);
}

// Hands stored values to ReadProperties one at a time under the names the file uses. The answer
// and the effect are checked apart, because a value can be accepted and still not be taken over.
TEST_F(DocumentTest, ReadingConvertsOlderValuesAndRefusesUnknownClasses)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* element = dialog->GetElement();
    struct Case
    {
        const wxChar* name;
        wxVariant value;
        bool answer;
    };
    // The base class comes first in the file, so the window kind follows it.
    element->SetPropertyString(wxT("Base class"), wxT("wxDialog"));
    EXPECT_TRUE(dialog->ReadProperties(wxVariant(wxT("wxFrame"), wxT("proxy-Window kind"))));
    // The value was accepted, yet the kind stays with the base class and not with the "wxFrame"
    // just read.
    EXPECT_EQ(element->GetPropertyString(wxT("Window kind")), wxT("wxDialog"));
    // Without the "proxy-" prefix the name does not stand for the element's property, so the class
    // keeps its name.
    EXPECT_FALSE(dialog->ReadProperties(wxVariant(wxT("X"), wxT("Class"))));
    EXPECT_EQ(element->GetPropertyString(wxT("Class")), wxT("MyDialog"));
    EXPECT_TRUE(dialog->ReadProperties(wxVariant(true, wxT("proxy-Dialog units"))));
    EXPECT_TRUE(dialog->m_settings.m_dialogUnits);
    EXPECT_TRUE(dialog->ReadProperties(wxVariant(2L, wxT("proxy-Span x"))));
    // It must exist as a real property with a category, not merely as a value kept for writing
    // back.
    ASSERT_NE(element->GetProperties().FindProperty(wxT("Span x")), nullptr);
    EXPECT_EQ(element->GetProperties().FindProperty(wxT("Span x"))->GetCategory(), wxT("Size"));
    EXPECT_EQ(element->GetPropertyLong(wxT("Span x")), 2);
    EXPECT_TRUE(dialog->ReadProperties(wxVariant(wxT("__WXMSW__"), wxT("proxy-Platforms"))));
    // Stored under the plural name, held under the singular one.
    EXPECT_EQ(element->GetPropertyString(wxT("Platform")), wxT("__WXMSW__"));
    EXPECT_TRUE(dialog->ReadProperties(wxVariant(wxT("elsewhere"), wxT("icon-name"))));
    // Accepted but not taken over: the document keeps an icon name of its own.
    EXPECT_NE(dialog->GetIconName(), wxT("elsewhere"));
    // "use-xrc" comes before "working-mode" in the file.
    EXPECT_TRUE(dialog->ReadProperties(wxVariant(2L, wxT("use-xrc"))));
    EXPECT_TRUE(dialog->ReadProperties(wxVariant(3L, wxT("working-mode"))));
    // Names are sorted in the file, so "use-xrc" with 2 is read first and "working-mode" with 3
    // has the last word.
    EXPECT_EQ(dialog->m_settings.m_workingMode, 3);

    // An older file said only that a control had an update handler.
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    wbProxy* control = AddElement(GetElementDocument(sizer), wxT("wbDocTestControlProxy"));
    wbDialogDocument* controlDocument = GetElementDocument(control);
    // The false answer does not mean that nothing happened: the flag has become one handler entry,
    // event type and function name with a bar between.
    EXPECT_FALSE(controlDocument->ReadProperties(wxVariant(true, wxT("proxy-Update event handler"))));
    ASSERT_EQ(controlDocument->m_declarations.m_eventHandlers.size(), 1u);
    EXPECT_EQ(controlDocument->m_declarations.m_eventHandlers[0], wxT("wxEVT_UPDATE_UI|OnUpdateControl"));

    // A kind this version does not know leaves the document without an
    // element; the values are kept, to be written back as they came.
    wbDialogControlDocument orphan;
    EXPECT_FALSE(orphan.ReadProperties(wxVariant(wxT("wbNoSuchProxy"), wxT("proxy-type"))));
    EXPECT_EQ(orphan.GetElement(), nullptr);
    EXPECT_TRUE(orphan.IsUnresolved());
    EXPECT_EQ(orphan.GetStoredValues().GetKind(), wxT("wbNoSuchProxy"));
    // With no element to take it, the width is accepted into the stored values.
    EXPECT_TRUE(orphan.ReadProperties(wxVariant(1L, wxT("proxy-Width"))));
    pmVariantArray written;
    ASSERT_TRUE(orphan.WriteProperties(written));
    // The type has to be written first, as the order script above also demands: the element must
    // be made before its other values can be read into it.
    EXPECT_EQ(written.Index(wxT("proxy-type")), 0);
    EXPECT_GE(written.Index(wxT("proxy-Width")), 0);
}

// Each edit runs on a fresh project and goes through one undo and one redo. The tree text and the
// saved bytes are compared, the first for a readable difference and the second for values the tree
// does not show.
TEST_F(DocumentTest, EveryEditIsUndoneAndRedoneToTheSameBytes)
{
    struct Edit
    {
        const char* name;
        // An ASSERT inside one of these functions leaves only that function; the loop goes on with
        // the checks after it.
        std::function<void(wbDialogDocument*, wbProxy* sizer, wbProxy* control)> apply;
    };
    const std::vector<Edit> edits = {
        {"insert",
         [](wbDialogDocument* dialog, wbProxy* sizer, wbProxy* control) {
             // The new element is handed over to InsertElement; the test does not delete it.
             auto* spacer = new wbSpacerProxy;
             spacer->InitialiseElement(sizer);
             ASSERT_TRUE(dialog->InsertElement(GetElementDocument(sizer), spacer, control));
         }},
        {"insert onto a control goes after it",
         [](wbDialogDocument* dialog, wbProxy*, wbProxy* control) {
             // A control cannot hold the spacer, so the spacer is set up with the control's
             // parent, while the control's document is the target named.
             auto* spacer = new wbSpacerProxy;
             spacer->InitialiseElement(control->GetParent());
             ASSERT_TRUE(dialog->InsertElement(GetElementDocument(control), spacer));
         }},
        {"cut", [](wbDialogDocument*, wbProxy*, wbProxy* control) { ASSERT_TRUE(GetElementDocument(control)->Cut()); }},
        {"delete",
         [](wbDialogDocument*, wbProxy*, wbProxy* control) { ASSERT_TRUE(GetElementDocument(control)->Delete()); }},
        {"paste",
         [](wbDialogDocument*, wbProxy* sizer, wbProxy* control) {
             // Copied while the original is still in place, so the sizer ends up with both.
             pmDocument* copy = GetElementDocument(control)->CloneTree();
             ASSERT_NE(copy, nullptr);
             ASSERT_TRUE(copy->PasteAt(GetElementDocument(sizer), nullptr));
         }},
        {"property",
         [](wbDialogDocument*, wbProxy*, wbProxy* control) {
             int answer = -1;
             ASSERT_TRUE(ChangeElementPropertyValue(control, wxT("Label"), wxVariant(wxT("Changed")), &answer));
             // The answer 2 stands for a refused change, as the next test shows.
             EXPECT_NE(answer, 2);
         }},
        {"replace",
         [](wbDialogDocument* dialog, wbProxy* sizer, wbProxy*) {
             auto* other = new wbBoxSizerProxy;
             // Set up under the old sizer's parent, since it takes that sizer's place.
             other->InitialiseElement(sizer->GetParent());
             other->SetPropertyString(wxT("Orientation"), wxT("Horizontal"));
             wbDialogControlDocument* held = dialog->CreateElementDocument(other);
             // Replacing is tested at the level of the command itself. Submit carries the command
             // out and keeps it for undo, and from then on the history owns it.
             dialog->GetHistory()->Submit(new wbDialogCommand(wxT("Replace ") + other->GetLabel(), wbACTION_REPLACE,
                                                              dialog, GetElementDocument(sizer), held, nullptr,
                                                              nullptr, false));
         }},
    };
    for (const Edit& edit : edits)
    {
        SCOPED_TRACE(edit.name);
        // The position in the list numbers the file: undo0.fwp for the first edit, undo1.fwp for
        // the second. The loop must go by reference, or the pointer difference would mean nothing.
        pmProject* project = MakeProject(wxString::Format(wxT("undo%d.fwp"), int(&edit - &edits[0])));
        wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
        wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
        wbProxy* control = AddElement(GetElementDocument(sizer), wxT("wbDocTestControlProxy"));
        // A second control with a name of its own makes a sibling put back in the wrong place show
        // in the tree text.
        AddElement(GetElementDocument(sizer), wxT("wbDocTestControlProxy"))->SetPropertyString(wxT("Id name"),
                                                                                            wxT("ID_SECOND"));
        // Taken after the setup, which leaves nothing in the history, so a single undo has to lead
        // back to exactly this state.
        std::string before = SaveBytes(project);
        wxString treeBefore = TreeText(dialog->GetElement());

        edit.apply(dialog, sizer, control);
        std::string after = SaveBytes(project);
        // Guards the checks below: an edit that changed nothing would pass undo and redo without
        // testing them.
        EXPECT_NE(after, before);
        wxString treeAfter = TreeText(dialog->GetElement());

        ASSERT_TRUE(dialog->GetHistory()->CanUndo());
        ASSERT_TRUE(dialog->GetHistory()->Undo());
        EXPECT_EQ(TreeText(dialog->GetElement()), treeBefore);
        // Catches what TreeText leaves out; for the "property" edit the tree is the same before
        // and after, and only the bytes tell.
        EXPECT_EQ(SaveBytes(project), before);

        ASSERT_TRUE(dialog->GetHistory()->Redo());
        EXPECT_EQ(TreeText(dialog->GetElement()), treeAfter);
        std::string redone = SaveBytes(project);
        // For a paste the redone state is compared by its tree alone, not byte for byte.
        if (std::string(edit.name) != "paste")
        {
            EXPECT_EQ(redone, after);
        }
        CloseProject(project);
    }
}

// Three refusals and group changes in a row on one control. The properties are prepared by setting
// them directly, which records nothing, so CanUndo speaks only of the changes under test.
TEST_F(DocumentTest, ARefusedChangeAnswersTwoAndLeavesNothingToUndo)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    wbProxy* control = AddElement(GetElementDocument(sizer), wxT("wbDocTestControlProxy"));
    control->SetPropertyLong(wxT("Stretch factor"), 1);

    // Starts at a value that is not an answer, so the 2 below must have been written by the call.
    int answer = -1;
    EXPECT_FALSE(ChangeElementPropertyValue(control, wxT("Stretch factor"), wxVariant(-4L), &answer));
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(control->GetPropertyLong(wxT("Stretch factor")), 1);
    EXPECT_FALSE(dialog->GetHistory()->CanUndo());

    // Setting one of an exclusive group clears the other: one step.
    control->GetProperties().FindProperty(wxT("wxLEFT"))->SetExclusiveGroup(wxT("side"));
    // The groups are set up by the test: two properties with the same group name exclude each
    // other.
    control->GetProperties().FindProperty(wxT("wxRIGHT"))->SetExclusiveGroup(wxT("side"));
    control->SetPropertyBool(wxT("wxLEFT"), true);
    control->SetPropertyBool(wxT("wxRIGHT"), false);
    ASSERT_TRUE(ChangeElementPropertyValue(control, wxT("wxRIGHT"), wxVariant(true), &answer));
    EXPECT_FALSE(control->GetPropertyBool(wxT("wxLEFT")));
    ASSERT_TRUE(dialog->GetHistory()->Undo());
    EXPECT_TRUE(control->GetPropertyBool(wxT("wxLEFT")));
    EXPECT_FALSE(control->GetPropertyBool(wxT("wxRIGHT")));
    // A single undo restored both borders and emptied the history, so setting one and clearing the
    // other were recorded together. Two steps would leave the user with both or neither after one
    // undo.
    EXPECT_FALSE(dialog->GetHistory()->CanUndo());

    // A member the element refuses leaves the one it would have cleared set.
    control->GetProperties().FindProperty(wxT("wxTOP"))->SetExclusiveGroup(wxT("fit"));
    control->GetProperties().FindProperty(wxT("wxSHAPED"))->SetExclusiveGroup(wxT("fit"));
    control->SetPropertyBool(wxT("wxTOP"), true);
    control->SetPropertyBool(wxT("wxSHAPED"), false);
    EXPECT_FALSE(ChangeElementPropertyValue(control, wxT("wxSHAPED"), wxVariant(true), &answer));
    EXPECT_EQ(answer, 2);
    // Clearing the group before knowing whether the new member is accepted would leave neither of
    // the two set here.
    EXPECT_TRUE(control->GetPropertyBool(wxT("wxTOP")));
    EXPECT_FALSE(control->GetPropertyBool(wxT("wxSHAPED")));
    EXPECT_FALSE(dialog->GetHistory()->CanUndo());
}

// Goes through a plain save, a fresh regeneration and a save whose header fails. The user's text
// is put into the files before the last two, so the bytes on disk show whether they were replaced
// or kept.
TEST_F(DocumentTest, SavingReportsFailedCodeAndNeverLosesTheUsersFiles)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* element = dialog->GetElement();
    element->SetPropertyString(wxT("Implementation filename"), wxT("mydialog.cpp"));
    wxString source = element->GetImplementationFilename(false);
    wxString header = element->GetHeaderFilename(false);
    EXPECT_EQ(source, project->GetDataFolder() + wxT("/mydialog.cpp"));
    // Only the implementation name was set; the header's name is still complete and lies in the
    // same folder.
    EXPECT_EQ(header, project->GetDataFolder() + wxT("/mydialog.h"));

    // Marked as modified first, so that the flag being clear after the save means something.
    dialog->SetModified(true);
    EXPECT_TRUE(dialog->Save());
    EXPECT_EQ(ReadBytes(source), "// MyDialog implementation\n");
    EXPECT_FALSE(dialog->IsModified());

    // Regenerating afresh replaces the files once the new ones are written.
    WriteBytes(source, "user code\n");
    EXPECT_TRUE(dialog->RegenerateCode(true, true, false));
    EXPECT_EQ(ReadBytes(source), "// MyDialog implementation\n");

    // A header that cannot be written: the save fails and the user's files
    // stay as they were, with nothing left over beside them.
    WriteBytes(source, "user code\n");
    WriteBytes(header, "user header\n");
    // The flag is static and holds for every test dialog in the program. It is put back below, and
    // only EXPECT checks stand between, so a failed check cannot leave it set for later tests.
    wbDocTestDialogProxy::s_failHeader = true;
    dialog->SetModified(true);
    EXPECT_FALSE(dialog->Save());
    // A failed save must leave the document modified, or the user's changes would look saved.
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_FALSE(dialog->RegenerateCode(true, true, false));
    wbDocTestDialogProxy::s_failHeader = false;
    EXPECT_EQ(ReadBytes(header), "user header\n");
    wxArrayString left;
    // GetAllFiles goes into subfolders too, so a set-aside copy anywhere under the data folder
    // with "previous" in its name is found.
    wxDir::GetAllFiles(project->GetDataFolder(), &left, wxT("*previous*"));
    EXPECT_TRUE(left.empty());
}

// A design whose file is the project file, or a file of another design,
// writes nothing when it is saved in the designer: the message names the
// design, the file and whose the file is, and the file stays as it was.
TEST_F(DocumentTest, ADesignNeverWritesOverTheProjectFileOrAnotherDesignsFile)
{
    pmProject* project = MakeProject();
    // Saved first, so that there is a project file on disk whose bytes can be compared after each
    // row.
    ASSERT_TRUE(Save(project));
    const wxString projectFile = project->GetFilename();
    const std::string projectBytes = ReadBytes(projectFile);
    wbDialogDocument* first = AddDialog(project, wxT("FirstDialog"));
    wbDialogDocument* second = AddDialog(project, wxT("SecondDialog"));
    // The messages name a design by its title, "First", not by its class, FirstDialog.
    first->SetTitle(wxT("First"));
    second->SetTitle(wxT("Second"));
    // Only the source name is given; the rows below also count on second.h as this design's
    // header.
    second->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("second.cpp"));
    // A row gives the two file names that the first design is to use and the pieces of text that
    // the log must contain.
    struct Row
    {
        const char* what;
        wxString implementation, header;
        std::vector<wxString> messages;
    };
    // The bare name is enough, as file names of a design are taken relative to the project's data
    // folder.
    const wxString projectName = wxFileName(projectFile).GetFullName();
    // The second row reaches the project file through "sub/..", so comparing the names as typed
    // would miss it; the paths have to be resolved first. The last row involves no other file at
    // all: one design may not use a single file for both header and source.
    const Row rows[] = {
        {"the source file", projectName, wxString(),
         {wxT("\"First\" would write the source file ") + projectFile, wxT("over the project file ") + projectFile}},
        {"the header file, by another path", wxT("first.cpp"), wxT("sub/../") + projectName,
         {wxT("\"First\" would write the header file"), wxT("over the project file ") + projectFile}},
        {"another design's source file", wxT("second.cpp"), wxT("first.h"),
         {wxT("\"First\" would write the source file"), wxT("over the source file of \"Second\"")}},
        {"another design's header as a source file", wxT("second.h"), wxT("first.h"),
         {wxT("over the header file of \"Second\"")}},
        {"its own source file as its header", wxT("first.cpp"), wxT("first.cpp"),
         {wxT("\"First\" names "), wxT("as both the header file and the source file")}},
    };
    // The second design was never saved, so its files are put there by hand with text that
    // generated code would not contain.
    WriteBytes(project->GetDataFolder() + wxT("/second.cpp"), "second's code\n");
    WriteBytes(project->GetDataFolder() + wxT("/second.h"), "second's header\n");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        first->GetElement()->SetPropertyString(wxT("Implementation filename"), row.implementation);
        first->GetElement()->SetPropertyString(wxT("Header filename"), row.header);
        // The count shows that the source was not even attempted; comparing the bytes alone would
        // miss a write that was taken back.
        const int writes = wbDocTestDialogProxy::s_sourceWrites;
        // A new capture for each row, so a message from an earlier row cannot satisfy a later one.
        LogCapture log;
        first->SetModified(true);
        EXPECT_FALSE(first->Save());
        EXPECT_TRUE(first->IsModified());
        EXPECT_EQ(writes, wbDocTestDialogProxy::s_sourceWrites);
        for (const wxString& message : row.messages)
            EXPECT_TRUE(log.Contains(message)) << message << "\n" << log.Dump();
        EXPECT_EQ(projectBytes, ReadBytes(projectFile));
        EXPECT_EQ("second's code\n", ReadBytes(project->GetDataFolder() + wxT("/second.cpp")));
        EXPECT_EQ("second's header\n", ReadBytes(project->GetDataFolder() + wxT("/second.h")));
    }
    // With files of its own it writes them.
    first->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("first.cpp"));
    first->GetElement()->SetPropertyString(wxT("Header filename"), wxT("first.h"));
    // The document is still modified from the last refused save.
    EXPECT_TRUE(first->Save());
    EXPECT_EQ("// FirstDialog implementation\n", ReadBytes(project->GetDataFolder() + wxT("/first.cpp")));
}

// Asks the templates and the documents the same questions the designer asks before it creates,
// moves or pastes: what may stand under what, and why not.
TEST_F(DocumentTest, ElementDocumentsFollowTheirTemplatesAndContainmentRules)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    wbProxy* spacer = AddElement(GetElementDocument(sizer), wxT("wbSpacerProxy"));

    pmDocumentTemplate* top = m_manager->FindTemplateByTypeName(wxT("dialog-document"));
    pmDocumentTemplate* child = m_manager->FindTemplateByTypeName(wxT("dialog-control-document"));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(child, nullptr);
    wxString message;
    EXPECT_FALSE(top->IsValidParent(GetElementDocument(sizer), nullptr, wxString(), wxString(), message));
    EXPECT_EQ(message, wxT("Sorry, a top-level element cannot be a child of another element."));
    // The same template accepts the project's root document, so the refusal above is due to the
    // parent.
    EXPECT_TRUE(top->IsValidParent(project->GetRootDocument(), nullptr, wxString(), wxString(), message));
    EXPECT_FALSE(top->CanCreateFromClipboard());
    pmDocument* made = child->CreateDocument();
    ASSERT_NE(wxDynamicCast(made, wbDialogControlDocument), nullptr);
    // Element documents have no view of their own.
    EXPECT_EQ(made->CreateView(), nullptr);
    // Never added to a project, so the test deletes it.
    delete made;

    EXPECT_TRUE(wbDialogDocument::CanContainElement(sizer, spacer));
    EXPECT_FALSE(wbDialogDocument::CanContainElement(spacer, sizer));
    // The sizer lies inside the dialog, and an element cannot move into its own descendant.
    EXPECT_FALSE(dialog->CanMoveTo(GetElementDocument(sizer), nullptr));
    EXPECT_EQ(GetElementDocument(sizer)->GetPasteOptions(GetElementDocument(spacer)), pmPASTE_AS_CHILD);

    // An element that fits neither the target nor its parent is refused
    // and deleted; nothing is recorded.
    wbProxy* row = AddElement(GetElementDocument(sizer), wxT("wbStdDialogButtonSizerProxy"));
    wbProxy* inRow = AddElement(GetElementDocument(row), wxT("wbDocTestControlProxy"));
    auto* control = new wbDocTestControlProxy;
    // Set up with the control as its parent, which alone does not make it a child: the count at
    // the end must still be 0.
    control->InitialiseElement(inRow);
    // The refused element is gone after this call, so the pointer must not be used again.
    EXPECT_FALSE(dialog->InsertElement(GetElementDocument(inRow), control));
    EXPECT_FALSE(dialog->GetHistory()->CanUndo());
    EXPECT_EQ(inRow->GetChildCount(), 0u);
}

namespace
{
// The kinds the asker was called for, in order. The test empties it before each part, so an empty
// list means that no question was asked.
std::vector<int> g_asked;

// Stands in for the dialog that asks for a new element's names: it notes the kind, gives fixed
// answers and returns true as if the user had accepted.
bool RecordingAsker(int kind, const wxString& caption, const wxString&, wxWindow*, wbNewElementAnswers& answers)
{
    g_asked.push_back(kind);
    answers.m_className = wxT("SettingsPanel");
    answers.m_implementationFilename = wxT("settingspanel.cpp");
    answers.m_title = wxT("Settings");
    answers.m_baseClass = wxT("wxPanel");
    return true;
}

// Knows only wxPanel, the base class that RecordingAsker answers with, and gives null for other
// kinds.
wbProxy* MakeTestTopLevel(const wxString& kindName)
{
    return kindName == wxT("wxPanel") ? new wbDocTestDialogProxy : nullptr;
}
}  // namespace

// The asker and the maker are set for the whole program, so the test installs its own at the start
// and removes them at the end.
TEST_F(DocumentTest, NewTopLevelElementsComeWithTheirNamesAndFiles)
{
    pmProject* project = MakeProject();
    g_asked.clear();
    wbSetNewElementAsker(RecordingAsker);
    wbSetTopLevelElementMaker(MakeTestTopLevel);

    // A kind that no element class stands for is refused before any dialog.
    {
        // Answers the message box with OK and keeps its text, so the test does not wait for a
        // user. The block limits it to this part.
        ScriptedAnswerer answers({wxOK});
        // The request is set beforehand and picked up by OnNewDocument, which takes no arguments.
        wbSetNewElementRequest(wbKIND_FRAME_IP, true);
        auto* document = new wbDialogDocument(wxT("Frame"));
        document->SetProject(project);
        EXPECT_FALSE(document->OnNewDocument());
        EXPECT_TRUE(g_asked.empty());
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("Sorry, could not create this element."));
        EXPECT_EQ(document->GetElement(), nullptr);
        // A refused document is left as bare as it was, without an element or a history.
        EXPECT_EQ(document->GetHistory(), nullptr);
        // It never joined the project's tree, so the test has to delete it.
        delete document;
    }

    // A top-level class of a catalogue kind: asked once, named, saved.
    wbSetNewElementRequest(wbKIND_TOP_LEVEL_CLASS, true);
    auto* document = new wbDialogDocument(wxT("New"));
    document->SetProject(project);
    ASSERT_TRUE(document->OnNewDocument());
    // Added only after OnNewDocument has succeeded; until then the document knows its project
    // through SetProject alone.
    project->GetRootDocument()->AddChild(document);
    EXPECT_EQ(g_asked, std::vector<int>{wbKIND_TOP_LEVEL_CLASS});
    wbProxy* element = document->GetElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetPropertyString(wxT("Class")), wxT("SettingsPanel"));
    // Made from the class name in capitals: SettingsPanel gives ID_SETTINGSPANEL.
    EXPECT_EQ(element->GetPropertyString(wxT("Id name")), wxT("ID_SETTINGSPANEL"));
    EXPECT_EQ(element->GetPropertyString(wxT("Base class")), wxT("wxPanel"));
    EXPECT_EQ(document->GetTitle(), wxT("Settings"));
    EXPECT_NE(document->GetHistory(), nullptr);
    // The test does not call Save, so the file comes from OnNewDocument itself.
    EXPECT_EQ(ReadBytes(project->GetDataFolder() + wxT("/settingspanel.cpp")), "// SettingsPanel implementation\n");
    // The request was made with true and is used up now, so the next new document does not ask
    // again by accident.
    EXPECT_FALSE(wbGetNewElementAsk());

    // Made otherwise (pasted from another project), a document keeps its
    // element; it saves into the project it joins, nowhere else.
    const bool strayBefore = wxFileExists(wxT("settingspanel.cpp"));
    auto* pasted = wxDynamicCast(document->Clone(), wbDialogDocument);
    ASSERT_NE(pasted, nullptr);
    pasted->SetProject(project);
    g_asked.clear();
    // The document already has an element, so OnNewDocument succeeds without asking and leaves the
    // class name alone.
    EXPECT_TRUE(pasted->OnNewDocument());
    EXPECT_TRUE(g_asked.empty());
    EXPECT_EQ(pasted->GetElement()->GetPropertyString(wxT("Class")), wxT("SettingsPanel"));
    EXPECT_EQ(wxFileExists(wxT("settingspanel.cpp")), strayBefore) << "written into the current folder";
    pasted->DestroyDocument(0);

    wbSetNewElementAsker(nullptr);
    wbSetTopLevelElementMaker(nullptr);
}

namespace
{
// Answers one setting from m_clear and gives the caller's default for other boolean keys. The test
// can switch m_clear between two saves.
class ClearUndoSettings : public wbDocumentModelServices
{
public:
    bool GetConfigBool(const wxString& key, bool defaultValue) override
    {
        return key == wxT("General/ClearUndoOnSave") ? m_clear : defaultValue;
    }
    bool m_clear = false;
};
}  // namespace

TEST_F(DocumentTest, SavingClearsTheHistoryOnlyWhenTheSettingSaysSo)
{
    ClearUndoSettings settings;
    // The services are installed by address and this object lives on the stack, so the fixture's
    // own are put back before the test ends.
    wbSetModelServices(&settings);
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    // Gives the history one step, without which both CanUndo checks would say nothing.
    ASSERT_TRUE(ChangeElementPropertyValue(sizer, wxT("Border"), wxVariant(9L)));
    dialog->SetModified(true);
    EXPECT_TRUE(dialog->Save());
    EXPECT_TRUE(dialog->GetHistory()->CanUndo());
    settings.m_clear = true;
    // The first save cleared the modified flag, so it is set again for the second.
    dialog->SetModified(true);
    EXPECT_TRUE(dialog->Save());
    EXPECT_FALSE(dialog->GetHistory()->CanUndo());
    wbSetModelServices(&m_services);
}
