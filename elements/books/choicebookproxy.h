// The design element of a choice book: its pages are chosen from a drop-down choice.
#pragma once

#include "elements/books/bookctrlproxy.h"

#include <vector>

class wbElementKind;

class wbChoicebookProxy : public wbBookCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbChoicebookProxy();
    wbChoicebookProxy(const wbChoicebookProxy& other) : wbBookCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbChoicebookProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxChoicebookEvent"); }
    wxString GetWxClassName() override { return wxT("wxChoicebook"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_CHOICEBOOK_PAGE_CHANGED"); }
    wxString GetXRCPageClassName(bool& depth) override
    {
        depth = false;
        return wxT("choicebookpage");
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wbChoicebookProxy);
};
