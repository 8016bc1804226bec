/*
 * Holds the untemplated half of the stand-alone menu elements: naming, design-surface window and
 * code generation, called from the overrides in wbStandaloneMenuElement. Attaching an element
 * makes its "Id name" unique first and derives the "Resource function" from it, so the order of
 * those two steps matters. Both names are compared with those of the project's other stand-alone
 * elements. The wbStandaloneMenuKind passed in decides whether the window shows a whole bar or one
 * menu, and which type, comment and loader the generated function uses.
 */
#include "elements/menus/standalonemenuelement.h"

#include <wx/intl.h>

#include "base/text/codetext.h"
#include "base/text/identifiers.h"
#include "base/ui/messages.h"
#include "codegen/resourcefunctions.h"
#include "codegen/treecollectors.h"
#include "codegen/xrcexporter.h"
#include "elements/window/frameemulator.h"
#include "elements/window/windowproxy.h"
#include "model/dialogdocument.h"
#include "model/identifierpass.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"

namespace
{
const wxChar* const kResourceFunction = wxT("Resource function");
}

const wbStandaloneMenuKind wbSTANDALONE_MENU_BAR = {wxT("wxMenuBar*"), wxT("Menubar creation function for "),
                                                    wxT("LoadMenuBar"), true};
const wbStandaloneMenuKind wbSTANDALONE_MENU = {wxT("wxMenu*"), wxT("Menu creation function for "),
                                                wxT("LoadMenu"), false};

wxString wbStandaloneResourceFunctionName(wbProxy* element)
{
    return wxT("CreateMenu") + IdentifierToNamePart(element->GetPropertyString(wbPROP_ID_NAME));
}

namespace
{
bool IsStandaloneNameTaken(wbProxy* element, const wxString& name)
{
    // The element itself is skipped, since it may be among the elements listed and would otherwise
    // always clash with its own name.
    for (wbProxy* other : wbStandaloneElementsOf(element))
        if (other != element && other->GetPropertyString(wbPROP_ID_NAME) == name)
            return true;
    return false;
}
}  // namespace

void wbAttachStandaloneMenuDocument(wbProxy* element)
{
    element->AllocateIdValues(wbID_UNIQUE_NAMES | wbID_WHOLE_PROJECT);
    // The identifier pass does not count the names of menu bars, which
    // are no control identifiers; the resource still needs one object per
    // name.
    const wxString name = element->GetPropertyString(wbPROP_ID_NAME);
    // An empty name is left empty. Otherwise the number is added to the original name and not to
    // the last attempt: with "ID_MENUBAR" and "ID_MENUBAR1" both taken, the loop tries
    // "ID_MENUBAR1", then settles on "ID_MENUBAR2".
    if (!name.empty() && IsStandaloneNameTaken(element, name))
    {
        wxString unique;
        // The empty test lets the body run once before the first lookup, so the search starts at
        // suffix 1.
        for (int n = 1; unique.empty() || IsStandaloneNameTaken(element, unique); ++n)
            unique = name + wxString::Format(wxT("%d"), n);
        element->SetPropertyString(wbPROP_ID_NAME, unique);
    }
    // Named once, from the first "Id name": renaming the object later does
    // not rename the function the user's code calls.
    wbNameStandaloneResourceFunction(element);
    element->UpdateDocumentName();
}

void wbNameStandaloneResourceFunction(wbProxy* element)
{
    // Names that differ in what a function's name cannot hold ("menu" and
    // "ID_MENU") would give two functions of one name.
    const wxString base = wbStandaloneResourceFunctionName(element);
    auto taken = [element](const wxString& function) {
        for (wbProxy* other : wbStandaloneElementsOf(element))
            if (other != element && other->GetPropertyString(kResourceFunction) == function)
                return true;
        return false;
    };
    // The plain name is kept when it is free. If "CreateMenuMenu" is in use, the next candidates
    // are "CreateMenuMenu1" and "CreateMenuMenu2".
    wxString function = base;
    for (int n = 1; taken(function); ++n)
        function = base + wxString::Format(wxT("%d"), n);
    element->SetPropertyString(kResourceFunction, function, true);
}

bool wbCreateStandaloneMenuWindow(wbWindowProxy* element, const wbStandaloneMenuKind& kind)
{
    if (element->GetLiveWindow())
        return true;
    pmDocument* document = element->GetDocument();
    wxWindow* panel = wxDynamicCast(document, wbDialogDocument) ? wbGetModelServices().GetDesignPanel(document)
                                                               : nullptr;
    if (!panel)
        return false;
    // The size is only a starting value; FitToText is called in both branches below.
    auto* bar = new wbMenuBar(panel, wxID_ANY, wxPoint(0, 0), wxSize(100, 50), 0);
    if (kind.m_isBar)
    {
        bar->SetMenuBarElement(element);
        element->SetLiveWindow(bar);
        // A stand-alone bar has no label of its own to show first.
        bar->FitToText(_("<No label>"));
        bar->LayoutMenus();
    }
    else
    {
        // A single menu has no bar around it, so the surface shows one with the fixed label "Menu"
        // to stand for it.
        bar->SetMenuElement(element);
        element->SetLiveWindow(bar);
        bar->FitToText(wxT("Menu"));
    }
    // The canvas shows it as the document's content.
    element->AddLiveWindowToSizer();
    element->ApplyAllProperties(false);
    return true;
}

