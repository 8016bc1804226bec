// Dialogs that fit the display: a dialog larger than the work area of its
// display is rearranged once, just before it is first shown. Its content
// moves into a scrolled window, its standard buttons stay below it, and the
// dialog takes the work area's height (or width) in the direction that
// overflows. A property sheet scrolls its pages one by one instead.
//
// The toolkit declares adapters of the same names with an adaptation of its
// own; ours live in their own namespace (their class information is named
// apart, a duplicate name trips the toolkit) and the dialogs here keep the
// toolkit's adaptation off, so that only this one runs.
#pragma once

#include <wx/dialog.h>
#include <wx/dynarray.h>
#include <wx/module.h>
#include <wx/propdlg.h>

class wxBoxSizer;
class wxButton;
class wxScrolledWindow;
class wxSizer;
class wxStdDialogButtonSizer;

namespace wbLayout
{
class wxDialogLayoutAdapter;
}

// Carried as a second base by every adapting dialog: its settings and the
// decision whether to adapt.
class wxDialogHelper
{
public:
    wxDialogHelper() { Init(); }
    virtual ~wxDialogHelper() = default;

    void Init();

    // Each dialog class points the helper at itself.
    void SetDialog(wxDialog* dialog) { m_dialog = dialog; }
    wxDialog* GetDialog() const { return m_dialog; }

    // True when the settings allow it, it has not run yet, and the
    // installed adapter finds the dialog too large for its display.
    virtual bool CanDoLayoutAdaptation();
    virtual bool DoLayoutAdaptation();
    // The window whose pages scroll one by one (a property sheet's book);
    // none for a plain dialog.
    virtual wxWindow* GetContentWindow() const { return nullptr; }

    void AddMainButtonId(wxWindowID id) { m_mainButtonIds.Add(int(id)); }
    wxArrayInt& GetMainButtonIds() { return m_mainButtonIds; }
    bool IsMainButtonId(wxWindowID id) const { return m_mainButtonIds.Index(int(id)) != wxNOT_FOUND; }

    // 0 never; 1 moves a standard button sizer out of the content; 2 also a
    // horizontal box sizer holding a standard button; 3 also gathers loose
    // standard buttons.
    void SetLayoutAdaptationLevel(int level) { m_level = level; }
    int GetLayoutAdaptationLevel() const { return m_level; }
    // 0 follows the process-wide switch, 1 adapts even when it is off, 2 never.
    void SetLayoutAdaptationMode(int mode) { m_mode = mode; }
    int GetLayoutAdaptationMode() const { return m_mode; }
    void SetLayoutAdaptationDone(bool done) { m_done = done; }
    bool GetLayoutAdaptationDone() const { return m_done; }

    // The process's one adapter; the caller owns the one given back.
    static wbLayout::wxDialogLayoutAdapter* SetLayoutAdapter(wbLayout::wxDialogLayoutAdapter* adapter);
    static wbLayout::wxDialogLayoutAdapter* GetLayoutAdapter();
    static bool IsLayoutAdaptationEnabled();
    static void EnableLayoutAdaptation(bool enable);

private:
    wxDialog* m_dialog = nullptr;
    bool m_done = false;
    wxArrayInt m_mainButtonIds;
    int m_level = 3;
    int m_mode = 0;
};

namespace wbLayout
{
// The rearranging strategy; one serves the whole process.
class wxDialogLayoutAdapter : public wxObject
{
public:
    virtual bool CanDoLayoutAdaptation(wxDialogHelper* helper) = 0;
    virtual bool DoLayoutAdaptation(wxDialogHelper* helper) = 0;

    wxDECLARE_ABSTRACT_CLASS(wxDialogLayoutAdapter);
};

class wxStandardDialogLayoutAdapter : public wxDialogLayoutAdapter
{
public:
    bool CanDoLayoutAdaptation(wxDialogHelper* helper) override;
    bool DoLayoutAdaptation(wxDialogHelper* helper) override;

    virtual wxScrolledWindow* CreateScrolledWindow(wxWindow* parent);
    // Finds and detaches the button row in the sizer tree: in standard mode
    // a standard button sizer, otherwise a horizontal box sizer that holds
    // a standard button. The borders of the items around it add up into
    // buttonBorder.
    virtual wxSizer* FindButtonSizer(bool stdButtonSizer, wxDialogHelper* helper, wxSizer* sizer,
                                     int& buttonBorder, int accumlatedBorder = 0);
    virtual bool IsOrdinaryButtonSizer(wxDialogHelper* helper, wxBoxSizer* sizer);
    virtual bool IsStandardButton(wxDialogHelper* helper, wxButton* button);
    // Moves standard buttons lying loose in the sizer tree into the row.
    virtual bool FindLooseButtons(wxDialogHelper* helper, wxStdDialogButtonSizer* buttonSizer, wxSizer* sizer,
                                  int& count);
    virtual void ReparentControls(wxWindow* parent, wxWindow* reparentTo, wxSizer* buttonSizer = nullptr);
    virtual bool FitWithScrolling(wxDialog* dialog, wxWindowList& windows);
    virtual bool FitWithScrolling(wxDialog* dialog, wxScrolledWindow* scrolledWindow);
    virtual int MustScroll(wxDialog* dialog, wxSize& windowSize, wxSize& displaySize);

