// A window tree as text, the same in a test and in a program a test
// compiles (the file is handed to it as it stands): each window's class,
// name, label, styles, extra styles, best size, variant and font, whether it
// is hidden, disabled or has the focus, the items of item controls (checked
// ones marked), a list control's items with their colours and fonts, a text
// entry's hint, a check box's, radio button's or toggle button's value, the
// panes of a window an AUI manager lays out, a combo control's
// button size, the pages of books (labels, images, selection, image list, a tree
// book's expanded pages), slider steps and tick frequency, button pictures,
// tool bar tools (an AUI tool bar's too; disabled ones marked), status bar
// fields, the menus of a frame's menu bar and those of a menu bar on its own,
// with their items; each sizer's class, minimum size, orientation and
// flexible settings, and each item's flags, border, proportion and minimum
// size. A font shows its point size, an image list the size of its images, a
// tool its drop-down menu, a radio box each item's state, tool tip and help,
// a bitmap combo box each item's picture size, a flex grid sizer its growable
// rows and columns with their proportions, a list control's image lists
// and its items' images, a sizer item's minimum size (one holding a sizer
// too), the name the resource's loader knows by the identifier of a drop-down
// menu's item and of a static box's label window, a double spin control
// its value, range, step and digits, a file control its wildcard (and the
// filter, when it has one), an animation control its animation's size,
// whether it plays and the size of its still picture. A ribbon bar shows its
// pages, the selected one and its art, a page and a panel whether they have
// an icon, a button bar each button's place and size (which its label,
// pictures and kind set) and whether its identifier is a standard one, a
// gallery its items; the bar's own scroll buttons are left out. Also: a
// window's tool tip, a top-level window's default item, the selection of a
// list of items, the size of each tool's picture, a spin control's base and
// step, the image list of a tree control and of a data view tree, a
// gauge's value and range, a scrolled window's rate, a splitter's mode, an
// HTML window's borders, a grid's rows and columns, a shaped item's ratio
// and a grid bag sizer's empty cell size. A font shows its face too, a
// combo box the text of its field, a folder control its filter, a top-level
// window its icons' sizes, a report its columns' images, a status bar each
// field's width.
#pragma once

#include <wx/animate.h>
#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/bmpcbox.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/combo.h>
#include <wx/filectrl.h>
#include <wx/filefn.h>
#include <wx/ctrlsub.h>
#include <wx/dirctrl.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/gbsizer.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/srchctrl.h>
#include <wx/tglbtn.h>
#include <wx/statbox.h>
#include <wx/radiobox.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>
#include <wx/toolbar.h>
#include <wx/toolbook.h>
#include <wx/treebook.h>
#include <wx/withimages.h>
#include <wx/wizard.h>
#include <wx/tooltip.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <string>

namespace fwtree
{
inline std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

inline std::string Number(long value)
{
    return std::to_string(value);
}

inline void DescribeTreeSizer(wxSizer* sizer, int depth, std::string& out);

// The room an HTML window keeps around its page, which it keeps to itself.
struct BordersOf : wxHtmlWindow
{
    static int Of(const wxHtmlWindow& window) { return window.*(&BordersOf::m_Borders); }
};

// The window a static box shows in place of its label, which the box
// keeps to itself.
struct LabelWindowOf : wxStaticBox
{
    static wxWindow* Of(const wxStaticBoxBase& box) { return box.*(&LabelWindowOf::m_labelWin); }
};

// The name the resource's loader gives the identifier, if any.
inline std::string LoaderIdName(int id)
{
    return Utf8(wxXmlResource::FindXRCIDById(id));
}

// A menu's items in brackets: labels with their shortcuts, kinds, checked
// and disabled ones, those with pictures and those of the toolkit's
// standard identifiers marked, help texts, submenus within; with loaderIds, the name
// the loader knows each identifier by.
inline void DescribeTreeMenu(wxMenu* menu, std::string& out, bool loaderIds = false)
{
    out += "[";
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        out += " " + (item->IsSeparator() ? std::string("-") : Utf8(item->GetItemLabel())) + "/" +
               Number(int(item->GetKind())) + (item->IsCheckable() && item->IsChecked() ? "/on" : "") +
               (item->IsEnabled() ? "" : "/off") + (item->GetBitmap().IsOk() ? "/picture" : "") +
               (wxIsStockID(item->GetId()) ? "/stock" : "") +
               (item->GetHelp().empty() ? "" : "/help=" + Utf8(item->GetHelp())) +
               (loaderIds && !wxIsStockID(item->GetId()) ? "/id=" + LoaderIdName(item->GetId()) : "");
        if (wxMenu* submenu = item->GetSubMenu())
            DescribeTreeMenu(submenu, out, loaderIds);
    }
    out += " ]";
}

