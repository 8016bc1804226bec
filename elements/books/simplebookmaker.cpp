/*
 * Writes the lines that fill a wxSimplebook with its pages after the book has been made. The label
 * and selection of a page are taken from the XRC text kept on the child element.
 */
#include "elements/books/simplebookmaker.h"

#include "codegen/elementcode.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/elementgroups.h"
#include "model/propertynames.h"

void wbRegisterBookMakers()
{
    wbRegisterLoaderMaker<wbSimplebookMaker>();
}

std::vector<const wxChar*> wbSimplebookMaker::GetRows()
{
    return {wxT("wxSimplebook")};
}

wxString wbSimplebookMaker::GeneratePostCreationCode(wbForeignCtrlProxy& element, int) const
{
    // Nothing is written for a book that is not made in situ or that has its own class.
    if (!element.IsMadeInSitu() || element.HasOwnClass())
        return wxString();
    const wxString book = element.GetVariableName();
    wxString code;
    for (wbProxy* child : element.GetChildren())
    {
        if (!child->IsWindowElement())
            continue;
        // The kept wrapper is the page object's opening, then its tags.
        const wxString wrapper = child->GetPropertyString(wbPROP_KEPT_XRC_WRAPPER);
        // Cutting after the first closing bracket drops the opening object tag. A rest with label
        // One and selected 1 gives an AddPage call with One and a final true; an empty wrapper
        // gives an empty label.
        const wbKeptTags page(wrapper.StartsWith(wxT("<object")) ? wrapper.AfterFirst(wxT('>')) : wxString());
        code += child->GeneratePlatformIf(false) + wxT("\t") + book + wxT("->AddPage(") + child->GetVariableName() +
                wxT(", ") + GenerateStringLiteral(child, page.PlainText(wxT("label"))) +
                (page.Text(wxT("selected")) == wxT("1") ? wxString(wxT(", true")) : wxString()) + wxT(");\n") +
                child->GeneratePlatformEndif(false);
    }
    return code;
}
