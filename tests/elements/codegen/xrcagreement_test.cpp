// The generated C++ and the exported resource of one design build the same
// windows. One compiled program makes the dialog from the generated code and
// loads it from the resource with the toolkit's loader, then reports what
// each named window holds on both sides: texts, items and selection, font and
// extra style.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "codegen/xrcexporter.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/dialogprogram.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// The report of one window: "class=...", then tab-separated "key=value"
// fields; characters that could hide a difference (controls, backslashes,
// bars) are shown as \xHH. The same rule is in the program and in Shown().
const char* const kProgram = R"(#include <wx/wx.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/laywin.h>
#include <wx/sashwin.h>
#include <wx/splitter.h>
#include <wx/tooltip.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include <string>
#include "dialog.h"

static std::string Shown(const wxString& text)
{
    std::string out;
    for (wxUniChar c : text)
    {
        const unsigned value = c.GetValue();
        if (value < 0x20 || value == '\\' || value == '|')
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", value);
            out += hex;
        }
        else
            out += wxString(c).utf8_str().data();
    }
    return out;
}

static void Report(const char* side, const char* name, wxWindow* w)
{
    std::printf("%s %s ", side, name);
    if (!w)
    {
        std::printf("missing\n");
        return;
    }
    std::printf("class=%s", (const char*) wxString(w->GetClassInfo()->GetClassName()).utf8_str());
    if (wxTopLevelWindow* top = wxDynamicCast(w, wxTopLevelWindow))
        std::printf("\ttitle=%s", Shown(top->GetTitle()).c_str());
    else
        std::printf("\tlabel=%s", Shown(w->GetLabel()).c_str());
    if (wxToolTip* tip = w->GetToolTip())
        std::printf("\ttooltip=%s", Shown(tip->GetTip()).c_str());
    if (wxControlWithItems* items = dynamic_cast<wxControlWithItems*>(w))
    {
        std::string all;
        for (unsigned i = 0; i < items->GetCount(); ++i)
            all += Shown(items->GetString(i)) + "|";
        const int selection = items->GetSelection();
        std::printf("\titems=%s\tselection=%s", all.c_str(),
                    selection == wxNOT_FOUND ? "none" : Shown(items->GetString(selection)).c_str());
    }
    if (wxComboBox* combo = wxDynamicCast(w, wxComboBox))
        std::printf("\tvalue=%s", Shown(combo->GetValue()).c_str());
    const wxFont font = w->GetFont();
    std::printf("\tfont=%s,%d,%g,%d,%d,%d", Shown(font.GetFaceName()).c_str(), int(font.GetFamily()),
                font.GetFractionalPointSize(), int(font.GetStyle()), font.GetWeight(), font.GetUnderlined() ? 1 : 0);
    std::printf("\texstyle=%ld\n", w->GetExtraStyle());
}

struct Named
{
    const char* name;
    int id;
};
static const Named kNamed[] = {
@NAMED@};

bool StartTestProgram(wxApp& app)
{
    wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                          const wxString& message) {
        std::fprintf(stderr, "assertion %s:%d %s %s\n", (const char*) file.utf8_str(), line,
                     (const char*) condition.utf8_str(), (const char*) message.utf8_str());
    });
    wxDialog* code = new @CLASS@(nullptr);
    wxXmlResource::Get()->InitAllHandlers();
    wxDialog resource;
    if (!wxXmlResource::Get()->Load(app.argv[1]) ||
        !wxXmlResource::Get()->LoadDialog(&resource, nullptr, "@DIALOG@"))
        std::printf("resource not loaded\n");
    Report("code", "@DIALOG@", code);
    Report("resource", "@DIALOG@", &resource);
    for (const Named& named : kNamed)
    {
        Report("code", named.name, code->FindWindow(named.id));
        Report("resource", named.name, resource.FindWindow(wxXmlResource::GetXRCID(named.name)));
    }
    std::fflush(stdout);
    code->Destroy();
    if (resource.GetHandle())
        resource.Destroy();
    return false;
}
)";

