// The handler code that an element contributes to the class it belongs to:
// event-table lines, declarations, definitions with their marked blocks,
// Connect statements for events the table cannot route, and the default
// body of a new handler (including the texture painter of a window class).
#include "elements/window/windowproxy.h"

#include <wx/event.h>
#include <wx/tokenzr.h>

#include "base/text/codetext.h"
#include "base/text/markup.h"
#include "codegen/generationstate.h"
#include "codegen/proxycodesupport.h"
#include "codegen/treecollectors.h"
#include "codegen/xrcexporter.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/sourcefile.h"

namespace
{
// Heads a body made from an action. Such a body lies between markers, and ReplaceSection writes it
// anew, so changes made inside the block would be lost.
const wxChar kBeforeEditing[] = wxT("\t// Before editing this code, remove the block markers.\n");
// Used by IdentifierOf in the comment above a declaration. The definitions leave the identifier
// out instead.
const wxChar kUnidentified[] = wxT("ID_UNIDENTIFIED");
// Code for the window that sent the event, needed where "this" in the handler is the class object
// and not that window.
const wxChar kWindowFromEvent[] = wxT("wxDynamicCast(event.GetEventObject(), wxWindow)");

// One entry of the document's handler list, split into its parts. An empty className leaves it to
// BelongsToClass to find the class from the element's place in the tree.
struct HandlerRecord
{
    wxString type;
    wxString function;
    wxString action;
    wxString parameter;
    wxString className;
};

// The handler records of the element, kept in its (context) document.
std::vector<HandlerRecord> ReadHandlerRecords(wbProxy* element)
{
    std::vector<HandlerRecord> records;
    // Without a document the list is empty, and the functions that loop over it generate nothing.
    wbDialogDocument* document = GetElementDocument(element);
    if (!document)
        return records;
    for (const wxString& entry : document->m_declarations.m_eventHandlers)
    {
        // A fresh record for each entry keeps parts of an entry that could not be split out of the
        // next one.
        HandlerRecord record;
        if (SplitEventHandlerSpec(entry, record.type, record.function, record.action, record.parameter,
                                  record.className))
            records.push_back(record);
    }
    return records;
}

// Whether a record belongs to the class being generated.
bool BelongsToClass(wbProxy* element, const HandlerRecord& record, wbProxy* classElement, bool allClasses)
{
    // A class named in the record decides alone, even when allClasses is set.
    if (!record.className.empty())
        return record.className == classElement->GetPropertyString(wbPROP_CLASS);
    if (allClasses)
        return true;
    // An element with its own class owns its handlers; for another element the owner is its parent
    // container.
    wbProxy* owner = element->HasOwnClass() ? element : element->GetParentContainer(true);
    return owner == classElement;
}

// The identifier as comments and markers name it: an XRC name may hold
// what would end a comment or a marker's line.
wxString IdentifierOf(wbProxy* element)
{
    const wxString id = element->GetPropertyString(wbPROP_ID_NAME);
    return id.empty() ? wxString(kUnidentified) : CppCommentText(id);
}

// A window without an identifier name cannot be told apart in its class's
// event table: its handlers are connected to the window itself instead.
bool ConnectsToWindowItself(wbProxy* element, wbProxy* classElement)
{
    // The class's own window is excepted, since its events reach its own table without an
    // identifier.
    return element != classElement && element->GetPropertyString(wbPROP_ID_NAME).empty();
}

// The identifier of the element in event-table lines and Connect calls.
wxString IdentifierCode(wbProxy* element, bool xrc)
{
    // The resource names the object as the file it was imported from did.
    return xrc ? wbIdentifierArgument(wbXRCObjectName(element), wbGEN_XRC)
               : wbIdentifierArgument(element->GetPropertyString(wbPROP_ID_NAME), 0);
}

// The result, such as MyDialog::OnOk, is also the key by which the handler run and the search in
// the user's file recognise a handler.
wxString QualifiedName(wbProxy* classElement, const HandlerRecord& record)
{
    return classElement->GetPropertyString(wbPROP_CLASS) + wxT("::") + record.function;
}

// Returns null for an event type without a description; the callers then skip the record, as they
// would have neither macro nor event class for it.
wbEventHandlerInfo* FindDescription(wbProxy* element, const wxString& type)
{
    wbEventHandlerInfos* infos = GetCachedEventHandlerInfos(element);
    return infos ? infos->FindByEventName(type) : nullptr;
}

// Whether the user's file already defines the handler: a line "void ...
// Class::Function (" whose name is exactly the qualified one, so that
// OnOk is not taken for OnOkClick, nor MyDialog for OtherMyDialog.
bool DefinesHandler(const wbSourceFile& file, const wxString& qualified)
{
    // The wildcard pattern only finds candidate lines. Each one is then checked character by
    // character, and the search goes on from the line after it.
    const wxString pattern = wxT("void*") + qualified + wxT("*");
    int index = -1;
    for (int start = 0; file.FindLine(pattern, index, start); start = index + 1)
    {
        const wxString& line = file.GetLine(index);
        // Every occurrence in the line is tried, because the first may be part of a longer name.
        // In "void MyDialog::OnOk(" the name starts at 5 and is 14 long, so the character at 19 is
        // tested and is the bracket.
        for (size_t at = line.find(qualified); at != wxString::npos; at = line.find(qualified, at + 1))
        {
            if (at > 0)
            {
                // A letter, digit, underscore or colon in front means that the match is the tail
                // of a longer or further qualified name.
                const wxUniChar before = line[at - 1];
                if (wxIsalnum(before) || before == wxT('_') || before == wxT(':'))
                    continue;
            }
            // Blanks may stand between the name and its bracket. Anything else there, such as the
            // C of OnOkClick, rules the match out.
            size_t after = at + qualified.length();
            while (after < line.length() && (line[after] == wxT(' ') || line[after] == wxT('\t')))
                ++after;
            if (after < line.length() && line[after] == wxT('('))
                return true;
        }
    }
    return false;
}

// Looks a handler up in the names already written during this run. Declarations ask for the same
// platform and so may appear once for each platform; definitions ask for any platform and appear
// once in all.
bool InHandlerRun(const wxString& qualified, const wxString& platform, bool anyPlatform)
{
    const wbGenerationState& state = wbGenerationState::Get();
    for (size_t i = 0; i < state.m_handlerNames.size(); ++i)
        if (state.m_handlerNames[i] == qualified &&
            (anyPlatform || (i < state.m_handlerPlatforms.size() && state.m_handlerPlatforms[i] == platform)))
            return true;
    return false;
}

// Both arrays grow together, since InHandlerRun pairs them by index. They are shared by
// declarations and definitions and are not cleared here: names left from the declarations would
// suppress every definition, so each pass needs an empty run.
void AddToHandlerRun(const wxString& qualified, const wxString& platform)
{
    wbGenerationState& state = wbGenerationState::Get();
    state.m_handlerNames.Add(qualified);
    state.m_handlerPlatforms.Add(platform);
}
}  // namespace