// The toolkit's class the window is, or derives from: a class generated for
// a design reads as the toolkit's class it stands on.
inline std::string ToolkitClassName(wxWindow* window)
{
    const wxClassInfo* info = window->GetClassInfo();
    while (info && !wxString(info->GetClassName()).StartsWith(wxT("wx")) && info->GetBaseClass1())
        info = info->GetBaseClass1();
    return Utf8(info ? info->GetClassName() : wxT("?"));
}

// The child frames of a parent frame of the multiple-document interface
// laid out as showing each lays it out: a frame's only window fills it.
inline void LayOutChildFrames(wxWindow* window)
{
    if (auto* parent = dynamic_cast<wxMDIParentFrame*>(window))
        if (wxWindow* client = parent->GetClientWindow())
            for (wxWindow* child : client->GetChildren())
                child->Layout();
}

inline void DescribeTreeWindow(wxWindow* window, int depth, std::string& out)
{
    const std::string indent(size_t(depth) * 2, ' ');
    // A window the toolkit could not create (a spin control whose least
    // value is above its greatest) answers nothing else.
    if (!window->GetHandle())
    {
        out += indent + ToolkitClassName(window) + " name=" + Utf8(window->GetName()) + " not created\n";
        return;
    }
    out += indent + ToolkitClassName(window) + " name=" + Utf8(window->GetName()) +
           (window->IsTopLevel() ? " title=" : " label=") + Utf8(window->GetLabel()) +
           " style=" + Number(window->GetWindowStyleFlag()) + " extra=" + Number(window->GetExtraStyle()) +
           " variant=" + Number(int(window->GetWindowVariant())) +
           // A wizard shows its pages one at a time as it runs.
           (window->IsShown() || dynamic_cast<wxWizardPage*>(window) ? "" : " hidden") +
           (window->IsThisEnabled() ? "" : " disabled") + (wxWindow::FindFocus() == window ? " focused" : "") +
           "\n";
    // The size the window's sizer gave it; a top-level window also shows
    // the client size and minimum size its sizer fitted it to.
    const wxSize size = window->GetSize();
    out += indent + "  size=" + Number(size.x) + "," + Number(size.y);
    if (window->IsTopLevel())
    {
        const wxSize client = window->GetClientSize();
        const wxSize least = window->GetMinSize();
        out += " client=" + Number(client.x) + "," + Number(client.y) + " min=" + Number(least.x) + "," +
               Number(least.y);
    }
    out += "\n";
    if (!window->IsTopLevel())
    {
        const wxSize best = window->GetBestSize();
        const wxFont font = window->GetFont();
        out += indent + "  best=" + Number(best.x) + "," + Number(best.y) + " font=" +
               Number(font.GetWeight()) + "," + Number(font.GetStyle()) + "," + Number(font.GetPointSize()) + "," +
               Utf8(font.GetFaceName()) + "\n";
    }
    if (const wxToolTip* tip = window->GetToolTip())
        out += indent + "  tip=" + Utf8(tip->GetTip()) + "\n";
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window))
    {
        if (wxWindow* item = top->GetDefaultItem())
            out += indent + "  default item=" + ToolkitClassName(item) + " " + Utf8(item->GetLabel()) + "\n";
        const wxIconBundle& icons = top->GetIcons();
        if (!icons.IsEmpty())
        {
            out += indent + "  icons";
            for (size_t i = 0; i < icons.GetIconCount(); ++i)
                out += " " + Number(icons.GetIconByIndex(i).GetWidth()) + "x" +
                       Number(icons.GetIconByIndex(i).GetHeight());
            out += "\n";
        }
    }
    if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window))
    {
        auto* checks = dynamic_cast<wxCheckListBox*>(window);
        out += indent + "  items";
        for (unsigned i = 0; i < items->GetCount(); ++i)
            out += " " + Utf8(items->GetString(i)) + (checks && checks->IsChecked(i) ? "(checked)" : "");
        // A list of many selections has none of its own, nor has a radio
        // box without items.
        auto* list = dynamic_cast<wxListBox*>(window);
        auto* radios = dynamic_cast<wxRadioBox*>(window);
        if ((!list || !list->HasMultipleSelection()) && (!radios || radios->GetCount()))
            out += " selected=" + Number(items->GetSelection());
        // A combo box's text field may show a text of no item.
        if (auto* combo = dynamic_cast<wxComboBox*>(window))
            out += " value=" + Utf8(combo->GetValue());
        out += "\n";
    }
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(window))
        out += indent + "  spin " + Number(spin->GetValue()) + " " + Number(spin->GetMin()) + ".." +
               Number(spin->GetMax()) + " base=" + Number(spin->GetBase()) + " inc=" + Number(spin->GetIncrement()) +
               "\n";
    if (!dynamic_cast<wxBookCtrlBase*>(window))
        if (auto* holder = dynamic_cast<wxWithImages*>(window))
            if (const wxImageList* images = holder->GetImageList())
                out += indent + "  images=" + Number(images->GetImageCount()) + " of " + Number(images->GetSize().x) +
                       "x" + Number(images->GetSize().y) + "\n";
    if (auto* gauge = dynamic_cast<wxGauge*>(window))
        out += indent + "  gauge " + Number(gauge->GetValue()) + " of " + Number(gauge->GetRange()) + "\n";
    if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(window))
    {
        int x = 0, y = 0;
        scrolled->GetScrollPixelsPerUnit(&x, &y);
        out += indent + "  rate=" + Number(x) + "," + Number(y) + "\n";
    }
    if (auto* folders = dynamic_cast<wxGenericDirCtrl*>(window))
        out += indent + "  folders filter=" + Utf8(folders->GetFilter()) + " index=" +
               Number(folders->GetFilterIndex()) + "\n";
    if (auto* splitter = dynamic_cast<wxSplitterWindow*>(window))
        out += indent + "  split mode=" + Number(int(splitter->GetSplitMode())) + "\n";
    if (auto* html = dynamic_cast<wxHtmlWindow*>(window))
        out += indent + "  borders=" + Number(BordersOf::Of(*html)) + "\n";
    if (auto* grid = dynamic_cast<wxGrid*>(window))
        out += indent + "  grid " + Number(grid->GetNumberRows()) + "x" + Number(grid->GetNumberCols()) + "\n";
    // A search control shows its hint in the text inside it.
    if (auto* search = dynamic_cast<wxSearchCtrl*>(window))
        out += indent + "  hint=" + Utf8(search->GetDescriptiveText()) + "\n";
    else if (auto* entry = dynamic_cast<wxTextEntry*>(window))
        if (!entry->GetHint().empty())
            out += indent + "  hint=" + Utf8(entry->GetHint()) + "\n";
    if (auto* check = dynamic_cast<wxCheckBox*>(window))
        out += indent + "  value=" + Number(int(check->Get3StateValue())) + "\n";
    if (auto* radio = dynamic_cast<wxRadioButton*>(window))
        out += indent + "  value=" + Number(radio->GetValue()) + "\n";
    if (auto* toggle = dynamic_cast<wxToggleButton*>(window))
        out += indent + "  value=" + Number(toggle->GetValue()) + "\n";
    // The panes of the AUI manager laying the window out, in its order.
    // (An AUI notebook's own manager, which lays out its tabs, is its own.)
    if (wxAuiManager* manager = ToolkitClassName(window) != "wxAuiNotebook" &&
                                        (window->IsTopLevel() || window->GetChildren().size())
                                    ? wxAuiManager::GetManager(window)
                                    : nullptr)
        if (manager->GetManagedWindow() == window)
            for (size_t i = 0; i < manager->GetAllPanes().GetCount(); ++i)
            {
                const wxAuiPaneInfo& pane = manager->GetAllPanes().Item(i);
                out += indent + "  pane " + Utf8(pane.name) + " window=" + Utf8(pane.window->GetName()) +
                       " caption=" + Utf8(pane.caption) + " dir=" + Number(pane.dock_direction) +
                       " layer=" + Number(pane.dock_layer) + " row=" + Number(pane.dock_row) +
                       " pos=" + Number(pane.dock_pos) + " state=" + Number(long(pane.state)) +
                       " best=" + Number(pane.best_size.x) + "," + Number(pane.best_size.y) +
                       " min=" + Number(pane.min_size.x) + "," + Number(pane.min_size.y) + "\n";
            }
    if (auto* combo = dynamic_cast<wxComboCtrl*>(window))
        out += indent + "  button=" + Number(combo->GetButtonSize().x) + "," + Number(combo->GetButtonSize().y) + "\n";
    if (auto* radios = dynamic_cast<wxRadioBox*>(window))
    {
        out += indent + "  radio items";
        for (unsigned i = 0; i < radios->GetCount(); ++i)
        {
            const wxToolTip* tip = radios->GetItemToolTip(i);
            out += " " + Number(long(i)) + (radios->IsItemShown(i) ? "" : "/hidden") +
                   (radios->IsItemEnabled(i) ? "" : "/off") + (tip ? "/tip=" + Utf8(tip->GetTip()) : "") +
                   (radios->GetItemHelpText(i).empty() ? "" : "/help=" + Utf8(radios->GetItemHelpText(i)));
        }
        out += (radios->GetCount() ? " selected=" + Number(radios->GetSelection()) : std::string()) + "\n";
    }
    if (auto* pictures = dynamic_cast<wxBitmapComboBox*>(window))
    {
        out += indent + "  item pictures";
        for (unsigned i = 0; i < pictures->GetCount(); ++i)
        {
            const wxBitmap picture = pictures->GetItemBitmap(i);
            out += " " + (picture.IsOk() ? Number(picture.GetWidth()) + "x" + Number(picture.GetHeight())
                                         : std::string("-"));
        }
        out += "\n";
    }
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
    {
        // A tool book shows its pictures on its tools, at its tool bar's
        // size, whether it holds them in an image list (as code does) or not
        // (as the loader does). Neither it nor an AUI notebook has page
        // images to ask for (asked by class name, so that a program without
        // the AUI library can describe its windows).
        auto* tools = dynamic_cast<wxToolbook*>(book);
        const bool pageImages = !tools && ToolkitClassName(book) != "wxAuiNotebook";
        wxImageList* images = tools ? nullptr : book->GetImageList();
        out += indent + "  pages selected=" + Number(book->GetSelection()) +
               " images=" + Number(images ? images->GetImageCount() : -1);
        if (images)
            out += " of " + Number(images->GetSize().x) + "x" + Number(images->GetSize().y);
        if (tools)
            out += " tools of " + Number(tools->GetToolBar()->GetToolBitmapSize().x) + "x" +
                   Number(tools->GetToolBar()->GetToolBitmapSize().y);
        for (size_t i = 0; i < book->GetPageCount(); ++i)
        {
            out += " " + Utf8(book->GetPageText(i));
            if (pageImages)
                out += "(" + Number(book->GetPageImage(i)) + ")";
            if (auto* tree = dynamic_cast<wxTreebook*>(book))
                out += tree->IsNodeExpanded(i) ? "+" : "";
        }
        out += "\n";
    }
    if (auto* list = dynamic_cast<wxListCtrl*>(window))
        if (!list->HasFlag(wxLC_VIRTUAL))
        {
            // Each item's text, colours and font ("-" for none of its own).
            auto colour = [](const wxColour& c) { return c.IsOk() ? Utf8(c.GetAsString(wxC2S_HTML_SYNTAX)) : "-"; };
            out += indent + "  list";
            for (long i = 0; i < list->GetItemCount(); ++i)
            {
                const wxFont font = list->GetItemFont(i);
                wxListItem item;
                item.SetId(i);
                item.SetMask(wxLIST_MASK_IMAGE);
                list->GetItem(item);
                out += " " + Utf8(list->GetItemText(i)) + "(" + colour(list->GetItemBackgroundColour(i)) + "," +
                       colour(list->GetItemTextColour(i)) + "," +
                       (font.IsOk() ? Number(font.GetWeight()) + "/" + Number(font.GetPointSize()) : "-") +
                       ",image=" + Number(item.GetImage()) + ")";
            }
            // A report's columns: their texts and images.
            if (list->InReportView())
                for (int i = 0; i < list->GetColumnCount(); ++i)
                {
                    wxListItem column;
                    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE);
                    list->GetColumn(i, column);
                    out += " column " + Utf8(column.GetText()) + "(image=" + Number(column.GetImage()) + ")";
                }
            // The image lists: their pictures' count and size.
            for (int which : {int(wxIMAGE_LIST_NORMAL), int(wxIMAGE_LIST_SMALL)})
            {
                const wxImageList* images = list->GetImageList(which);
                out += std::string(which == wxIMAGE_LIST_NORMAL ? " normal=" : " small=") +
                       (images ? Number(images->GetImageCount()) + " of " + Number(images->GetSize().x) + "x" +
                                     Number(images->GetSize().y)
                               : std::string("-"));
            }
            out += "\n";
        }
    if (auto* slider = dynamic_cast<wxSlider*>(window))
        out += indent + "  slider " + Number(slider->GetValue()) + " " + Number(slider->GetMin()) + ".." +
               Number(slider->GetMax()) + " line=" + Number(slider->GetLineSize()) +
               " page=" + Number(slider->GetPageSize()) + " ticks=" + Number(slider->GetTickFreq()) + "\n";
    if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(window))
        out += indent + "  spin " + Utf8(wxString::Format(wxT("%g %g..%g inc=%g digits=%u"), spin->GetValue(),
                                                           spin->GetMin(), spin->GetMax(), spin->GetIncrement(),
                                                           spin->GetDigits())) +
               "\n";
    // The native file control shows its folder once the events it posted
    // have run; without a wildcard it has no filter to ask for.
    if (auto* files = dynamic_cast<wxFileCtrl*>(window))
    {
        for (int i = 0; i < 50 && files->GetDirectory().empty(); ++i)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        // A folder that is not there shows the working folder, which the
        // loader's process and a generated program have each their own.
        const wxString folder = files->GetDirectory() == wxGetCwd() ? wxString(wxT("(working folder)"))
                                                                     : files->GetDirectory();
        out += indent + "  files dir=" + Utf8(folder) + " wildcard=" + Utf8(files->GetWildcard()) +
               (files->GetWildcard().empty() ? std::string() : " filter=" + Number(files->GetFilterIndex())) + "\n";
    }
    if (auto* animation = dynamic_cast<wxAnimationCtrlBase*>(window))
    {
        const wxAnimation shown = animation->GetAnimation();
        const wxBitmap still = animation->GetInactiveBitmap();
        out += indent + "  animation " +
               (shown.IsOk() ? Number(shown.GetSize().x) + "x" + Number(shown.GetSize().y) : std::string("-")) +
               (animation->IsPlaying() ? " playing" : "") + " still " +
               (still.IsOk() ? Number(still.GetWidth()) + "x" + Number(still.GetHeight()) : std::string("-")) + "\n";
    }
    if (auto* button = dynamic_cast<wxAnyButton*>(window))
        out += indent + "  pictures " + (button->GetBitmap().IsOk() ? "normal" : "-") + " " +
               (button->GetBitmapPressed().IsOk() ? "pressed" : "-") + "\n";
    if (auto* bar = dynamic_cast<wxToolBar*>(window))
    {
        out += indent + "  tools";
        for (size_t i = 0; i < bar->GetToolsCount(); ++i)
        {
            // Only a button has a kind and a state.
            const wxToolBarToolBase* tool = bar->GetToolByPos(int(i));
            const wxBitmap picture = tool->IsButton() ? tool->GetNormalBitmap() : wxBitmap();
            out += " " + Utf8(tool->GetLabel()) + "(" + Number(int(tool->GetStyle())) +
                   (picture.IsOk() ? "," + Number(picture.GetWidth()) + "x" + Number(picture.GetHeight()) : "") +
                   (tool->IsButton() ? "," + Number(int(tool->GetKind())) : std::string()) +
                   (tool->IsButton() && tool->IsToggled() ? ",on" : "") +
                   (tool->IsButton() && !tool->IsEnabled() ? ",off" : "") +
                   (tool->IsStretchable() ? ",stretch" : "") + ")";
            if (wxMenu* menu = tool->IsButton() ? tool->GetDropdownMenu() : nullptr)
                DescribeTreeMenu(menu, out, true);
        }
        out += "\n";
    }
    if (auto* bar = dynamic_cast<wxAuiToolBar*>(window))
    {
        // Each tool's label, kind (a separator's, a spacer's and a label's
        // too), proportion and picture size.
        out += indent + "  aui tools";
        for (size_t i = 0; i < bar->GetToolCount(); ++i)
        {
            const wxAuiToolBarItem* tool = bar->FindToolByIndex(int(i));
            const wxBitmapBundle& picture = tool->GetBitmapBundle();
            out += " " + Utf8(tool->GetLabel()) + "(" + Number(int(tool->GetKind())) + "," +
                   Number(tool->GetProportion()) +
                   (picture.IsOk() ? "," + Number(picture.GetDefaultSize().x) + "x" +
                                         Number(picture.GetDefaultSize().y)
                                   : std::string()) +
                   ")";
        }
        out += "\n";
    }
    if (auto* ribbon = dynamic_cast<wxRibbonBar*>(window))
        out += indent + "  ribbon pages=" + Number(long(ribbon->GetPageCount())) +
               " active=" + Number(ribbon->GetActivePage()) + " art=" +
               (dynamic_cast<wxRibbonAUIArtProvider*>(ribbon->GetArtProvider()) ? "aui" : "msw") + "\n";
    if (auto* page = dynamic_cast<wxRibbonPage*>(window))
        out += indent + "  icon=" + Number(page->GetIcon().IsOk()) + "\n";
    if (auto* panel = dynamic_cast<wxRibbonPanel*>(window))
        out += indent + "  icon=" + Number(panel->GetMinimisedIcon().IsOk()) + "\n";
    if (auto* buttons = dynamic_cast<wxRibbonButtonBar*>(window))
    {
        out += indent + "  buttons min=" + Number(buttons->GetMinSize().x) + "," + Number(buttons->GetMinSize().y);
        for (size_t i = 0; i < buttons->GetButtonCount(); ++i)
        {
            const int id = buttons->GetItemId(buttons->GetItem(i));
            const wxRect place = buttons->GetItemRect(id);
            out += " " + Number(place.x) + "," + Number(place.y) + "," + Number(place.width) + "x" +
                   Number(place.height) + (wxIsStockID(id) ? "/stock" : "");
        }
        out += "\n";
    }
    if (auto* gallery = dynamic_cast<wxRibbonGallery*>(window))
        out += indent + "  gallery items=" + Number(long(gallery->GetCount())) + "\n";
    if (auto* menus = dynamic_cast<wxMenuBar*>(window))
        for (size_t i = 0; i < menus->GetMenuCount(); ++i)
        {
            out += indent + "  menu " + Utf8(menus->GetMenuLabel(i)) + " ";
            DescribeTreeMenu(menus->GetMenu(i), out);
            out += "\n";
        }
    if (auto* box = dynamic_cast<wxStaticBox*>(window))
        if (wxWindow* label = LabelWindowOf::Of(*box))
            out += indent + "  label window id=" + LoaderIdName(label->GetId()) + "\n";
    if (auto* status = dynamic_cast<wxStatusBar*>(window))
    {
        out += indent + "  fields";
        for (int i = 0; i < status->GetFieldsCount(); ++i)
            out += " " + Number(status->GetField(i).GetStyle()) + "/" + Number(status->GetStatusWidth(i));
        out += "\n";
    }
    if (auto* frame = dynamic_cast<wxFrame*>(window))
        if (wxMenuBar* menus = frame->GetMenuBar())
            for (size_t i = 0; i < menus->GetMenuCount(); ++i)
            {
                out += indent + "  menu " + Utf8(menus->GetMenuLabel(i)) + (menus->IsEnabledTop(i) ? "" : " off") +
                       " items=" + Number(long(menus->GetMenu(i)->GetMenuItemCount())) + " ";
                DescribeTreeMenu(menus->GetMenu(i), out);
                out += "\n";
            }
    if (wxSizer* sizer = window->GetSizer())
        DescribeTreeSizer(sizer, depth + 1, out);
    // A ribbon page's scroll buttons are the bar's own, made and sized as
    // it lays its pages out.
    for (wxWindow* child : window->GetChildren())
        if (!dynamic_cast<wxMenuBar*>(child) && ToolkitClassName(child) != "wxRibbonPageScrollButton")
            DescribeTreeWindow(child, depth + 1, out);
}

