// Element kinds in XRC resources: every window kind of the program writes an
// object that the toolkit's resource loader makes into the kind's window, and
// a kind the resource writer has never heard of is written from its own
// answers alone.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/gbsizer.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <vector>

#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/window/controlproxy.h"
#include "model/elementregistry.h"
#include "model/genflags.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// A book kind that no part of the writer names: its pages' wrappers come
// from its answer alone.
class wbXrcTestBookProxy : public wbControlProxy
{
public:
    wbXrcTestBookProxy() = default;
    wbXrcTestBookProxy(const wbXrcTestBookProxy& other) : wbControlProxy(other) {}
    wbProxy* Clone() const override { return new wbXrcTestBookProxy(*this); }
    wxString GetWxClassName() override { return wxT("wxNotebook"); }
    void DefineProperties(wbProxy* parent) override
    {
        AddIdentifierProperties(wxT("ID_BOOK"), -1, wxT("wxNotebook"), wxEmptyString, 0xfff);
        DefineLayoutProperties(parent);
    }
    // Adds no tags of its own, so the exported object rests on what the writer does for kinds in
    // general.
    int WriteXRCTags(wbXRCExporter&, int&) override { return 0; }
    // In the toolkit's resource format, each page of a wxNotebook is wrapped in an object of class
    // notebookpage.
    wxString GetXRCPageClassName(bool& depth) override
    {
        depth = false;
        return wxT("notebookpage");
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wbXrcTestBookProxy);
};

wxIMPLEMENT_DYNAMIC_CLASS(wbXrcTestBookProxy, wbControlProxy);
// The comma expression registers the class while globals are initialised, before a test asks for
// it by name. Only that side effect matters, hence the unused constant.
[[maybe_unused]] const bool xrcTestBookRegistered = (wbRegisterElementClass<wbXrcTestBookProxy>(), true);

class XrcKindsTest : public DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        AddTopLevel(MakeProject(), wxT("KindsDialog"));
        // LoadedKinds asks the resource for a dialog of exactly this name, so the two have to
        // agree.
        Root()->SetPropertyString(wxT("Id name"), wxT("ID_KINDS"));
        m_sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
    }

    wbProxy* Add(wbProxy* parent, const wxString& className, const wxString& idName)
    {
        wbProxy* element = AddElement(parent, className);
        // A kind that could not be added comes back as null, which leaves the caller to assert on
        // it.
        if (element)
            element->SetPropertyString(wxT("Id name"), idName);
        return element;
    }

    // The design written as a resource file that xmllint accepts, with no
    // question asked on the way.
    wxString ExportChecked()
    {
        // Created before the export so that a question asked on the way is recorded and fails the
        // check below.
        ScriptedAnswerer answers({}, wxOK);
        wbXRCExporter exporter;
        wxString text;
        EXPECT_TRUE(exporter.ExportToString(m_top, wxT("UTF-8"), text));
        // The text after the check is evaluated only on failure, so the first entry is not read
        // from an empty list.
        EXPECT_TRUE(answers.Asked().empty()) << answers.Asked()[0].message;
        const wxString path = m_dir.File(wxT("kinds.xrc"));
        WriteBytes(path, std::string(text.utf8_str()));
        // Needs the external xmllint program. With --noout it does not echo the document, so its
        // output holds just the complaints.
        RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
        EXPECT_EQ(lint.exitCode, 0) << lint.output << "\n" << text;
        return path;
    }

    wbProxy* m_sizer = nullptr;
};

// The dialog of a resource file, loaded as the generated class loads it.
struct LoadedKinds
{
    explicit LoadedKinds(const wxString& path)
    {
        // The handlers turn resource objects into windows and must be registered before the dialog
        // is built.
        resource.InitAllHandlers();
        // The dialog is looked up only if the file loaded; a failure of either step leaves the
        // flag false.
        loaded = resource.Load(path) && resource.LoadDialog(&dialog, nullptr, wxT("ID_KINDS"));
    }
    ~LoadedKinds()
    {
        if (dialog.GetHandle())
            dialog.Destroy();
    }
    // The loader numbers names through the same GetXRCID table, so a window can be found by name
    // without knowing its number.
    wxWindow* Find(const wxString& name) { return dialog.FindWindow(wxXmlResource::GetXRCID(name)); }

    // Declared first, so it is already capturing when the resource and the dialog are set up, and
    // is destroyed after both.
    LogCapture log;
    // Flags of 0 leave out the default wxXRC_USE_LOCALE, so texts are not translated and can be
    // compared as written.
    wxXmlResource resource{0};
    wxDialog dialog;
    bool loaded = false;
};
}  // namespace

