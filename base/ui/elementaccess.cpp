/*
 * Holds one process-wide pointer; the setter hands back the old one so that a caller can restore
 * it later.
 */
#include "base/ui/elementaccess.h"

namespace
{
wbDesignElementAccess* g_elementAccess = nullptr;
}

wbDesignElementAccess* wbGetDesignElementAccess()
{
    return g_elementAccess;
}

wbDesignElementAccess* wbSetDesignElementAccess(wbDesignElementAccess* access)
{
    wbDesignElementAccess* previous = g_elementAccess;
    g_elementAccess = access;
    return previous;
}
