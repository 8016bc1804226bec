/*
 * Supplies default answers for a property grid and runs the dialog that edits one value. A derived
 * class fills the shared m_properties list, and the lookups, the count and the destructor work
 * directly on it. EditProperty picks a dialog by editor kind, opens it on the current value as
 * text and hands back new text without storing it in the property. The free functions convert
 * between stored and shown forms of line breaks and colours, and search a list for a rival in an
 * exclusive group; they touch no editor state.
 */
#include "editor/propertyeditordata.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include "base/ui/messages.h"
#include "editor/valuedialogs.h"
#include "model/proxy.h"

// Gives run-time class information without a creation function, since ApplyChange is pure and no
// object of this class itself can be made.
wxIMPLEMENT_ABSTRACT_CLASS(wxPropertyEditorData, wxEvtHandler);

wxPropertyEditorData::~wxPropertyEditorData()
{
    m_properties.Clear();
}

bool wxPropertyEditorData::OnPropertyChange(wbProperty*, const wxVariant&, const wxVariant&)
{
    return true;
}

wbProperty* wxPropertyEditorData::GetProperty(size_t index) const
{
    return m_properties.GetNth(index);
}

bool wxPropertyEditorData::IsPropertyEnabled(wbProperty*)
{
    return true;
}

bool wxPropertyEditorData::IsTextEditable(wbProperty* property)
{
    if (!property)
        return false;
    const wxString& kind = property->GetEditorKind();
    // A test by exclusion: a kind that EditProperty has no dialog for also answers true here, and
    // EditProperty then returns false.
    return kind != wxT("choice") && kind != wxT("editablechoice");
}

bool wxPropertyEditorData::EditProperty(wxWindow* parent, wbProperty* property, const wxVariant& currentValue,
                                        wxVariant& result)
{
    if (!property)
        return false;
    // The dialogs get the top-level window as parent, not the grid or cell that asked; without a
    // parent they get null.
    wxWindow* top = parent ? wxGetTopLevelParent(parent) : nullptr;
    const wxString kind = property->GetEditorKind();
    const wxString text = VariantToString(currentValue);
    wxString chosen;
    if (kind == wxT("multiline") || kind == wxT("multilinechoice") || kind == wxT("stringlist"))
    {
        // The value holds its breaks as backslash-n, so it is unescaped for the dialog and escaped
        // again on OK; both steps belong together.
        wxMultiLineTextEditor dialog(top, wxID_ANY, _("Edit Text Property"),
                                     wxString::Format(_("Edit %s:"), property->GetLabel()), UnescapeLineBreaks(text),
                                     wxDefaultPosition, wxDefaultSize,
                                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        chosen = EscapeLineBreaks(dialog.GetText());
    }
    else if (kind == wxT("filename") || kind == wxT("editablechoicefilename"))
    {
        // Only the file name is taken from the value; the starting folder is left empty.
        chosen = ChooseFileToOpen(_("Choose a filename"), wxEmptyString, wxFileName(text).GetFullName(),
                                  wxT("*.*"), top);
        if (chosen.empty())
            return false;
    }
    else if (kind == wxT("path"))
    {
        chosen = ChooseFolderToOpen(_("Choose a path"), text, top);
        if (chosen.empty())
            return false;
    }
    else if (kind == wxT("colour"))
    {
        if (!ChooseColourValue(top, text, _("Please choose a colour"), chosen))
            return false;
    }
    else if (kind == wxT("font"))
    {
        if (!ChooseFontValue(top, text, chosen))
            return false;
    }
    else
        return false;
    // The only write to the result, so a cancelled dialog or an unknown kind leaves the caller's
    // variant as it was.
    result = wxVariant(chosen, currentValue.GetName());
    return true;
}

wxString wxPropertyEditorData::GetInitialProperty()
{
    return wxString();
}

size_t wxPropertyEditorData::GetCount() const
{
    return m_properties.GetCount();
}

bool wxPropertyEditorData::GetImageChoices(wxArrayString&)
{
    return false;
}

void wxPropertyEditorData::OnChangesApplied()
{
}

wbProperty* wxPropertyEditorData::FindProperty(const wxString& name) const
{
    return m_properties.FindProperty(name);
}

wbProperty* wxPropertyEditorData::FindPropertyByLabel(const wxString& label) const
{
    return m_properties.FindPropertyByLabel(label);
}

wxColour wxPropertyEditorData::GetPropertyColour(const wxString&)
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

wxArrayString wxPropertyEditorData::GetChoices(wbProperty* property)
{
    return property ? property->GetChoices() : wxArrayString();
}

// --- helpers ---------------------------------------------------------------

wxString EscapeLineBreaks(const wxString& text)
{
    wxString escaped(text);
    escaped.Replace(wxT("\n"), wxT("\\n"));
    // A carriage return comes back from UnescapeLineBreaks as a line feed, since both breaks share
    // one escaped form.
    escaped.Replace(wxT("\r"), wxT("\\n"));
    return escaped;
}

wxString UnescapeLineBreaks(const wxString& text)
{
    wxString unescaped(text);
    unescaped.Replace(wxT("\\n"), wxT("\n"));
    return unescaped;
}

bool ColourFromHexValue(const wxString& text, wxColour& colour)
{
    if (text.length() != 6)
        return false;
    // The leading hexadecimal digits count, as the C library reads them.
    size_t digits = 0;
    // "12G456" stops after two digits and reads as 0x12, giving red 0, green 0, blue 18; "G12345"
    // has no leading digit and fails.
    while (digits < text.length() && wxIsxdigit(text[digits]))
        ++digits;
    unsigned long number = 0;
    if (digits == 0 || !text.Left(digits).ToULong(&number, 16))
        return false;
    // Two digits per channel, red highest: "FF8000" gives 255, 128, 0.
    colour.Set((unsigned char)((number >> 16) & 0xff), (unsigned char)((number >> 8) & 0xff),
               (unsigned char)(number & 0xff));
    return true;
}

wxString ColourToHexValue(const wxColour& colour)
{
    return wxString::Format(wxT("%02X%02X%02X"), colour.Red(), colour.Green(), colour.Blue());
}

wbProperty* FindSetExclusiveProperty(const wbProperties& properties, const wbProperty* property)
{
    if (!property || property->GetExclusiveGroup().empty())
        return nullptr;
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        wbProperty* other = properties.GetNth(i);
        // The property is told apart by address, so it must be the list's own object; a copy of it
        // with a true value could be returned as its own rival.
        if (other != property && other->GetExclusiveGroup() == property->GetExclusiveGroup() &&
            other->GetType() == wxT("bool") && other->GetValueAsBool())
            return other;
    }
    return nullptr;
}

wbProperty* FindSetExclusiveProperty(wbProxy* element, const wbProperty* property)
{
    return element ? FindSetExclusiveProperty(element->GetProperties(), property) : nullptr;
}
