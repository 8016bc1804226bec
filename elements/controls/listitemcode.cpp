#include "elements/controls/listitemcode.h"

#include <wx/xml/xml.h>

#include "base/text/fonttext.h"
#include "codegen/elementcode.h"
#include "codegen/keptxrccode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcnodes.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/loadermaker.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"
#include "model/toolkitnames.h"

namespace
{
// The expression of a list item's colour as a design holds colours (see
// wbReadXRCColour): six hexadecimal digits or a system colour; empty for
// anything else.
wxString ListItemColourCode(const wxString& colour)
{
    unsigned long value = 0;
    if (colour.length() == 6 && colour.ToULong(&value, 16))
        return wxString::Format(wxT("wxColour(%lu, %lu, %lu)"), (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    if (wbIsToolkitName(colour, wxT("wxSYS_COLOUR_")))
        return wxT("wxSystemSettings::GetColour(") + colour + wxT(")");
    return wxString();
}

// A number of an item or a column as the loader reads it: a tag given
// empty reads as its default, 0.
bool LoaderNumber(const wxString& text, long& value)
{
    const wxString given = wxString(text).Trim(true).Trim(false);
    if (!given.empty())
        return wbParseXRCLong(given, value);
    value = 0;
    return true;
}

// The statements that give a list control's item its image as the loader
// gives it: an icon view's items take theirs from the normal image list
// ("image", an index, or "bitmap", a picture added to that list), the
// other views' from the small one ("image-small", "bitmap-small"). The
// loader makes the list for a picture when the control has none yet.
wxString ListItemImageCode(wbForeignCtrlProxy* item, bool icons)
{
    auto document = wbParseKeptXRCTags(item, wbPROP_KEPT_XRC_TAGS);
    const wxString index = icons ? wxT("image") : wxT("image-small");
    const wxString bitmap = icons ? wxT("bitmap") : wxT("bitmap-small");
    const wxXmlNode* picture = nullptr;
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
    {
        long number = 0;
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == index)
            return LoaderNumber(node->GetNodeContent(), number)
                       ? wxString::Format(wxT("\t\titem.SetImage(%ld);\n"), number)
                       : wxString();
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == bitmap && !picture)
            picture = node;
    }
    const wxString image = picture ? wbKeptXRCPictureCode(item, picture, wbLoaderArtClient(wxT("listitem"), picture->GetName())) : wxString();
    if (image.empty())
        return wxString();
    const wxString list = item->GetParent()->GetVariableName();
    const wxString which = icons ? wxT("wxIMAGE_LIST_NORMAL") : wxT("wxIMAGE_LIST_SMALL");
    return wxT("\t\twxBitmap picture(") + image + wxT(");\n\t\twxImageList* images = ") + list +
           wxT("->GetImageList(") + which + wxT(");\n\t\tif (!images && picture.IsOk())\n\t\t{\n") +
           wxT("\t\t\timages = new wxImageList(picture.GetWidth(), picture.GetHeight());\n\t\t\t") + list +
           wxT("->AssignImageList(images, ") + which + wxT(");\n\t\t}\n\t\tif (images)\n") +
           wxT("\t\t\titem.SetImage(images->Add(picture));\n");
}
}  // namespace

