// Command identifiers of the designer's menus and of the project tree's
// context menu that no other header names. The framework's own commands are
// in framework/commandids.h (pmID_*) or are the toolkit's standard ids
// (wxID_NEW is "New Project", wxID_HELP "Help Contents", wxID_CONTEXT_HELP
// "What's This?"); the build commands that start processes are in
// app/buildandrun/processes.h, the element commands in app/commands/elementcommands.h, the
// source editor's in codeeditor/codeeditorctrl.h and the custom commands in
// custom/customcommands.h.
#pragma once

// The property editor's element tool bar: how the selected element sits in
// its parent sizer, and its description.
#include "editor/elementtoolids.h"

enum
{
    // File menu.
    wbID_EXPORT_XRC = 1252,
    wbID_IMPORT_XRC = 1253,
    // Writes the project's XRC file without asking for its name.
    wbID_EXPORT_XRC_QUIETLY = 1254,
    wbID_DOCUMENT_PROPERTIES = 1255,
    wbID_IMPORT_IMAGES = 1256,
    wbID_PASTE_NEW_IMAGE = 1257,
    wbID_IMPORT_RC = 1258,

    // The main tool bar's "Element": the popup of top-level elements.
    wbID_SHOW_ADD_TOP_LEVEL_MENU = 1259,

    // The Element menu's document commands.
    wbID_ADD_TEXT_DOCUMENT = 1383,
    wbID_ADD_IMAGE = 1384,
    wbID_ADD_FOLDER = 1386,
    wbID_REGENERATE_ALL = 1391,

    // The project tree's context menu.
    wbID_ADD_SOURCE_FILES = 1260,
    wbID_ADD_IMAGE_FILES = 1261,
    wbID_TEST_WINDOW = 1370,
    wbID_TEST_WITH_XRC = 1372,
    wbID_REFRESH_WINDOW = 1389,
    wbID_SORT_CHILDREN = 1807,

    // Edit menu.
    wbID_PASTE_PRESERVING_IDS = 1388,

    // Build menu.
    wbID_GENERATE_MAKEFILE = 1850,
    wbID_REBUILD_PROJECT = 1852,
    wbID_CONFIGURATIONS = 1854,
    wbID_RUN_PROJECT = 1855,
    wbID_CLEAN_WXWIDGETS = 1857,
    wbID_STOP_CURRENT_TASK = 1858,
    wbID_GO_TO_SOURCE_LINE = 1859,
    wbID_BUILD_AND_RUN_PROJECT = 1860,
    wbID_DEBUG_PROJECT = 1861,

    // View menu.
    wbID_RESTORE_DEFAULT_LAYOUT = 1392,
    wbID_SWITCH_WINDOW = 1399,
    wbID_SHOW_DIALOG_EDITOR = 1510,
    wbID_SHOW_HEADER_SOURCE = 1511,
    wbID_SHOW_IMPLEMENTATION_SOURCE = 1512,
    wbID_SHOW_XRC_SOURCE = 1513,
    wbID_TOGGLE_DESCRIPTION_WINDOW = 1514,
    wbID_TOGGLE_PROJECT_OUTLINE = 1515,
    wbID_TOGGLE_OUTPUT_WINDOW = 1516,
    wbID_TOGGLE_SHOW_SIZERS = 1517,
    wbID_TOGGLE_FULL_SCREEN = 1803,
    wbID_TOGGLE_STATUS_BAR = 1804,
    wbID_TOGGLE_TOOLBAR = 1805,
    wbID_CUSTOMISE_TOOLBARS = 1806,
    wbID_SETTINGS = 751,

    // Tasks menu.
    wbID_SET_UP = 1862,
    wbID_SET_UP_DATA_TRANSFER = 1650,
    wbID_ADD_FUNCTION = 1652,

    // Help menu.
    wbID_CHECK_FOR_UPDATES = 1449,
    wbID_SUPPORT = 1450,
    wbID_WEB_SITE = 1501,
    wbID_HELP_ON_CLASS = 1640,

    // Window ids.
    wbID_GENERAL_SETTINGS_PAGE = 2200
};
