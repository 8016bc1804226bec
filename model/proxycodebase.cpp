// The base answers of the generation operations that every element shares
// and that need nothing of the code generators: the creation code of a
// subtree around the element's own, its platform condition, colour, font,
// visibility statements, the includes its properties ask for, and renaming
// the variable that handler records name.
#include "model/proxy.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include "base/files/textfile.h"
#include "base/text/fonttext.h"
#include "base/text/markup.h"
#include "base/ui/windowhelpers.h"
#include "model/appfinder.h"
#include "model/codevalues.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/keptcodeservice.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

namespace
{
// Every character is tested and not just the length, because wxString::ToULong with base 16 takes
// more than bare digits: "0x12AB" has six characters and would parse, but its "x" makes this
// return false. Upper and lower case both pass.
bool IsSixHexDigits(const wxString& text)
{
    if (text.length() != 6)
        return false;
    for (wxUniChar c : text)
        if (!wxIsxdigit(c))
            return false;
    return true;
}

// Gives the folder without a trailing separator, in the form GetHeaderIncludes and
// GetImplementationIncludes hand to MakeRelativePath as the base of an include.
wxString FolderOf(const wxString& path)
{
    return wxFileName(path).GetPath(wxPATH_GET_VOLUME, wxPATH_UNIX);
}

// The application element of the element's project, if the project has one.
wbProxy* FindApplicationElement(wbProxy* element)
{
    pmProject* project = element->GetProject();
    // Null when the element belongs to no project, so a caller has to test the result before using
    // it.
    return project ? wbFindAppProxyInFolder(project, wbGetDesignData(element).m_windowsFolder) : nullptr;
}
}  // namespace

// Splits at "|", "," and "&" alike; which separator was used is lost. Names are trimmed, and their
// order and any duplicates are kept. An empty result means the text sets no condition, which the
// #if and #endif writers both rely on.
wxArrayString wbPlatformSymbols(const wxString& platform)
{
    wxArrayString symbols;
    // Empty tokens come back here and are dropped after trimming, so stray separators do no harm:
    // "A| B,,&" yields "A" and "B".
    wxStringTokenizer tokens(platform, wxT("|,&"), wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        wxString symbol = tokens.GetNextToken();
        symbol.Trim().Trim(false);
        if (!symbol.empty())
            symbols.Add(symbol);
    }
    return symbols;
}

// Parents come before children: the element's own creation code, then the subtrees in m_children
// order with the same flags, then the post creation code, which can therefore rely on the children
// existing. The platform condition encloses all of it, so a condition on a parent also removes its
// children's code.
wxString wbProxy::GenerateCreationCodeTree(int flags)
{
    wxString code = GeneratePlatformIf(false);
    code += GenerateCreationCode(flags);
    // Here the walk stops: m_children are not visited, and the element's own creation and post
    // creation code is all that is returned. This path must close the platform condition itself
    // because it returns early.
    if (HasOwnClass() || GeneratesChildCode())
    {
        code += GeneratePostCreationCode(flags);
        code += GeneratePlatformEndif(false);
        return code;
    }
    for (wbProxy* child : m_children)
        code += child->GenerateCreationCodeTree(flags);
    code += GeneratePostCreationCode(flags);
    code += GeneratePlatformEndif(false);
    EnsureTrailingBlankLine(code);
    return code;
}

// Builds the expression without "#if". Two names A and B give "defined(A) || defined(B)", so the
// code is compiled when at least one is defined. An empty string means no condition at all, which
// differs from the "0" returned below.
wxString wbPlatformCondition(wbProxy* element, const wxString& platform)
{
    if (wbPlatformSymbols(platform).empty())
        return wxString();
    const wxArrayString symbols = wbCodeNames(element, wbPROP_PLATFORM, platform, wxT("|,&"));
    // Names were given but wbCodeNames left none of them. "0" keeps the code out of every build,
    // where an empty condition would put it into every build. It also keeps the #if in place for
    // the #endif, which GeneratePlatformEndif decides from the platform text alone.
    if (symbols.empty())
        return wxT("0");
    wxString condition;
    for (size_t i = 0; i < symbols.size(); ++i)
        condition += (i ? wxT(" || ") : wxT("")) + wxString(wxT("defined(")) + symbols[i] + wxT(")");
    return condition;
}

