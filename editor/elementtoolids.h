// Command identifiers of the editor's windows that the application's
// modules handle: the property editor's element tool bar and sizer menu
// (how the selected element sits in its parent sizer, its description and
// its class's help), the palette tool's pop-up menu, the design surface's
// "Add Element...", and the main tool bar's platform box, which the design
// view fills. Declared once, as a list (see framework/commandids.h).
#pragma once

#include "framework/commandids.h"

#define wbEDITOR_COMMANDS(X)                                                                 \
    X(wbID_ALIGN_LEFT, 1400)                                                                 \
    X(wbID_ALIGN_RIGHT, 1401)                                                                \
    X(wbID_ALIGN_TOP, 1402)                                                                  \
    X(wbID_ALIGN_BOTTOM, 1403)                                                               \
    X(wbID_ALIGN_CENTRE_VERTICALLY, 1404)                                                    \
    X(wbID_ALIGN_CENTRE_HORIZONTALLY, 1405)                                                  \
    X(wbID_EXPAND_VERTICALLY, 1406)                                                          \
    X(wbID_EXPAND_HORIZONTALLY, 1407)                                                        \
    X(wbID_LEFT_BORDER, 1408)                                                                \
    X(wbID_RIGHT_BORDER, 1409)                                                               \
    X(wbID_TOP_BORDER, 1410)                                                                 \
    X(wbID_BOTTOM_BORDER, 1411)                                                              \
    X(wbID_TOGGLE_STRETCH_FACTOR, 1412)                                                      \
    X(wbID_DESCRIBE_ELEMENT, 1802)                                                           \
    X(wbID_HELP_ON_CLASS, 1640)                                                              \
                                                                                             \
    /* The palette tool's pop-up menu. */                                                    \
    X(wbID_ADD_ELEMENT_AT_SELECTION, 1760)                                                   \
    X(wbID_INSERT_ELEMENT_BEFORE, 1761)                                                      \
    X(wbID_ADD_ELEMENT_AFTER, 1762)                                                          \
    X(wbID_ADD_ELEMENT_AS_CHILD, 1764)                                                       \
    X(wbID_DESCRIBE_ELEMENT_KIND, 1765)                                                      \
                                                                                             \
    /* "&Add Element...": a kind chosen from a list. */                                      \
    X(wbID_ADD_ELEMENT, 1262)                                                                \
                                                                                             \
    /* The main tool bar's platform box (the configuration choice is */                      \
    /* wbID_CONFIGURATION_CHOICE). */                                                        \
    X(wbID_PLATFORM_COMBO, 1447)

enum
{
    wbEDITOR_COMMANDS(pmCOMMAND_ENUMERATOR)
};
