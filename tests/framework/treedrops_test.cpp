// Moving documents by dragging them in the project tree, checked where it
// lasts: in the project file that the next save writes, read back with the
// real xmllint.
#include "workspacefixture.h"

#include <wx/dir.h>

#include <algorithm>

using namespace fwtest;

namespace
{
// Where documents of the drop kind may move and where they take others. One
// set for every document of the kind, so that the copies a move pastes
// answer as their originals did.
struct DropRules
{
    bool child = true;    // may become the target's last child
    bool before = true;   // may go before the target, under its parent
    int options = pmPASTE_AS_CHILD | pmPASTE_BEFORE_OR_AFTER;
};
DropRules g_rules;

class DropNote : public NoteDocument
{
public:
    explicit DropNote(const wxString& title = wxEmptyString) : NoteDocument(title)
    {
        SetTypeName(wxT("drop-note"));
    }
    bool CanMoveTo(pmDocument* parent, pmDocument* sibling) const override
    {
        return (sibling ? g_rules.before : g_rules.child) &&
               NoteDocument::CanMoveTo(parent, sibling);
    }
    int GetPasteOptions(pmDocument* toPaste) const override { return g_rules.options; }
    pmDocument* Clone() const override
    {
        DropNote* copy = new DropNote(GetTitle());
        copy->CopyFrom(*this);
        copy->m_text = m_text;
        return copy;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(DropNote);
};
wxIMPLEMENT_DYNAMIC_CLASS(DropNote, NoteDocument);

const std::string kDocument = "*[local-name()='document']";
const std::string kTitleText = "*[@name='title']/text()";

std::string Titled(const std::string& title)
{
    return kDocument + "[*[@name='title']='\"" + title + "\"']";
}

// What xmllint prints for an XPath expression on a saved project: one line
// per text node, quotes included as the file stores titles.
std::string XPath(const wxString& file, const std::string& expression)
{
    RunResult r = RunCommand("xmllint --xpath " + ShellQuote(expression) + " " +
                             ShellQuote(std::string(file.utf8_str())));
    EXPECT_EQ(r.exitCode, 0) << expression << "\n" << r.output;
    return r.output;
}

// Texts as xmllint prints them from the file: quoted, one a line.
std::string Stored(std::initializer_list<wxString> texts)
{
    std::string out;
    for (const wxString& text : texts)
        out += "\"" + std::string(text.utf8_str()) + "\"\n";
    return out;
}

enum class Keys
{
    None,
    Ctrl,
    Shift
};
}  // namespace

class TreeDrops : public WorkspaceTest
{
protected:
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        g_rules = DropRules();
        m_tree = ShowTree();
    }
    void TearDown() override
    {
        g_rules = DropRules();
        WorkspaceTest::TearDown();
    }

    DropNote* AddDrop(pmDocument* parent, const wxString& title)
    {
        DropNote* note = new DropNote(title);
        note->SetProject(parent->GetProject());
        parent->AddChild(note);
        return note;
    }
    // Saves the project as the user does and answers its file's bytes.
    std::string Save(pmProject* project)
    {
        EXPECT_TRUE(project->Save());
        return ReadBytes(project->GetFilename());
    }
    bool Drag(pmDocument* dragged, pmDocument* target, Keys keys)
    {
        return WorkspaceTest::Drag(m_tree, dragged, target, keys == Keys::Ctrl,
                                   keys == Keys::Shift);
    }

    pmTreeCtrl* m_tree = nullptr;
};

