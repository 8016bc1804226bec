/*
 * Writes the C++ lines that set up a wxAuiToolBar held as a foreign window. Its settings come from
 * those kept tags that parse as numbers. Separators, labels and spaces each become one Add call on
 * the bar, and Realize ends the work for a bar that has children. The methods share no state and
 * only return text, so an empty string means there is nothing to write.
 */
#include "elements/aui/auitoolbarmaker.h"

#include "codegen/elementcode.h"
#include "codegen/xrcnodes.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/elementgroups.h"

std::vector<const wxChar*> wbAuiToolBarMaker::GetRows()
{
    return {wxT("wxAuiToolBar")};
}

wxString wbAuiToolBarMaker::GenerateSettingsCode(wbForeignCtrlProxy&, const wbKeptTags& kept,
                                                 const wxString& variable) const
{
    // Pairs of plain numbers and numbers, as the loader takes them.
    auto numbers = [&kept](const wxChar* tag, size_t count, long* values) {
        // The count must match exactly: "4,5" fills a pair, while "4" or "4,5,6" writes no line at
        // all. Pieces are stripped first, so "4, 5" passes too.
        const wxArrayString pieces = wxSplit(kept.Text(tag), wxT(','), 0);
        if (pieces.size() != count)
            return false;
        for (size_t i = 0; i < count; ++i)
            if (!wbParseXRCLong(pieces[i].Strip(wxString::both), values[i]))
                return false;
        return true;
    };
    wxString code;
    long pair[2] = {0, 0}, number = 0;
    if (numbers(wxT("bitmapsize"), 2, pair))
        code += wxString::Format(wxT("\t%s->SetToolBitmapSize(wxSize(%ld, %ld));\n"), variable, pair[0], pair[1]);
    if (numbers(wxT("margins"), 2, pair))
        code += wxString::Format(wxT("\t%s->SetMargins(%ld, %ld);\n"), variable, pair[0], pair[1]);
    if (numbers(wxT("packing"), 1, &number))
        code += wxString::Format(wxT("\t%s->SetToolPacking(%ld);\n"), variable, number);
    if (numbers(wxT("separation"), 1, &number))
        code += wxString::Format(wxT("\t%s->SetToolSeparation(%ld);\n"), variable, number);
    return code;
}

wxString wbAuiToolBarMaker::GeneratePostCreationCode(wbForeignCtrlProxy& element, int) const
{
    return element.HasOwnClass() || element.GetChildren().empty()
               ? wxString()
               : wxT("\t") + element.GetVariableName() + wxT("->Realize();\n");
}

wxString wbAuiToolBarMaker::GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item,
                                             const wxString& itemClass, int flags) const
{
    const wxString bar = wxT("\t") + holder.GetCreationVariableName();
    if (itemClass == wxT("separator"))
        return bar + wxT("->AddSeparator();\n");
    const wbKeptTags kept(&item);
    long number = 0;
    if (itemClass == wxT("label"))
    {
        // The loader's width is the label's own when the file gives none.
        if (!kept.Long(wxT("width"), number))
            number = -1;
        return bar + wxT("->AddLabel(") + GetIdNameCode(&item, wxEmptyString, flags) + wxT(", ") +
               GenerateStringLiteral(&item, kept.PlainText(wxT("label"))) + wxString::Format(wxT(", %ld);\n"), number);
    }
    if (itemClass != wxT("space"))
        return wxString();
    // A width wins over a proportion: width 10 gives AddSpacer(10), even beside a proportion. With
    // neither tag the space stretches with proportion 1.
    if (kept.Long(wxT("width"), number))
        return bar + wxString::Format(wxT("->AddSpacer(%ld);\n"), number);
    if (!kept.Long(wxT("proportion"), number))
        number = 1;
    return bar + wxString::Format(wxT("->AddStretchSpacer(%ld);\n"), number);
}
