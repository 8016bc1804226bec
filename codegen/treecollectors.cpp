// The pieces of a generated class gathered from its element tree: event
// tables, handler declarations and definitions, Connect statements, member
// pointers and their initialisations, the user's member variables with
// accessors, validators, XRC look-ups, include lines and forward
// declarations.
//
// Elements with a class of their own below the class element give the class
// above only their member pointer; "Event sources" pull the handlers of
// other elements (possibly in other documents) into an element's class.
#include "codegen/treecollectors.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <functional>

#include "base/text/codetext.h"
#include "base/text/markup.h"
#include "codegen/generationstate.h"
#include "codegen/projectsymbols.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "framework/document.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/toolkitclasses.h"
#include "model/modelservices.h"
#include "codegen/keptxrccode.h"
#include "model/codevalues.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// The elements whose handlers an "Event sources" walk is pulling in at the
// moment, the walk's own start first. Two elements may name each other, or
// an element itself, in their sources; following a name that is already on
// this path would never end, so it is skipped.
typedef std::vector<wbProxy*> SourcePath;

// Calls visit for each element named in this element's "Event sources". The path is a stack of the
// sources being followed, not a list of all seen: if A names "B,C" and both name D, D is visited
// twice, once under A-B and once under A-C. If D names A, that name is skipped, because A is still
// on the path.
void ForEachEventSource(wbProxy* element, SourcePath& path, const std::function<void(wbProxy*)>& visit)
{
    const wxString sources = element->GetPropertyString(wxT("Event sources"));
    if (sources.empty())
        return;
    wbProxy* context = element->GetContextProxy();
    wxStringTokenizer tokens(sources, wxT(" ,;|"));
    while (tokens.HasMoreTokens())
    {
        const wxString token = tokens.GetNextToken();
        // The delimiters are not all white space, so the tokenizer hands back empty tokens between
        // neighbouring ones: "A, B" gives "A", "" and "B".
        if (token.empty())
            continue;
        // A name that no element answers to is passed over in silence, so a stale entry in the
        // sources costs only its own handlers.
        wbProxy* source = wbGetModelServices().FindProxyByIdNameInDocuments(context, token);
        if (!source || std::find(path.begin(), path.end(), source) != path.end())
            continue;
        // The source must be on the path while visit runs, since visit walks on into that source's
        // own sources with the same path. It is taken off afterwards so that a later sibling may
        // still reach it.
        path.push_back(source);
        visit(source);
        path.pop_back();
    }
}

// Appends the entries of the element, then those of its event sources, then those of its children.
// cls stays the same all the way down the children, while each source starts a new walk at depth
// 0, with this element as the class and allClasses on.
void TableWalk(wbProxy* element, wxString& output, int depth, wbProxy* classElement, bool allClasses,
               SourcePath& path)
{
    wbProxy* cls = classElement ? classElement : element;
    const wxString lines = element->GenerateEventTableEntry(cls, allClasses);
    if (!lines.empty())
    {
        const wxString open = element->GeneratePlatformIf(true);
        // Without a platform guard, a block whose text is already in the output is dropped, so a
        // source reached twice does not repeat its entries. A guarded block is written regardless,
        // because the same text found elsewhere may stand under a different condition.
        if (!open.empty() || !output.Contains(lines))
        {
            output += open + lines;
            const wxString close = element->GeneratePlatformEndif(true);
            if (!close.empty())
                output += close + wxT("\n");
        }
    }
    // Below the start, an element with its own class does not pull in its sources here. A source
    // is entered at depth 0, so its own sources are followed even when it has a class of its own.
    if (depth < 1 || !element->HasOwnClass())
        ForEachEventSource(element, path, [&](wbProxy* source) {
            TableWalk(source, output, 0, element, true, path);
        });
    // Children with a class of their own are walked too. What they contribute is left to
    // GenerateEventTableEntry, which is told the class and allClasses.
    for (wbProxy* child : element->GetChildren())
        TableWalk(child, output, depth + 1, cls, allClasses, path);
}

