// The XRC reader: the file, the resources the caller chooses, the top-level elements
// with their documents, and the readers of single values.
#include "codegen/xrcimport.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/artprov.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>
#include <wx/window.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <memory>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>

#include "base/text/numbertext.h"
#include "base/ui/messages.h"
#include "codegen/xrcnodes.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// Whether a value of the object's tree is written in dialog units: a size,
// position or length with a trailing "d".
bool HoldsDialogUnits(wxXmlNode* node)
{
    static const wxChar* const kLengths[] = {wxT("size"),   wxT("pos"),     wxT("border"),
                                             wxT("wrap"),   wxT("sashpos"), wxT("minsize"),
                                             wxT("emptycellsize"), wxT("empty_cellsize")};
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == wxT("object") || child->GetName() == wxT("object_ref"))
        {
            if (HoldsDialogUnits(child))
                return true;
            continue;
        }
        for (const wxChar* tag : kLengths)
            if (child->GetName() == tag && child->GetNodeContent().Strip(wxString::both).EndsWith(wxT("d")))
                return true;
    }
    return false;
}

// The reading of a class that becomes a top-level element, or null.
const wbXRCReading* FindTopLevelClass(const wxString& className)
{
    return wbFindXRCReading(className, nullptr, true);
}

// Whether the toolkit's window system is running: an unattended run starts
// without it, and then neither the art provider nor the font list may be
// asked.
bool WindowSystemAvailable()
{
    wxAppTraits* traits = wxTheApp ? wxTheApp->GetTraits() : nullptr;
    if (!traits)
        return false;
    int major = 0, minor = 0, micro = 0;
    return traits->GetToolkitVersion(&major, &minor, &micro) != wxPORT_BASE;
}


wxString JoinPath(const wxString& folder, const wxString& file)
{
    if (folder.empty() || wxIsAbsolutePath(file))
        return file;
    return folder + wxT("/") + file;
}

// A file name in the folder that no file has yet: the name, else the name
// with a number before the extension.
wxString UniqueFileName(const wxString& folder, const wxString& name)
{
    wxFileName candidate(folder, name);
    for (int i = 1; candidate.FileExists() && i < 10000; ++i)
    {
        wxFileName numbered(name);
        candidate = wxFileName(folder, numbered.GetName() + wxString::Format(wxT("%d"), i) + wxT(".") +
                                           numbered.GetExt());
    }
    return candidate.GetFullName();
}

// A folder only this process can enter, for the files made on the way;
// removed with what is in it.
class PrivateTempFolder
{
public:
    PrivateTempFolder()
    {
        wxString pattern = wxFileName::GetTempDir() + wxT("/fwxrcXXXXXX");
        std::string bytes(pattern.fn_str());
        if (mkdtemp(&bytes[0]))
            m_path = wxString(bytes.c_str(), wxConvFile);
    }
    ~PrivateTempFolder()
    {
        if (!m_path.empty())
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

wbXRCCustomClassLookup g_customClassLookup = nullptr;
wbXRCImporter::ImageAdder g_imageAdder = nullptr;

pmProject* ProjectOf(pmDocument* document)
{
    return document ? document->GetProject() : nullptr;
}

// The top-level element's platforms, from its object's attribute.
void ReadTopLevelPlatform(wbProxy* element, wxXmlNode* node)
{
    const wxString platform = node ? node->GetAttribute(wxT("platform"), wxEmptyString) : wxString();
    if (!platform.empty() && element->HasProperty(wbPROP_PLATFORM))
        element->SetPropertyString(wbPROP_PLATFORM, wbXRCPlatformSymbols(platform));
    wbNoteXRCOtherPlatformValues(node);
}

// The first object named so, anywhere below the node, in document order.
wxXmlNode* FindNamedObject(wxXmlNode* node, const wxString& name)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == wxT("object") && child->GetAttribute(wxT("name"), wxEmptyString) == name)
            return child;
        if (wxXmlNode* found = FindNamedObject(child, name))
            return found;
    }
    return nullptr;
}