// Writes the event-table lines for the handlers that the table of the class can route. The
// remaining ones are left to wbGenerateElementConnectCode, and both must agree on the division, or
// a handler would be called twice or not at all.
wxString wbGenerateElementEventTableEntry(wbProxy* element, wbProxy* classElement, bool allClasses)
{
    wbProxy* cls = classElement ? classElement : element;
    if (ConnectsToWindowItself(element, cls))
        return wxString();
    const wxString id = IdentifierCode(element, element->UsesXRC());
    wxString code;
    for (const HandlerRecord& record : ReadHandlerRecords(element))
    {
        if (!BelongsToClass(element, record, cls, allClasses))
            continue;
        wbEventHandlerInfo* info = FindDescription(element, record.type);
        if (!info)
            continue;
        // The table of the class receives such an event only for its own window, so for a child it
        // is connected instead.
        if ((info->m_flags & wbEventHandlerInfo::WindowEvent) && element != cls)
            continue;
        wxString line = info->m_tableMacro;
        // For the class's own window some macros take -1, which matches any identifier. Otherwise
        // a macro "EVT_BUTTON(%ID%, %FUNCTION%)" becomes, for instance, "EVT_BUTTON(ID_OK,
        // MyDialog::OnOk)".
        const bool ownId = (info->m_flags & wbEventHandlerInfo::OwnIdIsMinusOne) && element == cls;
        line.Replace(wxT("%ID%"), ownId ? wxString(wxT("-1")) : id);
        line.Replace(wxT("%FUNCTION%"), QualifiedName(cls, record));
        code += wxT("\t") + line + wxT("\n");
    }
    return code;
}

