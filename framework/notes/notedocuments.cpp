/*
 * Keeps a project's HTML pages, text notes and shortcuts, and moves their content between memory
 * and disk. The two file-backed kinds hand their own text string, and for a save a write callback,
 * to shared helpers that keep the loaded and modified flags in step with it. A new note is named
 * and marked loaded, then either filled by an import or saved. A save takes in the open view's
 * content, writes it through a temporary file and empties memory, so code that needs the text
 * afterwards has to load it again. Shortcuts write no file: their target and description travel in
 * the project file.
 */
#include "framework/notes/notedocuments.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/txtstrm.h>
#include <wx/variant.h>

#include <cstring>

#include "base/files/fileops.h"
#include "base/files/filereplace.h"
#include "base/files/textfile.h"
#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "framework/folderdocument.h"
#include "framework/folderview.h"
#include "framework/fwutils.h"
#include "framework/module.h"
#include "framework/notes/noteviews.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"
#include "framework/view.h"

// The macro lets wxWidgets create an object by class name, which needs a constructor callable
// without arguments; the default titles in the header provide it.
wxIMPLEMENT_DYNAMIC_CLASS(pmHTMLDocument, pmDocument);
wxIMPLEMENT_DYNAMIC_CLASS(pmHTMLDocumentNonPersistent, pmHTMLDocument);
wxIMPLEMENT_DYNAMIC_CLASS(pmTextNoteDocument, pmDocument);
wxIMPLEMENT_DYNAMIC_CLASS(pmShortcutDocument, pmDocument);

const wxString pmHTMLDocument::sm_typeName(wxT("html-document"));
const wxString pmTextNoteDocument::sm_typeName(wxT("text-document"));
const wxString pmShortcutDocument::sm_typeName(wxT("shortcut-document"));

