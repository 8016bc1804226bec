// Command identifiers of the property editor's element tool bar and sizer
// menu: how the selected element sits in its parent sizer, and its
// description. The application's design module handles them.
#pragma once

enum
{
    wbID_ALIGN_LEFT = 1400,
    wbID_ALIGN_RIGHT = 1401,
    wbID_ALIGN_TOP = 1402,
    wbID_ALIGN_BOTTOM = 1403,
    wbID_ALIGN_CENTRE_VERTICALLY = 1404,
    wbID_ALIGN_CENTRE_HORIZONTALLY = 1405,
    wbID_EXPAND_VERTICALLY = 1406,
    wbID_EXPAND_HORIZONTALLY = 1407,
    wbID_LEFT_BORDER = 1408,
    wbID_RIGHT_BORDER = 1409,
    wbID_TOP_BORDER = 1410,
    wbID_BOTTOM_BORDER = 1411,
    wbID_TOGGLE_STRETCH_FACTOR = 1412,
    wbID_DESCRIBE_ELEMENT = 1802
};
