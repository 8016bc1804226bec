// The manager's operations are done by its collaborators (views, open
// projects, document operations, document factory); an application's
// override of the operation that one of them needs is still the one that
// runs.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/frame.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/document.h"
#include "framework/projectmanager.h"

namespace
{

// Notes every overridden operation it is asked for and answers so that the
// operation that asked stops right after.
class RoutingManager : public pmProjectManager
{
public:
    // The index is ignored and the loop's document is handed back, so an operation on the
    // selection has something to work on and goes on to its next question.
    pmDocument* GetSelectedObject(int) override { return Note("GetSelectedObject", selected); }
    // A refusal is what ends the operation: CutSelection returns false here, and the list of calls
    // stops at this name.
    bool CanCutDocument(pmDocument*) override { return Note("CanCutDocument", false); }
    bool CanRenameDocument(pmDocument*) override { return Note("CanRenameDocument", false); }
    bool CanPasteAt(pmDocument*, pmDocument*) override { return Note("CanPasteAt", false); }
    // There is nothing to return, so the 0 only gives Note a value to deduce its type from and is
    // dropped.
    void ClearClipboard() override { Note("ClearClipboard", 0); }
    wxFrame* GetCurrentFrame() override { return Note("GetCurrentFrame", frame); }
    wxWindow* GetClientArea(wxWindow*) override
    {
        // The null client area does not end GoToDocument: the case for it still expects
        // ShowDocument as the next call.
        return Note("GetClientArea", static_cast<wxWindow*>(nullptr));
    }
    bool ShowDocument(pmDocument*, wxWindow*, bool, pmDocument*) override
    {
        return Note("ShowDocument", false);
    }
    bool SaveAll() override { return Note("SaveAll", false); }
    pmProject* OpenProject(const wxString&, bool) override
    {
        return Note("OpenProject", static_cast<pmProject*>(nullptr));
    }
    // This override is const, which is why Note is const and the list it writes to is mutable.
    pmDocumentTemplate* FindTemplateByClass(wxClassInfo*) const override
    {
        return Note("FindTemplateByClass", static_cast<pmDocumentTemplate*>(nullptr));
    }
    pmDocument* CreateNewDocument(const wxString&, pmDocumentTemplate*, pmDocument*, wxWindow*,
                                  const wxString&) override
    {
        return Note("CreateNewDocument", static_cast<pmDocument*>(nullptr));
    }

    // T is deduced from the answer, so one function serves the bool, pointer and int overrides,
    // and each can record and return in a single expression.
    template <typename T>
    T Note(const char* name, T answer) const
    {
        calls.push_back(name);
        return answer;
    }

    // Names are kept in call order and repeats are not merged, so an extra, missing or swapped
    // call makes the comparison with the expected list fail.
    mutable std::vector<std::string> calls;
    // Not owned; it points to the document that lives on the stack for one pass of the loop.
    pmDocument* selected = nullptr;
    // Not owned either. It stays null unless the case asks for a frame, and the loop destroys the
    // frame it made.
    wxFrame* frame = nullptr;
};

struct RoutingCase
{
    const char* what;
    bool withFrame;
    // Calls one operation and checks its result itself; the loop afterwards checks only which
    // overrides were reached.
    std::function<void(RoutingManager&, pmDocument&)> run;
    std::vector<std::string> expected;
};

TEST(ManagerRouting, CollaboratorsCallTheOverrides)
{
    // The call also creates the file on disk, so the history case has the path of a file that
    // exists. An empty name means it could not be created, and the test stops there.
    wxString existing = wxFileName::CreateTempFileName(wxT("routing"));
    ASSERT_FALSE(existing.empty());
    const std::vector<RoutingCase> cases = {
        {"cutting the selection asks for the selection and the test of the document", false,
         [](RoutingManager& m, pmDocument&) { EXPECT_FALSE(m.CutSelection()); },
         {"GetSelectedObject", "CanCutDocument"}},
        {"renaming the selection does the same", false,
         [](RoutingManager& m, pmDocument&) { EXPECT_FALSE(m.RenameSelection()); },
         {"GetSelectedObject", "CanRenameDocument"}},
        {"pasting into the selection asks whether the clipboard may go there", false,
         [](RoutingManager& m, pmDocument&) { EXPECT_FALSE(m.PasteAsChildOfSelection()); },
         {"GetSelectedObject", "CanPasteAt"}},
        {"going to a document shows it in the current frame's client area", true,
         [](RoutingManager& m, pmDocument& d) { EXPECT_FALSE(m.GoToDocument(&d)); },
         {"GetCurrentFrame", "GetClientArea", "ShowDocument"}},
        {"a new project in place of the others saves them first", false,
         [](RoutingManager& m, pmDocument&) { EXPECT_EQ(m.NewProject(wxT("x"), true), nullptr); },
         {"SaveAll"}},
        {"the newest project of the history is opened", false,
         [existing](RoutingManager& m, pmDocument&) {
             // The entry has to be in the history before the call, as OpenLastProject takes its
             // path from there. The override of OpenProject then answers null, which comes back as
             // false.
             m.AddToFileHistory(existing);
             EXPECT_FALSE(m.OpenLastProject());
         },
         {"OpenProject"}},
        {"closing every project empties the clipboard", false,
         [](RoutingManager& m, pmDocument&) { EXPECT_TRUE(m.CloseAllProjects()); },
         {"ClearClipboard"}},
        {"a new document of a class looks its template up", false,
         [](RoutingManager& m, pmDocument&) {
             // The lookup answers null, and without a template the operation returns null before
             // it reaches CreateNewDocument.
             EXPECT_EQ(m.NewDocumentOfClass(wxCLASSINFO(pmDocument), nullptr, wxEmptyString, false),
                       nullptr);
         },
         {"FindTemplateByClass"}},
        {"a new document of a class is made by CreateNewDocument", false,
         [](RoutingManager& m, pmDocument& d) {
             // Here a null template does not end the operation: CreateNewDocument is still asked,
             // and its null is the result. GetCurrentFrame comes first and answers null, since
             // this case has no frame.
             EXPECT_EQ(m.CreateNewDocumentOfClass(wxT("t"), wxCLASSINFO(pmDocument), &d,
                                                  wxEmptyString, wxEmptyString),
                       nullptr);
         },
         {"GetCurrentFrame", "FindTemplateByClass", "CreateNewDocument"}},
    };
    for (const RoutingCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new manager for each case starts with an empty list of calls and an empty selection,
        // so no case sees what an earlier one left.
        RoutingManager manager;
        pmDocument document(wxT("Routed"));
        manager.selected = &document;
        // The frame is made on the heap because wxWidgets top-level windows are disposed of with
        // Destroy, which deletes them later, and not by leaving a scope.
        wxFrame* frame = c.withFrame ? new wxFrame(nullptr, wxID_ANY, wxT("Routing")) : nullptr;
        manager.frame = frame;
        c.run(manager, document);
        // An EXPECT and not an ASSERT, so after a mismatch the frame is still destroyed, the other
        // cases run and the temporary file is removed.
        EXPECT_EQ(manager.calls, c.expected);
        if (frame)
            frame->Destroy();
    }
    wxRemoveFile(existing);
}

}  // namespace