// Lays the overriding node over the copy as the XRC format merges a
// reference's own content into the object it names: attributes are set,
// a child of the same tag and name is merged in turn, another child is
// added (at the start when its "insert_at" says "begin"), a text replaces
// the text it matches.
void MergeOver(wxXmlNode& target, const wxXmlNode& over)
{
    for (wxXmlAttribute* attribute = over.GetAttributes(); attribute; attribute = attribute->GetNext())
    {
        if (attribute->GetName() == wxT("ref") || attribute->GetName() == wxT("insert_at"))
            continue;
        target.DeleteAttribute(attribute->GetName());
        target.AddAttribute(attribute->GetName(), attribute->GetValue());
    }
    for (wxXmlNode* child = over.GetChildren(); child; child = child->GetNext())
    {
        const wxString name = child->GetAttribute(wxT("name"), wxEmptyString);
        wxXmlNode* match = target.GetChildren();
        for (; match; match = match->GetNext())
            if (match->GetType() == child->GetType() && match->GetName() == child->GetName() &&
                match->GetAttribute(wxT("name"), wxEmptyString) == name)
                break;
        if (match)
            MergeOver(*match, *child);
        else if (child->GetAttribute(wxT("insert_at"), wxEmptyString) == wxT("begin"))
            target.InsertChild(new wxXmlNode(*child), target.GetChildren());
        else
            target.AddChild(new wxXmlNode(*child));
    }
    if (target.GetType() != wxXML_ELEMENT_NODE && !over.GetContent().empty())
        target.SetContent(over.GetContent());
}

// Objects nested deeper are refused: as deep as the project reader follows
// documents, far beyond any design, and within what the recursive readers'
// stack holds.
const int kMaxXRCDepth = 2000;

bool StartsWith(const char* p, const char* end, const char* text)
{
    const size_t length = strlen(text);
    return size_t(end - p) >= length && memcmp(p, text, length) == 0;
}

// The end of a construct that runs to the closing text, or null.
const char* SkipPast(const char* p, const char* end, const char* close)
{
    const size_t length = strlen(close);
    for (; size_t(end - p) >= length; ++p)
        if (memcmp(p, close, length) == 0)
            return p + length;
    return nullptr;
}

// Checks what the toolkit's parser would take without a word before the
// importer reads it: a document type that declares entities (or names a
// DTD, which may declare them) would have its references expanded
// without bound or dropped, and nesting without bound would exhaust the
// readers' stack or time. One pass over the bytes; false with the problem.
bool CheckXRCBytes(const std::string& bytes, const wxString& path, wxString& problem)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    int depth = 0;
    while ((p = static_cast<const char*>(memchr(p, '<', size_t(end - p)))) != nullptr)
    {
        const char* next = nullptr;
        if (StartsWith(p, end, "<!--"))
            next = SkipPast(p + 4, end, "-->");
        else if (StartsWith(p, end, "<![CDATA["))
            next = SkipPast(p + 9, end, "]]>");
        else if (StartsWith(p, end, "<?"))
            next = SkipPast(p + 2, end, "?>");
        else if (StartsWith(p, end, "<!DOCTYPE"))
        {
            // Its internal subset and quoted texts may hold ">".
            int brackets = 0;
            bool declares = false;
            const char* q = p + 9;
            for (; q < end; ++q)
            {
                if (*q == '"' || *q == '\'')
                {
                    const char* close = static_cast<const char*>(memchr(q + 1, *q, size_t(end - q - 1)));
                    if (!close)
                        break;
                    q = close;
                }
                else if (*q == '[')
                    ++brackets;
                else if (*q == ']')
                    --brackets;
                else if (*q == '>' && brackets <= 0)
                    break;
                else if (StartsWith(q, end, "<!ENTITY") || StartsWith(q, end, "SYSTEM") ||
                         StartsWith(q, end, "PUBLIC"))
                    declares = true;
            }
            if (declares)
            {
                problem = wxString::Format(_("The XRC file %s declares entities in its document type (or names "
                                             "a DTD that may declare them), which XRC files do not use; it was "
                                             "not imported."),
                                           path);
                return false;
            }
            next = q < end ? q + 1 : nullptr;
        }
        else if (StartsWith(p, end, "</"))
        {
            --depth;
            next = static_cast<const char*>(memchr(p, '>', size_t(end - p)));
        }
        else
        {
            // A start tag; its attribute values may hold ">".
            const char* q = p + 1;
            for (; q < end && *q != '>'; ++q)
                if (*q == '"' || *q == '\'')
                {
                    const char* close = static_cast<const char*>(memchr(q + 1, *q, size_t(end - q - 1)));
                    if (!close)
                        break;
                    q = close;
                }
            if (q < end && *q == '>' && q[-1] != '/' && ++depth > kMaxXRCDepth)
            {
                problem = wxString::Format(_("The XRC file %s nests objects more than %d levels deep; it was "
                                             "not imported."),
                                           path, kMaxXRCDepth);
                return false;
            }
            next = q < end ? q + 1 : nullptr;
        }
        // What is not closed is the parser's to report.
        if (!next)
            return true;
        p = next;
    }
    return true;
}
}  // namespace

