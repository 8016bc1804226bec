// The XRC reader: the file, the resources the caller chooses, the top-level elements
// with their documents, and the readers of single values.
#include "codegen/xrcimport.h"
#include "codegen/xrcfont.h"
#include "codegen/xrcsizerflags.h"

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/artprov.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>
#include <wx/window.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include <expat.h>

#include <initializer_list>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>

#include "base/files/xmlload.h"
#include "base/text/identifiers.h"
#include "base/text/numbertext.h"
#include "base/text/stringlists.h"
#include "base/ui/messages.h"
#include "codegen/importedtexts.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcnodes.h"
#include "model/codevalues.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/toolkitclasses.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "model/sizerflags.h"
#include "model/toolkitnames.h"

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


// A file a resource names, in the resource's folder unless its path is
// absolute.
wxString ResourceRelativePath(const wxString& folder, const wxString& file)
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

// Whether anything has the name (a link to nothing, a pipe): what the
// resource names there is looked at, and refused with its reason, rather
// than passed over as missing.
bool AnythingAt(const wxString& path)
{
    struct stat info;
    return !path.empty() && lstat(path.fn_str(), &info) == 0;
}

// The top-level element's platforms, from its object's attribute.
void ReadTopLevelPlatform(wbProxy* element, wxXmlNode* node)
{
    const wxString platform = node ? node->GetAttribute(wxT("platform"), wxEmptyString) : wxString();
    if (!platform.empty() && element->HasProperty(wbPROP_PLATFORM))
        element->SetPropertyString(wbPROP_PLATFORM, wbXRCPlatformSymbols(platform));
    wbNoteXRCOtherPlatformValues(node);
}

// The first object of each name, anywhere below a node, in document order:
// the object a reference names.
typedef std::map<wxString, wxXmlNode*> NamedObjects;

void IndexNamedObjects(wxXmlNode* node, NamedObjects& index)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = child->GetAttribute(wxT("name"), wxEmptyString);
        if (child->GetName() == wxT("object") && !name.empty())
            index.emplace(name, child);
        IndexNamedObjects(child, index);
    }
}

wxXmlNode* FindNamedObject(const NamedObjects& index, const wxString& name)
{
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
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

// What the toolkit's parser (expat, which wxXmlDocument uses) reports of a
// file before the importer reads it: a document type that declares entities,
// or names a DTD that may declare them, and elements nested too deep. The
// parser's own declaration callbacks decide, in every encoding it reads.
struct XRCPrologCheck
{
    XML_Parser parser = nullptr;
    bool declaresEntities = false;
    bool tooDeep = false;
    int depth = 0;
};

void XMLCALL OnDoctypeStart(void* data, const XML_Char*, const XML_Char* systemId, const XML_Char* publicId, int)
{
    auto* check = static_cast<XRCPrologCheck*>(data);
    if (systemId || publicId)
    {
        check->declaresEntities = true;
        XML_StopParser(check->parser, XML_FALSE);
    }
}

void XMLCALL OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                 const XML_Char*, const XML_Char*, const XML_Char*)
{
    auto* check = static_cast<XRCPrologCheck*>(data);
    check->declaresEntities = true;
    XML_StopParser(check->parser, XML_FALSE);
}

void XMLCALL OnElementStart(void* data, const XML_Char*, const XML_Char**)
{
    auto* check = static_cast<XRCPrologCheck*>(data);
    if (++check->depth > kMaxXRCDepth)
    {
        check->tooDeep = true;
        XML_StopParser(check->parser, XML_FALSE);
    }
}

void XMLCALL OnElementEnd(void* data, const XML_Char*)
{
    --static_cast<XRCPrologCheck*>(data)->depth;
}

