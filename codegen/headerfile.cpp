// The header file of a top-level element's class: written whole when it
// does not exist yet, otherwise merged into the user's header through its
// marked sections, leaving every line outside them as the user left it.
#include "codegen/elementcode.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/regex.h>

#include "base/files/saveretry.h"
#include "base/files/textfile.h"
#include "codegen/classcode.h"
#include "codegen/classmanager.h"
#include "codegen/controlidentifiers.h"
#include "codegen/filetimes.h"
#include "codegen/generationstate.h"
#include "codegen/headerfile.h"
#include "codegen/orphanhandlers.h"
#include "codegen/proxycodesupport.h"
#include "codegen/treecollectors.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "model/sourcefile.h"

namespace
{
const char* const kSaveQuestion = "Could not save %s.\nTry again?";
const char* const kSaveCaption = "File Save Problem";

// --- the header's own pieces ---------------------------------------------------

struct HeaderPass
{
    bool m_xrcMode = false;
    bool m_useEnums = false;
    bool m_extractStrings = false;
    int m_flags = wbGEN_CPP | wbGEN_PLACEMENT;
    wxString m_encoding;
    wxString m_headerFile;      // full path, empty when the element names none
    wxString m_symbolsFile;     // full path
    std::vector<wbProxy*> m_classes;
};

// Copies the project's string options into the generation state and gives
// every unnamed element a code variable name.
HeaderPass PrepareHeaderPass(wbProxy* element)
{
    HeaderPass pass;
    const wbDialogModuleClientData& data = wbGetDesignData(element);
    pass.m_xrcMode = element->UsesXRC();
    pass.m_useEnums = data.m_useEnums;
    pass.m_extractStrings = data.m_extractStrings;
    pass.m_encoding = data.m_sourceEncoding;
    pass.m_flags = pass.m_xrcMode ? wbGEN_XRC | wbGEN_PLACEMENT : wbGEN_CPP | wbGEN_PLACEMENT;

    // The string switches go into the process-wide state because the string generators read them
    // there. They stay set after the header is written, so a pass has to set them again before it
    // builds its text.
    wbGenerationState& state = wbGenerationState::Get();
    state.m_translateStrings = data.m_translateStrings;
    state.m_unicodeEscapes = data.m_makeUnicodeStrings;
    state.m_extractStrings = data.m_extractStrings;
    state.m_xrcMode = pass.m_xrcMode;

    // Done before any section is built, so that all pieces of the header see the same variable
    // names.
    wbNameUnnamedElements(element, 1);

    element->CollectOwnClassElements(pass.m_classes);
    pass.m_headerFile = element->GetHeaderFilename(false);
    pass.m_symbolsFile = element->GetSymbolsFilename(false);
    return pass;
}

wxString IncludesSection(wbProxy* element, const HeaderPass& pass)
{
    wxString text;
    // Only the file name is written, without its folder: a symbols file at src/app_strings.h gives
    // #include "app_strings.h".
    if (pass.m_extractStrings && !pass.m_symbolsFile.empty())
        text += wxT("#include \"") + wxFileName(pass.m_symbolsFile).GetFullName() + wxT("\"\n");
    GenerateHeaderIncludes(element, text);
    return text;
}

wxString ForwardDeclarationsSection(wbProxy* element)
{
    wxString text;
    wxArrayString declared;
    GenerateForwardDeclarations(element, text, declared);
    return text;
}

wxString ControlIdentifiersSection(wbProxy* element, const HeaderPass& pass)
{
    wxString text;
    // With enums the identifiers stand inside each class, where MemberVariablesOf adds them. A
    // merge after the project switches to enums therefore takes the "#define" lines out of this
    // section.
    if (!pass.m_useEnums)
        text += GenerateControlIdentifiers(element, pass.m_xrcMode, false);
    text += GenerateSymbolDefines(element, pass.m_xrcMode);
    return text;
}

wxString ResourceAccessors(wbProxy* element)
{
    return GetFunctionDeclarationComment(element, wxT("Retrieves bitmap resources")) +
           wxT("\twxBitmap GetBitmapResource( const wxString& name );\n\n") +
           GetFunctionDeclarationComment(element, wxT("Retrieves icon resources")) +
           wxT("\twxIcon GetIconResource( const wxString& name );\n");
}

wxString EventHandlerDeclarationsOf(wbProxy* element)
{
    wxString text;
    CollectEventHandlerDeclarations(element, text, 0, element, false);
    return text;
}

wxString MemberFunctionDeclarationsOf(wbProxy* element, int flags)
{
    wxString text;
    CollectMemberFunctionDeclarations(element, text, 0, flags);
    GenerateVariableAccessors(element, text);
    if (element->IsContainer())
        text += ResourceAccessors(element);
    return text;
}

wxString MemberVariablesOf(wbProxy* element, bool useEnums)
{
    wxString text;
    CollectMemberVariableDeclarations(element, text, 0);
    GenerateVariableDeclarations(element, text);
    // The reverse of the test in ControlIdentifiersSection, so that only one of the two places
    // writes the identifiers.
    if (useEnums)
        text += GenerateControlIdentifiers(element, element->UsesXRC(), true);
    return text;
}

// Whether some line still declares the class, with whatever base.
bool DeclaresClass(const wbSourceFile& file, const wxString& className)
{
    // Characters other than letters, digits and underscores get a backslash so that they match as
    // themselves: ns::Dlg becomes ns\:\:Dlg.
    wxString escaped;
    for (wxUniChar c : className)
    {
        if (!wxIsalnum(c) && c != wxT('_'))
            escaped += wxT('\\');
        escaped += c;
    }
    // Words between "class" and the name are allowed, so "class MY_API MyDlg : public Base"
    // counts. After the name only blanks and then a colon, a brace or the line's end may follow:
    // "class MyDlg;" is a forward declaration and does not count, nor does "class MyDlgBase". The
    // end of the line is accepted because the brace may stand on the next one.
    wxRegEx pattern(wxT("^[[:space:]]*class[[:space:]]+([A-Za-z_][A-Za-z_0-9]*[[:space:]]+)*") + escaped +
                        wxT("[[:space:]]*($|:|\\{)"),
                    wxRE_ADVANCED);
    if (!pattern.IsValid())
        return false;
    for (int i = 0; i < file.GetLineCount(); ++i)
        if (pattern.Matches(file.GetLine(i)))
            return true;
    return false;
}

// Loads the header, changes it in memory section by section and saves it only if the result
// differs from the file on disk. The section names used here must stay equal to those that
// NewHeaderText and wbGenerateClassDeclaration write, or a merge would not find the section it has
// to refresh.
bool MergeIntoExistingHeader(wbProxy* element, const HeaderPass& pass, wxString& text)
{
    pmProject* project = element->GetProject();
    wbSourceFile file(project, pass.m_headerFile, pass.m_encoding, wbSourceFile::wbSOURCE_INDENT);
    file.SetMarkers(wxString::FromUTF8(wbCPP_BEGIN_MARKER), wxString::FromUTF8(wbCPP_END_MARKER));
    if (!file.Load())
        return false;

    // Class and identifier renames of the design reach the user's code.
    element->RenameClassInCode(file, true);

    file.ReplaceSection(wxT("includes"), IncludesSection(element, pass));
    file.ReplaceSection(wxT("control identifiers"), ControlIdentifiersSection(element, pass));
    file.ReplaceSection(wxT("forward declarations"), ForwardDeclarationsSection(element));

    // The implementation, generated before the header, may still define
    // handlers the design no longer has: they stay declared.
    wbSourceFile implementation(project, element->GetImplementationFilename(false), pass.m_encoding, 0);
    // A missing or unreadable implementation file is no failure: the header is still merged, only
    // without looking for handlers to keep.
    const bool hasImplementation = wbSourceFileExists(implementation.GetFilename()) && implementation.Load();

    for (wbProxy* owner : pass.m_classes)
    {
        const wxString c = owner->GetPropertyString(wbPROP_CLASS);
        const wxString b = owner->GetBaseClassName();
        int found = -1;
        // A new declaration is inserted only when both searches fail. The first wants the class
        // and its present base on one line; the second accepts another base, so a class whose base
        // the user changed by hand is not declared a second time.
        if (!file.FindLine(wxT("*class*") + c + wxT("*:*public*") + b + wxT("*"), found, 0) &&
            !DeclaresClass(file, c))
        {
            // The declaration goes before the include guard's end.
            int at = -1;
            // The search starts four lines before the end, at 196 in a file of 200 lines, so that
            // an "#endif" higher up is not taken for the guard's. Without one the text goes in at
            // the last line; wxMax keeps both positions at 0 or above in a very short file.
            if (!file.FindLine(wxT("#endif"), at, wxMax(0, file.GetLineCount() - 4)))
                at = wxMax(0, file.GetLineCount() - 1);
            file.InsertText(owner->GenerateClassDeclaration(pass.m_flags), at);
        }
        // The sections get what a new declaration holds, so that merging
        // into an untouched header changes nothing.
        const wxString sectionName = c + wxT(" event handler declarations");
        wxString declarations = EventHandlerDeclarationsOf(owner);
        // Must come before the section is replaced, since the helper is given the header with its
        // old declarations still in place. The fresh declarations go along with it, and what it
        // returns is added after them.
        if (hasImplementation)
            declarations += wbKeptHandlerDeclarations(implementation, file, c, declarations, sectionName);
        file.ReplaceSection(sectionName, declarations);
        file.ReplaceSection(c + wxT(" member function declarations"), MemberFunctionDeclarationsOf(owner, pass.m_flags));
        file.ReplaceSection(c + wxT(" member variables"), MemberVariablesOf(owner, pass.m_useEnums));
    }

    text = file.GetText();
    bool saved = true;
    wxString onDisk;
    // An unchanged header is not rewritten, which leaves its modification time alone. Carriage
    // returns are dropped from the disk text first, since otherwise a file with CR LF line ends
    // would differ from the merged text at each line. A file that cannot be read here counts as
    // different and is saved.
    bool same = LoadTextFileWithEncoding(pass.m_headerFile, onDisk, pass.m_encoding, true);
    if (same)
    {
        onDisk.Replace(wxT("\r"), wxEmptyString);
        same = onDisk == text;
    }
    if (!same)
    {
        // Holds back the toolkit's own log messages until the end of this block, so that a failed
        // save shows only the retry question.
        wxLogNull quiet;
        pmProject* saveProject = element->GetContextProxy()->GetProject();
        // Each failed save asks again. When the user declines, saved stays false and becomes the
        // result, while text already holds the merged header for the caller.
        while (!(saved = file.Save(saveProject, pass.m_encoding, true)))
        {
            if (!AskSaveRetry(pass.m_headerFile, wbGetModelServices().GetTopLevelFrame(),
                              wxGetTranslation(kSaveQuestion), wxGetTranslation(kSaveCaption)))
                break;
        }
    }
    // Also reached when the text was the same and nothing was saved, so the noted time matches the
    // file as it stands.
    wbNoteGeneratedFileTime(element->m_headerFileTime, pass.m_headerFile, true);
    return saved;
}

// A code template of the element's files (0 header comment, 3 header
// preamble).
wxString FileTemplate(wbProxy* element, int kind)
{
    return ExpandCodeTemplateForElement(kind, element);
}

// Builds the whole file in the order a compiler needs: guard, includes, forward declarations,
// identifiers, then the classes. The three file-level sections are filled by the same functions as
// in a merge, so the first merge finds the text it would write itself.
wxString NewHeaderText(wbProxy* element, const HeaderPass& pass)
{
    const wxString guard = wbMakeIncludeGuard(pass.m_headerFile);
    // The comment block and the date in it belong to the file's creation: a
    // merge into the existing file never touches them.
    wxString text = FileTemplate(element, 0);
    text += GetGeneratedByComment(1);
    // Without a file name there is nothing to form a guard from; the closing "#endif" below
    // depends on the same test, so the two come and go together.
    if (!pass.m_headerFile.empty())
        text += wxT("#ifndef ") + guard + wxT("\n#define ") + guard + wxT("\n\n");
    wxString preamble = FileTemplate(element, 3);
    text += preamble.empty() ? wxString(wxT("\n")) : preamble;
    const wxString begin = wxString::FromUTF8(wbCPP_BEGIN_MARKER);
    const wxString end = wxString::FromUTF8(wbCPP_END_MARKER);
    text += wxT("/*!\n * Includes\n */\n\n") + begin + wxT(" includes\n") + IncludesSection(element, pass) + end +
            wxT(" includes\n\n");
    text += wxT("/*!\n * Forward declarations\n */\n\n") + begin + wxT(" forward declarations\n") +
            ForwardDeclarationsSection(element) + end + wxT(" forward declarations\n\n");
    text += wxT("/*!\n * Control identifiers\n */\n\n") + begin + wxT(" control identifiers\n") +
            ControlIdentifiersSection(element, pass) + end + wxT(" control identifiers\n\n\n");
    for (wbProxy* owner : pass.m_classes)
        text += owner->GenerateClassDeclaration(pass.m_flags);
    if (!pass.m_headerFile.empty())
        text += wxT("#endif\n\t// ") + guard + wxT("\n");
    return text;
}
}  // namespace

