// One build configuration of a project: the name of its compiler kind, the
// kind's settings with the user's values, whether its build file must be
// written again, and when its makefile was last written. The configurations
// are the children of the project's "Configurations" root, which is itself
// a configuration document with no compiler kind.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

#include "framework/document.h"
#include "model/property.h"

class pmProject;

// Value names of a configuration in the project file.
extern const wxChar wbCONFIG_VALUE_TEMPLATE_NAME[];   // "template-name"
extern const wxChar wbCONFIG_VALUE_DIRTY[];           // "dirty"
extern const wxChar wbCONFIG_VALUE_MAKEFILE_TIME[];   // "makefile-last-written"
// The type and the title of the configurations root.
extern const wxChar wbCONFIG_ROOT_TYPE_NAME[];        // "config-data-document"
extern const wxChar wbCONFIG_ROOT_TITLE[];            // "Configurations"

class wbConfigDataDocument : public pmDataDocument
{
public:
    explicit wbConfigDataDocument(const wxString& title = wxEmptyString);
    // Everything, the dirty flag and the makefile time included.
    wbConfigDataDocument(const wbConfigDataDocument& other);

    const wxString& GetTemplateName() const { return m_templateName; }
    void SetTemplateName(const wxString& name) { m_templateName = name; }

    wbProperties& GetProperties() { return m_properties; }
    const wbProperties& GetProperties() const { return m_properties; }
    // The raw stored text: no "%AUTO%" settled, nothing expanded; empty
    // for a setting the kind does not define.
    wxString GetPropertyValue(const wxString& name) const;
    // Only settings the kind defines take a value; none is created.
    void SetPropertyValue(const wxString& name, const wxString& value);
    bool IsMakefileGenerationEnabled() const;

    bool IsDirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }
    const wxDateTime& GetMakefileLastWritten() const { return m_makefileLastWritten; }
    void SetMakefileLastWritten(const wxDateTime& time) { m_makefileLastWritten = time; }

    // The document data, the settings and the compiler kind; the dirty flag
    // and the makefile time stay.
    void CopyFrom(const wbConfigDataDocument& other);

    // A copy that must write its build file before it builds.
    pmDocument* Clone() const override;
    bool WriteProperties(pmVariantArray& values) override;
    bool ReadProperties(const wxVariant& value) override;

private:
    wbProperties m_properties;
    wxString m_templateName;
    bool m_dirty = true;
    wxDateTime m_makefileLastWritten;

    wxDECLARE_DYNAMIC_CLASS(wbConfigDataDocument);
};

// The project's "Configurations" root: the first configuration document
// among the children of its data root; null when it has none.
wbConfigDataDocument* FindConfigurationsRoot(pmProject* project);
// The root, made and attached to the data root when missing; null without
// a data root.
wbConfigDataDocument* EnsureConfigurationsRoot(pmProject* project);
// The configuration titled exactly so, or null.
wbConfigDataDocument* FindConfigDataDocument(pmProject* project, const wxString& title);
// Every configuration, in the root's order; true when there is any.
bool GetConfigDataDocuments(pmProject* project, std::vector<wbConfigDataDocument*>& list);
// Marks one configuration, every configuration of its compiler kind
// (sameKind), or with none given all of the project's; marking dirty also
// marks the project modified.
void SetConfigurationsDirty(pmProject* project, wbConfigDataDocument* configuration, bool dirty,
                            bool sameKind);