TEST_F(XrcKindsTest, EveryWindowKindLoadsAsItsToolkitWindow)
{
    struct Kind
    {
        const wxChar* element;
        // The toolkit class of the loaded window.
        const wxChar* window;
    } kinds[] = {
        {wxT("wbButtonProxy"), wxT("wxButton")},
        {wxT("wbBitmapButtonProxy"), wxT("wxBitmapButton")},
        {wxT("wbCheckBoxProxy"), wxT("wxCheckBox")},
        {wxT("wbToggleButtonProxy"), wxT("wxToggleButton")},
        {wxT("wbChoiceProxy"), wxT("wxChoice")},
        {wxT("wbComboBoxProxy"), wxT("wxComboBox")},
        {wxT("wbListBoxProxy"), wxT("wxListBox")},
        {wxT("wbCheckListBoxProxy"), wxT("wxCheckListBox")},
        {wxT("wbStaticTextProxy"), wxT("wxStaticText")},
        {wxT("wbPanelProxy"), wxT("wxPanel")},
        {wxT("wbScrolledWindowProxy"), wxT("wxScrolledWindow")},
        {wxT("wbSplitterWindowProxy"), wxT("wxSplitterWindow")},
        {wxT("wbHtmlWindowProxy"), wxT("wxHtmlWindow")},
        {wxT("wbGridProxy"), wxT("wxGrid")},
    };
    // The element's class name doubles as its identifier, which lets the second loop find the
    // window again from the same table.
    for (const Kind& kind : kinds)
        Add(m_sizer, kind.element, wxString(wxT("ID_")) + kind.element);
    // The loader wants a window in a splitter.
    Add(Find(wxT("ID_wbSplitterWindowProxy")), wxT("wbPanelProxy"), wxT("ID_SPLIT_PANE"));
    // Each sizer kind holds one text, in its own kind of sizer item.
    for (const wxChar* sizer : {wxT("wbStaticBoxSizerProxy"), wxT("wbGridSizerProxy"), wxT("wbFlexGridSizerProxy"),
                                wxT("wbGridBagSizerProxy")})
        Add(AddElement(m_sizer, sizer), wxT("wbStaticTextProxy"), wxString(wxT("ID_IN_")) + sizer);
    // The stock identifier gives the button its role: it is expected back as the sizer's
    // affirmative button.
    Add(AddElement(m_sizer, wxT("wbStdDialogButtonSizerProxy")), wxT("wbButtonProxy"), wxT("wxID_OK"));
    // A spacer has no window to look up afterwards; it only has to be written and loaded without
    // an error.
    AddElement(m_sizer, wxT("wbSpacerProxy"));

    const wxString path = ExportChecked();
    LoadedKinds loaded(path);
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    // A dialog can load although an object inside it failed, so the error log is checked
    // separately.
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
    for (const Kind& kind : kinds)
    {
        wxWindow* window = loaded.Find(wxString(wxT("ID_")) + kind.element);
        ASSERT_NE(window, nullptr) << kind.element;
        // Tests the kind and not the exact class, so the loader may create a derived one.
        EXPECT_TRUE(window->IsKindOf(wxClassInfo::FindClass(kind.window)))
            << kind.element << " loaded as " << window->GetClassInfo()->GetClassName();
    }
    for (const wxChar* sizer : {wxT("wbStaticBoxSizerProxy"), wxT("wbGridSizerProxy"), wxT("wbFlexGridSizerProxy"),
                                wxT("wbGridBagSizerProxy")})
    {
        wxWindow* text = loaded.Find(wxString(wxT("ID_IN_")) + sizer);
        ASSERT_NE(text, nullptr) << sizer;
        // Being in some other sizer than the dialog's own shows that the nested sizer was really
        // made and the text was not moved up a level.
        EXPECT_NE(text->GetContainingSizer(), loaded.dialog.GetSizer()) << sizer;
    }
    auto* ok = wxDynamicCast(loaded.Find(wxT("wxID_OK")), wxButton);
    ASSERT_NE(ok, nullptr);
    auto* buttons = wxDynamicCast(ok->GetContainingSizer(), wxStdDialogButtonSizer);
    ASSERT_NE(buttons, nullptr);
    // The sizer notes this role for buttons given to it through AddButton; a plain Add would leave
    // it null.
    EXPECT_EQ(buttons->GetAffirmativeButton(), ok);
}

