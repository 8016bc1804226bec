/*
 * Keeps a project's build configurations as documents in its data tree: their settings, their
 * storage in the project file and the lookups that find them. The settings come from a compiler
 * kind; setting a value by name or loading one fills a setting that exists and creates none, so
 * the kind must define them before stored values are read. The lookups go down two levels, from
 * the data root to the configurations root and from there to its children, and tell the documents
 * by class.
 */
#include "build/configdocument.h"

#include "framework/project.h"
#include "framework/variantarray.h"

const wxChar wbCONFIG_VALUE_TEMPLATE_NAME[] = wxT("template-name");
const wxChar wbCONFIG_VALUE_DIRTY[] = wxT("dirty");
const wxChar wbCONFIG_VALUE_MAKEFILE_TIME[] = wxT("makefile-last-written");
const wxChar wbCONFIG_ROOT_TYPE_NAME[] = wxT("config-data-document");
const wxChar wbCONFIG_ROOT_TITLE[] = wxT("Configurations");

wxIMPLEMENT_DYNAMIC_CLASS(wbConfigDataDocument, pmDataDocument);

namespace
{
// A setting of older projects, now one choice of "Processor type".
const wxChar kUniversalBinaries[] = wxT("Enable universal binaries");
}  // namespace

wbConfigDataDocument::wbConfigDataDocument(const wxString& title) : pmDataDocument(title)
{
    SetTypeName(wbCONFIG_ROOT_TYPE_NAME);
}

wbConfigDataDocument::wbConfigDataDocument(const wbConfigDataDocument& other)
    : pmDataDocument(other.GetTitle())
{
    // The base was built from the title alone, so the rest of the document's data is brought over
    // here.
    pmDocument::CopyFrom(other);
    m_properties.Copy(other.m_properties);
    m_templateName = other.m_templateName;
    m_dirty = other.m_dirty;
    m_makefileLastWritten = other.m_makefileLastWritten;
}

wxString wbConfigDataDocument::GetPropertyValue(const wxString& name) const
{
    return m_properties.GetPropertyString(name);
}

void wbConfigDataDocument::SetPropertyValue(const wxString& name, const wxString& value)
{
    // An unknown name is passed over without a report, so a caller that must know has to look for
    // the property itself.
    if (wbProperty* property = m_properties.FindProperty(name))
        property->SetValue(value);
}

bool wbConfigDataDocument::IsMakefileGenerationEnabled() const
{
    // DefineProjectProperties adds this flag, switched on by default.
    return m_properties.GetPropertyBool(wxT("Enable makefile generation"));
}

void wbConfigDataDocument::CopyFrom(const wbConfigDataDocument& other)
{
    // With itself as the source, the Clear below would empty the settings before they were copied.
    if (this == &other)
        return;
    pmDocument::CopyFrom(other);
    // Unlike a new copy, this document may hold settings already; those of its former kind must
    // not remain.
    m_properties.Clear();
    m_properties.Copy(other.m_properties);
    m_templateName = other.m_templateName;
}

pmDocument* wbConfigDataDocument::Clone() const
{
    // A new document starts dirty and without a makefile time. Neither is copied below, and that
    // is what makes the clone write its build file.
    auto* copy = new wbConfigDataDocument(wxEmptyString);
    copy->pmDocument::CopyFrom(*this);
    copy->m_properties.Copy(m_properties);
    copy->m_templateName = m_templateName;
    return copy;
}

bool wbConfigDataDocument::WriteProperties(pmVariantArray& values)
{
    pmDataDocument::WriteProperties(values);
    values.AddString(wbCONFIG_VALUE_TEMPLATE_NAME, m_templateName);
    values.AddBool(wbCONFIG_VALUE_DIRTY, m_dirty);
    // Whole seconds are stored; a time that was never set goes out as 0.
    values.AddLong(wbCONFIG_VALUE_MAKEFILE_TIME,
                   m_makefileLastWritten.IsValid() ? long(m_makefileLastWritten.GetTicks()) : 0L);
    // The settings share one flat list with the fixed names above, so no setting may be called
    // "dirty" or the like: ReadProperties would take it for the fixed value.
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
        values.Add(m_properties.GetNth(i)->GetVariant());
    // The order in the file then does not depend on the order in which the kind defined its
    // settings.
    values.SortByName();
    return true;
}

