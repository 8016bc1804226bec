// Container elements on a design surface: a dialog element with a vertical
// box sizer in a document of the design services, whose design handlers are
// real handlers, so that elements can tell the design surface from a test
// window. Elements are made from their registered class names, as a loaded
// document makes them. A plain panel element stands in for panes.
#pragma once

#include <gtest/gtest.h>

#include <wx/panel.h>

#include <vector>

#include "codegen/elementcode.h"
#include "elements/containers/dialogproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/identifiers.h"
#include "support/designservices.h"

namespace fwtest
{
class DesignHandler : public wxEvtHandler
{
};

// Design services that push design handlers and keep the findings'
// messages.
class PaneDesignServices : public DesignServices
{
public:
    wxEvtHandler* CreateDesignEventHandler(wbProxy*) override { return new DesignHandler; }
    bool IsDesignEventHandler(wxEvtHandler* handler) override
    {
        return dynamic_cast<DesignHandler*>(handler) != nullptr;
    }
    void AddIntegrityFindingMessage(wbIntegrityErrorInstanceArray*, int id, wbProxy*, wbProxy*,
                                    const wxString& message) override
    {
        m_findings.push_back(id);
        m_messages.push_back(message);
    }

    std::vector<wxString> m_messages;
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
}  // namespace fwtest

// A plain panel: the least a pane needs (a live wxPanel and its creation
// statement).
class wbTestPaneProxy : public wbWindowProxy
{
public:
    wbTestPaneProxy() { m_name = wxT("wxPanel"); }
    wbTestPaneProxy(const wbTestPaneProxy& other) : wbWindowProxy(other) {}
    wbProxy* Clone() const override { return new wbTestPaneProxy(*this); }
    void DefineProperties(wbProxy* parent) override
    {
        AddIdentifierProperties(wxT("ID_PANEL"), -1, wxT("wxPanel"), wxEmptyString, 0xfff);
        AddAppearanceProperties();
        DefineLayoutProperties(parent);
    }
    bool IsContainer() override { return true; }
    bool CreateLiveWindow(bool designHandlers) override
    {
        if (m_liveWindow)
            return true;
        wxWindow* parent = GetParentWindow(true);
        if (!parent)
            return false;
        m_liveWindow = new wxPanel(parent, wxID_ANY, wxDefaultPosition, GetSizeValue(true));
        ApplyHiddenEnabled(designHandlers, m_liveWindow);
        AddLiveWindowToSizer();
        PushDesignHandler(designHandlers);
        return true;
    }
    wxString GenerateCreationCode(int flags) override
    {
        wxString parent = GetParentWindowCode();
        return GenerateCreationStatement(GetVariableName(), wxT("wxPanel"),
                                         parent + wxT(", ") + GetPropertyString(wxT("Id name")) +
                                             wxT(", wxDefaultPosition, ") + wbGenerateSizeCode(this, parent) +
                                             wxT(", wxTAB_TRAVERSAL")) +
               ((flags & 4) ? GenerateAddToSizerCode() : wxString());
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wbTestPaneProxy);
};

class PaneElementTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        m_dialog = Make<wbDialogProxy>(wxT("wbDialogProxy"), nullptr);
        m_dialog->SetDocument(&m_services.m_document);
        m_dialog->SetCodeVariable(wxT("itemDialog1"));
        m_sizer = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_dialog);
        m_sizer->SetCodeVariable(wxT("itemBoxSizer2"));
    }
    void TearDown() override
    {
        if (!m_dialog)
            return;
        m_dialog->DestroyLiveWindows();
        m_dialog->ClearDocumentRecursive();
        m_dialog->DeleteRecursively(false);
    }
    // An element made by its class name, initialised for the parent and
    // added to it; given a code variable when one is named.
    template <class T>
    T* Make(const wxString& className, wbProxy* parent, const wxString& variable = wxEmptyString)
    {
        auto* element = dynamic_cast<wbProxy*>(wxCreateDynamicObject(className));
        EXPECT_NE(element, nullptr) << className;
        if (!element)
            return nullptr;
        element->InitialiseElement(parent);
        if (!variable.empty())
            element->SetCodeVariable(variable);
        if (parent)
            parent->AddChild(element);
        return dynamic_cast<T*>(element);
    }
    wbTestPaneProxy* AddPane(wbProxy* parent, const wxString& variable)
    {
        return Make<wbTestPaneProxy>(wxT("wbTestPaneProxy"), parent, variable);
    }

    fwtest::PaneDesignServices m_services;
    wbDialogProxy* m_dialog = nullptr;
    wbBoxSizerProxy* m_sizer = nullptr;
};
