#include "elements/containers/testrundialog.h"

#include <wx/weakref.h>

#include "elements/window/windowproxy.h"

namespace
{
void PopHandlers(wbProxy* element)
{
    for (wbProxy* child : element->GetChildren())
        PopHandlers(child);
    if (element->IsWindowElement())
        static_cast<wbWindowProxy*>(element)->PopDesignHandler();
}

std::function<void(wbTestRunDialog*)>& ShownObserver()
{
    static std::function<void(wbTestRunDialog*)> observer;
    return observer;
}
}  // namespace

wbTestRunDialog::wbTestRunDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style, long extraStyle)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | (extraStyle & wxDIALOG_EX_CONTEXTHELP));
    Create(parent, id, title, pos, size, style, wxT("dialog"));
    // A modeless test dialog lives until the user closes it, and then goes
    // with its copy of the design.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (IsModal())
            event.Skip();
        else
            Destroy();
    });
}

wbTestRunDialog::~wbTestRunDialog()
{
    if (!m_element)
        return;
    wbProxy* element = m_element;
    m_element = nullptr;
    // The windows go with this dialog; the copy takes its handlers off them
    // and then only forgets them. It shares the source's document pointer,
    // which must not be unlinked through it.
    PopHandlers(element);
    element->ClearLiveWindows();
    element->ClearDocumentRecursive();
    element->DeleteRecursively(false);
}

int wbTestRunDialog::ShowModal()
{
    if (m_adaptationLevel == 0)
        SetLayoutAdaptationMode(wxDIALOG_ADAPTATION_MODE_DISABLED);
    else
    {
        SetLayoutAdaptationLevel(m_adaptationLevel);
        SetLayoutAdaptationMode(wxDIALOG_ADAPTATION_MODE_ENABLED);
    }
    NotifyShown();
    m_showingModal = true;
    int result = wxDialog::ShowModal();
    m_showingModal = false;
    return result;
}

bool wbTestRunDialog::Show(bool show)
{
    bool shown = wxDialog::Show(show);
    if (show && !m_showingModal)
        NotifyShown();
    return shown;
}

void wbTestRunDialog::NotifyShown()
{
    if (!ShownObserver())
        return;
    wxWeakRef<wbTestRunDialog> self(this);
    CallAfter([self]() {
        if (self && ShownObserver())
            ShownObserver()(self.get());
    });
}

void wbTestRunDialog::SetShownObserver(std::function<void(wbTestRunDialog*)> observer)
{
    ShownObserver() = std::move(observer);
}
