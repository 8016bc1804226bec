#include "codegen/keptxrccode.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/files/xmlload.h"
#include "base/text/codetext.h"
#include "base/text/fonttext.h"
#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcfont.h"
#include "codegen/xrcreadingcontext.h"
#include "codegen/xrcnodes.h"
#include "framework/project.h"
#include "model/identifiers.h"
#include "model/keptcodeservice.h"
#include "model/toolkitclasses.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "model/toolkitnames.h"

namespace
{
// The kept tags of the property that the code makes, as a document whose
// root holds them; null when there are none or they are not well-formed.
// As the loader, the code reads of each tag the first value given for the
// platform it runs on (a design holds that platform's values): the others
// stay for the XRC file.
std::unique_ptr<wxXmlDocument> ParseKeptTags(wbProxy* element, const wxChar* property)
{
    std::unique_ptr<wxXmlDocument> document = wbParseKeptXRCMarkupAsLoaded(element->GetPropertyString(property));
    if (!document)
        return document;
    wxXmlNode* root = document->GetRoot();
    std::set<wxString> read;
    for (wxXmlNode* node = root->GetChildren(); node;)
    {
        wxXmlNode* next = node->GetNext();
        const bool once = node->GetType() == wxXML_ELEMENT_NODE && node->GetName() != wxT("object");
        if (once && !read.insert(node->GetName()).second)
        {
            root->RemoveChild(node);
            delete node;
        }
        node = next;
    }
    return document;
}

wxString KeptContent(const wxXmlNode* node)
{
    wxString text = node->GetNodeContent();
    return text.Trim(true).Trim(false);
}

bool IsPlainNumber(const wxString& text, long& value)
{
    return !text.empty() && text.ToLong(&value);
}

const struct
{
    const wxChar* tag;
    const wxChar* setter;
} kButtonPictures[] = {
    {wxT("bitmap"), wxT("SetBitmap")},          {wxT("pressed"), wxT("SetBitmapPressed")},
    {wxT("focus"), wxT("SetBitmapFocus")},      {wxT("disabled"), wxT("SetBitmapDisabled")},
    {wxT("current"), wxT("SetBitmapCurrent")},
};

// Whether the tag is a picture of the class that a button's setters take.
bool IsButtonPicture(const wxString& className, const wxString& tag)
{
    const wbToolkitClass* record = wbFindToolkitClass(className);
    if (!record || !record->m_buttonPictures)
        return false;
    for (const auto& picture : kButtonPictures)
        if (tag == picture.tag)
            return true;
    return false;
}

// A class whose kept list items hold pictures (wbPROP_KEPT_XRC_ITEMS).
bool IsItemPictureClass(const wxString& className)
{
    const wbToolkitClass* record = wbFindToolkitClass(className);
    return record && record->m_itemPicture;
}

// The kind of image a picture is fetched as: a bitmap (the code
// generator's wbIMAGE_BITMAPS).
const int kKeptBitmapKind = 0x1;

// A picture given as a file (not as stock art): its file, else empty.
wxString KeptPictureFile(const wxXmlNode* node)
{
    if (!node->GetAttribute(wxT("stock_id"), wxEmptyString).empty())
        return wxString();
    return KeptContent(node);
}

// The file of a picture given as a file that is one of the project's
// images (the import made it one), else empty: a file the project does
// not hold is left to the resource.
wxString ProjectPictureFile(wbProxy* element, const wxXmlNode* node)
{
    const wxString file = KeptPictureFile(node);
    pmProject* project = file.empty() ? nullptr : element->GetProject();
    if (!project)
        return wxString();
    const wxFileName name(file);
    const wxString path = name.IsAbsolute() ? file : project->GetDataFolder() + wxT("/") + file;
    return wxFileExists(path) ? file : wxString();
}

// The class the loader reads the element's object as: a foreign window's
// the class it names.
wxString LoaderClassOf(wbProxy* element)
{
    return element->HasTrait(wbTRAIT_FOREIGN_CONTROL) ? element->GetPropertyString(wbPROP_CLASS)
                                                       : element->GetWxClassName();
}

// Whether the kept tag is one of every window's that the loader sets none
// of on a window of the element's class (a choice book's font): it stays
// for the XRC file alone.
bool LeftUnset(wbProxy* element, const wxXmlNode* node)
{
    return wbIsLoaderWindowTag(node->GetName()) && wbLoaderLeavesWindowUnset(LoaderClassOf(element));
}

// Whether the code makes the picture of the tag as the argument of the
// loader-made window's constructor.
bool IsConstructorPicture(wbProxy* element, const wxString& className, const wxString& tag)
{
    const wbToolkitClass* made = wbFindLoaderMadeClass(className);
    return made && element->GetPropertyBool(wxT("Create in situ")) &&
           wxString(made->m_arguments).Contains(wxT("{picture:") + tag + wxT("}"));
}

wxString ObjectTagCode(wbProxy* element, const wxString& variable, const wxXmlNode* node)
{
    const wxString className = LoaderClassOf(element);
    const wxString name = node->GetName();
    if (IsButtonPicture(className, name) && !IsConstructorPicture(element, className, name))
    {
        for (const auto& picture : kButtonPictures)
        {
            // A picture from a file is one of the project's images, fetched
            // as the class fetches its others.
            const wxString file = name == picture.tag ? ProjectPictureFile(element, node) : wxString();
            const wxString image = file.empty() ? wxString() : element->GenerateImageExpression(file, kKeptBitmapKind);
            if (!image.empty())
                return wxT("\t") + variable + wxT("->") + picture.setter + wxT("(") + image + wxT(");\n");
            // Stock art of the client the loader asks for the tag: a
            // button's own picture the button's, a state's of none.
            const wxString art =
                name == picture.tag ? wbKeptXRCStockArtCode(node, wbLoaderArtClient(className, name)) : wxString();
            if (!art.empty())
                return wxT("\t") + variable + wxT("->") + picture.setter + wxT("(") + art + wxT(");\n");
            // A tag that gives no picture the code can make (none named, a
            // file the project does not hold) sets none, as the loader sets
            // the empty picture it read: a command link button loses its
            // arrow.
            if (name == picture.tag)
                return wxT("\t") + variable + wxT("->") + picture.setter + wxT("(wxNullBitmap);\n");
        }
    }
    // A window's stock icon, which the loader sets as the bundle of icons
    // of its art (a loader-made child frame's).
    const wbPictureArt* art = wbFindLoaderArt(className, name);
    const wxString icons =
        art && art->m_iconBundle ? wbKeptXRCStockArtCode(node, art->m_client, wxT("GetIconBundle")) : wxString();
    if (!icons.empty())
        return wxT("\t") + variable + wxT("->SetIcons(") + icons + wxT(");\n");
    // The tooltip and help of a window whose kind holds none of its own (a
    // static box), as the loader sets them: an empty tooltip is a tip
    // without text.
    if (element->IsWindowElement() && (name == wxT("tooltip") || name == wxT("help")) &&
        !element->HasProperty(name == wxT("help") ? wbPROP_HELP_TEXT : wbPROP_TOOLTIP_TEXT))
    {
        const wxString text = wbStringLiteral::PlainText(wbUnescapeXRCText(node->GetNodeContent()));
        return wxT("\t") + variable + (name == wxT("help") ? wxT("->SetHelpText(") : wxT("->SetToolTip(")) +
               (text.empty() ? wxString(wxT("wxEmptyString")) : GenerateStringLiteral(element, text)) + wxT(");\n");
    }
    // What the kind itself makes of its tags.
    const wxString own = element->GenerateKeptXRCTagCode(node, variable);
    if (!own.empty() || name != wxT("hint") || !element->IsWindowElement())
        return own;
    // The text an entry shows while it is empty, for a class whose loader
    // reads it (a text control's, a combo box's); the loader sets no empty
    // one.
    const wxString hint = wbStringLiteral::PlainText(wbUnescapeXRCText(wbKeptXRCText(node)));
    for (const wbLoaderTag& tag : wbLoaderTagsOf(className))
        if (tag.m_tag == name && !hint.empty())
            return wxT("\t") + variable + wxT("->SetHint(") + GenerateStringLiteral(element, hint) + wxT(");\n");
    return own;
}

wxString ItemTagCode(wbProxy* element, const wxString& variable, const wxXmlNode* node)
{
    if (node->GetName() != wxT("minsize") || !element->IsWindowElement())
        return wxString();
    // A window's minimum size is its sizer item's. One in dialog units is
    // converted by the window the sizer lays out, as the loader converts
    // it, once that window has its font.
    const wxString size = wbKeptXRCSizeCode(node, variable + wxT("->GetParent()"));
    return size.empty() ? wxString() : wxT("\t") + variable + wxT("->SetMinSize(") + size + wxT(");\n");
}

// A name of the toolkit's (a font family, style or weight) as code may use
// it: letters, digits and underscores.
bool IsCodeIdentifier(const wxString& text)
{
    if (text.empty() || wxIsdigit(text[0]))
        return false;
    for (const wxUniChar c : text)
        if (!(wxIsalnum(c) || c == wxT('_')))
            return false;
    return true;
}
// The statements that give the window in the variable the font the base
// expression gives with the parts the description gives (those it leaves
// to the base say "default"), by the setter named; empty for a description
// of a system font, which goes before the base.
wxString InheritedFontCode(const wxString& variable, const wxString& base, const wxString& font, const wxChar* setter)
{
    wxString size, family, style, weight, underlined, face, systemFont;
    if (!ParseFontSpecCodeParts(font, size, family, style, weight, underlined, face, systemFont) ||
        !systemFont.empty())
        return wxString();
    const wxString name = (variable == wxT("this") ? wxString(wxT("inherited")) : variable) +
                          (wxString(setter) == wxT("SetOwnFont") ? wxT("OwnFont") : wxT("Font"));
    const wxString kDefault = wxT("default");
    wxString code = wxT("\twxFont ") + name + wxT("(") + base + wxT(");\n");
    size.Trim(true).Trim(false);
    long points = 0;
    double factor = 0;
    // A factor of the base's size, the whole points kept as the loader
    // keeps them.
    if (size.StartsWith(wxT("*")) && ReadFiniteNumber(size.Mid(1), factor) && factor > 0)
        code += wxT("\t") + name + wxT(".SetPointSize(int(") + name + wxT(".GetPointSize() * ") +
                wxString::FromCDouble(factor) + wxT("));\n");
    else if (size.ToLong(&points) && points > 0)
        code += wxString::Format(wxT("\t%s.SetPointSize(%ld);\n"), name, points);
    // The parts the file gave; those it left to the base say "default".
    const struct
    {
        const wxString& value;
        const wxChar* setter;
    } parts[] = {{family, wxT("SetFamily")}, {style, wxT("SetStyle")}, {weight, wxT("SetWeight")}};
    for (const auto& part : parts)
        if (part.value != kDefault && IsCodeIdentifier(part.value))
            code += wxT("\t") + name + wxT(".") + part.setter + wxT("(") + part.value + wxT(");\n");
    underlined.Trim(true).Trim(false);
    if (!underlined.empty() && underlined != kDefault)
        code += wxT("\t") + name + wxT(".SetUnderlined(") + (wbIsXRCTrue(underlined) ? wxT("true") : wxT("false")) +
                wxT(");\n");
    face.Trim(true).Trim(false);
    if (!face.empty() && face != kDefault)
        code += wxT("\t") + name + wxT(".SetFaceName(") + CppWideLiteral(face) + wxT(");\n");
    return code + wxT("\t") + variable + wxT("->") + setter + wxT("(") + name + wxT(");\n");
}

// The statements that give the window in the variable the kept "ownfont":
// its own font, which the windows made inside it do not take, set as the
// loader sets it after the font.
wxString OwnFontCode(const wxString& variable, wxXmlNode* node)
{
    wbXRCReadingContext reading;
    const wxString font = wbReadXRCFont(reading, node);
    if (font.empty())
        return wxString();
    // The loader starts a font that says "inherit" from the window's own.
    if (wbXRCFontInherits(node))
        return InheritedFontCode(variable, variable + wxT("->GetFont()"), font, wxT("SetOwnFont"));
    return wxT("\t") + variable + wxT("->SetOwnFont(") + FontSpecToCppCode(font) + wxT(");\n");
}
}  // namespace

