#include "elements/containers/dialogproxy.h"

#include <wx/artprov.h>
#include <wx/aui/framemanager.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "base/text/markup.h"
#include "codegen/classcode.h"
#include "codegen/elementcode.h"
#include "codegen/layoutcode.h"
#include "codegen/stringliteral.h"
#include "elements/containers/standalonedialogproxy.h"
#include "elements/containers/testrundialog.h"
#include "codegen/proxycodesupport.h"
#include "elements/controls/controlhelpers.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/modelservices.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogProxy, wbWindowProxy);

namespace
{
const wxChar kDefaultHandlerBody[] = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");

// The panel that stands for the dialog's client area on the design surface;
// it knows the element it shows.
class DialogDesignPanel : public wxPanel
{
public:
    DialogDesignPanel(wxWindow* parent, const wxSize& size, long style, wbProxy* element)
        : wxPanel(parent, wxID_ANY, wxPoint(0, 0), size, style, wxT("panel")), m_element(element)
    {
    }
    wbProxy* m_element;
};

// The project's comment blocks above generated functions.
wxString DeclarationComment(wbProxy* element, const wxString& body)
{
    return wbFunctionDeclarationComment(element, body);
}
wxString ImplementationComment(wbProxy* element, const wxString& body)
{
    return wbFunctionImplementationComment(element, body);
}



// A 16 x 16 picture for a dialog icon that cannot be loaded.
wxIcon DefaultDialogIcon()
{
    wxIcon icon = wxArtProvider::GetIcon(wxART_EXECUTABLE_FILE, wxART_FRAME_ICON, wxSize(16, 16));
    if (!icon.IsOk())
        icon = wxArtProvider::GetIcon(wxART_INFORMATION, wxART_FRAME_ICON, wxSize(16, 16));
    return icon;
}

wxString DeclarationList(const wxString& s, bool panel)
{
    wxString text = wxT("( wxWindow* parent, wxWindowID id = ") + s + wxT("_IDNAME");
    if (!panel)
        text += wxT(", const wxString& caption = ") + s + wxT("_TITLE");
    text += wxT(", const wxPoint& pos = ") + s + wxT("_POSITION") + wxT(", const wxSize& size = ") + s + wxT("_SIZE") +
            wxT(", long style = ") + s + wxT("_STYLE") + wxT(" );\n\n");
    return text;
}

wxString DefinitionList(bool panel)
{
    if (panel)
        return wxT("( wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style )\n");
    return wxT("( wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, "
               "long style )\n");
}

// Window elements reachable from the element's children through sizers and
// other non-window elements.
void CollectWindowsThroughSizers(wbProxy* element, std::vector<wbProxy*>& list)
{
    for (wbProxy* child : element->GetChildren())
    {
        if (child->IsWindowElement())
            list.push_back(child);
        else
            CollectWindowsThroughSizers(child, list);
    }
}

wbProxy* FindByWxClassThroughSizers(wbProxy* element, const wxString& className)
{
    for (wbProxy* child : element->GetChildren())
    {
        if (child->GetWxClassName() == className)
            return child;
        if (!child->IsWindowElement())
            if (wbProxy* found = FindByWxClassThroughSizers(child, className))
                return found;
    }
    return nullptr;
}
}  // namespace

// --- layout helpers ---------------------------------------------------------

wxSize ComputeFitSize(wxSizer* sizer, wxWindow* window)
{
    wxSize size = sizer->GetMinSize();
    size.IncTo(sizer->GetMinSize());
    size += window->GetSize() - window->GetClientSize();
    wxSize maximum = window->GetMaxSize();
    if (maximum.x != -1 && maximum.x < size.x)
        size.x = maximum.x;
    if (maximum.y != -1 && maximum.y < size.y)
        size.y = maximum.y;
    return size;
}

void InvalidateBestSizeRecursively(wxWindow* window)
{
    if (!window)
        return;
    window->InvalidateBestSize();
    for (wxWindow* child : window->GetChildren())
        InvalidateBestSizeRecursively(child);
}