bool wbDestroyStandaloneMenuWindow(wbWindowProxy* element)
{
    // The qualified call bypasses virtual dispatch. The element's own DestroyLiveWindow calls this
    // function, so a plain call would recurse without end.
    element->wbWindowProxy::DestroyLiveWindow();
    // The answer depends on the kind of document alone, not on whether there was a window to
    // destroy.
    return wxDynamicCast(element->GetDocument(), wbDialogDocument) != nullptr;
}

wxString wbStandaloneHeaderFilename(wbProxy* element, bool absolute)
{
    return wbGetResourceHeaderFilename(element, absolute);
}

wxString wbStandaloneImplementationFilename(wbProxy* element, bool absolute)
{
    return wbGetResourceImplementationFilename(element, absolute);
}

bool wbGenerateStandaloneHeader(wbProxy* element, wxString& text)
{
    bool written = false;
    // The text is replaced in either case; the caller has to look at the returned flag to learn
    // whether a header was produced.
    text = GenerateResourceHeader(element, &written);
    return written;
}

bool wbGenerateStandaloneImplementation(wbProxy* element, wxString& text)
{
    bool written = false;
    text = GenerateResourceImplementation(element, &written);
    return written;
}

wbPropertyChange wbCheckResourceFunctionChange(wbProxy* element, wbProperty* property, const wxVariant& previous,
                                  bool interactive)
{
    // A null property also goes on, so callers may pass it here before testing it themselves.
    if (!property || property->GetName() != kResourceFunction)
        return wbCHANGE_GOES_ON;
    const wxString name = property->GetValueAsString();
    wxString problem;
    // The clash search runs only for a valid identifier, so the user gets one message, and it
    // stops at the first element that uses the name.
    if (!IsCppIdentifier(name))
        problem = wxString::Format(_("\"%s\" is not a valid C++ function name."), name);
    else
        for (wbProxy* other : wbStandaloneElementsOf(element))
            if (other != element && other->GetPropertyString(kResourceFunction) == name)
            {
                problem = wxString::Format(_("The resource function \"%s\" is already used by %s."), name,
                                           other->GetPropertyString(wbPROP_ID_NAME));
                break;
            }
    if (problem.empty())
        return wbCHANGE_GOES_ON;
    // The property already holds the new value when this is called, so refusing means restoring
    // the old one. That happens with or without a message, before the box opens.
    property->SetValue(previous);
    if (interactive)
        AskUser(problem, _("Resource Function"), wxOK | wxICON_EXCLAMATION, nullptr);
    return wbCHANGE_REFUSED;
}

wxString wbStandaloneFunctionDeclaration(wbProxy* element, const wbStandaloneMenuKind& kind)
{
    return GetFunctionDeclarationComment(element,
                                         kind.m_description + CppCommentText(element->GetPropertyString(wbPROP_ID_NAME))) +
           wxT("\tstatic ") + kind.m_returnType + wxT(" ") + element->GetPropertyString(kResourceFunction) +
           wxT("();\n\n");
}

wxString wbStandaloneFunctionDefinition(wbProxy* element, const wbStandaloneMenuKind& kind, int flags,
                                        const wxString& code)
{
    wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    if (idName.empty())
        idName = wxT("ID_UNIDENTIFIED");
    wxString text = element->GeneratePlatformIf(false);
    text += GetFunctionImplementationComment(element, kind.m_description + CppCommentText(idName));
    // For a menu bar this gives "wxMenuBar*", the white space, the class name and
    // "::CreateMenuMenubar()", followed by the opening brace. The body must bring its own tabs and
    // line ends.
    text += kind.m_returnType + element->GetWhitespaceAfterReturnType() + wbGetResourceClassName(element) +
            wxT("::") + element->GetPropertyString(kResourceFunction) + wxT("()\n{\n");
    // With the flag set the body is a single return through the kind's loader, such as
    // LoadMenuBar, and the code argument is ignored.
    if (flags & 1)
    {
        // The resource names the menu as the file it came from did.
        const wxString name = wbXRCObjectName(element);
        text += wxT("\treturn wxXmlResource::Get()->") + wxString(kind.m_loader) + wxT("(") +
                CppWideLiteral(name.empty() ? idName : name) + wxT(");\n");
    }
    else
        text += code;
    // This closes the platform condition opened at the top, so the two calls have to stay paired.
    text += wxT("}\n") + element->GeneratePlatformEndif(false) + wxT("\n");
    return text;
}