// Must be paired with GeneratePlatformEndif called with the same inherit flag; a different flag
// may read a different platform text and leave an #if or #endif without its partner.
wxString wbProxy::GeneratePlatformIf(bool inherit)
{
    const wxString condition = wbPlatformCondition(this, GetPlatform(inherit));
    return condition.empty() ? wxString() : wxT("#if ") + condition + wxT("\n");
}

wxString wbProxy::GeneratePlatformEndif(bool inherit)
{
    // Closes exactly the condition that GeneratePlatformIf opened.
    return wbPlatformSymbols(GetPlatform(inherit)).empty() ? wxString() : wxString(wxT("#endif\n"));
}

// Writes one indented call of the given method on the variable, or nothing if the property is
// empty or unusable. A system colour name is passed on as written and looked up when the generated
// program runs, while a hex colour is fixed in the generated code.
wxString wbProxy::GenerateColourCode(const wxString& variable, const wxString& propertyName,
                                     const wxString& method)
{
    const wxString value = GetPropertyString(propertyName);
    if (value.empty())
        return wxString();
    if (IsSystemColourName(value))
        return wxT("\t") + variable + wxT("->") + method + wxT("(wxSystemSettings::GetColour(") + value +
               wxT("));\n");
    // Only a complete RRGGBB text is a colour; anything else writes nothing.
    unsigned long number = 0;
    if (!IsSixHexDigits(value) || !value.ToULong(&number, 16))
        return wxString();
    // The red part sits in the top byte: "FF8000" is read as 0xFF8000, and the shifts by 16, 8 and
    // 0 give wxColour(255, 128, 0).
    return wxString::Format(wxT("\t%s->%s(wxColour(%lu, %lu, %lu));\n"), variable, method,
                            (number >> 16) & 0xFF, (number >> 8) & 0xFF, number & 0xFF);
}

wxString wbProxy::GenerateFontColourCode(const wxString& variable)
{
    // The loader sets a window's variant first: a font set before would be
    // scaled by it.
    wxString code = wbKeptCode().VariantCode(this, variable);
    code += GenerateColourCode(variable, wxT("Foreground colour"), wxT("SetForegroundColour"));
    code += GenerateColourCode(variable, wxT("Background colour"), wxT("SetBackgroundColour"));
    const wxString font = GetPropertyString(wxT("Font"));
    // A font an XRC file takes from the parent is made from the parent's.
    const wxString inherited = wbKeptCode().FontCode(this, variable, font);
    // The inherited font code replaces the plain SetFont line, it does not add to it. With neither
    // an inherited font nor a Font value no line is written and the window keeps its default font.
    if (!inherited.empty())
        code += inherited;
    else if (!font.empty())
        code += wxT("\t") + variable + wxT("->SetFont(") + FontSpecToCppCode(font) + wxT(");\n");
    return code;
}

// Writes the states that differ from a shown and enabled window, so ordinary elements add no lines
// for them. The presence of each property is tested first; an element without an enabled property
// must not be written as disabled.
wxString wbProxy::GenerateHiddenEnabledCode(const wxString& variable)
{
    wxString code;
    if (HasProperty(wbPROP_HIDDEN) && GetPropertyBool(wbPROP_HIDDEN))
        code += wxT("\t") + variable + wxT("->Show(false);\n");
    if (HasProperty(wbPROP_ENABLED) && !GetPropertyBool(wbPROP_ENABLED))
        code += wxT("\t") + variable + wxT("->Enable(false);\n");
    // What an XRC import kept that the code makes too (a variant, a
    // slider's steps, ...).
    code += wbKeptCode().TagsCode(this, variable);
    return code;
}

