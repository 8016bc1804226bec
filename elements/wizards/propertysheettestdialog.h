// The real dialog of a property sheet's test run, and the root of the copy
// of the design that it shows. The dialog deletes the copy when it goes.
#pragma once


#include "elements/wizards/propertysheetproxy.h"
#include "widgets/scrollingdialog.h"

class wbPropertySheetTestingDialog : public wxScrollingPropertySheetDialog
{
public:
    // The extra style only brings wxDIALOG_EX_CONTEXTHELP; command events
    // never travel on to the parent.
    wbPropertySheetTestingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style, long extraStyle, long sheetStyle);
    ~wbPropertySheetTestingDialog() override;

    void SetElements(wbProxy* copy, wbProxy* source)
    {
        m_copy = copy;
        m_source = source;
    }
    wbProxy* GetElement() const { return m_copy; }
    wbProxy* GetSourceElement() const { return m_source; }

private:
    void OnCloseWindow(wxCloseEvent& event);

    wbProxy* m_copy = nullptr;
    wbProxy* m_source = nullptr;

    wxDECLARE_CLASS(wbPropertySheetTestingDialog);
    wxDECLARE_EVENT_TABLE();
};

class wbStandalonePropertySheetDialogProxy : public wbPropertySheetDialogProxy
{
public:
    wbStandalonePropertySheetDialogProxy();
    wbStandalonePropertySheetDialogProxy(const wbStandalonePropertySheetDialogProxy& other);
    ~wbStandalonePropertySheetDialogProxy() override;

    wbProxy* Clone() const override { return new wbStandalonePropertySheetDialogProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbPropertySheetDialogProxy::GetKindTraits() & ~wbTRAIT_TOP_LEVEL_CLASS;
    }
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;

    // How many test-run copies are alive.
    static int GetInstanceCount();

private:
    wxDECLARE_DYNAMIC_CLASS(wbStandalonePropertySheetDialogProxy);
};