wxString wbGenerateListItemCode(wbProxy* list, wbForeignCtrlProxy& item, const wxString& itemClass, int flags)
{
    if (itemClass != wxT("listcol") && itemClass != wxT("listitem"))
        return wxString();
    const bool column = itemClass == wxT("listcol");
    // Only a report list has columns, and a virtual one has no items of its
    // own: the loader refuses those, and the toolkit asserts on them.
    auto has = [list](const wxChar* flag) { return list->HasProperty(flag) && list->GetPropertyBool(flag); };
    const bool report = has(wxT("wxLC_REPORT")) ||
                        !(has(wxT("wxLC_LIST")) || has(wxT("wxLC_ICON")) || has(wxT("wxLC_SMALL_ICON")));
    if (column ? !report : has(wxT("wxLC_VIRTUAL")))
        return wxString();
    const wxString variable = list->GetVariableName();
    const wbKeptTags kept(&item);
    // A report list's item in a column the list has not (yet) is refused by
    // the toolkit with an assertion, and the loader's list holds no such
    // item: the code adds none.
    long askedColumn = 0;
    if (!column && report && kept.Has(wxT("col")) && LoaderNumber(kept.Text(wxT("col")), askedColumn))
    {
        long columns = 0;
        for (wbProxy* child : list->GetChildren())
        {
            if (child == &item)
                break;
            columns += child->GetPropertyString(wbPROP_CLASS) == wxT("listcol") ? 1 : 0;
        }
        if (askedColumn < 0 || askedColumn >= columns)
            return wxT("\t// A list item in a column the list has not is left out, as the toolkit refuses it.\n");
    }
    wxString settings;
    long itemColumn = 0;
    for (const auto& tag : kept.All())
    {
        long number = 0;
        if (tag.first == wxT("text"))
            settings += wxT("\t\titem.SetText(") +
                        GenerateStringLiteral(&item, wbStringLiteral::PlainText(wbUnescapeXRCText(tag.second))) +
                        wxT(");\n");
        else if (tag.first == wxT("align") && wbIsToolkitName(tag.second, wxT("wxLIST_FORMAT_")))
            settings += wxT("\t\titem.SetAlign(") + tag.second + wxT(");\n");
        else if (column && tag.first == wxT("width") && LoaderNumber(tag.second, number))
            settings += wxString::Format(wxT("\t\titem.SetWidth(%ld);\n"), number);
        // A column's image is an index into the list's small images.
        else if (column && tag.first == wxT("image") && LoaderNumber(tag.second, number))
            settings += wxString::Format(wxT("\t\titem.SetImage(%ld);\n"), number);
        else if (!column && tag.first == wxT("col") && LoaderNumber(tag.second, number))
        {
            // The loader takes the number as the toolkit's int.
            itemColumn = static_cast<int>(number);
            settings += wxString::Format(wxT("\t\titem.SetColumn(%ld);\n"), itemColumn);
        }
        else if (!column && tag.first == wxT("data") && LoaderNumber(tag.second, number))
            settings += wxString::Format(wxT("\t\titem.SetData(%ldL);\n"), number);
        else if (!column && tag.first == wxT("state") && wbIsToolkitName(tag.second, wxT("wxLIST_STATE_")))
            settings += wxT("\t\titem.SetState(") + tag.second + wxT(");\n");
    }
    // The loader reads the text colour under both spellings, the American
    // last.
    for (const wxChar* spelling : {wxT("textcolour"), wxT("textcolor")})
        if (!column && kept.Has(spelling) && !ListItemColourCode(wbReadXRCColour(kept.Text(spelling))).empty())
            settings += wxT("\t\titem.SetTextColour(") + ListItemColourCode(wbReadXRCColour(kept.Text(spelling))) +
                        wxT(");\n");
    if (!column)
        settings += ListItemImageCode(&item, has(wxT("wxLC_ICON")));
    // The item's "bg" and "font" are read as the background colour and the
    // font every window has.
    const wxString background =
        column ? wxString() : ListItemColourCode(item.GetPropertyString(wxT("Background colour")));
    if (!background.empty())
        settings += wxT("\t\titem.SetBackgroundColour(") + background + wxT(");\n");
    const wxString font = column ? wxString() : item.GetPropertyString(wxT("Font"));
    if (!font.empty())
        settings += wxT("\t\titem.SetFont(") + FontSpecToCppCode(font) + wxT(");\n");
    // The toolkit refuses (and asserts on) an item of a column the list
    // does not have, as the loader's does: one of a negative column is left
    // out, one of a later column is added when the list has that column.
    if (itemColumn < 0)
        return wxString::Format(wxT("\t// A list item of column %ld, which no list has, is left out.\n"), itemColumn);
    wxString code = wxT("\t{\n\t\twxListItem item;\n") + settings;
    if (column)
        code += wxT("\t\t") + variable + wxT("->InsertColumn(") + variable + wxT("->GetColumnCount(), item);\n");
    else
    {
        code += wxT("\t\titem.SetId(") + variable + wxT("->GetItemCount());\n");
        if (itemColumn > 0)
            code += wxString::Format(wxT("\t\tif (%s->GetColumnCount() > %ld)\n\t"), variable, itemColumn);
        code += wxT("\t\t") + variable + wxT("->InsertItem(item);\n");
    }
    return code + wxT("\t}\n");
}
