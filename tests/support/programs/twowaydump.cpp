/*
 * Turns each live window tree into an ordered list of text entries and compares the two lists as
 * strings, so objects of one side are not matched with objects of the other. OnInit installs the
 * message and assertion recorders and the resource handlers; OnRun then builds and describes one
 * side, builds and describes the other, and passes both dumps to Compare. TreeDump walks a window,
 * its sizers, bars, pages and children recursively, and Add stores each fact under its path and
 * key. g_events is shared by both sides: Describe moves what it holds into the current dump and
 * empties it, so each side has to be described before the next one is built.
 */
#include <wx/wx.h>
// Builds one window twice, from the generated C++ class and from the
// exported resource, describes both live trees alike and prints where they
// differ, one line each:
//   DIFF <tab> path <tab> key <tab> value in C++ <tab> value from XRC
// Messages logged and assertions raised on either side are differences too
// (path "(log)" or "(assert)"). The exit code is 0 only when nothing
// differs. With "--dump" both descriptions follow the differences, each
// after a line "DUMP cpp" or "DUMP xrc".
//
// Compiled by the tests with a header "twowaydesign.h" that includes the
// generated class's header and defines:
//   TWOWAY_CLASS         the generated class
//   TWOWAY_XRC_FILE      the resource file, in the working folder
//   TWOWAY_OBJECT_NAME   the top-level object's name in it
//   TWOWAY_OBJECT_CLASS  its XRC class ("wxDialog", "wxFrame")
#include <wx/animate.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/bmpcbox.h>
#include <wx/bookctrl.h>
#include <wx/calctrl.h>
#include <wx/checklst.h>
#include <wx/clrpicker.h>
#include <wx/collpane.h>
#include <wx/combo.h>
#include <wx/cshelp.h>
#include <wx/datectrl.h>
#include <wx/filepicker.h>
#include <wx/fontpicker.h>
#include <wx/gbsizer.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/htmllbox.h>
#include <wx/hyperlink.h>
#include <wx/laywin.h>
#include <wx/odcombo.h>
#include <wx/radiobox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sashwin.h>
#include <wx/scrolwin.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/srchctrl.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>
#include <wx/toolbook.h>
#include <wx/treebook.h>
#include <wx/wizard.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xh_auitoolb.h>
#include <wx/xrc/xh_richtext.h>
#include <wx/xrc/xh_styledtextctrl.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "twowaydesign.h"

namespace
{
// Tabs and line ends would break the one-line report.
wxString Flat(wxString text)
{
    // The backslash goes first; done later, it would double the backslashes that the other
    // replacements put in. A real tab becomes backslash and t, while a backslash already followed
    // by t becomes two backslashes and t, so the two stay distinguishable in the report.
    text.Replace(wxT("\\"), wxT("\\\\"));
    text.Replace(wxT("\t"), wxT("\\t"));
    text.Replace(wxT("\n"), wxT("\\n"));
    text.Replace(wxT("\r"), wxT("\\r"));
    return text;
}

// Width before height, or x before y for pairs that are no sizes. An unset size prints as "-1,-1",
// so "not set" compares like any other value.
wxString Size(const wxSize& size)
{
    return wxString::Format(wxT("%d,%d"), size.x, size.y);
}

// For flag words, where a single differing style bit is easier to spot in hexadecimal than in
// decimal.
wxString Hex(long value)
{
    return wxString::Format(wxT("0x%lx"), value);
}

// Takes a long so that booleans, enumerations and counts all go through it; a boolean prints as 1
// or 0.
wxString Number(long value)
{
    return wxString::Format(wxT("%ld"), value);
}

wxString Joined(const wxArrayString& items)
{
    wxString text;
    // The separator is put before every item but the first, so "a" and "b" give "a|b" and an empty
    // list gives an empty text.
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? wxT("|") : wxT("")) + items[i];
    return text;
}

wxString FontText(const wxFont& font)
{
    // An invalid font has no attributes to ask for, and asking would raise an assertion that then
    // counts as a difference of its own.
    if (!font.IsOk())
        return wxT("(none)");
    return wxString::Format(wxT("%s %gpt family=%d style=%d weight=%d underlined=%d"), font.GetFaceName(),
                            font.GetFractionalPointSize(), int(font.GetFamily()), int(font.GetStyle()),
                            font.GetNumericWeight(), int(font.GetUnderlined()));
}

// Pictures are compared by their size alone, not by their pixels: two different pictures of 16 by
// 16 both read "16,16". The validity check comes first because an invalid bitmap has no size to
// ask for.
wxString BitmapSize(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? Size(bitmap.GetSize()) : wxString(wxT("(none)"));
}

// An identifier as the two trees can agree on it: the generated code takes
// its own numbers and the loader makes its own, so an identifier of the
// program's own is only "own" ("shared" when an item before it in the same
// bar or menu has it too); the toolkit's stock ones and the separators' keep
// their numbers.
wxString IdText(int id, bool sharedWithAnother)
{
    // The stock range is kept as a number because both sides take it from the toolkit: wxID_OK
    // reads 5100 in either tree. An identifier outside the range that came from a counter could
    // differ on each side without any fault in the design.
    if (id == wxID_ANY || id == wxID_SEPARATOR || (id >= wxID_LOWEST && id <= wxID_HIGHEST))
        return Number(id);
    return sharedWithAnother ? wxT("shared") : wxT("own");
}

// Only the day is kept, so two values that differ just in their time of day read the same. An
// invalid date, such as a range limit that was not set, reads "(none)".
wxString DateText(const wxDateTime& date)
{
    return date.IsValid() ? date.FormatISODate() : wxString(wxT("(none)"));
}

