/*
 * Turns the project's settings into what code generation needs by way of text, names and counts:
 * expanded comment templates, completed file names, the header of string symbols, and the tables
 * of identifiers in use. Null settings yield empty text and names, which the callers here take as
 * nothing to do. Two stores are shared: the string symbols and flags in wbGenerationState, which
 * must be filled before the symbols header is written, and the counts of the identifier pass.
 * Those counts describe the project once CollectIdentifiers has run without a start document; the
 * use queries then read them.
 */
#include "codegen/projectsymbols.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/convauto.h>
#include <wx/strconv.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

#include <map>
#include <memory>

#include "base/files/textfile.h"
#include "base/system/clock.h"
#include "codegen/generationstate.h"
#include "codegen/stringliteral.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifiercounts.h"
#include "model/identifierpass.h"
#include "model/identifiers.h"
#include "model/proxy.h"

namespace
{
// The uses counted by the last pass over a project: the counts of the
// identifier pass, so that every pass reads one table.
wbIdentifierCounts& Uses()
{
    return wbGetIdentifierPassCounts();
}

// An absolute name, or a missing folder, leaves the name as written. Otherwise exactly one
// separator is ensured: "/p" and "/p/" both turn "a.h" into "/p/a.h".
wxString InFolder(const wxString& folder, const wxString& name)
{
    if (folder.empty() || wxFileName(name).IsAbsolute())
        return name;
    return folder + (folder.EndsWith(wxT("/")) ? wxT("") : wxT("/")) + name;
}

const wxString& TemplateOfKind(const wbProjectGenerationSettings& data, int kind)
{
    // Static because the function returns a reference, which must outlive the call for an unknown
    // kind too.
    static const wxString none;
    switch (kind)
    {
    case 0: return data.m_cppHeaderComment;
    case 1: return data.m_cppImplementationComment;
    case 2: return data.m_cppSymbolsFileComment;
    case 3: return data.m_cppHeaderPreamble;
    case 4: return data.m_cppImplementationPreamble;
    case 5: return data.m_cppFunctionDeclarationComment;
    case 6: return data.m_cppFunctionImplementationComment;
    default: return none;
    }
}

// The conversion of the project's source encoding.
std::unique_ptr<wxMBConv> SourceConversion(const wxString& encoding)
{
    // With no encoding named, wxConvAuto looks at the file's own byte order mark before falling
    // back on other conversions.
    if (encoding.empty() || encoding == wxT("<System>"))
        return std::unique_ptr<wxMBConv>(new wxConvAuto);
    return std::unique_ptr<wxMBConv>(new wxCSConv(encoding));
}
}  // namespace

wxString ExpandCodeTemplate(int kind, const wxString& headerName, const wxString& sourceName,
                            const wxString& symbolsName, const wbProjectGenerationSettings* data,
                            const wxString& body)
{
    if (!data)
        return wxString();
    wxString text = TemplateOfKind(*data, kind);
    text.Replace(wxT("%COPYRIGHT%"), data->m_copyrightString);
    text.Replace(wxT("%HEADER-FILENAME%"), headerName);
    text.Replace(wxT("%SOURCE-FILENAME%"), sourceName);
    text.Replace(wxT("%SYMBOLS-FILENAME%"), symbolsName);
    // One moment for every place the template names it.
    text.Replace(wxT("%DATE%"), wbFileStampNow());
    text.Replace(wxT("%AUTHOR%"), data->m_userName);
    // Comes last so that generated code which happens to contain a placeholder such as %DATE% is
    // inserted unchanged.
    text.Replace(wxT("%BODY%"), body);
    return text;
}

// An empty setting gives an empty name even when an absolute path is asked for, so callers can
// test the result for "no such file". With the folder "/p", an archive setting of "out/app"
// becomes "/p/out/app.zip", while "app.dat" keeps its own extension.
wxString GetProjectFilename(wbProjectFileKind kind, const wbProjectGenerationSettings* data,
                            const wxString& projectFolder, bool absolute)
{
    if (!data)
        return wxString();
    // Indexed directly by the kind, without a range check: the rows must stand in the order of the
    // wbProjectFileKind values, and a new kind needs its row at the matching place.
    static const struct
    {
        wxString wbProjectGenerationSettings::*setting;
        const wxChar* extension;
    } kinds[] = {
        {&wbProjectGenerationSettings::m_resourceFileHeader, wxT("h")},
        {&wbProjectGenerationSettings::m_resourceFileImplementation, wxT("cpp")},
        {&wbProjectGenerationSettings::m_resourceArchive, wxT("zip")},
        {&wbProjectGenerationSettings::m_xrcFilename, wxT("xrc")},
        {&wbProjectGenerationSettings::m_resourceXrcCpp, wxT("cpp")},
    };
    wxString name = data->*kinds[kind].setting;
    if (name.empty())
        return name;
    if (absolute)
        name = InFolder(projectFolder, name);
    if (wxFileName(name).GetExt().empty())
        name += wxString(wxT(".")) + kinds[kind].extension;
    return name;
}

