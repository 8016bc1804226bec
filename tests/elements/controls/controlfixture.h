// A control element of class T in the box sizer of the design fixture's
// dialog, made from its registered class name with the code variable the
// generated code names it by; and the checks that every control's tests
// share.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "elements/containers/dialogproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/eventhandlers.h"
#include "model/property.h"
#include "support/designfixture.h"
#include "toolkit/elementdescriptions.h"

// The properties of a control's window styles: its style group, and the
// window styles every window takes.
const char* const kStyles = "Styles";
const char* const kWindowStyle = "window-style";

// One row of an element's property table: a property with its default value,
// category, style group, exclusive group, style bit and first version.
struct PropertyRow
{
    const char* name;
    const char* value;
    const char* category;
    const char* group;
    const char* exclusive;
    long bit;
    const char* minVersion;
};

// An element's own command event, the first row of its handler table.
struct FirstEventRow
{
    wbProxy* element;
    int eventType;
    const char* typeName;
    const char* macro;
    const char* description;
};

// Checks each element's first handler row, with the handler name template
// the family shares, and that the update event follows it.
inline void ExpectFirstEventRows(const std::vector<FirstEventRow>& rows,
                                 const wxString& handlerNameTemplate)
{
    for (const FirstEventRow& row : rows)
    {
        wbEventHandlerInfos infos;
        row.element->DefineEventHandlers(infos);
        ASSERT_GT(infos.GetCount(), 2u);
        const wbEventHandlerInfo* first = infos.Item(0);
        EXPECT_EQ(first->m_eventType, row.eventType) << row.macro;
        EXPECT_EQ(first->m_eventTypeName, wxString(row.typeName));
        EXPECT_EQ(first->m_tableMacro, wxString(row.macro));
        EXPECT_EQ(first->m_eventClass, wxT("wxCommandEvent"));
        EXPECT_EQ(first->m_handlerNameTemplate, handlerNameTemplate);
        EXPECT_EQ(first->m_description, wxString(row.description));
        EXPECT_EQ(infos.Item(1)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    }
}

// Checks each row's property and that the rows list the properties in the
// order the element defines them.
inline void ExpectPropertiesInOrder(const wbProperties& properties, const std::vector<PropertyRow>& rows)
{
    int lastIndex = -1;
    for (const PropertyRow& row : rows)
    {
        wbProperty* property = properties.FindProperty(row.name);
        ASSERT_NE(property, nullptr) << row.name;
        EXPECT_EQ(property->GetValueAsString(), wxString(row.value)) << row.name;
        EXPECT_EQ(property->GetCategory(), wxString(row.category)) << row.name;
        EXPECT_EQ(property->GetStyleGroup(), wxString(row.group)) << row.name;
        EXPECT_EQ(property->GetExclusiveGroup(), wxString(row.exclusive)) << row.name;
        EXPECT_EQ(long(property->GetStyleBit()), row.bit) << row.name;
        EXPECT_EQ(property->GetMinVersion(), wxString(row.minVersion)) << row.name;
        int index = -1;
        for (size_t i = 0; i < properties.GetCount(); ++i)
            if (properties.GetNth(i) == property)
                index = int(i);
        EXPECT_GT(index, lastIndex) << row.name;
        lastIndex = index;
    }
}

// What a palette kind makes.
struct PaletteKindRow
{
    int id;
    const char* className;
    const char* wxClass;
    const char* icon;
    const char* macro;   // the default event macro
    const char* eventClass;
};

// The catalogue makes the kind's element, a control with the row's names;
// a copy of it has its properties and no live window. The caller deletes
// the element; null after a failure.
inline wbWindowProxy* ExpectPaletteMakes(wbElementDescriptions& catalogue, const PaletteKindRow& row)
{
    wbProxy* element = nullptr;
    EXPECT_TRUE(catalogue.CreateElement("Standard", row.id, nullptr, element)) << row.id;
    auto* window = dynamic_cast<wbWindowProxy*>(element);
    EXPECT_NE(window, nullptr) << row.id;
    if (!window)
        return nullptr;
    EXPECT_TRUE(element->IsExactlyClass(row.className)) << row.id;
    EXPECT_TRUE(element->IsKindOfClass(wxT("wbControlProxy"))) << row.id;
    EXPECT_EQ(element->GetWxClassName(), wxString(row.wxClass));
    EXPECT_EQ(element->GetIconName(), wxString(row.icon));
    EXPECT_EQ(element->GetDefaultEventMacro(), wxString(row.macro));
    EXPECT_EQ(element->GetEventClassName(), wxString(row.eventClass));
    EXPECT_EQ(window->GetCustomConstructorTemplate().size(), 1u);
    wbProxy* copy = element->Clone();
    EXPECT_TRUE(copy->IsExactlyClass(row.className));
    EXPECT_TRUE(copy->GetProperties().IsEqual(element->GetProperties()));
    EXPECT_EQ(copy->GetLiveWindow(), nullptr);
    copy->DeleteRecursively(false);
    return window;
}

// A style flag of an exclusive group set through the property command.
struct ExclusiveStyleCase
{
    wbProxy* element;
    const char* set;
    const char* cleared;   // set before, by default or by a case before; "" none
    long bit;              // on the new control
};

template <class T>
class ControlInDialogTest : public fwtest::DialogDesignTest
{
protected:
    ControlInDialogTest(const wxString& className, const wxString& variable)
        : m_className(className), m_variable(variable)
    {
    }
    void SetUp() override
    {
        DialogDesignTest::SetUp();
        AddSizer();
        m_control = Make<T>(m_className, m_sizer, m_variable);
    }

    // Values the window base refuses are answered with 2, leave the value as
    // it was and record no undo step; an accepted value records one.
    void ExpectRefusalsRecordNoUndoStep(wbProxy* element)
    {
        fwtest::ScriptedAnswerer answers;
        element->SetPropertyString(wxT("Header filename"), wxT("same.h"));
        struct Case
        {
            const char* name;
            wxVariant value;
            wxString before;
        } cases[] = {
            {"Stretch factor", wxVariant(-1L), wxT("0")},
            {"Implementation filename", wxVariant(wxT("same.h")), wxT("")},
        };
        for (const Case& c : cases)
        {
            m_services.m_undoSteps.clear();
            EXPECT_EQ(m_services.ChangeProperty(element, c.name, c.value), 2) << c.name;
            EXPECT_TRUE(m_services.m_undoSteps.empty()) << c.name;
            EXPECT_EQ(element->GetPropertyString(c.name), c.before) << c.name;
        }
        m_services.m_undoSteps.clear();
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Stretch factor"), wxVariant(1L)), 0);
        EXPECT_EQ(m_services.m_undoSteps.size(), 1u);
    }

    // Each flag set clears its partner and makes a new control that has
    // the flag's bit.
    void ExpectExclusiveStylesRemakeTheControl(const std::vector<ExclusiveStyleCase>& cases)
    {
        for (const ExclusiveStyleCase& c : cases)
        {
            wxWeakRef<wxWindow> before(c.element->GetLiveWindow());
            ASSERT_TRUE(before) << c.set;
            EXPECT_EQ(m_services.ChangeProperty(c.element, c.set, wxVariant(true)), 0) << c.set;
            EXPECT_TRUE(c.element->GetPropertyBool(c.set));
            if (*c.cleared)
            {
                EXPECT_FALSE(c.element->GetPropertyBool(c.cleared)) << c.set;
            }
            EXPECT_FALSE(before) << c.set << " makes a new control";
            ASSERT_NE(c.element->GetLiveWindow(), nullptr);
            EXPECT_TRUE(c.element->GetLiveWindow()->HasFlag(c.bit)) << c.set;
        }
    }

    T* m_control = nullptr;

private:
    wxString m_className;
    wxString m_variable;
};
