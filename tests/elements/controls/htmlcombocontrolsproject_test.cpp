// A dialog with the two HTML lists and the three generic combo controls:
// inserted from the palette (the two that need a class of their own ask
// for it), edited through the undoable property command, saved and opened
// again, written as a resource that xmllint and the toolkit's loader take
// as far as the loader knows the classes, and generated with a handler for
// every event into files that the toolkit compiles and runs for two
// targets, keeping the user's own callback bodies.
#include <gtest/gtest.h>

#include <wx/bmpcbox.h>
#include <wx/cmdproc.h>
#include <wx/combo.h>
#include <wx/dialog.h>
#include <wx/htmllbox.h>
#include <wx/odcombo.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "codegen/xrcexporter.h"
#include "model/dialogdocument.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "toolkit/elementdescriptions.h"

#include "controlprojects.h"

using namespace fwtest;

namespace
{
// The numeric ids are repeated in kHtmlComboReport's find calls and the names in kHtmlComboEvents,
// so a change here must be made there too. The order matters as well: a row's position is the
// number in the expected "OnKind0Entry0" lines, and the first two rows are the ones with five
// events instead of three.
const std::vector<ControlKind> kHtmlComboKinds = {
    {"wbHtmlListBoxProxy", "ID_HTML", 10501},
    {"wbSimpleHtmlListBoxProxy", "ID_SIMPLE", 10502},
    {"wbComboCtrlProxy", "ID_COMBOCTRL", 10503},
    {"wbOwnerDrawnComboBoxProxy", "ID_ODCOMBO", 10504},
    {"wbBitmapComboBoxProxy", "ID_BMPCOMBO", 10505},
};

// A style edit names the flag and leaves the value empty; the later checks find such a flag
// switched on. Strings are separated by a bar, so "x|y" becomes two items and "y" is the one at
// index 1. The underscore in "a_b" is there because XRC text treats a single underscore as a
// mnemonic mark, so it only survives if it is escaped on the way out and unescaped on the way in.
const std::vector<ControlEdit> kHtmlComboEdits = {
    {"ID_HTML", "wxHLB_MULTIPLE", ""},
    {"ID_SIMPLE", "Strings", "x|y"},
    {"ID_SIMPLE", "Initial value", "y"},
    {"ID_COMBOCTRL", "Initial value", "a_b"},
    {"ID_ODCOMBO", "Strings", "x|y"},
    {"ID_ODCOMBO", "Initial value", "y"},
    {"ID_ODCOMBO", "wxCB_READONLY", ""},
    {"ID_BMPCOMBO", "Strings", "x|a_b"},
    {"ID_BMPCOMBO", "Initial value", "a_b"},
};

// The two kinds whose toolkit classes need overriding get classes of their
// own, written with the dialog's.
void GiveOwnClass(wbProxy* element, const wxString& className)
{
    // With both flags false the class bodies go into the dialog's own files, which is where the
    // file tests look for MyHtmlList::OnGetItem in listsdialog.cpp.
    element->SetPropertyString(wxT("Class"), className);
    element->SetPropertyBool(wxT("External implementation"), false);
    element->SetPropertyBool(wxT("Separate files"), false);
}

// The class dialog of a new element, answered as the test says.
class ClassDialogServices : public DesignProjectServices
{
public:
    // The title is recorded before the answer is decided, so a cancelled dialog still leaves proof
    // that it was asked for. On cancel the choice is left untouched.
    bool RunDerivedClassDialog(wbProxy*, wxWindow*, const wxString& title, wbDerivedClassChoice& choice) override
    {
        m_titles.push_back(title);
        if (!m_confirm)
            return false;
        choice.m_className = wxT("MyList");
        choice.m_implementationFilename = wxT("mylist.cpp");
        choice.m_headerFilename = wxT("mylist.h");
        choice.m_separateFiles = true;
        return true;
    }
    // Starts as a refusal; a test sets it to true to have the dialog accepted with the MyList
    // answers.
    bool m_confirm = false;
    std::vector<wxString> m_titles;
};

// Other services for the length of a scope.
class ServicesScope
{
public:
    // Neither pointer is owned. The services to go back to are handed in, not looked up, and the
    // destructor installs them even when a failed ASSERT leaves the test early. Declare the scope
    // after the services object it installs, so that it is destroyed first and the global never
    // points at a dead object.
    ServicesScope(wbModelServices* services, wbModelServices* back) : m_back(back) { wbSetModelServices(services); }
    ~ServicesScope() { wbSetModelServices(m_back); }

private:
    wbModelServices* m_back;
};

class HtmlComboProjectTest : public ControlProjectTest
{
protected:
    // Run both before saving and after reopening, so the second call proves that the same values
    // came back from the project file.
    void ExpectEdited()
    {
        ExpectEdits(kHtmlComboEdits);
        // The edit table only switches wxHLB_MULTIPLE on, yet the default style has to read false
        // afterwards. HtmlComboFilesTest::SetUp clears that flag by hand.
        EXPECT_FALSE(Find(wxT("ID_HTML"))->GetPropertyBool(wxT("wxHLB_DEFAULT_STYLE")));
        EXPECT_EQ(Find(wxT("ID_HTML"))->GetPropertyString(wxT("Class")), wxT("MyHtmlList"));
    }
};
}  // namespace