// A flex grid sizer's growable rows or columns with their proportions,
// which the sizer keeps to itself.
struct GrowablesOf : wxFlexGridSizer
{
    static std::string Text(const wxFlexGridSizer& sizer, bool rows)
    {
        const wxArrayInt& indices = sizer.*(rows ? &GrowablesOf::m_growableRows : &GrowablesOf::m_growableCols);
        const wxArrayInt& proportions =
            sizer.*(rows ? &GrowablesOf::m_growableRowsProportions : &GrowablesOf::m_growableColsProportions);
        std::string text;
        for (size_t i = 0; i < indices.size(); ++i)
            text += (i ? "," : "") + Number(indices[i]) + ":" + Number(i < proportions.size() ? proportions[i] : -1);
        return text;
    }
};

inline void DescribeTreeSizer(wxSizer* sizer, int depth, std::string& out)
{
    const std::string indent(size_t(depth) * 2, ' ');
    out += indent + "sizer " + Utf8(sizer->GetClassInfo()->GetClassName()) + " min=" +
           Number(sizer->GetMinSize().x) + "," + Number(sizer->GetMinSize().y);
    if (auto* box = dynamic_cast<wxBoxSizer*>(sizer))
        out += " orient=" + Number(box->GetOrientation());
    if (auto* flex = dynamic_cast<wxFlexGridSizer*>(sizer))
        out += " direction=" + Number(flex->GetFlexibleDirection()) +
               " grow=" + Number(int(flex->GetNonFlexibleGrowMode())) + " growrows=" + GrowablesOf::Text(*flex, true) +
               " growcols=" + GrowablesOf::Text(*flex, false);
    if (auto* bag = dynamic_cast<wxGridBagSizer*>(sizer))
        out += " empty=" + Number(bag->GetEmptyCellSize().x) + "," + Number(bag->GetEmptyCellSize().y);
    out += "\n";
    for (wxSizerItem* item : sizer->GetChildren())
    {
        const wxSize minimum = item->GetMinSize();
        out += indent + "  item flag=" + Number(item->GetFlag()) + " border=" + Number(item->GetBorder()) +
               " proportion=" + Number(item->GetProportion());
        if (item->IsWindow())
            out += " window=" + Utf8(item->GetWindow()->GetName()) + " min=" +
                   Number(item->GetWindow()->GetMinSize().x) + "," + Number(item->GetWindow()->GetMinSize().y);
        else if (item->IsSpacer())
            out += " spacer=" + Number(minimum.x) + "," + Number(minimum.y);
        else
            out += " min=" + Number(minimum.x) + "," + Number(minimum.y);
        // The ratio only a shaped item keeps to (others have one from their
        // first size).
        if (item->GetFlag() & wxSHAPED)
            out += " ratio=" + Utf8(wxString::Format(wxT("%.3f"), item->GetRatio()));
        out += "\n";
        if (item->IsSizer())
            DescribeTreeSizer(item->GetSizer(), depth + 1, out);
    }
}

// The window and everything in it; a window that is not top-level (a
// panel) shows its minimum size too.
inline std::string DescribeTree(wxWindow* window)
{
    std::string out;
    DescribeTreeWindow(window, 0, out);
    if (!window->IsTopLevel())
        out += "  root min=" + Number(window->GetMinSize().x) + "," + Number(window->GetMinSize().y) + "\n";
    return out;
}
}  // namespace fwtree
