/*
 * Carries one value between a control and a configuration key, in both directions.
 * TransferToWindow reads the key into a local chosen by the value type, then finds the control's
 * class through a chain of dynamic casts and sets it. TransferFromWindow walks the same chain and
 * writes the control's value back. Both give false without a window or a configuration object, and
 * when the type does not fit the control. The configuration object is held by plain pointer and
 * not deleted here, so it must outlive the validator and its copies.
 */
#include "framework/configvalidator.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/confbase.h>
#include <wx/gauge.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cwchar>

wxIMPLEMENT_DYNAMIC_CLASS(wxConfigValidator, wxValidator);

wxConfigValidator::wxConfigValidator(const wxString& key, int type, wxConfigBase* config)
    : m_type(type), m_key(key), m_config(config)
{
}

wxConfigValidator::wxConfigValidator(const wxString& key, int type, long referenceValue, wxConfigBase* config)
    : m_type(type), m_referenceValue(referenceValue), m_key(key), m_config(config)
{
}

// The base starts out default-constructed, and Copy then brings over its part together with the
// members. Clone depends on this constructor.
wxConfigValidator::wxConfigValidator(const wxConfigValidator& other) : wxValidator()
{
    Copy(other);
}

// Leaves a state in which both transfers fail: type 0 is none of the value types, and there is no
// configuration object.
void wxConfigValidator::Init()
{
    m_key.clear();
    m_type = 0;
    m_config = nullptr;
    m_referenceValue = 0;
}

bool wxConfigValidator::Copy(const wxConfigValidator& other)
{
    wxValidator::Copy(other);
    m_type = other.m_type;
    m_key = other.m_key;
    // The pointer alone is copied, so a clone reads and writes the same configuration object.
    m_config = other.m_config;
    m_referenceValue = other.m_referenceValue;
    return true;
}

namespace
{
// Selects the item that holds the text, without regard to case; -1 when
// none does.
int FindItem(const wxItemContainerImmutable& items, const wxString& text)
{
    // Returns the index and selects nothing itself. The first match wins: with the items "Red" and
    // "RED", the text "red" gives 0.
    for (unsigned i = 0; i < items.GetCount(); ++i)
        if (items.GetString(i).CmpNoCase(text) == 0)
            return int(i);
    return wxNOT_FOUND;
}
}  // namespace

