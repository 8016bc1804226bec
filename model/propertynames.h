// The names of element properties and style groups as the project file
// stores them and as the generators look them up. A key is named here once;
// code uses the name, so a misspelt key fails to compile instead of reading
// an empty value.
#pragma once

#include <wx/defs.h>

constexpr const wxChar* wbPROP_CLASS = wxT("Class");
constexpr const wxChar* wbPROP_ID_NAME = wxT("Id name");
constexpr const wxChar* wbPROP_ID_VALUE = wxT("Id value");
constexpr const wxChar* wbPROP_LABEL = wxT("Label");
constexpr const wxChar* wbPROP_WIDTH = wxT("Width");
constexpr const wxChar* wbPROP_HEIGHT = wxT("Height");
constexpr const wxChar* wbPROP_X = wxT("X");
constexpr const wxChar* wbPROP_Y = wxT("Y");
constexpr const wxChar* wbPROP_FIT_TO_CONTENT = wxT("Fit to content");
constexpr const wxChar* wbPROP_MEMBER_VARIABLE_NAME = wxT("Member variable name");
constexpr const wxChar* wbPROP_BASE_CLASS = wxT("Base class");
constexpr const wxChar* wbPROP_GRID_X = wxT("Grid x");
constexpr const wxChar* wbPROP_GRID_Y = wxT("Grid y");
constexpr const wxChar* wbPROP_SPAN_X = wxT("Span x");
constexpr const wxChar* wbPROP_SPAN_Y = wxT("Span y");
constexpr const wxChar* wbPROP_ROW_SPACING = wxT("RowSpacing");
constexpr const wxChar* wbPROP_COLUMN_SPACING = wxT("ColumnSpacing");
constexpr const wxChar* wbPROP_ROWS = wxT("Rows");
constexpr const wxChar* wbPROP_COLUMNS = wxT("Columns");
constexpr const wxChar* wbPROP_HIDDEN = wxT("Hidden");
constexpr const wxChar* wbPROP_ENABLED = wxT("Enabled");
constexpr const wxChar* wbPROP_EXTERNAL_IMPLEMENTATION = wxT("External implementation");
constexpr const wxChar* wbPROP_ORIENTATION = wxT("Orientation");
constexpr const wxChar* wbPROP_HELP_TEXT = wxT("Help text");
constexpr const wxChar* wbPROP_TOOLTIP_TEXT = wxT("Tooltip text");
constexpr const wxChar* wbPROP_TITLE = wxT("Title");
constexpr const wxChar* wbPROP_SASH_POSITION = wxT("Sash position");
constexpr const wxChar* wbPROP_PLATFORM = wxT("Platform");
constexpr const wxChar* wbPROP_IMPLEMENTATION_FILENAME = wxT("Implementation filename");
constexpr const wxChar* wbPROP_HEADER_FILENAME = wxT("Header filename");
constexpr const wxChar* wbPROP_XRC_FILENAME = wxT("XRC filename");
constexpr const wxChar* wbPROP_DATA_CLASS_NAME = wxT("Data class name");
constexpr const wxChar* wbPROP_SEPARATE_FILES = wxT("Separate files");
constexpr const wxChar* wbPROP_EMPTY_CELL_WIDTH = wxT("Empty cell width");
constexpr const wxChar* wbPROP_EMPTY_CELL_HEIGHT = wxT("Empty cell height");
constexpr const wxChar* wbPROP_SIZER_MEMBER_VARIABLE_NAME = wxT("Sizer member variable name");
constexpr const wxChar* wbPROP_INITIAL_VALUE = wxT("Initial value");
constexpr const wxChar* wbPROP_STRINGS = wxT("Strings");
constexpr const wxChar* wbPROP_BITMAP = wxT("Bitmap");
constexpr const wxChar* wbPROP_ICON = wxT("Icon");
constexpr const wxChar* wbPROP_TEXTURE = wxT("Texture");
constexpr const wxChar* wbPROP_AUI_MANAGER = wxT("AUI manager");
constexpr const wxChar* wbPROP_DEFAULT = wxT("Default");
constexpr const wxChar* wbPROP_WINDOW_KIND = wxT("Window kind");
constexpr const wxChar* wbPROP_DIALOG_UNITS = wxT("Dialog units");
constexpr const wxChar* wbPROP_DATA_VALIDATOR = wxT("Data validator");
constexpr const wxChar* wbPROP_BORDER = wxT("Border");
constexpr const wxChar* wbPROP_STRETCH_FACTOR = wxT("Stretch factor");
constexpr const wxChar* wbPROP_STATIC_BOX_CLASS = wxT("Static box class");
// Extra styles an imported object gives that the element has no flag for:
// kept unseen with the element and written after its own extra styles.
constexpr const wxChar* wbPROP_CUSTOM_EXTRA_STYLES = wxT("Custom extra styles");
// The pieces of an imported object's style and extra style that are no
// name the program knows for its class: kept unseen with the element and
// written back into the XRC file, never into C++ (they are text of a file,
// not the user's own code).
constexpr const wxChar* wbPROP_KEPT_XRC_STYLES = wxT("Kept XRC styles");
constexpr const wxChar* wbPROP_KEPT_XRC_EXTRA_STYLES = wxT("Kept XRC extra styles");
// The property of an imported element that holds the tags of its XRC
// object that its kind's reader did not read (the label and note of a
// command link button held as a foreign window, a slider's steps, a
// window's variant), as XML read from a file: kept unseen with the element,
// saved with it and written back as they came.
constexpr const wxChar* wbPROP_KEPT_XRC_TAGS = wxT("Kept XRC tags");
// Likewise the tags of the sizer item or book page that wraps an object (a
// spacer's own), which no property holds.
constexpr const wxChar* wbPROP_KEPT_XRC_ITEM_TAGS = wxT("Kept XRC item tags");
// A wrapper the parent element does not write (the page of a book held as
// a foreign window): its opening line and its tags, written around the
// object.
constexpr const wxChar* wbPROP_KEPT_XRC_WRAPPER = wxT("Kept XRC wrapper");
// The items of an imported list as they came (a radio box's "item" tags, a
// bitmap combo box's item objects), those that say more than their text
// does (an item's tool tip, help, state or picture): kept unseen, written
// back with the element's item of the same text and made by its code.
constexpr const wxChar* wbPROP_KEPT_XRC_ITEMS = wxT("Kept XRC items");
// The tags inside an object's font that the font's reader does not read
// ("inherit", ...), written back inside it.
constexpr const wxChar* wbPROP_KEPT_XRC_FONT_TAGS = wxT("Kept XRC font tags");
// The name an imported file gave an object whose identifier the import
// named for C++ (see wbXRCImporter::NameIdentifiersForCode): the XRC
// writer and the code that looks the object up in a resource use it in
// place of the "Id name", so the resource keeps the file's names.
constexpr const wxChar* wbPROP_KEPT_XRC_NAME = wxT("Kept XRC name");
// The values an import read from a file's tags into properties of a custom
// control ("name=value" lines): a value the generated code would write as
// C++ (a property of a type of the user's own, say wxPoint) is code only
// when the user typed it, so while a property still holds the value the
// file gave, the code makes that type's default instead.
constexpr const wxChar* wbPROP_KEPT_XRC_VALUES = wxT("Kept XRC values");
// The class name an import gave an object that its file gave none: the XRC
// writer names no subclass while the element keeps it.
constexpr const wxChar* wbPROP_IMPORTED_CLASS = wxT("Imported class");
// The subclass of the program's own a resource gave a window within a
// design (its "subclass" attribute, also its "Class"), which the loader
// makes through the class's run-time information: while the window's class
// is that subclass, the generated C++ makes the base class, as no header
// the code can know declares the subclass. A foreign window of a class of
// the program's own (the object's class) is marked so too: the code fetches
// it as a wxWindow.
constexpr const wxChar* wbPROP_XRC_SUBCLASS = wxT("XRC subclass");
// Set ("1") on an object read from a resource that gave it help and no
// tooltip: its help text does not stand in for the tooltip, whatever the
// project says, as the loader shows none.
constexpr const wxChar* wbPROP_HELP_WITHOUT_TOOLTIP = wxT("Help without tooltip");
// Set ("1") on an object read from a resource that gave it an empty
// tooltip: the loader gives the window a tip without text, which the XRC
// writer writes back and the generated code sets as the loader does.
constexpr const wxChar* wbPROP_EMPTY_TOOLTIP = wxT("Empty tooltip");
// The tags an imported object left out whose absence the class's record
// gives a value of its own (see wbToolkitClass::m_absent), separated by
// bars: the element started from that value, and the XRC writer writes no
// such tag while the element still holds it.
constexpr const wxChar* wbPROP_XRC_LEFT_OUT = wxT("XRC tags left out");
// Set ("1") on an object read from a file that named it with an empty
// name (name=""), which the loader gives the window as its name, where an
// object without a name gets "-1": the XRC written back names it so too.
constexpr const wxChar* wbPROP_XRC_EMPTY_NAME = wxT("XRC empty name");
// Set ("1") on a three-state check box read from a file that gave it the
// third state ("checked" 2): while it stays three-state and unchecked, the
// code and the XRC give it that state.
constexpr const wxChar* wbPROP_XRC_UNDETERMINED = wxT("XRC undetermined");
// The value of an imported combo box that selects no item although the
// list holds its text (the file gave a value and no selection): while the
// box's initial value is that text, the code and the XRC select nothing.
constexpr const wxChar* wbPROP_XRC_UNSELECTED_VALUE = wxT("XRC unselected value");
// Set on a book page read from a resource: the page keeps the minimum size
// its file gave it (none when the file gave none), so that the code builds
// the windows the file does, where a page made in the designer that holds
// no window keeps the room of an empty design.
constexpr const wxChar* wbPROP_PAGE_SIZED_BY_RESOURCE = wxT("Page sized by resource");

