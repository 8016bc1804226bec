/*
 * Keeps a wxConfigBase store as a node tree and finds everything by walking sibling lists. A
 * constructor parses the file or stream and ends in Init, which makes sure there is a root and
 * makes it the current group. SetPath moves m_group and m_path together. Reads and writes go
 * through ReadValue and WriteValue, which use wxConfigPathChanger to step into the key's group and
 * back. An element's closing tag is a sibling after its open tag. A group's contents are children
 * of its open tag, while an entry's text is a sibling between its two tags.
 */
#include "framework/xmlconfig.h"

#include "framework/projectfile.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <cstdlib>
#include <string>

namespace
{
const wxChar* const kGroup = wxT("path");
const wxChar* const kEntry = wxT("value");
const wxChar* const kName = wxT("name");
// ReadValue and WriteValue compare these type names exactly, so the mixed capitals are part of the
// format: an entry typed "integer" would read as Type_Unknown.
const wxChar* const kType = wxT("type");
const wxChar* const kTypeString = wxT("string");
const wxChar* const kTypeInteger = wxT("Integer");
const wxChar* const kTypeBool = wxT("bool");
const wxChar* const kTypeFloat = wxT("Float");

// Without a local file name the application's name serves as the file name. With no application
// object either, the name stays empty, and the store then neither reads nor writes a file.
wxString DefaultFilename(const wxString& localFilename)
{
    if (localFilename.empty() && wxTheApp)
        return wxTheApp->GetAppName();
    return localFilename;
}

// Closing tags carry the same name as their open tag, so the kind is tested too; otherwise each
// element would be counted twice. The name must match in case here, unlike in FindNamedElement.
bool IsElement(const pmSimpleHtmlNode* node, const wxChar* elementName)
{
    return node->GetKind() == pmSimpleHtmlNode::OpenTag && node->GetName() == elementName;
}
}  // namespace

pmXMLConfig::pmXMLConfig(const wxString& appName, const wxString& vendorName, const wxString& localFilename,
                         const wxString& globalFilename)
    : wxConfigBase(appName, vendorName, localFilename, globalFilename, 0),
      m_filename(DefaultFilename(localFilename))
{
    // A file that does not exist is no failure: the parser stays empty, Init starts a new document
    // and marks it modified, and the destructor then tries to write it.
    if (!m_filename.empty() && wxFileName::FileExists(m_filename))
    {
        // A file that cannot be read (or nests without end) is taken for
        // empty, but is never written over: it may hold what its owner
        // still needs.
        const bool parsed = m_parser.ParseFile(m_filename);
        if (m_parser.WasTooDeep() || (!parsed && !m_parser.GetTopLevel()))
        {
            // Init will mark the emptied store as modified, so this flag is what makes Flush
            // refuse and keeps the destructor from replacing the file.
            m_readFailed = true;
            m_parser.Clear();
            wxLogWarning(_("The file %s could not be read as a configuration file; it is left as it is."),
                         m_filename);
        }
    }
    Init();
}

pmXMLConfig::pmXMLConfig(wxInputStream& stream) : wxConfigBase(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0)
{
    std::string bytes;
    char block[1024];
    while (stream.IsOk() && !stream.Eof())
    {
        stream.Read(block, sizeof block);
        // A stream may deliver nothing without reporting its end; stopping here keeps the loop
        // from running on.
        if (stream.LastRead() == 0)
            break;
        bytes.append(block, stream.LastRead());
    }
    wxString text(bytes.data(), *wxConvCurrent, bytes.size());
    // A failed conversion yields an empty string. Bytes that are not valid in the current encoding
    // are therefore read as ISO 8859-1, where each byte stands for one character.
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    m_parser.ParseString(text);
    if (m_parser.WasTooDeep())
        m_parser.Clear();
    // The content came from a stream, but the store still takes the application's name as its
    // file, so a modified store is written there.
    m_filename = DefaultFilename(wxEmptyString);
    Init();
}

pmXMLConfig::~pmXMLConfig()
{
    if (m_modified && !m_filename.empty())
        Flush();
}

