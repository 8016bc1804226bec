// The XRC reader's element trees: which element each object makes, and the
// reader of each class that fills the element from its object.
#include "codegen/xrcimport.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stockitem.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <unordered_set>
#include <vector>

#include "base/text/identifiers.h"
#include "base/text/stringlists.h"
#include "base/ui/windowhelpers.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcnodes.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/identifiercounts.h"
#include "model/identifierpass.h"
#include "model/identifiers.h"
#include "codegen/keptxrccode.h"
#include "codegen/pagelevels.h"
#include "model/toolkitclasses.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/property.h"
#include "model/proxy.h"
#include "model/toolkitnames.h"

namespace
{
// Whether a sizer item holds an object; one that holds none (only its
// flags, border and size) is a spacer.
bool HoldsObject(wxXmlNode* node)
{
    if (!node)
        return false;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE &&
            (child->GetName() == wxT("object") || child->GetName() == wxT("object_ref")))
            return true;
    return false;
}

// A ribbon bar's "page" object is the page window itself, which holds the
// page's panels: no book page's wrapper.
bool IsRibbonPage(const wxXmlNode* object)
{
    const wxXmlNode* holder = object ? object->GetParent() : nullptr;
    return object && object->GetAttribute(wxT("class"), wxEmptyString) == wxT("page") && holder &&
           holder->GetAttribute(wxT("class"), wxEmptyString) == wxT("wxRibbonBar");
}

bool IsWrapperOf(wxXmlNode* wrapper, bool page)
{
    if (!wrapper || wrapper->GetType() != wxXML_ELEMENT_NODE || wrapper->GetName() != wxT("object"))
        return false;
    const wxString className = wrapper->GetAttribute(wxT("class"), wxEmptyString);
    if (page)
        return className.Contains(wxT("page")) && !IsRibbonPage(wrapper);
    return className == wxT("sizeritem") || className == wxT("spacer");
}


// The tags of a window object that the foreign window's reader reads, and
// that the writer writes of every window element; its other tags are kept
// as they came.
const wxChar* const kWindowObjectTags[] = {
    wxT("object"), wxT("object_ref"), wxT("size"), wxT("pos"),     wxT("id"),    wxT("ID"),
    wxT("hidden"), wxT("enabled"),    wxT("fg"),   wxT("bg"),      wxT("font"),  wxT("help"),
    wxT("tooltip"), wxT("style"),     wxT("exstyle"), wxT("XRCED"),
};

const std::set<wxString>& WindowObjectTags()
{
    static const std::set<wxString> tags(std::begin(kWindowObjectTags), std::end(kWindowObjectTags));
    return tags;
}

// A ribbon button's "help" is the button's own text, no window's help: it
// is kept with the button's other tags.
const std::set<wxString>& RibbonButtonObjectTags()
{
    static const std::set<wxString> tags = [] {
        std::set<wxString> all = WindowObjectTags();
        all.erase(wxT("help"));
        return all;
    }();
    return tags;
}

bool IsWindowObjectTag(const wxString& tag)
{
    return WindowObjectTags().count(tag) != 0;
}

// A foreign window stands for a class the designer knows nothing of: what
// its object says beyond the window's common tags is the class's own. A
// custom control's definition names its tags instead.
bool KeepsUnreadTags(wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_FOREIGN_CONTROL) &&
           !element->HasTrait(wbTRAIT_CUSTOM_CONTROL | wbTRAIT_CUSTOM_BOOK);
}

// The standard buttons of a standard button row, with their identifiers.
const struct
{
    const wxChar* name;
    long value;
} kStandardButtons[] = {{wxT("wxID_OK"), 5100},   {wxT("wxID_CANCEL"), 5101}, {wxT("wxID_YES"), 5103},
                        {wxT("wxID_NO"), 5104},   {wxT("wxID_HELP"), 5009},   {wxT("wxID_APPLY"), 5102},
                        {wxT("wxID_SAVE"), 5003}, {wxT("wxID_CONTEXT_HELP"), 5112}};
// The value of the tag as the file gives it for this platform, without
// counting the tag as read: a tag no reader reads is kept as it stands.
wxString ParamValueUnasked(const wxXmlNode* node, const wxString& tag)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == tag && wbIsXRCNodeForThisPlatform(child))
            return wbXRCImporter::GetNodeContent(child);
    return wxString();
}
}  // namespace

// --- the element tree --------------------------------------------------------------

wbProxy* wbXRCImporter::MakeElementFor(wbProxy* parent, wxXmlNode* object, const wxString& className,
                                       const wxString& subclass, bool& transparent, bool& recurse, bool& fit)
{
    transparent = false;
    recurse = true;
    fit = false;
    const wbXRCReading* reading = nullptr;
    wxString customClass;
    bool useBase = false, isBook = false;
    if (wbLookUpXRCCustomClass(subclass, useBase, isBook) && useBase && !isBook)
    {
        reading = wbFindXRCReadingWithFlag(wbXRC_CUSTOM_CONTROL);
        customClass = subclass;
    }
    // A sizer item that holds an object adds nothing; one that holds none
    // is a spacer.
    else if (className == wxT("sizeritem") && HoldsObject(object))
        transparent = true;
    else if ((reading = wbFindXRCReading(className, parent)) != nullptr)
    {
        recurse = (reading->m_flags & wbXRC_READS_CHILDREN) == 0;
        fit = (reading->m_flags & wbXRC_FIT_TO_CONTENT) != 0;
    }
    // A separator where no kind takes one, and a page wrapper, add nothing;
    // a separator of a foreign window (an AUI tool bar's) is kept as the
    // window's other objects are.
    else if ((className == wxT("separator") && !(parent && parent->HasTrait(wbTRAIT_FOREIGN_CONTROL))) ||
             (className.Contains(wxT("page")) && !IsRibbonPage(object)))
        transparent = true;
    else if (wbLookUpXRCCustomClass(className, useBase, isBook))
    {
        // A book definition is a book of the user's class, its pages
        // wrapped in the definition's page objects.
        reading = wbFindXRCReadingWithFlag(isBook ? wbXRC_CUSTOM_BOOK : wbXRC_CUSTOM_CONTROL);
        customClass = className;
    }
    else
    {
        reading = wbFindXRCReadingWithFlag(wbXRC_ANY_CLASS);
        fit = reading && (reading->m_flags & wbXRC_FIT_TO_CONTENT) != 0;
    }
    if (transparent)
        return nullptr;

    wbProxy* element = reading ? wbCreateElement(reading->m_elementClass) : nullptr;
    if (!element)
    {
        const wxString name = object->GetAttribute(wxT("name"), wxEmptyString);
        Problem(name.empty() ? wxString::Format(_("An object of class %s was not imported: this version has no "
                                                  "element for it yet."),
                                                className)
                             : wxString::Format(_("The object %s (class %s) was not imported: this version has "
                                                  "no element for it yet."),
                                                name, className));
        return nullptr;
    }
    if (!customClass.empty())
    {
        element->SetCustomClassName(customClass);
        // The definition's properties are there before the reader fills them.
        element->ReloadCustomClass();
    }
    return element;
}