std::string Shown(const wxString& text)
{
    std::string out;
    for (wxUniChar c : text)
    {
        const unsigned value = c.GetValue();
        if (value < 0x20 || value == '\\' || value == '|')
            out += wxString::Format(wxT("\\x%02X"), value).ToStdString();
        else
            out += wxString(c).utf8_str().data();
    }
    return out;
}

// One window's report from both sides.
struct Twin
{
    std::string code;
    std::string resource;

    // A field of the code side's report; empty when it has none.
    std::string Field(const std::string& key) const
    {
        const std::string start = "\t" + key + "=";
        const size_t at = code.find(start);
        if (at == std::string::npos)
            return std::string();
        const size_t from = at + start.size();
        return code.substr(from, code.find('\t', from) - from);
    }
};

class XrcAgreementTest : public DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        AddTopLevel(MakeProject(), wxT("AgreeDialog"));
        Root()->SetPropertyString(wxT("Id name"), wxT("ID_AGREE"));
        Root()->SetPropertyLong(wxT("Id value"), 10000);
        m_sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
    }

    wbProxy* Add(wbProxy* parent, const wxString& className, const wxString& idName)
    {
        wbProxy* element = AddElement(parent, className);
        EXPECT_NE(element, nullptr) << className;
        if (element)
        {
            element->SetPropertyString(wxT("Id name"), idName);
            element->SetPropertyLong(wxT("Id value"), 10100 + long(m_named.size()));
            m_named.push_back(idName);
        }
        return element;
    }

    // The design written as a resource, the generated code compiled with a
    // program that also loads the resource, and both sides' reports of the
    // dialog and of each window added by Add, by identifier name.
    std::map<std::string, Twin> Build()
    {
        ScriptedAnswerer answers({}, wxOK);
        wbXRCExporter exporter;
        wxString text;
        EXPECT_TRUE(exporter.ExportToString(m_top, wxT("UTF-8"), text));
        m_resource = text;
        const wxString path = m_dir.File(wxT("agree.xrc"));
        WriteBytes(path, std::string(text.utf8_str()));
        RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
        EXPECT_EQ(lint.exitCode, 0) << lint.output;

        int counter = 1;
        Root()->AssignCodeVariableNames(counter, true, wxArrayString());
        std::string named;
        for (const wxString& name : m_named)
            named += "    {\"" + name.ToStdString() + "\", " + name.ToStdString() + "},\n";
        std::string main = kProgram;
        auto replace = [&main](const std::string& what, const std::string& with) {
            for (size_t at = main.find(what); at != std::string::npos; at = main.find(what, at + with.size()))
                main.replace(at, what.size(), with);
        };
        replace("@NAMED@", named);
        replace("@CLASS@", std::string(Root()->GetPropertyString(wxT("Class")).utf8_str()));
        replace("@DIALOG@", "ID_AGREE");
        std::vector<SourceFile> files = GeneratedDialogProgram(Root(), main);
        files.push_back(TestProgramMain());
        CompileRunResult result = CompileAndRun(files, ShellQuote(std::string(path.utf8_str())));
        EXPECT_TRUE(result.Compiled()) << result.compile.output;
        EXPECT_EQ(result.run.output.find("resource not loaded"), std::string::npos) << result.run.output;
        EXPECT_EQ(result.run.output.find("assertion"), std::string::npos) << result.run.output;
        m_output = result.run.output;

        std::map<std::string, Twin> twins;
        size_t start = 0;
        while (start < m_output.size())
        {
            size_t end = m_output.find('\n', start);
            if (end == std::string::npos)
                end = m_output.size();
            const std::string line = m_output.substr(start, end - start);
            start = end + 1;
            const size_t side = line.find(' ');
            const size_t name = line.find(' ', side + 1);
            if (side == std::string::npos || name == std::string::npos)
                continue;
            Twin& twin = twins[line.substr(side + 1, name - side - 1)];
            if (line.compare(0, side, "code") == 0)
                twin.code = line.substr(name + 1);
            else if (line.compare(0, side, "resource") == 0)
                twin.resource = line.substr(name + 1);
        }
        return twins;
    }

    // Each window the same from the code and from the resource, and there.
    void ExpectAgreement(const std::map<std::string, Twin>& twins)
    {
        for (const wxString& name : m_named)
        {
            const auto found = twins.find(name.ToStdString());
            ASSERT_NE(found, twins.end()) << name << "\n" << m_output;
            EXPECT_NE(found->second.code, "missing") << name;
            EXPECT_EQ(found->second.code, found->second.resource) << name << "\n" << m_resource;
        }
    }

    wbProxy* m_sizer = nullptr;
    std::vector<wxString> m_named;
    wxString m_resource;
    std::string m_output;
};
}  // namespace