// Takes the same route as TableWalk: element, sources, children. Nothing is compared with the
// output here; checkExisting and file are handed unchanged to GenerateEventHandlerDefinition at
// every step.
void DefinitionWalk(wbProxy* element, wxString& output, int flags, bool checkExisting, wbSourceFile* file,
                    int depth, wbProxy* classElement, bool allClasses, SourcePath& path)
{
    wbProxy* cls = classElement ? classElement : element;
    output += element->GenerateEventHandlerDefinition(flags, checkExisting, file, cls, allClasses);
    if (depth < 1 || !element->HasOwnClass())
        ForEachEventSource(element, path, [&](wbProxy* source) {
            DefinitionWalk(source, output, flags, checkExisting, file, 0, element, true, path);
        });
    for (wbProxy* child : element->GetChildren())
        DefinitionWalk(child, output, flags, checkExisting, file, depth + 1, cls, allClasses, path);
}

// Takes the same route as the other two walks, so that declarations and definitions are gathered
// from the same elements. It differs in the class it hands to a source, which is cls and not the
// element.
void DeclarationWalk(wbProxy* element, wxString& output, int depth, wbProxy* classElement, bool allClasses,
                     SourcePath& path)
{
    wbProxy* cls = classElement ? classElement : element;
    const wxString declarations = element->GenerateEventHandlerDeclaration(cls, allClasses);
    // The guard is asked for only when there is something to put in it, which keeps empty
    // #if/#endif pairs out of the class.
    if (!declarations.empty())
        output += element->GeneratePlatformIf(true) + declarations + element->GeneratePlatformEndif(true);
    if (depth < 1 || !element->HasOwnClass())
        ForEachEventSource(element, path, [&](wbProxy* source) {
            // Declarations go into the class of the walk, not the source's client.
            DeclarationWalk(source, output, 0, cls, true, path);
        });
    for (wbProxy* child : element->GetChildren())
        DeclarationWalk(child, output, depth + 1, cls, allClasses, path);
}

// The class of the pointer an element's member holds.
wxString MemberClass(wbProxy* element)
{
    // The class from the subclass look-up comes first, and the base class name stands in when that
    // is empty. The result can still be empty after wbCodeClassOf, which is why the code that
    // writes declarations tests it.
    wxString cls = wbCodeClassForSubclass(element, element->GetPropertyString(wbPROP_CLASS));
    if (cls.empty())
        cls = element->GetBaseClassName();
    // The loader's placeholder names no C++ class.
    return wbCodeClassOf(cls);
}

bool IsStaticBoxSizer(wbProxy* element)
{
    // Such an element has two pointers: the ordinary member variable is for the box, and the sizer
    // member variable is for the sizer itself.
    return element->HasTrait(wbTRAIT_STATIC_BOX_SIZER);
}

// "class K;\n", or the namespace form for "N::K".
wxString ClassDeclarationLine(const wxString& className)
{
    // C++ does not allow "class N::K;" as a first declaration, so the name is split at its last
    // "::". For "App::Panel" the position is 3, the namespace is "App" and the name "Panel",
    // giving "namespace App { class Panel; }".
    const size_t colon = className.rfind(wxT("::"));
    if (colon == wxString::npos)
        return wxT("class ") + className + wxT(";\n");
    const wxString name = className.AfterLast(wxT(':'));
    const wxString space = className.Left(colon);
    return wxT("namespace ") + space + wxT(" { class ") + name + wxT("; }\n");
}

// One user variable as read from its stored description. The strings are pasted into the generated
// code as they stand.
struct MemberVariable
{
    wxString name;
    wxString type;
    // The tail of the accessor names: "Count" gives GetCount and SetCount. When it is empty, no
    // accessors are written.
    wxString root;
    // When this is empty, no initialisation line is written.
    wxString defaultValue;
    // An index from 0 to 3 into the access labels of GenerateVariableDeclarations; 0 stands for no
    // label.
    int access = 0;
    bool dataClass = false;
    wxString comment;
};