wxString wbKeptXRCTagsCode(wbProxy* element, const wxString& variable)
{
    if (!element)
        return wxString();
    wxString code;
    if (auto document = ParseKeptTags(element, wbPROP_KEPT_XRC_TAGS))
        for (wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        {
            if (node->GetType() != wxXML_ELEMENT_NODE || LeftUnset(element, node))
                continue;
            if (node->GetName() == wxT("ownfont"))
                code += element->IsWindowElement() ? OwnFontCode(variable, node) : wxString();
            else
                code += ObjectTagCode(element, variable, node);
        }
    if (auto document = ParseKeptTags(element, wbPROP_KEPT_XRC_ITEM_TAGS))
        for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
            if (node->GetType() == wxXML_ELEMENT_NODE)
                code += ItemTagCode(element, variable, node);
    return code;
}

wxString wbKeptXRCVariantCode(wbProxy* element, const wxString& variable)
{
    auto document = element && element->IsWindowElement() ? ParseKeptTags(element, wbPROP_KEPT_XRC_TAGS) : nullptr;
    if (!document)
        return wxString();
    static const wxChar* const kVariants[][2] = {{wxT("normal"), wxT("wxWINDOW_VARIANT_NORMAL")},
                                                  {wxT("small"), wxT("wxWINDOW_VARIANT_SMALL")},
                                                  {wxT("mini"), wxT("wxWINDOW_VARIANT_MINI")},
                                                  {wxT("large"), wxT("wxWINDOW_VARIANT_LARGE")}};
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxT("variant") && !LeftUnset(element, node))
            for (const auto& variant : kVariants)
                if (KeptContent(node) == variant[0])
                    return wxT("\t") + variable + wxT("->SetWindowVariant(") + variant[1] + wxT(");\n");
    return wxString();
}

