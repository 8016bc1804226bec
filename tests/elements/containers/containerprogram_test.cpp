// A design holding the container elements, taken to C++ that the toolkit
// compiles and runs: a scrolled window with a sizer and three buttons, a
// panel with a button, HTML windows showing HTML code and a page whose path
// holds a double quote, and a sash layout window. The events the elements
// offer are put into the class's event table and sent to the running
// program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "containerfixture.h"
#include "support/designfixture.h"
#include "elements/containers/htmlwindowproxy.h"
#include "elements/containers/panelproxy.h"
#include "elements/containers/sashlayoutwindowproxy.h"
#include "elements/containers/scrolledwindowproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/eventhandlers.h"
#include "support/testsupport.h"

namespace
{
// One event entry of an element, put into the generated class's table with
// a handler that counts its calls; sending is how the program raises it.
struct Probe
{
    // Table entry with %ID% already filled in; %FUNCTION% stays until BuildAndRun knows the
    // handler's name.
    wxString macro;
    wxString eventClass;
    // Stays empty for a record that stands for several event types, which then adds only a blank
    // line to the program.
    wxString send;
};

// A test adds elements under m_dialog, collects probes with AddProbes and then calls BuildAndRun,
// which turns both into three source files and runs them. A probe's index in m_probes ties
// everything together: probe 3 gets the handler OnProbe3, the counter g_hits[3] and the output
// line that starts with "hits 3".
class ContainerProgramTest : public fwtest::DialogDesignTest
{
protected:
    void SetUp() override
    {
        fwtest::DialogDesignTest::SetUp();
        // BuildAndRun writes the name MyDialog out literally in the class, the event table, the
        // handlers and the main program, so the design has to use the same name.
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
        m_dialog->SetPropertyLong(wxT("Id value"), 10000);
    }

    // The id name ends up in event table entries and in FindWindow calls of the generated program,
    // while the id value is what that program prints. Both have to be unique within a design for
    // the checks to tell elements apart.
    template <class T>
    T* AddWith(wbProxy* parent, const wxString& idName, long idValue)
    {
        T* element = Add<T>(parent);
        element->SetPropertyString(wxT("Id name"), idName);
        element->SetPropertyLong(wxT("Id value"), idValue);
        return element;
    }

    // The probes of an element's offered events whose class is one of the
    // given ones; `send` is written for each with TYPE replaced by the
    // event type's name.
    void AddProbes(wbProxy* element, const wxString& eventClass, const wxString& send)
    {
        wbEventHandlerInfos infos;
        element->DefineEventHandlers(infos);
        for (size_t i = 0; i < infos.GetCount(); ++i)
        {
            wbEventHandlerInfo* info = infos.Item(i);
            // The match is exact, because the send text constructs an event of one particular
            // class and would not suit the records of another.
            if (info->m_eventClass != eventClass)
                continue;
            Probe probe;
            probe.macro = info->m_tableMacro;
            // A macro without %ID% passes through unchanged.
            probe.macro.Replace(wxT("%ID%"), element->GetPropertyString(wxT("Id name")));
            probe.eventClass = info->m_eventClass;
            // A record that stands for several types is raised through them.
            if (info->m_eventTypeList.empty())
            {
                // Replace changes each occurrence and minds the case, so SetEventType(TYPE) keeps
                // its method name and only the argument is filled in. The send text must not
                // contain TYPE for any other purpose.
                probe.send = send;
                probe.send.Replace(wxT("TYPE"), info->m_eventTypeName);
            }
            // Probes keep the order in which the element offers its events, and the test relies on
            // this when it expects the ninth scroll entry to be the catch-all.
            m_probes.push_back(probe);
        }
    }

