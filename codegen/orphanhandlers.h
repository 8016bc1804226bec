// Event-handler functions that the user's implementation file still holds
// after their handler left the design (unticked and kept, or taken away by
// an undo). Their code is the user's: it stays, declared, so that the class
// still builds, and its generated block loses its markers, so that no two
// blocks of a file carry the same name.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wbSourceFile;

// Takes the begin and end lines off every handler block of the class whose
// function is not one of the handler names (qualified, "Class::Function")
// that the design generates; the lines between them stay. True when any
// block was changed.
bool wbUnmarkOrphanHandlerBlocks(wbSourceFile& implementation, const wxString& className,
                                 const wxArrayString& handlerNames);

// Declarations for the handler functions ("void Class::Name( SomeEvent& event )")
// that the implementation defines, that the generated declarations do not
// declare and that the header declares nowhere else (outside the section of
// that name).
wxString wbKeptHandlerDeclarations(const wbSourceFile& implementation, const wbSourceFile& header,
                                   const wxString& className, const wxString& generatedDeclarations,
                                   const wxString& sectionName);
