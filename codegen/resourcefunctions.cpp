/*
 * Builds the header and implementation of one C++ class that holds the resource functions of a
 * project's stand-alone elements. Each generation starts with a ResourcePass, which fixes the
 * element list, the mode, the class name and both paths, and the text helpers read their input
 * from it. A file that does not exist is composed whole and goes through SaveNew; an existing one
 * is loaded, has its marked sections replaced and goes through SaveMerged. Both routes take the
 * section bodies from the same helpers, so a section's name must be spelled alike in both. The
 * implementation pass also sets up the shared wbGenerationState before it generates any text.
 */
#include "codegen/resourcefunctions.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "base/files/textfile.h"
#include "codegen/classmanager.h"
#include "codegen/controlidentifiers.h"
#include "codegen/filetimes.h"
#include "codegen/elementcode.h"
#include "codegen/generationstate.h"
#include "codegen/headerfile.h"
#include "codegen/imagecode.h"
#include "codegen/projectsymbols.h"
#include "codegen/proxycodesupport.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/proxy.h"
#include "model/sourcefile.h"

namespace
{
// The trailing blank stands between the marker and the section name that Section() appends.
const wxString kBegin = wxString(wbCPP_BEGIN_MARKER) + wxT(" ");
const wxString kEnd = wxString(wbCPP_END_MARKER) + wxT(" ");

// Definitions are written as XRC loading calls (1) or as the code that
// builds the menus (2), as the element being generated is.
int GenerationMode(wbProxy* element)
{
    return element->UsesXRC() ? 1 : 2;
}

// The settings of one pass over the resource files.
struct ResourcePass
{
    // The element must not be null, as its mode is read from it at once. The design data is held
    // by reference and has to outlive the pass.
    explicit ResourcePass(wbProxy* element)
        : m_element(element), m_data(wbGetDesignData(element)), m_elements(wbStandaloneElementsOf(element)),
          m_mode(GenerationMode(element)), m_className(wbGetResourceClassName(element)),
          m_header(wbGetResourceHeaderFilename(element, true)),
          m_implementation(wbGetResourceImplementationFilename(element, true))
    {
    }

    // Kinds 0 and 3 are used at the top of the header, 1 and 4 at the top of the implementation.
    wxString FileTemplate(int kind) const
    {
        return wbExpandFileTemplate(m_element, kind, m_header, m_implementation, wxEmptyString);
    }
    // A body must be empty or end with a line end; otherwise the end marker would land on the
    // body's last line.
    wxString Section(const wxString& name, const wxString& body) const
    {
        return kBegin + name + wxT("\n") + body + kEnd + name + wxT("\n");
    }

