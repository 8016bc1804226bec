// The calendar and the five pickers: their properties and style tables,
// the live controls and the edits that keep or remake them, the handlers on
// their inner windows, creation code, descriptions and events.
#include <gtest/gtest.h>

#include <wx/calctrl.h>
#include <wx/clrpicker.h>
#include <wx/datectrl.h>
#include <wx/filepicker.h>
#include <wx/fontpicker.h>
#include <wx/weakref.h>

#include "controlfixture.h"
#include "elements/controls/calendarctrlproxy.h"
#include "elements/controls/colourpickerctrlproxy.h"
#include "elements/controls/datepickerctrlproxy.h"
#include "elements/controls/dirpickerctrlproxy.h"
#include "elements/controls/filepickerctrlproxy.h"
#include "elements/controls/fontpickerctrlproxy.h"
#include "model/eventhandlers.h"
#include "support/testsupport.h"

using fwtest::CountHandlers;
using fwtest::DesignHandler;
using fwtest::PrototypeHandler;

namespace
{
// One dialog holds all six elements, because SetUp hangs five pickers on the sizer that also holds
// the base fixture's calendar. A single CreateLiveWindows call therefore builds a control for each
// of them. The tests change properties, either directly or through m_services, and then compare
// the live window, the generated code or the description. Each test gets a fresh fixture, but
// inside one test the property values pile up, so the order of the steps matters.
class PickerControlsTest : public ControlInDialogTest<wbCalendarCtrlProxy>
{
protected:
    // The number in itemCalendarCtrl3 follows itemDialog1 and itemBoxSizer2, which appear in the
    // expected creation code. Renaming a variable here or in SetUp breaks those literal texts.
    PickerControlsTest() : ControlInDialogTest(wxT("wbCalendarCtrlProxy"), wxT("itemCalendarCtrl3")) {}

    void SetUp() override
    {
        // The base comes first because each Make call below passes m_sizer, which the base fixture
        // provides.
        ControlInDialogTest::SetUp();
        m_date = Make<wbDatePickerCtrlProxy>(wxT("wbDatePickerCtrlProxy"), m_sizer, wxT("itemDatePickerCtrl4"));
        m_font = Make<wbFontPickerCtrlProxy>(wxT("wbFontPickerCtrlProxy"), m_sizer, wxT("itemFontPickerCtrl5"));
        m_colour =
            Make<wbColourPickerCtrlProxy>(wxT("wbColourPickerCtrlProxy"), m_sizer, wxT("itemColourPickerCtrl6"));
        m_file = Make<wbFilePickerCtrlProxy>(wxT("wbFilePickerCtrlProxy"), m_sizer, wxT("itemFilePickerCtrl7"));
        m_dir = Make<wbDirPickerCtrlProxy>(wxT("wbDirPickerCtrlProxy"), m_sizer, wxT("itemDirPickerCtrl8"));
    }

    // The list is built on each call from the current pointers, so it holds the elements only
    // after SetUp has run. The calendar comes first and Pickers leaves it out, since some checks
    // hold only for the five pickers.
    std::vector<wbProxy*> All() const { return {m_calendar, m_date, m_font, m_colour, m_file, m_dir}; }
    std::vector<wbProxy*> Pickers() const { return {m_date, m_font, m_colour, m_file, m_dir}; }

    template <class W>
    static W* Live(wbProxy* element)
    {
        return wxDynamicCast(element->GetLiveWindow(), W);
    }

    // A reference to the base's pointer, not a copy of it: it is bound during construction and so
    // sees whatever the base stores in m_control later. A plain pointer initialised here would
    // keep the value of that early moment.
    wbCalendarCtrlProxy*& m_calendar = m_control;
    wbDatePickerCtrlProxy* m_date = nullptr;
    wbFontPickerCtrlProxy* m_font = nullptr;
    wbColourPickerCtrlProxy* m_colour = nullptr;
    wbFilePickerCtrlProxy* m_file = nullptr;
    wbDirPickerCtrlProxy* m_dir = nullptr;
};

// What a live control shows, as one text.
wxString Shown(wxWindow* window)
{
    // The class of the window decides what is read. wxDynamicCast gives null for a window of
    // another class and for a null window, so each test falls through to the next one.
    if (auto* calendar = wxDynamicCast(window, wxCalendarCtrl))
        return calendar->GetDate().FormatISODate();
    if (auto* date = wxDynamicCast(window, wxDatePickerCtrl))
    {
        // A bound that is not set comes back as an invalid date and is written as a dash. A picker
        // at 2009-12-25 with only a lower bound of 2005-02-07 reads "2009-12-25 2005-02-07..-".
        wxDateTime lower, upper;
        date->GetRange(&lower, &upper);
        return date->GetValue().FormatISODate() + wxT(" ") +
               (lower.IsValid() ? lower.FormatISODate() : wxString(wxT("-"))) + wxT("..") +
               (upper.IsValid() ? upper.FormatISODate() : wxString(wxT("-")));
    }
    // The weight is reduced to two words: bold, or plain for any other weight. A 14 point bold
    // font reads "14 bold".
    if (auto* font = wxDynamicCast(window, wxFontPickerCtrl))
        return wxString::Format(wxT("%d %s"), font->GetSelectedFont().GetPointSize(),
                                font->GetSelectedFont().GetWeight() == wxFONTWEIGHT_BOLD ? wxT("bold") : wxT("plain"));
    // The HTML form writes upper case hex digits after a hash, so a property typed as ff8000 is
    // expected back as #FF8000.
    if (auto* colour = wxDynamicCast(window, wxColourPickerCtrl))
        return colour->GetColour().GetAsString(wxC2S_HTML_SYNTAX);
    if (auto* file = wxDynamicCast(window, wxFilePickerCtrl))
        return file->GetPath();
    if (auto* dir = wxDynamicCast(window, wxDirPickerCtrl))
        return dir->GetPath();
    // A null window or one of another class ends here, so a comparison fails with a readable text
    // and no null pointer is followed.
    return wxT("?");
}
}  // namespace