bool wbXRCImporter::CreateChildElements(wbProxy* parent, wxXmlNode* node)
{
    if (!parent || !node)
        return true;
    for (wxXmlNode* object = node->GetChildren(); object; object = object->GetNext())
    {
        if (object->GetType() != wxXML_ELEMENT_NODE || object->GetName() != wxT("object"))
            continue;
        const wxString className = object->GetAttribute(wxT("class"), wxEmptyString);
        const wxString subclass = object->GetAttribute(wxT("subclass"), wxEmptyString);
        bool transparent = false, recurse = true, fit = false;
        wbProxy* element = MakeElementFor(parent, object, className, subclass, transparent, recurse, fit);
        if (transparent)
        {
            CreateChildElements(parent, object);
            continue;
        }
        if (!element)
            continue;
        // An element whose class the user names when placing it would ask
        // for that class: the file names it, so it is set up as a stored
        // design's element is.
        const bool initialised = element->HasVirtualCallbacks() ? (element->InitialiseProperties(parent), true)
                                                                : element->InitialiseElement(parent);
        if (!initialised)
        {
            const wxString name = object->GetAttribute(wxT("name"), wxEmptyString);
            Problem(wxString::Format(_("The object %s (class %s) could not be set up and was not imported."),
                                     name, className));
            delete element;
            continue;
        }
        parent->AddChild(element);
        // The platform may stand on the object or on its wrapper (a sizer
        // item or a book page), which the export writes it on too.
        wxString platform = object->GetAttribute(wxT("platform"), wxEmptyString);
        if (platform.empty() && (IsWrapperOf(node, false) || IsWrapperOf(node, true)))
            platform = node->GetAttribute(wxT("platform"), wxEmptyString);
        if (!platform.empty())
            element->SetPropertyString(wbPROP_PLATFORM, wbXRCPlatformSymbols(platform));
        // A foreign window's reader keeps its object's own tags; the sizer
        // item or page around it keeps what was not read of it as any
        // other window's does.
        ReadAndKeepTags(element, object, node, [&]() { ReadObjectProperties(className, element, object); },
                        KeepsUnreadTags(element));
        if (recurse)
            CreateChildElements(element, object);
        if (fit)
            wbSetImportedFitToContent(element);
    }
    return true;
}

bool wbXRCImporter::ReadObjectProperties(const wxString& className, wbProxy* element, wxXmlNode* node)
{
    if (!element || !node)
        return true;
    // A sizer item that holds an object made no element of its own.
    if (className == wxT("sizeritem") && HoldsObject(node))
        return true;
    if (element->HasTrait(wbTRAIT_CUSTOM_CONTROL | wbTRAIT_CUSTOM_BOOK))
    {
        ReadCustomCtrl(element, node, className);
        return true;
    }
    // The kind that reads the class reads its tags.
    if (const wbXRCReading* reading = wbFindXRCReading(className, element->GetParent()))
    {
        if (reading->m_reader)
            reading->m_reader(*this, element, node);
        return true;
    }
    if (className.Contains(wxT("page")) && !IsRibbonPage(node))
        return true;
    if (element->HasTrait(wbTRAIT_FOREIGN_CONTROL))
        ReadForeignCtrl(element, node);
    return true;
}

// --- shared steps -------------------------------------------------------------------

void wbXRCImporter::ReadObjectLayout(wbProxy* element, wxXmlNode* node, wxXmlNode* wrapper)
{
    if (!element)
        return;
    if (node)
    {
        if (FindParamNode(node, wxT("size")))
        {
            const wxSize size = GetSize(node, wxT("size"));
            element->SetPropertyLong(wbPROP_WIDTH, size.x);
            element->SetPropertyLong(wbPROP_HEIGHT, size.y);
        }
        else
        {
            element->SetPropertyLong(wbPROP_WIDTH, -1);
            element->SetPropertyLong(wbPROP_HEIGHT, -1);
        }
        if (FindParamNode(node, wxT("pos")))
        {
            const wxSize pos = GetSize(node, wxT("pos"));
            element->SetPropertyLong(wbPROP_X, pos.x);
            element->SetPropertyLong(wbPROP_Y, pos.y);
        }
    }
    if (IsWrapperOf(wrapper, false))
    {
        ReadSizerFlags(element, GetParamValue(wrapper, wxT("flag")), node ? node : wrapper);
        // Borders are lengths like sizes: in dialog units when the file
        // marks them so, converted when the import stores the other unit.
        element->SetPropertyLong(wbPROP_BORDER, m_units.GetLength(wrapper, wxT("border"), 0));
        if (FindParamNode(wrapper, wxT("option")))
            element->SetPropertyLong(wbPROP_STRETCH_FACTOR, ReadProportion(wrapper));
        // Cells and spans are counts: never converted. Rows come first. A
        // cell before the first is the first and a span under one is one,
        // as the loader reads them; past the largest a grid lays out, the
        // largest.
        if (FindParamNode(wrapper, wxT("cellpos")))
        {
            const wxSize cell = m_units.GetPlainPair(wrapper, wxT("cellpos"));
            element->SetPropertyLong(wbPROP_GRID_X, GridValue(wrapper, wxT("cellpos"), cell.y, GridValueKind::Cell));
            element->SetPropertyLong(wbPROP_GRID_Y, GridValue(wrapper, wxT("cellpos"), cell.x, GridValueKind::Cell));
        }
        if (FindParamNode(wrapper, wxT("cellspan")))
        {
            const wxSize span = m_units.GetPlainPair(wrapper, wxT("cellspan"));
            element->SetPropertyLong(wbPROP_SPAN_X, GridValue(wrapper, wxT("cellspan"), span.y, GridValueKind::Span));
            element->SetPropertyLong(wbPROP_SPAN_Y, GridValue(wrapper, wxT("cellspan"), span.x, GridValueKind::Span));
        }
    }
    else if (IsWrapperOf(wrapper, true))
        ReadPageWrapper(element, wrapper);
}

namespace
{
// The tags of the node an import keeps (all that are no objects, with all),
// as XML.
wxString UnreadTagsOf(wxXmlNode* node, const wbXRCImporter::TagsAsked& asked, bool all)
{
    const auto found = asked.find(node);
    const std::set<wxString>* read = all || found == asked.end() ? nullptr : &found->second;
    wxString kept;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (wbIsKeptXRCTag(child, read))
            kept += wbXRCNodeMarkup(child);
    return kept;
}

// The opening of a wrapper object, with its attributes.
wxString WrapperOpening(wxXmlNode* wrapper)
{
    wxString opening = wxT("<object");
    for (const wxXmlAttribute* attribute = wrapper->GetAttributes(); attribute; attribute = attribute->GetNext())
        opening += wxT(" ") + attribute->GetName() + wxT("=\"") + EscapeXRCValue(attribute->GetValue()) +
                   wxT("\"");
    return opening + wxT(">");
}
}  // namespace

