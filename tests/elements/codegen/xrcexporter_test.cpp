// Designs written as XRC resources: checked by xmllint and loaded back by
// the toolkit's resource loader, and the resource text itself where the
// loader does not look.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/gbsizer.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statbox.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <memory>
#include <vector>

#include "codegen/elementcode.h"
#include "codegen/xrcexporter.h"
#include "elements/containers/dialogproxy.h"
#include "elements/controls/customctrlproxy.h"
#include "elements/window/controlproxy.h"
#include "framework/document.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/documentservices.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "support/localesupport.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// An element standing in for an element class that the program may not
// have yet: it answers to the class name it is given, derives from the
// control base, and has the properties the test gives it.
class wbXrcStandInProxy : public wbControlProxy
{
public:
    wbXrcStandInProxy() = default;
    // The copy shares the class info pointer with its source, so a clone answers to the same class
    // name and carries the same extra properties.
    wbXrcStandInProxy(const wbXrcStandInProxy& other)
        : wbControlProxy(other), m_info(other.m_info), m_wxClass(other.m_wxClass), m_extra(other.m_extra)
    {
    }
    wbProxy* Clone() const override { return new wbXrcStandInProxy(*this); }
    // Code that asks for the run-time class gets the one MakeClass put into m_info, which is how
    // one C++ type can pass for differently named element classes. With a null m_info the answer
    // falls back to that of the control base.
    wxClassInfo* GetClassInfo() const override
    {
        return m_info ? m_info : wbControlProxy::GetClassInfo();
    }
    wxString GetWxClassName() override { return m_wxClass; }
    void DefineProperties(wbProxy* parent) override
    {
        // Reads m_wxClass, and the loop below reads m_extra, so both fields have to be filled
        // before the properties are defined. MakeClass does so ahead of InitialiseElement.
        AddIdentifierProperties(wxT("ID_STANDIN"), -1, m_wxClass, wxEmptyString, 0xfff);
        DefineLayoutProperties(parent);
        DefineHelpProperties(true);
        // The variants need names of their own: MakeClass looks the property up again by
        // value.GetName() when it sets the value.
        for (const wxVariant& value : m_extra)
            GetProperties().AddProperty(new wbProperty(wxEmptyString, value));
    }

    // Borrowed from StandInClass, which keeps class infos for the life of the program; neither the
    // element nor its clones delete it.
    wxClassInfo* m_info = nullptr;
    wxString m_wxClass;
    std::vector<wxVariant> m_extra;
};

// The run-time class under a name, made once for the whole test program.
wxClassInfo* StandInClass(const wxString& name)
{
    // A class info keeps a bare pointer to its name's characters. Holding each string through its
    // own unique_ptr leaves those characters where they are when the vector grows, which strings
    // stored directly in the vector would not guarantee.
    static std::vector<std::unique_ptr<wxString>> names;
    if (wxClassInfo* existing = wxClassInfo::FindClass(name))
        return existing;
    names.push_back(std::make_unique<wxString>(name));
    // Registers itself; kept for the life of the program.
    return new wxClassInfo(names.back()->wc_str(), wxCLASSINFO(wbControlProxy), nullptr, sizeof(wbXrcStandInProxy),
                           nullptr);
}

// Model services answered by the element documents, with the test's
// project settings.
class XrcServices : public wbDocumentModelServices
{
public:
    // The element asked about makes no difference: the whole tree shares one set of settings. They
    // are filled from m_data afresh on every call, so a test may change a field of m_data between
    // two exports and the next one sees it.
    bool GetProjectSettings(const wbProxy*, wbProjectDesignSettings& settings) override
    {
        wbFillProjectDesignSettings(m_data, settings);
        return true;
    }
    wxWindow* GetTopLevelFrame() override { return nullptr; }

    // Tests write their project options here. It feeds GetProjectSettings, gives Export its
    // encoding, and is what the tests pass to wbExportXRCFile.
    wbDialogModuleClientData m_data;
};

// An output stream that refuses every byte, as a full disk would.
class FailingStream : public wxOutputStream
{
protected:
    // Both halves of the answer matter: zero bytes taken and an error left in m_lasterror, so the
    // failure shows whether a writer looks at the count or at the stream's state.
    size_t OnSysWrite(const void*, size_t) override
    {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
};

// Gives each test a dialog document with an empty dialog to add elements to. The usual path is
// Make or MakeClass to build the tree, Export or ExportChecked to write it, and a LoadedDialog to
// read the file back with the toolkit's own loader.
class XrcExportTest : public testing::Test
{
protected:
    // The id table and the model services are put in place before the first document and element
    // are made, so that nothing in the design is built without them.
    void SetUp() override
    {
        InitGlobalIdTable();
        // The services are registered by address and live in the fixture, so TearDown has to
        // unregister them before the fixture goes away.
        wbSetModelServices(&m_services);
        m_top = new wbDialogDocument(wxT("MyDialog"));
        m_dialog = Make(wxT("wbDialogProxy"), nullptr);
        m_top->SetElement(m_dialog);
        m_top->InitialiseDocument();
        // This name becomes the object name in the resource, and the tests load the dialog by it.
        // The class set next becomes the subclass attribute.
        m_dialog->SetPropertyString(wxT("Id name"), wxT("ID_MYDIALOG"));
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
    }
    void TearDown() override
    {
        // The order matters: the child documents let go of their elements first, then deleting the
        // top document deletes the element tree once. The services stay registered until both are
        // gone.
        ReleaseDocuments(m_top);
        delete m_top;
        wbSetModelServices(nullptr);
    }
    // Child documents hold no element of their own here: the top one
    // deletes the whole tree.
    static void ReleaseDocuments(pmDocument* document)
    {
        // Walks a copy of the child list, so deleting a child inside the loop cannot disturb the
        // iteration.
        for (pmDocument* child : pmDocumentList(document->GetChildren()))
        {
            // Goes to the deepest documents first, because a child's own children must be dealt
            // with before the child is deleted.
            ReleaseDocuments(child);
            // Makes the document let go of its element before the delete below; otherwise the
            // element would be deleted here and again with the tree. Documents of other types have
            // no element to release.
            if (auto* elementDocument = wxDynamicCast(child, wbDialogDocument))
                elementDocument->ReleaseElement();
            delete child;
        }
    }

    wbProxy* Make(const wxString& className, wbProxy* parent) { return fwtest::MakeElement(className, parent); }
    // An element of the named class: the program's own when it has one,
    // else a stand-in that answers to the name.
    wbProxy* MakeClass(const wxString& className, const wxString& wxClass, wbProxy* parent,
                       const std::vector<wxVariant>& properties)
    {
        wbProxy* element = nullptr;
        if (wbIsElementClassRegistered(className))
            element = Make(className, parent);
        else
        {
            auto* standIn = new wbXrcStandInProxy;
            // The three fields are set before InitialiseElement, since defining the properties
            // reads the wxWidgets class name and the extra variants.
            standIn->m_info = StandInClass(className);
            standIn->m_wxClass = wxClass;
            standIn->m_extra = properties;
            standIn->InitialiseElement(parent);
            // The parent is used without a check, so this branch needs a real one. Make, in
            // contrast, is also called with a null parent for top-level dialogs.
            parent->AddChild(standIn);
            element = standIn;
        }
        for (const wxVariant& value : properties)
            element->GetProperties().SetPropertyValue(value.GetName(), value);
        return element;
    }

    // Returns the text even when the exporter reports failure, because a fatal assertion cannot be
    // used in a function that returns a value. The failure is still recorded against the test.
    wxString Export(bool preview = false)
    {
        // Done on every export because tests go on adding elements after SetUp, and some export,
        // change the design and export again.
        m_top->CreateAllElementDocuments();
        wbXRCExporter exporter(preview);
        wxString text;
        EXPECT_TRUE(exporter.ExportToString(m_top, m_services.m_data.m_xrcEncoding, text));
        return text;
    }
    // The exported text in a file that xmllint accepts.
    wxString ExportChecked(const wxString& name = wxT("dialog.xrc"))
    {
        const wxString text = Export();
        const wxString path = m_dir.File(name);
        // Writes UTF-8 whatever encoding the text declares, so this helper fits designs declared
        // as UTF-8. The test for another encoding goes through wbExportXRCFile, which writes the
        // bytes itself.
        WriteBytes(path, std::string(text.utf8_str()));
        RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
        // Not fatal, so the path is returned and the test goes on to the loader, whose messages
        // may say more than xmllint does.
        EXPECT_EQ(lint.exitCode, 0) << lint.output << "\n" << text;
        return path;
    }

