// The design element of an HTML window: a window that renders a page of
// simple HTML, given either as the address of a page ("URL") or as HTML text
// kept in the design ("HTML code").
#pragma once

#include "elements/window/windowproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbHtmlWindowProxy : public wbWindowProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbHtmlWindowProxy();
    wbHtmlWindowProxy(const wbHtmlWindowProxy& other) : wbWindowProxy(other) {}

    wbProxy* Clone() const override { return new wbHtmlWindowProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // A resource's borders around the page, as the loader sets them.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxString(); }
    wxString GetWxClassName() override { return wxT("wxHtmlWindow"); }
    wxString GetDefaultEventMacro() override { return wxString(); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("htmlwindow"); }
    bool WantsMouseEvents() override { return true; }

    // The page address: the text, or the "URL" property when the text is
    // empty, with backslashes turned into forward slashes.
    wxString GetPageURL(const wxString& text = wxEmptyString);
    // Whether an address names a page on this computer: a path, or a
    // "file:" or "memory:" location. The designer fetches nothing from
    // the network; other pages are loaded by the generated program only.
    static bool IsLocalAddress(const wxString& address);

private:
    // Shows the page of an address on the live window.
    void LoadLivePage(const wxString& address);

    wxDECLARE_DYNAMIC_CLASS(wbHtmlWindowProxy);
};
