#include "model/loadermadeclasses.h"

namespace
{
// The loader's handlers construct these with the arguments given here: a
// time picker with no time, an info bar with its parent and identifier
// alone, a banner with its direction, a command link with its label and
// note.
const wbLoaderMadeClass kLoaderMadeClasses[] = {
    {wxT("wxTimePickerCtrl"), wxT("wx/timectrl.h"), wxT("{parent}, {id}, wxDefaultDateTime, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::None},
    {wxT("wxSimplebook"), wxT("wx/simplebook.h"), wxT("{parent}, {id}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::Pages},
    {wxT("wxInfoBar"), wxT("wx/infobar.h"), wxT("{parent}, {id}"), wbLoaderMadeExtras::InfoBarEffects},
    {wxT("wxBannerWindow"), wxT("wx/bannerwindow.h"), wxT("{parent}, {id}, {direction}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::BannerText},
    {wxT("wxCommandLinkButton"), wxT("wx/commandlinkbutton.h"),
     wxT("{parent}, {id}, {text:label}, {text:note}, {pos}, {size}, {style}"), wbLoaderMadeExtras::None},
    {wxT("wxDataViewCtrl"), wxT("wx/dataview.h"), wxT("{parent}, {id}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::None},
    {wxT("wxDataViewListCtrl"), wxT("wx/dataview.h"), wxT("{parent}, {id}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::None},
    {wxT("wxDataViewTreeCtrl"), wxT("wx/dataview.h"), wxT("{parent}, {id}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::None},
    {wxT("wxActivityIndicator"), wxT("wx/activityindicator.h"), wxT("{parent}, {id}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::Running},
    {wxT("wxStyledTextCtrl"), wxT("wx/stc/stc.h"), wxT("{parent}, {id}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::None},
    {wxT("wxAuiToolBar"), wxT("wx/aui/auibar.h"), wxT("{parent}, {id}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::AuiTools},
};
}  // namespace

const wbLoaderMadeClass* wbFindLoaderMadeClass(const wxString& className)
{
    for (const wbLoaderMadeClass& row : kLoaderMadeClasses)
        if (className == row.m_className)
            return &row;
    return nullptr;
}

const wxChar wbXRC_PLACEHOLDER_CLASS[] = wxT("unknown");

wxString wbCodeClassOf(const wxString& className)
{
    return className == wbXRC_PLACEHOLDER_CLASS ? wxString(wxT("wxPanel")) : className;
}
