// The tags the toolkit's XRC loader reads for each class it makes, as its
// handlers read them: which tag, how its value is read and what an absent
// tag gives. The table is the record's; a row says
//   "tag kind", "tag kind=default" or "tag word:one/two=default"
// for each tag, separated by commas, where a kind is one of text, plain,
// bool, long, float, size, dim, pair, colour, bitmap, animation, font,
// direction, styles, word, names (a word of the names the class's record
// keeps for the tag), items, imagelist and objects.
#include "model/toolkitclasses.h"

#include <algorithm>
#include <map>

namespace
{
// Rows are written by hand and not read directly by the lookups: Rows() parses them once into maps
// keyed on m_className, "@holder" part included. In the present table the two flags are never both
// true, but both can be false, as for the ribbon's classes and the sizers, so neither can be
// worked out from the other.
struct TagRow
{
    // The class, with "@holder" where the handler reads it in one holder.
    const wxChar* m_className;
    // Whether the loader sets the object up as every window.
    bool m_window;
    // ParseTags splits this text at commas, so no name or default in it may contain one. An empty
    // text is a class the table knows but gives no tags of its own; wbLoaderTagClasses still lists
    // it.
    const wxChar* m_tags;
    // Whether the loader makes a window of the class with its position, size
    // and style alone and sets up nothing more of it.
    bool m_leftUnset = false;
};

// The pictures a button shows beside its label, as the button, toggle
// button and command link handlers read them.
#define FW_BUTTON_PICTURES \
    "bitmap bitmap, bitmapposition direction=wxLEFT, pressed bitmap, focus bitmap, disabled bitmap, current bitmap"
// These fragments are plain narrow literals so that they join the neighbouring literals inside
// wxT(), which sets the prefix of the whole string. Each carries no comma at either end, so the
// row using it must write the ", " between parts. The simple book's and AUI notebook's page rows
// spell out their tags because they take no "image".
#define FW_BOOK_PAGE "label text, selected bool=0, bitmap bitmap, image long"
// The choice, list, tool and tree books' handlers make the book and its
// pages and set nothing of the window up: its font, colours, extra style,
// tool tip, help, variant, state and focus are the toolkit's own.
#define FW_UNSET_BOOK "pos size, size size, style styles, imagelist imagelist"
// Ends the rows of the sizers that use it, after their own tags. wxStdDialogButtonSizer does not
// use it and so has neither tag.
#define FW_SIZER "minsize size, hideitems bool=0"
// Shared by wxToolBar and wxAuiToolBar; a tag that one of them alone reads, such as
// "dontattachtoframe", belongs in that class's row and not here.
#define FW_TOOL_BAR "bitmapsize pair, margins size, packing long=-1, separation long=-1"
// Holds what a tool has in both kinds of tool bar. "checked" is left out because the
// "tool@wxAuiToolBar" row does not have it; the plain "tool" row adds it after this text.
#define FW_TOOL                                                                                                    \
    "label text, bitmap bitmap, bitmap2 bitmap, radio bool=0, toggle bool=0, dropdown objects, tooltip text, " \
    "longhelp text, disabled bool=0"
// Used by the dialog, the frames and the property sheet dialog, which adds "buttons". The wizard
// has its own list, with a "bitmap" and no "icon" or "centered".
#define FW_FRAME "title text, icon bitmap, centered bool=0"
// Names alone, joined by "/", to be put after "styles:". No "=" follows them in the rows, so
// "align" has no default.
#define FW_LIST_FORMATS "wxLIST_FORMAT_LEFT/wxLIST_FORMAT_RIGHT/wxLIST_FORMAT_CENTRE"
// Begins with the kind and not with a tag, so a row writes "orient " before it. Parsed, "orient"
// gets the kind "styles", the names wxHORIZONTAL and wxVERTICAL, and the default wxHORIZONTAL.
#define FW_ORIENT "styles:wxHORIZONTAL/wxVERTICAL=wxHORIZONTAL"
// The sizer handler's flag names.
#define FW_SIZER_FLAGS                                                                                          \
    "wxLEFT/wxRIGHT/wxTOP/wxBOTTOM/wxNORTH/wxSOUTH/wxEAST/wxWEST/wxALL/wxGROW/wxEXPAND/wxSHAPED/wxSTRETCH_NOT/" \
    "wxALIGN_CENTER/wxALIGN_CENTRE/wxALIGN_LEFT/wxALIGN_TOP/wxALIGN_RIGHT/wxALIGN_BOTTOM/"                     \
    "wxALIGN_CENTER_HORIZONTAL/wxALIGN_CENTRE_HORIZONTAL/wxALIGN_CENTER_VERTICAL/wxALIGN_CENTRE_VERTICAL/"      \
    "wxFIXED_MINSIZE/wxRESERVE_SPACE_EVEN_IF_HIDDEN"
// The same four tags stand in wbIsLoaderMadePictureTag for a "button" held by a wxRibbonButtonBar;
// a change to one list needs the same change in the other.
#define FW_RIBBON_PICTURES "bitmap bitmap, small-bitmap bitmap, disabled-bitmap bitmap, small-disabled-bitmap bitmap"

// A row with "@holder" replaces the plain row for that holder and adds nothing to it, so it must
// repeat each tag the two share. "button", "label" and "item" have holder rows alone, so in any
// other holder they have no tags. A name must stand here once: a second row would overwrite the
// first one's tags and flags, yet be listed twice by wbLoaderTagClasses. Row order shows in that
// list and nowhere else.
const TagRow kTagRows[] = {
    // Controls, in the order of the toolkit's handlers.
    {wxT("wxActivityIndicator"), true, wxT("running bool=0")},
    {wxT("wxAnimationCtrl"), true, wxT("animation animation, inactive-bitmap bitmap, hidden bool=0")},
    {wxT("wxGenericAnimationCtrl"), true, wxT("animation animation, inactive-bitmap bitmap, hidden bool=0")},
    {wxT("wxBannerWindow"), true,
     wxT("direction direction=wxLEFT, gradient-start colour, gradient-end colour, bitmap bitmap, title text, "
         "message text")},
    {wxT("wxBitmapButton"), true,
     wxT("close bool=0, bitmap bitmap, default bool=0, pressed bitmap, selected bitmap, focus bitmap, "
         "disabled bitmap, current bitmap, hover bitmap")},
    {wxT("wxBitmapComboBox"), true, wxT("selection long=-1, value text, objects objects")},
    {wxT("ownerdrawnitem"), false, wxT("text text, bitmap bitmap")},
    {wxT("wxButton"), true, wxT("label text, default bool=0, " FW_BUTTON_PICTURES ", margins size")},
    {wxT("wxCalendarCtrl"), true, wxT("")},
    {wxT("wxCheckBox"), true, wxT("label text, checked long=0")},
    {wxT("wxCheckListBox"), true, wxT("content items")},
    {wxT("wxChoice"), true, wxT("selection long=-1, content items")},
    {wxT("wxColourPickerCtrl"), true, wxT("value colour=#000000")},
    {wxT("wxCommandLinkButton"), true, wxT("label text, note text, default bool=0, " FW_BUTTON_PICTURES)},
    {wxT("wxCollapsiblePane"), true, wxT("label text, collapsed bool=0")},
    {wxT("panewindow"), false, wxT("objects objects")},
    {wxT("wxComboBox"), true, wxT("selection long=-1, content items, value text, hint text")},
    {wxT("wxComboCtrl"), true, wxT("value text")},
    {wxT("wxDataViewCtrl"), true, wxT("")},
    {wxT("wxDataViewListCtrl"), true, wxT("")},
    {wxT("wxDataViewTreeCtrl"), true, wxT("imagelist imagelist")},
    {wxT("wxDatePickerCtrl"), true, wxT("null-text text")},
    {wxT("wxDirPickerCtrl"), true, wxT("value plain, message text")},
    {wxT("wxEditableListBox"), true, wxT("label text, content items")},
    {wxT("wxFileCtrl"), true, wxT("defaultdirectory text, defaultfilename text, wildcard plain")},
    {wxT("wxFilePickerCtrl"), true, wxT("value plain, message text, wildcard plain")},
    {wxT("wxFontPickerCtrl"), true, wxT("value font")},
    {wxT("wxGauge"), true, wxT("range long=100, value long")},
    {wxT("wxGenericDirCtrl"), true, wxT("defaultfolder text, filter text, defaultfilter long=0")},
    {wxT("wxGrid"), true, wxT("")},
    {wxT("wxHtmlWindow"), true, wxT("borders dim, url plain, htmlcode text")},
    {wxT("wxSimpleHtmlListBox"), true, wxT("selection long=-1, content items")},
    {wxT("wxHyperlinkCtrl"), true, wxT("label text, url plain")},
    {wxT("wxInfoBar"), true, wxT("showeffect names, hideeffect names, effectduration long")},
    {wxT("button@wxInfoBar"), false, wxT("label text")},
    {wxT("wxListBox"), true, wxT("selection long=-1, content items")},
    {wxT("wxListCtrl"), true, wxT("imagelist imagelist, imagelist-small imagelist")},
    {wxT("listcol"), false, wxT("align styles:" FW_LIST_FORMATS ", text text, width long, image long")},
    {wxT("listitem"), false,
     wxT("align styles:" FW_LIST_FORMATS ", text text, bg colour, col long, data long, font font, "
         "state styles:wxLIST_STATE_FOCUSED/wxLIST_STATE_SELECTED, textcolour colour, "
         "textcolor colour, image long, bitmap bitmap, image-small long, bitmap-small bitmap")},
    {wxT("wxOwnerDrawnComboBox"), true,
     wxT("selection long=-1, content items, value text, buttonsize size")},
    {wxT("wxPanel"), true, wxT("")},
    {wxT("wxRadioButton"), true, wxT("label text, value bool=0")},
    {wxT("wxRadioBox"), true, wxT("label text, selection long=-1, content items, dimension long=1")},
    {wxT("wxRichTextCtrl"), true, wxT("value text")},
    {wxT("wxScrollBar"), true, wxT("value long=0, thumbsize long=1, range long=10, pagesize long=1")},
    {wxT("wxScrolledWindow"), true, wxT("scrollrate size")},
    {wxT("wxSimplebook"), true, wxT("")},
    {wxT("simplebookpage"), false, wxT("label text, selected bool=0")},
    {wxT("wxSlider"), true,
     wxT("value long=0, min long=0, max long=100, tickfreq long, pagesize long, linesize long, thumb long, "
         "tick long, selmin long, selmax long")},
    {wxT("wxSpinButton"), true, wxT("value long=0, min long=0, max long=100, inc long=1")},
    {wxT("wxSpinCtrl"), true, wxT("value long=0, min long=0, max long=100, inc long=1, base long=10")},
    {wxT("wxSpinCtrlDouble"), true, wxT("value float=0, min float=0, max float=100, inc float=1, digits long=0")},
    {wxT("wxSplitterWindow"), true,
     wxT("sashpos dim=0, minsize dim=-1, gravity float=0, orientation word:horizontal/vertical=horizontal")},
    {wxT("wxSearchCtrl"), true, wxT("value text, hint text")},
    // The status bar's handler sets it up as no window: it takes its style
    // alone.
    {wxT("wxStatusBar"), false, wxT("style styles, fields long=1, widths plain, styles names"), true},
    {wxT("wxStaticBitmap"), true, wxT("bitmap bitmap")},
    {wxT("wxStaticBox"), true, wxT("label text")},
    {wxT("wxStaticLine"), true, wxT("")},
    {wxT("wxStaticText"), true, wxT("label text, wrap dim=-1")},
    {wxT("wxStyledTextCtrl"), true, wxT("wrapmode styles:wxSTC_WRAP_NONE/wxSTC_WRAP_WORD/wxSTC_WRAP_CHAR/wxSTC_WRAP_WHITESPACE")},
    {wxT("wxTextCtrl"), true, wxT("value text, maxlength long, forceupper bool=0, hint text")},
    {wxT("wxToggleButton"), true, wxT("label text, " FW_BUTTON_PICTURES ", margins size, checked bool=0")},
    {wxT("wxBitmapToggleButton"), true,
     wxT("bitmap bitmap, pressed bitmap, focus bitmap, disabled bitmap, current bitmap, margins size, "
         "checked bool=0")},
    {wxT("wxTimePickerCtrl"), true, wxT("")},
    {wxT("wxTreeCtrl"), true, wxT("imagelist imagelist")},
    {wxT("unknown"), true, wxT("")},

    // Books and their pages.
    {wxT("wxNotebook"), true, wxT("imagelist imagelist")},
    {wxT("notebookpage"), false, wxT(FW_BOOK_PAGE)},
    {wxT("wxChoicebook"), false, wxT(FW_UNSET_BOOK), true},
    {wxT("choicebookpage"), false, wxT(FW_BOOK_PAGE)},
    {wxT("wxListbook"), false, wxT(FW_UNSET_BOOK), true},
    {wxT("listbookpage"), false, wxT(FW_BOOK_PAGE)},
    {wxT("wxToolbook"), false, wxT(FW_UNSET_BOOK), true},
    {wxT("toolbookpage"), false, wxT(FW_BOOK_PAGE)},
    {wxT("wxTreebook"), false, wxT(FW_UNSET_BOOK), true},
    {wxT("treebookpage"), false, wxT(FW_BOOK_PAGE ", depth long=0, expanded bool=0")},
    {wxT("wxAuiNotebook"), true, wxT("art-provider word:default/simple=default")},
    {wxT("notebookpage@wxAuiNotebook"), false, wxT("label text, selected bool=0, bitmap bitmap")},

    // Bars, tools and menus.
    {wxT("wxToolBar"), true, wxT(FW_TOOL_BAR ", dontattachtoframe bool=0")},
    {wxT("tool"), false, wxT(FW_TOOL ", checked bool=0")},
    {wxT("separator"), false, wxT("")},
    {wxT("space"), false, wxT("")},
    {wxT("wxAuiToolBar"), true, wxT(FW_TOOL_BAR)},
    {wxT("tool@wxAuiToolBar"), false, wxT(FW_TOOL)},
    {wxT("space@wxAuiToolBar"), false, wxT("proportion long=1, width long")},
    {wxT("label@wxAuiToolBar"), false, wxT("label text, width long=-1")},
    {wxT("wxMenuBar"), false, wxT("style styles:wxMB_DOCKABLE")},
    {wxT("wxMenu"), false, wxT("style styles:wxMENU_TEAROFF, label text, help text, enabled bool=1")},
    {wxT("wxMenuItem"), false,
     wxT("label text, accel text, extra-accels objects, radio bool=0, checkable bool=0, help text, bitmap bitmap, "
         "bitmap2 bitmap, enabled bool=1, checked bool=0")},
    {wxT("break"), false, wxT("")},

    // Top-level windows.
    {wxT("wxDialog"), true, wxT(FW_FRAME)},
    {wxT("wxFrame"), true, wxT(FW_FRAME)},
    {wxT("wxMDIParentFrame"), true, wxT(FW_FRAME)},
    {wxT("wxMDIChildFrame"), true, wxT(FW_FRAME)},
    {wxT("wxPropertySheetDialog"), true, wxT(FW_FRAME ", buttons text")},
    {wxT("propertysheetpage"), false, wxT(FW_BOOK_PAGE)},
    {wxT("wxWizard"), true,
     wxT("title text, bitmap bitmap, border long=-1, bitmap-placement names, bitmap-minwidth long=-1, "
         "bitmap-bg colour")},
    {wxT("wxWizardPageSimple"), true, wxT("bitmap bitmap")},

    // The AUI manager and its panes.
    {wxT("wxAuiManager"), false, wxT("style styles, perspective plain")},
    {wxT("wxAuiPaneInfo"), false,
     wxT("caption text, caption_visible bool, close_button bool, minimize_button bool, maximize_button bool, "
         "pin_button bool, gripper bool, pane_border bool, dock bool, float bool, top_dockable bool, "
         "bottom_dockable bool, left_dockable bool, right_dockable bool, dock_fixed bool, resizable bool, "
         "movable bool, floatable bool, floating_size size, min_size size, max_size size, best_size size, "
         "row long, layer long, default_pane bool, toolbar_pane bool, center_pane bool, centre_pane bool, "
         "direction long, top bool, bottom bool, left bool, right bool, center bool, centre bool")},

    // The ribbon, whose windows the loader does not set up as others.
    {wxT("wxRibbonBar"), false,
     wxT("pos size, size size, style styles, art-provider word:default/aui/msw=default")},
    {wxT("wxRibbonPage"), false, wxT("label text, icon bitmap, style styles")},
    {wxT("page"), false, wxT("label text, icon bitmap, style styles")},
    {wxT("wxRibbonPanel"), false, wxT("label text, icon bitmap, pos size, size size, style styles")},
    {wxT("panel"), false, wxT("label text, icon bitmap, pos size, size size, style styles")},
    {wxT("wxRibbonButtonBar"), false, wxT("pos size, size size, style styles")},
    {wxT("button@wxRibbonButtonBar"), false,
     wxT("label text, " FW_RIBBON_PICTURES ", help text, hybrid bool=0, disabled bool=0")},
    {wxT("wxRibbonGallery"), false, wxT("pos size, size size, style styles")},
    {wxT("item@wxRibbonGallery"), false, wxT("bitmap bitmap")},

    // Sizers and their items.
    {wxT("wxBoxSizer"), false, wxT("orient " FW_ORIENT ", " FW_SIZER)},
    {wxT("wxWrapSizer"), false,
     wxT("orient " FW_ORIENT ", flag styles:wxEXTEND_LAST_ON_EACH_LINE/wxREMOVE_LEADING_SPACES, " FW_SIZER)},
    {wxT("wxStaticBoxSizer"), false, wxT("orient " FW_ORIENT ", label text, windowlabel objects, " FW_SIZER)},
    {wxT("wxGridSizer"), false, wxT("rows long=0, cols long=0, vgap dim=0, hgap dim=0, " FW_SIZER)},
    {wxT("wxFlexGridSizer"), false,
     wxT("rows long=0, cols long=0, vgap dim=0, hgap dim=0, flexibledirection names, nonflexiblegrowmode names, "
         "growablerows plain, growablecols plain, " FW_SIZER)},
    {wxT("wxGridBagSizer"), false,
     wxT("vgap dim=0, hgap dim=0, empty_cellsize size, growablerows plain, growablecols plain, " FW_SIZER)},
    {wxT("wxStdDialogButtonSizer"), false, wxT("")},
    {wxT("button@wxStdDialogButtonSizer"), false, wxT("objects objects")},
    {wxT("sizeritem"), false,
     wxT("option long=0, flag styles:" FW_SIZER_FLAGS ", border dim=0, minsize size, ratio pair, cellpos pair, "
         "cellspan pair")},
    {wxT("spacer"), false,
     wxT("size size, option long=0, flag styles:" FW_SIZER_FLAGS ", border dim=0, minsize size, ratio pair, cellpos pair, "
         "cellspan pair")},
};

#undef FW_BUTTON_PICTURES
#undef FW_BOOK_PAGE
#undef FW_UNSET_BOOK
#undef FW_SIZER
#undef FW_TOOL_BAR
#undef FW_TOOL
#undef FW_FRAME
#undef FW_RIBBON_PICTURES
#undef FW_LIST_FORMATS
#undef FW_ORIENT
#undef FW_SIZER_FLAGS

// What the loader reads for every window it sets up; SetupWindow's tags,
// and the position, size and style its handlers construct it with.
const wxChar* const kWindowTags =
    wxT("pos size, size size, style styles, exstyle styles, variant word:normal/small/mini/large=normal, "
        "bg colour, ownbg colour, fg colour, ownfg colour, enabled bool=1, focused bool=0, tooltip text, "
        "font font, ownfont font, help text");

// Turns the kind word of a row into the value ParseTags stores. A new kind needs an entry here
// before a row can use it, since ParseTags passes over a word it does not find without reporting
// it.
const struct
{
    // The bare kind, compared exactly and with case, after the "=default" and ":names" parts have
    // been cut off.
    const wxChar* m_name;
    // "word" and "names" both give Word: they differ in where the allowed names come from, the row
    // itself or the class's record, and not in how the value is read.
    wbLoaderValue m_value;
} kValueNames[] = {
    {wxT("text"), wbLoaderValue::Text},           {wxT("plain"), wbLoaderValue::Plain},
    {wxT("bool"), wbLoaderValue::Bool},           {wxT("long"), wbLoaderValue::Long},
    {wxT("float"), wbLoaderValue::Float},         {wxT("size"), wbLoaderValue::Size},
    {wxT("dim"), wbLoaderValue::Dimension},       {wxT("pair"), wbLoaderValue::Pair},
    {wxT("colour"), wbLoaderValue::Colour},       {wxT("bitmap"), wbLoaderValue::Bitmap},
    {wxT("animation"), wbLoaderValue::Animation}, {wxT("font"), wbLoaderValue::Font},
    {wxT("direction"), wbLoaderValue::Direction}, {wxT("styles"), wbLoaderValue::Styles},
    {wxT("word"), wbLoaderValue::Word},           {wxT("names"), wbLoaderValue::Word},
    {wxT("items"), wbLoaderValue::Items},         {wxT("imagelist"), wbLoaderValue::ImageList},
    {wxT("objects"), wbLoaderValue::Objects},
};

// The row's text as tags; a kept tag's names come from the class's record.
std::vector<wbLoaderTag> ParseTags(const wxString& className, const wxString& text)
{
    std::vector<wbLoaderTag> tags;
    // The null escape character turns wxSplit's backslash escaping off, so every comma ends an
    // entry. The entry is taken by value because it is trimmed in place.
    for (wxString entry : wxSplit(text, wxT(','), wxT('\0')))
    {
        // Entries after the first begin with the space that follows the comma. Left there, "
        // selected bool=0" would be cut at that space and give an empty tag name.
        entry.Trim(true).Trim(false);
        // Covers the empty text of rows such as wxCalendarCtrl, as well as a doubled or trailing
        // comma, so that no nameless tag is stored.
        if (entry.empty())
            continue;
        wbLoaderTag tag;
        // Traced on "orientation word:horizontal/vertical=horizontal": the tag is "orientation",
        // the rest is cut at "=" into the default "horizontal" and "word:horizontal/vertical", and
        // that is cut at ":" into the kind "word" and the names "horizontal/vertical".
        tag.m_tag = entry.BeforeFirst(wxT(' '));
        wxString kind = entry.AfterFirst(wxT(' '));
        // The default has to be taken off before the names: cutting at ":" first would leave
        // "vertical=horizontal" as the last name. Without "=" the default is empty, which
        // wbLoaderTagDefault takes to mean that there is none.
        tag.m_default = kind.AfterFirst(wxT('='));
        kind = kind.BeforeFirst(wxT('='));
        const wxString names = kind.AfterFirst(wxT(':'));
        kind = kind.BeforeFirst(wxT(':'));
        for (const auto& value : kValueNames)
            if (kind == value.m_name)
                tag.m_value = value.m_value;
        // Names written in the row win. The record is consulted for the kind "names" alone, and
        // any other kind without a ":" part keeps an empty list.
        if (!names.empty())
            tag.m_names = wxSplit(names, wxT('/'), wxT('\0'));
        else if (kind == wxT("names"))
        {
            // Records are looked up by the bare class name, so a "@holder" part is dropped first.
            // If there is no record, or it keeps nothing for this tag, the list of names stays
            // empty. Kept names are separated by spaces, unlike the "/" of the rows.
            const wbToolkitClass* record = wbFindToolkitClass(className.BeforeFirst(wxT('@')));
            if (record)
                for (const wbKeptTagNames& kept : record->m_keptNames)
                    if (tag.m_tag == kept.m_tag)
                        tag.m_names = wxSplit(kept.m_names, wxT(' '), wxT('\0'));
        }
        tags.push_back(tag);
    }
    return tags;
}

// The table in the form the lookups use. The three maps are filled together and have the same
// keys, so a class found in one is in the others too.
struct ParsedRows
{
    // References to these vectors are handed out by wbLoaderTagsOf, which holds good because the
    // whole structure is constant once Rows() has made it.
    std::map<wxString, std::vector<wbLoaderTag>> m_tags;
    std::map<wxString, bool> m_window;
    std::map<wxString, bool> m_leftUnset;
    // Kept beside the maps because they sort by name, while this keeps the order of the table.
    wxArrayString m_classes;
};

// Parses the table on the first call and returns the same object from then on. The language makes
// that first call safe between threads, but wbFindToolkitClass runs during it through ParseTags,
// so it must not call back into a function that uses Rows(): entering the initialisation again is
// undefined behaviour.
const ParsedRows& Rows()
{
    static const ParsedRows rows = [] {
        ParsedRows made;
        for (const TagRow& row : kTagRows)
        {
            // The key is the name as written, so "tool" and "tool@wxAuiToolBar" are separate
            // entries.
            made.m_tags[row.m_className] = ParseTags(row.m_className, row.m_tags);
            made.m_window[row.m_className] = row.m_window;
            made.m_leftUnset[row.m_className] = row.m_leftUnset;
            made.m_classes.Add(row.m_className);
        }
        return made;
    }();
    return rows;
}
}  // namespace