// Each table gives the expected names, defaults, exclusive groups and flag values, and the helper
// checks them in that order. The tables hold literal numbers next to the flag names, so a wrong
// value in an element's style table shows up here.
TEST_F(PickerControlsTest, PropertiesInTheirOrderWithDefaults)
{
    // The two first-day flags share the group first-dow, and Sunday's value is 0, so it has no bit
    // of its own and needs a stored property to be told from "nothing chosen". The month flag 0xc
    // is 8 plus the year flag's 4, so forbidding month changes also forbids year changes.
    ExpectPropertiesInOrder(
        m_calendar->GetProperties(),
        {{"Id name", "ID_CALCTRL", "", "", "", 0, ""},
         {"Default date", "", "", "", "", 0, ""},
         {"Tooltip text", "", "", "", "", 0, ""},
         {"Font", "", "", "", "", 0, ""},
         {"Data variable", "", "Data Transfer", "", "", 0, ""},
         {"wxCAL_SUNDAY_FIRST", "1", kStyles, kWindowStyle, "first-dow", 0, ""},
         {"wxCAL_MONDAY_FIRST", "0", kStyles, kWindowStyle, "first-dow", 1, ""},
         {"wxCAL_SHOW_HOLIDAYS", "0", kStyles, kWindowStyle, "", 2, ""},
         {"wxCAL_NO_YEAR_CHANGE", "0", kStyles, kWindowStyle, "", 4, ""},
         {"wxCAL_NO_MONTH_CHANGE", "0", kStyles, kWindowStyle, "", 0xc, ""},
         {"wxCAL_SHOW_SURROUNDING_WEEKS", "0", kStyles, kWindowStyle, "", 0x20, ""},
         {"wxCAL_SEQUENTIAL_MONTH_SELECTION", "0", kStyles, kWindowStyle, "", 0x10, ""},
         {"wxSUNKEN_BORDER", "1", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
         {"wxNO_FULL_REPAINT_ON_RESIZE", "0", kStyles, kWindowStyle, "full-repaint-on-resize", 0, ""},
         {"Width", "-1", "Size", "", "", 0, ""},
         {"Custom arguments", "", "", "", "", 0, ""},
         {"Event sources", "", "", "", "", 0, ""}});
    // The calendar edits its date as multiline text, while the date picker's three dates below use
    // the date editor, although both properties are called "Default date".
    EXPECT_EQ(m_calendar->GetProperties().FindProperty(wxT("Default date"))->GetEditorKind(), wxT("multiline"));
    // wxDP_DEFAULT is on with the value 0, so it adds no bit to the control's style. The rows
    // follow the element's own order, not the numeric one: wxDP_ALLOWNONE (8) stands before
    // wxDP_SHOWCENTURY (4).
    ExpectPropertiesInOrder(
        m_date->GetProperties(),
        {{"Id name", "ID_DATECTRL", "", "", "", 0, ""},
         {"Default date", "", "", "", "", 0, ""},
         {"Earliest date", "", "", "", "", 0, ""},
         {"Latest date", "", "", "", "", 0, ""},
         {"Tooltip text", "", "", "", "", 0, ""},
         {"Data variable", "", "Data Transfer", "", "", 0, ""},
         {"wxDP_SPIN", "0", kStyles, kWindowStyle, "", 1, ""},
         {"wxDP_DROPDOWN", "0", kStyles, kWindowStyle, "", 2, ""},
         {"wxDP_DEFAULT", "1", kStyles, kWindowStyle, "", 0, ""},
         {"wxDP_ALLOWNONE", "0", kStyles, kWindowStyle, "", 8, ""},
         {"wxDP_SHOWCENTURY", "0", kStyles, kWindowStyle, "", 4, ""},
         {"wxNO_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxNO_BORDER, ""},
         {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
         {"wxCLIP_CHILDREN", "0", kStyles, kWindowStyle, "", wxCLIP_CHILDREN, ""},
         {"Custom styles", "", kStyles, "", "", 0, ""},
         {"Width", "-1", "Size", "", "", 0, ""},
         {"Custom arguments", "", "", "", "", 0, ""}});
    for (const char* name : {"Default date", "Earliest date", "Latest date"})
        EXPECT_EQ(m_date->GetProperties().FindProperty(name)->GetEditorKind(), wxT("date")) << name;
    // The flags the default styles stand for stay clear.
    struct Row
    {
        wbProxy* element;
        // Default styles are sums of other flags in the same table: the file picker's 9218 is 8192
        // + 1024 + 2, and the folder picker's 10 is 8 + 2, with those parts listed as 0. The font
        // picker's 24 is 16 + 8, and there both parts are listed as 1 as well.
        std::vector<PropertyRow> rows;
    } tables[] = {
        {m_font,
         {{"Id name", "ID_FONTCTRL", "", "", "", 0, ""},
          {"Default font", "", "", "", "", 0, ""},
          {"wxFNTP_DEFAULT_STYLE", "1", kStyles, kWindowStyle, "", 24, ""},
          {"wxFNTP_USE_TEXTCTRL", "0", kStyles, kWindowStyle, "", 2, ""},
          {"wxFNTP_FONTDESC_AS_LABEL", "1", kStyles, kWindowStyle, "", 8, ""},
          {"wxFNTP_USEFONT_FOR_LABEL", "1", kStyles, kWindowStyle, "", 16, ""}}},
        {m_colour,
         {{"Id name", "ID_COLOURCTRL", "", "", "", 0, ""},
          {"Default colour", "", "", "", "", 0, ""},
          {"wxCLRP_DEFAULT_STYLE", "1", kStyles, kWindowStyle, "", 0, ""},
          {"wxCLRP_USE_TEXTCTRL", "0", kStyles, kWindowStyle, "", 2, ""},
          {"wxCLRP_SHOW_LABEL", "0", kStyles, kWindowStyle, "", 8, ""}}},
        {m_file,
         {{"Id name", "ID_FILECTRL", "", "", "", 0, ""},
          {"Default filename", "", "", "", "", 0, ""},
          {"Message", "", "", "", "", 0, ""},
          {"Wildcard", "", "", "", "", 0, ""},
          {"wxFLP_DEFAULT_STYLE", "1", kStyles, kWindowStyle, "", 9218, ""},
          {"wxFLP_USE_TEXTCTRL", "0", kStyles, kWindowStyle, "", 2, ""},
          {"wxFLP_OPEN", "0", kStyles, kWindowStyle, "", 1024, ""},
          {"wxFLP_SAVE", "0", kStyles, kWindowStyle, "", 2048, ""},
          {"wxFLP_OVERWRITE_PROMPT", "0", kStyles, kWindowStyle, "", 4096, ""},
          {"wxFLP_FILE_MUST_EXIST", "0", kStyles, kWindowStyle, "", 8192, ""},
          {"wxFLP_CHANGE_DIR", "0", kStyles, kWindowStyle, "", 16384, ""}}},
        {m_dir,
         {{"Id name", "ID_DIRPICKERCTRL", "", "", "", 0, ""},
          {"Default path", "", "", "", "", 0, ""},
          {"Message", "", "", "", "", 0, ""},
          {"wxDIRP_DEFAULT_STYLE", "1", kStyles, kWindowStyle, "", 10, ""},
          {"wxDIRP_USE_TEXTCTRL", "0", kStyles, kWindowStyle, "", 2, ""},
          {"wxDIRP_DIR_MUST_EXIST", "0", kStyles, kWindowStyle, "", 8, ""},
          {"wxDIRP_CHANGE_DIR", "0", kStyles, kWindowStyle, "", 16, ""}}},
    };
    for (const Row& t : tables)
        ExpectPropertiesInOrder(t.element->GetProperties(), t.rows);
    // The pickers offer no repaint or scroll flags, the calendar no extra
    // styles.
    for (wbProxy* element : Pickers())
        for (const char* absent : {"wxNO_FULL_REPAINT_ON_RESIZE", "wxHSCROLL", "Event sources", "Default date "})
            EXPECT_EQ(element->GetProperties().FindProperty(absent), nullptr) << absent;
    EXPECT_EQ(m_calendar->GetProperties().FindProperty(wxT("wxWS_EX_VALIDATE_RECURSIVELY")), nullptr);
}

// Each kind is made from the loaded toolkit descriptions, not from the fixture's elements, so this
// covers the path from a palette entry to a working element. The fixture's own elements serve only
// the class checks at the end.
TEST_F(PickerControlsTest, ThePaletteMakesEachKind)
{
    struct Case
    {
        PaletteKindRow kind;
        std::vector<const char*> headers;   // added to the window element's headers
        // The expected answer of WantsMouseEvents: true for the calendar and the date picker,
        // false for the other four.
        bool mouse;
        // Only the tail of the template's first entry is compared, from the style argument through
        // the call of the base class. These default styles are separate from the property
        // defaults: the calendar's template names wxCAL_SHOW_HOLIDAYS, while that property starts
        // at 0.
        const char* constructorStyle;
    } cases[] = {
        {{1333, "wbCalendarCtrlProxy", "wxCalendarCtrl", "calendar", "EVT_CALENDAR", "wxCalendarEvent"},
         {"wx/calctrl.h"}, true,
         "long style = wxCAL_SHOW_HOLIDAYS):%BASECLASS%(parent, id, date, pos, size, style)"},
        {{1342, "wbDatePickerCtrlProxy", "wxDatePickerCtrl", "spinctrl", "EVT_DATE_CHANGED", "wxDateEvent"},
         {"wx/datectrl.h", "wx/dateevt.h"}, true,
         "long style = wxDP_DEFAULT | wxDP_SHOWCENTURY, const wxValidator& validator = "
         "wxDefaultValidator):%BASECLASS%(parent, id, date, pos, size, style, validator)"},
        {{1701, "wbFontPickerCtrlProxy", "wxFontPickerCtrl", "dialogcontrol", "EVT_FONTPICKER_CHANGED",
          "wxFontPickerEvent"},
         {"wx/fontpicker.h"}, false,
         "long style = wxFNTP_DEFAULT_STYLE, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, "
         "id, font, pos, size, style, validator)"},
        {{1700, "wbColourPickerCtrlProxy", "wxColourPickerCtrl", "dialogcontrol", "EVT_COLOURPICKER_CHANGED",
          "wxColourPickerEvent"},
         {"wx/clrpicker.h"}, false,
         "long style = wxCLRP_DEFAULT_STYLE, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, "
         "id, colour, pos, size, style, validator)"},
        {{1702, "wbFilePickerCtrlProxy", "wxFilePickerCtrl", "dialogcontrol", "EVT_FILEPICKER_CHANGED",
          "wxFileDirPickerEvent"},
         {"wx/filepicker.h"}, false,
         "long style = wxFLP_DEFAULT_STYLE, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, "
         "id, path, message, wildcard, pos, size, style, validator)"},
        {{1703, "wbDirPickerCtrlProxy", "wxDirPickerCtrl", "dialogcontrol", "EVT_DIRPICKER_CHANGED",
          "wxFileDirPickerEvent"},
         {"wx/filepicker.h"}, false,
         "long style = wxDIRP_DEFAULT_STYLE, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, "
         "id, path, message, pos, size, style, validator)"},
    };
    wbElementDescriptions catalogue;
    // Without the descriptions no element can be made, so a failed load ends the test here instead
    // of failing once for each kind.
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind.id);
        wbWindowProxy* element = ExpectPaletteMakes(catalogue, c.kind);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->GetCustomConstructorTemplate()[0].EndsWith(c.constructorStyle))
            << element->GetCustomConstructorTemplate()[0];
        EXPECT_EQ(element->WantsMouseEvents(), c.mouse);
        EXPECT_EQ(element->GetMainPropertyName(), wxString());
        EXPECT_FALSE(element->IsContainer());
        wxArrayString base, includes;
        // The qualified call skips the overrides and collects just the headers of the base class.
        // What the virtual call adds behind them is the element's own share; for the date picker
        // that is two entries, at base.size() and base.size() + 1.
        element->wbProxy::GetHeaderIncludes(base);
        element->GetHeaderIncludes(includes);
        ASSERT_EQ(includes.size(), base.size() + c.headers.size());
        for (size_t i = 0; i < c.headers.size(); ++i)
            EXPECT_EQ(includes[base.size() + i], wxString(c.headers[i]));
        // The same array is filled a second time and must not grow. The file and folder pickers
        // both name wx/filepicker.h, so elements that write to one list have to skip a header
        // already in it.
        element->GetHeaderIncludes(includes);
        EXPECT_EQ(includes.size(), base.size() + c.headers.size()) << "once";
        // The element was made for this round only and is not part of the fixture's dialog tree
        // set up above, so the round removes it itself.
        element->DeleteRecursively(false);
    }
    // The base of the pickers makes nothing by name.
    const wxClassInfo* base = wxClassInfo::FindClass(wxT("wbPickerCtrlProxy"));
    // The class is registered, so FindClass finds it, but IsDynamic is false because it has no
    // constructor entry. Creating an object by this name would therefore give null.
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->IsDynamic());
    EXPECT_TRUE(m_file->IsKindOfClass(wxT("wbPickerCtrlProxy")));
    EXPECT_FALSE(m_calendar->IsKindOfClass(wxT("wbPickerCtrlProxy")));
}

