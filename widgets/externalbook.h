// A book of pages without a selector of its own: another control elsewhere
// in the window decides, by index or by page name, which page is shown. The
// book keeps the pages, their names and the selection, lays the pages over
// its whole client area and sends the toolkit's notebook page events, with
// the programming interface of the toolkit's book controls.
#pragma once

#include <wx/control.h>
#include <wx/arrstr.h>

#include <vector>

class wxBookCtrlEvent;
class wxHelpEvent;

class wxExternalControllerBook : public wxControl
{
public:
    // Flags of DoSetSelection.
    enum
    {
        SetSelection_SendEvent = 1
    };

    wxExternalControllerBook() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxEmptyString);

    virtual size_t GetPageCount() const;
    // The first page whose name is exactly the text (case counts), or -1.
    virtual int FindPageByName(const wxString& name) const;
    virtual int FindPage(const wxWindow* page) const;
    virtual int GetSelection() const;
    virtual bool SetPageText(size_t n, const wxString& text);
    virtual wxString GetPageText(size_t n) const;
    virtual void SetPageSize(const wxSize& size);
    // The pages cover the whole client area: page and book sizes agree.
    virtual wxSize CalcSizeFromPage(const wxSize& sizePage) const;
    virtual bool DeletePage(size_t n);
    // Takes the page out without deleting it.
    virtual bool RemovePage(size_t n);
    virtual bool DeleteAllPages();
    virtual bool AddPage(wxWindow* page, const wxString& name, bool select = false,
                         int imageId = -1);
    // The image index is accepted for the book interface's sake and ignored.
    virtual bool InsertPage(size_t n, wxWindow* page, const wxString& name, bool select = false,
                            int imageId = -1);
    // Both give the index selected before the call, or -1 for a bad index.
    virtual int SetSelection(size_t n);
    virtual int ChangeSelection(size_t n);
    // No clickable selector: never a page.
    virtual int HitTest(const wxPoint& pt, long* flags = nullptr) const;

    wxWindow* GetPage(size_t n) const;
    wxWindow* GetCurrentPage() const;
    // The next or previous page, wrapping around.
    void AdvanceSelection(bool forward = true);

    bool AcceptsFocus() const override { return true; }
    bool HasMultiplePages() const override { return true; }

protected:
    virtual int DoSetSelection(size_t n, int flags = 0);
    virtual void UpdateSelectedPage(size_t n);
    virtual wxBookCtrlEvent* CreatePageChangingEvent() const;
    virtual void MakeChangedEvent(wxBookCtrlEvent& event);
    virtual bool AllowNullPage() const { return false; }
    virtual wxWindow* DoRemovePage(size_t n);

    wxSize DoGetBestSize() const override;

private:
    wxRect GetPageRect() const;

    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnHelp(wxHelpEvent& event);

    std::vector<wxWindow*> m_pages;
    wxArrayString m_names;  // index for index with m_pages
    int m_selection = -1;

    wxDECLARE_ABSTRACT_CLASS(wxExternalControllerBook);
    wxDECLARE_EVENT_TABLE();
};
