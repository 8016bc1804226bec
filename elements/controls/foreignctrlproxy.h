// The design element of a window of a class the designer does not know,
// typically one of the user's own: made in place with a panel's arguments
// (a toolkit class the XRC loader makes as the loader makes it, by the
// maker of its class: elements/loadermaker.h), or fetched by its
// identifier from a window the user's code made. On the design surface it is a blank white
// window that may hold children.
#pragma once

#include "elements/containers/panelproxy.h"

#include <vector>

class wbElementKind;
class wbLoaderMaker;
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
    // A window of a class the loader makes is made as the loader makes it
    // (by the maker of its class: elements/loadermaker.h), one of another
    // class made with a panel's arguments or fetched from the user's code.
    wxString GenerateCreationCode(int flags) override;
    // What the maker adds once the children are made (a book's pages).
    wxString GeneratePostCreationCode(int flags) override;
    // The toolkit's header of the class, when the class is one of the
    // toolkit's that its common header leaves out (wxSimplebook,
    // wxTimePickerCtrl, ...): the generated code names the class.
    void GetHeaderIncludes(wxArrayString& includes) override;
    // The objects the maker of the class adds inside the window.
    wxString GenerateLoaderItemCode(wbProxy* item, const wxString& itemClass, int flags) override;
    // The kept tags the maker of the class makes (a list view's image lists).
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    bool IsWindowlessLayout() override;
    bool TakesAuiToolBarItems() override;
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

    // Whether the generated code makes the window in place ("Create in
    // situ"), rather than fetching one the user's code made.
    bool IsMadeInSitu();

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
    // The maker of the element's class; null for a class none makes.
    const wbLoaderMaker* FindMaker();

private:
    wxDECLARE_DYNAMIC_CLASS(wbForeignCtrlProxy);
};
