/*
 * Runs a five-page wizard that gathers a window's data class settings, then writes them to the
 * window and its class files. Each page keeps its answers in its own members, which generic
 * validators tie to the controls; the wizard's setters write straight into those members. The
 * caller presets values, calls Run and, on true, hands the wizard to ApplyDataExchangeWizard while
 * it still exists. Pages find the wizard through one file-wide pointer, and the location chosen on
 * the second page decides the suggested data source and whether the file name page appears.
 */
#include "tools/dataexchangewizard.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/files/fileops.h"
#include "base/resources/appresources.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/windowtree.h"
#include "codegen/dataclass.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/propertynames.h"
#include "model/proxy.h"

const wxChar wbDATA_CLASS_EXTERNAL[] = wxT("<None>");
const wxChar wbDATA_CLASS_THIS[] = wxT("<This>");

namespace
{
// The wizard registered last, not owned here; the destructor clears the entry only if it is the
// wizard's own.
wbDataExchangeWizard* g_current = nullptr;
wxAppResources* g_resources = nullptr;

const wxChar* const kPictureResource = wxT("../resources/dataexchangewizard.png");
const wxChar* const kPictureMember = wxT("dataexchangewizard.png");

// Property names as ApplyDataExchangeWizard writes them; a changed spelling would store the value
// under another property.
const wxChar* const kDataClassHeader = wxT("Data class header filename");
const wxChar* const kDataClassImplementation = wxT("Data class implementation filename");
const wxChar* const kDataClassManager = wxT("Data class manager window");
const wxChar* const kDataSource = wxT("Data source");

// Texts that only explain give way on small displays.
const int kSmallDisplayHeight = 600;

// Has to come before FinishPage, which fits the page to the sizer made here. SetSizer hands that
// sizer to the page, which deletes it.
wxBoxSizer* StartPage(wxWizardPageSimple* page, const wxString& heading)
{
    page->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    auto* top = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(top);
    auto* title = new wxStaticText(page, wxID_STATIC, heading);
    title->SetFont(title->GetFont().Bold().Larger());
    top->Add(title, 0, wxALIGN_LEFT | wxALL, 5);
    return top;
}

// Explanations are created even on a small display and then hidden, since a hidden window takes no
// room in a sizer. Instructions pass false and stay visible.
void AddText(wxWizardPageSimple* page, wxSizer* sizer, const wxString& text, bool explanation, int indent = 0)
{
    auto* label = new wxStaticText(page, wxID_STATIC, text);
    sizer->Add(label, 0, wxALIGN_LEFT | wxALL | wxLEFT, 5 + indent);
    if (explanation && IsSmallDisplay(kSmallDisplayHeight))
        label->Hide();
}

// The validator holds the address of value, not a copy: it fills the field from there and writes
// the edit back. The string has to live as long as the field, so callers pass members of the page.
wxTextCtrl* AddField(wxWizardPageSimple* page, wxSizer* sizer, const wxString& label, int id, wxString* value)
{
    sizer->Add(new wxStaticText(page, wxID_STATIC, label), 0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* field = new wxTextCtrl(page, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxGenericValidator(value));
    sizer->Add(field, 0, wxGROW | wxALL, 5);
    return field;
}

// Called once the page's constructor has filled its sizer. Entering every page in the page area
// sizer lets the wizard size itself for the largest page, not just the first one shown.
void FinishPage(wxWizard* wizard, wxWizardPageSimple* page)
{
    page->GetSizer()->Fit(page);
    wizard->GetPageAreaSizer()->Add(page);
}
}  // namespace

// --- the wizard ----------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbDataExchangeWizard, wxScrollingWizard)
    EVT_WIZARD_HELP(ID_WIZARD, wbDataExchangeWizard::OnHelp)
wxEND_EVENT_TABLE()

wbDataExchangeWizard::wbDataExchangeWizard(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    // A second wizard would replace this entry, so the pages' lookups work for one wizard at a
    // time.
    g_current = this;
    // The help button is made inside Create, so the extra style has to be set before it.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
    Create(parent, id, _("Data Exchange Wizard"), GetBitmapResource(kPictureResource), pos,
           wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    m_classPage = new wbDataExchangeWizardClassPage(this);
    FinishPage(this, m_classPage);
    m_locationPage = new wbDataExchangeWizardClassLocationPage(this);
    FinishPage(this, m_locationPage);
    m_dataSourcePage = new wbDataExchangeWizardDataSourcePage(this);
    FinishPage(this, m_dataSourcePage);
    m_filenamePage = new wbDataExchangeWizardFilenamePage(this);
    FinishPage(this, m_filenamePage);
    m_finishPage = new wbDataExchangeWizardFinishPage(this);
    FinishPage(this, m_finishPage);
    // Chain links both directions. This is the full route for a new data class; for the other two
    // choices GetNext of the data source page and GetPrev of the finish page step around the file
    // name page.
    wxWizardPageSimple::Chain(m_classPage, m_locationPage);
    wxWizardPageSimple::Chain(m_locationPage, m_dataSourcePage);
    wxWizardPageSimple::Chain(m_dataSourcePage, m_filenamePage);
    wxWizardPageSimple::Chain(m_filenamePage, m_finishPage);
    UseGuiFontForBoldLabels(this, true);
}

wbDataExchangeWizard::~wbDataExchangeWizard()
{
    // If a later wizard has registered itself meanwhile, its entry stays. Clearing the own entry
    // keeps pages from finding a destroyed wizard.
    if (g_current == this)
        g_current = nullptr;
}

wbDataExchangeWizard* wbDataExchangeWizard::GetCurrent()
{
    return g_current;
}

void wbDataExchangeWizard::SetResources(wxAppResources* resources)
{
    g_resources = resources;
}

wxBitmap wbDataExchangeWizard::GetBitmapResource(const wxString& name)
{
    wxBitmap bitmap;
    if (name == kPictureResource && g_resources)
        g_resources->LoadBitmap(bitmap, kPictureMember, wxBITMAP_TYPE_PNG);
    return bitmap;
}

// The accessors work on page members, not on controls. A value set before Run shows when its page
// is filled, and typed text is seen here once the page has transferred its data back.
void wbDataExchangeWizard::SetDataClassName(const wxString& name) { m_classPage->m_dataClassName = name; }
wxString wbDataExchangeWizard::GetDataClassName() const { return m_classPage->m_dataClassName; }
void wbDataExchangeWizard::SetBaseClassName(const wxString& name) { m_classPage->m_baseClassName = name; }
wxString wbDataExchangeWizard::GetBaseClassName() const { return m_classPage->m_baseClassName; }
void wbDataExchangeWizard::SetHeaderFilename(const wxString& name) { m_filenamePage->m_headerFilename = name; }
wxString wbDataExchangeWizard::GetHeaderFilename() const { return m_filenamePage->m_headerFilename; }
void wbDataExchangeWizard::SetImplementationFilename(const wxString& name)
{
    m_filenamePage->m_implementationFilename = name;
}
wxString wbDataExchangeWizard::GetImplementationFilename() const { return m_filenamePage->m_implementationFilename; }
void wbDataExchangeWizard::SetDataSource(const wxString& source) { m_dataSourcePage->m_dataSource = source; }
wxString wbDataExchangeWizard::GetDataSource() const { return m_dataSourcePage->m_dataSource; }
void wbDataExchangeWizard::SetManagerWindow(const wxString& window) { m_locationPage->m_managerWindow = window; }
bool wbDataExchangeWizard::IsNewDataClass() const { return m_locationPage->m_newClass; }
bool wbDataExchangeWizard::IsOtherWindowDataClass() const { return m_locationPage->m_otherWindow; }
bool wbDataExchangeWizard::IsExternalDataClass() const { return m_locationPage->m_external; }

// Decides by the flags before looking at the text, so a window class left in the field counts only
// while that option is chosen. With m_otherWindow alone set and the text MyWizard the result is
// MyWizard; with m_newClass alone set it is <This>.
wxString wbDataExchangeWizard::GetManagerWindow() const
{
    if (m_locationPage->m_external)
        return wbDATA_CLASS_EXTERNAL;
    if (m_locationPage->m_otherWindow)
        return m_locationPage->m_managerWindow;
    return wbDATA_CLASS_THIS;
}

// The reverse of GetManagerWindow: turns the stored text into exactly one set flag. <None> gives
// external, an empty text or <This> a new class, and other text, such as MyWizard, another
// window's class.
void wbDataExchangeWizard::PresetLocation()
{
    const wxString& manager = m_locationPage->m_managerWindow;
    m_locationPage->m_external = manager == wbDATA_CLASS_EXTERNAL;
    m_locationPage->m_newClass = manager.empty() || manager == wbDATA_CLASS_THIS;
    m_locationPage->m_otherWindow = !m_locationPage->m_external && !m_locationPage->m_newClass;
}

// Presets have to be in place before the call, as the options are derived from the manager window
// text at this moment.
bool wbDataExchangeWizard::Run()
{
    PresetLocation();
    return RunWizard(m_classPage);
}

// The event table binds this to ID_WIZARD, the constructor's default id. Without a project manager
// for the window the click does nothing.
void wbDataExchangeWizard::OnHelp(wxWizardEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("Data transfer wizard"), this);
}

// --- the pages ------------------------------------------------------------------------

wbDataExchangeWizardClassPage::wbDataExchangeWizardClassPage(wxWizard* parent) : wxWizardPageSimple(parent)
{
    wxBoxSizer* top = StartPage(this, _("Welcome to the Data Transfer Wizard"));
    AddText(this, top,
            _("This wizard will help you add data transfer to your window class.\n\nInstead of adding data "
              "variables to the window class, you can use\na separate data class, and add variables to this "
              "instead.\nFormwrighter will generate and maintain the class; when adding\nvariables, you must just "
              "remember to check \"Add to data class\"\nin the Variables editor."),
            true);
    AddText(this, top, _("First, choose a data class and its base class."), false);
    AddField(this, top, _("&Data class name:"), wbDataExchangeWizard::ID_DATA_CLASS_NAME, &m_dataClassName);
    AddField(this, top, _("&Base class name:"), wbDataExchangeWizard::ID_BASE_CLASS_NAME, &m_baseClassName);
}

wxBEGIN_EVENT_TABLE(wbDataExchangeWizardClassLocationPage, wxWizardPageSimple)
    EVT_UPDATE_UI(wbDataExchangeWizard::ID_WINDOW_CLASS, wbDataExchangeWizardClassLocationPage::OnWindowClassUpdate)
wxEND_EVENT_TABLE()

wbDataExchangeWizardClassLocationPage::wbDataExchangeWizardClassLocationPage(wxWizard* parent)
    : wxWizardPageSimple(parent)
{
    wxBoxSizer* top = StartPage(this, _("Choose the Location of the Data Class"));
    AddText(this, top, _("Now you'll choose where the data class is to be found."), true);
    const int indent = 15;
    // wxRB_GROUP opens the group that the next two buttons join. Each button has its own bool, and
    // a transfer from the window writes all three, which keeps the flags exclusive.
    top->Add(new wxRadioButton(this, wbDataExchangeWizard::ID_NEW_CLASS, _("Create a new data class"),
                               wxDefaultPosition, wxDefaultSize, wxRB_GROUP, wxGenericValidator(&m_newClass)),
             0, wxALIGN_LEFT | wxALL, 5);
    AddText(this, top,
            _("Choose this option if you want to create a new data\nclass associated with this window."), false,
            indent);
    top->Add(new wxRadioButton(this, wbDataExchangeWizard::ID_OTHER_WINDOW,
                               _("Use an existing data class associated with a different window"), wxDefaultPosition,
                               wxDefaultSize, 0, wxGenericValidator(&m_otherWindow)),
             0, wxALIGN_LEFT | wxALL, 5);
    AddText(this, top,
            _("Choose this option if you want to use an existing data\nclass associated with another window. For "
              "example, wizard\npages might reference the wizard's data class."),
            false, indent);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW | wxLEFT, 5 + indent);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Window class:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxComboBox(this, wbDataExchangeWizard::ID_WINDOW_CLASS, wxEmptyString, wxDefaultPosition,
                            wxDefaultSize, 0, nullptr, wxCB_DROPDOWN, wxGenericValidator(&m_managerWindow)),
             1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(new wxRadioButton(this, wbDataExchangeWizard::ID_EXTERNAL, _("Use an external data class"),
                               wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&m_external)),
             0, wxALIGN_LEFT | wxALL, 5);
    AddText(this, top,
            _("Choose this option if you maintain the data class outside of\nFormwrighter."), true, indent);
}

