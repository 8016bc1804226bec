// Command ids of the framework's menus, tool bars and context menus. The
// toolkit's standard ids (wxID_OPEN, wxID_SAVE, wxID_CUT, ...) serve for the
// project and clipboard commands.
//
// Each layer declares its commands once, as a list that names every command
// with its number: the list gives the enumerators (pmCOMMAND_ENUMERATOR)
// and the numbers the program claims at start, so that no element kind
// takes one of them (pmCOMMAND_NUMBER, see wbRegisterCommandNumbers).
#pragma once

#define pmCOMMAND_ENUMERATOR(name, number) name = number,
#define pmCOMMAND_NUMBER(name, number) name,

#define pmFRAMEWORK_COMMANDS(X)                                                              \
    X(pmID_NEW_DOCUMENT, 700)                                                                \
    X(pmID_PREVIOUS_DOCUMENT, 701)                                                           \
    X(pmID_NEXT_DOCUMENT, 702)                                                               \
    X(pmID_DELETE_DOCUMENT, 703)                                                             \
    X(pmID_EDIT_TITLE, 704)                                                                  \
    X(pmID_PASTE_NEW_DOCUMENT, 705)                                                          \
    X(pmID_DOCK_WINDOW, 706)                                                                 \
    X(pmID_OPEN_PROJECT_KEEP_OTHERS, 707)                                                    \
    X(pmID_CLOSE_ALL_PROJECTS, 708)                                                          \
    X(pmID_IMPORT, 750)                                                                      \
    /* 753 is pmID_CLOSE_DOCUMENT (tabctrl.h): the tabs' close button sends it. */           \
    X(pmID_MULTI_DOCUMENT_MODE, 754)                                                         \
    X(pmID_CLOSE_WINDOW, 755)                                                                \
                                                                                             \
    X(pmID_SEARCH, 616)                                                                      \
    X(pmID_FIRST_SEARCH_RESULT, 617)                                                         \
    X(pmID_LAST_SEARCH_RESULT, 618)                                                          \
    X(pmID_PREVIOUS_SEARCH_RESULT, 619)                                                      \
    X(pmID_NEXT_SEARCH_RESULT, 620)                                                          \
    X(pmID_EXPLORE_PROJECT_FOLDER, 622)                                                      \
    X(pmID_PROJECT_PROPERTIES, 623)                                                          \
    X(pmID_CHECK_ORPHAN_FILES, 624)                                                          \
    X(pmID_DOCUMENT_PROPERTIES, 625)                                                         \
                                                                                             \
    /* The project tree's document menu. */                                                  \
    X(pmID_PASTE_BEFORE, 800)                                                                \
    X(pmID_PASTE_AFTER, 801)                                                                 \
    X(pmID_PASTE_AS_CHILD, 802)                                                              \
    X(pmID_RESERVED_SELECTION_COMMAND1, 803)                                                 \
    X(pmID_RESERVED_SELECTION_COMMAND2, 804)                                                 \
    X(pmID_CUT_SELECTION, 805)                                                               \
    X(pmID_COPY_SELECTION, 806)                                                              \
    X(pmID_DELETE_SELECTION, 807)                                                            \
    X(pmID_RENAME_SELECTION, 808)                                                            \
    X(pmID_DISABLED_COMMAND, 812)                                                            \
    X(pmID_SORT_SELECTION, 816)

enum
{
    pmFRAMEWORK_COMMANDS(pmCOMMAND_ENUMERATOR)

    // Window ids of the main frame's panes.
    pmID_DOCUMENT_NOTEBOOK = 504,
    pmID_OUTPUT_WINDOW = 505
};