// Takes one stored value at a time and returns true when it was used. The base class is asked
// first, then the fixed names, then the settings of the kind.
bool wbConfigDataDocument::ReadProperties(const wxVariant& value)
{
    if (pmDataDocument::ReadProperties(value))
        return true;
    const wxString name = value.GetName();
    if (name == wbCONFIG_VALUE_TEMPLATE_NAME)
    {
        m_templateName = VariantToString(value);
        return true;
    }
    if (name == wbCONFIG_VALUE_DIRTY)
    {
        m_dirty = VariantToBool(value);
        return true;
    }
    if (name == wbCONFIG_VALUE_MAKEFILE_TIME)
    {
        // 0 is what an unwritten makefile is stored as: it stays unwritten
        // rather than coming back as the first second of 1970.
        long seconds = 0;
        if (pmVariantToLong(value, seconds) && seconds != 0)
            m_makefileLastWritten.Set(time_t(seconds));
        else
            m_makefileLastWritten = wxDateTime();
        return true;
    }
    if (name == kUniversalBinaries)
    {
        // Any other answer leaves "Processor type" as it is, and the old value still counts as
        // read.
        if (VariantToString(value) == wxT("Yes"))
            SetPropertyValue(wxT("Processor type"), wxT("Mac Universal Binary"));
        return true;
    }
    wbProperty* property = m_properties.FindProperty(name);
    if (!property)
        return false;
    // The stored value is const and carries the setting's name, so a copy is made whose name can
    // be cleared.
    wxVariant stored = value;
    stored.SetName(wxEmptyString);
    property->SetValue(stored);
    return true;
}

wbConfigDataDocument* FindConfigurationsRoot(pmProject* project)
{
    pmDocument* dataRoot = project ? project->GetDataRoot() : nullptr;
    if (!dataRoot)
        return nullptr;
    // Neither title nor type name is compared: the first child of the class is the root.
    for (pmDocument* child : dataRoot->GetChildren())
        if (auto* root = wxDynamicCast(child, wbConfigDataDocument))
            return root;
    return nullptr;
}

wbConfigDataDocument* EnsureConfigurationsRoot(pmProject* project)
{
    if (wbConfigDataDocument* root = FindConfigurationsRoot(project))
        return root;
    // Reached as well when there is no project or no data root, and then nothing can be made.
    pmDocument* dataRoot = project ? project->GetDataRoot() : nullptr;
    if (!dataRoot)
        return nullptr;
    auto* root = new wbConfigDataDocument(wbCONFIG_ROOT_TITLE);
    root->SetProject(project);
    dataRoot->AddChild(root);
    return root;
}

wbConfigDataDocument* FindConfigDataDocument(pmProject* project, const wxString& title)
{
    wbConfigDataDocument* root = FindConfigurationsRoot(project);
    if (!root)
        return nullptr;
    for (pmDocument* child : root->GetChildren())
    {
        auto* configuration = wxDynamicCast(child, wbConfigDataDocument);
        if (configuration && configuration->GetTitle() == title)
            return configuration;
    }
    return nullptr;
}

bool GetConfigDataDocuments(pmProject* project, std::vector<wbConfigDataDocument*>& list)
{
    // Found documents are appended and the result looks at the whole list, so callers hand in an
    // empty one.
    if (wbConfigDataDocument* root = FindConfigurationsRoot(project))
        for (pmDocument* child : root->GetChildren())
            if (auto* configuration = wxDynamicCast(child, wbConfigDataDocument))
                list.push_back(configuration);
    return !list.empty();
}

void SetConfigurationsDirty(pmProject* project, wbConfigDataDocument* configuration, bool dirty,
                            bool sameKind)
{
    // The compiler kind is the template name: with sameKind and a "GCC" configuration, each "GCC"
    // configuration of the project is marked. Without a configuration, sameKind makes no
    // difference.
    if (configuration && !sameKind)
        configuration->SetDirty(dirty);
    else
    {
        std::vector<wbConfigDataDocument*> all;
        GetConfigDataDocuments(project, all);
        for (wbConfigDataDocument* each : all)
            if (!configuration || each->GetTemplateName() == configuration->GetTemplateName())
                each->SetDirty(dirty);
    }
    // Clearing the flag leaves the project's modified state as it was.
    if (dirty && project)
        project->SetModified(true);
}