// A single-byte encoding the file declares, byte by byte, as the toolkit's
// loader maps it; one the system cannot convert is the parser's to refuse.
int XMLCALL OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    wxCSConv conversion(wxString::FromUTF8(name));
    if (!conversion.IsOk())
        return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte)
    {
        const char in[2] = {char(byte), 0};
        wchar_t out[4] = {0, 0, 0, 0};
        info->map[byte] = conversion.ToWChar(out, 4, in, 1) == 1 ? int(out[0]) : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// Checks what the toolkit's parser would take without a word before the
// importer reads it: a document type that declares entities (or names a
// DTD, which may declare them) would have its references expanded
// without bound or dropped, and nesting without bound would exhaust the
// readers' stack or time. False with the problem, or when the progress
// stopped it; a file the parser finds malformed is the loader's to report.
bool CheckXRCBytes(const std::string& bytes, const wxString& path, wxString& problem, const wbXmlProgress& progress)
{
    XRCPrologCheck check;
    check.parser = XML_ParserCreate(nullptr);
    if (!check.parser)
        return true;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> owner(check.parser, XML_ParserFree);
    XML_SetUserData(check.parser, &check);
    XML_SetStartDoctypeDeclHandler(check.parser, OnDoctypeStart);
    XML_SetEntityDeclHandler(check.parser, OnEntityDeclaration);
    XML_SetElementHandler(check.parser, OnElementStart, OnElementEnd);
    XML_SetUnknownEncodingHandler(check.parser, OnUnknownEncoding, nullptr);
    // Each block as large as all before it: a token the blocks cut (a long
    // comment) is read again only as often as the file doubles.
    for (size_t offset = 0;;)
    {
        const size_t length = std::min({std::max(size_t(1) << 20, offset), bytes.size() - offset, size_t(1) << 30});
        const bool last = offset + length >= bytes.size();
        if (XML_Parse(check.parser, bytes.data() + offset, int(length), last) != XML_STATUS_OK || last)
            break;
        offset += length;
        if (progress && !progress(offset, bytes.size()))
            return false;
    }
    if (check.declaresEntities)
    {
        problem = wxString::Format(_("The XRC file %s declares entities in its document type (or names "
                                     "a DTD that may declare them), which XRC files do not use; it was "
                                     "not imported."),
                                   path);
        return false;
    }
    if (check.tooDeep)
    {
        problem = wxString::Format(_("The XRC file %s nests objects more than %d levels deep; it was "
                                     "not imported."),
                                   path, kMaxXRCDepth);
        return false;
    }
    return true;
}

// The largest XRC file imported: as large as the largest project file, and
// read with some twelve times its size in memory at most (a file of one
// long text or comment).
const size_t kMaxXRCFileBytes = size_t(128) << 20;

// Objects a file may hold once its references are copied: far beyond any
// design, and within what the importer's memory and time allow.
const size_t kMaxXRCExpandedObjects = 100000;

// What a file's references expand to, measured without copying: a
// reference to its own object or to one that holds it would copy without
// end, and references to references multiply what they copy.
class ReferenceMeasure
{
public:
    explicit ReferenceMeasure(wxXmlNode* root) : m_root(root) { IndexNamedObjects(root, m_named); }
    // False with the problem when a reference names nothing, refers to its
    // own object or one holding it, or the copies would hold too many
    // objects or nest too deep.
    bool Check()
    {
        Size size;
        return Measure(m_root, 0, size);
    }
    const wxString& Problem() const { return m_problem; }

private:
    struct Size
    {
        size_t objects = 0;
        int height = 0;
    };

    // An object as a message names it: by its name, else by its class and
    // the line it begins on.
    static wxString ObjectLabel(const wxXmlNode* object)
    {
        const wxString name = object->GetAttribute(wxT("name"), wxEmptyString);
        if (!name.empty())
            return name;
        const wxString className = object->GetAttribute(wxT("class"), wxEmptyString);
        return className.empty() ? wxString::Format(_("on line %d"), object->GetLineNumber())
                                 : wxString::Format(_("of class %s on line %d"), className, object->GetLineNumber());
    }

    // A reference by its name, else by the line it stands on.
    static wxString ReferenceLabel(const wxXmlNode* reference)
    {
        const wxString name = reference->GetAttribute(wxT("name"), wxEmptyString);
        return name.empty() ? wxString::Format(_("on line %d"), reference->GetLineNumber()) : name;
    }

    bool TooDeep(const wxXmlNode* reference)
    {
        if (!reference)
        {
            m_problem = wxString::Format(_("The XRC file nests objects more than %d levels deep; it was not "
                                           "imported."),
                                         kMaxXRCDepth);
            return false;
        }
        m_problem = wxString::Format(_("The reference %s to the object %s makes objects nest more than %d levels "
                                       "deep once it is copied: it was not imported."),
                                     ReferenceLabel(reference), reference->GetAttribute(wxT("ref"), wxEmptyString),
                                     kMaxXRCDepth);
        return false;
    }

    // The objects of the node's tree (itself when it is one) with every
    // reference counted as what it copies; depth is the node's own.
    bool Measure(wxXmlNode* node, int depth, Size& size)
    {
        const bool isObject = node->GetName() == wxT("object");
        if (isObject)
        {
            auto known = m_measured.find(node);
            if (known != m_measured.end())
            {
                size = known->second;
                return depth + size.height <= kMaxXRCDepth || TooDeep(m_reference);
            }
        }
        if (depth > kMaxXRCDepth)
            return TooDeep(m_reference);
        if (isObject)
            m_open.insert(node);
        Size total;
        total.objects = isObject ? 1 : 0;
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        {
            if (child->GetType() != wxXML_ELEMENT_NODE)
                continue;
            Size part;
            if (child->GetName() == wxT("object"))
            {
                if (!Measure(child, depth + 1, part))
                    return false;
            }
            else if (child->GetName() == wxT("object_ref"))
            {
                const wxString ref = child->GetAttribute(wxT("ref"), wxEmptyString);
                wxXmlNode* referred = FindNamedObject(m_named, ref);
                if (!referred)
                {
                    m_problem = wxString::Format(_("The reference %s names no object %s: it was not imported."),
                                                 ReferenceLabel(child), ref);
                    return false;
                }
                if (m_open.count(referred))
                {
                    m_problem = wxString::Format(_("The reference %s to the object %s refers to the object that "
                                                   "holds it (or to itself), and would be copied without end: it "
                                                   "was not imported."),
                                                 ReferenceLabel(child), ref);
                    return false;
                }
                const wxXmlNode* outer = m_reference;
                m_reference = child;
                Size own;
                if (!Measure(referred, depth + 1, part) || !Measure(child, depth + 1, own))
                    return false;
                m_reference = outer;
                part.objects += own.objects;
                part.height = std::max(part.height, own.height);
                if (part.objects > kMaxXRCExpandedObjects)
                {
                    m_problem = wxString::Format(_("The reference %s to the object %s makes the file hold more than "
                                                   "%d objects once the references are copied: it was not "
                                                   "imported."),
                                                 ReferenceLabel(child), ref, int(kMaxXRCExpandedObjects));
                    return false;
                }
            }
            else
                continue;
            total.objects = std::min(total.objects + part.objects, kMaxXRCExpandedObjects + 1);
            total.height = std::max(total.height, part.height + (isObject ? 1 : 0));
        }
        if (total.objects > kMaxXRCExpandedObjects)
        {
            m_problem = isObject ? wxString::Format(_("The object %s holds more than %d objects once the "
                                                      "references in it are copied: it was not imported."),
                                                    ObjectLabel(node), int(kMaxXRCExpandedObjects))
                                 : wxString::Format(_("The XRC file holds more than %d objects once its references "
                                                      "are copied: it was not imported."),
                                                    int(kMaxXRCExpandedObjects));
            return false;
        }
        if (isObject)
        {
            m_open.erase(node);
            m_measured[node] = total;
        }
        size = total;
        return true;
    }

    wxXmlNode* m_root;
    NamedObjects m_named;
    // The objects being measured (each holds the ones after it), and those
    // measured already, which many references may copy.
    std::set<const wxXmlNode*> m_open;
    std::map<const wxXmlNode*, Size> m_measured;
    // The reference whose copy is being measured, named when it nests too deep.
    const wxXmlNode* m_reference = nullptr;
    wxString m_problem;
};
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

void wbSetImportedFitToContent(wbProxy* element, bool topLevelWindow)
{
    if (!element->HasProperty(wbPROP_FIT_TO_CONTENT))
        return;
    const bool fit = element->HasSizer() && (topLevelWindow || (element->GetPropertyLong(wbPROP_WIDTH) == -1 &&
                                                                 element->GetPropertyLong(wbPROP_HEIGHT) == -1));
    element->GetProperties().SetPropertyBool(wbPROP_FIT_TO_CONTENT, fit);
}

wbXRCImporter::wbXRCImporter(wxWindow* dialogUnitWindow, bool dialogUnits)
    : m_units(dialogUnitWindow, dialogUnits, m_problems, m_reading)
{
}

void wbXRCImporter::SetImageAdder(ImageAdder adder)
{
    g_imageAdder = adder;
}

pmDocument* wbXRCImporter::AddImageToProject(const wxString& path, bool named)
{
    pmProject* project = ProjectOf(m_targetFolder);
    return g_imageAdder && project ? g_imageAdder(path, project, named ? &ImportedFiles() : nullptr) : nullptr;
}

wbImportedFiles& wbXRCImporter::ImportedFiles()
{
    if (!m_importedFilesBegun)
    {
        // Links are followed inside the resource's folder and the
        // project's, the folders the user chose.
        wxArrayString folders;
        if (!m_xrcFolder.empty())
            folders.Add(m_xrcFolder);
        if (pmProject* project = ProjectOf(m_targetFolder))
            folders.Add(wxPathOnly(project->GetFilename()));
        if (!m_imageFolder.empty())
            folders.Add(m_imageFolder);
        m_importedFiles.Begin(m_xrcPath.empty() ? m_xrcFolder : m_xrcPath, folders);
        m_importedFilesBegun = true;
    }
    return m_importedFiles;
}

void wbXRCImporter::Problem(const wxString& text)
{
    wxLogError("%s", text);
    m_problems.Add(text);
}

// --- the file ---------------------------------------------------------------------

bool wbXRCImporter::ResolveObjectReferences(wxXmlNode* root, wxXmlNode* node, int depth, int& copies)
{
    // What the references make is measured before any copy is made, so
    // that none is made in vain and the copies stay within bounds.
    ReferenceMeasure measure(root);
    if (!measure.Check())
    {
        Problem(measure.Problem());
        return false;
    }
    // The copies are taken from the file as written, as the toolkit's
    // loader takes them, never from a copy made on the way.
    wxXmlNode original(*root);
    NamedObjects objects;
    IndexNamedObjects(&original, objects);
    // Each reference of the file is named once, however often copies of
    // copies repeat it.
    std::set<std::pair<wxString, wxString>> named;
    std::function<void(wxXmlNode*)> copyReferences = [&](wxXmlNode* under) {
        for (wxXmlNode* child = under->GetChildren(); child; child = child->GetNext())
        {
            if (child->GetType() != wxXML_ELEMENT_NODE)
                continue;
            if (child->GetName() != wxT("object_ref"))
            {
                copyReferences(child);
                continue;
            }
            const wxString ref = child->GetAttribute(wxT("ref"), wxEmptyString);
            const wxString name = child->GetAttribute(wxT("name"), wxEmptyString);
            // A design has no element that refers to another: the object
            // is imported as a copy, which the file written back holds.
            auto* copy = new wxXmlNode(*FindNamedObject(objects, ref));
            MergeOver(*copy, *child);
            if (named.emplace(name, ref).second)
                wxLogWarning(_("The reference %s to the object %s (object_ref) was imported as a copy of the object; "
                           "the XRC file written from the designs holds the copy."),
                         name.empty() ? ref : name, ref);
            under->InsertChildAfter(copy, child);
            under->RemoveChild(child);
            delete child;
            child = copy;
            ++copies;
            copyReferences(copy);
        }
    };
    // The measure bounds how deep the copies nest.
    wxUnusedVar(depth);
    copyReferences(node);
    return true;
}

bool wbXRCImporter::Import(pmDocument* targetFolder, const wxString& path, const ResourceChooser& choose)
{
    wxBusyCursor* busy = WindowSystemAvailable() ? new wxBusyCursor : nullptr;
    std::unique_ptr<wxBusyCursor> busyCursor(busy);
    m_xrcFolder = wxPathOnly(path);
    m_xrcPath = path;
    m_importedFilesBegun = false;
    m_keptPictures.clear();
    m_codeIdNames.clear();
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
                if (bytes.size() > kMaxXRCFileBytes)
                {
                    Problem(wxString::Format(_("The XRC file %s is larger than %d MB; it was not imported."), path,
                                             int(kMaxXRCFileBytes >> 20)));
                    return false;
                }
            }
            // Each reading takes half of what the progress shows.
            bool stopped = false;
            const auto half = [this, &stopped](size_t before) -> wbXmlProgress {
                if (!m_progress)
                    return wbXmlProgress();
                return [this, before, &stopped](size_t done, size_t total) {
                    stopped = !m_progress(before + done, 2 * total);
                    return !stopped;
                };
            };
            wxString problem;
            if (CheckXRCBytes(bytes, path, problem, half(0)))
            {
                wxLogNull quiet;
                loaded = wbLoadXmlDocument(document, bytes, 0, half(bytes.size()));
            }
            if (stopped)
                problem = wxString::Format(_("The import of %s was cancelled."), path);
            if (!problem.empty())
            {
                Problem(problem);
                return false;
            }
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
    // Texts are read by the rules of the file's version, as the loader
    // reads them.
    m_reading.SetFileVersion(root->GetAttribute(wxT("version"), wxEmptyString));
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
    bool done = true;
    for (const wxString& name : chosen)
        if (!ImportResource(targetFolder, root, name))
        {
            done = false;
            break;
        }
    // The user's code may name these objects: once an import, every renamed
    // name in one note, in the Output pane (on standard error in a batch run).
    if (!m_codeIdNames.empty())
        wbGetModelServices().ReportNote(
            wxString::Format(_("The import of %s renamed the identifiers whose names C++ cannot declare as they "
                               "stand; the XRC resource keeps the file's names: %s."),
                             path, wbListRenamedIdentifiers(m_codeIdNames)));
    return done;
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
    m_pendingIdValues.clear();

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
    ReadAndKeepTags(element, node, nullptr, [&]() {
        if (kind->m_reader)
            kind->m_reader(*this, element, node);
    });
    ReadTopLevelPlatform(element, node);

    CreateChildElements(element, node);
    NameIdentifiersForCode(element);
    AssignPendingIdValues(element);
    // The readers set the file's texts as they stand; from here on they are
    // the design's texts, which the code writes as literals.
    wbStoreImportedTexts(element);
    if (kind->m_flags & wbXRC_FIT_TO_CONTENT)
        wbSetImportedFitToContent(element, className != wxT("wxPanel"));
    document->CreateAllElementDocuments();
    if (pmProject* project = targetFolder->GetProject())
        project->SetModified(true);
    m_imported.push_back(document);
    return true;
}