// Writes the handler declarations for the class body, taking the parameter type from the
// description of the event.
wxString wbGenerateElementEventHandlerDeclaration(wbProxy* element, wbProxy* classElement, bool allClasses)
{
    wbProxy* cls = classElement ? classElement : element;
    const wxString platform = element->GetPlatform(true);
    const bool virtualHandlers = wbGetDesignData(element).m_generateVirtualEventHandlers;
    wxString code;
    for (const HandlerRecord& record : ReadHandlerRecords(element))
    {
        if (!BelongsToClass(element, record, cls, allClasses))
            continue;
        const wxString qualified = QualifiedName(cls, record);
        // Several events may share one function, and declaring it twice in a class is an error, so
        // the second record is passed over.
        if (InHandlerRun(qualified, platform, false))
            continue;
        AddToHandlerRun(qualified, platform);
        wbEventHandlerInfo* info = FindDescription(element, record.type);
        if (!info)
            continue;
        code += GetFunctionDeclarationComment(element,
                                              record.type + wxT(" event handler for ") + IdentifierOf(element));
        code += wxT("\t");
        if (virtualHandlers)
            code += wxT("virtual ");
        code += wxT("void ") + record.function + wxT("( ") + info->m_eventClass + wxT("& event );\n\n");
    }
    return code;
}

// Has two results: a handler missing from the user's file is returned as text, while one that is
// already there has its marked block replaced in the file and adds nothing to the returned code.
wxString wbGenerateElementEventHandlerDefinition(wbProxy* element, int flags, bool checkExisting,
                                                 wbSourceFile* file, wbProxy* classElement, bool allClasses)
{
    wbProxy* cls = classElement ? classElement : element;
    const wxString idName = CppCommentText(element->GetPropertyString(wbPROP_ID_NAME));
    const wxString platform = element->GetPlatform(true);
    wxString code;
    for (const HandlerRecord& record : ReadHandlerRecords(element))
    {
        if (!BelongsToClass(element, record, cls, allClasses))
            continue;
        wbEventHandlerInfo* info = FindDescription(element, record.type);
        if (!info)
            continue;
        const wxString qualified = QualifiedName(cls, record);
        if (InHandlerRun(qualified, platform, true))
            continue;
        // Without the check or without a file each handler counts as new.
        const bool exists = checkExisting && file && DefinesHandler(*file, qualified);

        // The section text is the key of the block: it is written into both markers and later used
        // to find them. For wxEVT_PAINT, ID_PANEL and MyDialog it reads "wxEVT_PAINT event handler
        // for ID_PANEL in MyDialog." Other wording would no longer match the blocks in existing
        // files.
        wxString section = record.type + wxT(" event handler");
        if (!idName.empty())
            section += wxT(" for ") + idName;
        section += wxT(" in ") + cls->GetPropertyString(wbPROP_CLASS) + wxT(".");
        // Recorded before the two cases part, so a second event with the same function neither
        // defines it again nor replaces its block.
        AddToHandlerRun(qualified, platform);

        // These events are connected with the class object as receiver, so the body must take the
        // window from the event. An element with its own class handles its window events itself
        // and can use "this".
        const bool windowFromEvent = (info->m_flags & wbEventHandlerInfo::AlwaysConnect) ||
                                     ((info->m_flags & wbEventHandlerInfo::WindowEvent) && !element->HasOwnClass());
        wxString body;
        // An action chosen for the handler takes precedence. An empty action or NONE gives the
        // texture painter or the default body.
        if (!record.action.empty() && record.action != wxT("NONE"))
            body = wxString(kBeforeEditing) +
                   element->GenerateShowWindowCode(record.action, record.parameter, flags);
        else
            body = element->GenerateTextureHandler(flags, cls, info, windowFromEvent);

        if (exists)
        {
            // The user's code around the block stays; only the block is new.
            file->ReplaceSection(section, body, false);
            continue;
        }
        wxString title = record.type + wxT(" event handler");
        if (!idName.empty())
            title += wxT(" for ") + idName;
        // The whole function is enclosed in the platform condition, so it is compiled only where
        // the element exists.
        code += element->GeneratePlatformIf(true);
        code += GetFunctionImplementationComment(element, title);
        code += wxT("void") + element->GetWhitespaceAfterReturnType() + qualified + wxT("( ") +
                info->m_eventClass + wxT("& event )\n{\n");
        code += wxString(wbCPP_BEGIN_MARKER) + wxT(" ") + section + wxT("\n");
        code += body;
        code += wxString(wbCPP_END_MARKER) + wxT(" ") + section + wxT(" \n");
        code += wxT("}\n");
        code += element->GeneratePlatformEndif(true);
        code += wxT("\n");
    }
    return code;
}