    XrcServices m_services;
    TempDir m_dir;
    wbDialogDocument* m_top = nullptr;
    // Belongs to the tree that m_top deletes; tests must not delete it themselves.
    wbProxy* m_dialog = nullptr;
};

// A dialog loaded from a resource file into a dialog object, as the
// generated class does; the loader's complaints are captured.
struct LoadedDialog
{
    explicit LoadedDialog(const wxString& path, const wxString& name)
    {
        // The handlers have to be there before LoadDialog, since they are what turns the objects
        // of the file into windows. The && after it skips the dialog when the file itself did not
        // load.
        resource.InitAllHandlers();
        loaded = resource.Load(path) && resource.LoadDialog(&dialog, nullptr, name);
    }
    ~LoadedDialog()
    {
        // Without a handle no window was ever created, as when the file failed to load, and there
        // is nothing to destroy.
        if (dialog.GetHandle())
            dialog.Destroy();
    }
    // Declared first on purpose: members are built in this order and destroyed in reverse, so the
    // capture is active while the resource loads and until the dialog and the loader are gone.
    LogCapture log;
    // Flags of 0 leave out wxXRC_USE_LOCALE, which is on by default, so texts come back as the
    // file has them and not translated. A loader of its own also keeps one test's resources out of
    // the next.
    wxXmlResource resource{0};
    wxDialog dialog;
    bool loaded = false;
};
}  // namespace

// The texts mix characters that XML needs escaped with underscores, which XRC labels use as the
// mnemonic mark. They come back equal only if the exporter's escaping is the exact reverse of what
// the loader undoes.
TEST_F(XrcExportTest, DialogLoadsWithItsControlsAndTextsUnchanged)
{
    const wxString title = wxT("Save_file <now> & \"then\"");
    const wxString label = wxT("Use _underscores, __doubles & <brackets>");
    const wxString tooltip = wxT("Press_me <here>");
    m_dialog->SetPropertyString(wxT("Title"), title);
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* text = Make(wxT("wbStaticTextProxy"), sizer);
    text->SetPropertyString(wxT("Id name"), wxT("ID_TEXT"));
    text->SetPropertyString(wxT("Label"), label);
    wbProxy* button = Make(wxT("wbButtonProxy"), sizer);
    // A stock identifier is written by name too, and the loader maps that name to the toolkit's
    // own number, which the GetId check below confirms.
    button->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
    // Here the ampersand is a real mnemonic and the underscore a plain character; both have to
    // survive together.
    button->SetPropertyString(wxT("Label"), wxT("&OK_now"));
    button->SetPropertyString(wxT("Tooltip text"), tooltip);

    const wxString path = ExportChecked();
    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Warning).empty()) << loaded.log.Dump();
    EXPECT_EQ(loaded.dialog.GetTitle(), title);

    auto* shown = XRCCTRL(loaded.dialog, "ID_TEXT", wxStaticText);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetLabel(), label);
    auto* ok = XRCCTRL(loaded.dialog, "wxID_OK", wxButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetId(), wxID_OK);
    EXPECT_EQ(ok->GetLabel(), wxT("&OK_now"));
    // Fatal because the next line goes through the pointer: a lost tooltip should fail this test
    // and not crash the whole program.
    ASSERT_NE(ok->GetToolTip(), nullptr);
    EXPECT_EQ(ok->GetToolTip()->GetTip(), tooltip);
    // Both controls are placed in the dialog's sizer.
    ASSERT_NE(loaded.dialog.GetSizer(), nullptr);
    // GetItem does not search nested sizers unless told to, so this also shows that the controls
    // sit directly in the dialog's sizer.
    EXPECT_NE(loaded.dialog.GetSizer()->GetItem(shown), nullptr);
    EXPECT_NE(loaded.dialog.GetSizer()->GetItem(ok), nullptr);
}

// With the project's help text standing in for a missing tooltip, the loaded
// resource shows the tooltip the generated code sets; without it, none.
TEST_F(XrcExportTest, HelpTextStandsInForTheTooltipAsInTheCode)
{
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* helped = Make(wxT("wbButtonProxy"), sizer);
    helped->SetPropertyString(wxT("Id name"), wxT("ID_HELPED"));
    helped->SetPropertyString(wxT("Help text"), wxT("Opens a file"));
    wbProxy* both = Make(wxT("wbButtonProxy"), sizer);
    both->SetPropertyString(wxT("Id name"), wxT("ID_BOTH"));
    both->SetPropertyString(wxT("Help text"), wxT("Help"));
    both->SetPropertyString(wxT("Tooltip text"), wxT("Tip"));

    // The generated code and the loaded resource are held against the same switch in each round,
    // so the two outputs cannot drift apart without a failure here.
    for (bool stand : {true, false})
    {
        // Changes the live settings; the code generated next and the export after it both run with
        // the new value.
        m_services.m_data.m_useHelpTextForTooltips = stand;
        const wxString code = helped->GenerateCreationCode(wbGEN_CPP | wbGEN_PLACEMENT);
        EXPECT_EQ(code.Contains(wxT("SetToolTip(")), stand) << code;
        const wxString path = ExportChecked(stand ? wxT("stand.xrc") : wxT("plain.xrc"));
        LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
        ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
        auto* shown = XRCCTRL(loaded.dialog, "ID_HELPED", wxButton);
        ASSERT_NE(shown, nullptr);
        // GetToolTipText gives an empty string when the window has no tooltip, so one comparison
        // serves both rounds.
        EXPECT_EQ(shown->GetToolTipText(), stand ? wxT("Opens a file") : wxT("")) << stand;
        auto* tipped = XRCCTRL(loaded.dialog, "ID_BOTH", wxButton);
        ASSERT_NE(tipped, nullptr);
        // A tooltip of the element's own wins over its help text, whichever way the switch stands.
        EXPECT_EQ(tipped->GetToolTipText(), wxT("Tip"));
    }
}

TEST_F(XrcExportTest, CharactersXMLCannotHoldAreWrittenAsTheProjectFileStoresThem)
{
    // Control characters become their control pictures, as in the project
    // file; numbers that are no characters at all become U+FFFD.
    wxString label = wxT("bell");
    // The picture of a control character is 0x2400 plus its code: 0x01 becomes 0x2401 and 0x1F
    // becomes 0x241F. The last two additions are 0x110000, one past the highest Unicode code
    // point, and the noncharacter 0xFFFE; each gives one U+FFFD.
    label += wxUniChar(0x01);
    label += wxT(" nul-free");
    label += wxUniChar(0x1F);
    label += wxUniChar(0x110000);
    label += wxUniChar(0xFFFE);
    wxString shownLabel = wxT("bell");
    shownLabel += wxUniChar(0x2401);
    shownLabel += wxT(" nul-free");
    shownLabel += wxUniChar(0x241F);
    shownLabel += wxUniChar(0xFFFD);
    shownLabel += wxUniChar(0xFFFD);
    // The title gets the same text as the label, so the replacement is checked on two paths, and
    // the single warning expected below has to cover both.
    m_dialog->SetPropertyString(wxT("Title"), label);
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* text = Make(wxT("wbStaticTextProxy"), sizer);
    text->SetPropertyString(wxT("Id name"), wxT("ID_TEXT"));
    text->SetPropertyString(wxT("Label"), label);

    LogCapture log;
    const wxString path = ExportChecked();
    const std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
    // One warning for the whole export, although two properties hold such characters and each
    // holds several of them.
    ASSERT_EQ(warnings.size(), 1u) << log.Dump();
    EXPECT_TRUE(warnings[0].Contains(wxT("U+2400"))) << warnings[0];
    const std::string bytes = ReadBytes(path);
    // Looks at the raw bytes of the file, so a control character that slipped through in any tag
    // is found, not just one in the two texts compared below.
    for (char c : std::string("\x01\x1F"))
        EXPECT_EQ(bytes.find(c), std::string::npos) << int(c);

    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    EXPECT_EQ(loaded.dialog.GetTitle(), shownLabel);
    auto* shown = XRCCTRL(loaded.dialog, "ID_TEXT", wxStaticText);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetLabel(), shownLabel);

    // The preview does not warn: the designer shows the texts anyway.
    LogCapture previewLog;
    Export(true);
    EXPECT_TRUE(previewLog.Messages(wxLOG_Warning).empty()) << previewLog.Dump();
}