// --- value readers ----------------------------------------------------------------

wxSize wbXRCImporter::GetSize(wxXmlNode* node, const wxString& tag)
{
    return m_units.GetSize(node, tag);
}

bool wbXRCImporter::ReadStyles(wbProxy* element, const wxString& styles, bool extended, const wxXmlNode* object)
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
    wxArrayString unmatched, notForCode;
    const wxString xrcClass = object ? object->GetAttribute(wxT("class"), wxEmptyString) : wxString();
    for (const wxString& piece : wbSplitXRCPieces(styles))
    {
        wbProperty* property = piece.empty() ? nullptr : properties.FindProperty(piece);
        // A few flags are stored under their name and a blank, which the
        // file's separators swallow.
        if (!property && !piece.empty())
            property = properties.FindProperty(piece + wxT(" "));
        // Only a flag: a piece that names another property is no style.
        if (property && property->GetStyleGroup().empty())
            property = nullptr;
        // An extra style of every window that the class's handler does not
        // take (a spin control's) sets nothing in the loader's window: it
        // is no flag of the design's.
        if (property && extended && !xrcClass.empty() && wbIsWindowExtraStyleName(piece) &&
            !wbIsLoaderStyleName(xrcClass, piece, extended))
            property = nullptr;
        // The extra style of a context help button has three names of one
        // value; an element offers the one of its kind.
        if (!property && extended)
            for (const wxString& alias : wbXRCExtraStyleAliases(piece))
            {
                wbProperty* named = properties.FindProperty(alias);
                if (named && named->GetStyleGroup() == wbSTYLES_WINDOW_STYLE_EX)
                {
                    property = named;
                    break;
                }
            }
        // A name the loader takes for the class that the element offers
        // under another of its names (a notebook's "wxBK_BOTTOM", its
        // "wxNB_BOTTOM") sets that flag.
        if (!property && !extended && wbIsLoaderStyleName(xrcClass, piece, false))
            for (const wxString& alias : wbStyleNameAliases(piece))
            {
                wbProperty* named = properties.FindProperty(alias);
                if (named && named->GetStyleGroup() == wbSTYLES_WINDOW_STYLE)
                {
                    property = named;
                    break;
                }
            }
        if (!property)
        {
            // A style every window takes is code as the element's own flags
            // are; anything else the file says is no code of the user's and
            // stays out of C++ (see wbPROP_KEPT_XRC_STYLES).
            if (piece.empty())
                continue;
            if (wbIsLoaderStyleName(xrcClass, piece, extended) ||
                (!extended && wbIsXRCLoaderDefaultStyleName(xrcClass, piece)))
                unmatched.Add(piece);
            else
                notForCode.Add(piece);
            continue;
        }
        // Every style was cleared above: a group with two named members
        // keeps both, as a default style that names its placement too
        // is written.
        property->SetValue(true);
    }
    if (!notForCode.empty())
    {
        wbSetKeptValue(element, extended ? wbPROP_KEPT_XRC_EXTRA_STYLES : wbPROP_KEPT_XRC_STYLES,
                       wxJoin(notForCode, wxT('|'), 0));
        wbWarnXRCValueNotForCode(object, extended ? wxT("exstyle") : wxT("style"), notForCode);
    }
    if (unmatched.empty())
        return true;
    if (!extended)
    {
        element->SetPropertyString(wxT("Custom styles"), wxJoin(unmatched, wxT('|'), 0));
        return true;
    }
    // Extra styles the element has no flag for stay extra styles, written
    // with its other extra styles.
    wbSetKeptValue(element, wbPROP_CUSTOM_EXTRA_STYLES, wxJoin(unmatched, wxT('|'), 0));
    return true;
}

