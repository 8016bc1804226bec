// The creation code of an element tree and the class-level fragments every
// generated class shares: show-window handler bodies, string arrays, symbol
// and identifier lines, the string-symbols header and the resource-mode
// initialisation of unknown controls.
#include "codegen/elementcode.h"

#include <wx/tokenzr.h>
#include <wx/toplevel.h>
#include <wx/wizard.h>

#include "base/files/textfile.h"
#include "base/system/clock.h"
#include "base/text/codetext.h"
#include "base/text/markup.h"
#include "codegen/classcode.h"
#include "codegen/classmanager.h"
#include "codegen/controlidentifiers.h"
#include "codegen/generationstate.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/projectsymbols.h"
#include "codegen/proxycodesupport.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
const wxChar* const kModal = wxT("wxDIALOG_MODAL");
const int kContextHelpId = 5112;   // wxID_CONTEXT_HELP

bool IsTopLevelWindow(wbProxy* element)
{
    return wbIsTopLevelWindowElement(element);
}

bool IsWizard(wbProxy* element)
{
    return element->HasTrait(wbTRAIT_WIZARD) || wbStandsForToolkitClass(element, wxCLASSINFO(wxWizard)->GetClassName());
}

bool IsIdentifierBearing(wbProxy* element)
{
    if (element->HasTrait(wbTRAIT_MENU_BAR))
        return false;
    return element->IsWindowElement() || element->HasTrait(wbTRAIT_MENU_ITEM | wbTRAIT_MENU | wbTRAIT_STATIC_BOX_SIZER);
}

// "GetParent()" once for each window element from the owner up to, not
// including, the target; "this" when there is none.
wxString ParentPath(wbProxy* owner, wbProxy* target)
{
    wxString path;
    for (wbProxy* p = owner; p && p != target; p = p->GetParent())
    {
        if (!p->IsWindowElement())
            continue;
        if (!path.empty())
            path += wxT("->");
        path += wxT("GetParent()");
    }
    return path.empty() ? wxString(wxT("this")) : path;
}

}  // namespace

bool wbStandsForToolkitClass(wbProxy* element, const wxChar* toolkitClass)
{
    if (!element->IsWindowElement())
        return false;
    wxClassInfo* info = wxClassInfo::FindClass(element->GetBaseClassName());
    wxClassInfo* base = wxClassInfo::FindClass(toolkitClass);
    return info && base && info->IsKindOf(base);
}

bool wbIsTopLevelWindowElement(wbProxy* element)
{
    return element->HasTrait(wbTRAIT_DIALOG) ||
           wbStandsForToolkitClass(element, wxCLASSINFO(wxTopLevelWindow)->GetClassName());
}

// --- the tree --------------------------------------------------------------------

wxString GenerateTreeCreationCode(wbProxy* element)
{
    const int flags = wbGEN_CPP | wbGEN_PLACEMENT;
    wxString code = element->GeneratePlatformIf(false);
    code += element->GenerateCreationCode(flags);
    if (element->HasOwnClass() || element->GeneratesChildCode())
    {
        code += element->GeneratePostCreationCode(flags);
    }
    else
    {
        EnsureTrailingBlankLine(code);
        for (wbProxy* child : element->GetChildren())
            code += GenerateTreeCreationCode(child);
        code += element->GeneratePostCreationCode(flags);
    }
    code += element->GeneratePlatformEndif(false);
    EnsureTrailingBlankLine(code);
    return code;
}

// --- show-window handler bodies -------------------------------------------------------