TEST_F(XrcExportTest, NumbersAreWrittenWithADecimalPointInAnyLocale)
{
    // Stays active to the end of the test, so the file is both written and read back under a
    // decimal comma.
    CommaDecimalLocale comma;
    // Fatal because under a decimal point the test would pass without showing anything.
    ASSERT_TRUE(comma.IsActive()) << "no locale with a decimal comma";
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    // The gravity of 0.5 is the number at stake: formatted with the locale it would come out with
    // a comma, and the loader could not read it back as 0.5.
    wbProxy* splitter = MakeClass(wxT("wbSplitterWindowProxy"), wxT("wxSplitterWindow"), sizer,
                                  {wxVariant(wxT("Horizontal"), wxT("Orientation")), wxVariant(0.5, wxT("Gravity")),
                                   wxVariant(40L, wxT("Sash position")), wxVariant(0L, wxT("Minimum pane size"))});
    splitter->SetPropertyString(wxT("Id name"), wxT("ID_SPLITTER"));
    // Two children, because a splitter with one pane is not split, and the split mode and gravity
    // checked below need both.
    for (const wxChar* name : {wxT("ID_TOP"), wxT("ID_BOTTOM")})
        MakeClass(wxT("wbPanelProxy"), wxT("wxPanel"), splitter, {})->SetPropertyString(wxT("Id name"), name);
    wbProxy* text = Make(wxT("wbStaticTextProxy"), sizer);
    text->SetPropertyString(wxT("Id name"), wxT("ID_TEXT"));
    // The size is a factor of 1.5 on a system font, which has to be written as a relative size
    // with six decimals. The parts given as default must leave no tag behind, or the file would
    // carry the look of the exporting machine.
    text->SetPropertyString(wxT("Font"), wxT("wxSYS_DEFAULT_GUI_FONT:*1.5,default,default,default,false,default"));

    const wxString path = ExportChecked();
    const wxString written = wxString::FromUTF8(ReadBytes(path).c_str());
    EXPECT_NE(written.Find(wxT("<gravity>0.50</gravity>")), wxNOT_FOUND) << written;
    EXPECT_NE(written.Find(wxT("<relativesize>1.500000</relativesize>")), wxNOT_FOUND) << written;
    // The parts left to the system font stay the running machine's.
    EXPECT_EQ(written.Find(wxT("<face>")), wxNOT_FOUND) << written;
    EXPECT_EQ(written.Find(wxT("<family>")), wxNOT_FOUND) << written;

    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
    auto* live = XRCCTRL(loaded.dialog, "ID_SPLITTER", wxSplitterWindow);
    ASSERT_NE(live, nullptr);
    // An exact comparison is fine: 0.5 has an exact binary form and was written as 0.50.
    EXPECT_DOUBLE_EQ(live->GetSashGravity(), 0.5);
    EXPECT_EQ(live->GetSplitMode(), wxSPLIT_HORIZONTAL);
    EXPECT_NE(XRCCTRL(loaded.dialog, "ID_BOTTOM", wxPanel), nullptr);
}

// The selection is the item the generated code's SetStringSelection finds:
// the first that matches the text in any case.
TEST_F(XrcExportTest, ItemListsKeepTheirTextsAndSelectTheItemTheCodeSelects)
{
    // How the rows work out: A_B matches a_b when case is ignored and selects item 0; d matches
    // nothing and leaves no selection. The text a|b||c| holds the items a, b, an empty one and c,
    // so c is item 3, and dropping the empty item would move it to 2.
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    const wxString strings = wxT("a_b|<c>|Tom & Jerry");
    struct Case
    {
        const wxChar* name;
        wxString strings;
        const wxChar* initial;
        int selection;
        wxString loaded;   // the items the loaded control holds, joined by bars
    } cases[] = {
        {wxT("ID_EXACT"), strings, wxT("<c>"), 1, strings},
        {wxT("ID_OTHER_CASE"), strings, wxT("A_B"), 0, strings},
        {wxT("ID_NONE"), strings, wxT("d"), wxNOT_FOUND, strings},
        // Empty items stay, as in the generated C++; a final bar adds none.
        {wxT("ID_EMPTY_ITEM"), wxT("a|b||c|"), wxT("c"), 3, wxT("a|b||c")},
    };
    // The four choices go into one dialog, so a single export and load serves every row.
    for (const Case& c : cases)
        MakeClass(wxT("wbChoiceProxy"), wxT("wxChoice"), sizer,
                  {wxVariant(c.strings, wxT("Strings")), wxVariant(c.initial, wxT("Initial value"))})
            ->SetPropertyString(wxT("Id name"), c.name);

    const wxString path = ExportChecked();
    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
    for (const Case& c : cases)
    {
        auto* choice = wxDynamicCast(loaded.dialog.FindWindow(wxXmlResource::GetXRCID(c.name)), wxChoice);
        ASSERT_NE(choice, nullptr) << c.name;
        // The 0 turns off wxJoin's escape character, so the items are joined by plain bars and
        // compare directly with the expected string.
        EXPECT_EQ(wxJoin(choice->GetStrings(), wxT('|'), 0), c.loaded) << c.name;
        EXPECT_EQ(choice->GetSelection(), c.selection) << c.name;
    }
}

TEST_F(XrcExportTest, FontsAreLoadedAsDesigned)
{
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* text = Make(wxT("wbStaticTextProxy"), sizer);
    text->SetPropertyString(wxT("Id name"), wxT("ID_TEXT"));
    // The fields are point size, family, style, weight, underlined and face name, in that order.
    // The family is not compared after loading; the face name is.
    text->SetPropertyString(wxT("Font"),
                            wxT("14,wxFONTFAMILY_ROMAN,wxFONTSTYLE_ITALIC,wxFONTWEIGHT_BOLD,true,Serif"));

    const wxString path = ExportChecked();
    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
    auto* shown = XRCCTRL(loaded.dialog, "ID_TEXT", wxStaticText);
    ASSERT_NE(shown, nullptr);
    const wxFont font = shown->GetFont();
    EXPECT_EQ(font.GetPointSize(), 14);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(font.GetUnderlined());
    EXPECT_EQ(font.GetFaceName(), wxT("Serif"));
}

TEST_F(XrcExportTest, ButtonSizersSpacersAndGridBagCellsGetTheirWrappers)
{
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* spacer = Make(wxT("wbSpacerProxy"), sizer);
    spacer->SetPropertyLong(wxT("Width"), 7);
    spacer->SetPropertyLong(wxT("Height"), 9);
    wbProxy* grid = Make(wxT("wbGridBagSizerProxy"), sizer);
    wbProxy* cell = Make(wxT("wbStaticTextProxy"), grid);
    cell->SetPropertyString(wxT("Id name"), wxT("ID_CELL"));
    // Grid x is the column and Grid y the row, while XRC and wxGBPosition put the row first.
    // Column 2 and row 5 therefore turn into 5,2, and the unequal numbers would show a swap.
    cell->SetPropertyLong(wxT("Grid x"), 2);
    cell->SetPropertyLong(wxT("Grid y"), 5);
    wbProxy* buttons = Make(wxT("wbStdDialogButtonSizerProxy"), sizer);
    wbProxy* ok = Make(wxT("wbButtonProxy"), buttons);
    ok->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
    // A value other than zero, so that the option tag in the button wrapper can be told from a
    // default.
    ok->SetPropertyLong(wxT("Stretch factor"), 1);

    const wxString path = ExportChecked();
    const wxString text = wxString::FromUTF8(ReadBytes(path).c_str());
    // The spacer is one object holding its placement and size, with no name.
    EXPECT_TRUE(text.Matches(wxT("*<object class=\"spacer\">\n*<flag>*</flag>\n*<border>*</border>\n"
                                 "*<size>7,9</size>\n*</object>*")))
        << text;
    EXPECT_NE(text.Find(wxT("<cellpos>5,2</cellpos>")), wxNOT_FOUND) << text;
    // A button in a standard button sizer is wrapped in an object of class button, not sizeritem;
    // the loader needs this to add it as a dialog button. The wrapper carries the placement and
    // the inner object the control itself.
    EXPECT_TRUE(text.Matches(wxT("*<object class=\"button\">\n*<flag>*</flag>\n*<border>*</border>\n"
                                 "*<option>1</option>\n*<object class=\"wxButton\" name=\"wxID_OK\">*")))
        << text;

    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
    auto* okButton = XRCCTRL(loaded.dialog, "wxID_OK", wxButton);
    ASSERT_NE(okButton, nullptr);
    auto* buttonSizer = wxDynamicCast(okButton->GetContainingSizer(), wxStdDialogButtonSizer);
    ASSERT_NE(buttonSizer, nullptr);
    // The sizer recognises its affirmative button by the identifier, so this holds only if the
    // button came in through the wrapper with wxID_OK intact.
    EXPECT_EQ(buttonSizer->GetAffirmativeButton(), okButton);
    auto* gridCell = XRCCTRL(loaded.dialog, "ID_CELL", wxStaticText);
    ASSERT_NE(gridCell, nullptr);
    auto* bag = wxDynamicCast(gridCell->GetContainingSizer(), wxGridBagSizer);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetItemPosition(gridCell), wxGBPosition(5, 2));
}

