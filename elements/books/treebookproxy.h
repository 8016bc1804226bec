// The design element of a tree book: its pages are chosen from a tree, and
// each page's "Tab level" puts it under the latest page one level up.
#pragma once

#include "elements/books/bookctrlproxy.h"

#include <vector>

class wbElementKind;

class wbTreebookProxy : public wbBookCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbTreebookProxy();
    wbTreebookProxy(const wbTreebookProxy& other) : wbBookCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbTreebookProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxTreebookEvent"); }
    wxString GetWxClassName() override { return wxT("wxTreebook"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_TREEBOOK_PAGE_CHANGED"); }
    wxString GetXRCPageClassName(bool& depth) override
    {
        // Pages nest: each page object says how deep it lies.
        depth = true;
        return wxT("treebookpage");
    }
    bool ApplyPagePropertyChange(wbWindowProxy* page, wbProperty* property) override;

    wxString GenerateAddPageCode(const wxString& book, int flags) override;
    void RebuildLivePages(bool designHandlers, bool createMissing) override;
    void RemovePageProperties(wbProxy* child) override;
    void DefinePageProperties(wbProxy* child) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbTreebookProxy);
};