// The name a window goes by in a path. A loader that cannot name the window
// it makes (the AUI notebook's takes no name) leaves it the class's own; the
// resource's name for its identifier stands in, so that the window's parts
// are still compared and only its name differs.
wxString PathName(wxWindow* window)
{
    const wxString name = window->GetName();
    // A name equal to the class name is taken as a sign that nobody named the window. When the
    // identifier has no resource name either, the lookup gives an empty text and the class name is
    // used after all.
    if (name == window->GetClassInfo()->GetClassName())
    {
        const wxString resourceName = wxXmlResource::FindXRCIDById(window->GetId());
        if (!resourceName.empty())
            return resourceName;
    }
    return name;
}

// What a messages or assertions handler saw, in order, while one side built.
std::vector<wxString> g_events;

// Catches log output in g_events instead of showing it, in the form Describe expects: the kind, a
// tab, then the text.
class RecordingLog : public wxLog
{
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        // Lower levels are more severe, so this keeps fatal errors, errors and warnings and drops
        // plain messages, status, information and debug output.
        if (level <= wxLOG_Warning)
            g_events.push_back(wxT("(log)\t") + text);
    }
};

// Installed as the toolkit's assertion handler, so an assertion is noted and the run goes on
// instead of stopping at a dialog. It uses the same "kind, tab, text" form as RecordingLog, with
// the source position in the text.
void RecordAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    g_events.push_back(wxString::Format(wxT("(assert)\t%s:%d %s: %s %s"), file, line, func, cond, msg));
}

// One live tree described as ordered "path, key, value" entries. The path
// names a window by the names from the top-level one down (a name that two
// siblings share gets "#2", "#3"...), a sizer as "<window>/sizer" and a sizer
// item by its index below its sizer; the class is a key, so a window of the
// wrong class shows as one difference only.
class TreeDump
{
public:
    // Stores one entry. Its first value wins: a second Add with the same path and key changes
    // neither the value nor the order, so keys within one path have to differ for both values to
    // be seen.
    void Add(const wxString& path, const wxString& key, const wxString& value)
    {
        const wxString at = path + wxT("\t") + key;
        if (m_values.emplace(at, value).second)
            m_order.push_back(at);
        // Tried on every call, but emplace leaves an existing path alone, so the path's first
        // entry stays. InsideMissingPart relies on it as the one entry that stands for the whole
        // part.
        m_firstKeys.emplace(path, at);
    }

    // Describes one window and then everything below it. The class is added before anything else,
    // which makes it the entry reported when the whole window exists on one side only.
    void Window(wxWindow* window, const wxString& path)
    {
        // A class without class information of its own answers with its nearest base's. A
        // generated class derived from wxDialog that declares none therefore reads "wxDialog",
        // just as the loaded window does.
        Add(path, wxT("class"), window->GetClassInfo()->GetClassName());
        Add(path, wxT("name"), window->GetName());
        Add(path, wxT("label"), Flat(window->GetLabel()));
        Add(path, wxT("style"), Hex(window->GetWindowStyleFlag()));
        Add(path, wxT("exstyle"), Hex(window->GetExtraStyle()));
        Add(path, wxT("size"), Size(window->GetSize()));
        Add(path, wxT("minsize"), Size(window->GetMinSize()));
        Add(path, wxT("maxsize"), Size(window->GetMaxSize()));
        Add(path, wxT("tooltip"), Flat(window->GetToolTipText()));
        Add(path, wxT("help"), Flat(window->GetHelpText()));
        Add(path, wxT("font"), FontText(window->GetFont()));
        Add(path, wxT("variant"), Number(window->GetWindowVariant()));
        // A colour is entered only when the window has one set, not when it merely shows the
        // default. Set on one side only, it appears as "(absent)" on the other.
        if (window->UseForegroundColour())
            Add(path, wxT("fg"), window->GetForegroundColour().GetAsString(wxC2S_HTML_SYNTAX));
        if (window->UseBackgroundColour())
            Add(path, wxT("bg"), window->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX));
        // This is the window's own state, without its parents'. A panel disabled on one side is
        // thus one difference and is not repeated for each control inside it.
        Add(path, wxT("enabled"), Number(window->IsThisEnabled()));
        Add(path, wxT("shown"), Number(window->IsShown()));
        KindValues(window, path);
        AuiValues(window, path);
        BarValues(window, path);
        PageValues(window, path);
        PickerValues(window, path);

