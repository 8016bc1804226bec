#include "elements/controls/bitmapcomboboxproxy.h"

#include <wx/bmpcbox.h>
#include <wx/xml/xml.h>

#include "base/text/stringlists.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "codegen/xrcreadingcontext.h"
#include "elements/controls/stringlistcontrols.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"

namespace
{
// The text of a kept item object, as the import read it into the items.
wxString KeptItemObjectText(const wxXmlNode* node)
{
    return wbXRCReadingContext().GetText(const_cast<wxXmlNode*>(node), wxT("text"));
}

// The opening of an object, with its attributes.
wxString ItemObjectOpening(const wxXmlNode* node)
{
    wxString opening = wxT("<") + node->GetName();
    for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
        opening += wxT(" ") + attribute->GetName() + wxT("=\"") + EscapeXRCValue(attribute->GetValue()) + wxT("\"");
    return opening + wxT(">");
}

// The markup of the node's children.
wxString ItemObjectInnerMarkup(const wxXmlNode* node)
{
    wxString markup;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE)
            markup += wbXRCNodeMarkup(child);
    return markup;
}

// The kept items that go with the element's items.
wbKeptXRCItems KeptItemObjects(wbProxy* element)
{
    return MatchKeptXRCItems(element, SplitStringListItems(element->GetPropertyString(wbPROP_STRINGS)),
                             KeptItemObjectText);
}

// The picture of a kept item object, as code; empty for none.
wxString KeptItemPicture(wbProxy* element, const wxXmlNode* item)
{
    for (const wxXmlNode* tag = item ? item->GetChildren() : nullptr; tag; tag = tag->GetNext())
        if (tag->GetType() == wxXML_ELEMENT_NODE && tag->GetName() == wxT("bitmap"))
            return wbKeptXRCPictureCode(element, tag, wbLoaderArtClient(wxT("ownerdrawnitem"), tag->GetName()));
    return wxString();
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wbBitmapComboBoxProxy, wbOwnerDrawnComboBoxProxy);

wbBitmapComboBoxProxy::wbBitmapComboBoxProxy()
{
    m_name = wxT("wxBitmapComboBox");
}

void wbBitmapComboBoxProxy::DefineProperties(wbProxy* parent)
{
    DefineComboProperties(parent, {wxT("ID_BITMAPCOMBOBOX"), -1, wxT("wxBitmapComboBox")}, Bitmap);
}

wxWindow* wbBitmapComboBoxProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    return new wxBitmapComboBox(parent, GetIdValue(designHandlers), wxEmptyString, GetPositionValue(true),
                                GetSizeValue(true), 0, nullptr, GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE),
                                wxDefaultValidator, wxT("bitmapComboBox"));
}

// The loader of this class reads its items from item objects only (it
// ignores a "content" list); the bitmaps are the program's.
int wbBitmapComboBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbXRCTagWriter tags(exporter, this, level);
    // Each item with what an import kept of it: its picture, one from a
    // file the project holds written as the element's other pictures are.
    const wbKeptXRCItems kept = KeptItemObjects(this);
    tags.ItemObjectsAndSelection(wxT("ownerdrawnitem"), wxT("text"), [&](size_t index, int at) {
        const wxXmlNode* item = index < kept.byItem.size() ? kept.byItem[index] : nullptr;
        for (const wxXmlNode* tag = item ? item->GetChildren() : nullptr; tag; tag = tag->GetNext())
        {
            if (tag->GetType() != wxXML_ELEMENT_NODE || tag->GetName() == wxT("text"))
                continue;
            if (wbIsKeptXRCPictureFile(this, tag, false, true))
                exporter.WriteImageTagOf(this, tag->GetNodeContent().Strip(wxString::both), tag->GetName(), at);
            else
                exporter.WriteRaw(wbXRCNodeMarkup(tag), at);
        }
    });
    tags.TextWhenSet(wxT("value"), tags.Display(wbPROP_INITIAL_VALUE));
    return 0;
}

void wbBitmapComboBoxProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbOwnerDrawnComboBoxProxy::GetHeaderIncludes(includes);
    if (GenerateItemsCode().Contains(wxT("wxArtProvider")) && includes.Index(wxT("wx/artprov.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/artprov.h"));
}

wxString wbBitmapComboBoxProxy::GenerateItemsCode()
{
    // The loader appends each item with its picture; the code gives the
    // items it made theirs, which makes the same list.
    const wbKeptXRCItems kept = KeptItemObjects(this);
    wxString code;
    for (size_t i = 0; i < kept.byItem.size(); ++i)
    {
        const wxString picture = KeptItemPicture(this, kept.byItem[i]);
        if (!picture.empty())
            code += wxString::Format(wxT("\t%s->SetItemBitmap(%zu, %s);\n"), GetVariableName(), i, picture);
    }
    // The pictures make the rows taller: the size the control had without
    // them, which it keeps until asked again, is asked again.
    if (!code.empty())
        code += wxT("\t") + GetVariableName() + wxT("->InvalidateBestSize();\n");
    return code;
}

std::vector<wbElementKind> wbBitmapComboBoxProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_BITMAP_COMBO_BOX, "Lists", 80, "wxBitmapComboBox")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 90)
            .MenuHelp(wxTRANSLATE("Adds a wxBitmapComboBox."))
            .ReadsXRC("wxBitmapComboBox", &ReadXRCTags, wbXRC_READS_CHILDREN)
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%")
            .Description(wxTRANSLATE("A combobox that displays a bitmap in front of each list item.")),
    };
}

void wbBitmapComboBoxProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    wxArrayString items;
    // An item's picture has no property: the items that give more than
    // their text are kept as they came.
    wxString kept;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxT("object") &&
            child->GetAttribute(wxT("class"), wxEmptyString) == wxT("ownerdrawnitem"))
        {
            items.Add(importer.GetText(child, wxT("text")));
            bool more = false;
            for (wxXmlNode* tag = child->GetChildren(); tag && !more; tag = tag->GetNext())
                more = tag->GetType() == wxXML_ELEMENT_NODE && tag->GetName() != wxT("text");
            // A picture from a file becomes one of the project's images.
            if (more)
                kept += ItemObjectOpening(child) + importer.KeptPicturesInProject(element, ItemObjectInnerMarkup(child)) +
                        wxT("</object>");
        }
    if (!items.empty())
        element->SetPropertyString(wbPROP_STRINGS, JoinStringListItems(items));
    if (!kept.empty())
        wbSetKeptValue(element, wbPROP_KEPT_XRC_ITEMS, kept);
    if (importer.FindParamNode(node, wxT("value")))
        element->SetPropertyString(wbPROP_INITIAL_VALUE, importer.GetText(node, wxT("value")));
    else if (importer.FindParamNode(node, wxT("selection")))
    {
        const long index = importer.GetLong(node, wxT("selection"), -1);
        if (index >= 0 && size_t(index) < items.size())
            element->SetPropertyString(wbPROP_INITIAL_VALUE, items[size_t(index)]);
    }
}
