// The dialogs the configuration pages open that live elsewhere: each is
// reached through one settable function, which the dialog's own code (or a
// test) sets. While one is not set, the button that opens it is disabled.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class wxWindow;
class wbConfigDataDocument;
class wbConfigDataTemplate;

// "Compiler Information" for a compiler kind and, when given, one of its
// configurations (About... on the configurations page and in the add
// dialog).
typedef std::function<void(wxWindow* parent, wbConfigDataTemplate* kind, wbConfigDataDocument* configuration)>
    wbConfigInfoShower;
void wbSetConfigInfoShower(const wbConfigInfoShower& shower);
const wbConfigInfoShower& wbGetConfigInfoShower();

// "Expand Variables" for a setting: its name, raw and resolved values; true
// on OK with the text the setting is to take in expanded.
typedef std::function<bool(wxWindow* parent, const wxString& name, const wxString& raw, const wxString& resolved,
                           wxString& expanded)>
    wbExpandVariablesShower;
void wbSetExpandVariablesShower(const wbExpandVariablesShower& shower);
const wbExpandVariablesShower& wbGetExpandVariablesShower();

// "Import Configurations": shows another project's configurations; on OK
// (true) the list keeps only those the user checked, and replaceExisting
// tells whether a configuration of the same title is replaced without
// asking.
typedef std::function<bool(wxWindow* parent, std::vector<wbConfigDataDocument*>& configurations,
                           bool& replaceExisting)>
    wbImportConfigurationsShower;
void wbSetImportConfigurationsShower(const wbImportConfigurationsShower& shower);
const wbImportConfigurationsShower& wbGetImportConfigurationsShower();