// Uses the file name alone, without folder and extension: "src/my-dialog.h" gives _MY_DIALOG_H_,
// and "main frame.h" gives _MAINFRAME_H_.
wxString wbMakeIncludeGuard(const wxString& headerFile)
{
    wxString name = wxFileName(headerFile).GetName().Upper();
    wxString guard = wxT("_");
    for (wxUniChar c : name)
    {
        // Dots and blanks go; anything else that cannot stand in a name
        // becomes an underscore, so "my-dialog.h" still gives a valid guard.
        if (c == wxT('.') || c == wxT(' '))
            continue;
        // Plain ranges instead of a letter test, so accented letters become underscores too and
        // the guard stays within ASCII.
        if ((c >= wxT('A') && c <= wxT('Z')) || (c >= wxT('0') && c <= wxT('9')) || c == wxT('_'))
            guard += c;
        else
            guard += wxT('_');
    }
    return guard + wxT("_H_");
}

wxString GenerateControlIdentifiers(wbProxy* element, bool xrcMode, bool enumMode)
{
    wbControlIdentifierList list(enumMode, &wbGlobalIdentifiers());
    // For "#define" lines the whole tree goes into one section of the file, hence the unlimited
    // depth. In enum mode MemberVariablesOf calls this once for each class, starting at depth 0.
    // The list is new on each call, so repeats are dropped within one call only.
    const wxString entries = CollectControlIdentifiers(list, element, xrcMode, enumMode ? 0 : -1);
    if (enumMode && !entries.empty())
        return GetFunctionDeclarationComment(element, wxT("Control identifiers")) + wbControlIdentifierList::WrapEnum(entries);
    return entries;
}

