// The project analyser's checks that every window and control shares:
// identifier values and names, help and tooltip texts, empty labels,
// validators, class file names, the number of top-level sizers, and styles
// that do not fit the target toolkit version.
#include "elements/window/windowproxy.h"

#include <wx/intl.h>

#include <vector>

#include "codegen/treecollectors.h"
#include "framework/document.h"
#include "model/identifiercounts.h"
#include "model/identifierpass.h"
#include "model/identifiers.h"
#include "model/integrityfindings.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"

namespace
{
// The values leave this code as plain numbers: they go to the enabled test, into each finding and,
// for the two style checks, into the text of a disablestyle link. Give a new check an unused
// number instead of shifting the others, since a shifted value would ask about and report a
// different check.
enum
{
    IdentifierClashCheck = 1,
    StandardIdentifierClashCheck = 2,
    IdentifierOutOfRangeCheck = 3,
    BadChildCountCheck = 4,
    MissingHelpTopicCheck = 5,
    MissingTooltipCheck = 6,
    ObsoleteStyleCheck = 8,
    StyleNotApplicableCheck = 9,
    MissingValidatorCheck = 12,
    MissingFilenameCheck = 15,
    IdentifierNameClashCheck = 22,
    EmptyLabelCheck = 23
};

// Another element of the project that carries the value, this one aside.
wbProxy* FindOtherWithIdValue(wbProxy* element, long value)
{
    std::vector<wbProxy*> roots;
    wbGetModelServices().CollectDocumentRoots(element, true, roots);
    // Null roots are skipped, and the first root with a match ends the search, so an element that
    // shares its value with several others is linked to one of them only.
    for (wbProxy* root : roots)
        if (wbProxy* found = root ? root->FindProxyByIdValue(value, element) : nullptr)
            return found;
    return nullptr;
}

// Runs three independent tests on one identifier. The two clash tests look only at own names with
// a value other than -1, while the range test also covers global names. An own name with value
// 5100 is reported by the standard clash test, one with 40000 by the range test, and one with -1
// by neither.
void CheckIdentifiers(wbProxy* element, wbIntegrityErrorInstanceArray* findings)
{
    wbModelServices& services = wbGetModelServices();
    pmDocument* document = element->GetDocument();
    if (!element->HasProperty(wbPROP_ID_NAME) || !document)
        return;
    const wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    const long value = element->GetPropertyLong(wbPROP_ID_VALUE);
    const bool ownName = !IsGlobalId(idName);

    // The conditions run from cheap to costly: the count kept for the pass must show the value
    // more than once before FindOtherWithIdValue walks the document trees.
    if (ownName && value != -1 && services.IsIntegrityCheckEnabled(IdentifierClashCheck) && document->GetProject() &&
        wbGetIdentifierPassCounts().GetValueCount(value) > 1)
    {
        // Two elements sharing both name and value are one identifier.
        wbProxy* other = FindOtherWithIdValue(element, value);
        if (other && other->GetPropertyString(wbPROP_ID_NAME) != idName)
            services.AddIntegrityFindingMessage(
                findings, IdentifierClashCheck, element, other,
                wxString::Format(_("Click <a href=\"proxy:%ld\">here</a> to see the element with the same identifier "
                                   "value."),
                                 wbElementLinkNumber(other)));
    }
    // Both bounds belong to the toolkit's standard identifiers, so 4999 and 5999 are reported
    // while 4998 and 6000 pass.
    if (ownName && value != -1 && value >= 4999 && value <= 5999 &&
        services.IsIntegrityCheckEnabled(StandardIdentifierClashCheck))
        services.AddIntegrityFinding(findings, StandardIdentifierClashCheck, element, nullptr);
    // The accepted range is -1 to 32766: -2 and 32767 are both reported.
    if ((value < -1 || value >= 32767) && services.IsIntegrityCheckEnabled(IdentifierOutOfRangeCheck))
        services.AddIntegrityFinding(findings, IdentifierOutOfRangeCheck, element, nullptr);
}

// A control that a window builds: menus, their items and tools are left
// out, since a menu item and a tool commonly share one command's name.
bool IsControlOfWindow(wbProxy* element)
{
    // CheckIdentifierNames applies this to the element under check and FindOtherWithIdName applies
    // it to each candidate, so a name shared by a button and a menu item is reported from neither
    // side.
    return element->IsWindowElement() &&
           !element->HasTrait(wbTRAIT_TOOL | wbTRAIT_MENU_BAR | wbTRAIT_MENU | wbTRAIT_SUBMENU | wbTRAIT_MENU_ITEM);
}

// Another control under the root with the identifier name, this one aside.
wbProxy* FindOtherWithIdName(wbProxy* root, const wxString& idName, wbProxy* element)
{
    // The search goes depth first: a child is compared, then everything below it, before the next
    // sibling. The root passed in is only a starting point and is not compared itself.
    for (wbProxy* child : root->GetChildren())
    {
        if (child != element && IsControlOfWindow(child) && child->HasProperty(wbPROP_ID_NAME) &&
            child->GetPropertyString(wbPROP_ID_NAME) == idName)
            return child;
        // This runs even for a child that was left out of the comparison, because controls may sit
        // below the checked element or below an element that is no control.
        if (wbProxy* found = FindOtherWithIdName(child, idName, element))
            return found;
    }
    return nullptr;
}

// Two controls of one window under one own identifier name: the generated
// class declares the name once, so only one of them is found by it. An
// identifier named as the class that declares it hides the class: the
// generated code does not compile.
void CheckIdentifierNames(wbProxy* element, wbIntegrityErrorInstanceArray* findings)
{
    wbModelServices& services = wbGetModelServices();
    if (!services.IsIntegrityCheckEnabled(IdentifierNameClashCheck) || !element->GetDocument() ||
        !element->HasProperty(wbPROP_ID_NAME))
        return;
    const wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    // Without the empty test, unnamed controls would all match each other.
    if (idName.empty() || IsGlobalId(idName))
        return;
    // The climb starts at the element itself, so a dialog with its own class is its own owner. The
    // nearest class wins, and owner ends as null if no ancestor has one.
    wbProxy* owner = element;
    while (owner && !owner->HasOwnClass())
        owner = owner->GetParent();
    // A button named MyDialog inside a dialog of class MyDialog is reported with a link to the
    // dialog. If the element owns the class itself, there is no second element to point to and
    // null is passed.
    if (owner && owner->GetPropertyString(wbPROP_CLASS) == idName)
        services.AddIntegrityFindingMessage(
            findings, IdentifierNameClashCheck, element, owner == element ? nullptr : owner,
            wxString::Format(_("The identifier name is the name of the class %s, which the generated code declares "
                               "both as a class and as an identifier: it does not compile. Give the identifier "
                               "another name."),
                             idName));
    // The class name test above also applies to menu items and tools; only the search for a second
    // control is limited to controls.
    if (!IsControlOfWindow(element))
        return;
    wbProxy* root = element;
    while (root->GetParent())
        root = root->GetParent();
    // Each control is checked in its own turn, so a clashing pair below the root gives two
    // findings, each linking to the other control.
    if (wbProxy* other = FindOtherWithIdName(root, idName, element))
        services.AddIntegrityFindingMessage(
            findings, IdentifierNameClashCheck, element, other,
            wxString::Format(_("Click <a href=\"proxy:%ld\">here</a> to see the element with the same identifier "
                               "name."),
                             wbElementLinkNumber(other)));
}

// Buttons, check boxes and radio buttons tell the user what they do by
// their label; a button with a standard identifier gets the toolkit's.
void CheckEmptyLabel(wbProxy* element, wbIntegrityErrorInstanceArray* findings)
{
    wbModelServices& services = wbGetModelServices();
    if (!services.IsIntegrityCheckEnabled(EmptyLabelCheck) || !element->HasProperty(wbPROP_LABEL) ||
        !element->GetPropertyString(wbPROP_LABEL).empty())
        return;
    if (!element->HasTrait(wbTRAIT_ACTION_LABEL))
        return;
    // The exemption is for buttons only: a check box with a standard identifier and an empty label
    // is still reported.
    if (element->HasTrait(wbTRAIT_BUTTON) && IsGlobalId(element->GetPropertyString(wbPROP_ID_NAME)))
        return;
    services.AddIntegrityFinding(findings, EmptyLabelCheck, element, nullptr);
}

// Compares the version limits stored on each switched-on style with the project's target version.
// With target 2.4.2, wxFULL_REPAINT_ON_RESIZE (minimum 2.5.1) is not applicable; with target
// 2.6.0, wxNO_FULL_REPAINT_ON_RESIZE (maximum 2.5.0) is obsolete. A target that stands for any
// version leaves nothing to compare, so the check ends early.
void CheckStyleVersions(wbProxy* element, wbIntegrityErrorInstanceArray* findings)
{
    wbModelServices& services = wbGetModelServices();
    const bool notApplicable = services.IsIntegrityCheckEnabled(StyleNotApplicableCheck);
    const bool obsolete = services.IsIntegrityCheckEnabled(ObsoleteStyleCheck);
    const wxString target = element->GetTargetWxVersion();
    if ((!notApplicable && !obsolete) || IsAnyVersion(target))
        return;
    const wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        wbProperty* property = properties.GetNth(i);
        const wxString& name = property->GetName();
        // An empty style group marks a property that is not a style, and a style that is switched
        // off cannot cause trouble. Both must be passed over before the limits are read.
        if (name == wxT("wxDIALOG_MODAL") || property->GetStyleGroup().empty() || !property->GetValueAsBool())
            continue;
        const wxString note = property->GetStyleGroup() == wxT("sizer-flag")
                                  ? _(" Note that this style is listed in the Sizer properties page, not the Styles "
                                      "page.")
                                  : wxString();
        const wxString& minVersion = property->GetMinVersion();
        const wxString& maxVersion = property->GetMaxVersion();
        // An empty limit means no limit on that side. The link carries the check number and the
        // style name, as in disablestyle:9,wxFULL_REPAINT_ON_RESIZE, so its format must stay in
        // step with whatever handles it.
        if (notApplicable && !minVersion.empty() && IsVersionGreater(minVersion, target))
            services.AddIntegrityFindingMessage(
                findings, StyleNotApplicableCheck, element, nullptr,
                wxString::Format(_("The style %s is not applicable to version %s of wxWidgets."), name, target) +
                    note +
                    wxString::Format(_(" <a href=\"disablestyle:%d,%s\">Remove this style</a>."),
                                     int(StyleNotApplicableCheck), name));
        // The arguments are swapped compared with the minimum test: here the target must exceed
        // the limit, so a target equal to the maximum is still accepted.
        if (obsolete && !maxVersion.empty() && IsVersionGreater(target, maxVersion))
            services.AddIntegrityFindingMessage(
                findings, ObsoleteStyleCheck, element, nullptr,
                wxString::Format(_("The style %s is obsolete in version %s of wxWidgets."), name, target) + note +
                    wxString::Format(_(" <a href=\"disablestyle:%d,%s\">Remove this style</a>."),
                                     int(ObsoleteStyleCheck), name));
    }
}
}  // namespace

