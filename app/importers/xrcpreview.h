// Testing a design the way a program that loads its XRC sees it: the
// design's XRC is written to a temporary file, with its images served from
// memory, loaded by the toolkit's XRC loader and shown.
#pragma once

#include <wx/dialog.h>

#include "base/ui/windowhelpers.h"

class wbDialogDocument;

// The dialog that holds an XRC-loaded dialog or panel; closing it, or
// Escape, ends its modal run with OK.
class wbXRCTestDialog : public wxDialog
{
public:
    wbXRCTestDialog();
    wbXRCTestDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);

    // Centres it over its parent now and as a window manager maps it.
    void KeepCentred() { m_centring.Centre(); }

private:
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wbKeptCentred m_centring{this};

    wxDECLARE_DYNAMIC_CLASS(wbXRCTestDialog);
    wxDECLARE_EVENT_TABLE();
};

// Loads the design's XRC and shows its dialog, panel, frame or wizard
// (dialogs, panels and wizards modally, a frame left open); nothing for a
// document without a view of its own or another kind of element. False
// when nothing was shown.
bool PreviewXRC(wbDialogDocument* document);
