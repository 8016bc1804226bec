// The colour dialog of the library's own controls: it carries one real
// colour dialog, the platform's or the library's generic one, chosen by a
// process-wide kind, and forwards what its callers use.
#pragma once

#include <wx/colourdata.h>
#include <wx/dialog.h>
#include <wx/string.h>

class wxColourDialog;
class wxGenericColourDialog2;

// The process-wide kind: 0 the platform's dialog, 1 the generic one, any
// other value no dialog at all (every choice then counts as cancelled).
int GetColourDialogKind();
void SetColourDialogKind(int kind);

class wxColourDialogEx : public wxDialog
{
public:
    // Makes the wrapped dialog of the current kind, not yet created.
    wxColourDialogEx();
    // The data (may be null) gives the starting colour and "choose full".
    wxColourDialogEx(wxWindow* parent, wxColourData* data);
    ~wxColourDialogEx() override;

    bool Create(wxWindow* parent, wxColourData* data);

    void SetTitle(const wxString& title) override;

    // wxID_OK when a colour was accepted; wxID_CANCEL when cancelled or when
    // there is no wrapped dialog.
    int ShowModal() override;

    // The wrapped dialog's data; a default record without one.
    wxColourData& GetColourData();

    wxGenericColourDialog2* GetGenericDialog() const { return m_generic; }

    static bool GetUseGenericDialog();

private:
    wxColourDialog* m_native = nullptr;
    wxGenericColourDialog2* m_generic = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxColourDialogEx);
};
