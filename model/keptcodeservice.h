// The C++ the code generator makes of what an XRC import kept of an object
// unseen (codegen/keptxrccode.h), which the element model's own code asks
// for where it writes a window's settings, its headers and its pictures.
// The model makes no such code itself: the code generator serves it once
// the element kinds are registered (wbUseKeptXRCCode), and until then
// there is none.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wbProxy;

class wbKeptCodeService
{
public:
    virtual ~wbKeptCodeService() = default;

    // The statement that gives the window in the variable its kept variant.
    virtual wxString VariantCode(wbProxy*, const wxString&) const { return wxString(); }
    // The statements that give the window its font when its kept font tags
    // say "inherit"; empty otherwise.
    virtual wxString FontCode(wbProxy*, const wxString&, const wxString&) const { return wxString(); }
    // The statements for what the element kept that the code makes.
    virtual wxString TagsCode(wbProxy*, const wxString&) const { return wxString(); }
    // The headers those statements need.
    virtual void AddIncludes(wbProxy*, wxArrayString&) const {}
    // The files of the kept pictures the code makes.
    virtual void AddPictureFiles(wbProxy*, wxArrayString&) const {}
};

// Makes the service the one the model asks; null for none.
void wbSetKeptCodeService(const wbKeptCodeService* service);
const wbKeptCodeService& wbKeptCode();
