// Writes a live sizer tree as text: kinds, item counts, proportions, flags,
// borders, grid bag cells and spans, growable rows and columns. The tests
// compile this same file into the programs they generate, so the designer's
// live tree and the generated program's tree are described alike.
#pragma once

#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/string.h>
#include <wx/window.h>

// Describes a sizer on one line, then each item on a line of its own, going down into nested
// sizers. It uses nothing beyond toolkit headers, so it also compiles inside the generated
// program.
inline wxString DumpSizerTree(wxSizer* sizer, int depth = 0)
{
    wxString indent(wxT(' '), depth * 2);
    if (!sizer)
        return indent + wxT("(none)\n");
    wxString kind = sizer->GetClassInfo()->GetClassName();
    wxString text = indent + kind + wxString::Format(wxT(" items=%d"), int(sizer->GetItemCount()));
    // wxStaticBoxSizer derives from wxBoxSizer, so it matches here and again below, giving for
    // example " horizontal box='Group'".
    if (auto* box = wxDynamicCast(sizer, wxBoxSizer))
        text += box->GetOrientation() == wxVERTICAL ? wxT(" vertical") : wxT(" horizontal");
    if (auto* stat = wxDynamicCast(sizer, wxStaticBoxSizer))
        text += wxT(" box='") + stat->GetStaticBox()->GetLabel() + wxT("'");
    if (auto* grid = wxDynamicCast(sizer, wxGridSizer))
    {
        // A grid bag sizer is also a grid sizer, but its extent follows from the cells of its
        // items, which are printed with each item as pos and span.
        if (!wxDynamicCast(sizer, wxGridBagSizer))
            text += wxString::Format(wxT(" rows=%d cols=%d"), grid->GetRows(), grid->GetCols());
        text += wxString::Format(wxT(" vgap=%d hgap=%d"), grid->GetVGap(), grid->GetHGap());
    }
    if (auto* flex = wxDynamicCast(sizer, wxFlexGridSizer))
    {
        text += wxT(" growrows=");
        // The toolkit is asked index by index, from 0 to 15. Growable rows 1 and 3 print as
        // "1,3,".
        for (size_t i = 0; i < 16; ++i)
            if (flex->IsRowGrowable(i))
                text += wxString::Format(wxT("%d,"), int(i));
        text += wxT(" growcols=");
        for (size_t i = 0; i < 16; ++i)
            if (flex->IsColGrowable(i))
                text += wxString::Format(wxT("%d,"), int(i));
    }
    if (auto* bag = wxDynamicCast(sizer, wxGridBagSizer))
        text += wxString::Format(wxT(" empty=%dx%d"), bag->GetEmptyCellSize().x, bag->GetEmptyCellSize().y);
    text += wxT("\n");
    for (wxSizerItem* item : sizer->GetChildren())
    {
        text += indent + wxString::Format(wxT("- proportion=%d flag=0x%x border=%d"), item->GetProportion(),
                                          item->GetFlag(), item->GetBorder());
        // Grid bag items have a cell and a span, written row before column. Items of other sizers
        // skip this part.
        if (auto* gb = dynamic_cast<wxGBSizerItem*>(item))
            text += wxString::Format(wxT(" pos=%d,%d span=%d,%d"), gb->GetPos().GetRow(), gb->GetPos().GetCol(),
                                     gb->GetSpan().GetRowspan(), gb->GetSpan().GetColspan());
        // An item that holds neither a window nor a sizer is a spacer. A nested sizer's own lines
        // follow at once, indented two blanks further.
        if (item->IsWindow())
            text += wxT(" window '") + item->GetWindow()->GetLabel() + wxT("'\n");
        else if (item->IsSizer())
            text += wxT(" sizer\n") + DumpSizerTree(item->GetSizer(), depth + 1);
        else
            text += wxT(" spacer\n");
    }
    return text;
}
