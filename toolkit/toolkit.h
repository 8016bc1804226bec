// A named set of element kinds: it adds its kinds to the catalogue, makes
// the element for a kind identifier and says which toolkit classes a user
// class made from a kind may derive from. A project's app kind is the name
// of its toolkit.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>

class wbElementDescriptions;
class wbProxy;
class pmDocument;

// The app kind of a project that names none.
#define wbSTANDARD_TOOLKIT_NAME wxT("Standard")

// The element a new project starts with: the application element.
enum { wbDEFAULT_ELEMENT_ID = 1340 };

class wbToolkit : public wxObject
{
public:
    explicit wbToolkit(const wxString& name) : m_name(name) {}

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetDisplayName() const { return m_displayName; }
    void SetDisplayName(const wxString& name) { m_displayName = name; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }

    virtual bool CreateElement(wbElementDescriptions& catalogue, int id, pmDocument* document,
                               wbProxy*& element) = 0;
    virtual bool AddElementDescriptions(wbElementDescriptions& catalogue) = 0;
    virtual wxArrayString GetBaseClassChoices(const wbElementDescriptions& catalogue, int id) = 0;
    virtual int GetDefaultElementId() = 0;

private:
    wxString m_name;
    wxString m_displayName;
    wxString m_description;
};

class wbStandardToolkit : public wbToolkit
{
public:
    wbStandardToolkit();

    bool CreateElement(wbElementDescriptions& catalogue, int id, pmDocument* document,
                       wbProxy*& element) override;
    bool AddElementDescriptions(wbElementDescriptions& catalogue) override;
    wxArrayString GetBaseClassChoices(const wbElementDescriptions& catalogue, int id) override;
    int GetDefaultElementId() override { return wbDEFAULT_ELEMENT_ID; }
};