// Looks for the row of the class in this holder first and then for the plain row. "tool" in a
// wxAuiToolBar gets the "tool@wxAuiToolBar" tags; in a wxToolBar, which has no such row, it gets
// those of "tool". The holder is compared by its exact name, so a class derived from it must be
// passed under the name used in the table. The tags of every window are not included;
// wbLoaderWindowTags has those.
const std::vector<wbLoaderTag>& wbLoaderTagsOf(const wxString& className, const wxString& holderClass)
{
    // Static because the function returns a reference, which has to outlive the call.
    static const std::vector<wbLoaderTag> none;
    const ParsedRows& rows = Rows();
    auto found = rows.m_tags.find(className + wxT("@") + holderClass);
    // With no holder the first search was for a key ending in "@", so its result is set aside and
    // the plain name is used.
    if (holderClass.empty() || found == rows.m_tags.end())
        found = rows.m_tags.find(className);
    // An unknown class and a known one with no tags both give an empty list; a caller that must
    // tell them apart can look in wbLoaderTagClasses.
    return found == rows.m_tags.end() ? none : found->second;
}

// Says whether the tags of wbLoaderWindowTags apply to the class besides its own. It takes no
// holder, and a name that has holder rows alone, such as "button", is not found and gives false;
// those rows all carry false as well.
bool wbLoaderSetsUpWindow(const wxString& className)
{
    const ParsedRows& rows = Rows();
    const auto found = rows.m_window.find(className);
    return found != rows.m_window.end() && found->second;
}

