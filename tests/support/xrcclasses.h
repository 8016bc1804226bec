// The XRC classes the program's readers read, from its own registry, and
// the places in a file where an object of each may stand: a resource of its
// own, an item of a dialog's sizer, a page of a wizard, in a tool bar, a
// menu, a frame, an AUI tool bar. Tests that feed the readers every class build their files
// from these.
#pragma once

#include <string>
#include <vector>

namespace fwtest
{
enum XrcPlacement
{
    XRC_TOP,
    XRC_SIZED,
    XRC_WIZARD,
    XRC_TOOLS,
    XRC_MENU,
    XRC_FRAMED,
    XRC_AUI_TOOLS,
    XRC_PLACEMENTS
};

// The resource around the objects of a placement: the text before and after
// them, and the placement's name, which the resource's name carries.
struct XrcPlacementText
{
    const char* name;
    const char* before;
    const char* after;
};
const XrcPlacementText& XrcPlacementOf(int placement);

// A class of XRC objects that a kind reads: the first of its classes, and
// where the kind's elements stand.
struct XrcReadClass
{
    std::string name;
    bool topLevel = false;
    // Whether its elements are named: a sizer or spacer is not, and is
    // placed in a dialog's sizer.
    bool named = true;
    bool tool = false;
    bool wizardPage = false;
    // Read so inside an AUI tool bar only (its own tools, labels, spaces).
    bool auiItem = false;
    bool Allows(int placement) const;
};

// Every class that a kind, or a class without kinds, reads by name.
std::vector<XrcReadClass> XrcReadClasses();

// The text with the characters XML gives a meaning escaped (and, with
// lineEnds, line ends and tabs as references, which an attribute keeps).
std::string XmlEscaped(const std::string& text, bool lineEnds = false);
}  // namespace fwtest
