/*
 * Models a property sheet dialog in the designer: its properties, its live window, the C++ and XRC
 * made from it, and its test run. The sheet's window children are its pages, and each carries its
 * tab label and tab icon as properties of its own. RebuildLivePages is the centre of the live
 * side: adding, removing or recreating a child empties the book control and fills it again from
 * the child list, then the image list and page images follow. The sheet owns the live image list,
 * so the list must be taken from the book before it is deleted. The code generator numbers tab
 * pictures by the same rule as a live notebook, counting only pages that have an icon.
 */
#include "elements/wizards/propertysheetproxy.h"

#include <wx/bookctrl.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propdlg.h>
#include <wx/sizer.h>
#include <wx/toolbook.h>
#include <wx/choicebk.h>

#include "base/files/textfile.h"
#include "base/graphics/pictureclaims.h"
#include "base/graphics/imagehandlers.h"
#include "base/text/codetext.h"
#include "base/text/markup.h"
#include "base/ui/windowhelpers.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "elements/books/bookctrlproxy.h"
#include "elements/containers/dialogstyles.h"
#include "elements/controls/controlhelpers.h"
#include "elements/loadermaker.h"
#include "elements/containers/testrundialog.h"
#include "elements/window/propertysheetemulator.h"
#include "elements/wizards/propertysheettestdialog.h"
#include "elements/wizards/wizardproxy.h"
#include "framework/project.h"
#include "elements/window/testruncopy.h"
#include "model/codevalues.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbPropertySheetDialogProxy, wbDialogProxy);