// Expects the parser to be either freshly filled or cleared. A tree that was read counts as
// unmodified; an empty one gets a bare XML declaration as its document and counts as modified.
void pmXMLConfig::Init()
{
    if (!m_parser.GetTopLevel())
    {
        m_parser.ParseString(wxT("<?xml version=\"1.0\" ?>\n"));
        m_modified = true;
    }
    else
        m_modified = false;
    // Must come after the parsing above: m_group points into the tree, and after DeleteAll it
    // would still refer to a node of the cleared one.
    ResetPath();
}

void pmXMLConfig::ResetPath()
{
    m_path.clear();
    m_group = m_parser.GetTopLevel();
}

// Looks at direct children only and ignores case in both the element name and the "name"
// attribute; of duplicates the first wins. A null group finds nothing. A node returned here does
// have a "name" attribute, which the rename methods rely on.
pmSimpleHtmlNode* pmXMLConfig::FindNamedElement(pmSimpleHtmlNode* group, const wxString& elementName,
                                                const wxString& name)
{
    if (!group)
        return nullptr;
    for (pmSimpleHtmlNode* child = group->GetFirstChild(); child; child = child->GetNext())
    {
        if (child->GetKind() != pmSimpleHtmlNode::OpenTag || child->GetName().CmpNoCase(elementName) != 0)
            continue;
        const pmSimpleHtmlAttribute* attribute = child->FindAttribute(kName);
        if (attribute && attribute->GetValue().CmpNoCase(name) == 0)
            return child;
    }
    return nullptr;
}

// Moves to a group, creating each one missing on the way, so stepping into an unknown path adds
// empty groups to the tree. An empty path, or "/" alone, leads to the root, whose m_path is the
// empty string.
void pmXMLConfig::SetPath(const wxString& path)
{
    if (path.empty())
    {
        ResetPath();
        return;
    }
    // A relative path continues from the current one, and wxSplitPath resolves the dots: with
    // m_path "/a", the path "b/../c" becomes "/a/b/../c", splits into "a" and "c", and ends as
    // "/a/c".
    const wxString full = path[0] == wxCONFIG_PATH_SEPARATOR ? path : m_path + wxCONFIG_PATH_SEPARATOR + path;
    wxArrayString parts;
    wxSplitPath(parts, full);
    pmSimpleHtmlNode* group = m_parser.GetTopLevel();
    wxString built;
    for (const wxString& part : parts)
    {
        pmSimpleHtmlNode* found = FindNamedElement(group, kGroup, part);
        if (!found)
        {
            found = new pmSimpleHtmlNode(kGroup, pmSimpleHtmlNode::OpenTag);
            found->AddAttribute(kName, part);
            group->AppendChild(found);
            // The closing tag goes beside the open tag, not inside it, as DeleteElement looks for
            // it among the following siblings.
            group->AppendChild(new pmSimpleHtmlNode(kGroup, pmSimpleHtmlNode::CloseTag));
        }
        group = found;
        built += wxCONFIG_PATH_SEPARATOR + part;
    }
    m_group = group;
    m_path = built;
}

pmSimpleHtmlNode* pmXMLConfig::NthChild(const wxChar* elementName, long index) const
{
    if (!m_group || index < 0)
        return nullptr;
    // The index drops only on a match, as && tests the element first. With open a, close a, open b
    // and index 1, a lowers it to 0, the closing tag is passed over, and b is returned. Each call
    // counts from the start, so deleting an element during an enumeration shifts the later ones
    // down by one.
    for (pmSimpleHtmlNode* child = m_group->GetFirstChild(); child; child = child->GetNext())
        if (IsElement(child, elementName) && index-- == 0)
            return child;
    return nullptr;
}

bool pmXMLConfig::GetFirstGroup(wxString& name, long& index) const
{
    index = 0;
    return GetNextGroup(name, index);
}

bool pmXMLConfig::GetNextGroup(wxString& name, long& index) const
{
    pmSimpleHtmlNode* group = NthChild(kGroup, index);
    if (!group)
        return false;
    ++index;
    return group->GetAttributeValue(kName, name);
}