        // Sizer items name the windows they hold but do not describe them. The windows come from
        // the child list below, so each is described once, and those in no sizer are covered too.
        if (window->GetSizer())
            Sizer(window->GetSizer(), path + wxT("/sizer"));
        // Counts the names met among this window's children. Three children called "panel" get the
        // paths "panel", "panel#2" and "panel#3", so their pairing across the trees depends on the
        // order of the children.
        std::map<wxString, int> seen;
        for (wxWindow* child : window->GetChildren())
        {
            // A top-level child (a dialog's own frame) is not part of the design.
            if (child->IsTopLevel())
                continue;
            const wxString name = PathName(child);
            const int n = ++seen[name];
            Window(child, path + wxT("/") + name + (n > 1 ? wxString::Format(wxT("#%d"), n) : wxString()));
        }
    }

    // Describes a sizer and, through its items, the sizers nested in it. The casts are separate
    // tests and not alternatives, because the sizer classes build on each other: a wxGridBagSizer
    // is also a wxFlexGridSizer and a wxGridSizer and gets the entries of all three.
    void Sizer(wxSizer* sizer, const wxString& path)
    {
        Add(path, wxT("class"), sizer->GetClassInfo()->GetClassName());
        if (auto* box = dynamic_cast<wxBoxSizer*>(sizer))
            Add(path, wxT("orient"), box->GetOrientation() == wxVERTICAL ? wxT("vertical") : wxT("horizontal"));
        if (auto* stat = dynamic_cast<wxStaticBoxSizer*>(sizer))
        {
            // The static box is reached through its sizer here, so its label and name are tied to
            // the sizer's place as well.
            Add(path, wxT("box label"), Flat(stat->GetStaticBox()->GetLabel()));
            Add(path, wxT("box name"), stat->GetStaticBox()->GetName());
        }
        if (auto* grid = dynamic_cast<wxGridSizer*>(sizer))
        {
            Add(path, wxT("rows"), Number(grid->GetRows()));
            Add(path, wxT("cols"), Number(grid->GetCols()));
            Add(path, wxT("vgap"), Number(grid->GetVGap()));
            Add(path, wxT("hgap"), Number(grid->GetHGap()));
        }
        if (auto* flex = dynamic_cast<wxFlexGridSizer*>(sizer))
        {
            wxString rows, cols;
            // Asks index by index whether a row or column was marked growable, whether or not it
            // exists in the grid. Rows 0 and 2 give "0,2,"; the range asked is 0 to 63.
            for (int i = 0; i < 64; ++i)
            {
                if (flex->IsRowGrowable(i))
                    rows += Number(i) + wxT(",");
                if (flex->IsColGrowable(i))
                    cols += Number(i) + wxT(",");
            }
            Add(path, wxT("growable rows"), rows);
            Add(path, wxT("growable cols"), cols);
            Add(path, wxT("flexible direction"), Number(flex->GetFlexibleDirection()));
            Add(path, wxT("non-flexible grow mode"), Number(flex->GetNonFlexibleGrowMode()));
        }
        if (auto* bag = dynamic_cast<wxGridBagSizer*>(sizer))
            Add(path, wxT("empty cell size"), Size(bag->GetEmptyCellSize()));
        if (auto* row = dynamic_cast<wxStdDialogButtonSizer*>(sizer))
        {
            // The row keeps its buttons by role as well as in its item list, and a button can be
            // in the list without having a role. A role that nothing fills reads "(none)".
            const std::pair<const wxChar*, wxButton*> buttons[] = {
                {wxT("affirmative"), row->GetAffirmativeButton()},
                {wxT("negative"), row->GetNegativeButton()},
                {wxT("cancel"), row->GetCancelButton()},
                {wxT("help"), row->GetHelpButton()}};
            for (const auto& button : buttons)
                Add(path, button.first, button.second ? button.second->GetName() : wxString(wxT("(none)")));
        }
        // The minimum is worked out from the items, while the size is what the last layout gave,
        // which is why Describe lays the window out before the walk starts.
        Add(path, wxT("minsize"), Size(sizer->GetMinSize()));
        Add(path, wxT("size"), Size(sizer->GetSize()));

        int index = 0;
        for (wxSizerItem* item : sizer->GetChildren())
        {
            // Items are told apart by position only. If one side has an extra item at the front,
            // each later item is compared with its neighbour on the other side and may be reported
            // too.
            const wxString at = path + wxString::Format(wxT("/%d"), index++);
            Add(at, wxT("flag"), Hex(item->GetFlag()));
            Add(at, wxT("border"), Number(item->GetBorder()));
            Add(at, wxT("proportion"), Number(item->GetProportion()));
            Add(at, wxT("shown"), Number(item->IsShown()));
            if (auto* gb = dynamic_cast<wxGBSizerItem*>(item))
            {
                Add(at, wxT("cell"), wxString::Format(wxT("%d,%d"), gb->GetPos().GetRow(), gb->GetPos().GetCol()));
                Add(at, wxT("span"),
                    wxString::Format(wxT("%d,%d"), gb->GetSpan().GetRowspan(), gb->GetSpan().GetColspan()));
            }
            // An item holds one of the three. A nested sizer is described under the item's own
            // path, so the item keys above and the keys Sizer adds must stay different; Add would
            // drop the second of two equal ones.
            if (item->IsSpacer())
                Add(at, wxT("spacer"), Size(item->GetSpacer()));
            else if (item->IsWindow())
                Add(at, wxT("window"), PathName(item->GetWindow()));
            else if (item->IsSizer())
                Sizer(item->GetSizer(), at);
        }
    }

    // The values a user sets on the kinds that have them. The language's
    // casts, not the toolkit's: a class without class information of its own
    // (wxAnyButton) would take its base's, and match every control.
    void KindValues(wxWindow* window, const wxString& path)
    {
        // wxItemContainerImmutable is a second base beside the window class, so this is a cast
        // across the object, which works because both classes are polymorphic. It reaches list
        // boxes, choices and radio boxes alike. A selection of -1 means none.
        if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window))
        {
            Add(path, wxT("items"), Flat(Joined(items->GetStrings())));
            Add(path, wxT("selection"), Number(items->GetSelection()));
        }
        // Likewise a second base, shared by text controls and combo boxes, so both give their
        // text, hint and editable state here.
        if (auto* entry = dynamic_cast<wxTextEntry*>(window))
        {
            Add(path, wxT("value"), Flat(entry->GetValue()));
            Add(path, wxT("hint"), Flat(entry->GetHint()));
            Add(path, wxT("editable"), Number(entry->IsEditable()));
        }
        if (auto* list = dynamic_cast<wxListBox*>(window))
        {
            // A list box may allow several selections, which the single "selection" above cannot
            // tell. Items 0 and 2 selected give "0,2,", none gives an empty text.
            wxArrayInt selections;
            list->GetSelections(selections);
            wxString text;
            for (int i : selections)
                text += Number(i) + wxT(",");
            Add(path, wxT("selections"), text);
        }
        if (auto* checks = dynamic_cast<wxCheckListBox*>(window))
        {
            // One digit per item in list order: three items with the first and last checked give
            // "101".
            wxString text;
            for (unsigned i = 0; i < checks->GetCount(); ++i)
                text += checks->IsChecked(i) ? wxT("1") : wxT("0");
            Add(path, wxT("checked"), text);
        }
        if (auto* radios = dynamic_cast<wxRadioBox*>(window))
        {
            Add(path, wxT("columns"), Number(radios->GetColumnCount()));
            Add(path, wxT("rows"), Number(radios->GetRowCount()));
        }
        // The three-state value also covers a plain check box: 0 is unchecked, 1 checked and 2
        // undetermined.
        if (auto* check = dynamic_cast<wxCheckBox*>(window))
            Add(path, wxT("value"), Number(check->Get3StateValue()));
        if (auto* toggle = dynamic_cast<wxToggleButton*>(window))
            Add(path, wxT("value"), Number(toggle->GetValue()));
        if (auto* radio = dynamic_cast<wxRadioButton*>(window))
            Add(path, wxT("value"), Number(radio->GetValue()));
        if (auto* button = dynamic_cast<wxAnyButton*>(window))
        {
            const wxBitmap bitmap = button->GetBitmapLabel();
            Add(path, wxT("bitmap"), bitmap.IsOk() ? Size(bitmap.GetSize()) : wxString(wxT("(none)")));
        }
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(window))
        {
            const wxBitmap bitmap = picture->GetBitmap();
            Add(path, wxT("bitmap"), bitmap.IsOk() ? Size(bitmap.GetSize()) : wxString(wxT("(none)")));
        }
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(window))
            Add(path, wxT("range"),
                wxString::Format(wxT("%d..%d value=%d"), spin->GetMin(), spin->GetMax(), spin->GetValue()));
        if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(window))
            Add(path, wxT("range"),
                wxString::Format(wxT("%g..%g value=%g step=%g digits=%u"), spin->GetMin(), spin->GetMax(),
                                 spin->GetValue(), spin->GetIncrement(), spin->GetDigits()));
        if (auto* spin = dynamic_cast<wxSpinButton*>(window))
            Add(path, wxT("range"),
                wxString::Format(wxT("%d..%d value=%d"), spin->GetMin(), spin->GetMax(), spin->GetValue()));
        if (auto* slider = dynamic_cast<wxSlider*>(window))
            Add(path, wxT("range"),
                wxString::Format(wxT("%d..%d value=%d line=%d page=%d"), slider->GetMin(), slider->GetMax(),
                                 slider->GetValue(), slider->GetLineSize(), slider->GetPageSize()));
        if (auto* gauge = dynamic_cast<wxGauge*>(window))
            Add(path, wxT("range"), wxString::Format(wxT("%d value=%d"), gauge->GetRange(), gauge->GetValue()));
        if (auto* bar = dynamic_cast<wxScrollBar*>(window))
            Add(path, wxT("range"),
                wxString::Format(wxT("%d thumb=%d,%d page=%d"), bar->GetRange(), bar->GetThumbPosition(),
                                 bar->GetThumbSize(), bar->GetPageSize()));
        if (auto* splitter = dynamic_cast<wxSplitterWindow*>(window))
        {
            // An unsplit window reads "no" instead of a mode, since the mode it still stores has
            // no visible effect. When split, the number is 1 for horizontal and 2 for vertical.
            Add(path, wxT("split"), splitter->IsSplit() ? Number(splitter->GetSplitMode()) : wxString(wxT("no")));
            Add(path, wxT("sash position"), Number(splitter->GetSashPosition()));
            Add(path, wxT("minimum pane size"), Number(splitter->GetMinimumPaneSize()));
            Add(path, wxT("sash gravity"), wxString::Format(wxT("%g"), splitter->GetSashGravity()));
            // Either pane can be null, in which case its side of the bar is empty: an unsplit
            // window with one pane called "left" gives "left|".
            Add(path, wxT("panes"),
                (splitter->GetWindow1() ? splitter->GetWindow1()->GetName() : wxString()) + wxT("|") +
                    (splitter->GetWindow2() ? splitter->GetWindow2()->GetName() : wxString()));
        }
        if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(window))
        {
            // The helper only knows the scrolling step; the virtual size belongs to the window, so
            // it is asked of the window pointer for the same object.
            int x = 0, y = 0;
            scrolled->GetScrollPixelsPerUnit(&x, &y);
            Add(path, wxT("scroll rate"), wxString::Format(wxT("%d,%d"), x, y));
            Add(path, wxT("virtual size"), Size(window->GetVirtualSize()));
        }
        if (auto* html = dynamic_cast<wxHtmlWindow*>(window))
        {
            // The opened page is empty when the content was set from a string, so the plain text
            // is compared as well to cover both ways of filling the window.
            Add(path, wxT("page"), Flat(html->GetOpenedPage()));
            Add(path, wxT("text"), Flat(html->ToText()));
        }
        if (auto* grid = dynamic_cast<wxGrid*>(window))
            Add(path, wxT("grid"),
                wxString::Format(wxT("%dx%d cell=%d,%d labels=%d,%d"), grid->GetNumberRows(), grid->GetNumberCols(),
                                 grid->GetDefaultColSize(), grid->GetDefaultRowSize(), grid->GetRowLabelSize(),
                                 grid->GetColLabelSize()));
        if (auto* sash = dynamic_cast<wxSashWindow*>(window))
        {
            wxString edges;
            // The edges run top, right, bottom, left, one digit each: a sash on the right edge
            // alone gives "0100".
            for (int edge = wxSASH_TOP; edge <= wxSASH_LEFT; ++edge)
                edges += sash->GetSashVisible(wxSashEdgePosition(edge)) ? wxT("1") : wxT("0");
            Add(path, wxT("sashes"), edges);
            Add(path, wxT("sash limits"),
                wxString::Format(wxT("%d,%d..%d,%d"), sash->GetMinimumSizeX(), sash->GetMinimumSizeY(),
                                 sash->GetMaximumSizeX(), sash->GetMaximumSizeY()));
        }
        // A layout window is also a sash window, so it has the entries above as well as this one.
        if (auto* layout = dynamic_cast<wxSashLayoutWindow*>(window))
            Add(path, wxT("layout"),
                wxString::Format(wxT("orientation=%d alignment=%d"), int(layout->GetOrientation()),
                                 int(layout->GetAlignment())));
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
        {
            wxArrayString pages;
            for (size_t i = 0; i < book->GetPageCount(); ++i)
                pages.push_back(book->GetPageText(i));
            Add(path, wxT("pages"), Flat(Joined(pages)));
            Add(path, wxT("selection"), Number(book->GetSelection()));
        }
        if (auto* picker = dynamic_cast<wxColourPickerCtrl*>(window))
            Add(path, wxT("colour"), picker->GetColour().GetAsString(wxC2S_HTML_SYNTAX));
        if (auto* picker = dynamic_cast<wxFilePickerCtrl*>(window))
            Add(path, wxT("path"), Flat(picker->GetPath()));
        if (auto* picker = dynamic_cast<wxDirPickerCtrl*>(window))
            Add(path, wxT("path"), Flat(picker->GetPath()));
        if (auto* picker = dynamic_cast<wxFontPickerCtrl*>(window))
            Add(path, wxT("picked font"), FontText(picker->GetSelectedFont()));
        if (auto* link = dynamic_cast<wxHyperlinkCtrl*>(window))
            Add(path, wxT("url"), Flat(link->GetURL()));
    }

    // The panes of the AUI manager that manages the window, by their names.
    void AuiValues(wxWindow* window, const wxString& path)
    {
        // An AUI notebook lays its tabs out with a manager of its own, under
        // names it makes up.
        if (dynamic_cast<wxAuiNotebook*>(window))
            return;
        // The lookup also finds the manager of a window further up. Without the test of the
        // managed window, the same panes would be listed again below the managed window's
        // descendants.
        wxAuiManager* manager = wxAuiManager::GetManager(window);
        if (!manager || manager->GetManagedWindow() != window)
            return;
        const wxString at = path + wxT("/(aui)");
        wxAuiPaneInfoArray& panes = manager->GetAllPanes();
        Add(at, wxT("panes"), Number(long(panes.size())));
        for (size_t i = 0; i < panes.GetCount(); ++i)
        {
            const wxAuiPaneInfo& pane = panes.Item(i);
            // Panes are keyed by name and not by index, so a different order of the panes is no
            // difference in itself.
            const wxString key = wxT("pane ") + pane.name;
            Add(at, key, wxT("window=") + (pane.window ? pane.window->GetName() : wxString(wxT("(none)"))) +
                             wxT(" caption=") + Flat(pane.caption));
            Add(at, key + wxT(" place"),
                wxString::Format(wxT("direction=%d layer=%d row=%d position=%d proportion=%d state=0x%x"),
                                 pane.dock_direction, pane.dock_layer, pane.dock_row, pane.dock_pos,
                                 pane.dock_proportion, pane.state));
            // The floating position is a point and is turned into a wxSize only so that Size can
            // print it.
            Add(at, key + wxT(" sizes"),
                wxT("best=") + Size(pane.best_size) + wxT(" min=") + Size(pane.min_size) + wxT(" max=") +
                    Size(pane.max_size) + wxT(" floating=") + Size(wxSize(pane.floating_pos.x, pane.floating_pos.y)) +
                    wxT("/") + Size(pane.floating_size));
        }
    }

    // A menu's items, submenus within, each "<path>/<index>".
    void Menu(wxMenu* menu, const wxString& path)
    {
        Add(path, wxT("items"), Number(menu->GetMenuItemCount()));
        Add(path, wxT("title"), Flat(menu->GetTitle()));
        int index = 0;
        for (wxMenuItem* item : menu->GetMenuItems())
        {
            const wxString at = path + wxString::Format(wxT("/%d"), index++);
            const int id = item->GetId();
            // FindChildItem gives the first item with the identifier in this menu, so getting
            // another item back means an earlier one has it: of two items with the same own
            // identifier the first reads "own", the second "shared". Only a checkable item is
            // asked whether it is checked; others read 0.
            Add(at, wxT("item"),
                wxString::Format(wxT("kind=%d id=%s enabled=%d checked=%d"), int(item->GetKind()),
                                 IdText(id, !item->IsSeparator() && menu->FindChildItem(id) != item),
                                 int(item->IsEnabled()), int(item->IsCheckable() && item->IsChecked())));
            // The item label keeps the mnemonic and the accelerator, which follows a tab, so Flat
            // is needed here to keep the entry on one line.
            Add(at, wxT("label"), Flat(item->GetItemLabel()));
            Add(at, wxT("help"), Flat(item->GetHelp()));
            Add(at, wxT("bitmap"), BitmapSize(item->GetBitmap()));
            if (item->GetSubMenu())
                Menu(item->GetSubMenu(), at);
        }
    }

    // What frames hold beside their children (the bars they use, the menu
    // bar, which is no child window here) and the tools, fields and items
    // of the bars.
    void BarValues(wxWindow* window, const wxString& path)
    {
        if (auto* frame = dynamic_cast<wxFrame*>(window))
        {
            // Only the names of the bars in use are entered for the frame. Their tools and fields
            // are read when the bar itself is visited as a window.
            Add(path, wxT("tool bar"), frame->GetToolBar() ? frame->GetToolBar()->GetName() : wxString(wxT("(none)")));
            Add(path, wxT("status bar"),
                frame->GetStatusBar() ? frame->GetStatusBar()->GetName() : wxString(wxT("(none)")));
            if (wxMenuBar* bar = frame->GetMenuBar())
            {
                // The parentheses set this part apart from child windows, whose paths are built
                // from their names at the same level.
                const wxString at = path + wxT("/(menu bar)");
                Add(at, wxT("menus"), Number(bar->GetMenuCount()));
                for (size_t i = 0; i < bar->GetMenuCount(); ++i)
                {
                    const wxString menu = at + wxString::Format(wxT("/%zu"), i);
                    // The menu's text in the bar and its enabled state belong to the bar, so they
                    // are entered here before Menu adds the rest to the same path.
                    Add(menu, wxT("menu"), Flat(bar->GetMenuLabel(i)) + wxT(" enabled=") + Number(bar->IsEnabledTop(i)));
                    Menu(bar->GetMenu(i), menu);
                }
            }
        }
        if (auto* bar = dynamic_cast<wxToolBarBase*>(window))
        {
            Add(path, wxT("tools"), Number(bar->GetToolsCount()));
            Add(path, wxT("tool size"), Size(bar->GetToolBitmapSize()));
            Add(path, wxT("spacing"),
                wxString::Format(wxT("margins=%s packing=%d separation=%d"), Size(bar->GetMargins()),
                                 bar->GetToolPacking(), bar->GetToolSeparation()));
            for (size_t i = 0; i < bar->GetToolsCount(); ++i)
            {
                const wxToolBarToolBase* tool = bar->GetToolByPos(int(i));
                const int id = tool->GetId();
                const wxString at = path + wxString::Format(wxT("/(tool %zu)"), i);
                // Only button tools have a kind, and asking a separator or a control for one
                // asserts, so those read -1. FindById returns the first tool with the identifier,
                // which marks later ones as "shared" in the same way as in a menu.
                Add(at, wxT("tool"),
                    wxString::Format(wxT("style=%d kind=%d id=%s enabled=%d toggled=%d"), tool->GetStyle(),
                                     tool->IsButton() ? int(tool->GetKind()) : -1,
                                     IdText(id, !tool->IsSeparator() && bar->FindById(id) != tool),
                                     int(tool->IsEnabled()), int(tool->IsToggled())));
                Add(at, wxT("label"), Flat(tool->GetLabel()));
                Add(at, wxT("short help"), Flat(tool->GetShortHelp()));
                Add(at, wxT("long help"), Flat(tool->GetLongHelp()));
                Add(at, wxT("bitmap"), BitmapSize(tool->GetNormalBitmap()));
                if (tool->IsControl())
                    Add(at, wxT("control"), tool->GetControl() ? tool->GetControl()->GetName() : wxString());
            }
        }
        // The AUI tool bar does not derive from wxToolBarBase and has item objects of its own
        // type, hence a second, similar walk.
        if (auto* bar = dynamic_cast<wxAuiToolBar*>(window))
        {
            Add(path, wxT("tools"), Number(bar->GetToolCount()));
            Add(path, wxT("tool size"), Size(bar->GetToolBitmapSize()));
            Add(path, wxT("separation"), Number(bar->GetToolSeparation()));
            for (size_t i = 0; i < bar->GetToolCount(); ++i)
            {
                wxAuiToolBarItem* tool = bar->FindToolByIndex(int(i));
                const int id = tool->GetId();
                const wxString at = path + wxString::Format(wxT("/(tool %zu)"), i);
                Add(at, wxT("tool"),
                    wxString::Format(wxT("kind=%d id=%s state=%d proportion=%d spacer=%d"), tool->GetKind(),
                                     IdText(id, bar->FindTool(id) != tool), tool->GetState(),
                                     tool->GetProportion(), tool->GetSpacerPixels()));
                Add(at, wxT("label"), Flat(tool->GetLabel()));
                Add(at, wxT("short help"), Flat(tool->GetShortHelp()));
                Add(at, wxT("long help"), Flat(tool->GetLongHelp()));
                // The item's own picture: asked for one fitting a window, an
                // item that is no control asserts.
                const wxBitmapBundle& bitmap = tool->GetBitmapBundle();
                Add(at, wxT("bitmap"), bitmap.IsOk() ? Size(bitmap.GetDefaultSize()) : wxString(wxT("(none)")));
                Add(at, wxT("minsize"), Size(tool->GetMinSize()));
                if (tool->GetWindow())
                    Add(at, wxT("control"), tool->GetWindow()->GetName());
            }
        }
        if (auto* bar = dynamic_cast<wxStatusBar*>(window))
        {
            // A negative width is a share of the space left over and not a number of pixels, so -1
            // and -2 are different designs. The text has an entry of its own and a changed text
            // does not hide a changed width.
            Add(path, wxT("fields"), Number(bar->GetFieldsCount()));
            for (int i = 0; i < bar->GetFieldsCount(); ++i)
            {
                Add(path, wxString::Format(wxT("field %d"), i),
                    wxString::Format(wxT("width=%d style=%d"), bar->GetStatusWidth(i), bar->GetStatusStyle(i)));
                Add(path, wxString::Format(wxT("field %d text"), i), Flat(bar->GetStatusText(i)));
            }
        }
    }

    // Pages as a user meets them: a wizard's in their order, a book's with
    // their windows, pictures and places in the tree (the labels are the
    // book's "pages").
    void PageValues(wxWindow* window, const wxString& path)
    {
        // Each page gives its neighbours by name, so a break in the chain shows at the pages on
        // both sides of it. The first page reads "prev=(none)" and the last "next=(none)".
        if (auto* page = dynamic_cast<wxWizardPage*>(window))
            Add(path, wxT("wizard page"),
                wxT("prev=") + (page->GetPrev() ? page->GetPrev()->GetName() : wxString(wxT("(none)"))) +
                    wxT(" next=") + (page->GetNext() ? page->GetNext()->GetName() : wxString(wxT("(none)"))));
        if (auto* wizard = dynamic_cast<wxWizard*>(window))
            Add(path, wxT("wizard bitmap"), BitmapSize(wizard->GetBitmap()));
        auto* book = dynamic_cast<wxBookCtrlBase*>(window);
        if (!book)
            return;
        // The tool book's pictures are its tool bar's, which tells them; asked
        // for a page's image it asserts.
        const bool images = !dynamic_cast<wxToolbook*>(window);
        auto* tree = dynamic_cast<wxTreebook*>(window);
        auto* aui = dynamic_cast<wxAuiNotebook*>(window);
        for (size_t i = 0; i < book->GetPageCount(); ++i)
        {
            // A book may have a page without a window, so the pointer is tested before its name is
            // asked for.
            wxString text = wxT("window=") + (book->GetPage(i) ? book->GetPage(i)->GetName() : wxString(wxT("(none)")));
            // An AUI notebook keeps a bitmap for each tab, while the other books give an index
            // into their images, with -1 for none.
            if (aui)
                text += wxT(" bitmap=") + BitmapSize(aui->GetPageBitmap(i));
            else if (images)
                text += wxT(" image=") + Number(book->GetPageImage(i));
            // In a tree book a page can lie below another; the parent is given as a page index,
            // and -1 marks a page at the top level.
            if (tree)
                text += wxT(" parent=") + Number(tree->GetPageParent(i));
            Add(path, wxString::Format(wxT("page %zu"), i), text);
        }
    }

    // The values of the pickers and the other controls of their family.
    void PickerValues(wxWindow* window, const wxString& path)
    {
        if (auto* calendar = dynamic_cast<wxCalendarCtrlBase*>(window))
        {
            // Limits that are not set stay invalid and read "(none)", so a calendar without limits
            // ends in "range=(none)..(none)".
            wxDateTime low, high;
            calendar->GetDateRange(&low, &high);
            Add(path, wxT("date"), DateText(calendar->GetDate()) + wxT(" range=") + DateText(low) + wxT("..") +
                                       DateText(high));
        }
        if (auto* picker = dynamic_cast<wxDatePickerCtrlBase*>(window))
        {
            wxDateTime low, high;
            picker->GetRange(&low, &high);
            Add(path, wxT("date"), DateText(picker->GetValue()) + wxT(" range=") + DateText(low) + wxT("..") +
                                       DateText(high));
        }
        // The rich text control is no wxTextEntry, so KindValues does not reach its text.
        if (auto* text = dynamic_cast<wxRichTextCtrl*>(window))
            Add(path, wxT("value"), Flat(text->GetValue()));
        // Of the menu only its presence is entered, as 0 or 1, not its items.
        if (auto* search = dynamic_cast<wxSearchCtrlBase*>(window))
            Add(path, wxT("search"),
                wxString::Format(wxT("value=%s hint=%s search=%d cancel=%d menu=%d"), Flat(search->GetValue()),
                                 Flat(search->GetDescriptiveText()), int(search->IsSearchButtonVisible()),
                                 int(search->IsCancelButtonVisible()), int(search->GetMenu() != nullptr)));
        if (auto* link = dynamic_cast<wxHyperlinkCtrlBase*>(window))
            Add(path, wxT("link colours"), link->GetNormalColour().GetAsString(wxC2S_HTML_SYNTAX) + wxT(" ") +
                                               link->GetHoverColour().GetAsString(wxC2S_HTML_SYNTAX) + wxT(" ") +
                                               link->GetVisitedColour().GetAsString(wxC2S_HTML_SYNTAX));
        if (auto* pane = dynamic_cast<wxCollapsiblePaneBase*>(window))
            Add(path, wxT("expanded"), Number(pane->IsExpanded()));
        if (auto* animation = dynamic_cast<wxAnimationCtrlBase*>(window))
        {
            // Frame count and size are asked only of a valid animation; without one the entry
            // reads "frames=0 size=(none)".
            const wxAnimation shown = animation->GetAnimation();
            Add(path, wxT("animation"),
                wxString::Format(wxT("frames=%u size=%s playing=%d inactive=%s"),
                                 shown.IsOk() ? shown.GetFrameCount() : 0u,
                                 shown.IsOk() ? Size(shown.GetSize()) : wxString(wxT("(none)")),
                                 int(animation->IsPlaying()), BitmapSize(animation->GetInactiveBitmap())));
        }
        if (auto* list = dynamic_cast<wxHtmlListBox*>(window))
            Add(path, wxT("html items"), wxString::Format(wxT("%zu selection=%d"), list->GetItemCount(),
                                                          list->GetSelection()));
        // One size and a semicolon per item, so an item without a picture keeps its place:
        // "16,16;(none);" for a list whose second item has none.
        if (auto* combo = dynamic_cast<wxBitmapComboBox*>(window))
        {
            wxString bitmaps;
            for (unsigned i = 0; i < combo->GetCount(); ++i)
                bitmaps += BitmapSize(combo->GetItemBitmap(i)) + wxT(";");
            Add(path, wxT("item bitmaps"), bitmaps);
        }
    }

    // Compare walks Order to report in the order of the tree and uses Values for the lookup.
    const std::vector<wxString>& Order() const { return m_order; }
    const std::map<wxString, wxString>& Values() const { return m_values; }
    // Each path's first entry.
    const std::map<wxString, wxString>& FirstKeys() const { return m_firstKeys; }

    // One "path, key, value" line per entry, in the order they were added. The lookup cannot fail,
    // because Add puts a key into the order only together with its value.
    wxString Text() const
    {
        wxString text;
        for (const wxString& at : m_order)
            text += at + wxT("\t") + m_values.at(at) + wxT("\n");
        return text;
    }