TEST_F(HtmlComboProjectTest, OnlyTheKindsThatNeedAClassAskForOneAndCancellingInsertsNothing)
{
    ClassDialogServices services;
    ServicesScope scope(&services, &m_services);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("ListsDialog"), wxT("ID_LISTS"), 10500, {});
    // The baseline is the saved form of a design made with an empty list of kinds; the bytes and
    // the child count are compared with it once all five kinds have been tried.
    const std::string before = SaveBytes(project);
    const size_t children = Root()->GetChildCount();
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());

    const struct
    {
        int id;
        const char* title;   // "" when no dialog is shown
    } kinds[] = {{1706, "New wxHtmlListBox"}, {1711, "New wxOwnerDrawnComboBox"}, {1707, ""}, {1710, ""}, {1712, ""}};
    for (const auto& kind : kinds)
    {
        // Cleared for each kind, so the comparison below sees the titles of this one call and not
        // those of earlier rounds.
        services.m_titles.clear();
        wbProxy* element = nullptr;
        // An empty title has the terminating zero as its first character. For 1706 asks is true,
        // so with the dialog refused CreateElement must return false and one title is recorded;
        // for 1707 asks is false, so creation must succeed with no title at all.
        const bool asks = *kind.title != 0;
        EXPECT_EQ(catalogue.CreateElement("Standard", kind.id, m_top, element), !asks) << kind.id;
        EXPECT_EQ(services.m_titles, asks ? std::vector<wxString>{wxString(kind.title)} : std::vector<wxString>{});
        // The kinds that need no class do yield an element even though the dialog would refuse, so
        // it is removed again before the design is compared with the baseline.
        if (element)
            element->DeleteRecursively(false);
    }
    // Nothing reached the design.
    EXPECT_EQ(Root()->GetChildCount(), children);
    EXPECT_FALSE(m_top->IsModified());
    EXPECT_EQ(SaveBytes(project), before);

    // The same services object now accepts, so the two kinds that were refused above have to be
    // created and take their class name from the answer.
    services.m_confirm = true;
    for (int id : {1706, 1711})
    {
        wbProxy* element = nullptr;
        ASSERT_TRUE(catalogue.CreateElement("Standard", id, m_top, element)) << id;
        EXPECT_EQ(element->GetPropertyString(wxT("Class")), wxT("MyList"));
        EXPECT_FALSE(element->GetPropertyBool(wxT("External implementation")));
        EXPECT_TRUE(element->HasOwnClass());
        element->DeleteRecursively(false);
    }
}

