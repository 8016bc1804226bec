// The numbers of the element kinds. A kind's number is also the command that
// adds it (the Element menu's item, the palette's tool), the identifier a
// project file and the catalogue store for it, and what the new-design
// dialogs are asked for: the values never change. Each kind's class declares
// its kind under the name given here, and no command of the program takes
// one of these numbers (the element registry refuses a kind whose number a
// command or another kind holds).
#pragma once

enum
{
    // Buttons, lists and the simple controls.
    wbKIND_BUTTON = 1300,
    wbKIND_BITMAP_BUTTON = 1301,
    wbKIND_COMBO_BOX = 1302,
    wbKIND_CHOICE = 1303,
    wbKIND_LIST_BOX = 1304,
    wbKIND_LIST_CTRL = 1305,
    wbKIND_TREE_CTRL = 1306,
    wbKIND_SPIN_BUTTON = 1307,
    wbKIND_SPIN_CTRL = 1308,
    wbKIND_NOTEBOOK = 1309,
    wbKIND_SINGLE_LINE_TEXT = 1310,
    wbKIND_MULTILINE_TEXT = 1311,
    wbKIND_STATIC_TEXT = 1312,
    wbKIND_STATIC_BITMAP = 1313,
    wbKIND_STATIC_BOX = 1314,
    wbKIND_HORIZONTAL_LINE = 1315,
    wbKIND_VERTICAL_LINE = 1316,
    wbKIND_RADIO_BUTTON = 1317,
    wbKIND_RADIO_BOX = 1318,
    wbKIND_CHECK_BOX = 1319,
    wbKIND_GAUGE = 1320,
    wbKIND_SLIDER = 1321,
    // A panel inside a design; wbKIND_PANEL is a design of its own.
    wbKIND_CHILD_PANEL = 1322,
    wbKIND_GRID = 1323,
    wbKIND_SCROLLED_WINDOW = 1324,
    wbKIND_SPLITTER_WINDOW = 1325,
    wbKIND_SPACER = 1326,
    wbKIND_FOREIGN_WINDOW = 1327,
    wbKIND_CHECK_LIST_BOX = 1328,
    wbKIND_CONTEXT_HELP_BUTTON = 1329,
    wbKIND_HTML_WINDOW = 1330,
    wbKIND_SCROLL_BAR = 1331,
    wbKIND_DIR_CTRL = 1332,
    wbKIND_CALENDAR_CTRL = 1333,
    wbKIND_WIZARD = 1334,
    wbKIND_WIZARD_PAGE = 1335,
    wbKIND_FRAME = 1336,
    wbKIND_TOGGLE_BUTTON = 1337,
    // A standalone menu and menu bar, each a design of its own.
    wbKIND_MENU = 1338,
    wbKIND_MENU_BAR = 1339,
    wbKIND_APPLICATION = 1340,
    wbKIND_SASH_WINDOW = 1341,
    wbKIND_DATE_PICKER = 1342,
    wbKIND_LISTBOOK = 1343,
    wbKIND_MEDIA_CTRL = 1344,
    wbKIND_PROPERTY_SHEET = 1345,
    wbKIND_STD_DIALOG_BUTTON_SIZER = 1346,
    wbKIND_SASH_LAYOUT_WINDOW = 1347,
    wbKIND_CHOICEBOOK = 1348,
    wbKIND_TREEBOOK = 1349,
    wbKIND_GL_CANVAS = 1350,
    wbKIND_AUI_NOTEBOOK = 1351,
    wbKIND_TOP_LEVEL_CLASS = 1352,

    // Sizers.
    wbKIND_HORIZONTAL_BOX_SIZER = 1359,
    wbKIND_VERTICAL_BOX_SIZER = 1360,
    wbKIND_HORIZONTAL_STATIC_BOX_SIZER = 1361,
    wbKIND_VERTICAL_STATIC_BOX_SIZER = 1362,
    wbKIND_GRID_SIZER = 1363,
    wbKIND_FLEX_GRID_SIZER = 1364,
    // A notebook made by its number only, with no catalogue row.
    wbKIND_NOTEBOOK_WITHOUT_ROW = 1365,
    wbKIND_GRID_BAG_SIZER = 1366,

    // The top-level designs of the Element menu's top rows.
    wbKIND_DIALOG = 1387,
    wbKIND_PANEL = 1390,

    // Tool bars, menu bars and their items.
    wbKIND_TOOL_BAR = 1600,
    // A menu bar inside a frame; wbKIND_MENU_BAR is a design of its own.
    wbKIND_FRAME_MENU_BAR = 1601,
    wbKIND_STATUS_BAR = 1602,
    wbKIND_AUI_TOOL_BAR = 1603,
    wbKIND_TOOL_BUTTON = 1610,
    wbKIND_TOOL_SEPARATOR = 1612,
    wbKIND_CHOICE_TOOL = 1613,
    wbKIND_COMBO_BOX_TOOL = 1614,
    wbKIND_TEXT_TOOL = 1615,
    wbKIND_SPIN_CTRL_TOOL = 1616,
    wbKIND_BAR_MENU = 1620,
    wbKIND_MENU_ITEM = 1621,
    wbKIND_SUBMENU = 1622,
    wbKIND_MENU_SEPARATOR = 1623,

    // The tasks: kinds on the palette whose command is the Tasks menu's
    // own; they make no element.
    wbID_SET_UP_DATA_TRANSFER = 1650,
    wbID_ANALYZE_PROJECT = 1651,
    wbID_ADD_FUNCTION = 1652,
    wbID_SET_UP = 1862,

    // Pickers and the later controls.
    wbKIND_COLOUR_PICKER = 1700,
    wbKIND_FONT_PICKER = 1701,
    wbKIND_FILE_PICKER = 1702,
    wbKIND_DIR_PICKER = 1703,
    wbKIND_RICH_TEXT_CTRL = 1704,
    wbKIND_TOOLBOOK = 1705,
    wbKIND_HTML_LIST_BOX = 1706,
    wbKIND_SIMPLE_HTML_LIST_BOX = 1707,
    wbKIND_ANIMATION_CTRL = 1708,
    wbKIND_COLLAPSIBLE_PANE = 1709,
    wbKIND_COMBO_CTRL = 1710,
    wbKIND_OWNER_DRAWN_COMBO_BOX = 1711,
    wbKIND_BITMAP_COMBO_BOX = 1712,
    wbKIND_HYPERLINK_CTRL = 1713,
    wbKIND_SEARCH_CTRL = 1718,

    // The second commands of the frame and the application, which the
    // other toolkits' catalogues offer.
    wbKIND_FRAME_IP = 1835,
    wbKIND_APPLICATION_2 = 1837,

    // The user's custom control definitions, in definition order: the
    // palette's and the Element menu's tools up to the last.
    wbCUSTOM_CONTROL_FIRST_ID = 2000,
    wbCUSTOM_CONTROL_LAST_ID = 2200
};