// The window-class variables of the element's document, in stored order.
std::vector<MemberVariable> WindowVariables(wbProxy* element)
{
    // An element without a document gives an empty list, so callers can loop over the result
    // without a test of their own.
    std::vector<MemberVariable> variables;
    wbDialogDocument* document = GetElementDocument(element);
    if (!document)
        return variables;
    for (const wxString& entry : document->m_declarations.m_variables)
    {
        MemberVariable v;
        // A short description still counts; what it lacks stays empty.
        ParseMemberVariableSpec(entry, v.name, v.defaultValue, v.type, v.root, v.access, v.dataClass,
                                v.comment);
        // GenerateVariableDeclarations makes one pass for each value from 0 to 3. A value outside
        // that range would match no pass, and the variable would vanish from the class while its
        // initialisation and accessors were still written.
        if (v.access < 0 || v.access > 3)
            v.access = 0;
        if (!v.dataClass && !v.name.empty())
            variables.push_back(v);
    }
    return variables;
}

// Whether the window itself keeps the instance of its data class.
bool HoldsData(wbProxy* element)
{
    // Decides both whether m_data is declared and whether GetData and SetData are written. The two
    // must agree, or the accessors would name a member that does not exist. "<None>" and the name
    // of another class both give false.
    const wxString manager = element->GetPropertyString(wxT("Data class manager window"));
    return manager.empty() || manager == wxT("<This>") || manager == element->GetPropertyString(wbPROP_CLASS);
}

}  // namespace

// --- shared helpers -----------------------------------------------------------------

wxString ExpandCommentTemplate(wbProxy* element, int kind, const wxString& body)
{
    // Without a project the default templates stand.
    const wbDialogModuleClientData& data = wbGetDesignData(element);
    // A function comment seldom names the files; their names are asked for
    // only when the template does.
    wxString header, implementation, symbols;
    // Only kinds 5 and 6 need their text looked at beforehand; for the others it stays empty and
    // the test on kind below decides alone.
    const wxString& text = kind == 5 ? data.m_cppFunctionDeclarationComment
                         : kind == 6 ? data.m_cppFunctionImplementationComment
                                     : wxString();
    // Kinds below 5 get the file names whatever their template says. A null element leaves all
    // three names empty.
    if (element && (kind < 5 || text.Contains(wxT("-FILENAME%"))))
    {
        // Either separator may occur, and AfterLast returns the whole string when the character is
        // missing. "src/gui\main.h" becomes "gui\main.h" and then "main.h"; a bare "main.h" passes
        // through unchanged.
        auto nameOnly = [](const wxString& path) { return path.AfterLast(wxT('/')).AfterLast(wxT('\\')); };
        header = nameOnly(element->GetHeaderFilename(false));
        implementation = nameOnly(element->GetImplementationFilename(false));
        symbols = nameOnly(element->GetSymbolsFilename(false));
    }
    return ExpandCodeTemplate(kind, header, implementation, symbols, &data, body);
}

wxString GetFunctionDeclarationComment(wbProxy* element, const wxString& text)
{
    return ExpandCommentTemplate(element, 5, text);
}

wxString GetFunctionImplementationComment(wbProxy* element, const wxString& text)
{
    return ExpandCommentTemplate(element, 6, text);
}

// --- event handlers -------------------------------------------------------------------

void CollectEventTableEntries(wbProxy* element, wxString& output, int depth, wbProxy* classElement, bool allClasses)
{
    // The path starts with the element itself, so a source that names it back is skipped at once.
    // The definition and declaration collectors below do the same.
    SourcePath path{element};
    TableWalk(element, output, depth, classElement, allClasses, path);
}

void CollectEventHandlerDefinitions(wbProxy* element, wxString& output, int flags, bool checkExisting, wbSourceFile* file,
                                    int depth, wbProxy* classElement, bool allClasses)
{
    SourcePath path{element};
    DefinitionWalk(element, output, flags, checkExisting, file, depth, classElement, allClasses, path);
}

void CollectEventHandlerDeclarations(wbProxy* element, wxString& output, int depth, wbProxy* classElement,
                                     bool allClasses)
{
    SourcePath path{element};
    DeclarationWalk(element, output, depth, classElement, allClasses, path);
}

// Unlike the three walks above, this one follows no event sources: it covers the element and its
// descendants, including those with a class of their own. The depth is only counted and changes
// nothing in the result.
void CollectConnectCode(wbProxy* element, wxString& output, int depth, int flags, wbProxy* classElement, bool allClasses)
{
    wbProxy* cls = classElement ? classElement : element;
    const wxString code = element->GenerateConnectCode(flags, cls, allClasses);
    if (!code.empty())
        output += element->GeneratePlatformIf(true) + code + element->GeneratePlatformEndif(true);
    for (wbProxy* child : element->GetChildren())
        CollectConnectCode(child, output, depth + 1, flags, cls, allClasses);
}