namespace
{
const wxChar kSheetStyle[] = wxT("sheet-style");
const wxChar kSheetBase[] = wxT("wxPropertySheetDialog");

// The picture of a tab whose icon cannot be shown: a framed page, 23 by 13
// pixels, in six colours.
wxBitmap PlaceholderPicture()
{
    static const char* const xpm[] = {
        "23 13 6 1",       ". c #808080", "# c #FFFFFF", "a c #000080", "b c #C0C0C0", "c c #FF0000",
        "  c None",
        "                       ", " ..................... ", " .###################. ",
        " .#aaaaaaaaaaaaaaaaa#. ", " .#bbbbbbbbbbbbbbbbb#. ", " .#b#############b#b#. ",
        " .#b#ccccccccc###b#b#. ", " .#b#############b#b#. ", " .#bbbbbbbbbbbbbbbbb#. ",
        " .###################. ", " ..................... ", "                       ",
        "                       ",
    };
    return wxBitmap(xpm);
}

// A picture of the list's size: the 3.2 image list refuses a smaller one and
// splits a wider one into several images.
wxBitmap FitToList(const wxBitmap& bitmap, const wxSize& size)
{
    // A picture that already has the right size is returned as it is, without a trip through
    // wxImage.
    if (bitmap.GetWidth() == size.x && bitmap.GetHeight() == size.y)
        return bitmap;
    wxImage image = bitmap.ConvertToImage();
    // InitAlpha refuses an image that already has alpha and would turn a mask into alpha, so it
    // runs only for a picture with neither.
    if (!image.HasAlpha() && !image.HasMask())
        image.InitAlpha();
    image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

// Tells whether rebuilt pages should get design handlers, judged by the handler on top of the
// sheet's window. A window with nothing pushed is its own top handler and gives false; a sheet
// without a window gives true.
bool UsesDesignHandlers(wbProxy* sheet)
{
    wxWindow* window = sheet->GetLiveWindow();
    if (!window)
        return true;
    wxEvtHandler* top = window->GetEventHandler();
    return top != window && wbGetModelServices().IsDesignEventHandler(top);
}

// Falls back on "Tab" when the label's displayed text is empty, so the tab has something to show.
wxString TabLabel(wbProxy* page)
{
    wxString label = wbStringLiteral::GetDisplayString(page->GetPropertyString(wbPROP_TAB_LABEL));
    return label.empty() ? wxString(wxT("Tab")) : label;
}

// A null window ends the loop at once and gives wxNOT_FOUND, so callers may pass the live window
// of a child that has none yet.
int FindPageOf(wxBookCtrlBase* book, wxWindow* window)
{
    for (size_t i = 0; window && i < book->GetPageCount(); ++i)
        if (book->GetPage(i) == window)
            return int(i);
    return wxNOT_FOUND;
}
}  // namespace

wbPropertySheetDialogProxy::wbPropertySheetDialogProxy()
{
    m_name = kSheetBase;
}

wbPropertySheetDialogProxy::wbPropertySheetDialogProxy(const wbPropertySheetDialogProxy& other)
    : wbDialogProxy(other)
{
    // A copy starts without a live window, so it does not take the original's window for its own.
    m_liveWindow = nullptr;
}

wbPropertySheetDialogProxy::~wbPropertySheetDialogProxy()
{
    // A live book control still showing the list must not keep a pointer
    // to it.
    if (wxBookCtrlBase* book = GetLiveBookCtrl())
        if (book->GetImageList() == m_imageList)
            book->SetImageList(nullptr);
    // The book was given the list with SetImageList, which leaves ownership here, so the sheet has
    // to delete it.
    delete m_imageList;
}

void wbPropertySheetDialogProxy::DefineProperties(wbProxy* parent)
{
    wbTopLevelDefinition definition;
    definition.className = wxT("PropertySheetDialog");
    // wxDialog has none of the sheet's functions the generated class calls,
    // so the sheet's own class is the default.
    definition.baseClass = {_("The base class of the window - enter wxDialog, wxPanel or a custom class name, defined "
                              "separately."),
                            wxVariant(kSheetBase, wbPROP_BASE_CLASS), wxT("editablechoice"), {kSheetBase}};
    definition.afterDialogUnits = {{_("Check to show an OK button"), wxVariant(true, wxT("wxOK"))},
                                   {_("Check to show an Cancel button"), wxVariant(true, wxT("wxCANCEL"))},
                                   {_("Check to show a Help button"), wxVariant(true, wxT("wxHELP"))}};
    definition.groups = {wbCommonGroup::Appearance, wbCommonGroup::DataClass};
    // Adds the sheet styles first, under a style property of their own, so that their bits stay
    // apart from the window style and can be read back or written as code separately. The inner
    // block ends the first category scope before the window styles are added.
    definition.styles = [this] {
        wbProperties& properties = GetProperties();
        {
            wbPropertyCategoryScope scope(wbCATEGORY_STYLES);
            // The kinds of book share the exclusive group "sheet-kind", so they are alternatives.
            // Shrink-to-fit has an empty group and can be combined with any of them.
            const struct
            {
                const wxChar* name;
                bool on;
                const wxChar* exclusive;
                int bit;
                const char* help;
            } sheetFlags[] = {
                {wxT("wxPROPSHEET_DEFAULT"), true, wxT("sheet-kind"), wxPROPSHEET_DEFAULT,
                 "Uses the default look and feel for the controller window, normally a notebook except on Smartphone "
                 "where a choice control is used."},
                {wxT("wxPROPSHEET_TOOLBOOK"), false, wxT("sheet-kind"), wxPROPSHEET_TOOLBOOK,
                 "Uses a wxToolbook for the controller window."},
                {wxT("wxPROPSHEET_CHOICEBOOK"), false, wxT("sheet-kind"), wxPROPSHEET_CHOICEBOOK,
                 "Uses a wxChoicebook for the controller window."},
                {wxT("wxPROPSHEET_LISTBOOK"), false, wxT("sheet-kind"), wxPROPSHEET_LISTBOOK,
                 "Uses a wxListbook for the controller window."},
                {wxT("wxPROPSHEET_TREEBOOK"), false, wxT("sheet-kind"), wxPROPSHEET_TREEBOOK,
                 "Uses a wxTreebook for the controller window."},
                {wxT("wxPROPSHEET_SHRINKTOFIT"), false, wxT(""), wxPROPSHEET_SHRINKTOFIT,
                 "Shrinks the dialog window to fit the currently selected page (common behaviour for property sheets "
                 "on Mac OS X)."},
            };
            for (const auto& f : sheetFlags)
                properties
                    .AddProperty(new wbProperty(wxGetTranslation(f.help), wxVariant(f.on, f.name), wxEmptyString,
                                                kSheetStyle, f.exclusive, f.bit))
                    ->SetMinVersion(wxT("2.7.2"));
        }
        AddStyleProperties(this, wbDialogStyleFlags(false, true), 0x1f6d0000, 7);
        wbPropertyCategoryScope scope(wbCATEGORY_STYLES);
        wbAddContextHelpStyle(this);
    };
    DefineTopLevelProperties(this, parent, definition);
    // These two are set after DefineTopLevelProperties has run, because the style properties they
    // change are defined there or in the callback.
    GetProperties().SetPropertyBool(wxT("wxWS_EX_BLOCK_EVENTS"), true);
    GetProperties().SetPropertyBool(wxT("wxWS_EX_VALIDATE_RECURSIVELY"), true);
}

// --- live windows ------------------------------------------------------------------------

wxWindow* wbPropertySheetDialogProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    // Without a document, or with one that has no design panel, the sheet gets no live window.
    pmDocument* document = GetDocument();
    if (!document || !wbGetModelServices().GetDesignPanel(document))
        return nullptr;
    auto* emulator = new wbPropertySheetEmulator(parent, wxID_ANY, wxEmptyString, wxPoint(0, 0), GetSizeValue(true),
                                                 0x10010000, int(GetProperties().GetStyleValue(kSheetStyle)));
    // The button row is made once, here. A later change to the button properties therefore needs
    // new windows, which OnPropertyChanged asks for.
    emulator->CreateButtons(GetButtonFlags());
    emulator->SetElement(this);
    // The emulator starts hidden and has no pages yet; ApplyNewLiveWindowProperties fills it and
    // lays it out.
    emulator->Hide();
    return emulator;
}

