#include "editor/elementpropertyeditor.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/app.h>
#include <wx/cshelp.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/recguard.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "base/ui/windowhelpers.h"
#include "base/ui/windowtree.h"
#include "codegen/imagecode.h"
#include "editor/editorservices.h"
#include "editor/elementtoolids.h"
#include "editor/propertyeditorctrl.h"
#include "editor/valuedialogs.h"
#include "elements/menus/standalonemenubarproxy.h"
#include "elements/menus/standalonemenuproxy.h"
#include "framework/project.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "widgets/besttoolbar.h"

namespace
{
// The pages of the tabbed grid, in order; a property goes on the page its
// category names, else on the first.
const wxChar* const kPages[] = {wxT("Main"), wxT("Class"), wxT("Styles"), wxT("Size"),
                                wxT("Sizer"), wxT("AUI"), wxT("Data Transfer")};
// The initials on the pages' tabs, in their order.
const wxChar* const kPageInitials[] = {wxT("M"), wxT("C"), wxT("St"), wxT("Sz"), wxT("Si"), wxT("A"), wxT("DT")};

// Category rows are named apart from the property rows, which are named
// by label: a category and a property may share a caption ("Size").
const wxChar kCategoryRowPrefix[] = wxT("@category:");

std::vector<wbPropertyEditor*>& Panels()
{
    static std::vector<wbPropertyEditor*> panels;
    return panels;
}

wxColour g_oddRowColour;
wxColour g_evenRowColour;

// Program-wide: an element told of a change may set further properties or
// open a message box whose loop runs idle events.
wxRecursionGuardFlag g_applyingGridValue = 0;
wxRecursionGuardFlag g_applyingChange = 0;

wbEditorWindowSettings* WindowSettings()
{
    return wbGetEditorServices().GetWindowSettings();
}

int SplitterSize()
{
    const wbEditorWindowSettings* settings = WindowSettings();
    return settings ? settings->propertyEditorSplitterSize : 100;
}

bool DescribeElementFlag()
{
    const wbEditorWindowSettings* settings = WindowSettings();
    return settings && settings->describeElement;
}

wxString PageStart()
{
    return wxT("<HTML>") + HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT);
}

