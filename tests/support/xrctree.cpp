/*
 * Turns the resources of an XRC file into indented text, so that two states of the file can be
 * compared as strings. RunOnXRC takes such a text before and after a run of the designer;
 * DescribeXRCWindows makes each one by really loading the resources with wxXmlResource, which
 * needs a working wxWidgets GUI. DescribeWindow and DescribeSizer call each other down the tree,
 * all appending to the same string, with two spaces of indent for each level of depth. A failure
 * to load becomes a line of the text instead of an error for the caller.
 */
#include "support/xrctree.h"

#include <wx/checklst.h>
#include <wx/clrpicker.h>
#include <wx/frame.h>
#include <wx/gbsizer.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace fwtest
{
namespace
{
std::string Text(const wxString& text)
{
    return std::string(text.utf8_str());
}

// Declared ahead because windows and sizers describe each other in turn.
void DescribeSizer(wxSizer* sizer, int depth, std::string& out);

void DescribeMenu(wxMenu* menu, int depth, std::string& out)
{
    const std::string indent(size_t(depth) * 2, ' ');
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        // The item is told by its XRC name, since the number behind that name is only allotted at
        // run time. The kind is the wxItemKind value: a separator shows -1, a normal item 0, a
        // check item 1.
        out += indent + "item " + Text(item->GetItemLabel()) + " name=" + Text(wxXmlResource::FindXRCIDById(item->GetId())) +
               " kind=" + std::to_string(int(item->GetKind())) + (item->IsSubMenu() ? " submenu" : "") + "\n";
        if (item->IsSubMenu())
            DescribeMenu(item->GetSubMenu(), depth + 1, out);
    }
}

void DescribeMenuBar(wxMenuBar* bar, int depth, std::string& out)
{
    const std::string indent(size_t(depth) * 2, ' ');
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    {
        out += indent + "menu " + Text(bar->GetMenuLabel(i)) + "\n";
        DescribeMenu(bar->GetMenu(i), depth + 1, out);
    }
}

// Writes one line for the window, then its sizer, its menu bar and the children no sizer holds.
// Children in a sizer are left to DescribeSizer, or they would appear twice; static boxes are
// skipped, as a static box sizer tells its box's label itself.
void DescribeWindow(wxWindow* window, int depth, std::string& out)
{
    const std::string indent(size_t(depth) * 2, ' ');
    out += indent + Text(window->GetClassInfo()->GetClassName()) + " name=" + Text(window->GetName());
    if (!window->IsTopLevel())
        out += " label=" + Text(window->GetLabel());
    else
        out += " title=" + Text(window->GetLabel());
    const wxSize size = window->GetSize();
    out += " size=" + std::to_string(size.x) + "," + std::to_string(size.y);
    // Colours given to the window itself; those it inherits follow its parent's.
    if (window->UseForegroundColour())
        out += " fg=" + Text(window->GetForegroundColour().GetAsString(wxC2S_HTML_SYNTAX));
    if (window->UseBackgroundColour())
        out += " bg=" + Text(window->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX));
    // Only the face name is told, so a change of the font's size or weight does not show in the
    // text.
    if (window->GetFont().IsOk())
        out += " face=" + Text(window->GetFont().GetFaceName());
    if (auto* picker = wxDynamicCast(window, wxColourPickerCtrl))
        out += " colour=" + Text(picker->GetColour().GetAsString(wxC2S_HTML_SYNTAX));
    // A plain dynamic_cast, because wxItemContainerImmutable is not a wxObject and wxDynamicCast
    // cannot find it. Each string is followed by a bar: "a" and "b" give "items=a|b|", an empty
    // control gives "items=".
    if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window))
    {
        out += " items=";
        for (unsigned i = 0; i < items->GetCount(); ++i)
            out += Text(items->GetString(i)) + "|";
    }
    out += "\n";
    if (wxSizer* sizer = window->GetSizer())
        DescribeSizer(sizer, depth + 1, out);
    if (auto* frame = wxDynamicCast(window, wxFrame))
        if (wxMenuBar* bar = frame->GetMenuBar())
            DescribeMenuBar(bar, depth + 1, out);
    // Windows outside any sizer (pages, splitter panes) are told too.
    for (wxWindow* child : window->GetChildren())
        if (!child->GetContainingSizer() && !child->IsTopLevel() && !wxDynamicCast(child, wxStaticBox))
            DescribeWindow(child, depth + 1, out);
}

