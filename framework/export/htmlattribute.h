// One attribute of a tag, linked to the next in document order: the
// markup tree and the simple HTML parser build their tags of these.
#pragma once

#include <wx/string.h>

class pmSimpleHtmlAttribute
{
public:
    pmSimpleHtmlAttribute(const wxString& name, const wxString& value) : m_name(name), m_value(value) {}

    const wxString& GetName() const { return m_name; }
    const wxString& GetValue() const { return m_value; }
    void SetName(const wxString& name) { m_name = name; }
    void SetValue(const wxString& value) { m_value = value; }
    pmSimpleHtmlAttribute* GetNext() const { return m_next; }

private:
    friend class pmSimpleHtmlNode;
    friend class pmSimpleHtmlTag;

    wxString m_name;
    wxString m_value;
    pmSimpleHtmlAttribute* m_next = nullptr;
};
