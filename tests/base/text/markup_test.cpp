/*
 * Exercises the text formats a project stores: XRC label escaping, entries packed with "|" for
 * event handlers and member variables, art and image references, and string list helpers. Most
 * tests walk a table of inputs and expected outputs. Parser outputs are preset to markers such as
 * "<4>", so a row shows whether a field was written, possibly as an empty string, or left alone.
 * Other tests write an entry and read it back; the label test does so through a temporary XRC file
 * and wxWidgets controls.
 */
#include <gtest/gtest.h>

#include "base/text/markup.h"
#include "base/text/stringlists.h"
#include "support/arraysupport.h"
#include "support/testsupport.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace
{
using fwtest::Strings;

// Gathers five outputs in argument order, so that one comparison checks them all and a failure
// shows the whole set.
wxArrayString Fields(const wxString& f1, const wxString& f2, const wxString& f3,
                     const wxString& f4, const wxString& f5)
{
    wxArrayString a;
    for (const wxString* f : {&f1, &f2, &f3, &f4, &f5})
        a.Add(*f);
    return a;
}

// Labels of a dialog as the element editor writes them into XRC, and the
// items of a list control.
const char* const kLabels[] = {
    "Save & Exit",
    "a < b > c",
    "snake_case_name",
    "__init__",
    "&amp; stays literal",
    "\"Quoted\" and 'single'",
    "_File",
    "\xC3\x9C" "bersicht \xE2\x82\xAC 5",
};
}  // namespace

TEST(Markup, EscapeMarkupTable)
{
    const struct
    {
        const char* input;
        bool doubleUnderscores;
        const char* expected;
    } cases[] = {
        {"a & b < c > d_e", true, "a &amp; b &lt; c &gt; d__e"},
        {"a & b < c > d_e", false, "a &amp; b &lt; c &gt; d_e"},
        {"&amp;", true, "&amp;amp;"},
        {"\"'", true, "\"'"},
        {"__", true, "____"},
        {"", true, ""},
    };
    for (const auto& c : cases)
    {
        // EscapeMarkup rewrites its argument, so every row starts from a new string. A text must
        // be escaped exactly once, since "&amp;" turns into "&amp;amp;".
        wxString text = wxString::FromUTF8(c.input);
        EscapeMarkup(text, c.doubleUnderscores);
        EXPECT_EQ(text, c.expected) << c.input << " " << c.doubleUnderscores;
        // EscapeMarkupCopy is called without the flag and has to match the doubled form, so rows
        // with false have nothing to compare it with.
        if (c.doubleUnderscores)
        {
            EXPECT_EQ(EscapeMarkupCopy(wxString::FromUTF8(c.input)), c.expected);
        }
    }
}

