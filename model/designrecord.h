// What a design document keeps in the project file beside its element: the
// design's own settings, the class's variables and event handlers, and,
// for an element of a kind this version does not know, the values as read.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <vector>

class pmVariantArray;

// The settings of a top-level design that are no element properties: how
// its identifiers are numbered and named, where its code pages stood, and
// how it is generated.
struct wbDesignSettings
{
    long m_baseId = 10000;
    bool m_useIdPrefix = false;
    bool m_useIdSuffix = false;
    wxString m_idPrefix;
    wxString m_idSuffix;
    long m_headerFirstLine = 0;
    long m_headerCaret = 0;
    long m_implementationFirstLine = 0;
    long m_implementationCaret = 0;
    long m_useXrc = 0;
    // The design's own generation mode, 0 when it follows the project.
    long m_workingMode = 0;
    bool m_dialogUnits = false;
    wxString m_appKind = wxT("Standard");

    // Appends the values the project file keeps ("base-id" ... "working-mode").
    void Write(pmVariantArray& values);
    // Takes a value of that name; false when the name is none of the settings'.
    bool Read(const wxString& name, const wxVariant& value);
};

// The class's member variables and event handlers, one "name|..." text
// each, in their order; written as "variable-<n>" and "event-handler-<n>".
struct wbDesignDeclarations
{
    wxArrayString m_variables;
    wxArrayString m_eventHandlers;

    void Write(pmVariantArray& values) const;
    // Places a numbered entry by its number, whatever order the file gives;
    // false when the name is no entry's.
    bool Read(const wxString& name, const wxVariant& value);

private:
    // The numbers the entries were read with, while a file is read.
    std::vector<long> m_variableNumbers;
    std::vector<long> m_handlerNumbers;
};

// A document whose element kind is unknown keeps what it read, so that
// saving writes it back as it came.
class wbStoredElementValues
{
public:
    // The kind as stored: empty when the value was empty or missing.
    wxString GetKind() const;
    bool HasKind() const { return !m_kind.IsNull(); }
    void SetKind(const wxVariant& kind) { m_kind = kind; }
    void Keep(const wxVariant& value) { m_values.push_back(value); }
    // Hands over the values kept so far (the kind became known) and forgets
    // the kind.
    std::vector<wxVariant> TakeValues();
    // Appends the values in their order by name, the kind first.
    void Write(pmVariantArray& values) const;

private:
    // The "proxy-type" value as read (null when none was read).
    wxVariant m_kind;
    std::vector<wxVariant> m_values;
};