// Writes the sizer's line and then one line per item, in the sizer's order. Items stand one level
// below the sizer and their contents two: for a sizer at depth 1, the indents are 2, 4 and 6
// spaces.
void DescribeSizer(wxSizer* sizer, int depth, std::string& out)
{
    const std::string indent(size_t(depth) * 2, ' ');
    out += indent + Text(sizer->GetClassInfo()->GetClassName());
    // These casts follow inheritance, so one sizer may pass several: a wxStaticBoxSizer is also a
    // wxBoxSizer and tells both orient and box, and a wxGridBagSizer also tells its rows and
    // columns as a wxGridSizer.
    if (auto* box = wxDynamicCast(sizer, wxBoxSizer))
        out += " orient=" + std::to_string(box->GetOrientation());
    if (auto* grid = wxDynamicCast(sizer, wxGridSizer))
        out += " rows=" + std::to_string(grid->GetRows()) + " cols=" + std::to_string(grid->GetCols()) + " vgap=" + std::to_string(grid->GetVGap()) +
               " hgap=" + std::to_string(grid->GetHGap());
    if (auto* staticBox = wxDynamicCast(sizer, wxStaticBoxSizer))
        out += " box=" + Text(staticBox->GetStaticBox()->GetLabel());
    out += "\n";
    auto* bag = wxDynamicCast(sizer, wxGridBagSizer);
    for (wxSizerItem* item : sizer->GetChildren())
    {
        out += indent + "  item flag=" + std::to_string(item->GetFlag()) +
               " border=" + std::to_string(item->GetBorder()) + " proportion=" + std::to_string(item->GetProportion());
        if (bag)
        {
            // The static cast rests on the check of bag: a wxGridBagSizer holds its children as
            // wxGBSizerItem, while other sizers' items have no cell or span.
            auto* bagItem = static_cast<wxGBSizerItem*>(item);
            out += " cell=" + std::to_string(bagItem->GetPos().GetRow()) + "," +
                   std::to_string(bagItem->GetPos().GetCol()) + " span=" +
                   std::to_string(bagItem->GetSpan().GetRowspan()) + "," +
                   std::to_string(bagItem->GetSpan().GetColspan());
        }
        if (item->IsSpacer())
            out += " spacer=" + std::to_string(item->GetSize().x) + "," + std::to_string(item->GetSize().y) + "\n";
        else
            out += "\n";
        if (item->IsWindow())
            DescribeWindow(item->GetWindow(), depth + 2, out);
        else if (item->IsSizer())
            DescribeSizer(item->GetSizer(), depth + 2, out);
    }
}
}  // namespace

// Names the top-level resources in file order. The classes accepted here are the ones
// DescribeXRCWindows has a loader call for, so the two lists must change together; objects of
// other classes are passed over. A file that does not load gives an empty list.
wxArrayString ListXRCResources(const wxString& path)
{
    wxArrayString names;
    wxXmlDocument document;
    if (!document.Load(path) || !document.GetRoot())
        return names;
    for (wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxT("object"))
        {
            const wxString className = child->GetAttribute(wxT("class"), wxEmptyString);
            if (className == wxT("wxDialog") || className == wxT("wxPanel") || className == wxT("wxFrame") ||
                className == wxT("wxMenuBar") || className == wxT("wxMenu"))
                names.Add(child->GetAttribute(wxT("name"), wxEmptyString));
        }
    return names;
}

std::string DescribeXRCWindows(const wxString& path, const wxArrayString& resources)
{
    std::string out;
    // Parsed here besides the loader's own reading, because the class of each name must be known
    // to choose between LoadDialog, LoadPanel and the rest.
    wxXmlDocument document;
    if (!document.Load(path) || !document.GetRoot())
        return "not XML: " + Text(path) + "\n";
    // A loader of its own for each call, not the global one, so a second call reads the file as it
    // is by then and shares no loaded resources with the first.
    wxXmlResource loader(wxXRC_USE_LOCALE);
    loader.InitAllHandlers();
    if (!loader.Load(path))
        return "load failed: " + Text(path) + "\n";
    // Never shown; it gives the loaded windows a parent, which a panel cannot do without.
    std::unique_ptr<wxFrame> parent(new wxFrame(nullptr, wxID_ANY, wxT("parent")));
    for (const wxString& name : resources)
    {
        out += "resource " + Text(name) + "\n";
        // Stays empty when the file has no element of that name; no loader call is then made and
        // the resource is reported as "load failed".
        wxString className;
        for (wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE && child->GetAttribute(wxT("name"), wxEmptyString) == name)
                className = child->GetAttribute(wxT("class"), wxEmptyString);
        wxWindow* window = nullptr;
        if (className == wxT("wxDialog"))
            window = loader.LoadDialog(parent.get(), name);
        else if (className == wxT("wxPanel"))
            window = loader.LoadPanel(parent.get(), name);
        else if (className == wxT("wxFrame"))
            window = loader.LoadFrame(parent.get(), name);
        else if (className == wxT("wxMenuBar") || className == wxT("wxMenu"))
        {
            // Neither is attached to a frame, so no window would delete them; the unique pointers
            // do. At most one of the two is set.
            std::unique_ptr<wxMenuBar> bar(className == wxT("wxMenuBar") ? loader.LoadMenuBar(name) : nullptr);
            std::unique_ptr<wxMenu> menu(className == wxT("wxMenu") ? loader.LoadMenu(name) : nullptr);
            if (bar)
                DescribeMenuBar(bar.get(), 1, out);
            else if (menu)
                DescribeMenu(menu.get(), 1, out);
            else
                out += "load failed\n";
            continue;
        }
        if (!window)
        {
            out += "load failed\n";
            continue;
        }
        DescribeWindow(window, 1, out);
        // A panel is deleted at once, but wxWidgets puts off the deletion of a dialog or frame,
        // which may thus outlive this round of the loop.
        window->Destroy();
    }
    return out;
}

// The order matters: names and first description are taken before the designer runs. The second
// description uses the same names, so a resource the run removed shows as "load failed" instead of
// dropping out, while one it added is not told.
XRCRoundTrip RunOnXRC(const TempDir& home, const wxString& path, const std::string& switches)
{
    XRCRoundTrip trip;
    trip.names = ListXRCResources(path);
    trip.before = DescribeXRCWindows(path, trip.names);
    // The path is quoted for the shell but the switches go in as they are, so one string may carry
    // several; the caller quotes what needs it.
    trip.run = RunDesigner(home, switches + " " + ShellQuote(std::string(path.utf8_str())));
    trip.after = DescribeXRCWindows(path, trip.names);
    return trip;
}
}  // namespace fwtest
