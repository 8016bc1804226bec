/*
 * Copies settings between variables and controls, for yes/no, number and text values. Each
 * validator holds a pointer to its variable and finds out at transfer time which kind of control
 * it sits on. A null pointer or an unsupported control returns false, which wxWidgets treats as a
 * failed transfer. A list with nothing selected leaves the variable as it was and still succeeds.
 */
#include "app/settings/settingsvalidators.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <climits>

// wbBoolValidator

bool wbBoolValidator::TransferToWindow()
{
    if (!m_value)
        return false;
    if (auto* box = wxDynamicCast(GetWindow(), wxCheckBox))
        box->SetValue(*m_value);
    else if (auto* radio = wxDynamicCast(GetWindow(), wxRadioButton))
    {
        // A radio button is only ever selected: selecting one clears the
        // others of its group.
        if (*m_value)
            radio->SetValue(true);
    }
    else
        return false;
    return true;
}

bool wbBoolValidator::TransferFromWindow()
{
    if (!m_value)
        return false;
    // Each radio button stores its own state, so the ones not chosen write false. That keeps the
    // flags behind a group exclusive after a transfer.
    if (auto* box = wxDynamicCast(GetWindow(), wxCheckBox))
        *m_value = box->GetValue();
    else if (auto* radio = wxDynamicCast(GetWindow(), wxRadioButton))
        *m_value = radio->GetValue();
    else
        return false;
    return true;
}

// wbLongValidator

long wbLongValidator::LeadingNumber(const wxString& text)
{
    // Reads blanks, one optional sign and then digits, and ignores the rest: " -42px" gives -42,
    // while "abc", "--5" and empty text give 0.
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long number = 0;
    bool any = false;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        any = true;
        // Stops before the next step could overflow and keeps the digits read so far. With a
        // 32-bit long, "99999999999" gives 999999999.
        if (number > (LONG_MAX - 9) / 10)
            break;
        number = number * 10 + (text[i] - '0');
    }
    if (!any)
        return 0;
    return negative ? -number : number;
}

bool wbLongValidator::TransferToWindow()
{
    if (!m_value)
        return false;
    // An int setting goes through the long m_intValue, so that the code below deals with one type
    // only. It is reloaded at each transfer to pick up changes made to the int elsewhere.
    if (m_int)
        m_intValue = *m_int;
    wxWindow* window = GetWindow();
    if (auto* spin = wxDynamicCast(window, wxSpinCtrl))
        spin->SetValue(int(*m_value));
    else if (auto* combo = wxDynamicCast(window, wxComboBox))
    {
        // For lists the number is the index of the entry. With three entries 0 to 2 are selected;
        // -1 or 3 leaves the selection alone.
        if (*m_value >= 0 && *m_value < long(combo->GetCount()))
            combo->SetSelection(int(*m_value));
    }
    else if (auto* choice = wxDynamicCast(window, wxChoice))
    {
        if (*m_value >= 0 && *m_value < long(choice->GetCount()))
            choice->SetSelection(int(*m_value));
    }
    else if (auto* text = wxDynamicCast(window, wxTextCtrl))
        text->ChangeValue(wxString::Format(wxT("%ld"), *m_value));
    else
        return false;
    return true;
}

bool wbLongValidator::TransferFromWindow()
{
    if (!m_value)
        return false;
    // Loaded before reading too: a list with no selection doesn't touch *m_value, and the copy
    // back at the end would otherwise store an outdated number in the int.
    if (m_int)
        m_intValue = *m_int;
    wxWindow* window = GetWindow();
    if (auto* spin = wxDynamicCast(window, wxSpinCtrl))
        *m_value = spin->GetValue();
    else if (auto* combo = wxDynamicCast(window, wxComboBox))
    {
        if (combo->GetSelection() != wxNOT_FOUND)
            *m_value = combo->GetSelection();
    }
    else if (auto* choice = wxDynamicCast(window, wxChoice))
    {
        if (choice->GetSelection() != wxNOT_FOUND)
            *m_value = choice->GetSelection();
    }
    else if (auto* text = wxDynamicCast(window, wxTextCtrl))
        *m_value = LeadingNumber(text->GetValue());
    else
        return false;
    if (m_int)
        *m_int = int(m_intValue);
    return true;
}

// wbStringValidator

bool wbStringValidator::TransferToWindow()
{
    if (!m_value)
        return false;
    wxWindow* window = GetWindow();
    if (auto* combo = wxDynamicCast(window, wxComboBox))
    {
        // The search is case-sensitive. A read-only list can't show text it doesn't contain, so an
        // unknown value is appended and selected, and the next transfer back doesn't lose it.
        // Empty text is not appended.
        const int index = combo->FindString(*m_value, true);
        if (index != wxNOT_FOUND)
            combo->SetSelection(index);
        else if (combo->HasFlag(wxCB_READONLY))
        {
            if (!m_value->empty())
                combo->SetSelection(int(combo->Append(*m_value)));
        }
        else
            combo->ChangeValue(*m_value);
    }
    else if (auto* choice = wxDynamicCast(window, wxChoice))
    {
        // As for a read-only combo box: an unknown value joins the list, and an empty one that
        // isn't listed leaves the selection alone.
        int index = choice->FindString(*m_value, true);
        if (index == wxNOT_FOUND && !m_value->empty())
            index = choice->Append(*m_value);
        if (index != wxNOT_FOUND)
            choice->SetSelection(index);
    }
    else if (auto* text = wxDynamicCast(window, wxTextCtrl))
        text->ChangeValue(*m_value);
    else
        return false;
    return true;
}

bool wbStringValidator::TransferFromWindow()
{
    if (!m_value)
        return false;
    wxWindow* window = GetWindow();
    if (auto* combo = wxDynamicCast(window, wxComboBox))
    {
        // A read-only box can only hold a listed entry, so it is read by selection; an editable
        // one returns whatever was typed, including empty text.
        if (combo->HasFlag(wxCB_READONLY))
        {
            if (combo->GetSelection() != wxNOT_FOUND)
                *m_value = combo->GetString(combo->GetSelection());
        }
        else
            *m_value = combo->GetValue();
    }
    else if (auto* choice = wxDynamicCast(window, wxChoice))
    {
        if (choice->GetSelection() != wxNOT_FOUND)
            *m_value = choice->GetStringSelection();
    }
    else if (auto* text = wxDynamicCast(window, wxTextCtrl))
        *m_value = text->GetValue();
    else
        return false;
    return true;
}
