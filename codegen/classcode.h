// What the generators of a class's header and implementation share: the
// line that names the generator, and the flag that asks a class-code
// operation for its header form.
#pragma once

#include <wx/string.h>

// The project's designer data and comment templates.
#include "codegen/treecollectors.h"

// Added to the code-generation flags of wbProxy::GenerateDestructor to ask
// for the declaration in the class body rather than the definition.
enum
{
    wbCODE_HEADER_FORM = 0x100
};

// The comment that names the generator: kind 1 tops a new file (with the
// date), kind 2 is the indented form at the start of generated function
// bodies. The body form carries no date, so that generating the same design
// again leaves the user's file as it is.
wxString GetGeneratedByComment(int kind);