void ApplySizerItemMinSizes(wbProxy* element)
{
    for (wbProxy* child : element->GetChildren())
        ApplySizerItemMinSizes(child);
    wxSizer* sizer = element->GetLiveSizer();
    if (!element->IsSizerElement() || !sizer)
        return;
    for (wbProxy* child : element->GetChildren())
    {
        wxWindow* window = child->IsWindowElement() ? child->GetLiveWindow() : nullptr;
        if (!window)
            continue;
        auto* childWindow = static_cast<wbWindowProxy*>(child);
        if (wxDynamicCast(window, wxScrolledWindow) && child->GetPropertyBool(wxT("Fit to content")))
            sizer->SetItemMinSize(window, -1, -1);
        else if (child->IsContainer() || !window->GetSizer())
            sizer->SetItemMinSize(window, childWindow->GetSizeValue(true));
        child->RelayoutLiveWindow();
    }
}

void FitScrolledWindowsInside(wbProxy* element)
{
    if (element->HasTrait(wbTRAIT_SCROLLED_WINDOW))
    {
        wxWindow* window = element->GetLiveWindow();
        auto* scrolled = static_cast<wbWindowProxy*>(element);
        if (window && window->GetSizer() && element->GetPropertyBool(wxT("Fit to content")) &&
            scrolled->GetSizeValue(true) != wxSize(-1, -1))
        {
            window->Layout();
            window->GetSizer()->FitInside(window);
        }
    }
    for (wbProxy* child : element->GetChildren())
        FitScrolledWindowsInside(child);
}

void ConvertPropertyUnitsX(const wxString& name, wbProxy* element, wxWindow* window, bool toDialogUnits)
{
    if (!element->HasProperty(name) || !window)
        return;
    long value = element->GetPropertyLong(name);
    if (value == -1)
        return;
    wxSize converted = toDialogUnits ? window->ConvertPixelsToDialog(wxSize(int(value), 0))
                                     : window->ConvertDialogToPixels(wxSize(int(value), 0));
    element->GetProperties().SetPropertyLong(name, converted.x);
}

void ConvertPropertyUnitsY(const wxString& name, wbProxy* element, wxWindow* window, bool toDialogUnits)
{
    if (!element->HasProperty(name) || !window)
        return;
    long value = element->GetPropertyLong(name);
    if (value == -1)
        return;
    wxSize converted = toDialogUnits ? window->ConvertPixelsToDialog(wxSize(0, int(value)))
                                     : window->ConvertDialogToPixels(wxSize(0, int(value)));
    element->GetProperties().SetPropertyLong(name, converted.y);
}

void ConvertTreeUnits(wbProxy* top, bool toDialogUnits, wbProxy* element)
{
    if (!element)
        element = top;
    wxWindow* window = top->GetLiveWindow();
    if (element->IsWindowElement())
    {
        ConvertPropertyUnitsX(wxT("X"), element, window, toDialogUnits);
        ConvertPropertyUnitsY(wxT("Y"), element, window, toDialogUnits);
        ConvertPropertyUnitsX(wxT("Width"), element, window, toDialogUnits);
        ConvertPropertyUnitsY(wxT("Height"), element, window, toDialogUnits);
    }
    if (!element->UsesSizerPixelCompatibility())
    {
        ConvertPropertyUnitsX(wxT("Wrapping width"), element, window, toDialogUnits);
        ConvertPropertyUnitsX(wxT("Border"), element, window, toDialogUnits);
        ConvertPropertyUnitsX(wxT("Empty cell width"), element, window, toDialogUnits);
        ConvertPropertyUnitsY(wxT("Empty cell height"), element, window, toDialogUnits);
        if (element->HasTrait(wbTRAIT_GRID))
        {
            ConvertPropertyUnitsX(wxT("Row label width"), element, window, toDialogUnits);
            ConvertPropertyUnitsY(wxT("Column label height"), element, window, toDialogUnits);
            ConvertPropertyUnitsX(wxT("Column width"), element, window, toDialogUnits);
            ConvertPropertyUnitsY(wxT("Row height"), element, window, toDialogUnits);
        }
        if (element->HasTrait(wbTRAIT_SPLITTER))
        {
            ConvertPropertyUnitsX(wxT("Sash position"), element, window, toDialogUnits);
            ConvertPropertyUnitsX(wxT("Minimum pane size"), element, window, toDialogUnits);
        }
    }
    for (wbProxy* child : element->GetChildren())
        ConvertTreeUnits(top, toDialogUnits, child);
}

// --- the element -------------------------------------------------------------