// Appends to the list and does not clear it. Without a windows folder the list is left as it was.
void CollectEventSourceClientsInProject(wbProxy* element, std::vector<wbProxy*>& list)
{
    const wbDialogModuleClientData& data = wbGetDesignData(element);
    if (!data.m_windowsFolder)
        return;
    for (pmDocument* document : data.m_windowsFolder->GetChildren())
    {
        // The folder may hold other kinds of document; the cast gives null for those and they are
        // passed over.
        auto* dialogDocument = wxDynamicCast(document, wbDialogDocument);
        if (dialogDocument && dialogDocument->GetElement())
            element->CollectEventSourceClients(element, dialogDocument->GetElement(), list);
    }
}

// Translates the numeric event type into its name through the cached handler infos, then asks the
// element for the entry under that name. When no info matches, the result is false and the four
// strings are not touched.
bool FindEventHandlerByEventType(wbProxy* element, int eventType, wxString& function, wxString& action,
                                 wxString& parameter, wxString& className)
{
    wbEventHandlerInfos* infos = GetCachedEventHandlerInfos(element);
    if (!infos)
        return false;
    for (size_t i = 0; i < infos->GetCount(); ++i)
    {
        wbEventHandlerInfo* info = infos->Item(i);
        // The first info with this type and a name decides. If the element has no entry for it,
        // later infos of the same type are not tried.
        if (info->m_eventType == eventType && !info->m_eventTypeName.empty())
            return element->FindEventHandlerEntry(info->m_eventTypeName, function, action, parameter, className);
    }
    return false;
}

// --- members --------------------------------------------------------------------------

void GenerateXRCControlLookups(wbProxy* element, wxString& output, int depth)
{
    const wxString member = element->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
    const wxString idName = wbXRCObjectName(element);
    // A window the code makes itself to attach it to the loader's
    // placeholder is in its member once made, after the look-ups.
    if (depth > 0 && !member.empty() && element->IsWindowElement() && !idName.empty() &&
        element->GenerateAttachedWindowCode(wxT("this")).empty())
    {
        // XRCCTRL quotes the name as it stands; any other name is looked up
        // by its number.
        const wxString lookup = IsPlainLiteralText(idName)
                                    ? wxT("XRCCTRL(*this, \"") + idName + wxT("\", ") + MemberClass(element) + wxT(")")
                                    : wxT("wxStaticCast(FindWindow(") + GetXRCIdExpression(idName) + wxT("), ") +
                                          MemberClass(element) + wxT(")");
        // A member m_ok of class wxButton with the name "ID_OK" gives: m_ok = XRCCTRL(*this,
        // "ID_OK", wxButton);
        output += element->GeneratePlatformIf(true) + wxT("\t") + member + wxT(" = ") + lookup + wxT(";\n") +
                  element->GeneratePlatformEndif(true);
    }
    // The class element is always entered. A child with a class of its own still gets its pointer
    // looked up, but what lies below it belongs to that child's class.
    if (depth <= 0 || !element->HasOwnClass())
        for (wbProxy* child : element->GetChildren())
            GenerateXRCControlLookups(child, output, depth + 1);
}

namespace
{
const wxChar* const kDataVariable = wxT("Data variable");
const wxChar* const kVariablePlaceholder = wxT("%VARIABLE%");
}  // namespace

bool ValidatorLacksVariable(wbProxy* element)
{
    // The first test keeps elements without the property out of the look-ups. The variable is
    // stripped before it is judged, so one made only of blanks counts as not given.
    return element->HasProperty(wbPROP_DATA_VALIDATOR) &&
           element->GetPropertyString(wbPROP_DATA_VALIDATOR).Contains(kVariablePlaceholder) &&
           wbUserCode(element, kDataVariable).Strip(wxString::both).empty();
}