namespace
{
// The tags of the object's class whose absence the record gives a value of
// its own, added to the object where the file gives none for this platform.
std::vector<wxXmlNode*> SupplyAbsentTags(wxXmlNode* object)
{
    std::vector<wxXmlNode*> supplied;
    if (!object)
        return supplied;
    const wbToolkitClass* record = wbFindToolkitClass(object->GetAttribute(wxT("class"), wxEmptyString));
    if (!record)
        return supplied;
    for (const wbAbsentTag& absent : record->m_absent)
    {
        bool given = false;
        for (wxXmlNode* child = object->GetChildren(); child && !given; child = child->GetNext())
            given = child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == absent.m_tag &&
                    wbIsXRCNodeForThisPlatform(child);
        if (given)
            continue;
        auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, absent.m_tag);
        if (*absent.m_value)
            node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString, absent.m_value));
        object->AddChild(node);
        supplied.push_back(node);
    }
    return supplied;
}

// The tags of the object's class whose absence the record gives a value of
// its own that the file gives as that very value, with nothing more (an
// empty "bitmap" of a tool): the loader makes the same of them as of a
// tag left out, and so does the element.
wxString TagsGivenAsAbsent(const wxXmlNode* object)
{
    wxString names;
    const wbToolkitClass* record =
        object ? wbFindToolkitClass(object->GetAttribute(wxT("class"), wxEmptyString)) : nullptr;
    if (!record)
        return names;
    for (const wbAbsentTag& absent : record->m_absent)
        for (const wxXmlNode* child = object->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == absent.m_tag &&
                wbIsXRCNodeForThisPlatform(child))
            {
                // The first value for this platform is the one read.
                bool children = false;
                for (const wxXmlNode* inside = child->GetChildren(); inside && !children; inside = inside->GetNext())
                    children = inside->GetType() == wxXML_ELEMENT_NODE;
                if (!child->GetAttributes() && !children && child->GetNodeContent() == absent.m_value)
                    names += (names.empty() ? wxT("") : wxT("|")) + wxString(absent.m_tag);
                break;
            }
    return names;
}

// Says which kept tags of the object hold what the generated code does not
// write, the names the toolkit's loader knows for the tag being none.
void NoteKeptValuesNotForCode(const wxXmlNode* object, const wxString& kept)
{
    const auto document = wbParseKeptXRCMarkup(kept);
    if (!document)
        return;
    const wxString className = object->GetAttribute(wxT("class"), wxEmptyString);
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString value = node->GetNodeContent();
        double number = 0;
        if (!wbIsKeptXRCValueForCode(className, node->GetName(), value))
            wbWarnXRCValueNotForCode(object, node->GetName(), wxArrayString(1, &value));
        else if (wbIsKeptXRCNumberTag(className, node->GetName()) &&
                 !wbReadKeptXRCNumber(className, node->GetName(), value, number))
            wbWarnXRCNumberNotForCode(object, node->GetName(), value);
    }
}
}  // namespace

void wbXRCImporter::ReadAndKeepTags(wbProxy* element, wxXmlNode* object, wxXmlNode* wrapper,
                                    const std::function<void()>& read, bool readerKeepsObjectTags)
{
    // What the file leaves out of the object reads as what the loader gives
    // for it, never as a new element's default: the reader meets the tags
    // of the class's record as the loader would read them, for this read
    // alone, and the element remembers them, so that they are not written
    // back while it holds those values.
    std::vector<wxXmlNode*> supplied = SupplyAbsentTags(object);
    TagsAsked asked;
    TagsAsked* previous = m_reading.RecordTagsAsked(&asked);
    read();
    m_reading.RecordTagsAsked(previous);
    wxString leftOut = TagsGivenAsAbsent(object);
    for (wxXmlNode* node : supplied)
    {
        leftOut += (leftOut.empty() ? wxT("") : wxT("|")) + node->GetName();
        // Nothing asked of it may stand for a node made at its place later.
        asked.erase(node);
        object->RemoveChild(node);
        delete node;
    }
    if (element && !leftOut.empty())
        wbSetKeptValue(element, wbPROP_XRC_LEFT_OUT, leftOut);
    // A record set around this one learns what was asked here too.
    if (previous)
        for (const auto& node : asked)
            (*previous)[node.first].insert(node.second.begin(), node.second.end());
    if (!element || !object)
        return;
    // Values given for other platforms alone of a tag that is read are told;
    // the others are kept as they stand.
    const auto own = asked.find(object);
    wbNoteXRCOtherPlatformValues(object, [&](const wxString& tag) {
        if (readerKeepsObjectTags)
            return !IsWindowObjectTag(tag);
        return own == asked.end() || !own->second.count(tag);
    });
    const bool wrapped = wrapper && wrapper != object && (IsWrapperOf(wrapper, false) || IsWrapperOf(wrapper, true));
    // A spacer is its own sizer item: its tags are the item's.
    const bool itself = wrapper == object || (!wrapped && IsWrapperOf(object, false));
    // What the font's reader did not read stays inside the font.
    if (wxXmlNode* font = FindParamNode(object, wxT("font")))
        if (asked.count(font))
        {
            const wxString fontTags = UnreadTagsOf(font, asked, false);
            if (!fontTags.empty())
                wbSetKeptValue(element, wbPROP_KEPT_XRC_FONT_TAGS, fontTags);
        }
    wxString objectTags = readerKeepsObjectTags ? wxString() : UnreadTagsOf(object, asked, false);
    if (!objectTags.empty() && !itself)
        objectTags = KeptPicturesInProject(element, objectTags);
    if (!objectTags.empty())
    {
        wbSetKeptValue(element, itself ? wbPROP_KEPT_XRC_ITEM_TAGS : wbPROP_KEPT_XRC_TAGS, objectTags);
        NoteKeptValuesNotForCode(object, objectTags);
    }
    if (!wrapped)
        return;
    // A wrapper the parent element writes keeps what it was not read for; one
    // it does not write (the page of a book this version holds as a foreign
    // window) is kept whole.
    wbProxy* parent = element->GetParent();
    bool depth = false;
    const bool written = parent && (IsWrapperOf(wrapper, false) ? parent->IsSizerElement()
                                                                : !parent->GetXRCPageClassName(depth).empty());
    if (written)
    {
        const wxString itemTags = UnreadTagsOf(wrapper, asked, false);
        if (!itemTags.empty())
            wbSetKeptValue(element, wbPROP_KEPT_XRC_ITEM_TAGS, itemTags);
    }
    else
        wbSetKeptValue(element, wbPROP_KEPT_XRC_WRAPPER, WrapperOpening(wrapper) + UnreadTagsOf(wrapper, asked, true));
}

