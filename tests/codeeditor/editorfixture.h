// Code editors in a test frame, with editor settings of the test's own
// registered as the application's.
#pragma once

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "codeeditor/codeeditorctrl.h"
#include "codeeditor/editorsettings.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace fwtest
{
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.Init();
        m_previous = wbSetEditorSettings(&m_settings);
    }
    void TearDown() override { wbSetEditorSettings(m_previous); }

    wbCodeEditorCtrl* NewEditor(const wxString& language, const wxString& text = wxEmptyString)
    {
        auto* editor = new wbCodeEditorCtrl(m_frame.frame, wxID_ANY, language, wxDefaultPosition,
                                            wxSize(380, 260));
        editor->SetTextWithoutUndo(text);
        return editor;
    }

    // Sends a menu command to the editor as the frame passes it on.
    static void SendMenu(wxWindow* window, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    wbEditorSettings m_settings;
    wbEditorSettings* m_previous = nullptr;
    TestFrame m_frame{wxSize(400, 300)};
};
}  // namespace fwtest
