// Documents, templates and root nodes: the tree rules, values, clipboard
// and kinds.
#include "fwfixture.h"

#include "framework/rootdocuments.h"

#include <wx/filename.h>

using namespace fwtest;

// Small document trees are built with MakeProject and AddNote, or documents are made by hand, and
// the tests then compare what the framework answers with fixed expectations. The manager held by
// the fixture leads to the open projects with their global root, to the templates and to the
// clipboard. Placement, sorting and title paths are checked on the tree itself, and stored values
// on documents outside any tree. The clipboard test needs its steps in order, because copying,
// cutting, pasting, deleting and saving each start from the state the step before left.
class Documents : public FrameworkTest
{
};

TEST_F(Documents, PlacementRulesRefuseLoopsRootsAndDocumentsWithoutProject)
{
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    NoteDocument* folder = AddNote(root, wxT("folder"));
    NoteDocument* child = AddNote(folder, wxT("child"));
    NoteDocument* grandchild = AddNote(child, wxT("grandchild"));
    NoteDocument* other = AddNote(root, wxT("other"));
    // Lives on the stack and belongs to no project, so it can serve as a refused parent without
    // any tree owning it.
    NoteDocument loose(wxT("loose"));

    struct Case
    {
        const char* name;
        pmDocument* document;
        pmDocument* parent;
        pmDocument* sibling;
        bool allowed;
    };
    // Each row names a document, the parent it would go under and the sibling it would stand
    // before, where a null sibling means no particular place. With folder > child > grandchild,
    // putting folder under grandchild would make folder its own ancestor, so that row must be
    // refused just like folder into itself.
    const Case cases[] = {
        {"into another folder", other, folder, nullptr, true},
        {"before a sibling", other, folder, child, true},
        {"into itself", folder, folder, nullptr, false},
        {"into its grandchild", folder, grandchild, nullptr, false},
        {"no parent", other, nullptr, nullptr, false},
        {"before the project root", other, root, root, false},
        {"under the global root", other, m_manager->GetOpenProjects().GetGlobalRoot(), nullptr, false},
        {"under a document without project", other, &loose, nullptr, false},
        {"to the project root", grandchild, root, nullptr, true},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row's name tells which one
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.document->CanMoveTo(c.parent, c.sibling), c.allowed) << c.name;

    EXPECT_FALSE(root->CanCut());
    EXPECT_FALSE(root->CanDelete());
    EXPECT_FALSE(root->CanCopy());
    EXPECT_FALSE(m_manager->GetOpenProjects().GetGlobalRoot()->CanCut());
    // A lock stops what would take the note out of its place, which is cutting and deleting.
    // Copying leaves the original where it is and stays allowed.
    other->SetLocked(true);
    EXPECT_FALSE(other->CanCut());
    EXPECT_FALSE(other->CanDelete());
    EXPECT_TRUE(other->CanCopy());
}

TEST_F(Documents, ChildrenSortByTitleKeepingEqualTitlesInOrder)
{
    pmProject* project = MakeProject();
    NoteDocument* parent = AddNote(project->GetRootDocument(), wxT("parent"));
    std::vector<NoteDocument*> notes;
    for (const wxChar* title : {wxT("b"), wxT("A"), wxT("a"), wxT("B"), wxT("a")})
        notes.push_back(AddNote(parent, title));
    ASSERT_TRUE(parent->SortChildren());
    const pmDocumentList& sorted = parent->GetChildren();
    // The titles by index are 0 b, 1 A, 2 a, 3 B, 4 a. Capitals come before small letters, giving
    // A, B, a, a, b. Comparing pointers instead of titles shows that the two equal "a" notes keep
    // their order, 2 before 4.
    std::vector<pmDocument*> expected = {notes[1], notes[3], notes[2], notes[4], notes[0]};
    EXPECT_EQ(std::vector<pmDocument*>(sorted.begin(), sorted.end()), expected);
}

