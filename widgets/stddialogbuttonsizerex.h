// The row of standard dialog buttons with one fixed layout on every
// platform: a stretch, then affirmative (OK, Yes or Save), No, Cancel, Apply
// and Help at the right, each with a border of three horizontal dialog
// units, and the tab order following the row.
#pragma once

#include <wx/sizer.h>

class wxDialog;

class wxStdDialogButtonSizerEx : public wxStdDialogButtonSizer
{
public:
    wxStdDialogButtonSizerEx() = default;
    ~wxStdDialogButtonSizerEx() override = default;

    // Lays the row out once its buttons are added. It hides the toolkit's
    // own layout, so call it on this type. A second call changes nothing:
    // the buttons are already in the row (adding a window to a sizer twice
    // trips the toolkit).
    void Realize();


private:
    bool m_realized = false;

    wxDECLARE_CLASS(wxStdDialogButtonSizerEx);
};

// Makes a laid-out row for the dialog from wxOK, wxCANCEL, wxYES, wxNO,
// wxHELP and wxNO_DEFAULT, its buttons new children of the dialog, and
// sets the dialog's default button, focus and affirmative id as its own
// rows do. The caller adds the row to the dialog's sizer, which then owns it.
wxStdDialogButtonSizerEx* wxCreateStdDialogButtonSizerEx(wxDialog* dialog, long flags);
