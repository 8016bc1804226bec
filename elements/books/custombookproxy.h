// The design element of a user's book class, defined as a custom control
// marked as a book: a notebook on the design surface whose class, header,
// arguments, extra properties, styles and events come from the definition.
// Its pages in XRC are objects of the definition's page class, which the
// handler below loads into a notebook for previews.
#pragma once

#include <memory>

#include <wx/xrc/xmlres.h>

#include "elements/books/notebookproxy.h"

class wbCustomControlDefinition;

class wbCustomBookProxy : public wbNotebookProxy
{
public:
    wbCustomBookProxy();
    wbCustomBookProxy(const wbCustomBookProxy& other);
    ~wbCustomBookProxy() override;

    // Takes a copy of the application's definition of that class; an
    // unknown class changes nothing.
    void SetCustomClass(const wxString& className);
    const wbCustomControlDefinition* GetDefinition() const { return m_definition.get(); }

    std::uint64_t GetKindTraits() const override { return wbNotebookProxy::GetKindTraits() | wbTRAIT_CUSTOM_BOOK; }
    wxString GetCustomClassName() override { return m_customClass; }
    void SetCustomClassName(const wxString& name) override { m_customClass = name; }
    void ReloadCustomClass() override { SetCustomClass(m_customClass); }
    void InitialiseProperties(wbProxy* parent) override;
    wbProxy* Clone() const override { return new wbCustomBookProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxString GenerateCreationCode(int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override;
    void GetHeaderIncludes(wxArrayString& includes) override;
    // The definition's tags, and its page class when it names one.
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    wxString GetXRCPageClassName(bool& depth) override;

private:
    std::unique_ptr<wbCustomControlDefinition> m_definition;
    wxString m_customClass;

    wxDECLARE_DYNAMIC_CLASS(wbCustomBookProxy);
};

// Loads the books of the custom control definitions and their pages,
// making a wxNotebook for the user's class.
class wbCustomBookXmlHandler : public wxXmlResourceHandler
{
public:
    wbCustomBookXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    bool m_isInside = false;
    wxBookCtrlBase* m_book = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbCustomBookXmlHandler);
};

void AddCustomBookXmlHandler(wxXmlResource& resource);
