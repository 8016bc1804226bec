// Window elements for exercising the sizer elements: a root whose live
// window the test provides, and a button-like leaf.
#pragma once

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "elements/window/windowproxy.h"
#include "support/hostedroot.h"

// Provides two small window elements and a fixture that gives them a real wxFrame to appear in.
// The fixture makes the frame and a panel, passes the panel to the root element through the static
// s_host, and gives the root a code variable. Each test calls MakeHostedRoot first and
// DropHostedRoot last. Both elements carry wxWidgets class information, so they can also be made
// by class name.
class wbTestRootProxy : public wbHostedTestRootProxy
{
public:
    wbTestRootProxy() = default;
    wbTestRootProxy(const wbTestRootProxy& other) : wbHostedTestRootProxy(other) {}
    wbProxy* Clone() const override { return new wbTestRootProxy(*this); }
    wxString GetWxClassName() override { return wxT("wxPanel"); }

private:
    wxDECLARE_DYNAMIC_CLASS(wbTestRootProxy);
};

class wbTestButtonProxy : public wbWindowProxy
{
public:
    wbTestButtonProxy() = default;
    wbTestButtonProxy(const wbTestButtonProxy& other) : wbWindowProxy(other) {}
    wbProxy* Clone() const override { return new wbTestButtonProxy(*this); }
    wxString GetWxClassName() override { return wxT("wxButton"); }
    void DefineProperties(wbProxy* parent) override
    {
        // Both properties are called "id"; the variant names "Id name" and "Id value" tell them
        // apart.
        GetProperties().AddProperty(new wbProperty(wxT("id"), wxVariant(wxT("ID_BUTTON"), wxT("Id name"))));
        GetProperties().AddProperty(new wbProperty(wxT("id"), wxVariant(10000L, wxT("Id value"))));
        DefineLayoutProperties(parent);
        DefinePlatformProperty();
    }
    wxWindow* MakeLiveWindow(wxWindow* parent, bool) override
    {
        return new wxButton(parent, wxID_ANY, GetVariableName());
    }
    wxString GenerateCreationCode(int) override
    {
        // The variable name serves twice, as the C++ variable and as the label, just as
        // MakeLiveWindow labels the live button with it.
        return wxT("\twxButton* ") + GetVariableName() + wxT(" = new wxButton(") + GetParentWindowCode() +
               wxT(", wxID_ANY, wxT(\"") + GetVariableName() + wxT("\"));\n") + GenerateAddToSizerCode();
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wbTestButtonProxy);
};

// A design frame with a panel that a test root element shows itself in.
class HostedRootTest : public testing::Test
{
protected:
    void MakeHostedRoot(const wxSize& frameSize)
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("design"), wxDefaultPosition, frameSize);
        m_host = new wxPanel(m_frame);
        wbTestRootProxy::s_host = m_host;
        m_root = new wbTestRootProxy;
        m_root->SetCodeVariable(wxT("root"));
    }
    void DropHostedRoot()
    {
        // Live windows go while their elements still exist. The frame takes the host panel with
        // it, so the static s_host is cleared too and cannot point to a dead panel in the next
        // test.
        m_root->DestroyLiveWindows();
        m_root->DeleteRecursively(false);
        m_frame->Destroy();
        wbTestRootProxy::s_host = nullptr;
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_host = nullptr;
    wbTestRootProxy* m_root = nullptr;
};