    // The frame of the generated class around the elements' code: the
    // identifiers, the headers the design asks for, the constructors, an
    // event table of the probes and CreateControls with the creation code
    // of the dialog's children. `inspect` is the body of a function run on
    // the created dialog.
    fwtest::CompileRunResult BuildAndRun(const wxString& inspect)
    {
        // Variable names are assigned before any creation code is generated. Numbering starts at
        // 1, and the CreateControls frame below declares itemDialog1 by hand, so the two belong
        // together.
        int counter = 1;
        m_dialog->AssignCodeVariableNames(counter, true, wxArrayString());
        wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
        const wxString ids = CollectControlIdentifiers(identifiers, m_dialog, false, -1);
        wxArrayString includes;
        m_dialog->CollectHeaderIncludes(includes);
        // Kept for the test, which checks after the run that a header was asked for just once.
        m_includes = includes;
        wxString includeLines = wxT("#include <wx/wx.h>\n");
        for (const wxString& include : includes)
            includeLines += wxT("#include \"") + include + wxT("\"\n");
        // Only the dialog's children are generated here: the dialog itself is the object whose
        // CreateControls runs, reached through itemDialog1 = this.
        wxString creation;
        for (wbProxy* child : m_dialog->GetChildren())
            creation += GenerateTreeCreationCode(child);

        // One pass fills the three texts, so declaration, table entry and definition of a handler
        // agree on name, event class and index.
        wxString handlers, table, definitions;
        for (size_t i = 0; i < m_probes.size(); ++i)
        {
            const wxString name = wxString::Format(wxT("OnProbe%d"), int(i));
            wxString entry = m_probes[i].macro;
            // For probe 0 this puts MyDialog::OnProbe0 in place of %FUNCTION%.
            entry.Replace(wxT("%FUNCTION%"), wxT("MyDialog::") + name);
            table += wxT("\t") + entry + wxT("\n");
            handlers += wxT("\tvoid ") + name + wxT("(") + m_probes[i].eventClass + wxT("& event);\n");
            // The handler calls Skip so that the search for handlers goes on after it. Without
            // that, one scroll event could not be counted both by its specific entry and by the
            // catch-all.
            definitions += wxString::Format(wxT("void MyDialog::%s(%s& event)\n{\n\t++g_hits[%d];\n\tevent.Skip();\n}\n"),
                                            name, m_probes[i].eventClass, int(i));
        }
        // The counter array has one slot more than there are probes, so its length is valid even
        // with none. The extern declaration here and the definition in the source text have to use
        // the same length.
        const wxString header =
            includeLines + ids + GenerateSymbolDefines(m_dialog, false) +
            wxString::Format(wxT("\nextern int g_hits[%d];\n"), int(m_probes.size()) + 1) +
            wxT("\nclass MyDialog : public wxDialog\n{\n    wxDECLARE_DYNAMIC_CLASS(MyDialog);\n"
                "    wxDECLARE_EVENT_TABLE();\npublic:\n") +
            m_dialog->GenerateConstructorDeclarations(true, 6) + handlers +
            wxT("\tvoid Init() {}\n\tvoid CreateControls();\n"
                "\tstatic bool ShowToolTips() { return true; }\n};\n");
        // The table keeps the order of the probes, and the definitions of their handlers come
        // last. The class needs wxIMPLEMENT_DYNAMIC_CLASS because the header declares it as
        // dynamic.
        const wxString source =
            wxString::Format(wxT("#include \"mydialog.h\"\n\nint g_hits[%d];\n\n"), int(m_probes.size()) + 1) +
            wxT("wxIMPLEMENT_DYNAMIC_CLASS(MyDialog, wxDialog);\n\n"
                "wxBEGIN_EVENT_TABLE(MyDialog, wxDialog)\n") +
            table + wxT("wxEND_EVENT_TABLE()\n\n") + m_dialog->GenerateConstructorDeclarations(false, 6) +
            wxT("void MyDialog::CreateControls()\n{\n\tMyDialog* itemDialog1 = this;\n\n") + creation + wxT("}\n\n") +
            definitions;
        wxString send;
        for (const Probe& probe : m_probes)
            send += probe.send + wxT("\n");
        // Inspect runs before the events are sent, and the counters are printed after the last
        // one. The doubled percent signs become single ones in Format, so the generated printf
        // receives "hits %d %d". Output is flushed before the function returns.
        const wxString main =
            wxT("#include \"mydialog.h\"\n#include <cstdio>\n\n"
                "static void Inspect(MyDialog* dialog)\n{\n") +
            inspect +
            wxT("}\n\nbool StartTestProgram(wxApp&)\n{\n"
                "    MyDialog* dialog = new MyDialog(nullptr);\n"
                "    Inspect(dialog);\n") +
            send +
            wxString::Format(wxT("    for (int i = 0; i < %d; ++i)\n"
                                 "        std::printf(\"hits %%d %%d\\n\", i, g_hits[i]);\n"),
                             int(m_probes.size())) +
            wxT("    std::fflush(stdout);\n    dialog->Destroy();\n    return false;\n}\n");
        // Stored before compiling, so that a failed build can be reported together with the text
        // that caused it.
        m_program = header + source + main;
        // The name mydialog.h has to match the include lines written at the top of both generated
        // sources.
        return fwtest::CompileAndRun({{"mydialog.h", std::string(header.utf8_str())},
                                      {"mydialog.cpp", std::string(source.utf8_str())},
                                      {"main.cpp", std::string(main.utf8_str())},
                                      fwtest::TestProgramMain()});
    }

