/*
 * Answers the resource export's questions about an element by comparing its run-time class name
 * with the names listed here. WriteTags looks the element up in a table of rows and runs the
 * writer of the first row that matches, while the other functions are short chains of class tests.
 * A writer returns how many objects it left open, and the level travels by reference, so a nested
 * object can change it for the caller. Tests on the exact class leave derived classes to the
 * caller's own answer, so the choice between exact class and kind matters in each test.
 */
#include "elements/window/xrcpendingkinds.h"

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

#include "codegen/xrcexporter.h"
#include "elements/window/windowproxy.h"
#include "elements/window/xrctagwriter.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
typedef int (*TagWriter)(const wbXRCTagWriter&, const wbXRCSettings&);

// A row with this writer still matches, so WriteTags returns true with nothing left open, which is
// a different answer from finding no row.
int WriteNothing(const wbXRCTagWriter&, const wbXRCSettings&) { return 0; }

int WriteBitmap(const wbXRCTagWriter& c, const wbXRCSettings&)
{
    c.Image(wxT("bitmap"), wbPROP_BITMAP);
    return 0;
}

int WriteNotebook(const wbXRCTagWriter& c, const wbXRCSettings& settings)
{
    const wxString& target = settings.m_targetWxVersion;
    // No tag for a target of any version or one that ranks above 2.5.1.
    if (!IsAnyVersion(target) && !IsVersionGreater(target, wxT("2.5.1")))
        c.Flag(wxT("usenotebooksizer"), wxT("Notebook sizer"));
    return 0;
}

int WriteStatusBar(const wbXRCTagWriter& c, const wbXRCSettings&)
{
    c.Int(wxT("fields"), wxT("Field count"));
    wxString widths = c.String(wxT("Field widths"));
    // The property separates widths with bars and the tag with commas: "100|-1|50" is written as
    // "100,-1,50".
    widths.Replace(wxT("|"), wxT(","));
    c.Exporter().WriteStringTag(wxT("widths"), widths, c.Level());
    return 0;
}

// Writes the tags of a wrapped inner element first, then one text tag per entry of the custom
// control definition. The count returned comes from the inner element alone, since the
// definition's tags open no objects.
int WriteCustomControl(const wbXRCTagWriter& c, const wbXRCSettings&)
{
    int open = 0;
    wbProxy* element = c.Element();
    if (element->IsKindOfClass(wxT("wbCustomCtrlProxy")))
    {
        wbProxy* inner = element->GetTargetProxy();
        // The comparison stops a control that is its own target from being written through itself.
        if (inner && inner != element)
            open = c.Exporter().WriteClassTagsOf(inner, c.Level());
    }
    wbXRCCustomControlInfo info;
    // Even without a definition the inner element may have left objects open, so that count must
    // still reach the caller.
    if (!wbXRCExporter::FindCustomControlInfo(element, info))
        return open;
    for (const wbXRCCustomControlInfo::Tag& tag : info.m_tags)
    {
        if (tag.m_tag.empty())
            continue;
        // The definition may name a property that this element does not have; such an entry is
        // passed over.
        wbProperty* property = element->GetConstProperties().FindProperty(tag.m_propertyName);
        if (!property)
            continue;
        c.StringWhenSet(tag.m_tag.wc_str(), XRCVariantText(property->GetVariant()));
    }
    return open;
}

struct TagRow
{
    // Element class names, separated by blanks.
    const wxChar* classes;
    // The row also serves classes derived from those named.
    bool derived;
    TagWriter write;
};

// Tested in this order; the first row that matches writes the tags.
const TagRow kTagRows[] = {
    {wxT("wbNotebookProxy"), false, WriteNotebook},
    {wxT("wbAuiNotebookProxy wbListbookProxy wbChoicebookProxy wbTreebookProxy wbToolbookProxy"), false,
     WriteNothing},
    {wxT("wbForeignCtrlProxy"), false, WriteNothing},
    {wxT("wbCustomCtrlProxy wbCustomBookProxy"), false, WriteCustomControl},
    {wxT("wbWizardPageProxy"), false, WriteBitmap},
    {wxT("wbWizardProxy"), false, WriteNothing},
    {wxT("wbStatusBarProxy"), false, WriteStatusBar},
};

// Compares whole names, so an element of class wbAuiNotebookProxy does not match the row for
// wbNotebookProxy. One matching name in the row is enough.
bool RowMatches(const TagRow& row, wbProxy* element)
{
    wxStringTokenizer names(row.classes, wxT(" "), wxTOKEN_STRTOK);
    while (names.HasMoreTokens())
    {
        const wxString name = names.GetNextToken();
        if (row.derived ? element->IsKindOfClass(name) : element->IsExactlyClass(name))
            return true;
    }
    return false;
}
}  // namespace

