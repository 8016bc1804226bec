// The older record format of the project file: blocks of named values, one
// for the header and one per document, each document naming its parent by
// a number. Still written for projects that use it.
#include "framework/legacyproject.h"

#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/folderdocument.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectfile.h"
#include "framework/projectmanager.h"
#include "framework/projectreader.h"
#include "framework/unknowndocument.h"
#include "framework/variantarray.h"
#include "framework/xmlconfig.h"

#include <wx/config.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/variant.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>
#include <vector>

const wxChar* const pmLEGACY_TAG_UTF8 = wxT("guide-utf8");

namespace
{
const wxChar* const kOlderTags[] = {wxT("guide"), wxT("projtree")};
const wxChar* const kFolderType = wxT("folder-document");
const wxChar* const kValueId = wxT("id");

// Writes a value unless the format cannot hold it: a whole number takes 32
// bits there, and a larger one would come back as another number. The
// first such value is named in "problem", which fails the save.
void WriteValue(const wxVariant& value, wxOutputStream& out, const wxString& owner, wxString& problem)
{
    if (value.GetType() == wxT("long") && (value.GetLong() < -2147483647L - 1 || value.GetLong() > 2147483647L))
    {
        if (problem.empty())
            problem = wxString::Format(_("The value %ld of \"%s\" in \"%s\" does not fit the older project file format: the project is not saved. Choose the XML format in the settings."),
                                       value.GetLong(), value.GetName(), owner);
        return;
    }
    pmWriteValueRecord(value, out);
}

}  // namespace

// Writes the block of a document and then those of its children, numbering
// them as it goes: the number is the block's "id" and the children's
// "parent".
bool pmProject::WriteLegacyDocument(pmDocument* document, wxOutputStream& out, long parentId, long& counter,
                                    wxString& problem)
{
    const long id = ++counter;
    pmVariantArray values;
    document->WriteProperties(values);
    bool parentWritten = false;
    for (const wxVariant& value : values)
    {
        const wxString& name = value.GetName();
        // A kept document of an unknown kind hands back the numbers it was
        // read with; this file's numbers replace them.
        if (name == kValueId)
            continue;
        if (name == pmDocument::sm_valueParent)
        {
            if (!parentWritten)
                pmWriteValueRecord(wxVariant(parentId, name), out);
            parentWritten = true;
            continue;
        }
        WriteValue(value, out, document->GetTitle(), problem);
    }
    if (!parentWritten)
        pmWriteValueRecord(wxVariant(parentId, pmDocument::sm_valueParent), out);
    pmWriteValueRecord(wxVariant(id, kValueId), out);
    pmWriteEndRecord(out);
    for (pmDocument* child : document->GetChildren())
        WriteLegacyDocument(child, out, id, counter, problem);
    return true;
}