TEST_F(HtmlComboProjectTest, EditedSavedReopenedAndWrittenAsAResource)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("ListsDialog"), wxT("ID_LISTS"), 10500, kHtmlComboKinds);
    GiveOwnClass(Find(wxT("ID_HTML")), wxT("MyHtmlList"));
    GiveOwnClass(Find(wxT("ID_ODCOMBO")), wxT("MyOwnerDrawn"));
    // Live windows exist before the edits are applied, so the bitmap combo checks below look at
    // what a real control shows and not just at stored properties.
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    ApplyEdits(kHtmlComboEdits);
    ExpectEdited();
    ExpectStretchFactorRefused(kHtmlComboKinds);
    auto* bitmap = wxDynamicCast(Find(wxT("ID_BMPCOMBO"))->GetLiveWindow(), wxBitmapComboBox);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetCount(), 2u);
    EXPECT_EQ(bitmap->GetStringSelection(), wxT("a_b"));

    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    ExpectEdited();
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    auto* ownerDrawn = wxDynamicCast(Find(wxT("ID_ODCOMBO"))->GetLiveWindow(), wxOwnerDrawnComboBox);
    ASSERT_NE(ownerDrawn, nullptr);
    EXPECT_EQ(ownerDrawn->GetCount(), 2u);
    EXPECT_EQ(ownerDrawn->GetString(ownerDrawn->GetSelection()), wxT("y"));
    EXPECT_TRUE(ownerDrawn->HasFlag(wxCB_READONLY));
    Root()->DestroyLiveWindows();

    // The loader has no handler for the abstract list: told once, written
    // as itself for a program that registers one.
    wxString text;
    {
        // The capture lives only as long as the export, so the count of one covers what
        // ExportResource logs and nothing from the steps around it.
        LogCapture log;
        text = ExportResource();
        const std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_EQ(warnings[0], wxT("wxWidgets 3.2 has no XRC handler for wxHtmlListBox: register one before loading "
                                   "this resource, or generate the window as C++."));
    }
    // The style tag is matched whole, which also rules out a default style written next to
    // wxHLB_MULTIPLE. The doubled underscore is the escaped form of "a_b"; a single one would be
    // read as a mnemonic mark when the resource is loaded.
    for (const wxChar* tag :
         {wxT("<object class=\"wxHtmlListBox\" name=\"ID_HTML\" subclass=\"MyHtmlList\">"),
          wxT("<style>wxHLB_MULTIPLE</style>"), wxT("<object class=\"ownerdrawnitem\">"), wxT("<text>a__b</text>"),
          wxT("<value>a__b</value>")})
        EXPECT_NE(text.Find(tag), wxNOT_FOUND) << tag << "\n" << text;
    // The bitmap combo box's items are objects only.
    const wxString bitmapObject = text.Mid(text.Find(wxT("name=\"ID_BMPCOMBO\"")));
    // The slice runs from the bitmap combo's name to the end of the resource, so this also fails
    // if an element written after it has a content list.
    EXPECT_EQ(bitmapObject.Find(wxT("<content>")), wxNOT_FOUND) << text;

    const wxString path = m_dir.File(wxT("lists.xrc"));
    WriteBytes(path, std::string(text.utf8_str()));
    // With --noout xmllint prints no document and just parses it, so exit code 0 means the file is
    // well formed, not that it follows a schema.
    RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
    {
        LogCapture log;
        // A resource object of its own keeps the loaded file out of the global one. Flags of 0
        // drop the default wxXRC_USE_LOCALE, so the texts are compared untranslated.
        wxXmlResource resource(0);
        resource.InitAllHandlers();
        wxDialog loaded;
        ASSERT_TRUE(resource.Load(path) && resource.LoadDialog(&loaded, nullptr, wxT("ID_LISTS")));
        // With no handler the list is skipped while the rest of the dialog still loads, which is
        // why LoadDialog succeeds above.
        EXPECT_EQ(loaded.FindWindow(XRCID("ID_HTML")), nullptr);
        auto* simple = wxDynamicCast(loaded.FindWindow(XRCID("ID_SIMPLE")), wxSimpleHtmlListBox);
        ASSERT_NE(simple, nullptr);
        EXPECT_EQ(simple->GetCount(), 2u);
        EXPECT_EQ(simple->GetSelection(), 1);
        auto* comboCtrl = wxDynamicCast(loaded.FindWindow(XRCID("ID_COMBOCTRL")), wxComboCtrl);
        ASSERT_NE(comboCtrl, nullptr);
        EXPECT_EQ(comboCtrl->GetValue(), wxT("a_b"));
        // The resource names MyOwnerDrawn as subclass, a class this process lacks. The loader
        // reports that and builds the plain wxOwnerDrawnComboBox, so the cast still holds.
        auto* loadedOwnerDrawn = wxDynamicCast(loaded.FindWindow(XRCID("ID_ODCOMBO")), wxOwnerDrawnComboBox);
        ASSERT_NE(loadedOwnerDrawn, nullptr);
        EXPECT_EQ(loadedOwnerDrawn->GetCount(), 2u);
        EXPECT_EQ(loadedOwnerDrawn->GetString(loadedOwnerDrawn->GetSelection()), wxT("y"));
        auto* loadedBitmap = wxDynamicCast(loaded.FindWindow(XRCID("ID_BMPCOMBO")), wxBitmapComboBox);
        ASSERT_NE(loadedBitmap, nullptr);
        ASSERT_EQ(loadedBitmap->GetCount(), 2u);
        EXPECT_EQ(loadedBitmap->GetString(1), wxT("a_b"));
        EXPECT_EQ(loadedBitmap->GetSelection(), 1);
        // What the loader says is about the missing handler (and the sizer
        // item it leaves empty) and the program's own classes, which this
        // process does not have.
        wxString told;
        // The loop only rejects messages that are not expected and would pass on an empty log, so
        // the text is gathered for the check after it that the missing handler really was
        // reported.
        for (const wxString& message : log.Messages())
        {
            told += message + wxT("\n");
            EXPECT_TRUE(message.Contains(wxT("wxHtmlListBox")) || message.Contains(wxT("MyOwnerDrawn")) ||
                        message.Contains(wxT("MyHtmlList")) || message.Contains(wxT("unexpected item in sizer")))
                << message;
        }
        EXPECT_TRUE(told.Contains(wxT("wxHtmlListBox"))) << told;
        loaded.Destroy();
    }
    // The designer's preview shows a placeholder.
    wxString preview;
    wbXRCExporter previewer(true);
    ASSERT_TRUE(previewer.ExportToString(m_top, wxT("UTF-8"), preview));
    // The quote right before the class name keeps the tag of wxSimpleHtmlListBox from matching.
    EXPECT_EQ(preview.Find(wxT("class=\"wxHtmlListBox\"")), wxNOT_FOUND) << preview;
    EXPECT_NE(preview.Find(wxT("<object class=\"unknown\"")), wxNOT_FOUND) << preview;
}

