// The dialog that edits one custom control definition: class and files,
// appearance with a preview, custom properties and events, book settings,
// and the XRC handler code for the class.
#pragma once

#include <wx/dialog.h>

// Declares the dialog in which the user edits a single custom control definition. The caller hands
// over the definition and the list of definitions, either through the long constructor or through
// Create, and the class holds both as plain pointers next to the property and event being worked
// on. The notebook pages make their controls with the ids of the public enumeration. A page that
// needs work done on the whole dialog calls back through a public method, as the XRC Handler page
// does with GenerateHandler, while the other input arrives in the private handlers.
class wbCustomControlDefinition;
class wbCustomControlDefinitions;
class wbCustomControlEvent;
class wbCustomControlProperty;
class wbCustomCtrl;
class wxNotebook;
class wxSpinEvent;

class wbCustomControlDialog : public wxDialog
{
public:
    // The ids are public because the page classes create their controls with them, bind handlers
    // to them and look some of them up again with FindWindow. Each value must therefore stay
    // unique within the dialog. 4628 is missing from the list because it is the default window id
    // of the dialog itself, in the constructor and in Create.
    enum
    {
        ID_CLASS_NAME = 4600,
        ID_BASE_CLASS = 4601,
        ID_CTOR_ARGUMENTS = 4603,
        ID_ARGUMENTS = 4604,
        ID_TRANSLATEABLE = 4605,
        ID_APPEARANCE = 4606,
        ID_DEFAULT_VALUE = 4607,
        ID_XRC_TAG = 4608,
        ID_SETTER = 4609,
        ID_GETTER = 4610,
        ID_WIDTH = 4611,
        ID_HEIGHT = 4612,
        ID_DESCRIPTION = 4613,
        ID_PREVIEW = 4614,
        ID_IMAGE_FILENAME = 4615,
        ID_BROWSE_IMAGE = 4616,
        ID_TILE_IMAGE = 4617,
        ID_EVENT_MACRO = 4618,
        ID_NOTEBOOK = 4619,
        ID_BASICS = 4620,
        ID_VALUE_TYPE = 4621,
        ID_EDITOR = 4622,
        ID_BORDER_STYLE = 4623,
        ID_IS_CONTAINER = 4624,
        ID_INCLUDE_FILE = 4625,
        ID_COLOUR = 4626,
        ID_PROPERTY_DESCRIPTION = 4627,
        ID_EVENT_DESCRIPTION = 4629,
        ID_PROPERTIES = 4630,
        ID_EVENT_FUNCTION = 4631,
        ID_EVENT_CLASS = 4632,
        ID_PROPERTY_DESCRIPTION_LABEL = 4633,
        ID_KIND = 4634,
        ID_PROPERTY_LIST = 4635,
        ID_EVENT_CODE = 4636,
        ID_ADD_PROPERTY = 4637,
        ID_DELETE_PROPERTY = 4638,
        ID_RENAME_PROPERTY = 4639,
        ID_PROPERTY_LABEL = 4642,
        ID_EVENTS = 4649,
        ID_EVENT_LIST = 4650,
        ID_ADD_EVENT = 4651,
        ID_DELETE_EVENT = 4652,
        ID_RENAME_EVENT = 4653,
        ID_EVENT_LABEL = 4656,
        ID_LABEL = 4661,
        ID_HALIGN = 4662,
        ID_VALIGN = 4663,
        ID_XRC_HANDLER = 4664,
        ID_GENERATE = 4665,
        ID_HEADER = 4666,
        ID_IMPLEMENTATION = 4667,
        ID_SAVE_HEADER = 4668,
        ID_SAVE_IMPLEMENTATION = 4669,
        ID_ATTACH_UNKNOWN = 4670,
        ID_ADVANCED = 4671,
        ID_IS_BOOK = 4672,
        ID_USE_BASE_CLASS = 4673,
        ID_BASE_CLASS_IN_XRC = 4674,
        ID_BOOK_PAGE_CLASS = 4677
    };

