/*
 * Models a month calendar in the designer: its properties, a real wxCalendarCtrl, the creation
 * code and the event handlers. The default date is kept as text in one property; MakeLiveWindow
 * and OnPropertyChanged parse it with ReadDesignDate for the live calendar, and
 * GenerateCreationCode has DateExpression turn it into code. XRC carries no date, so import relies
 * on the general window reader. Design handlers go to the calendar's child windows as well as to
 * the calendar, and each push has a matching pop.
 */
#include "elements/controls/calendarctrlproxy.h"

#include <wx/calctrl.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/itemviewcontrols.h"
#include "elements/controls/pickerctrlproxy.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbCalendarCtrlProxy, wbControlProxy);

namespace
{
// This is the key under which the date is stored and looked up. The same words stand between
// percent signs in the template in GetCatalogueKinds, so a new name has to be carried over there.
const wxChar* const kDefaultDate = wxT("Default date");
}  // namespace

wbCalendarCtrlProxy::wbCalendarCtrlProxy()
{
    m_name = wxT("wxCalendarCtrl");
}

void wbCalendarCtrlProxy::DefineProperties(wbProxy* parent)
{
    // Sunday first adds no bit on the surface (the locale's first day) but
    // is written by name; the two first days exclude each other.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxCAL_SUNDAY_FIRST"), 0, true, wxT("first-dow"),
         "Show Sunday as the first day in the week."},
        {wxT("wxCAL_MONDAY_FIRST"), wxCAL_MONDAY_FIRST, false, wxT("first-dow"),
         "Show Monday as the first day in the week."},
        {wxT("wxCAL_SHOW_HOLIDAYS"), wxCAL_SHOW_HOLIDAYS, false, wxT(""), "Highlight holidays in the calendar."},
        {wxT("wxCAL_NO_YEAR_CHANGE"), wxCAL_NO_YEAR_CHANGE, false, wxT(""), "Disable the year changing."},
        {wxT("wxCAL_NO_MONTH_CHANGE"), wxCAL_NO_MONTH_CHANGE, false, wxT(""),
         "Disable the month (and, implicitly, the year) changing."},
        {wxT("wxCAL_SHOW_SURROUNDING_WEEKS"), wxCAL_SHOW_SURROUNDING_WEEKS, false, wxT(""),
         "Show the neighbouring weeks in the previous and next months."},
        {wxT("wxCAL_SEQUENTIAL_MONTH_SELECTION"), wxCAL_SEQUENTIAL_MONTH_SELECTION, false, wxT(""),
         "Use alternative, more compact, style for the month and year selection controls."},
    };
    // The date starts as an empty string, which stands for no date rather than for a fixed day.
    DefineControlProperties(this, parent, {wxT("ID_CALCTRL"), -1, wxT("wxCalendarCtrl")},
                            {{_("Specifies the default date."), wxVariant(wxString(), kDefaultDate), wxT("multiline")}},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x1f650000);
    AddEventSourcesProperty();
    // This has to follow DefineControlProperties: the border is not among the flags listed above,
    // and its property must exist before it can be switched on.
    SetPropertyBool(wxT("wxSUNKEN_BORDER"), true, false);
}

wxWindow* wbCalendarCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // Without a date the calendar shows today.
    wxDateTime date;
    // The answer need not be tested: a default-constructed wxDateTime is invalid, the same as
    // wxDefaultDateTime, and may be passed to the constructor as it is.
    ReadDesignDate(GetPropertyString(kDefaultDate), date);
    return new wxCalendarCtrl(parent, GetIdValue(designHandlers), date, GetPositionValue(true), GetSizeValue(true),
                              GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE), wxT("CalendarCtrl"));
}

// The base class gets the change first. Of what it lets through, only the default date is handled
// here; a calendar style that reaches this point is answered as not handled.
wbPropertyChange wbCalendarCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    if (property->GetName() != kDefaultDate)
        return wbCHANGE_NOT_HANDLED;
    // A cleared date leaves the calendar where it is.
    wxDateTime date;
    // The cast gives null for a missing window as well as for one of another class. The new date
    // is then only stored, and the change still counts as applied.
    auto* calendar = wxDynamicCast(m_liveWindow, wxCalendarCtrl);
    // Text that ReadDesignDate turns down is treated like a cleared date: the property keeps it,
    // but the calendar does not move.
    if (calendar && ReadDesignDate(property->GetValueAsString(), date))
        calendar->SetDate(date);
    return wbCHANGE_APPLIED;
}

