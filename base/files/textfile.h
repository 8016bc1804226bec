// Text files written on the user's behalf and read back: safe saving through
// a temporary file beside the target that one rename puts in place, with a
// ".bak" name for the old file during the swap,
// encoding conversion by the project's encoding name, reading with a
// fallback through the known character sets, and the small text changes
// applied on the way (line ends, tab expansion, trailing blank line), plus
// the process-wide "overwrite read-only files" flag.
//
// Encoding names: empty or "<System>" mean UTF-8 without a byte-order mark;
// any other name is converted with wxCSConv; "<local>" is the character set
// of the user's locale. Line-ending kinds (the project's "Text file type"):
// 0 native (LF here), 1 Unix (LF), 2 Windows (CR LF).
#pragma once

#include <wx/string.h>

class pmProject;
class wxWindow;
struct wbTextFileSettings;

extern const wxChar* const wbSystemEncodingName;   // "<System>"
extern const wxChar* const wbLocalEncodingName;    // "<local>"

// The flag set by the "ignore-readonly" command-line switch: while set,
// read-only targets are saved over without report or trigger.
bool GetOverwriteReadOnlyFiles();
// Returns the previous value.
bool SetOverwriteReadOnlyFiles(bool overwrite);

// The project's line-ending kind; 0 without a project or its settings.
int GetProjectTextFileType(const pmProject* project);
// The line-ending kind a file is written with: 0 (native) becomes this
// platform's, 1.
int DefaultTextFileType(int kind);

// Makes every line end uniform: lone CRs go, each LF becomes CR LF for kind
// 2, stays LF otherwise.
void ConvertLineEndings(wxString& text, int kind);
// The widest indent a project may ask for, in blanks.
const int wbMaxIndentSize = 16;

// Replaces each tab by the indent size in blanks (at least one, at most
// wbMaxIndentSize) unless the settings indent with tabs.
void ExpandTabs(wxString& text, const wbTextFileSettings& settings);
// ExpandTabs with the project's settings (or the current project's when
// null), when the designer keeps any.
void ApplyProjectIndentation(wxString& text, const pmProject* project);
// Appends one LF unless the text already ends with two.
void EnsureTrailingBlankLine(wxString& text);

// A new, empty temporary file in the system's temporary folder whose name
// starts with the prefix; empty when none could be made.
wxString MakeTempFileName(const wxString& prefix);

// True when the file may be written. A read-only file first raises the
// "write-to-readonly-file" custom commands (a source-control checkout, say).
bool EnsureFileWritable(const wxString& path, const pmProject* project);

// Saves the text through a temporary file beside the target, in the
// encoding and with the project's line ends. With onlyIfChanged an
// unchanged file is not touched. True when the file holds the text. The
// target keeps its permissions; a failed save leaves it as it was, and no
// temporary file.
bool SafeSaveTextFile(const wxString& path, const wxString& text, const pmProject* project,
                      const wxString& encoding, bool onlyIfChanged);
// SafeSaveTextFile, asking "Try again?" after each failure until saved or
// declined.
bool SaveTextFileWithRetry(const wxString& path, const wxString& text, const pmProject* project,
                           const wxString& encoding, bool onlyIfChanged);

// Line-ending kinds of the Ex variants: 0 leave the text as it is, 1 native
// (LF here), 3 CR LF, anything else LF.
bool SafeSaveTextFileEx(const wxString& path, const wxString& text, const wxString& encoding,
                        int kind, bool writeBom);
bool SaveTextFileWithRetryEx(const wxString& path, const wxString& text, wxWindow* parent,
                             const wxString& encoding, int kind, bool writeBom);

// The test seam of the safe save: called before each of its steps with the
// step's name ("create temporary", "write temporary", "make backup",
// "replace target", "remove backup"); false makes that step fail as a
// refused system call would. Lets a test stop or fail a save between two
// steps without racing it. Null, the default, calls nothing.
typedef bool (*wbSafeSaveStepHook)(const char* step);
// Returns the previous hook.
wbSafeSaveStepHook SetSafeSaveStepHook(wbSafeSaveStepHook hook);

// Why the last save of the path in this process failed, as the system or
// the save put it ("No space left on device."); empty when it did not fail.
wxString GetSaveFailureReason(const wxString& path);

// A save stopped between moving the old file aside and putting the new one
// in place (as earlier versions saved) leaves the user's file only under its
// ".bak" name. When the file is missing and its ".bak" is there, the ".bak"
// gets the file's name back, with a warning. True when the file exists
// afterwards.
bool RestoreInterruptedSave(const wxString& path);

// Reads a whole file and decodes it with DecodeTextWithFallback. False only
// when the file cannot be opened.
bool LoadTextFileWithEncoding(const wxString& path, wxString& text, const wxString& encoding,
                              bool quiet = false);
// Decodes bytes in the named encoding; when that gives nothing, tries the
// known encodings in turn and (unless quiet) tells the user which one was
// used. UTF-16 and UTF-32 files (by byte-order mark or by their zero bytes)
// are decoded as such. False when nothing decoded them.
// The name of the encoding that decoded them goes to usedEncoding when given.
bool DecodeTextWithFallback(const char* bytes, size_t count, const wxString& encoding,
                            wxString& text, const wxString& path, bool quiet = false,
                            wxString* usedEncoding = nullptr);

// Saves a user's own file as SaveTextFileWithRetry does, but with the
// text's line ends as they stand and strictly in the encoding: a character
// the encoding cannot hold fails the save (and asks "Try again?").
bool SaveTextFileAsIsWithRetry(const wxString& path, const wxString& text,
                               const pmProject* project, const wxString& encoding);
