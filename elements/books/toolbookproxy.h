// The design element of a tool book: its pages are chosen from the tools of a tool bar, one picture each.
#pragma once

#include "elements/books/bookctrlproxy.h"

#include <vector>

class wbElementKind;

class wbToolbookProxy : public wbBookCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbToolbookProxy();
    wbToolbookProxy(const wbToolbookProxy& other) : wbBookCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbToolbookProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxToolbookEvent"); }
    wxString GetWxClassName() override { return wxT("wxToolbook"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_TOOLBOOK_PAGE_CHANGED"); }
    wxString GetXRCPageClassName(bool& depth) override
    {
        depth = false;
        return wxT("toolbookpage");
    }
    // The tools take their pictures as they are added: the image list is
    // complete, one picture per page, before the first page goes in.
    void RebuildLivePages(bool designHandlers, bool createMissing) override;

protected:
    bool WantsImagePerPage() override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS(wbToolbookProxy);
};