// Merges when the header exists and writes it whole otherwise. The flags argument is ignored, as
// PrepareHeaderPass works them out from the element. If an existing header cannot be loaded, text
// stays empty and the result is false.
bool wbGenerateHeaderFile(wbProxy* element, wxString& text, int)
{
    text.clear();
    HeaderPass pass = PrepareHeaderPass(element);
    if (wbSourceFileExists(pass.m_headerFile))
        return MergeIntoExistingHeader(element, pass, text);

    text = NewHeaderText(element, pass);
    // Applied to newly written text only; a merge hands wbSOURCE_INDENT to its wbSourceFile
    // instead. An element without a project keeps the tabs.
    if (pmProject* project = element->GetProject())
        ApplyProjectIndentation(text, project);
    // An element that names no header still gets its text, and this counts as success although
    // nothing is written.
    if (pass.m_headerFile.empty())
        return true;
    if (!SaveTextFileWithRetry(pass.m_headerFile, text, element->GetProject(), pass.m_encoding, false))
        return false;
    wbNoteGeneratedFileTime(element->m_headerFileTime, pass.m_headerFile);
    return true;
}

// Writes a complete class, with three marked sections that later merges refresh. For MyDlg derived
// from wxDialog the opening line is "class MyDlg: public wxDialog", which both searches in
// MergeIntoExistingHeader recognise.
wxString wbGenerateClassDeclaration(wbProxy* element, int flags)
{
    const wxString c = element->GetPropertyString(wbPROP_CLASS);
    const wxString b = element->GetBaseClassName();
    // The class name is part of the marker, so several classes can share one header and each keep
    // sections of its own.
    const wxString begin = wxString::FromUTF8(wbCPP_BEGIN_MARKER) + wxT(" ") + c;
    const wxString end = wxString::FromUTF8(wbCPP_END_MARKER) + wxT(" ") + c;
    const bool useEnums = wbGetDesignData(element).m_useEnums;

    wxString text = wxT("/*!\n * ") + c + wxT(" class declaration\n */\n\n");
    text += wxT("class ") + c + wxT(": public ") + b + wxT("\n{    \n");
    text += element->UsesDynamicClass() ? wxT("\tDECLARE_DYNAMIC_CLASS( ") + c + wxT(" )\n")
                               : wxT("\tDECLARE_CLASS( ") + c + wxT(" )\n");
    text += wxT("\tDECLARE_EVENT_TABLE()\n\npublic:\n");
    text += element->GenerateConstructorDeclarations(true, flags);
    text += element->GenerateDestructor(flags | wbCODE_HEADER_FORM);
    // Init, CreateControls and the other lines between the marked sections are written once. A
    // merge does not renew them, so a change to their wording here reaches new declarations only.
    text += GetFunctionDeclarationComment(element, wxT("Initialises member variables")) + wxT("\tvoid Init();\n\n");
    text += GetFunctionDeclarationComment(element, wxT("Creates the controls and sizers")) +
            wxT("\tvoid CreateControls();\n\n");
    // The marked sections take their text from the same functions as the merge; text added beside
    // these calls would vanish when the section is next replaced.
    text += begin + wxT(" event handler declarations\n") + EventHandlerDeclarationsOf(element) + end +
            wxT(" event handler declarations\n\n");
    text += begin + wxT(" member function declarations\n") + MemberFunctionDeclarationsOf(element, flags) + end +
            wxT(" member function declarations\n\n");
    if (element->IsContainer())
        text += GetFunctionDeclarationComment(element, wxT("Should we show tooltips?")) +
                wxT("\tstatic bool ShowToolTips();\n\n");
    if (element->HasVirtualCallbacks())
        text += element->GenerateVirtualCallbackDeclarations(flags);
    text += begin + wxT(" member variables\n") + MemberVariablesOf(element, useEnums) + end + wxT(" member variables\n");
    text += wxT("};\n\n");
    return text;
}
