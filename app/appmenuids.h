// Command identifiers of the designer's menus and of the project tree's
// context menu that no other header names. The framework's own commands are
// in framework/commandids.h (pmID_*) or are the toolkit's standard ids
// (wxID_NEW is "New Project", wxID_HELP "Help Contents", wxID_CONTEXT_HELP
// "What's This?"); the editor's in editor/elementtoolids.h, the source
// editor's in codeeditor/codeeditorctrl.h and the custom commands in
// custom/customcommands.h. The Tasks menu's commands are the task kinds'
// numbers (model/kindnumbers.h). Declared once, as a list (see
// framework/commandids.h).
#pragma once

#include "editor/elementtoolids.h"
#include "model/kindnumbers.h"

#define wbAPP_COMMANDS(X)                                                                \
    /* File menu. */                                                                     \
    X(wbID_EXPORT_XRC, 1252)                                                             \
    X(wbID_IMPORT_XRC, 1253)                                                             \
    /* Writes the project's XRC file without asking for its name. */                     \
    X(wbID_EXPORT_XRC_QUIETLY, 1254)                                                     \
    X(wbID_DOCUMENT_PROPERTIES, 1255)                                                    \
    X(wbID_IMPORT_IMAGES, 1256)                                                          \
    X(wbID_PASTE_NEW_IMAGE, 1257)                                                        \
    X(wbID_IMPORT_RC, 1258)                                                              \
                                                                                         \
    /* The main tool bar's "Element": the popup of top-level elements. */                \
    X(wbID_SHOW_ADD_TOP_LEVEL_MENU, 1259)                                                \
                                                                                         \
    /* The Element menu's document commands. */                                          \
    X(wbID_ADD_TEXT_DOCUMENT, 1383)                                                      \
    X(wbID_ADD_IMAGE, 1384)                                                              \
    X(wbID_ADD_FOLDER, 1386)                                                             \
    X(wbID_REGENERATE_ALL, 1391)                                                         \
                                                                                         \
    /* The project tree's context menu. */                                               \
    X(wbID_ADD_SOURCE_FILES, 1260)                                                       \
    X(wbID_ADD_IMAGE_FILES, 1261)                                                        \
    X(wbID_TEST_WINDOW, 1370)                                                            \
    X(wbID_TEST_WITH_XRC, 1372)                                                          \
    X(wbID_REFRESH_WINDOW, 1389)                                                         \
    X(wbID_SORT_CHILDREN, 1807)                                                          \
                                                                                         \
    /* Edit menu. */                                                                     \
    X(wbID_PASTE_PRESERVING_IDS, 1388)                                                   \
                                                                                         \
    /* Build menu. */                                                                    \
    X(wbID_GENERATE_MAKEFILE, 1850)                                                      \
    X(wbID_BUILD_PROJECT, 1851)                                                          \
    X(wbID_REBUILD_PROJECT, 1852)                                                        \
    X(wbID_CLEAN_PROJECT, 1853)                                                          \
    X(wbID_CONFIGURATIONS, 1854)                                                         \
    X(wbID_RUN_PROJECT, 1855)                                                            \
    X(wbID_BUILD_WXWIDGETS, 1856)                                                        \
    X(wbID_CLEAN_WXWIDGETS, 1857)                                                        \
    X(wbID_STOP_CURRENT_TASK, 1858)                                                      \
    X(wbID_GO_TO_SOURCE_LINE, 1859)                                                      \
    X(wbID_BUILD_AND_RUN_PROJECT, 1860)                                                  \
    X(wbID_DEBUG_PROJECT, 1861)                                                          \
                                                                                         \
    /* View menu. */                                                                     \
    X(wbID_RESTORE_DEFAULT_LAYOUT, 1392)                                                 \
    X(wbID_SWITCH_WINDOW, 1399)                                                          \
    X(wbID_SHOW_DIALOG_EDITOR, 1510)                                                     \
    X(wbID_SHOW_HEADER_SOURCE, 1511)                                                     \
    X(wbID_SHOW_IMPLEMENTATION_SOURCE, 1512)                                             \
    X(wbID_SHOW_XRC_SOURCE, 1513)                                                        \
    X(wbID_TOGGLE_DESCRIPTION_WINDOW, 1514)                                              \
    X(wbID_TOGGLE_PROJECT_OUTLINE, 1515)                                                 \
    X(wbID_TOGGLE_OUTPUT_WINDOW, 1516)                                                   \
    X(wbID_TOGGLE_SHOW_SIZERS, 1517)                                                     \
    X(wbID_TOGGLE_FULL_SCREEN, 1803)                                                     \
    X(wbID_TOGGLE_STATUS_BAR, 1804)                                                      \
    X(wbID_TOGGLE_TOOLBAR, 1805)                                                         \
    X(wbID_CUSTOMISE_TOOLBARS, 1806)                                                     \
    X(wbID_SETTINGS, 751)                                                                \
                                                                                         \
    /* Help menu. */                                                                     \
    X(wbID_CHECK_FOR_UPDATES, 1449)                                                      \
    X(wbID_SUPPORT, 1450)                                                                \
    X(wbID_WEB_SITE, 1501)                                                               \
                                                                                         \
    /* The element commands (wbID_ADD_ELEMENT is the editor's). */                       \
    X(wbID_REPLACE_ELEMENT, 1263)                                                        \
    /* Add commands that no kind declares; they reach the toolkit, which */              \
    /* makes nothing for them. */                                                        \
    X(wbID_ADD_WITHOUT_KIND_FIRST, 1810)                                                 \
    X(wbID_ADD_WITHOUT_KIND_SECOND, 1811)                                                \
    X(wbID_ADD_WITHOUT_KIND_THIRD, 1830)                                                 \
    X(wbID_ADD_WITHOUT_KIND_FOURTH, 1831)                                                \
                                                                                         \
    /* The main tool bar's configuration choice. */                                      \
    X(wbID_CONFIGURATION_CHOICE, 1448)

enum
{
    wbAPP_COMMANDS(pmCOMMAND_ENUMERATOR)

    // Window ids.
    wbID_GENERAL_SETTINGS_PAGE = 2200
};
