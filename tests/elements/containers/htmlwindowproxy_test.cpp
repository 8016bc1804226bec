// The HTML window element: its page on the design surface (local pages
// only), the page statement of its code with the address as a safe literal,
// its events, header and translatable text.
#include <gtest/gtest.h>

#include <wx/html/htmlwin.h>

#include <functional>

#include "containerfixture.h"
#include "elements/containers/htmlwindowproxy.h"
#include "support/testsupport.h"

namespace
{
// Holds one HTML window element in a dialog and checks what its two content properties, URL and
// HTML code, do on the design surface and in generated code. The two sides differ when both are
// set: the surface shows the HTML code, while the code loads the address. Live edits go through
// m_services.ChangeProperty and are read back as plain text from the same window.
class HtmlWindowTest : public ControlInDialogTest<wbHtmlWindowProxy>
{
protected:
    HtmlWindowTest() : ControlInDialogTest(wxT("wbHtmlWindowProxy"), wxT("itemHtmlWindow3")) {}

    wxHtmlWindow* Live() { return wxDynamicCast(m_html->GetLiveWindow(), wxHtmlWindow); }

    // A reference to the base's pointer, not a copy, so it stays right when the base sets
    // m_control after this member has been bound.
    wbHtmlWindowProxy*& m_html = m_control;
};
}  // namespace

TEST_F(HtmlWindowTest, NewElementAndItsStyles)
{
    // Properties that share an exclusive group name exclude one another, as the two scrollbar
    // styles do. An empty group means the property stands alone, and a bit of 0 means it is not a
    // window style.
    struct Case
    {
        const char* name;
        const char* value;
        const char* exclusive;
        long bit;
    } cases[] = {
        {"Id name", "ID_HTMLWINDOW", "", 0},
        {"URL", "", "", 0},
        {"HTML code", "", "", 0},
        {"wxHW_SCROLLBAR_NEVER", "0", "show-vertical-scrollbar", wxHW_SCROLLBAR_NEVER},
        {"wxHW_SCROLLBAR_AUTO", "1", "show-vertical-scrollbar", wxHW_SCROLLBAR_AUTO},
        {"wxHW_NO_SELECTION", "0", "", wxHW_NO_SELECTION},
        {"wxSUNKEN_BORDER", "1", "window-border-style", wxSUNKEN_BORDER},
        {"Width", "200", "", 0},
        {"Height", "150", "", 0},
    };
    for (const Case& c : cases)
    {
        wbProperty* property = m_html->GetProperties().FindProperty(c.name);
        // The checks that follow dereference the property, so a missing one ends the test here.
        ASSERT_NE(property, nullptr) << c.name;
        EXPECT_EQ(property->GetValueAsString(), wxString(c.value)) << c.name;
        EXPECT_EQ(property->GetExclusiveGroup(), wxString(c.exclusive)) << c.name;
        EXPECT_EQ(long(property->GetStyleBit()), c.bit) << c.name;
    }
    for (const char* absent : {"wxTAB_TRAVERSAL", "wxWS_EX_BLOCK_EVENTS", "wxWS_EX_TRANSIENT", "Fit to content"})
        EXPECT_FALSE(m_html->HasProperty(absent)) << absent;
    EXPECT_FALSE(m_html->IsContainer());
    EXPECT_TRUE(m_html->WantsMouseEvents());
    EXPECT_EQ(m_html->GetWxClassName(), wxT("wxHtmlWindow"));
    wxArrayString names;
    m_html->GetTranslatablePropertyNames(names);
    // The HTML code is text for translators; the address is not.
    EXPECT_NE(names.Index(wxT("HTML code")), wxNOT_FOUND);
    EXPECT_EQ(names.Index(wxT("URL")), wxNOT_FOUND);
    EXPECT_EQ(m_html->GetDescription(), wxT("This wxHtmlWindow (ID__HTMLWINDOW) has width=200, height=150."));
}