// Combines the ticked buttons into toolkit flags: OK and Help without Cancel give wxOK | wxHELP,
// and none ticked gives 0.
int wbPropertySheetDialogProxy::GetButtonFlags() const
{
    int buttons = 0;
    const struct
    {
        const wxChar* name;
        int flag;
    } flags[] = {{wxT("wxOK"), wxOK}, {wxT("wxCANCEL"), wxCANCEL}, {wxT("wxHELP"), wxHELP}};
    for (const auto& f : flags)
        if (GetPropertyBool(f.name))
            buttons |= f.flag;
    return buttons;
}

void wbPropertySheetDialogProxy::ApplyNewLiveWindowProperties(bool designHandlers)
{
    // Making pages and applying properties can move the keyboard focus, so the window that had it
    // is remembered and gets it back at the end.
    wxWindow* focus = wxWindow::FindFocus();
    RebuildLivePages(designHandlers, true);
    if (auto* emulator = wxDynamicCast(m_liveWindow, wbPropertySheetEmulator))
    {
        // The layout needs the pages in the book, so it follows RebuildLivePages.
        emulator->LayoutDialog();
        emulator->Hide();
    }
    ApplyAllProperties(false);
    if (focus && focus != wxWindow::FindFocus())
        focus->SetFocus();
}

bool wbPropertySheetDialogProxy::DestroyLiveWindow()
{
    return wbDialogProxy::DestroyLiveWindow();
}

// The live window is the emulator on the design surface or a real property sheet dialog otherwise;
// both hold their pages in a book control, which is the client window. Any other window, or none,
// gives null.
wxWindow* wbPropertySheetDialogProxy::GetLiveClientWindow() const
{
    if (auto* emulator = wxDynamicCast(m_liveWindow, wbPropertySheetEmulator))
        return emulator->GetBookCtrl();
    if (auto* dialog = wxDynamicCast(m_liveWindow, wxPropertySheetDialog))
        return dialog->GetBookCtrl();
    return nullptr;
}

// The book control covers the sheet's page area and receives events there itself, so it gets a
// design handler in addition to the one the base class pushes.
void wbPropertySheetDialogProxy::PushDesignHandler(bool designHandlers)
{
    wbDialogProxy::PushDesignHandler(designHandlers);
    wxWindow* client = GetLiveClientWindow();
    if (!designHandlers || !client)
        return;
    wbModelServices& services = wbGetModelServices();
    wxEvtHandler* top = client->GetEventHandler();
    // A design handler already on top means an earlier call did the work; a second one would need
    // a second pop.
    if (top != client && services.IsDesignEventHandler(top))
        return;
    if (wxEvtHandler* handler = services.CreateDesignEventHandler(this))
        client->PushEventHandler(handler);
}

// The counterpart of PushDesignHandler. The toolkit expects pushed handlers to be gone before a
// window is destroyed, so the book's handler is taken off as well as the sheet's.
void wbPropertySheetDialogProxy::PopDesignHandler()
{
    wbDialogProxy::PopDesignHandler();
    wxWindow* client = GetLiveClientWindow();
    if (!client)
        return;
    wbModelServices& services = wbGetModelServices();
    wxEvtHandler* top = client->GetEventHandler();
    // A window that is its own top handler has nothing to pop. The true argument deletes the
    // handler along with removing it.
    if (top != client && (services.IsDesignEventHandler(top) || services.IsPrototypeEventHandler(top)))
        client->PopEventHandler(true);
}