// A book page's label, picture and, in a tree book, its level. The page
// properties are the book's: they exist once the page is in its book.
void wbXRCImporter::ReadPageWrapper(wbProxy* element, wxXmlNode* wrapper)
{
    // A page without a label has none in the loader's book: it does not
    // start from a new page's "Tab".
    element->SetPropertyString(wxT("Tab label"), GetText(wrapper, wxT("label")));
    // Earlier versions wrote a tool book page without an icon with the
    // missing-image art: that is no icon of the page's. An empty picture
    // is none either, and is kept as it came: the loader counts it.
    wxXmlNode* bitmap = wbXRCReadingContext::FindUnaskedParamNode(wrapper, wxT("bitmap"));
    const bool noPicture = bitmap && GetNodeContent(bitmap).empty();
    const bool placeholder = noPicture &&
                             bitmap->GetAttribute(wxT("stock_id"), wxEmptyString) == wxT("wxART_MISSING_IMAGE") &&
                             bitmap->GetAttribute(wxT("stock_client"), wxEmptyString) == wxT("wxART_OTHER") &&
                             wrapper->GetAttribute(wxT("class"), wxEmptyString) == wxT("toolbookpage");
    if (placeholder)
        FindParamNode(wrapper, wxT("bitmap"));
    else if (!(noPicture && !bitmap->HasAttribute(wxT("stock_id"))))
        ReadBitmapProperty(element, wrapper, wxT("bitmap"), wxT("Tab icon"));
    if (element->HasProperty(wxT("Tab level")))
    {
        const long depth = GetLong(wrapper, wxT("depth"), 0);
        element->SetPropertyLong(wxT("Tab level"), wxMax(0L, depth));
        // The loader leaves out, with an error, a page deeper than the page
        // before it allows; the design keeps it, at the top level.
        if (depth != wbPlacedPageLevel(element))
            wxLogWarning(_("The tree book page on line %d has the depth %ld, which the pages before it do not "
                           "allow: the toolkit's loader leaves such a page out. It is kept at the top level."),
                         wrapper->GetLineNumber(), depth);
    }
    wbSetKeptValue(element, wbPROP_PAGE_SIZED_BY_RESOURCE, wxT("1"));
}

void wbXRCImporter::ReadIdValue(wbProxy* element, wxXmlNode* node)
{
    if (!element->HasProperty(wbPROP_ID_VALUE))
        return;
    const wxString tag = FindParamNode(node, wxT("id")) ? wxT("id") : FindParamNode(node, wxT("ID")) ? wxT("ID") : wxT("");
    long value = 0;
    if (!tag.empty())
    {
        value = GetLong(node, tag, 0);
        // A file with identifier tags wants them written back. The elements
        // below the top get their documents once the whole tree is made: the
        // project is found through the top's.
        wbProjectDesignSettings settings;
        if (element->GetRootProxy(false)->GetProjectSettings(settings) && settings.m_data)
            const_cast<wbDialogModuleClientData*>(settings.m_data)->m_xrcGenerateIdTags = true;
    }
    element->GetProperties().SetPropertyLong(wbPROP_ID_VALUE, value);
    if (value != 0)
        return;
    // A stock identifier has its value at once; the others get theirs in
    // one identifier pass once the resource's tree is made (see
    // AssignPendingIdValues): a pass for each would count the whole project
    // again for every element.
    if (GetGlobalIdValue(element->GetPropertyString(wbPROP_ID_NAME)) != -1)
        element->UpdateIdValue();
    else
        m_pendingIdValues.push_back(element);
}

void wbXRCImporter::AssignPendingIdValues(wbProxy* top)
{
    if (m_pendingIdValues.empty())
        return;
    std::unordered_set<wbProxy*> pending(m_pendingIdValues.begin(), m_pendingIdValues.end());
    m_pendingIdValues.clear();
    wbProxy* root = top->GetRootProxy(true);
    if (!root)
        return;
    // As each element's own pass would, in the order the tree holds them
    // (an element made and dropped again is not met), with the values
    // counted once and each new one counted as it is given.
    wbCollectIdentifiers(top, true, true);
    std::vector<wbProxy*> stack{top};
    while (!stack.empty())
    {
        wbProxy* element = stack.back();
        stack.pop_back();
        if (pending.count(element))
            element->AssignIdentifiers(root, wbID_ASSIGN_VALUES | wbID_WHOLE_PROJECT);
        const auto& children = element->GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            stack.push_back(*child);
    }
    wbGetIdentifierPassCounts().Clear();
}

namespace
{
// The name in the designer's own form of identifiers: upper case, anything
// that cannot stand in a name an underscore, and "ID_" in front unless it
// begins with "ID" (ID_FIRST for "first", IDC_NAME stays).
wxString CodeIdName(const wxString& fileName)
{
    wxString name;
    for (wxUniChar c : fileName.Upper())
        name += (c >= wxT('A') && c <= wxT('Z')) || (c >= wxT('0') && c <= wxT('9')) ? c : wxUniChar(wxT('_'));
    return name.StartsWith(wxT("ID")) ? name : wxT("ID_") + name;
}

// Calls visit for the element and every element below it.
void EachElementUnder(wbProxy* element, const std::function<void(wbProxy*)>& visit)
{
    if (!element)
        return;
    visit(element);
    for (wbProxy* child : element->GetChildren())
        EachElementUnder(child, visit);
}
}  // namespace

void wbXRCImporter::NameIdentifiersForCode(wbProxy* top)
{
    wbProjectDesignSettings settings;
    const bool cppMode = !top->GetProjectSettings(settings) || settings.m_workingMode == wbWORKING_MODE_CPP;
    wbNameIdentifiersForCode(top, cppMode, m_codeIdNames);
}

