// Minimal window elements for the creation-code tests: a top-level window
// with a class of its own whose live window is a panel the test provides,
// and a button-like control that defines the shared property groups and
// writes its creation code from the shared pieces, as control classes do.
#pragma once

#include <wx/button.h>

#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "elements/window/controlproxy.h"
#include "model/eventhandlers.h"
#include "model/modelservices.h"
#include "support/hostedroot.h"

// Gives the creation-code tests a small element tree and the project around it. The dialog and
// button elements declare their properties, and the button turns those properties into either a
// live wxButton or the C++ statements that would create one, so that a test can compare the two.
// While it generates, shared code can ask the registered model services for project settings,
// documents and pending changes. Those answers come from public fields, which a test sets before
// it generates. The services must be registered before such a query and must outlive their
// registration.
class wbCgTestTopProxy : public wbHostedTestRootProxy
{
public:
    wbCgTestTopProxy() = default;
    wbCgTestTopProxy(const wbCgTestTopProxy& other) : wbHostedTestRootProxy(other) {}
    wbProxy* Clone() const override { return new wbCgTestTopProxy(*this); }
    void DefineProperties(wbProxy*) override
    {
        // A class of its own: not an external implementation.
        AddIdentifierProperties(wxT("ID_TESTDIALOG"), 10000, wxT("TestDialog"), wxT("wxDialog"), 0xfff & ~0x80);
        AddProperty(wxT("modal"), wxVariant(true, wxT("wxDIALOG_MODAL")));
        AddProperty(wxT("title"), wxVariant(wxString(), wxT("Title")));
        AddWindowStyleProperties(0x1f6d0000, 7);
        AddAppearanceProperties();
    }
    wxString GetSymbolsFilename(bool) override { return m_symbolsFile; }

    // Empty until assigned, and empty again in a clone, because the copy constructor passes on
    // only the base part.
    wxString m_symbolsFile;

private:
    wxDECLARE_DYNAMIC_CLASS(wbCgTestTopProxy);
};

class wbCgTestButtonProxy : public wbControlProxy
{
public:
    wbCgTestButtonProxy() = default;
    wbCgTestButtonProxy(const wbCgTestButtonProxy& other) : wbControlProxy(other) {}
    wbProxy* Clone() const override { return new wbCgTestButtonProxy(*this); }
    void DefineProperties(wbProxy* parent) override
    {
        AddIdentifierProperties(wxT("ID_BUTTON"), 10001, wxT("wxButton"), wxEmptyString);
        // The variant's own name, "Label", is the key that GetPropertyString uses below, not the
        // lower-case first argument.
        AddProperty(wxT("label"), wxVariant(wxT("Button"), wxT("Label")));
        AddWindowStyleProperties(0x50000, 0);
        AddAppearanceProperties();
        AddValidatorProperties();
        AddCustomArgumentsProperties();
        DefineLayoutProperties(parent);
        DefineHelpProperties(true);
    }
    void DefineEventHandlers(wbEventHandlerInfos& infos) override
    {
        // The default handler body skips the event so that it goes on to other handlers.
        infos.AddHandlerInfo(wxEVT_BUTTON, wxT("wxEVT_COMMAND_BUTTON_CLICKED"), wxT("EVT_BUTTON( %ID%, %FUNCTION% )"),
                             wxT("wxCommandEvent"), wxT("\tevent.Skip();\n"), wxT("On%IDNAME%Click"), wxT("click"), 0);
    }
    wxWindow* MakeLiveWindow(wxWindow* parent, bool) override
    {
        return new wxButton(parent, wxID_ANY, wbStringLiteral::GetDisplayString(GetPropertyString(wxT("Label"))));
    }
    wxString GenerateCreationCode(int flags) override
    {
        const wxString parent = GetParentWindowCode();
        const wxString variable = GetVariableName();
        wxString style = GetConstProperties().GetStyleString(wxT("window-style"), GetTargetWxVersion());
        // The order is that of wxButton's constructor: parent, id, label, position, size, style.
        // An empty style becomes "0", since the list would otherwise end in a bare comma.
        wxString arguments = parent + wxT(", ") + GetIdNameCode(this, wxEmptyString, flags) + wxT(", ") +
                             GenerateStringLiteral(this, GetPropertyString(wxT("Label"))) + wxT(", ") +
                             wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
                             (style.empty() ? wxString(wxT("0")) : style);
        wxString code = GenerateCreationStatement(variable, wxT("wxButton"), arguments);
        // The pieces from here on act on the window, so they must follow the statement that
        // creates it.
        code += GenerateHelpTextCode();
        code += GenerateFontColourCode(variable);
        code += GenerateHiddenEnabledCode(variable);
        // Without wbGEN_PLACEMENT the button is created and set up but no sizer code is written
        // for it.
        if (flags & wbGEN_PLACEMENT)
            code += GenerateAddToSizerCode();
        code += GenerateAddControlCode();
        return code;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wbCgTestButtonProxy);
};

// Project settings and documents as the tests want them.
class wbCgTestServices : public wbModelServices
{
public:
    bool GetProjectSettings(const wbProxy*, wbProjectDesignSettings& settings) override
    {
        settings = m_settings;
        return true;
    }
    // With no roots set, the base class collects them, with its flag always true whatever the
    // caller passed. Otherwise the test's roots are appended after those already in the vector,
    // and the element is ignored.
    void CollectDocumentRoots(wbProxy* element, bool, std::vector<wbProxy*>& roots) override
    {
        if (m_roots.empty())
            wbModelServices::CollectDocumentRoots(element, true, roots);
        else
            roots.insert(roots.end(), m_roots.begin(), m_roots.end());
    }

    bool GetDocumentIdSettings(pmDocument* document, wbDocumentIdSettings& settings) override
    {
        // The settings are filled in even for a null document; only the result tells the caller
        // that there was none.
        settings = m_idSettings;
        return document != nullptr;
    }
    bool GetHandlerRecords(pmDocument* document, wxArrayString& records) override
    {
        records = m_records;
        return document != nullptr;
    }
    void SetHandlerRecords(pmDocument*, const wxArrayString& records) override { m_records = records; }
    std::vector<wbCodeChange*>* GetPendingCodeChanges(pmDocument* document) override
    {
        // Callers get the list itself, not a copy, so what they add stays here and is deleted by
        // the destructor.
        return document ? &m_changes : nullptr;
    }
    bool GetConfigBool(const wxString& key, bool defaultValue) override
    {
        // For this one key m_memberNames wins over the caller's default; other keys get their
        // default back.
        return key == wxT("CodeGeneration/UseMemberVariableForIdName") ? m_memberNames : defaultValue;
    }
    ~wbCgTestServices() override
    {
        for (wbCodeChange* change : m_changes)
            delete change;
    }

    wbProjectDesignSettings m_settings;
    wbDocumentIdSettings m_idSettings;
    // Not owned, unlike m_changes: the destructor leaves these elements alone.
    std::vector<wbProxy*> m_roots;
    wxArrayString m_records;
    std::vector<wbCodeChange*> m_changes;
    bool m_memberNames = false;
};

// Registers the services while it lives.
class wbCgScopedServices
{
public:
    // The destructor registers null rather than the previous services, so these scopes must not be
    // nested. Declare one after its services, as the fixture does: members are destroyed in
    // reverse order, so the registration ends first.
    explicit wbCgScopedServices(wbModelServices* services) { wbSetModelServices(services); }
    ~wbCgScopedServices() { wbSetModelServices(nullptr); }
};