bool IsFrameClassName(const wxString& className)
{
    static const wxChar* const kFrames[] = {
        wxT("wxFrame"),         wxT("wxMDIParentFrame"),    wxT("wxMDIChildFrame"),
        wxT("wxDocParentFrame"), wxT("wxDocChildFrame"),    wxT("wxDocMDIParentFrame"),
        wxT("wxDocMDIChildFrame"), wxT("wxAuiMDIParentFrame"), wxT("wxAuiMDIChildFrame")};
    for (const wxChar* frame : kFrames)
        if (className == frame)
            return true;
    return false;
}

void wbSetXRCCustomClassLookup(wbXRCCustomClassLookup lookup)
{
    g_customClassLookup = lookup;
}

bool wbLookUpXRCCustomClass(const wxString& className, bool& useExistingBaseClass, bool& isBook)
{
    useExistingBaseClass = false;
    isBook = false;
    return g_customClassLookup && !className.empty() &&
           g_customClassLookup(className, useExistingBaseClass, isBook);
}

void wbSetImportedFitToContent(wbProxy* element)
{
    if (!element->HasProperty(wbPROP_FIT_TO_CONTENT))
        return;
    const bool fit = element->HasSizer() && element->GetPropertyLong(wbPROP_WIDTH) == -1 &&
                     element->GetPropertyLong(wbPROP_HEIGHT) == -1;
    element->GetProperties().SetPropertyBool(wbPROP_FIT_TO_CONTENT, fit);
}

wbXRCImporter::wbXRCImporter(wxWindow* dialogUnitWindow, bool dialogUnits)
    : m_units(dialogUnitWindow, dialogUnits, m_problems)
{
}

void wbXRCImporter::SetImageAdder(ImageAdder adder)
{
    g_imageAdder = adder;
}

pmDocument* wbXRCImporter::AddImageToProject(const wxString& path)
{
    pmProject* project = ProjectOf(m_targetFolder);
    return g_imageAdder && project ? g_imageAdder(path, project) : nullptr;
}

void wbXRCImporter::Problem(const wxString& text)
{
    wxLogError("%s", text);
    m_problems.Add(text);
}

// --- the file ---------------------------------------------------------------------

