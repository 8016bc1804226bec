// A dialog design on an element document for the book and AUI tests: the
// dialog "MyDialog" with a box sizer, books with panel pages added to it,
// the project's target version in the designer data, XRC written from the
// document and the generated dialog built as a program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/xrcexporter.h"
#include "elements/books/bookctrlproxy.h"
#include "elements/containers/dialogproxy.h"
#include "framework/document.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "support/designfixture.h"
#include "support/dialogprogram.h"
#include "support/filesupport.h"
#include "support/testsupport.h"

namespace fwtest
{
// One page of a book: its label, icon and (for tree books) level.
struct PageSpec
{
    const char* label;
    const char* icon;
    long level;
};

// The project's settings from designer data, the design surface of the
// documents, and the integrity findings' messages.
class BookServices : public ProjectSettingsServices
{
public:
    bool IsIntegrityCheckEnabled(int) override { return true; }
    void AddIntegrityFindingMessage(wbIntegrityErrorInstanceArray*, int, wbProxy*, wbProxy*,
                                    const wxString& message) override
    {
        m_messages.push_back(message);
    }

    std::vector<wxString> m_messages;
};

class BookDesignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        m_services.m_data.m_targetWxVersion = wxT("3.2.0");
        wbSetModelServices(&m_services);
        m_top = new wbDialogDocument(wxT("MyDialog"));
        m_dialog = static_cast<wbDialogProxy*>(MakeElement(wxT("wbDialogProxy"), nullptr));
        m_top->SetElement(m_dialog);
        m_top->InitialiseDocument();
        m_dialog->SetPropertyString(wxT("Id name"), wxT("ID_MYDIALOG"));
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
        m_dialog->SetPropertyLong(wxT("Id value"), 10000);
        m_dialog->SetCodeVariable(wxT("itemDialog1"));
        if (!m_withSizer)
            return;
        m_sizer = MakeElement(wxT("wbBoxSizerProxy"), m_dialog);
        m_sizer->SetCodeVariable(wxT("itemBoxSizer2"));
    }
    void TearDown() override
    {
        m_dialog->DestroyLiveWindows();
        ReleaseDocuments(m_top);
        delete m_top;
        wbSetModelServices(nullptr);
    }
    static void ReleaseDocuments(pmDocument* document)
    {
        for (pmDocument* child : pmDocumentList(document->GetChildren()))
        {
            ReleaseDocuments(child);
            if (auto* elementDocument = wxDynamicCast(child, wbDialogDocument))
                elementDocument->ReleaseElement();
            delete child;
        }
    }

    // A book of the class in the parent (the dialog's sizer by default),
    // with the identifier and panel pages.
    wbBookCtrlProxy* AddBook(const wxString& className, const wxString& idName, long idValue,
                             const std::vector<PageSpec>& pages, wbProxy* parent = nullptr)
    {
        auto* book = dynamic_cast<wbBookCtrlProxy*>(MakeElement(className, parent ? parent : m_sizer));
        EXPECT_NE(book, nullptr) << className;
        if (!book)
            return nullptr;
        book->SetPropertyString(wxT("Id name"), idName);
        book->SetPropertyLong(wxT("Id value"), idValue);
        for (const PageSpec& spec : pages)
            AddPage(book, spec);
        return book;
    }
    wbProxy* AddPage(wbProxy* book, const PageSpec& spec)
    {
        wbProxy* page = MakeElement(wxT("wbPanelProxy"), book);
        page->SetPropertyString(wxT("Tab label"), wxString::FromUTF8(spec.label));
        page->SetPropertyString(wxT("Tab icon"), wxString::FromUTF8(spec.icon));
        if (page->HasProperty(wxT("Tab level")))
            page->SetPropertyLong(wxT("Tab level"), spec.level);
        return page;
    }
    void SetTarget(const wxString& target) { m_services.m_data.m_targetWxVersion = target; }

    // A change made in the property editor: the new value is stored, the
    // element told; a refusal (2) puts the old value back and records no
    // undo step.
    int Change(wbProxy* element, const wxString& name, const wxVariant& value)
    {
        wbProperty* property = element->GetProperties().FindProperty(name);
        EXPECT_NE(property, nullptr) << name;
        if (!property)
            return -1;
        const wxVariant previous = property->GetVariant();
        property->SetValue(value);
        const int answer = element->OnPropertyChanged(property, previous, true);
        if (answer == 2)
            property->SetValue(previous);
        else
            ++m_undoSteps;
        return answer;
    }

    // The design surface's windows of the dialog and everything in it.
    void ShowLive()
    {
        m_services.m_frame->Show();
        ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
        ASSERT_NE(m_dialog->GetLiveWindow(), nullptr);
    }

    // The dialog's resource text.
    wxString ExportXrc()
    {
        m_top->CreateAllElementDocuments();
        wbXRCExporter exporter(false);
        wxString text;
        EXPECT_TRUE(exporter.ExportToString(m_top, wxT("utf-8"), text));
        return text;
    }

    BookServices m_services;
    TempDir m_dir;
    wbDialogDocument* m_top = nullptr;
    wbDialogProxy* m_dialog = nullptr;
    wbProxy* m_sizer = nullptr;
    int m_undoSteps = 0;
    // Whether the dialog starts with its box sizer.
    bool m_withSizer = true;
};
}  // namespace fwtest