TEST_F(XrcKindsTest, AKindTheWriterDoesNotKnowWritesFromItsOwnAnswers)
{
    wbProxy* book = Add(m_sizer, wxT("wbXrcTestBookProxy"), wxT("ID_BOOK"));
    // An underscore marks a mnemonic in resource texts, and angle brackets must be escaped in XML.
    // Both have to come back as plain characters.
    const wxChar* const labels[] = {wxT("First _page"), wxT("Second <last>")};
    for (size_t i = 0; i < 2; ++i)
    {
        wbProxy* page = Add(book, wxT("wbPanelProxy"), wxString::Format(wxT("ID_PAGE_%zu"), i));
        // The property's name travels inside the variant as its second argument, so the first
        // argument stays empty.
        page->GetProperties().AddProperty(new wbProperty(wxEmptyString, wxVariant(labels[i], wxT("Tab label"))));
    }

    const wxString path = ExportChecked();
    LoadedKinds loaded(path);
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    EXPECT_TRUE(loaded.log.Messages(wxLOG_Error).empty()) << loaded.log.Dump();
    auto* notebook = wxDynamicCast(loaded.Find(wxT("ID_BOOK")), wxNotebook);
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(notebook->GetPageText(i), labels[i]);
        // Compares the window and not just the label, so pages that swapped places would be
        // noticed.
        EXPECT_EQ(notebook->GetPage(i), loaded.Find(wxString::Format(wxT("ID_PAGE_%zu"), i)));
    }
}

// The grid bag sizer's size of an empty cell reaches the loaded sizer: the
// loader reads it from "empty_cellsize". One read from a file that gave
// none keeps the toolkit's size, in the file written back too, until the
// user sets a size.
TEST_F(XrcKindsTest, TheGridBagEmptyCellSizeReachesTheLoadedSizer)
{
    wbProxy* bag = AddElement(m_sizer, wxT("wbGridBagSizerProxy"));
    ASSERT_NE(bag, nullptr);
    Root()->SetPropertyBool(wxT("Dialog units"), true);
    // Marks the bag as one whose file gave no empty cell size, so neither the resource nor the
    // generated code may state one.
    wbSetKeptValue(bag, wbPROP_LOADER_EMPTY_CELL_SIZE, wxT("1"));
    Add(bag, wxT("wbStaticTextProxy"), wxT("ID_IN_BAG"));
    // Exports and loads anew on each call, so the second call sees the edits made in between. It
    // returns a value, which rules out the ASSERT macros; a missing sizer is reported and yields
    // wxDefaultSize.
    auto loadedEmptyCells = [this]() {
        const wxString path = ExportChecked();
        LoadedKinds loaded(path);
        EXPECT_TRUE(loaded.loaded) << loaded.log.Dump();
        wxWindow* text = loaded.Find(wxT("ID_IN_BAG"));
        auto* sizer = text ? wxDynamicCast(text->GetContainingSizer(), wxGridBagSizer) : nullptr;
        EXPECT_NE(sizer, nullptr);
        return sizer ? sizer->GetEmptyCellSize() : wxDefaultSize;
    };
    // The expected size is read from a new sizer, so no toolkit default is written down here.
    EXPECT_EQ(loadedEmptyCells(), wxGridBagSizer().GetEmptyCellSize());
    EXPECT_FALSE(bag->GenerateCreationCode(wbGEN_CPP).Contains(wxT("SetEmptyCellSize")));

    // Dialog units depend on the font; in pixels, 17 and 23 should arrive unchanged.
    Root()->SetPropertyBool(wxT("Dialog units"), false);
    // Goes through Change as an edit by the user, which ends the kept state, so the size is
    // written from here on. Two different numbers would show up swapped axes.
    EXPECT_EQ(Change(bag, wxT("Empty cell width"), wxVariant(17L)), wbCHANGE_APPLIED);
    EXPECT_EQ(Change(bag, wxT("Empty cell height"), wxVariant(23L)), wbCHANGE_APPLIED);
    EXPECT_EQ(loadedEmptyCells(), wxSize(17, 23));
    EXPECT_TRUE(bag->GenerateCreationCode(wbGEN_CPP).Contains(wxT("SetEmptyCellSize(wxSize(17, 23))")));
}