private:
    // Every "path, tab, key" once, in the order of the walk; it holds the same keys as m_values.
    std::vector<wxString> m_order;
    // The value for each "path, tab, key"; being sorted, it cannot give the order of the tree
    // itself.
    std::map<wxString, wxString> m_values;
    // From a path to the full key of its first entry. A path found here exists in the tree, which
    // is how missing parts are recognised.
    std::map<wxString, wxString> m_firstKeys;
};

// The live tree of a built top-level window, after the layout its creator
// gave it, with what was logged on the way.
TreeDump Describe(wxWindow* window)
{
    TreeDump dump;
    // A window that could not be built leaves one entry for the top. Its "class" then differs from
    // the other side's, and the messages below usually tell the reason.
    if (window)
    {
        // Both sides get the same layout pass before any size is read, so the sizes do not depend
        // on whether the creator had already laid the window out.
        window->Layout();
        dump.Window(window, wxT("(top)"));
    }
    else
        dump.Add(wxT("(top)"), wxT("class"), wxT("(not built)"));
    // What was logged or asserted while this side was built or described.
    for (size_t i = 0; i < g_events.size(); ++i)
    {
        // Splits the entry at its first tab, where the recorders put it. The number counts
        // messages and assertions together: a warning followed by an assertion gives "(log) 1" and
        // "(assert) 2".
        const wxString path = g_events[i].BeforeFirst(wxT('\t'));
        dump.Add(path + wxString::Format(wxT(" %zu"), i + 1), wxT("message"), Flat(g_events[i].AfterFirst(wxT('\t'))));
    }
    // Leaves the list empty for the next side; otherwise its dump would repeat these events.
    g_events.clear();
    return dump;
}