std::map<wxString, wxString> wbNameIdentifiersForCode(wbProxy* top, bool cppMode,
                                                      std::map<wxString, wxString>& names, bool keepIdNames)
{
    // The file's names become macros or enum members of the generated code:
    // a common word ("first") breaks every standard header included after
    // it, a letter or two the toolkit's own macros, the dialog's own name
    // its class. The toolkit's identifiers ("wxID_OK") and names already in
    // the designer's form stay. In the resource working modes the code
    // names its children only as texts in XRCID, so only the identifiers
    // of elements with classes of their own are declared.
    std::map<wxString, wxString> renamed;
    wbCollectIdentifiers(top, true);
    wbIdentifierCounts& counts = wbGetIdentifierPassCounts();
    std::set<wxString> given;
    for (const auto& entry : names)
        given.insert(entry.second);
    std::vector<wbProxy*> stack{top};
    while (!stack.empty())
    {
        wbProxy* element = stack.back();
        stack.pop_back();
        const auto& children = element->GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            stack.push_back(*child);
        const wxString fileName = element->GetPropertyString(wbPROP_ID_NAME);
        // A window that the file names not and the code finds by its
        // identifier (a wizard page of a class of its own, a splitter whose
        // sash the code sets) gets one made from its class.
        if (fileName.empty() && element->HasProperty(wbPROP_ID_VALUE) && element->IsWindowElement() &&
            (element->HasOwnClass() || (cppMode && element->HasTrait(wbTRAIT_SPLITTER))))
        {
            wxString className = element->GetPropertyString(wbPROP_CLASS);
            className.StartsWith(wxT("wx"), &className);
            const wxString base = CodeIdName(className);
            wxString codeName = base;
            for (int i = 1; counts.GetNameCount(codeName) > 0 || given.count(codeName); ++i)
                codeName = wxString::Format(wxT("%s%d"), base, i);
            given.insert(codeName);
            counts.CountName(codeName);
            element->SetPropertyString(wbPROP_ID_NAME, codeName);
            continue;
        }
        if (fileName.empty() || !element->HasProperty(wbPROP_ID_VALUE) || element->HasTrait(wbTRAIT_MENU_BAR) ||
            IsGlobalId(fileName) || fileName.StartsWith(wxT("wxID_")) || (!cppMode && !element->HasOwnClass()))
            continue;
        auto known = names.find(fileName);
        wxString codeName;
        if (known != names.end())
            codeName = known->second;
        else
        {
            const wxString base = CodeIdName(fileName);
            // A name of the user's own form ("ID_OkButton") stays when C++
            // can declare it; "ID_Dé" cannot.
            if (base == fileName || (keepIdNames && fileName.StartsWith(wxT("ID")) && IsCppIdentifier(fileName)))
                continue;
            codeName = base;
            for (int i = 1; counts.GetNameCount(codeName) > 0 || given.count(codeName); ++i)
                codeName = wxString::Format(wxT("%s%d"), base, i);
            names[fileName] = codeName;
            given.insert(codeName);
            counts.CountName(codeName);
        }
        // A name the resource keeps already stays the resource's.
        if (element->GetPropertyString(wbPROP_KEPT_XRC_NAME).empty())
            wbSetKeptValue(element, wbPROP_KEPT_XRC_NAME, fileName);
        element->SetPropertyString(wbPROP_ID_NAME, codeName);
        renamed[fileName] = codeName;
    }
    counts.Clear();
    return renamed;
}

wxString wbListRenamedIdentifiers(const std::map<wxString, wxString>& renamed)
{
    wxString list;
    for (const auto& entry : renamed)
        list += (list.empty() ? wxString() : wxString(wxT(", "))) + entry.first + wxT(" -> ") + entry.second;
    return list;
}

std::vector<std::pair<wbDialogDocument*, long>> wbDesignWorkingModes(pmDocument* folder)
{
    std::vector<std::pair<wbDialogDocument*, long>> modes;
    if (!folder)
        return modes;
    for (pmDocument* child : folder->GetChildren())
    {
        auto* design = wxDynamicCast(child, wbDialogDocument);
        if (!design)
        {
            const auto below = wbDesignWorkingModes(child);
            modes.insert(modes.end(), below.begin(), below.end());
        }
        else if (design->GetElement() && design->GetTopDialogDocument() == design)
            modes.emplace_back(design, design->GetWorkingMode());
    }
    return modes;
}

std::map<wxString, wxString> wbNameIdentifiersForNewCppModes(
    const std::vector<std::pair<wbDialogDocument*, long>>& before)
{
    // The names renamed already (at the import, those of the designs)
    // give the same identifiers to the objects of those names.
    std::map<wxString, wxString> names;
    for (const auto& entry : before)
        EachElementUnder(entry.first->GetElement(), [&names](wbProxy* element) {
            const wxString kept = element->GetPropertyString(wbPROP_KEPT_XRC_NAME);
            if (!kept.empty())
                names.emplace(kept, element->GetPropertyString(wbPROP_ID_NAME));
        });
    std::map<wxString, wxString> renamed;
    for (const auto& entry : before)
    {
        wbDialogDocument* design = entry.first;
        if (entry.second == wbWORKING_MODE_CPP || design->GetWorkingMode() != wbWORKING_MODE_CPP)
            continue;
        const auto here = wbNameIdentifiersForCode(design->GetElement(), true, names, true);
        if (here.empty())
            continue;
        renamed.insert(here.begin(), here.end());
        EachElementUnder(design->GetElement(), [](wbProxy* element) {
            if (!element->GetPropertyString(wbPROP_KEPT_XRC_NAME).empty())
                element->UpdateDocumentName();
        });
        design->SetModified(true);
        if (pmProject* project = design->GetProject())
            project->SetModified(true);
    }
    if (!renamed.empty())
        wbGetModelServices().ReportNote(
            wxString::Format(_("The generated C++ now declares every identifier: those whose names C++ cannot "
                               "declare as they stand were renamed; the XRC resource keeps their names: %s."),
                             wbListRenamedIdentifiers(renamed)));
    return renamed;
}

void wbXRCImporter::ReadWindowAttributes(wbProxy* element, wxXmlNode* node)
{
    // An object without a name is made with wxID_ANY by the loader: it
    // stays without one, and is written back so.
    element->SetPropertyString(wbPROP_ID_NAME, node->GetAttribute(wxT("name"), wxEmptyString));
    // An empty name is the window's name to the loader, which names a
    // window without one "-1".
    if (node->HasAttribute(wxT("name")) && node->GetAttribute(wxT("name")).empty())
        wbSetKeptValue(element, wbPROP_XRC_EMPTY_NAME, wxT("1"));
    const wxString subclass = node->GetAttribute(wxT("subclass"), wxEmptyString);
    // The element's class is the subclass. A design's own class is the
    // generated one, and a toolkit's class (a list view) its header
    // declares; a window within a design of a class of the program's own,
    // which no header the code knows declares, is marked: the generated
    // C++ makes its base class while its class stays the subclass.
    if (!subclass.empty())
        element->SetPropertyString(wbPROP_CLASS, subclass);
    const bool toolkitClass = subclass.StartsWith(wxT("wx")) && wxClassInfo::FindClass(subclass);
    if (!subclass.empty() && element->GetParent() && !toolkitClass)
        wbSetKeptValue(element, wbPROP_XRC_SUBCLASS, subclass);
    ReadIdValue(element, node);
    if (FindParamNode(node, wxT("hidden")))
        element->SetPropertyBool(wbPROP_HIDDEN, GetBool(node, wxT("hidden")));
    // A window the loader sets nothing up of keeps these tags for the XRC
    // file alone.
    if (wbLoaderLeavesWindowUnset(node->GetAttribute(wxT("class"), wxEmptyString)))
        return;
    // An empty "enabled" is the loader's default: enabled.
    if (FindParamNode(node, wxT("enabled")))
        element->SetPropertyBool(wbPROP_ENABLED, GetBool(node, wxT("enabled"), true));
    static const struct
    {
        const wxChar* tag;
        const wxChar* property;
    } kColours[] = {{wxT("fg"), wxT("Foreground colour")}, {wxT("bg"), wxT("Background colour")}};
    for (const auto& colour : kColours)
    {
        // A value that is no colour is kept as the file gives it, for the
        // loader to tell of again; the window keeps its own colour.
        if (!wbIsXRCColour(ParamValueUnasked(node, colour.tag)))
            continue;
        element->SetPropertyString(colour.property, wbReadXRCColour(GetParamValue(node, colour.tag)));
    }
    // Asking for a font the object does not have would log an error for
    // every object without one.
    if (FindParamNode(node, wxT("font")))
    {
        const wxString font = ReadFont(node, wxT("font"));
        if (!font.empty())
            element->SetPropertyString(wxT("Font"), font);
    }
    // A kind without help or a tooltip of its own (a static box) keeps the
    // tags as they came, for the XRC file and the code to set as the
    // loader does.
    if (!element->HasProperty(wbPROP_HELP_TEXT) || !element->HasProperty(wbPROP_TOOLTIP_TEXT))
        return;
    const wxString help = GetText(node, wxT("help"));
    if (!help.empty())
        element->SetPropertyString(wbPROP_HELP_TEXT, help);
    const wxString tooltip = GetText(node, wxT("tooltip"));
    if (!tooltip.empty())
        element->SetPropertyString(wbPROP_TOOLTIP_TEXT, tooltip);
    else
    {
        if (FindParamNode(node, wxT("tooltip")))
            wbSetKeptValue(element, wbPROP_EMPTY_TOOLTIP, wxT("1"));
        // The loader shows no tooltip for help alone.
        if (!help.empty())
            wbSetKeptValue(element, wbPROP_HELP_WITHOUT_TOOLTIP, wxT("1"));
    }
}

