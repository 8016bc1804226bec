#include "app/importers/xrcpreview.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/wizard.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/files/textfile.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codegen/imagecode.h"
#include "codegen/xrcexporter.h"
#include "editor/dialogview.h"
#include "elements/books/custombookproxy.h"
#include "elements/containers/dialogproxy.h"
#include "elements/controls/customctrlxmlhandler.h"
#include "elements/menus/frameproxy.h"
#include "elements/menus/toolbarsettings.h"
#include "elements/window/windowproxy.h"
#include "elements/wizards/wizardproxy.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbXRCTestDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbXRCTestDialog, wxDialog)
    EVT_CLOSE(wbXRCTestDialog::OnClose)
    EVT_CHAR_HOOK(wbXRCTestDialog::OnCharHook)
wxEND_EVENT_TABLE()

// An empty design's window takes the Escape that leaves it.
wbXRCTestDialog::wbXRCTestDialog()
{
    TakeKeysWhenEmpty(this);
}

wbXRCTestDialog::wbXRCTestDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxT("dialog"))
{
    TakeKeysWhenEmpty(this);
}

void wbXRCTestDialog::OnClose(wxCloseEvent&)
{
    if (IsModal())
        EndModal(wxID_OK);
    else
        Destroy();
}

// Escape leaves the test window whatever buttons the design has: the
// toolkit only presses a Cancel or OK button, and without a window manager
// there is no close box either.
void wbXRCTestDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
        Close();
    else
        event.Skip();
}

namespace
{
// The images of one test, in the toolkit's memory file system while the
// test runs; they leave it with the object.
class MemoryImages
{
public:
    ~MemoryImages()
    {
        for (const wxString& name : m_names)
            wxMemoryFSHandler::RemoveFile(name);
    }
    void AddImage(const wxString& name, const wxImage& image)
    {
        if (Claim(name))
            wxMemoryFSHandler::AddFile(name, image, wxBITMAP_TYPE_PNG);
    }
    void AddText(const wxString& name, const wxString& text)
    {
        if (Claim(name))
            wxMemoryFSHandler::AddFile(name, text);
    }

private:
    bool Claim(const wxString& name)
    {
        if (name.empty() || m_names.Index(name) != wxNOT_FOUND)
            return false;
        // A name another part of the program serves stays its own.
        wxFileSystem files;
        std::unique_ptr<wxFSFile> existing(files.OpenFile(wxT("memory:") + name));
        if (existing)
            return false;
        m_names.Add(name);
        return true;
    }
    wxArrayString m_names;
};

// The element's images, read from the project's folder, under the names the
// preview's XRC gives them.
void AddElementImages(wbProxy* element, pmProject* project, MemoryImages& images)
{
    wxArrayString files;
    element->CollectImageFiles(files, wbIMAGE_BITMAPS | wbIMAGE_ICONS, false, -1);
    const wxString folder = project->GetDataFolder() + wxT("/");
    const wbXRCSettings settings = wbXRCSettings::For(element);
    for (const wxString& path : files)
    {
        if (!path.StartsWith(folder))
            continue;
        const wxString value = path.Mid(folder.length());
        wxString symbol, option;
        const wxString file = folder + ParseImageSpec(value, symbol, option);
        const int type = GetBitmapTypeFromExtension(file);
        if (!wxFileExists(file) || type == wxBITMAP_TYPE_INVALID)
            continue;
        wxImage image;
        if (wbLoadImageFile(file, type, image))
            images.AddImage(wbXRCImageFileName(value, settings), image);
    }
}

// A test window taller or wider than its display stays within it: a dialog
// with a sizer has its content moved into a scrolled window, as the test
// run's own window does; what is still too large is cut to the display.
// It comes in the middle, as the test run's own windows come: a dialog over
// the designer, a frame on the screen (the toolkit keeps a centred window
// within the display).
void KeepOnDisplay(wxTopLevelWindow* window)
{
    if (auto* dialog = wxDynamicCast(window, wxDialog))
    {
        dialog->SetLayoutAdaptationMode(wxDIALOG_ADAPTATION_MODE_ENABLED);
        if (dialog->GetSizer() && dialog->CanDoLayoutAdaptation())
            dialog->DoLayoutAdaptation();
    }
    // A window too small to be seen (an empty design) is given room, as
    // the test run gives it.
    const wxSize client = window->GetClientSize();
    if (client.x < 50 || client.y < 50)
        window->SetClientSize(wxSize(wxMax(client.x, 100), wxMax(client.y, 100)));
    const int index = wxDisplay::GetFromWindow(window->GetParent() ? window->GetParent() : window);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea();
    wxSize size = window->GetSize();
    if (size.x > area.width || size.y > area.height)
    {
        size.DecTo(area.GetSize());
        window->SetMinSize(wxDefaultSize);
        window->SetSize(size);
    }
    if (auto* test = wxDynamicCast(window, wbXRCTestDialog))
        test->KeepCentred();
    else
        window->CentreOnScreen(wxBOTH);
}

// Fits a loaded top-level window to its sizer when the element asks for it.
void FitToContent(wbProxy* element, wxWindow* window)
{
    if (element->GetPropertyBool(wbPROP_FIT_TO_CONTENT) && window->GetSizer())
    {
        window->GetSizer()->Fit(window);
        window->GetSizer()->SetSizeHints(window);
    }
}

// The AUI managers the loader made for the window and those inside it,
// which it leaves to the program (a notebook's own manager is its own).
void CollectLoaderManagers(wxWindow* window, std::vector<wxAuiManager*>& managers)
{
    for (wxWindow* child : window->GetChildren())
        CollectLoaderManagers(child, managers);
    if (wxDynamicCast(window, wxAuiNotebook))
        return;
    wxAuiManager* manager = wxAuiManager::GetManager(window);
    if (manager && manager->GetManagedWindow() == window &&
        std::find(managers.begin(), managers.end(), manager) == managers.end())
        managers.push_back(manager);
}

// The resource, whose handlers hear of the loaded window's end (the AUI
// handler un-initialises its managers then), lives as long as the window;
// the loader's managers go after it.
void ReleaseWithWindow(wxWindow* window, std::unique_ptr<wxXmlResource> resource)
{
    std::vector<wxAuiManager*> managers;
    CollectLoaderManagers(window, managers);
    wxXmlResource* kept = resource.release();
    window->Bind(wxEVT_DESTROY, [window, kept, managers](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != window)
            return;
        // Its children and their handlers go after this event; the AUI
        // handler has un-initialised each manager as its window went.
        wxTheApp->CallAfter([kept, managers] {
            for (wxAuiManager* manager : managers)
                delete manager;
            delete kept;
        });
    });
}

