// Every kind the element classes register, read back from the registry
// with its whole catalogue row: the class that declares it, where the
// palette shows it, its texts and how a new element of it is made. A kind
// added, dropped or changed shows here row by row.
#include <gtest/gtest.h>

#include <wx/log.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/elementregistry.h"
#include "model/newelement.h"
#include "model/property.h"
#include "model/proxy.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

namespace
{

// Holds the expected answers for one registered kind, which the first test compares with the
// registry's own entry at the same index. The rows are filled by position and most members are C
// strings, so two swapped texts still compile and show up as failed comparisons. The tests share
// one registry for the whole program: the second test tries to change it and puts back what it
// found, the third asks what a new design starts with, and the last makes an element of each class
// and looks up its style flags in the toolkit headers.
struct KindRow
{
    // Numbers rise from row to row but have gaps, so a row's index can't be worked out from its
    // number: 1352 is at index 52 and the next row, 1359, at index 53. The number is also the key
    // the lookup check uses.
    int id;
    // One class may stand in several rows: wbTextCtrlProxy has 1310, 1311 and 1615. Row 1352 has
    // an empty name, as no single class belongs to that kind.
    const char* className;
    // An empty category goes with rank 0 and an empty name, as in 1338 or 1622. Such a kind is
    // registered and can be found by number, but its row gives the palette nothing to show.
    const char* category;
    // Ranks go up in tens within a category and don't follow the numbers: among the Buttons,
    // wxToggleButton (1337) has rank 30 and wxSpinButton (1307) has rank 70. No two rows of one
    // category share a rank, and the gaps let a kind go in between without changing its
    // neighbours.
    int paletteRank;
    // This is a label and need not be a class name. It tells apart kinds that share a class, such
    // as "wxTextCtrl (single-line)" and "wxTextCtrl (multiline)", or "wxChoice" and "wxChoice
    // tool".
    const char* name;
    // Empty when the kind has no shortcut. The shortcuts that are given all differ from one
    // another, so a new one has to be checked against the whole table.
    const char* accelerator;
    // Names between percent signs are placeholders, and anything else is literal code, such as
    // wxEmptyString in the wxSpinCtrl row or the wxDateTime(...) around the calendar's default
    // date. The order differs by class: wxSpinCtrl has its style before the minimum and maximum,
    // wxSlider has it last. Spaces and commas count, because the text is compared character by
    // character. Empty when the kind gives no template.
    const char* constructorTemplate;
    const char* description;
    // Rows with wbPARENT_NEW_DOCUMENT are the dialog, frame, wizard, property sheet, application
    // and top-level class kinds. The toolbar, AUI and menu rules are the ones that may come with a
    // class name in the next member.
    wbKindParentRule rule;
    // Filled in five rows, each with a parent rule other than wbPARENT_ANY: 1312, 1326, 1610, 1612
    // and 1620. The rule doesn't settle it alone, since 1610 and 1613 are both wbPARENT_TOOLBAR
    // and 1613 names no other class.
    const char* alternativeClass;
    // Separates kinds that are made from the same class: wbBoxSizerProxy is registered as 1359
    // with wbPRESET_HORIZONTAL and as 1360 with wbPRESET_VERTICAL. The text tool 1615 has the same
    // preset as the single-line control 1310.
    wbKindPreset preset;
    // Mostly the same text as the name, but kept apart because some kinds borrow another's
    // picture: the "wxChoice tool" row uses "wxChoice", and "Top-level class" uses "Foreign
    // Window". Changing a kind's name therefore doesn't by itself call for a new key.
    const char* imageKey;
    // Filled for the spacer alone, with "Sizer overview".
    const char* helpTopic;
    // Several kinds may share a topic: the wizard (1334) and its page (1335) both give "How to
    // work with wxWizard dialogs".
    const char* howToTopic;
    // Filled for the foreign window alone, whose label "Foreign Window" isn't a class name; it
    // gives "wxWindow" here.
    const char* alternativeName;
    // True for the whole Sizers category and for the foreign window, and false in the other rows.
    // A new sizer row that leaves it false would break that pattern.
    bool everyAppKind;
};

// In identifier order, as the registry lists them.
const KindRow registeredKinds[] = {
    {1300, "wbButtonProxy", "Buttons", 10, "wxButton", "Ctrl+Alt+B",
     "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
     "Displays a text string, and can be pushed.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxButton", "", "", "", false},
    {1301, "wbBitmapButtonProxy", "Buttons", 20, "wxBitmapButton", "Ctrl+Alt+P",
     "%PARENT%, %IDENTIFIER%, %Bitmap%, %POSITION%, %SIZE%, %STYLE%",
     "Displays a bitmap, and can be pushed.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxBitmapButton", "", "", "", false},
    {1302, "wbComboBoxProxy", "Lists", 50, "wxComboBox", "Ctrl+Alt+Y",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
     "Lets the user choose from a drop-down list of strings, but also has a text field for typing a value not in the list (except in read-only mode).",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxComboBox", "", "", "", false},
    {1303, "wbChoiceProxy", "Lists", 40, "wxChoice", "Ctrl+Alt+U",
     "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
     "Lets the user choose from a drop-down list of strings. Essentially it is a read-only combobox, but may be implemented differently from a combobox on some platforms.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxChoice", "", "", "", false},
    {1304, "wbListBoxProxy", "Lists", 10, "wxListBox", "Ctrl+Alt+L",
     "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
     "Displays a list of strings, either single or multiple selectable.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxListBox", "", "", "", false},
    {1305, "wbListCtrlProxy", "Lists", 20, "wxListCtrl", "",
     "",
     "A complex control that presents lists in a number of formats: list view, report view, icon view and small icon view.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxListCtrl", "", "", "", false},
    {1306, "wbTreeCtrlProxy", "Advanced", 10, "wxTreeCtrl", "",
     "",
     "A control showing a hierarchy of items, with optional icons.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxTreeCtrl", "", "", "", false},
    {1307, "wbSpinButtonProxy", "Buttons", 70, "wxSpinButton", "Ctrl+Alt+N",
     "",
     "Displays up and down buttons for incrementing and decrementing a value. Use wxSpinCtrl in preference to this control if possible.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxSpinButton", "", "", "", false},
    {1308, "wbSpinCtrlProxy", "Range", 20, "wxSpinCtrl", "Ctrl+Alt+S",
     "%PARENT%, %IDENTIFIER%, wxEmptyString, %POSITION%, %SIZE%, %STYLE%, %Minimum value%, %Maximum value%, %Initial value%",
     "Displays up and down buttons for incrementing and decrementing a value, and also supplies a text field for entering the value directly.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxSpinCtrl", "", "", "", false},
    {1309, "wbNotebookProxy", "Books", 10, "wxNotebook", "",
     "",
     "A book containing pages accessed by clicking on tabs. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxNotebook", "", "How to work with wxNotebook controls", "", false},
    {1310, "wbTextCtrlProxy", "Text", 10, "wxTextCtrl (single-line)", "Ctrl+Alt+T",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
     "A field for entering a single line of text.",
     wbPARENT_ANY, "", wbPRESET_SINGLE_LINE, "wxTextCtrl (single-line)", "", "", "", false},
    {1311, "wbTextCtrlProxy", "Text", 20, "wxTextCtrl (multiline)", "Ctrl+Alt+M",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
     "A field for entering multiple lines of text. See also wxRichTextCtrl.",
     wbPARENT_ANY, "", wbPRESET_MULTILINE, "wxTextCtrl (multiline)", "", "", "", false},
    {1312, "wbStaticTextProxy", "Static", 10, "wxStaticText", "Ctrl+Alt+A",
     "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
     "Displays one or more lines of read-only text.",
     wbPARENT_AUI_ALTERNATIVE, "wbAuiToolBarLabelProxy", wbPRESET_NONE, "wxStaticText", "", "", "", false},
    {1313, "wbStaticBitmapProxy", "Static", 20, "wxStaticBitmap", "Ctrl+Alt+Q",
     "%PARENT%, %IDENTIFIER%, %Bitmap%, %POSITION%, %SIZE%, %STYLE%",
     "Displays a small bitmap.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxStaticBitmap", "", "", "", false},
    {1314, "wbStaticBoxProxy", "Static", 30, "wxStaticBox", "Ctrl+Alt+K",
     "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
     "Draws a rectangle around other controls to denote a logical grouping, with an optional label. Normally, you should use a wxStaticBoxSizer instead of this control directly. Note also that the controls in a wxStaticBox should be created as siblings of it, not children.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxStaticBox", "", "", "", false},
    {1315, "wbStaticLineProxy", "Static", 40, "wxStaticLine (horizontal)", "Ctrl+Alt+I",
     "",
     "Draws a horizontal line.",
     wbPARENT_ANY, "", wbPRESET_HORIZONTAL_LINE, "wxStaticLine (horizontal)", "", "", "", false},
    {1316, "wbStaticLineProxy", "Static", 50, "wxStaticLine (vertical)", "Ctrl+Alt+J",
     "",
     "Draws a vertical line.",
     wbPARENT_ANY, "", wbPRESET_VERTICAL_LINE, "wxStaticLine (vertical)", "", "", "", false},
    {1317, "wbRadioButtonProxy", "Buttons", 50, "wxRadioButton", "Ctrl+Alt+R",
     "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
     "Toggles between two states and can be placed in a group for mutual exclusivity.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxRadioButton", "", "", "", false},
    {1318, "wbRadioBoxProxy", "Lists", 90, "wxRadioBox", "Ctrl+Alt+O",
     "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Items%, %Major dimension count%, %STYLE%",
     "Groups a number of radio buttons with a static box and label.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxRadioBox", "", "", "", false},
    {1319, "wbCheckBoxProxy", "Buttons", 40, "wxCheckBox", "Ctrl+Alt+C",
     "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
     "Toggles between either two or three states, depending on how it is created.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxCheckBox", "", "", "", false},
    {1320, "wbGaugeProxy", "Static", 60, "wxGauge", "Ctrl+Alt+G",
     "%PARENT%, %IDENTIFIER%, %Range%, %POSITION%, %SIZE%, %STYLE%",
     "A vertical or horizontal bar that shows a quantity.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxGauge", "", "", "", false},
    {1321, "wbSliderProxy", "Range", 30, "wxSlider", "Ctrl+Alt+E",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %Minimum value%, %Maximum value%, %POSITION%, %SIZE%, %STYLE%",
     "A control with a handle that can be pulled back and forth to change the value.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxSlider", "", "", "", false},
    {1322, "wbPanelProxy", "Containers", 10, "wxPanel", "Ctrl+Alt+Z",
     "",
     "A window suitable for adding further controls. Normally you will have one top-level sizer, and add controls below that.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxPanel", "", "", "", false},
    {1323, "wbGridProxy", "Advanced", 40, "wxGrid", "",
     "",
     "A control for displaying and editing tabular data.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxGrid", "", "", "", false},
    {1324, "wbScrolledWindowProxy", "Containers", 20, "wxScrolledWindow", "",
     "",
     "A window that implements scrolling behaviour.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxScrolledWindow", "", "", "", false},
    {1325, "wbSplitterWindowProxy", "Containers", 30, "wxSplitterWindow", "",
     "",
     "A window that can contain one or two windows, with a sash for resizing the windows.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxSplitterWindow", "", "", "", false},
    {1326, "wbSpacerProxy", "Sizers", 90, "Spacer", "Ctrl+Alt+Space",
     "",
     "A spacer can be added to a sizer to define space between other items. If you set a proportion (stretch value), you can align elements. For example, if you add a stretchable spacer and a button in a horizontal box sizer, the spacer will cause the button to be right-aligned.",
     wbPARENT_AUI_ALTERNATIVE, "wbAuiToolBarSpacerProxy", wbPRESET_NONE, "Spacer", "Sizer overview", "", "", true},
    {1327, "wbForeignCtrlProxy", "Custom", 10, "Foreign Window", "Ctrl+Alt+F",
     "",
     "Allows insertion of a control class not directly supported by Formwrighter.",
     wbPARENT_ANY, "", wbPRESET_NONE, "Foreign Window", "", "", "wxWindow", true},
    {1328, "wbCheckListBoxProxy", "Lists", 30, "wxCheckListBox", "",
     "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
     "Displays a list of strings, either single or multiple selectable, and also displays a checkbox by each item.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxCheckListBox", "", "", "", false},
    {1329, "wbContextHelpButtonProxy", "Buttons", 60, "wxContextHelpButton", "",
     "",
     "When clicked, puts the application into a context help mode showing help for window the user subsequently clicks on.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxContextHelpButton", "", "", "", false},
    {1330, "wbHtmlWindowProxy", "Advanced", 60, "wxHtmlWindow", "",
     "",
     "Displays simple HTML.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxHtmlWindow", "", "", "", false},
    {1331, "wbScrollBarProxy", "Range", 10, "wxScrollBar", "",
     "",
     "A vertical or horizontal scrollbar, for when you need more control than the built-in window scrollbars provide.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxScrollBar", "", "", "", false},
    {1332, "wbDirCtrlProxy", "Advanced", 20, "wxGenericDirCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Default folder%, %POSITION%, %SIZE%, %STYLE%, %Filter%, %Default filter%",
     "A control for displaying directories and files.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxGenericDirCtrl", "", "", "", false},
    {1333, "wbCalendarCtrlProxy", "Advanced", 30, "wxCalendarCtrl", "",
     "%PARENT%, %IDENTIFIER%, wxDateTime(%Default date%), %POSITION%, %SIZE%, %STYLE%",
     "A control for displaying a calendar, allowing date selection.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxCalendarCtrl", "", "", "", false},
    {1334, "wbWizardProxy", "Managed Windows", 40, "wxWizard", "",
     "%PARENT%, %IDENTIFIER%, %Title%, wxNullBitmap, %POSITION%, %SIZE%, %STYLE%",
     "A wizard is a sequence of pages to guide the user through a number of steps. Add one or more wxWizardPage elements as children of the wxWizard.",
     wbPARENT_NEW_DOCUMENT, "", wbPRESET_NONE, "wxWizard", "", "How to work with wxWizard dialogs", "", false},
    {1335, "wbWizardPageProxy", "Containers", 70, "wxWizardPage", "",
     "",
     "A page to be placed within a wizard. Normally you would add a top-level sizer, and then controls.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxWizardPage", "", "How to work with wxWizard dialogs", "", false},
    {1336, "wbFrameProxy", "Managed Windows", 20, "wxFrame", "",
     "%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%",
     "A frame is a top-level window with a title and optional system menu. A frame may have a menubar, toolbar and status bar.",
     wbPARENT_NEW_DOCUMENT, "", wbPRESET_NONE, "wxFrame", "", "How to work with wxFrame windows", "", false},
    {1337, "wbToggleButtonProxy", "Buttons", 30, "wxToggleButton", "",
     "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
     "Displays a text string, and can be toggled between two states.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxToggleButton", "", "", "", false},
    {1338, "wbStandaloneMenuProxy", "", 0, "", "",
     "",
     "",
     wbPARENT_ANY, "", wbPRESET_NONE, "", "", "", "", false},
    {1339, "wbStandaloneMenuBarProxy", "", 0, "", "",
     "",
     "",
     wbPARENT_ANY, "", wbPRESET_NONE, "", "", "", "", false},
    {1340, "wbAppProxy", "", 0, "", "",
     "",
     "",
     wbPARENT_ANY, "", wbPRESET_NONE, "", "", "", "", false},
    {1341, "wbSashWindowProxy", "Containers", 40, "wxSashWindow", "",
     "",
     "Allows any of the window's edges to have a sash that can be dragged to resize the window.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxSashWindow", "", "", "", false},
    {1342, "wbDatePickerCtrlProxy", "Pickers", 10, "wxDatePickerCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Default date%, %POSITION%, %SIZE%, %STYLE%",
     "A small clickable window displaying the selected date.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxDatePickerCtrl", "", "", "", false},
    {1343, "wbListbookProxy", "Books", 20, "wxListbook", "",
     "",
     "A book containing pages accessed by clicking on items in a wxListCtrl. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxListbook", "", "", "", false},
    {1344, "wbMediaCtrlProxy", "Advanced", 80, "wxMediaCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Filename%, %POSITION%, %SIZE%, %STYLE%",
     "Presents a media file such as a video or sound file.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxMediaCtrl", "", "", "", false},
    {1345, "wbPropertySheetDialogProxy", "Managed Windows", 30, "wxPropertySheetDialog", "",
     "%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%",
     "A property sheet dialog shows a number of pages, using the appropriate presentation for the platform. Add wxPanel elements to the dialog and populate each page with a top-level sizer, and further child elements.",
     wbPARENT_NEW_DOCUMENT, "", wbPRESET_NONE, "wxPropertySheetDialog", "", "How to work with wxPropertySheetDialog", "", false},
    {1346, "wbStdDialogButtonSizerProxy", "Sizers", 80, "wxStdDialogButtonSizer", "",
     "",
     "Creates button layouts that conform to the standard button spacing and ordering defined by the platform or toolkit's user interface guidelines (if such things exist). By using this class, you can ensure that all your standard dialogs look correct on all major platforms. Currently it conforms to the Windows, GTK+ and Mac OS X human interface guidelines.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxStdDialogButtonSizer", "", "", "", true},
    {1347, "wbSashLayoutWindowProxy", "Containers", 50, "wxSashLayoutWindow", "",
     "",
     "Responds to OnCalculateLayout events generated by wxLayoutAlgorithm. It allows the application to use simple accessors to specify how the window should be laid out, rather than having to respond to events.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxSashLayoutWindow", "", "", "", false},
    {1348, "wbChoicebookProxy", "Books", 30, "wxChoicebook", "",
     "",
     "A book containing pages accessed by clicking on a wxChoice control. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxChoicebook", "", "", "", false},
    {1349, "wbTreebookProxy", "Books", 40, "wxTreebook", "",
     "",
     "A book containing pages accessed by clicking on a wxTreeCtrl. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxTreebook", "", "", "", false},
    {1350, "wbGLCanvasProxy", "Advanced", 50, "wxGLCanvas", "",
     "",
     "A control for displaying OpenGL graphics.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxGLCanvas", "", "", "", false},
    {1351, "wbAuiNotebookProxy", "Books", 60, "wxAuiNotebook", "",
     "",
     "A tabbed book whose pages can be reordered within the control, dragged to different areas on the book control, or even dragged to other wxAuiNotebooks. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxAuiNotebook", "", "", "", false},
    {1352, "", "Advanced", 90, "Top-level class", "",
     "",
     "Allows you to create any supported window as an independent element with its own class.",
     wbPARENT_NEW_DOCUMENT, "", wbPRESET_NONE, "Foreign Window", "", "", "", false},
    {1359, "wbBoxSizerProxy", "Sizers", 10, "wxBoxSizer (horizontal)", "Ctrl+Alt+H",
     "",
     "A box for laying out elements horizontally.",
     wbPARENT_ANY, "", wbPRESET_HORIZONTAL, "wxBoxSizer (horizontal)", "", "", "", true},
    {1360, "wbBoxSizerProxy", "Sizers", 20, "wxBoxSizer (vertical)", "Ctrl+Alt+V",
     "",
     "A box for laying out elements vertically.",
     wbPARENT_ANY, "", wbPRESET_VERTICAL, "wxBoxSizer (vertical)", "", "", "", true},
    {1361, "wbStaticBoxSizerProxy", "Sizers", 30, "wxStaticBoxSizer (horizontal)", "",
     "",
     "A box for laying out elements horizontally, grouped with a box and an optional label.",
     wbPARENT_ANY, "", wbPRESET_HORIZONTAL, "wxStaticBoxSizer (horizontal)", "", "", "", true},
    {1362, "wbStaticBoxSizerProxy", "Sizers", 40, "wxStaticBoxSizer (vertical)", "",
     "",
     "A box for laying out elements vertically, grouped with a box and an optional label.",
     wbPARENT_ANY, "", wbPRESET_VERTICAL, "wxStaticBoxSizer (vertical)", "", "", "", true},
    {1363, "wbGridSizerProxy", "Sizers", 50, "wxGridSizer", "",
     "",
     "A sizer that lays out its children in a two-dimensional table with all table fields having the same size. That is, the width of each field is the width of the widest child, and the height of each field is the height of the tallest child.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxGridSizer", "", "", "", true},
    {1364, "wbFlexGridSizerProxy", "Sizers", 60, "wxFlexGridSizer", "",
     "",
     "A sizer that lays out its children in a two-dimensional table with all table fields in one row having the same height and all fields in one column having the same width, but unlike wxGridSizer, all rows or all columns are not necessarily the same height or width.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxFlexGridSizer", "", "", "", true},
    {1365, "wbNotebookProxy", "", 0, "", "",
     "",
     "",
     wbPARENT_ANY, "", wbPRESET_NONE, "", "", "", "", false},
    {1366, "wbGridBagSizerProxy", "Sizers", 70, "wxGridBagSizer", "",
     "",
     "A sizer that can lay out items in a virtual grid like a wxFlexGridSizer, but supports explicit positioning of elements, and elements can optionally span more than one row and/or column.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxGridBagSizer", "", "", "", true},
    {1387, "wbDialogProxy", "Managed Windows", 10, "wxDialog", "",
     "%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%",
     "A dialog is a top-level window with a title and optional system menu. Use it to get or display information. Most dialogs are modal, which means they block program execution until they are dismissed. Check the wxDIALOG_MODAL property to tell Formwrighter that the dialog is modal.",
     wbPARENT_NEW_DOCUMENT, "", wbPRESET_NONE, "wxDialog", "", "", "", false},
    {1390, "wbDialogProxy", "", 0, "", "",
     "",
     "",
     wbPARENT_NEW_DOCUMENT, "", wbPRESET_NONE, "", "", "", "", false},
    {1600, "wbToolBarProxy", "Toolbar", 10, "wxToolBar", "",
     "",
     "A horizontal or vertical toolbar control. This can be used anywhere a normal control is used, or as part of a frame.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxToolBar", "", "", "", false},
    {1601, "wbMenuBarProxy", "Menubar", 10, "wxMenuBar", "",
     "",
     "A menubar for a frame.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxMenuBar", "", "", "", false},
    {1602, "wbStatusBarProxy", "Containers", 80, "wxStatusBar", "",
     "",
     "A status bar control. This can be used anywhere a normal control is used, or as part of a frame.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxStatusBar", "", "", "", false},
    {1603, "wbAuiToolBarProxy", "Toolbar", 20, "wxAuiToolBar", "",
     "",
     "A horizontal or vertical AUI toolbar control. This can be used anywhere a normal control is used, and is particularly suited to AUI layouts.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxAuiToolBar", "", "", "", false},
    {1610, "wbToolBarButtonProxy", "Toolbar", 30, "wxToolBar button", "",
     "",
     "A press or toggle button for a toolbar.",
     wbPARENT_TOOLBAR, "wbAuiToolBarButtonProxy", wbPRESET_NONE, "wxToolBar button", "", "", "", false},
    {1612, "wbToolBarSeparatorProxy", "Toolbar", 40, "wxToolBar separator", "",
     "",
     "A separator for a toolbar.",
     wbPARENT_TOOLBAR_DOCUMENT, "wbAuiToolBarSeparatorProxy", wbPRESET_NONE, "wxToolBar separator", "", "", "", false},
    {1613, "wbChoiceProxy", "Toolbar", 50, "wxChoice tool", "",
     "",
     "A wxChoice tool.",
     wbPARENT_TOOLBAR, "", wbPRESET_NONE, "wxChoice", "", "", "", false},
    {1614, "wbComboBoxProxy", "Toolbar", 60, "wxComboBox tool", "",
     "",
     "A wxComboBox tool.",
     wbPARENT_TOOLBAR, "", wbPRESET_NONE, "wxComboBox", "", "", "", false},
    {1615, "wbTextCtrlProxy", "Toolbar", 70, "wxTextCtrl tool", "",
     "",
     "A wxTextCtrl tool.",
     wbPARENT_TOOLBAR, "", wbPRESET_SINGLE_LINE, "wxTextCtrl (single-line)", "", "", "", false},
    {1616, "wbSpinCtrlProxy", "Toolbar", 80, "wxSpinCtrl tool", "",
     "",
     "A wxSpinCtrl tool.",
     wbPARENT_TOOLBAR, "", wbPRESET_NONE, "wxSpinCtrl", "", "", "", false},
    {1620, "wbMenuProxy", "Menubar", 20, "wxMenu", "",
     "",
     "A top-level menu for a menubar, or a submenu.",
     wbPARENT_MENU_ALTERNATIVE, "wbSubmenuProxy", wbPRESET_NONE, "wxMenu", "", "", "", false},
    {1621, "wbMenuItemProxy", "Menubar", 30, "wxMenu item", "",
     "",
     "A menu item for a menu, with optional bitmap.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxMenu item", "", "", "", false},
    {1622, "wbSubmenuProxy", "", 0, "", "",
     "",
     "",
     wbPARENT_ANY, "", wbPRESET_NONE, "", "", "", "", false},
    {1623, "wbMenuSeparatorProxy", "Menubar", 40, "wxMenu separator", "",
     "",
     "A menu separator.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxMenu separator", "", "", "", false},
    {1700, "wbColourPickerCtrlProxy", "Pickers", 20, "wxColourPickerCtrl", "",
     "%PARENT%, %IDENTIFIER%, wxColour(%Default colour%), %POSITION%, %SIZE%, %STYLE%",
     "A button showing the selected colour.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxColourPickerCtrl", "", "", "", false},
    {1701, "wbFontPickerCtrlProxy", "Pickers", 30, "wxFontPickerCtrl", "",
     "%PARENT%, %IDENTIFIER%, wxNullFont, %POSITION%, %SIZE%, %STYLE%",
     "A button showing the selected font.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxFontPickerCtrl", "", "", "", false},
    {1702, "wbFilePickerCtrlProxy", "Pickers", 40, "wxFilePickerCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Default filename%, %Message%, %Wildcard%, %POSITION%, %SIZE%, %STYLE%",
     "A button showing the selected file.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxFilePickerCtrl", "", "", "", false},
    {1703, "wbDirPickerCtrlProxy", "Pickers", 50, "wxDirPickerCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Default path%, %Message%, %POSITION%, %SIZE%, %STYLE%",
     "A button showing the selected folder.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxDirPickerCtrl", "", "", "", false},
    {1704, "wbRichTextCtrlProxy", "Text", 30, "wxRichTextCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
     "An editor for content that includes text formatted with paragraph styles (such as centering, line spacing and indentation) and character styles (such as font and colour). It can also display images.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxRichTextCtrl", "", "", "", false},
    {1705, "wbToolbookProxy", "Books", 50, "wxToolbook", "",
     "",
     "A book containing pages accessed by clicking on a wxToolBar. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxToolbook", "", "", "", false},
    {1706, "wbHtmlListBoxProxy", "Lists", 100, "wxHtmlListBox", "",
     "",
     "An abstract class for displaying HTML lists. To use, derive a new class, override OnGetItem, and call SetItemCount.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxHtmlListBox", "", "", "", false},
    {1707, "wbSimpleHtmlListBoxProxy", "Lists", 110, "wxSimpleHtmlListBox", "",
     "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
     "A class for displaying HTML lists. Unlike wxHtmlListBox, you can use it as-is since it stores the HTML items itself.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxSimpleHtmlListBox", "", "", "", false},
    {1708, "wbAnimationCtrlProxy", "Static", 70, "wxAnimationCtrl", "",
     "%PARENT%, %IDENTIFIER%, wxAnimation(), %POSITION%, %SIZE%, %STYLE%",
     "Displays simple animations, in particular animated GIFs.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxAnimationCtrl", "", "", "", false},
    {1709, "wbCollapsiblePaneProxy", "Containers", 60, "wxCollapsiblePane", "",
     "",
     "A button controlling the visibility of an associated panel. The control creates and manages its own wxPanel, so you don't have to do this explicitly.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxCollapsiblePane", "", "", "", false},
    {1710, "wbComboCtrlProxy", "Lists", 60, "wxComboCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
     "A generic combobox allowing custom popups. You should use this with a class derived from wxComboPopup.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxComboCtrl", "", "", "", false},
    {1711, "wbOwnerDrawnComboBoxProxy", "Lists", 70, "wxOwnerDrawnComboBox", "",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
     "A combobox with owner-drawn list items, building on wxComboCtrl. To use, derive a new class and override OnDrawItem, OnMeasureItem and OnMeasureItemWidth.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxOwnerDrawnComboBox", "", "", "", false},
    {1712, "wbBitmapComboBoxProxy", "Lists", 80, "wxBitmapComboBox", "",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
     "A combobox that displays a bitmap in front of each list item.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxBitmapComboBox", "", "", "", false},
    {1713, "wbHyperlinkCtrlProxy", "Advanced", 70, "wxHyperlinkCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Label%, %URL%, %POSITION%, %SIZE%, %STYLE%",
     "Displays a label and a URL, generating an event when the URL is clicked. The default event handler shows the URL in the default browser.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxHyperlinkCtrl", "", "", "", false},
    {1718, "wbSearchCtrlProxy", "Text", 40, "wxSearchCtrl", "",
     "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
     "A composite control, derived from wxTextCtrl, with a search button, a text control, and a cancel button.",
     wbPARENT_ANY, "", wbPRESET_NONE, "wxSearchCtrl", "", "", "", false},
    {1835, "wbFrameProxy", "", 0, "", "",
     "",
     "",
     wbPARENT_NEW_DOCUMENT, "", wbPRESET_NONE, "", "", "", "", false},
    {1837, "wbAppProxy", "", 0, "", "",
     "",
     "",
     wbPARENT_NEW_DOCUMENT, "", wbPRESET_NONE, "", "", "", "", false},
};

}  // namespace

// Walks the registry and the table side by side by index, so it checks the order of the kinds as
// well as their contents. A kind registered with a new number in the middle, say 1353, would land
// at index 53 where the table has 1359, and each later row would then be reported as different
// until the table gets its new row in the same place.
TEST(ElementKinds, TheRegistryHoldsEveryKindWithItsWholeCatalogueRow)
{
    // Bound as a reference so that the entries looked at below are the registry's own objects,
    // which the address comparison at the end of the loop depends on.
    const wbElementKindList& kinds = wbGetElementKinds();
    // Taken from the array itself, so adding a row needs no count to be changed elsewhere.
    const size_t expected = sizeof(registeredKinds) / sizeof(registeredKinds[0]);
    // Stops at the shorter of the two lists, so neither is read past its end when the counts
    // differ. With 94 rows and 95 kinds, the first 94 pairs are still compared and the size check
    // after the loop reports the extra one.
    for (size_t i = 0; i < std::min(kinds.size(), expected); i++)
    {
        // A reference, not a copy: a copy would have an address of its own and the lookup check
        // below would fail for each kind.
        const wbElementKind& kind = kinds[i];
        const KindRow& row = registeredKinds[i];
        // Adds the expected number to any failure in this round. Without it a failed comparison
        // would show two texts but not the row they belong to. The trace ends with the loop body,
        // so each round shows its own number.
        SCOPED_TRACE(row.id);
        // This and the checks below are EXPECT, so one wrong member doesn't hide the others and a
        // single run shows the full difference. When this one fails too, the two lists are
        // probably out of step, and the failures after it follow from that.
        EXPECT_EQ(kind.GetId(), row.id);
        // The class name is compared as a wxString, so the narrow literal is converted first. For
        // row 1352 the conversion gives an empty string, which the kind has to match.
        EXPECT_EQ(kind.GetClassName(), wxString::FromUTF8(row.className));
        // The catalogue texts are C strings, and EXPECT_STREQ compares their characters where
        // EXPECT_EQ would compare pointers. It also treats a null pointer and "" as different, so
        // a kind without a category has to return an empty string, not null. The same holds for
        // the other texts below.
        EXPECT_STREQ(kind.GetCategory(), row.category);
        EXPECT_EQ(kind.GetPaletteRank(), row.paletteRank);
        EXPECT_STREQ(kind.GetName(), row.name);
        EXPECT_STREQ(kind.GetAccelerator(), row.accelerator);
        EXPECT_STREQ(kind.GetConstructorTemplate(), row.constructorTemplate);
        EXPECT_STREQ(kind.GetDescription(), row.description);
        // The parent rule, the alternative class and the preset sit together in the kind's
        // creation record, and each is checked by itself so that a failure names the one that
        // differs.
        EXPECT_EQ(kind.GetCreation().parentRule, row.rule);
        EXPECT_STREQ(kind.GetCreation().alternativeClass, row.alternativeClass);
        EXPECT_EQ(kind.GetCreation().preset, row.preset);
        EXPECT_STREQ(kind.GetImageKey(), row.imageKey);
        EXPECT_STREQ(kind.GetHelpTopic(), row.helpTopic);
        EXPECT_STREQ(kind.GetHowToTopic(), row.howToTopic);
        EXPECT_STREQ(kind.GetAlternativeName(), row.alternativeName);
        EXPECT_EQ(kind.IsForEveryAppKind(), row.everyAppKind);
        // Looking up the number must give this very entry, not an equal one. If two entries had
        // the same number, the lookup could match just one of them and the check would fail for
        // the other.
        EXPECT_EQ(wbFindElementKind(row.id), &kind);
    }
    // Comes after the loop so that the row by row differences are reported even when the counts
    // differ. At the top, a fatal check would end the test with two numbers and no hint of which
    // kind was added or dropped.
    ASSERT_EQ(kinds.size(), expected);
}

// A kind's number is its command: another class asking for a built-in
// kind's number is refused and the kind stays its class's. The class itself
// registering again replaces its kind in place, so that a class registered
// twice (the registration runs once a program, but tests may repeat it)
// does not double its kinds.
TEST(ElementKinds, AKindsNumberStaysWithItsClass)
{
    // Remembered instead of written as a number, so this test needs no change when kinds are
    // added. Both attempts to register below must leave the size at this value.
    const size_t before = wbGetElementKinds().size();
    // Points into the registry, so the entry is copied before anything is registered, and the
    // checks after that look the kind up again instead of using this pointer.
    const wbElementKind* button = wbFindElementKind(wbKIND_BUTTON);
    // Fatal, because the next statement dereferences the pointer.
    ASSERT_NE(button, nullptr);
    // A copy by value holds the whole entry, with its template, texts and creation record. It is
    // what the test registers again at the end.
    const wbElementKind saved = *button;
    // The category and rank are the same as the real button's; the class and the name differ. It
    // is the number, already held by wbButtonProxy, that has to bring the refusal, and the refusal
    // is told by the return value.
    EXPECT_FALSE(wbRegisterElementKinds(wxT("wbOtherProxy"), {wbElementKind(wbKIND_BUTTON, "Buttons", 10, "Other")}));
    // A refused kind must not be added beside the one it clashed with.
    EXPECT_EQ(wbGetElementKinds().size(), before);
    // Both the class and the name are read back, since a registration that overwrote part of the
    // entry before returning false would leave one of them changed.
    EXPECT_EQ(wbFindElementKind(wbKIND_BUTTON)->GetClassName(), wxT("wbButtonProxy"));
    EXPECT_STREQ(wbFindElementKind(wbKIND_BUTTON)->GetName(), "wxButton");
    // Here the class owns the number, so the call succeeds. Using the full copy matters: a kind
    // built afresh with just a name would replace the button's template and description, and the
    // first test, which reads the same registry, would fail if it ran later.
    EXPECT_TRUE(wbRegisterElementKinds(saved.GetClassName(), {saved}));
    // Replacing keeps the size. Had the kind been appended instead, the count would now be one
    // higher.
    EXPECT_EQ(wbGetElementKinds().size(), before);
    // A number that no kind has gives a null pointer, which callers can test for before they use
    // the result.
    EXPECT_EQ(wbFindElementKind(99999), nullptr);
}

// A new design takes its top-level class, the caption of the dialog that
// asks for its details and the base class it starts with from its kind;
// the kinds that start no design of their own name none of them.
TEST(ElementKinds, NewDesignKindsGiveTheirClassAndCaption)
{
    // The three texts after the number are all plain C strings filled by position, so a caption
    // and a base class in the wrong order would still compile. Note that the checks below read
    // them in another order: class, base class, caption.
    struct Case
    {
        int id;
        // The class of the new design, which isn't the class in the kind's catalogue row: 1300 is
        // registered by wbButtonProxy but expects an empty text here, because a button starts no
        // design.
        const char* className;
        // Doesn't depend on the class being known: wbKIND_FRAME_IP has a caption and no class,
        // while wbKIND_MENU_BAR has a class and no caption.
        const char* caption;
        // Can be what sets two kinds apart. wbKIND_DIALOG and wbKIND_PANEL both make a
        // wbDialogProxy, one starting with wxDialog and the other with wxPanel. It is empty for
        // the applications and the menus.
        const char* baseClass;
    };
    // The last three cases cover kinds that start no design. 1300 and 1620 are registered, a
    // button and a menu for a menubar, and 4242 is in no catalogue row; all of them must give
    // empty texts. wbKIND_TOP_LEVEL_CLASS is a mixed case, with no class but with a caption and
    // wxPanel as its base class.
    const Case cases[] = {
        {wbKIND_DIALOG, "wbDialogProxy", "Add New Dialog", "wxDialog"},
        {wbKIND_PANEL, "wbDialogProxy", "Add New Panel", "wxPanel"},
        {wbKIND_FRAME, "wbFrameProxy", "Add New Frame", "wxFrame"},
        {wbKIND_FRAME_IP, "", "Add New Frame", ""},
        {wbKIND_PROPERTY_SHEET, "wbPropertySheetDialogProxy", "Add New Property Sheet Dialog",
         "wxPropertySheetDialog"},
        {wbKIND_WIZARD, "wbWizardProxy", "Add New Wizard", "wxWizard"},
        {wbKIND_TOP_LEVEL_CLASS, "", "Add New Top Level Class", "wxPanel"},
        {wbKIND_APPLICATION, "wbAppProxy", "New Application", ""},
        {wbKIND_APPLICATION_2, "wbAppProxy", "New Application", ""},
        {wbKIND_MENU, "wbStandaloneMenuProxy", "Add New Menu", ""},
        {wbKIND_MENU_BAR, "wbStandaloneMenuBarProxy", "", ""},
        {1300, "", "", ""},
        {1620, "", "", ""},
        {4242, "", "", ""},
    };
    for (const Case& c : cases)
    {
        // Names the kind in a failure, which matters here because many cases expect the same empty
        // text.
        SCOPED_TRACE(c.id);
        // Each of the three functions is asked separately, as an empty answer from one says
        // nothing about the others.
        EXPECT_EQ(wbGetNewElementClassName(c.id), wxString::FromUTF8(c.className));
        EXPECT_EQ(wbGetNewElementBaseClass(c.id), wxString::FromUTF8(c.baseClass));
        EXPECT_EQ(wbGetNewElementCaption(c.id), wxString::FromUTF8(c.caption));
    }
}

// Every style flag an element of any class offers, as the code writes it for
// no particular version, is a name the installed headers declare (with the
// headers the element's code includes): a flag of the toolkit's earlier
// versions alone is left out of code for this one.
TEST(ElementKinds, EveryStyleFlagTheCodeMayWriteIsDeclaredByTheInstalledHeaders)
{
    // Holds one entry for a flag however many classes offer it, so a name that isn't declared is
    // reported once and not once for each class.
    std::map<std::string, std::string> flags;   // flag -> the class offering it
    // A set, because many elements include the same headers and each header is needed once.
    std::set<std::string> headers;
    // Goes by class and not by kind, because the flags are found among the properties of an
    // element. Kinds such as 1310 and 1311, which differ in their preset, share one class.
    for (const wxString& className : wbGetRegisteredElementClasses())
    {
        // Owns the element for this round and frees it before the next. It is declared outside the
        // inner block so that it outlives the log silencer.
        std::unique_ptr<wbProxy> element;
        {
            // wxLogNull drops log messages for as long as it lives. The inner braces end it right
            // after the element is made, so messages logged while the properties are read still
            // appear.
            wxLogNull quiet;
            element.reset(fwtest::MakeElement(className, nullptr));
        }
        // A class may yield no element when made like this, and it is then passed over. The
        // minimum number of flags checked further down keeps the test from passing if this
        // happened to most classes.
        if (!element)
            continue;
        // Empty at the start of each round. Headers for the element's header file and for its
        // implementation file go into the same array, since a flag may be declared in either sort.
        wxArrayString includes;
        element->GetHeaderIncludes(includes);
        element->GetImplementationIncludes(includes);
        // Taken by value because Trim changes the string in place, and it is the trimmed text that
        // gets stored. Of the includes, " wx/button.h " goes in as "wx/button.h", while a name
        // that doesn't start with "wx/" is left out, as it isn't one of the toolkit's headers.
        for (wxString include : includes)
            if (include.Trim(true).Trim(false).StartsWith(wxT("wx/")))
                headers.insert(std::string(include.utf8_str()));
        // Refers to data inside the element, so it may be used no longer than this round.
        const wbProperties& properties = element->GetConstProperties();
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            const wbProperty* property = properties.GetNth(i);
            // Strip returns a trimmed copy and leaves the property's own name alone. Without it a
            // name with a space in front would fail the "wx" test below and slip past the check.
            const wxString name = property->GetName().Strip(wxString::both);
            // Passes over what isn't a toolkit style flag: a property in no style group, a name
            // without the "wx" prefix, and a flag that doesn't qualify for "<Any>" version.
            // wxDIALOG_MODAL is left out by name, because it sits among the properties to tell
            // Formwrighter that a dialog is modal, as the wxDialog description says.
            if (property->GetStyleGroup().empty() || !name.StartsWith(wxT("wx")) ||
                !wbProperties::QualifiesForVersion(*property, wxT("<Any>")) || name == wxT("wxDIALOG_MODAL"))
                continue;
            // emplace leaves an entry that is already there unchanged, so a flag offered by
            // several classes stays with the first one met. Other classes may therefore offer a
            // flag besides the one recorded here.
            flags.emplace(std::string(name.utf8_str()), std::string(className.utf8_str()));
        }
    }
    // Guards against passing with nothing checked: if no elements were made or no property had a
    // style group, the map would be empty and there would be no names to fail on. More than 200
    // flags are needed, so exactly 200 isn't enough. It is fatal, as the lookup below would mean
    // little with so few.
    ASSERT_GT(flags.size(), 200u);
    // All flags are looked up in one call, against the headers of all elements together and not
    // class by class, so a flag counts as declared even if the header comes from another class.
    // Each failure is added without ending the test, so one run lists all the undeclared names.
    for (const std::string& failure : fwtest::UndeclaredNameFailures(flags, {headers.begin(), headers.end()}))
        ADD_FAILURE() << failure;
}
