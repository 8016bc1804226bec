// The model behind a property editor control: a list of properties and the
// answers to every question the control asks about them. Settings pages and
// panes derive from it, fill the list and override what they need.
#pragma once

#include <wx/event.h>
#include <wx/colour.h>
#include <wx/variant.h>

#include "model/property.h"

class wxWindow;
class wbProxy;

class wxPropertyEditorData : public wxEvtHandler
{
public:
    wxPropertyEditorData() = default;
    // Deletes every property of the list.
    ~wxPropertyEditorData() override;

    // After a new value has been stored: edited is false for a property
    // changed as a consequence of another's change, true for the one the
    // user changed. Every data class says what a change means.
    virtual bool ApplyChange(wbProperty* property, const wxVariant& oldValue, bool edited) = 0;
    // Before a new value is stored; the answer cannot stop the change.
    virtual bool OnPropertyChange(wbProperty* property, const wxVariant& oldValue, const wxVariant& newValue);
    virtual wbProperty* GetProperty(size_t index) const;
    virtual bool IsPropertyEnabled(wbProperty* property);
    // Whether the row gets an editor button (and its dialog may open).
    virtual bool IsTextEditable(wbProperty* property);
    // Opens the dialog of the property's editor kind; on OK the result is a
    // text variant named like the current value.
    virtual bool EditProperty(wxWindow* parent, wbProperty* property, const wxVariant& currentValue,
                              wxVariant& result);
    // The property whose dialog opens at once when the control is shown.
    virtual wxString GetInitialProperty();
    virtual size_t GetCount() const;
    virtual bool GetImageChoices(wxArrayString& choices);
    // Once after all the ApplyChange calls of one change.
    virtual void OnChangesApplied();
    virtual wbProperty* FindProperty(const wxString& name) const;
    virtual wbProperty* FindPropertyByLabel(const wxString& label) const;
    // An invalid colour lets the control colour the rows alternately.
    virtual wxColour GetPropertyColour(const wxString& name);
    virtual wxArrayString GetChoices(wbProperty* property);

    // The same questions under the names the element catalogue's defaults
    // page uses for them.
    bool PropertyChanged(wbProperty* property, const wxVariant& oldValue, bool primary)
    {
        return ApplyChange(property, oldValue, primary);
    }
    bool CanEditProperty(wbProperty* property) { return IsPropertyEnabled(property); }
    wxString GetPropertyToSelect() { return GetInitialProperty(); }
    void AfterPropertyChange() { OnChangesApplied(); }

    wbProperties& GetProperties() { return m_properties; }
    const wbProperties& GetProperties() const { return m_properties; }

protected:
    wbProperties m_properties;

    wxDECLARE_ABSTRACT_CLASS(wxPropertyEditorData);
};

// Line breaks as they show in a one-line row: every line feed, then every
// carriage return, becomes backslash-n.
wxString EscapeLineBreaks(const wxString& text);
// Every backslash-n becomes a line feed.
wxString UnescapeLineBreaks(const wxString& text);

// A colour value of six characters whose leading characters read as one
// hexadecimal number; false (colour untouched) for any other text.
bool ColourFromHexValue(const wxString& text, wxColour& colour);
// "RRGGBB" in upper case.
wxString ColourToHexValue(const wxColour& colour);

// The first other property of the list that shares the property's
// exclusive group and holds a true bool; null when none or without group.
wbProperty* FindSetExclusiveProperty(const wbProperties& properties, const wbProperty* property);
// The same over an element's properties; null for a null element.
wbProperty* FindSetExclusiveProperty(wbProxy* element, const wbProperty* property);