bool wbXRCImporter::ResolveObjectReferences(wxXmlNode* root, wxXmlNode* node, int depth, int& copies)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == wxT("object_ref"))
        {
            const wxString ref = child->GetAttribute(wxT("ref"), wxEmptyString);
            const wxString name = child->GetAttribute(wxT("name"), wxEmptyString);
            wxXmlNode* referred = ref.empty() ? nullptr : FindNamedObject(root, ref);
            // A reference inside what it refers to would copy without end,
            // and references of references could multiply beyond measure.
            if (!referred || depth > 20 || ++copies > 1000)
            {
                Problem(!referred ? wxString::Format(_("The reference %s names no object %s: it was not imported."),
                                                     name, ref)
                                  : wxString::Format(_("The reference %s to %s refers to itself or is copied more "
                                                       "than 1000 times: it was not imported."),
                                                     name, ref));
                return false;
            }
            // A design has no element that refers to another: the object
            // is imported as a copy, which the file written back holds.
            auto* copy = new wxXmlNode(*referred);
            MergeOver(*copy, *child);
            wxLogWarning(_("The reference %s to the object %s (object_ref) was imported as a copy of the object; "
                           "the XRC file written from the designs holds the copy."),
                         name.empty() ? ref : name, ref);
            node->InsertChildAfter(copy, child);
            node->RemoveChild(child);
            delete child;
            child = copy;
            if (!ResolveObjectReferences(root, copy, depth + 1, copies))
                return false;
            continue;
        }
        if (!ResolveObjectReferences(root, child, depth, copies))
            return false;
    }
    return true;
}

bool wbXRCImporter::Import(pmDocument* targetFolder, const wxString& path, const ResourceChooser& choose)
{
    wxBusyCursor* busy = WindowSystemAvailable() ? new wxBusyCursor : nullptr;
    std::unique_ptr<wxBusyCursor> busyCursor(busy);
    m_xrcFolder = wxPathOnly(path);
    m_targetFolder = targetFolder;
    m_problems.clear();
    m_resourceNames.clear();
    m_imported.clear();

    wxXmlDocument document;
    {
        wxFileSystem files;
        std::unique_ptr<wxFSFile> file(files.OpenFile(path, wxFS_READ | wxFS_SEEKABLE));
        bool loaded = false;
        if (file && file->GetStream())
        {
            // Read whole, checked, and parsed from memory.
            std::string bytes;
            char buffer[65536];
            wxInputStream& stream = *file->GetStream();
            while (stream.CanRead() && !stream.Eof())
            {
                stream.Read(buffer, sizeof buffer);
                if (stream.LastRead() == 0)
                    break;
                bytes.append(buffer, stream.LastRead());
            }
            wxString problem;
            if (!CheckXRCBytes(bytes, path, problem))
            {
                Problem(problem);
                return false;
            }
            wxMemoryInputStream memory(bytes.data(), bytes.size());
            wxLogNull quiet;
            loaded = document.Load(memory);
        }
        if (!loaded || !document.GetRoot())
        {
            wxLogError(_("Cannot load resources from file '%s'."), path);
            return false;
        }
    }
    wxXmlNode* root = document.GetRoot();
    if (root->GetName() != wxT("resource"))
    {
        wxLogError(_("Invalid XRC resource '%s': doesn't have root node 'resource'."), path);
        return false;
    }
    m_fileEncoding = document.GetFileEncoding();
    int copies = 0;
    if (!ResolveObjectReferences(root, root, 0, copies))
        return false;

    wxArrayString names;
    for (wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != wxT("object"))
            continue;
        const wxString className = child->GetAttribute(wxT("class"), wxEmptyString);
        if (!child->HasAttribute(wxT("class")) || !FindTopLevelClass(className))
        {
            // Not a design of its own (a tool bar, a bitmap): not offered,
            // and written back by nothing.
            Problem(wxString::Format(_("The resource %s (class %s) was not imported: it is no dialog, panel, "
                                       "frame, wizard, menu or menu bar."),
                                     child->GetAttribute(wxT("name"), wxEmptyString), className));
            continue;
        }
        names.Add(child->GetAttribute(wxT("name"), wxEmptyString));
    }
    std::sort(names.begin(), names.end(),
              [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });

    m_resourceNames = names;
    wxArrayString chosen;
    if (names.empty())
        return true;
    if (names.size() == 1 || !choose)
        chosen = names;
    else if (!choose(names, chosen))
        return false;
    for (const wxString& name : chosen)
        if (!ImportResource(targetFolder, root, name))
            return false;
    return true;
}

wxXmlNode* wbXRCImporter::FindResource(wxXmlNode* node, const wxString& name, const wxString& className)
{
    if (!node)
        return nullptr;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE ||
            (child->GetName() != wxT("object") && child->GetName() != wxT("object_ref")))
            continue;
        wxString childName;
        if (!child->GetAttribute(wxT("name"), &childName) || childName != name)
            continue;
        if (className.empty() || child->GetAttribute(wxT("class"), wxEmptyString) == className)
            return child;
    }
    return nullptr;
}