void Print(const wxString& text)
{
    // The report is written as UTF-8 bytes with their length, so names and labels outside ASCII do
    // not depend on the locale's conversion.
    const wxScopedCharBuffer bytes = text.utf8_str();
    std::fwrite(bytes.data(), 1, bytes.length(), stdout);
}

// Whether the entry is to be left out as part of a window, sizer or item
// that only one tree has: such a part is one difference, its first entry.
bool InsideMissingPart(const wxString& at, const TreeDump& mine, const TreeDump& other)
{
    // If the other tree lacks "(top)/panel", the entry "(top)/panel" with key "class" is kept,
    // being that path's first; its "name" is left out, and so is everything under
    // "(top)/panel/sizer", where the missing step comes before the end of the path.
    const wxString path = at.BeforeLast(wxT('\t'));
    wxString prefix;
    // The 0 switches off the escape character, a backslash by default, so the steps join up again
    // to exactly the stored paths.
    for (const wxString& step : wxSplit(path, wxT('/'), 0))
    {
        prefix += (prefix.empty() ? wxT("") : wxT("/")) + step;
        // Every level of a path needs an entry of its own. A level with none would look missing
        // from both trees, and entries below it that only one side has would then go unreported.
        if (!other.FirstKeys().count(prefix))
            return prefix != path || mine.FirstKeys().at(path) != at;
    }
    return false;
}

