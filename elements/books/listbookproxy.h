// The design element of a list book: its pages are chosen from a list control.
#pragma once

#include "elements/books/bookctrlproxy.h"

#include <vector>

class wbElementKind;

class wbListbookProxy : public wbBookCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbListbookProxy();
    wbListbookProxy(const wbListbookProxy& other) : wbBookCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbListbookProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxListbookEvent"); }
    wxString GetWxClassName() override { return wxT("wxListbook"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_LISTBOOK_PAGE_CHANGED"); }
    wxString GetXRCPageClassName(bool& depth) override
    {
        depth = false;
        return wxT("listbookpage");
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wbListbookProxy);
};
