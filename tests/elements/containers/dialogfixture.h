// A dialog element in a document of the design services, removed with its
// children after each test.
#pragma once

#include <gtest/gtest.h>

#include "elements/containers/dialogproxy.h"
#include "model/identifiers.h"
#include "support/designservices.h"

class DialogElementTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        m_dialog = new wbDialogProxy;
        // Set before initialising, because the defaults depend on the document: in a dialog-unit
        // design the default size is stored in other units.
        m_dialog->SetDocument(&m_services.m_document);
        m_dialog->InitialiseElement(nullptr);
    }
    void TearDown() override
    {
        // Live windows go first, while the elements still have their document; the elements
        // themselves are deleted last.
        m_dialog->DestroyLiveWindows();
        m_dialog->ClearDocumentRecursive();
        m_dialog->DeleteRecursively(false);
    }
    template <class T>
    T* Add(wbProxy* parent)
    {
        auto* element = new T;
        element->InitialiseElement(parent);
        parent->AddChild(element);
        return element;
    }

    fwtest::DesignServices m_services;
    wbDialogProxy* m_dialog = nullptr;
};