wxString wbKeptXRCStatusStylesCode(wbProxy* element, const wxString& variable, int fieldCount)
{
    auto document = element ? ParseKeptTags(element, wbPROP_KEPT_XRC_TAGS) : nullptr;
    if (!document)
        return wxString();
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != wxT("styles"))
            continue;
        const wxArrayString styles = wxSplit(KeptContent(node), wxT(','), wxT('\0'));
        if (int(styles.size()) != fieldCount ||
            !wbIsKeptXRCValueForCode(wxT("wxStatusBar"), node->GetName(), KeptContent(node)))
            return wxString();
        wxString list;
        for (wxString style : styles)
            list += (list.empty() ? wxT("") : wxT(", ")) + style.Trim(true).Trim(false);
        return wxString::Format(wxT("\tint %sStyles[%d] = {%s};\n\t%s->SetStatusStyles(%d, %sStyles);\n"), variable,
                                fieldCount, list, variable, fieldCount, variable);
    }
    return wxString();
}

wxString wbKeptXRCImageListTagCode(wbProxy* element, const wxXmlNode* node, const wxString& variable,
                                   const wxString& assign)
{
    long width = -1, height = -1;
    bool mask = true;
    // Each picture: the expression of one from a file, or stock art.
    struct Picture
    {
        wxString image, id, client;
    };
    std::vector<Picture> pictures;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString text = KeptContent(child);
        if (child->GetName() == wxT("size"))
        {
            if (!text.BeforeFirst(wxT(',')).ToLong(&width) || !text.AfterFirst(wxT(',')).ToLong(&height) ||
                width <= 0 || height <= 0)
                return wxString();
        }
        else if (child->GetName() == wxT("bitmap") && !KeptPictureFile(child).empty())
        {
            const wxString file = ProjectPictureFile(element, child);
            const wxString image =
                file.empty() ? wxString() : element->GenerateImageExpression(file, kKeptBitmapKind);
            if (image.empty())
                return wxString();
            pictures.push_back({image, wxString(), wxString()});
        }
        else if (child->GetName() == wxT("bitmap"))
        {
            const wxString id = child->GetAttribute(wxT("stock_id"), wxEmptyString);
            const wxString client =
                child->GetAttribute(wxT("stock_client"), wbLoaderArtClient(LoaderClassOf(element), node->GetName()));
            if (!wbIsToolkitName(id, wxT("wxART_")) || !wbIsToolkitName(client, wxT("wxART_")) || !text.empty())
                return wxString();
            pictures.push_back({wxString(), id, client});
        }
        else if (child->GetName() == wxT("mask"))
            mask = wbIsXRCTrue(text);
        else
            return wxString();
    }
    if (pictures.empty())
        return wxString();
    const wxString list = variable + wxT("Images");
    wxString code, size, across, down;
    if (width > 0)
    {
        size = wxString::Format(wxT("wxSize(%ld, %ld)"), width, height);
        across = wxString::Format(wxT("%ld"), width);
        down = wxString::Format(wxT("%ld"), height);
    }
    else
    {
        // Without a size the list takes the first picture's: stock art
        // at the size its client gives it.
        const Picture& first = pictures[0];
        const wxString image = !first.image.empty() ? first.image
                                                    : wxT("wxArtProvider::GetBitmap(wxT(\"") + first.id +
                                                          wxT("\"), wxT(\"") + first.client + wxT("_C\"))");
        size = variable + wxT("Size");
        across = size + wxT(".x");
        down = size + wxT(".y");
        code += wxT("\twxBitmap ") + variable + wxT("First(") + image + wxT(");\n\twxSize ") + size +
                wxT("(") + variable + wxT("First.IsOk() ? ") + variable +
                wxT("First.GetSize() : wxSize(16, 16));\n");
    }
    code += wxT("\twxImageList* ") + list + wxT(" = new wxImageList(") + across + wxT(", ") + down + wxT(", ") +
            (mask ? wxT("true") : wxT("false")) + wxString::Format(wxT(", %d);\n"), int(pictures.size()));
    for (const Picture& picture : pictures)
        if (picture.image.empty())
            // The loader makes the client's identifier as the toolkit's
            // macro does, with "_C" after the name.
            code += wxT("\t") + list + wxT("->Add(wxArtProvider::GetIcon(wxT(\"") + picture.id + wxT("\"), wxT(\"") +
                    picture.client + wxT("_C\"), ") + size + wxT("));\n");
        else
            // A picture of another size is scaled to the list's, as the
            // loader scales it; one that did not load would make the
            // list complain: the missing-image art stands in.
            code += wxT("\t{\n\t\twxBitmap picture(") + picture.image +
                    wxT(");\n\t\tif (!picture.IsOk())\n\t\t\tpicture = wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, ")
                    wxT("wxART_OTHER, ") + size + wxT(");\n\t\tif (picture.IsOk() && picture.GetSize() != ") + size +
                    wxT(")\n\t\t\tpicture = wxBitmap(picture.ConvertToImage().Rescale(") + across + wxT(", ") + down +
                    wxT("));\n\t\t") + list + wxT("->Add(picture);\n\t}\n");
    return code + wxString::Format(assign, list);
}

