// How a tree book places its pages: the pages stay a flat list, each with
// a level, and a page of level L goes under the latest page of level L-1 on
// the current branch. A level deeper than the branch allows (or below 0)
// makes a top-level page. The design surface, the generated code and the
// XRC writer place pages by this one rule.
#pragma once

#include <vector>

class wbProxy;

class wbPageLevelPath
{
public:
    // Places the next page, whose index (among the pages placed so far)
    // is `index`: answers the index of its parent page, or -1 for a
    // top-level page.
    int Place(long level, int index);
    // The level the last placed page took.
    int PlacedLevel() const { return int(m_path.size()) - 1; }

private:
    // Entry i: the latest page of level i on the current branch.
    std::vector<int> m_path;
};

// The level a tree book page takes when the window children before it are
// placed by the rule: what XRC writes as the page's depth, since the
// toolkit's loader refuses a jump of more than one level.
int wbPlacedPageLevel(wbProxy* page);