// The tool pictures: a frame with the edge or middle the tool is about.
wxBitmap ToolPicture(int id)
{
    wxBitmap bitmap(16, 15);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxGREY_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(1, 1, 14, 13);
    dc.SetPen(wxPen(*wxBLACK, 2));
    switch (id)
    {
    case wbID_ALIGN_LEFT: case wbID_LEFT_BORDER: dc.DrawLine(2, 2, 2, 13); break;
    case wbID_ALIGN_RIGHT: case wbID_RIGHT_BORDER: dc.DrawLine(13, 2, 13, 13); break;
    case wbID_ALIGN_TOP: case wbID_TOP_BORDER: dc.DrawLine(2, 2, 13, 2); break;
    case wbID_ALIGN_BOTTOM: case wbID_BOTTOM_BORDER: dc.DrawLine(2, 12, 13, 12); break;
    case wbID_ALIGN_CENTRE_VERTICALLY: case wbID_EXPAND_VERTICALLY: dc.DrawLine(8, 2, 8, 13); break;
    case wbID_ALIGN_CENTRE_HORIZONTALLY: case wbID_EXPAND_HORIZONTALLY: dc.DrawLine(2, 7, 13, 7); break;
    default: dc.DrawCircle(8, 7, 3); break;
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The tab picture of a property page: the page's initials, so that the
// tabs tell themselves apart.
wxBitmap PagePicture(const wxString& initials)
{
    wxBitmap bitmap(16, 15);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxGREY_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, 16, 15);
    dc.SetFont(wxFont(wxFontInfo(initials.length() > 1 ? 6 : 8).Bold()));
    dc.SetTextForeground(*wxBLACK);
    const wxSize extent = dc.GetTextExtent(initials);
    dc.DrawText(initials, (16 - extent.x) / 2, (15 - extent.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void SortedUnique(wxArrayString& names)
{
    names.Sort();
    for (size_t i = names.size(); i > 1; --i)
        if (names[i - 1] == names[i - 2])
            names.RemoveAt(i - 1);
}
}  // namespace

// --- wbElementPropertyData ------------------------------------------------------

wbProperty* wbElementPropertyData::GetProperty(size_t index) const
{
    return m_element && index < m_element->GetProperties().GetCount() ? m_element->GetProperties().GetNth(index)
                                                                      : nullptr;
}

size_t wbElementPropertyData::GetCount() const
{
    return m_element ? m_element->GetProperties().GetCount() : 0;
}

wbProperty* wbElementPropertyData::FindProperty(const wxString& name) const
{
    return m_element ? m_element->GetProperties().FindProperty(name) : nullptr;
}

wbProperty* wbElementPropertyData::FindPropertyByLabel(const wxString& label) const
{
    return m_element ? m_element->GetProperties().FindPropertyByLabel(label) : nullptr;
}

bool wbElementPropertyData::IsPropertyEnabled(wbProperty* property)
{
    return !m_element || m_element->IsPropertyEditable(property);
}

bool wbElementPropertyData::IsTextEditable(wbProperty* property)
{
    if (!property)
        return false;
    const wxString& kind = property->GetEditorKind();
    return wxPropertyEditorData::IsTextEditable(property) && !kind.StartsWith(wxT("identifier")) &&
           kind != wxT("variable");
}

wxArrayString wbElementPropertyData::GetChoices(wbProperty* property)
{
    if (!property || !m_element)
        return wxArrayString();
    const wxString& kind = property->GetEditorKind();
    wxArrayString names;
    if (kind == wxT("identifier"))
    {
        if (wbProxy* root = m_element->GetRootProxy(true))
            root->CollectIdNames(names, false);
    }
    else if (kind == wxT("variable"))
    {
        m_element->CollectVariableChoices(names);
        return names;
    }
    else if (kind == wxT("identifier-global") || kind == wxT("identifier-toplevel"))
        wbGetModelServices().CollectProjectIdNames(m_element, kind == wxT("identifier-toplevel"), names);
    else
        return wxPropertyEditorData::GetChoices(property);
    if (kind != wxT("identifier-toplevel"))
        for (const wxString& name : GetGlobalIdNames())
            names.Add(name);
    SortedUnique(names);
    return names;
}

bool wbElementPropertyData::GetImageChoices(wxArrayString& choices)
{
    if (!m_element)
        return false;
    wxArrayString files;
    CollectProjectImageNames(m_element, files);
    // Each listed as it is stored when picked: a linked image's whole path
    // is made relative to the project, as the chooser stores it, so that
    // the generated code finds the file whichever way it was picked.
    wbProxy* root = m_element->GetRootProxy(false);
    pmProject* project = root ? root->GetProject() : nullptr;
    const wxString folder = project ? project->GetDataFolder() : wxString();
    for (const wxString& file : files)
        choices.Add(StoredImageFileName(file, folder));
    choices.Sort();
    return true;
}

// --- wbPropertyEditor: construction -------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbPropertyEditor, wxPanel);

wxBEGIN_EVENT_TABLE(wbPropertyEditor, wxPanel)
    EVT_PG_CHANGED(wxID_ANY, wbPropertyEditor::OnGridPropertyChanged)
    EVT_BUTTON(wxID_ANY, wbPropertyEditor::OnEditorButton)
    EVT_PG_SELECTED(wxID_ANY, wbPropertyEditor::OnGridPropertySelected)
    EVT_PG_PAGE_CHANGED(wxID_ANY, wbPropertyEditor::OnGridPageChanged)
    EVT_PG_DOUBLE_CLICK(wxID_ANY, wbPropertyEditor::OnPropertyDoubleClick)
    EVT_PG_ITEM_EXPANDED(wxID_ANY, wbPropertyEditor::OnGridItemToggled)
    EVT_PG_ITEM_COLLAPSED(wxID_ANY, wbPropertyEditor::OnGridItemToggled)
    EVT_IDLE(wbPropertyEditor::OnIdle)
    EVT_SYS_COLOUR_CHANGED(wbPropertyEditor::OnSysColourChanged)
    EVT_TOOL(wbID_INSERT_SIZER, wbPropertyEditor::OnInsertSizer)
    EVT_UPDATE_UI(wbID_INSERT_SIZER, wbPropertyEditor::OnUpdateInsertSizer)
wxEND_EVENT_TABLE()

wbPropertyEditor::wbPropertyEditor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel"))
{
    m_tabbed = wbGetEditorConfigBool(pmManagerOfWindow(parent), wxT("General/UseTabbedPropertyEditor"), true);
    CreateControls();
    UpdatePropertyColours(false, pmManagerOfWindow(parent));
    Panels().push_back(this);
    SetMinSize(wxSize(50, 50));
}

wbPropertyEditor::~wbPropertyEditor()
{
    auto& panels = Panels();
    panels.erase(std::remove(panels.begin(), panels.end(), this), panels.end());
}

void wbPropertyEditor::CreateControls()
{
    m_title = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY,
                             wxDefaultValidator, wxT("text"));
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    if (!wbGetEditorConfigBool(pmManagerOfWindow(this), wxT("General/UseClassicElementToolBars"), false))
    {
        CreateSizerMenu();
        CreateElementToolBar();
        mainSizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);
    }
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(m_title, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    mainSizer->Add(titleRow, 0, wxEXPAND, 0);

    const int sash = SplitterSize();
    m_splitter = new wxSplitterWindow(this, wbID_PROPERTY_EDITOR_SPLITTER, wxDefaultPosition, wxSize(500, 400),
                                      wxBORDER_NONE, wxT("splitter"));
    m_splitter->SetWindowStyle(m_splitter->GetWindowStyle() & ~wxTAB_TRAVERSAL);
    m_splitter->SetMinimumPaneSize(10);

    m_description.Create(m_splitter, wbID_PROPERTY_EDITOR_DESCRIPTION, GetControlBorderStyle());

    wxWindow* grid;
    if (m_tabbed)
    {
        m_manager = new wxPropertyGridManager(m_splitter, wbID_PROPERTY_EDITOR_GRID, wxDefaultPosition,
                                              wxSize(500, 100),
                                              wxTAB_TRAVERSAL | wxPG_TOOLBAR | wxPG_HIDE_MARGIN,
                                              wxT("wxPropertyGridManager"));
        for (size_t i = 0; i < WXSIZEOF(kPages); ++i)
            m_manager->AddPage(kPages[i], PagePicture(kPageInitials[i]));
        m_manager->SelectPage(0);
        grid = m_manager;
    }
    else
    {
        m_grid = new wxPropertyGridEx(m_splitter, wbID_PROPERTY_EDITOR_GRID, wxDefaultPosition, wxSize(100, 100),
                                      wxTAB_TRAVERSAL, wxT("wxPropertyGrid"));
        grid = m_grid;
    }
    RegisterComboBoxAndButtonEditor();
    m_splitter->SplitHorizontally(m_description.GetWindow(), grid, sash);
    const wbEditorWindowSettings* settings = WindowSettings();
    if (!settings || !settings->showDescriptionWindow)
        m_splitter->Unsplit(m_description.GetWindow());
    mainSizer->Add(m_splitter, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(mainSizer);

    if (wxHelpProvider* help = wxHelpProvider::Get())
    {
        help->AddHelp(m_title, _("The title of the element being edited."));
        help->AddHelp(grid, _("Shows the properties of the selected element."));
        help->AddHelp(m_description.GetWindow(),
                      _("Shows a description of the selected property, or a summary of the whole element."));
    }
    m_description.SetPage(PageStart() + wxT("</BODY></HTML>"));
}

void wbPropertyEditor::CreateSizerMenu()
{
    m_sizerMenu = std::make_unique<wxMenu>();
    wxMenu* menu = m_sizerMenu.get();
    // The sizer kinds in palette order, each with its accelerator less Ctrl.
    std::vector<const wbElementKind*> sizers;
    for (const wbElementKind& kind : wbGetElementKinds())
        if (strcmp(kind.GetCategory(), "Sizers") == 0)
            sizers.push_back(&kind);
    std::stable_sort(sizers.begin(), sizers.end(), [](const wbElementKind* a, const wbElementKind* b) {
        return a->GetPaletteRank() < b->GetPaletteRank();
    });
    for (const wbElementKind* kind : sizers)
    {
        wxString label = wxGetTranslation(wxString::FromUTF8(kind->GetName()));
        wxString accelerator = wxString::FromUTF8(kind->GetAccelerator());
        accelerator.Replace(wxT("Ctrl+"), wxEmptyString);
        if (!accelerator.empty())
            label = AdjustMenuLabel(label + wxT("\t") + accelerator);
        menu->Append(kind->GetId(), label);
    }
    struct Item
    {
        int id;
        const char* label;
    };
    const Item groups[][4] = {
        {{wbID_ALIGN_LEFT, "Align Left"}, {wbID_ALIGN_RIGHT, "Align Right"},
         {wbID_ALIGN_CENTRE_HORIZONTALLY, "Align Centre Horizontally"},
         {wbID_EXPAND_HORIZONTALLY, "Expand Horizontally"}},
        {{wbID_ALIGN_TOP, "Align Top"}, {wbID_ALIGN_BOTTOM, "Align Bottom"},
         {wbID_ALIGN_CENTRE_VERTICALLY, "Align Centre Vertically"}, {wbID_EXPAND_VERTICALLY, "Expand Vertically"}},
        {{wbID_LEFT_BORDER, "Left Border"}, {wbID_TOP_BORDER, "Top Border"}, {wbID_RIGHT_BORDER, "Right Border"},
         {wbID_BOTTOM_BORDER, "Bottom Border"}},
    };
    for (const auto& group : groups)
    {
        menu->AppendSeparator();
        for (const Item& item : group)
            menu->AppendCheckItem(item.id, wxGetTranslation(item.label));
    }
    menu->AppendSeparator();
    menu->AppendCheckItem(wbID_TOGGLE_STRETCH_FACTOR, _("Stretch Factor"));
}

void wbPropertyEditor::CreateElementToolBar()
{
    m_toolBar = new wxBestToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER | wxTB_NOALIGN);
    m_toolBar->SetName(wxT("PropertyEditorToolBar"));
    if (wxNotebook* notebook = FindParentNotebook(this))
        m_toolBar->SetBackgroundColour(notebook->GetThemeBackgroundColour());
    struct Tool
    {
        int id;  // 0: a separator
        wxItemKind kind;
        const char* help;
    };
    const Tool tools[] = {
        {wbID_INSERT_SIZER, wxITEM_NORMAL, "Insert a sizer"},
        {0, wxITEM_SEPARATOR, nullptr},
        {wbID_ALIGN_LEFT, wxITEM_CHECK, "Align left"},
        {wbID_ALIGN_RIGHT, wxITEM_CHECK, "Align right"},
        {wbID_ALIGN_CENTRE_HORIZONTALLY, wxITEM_CHECK, "Align centre horizontally"},
        {wbID_EXPAND_HORIZONTALLY, wxITEM_CHECK, "Expand horizontally"},
        {0, wxITEM_SEPARATOR, nullptr},
        {wbID_ALIGN_TOP, wxITEM_CHECK, "Align top"},
        {wbID_ALIGN_BOTTOM, wxITEM_CHECK, "Align bottom"},
        {wbID_ALIGN_CENTRE_VERTICALLY, wxITEM_CHECK, "Align centre vertically"},
        {wbID_EXPAND_VERTICALLY, wxITEM_CHECK, "Expand vertically"},
        {0, wxITEM_SEPARATOR, nullptr},
        {wbID_LEFT_BORDER, wxITEM_CHECK, "Left border"},
        {wbID_TOP_BORDER, wxITEM_CHECK, "Top border"},
        {wbID_RIGHT_BORDER, wxITEM_CHECK, "Right border"},
        {wbID_BOTTOM_BORDER, wxITEM_CHECK, "Bottom border"},
        {0, wxITEM_SEPARATOR, nullptr},
        {wbID_TOGGLE_STRETCH_FACTOR, wxITEM_CHECK, "Toggle the stretch factor"},
        {0, wxITEM_SEPARATOR, nullptr},
        {wbID_DESCRIBE_ELEMENT, wxITEM_CHECK, "Describe the selected item."},
        {wbID_HELP_ON_CLASS, wxITEM_NORMAL, "Show wxWidgets help on this class."},
    };
    for (const Tool& tool : tools)
    {
        if (tool.kind == wxITEM_SEPARATOR)
        {
            m_toolBar->AddSeparator();
            continue;
        }
        // The label is not drawn on the bar; the menu of the tools that do
        // not fit shows it, which would otherwise list bare check boxes.
        wxString label = wxGetTranslation(tool.help);
        if (label.EndsWith(wxT(".")))
            label.RemoveLast();
        m_toolBar->AddTool(tool.id, label, ToolPicture(tool.id), wxNullBitmap, tool.kind,
                           wxGetTranslation(tool.help));
    }
    m_toolBar->Realize();
}

// --- showing an element ----------------------------------------------------------

wxPropertyGrid* wbPropertyEditor::GetGrid() const
{
    return m_manager ? m_manager->GetGrid() : m_grid;
}

wxPropertyGridInterface* wbPropertyEditor::Rows() const
{
    if (m_manager)
        return m_manager;
    return m_grid;
}

wxString wbPropertyEditor::GetRowName(const wbProperty* property)
{
    return property ? property->GetLabel() : wxString();
}

wxPGProperty* wbPropertyEditor::FindRow(const wbProperty* property) const
{
    return property ? Rows()->GetPropertyByName(GetRowName(property)) : nullptr;
}

wxPGProperty* wbPropertyEditor::AppendRow(const wbProperty* property, wxPGProperty* row)
{
    if (m_manager)
    {
        int page = m_manager->GetPageByName(property->GetCategory());
        if (page == wxNOT_FOUND)
            page = 0;
        m_manager->SelectPage(page);
        return m_manager->GetPage(page)->Append(row);
    }
    wxString caption = GetCategoryDisplayName(property->GetCategory());
    if (caption.empty())
        caption = wxT("Basic");
    wxPGProperty* category = m_grid->GetPropertyByName(kCategoryRowPrefix + caption);
    if (!category)
        category = m_grid->Append(new wxPropertyCategory(caption, kCategoryRowPrefix + caption));
    return m_grid->AppendIn(category, row);
}

void wbPropertyEditor::ShowProperties(wbProxy* element)
{
    const int page = m_manager ? m_manager->GetSelectedPage() : 0;
    wxWindow* focus = wxWindow::FindFocus();
    const bool focusInEditor = focus && GetGrid()->GetEditorControl() == focus;
    ClearProperties();
    if (element)
    {
        m_element = element;
        m_data.SetElement(element);
        UpdateTitle();
        if (DescribeElementFlag())
            UpdateDescription(element);
        wbProperties& properties = element->GetProperties();
        if (m_manager)
        {
            // Frozen while it fills, as the plain grid below: each row's
            // colour would otherwise repaint the grid at once, and with it
            // every pending part of the frame, the design surface too,
            // before the toolkit has laid out what the last step put there
            // (a property sheet's new page and its tab).
            wxWindowUpdateLocker filling(m_manager);
            for (size_t i = 0; i < properties.GetCount(); ++i)
                AddProperty(properties.GetNth(i), false);
            m_manager->SelectPage(page);
            wxPGProperty* row =
                m_selectedPropertyName.empty() ? nullptr : m_manager->GetPropertyByName(m_selectedPropertyName);
            if (row && m_manager->GetPage(page)->GetStatePtr() == row->GetParentState())
            {
                m_manager->SelectProperty(row, focusInEditor);
                m_manager->EnsureVisible(row);
            }
            // Each page fits its labels, but the values keep at least half
            // the grid: the sizer page's long flag names would squeeze them
            // to a few letters.
            const int width = m_manager->GetGrid()->GetClientSize().x;
            for (size_t i = 0; i < m_manager->GetPageCount(); ++i)
            {
                wxPropertyGridPage* shown = m_manager->GetPage(i);
                shown->FitColumns();
                if (width > 0 && shown->GetSplitterPosition() > width / 2)
                    shown->SetSplitterPosition(width / 2);
            }
        }
        else
        {
            m_grid->Freeze();
            BuildCategoryTable();
            for (size_t i = 0; i < m_categories.GetCount(); ++i)
            {
                const wxString& caption = m_categories.GetCaption(i);
                if (!m_grid->GetPropertyByName(kCategoryRowPrefix + caption))
                    m_grid->Append(new wxPropertyCategory(caption, kCategoryRowPrefix + caption));
            }
            for (size_t i = 0; i < properties.GetCount(); ++i)
                AddProperty(properties.GetNth(i), false);
            wxPGProperty* row =
                m_selectedPropertyName.empty() ? nullptr : m_grid->GetPropertyByName(m_selectedPropertyName);
            if (row)
            {
                m_grid->SelectProperty(row, false);
                m_grid->EnsureVisible(row);
            }
            m_grid->SetSplitterLeft(true);
            m_grid->Thaw();
        }
    }
    // The row selected again for the new element names its own property.
    DescribeSelectedRow();
    if (m_manager)
    {
        // The current grid lays its rows out again.
        wxPropertyGrid* grid = m_manager->GetGrid();
        wxSizeEvent size(grid->GetSize(), grid->GetId());
        size.SetEventObject(grid);
        grid->GetEventHandler()->ProcessEvent(size);
    }
}

void wbPropertyEditor::ClearProperties()
{
    CommitEdit();
    if (m_manager)
    {
        for (size_t i = 0; i < m_manager->GetPageCount(); ++i)
            m_manager->ClearPage(i);
    }
    else
        m_grid->Clear();
    m_element = nullptr;
    m_data.SetElement(nullptr);
    m_pendingChange.clear();
    m_description.SetPage(PageStart() + wxT("</BODY></HTML>"));
    m_title->ChangeValue(wxEmptyString);
}

void wbPropertyEditor::BuildCategoryTable()
{
    m_categories.Clear();
    AddCategory(wxT("Basic"), wxT("Basic"));
    AddCategory(wxT("Class"), wxT("Class and Files"));
    AddCategory(wxT("Styles"), wxT("Styles"));
    AddCategory(wxT("Size"), wxT("Size"));
    AddCategory(wxT("Sizer"), wxT("Size"));
    AddCategory(wxT("Data Transfer"), wxT("Data Transfer"));
    AddCategory(wxT("AUI"), wxT("AUI"));
    if (!m_element)
        return;
    wbProperties& properties = m_element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wxString& category = properties.GetNth(i)->GetCategory();
        if (properties.GetNth(i)->IsDefinedByClass() && !category.empty() &&
            !m_categories.Contains(category))
            AddCategory(category, category);
    }
}

void wbPropertyEditor::AddCategory(const wxString& key, const wxString& caption)
{
    m_categories.Add(key, caption);
}

wxString wbPropertyEditor::GetCategoryDisplayName(const wxString& key) const
{
    return m_categories.GetCaptionOf(key);
}

bool wbPropertyEditor::AddProperty(wbProperty* property, bool skipColour)
{
    // Properties the class does not define stay with the element, unseen,
    // and are saved back as they came.
    if (!property || !property->IsDefinedByClass())
        return true;
    wxPGProperty* row = FindRow(property);
    const bool isNew = row == nullptr;
    const wxPGEditor* editor = nullptr;
    row = MakePropertyRow(*property, row, &m_data, editor);
    if (isNew)
        row = AppendRow(property, row);
    wxPropertyGridInterface* rows = Rows();
    if (editor && row->GetEditorClass() != editor)
        rows->SetPropertyEditor(row, editor);
    if (!skipColour)
        rows->SetPropertyBackgroundColour(row, GetRowColour(row));
    rows->EnableProperty(row, m_data.IsPropertyEnabled(property));
    if (!isNew)
        rows->RefreshProperty(row);
    return true;
}

wxColour wbPropertyEditor::GetRowColour(wxPGProperty* row) const
{
    return row && row->GetIndexInParent() % 2 ? g_oddRowColour : g_evenRowColour;
}

void wbPropertyEditor::UpdateAllProperties(bool skipColours)
{
    if (!m_element)
        return;
    const int page = m_manager ? m_manager->GetSelectedPage() : 0;
    wbProperties& properties = m_element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
        AddProperty(properties.GetNth(i), skipColours);
    if (m_manager && m_manager->GetSelectedPage() != page)
        m_manager->SelectPage(page);
    // The title names the element by its identifier, which may have changed.
    UpdateTitle();
    if (DescribeElementFlag())
        UpdateDescription(m_element);
}

void wbPropertyEditor::UpdateTitle()
{
    if (!m_element)
        return;
    wxString title = m_element->GetWxClassName();
    const wxString id = m_element->HasProperty(wbPROP_ID_NAME) ? m_element->GetPropertyString(wbPROP_ID_NAME)
                                                                : wxString();
    if (!id.empty())
        title += wxT(": ") + id;
    m_title->ChangeValue(title);
}

void wbPropertyEditor::UpdateDescription(wbProxy* element)
{
    if (!element)
    {
        m_description.SetPage(PageStart() + wxT("</BODY></HTML>"));
        return;
    }
    const wxString description = element->GetDescription();
    const wxString sizer = element->DescribeSizerFlags();
    wxString page = PageStart() + wxT("<FONT SIZE=-1>") + description;
    if (!description.empty() && !sizer.empty())
        page += wxT("<P>");
    m_description.SetPage(page + sizer + wxT("</FONT></BODY></HTML>"));
}

void wbPropertyEditor::ShowDescriptionPane(bool show)
{
    if (show)
    {
        m_description.GetWindow()->Show();
        if (!m_splitter->IsSplit())
            m_splitter->SplitHorizontally(m_description.GetWindow(), m_splitter->GetWindow1(), SplitterSize());
    }
    else if (m_splitter->IsSplit())
        m_splitter->Unsplit(m_description.GetWindow());
}

void wbPropertyEditor::FocusGrid()
{
    GetGrid()->SetFocus();
}

void wbPropertyEditor::UpdatePropertyColours(bool refreshAll, pmProjectManager* manager)
{
    g_oddRowColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    g_evenRowColour = wbGetEditorConfigBool(manager, wxT("General/ColourProperties"), true) ? wxColour(240, 240, 240) : g_oddRowColour;
    if (refreshAll)
        for (wbPropertyEditor* panel : Panels())
            panel->UpdateAllProperties(false);
}

// --- from the grid to the element ------------------------------------------------------

wbProperty* wbPropertyEditor::GetSelectedProperty(wxPGProperty** rowOut)
{
    wxPGProperty* row = m_element ? GetGrid()->GetSelection() : nullptr;
    if (rowOut)
        *rowOut = row;
    if (!row || row->IsCategory())
        return nullptr;
    wbProperty* property = m_data.FindProperty(row->GetName());
    return property ? property : m_data.FindPropertyByLabel(row->GetName());
}

bool wbPropertyEditor::IsTextEditable(wbProperty* property)
{
    return property && !property->GetEditorKind().empty() && property->GetEditorKind() != wxT("choice");
}

void wbPropertyEditor::OnGridPropertyChanged(wxPropertyGridEvent& event)
{
    // Applied at the next idle time: the rows may be rebuilt then, not
    // while the grid is still handling its own event.
    const wxString name = event.GetProperty() ? event.GetProperty()->GetName() : wxString();
    if (!m_element || name.empty())
        return;
    m_pendingChange = name;
    wxWakeUpIdle();
}

void wbPropertyEditor::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_element || m_pendingChange.empty())
        return;
    wbProperty* property = m_data.FindProperty(m_pendingChange);
    if (!property)
        property = m_data.FindPropertyByLabel(m_pendingChange);
    m_pendingChange.clear();
    if (property)
        ApplyGridValue(property);
}