wxString wbKeptXRCListImagesCode(wbProxy* list, const wxXmlNode* tag, const wxString& variable)
{
    if (!wbIsKeptXRCImageListTag(tag))
        return wxString();
    const bool small = tag->GetName() == wxT("imagelist-small");
    return wbKeptXRCImageListTagCode(list, tag, variable + (small ? wxT("KeptSmall") : wxT("Kept")),
                                     wxT("\t") + variable + wxT("->AssignImageList(%s, ") +
                                         (small ? wxT("wxIMAGE_LIST_SMALL") : wxT("wxIMAGE_LIST_NORMAL")) +
                                         wxT(");\n"));
}

wxString wbKeptXRCImageListCode(wbProxy* book, const wxString& variable, const wxString& target)
{
    auto document = book ? ParseKeptTags(book, wbPROP_KEPT_XRC_TAGS) : nullptr;
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxT("imagelist"))
            return wbKeptXRCImageListTagCode(book, node, variable + wxT("Kept"),
                                             wxT("\t") + (target.empty() ? variable : target) +
                                                 wxT("->AssignImageList(%s);\n"));
    return wxString();
}

wxString wbKeptXRCPageCode(wbProxy* page, const wxString& book, int index)
{
    auto document = page ? ParseKeptTags(page, wbPROP_KEPT_XRC_ITEM_TAGS) : nullptr;
    if (!document)
        return wxString();
    wxString code;
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        long number = 0;
        if (node->GetType() != wxXML_ELEMENT_NODE || !IsPlainNumber(KeptContent(node), number))
            continue;
        if (node->GetName() == wxT("image") && number >= 0)
            // Only an image the book has: the image list may be one the
            // code could not make (as the loader, which has none, sets none).
            code += wxString::Format(wxT("\tif (%s->GetImageCount() > %ld)\n\t\t%s->SetPageImage(%d, %ld);\n"), book,
                                     number, book, index, number);
        else if (node->GetName() == wxT("selected") && number == 1)
            code += wxString::Format(wxT("\t%s->SetSelection(%d);\n"), book, index);
    }
    return code;
}

