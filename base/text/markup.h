// Markup escaping, and the small packed texts that the project file and the
// element properties carry:
//
// - event-handler entries ("event-handler-%d"): event type | handler name |
//   action keyword | action parameter | identifier name;
// - member-variable entries ("variable-%d"): name | type | root accessor name |
//   default value | access | data-class flag | comment;
// - art-provider references: art id, art client[, width, height];
// - image references: file[#symbol][$option].
//
// A field of an event-handler or member-variable entry may hold "|" (a
// default value such as "wxALL|wxEXPAND", a comment): such an entry is
// written with "\|" for the "|" and "\\" for a backslash. An entry needs
// no escapes in the usual case and is then written exactly as plain fields
// joined by "|", so older project files read unchanged.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// The action a generated event handler performs, stored by keyword.
enum wbEventAction
{
    wbEVENT_ACTION_NONE = 0,
    wbEVENT_ACTION_SHOW_WINDOW = 1,
    wbEVENT_ACTION_SHOW_UNIQUE_WINDOW = 2,
    wbEVENT_ACTION_DESTROY_WINDOW = 3,
    wbEVENT_ACTION_SHOW_MESSAGE = 4,
    wbEVENT_ACTION_SHOW_HELP = 5
};

// Member-variable access values of the packed entry.
enum wbMemberAccess
{
    wbMEMBER_ACCESS_UNSPECIFIED = 0,
    wbMEMBER_ACCESS_PUBLIC = 1,
    wbMEMBER_ACCESS_PRIVATE = 2,
    wbMEMBER_ACCESS_PROTECTED = 3
};

// --- Markup ----------------------------------------------------------------

// Replaces "&", "<" and ">" by their entities and, when doubleUnderscores is
// set, "_" by "__" (a single "_" marks the mnemonic in an XRC label).
void EscapeMarkup(wxString& text, bool doubleUnderscores);
// An escaped copy, underscores doubled.
wxString EscapeMarkupCopy(const wxString& text);

// --- Packed "|" entries ----------------------------------------------------

// Joins fields with "|", escaping only when some field needs it.
wxString JoinPackedFields(const wxArrayString& fields);
// The fields of a packed entry: texts between separators, escapes undone.
// Separators at the end add no field; a text of one separator has one
// empty field and the empty text none.
wxArrayString SplitPackedFields(const wxString& entry);

// Always five fields, empty ones included.
wxString JoinEventHandlerSpec(const wxString& eventType, const wxString& handler,
                              const wxString& action, const wxString& parameter,
                              const wxString& identifier);
// Fills the outputs from the fields present (others keep what the caller put
// there); false when fewer than two fields are present.
bool SplitEventHandlerSpec(const wxString& entry, wxString& eventType, wxString& handler,
                           wxString& action, wxString& parameter, wxString& identifier);

// "NONE", "SHOWWINDOW", ... for the kinds 0 to 5; "NONE" for any other.
wxString GetEventActionName(unsigned int action);
// The kind of a keyword (exact case); 0 for anything else.
int GetEventActionFromName(const wxString& name);

// All seven fields of a member-variable entry.
wxString JoinMemberVariableSpec(const wxString& name, const wxString& type,
                                const wxString& rootAccessorName, const wxString& defaultValue,
                                int access, bool dataClass, const wxString& comment);
// Note the order of the outputs: the default value (fourth field) comes
// second. Access is set to 0 and the flag to false first; false when fewer
// than four fields are present (an empty default value at the end of the
// entry counts as present).
bool ParseMemberVariableSpec(const wxString& entry, wxString& name, wxString& defaultValue,
                             wxString& type, wxString& rootAccessorName, int& access,
                             bool& dataClass, wxString& comment);

// --- Art-provider and image references ---------------------------------------

// "id,client[,width[,height]]"; size (when given) is -1 by -1 unless the
// text sets it. False when fewer than two fields are present.
bool ParseArtProviderSpec(const wxString& text, wxString& artId, wxString& artClient,
                          wxSize* size = nullptr);
// Returns the file part of "file[#symbol][$option]". The symbol gains
// "_xpm" unless it ends in a known image-array suffix.
wxString ParseImageSpec(const wxString& text, wxString& symbol, wxString& option);

// --- Tokens and arrays ------------------------------------------------------

// Appends the tokens of the text (wxStringTokenizer, default mode).
bool TokenizeToArray(const wxString& text, const wxString& delimiters, wxArrayString& array);
wxArrayString SplitToArrayString(const wxString& text, const wxString& delimiters);
// Separator between every two elements, also after an empty first one.
bool JoinArrayStringTo(const wxArrayString& array, wxString& out, const wxString& separator);
// A new[]-allocated copy that the caller delete[]s; null for an empty array.
wxString* NewStringArray(const wxArrayString& array);
// Appends the text unless it is empty or already present (exact case).
void AddUniqueString(wxArrayString& array, const wxString& text);
