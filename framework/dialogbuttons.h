// The button row that the framework's dialogs share.
#pragma once

class wxBoxSizer;
class wxWindow;

// A horizontal row of OK (the default button), Cancel and Help, with the
// toolkit's identifiers, each with its help text and a border of 5 all round.
wxBoxSizer* pmCreateDialogButtonRow(wxWindow* dialog);