// What the XRC exporter writes must come back from the toolkit's XRC
// loader as the text the user typed.
TEST(Markup, EscapedLabelsLoadThroughXrcUnchanged)
{
    wxString objects;
    int n = 0;
    for (const char* label : kLabels)
    {
        wxString escaped = wxString::FromUTF8(label);
        // XRC reads a single underscore in a label as the mnemonic mark and a double one as a
        // literal underscore. "_File" is therefore written "__File"; left single, it would load as
        // "&File".
        EscapeMarkup(escaped, true);
        objects += wxString::Format(
            "<object class=\"wxStaticText\" name=\"text%d\"><label>%s</label></object>\n"
            "<object class=\"wxButton\" name=\"button%d\"><label>%s</label></object>\n",
            n, escaped, n, escaped);
        ++n;
    }
    // List items are written with underscores left single.
    wxString items;
    for (const char* label : kLabels)
    {
        // An underscore in a list item is no mnemonic mark to the loader: doubling it here would
        // show "snake__case__name" in the choice.
        wxString escaped = wxString::FromUTF8(label);
        EscapeMarkup(escaped, false);
        items += "<item>" + escaped + "</item>";
    }
    const wxString xrc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
        "<object class=\"wxPanel\" name=\"LabelsPanel\">\n" +
        objects + "<object class=\"wxChoice\" name=\"choice\"><content>" + items +
        "</content></object>\n</object>\n</resource>\n";

    fwtest::TempDir dir;
    const wxString path = dir.File("labels.xrc");
    ASSERT_TRUE(fwtest::WriteBytes(path, std::string(xrc.utf8_str())));

    wxXmlResource resource(wxXRC_USE_LOCALE);
    resource.InitAllHandlers();
    ASSERT_TRUE(resource.Load(path));
    // wxWidgets wants top-level windows closed down through Destroy() rather than delete, hence
    // the deleter. The frame owns the loaded panel and its children, so the plain pointers below
    // are valid only while it lives.
    std::unique_ptr<wxFrame, void (*)(wxFrame*)> frame(new wxFrame(nullptr, wxID_ANY, "test"),
                                                       [](wxFrame* f) { f->Destroy(); });
    wxPanel* panel = resource.LoadPanel(frame.get(), "LabelsPanel");
    ASSERT_TRUE(panel);

    wxChoice* choice = dynamic_cast<wxChoice*>(panel->FindWindow("choice"));
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->GetCount(), WXSIZEOF(kLabels));
    n = 0;
    for (const char* label : kLabels)
    {
        const wxString original = wxString::FromUTF8(label);
        wxWindow* text = panel->FindWindow(wxString::Format("text%d", n));
        wxWindow* button = panel->FindWindow(wxString::Format("button%d", n));
        ASSERT_TRUE(text && button) << n;
        // GetLabel keeps mnemonic characters, unlike GetLabelText, so an underscore taken as a
        // mark would show up here as "&".
        EXPECT_EQ(text->GetLabel(), original);
        EXPECT_EQ(button->GetLabel(), original);
        EXPECT_EQ(choice->GetString(n), original);
        ++n;
    }
}

TEST(PackedFields, EventHandlerEntriesWithoutEscapesReadAsBefore)
{
    // Entries as older project files hold them: fields split at every "|",
    // a backslash is an ordinary character.
    const struct
    {
        const char* entry;
        // False means fewer than two fields. Fields that were found are still stored: "a" fails,
        // yet the first output holds "a".
        bool ok;
        wxArrayString fields;   // what the five outputs hold afterwards
    } cases[] = {
        {"wxEVT_PAINT|OnPaint|NONE||", true, Fields("wxEVT_PAINT", "OnPaint", "NONE", "<4>", "<5>")},
        {"wxEVT_COMMAND_BUTTON_CLICKED|OnOk|SHOWMESSAGE|Hello there|ID_OK", true,
         Fields("wxEVT_COMMAND_BUTTON_CLICKED", "OnOk", "SHOWMESSAGE", "Hello there", "ID_OK")},
        {"a|b", true, Fields("a", "b", "<3>", "<4>", "<5>")},
        {"a", false, Fields("a", "<2>", "<3>", "<4>", "<5>")},
        {"", false, Fields("<1>", "<2>", "<3>", "<4>", "<5>")},
        {"|", false, Fields("", "<2>", "<3>", "<4>", "<5>")},
        {"a||c", true, Fields("a", "", "c", "<4>", "<5>")},
        {"a|b|c|d|e|f|g", true, Fields("a", "b", "c", "d", "e")},
        {"a|b|SHOWMESSAGE|C:\\new\\file.txt|", true,
         Fields("a", "b", "SHOWMESSAGE", "C:\\new\\file.txt", "<5>")},
    };
    for (const auto& c : cases)
    {
        // An output without a field keeps its old value, so callers must set defaults first.
        // Trailing empty fields count as absent: "wxEVT_PAINT|OnPaint|NONE||" leaves "<4>" and
        // "<5>", while the inner gap in "a||c" stores an empty string. Fields past the fifth are
        // dropped.
        wxString f1 = "<1>", f2 = "<2>", f3 = "<3>", f4 = "<4>", f5 = "<5>";
        EXPECT_EQ(SplitEventHandlerSpec(c.entry, f1, f2, f3, f4, f5), c.ok) << c.entry;
        EXPECT_EQ(Fields(f1, f2, f3, f4, f5), c.fields) << c.entry;
    }
}