wxString wbGenerateShowWindowCode(wbProxy* element, const wxString& action, const wxString& parameter, int flags)
{
    const int kind = GetEventActionFromName(action);
    wbProxy* owner = element->GetParentContainer(true);
    const bool xrc = (flags & wbGEN_XRC) != 0;
    wxString code;

    auto findTarget = [&]() -> wbProxy* {
        wbProxy* target = wbGetModelServices().FindProxyByIdNameInDocuments(element, parameter);
        if (!target)
        {
            // Without a project the element's own tree is all there is.
            std::vector<wbProxy*> roots;
            wbGetModelServices().CollectDocumentRoots(element, true, roots);
            for (wbProxy* root : roots)
            {
                std::vector<wbProxy*> stack{root};
                while (!stack.empty() && !target)
                {
                    wbProxy* p = stack.back();
                    stack.pop_back();
                    if (p && p->GetPropertyString(wbPROP_ID_NAME) == parameter)
                        target = p;
                    else if (p)
                        stack.insert(stack.end(), p->GetChildren().rbegin(), p->GetChildren().rend());
                }
                if (target)
                    break;
            }
        }
        return target;
    };

    if ((kind == 1 || kind == 2) && !parameter.empty())
    {
        wbProxy* target = findTarget();
        if (!target)
            return wxString();
        const wxString cls = target->GetPropertyString(wbPROP_CLASS);
        const wxString id = GetIdNameCode(target, target->GetPropertyString(wbPROP_ID_NAME), flags);
        const bool topLevel = IsTopLevelWindow(target);
        const bool modal = target->GetPropertyBool(kModal);
        if (kind == 2 && topLevel && !modal)
            code += wxT("\twxWindow* oldWindow = wxWindow::FindWindowById( ") + id +
                    wxT(" );\n\tif (oldWindow)\n\t{\n\t\toldWindow->Show(true);\n\t\treturn;\n\t}\n");
        if (IsWizard(target))
            code += wxT("\t") + cls + wxT("* window = new ") + cls +
                    wxT("(this);\n\twindow->Run();\n\twindow->Destroy();\n");
        else if (topLevel)
        {
            code += wxT("\t") + cls + wxT("* window = new ") + cls + wxT("(this);\n");
            if (modal)
                code += wxT("\tint returnValue = window->ShowModal();\n\twindow->Destroy();\n");
            else
                code += wxT("\twindow->Show(true);\n");
        }
        return code;
    }

    if (kind == 3)
    {
        wbProxy* top = element->GetRootProxy(true);
        wbProxy* target = findTarget();
        if (parameter.empty() || !target)
            return wxString();
        wxString id = GetIdNameCode(target, target->GetPropertyString(wbPROP_ID_NAME), flags);
        if (xrc)
            id = GetXRCIdExpression(id);
        if (!IsTopLevelWindow(target))
            return wxString();
        if (target->GetPropertyBool(kModal))
        {
            wxString endCode = element->GetPropertyString(wbPROP_ID_NAME);
            if (endCode.empty())
                endCode = wxT("wxID_OK");
            else
            {
                endCode = GetIdNameCode(element, endCode, flags);
                if (xrc)
                    endCode = GetXRCIdExpression(endCode);
            }
            if (target == top && owner == target)
                code += wxT("\tEndModal(") + endCode + wxT(");\n");
            else if (target == top)
                code += wxT("\twxDialog* dialog = wxDynamicCast(") + ParentPath(owner, target) +
                        wxT(", wxDialog);\n\tdialog->EndModal(") + endCode + wxT(");\n");
            else
                // The window is looked up by its identifier and only then
                // cast, so that the statement compiles.
                code += wxT("\twxDialog* dialog = wxDynamicCast(wxWindow::FindWindowById( ") + id +
                        wxT(" ), wxDialog);\n\tif (dialog)\n\t\tdialog->EndModal(") + endCode + wxT(");\n");
        }
        else
        {
            if (target == top && owner == target)
                code += wxT("\tDestroy();\n");
            else if (target == top)
                code += wxT("\twxWindow* window = ") + ParentPath(owner, target) +
                        wxT(";\n\twindow->Destroy();\n");
            else
                code += wxT("\twxWindow* window = wxWindow::FindWindowById( ") + id +
                        wxT(" );\n\tif (window)\n\t\twindow->Destroy();\n");
        }
        return code;
    }

    // Message and help texts are user text: they go through the literal
    // generator, which escapes them.
    if (kind == 4)
        return wxT("\twxMessageBox(") + GenerateStringLiteral(element, parameter, false) + wxT(");\n");
    if (kind == 5)
    {
        code = wxT("\twxGetApp().ShowHelp(") + GenerateStringLiteral(element, parameter, false);
        if (owner && owner->GetPropertyBool(kModal))
            code += wxT(", this");
        return code + wxT(");\n");
    }
    return wxT("\tevent.Skip();\n");
}

// --- colours, fonts, visibility ---------------------------------------------------------

wxString GenerateStringListCode(wbProxy* element, const wxString& variable, const wxArrayString& strings)
{
    wxString code = wxT("\twxArrayString ") + variable + wxT(";\n");
    for (const wxString& item : strings)
        code += wxT("\t") + variable + wxT(".Add(") +
                (item.empty() ? wxString(wxT("wxEmptyString")) : GenerateStringLiteral(element, item, false)) +
                wxT(");\n");
    return code;
}

// --- symbols and identifiers --------------------------------------------------------------

wxString GenerateSymbolDefines(wbProxy* element, bool xrcMode)
{
    wxString code;
    if (IsIdentifierBearing(element) && !element->GetPropertyString(wbPROP_ID_NAME).empty() && element->HasProperty(wbPROP_ID_VALUE) &&
        (!xrcMode || element->HasOwnClass()))
        code += element->GenerateSymbolDefinitions(xrcMode ? 1 : 0);
    for (wbProxy* child : element->GetChildren())
        if (!child->HasSeparateFiles())
            code += GenerateSymbolDefines(child, xrcMode);
    return code;
}