wbDialogProxy::wbDialogProxy()
{
    m_name = wxT("wxDialog");
}

void wbDialogProxy::DefineProperties(wbProxy* parent)
{
    wbProperties& properties = GetProperties();
    auto add = [&](const wxString& help, const wxVariant& value, const wxString& editor = wxEmptyString) {
        return properties.AddProperty(new wbProperty(help, value, editor));
    };
    add(_("The window identifier name. Event handler function names are generated from this, so make the name "
          "unique."),
        wxVariant(wxT("ID_DIALOG"), wxT("Id name")), wxT("identifier"));
    add(_("The window identifier value."), wxVariant(-1L, wxT("Id value")));
    {
        wbPropertyCategoryScope scope(wxT("Class"));
        add(_("The window class name."), wxVariant(wxT("Dialog"), wxT("Class")));
        wbProperty* base = add(_("The base class of the window - enter wxDialog, wxPanel or a custom class name, "
                                 "defined separately."),
                               wxVariant(wxT("wxDialog"), wxT("Base class")), wxT("editablechoice"));
        base->AddChoice(wxT("wxDialog"));
        base->AddChoice(wxT("wxPanel"));
        wbProperty* kind = add(_("The type of window - wxDialog or wxPanel. Formwrighter determines the appropriate "
                                 "parameter list from this setting."),
                               wxVariant(wxT("wxDialog"), wxT("Window kind")), wxT("choice"));
        kind->AddChoice(wxT("wxDialog"));
        kind->AddChoice(wxT("wxPanel"));
        add(_("The C++ implementation filename for the class, for example mydialog.cpp."),
            wxVariant(wxString(), wxT("Implementation filename")), wxT("filename"));
        add(_("The C++ header filename for the class, for example mydialog.h."),
            wxVariant(wxString(), wxT("Header filename")), wxT("filename"));
        add(_("The XRC filename for the class, for example mydialog.xrc."),
            wxVariant(wxString(), wxT("XRC filename")), wxT("filename"));
    }
    add(_("The dialog caption."), wxVariant(wxT("Dialog"), wxT("Title")), wxT("multiline"));
    add(_("Check to centre the dialog."), wxVariant(true, wxT("Centre")));
    add(_("The dialog icon. On Windows, this should contain 16x16 and/or 32x32 icons."),
        wxVariant(wxString(), wxT("Icon")), wxT("image"));
    add(_("Check to use dialog units (based on the default font) for size and position values."),
        wxVariant(false, wxT("Dialog units")));

    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddDataClassProperties();
    AddTextureProperties();

    {
        wbPropertyCategoryScope scope(wxT("Styles"));
        const wxString group = wxT("window-style");
        struct Flag
        {
            const wxChar* name;
            long bit;
            bool value;
            const wxChar* minVersion;
            const wxChar* maxVersion;
            const char* help;
        };
        // Flag values are the installed toolkit's; wxDIALOG_MODAL adds no bit.
        static const Flag flags[] = {
            {wxT("wxDEFAULT_DIALOG_STYLE"), wxDEFAULT_DIALOG_STYLE, false, wxT(""), wxT(""),
             "Specifies the default dialog style, which may be different on different platforms."},
            {wxT("wxCAPTION"), wxCAPTION, true, wxT(""), wxT(""), "Adds a caption to the dialog."},
            {wxT("wxRESIZE_BORDER"), wxRESIZE_BORDER, true, wxT(""), wxT(""),
             "Adds a resize border. Under Windows, the border will look the same but the dialog will be resizeable."},
            {wxT("wxSYSTEM_MENU"), wxSYSTEM_MENU, true, wxT(""), wxT(""), "Displays a system menu."},
            {wxT("wxSTAY_ON_TOP"), wxSTAY_ON_TOP, false, wxT(""), wxT(""),
             "The dialog stays on top of other windows (Windows only)."},
            {wxT("wxDIALOG_NO_PARENT"), wxDIALOG_NO_PARENT, false, wxT(""), wxT(""),
             "By default, a dialog created with a NULL parent window will be given the application's top level "
             "window as parent. Use this style to prevent this from happening and create an orphan dialog. This is "
             "not recommended for modal dialogs."},
            {wxT("wxCLOSE_BOX"), wxCLOSE_BOX, true, wxT("2.5.0"), wxT(""),
             "Specifies a close box on the window. wxWidgets 2.5.0 and above."},
            {wxT("wxMAXIMIZE_BOX"), wxMAXIMIZE_BOX, false, wxT("2.4.0"), wxT(""),
             "Specifies a maximize box on the window. wxWidgets 2.5.0 and above."},
            {wxT("wxMINIMIZE_BOX"), wxMINIMIZE_BOX, false, wxT("2.4.0"), wxT(""),
             "Specifies a minimize box on the window. wxWidgets 2.5.0 and above."},
            {wxT("wxDIALOG_MODAL"), 0, true, wxT("2.4.0"), wxT("2.7.0"),
             "If present, the dialog will be modal. Currently this is only used by code generated for the "
             "application class' OnInit function."},
        };
        for (const Flag& f : flags)
        {
            wbProperty* property = properties.AddProperty(new wbProperty(
                wxGetTranslation(f.help), wxVariant(f.value, f.name), wxEmptyString, group, wxEmptyString, int(f.bit)));
            property->SetMinVersion(f.minVersion);
            property->SetMaxVersion(f.maxVersion);
        }
        AddWindowStyleProperties(0x1f6d0000, 7);
        properties.SetPropertyBool(wxT("wxWS_EX_VALIDATE_RECURSIVELY"), true);
        properties.AddProperty(new wbProperty(
            _("Under Windows, puts a query button on the caption. When pressed, Windows will go into a "
              "context-sensitive help mode and wxWidgets will send a wxEVT_HELP event if the user clicked on an "
              "application window. Note that this is an extended style and must be set by calling SetExtraStyle "
              "before Create is called (two-step construction)."),
            wxVariant(false, wxT("wxDIALOG_EX_CONTEXTHELP")), wxEmptyString, wxT("window-style-ex"), wxEmptyString,
            wxDIALOG_EX_CONTEXTHELP));
    }
    {
        wbPropertyCategoryScope scope(wxT("Sizer"));
        add(_("If true, the dialog will fit to its contents, otherwise it will use the specified dialog size."),
            wxVariant(true, wxT("Fit to content")));
    }
    {
        wbPropertyCategoryScope scope(wxT("Size"));
        add(_("The dialog x position. Set this to -1 to use the default position."), wxVariant(-1L, wxT("X")));
        add(_("The dialog y position. Set this to -1 to use the default position."), wxVariant(-1L, wxT("Y")));
        // The default size is given in pixels; a design in dialog units
        // stores it converted.
        long width = ConvertDialogUnitsX(400, false, parent);
        long height = ConvertDialogUnitsY(300, false, parent);
        add(_("The dialog width. Set this to -1 to use the default width."), wxVariant(width, wxT("Width")));
        add(_("The dialog height. Set this to -1 to use the default height."), wxVariant(height, wxT("Height")));
    }
    DefineAuiManagerProperty();
    AddEventSourcesProperty();
    SetPropertyBool(wxT("wxWS_EX_BLOCK_EVENTS"), true);
    SetPropertyBool(wxT("wxTAB_TRAVERSAL"), true);
}