// Writes Connect statements for windows without an identifier, for events that are marked to be
// connected always, and for window events of elements without their own class.
wxString wbGenerateElementConnectCode(wbProxy* element, int flags, wbProxy* classElement, bool allClasses)
{
    wbProxy* cls = classElement ? classElement : element;
    wxString id = IdentifierCode(element, (flags & wbGEN_XRC) != 0);
    // A class's own window without children has no variable standing for
    // it in its CreateControls: it is "this" there.
    wxString target = cls == element && element->GetChildCount() == 0 && element->HasOwnClass()
                          ? wxString(wxT("this"))
                          : element->GetVariableName();
    const bool itself = ConnectsToWindowItself(element, cls);
    // The window is reached through its variable and asked for its identifier at run time, as
    // there is no name to write.
    if (itself)
        id = target + wxT("->GetId()");
    else if (flags & wbGEN_XRC)
        target = wxT("FindWindow(") + id + wxT(")");
    wxString code;
    for (const HandlerRecord& record : ReadHandlerRecords(element))
    {
        if (!BelongsToClass(element, record, cls, allClasses))
            continue;
        wbEventHandlerInfo* info = FindDescription(element, record.type);
        if (!info)
            continue;
        // The same flags as in the definition decide here, so a handler that is connected for them
        // also has a body that finds its window through the event.
        const bool connect = itself || (info->m_flags & wbEventHandlerInfo::AlwaysConnect) ||
                             ((info->m_flags & wbEventHandlerInfo::WindowEvent) && !element->HasOwnClass());
        if (!connect)
            continue;
        // wxWidgets names its casting macros after the event class: wxPaintEvent gives
        // wxPaintEventHandler.
        const wxString handlerMacro = info->m_eventClass + wxT("Handler");
        wxArrayString types;
        // One handler may serve several event types. "wxEVT_LEFT_DOWN|wxEVT_LEFT_UP" gives two
        // Connect statements, and empty pieces between separators are dropped.
        if (info->m_eventTypeList.empty())
            types.Add(info->m_eventTypeName);
        else
            types = wxStringTokenize(info->m_eventTypeList, wxT("|,"), wxTOKEN_STRTOK);
        // The final "this" makes the class object the receiver. Without it the member function
        // would be called on the window that sent the event, which is of another class.
        for (const wxString& type : types)
            code += wxT("\t") + target + wxT("->Connect(") + id + wxT(", ") + type + wxT(", ") + handlerMacro +
                    wxT("(") + QualifiedName(cls, record) + wxT("), NULL, this);\n");
    }
    return code;
}

// This member and the next three only forward to the free functions above, which accept any
// element and not just a window.
wxString wbWindowProxy::GenerateEventTableEntry(wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementEventTableEntry(this, classElement, allClasses);
}