// Follows one live window through a series of edits, each replacing what the last one showed.
TEST_F(HtmlWindowTest, DesignSurfaceShowsLocalPagesAndTheHtmlCode)
{
    fwtest::TempDir dir;
    const wxString page = dir.File(wxT("start.htm"));
    ASSERT_TRUE(fwtest::WriteBytes(page, "<html><body><b>From the file</b></body></html>"));
    // Both set: the address is loaded first, the HTML code is what shows.
    m_html->SetPropertyString(wxT("URL"), page);
    // The page file and this text have different words, so the text read back tells which of the
    // two is showing.
    m_html->SetPropertyString(wxT("HTML code"), wxT("<b>Hi</b>"));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxHtmlWindow* html = Live();
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->GetName(), wxT("htmlWindow"));
    EXPECT_EQ(html->ToText(), wxT("Hi"));
    EXPECT_TRUE(html->GetWindowStyleFlag() & wxHW_SCROLLBAR_AUTO);

    // A new address shows its page; emptying the HTML code leaves it.
    // (Where the system's type list calls ".htm" XHTML, the toolkit shows
    // the page's source: the words are there either way.)
    EXPECT_EQ(m_services.ChangeProperty(m_html, wxT("URL"), wxVariant(page)), 0);
    // The URL property already held this page, yet the edit loads it again and replaces the "Hi"
    // shown before.
    EXPECT_TRUE(html->ToText().Contains(wxT("From the file"))) << html->ToText();
    // Emptying the HTML code does not blank the window or bring anything else up: the page from
    // the file stays.
    EXPECT_EQ(m_services.ChangeProperty(m_html, wxT("HTML code"), wxVariant(wxString())), 0);
    EXPECT_TRUE(html->ToText().Contains(wxT("From the file"))) << html->ToText();
    EXPECT_EQ(m_services.ChangeProperty(m_html, wxT("HTML code"), wxVariant(wxT("<i>Again</i>"))), 0);
    EXPECT_EQ(html->ToText(), wxT("Again"));

    // The designer fetches nothing from the network: it says where the page
    // comes from instead.
    const wxString remote = wxT("http://pages.example.invalid/start.htm");
    // A remote address is accepted as a value and stored like others. The shown text contains the
    // address itself, while the opened page is not that address, so it was not loaded.
    EXPECT_EQ(m_services.ChangeProperty(m_html, wxT("URL"), wxVariant(remote)), 0);
    EXPECT_TRUE(html->ToText().Contains(remote)) << html->ToText();
    EXPECT_NE(html->GetOpenedPage(), remote);
    // The window is the one made at the start: edits to URL and HTML code change its content and
    // do not rebuild it.
    EXPECT_EQ(Live(), html);

    // Plain paths count as local, and a drive letter such as C: is not taken for a network scheme.
    // The file and memory schemes and a page inside a zip archive are local too. The upper-case
    // HTTPS row shows that case does not matter.
    struct Case
    {
        const char* address;
        bool local;
    } cases[] = {
        {"pages/start.htm", true},       {"/home/me/start.htm", true}, {"C:/pages/start.htm", true},
        {"file:///tmp/a.htm", true},     {"memory:a.htm", true},       {"help.zip#zip:a.htm", true},
        {"http://example.com/", false},  {"HTTPS://example.com/", false}, {"ftp://example.com/a.htm", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wbHtmlWindowProxy::IsLocalAddress(c.address), c.local) << c.address;
}