bool wbDialogProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    pmDocument* document = GetDocument();
    wxWindow* canvas = document ? wbGetModelServices().GetDesignPanel(document) : nullptr;
    if (!canvas)
        return false;
    auto* panel = new DialogDesignPanel(canvas, GetSizeValue(true), wxDOUBLE_BORDER | wxFULL_REPAINT_ON_RESIZE, this);
    panel->Hide();
    m_liveWindow = panel;
    wbGetModelServices().SetDesignContentWindow(document, panel);
    PushDesignHandler(designHandlers);
    ApplyAllProperties(false);
    return true;
}

bool wbDialogProxy::DestroyLiveWindow()
{
    wbWindowProxy::DestroyLiveWindow();
    pmDocument* document = GetDocument();
    if (!document || !wbGetModelServices().GetDesignPanel(document))
        return false;
    wbGetModelServices().SetDesignContentWindow(document, nullptr);
    return true;
}

void wbDialogProxy::ApplyFixedSize()
{
    wxSize size = GetSizeValue(true);
    m_liveWindow->SetMinSize(size);
    m_liveWindow->SetSize(wxDefaultCoord, wxDefaultCoord, size.x, size.y, wxSIZE_AUTO);
}

int wbDialogProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    if (!property)
        return 1;
    const wxString name = property->GetName();
    if (name == wxT("Class") || name == wxT("Base class"))
        return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (name == wxT("Window kind"))
    {
        wxString kind = property->GetValueAsString();
        bool known = kind == wxT("wxDialog") || kind == wxT("wxPanel");
        wxString base = GetPropertyString(wxT("Base class"));
        if (kind != VariantToString(previous) && known && HasProperty(wxT("Base class")) && base != kind &&
            (base == wxT("wxDialog") || base == wxT("wxPanel")))
            GetProperties().SetPropertyString(wxT("Base class"), kind);
        return 0;
    }
    if (name == wxT("Title"))
        return 0;
    if (name == wxT("Icon"))
    {
        wxString value = property->GetValueAsString();
        auto* topLevel = wxDynamicCast(m_liveWindow, wxTopLevelWindow);
        if (topLevel && !value.empty())
        {
            wxIcon icon;
            if (!LoadIconValue(icon, value, wxEmptyString))
                icon = DefaultDialogIcon();
            if (icon.IsOk())
                topLevel->SetIcon(icon);
        }
        return 0;
    }
    if (name == wxT("Width") || name == wxT("Height") || name == wxT("Fit to content"))
    {
        if (m_liveWindow)
        {
            if (GetPropertyBool(wxT("Fit to content")))
                m_liveWindow->SetMinSize(wxSize(-1, -1));
            else
                ApplyFixedSize();
        }
        return 0;
    }
    if (name == wxT("Background colour") || name == wxT("Foreground colour"))
    {
        if (interactive && IsShownInTree())
        {
            GetContextProxy()->RecreateLiveWindows();
            if (m_liveWindow)
                m_liveWindow->Show();
            return 0;
        }
        return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    }
    if (name == wxT("Id name"))
    {
        wbWindowProxy::OnPropertyChanged(property, previous, interactive);
        return 0;
    }
    if (name == wxT("wxDIALOG_MODAL"))
    {
        if (interactive)
            wbGetModelServices().MarkAppModifiedIfMainWindow(this);
        return 0;
    }
    if (name == wxT("Dialog units"))
    {
        pmDocument* document = GetDocument();
        if (document && m_liveWindow)
        {
            bool on = property->GetValueAsBool();
            wbModelServices& services = wbGetModelServices();
            if (on != services.DocumentUsesDialogUnits(document))
            {
                services.SetDocumentUsesDialogUnits(document, on);
                ConvertTreeUnits(this, on, this);
                services.RefreshPropertyEditor(this);
            }
        }
        return 0;
    }
    if (name == wxT("Texture") || name == wxT("AUI manager"))
        return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (name == wxT("Implementation filename") || name == wxT("Header filename") || name == wxT("XRC filename"))
        return wbProxy::OnPropertyChanged(property, previous, interactive);
    if (name == wxT("Data class name"))
        return interactive ? wbWindowProxy::OnPropertyChanged(property, previous, interactive) : 0;
    if (name == wxT("Font"))
    {
        wbWindowProxy::OnPropertyChanged(property, previous, interactive);
        if (interactive && m_liveWindow)
            m_liveWindow->Show();
        return 0;
    }
    return 1;
}