// Not the opposite of wbLoaderSetsUpWindow: wxRibbonBar gives false for both, while wxChoicebook
// gives false there and true here. A class the table does not hold gives false.
bool wbLoaderLeavesWindowUnset(const wxString& className)
{
    const ParsedRows& rows = Rows();
    const auto found = rows.m_leftUnset.find(className);
    return found != rows.m_leftUnset.end() && found->second;
}

// Tests the tag alone, whatever the class: "tooltip" is true and "label" is false. To know whether
// a given class really takes it, ask wbLoaderSetsUpWindow too, since some rows, such as
// wxRibbonBar's, list "pos" or "style" as tags of their own.
bool wbIsLoaderWindowTag(const wxString& tag)
{
    const std::vector<wbLoaderTag>& tags = wbLoaderWindowTags();
    return std::any_of(tags.begin(), tags.end(), [&tag](const wbLoaderTag& known) { return known.m_tag == tag; });
}

const std::vector<wbLoaderTag>& wbLoaderWindowTags()
{
    // Parsed with an empty class name, which works because kWindowTags has no tag of the kind
    // "names", the one kind that needs a class's record.
    static const std::vector<wbLoaderTag> tags = ParseTags(wxString(), kWindowTags);
    return tags;
}

// Returns true when an absent tag has a default, and puts it in value as the row's text. For a
// wxGauge, "range" gives "100", and "enabled" gives "1" from the window tags. Its "value" is
// listed without a default, so the result is false and value is emptied. A tag found in neither
// list gives false and leaves value as it was, so callers should rely on the result and not on
// value.
bool wbLoaderTagDefault(const wxString& className, const wxString& holderClass, const wxString& tag, wxString& value)
{
    // Reports whether the tag is listed, not whether it has a default; the callers below test
    // value for that after it has been written.
    auto find = [&](const std::vector<wbLoaderTag>& tags) {
        for (const wbLoaderTag& one : tags)
            if (one.m_tag == tag)
            {
                value = one.m_default;
                return true;
            }
        return false;
    };
    // A tag in the class's own row settles the matter even without a default, and the window tags
    // are then not tried.
    if (find(wbLoaderTagsOf(className, holderClass)))
        return !value.empty();
    // The order counts: window tags are searched just for a class set up as a window, and value is
    // tested after find has filled it. For a wxChoicebook, "enabled" therefore has no default
    // here.
    return wbLoaderSetsUpWindow(className) && find(wbLoaderWindowTags()) && !value.empty();
}

// Gives the names in table order, with "@holder" where a row has one. Such a full name can be
// passed to wbLoaderTagsOf as the class with an empty holder and finds its own row.
const wxArrayString& wbLoaderTagClasses()
{
    return Rows().m_classes;
}
