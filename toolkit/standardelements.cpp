// The kinds the designer offers, in palette order: the order of the rows
// decides the order of the categories and of the tools within each.

#include "toolkit/toolkit.h"

#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/elementimages.h"

#include <wx/intl.h>

namespace
{

struct wbStandardKind
{
    int id;
    const char* category;
    const char* name;
    const char* accelerator;
    const char* constructorTemplate;   // empty: the default argument list
    const char* description;           // translated when the row is added
};

// The kinds offered whatever the app kind: the sizers, the foreign window
// and the tasks. Everything else belongs to the standard app kind.
bool OfferedToEveryAppKind(const wbStandardKind& kind)
{
    return strcmp(kind.category, "Sizers") == 0 || strcmp(kind.category, "Tasks") == 0
        || kind.id == 1327;
}

// Kinds that show another kind's picture.
const char* ImageKey(const wbStandardKind& kind)
{
    switch (kind.id)
    {
    case 1352: return "Foreign Window";
    case 1613: return "wxChoice";
    case 1614: return "wxComboBox";
    case 1615: return "wxTextCtrl (single-line)";
    case 1616: return "wxSpinCtrl";
    default: return kind.name;
    }
}

const wbStandardKind standardKinds[] = {
    // Sizers
    { 1359, "Sizers", "wxBoxSizer (horizontal)", "Ctrl+Alt+H", "",
      wxTRANSLATE("A box for laying out elements horizontally.") },
    { 1360, "Sizers", "wxBoxSizer (vertical)", "Ctrl+Alt+V", "",
      wxTRANSLATE("A box for laying out elements vertically.") },
    { 1361, "Sizers", "wxStaticBoxSizer (horizontal)", "", "",
      wxTRANSLATE("A box for laying out elements horizontally, grouped with a box and an optional label.") },
    { 1362, "Sizers", "wxStaticBoxSizer (vertical)", "", "",
      wxTRANSLATE("A box for laying out elements vertically, grouped with a box and an optional label.") },
    { 1363, "Sizers", "wxGridSizer", "", "",
      wxTRANSLATE("A sizer that lays out its children in a two-dimensional table with all table fields having the same size. That is, the width of each field is the width of the widest child, and the height of each field is the height of the tallest child.") },
    { 1364, "Sizers", "wxFlexGridSizer", "", "",
      wxTRANSLATE("A sizer that lays out its children in a two-dimensional table with all table fields in one row having the same height and all fields in one column having the same width, but unlike wxGridSizer, all rows or all columns are not necessarily the same height or width.") },
    { 1366, "Sizers", "wxGridBagSizer", "", "",
      wxTRANSLATE("A sizer that can lay out items in a virtual grid like a wxFlexGridSizer, but supports explicit positioning of elements, and elements can optionally span more than one row and/or column.") },
    { 1346, "Sizers", "wxStdDialogButtonSizer", "", "",
      wxTRANSLATE("Creates button layouts that conform to the standard button spacing and ordering defined by the platform or toolkit's user interface guidelines (if such things exist). By using this class, you can ensure that all your standard dialogs look correct on all major platforms. Currently it conforms to the Windows, GTK+ and Mac OS X human interface guidelines.") },
    { 1326, "Sizers", "Spacer", "Ctrl+Alt+Space", "",
      wxTRANSLATE("A spacer can be added to a sizer to define space between other items. If you set a proportion (stretch value), you can align elements. For example, if you add a stretchable spacer and a button in a horizontal box sizer, the spacer will cause the button to be right-aligned.") },

    // Static
    { 1312, "Static", "wxStaticText", "Ctrl+Alt+A", "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Displays one or more lines of read-only text.") },
    { 1313, "Static", "wxStaticBitmap", "Ctrl+Alt+Q", "%PARENT%, %IDENTIFIER%, %Bitmap%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Displays a small bitmap.") },
    { 1314, "Static", "wxStaticBox", "Ctrl+Alt+K", "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Draws a rectangle around other controls to denote a logical grouping, with an optional label. Normally, you should use a wxStaticBoxSizer instead of this control directly. Note also that the controls in a wxStaticBox should be created as siblings of it, not children.") },
    { 1315, "Static", "wxStaticLine (horizontal)", "Ctrl+Alt+I", "",
      wxTRANSLATE("Draws a horizontal line.") },
    { 1316, "Static", "wxStaticLine (vertical)", "Ctrl+Alt+J", "",
      wxTRANSLATE("Draws a vertical line.") },
    { 1320, "Static", "wxGauge", "Ctrl+Alt+G", "%PARENT%, %IDENTIFIER%, %Range%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A vertical or horizontal bar that shows a quantity.") },
    { 1708, "Static", "wxAnimationCtrl", "", "%PARENT%, %IDENTIFIER%, wxAnimation(), %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Displays simple animations, in particular animated GIFs.") },

    // Buttons
    { 1300, "Buttons", "wxButton", "Ctrl+Alt+B", "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Displays a text string, and can be pushed.") },
    { 1301, "Buttons", "wxBitmapButton", "Ctrl+Alt+P", "%PARENT%, %IDENTIFIER%, %Bitmap%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Displays a bitmap, and can be pushed.") },
    { 1337, "Buttons", "wxToggleButton", "", "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Displays a text string, and can be toggled between two states.") },
    { 1319, "Buttons", "wxCheckBox", "Ctrl+Alt+C", "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Toggles between either two or three states, depending on how it is created.") },
    { 1317, "Buttons", "wxRadioButton", "Ctrl+Alt+R", "%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Toggles between two states and can be placed in a group for mutual exclusivity.") },
    { 1329, "Buttons", "wxContextHelpButton", "", "",
      wxTRANSLATE("When clicked, puts the application into a context help mode showing help for window the user subsequently clicks on.") },
    { 1307, "Buttons", "wxSpinButton", "Ctrl+Alt+N", "",
      wxTRANSLATE("Displays up and down buttons for incrementing and decrementing a value. Use wxSpinCtrl in preference to this control if possible.") },

    // Lists
    { 1304, "Lists", "wxListBox", "Ctrl+Alt+L", "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
      wxTRANSLATE("Displays a list of strings, either single or multiple selectable.") },
    { 1305, "Lists", "wxListCtrl", "", "",
      wxTRANSLATE("A complex control that presents lists in a number of formats: list view, report view, icon view and small icon view.") },
    { 1328, "Lists", "wxCheckListBox", "", "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
      wxTRANSLATE("Displays a list of strings, either single or multiple selectable, and also displays a checkbox by each item.") },
    { 1303, "Lists", "wxChoice", "Ctrl+Alt+U", "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
      wxTRANSLATE("Lets the user choose from a drop-down list of strings. Essentially it is a read-only combobox, but may be implemented differently from a combobox on some platforms.") },
    { 1302, "Lists", "wxComboBox", "Ctrl+Alt+Y", "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
      wxTRANSLATE("Lets the user choose from a drop-down list of strings, but also has a text field for typing a value not in the list (except in read-only mode).") },
    { 1710, "Lists", "wxComboCtrl", "", "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A generic combobox allowing custom popups. You should use this with a class derived from wxComboPopup.") },
    { 1711, "Lists", "wxOwnerDrawnComboBox", "", "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
      wxTRANSLATE("A combobox with owner-drawn list items, building on wxComboCtrl. To use, derive a new class and override OnDrawItem, OnMeasureItem and OnMeasureItemWidth.") },
    { 1712, "Lists", "wxBitmapComboBox", "", "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
      wxTRANSLATE("A combobox that displays a bitmap in front of each list item.") },
    { 1318, "Lists", "wxRadioBox", "Ctrl+Alt+O", "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Items%, %Major dimension count%, %STYLE%",
      wxTRANSLATE("Groups a number of radio buttons with a static box and label.") },
    { 1706, "Lists", "wxHtmlListBox", "", "",
      wxTRANSLATE("An abstract class for displaying HTML lists. To use, derive a new class, override OnGetItem, and call SetItemCount.") },
    { 1707, "Lists", "wxSimpleHtmlListBox", "", "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%",
      wxTRANSLATE("A class for displaying HTML lists. Unlike wxHtmlListBox, you can use it as-is since it stores the HTML items itself.") },

    // Text
    { 1310, "Text", "wxTextCtrl (single-line)", "Ctrl+Alt+T", "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A field for entering a single line of text.") },
    { 1311, "Text", "wxTextCtrl (multiline)", "Ctrl+Alt+M", "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A field for entering multiple lines of text. See also wxRichTextCtrl.") },
    { 1704, "Text", "wxRichTextCtrl", "", "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("An editor for content that includes text formatted with paragraph styles (such as centering, line spacing and indentation) and character styles (such as font and colour). It can also display images.") },
    { 1718, "Text", "wxSearchCtrl", "", "%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A composite control, derived from wxTextCtrl, with a search button, a text control, and a cancel button.") },

    // Range
    { 1331, "Range", "wxScrollBar", "", "",
      wxTRANSLATE("A vertical or horizontal scrollbar, for when you need more control than the built-in window scrollbars provide.") },
    { 1308, "Range", "wxSpinCtrl", "Ctrl+Alt+S", "%PARENT%, %IDENTIFIER%, wxEmptyString, %POSITION%, %SIZE%, %STYLE%, %Minimum value%, %Maximum value%, %Initial value%",
      wxTRANSLATE("Displays up and down buttons for incrementing and decrementing a value, and also supplies a text field for entering the value directly.") },
    { 1321, "Range", "wxSlider", "Ctrl+Alt+E", "%PARENT%, %IDENTIFIER%, %Initial value%, %Minimum value%, %Maximum value%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A control with a handle that can be pulled back and forth to change the value.") },

    // Pickers
    { 1342, "Pickers", "wxDatePickerCtrl", "", "%PARENT%, %IDENTIFIER%, %Default date%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A small clickable window displaying the selected date.") },
    { 1700, "Pickers", "wxColourPickerCtrl", "", "%PARENT%, %IDENTIFIER%, wxColour(%Default colour%), %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A button showing the selected colour.") },
    { 1701, "Pickers", "wxFontPickerCtrl", "", "%PARENT%, %IDENTIFIER%, wxNullFont, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A button showing the selected font.") },
    { 1702, "Pickers", "wxFilePickerCtrl", "", "%PARENT%, %IDENTIFIER%, %Default filename%, %Message%, %Wildcard%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A button showing the selected file.") },
    { 1703, "Pickers", "wxDirPickerCtrl", "", "%PARENT%, %IDENTIFIER%, %Default path%, %Message%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A button showing the selected folder.") },

    // Custom
    { 1327, "Custom", "Foreign Window", "Ctrl+Alt+F", "",
      wxTRANSLATE("Allows insertion of a control class not directly supported by Formwrighter.") },

    // Containers
    { 1322, "Containers", "wxPanel", "Ctrl+Alt+Z", "",
      wxTRANSLATE("A window suitable for adding further controls. Normally you will have one top-level sizer, and add controls below that.") },
    { 1324, "Containers", "wxScrolledWindow", "", "",
      wxTRANSLATE("A window that implements scrolling behaviour.") },
    { 1325, "Containers", "wxSplitterWindow", "", "",
      wxTRANSLATE("A window that can contain one or two windows, with a sash for resizing the windows.") },
    { 1341, "Containers", "wxSashWindow", "", "",
      wxTRANSLATE("Allows any of the window's edges to have a sash that can be dragged to resize the window.") },
    { 1347, "Containers", "wxSashLayoutWindow", "", "",
      wxTRANSLATE("Responds to OnCalculateLayout events generated by wxLayoutAlgorithm. It allows the application to use simple accessors to specify how the window should be laid out, rather than having to respond to events.") },
    { 1709, "Containers", "wxCollapsiblePane", "", "",
      wxTRANSLATE("A button controlling the visibility of an associated panel. The control creates and manages its own wxPanel, so you don't have to do this explicitly.") },
    { 1335, "Containers", "wxWizardPage", "", "",
      wxTRANSLATE("A page to be placed within a wizard. Normally you would add a top-level sizer, and then controls.") },
    { 1602, "Containers", "wxStatusBar", "", "",
      wxTRANSLATE("A status bar control. This can be used anywhere a normal control is used, or as part of a frame.") },

    // Books
    { 1309, "Books", "wxNotebook", "", "",
      wxTRANSLATE("A book containing pages accessed by clicking on tabs. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.") },
    { 1343, "Books", "wxListbook", "", "",
      wxTRANSLATE("A book containing pages accessed by clicking on items in a wxListCtrl. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.") },
    { 1348, "Books", "wxChoicebook", "", "",
      wxTRANSLATE("A book containing pages accessed by clicking on a wxChoice control. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.") },
    { 1349, "Books", "wxTreebook", "", "",
      wxTRANSLATE("A book containing pages accessed by clicking on a wxTreeCtrl. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.") },
    { 1705, "Books", "wxToolbook", "", "",
      wxTRANSLATE("A book containing pages accessed by clicking on a wxToolBar. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.") },
    { 1351, "Books", "wxAuiNotebook", "", "",
      wxTRANSLATE("A tabbed book whose pages can be reordered within the control, dragged to different areas on the book control, or even dragged to other wxAuiNotebooks. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.") },

    // Managed Windows
    { 1387, "Managed Windows", "wxDialog", "", "%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A dialog is a top-level window with a title and optional system menu. Use it to get or display information. Most dialogs are modal, which means they block program execution until they are dismissed. Check the wxDIALOG_MODAL property to tell Formwrighter that the dialog is modal.") },
    { 1336, "Managed Windows", "wxFrame", "", "%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A frame is a top-level window with a title and optional system menu. A frame may have a menubar, toolbar and status bar.") },
    { 1345, "Managed Windows", "wxPropertySheetDialog", "", "%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A property sheet dialog shows a number of pages, using the appropriate presentation for the platform. Add wxPanel elements to the dialog and populate each page with a top-level sizer, and further child elements.") },
    { 1334, "Managed Windows", "wxWizard", "", "%PARENT%, %IDENTIFIER%, %Title%, wxNullBitmap, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A wizard is a sequence of pages to guide the user through a number of steps. Add one or more wxWizardPage elements as children of the wxWizard.") },

    // Advanced
    { 1306, "Advanced", "wxTreeCtrl", "", "",
      wxTRANSLATE("A control showing a hierarchy of items, with optional icons.") },
    { 1332, "Advanced", "wxGenericDirCtrl", "", "%PARENT%, %IDENTIFIER%, %Default folder%, %POSITION%, %SIZE%, %STYLE%, %Filter%, %Default filter%",
      wxTRANSLATE("A control for displaying directories and files.") },
    { 1333, "Advanced", "wxCalendarCtrl", "", "%PARENT%, %IDENTIFIER%, wxDateTime(%Default date%), %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("A control for displaying a calendar, allowing date selection.") },
    { 1323, "Advanced", "wxGrid", "", "",
      wxTRANSLATE("A control for displaying and editing tabular data.") },
    { 1350, "Advanced", "wxGLCanvas", "", "",
      wxTRANSLATE("A control for displaying OpenGL graphics.") },
    { 1330, "Advanced", "wxHtmlWindow", "", "",
      wxTRANSLATE("Displays simple HTML.") },
    { 1713, "Advanced", "wxHyperlinkCtrl", "", "%PARENT%, %IDENTIFIER%, %Label%, %URL%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Displays a label and a URL, generating an event when the URL is clicked. The default event handler shows the URL in the default browser.") },
    { 1344, "Advanced", "wxMediaCtrl", "", "%PARENT%, %IDENTIFIER%, %Filename%, %POSITION%, %SIZE%, %STYLE%",
      wxTRANSLATE("Presents a media file such as a video or sound file.") },
    { 1352, "Advanced", "Top-level class", "", "",
      wxTRANSLATE("Allows you to create any supported window as an independent element with its own class.") },

    // Toolbar
    { 1600, "Toolbar", "wxToolBar", "", "",
      wxTRANSLATE("A horizontal or vertical toolbar control. This can be used anywhere a normal control is used, or as part of a frame.") },
    { 1603, "Toolbar", "wxAuiToolBar", "", "",
      wxTRANSLATE("A horizontal or vertical AUI toolbar control. This can be used anywhere a normal control is used, and is particularly suited to AUI layouts.") },
    { 1610, "Toolbar", "wxToolBar button", "", "",
      wxTRANSLATE("A press or toggle button for a toolbar.") },
    { 1612, "Toolbar", "wxToolBar separator", "", "",
      wxTRANSLATE("A separator for a toolbar.") },
    { 1613, "Toolbar", "wxChoice tool", "", "",
      wxTRANSLATE("A wxChoice tool.") },
    { 1614, "Toolbar", "wxComboBox tool", "", "",
      wxTRANSLATE("A wxComboBox tool.") },
    { 1615, "Toolbar", "wxTextCtrl tool", "", "",
      wxTRANSLATE("A wxTextCtrl tool.") },
    { 1616, "Toolbar", "wxSpinCtrl tool", "", "",
      wxTRANSLATE("A wxSpinCtrl tool.") },

    // Menubar
    { 1601, "Menubar", "wxMenuBar", "", "",
      wxTRANSLATE("A menubar for a frame.") },
    { 1620, "Menubar", "wxMenu", "", "",
      wxTRANSLATE("A top-level menu for a menubar, or a submenu.") },
    { 1621, "Menubar", "wxMenu item", "", "",
      wxTRANSLATE("A menu item for a menu, with optional bitmap.") },
    { 1623, "Menubar", "wxMenu separator", "", "",
      wxTRANSLATE("A menu separator.") },

    // Tasks
    { 1862, "Tasks", "Set Up Formwrighter", "", "",
      wxTRANSLATE("This task helps you set up compiler paths and other basic information.") },
    { 1651, "Tasks", "Analyze Project", "", "",
      wxTRANSLATE("This task analyzes your project.") },
    { 1650, "Tasks", "Set Up Data Transfer", "", "",
      wxTRANSLATE("This task helps you set up data transfer for the selected window.") },
    { 1652, "Tasks", "Add Function", "", "",
      wxTRANSLATE("This task adds a function to the selected window class.") },
};