TEST_F(TreeDrops, TheSavedTreeShowsThePlaceTheKeysAndTheKindsRulesChose)
{
    enum Place
    {
        Nowhere,
        Child,
        Before
    };
    const int child = pmPASTE_AS_CHILD, beside = pmPASTE_BEFORE_OR_AFTER, both = child | beside;
    struct Case
    {
        Keys keys;
        bool canBeChild, canBeBefore;
        int options;
        Place place;
    };
    // The target's options count only without keys and when both places are
    // open: they ask for before unless they ask for a child alone or for
    // either.
    const Case cases[] = {
        // keys       child  before options place
        {Keys::None,  true,  false, child,  Child},
        {Keys::None,  true,  false, both,   Child},
        {Keys::None,  false, true,  child,  Before},
        {Keys::None,  false, true,  both,   Before},
        {Keys::None,  true,  true,  child,  Child},
        {Keys::None,  true,  true,  both,   Child},
        {Keys::None,  true,  true,  beside, Before},
        {Keys::None,  false, false, child,  Nowhere},
        {Keys::None,  false, false, both,   Nowhere},
        {Keys::Ctrl,  true,  false, child,  Nowhere},
        {Keys::Ctrl,  true,  false, both,   Nowhere},
        {Keys::Ctrl,  false, true,  child,  Before},
        {Keys::Ctrl,  false, true,  both,   Before},
        {Keys::Ctrl,  true,  true,  child,  Before},
        {Keys::Ctrl,  true,  true,  both,   Before},
        {Keys::Ctrl,  false, false, child,  Nowhere},
        {Keys::Ctrl,  false, false, both,   Nowhere},
        {Keys::Shift, true,  false, child,  Child},
        {Keys::Shift, true,  false, both,   Child},
        {Keys::Shift, false, true,  child,  Before},
        {Keys::Shift, false, true,  both,   Before},
        {Keys::Shift, true,  true,  child,  Child},
        {Keys::Shift, true,  true,  both,   Child},
        {Keys::Shift, true,  true,  beside, Child},
        {Keys::Shift, false, false, child,  Nowhere},
        {Keys::Shift, false, false, both,   Nowhere},
    };
    const std::string topLevel =
        "/*/*[local-name()='documents']/" + kDocument + "/" + kDocument + "/" + kTitleText;
    const std::string targetsChildren =
        "//" + Titled("target") + "/" + kDocument + "/" + kTitleText;
    const std::string allDocuments = "count(/*/*[local-name()='documents']//" + kDocument + ")";

    int index = 0;
    for (const Case& c : cases)
    {
        const char* const keyNames[] = {"no key", "ctrl", "shift"};
        const std::string name = std::string(keyNames[int(c.keys)]) + ", child " +
                                 (c.canBeChild ? "allowed" : "refused") + ", before " +
                                 (c.canBeBefore ? "allowed" : "refused") + ", options " +
                                 std::to_string(c.options);
        SCOPED_TRACE(name);
        // A project of its own per case, the earlier ones closed: each drop
        // starts from the same saved tree.
        ASSERT_TRUE(m_manager->CloseAllProjects());
        pmProject* project = MakeProject(wxString::Format(wxT("drops%d.fwp"), index++));
        ASSERT_NE(project, nullptr);
        pmDocument* root = project->GetRootDocument();
        DropNote* dragged = AddDrop(root, wxT("dragged"));
        AddDrop(root, wxT("first"));
        DropNote* target = AddDrop(root, wxT("target"));
        AddDrop(target, wxT("kid"));
        ShowItems(project);
        const std::string before = Save(project);

        g_rules.child = c.canBeChild;
        g_rules.before = c.canBeBefore;
        g_rules.options = c.options;
        ASSERT_TRUE(Drag(dragged, target, c.keys));
        g_rules = DropRules();
        const std::string after = Save(project);
        const wxString file = project->GetFilename();

        switch (c.place)
        {
        case Nowhere:
            EXPECT_EQ(after, before);
            EXPECT_EQ(XPath(file, topLevel), Stored({"dragged", "first", "target"}));
            EXPECT_EQ(XPath(file, targetsChildren), Stored({"kid"}));
            break;
        case Child:
            EXPECT_EQ(XPath(file, topLevel), Stored({"first", "target"}));
            EXPECT_EQ(XPath(file, targetsChildren), Stored({"kid", "dragged"}));
            break;
        case Before:
            EXPECT_EQ(XPath(file, topLevel), Stored({"first", "dragged", "target"}));
            EXPECT_EQ(XPath(file, targetsChildren), Stored({"kid"}));
            break;
        }
        // The root and its four documents, each once.
        EXPECT_EQ(XPath(file, allDocuments), "5\n");
    }
}