// The address takes precedence in the code: with both properties set, only LoadPage is written and
// the HTML code is left out.
TEST_F(HtmlWindowTest, CodeLoadsTheAddressOrSetsTheHtmlCode)
{
    const wxString statement = wxT("\twxHtmlWindow* itemHtmlWindow3 = new wxHtmlWindow( itemDialog1, ID_HTMLWINDOW, "
                                   "wxDefaultPosition, wxSize(200, 150), wxHW_SCROLLBAR_AUTO|wxSUNKEN_BORDER|wxHSCROLL|"
                                   "wxVSCROLL );\n");
    const wxString help = wxT("\titemHtmlWindow3->SetHelpText(_(\"Help\"));\n");
    // In an address, backslashes become forward slashes, so C:\pages\start.htm is written as
    // C:/pages/start.htm, and quotes are escaped to keep the literal whole. The address goes into
    // wxT(), the HTML code into _() for translation. With both empty no page statement is written.
    struct Case
    {
        const char* url;
        const char* page;
        wxString lines;
    } cases[] = {
        {"", "", wxString()},
        {"", "<b>Hi</b>", wxT("\titemHtmlWindow3->SetPage(_(\"<b>Hi</b>\"));\n")},
        {"C:\\pages\\start.htm", "<b>Hi</b>", wxT("\titemHtmlWindow3->LoadPage(wxT(\"C:/pages/start.htm\"));\n")},
        {"pages/a \"b\".htm", "", wxT("\titemHtmlWindow3->LoadPage(wxT(\"pages/a \\\"b\\\".htm\"));\n")},
    };
    // The help text adds a line after the page statement, so the comparison also fixes the order
    // of the two.
    m_html->SetPropertyString(wxT("Help text"), wxT("Help"));
    for (const Case& c : cases)
    {
        // Both properties are set on each pass, since values from the previous case would
        // otherwise remain.
        m_html->SetPropertyString(wxT("URL"), c.url);
        m_html->SetPropertyString(wxT("HTML code"), c.page);
        EXPECT_EQ(m_html->GenerateCreationCode(2).utf8_string(), (statement + c.lines + help).utf8_string())
            << c.url << " " << c.page;
    }
    // Flags 5 take the identifier from a resource, so XRCID("ID_HTMLWINDOW") replaces the plain
    // ID_HTMLWINDOW.
    EXPECT_TRUE(m_html->GenerateCreationCode(5).Contains(wxT("new wxHtmlWindow( itemDialog1, XRCID(\"ID_HTMLWINDOW\"),")));
    EXPECT_TRUE(m_html->GenerateCreationCode(6).EndsWith(
        wxT("\titemBoxSizer2->Add(itemHtmlWindow3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n")));
}

TEST_F(HtmlWindowTest, EventsAndTheHeaderOnceForAnyNumberOfWindows)
{
    wbEventHandlerInfos infos;
    m_html->DefineEventHandlers(infos);
    struct Case
    {
        wxEventType type;
        const char* name;
        const char* macro;
        const char* eventClass;
        const char* handler;
    } cases[] = {
        {wxEVT_HTML_CELL_CLICKED, "wxEVT_COMMAND_HTML_CELL_CLICKED", "EVT_HTML_CELL_CLICKED( %ID%, %FUNCTION% )",
         "wxHtmlCellEvent", "On%IDNAME%CellClicked"},
        {wxEVT_HTML_CELL_HOVER, "wxEVT_COMMAND_HTML_CELL_HOVER", "EVT_HTML_CELL_HOVER( %ID%, %FUNCTION% )",
         "wxHtmlCellEvent", "On%IDNAME%CellHover"},
        {wxEVT_HTML_LINK_CLICKED, "wxEVT_COMMAND_HTML_LINK_CLICKED", "EVT_HTML_LINK_CLICKED( %ID%, %FUNCTION% )",
         "wxHtmlLinkEvent", "On%IDNAME%LinkClicked"},
        {wxEVT_UPDATE_UI, "wxEVT_UPDATE_UI", "EVT_UPDATE_UI( %ID%, %FUNCTION% )", "wxUpdateUIEvent",
         "On%IDNAME%Update"},
        {wxEVT_CREATE, "wxEVT_CREATE", "EVT_WINDOW_CREATE( %FUNCTION% )", "wxWindowCreateEvent", "OnCreate"},
    };
    // The position is part of the check: the three HTML events come first, followed by the update
    // and creation events.
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        const Case& c = cases[i];
        ASSERT_NE(infos.Item(i), nullptr);
        EXPECT_EQ(infos.Item(i)->m_eventType, int(c.type)) << c.name;
        EXPECT_EQ(infos.Item(i)->m_eventTypeName, wxString(c.name));
        EXPECT_EQ(infos.Item(i)->m_tableMacro, wxString(c.macro));
        EXPECT_EQ(infos.Item(i)->m_eventClass, wxString(c.eventClass));
        EXPECT_EQ(infos.Item(i)->m_handlerNameTemplate, wxString(c.handler));
    }
    EXPECT_EQ(infos.Item(0)->m_flags, 0);
    EXPECT_TRUE(m_html->GetEventClassName().empty());

    // A second element of the same class joins the dialog. Both need the same header, and
    // collecting from the dialog has to list it once.
    fwtest::MakeElement<wbHtmlWindowProxy>(wxT("wbHtmlWindowProxy"), m_sizer);
    wxArrayString includes;
    m_dialog->CollectHeaderIncludes(includes);
    size_t found = 0;
    for (const wxString& include : includes)
        if (include == wxT("wx/html/htmlwin.h"))
            ++found;
    EXPECT_EQ(found, 1u);
}