bool wxConfigValidator::TransferToWindow()
{
    wxWindow* window = GetWindow();
    if (!window || !m_config)
        return false;
    long number = 0;
    bool flag = false;
    wxString text;
    // The key is read before the control is known, so the branches below have only to check that
    // the type fits. A missing key gives 0, an empty text or false.
    switch (m_type)
    {
    case wxCONFIG_VALIDATOR_LONG:
    case wxCONFIG_VALIDATOR_RADIO:
        m_config->Read(m_key, &number, 0L);
        break;
    case wxCONFIG_VALIDATOR_STRING:
        m_config->Read(m_key, &text, wxString());
        break;
    case wxCONFIG_VALIDATOR_BOOL:
        m_config->Read(m_key, &flag, false);
        break;
    default:
        return false;
    }

    if (wxDynamicCast(window, wxCheckBox) || wxDynamicCast(window, wxRadioButton))
    {
        bool on;
        // With a reference value of 2, the control is on when the key holds 2 and off when it
        // holds 3.
        if (m_type == wxCONFIG_VALIDATOR_BOOL)
            on = flag;
        else if (m_type == wxCONFIG_VALIDATOR_RADIO)
            on = number == m_referenceValue;
        else
            return false;
        if (auto* check = wxDynamicCast(window, wxCheckBox))
            check->SetValue(on);
        else if (on)
            // A radio button goes off when another of its group goes on.
            wxDynamicCast(window, wxRadioButton)->SetValue(true);
        return true;
    }
    // With a range of 100, a stored 150 shows as 100 and a stored -5 as 0.
    if (auto* gauge = wxDynamicCast(window, wxGauge))
    {
        if (m_type != wxCONFIG_VALIDATOR_LONG)
            return false;
        // The toolkit asserts on a value outside the gauge's range.
        gauge->SetValue(int(std::max(0L, std::min(number, long(gauge->GetRange())))));
        return true;
    }
    if (auto* box = wxDynamicCast(window, wxRadioBox))
    {
        if (m_type != wxCONFIG_VALIDATOR_LONG)
            return false;
        // A box of three buttons takes 0 to 2. Another number leaves the selection alone and still
        // counts as a success, so an outdated setting does not make the dialog's transfer fail.
        if (number >= 0 && unsigned(number) < box->GetCount())
            box->SetSelection(int(number));
        return true;
    }
    if (auto* bar = wxDynamicCast(window, wxScrollBar))
    {
        if (m_type != wxCONFIG_VALIDATOR_LONG)
            return false;
        bar->SetThumbPosition(int(number));
        return true;
    }
    // Asked before wxSpinButton, because the spin control can derive from the spin button,
    // depending on the platform, and would then be caught by that branch.
    if (auto* spin = wxDynamicCast(window, wxSpinCtrl))
    {
        if (m_type != wxCONFIG_VALIDATOR_LONG)
            return false;
        spin->SetValue(int(number));
        return true;
    }
    if (auto* spin = wxDynamicCast(window, wxSpinButton))
    {
        if (m_type != wxCONFIG_VALIDATOR_LONG)
            return false;
        spin->SetValue(int(number));
        return true;
    }
    if (auto* slider = wxDynamicCast(window, wxSlider))
    {
        if (m_type != wxCONFIG_VALIDATOR_LONG)
            return false;
        slider->SetValue(int(number));
        return true;
    }
    if (auto* button = wxDynamicCast(window, wxButton))
    {
        if (m_type != wxCONFIG_VALIDATOR_STRING)
            return false;
        button->SetLabel(text);
        return true;
    }
    // A combo box is a choice too on some platforms: it is asked first.
    if (auto* combo = wxDynamicCast(window, wxComboBox))
    {
        // The type decides what the key means for a list: a number is the index of an item, a
        // string is its text.
        if (m_type == wxCONFIG_VALIDATOR_LONG)
        {
            if (number >= 0 && unsigned(number) < combo->GetCount())
                combo->SetSelection(int(number));
            return true;
        }
        if (m_type != wxCONFIG_VALIDATOR_STRING)
            return false;
        // A stored "red" selects an item "Red" and so shows the item's spelling. Text that matches
        // no item goes into the edit field as it is.
        const int item = FindItem(*combo, text);
        if (item != wxNOT_FOUND)
            combo->SetSelection(item);
        else
            combo->SetValue(text);
        return true;
    }
    if (auto* choice = wxDynamicCast(window, wxChoice))
    {
        if (m_type == wxCONFIG_VALIDATOR_LONG)
        {
            if (number >= 0 && unsigned(number) < choice->GetCount())
                choice->SetSelection(int(number));
            return true;
        }
        if (m_type != wxCONFIG_VALIDATOR_STRING)
            return false;
        // A choice has no edit field, so text that matches no item leaves the selection unchanged,
        // and the transfer still succeeds.
        const int item = FindItem(*choice, text);
        if (item != wxNOT_FOUND)
            choice->SetSelection(item);
        return true;
    }
    if (auto* label = wxDynamicCast(window, wxStaticText))
    {
        if (m_type != wxCONFIG_VALIDATOR_STRING)
            return false;
        label->SetLabel(text);
        return true;
    }
    if (auto* field = wxDynamicCast(window, wxTextCtrl))
    {
        if (m_type == wxCONFIG_VALIDATOR_LONG)
            field->SetValue(wxString::Format(wxT("%ld"), number));
        else if (m_type == wxCONFIG_VALIDATOR_STRING)
            field->SetValue(text);
        else
            return false;
        return true;
    }
    return false;
}