// The properties are set before any live window exists, so the values have to arrive through the
// creation of the controls. ValueEditsKeepTheSameControl covers the other path, edits to controls
// that are already there.
TEST_F(PickerControlsTest, NewControlsShowTheirValuesAndStyles)
{
    m_calendar->SetPropertyString(wxT("Default date"), wxT("2009-12-25"));
    m_date->SetPropertyString(wxT("Default date"), wxT("2009-12-25"));
    m_date->SetPropertyString(wxT("Earliest date"), wxT("2005-02-07"));
    // Spin arrows exist only in the native pickers: GTK's is generic.
    m_date->SetPropertyBool(wxT("wxDP_SPIN"), true);
    m_font->SetPropertyString(wxT("Default font"), wxT("14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, "
                                                       "wxFONTWEIGHT_BOLD, false, "));
    m_colour->SetPropertyString(wxT("Default colour"), wxT("ff8000"));
    // The ampersand must come back as typed: in a label wxWidgets would take it as the mark of a
    // shortcut key, but here it belongs to the path.
    m_file->SetPropertyString(wxT("Default filename"), wxT("a&b.txt"));
    m_dir->SetPropertyString(wxT("Default path"), wxT("/tmp"));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    struct Case
    {
        wbProxy* element;
        const char* name;
        const char* shown;
        // The flags expected on the live window; 0 means that no flag is checked for this row.
        long style;
    } cases[] = {
        {m_calendar, "CalendarCtrl", "2009-12-25", wxSUNKEN_BORDER},
        {m_date, "datectrl", "2009-12-25 2005-02-07..-", 0},
        {m_font, "fontpicker", "14 bold", 24},
        {m_colour, "colourpicker", "#FF8000", 0},
        {m_file, "filepicker", "a&b.txt", 9218},
        {m_dir, "dirpicker", "/tmp", 10},
    };
    for (const Case& c : cases)
    {
        wxWindow* window = c.element->GetLiveWindow();
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(window->GetName(), wxString(c.name));
        EXPECT_EQ(Shown(window), wxString(c.shown)) << c.name;
        // Having a window is not enough: it must also be an item of the live sizer, or it would
        // not be laid out with the others.
        EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(window), nullptr) << c.name;
        // HasFlag tests whether style & value is nonzero, so a row with 0 could never pass and is
        // left out. For a sum such as 24 one matching bit is enough.
        if (c.style)
        {
            EXPECT_TRUE(window->HasFlag(c.style)) << c.name;
        }
    }
    // The property was set to true above, yet the flag must not reach the window. The element
    // filters it when it makes the control and leaves the user's choice alone.
    EXPECT_FALSE(m_date->GetLiveWindow()->HasFlag(wxDP_SPIN));
    EXPECT_FALSE(m_calendar->GetLiveWindow()->HasFlag(wxCAL_MONDAY_FIRST));
}

