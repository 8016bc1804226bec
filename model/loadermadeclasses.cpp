#include "model/loadermadeclasses.h"

#include <wx/object.h>

namespace
{
// The loader's handlers construct these with the arguments given here: a
// time picker with no time, an info bar with its parent and identifier
// alone, a banner with its direction, a command link with its label and
// note, a double spin control with its range and no text of its own, a
// file control with its folder, file and wildcard, an editable list box
// with its label.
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
    {wxT("wxSpinCtrlDouble"), wxT("wx/spinctrl.h"),
     wxT("{parent}, {id}, wxEmptyString, {pos}, {size}, {style}, {range}"), wbLoaderMadeExtras::Digits},
    {wxT("wxFileCtrl"), wxT("wx/filectrl.h"),
     wxT("{parent}, {id}, {text:defaultdirectory}, {text:defaultfilename}, {wildcard}, {style}, {pos}, {size}"),
     wbLoaderMadeExtras::None},
    {wxT("wxEditableListBox"), wxT("wx/editlbox.h"), wxT("{parent}, {id}, {text:label}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::Strings},
    // A child frame inside its parent frame's object, made with its title
    // (the designer's frame element stands for one of the file's top level).
    {wxT("wxMDIChildFrame"), wxT("wx/mdi.h"), wxT("{parent}, {id}, {text:title}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::None},
    // The toggle button handler's picture button: its "checked" state is
    // set once it is made.
    {wxT("wxBitmapToggleButton"), wxT("wx/tglbtn.h"), wxT("{parent}, {id}, {picture:bitmap}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::None},
    // A ribbon bar, its pages (the "page" pseudo-class among them), panels
    // ("panel"), button bars and galleries. The loader knows no style of a
    // page's or a panel's; "{picture:TAG}" is the kept picture's expression,
    // wxNullBitmap without one.
    {wxT("wxRibbonBar"), wxT("wx/ribbon/bar.h"), wxT("{parent}, {id}, {pos}, {size}, {style}"),
     wbLoaderMadeExtras::Ribbon},
    {wxT("wxRibbonPage"), wxT("wx/ribbon/page.h"), wxT("{parent}, {id}, {text:label}, {picture:icon}"),
     wbLoaderMadeExtras::None},
    {wxT("page"), wxT("wx/ribbon/page.h"), wxT("{parent}, {id}, {text:label}, {picture:icon}"),
     wbLoaderMadeExtras::None, wxT("wxRibbonPage")},
    {wxT("wxRibbonPanel"), wxT("wx/ribbon/panel.h"),
     wxT("{parent}, {id}, {text:label}, {picture:icon}, {pos}, {size}"), wbLoaderMadeExtras::None},
    {wxT("panel"), wxT("wx/ribbon/panel.h"), wxT("{parent}, {id}, {text:label}, {picture:icon}, {pos}, {size}"),
     wbLoaderMadeExtras::None, wxT("wxRibbonPanel")},
    {wxT("wxRibbonButtonBar"), wxT("wx/ribbon/buttonbar.h"), wxT("{parent}, {id}, {pos}, {size}"),
     wbLoaderMadeExtras::None},
    {wxT("wxRibbonGallery"), wxT("wx/ribbon/gallery.h"), wxT("{parent}, {id}, {pos}, {size}"),
     wbLoaderMadeExtras::None},
    // Classes the loader's handlers make under handler names of their own
    // (wxWidgets 3.2), which the designer has elements for: the sizer
    // handler's sizers, items and spacers, the standard button sizer's
    // buttons, the list control's columns and items, the tool bars' tools,
    // spaces and labels, menu items, the date picker, the MDI parent frame, the wizard's
    // pages, the generic animation control, the old check list, the book
    // pages, the collapsible pane's window, the bitmap combo's items, the
    // AUI manager and its panes and a ribbon gallery's items.
    {wxT("wxBoxSizer")}, {wxT("wxStaticBoxSizer")}, {wxT("wxGridSizer")}, {wxT("wxFlexGridSizer")},
    {wxT("wxGridBagSizer")}, {wxT("wxWrapSizer")}, {wxT("sizeritem")}, {wxT("spacer")},
    {wxT("wxStdDialogButtonSizer")}, {wxT("button")}, {wxT("listcol")}, {wxT("listitem")},
    {wxT("tool")}, {wxT("space")}, {wxT("separator")}, {wxT("break")}, {wxT("label")}, {wxT("wxMenuItem")},
    {wxT("wxDatePickerCtrl")}, {wxT("wxMDIParentFrame")},
    {wxT("wxWizardPage")}, {wxT("wxWizardPageSimple")}, {wxT("wxGenericAnimationCtrl")}, {wxT("wxCheckList")},
    {wxT("notebookpage")}, {wxT("choicebookpage")}, {wxT("listbookpage")}, {wxT("treebookpage")},
    {wxT("toolbookpage")}, {wxT("simplebookpage")}, {wxT("propertysheetpage")},
    {wxT("panewindow")}, {wxT("ownerdrawnitem")}, {wxT("wxAuiManager")}, {wxT("wxAuiPaneInfo")},
    {wxT("item")},
};

const wbLoaderMadeClass* FindLoaderMadeRow(const wxString& className)
{
    for (const wbLoaderMadeClass& row : kLoaderMadeClasses)
        if (className == row.m_className)
            return &row;
    return nullptr;
}
}  // namespace

const wbLoaderMadeClass* wbFindLoaderMadeClass(const wxString& className)
{
    const wbLoaderMadeClass* row = FindLoaderMadeRow(className);
    return row && row->m_header ? row : nullptr;
}

bool wbIsLoaderPseudoClass(const wxString& className)
{
    return !className.StartsWith(wxT("wx")) && FindLoaderMadeRow(className);
}

bool wbLoaderMakesClass(const wxString& className)
{
    // The toolkit's handlers are there whenever the program links the loader.
    return FindLoaderMadeRow(className) || wxClassInfo::FindClass(className + wxT("XmlHandler")) != nullptr;
}

bool wbLoaderMadeClassHoldsWindows(const wxString& className)
{
    const wbLoaderMadeClass* row = wbFindLoaderMadeClass(className);
    if (!row)
        return false;
    if (row->m_extras == wbLoaderMadeExtras::Pages || row->m_extras == wbLoaderMadeExtras::AuiTools ||
        row->m_extras == wbLoaderMadeExtras::Ribbon)
        return true;
    // A ribbon's page, panel, button bar and gallery hold what the ribbon
    // puts in them.
    return wbCodeClassOf(className).StartsWith(wxT("wxRibbon"));
}

const wxChar wbXRC_PLACEHOLDER_CLASS[] = wxT("unknown");

wxString wbCodeClassOf(const wxString& className)
{
    if (className == wbXRC_PLACEHOLDER_CLASS)
        return wxT("wxPanel");
    const wbLoaderMadeClass* row = FindLoaderMadeRow(className);
    return row && row->m_codeClass ? wxString(row->m_codeClass) : className;
}

bool wbIsLoaderMadePictureTag(const wxString& className, const wxString& holderClass, const wxString& tag)
{
    static const struct
    {
        const wxChar* className;
        // The class of the object holding it; null for any.
        const wxChar* holder;
        const wxChar* tags;
    } kPictures[] = {
        {wxT("wxRibbonPage"), nullptr, wxT(" icon ")},
        {wxT("page"), nullptr, wxT(" icon ")},
        {wxT("wxRibbonPanel"), nullptr, wxT(" icon ")},
        {wxT("panel"), nullptr, wxT(" icon ")},
        {wxT("button"), wxT("wxRibbonButtonBar"), wxT(" bitmap small-bitmap disabled-bitmap small-disabled-bitmap ")},
        {wxT("item"), wxT("wxRibbonGallery"), wxT(" bitmap ")},
    };
    for (const auto& row : kPictures)
        if (className == row.className && (!row.holder || holderClass == row.holder))
            return wxString(row.tags).Contains(wxT(" ") + tag + wxT(" "));
    return false;
}
