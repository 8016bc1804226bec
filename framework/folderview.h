// The page of an HTML folder: a generated web page with the folder's title
// and links to its children, centred on a background of the template's
// colour or picture.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/html/htmlwin.h>

#include "framework/doctemplate.h"
#include "framework/view.h"

class pmHTMLFolderView;

// Points an HTML window's relative paths at a folder (none when empty).
// Only the window's own file system changes, never the process's current
// folder, so that nothing else the program opens moves with a page.
void pmSetHtmlBaseFolder(wxHtmlWindow* window, const wxString& folder);

// A folder template that also carries the look of its pages.
class pmHTMLFolderTemplate : public pmDocumentTemplate
{
public:
    // Layout flag: the HTML window takes the container's full height
    // instead of being fitted to its content and centred.
    enum { LAYOUT_FULL_HEIGHT = 0x01 };

    pmHTMLFolderTemplate(wxClassInfo* documentClass = nullptr, wxClassInfo* viewClass = nullptr,
                         const wxString& description = wxEmptyString,
                         const wxString& typeName = wxEmptyString,
                         const wxString& defaultExtension = wxEmptyString,
                         bool userCreatable = false);

    const wxSize& GetMaxSize() const { return m_maxSize; }
    void SetMaxSize(const wxSize& size) { m_maxSize = size; }
    int GetMargin() const { return m_margin; }
    void SetMargin(int margin) { m_margin = margin; }
    const wxBitmap& GetBackgroundBitmap() const { return m_backgroundBitmap; }
    void SetBackgroundBitmap(const wxBitmap& bitmap) { m_backgroundBitmap = bitmap; }
    const wxColour& GetPageColour() const { return m_pageColour; }
    void SetPageColour(const wxColour& colour) { m_pageColour = colour; }
    bool GetUseBackgroundBitmap() const { return m_useBackgroundBitmap; }
    void SetUseBackgroundBitmap(bool use) { m_useBackgroundBitmap = use; }
    int GetLayoutFlags() const { return m_layoutFlags; }
    void SetLayoutFlags(int flags) { m_layoutFlags = flags; }
    // A whole page with the placeholders "$DOCNAME$" and "$CHILDREN$".
    const wxString& GetPageTemplate() const { return m_pageTemplate; }
    void SetPageTemplate(const wxString& page) { m_pageTemplate = page; }
    const wxString& GetBaseFolder() const { return m_baseFolder; }
    void SetBaseFolder(const wxString& folder) { m_baseFolder = folder; }

private:
    wxSize m_maxSize{10000, 10000};
    int m_margin = 0;
    wxBitmap m_backgroundBitmap;
    wxColour m_pageColour;
    bool m_useBackgroundBitmap = false;
    int m_layoutFlags = 2;
    wxString m_pageTemplate;
    wxString m_baseFolder;

    wxDECLARE_CLASS(pmHTMLFolderTemplate);
};

// The HTML window of a folder page: "$n" links open the folder's child n,
// other links open with their associated program.
class pmHTMLFolderHTMLWindow : public wxHtmlWindow
{
public:
    pmHTMLFolderHTMLWindow() = default;
    pmHTMLFolderHTMLWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                           const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxHW_DEFAULT_STYLE,
                           const wxString& name = wxT("htmlWindow"))
        : wxHtmlWindow(parent, id, pos, size, style, name)
    {
    }

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
    // What a click on a link with this target does.
    void FollowLink(const wxString& target);

private:
    pmHTMLFolderView* GetFolderView() const;

    wxDECLARE_DYNAMIC_CLASS(pmHTMLFolderHTMLWindow);
};

// The page's background: it centres the HTML window in itself within the
// template's size limits and margin.
class pmHtmlContainerWindow : public wxWindow
{
public:
    pmHtmlContainerWindow() = default;
    pmHtmlContainerWindow(pmHTMLFolderView* view, wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0);

    // The template's page colour; invalid without an HTML folder template.
    wxColour GetPageColour() const;
    // The template's background picture when it is to be used, else an
    // invalid bitmap.
    wxBitmap GetBackgroundBitmap() const;
    void RefreshColours();
    void LayoutHtmlWindow();

    pmHTMLFolderHTMLWindow* GetHtmlWindow() const { return m_htmlWindow; }
    pmHTMLFolderView* GetView() const { return m_view; }

private:
    // The template of the document the view shows, when it is one.
    pmHTMLFolderTemplate* GetFolderTemplate() const;

    void OnSize(wxSizeEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event) {}
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    pmHTMLFolderHTMLWindow* m_htmlWindow = nullptr;
    pmHTMLFolderView* m_view = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmHtmlContainerWindow);
    wxDECLARE_EVENT_TABLE();
};

// Shows an HTML folder: first without previews, completed with them when
// the program is next idle.
class pmHTMLFolderView : public pmView
{
public:
    pmHTMLFolderView() : pmView(wxT("HTML Folder View")) {}

    bool Activate() override;
    bool Close(bool hide) override;
    bool TransferToDocument(pmDocument* document) override;
    bool TransferFromDocument(pmDocument* document) override { return true; }
    bool CreateWindows(wxWindow* parent) override;
    bool DestroyWindows(wxWindow* parent) override;
    void SetFocus() override;
    bool RenameDocument(const wxString& newTitle) override;
    void RefreshView() override;
    bool CanImport() override { return false; }

    virtual void ShowFolderPage(bool withPreviews);

    pmHtmlContainerWindow* GetHtmlContainer() const { return m_htmlContainer; }
    bool GetPreviewsShown() const { return m_previewsShown; }

private:
    pmHtmlContainerWindow* m_htmlContainer = nullptr;
    bool m_previewsShown = true;

    wxDECLARE_DYNAMIC_CLASS(pmHTMLFolderView);
};