// The date text does not go into the code as typed: DateExpression makes a C++ expression of it,
// and GenerateCreationWithValues puts that into the creation code together with the common
// arguments.
wxString wbCalendarCtrlProxy::GenerateCreationCode(int flags)
{
    return GenerateCreationWithValues(this, DateExpression(GetPropertyString(kDefaultDate)), flags);
}

int wbCalendarCtrlProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    // The loader takes no date: the style is all a calendar carries.
    return 0;
}

void wbCalendarCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The table is built on the first call and shared by every calendar element, so its rows hold
    // only placeholders such as %ID% and nothing of one element. The descriptions are marked with
    // wxTRANSLATE, which does not translate; a translated text would stay in the language of the
    // first call.
    static const std::vector<wbItemViewEvent> events = {
        {wxEVT_CALENDAR_DOUBLECLICKED, wxT("wxEVT_CALENDAR_DOUBLECLICKED"), wxT("EVT_CALENDAR( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%DoubleClicked"),
         wxTRANSLATE("This handler is called when a day is double-clicked in the calendar.")},
        {wxEVT_CALENDAR_SEL_CHANGED, wxT("wxEVT_CALENDAR_SEL_CHANGED"),
         wxT("EVT_CALENDAR_SEL_CHANGED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%SelChanged"),
         wxTRANSLATE("This handler is called when the selected date changes.")},
        {wxEVT_CALENDAR_DAY_CHANGED, wxT("wxEVT_CALENDAR_DAY_CHANGED"), wxT("EVT_CALENDAR_DAY( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%DayChanged"), wxTRANSLATE("This handler is called when the selected day changes.")},
        {wxEVT_CALENDAR_MONTH_CHANGED, wxT("wxEVT_CALENDAR_MONTH_CHANGED"),
         wxT("EVT_CALENDAR_MONTH( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MonthChanged"),
         wxTRANSLATE("This handler is called when the selected month changes.")},
        {wxEVT_CALENDAR_YEAR_CHANGED, wxT("wxEVT_CALENDAR_YEAR_CHANGED"), wxT("EVT_CALENDAR_YEAR( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%YearChanged"), wxTRANSLATE("This handler is called when the selected year changes.")},
        {wxEVT_CALENDAR_WEEKDAY_CLICKED, wxT("wxEVT_CALENDAR_WEEKDAY_CLICKED"),
         wxT("EVT_CALENDAR_WEEKDAY_CLICKED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%WeekdayClicked"),
         wxTRANSLATE("This handler is called when the selected weekday is clicked.")},
    };
    AddItemViewEventHandlers(this, infos, wxT("wxCalendarEvent"), events);
}

wxArrayString wbCalendarCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxDateTime& date = wxDefaultDateTime, const wxPoint& pos "
            "= wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxCAL_SHOW_HOLIDAYS):%BASECLASS%("
            "parent, id, date, pos, size, style)"));
}

void wbCalendarCtrlProxy::PushDesignHandler(bool designHandlers)
{
    // The windows inside the calendar (a generic one has some) report to
    // the element too.
    PushChildDesignHandlers(designHandlers);
    // The calendar itself still needs its handler; the call above deals only with the windows
    // inside it.
    wbControlProxy::PushDesignHandler(designHandlers);
}

// Undoes PushDesignHandler, children first and then the calendar. Both calls are needed, because
// wxWidgets expects handlers pushed on a window to be removed before that window is destroyed.
void wbCalendarCtrlProxy::PopDesignHandler()
{
    PopChildDesignHandlers();
    wbControlProxy::PopDesignHandler();
}

// The general wbWindowProxy reader is enough for XRC, since WriteXRCTags adds no tag of its own
// that would have to be read back.
std::vector<wbElementKind> wbCalendarCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_CALENDAR_CTRL, "Advanced", 30, "wxCalendarCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 40)
            .MenuHelp(wxTRANSLATE("Adds a wxCalendarCtrl."))
            .ReadsXRC("wxCalendarCtrl", &wbWindowProxy::ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, wxDateTime(%Default date%), %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A control for displaying a calendar, allowing date selection.")),
    };
}