bool pmXMLConfig::GetFirstEntry(wxString& name, long& index) const
{
    index = 0;
    return GetNextEntry(name, index);
}

bool pmXMLConfig::GetNextEntry(wxString& name, long& index) const
{
    pmSimpleHtmlNode* entry = NthChild(kEntry, index);
    if (!entry)
        return false;
    ++index;
    return entry->GetAttributeValue(kName, name);
}

// The flag chooses what is counted, but the descent is through groups either way. A group with one
// entry and a subgroup of two entries gives 1 + 2 = 3 entries, or 1 + 0 = 1 group.
size_t pmXMLConfig::CountRecursive(pmSimpleHtmlNode* group, bool entries) const
{
    size_t count = 0;
    if (!group)
        return 0;
    for (pmSimpleHtmlNode* child = group->GetFirstChild(); child; child = child->GetNext())
    {
        if (IsElement(child, entries ? kEntry : kGroup))
            ++count;
        if (IsElement(child, kGroup))
            count += CountRecursive(child, entries);
    }
    return count;
}

size_t pmXMLConfig::GetNumberOfEntries(bool recursive) const
{
    if (!m_group)
        return 0;
    if (recursive)
        return CountRecursive(m_group, true);
    size_t count = 0;
    for (pmSimpleHtmlNode* child = m_group->GetFirstChild(); child; child = child->GetNext())
        if (IsElement(child, kEntry))
            ++count;
    return count;
}

size_t pmXMLConfig::GetNumberOfGroups(bool recursive) const
{
    if (!m_group)
        return 0;
    if (recursive)
        return CountRecursive(m_group, false);
    size_t count = 0;
    for (pmSimpleHtmlNode* child = m_group->GetFirstChild(); child; child = child->GetNext())
        if (IsElement(child, kGroup))
            ++count;
    return count;
}

bool pmXMLConfig::HasGroup(const wxString& name) const
{
    return FindNamedElement(m_group, kGroup, name) != nullptr;
}

bool pmXMLConfig::HasEntry(const wxString& name) const
{
    return FindNamedElement(m_group, kEntry, name) != nullptr;
}

// Splits the key at its last separator: "/page/size" looks for the entry "size" in the group
// "page", and the former path returns when the path changer goes out of scope. An entry without a
// type counts as missing. One with an unfamiliar type succeeds as Type_Unknown, which the typed
// readers then refuse.
bool pmXMLConfig::ReadValue(const wxString& key, wxString& value, EntryType& type) const
{
    wxConfigPathChanger path(this, key);
    const pmSimpleHtmlNode* entry = FindNamedElement(m_group, kEntry, path.Name());
    wxString typeName;
    if (!entry || !entry->GetAttributeValue(kType, typeName))
        return false;
    value.clear();
    // The text is looked for among the siblings after the open tag. The closing tag ends the
    // search, so an entry without text reads as empty instead of taking the text of the next
    // entry.
    for (const pmSimpleHtmlNode* node = entry->GetNext(); node; node = node->GetNext())
    {
        if (node->GetKind() == pmSimpleHtmlNode::Text)
        {
            value = node->GetText();
            break;
        }
        if (node->GetKind() == pmSimpleHtmlNode::CloseTag)
            break;
    }
    if (typeName == kTypeString)
        type = Type_String;
    else if (typeName == kTypeInteger)
        type = Type_Integer;
    else if (typeName == kTypeBool)
        type = Type_Boolean;
    else if (typeName == kTypeFloat)
        type = Type_Float;
    else
        type = Type_Unknown;
    return true;
}

wxConfigBase::EntryType pmXMLConfig::GetEntryType(const wxString& key) const
{
    wxString value;
    EntryType type;
    return ReadValue(key, value, type) ? type : Type_Unknown;
}

// Writes the whole tree whatever the argument says. Fails when the store has no file name or when
// its file could not be read.
bool pmXMLConfig::Flush(bool)
{
    if (m_filename.empty() || m_readFailed)
        return false;
    return m_parser.WriteFile(m_filename);
}

