// The wizard every wizard of the program is built from: a chain of pages
// shown one at a time beside an optional bitmap column, above Back,
// Next/Finish, Cancel and Help. It sizes its page area to the largest page
// and, when that does not fit the display, scrolls each page's content.
//
// It derives from the toolkit's wizard only so that the toolkit's pages and
// wizard events serve it unchanged; its state is its own.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/sizer.h>
#include <wx/wizard.h>

#include "widgets/scrollingdialog.h"

class wxButton;
class wxStaticBitmap;
class wxScrollingWizard;

// The sizer that pages are placed in: as large as the largest page and the
// pages chained to it.
class wxScrollingWizardSizer : public wxSizer
{
public:
    explicit wxScrollingWizardSizer(wxScrollingWizard* owner) : m_owner(owner) {}

    wxSizerItem* Insert(size_t index, wxSizerItem* item) override;
    void RecalcSizes() override;
    wxSize CalcMin() override;

    // The largest minimum size of the pages; kept once the wizard started.
    wxSize GetMaxChildSize();
    int GetBorder() const;
    // Marks every page as hidden without touching the screen.
    void HidePages();

private:
    wxSize SiblingSize(wxSizerItem* child);

    wxScrollingWizard* m_owner;
    wxSize m_childSize{-1, -1};
};

class wxScrollingWizard : public wxWizard, public wxDialogHelper
{
public:
    // Bitmap placement flags.
    enum
    {
        PlaceTop = 0x01,
        PlaceCentreVertical = 0x02,
        PlaceBottom = 0x04,
        PlaceLeft = 0x08,
        PlaceCentreHorizontal = 0x10,
        PlaceRight = 0x20,
        PlaceTile = 0x40
    };

    wxScrollingWizard() { Init(); }
    wxScrollingWizard(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                      const wxBitmap& bitmap = wxNullBitmap, const wxPoint& pos = wxDefaultPosition,
                      long style = wxDEFAULT_DIALOG_STYLE)
    {
        Init();
        Create(parent, id, title, bitmap, pos, style);
    }
    ~wxScrollingWizard() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                const wxBitmap& bitmap = wxNullBitmap, const wxPoint& pos = wxDefaultPosition,
                long style = wxDEFAULT_DIALOG_STYLE);

    bool RunWizard(wxWizardPage* firstPage) override;
    wxWizardPage* GetCurrentPage() const override { return m_page; }
    void SetPageSize(const wxSize& size) override;
    wxSize GetPageSize() const override;
    void FitToPage(const wxWizardPage* firstPage) override;
    wxSizer* GetPageAreaSizer() const override;
    void SetBorder(int border) override;

    // Shows another page, or ends the wizard for none; false only when the
    // current page vetoed the change.
    bool ShowPage(wxWizardPage* page, bool goingForward = true) override;

    void SetBitmap(const wxBitmap& bitmap);
    wxBitmap GetBitmap() const { return m_bitmap; }
    // Read when the controls are made and at every page change: set it
    // before Create.
    void SetBitmapPlacement(int placement) { m_bitmapPlacement = placement; }
    int GetBitmapPlacement() const { return m_bitmapPlacement; }
    void SetMinimumBitmapWidth(int width) { m_bitmapMinimumWidth = width; }
    int GetMinimumBitmapWidth() const { return m_bitmapMinimumWidth; }
    void SetBitmapBackgroundColour(const wxColour& colour) { m_bitmapBackgroundColour = colour; }
    const wxColour& GetBitmapBackgroundColour() const { return m_bitmapBackgroundColour; }
    bool WasCreated() const { return m_btnPrev != nullptr; }
    bool IsRunning() const { return m_page != nullptr; }

    WB_DIALOG_HELPER_MEMBERS_EXCEPT_ADAPTATION;
    bool CanDoLayoutAdaptation() override { return wxDialogHelper::CanDoLayoutAdaptation(); }
    // Scrolls the content of every page with a sizer.
    bool DoLayoutAdaptation() override;
    wxWindow* GetContentWindow() const override { return nullptr; }

protected:
    void DoCreateControls() override;
    void DoWizardLayout() override;
    // Fits the bitmap to the column by the placement; false without one.
    bool ResizeBitmap(wxBitmap& bitmap) override;

private:
    friend class wxScrollingWizardSizer;

    void Init();
    void EndWizard(int code);
    void OnCancel(wxCommandEvent& event);
    void OnBackOrNext(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnWizEvent(wxWizardEvent& event);

    wxSize m_sizePage;
    wxPoint m_posWizard = wxDefaultPosition;
    wxWizardPage* m_page = nullptr;
    wxBitmap m_bitmap;
    wxButton* m_btnPrev = nullptr;
    wxButton* m_btnNext = nullptr;
    wxStaticBitmap* m_statbmp = nullptr;
    int m_border = 5;
    bool m_started = false;
    bool m_wasModal = false;
    bool m_usingSizer = false;
    wxBoxSizer* m_sizerBmpAndPage = nullptr;
    wxScrollingWizardSizer* m_sizerPage = nullptr;
    wxColour m_bitmapBackgroundColour{255, 255, 255};
    int m_bitmapPlacement = 0;
    int m_bitmapMinimumWidth = 115;

    wxDECLARE_DYNAMIC_CLASS(wxScrollingWizard);
    wxDECLARE_EVENT_TABLE();
};