// Walks from the element's parent up to the root and offers each window that has its own class. If
// one already uses the chosen data class name, the page switches to that window, overriding the
// preset location. The members have to change before the base call, which copies them into the
// controls.
bool wbDataExchangeWizardClassLocationPage::TransferDataToWindow()
{
    wbDataExchangeWizard* wizard = wbDataExchangeWizard::GetCurrent();
    wbProxy* element = wizard ? wizard->m_element : nullptr;
    auto* field = wxDynamicCast(FindWindow(wbDataExchangeWizard::ID_WINDOW_CLASS), wxComboBox);
    if (element && field)
    {
        const wxString dataClass = wizard->GetDataClassName();
        wbProxy* match = nullptr;
        for (wbProxy* ancestor = element->GetParent(); ancestor; ancestor = ancestor->GetParent())
        {
            if (!ancestor->HasOwnClass())
                continue;
            const wxString className = ancestor->GetPropertyString(wbPROP_CLASS);
            // Keeps a class from being listed twice when the page is filled again or two ancestors
            // share a class name.
            if (field->FindString(className, true) == wxNOT_FOUND)
                field->Append(className);
            // The walk goes on after a hit, so of several windows with this data class the
            // outermost is kept. Without the test for an empty name, windows that have no data
            // class would match.
            if (!dataClass.empty() && ancestor->GetPropertyString(wbPROP_DATA_CLASS_NAME) == dataClass)
                match = ancestor;
        }
        if (match)
        {
            m_managerWindow = match->GetPropertyString(wbPROP_CLASS);
            m_otherWindow = true;
            m_newClass = m_external = false;
        }
    }
    return wxWizardPageSimple::TransferDataToWindow();
}

