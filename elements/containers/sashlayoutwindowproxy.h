// The design element of a sash layout window: a sash window that the
// toolkit's layout algorithm places along one edge of its parent's free
// client area, stretched in one direction and given a default size in the
// other.
#pragma once

#include "elements/containers/sashbaseproxy.h"

#include <vector>

class wbElementKind;

class wbSashLayoutWindowProxy : public wbSashBaseProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSashLayoutWindowProxy();
    wbSashLayoutWindowProxy(const wbSashLayoutWindowProxy& other) : wbSashBaseProxy(other) {}

    wbProxy* Clone() const override { return new wbSashLayoutWindowProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GetWindowKind() override { return wxT("wxSashLayoutWindow"); }

    // The toolkit's values of the "Alignment" and "Orientation" names; an
    // unknown name gives top and horizontal.
    static int AlignmentFromString(const wxString& text);
    static int OrientationFromString(const wxString& text);

protected:
    const wxChar* GetWindowHeader() const override { return wxT("wx/laywin.h"); }
    wxString GenerateIdentifierCode(int flags) override;
    // Orientation, alignment and default size.
    wxString GenerateSashSettingsCode(const wxString& variable, const wxString& size) override;

private:
    // Gives the live window its default size from "Width" and "Height".
    void ApplyDefaultSize(long width, long height);

    wxDECLARE_DYNAMIC_CLASS(wbSashLayoutWindowProxy);
};
