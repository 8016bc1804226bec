// The design element of an AUI notebook, whose tabs the end user can drag,
// split and close; each tab takes a bitmap of its own instead of an image
// list. On the design surface a click on a tab selects the page's element.
#pragma once

#include <wx/aui/auibook.h>

#include "elements/books/notebookproxy.h"

#include <vector>

class wbElementKind;

class wbAuiNotebookProxy : public wbNotebookProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbAuiNotebookProxy();
    wbAuiNotebookProxy(const wbAuiNotebookProxy& other) : wbNotebookProxy(other) {}

    wbProxy* Clone() const override { return new wbAuiNotebookProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    bool RemoveLiveChild(wbProxy* child) override;
    void MakeChildVisible(wbProxy* child) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wxString GenerateCreationCode(int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxAuiNotebookEvent"); }
    wxString GetWxClassName() override { return wxT("wxAuiNotebook"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_AUINOTEBOOK_PAGE_CHANGED"); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    // No notebook sizer: an AUI notebook writes no tags of its own.
    int WriteXRCTags(wbXRCExporter&, int&) override { return 0; }
    wxArrayString GetCustomConstructorTemplate() override;
    bool ApplyPagePropertyChange(wbWindowProxy* page, wbProperty* property) override;
    wxString GenerateAddPageCode(const wxString& book, int flags) override;
    void RebuildLivePages(bool designHandlers, bool createMissing) override;
    // The tabs take bitmaps: there is no image list.
    bool UpdateLiveImageList() override { return false; }

private:
    wxDECLARE_DYNAMIC_CLASS(wbAuiNotebookProxy);
};

// The live AUI notebook of the design surface: a tab the user clicks makes
// the page's element the selected one, a page change made by the designer
// itself does not.
class wbAuiNotebook : public wxAuiNotebook
{
public:
    wbAuiNotebook() = default;
    wbAuiNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
        : wxAuiNotebook(parent, id, pos, size, style)
    {
    }

    void SetOwner(wbAuiNotebookProxy* owner) { m_owner = owner; }
    wbAuiNotebookProxy* GetOwner() const { return m_owner; }
    void SuppressPageChanges(bool suppress) { m_suppress = suppress; }

private:
    void OnPageChanged(wxAuiNotebookEvent& event);

    wbAuiNotebookProxy* m_owner = nullptr;
    bool m_suppress = false;

    wxDECLARE_EVENT_TABLE();
};
