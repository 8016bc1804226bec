// What the stand-alone menu bar and the stand-alone menu share: they are
// not classes of their own but static functions of the project's resource
// class, shown on their own design surface as a menu bar window. The
// element classes derive from the menu bar and menu elements through this
// template, which adds the stand-alone behaviour to either.
#pragma once

#include <wx/string.h>
#include <wx/variant.h>

#include "elements/menus/menusupport.h"

class wbProperty;
class wbProxy;
class wbWindowProxy;
class wbXRCImporter;
class wxXmlNode;

// The element kind as the resource class writes it.
struct wbStandaloneMenuKind
{
    const wxChar* m_returnType;   // "wxMenuBar*"
    const wxChar* m_description;  // "Menubar creation function for "
    const wxChar* m_loader;       // "LoadMenuBar"
    bool m_isBar;
};

extern const wbStandaloneMenuKind wbSTANDALONE_MENU_BAR;
extern const wbStandaloneMenuKind wbSTANDALONE_MENU;

// "CreateMenu" followed by the "Id name" as a class name ("ID_MENUBAR"
// gives "CreateMenuMenubar").
wxString wbStandaloneResourceFunctionName(wbProxy* element);
// A new stand-alone element: a project-unique "Id name" and the
// "Resource function" named after it.
void wbAttachStandaloneMenuDocument(wbProxy* element);
// Names the element's "Resource function" after its "Id name", numbered
// where another stand-alone element of the project has that function.
void wbNameStandaloneResourceFunction(wbProxy* element);

// The design-surface menu bar window of the element on its document's
// design panel; false without one.
bool wbCreateStandaloneMenuWindow(wbWindowProxy* element, const wbStandaloneMenuKind& kind);
// Destroys it; false when the element has no element document.
bool wbDestroyStandaloneMenuWindow(wbWindowProxy* element);

// Refuses (value put back) a "Resource function" that generated code
// cannot name or that another stand-alone element of the project already
// uses; wbCHANGE_GOES_ON for any other property or an acceptable name.
wbPropertyChange wbCheckResourceFunctionChange(wbProxy* element, wbProperty* property, const wxVariant& previous,
                                  bool interactive);

// The declaration in the resource class and the definition, whose body
// loads the object named by "Id name" from the XRC resources (flag 1) or
// holds the code given.
wxString wbStandaloneFunctionDeclaration(wbProxy* element, const wbStandaloneMenuKind& kind);
wxString wbStandaloneFunctionDefinition(wbProxy* element, const wbStandaloneMenuKind& kind, int flags,
                                        const wxString& code);

// The resource class files and their generation, for the element.
wxString wbStandaloneHeaderFilename(wbProxy* element, bool absolute);
wxString wbStandaloneImplementationFilename(wbProxy* element, bool absolute);
bool wbGenerateStandaloneHeader(wbProxy* element, wxString& text);
bool wbGenerateStandaloneImplementation(wbProxy* element, wxString& text);

template <class Base>
class wbStandaloneMenuElement : public Base
{
public:
    explicit wbStandaloneMenuElement(const wbStandaloneMenuKind& kind) : m_kind(&kind) {}
    wbStandaloneMenuElement(const wbStandaloneMenuElement& other) : Base(other), m_kind(other.m_kind) {}

    void OnDocumentAttached() override { wbAttachStandaloneMenuDocument(this); }
    // An object of a file, read as its kind reads one; its function is then
    // named after the file's name, which the element was attached without.
    static void ReadStandaloneXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
    {
        Base::ReadXRCTags(importer, element, node);
        wbNameStandaloneResourceFunction(element);
    }
    void Detach(bool destroyLive) override
    {
        // The surface's menu bar window would otherwise go on drawing an
        // element that is gone.
        if (destroyLive)
            DestroyLiveWindow();
        DetachMenuEntry(this);
    }
    bool CreateLiveWindow(bool) override { return wbCreateStandaloneMenuWindow(this, *m_kind); }
    bool DestroyLiveWindow() override { return wbDestroyStandaloneMenuWindow(this); }
    bool GenerateSourceFile(wxString& text, int) override { return wbGenerateStandaloneImplementation(this, text); }
    bool GenerateHeaderFile(wxString& text, int) override { return wbGenerateStandaloneHeader(this, text); }
    wxString GenerateResourceFunctionDeclaration(int) override
    {
        return wbStandaloneFunctionDeclaration(this, *m_kind);
    }
    wxString GenerateResourceFunctionDefinition(int flags) override
    {
        // Code only when the function makes the menus itself.
        return wbStandaloneFunctionDefinition(this, *m_kind, flags, (flags & 1) ? wxString() : GenerateMenuFunctionBody());
    }
    // Its code lives in the project's resource class files.
    wxString GetHeaderFilename(bool relative) override { return wbStandaloneHeaderFilename(this, !relative); }
    wxString GetImplementationFilename(bool relative) override
    {
        return wbStandaloneImplementationFilename(this, !relative);
    }
    bool IsStandalone() override { return true; }

    virtual wxString GetResourceHeaderFilename() { return wbStandaloneHeaderFilename(this, true); }
    virtual wxString GetResourceImplementationFilename() { return wbStandaloneImplementationFilename(this, true); }
    virtual wxString GetResourceFunctionName() { return wbStandaloneResourceFunctionName(this); }

protected:
    // The statements that make the menus and return the result, every
    // menu a local: a static function has no members.
    virtual wxString GenerateMenuFunctionBody() = 0;

private:
    const wbStandaloneMenuKind* m_kind;
};
