// The kinds the designer offers, in palette order: the element classes
// declare their kinds where they register; the catalogue adds its own
// commands and orders them all for the palette.

#include "toolkit/toolkit.h"

#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/elementimages.h"

#include "model/elementregistry.h"
#include "model/newelement.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

const char tasksCategory[] = "Tasks";

// The palette's categories in the order it shows them. The kinds of a
// category follow their palette rank; a category no kind of this list
// names comes after these, the tasks last.
const char* const paletteCategories[] = {
    "Sizers", "Static", "Buttons", "Lists", "Text", "Range", "Pickers", "Custom", "Containers", "Books",
    "Managed Windows", "Advanced", "Toolbar", "Menubar",
};

// The catalogue's own commands, which no element class declares: the
// tasks.
std::vector<wbElementKind> ToolkitCommands()
{
    return {
        wbElementKind(wbID_SET_UP, tasksCategory, 10, "Set Up Formwrighter")
            .Description(wxTRANSLATE("This task helps you set up compiler paths and other basic information."))
            .EveryAppKind(),
        wbElementKind(wbID_ANALYZE_PROJECT, tasksCategory, 20, "Analyze Project")
            .Description(wxTRANSLATE("This task analyzes your project."))
            .EveryAppKind(),
        wbElementKind(wbID_SET_UP_DATA_TRANSFER, tasksCategory, 30, "Set Up Data Transfer")
            .Description(wxTRANSLATE("This task helps you set up data transfer for the selected window."))
            .EveryAppKind(),
        wbElementKind(wbID_ADD_FUNCTION, tasksCategory, 40, "Add Function")
            .Description(wxTRANSLATE("This task adds a function to the selected window class."))
            .EveryAppKind(),
    };
}

// A top-level class may be any window kind the standard app kind offers,
// or a plain window.
wxArrayString AnyWindowBaseClass(const wbElementDescriptions& catalogue)
{
    wxArrayString choices;
    wbElementDescriptionList kinds;
    for (const wxChar* category : { wxT("Static"), wxT("Buttons"), wxT("Lists"), wxT("Text"),
                                    wxT("Range"), wxT("Pickers"), wxT("Containers"), wxT("Books"),
                                    wxT("Advanced") })
        catalogue.GetCategoryElements(category, kinds, wbSTANDARD_TOOLKIT_NAME);
    // Of the tool bar's kinds, the bars: those that need no bar to go into.
    wbElementDescriptionList toolbarKinds;
    catalogue.GetCategoryElements(wxT("Toolbar"), toolbarKinds, wbSTANDARD_TOOLKIT_NAME);
    for (wbElementDescription* toolbarKind : toolbarKinds)
        if (const wbElementKind* kind = wbFindElementKind(toolbarKind->GetId()))
            if (kind->GetCreation().parentRule == wbPARENT_ANY)
                kinds.push_back(toolbarKind);
    for (const wbElementDescription* kind : kinds)
        if (kind->GetName() != wxT("wxWizardPage"))
            choices.Add(kind->GetName());
    choices.Add(wxT("wxWindow"));
    choices.Sort();
    return choices;
}

// Where a category stands on the palette.
size_t CategoryPlace(const char* category)
{
    const size_t known = sizeof(paletteCategories) / sizeof(paletteCategories[0]);
    if (strcmp(category, tasksCategory) == 0)
        return known + 1;
    for (size_t i = 0; i < known; i++)
        if (strcmp(category, paletteCategories[i]) == 0)
            return i;
    return known;
}

