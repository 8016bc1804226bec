/*
 * Gives the document tests two elements with just enough behaviour to be designed with and
 * generated. The dialog makes one comment line from its class name and writes it through
 * WriteGenerated to the path its filename properties resolve to, while the control holds
 * properties and turns down one layout flag. The two statics are shared by all dialog instances
 * and nothing here resets them, so a test that relies on them has to start from a known value.
 */
#include "documenttestsupport.h"

#include <wx/file.h>

#include "model/elementregistry.h"
#include "model/modelservices.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDocTestDialogProxy, wbWindowProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbDocTestControlProxy, wbWindowProxy);

// Made by class name, as the program's own element classes are.
[[maybe_unused]] static const bool docTestElementsRegistered =
    (wbRegisterElementClass<wbDocTestDialogProxy>(), wbRegisterElementClass<wbDocTestControlProxy>(), true);

// Counted on entry to GenerateSourceFile, so an attempt that fails to write counts too.
int wbDocTestDialogProxy::s_sourceWrites = 0;
bool wbDocTestDialogProxy::s_failHeader = false;

void wbDocTestDialogProxy::DefineProperties(wbProxy*)
{
    wbProperties& p = GetProperties();
    // Two properties are both named id. Their values carry the distinct names Id name and Id
    // value, and lookups such as GetPropertyString go by those value names.
    p.AddProperty(new wbProperty(wxT("id"), wxVariant(wxT("ID_DIALOG"), wxT("Id name"))));
    p.AddProperty(new wbProperty(wxT("id"), wxVariant(10000L, wxT("Id value"))));
    p.AddProperty(new wbProperty(wxT("class"), wxVariant(wxT("MyDialog"), wxT("Class"))));
    p.AddProperty(new wbProperty(wxT("base"), wxVariant(wxT("wxDialog"), wxT("Base class"))));
    p.AddProperty(new wbProperty(wxT("kind"), wxVariant(wxT("wxDialog"), wxT("Window kind"))));
    p.AddProperty(new wbProperty(wxT("title"), wxVariant(wxT("My dialog"), wxT("Title"))));
    p.AddProperty(new wbProperty(wxT("source"), wxVariant(wxString(), wxT("Implementation filename"))));
    p.AddProperty(new wbProperty(wxT("header"), wxVariant(wxString(), wxT("Header filename"))));
    p.AddProperty(new wbProperty(wxT("units"), wxVariant(false, wxT("Dialog units"))));
    p.AddProperty(new wbProperty(wxT("size"), wxVariant(-1L, wxT("Width"))));
    DefinePlatformProperty();
}

namespace
{
bool WriteGenerated(const wxString& path, const wxString& text)
{
    wxFile file;
    if (path.empty() || !file.Create(path, true))
        return false;
    return file.Write(text) && file.Close();
}
}  // namespace

bool wbDocTestDialogProxy::GenerateSourceFile(wxString& text, int)
{
    ++s_sourceWrites;
    text = wxT("// ") + GetPropertyString(wxT("Class")) + wxT(" implementation\n");
    return WriteGenerated(GetImplementationFilename(false), text);
}

bool wbDocTestDialogProxy::GenerateHeaderFile(wxString& text, int)
{
    text = wxT("// ") + GetPropertyString(wxT("Class")) + wxT(" header\n");
    // The text is already set at this point, so a simulated failure still hands the content back
    // but writes no file.
    if (s_failHeader)
        return false;
    return WriteGenerated(GetHeaderFilename(false), text);
}

wbPropertyChange wbDocTestControlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous,
                                             bool interactive)
{
    // The property already holds the new value here, so refusing means putting the previous one
    // back. Clearing the flag goes on to the base class.
    if (property->GetName() == wxT("wxSHAPED") && property->GetValueAsBool())
    {
        property->SetValue(previous);
        return wbCHANGE_REFUSED;
    }
    return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
}

void wbDocTestControlProxy::DefineProperties(wbProxy* parent)
{
    GetProperties().AddProperty(new wbProperty(wxT("id"), wxVariant(wxT("ID_CONTROL"), wxT("Id name"))));
    GetProperties().AddProperty(new wbProperty(wxT("id"), wxVariant(10001L, wxT("Id value"))));
    GetProperties().AddProperty(new wbProperty(wxT("label"), wxVariant(wxT("Label"), wxT("Label"))));
    DefineLayoutProperties(parent);
    DefinePlatformProperty();
}