TEST_F(Documents, SiblingsTitlePathAndInsertionPlaces)
{
    pmProject* project = MakeProject();
    project->SetTitle(wxT("Demo"));
    NoteDocument* folder = AddNote(project->GetRootDocument(), wxT("Folder"));
    NoteDocument* first = AddNote(folder, wxT("first"));
    NoteDocument* last = AddNote(folder, wxT("last"));
    NoteDocument* middle = new NoteDocument(wxT("middle"));
    // The second argument is the child to insert before, so the list goes from first, last to
    // first, middle, last.
    folder->AddChild(middle, last);
    NoteDocument* front = new NoteDocument(wxT("front"));
    NoteDocument stranger(wxT("stranger"));
    folder->AddChild(front, &stranger);   // a sibling that is not a child puts it first
    EXPECT_EQ(folder->GetChildren(), (pmDocumentList{front, first, middle, last}));
    EXPECT_EQ(middle->GetPreviousSibling(), first);
    EXPECT_EQ(middle->GetNextSibling(), last);
    EXPECT_EQ(front->GetPreviousSibling(), nullptr);
    EXPECT_EQ(last->GetNextSibling(), nullptr);

    // The path holds the titles of the ancestors and leaves out the document's own. The root
    // contributes the project's title, so middle gives Demo/Folder, folder gives Demo and the root
    // itself gives an empty string.
    EXPECT_EQ(middle->GetTitlePath(), wxT("Demo/Folder"));
    EXPECT_EQ(folder->GetTitlePath(), wxT("Demo"));
    EXPECT_EQ(project->GetRootDocument()->GetTitlePath(), wxEmptyString);
    EXPECT_EQ(project->GetRootDocument()->GetDisplayTitle(), wxT("Demo"));
    EXPECT_EQ(m_manager->GetOpenProjects().GetGlobalRoot()->GetDisplayTitle(), wxT("Formwrighter"));
    EXPECT_TRUE(middle->IsDescendantOf(project->GetRootDocument()));
    EXPECT_FALSE(folder->IsDescendantOf(middle));
    // These two came in through AddChild and not AddNote, so the test has to give them their
    // project itself.
    for (pmDocument* d : {front, middle})
        d->SetProject(project);
}

// A document alone as a web page, its top-level document by either name,
// and a title set only when it changes.
TEST_F(Documents, AWebPageOfOneDocumentTheTopLevelAndUnchangedTitles)
{
    pmProject* project = MakeProject();
    auto* folder = new pmFolderDocument(wxT("Folder & more"));
    folder->SetProject(project);
    project->GetRootDocument()->AddChild(folder);
    NoteDocument* inner = AddNote(folder, wxT("inner"));
    EXPECT_EQ(inner->FindTopLevelDocument(), inner->GetTopLevelDocument());

    const wxString page = m_dir.File(wxT("folder.htm"));
    ASSERT_TRUE(folder->SaveAsHTML(page));
    const std::string html = ReadBytes(page);
    // Position 0 means that nothing, not even a byte order mark, may precede the opening tags.
    EXPECT_EQ(html.find("<HTML><HEAD>\n"), 0u) << html;
    EXPECT_NE(html.find("charset=utf-8"), std::string::npos) << html;
    // The ampersand of the title has to arrive escaped in the page.
    EXPECT_NE(html.find("<TITLE>Folder &amp; more</TITLE>"), std::string::npos) << html;
    EXPECT_NE(html.find("</BODY></HTML>"), std::string::npos) << html;
    EXPECT_FALSE(folder->SaveAsHTML(m_dir.File(wxT("no/such/folder.htm"))));
    // A kind that writes no body of its own makes no page.
    EXPECT_FALSE(inner->SaveAsHTML(m_dir.File(wxT("inner.htm"))));

    project->SetModified(false);
    folder->SetModified(false);
    folder->SetTitleIfChanged(wxT("Folder & more"));
    EXPECT_EQ(folder->GetTitle(), wxT("Folder & more"));
    folder->SetTitleIfChanged(wxT("Renamed"), true);
    EXPECT_EQ(folder->GetTitle(), wxT("Renamed"));
}