void wbDataExchangeWizardClassLocationPage::OnWindowClassUpdate(wxUpdateUIEvent& event)
{
    auto* other = wxDynamicCast(FindWindow(wbDataExchangeWizard::ID_OTHER_WINDOW), wxRadioButton);
    event.Enable(other && other->GetValue());
}

wbDataExchangeWizardDataSourcePage::wbDataExchangeWizardDataSourcePage(wxWizard* parent) : wxWizardPageSimple(parent)
{
    wxBoxSizer* top = StartPage(this, _("Specify the Data Source"));
    AddText(this, top,
            _("The Data Source is the location of the data object, containing\nthe data variables. Formwrighter "
              "will suggest the location\nbased on your previous selections. You can customize this\nto provide a "
              "different location.\n\nData Source is used as the prefix for candidate data variables\nfor the Data "
              "Variable property. For example, if the data\nsource is GetData(), Formwrighter will list available "
              "data variables\nsuch as \"GetData().m_customerName\". You can always type\nan entirely different "
              "variable in the Data Variable property, so\nlong as it is valid C++ code."),
            false);
    AddText(this, top,
            _("Note that if you choose to use an existing window's data class,\nFormwrighter will generate a "
              "helper function GetDataWindow()\nwhich will attempt to find that window. This function can be\nused "
              "in the Data Source."),
            true);
    AddField(this, top, _("&Data source:"), wbDataExchangeWizard::ID_DATA_SOURCE, &m_dataSource);
}

