// The design element of a list book: its pages are chosen from a list control.
#pragma once

#include "elements/books/bookctrlproxy.h"

class wbListbookProxy : public wbBookCtrlProxy
{
public:
    wbListbookProxy();
    wbListbookProxy(const wbListbookProxy& other) : wbBookCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbListbookProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxListbookEvent"); }
    wxString GetWxClassName() override { return wxT("wxListbook"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_LISTBOOK_PAGE_CHANGED"); }
    void GetHeaderIncludes(wxArrayString& includes) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbListbookProxy);
};