void wbPropertySheetDialogProxy::LayoutLiveWindow()
{
    if (!m_liveWindow)
        return;
    m_liveWindow->Layout();
    if (m_liveWindow->GetSizer() && GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        m_liveWindow->GetSizer()->Fit(m_liveWindow);
    // Fit may have changed the window's size, so the children are laid out once more within the
    // new one.
    m_liveWindow->Layout();
}

bool wbPropertySheetDialogProxy::OnChildAdded(wbProxy* child)
{
    // A page has its tab's label and icon from the start, also in a sheet
    // without live windows (one being imported).
    if (child && child->IsWindowElement())
        DefinePageProperties(child);
    RebuildLivePages(UsesDesignHandlers(this), true);
    return true;
}

void wbPropertySheetDialogProxy::OnChildRemoved(wbProxy*, bool)
{
    // The book is filled again from the remaining children, which also brings the tab pictures and
    // their indexes up to date.
    RebuildLivePages(UsesDesignHandlers(this), true);
}

bool wbPropertySheetDialogProxy::OnChildRecreated(wbProxy*)
{
    RebuildLivePages(UsesDesignHandlers(this), true);
    return true;
}

// Takes the child's page out of the book while leaving its window alive, as RemovePage does not
// destroy it. The result is false whether or not a page was found.
bool wbPropertySheetDialogProxy::RemoveLiveChild(wbProxy* child)
{
    wxBookCtrlBase* book = GetLiveBookCtrl();
    if (book && child->IsWindowElement())
    {
        const int page = FindPageOf(book, child->GetLiveWindow());
        if (page != wxNOT_FOUND)
            book->RemovePage(page);
    }
    return false;
}

// Brings the page's tab to the front. A child that is no window element, or is not in the book,
// changes nothing.
void wbPropertySheetDialogProxy::MakeChildVisible(wbProxy* child)
{
    wxBookCtrlBase* book = GetLiveBookCtrl();
    if (!book || !child->IsWindowElement())
        return;
    const int page = FindPageOf(book, child->GetLiveWindow());
    if (page != wxNOT_FOUND)
        book->SetSelection(page);
}

wbPropertyChange wbPropertySheetDialogProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    if (name == wxT("wxOK") || name == wxT("wxCANCEL") || name == wxT("wxHELP"))
    {
        // A change that does not come from the user just keeps its new value, without rebuilding
        // windows. The new button row then appears when the live windows are next made.
        if (interactive)
            GetContextProxy()->RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    return wbDialogProxy::OnPropertyChanged(property, previous, interactive);
}

// --- pages, tab labels and tab icons -------------------------------------------------------

void wbPropertySheetDialogProxy::DefinePageProperties(wbProxy* page)
{
    // Runs on each rebuild as well as when a page is added, so a label or icon property already
    // defined by the class is left alone and keeps its value. The label comes first because the
    // icon is placed relative to it.
    wbProperties& properties = page->GetProperties();
    wbProperty* label = properties.FindProperty(wbPROP_TAB_LABEL);
    if (!label || !label->IsDefinedByClass())
        properties.AddProperty(new wbProperty(_("The book control tab label."), wxVariant(wxT("Tab"), wbPROP_TAB_LABEL)),
                               wbPROP_MEMBER_VARIABLE_NAME);
    wbProperty* icon = properties.FindProperty(wbPROP_TAB_ICON);
    if (!icon || !icon->IsDefinedByClass())
        properties.AddProperty(
            new wbProperty(_("The book control tab icon."), wxVariant(wxString(), wbPROP_TAB_ICON), wxT("image")),
            wbPROP_TAB_LABEL);
}

// Empties the book and adds the pages again in child order. With createMissing set, a page without
// a live window gets one first; without it such a page stays out of the book. Nothing happens
// while the sheet has no book control.
void wbPropertySheetDialogProxy::RebuildLivePages(bool designHandlers, bool createMissing)
{
    wxBookCtrlBase* book = GetLiveBookCtrl();
    if (!book)
        return;
    // The count is taken before the loop because it shrinks with each removal. The remaining pages
    // move down, so page 0 is removed each time; their windows survive and are reused below.
    const size_t count = book->GetPageCount();
    for (size_t i = 0; i < count; ++i)
        book->RemovePage(0);
    // The pages' windows first: the pictures are those of the live pages.
    std::vector<wbWindowProxy*> pages;
    for (wbProxy* child : m_children)
    {
        if (!child->IsWindowElement())
            continue;
        DefinePageProperties(child);
        if (!child->GetLiveWindow() && createMissing)
            child->CreateLiveWindows(designHandlers);
        // The cast relies on IsWindowElement, tested above, which marks the children that are
        // window proxies.
        pages.push_back(static_cast<wbWindowProxy*>(child));
    }
    // An empty page keeps room, as in a book of its own.
    wbApplyEmptyPageRoom(pages);
    if (wxDynamicCast(book, wxToolbook))
    {
        // A tool book needs its pictures before its first page.
        book->SetImageList(nullptr);
        UpdateLiveImageList();
        int k = 0;
        for (wbProxy* child : m_children)
        {
            if (child->IsWindowElement() && child->GetLiveWindow())
                book->AddPage(child->GetLiveWindow(), TabLabel(child), false, m_imageList ? k : -1);
            ++k;
        }
        return;
    }
    for (wbProxy* child : m_children)
        if (child->IsWindowElement() && child->GetLiveWindow())
            book->AddPage(child->GetLiveWindow(), TabLabel(child), false);
    // Other books take their pictures afterwards: the list first, then the page images that point
    // into it.
    UpdateLiveImageList();
    UpdateLivePageImages();
}

// Adds one entry per live page, an empty one for a page without an icon, and returns how many are
// set. Pages with "a.png", no icon and "b.png" give three entries and the result 2.
int wbPropertySheetDialogProxy::CollectTabIcons(wxArrayString& icons)
{
    int set = 0;
    for (wbProxy* child : m_children)
    {
        if (!child->IsWindowElement() || !child->GetLiveWindow())
            continue;
        const wxString icon = child->GetPropertyString(wbPROP_TAB_ICON);
        icons.Add(icon);
        if (!icon.empty())
            ++set;
    }
    return set;
}

// Makes the image list match the pages' current icons. The result is true when the book ends up
// with a list, and false when there is no book or no picture is needed.
bool wbPropertySheetDialogProxy::UpdateLiveImageList()
{
    wxBookCtrlBase* book = GetLiveBookCtrl();
    if (!book)
        return false;
    wxArrayString icons;
    const int set = CollectTabIcons(icons);
    const bool toolbook = wxDynamicCast(book, wxToolbook) != nullptr;
    // A tool book shows a picture on every tab, so it keeps a list while it
    // has pages at all.
    if (set == 0 && !(toolbook && !icons.empty()))
    {
        if (m_imageList)
        {
            // The book must let go of the list before it is deleted, or it would keep a pointer to
            // freed memory.
            book->SetImageList(nullptr);
            delete m_imageList;
            m_imageList = nullptr;
        }
        return false;
    }
    const wxSize size = GetImageListSize(icons);
    // A list of the right size is emptied and used again. An image list has one fixed picture
    // size, so another size needs a new list.
    if (m_imageList && m_imageList->GetSize() == size)
        m_imageList->RemoveAll();
    else
    {
        if (m_imageList)
        {
            book->SetImageList(nullptr);
            delete m_imageList;
        }
        m_imageList = new wxImageList(size.x, size.y, true, int(icons.size()));
    }
    for (const wxString& icon : icons)
    {
        wxBitmap picture;
        if (!icon.empty())
        {
            // An icon that cannot be loaded still adds a picture, since leaving it out would shift
            // the indexes of the icons after it.
            if (!LoadBitmapValue(picture, icon, wxEmptyString))
                picture = PlaceholderPicture();
        }
        else if (toolbook)
            picture = PlaceholderPicture();
        // In a notebook with icons on the first and third of three pages, the list holds two
        // pictures, 0 and 1. A tool book adds a placeholder for the second page and holds three.
        if (picture.IsOk())
            m_imageList->Add(FitToList(picture, size));
    }
    book->SetImageList(m_imageList);
    return true;
}

// The first page's icon sets the size for the whole list, and FitToList scales the others to it.
// No pages, no project, a first page without an icon, or a file that is missing or unreadable all
// give 16 by 16.
wxSize wbPropertySheetDialogProxy::GetImageListSize(const wxArrayString& icons)
{
    const wxSize standard(16, 16);
    pmProject* project = GetProject();
    if (icons.empty() || !project || icons[0].empty())
        return standard;
    wxString file = icons[0];
    // A relative name is looked up below the project's data folder.
    if (!IsAbsolutePathText(file))
        file = project->GetDataFolder() + wxT("/") + file;
    if (!wxFileExists(file))
        return standard;
    // The toolkit's decoders allocate what the header claims, and assert
    // when they cannot.
    wxString tooLarge;
    if (!gaCheckImageFileSize(file, gaIMAGE_PIXEL_LIMIT, tooLarge))
        return standard;
    EnsureImageHandlers();
    // Keeps the toolkit from reporting a file it cannot decode; the standard size is answer enough
    // here.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(file, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return standard;
    // A 16 by 15 picture uses the standard square size, while one of 24 by 24 sets the list to 24
    // by 24.
    if (image.GetWidth() == 16 && image.GetHeight() < 16)
        return standard;
    return image.GetSize();
}

bool wbPropertySheetDialogProxy::UpdateLivePageImages()
{
    wxBookCtrlBase* book = GetLiveBookCtrl();
    // A choice book has no tabs to put pictures on, so it is left out.
    if (!book || wxDynamicCast(book, wxChoicebook))
        return false;
    wxArrayString icons;
    if (CollectTabIcons(icons) == 0)
        return false;
    int page = 0;
    int image = 0;
    for (wbProxy* child : m_children)
    {
        if (!child->IsWindowElement() || !child->GetLiveWindow())
            continue;
        // The picture index moves on only at a page with an icon, while the page index moves on at
        // each live page. In a notebook with icons on the first and third pages, page 0 gets
        // picture 0 and page 2 gets picture 1.
        if (!child->GetPropertyString(wbPROP_TAB_ICON).empty())
            book->SetPageImage(page, image++);
        ++page;
    }
    return true;
}

// Brings one page's changed label or icon to the live book. Any other property is reported as not
// handled, so the page can deal with it.
wbPropertyChange wbPropertySheetDialogProxy::OnPageTabChanged(wbProxy* page, wbProperty* property, bool interactive)
{
    const wxString name = property->GetName();
    if (name != wbPROP_TAB_ICON && name != wbPROP_TAB_LABEL)
        return wbCHANGE_NOT_HANDLED;
    // A page being made is not shown yet; the sheet adds it when it is.
    wxBookCtrlBase* book = GetLiveBookCtrl();
    const int index = book ? FindPageOf(book, page->GetLiveWindow()) : wxNOT_FOUND;
    if (index == wxNOT_FOUND)
        return wbCHANGE_APPLIED;
    if (name == wbPROP_TAB_ICON)
    {
        // One changed icon can alter the list's size and the later indexes, so the list and the
        // page images are both redone in full, list first.
        UpdateLiveImageList();
        UpdateLivePageImages();
        return wbCHANGE_APPLIED;
    }
    // A label edited by the user in a tool book has the sheet's windows recreated; other cases
    // just change the tab's text in place.
    if (wxDynamicCast(book, wxToolbook) && interactive)
    {
        RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    book->SetPageText(index, TabLabel(page));
    return wbCHANGE_APPLIED;
}

// --- generated code --------------------------------------------------------------------------

bool wbPropertySheetDialogProxy::GenerateImageListCode(wxString& output)
{
    wxArrayString icons;
    int set = 0;
    for (wbProxy* child : m_children)
    {
        if (!child->IsWindowElement())
            continue;
        icons.Add(child->GetPropertyString(wbPROP_TAB_ICON));
        if (!icons.Last().empty())
            ++set;
    }
    if (set == 0)
        return false;
    const wxString v = GetVariableName();
    output += wxT("\twxImageList* ") + v + wxString::Format(wxT("ImageList = new wxImageList(16, 16, true, %d);\n"), set);
    output += wxT("\t{\n");
    // Icon variables are named by page and added in order: icons on pages 0 and 2 give names
    // ending in Icon0 and Icon2, at list positions 0 and 1. The block written around them keeps
    // these names local to it.
    for (size_t i = 0; i < icons.size(); ++i)
    {
        if (icons[i].empty())
            continue;
        const wxString icon = v + wxString::Format(wxT("Icon%u"), unsigned(i));
        // GTK's wxIcon cannot be made from a bitmap: the icon form it is.
        output += wxT("\t\twxIcon ") + icon + wxT("(") + GenerateImageExpression(icons[i], wbIMAGE_ICONS) + wxT(");\n");
        output += wbGenerateImageListAdd(v + wxT("ImageList"), icon, 16, 16);
    }
    output += wxT("\t}\n");
    return true;
}

// Writes the body of the sheet's Create function. The order of the generated calls matters: styles
// before the window exists, then buttons and controls, then the layout that sizes the dialog
// around them.
void wbPropertySheetDialogProxy::GenerateCreateBody(wxString& body, int flags)
{
    const wxString target = GetTargetWxVersion();
    const wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, target);
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    // The sheet style decides which kind of book control the base class makes during Create, so it
    // has to be set before that call.
    const wxString sheet = GetProperties().GetStyleString(kSheetStyle, target);
    if (!sheet.empty())
        body += wxT("\tSetSheetStyle(") + sheet + wxT(");\n");
    const bool cpp = (flags & wbGEN_CPP) != 0;
    if (cpp)
        body += wxT("\t") + GetBaseClassName() + wxT("::Create( parent, id, caption, pos, size, style );\n\n") +
                wbGenerateDialogUnitPlacementCode(this, true);
    else
        body += wxT("\tSetParent(parent);\n");
    wxArrayString buttons;
    for (const wxChar* button : {wxT("wxOK"), wxT("wxCANCEL"), wxT("wxHELP")})
        if (GetPropertyBool(button))
            buttons.Add(button);
    // A file's buttons text that makes others than these (or a row of
    // none) is kept as it came: the code makes the row the loader makes of
    // it; an empty one makes no row.
    const wbKeptTags kept(this);
    if (buttons.empty() && !kept.Text(wxT("buttons")).empty())
    {
        buttons = wbLoaderSheetButtons(kept.Text(wxT("buttons")));
        // The kept text named no button the loader knows, so the generated call becomes
        // CreateButtons(0).
        if (buttons.empty())
            buttons.Add(wxT("0"));
    }
    // The row is written for C++ alone; in the XRC form the buttons come from the resource's
    // buttons tag.
    if (cpp && !buttons.empty())
        body += wxT("\tCreateButtons(") + wxJoin(buttons, wxT('|'), 0) + wxT(");\n");
    body += wxT("\tCreateControls();\n");
    body += GenerateSetNameCode(wxEmptyString);
    body += wbGenerateTopLevelIconCode(this, GetPropertyString(wbPROP_ICON));
    // LayoutDialog follows CreateControls because it measures the pages added there, and centring
    // follows because it depends on the resulting size.
    body += wxT("\tLayoutDialog();\n");
    if (GetPropertyBool(wxT("Centre")))
        body += wxT("\tCentre();\n");
    // Sash positions come last, after the layout has given the splitters their sizes.
    if (HasMultipleSplitterWindows())
    {
        body += wxT("\n");
        GenerateSashPositionCode(this, body, flags);
    }
}

wxString wbPropertySheetDialogProxy::GenerateXRCLoadingCode(int flags)
{
    wxString code;
    // In the XRC form the loader builds pages and pictures itself, so the code is a single
    // LoadObject call and the page loop below is not reached.
    if (flags & wbGEN_XRC)
    {
        code += wxT("\tif (!wxXmlResource::Get()->LoadObject(this, GetParent(), ") +
                CppWideLiteral(wbXRCObjectName(this)) +
                wxT(", wxT(\"wxPropertySheetDialog\")))\n\t\twxLogError(wxT(\"Missing wxXmlResource::Get()->"
                    "Load() in OnInit()?\"));\n");
        return code;
    }
    const wxString variable = GetCodeVariable();
    code += wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + variable + wxT(" = this;\n\n");
    // AssignImageList hands the list to the book control, which deletes it, so the generated class
    // has nothing to clean up.
    if (GenerateImageListCode(code))
        code += wxT("\tGetBookCtrl()->AssignImageList(") + variable + wxT("ImageList);\n");
    else
        // The image list a file gave, as the loader gives it to the book.
        code += wbKeptXRCImageListCode(this, variable, wxT("GetBookCtrl()"));
    EnsureTrailingBlankLine(code);
    // Two counters run side by side: counter numbers the pictures and moves only at pages with an
    // icon, in step with GenerateImageListCode, while pageIndex counts each window page. Icons on
    // pages 0 and 2 give AddPage the picture numbers 0 and 1.
    int counter = 0;
    int pageIndex = 0;
    for (wbProxy* child : m_children)
    {
        if (!child->IsWindowElement())
            continue;
        code += child->GenerateCreationCodeTree(flags);
        // The platform condition encloses the AddPage call and what is kept for the page, so a
        // page left out on a platform is not added to the book there.
        code += child->GeneratePlatformIf(true);
        code += wbEmptyPageRoomCode(static_cast<wbWindowProxy*>(child));
        const wxString label = GenerateStringLiteral(this, child->GetPropertyString(wbPROP_TAB_LABEL));
        if (!child->GetPropertyString(wbPROP_TAB_ICON).empty())
            code += wxT("\tGetBookCtrl()->AddPage(") + child->GetVariableName() + wxT(", ") + label +
                    wxString::Format(wxT(", false, %d);\n"), counter++);
        else
            code += wxT("\tGetBookCtrl()->AddPage(") + child->GetVariableName() + wxT(", ") + label + wxT(");\n");
        // What an XRC import kept of the page (its selection) follows it.
        code += wbKeptXRCPageCode(child, wxT("GetBookCtrl()"), pageIndex++);
        code += child->GeneratePlatformEndif(true);
        EnsureTrailingBlankLine(code);
    }
    code += GenerateHelpTextCode(false, true);
    code += GenerateFontColourCode(wxT("this"));
    return code;
}

// --- descriptors -------------------------------------------------------------------------------

wxString wbPropertySheetDialogProxy::GetWxClassName()
{
    // An empty base class property falls back on the toolkit's own sheet class.
    const wxString base = GetPropertyString(wbPROP_BASE_CLASS);
    return base.empty() ? wxString(kSheetBase) : base;
}

void wbPropertySheetDialogProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    // Nothing is listed unless icons are asked for, since tab pictures and the sheet's own icon
    // are both made as icons.
    if (!(flags & wbIMAGE_ICONS))
        return;
    for (wbProxy* child : m_children)
        if (child->IsWindowElement())
            AddUniqueString(values, child->GetPropertyString(wbPROP_TAB_ICON));
    // Create sets the sheet's own icon through the same retrieval function.
    AddUniqueString(values, GetPropertyString(wbPROP_ICON));
}

void wbPropertySheetDialogProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbWindowProxy::GetHeaderIncludes(includes);
    // The list is shared with other contributors, so a header already in it is not added twice.
    if (includes.Index(wxT("wx/propdlg.h")) == wxNOT_FOUND)
        includes.Add(wxT("wx/propdlg.h"));
}

void wbPropertySheetDialogProxy::GetImplementationIncludes(wxArrayString& includes)
{
    wbWindowProxy::GetImplementationIncludes(includes);
    if (includes.Index(wxT("wx/bookctrl.h")) == wxNOT_FOUND)
        includes.Add(wxT("wx/bookctrl.h"));
    // The stand-in of a tab picture that cannot be made.
    if (includes.Index(wxT("wx/artprov.h")) == wxNOT_FOUND)
        includes.Add(wxT("wx/artprov.h"));
}

wxString wbPropertySheetDialogProxy::GetDescription()
{
    // A sheet titled Options with id name ID_OPTIONS, width 400 and height -1 starts as "'Options'
    // (ID_OPTIONS) is a wxPropertySheetDialog with width=400, default height."
    wxString text = wxT("'") + wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_TITLE)) + wxT("'");
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" is a ") + GetWxClassName() + wxT(" with");
    const long width = GetPropertyLong(wbPROP_WIDTH);
    const long height = GetPropertyLong(wbPROP_HEIGHT);
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    text += GetPropertyBool(wbPROP_FIT_TO_CONTENT) ? wxT(" It will be sized to fit its content initially.")
                                                   : wxT(" It will not be sized to fit its content initially.");
    if (GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE) & wxRESIZE_BORDER)
        text += _("The window is resizeable by the user.");
    // Escaping comes after the title, id and class name have been put in, so markup characters in
    // any of them are shown as text.
    EscapeMarkup(text, true);
    return text;
}