bool wbDialogProxy::RunPreview(bool, bool modeless)
{
    auto* copy = new wbStandaloneDialogProxy;
    copy->SetDocument(GetDocument());
    copy->InitialiseProperties(nullptr);
    wbProxy* root = GetRootProxy(true);
    if (!root)
        root = this;
    for (wbProxy* child : root->GetChildren())
        if (wbProxy* childCopy = child->CloneTree())
            copy->AddChild(childCopy);
    copy->CopyFrom(*root);
    copy->CreateLiveWindows(false);
    wxWindow* window = copy->GetLiveWindow();
    InvalidateBestSizeRecursively(window);
    auto* dialog = wxDynamicCast(window, wbTestRunDialog);
    if (!dialog)
    {
        // Nothing to show; the copy has no one else to delete it.
        copy->DestroyLiveWindows();
        copy->ClearDocumentRecursive();
        copy->DeleteRecursively(false);
        return false;
    }
    wxString tip = copy->GetPropertyString(wxT("Tooltip text"));
    if (tip.empty())
        tip = copy->GetPropertyString(wxT("Help text"));
    if (!tip.empty())
        dialog->SetToolTip(tip);
    if (copy->IsAuiManager())
        dialog->SetAdaptationLevel(0);
    FitScrolledWindowsInside(copy);
    if (copy->GetPropertyBool(wxT("Fit to content")) && dialog->GetSizer())
        dialog->GetSizer()->SetSizeHints(dialog);
    for (wbProxy* child : copy->GetChildren())
        child->RelayoutLiveWindow();
    copy->ApplySashPositions();
    wxSize size = dialog->GetSize();
    if (size.x < 50 || size.y < 50)
        dialog->SetSize(wxDefaultCoord, wxDefaultCoord, 100, 100, wxSIZE_USE_EXISTING);
    dialog->Centre(wxBOTH);
    dialog->SetElements(copy, this);
    if (copy->GetPropertyBool(wxT("wxDIALOG_MODAL")) || !modeless)
    {
        dialog->ShowModal();
        dialog->Destroy();
        return true;
    }
    dialog->Show();
    return true;
}