void wbXRCImporter::ReadControlBase(wbProxy* element, wxXmlNode* node, bool stylesAlways,
                                    const wxString& styleWhenAbsent)
{
    ReadObjectLayout(element, node, node->GetParent());
    ReadWindowAttributes(element, node);
    wxString loaderStyle;
    // The loader gives an empty style the class's default, as it gives a
    // style left out.
    const bool hasStyle = !GetParamValue(node, wxT("style")).empty();
    const bool loaderGivesStyle =
        !hasStyle && wbXRCLoaderDefaultStyle(element, node->GetAttribute(wxT("class"), wxEmptyString), loaderStyle);
    if (hasStyle || loaderGivesStyle || stylesAlways)
        ReadStyles(element, hasStyle ? GetParamValue(node, wxT("style")) : loaderStyle, false, node);
    else if (!styleWhenAbsent.empty())
        element->SetPropertyBool(styleWhenAbsent, false);
    // The extra styles are the loader's whatever the style says; a window
    // it sets nothing up of has none of the file's.
    const bool leftUnset = wbLoaderLeavesWindowUnset(node->GetAttribute(wxT("class"), wxEmptyString));
    ReadStyles(element, leftUnset ? wxString() : GetParamValue(node, wxT("exstyle")), true, node);
}

void wbXRCImporter::ReadContentAndSelection(wbProxy* element, wxXmlNode* node)
{
    // The loader's list holds the items given, empty ones too, and none
    // without any.
    wxArrayString items;
    CollectParamItems(node, wxT("content"), wxT("item"), items);
    element->SetPropertyString(wbPROP_STRINGS, JoinStringListItems(items));
    if (FindParamNode(node, wxT("selection")))
    {
        // The loader selects by the index once the control holds its items:
        // in a sorted control, the index counts in sorted order. The design
        // selects by the item's text.
        // An index the list does not hold selects nothing.
        const wxArrayString shown = wbXRCItemsAsShown(element, items);
        // An empty one is the loader's default: none.
        const long index = GetLong(node, wxT("selection"), -1);
        element->SetPropertyString(wbPROP_INITIAL_VALUE, index >= 0 && size_t(index) < shown.size()
                                                             ? shown[size_t(index)]
                                                             : wxString());
    }
}

void wbXRCImporter::ReadOrientation(wbProxy* element, wxXmlNode* node)
{
    // The toolkit's loader makes a box without an orientation horizontal,
    // whatever a new element of the design starts with.
    element->SetPropertyString(wbPROP_ORIENTATION,
                               GetParamValue(node, wxT("orient")) == wxT("wxVERTICAL") ? wxT("Vertical")
                                                                                      : wxT("Horizontal"));
}

// --- top-level readers ----------------------------------------------------------------

// What dialogs and frames share after their titles: centring, styles (an
// object without any has the one the loader gives its class), size and
// place, and the icon.
void wbXRCImporter::ReadTopLevelWindow(wbProxy* element, wxXmlNode* node)
{
    element->SetPropertyBool(wxT("Centre"), GetBool(node, wxT("centered")));
    // A class the loader gives no style to (a property sheet) has none.
    wxString style = GetParamValue(node, wxT("style"));
    if (style.empty())
        wbXRCLoaderDefaultStyle(element, node->GetAttribute(wxT("class"), wxEmptyString), style);
    ReadStyles(element, style, false, node);
    ReadStyles(element, GetParamValue(node, wxT("exstyle")), true, node);
    // The loader adds the extra styles to those the window has from its
    // class: a dialog's blocks its command events. A wizard's it sets in
    // their place before the wizard is made, where they name any it knows.
    const wxString className = node->GetAttribute(wxT("class"), wxEmptyString);
    if (FindParamNode(node, wxT("exstyle")) &&
        (className == wxT("wxDialog") || className == wxT("wxPropertySheetDialog") ||
         (className == wxT("wxWizard") && element->GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE_EX) == 0 &&
          element->GetPropertyString(wbPROP_CUSTOM_EXTRA_STYLES).empty())))
        element->SetPropertyBool(wxT("wxWS_EX_BLOCK_EVENTS"), true);
    ReadObjectLayout(element, node, nullptr);
    // The loader gives a window a stock icon as the art's whole bundle
    // (every size its provider has), asked as a frame's icon where the file
    // names no client: the design keeps the art, not a picture of one size.
    wxXmlNode* icon = FindParamNode(node, wxT("icon"));
    const wxString stockId = icon ? icon->GetAttribute(wxT("stock_id"), wxEmptyString) : wxString();
    const wxString client = icon ? icon->GetAttribute(wxT("stock_client"), wxT("wxART_FRAME_ICON")) : wxString();
    if (!stockId.empty() && (!HasWindowSystem() || wxArtProvider::GetIconBundle(stockId, client + wxT("_C")).IsOk()))
        element->SetPropertyString(wbPROP_ICON, stockId + wxT(",") + client);
    else
        ReadBitmapProperty(element, node, wxT("icon"), wbPROP_ICON);
}

bool wbXRCImporter::ReadDialog(wbProxy* element, wxXmlNode* node)
{
    const wxString className = node->GetAttribute(wxT("class"), wxT("wxDialog"));
    element->SetPropertyString(wbPROP_BASE_CLASS, className);
    element->SetPropertyString(wbPROP_CLASS, wxT("ImportedDialog"));
    element->SetPropertyString(wbPROP_WINDOW_KIND, className == wxT("wxPanel") ? wxT("wxPanel") : wxT("wxDialog"));
    ReadWindowAttributes(element, node);
    const wxString title = FindParamNode(node, wxT("title")) ? GetText(node, wxT("title")) : wxString();
    const wxString documentTitle =
        !title.empty() ? title
                       : wxString::Format(wxT("%s %s"), element->GetPropertyString(wbPROP_BASE_CLASS),
                                          element->GetPropertyString(wbPROP_ID_NAME));
    if (element->GetProperties().FindProperty(wbPROP_TITLE))
        element->SetPropertyString(wbPROP_TITLE, title);
    if (pmDocument* document = element->GetDocument())
        if (document->GetTitle() != documentTitle)
            document->SetTitle(documentTitle);
    ReadTopLevelWindow(element, node);
    return true;
}

