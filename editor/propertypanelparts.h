// Parts of the element property panel that keep state of their own: the
// category rows it shows and the description pane above the grid.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class wxHtmlWindow;
class wxWindow;

// The category rows of the plain grid, in their order: each category key
// has a caption (several keys may share one) and whether its row is open.
class wbPropertyCategories
{
public:
    void Clear();
    void Add(const wxString& key, const wxString& caption);
    bool Contains(const wxString& key) const { return m_keys.Index(key) != wxNOT_FOUND; }
    size_t GetCount() const { return m_keys.size(); }
    const wxString& GetCaption(size_t index) const { return m_captions[index]; }
    // The caption of a key, or the key itself.
    wxString GetCaptionOf(const wxString& key) const;
    // Remembers whether the key's row is open; unknown keys are ignored.
    void SetExpanded(const wxString& key, bool expanded);

private:
    wxArrayString m_keys;
    wxArrayString m_captions;
    std::vector<int> m_expanded;
};

// The HTML pane that describes the selected property or element, and the
// page it shows.
class wbPropertyDescription
{
public:
    void Create(wxWindow* parent, int id, long border);
    wxHtmlWindow* GetWindow() const { return m_window; }
    const wxString& GetPage() const { return m_page; }
    void SetPage(const wxString& page);

private:
    wxHtmlWindow* m_window = nullptr;
    wxString m_page;
};
