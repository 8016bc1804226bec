// What the sash window and the sash layout window share: a container any of
// whose four edges can carry a sash that the user drags, made by the
// program rather than the resource loader, with one sash event.
#pragma once

#include "elements/containers/panelfamily.h"

class wbSashBaseProxy : public wbPanelProxy
{
public:
    wbSashBaseProxy() = default;
    wbSashBaseProxy(const wbSashBaseProxy& other) : wbPanelProxy(other) {}

    std::uint64_t GetKindTraits() const override { return wbPanelProxy::GetKindTraits() & ~wbTRAIT_PLAIN_PANEL; }
    // Children take no part in the sashes: the toolkit lays them out.
    bool OnChildAdded(wbProxy*) override { return true; }
    void OnChildRemoved(wbProxy*, bool) override {}
    bool OnChildRecreated(wbProxy*) override { return true; }
    // The sash switches; 1 for other properties the panel does not handle.
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // The resource loader knows no sash window: the program makes it.
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxSashEvent"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SASH_DRAGGED"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("splitter"); }

protected:
    // The properties of a sash window: the identifier, the four sashes and
    // the kind's own after them, the common groups and styles, and a default
    // size of 100 by 100 pixels.
    void DefineSashProperties(wbProxy* parent, const wbElementIdentity& identity,
                              const std::vector<wbOwnProperty>& own);
    // The header that declares the kind's window.
    virtual const wxChar* GetWindowHeader() const = 0;
    // The identifier argument of the creation statement.
    virtual wxString GenerateIdentifierCode(int flags) { return ContainerIdCode(this, flags); }
    // The statements a kind writes after the visible sashes; the size is the
    // creation statement's size argument.
    virtual wxString GenerateSashSettingsCode(const wxString&, const wxString&) { return wxString(); }
};
