// The element view on a project's design, as the designer shows it: the
// project's answers to the model with the view's own answers, and a design
// opened in its view inside a test frame.
#pragma once

#include <wx/fileconf.h>

#include <deque>
#include <memory>

#include "editor/dialogview.h"
#include "editor/elementviews.h"
#include "support/designfixture.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace fwtest
{
class ElementViewServices : public ProjectSettingsServices
{
public:
    bool IsShowingElementCode(pmDocument* document) override
    {
        return wbElementViews::IsShowingElementCode(document);
    }
    void ReloadCodeTab(pmDocument* document, bool header, const wxString& filename) override
    {
        wbElementViews::ReloadCodeTab(document, header, filename);
    }
    bool RefreshElementCodeTabs(pmDocument* document, int flags) override
    {
        return wbElementViews::RefreshCodeTabs(document, flags);
    }
    void SaveCodeTabEdits(pmDocument* document) override { wbElementViews::SaveCodeTabEdits(document); }
    void ShowWrittenCode(pmDocument* document) override { wbElementViews::ShowWrittenCode(document); }
    bool NotifyFilenameChanged(wbProxy* element, const wxString& propertyName, const wxString& previous,
                               const wxString& current) override
    {
        return wbElementViews::NotifyFilenameChanged(element, propertyName, previous, current);
    }
    bool GetConfigBool(const wxString& key, bool defaultValue) override
    {
        pmProjectManager* manager = pmGetProjectManager();
        return manager ? manager->GetConfigBool(key, defaultValue) : defaultValue;
    }
    void RefreshHandlerEditor(pmDocument* document) override { wbElementViews::RefreshClassPages(document); }
};

// Answers questions in order (then No) and text requests with the given
// texts in order (then cancelled).
class TextAnswerer : public ScriptedAnswerer
{
public:
    explicit TextAnswerer(std::deque<wxString> texts, std::vector<int> answers = {})
        : ScriptedAnswerer(std::move(answers)), m_texts(std::move(texts))
    {
    }
    wxString EnterText(const wxString&, const wxString&, const wxString&) override
    {
        if (m_texts.empty())
            return wxString();
        const wxString text = m_texts.front();
        m_texts.pop_front();
        return text;
    }

private:
    std::deque<wxString> m_texts;
};

// A project with one design, by default MyDialog (its files named by the
// class in lower case, in the test's folder), shown by Show() in its view.
class ElementViewTest : public DesignProjectTest
{
protected:
    explicit ElementViewTest(const wxString& className = wxT("MyDialog")) : m_className(className) {}

    void SetUp() override
    {
        DesignProjectTest::SetUp();
        wbSetModelServices(&m_viewServices);
        m_manager->SetConfig(m_dir.SettingsFile(wxT("settings.ini")));
        m_project = MakeProject();
        ASSERT_NE(AddTopLevel(m_project, m_className), nullptr);
        const wxString base = m_className.Lower();
        Root()->SetPropertyString(wxT("Header filename"), base + wxT(".h"));
        Root()->SetPropertyString(wxT("Implementation filename"), base + wxT(".cpp"));
        Root()->SetPropertyString(wxT("XRC filename"), base + wxT(".xrc"));
        m_frame = std::make_unique<TestFrame>(wxSize(700, 500));
    }
    void TearDown() override
    {
        if (m_view)
        {
            m_top->SetModified(false);
            m_view->Close(false);
            m_view->DestroyWindows(m_frame->frame);
            m_top->SetView(nullptr);
            delete m_view;
        }
        m_frame.reset();
        DesignProjectTest::TearDown();
    }

    // The design shown in its view, as opening it does.
    wbDialogView* Show()
    {
        m_view = new wbDialogView;
        m_view->SetDocument(m_top);
        m_top->SetView(m_view);
        EXPECT_TRUE(m_view->CreateWindows(m_frame->frame));
        EXPECT_TRUE(m_view->Activate());
        return m_view;
    }
    wxString Path(const char* name) const { return m_dir.File(name); }

    wxString m_className;
    ElementViewServices m_viewServices;
    pmProject* m_project = nullptr;
    std::unique_ptr<TestFrame> m_frame;
    wbDialogView* m_view = nullptr;
};
}  // namespace fwtest