wxString GetValidatorExpression(wbProxy* element)
{
    if (!element->HasProperty(wbPROP_DATA_VALIDATOR) || ValidatorLacksVariable(element))
        return wxString();
    // The validator and its variable are the user's code.
    wxString validator = wbUserCode(element, wbPROP_DATA_VALIDATOR);
    // Every occurrence of the placeholder is replaced: "wxTextValidator(wxFILTER_NONE,
    // &%VARIABLE%)" with the variable "m_name" becomes "wxTextValidator(wxFILTER_NONE, &m_name)".
    // The check above has already ruled out replacing it with nothing.
    validator.Replace(kVariablePlaceholder, wbUserCode(element, kDataVariable));
    return validator;
}

void GenerateValidatorCode(wbProxy* element, wxString& output, int flags)
{
    const wxString validator = GetValidatorExpression(element);
    if (!validator.empty())
    {
        output += element->GeneratePlatformIf(true);
        // With resources the control may have no pointer in the class, so it is found by its id.
        // Otherwise the code goes through the variable that the creation code uses for it.
        if (flags & wbGEN_XRC)
        {
            // The window is found by the name the resource gives it.
            const wxString id = GetXRCIdExpression(wbXRCObjectName(element));
            // FindWindow returns NULL when the loaded window has no such control, and the
            // generated test keeps SetValidator from being called on it.
            output += wxT("\tif (FindWindow(") + id + wxT("))\n");
            output += wxT("\t\tFindWindow(") + id + wxT(")->SetValidator( ") + validator + wxT(" );\n");
        }
        else
            output += wxT("\t") + element->GetVariableName() + wxT("->SetValidator( ") + validator + wxT(" );\n");
        output += element->GeneratePlatformEndif(true);
    }
    // A child with a class of its own is left out altogether, its own validator included. The
    // member walks differ here: they still take that child's pointer.
    for (wbProxy* child : element->GetChildren())
        if (!child->HasOwnClass())
            GenerateValidatorCode(child, output, flags);
}

void CollectMemberVariableDeclarations(wbProxy* element, wxString& output, int depth)
{
    // At depth 0 the element is the class itself and needs no pointer to itself.
    if (depth > 0)
    {
        const wxString member = element->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
        if (!member.empty())
        {
            // For a static box sizer this name belongs to the box, hence the box's class; the
            // sizer's pointer follows under its own property below.
            const wxString cls = IsStaticBoxSizer(element) ? element->GetPropertyString(wbPROP_STATIC_BOX_CLASS) : MemberClass(element);
            // A name with "[" is an array the user declares.
            if (!cls.empty() && !member.Contains(wxT("[")))
                output += element->GeneratePlatformIf(true) + wxT("\t") + cls + wxT("* ") + member + wxT(";\n") +
                          element->GeneratePlatformEndif(true);
        }
        const wxString sizerMember = element->GetPropertyString(wbPROP_SIZER_MEMBER_VARIABLE_NAME);
        if (!sizerMember.empty())
        {
            const wxString cls = MemberClass(element);
            if (!cls.empty() && !sizerMember.Contains(wxT("[")))
                output += element->GeneratePlatformIf(true) + wxT("\t") + cls + wxT("* ") + sizerMember + wxT(";\n") +
                          element->GeneratePlatformEndif(true);
        }
        // The class above keeps its pointer to this child, written just before. The child's inner
        // members are declared in the child's own class.
        if (element->HasOwnClass())
            return;
    }
    // A window class that manages panes holds the pane manager itself.
    if (element->IsWindowElement() && element->HasOwnClass() && element->GetPropertyBool(wbPROP_AUI_MANAGER))
        output += wxT("\twxAuiManager m_auiManager;\n");
    for (wbProxy* child : element->GetChildren())
        CollectMemberVariableDeclarations(child, output, depth + 1);
}

void CollectMemberInitialisations(wbProxy* element, wxString& output, int depth)
{
    if (depth > 0)
        for (const wxChar* property : {wbPROP_MEMBER_VARIABLE_NAME, wbPROP_SIZER_MEMBER_VARIABLE_NAME})
        {
            const wxString name = element->GetPropertyString(property);
            // Names with "[" are not left out here as they are in the declarations: "m_buttons[2]"
            // gives "m_buttons[2] = NULL;", which sets one slot of the array the user declares.
            if (!name.empty())
                output += element->GeneratePlatformIf(true) + wxT("\t") + name + wxT(" = NULL;\n") + element->GeneratePlatformEndif(true);
        }
    // As with the declarations, the child's pointer is set but its inner members are not, since
    // this class does not have them.
    if (depth > 0 && element->HasOwnClass())
        return;
    for (wbProxy* child : element->GetChildren())
        CollectMemberInitialisations(child, output, depth + 1);
}

