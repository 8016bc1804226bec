#include "editor/dialogview.h"

#include <wx/aui/auibook.h>
#include <wx/cmdproc.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>
#include <wx/treectrl.h>

#include "editor/designcanvas.h"
#include "framework/projectmanager.h"
#include "framework/viewcontainer.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogView, pmView);

wxBEGIN_EVENT_TABLE(wbDialogView, pmView)
    EVT_MENU(wxID_UNDO, wbDialogView::OnUndo)
    EVT_MENU(wxID_REDO, wbDialogView::OnRedo)
    EVT_UPDATE_UI(wxID_UNDO, wbDialogView::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, wbDialogView::OnUpdateRedo)
    EVT_STC_MODIFIED(wxID_ANY, wbDialogView::OnCodeModified)
wxEND_EVENT_TABLE()

namespace
{
bool GetSetting(const wxString& key, bool defaultValue)
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetConfigBool(key, defaultValue) : defaultValue;
}

// A page that shows nothing yet.
wxWindow* MakeEmptyPage(wxWindow* book)
{
    return new wxPanel(book, wxID_ANY, wxDefaultPosition, wxSize(100, 100), wxTAB_TRAVERSAL | wxBORDER_NONE);
}
}  // namespace

wxBookCtrlBase* wbBookCtrlHolder::GetBookCtrl() const
{
    if (m_notebook)
        return m_notebook;
    return m_auiNotebook;
}

wbDialogView::wbDialogView() : pmView(wxT("Dialog")) {}

wbDialogDocument* wbDialogView::GetElementDocument() const
{
    return wxDynamicCast(GetDocument(), wbDialogDocument);
}

wxCommandProcessor* wbDialogView::GetHistory() const
{
    wbDialogDocument* document = GetElementDocument();
    return document ? document->GetHistory() : nullptr;
}

wxWindow* wbDialogView::GetContentWindow() const
{
    return m_designSurface ? m_designSurface->GetContentWindow() : nullptr;
}

bool wbDialogView::CreateWindows(wxWindow* parent)
{
    auto* container = new pmViewContainerWindow(parent, wxID_ANY, wxPoint(-100, -100), wxSize(100, 100),
                                                wxBORDER_NONE | wxCLIP_CHILDREN);
    container->SetView(this);
    SetViewWindow(container);
    const bool compact = GetSetting(wxT("General/UseCompactPalette"), false);
    if (compact)
        container->HideHeader();

    wxBookCtrlBase* book;
    if (compact)
        book = m_book.m_auiNotebook = new wxAuiNotebook(container, wxID_ANY, wxDefaultPosition, wxSize(1500, 300),
                                                        wxAUI_NB_TAB_SPLIT | wxBORDER_NONE);
    else
        book = m_book.m_notebook = new wxNotebook(container, wxID_ANY, wxDefaultPosition, wxSize(1500, 300), wxNB_TOP,
                                                  wxT("notebook"));
    book->SetMinSize(wxSize(10, 10));
    container->SetContentWindow(book);
    // Page changes go to the window's parents, not to the view.
    book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &wbDialogView::OnNotebookPageChanged, this);
    book->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &wbDialogView::OnAuiNotebookPageChanged, this);

    m_editorWindow = new wxPanel(book, wxID_ANY, wxDefaultPosition, wxSize(1500, 300), wxBORDER_NONE);
    m_designSurface = new wbDialogScrolledWindow(m_editorWindow, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_designSurface, 1, wxEXPAND);
    m_editorWindow->SetSizer(sizer);

    m_headerTab = MakeEmptyPage(book);
    m_implementationTab = MakeEmptyPage(book);
    m_xrcTab = MakeEmptyPage(book);
    m_variablesPage = MakeEmptyPage(book);
    m_eventHandlersPage = MakeEmptyPage(book);

    book->AddPage(m_editorWindow, wxT("Editor"), true);
    book->AddPage(m_headerTab, wxT("h"), false);
    book->AddPage(m_implementationTab, wxT("cpp"), false);
    book->AddPage(m_xrcTab, wxT("xrc"), false);
    book->AddPage(m_variablesPage, wxT("Variables"), false);
    book->AddPage(m_eventHandlersPage, wxT("Event handlers"), false);
    return true;
}

bool wbDialogView::DestroyWindows(wxWindow*)
{
    if (GetToolBarWindow())
        GetToolBarWindow()->Destroy();
    SetToolBarWindow(nullptr);
    if (GetViewWindow())
        GetViewWindow()->Destroy();
    SetViewWindow(nullptr);
    m_designSurface = nullptr;
    m_editorWindow = nullptr;
    m_book.m_notebook = nullptr;
    m_book.m_auiNotebook = nullptr;
    m_headerTab = m_implementationTab = m_xrcTab = nullptr;
    m_variablesPage = m_eventHandlersPage = nullptr;
    m_currentCodeDocument = nullptr;
    return true;
}

bool wbDialogView::Activate()
{
    wbDialogDocument* document = GetElementDocument();
    auto* container = wxDynamicCast(GetViewWindow(), pmViewContainerWindow);
    if (!document || !container)
        return false;
    container->Show();
    if (!GetSetting(wxT("General/UseCompactPalette"), false))
        container->ShowHeader(document->GetDisplayTitle());
    if (GetToolBarWindow())
        GetToolBarWindow()->Show(GetSetting(wxT("ShowDocToolBar"), true));

    m_currentCodeDocument = document;
    bool loadedHere = false;
    if (!document->IsLoaded())
        loadedHere = document->Load();
    TransferFromDocument(document);
    if (GetSetting(wxT("General/ExpandElementsOnSelection"), true))
        ExpandDocumentTree(document);
    if (loadedHere && document->IsModified())
        document->SetModified(false);
    ShowPlatformChoice(document);
    container->LayoutWindows();
    return true;
}

