// A frame holding a menu bar, on the design services: the frame stands in
// for the frame element (it is of the frame kind and shows itself in a
// window the test gives it), and the menus, submenus, items and separators
// below it are the program's own elements, made by their class names.
#pragma once

#include <gtest/gtest.h>

#include <wx/string.h>
#include <wx/variant.h>

#include <initializer_list>

#include "model/identifiers.h"
#include "model/proxy.h"
#include "support/designfixture.h"
#include "support/designservices.h"
#include "support/hostedroot.h"

class wbTestFrameElement : public wbHostedTestRootProxy
{
public:
    wbTestFrameElement() = default;
    wbTestFrameElement(const wbTestFrameElement& other) : wbHostedTestRootProxy(other) {}
    wbProxy* Clone() const override { return new wbTestFrameElement(*this); }
    std::uint64_t GetKindTraits() const override { return wbHostedTestRootProxy::GetKindTraits() | wbTRAIT_FRAME; }
    wxString GetWxClassName() override { return wxT("wxFrame"); }
};

class MenuDesignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        m_frame = new wbTestFrameElement;
        m_frame->SetCodeVariable(wxT("itemFrame1"));
        m_frame->SetDocument(&m_services.m_document);
    }
    void TearDown() override
    {
        m_frame->DestroyLiveWindows();
        m_frame->ClearDocumentRecursive();
        m_frame->DeleteRecursively(false);
        wbHostedTestRootProxy::s_host = nullptr;
    }

    // An element of the class under the parent, with the given property
    // values (the variant names name the properties).
    wbProxy* Add(const wxString& className, wbProxy* parent, const wxString& variable = wxEmptyString,
                 std::initializer_list<wxVariant> values = {})
    {
        wbProxy* element = fwtest::MakeElement(className, parent, variable);
        if (element)
            for (const wxVariant& value : values)
            {
                EXPECT_TRUE(element->HasProperty(value.GetName())) << className << ": " << value.GetName();
                element->GetProperties().SetPropertyValue(value.GetName(), value);
            }
        return element;
    }
    wbProxy* AddMenuBar() { return m_menuBar = Add(wxT("wbMenuBarProxy"), m_frame, wxT("itemMenuBar2")); }
    wbProxy* AddMenu(const wxString& label, const wxString& variable, wbProxy* parent = nullptr)
    {
        return Add(wxT("wbMenuProxy"), parent ? parent : m_menuBar, variable, {wxVariant(label, wxT("Label"))});
    }
    wbProxy* AddItem(wbProxy* menu, const wxString& idName, long idValue, const wxString& label,
                     std::initializer_list<wxVariant> more = {})
    {
        wbProxy* item = Add(wxT("wbMenuItemProxy"), menu, wxEmptyString,
                            {wxVariant(idName, wxT("Id name")), wxVariant(idValue, wxT("Id value")),
                             wxVariant(label, wxT("Label"))});
        for (const wxVariant& value : more)
            item->GetProperties().SetPropertyValue(value.GetName(), value);
        return item;
    }

    fwtest::DesignServices m_services;
    wbTestFrameElement* m_frame = nullptr;
    wbProxy* m_menuBar = nullptr;
};