// Takes plain names in the current group, not paths. The new name must be free, and as names match
// without regard to case, renaming "size" to "Size" is refused: the search finds the entry itself.
bool pmXMLConfig::RenameEntry(const wxString& oldName, const wxString& newName)
{
    pmSimpleHtmlNode* entry = FindNamedElement(m_group, kEntry, oldName);
    if (!entry || FindNamedElement(m_group, kEntry, newName))
        return false;
    entry->FindAttribute(kName)->SetValue(newName);
    return true;
}

bool pmXMLConfig::RenameGroup(const wxString& oldName, const wxString& newName)
{
    pmSimpleHtmlNode* group = FindNamedElement(m_group, kGroup, oldName);
    if (!group || FindNamedElement(m_group, kGroup, newName))
        return false;
    group->FindAttribute(kName)->SetValue(newName);
    return true;
}

bool pmXMLConfig::DeleteElement(pmSimpleHtmlNode* node, const wxChar* elementName)
{
    pmSimpleHtmlNode* parent = node->GetParent();
    if (!parent)
        return false;
    // The next sibling is fetched anew each time because the previous one has just been removed.
    // From open a, text, close a, open b, the text and the closing tag go, the loop stops, and a's
    // open tag follows; b stays. The open tag is last because the walk hangs on it.
    while (pmSimpleHtmlNode* next = node->GetNext())
    {
        const bool last = next->GetKind() == pmSimpleHtmlNode::CloseTag && next->GetName() == elementName;
        parent->RemoveChild(next);
        if (last)
            break;
    }
    parent->RemoveChild(node);
    return true;
}

// The second argument is ignored: a group left empty stays in the tree.
bool pmXMLConfig::DeleteEntry(const wxString& key, bool)
{
    wxConfigPathChanger path(this, key);
    pmSimpleHtmlNode* entry = FindNamedElement(m_group, kEntry, path.Name());
    return entry && DeleteElement(entry, kEntry);
}

bool pmXMLConfig::DeleteGroup(const wxString& key)
{
    wxConfigPathChanger path(this, key);
    pmSimpleHtmlNode* group = FindNamedElement(m_group, kGroup, path.Name());
    if (!group)
        return false;
    // The current group may lie inside the one deleted.
    for (pmSimpleHtmlNode* node = m_group; node; node = node->GetParent())
        if (node == group)
        {
            m_group = nullptr;
            break;
        }
    DeleteElement(group, kGroup);
    path.UpdateIfDeleted();
    return true;
}

// Removes the file as well, then forgets its name, so that neither Flush nor the destructor brings
// it back although Init marks the new document as modified. A file that cannot be removed is only
// logged, and the result is still true.
bool pmXMLConfig::DeleteAll()
{
    m_parser.Clear();
    if (!m_filename.empty() && wxFileName::FileExists(m_filename) && !wxRemoveFile(m_filename))
        wxLogSysError(_("can't delete user configuration file '%s'"), m_filename);
    m_filename.clear();
    m_readFailed = false;
    Init();
    return true;
}

// Like the other typed reads, succeeds only when the stored type is the one asked for, and leaves
// the caller's value untouched otherwise; a number is not handed out as a string.
bool pmXMLConfig::DoReadString(const wxString& key, wxString* value) const
{
    wxString text;
    EntryType type;
    if (!ReadValue(key, text, type) || type != Type_String)
        return false;
    *value = text;
    return true;
}

// Follows wcstol in base 10: reading stops at the first character that is no digit, so "12ab"
// gives 12, and a text without digits gives 0.
bool pmXMLConfig::DoReadLong(const wxString& key, long* value) const
{
    wxString text;
    EntryType type;
    if (!ReadValue(key, text, type) || type != Type_Integer)
        return false;
    *value = wcstol(text.wc_str(), nullptr, 10);
    return true;
}

