// A control element of class T in the box sizer of the design fixture's
// dialog, made from its registered class name with the code variable the
// generated code names it by.
#pragma once

#include <wx/string.h>

#include "elements/containers/dialogproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "support/designfixture.h"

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

    T* m_control = nullptr;

private:
    wxString m_className;
    wxString m_variable;
};
