// The statements that build a menu bar and its menus in the generated
// program. The menu bar writes the whole tree below it: the creation walk
// does not visit its menus and entries separately.
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/menus/menubarproxy.h"
#include "elements/menus/menuitemproxy.h"
#include "elements/menus/menuproxy.h"
#include "elements/menus/menuseparatorproxy.h"
#include "elements/menus/submenuproxy.h"
#include "model/propertynames.h"

namespace
{
// An entry without an identifier name is appended with a fresh identifier.
wxString IdentifierOf(wbProxy* entry)
{
    const wxString name = entry->GetPropertyString(wbPROP_ID_NAME);
    return name.empty() ? wxString(wxT("wxID_ANY")) : name;
}

// The statement that calls a wxMenuItem method on the entry just appended
// to the menu V: through its identifier, or through its position when it
// has none to be found by.
wxString LastEntryCall(const wxString& menu, wbProxy* entry, const wxString& method, const wxString& argument)
{
    const wxString name = entry->GetPropertyString(wbPROP_ID_NAME);
    if (name.empty())
        return wxT("\t") + menu + wxT("->FindItemByPosition(") + menu + wxT("->GetMenuItemCount() - 1)->") +
               method + wxT("(") + argument + wxT(");\n");
    return wxT("\t") + menu + wxT("->") + method + wxT("(") + name + wxT(", ") + argument + wxT(");\n");
}

bool IsDisabled(wbProxy* element)
{
    return element->HasProperty(wbPROP_ENABLED) && !element->GetPropertyBool(wbPROP_ENABLED);
}

wxString KindCode(wbProxy* item)
{
    const wxString kind = item->GetPropertyString(wxT("Kind"));
    if (kind == wxT("Check"))
        return wxT("wxITEM_CHECK");
    if (kind == wxT("Radio"))
        return wxT("wxITEM_RADIO");
    return wxT("wxITEM_NORMAL");
}

void GenerateItemCode(wbProxy* menu, const wxString& v, wbProxy* item, wxString& output)
{
    const wxString n = IdentifierOf(item);
    const wxString l = GenerateStringLiteral(menu, item->GetPropertyString(wbPROP_LABEL));
    const wxString h = GenerateStringLiteral(menu, item->GetPropertyString(wbPROP_HELP_TEXT));
    const wxString k = KindCode(item);
    const wxString bitmap = item->GetPropertyString(wbPROP_BITMAP);
    if (!bitmap.empty())
    {
        const wxString unchecked = item->GetPropertyString(wxT("Bitmap unchecked"));
        output += wxT("\t{\n");
        output += wxT("\t\twxMenuItem* menuItem = new wxMenuItem(") + v + wxT(", ") + n + wxT(", ") + l + wxT(", ") +
                  h + wxT(", ") + k + wxT(");\n");
        output += wxT("\t\twxBitmap bitmap(") + menu->GenerateImageExpression(bitmap, wbIMAGE_BITMAPS) + wxT(");\n");
        if (!unchecked.empty())
        {
            output += wxT("#ifdef __WXMSW__\n");
            output += wxT("\t\twxBitmap bitmapUnchecked(") + menu->GenerateImageExpression(unchecked, wbIMAGE_BITMAPS) +
                      wxT(");\n");
            output += wxT("\t\tmenuItem->SetBitmaps(bitmap, bitmapUnchecked);\n");
            output += wxT("#else\n");
            output += wxT("\t\t\tmenuItem->SetBitmap(bitmap);\n");
            output += wxT("#endif\n");
        }
        else
            output += wxT("\t\tmenuItem->SetBitmap(bitmap);\n");
        output += wxT("\t\t") + v + wxT("->Append(menuItem);\n");
        output += wxT("\t}\n");
    }
    else
        output += wxT("\t") + v + wxT("->Append(") + n + wxT(", ") + l + wxT(", ") + h + wxT(", ") + k + wxT(");\n");
    if (k != wxT("wxITEM_NORMAL") && item->GetPropertyBool(wxT("Checked")))
        output += LastEntryCall(v, item, wxT("Check"), wxT("true"));
    if (IsDisabled(item))
        output += LastEntryCall(v, item, wxT("Enable"), wxT("false"));
}
}  // namespace

