// The element tool bar's sizer-item tools: how the selected element sits in
// its parent sizer (alignment, border sides, stretch factor). Every click is
// one undoable step of the design; the marks are read afresh from the
// element's properties on every update, so undo and redo show at once.
#include "app/commands/elementcommandmodule.h"
#include "app/dialogmodule.h"

#include <wx/variant.h>

#include "editor/dialogview.h"
#include "editor/elementtoolids.h"
#include "framework/document.h"
#include "framework/projectmanager.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/proxy.h"

namespace
{
struct AlignmentRow
{
    int id;
    const wxChar* property;
    const wxChar* value;
    int direction;
};

const AlignmentRow kAlignments[] = {
    {wbID_ALIGN_LEFT, wxT("AlignH"), wxT("Left"), wbALIGN_HORIZONTALLY},
    {wbID_ALIGN_RIGHT, wxT("AlignH"), wxT("Right"), wbALIGN_HORIZONTALLY},
    {wbID_ALIGN_CENTRE_HORIZONTALLY, wxT("AlignH"), wxT("Centre"), wbALIGN_HORIZONTALLY},
    {wbID_EXPAND_HORIZONTALLY, wxT("AlignH"), wxT("Expand"), wbALIGN_HORIZONTALLY},
    {wbID_ALIGN_TOP, wxT("AlignV"), wxT("Top"), wbALIGN_VERTICALLY},
    {wbID_ALIGN_BOTTOM, wxT("AlignV"), wxT("Bottom"), wbALIGN_VERTICALLY},
    {wbID_ALIGN_CENTRE_VERTICALLY, wxT("AlignV"), wxT("Centre"), wbALIGN_VERTICALLY},
    {wbID_EXPAND_VERTICALLY, wxT("AlignV"), wxT("Expand"), wbALIGN_VERTICALLY},
};

struct BorderRow
{
    int id;
    const wxChar* property;
};

const BorderRow kBorders[] = {
    {wbID_LEFT_BORDER, wxT("wxLEFT")},
    {wbID_RIGHT_BORDER, wxT("wxRIGHT")},
    {wbID_TOP_BORDER, wxT("wxTOP")},
    {wbID_BOTTOM_BORDER, wxT("wxBOTTOM")},
};

const wxChar kStretchFactor[] = wxT("Stretch factor");

const AlignmentRow* FindAlignment(int id)
{
    for (const AlignmentRow& row : kAlignments)
        if (row.id == id)
            return &row;
    return nullptr;
}

const wxChar* BorderProperty(int id)
{
    for (const BorderRow& row : kBorders)
        if (row.id == id)
            return row.property;
    return nullptr;
}

// The element of the selected element document, or null.
wbProxy* SelectedElement()
{
    pmProjectManager* manager = pmGetProjectManager();
    auto* document = wxDynamicCast(manager ? manager->GetSelectedObject(2) : nullptr, wbDialogDocument);
    return document ? document->GetElement() : nullptr;
}

// The element when its parent can align children the row's way.
wbProxy* AlignableElement(const AlignmentRow* row)
{
    wbProxy* element = row ? SelectedElement() : nullptr;
    wbProxy* parent = element ? element->GetParent() : nullptr;
    return parent && parent->CanAlignChildren(row->direction) ? element : nullptr;
}

// The selected element's property of the name, or null.
wbProperty* SelectedProperty(const wxString& name, wbProxy*& element)
{
    element = SelectedElement();
    return element ? element->GetProperties().FindProperty(name) : nullptr;
}

// The change goes through the view of the design, when its editor is open,
// as one undoable step named after the property.
void ChangeValue(wbProxy* element, const wxString& name, const wxVariant& value)
{
    pmDocument* document = element->GetOwnDocument();
    pmDocument* top = document ? document->GetTopLevelDocument() : nullptr;
    if (!top || !wxDynamicCast(top->GetView(), wbDialogView))
        return;
    ChangeElementPropertyValue(element, name, value);
}
}  // namespace

void wbElementCommandModule::OnSetAlignment(wxCommandEvent& event)
{
    const AlignmentRow* row = FindAlignment(event.GetId());
    if (wbProxy* element = AlignableElement(row))
        ChangeValue(element, row->property, wxVariant(wxString(row->value), row->property));
}

void wbElementCommandModule::OnUpdateAlignment(wxUpdateUIEvent& event)
{
    const AlignmentRow* row = FindAlignment(event.GetId());
    wbProxy* element = AlignableElement(row);
    event.Enable(element != nullptr);
    event.Check(element && element->GetPropertyString(row->property) == row->value);
}

void wbElementCommandModule::OnToggleBorder(wxCommandEvent& event)
{
    const wxChar* name = BorderProperty(event.GetId());
    wbProxy* element = nullptr;
    wbProperty* property = name ? SelectedProperty(name, element) : nullptr;
    if (property)
        ChangeValue(element, name, wxVariant(!element->GetPropertyBool(name), name));
}

void wbElementCommandModule::OnUpdateBorder(wxUpdateUIEvent& event)
{
    const wxChar* name = BorderProperty(event.GetId());
    wbProxy* element = nullptr;
    wbProperty* property = name ? SelectedProperty(name, element) : nullptr;
    event.Enable(property != nullptr);
    event.Check(property && element->GetPropertyBool(name));
}

void wbElementCommandModule::OnToggleStretchFactor(wxCommandEvent&)
{
    wbProxy* element = nullptr;
    if (!SelectedProperty(kStretchFactor, element))
        return;
    const long value = element->GetPropertyLong(kStretchFactor) == 0 ? 1 : 0;
    ChangeValue(element, kStretchFactor, wxVariant(value, kStretchFactor));
}

void wbElementCommandModule::OnUpdateStretchFactor(wxUpdateUIEvent& event)
{
    wbProxy* element = nullptr;
    wbProperty* property = SelectedProperty(kStretchFactor, element);
    event.Enable(property != nullptr);
    event.Check(property && element->GetPropertyLong(kStretchFactor) > 0);
}