// Every text the user types comes out of the loader as the generated code's
// literal gives it: backslashes (one ending the text too), typed and real
// line ends and tabs, mnemonic marks, markup characters, quotes and
// characters outside ASCII.
TEST_F(XrcAgreementTest, TextsReadBackAsTheCodeGivesThem)
{
    struct Case
    {
        wxString typed;
        wxString shown;   // the text in the running program
    } cases[] = {
        {wxT("C:\\Temp\\"), wxT("C:\\Temp\\")},
        {wxT("C:\\temp"), wxT("C:\temp")},
        {wxT("C:\\\\share\\\\"), wxT("C:\\\\share\\\\")},
        {wxT("one\\ntwo"), wxT("one\ntwo")},
        {wxT("one\ntwo"), wxT("one\ntwo")},
        {wxT("tab\\there"), wxT("tab\there")},
        {wxT("tab\there"), wxT("tab\there")},
        {wxT("a\\rb\\\\nc"), wxT("a\\rb\\\nc")},
        {wxT("say \\\"hi\\\""), wxT("say \\\"hi\\\"")},
        {wxT("under_score and __double"), wxT("under_score and __double")},
        {wxT("&File && more"), wxT("&File && more")},
        {wxT("\"quoted\" 'too'"), wxT("\"quoted\" 'too'")},
        {wxT("<b>bold</b> & > $dollar"), wxT("<b>bold</b> & > $dollar")},
        {wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC"),
         wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC")},
        {wxT("x%=y"), wxT("x=y")},
    };
    Root()->SetPropertyString(wxT("Title"), wxT("Title_\\of\\ntwo lines\\"));
    wxString items;
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        wbProxy* button = Add(m_sizer, wxT("wbButtonProxy"), wxString::Format(wxT("ID_BUTTON_%zu"), i));
        button->SetPropertyString(wxT("Label"), cases[i].typed);
        button->SetPropertyString(wxT("Tooltip text"), cases[i].typed);
        Add(m_sizer, wxT("wbStaticTextProxy"), wxString::Format(wxT("ID_TEXT_%zu"), i))
            ->SetPropertyString(wxT("Label"), cases[i].typed);
        wbProxy* combo = Add(m_sizer, wxT("wbComboBoxProxy"), wxString::Format(wxT("ID_COMBO_%zu"), i));
        combo->SetPropertyString(wxT("Strings"), wxT("first"));
        combo->SetPropertyString(wxT("Initial value"), cases[i].typed);
        items += cases[i].typed + wxT("|");
    }
    wbProxy* list = Add(m_sizer, wxT("wbListBoxProxy"), wxT("ID_ITEMS"));
    list->SetPropertyString(wxT("Strings"), items);

    const std::map<std::string, Twin> twins = Build();
    ExpectAgreement(twins);
    ASSERT_EQ(twins.count("ID_AGREE"), 1u) << m_output;
    // The resource's dialog is a plain one: all but the class agrees.
    const Twin& dialog = twins.at("ID_AGREE");
    EXPECT_EQ(dialog.code.substr(dialog.code.find('\t')), dialog.resource.substr(dialog.resource.find('\t')));
    EXPECT_EQ(twins.at("ID_AGREE").Field("title"), Shown(wxT("Title_\\of\ntwo lines\\")));
    std::string shownItems;
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        const std::string shown = Shown(cases[i].shown);
        shownItems += shown + "|";
        const std::string index = std::to_string(i);
        if (twins.count("ID_BUTTON_" + index) == 0)
            continue;
        EXPECT_EQ(twins.at("ID_BUTTON_" + index).Field("label"), shown) << cases[i].typed;
        EXPECT_EQ(twins.at("ID_BUTTON_" + index).Field("tooltip"), shown) << cases[i].typed;
        EXPECT_EQ(twins.at("ID_TEXT_" + index).Field("label"), shown) << cases[i].typed;
        EXPECT_EQ(twins.at("ID_COMBO_" + index).Field("value"), shown) << cases[i].typed;
    }
    EXPECT_EQ(twins.at("ID_ITEMS").Field("items"), shownItems);
}