// Help pages on working with a kind, beyond its class reference.
const char* HowToTopic(int id)
{
    switch (id)
    {
    case 1335:
    case 1334: return "How to work with wxWizard dialogs";
    case 1309: return "How to work with wxNotebook controls";
    case 1336: return "How to work with wxFrame windows";
    case 1345: return "How to work with wxPropertySheetDialog";
    default: return "";
    }
}

} // namespace

bool wbStandardToolkit::AddElementDescriptions(wbElementDescriptions& catalogue)
{
    for (const wbStandardKind& kind : standardKinds)
    {
        const wxString category = wxString::FromUTF8(kind.category);
        const wxString name = wxString::FromUTF8(kind.name);
        const wxString description = wxGetTranslation(wxString::FromUTF8(kind.description));

        wbElementDescription* added = OfferedToEveryAppKind(kind)
            ? catalogue.AddDescription(category, name, kind.id)
            : catalogue.AddElement(wbSTANDARD_TOOLKIT_NAME, category, name, kind.id);

        added->SetDescription(description);
        added->SetAccelerator(wxString::FromUTF8(kind.accelerator));
        if (*kind.constructorTemplate)
            added->SetConstructorTemplate(wxString::FromUTF8(kind.constructorTemplate));
        if (kind.id == 1326)
            added->SetHelpTopic(wxT("Sizer overview"));
        else if (kind.id == 1352)
            added->SetHelpTopic(_("How to add window elements at the top level"));
        added->SetHowToTopic(wxString::FromUTF8(HowToTopic(kind.id)));
        if (kind.id == 1327)
            added->SetAlternativeName(wxT("wxWindow"));
        added->SetImage(wxString::FromUTF8(ImageKey(kind)), category);
    }
    return true;
}
