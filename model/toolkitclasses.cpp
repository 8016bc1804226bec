#include "model/toolkitclasses.h"

#include <cfloat>
#include <unordered_map>

#include <wx/object.h>

namespace
{
// A record as the table below writes it.
struct Row : wbToolkitClass
{
    explicit Row(const wxChar* className) { m_className = className; }
    Row& Header(const wxChar* header, const wxChar* before = nullptr)
    {
        m_header = header;
        m_headerBefore = before;
        return *this;
    }
    Row& Handler(const wxChar* handler, const wxChar* header)
    {
        m_handler = handler;
        m_handlerHeader = header;
        return *this;
    }
    Row& Made(const wxChar* arguments)
    {
        m_arguments = arguments;
        m_codeMakes = true;
        return *this;
    }
    Row& MadeByCode()
    {
        m_codeMakes = true;
        return *this;
    }
    Row& CodeClass(const wxChar* codeClass)
    {
        m_codeClass = codeClass;
        return *this;
    }
    Row& Styles(const wxChar* styles)
    {
        m_styles = styles;
        return *this;
    }
    Row& DefaultStyle(const wxChar* style, const wxChar* expansion = nullptr)
    {
        m_defaultStyle = style;
        m_defaultExpansion = expansion;
        return *this;
    }
    Row& KeptNames(const wxChar* tag, wxUniChar separator, const wxChar* names)
    {
        m_keptNames.push_back({tag, separator, names});
        return *this;
    }
    Row& KeptNumber(const wxChar* tag, double least, double most, bool zeroExcluded, bool whole)
    {
        m_keptNumbers.push_back({tag, least, most, zeroExcluded, whole});
        return *this;
    }
    Row& Pictures(const wxChar* tags, const wxChar* holder = nullptr)
    {
        m_pictures.push_back({holder, tags});
        // The loader asks their stock art as art of no client of its own.
        return Art(tags, wxT("wxART_OTHER"), wbArtSize::Client, holder);
    }
    Row& Art(const wxChar* tags, const wxChar* client, wbArtSize size = wbArtSize::Client,
             const wxChar* holder = nullptr, const wxChar* platform = nullptr)
    {
        m_art.push_back({holder, tags, client, size, false, platform});
        return *this;
    }
    // An image list's pictures.
    Row& ImageLists(const wxChar* tags = wxT("imagelist"))
    {
        return Art(tags, wxT("wxART_OTHER"), wbArtSize::ImageList);
    }
    // A top-level window's icon, asked as the frames' bundle of icons.
    Row& FrameIcon()
    {
        m_art.push_back({nullptr, wxT("icon"), wxT("wxART_FRAME_ICON"), wbArtSize::Client, true, nullptr});
        return *this;
    }
    // A button's pictures: its own the button's art, those of its states
    // art of no client of the loader's own.
    Row& ButtonPictures()
    {
        m_buttonPictures = true;
        return Art(wxT("bitmap"), wxT("wxART_BUTTON")).Art(wxT("pressed focus disabled current"), wxT("wxART_OTHER"));
    }
    Row& ItemPicture(const wxChar* tag)
    {
        m_itemPicture = tag;
        return *this;
    }
    Row& NoWindowExtraStyles()
    {
        m_windowExtraStyles = false;
        return *this;
    }
    Row& MadeByOwnHandlerOnly()
    {
        m_loaderMakes = false;
        return *this;
    }
    Row& Absent(const wxChar* tag, const wxChar* value)
    {
        m_absent.push_back({tag, value});
        return *this;
    }
};

const wxChar* const kDataViewStyles = wxT("wxDV_SINGLE wxDV_MULTIPLE wxDV_NO_HEADER wxDV_HORIZ_RULES "
                                          "wxDV_VERT_RULES wxDV_ROW_LINES wxDV_VARIABLE_LINE_HEIGHT");
const wxChar* const kShowEffectNames =
    wxT("wxSHOW_EFFECT_NONE wxSHOW_EFFECT_ROLL_TO_LEFT wxSHOW_EFFECT_ROLL_TO_RIGHT wxSHOW_EFFECT_ROLL_TO_TOP "
        "wxSHOW_EFFECT_ROLL_TO_BOTTOM wxSHOW_EFFECT_SLIDE_TO_LEFT wxSHOW_EFFECT_SLIDE_TO_RIGHT "
        "wxSHOW_EFFECT_SLIDE_TO_TOP wxSHOW_EFFECT_SLIDE_TO_BOTTOM wxSHOW_EFFECT_BLEND wxSHOW_EFFECT_EXPAND");
const wxChar* const kAuiManagerStyles =
    wxT("wxAUI_MGR_ALLOW_FLOATING wxAUI_MGR_ALLOW_ACTIVE_PANE wxAUI_MGR_TRANSPARENT_DRAG wxAUI_MGR_TRANSPARENT_HINT "
        "wxAUI_MGR_VENETIAN_BLINDS_HINT wxAUI_MGR_RECTANGLE_HINT wxAUI_MGR_HINT_FADE wxAUI_MGR_NO_VENETIAN_BLINDS_FADE "
        "wxAUI_MGR_LIVE_RESIZE wxAUI_MGR_DEFAULT");
const wxChar* const kDialogStyleExpansion = wxT("wxCAPTION|wxSYSTEM_MENU|wxCLOSE_BOX");
const wxChar* const kCommonArguments = wxT("{parent}, {id}, {pos}, {size}, {style}");

std::vector<wbToolkitClass> MakeRecords()
{
    static const wxString auiNotebookStyles = wxString(kAuiManagerStyles) + wxT(" wxAUI_NB_MIDDLE_CLICK_CLOSE");
    const Row rows[] = {
        // The classes whose handlers the application adds itself, in the
        // order it adds them.
        Row(wxT("wxRichTextCtrl"))
            .Header(wxT("wx/richtext/richtextctrl.h"))
            .MadeByOwnHandlerOnly()
            .Handler(wxT("wxRichTextCtrlXmlHandler"), wxT("wx/xrc/xh_richtext.h"))
            .Styles(wxT("wxTE_MULTILINE wxTE_PROCESS_ENTER wxTE_PROCESS_TAB wxRE_READONLY wxRE_CENTRE_CARET")),
        // One handler reads the styles of both with one table: a notebook
        // takes the manager's names too (as the bits they stand for), and
        // the middle click's close, which its element holds in its default
        // style alone.
        Row(wxT("wxAuiNotebook"))
            .Header(wxT("wx/aui/auibook.h"))
            .MadeByOwnHandlerOnly()
            .Handler(wxT("wxAuiXmlHandler"), wxT("wx/xrc/xh_aui.h"))
            .Styles(auiNotebookStyles.wx_str()),
        // The manager and its panes (below) are made by the code, as no
        // windows.
        Row(wxT("wxAuiManager"))
            .Header(wxT("wx/aui/framemanager.h"))
            .MadeByCode()
            .Handler(wxT("wxAuiXmlHandler"), wxT("wx/xrc/xh_aui.h"))
            .Styles(kAuiManagerStyles),
        // The AUI tool bar: the designer's element of it and a foreign
        // window of its class read from a file are made alike.
        Row(wxT("wxAuiToolBar"))
            .Header(wxT("wx/aui/auibar.h"))
            .Handler(wxT("wxAuiToolBarXmlHandler"), wxT("wx/xrc/xh_auitoolb.h"))
            .Made(kCommonArguments)
            .Styles(wxT("wxAUI_TB_TEXT wxAUI_TB_NO_TOOLTIPS wxAUI_TB_NO_AUTORESIZE wxAUI_TB_GRIPPER "
                        "wxAUI_TB_OVERFLOW wxAUI_TB_VERTICAL wxAUI_TB_HORZ_LAYOUT wxAUI_TB_HORIZONTAL "
                        "wxAUI_TB_PLAIN_BACKGROUND wxAUI_TB_HORZ_TEXT wxAUI_TB_DEFAULT_STYLE"))
            .DefaultStyle(wxT("wxAUI_TB_NO_AUTORESIZE")),
        Row(wxT("wxStyledTextCtrl"))
            .Header(wxT("wx/stc/stc.h"))
            .Handler(wxT("wxStyledTextCtrlXmlHandler"), wxT("wx/xrc/xh_styledtextctrl.h"))
            .Made(kCommonArguments),
        // A ribbon bar, its pages (the "page" pseudo-class among them),
        // panels ("panel"), button bars and galleries. The loader knows no
        // style of a page's or a panel's.
        Row(wxT("wxRibbonBar"))
            .Header(wxT("wx/ribbon/bar.h"))
            .Handler(wxT("wxRibbonXmlHandler"), wxT("wx/xrc/xh_ribbon.h"))
            .Made(kCommonArguments)
            // All but the toggle and help buttons, which the loader does
            // not know.
            .Styles(wxT("wxRIBBON_BAR_SHOW_PAGE_LABELS wxRIBBON_BAR_SHOW_PAGE_ICONS wxRIBBON_BAR_FLOW_HORIZONTAL "
                        "wxRIBBON_BAR_FLOW_VERTICAL wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS "
                        "wxRIBBON_BAR_SHOW_PANEL_MINIMISE_BUTTONS wxRIBBON_BAR_ALWAYS_SHOW_TABS "
                        "wxRIBBON_BAR_DEFAULT_STYLE wxRIBBON_BAR_FOLDBAR_STYLE"))
            .DefaultStyle(wxT("wxRIBBON_BAR_DEFAULT_STYLE"))
            // One art of these.
            .KeptNames(wxT("art-provider"), wxT(' '), wxT("default aui msw")),
        Row(wxT("wxRibbonPage"))
            .Header(wxT("wx/ribbon/page.h"))
            .Made(wxT("{parent}, {id}, {text:label}, {picture:icon}"))
            .Pictures(wxT("icon")),
        Row(wxT("page"))
            .Header(wxT("wx/ribbon/page.h"))
            .Made(wxT("{parent}, {id}, {text:label}, {picture:icon}"))
            .CodeClass(wxT("wxRibbonPage"))
            .Pictures(wxT("icon")),
        Row(wxT("wxRibbonPanel"))
            .Header(wxT("wx/ribbon/panel.h"))
            .Made(wxT("{parent}, {id}, {text:label}, {picture:icon}, {pos}, {size}"))
            .Pictures(wxT("icon")),
        Row(wxT("panel"))
            .Header(wxT("wx/ribbon/panel.h"))
            .Made(wxT("{parent}, {id}, {text:label}, {picture:icon}, {pos}, {size}"))
            .CodeClass(wxT("wxRibbonPanel"))
            .Pictures(wxT("icon")),
        Row(wxT("wxRibbonButtonBar")).Header(wxT("wx/ribbon/buttonbar.h")).Made(wxT("{parent}, {id}, {pos}, {size}")),
        Row(wxT("wxRibbonGallery")).Header(wxT("wx/ribbon/gallery.h")).Made(wxT("{parent}, {id}, {pos}, {size}")),

        // Windows the designer holds as foreign windows, having no element
        // of its own for them, which the generated code makes as the
        // loader's handlers construct them: a time picker with no time, an
        // info bar with its parent and identifier alone, a banner with its
        // direction, a command link with its label and note, a double spin
        // control with its range and no text of its own, a file control
        // with its folder, file and wildcard, an editable list box with its
        // label.
        Row(wxT("wxTimePickerCtrl"))
            .Header(wxT("wx/timectrl.h"))
            .Made(wxT("{parent}, {id}, wxDefaultDateTime, {pos}, {size}, {style}"))
            .Styles(wxT("wxTP_DEFAULT")),
        Row(wxT("wxSimplebook")).Header(wxT("wx/simplebook.h")).Made(kCommonArguments),
        Row(wxT("wxInfoBar"))
            .Header(wxT("wx/infobar.h"))
            .NoWindowExtraStyles()
            .Made(wxT("{parent}, {id}"))
            .KeptNames(wxT("showeffect"), wxT('|'), kShowEffectNames)
            .KeptNames(wxT("hideeffect"), wxT('|'), kShowEffectNames),
        Row(wxT("wxBannerWindow"))
            .Header(wxT("wx/bannerwindow.h"))
            .Made(wxT("{parent}, {id}, {direction}, {pos}, {size}, {style}"))
            .Pictures(wxT("bitmap")),
        Row(wxT("wxCommandLinkButton"))
            .Header(wxT("wx/commandlinkbutton.h"))
            .Made(wxT("{parent}, {id}, {text:label}, {text:note}, {pos}, {size}, {style}"))
            .ButtonPictures(),
        Row(wxT("wxDataViewCtrl")).Header(wxT("wx/dataview.h")).Made(kCommonArguments).Styles(kDataViewStyles),
        Row(wxT("wxDataViewListCtrl")).Header(wxT("wx/dataview.h")).Made(kCommonArguments).Styles(kDataViewStyles),
        Row(wxT("wxDataViewTreeCtrl"))
            .Header(wxT("wx/dataview.h"))
            .Made(kCommonArguments)
            .Styles(kDataViewStyles)
            .ImageLists(),
        Row(wxT("wxActivityIndicator"))
            .Header(wxT("wx/activityindicator.h"))
            .Made(kCommonArguments),
        Row(wxT("wxSpinCtrlDouble"))
            .Header(wxT("wx/spinctrl.h"))
            .NoWindowExtraStyles()
            .Made(wxT("{parent}, {id}, wxEmptyString, {pos}, {size}, {style}, {range}"))
            .Styles(wxT("wxSP_HORIZONTAL wxSP_VERTICAL wxSP_ARROW_KEYS wxSP_WRAP wxALIGN_LEFT wxALIGN_RIGHT wxALIGN_CENTER"))
            .DefaultStyle(wxT("wxSP_ARROW_KEYS"))
            .KeptNumber(wxT("min"), -FLT_MAX, FLT_MAX, false, false)
            .KeptNumber(wxT("max"), -FLT_MAX, FLT_MAX, false, false)
            .KeptNumber(wxT("value"), -FLT_MAX, FLT_MAX, false, false)
            .KeptNumber(wxT("inc"), -FLT_MAX, FLT_MAX, true, false)
            .KeptNumber(wxT("digits"), 0, 20, false, true),
        Row(wxT("wxFileCtrl"))
            .Header(wxT("wx/filectrl.h"))
            .Made(wxT("{parent}, {id}, {text:defaultdirectory}, {text:defaultfilename}, {wildcard}, {style}, {pos}, "
                      "{size}"))
            .Styles(wxT("wxFC_DEFAULT_STYLE wxFC_OPEN wxFC_SAVE wxFC_MULTIPLE wxFC_NOSHOWHIDDEN"))
            .DefaultStyle(wxT("wxFC_DEFAULT_STYLE")),
        // A child frame inside its parent frame's object, made with its
        // title (the designer's frame element stands for one of the file's
        // top level).
        Row(wxT("wxMDIChildFrame"))
            .Header(wxT("wx/mdi.h"))
            .Made(wxT("{parent}, {id}, {text:title}, {pos}, {size}, {style}"))
            .FrameIcon()
            .Styles(wxT("wxDEFAULT_FRAME_STYLE wxCAPTION wxSYSTEM_MENU wxRESIZE_BORDER wxMINIMIZE_BOX "
                        "wxMAXIMIZE_BOX wxCLOSE_BOX wxMINIMIZE wxMAXIMIZE wxCLIP_CHILDREN")),
        Row(wxT("wxEditableListBox"))
            .Header(wxT("wx/editlbox.h"))
            .Made(wxT("{parent}, {id}, {text:label}, {pos}, {size}, {style}"))
            .Styles(wxT("wxEL_ALLOW_NEW wxEL_ALLOW_EDIT wxEL_ALLOW_DELETE wxEL_NO_REORDER")),

        // Classes the designer has elements for, or holds as foreign
        // windows the user's code makes, with the headers that declare them.
        Row(wxT("wxAddRemoveCtrl")).Header(wxT("wx/addremovectrl.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxAnimationCtrl"))
            .Header(wxT("wx/animate.h"))
            .DefaultStyle(wxT("wxAC_DEFAULT_STYLE"))
            .Art(wxT("inactive-bitmap"), wxT("wxART_OTHER")),
        // The toolkit's animation header declares the generic control only
        // where it is the platform's own.
        Row(wxT("wxGenericAnimationCtrl"))
            .Header(wxT("wx/generic/animate.h"), wxT("wx/animate.h"))
            .DefaultStyle(wxT("wxAC_DEFAULT_STYLE"))
            .Art(wxT("inactive-bitmap"), wxT("wxART_OTHER"))
            .Styles(wxT("wxAC_DEFAULT_STYLE wxAC_NO_AUTORESIZE")),
        Row(wxT("wxBitmapComboBox")).Header(wxT("wx/bmpcbox.h")).ItemPicture(wxT("bitmap")),
        Row(wxT("wxCalendarCtrl")).Header(wxT("wx/calctrl.h")).MadeByOwnHandlerOnly(),
        // The generic calendar, which no handler of the loader makes.
        Row(wxT("wxGenericCalendarCtrl"))
            .Header(wxT("wx/generic/calctrlg.h"), wxT("wx/calctrl.h"))
            .MadeByOwnHandlerOnly(),
        // The books' handlers take the placements every book control
        // shares besides those of the book's own prefix.
        Row(wxT("wxChoicebook"))
            .ImageLists()
            .Header(wxT("wx/choicebk.h"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxBK_DEFAULT wxBK_TOP wxBK_BOTTOM wxBK_LEFT wxBK_RIGHT")),
        Row(wxT("wxCollapsiblePane")).Header(wxT("wx/collpane.h")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxCP_DEFAULT_STYLE")),
        Row(wxT("wxColourPickerCtrl"))
            .Header(wxT("wx/clrpicker.h"))
            .MadeByOwnHandlerOnly()
            .DefaultStyle(wxT("wxCLRP_DEFAULT_STYLE")),
        Row(wxT("wxComboCtrl")).Header(wxT("wx/combo.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxDatePickerCtrl")).Header(wxT("wx/datectrl.h")).DefaultStyle(wxT("wxDP_DEFAULT|wxDP_SHOWCENTURY")),
        Row(wxT("wxDirPickerCtrl")).Header(wxT("wx/filepicker.h")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxDIRP_DEFAULT_STYLE"))
            .Styles(wxT("wxDIRP_SMALL")),
        Row(wxT("wxFilePickerCtrl")).Header(wxT("wx/filepicker.h")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxFLP_DEFAULT_STYLE"))
            .Styles(wxT("wxFLP_SMALL")),
        Row(wxT("wxFontPickerCtrl"))
            .Header(wxT("wx/fontpicker.h"))
            .MadeByOwnHandlerOnly()
            .DefaultStyle(wxT("wxFNTP_DEFAULT_STYLE")),
        Row(wxT("wxGenericDirCtrl")).Header(wxT("wx/dirctrl.h")).MadeByOwnHandlerOnly()
            .Styles(wxT("wxDIRCTRL_MULTIPLE"))
            .Absent(wxT("filter"), wxT("")),
        Row(wxT("wxGrid")).Header(wxT("wx/grid.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxHeaderCtrl")).Header(wxT("wx/headerctrl.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxHtmlListBox")).Header(wxT("wx/htmllbox.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxHtmlWindow")).Header(wxT("wx/html/htmlwin.h")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxHW_SCROLLBAR_AUTO")),
        Row(wxT("wxHyperlinkCtrl")).Header(wxT("wx/hyperlink.h")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxHL_DEFAULT_STYLE")),
        Row(wxT("wxListbook"))
            .ImageLists()
            .Header(wxT("wx/listbook.h"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxBK_DEFAULT wxBK_TOP wxBK_BOTTOM wxBK_LEFT wxBK_RIGHT")),
        // The loader makes a list control without a style with no view
        // mode, on which the toolkit asserts and which shows no items: an
        // import gives it the control's own default view.
        Row(wxT("wxListCtrl"))
            .Header(wxT("wx/listctrl.h"))
            .MadeByOwnHandlerOnly()
            .DefaultStyle(wxT("wxLC_ICON"))
            .ImageLists(wxT("imagelist imagelist-small")),
        // A list view, which the loader makes as a list control's
        // subclass, takes the list control's styles.
        Row(wxT("wxListView"))
            .Header(wxT("wx/listctrl.h"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxLC_LIST wxLC_REPORT wxLC_VIRTUAL wxLC_ICON wxLC_SMALL_ICON wxLC_ALIGN_TOP "
                        "wxLC_ALIGN_LEFT wxLC_AUTOARRANGE wxLC_EDIT_LABELS wxLC_NO_HEADER wxLC_SINGLE_SEL "
                        "wxLC_SORT_ASCENDING wxLC_SORT_DESCENDING wxLC_HRULES wxLC_VRULES")),
        Row(wxT("wxNotebook"))
            .ImageLists()
            .Header(wxT("wx/notebook.h"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxBK_DEFAULT wxBK_TOP wxBK_BOTTOM wxBK_LEFT wxBK_RIGHT")),
        Row(wxT("wxOwnerDrawnComboBox")).Header(wxT("wx/odcombo.h")).MadeByOwnHandlerOnly()
            .Styles(wxT("wxCB_DROPDOWN wxCB_SIMPLE")),
        Row(wxT("wxPropertyGrid")).Header(wxT("wx/propgrid/propgrid.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxPropertyGridManager")).Header(wxT("wx/propgrid/manager.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxRearrangeList")).Header(wxT("wx/rearrangectrl.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxSearchCtrl")).Header(wxT("wx/srchctrl.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxSimpleHtmlListBox"))
            .Header(wxT("wx/htmllbox.h"))
            .MadeByOwnHandlerOnly()
            .DefaultStyle(wxT("wxHLB_DEFAULT_STYLE")),
        Row(wxT("wxSplitterWindow"))
            .Header(wxT("wx/splitter.h"))
            .MadeByOwnHandlerOnly()
            .DefaultStyle(wxT("wxSP_3D"), wxT("wxSP_3DBORDER|wxSP_3DSASH"))
            .Styles(wxT("wxSP_NOBORDER")),
        Row(wxT("wxToolbook"))
            .ImageLists()
            .Header(wxT("wx/toolbook.h"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxBK_BOTTOM wxBK_LEFT wxBK_RIGHT wxBK_TOP wxTBK_BUTTONBAR wxTBK_HORZ_LAYOUT")),
        Row(wxT("wxTreebook")).Header(wxT("wx/treebook.h")).MadeByOwnHandlerOnly().ImageLists(),
        Row(wxT("wxTreeCtrl"))
            .Header(wxT("wx/treectrl.h"))
            .MadeByOwnHandlerOnly()
            .DefaultStyle(wxT("wxTR_DEFAULT_STYLE"))
            .ImageLists(),
        Row(wxT("wxTreeListCtrl")).Header(wxT("wx/treelist.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxWebView")).Header(wxT("wx/webview.h")).MadeByOwnHandlerOnly(),
        Row(wxT("wxWrapSizer")).Header(wxT("wx/wrapsizer.h")),

        // Classes the loader's handlers make under names of their own or
        // with styles, defaults and tags the designer's elements read.
        Row(wxT("wxDialog")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxDEFAULT_DIALOG_STYLE"), kDialogStyleExpansion)
            .Styles(wxT("wxDIALOG_EX_METAL"))
            .FrameIcon(),
        // The frame handler takes the dialog's style, the shaped frame's and
        // the metal extra style's names as styles.
        Row(wxT("wxFrame"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxDEFAULT_DIALOG_STYLE wxFRAME_SHAPED wxFRAME_EX_METAL"))
            .FrameIcon()
            .Absent(wxT("title"), wxT("")),
        Row(wxT("wxPropertySheetDialog")).MadeByOwnHandlerOnly().FrameIcon().ImageLists(),
        // The loader reads a wizard's "bitmap-placement" with the names of
        // its styles, which are no window styles.
        Row(wxT("wxWizard"))
            .MadeByOwnHandlerOnly()
            .DefaultStyle(wxT("wxDEFAULT_DIALOG_STYLE"), kDialogStyleExpansion)
            .Styles(wxT("wxDIALOG_EX_METAL"))
            .KeptNames(wxT("bitmap-placement"), wxT('|'),
                       wxT("wxWIZARD_VALIGN_TOP wxWIZARD_VALIGN_CENTRE wxWIZARD_VALIGN_BOTTOM wxWIZARD_HALIGN_LEFT "
                           "wxWIZARD_HALIGN_CENTRE wxWIZARD_HALIGN_RIGHT wxWIZARD_TILE"))
            .Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("wxPanel")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxTAB_TRAVERSAL")),
        // A combo box without a selection selects nothing, whatever its
        // value.
        Row(wxT("wxComboBox")).MadeByOwnHandlerOnly().Absent(wxT("selection"), wxT("-1")),
        Row(wxT("wxScrolledWindow")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxHSCROLL|wxVSCROLL")),
        Row(wxT("wxSpinCtrl")).MadeByOwnHandlerOnly().NoWindowExtraStyles().DefaultStyle(wxT("wxSP_ARROW_KEYS"))
            .Styles(wxT("wxALIGN_CENTER wxALIGN_LEFT wxALIGN_RIGHT wxSP_HORIZONTAL wxSP_VERTICAL")),
        Row(wxT("wxSpinButton")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxSP_ARROW_KEYS")),
        Row(wxT("wxStaticLine")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxLI_HORIZONTAL")),
        Row(wxT("wxToolBar")).MadeByOwnHandlerOnly().DefaultStyle(wxT("wxTB_HORIZONTAL|wxNO_BORDER"))
            .Styles(wxT("wxTB_BOTTOM wxTB_HORZ_TEXT wxTB_LEFT wxTB_RIGHT wxTB_TOP")),
        Row(wxT("wxChoice")).MadeByOwnHandlerOnly().Styles(wxT("wxCB_SORT")),
        // The window a static box takes as its label.
        Row(wxT("wxCheckBox"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxCHK_2STATE wxCHK_3STATE wxCHK_ALLOW_3RD_STATE_FOR_USER wxALIGN_RIGHT")),
        Row(wxT("wxRadioButton")).MadeByOwnHandlerOnly().Styles(wxT("wxRB_GROUP wxRB_SINGLE")),
        Row(wxT("wxButton")).MadeByOwnHandlerOnly().ButtonPictures()
            .Styles(wxT("wxBU_NOTEXT")),
        // The loader takes the pictures of a state by their older names too.
        Row(wxT("wxBitmapButton")).MadeByOwnHandlerOnly().ButtonPictures()
            .Art(wxT("selected hover"), wxT("wxART_OTHER"))
            .Styles(wxT("wxBU_EXACTFIT")),
        // The loader asks a static bitmap's art at the bitmap's own size.
        Row(wxT("wxStaticBitmap")).MadeByOwnHandlerOnly().Art(wxT("bitmap"), wxT("wxART_OTHER"), wbArtSize::Object),
        Row(wxT("wxToggleButton")).MadeByOwnHandlerOnly().ButtonPictures()
            .Styles(wxT("wxBU_NOTEXT")),
        // The toggle button handler's picture button: its "checked" state is
        // set once it is made.
        Row(wxT("wxBitmapToggleButton"))
            .Header(wxT("wx/tglbtn.h"))
            .Made(wxT("{parent}, {id}, {picture:bitmap}, {pos}, {size}, {style}"))
            .ButtonPictures(),
        Row(wxT("wxRadioBox")).MadeByOwnHandlerOnly().Styles(wxT("wxRA_HORIZONTAL wxRA_VERTICAL"))
            .Absent(wxT("content"), wxT("")),
        Row(wxT("wxSlider"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxSL_BOTH wxSL_BOTTOM wxSL_MIN_MAX_LABELS wxSL_VALUE_LABEL")),
        Row(wxT("wxStaticText"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxALIGN_CENTER wxALIGN_CENTER_HORIZONTAL wxALIGN_CENTRE_HORIZONTAL wxST_ELLIPSIZE_END "
                        "wxST_ELLIPSIZE_MIDDLE wxST_ELLIPSIZE_START")),
        // The loader also takes "wxTE_AUTO_SCROLL" (as nothing), which the
        // installed headers declare only for programs of the toolkit's
        // earlier versions: the import keeps it for the XRC file alone and
        // says so, as code naming it would not compile.
        Row(wxT("wxTextCtrl")).MadeByOwnHandlerOnly().Styles(wxT("wxTE_DONTWRAP wxTE_NO_VSCROLL")),
        Row(wxT("wxStatusBar"))
            .MadeByOwnHandlerOnly()
            .Styles(wxT("wxSTB_SIZEGRIP wxSTB_SHOW_TIPS wxSTB_ELLIPSIZE_START wxSTB_ELLIPSIZE_MIDDLE "
                        "wxSTB_ELLIPSIZE_END wxSTB_DEFAULT_STYLE"))
            .KeptNames(wxT("styles"), wxT(','), wxT("wxSB_NORMAL wxSB_FLAT wxSB_RAISED wxSB_SUNKEN")),

        // The sizer handler's sizers, items and spacers, the standard button
        // sizer's buttons, the list control's columns and items, the tool
        // bars' tools, spaces and labels, menu items, the MDI frames, the
        // wizard's pages, the old check list, the book pages, the
        // collapsible pane's window, the bitmap combo's items, the AUI
        // manager's panes and a ribbon gallery's items.
        Row(wxT("wxBoxSizer")),
        Row(wxT("wxStaticBoxSizer")),
        Row(wxT("wxGridSizer")),
        Row(wxT("wxFlexGridSizer"))
            .KeptNames(wxT("flexibledirection"), wxT('|'), wxT("wxVERTICAL wxHORIZONTAL wxBOTH"))
            .KeptNames(wxT("nonflexiblegrowmode"), wxT('|'),
                       wxT("wxFLEX_GROWMODE_NONE wxFLEX_GROWMODE_SPECIFIED wxFLEX_GROWMODE_ALL")),
        Row(wxT("wxGridBagSizer")),
        Row(wxT("sizeritem")),
        Row(wxT("spacer")),
        Row(wxT("wxStdDialogButtonSizer")),
        // A standard button sizer's or an info bar's button, or a ribbon
        // button bar's.
        Row(wxT("button"))
            .Pictures(wxT("bitmap small-bitmap disabled-bitmap small-disabled-bitmap"), wxT("wxRibbonButtonBar")),
        Row(wxT("listcol")),
        Row(wxT("listitem")).Art(wxT("bitmap bitmap-small"), wxT("wxART_OTHER")),
        // A tool without a picture has none.
        Row(wxT("tool"))
            .Art(wxT("bitmap bitmap2"), wxT("wxART_TOOLBAR"), wbArtSize::BarBitmaps)
            .Absent(wxT("bitmap"), wxT("")),
        Row(wxT("space")),
        Row(wxT("separator")),
        Row(wxT("break")),
        Row(wxT("label")),
        // The second picture of an item is the checked one's, which the
        // loader sets where the toolkit draws two.
        Row(wxT("wxMenuItem"))
            .Art(wxT("bitmap"), wxT("wxART_MENU"))
            .Art(wxT("bitmap2"), wxT("wxART_MENU"), wbArtSize::Client, nullptr, wxT("msw")),
        Row(wxT("wxMDIParentFrame"))
            .Styles(wxT("wxDEFAULT_DIALOG_STYLE wxFRAME_SHAPED wxFRAME_NO_WINDOW_MENU wxFRAME_EX_METAL"))
            .FrameIcon()
            .Absent(wxT("title"), wxT("")),
        Row(wxT("wxWizardPage")).Header(wxT("wx/wizard.h")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("wxWizardPageSimple")).Header(wxT("wx/wizard.h")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        // The old check list, which the 3.2 loader has no handler for: the
        // import reads it as a check list box.
        Row(wxT("wxCheckList")).MadeByOwnHandlerOnly(),
        // The pages of the books of the book handlers (an AUI notebook's
        // too); a simple book's pages have no picture.
        Row(wxT("notebookpage")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("choicebookpage")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("listbookpage")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("treebookpage")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("toolbookpage")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("simplebookpage")),
        Row(wxT("propertysheetpage")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("panewindow")),
        Row(wxT("ownerdrawnitem")).Art(wxT("bitmap"), wxT("wxART_OTHER")),
        Row(wxT("wxAuiPaneInfo")).MadeByCode(),
        // A ribbon gallery's item.
        Row(wxT("item")).Pictures(wxT("bitmap"), wxT("wxRibbonGallery")),
    };
    return std::vector<wbToolkitClass>(std::begin(rows), std::end(rows));
}

const std::unordered_map<wxString, size_t>& RecordIndex()
{
    static const std::unordered_map<wxString, size_t> index = [] {
        std::unordered_map<wxString, size_t> made;
        const std::vector<wbToolkitClass>& records = wbGetToolkitClasses();
        for (size_t i = 0; i < records.size(); ++i)
            made.emplace(records[i].m_className, i);
        return made;
    }();
    return index;
}
}  // namespace

const std::vector<wbToolkitClass>& wbGetToolkitClasses()
{
    static const std::vector<wbToolkitClass> records = MakeRecords();
    return records;
}

const wbToolkitClass* wbFindToolkitClass(const wxString& className)
{
    const auto& index = RecordIndex();
    const auto found = index.find(className);
    return found == index.end() ? nullptr : &wbGetToolkitClasses()[found->second];
}

const wbToolkitClass* wbFindLoaderMadeClass(const wxString& className)
{
    const wbToolkitClass* record = wbFindToolkitClass(className);
    return record && record->m_arguments ? record : nullptr;
}

bool wbIsLoaderPseudoClass(const wxString& className)
{
    return !className.StartsWith(wxT("wx")) && wbFindToolkitClass(className);
}

bool wbLoaderMakesClass(const wxString& className)
{
    // The toolkit's handlers are there whenever the program links the loader.
    const wbToolkitClass* record = wbFindToolkitClass(className);
    return (record && record->m_loaderMakes) || wxClassInfo::FindClass(className + wxT("XmlHandler")) != nullptr;
}

bool wbIsXRCOnlyClass(const wxString& className)
{
    // Objects the loader's handlers make inside the object that holds them
    // (a list control's columns and items, a tool bar's spaces, a standard
    // button sizer's buttons, ...), and the page objects of books of other
    // classes: no class of C++ has these names. A ribbon bar's page and
    // panel are windows the code makes, of the ribbon's classes.
    if (wbFindLoaderMadeClass(className))
        return false;
    return wbIsLoaderPseudoClass(className) || (className.Contains(wxT("page")) && !className.StartsWith(wxT("wx")));
}

const wxChar wbXRC_PLACEHOLDER_CLASS[] = wxT("unknown");

wxString wbCodeClassOf(const wxString& className)
{
    if (className == wbXRC_PLACEHOLDER_CLASS)
        return wxT("wxPanel");
    const wbToolkitClass* record = wbFindToolkitClass(className);
    return record && record->m_codeClass ? wxString(record->m_codeClass) : className;
}

wxString wbLoaderPictureTags(const wxString& className, const wxString& holderClass)
{
    if (const wbToolkitClass* record = wbFindToolkitClass(className))
        for (const wbPictureTags& pictures : record->m_pictures)
            if (!pictures.m_holder || holderClass == pictures.m_holder)
                return pictures.m_tags;
    return wxString();
}

bool wbIsLoaderMadePictureTag(const wxString& className, const wxString& holderClass, const wxString& tag)
{
    return (wxT(" ") + wbLoaderPictureTags(className, holderClass) + wxT(" ")).Contains(wxT(" ") + tag + wxT(" "));
}

bool wbLoaderAbsentTagValue(const wxString& className, const wxString& tag, wxString& value)
{
    if (const wbToolkitClass* record = wbFindToolkitClass(className))
        for (const wbAbsentTag& absent : record->m_absent)
            if (tag == absent.m_tag)
            {
                value = absent.m_value;
                return true;
            }
    return false;
}

const wbPictureArt* wbFindLoaderArt(const wxString& className, const wxString& tag, const wxString& holderClass)
{
    if (const wbToolkitClass* record = wbFindToolkitClass(className))
        for (const wbPictureArt& art : record->m_art)
            if ((!art.m_holder || holderClass == art.m_holder) &&
                (wxT(" ") + wxString(art.m_tags) + wxT(" ")).Contains(wxT(" ") + tag + wxT(" ")))
                return &art;
    return nullptr;
}

wxString wbLoaderArtClient(const wxString& className, const wxString& tag, const wxString& holderClass)
{
    const wbPictureArt* art = wbFindLoaderArt(className, tag, holderClass);
    return art ? wxString(art->m_client) : wxString(wxT("wxART_OTHER"));
}

wxString wbToolkitHeaderOf(const wxString& className)
{
    const wbToolkitClass* record = wbFindToolkitClass(className);
    return record && record->m_header ? wxString(record->m_header) : wxString();
}

void wbAddToolkitHeaders(const wxString& className, wxArrayString& includes)
{
    const wbToolkitClass* record = wbFindToolkitClass(className);
    if (!record)
        return;
    for (const wxChar* header : {record->m_headerBefore, record->m_header})
        if (header && includes.Index(header, true) == wxNOT_FOUND)
            includes.Add(header);
}
