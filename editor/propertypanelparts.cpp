/*
 * Keeps the category rows in three parallel arrays, where one index means the same category in
 * each, and shows a page in an HTML pane while remembering its source. Create must run before
 * SetPage, which uses the window without a test.
 */
#include "editor/propertypanelparts.h"

#include <wx/html/htmlwin.h>

void wbPropertyCategories::Clear()
{
    m_keys.clear();
    m_captions.clear();
    m_expanded.clear();
}

void wbPropertyCategories::Add(const wxString& key, const wxString& caption)
{
    m_keys.Add(key);
    m_captions.Add(caption);
    // A new row starts open.
    m_expanded.push_back(1);
}

wxString wbPropertyCategories::GetCaptionOf(const wxString& key) const
{
    // The first match counts, so a key added twice keeps its first caption.
    const int index = m_keys.Index(key);
    return index == wxNOT_FOUND ? key : m_captions[index];
}

void wbPropertyCategories::SetExpanded(const wxString& key, bool expanded)
{
    const int index = m_keys.Index(key);
    if (index != wxNOT_FOUND)
        m_expanded[index] = expanded;
}

void wbPropertyDescription::Create(wxWindow* parent, int id, long border)
{
    // The parent window owns the pane and destroys it; m_window only refers to it.
    m_window = new wxHtmlWindow(parent, id, wxDefaultPosition, wxSize(200, 60), wxHW_SCROLLBAR_AUTO | border,
                                wxT("htmlWindow"));
    m_window->SetInitialSize(wxSize(100, 20));
    m_window->SetMinSize(wxSize(100, 20));
    m_window->SetBorders(2);
}

void wbPropertyDescription::SetPage(const wxString& page)
{
    m_page = page;
    m_window->SetPage(page);
}