// --- the test run ----------------------------------------------------------------------------

bool wbPropertySheetDialogProxy::RunPreview(bool, bool)
{
    auto* copy = new wbStandalonePropertySheetDialogProxy;
    wbFillTestRunCopy(this, copy);
    auto* document = wxDynamicCast(GetDocument(), wbDialogDocument);
    ApplyElementToolTip(copy);
    auto* dialog = wxDynamicCast(copy->GetLiveWindow(), wbPropertySheetTestingDialog);
    if (!dialog)
    {
        // Nothing to show; the copy has no one else to delete it.
        if (document)
            document->RemoveTemporaryProxy(copy);
        // The copy is cut off from the document and loses its windows before it is deleted, so
        // neither is left referring to a deleted element.
        copy->ClearDocumentRecursive();
        copy->DestroyLiveWindows();
        copy->DeleteRecursively(false);
        return false;
    }
    // SetSizeHints fits the dialog to its content and also makes that its smallest size.
    if (copy->GetPropertyBool(wbPROP_FIT_TO_CONTENT) && dialog->GetSizer())
        dialog->GetSizer()->SetSizeHints(dialog);
    copy->ApplySashPositions();
    wbUpdateAuiManagers(copy);
    const wxSize size = dialog->GetSize();
    // A dialog under 50 pixels in either direction is set to 100 by 100: one of 300 by 20 changes
    // in width as well as height.
    if (size.x < 50 || size.y < 50)
        dialog->SetSize(wxDefaultCoord, wxDefaultCoord, 100, 100, wxSIZE_USE_EXISTING);
    dialog->Centre(wxBOTH);
    // The dialog learns of the copy and the original before ShowModal, which does not return until
    // the run is over.
    dialog->SetElements(copy, this);
    wbTestingDialog::NotifyWindowShown(dialog);
    dialog->ShowModal();
    dialog->Destroy();
    return true;
}

