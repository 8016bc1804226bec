#include "model/toolkitnames.h"

#include <cfloat>

#include "base/text/codetext.h"

#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// The styles the toolkit's XRC loader adds to those of every handler.
const wxChar* const kLoaderWindowStyleNames[] = {
    wxT("wxCLIP_CHILDREN"),   wxT("wxSIMPLE_BORDER"),    wxT("wxSUNKEN_BORDER"),
    wxT("wxDOUBLE_BORDER"),   wxT("wxBORDER_DOUBLE"),    wxT("wxRAISED_BORDER"),
    wxT("wxSTATIC_BORDER"),   wxT("wxBORDER"),           wxT("wxNO_BORDER"),
    wxT("wxBORDER_NONE"),     wxT("wxBORDER_SIMPLE"),    wxT("wxBORDER_SUNKEN"),
    wxT("wxBORDER_RAISED"),   wxT("wxBORDER_STATIC"),    wxT("wxBORDER_THEME"),
    wxT("wxTRANSPARENT_WINDOW"), wxT("wxWANTS_CHARS"),   wxT("wxTAB_TRAVERSAL"),
    wxT("wxNO_FULL_REPAINT_ON_RESIZE"), wxT("wxFULL_REPAINT_ON_RESIZE"),
    wxT("wxVSCROLL"),         wxT("wxHSCROLL"),          wxT("wxALWAYS_SHOW_SB"),
};
const wxChar* const kLoaderExtraStyleNames[] = {
    wxT("wxWS_EX_VALIDATE_RECURSIVELY"), wxT("wxWS_EX_BLOCK_EVENTS"), wxT("wxWS_EX_TRANSIENT"),
    wxT("wxWS_EX_CONTEXTHELP"),          wxT("wxWS_EX_PROCESS_IDLE"), wxT("wxWS_EX_PROCESS_UI_UPDATES"),
};