// Turns one kept XRC tag into code, or returns an empty string for tags it has no code for. The
// content is trimmed before the comparison, so " 1 " counts as "1", but "true" does not.
wxString wbProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    if (!IsWindowElement())
        return wxString();
    const wxString name = tag->GetName();
    wxString text = tag->GetNodeContent();
    text.Trim(true).Trim(false);
    // The variant comes before the font (wbKeptCodeService::VariantCode).
    // The loader gives the focus to the window as it makes it.
    if (name == wxT("focused") && text == wxT("1"))
        return wxT("\t") + variable + wxT("->SetFocus();\n");
    return wxString();
}

wxString wbProxy::GenerateLoaderItemCode(wbProxy*, const wxString&, int)
{
    return wxString();
}

// Replaces the class field of the handler records where it equals oldName exactly, for this
// element's document and then for those of its children. Returns true if at least one record
// changed. Records with an empty class field are left alone, even if oldName is empty too.
bool wbProxy::RenameVariableReferences(const wxString& oldName, const wxString& newName)
{
    bool changed = false;
    pmDocument* document = GetContextProxy()->GetDocument();
    wxArrayString records;
    if (document && wbGetModelServices().GetHandlerRecords(document, records))
    {
        bool any = false;
        for (wxString& entry : records)
        {
            wxString type, function, action, parameter, cls;
            // A record that cannot be split is skipped and stays in the list as it is, so writing
            // the list back does not lose it.
            if (!SplitEventHandlerSpec(entry, type, function, action, parameter, cls))
                continue;
            if (cls.empty() || cls != oldName)
                continue;
            entry = JoinEventHandlerSpec(type, function, action, parameter, newName);
            any = true;
        }
        // The records are stored and the document marked modified only after a real match;
        // otherwise a rename without references would leave the document looking edited.
        if (any)
        {
            wbGetModelServices().SetHandlerRecords(document, records);
            wbGetModelServices().MarkDocumentModified(document);
            changed = true;
        }
    }
    for (wbProxy* child : m_children)
        changed = child->RenameVariableReferences(oldName, newName) || changed;
    return changed;
}

// Adds to the caller's list and does not clear it. A validator is recognised by its class name
// anywhere in the property text, so an expression such as "wxTextValidator(wxFILTER_NUMERIC)"
// brings in wx/valtext.h.
void wbProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbKeptCode().AddIncludes(this, includes);
    const wxString validator = GetPropertyString(wbPROP_DATA_VALIDATOR);
    if (validator.Contains(wxT("wxGenericValidator")))
        AddUniqueString(includes, wxT("wx/valgen.h"));
    if (validator.Contains(wxT("wxTextValidator")))
        AddUniqueString(includes, wxT("wx/valtext.h"));
    if (HasOwnClass() && !GetPropertyString(wbPROP_DATA_CLASS_NAME).empty())
    {
        const wxString header = GetHeaderFilename(false);
        const wxString dataHeader = GetPropertyString(wxT("Data class header filename"));
        const wxString absolute = dataHeader.empty() ? wxString() : MakeAbsolutePath(dataHeader);
        // Both paths are needed: the data class header is made absolute first and then expressed
        // relative to the folder of this element's header. If either is empty, no include is
        // added.
        if (!header.empty() && !absolute.empty())
            AddUniqueString(includes, MakeRelativePath(absolute, FolderOf(header)));
    }
}