namespace
{
wxString ProjectFilename(wbProjectFileKind kind, pmProject* project, bool absolute)
{
    if (!project)
        return wxString();
    return GetProjectFilename(kind, wbFindProjectDesignData(project), project->GetDataFolder(), absolute);
}
}  // namespace

wxString GetResourceArchiveFilename(pmProject* project, bool absolute)
{
    return ProjectFilename(wbRESOURCE_ARCHIVE_FILE, project, absolute);
}

wxString GetGlobalXRCFilename(pmProject* project, bool absolute)
{
    return ProjectFilename(wbGLOBAL_XRC_FILE, project, absolute);
}

wxString GetXRCSourceFilename(pmProject* project, bool absolute)
{
    return ProjectFilename(wbXRC_SOURCE_FILE, project, absolute);
}

bool AddResourceImplementationFile(wxArrayString& files, const wbProjectGenerationSettings* data,
                                   const wxString& projectFolder, bool absolute)
{
    // Existence is tested on the full path whichever form is added, because a relative name would
    // be looked up in the current directory instead of the project's folder.
    const wxString full = GetProjectFilename(wbRESOURCE_IMPLEMENTATION_FILE, data, projectFolder, true);
    const wxString stored = GetProjectFilename(wbRESOURCE_IMPLEMENTATION_FILE, data, projectFolder, false);
    if (!stored.empty() && wxFileName::FileExists(full))
    {
        const wxString& name = absolute ? full : stored;
        if (files.Index(name) == wxNOT_FOUND)
            files.Add(name);
    }
    return true;
}

namespace
{
// The lines of an existing symbols file above its first definition; empty
// when there is no such file.
wxString ExistingFileHead(const wxString& path, const wxString& encoding)
{
    wxString old;
    if (!wxFileExists(path) || !LoadTextFileWithEncoding(path, old, encoding, true))
        return wxString();
    // Without carriage returns the search below finds a definition after either style of line
    // ending.
    old.Replace(wxT("\r"), wxEmptyString);
    // A definition on the very first line has no newline before it, so the search below would miss
    // it and count it as part of the head.
    if (old.StartsWith(wxT("#define ")))
        return wxString();
    const int first = old.Find(wxT("\n#define "));
    // The added one keeps the newline that ends the head: in "// a\n#define X 1" the match is at
    // 4, and the first 5 characters are "// a\n". A file without definitions is all head.
    return first == wxNOT_FOUND ? old : old.Left(first + 1);
}
}  // namespace

// Whatever stands above the first definition of an existing file is carried over, its old date
// stamp included, and newHead serves only when there is no such text. From the first definition
// down the file is rebuilt from the symbol table, so definitions no longer in the table disappear,
// as does anything written between them.
bool wbSaveStringSymbolsFile(const wxString& path, const wxString& newHead, bool translate,
                             const wxString& encoding)
{
    wxString text = ExistingFileHead(path, encoding);
    if (text.empty())
        text = newHead;
    const wbStringSymbolTable& table = wbGenerationState::Get().m_symbols;
    for (size_t i = 0; i < table.GetCount(); ++i)
    {
        const wxString& value = table.GetValue(i);
        wxString valueCode;
        if (table.IsCode(i))
            // An extracted literal is already a complete expression.
            valueCode = value;
        else if (value.empty())
            valueCode = wxT("wxT(\"\")");
        else
            // A named text is a text, whatever it starts with: its quotes
            // are escaped like any literal's.
            valueCode = wbStringLiteral::Literal(value, !translate);
        text += wxT("#define ") + table.GetName(i) + wxT(" ") + valueCode + wxT("\n");
    }
    return SaveTextFileWithRetry(path, text, nullptr, encoding, true);
}

bool WriteStringsSymbolsFile(const wbProjectGenerationSettings* data, const wxString& projectFolder)
{
    return wbWriteStringsSymbolsFile(data, GetProjectFilename(wbRESOURCE_HEADER_FILE, data, projectFolder, true));
}

// The settings are copied into the shared generation state before the early return, so the call
// matters even when no file is written. Null settings leave the state as it was. True also covers
// the case of nothing to write.
bool wbWriteStringsSymbolsFile(const wbProjectGenerationSettings* data, const wxString& header)
{
    wbGenerationState& state = wbGenerationState::Get();
    if (data)
    {
        state.m_translateStrings = data->m_translateStrings;
        state.m_extractStrings = data->m_extractStrings;
        state.m_unicodeEscapes = data->m_makeUnicodeStrings;
        state.m_xrcMode = data->m_workingMode == 2 || data->m_workingMode == 3;
    }
    if (!data || header.empty() || !state.m_extractStrings)
        return true;
    wxFileName name(header);
    // The symbols go beside the resource header: "inc/app.h" leads to "inc/app_symbols.h".
    name.SetName(name.GetName() + wxT("_symbols"));
    name.SetExt(wxT("h"));
    const wxString path = name.GetFullPath();
    // The stamp line keeps the head from being empty even when the template is.
    const wxString head =
        ExpandCodeTemplate(2, wxString(), wxString(), name.GetFullName(), data, wxString()) +
        wxT("// Generated by Formwrighter ") + wbFileStampNow() + wxT("\n");
    return wbSaveStringSymbolsFile(path, head, state.m_translateStrings, data->m_sourceEncoding);
}

