// Custom control definitions: control classes of the user's own code, with
// their properties, styles and events, kept in "CustomControls.cst" and
// copied into the design elements placed from them.
#pragma once

#include "custom/ownedlist.h"

#include <wx/image.h>
#include <wx/object.h>
#include <wx/string.h>

#include <functional>

class wxConfigBase;
class wbProxy;
class wbProperty;
class wbEventHandlerInfos;

// The kinds of a custom property.
enum
{
    wbCUSTOM_PROPERTY_NORMAL = 0,
    wbCUSTOM_PROPERTY_STYLE = 1,
    wbCUSTOM_PROPERTY_EXTRA_STYLE = 2
};

#define wbCUSTOM_DEFAULT_ARGUMENTS wxT("%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %STYLE%")
#define wbCUSTOM_CONTROLS_FILE wxT("CustomControls.cst")

class wbCustomControlProperty : public wxObject
{
public:
    explicit wbCustomControlProperty(const wxString& name = wxEmptyString) : m_name(name) {}
    wbCustomControlProperty(const wbCustomControlProperty&) = default;
    wbCustomControlProperty& operator=(const wbCustomControlProperty&) = default;
    bool operator==(const wbCustomControlProperty& other) const;

    wxString m_name;
    wxString m_type = wxT("wxString");
    wxString m_editor = wxT("default");
    wxString m_defaultValue;
    wxString m_setter;
    wxString m_getter;
    wxString m_xrcTag;
    wxString m_description;
    int m_kind = wbCUSTOM_PROPERTY_NORMAL;
    bool m_translateable = true;
};

class wbCustomControlEvent : public wxObject
{
public:
    explicit wbCustomControlEvent(const wxString& name = wxEmptyString) : m_name(name) {}
    wbCustomControlEvent(const wbCustomControlEvent&) = default;
    wbCustomControlEvent& operator=(const wbCustomControlEvent&) = default;
    bool operator==(const wbCustomControlEvent& other) const;

    wxString m_name;
    wxString m_macro;
    wxString m_eventClass;
    wxString m_functionName;
    wxString m_code;
    wxString m_description;
};

// Equal when both hold equal items of the same names, in any order.
class wbCustomControlProperties : public wxObject, public wbOwnedList<wbCustomControlProperty>
{
public:
    wbCustomControlProperty* FindProperty(const wxString& name) const { return Find(name); }
    void RemoveProperty(const wxString& name) { Remove(name); }
    bool operator==(const wbCustomControlProperties& other) const { return EqualAnyOrder(other); }
};

class wbCustomControlEvents : public wxObject, public wbOwnedList<wbCustomControlEvent>
{
public:
    wbCustomControlEvent* FindEvent(const wxString& name) const { return Find(name); }
    void RemoveEvent(const wxString& name) { Remove(name); }
    bool operator==(const wbCustomControlEvents& other) const { return EqualAnyOrder(other); }
};

// The C++ expression of an element property's value (the element library's
// value code), for the setter calls. Registered by the element library.
typedef std::function<wxString(wbProxy* element, wbProperty* property, const wxString& kind,
                               const wxString& cppType, wxString& preparation, bool noTranslation)>
    wbPropertyValueCoder;

class wbCustomControlDefinition : public wxObject
{
public:
    explicit wbCustomControlDefinition(const wxString& name = wxEmptyString) : m_name(name) {}
    // The palette image is not copied: the copy loads its own on demand.
    wbCustomControlDefinition(const wbCustomControlDefinition& other) : wxObject() { Copy(other); }
    wbCustomControlDefinition& operator=(const wbCustomControlDefinition& other)
    {
        Copy(other);
        return *this;
    }
    void Copy(const wbCustomControlDefinition& other);
    // Every stored field and both lists; the image is not compared.
    bool operator==(const wbCustomControlDefinition& other) const;
    bool operator!=(const wbCustomControlDefinition& other) const { return !(*this == other); }

    // Whether the palette image is available; after a failure it is tried
    // again only with force.
    bool LoadImage(bool force = false);

    void Write(wxConfigBase& store) const;
    void Read(wxConfigBase& store, const wxArrayString& headers);

    // --- what a design element takes from its definition ---
    // One element property per normal property, appended; a property of
    // that name already there passes its value on.
    bool AddProperties(wbProxy* element) const;
    // One boolean property per style property, in the current category.
    bool AddStyleProperties(wbProxy* element) const;
    void AddEventHandlers(wbProxy* element, wbEventHandlerInfos& infos) const;
    void GetTranslatablePropertyNames(wbProxy* element, wxArrayString& names) const;
    // The setter calls after the creation statement of the variable.
    wxString GenerateSetterCalls(wbProxy* element, const wxString& variable) const;
    static void SetPropertyValueCoder(const wbPropertyValueCoder& coder);

    wxString m_name;
    wxString m_description;
    wxString m_baseClass;
    wxString m_includeFilename;
    wxImage m_image;
    bool m_imageFailed = false;
    wxString m_imageFilename;
    bool m_tileImage = false;
    int m_imageHAlignment = 2;
    int m_imageVAlignment = 2;
    wxString m_customArguments = wbCUSTOM_DEFAULT_ARGUMENTS;
    wxString m_customCtorArguments;
    wxString m_label;
    wxString m_colour = wxT("FFFFFF");
    wxString m_borderStyle = wxT("wxSIMPLE_BORDER");
    wxString m_styles;
    wxString m_extraStyles;
    int m_defaultWidth = 100;
    int m_defaultHeight = 100;
    bool m_showInheritedProperties = true;
    bool m_isContainer = false;
    bool m_generateAttachUnknownControl = true;
    bool m_useExistingBaseClass = false;
    bool m_useBaseClassInXRC = false;
    bool m_isBook = false;
    wxString m_bookPageClassName;
    wbCustomControlProperties m_properties;
    wbCustomControlEvents m_events;
};

class wbCustomControlDefinitions : public wxObject, public wbOwnedList<wbCustomControlDefinition>
{
public:
    wbCustomControlDefinition* FindDefinition(const wxString& name) const { return Find(name); }
    bool GetNames(wxArrayString& names) const;
    // Pairwise equal, in list order.
    bool operator==(const wbCustomControlDefinitions& other) const { return EqualInOrder(other); }

    bool Write(wxConfigBase& store) const;
    // Appends the store's definitions, in the order of the file's headers
    // (see wbReadGroupHeaders), else in the store's order.
    bool Read(wxConfigBase& store, const wxArrayString& headers = wxArrayString());
    // Refuses names the file cannot keep apart; a failed write keeps the
    // old file. Both say why in the log.
    bool SaveFile(const wxString& path) const;
    // Replaces the list by the file's definitions when the file exists;
    // false when it does not (the list is left alone), or when part of it
    // could not be read (logged, naming the file and the line).
    bool LoadFile(const wxString& path);
    // Appends the file's definitions; false when part of it could not be
    // read. No file appends nothing.
    bool AppendFile(const wxString& path);
    // False, with the reason, when a definition, property or event name
    // cannot be stored.
    bool CheckNames(wxString& problem) const;
};

// The application's definitions, which design elements copy theirs from;
// null until the application registers its list (not owned).
wbCustomControlDefinitions* wbGetCustomControlDefinitions();
void wbSetCustomControlDefinitions(wbCustomControlDefinitions* definitions);
