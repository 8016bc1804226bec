// The files of a project's data folder that its elements write or name:
// no maintenance run offers them as orphans.
#include "app/dialogmodule.h"

#include "framework/document.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/proxy.h"

#include <wx/filename.h>

namespace
{
// The wanted path must already be absolute and free of dots, because only the first argument is
// normalised here. The comparison is exact, so a difference in case makes two files.
bool SameFile(const wxString& path, const wxString& wanted)
{
    // An empty path made absolute would turn into the current folder, so it is ruled out first.
    if (path.empty())
        return false;
    wxFileName file(path);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath() == wanted;
}

bool ElementUses(wbProxy* element, const wxString& wanted, const wxString& name)
{
    if (SameFile(element->GetHeaderFilename(false), wanted) ||
        SameFile(element->GetImplementationFilename(false), wanted) ||
        SameFile(element->GetXRCFilename(false), wanted))
        return true;
    // Any text property that names the file (a picture, a help file ...).
    const wbProperties& properties = element->GetConstProperties();
    // The cheap test of the ending spares most values the path work. With the name "logo.png",
    // both "res/logo.png" and "old/logo.png" pass it, and the absolute path then decides.
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wbProperty* property = properties.GetNth(i);
        if (!property || property->GetType() != wxT("string"))
            continue;
        const wxString value = property->GetValueAsString();
        if (value.EndsWith(name) && SameFile(element->MakeAbsolutePath(value), wanted))
            return true;
    }
    for (wbProxy* child : element->GetChildren())
        if (ElementUses(child, wanted, name))
            return true;
    return false;
}

bool DocumentUses(pmDocument* document, const wxString& wanted, const wxString& name)
{
    // Only an element without a parent is examined, since ElementUses goes down through its
    // children itself; documents of inner elements would repeat that search.
    if (auto* design = dynamic_cast<wbDialogDocument*>(document))
        if (design->GetElement() && !design->GetElement()->GetParent() &&
            ElementUses(design->GetElement(), wanted, name))
            return true;
    for (pmDocument* child : document->GetChildren())
        if (DocumentUses(child, wanted, name))
            return true;
    return false;
}
}  // namespace

bool wbDialogModule::UsesProjectFile(pmProject* project, const wxString& name)
{
    if (!project || !project->GetRootDocument())
        return false;
    // Normalised the same way as in SameFile, so that "res/../a.png" and "a.png" compare equal.
    wxFileName file(project->GetDataFolder() + wxT("/") + name);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return DocumentUses(project->GetRootDocument(), file.GetFullPath(), name);
}