TEST(PackedFields, FieldsReadLikeTheToolkitTokenizer)
{
    // Without escapes the fields are exactly the tokens of a string
    // tokenizer at "|", as older versions read them.
    for (const char* entry : {"", "|", "||", "a", "a|", "a||", "|a", "a||b", "a|b|c||", "x\\y|z"})
        EXPECT_EQ(SplitPackedFields(entry), SplitToArrayString(entry, "|")) << entry;
}

TEST(PackedFields, FieldsHoldingSeparatorsAndBackslashesRoundTrip)
{
    // The hard spots are a separator inside a field and a backslash as its last character: there
    // the backslash meets the real separator, and reading the pair as an escape would merge two
    // fields.
    const wxArrayString cases[] = {
        Fields("wxEVT_BUTTON", "OnClick", "SHOWMESSAGE", "Either this | or that", "ID_X"),
        Fields("wxEVT_BUTTON", "OnClick", "SHOWMESSAGE", "ends in a backslash\\", "ID_X"),
        Fields("wxEVT_BUTTON", "OnClick", "SHOWMESSAGE", "both \\| and \\\\|", ""),
        Fields("a|", "|b", "\\", "||", "c\\"),
        Fields("plain", "C:\\dir\\file", "", "", ""),
    };
    for (const wxArrayString& fields : cases)
    {
        const wxString entry = JoinEventHandlerSpec(fields[0], fields[1], fields[2], fields[3],
                                                    fields[4]);
        // These start empty instead of marked, because trailing empty fields, as in the "plain"
        // row, leave their outputs untouched and must still compare as empty.
        wxString f1, f2, f3, f4, f5;
        EXPECT_TRUE(SplitEventHandlerSpec(entry, f1, f2, f3, f4, f5)) << entry;
        EXPECT_EQ(Fields(f1, f2, f3, f4, f5), fields) << entry;
    }
    // Entries that need no escapes are written exactly as plain fields, so
    // that older versions still read them.
    EXPECT_EQ(JoinEventHandlerSpec("wxEVT_PAINT", "OnPaint", "NONE", "", ""),
              "wxEVT_PAINT|OnPaint|NONE||");
    EXPECT_EQ(JoinEventHandlerSpec("e", "h", "NONE", "C:\\dir\\x", "ID"), "e|h|NONE|C:\\dir\\x|ID");
}

