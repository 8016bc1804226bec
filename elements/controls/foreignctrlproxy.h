// The design element of a window of a class the designer does not know,
// typically one of the user's own: made in place with a panel's arguments
// (a toolkit class the XRC loader makes, with the loader's arguments and
// settings: model/toolkitclasses.h), or fetched by its identifier from a
// window the user's code made. On the design surface it is a blank white
// window that may hold children.
#pragma once

#include "elements/containers/panelproxy.h"

#include <vector>

class wbElementKind;
struct wbToolkitClass;
class wbXRCImporter;
class wxXmlNode;

class wbForeignCtrlProxy : public wbPanelProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbForeignCtrlProxy();
    wbForeignCtrlProxy(const wbForeignCtrlProxy& other) : wbPanelProxy(other) {}

    wbProxy* Clone() const override { return new wbForeignCtrlProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbWindowProxy::GetKindTraits() | wbTRAIT_PANEL | wbTRAIT_FOREIGN_CONTROL;
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // A book the loader makes adds its pages once they exist.
    wxString GeneratePostCreationCode(int flags) override;
    // The toolkit's header of the class, when the class is one of the
    // toolkit's that its common header leaves out (wxSimplebook,
    // wxTimePickerCtrl, ...): the generated code names the class.
    void GetHeaderIncludes(wxArrayString& includes) override;
    // The toolkit's header that declares the class; empty for a class the
    // toolkit's common header declares and for the user's own classes.
    static wxString ToolkitHeaderOf(const wxString& className);
    // Whether the class is one that XRC objects name inside another object
    // ("listcol", "space", ...) and no C++ class has: no code is made.
    static bool IsXRCOnlyClass(const wxString& className);
    // Whether the element is a foreign window of the class wxAuiToolBar,
    // whose tools are added with that class's own calls.
    static bool IsAuiToolBar(wbProxy* element);
    // Whether the element is an AUI manager or pane read from XRC: no
    // window of its own, the window it manages (a pane's window) parents
    // the windows inside it.
    static bool IsAuiManagerObject(wbProxy* element);
    // A list view's image lists, made as a list control's are.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    // A placeholder object of the user's class; no tags of its own.
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    wxString GetWindowKind() override { return wxT("wxWindow"); }
    // A control of a class the loader makes (a command link, a data view)
    // has no client area for a child: a new element goes after it. A book,
    // a tool bar or a ribbon of such a class, and a window of the user's
    // own class, take children.
    bool TakesNewChildren() override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("foreign"); }

protected:
    // "This foreign control (ID) has width=..., height=...", escaped.
    wxString DescribeAs(const wxString& opening);
    // "Width" and "Height" in pixels, as dialog units where the document
    // measures in them.
    void SetPixelSize(int width, int height);
    // What the element starts with: external implementation, no scroll bars.
    void SetForeignDefaults();
    // The parent, identifier, position, size and style arguments.
    wxString GenerateWindowArguments(int flags);
    // A window of a toolkit class the XRC loader makes, constructed as the
    // loader constructs it, with the settings the loader reads from the
    // kept tags.
    wxString GenerateLoaderMadeCode(const wbToolkitClass& made, const wxString& variable, int flags);
    // An AUI manager read from XRC ("wxAuiManager" inside the window it
    // manages), made for that window as the loader makes it; its panes
    // ("wxAuiPaneInfo", each around its window) add their windows once
    // made, and the manager lays them out after the last.
    wxString GenerateAuiManagerCode(const wxString& variable);
    wxString GenerateAuiPaneCode();
    wxString GenerateAuiManagerUpdateCode();
    // The panel the loader makes for an "unknown" object, to which the
    // user's code attaches its window.
    wxString GeneratePlaceholderCode(const wxString& variable, int flags);
    // A report list's column ("listcol") or item ("listitem"), an info
    // bar's button ("button"), or a ribbon's button or gallery item, as the
    // loader adds it; empty for other
    // classes and other parents.
    wxString GenerateLoaderItemCode(const wxString& className, int flags);
    // A ribbon button bar's button ("button") or a ribbon gallery's item
    // ("item"), added as the loader adds it.
    wxString GenerateRibbonItemCode(const wxString& className, int flags);
    // The expression of the kept picture tag's picture (a file the project
    // holds, or stock art of the loader's client); wxNullBitmap without one.
    wxString KeptPictureCode(const wxString& tag);
    // The picture expression of the first of the gallery's items (the
    // element's siblings) that has one.
    wxString FirstGalleryPicture();

private:
    wxDECLARE_DYNAMIC_CLASS(wbForeignCtrlProxy);
};