bool wbXRCImporter::ImportResource(pmDocument* targetFolder, wxXmlNode* root, const wxString& name)
{
    wxXmlNode* node = FindResource(root, name, wxEmptyString);
    if (!node || !targetFolder)
        return false;
    m_targetFolder = targetFolder;
    const wxString className = node->GetAttribute(wxT("class"), wxEmptyString);
    const wbXRCReading* kind = FindTopLevelClass(className);
    if (!kind)
    {
        AskUser(wxString::Format(_("Sorry, Formwrighter does not know how to import resource %s, class %s."), name,
                                 className),
                _("Resource import"), wxOK | wxICON_INFORMATION, wbGetModelServices().GetTopLevelFrame());
        return false;
    }
    wbProxy* element = wbCreateElement(kind->m_elementClass);
    if (!element)
    {
        Problem(wxString::Format(_("The resource %s (class %s) was not imported: this version has no %s "
                                   "element yet."),
                                 name, className, kind->m_elementClass));
        return false;
    }
    const bool dialogUnits = (kind->m_flags & wbXRC_DIALOG_UNITS) != 0;

    auto* document = new wbDialogDocument(_("Untitled"));
    // A resource written in dialog units stays in them; one in pixels is
    // converted only when asked and a window can measure.
    const bool storedInDialogUnits =
        dialogUnits && (HoldsDialogUnits(node) || m_units.ConvertsPixelsToDialogUnits());
    m_units.BeginResource(name, storedInDialogUnits);
    if (dialogUnits)
        document->m_settings.m_dialogUnits = storedInDialogUnits;
    targetFolder->AddChild(document);
    document->SetProject(targetFolder->GetProject());
    if (!document->IsModified())
        document->SetModified(true);
    element->InitialiseElement(nullptr);
    document->SetElement(element);
    element->OnDocumentAttached();
    {
        wbProjectDesignSettings settings;
        m_units.SetSpacingInPixels(element->GetProjectSettings(settings) && settings.m_sizerPixelCompatibility);
    }
    document->SetIconName(element->GetIconName());
    document->InitialiseDocument();

    // The kind that reads the class reads its tags.
    if (kind->m_reader)
        kind->m_reader(*this, element, node);
    ReadTopLevelPlatform(element, node);

    CreateChildElements(element, node);
    if (kind->m_flags & wbXRC_FIT_TO_CONTENT)
        wbSetImportedFitToContent(element);
    document->CreateAllElementDocuments();
    if (pmProject* project = targetFolder->GetProject())
        project->SetModified(true);
    m_imported.push_back(document);
    return true;
}

// --- value readers ----------------------------------------------------------------


wxXmlNode* wbXRCImporter::FindParamNode(wxXmlNode* node, const wxString& tag)
{
    if (!node)
        return nullptr;
    // A value given for other platforms only is not this platform's: the
    // toolkit's loader passes over it, and so does the reader.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == tag && wbIsXRCNodeForThisPlatform(child))
            return child;
    return nullptr;
}


wxString wbXRCImporter::GetNodeContent(const wxXmlNode* node)
{
    if (!node)
        return wxString();
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            return child->GetContent();
    return wxString();
}

wxString wbXRCImporter::GetParamValue(wxXmlNode* node, const wxString& tag)
{
    if (tag.empty())
        return GetNodeContent(node);
    return GetNodeContent(FindParamNode(node, tag));
}


wxString wbXRCImporter::GetText(wxXmlNode* node, const wxString& tag)
{
    return wbUnescapeXRCText(GetParamValue(node, tag));
}

long wbXRCImporter::GetLong(wxXmlNode* node, const wxString& tag, long defaultValue)
{
    long value = 0;
    return wbParseXRCLong(GetParamValue(node, tag), value) ? value : defaultValue;
}

