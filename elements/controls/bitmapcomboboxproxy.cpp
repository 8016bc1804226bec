#include "elements/controls/bitmapcomboboxproxy.h"

#include <wx/bmpcbox.h>
#include <wx/xml/xml.h>

#include "codegen/xrcimport.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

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
    tags.ItemObjectsAndSelection(wxT("ownerdrawnitem"), wxT("text"));
    tags.TextWhenSet(wxT("value"), tags.Display(wbPROP_INITIAL_VALUE));
    return 0;
}

void wbBitmapComboBoxProxy::GetHeaderIncludes(wxArrayString& includes)
{
    AddKindHeader(includes, wxT("wx/bmpcbox.h"));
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
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxT("object") &&
            child->GetAttribute(wxT("class"), wxEmptyString) == wxT("ownerdrawnitem"))
            items.Add(importer.GetText(child, wxT("text")));
    if (!items.empty())
        element->SetPropertyString(wbPROP_STRINGS, wxJoin(items, wxT('|'), 0));
    if (importer.FindParamNode(node, wxT("value")))
        element->SetPropertyString(wbPROP_INITIAL_VALUE, importer.GetText(node, wxT("value")));
    else if (importer.FindParamNode(node, wxT("selection")))
    {
        const long index = importer.GetLong(node, wxT("selection"), -1);
        if (index >= 0 && size_t(index) < items.size())
            element->SetPropertyString(wbPROP_INITIAL_VALUE, items[size_t(index)]);
    }
}