    // The element the generation was started for. It supplies the project, the settings and the
    // stored file times, but need not be in m_elements itself.
    wbProxy* m_element;
    const wbDialogModuleClientData& m_data;
    std::vector<wbProxy*> m_elements;
    // Taken from m_element alone and applied to every element of the pass.
    int m_mode;
    wxString m_className;
    // An empty path means that the text is composed and returned without being saved.
    wxString m_header;
    wxString m_implementation;
};

// --- the header's pieces ----------------------------------------------------------

wxString IdentifiersText(const ResourcePass& pass)
{
    // Loaded resources find their identifiers by name: nothing to declare.
    if (pass.m_mode != 2)
        return wxString();
    // One list serves all the elements, so it is carried from tree to tree instead of starting
    // afresh for each.
    wbControlIdentifierList list(pass.m_data.m_useEnums, &wbGlobalIdentifiers());
    wxString entries, symbols;
    for (wbProxy* element : pass.m_elements)
    {
        entries += CollectControlIdentifiers(list, element, false, -1);
        symbols += GenerateSymbolDefines(element, false);
    }
    // Wrapping waits until every tree has added its entries, so they share one enum, and no empty
    // enum is written. The symbol defines are added afterwards to stay outside it.
    if (pass.m_data.m_useEnums && !entries.empty())
        entries = wbControlIdentifierList::WrapEnum(entries);
    return entries + symbols;
}

// The two accessors are declared in both modes and even without elements, matching the definitions
// that RetrievalFunction writes in both modes.
wxString DeclarationsText(const ResourcePass& pass)
{
    wxString text;
    for (wbProxy* element : pass.m_elements)
        text += element->GenerateResourceFunctionDeclaration(pass.m_mode);
    text += wxT("\t/// Retrieves bitmap resources\n");
    text += wxT("\tstatic wxBitmap GetBitmapResource( const wxString& name );\n");
    text += wxT("\n    /// Retrieves icon resources\n");
    text += wxT("\tstatic wxIcon GetIconResource( const wxString& name );\n");
    return text;
}

// Leaves the class open: the caller adds the functions section and the closing "};".
wxString ClassHead(const wxString& className)
{
    return wxT("class ") + className + wxT("\n{\npublic:\n\t") + className + wxT("() {}\n\n") +
           wxT("/*!\n * Resource functions\n */\n\n");
}

wxString NewHeaderText(const ResourcePass& pass)
{
    wxString text = pass.FileTemplate(0);
    // Without a path there is no guard, and the same test below keeps the "#endif" from appearing
    // without its "#ifndef".
    const wxString guard = pass.m_header.empty() ? wxString() : wbMakeIncludeGuard(pass.m_header);
    if (!guard.empty())
        text += wxT("#ifndef ") + guard + wxT("\n#define ") + guard + wxT("\n\n");
    text += pass.FileTemplate(3);
    text += wxT("/*!\n * Control identifiers\n */\n\n") + pass.Section(wxT("control identifiers"), IdentifiersText(pass)) +
            wxT("\n");
    // The section name starts with the class name, just as GenerateResourceHeader looks it up when
    // it merges.
    text += ClassHead(pass.m_className) +
            pass.Section(pass.m_className + wxT(" resource functions"), DeclarationsText(pass)) + wxT("\n};\n\n");
    if (!guard.empty())
        text += wxT("#endif\n\t// ") + guard + wxT("\n");
    return text;
}

// --- the implementation's pieces -------------------------------------------------------

wxString IncludesText(const ResourcePass& pass)
{
    // The project's working mode counts as well as the element's own mode, so code of mode 2 can
    // still get the XRC header.
    const bool xrc = pass.m_mode == 1 || pass.m_data.m_workingMode == wbWORKING_MODE_CPP_LOADING_XRC ||
                     pass.m_data.m_workingMode == wbWORKING_MODE_XRC;
    // The loop below returns at the first element with stock pictures, so the art provider's
    // header is added once at most, after the XRC header if there is one.
    wxString text = xrc ? wxString(wxT("#include \"wx/xrc/xmlres.h\"\n")) : wxString();
    // The picture functions fetch stock pictures from the art provider.
    if (pass.m_mode == 2)
        for (wbProxy* element : pass.m_elements)
            if (wbUsesStockPictures(element))
                return text + wxT("#include \"wx/artprov.h\"\n");
    return text;
}

wxString ImagesText(const ResourcePass& pass)
{
    // The section is still written in mode 1, but empty, so a merge clears pictures left by an
    // earlier pass in mode 2.
    if (pass.m_mode == 1)
        return wxString();
    wxArrayString images;
    for (wbProxy* element : pass.m_elements)
        element->CollectImageFiles(images, wbIMAGE_BITMAPS | wbIMAGE_ICONS, false, -1);
    // Sorting puts equal names side by side, so comparing with the last one kept is enough: "b, a,
    // b" becomes "a, b, b" and then "a, b".
    images.Sort();
    wxArrayString unique;
    for (const wxString& image : images)
        if (unique.empty() || unique.Last() != image)
            unique.Add(image);
    wxString text;
    if (!unique.empty())
        GenerateXPMInclude(pass.m_element, unique, text, pass.m_data.m_inlineImages, (int) pass.m_data.m_imageMode);
    return text;
}

wxString FunctionsText(const ResourcePass& pass)
{
    wxString text;
    // Follows the list order that DeclarationsText uses. PrepareImplementationPass must have run
    // first, since it gives the elements their missing code variables.
    for (wbProxy* element : pass.m_elements)
        text += element->GenerateResourceFunctionDefinition(pass.m_mode);
    return text;
}

wxString RetrievalBody(const ResourcePass& pass, bool icon)
{
    wxString body;
    // If no branch is written, the accessor's parameter would be unused and could draw a compiler
    // warning. Only an explicit target below 2.5.0 goes without the wxUnusedVar line.
    const wxString target = pass.m_data.m_targetWxVersion;
    if (target.empty() || target == wxT("<Any>") || IsVersionAtLeast(target, wxT("2.5.0")))
        body += wxT("\twxUnusedVar(name);\n");
    // Shared by all the calls instead of made for each element, so that what one call records in
    // it is there for the next.
    wxArrayString written;
    for (wbProxy* element : pass.m_elements)
        wbGenerateImageResourceBranches(element, body, icon, &written);
    // Comes after the branches of all elements, as the result for a name that none of them
    // matched.
    body += icon ? wxT("\treturn wxNullIcon;\n") : wxT("\treturn wxNullBitmap;\n");
    return body;
}

// Used for writing a new accessor and for finding its section in a merge, so the two cannot drift
// apart.
wxString RetrievalSectionName(const ResourcePass& pass, bool icon)
{
    return pass.m_className + (icon ? wxT(" icon retrieval") : wxT(" bitmap retrieval"));
}

// The accessor with its section holding the body given.
wxString RetrievalFunction(const ResourcePass& pass, bool icon, const wxString& body)
{
    // The merge searches for the line with the return type, class and function name by pattern. If
    // this layout changes without that pattern, an accessor already in the file is not found and a
    // second one is inserted.
    const wxString& c = pass.m_className;
    return (icon ? wxT("\n/*!\n * Get icon resources\n */\n\nwxIcon ") + c +
                       wxT("::GetIconResource( const wxString& name )\n{\n\t// Icon retrieval\n")
                 : wxT("\n/*!\n * Get bitmap resources\n */\n\nwxBitmap ") + c +
                       wxT("::GetBitmapResource( const wxString& name )\n{\n\t// Bitmap retrieval\n")) +
           pass.Section(RetrievalSectionName(pass, icon), body) + wxT("}\n");
}

wxString NewImplementationText(const ResourcePass& pass)
{
    wxString text = pass.FileTemplate(1) + pass.FileTemplate(4);
    text += pass.Section(wxT("includes"), IncludesText(pass)) + wxT("\n");
    // Only the file name is written, so "/home/me/src/res.h" gives "res.h" and no directory of
    // this machine gets into the source.
    if (!pass.m_header.empty())
        text += wxT("#include \"") + wxFileName(pass.m_header).GetFullName() + wxT("\"\n\n");
    // The sections hold exactly what a merge puts in them, so that the
    // next generation leaves the file as it is.
    text += pass.Section(wxT("XPM images"), ImagesText(pass)) + wxT("\n");
    text += wxT("/*!\n * Resource functions\n */\n\n") +
            pass.Section(pass.m_className + wxT(" resource functions"), FunctionsText(pass));
    text += RetrievalFunction(pass, false, RetrievalBody(pass, false));
    text += RetrievalFunction(pass, true, RetrievalBody(pass, true));
    return text;
}

// The start of an implementation pass: no string symbols yet, the string
// switches of the project, and a code variable for every element of the
// stand-alone trees.
void PrepareImplementationPass(const ResourcePass& pass)
{
    // This state is shared with the string literal code, which reads the three switches and adds
    // to the symbols. Clearing the symbols here keeps those of an earlier generation out of this
    // one.
    wbGenerationState& state = wbGenerationState::Get();
    state.m_translateStrings = pass.m_data.m_translateStrings;
    state.m_unicodeEscapes = pass.m_data.m_makeUnicodeStrings;
    state.m_extractStrings = pass.m_data.m_extractStrings;
    state.m_xrcMode = pass.m_mode == 1;
    state.m_symbols.Clear();
    int counter = 1;
    bool named = false;
    // The call stands to the left of "||" on purpose: the other way round, the first tree that got
    // a name would stop the calls for the trees after it.
    for (wbProxy* element : pass.m_elements)
        named = element->AssignMissingCodeVariables(counter, false) || named;
    // New variable names are a change to the elements themselves, so the project has to count as
    // modified for them to be saved with it.
    if (named)
        if (pmProject* project = pass.m_element->GetProject())
            project->SetModified(true);
}

// --- files ---------------------------------------------------------------------

bool LoadResourceFile(const ResourcePass& pass, const wxString& path, wbSourceFile& file)
{
    // The encoding and the markers are set before Load(), which reads the file with them. The
    // markers go in without the blank that kBegin and kEnd carry.
    file.SetProject(pass.m_element->GetProject());
    file.SetFilename(path);
    file.SetEncoding(pass.m_data.m_sourceEncoding);
    file.SetMarkers(wxString::FromUTF8(wbCPP_BEGIN_MARKER), wxString::FromUTF8(wbCPP_END_MARKER));
    return file.Load();
}

// Answers the text read back from the disk, not the one merged in memory. After a failed save the
// two can differ, so a caller has to look at written.
wxString SaveMerged(const ResourcePass& pass, wbSourceFile& file, const wxString& path, wxDateTime& time,
                    bool* written)
{
    const bool saved = wbSaveSourceFileWithRetry(file, pass.m_element->GetProject());
    if (written)
        *written = saved;
    wxString text;
    LoadTextFileWithEncoding(path, text, pass.m_data.m_sourceEncoding, true);
    wbNoteGeneratedFileTime(time, path, true);
    return text;
}

// The text is taken by value because the project's indentation is applied to it in place; the
// caller gets the indented text back.
wxString SaveNew(const ResourcePass& pass, wxString text, const wxString& path, wxDateTime& time, bool* written)
{
    if (pmProject* project = pass.m_element->GetProject())
        ApplyProjectIndentation(text, project);
    // An empty path counts as success: nothing goes to the disk, and the text is only returned.
    // The file time is noted only after a real write, so a failed one leaves the earlier time
    // standing.
    bool saved = true;
    if (!path.empty())
    {
        saved = SaveTextFileWithRetry(path, text, pass.m_element->GetProject(), pass.m_data.m_sourceEncoding, false);
        if (saved)
            wbNoteGeneratedFileTime(time, path);
    }
    if (written)
        *written = saved;
    return text;
}

// Looks at the children only, not at the document passed in, which must not be null.
void Collect(std::vector<wbProxy*>& list, pmDocument* document)
{
    for (pmDocument* child : document->GetChildren())
    {
        // The cast gives null for documents of other kinds, such as plain folders. They add
        // nothing themselves, but their children are still searched.
        auto* elementDocument = wxDynamicCast(child, wbDialogDocument);
        wbProxy* element = elementDocument ? elementDocument->GetElement() : nullptr;
        if (element && element->IsStandalone())
            list.push_back(element);
        Collect(list, child);
    }
}
}  // namespace

