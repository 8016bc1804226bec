// A wizard is a top-level dialog: on the design surface a panel stands in
// for it, laid out as the toolkit's generic wizard with real buttons, and
// switches between its pages when Back and Next are pressed.
#pragma once

#include <wx/bitmap.h>

#include "elements/window/designpanels.h"

class wxButton;
class wxWizardEvent;
class wxStaticBitmap;
class wbWizardPage;

class wbWizardBase : public wbDialogPanel
{
public:
    virtual bool RunWizard(wbWizardPage* firstPage) = 0;
    virtual wbWizardPage* GetCurrentPage() const = 0;
    virtual void SetPageSize(const wxSize& size) = 0;
    virtual wxSize GetPageSize() = 0;
    virtual void FitToPage(wbWizardPage* firstPage) = 0;
    virtual bool HasNextPage(wbWizardPage* page);
    virtual bool HasPrevPage(wbWizardPage* page);

private:
    wxDECLARE_ABSTRACT_CLASS(wbWizardBase);
};

// A wizard element's live window.
class wbWizard : public wbWizardBase
{
public:
    // Identifies the separator line among the wizard's children.
    static const wxWindowID SeparatorId = 999;

    wbWizard() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap = wxNullBitmap,
                const wxPoint& pos = wxDefaultPosition);

    bool RunWizard(wbWizardPage* firstPage) override;
    wbWizardPage* GetCurrentPage() const override { return m_currentPage; }
    void SetPageSize(const wxSize& size) override { m_pageSize = size; }
    wxSize GetPageSize() override;
    void FitToPage(wbWizardPage* firstPage) override;

    // Bitmap, page area, separator and button row; nothing when they exist.
    virtual void DoCreateControls();
    virtual void DestroyControls();
    virtual void SetBitmap(const wxBitmap& bitmap) { m_bitmap = bitmap; }
    virtual void SetCurrentPage(wbWizardPage* page) { m_currentPage = page; }

    // Shows a page in the page area; false when the controls do not exist
    // yet or the shown page vetoes the change.
    bool ShowPage(wbWizardPage* page, bool forward, bool force);

    const wxRect& GetPageArea() const { return m_pageArea; }
    wxButton* GetBackButton() const { return m_backButton; }
    wxButton* GetNextButton() const { return m_nextButton; }
    wxStaticBitmap* GetStaticBitmap() const { return m_staticBitmap; }

private:
    void OnCancel(wxCommandEvent& event);
    void OnBackOrNext(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnWizardEvent(wxWizardEvent& event);

    wxSize m_pageSize = wxSize(-1, -1);
    wxPoint m_position = wxPoint(-1, -1);
    wxRect m_pageArea;
    wbWizardPage* m_currentPage = nullptr;
    wxBitmap m_bitmap;
    wxButton* m_backButton = nullptr;
    wxButton* m_nextButton = nullptr;
    wxStaticBitmap* m_staticBitmap = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbWizard);
    wxDECLARE_EVENT_TABLE();
};

// A page of the wizard emulator, the live window of a page element.
class wbWizardPage : public wbDialogPanel
{
public:
    wbWizardPage() = default;
    ~wbWizardPage() override;
    bool Create(wbProxy* pageElement, wbWizard* parent, const wxBitmap& bitmap = wxNullBitmap);

    virtual wbWizardPage* GetPrev() const = 0;
    virtual wbWizardPage* GetNext() const = 0;
    virtual wxBitmap GetBitmap() const { return m_bitmap; }
    virtual void SetBitmap(const wxBitmap& bitmap) { m_bitmap = bitmap; }

private:
    wxBitmap m_bitmap;

    wxDECLARE_ABSTRACT_CLASS(wbWizardPage);
};

// A page whose neighbours are the live pages of its element's siblings.
class wbWizardPageSimple : public wbWizardPage
{
public:
    wbWizardPageSimple() = default;
    wbWizardPageSimple(wbProxy* pageElement, wbWizard* parent, wbWizardPage* previous = nullptr,
                       wbWizardPage* next = nullptr, const wxBitmap& bitmap = wxNullBitmap);

    wbWizardPage* GetPrev() const override { return SiblingPage(-1); }
    wbWizardPage* GetNext() const override { return SiblingPage(1); }
    // Kept as given, as the toolkit's simple page takes them; the
    // neighbours shown are those of the element tree all the same.
    void SetPrev(wbWizardPage* previous) { m_previous = previous; }
    void SetNext(wbWizardPage* next) { m_next = next; }

private:
    wbWizardPage* SiblingPage(int step) const;

    // Kept as given; the element tree says which pages are neighbours.
    wbWizardPage* m_previous = nullptr;
    wbWizardPage* m_next = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbWizardPageSimple);
};