namespace
{
// What the program prints of its dialog. The HTML list's items come from
// its class's OnGetItem, which the program reaches through a class of its
// own (the function is protected).
const char* const kHtmlComboReport = R"(
struct PeekHtmlList : wxHtmlListBox
{
    static wxString Item(const wxHtmlListBox* list, size_t n) { return (list->*(&PeekHtmlList::OnGetItem))(n); }
};
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    if (wxHtmlListBox* html = wxDynamicCast(find(top, "ID_HTML", 10501), wxHtmlListBox))
    {
        html->SetItemCount(3);
        html->GetItemRect(2);
        std::printf("%s html multiple=%d item=%s\n", side, html->HasMultipleSelection() ? 1 : 0,
                    (const char*) PeekHtmlList::Item(html, 2).utf8_str());
    }
    if (wxSimpleHtmlListBox* simple = wxDynamicCast(find(top, "ID_SIMPLE", 10502), wxSimpleHtmlListBox))
        std::printf("%s simple %u %s\n", side, simple->GetCount(), (const char*) simple->GetStringSelection().utf8_str());
    if (wxComboCtrl* comboCtrl = wxDynamicCast(find(top, "ID_COMBOCTRL", 10503), wxComboCtrl))
        std::printf("%s comboctrl %s\n", side, (const char*) comboCtrl->GetValue().utf8_str());
    if (wxOwnerDrawnComboBox* ownerDrawn = wxDynamicCast(find(top, "ID_ODCOMBO", 10504), wxOwnerDrawnComboBox))
        std::printf("%s odcombo %s %u %s readonly=%d\n", side,
                    (const char*) wxString(ownerDrawn->GetClassInfo()->GetClassName()).utf8_str(),
                    ownerDrawn->GetCount(), (const char*) ownerDrawn->GetString(ownerDrawn->GetSelection()).utf8_str(),
                    ownerDrawn->HasFlag(wxCB_READONLY) ? 1 : 0);
    if (wxBitmapComboBox* bitmap = wxDynamicCast(find(top, "ID_BMPCOMBO", 10505), wxBitmapComboBox))
        std::printf("%s bitmap %u %s\n", side, bitmap->GetCount(), (const char*) bitmap->GetStringSelection().utf8_str());
}
)";

// These have to declare all that the report and event snippets use; wxHtmlLinkEvent and
// wxHtmlCellEvent, for example, come from wx/html/htmlwin.h.
const char* const kHtmlComboHeaders = "#include <wx/wx.h>\n#include <string>\n#include <wx/htmllbox.h>\n"
                             "#include <wx/html/htmlwin.h>\n#include <wx/combo.h>\n#include <wx/odcombo.h>\n"
                             "#include <wx/bmpcbox.h>\n";