// A sorted list shows its items in another order than the design stores
// them: the resource selects the item the code selects by its text, the
// first one shown that matches it in any case.
TEST_F(XrcAgreementTest, SortedListsSelectTheItemTheCodeSelects)
{
    struct Case
    {
        const wxChar* kind;
        const wxChar* sortFlag;   // null: not sorted
        const wxChar* initial;
        const wxChar* selected;   // the text in the running program
    } cases[] = {
        {wxT("wbListBoxProxy"), wxT("wxLB_SORT"), wxT("pear"), wxT("pear")},
        {wxT("wbListBoxProxy"), wxT("wxLB_SORT"), wxT("Apple"), wxT("apple")},
        {wxT("wbListBoxProxy"), nullptr, wxT("pear"), wxT("pear")},
        {wxT("wbComboBoxProxy"), wxT("wxCB_SORT"), wxT("pear"), wxT("pear")},
        {wxT("wbComboBoxProxy"), wxT("wxCB_SORT"), wxT("banana"), wxT("banana")},
        {wxT("wbComboBoxProxy"), nullptr, wxT("fig"), wxT("fig")},
        {wxT("wbChoiceProxy"), nullptr, wxT("fig"), wxT("fig")},
        {wxT("wbListBoxProxy"), wxT("wxLB_SORT"), wxT("two\\nlines"), wxT("two\nlines")},
        {wxT("wbComboBoxProxy"), wxT("wxCB_SORT"), wxT("Apple"), wxT("apple")},
        {wxT("wbChoiceProxy"), nullptr, wxT("APPLE"), wxT("Apple")},
        {wxT("wbComboBoxProxy"), wxT("wxCB_SORT"), wxT("apple"), wxT("apple")},
    };
    const wxString stored = wxT("pear|Apple|fig|two\\nlines|banana|_under|apple");
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        wbProxy* element = Add(m_sizer, cases[i].kind, wxString::Format(wxT("ID_LIST_%zu"), i));
        element->SetPropertyString(wxT("Strings"), stored);
        element->SetPropertyString(wxT("Initial value"), cases[i].initial);
        if (cases[i].sortFlag)
            element->SetPropertyBool(cases[i].sortFlag, true);
    }

    const std::map<std::string, Twin> twins = Build();
    ExpectAgreement(twins);
    std::string storedItems;
    for (wxString item : wxSplit(stored, wxT('|'), wxT('\0')))
    {
        item.Replace(wxT("\\n"), wxT("\n"));
        storedItems += Shown(item) + "|";
    }
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        const std::string name = "ID_LIST_" + std::to_string(i);
        ASSERT_EQ(twins.count(name), 1u) << m_output;
        const Twin& twin = twins.at(name);
        EXPECT_EQ(twin.Field("selection"), Shown(cases[i].selected)) << name;
        // A sorted control shows another order than the stored one.
        if (cases[i].sortFlag)
            EXPECT_NE(twin.Field("items"), storedItems) << name;
        else
            EXPECT_EQ(twin.Field("items"), storedItems) << name;
    }
}

