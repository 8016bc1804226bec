// The validators of the settings pages: each moves one variable of a
// project, an element document or a page to and from its control, with the
// conversions the pages need (a text's leading number, a list's index or
// text), which the toolkit's generic validator does not offer for long.
#pragma once

#include <wx/string.h>
#include <wx/validate.h>

// A check box or radio button on a bool: checked or selected means true.
class wbBoolValidator : public wxValidator
{
public:
    explicit wbBoolValidator(bool* value) : m_value(value) {}
    wbBoolValidator(const wbBoolValidator& other) : wxValidator(), m_value(other.m_value) { Copy(other); }

    wxObject* Clone() const override { return new wbBoolValidator(*this); }
    bool Validate(wxWindow*) override { return true; }
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    bool* m_value;
};

// A whole number: a spin control shows it; a text control shows it in
// decimal and stores the text's leading decimal number (0 without one); a
// choice or combo box selects the item with the number as index and stores
// the index of its selection.
class wbLongValidator : public wxValidator
{
public:
    explicit wbLongValidator(long* value) : m_value(value) {}
    // The same on an int: the value goes through a long.
    explicit wbLongValidator(int* value) : m_value(&m_intValue), m_int(value) {}
    wbLongValidator(const wbLongValidator& other)
        : wxValidator(), m_value(other.m_int ? &m_intValue : other.m_value), m_int(other.m_int)
    {
        Copy(other);
    }

    wxObject* Clone() const override { return new wbLongValidator(*this); }
    bool Validate(wxWindow*) override { return true; }
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

    // The leading decimal number of the text ("12abc" is 12), 0 when the
    // text does not begin with one; blanks before it are skipped.
    static long LeadingNumber(const wxString& text);

private:
    long* m_value;
    int* m_int = nullptr;
    long m_intValue = 0;
};

// A text: a text control shows it; a combo box selects the item equal to it
// and otherwise shows it as its text, and stores the text it shows; a
// choice selects the item equal to it and stores its selection's text. A
// stored text a choice lacks is added to it first, so that it is shown
// and stored back as it was.
class wbStringValidator : public wxValidator
{
public:
    explicit wbStringValidator(wxString* value) : m_value(value) {}
    wbStringValidator(const wbStringValidator& other) : wxValidator(), m_value(other.m_value)
    {
        Copy(other);
    }

    wxObject* Clone() const override { return new wbStringValidator(*this); }
    bool Validate(wxWindow*) override { return true; }
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    wxString* m_value;
};
