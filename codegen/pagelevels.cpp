/*
 * Places pages in order with a stack of page indices, and replays a book's window children to find
 * one page's level.
 */
#include "codegen/pagelevels.h"

#include "model/proxy.h"

int wbPageLevelPath::Place(long level, int index)
{
    if (level < 0 || size_t(level) > m_path.size())
        level = 0;
    // From path {0, 1}, level 1 with index 2 cuts to {0}, answers parent 0 and leaves {0, 2}.
    m_path.resize(size_t(level));
    const int parent = level == 0 ? -1 : m_path.back();
    m_path.push_back(index);
    return parent;
}

int wbPlacedPageLevel(wbProxy* page)
{
    wbProxy* book = page->GetParent();
    if (!book)
        return 0;
    wbPageLevelPath path;
    int index = 0;
    for (wbProxy* child : book->GetChildren())
    {
        if (!child->IsWindowElement())
            continue;
        path.Place(child->GetPropertyLong(wxT("Tab level")), index++);
        if (child == page)
            return path.PlacedLevel();
    }
    return 0;
}
