// The design fixture's project, and the small elements the document tests
// design with: a top-level window whose class
// writes a file per generation, and a plain control.
#pragma once

#include <gtest/gtest.h>

#include "elements/window/windowproxy.h"
#include "model/eventhandlers.h"
#include "model/dialogdocument.h"
#include "support/designfixture.h"

// The top of a design: a class of its own with files, like a dialog.
class wbDocTestDialogProxy : public wbWindowProxy
{
public:
    wbDocTestDialogProxy() = default;
    wbDocTestDialogProxy(const wbDocTestDialogProxy& other) : wbWindowProxy(other) {}
    wbProxy* Clone() const override { return new wbDocTestDialogProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    bool IsContainer() override { return true; }
    bool HasOwnClass() override { return true; }
    bool HasSeparateFiles() override { return true; }
    wxString GetWxClassName() override { return wxT("wxDialog"); }
    wxString GetIconName() override { return wxT("dialog"); }
    bool GenerateSourceFile(wxString& text, int flags) override;
    bool GenerateHeaderFile(wxString& text, int flags) override;

    // How many times each file was generated.
    static int s_sourceWrites;
    // Makes the header generation fail as an unwritable file would.
    static bool s_failHeader;

private:
    wxDECLARE_DYNAMIC_CLASS(wbDocTestDialogProxy);
};

// A leaf control.
class wbDocTestControlProxy : public wbWindowProxy
{
public:
    wbDocTestControlProxy() = default;
    wbDocTestControlProxy(const wbDocTestControlProxy& other) : wbWindowProxy(other) {}
    wbProxy* Clone() const override { return new wbDocTestControlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxString GetWxClassName() override { return wxT("wxButton"); }
    wxString GetLabel() override { return wxT("Control ") + GetPropertyString(wxT("Id name")); }
    void DefineEventHandlers(wbEventHandlerInfos& infos) override { CreateUpdateUIHandlerInfo(infos); }
    // Refuses wxSHAPED, as an element refuses a flag it cannot take.
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbDocTestControlProxy);
};

// The design fixture's project, its top-level documents holding the test
// dialog element.
class DocumentTest : public fwtest::DesignProjectTest
{
protected:
    // A top-level document in the project's root with a test dialog element.
    wbDialogDocument* AddDialog(pmProject* project, const wxString& className)
    {
        return AddTopLevel(project, className, wxT("wbDocTestDialogProxy"));
    }
};
