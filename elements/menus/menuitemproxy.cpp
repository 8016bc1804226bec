/*
 * Models one menu entry as a set of properties and turns these into tree labels, XRC tags and
 * event handler code. Because an entry has no window, a change that shows on screen is passed to
 * the live window of the menu bar above it, and detaching goes through the helpers shared with
 * menus. Separators derive from this class and inherit WriteXRCObject, so code there has to cope
 * with missing properties. Event code is left to the general element generators, except where an
 * item without an identifier needs none.
 */
#include "elements/menus/menuitemproxy.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "elements/insertionrules.h"
#include "codegen/xrcimport.h"
#include "elements/menus/menusupport.h"
#include "elements/window/windowproxy.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbMenuItemProxy, wbProxy);

namespace
{
// The name is shared by the definition, the change handling, the export and the image list below.
// CreatePreviewMenu's bitmap helper spells the same text itself, so a rename has to reach both
// places.
const wxChar kBitmapUnchecked[] = wxT("Bitmap unchecked");
}  // namespace

// Identifier values are allocated only for an item that has an identifier name; the document name
// is refreshed in either case. The separator overrides this method to keep just the second step.
void wbMenuItemProxy::OnDocumentAttached()
{
    if (!GetPropertyString(wbPROP_ID_NAME).empty())
        AllocateIdValues(7);
    UpdateDocumentName();
}

void wbMenuItemProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The menu item identifier name."), wxVariant(wxT("ID_MENUITEM"), wbPROP_ID_NAME),
                wxT("identifier"));
    AddProperty(_("The menu item identifier value."), wxVariant(-1L, wbPROP_ID_VALUE));
    AddProperty(_("The menu item label."), wxVariant(wxT("Item"), wbPROP_LABEL), wxT("multiline"));
    wbProperty* kind =
        AddProperty(_("Specify whether the menu item will display a check, a radio button, or neither."),
                    wxVariant(wxT("Normal"), wxT("Kind")), wxT("choice"));
    // The choices are compared as literal text in WriteXRCObject and when the preview menu is
    // built. There, a value other than "Check" or "Radio" counts as a normal item, so renaming a
    // choice here alone would silently turn such items into normal ones.
    if (kind)
        for (const wxChar* choice : {wxT("Normal"), wxT("Check"), wxT("Radio")})
            kind->AddChoice(choice);
    AddProperty(_("Specifies whether the item is initially checked (check or radio item only)."),
                wxVariant(false, wxT("Checked")));
    AddProperty(_("Specify whether the item is initially enabled."), wxVariant(true, wbPROP_ENABLED));
    AddProperty(wxT("Help text for context-sensitive help."), wxVariant(wxString(), wbPROP_HELP_TEXT),
                wxT("multiline"));
    AddProperty(_("The bitmap for an icon that will be drawn next to the menu text (wxMSW and wxGTK only)."),
                wxVariant(wxString(), wbPROP_BITMAP), wxT("image"));
    AddProperty(_("The bitmap for an icon that will be drawn next to the menu text for unchecked items (wxMSW "
                  "only)."),
                wxVariant(wxString(), kBitmapUnchecked), wxT("image"));
    DefinePlatformProperty();
}

// The flag is ignored because an item has no live window that could be kept or destroyed.
void wbMenuItemProxy::Detach(bool)
{
    DetachMenuEntry(this);
}

// There is no window to destroy, so only the bar is repainted. The bar is found through the parent
// chain, which means the call has an effect only while the item still hangs below a menu bar.
// Passing false leaves the layout of a stand-alone bar as it is, whereas wbMenuProxy passes true.
bool wbMenuItemProxy::DestroyLiveWindow()
{
    RefreshMenuBarLiveWindow(this, false);
    return true;
}

// A null property yields an empty name and falls through to the shared handling. The label and
// bitmap branches return before that, so the element-level handler does not see those changes.
wbPropertyChange wbMenuItemProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wxString name = property ? property->GetName() : wxString();
    if (name == wbPROP_LABEL)
    {
        if (IsShownInTree())
            RefreshMenuBarLiveWindow(this, false);
        // The document name follows the label even when the item is not shown in the tree and the
        // repaint is skipped.
        UpdateDocumentName();
        return wbCHANGE_NOT_HANDLED;
    }
    // An image is checked only where it is loaded.
    if (name == wbPROP_BITMAP || name == kBitmapUnchecked)
        return wbCHANGE_APPLIED;
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