// The rows run in order on one set of live windows, and each starts from what the row before it
// left. Adding or moving a row changes what the later ones must show.
TEST_F(PickerControlsTest, ValueEditsKeepTheSameControl)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // A date picker without a default date shows the current day, so the first two date rows build
    // their expected text from it. Once the default date is set, the fixed 2009-12-25 takes its
    // place.
    const wxString today = wxDateTime::Today().FormatISODate();
    struct Case
    {
        wbProxy* element;
        const char* name;
        const char* value;
        // Traced for the date picker: the earliest date gives "2005-02-07..-", the latest extends
        // it to "2005-02-07..2030-01-31", and the default date changes only the value. Clearing
        // the earliest date then leaves the live range as it was.
        wxString shown;   // what the live control shows afterwards
    } cases[] = {
        {m_calendar, "Default date", "2009-12-25", wxT("2009-12-25")},
        // A cleared or unreadable date leaves the calendar where it is.
        {m_calendar, "Default date", "", wxT("2009-12-25")},
        {m_calendar, "Default date", "no date", wxT("2009-12-25")},
        {m_date, "Earliest date", "2005-02-07", today + wxT(" 2005-02-07..-")},
        {m_date, "Latest date", "2030-01-31", today + wxT(" 2005-02-07..2030-01-31")},
        {m_date, "Default date", "2009-12-25", wxT("2009-12-25 2005-02-07..2030-01-31")},
        {m_date, "Earliest date", "", wxT("2009-12-25 2005-02-07..2030-01-31")},
        {m_font, "Default font", "18, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, ",
         wxT("18 plain")},
        {m_colour, "Default colour", "FF8000", wxT("#FF8000")},
        {m_colour, "Default colour", "", wxT("#FF8000")},
        {m_file, "Default filename", "x.txt", wxT("x.txt")},
        {m_file, "Message", "Choose", wxT("x.txt")},
        {m_dir, "Default path", "/tmp", wxT("/tmp")},
        // A cleared folder empties the control at once.
        {m_dir, "Default path", "", wxT("")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString(c.name) + wxT(" ") + c.value);
        // The weak reference turns null when its window is destroyed. A raw pointer could still
        // compare equal if a remade control happened to get the same address.
        wxWeakRef<wxWindow> before(c.element->GetLiveWindow());
        ASSERT_TRUE(before);
        const int answer = m_services.ChangeProperty(c.element, c.name, wxVariant(wxString(c.value)));
        // The message edit answers 1 and the others 0, but the control is kept in both cases.
        // Shown does not report the message, so that row expects the path x.txt from the row
        // before.
        EXPECT_EQ(answer, wxString(c.name) == wxT("Message") ? 1 : 0);
        ASSERT_EQ(c.element->GetLiveWindow(), before.get()) << "keeps the control";
        EXPECT_EQ(Shown(before), c.shown);
    }
}