wxString wbKeptXRCFontCode(wbProxy* element, const wxString& variable, const wxString& font)
{
    if (!element || font.empty() || !wbKeptXRCFontInherits(element))
        return wxString();
    // The parent's font (the window's own at the top), then the parts the
    // description gives.
    return InheritedFontCode(variable, variable + wxT("->GetParent() ? ") + variable +
                                           wxT("->GetParent()->GetFont() : ") + variable + wxT("->GetFont()"),
                             font, wxT("SetFont"));
}

bool wbIsKeptXRCPictureFile(wbProxy* element, const wxXmlNode* node, bool inImageList, bool inProject)
{
    if (!element || !node || node->GetType() != wxXML_ELEMENT_NODE || KeptPictureFile(node).empty())
        return false;
    if (inProject && ProjectPictureFile(element, node).empty())
        return false;
    // A list item's picture (a bitmap combo box's) is a bitmap too.
    if (inImageList)
        return node->GetName() == wxT("bitmap");
    if (IsItemPictureClass(element->GetWxClassName()))
        return node->GetName() == wbFindToolkitClass(element->GetWxClassName())->m_itemPicture;
    // A list control's item has one for each image list.
    if (wbIsKeptXRCListItem(element))
        return node->GetName() == wxT("bitmap") || node->GetName() == wxT("bitmap-small");
    // A banner loader-made as a foreign window (which names the class it
    // stands for) shows its picture; so does a ribbon's page, panel, button
    // and gallery item.
    if (wbIsLoaderMadePictureTag(element->GetPropertyString(wbPROP_CLASS),
                                 element->GetParent() ? element->GetParent()->GetPropertyString(wbPROP_CLASS)
                                                      : wxString(),
                                 node->GetName()))
        return true;
    // A button's pictures, of the class the loader reads the object as (a
    // foreign window's the class it names), as the code sets them.
    return IsButtonPicture(LoaderClassOf(element), node->GetName());
}