// Lets code that holds a plain element pointer pass on a tab change without knowing the sheet's
// class. A parent of another class, or none, gives not handled.
wbPropertyChange wbPropertySheetPageChanged(wbProxy* sheet, wbProxy* page, wbProperty* property, bool interactive)
{
    auto* owner = dynamic_cast<wbPropertySheetDialogProxy*>(sheet);
    return owner ? owner->OnPageTabChanged(page, property, interactive) : wbCHANGE_NOT_HANDLED;
}

void wbPropertySheetDialogProxy::WriteXRCPageTags(wbProxy* page, wbXRCExporter& exporter, int level)
{
    // Limited to the sheet's direct children, since an element deeper inside a page is not a page
    // of this book.
    if (page->GetParent() == this)
        wbWriteEmptyPageRoomTag(page, exporter, level);
}

void wbPropertySheetDialogProxy::RelayoutLiveWindow()
{
    std::vector<wbWindowProxy*> pages;
    for (wbProxy* child : m_children)
        if (child->IsWindowElement())
            pages.push_back(static_cast<wbWindowProxy*>(child));
    // When the room given to empty pages has changed, the book's cached best size is out of date
    // and must be dropped before the base class lays the window out.
    if (wbApplyEmptyPageRoom(pages))
        if (wxWindow* book = GetLiveClientWindow())
            book->InvalidateBestSize();
    wbDialogProxy::RelayoutLiveWindow();
}