TEST(PackedFields, MemberVariableEntries)
{
    const struct
    {
        const char* entry;
        // Success needs a fourth field, though it may be empty: "m_name|wxString|Name|" passes and
        // clears the default, "m_y|int|Y" fails and leaves it.
        bool ok;
        const char* name;
        const char* type;
        const char* root;
        const char* defaultValue;
        int access;
        bool dataClass;
        // An absent comment, or an empty one at the end of the entry, leaves the output as it was.
        const char* comment;
    } cases[] = {
        {"m_count|int|Count|0|2|0|Number of items", true, "m_count", "int", "Count", "0", 2, false,
         "Number of items"},
        {"m_x|double|X|1.5", true, "m_x", "double", "X", "1.5", 0, false, "<c>"},
        {"m_name|wxString|Name|", true, "m_name", "wxString", "Name", "", 0, false, "<c>"},
        {"m_y|int|Y", false, "m_y", "int", "Y", "<d>", 0, false, "<c>"},
        {"", false, "<n>", "<t>", "<r>", "<d>", 0, false, "<c>"},
        {"m_z|long|Z|-1|x|7", true, "m_z", "long", "Z", "-1", 0, true, "<c>"},
        {"m_s|int|S|0|3|1|", true, "m_s", "int", "S", "0", 3, true, "<c>"},
    };
    for (const auto& c : cases)
    {
        wxString name = "<n>", type = "<t>", root = "<r>", def = "<d>", comment = "<c>";
        // Unlike the strings, these two are reset to 0 and false when the entry lacks them, so
        // they start from other values. An access that is no number, such as "x", also reads as 0.
        int access = 99;
        bool dataClass = true;
        // The default value comes second among the arguments but fourth in the entry and in
        // JoinMemberVariableSpec. All four are strings, so a mix-up would still compile.
        EXPECT_EQ(ParseMemberVariableSpec(c.entry, name, def, type, root, access, dataClass,
                                          comment),
                  c.ok)
            << c.entry;
        EXPECT_EQ(name, c.name) << c.entry;
        EXPECT_EQ(type, c.type) << c.entry;
        EXPECT_EQ(root, c.root) << c.entry;
        EXPECT_EQ(def, c.defaultValue) << c.entry;
        EXPECT_EQ(access, c.access) << c.entry;
        EXPECT_EQ(dataClass, c.dataClass) << c.entry;
        EXPECT_EQ(comment, c.comment) << c.entry;
    }

    // A default value and a comment that hold "|" survive a write and a read.
    const wxString entry = JoinMemberVariableSpec("m_flags", "int", "Flags", "wxALL|wxEXPAND",
                                                  3, true, "sizer flags | border \\ side");
    wxString name, type, root, def, comment;
    int access = 0;
    bool dataClass = false;
    ASSERT_TRUE(ParseMemberVariableSpec(entry, name, def, type, root, access, dataClass, comment));
    EXPECT_EQ(name, "m_flags");
    EXPECT_EQ(type, "int");
    EXPECT_EQ(root, "Flags");
    EXPECT_EQ(def, "wxALL|wxEXPAND");
    EXPECT_EQ(access, 3);
    EXPECT_TRUE(dataClass);
    EXPECT_EQ(comment, "sizer flags | border \\ side");

    EXPECT_EQ(JoinMemberVariableSpec("m_count", "int", "Count", "0", 2, false, "Number of items"),
              "m_count|int|Count|0|2|0|Number of items");
}

TEST(PackedFields, EventActions)
{
    const char* const names[] = {"NONE", "SHOWWINDOW", "SHOWUNIQUEWINDOW", "DESTROYWINDOW",
                                 "SHOWMESSAGE", "SHOWHELP"};
    for (unsigned int kind = 0; kind < 6; ++kind)
    {
        EXPECT_EQ(GetEventActionName(kind), names[kind]);
        EXPECT_EQ(GetEventActionFromName(names[kind]), static_cast<int>(kind));
    }
    // Numbers past the table fall back to "NONE"; -1 becomes the largest unsigned value and takes
    // the same way.
    EXPECT_EQ(GetEventActionName(6), "NONE");
    EXPECT_EQ(GetEventActionName(static_cast<unsigned int>(-1)), "NONE");
    // Names are case-sensitive, and an unknown one gives 0, the number of "NONE", so the result
    // cannot tell the two apart.
    EXPECT_EQ(GetEventActionFromName("showwindow"), 0);
    EXPECT_EQ(GetEventActionFromName(""), 0);
}

