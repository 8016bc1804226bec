// The identifiers and the button row that the framework's dialogs share.
#pragma once

class wxBoxSizer;
class wxWindow;

enum
{
    pmID_DIALOG_OK = 5100,
    pmID_DIALOG_CANCEL = 5101,
    pmID_DIALOG_HELP = 5009,
    pmID_DIALOG_LABEL = 5105
};

// A horizontal row of OK (the default button), Cancel and Help, each with
// its help text and a border of 5 all round. Escape presses Cancel.
wxBoxSizer* pmCreateDialogButtonRow(wxWindow* dialog);