void wbSetKeptValue(wbProxy* element, const wxString& name, const wxString& value)
{
    wbSetKeptProperty(element, name, value);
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

bool wbXRCImporter::ReadSizerFlags(wbProxy* element, const wxString& flags, const wxXmlNode* object)
{
    if (!element || !element->GetParent())
        return false;
    wbProxy* parent = element->GetParent();
    const bool horizontal = parent->CanAlignChildren(wbALIGN_HORIZONTALLY);
    const bool vertical = parent->CanAlignChildren(wbALIGN_VERTICALLY);
    // The flags the loader gives the item, having left out what does not go
    // together in the parent sizer (and complained): the design holds
    // those, whatever order the file names them in.
    const wbXRCSizerFlags read = wbReadXRCSizerFlags(
        flags, horizontal && !vertical   ? wbXRCSizerShape::VerticalBox
               : vertical && !horizontal ? wbXRCSizerShape::HorizontalBox
                                         : wbXRCSizerShape::Grid);
    const long bits = read.m_flags;
    const struct
    {
        const wxChar* name;
        long bit;
    } sides[] = {{wxT("wxLEFT"), wxLEFT}, {wxT("wxTOP"), wxTOP}, {wxT("wxRIGHT"), wxRIGHT}, {wxT("wxBOTTOM"), wxBOTTOM}};
    for (const auto& side : sides)
        element->SetPropertyBool(side.name, (bits & side.bit) != 0);
    // An alignment of a direction stands before wxEXPAND, as the sizers lay
    // the item out.
    element->SetPropertyString(wxT("AlignH"), wxT("Left"));
    element->SetPropertyString(wxT("AlignV"), wxT("Top"));
    if (horizontal)
        element->SetPropertyString(wxT("AlignH"), (bits & wxALIGN_CENTRE_HORIZONTAL) ? wxT("Centre")
                                                  : (bits & wxALIGN_RIGHT)           ? wxT("Right")
                                                  : (bits & wxEXPAND)                ? wxT("Expand")
                                                                                     : wxT("Left"));
    if (vertical)
        element->SetPropertyString(wxT("AlignV"), (bits & wxALIGN_CENTRE_VERTICAL) ? wxT("Centre")
                                                  : (bits & wxALIGN_BOTTOM)        ? wxT("Bottom")
                                                  : (bits & wxEXPAND)              ? wxT("Expand")
                                                                                   : wxT("Top"));
    // The item's other flags (wxSHAPED, wxFIXED_MINSIZE, ...) by name.
    for (const wxString& piece : wbSplitXRCPieces(flags))
        if (!piece.StartsWith(wxT("wxALIGN_")) && piece != wxT("wxEXPAND") && piece != wxT("wxGROW") &&
            !piece.empty() && element->HasProperty(piece))
            element->SetPropertyBool(piece, true);
    if (!read.m_complaints.empty())
    {
        const wxString name = object ? object->GetAttribute(wxT("name"), wxEmptyString) : wxString();
        wxLogWarning(_("The <flag> of the sizer item of the object %s (class %s) on line %d gives \"%s\", which the "
                       "XRC loader reads without what it cannot use (%s); the import reads it so too."),
                     name.empty() ? wxString(_("without a name")) : name,
                     object ? object->GetAttribute(wxT("class"), wxEmptyString) : wxString(element->GetWxClassName()),
                     object ? object->GetLineNumber() : 0, flags, wxJoin(read.m_complaints, wxT(';'), 0));
    }
    return true;
}

namespace
{
// The object a sizer item holds, or the node itself.
const wxXmlNode* HeldObject(const wxXmlNode* node)
{
    for (const wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxT("object"))
            return child;
    return node;
}

// "the object NAME (class CLASS) on line N" for a message.
wxString ObjectForMessage(const wxXmlNode* object, const wxXmlNode* line)
{
    const wxString name = object ? object->GetAttribute(wxT("name"), wxEmptyString) : wxString();
    return wxString::Format(_("the object %s (class %s) on line %d"), name.empty() ? wxString(_("without a name")) : name,
                            object ? object->GetAttribute(wxT("class"), wxEmptyString) : wxString(),
                            line ? line->GetLineNumber() : 0);
}
}  // namespace

long wbXRCImporter::ReadProportion(wxXmlNode* wrapper)
{
    const long proportion = GetLong(wrapper, wxT("option"), 0);
    if (proportion >= 0)
        return proportion;
    wxLogWarning(_("The <option> of the sizer item of %s gives %ld: the toolkit's sizers take no proportion "
                   "below 0, and the import reads it as 0."),
                 ObjectForMessage(HeldObject(wrapper), wrapper), proportion);
    return 0;
}

long wbXRCImporter::GridValue(wxXmlNode* node, const wxString& tag, long value, GridValueKind kind)
{
    if (kind == GridValueKind::Cell && value < 0)
        return 0;
    if (kind == GridValueKind::Span && value < 1)
        return 1;
    if (wbIsGridCount(value))
        return value;
    const long read = kind == GridValueKind::Count ? 0 : wbLARGEST_GRID_COUNT;
    // A sizer item is named by the object it holds.
    wxLogWarning(_("The <%s> of %s gives %ld, which no grid of the toolkit lays out (%s %ld at most); the import "
                   "reads it as %ld."),
                 tag, ObjectForMessage(kind == GridValueKind::Count ? node : HeldObject(node), node), value,
                 kind == GridValueKind::Span ? _("spans from 1 to") : _("from 0 to"), wbLARGEST_GRID_COUNT, read);
    return read;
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
        const wxString path = ResourceRelativePath(m_xrcFolder, file);
        if (AnythingAt(path))
        {
            // The picture becomes one of the project's images, copied into
            // its folder, and the property names that image. Without the
            // design module the file stays where the resource found it. A
            // file that is no picture to bring in keeps its name, as a
            // missing one does (the import said why), and stock art given
            // beside it still stands in.
            pmDocument* image = AddImageToProject(path);
            if (image || !ImportedFiles().Refused(path))
            {
                element->SetPropertyString(propertyName, image ? image->GetFilename() : file);
                return true;
            }
        }
        element->SetPropertyString(propertyName, file);
    }
    else
    {
        // The loader makes no picture of a tag that names no file and no
        // art it has: the element has none, whatever a new one starts with.
        element->SetPropertyString(propertyName, wxEmptyString);
    }

    const wxString stockId = bitmapNode->GetAttribute(wxT("stock_id"), wxEmptyString);
    if (stockId.empty())
        return false;
    wxXmlNode* holder = node->GetParent();
    const wxString className = node->GetAttribute(wxT("class"), wxEmptyString);
    const wxString holderClass = holder ? holder->GetAttribute(wxT("class"), wxEmptyString) : wxString();
    wxString clientName = bitmapNode->GetAttribute(wxT("stock_client"), wxEmptyString);
    if (clientName.empty())
        clientName = wbLoaderArtClient(className, tag, holderClass);
    const wxString client = clientName + wxT("_C");
    // A tool's art is asked at its bar's bitmap size, pixels whatever unit
    // the resource's sizes are in. A static bitmap's at its own size: the
    // code asks at the size the element has, so the reference names none;
    // a picture drawn now is drawn at the pixels the file gives.
    wxSize stockSize = wxDefaultSize;
    const wbPictureArt* art = wbFindLoaderArt(className, tag, holderClass);
    if (art && art->m_size == wbArtSize::BarBitmaps && holder && FindParamNode(holder, wxT("bitmapsize")))
        stockSize = Units().GetPlainPair(holder, wxT("bitmapsize"));
    else if (art && art->m_size == wbArtSize::Object && WindowSystemAvailable() && FindParamNode(node, wxT("size")) &&
             !GetParamValue(node, wxT("size")).Strip(wxString::both).EndsWith(wxT("d")))
        stockSize = Units().GetPlainPair(node, wxT("size"));
    // The art reference, which the resource writer writes back, with the
    // size the loader asks for, which the code asks for too.
    const auto keepReference = [&] {
        wxString reference = stockId + wxT(",") + clientName;
        if (stockSize != wxDefaultSize)
            reference += wxString::Format(wxT(",%d,%d"), stockSize.x, stockSize.y);
        element->SetPropertyString(propertyName, reference);
        return true;
    };
    // Without the window system no picture can be drawn.
    if (!WindowSystemAvailable())
        return keepReference();
    const wxBitmap bitmap = wxArtProvider::GetBitmap(stockId, client, stockSize);
    // Art the provider draws nothing of at that size (a tool bar's bitmap
    // size of 0 by 0) is what the loader asks for all the same.
    if (!bitmap.IsOk())
        return keepReference();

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
    if (pmDocument* image = AddImageToProject(drawn, false))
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
    if (!wxCopyFile(drawn, ResourceRelativePath(folder, kept), false))
        return false;
    element->SetPropertyString(propertyName, kept);
    return true;
}

