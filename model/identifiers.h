// The application-wide identifier table (the toolkit's standard identifiers
// followed by the project's external symbols), the toolkit classes that
// generated headers never forward-declare, and generated symbol names.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

void InitGlobalIdTable();
void AddGlobalId(const wxString& name, int value);
// The value of the first entry of that name, -1 when absent. "wxID_ANY" is
// -1 too: callers that must tell the two apart compare the name.
int GetGlobalIdValue(const wxString& name);
// Every name of the table, in its order (a name may come twice).
const wxArrayString& GetGlobalIdNames();
// Whether the name has an entry at all.
bool IsGlobalId(const wxString& name);
void ClearGlobalIdTables();
void InitPredeclaredClassNames();
const wxArrayString& GetPredeclaredClassNames();
// "SYMBOL_" and the name in upper case.
wxString MakeSymbolName(const wxString& name);