float wbXRCImporter::GetFloat(wxXmlNode* node, const wxString& tag, float defaultValue)
{
    wxString text = GetParamValue(node, tag);
    if (text.empty())
        return defaultValue;
    // A "." in the file is the decimal separator whatever the locale.
    const lconv* conventions = std::localeconv();
    const wxString separator = conventions && conventions->decimal_point ? wxString(conventions->decimal_point)
                                                                          : wxString(wxT("."));
    text.Replace(wxT("."), separator);
    const std::wstring wide = text.ToStdWstring();
    wchar_t* end = nullptr;
    errno = 0;
    const double value = std::wcstod(wide.c_str(), &end);
    if (end == wide.c_str() || *end != L'\0' || errno == ERANGE)
        return defaultValue;
    return float(value);
}

bool wbXRCImporter::GetBool(wxXmlNode* node, const wxString& tag, bool defaultValue)
{
    const wxString value = GetParamValue(node, tag).Lower();
    if (value.empty())
        return defaultValue;
    return value == wxT("1");
}

wxSize wbXRCImporter::GetSize(wxXmlNode* node, const wxString& tag)
{
    return m_units.GetSize(node, tag);
}

bool wbXRCImporter::CollectParamItems(wxXmlNode* node, const wxString& tag, const wxString& itemTag,
                                      wxArrayString& items)
{
    wxXmlNode* list = FindParamNode(node, tag);
    if (!list)
        return false;
    for (wxXmlNode* child = list->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != itemTag)
            continue;
        const wxString text = GetNodeContent(child);
        if (!text.empty())
            items.Add(text);
    }
    return true;
}

bool wbXRCImporter::JoinParamItems(wxXmlNode* node, wxString& output, const wxString& tag,
                                   const wxString& itemTag)
{
    wxArrayString items;
    if (!CollectParamItems(node, tag, itemTag, items))
        return false;
    output = wxJoin(items, wxT('|'), 0);
    return true;
}


bool wbXRCImporter::ReadStyles(wbProxy* element, const wxString& styles, bool extended)
{
    if (!element)
        return true;
    wbProperties& properties = element->GetProperties();
    const wxString group = extended ? wxT("window-style-ex") : wxT("window-style");
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        wbProperty* property = properties.GetNth(i);
        if (property && property->GetStyleGroup() == group)
            property->SetValue(false);
    }
    wxArrayString unmatched;
    for (const wxString& piece : wbSplitXRCPieces(styles))
    {
        wbProperty* property = piece.empty() ? nullptr : properties.FindProperty(piece);
        // A few flags are stored under their name and a blank, which the
        // file's separators swallow.
        if (!property && !piece.empty())
            property = properties.FindProperty(piece + wxT(" "));
        if (!property)
        {
            unmatched.Add(piece);
            continue;
        }
        // Every style was cleared above: a group with two named members
        // keeps both, as a default style that names its placement too
        // is written.
        property->SetValue(true);
    }
    if (!unmatched.empty())
        element->SetPropertyString(wxT("Custom styles"), wxJoin(unmatched, wxT('|'), 0));
    return true;
}

wbProperty* wbXRCImporter::FindSetExclusivePartner(wbProxy* element, wbProperty* property)
{
    if (!element || !property || property->GetExclusiveGroup().empty())
        return nullptr;
    const wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        wbProperty* other = properties.GetNth(i);
        if (!other || other == property || other->GetExclusiveGroup() != property->GetExclusiveGroup())
            continue;
        const wxVariant value = other->GetValue();
        if (value.GetType() == wxT("bool") && value.GetBool())
            return other;
    }
    return nullptr;
}