// The null test is made once here, so the recursion can do without it.
void CollectStandaloneElements(std::vector<wbProxy*>& list, pmDocument* folder)
{
    if (folder)
        Collect(list, folder);
}

std::vector<wbProxy*> wbStandaloneElementsOf(wbProxy* element)
{
    std::vector<wbProxy*> list;
    pmProject* project = element ? element->GetProject() : nullptr;
    // Wherever the project keeps them: at its root, in its "Windows" folder
    // or in a folder of the user's.
    if (project)
        CollectStandaloneElements(list, project->GetRootDocument());
    // The test is for an empty list, so the fallback also serves an element whose project tree
    // yields no stand-alone elements.
    if (list.empty() && element && element->IsStandalone())
        list.push_back(element);
    return list;
}

wxString wbGetResourceClassName(wbProxy* element)
{
    wbProjectDesignSettings settings;
    if (!element || !element->GetProjectSettings(settings) || !settings.m_data)
        return wxT("Resources");
    return settings.m_data->m_resourceClassName;
}

namespace
{
wxString ResourceFilename(wbProxy* element, wbProjectFileKind kind, bool absolute)
{
    // The name comes from the project's settings, while the element resolves it to a full path, so
    // it must not be null when absolute is set.
    const wxString name = GetProjectFilename(kind, &wbGetDesignData(element), wxEmptyString, false);
    return absolute ? element->MakeAbsolutePath(name) : name;
}
}  // namespace