// In a design measured in dialog units, every length the generated code
// converts with wxDLG_UNIT is converted for the same window by the loader of
// the resource; with sizer spacing kept in pixels, both keep it as stored
// (but for the spacer's size, which the code converts either way). The
// numbers are the design's own: the writer needs no window to measure.
TEST_F(XrcExportTest, DialogUnitLengthsLoadAsTheGeneratedCodeConvertsThem)
{
    // Set on the document and not in the project settings, so it holds for this design alone. It
    // applies to the generated code as well as to the resource.
    m_top->m_settings.m_dialogUnits = true;
    // A fixed variable name, because the expected code snippets in the table below spell out
    // itemDialog1.
    m_dialog->SetCodeVariable(wxT("itemDialog1"));
    // Long enough to need several lines at a width of 40 dialog units; a label that fits on one
    // line could not show whether wrapping took place.
    const wxString label = wxT("one two three four five six seven eight nine ten eleven twelve");
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* text = Make(wxT("wbStaticTextProxy"), sizer);
    text->SetPropertyString(wxT("Id name"), wxT("ID_TEXT"));
    text->SetPropertyString(wxT("Label"), label);
    text->SetPropertyLong(wxT("Border"), 7);
    text->SetPropertyLong(wxT("Wrapping width"), 40);
    wbProxy* splitter = Make(wxT("wbSplitterWindowProxy"), sizer);
    splitter->SetPropertyString(wxT("Id name"), wxT("ID_SPLIT"));
    splitter->SetPropertyLong(wxT("Sash position"), 30);
    splitter->SetPropertyLong(wxT("Minimum pane size"), 12);
    Make(wxT("wbPanelProxy"), splitter)->SetPropertyString(wxT("Id name"), wxT("ID_LEFT"));
    Make(wxT("wbPanelProxy"), splitter)->SetPropertyString(wxT("Id name"), wxT("ID_RIGHT"));
    wbProxy* bag = Make(wxT("wbGridBagSizerProxy"), sizer);
    bag->SetPropertyLong(wxT("Empty cell width"), 9);
    bag->SetPropertyLong(wxT("Empty cell height"), 11);
    wbProxy* spacer = Make(wxT("wbSpacerProxy"), bag);
    spacer->SetPropertyLong(wxT("Border"), 5);
    spacer->SetPropertyLong(wxT("Width"), 13);
    spacer->SetPropertyLong(wxT("Height"), 17);
    int counter = 1;
    // Runs after the last element is made, so the whole tree takes part in the naming before any
    // code is generated.
    m_dialog->AssignCodeVariableNames(counter, false, wxArrayString());

    // The live objects matching the design's elements, looked up again in each round. They belong
    // to the loaded dialog and are valid only as long as it is.
    struct Loaded
    {
        wxStaticText* text;
        wxSplitterWindow* splitter;
        wxGridBagSizer* bag;
        wxSizerItem* spacer;
    };
    // One length, seen from three sides: the stored number, the snippet that converts it in the
    // generated code, and a test on the loaded window. A direction that plays no part is -1, which
    // the toolkit's conversion leaves alone.
    struct Case
    {
        const char* what;
        wbProxy* element;
        // The stored value and the one the generated code passes on.
        wxSize stored;
        const char* converted;
        // The spacer's size is converted whatever the sizer spacing.
        bool spacing;
        // What the loaded window has, and whether it equals the value.
        std::function<bool(const Loaded&, const wxSize&)> equals;
    } cases[] = {
        {"border", text, wxSize(7, -1), "wxDLG_UNIT(itemDialog1, wxSize(7, -1)).x", true,
         [](const Loaded& l, const wxSize& v) {
             return l.text->GetContainingSizer()->GetItem(l.text)->GetBorder() == v.x;
         }},
        {"wrapping width", text, wxSize(40, -1), "->Wrap(wxDLG_UNIT(itemDialog1, wxSize(40, -1)).x)", true,
         [&label](const Loaded& l, const wxSize& v) {
             // A static text does not report the width it was wrapped at, so a second one with the
             // same label and parent is wrapped to the expected width. Equal labels then mean
             // equal line breaks. The helper window is destroyed at once so that it does not stay
             // in the dialog.
             auto* wrapped = new wxStaticText(l.text->GetParent(), wxID_ANY, label);
             wrapped->Wrap(v.x);
             const bool same = wrapped->GetLabel() == l.text->GetLabel();
             wrapped->Destroy();
             return same;
         }},
        {"sash position", splitter, wxSize(30, -1), "wxDLG_UNIT(itemDialog1, wxSize(30, -1)).x", true,
         [](const Loaded& l, const wxSize& v) { return l.splitter->GetSashPosition() == v.x; }},
        {"minimum pane size", splitter, wxSize(12, -1), "SetMinimumPaneSize(wxDLG_UNIT(itemDialog1, wxSize(12, -1)).x)",
         true, [](const Loaded& l, const wxSize& v) { return l.splitter->GetMinimumPaneSize() == v.x; }},
        {"empty cell size", bag, wxSize(9, 11), "SetEmptyCellSize(wxDLG_UNIT(itemDialog1, wxSize(9, 11)))", true,
         [](const Loaded& l, const wxSize& v) { return l.bag->GetEmptyCellSize() == v; }},
        {"spacer border", spacer, wxSize(5, -1), "wxDLG_UNIT(itemDialog1, wxSize(5, -1)).x)", true,
         [](const Loaded& l, const wxSize& v) { return l.spacer->GetBorder() == v.x; }},
        {"spacer size", spacer, wxSize(13, 17),
         "wxDLG_UNIT(itemDialog1, wxSize(13, -1)).x, wxDLG_UNIT(itemDialog1, wxSize(-1, 17)).y", false,
         [](const Loaded& l, const wxSize& v) { return l.spacer->GetSpacer() == v; }},
    };

    // Both rounds use the same design; just the project's sizer spacing changes, and with it which
    // rows are converted.
    for (bool pixels : {false, true})
    {
        SCOPED_TRACE(pixels ? "sizer spacing in pixels" : "sizer spacing in dialog units");
        m_services.m_data.m_useSizerPixelCompatibility = pixels;
        const wxString path = ExportChecked(pixels ? wxT("pixels.xrc") : wxT("units.xrc"));
        LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
        ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
        EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
        Loaded found{XRCCTRL(loaded.dialog, "ID_TEXT", wxStaticText), XRCCTRL(loaded.dialog, "ID_SPLIT", wxSplitterWindow),
                     nullptr, nullptr};
        ASSERT_NE(found.text, nullptr);
        ASSERT_NE(found.splitter, nullptr);
        // The grid bag sizer has no name to look up, so it is taken by position: the text is item
        // 0, the splitter 1 and the bag 2, in the order they were made above. The size_t cast
        // picks the overload that takes an index.
        wxSizerItem* bagItem = loaded.dialog.GetSizer()->GetItem(size_t(2));
        ASSERT_TRUE(bagItem && bagItem->IsSizer());
        found.bag = wxDynamicCast(bagItem->GetSizer(), wxGridBagSizer);
        ASSERT_NE(found.bag, nullptr);
        ASSERT_EQ(found.bag->GetItemCount(), 1u);
        found.spacer = found.bag->GetItem(size_t(0));
        ASSERT_TRUE(found.spacer->IsSpacer());
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            // False only for a spacing row in the pixel round. With spacing in dialog units every
            // row is converted; with spacing in pixels just the spacer size still is.
            const bool converted = !(pixels && c.spacing);
            const wxString code = c.element->GenerateCreationCode(wbGEN_CPP | wbGEN_PLACEMENT);
            // Checks both directions: the snippet must be there when the value is converted and
            // must be gone when it is passed on as stored.
            EXPECT_EQ(code.Contains(c.converted), converted) << code;
            // The generated code's value on this dialog.
            const wxSize expected = converted ? loaded.dialog.ConvertDialogToPixels(c.stored) : c.stored;
            // The toolkit scales x by a quarter of the average character width and y by an eighth
            // of the character height. With a font of 8 by 16 pixels, for example, a border of 7
            // becomes 14 and the spacer of 13 by 17 becomes 26 by 34. A font for which nothing
            // changes would let an exporter that ignores the units pass.
            if (converted)
            {
                ASSERT_NE(expected, c.stored) << "dialog units that are pixels prove nothing";
            }
            EXPECT_TRUE(c.equals(found, expected)) << "expected " << expected.x << "," << expected.y;
        }
        // The dialog sets the sash once more after its layout, in the same
        // units.
        wxString sash;
        // Generated for the dialog, so the splitter has to be found by its identifier, and the
        // units are measured on the splitter's parent.
        GenerateSashPositionCode(m_dialog, sash, wbGEN_CPP);
        EXPECT_EQ(sash.Contains(wxT("SetSashPosition(wxDLG_UNIT(FindWindow(ID_SPLIT)->GetParent(), wxSize(30, -1)).x)")),
                  !pixels)
            << sash;
        // A splitter of a class of its own sets them in its class's code.
        const wxString own = splitter->GenerateXRCLoadingCode(wbGEN_CPP);
        // This code runs inside the splitter's own class, hence the plain GetParent(): the parent
        // is the window to measure on here too. In the pixel round neither conversion may appear.
        EXPECT_EQ(own.Contains(wxT("SetMinimumPaneSize(wxDLG_UNIT(GetParent(), wxSize(12, -1)).x)")), !pixels) << own;
        EXPECT_EQ(own.Contains(wxT("wxDLG_UNIT(GetParent(), wxSize(30, -1)).x)")), !pixels) << own;
    }
}