bool wbXRCImporter::ReadSizerFlags(wbProxy* element, const wxString& flags)
{
    if (!element || !element->GetParent())
        return false;
    wbProxy* parent = element->GetParent();
    for (const wxChar* side : {wxT("wxLEFT"), wxT("wxTOP"), wxT("wxRIGHT"), wxT("wxBOTTOM")})
        element->SetPropertyBool(side, false);
    element->SetPropertyString(wxT("AlignH"), wxT("Left"));
    element->SetPropertyString(wxT("AlignV"), wxT("Top"));
    const bool horizontal = parent->CanAlignChildren(wbALIGN_HORIZONTALLY);
    const bool vertical = parent->CanAlignChildren(wbALIGN_VERTICALLY);
    auto alignH = [&](const wxChar* value) {
        if (horizontal)
            element->SetPropertyString(wxT("AlignH"), value);
    };
    auto alignV = [&](const wxChar* value) {
        if (vertical)
            element->SetPropertyString(wxT("AlignV"), value);
    };
    for (const wxString& piece : wbSplitXRCPieces(flags))
    {
        if (piece == wxT("wxALL"))
            for (const wxChar* side : {wxT("wxTOP"), wxT("wxBOTTOM"), wxT("wxRIGHT"), wxT("wxLEFT")})
                element->SetPropertyBool(side, true);
        else if (piece == wxT("wxGROW") || piece == wxT("wxEXPAND"))
        {
            alignH(wxT("Expand"));
            alignV(wxT("Expand"));
        }
        else if (piece == wxT("wxALIGN_LEFT"))
            alignH(wxT("Left"));
        else if (piece == wxT("wxALIGN_RIGHT"))
            alignH(wxT("Right"));
        else if (piece == wxT("wxALIGN_TOP"))
            alignV(wxT("Top"));
        else if (piece == wxT("wxALIGN_BOTTOM"))
            alignV(wxT("Bottom"));
        else if (piece == wxT("wxALIGN_CENTER_HORIZONTAL") || piece == wxT("wxALIGN_CENTRE_HORIZONTAL"))
            alignH(wxT("Centre"));
        else if (piece == wxT("wxALIGN_CENTER_VERTICAL") || piece == wxT("wxALIGN_CENTRE_VERTICAL"))
            alignV(wxT("Centre"));
        else if (piece == wxT("wxALIGN_CENTER") || piece == wxT("wxALIGN_CENTRE"))
        {
            alignH(wxT("Centre"));
            alignV(wxT("Centre"));
        }
        else if (!piece.empty() && element->HasProperty(piece))
            element->SetPropertyBool(piece, true);
    }
    return true;
}

bool wbXRCImporter::ReadBitmapProperty(wbProxy* element, wxXmlNode* node, const wxString& tag,
                                       const wxString& propertyName)
{
    wxXmlNode* bitmapNode = FindParamNode(node, tag);
    if (!element || !bitmapNode)
        return false;
    const wxString value = GetNodeContent(bitmapNode);
    if (!value.empty())
    {
        // Paths in resource files are written with "/" on every platform.
        wxString file = value;
        file.Replace(wxT("\\"), wxT("/"));
        if (wxFileExists(JoinPath(m_xrcFolder, file)))
        {
            // The picture becomes one of the project's images, copied into
            // its folder, and the property names that image. Without the
            // design module the file stays where the resource found it.
            pmDocument* image = AddImageToProject(JoinPath(m_xrcFolder, file));
            element->SetPropertyString(propertyName, image ? image->GetFilename() : file);
            return true;
        }
        element->SetPropertyString(propertyName, file);
    }

    const wxString stockId = bitmapNode->GetAttribute(wxT("stock_id"), wxEmptyString);
    if (stockId.empty())
        return false;
    const wxString clientName = bitmapNode->GetAttribute(wxT("stock_client"), wxEmptyString);
    const wxString client = clientName.empty() ? wxString(wxT("wxART_OTHER_C")) : clientName + wxT("_C");
    if (!WindowSystemAvailable())
    {
        // Without the window system no picture can be drawn: the property
        // keeps the art reference, which the resource writer writes back.
        element->SetPropertyString(propertyName,
                                   stockId + wxT(",") + (clientName.empty() ? wxString(wxT("wxART_OTHER")) : clientName));
        return true;
    }
    const wxBitmap bitmap = wxArtProvider::GetBitmap(stockId, client);
    if (!bitmap.IsOk())
        return false;

    const wxString imageName =
        (value.empty() ? wxString(wxT("stockbitmap")) : wxFileName(value).GetName()) + wxT(".png");
    // The picture is drawn in a folder of this process's own, never under a
    // name another user could have prepared, and kept in the project's folder.
    PrivateTempFolder temporary;
    if (temporary.Path().empty())
        return false;
    const wxString drawn = temporary.Path() + wxT("/") + imageName;
    if (!bitmap.SaveFile(drawn, wxBITMAP_TYPE_PNG) || !wxFileExists(drawn))
        return false;
    if (pmDocument* image = AddImageToProject(drawn))
    {
        element->SetPropertyString(propertyName, image->GetFilename());
        return true;
    }
    wxString folder = m_imageFolder;
    if (folder.empty())
        if (pmProject* project = ProjectOf(m_targetFolder))
            folder = wxPathOnly(project->GetFilename());
    if (folder.empty())
        folder = m_xrcFolder;
    const wxString kept = UniqueFileName(folder, imageName);
    if (!wxCopyFile(drawn, JoinPath(folder, kept), false))
        return false;
    element->SetPropertyString(propertyName, kept);
    return true;
}

