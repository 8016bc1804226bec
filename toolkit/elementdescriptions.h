// The catalogue of element kinds: one per run, filled from the standard
// toolkit at start-up and merged with the user's element defaults file.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/bitmap.h>

#include <vector>

class wbElementDescription;
class wbToolkit;
class wbProxy;
class wxMenu;
class wxFileConfig;
class pmDocument;

typedef std::vector<wbElementDescription*> wbElementDescriptionList;

// The name of the defaults file, kept beside the application's settings.
#define wbELEMENT_DEFAULTS_FILENAME wxT("ElementDefaults.def")

class wbElementDescriptions : public wxObject
{
public:
    wbElementDescriptions();
    ~wbElementDescriptions() override;
    wbElementDescriptions(const wbElementDescriptions&) = delete;
    wbElementDescriptions& operator=(const wbElementDescriptions&) = delete;

    // Deletes every description and toolkit; the default bitmap stays.
    void Clear();
    // Refills the catalogue from the standard toolkit.
    bool LoadStandardToolkit();

    wbElementDescription* AddDescription(const wxString& category, const wxString& name, int id);
    wbElementDescription* AddDescription(const wxArrayString& appKinds, const wxString& category,
                                         const wxString& name, int id);
    // Takes ownership.
    wbElementDescription* AddDescription(wbElementDescription* description);
    // The kind offered for one app kind (or every kind when it is empty).
    wbElementDescription* AddElement(const wxString& appKind, const wxString& category,
                                     const wxString& name, int id);

    // Takes ownership.
    void AddToolkit(wbToolkit* toolkit);
    void ClearToolkits();
    wbToolkit* FindToolkit(const wxString& name) const;
    const std::vector<wbToolkit*>& GetToolkits() const { return m_toolkits; }

    wbElementDescription* FindById(int id) const;
    // Matches the name or the alternative name exactly.
    wbElementDescription* FindByName(const wxString& name) const;

    // Appends the categories not yet in the array, in order of first use.
    bool GetCategories(wxArrayString& categories) const;
    // Appends the kinds of one category that suit the app kind.
    bool GetCategoryElements(const wxString& category, wbElementDescriptionList& list,
                             const wxString& appKind) const;
    // One item per task, carrying the task's command identifier.
    bool AppendTasksMenu(wxMenu* menu) const;

    // Creates an element through the named toolkit; false when there is no
    // such toolkit or it made nothing.
    virtual bool CreateElement(const wxString& toolkitName, int id, pmDocument* document,
                               wbProxy*& element);
    // The same through the standard toolkit.
    virtual bool CreateStandardElement(int id, pmDocument* document, wbProxy*& element);

    // Copies of the other catalogue's descriptions; toolkits stay.
    void Assign(const wbElementDescriptions& other);
    bool operator==(const wbElementDescriptions& other) const;
    bool operator!=(const wbElementDescriptions& other) const { return !(*this == other); }

    // The defaults file. Saving writes one group per kind (tasks have none)
    // and answers whether the file now holds it; loading merges a file that
    // exists into the catalogue and is no error when there is none.
    bool SaveDefaults(const wxString& path);
    bool WriteDefaults(wxFileConfig& config);
    bool LoadDefaults(const wxString& path);
    bool ReadDefaults(wxFileConfig& config);

    const wbElementDescriptionList& GetDescriptions() const { return m_descriptions; }
    size_t GetCount() const { return m_descriptions.size(); }

    // The picture of kinds added after the standard ones; the generic
    // picture, drawn when first asked for, once the standard kinds are in.
    const wxBitmap& GetDefaultBitmap() const;

private:
    void GiveDefaultBitmap(wbElementDescription* description) const;

    wbElementDescriptionList m_descriptions;
    mutable wxBitmap m_defaultBitmap;
    bool m_genericDefault = false;
    std::vector<wbToolkit*> m_toolkits;
};

// The catalogue of the run, for the windows that list its kinds; registered
// by the application at start-up (not owned), null until then.
wbElementDescriptions* wbGetElementCatalogue();
void wbSetElementCatalogue(wbElementDescriptions* catalogue);