wxString wbXRCImporter::FileInProject(const wxString& written, bool image)
{
    // Paths in resource files are written with "/" on every platform, and
    // are relative to the resource file.
    wxString file = written;
    file.Replace(wxT("\\"), wxT("/"));
    const wxString path = ResourceRelativePath(m_xrcFolder, file);
    if (file.empty() || !AnythingAt(path))
        return wxString();
    wxFileName source(path);
    source.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxString& name = m_keptPictures[source.GetFullPath()];
    if (!name.empty())
        return name;
    wxString folder = m_imageFolder;
    if (folder.empty())
        if (pmProject* project = ProjectOf(m_targetFolder))
            folder = wxPathOnly(project->GetFilename());
    const wbImportedFileKind kind = image ? wbImportedFileKind::kPicture : wbImportedFileKind::kAnimation;
    // An XPM picture lying where it would be copied to is copied all the
    // same, as the program writes it (see wbImportedFiles::MakeCopy): the
    // generated code includes it.
    const bool xpm = image && GetBitmapTypeFromExtension(path) == wxBITMAP_TYPE_XPM;
    if (pmDocument* picture = image ? AddImageToProject(path) : nullptr)
        name = picture->GetFilename();
    else if (ImportedFiles().Refused(path))
        return wxString();
    else if (!folder.empty() && !xpm && wxFileName(folder, source.GetFullName()).SameAs(source))
    {
        if (ImportedFiles().Check(path, kind))
            name = source.GetFullName();
    }
    else if (!folder.empty())
    {
        // Only what is what the resource names it for is copied, and the
        // copy is said.
        const wxString copy = UniqueFileName(folder, source.GetFullName());
        if (ImportedFiles().Copy(path, ResourceRelativePath(folder, copy), kind))
            name = copy;
    }
    return name;
}