wxString wbDialogProxy::GenerateCreationCode(int)
{
    return wxString();
}

wxString wbDialogProxy::GenerateConstructorDeclarations(bool header, int flags)
{
    const wxString c = GetPropertyString(wxT("Class"));
    const wxString s = MakeSymbolName(c);
    const bool panel = GetWindowKind() == wxT("wxPanel");
    wxString text;
    if (header)
    {
        text += DeclarationComment(this, wxT("Constructors"));
        text += wxT("\t") + c + wxT("();\n");
        text += wxT("\t") + c + DeclarationList(s, panel);
        text += DeclarationComment(this, wxT("Creation"));
        text += wxT("\tbool Create") + DeclarationList(s, panel);
        return text;
    }
    text += ImplementationComment(this, c + wxT(" constructors"));
    text += c + wxT("::") + c + wxT("()\n{\n\tInit();\n}\n\n");
    text += c + wxT("::") + c + DefinitionList(panel) + wxT("{\n\tInit();\n\t");
    text += panel ? wxT("Create(parent, id, pos, size, style);") : wxT("Create(parent, id, caption, pos, size, style);");
    text += wxT("\n}\n\n");
    text += ImplementationComment(this, c + wxT(" creator"));
    text += wxT("bool") + GetWhitespaceAfterReturnType() + c + wxT("::Create") + DefinitionList(panel) + wxT("{\n");
    text += wxT("////@begin ") + c + wxT(" creation\n");
    GenerateCreateBody(text, flags);
    text += wxT("////@end ") + c + wxT(" creation\n");
    text += wxT("\treturn true;\n}\n\n");
    return text;
}

void wbDialogProxy::GenerateCreateBody(wxString& body, int flags)
{
    const wxString target = GetTargetWxVersion();
    const bool panel = GetWindowKind() == wxT("wxPanel");
    wxString base = GetBaseClassName();
    if (base.empty())
        base = wxT("wxDialog");
    wxString extra = GetProperties().GetStyleString(wxT("window-style-ex"), target);
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    if (!(flags & wbGEN_CPP))
        body += wxT("\tSetParent(parent);\n");
    else
        body += wxT("\t") + base +
                (panel ? wxT("::Create( parent, id, pos, size, style );\n\n")
                       : wxT("::Create( parent, id, caption, pos, size, style );\n\n"));
    body += wxT("\tCreateControls();\n");
    body += GenerateSetNameCode(wxEmptyString);
    wxString icon = GetPropertyString(wxT("Icon"));
    if (!icon.empty())
    {
        wxString expression = GenerateImageExpression(icon, 2);
        if (expression.empty())
        {
            wxString file = icon;
            file.Replace(wxT("\\"), wxT("/"));
            expression = wxT("GetIconResource(wxT(\"") + file + wxT("\"))");
        }
        body += wxT("\tSetIcon(") + expression + wxT(");\n");
    }
    if (HasSizer() && (GetPropertyBool(wxT("Fit to content")) || GetPropertyBool(wxT("wxADJUST_MINSIZE"))))
        body += wxT("\tif (GetSizer())\n\t{\n\t\tGetSizer()->SetSizeHints(this);\n\t}\n");
    if (GetPropertyBool(wxT("Centre")))
        body += wxT("\tCentre();\n");
    if (HasAuiLayoutClash())
        body += wxT("\twxMessageBox(_(\"Please add another panel, or provide an empty OnSize handler,\\nto prevent "
                    "the default sizing behaviour interfering with wxAUI.\"));\n");
    if (HasMultipleSplitterWindows())
    {
        body += wxT("\n");
        wbGenerateSashPositionCode(this, body, flags);
    }
}


void wbDialogProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_INIT_DIALOG, wxT("wxEVT_INIT_DIALOG"), wxT("EVT_INIT_DIALOG( %FUNCTION% )"),
                         wxT("wxInitDialogEvent"), kDefaultHandlerBody, wxT("OnInitDialog"),
                         _("This handler is called after creation to initialise the dialog. The default handler "
                           "calls TransferDataToWindow."),
                         2);
    infos.AddHandlerInfo(wxEVT_CLOSE_WINDOW, wxT("wxEVT_CLOSE_WINDOW"), wxT("EVT_CLOSE( %FUNCTION% )"),
                         wxT("wxCloseEvent"), kDefaultHandlerBody, wxT("OnCloseWindow"),
                         _("This handler is called when the user closes the dialog via the window decorations."), 2);
    infos.AddHandlerInfo(wxEVT_ICONIZE, wxT("wxEVT_ICONIZE"), wxT("EVT_ICONIZE( %FUNCTION% )"), wxT("wxIconizeEvent"),
                         kDefaultHandlerBody, wxT("OnIconize"),
                         _("This handler is called when the user minimizes the dialog. Only supported on Windows "
                           "and GTK+."),
                         2);
    infos.AddHandlerInfo(wxEVT_MAXIMIZE, wxT("wxEVT_MAXIMIZE"), wxT("EVT_MAXIMIZE( %FUNCTION% )"),
                         wxT("wxMaximizeEvent"), kDefaultHandlerBody, wxT("OnMaximize"),
                         _("This handler is called when the user maximizes or restores the dialog. Only supported "
                           "on Windows and GTK+."),
                         2);
    AddCommonEventHandlers(infos);
}

bool wbDialogProxy::HasAuiLayoutClash()
{
    if (!IsAuiManager())
        return false;
    wbProxy* owner = GetContextProxy();
    pmDocument* document = owner->GetDocument();
    if (!document)
        return false;
    int windows = 0;
    for (wbProxy* child : m_children)
        if (child->IsWindowElement())
            ++windows;
    wxString function, action, parameter, rest;
    return windows == 1 && !owner->FindEventHandlerEntry(wxT("wxEVT_SIZE"), function, action, parameter, rest);
}

void wbDialogProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbWindowProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();
    if (services.IsIntegrityCheckEnabled(PropertySheetCheck))
    {
        wbProxy* notebook = FindByWxClassThroughSizers(this, wxT("wxNotebook"));
        if (notebook)
        {
            std::vector<wbProxy*> windows;
            CollectWindowsThroughSizers(this, windows);
            bool onlyButtons = true;
            for (wbProxy* window : windows)
                if (window != notebook && !window->HasTrait(wbTRAIT_BUTTON))
                    onlyButtons = false;
            if (onlyButtons)
                services.AddIntegrityFinding(findings, PropertySheetCheck, this, nullptr);
        }
    }
    if (services.IsIntegrityCheckEnabled(MissingSizerCheck) && !IsAuiManager() &&
        !HasTrait(wbTRAIT_WIZARD | wbTRAIT_PROPERTY_SHEET))
    {
        bool hasSizer = false;
        int windowChildren = 0;
        for (wbProxy* child : m_children)
        {
            if (child->IsSizerElement())
                hasSizer = true;
            else if (child->IsWindowElement() && !child->HasTrait(wbTRAIT_MENU_BAR | wbTRAIT_STATUS_BAR | wbTRAIT_TOOL_BAR))
                ++windowChildren;
        }
        bool frameWithOneWindow = HasTrait(wbTRAIT_FRAME) && windowChildren == 1;
        if (!hasSizer && !frameWithOneWindow)
            services.AddIntegrityFinding(findings, MissingSizerCheck, this, nullptr);
    }
    if (HasAuiLayoutClash())
        services.AddIntegrityFinding(findings, AuiLayoutClashCheck, this, nullptr);
}