    // Filled by AddProbes and read by BuildAndRun; the position of an entry is its number in the
    // program's output.
    std::vector<Probe> m_probes;
    wxArrayString m_includes;
    wxString m_program;
};

// Counts exact matches only; an empty list gives 0.
size_t CountOf(const wxArrayString& list, const wxString& item)
{
    size_t found = 0;
    for (const wxString& entry : list)
        if (entry == item)
            ++found;
    return found;
}
}  // namespace

// Builds one design with all the container kinds, so that their generated code has to compile
// together, and then compares the lines the program prints with the values set here.
TEST_F(ContainerProgramTest, ContainersCompileRunAndRaiseTheirEvents)
{
    fwtest::TempDir dir;
    // A page whose path would end a careless string literal.
    const wxString page = dir.File(wxT("say \"quoted\".htm"));
    ASSERT_TRUE(fwtest::WriteBytes(page, "<html><body><b>Quoted page</b></body></html>"));

    auto* sizer = Add<wbBoxSizerProxy>(m_dialog);
    auto* scrolled = AddWith<wbScrolledWindowProxy>(sizer, wxT("ID_SCROLLED"), 10001);
    // The two values differ, so an exchange of x and y would show up as "ppu 7 5" in the output.
    scrolled->SetPropertyLong(wxT("PPU X"), 5);
    scrolled->SetPropertyLong(wxT("PPU Y"), 7);
    auto* scrolledSizer = Add<wbBoxSizerProxy>(scrolled);
    const char* labels[] = {"One", "Two", "Three"};
    // The ids run from 10010 to 10012, and the id names follow them, as in ID_BUTTON_10010.
    long id = 10010;
    for (const char* label : labels)
    {
        auto* button = AddWith<wbButtonProxy>(scrolledSizer, wxString::Format(wxT("ID_BUTTON_%ld"), id), id);
        button->SetPropertyString(wxT("Label"), label);
        ++id;
    }
    auto* panel = AddWith<wbPanelProxy>(sizer, wxT("ID_PANEL"), 10002);
    auto* panelSizer = Add<wbBoxSizerProxy>(panel);
    AddWith<wbButtonProxy>(panelSizer, wxT("ID_INSIDE"), 10020)->SetPropertyString(wxT("Label"), wxT("Inside"));
    auto* html = AddWith<wbHtmlWindowProxy>(sizer, wxT("ID_HTMLWINDOW"), 10003);
    // This window gets its content from inline code, the next one from a file through its URL, so
    // both ways of filling an HTML window are compiled.
    html->SetPropertyString(wxT("HTML code"), wxT("<b>Hi</b>"));
    auto* pageWindow = AddWith<wbHtmlWindowProxy>(sizer, wxT("ID_PAGEWINDOW"), 10004);
    pageWindow->SetPropertyString(wxT("URL"), page);
    auto* layout = AddWith<wbSashLayoutWindowProxy>(sizer, wxT("ID_SASHLAYOUTWINDOW"), 10005);
    layout->SetPropertyString(wxT("Alignment"), wxT("wxLAYOUT_LEFT"));
    layout->SetPropertyString(wxT("Orientation"), wxT("wxLAYOUT_VERTICAL"));
    layout->SetPropertyBool(wxT("Sash right"), true);

    // These events go straight to the dialog, whose table holds the entries. The HTML and sash
    // events further down are command events, so they are sent to their own window and travel up
    // to the dialog.
    AddProbes(scrolled, wxT("wxScrollWinEvent"),
              wxT("        { wxScrollWinEvent e(TYPE); e.SetEventObject(dialog); dialog->ProcessWindowEvent(e); }"));
    const size_t scrollProbes = m_probes.size();
    // Eight specific scroll types plus the catch-all; the hit check at the end depends on the
    // catch-all having index 8.
    ASSERT_EQ(scrollProbes, 9u);
    AddProbes(html, wxT("wxHtmlCellEvent"),
              wxT("        { wxHtmlWindow* w = wxDynamicCast(dialog->FindWindow(ID_HTMLWINDOW), wxHtmlWindow);\n"
                  "          wxMouseEvent m; wxHtmlCellEvent e(TYPE, w->GetId(), nullptr, wxPoint(), m);\n"
                  "          e.SetEventObject(w); w->ProcessWindowEvent(e); }"));
    // This constructor takes no event type, so the type is set afterwards; the sash event below
    // needs the same step.
    AddProbes(html, wxT("wxHtmlLinkEvent"),
              wxT("        { wxWindow* w = dialog->FindWindow(ID_HTMLWINDOW);\n"
                  "          wxHtmlLinkEvent e(w->GetId(), wxHtmlLinkInfo(wxT(\"a.htm\")));\n"
                  "          e.SetEventType(TYPE); e.SetEventObject(w); w->ProcessWindowEvent(e); }"));
    AddProbes(layout, wxT("wxSashEvent"),
              wxT("        { wxWindow* w = dialog->FindWindow(ID_SASHLAYOUTWINDOW);\n"
                  "          wxSashEvent e(w->GetId(), wxSASH_RIGHT); e.SetEventType(TYPE);\n"
                  "          e.SetEventObject(w); w->ProcessWindowEvent(e); }"));
    ASSERT_EQ(m_probes.size(), scrollProbes + 4);

    // The list grows while it is walked by index, which visits the dialog and then its descendants
    // level by level. Scrolled windows and panels are matched by exact class name, so a window of
    // a derived class is not reported as one. Line breaks in the HTML text become spaces to keep a
    // record on one line.
    const wxString inspect = wxT(R"(    wxWindowList all;
    all.push_back(dialog);
    for (size_t i = 0; i < all.size(); ++i)
        for (wxWindow* child : all[i]->GetChildren())
            all.push_back(child);
    for (wxWindow* window : all)
    {
        const wxString kind = window->GetClassInfo()->GetClassName();
        int buttons = 0;
        for (wxWindow* child : window->GetChildren())
            if (wxButton* button = wxDynamicCast(child, wxButton))
            {
                ++buttons;
                std::printf("button %d %s in %s\n", button->GetId(), (const char*) button->GetLabel().utf8_str(),
                            (const char*) kind.utf8_str());
            }
        if (kind == wxT("wxScrolledWindow"))
        {
            int x = 0, y = 0;
            static_cast<wxScrolledWindow*>(window)->GetScrollPixelsPerUnit(&x, &y);
            std::printf("scrolled %d ppu %d %d buttons %d sizer %d\n", window->GetId(), x, y, buttons,
                        window->GetSizer() ? 1 : 0);
        }
        if (kind == wxT("wxPanel"))
            std::printf("panel %d buttons %d\n", window->GetId(), buttons);
        if (wxHtmlWindow* html = wxDynamicCast(window, wxHtmlWindow))
        {
            wxString text = html->ToText();
            text.Replace(wxT("\n"), wxT(" "));
            std::printf("html %d [%s]\n", html->GetId(), (const char*) text.utf8_str());
        }
        if (wxSashLayoutWindow* layout = wxDynamicCast(window, wxSashLayoutWindow))
            std::printf("layout %d alignment %d orientation %d right %d\n", layout->GetId(),
                        int(layout->GetAlignment()), int(layout->GetOrientation()),
                        layout->GetSashVisible(wxSASH_RIGHT) ? 1 : 0);
    }
)");
    fwtest::CompileRunResult result = BuildAndRun(inspect);
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << m_program;
    const std::string& out = result.run.output;
    // Alignment 2 is wxLAYOUT_LEFT and orientation 1 is wxLAYOUT_VERTICAL, the values set on the
    // sash layout window.
    const std::vector<std::string> expected = {
        "scrolled 10001 ppu 5 7 buttons 3 sizer 1\n",
        "button 10010 One in wxScrolledWindow\n",
        "button 10012 Three in wxScrolledWindow\n",
        "panel 10002 buttons 1\n",
        "html 10003 [Hi]\n",
        "layout 10005 alignment 2 orientation 1 right 1\n",
    };
    // Lines may come in any order, since each is searched for in the whole output.
    for (const std::string& line : expected)
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // The page's record and its words are looked for separately, so white space that ToText puts
    // around the words does not matter.
    EXPECT_NE(out.find("html 10004 ["), std::string::npos) << out;
    EXPECT_NE(out.find("Quoted page"), std::string::npos) << out;

    // Each specific scroll entry once; the catch-all for all eight.
    for (size_t i = 0; i < m_probes.size(); ++i)
    {
        // Each of the eight scroll events also reaches the catch-all, giving 8 at index 8, while
        // that entry sends nothing itself.
        const int hits = i == 8 ? 8 : 1;
        // The space after the index and the closing line break make the match exact: "hits 1 1" is
        // found neither in "hits 11 1" nor in "hits 1 10".
        EXPECT_NE(out.find("hits " + std::to_string(i) + " " + std::to_string(hits) + "\n"), std::string::npos)
            << i << " " << m_probes[i].macro << "\n" << out;
    }

    // The headers the design asks for, each once, were all it needed.
    for (const wxChar* include : {wxT("wx/html/htmlwin.h"), wxT("wx/laywin.h")})
        EXPECT_EQ(CountOf(m_includes, include), 1u) << include;
}