void wbPropertyEditor::ApplyGridValue(wbProperty* property)
{
    const wxRecursionGuard guard(g_applyingGridValue);
    if (guard.IsInside() || !m_element || !property)
        return;
    wxPGProperty* row = FindRow(property);
    if (!row)
        return;
    wxVariant value;
    if (!RowToPropertyValue(*property, row, value, this))
    {
        // Refused: the row shows the value the element kept.
        AddProperty(property, true);
        return;
    }
    ApplyPropertyChange(m_element, property, value);
}

void wbPropertyEditor::CommitEdit()
{
    wxPropertyGrid* grid = GetGrid();
    if (!grid)
        return;
    grid->ClearSelection(true);
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    wxIdleEvent idle;
    OnIdle(idle);
}

bool wbPropertyEditor::ApplyPropertyChange(wbProxy* element, wbProperty* property, const wxVariant& value)
{
    const wxRecursionGuard guard(g_applyingChange);
    if (guard.IsInside() || !element || !property)
        return false;
    ChangeElementPropertyValue(element, property->GetName(), value, nullptr, _("Change ") + property->GetLabel());
    if (element == m_element)
        UpdateAllProperties(true);
    return true;
}

bool wbPropertyEditor::ApplySetterChange(wbProxy* element, wbProperty* property, const wxVariant& value)
{
    return !IsElementPropertyChangeInProgress() && ApplyPropertyChange(element, property, value);
}