bool wbDialogView::TransferFromDocument(pmDocument* document)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    if (!elementDocument || !elementDocument->GetElement())
        return true;
    elementDocument->GetElement()->CreateLiveWindows(true);
    elementDocument->RelayoutDesignSurface();
    if (wxWindow* content = GetContentWindow())
        content->Show();
    return true;
}

bool wbDialogView::Close(bool hide)
{
    wbDialogDocument* document = GetElementDocument();
    if (document && document->IsModified() && document->IsLoaded())
    {
        document->Save();
        if (document->IsModified())
            document->SetModified(false);
        if (m_currentCodeDocument && m_currentCodeDocument != document)
        {
            m_currentCodeDocument->Save();
            if (m_currentCodeDocument->IsModified())
                m_currentCodeDocument->SetModified(false);
        }
    }
    if (wxWindow* content = GetContentWindow())
        content->Hide();
    if (document && document->GetElement())
        document->GetElement()->DestroyLiveWindows();
    m_currentCodeDocument = nullptr;
    if (hide && GetViewWindow())
        GetViewWindow()->Hide();
    return true;
}

void wbDialogView::SelectDocument(pmDocument* document)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    wbProxy* element = elementDocument ? elementDocument->GetElement() : nullptr;
    if (!element)
        return;
    for (wbProxy* child = element; child->GetParent(); child = child->GetParent())
        child->GetParent()->MakeChildVisible(child);
    if (wxWindow* content = GetContentWindow())
        content->Refresh();
    wbProxy* owner = element->GetFileOwnerProxy();
    auto* ownerDocument = owner ? wxDynamicCast(owner->GetDocument(), wbDialogDocument) : nullptr;
    if (ownerDocument && ownerDocument != m_currentCodeDocument)
        m_currentCodeDocument = ownerDocument;
}

void wbDialogView::SetFocus()
{
    wxBookCtrlBase* book = m_book.GetBookCtrl();
    if (!book)
        return;
    if (book->GetSelection() == PAGE_EDITOR && m_designSurface)
        m_designSurface->SetFocus();
}

void wbDialogView::RebuildDesignSurface()
{
    wbDialogDocument* document = GetElementDocument();
    wbProxy* element = document ? document->GetElement() : nullptr;
    if (!element)
        return;
    element->DestroyLiveWindows();
    element->CreateLiveWindows(true);
    document->RelayoutDesignSurface();
    if (wxWindow* content = GetContentWindow())
        content->Show();
}

void wbDialogView::ExpandDocumentTree(pmDocument* document)
{
    if (!document)
        return;
    pmProjectManager* manager = pmGetProjectManager();
    wxTreeCtrl* tree = manager ? manager->GetProjectTree() : nullptr;
    if (tree && !document->GetChildren().empty() && document->GetTreeItem().IsOk())
        tree->Expand(document->GetTreeItem());
    for (pmDocument* child : document->GetChildren())
        if (wxDynamicCast(child, wbDialogDocument))
            ExpandDocumentTree(child);
}

void wbDialogView::OnPageChanged(int page)
{
    if (page == PAGE_EDITOR && m_designSurface)
        m_designSurface->SetFocus();
}

void wbDialogView::OnNotebookPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == m_book.m_notebook && m_book.m_notebook)
        OnPageChanged(event.GetSelection());
}

void wbDialogView::OnAuiNotebookPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == m_book.m_auiNotebook && m_book.m_auiNotebook)
        OnPageChanged(event.GetSelection());
}

void wbDialogView::OnUndo(wxCommandEvent&)
{
    if (wxCommandProcessor* history = GetHistory())
        history->Undo();
}

void wbDialogView::OnRedo(wxCommandEvent&)
{
    if (wxCommandProcessor* history = GetHistory())
        history->Redo();
}

void wbDialogView::OnUpdateUndo(wxUpdateUIEvent& event)
{
    wxCommandProcessor* history = GetHistory();
    if (!history)
    {
        event.Enable(false);
        return;
    }
    event.SetText(history->GetUndoMenuLabel());
    event.Enable(history->CanUndo());
}

void wbDialogView::OnUpdateRedo(wxUpdateUIEvent& event)
{
    wxCommandProcessor* history = GetHistory();
    if (!history)
    {
        event.Enable(false);
        return;
    }
    event.SetText(history->GetRedoMenuLabel());
    event.Enable(history->CanRedo());
}

// --- the platform box -----------------------------------------------------

namespace
{
// The main toolbar's platform box; the toolbar may be absent.
const wxWindowID kPlatformChoiceId = 1447;

wxComboBox* FindPlatformChoice()
{
    pmProjectManager* manager = pmGetProjectManager();
    wxWindow* frame = manager ? manager->GetCurrentFrame() : nullptr;
    return frame ? wxDynamicCast(frame->FindWindow(kPlatformChoiceId), wxComboBox) : nullptr;
}
}  // namespace

void wbDialogView::ShowPlatformChoice(wbDialogDocument* document)
{
    wbProxy* element = document ? document->GetElement() : nullptr;
    wbProjectDesignSettings settings;
    if (!element || !element->GetProjectSettings(settings))
        return;
    wxComboBox* choice = FindPlatformChoice();
    if (!choice)
        return;
    const wxString platform = settings.m_currentPlatform.empty() ? wxString(wxT("<All platforms>"))
                                                                 : settings.m_currentPlatform;
    m_platformChoiceUpdate = true;
    const int index = choice->FindString(platform, true);
    if (index != wxNOT_FOUND)
        choice->SetSelection(index);
    else
        choice->SetValue(platform);
    m_platformChoiceUpdate = false;
}