// Each entry that differs, in the order of the C++ tree, then the entries
// only the resource's tree has.
int Compare(const TreeDump& code, const TreeDump& resource)
{
    int differences = 0;
    // The key passed in already holds path and key with a tab between them, so it fills two
    // columns of the line.
    auto report = [&](const wxString& at, const wxString& a, const wxString& b) {
        Print(wxT("DIFF\t") + at + wxT("\t") + a + wxT("\t") + b + wxT("\n"));
        ++differences;
    };
    // This pass finds the values that differ and the entries only the C++ tree has.
    for (const wxString& at : code.Order())
    {
        auto other = resource.Values().find(at);
        const wxString& mine = code.Values().at(at);
        if (other == resource.Values().end())
        {
            if (!InsideMissingPart(at, code, resource))
                report(at, mine, wxT("(absent)"));
        }
        else if (other->second != mine)
            report(at, mine, other->second);
    }
    // Entries that both trees have were dealt with in the first pass; here the roles of the trees
    // are swapped and only those unknown to the C++ tree are left.
    for (const wxString& at : resource.Order())
        if (!code.Values().count(at) && !InsideMissingPart(at, resource, code))
            report(at, wxT("(absent)"), resource.Values().at(at));
    return differences;
}

// Does all its work in OnRun, whose result becomes the exit code; no main loop is started.
class TwoWayApp : public wxApp
{
public:
    // Prepares everything that both sides share, before either is built. The base class's OnInit
    // is not called: it would parse the command line itself and refuse the unknown "--dump".
    bool OnInit() override
    {
        // Only the first argument counts, and argc is tested before it is read.
        m_dump = argc > 1 && argv[1] == wxString(wxT("--dump"));
        // SetActiveTarget hands back the previous target, which then belongs to the caller and is
        // deleted here; the new one belongs to the log system.
        delete wxLog::SetActiveTarget(new RecordingLog);
        // A time in the message text would make the same message differ between the two sides.
        wxLog::DisableTimestamp();
        wxSetAssertHandler(RecordAssert);
        // Help texts are kept only where a help provider is installed.
        wxHelpProvider::Set(new wxSimpleHelpProvider);
        // The pictures the resource names are read through the image handlers,
        // as in any program that loads them.
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
        // InitAllHandlers covers the standard controls; the AUI, rich text and styled text
        // handlers have to be added separately, or the loader could not create those objects. The
        // resource system takes ownership of the handlers.
        wxXmlResource::Get()->AddHandler(new wxAuiXmlHandler);
        wxXmlResource::Get()->AddHandler(new wxAuiToolBarXmlHandler);
        wxXmlResource::Get()->AddHandler(new wxRichTextCtrlXmlHandler);
        wxXmlResource::Get()->AddHandler(new wxStyledTextCtrlXmlHandler);
        // OnRun is reached only when this is true.
        return true;
    }

