// The real dialog of a test run: it holds the temporary copy of the design
// whose controls it shows, and deletes that copy when it goes.
#pragma once

#include <wx/dialog.h>

#include <functional>

class wbProxy;

class wbTestRunDialog : public wxDialog
{
public:
    // The extra style brings wxDIALOG_EX_CONTEXTHELP; command events never
    // travel on to the parent.
    wbTestRunDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style, long extraStyle);
    ~wbTestRunDialog() override;

    void SetElements(wbProxy* element, wbProxy* source)
    {
        m_element = element;
        m_source = source;
    }
    wbProxy* GetElement() const { return m_element; }
    wbProxy* GetSourceElement() const { return m_source; }

    // 0 keeps the content as it is; otherwise a dialog too large for the
    // display may have it moved into a scrolled window when shown modally.
    void SetAdaptationLevel(int level) { m_adaptationLevel = level; }
    int GetAdaptationLevel() const { return m_adaptationLevel; }

    int ShowModal() override;
    bool Show(bool show = true) override;

    // Told, from the event loop, of every test dialog once it is shown, so
    // that a caller without a user (a test, a batch run) can look at it and
    // end it. An empty function stops telling.
    static void SetShownObserver(std::function<void(wbTestRunDialog*)> observer);

private:
    void NotifyShown();

    wbProxy* m_element = nullptr;
    wbProxy* m_source = nullptr;
    int m_adaptationLevel = 3;
    bool m_showingModal = false;
};