void wbAddKeptXRCPictureFiles(wbProxy* element, wxArrayString& files)
{
    auto add = [&](const wxXmlNode* node, bool inImageList) {
        if (wbIsKeptXRCPictureFile(element, node, inImageList, true) &&
            files.Index(KeptPictureFile(node)) == wxNOT_FOUND)
            files.Add(KeptPictureFile(node));
    };
    // The pictures of kept list items.
    if (auto items = element && IsItemPictureClass(element->GetWxClassName())
                         ? ParseKeptTags(element, wbPROP_KEPT_XRC_ITEMS)
                         : nullptr)
        for (const wxXmlNode* item = items->GetRoot()->GetChildren(); item; item = item->GetNext())
            for (const wxXmlNode* node = item->GetChildren(); node; node = node->GetNext())
                add(node, false);
    auto document = element ? ParseKeptTags(element, wbPROP_KEPT_XRC_TAGS) : nullptr;
    if (!document)
        return;
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        add(node, false);
        if (wbIsKeptXRCImageListTag(node))
            for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
                add(child, true);
    }
}

bool wbIsKeptXRCImageListTag(const wxXmlNode* node)
{
    return node && node->GetType() == wxXML_ELEMENT_NODE &&
           (node->GetName() == wxT("imagelist") || node->GetName() == wxT("imagelist-small"));
}

bool wbIsKeptXRCListItem(wbProxy* element)
{
    wbProxy* list = element ? element->GetParent() : nullptr;
    return list && element->GetPropertyString(wbPROP_CLASS) == wxT("listitem") &&
           (list->GetBaseClassName() == wxT("wxListCtrl") || list->GetBaseClassName() == wxT("wxListView") ||
            list->GetPropertyString(wbPROP_CLASS) == wxT("wxListView"));
}

bool wbKeptXRCFontInherits(wbProxy* element)
{
    auto document = element ? ParseKeptTags(element, wbPROP_KEPT_XRC_FONT_TAGS) : nullptr;
    if (!document)
        return false;
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxT("inherit"))
            return wbIsXRCTrue(KeptContent(node));
    return false;
}

std::unique_ptr<wxXmlDocument> wbParseKeptXRCTags(wbProxy* element, const wxChar* property)
{
    return element ? ParseKeptTags(element, property) : nullptr;
}

bool wbKeptXRCFlag(wbProxy* element, const wxString& tag, const wxChar* property)
{
    auto document = element ? ParseKeptTags(element, property ? property : wbPROP_KEPT_XRC_TAGS) : nullptr;
    if (!document)
        return false;
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag)
            return KeptContent(node) == wxT("1");
    return false;
}