bool pmXMLConfig::DoReadInt(const wxString& key, int* value) const
{
    long number = 0;
    if (!DoReadLong(key, &number))
        return false;
    *value = int(number);
    return true;
}

bool pmXMLConfig::DoReadDouble(const wxString& key, double* value) const
{
    wxString text;
    EntryType type;
    if (!ReadValue(key, text, type) || type != Type_Float)
        return false;
    // Read the same way in every locale.
    *value = pmParseProjectDouble(text.ToStdString());
    return true;
}

// Only the exact text "FALSE" is false; an empty text or "false" reads as true.
bool pmXMLConfig::DoReadBool(const wxString& key, bool* value) const
{
    wxString text;
    EntryType type;
    if (!ReadValue(key, text, type) || type != Type_Boolean)
        return false;
    *value = text != wxT("FALSE");
    return true;
}

// The format has no type for binary data, so reading and writing it both report failure.
bool pmXMLConfig::DoReadBinary(const wxString&, wxMemoryBuffer*) const
{
    return false;
}

bool pmXMLConfig::WriteValue(const wxString& key, const wxString& value, const wxString& typeName)
{
    wxConfigPathChanger path(this, key);
    if (!m_group)
        return false;
    pmSimpleHtmlNode* entry = FindNamedElement(m_group, kEntry, path.Name());
    if (entry)
    {
        // An entry keeps the type it was created with: writing a bool over an "Integer" entry
        // fails and changes nothing. It has to be deleted first.
        wxString stored;
        if (!entry->GetAttributeValue(kType, stored) || stored != typeName)
            return false;
        pmSimpleHtmlNode* node = entry;
        for (;;)
        {
            pmSimpleHtmlNode* next = node->GetNext();
            if (!next)
                return false;
            if (next->GetKind() == pmSimpleHtmlNode::CloseTag)
            {
                // An entry with no text reaches its closing tag first. A text node is put in
                // before that tag, and as next now points to it, the test below fills it in.
                next = new pmSimpleHtmlNode(kEntry, pmSimpleHtmlNode::Text);
                node->InsertAfter(next);
            }
            if (next->GetKind() == pmSimpleHtmlNode::Text)
            {
                next->SetText(value);
                break;
            }
            node = next;
        }
    }
    else
    {
        // A new entry is three siblings in this order, open tag, text, closing tag, which is the
        // layout ReadValue and DeleteElement walk.
        entry = new pmSimpleHtmlNode(kEntry, pmSimpleHtmlNode::OpenTag);
        entry->AddAttribute(kName, path.Name());
        entry->AddAttribute(kType, typeName);
        m_group->AppendChild(entry);
        auto* text = new pmSimpleHtmlNode(kEntry, pmSimpleHtmlNode::Text);
        text->SetText(value);
        m_group->AppendChild(text);
        m_group->AppendChild(new pmSimpleHtmlNode(kEntry, pmSimpleHtmlNode::CloseTag));
    }
    m_modified = true;
    return true;
}

bool pmXMLConfig::DoWriteString(const wxString& key, const wxString& value)
{
    return WriteValue(key, value, kTypeString);
}

bool pmXMLConfig::DoWriteLong(const wxString& key, long value)
{
    return WriteValue(key, wxString::Format(wxT("%ld"), value), kTypeInteger);
}

bool pmXMLConfig::DoWriteInt(const wxString& key, int value)
{
    return WriteValue(key, wxString::Format(wxT("%d"), value), kTypeInteger);
}

bool pmXMLConfig::DoWriteDouble(const wxString& key, double value)
{
    // Exact, and with a point whatever the locale.
    return WriteValue(key, wxString::FromAscii(pmFormatProjectDouble(value).c_str()), kTypeFloat);
}

// The capitals matter, since DoReadBool compares with "FALSE" exactly.
bool pmXMLConfig::DoWriteBool(const wxString& key, bool value)
{
    return WriteValue(key, value ? wxT("TRUE") : wxT("FALSE"), kTypeBool);
}

bool pmXMLConfig::DoWriteBinary(const wxString&, const wxMemoryBuffer&)
{
    return false;
}
