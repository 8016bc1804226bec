// One kind of design element that the user can insert: where it sits on the
// palette, what it is called, the command identifier that stands for it
// everywhere, what the user reads about it and the default values that new
// elements of the kind may take.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/bitmap.h>

#include <functional>

#include "model/property.h"

class wbProxy;

// Category names the catalogue treats specially.
#define wbCATEGORY_CUSTOM wxT("Custom")
#define wbCATEGORY_TASKS wxT("Tasks")

// The argument list a generated constructor call gets unless a kind says
// otherwise.
#define wbDEFAULT_CONSTRUCTOR_TEMPLATE wxT("%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %STYLE%")

class wbElementDescription : public wxObject
{
public:
    wbElementDescription(const wxString& category, const wxString& name, int id);
    wbElementDescription(const wbElementDescription& other);
    wbElementDescription& operator=(const wbElementDescription& other);
    ~wbElementDescription() override;

    // Chaining setters.
    wbElementDescription& SetAlternativeName(const wxString& name) { m_alternativeName = name; return *this; }
    wbElementDescription& SetAccelerator(const wxString& accelerator) { m_accelerator = accelerator; return *this; }
    wbElementDescription& SetDescription(const wxString& description) { m_description = description; return *this; }
    wbElementDescription& SetHelpTopic(const wxString& topic) { m_helpTopic = topic; return *this; }
    wbElementDescription& SetHowToTopic(const wxString& topic) { m_howToTopic = topic; return *this; }
    wbElementDescription& SetConstructorTemplate(const wxString& text) { m_constructorTemplate = text; return *this; }
    wbElementDescription& SetBitmap(const wxBitmap& bitmap);
    // The kind's palette picture by its image key (see wbGetElementBitmap;
    // an empty key is the generic picture). It is drawn when first asked
    // for, so that a run without the window system loads the catalogue
    // without drawing anything.
    wbElementDescription& SetImage(const wxString& imageKey, const wxString& category);
    wbElementDescription& SetAppKinds(const wxArrayString& kinds) { m_appKinds = kinds; return *this; }

    const wxString& GetCategory() const { return m_category; }
    void SetCategory(const wxString& category) { m_category = category; }
    const wxString& GetName() const { return m_name; }
    const wxString& GetAlternativeName() const { return m_alternativeName; }
    const wxString& GetAccelerator() const { return m_accelerator; }
    const wxString& GetDescription() const { return m_description; }
    const wxString& GetHelpTopic() const { return m_helpTopic; }
    const wxString& GetHowToTopic() const { return m_howToTopic; }
    const wxString& GetConstructorTemplate() const { return m_constructorTemplate; }
    const wxBitmap& GetBitmap() const;
    // Whether the kind has a picture, drawn or still to draw.
    bool HasBitmap() const { return m_bitmap.IsOk() || m_hasImage; }
    const wxArrayString& GetAppKinds() const { return m_appKinds; }
    int GetId() const { return m_id; }

    bool GetUseDefaults() const { return m_useDefaults; }
    void SetUseDefaults(bool use) { m_useDefaults = use; }
    bool GetShowOnPalette() const { return m_showOnPalette; }
    void SetShowOnPalette(bool show) { m_showOnPalette = show; }
    // Back to the state of a fresh description: defaults off, on the palette.
    void Reset();

    // The values new elements of the kind take while use-defaults is on.
    wbProperties& GetDefaultProperties() { return m_defaultProperties; }
    const wbProperties& GetDefaultProperties() const { return m_defaultProperties; }
    // Replaces the default values by the built-in sizer-item defaults.
    void DefineDefaultProperties();
    // Gives a newly created element the default values, when use-defaults
    // is on: each default whose name the element's set has overwrites that
    // value. Properties the element lacks are passed over; nothing is
    // recorded for undo and no live window is touched.
    void ApplyDefaultProperties(wbProperties& elementProperties) const;
    void ApplyDefaultProperties(wbProxy* element) const;

    // True for an empty app kind, for a kind offered to every app kind, and
    // when the app kind is listed (exact comparison).
    bool SuitsAppKind(const wxString& appKind) const;

    // The page the description panels show; fontSize goes into the font tag
    // as it is (callers pass -1).
    wxString GetDescriptionHtml(int fontSize) const;

    // Compares what the user sees and sets; app kinds, the bitmap and the
    // default values take no part.
    bool operator==(const wbElementDescription& other) const;
    bool operator!=(const wbElementDescription& other) const { return !(*this == other); }

    // Where the HTML page of a kind of the "Custom" category gets its text:
    // a custom control definition of the same class name. The function
    // answers true with the definition's description when there is one.
    typedef std::function<bool(const wxString& className, wxString& description)> CustomControlLookup;
    static void SetCustomControlLookup(const CustomControlLookup& lookup);

private:
    void CopyFields(const wbElementDescription& other);

    wxString m_category;
    wxString m_name;
    wxString m_alternativeName;
    wxArrayString m_appKinds;
    wxString m_accelerator;
    wbProperties m_defaultProperties;
    bool m_useDefaults = false;
    wxString m_description;
    wxString m_helpTopic;
    wxString m_howToTopic;
    wxString m_constructorTemplate;
    int m_id = -1;
    mutable wxBitmap m_bitmap;
    bool m_hasImage = false;
    wxString m_imageKey;
    wxString m_imageCategory;
    bool m_showOnPalette = true;
};