TEST_F(XrcExportTest, WritesTheFileLayoutLineByLine)
{
    m_dialog->SetPropertyString(wxT("Title"), wxT("T"));
    // Set in lower case while the first line expects UTF-8 in capitals, so the spelling is put
    // right on the way.
    m_services.m_data.m_xrcEncoding = wxT("utf-8");
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    sizer->SetPropertyString(wxT("Orientation"), wxT("Horizontal"));
    wbProxy* text = Make(wxT("wbStaticTextProxy"), sizer);
    text->SetPropertyString(wxT("Id name"), wxT("ID_TEXT"));
    text->SetPropertyString(wxT("Label"), wxT(""));

    const wxString xrc = Export();
    // An escape character of 0 makes wxSplit cut at every line break and leave backslashes in the
    // text alone.
    wxArrayString lines = wxSplit(xrc, wxT('\n'), 0);
    ASSERT_GE(lines.size(), 4u) << xrc;
    EXPECT_EQ(lines[0], wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(lines[1], wxT("<resource version=\"2.5.3.0\" xmlns=\"http://www.wxwidgets.org/wxxrc\">"));
    EXPECT_EQ(lines[2], wxT("    <object class=\"wxDialog\" name=\"ID_MYDIALOG\" subclass=\"MyDialog\">"));
    EXPECT_TRUE(xrc.EndsWith(wxT("\n    </object>\n</resource>\n"))) << xrc;
    // Each object's lines stand four blanks deeper than its own, and every
    // closing line under its opening line.
    EXPECT_TRUE(xrc.Matches(wxT("*\n        <title>T</title>\n*"))) << xrc;
    // The depths follow the nesting: the dialog stands at 4 blanks, the sizer at 8, the sizer item
    // at 12, the control at 16 and its label at 20. An empty label still gets a tag of its own.
    EXPECT_TRUE(xrc.Matches(wxT("*\n        <object class=\"wxBoxSizer\">\n            <orient>wxHORIZONTAL</orient>\n"
                                "            <object class=\"sizeritem\">\n                <flag>*</flag>\n"
                                "                <border>*</border>\n"
                                "                <object class=\"wxStaticText\" name=\"ID_TEXT\">\n*"
                                "                    <label></label>\n"
                                "                </object>\n            </object>\n        </object>\n*")))
        << xrc;
    // A dialog without a title is not centred in the resource.
    m_dialog->SetPropertyString(wxT("Title"), wxT(""));
    // Centring is asked for here, so the missing tag below is due to the empty title and not to
    // the setting.
    m_dialog->SetPropertyBool(wxT("Centre"), true);
    EXPECT_EQ(Export().Find(wxT("<centered>")), wxNOT_FOUND);
}

TEST_F(XrcExportTest, AnUnlistedControlClassIsReportedAndTheExportGoesOn)
{
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    // The made-up name is one the exporter has no entry for, while the wxWidgets class behind it
    // is an ordinary panel the loader knows.
    wbProxy* unlisted = MakeClass(wxT("wbXrcUnlistedProxy"), wxT("wxPanel"), sizer, {});
    unlisted->SetPropertyString(wxT("Id name"), wxT("ID_UNLISTED"));
    // Comes after the unlisted element, to show that the siblings behind it are still written.
    Make(wxT("wbButtonProxy"), sizer)->SetPropertyString(wxT("Id name"), wxT("ID_AFTER"));

    ScriptedAnswerer answers({}, wxOK);
    const wxString path = ExportChecked();
    // Fatal because the checks below read the first entry. Exactly one message is expected for one
    // unlisted element.
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Unrecognised control class wbXrcUnlistedProxy"));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("XRC Output"));
    EXPECT_TRUE(answers.Asked()[0].style & wxICON_WARNING);

    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    // The element is reported but not dropped: it is written with its wxWidgets class and loads as
    // a plain panel.
    EXPECT_NE(XRCCTRL(loaded.dialog, "ID_UNLISTED", wxPanel), nullptr);
    EXPECT_NE(XRCCTRL(loaded.dialog, "ID_AFTER", wxButton), nullptr);
}

// A class the stock loader cannot make is told once a session for the
// same resources (they are exported at every activation and save), and
// not at all while the design is generated as C++, which loads no XRC.
TEST_F(XrcExportTest, ClassesTheLoaderCannotMakeAreToldOnceAndOnlyWhenXRCIsLoaded)
{
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    // Giving a button another class makes it a subclass attribute in the resource, and this is a
    // class the stock loader cannot create.
    Make(wxT("wbButtonProxy"), sizer)->SetPropertyString(wxT("Class"), wxT("wxContextHelpButton"));
    const auto warnings = [](const LogCapture& log) {
        size_t count = 0;
        // Counts by adding the bool, one for each warning that names the class, so other warnings
        // do not disturb the numbers below.
        for (const wxString& message : log.Messages(wxLOG_Warning))
            count += message.Contains(wxT("cannot make: wxContextHelpButton"));
        return count;
    };
    {
        // This capture ends with the block, so its messages stay apart from those of the XRC
        // rounds. The C++ rounds come first on purpose: they must not use up the one warning that
        // the XRC mode still has to give.
        LogCapture log;
        m_services.m_data.m_workingMode = wbWORKING_MODE_CPP;
        // The resource is the same in C++ mode, with the subclass in it; just the warning is held
        // back.
        for (int run = 0; run < 2; ++run)
            EXPECT_NE(Export().Find(wxT("subclass=\"wxContextHelpButton\"")), wxNOT_FOUND);
        EXPECT_EQ(0u, warnings(log)) << log.Dump();
    }
    LogCapture log;
    m_services.m_data.m_workingMode = wbWORKING_MODE_XRC;
    for (int run = 0; run < 3; ++run)
        Export();
    // Three exports of an unchanged design give one message, not three.
    EXPECT_EQ(1u, warnings(log)) << log.Dump();
}

// A foreign window of a class the loader has a handler for (one that has
// no element kind here) is made by the loader: only a class of the user's
// own is told.
TEST_F(XrcExportTest, ForeignWindowsOfClassesTheLoaderMakesAreNotTold)
{
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* link = Make(wxT("wbForeignCtrlProxy"), sizer);
    link->SetPropertyString(wxT("Class"), wxT("wxCommandLinkButton"));
    link->SetPropertyString(wxT("Id name"), wxT("ID_LINKBUTTON"));
    // The counterpart of the link button: a class that is nobody's but the user's, which has to be
    // named in the warning.
    Make(wxT("wbForeignCtrlProxy"), sizer)->SetPropertyString(wxT("Class"), wxT("MyFancyWindow"));
    // wbExportXRCFile is called directly here and not through the Export helper, so the element
    // documents have to be created first.
    m_top->CreateAllElementDocuments();
    m_services.m_data.m_workingMode = wbWORKING_MODE_XRC;
    LogCapture log;
    const wxString path = m_dir.File(wxT("foreign.xrc"));
    ASSERT_TRUE(wbExportXRCFile(m_top, path, &m_services.m_data, nullptr));
    // The matching warnings are joined into one string, so the checks hold whether the classes are
    // told in one message or in several.
    wxString told;
    for (const wxString& message : log.Messages(wxLOG_Warning))
        if (message.Contains(wxT("cannot make")))
            told += message;
    EXPECT_TRUE(told.Contains(wxT("MyFancyWindow"))) << log.Dump();
    EXPECT_FALSE(told.Contains(wxT("wxCommandLinkButton"))) << told;

    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    wxWindow* made = loaded.dialog.FindWindow(XRCID("ID_LINKBUTTON"));
    ASSERT_NE(made, nullptr);
    // Compares the exact run-time class. A cast to the base button would also accept a plain
    // wxButton made in its place.
    EXPECT_EQ(wxString(made->GetClassInfo()->GetClassName()), wxT("wxCommandLinkButton"));
}

TEST_F(XrcExportTest, FailuresAnswerFalse)
{
    Make(wxT("wbBoxSizerProxy"), m_dialog);
    m_top->CreateAllElementDocuments();
    FailingStream full;
    wbXRCExporter exporter;
    // The first of two ways to fail: the stream takes no bytes, and the exporter has to say so
    // through its return value.
    EXPECT_FALSE(exporter.Export(m_top, full, wxT("UTF-8")));

    // A file that cannot be written, and the user declines to try again.
    LogCapture quiet;
    // The scripted No answers the offer to try again. Together with the single question expected
    // below it shows that declining ends the export with false and does not start another attempt.
    ScriptedAnswerer answers({wxNO});
    EXPECT_FALSE(wbExportXRCFile(m_top, m_dir.File(wxT("missing/folder/dialog.xrc")), &m_services.m_data, nullptr));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].message.Find(wxT("Try again?")), wxNOT_FOUND);
}