// Replaces the member with the suggestion for a new class or another window's class. An external
// class gets no suggestion, so a preset source or the user's text stays.
bool wbDataExchangeWizardDataSourcePage::TransferDataToWindow()
{
    if (wbDataExchangeWizard* wizard = wbDataExchangeWizard::GetCurrent())
    {
        if (wizard->IsNewDataClass())
            m_dataSource = wxT("GetData()");
        else if (wizard->IsOtherWindowDataClass())
            m_dataSource = wxT("GetDataWindow()->GetData()");
    }
    return wxWizardPageSimple::TransferDataToWindow();
}

// Leads past the file name page unless the class is new; file names preset by the caller then stay
// as they are. GetPrev of the finish page has to take the same branch.
wxWizardPage* wbDataExchangeWizardDataSourcePage::GetNext() const
{
    wbDataExchangeWizard* wizard = wbDataExchangeWizard::GetCurrent();
    if (wizard && !wizard->IsNewDataClass())
        return wizard->GetFinishPage();
    return wxWizardPageSimple::GetNext();
}

wbDataExchangeWizardFilenamePage::wbDataExchangeWizardFilenamePage(wxWizard* parent) : wxWizardPageSimple(parent)
{
    wxBoxSizer* top = StartPage(this, _("Data class files"));
    AddText(this, top,
            _("Choose filenames for your data class. These should be\nspecified relative to your Formwrighter "
              "project."),
            false);
    AddField(this, top, _("&Header filename (typically .h):"), wbDataExchangeWizard::ID_HEADER_FILENAME,
             &m_headerFilename);
    AddField(this, top, _("&Implementation filename (typically .cpp):"),
             wbDataExchangeWizard::ID_IMPLEMENTATION_FILENAME, &m_implementationFilename);
}