bool ShowDialog(wbDialogProxy* element, std::unique_ptr<wxXmlResource>& resource, const wxString& name,
                wxWindow* parent)
{
    const wxString caption = _("Dialog Preview");
    const wxString failed = _("Sorry, could not load the resource for this dialog.");
    if (element->GetWindowKind() == wxT("wxPanel"))
    {
        wbXRCTestDialog dialog(parent, wxID_ANY, element->GetPropertyString(wbPROP_TITLE), wxDefaultPosition,
                               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
        wxPanel* panel = nullptr;
        {
            wxLogNull quiet;
            panel = resource->LoadPanel(&dialog, name);
        }
        if (!panel)
        {
            AskUser(failed, caption, wxOK | wxICON_INFORMATION, parent);
            return false;
        }
        ReleaseWithWindow(&dialog, std::move(resource));
        panel->Move(0, 0);
        wxSize size;
        if (element->GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        {
            if (panel->GetSizer())
                panel->GetSizer()->Fit(panel);
            size = panel->GetSize();
        }
        else
        {
            size = element->GetSizeValue(true);
            panel->SetSize(size);
        }
        dialog.SetClientSize(size);
        KeepOnDisplay(&dialog);
        dialog.ShowModal();
        return true;
    }
    auto* dialog = new wbXRCTestDialog;
    bool loaded = false;
    {
        wxLogNull quiet;
        loaded = resource->LoadDialog(dialog, parent, name);
    }
    if (!loaded)
    {
        delete dialog;
        AskUser(failed, caption, wxOK | wxICON_INFORMATION, parent);
        return false;
    }
    ReleaseWithWindow(dialog, std::move(resource));
    FitToContent(element, dialog);
    KeepOnDisplay(dialog);
    dialog->ShowModal();
    dialog->Destroy();
    return true;
}

// A frame of the class the file gives it (an MDI parent frame is made by
// its own handler, which makes nothing else), made as the loader makes it.
bool ShowFrame(wbFrameProxy* element, std::unique_ptr<wxXmlResource>& resource, const wxString& name,
               wxWindow* parent)
{
    const wxXmlNode* node = resource->GetResourceNode(name);
    const wxString className = node ? node->GetAttribute(wxT("class"), wxT("wxFrame")) : wxString(wxT("wxFrame"));
    wxFrame* frame = nullptr;
    {
        wxLogNull quiet;
        wxObject* made = resource->LoadObject(parent, name, className);
        frame = wxDynamicCast(made, wxFrame);
        if (!frame)
        {
            if (auto* window = wxDynamicCast(made, wxWindow))
                window->Destroy();
            else
                delete made;
        }
    }
    if (!frame)
    {
        AskUser(_("Sorry, could not load the resource for this frame."), _("Frame Preview"),
                wxOK | wxICON_INFORMATION, parent);
        return false;
    }
    ReleaseWithWindow(frame, std::move(resource));
    FitToContent(element, frame);
    KeepOnDisplay(frame);
    frame->Show();
    return true;
}

bool ShowWizard(std::unique_ptr<wxXmlResource>& resource, const wxString& name, wxWindow* parent)
{
    const wxString caption = _("Wizard Preview");
    auto* wizard = new wxWizard;
    bool loaded = false;
    {
        wxLogNull quiet;
        loaded = resource->LoadObject(wizard, parent, name, wxT("wxWizard"));
    }
    if (!loaded)
    {
        wizard->Destroy();
        AskUser(_("Sorry, could not load the resource for this wizard."), caption, wxOK | wxICON_INFORMATION,
                parent);
        return false;
    }
    ReleaseWithWindow(wizard, std::move(resource));
    wxWizardPage* first = nullptr;
    for (wxWindow* child : wizard->GetChildren())
        if (auto* page = wxDynamicCast(child, wxWizardPage))
        {
            wizard->GetPageAreaSizer()->Add(page);
            if (!first)
                first = page;
        }
    if (first)
        wizard->RunWizard(first);
    else
        AskUser(_("No first page for this wizard."), caption, wxOK | wxICON_INFORMATION, parent);
    wizard->Destroy();
    return first != nullptr;
}

// The handlers the toolkit's InitAllHandlers leaves out, which a program
// loading objects of their classes adds (the AUI manager's, the styled text
// control's, ...), as the class records name them; the program links their
// libraries.
void AddLibraryHandlers(wxXmlResource& resource)
{
    wxArrayString added;
    for (const wbToolkitClass& record : wbGetToolkitClasses())
    {
        if (!record.m_handler || added.Index(record.m_handler) != wxNOT_FOUND)
            continue;
        added.Add(record.m_handler);
        wxObject* made = wxCreateDynamicObject(record.m_handler);
        if (auto* handler = wxDynamicCast(made, wxXmlResourceHandler))
            resource.AddHandler(handler);
        else
            delete made;
    }
}
}  // namespace

bool PreviewXRC(wbDialogDocument* document)
{
    // The test belongs to a design shown in its own editor.
    auto* view = document ? wxDynamicCast(document->GetView(), wbDialogView) : nullptr;
    wbProxy* element = document ? document->GetElement() : nullptr;
    pmProject* project = document ? document->GetProject() : nullptr;
    if (!view || !element || !project)
        return false;
    wxWindow* parent = wbGetModelServices().GetTopLevelFrame();

    MemoryImages images;
    AddElementImages(element, project, images);
    if (element->FindProxyByIdValue(wxID_CONTEXT_HELP))
        images.AddText(wxT("csquery.xpm"), wbContextHelpPictureText());
    images.AddText(wxT("blanktool.xpm"), wbDefaultToolPictureText());

    // A changed design's XRC page (and file) are brought up to date first,
    // as a refresh of the code pages does.
    if (document->IsModified())
        view->RefreshCodeTabs(document, wbREFRESH_XRC_TAB | wbREFRESH_FILL | wbREFRESH_ONLY_WHEN_MODIFIED |
                                            wbREFRESH_KEEP_MODIFIED);

    // The preview's XRC names its images in memory, so it goes to a file
    // of its own.
    const wxString encoding = wbGetDesignData(element).m_xrcEncoding;
    wxString text;
    wbXRCExporter exporter(true);
    const wxString path = MakeTempFileName(wxT("xrc"));
    bool loaded = exporter.ExportToString(document, encoding, text) && !path.empty() &&
                  SaveTextFileWithRetry(path, text, project, encoding, true);
    // The shown window keeps the resource while it lives.
    auto resource = std::make_unique<wxXmlResource>(wxXRC_USE_LOCALE);
    if (loaded)
    {
        resource->InitAllHandlers();
        AddLibraryHandlers(*resource);
        AddCustomBookXmlHandler(*resource);
        AddCustomCtrlXmlHandler(*resource);
        wxLogNull quiet;
        loaded = resource->Load(path);
    }
    bool shown = false;
    if (!loaded)
        AskUser(_("Sorry, could not reload this XRC file."), _("XRC Dialog Test"), wxOK | wxICON_WARNING, parent);
    else
    {
        // The resource names the window as the written file does: by the
        // file's own name when an import gave it another identifier.
        const wxString name = wbXRCWindowObjectName(element);
        const wxClassInfo* kind = element->GetClassInfo();
        if (kind == wxCLASSINFO(wbDialogProxy))
            shown = ShowDialog(static_cast<wbDialogProxy*>(element), resource, name, parent);
        else if (kind == wxCLASSINFO(wbFrameProxy))
            shown = ShowFrame(static_cast<wbFrameProxy*>(element), resource, name, parent);
        else if (kind == wxCLASSINFO(wbWizardProxy))
            shown = ShowWizard(resource, name, parent);
    }
    if (!path.empty())
        wxRemoveFile(path);
    return shown;
}