namespace
{

// One document block as read.
struct Block
{
    pmDocument* document = nullptr;
    long id = 0;
    long parent = 0;
    bool root = false;
};

// Documents nested deeper are not read, as in the XML project file.
const int kMaxDocumentDepth = 2000;

// The parent each block is linked to, as an index into the blocks: the
// block of its parent number, or -1 (the top of the project) for a number
// that names none, for the block of a loop read last (so that the loop is
// cut where it would close) and for a root. Each block's depth (a root's is
// 0) is set beside it. One pass over the blocks, whatever their order and
// depth: parent numbers are looked up in a table, and a chain is followed
// only as far as a block whose place is known.
void PlaceBlocks(const std::vector<Block>& blocks, std::vector<long>& parents, std::vector<long>& depths)
{
    const long count = long(blocks.size());
    std::unordered_map<long, long> byId;
    byId.reserve(blocks.size());
    for (long i = 0; i < count; ++i)
        if (blocks[i].id != 0)
            byId.emplace(blocks[i].id, i);
    parents.assign(blocks.size(), -1);
    for (long i = 0; i < count; ++i)
    {
        if (blocks[i].root)
            continue;
        auto found = byId.find(blocks[i].parent);
        if (found != byId.end() && found->second != i)
            parents[i] = found->second;
    }
    // Loops: every block of one is reached from its other blocks; the one
    // read last goes to the top.
    enum : char { kNew, kOnPath, kDone };
    std::vector<char> state(blocks.size(), kNew);
    std::vector<long> path;
    for (long start = 0; start < count; ++start)
    {
        path.clear();
        long at = start;
        while (at >= 0 && state[at] == kNew)
        {
            state[at] = kOnPath;
            path.push_back(at);
            at = parents[at];
        }
        if (at >= 0 && state[at] == kOnPath)
        {
            long last = at;
            for (long member = parents[at]; member != at; member = parents[member])
                last = std::max(last, member);
            parents[last] = -1;
        }
        for (long member : path)
            state[member] = kDone;
    }
    // Depths, each chain walked up to a block of known depth.
    depths.assign(blocks.size(), -1);
    for (long start = 0; start < count; ++start)
    {
        path.clear();
        long at = start;
        while (at >= 0 && depths[at] < 0)
        {
            path.push_back(at);
            at = parents[at];
        }
        long depth = at >= 0 ? depths[at] : -1;
        for (auto member = path.rbegin(); member != path.rend(); ++member)
        {
            const Block& block = blocks[*member];
            // A block at the top that is no root hangs below the root.
            depth = block.root ? 0 : (parents[*member] < 0 ? 1 : depth + 1);
            depths[*member] = depth;
        }
    }
}

// Links the documents read into the project's tree (see ReadLegacyTree);
// the blocks are handed over. False, with a message naming the file, the
// document and the limit, when the documents nest deeper than the limit:
// nothing is linked then and the documents read are deleted.
bool LinkBlocks(pmProject& project, std::vector<Block>& blocks, const wxString& path)
{
    std::vector<long> parents, depths;
    PlaceBlocks(blocks, parents, depths);
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        if (depths[i] <= kMaxDocumentDepth)
            continue;
        wxLogError(_("The project file %s nests documents more than %d levels deep (the document \"%s\", number %ld, is at level %ld): the project is not read."),
                   path, kMaxDocumentDepth, blocks[i].document->GetTitle(), blocks[i].id, depths[i]);
        for (Block& block : blocks)
            if (!block.root)
                delete block.document;
        blocks.clear();
        return false;
    }
    size_t strays = 0;
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const Block& block = blocks[i];
        if (block.root)
            continue;
        pmDocument* parent = parents[i] >= 0 ? blocks[parents[i]].document : nullptr;
        if (!parent)
        {
            parent = project.GetRootDocument();
            ++strays;
        }
        if (parent)
            parent->AddChild(block.document);
        else
            delete block.document;
    }
    blocks.clear();
    if (strays)
        wxLogWarning(_("%lu documents of the project file %s name a parent that the file does not hold; they are placed at the top of the project."),
                     (unsigned long)strays, path);
    return true;
}

// One document's block from its values, in either format: a document of a
// known kind, one of an unknown kind kept as it was read (warned about once
// a kind), or the root the values name. A folder of the oldest kind becomes
// one of folderType. The document is null where the project lacks the root.
Block MakeBlock(pmProject& project, pmVariantArray& values, const wxString& folderType, wxArrayString& unknownKinds)
{
    Block block;
    wxString title, type;
    bool hasType = false;
    for (wxVariant& v : values)
    {
        const wxString& name = v.GetName();
        if (name == pmDocument::sm_valueTitle)
            title = v.GetString();
        else if (name == kValueId)
            block.id = pmVariantToLongOr(v, 0);
        else if (name == pmDocument::sm_valueParent)
            block.parent = pmVariantToLongOr(v, 0);
        else if (name == pmDocument::sm_valueType && !hasType)
        {
            hasType = true;
            type = v.GetString();
            if (type == kFolderType)
            {
                type = folderType;
                v = wxVariant(type, name);
            }
        }
    }
    if (block.parent != 0)
    {
        pmProjectManager* manager = project.GetProjectManager();
        pmDocumentTemplate* t = manager && hasType ? manager->FindTemplateByTypeName(type) : nullptr;
        block.document = t ? t->CreateDocument() : nullptr;
        if (!block.document)
        {
            // Kept as it was read, and written back unchanged.
            block.document = new pmUnknownDocument(type);
            if (unknownKinds.Index(type) == wxNOT_FOUND)
            {
                unknownKinds.Add(type);
                wxLogWarning(_("The project holds documents of the kind \"%s\", which this version does not know: they are kept and saved back unchanged."),
                             type);
            }
        }
        block.document->SetProject(&project);
        for (const wxVariant& v : values)
            block.document->ReadProperties(v);
    }
    else
    {
        block.root = true;
        block.document = type == pmDataDocument::sm_typeName ? project.GetDataRoot() : project.GetRootDocument();
        if (block.document && block.document->GetTitle() != title)
            block.document->SetTitle(title);
    }
    return block;
}
// Reads the records of a file as pmReadValueRecord does, counting the
// bytes, so that a string longer than a value may be in the XML project
// file is refused before it is read, and named with its place.
class RecordReader
{
public:
    enum Result
    {
        kValue,
        kEnd,       // the END record
        kFailed,    // the file ends inside a record, or a type code the format lacks
        kTooLarge   // a string longer than pmPROJECT_VALUE_LIMIT
    };