TEST_F(XrcExportTest, ExportedFilesUseTheProjectsEncoding)
{
    // The euro sign is not in the file's character set.
    const wxString label = wxT("Gr\u00fc\u00dfe _und <mehr> \u20ac");
    // A one-byte character set holding the umlaut and the sharp s but not the euro sign, so one
    // label exercises both direct bytes and a character reference.
    m_services.m_data.m_xrcEncoding = wxT("iso-8859-1");
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* text = Make(wxT("wbStaticTextProxy"), sizer);
    text->SetPropertyString(wxT("Id name"), wxT("ID_TEXT"));
    text->SetPropertyString(wxT("Label"), label);
    m_top->CreateAllElementDocuments();

    const wxString path = m_dir.File(wxT("exported.xrc"));
    ASSERT_TRUE(wbExportXRCFile(m_top, path, &m_services.m_data, nullptr));
    const std::string bytes = ReadBytes(path);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix. The encoding is declared in the spelling of the setting.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n", 0), 0u) << bytes;
    // Each of the two letters is a single byte in this character set. The literal is split because
    // the e would otherwise be read as one more digit of the hexadecimal escape.
    EXPECT_NE(bytes.find("Gr\xfc\xdf" "e"), std::string::npos);
    // U+20AC is 8364 in decimal: 2 times 4096, plus 10 times 16, plus 12.
    EXPECT_NE(bytes.find("&#8364;"), std::string::npos);
    RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;

    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    auto* shown = XRCCTRL(loaded.dialog, "ID_TEXT", wxStaticText);
    ASSERT_NE(shown, nullptr);
    // The loader decodes the declared encoding and resolves the reference, so even the character
    // outside the set comes back.
    EXPECT_EQ(shown->GetLabel(), label);
}