// Writes the opening of the object and its tags. No closing tag is written here; the object is
// added to open instead. Optional tags are left out when they would only repeat the loader's
// default, such as enabled being 1.
bool wbMenuItemProxy::WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open)
{
    wxString name = wbXRCObjectName(this);
    // The preview loads the menu beside the designer's own: other names keep
    // its commands apart.
    if (exporter.IsPreview() && !name.empty())
        name += wxT("DUMMY");
    exporter.OpenObject(platform, GetWxClassName(), name, level);
    ++open;
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    if (!label.empty())
        exporter.WriteTextTag(wxT("label"), label, level);
    const wxString kind = GetPropertyString(wxT("Kind"));
    // The initial check is written only inside this branch. Kind "Radio" with Checked set gives
    // radio 1 and checked 1, while kind "Normal" with Checked set gives neither tag.
    if (kind == wxT("Check") || kind == wxT("Radio"))
    {
        exporter.WriteIntTag(kind == wxT("Check") ? wxT("checkable") : wxT("radio"), 1, level);
        if (GetPropertyBool(wxT("Checked")))
            exporter.WriteIntTag(wxT("checked"), 1, level);
    }
    const wxString help = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_HELP_TEXT));
    if (!help.empty())
        exporter.WriteTextTag(wxT("help"), help, level);
    const wxString bitmap = GetPropertyString(wbPROP_BITMAP);
    if (!bitmap.empty())
    {
        // The loader takes "bitmap2" as the checked picture when it uses two.
        const wxString unchecked = GetPropertyString(kBitmapUnchecked);
        // With Bitmap "a.png" and Bitmap unchecked "b.png", bitmap becomes "b.png" and bitmap2
        // becomes "a.png". With only "a.png" set, it goes into bitmap. An unchecked picture on its
        // own is not written, since the outer test requires Bitmap.
        if (unchecked.empty())
            exporter.WriteImageTagOf(this, bitmap, wxT("bitmap"), level);
        else
        {
            exporter.WriteImageTagOf(this, unchecked, wxT("bitmap"), level);
            exporter.WriteImageTagOf(this, bitmap, wxT("bitmap2"), level);
        }
    }
    // A separator runs through this code without having the property, so its presence is tested
    // before its value; a missing property must not be taken for a disabled entry.
    if (HasProperty(wbPROP_ENABLED) && !GetPropertyBool(wbPROP_ENABLED))
        exporter.WriteIntTag(wxT("enabled"), 0, level);
    return true;
}

void wbMenuItemProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_MENU, wxT("wxEVT_COMMAND_MENU_SELECTED"), wxT("EVT_MENU( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Click"), _("This handler is called when the user clicks on the menu item."),
                         0);
    CreateUpdateUIHandlerInfo(infos);
}

// The default properties give "Item: ID_MENUITEM". Mnemonic marks and accelerator text stay in,
// unlike in wbMenuProxy::GetLabel, which strips them.
wxString wbMenuItemProxy::GetLabel()
{
    wxString label = GetPropertyString(wbPROP_LABEL);
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        label += wxT(": ") + idName;
    return label;
}

// What is collected are the values of the two bitmap properties, not their names. Nothing is added
// unless the caller's flags include wbIMAGE_BITMAPS.
void wbMenuItemProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    if (!(flags & wbIMAGE_BITMAPS))
        return;
    for (const wxChar* name : {wbPROP_BITMAP, kBitmapUnchecked})
        AddUniqueString(values, GetPropertyString(name));
}

void wbMenuItemProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    names.Add(wbPROP_LABEL);
    names.Add(wbPROP_HELP_TEXT);
}

// The label is free text and may contain characters that markup would interpret, so the text is
// escaped after the label has been joined to it.
wxString wbMenuItemProxy::GetDescription()
{
    wxString text = wxT("Menu item: ") + GetPropertyString(wbPROP_LABEL);
    EscapeMarkup(text, true);
    return text;
}

wxString wbMenuItemProxy::GenerateEventTableEntry(wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementEventTableEntry(this, classElement, allClasses);
}

wxString wbMenuItemProxy::GenerateEventHandlerDefinition(int flags, bool checkExisting, wbSourceFile* file,
                                                         wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementEventHandlerDefinition(this, flags, checkExisting, file, classElement, allClasses);
}

wxString wbMenuItemProxy::GenerateEventHandlerDeclaration(wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementEventHandlerDeclaration(this, classElement, allClasses);
}

wxString wbMenuItemProxy::GenerateConnectCode(int flags, wbProxy* classElement, bool allClasses)
{
    // Menu events reach the class through its event table by identifier;
    // an item without one has no variable to connect to either.
    if (GetPropertyString(wbPROP_ID_NAME).empty())
        return wxString();
    return wbGenerateElementConnectCode(this, flags, classElement, allClasses);
}

wxString wbMenuItemProxy::GenerateShowWindowCode(const wxString& action, const wxString& parameter, int flags)
{
    return wbGenerateShowWindowCode(this, action, parameter, flags);
}

// The default body set in DefineEventHandlers is returned unchanged, and a null info gives an
// empty string.
wxString wbMenuItemProxy::GenerateTextureHandler(int, wbProxy*, wbEventHandlerInfo* info, bool)
{
    return info ? info->m_defaultBody : wxString();
}

// The class name given to ReadsXRC equals the one GetWxClassName supplies to WriteXRCObject. Both
// have to change together, or exported items would no longer find their reader.
std::vector<wbElementKind> wbMenuItemProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_MENU_ITEM, "Menubar", 30, "wxMenu item")
            .MenuPlace(wbELEMENT_SUBMENU_MENUBAR, 30)
            .Insertion(wbMenuEntryInsertion())
            .MenuLabel(wxTRANSLATE("Add menu item"))
            .ReadsXRC("wxMenuItem", &ReadXRCTags)
            .Description(wxTRANSLATE("A menu item for a menu, with optional bitmap.")),
    };
}

void wbMenuItemProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadMenuItem(element, node);
}