TEST_F(TreeDrops, DropsOnTheDocumentItsSubtreeOrAnotherProjectLeaveBothFilesAsTheyWere)
{
    pmProject* project = MakeProject(wxT("mine.fwp"));
    pmProject* other = MakeProject(wxT("other.fwp"));
    DropNote* note = AddDrop(project->GetRootDocument(), wxT("note"));
    DropNote* inner = AddDrop(note, wxT("inner"));
    AddDrop(project->GetRootDocument(), wxT("sibling"));
    DropNote* stranger = AddDrop(other->GetRootDocument(), wxT("stranger"));
    ShowItems(project);
    ShowItems(other);
    const std::string mine = Save(project), theirs = Save(other);

    struct Case
    {
        const char* name;
        pmDocument* target;
        Keys keys;
    };
    const Case cases[] = {
        {"itself", note, Keys::None},
        {"itself, ctrl", note, Keys::Ctrl},
        {"itself, shift", note, Keys::Shift},
        {"its own child", inner, Keys::None},
        {"its own child, ctrl", inner, Keys::Ctrl},
        {"its own child, shift", inner, Keys::Shift},
        {"another project's document", stranger, Keys::None},
        {"another project's document, ctrl", stranger, Keys::Ctrl},
        {"another project's document, shift", stranger, Keys::Shift},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Drag(note, c.target, c.keys)) << c.name;
        EXPECT_EQ(m_manager->GetDocumentOperations().GetClipboardDocument(), nullptr) << c.name;
        EXPECT_EQ(Save(project), mine) << c.name;
        EXPECT_EQ(Save(other), theirs) << c.name;
    }
}

TEST_F(TreeDrops, AMovedFolderKeepsItsFilesUnderTheNamesTheSavedProjectGivesThem)
{
    pmProject* project = MakeProject(wxT("files.fwp"));
    pmDocument* root = project->GetRootDocument();
    auto add = [](auto* document, pmDocument* parent, const wxString& text) {
        parent->AddChild(document);
        document->SetProject(parent->GetProject());
        EXPECT_TRUE(document->OnNewDocument());
        document->Load();
        document->SetText(text);
        document->SetModified(true);
        return document;
    };
    pmTextFolderDocument* moved = add(new pmTextFolderDocument(wxT("moved")), root, wxT("folder"));
    pmTextNoteDocument* inner = add(new pmTextNoteDocument(wxT("inner")), moved, wxT("inner text"));
    pmTextFolderDocument* target = add(new pmTextFolderDocument(wxT("target")), root, wxT("t"));
    ShowItems(project);
    ASSERT_TRUE(project->SaveAllDocuments(false));
    Save(project);
    const wxString folderFile = moved->GetFilename(), innerFile = inner->GetFilename();
    // The documents' files in the data folder, sorted, one a line.
    auto documentFiles = [project] {
        wxArrayString files;
        wxDir::GetAllFiles(project->GetDataFolder(), &files, wxT("doc-*"));
        files.Sort();
        return std::string(wxJoin(files, '\n').utf8_str());
    };
    const std::string files = documentFiles();
    // Two folders and a note.
    ASSERT_EQ(std::count(files.begin(), files.end(), '\n'), 2) << files;
    const wxString folderPath = moved->GetFullPath(), innerPath = inner->GetFullPath();
    // An edit not saved yet travels with the note.
    ASSERT_TRUE(inner->Load());
    inner->SetText(wxT("edited"));
    inner->SetModified(true);

    ASSERT_TRUE(Drag(moved, target, Keys::None));
    ASSERT_TRUE(project->SaveAllDocuments(false));
    Save(project);
    const wxString file = project->GetFilename();
    EXPECT_EQ(XPath(file, "//" + Titled("target") + "/" + kDocument + "/" + kTitleText),
              Stored({"moved"}));
    auto fileOf = [&](const std::string& title) {
        return XPath(file, "string(//" + Titled(title) + "/*[@name='filename'])");
    };
    EXPECT_EQ(fileOf("moved"), Stored({folderFile}));
    EXPECT_EQ(fileOf("inner"), Stored({innerFile}));
    EXPECT_EQ(ReadBytes(folderPath), "folder");
    EXPECT_EQ(ReadBytes(innerPath), "edited");
    // No copy was written on the way.
    EXPECT_EQ(documentFiles(), files);
}