    // Moves every child of the parent but the target and the row's own
    // buttons into the target, keeping their tab order.
    static void DoReparentControls(wxWindow* parent, wxWindow* reparentTo, wxSizer* buttonSizer = nullptr);
    // Sizes the dialog to the work area in the overflowing direction and
    // gives the scrolled windows their scroll rates.
    static bool DoFitWithScrolling(wxDialog* dialog, wxWindowList& windows);
    static bool DoFitWithScrolling(wxDialog* dialog, wxScrolledWindow* scrolledWindow);
    // wxVERTICAL and/or wxHORIZONTAL where the dialog does not fit its
    // display's work area; 0 when it fits or lies on no display.
    static int DoMustScroll(wxDialog* dialog, wxSize& windowSize, wxSize& displaySize);

    wxDECLARE_CLASS(wxStandardDialogLayoutAdapter);
};

// Installs the standard adapter when the toolkit starts, removes it when
// the toolkit ends.
class wxDialogLayoutAdapterModule : public wxModule
{
public:
    bool OnInit() override;
    void OnExit() override;

    wxDECLARE_DYNAMIC_CLASS(wxDialogLayoutAdapterModule);
};
}  // namespace wbLayout

// The helper's settings, named once for every adapting dialog (the
// toolkit's dialog has members of the same names).
#define WB_DIALOG_HELPER_MEMBERS_EXCEPT_ADAPTATION                                                    \
    using wxDialogHelper::AddMainButtonId;                                                           \
    using wxDialogHelper::GetMainButtonIds;                                                          \
    using wxDialogHelper::IsMainButtonId;                                                            \
    using wxDialogHelper::SetLayoutAdaptationLevel;                                                  \
    using wxDialogHelper::GetLayoutAdaptationLevel;                                                  \
    using wxDialogHelper::SetLayoutAdaptationMode;                                                   \
    using wxDialogHelper::GetLayoutAdaptationMode;                                                   \
    using wxDialogHelper::SetLayoutAdaptationDone;                                                   \
    using wxDialogHelper::GetLayoutAdaptationDone;                                                   \
    using wxDialogHelper::SetLayoutAdapter;                                                          \
    using wxDialogHelper::GetLayoutAdapter;                                                          \
    using wxDialogHelper::IsLayoutAdaptationEnabled;                                                 \
    using wxDialogHelper::EnableLayoutAdaptation

#define WB_DIALOG_HELPER_MEMBERS                                                                      \
    bool CanDoLayoutAdaptation() override { return wxDialogHelper::CanDoLayoutAdaptation(); }        \
    bool DoLayoutAdaptation() override { return wxDialogHelper::DoLayoutAdaptation(); }              \
    WB_DIALOG_HELPER_MEMBERS_EXCEPT_ADAPTATION

class wxScrollingDialog : public wxDialog, public wxDialogHelper
{
public:
    wxScrollingDialog() { Init(); }
    wxScrollingDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE)
    {
        Init();
        Create(parent, id, title, pos, size, style);
    }

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    bool Show(bool show = true) override;
    int ShowModal() override;

    WB_DIALOG_HELPER_MEMBERS;
    wxWindow* GetContentWindow() const override { return nullptr; }

private:
    void Init();

    wxDECLARE_CLASS(wxScrollingDialog);
};

class wxScrollingPropertySheetDialog : public wxPropertySheetDialog, public wxDialogHelper
{
public:
    wxScrollingPropertySheetDialog() { Init(); }
    wxScrollingPropertySheetDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                   long style = wxDEFAULT_DIALOG_STYLE)
    {
        Init();
        Create(parent, id, title, pos, size, style);
    }

    bool Show(bool show = true) override;
    int ShowModal() override;

    WB_DIALOG_HELPER_MEMBERS;
    // The book: its pages scroll, not the whole content.
    wxWindow* GetContentWindow() const override;

    // The row comes from wxCreateStdDialogButtonSizerEx.
    void CreateButtons(int flags = wxOK | wxCANCEL) override;

private:
    void Init();

    wxDECLARE_DYNAMIC_CLASS(wxScrollingPropertySheetDialog);
};