    RecordReader(wxInputStream& in, bool utf8, uint64_t offset) : m_in(in), m_utf8(utf8), m_offset(offset) {}

    Result Read(wxVariant& value)
    {
        m_recordStart = m_offset;
        m_name.clear();
        wxUint32 type = 0;
        Result result = String(true, m_name);
        if (result != kValue)
            return result;
        if (!U32(type))
            return kFailed;
        switch (type)
        {
        case pmRECORD_LONG:
        case pmRECORD_BOOL:
        {
            wxUint32 number;
            if (!U32(number))
                return kFailed;
            if (type == pmRECORD_LONG)
                value = wxVariant(long(wxInt32(number)), m_name);
            else
                value = wxVariant(number != 0, m_name);
            break;
        }
        case pmRECORD_DOUBLE:
        {
            unsigned char bytes[10];
            if (!Bytes(bytes, 10))
                return kFailed;
            value = wxVariant(pmDecodeExtended(bytes), m_name);
            break;
        }
        case pmRECORD_STRING:
        {
            wxString text;
            result = String(m_utf8, text);
            if (result != kValue)
                return result;
            value = wxVariant(text, m_name);
            break;
        }
        default:
            // Whatever follows cannot be found again.
            return kFailed;
        }
        return m_name == wxT("END") ? kEnd : kValue;
    }

    // Of the record refused as too large: its name (empty when that was
    // the string refused), where it begins and the length it gives.
    const wxString& Name() const { return m_name; }
    uint64_t RecordStart() const { return m_recordStart; }
    wxUint32 TooLargeLength() const { return m_tooLarge; }

private:
    bool Bytes(void* out, size_t count)
    {
        m_in.Read(out, count);
        m_offset += m_in.LastRead();
        return m_in.LastRead() == count;
    }

    bool U32(wxUint32& value)
    {
        unsigned char bytes[4];
        if (!Bytes(bytes, 4))
            return false;
        value = wxUint32(bytes[0]) | (wxUint32(bytes[1]) << 8) | (wxUint32(bytes[2]) << 16) |
                (wxUint32(bytes[3]) << 24);
        return true;
    }

    Result String(bool utf8, wxString& text)
    {
        wxUint32 count;
        if (!U32(count))
            return kFailed;
        if (count > pmPROJECT_VALUE_LIMIT)
        {
            m_tooLarge = count;
            return kTooLarge;
        }
        m_bytes.resize(count);
        if (count && !Bytes(&m_bytes[0], count))
            return kFailed;
        if (utf8)
            text = wxString::FromUTF8(m_bytes.data(), m_bytes.size());
        if (!utf8 || (text.empty() && !m_bytes.empty()))
        {
            // Not UTF-8 after all: the bytes are kept, read as ISO-8859-1.
            text = wxString(m_bytes.data(), wxConvISO8859_1, m_bytes.size());
        }
        return kValue;
    }

    wxInputStream& m_in;
    const bool m_utf8;
    uint64_t m_offset;
    uint64_t m_recordStart = 0;
    wxUint32 m_tooLarge = 0;
    wxString m_name;
    std::string m_bytes;
};

}  // namespace