// The helper sets one flag for each element and the values stay set afterwards. The rest of the
// test builds on that: the file picker has wxFLP_SAVE, the date picker wxDP_DROPDOWN and the
// calendar wxCAL_MONDAY_FIRST.
TEST_F(PickerControlsTest, StylesMakeANewControlAndMondayFirstClearsSundayFirst)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // The third column names the flag that must be cleared by the change, or is empty where the
    // flag excludes no other. Sunday has the value 0, so on the live calendar only Monday's bit
    // can be seen.
    ExpectExclusiveStylesRemakeTheControl({
        {m_calendar, "wxCAL_MONDAY_FIRST", "wxCAL_SUNDAY_FIRST", wxCAL_MONDAY_FIRST},
        {m_date, "wxDP_DROPDOWN", "", wxDP_DROPDOWN},
        {m_font, "wxFNTP_USE_TEXTCTRL", "", wxFNTP_USE_TEXTCTRL},
        {m_colour, "wxCLRP_SHOW_LABEL", "", wxCLRP_SHOW_LABEL},
        {m_file, "wxFLP_SAVE", "", wxFLP_SAVE},
        {m_dir, "wxDIRP_CHANGE_DIR", "", wxDIRP_CHANGE_DIR},
    });
    // Open and save are independent: both may be set; the surface and the
    // code make a save picker, which the toolkit allows alone.
    EXPECT_EQ(m_services.ChangeProperty(m_file, wxT("wxFLP_OPEN"), wxVariant(true)), 0);
    // Both properties stay true, because the conflict is settled when the control or the code is
    // made and not in the stored values.
    EXPECT_TRUE(m_file->GetPropertyBool(wxT("wxFLP_SAVE")));
    ASSERT_NE(m_file->GetLiveWindow(), nullptr);
    // The open bit could come from two places, the wxFLP_OPEN property and the default style,
    // whose 9218 contains 1024. Neither may bring it to a save picker.
    EXPECT_FALSE(m_file->GetLiveWindow()->HasFlag(wxFLP_OPEN));
    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    // The match runs from wxDefaultSize to the closing bracket, so a further flag on either side
    // of wxFLP_SAVE would fail it. The default style's name is absent too, since its value holds
    // the open bit.
    EXPECT_TRUE(m_file->GenerateCreationCode(2).Contains(wxT("wxDefaultSize, wxFLP_SAVE )")));
    EXPECT_TRUE(m_calendar->GenerateCreationCode(2).Contains(wxT("wxCAL_MONDAY_FIRST|wxSUNKEN_BORDER )")));
    // The spin form is kept from GTK's generic picker, which asserts on it,
    // on the surface and in the code.
    EXPECT_EQ(m_services.ChangeProperty(m_date, wxT("wxDP_SPIN"), wxVariant(true)), 0);
    ASSERT_NE(m_date->GetLiveWindow(), nullptr);
    EXPECT_FALSE(m_date->GetLiveWindow()->HasFlag(wxDP_SPIN));
    // The flags come out in the order of the property table, which lists wxDP_DROPDOWN before
    // wxDP_DEFAULT. Between them and wxDefaultSize there is no room for wxDP_SPIN.
    EXPECT_TRUE(m_date->GenerateCreationCode(2).Contains(wxT("wxDefaultSize, wxDP_DROPDOWN|wxDP_DEFAULT )")));
}

