// Writes what a live sizer tree holds item by item: spacer sizes, window
// identifiers and labels, and the buttons a standard button row knows. The
// tests compile this file into the generated programs as well, so that the
// designer's tree and the program's are described alike.
#pragma once

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/string.h>

inline wxString DumpItems(wxSizer* sizer, int depth = 0)
{
    wxString indent(wxT(' '), depth * 2);
    if (!sizer)
        return indent + wxT("(none)\n");
    wxString text = indent + sizer->GetClassInfo()->GetClassName() + wxT("\n");
    if (auto* row = wxDynamicCast(sizer, wxStdDialogButtonSizer))
    {
        text += indent + wxString::Format(wxT("affirmative=%d negative=%d cancel=%d help=%d\n"),
                                          row->GetAffirmativeButton() ? row->GetAffirmativeButton()->GetId() : 0,
                                          row->GetNegativeButton() ? row->GetNegativeButton()->GetId() : 0,
                                          row->GetCancelButton() ? row->GetCancelButton()->GetId() : 0,
                                          row->GetHelpButton() ? row->GetHelpButton()->GetId() : 0);
    }
    for (wxSizerItem* item : sizer->GetChildren())
    {
        if (item->IsSpacer())
            text += indent + wxString::Format(wxT("- spacer %dx%d proportion=%d flag=0x%x border=%d\n"),
                                              item->GetMinSize().x, item->GetMinSize().y, item->GetProportion(),
                                              item->GetFlag(), item->GetBorder());
        else if (item->IsWindow())
            text += indent + wxString::Format(wxT("- window id=%d '%s'\n"), item->GetWindow()->GetId(),
                                              item->GetWindow()->GetLabel());
        else if (item->IsSizer())
            text += DumpItems(item->GetSizer(), depth + 1);
    }
    return text;
}