void wbAddKeptXRCTagsIncludes(wbProxy* element, wxArrayString& includes)
{
    // A drop-down tool's menu, the stock pictures of its items and the
    // loader's numbers for their names.
    bool stockPictures = false;
    if (auto document = element ? ParseKeptTags(element, wbPROP_KEPT_XRC_TAGS) : nullptr)
        for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
            if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxT("dropdown") && node->GetChildren())
            {
                if (includes.Index(wxT("wx/menu.h"), true) == wxNOT_FOUND)
                    includes.Add(wxT("wx/menu.h"));
                if (wbKeptXRCHasLoaderIds(node) && includes.Index(wxT("wx/xrc/xmlres.h"), true) == wxNOT_FOUND)
                    includes.Add(wxT("wx/xrc/xmlres.h"));
                stockPictures = element->GetPropertyString(wbPROP_KEPT_XRC_TAGS).Contains(wxT("stock_id"));
            }
    // A list item's stock picture.
    if (wbIsKeptXRCListItem(element) && element->GetPropertyString(wbPROP_KEPT_XRC_TAGS).Contains(wxT("stock_id")))
        stockPictures = true;
    if (stockPictures && includes.Index(wxT("wx/artprov.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/artprov.h"));
    if (!element || !(wbKeptXRCTagsCode(element, wxT("item")) + wbKeptXRCImageListCode(element, wxT("item")))
                          .Contains(wxT("wxArtProvider")))
        return;
    if (includes.Index(wxT("wx/artprov.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/artprov.h"));
}

std::unique_ptr<wxXmlDocument> wbParseKeptXRCMarkup(const wxString& markup)
{
    if (markup.empty())
        return nullptr;
    const std::string bytes(wxString(wxT("<kept>") + markup + wxT("</kept>")).utf8_str());
    auto document = std::make_unique<wxXmlDocument>();
    wxLogNull quiet;
    if (!wbLoadXmlDocument(*document, bytes) || !document->GetRoot())
        return nullptr;
    return document;
}

std::unique_ptr<wxXmlDocument> wbParseKeptXRCMarkupAsLoaded(const wxString& markup)
{
    std::unique_ptr<wxXmlDocument> document = wbParseKeptXRCMarkup(markup);
    if (document)
        wbRemoveXRCOtherPlatformNodes(document->GetRoot());
    return document;
}

bool wbIsToolkitName(const wxString& text, const wxString& prefix)
{
    if (!text.StartsWith(prefix))
        return false;
    for (const wxUniChar c : text)
        if (!(wxIsalnum(c) || c == wxT('_')))
            return false;
    return true;
}

wxString wbKeptXRCStockArtCode(const wxXmlNode* node, const wxString& client, const wxString& call)
{
    const wxString id = node->GetAttribute(wxT("stock_id"), wxEmptyString);
    const wxString clientName = node->GetAttribute(wxT("stock_client"), client);
    if (!wbIsToolkitName(id, wxT("wxART_")) || !wbIsToolkitName(clientName, wxT("wxART_")) ||
        !KeptContent(node).empty())
        return wxString();
    // The loader makes the client's identifier as the toolkit's macro does,
    // with "_C" after the name.
    return wxT("wxArtProvider::") + call + wxT("(wxT(\"") + id + wxT("\"), wxT(\"") + clientName + wxT("_C\"))");
}

wxString wbKeptXRCPictureCode(wbProxy* element, const wxXmlNode* node, const wxString& client)
{
    if (!element || !node)
        return wxString();
    const wxString file = ProjectPictureFile(element, node);
    if (!file.empty())
        return element->GenerateImageExpression(file, kKeptBitmapKind);
    return wbKeptXRCStockArtCode(node, client);
}

wxString wbKeptXRCObjectIdCode(const wxXmlNode* object)
{
    const wxString name = object ? object->GetAttribute(wxT("name"), wxEmptyString) : wxString();
    if (name.empty())
        return wxT("wxID_ANY");
    if (name.StartsWith(wxT("wxID_")) && IsGlobalId(name))
        return name;
    return wxT("wxXmlResource::GetXRCID(") + CppWideLiteral(name) + wxT(")");
}

bool wbKeptXRCHasLoaderIds(const wxXmlNode* node)
{
    for (const wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE &&
            ((child->GetName() == wxT("object") && wbKeptXRCObjectIdCode(child).StartsWith(wxT("wxXmlResource"))) ||
             wbKeptXRCHasLoaderIds(child)))
            return true;
    return false;
}

bool wbShowsUnselectedValue(wbProxy* element)
{
    const wxString unselected = element->GetPropertyString(wbPROP_XRC_UNSELECTED_VALUE);
    return !unselected.empty() &&
           wbStringLiteral::GetDisplayString(element->GetPropertyString(wbPROP_INITIAL_VALUE)) == unselected;
}

bool wbIsXRCTrue(const wxString& text)
{
    return text == wxT("1") || text.IsSameAs(wxT("true"), false) || text.IsSameAs(wxT("yes"), false);
}

wxString wbCodeClassForSubclass(wbProxy* element, const wxString& className)
{
    if (!element || className.empty() || element->GetPropertyString(wbPROP_XRC_SUBCLASS) != className)
        return className;
    // A foreign window of the user's own class a file names, which the
    // user's code makes, is held as the class every window is: nothing the
    // code includes declares its own. One the code makes in situ is the
    // user's to declare.
    if (element->HasTrait(wbTRAIT_FOREIGN_CONTROL) && !element->HasTrait(wbTRAIT_CUSTOM_CONTROL | wbTRAIT_CUSTOM_BOOK))
        return element->GetPropertyBool(wxT("Create in situ")) ? className : wxString(wxT("wxWindow"));
    const wxString base = element->GetWxClassName();
    return base.empty() ? className : base;
}

wxString wbKeptXRCItemRatioArguments(wbProxy* element)
{
    auto document = element ? ParseKeptTags(element, wbPROP_KEPT_XRC_ITEM_TAGS) : nullptr;
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node;
         node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != wxT("ratio"))
            continue;
        const wxString text = KeptContent(node);
        long width = 0, height = 0;
        if (!IsPlainNumber(text.BeforeFirst(wxT(',')).Strip(wxString::both), width) ||
            !IsPlainNumber(text.AfterFirst(wxT(',')).Strip(wxString::both), height) || width <= 0 || height <= 0)
            return wxString();
        return wxString::Format(wxT("%ld, %ld"), width, height);
    }
    return wxString();
}

