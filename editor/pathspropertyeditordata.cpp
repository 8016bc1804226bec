/*
 * Turns the table of path variables into property rows and rebuilds it from them.
 */
#include "editor/pathspropertyeditordata.h"

#include "model/propertystore.h"

void wbPathsPropertyEditorData::LoadFromPaths(wbPaths& paths)
{
    paths.Sort();
    m_properties.Clear();
    for (size_t i = 0; i < paths.GetCount(); ++i)
    {
        auto* property = new wbProperty(wxString(), wxVariant(paths.GetValue(i), paths.GetName(i)),
                                        wxT("path"));
        m_properties.AddProperty(property);
    }
}

void wbPathsPropertyEditorData::StoreToPaths(wbPaths& paths) const
{
    // Starts from an empty table, so a variable whose row is gone disappears.
    paths = wbPaths();
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
    {
        const wbProperty* property = m_properties.GetNth(i);
        wxString value = property->GetValueAsString();
        // "C:\lib\" is stored as "C:\lib"; of two trailing backslashes one remains.
        if (!value.empty() && value.Last() == wxT('\\'))
            value.RemoveLast();
        paths.AddPath(property->GetName(), value);
    }
}
