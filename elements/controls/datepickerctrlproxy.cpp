/*
 * Keeps three dates as text properties and turns them into a live wxDatePickerCtrl for the design
 * view and into C++ code for the generated program. DefineProperties must run first, since the
 * other methods look the values up by property name. MakeLiveWindow builds the control from the
 * stored texts, and OnPropertyChanged then applies single edits to that control without making it
 * again. GenerateCreationCode reads the same properties afresh and does not depend on a live
 * window. Texts become dates through ReadDesignDate, whose result tells whether there was a usable
 * date.
 */
#include "elements/controls/datepickerctrlproxy.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDatePickerCtrlProxy, wbPickerCtrlProxy);

namespace
{
// These names are the keys under which the values are stored and looked up. The creation template
// in GetCatalogueKinds spells "Default date" out again between percent signs, so a change here has
// to be made there too.
const wxChar* const kDefaultDate = wxT("Default date");
const wxChar* const kEarliestDate = wxT("Earliest date");
const wxChar* const kLatestDate = wxT("Latest date");
}  // namespace

wbDatePickerCtrlProxy::wbDatePickerCtrlProxy()
{
    m_name = wxT("wxDatePickerCtrl");
}

void wbDatePickerCtrlProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxDP_SPIN"), wxDP_SPIN, false, wxT(""),
         "Creates a control without the month calendar drop-down but with spin arrows to change individual date "
         "components. This style is not supported by the generic version."},
        {wxT("wxDP_DROPDOWN"), wxDP_DROPDOWN, false, wxT(""),
         "Creates a control with a month calendar drop-down part from which the user can select a date."},
        {wxT("wxDP_DEFAULT"), wxDP_DEFAULT, true, wxT(""),
         "Creates a control with the default style that is best supported for the current platform (currently "
         "wxDP_SPIN under Windows and wxDP_DROPDOWN elsewhere)."},
        {wxT("wxDP_ALLOWNONE"), wxDP_ALLOWNONE, false, wxT(""),
         "With this style, the control allows the user to not enter any valid date at all. Without it - the "
         "default - the control always has some valid date."},
        {wxT("wxDP_SHOWCENTURY"), wxDP_SHOWCENTURY, false, wxT(""),
         "Forces display of the century in the default date format. Without this style the century may not be "
         "displayed, depending on the default date representation in the system."},
    };
    // The three dates start as empty strings, which means no default date and no limit at either
    // end until the user enters something.
    DefinePickerProperties(
        parent, {wxT("ID_DATECTRL"), -1, wxT("wxDatePickerCtrl")},
        {{_("Specifies the default date."), wxVariant(wxString(), kDefaultDate), wxT("date")},
         {_("Specifies the earliest date that can be selected, for example 2005-02-07. Leave blank to specify no "
            "earliest date."),
          wxVariant(wxString(), kEarliestDate), wxT("date")},
         {_("Specifies the latest date that can be selected, for example 2005-02-07. Leave blank to specify no "
            "latest date."),
          wxVariant(wxString(), kLatestDate), wxT("date")}},
        flags);
}

wxWindow* wbDatePickerCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    wxDateTime date, earliest, latest;
    // The results are not checked here: a wxDateTime that was never assigned is invalid, and the
    // control accepts that both as a missing start date and as an open end of the range.
    ReadDesignDate(GetPropertyString(kDefaultDate), date);
    ReadDesignDate(GetPropertyString(kEarliestDate), earliest);
    ReadDesignDate(GetPropertyString(kLatestDate), latest);
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
#ifdef __WXGTK__
    // GTK's picker is the generic one, which has no spin form and asserts
    // on it; the code keeps the flag for the platforms that have it.
    style &= ~long(wxDP_SPIN);
#endif
    auto* picker = new wxDatePickerCtrl(parent, GetIdValue(designHandlers), date, GetPositionValue(true),
                                        GetSizeValue(true), style, wxDefaultValidator, wxT("datectrl"));
    // The constructor has no parameters for the limits, so they are set once the control exists.
    // With only an earliest date of 2005-02-07 the upper end stays open.
    picker->SetRange(earliest, latest);
    return picker;
}

