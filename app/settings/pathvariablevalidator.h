// Binds a text field (or the text of a combo box) to a named path variable
// of the application. The variable is looked up by name at each transfer:
// the table of variables grows as variables are added, so a reference into
// it would not stay valid while a page lives.
#pragma once

#include <wx/string.h>
#include <wx/validate.h>

class wbPaths;

// The application's path variables (those the builds expand, else the
// application module's); without either, a table of the process.
wbPaths& wbGetApplicationPaths();

class wbPathVariableValidator : public wxValidator
{
public:
    // Creates the variable, empty, when the table lacks it.
    explicit wbPathVariableValidator(const wxString& name = wxEmptyString);
    wbPathVariableValidator(const wbPathVariableValidator& other);

    wxObject* Clone() const override { return new wbPathVariableValidator(*this); }
    bool Validate(wxWindow*) override { return true; }
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    wxString m_name;

    wxDECLARE_DYNAMIC_CLASS(wbPathVariableValidator);
};