// A picker is made of several windows, and a mouse event goes to the inner one under the pointer.
// Handlers are therefore expected on the control and on each of its direct children, and taking
// them off must leave any handlers the toolkit pushed there itself.
TEST_F(PickerControlsTest, InnerWindowsCarryTheElementsHandlersAndGetBackTheirOwnStacks)
{
    // Set before the first live windows are made, so both rounds run with it.
    m_services.m_designHandlers = true;
    for (const bool design : {true, false})
    {
        SCOPED_TRACE(design ? "design surface" : "test window");
        ASSERT_TRUE(m_dialog->CreateLiveWindows(design));
        for (wbProxy* element : All())
        {
            // PopDesignHandler and PushDesignHandler are called through wbWindowProxy. The static
            // cast is unchecked and relies on all six elements being window elements.
            auto* window = static_cast<wbWindowProxy*>(element);
            wxWindow* live = window->GetLiveWindow();
            ASSERT_NE(live, nullptr);
            // Every picker has its button among its own windows.
            if (element != m_calendar)
            {
                // The calendar is left out because it need not have inner windows. If it has none,
                // the loops over the children below simply do nothing for it.
                EXPECT_FALSE(live->GetChildren().empty()) << element->GetWxClassName();
            }
            // The handler class depends on the round: DesignHandler on the design surface and
            // PrototypeHandler in the test window.
            auto count = [design](wxWindow* w) {
                return design ? CountHandlers<DesignHandler>(w) : CountHandlers<PrototypeHandler>(w);
            };
            EXPECT_EQ(count(live), 1) << element->GetWxClassName();
            std::vector<wxEvtHandler*> before;
            for (wxWindow* child : live->GetChildren())
            {
                EXPECT_EQ(count(child), 1) << element->GetWxClassName();
                // The element's handler is on top of the child's stack, so the next one is what
                // the child had before: a handler of the toolkit or the window itself. This must
                // be read before the pop.
                before.push_back(child->GetEventHandler()->GetNextHandler());
            }
            window->PopDesignHandler();
            size_t i = 0;
            // Both loops walk the same child list, so the index pairs each window with its saved
            // handler. Popping one handler too many or too few gives a different top.
            for (wxWindow* child : live->GetChildren())
                EXPECT_EQ(child->GetEventHandler(), before[i++]) << element->GetWxClassName();
            EXPECT_EQ(live->GetEventHandler(), live);
            // Pushing again must give one handler, not two, and puts the control back into the
            // state CreateLiveWindows left it in before the windows are destroyed.
            window->PushDesignHandler(design);
            EXPECT_EQ(count(live), 1);
        }
        // The design windows have to go before the next round makes the test window's controls for
        // the same elements.
        m_dialog->DestroyLiveWindows();
    }
}