TEST_F(Documents, ValuesAreWrittenAndReadAsTheProjectFileCarriesThem)
{
    pmDocument document(wxT("Note"));
    document.SetTypeName(wxT("note-document"));
    document.SetFilename(wxT("n.txt"));
    document.SetIconName(wxT("text"));
    document.SetTransient(true);
    document.SetTitleMode(1);
    pmVariantArray values;
    document.WriteProperties(values);
    // Joining name and type lets one comparison check the order, the names and the types together.
    std::vector<std::string> names;
    for (const wxVariant& v : values)
        names.push_back(std::string(v.GetName().utf8_str()) + ":" + std::string(v.GetType().utf8_str()));
    // Flags travel as long values, and parent is written even for a document that has none. No
    // created entry appears because no date was set; the second write below does have one.
    EXPECT_EQ(names, (std::vector<std::string>{"title:string", "type:string", "filename:string",
                                               "icon-name:string", "is-transient:long",
                                               "owns-file:long", "title-mode:long", "parent:long",
                                               "locked:long"}));

    // One document takes all the rows in turn, so a refused row must also leave the earlier values
    // alone: after "kind" is read, the empty type is refused and the type name is still "kind".
    pmDocument read;
    struct Case
    {
        wxVariant value;
        bool taken;
    };
    // Names are matched with case, so "title" is taken and "Title" is not.
    const Case cases[] = {
        {wxVariant(wxT("Title"), wxT("title")), true},
        {wxVariant(wxT("kind"), wxT("type")), true},
        {wxVariant(wxT(""), wxT("type")), false},
        {wxVariant(wxT("icon"), wxT("icon-name")), true},
        {wxVariant(wxT(""), wxT("icon-name")), false},
        {wxVariant(1L, wxT("locked")), true},
        {wxVariant(0L, wxT("owns-file")), true},
        {wxVariant(2L, wxT("title-mode")), true},
        {wxVariant(wxT("7/3/2011"), wxT("created")), true},
        {wxVariant(12L, wxT("id")), true},
        {wxVariant(5L, wxT("parent")), true},
        {wxVariant(wxT("x"), wxT("Title")), false},
        {wxVariant(wxT("x"), wxT("unknown")), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read.ReadProperties(c.value), c.taken) << c.value.GetName();
    EXPECT_EQ(read.GetTitle(), wxT("Title"));
    EXPECT_EQ(read.GetTypeName(), wxT("kind"));
    EXPECT_EQ(read.GetIconName(), wxT("icon"));
    EXPECT_TRUE(read.IsLocked());
    EXPECT_FALSE(read.OwnsFile());
    EXPECT_EQ(read.GetTitleMode(), 2);
    EXPECT_EQ(read.GetSavedId(), 12);
    EXPECT_EQ(read.GetSavedParentId(), 5);
    // The text is day first: 7/3/2011 is the seventh of March, and it is written back below
    // without leading zeros.
    EXPECT_EQ(read.GetCreated(), wxDateTime(7, wxDateTime::Mar, 2011));

    pmVariantArray again;
    read.WriteProperties(again);
    const wxVariant* created = again.Find(wxT("created"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetString(), wxT("7/3/2011"));
}

TEST_F(Documents, ATemplateFlagMakesTheTitleFollowTheFileName)
{
    pmDocumentTemplate* notes = m_manager->FindTemplateByTypeName(wxT("note-document"));
    ASSERT_NE(notes, nullptr);
    pmDocument* note = notes->CreateDocument();
    EXPECT_EQ(note->GetTypeName(), wxT("note-document"));
    // The flag is set through the note but switched off again on the template at the end.
    EXPECT_TRUE(note->SetTemplateFlag(true));
    EXPECT_TRUE(note->GetTemplateFlag());
    // The title becomes the last part of the path with its extension. While the flag is on, a
    // plain SetTitle changes nothing, and only passing true as second argument overrides it.
    note->SetFilename(wxT("sub/report.txt"));
    EXPECT_EQ(note->GetTitle(), wxT("report.txt"));
    note->SetTitle(wxT("other"));
    EXPECT_EQ(note->GetTitle(), wxT("report.txt"));
    note->SetTitle(wxT("other"), true);
    EXPECT_EQ(note->GetTitle(), wxT("other"));
    notes->SetFlag(false);
    // The note was never put into a tree, so the test has to free it.
    delete note;
}

namespace
{
// A note whose file goes to the project's discarded list when it is deleted.
class OwningNote : public NoteDocument
{
public:
    // Created with new and not through the template, which would have filled in the type name, so
    // it is set here.
    explicit OwningNote(const wxString& title) : NoteDocument(title)
    {
        SetTypeName(wxT("note-document"));
    }
    // Only records the path and leaves the file on disk. The project must still be set at this
    // moment, since without one there is no list to record in; the result is true either way.
    bool DeleteOwnedFile() override
    {
        if (GetProject())
            GetProject()->AddDiscardedFile(GetFullPath());
        return true;
    }
};
}  // namespace

TEST_F(Documents, CutCopyPasteAndDeleteKeepFilesUntilTheProjectIsSaved)
{
    pmProject* project = MakeProject();
    NoteDocument* folder = AddNote(project->GetRootDocument(), wxT("folder"));
    OwningNote* note = new OwningNote(wxT("note"));
    folder->AddChild(note);
    note->SetProject(project);
    note->SetFilename(wxT("note.txt"));
    WriteBytes(note->GetFullPath(), "text");
    // Kept as text because the note loses its project when it is cut, while the path is still
    // compared after that.
    wxString notePath = note->GetFullPath();

    // A copy is detached, without file, and imports the source's file later.
    ASSERT_TRUE(note->Copy());
    pmDocument* copy = m_manager->GetDocumentOperations().GetClipboardDocument();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetProject(), nullptr);
    EXPECT_TRUE(copy->GetFilename().empty());
    EXPECT_EQ(copy->GetPendingImportFile(), notePath);
    EXPECT_EQ(copy->GetTitle(), wxT("note"));

    // Cutting records the file as discarded; pasting it back takes it off.
    project->SetModified(false);
    // From here the clipboard holds the note itself in place of the copy, so the copy pointer is
    // not used any more.
    ASSERT_TRUE(note->Cut());
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(m_manager->GetDocumentOperations().GetClipboardDocument(), note);
    EXPECT_EQ(note->GetParent(), nullptr);
    EXPECT_EQ(note->GetProject(), nullptr);
    EXPECT_TRUE(folder->GetChildren().empty());
    // The file was recorded by its full path but is found by the name relative to the project.
    EXPECT_TRUE(project->IsDiscardedFile(wxT("note.txt")));
    // The same object goes back, not a duplicate, and it lands before folder under the root
    // instead of inside folder, where it was cut.
    ASSERT_TRUE(note->PasteAt(project->GetRootDocument(), folder));
    m_manager->SetClipboardDocument(nullptr);   // the tree owns it again
    EXPECT_EQ(project->GetRootDocument()->GetChildren().front(), note);
    EXPECT_EQ(note->GetProject(), project);
    EXPECT_FALSE(project->IsDiscardedFile(wxT("note.txt")));

    // Deleting keeps the file until the project is saved.
    OwningNote* owned = new OwningNote(wxT("owned"));
    folder->AddChild(owned);
    owned->SetProject(project);
    owned->SetFilename(wxT("owned.txt"));
    WriteBytes(owned->GetFullPath(), "owned");
    // Taken before the deletion, since the document must not be touched afterwards.
    wxString ownedPath = owned->GetFullPath();
    ASSERT_TRUE(owned->Delete());
    EXPECT_TRUE(folder->GetChildren().empty());
    EXPECT_TRUE(wxFileName::FileExists(ownedPath));
    // Saving is what removes discarded files. The pasted note's file left the list earlier, so it
    // survives while owned.txt goes.
    ASSERT_TRUE(project->SaveWithRetry(project->GetFilename()));
    EXPECT_FALSE(wxFileName::FileExists(ownedPath));
    EXPECT_TRUE(wxFileName::FileExists(notePath));
}

TEST_F(Documents, TemplatesAndRootNodes)
{
    pmDocumentTemplate* notes = m_manager->FindTemplateByTypeName(wxT("note-document"));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(m_manager->FindTemplateByClass(wxCLASSINFO(NoteDocument)), notes);
    // The lookup wants the exact class; a base class of the registered one does not match.
    EXPECT_EQ(m_manager->FindTemplateByClass(wxCLASSINFO(pmDocument)), nullptr);
    EXPECT_EQ(m_manager->FindTemplateByExtension(wxT("txt")), notes);
    // Finding a template by extension respects case, whereas creating a document for an extension,
    // as with "TxT" below, does not.
    EXPECT_EQ(m_manager->FindTemplateByExtension(wxT("TXT")), nullptr);
    EXPECT_EQ(m_manager->FindTemplateByDescription(wxT("Note")), notes);
    EXPECT_EQ(m_manager->FindTemplateByTypeName(wxT("note-documents")), nullptr);

    pmDocument* byExtension = notes->CreateDocumentForExtension(wxT("TxT"));
    ASSERT_NE(byExtension, nullptr);
    // Unlike CreateDocument, this way of creating leaves the type name empty.
    EXPECT_TRUE(byExtension->GetTypeName().empty());
    delete byExtension;
    EXPECT_EQ(notes->CreateDocumentForExtension(wxT("doc")), nullptr);

    EXPECT_EQ(notes->GetDescriptionCount(), 1);
    EXPECT_EQ(notes->GetDescription(1), wxEmptyString);
    // Reading past the end gives an empty string, but writing past it grows the list: with one
    // description present, setting index 2 makes the count 3.
    notes->SetDescription(wxT("Third"), 2);
    EXPECT_EQ(notes->GetDescriptionCount(), 3);
    EXPECT_EQ(notes->GetDescription(2), wxT("Third"));
    // With no document class and no view class given, both create calls have to return null.
    pmDocumentTemplate empty(nullptr, nullptr, wxT("Nothing"), wxT("nothing"));
    EXPECT_EQ(empty.CreateDocument(), nullptr);
    EXPECT_EQ(empty.CreateView(), nullptr);

    pmRootDocument* global = m_manager->GetOpenProjects().GetGlobalRoot();
    EXPECT_EQ(global->GetTitle(), wxT("Projects"));
    EXPECT_EQ(global->GetIconName(), wxT("toplevel"));
    EXPECT_TRUE(global->IsTransient());
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    EXPECT_EQ(root->GetTypeName(), wxT("root-document"));
    EXPECT_EQ(root->GetIconName(), wxT("project"));
    EXPECT_TRUE(root->IsLocked());
    EXPECT_EQ(root->GetDefaultIconName(), wxT("project.gif"));
    EXPECT_EQ(project->GetDataRoot()->GetTypeName(), wxT("data-document"));
    EXPECT_EQ(project->GetDataRoot()->CreateView(), nullptr);
    EXPECT_EQ(root->GetParent(), global);
}