void wbDialogProxy::LayoutLiveWindow()
{
    if (!m_liveWindow)
        return;
    if (wxAuiManager* manager = GetOwnAuiManager())
    {
        manager->Update();
        return;
    }
    if (m_liveWindow->GetSizer() && GetPropertyBool(wxT("Fit to content")))
        m_liveWindow->GetSizer()->Fit(m_liveWindow);
    m_liveWindow->Layout();
}

void wbDialogProxy::RelayoutLiveWindow()
{
    if (!m_liveWindow)
        return;
    InvalidateBestSizeRecursively(m_liveWindow);
    ApplySizerItemMinSizes(this);
    LayoutLiveTree();
    if (m_liveWindow->GetSizer() && GetPropertyBool(wxT("Fit to content")))
    {
        m_liveWindow->SetSize(ComputeFitSize(m_liveWindow->GetSizer(), m_liveWindow));
    }
    else
    {
        wxSize size = GetSizeValue(true);
        if (size.x != 0 && size.y != 0)
        {
            if (m_liveWindow->GetSize() == size)
                m_liveWindow->Layout();
            else
                m_liveWindow->SetSize(wxDefaultCoord, wxDefaultCoord, size.x, size.y, wxSIZE_USE_EXISTING);
        }
    }
    ApplySashPositions();
}

wxString wbDialogProxy::GetLabel()
{
    return wbProxy::GetLabel();
}

wxString wbDialogProxy::GetWxClassName()
{
    wxString base = GetPropertyString(wxT("Base class"));
    return base.empty() ? wxString(wxT("wxDialog")) : base;
}

void wbDialogProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    wbWindowProxy::GetImagePropertyNames(values, flags);
    if (flags & 2)
    {
        wxString icon = GetPropertyString(wxT("Icon"));
        if (!icon.empty() && values.Index(icon, true) == wxNOT_FOUND)
            values.Add(icon);
    }
}

void wbDialogProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    names.Add(wxT("Title"));
}

wxString wbDialogProxy::GenerateSymbolDefinitions(int)
{
    const wxString s = MakeSymbolName(GetPropertyString(wxT("Class")));
    wxString style = GetProperties().GetStyleString(wxT("window-style"), GetTargetWxVersion());
    if (style.empty())
        style = wxT("0");
    wxString text;
    text += wxT("#define ") + s + wxT("_STYLE ") + style + wxT("\n");
    text += wxT("#define ") + s + wxT("_TITLE ") + wbGenerateStringLiteral(this, GetPropertyString(wxT("Title"))) + wxT("\n");
    text += wxT("#define ") + s + wxT("_IDNAME ") + GetPropertyString(wxT("Id name")) + wxT("\n");
    text += wxT("#define ") + s + wxT("_SIZE ") +
            wbGenerateSizeCode(this, wxEmptyString) +
            wxT("\n");
    text += wxT("#define ") + s + wxT("_POSITION ") +
            wbGeneratePositionCode(this, wxEmptyString) +
            wxT("\n");
    return text;
}

wxString wbDialogProxy::GetDescription()
{
    wxString text = wxT("'") + wbStringLiteral::GetDisplayString(GetPropertyString(wxT("Title"))) + wxT("'");
    wxString idName = GetPropertyString(wxT("Id name"));
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" is a ") + GetPropertyString(wxT("Base class")) + wxT(" with");
    long width = GetPropertyLong(wxT("Width"));
    long height = GetPropertyLong(wxT("Height"));
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    if (GetPropertyBool(wxT("Fit to content")))
        text += wxT(" It will be sized to fit its content initially.");
    else
        text += wxT(" It will not be sized to fit its content initially.");
    if (GetProperties().GetStyleValue(wxT("window-style")) & wxRESIZE_BORDER)
        text += wxT(" ") + wxString(_("The window is resizeable by the user."));
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbDialogProxy::GetCustomConstructorTemplate()
{
    if (GetWindowKind() == wxT("wxDialog"))
        return MakeConstructorSignatures(
            wxT("%CLASS%(wxWindow* parent, wxWindowID id = %ID%, const wxString& title = %TITLE%, const wxPoint& pos "
                "= %POSITION%, const wxSize& size = %SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, title, pos, "
                "size, style)"));
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = %ID%, const wxPoint& pos = %POSITION%, const wxSize& size = "
            "%SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, pos, size, style)"));
}
