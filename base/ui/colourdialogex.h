// The colour dialog of the library: the platform's colour chooser or the
// toolkit's generic one, chosen by a library-wide mode.
//
// This is the small form the utility library needs; it shows the wrapped
// dialog and hands back its colour data.
#pragma once

#include <wx/string.h>
#include <wx/colourdata.h>

class wxWindow;
class wxDialog;

class wxColourDialogEx
{
public:
    // The data (may be null) gives the starting colour and "choose full".
    wxColourDialogEx(wxWindow* parent, wxColourData* data);
    ~wxColourDialogEx();
    wxColourDialogEx(const wxColourDialogEx&) = delete;
    wxColourDialogEx& operator=(const wxColourDialogEx&) = delete;

    void SetTitle(const wxString& title);

    // wxID_OK when a colour was accepted; wxID_CANCEL when cancelled or when
    // no dialog could be made.
    int ShowModal();

    // The colour data after the dialog closed; a default record without a
    // wrapped dialog.
    wxColourData GetColourData() const;

    // Library-wide: true asks for the toolkit's generic dialog in place of
    // the platform's (where the toolkit offers both; GTK has only one).
    static void SetUseGenericDialog(bool useGeneric);
    static bool GetUseGenericDialog();

private:
    wxDialog* m_dialog = nullptr;
};
