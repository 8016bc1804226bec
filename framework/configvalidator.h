// Binds one control of a settings page or dialog to one key of a
// configuration object: the dialog's data transfer reads the key into the
// control and writes the control's value back to the key.
#pragma once

#include <wx/validate.h>

class wxConfigBase;

enum
{
    wxCONFIG_VALIDATOR_LONG = 1,
    wxCONFIG_VALIDATOR_STRING = 2,
    wxCONFIG_VALIDATOR_BOOL = 3,
    // One of several check boxes or radio buttons sharing an integer key:
    // on when the key holds its reference value.
    wxCONFIG_VALIDATOR_RADIO = 5
};

class wxConfigValidator : public wxValidator
{
public:
    wxConfigValidator() { Init(); }
    wxConfigValidator(const wxString& key, int type, wxConfigBase* config);
    wxConfigValidator(const wxString& key, int type, long referenceValue, wxConfigBase* config);
    wxConfigValidator(const wxConfigValidator& other);

    wxObject* Clone() const override { return new wxConfigValidator(*this); }
    bool Copy(const wxConfigValidator& other);

    // The validator never refuses a value.
    bool Validate(wxWindow*) override { return true; }
    // False when the window is of no kind it knows or the type does not
    // fit the kind.
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    void Init();

    int m_type = 0;
    long m_referenceValue = 0;
    wxString m_key;
    wxConfigBase* m_config = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxConfigValidator);
};