pmLegacyTag pmReadLegacyTag(wxInputStream& stream, bool& utf8)
{
    // No tag is longer than a few letters: a longer string is read no
    // further.
    wxUint32 length = 0;
    if (!pmReadRecordU32(stream, length))
        return pmLEGACY_TAG_DAMAGED;
    if (length > 64)
        return pmLEGACY_TAG_OTHER;
    char bytes[64];
    stream.Read(bytes, length);
    if (stream.LastRead() != length)
        return pmLEGACY_TAG_DAMAGED;
    const wxString tag = wxString::FromUTF8(bytes, length);
    utf8 = tag == pmLEGACY_TAG_UTF8;
    if (utf8)
        return pmLEGACY_TAG_KNOWN;
    for (const wxChar* older : kOlderTags)
        if (tag == older)
            return pmLEGACY_TAG_KNOWN;
    return pmLEGACY_TAG_OTHER;
}

pmLegacyTag pmCheckLegacyTag(const wxString& path)
{
    wxLogNull noLog;
    wxFFileInputStream file(path, wxT("rb"));
    bool utf8;
    return file.IsOk() ? pmReadLegacyTag(file, utf8) : pmLEGACY_TAG_DAMAGED;
}

bool pmProject::WriteLegacyTree(const wxString& path)
{
    wxFFile file;
    {
        wxLogNull noLog;
        file.Open(path, wxT("wb"));
    }
    const bool ok = pmWriteLegacyProject(*this, file, path);
    wxLogNull noLog;
    return file.Close() && ok;
}

bool pmWriteLegacyProject(pmProject& project, wxFFile& target, const wxString& path)
{
    bool ok = target.IsOpened();
    wxString problem;
    if (ok)
    {
        wxLogNull noLog;
        {
            wxFFileOutputStream file(target);
            wxBufferedOutputStream out(file);
            pmWriteRecordString(pmLEGACY_TAG_UTF8, out);
            pmVariantArray header;
            project.WriteHeader(header);
            for (const wxVariant& value : header)
                WriteValue(value, out, _("the project"), problem);
            pmWriteEndRecord(out);
            long counter = 0;
            if (project.GetDataRoot())
                project.WriteLegacyDocument(project.GetDataRoot(), out, 0, counter, problem);
            if (project.GetRootDocument())
                project.WriteLegacyDocument(project.GetRootDocument(), out, 0, counter, problem);
            out.Sync();
            // The stream drops the result of its last flush; the
            // file's error flag keeps it (a full disk shows here).
            ok = out.IsOk() && file.IsOk() && !target.Error();
        }
        ok = target.Flush() && !target.Error() && ok;
    }
    if (!problem.empty())
    {
        wxLogError(wxT("%s"), problem);
        return false;
    }
    if (!ok)
        wxLogError(_("Could not save %s: the file could not be written completely (is the disk full?)."), path);
    return ok;
}

bool pmProject::ReadLegacyTree(const wxString& path)
{
    wxFFileInputStream file(path, wxT("rb"));
    if (!file.IsOk())
        return false;
    wxBufferedInputStream in(file);
    pmProjectReadScope scope(path);
    auto damaged = [&path]() {
        wxLogError(_("The project file %s is damaged: it ends early or holds a value that cannot be read."),
                   path);
        return false;
    };

    bool utf8 = false;
    if (pmReadLegacyTag(in, utf8) != pmLEGACY_TAG_KNOWN)
        return damaged();
    const wxFileOffset afterTag = in.TellI();
    RecordReader records(in, utf8, afterTag == wxInvalidOffset ? 0 : uint64_t(afterTag));
    // A value too large to be read names its place; nothing is read then.
    auto tooLarge = [&path, &records](long block) {
        const wxString where = block < 0 ? wxString(_("the header")) : wxString::Format(_("document block %ld"), block + 1);
        if (records.Name().empty())
            wxLogError(_("The project file %s holds a value name of %lu bytes at byte %llu (%s), more than the %llu bytes a value may hold: the project is not read."),
                       path, (unsigned long)records.TooLargeLength(), (unsigned long long)records.RecordStart(), where,
                       (unsigned long long)pmPROJECT_VALUE_LIMIT);
        else
            wxLogError(_("The value \"%s\" at byte %llu of the project file %s (%s) holds %lu bytes, more than the %llu bytes a value may hold: the project is not read."),
                       records.Name(), (unsigned long long)records.RecordStart(), path, where,
                       (unsigned long)records.TooLargeLength(), (unsigned long long)pmPROJECT_VALUE_LIMIT);
        return false;
    };

    // The header block.
    pmVariantArray header;
    long docCount = 0;
    wxVariant value;
    RecordReader::Result result;
    while ((result = records.Read(value)) == RecordReader::kValue)
    {
        if (value.GetName() == sm_valueDocCount)
            docCount = pmVariantToLongOr(value, 0);
        header.Add(value);
    }
    if (result == RecordReader::kTooLarge)
        return tooLarge(-1);
    if (result == RecordReader::kFailed)
        return damaged();
    for (const wxVariant& v : header)
        ReadHeader(v);

    // The document blocks. Nothing is attached to the project before the
    // whole file was read: a damaged file leaves no partial project.
    std::vector<Block> blocks;
    auto discard = [&blocks]() {
        for (Block& block : blocks)
            if (!block.root)
                delete block.document;
        blocks.clear();
    };
    wxArrayString unknownKinds;
    for (long n = 0; n < docCount; ++n)
    {
        pmVariantArray values;
        while ((result = records.Read(value)) == RecordReader::kValue)
            values.Add(value);
        if (result == RecordReader::kTooLarge || result == RecordReader::kFailed)
        {
            discard();
            return result == RecordReader::kTooLarge ? tooLarge(n) : damaged();
        }
        const Block block = MakeBlock(*this, values, pmHTMLFolderDocument::sm_typeName, unknownKinds);
        if (block.document)
            blocks.push_back(block);
    }

    // A parent is looked up among the blocks read; a number that names
    // none (or would make a document its own ancestor) puts the document
    // under the project root, so that it is neither lost nor dropped from
    // the next save. Documents nested too deep fail the read.
    return LinkBlocks(*this, blocks, path);
}

