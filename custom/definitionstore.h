// The configuration-file store both definition files are kept in.
//
// The toolkit's file configuration keeps the groups of each level sorted
// by name, and treats group names without regard to letter case and "/" as
// a level separator. The helpers here read groups back in the order the
// file holds them, refuse names the store would merge or nest, and save
// through the program's safe save.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>

#include <wx/filefn.h>

class wxConfigBase;
class wxFileConfig;

// A definitions file is read whole, so a larger one is refused, unread,
// with a message naming it and the limit.
const wxFileOffset wbDEFINITION_FILE_LIMIT = wxFileOffset(16) * 1024 * 1024;
// Group headers nest a definition's groups three levels deep
// ("MyCtrl/Properties/Value"); a header of more levels than
// wbCONFIG_GROUP_DEPTH_LIMIT (32) is a line the store does not read.

// The file's group headers ("Lint", "MyCtrl/Properties/Value"), in the
// order the file holds them; empty when there is no file.
wxArrayString wbReadGroupHeaders(const wxString& path);

// The groups at the store's current path, in the order of the headers
// (groups the headers do not name follow in the store's own order).
wxArrayString wbOrderedGroups(wxConfigBase& store, const wxArrayString& headers);

// A store holding the file's groups, or an empty one when there is no file;
// its expansion of environment variables is off. It never writes the file.
// It reads as the toolkit's file store reads, in time and memory in step
// with the file's size.
// What the file holds that the store cannot read is logged, naming the file
// and the line; clean, when given, tells whether nothing was.
std::unique_ptr<wxConfigBase> wbOpenDefinitionStore(const wxString& path, bool* clean = nullptr);
// An empty store to write definitions into before wbSaveDefinitionStore.
std::unique_ptr<wxFileConfig> wbNewDefinitionStore();
// Writes the store's text to the path through the safe save (UTF-8); a
// failure keeps the old file and answers false.
bool wbSaveDefinitionStore(wxFileConfig& store, const wxString& path);

// False, with a message naming the name, when a name is empty, holds "/",
// is "." or "..", or equals another one but for letter case: the store
// would nest or merge them. kind says what the names are ("custom command").
bool wbCheckStoreNames(const wxArrayString& names, const wxString& kind, wxString& problem);