namespace
{
// A menu's column break, which XRC names "break" and the designer keeps as
// the loader's object: the loader breaks the menu there.
bool IsMenuBreak(wbProxy* child)
{
    return dynamic_cast<wbForeignCtrlProxy*>(child) && child->GetPropertyString(wbPROP_CLASS) == wxT("break");
}

// The variable a menu is made in: its member variable, unless only locals
// may be used.
wxString MenuVariable(wbProxy* menu, bool locals)
{
    return locals ? menu->GetCodeVariable() : menu->GetVariableName();
}
}  // namespace

void wbMenuProxy::GenerateMenuCode(wxString& output, bool locals)
{
    const wxString v = MenuVariable(this, locals);
    output += wxT("\t");
    if (locals || v == GetCodeVariable())
        output += wxT("wxMenu* ");
    output += v + wxT(" = new wxMenu;\n");
    for (wbProxy* child : m_children)
    {
        output += child->GeneratePlatformIf(false);
        if (auto* submenu = dynamic_cast<wbSubmenuProxy*>(child))
        {
            submenu->GenerateMenuCode(output, locals);
            output += wxT("\t") + v + wxT("->Append(") + IdentifierOf(submenu) + wxT(", ") +
                      GenerateStringLiteral(this, submenu->GetPropertyString(wbPROP_LABEL)) + wxT(", ") +
                      MenuVariable(submenu, locals) + wxT(");\n");
            if (IsDisabled(submenu))
                output += LastEntryCall(v, submenu, wxT("Enable"), wxT("false"));
        }
        else if (dynamic_cast<wbMenuSeparatorProxy*>(child))
            output += wxT("\t") + v + wxT("->AppendSeparator();\n");
        else if (IsMenuBreak(child))
            output += wxT("\t") + v + wxT("->Break();\n");
        else if (dynamic_cast<wbMenuItemProxy*>(child))
            GenerateItemCode(this, v, child, output);
        output += child->GeneratePlatformEndif(false);
    }
}

void wbMenuBarProxy::GenerateMenuBarCode(wxString& output, bool locals)
{
    output += wxT("\twxMenuBar* menuBar = new wxMenuBar;\n");
    for (wbProxy* child : m_children)
    {
        auto* menu = dynamic_cast<wbMenuProxy*>(child);
        if (!menu)
            continue;
        // A menu that the bar does not show is not made at all: nothing
        // would own it.
        const wxString label = menu->GetPropertyString(wbPROP_LABEL);
        if (label.empty())
            continue;
        output += menu->GeneratePlatformIf(false);
        menu->GenerateMenuCode(output, locals);
        output += wxT("\tmenuBar->Append(") + MenuVariable(menu, locals) + wxT(", ") +
                  GenerateStringLiteral(menu, label) + wxT(");\n");
        // The position the menu took, counted when the program runs, so
        // that menus left out on its platform do not shift it.
        if (!menu->GetPropertyBool(wbPROP_ENABLED))
            output += wxT("\tmenuBar->EnableTop(menuBar->GetMenuCount() - 1, false);\n");
        output += menu->GeneratePlatformEndif(false);
    }
}

wxString wbMenuBarProxy::GenerateCreationCode(int)
{
    wxString code;
    GenerateMenuBarCode(code);
    if (HasProperty(wbPROP_MEMBER_VARIABLE_NAME))
    {
        const wxString member = GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
        if (!member.empty())
            code += wxT("\t") + member + wxT(" = menuBar;\n");
    }
    if (m_parent && m_parent->HasTrait(wbTRAIT_FRAME))
        code += wxT("\t") + m_parent->GetCodeVariable() + wxT("->SetMenuBar(menuBar);\n");
    return code;
}