// ---------------------------------------------------------------------------
// The configuration-store format: a group "projtree" whose entries are the
// header values and whose subgroups, at any depth, are the documents.

namespace
{
const wxChar* const kStoreGroup = wxT("path");
const wxChar* const kStoreEntry = wxT("value");

bool IsStoreElement(const pmSimpleHtmlNode* node, const wxChar* name)
{
    return node->GetKind() == pmSimpleHtmlNode::OpenTag && node->GetName() == name;
}

// The values of a group's entries, in file order, read from the store's
// tree where they lie (each entry once, without a look-up by name). False
// when an entry has no type this format knows.
bool ReadStoreEntries(const pmSimpleHtmlNode* group, pmVariantArray& values)
{
    for (const pmSimpleHtmlNode* child = group->GetFirstChild(); child; child = child->GetNext())
    {
        if (!IsStoreElement(child, kStoreEntry))
            continue;
        wxString name, type, text;
        if (!child->GetAttributeValue(wxT("name"), name) || !child->GetAttributeValue(wxT("type"), type))
            return false;
        for (const pmSimpleHtmlNode* node = child->GetNext(); node; node = node->GetNext())
        {
            if (node->GetKind() == pmSimpleHtmlNode::Text)
            {
                text = node->GetText();
                break;
            }
            if (node->GetKind() == pmSimpleHtmlNode::CloseTag)
                break;
        }
        if (type == wxT("string"))
            values.AddString(name, text);
        else if (type == wxT("Integer"))
            values.AddLong(name, wcstol(text.wc_str(), nullptr, 10));
        else if (type == wxT("bool"))
            values.AddBool(name, text != wxT("FALSE"));
        else if (type == wxT("Float"))
            values.AddDouble(name, pmParseProjectDouble(text.ToStdString()));
        else
            return false;
    }
    return true;
}

// Reads the groups below "projtree" as documents. A group's name carries no
// meaning (the tree comes from the parent numbers), so every group is read
// once, where it stands, whatever its name: a name such as "../X1/X2" is
// not followed as a path to another group. The walk keeps its own list of
// groups to visit and goes no deeper than documents may nest.
class StoreReader
{
public:
    explicit StoreReader(pmProject& project) : m_project(project) {}

    ~StoreReader()
    {
        for (Block& block : m_blocks)
            if (!block.root)
                delete block.document;
    }

    std::vector<Block>& Blocks() { return m_blocks; }