wxString wbKeptXRCText(const wxXmlNode* node)
{
    return KeptContent(node);
}

bool wbKeptXRCNumber(const wxXmlNode* node, long& value)
{
    return IsPlainNumber(KeptContent(node), value);
}

bool wbIsXRCStyleExpression(const wxString& className, const wxString& text)
{
    const wxArrayString pieces = wxSplit(text, wxT('|'), wxT('\0'));
    if (pieces.empty())
        return false;
    for (wxString piece : pieces)
        if (!wbIsLoaderStyleName(className, piece.Trim().Trim(false), false))
            return false;
    return true;
}

wxString wbKeptXRCSizeCode(const wxXmlNode* node, const wxString& window)
{
    long width = 0, height = 0;
    wxString text = KeptContent(node);
    const bool dialogUnits = text.EndsWith(wxT("d"));
    if (dialogUnits)
        text.RemoveLast();
    if (!text.BeforeFirst(wxT(',')).Trim().Trim(false).ToLong(&width) ||
        !text.AfterFirst(wxT(',')).Trim().Trim(false).ToLong(&height))
        return wxString();
    if (dialogUnits)
        return wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, %ld))"), window, width, height);
    return wxString::Format(wxT("wxSize(%ld, %ld)"), width, height);
}

wxString wbKeptXRCLengthCode(const wxXmlNode* node, const wxString& window)
{
    long length = 0;
    wxString text = KeptContent(node);
    const bool dialogUnits = text.EndsWith(wxT("d"));
    if (dialogUnits)
        text.RemoveLast();
    if (!IsPlainNumber(text, length))
        return wxString();
    if (dialogUnits)
        return wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, -1)).x"), window, length);
    return wxString::Format(wxT("%ld"), length);
}

wxString wbKeptXRCPictureFileCode(wbProxy* element, const wxChar* tag)
{
    auto document = element ? ParseKeptTags(element, wbPROP_KEPT_XRC_TAGS) : nullptr;
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag && wbIsKeptXRCPictureFile(element, node, false))
        {
            const wxString file = ProjectPictureFile(element, node);
            return file.empty() ? wxString() : element->GenerateImageExpression(file, kKeptBitmapKind);
        }
    return wxString();
}

namespace
{
// The kept-tag code as the model asks for it.
class KeptXRCCode : public wbKeptCodeService
{
public:
    wxString VariantCode(wbProxy* element, const wxString& variable) const override
    {
        return wbKeptXRCVariantCode(element, variable);
    }
    wxString FontCode(wbProxy* element, const wxString& variable, const wxString& font) const override
    {
        return wbKeptXRCFontCode(element, variable, font);
    }
    wxString TagsCode(wbProxy* element, const wxString& variable) const override
    {
        return wbKeptXRCTagsCode(element, variable);
    }
    void AddIncludes(wbProxy* element, wxArrayString& includes) const override
    {
        wbAddKeptXRCTagsIncludes(element, includes);
    }
    void AddPictureFiles(wbProxy* element, wxArrayString& files) const override
    {
        wbAddKeptXRCPictureFiles(element, files);
    }
};
}  // namespace

void wbUseKeptXRCCode()
{
    static const KeptXRCCode service;
    wbSetKeptCodeService(&service);
}
