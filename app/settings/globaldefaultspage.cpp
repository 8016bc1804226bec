/*
 * Shows the global defaults in a property editor and writes the edited values back. The values
 * pass through three holders: the wbGlobalDefaults object, a property store that ToStore makes
 * from it, and the editor data loaded from that store. Create fills the store,
 * TransferDataToWindow loads the editor from it, and TransferDataFromWindow goes the same way
 * back, ending in FromStore. Until then the defaults' values stay untouched; Create only renews
 * the choices of the two version entries in place.
 */
#include "app/settings/globaldefaultspage.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/app.h"
#include "app/settings/globaldefaults.h"
#include "build/configtemplate.h"
#include "build/detection.h"
#include "editor/propertyeditorctrl.h"
#include "editor/propertystoredata.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbGlobalDefaultsSettingsPage, pmSettingsPage);

namespace
{
// Takes precedence over the application's defaults while it is not null. The object is borrowed:
// nothing here deletes it, so it must outlive its use by the page.
wbGlobalDefaults* g_defaults = nullptr;
}

void wbGlobalDefaultsSettingsPage::SetDefaults(wbGlobalDefaults* defaults)
{
    g_defaults = defaults;
}

wbGlobalDefaults* wbGlobalDefaultsSettingsPage::GetDefaults()
{
    // Decided anew at each call. The result is null when neither an override nor an application
    // exists, and the page then skips loading or storing.
    if (g_defaults)
        return g_defaults;
    wbApp* app = wbFindApp();
    return app ? &app->GetGlobalDefaults() : nullptr;
}

void wbGlobalDefaultsSettingsPage::ToStore(const wbGlobalDefaults& defaults, wbPropertyStore& store)
{
    // Whatever the store held goes first, so it ends up with the entries of the defaults alone.
    store.GetProperties().Clear();
    for (const wbGlobalDefaults::Entry& entry : defaults.GetEntries())
    {
        // The variant carries the entry's name, by which FromStore finds the property again; its
        // type, bool or string, follows the entry.
        const wxVariant value = entry.isBool ? wxVariant(entry.boolValue, entry.name)
                                             : wxVariant(entry.textValue, entry.name);
        auto* property = new wbProperty(entry.helpText, value, entry.editorKind);
        if (!entry.choices.empty())
            property->SetChoices(entry.choices);
        store.AddProperty(property);
    }
}

void wbGlobalDefaultsSettingsPage::FromStore(const wbPropertyStore& store, wbGlobalDefaults& defaults)
{
    // Walks a copy of the entries, because the setters below work on the defaults' own vector
    // during the loop.
    for (const wbGlobalDefaults::Entry& entry : std::vector<wbGlobalDefaults::Entry>(defaults.GetEntries()))
    {
        const wbProperty* property = store.FindProperty(entry.name);
        if (!property)
            continue;
        if (entry.isBool)
            defaults.SetBool(entry.name, property->GetValueAsBool());
        else
            defaults.SetText(entry.name, property->GetValueAsString());
        defaults.SetChoices(entry.name, property->GetChoices());
    }
}

void wbGlobalDefaultsSettingsPage::RefreshVersionChoices(wbGlobalDefaults& defaults)
{
    const wbPaths* paths = wbGetBuildPathVariables();
    struct Pair
    {
        // Each row joins the name of a default, the path variable holding the root folder to
        // search, and the function that lists the versions under it.
        const wxChar* property;
        const wxChar* variable;
        wxString (*detect)(const wxString&, wxArrayString*);
    } const pairs[] = {{wxT("VC++ tools version"), wxT("MSVCDIR"), FindVCToolsVersion},
                       {wxT("Full Platform SDK version"), wxT("PLATFORMSDK"), FindWindowsSDKVersion}};
    for (const Pair& pair : pairs)
    {
        const wxString root = paths ? paths->GetPath(pair.variable) : wxString();
        wxArrayString versions;
        // Without a root the list stays empty, but it still replaces the old choices below. The
        // version the function returns is not used, only the list it fills.
        if (!root.empty())
            pair.detect(root, &versions);
        // Sorted before the current value goes in front, or that value would lose its first place.
        // With 14.16 and 14.29 found and 14.40 current, the choices become 14.40, 14.16, 14.29.
        // The order is that of text, so 14.29 comes before 14.9.
        versions.Sort();
        const wbGlobalDefaults::Entry* entry = defaults.Find(pair.property);
        if (!entry)
            continue;
        // A version typed earlier stays selectable.
        if (!entry->textValue.empty() && versions.Index(entry->textValue, true) == wxNOT_FOUND)
            versions.Insert(entry->textValue, 0);
        defaults.SetChoices(pair.property, versions);
    }
}

wbGlobalDefaultsSettingsPage::wbGlobalDefaultsSettingsPage() = default;

wbGlobalDefaultsSettingsPage::wbGlobalDefaultsSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

wbGlobalDefaultsSettingsPage::~wbGlobalDefaultsSettingsPage()
{
    // The data member is destroyed before the base class destroys the child windows, so the editor
    // must let go of it here.
    if (m_editor)
        m_editor->ShowData(nullptr);
}

bool wbGlobalDefaultsSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                          const wxSize& size, long style)
{
    m_data.reset(new wbPropertyStoreData);
    if (wbGlobalDefaults* defaults = GetDefaults())
    {
        // Has to come before ToStore, which copies the choices into the page's store.
        RefreshVersionChoices(*defaults);
        ToStore(*defaults, m_store);
    }
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    pmSettingsPage::Create(parent, id, pos, size, style);
    CreateControls();
    return true;
}

void wbGlobalDefaultsSettingsPage::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Global Defaults")), wxVERTICAL);
    inner->Add(box, 1, wxEXPAND | wxALL, 5);
    const wxString text =
        wxString(_("Specify the global defaults (stored independently of projects) for various settings. They "
                   "are used to initialize the values on different settings pages.\n\nFor those settings that "
                   "are project-wide, such as ")) +
        wxT("\"") + _("Convert images to XPM") + wxT("\"") +
        _(", the global default will affect new projects only.\n\nFor those settings that are per-element, "
          "such as ") +
        wxT("\"") + _("Use enums for identifiers") + wxT("\"") + _(", the global default will affect all new elements.");
    auto* introduction = new wxStaticText(this, wxID_STATIC, text);
    introduction->Wrap(440);
    box->Add(introduction, 0, wxALL, 5);
    box->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL);
    box->Add(new wxStaticText(this, wxID_STATIC, _("&Settings:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_editor = new wxPropertyEditorCtrl(this, ID_EDITOR, wxDefaultPosition, wxSize(200, 180), wxNO_BORDER | 0x20);
    box->Add(m_editor, 1, wxEXPAND | wxALL, 5);
}

bool wbGlobalDefaultsSettingsPage::TransferDataToWindow()
{
    pmSettingsPage::TransferDataToWindow();
    m_data->LoadFromStore(m_store);
    m_editor->ShowData(m_data.get());
    return true;
}

bool wbGlobalDefaultsSettingsPage::TransferDataFromWindow()
{
    pmSettingsPage::TransferDataFromWindow();
    // Ends any edit in progress, so that its value is in the data before the data is saved to the
    // store.
    m_editor->ClearSelection();
    m_data->SaveToStore(m_store);
    if (wbGlobalDefaults* defaults = GetDefaults())
        FromStore(m_store, *defaults);
    return true;
}