void wbPropertySheetDialogProxy::WriteXRCTopLevelTags(wbXRCExporter& exporter, int level)
{
    // The names are gathered in a fixed order: OK and Cancel give "wxOK|wxCANCEL". With no button
    // ticked the tag is left out.
    wxArrayString buttons;
    for (const wxChar* button : {wxT("wxOK"), wxT("wxCANCEL"), wxT("wxHELP")})
        if (GetPropertyBool(button))
            buttons.Add(button);
    if (!buttons.empty())
        exporter.WriteStringTag(wxT("buttons"), wxJoin(buttons, wxT('|'), 0), level);
}

// Describes the sheet to the element catalogue: its menu entry, its creation template, and the XRC
// class whose nodes are handed to ReadXRCTags on import. New sheets start a document of their own.
std::vector<wbElementKind> wbPropertySheetDialogProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_PROPERTY_SHEET, "Managed Windows", 30, "wxPropertySheetDialog")
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 50)
            .MenuLabel(wxTRANSLATE("Add P&roperty Sheet Dialog"))
            .MenuHelp(wxTRANSLATE("Adds a wxPropertySheetDialog."))
            .ReadsXRC("wxPropertySheetDialog", &ReadXRCTags, wbXRC_TOP_LEVEL | wbXRC_DIALOG_UNITS)
            .Template("%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A property sheet dialog shows a number of pages, using the appropriate presentation for the platform. Add wxPanel elements to the dialog and populate each page with a top-level sizer, and further child elements."))
            .Parent(wbPARENT_NEW_DOCUMENT)
            .HowToTopic("How to work with wxPropertySheetDialog")
            .MakesNewDesign()
            .NewDesignCaption(wxTRANSLATE("Add New Property Sheet Dialog"))
            .BaseClasses("wxPropertySheetDialog"),
    };
}

// A plain function with the signature the catalogue entry expects; the reading itself is the
// importer's work.
void wbPropertySheetDialogProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadPropertySheetDialog(element, node);
}