// A font whose face is the base font's ("default") has that face when
// loaded, as the generated code asks the normal font for it; the other
// parts agree as well.
TEST_F(XrcAgreementTest, FontsAreTheCodesFonts)
{
    const wxChar* const fonts[] = {
        wxT("12, wxROMAN, wxNORMAL, wxNORMAL, false, default"),
        wxT("14, wxMODERN, wxITALIC, wxBOLD, true, default"),
        wxT("default, default, default, wxBOLD, false, default"),
        wxT("wxSYS_DEFAULT_GUI_FONT:13, wxROMAN, wxNORMAL, wxNORMAL, false, default"),
        wxT("wxSYS_DEFAULT_GUI_FONT"),
        wxT("11, wxROMAN, wxNORMAL, wxNORMAL, false, "),
        wxT("11, wxSWISS, wxSLANT, wxLIGHT, false, Serif"),
    };
    for (size_t i = 0; i < WXSIZEOF(fonts); ++i)
        Add(m_sizer, wxT("wbStaticTextProxy"), wxString::Format(wxT("ID_FONT_%zu"), i))
            ->SetPropertyString(wxT("Font"), fonts[i]);

    const std::map<std::string, Twin> twins = Build();
    ExpectAgreement(twins);
    // The base font's face is the normal font's, whatever family is named.
    const std::string normalFace = twins.at("ID_FONT_4").Field("font").substr(0, twins.at("ID_FONT_4").Field("font").find(','));
    for (size_t i = 0; i < 4; ++i)
    {
        const std::string font = twins.at("ID_FONT_" + std::to_string(i)).Field("font");
        EXPECT_EQ(font.substr(0, font.find(',')), normalFace) << fonts[i];
    }
}

// An extra style the design sets is set on the window by the code and by
// the resource alike, on every kind that offers one. (The kinds offer only
// wxWS_EX_VALIDATE_RECURSIVELY, which this toolkit defines as no bit at
// all; a project may hold others, such as one written by another version.)
TEST_F(XrcAgreementTest, ExtraStylesAreSetByCodeAndResource)
{
    struct Case
    {
        const wxChar* kind;
        bool blockEvents;
        bool loads;   // the toolkit's loader has a handler for the kind
    } cases[] = {
        {wxT("wbSplitterWindowProxy"), true, true},  {wxT("wbSplitterWindowProxy"), false, true},
        {wxT("wbGridProxy"), true, true},            {wxT("wbHtmlWindowProxy"), true, true},
        {wxT("wbPanelProxy"), true, true},           {wxT("wbPanelProxy"), false, true},
        {wxT("wbSashWindowProxy"), true, false},     {wxT("wbSashLayoutWindowProxy"), true, false},
    };
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        wbProxy* element = Add(m_sizer, cases[i].kind, wxString::Format(wxT("ID_EXTRA_%zu"), i));
        EXPECT_TRUE(element->HasProperty(wxT("wxWS_EX_VALIDATE_RECURSIVELY"))) << cases[i].kind;
        element->GetProperties().AddProperty(new wbProperty(wxEmptyString,
                                                            wxVariant(cases[i].blockEvents, wxT("wxWS_EX_BLOCK_EVENTS")),
                                                            wxEmptyString, wbSTYLES_WINDOW_STYLE_EX, wxEmptyString,
                                                            wxWS_EX_BLOCK_EVENTS));
        element->SetPropertyBool(wxT("wxWS_EX_BLOCK_EVENTS"), cases[i].blockEvents);
        // The loader wants a window in a splitter.
        if (element->IsKindOf(wxClassInfo::FindClass(wxT("wbSplitterWindowProxy"))))
            AddElement(element, wxT("wbPanelProxy"));
    }

    const std::map<std::string, Twin> twins = Build();
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        const std::string name = "ID_EXTRA_" + std::to_string(i);
        ASSERT_EQ(twins.count(name), 1u) << m_output;
        const Twin& twin = twins.at(name);
        EXPECT_EQ(twin.Field("exstyle"), std::to_string(cases[i].blockEvents ? wxWS_EX_BLOCK_EVENTS : 0))
            << cases[i].kind;
        if (cases[i].loads)
        {
            EXPECT_EQ(twin.code, twin.resource) << cases[i].kind << "\n" << m_resource;
        }
    }
}
