// An AUI tool bar that a project holds as a foreign window of its class (as
// an import of an XRC file kept one before the import made the palette's
// AUI tool bar of it, or as the user names the class): made as the loader's
// handler makes it, its settings from the kept tags, its tools, controls,
// separators, spaces and labels added with its own calls, and realised once
// it has them.
#pragma once

#include "elements/loadermaker.h"

#include <vector>

class wbAuiToolBarMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // "bitmapsize", "margins", "packing" and "separation".
    wxString GenerateSettingsCode(wbForeignCtrlProxy& element, const wbKeptTags& kept,
                                  const wxString& variable) const override;
    // The bar shows the tools added to it once realised, as the loader
    // realises it; it realises none without tools (which then keeps no
    // minimum size of its own).
    wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const override;
    // Its separators, spaces and labels.
    wxString GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item, const wxString& itemClass,
                              int flags) const override;
    bool HoldsWindows() const override { return true; }
    bool TakesAuiToolBarItems() const override { return true; }
};