// Every event each control offers, sent to it once.
const char* const kHtmlComboEvents = R"(
        for (int id : {ID_HTML, ID_SIMPLE})
        {
            for (wxEventType type : {wxEVT_LISTBOX, wxEVT_LISTBOX_DCLICK})
                events.push_back(new wxCommandEvent(type, id));
            for (wxEventType type : {wxEVT_HTML_CELL_CLICKED, wxEVT_HTML_CELL_HOVER})
                events.push_back(new wxHtmlCellEvent(type, id, nullptr, wxPoint(), wxMouseEvent()));
            events.push_back(new wxHtmlLinkEvent(id, wxHtmlLinkInfo("x")));
        }
        for (int id : {ID_COMBOCTRL, ID_ODCOMBO, ID_BMPCOMBO})
            for (wxEventType type : {wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER})
                events.push_back(new wxCommandEvent(type, id));
)";

class HtmlComboFilesTest : public ControlFilesTest
{
protected:
    // The base fixture is set up first and the design made next, because Element looks up controls
    // that have to exist before they can be given a class or a property.
    void SetUp() override
    {
        ControlFilesTest::SetUp();
        MakeDesign(wxT("ListsDialog"), wxT("ID_LISTS"), kHtmlComboKinds);
        GiveOwnClass(Element(wxT("ID_HTML")), wxT("MyHtmlList"));
        GiveOwnClass(Element(wxT("ID_ODCOMBO")), wxT("MyOwnerDrawn"));
        SetEdits(kHtmlComboEdits);
        Element(wxT("ID_HTML"))->SetPropertyBool(wxT("wxHLB_DEFAULT_STYLE"), false);
        AddEveryHandler();
    }
    std::string Source() const { return ReadBytes(m_dir.File(wxT("listsdialog.cpp"))); }
};

// The search resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa". The part must not be empty.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
}  // namespace

TEST_F(HtmlComboFilesTest, SavedFilesWithEveryHandlerCompileAndRunForEachTarget)
{
    for (const wxChar* target : {wxT("3.2.0"), wxT("<Any>")})
    {
        std::string header, source;
        ASSERT_TRUE(SaveFor(target, header, source)) << target;
        ExpectIncludedOnce(header, source, {"wx/htmllbox.h", "wx/combo.h", "wx/odcombo.h", "wx/bmpcbox.h"});
        // Each callback once, in the table's order, outside the marked
        // sections.
        EXPECT_EQ(Count(header, "virtual wxString OnGetItem(size_t n) const;"), 1u) << header;
        EXPECT_EQ(Count(source, "wxString MyHtmlList::OnGetItem(size_t n) const\n"), 1u) << source;
        // Carries the offset of the previous definition, so each one must start further into the
        // source than the one before it.
        size_t last = 0;
        for (const char* name : {"OnDrawItem(", "OnDrawBackground(", "OnMeasureItem(", "OnMeasureItemWidth("})
        {
            // The space in front keeps qualified names such as "MyOwnerDrawn::OnDrawItem(" out,
            // and the parenthesis in the name keeps "OnMeasureItem(" from matching inside
            // "OnMeasureItemWidth(".
            const std::string declaration = std::string(" ") + name;
            const std::string definition = std::string("MyOwnerDrawn::") + name;
            EXPECT_EQ(Count(header, declaration), 1u) << name << header;
            EXPECT_EQ(Count(source, definition), 1u) << name << source;
            EXPECT_GT(source.find(definition), last) << name;
            last = source.find(definition);
        }
        const std::string stub = Source();
        const size_t members = header.find("////@end MyHtmlList member function declarations");
        ASSERT_NE(members, std::string::npos) << header;
        // The declaration has to sit in the gap between the end of the generated functions and the
        // start of the generated variables.
        EXPECT_GT(header.find("OnGetItem(size_t n) const;"), members);
        EXPECT_LT(header.find("OnGetItem(size_t n) const;"), header.find("////@begin MyHtmlList member variables"));

        CompileRunResult result = RunWithEvents(header, source, kHtmlComboHeaders, kHtmlComboReport, kHtmlComboEvents);
        // "Item 2" comes from the generated OnGetItem body, since the report sets three items and
        // asks for n = 2. The class name in the odcombo line shows that the dialog created
        // MyOwnerDrawn and not its base class.
        std::vector<std::string> lines = {"code html multiple=1 item=Item 2\n", "code simple 2 y\n",
                                          "code comboctrl a_b\n", "code odcombo MyOwnerDrawn 2 y readonly=1\n",
                                          "code bitmap 2 a_b\n"};
        // Kinds 0 and 1 are the HTML lists with five events (two list box, two cell and one link);
        // kinds 2 to 4 are the combos with three. That adds 2 * 5 + 3 * 3 = 19 lines to the five
        // above.
        for (int kind = 0; kind < 5; ++kind)
            for (int entry = 0; entry < (kind < 2 ? 5 : 3); ++entry)
                lines.push_back("ran OnKind" + std::to_string(kind) + "Entry" + std::to_string(entry) + "\n");
        ExpectProgramPrinted(result, lines, std::string(wxString(target).utf8_str()) + "\n" + header + source);
        // Equal first and last positions mean the line was printed once, so the handler did not
        // run twice. Presence is covered by the call before.
        for (const char* ran : {"ran OnKind0Entry4\n", "ran OnKind4Entry2\n"})
            EXPECT_EQ(result.run.output.find(ran), result.run.output.rfind(ran)) << ran;
    }
}