wxString wbGetResourceHeaderFilename(wbProxy* element, bool absolute)
{
    return ResourceFilename(element, wbRESOURCE_HEADER_FILE, absolute);
}

wxString wbGetResourceImplementationFilename(wbProxy* element, bool absolute)
{
    return ResourceFilename(element, wbRESOURCE_IMPLEMENTATION_FILE, absolute);
}

wxString ResourceClassDeclaration(const wxString& className)
{
    // The name carries its own line end here, so the begin and end markers each fill a line with
    // nothing between them.
    const wxString section = className + wxT(" resource functions\n");
    return ClassHead(className) + kBegin + section + kEnd + section + wxT("\n};\n");
}

wxString GenerateResourceHeader(wbProxy* element, bool* written)
{
    const ResourcePass pass(element);
    if (pass.m_header.empty() || !wbSourceFileExists(pass.m_header))
        return SaveNew(pass, NewHeaderText(pass), pass.m_header, element->m_headerFileTime, written);

    wbSourceFile file;
    // A file that exists but cannot be loaded is left alone. Composing it anew would lose the
    // user's own lines.
    if (!LoadResourceFile(pass, pass.m_header, file))
    {
        if (written)
            *written = false;
        return wxString();
    }
    // Runs before the searches below, which look for the present class name and would miss code
    // still under an earlier one.
    element->RenameClassInCode(file, true);
    file.ReplaceSection(wxT("control identifiers"), IdentifiersText(pass));
    // The "#endif" search starts near the end to pass over earlier ones: at 96 in a file of 100
    // lines, and at 0 in one of four lines or fewer. If none is found, the last line is the place.
    int at = -1;
    if (!file.FindLine(wxT("class ") + pass.m_className, at, 0))
    {
        // A declaration the user removed comes back before the guard's end.
        if (!file.FindLine(wxT("#endif"), at, wxMax(0, file.GetLineCount() - 4)))
            at = wxMax(0, file.GetLineCount() - 1);
        file.InsertText(ResourceClassDeclaration(pass.m_className), at);
    }
    // Comes after the insertion, because a declaration just put back has an empty section that is
    // filled here.
    file.ReplaceSection(pass.m_className + wxT(" resource functions"), DeclarationsText(pass));
    return SaveMerged(pass, file, pass.m_header, element->m_headerFileTime, written);
}