wxString wbXRCImporter::KeptPicturesInProject(wbProxy* element, const wxString& kept)
{
    // The pictures the generated code makes from kept tags (a button's, an
    // image list's) become the project's images, as the pictures of
    // properties do, and their tags name those images. Without the design
    // module the file is copied into the project's folder, as a picture
    // drawn from stock art is; without a project it stays where it is.
    bool pictures = false;
    for (const wxChar* tag : {wxT("<bitmap"), wxT("<pressed"), wxT("<focus"), wxT("<disabled"), wxT("<current")})
        pictures = pictures || kept.Contains(tag);
    if (!pictures)
        return kept;
    const auto document = wbParseKeptXRCMarkup(kept);
    if (!document)
        return kept;
    bool changed = false;
    auto adopt = [&](wxXmlNode* node, bool inImageList) {
        if (!wbIsKeptXRCPictureFile(element, node, inImageList))
            return;
        const wxString name = FileInProject(GetNodeContent(node), true);
        if (name.empty())
            return;
        for (wxXmlNode* text = node->GetChildren(); text; text = text->GetNext())
            if (text->GetType() == wxXML_TEXT_NODE || text->GetType() == wxXML_CDATA_SECTION_NODE)
                text->SetContent(name);
        changed = true;
    };
    for (wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        adopt(node, false);
        if (wbIsKeptXRCImageListTag(node))
            for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
                adopt(child, true);
    }
    if (!changed)
        return kept;
    wxString markup;
    for (wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE)
            markup += wbXRCNodeMarkup(node);
    return markup;
}

wxString wbXRCImporter::ReadFont(wxXmlNode* node, const wxString& tag)
{
    wxXmlNode* font = FindParamNode(node, tag);
    if (!font)
    {
        wxLogError(_("Cannot find font node '%s'."), tag);
        return wxString();
    }
    wxString problem;
    const wxString text = wbReadXRCFont(m_reading, font, &problem);
    if (!problem.empty())
        wxLogWarning(wxT("%s"), problem);
    return text;
}