TEST_F(HtmlComboFilesTest, AnEditedStubSurvivesRegenerationByteForByte)
{
    std::string header, source;
    ASSERT_TRUE(SaveFor(wxT("3.2.0"), header, source));
    // Must match the generated body to the character, tab included; if the generator's wording
    // changes, the ASSERT on the search below stops the test.
    const std::string generated = "\treturn wxString::Format(wxT(\"Item %d\"), (int)n);\n";
    // The double spaces, the gap before the parenthesis and the trailing tab and comment are
    // deliberate: any reformatting of the body would alter them.
    const std::string mine = "\treturn wxString::Format(wxT(\"<b>Row %d</b>\"),  (int) n + 1 );\t// mine\n";
    std::string edited = Source();
    const size_t at = edited.find(generated);
    ASSERT_NE(at, std::string::npos) << edited;
    edited.replace(at, generated.size(), mine);
    const size_t from = edited.find("wxString MyHtmlList::OnGetItem");
    // Takes the whole function, from its signature through the first closing brace that ends a
    // line. With the signature at 100 and that brace at 180 the length is 180 + 2 - 100 = 82, the
    // 2 covering the brace and its newline.
    const std::string block = edited.substr(from, edited.find("}\n", from) + 2 - from);
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("listsdialog.cpp")), edited));

    // A change elsewhere regenerates the class.
    Element(wxT("ID_SIMPLE"))->SetPropertyString(wxT("Strings"), wxT("x|y|z"));
    ASSERT_TRUE(SaveFor(wxT("3.2.0"), header, source));
    const std::string again = Source();
    EXPECT_NE(again.find(block), std::string::npos) << again;
    // A count of one shows that no fresh stub was added beside the edited one. The next check
    // looks for the generated spelling "(int)n);", which the edited body avoids by writing "(int)
    // n".
    EXPECT_EQ(Count(again, "MyHtmlList::OnGetItem"), 1u) << again;
    EXPECT_EQ(Count(again, "(int)n);"), 0u) << again;
    // The new item proves that the source really was regenerated; without it the edited body could
    // have survived simply because nothing was written.
    EXPECT_NE(again.find("(\"z\")"), std::string::npos) << again;
}

// A project file written by hand holding the simple HTML list and the three
// combo controls: the class built from its generated code and the dialog
// loaded from its resource are the same windows.
TEST(HtmlComboTwoWayTest, CodeAndResourceBuildTheSameWindows)
{
    const TwoWayDesign design = ControlFixtureDesign("lists", "ListsDialog", "ID_LISTSDIALOG");
    const TwoWayResult result = ExpectSameWindowsBothWays(design);
    // Two dumps that both lacked the controls' contents would still agree, so the code side is
    // also searched for a text from the fixture for each kind of control. The b tags must appear
    // as written, since the HTML list's items are markup.
    for (const char* shown : {"<b>Green</b>", "typed", "two", "b_1"})
        EXPECT_NE(result.codeDump.find(shown), std::string::npos) << shown << "\n" << result.codeDump;
}