wxString GenerateResourceImplementation(wbProxy* element, bool* written)
{
    const ResourcePass pass(element);
    // Must come before any text is generated: the literals depend on the switches it sets, and the
    // functions on the code variables it assigns.
    PrepareImplementationPass(pass);
    wxString text;
    const wxString& path = pass.m_implementation;
    if (path.empty() || !wbSourceFileExists(path))
        text = SaveNew(pass, NewImplementationText(pass), path, element->m_implementationFileTime, written);
    else
    {
        wbSourceFile file;
        if (!LoadResourceFile(pass, path, file))
        {
            if (written)
                *written = false;
            return wxString();
        }
        element->RenameClassInCode(file, false);
        file.ReplaceSection(wxT("includes"), IncludesText(pass));
        file.ReplaceSection(wxT("XPM images"), ImagesText(pass));
        file.ReplaceSection(pass.m_className + wxT(" resource functions"), FunctionsText(pass));
        // A missing accessor is first inserted with an empty section, and the replacement that
        // follows fills it. New and existing accessors thus get their body in the same way.
        for (bool icon : {false, true})
        {
            // The leading and trailing "*" let the line hold other text around the signature, such
            // as different parameter spelling.
            const wxString pattern = (icon ? wxT("*wxIcon ") : wxT("*wxBitmap ")) + pass.m_className +
                                     (icon ? wxT("::GetIconResource(*") : wxT("::GetBitmapResource(*"));
            int at = 0;
            if (!file.FindLine(pattern, at, 0))
                file.InsertText(RetrievalFunction(pass, icon, wxEmptyString), -1);
            file.ReplaceSection(RetrievalSectionName(pass, icon), RetrievalBody(pass, icon));
        }
        text = SaveMerged(pass, file, path, element->m_implementationFileTime, written);
    }
    // In mode 1 the menus are loaded instead of built, so their strings are gathered here from the
    // element trees.
    if (pass.m_data.m_extractStrings && pass.m_mode == 1)
    {
        for (wbProxy* each : pass.m_elements)
        {
            wxArrayString strings;
            each->CollectTranslatableStringsTree(strings);
            for (const wxString& value : strings)
                GenerateStringLiteral(each, value);
        }
        // Has to follow the loop, so that the symbols of all the elements are in the shared state
        // when the file is written.
        wbWriteStringsSymbolsFile(&pass.m_data, pass.m_header);
    }
    return text;
}
