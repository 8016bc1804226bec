// The book the toolkit's XRC loader makes that the designer holds as a
// foreign window (wxSimplebook): made as the loader's handler makes it, each
// child window a page added with the label and selection of the page object
// around it.
#pragma once

#include "elements/loadermaker.h"

#include <vector>

class wbSimplebookMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // Each page, once made, with the label and selection of the page
    // object it came in (AddPage(page, label, selected)).
    wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const override;
    bool HoldsWindows() const override { return true; }
};