    // The documents of the groups below top, each group read once.
    bool ReadDocuments(const pmSimpleHtmlNode* top, const wxString& path)
    {
        std::vector<std::pair<const pmSimpleHtmlNode*, int>> pending;
        std::vector<const pmSimpleHtmlNode*> children;
        auto pushChildren = [&](const pmSimpleHtmlNode* group, int depth) {
            children.clear();
            for (const pmSimpleHtmlNode* child = group->GetFirstChild(); child; child = child->GetNext())
                if (IsStoreElement(child, kStoreGroup))
                    children.push_back(child);
            // Taken from the back: the first child is read first.
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                pending.push_back({*child, depth});
        };
        pushChildren(top, 0);
        while (!pending.empty())
        {
            const pmSimpleHtmlNode* group = pending.back().first;
            const int depth = pending.back().second;
            pending.pop_back();
            if (depth > kMaxDocumentDepth)
            {
                wxString name;
                group->GetAttributeValue(wxT("name"), name);
                wxLogError(_("The project file %s nests groups more than %d levels deep below \"projtree\" (the group \"%s\" is at level %d): the project is not read."),
                           path, kMaxDocumentDepth, name, depth);
                return false;
            }
            pmVariantArray values;
            if (!ReadStoreEntries(group, values))
                return false;
            const Block block = MakeBlock(m_project, values, pmTextFolderDocument::sm_typeName, m_unknownKinds);
            if (block.document)
                m_blocks.push_back(block);
            pushChildren(group, depth + 1);
        }
        return true;
    }

private:
    pmProject& m_project;
    std::vector<Block> m_blocks;
    wxArrayString m_unknownKinds;
};

// A tag's name as the store's parser reads it, in lower case: the bytes
// after the opener up to a blank, "/", ">" or "=". Long names are kept in
// part; two names that agree that far are taken for one.
const size_t kNameKept = 64;
bool EndsName(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>' || c == '=' || c == '"';
}

}  // namespace

