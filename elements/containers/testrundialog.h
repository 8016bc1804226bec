// The real dialog of a test run: it holds the temporary copy of the design
// whose controls it shows, paints that copy's texture, and deletes the copy
// when it goes.
#pragma once


#include <wx/gdicmn.h>

#include <functional>

#include "base/ui/windowhelpers.h"
#include "elements/window/designpanels.h"
#include "widgets/scrollingdialog.h"

class wxAuiManager;
class wbProxy;

class wbTestingDialog : public wxScrollingDialog
{
public:
    // The extra style brings wxDIALOG_EX_CONTEXTHELP; command events never
    // travel on to the parent.
    wbTestingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style, long extraStyle);
    ~wbTestingDialog() override;

    void SetElements(wbProxy* element, wbProxy* source)
    {
        m_surface.SetElement(element);
        m_source = source;
    }
    wbProxy* GetElement() const { return m_surface.GetElement(); }
    wbProxy* GetSourceElement() const { return m_source; }

    // The manager of a copy whose children are AUI panes, kept as the
    // design surface's panels keep theirs.
    bool CreateAuiManager() { return m_surface.CreateAuiManager(); }
    bool DestroyAuiManager() { return m_surface.DestroyAuiManager(); }
    wxAuiManager* GetAuiManager() const { return m_surface.GetAuiManager(); }
    bool IsAuiManaged() const { return m_surface.IsAuiManaged(); }

    // 0 keeps the content as it is; otherwise (3 unless set) a dialog too
    // large for the display has it moved into a scrolled window when shown.
    void SetAdaptationLevel(int level) { SetLayoutAdaptationLevel(level); }

    int ShowModal() override;
    bool Show(bool show = true) override;

    // Told, from the event loop, of every test dialog once it is shown, so
    // that a caller without a user (a test, a batch run) can look at it and
    // end it. An empty function stops telling.
    static void SetShownObserver(std::function<void(wbTestingDialog*)> observer);

    // Test windows of the other kinds (a real wizard, a property sheet) are
    // told from the event loop to this observer once they are shown.
    static void SetWindowShownObserver(std::function<void(wxDialog*)> observer);
    // Called by such a window's test run right before it is shown.
    static void NotifyWindowShown(wxDialog* window);

private:
    void AdaptToTheDisplay();
    void NotifyShown();
    void OnClose(wxCloseEvent& event);
    void OnEndButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);

    // The texture and the AUI manager, as on the design surface; the copy
    // under test is its element. Outlines and selection frames belong to
    // the editor and are never drawn here.
    wbEditorPanelHelper m_surface{this};
    wbProxy* m_source = nullptr;
    bool m_showingModal = false;
    wbKeptCentred m_centring{this};

    wxDECLARE_CLASS(wbTestingDialog);
    wxDECLARE_EVENT_TABLE();
};