// Set on a spacer read from an XRC file: a width or height of "Default"
// (-1) is the loader's -1, which takes a pixel from the sizer's sum, not
// the no space at all a spacer made in the designer gets.
constexpr const wxChar* wbPROP_LOADER_SPACER_EXTENTS = wxT("Loader's spacer extents");

// Set on a grid bag sizer read from an XRC file that gives it no
// "empty_cellsize": its empty cells keep the toolkit's own size (10 by 20
// pixels), which the generated code and the XRC written back leave as they
// are, until the user sets a size.
constexpr const wxChar* wbPROP_LOADER_EMPTY_CELL_SIZE = wxT("Loader's empty cell size");

// Style groups: which flags a style property holds.
constexpr const wxChar* wbSTYLES_WINDOW_STYLE = wxT("window-style");
constexpr const wxChar* wbSTYLES_WINDOW_STYLE_EX = wxT("window-style-ex");

// Categories: where the property editor shows a property.
constexpr const wxChar* wbCATEGORY_CLASS = wxT("Class");
constexpr const wxChar* wbCATEGORY_DATA_TRANSFER = wxT("Data Transfer");
constexpr const wxChar* wbCATEGORY_SIZE = wxT("Size");
constexpr const wxChar* wbCATEGORY_SIZER = wxT("Sizer");
constexpr const wxChar* wbCATEGORY_STYLES = wxT("Styles");