void CollectMemberFunctionDefinitions(wbProxy* element, wxString& output, bool onlyIfMissing, wbSourceFile* userFile,
                                      int depth)
{
    // The test stands before the output, so an own-class child contributes nothing, not even for
    // itself. The declarations below stop at the same elements; the two must stay alike, or a
    // function would be defined in a class that does not declare it.
    if (depth >= 1 && element->HasOwnClass())
        return;
    output += element->GenerateMemberFunctionDefinitions(onlyIfMissing, userFile);
    for (wbProxy* child : element->GetChildren())
        CollectMemberFunctionDefinitions(child, output, onlyIfMissing, userFile, depth + 1);
}

void CollectMemberFunctionDeclarations(wbProxy* element, wxString& output, int depth, int flags)
{
    if (depth >= 1 && element->HasOwnClass())
        return;
    output += element->GenerateMemberFunctionDeclarations(flags);
    for (wbProxy* child : element->GetChildren())
        CollectMemberFunctionDeclarations(child, output, depth + 1, flags);
}

// --- the user's member variables ------------------------------------------------------------

void GenerateVariableDeclarations(wbProxy* element, wxString& output)
{
    if (!GetElementDocument(element))
        return;
    const std::vector<MemberVariable> variables = WindowVariables(element);
    // Indexed by access. Variables with access 0 have no label and take whatever access holds at
    // that point, so their pass must come first; after another pass they would fall under its
    // label.
    static const wxChar* const headers[] = {wxT(""), wxT("public:\n"), wxT("private:\n"), wxT("protected:\n")};
    for (int access = 0; access < 4; ++access)
    {
        wxString group;
        for (const MemberVariable& v : variables)
        {
            if (v.access != access)
                continue;
            group += wxT("\t") + v.type + wxT(" ") + v.name + wxT(";");
            if (!v.comment.empty())
                group += wxT(" // ") + v.comment;
            group += wxT("\n");
        }
        // The label is written only when the group has variables, so no bare "private:" is left
        // behind.
        if (!group.empty())
            output += headers[access] + group;
    }
    // Uses the same conditions as the GetData and SetData accessors, which return and assign
    // m_data.
    const wxString dataClass = element->GetPropertyString(wbPROP_DATA_CLASS_NAME);
    if (element->HasOwnClass() && !dataClass.empty() && HoldsData(element))
        output += GetFunctionDeclarationComment(element, wxT("The data edited by this window")) + wxT("\t") + dataClass +
                  wxT(" m_data;\n");
}

void GenerateVariableInitialisations(wbProxy* element, wxString& output)
{
    // A variable m_count with the default "0" gives "m_count = 0;". The default is pasted as code,
    // so a string needs its quotes in the stored text.
    for (const MemberVariable& v : WindowVariables(element))
        if (!v.defaultValue.empty())
            output += wxT("\t") + v.name + wxT(" = ") + v.defaultValue + wxT(";\n");
}