// --- dialogs ---------------------------------------------------------------------------

bool wbPropertyEditor::EditProperty(wxWindow* parent)
{
    pmProjectManager* manager = pmManagerOfWindow(this);
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    wxPGProperty* row = nullptr;
    wbProperty* property = GetSelectedProperty(&row);
    if (!project || !property || !row || !IsTextEditable(property))
        return false;
    const wxString kind = property->GetEditorKind();
    wxWindow* frame = manager->FindTopLevelFrame();
    wxString result;
    if (!ChooseElementPropertyValue(kind == wxT("image") ? parent : frame, kind, property->GetLabel(),
                                    row->GetValueAsString(wxPG_FULL_VALUE), project->GetDataFolder(), result))
        return false;
    SetRowText(property, result);
    ApplyGridValue(property);
    return true;
}

void wbPropertyEditor::SetRowText(const wbProperty* property, const wxString& text)
{
    if (wxPGProperty* row = FindRow(property))
        Rows()->SetPropertyValueString(row, text);
}

bool wbPropertyEditor::EditMainProperty(wbProxy* element)
{
    const wxString name = element ? element->GetMainPropertyName() : wxString();
    if (name.empty())
        return false;
    wbProperty* property = element->GetProperties().FindProperty(name);
    if (!property)
        property = element->GetProperties().FindPropertyByLabel(name);
    wxPGProperty* row = FindRow(property);
    if (!row)
        return false;
    if (m_manager)
    {
        m_manager->SelectProperty(row, false);
        m_manager->EnsureVisible(row);
    }
    else
        m_grid->SelectProperty(row, false);
    DescribeSelectedRow();
    pmProjectManager* manager = pmManagerOfWindow(this);
    EditProperty(manager ? manager->FindTopLevelFrame() : nullptr);
    return true;
}

