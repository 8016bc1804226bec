// A named set of element kinds: it adds its kinds to the catalogue, makes
// the element for a kind identifier and says which toolkit classes a user
// class made from a kind may derive from. A project's app kind is the name
// of its toolkit.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>

#include <functional>
#include <vector>

// The kinds' numbers; the user's custom controls take theirs from
// wbCUSTOM_CONTROL_FIRST_ID up, in definition order.
#include "model/kindnumbers.h"

class wbElementDescriptions;
class wbProxy;
class pmDocument;

// The app kind of a project that names none.
#define wbSTANDARD_TOOLKIT_NAME wxT("Standard")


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
    // The element a new project starts with (the standard toolkit's is the
    // application element).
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
    int GetDefaultElementId() override { return wbKIND_APPLICATION; }

    // Dialogs, frames, wizards, property sheets and top-level classes are
    // made as new element documents by the application, which registers
    // the handler (given the kind identifier). Without one nothing is made.
    typedef std::function<bool(int id)> NewDocumentHandler;
    static void SetNewDocumentHandler(const NewDocumentHandler& handler);
    // Makes the element of the custom control definition at an index, or
    // null when there is none; registered by the custom control definitions.
    typedef std::function<wbProxy*(int index)> CustomControlFactory;
    static void SetCustomControlFactory(const CustomControlFactory& factory);
    // The element document that new elements go into, as the application
    // sees it (the toolbar's document when the active one lies inside a
    // toolbar), or null; a toolbar separator is made only when there is one.
    // Registered by the application; without it there is none.
    typedef std::function<pmDocument*()> TargetDocumentFinder;
    static void SetTargetDocumentFinder(const TargetDocumentFinder& finder);
    // Registers the kinds the catalogue declares itself (the top-level
    // class); the program calls it with the element classes'.
    static void RegisterCatalogueKinds();
};
