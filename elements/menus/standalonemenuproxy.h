// A stand-alone menu: a top-level element with a document of its own,
// owned by no frame. It becomes a static function of the project's
// resource class that builds the menu or loads it from the XRC resources.
#pragma once

#include "elements/menus/menuproxy.h"

class wbStandaloneMenuProxy : public wbMenuProxy
{
public:
    wbStandaloneMenuProxy();
    wbStandaloneMenuProxy(const wbStandaloneMenuProxy& other) : wbMenuProxy(other) {}

    wbProxy* Clone() const override { return new wbStandaloneMenuProxy(*this); }
    void OnDocumentAttached() override;
    void DefineProperties(wbProxy* parent) override;
    void Detach(bool destroyLive) override;
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    int OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    bool GenerateSourceFile(wxString& text, int flags) override;
    wxString GenerateResourceFunctionDeclaration(int flags) override;
    wxString GenerateResourceFunctionDefinition(int flags) override;
    bool GenerateHeaderFile(wxString& text, int flags) override;
    // Its code lives in the project's resource class files.
    wxString GetHeaderFilename(bool relative) override;
    wxString GetImplementationFilename(bool relative) override;
    bool IsStandalone() override { return true; }

    virtual wxString GetResourceHeaderFilename();
    virtual wxString GetResourceImplementationFilename();
    virtual wxString GetResourceFunctionName();

private:
    wxDECLARE_DYNAMIC_CLASS(wbStandaloneMenuProxy);
};