void GenerateVariableAccessors(wbProxy* element, wxString& output)
{
    if (!GetElementDocument(element))
        return;
    // Type int, name m_count and root Count give "int GetCount() const { return m_count ; }" and
    // "void SetCount(int value) { m_count = value ; }".
    for (const MemberVariable& v : WindowVariables(element))
        if (!v.root.empty())
            output += wxT("\t") + v.type + wxT(" Get") + v.root + wxT("() const { return ") + v.name + wxT(" ; }\n") +
                      wxT("\tvoid Set") + v.root + wxT("(") + v.type + wxT(" value) { ") + v.name +
                      wxT(" = value ; }\n\n");
    const wxString dataClass = element->GetPropertyString(wbPROP_DATA_CLASS_NAME);
    if (!element->HasOwnClass() || dataClass.empty())
        return;
    if (HoldsData(element))
        output += GetFunctionDeclarationComment(element, wxT("Data access")) + wxT("\t") + dataClass +
                  wxT("& GetData() { return m_data; }\n") + wxT("\tconst ") + dataClass +
                  wxT("& GetData() const { return m_data; }\n") + wxT("\tvoid SetData(const ") + dataClass +
                  wxT("& data) { m_data = data; }\n\n");
    // An empty manager means that the window holds the data but offers no GetDataWindow. With
    // "<None>" neither the data accessors nor GetDataWindow is written.
    const wxString manager = element->GetPropertyString(wxT("Data class manager window"));
    if (manager.empty() || manager == wxT("<None>"))
        return;
    output += GetFunctionDeclarationComment(element, wxT("Data manager window access"));
    const wxString cls = element->GetPropertyString(wbPROP_CLASS);
    // When the window is its own manager it returns itself. Otherwise the generated function
    // climbs from this through the parents to the first window of the manager's class, and returns
    // NULL if there is none. IsKindOf with CLASSINFO relies on that class having wxWidgets
    // run-time class information.
    if (manager == wxT("<This>") || manager == cls)
        output += wxT("\t") + cls + wxT("* GetDataWindow() { return this; }\n\n");
    else
        output += wxT("\t") + manager + wxT("* GetDataWindow() { wxWindow* w = this; while (w && !w->IsKindOf(CLASSINFO(") +
                  manager + wxT("))) { w = w->GetParent(); }; return (") + manager + wxT("*) w; }\n\n");
}

// --- includes and forward declarations -------------------------------------------------------

void GenerateHeaderIncludes(wbProxy* element, wxString& output)
{
    wxArrayString includes;
    // This header defines XRCCTRL and XRCID, which code that works from resources uses.
    if (wbGenerationState::Get().m_xrcMode)
        includes.Add(wxT("wx/xrc/xmlres.h"));
    element->CollectHeaderIncludes(includes);
    for (const wxString& path : includes)
        output += wxT("#include \"") + path + wxT("\"\n");
}

void CollectChildIncludes(wbProxy* element, wxArrayString& includes, const wxString& basePath)
{
    element->GetImplementationIncludes(includes);
    for (wbProxy* child : element->GetChildren())
    {
        // A child with files of its own is included by its header only. Its descendants are not
        // walked, so their includes are not gathered here.
        const bool separate = child->HasSeparateFiles();
        wxString header = child->GetHeaderFilename(false);
        if (!header.empty())
        {
            // The base path is the folder of the implementation file
            // that includes the header, not a file in it.
            if (!basePath.empty() && element->GetDocument())
                header = element->MakeRelativePath(header, basePath);
            // The path is made relative first, so that headers are compared in the form in which
            // they will be written and several children sharing one header give one include.
            AddUniqueString(includes, header);
        }
        if (!separate)
            CollectChildIncludes(child, includes, basePath);
    }
}

void GenerateForwardDeclarations(wbProxy* element, wxString& output, wxArrayString& declared)
{
    // The list of names that need no declaration is filled on first use; while it is empty, the
    // look-up further down would find nothing to leave out.
    if (GetPredeclaredClassNames().empty())
        InitPredeclaredClassNames();
    // A panel with a class of its own is declared by that class whether or not it has a member
    // variable. Other elements are declared only when a member points to them.
    if (element->HasTrait(wbTRAIT_PANEL) && element->HasOwnClass())
    {
        const wxString cls = element->GetPropertyString(wbPROP_CLASS);
        if (declared.Index(cls, true) == wxNOT_FOUND)
        {
            // A template class cannot be declared ahead this simply.
            if (!cls.Contains(wxT("<")))
                output += ClassDeclarationLine(cls);
            // A name with "<" is recorded as well, although no line was written for it.
            declared.Add(cls);
        }
    }
    else if (!element->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME).empty())
    {
        const wxString cls = IsStaticBoxSizer(element) ? wxString(wxT("wxStaticBox")) : MemberClass(element);
        // Both look-ups respect case, as C++ names do. The list is shared through the whole walk,
        // so ten buttons of one class give a single line.
        if (!cls.empty() && declared.Index(cls, true) == wxNOT_FOUND &&
            GetPredeclaredClassNames().Index(cls, true) == wxNOT_FOUND)
        {
            output += ClassDeclarationLine(cls);
            declared.Add(cls);
        }
    }
    for (wbProxy* child : element->GetChildren())
        GenerateForwardDeclarations(child, output, declared);
}