// Runs the base class checks first and then the shared ones, all adding to the same findings. No
// test ends the method, so one element can collect several findings in a single call.
void wbWindowProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();

    CheckIdentifiers(this, findings);
    CheckIdentifierNames(this, findings);
    CheckEmptyLabel(this, findings);

    // HasProperty separates an element that offers no help text from one whose help text was left
    // empty; only the second is reported.
    if (services.IsIntegrityCheckEnabled(MissingHelpTopicCheck) &&
        GetPropertyString(wbPROP_ID_NAME) != wxT("wxID_STATIC") && HasProperty(wbPROP_HELP_TEXT) &&
        GetPropertyString(wbPROP_HELP_TEXT).empty())
        services.AddIntegrityFinding(findings, MissingHelpTopicCheck, this, nullptr);
    if (services.IsIntegrityCheckEnabled(MissingTooltipCheck) && HasProperty(wbPROP_TOOLTIP_TEXT) &&
        GetPropertyString(wbPROP_TOOLTIP_TEXT).empty())
        services.AddIntegrityFinding(findings, MissingTooltipCheck, this, nullptr);
    // This test and the next share one check number, so they are switched on and off together.
    // They cover opposite gaps: a variable without a validator, and a validator without its
    // variable.
    if (services.IsIntegrityCheckEnabled(MissingValidatorCheck) && HasProperty(wxT("Data variable")) &&
        !GetPropertyString(wxT("Data variable")).empty() && GetPropertyString(wbPROP_DATA_VALIDATOR).empty())
        services.AddIntegrityFindingMessage(findings, MissingValidatorCheck, this, nullptr,
                                            _("You have specified a variable, but not a corresponding validator."));
    // The generated code leaves such a validator out rather than break.
    if (services.IsIntegrityCheckEnabled(MissingValidatorCheck) && ValidatorLacksVariable(this))
        services.AddIntegrityFindingMessage(
            findings, MissingValidatorCheck, this, nullptr,
            _("The validator uses a data variable, but none is given: no validator is set in the generated code. "
              "Specify the variable in the Data Transfer category of the property editor, or clear the validator."));

    // Top-level classes always have files of their own, unless the project
    // makes resource files only.
    wbProjectDesignSettings settings;
    // GetProjectSettings must succeed before m_workingMode is read, and the order of the
    // conditions ensures that. One missing file name is enough, and the element gets a single
    // finding even if both are empty.
    if (services.IsIntegrityCheckEnabled(MissingFilenameCheck) && HasOwnClass() &&
        !HasProperty(wbPROP_SEPARATE_FILES) && services.GetProjectSettings(this, settings) &&
        settings.m_workingMode != 3 &&
        (GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME).empty() || GetPropertyString(wbPROP_HEADER_FILENAME).empty()))
        services.AddIntegrityFinding(findings, MissingFilenameCheck, this, nullptr);

    if (services.IsIntegrityCheckEnabled(BadChildCountCheck))
    {
        // Only direct children count, so sizers nested inside the top-level one are fine. None or
        // one passes; two or more give one finding.
        int sizers = 0;
        for (wbProxy* child : m_children)
            if (child->IsSizerElement())
                ++sizers;
        if (sizers > 1)
            services.AddIntegrityFindingMessage(findings, BadChildCountCheck, this, nullptr,
                                                _("There should only be one top-level sizer in a window."));
    }

    CheckStyleVersions(this, findings);
}