namespace
{
// Value names of the project file.
const wxChar* const kFaceName = wxT("facename");
const wxChar* const kPointSize = wxT("pointsize");
const wxChar* const kFamily = wxT("family");
const wxChar* const kInsertionPoint = wxT("insertionpoint");
const wxChar* const kDescription = wxT("description");

// The record kinds of a note data file.
enum
{
    // These numbers are stored in the files, so changing one makes existing notes unreadable. The
    // kind also tells the reader how much follows the name: 4 bytes for a long or bool, 10 for a
    // double, a length and its bytes for a string.
    kRecordLong = 1,
    kRecordDouble = 2,
    kRecordString = 3,
    kRecordBool = 4
};

// Writes the low byte first whatever the machine's own byte order, as ReadUInt32 expects. 300,
// which is 0x12C, becomes 2C 01 00 00.
void AppendUInt32(std::string& out, wxUint32 value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The length counts UTF-8 bytes, not characters: a single "é" is stored as length 2 followed by C3
// A9. A character count would make the reader stop short and take the rest for the next record.
void AppendString(std::string& out, const wxString& text)
{
    wxScopedCharBuffer utf8 = text.utf8_str();
    AppendUInt32(out, wxUint32(utf8.length()));
    out.append(utf8.data(), utf8.length());
}

// A record is the name, the kind and the value, in that order. With both strings length-prefixed,
// the closing END record takes 4+3+4+4+3 = 18 bytes.
void AppendStringRecord(std::string& out, const wxString& name, const wxString& value)
{
    AppendString(out, name);
    AppendUInt32(out, kRecordString);
    AppendString(out, value);
}

// Reads a note data file held in memory, one record after another. Every
// length is checked against what is left, so a cut or damaged file stops
// the reading where it breaks and keeps what came before.
class NoteDataReader
{
public:
    // Only a reference to the bytes is kept, so the string must outlive the reader and stay
    // unchanged while it is in use.
    explicit NoteDataReader(const std::string& bytes) : m_bytes(bytes) {}

    bool ReadUInt32(wxUint32& value)
    {
        // The subtraction cannot wrap, because m_pos never passes the end. Comparing with what is
        // left also avoids adding a length from the file to the position, a sum that could
        // overflow.
        if (m_bytes.size() - m_pos < 4)
            return false;
        value = 0;
        // Without the unsigned cast, a byte such as 0xFF would be negative where char is signed,
        // and its sign bits would overwrite the higher bytes of the value.
        for (int i = 0; i < 4; ++i)
            value |= wxUint32(static_cast<unsigned char>(m_bytes[m_pos + i])) << (8 * i);
        m_pos += 4;
        return true;
    }

    // Reads a length and then that many bytes. If the length is too large, the position has
    // already moved past it, so a caller has to stop after a failure rather than try something
    // else at the same place.
    bool ReadBytes(std::string& out)
    {
        wxUint32 length;
        if (!ReadUInt32(length) || length > m_bytes.size() - m_pos)
            return false;
        out.assign(m_bytes, m_pos, length);
        m_pos += length;
        return true;
    }

    // Passes over a value whose size is known but whose content is not needed; the position stays
    // put when too little is left.
    bool Skip(size_t count)
    {
        if (count > m_bytes.size() - m_pos)
            return false;
        m_pos += count;
        return true;
    }

private:
    const std::string& m_bytes;
    // Offset of the next unread byte. It is at most the size of the bytes, which the length checks
    // above rely on.
    size_t m_pos = 0;
};

wxString DecodeUTF8(const std::string& bytes)
{
    // FromUTF8 gives an empty string for invalid input, so an empty result from non-empty bytes is
    // the sign that decoding failed.
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
    {
        // Not valid UTF-8: each broken byte stands for itself rather than
        // the whole text being lost.
        wxMBConvUTF8 lenient(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
        text = wxString(bytes.data(), lenient, bytes.size());
    }
    return text;
}

// Reads the text and base folder out of a note data file. Names are UTF-8;
// values before an "encoding" record of "utf8" are ISO-8859-1, as older
// versions wrote them.
void ReadNoteData(const std::string& bytes, wxString& text, wxString& baseFolder)
{
    NoteDataReader reader(bytes);
    // Switched on by the encoding record and applied to the values after it, which is why
    // WriteFile puts that record first.
    bool utf8 = false;
    std::string rawName, rawValue;
    // Ends at the END record, at the end of the bytes or at a kind it does not know, since the
    // size of an unknown value cannot be told. The outputs keep whatever was read until then, and
    // a text or cwd record that is absent leaves its output as the caller set it.
    for (;;)
    {
        wxUint32 kind;
        if (!reader.ReadBytes(rawName) || !reader.ReadUInt32(kind))
            return;
        const wxString name = DecodeUTF8(rawName);
        if (kind == kRecordLong || kind == kRecordBool)
        {
            if (!reader.Skip(4))
                return;
            continue;
        }
        if (kind == kRecordDouble)
        {
            // A double takes ten bytes in this format, not the eight of a C++ double; another
            // count would put every later record out of step.
            if (!reader.Skip(10))
                return;
            continue;
        }
        if (kind != kRecordString || !reader.ReadBytes(rawValue))
            return;
        // rawValue was read just above, in the condition that checks the kind. ISO-8859-1 maps
        // each byte to one character, so this branch cannot fail on odd bytes.
        const wxString value = utf8 ? DecodeUTF8(rawValue)
                                    : wxString(rawValue.data(), wxConvISO8859_1, rawValue.size());
        if (name == wxT("END"))
            return;
        if (name == wxT("text"))
            text = value;
        else if (name == wxT("cwd"))
            baseFolder = value;
        else if (name == wxT("encoding") && value == wxT("utf8"))
            utf8 = true;
    }
}

// Takes the open view's content into the note before a save.
void TakeFromView(pmDocument& note)
{
    // Without an open view the document's own content is already the current one.
    if (pmView* view = note.GetView())
        view->TransferToDocument(&note);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared steps

wxString pmEscapeHTML(const wxString& text)
{
    // The quotes are replaced after EscapeMarkup, because otherwise the "&" of each new "&quot;"
    // would itself be escaped to "&amp;quot;".
    wxString escaped = text;
    EscapeMarkup(escaped, false);
    escaped.Replace(wxT("\""), wxT("&quot;"));
    return escaped;
}

// The comparison is for the exact class, not for a base class. That is why
// pmHTMLDocumentNonPersistent has a row of its own although it derives from pmHTMLDocument; a new
// document class needs its own row too.
wxClassInfo* pmGetNoteViewClass(const wxClassInfo* documentClass)
{
    // Naming the view classes here also keeps them in every program that
    // has the documents: the templates find them by name.
    const std::pair<const wxClassInfo*, wxClassInfo*> views[] = {
        {wxCLASSINFO(pmHTMLDocument), wxCLASSINFO(pmHTMLView)},
        {wxCLASSINFO(pmHTMLDocumentNonPersistent), wxCLASSINFO(pmHTMLView)},
        {wxCLASSINFO(pmTextNoteDocument), wxCLASSINFO(pmTextNoteView)},
        {wxCLASSINFO(pmShortcutDocument), wxCLASSINFO(pmShortcutView)},
        {wxCLASSINFO(pmTextFolderDocument), wxCLASSINFO(pmTextFolderView)},
        {wxCLASSINFO(pmHTMLFolderDocument), wxCLASSINFO(pmHTMLFolderView)},
    };
    for (const auto& entry : views)
        if (entry.first == documentClass)
            return entry.second;
    return nullptr;
}

bool pmWriteNoteFile(const wxString& path, const std::string& bytes, bool logFailure,
                     const wxString& title)
{
    if (wxFileName::FileExists(path) && pmIsFileReadOnly(path))
    {
        // The handler may change the file's state, so the attribute is read again afterwards and
        // the write goes on only if the file is now writable.
        pmModule::HandleWriteToReadOnlyFile(path, nullptr);
        if (pmIsFileReadOnly(path))
            return false;
    }
    for (;;)
    {
        // Each attempt makes a new temporary file, so a retry does not build on a half-written
        // one. The target keeps its old content until the replacement below.
        wbTemporaryBeside temporary(path);
        if (temporary.IsOk() && WriteAllBytes(temporary.GetDescriptor(), bytes) && temporary.Finish(true) &&
            temporary.HoldsItsName())
        {
            // A failed replacement ends the write without the question below, which covers only
            // failures to produce the temporary file.
            if (!pmReplaceFileWithRetry(temporary.GetName(), path, wxEmptyString, false))
            {
                if (logFailure)
                    wxLogError(_("Could not save %s (%s)."), path, title);
                return false;
            }
            return true;
        }
        if (AskUser(wxString::Format(_("Sorry, could not write to %s.\nTry again?"), path),
                    _("File Saving Problem"), wxYES_NO | wxICON_QUESTION) != wxYES)
        {
            if (logFailure)
                wxLogError(_("Could not save %s (%s)."), path, title);
            return false;
        }
    }
}

// The steps depend on order: the name is set first because GetFullPath is built from it for the
// calls that follow.
bool pmPrepareNewNoteFile(pmDocument& note, const wxString& extension)
{
    pmProject* project = note.GetProject();
    if (!project)
        return false;
    const wxString name = project->MakeNewFileName(wxT("doc-"), extension);
    if (name != note.GetFilename())
        note.SetFilename(name);
    note.SetCreated(wxDateTime::Now());
    project->SetModified(true);
    project->AddNewFile(note.GetFullPath());
    // The path may still be listed for deletion by an earlier note of the same name; left there,
    // the next project save would delete the new note's file.
    project->CancelFileDeletion(note.GetFullPath());
    if (!note.IsModified())
        note.SetModified(true);
    // pmSaveNote does nothing for a note that is not loaded, so without this the first Save of a
    // new note would write no file.
    note.SetLoaded(true);
    return true;
}

// The callback writes the document's own text, and content must be that same string: it is emptied
// here once the callback has reported success.
bool pmSaveNote(pmDocument& note, const std::function<bool(const wxString&)>& write,
                wxString& content)
{
    TakeFromView(note);
    // A note without a file has nowhere to go: its content stays in memory.
    if (!note.IsLoaded() || note.GetFilename().empty())
        return true;
    const wxString path = note.GetFullPath();
    while (!write(path))
    {
        pmProjectManager* manager = pmManagerOf(&note);
        // With no manager there is nobody to ask, so the failure counts as a cancel and the loop
        // cannot run for ever.
        int answer = manager ? manager->ReportDocumentSaveFailure(&note, path) : pmSAVE_FAILURE_CANCEL;
        if (answer == pmSAVE_FAILURE_RETRY)
            continue;
        if (answer == pmSAVE_FAILURE_CANCEL)
            return false;
        // Going on without the file: the content stays in memory, still
        // modified, so that nothing is lost until a later save succeeds.
        note.SetUnsavedContent(true);
        return true;
    }
    // Reached only after a successful write. Text and loaded flag go together, so that the next
    // use reads the file instead of taking the emptied string for the note.
    note.SetUnsavedContent(false);
    content.clear();
    note.SetModified(false);
    note.SetLoaded(false);
    return true;
}

bool pmLoadPlainNote(pmDocument& note, wxString& content)
{
    const wxString path = note.GetFullPath();
    if (note.GetFilename().empty())
        return true;
    if (!wxFileName::FileExists(path))
    {
        content.clear();
        return true;
    }
    // The file is read into a local string, so a file that is too large or unreadable leaves the
    // note's present content alone.
    wxString text;
    if (!CheckFileSizeForReading(path, wbNOTE_FILE_LIMIT) || !pmLoadTextFile(path, text, wxEmptyString, true))
        return false;
    content = text;
    note.SetModified(false);
    note.SetLoaded(true);
    return true;
}

int pmFindInNote(pmDocument& note, wxString& content, const wxString& pattern, int flags)
{
    if (!note.IsLoaded())
        note.Load();
    // The position is found before the release, which may empty the very string being searched.
    int found = pmFindInNoteText(content, pattern, flags);
    pmReleaseNote(note, content);
    return found;
}

void pmReleaseNote(pmDocument& note, wxString& content)
{
    if (!pmCanReleaseNote(note))
        return;
    content.clear();
    note.SetLoaded(false);
}

// Both strings are lowered as copies, so the note's text is untouched. "me" in "Read Me" gives 5
// when case is ignored and -1 otherwise; an empty pattern is found at 0.
int pmFindInNoteText(const wxString& text, const wxString& pattern, int flags)
{
    wxString haystack = text, needle = pattern;
    if (flags & pmSEARCH_IGNORE_CASE)
    {
        haystack.MakeLower();
        needle.MakeLower();
    }
    size_t pos = haystack.find(needle);
    return pos == wxString::npos ? -1 : int(pos);
}

bool pmCanReleaseNote(const pmDocument& note)
{
    return !note.GetView() && !note.GetFilename().empty();
}

// Nothing is deleted here, only scheduled with the project. A note without a project or file name,
// or one that does not own its file, has nothing to schedule and still succeeds.
bool pmDeleteNoteFile(pmDocument& note)
{
    if (note.OwnsFile() && note.GetProject() && !note.GetFilename().empty())
        note.GetProject()->ScheduleFileDeletion(note.GetFullPath());
    return true;
}

bool pmIsMovingDocuments(const pmDocument& original)
{
    pmProjectManager* manager = pmManagerOf(&original);
    // Without a manager the copy counts as a plain one and does not take over the file.
    return manager && manager->GetDocumentOperations().GetKeepClipboardFiles();
}

std::string pmNoteFileBytes(const wxString& text)
{
    // The buffer's own length is used instead of a search for a terminator, so a null character
    // inside the text does not cut the file short.
    wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// ---------------------------------------------------------------------------
// pmHTMLDocument

pmHTMLDocument::pmHTMLDocument(const wxString& title) : pmDocument(title)
{
    SetTypeName(sm_typeName);
    SetIconName(wxT("text"));
    SetTransient(true);
}

bool pmHTMLDocument::OnNewDocument()
{
    if (!pmPrepareNewNoteFile(*this, wxT("htn")))
        return false;
    // A pending import supplies the content, so the initial save is needed only when there is
    // none. That save also unloads the note, as every successful pmSaveNote does.
    if (ImportPendingFile())
        return true;
    Save();
    return true;
}

bool pmHTMLDocument::DeleteOwnedFile()
{
    return pmDeleteNoteFile(*this);
}

bool pmHTMLDocument::Save()
{
    // WriteFile is virtual, so a derived class can change the file format and keep the retry and
    // flag handling of pmSaveNote.
    return pmSaveNote(*this, [this](const wxString& path) { return WriteFile(path); }, m_text);
}

bool pmHTMLDocument::WriteFile(const wxString& path)
{
    std::string bytes;
    // This record has to come first: ReadNoteData decodes as ISO-8859-1 until it has met it, and
    // non-ASCII text placed earlier would come back garbled.
    AppendStringRecord(bytes, wxT("encoding"), wxT("utf8"));
    AppendStringRecord(bytes, wxT("text"), m_text);
    AppendStringRecord(bytes, wxT("type"), GetTypeName());
    AppendStringRecord(bytes, wxT("cwd"), m_baseFolder);
    AppendStringRecord(bytes, wxT("END"), wxT("END"));
    return pmWriteNoteFile(path, bytes, false, GetTitle());
}

bool pmHTMLDocument::Load()
{
    // A page without a file has its content in memory already, so it only needs the flags.
    if (GetFilename().empty())
    {
        SetModified(false);
        SetLoaded(true);
        return true;
    }
    const wxString path = GetFullPath();
    if (!wxFileName::FileExists(path))
    {
        m_text.clear();
        return true;
    }
    // A page too large to show is not read; the message names it.
    if (!CheckFileSizeForReading(path, wbNOTE_FILE_LIMIT))
        return false;
    std::string bytes;
    {
        // Silences the toolkit's log messages for the read alone; the block ends before the
        // records are decoded.
        wxLogNull quiet;
        if (!pmReadFileBytes(path, bytes, wbNOTE_FILE_LIMIT))
            return false;
    }
    // The folder starts from the present value, so a file without a cwd record leaves it as it is,
    // while the text starts empty and is replaced in any case.
    wxString text, folder = m_baseFolder;
    ReadNoteData(bytes, text, folder);
    m_text = text;
    m_baseFolder = folder;
    SetModified(false);
    SetLoaded(true);
    return true;
}

void pmHTMLDocument::CopyPage(const pmHTMLDocument& source)
{
    m_text = source.m_text;
    m_baseFolder = source.m_baseFolder;
}

pmDocument* pmHTMLDocument::Clone() const
{
    auto* copy = new pmHTMLDocument(GetTitle());
    copy->CopyFrom(*this);
    copy->CopyPage(*this);
    // In a move the copy stands for the same note, so it keeps the original's file name, and the
    // pending import is dropped because the content is already in that file.
    if (pmIsMovingDocuments(*this))
    {
        copy->SetFilename(GetFilename());
        copy->SetPendingImportFile(wxEmptyString);
    }
    return copy;
}

int pmHTMLDocument::FindText(const wxString& text, int start, int flags)
{
    return pmFindInNote(*this, m_text, text, flags);
}

bool pmHTMLDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    WriteHTMLTitle(stream);
    if (!IsLoaded())
        Load();
    // The page is markup already and goes out as it stands, unlike a text note, which passes
    // through pmWriteTextAsHTML.
    stream << m_text;
    // The page stays in memory: the next display needs it at once.
    if (pmCanReleaseNote(*this))
        SetLoaded(false);
    return true;
}

wxString pmHTMLDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtFolder"));
}

pmHTMLDocumentNonPersistent::pmHTMLDocumentNonPersistent(const wxString& title)
    : pmHTMLDocument(title)
{
}

// No file name is assigned, and that is what keeps the page in memory: pmSaveNote returns early
// for a note without one, and neither a search nor an export releases it.
bool pmHTMLDocumentNonPersistent::OnNewDocument()
{
    if (!IsModified())
        SetModified(true);
    SetLoaded(true);
    return true;
}

pmDocument* pmHTMLDocumentNonPersistent::Clone() const
{
    auto* copy = new pmHTMLDocumentNonPersistent(GetTitle());
    copy->CopyFrom(*this);
    copy->CopyPage(*this);
    return copy;
}

// ---------------------------------------------------------------------------
// Font attributes

void pmNoteFont::Write(pmVariantArray& values) const
{
    values.AddString(kFaceName, m_faceName);
    values.AddLong(kPointSize, m_pointSize);
    values.AddLong(kFamily, m_family);
}

// True means the value was one of the three font values and is used up; false lets the caller try
// other names. The present number is passed as the fallback for a value that does not convert.
bool pmNoteFont::Read(const wxVariant& value)
{
    const wxString& name = value.GetName();
    if (name == kFaceName)
        m_faceName = value.GetString();
    else if (name == kPointSize)
        m_pointSize = pmVariantToLongOr(value, m_pointSize);
    else if (name == kFamily)
        m_family = pmVariantToLongOr(value, m_family);
    else
        return false;
    return true;
}

// ---------------------------------------------------------------------------
// pmTextNoteDocument

pmTextNoteDocument::pmTextNoteDocument(const wxString& title) : pmDocument(title)
{
    SetTypeName(sm_typeName);
    SetIconName(wxT("text"));
}

bool pmTextNoteDocument::OnNewDocument()
{
    if (!pmPrepareNewNoteFile(*this, wxT("txt")))
        return false;
    if (ImportPendingFile())
        return true;
    Save();
    return true;
}

bool pmTextNoteDocument::DeleteOwnedFile()
{
    return pmDeleteNoteFile(*this);
}

bool pmTextNoteDocument::Save()
{
    return pmSaveNote(*this, [this](const wxString& path) { return WriteFile(path); }, m_text);
}

bool pmTextNoteDocument::WriteFile(const wxString& path)
{
    return pmWriteNoteFile(path, pmNoteFileBytes(m_text), true, GetTitle());
}

bool pmTextNoteDocument::Load()
{
    if (pmLoadPlainNote(*this, m_text))
        return true;
    // Unloaded after a failed read, the note is passed over by pmSaveNote, so a file that could
    // not be read is not overwritten.
    SetModified(false);
    SetLoaded(false);
    return false;
}

pmDocument* pmTextNoteDocument::Clone() const
{
    auto* self = const_cast<pmTextNoteDocument*>(this);
    // The copy takes its text from memory, and after a save that text is gone, so it is read back
    // first. Load changes the document, hence the cast away from const.
    if (!IsLoaded())
        self->Load();
    auto* copy = new pmTextNoteDocument(GetTitle());
    copy->CopyFrom(*this);
    copy->m_text = m_text;
    copy->m_font = m_font;
    copy->m_insertionPoint = m_insertionPoint;
    if (pmIsMovingDocuments(*this))
    {
        copy->SetFilename(GetFilename());
        // The moved note's own file must not be copied onto itself.
        copy->SetPendingImportFile(wxEmptyString);
    }
    return copy;
}

bool pmTextNoteDocument::WriteProperties(pmVariantArray& values)
{
    pmDocument::WriteProperties(values);
    m_font.Write(values);
    values.AddLong(kInsertionPoint, m_insertionPoint);
    return true;
}

bool pmTextNoteDocument::ReadProperties(const wxVariant& value)
{
    // Each value of the project file is offered in turn to the base class, the font and this
    // class; the first to know its name takes it, and false reports a name none of them knows.
    if (pmDocument::ReadProperties(value))
        return true;
    if (m_font.Read(value))
        return true;
    if (value.GetName() == kInsertionPoint)
    {
        m_insertionPoint = pmVariantToLongOr(value, m_insertionPoint);
        return true;
    }
    return false;
}

int pmTextNoteDocument::FindText(const wxString& text, int start, int flags)
{
    return pmFindInNote(*this, m_text, text, flags);
}

bool pmTextNoteDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    WriteHTMLTitle(stream);
    if (!IsLoaded())
        Load();
    pmWriteTextAsHTML(stream, m_text);
    // Must follow the writing, since it can empty m_text.
    pmReleaseNote(*this, m_text);
    return true;
}

wxString pmTextNoteDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtText"));
}

// ---------------------------------------------------------------------------
// pmShortcutDocument

pmShortcutDocument::pmShortcutDocument(const wxString& title, const wxString& description)
    : pmDocument(title), m_description(description)
{
    SetTypeName(sm_typeName);
    SetIconName(wxT("shortcut"));
}

bool pmShortcutDocument::OnNewDocument()
{
    pmProject* project = GetProject();
    const wxString folder = project ? project->GetDataFolder() : wxString();
    wxString chosen = ChooseFileToOpen(_("Choose an existing file"), folder, wxEmptyString,
                                       _("All files (*)|*"));
    // Cancelling the file dialog leaves the name empty, and the new shortcut is then refused.
    if (chosen.empty())
        return false;
    return SetTarget(MakeStoredTarget(chosen));
}

bool pmShortcutDocument::SetTarget(const wxString& path)
{
    SetCreated(wxDateTime::Now());
    SetFilenameIfChanged(path);
    if (pmProject* project = GetProject())
    {
        project->SetModified(true);
        // The target may be a file that a deleted note left on the deletion list; now that a
        // shortcut points to it, it has to stay. The name is set above because GetFullPath depends
        // on it.
        project->CancelFileDeletion(GetFullPath());
    }
    // The project was marked instead of the document, because the target is kept in the project
    // file.
    SetModified(false);
    SetLoaded(true);
    return true;
}

wxString pmShortcutDocument::MakeStoredTarget(const wxString& chosenPath) const
{
    // Only a file inside the data folder is stored relative to it: one
    // elsewhere keeps its full path, as one on another drive would, so that
    // moving the project does not quietly point the shortcut at another file.
    wxFileName name(chosenPath);
    pmProject* project = GetProject();
    const wxString folder = project ? project->GetDataFolder() : wxString();
    // MakeRelativeTo changes the object it is called on, so it works on a second one and the full
    // path survives if the result is rejected. With the data folder /p/data, /p/data/a/b.txt is
    // stored as a/b.txt, while /p/x.txt would become ../x.txt and so keeps its full path.
    wxFileName relative(chosenPath);
    if (!folder.empty() && relative.MakeRelativeTo(folder) &&
        !relative.GetFullPath().StartsWith(wxT("..")))
        name = relative;
    wxString stored = name.GetFullPath();
    stored.Replace(wxT("\\"), wxT("/"));
    return stored;
}

wxString pmShortcutDocument::GetTargetPath(const wxString& target) const
{
    // An empty target stays empty instead of turning into a path based on the data folder; Launch
    // relies on this to refuse it.
    if (target.empty())
        return target;
    pmProject* project = GetProject();
    return project ? project->GetFullPath(target) : target;
}

bool pmShortcutDocument::Launch(const wxString& target)
{
    const wxString path = GetTargetPath(target);
    if (path.empty())
        return false;
    pmProjectManager* manager = pmManagerOf(this);
    return manager ? manager->OpenFileExternally(path, this) : pmShellOpenDocument(path);
}

bool pmShortcutDocument::Save()
{
    // Taking in the view's edits is the whole save here: the values reach disk through
    // WriteProperties when the project is written.
    TakeFromView(*this);
    SetModified(false);
    return true;
}

bool pmShortcutDocument::Load()
{
    // There is no content to read, so the shortcut counts as loaded at once.
    SetLoaded(true);
    return true;
}

pmDocument* pmShortcutDocument::Clone() const
{
    auto* copy = new pmShortcutDocument(GetTitle());
    copy->CopyFrom(*this);
    copy->m_description = m_description;
    if (pmIsMovingDocuments(*this))
        copy->SetFilename(GetFilename());
    // A plain copy has no target of its own yet: it asks for one when it is
    // put into a project, and the target is no file to import.
    copy->SetPendingImportFile(wxEmptyString);
    return copy;
}

bool pmShortcutDocument::WriteProperties(pmVariantArray& values)
{
    pmDocument::WriteProperties(values);
    values.AddString(kDescription, m_description);
    return true;
}

bool pmShortcutDocument::ReadProperties(const wxVariant& value)
{
    if (value.GetName() == kDescription)
    {
        m_description = value.GetString();
        return true;
    }
    return pmDocument::ReadProperties(value);
}

// The stored target is searched before the description. The result is a position in whichever of
// the two matched, so it tells that there is a match but not where it lies.
int pmShortcutDocument::FindText(const wxString& text, int start, int flags)
{
    int found = pmFindInNoteText(GetFilename(), text, flags);
    if (found >= 0)
        return found;
    return pmFindInNoteText(m_description, text, flags);
}

bool pmShortcutDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    WriteHTMLTitle(stream);
    const wxString target = GetFilename();
    // The target and description come from the project file: both are
    // escaped, the target also for its place inside a quoted attribute.
    stream << wxT("<a href=\"") << pmEscapeHTML(target) << wxT("\" target=\"_new\">");
    // The target is written twice, above as the link's address and here as its visible text, and
    // each place has its own escaping.
    pmWriteTextAsHTML(stream, target);
    stream << wxT("</a>\r\n") << wxT("<BR>\r\n");
    if (!m_description.empty())
    {
        pmWriteTextAsHTML(stream, m_description);
        stream << wxT("<P>\r\n");
    }
    return true;
}

wxString pmShortcutDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtShortcut"));
}