// The styles the loader's handlers add for the classes the designer holds
// as foreign windows (model/loadermadeclasses.h), which offer no flags of
// their own.
const struct
{
    const wxChar* className;
    const wxChar* names;
} kLoaderClassStyleNames[] = {
    {wxT("wxDataViewCtrl"), wxT("wxDV_SINGLE wxDV_MULTIPLE wxDV_NO_HEADER wxDV_HORIZ_RULES wxDV_VERT_RULES "
                                "wxDV_ROW_LINES wxDV_VARIABLE_LINE_HEIGHT")},
    {wxT("wxDataViewListCtrl"), wxT("wxDV_SINGLE wxDV_MULTIPLE wxDV_NO_HEADER wxDV_HORIZ_RULES wxDV_VERT_RULES "
                                    "wxDV_ROW_LINES wxDV_VARIABLE_LINE_HEIGHT")},
    {wxT("wxDataViewTreeCtrl"), wxT("wxDV_SINGLE wxDV_MULTIPLE wxDV_NO_HEADER wxDV_HORIZ_RULES wxDV_VERT_RULES "
                                    "wxDV_ROW_LINES wxDV_VARIABLE_LINE_HEIGHT")},
    {wxT("wxTimePickerCtrl"), wxT("wxTP_DEFAULT")},
    {wxT("wxAuiToolBar"), wxT("wxAUI_TB_TEXT wxAUI_TB_NO_TOOLTIPS wxAUI_TB_NO_AUTORESIZE wxAUI_TB_GRIPPER "
                              "wxAUI_TB_OVERFLOW wxAUI_TB_VERTICAL wxAUI_TB_HORZ_LAYOUT wxAUI_TB_HORIZONTAL "
                              "wxAUI_TB_PLAIN_BACKGROUND wxAUI_TB_HORZ_TEXT wxAUI_TB_DEFAULT_STYLE")},
    {wxT("wxSpinCtrlDouble"),
     wxT("wxSP_HORIZONTAL wxSP_VERTICAL wxSP_ARROW_KEYS wxSP_WRAP wxALIGN_LEFT wxALIGN_RIGHT")},
    {wxT("wxFileCtrl"), wxT("wxFC_DEFAULT_STYLE wxFC_OPEN wxFC_SAVE wxFC_MULTIPLE wxFC_NOSHOWHIDDEN")},
    {wxT("wxEditableListBox"), wxT("wxEL_ALLOW_NEW wxEL_ALLOW_EDIT wxEL_ALLOW_DELETE wxEL_NO_REORDER")},
    // All but the toggle and help buttons, which the loader does not know.
    {wxT("wxRibbonBar"), wxT("wxRIBBON_BAR_SHOW_PAGE_LABELS wxRIBBON_BAR_SHOW_PAGE_ICONS wxRIBBON_BAR_FLOW_HORIZONTAL "
                             "wxRIBBON_BAR_FLOW_VERTICAL wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS "
                             "wxRIBBON_BAR_SHOW_PANEL_MINIMISE_BUTTONS wxRIBBON_BAR_ALWAYS_SHOW_TABS "
                             "wxRIBBON_BAR_DEFAULT_STYLE wxRIBBON_BAR_FOLDBAR_STYLE")},
    // A list view, which the loader makes as a list control's subclass,
    // takes the list control's styles.
    {wxT("wxListView"), wxT("wxLC_LIST wxLC_REPORT wxLC_VIRTUAL wxLC_ICON wxLC_SMALL_ICON wxLC_ALIGN_TOP "
                            "wxLC_ALIGN_LEFT wxLC_AUTOARRANGE wxLC_EDIT_LABELS wxLC_NO_HEADER wxLC_SINGLE_SEL "
                            "wxLC_SORT_ASCENDING wxLC_SORT_DESCENDING wxLC_HRULES wxLC_VRULES")},
    {wxT("wxChoice"), wxT("wxCB_SORT")},
    {wxT("wxAuiManager"), wxT("wxAUI_MGR_ALLOW_FLOATING wxAUI_MGR_ALLOW_ACTIVE_PANE wxAUI_MGR_TRANSPARENT_DRAG "
                              "wxAUI_MGR_TRANSPARENT_HINT wxAUI_MGR_VENETIAN_BLINDS_HINT wxAUI_MGR_RECTANGLE_HINT "
                              "wxAUI_MGR_HINT_FADE wxAUI_MGR_NO_VENETIAN_BLINDS_FADE wxAUI_MGR_LIVE_RESIZE "
                              "wxAUI_MGR_DEFAULT")},
    // A child frame inside its parent's object.
    {wxT("wxMDIChildFrame"), wxT("wxDEFAULT_FRAME_STYLE wxCAPTION wxSYSTEM_MENU wxRESIZE_BORDER wxMINIMIZE_BOX "
                                 "wxMAXIMIZE_BOX wxCLOSE_BOX wxMINIMIZE wxMAXIMIZE wxCLIP_CHILDREN")},
    // The window a static box takes as its label.
    {wxT("wxCheckBox"), wxT("wxCHK_2STATE wxCHK_3STATE wxCHK_ALLOW_3RD_STATE_FOR_USER wxALIGN_RIGHT")},
    {wxT("wxRadioButton"), wxT("wxRB_GROUP wxRB_SINGLE wxALIGN_RIGHT")},
};

const wxChar* const kShowEffectNames =
    wxT("wxSHOW_EFFECT_NONE wxSHOW_EFFECT_ROLL_TO_LEFT wxSHOW_EFFECT_ROLL_TO_RIGHT wxSHOW_EFFECT_ROLL_TO_TOP "
        "wxSHOW_EFFECT_ROLL_TO_BOTTOM wxSHOW_EFFECT_SLIDE_TO_LEFT wxSHOW_EFFECT_SLIDE_TO_RIGHT "
        "wxSHOW_EFFECT_SLIDE_TO_TOP wxSHOW_EFFECT_SLIDE_TO_BOTTOM wxSHOW_EFFECT_BLEND wxSHOW_EFFECT_EXPAND");

// The kept tags whose values the generated code writes as the toolkit's
// names, with the names the loader reads for them.
const struct
{
    const wxChar* className;
    const wxChar* tag;
    wxUniChar separator;
    const wxChar* names;
} kKeptTagNameRows[] = {
    {wxT("wxFlexGridSizer"), wxT("flexibledirection"), wxT('|'), wxT("wxVERTICAL wxHORIZONTAL wxBOTH")},
    {wxT("wxFlexGridSizer"), wxT("nonflexiblegrowmode"), wxT('|'),
     wxT("wxFLEX_GROWMODE_NONE wxFLEX_GROWMODE_SPECIFIED wxFLEX_GROWMODE_ALL")},
    {wxT("wxStatusBar"), wxT("styles"), wxT(','), wxT("wxSB_NORMAL wxSB_FLAT wxSB_RAISED wxSB_SUNKEN")},
    {wxT("wxInfoBar"), wxT("showeffect"), wxT('|'), kShowEffectNames},
    {wxT("wxInfoBar"), wxT("hideeffect"), wxT('|'), kShowEffectNames},
    // One art of these.
    {wxT("wxRibbonBar"), wxT("art-provider"), wxT(' '), wxT("default aui msw")},
};

