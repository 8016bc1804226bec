// A document of a kind this version does not know.
#pragma once

#include <wx/variant.h>
#include <vector>

#include "framework/document.h"

// Stands in for a document whose kind has no template here (a newer
// version's, or a plug-in's): it keeps every value as it was read, in
// order, and its children, and writes them back unchanged. It shows in the
// project tree and opens no editor.
class pmUnknownDocument : public pmDocument
{
public:
    explicit pmUnknownDocument(const wxString& kind = wxEmptyString);

    bool ReadProperties(const wxVariant& value) override;
    bool WriteProperties(pmVariantArray& values) override;
    pmDocument* Clone() const override;
    pmView* CreateView() override { return nullptr; }
    bool CanHaveChildren() const override { return true; }
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override;

    // The kind as the file names it (empty when the file names none).
    const wxString& GetKind() const { return m_kind; }

private:
    wxString m_kind;
    std::vector<wxVariant> m_values;

    wxDECLARE_DYNAMIC_CLASS(pmUnknownDocument);
};
