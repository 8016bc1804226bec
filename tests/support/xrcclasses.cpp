/*
 * Supplies what is needed to put XRC test files together: the text around an object in each
 * placement, and the classes that may stand there. XrcReadClasses builds its list from the element
 * registry on each call, and the flags it sets are what Allows later weighs against a placement.
 * XmlEscaped keeps no state and works on plain text alone.
 */
#include "support/xrcclasses.h"

#include <map>
#include <memory>

#include <wx/string.h>

#include "codegen/xrcimport.h"
#include "model/elementregistry.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace fwtest
{
namespace
{
// Indexed by XrcPlacement, so the rows must keep the enum's order: XRC_WIZARD is 2 and finds
// "WIZARD". Each closing text ends exactly the objects its opening text began.
const XrcPlacementText kPlacements[] = {
    {"", "", ""},
    {"SIZED", "<object class=\"wxDialog\" name=\"ID_SIZED\"><object class=\"wxBoxSizer\">", "</object></object>"},
    {"WIZARD", "<object class=\"wxWizard\" name=\"ID_WIZARD\">", "</object>"},
    {"TOOLS", "<object class=\"wxFrame\" name=\"ID_TOOLS\"><object class=\"wxToolBar\">", "</object></object>"},
    {"MENU", "<object class=\"wxFrame\" name=\"ID_MENU\"><object class=\"wxMenuBar\"><object class=\"wxMenu\">",
     "</object></object></object>"},
    {"FRAMED", "<object class=\"wxFrame\" name=\"ID_FRAMED\">", "</object>"},
    {"AUITOOLS", "<object class=\"wxFrame\" name=\"ID_AUITOOLS\"><object class=\"wxAuiToolBar\">",
     "</object></object>"},
};
}  // namespace

// The index is not checked: it must be at least 0 and below XRC_PLACEMENTS.
const XrcPlacementText& XrcPlacementOf(int placement)
{
    return kPlacements[placement];
}

bool XrcReadClass::Allows(int placement) const
{
    // Comparing for equality refuses both ways: an AUI item outside its tool bar, and another
    // class inside one.
    if ((placement == XRC_AUI_TOOLS) != auiItem)
        return false;
    if ((placement == XRC_TOP) != topLevel)
        return false;
    // Menus and plain frames are not narrowed here, so they take whatever passed the two tests
    // above.
    if (placement == XRC_TOOLS || placement == XRC_WIZARD || placement == XRC_SIZED)
        return placement == XRC_TOOLS ? tool : placement == XRC_WIZARD ? wizardPage : !tool && !wizardPage;
    return true;
}

std::vector<XrcReadClass> XrcReadClasses()
{
    std::map<wxString, wbKindParentRule> rules;
    for (const auto& kind : wbGetElementKinds())
        rules[kind.GetClassName()] = kind.GetCreation().parentRule;
    std::map<std::string, XrcReadClass> classes;
    for (const wxString& element : wbGetRegisteredElementClasses())
        if (const wbXRCReading* reading = wbFindXRCReadingOfClass(element))
            if (*reading->m_classes)
            {
                XrcReadClass read;
                // Of several classes parted by bars only the first counts: "wxA|wxB" gives "wxA".
                read.name = wxString::FromUTF8(reading->m_classes).BeforeFirst(wxT('|')).utf8_str().data();
                read.topLevel = (reading->m_flags & wbXRC_TOP_LEVEL) != 0;
                const auto rule = rules.find(element);
                read.tool = rule != rules.end() &&
                            (rule->second == wbPARENT_TOOLBAR || rule->second == wbPARENT_TOOLBAR_DOCUMENT);
                read.wizardPage = read.name.find("WizardPage") != std::string::npos;
                read.auiItem = reading->m_parentTraits == wbTRAIT_AUI_TOOL_BAR;
                // An element is made just to ask whether it has the name property; if none can be
                // made, the class counts as unnamed.
                std::unique_ptr<wbProxy> made(wbCreateElement(element));
                read.named = made && made->HasProperty(wbPROP_ID_NAME);
                // emplace keeps the first entry of a key, so elements sharing a class yield one.
                // The suffix is in the key only, letting a class be listed both inside and outside
                // an AUI tool bar.
                classes.emplace(read.name + (read.auiItem ? " in an AUI tool bar" : ""), read);
            }
    std::vector<XrcReadClass> list;
    for (const auto& entry : classes)
        list.push_back(entry.second);
    return list;
}

std::string XmlEscaped(const std::string& text, bool lineEnds)
{
    // One pass over the input, so the ampersands of the references written here are not escaped
    // again.
    std::string out;
    for (char ch : text)
        switch (ch)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\n': out += lineEnds ? "&#10;" : "\n"; break;
        case '\r': out += lineEnds ? "&#13;" : "\r"; break;
        case '\t': out += lineEnds ? "&#9;" : "\t"; break;
        default: out += ch;
        }
    return out;
}
}  // namespace fwtest