    // wxDECLARE_DYNAMIC_CLASS needs a constructor without arguments, and it allows two-step
    // creation. Until Create has run, the member initialisers keep the pointers null and the flags
    // false.
    wbCustomControlDialog() = default;
    wbCustomControlDialog(wbCustomControlDefinitions* definitions, wbCustomControlDefinition* definition,
                          bool isNew, wxWindow* parent, wxWindowID id = 4628,
                          const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxSize(400, 300),
                          long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~wbCustomControlDialog() override;
    // The defaults for id, size and style repeat those of the constructor; change them together,
    // or the two ways of making the dialog will differ.
    bool Create(wbCustomControlDefinitions* definitions, wbCustomControlDefinition* definition, bool isNew,
                wxWindow* parent, wxWindowID id = 4628, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();

    // wxWidgets calls this while it initialises the dialog for showing, so the controls have to
    // exist by then.
    bool TransferDataToWindow() override;

    void UpdatePropertyList();
    void UpdateEventList();
    void SelectProperty(const wxString& name);
    void SelectEvent(const wxString& name);
    void StoreAppearance();
    void LayoutPreview();
    void CreatePreview();
    // Fills the two code views with the handler for the present fields.
    void GenerateHandler();

    // Null as long as no preview has been made, so a caller has to check it.
    wbCustomCtrl* GetPreview() const { return m_preview; }
    // Null as long as no property is current.
    wbCustomControlProperty* GetCurrentProperty() const { return m_property; }
    // The base-class names the catalogue offers.
    static wxArrayString GetBaseClassNames();

private:
    void OnOK(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnPropertySelected(wxCommandEvent& event);
    void OnEventSelected(wxCommandEvent& event);
    void OnAddProperty(wxCommandEvent& event);
    void OnDeleteProperty(wxCommandEvent& event);
    void OnRenameProperty(wxCommandEvent& event);
    void OnAddEvent(wxCommandEvent& event);
    void OnDeleteEvent(wxCommandEvent& event);
    void OnRenameEvent(wxCommandEvent& event);
    // wxWidgets sends update-UI events again and again in idle time, so these two handlers have to
    // stay quick and free of lasting side effects.
    void OnUpdatePropertyFields(wxUpdateUIEvent& event);
    void OnUpdateEventFields(wxUpdateUIEvent& event);
    // Spin controls report arrow clicks and typed digits as different events, hence a handler for
    // each.
    void OnSizeChanged(wxSpinEvent& event);
    void OnSizeText(wxCommandEvent& event);
    void OnBorderStyle(wxCommandEvent& event);
    void OnAppearanceChanged(wxCommandEvent& event);
    void OnColour(wxCommandEvent& event);
    void OnBrowseImage(wxCommandEvent& event);
    void OnPreviewSize(wxSizeEvent& event);

    // The pages the dialog handles itself, each from its table of rows; the
    // Basics and XRC Handler pages handle their own controls.
    void CreateAppearancePage(wxNotebook* book);
    void CreatePropertiesPage(wxNotebook* book);
    void CreateAdvancedPage(wxNotebook* book);
    void CreateEventsPage(wxNotebook* book);
    // Ties the definition's fields to their controls.
    void BindDefinitionFields();
    void BindPropertyControls();
    void BindEventControls();
    bool SelectionNamesProperty() const;
    bool SelectionNamesEvent() const;

    // Plain pointers to the caller's objects, which have to outlive the dialog's use of them.
    wbCustomControlDefinitions* m_definitions = nullptr;
    wbCustomControlDefinition* m_definition = nullptr;
    bool m_isNew = false;
    wxString m_originalName;
    // Being a plain pointer, this must not be used once its property has been deleted; the same
    // goes for the event below.
    wbCustomControlProperty* m_property = nullptr;
    wbCustomControlEvent* m_event = nullptr;
    wbCustomCtrl* m_preview = nullptr;
    wxWindow* m_previewArea = nullptr;
    bool m_loading = false;
    bool m_inSizeText = false;

    wxDECLARE_DYNAMIC_CLASS(wbCustomControlDialog);
    // Both macros need their counterparts in the implementation file, or the class will not link.
    wxDECLARE_EVENT_TABLE();
};