// Fills in only what is empty, so preset or edited names survive, even if the data class name
// changes afterwards.
bool wbDataExchangeWizardFilenamePage::TransferDataToWindow()
{
    if (wbDataExchangeWizard* wizard = wbDataExchangeWizard::GetCurrent())
    {
        if (m_headerFilename.empty())
            m_headerFilename = MakeClassFilename(wizard->GetDataClassName(), wxT("h"), pmManagerOfWindow(this));
        if (m_implementationFilename.empty())
            m_implementationFilename =
                MakeClassFilename(wizard->GetDataClassName(), wxT("cpp"), pmManagerOfWindow(this));
    }
    return wxWizardPageSimple::TransferDataToWindow();
}

wbDataExchangeWizardFinishPage::wbDataExchangeWizardFinishPage(wxWizard* parent) : wxWizardPageSimple(parent)
{
    wxBoxSizer* top = StartPage(this, _("Done!"));
    AddText(this, top,
            _("Now add data transfer for each required control, by adding\ndata variables and then on the Data "
              "Transfer property\npage, choosing your Data Variable and Data Validator. This\nwill connect the "
              "variable and data.\n\nIf there are no suitable validators for a data transfer task,\nyou can add code "
              "to TransferDataToWindow and\nTransferDataFromWindow instead.\n\nYou can always edit the data class "
              "name and filenames from the\nData Transfer page. By clearing the data class name, you\ncan remove the "
              "data class and its files."),
            false);
    AddText(this, top,
            _("If you have multiple pages, for example in a wizard or notebook,\nyou might run the Data Transfer "
              "wizard for the top-level window\n(to create a new data class), and then again for each page (to\nuse "
              "that data class)."),
            true);
    AddText(this, top, _("Click Finish to confirm this task, or Cancel to abort it."), false);
}

// Mirrors GetNext of the data source page. Following the chain instead would send Back to a page
// the user was not shown for an existing or external class.
wxWizardPage* wbDataExchangeWizardFinishPage::GetPrev() const
{
    wbDataExchangeWizard* wizard = wbDataExchangeWizard::GetCurrent();
    if (wizard && !wizard->IsNewDataClass())
        return wizard->GetDataSourcePage();
    return wxWizardPageSimple::GetPrev();
}

// --- file names and the command's work ----------------------------------------------

wxString MakeClassFilename(const wxString& className, const wxString& extension,
                           pmProjectManager* manager)
{
    if (className.empty())
        return wxString();
    wxString name = MakeSafeFilename(className, false);
    // Case is kept only when a manager exists and its setting is on; a null manager means lower
    // case. A class name that MakeSafeFilename leaves as CustomerData gives customerdata.h for the
    // extension h.
    if (!(manager && manager->GetConfigBool(wxT("General/PreserveFilenameCase"), false)))
        name.MakeLower();
    return name + wxT(".") + extension;
}

// Call it after Run returned true. The properties are stored first and stay stored even if a file
// step fails, so false does not mean that the window is unchanged, unless it was null.
bool ApplyDataExchangeWizard(wbProxy* window, const wbDataExchangeWizard& wizard)
{
    if (!window)
        return false;
    // Read before the property is overwritten below, as the rename needs the old name.
    const wxString oldName = window->GetPropertyString(wbPROP_DATA_CLASS_NAME);
    const wxString manager = wizard.GetManagerWindow();
    window->SetPropertyString(kDataClassHeader, wizard.GetHeaderFilename());
    window->SetPropertyString(kDataClassImplementation, wizard.GetImplementationFilename());
    window->SetPropertyString(kDataClassManager, manager);
    window->SetPropertyString(kDataSource, wizard.GetDataSource());
    window->SetPropertyString(wbPROP_DATA_CLASS_NAME, wizard.GetDataClassName());
    window->MarkModified();
    // With <None> or another window's class as manager, the work ends at the properties. An empty
    // manager, <This> or the window's own class name goes on to the files.
    if (!manager.empty() && manager != wbDATA_CLASS_THIS && manager != window->GetPropertyString(wbPROP_CLASS))
        return true;
    wbDataExchangeClassManager classManager(window);
    classManager.SetBaseClassName(wizard.GetBaseClassName());
    // Files of the class under its old name take the new name first, so
    // that the update finds its sections.
    bool ok = true;
    if (!oldName.empty() && oldName != wizard.GetDataClassName())
        ok = classManager.RenameClass(oldName, wizard.GetDataClassName());
    // The call stands left of && so that it runs even after an earlier failure; the other way
    // round, a failed rename would skip both updates.
    ok = classManager.UpdateHeaderFile() && ok;
    ok = classManager.UpdateImplementationFile() && ok;
    classManager.AddFilesToProject();
    return classManager.AddTransferFunctions() && ok;
}
