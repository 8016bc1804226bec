// What a class's code gathers from its element tree: handlers, members and
// includes, and the small helpers those walks share. depth 0 is the class
// element; a null class element means the element the walk starts at.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class wbProxy;
class wbSourceFile;

// The project's code template of a kind (0 header comment, 1 implementation
// comment, 2 symbols comment, 3 header preamble, 4 implementation preamble,
// 5 function declaration comment, 6 function implementation comment)
// expanded for the element's files and the body; the default templates
// without a project.
wxString ExpandCommentTemplate(wbProxy* element, int kind, const wxString& body);
// The comment templates of kinds 5 and 6 for generated declarations and
// function definitions, with "%BODY%" replaced by the text.
wxString GetFunctionDeclarationComment(wbProxy* element, const wxString& text);
wxString GetFunctionImplementationComment(wbProxy* element, const wxString& text);

// --- handlers ---

void CollectEventTableEntries(wbProxy* element, wxString& output, int depth = 0, wbProxy* classElement = nullptr,
                              bool allClasses = false);
void CollectEventHandlerDefinitions(wbProxy* element, wxString& output, int flags, bool checkExisting,
                                    wbSourceFile* file, int depth = 0, wbProxy* classElement = nullptr,
                                    bool allClasses = false);
void CollectEventHandlerDeclarations(wbProxy* element, wxString& output, int depth = 0,
                                     wbProxy* classElement = nullptr, bool allClasses = false);
void CollectConnectCode(wbProxy* element, wxString& output, int depth, int flags, wbProxy* classElement = nullptr,
                        bool allClasses = false);
// The own-class elements of the project's window documents whose "Event
// sources" name this element's class.
void CollectEventSourceClientsInProject(wbProxy* element, std::vector<wbProxy*>& list);
bool FindEventHandlerByEventType(wbProxy* element, int eventType, wxString& function, wxString& action,
                                 wxString& parameter, wxString& className);

// --- members ---

void GenerateXRCControlLookups(wbProxy* element, wxString& output, int depth);
// The element's validator with its data variable put in; empty when it has
// none, or when it names the variable ("%VARIABLE%") and none is given, since
// the code would not compile.
wxString GetValidatorExpression(wbProxy* element);
// Whether the validator names a data variable that is not given.
bool ValidatorLacksVariable(wbProxy* element);
void GenerateValidatorCode(wbProxy* element, wxString& output, int flags);
void CollectMemberVariableDeclarations(wbProxy* element, wxString& output, int depth);
void CollectMemberInitialisations(wbProxy* element, wxString& output, int depth);
void CollectMemberFunctionDefinitions(wbProxy* element, wxString& output, bool onlyIfMissing,
                                      wbSourceFile* userFile, int depth);
void CollectMemberFunctionDeclarations(wbProxy* element, wxString& output, int depth, int flags = 6);
// The user's member variables of the class (not those of its data class).
void GenerateVariableDeclarations(wbProxy* element, wxString& output);
void GenerateVariableInitialisations(wbProxy* element, wxString& output);
void GenerateVariableAccessors(wbProxy* element, wxString& output);

// --- includes ---

void GenerateHeaderIncludes(wbProxy* element, wxString& output);
void CollectChildIncludes(wbProxy* element, wxArrayString& includes, const wxString& basePath);
void GenerateForwardDeclarations(wbProxy* element, wxString& output, wxArrayString& declared);
