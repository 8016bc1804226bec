// What a class's code gathers from its element tree: handlers, members and
// includes, and the small helpers those walks share. depth 0 is the class
// element; a null class element means the element the walk starts at.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class wbProxy;
class wbSourceFile;

// The project's comment templates for generated declarations and function
// definitions, with "%BODY%" replaced by the text.
wxString wbFunctionDeclarationComment(wbProxy* element, const wxString& text);
wxString wbFunctionImplementationComment(wbProxy* element, const wxString& text);

// --- handlers ---

void wbCollectEventTableEntries(wbProxy* element, wxString& output, int depth = 0, wbProxy* classElement = nullptr,
                                bool allClasses = false);
void wbCollectEventHandlerDefinitions(wbProxy* element, wxString& output, int flags, bool checkExisting,
                                      wbSourceFile* file, int depth = 0, wbProxy* classElement = nullptr,
                                      bool allClasses = false);
void wbCollectEventHandlerDeclarations(wbProxy* element, wxString& output, int depth = 0,
                                       wbProxy* classElement = nullptr, bool allClasses = false);
void wbCollectConnectCode(wbProxy* element, wxString& output, int depth, int flags, wbProxy* classElement = nullptr,
                          bool allClasses = false);
// The own-class elements of the project's window documents whose "Event
// sources" name this element's class.
void wbCollectEventSourceClientsInProject(wbProxy* element, std::vector<wbProxy*>& list);
bool wbFindEventHandlerByEventType(wbProxy* element, int eventType, wxString& function, wxString& action,
                                   wxString& parameter, wxString& className);

// --- members ---

void wbGenerateXRCControlLookups(wbProxy* element, wxString& output, int depth);
void wbGenerateValidatorCode(wbProxy* element, wxString& output, int flags);
void wbCollectMemberVariableDeclarations(wbProxy* element, wxString& output, int depth);
void wbCollectMemberInitialisations(wbProxy* element, wxString& output, int depth);
void wbCollectMemberFunctionDefinitions(wbProxy* element, wxString& output, bool onlyIfMissing,
                                        wbSourceFile* userFile, int depth);
void wbCollectMemberFunctionDeclarations(wbProxy* element, wxString& output, int depth, int flags = 6);
// The user's member variables of the class (not those of its data class).
void wbGenerateVariableDeclarations(wbProxy* element, wxString& output);
void wbGenerateVariableInitialisations(wbProxy* element, wxString& output);
void wbGenerateVariableAccessors(wbProxy* element, wxString& output);

// --- includes ---

void wbGenerateHeaderIncludes(wbProxy* element, wxString& output);
void wbCollectChildIncludes(wbProxy* element, wxArrayString& includes, const wxString& basePath);
void wbGenerateForwardDeclarations(wbProxy* element, wxString& output, wxArrayString& declared);