wbPropertyChange wbDatePickerCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base sees the change first and settles the properties it knows. Only
    // wbCHANGE_GOES_ON leaves the decision to the code below, which must still answer
    // wbCHANGE_NOT_HANDLED for names other than its own three.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    if (name != kDefaultDate && name != kEarliestDate && name != kLatestDate)
        return wbCHANGE_NOT_HANDLED;
    // A cleared date leaves the control as it is until it is made again.
    wxDateTime date;
    // The cast gives null while no live control exists. The change still counts as applied,
    // because the new text is already in the property and MakeLiveWindow reads it when the control
    // is next made.
    auto* picker = wxDynamicCast(m_liveWindow, wxDatePickerCtrl);
    if (!picker || !ReadDesignDate(property->GetValueAsString(), date))
        return wbCHANGE_APPLIED;
    if (name == kDefaultDate)
    {
        picker->SetValue(date);
        return wbCHANGE_APPLIED;
    }
    // SetRange replaces both limits together, so the current pair is fetched first and one half
    // changed. With a range of 2005-02-07 to 2005-12-31, a new latest date of 2006-06-30 gives
    // 2005-02-07 to 2006-06-30. A limit that was not set comes back invalid and so stays open.
    wxDateTime lower, upper;
    picker->GetRange(&lower, &upper);
    (name == kEarliestDate ? lower : upper) = date;
    picker->SetRange(lower, upper);
    return wbCHANGE_APPLIED;
}

wxString wbDatePickerCtrlProxy::GenerateCreationCode(int flags)
{
    wxDateTime earliest, latest;
    const bool hasEarliest = ReadDesignDate(GetPropertyString(kEarliestDate), earliest);
    const bool hasLatest = ReadDesignDate(GetPropertyString(kLatestDate), latest);
    wxString range;
    // Without either limit the range text stays empty and the generated code has no SetRange call.
    if (hasEarliest || hasLatest)
    {
        const wxString variable = GetVariableName();
        // The control's variable name is appended to the names of the local dates, so that several
        // pickers created in one function do not declare the same variable twice. For a variable
        // called picker with only an earliest date, this gives minDatepicker with constructor
        // arguments and a plain maxDatepicker, which is invalid and therefore no limit.
        auto declaration = [&variable](const wxChar* name, bool valid, const wxDateTime& date) {
            return wxT("\twxDateTime ") + wxString(name) + variable +
                   (valid ? wxT("(") + DateConstructorArguments(date) + wxT(")") : wxString()) + wxT(";\n");
        };
        range = declaration(wxT("minDate"), hasEarliest, earliest) + declaration(wxT("maxDate"), hasLatest, latest) +
                wxT("\t") + variable + wxT("->SetRange(minDate") + variable + wxT(", maxDate") + variable +
                wxT(");\n");
    }
    return GenerateCreationWithValues(this, DateExpression(GetPropertyString(kDefaultDate)), flags, range);
}

int wbDatePickerCtrlProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    // The loader takes no dates: the style is all a date picker carries.
    return 0;
}

void wbDatePickerCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    DefinePickerEvent(infos, wxEVT_DATE_CHANGED, wxT("wxEVT_DATE_CHANGED"), wxT("EVT_DATE_CHANGED( %ID%, %FUNCTION% )"),
                      wxT("wxDateEvent"), wxT("On%IDNAME%DateChanged"),
                      wxTRANSLATE("This handler is called when the user changes the date selection."));
}

void wbDatePickerCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbPickerCtrlProxy::GetHeaderIncludes(includes);
    AddUniqueString(includes, wxT("wx/dateevt.h"));
}

wxArrayString wbDatePickerCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxDateTime& date = wxDefaultDateTime, const wxPoint& pos "
            "= wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxDP_DEFAULT | wxDP_SHOWCENTURY, "
            "const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, date, pos, size, style, "
            "validator)"));
}

wbStyleRules wbDatePickerCtrlProxy::GetStyleRules() const
{
    // GTK's date picker is the generic one, which has no spin form.
    return {wbStyleRule::FlagUnsupported(wxT("wxDP_SPIN"))};
}

std::vector<wbElementKind> wbDatePickerCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_DATE_PICKER, "Pickers", 10, "wxDatePickerCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_PICKERS, 10)
            .MenuHelp(wxTRANSLATE("Adds a wxDatePickerCtrl."))
            .ReadsXRC("wxDatePickerCtrl", &wbWindowProxy::ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Default date%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A small clickable window displaying the selected date.")),
    };
}