bool wbXRCImporter::ReadPropertySheetDialog(wbProxy* element, wxXmlNode* node)
{
    ReadDialog(element, node);
    // Without a "buttons" tag the loader makes no buttons.
    for (const wxChar* button : {wxT("wxOK"), wxT("wxCANCEL"), wxT("wxHELP")})
        element->SetPropertyBool(button, false);
    // The buttons the element holds are OK, Cancel and Help; a text that
    // makes others, or none, is kept as it came, and the code makes what
    // the loader makes of it.
    wxXmlNode* buttons = wbXRCReadingContext::FindUnaskedParamNode(node, wxT("buttons"));
    if (!buttons)
        return true;
    const wxArrayString names = wbLoaderSheetButtons(wbXRCReadingContext::GetNodeContent(buttons));
    if (names.empty() || std::any_of(names.begin(), names.end(), [element](const wxString& name) {
            return !element->GetProperties().FindProperty(name);
        }))
        return true;
    FindParamNode(node, wxT("buttons"));
    for (const wxString& name : names)
        element->SetPropertyBool(name, true);
    return true;
}

bool wbXRCImporter::ReadFrame(wbProxy* element, wxXmlNode* node)
{
    const wxString className = node->GetAttribute(wxT("class"), wxT("wxFrame"));
    element->SetPropertyString(wbPROP_BASE_CLASS, className);
    element->SetPropertyString(wbPROP_CLASS, wxT("ImportedFrame"));
    ReadWindowAttributes(element, node);
    // A frame without a title has none; the project tree names it by its
    // class and name.
    const wxString title = GetText(node, wxT("title"));
    element->SetPropertyString(wbPROP_TITLE, title);
    const wxString documentTitle =
        !title.empty() ? title
                       : wxString::Format(wxT("%s %s"), element->GetPropertyString(wbPROP_BASE_CLASS),
                                          element->GetPropertyString(wbPROP_ID_NAME));
    if (pmDocument* document = element->GetDocument())
        if (document->GetTitle() != documentTitle)
            document->SetTitle(documentTitle);
    ReadTopLevelWindow(element, node);
    return true;
}

bool wbXRCImporter::ReadWizard(wbProxy* element, wxXmlNode* node)
{
    ReadDialog(element, node);
    // A wizard without a picture has none: the picture a new design starts
    // with is no file of the resource's.
    if (!FindParamNode(node, wxT("bitmap")))
        element->SetPropertyString(wbPROP_BITMAP, wxEmptyString);
    ReadBitmapProperty(element, node, wxT("bitmap"), wbPROP_BITMAP);
    return true;
}

// --- menus --------------------------------------------------------------------------

// Labels and help of menus are written as labels ("&" as "_"), so they are
// read back as labels.
void wbXRCImporter::ReadMenuBar(wbProxy* element, wxXmlNode* node)
{
    const wxString name = node->GetAttribute(wxT("name"), wxEmptyString);
    // A menu of a menu bar has no identifier of its own in the design; the
    // name its object gives is kept, and written back.
    if (element->HasProperty(wbPROP_ID_NAME))
        element->SetPropertyString(wbPROP_ID_NAME, name);
    else if (!name.empty())
        wbSetKeptValue(element, wbPROP_ID_NAME, name);
    ReadIdValue(element, node);
}

void wbXRCImporter::ReadMenu(wbProxy* element, wxXmlNode* node)
{
    ReadMenuBar(element, node);
    // A menu without a title for this platform is one the loader's bar
    // refuses, never the new menu's own title.
    element->SetPropertyString(wbPROP_LABEL,
                               FindParamNode(node, wxT("label")) ? GetText(node, wxT("label")) : wxString());
    if (FindParamNode(node, wxT("help")))
        element->SetPropertyString(wbPROP_HELP_TEXT, GetText(node, wxT("help")));
    if (FindParamNode(node, wxT("enabled")) && !GetBool(node, wxT("enabled")))
        element->SetPropertyBool(wbPROP_ENABLED, false);
}

void wbXRCImporter::ReadMenuItem(wbProxy* element, wxXmlNode* node)
{
    element->SetPropertyString(wbPROP_ID_NAME, node->GetAttribute(wxT("name"), wxEmptyString));
    ReadIdValue(element, node);
    // The toolkit's loader puts the accelerator after a tab in the label,
    // where the design keeps it.
    // The two are one text, read as one.
    const wxString accelerator = GetText(node, wxT("accel"));
    const wxString label = GetText(node, wxT("label"));
    element->SetPropertyString(wbPROP_LABEL, label + (accelerator.empty() ? wxString() : wxT("\t") + accelerator));
    if (FindParamNode(node, wxT("help")))
        element->SetPropertyString(wbPROP_HELP_TEXT, GetText(node, wxT("help")));
    // An item that says it is both is a check item to the loader.
    if (GetBool(node, wxT("checkable")))
        element->SetPropertyString(wxT("Kind"), wxT("Check"));
    else if (GetBool(node, wxT("radio")))
        element->SetPropertyString(wxT("Kind"), wxT("Radio"));
    if (GetBool(node, wxT("checked")))
        element->SetPropertyBool(wxT("Checked"), true);
    if (FindParamNode(node, wxT("enabled")) && !GetBool(node, wxT("enabled")))
        element->SetPropertyBool(wbPROP_ENABLED, false);
    // With two pictures the first is the unchecked one. The loader reads
    // the second only beside a first: alone it gives the item no picture,
    // and stays in the file as it came.
    if (FindParamNode(node, wxT("bitmap")) && FindParamNode(node, wxT("bitmap2")))
    {
        ReadBitmapProperty(element, node, wxT("bitmap"), wxT("Bitmap unchecked"));
        ReadBitmapProperty(element, node, wxT("bitmap2"), wbPROP_BITMAP);
    }
    else
        ReadBitmapProperty(element, node, wxT("bitmap"), wbPROP_BITMAP);
}

// --- sizers ---------------------------------------------------------------------------