// --- events ------------------------------------------------------------------------------

void wbPropertyEditor::OnEditorButton(wxCommandEvent&)
{
    wxWindow* window = this;
    while (window && !wxDynamicCast(window, wxFrame) && !wxDynamicCast(window, wxDialog))
        window = window->GetParent();
    EditProperty(window);
}

void wbPropertyEditor::OnPropertyDoubleClick(wxPropertyGridEvent&)
{
    pmProjectManager* manager = pmManagerOfWindow(this);
    EditProperty(manager ? manager->FindTopLevelFrame() : nullptr);
}

void wbPropertyEditor::DescribeSelectedRow()
{
    if (DescribeElementFlag() || !m_element)
        return;
    wxPGProperty* row = GetGrid()->GetSelection();
    wbProperty* property = nullptr;
    if (row && !row->IsCategory())
    {
        property = m_data.FindProperty(row->GetName());
        if (!property)
            property = m_data.FindPropertyByLabel(row->GetName());
    }
    // A category row, or one that names no property, leaves the page as it
    // is: the description of the row chosen before stays to be read.
    if (property)
        m_description.SetPage(PageStart() + wxT("<FONT SIZE=-1>") + property->GetHelpText() +
                              wxT("</FONT></BODY></HTML>"));
}

void wbPropertyEditor::OnGridPropertySelected(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row && !row->IsCategory())
        m_selectedPropertyName = row->GetName();
    DescribeSelectedRow();
}

