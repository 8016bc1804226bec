// Command ids of the framework's menus, tool bars and context menus. The
// toolkit's standard ids (wxID_OPEN, wxID_SAVE, wxID_CUT, ...) serve for the
// project and clipboard commands.
#pragma once

enum
{
    pmID_NEW_DOCUMENT = 700,
    pmID_PREVIOUS_DOCUMENT = 701,
    pmID_NEXT_DOCUMENT = 702,
    pmID_DELETE_DOCUMENT = 703,
    pmID_EDIT_TITLE = 704,
    pmID_PASTE_NEW_DOCUMENT = 705,
    pmID_DOCK_WINDOW = 706,
    pmID_OPEN_PROJECT_KEEP_OTHERS = 707,
    pmID_CLOSE_ALL_PROJECTS = 708,
    pmID_IMPORT = 750,
    // 753 is pmID_CLOSE_DOCUMENT (tabctrl.h): the tabs' close button sends it.
    pmID_MULTI_DOCUMENT_MODE = 754,
    pmID_CLOSE_WINDOW = 755,

    pmID_SEARCH = 616,
    pmID_FIRST_SEARCH_RESULT = 617,
    pmID_LAST_SEARCH_RESULT = 618,
    pmID_PREVIOUS_SEARCH_RESULT = 619,
    pmID_NEXT_SEARCH_RESULT = 620,
    pmID_EXPLORE_PROJECT_FOLDER = 622,
    pmID_PROJECT_PROPERTIES = 623,
    pmID_CHECK_ORPHAN_FILES = 624,
    pmID_DOCUMENT_PROPERTIES = 625,

    // The project tree's document menu.
    pmID_PASTE_BEFORE = 800,
    pmID_PASTE_AFTER = 801,
    pmID_PASTE_AS_CHILD = 802,
    pmID_RESERVED_SELECTION_COMMAND1 = 803,
    pmID_RESERVED_SELECTION_COMMAND2 = 804,
    pmID_CUT_SELECTION = 805,
    pmID_COPY_SELECTION = 806,
    pmID_DELETE_SELECTION = 807,
    pmID_RENAME_SELECTION = 808,
    pmID_DISABLED_COMMAND = 812,
    pmID_SORT_SELECTION = 816,

    // Window ids of the main frame's panes.
    pmID_DOCUMENT_NOTEBOOK = 504,
    pmID_OUTPUT_WINDOW = 505
};
