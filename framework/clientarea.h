// The client area of a frame: the slots in which documents are shown, and
// in multi-document mode a bar of tabs, one per slot.
#pragma once

#include <wx/panel.h>

#include <vector>

class pmContainerWindow;
class pmDocumentNavigationBar;
class pmDocumentTabCtrl;
class pmTabCtrlEvent;

// Holds the slots documents are shown in. In single-document mode there is
// one slot that every document replaces; in multi-document mode every
// document gets a slot and a tab of its own. The project manager decides
// which slot a document goes to; this window only switches between them.
class pmMultiDocumentContainerWindow : public wxPanel
{
public:
    pmMultiDocumentContainerWindow() = default;
    pmMultiDocumentContainerWindow(bool multiDocumentMode, wxWindow* parent,
                                   wxWindowID id = wxID_ANY,
                                   const wxPoint& pos = wxDefaultPosition,
                                   const wxSize& size = wxDefaultSize,
                                   long style = wxNO_BORDER | wxCLIP_CHILDREN);

    bool AcceptsFocus() const override { return false; }

    // The client rectangle less the navigation bar when it shows.
    wxRect GetViewRect() const;
    void LayoutWindows();

    // A new hidden multi-document slot, or the single slot made current.
    pmContainerWindow* GetOrCreateSlot(bool makeNew);
    // Makes the slot current and shows it; false without a slot.
    bool ShowSlot(pmContainerWindow* slot, bool selectTab, bool force);
    // Index -1 is the single slot.
    bool ShowSlotAt(int index, bool selectTab, bool force);
    // Removes (and destroys, unless it is the single slot) the slot; returns
    // the slot current afterwards.
    pmContainerWindow* RemoveSlot(pmContainerWindow* slot);
    pmContainerWindow* RemoveSlotAt(int index);
    pmContainerWindow* GetSlotAt(int index) const;
    int IndexOfSlot(pmContainerWindow* slot) const;
    int GetSlotCount() const { return (int)m_slots.size(); }

    pmContainerWindow* GetCurrentSlot() const { return m_currentSlot; }
    pmContainerWindow* GetSingleSlot() const { return m_singleSlot; }
    pmDocumentNavigationBar* GetNavigationBar() const { return m_navigationBar; }

    // Switching closes the views through the project manager and shows the
    // current document again in the slot the new mode gives it.
    void SetMultiDocumentMode(bool multiDocumentMode);
    bool GetMultiDocumentMode() const { return m_multiDocumentMode; }

    // The slot chosen on the bar's tab strip becomes current (the tab is
    // selected already).
    void SwitchToSlot(pmContainerWindow* slot);

private:
    // Hides the previous slot, shows this one in its place with the frame
    // title of its document, and makes it current.
    void MakeCurrent(pmContainerWindow* slot);
    bool IsBarShown() const;
    void OnSize(wxSizeEvent& event);

    std::vector<pmContainerWindow*> m_slots;
    pmContainerWindow* m_currentSlot = nullptr;
    pmContainerWindow* m_singleSlot = nullptr;
    pmDocumentNavigationBar* m_navigationBar = nullptr;
    bool m_multiDocumentMode = false;

    wxDECLARE_DYNAMIC_CLASS(pmMultiDocumentContainerWindow);
    wxDECLARE_EVENT_TABLE();
};

// The strip along the bottom of the client area in multi-document mode:
// tab i stands for slot i.
class pmDocumentNavigationBar : public wxWindow
{
public:
    pmDocumentNavigationBar() = default;
    pmDocumentNavigationBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = 0);

    virtual void RemoveTab(int index);
    // Inserts the tab labelled with the title of the slot's document and
    // selects it.
    virtual void InsertTab(int index);
    virtual void UpdateTab(int index);
    // Selects without sending events.
    virtual void SelectTab(int index);

    pmDocumentTabCtrl* GetTabCtrl() const { return m_tabCtrl; }

private:
    pmMultiDocumentContainerWindow* GetClientArea() const;
    wxString GetSlotTitle(int index) const;
    void OnSize(wxSizeEvent& event);
    void OnTabChanged(pmTabCtrlEvent& event);

    pmDocumentTabCtrl* m_tabCtrl = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmDocumentNavigationBar);
};

// The client area that holds the window, or null.
pmMultiDocumentContainerWindow* pmFindClientArea(wxWindow* window);