wxString wbXRCImporter::ReadFont(wxXmlNode* node, const wxString& tag)
{
    wxXmlNode* font = FindParamNode(node, tag);
    if (!font)
    {
        wxLogError(_("Cannot find font node '%s'."), tag);
        return wxString();
    }
    const long size = GetLong(font, wxT("size"), -1);
    const wxString styleText = GetParamValue(font, wxT("style"));
    const wxString style =
        styleText == wxT("italic") ? wxT("wxITALIC") : styleText == wxT("slant") ? wxT("wxSLANT") : wxT("wxNORMAL");
    const wxString weightText = GetParamValue(font, wxT("weight"));
    const wxString weight =
        weightText == wxT("bold") ? wxT("wxBOLD") : weightText == wxT("light") ? wxT("wxLIGHT") : wxT("wxNORMAL");
    static const struct
    {
        const wxChar* name;
        const wxChar* family;
    } kFamilies[] = {{wxT("decorative"), wxT("wxDECORATIVE")}, {wxT("roman"), wxT("wxROMAN")},
                     {wxT("script"), wxT("wxSCRIPT")},         {wxT("swiss"), wxT("wxSWISS")},
                     {wxT("modern"), wxT("wxMODERN")}};
    const wxString familyText = GetParamValue(font, wxT("family"));
    wxString family = wxT("wxDEFAULT");
    for (const auto& entry : kFamilies)
        if (familyText == entry.name)
            family = entry.family;
    const bool underlined = GetBool(font, wxT("underlined"), false);

    wxString face;
    const wxString faces = GetParamValue(font, wxT("face"));
    if (!faces.empty())
    {
        const wxArrayString wanted = wxSplit(faces, wxT(','), 0);
        if (WindowSystemAvailable())
        {
            const wxArrayString known = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
            for (size_t i = 0; i < wanted.size() && face.empty(); ++i)
                for (const wxString& name : known)
                    if (name.CmpNoCase(wanted[i]) == 0)
                    {
                        face = name;
                        break;
                    }
        }
        else if (!wanted.empty())
            // Without the window system the fonts cannot be listed: the first
            // face is kept as the file names it.
            face = wanted[0];
    }
    const float relative = GetFloat(font, wxT("relativesize"), 0);
    wxString text;
    const wxString underline = underlined ? wxT("true") : wxT("false");
    if (relative == 0)
        text = wxString::Format(wxT("%ld, %s, %s, %s, %s"), size, family, style, weight, underline);
    else
    {
        wxString factor = wxString::Format(wxT("%.2f"), double(relative));
        factor.Replace(wxT(","), wxT("."));
        text = wxString::Format(wxT("*%s, %s, %s, %s, %s"), factor, family, style, weight, underline);
    }
    if (!face.empty())
        text += wxT(", ") + face;
    const wxString systemFont = GetParamValue(font, wxT("sysfont"));
    if (!systemFont.empty())
        text = systemFont + wxT(":") + text;
    return text;
}