void wbPropertyEditor::OnGridPageChanged(wxPropertyGridEvent& event)
{
    // Each page keeps its own selected row, which the grid shows without a
    // selection event of its own. The text of the row on the page left goes
    // with that page.
    if (!DescribeElementFlag() && m_element)
        m_description.SetPage(PageStart() + wxT("</BODY></HTML>"));
    DescribeSelectedRow();
    event.Skip();
}

void wbPropertyEditor::OnGridItemToggled(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_tabbed || !row)
        return;
    wxString key = row->GetName();
    key.StartsWith(kCategoryRowPrefix, &key);
    m_categories.SetExpanded(key, row->IsExpanded() && row->GetChildCount() > 0);
}

void wbPropertyEditor::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    UpdatePropertyColours(true, pmManagerOfWindow(this));
    event.Skip();
}

void wbPropertyEditor::OnInsertSizer(wxCommandEvent&)
{
    if (m_sizerMenu)
        PopupMenu(m_sizerMenu.get(), ScreenToClient(wxGetMousePosition()));
}

void wbPropertyEditor::OnUpdateInsertSizer(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmManagerOfWindow(this);
    auto* document = manager ? wxDynamicCast(manager->GetSelectedObject(2), wbDialogDocument) : nullptr;
    wbProxy* element = document ? document->GetElement() : nullptr;
    event.Enable(element && !wxDynamicCast(element, wbStandaloneMenuBarProxy) &&
                 !wxDynamicCast(element, wbStandaloneMenuProxy) &&
                 (element->IsContainer() || (element->GetParent() && element->GetParent()->IsContainer())));
}
