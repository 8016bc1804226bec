// A design surface for element tests: one element document shown on a
// canvas in a real frame, with project settings, a dialog-units switch,
// recorded integrity findings and their messages, design handlers on
// request, and a property change command that records undo steps the way the
// element editor does.
#pragma once

#include <wx/frame.h>
#include <wx/panel.h>

#include <vector>

#include "framework/document.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/proxy.h"

namespace fwtest
{
// The handler a test window's controls get.
class PrototypeHandler : public wxEvtHandler
{
};

// The handler the design surface's windows get, when the services push them.
class DesignHandler : public wxEvtHandler
{
};

// How many handlers of a kind a window carries.
template <class Handler>
int CountHandlers(wxWindow* window)
{
    int count = 0;
    for (wxEvtHandler* h = window->GetEventHandler(); h && h != window; h = h->GetNextHandler())
        if (dynamic_cast<Handler*>(h))
            ++count;
    return count;
}

class DesignServices : public wbModelServices
{
public:
    DesignServices()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("design"), wxDefaultPosition, wxSize(800, 600));
        m_canvas = new wxPanel(m_frame, wxID_ANY);
        wbSetModelServices(this);
    }
    ~DesignServices() override
    {
        wbSetModelServices(nullptr);
        m_frame->Destroy();
    }

    // --- the services ---
    // The project tree, clipboard and views of the test's project manager.
    pmProjectManager* GetProjectManager() override { return pmGetProjectManager(); }
    bool DocumentUsesDialogUnits(pmDocument* document) override { return document && m_dialogUnits; }
    void SetDocumentUsesDialogUnits(pmDocument*, bool on) override { m_dialogUnits = on; }
    wxWindow* GetDesignPanel(pmDocument* document) override { return document ? m_canvas : nullptr; }
    bool GetProjectSettings(const wbProxy*, wbProjectDesignSettings& settings) override
    {
        if (m_projectData)
        {
            wbFillProjectDesignSettings(*m_projectData, settings);
            return true;
        }
        if (!m_hasProject)
            return false;
        settings.m_targetWxVersion = m_target;
        settings.m_sizerPixelCompatibility = m_pixelCompatibility;
        settings.m_twoStepConstruction = m_twoStep;
        return true;
    }
    // Every check, except the help-topic and tooltip checks (5 and 6) that
    // the analyser starts with switched off.
    bool IsIntegrityCheckEnabled(int id) override { return id != 5 && id != 6; }
    void AddIntegrityFinding(wbIntegrityErrorInstanceArray*, int id, wbProxy*, wbProxy*) override
    {
        m_findings.push_back(id);
    }
    void AddIntegrityFindingMessage(wbIntegrityErrorInstanceArray*, int id, wbProxy*, wbProxy*,
                                    const wxString& message) override
    {
        m_findings.push_back(id);
        m_messages.push_back(message);
    }
    // Real design handlers, so that elements can tell the design surface
    // from a test window; only when asked for.
    wxEvtHandler* CreateDesignEventHandler(wbProxy* element) override
    {
        return m_designHandlers ? new DesignHandler : wbModelServices::CreateDesignEventHandler(element);
    }
    bool IsDesignEventHandler(wxEvtHandler* handler) override
    {
        return m_designHandlers ? dynamic_cast<DesignHandler*>(handler) != nullptr
                                : wbModelServices::IsDesignEventHandler(handler);
    }
    void RefreshPropertyEditor(wbProxy*) override { ++m_editorRefreshes; }
    wxEvtHandler* CreatePrototypeEventHandler(wbProxy*) override
    {
        ++m_prototypeHandlers;
        return new PrototypeHandler;
    }
    bool IsPrototypeEventHandler(wxEvtHandler* handler) override
    {
        return dynamic_cast<PrototypeHandler*>(handler) != nullptr;
    }
    wxWindow* GetDesignContentWindow(pmDocument* document) override { return document ? m_content : nullptr; }
    void SetDesignContentWindow(pmDocument*, wxWindow* window) override { m_content = window; }

    // The property change command: the new value is stored, a set partner of
    // the same exclusive group is cleared, the element is told; an answer of
    // 2 is a refusal and records no undo step. Returns the element's answer.
    int ChangeProperty(wbProxy* element, const wxString& name, const wxVariant& value)
    {
        wbProperty* property = element->GetProperties().FindProperty(name);
        if (!property)
            return -1;
        wxVariant previous = property->GetVariant();
        property->SetValue(value);
        if (!property->GetExclusiveGroup().empty() && property->GetValueAsBool())
        {
            wbProperties& properties = element->GetProperties();
            for (size_t i = 0; i < properties.GetCount(); ++i)
            {
                wbProperty* partner = properties.GetNth(i);
                if (partner != property && partner->GetExclusiveGroup() == property->GetExclusiveGroup() &&
                    partner->GetValueAsBool())
                {
                    wxVariant old = partner->GetVariant();
                    partner->SetValue(false);
                    element->OnPropertyChanged(partner, old, false);
                }
            }
        }
        int answer = element->OnPropertyChanged(property, previous, true);
        if (answer != 2)
            m_undoSteps.push_back(wxT("Change ") + name);
        return answer;
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_canvas = nullptr;
    pmDocument m_document;
    bool m_dialogUnits = false;
    bool m_hasProject = false;
    bool m_pixelCompatibility = false;
    bool m_twoStep = false;
    wxString m_target;
    // When set, the project's settings come from this designer data (and
    // m_hasProject, m_target and m_pixelCompatibility are not used).
    const wbDialogModuleClientData* m_projectData = nullptr;
    bool m_designHandlers = false;
    std::vector<int> m_findings;
    std::vector<wxString> m_messages;
    std::vector<wxString> m_undoSteps;
    int m_editorRefreshes = 0;
    int m_prototypeHandlers = 0;
    wxWindow* m_content = nullptr;   // the canvas's top-level live window
};

// Deletes a document built in a test with its element documents: the
// children go first, deepest first and without their elements, then the top
// document takes the whole element tree with it.
inline void DeleteDocumentTree(pmDocument* top)
{
    std::vector<pmDocument*> children(top->GetChildren().begin(), top->GetChildren().end());
    for (size_t i = 0; i < children.size(); ++i)
        for (pmDocument* child : children[i]->GetChildren())
            children.push_back(child);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        if (auto* document = wxDynamicCast(*it, wbDialogDocument))
            document->ReleaseElement();
        delete *it;
    }
    delete top;
}
}  // namespace fwtest