TEST(XrcValues, DeclaredEncodings)
{
    // An empty setting means UTF-8, and UTF-8 in any mix of cases is declared in capitals. Other
    // names are passed on exactly as they were entered.
    struct Case
    {
        const wxChar* setting;
        const wxChar* declared;
    } cases[] = {
        {wxT(""), wxT("UTF-8")},
        {wxT("utf-8"), wxT("UTF-8")},
        {wxT("Utf-8"), wxT("UTF-8")},
        {wxT("iso-8859-15"), wxT("iso-8859-15")},
        {wxT("windows-1252"), wxT("windows-1252")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wbXRCExporter::GetDeclaredEncoding(c.setting), c.declared) << c.setting;
    // The system's encoding depends on the machine running the test, so all that can be asked of
    // it is that some name comes out.
    EXPECT_FALSE(wbXRCExporter::GetDeclaredEncoding(wxT("<System>")).empty());
}

TEST(XrcValues, PlatformAttributes)
{
    // Bars, commas and ampersands separate the names alike, and a platform is listed once however
    // many names lead to it. The fifth row shows both: its four names give unix, unix, mac and
    // mac, which is written as unix|mac. A name without a counterpart in XRC stays as it is.
    struct Case
    {
        const wxChar* platform;
        const wxChar* attribute;
    } cases[] = {
        {wxT(""), wxT("")},
        {wxT("<Any platform>"), wxT("")},
        {wxT("__WXMSW__|__WXGTK__"), wxT("win|unix")},
        {wxT("__WXMSW__,__WINDOWS__"), wxT("win")},
        {wxT("__WXGTK20__&__UNIX__|__WXMAC__|__WXCOCOA__"), wxT("unix|mac")},
        {wxT("__WXMAC_CARBON__|__WXOS2__"), wxT("mac|__WXOS2__")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetXRCPlatforms(c.platform), c.attribute) << c.platform;
}

TEST(XrcValues, ImageAndFileTags)
{
    struct Case
    {
        const wxChar* value;
        // False keeps just the file name: images/sub/logo.png becomes logo.png behind the prefix.
        // True keeps the folders, with backslashes turned into slashes.
        bool retainPaths;
        // With 1 an image tag names an XPM file, so images/logo.png turns into logo.xpm; a file
        // tag ignores it, and clip.gif stays clip.gif.
        long imageMode;
        // A preview refers to images as memory: plus the file name and leaves the resource prefix
        // out.
        bool preview;
        bool file;   // a file tag: no stock art, no XPM renaming
        const wxChar* expected;
    } cases[] = {
        {wxT("wxART_FILE_OPEN,wxART_TOOLBAR"), true, 0, false, false,
         wxT("<bitmap stock_id=\"wxART_FILE_OPEN\" stock_client=\"wxART_TOOLBAR\"></bitmap>")},
        {wxT("wxART_FILE_OPEN,wxART_TOOLBAR,16,16"), true, 0, false, false,
         wxT("<bitmap stock_id=\"wxART_FILE_OPEN\" stock_client=\"wxART_TOOLBAR\"></bitmap>")},
        {wxT("images/sub/logo.png"), true, 0, false, false, wxT("<bitmap>res&amp;/images/sub/logo.png</bitmap>")},
        {wxT("images\\sub\\logo.png"), true, 0, false, false, wxT("<bitmap>res&amp;/images/sub/logo.png</bitmap>")},
        {wxT("images/sub/logo.png"), false, 0, false, false, wxT("<bitmap>res&amp;/logo.png</bitmap>")},
        {wxT("images/logo.png"), false, 1, false, false, wxT("<bitmap>res&amp;/logo.xpm</bitmap>")},
        {wxT("images/logo.png#logo_xpm"), false, 0, false, false, wxT("<bitmap>res&amp;/logo.png</bitmap>")},
        {wxT("images/logo.png"), false, 0, true, false, wxT("<bitmap>memory:logo.png</bitmap>")},
        {wxT("media/clip.gif"), true, 1, false, true, wxT("<bitmap>res&amp;/media/clip.gif</bitmap>")},
        {wxT("wxART_FILE_OPEN,wxART_TOOLBAR"), true, 0, false, true,
         wxT("<bitmap>res&amp;/wxART_FILE_OPEN,wxART_TOOLBAR</bitmap>")},
        {wxT(""), true, 0, false, false, wxT("")},
    };
    for (const Case& c : cases)
    {
        wbXRCSettings settings;
        settings.m_retainRelativePaths = c.retainPaths;
        settings.m_imageMode = c.imageMode;
        // The ampersand in the prefix shows that the prefix is escaped along with the path: it
        // comes out as res&amp;/ in the tag.
        settings.m_resourcePrefix = wxT("res&/");
        wbXRCExporter exporter(c.preview);
        wxString text;
        wxStringOutputStream stream(&text, wxConvUTF8);
        if (c.file)
            exporter.WriteFileTag(c.value, wxT("bitmap"), settings, stream, 1);
        else
            exporter.WriteImageTag(c.value, wxT("bitmap"), settings, stream, 1);
        // A tag begins with its own line break and, at the depth of 1 passed above, two blanks. An
        // empty value writes nothing, not even the line break, which is why the expected text is
        // built only when the row has one.
        EXPECT_EQ(text, c.expected[0] ? wxString(wxT("\n  ")) + c.expected : wxString()) << c.value;
    }
}

TEST_F(XrcExportTest, ProjectOptionsNameObjectsAndAddIdsAndEditorBlocks)
{
    m_services.m_data.m_xrcUseNameProperty = true;
    m_services.m_data.m_xrcGenerateIdTags = true;
    m_services.m_data.m_generateForXrced = true;
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    wbProxy* button = Make(wxT("wbButtonProxy"), sizer);
    button->SetPropertyString(wxT("Id name"), wxT("ID_GO"));
    // An explicit number, since this is what the id tag shows; the object's name comes from the
    // member variable and not from ID_GO.
    button->SetPropertyLong(wxT("Id value"), 10042);
    button->SetPropertyString(wxT("Member variable name"), wxT("m_go"));
    // The element documents must exist before handlers can be added to one of them. Export creates
    // them again below, and the handlers have to be still there afterwards.
    m_top->CreateAllElementDocuments();
    wbDialogDocument* buttonDocument = GetElementDocument(button);
    ASSERT_NE(buttonDocument, nullptr);
    buttonDocument->m_declarations.m_eventHandlers.Add(wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnGoClick|NONE||ID_GO"));
    // An event the exporter has no macro for. The events tag expected below holds EVT_BUTTON
    // alone, so this one is left out without spoiling the other.
    buttonDocument->m_declarations.m_eventHandlers.Add(wxT("wxEVT_NOT_AN_EVENT|OnNothing|NONE||ID_GO"));

    const wxString xrc = Export();
    EXPECT_TRUE(xrc.Matches(wxT("*<object class=\"wxButton\" name=\"m_go\">\n                    <id>10042</id>\n*"))) << xrc;
    EXPECT_TRUE(xrc.Matches(wxT("*\n                    <XRCED>\n                        <assign_var>1</assign_var>\n"
                                "                        <events>EVT_BUTTON</events>\n                    </XRCED>\n*")))
        << xrc;
}

TEST_F(XrcExportTest, PreviewKeepsTheDesignerOwnClassesOut)
{
    m_dialog->SetPropertyString(wxT("Icon"), wxT("images/app.ico"));
    // The normal export is the control: it shows that the subclass and the plain icon path are
    // there to be changed by the preview.
    const wxString normal = Export(false);
    EXPECT_NE(normal.Find(wxT("subclass=\"MyDialog\"")), wxNOT_FOUND) << normal;
    EXPECT_NE(normal.Find(wxT("<icon>images/app.ico</icon>")), wxNOT_FOUND) << normal;

    const wxString preview = Export(true);
    EXPECT_EQ(preview.Find(wxT("subclass=")), wxNOT_FOUND) << preview;
    EXPECT_NE(preview.Find(wxT("<icon>memory:images/app.ico</icon>")), wxNOT_FOUND) << preview;
    // The preview dialog can always be closed.
    const wxString style = preview.AfterFirst(wxT('\n')).AfterFirst(wxT('\n')).AfterFirst(wxT('\n')).BeforeFirst(wxT('\n'));
    // The text was cut to the fourth line: the XML declaration, the resource line and the dialog's
    // opening line are skipped. This check stops the test if something other than the style stands
    // there.
    ASSERT_TRUE(style.Matches(wxT("*<style>*</style>"))) << preview;
    for (const wxChar* flag : {wxT("wxCLOSE_BOX"), wxT("wxCAPTION"), wxT("wxSYSTEM_MENU")})
    {
        wxString rest = style;
        // Replace returns the number of replacements, so a flag that is missing and a flag that
        // was added twice both fail. It works on a copy because it changes the string.
        EXPECT_EQ(rest.Replace(flag, wxT("")), 1u) << style << " " << flag;
    }
}

namespace
{
// A project image document: the image-document class of the program when
// it has one, else a document answering to its name.
class XrcImageDocument : public pmDocument
{
public:
    // The same device as in wbXrcStandInProxy: the document answers to whatever class m_info
    // names, and to its real class when that is null.
    wxClassInfo* GetClassInfo() const override { return m_info ? m_info : pmDocument::GetClassInfo(); }
    wxClassInfo* m_info = nullptr;
};

pmDocument* MakeImageDocument(const wxString& filename)
{
    const wxString name = wxT("pmImageNoteDocument");
    pmDocument* document = nullptr;
    wxClassInfo* info = wxClassInfo::FindClass(name);
    if (info && info->IsDynamic())
        document = wxDynamicCast(info->CreateObject(), pmDocument);
    if (!document)
    {
        // Made once, since the class info registers itself under its name. When the program has
        // the class but cannot create objects of it, that class info is used instead of a second
        // one.
        static wxClassInfo* standIn =
            info ? info : new wxClassInfo(wxT("pmImageNoteDocument"), wxCLASSINFO(pmDocument), nullptr,
                                          sizeof(XrcImageDocument), nullptr);
        auto* image = new XrcImageDocument;
        image->m_info = standIn;
        document = image;
    }
    document->SetFilename(filename);
    return document;
}
}  // namespace

TEST(XrcImageDocuments, ProjectImagesBecomeBitmapAndIconResources)
{
    pmDocument root;
    pmDocument folder;
    root.AddChild(&folder);
    std::vector<std::unique_ptr<pmDocument>> images;
    // The three names cover the cases: a PNG becomes a bitmap, the ICO extension is recognised in
    // capitals too, and a document without a file name leaves no object.
    for (const wxChar* file : {wxT("images/logo.png"), wxT("images/App.ICO"), wxT("")})
    {
        images.emplace_back(MakeImageDocument(file));
        folder.AddChild(images.back().get());
    }

    wxString with, without;
    // The two exporters differ just in the second argument, which decides whether project images
    // are written.
    EXPECT_TRUE(wbXRCExporter(false, true).ExportToString(&root, wxT("UTF-8"), with));
    EXPECT_TRUE(wbXRCExporter(false, false).ExportToString(&root, wxT("UTF-8"), without));
    // The object's name is the file name without its folder, while the content keeps the whole
    // path.
    EXPECT_EQ(with, wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<resource version=\"2.5.3.0\" xmlns=\"http://www.wxwidgets.org/wxxrc\">\n"
                        "    <object class=\"wxBitmap\" name=\"logo.png\">images/logo.png</object>\n"
                        "    <object class=\"wxIcon\" name=\"App.ICO\">images/App.ICO</object>\n"
                        "</resource>\n"));
    EXPECT_EQ(without, wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<resource version=\"2.5.3.0\" xmlns=\"http://www.wxwidgets.org/wxxrc\">\n"
                           "</resource>\n"));
    // The images belong to the vector and the two documents to the stack, so they are taken apart
    // before any of them is destroyed. The checks above are not fatal, so this point is reached
    // even when they fail.
    for (auto& image : images)
        folder.RemoveChild(image.get());
    root.RemoveChild(&folder);
}

TEST_F(XrcExportTest, PaneChildrenSitInThePaneWindowAndBoxLabelsComeBack)
{
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    const wxString paneLabel = wxT("Mo_re <details> & all");
    // Collapsed is set to false, which the loaded pane has to show as expanded.
    wbProxy* pane = MakeClass(wxT("wbCollapsiblePaneProxy"), wxT("wxCollapsiblePane"), sizer,
                              {wxVariant(false, wxT("Collapsed")), wxVariant(paneLabel, wxT("Label"))});
    pane->SetPropertyString(wxT("Id name"), wxT("ID_PANE"));
    MakeClass(wxT("wbPanelProxy"), wxT("wxPanel"), pane, {})->SetPropertyString(wxT("Id name"), wxT("ID_INSIDE"));
    wbProxy* box = Make(wxT("wbStaticBoxSizerProxy"), sizer);
    const wxString boxLabel = wxT("Group_1 <a>");
    box->SetPropertyString(wxT("Label"), boxLabel);
    Make(wxT("wbStaticTextProxy"), box)->SetPropertyString(wxT("Id name"), wxT("ID_IN_BOX"));

    const wxString path = ExportChecked();
    const wxString text = wxString::FromUTF8(ReadBytes(path).c_str());
    // Both objects are closed after the pane's child.
    EXPECT_TRUE(text.Matches(wxT("*<object class=\"panewindow\">\n"
                                 "                        <object class=\"wxPanel\" name=\"ID_INSIDE\">\n*"
                                 "                        </object>\n                    </object>\n"
                                 "                </object>\n*")))
        << text;
    // The toolkit's pane does not give its label back.
    EXPECT_NE(text.Find(wxT("<label>Mo__re &lt;details&gt; &amp; all</label>")), wxNOT_FOUND) << text;

    LoadedDialog loaded(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
    auto* livePane = XRCCTRL(loaded.dialog, "ID_PANE", wxCollapsiblePane);
    ASSERT_NE(livePane, nullptr);
    EXPECT_TRUE(livePane->IsExpanded());
    auto* inside = XRCCTRL(loaded.dialog, "ID_INSIDE", wxPanel);
    ASSERT_NE(inside, nullptr);
    // Children of a collapsible pane belong to its inner window, not to the control itself; the
    // panewindow wrapper in the file is what puts them there.
    EXPECT_EQ(inside->GetParent(), livePane->GetPane());
    auto* inBox = XRCCTRL(loaded.dialog, "ID_IN_BOX", wxStaticText);
    ASSERT_NE(inBox, nullptr);
    // The static box has no name of its own in the design, so it is reached through the sizer that
    // holds the text inside it.
    auto* boxSizer = wxDynamicCast(inBox->GetContainingSizer(), wxStaticBoxSizer);
    ASSERT_NE(boxSizer, nullptr);
    EXPECT_EQ(boxSizer->GetStaticBox()->GetLabel(), boxLabel);
}

TEST_F(XrcExportTest, CustomControlsWriteTheTagsTheirDefinitionGives)
{
    wbProxy* sizer = Make(wxT("wbBoxSizerProxy"), m_dialog);
    // Three kinds of property: a text with characters to escape, a number, and a style part that
    // must not turn up in the output.
    wbProxy* custom = MakeClass(wxT("wbCustomCtrlProxy"), wxT("MyCustomCtrl"), sizer,
                                {wxVariant(wxT("a & b_c"), wxT("Value")), wxVariant(0.25, wxT("Ratio")),
                                 wxVariant(wxT("wxBORDER"), wxT("Style part"))});
    custom->SetPropertyString(wxT("Id name"), wxT("ID_CUSTOM"));
    custom->SetPropertyString(wxT("Class"), wxT("MyCustomCtrl"));
    custom->SetPropertyString(wxT("Base class"), wxT("wxPanel"));
    // The first row has no definition for the class, so the element is written as its base class
    // with a subclass and without the extra tags. With a definition the tags appear, and its base
    // class flag decides which of the two forms the object line takes.
    struct Case
    {
        bool registered;
        bool useBaseClass;
        const wxChar* objectLine;
        bool tags;
    } cases[] = {
        {false, false, wxT("<object class=\"wxPanel\" name=\"ID_CUSTOM\" subclass=\"MyCustomCtrl\">"), false},
        {true, false, wxT("<object class=\"MyCustomCtrl\" name=\"ID_CUSTOM\">"), true},
        {true, true, wxT("<object class=\"wxPanel\" name=\"ID_CUSTOM\" subclass=\"MyCustomCtrl\">"), true},
    };
    for (const Case& c : cases)
    {
        // The lookup refers to this row of the table, so it must not outlive the round; the
        // program's own is put back right after the export.
        if (c.registered)
            wbXRCExporter::SetCustomControlLookup([&c](wbProxy* element, wbXRCCustomControlInfo& info) {
                // Answering false leaves the other elements of the dialog to the exporter's normal
                // handling.
                if (element->GetPropertyString(wxT("Class")) != wxT("MyCustomCtrl"))
                    return false;
                info.m_useBaseClassInXRC = c.useBaseClass;
                // Window-style properties are not among the tags the
                // definition hands over.
                info.m_tags = {{wxT("Value"), wxT("value")}, {wxT("Ratio"), wxT("ratio")},
                               {wxT("Not there"), wxT("missing")}};
                return true;
            });
        const wxString xrc = Export();
        // The program's own lookup again, for the tests after this one.
        wbRegisterCustomControlSeams();
        EXPECT_NE(xrc.Find(c.objectLine), wxNOT_FOUND) << xrc;
        // Compares presence with the expected flag, so a row without a definition fails if the tag
        // appears. The ampersand is escaped, but the underscore is not doubled as it is in labels.
        EXPECT_EQ(xrc.Find(wxT("<value>a &amp; b_c</value>")) != wxNOT_FOUND, c.tags) << xrc;
        EXPECT_EQ(xrc.Find(wxT("<ratio>0.25</ratio>")) != wxNOT_FOUND, c.tags) << xrc;
        // The definition names a property the element does not have; no tag, not even an empty
        // one, may come of it.
        EXPECT_EQ(xrc.Find(wxT("<missing>")), wxNOT_FOUND) << xrc;
        EXPECT_EQ(xrc.Find(wxT("wxBORDER")), wxNOT_FOUND) << xrc;
    }
}

TEST_F(XrcExportTest, AWholeProjectGivesOneResourceFileWithEveryDialog)
{
    Make(wxT("wbButtonProxy"), Make(wxT("wbBoxSizerProxy"), m_dialog))
        ->SetPropertyString(wxT("Id name"), wxT("ID_FIRST_BUTTON"));
    m_top->CreateAllElementDocuments();
    // Built by the same steps as in SetUp. TearDown knows nothing of this document, so the test
    // has to release and delete it itself.
    auto* second = new wbDialogDocument(wxT("SecondDialog"));
    wbProxy* secondDialog = Make(wxT("wbDialogProxy"), nullptr);
    second->SetElement(secondDialog);
    second->InitialiseDocument();
    secondDialog->SetPropertyString(wxT("Id name"), wxT("ID_SECOND"));
    Make(wxT("wbStaticTextProxy"), Make(wxT("wbBoxSizerProxy"), secondDialog))
        ->SetPropertyString(wxT("Id name"), wxT("ID_SECOND_TEXT"));
    second->CreateAllElementDocuments();

    // Two levels of plain documents above the dialogs, so the exporter has to go down the tree to
    // find them.
    pmDocument root;
    pmDocument windows;
    root.AddChild(&windows);
    windows.AddChild(m_top);
    windows.AddChild(second);
    const wxString path = m_dir.File(wxT("project.xrc"));
    // Kept in a variable and checked only after the documents are taken apart. A fatal check here
    // would leave the test with the dialogs still attached to documents on the stack.
    const bool written = wbExportXRCFile(&root, path, &m_services.m_data, nullptr);
    // TearDown deletes the top document, so it has to be out of this tree before the stack
    // documents are destroyed.
    windows.RemoveChild(m_top);
    windows.RemoveChild(second);
    root.RemoveChild(&windows);
    // The file is complete by now, so the second design can go. As in TearDown, its child
    // documents release their elements before the document is deleted.
    ReleaseDocuments(second);
    delete second;
    ASSERT_TRUE(written);
    RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;

    // Each dialog is loaded from the same file by a loader of its own, so neither depends on the
    // other having been loaded.
    LoadedDialog first(path, wxT("ID_MYDIALOG"));
    ASSERT_TRUE(first.loaded) << first.log.Dump();
    EXPECT_NE(XRCCTRL(first.dialog, "ID_FIRST_BUTTON", wxButton), nullptr);
    LoadedDialog other(path, wxT("ID_SECOND"));
    ASSERT_TRUE(other.loaded) << other.log.Dump();
    EXPECT_NE(XRCCTRL(other.dialog, "ID_SECOND_TEXT", wxStaticText), nullptr);
    EXPECT_TRUE(first.log.Messages(wxLOG_Error).empty() && other.log.Messages(wxLOG_Error).empty())
        << first.log.Dump() << other.log.Dump();
}