// The splitter's orientation follows one rule in the generated code and in
// the resource: a hand-edited value other than exactly "Horizontal" splits
// side by side in both, as on the design surface.
TEST_F(XrcKindsTest, TheSplitterSplitsTheSameWayFromCodeAndFromTheResource)
{
    // Two regular values, one in the wrong case and one unknown word. Only the first may give a
    // horizontal split.
    const wxChar* const orientations[] = {wxT("Horizontal"), wxT("Vertical"), wxT("horizontal"), wxT("Diagonal")};
    std::vector<wbProxy*> splitters;
    for (size_t i = 0; i < WXSIZEOF(orientations); ++i)
    {
        wbProxy* splitter = Add(m_sizer, wxT("wbSplitterWindowProxy"), wxString::Format(wxT("ID_SPLIT_%zu"), i));
        ASSERT_NE(splitter, nullptr);
        splitter->SetPropertyString(wxT("Orientation"), orientations[i]);
        // Two panes are needed, since a splitter holding a single window is not split and has no
        // orientation to compare.
        Add(splitter, wxT("wbPanelProxy"), wxString::Format(wxT("ID_LEFT_%zu"), i));
        Add(splitter, wxT("wbPanelProxy"), wxString::Format(wxT("ID_RIGHT_%zu"), i));
        splitters.push_back(splitter);
    }

    const wxString path = ExportChecked();
    LoadedKinds loaded(path);
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    for (size_t i = 0; i < splitters.size(); ++i)
    {
        auto* live = wxDynamicCast(loaded.Find(wxString::Format(wxT("ID_SPLIT_%zu"), i)), wxSplitterWindow);
        ASSERT_NE(live, nullptr) << orientations[i];
        ASSERT_TRUE(live->IsSplit()) << orientations[i];
        const wxString code = splitters[i]->GenerateCreationCode(wbGEN_CPP | wbGEN_PLACEMENT);
        const bool codeHorizontal = code.Contains(wxT("->SplitHorizontally("));
        // Exactly one of the two calls may appear: comparing the flags for inequality fails when
        // the code has both and when it has neither.
        EXPECT_NE(codeHorizontal, code.Contains(wxT("->SplitVertically("))) << code;
        EXPECT_EQ(live->GetSplitMode(), codeHorizontal ? wxSPLIT_HORIZONTAL : wxSPLIT_VERTICAL) << orientations[i];
        // Ties the result to the rule itself; without this line, code and resource could agree on
        // the same wrong orientation.
        EXPECT_EQ(codeHorizontal, wxString(orientations[i]) == wxT("Horizontal")) << orientations[i];
    }
}

// A combo box starts with the text of its initial value, typed or chosen, in
// the loaded resource as in the generated code.
TEST_F(XrcKindsTest, TheComboBoxValueReachesTheLoadedControl)
{
    // Blue and dark_red are not items, so they show as typed text with no selection, while Green
    // is item 1 of Red and Green. The underscore in dark_red must not be taken for a mnemonic
    // mark.
    struct Case
    {
        const wxChar* initial;
        const wxChar* shown;
        int selection;
    } cases[] = {
        {wxT("Blue"), wxT("Blue"), wxNOT_FOUND},  // not among the items
        {wxT("Green"), wxT("Green"), 1},
        {wxT("dark_red"), wxT("dark_red"), wxNOT_FOUND},
        {wxT(""), wxT(""), wxNOT_FOUND},
    };
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        wbProxy* combo = Add(m_sizer, wxT("wbComboBoxProxy"), wxString::Format(wxT("ID_COMBO_%zu"), i));
        ASSERT_NE(combo, nullptr);
        combo->SetPropertyString(wxT("Strings"), wxT("Red|Green"));
        combo->SetPropertyString(wxT("Initial value"), cases[i].initial);
        // For Blue the code must contain , _("Blue") as an argument. The empty value is let
        // through by the second condition, whatever the code holds.
        EXPECT_TRUE(combo->GenerateCreationCode(wbGEN_CPP | wbGEN_PLACEMENT)
                        .Contains(wxString(wxT(", _(\"")) + cases[i].initial + wxT("\")")) ||
                    !*cases[i].initial);
    }

    const wxString path = ExportChecked();
    LoadedKinds loaded(path);
    ASSERT_TRUE(loaded.loaded) << loaded.log.Dump();
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        auto* live = wxDynamicCast(loaded.Find(wxString::Format(wxT("ID_COMBO_%zu"), i)), wxComboBox);
        ASSERT_NE(live, nullptr) << cases[i].initial;
        EXPECT_EQ(live->GetValue(), cases[i].shown) << cases[i].initial;
        // Text and selection are checked apart, because a combo box can show a text that matches
        // none of its items.
        EXPECT_EQ(live->GetSelection(), cases[i].selection) << cases[i].initial;
    }
}