wxString wbWindowProxy::GenerateEventHandlerDeclaration(wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementEventHandlerDeclaration(this, classElement, allClasses);
}

wxString wbWindowProxy::GenerateEventHandlerDefinition(int flags, bool checkExisting, wbSourceFile* file,
                                                       wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementEventHandlerDefinition(this, flags, checkExisting, file, classElement, allClasses);
}

wxString wbWindowProxy::GenerateConnectCode(int flags, wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementConnectCode(this, flags, classElement, allClasses);
}

// Chooses the body of a handler that has no action: a painter for the paint event of a class with
// a texture, otherwise the default body from the event's description.
wxString wbWindowProxy::GenerateTextureHandler(int flags, wbProxy* classElement, wbEventHandlerInfo* info,
                                         bool windowFromEvent)
{
    if (!info)
        return wxString();
    wbProxy* cls = classElement ? classElement : this;
    const wxString texture = cls->GetPropertyString(wbPROP_TEXTURE);
    if (info->m_eventType == int(wxEVT_PAINT) && cls->HasOwnClass() && !texture.empty())
    {
        wxString code;
        if (windowFromEvent)
            code += wxString(wxT("\twxWindow* window = ")) + kWindowFromEvent + wxT(";\n");
        else
            code += wxT("\twxWindow* window = this;\n");
        // The generated handler makes a wxPaintDC, which wxWidgets requires in every paint
        // handler, even if nothing is drawn.
        code += wxT("\twxPaintDC dc(window);\n");
        code += wxT("\twxRect rect = window->GetClientRect();\n");
        code += wxT("\twxBitmap texture = ") + cls->GenerateImageExpression(texture, flags) + wxT(";\n");
        // The test of the size also protects the tiling loops, which advance by the bitmap's width
        // and height and would not end with a step of 0.
        code += wxT("\tif (texture.Ok() && texture.GetWidth() > 0 && texture.GetHeight() > 0)\n");
        code += wxT("\t{\n");
        const wxString style = cls->GetPropertyString(wxT("Texture style"));
        // Both spellings are accepted; any other style is tiled. In a client area of 400 by 300, a
        // texture of 100 by 50 is drawn at 150, 125.
        if (style == wxT("Centred") || style == wxT("Centered"))
        {
            code += wxT("\t\twxSize sz = rect.GetSize();\n");
            code += wxT("\t\tdc.DrawBitmap(texture, ((sz.x - texture.GetWidth())/2), ((sz.y - texture.GetHeight())/2), false);\n");
        }
        else
        {
            code += wxT("\t\tint w = texture.GetWidth();\n");
            code += wxT("\t\tint h = texture.GetHeight();\n\n");
            code += wxT("\t\twxMemoryDC dcMem;\n\n");
            code += wxT("\t\tdcMem.SelectObjectAsSource(texture);\n");
            code += wxT("\t\tint i, j;\n");
            // Tiles start at the corner of the client area and may reach beyond its far edge. With
            // a width of 250 and a tile of 100 they are drawn at 0, 100 and 200, and the last one
            // is cut off.
            code += wxT("\t\tfor (i = rect.x; i < rect.x + rect.width; i += w)\n");
            code += wxT("\t\t{\n");
            code += wxT("\t\t\tfor (j = rect.y; j < rect.y + rect.height; j+= h)\n");
            code += wxT("\t\t\t\tdc.Blit(i, j, w, h, & dcMem, 0, 0);\n");
            code += wxT("\t\t\t}\n");
            // The bitmap is taken out of the memory DC once the tiles are drawn, as a bitmap
            // should not stay selected longer than it is needed.
            code += wxT("\t\tdcMem.SelectObject(wxNullBitmap);\n");
        }
        code += wxT("\t}\n");
        return code;
    }
    wxString body = info->m_defaultBody;
    // A default body can name its window as %WINDOW% and so works both for a handler in the table
    // and for a connected one.
    body.Replace(wxT("%WINDOW%"), windowFromEvent ? wxString(kWindowFromEvent) : wxString(wxT("this")));
    return body;
}
