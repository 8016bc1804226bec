// Container elements on the design fixture's dialog and box sizer, with
// real design handlers, so that elements can tell the design surface from a
// test window. A plain panel element stands in for panes.
#pragma once

#include <gtest/gtest.h>

#include <wx/panel.h>


#include <vector>

#include "codegen/elementcode.h"
#include "elements/containers/dialogproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "support/designfixture.h"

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
    wxWindow* MakeLiveWindow(wxWindow* parent, bool) override
    {
        return new wxPanel(parent, wxID_ANY, wxDefaultPosition, GetSizeValue(true));
    }
    wxString GenerateCreationCode(int flags) override
    {
        wxString parent = GetParentWindowCode();
        return GenerateCreationStatement(GetVariableName(), wxT("wxPanel"),
                                         parent + wxT(", ") + GetPropertyString(wxT("Id name")) +
                                             wxT(", wxDefaultPosition, ") + wbGenerateSizeCode(this, parent) +
                                             wxT(", wxTAB_TRAVERSAL")) +
               ((flags & wbGEN_PLACEMENT) ? GenerateAddToSizerCode() : wxString());
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wbTestPaneProxy);
};

// The design fixture's dialog and box sizer, with real design handlers.
class PaneElementTest : public fwtest::DialogDesignTest
{
protected:
    void SetUp() override
    {
        m_services.m_designHandlers = true;
        DialogDesignTest::SetUp();
        AddSizer();
    }
    wbTestPaneProxy* AddPane(wbProxy* parent, const wxString& variable)
    {
        return Make<wbTestPaneProxy>(wxT("wbTestPaneProxy"), parent, variable);
    }
};