// The kept tags whose values the generated code writes as numbers, with
// the least and greatest numbers the toolkit takes (the least excluded
// where said), and whether only whole numbers are (written without a
// point or an exponent, as the loader reads them).
const struct
{
    const wxChar* className;
    const wxChar* tag;
    double least;
    double most;
    bool leastExcluded;
    bool whole;
} kKeptTagNumberRows[] = {
    {wxT("wxSpinCtrlDouble"), wxT("min"), -FLT_MAX, FLT_MAX, false, false},
    {wxT("wxSpinCtrlDouble"), wxT("max"), -FLT_MAX, FLT_MAX, false, false},
    {wxT("wxSpinCtrlDouble"), wxT("value"), -FLT_MAX, FLT_MAX, false, false},
    {wxT("wxSpinCtrlDouble"), wxT("inc"), 0, FLT_MAX, true, false},
    {wxT("wxSpinCtrlDouble"), wxT("digits"), 0, 20, false, true},
};
}  // namespace

bool wbIsLoaderStyleName(const wxString& className, const wxString& name, bool extended)
{
    if (extended)
    {
        for (const wxChar* known : kLoaderExtraStyleNames)
            if (name == known)
                return true;
        return false;
    }
    for (const wxChar* known : kLoaderWindowStyleNames)
        if (name == known)
            return true;
    for (const auto& row : kLoaderClassStyleNames)
        if (className == row.className && wxSplit(row.names, wxT(' '), wxT('\0')).Index(name, true) != wxNOT_FOUND)
            return true;
    return false;
}

bool wbKeptXRCTagNames(const wxString& className, const wxString& tag, wxArrayString& names, wxUniChar& separator)
{
    for (const auto& row : kKeptTagNameRows)
        if (className == row.className && tag == row.tag)
        {
            names = wxSplit(row.names, wxT(' '), wxT('\0'));
            separator = row.separator;
            return true;
        }
    return false;
}

bool wbIsExpressionOfNames(const wxString& value, const wxArrayString& names, wxUniChar separator)
{
    if (value.empty())
        return false;
    for (wxString piece : wxSplit(value, separator, wxT('\0')))
        if (names.Index(piece.Trim(true).Trim(false), true) == wxNOT_FOUND)
            return false;
    return true;
}

bool wbIsKeptXRCValueForCode(const wxString& className, const wxString& tag, const wxString& value)
{
    wxArrayString names;
    wxUniChar separator;
    if (!wbKeptXRCTagNames(className, tag, names, separator))
        return true;
    return wbIsExpressionOfNames(wxString(value).Trim(true).Trim(false), names, separator);
}

bool wbIsKeptXRCNumberTag(const wxString& className, const wxString& tag)
{
    for (const auto& row : kKeptTagNumberRows)
        if (className == row.className && tag == row.tag)
            return true;
    return false;
}

bool wbReadKeptXRCNumber(const wxString& className, const wxString& tag, const wxString& text, double& value)
{
    for (const auto& row : kKeptTagNumberRows)
    {
        double number = 0;
        if (className != row.className || tag != row.tag || !ReadFiniteNumber(text, number))
            continue;
        if (number > row.most || number < row.least || (row.leastExcluded && number == row.least) ||
            (row.whole && wxString(text).find_first_of(wxT(".eE")) != wxString::npos))
            return false;
        value = number;
        return true;
    }
    return false;
}

bool wbIsToolkitWildcard(const wxString& text)
{
    return !text.Contains(wxT("|")) || wxSplit(text, wxT('|'), wxT('\0')).size() % 2 == 0;
}

wxString wbWithKeptXRCStyles(const wbProxy* element, const wxString& style, bool extended)
{
    if (!element)
        return style;
    const wxString kept =
        element->GetPropertyString(extended ? wbPROP_KEPT_XRC_EXTRA_STYLES : wbPROP_KEPT_XRC_STYLES);
    if (kept.empty())
        return style;
    return style.empty() ? kept : style + wxT("|") + kept;
}
