// The design element of one instance of a custom control class. With a
// definition that uses an existing base class the catalogue knows, it
// wraps an element of that class (wrapper mode), which the user sees and
// edits; otherwise it is a foreign control with the definition's
// properties, styles and events, drawn as a placeholder.
#pragma once

#include "elements/controls/foreignctrlproxy.h"

#include <map>
#include <memory>
#include <set>

class wbCustomControlDefinition;

class wbCustomCtrlProxy : public wbForeignCtrlProxy
{
public:
    wbCustomCtrlProxy();
    wbCustomCtrlProxy(const wbCustomCtrlProxy& other);
    ~wbCustomCtrlProxy() override;

    // Attaches a copy of the application's definition of that class; an
    // unknown class changes nothing.
    void SetCustomClass(const wxString& className);
    // Makes the wrapped element of the definition's base class, once.
    bool CreateInnerElement();
    wbCustomControlDefinition* GetDefinition() const { return m_definition.get(); }
    wbProxy* GetInnerElement() const { return m_inner.get(); }

    wbProxy* Clone() const override { return new wbCustomCtrlProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbForeignCtrlProxy::GetKindTraits() | wbTRAIT_CUSTOM_CONTROL;
    }
    wxString GetCustomClassName() override { return m_customClass; }
    void SetCustomClassName(const wxString& name) override { m_customClass = name; }
    bool InitialiseElement(wbProxy* parent) override;
    void InitialiseProperties(wbProxy* parent) override;
    void DefineProperties(wbProxy* parent) override;
    void Detach(bool destroyLive) override;
    bool CreateLiveWindow(bool designHandlers) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    bool DestroyLiveWindow() override;
    bool ClearLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // The control of the user's class, made with its constructor and its
    // properties' setters as the C++ mode makes it, for the code to attach
    // to the loader's placeholder.
    wxString GenerateAttachedWindowCode(const wxString& rootVariable) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxWindow* GetLiveWindow() const override;
    wxWindow* GetLiveClientWindow() const override;
    const wbProperties& GetConstProperties() const override;
    wbProperties& GetProperties() override;
    void SetCodeVariable(const wxString& name) override;
    wxString GetCodeVariable() const override;
    wxString GetWxClassName() override;
    wxString GetWindowKind() override;
    void GetHeaderIncludes(wxArrayString& includes) override;
    // With "Generate class from base class" the object is of the existing
    // base class with the user's class as its subclass, so that the stock
    // handlers load it; otherwise it is of the user's class, which needs a
    // handler of its own. Without a definition the stock form is safest.
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    // The wrapped element's tags, then the definition's.
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    bool IsContainer() override;
    // The definition says whether the class holds children.
    bool TakesNewChildren() override { return IsContainer(); }
    wxString GetIconName() override;
    wbProxy* GetTargetProxy() override;
    // Without its definition the element is a placeholder whose own
    // property set is not the one it was saved with: it writes back what it
    // read, and what the user changed since.
    // It notes the name of every value read.
    bool ReadPropertyValue(const wxChar* name, size_t length, const wxVariant& value) override;
    bool WriteProperties(pmVariantArray& values) override;

private:
    bool IsWrapper() const { return m_inner != nullptr; }
    wbWindowProxy* Inner() const;

    std::unique_ptr<wbCustomControlDefinition> m_definition;
    wxString m_customClass;
    std::unique_ptr<wbProxy> m_inner;
    // For a placeholder read without its definition: the names read, and
    // the placeholder's own values before reading.
    std::set<wxString> m_readNames;
    std::map<wxString, wxString> m_valuesBeforeReading;

    wxDECLARE_DYNAMIC_CLASS(wbCustomCtrlProxy);
};

// Lets the element toolkit, the catalogue and the XRC writer reach the
// custom control definitions.
void wbRegisterCustomControlSeams();