// The kinds offered on the palette, in palette order.
std::vector<wbElementKind> PaletteKinds()
{
    std::vector<wbElementKind> kinds;
    for (const wbElementKind& kind : wbGetElementKinds())
        if (*kind.GetCategory())
            kinds.push_back(kind);
    for (const wbElementKind& command : ToolkitCommands())
        kinds.push_back(command);
    // Categories outside the list keep the order in which they are first met.
    std::vector<std::string> unknown;
    auto place = [&unknown](const wbElementKind& kind) {
        size_t at = CategoryPlace(kind.GetCategory());
        if (at != sizeof(paletteCategories) / sizeof(paletteCategories[0]))
            return std::make_pair(at, size_t(0));
        auto found = std::find(unknown.begin(), unknown.end(), kind.GetCategory());
        if (found == unknown.end())
            found = unknown.insert(unknown.end(), kind.GetCategory());
        return std::make_pair(at, size_t(found - unknown.begin()));
    };
    for (const wbElementKind& kind : kinds)
        place(kind);
    std::stable_sort(kinds.begin(), kinds.end(), [&place](const wbElementKind& a, const wbElementKind& b) {
        const auto pa = place(a), pb = place(b);
        if (pa != pb)
            return pa < pb;
        return a.GetPaletteRank() < b.GetPaletteRank();
    });
    return kinds;
}

} // namespace

void wbStandardToolkit::RegisterCatalogueKinds()
{
    // The tasks are commands of the application: their numbers are no
    // kind's.
    std::vector<int> tasks;
    for (const wbElementKind& task : ToolkitCommands())
        tasks.push_back(task.GetId());
    if (!wbRegisterCommandNumbers(wxT("tasks"), tasks))
    {
        wxFAIL_MSG("a task's number is an element kind's");
    }
    // The top-level class takes the class the user picks as its base; no
    // element class declares it.
    const bool registered = wbRegisterElementKinds(wxEmptyString, {
        wbElementKind(wbKIND_TOP_LEVEL_CLASS, "Advanced", 90, "Top-level class")
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 60)
            .MenuLabel(wxTRANSLATE("Add W&indow at Top Level"))
            .PopupLabel(wxTRANSLATE("Add W&indow"))
            .MenuHelp(wxTRANSLATE("Adds an arbitrary window class as a top-level element."))
            .Description(wxTRANSLATE("Allows you to create any supported window as an independent element with its own class."))
            .Parent(wbPARENT_NEW_DOCUMENT)
            .Image("Foreign Window")
            .NewDesignCaption(wxTRANSLATE("Add New Top Level Class"))
            .BaseClasses(AnyWindowBaseClass),
    });
    if (!registered)
    {
        wxFAIL_MSG("the top-level class's number is taken");
    }
}

bool wbStandardToolkit::AddElementDescriptions(wbElementDescriptions& catalogue)
{
    for (const wbElementKind& kind : PaletteKinds())
    {
        const wxString category = wxString::FromUTF8(kind.GetCategory());
        const wxString name = wxString::FromUTF8(kind.GetName());
        const wxString description = wxGetTranslation(wxString::FromUTF8(kind.GetDescription()));

        wbElementDescription* added = kind.IsForEveryAppKind()
            ? catalogue.AddDescription(category, name, kind.GetId())
            : catalogue.AddElement(wbSTANDARD_TOOLKIT_NAME, category, name, kind.GetId());

        added->SetDescription(description);
        added->SetAccelerator(wxString::FromUTF8(kind.GetAccelerator()));
        if (*kind.GetConstructorTemplate())
            added->SetConstructorTemplate(wxString::FromUTF8(kind.GetConstructorTemplate()));
        if (*kind.GetHelpTopic())
            added->SetHelpTopic(wxString::FromUTF8(kind.GetHelpTopic()));
        else if (kind.GetId() == wbKIND_TOP_LEVEL_CLASS)
            added->SetHelpTopic(_("How to add window elements at the top level"));
        added->SetHowToTopic(wxString::FromUTF8(kind.GetHowToTopic()));
        if (*kind.GetAlternativeName())
            added->SetAlternativeName(wxString::FromUTF8(kind.GetAlternativeName()));
        added->SetImage(wxString::FromUTF8(kind.GetImageKey()), category);
    }
    return true;
}
