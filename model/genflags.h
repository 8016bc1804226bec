// The flag word the code generators pass to an element's creation and class
// code: how the element is generated. The class generators pass
// wbGEN_XRC | wbGEN_PLACEMENT in XRC mode, wbGEN_CPP | wbGEN_PLACEMENT
// otherwise.
#pragma once

enum
{
    wbGEN_XRC = 1,        // generated for XRC: identifiers become XRC expressions
    wbGEN_CPP = 2,        // plain C++ creation
    wbGEN_PLACEMENT = 4,  // the code that adds the element to its parent is wanted
    // For the generators of whole files: the file is what is wanted, not
    // its text back.
    wbGEN_FILE_ONLY = 8
};