bool pmCheckConfigStoreFile(const wxString& path)
{
    wxFFile file;
    {
        wxLogNull noLog;
        if (!file.Open(path, wxT("rb")))
            return true;  // the store names what it cannot open
    }
    const wxFileOffset size = file.Length();
    if (size > pmSimpleHtmlParser::kMaxFileSize)
    {
        wxLogError(_("The project file %s is refused: it has %llu bytes, more than the %llu bytes a file of the configuration-store format may take."),
                   path, (unsigned long long)size, (unsigned long long)pmSimpleHtmlParser::kMaxFileSize);
        return false;
    }
    const uint64_t limit = pmPROJECT_VALUE_LIMIT;
    // A value's element lies one level below its group in the parser.
    const int depthLimit = pmSimpleHtmlParser::kMaxDepth - 1;
    uint64_t offset = 0;      // of the byte looked at
    uint64_t runStart = 0;    // of the text or tag it belongs to
    unsigned long line = 1, runLine = 1;
    // What the byte belongs to: text, a tag, a quoted value in a tag, or a
    // comment (which ends only at "-->").
    enum { kText, kTag, kQuoted, kComment } state = kText;
    std::string tagHead;      // the first bytes of the tag
    std::string name;         // the tag's name, as far as it is kept
    bool nameDone = false;
    char previous = 0, beforePrevious = 0;
    int depth = 0;
    // The elements open at the byte, so that each close tag is checked
    // against the one it closes and none is left open at the end.
    struct Open
    {
        std::string name;
        unsigned long line;
        uint64_t offset;
    };
    std::vector<Open> open;
    auto tooLong = [&](const wxString& what, uint64_t most) {
        wxLogError(_("The project file %s is refused: %s at line %lu (from byte %llu) is longer than the %llu bytes it may take."),
                   path, what, runLine, (unsigned long long)runStart, (unsigned long long)most);
        return false;
    };
    auto damaged = [&](const wxString& what, unsigned long where, uint64_t at) {
        wxLogError(_("The project file %s is refused: it is damaged at line %lu (byte %llu): %s."), path, where,
                   (unsigned long long)at, what);
        return false;
    };
    std::vector<char> piece(1 << 16);
    for (;;)
    {
        const size_t count = file.Read(piece.data(), piece.size());
        if (count == 0)
            break;
        for (size_t i = 0; i < count; ++i, ++offset)
        {
            const char c = piece[i];
            if (c == '\0')
                return damaged(_("it holds a NUL byte"), line, offset);
            if (state == kText && c == '<')
            {
                if (offset - runStart > limit)
                    return tooLong(_("the text"), limit);
                state = kTag;
                runStart = offset;
                runLine = line;
                tagHead.assign(1, c);
                name.clear();
                nameDone = false;
            }
            else if (state == kTag && c == '>')
            {
                state = kText;
                const bool special = tagHead.size() > 1 && (tagHead[1] == '?' || tagHead[1] == '!');
                const bool close = tagHead.size() > 1 && tagHead[1] == '/';
                if (close)
                {
                    if (open.empty())
                        return damaged(wxString::Format(_("the closing tag </%s> closes no open element"), name),
                                       runLine, runStart);
                    if (open.back().name != name)
                        return damaged(wxString::Format(_("the closing tag </%s> does not close <%s> of line %lu"),
                                                        name, open.back().name, open.back().line),
                                       runLine, runStart);
                    open.pop_back();
                    if (name == "path" && depth > 0)
                        --depth;
                }
                else if (!special && previous != '/')
                {
                    if (name == "path" && ++depth > depthLimit)
                    {
                        wxLogError(_("The project file %s is refused: its groups nest more than %d levels deep (line %lu, from byte %llu)."),
                                   path, depthLimit, line, (unsigned long long)runStart);
                        return false;
                    }
                    if (open.size() >= size_t(pmSimpleHtmlParser::kMaxDepth))
                    {
                        wxLogError(_("The project file %s is refused: its elements nest more than %d levels deep (line %lu, from byte %llu)."),
                                   path, pmSimpleHtmlParser::kMaxDepth, line, (unsigned long long)runStart);
                        return false;
                    }
                    open.push_back({name, runLine, runStart});
                }
                runStart = offset + 1;
                runLine = line;
            }
            else if (state == kComment)
            {
                if (c == '>' && previous == '-' && beforePrevious == '-')
                {
                    state = kText;
                    runStart = offset + 1;
                    runLine = line;
                }
                else if (offset - runStart > limit)
                    return tooLong(_("a comment"), limit);
            }
            else if (state != kText)
            {
                if (tagHead.size() < 8)
                    tagHead += c;
                if (state == kQuoted)
                {
                    if (c == '"')
                        state = kTag;
                }
                else if (c == '"')
                    state = kQuoted;
                else if (tagHead == "<!--")
                    state = kComment;
                // The name starts after the opener and any blanks.
                const size_t opener = tagHead.size() > 1 && (tagHead[1] == '/') ? 2 : 1;
                if (state == kTag && !nameDone && tagHead.size() > opener)
                {
                    if (EndsName(c))
                        nameDone = !name.empty();
                    else if (name.size() < kNameKept)
                        name += char(tolower((unsigned char)c));
                }
                const bool declaration = tagHead.compare(0, 2, "<?") == 0;
                const uint64_t most = declaration ? pmXML_DECLARATION_LIMIT : limit;
                if (offset - runStart > most)
                    return tooLong(declaration ? _("the XML declaration") : _("a tag"), most);
            }
            if (c == '\n')
                ++line;
            beforePrevious = previous;
            previous = c;
        }
    }
    if (offset - runStart > limit)
        return tooLong(state == kText ? _("the text") : _("a tag"), limit);
    if (state != kText)
        return damaged(_("the file ends inside the tag that starts there"), runLine, runStart);
    if (!open.empty())
        return damaged(wxString::Format(_("the file ends before <%s>, opened there, is closed"), open.back().name),
                       open.back().line, open.back().offset);
    return true;
}

bool pmProject::ReadConfigTree(wxConfigBase* config)
{
    auto* store = dynamic_cast<pmXMLConfig*>(config);
    if (!store)
        return false;
    const wxString path = store->GetFilename();
    pmProjectReadScope scope(path);
    const wxString oldPath = store->GetPath();
    store->SetPath(wxT("/projtree"));
    const pmSimpleHtmlNode* top = store->GetGroupNode();
    pmVariantArray header;
    bool ok = top && ReadStoreEntries(top, header);
    StoreReader reader(*this);
    ok = ok && reader.ReadDocuments(top, path);
    store->SetPath(oldPath);
    if (!ok)
        return false;
    for (const wxVariant& v : header)
        ReadHeader(v);
    return LinkBlocks(*this, reader.Blocks(), path);
}
