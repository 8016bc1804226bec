// The older record format of the project file: blocks of named values, one
// for the header and one per document, each document naming its parent by
// a number. Still written for projects that use it.
#include "framework/legacyproject.h"

#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/folderdocument.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/projectreader.h"
#include "framework/unknowndocument.h"
#include "framework/variantarray.h"

#include <wx/config.h>
#include <wx/log.h>
#include <wx/variant.h>
#include <wx/wfstream.h>

#include <map>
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

// Links the documents read into the project's tree (see ReadLegacyTree);
// the blocks are handed over.
void LinkBlocks(pmProject& project, std::vector<Block>& blocks, const wxString& path)
{
    std::map<long, pmDocument*> byId;
    for (const Block& block : blocks)
        if (block.id != 0)
            byId.emplace(block.id, block.document);
    size_t strays = 0;
    for (const Block& block : blocks)
    {
        if (block.root)
            continue;
        auto found = byId.find(block.parent);
        pmDocument* parent = found != byId.end() ? found->second : nullptr;
        if (!parent || parent == block.document || parent->IsDescendantOf(block.document))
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
        pmProjectManager* manager = pmGetProjectManager();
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
}  // namespace

pmLegacyTag pmReadLegacyTag(wxInputStream& stream, bool& utf8)
{
    wxString tag;
    if (!pmReadRecordString(stream, true, tag))
        return pmLEGACY_TAG_DAMAGED;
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
    bool ok;
    wxString problem;
    {
        wxLogNull noLog;
        wxFFileOutputStream file(path, wxT("wb"));
        ok = file.IsOk();
        if (ok)
        {
            {
                wxBufferedOutputStream out(file);
                pmWriteRecordString(pmLEGACY_TAG_UTF8, out);
                pmVariantArray header;
                WriteHeader(header);
                for (const wxVariant& value : header)
                    WriteValue(value, out, _("the project"), problem);
                pmWriteEndRecord(out);
                long counter = 0;
                if (GetDataRoot())
                    WriteLegacyDocument(GetDataRoot(), out, 0, counter, problem);
                if (GetRootDocument())
                    WriteLegacyDocument(GetRootDocument(), out, 0, counter, problem);
                out.Sync();
                // The stream drops the result of its last flush; the
                // file's error flag keeps it (a full disk shows here).
                ok = out.IsOk() && file.IsOk() && !file.GetFile()->Error();
            }
            ok = file.Close() && ok;
        }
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

    // The header block.
    pmVariantArray header;
    long docCount = 0;
    wxVariant value;
    bool failed = false;
    while (pmReadValueRecord(value, in, utf8, &failed))
    {
        if (value.GetName() == sm_valueDocCount)
            docCount = pmVariantToLongOr(value, 0);
        header.Add(value);
    }
    if (failed)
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
        while (pmReadValueRecord(value, in, utf8, &failed))
            values.Add(value);
        if (failed)
        {
            discard();
            return damaged();
        }
        const Block block = MakeBlock(*this, values, pmHTMLFolderDocument::sm_typeName, unknownKinds);
        if (block.document)
            blocks.push_back(block);
    }

    // A parent is looked up among the blocks read; a number that names
    // none (or would make a document its own ancestor) puts the document
    // under the project root, so that it is neither lost nor dropped from
    // the next save.
    LinkBlocks(*this, blocks, path);
    return true;
}

// ---------------------------------------------------------------------------
// The configuration-store format: a group "projtree" whose entries are the
// header values and whose subgroups, at any depth, are the documents.

namespace
{
struct StoreReader
{
    pmProject* project;
    std::vector<Block> blocks;
    wxArrayString unknownKinds;

    ~StoreReader()
    {
        for (Block& block : blocks)
            if (!block.root)
                delete block.document;
    }

    bool ReadDocuments(wxConfigBase& config, int depth)
    {
        // Groups nest no deeper than a design's documents do.
        if (depth > 2000)
            return false;
        pmVariantArray values;
        if (!pmReadConfigGroupValues(values, config))
            return false;
        const Block block = MakeBlock(*project, values, pmTextFolderDocument::sm_typeName, unknownKinds);
        if (block.document)
            blocks.push_back(block);
        return ReadSubgroups(config, depth);
    }

    bool ReadSubgroups(wxConfigBase& config, int depth)
    {
        wxArrayString groups;
        wxString group;
        long cookie = 0;
        for (bool more = config.GetFirstGroup(group, cookie); more; more = config.GetNextGroup(group, cookie))
            groups.Add(group);
        for (const wxString& name : groups)
        {
            const wxString path = config.GetPath();
            config.SetPath(name);
            const bool ok = ReadDocuments(config, depth + 1);
            config.SetPath(path);
            if (!ok)
                return false;
        }
        return true;
    }
};

}  // namespace

bool pmProject::ReadConfigTree(wxConfigBase* config)
{
    if (!config)
        return false;
    pmProjectReadScope scope(GetFilename());
    const wxString oldPath = config->GetPath();
    config->SetPath(wxT("/projtree"));
    pmVariantArray header;
    bool ok = pmReadConfigGroupValues(header, *config);
    StoreReader reader;
    reader.project = this;
    ok = ok && reader.ReadSubgroups(*config, 0);
    config->SetPath(oldPath);
    if (!ok)
        return false;
    for (const wxVariant& v : header)
        ReadHeader(v);
    LinkBlocks(*this, reader.blocks, GetFilename());
    return true;
}