bool wxConfigValidator::TransferFromWindow()
{
    wxWindow* window = GetWindow();
    if (!window || !m_config)
        return false;
    // An unknown type fails here, before the control is looked at, as it does when reading.
    if (m_type != wxCONFIG_VALIDATOR_LONG && m_type != wxCONFIG_VALIDATOR_STRING &&
        m_type != wxCONFIG_VALIDATOR_BOOL && m_type != wxCONFIG_VALIDATOR_RADIO)
        return false;
    // Both helpers refuse a type that does not fit and leave the key untouched then. The long
    // parameter widens the int values of the controls, so numbers are stored through the same
    // overload of Write.
    auto writeNumber = [this](long value) {
        if (m_type != wxCONFIG_VALIDATOR_LONG)
            return false;
        m_config->Write(m_key, value);
        return true;
    };
    auto writeText = [this](const wxString& value) {
        if (m_type != wxCONFIG_VALIDATOR_STRING)
            return false;
        m_config->Write(m_key, value);
        return true;
    };

    if (wxDynamicCast(window, wxCheckBox) || wxDynamicCast(window, wxRadioButton))
    {
        // Null means that the control is a radio button, since the test above lets in just these
        // two classes.
        auto* check = wxDynamicCast(window, wxCheckBox);
        const bool on = check ? check->GetValue() : wxDynamicCast(window, wxRadioButton)->GetValue();
        // Three radio buttons with the reference values 0, 1 and 2 can share a key: the one that
        // is on writes its number, in whatever order the controls are transferred.
        if (m_type == wxCONFIG_VALIDATOR_BOOL)
            m_config->Write(m_key, on);
        else if (m_type == wxCONFIG_VALIDATOR_RADIO)
        {
            // Off writes nothing: the control that is on writes its value.
            if (on)
                m_config->Write(m_key, m_referenceValue);
        }
        else
            return false;
        return true;
    }
    if (auto* gauge = wxDynamicCast(window, wxGauge))
        return writeNumber(gauge->GetValue());
    if (auto* box = wxDynamicCast(window, wxRadioBox))
        return writeNumber(box->GetSelection());
    if (auto* bar = wxDynamicCast(window, wxScrollBar))
        return writeNumber(bar->GetThumbPosition());
    if (auto* spin = wxDynamicCast(window, wxSpinCtrl))
        return writeNumber(spin->GetValue());
    if (auto* spin = wxDynamicCast(window, wxSpinButton))
        return writeNumber(spin->GetValue());
    if (auto* slider = wxDynamicCast(window, wxSlider))
        return writeNumber(slider->GetValue());
    if (auto* button = wxDynamicCast(window, wxButton))
        return writeText(button->GetLabel());
    // With no item selected the index is -1. TransferToWindow ignores negative numbers, so reading
    // it back leaves the selection alone.
    if (auto* combo = wxDynamicCast(window, wxComboBox))
        return m_type == wxCONFIG_VALIDATOR_LONG ? writeNumber(combo->GetSelection()) : writeText(combo->GetValue());
    if (auto* choice = wxDynamicCast(window, wxChoice))
        return m_type == wxCONFIG_VALIDATOR_LONG ? writeNumber(choice->GetSelection())
                                                 : writeText(choice->GetStringSelection());
    if (auto* label = wxDynamicCast(window, wxStaticText))
        return writeText(label->GetLabel());
    if (auto* field = wxDynamicCast(window, wxTextCtrl))
    {
        // Parsing stops at the first character that is no digit: "12 px" stores 12, while "abc"
        // and an empty field store 0.
        if (m_type == wxCONFIG_VALIDATOR_LONG)
            return writeNumber(std::wcstol(field->GetValue().wc_str(), nullptr, 10));
        return writeText(field->GetValue());
    }
    return false;
}