bool wbPendingXRCKinds::HasObject(wbProxy* element)
{
    return !element->IsKindOfClass(wxT("wbAppProxy"));
}

// The placeholder flag is set on every path, but className is assigned only when the result is
// true.
bool wbPendingXRCKinds::FindClassName(wbProxy* element, bool preview, wxString& className, bool& placeholder)
{
    placeholder = false;
    if (element->IsExactlyClass(wxT("wbForeignCtrlProxy")))
    {
        placeholder = true;
        className = GetXRCPlaceholderClassName(element);
        return true;
    }
    // Outside a preview a wizard page falls through to the false at the end, and the caller's own
    // answer stands.
    if (element->IsExactlyClass(wxT("wbWizardPageProxy")) && preview)
    {
        className = wxT("wxWizardPageSimple");
        return true;
    }
    if (element->IsExactlyClass(wxT("wbCustomCtrlProxy")))
    {
        // "Generate class from base class" writes the existing base class
        // with the user's class as its subclass, so the stock handlers load
        // it; otherwise the user's class is the object's class and needs a
        // handler of its own. Without a definition the stock form is safest.
        wbXRCCustomControlInfo info;
        const bool defined = wbXRCExporter::FindCustomControlInfo(element, info);
        const wxString customClass = element->GetPropertyString(wbPROP_CLASS);
        if (!defined || info.m_useBaseClassInXRC || customClass.empty())
            className = element->GetBaseClassName();
        else
            className = customClass;
        return true;
    }
    return false;
}

bool wbPendingXRCKinds::WriteTags(wbProxy* element, wbXRCExporter& exporter, int& level, int& open)
{
    for (const TagRow& row : kTagRows)
    {
        if (!RowMatches(row, element))
            continue;
        // The writer object lives until the call returns and refers to the caller's level. When no
        // row matches, open keeps the value the caller gave it.
        open = row.write(wbXRCTagWriter(exporter, element, level), wbXRCSettings::For(element));
        return true;
    }
    return false;
}

void wbPendingXRCKinds::WriteTitleTags(wbProxy* element, wbXRCExporter& exporter, int level)
{
    // Kinds derived from the frame get position and title, but centring is passed on for the plain
    // frame class alone.
    if (element->IsKindOfClass(wxT("wbFrameProxy")))
        WriteXRCPlaceAndTitle(exporter, element, level, element->IsExactlyClass(wxT("wbFrameProxy")));
}

void wbPendingXRCKinds::WriteTopLevelTags(wbProxy* element, wbXRCExporter& exporter, int level)
{
    if (element->IsExactlyClass(wxT("wbWizardProxy")))
    {
        const wxString bitmap = element->GetPropertyString(wbPROP_BITMAP);
        if (!bitmap.empty())
            exporter.WriteImageTagOf(element, bitmap, wxT("bitmap"), level);
    }
    if (element->IsExactlyClass(wxT("wbPropertySheetDialogProxy")))
    {
        wxArrayString buttons;
        for (const wxChar* button : {wxT("wxOK"), wxT("wxCANCEL"), wxT("wxHELP")})
            if (element->GetPropertyBool(button))
                buttons.Add(button);
        // With OK and Help ticked and Cancel off, the tag holds "wxOK|wxHELP". With none ticked no
        // tag is written.
        if (!buttons.empty())
            exporter.WriteStringTag(wxT("buttons"), wxJoin(buttons, wxT('|'), 0), level);
    }
}

// The result is empty for an element that is neither a book nor a property sheet. A custom book's
// own page class is tried before the stock ones, and a book that matches no special kind ends as a
// notebook page.
wxString wbPendingXRCKinds::GetPageClassName(wbProxy* element, bool& depth)
{
    depth = false;
    if (!element->IsKindOfClass(wxT("wbBookCtrlProxy")))
        return element->IsKindOfClass(wxT("wbPropertySheetDialogProxy")) ? wxString(wxT("propertysheetpage"))
                                                                           : wxString();
    // Set before the custom class is looked up, so a custom book derived from the tree book
    // reports depth as well.
    depth = element->IsKindOfClass(wxT("wbTreebookProxy"));
    wbXRCCustomControlInfo info;
    if (element->IsKindOfClass(wxT("wbCustomBookProxy")) && wbXRCExporter::FindCustomControlInfo(element, info) &&
        !info.m_bookPageClassName.empty())
        return info.m_bookPageClassName;
    if (element->IsKindOfClass(wxT("wbListbookProxy")))
        return wxT("listbookpage");
    if (element->IsKindOfClass(wxT("wbChoicebookProxy")))
        return wxT("choicebookpage");
    if (element->IsKindOfClass(wxT("wbTreebookProxy")))
        return wxT("treebookpage");
    if (element->IsKindOfClass(wxT("wbToolbookProxy")))
        return wxT("toolbookpage");
    return wxT("notebookpage");
}