// Collects the headers of windows that event handlers open, the application's header where help is
// in use, and the stream header for images stored as C data. The last does not depend on a dialog
// document, so it stands outside that block.
void wbProxy::GetImplementationIncludes(wxArrayString& includes)
{
    wbDialogDocument* document = GetElementDocument(this);
    if (document)
    {
        const wxString implementation = GetImplementationFilename(false);
        for (const wxString& entry : document->m_declarations.m_eventHandlers)
        {
            wxString type, function, action, parameter, cls;
            if (!SplitEventHandlerSpec(entry, type, function, action, parameter, cls))
                continue;
            if ((action != wxT("SHOWWINDOW") && action != wxT("SHOWUNIQUEWINDOW")) || parameter.empty())
                continue;
            // The parameter is the id name of the window to show. A name that matches no element,
            // or an element without a header file, adds no include.
            wbProxy* target = wbGetModelServices().FindProxyByIdNameInDocuments(this, parameter);
            if (!target)
                continue;
            wxString header = target->GetHeaderFilename(false);
            if (header.empty())
                continue;
            header = implementation.empty() ? target->GetHeaderFilename(true)
                                            : MakeRelativePath(header, FolderOf(implementation));
            AddUniqueString(includes, header);
        }
        if (HasOwnClass() && GetProject())
        {
            wbProxy* app = FindApplicationElement(this);
            if (app && !app->GetPropertyString(wxT("Help filename")).empty())
            {
                const wxString appHeader = app->GetHeaderFilename(false);
                if (!appHeader.empty() && !implementation.empty())
                    AddUniqueString(includes, MakeRelativePath(appHeader, FolderOf(implementation)));
            }
        }
    }
    if (wbGetDesignData(this).m_imageMode == wbIMAGE_MODE_CONVERT_TO_C_DATA)
        AddUniqueString(includes, wxT("wx/mstream.h"));
}

// --- what only elements with code of their own write --------------------------
// Window and sizer elements answer these with the code generators; an
// element of the model alone has no handlers, files or images to write.

wxString wbProxy::GenerateShowWindowCode(const wxString&, const wxString&, int)
{
    return wxString();
}

wxString wbProxy::GenerateEventTableEntry(wbProxy*, bool)
{
    return wxString();
}

wxString wbProxy::GenerateTextureHandler(int, wbProxy*, wbEventHandlerInfo*, bool)
{
    return wxString();
}

wxString wbProxy::GenerateEventHandlerDefinition(int, bool, wbSourceFile*, wbProxy*, bool)
{
    return wxString();
}

wxString wbProxy::GenerateEventHandlerDeclaration(wbProxy*, bool)
{
    return wxString();
}

wxString wbProxy::GenerateConnectCode(int, wbProxy*, bool)
{
    return wxString();
}

wxString wbProxy::GenerateImageResourceCode(int)
{
    return wxString();
}

wxString wbProxy::GenerateImageExpression(const wxString&, int)
{
    return wxString();
}

// The text is cleared as well as false returned, because GenerateAllSourceFiles passes one string
// to element after element and the text of an earlier one must not remain in it.
bool wbProxy::GenerateSourceFile(wxString& text, int)
{
    text.clear();
    return false;
}

// The text is scratch space and is dropped at the end; callers get no generated code back. The
// result is true whatever the single elements return, since the base answer false just means that
// an element has nothing to write.
bool wbProxy::GenerateAllSourceFiles()
{
    std::vector<wbProxy*> elements;
    CollectSeparateFileElements(elements);
    wxString text;
    for (wbProxy* element : elements)
        element->GenerateSourceFile(text, 0);
    return true;
}

wxString wbProxy::GenerateClassImplementation(int)
{
    return wxString();
}

bool wbProxy::GenerateHeaderFile(wxString& text, int)
{
    text.clear();
    return false;
}

bool wbProxy::GenerateAllHeaderFiles()
{
    std::vector<wbProxy*> elements;
    CollectSeparateFileElements(elements);
    wxString text;
    for (wbProxy* element : elements)
        element->GenerateHeaderFile(text, 0);
    return true;
}

wxString wbProxy::GenerateClassDeclaration(int)
{
    return wxString();
}

// The pointer is optional. When given, it is set to false, so that a caller can tell "nothing
// written" from an empty text.
wxString wbProxy::GenerateXRC(bool, bool* written)
{
    if (written)
        *written = false;
    return wxString();
}