TEST_F(PickerControlsTest, CreationCode)
{
    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    struct Case
    {
        wbProxy* element;
        // Set before the code is generated and never undone, so later rows for the same element
        // inherit them. That is why the third date row clears the default and earliest dates by
        // hand before it sets the latest.
        std::vector<std::pair<const char*, const char*>> values;
        // With 2 the expected text holds the construction and a plain identifier. With 5 it wraps
        // the identifier in XRCID and adds the line that puts the control into its sizer.
        int flags;
        // Months count from 0, so 2009-12-25 becomes day 25, month 11, and 2005-02-07 becomes day
        // 7, month 1. If one bound is set, the other is still declared as an empty wxDateTime,
        // because SetRange takes both. A colour of ff8000 becomes 255, 128, 0, and an empty one
        // *wxBLACK.
        const char* code;
    } cases[] = {
        {m_calendar, {}, 2,
         "\twxCalendarCtrl* itemCalendarCtrl3 = new wxCalendarCtrl( itemDialog1, ID_CALCTRL, wxDateTime(), "
         "wxDefaultPosition, wxDefaultSize, wxCAL_SUNDAY_FIRST|wxSUNKEN_BORDER );\n"},
        {m_calendar, {{"Default date", "2009-12-25"}}, 5,
         "\twxCalendarCtrl* itemCalendarCtrl3 = new wxCalendarCtrl( itemDialog1, XRCID(\"ID_CALCTRL\"), "
         "wxDateTime(25, (wxDateTime::Month) 11, 2009), wxDefaultPosition, wxDefaultSize, "
         "wxCAL_SUNDAY_FIRST|wxSUNKEN_BORDER );\n"
         "\titemBoxSizer2->Add(itemCalendarCtrl3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {m_date, {}, 2,
         "\twxDatePickerCtrl* itemDatePickerCtrl4 = new wxDatePickerCtrl( itemDialog1, ID_DATECTRL, wxDateTime(), "
         "wxDefaultPosition, wxDefaultSize, wxDP_DEFAULT );\n"},
        {m_date, {{"Default date", "1999-12-31"}, {"Earliest date", "2005-02-07"}}, 2,
         "\twxDatePickerCtrl* itemDatePickerCtrl4 = new wxDatePickerCtrl( itemDialog1, ID_DATECTRL, "
         "wxDateTime(31, (wxDateTime::Month) 11, 1999), wxDefaultPosition, wxDefaultSize, wxDP_DEFAULT );\n"
         "\twxDateTime minDateitemDatePickerCtrl4(7, (wxDateTime::Month) 1, 2005);\n"
         "\twxDateTime maxDateitemDatePickerCtrl4;\n"
         "\titemDatePickerCtrl4->SetRange(minDateitemDatePickerCtrl4, maxDateitemDatePickerCtrl4);\n"},
        {m_date, {{"Default date", ""}, {"Earliest date", ""}, {"Latest date", "2030-01-31"}}, 2,
         "\twxDatePickerCtrl* itemDatePickerCtrl4 = new wxDatePickerCtrl( itemDialog1, ID_DATECTRL, wxDateTime(), "
         "wxDefaultPosition, wxDefaultSize, wxDP_DEFAULT );\n"
         "\twxDateTime minDateitemDatePickerCtrl4;\n"
         "\twxDateTime maxDateitemDatePickerCtrl4(31, (wxDateTime::Month) 0, 2030);\n"
         "\titemDatePickerCtrl4->SetRange(minDateitemDatePickerCtrl4, maxDateitemDatePickerCtrl4);\n"},
        {m_font, {}, 2,
         "\twxFontPickerCtrl* itemFontPickerCtrl5 = new wxFontPickerCtrl( itemDialog1, ID_FONTCTRL, wxFont(), "
         "wxDefaultPosition, wxDefaultSize, wxFNTP_DEFAULT_STYLE|wxFNTP_FONTDESC_AS_LABEL|wxFNTP_USEFONT_FOR_LABEL "
         ");\n"},
        {m_colour, {}, 2,
         "\twxColourPickerCtrl* itemColourPickerCtrl6 = new wxColourPickerCtrl( itemDialog1, ID_COLOURCTRL, "
         "*wxBLACK, wxDefaultPosition, wxDefaultSize, wxCLRP_DEFAULT_STYLE );\n"},
        {m_colour, {{"Default colour", "ff8000"}}, 2,
         "\twxColourPickerCtrl* itemColourPickerCtrl6 = new wxColourPickerCtrl( itemDialog1, ID_COLOURCTRL, "
         "wxColour(255, 128, 0), wxDefaultPosition, wxDefaultSize, wxCLRP_DEFAULT_STYLE );\n"},
        {m_file, {}, 2,
         "\twxFilePickerCtrl* itemFilePickerCtrl7 = new wxFilePickerCtrl( itemDialog1, ID_FILECTRL, wxEmptyString, "
         "wxEmptyString, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxFLP_DEFAULT_STYLE );\n"},
        {m_dir, {{"Default path", "/tmp"}, {"Message", "Pick"}}, 2,
         "\twxDirPickerCtrl* itemDirPickerCtrl8 = new wxDirPickerCtrl( itemDialog1, ID_DIRPICKERCTRL, "
         "wxT(\"/tmp\"), _(\"Pick\"), wxDefaultPosition, wxDefaultSize, wxDIRP_DEFAULT_STYLE );\n"},
    };
    for (const Case& c : cases)
    {
        for (const auto& value : c.values)
            c.element->SetPropertyString(value.first, value.second);
        // The whole text is compared, with its tabs and line ends, so any change in the layout of
        // the generated code shows here.
        EXPECT_EQ(c.element->GenerateCreationCode(c.flags), wxString(c.code));
    }
    // The wildcard and path stay untranslated, the message is translated.
    m_file->SetPropertyString(wxT("Default filename"), wxT("a&b.txt"));
    m_file->SetPropertyString(wxT("Message"), wxT("Open"));
    m_file->SetPropertyString(wxT("Wildcard"), wxT("*.txt"));
    // The single match also fixes the order of the arguments: path, message, wildcard.
    EXPECT_TRUE(m_file->GenerateCreationCode(2).Contains(wxT("wxT(\"a&b.txt\"), _(\"Open\"), wxT(\"*.txt\"), ")));
    // A font given in parts takes the rest from the normal font.
    m_font->SetPropertyString(wxT("Default font"), wxT("14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, "
                                                       "wxFONTWEIGHT_BOLD, false, "));
    EXPECT_TRUE(m_font->GenerateCreationCode(2).Contains(wxT("wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, "
                                                             "wxFONTWEIGHT_BOLD, false")))
        << m_font->GenerateCreationCode(2);
    // With no style at all the style is "0"; dates typed in another form
    // are still read.
    for (const char* flag : {"wxCAL_SUNDAY_FIRST", "wxSUNKEN_BORDER"})
        m_calendar->SetPropertyBool(flag, false);
    m_calendar->SetPropertyString(wxT("Default date"), wxT("12/25/2009"));
    // The style argument must be there even when no flag is set, or the call would be left with an
    // empty argument. The slashed date is read with the month first and gives the same constructor
    // as 2009-12-25.
    EXPECT_TRUE(m_calendar->GenerateCreationCode(2).Contains(
        wxT("wxDateTime(25, (wxDateTime::Month) 11, 2009), wxDefaultPosition, wxDefaultSize, 0 );")))
        << m_calendar->GenerateCreationCode(2);
}