wxString CollectControlIdentifiers(wbControlIdentifierList& list, wbProxy* element, bool ownClassOnly,
                                            int depth)
{
    if (depth > 0 && element->HasOwnClass())
        return wxString();
    wxString code;
    const wxString name = element->GetPropertyString(wbPROP_ID_NAME);
    if (IsIdentifierBearing(element) && !name.empty() && element->HasProperty(wbPROP_ID_VALUE) && !list.Contains(name) &&
        (!ownClassOnly || element->HasOwnClass()))
        code += list.Add(name, element->GetPropertyLong(wbPROP_ID_VALUE));
    const int next = depth == -1 ? -1 : depth + 1;
    // A child without a class of its own is made by this code whatever its
    // "Separate files" says, so its identifiers are defined here too.
    for (wbProxy* child : element->GetChildren())
        if (!child->HasSeparateFiles() || !child->HasOwnClass())
            code += CollectControlIdentifiers(list, child, ownClassOnly, next);
    return code;
}

bool GenerateStringSymbolsFile(wbProxy* element)
{
    wbProjectDesignSettings settings;
    if (!element->GetProjectSettings(settings) || !settings.m_extractStrings)
        return false;
    // Beside the project's files, whatever the working folder.
    const wxString file = element->GetSymbolsFilename(false);
    if (file.empty())
        return false;
    const wxString head = ExpandCodeTemplateForElement(2, element) + GetGeneratedByComment(1);
    if (wbSaveStringSymbolsFile(file, head, settings.m_translateStrings, settings.m_sourceEncoding))
        return true;
    wbGenerationState::Get().m_unwrittenFiles.Add(file);
    return false;
}

void GenerateContextHelpButtonCode(wbProxy* element, wxString& output)
{
    wbProxy* button = element->FindProxyByIdValue(kContextHelpId, nullptr);
    if (!button || !button->HasTrait(wbTRAIT_CONTEXT_HELP_BUTTON))
        return;
    // The button's own "Platform" ("<Any platform>" counts as none): on
    // every other platform the button is hidden and leaves the layout.
    const wxString condition = wbPlatformCondition(button, button->GetPlatform(false));
    if (condition.empty())
        return;
    output += wxT("#if !(") + condition + wxT(")\n");
    // The toolkit takes a window out of a sizer with Detach, and only from
    // the sizer that holds it, which need not be the window's own.
    output += wxT("\tif (FindWindow(wxID_CONTEXT_HELP))\n\t{\n\t\tFindWindow(wxID_CONTEXT_HELP)->Show(false);\n")
              wxT("\t\tif (FindWindow(wxID_CONTEXT_HELP)->GetContainingSizer())\n")
              wxT("\t\t\tFindWindow(wxID_CONTEXT_HELP)->GetContainingSizer()->Detach(FindWindow(wxID_CONTEXT_HELP));\n")
              wxT("\t}\n#endif\n");
}

wxString GenerateAttachUnknownControlsCode(wbProxy* element)
{
    std::vector<wbProxy*> controls;
    // The element itself, when foreign, comes first.
    element->CollectForeignControls(controls, element);
    // Only a window the file holds as the loader's placeholder is attached:
    // a custom control whose definition asks for no attachment is made by
    // the user's own handler, under its own class.
    std::vector<wbProxy*> listed;
    for (wbProxy* control : controls)
    {
        bool placeholder = false;
        control->GetXRCClassName(wbXRCSettings::For(control), false, placeholder);
        if (placeholder)
            listed.push_back(control);
    }
    if (listed.empty())
        return wxString();
    const wxString root = element->GetCodeVariable();
    wxString code = wxT("\twxWindow* ") + root + wxT(" = this;\n");
    for (wbProxy* control : listed)
    {
        const wxString var = control->GetVariableName();
        // A window the design says how to make (a custom control of a known
        // class) is made here and moved into the placeholder.
        const wxString made = control->GenerateAttachedWindowCode(root);
        if (!made.empty())
        {
            code += made + wxT("\twxXmlResource::Get()->AttachUnknownControl(") +
                    CppWideLiteral(wbXRCObjectName(control)) + wxT(", ") + var + wxT(");\n\n");
            continue;
        }
        // Without a member variable nothing of the program's can be
        // attached: the local keeps the code compiling.
        if (var != control->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
            code += wxT("\t// Give ") + var + wxT(" a member variable to attach the program's own window.\n") +
                    wxT("\twxWindow* ") + var + wxT(" = NULL;\n");
        else
            code += wxT("\t// Initialise ") + var + wxT(" above (to NULL if providing an XRC handler).\n");
        code += wxT("\tif (") + var + wxT(")\n");
        // The placeholder is named in the resource as the file named it.
        code += wxT("\t\twxXmlResource::Get()->AttachUnknownControl(") + CppWideLiteral(wbXRCObjectName(control)) +
                wxT(", ") + var + wxT(");\n\n");
    }
    return code;
}