void wbXRCImporter::ReadStdDialogButtonSizer(wbProxy* element, wxXmlNode* node)
{
    ReadObjectLayout(element, node, node->GetParent());
    std::vector<std::pair<wxString, wxXmlNode*>> contributed;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != wxT("object") ||
            child->GetAttribute(wxT("class"), wxEmptyString) != wxT("button"))
            continue;
        for (wxXmlNode* inner = child->GetChildren(); inner; inner = inner->GetNext())
            if (inner->GetType() == wxXML_ELEMENT_NODE && inner->GetName() == wxT("object"))
            {
                contributed.emplace_back(inner->GetAttribute(wxT("name"), wxEmptyString), inner);
                break;
            }
    }
    auto findButton = [element](const wxString& name) -> wbProxy* {
        for (wbProxy* child : element->GetChildren())
            if (child->GetPropertyString(wbPROP_ID_NAME) == name)
                return child;
        return nullptr;
    };
    for (const auto& button : kStandardButtons)
    {
        element->SetPropertyBool(button.name, false);
        if (wbProxy* existing = findButton(button.name))
        {
            element->RemoveChild(existing);
            existing->DeleteRecursively(true);
        }
    }
    for (const auto& entry : contributed)
    {
        long value = 0;
        for (const auto& button : kStandardButtons)
            if (entry.first == button.name)
                value = button.value;
        if (value == 0)
            continue;
        element->SetPropertyBool(entry.first, true);
        if (findButton(entry.first))
            continue;
        // Each is a button as an object of the toolkit's button class makes.
        const wbXRCReading* reading = wbFindXRCReading(wxT("wxButton"), element);
        wbProxy* button = reading ? wbCreateElement(reading->m_elementClass) : nullptr;
        if (!button)
            continue;
        if (!button->InitialiseElement(element))
        {
            delete button;
            continue;
        }
        button->GetProperties().SetPropertyString(wbPROP_ID_NAME, entry.first);
        button->GetProperties().SetPropertyLong(wbPROP_ID_VALUE, value);
        button->SetPropertyString(wbPROP_LABEL, value == wxID_CONTEXT_HELP
                                                    ? wxString(wxT("?"))
                                                    : wxGetStockLabel(int(value), wxSTOCK_WITH_MNEMONIC));
        element->AddChild(button);
        if (reading->m_reader)
            reading->m_reader(*this, button, entry.second);
    }
}

// --- readers several kinds share ------------------------------------------------------

void wbXRCImporter::ReadChoice(wbProxy* element, wxXmlNode* node)
{
    ReadControlBase(element, node);
    ReadContentAndSelection(element, node);
}

void wbXRCImporter::ReadCustomCtrl(wbProxy* element, wxXmlNode* node, const wxString& className)
{
    // A custom control on an existing base class is written under its
    // own class or the base's: either way the base's tags are read.
    const wbXRCReading* reading = wbFindXRCReading(className, element->GetParent());
    if (!reading && element->GetTargetProxy() != element)
        reading = wbFindXRCReadingOfClass(element->GetTargetProxy()->GetClassInfo()->GetClassName());
    // A custom book reads as the books it stands on.
    if (!reading && element->HasTrait(wbTRAIT_CUSTOM_BOOK))
        reading = wbFindXRCReadingOfClass(element->GetClassInfo()->GetBaseClassName1());
    if (reading)
    {
        if (reading->m_reader)
            reading->m_reader(*this, element, node);
    }
    else
        ReadForeignCtrl(element, node);
    ReadCustomTags(element, node);
}

void wbXRCImporter::ReadCustomTags(wbProxy* element, wxXmlNode* node)
{
    wbXRCCustomControlInfo info;
    if (!wbXRCExporter::FindCustomControlInfo(element, info))
        return;
    wxArrayString fromFile;
    for (const wbXRCCustomControlInfo::Tag& tag : info.m_tags)
    {
        wbProperty* property = element->GetProperties().FindProperty(tag.m_propertyName);
        if (tag.m_tag.empty() || !property || !FindParamNode(node, tag.m_tag))
            continue;
        // The value keeps the type the definition gave the property.
        const wxString text = GetParamValue(node, tag.m_tag);
        const wxString type = property->GetType();
        if (type == wxT("bool"))
            element->SetPropertyBool(tag.m_propertyName, text == wxT("1") || text.IsSameAs(wxT("true"), false));
        else if (type == wxT("long"))
        {
            long value = 0;
            if (text.ToLong(&value))
                element->SetPropertyLong(tag.m_propertyName, value);
        }
        else if (type == wxT("double"))
        {
            double value = 0;
            if (text.ToCDouble(&value))
                element->SetPropertyDouble(tag.m_propertyName, value);
        }
        else
        {
            element->SetPropertyString(tag.m_propertyName, text);
            fromFile.Add(tag.m_propertyName + wxT("=") + text);
        }
    }
    if (!fromFile.empty())
        wbSetKeptValue(element, wbPROP_KEPT_XRC_VALUES, wxJoin(fromFile, wxT('\n'), wxT('\\')));
}

void wbXRCImporter::ReadForeignCtrl(wbProxy* element, wxXmlNode* node)
{
    const wxString className = node->GetAttribute(wxT("class"), wxEmptyString);
    element->SetPropertyString(wbPROP_CLASS, className);
    // A class no record knows is the program's own, which no header the
    // generated code includes declares.
    if (!wbFindToolkitClass(className) && className != wbXRC_PLACEHOLDER_CLASS &&
        !element->HasTrait(wbTRAIT_CUSTOM_CONTROL | wbTRAIT_CUSTOM_BOOK))
        wbSetKeptValue(element, wbPROP_XRC_SUBCLASS, className);
    // The generated code makes a window of a toolkit class the loader makes
    // too, the loader's placeholder and an AUI manager with its panes; one
    // of another class is the user's code's to make.
    const wbToolkitClass* record = wbFindToolkitClass(className);
    element->SetPropertyBool(wxT("Create in situ"),
                             (record && record->m_codeMakes) || className == wbXRC_PLACEHOLDER_CLASS);
    ReadControlBase(element, node);
    if (!KeepsUnreadTags(element))
        return;
    const bool ribbonButton = className == wxT("button") && element->GetParent() &&
                              element->GetParent()->GetPropertyString(wbPROP_CLASS) == wxT("wxRibbonButtonBar");
    if (ribbonButton)
        element->SetPropertyString(wbPROP_HELP_TEXT, wxEmptyString);
    wxString kept;
    wxArrayString tags;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (wbIsKeptXRCTag(child, ribbonButton ? &RibbonButtonObjectTags() : &WindowObjectTags()))
        {
            kept += wbXRCNodeMarkup(child);
            if (tags.Index(child->GetName()) == wxNOT_FOUND)
                tags.Add(child->GetName());
        }
    if (kept.empty())
        return;
    wxString names;
    for (const wxString& tag : tags)
        names << (names.empty() ? wxT("") : wxT(", ")) << tag;
    // The designer and a batch run alike say what became of the object.
    wxLogWarning(_("The object %s (class %s) was imported as a foreign window: this version has no element of "
                   "its own for the class, and the design surface shows it as a plain window. What its object "
                   "says (the tags %s) is kept and written back as it came."),
                 node->GetAttribute(wxT("name"), wxEmptyString), node->GetAttribute(wxT("class"), wxEmptyString),
                 names);
    // No property of the kind holds them; a picture from a file the code
    // makes (a banner's) becomes one of the project's images.
    wbSetKeptValue(element, wbPROP_KEPT_XRC_TAGS, KeptPicturesInProject(element, kept));
    NoteKeptValuesNotForCode(node, kept);
}