TEST(PackedFields, ArtProviderAndImageReferences)
{
    const struct
    {
        const char* text;
        // Two parts are required. A space after the comma is kept, so "a, b" gives the client "
        // b".
        bool ok;
        const char* id;
        const char* client;
        wxSize size;
    } art[] = {
        {"wxART_FILE_OPEN,wxART_TOOLBAR", true, "wxART_FILE_OPEN", "wxART_TOOLBAR", wxSize(-1, -1)},
        {"wxART_FILE_OPEN,wxART_TOOLBAR,16", true, "wxART_FILE_OPEN", "wxART_TOOLBAR", wxSize(16, -1)},
        {"wxART_FILE_OPEN,wxART_TOOLBAR,16,24", true, "wxART_FILE_OPEN", "wxART_TOOLBAR",
         wxSize(16, 24)},
        {"wxART_FILE_OPEN", false, "wxART_FILE_OPEN", "<c>", wxSize(-1, -1)},
        {"", false, "<i>", "<c>", wxSize(-1, -1)},
        {"a, b", true, "a", " b", wxSize(-1, -1)},
    };
    for (const auto& c : art)
    {
        wxString id = "<i>", client = "<c>";
        // Starts at neither a default nor an expected size: missing parts come back as -1, even
        // when the parse fails.
        wxSize size(5, 5);
        EXPECT_EQ(ParseArtProviderSpec(c.text, id, client, &size), c.ok) << c.text;
        EXPECT_EQ(id, c.id) << c.text;
        EXPECT_EQ(client, c.client) << c.text;
        EXPECT_EQ(size, c.size) << c.text;
    }
    wxString id, client;
    EXPECT_TRUE(ParseArtProviderSpec("x,y,1,2", id, client));

    const struct
    {
        const char* text;
        const char* file;
        // Without "#" the symbol is cleared. A bare name such as "open" gains "_xpm", even for
        // another file type ("icons/a.ico#a$b$c" gives "a_xpm"), while "open_png" stays as it is.
        const char* symbol;
        // The text after the last "$": "a$b$c" yields "c" and the middle part is lost. Without "$"
        // the caller's value stays.
        const char* option;
    } images[] = {
        {"", "", "", "<o>"},
        {"open.png", "open.png", "", "<o>"},
        {"open.png$16x16", "open.png", "", "16x16"},
        {"open.png#", "open.png", "", "<o>"},
        {"open.xpm#open", "open.xpm", "open_xpm", "<o>"},
        {"open.png#open_png", "open.png", "open_png", "<o>"},
        {"open.png#open_png$opt", "open.png", "open_png", "opt"},
        {"icons/a.ico#a$b$c", "icons/a.ico", "a_xpm", "c"},
    };
    for (const auto& c : images)
    {
        wxString symbol = "<s>", option = "<o>";
        EXPECT_EQ(ParseImageSpec(c.text, symbol, option), c.file) << c.text;
        EXPECT_EQ(symbol, c.symbol) << c.text;
        EXPECT_EQ(option, c.option) << c.text;
    }
}

TEST(PackedFields, TokensAndArrays)
{
    EXPECT_EQ(SplitToArrayString("a, b,,c,", ","), Strings({"a", " b", "", "c"}));
    EXPECT_EQ(SplitToArrayString("  one   two\t", " \t"), Strings({"one", "two"}));
    EXPECT_EQ(SplitToArrayString("", ","), Strings({}));
    wxArrayString appended = Strings({"x"});
    EXPECT_TRUE(TokenizeToArray("y;z", ";", appended));
    EXPECT_EQ(appended, Strings({"x", "y", "z"}));

    wxString out = "old";
    EXPECT_TRUE(JoinArrayStringTo(Strings({}), out, ","));
    EXPECT_EQ(out, "");
    // JoinArrayStringTo keeps the separator after a leading empty entry and JoinArrayString drops
    // it, so here only the former's text splits back into the same list.
    JoinArrayStringTo(Strings({"", "b"}), out, ",");
    EXPECT_EQ(out, ",b");
    EXPECT_EQ(JoinArrayString(Strings({"", "b"}), ","), "b");

    EXPECT_EQ(NewStringArray(Strings({})), nullptr);
    // The caller owns the block, and the array form of unique_ptr frees it with delete[]. The
    // length has to come from the source array.
    std::unique_ptr<wxString[]> copy(NewStringArray(Strings({"p", "q"})));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy[0], "p");
    EXPECT_EQ(copy[1], "q");

    // Empty strings and exact repeats are left out; "B" differs from "b" and stays.
    wxArrayString unique;
    for (const char* s : {"b", "", "a", "b", "B"})
        AddUniqueString(unique, s);
    EXPECT_EQ(unique, Strings({"b", "a", "B"}));
    wxSortedArrayString sorted;
    for (const char* s : {"m", "c", "x", "c"})
        AddUniqueString(sorted, s);
    EXPECT_EQ(wxArrayString(sorted), Strings({"c", "m", "x"}));
}