// Registers the names defined in the headers the settings list, so that they are known along with
// their numbers. A file that is missing is passed over silently, one that cannot be read is
// logged, and the rest are still loaded.
void LoadExternalSymbols(const wbProjectGenerationSettings* data, const wxString& projectFolder)
{
    if (!data || data->m_externalSymbolFilenames.empty())
        return;
    InitGlobalIdTable();
    // Adjacent separators give an empty item, which names the folder itself.
    for (wxString item : wxStringTokenize(data->m_externalSymbolFilenames, wxT(",;|"), wxTOKEN_RET_EMPTY_ALL))
    {
        item.Trim().Trim(false);
        const wxString path = InFolder(projectFolder, item);
        // Also drops the empty items, since a folder is not a file.
        if (!wxFileName::FileExists(path))
            continue;
        std::unique_ptr<wxMBConv> conversion = SourceConversion(data->m_sourceEncoding);
        wxTextFile file;
        if (!file.Open(path, *conversion))
        {
            wxLogError(_("Could not open %s\nPlease check the source encoding in your Project settings."), path);
            continue;
        }
        for (size_t i = 0; i < file.GetLineCount(); ++i)
        {
            wxString line = file[i];
            if (!line.Contains(wxT("#define")))
                continue;
            line.Trim().Trim(false);
            // Runs of spaces count as one separator, so definitions aligned in columns split into
            // the same three words.
            wxArrayString words = wxStringTokenize(line, wxT(" "), wxTOKEN_STRTOK);
            if (words.size() < 2 || words[1].empty())
                continue;
            long value = -1;
            // The value is set again because ToLong can store the leading digits of a word like
            // "12ab" and still fail. The name is registered either way: "#define ID_A 10005" gives
            // 10005, "#define ID_B (ID_A+1)" gives -1.
            if (words.size() < 3 || !words[2].ToLong(&value))
                value = -1;
            AddGlobalId(words[1], int(value));
        }
    }
}

void ResetIdentifierUses()
{
    Uses().Clear();
}

void AddIdNameUse(const wxString& name) { Uses().CountName(name); }

int GetIdNameUseCount(const wxString& name)
{
    return Uses().GetNameCount(name);
}

int GetIdValueUseCount(long value)
{
    return Uses().GetValueCount(value);
}

bool IsIdNameUsedElsewhere(const wxString& name, const wxString& ownName)
{
    return Uses().IsNameTaken(name, ownName);
}

// Clears the identifier counts alone; the string symbols in wbGenerationState are left as they
// are.
void ResetGenerationTables()
{
    ResetIdentifierUses();
}

void CountIdValueUse(long value)
{
    Uses().CountValue(value);
}

bool IsIdValueUsedElsewhere(long value, long currentValue)
{
    return Uses().IsValueTaken(value, currentValue);
}

// Walks the whole element tree, going on into the children of elements that have no identifier. An
// empty name is not counted, but the value beside it still is.
void CollectElementIdentifiers(pmProject* project, wbProxy* element)
{
    if (!project || !element)
        return;
    if (element->HasProperty(wxT("Id name")))
    {
        const wxString name = element->GetPropertyString(wxT("Id name"));
        if (!name.empty())
            AddIdNameUse(name);
        if (element->HasProperty(wxT("Id value")))
            Uses().CountValue(element->GetPropertyLong(wxT("Id value")));
    }
    for (wbProxy* child : element->GetChildren())
        CollectElementIdentifiers(project, child);
}

// Without a start document this is a fresh count of the whole project; with one, its uses are
// added to the counts already there.
void CollectIdentifiers(pmProject* project, pmDocument* start)
{
    if (!project)
        return;
    if (!start)
    {
        // Cleared only here: the recursive calls below pass a document, so they add to the same
        // counts. A project without a root ends with empty counts.
        ResetIdentifierUses();
        start = project->GetRootDocument();
        if (!start)
            return;
    }
    auto* elementDocument = wxDynamicCast(start, wbDialogDocument);
    if (elementDocument && elementDocument->GetElement())
    {
        // The element tree covers the documents below.
        CollectElementIdentifiers(project, elementDocument->GetElement());
        // Going on to the child documents would count their identifiers a second time and make
        // unique names look shared.
        return;
    }
    // Reached for documents that hold no element, such as those that only group others.
    for (pmDocument* child : start->GetChildren())
        CollectIdentifiers(project, child);
}
