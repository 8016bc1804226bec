/*
 * Represents a menu whose entries are its child elements, and keeps the menu bar that displays it
 * up to date. The menu has no window, so creating, destroying and relabelling it all end in
 * RefreshMenuBarLiveWindow with refit set, because its title takes up room on the bar. Export
 * writes the menu's own tags, and HasXRCObject tells beforehand whether the menu can be written at
 * all. StripMenuLabel supplies the plain text used for the tree label.
 */
#include "elements/menus/menuproxy.h"

#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "elements/insertionrules.h"
#include "codegen/xrcimport.h"
#include "elements/menus/menubarproxy.h"
#include "elements/menus/menusupport.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbMenuProxy, wbWindowProxy);

// Scans once from left to right. "&Open\tCtrl+O" gives "Open", and "Save && Exit" gives "Save &
// Exit".
wxString StripMenuLabel(const wxString& label)
{
    wxString text;
    for (wxString::const_iterator it = label.begin(); it != label.end(); ++it)
    {
        if (*it == wxT('&'))
        {
            wxString::const_iterator next = it;
            // A mark at the very end has no character to apply to and is kept, so "Cut&" stays
            // "Cut&". Testing for the end first also prevents reading past it.
            if (++next == label.end())
            {
                text += *it;
                break;
            }
            // The character after a mnemonic mark is taken as it stands,
            // even a second "&" or a tab.
            text += *next;
            // Moves onto the character just copied, so that the loop's own increment passes it.
            // Otherwise the second "&" of a pair would be read as a new mark.
            it = next;
            continue;
        }
        if (*it == wxT('\t'))
            break;
        text += *it;
    }
    return text;
}

wbMenuProxy::wbMenuProxy()
{
    m_name = wxT("wxMenu");
}

void wbMenuProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The menu label."), wxVariant(wxT("Menu"), wbPROP_LABEL), wxT("multiline"));
    AddProperty(_("Specify whether the menu is initially enabled."), wxVariant(true, wbPROP_ENABLED));
    wbDeclareCode(AddProperty(_("The member variable name, such as m_editMenu. Leave blank if you don't need a member "
                                "variable for this menu."),
                              wxVariant(wxString(), wbPROP_MEMBER_VARIABLE_NAME)),
                  wbCodeKind::CppName);
    DefinePlatformProperty();
}

void wbMenuProxy::Detach(bool)
{
    // A menu never owns a live window: there is nothing to destroy.
    DetachMenuEntry(this);
}

// Reports success although no window is made; the bar only has to take in the new title.
bool wbMenuProxy::CreateLiveWindow(bool)
{
    RefreshMenuBarLiveWindow(this, true);
    return true;
}

bool wbMenuProxy::DestroyLiveWindow()
{
    RefreshMenuBarLiveWindow(this, true);
    return true;
}

// A new label moves the titles on the bar, hence the refit. This branch returns early, so a label
// change does not reach ChangeMenuEntryProperty.
wbPropertyChange wbMenuProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wxString name = property ? property->GetName() : wxString();
    if (name == wbPROP_LABEL)
    {
        RefreshMenuBarLiveWindow(this, true);
        UpdateDocumentName();
        return wbCHANGE_NOT_HANDLED;
    }
    // The element's own handling only: a menu has no window to restyle.
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

// Only the direct parent counts. An unlabelled menu under anything other than a menu bar still
// gets its object.
bool wbMenuProxy::HasXRCObject()
{
    // A menu without a label is not made in code either: the loader would
    // refuse to append it to its bar.
    const bool onBar = wxDynamicCast(GetParent(), wbMenuBarProxy) != nullptr;
    return !(onBar && GetPropertyString(wbPROP_LABEL).empty());
}

bool wbMenuProxy::WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open)
{
    exporter.OpenObject(platform, GetWxClassName(), wbXRCObjectName(this), level);
    ++open;
    // Unlike the item's export, the label tag is written even when the text is empty, which can
    // happen for a menu that is not on a bar.
    exporter.WriteTextTag(wxT("label"), wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)), level);
    const wxString help = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_HELP_TEXT));
    if (!help.empty())
        exporter.WriteTextTag(wxT("help"), help, level);
    if (HasProperty(wbPROP_ENABLED) && !GetPropertyBool(wbPROP_ENABLED))
        exporter.WriteIntTag(wxT("enabled"), 0, level);
    return true;
}

// The inherited checks run first. Any child counts as content, so a menu holding a single
// separator is not reported as empty.
void wbMenuProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbWindowProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();
    if (m_children.empty() && services.IsIntegrityCheckEnabled(EmptyMenuCheck))
        services.AddIntegrityFinding(findings, EmptyMenuCheck, this, nullptr);
}

// The fallback is chosen before stripping, so it covers only an empty property. "&File" is listed
// as "File" and an empty label as "wxMenu", but a label that starts with a tab is stripped to
// nothing.
wxString wbMenuProxy::GetLabel()
{
    wxString label = GetPropertyString(wbPROP_LABEL);
    if (label.empty())
        label = wxT("wxMenu");
    label = StripMenuLabel(label);
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        label += wxT(": ") + idName;
    return label;
}

void wbMenuProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    names.Add(wbPROP_LABEL);
}

wxString wbMenuProxy::GetDescription()
{
    wxString text = wxT("wxMenu: ") + GetPropertyString(wbPROP_LABEL);
    EscapeMarkup(text, true);
    return text;
}

// As with menu items, the name given to ReadsXRC has to match GetWxClassName for exported menus to
// be read back.
std::vector<wbElementKind> wbMenuProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_BAR_MENU, "Menubar", 20, "wxMenu")
            .MenuPlace(wbELEMENT_SUBMENU_MENUBAR, 20, true)
            .Insertion(wbMenuInsertion())
            .MenuLabel(wxTRANSLATE("Add menu"))
            .ReadsXRC("wxMenu", &ReadXRCTags)
            .Description(wxTRANSLATE("A top-level menu for a menubar, or a submenu."))
            .Parent(wbPARENT_MENU_ALTERNATIVE, "wbSubmenuProxy"),
    };
}

void wbMenuProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadMenu(element, node);
}
