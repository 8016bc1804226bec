// The design element of a notebook: a book with tabs, the base of the AUI
// notebook and custom book elements.
#pragma once

#include "elements/books/bookctrlproxy.h"

#include <vector>

class wbElementKind;

class wbNotebookProxy : public wbBookCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbNotebookProxy();
    wbNotebookProxy(const wbNotebookProxy& other) : wbBookCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbNotebookProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxNotebookEvent"); }
    wxString GetWxClassName() override { return wxT("wxNotebook"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_NOTEBOOK_PAGE_CHANGED"); }
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbNotebookProxy);
};