// The texts are markup: "<" in an identifier becomes "&lt;", and each underscore is doubled, so
// ID_A<B reads ID__A&lt;B.
TEST_F(PickerControlsTest, Descriptions)
{
    // A size of -1 is described as the default; any set value is given as a number. Only the width
    // is set here, so the height keeps its default wording.
    m_date->SetPropertyLong(wxT("Width"), 120);
    m_file->SetPropertyString(wxT("Class"), wxT("MyFilePicker"));
    // With no identifier the whole bracketed part disappears, not just the name inside it.
    m_dir->SetPropertyString(wxT("Id name"), wxT(""));
    m_calendar->SetPropertyString(wxT("Id name"), wxT("ID_A<B"));
    struct Case
    {
        wbProxy* element;
        const char* text;
    } cases[] = {
        {m_calendar, "This wxCalendarCtrl (ID__A&lt;B) has default width, default height."},
        {m_date, "This wxDatePickerCtrl (ID__DATECTRL) has width=120, default height."},
        {m_font, "This wxFontPickerCtrl (ID__FONTCTRL) has default width, default height."},
        {m_colour, "This wxColourPickerCtrl (ID__COLOURCTRL) has default width, default height."},
        // The toolkit's class, not the user's.
        {m_file, "This wxFilePickerCtrl (ID__FILECTRL) has default width, default height."},
        {m_dir, "This wxDirPickerCtrl has default width, default height."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.element->GetDescription(), wxString(c.text));
}

// An element lists its own events first and the general window events after them, starting with
// the update event. The test pins that order by index, so a new event has to be added to the table
// in its place.
TEST_F(PickerControlsTest, Events)
{
    struct Case
    {
        wbProxy* element;
        std::vector<const char*> macros;   // the element's own, before the update event
        // wxWidgets hands out these numbers while the program starts, so the value is taken from
        // the library's variable, and the name is compared separately. For the calendar the plain
        // EVT_CALENDAR macro belongs to the double click event.
        int firstType;
        const char* firstName;
        const char* eventClass;
        // The placeholder stays in the text: DefineEventHandlers gives a template, and the
        // identifier's name is not yet filled in.
        const char* handlerName;
    } cases[] = {
        {m_calendar,
         {"EVT_CALENDAR( %ID%, %FUNCTION% )", "EVT_CALENDAR_SEL_CHANGED( %ID%, %FUNCTION% )",
          "EVT_CALENDAR_DAY( %ID%, %FUNCTION% )", "EVT_CALENDAR_MONTH( %ID%, %FUNCTION% )",
          "EVT_CALENDAR_YEAR( %ID%, %FUNCTION% )", "EVT_CALENDAR_WEEKDAY_CLICKED( %ID%, %FUNCTION% )"},
         wxEVT_CALENDAR_DOUBLECLICKED, "wxEVT_CALENDAR_DOUBLECLICKED", "wxCalendarEvent", "On%IDNAME%DoubleClicked"},
        {m_date, {"EVT_DATE_CHANGED( %ID%, %FUNCTION% )"}, wxEVT_DATE_CHANGED, "wxEVT_DATE_CHANGED", "wxDateEvent",
         "On%IDNAME%DateChanged"},
        {m_font, {"EVT_FONTPICKER_CHANGED( %ID%, %FUNCTION% )"}, wxEVT_FONTPICKER_CHANGED,
         "wxEVT_FONTPICKER_CHANGED", "wxFontPickerEvent", "On%IDNAME%FontPickerChanged"},
        {m_colour, {"EVT_COLOURPICKER_CHANGED( %ID%, %FUNCTION% )"}, wxEVT_COLOURPICKER_CHANGED,
         "wxEVT_COLOURPICKER_CHANGED", "wxColourPickerEvent", "On%IDNAME%ColourPickerChanged"},
        {m_file, {"EVT_FILEPICKER_CHANGED( %ID%, %FUNCTION% )"}, wxEVT_FILEPICKER_CHANGED,
         "wxEVT_FILEPICKER_CHANGED", "wxFileDirPickerEvent", "On%IDNAME%FilePickerChanged"},
        {m_dir, {"EVT_DIRPICKER_CHANGED( %ID%, %FUNCTION% )"}, wxEVT_DIRPICKER_CHANGED, "wxEVT_DIRPICKER_CHANGED",
         "wxFileDirPickerEvent", "On%IDNAME%DirPickerChanged"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.firstName);
        wbEventHandlerInfos infos;
        c.element->DefineEventHandlers(infos);
        // Strictly greater, because the item right after the element's own events is read below
        // and has to exist.
        ASSERT_GT(infos.GetCount(), c.macros.size());
        for (size_t i = 0; i < c.macros.size(); ++i)
        {
            EXPECT_EQ(infos.Item(i)->m_tableMacro, wxString(c.macros[i])) << i;
            EXPECT_EQ(infos.Item(i)->m_eventClass, wxString(c.eventClass)) << i;
            EXPECT_EQ(infos.Item(i)->m_defaultBody,
                      wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"));
        }
        // This index is the number of the element's own macros, so one event too many or too few
        // puts another entry here.
        EXPECT_EQ(infos.Item(c.macros.size())->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
        EXPECT_EQ(infos.Item(0)->m_eventType, c.firstType);
        EXPECT_EQ(infos.Item(0)->m_eventTypeName, wxString(c.firstName));
        EXPECT_EQ(infos.Item(0)->m_handlerNameTemplate, wxString(c.handlerName));
    }
}

TEST_F(PickerControlsTest, RefusedValuesRecordNoUndoStep)
{
    // The live windows exist first, so each element refuses its values while it has a control on
    // the design surface.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    for (wbProxy* element : All())
        ExpectRefusalsRecordNoUndoStep(element);
}