    int OnRun() override
    {
        // The class has to be constructible from a null parent alone. The window is built and
        // described without this program showing it.
        wxWindow* fromCode = new TWOWAY_CLASS(nullptr);
        const TreeDump code = Describe(fromCode);

        // Stays null when the file does not load, the object is not found or it is no window;
        // Describe then records it as not built. The TWOWAY names have to be string literals,
        // since wxT puts a prefix on them.
        wxWindow* fromResource = nullptr;
        if (wxXmlResource::Get()->Load(wxT(TWOWAY_XRC_FILE)))
            fromResource = wxDynamicCast(
                wxXmlResource::Get()->LoadObject(nullptr, wxT(TWOWAY_OBJECT_NAME), wxT(TWOWAY_OBJECT_CLASS)),
                wxWindow);
        const TreeDump resource = Describe(fromResource);

        const int differences = Compare(code, resource);
        // The dumps hold only text, so they can be printed whatever happens to the windows.
        if (m_dump)
            Print(wxT("DUMP cpp\n") + code.Text() + wxT("DUMP xrc\n") + resource.Text());
        // Top-level windows are given up with Destroy and not with delete, so the toolkit can
        // finish with them first.
        fromCode->Destroy();
        if (fromResource)
            fromResource->Destroy();
        // The count is reduced to 1 because many systems keep only the low eight bits of an exit
        // code: 256 differences would otherwise read as 0.
        return differences ? 1 : 0;
    }

private:
    // Set in OnInit from the command line and read at the end of OnRun.
    bool m_dump = false;
};
}  // namespace

wxIMPLEMENT_APP(TwoWayApp);
