/*
 * Runs the checks over a project's designs and build configurations, gathers what they report and
 * shows it in the checker's panel. Analyze empties m_findings, lets the visited elements and
 * configuration kinds add to it, then has ShowErrors fill the list, whose rows carry the index of
 * their finding. These indexes tie list, report and findings together, so a single finding is
 * marked invalid and only a full clear takes findings out. Links in the report come back through
 * HandleLink, which can switch a check off or edit the designs. A check's kind is also its option
 * bit, so a mask test tells whether that kind is wanted.
 */
#include "app/analysis/integritychecker.h"

#include <wx/app.h>
#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <algorithm>

#include "app/app.h"
#include "app/dialogmodule.h"
#include "app/buildandrun/buildmodule.h"
#include "app/analysis/integritycheckerpanel.h"
#include "app/buildandrun/outputwindow.h"
#include "base/files/fileops.h"
#include "base/text/texthelpers.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "elements/window/designpanels.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifierpass.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
const wxChar* const kSettingsFileName = wxT("CheckerSettings.dat");
// The option mask put aside by SuspendIntegrityAutoCheck. The value -1 means nothing is put aside,
// so a restore without a suspend changes nothing.
int g_savedOptions = -1;

// Searches depth first below the element, which is not compared itself. Elements that are not
// windows are always walked through; a window's own children are searched only when descend is
// set. A window is compared before its children, so an outer match wins over an inner one. Null
// means no match.
wbProxy* FindByClass(wbProxy* element, const wxString& className, bool descend)
{
    for (wbProxy* child : element->GetChildren())
    {
        const bool window = child->IsWindowElement();
        if (window && child->GetWxClassName() == className)
            return child;
        if (!window || descend)
            if (wbProxy* found = FindByClass(child, className, descend))
                return found;
    }
    return nullptr;
}

// The same walk as FindByClass, but it keeps every window it meets, parents before children. With
// window A holding window B, descend gives A and B, otherwise only A. The list is added to, not
// emptied first.
void CollectWindows(wbProxy* element, std::vector<wbProxy*>& list, bool descend)
{
    for (wbProxy* child : element->GetChildren())
    {
        const bool window = child->IsWindowElement();
        if (window)
            list.push_back(child);
        if (!window || descend)
            CollectWindows(child, list, descend);
    }
}

// Takes the text by value because EscapeHtmlText changes its argument in place and the caller's
// string must stay as it was.
wxString Escaped(wxString text)
{
    EscapeHtmlText(text);
    return text;
}
// Shows the element's design with the element's own document selected in
// it; nothing for an element without a document.
void ShowFindingElement(wbProxy* element)
{
    // A null element is accepted, so the result of FindLinkedElement can be passed on untested.
    pmDocument* document = element ? element->GetDocument() : nullptr;
    pmProjectManager* manager = pmGetProjectManager();
    if (!document || !manager)
        return;
    // A document without a top-level document is opened as its own top. The last argument is then
    // null, as there is no inner document to select.
    pmDocument* top = document->GetTopLevelDocument();
    if (!top)
        top = document;
    manager->OpenDocumentView(top, true, top == document ? nullptr : document);
}
}  // namespace

wbIntegrityChecker& wbGetIntegrityChecker()
{
    // Built on the first call, so the descriptions are translated with the locale active at that
    // moment. A later change of language does not reach them unless CreateDefinitions runs again.
    static wbIntegrityChecker checker;
    return checker;
}

namespace
{
// The project an analysis looks at in place of the current one: a project
// being opened is not the current one yet.
pmProject* g_analysedProject = nullptr;

// Null when there is neither an override nor a current project; callers have to test for it.
pmProject* AnalysedProject(pmProjectManager* manager)
{
    return g_analysedProject ? g_analysedProject : manager ? manager->GetCurrentProject() : nullptr;
}
}  // namespace

// Clears only the auto-check bit: options of 111 (79 + 32) become 79 until the restore. A direct
// call of Analyze still runs in the meantime.
void SuspendIntegrityAutoCheck()
{
    wbIntegrityChecker& checker = wbGetIntegrityChecker();
    g_savedOptions = checker.GetOptions();
    checker.SetOptions(g_savedOptions & ~wbINTEGRITY_AUTO_CHECK);
}

void RestoreIntegrityAutoCheck()
{
    // The whole saved mask goes back, not just the auto-check bit, so options set between the two
    // calls do not survive the restore.
    if (g_savedOptions != -1)
        wbGetIntegrityChecker().SetOptions(g_savedOptions);
    g_savedOptions = -1;
}

wbIntegrityChecker::wbIntegrityChecker()
{
    CreateDefinitions();
}

// Starts the table again from the built-in rows. This puts every check's enabled flag back to its
// default and ends the life of pointers handed out by GetDefinition.
void wbIntegrityChecker::CreateDefinitions()
{
    struct Row
    {
        int id;
        int kind;
        const wxChar* name;
        const char* description;
        bool enabled;
    };
    // wxTRANSLATE only marks a text for the catalogue; the lookup happens with wxGetTranslation
    // when the row is copied. Names are not translated because they are also the keys of the
    // settings file: renaming a row loses the user's stored choice for it. The row order is also
    // the order of the checks in the options dialog.
    static const Row rows[] = {
        {1, 1, wxT("Identifier clash"), wxTRANSLATE("The same identifier number was used for more than one identifier name."), true},
        {2, 1, wxT("Standard identifier clash"), wxTRANSLATE("The identifier number is in the wxWidgets standard identifier range."), true},
        {3, 1, wxT("Identifier out of range"), wxTRANSLATE("The identifier number was not -1 (wxID_ANY) or between 0 and 32767."), true},
        {4, 1, wxT("Bad child count"), wxTRANSLATE("This element has the wrong number of children."), true},
        {16, 1, wxT("AUI/default layout clash"), wxTRANSLATE("This element is an AUI manager with only one child. Add an empty size handler to avoid a clash with the wxWidgets default layout code, or add another child."), true},
        {22, 1, wxT("Identifier name clash"), wxTRANSLATE("The same identifier name was used for more than one control of a window."), true},
        {5, 2, wxT("Missing help topic"), wxTRANSLATE("The help topic was missing."), false},
        {6, 2, wxT("Missing tooltip"), wxTRANSLATE("The tooltip was missing."), false},
        {7, 2, wxT("Empty sizer"), wxTRANSLATE("An empty sizer was found."), true},
        {8, 2, wxT("Obsolete style"), wxTRANSLATE("The style is obsolete for the version of wxWidgets currently set."), true},
        {9, 2, wxT("Style not applicable"), wxTRANSLATE("The style is not appropriate to the version of wxWidgets currently set."), true},
        {17, 2, wxT("Inconsistent configuration"), wxTRANSLATE("A setting in this configuration is not consistent with the settings in other configurations for this compiler."), true},
        {11, 2, wxT("Misplaced sizer"), wxTRANSLATE("There should not be a sizer here."), true},
        {12, 2, wxT("Missing validator"), wxTRANSLATE("A data variable and its validator go together: one of them is specified without the other."), true},
        {13, 2, wxT("Empty menu"), wxTRANSLATE("You need to specify children of a menu."), true},
        {14, 2, wxT("Empty toolbar"), wxTRANSLATE("You need to specify children of a toolbar."), true},
        {15, 2, wxT("Missing filename"), wxTRANSLATE("A filename is missing. You can add it on the Class tab of the property editor."), true},
        {23, 2, wxT("Empty label"), wxTRANSLATE("The label of a button, check box or radio button was empty."), true},
        {18, 4, wxT("Missing sizer"), wxTRANSLATE("There should probably be a sizer under this element."), true},
        {19, 4, wxT("Use a property sheet dialog"), wxTRANSLATE("You could use a wxPropertySheetDialog here instead of a dialog and a notebook, for better platform conformance."), true},
        {20, 4, wxT("Use a static box sizer"), wxTRANSLATE("You should normally use a wxStaticBoxSizer instead of a wxStaticBox, for sizer layout of the box content."), true},
        {21, 4, wxT("Use radio buttons"), wxTRANSLATE("Creating separate radio buttons usually gives a better appearance than using a wxRadioBox."), true},
    };
    m_definitions.clear();
    for (const Row& row : rows)
    {
        wbIntegrityErrorDefinition definition;
        definition.m_id = row.id;
        definition.m_kind = row.kind;
        definition.m_name = row.name;
        definition.m_description = wxGetTranslation(row.description);
        definition.m_enabled = row.enabled;
        m_definitions.push_back(definition);
    }
    IndexDefinitions();
}

// The rows are grouped by kind, not sorted by number, hence this lookup. Check 16 is the fifth
// row, so m_index[16] becomes 4. Numbers without a row, such as 10, stay at -1.
void wbIntegrityChecker::IndexDefinitions()
{
    // Check numbers run from 1 to 23; the table keeps a spare slot or two.
    const int slots = 25;
    m_index.assign(slots, -1);
    for (size_t i = 0; i < m_definitions.size(); ++i)
    {
        const int id = m_definitions[i].m_id;
        // A check numbered 25 or more would get no slot and GetDefinition would answer null for
        // it, so the slot count has to grow along with the numbers.
        if (id >= 0 && id < slots)
            m_index[id] = static_cast<int>(i);
    }
}

// The pointer leads into m_definitions: writing through it changes the check itself, and it holds
// only until the table is filled again. Numbers from report links and findings come through here,
// so an unknown one gives null.
wbIntegrityErrorDefinition* wbIntegrityChecker::GetDefinition(int id)
{
    if (id < 0 || id >= static_cast<int>(m_index.size()) || m_index[id] < 0 ||
        m_index[id] >= static_cast<int>(m_definitions.size()))
        return nullptr;
    return &m_definitions[m_index[id]];
}

// The check must exist, be switched on itself, and have its kind in the options. Check 7 is of
// kind 2, so it also needs wbINTEGRITY_WARNINGS (0x2).
bool wbIntegrityChecker::IsCheckEnabled(int id)
{
    const wbIntegrityErrorDefinition* definition = GetDefinition(id);
    return definition && definition->m_enabled && (definition->m_kind & m_options) != 0;
}

// --- settings ---------------------------------------------------------------

wxString wbIntegrityChecker::GetSettingsPath() const
{
    // A path given with SetSettingsPath wins. Without one, and without a running wbApp or a
    // documents folder, the result is empty, and LoadSettings and SaveSettings answer false
    // without touching a file.
    if (!m_settingsPath.empty())
        return m_settingsPath;
    wbApp* app = wxDynamicCast(wxTheApp, wbApp);
    const wxString folder = app ? app->GetDefaultDocumentsFolder() : wxString();
    return folder.empty() ? wxString() : JoinPath(folder, kSettingsFileName, wxT("/"));
}

bool wbIntegrityChecker::LoadSettings()
{
    const wxString path = GetSettingsPath();
    return !path.empty() && ReadSettings(path);
}

bool wbIntegrityChecker::SaveSettings()
{
    const wxString path = GetSettingsPath();
    return !path.empty() && WriteSettings(path);
}

bool wbIntegrityChecker::ReadSettings(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return false;
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return false;
    wxFileConfig config(stream, wxConvAuto());
    long options = 0;
    if (config.Read(wxT("Options"), &options))
        m_options = static_cast<int>(options);
    for (wbIntegrityErrorDefinition& definition : m_definitions)
    {
        bool enabled = definition.m_enabled;
        // Files of earlier versions stored this check under a misspelt name.
        const wxString earlier = definition.m_id == 12 ? wxString(wxT("Misssing validator")) : wxString();
        // Read leaves the variable alone when the key is missing, so a check the file does not
        // mention keeps its present state. The current name is tried first and wins if the file
        // has both spellings.
        if (config.Read(definition.m_name, &enabled) || (!earlier.empty() && config.Read(earlier, &enabled)))
            definition.m_enabled = enabled;
    }
    m_settingsModified = false;
    return true;
}

bool wbIntegrityChecker::WriteSettings(const wxString& path)
{
    // The empty names and the local-file flag tie the object to this one path. An existing file is
    // loaded first, so entries under other keys are kept when it is written out.
    wxFileConfig config(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE, wxConvAuto());
    config.Write(wxT("Options"), static_cast<long>(m_options));
    // wxConfig reads a slash in a key as a group separator: "AUI/default layout clash" is stored
    // as "default layout clash" in a group AUI. Reading splits the key the same way, so the two
    // still meet.
    for (const wbIntegrityErrorDefinition& definition : m_definitions)
        config.Write(definition.m_name, definition.m_enabled);
    m_settingsModified = false;
    // The flush answers whether the file went out.
    return config.Flush();
}

// --- analysis -----------------------------------------------------------------

pmDocument* wbIntegrityChecker::GetProjectElementsFolder()
{
    pmProjectManager* manager = pmGetProjectManager();
    // Follows the override set by AutoAnalyze, so while a project is being opened this gives that
    // project's folder and not the current one's.
    pmProject* project = AnalysedProject(manager);
    wbDialogModuleClientData* data = project ? FindDialogModuleClientData(project) : nullptr;
    return data ? data->m_windowsFolder : nullptr;
}

void wbIntegrityChecker::CollectWindowElements(wbProxy* root, std::vector<wbProxy*>& list, bool descendIntoWindows)
{
    if (root)
        CollectWindows(root, list, descendIntoWindows);
}

wbProxy* wbIntegrityChecker::FindElementByClassName(wbProxy* root, const wxString& className,
                                                    bool descendIntoWindows)
{
    return root ? FindByClass(root, className, descendIntoWindows) : nullptr;
}

// Each element reports before its children, and children are visited whether or not they are
// windows. The element must not be null. The result is true in all cases and says nothing about
// findings.
bool wbIntegrityChecker::CheckElementTree(wbProxy* element, wbIntegrityErrorInstanceArray& findings)
{
    element->CheckIntegrity(&findings);
    for (wbProxy* child : element->GetChildren())
        CheckElementTree(child, findings);
    return true;
}

bool wbIntegrityChecker::Analyze()
{
    // On the heap because a run without a GUI must not make one; deleting it at the end brings the
    // former cursor back.
    wxBusyCursor* busy = wxTheApp && wxTheApp->IsGUI() ? new wxBusyCursor : nullptr;
    if (m_findings.GetCount())
    {
        m_findings.Clear();
        // The rows hold indexes into the findings just cleared, so list and report are emptied
        // before new findings take over the same numbers.
        ShowErrors(true);
    }
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = AnalysedProject(manager);
    if (m_options & wbINTEGRITY_WHOLE_PROJECT)
    {
        pmDocument* folder = GetProjectElementsFolder();
        // An upper bound for the progress display: children without a design element are counted
        // but take no step. With configurations on and four children, one of them without an
        // element, five steps are announced and four taken.
        int steps = (m_options & wbINTEGRITY_CONFIGURATIONS) ? 1 : 0;
        if (folder)
            steps += static_cast<int>(folder->GetChildren().size());
        if (m_panel)
            m_panel->StartProgress(steps);
        if (m_options & wbINTEGRITY_CONFIGURATIONS)
        {
            if (m_panel)
                m_panel->StepProgress(_("Configurations"));
            CheckConfigurations(m_findings);
        }
        if (project && folder)
        {
            bool counted = false;
            for (pmDocument* child : folder->GetChildren())
            {
                auto* document = wxDynamicCast(child, wbDialogDocument);
                wbProxy* element = document ? document->GetElement() : nullptr;
                if (!element)
                    continue;
                // Identifiers are collected once per analysis, starting from the first document
                // that has an element and before any element is checked. With check 1 off, or
                // errors not wanted at all, this work is saved.
                if (!counted && IsCheckEnabled(1))
                {
                    wbCollectIdentifiers(element, true);
                    counted = true;
                }
                if (m_panel)
                    m_panel->StepProgress(document->GetTitle());
                CheckElementTree(element, m_findings);
            }
        }
        if (m_panel)
            m_panel->EndProgress();
    }
    else if ((m_options & wbINTEGRITY_CURRENT_ELEMENT) && manager)
    {
        // Reached only without the whole-project bit, which wins when both are set. Configurations
        // are not checked in this mode, whatever their option says.
        pmDocument* selected = manager->GetSelectedObject(1);
        auto* document = wxDynamicCast(selected, wbDialogDocument);
        wbProxy* element = document ? document->GetElement() : nullptr;
        if (element)
        {
            if (IsCheckEnabled(1))
                wbCollectIdentifiers(element, false);
            CheckElementTree(element, m_findings);
        }
    }
    // Passing false marks a finished analysis, so an empty list gets a page saying that no
    // problems were found instead of a blank one.
    ShowErrors(false);
    delete busy;
    return true;
}

bool wbIntegrityChecker::AutoAnalyze(pmProject* project)
{
    if (!(m_options & wbINTEGRITY_AUTO_CHECK) || m_editing)
        return false;
    // The former value is put back rather than null, so an analysis started inside another one
    // leaves the outer one its project.
    pmProject* previous = g_analysedProject;
    g_analysedProject = project;
    const bool analysed = Analyze();
    g_analysedProject = previous;
    return analysed;
}

bool wbIntegrityChecker::CheckConfigurations(wbIntegrityErrorInstanceArray& findings)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = AnalysedProject(manager);
    if (!project)
        return true;
    wbConfigDataDocuments configurations;
    GetConfigDataDocuments(project, configurations);
    std::vector<wbConfigDataTemplate*> met;
    for (wbConfigDataDocument* configuration : configurations)
    {
        // A configuration of a kind this version does not know is kept in
        // the project but has nobody to check it.
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName());
        // Kinds are told apart by their template. Configurations of kinds A, B, A start two
        // checks, first A and then B, since the third finds A already met.
        if (!kind || std::find(met.begin(), met.end(), kind) != met.end())
            continue;
        met.push_back(kind);
        wbConfigDataDocuments ofKind;
        wbBuildModule::FindConfiguration(project, ofKind, kind->GetName(), false, wxEmptyString, nullptr);
        kind->CheckConfigurations(findings, ofKind);
    }
    return true;
}

// --- findings ---------------------------------------------------------------

void wbIntegrityChecker::InvalidateFinding(size_t index)
{
    // Marked, not removed: list rows and the loops of the callers go by index, and taking out
    // finding 3 would turn finding 4 into 3.
    m_findings.Item(index)->m_valid = false;
    wxListCtrl* list = m_panel ? m_panel->GetList() : nullptr;
    if (!list)
        return;
    // The list is sorted by check name, so the row is found by the index stored as its item data.
    // There is no row, and -1 comes back, when the finding's kind is not shown.
    const long row = list->FindItem(-1, static_cast<wxUIntPtr>(index));
    if (row != -1)
        list->DeleteItem(row);
}

size_t wbIntegrityChecker::CountShownFindings()
{
    size_t count = 0;
    for (size_t i = 0; i < m_findings.GetCount(); ++i)
    {
        const wbIntegrityErrorInstance* finding = m_findings.Item(i);
        const wbIntegrityErrorDefinition* definition = GetDefinition(finding->m_definitionId);
        // Keep this test in step with the one in ShowErrors, or the count and the list differ. It
        // needs no panel.
        if (finding->m_valid && definition && (definition->m_kind & m_options))
            ++count;
    }
    return count;
}

void wbIntegrityChecker::RemoveErrorsForElement(wbProxy* element)
{
    if (!element)
        return;
    for (size_t i = 0; i < m_findings.GetCount(); ++i)
    {
        const wbIntegrityErrorInstance* finding = m_findings.Item(i);
        // A finding about two elements goes when either of them matches. The loop can carry on
        // because InvalidateFinding leaves the number of findings unchanged.
        if (finding->m_valid && (finding->m_element == element || finding->m_secondElement == element))
            InvalidateFinding(i);
    }
}

void wbIntegrityChecker::RemoveErrorsForCheck(int id)
{
    for (size_t i = 0; i < m_findings.GetCount(); ++i)
        if (m_findings.Item(i)->m_valid && m_findings.Item(i)->m_definitionId == id)
            InvalidateFinding(i);
}

void wbIntegrityChecker::ClearErrors()
{
    // With nothing to clear the panel is not redrawn, so a page saying that no problems were found
    // stays in view.
    if (m_findings.GetCount() == 0)
        return;
    m_findings.Clear();
    ShowErrors(true);
}

// Works out the link number of each element in the valid findings and compares it; the number
// itself is never turned into an element. Invalid findings are skipped before their elements are
// touched.
wbProxy* wbIntegrityChecker::FindLinkedElement(long number)
{
    for (size_t i = 0; i < m_findings.GetCount(); ++i)
    {
        const wbIntegrityErrorInstance* finding = m_findings.Item(i);
        if (!finding->m_valid)
            continue;
        for (wbProxy* element : {finding->m_element, finding->m_secondElement})
            if (element && wbElementLinkNumber(element) == number)
                return element;
    }
    return nullptr;
}

// --- list and report --------------------------------------------------------

namespace
{
// The list passes the rows' item data, which are indexes of findings, and no object, so the
// findings are fetched from the application's checker. An index out of range or an unknown check
// compares as equal.
int wxCALLBACK CompareErrorsByCheckName(wxIntPtr first, wxIntPtr second, wxIntPtr)
{
    wbIntegrityChecker& checker = wbGetIntegrityChecker();
    wbIntegrityErrorInstanceArray& findings = checker.GetFindings();
    if (static_cast<size_t>(first) >= findings.GetCount() || static_cast<size_t>(second) >= findings.GetCount())
        return 0;
    const wbIntegrityErrorDefinition* a = checker.GetDefinition(findings.Item(first)->m_definitionId);
    const wbIntegrityErrorDefinition* b = checker.GetDefinition(findings.Item(second)->m_definitionId);
    if (!a || !b)
        return 0;
    return a->m_name.CmpNoCase(b->m_name);
}
}  // namespace

bool wbIntegrityChecker::ShowErrors(bool cleared)
{
    wxListCtrl* list = m_panel ? m_panel->GetList() : nullptr;
    if (!list)
        return true;
    list->DeleteAllItems();
    ShowErrorDetails(-1);
    for (size_t i = 0; i < m_findings.GetCount(); ++i)
    {
        const wbIntegrityErrorInstance* finding = m_findings.Item(i);
        const wbIntegrityErrorDefinition* definition = GetDefinition(finding->m_definitionId);
        if (!finding->m_valid || !definition || !(definition->m_kind & m_options))
            continue;
        // Kinds 1, 2 and 4 become images 0, 1 and 2 of the list.
        const int image = definition->m_kind == 2 ? 1 : definition->m_kind == 4 ? 2 : 0;
        const long row = list->InsertItem(list->GetItemCount(), GetErrorTitle(*finding), image);
        // Stored before the sort: afterwards a row's position says nothing about its finding, and
        // only this number leads back to it.
        list->SetItemPtrData(row, static_cast<wxUIntPtr>(i));
    }
    list->SortItems(CompareErrorsByCheckName, 0);
    if (list->GetItemCount() == 0)
    {
        wxString page;
        if (cleared)
            page = _("<html></html>");
        else if (m_options & wbINTEGRITY_WHOLE_PROJECT)
            page = _("<html>Analyzed whole project - no problems were found.</html>");
        else
            page = _("<html>Analyzed selected element only - no problems were found.</html>");
        m_panel->SetReportPage(page);
    }
    else
    {
        // After the sort the first row can be any finding, so the index for the report is read
        // back from the row and not taken as 0.
        list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        // GTK's generic list sends no selection event for a state set in
        // code: the report follows here.
        ShowErrorDetails(static_cast<long>(list->GetItemData(0)));
    }
    return true;
}

wxString wbIntegrityChecker::GetErrorTitle(const wbIntegrityErrorInstance& finding)
{
    const wbIntegrityErrorDefinition* definition = GetDefinition(finding.m_definitionId);
    if (!definition)
        return wxString();
    // With both texts set the title reads like "Identifier clash: MyDialog (ID_MYDIALOG)"; with
    // one of them it follows the colon alone. The configuration title is used only for findings
    // without an element.
    wxString title = definition->m_name;
    if (!finding.m_element && !finding.m_configurationTitle.empty())
        title << wxT(": ") << finding.m_configurationTitle;
    if (finding.m_element)
    {
        const wxString className = finding.m_element->GetPropertyString(wbPROP_CLASS);
        const wxString idName = finding.m_element->GetPropertyString(wbPROP_ID_NAME);
        if (!className.empty() && !idName.empty())
            title << wxT(": ") << className << wxT(" (") << idName << wxT(")");
        else if (!className.empty())
            title << wxT(": ") << className;
        else if (!idName.empty())
            title << wxT(": ") << idName;
    }
    return title;
}

wxString wbIntegrityChecker::GetErrorHtml(const wbIntegrityErrorInstance& finding)
{
    const wbIntegrityErrorDefinition* definition = GetDefinition(finding.m_definitionId);
    if (!definition)
        return wxString();
    // Class and Id name are the user's texts: shown as written.
    wxString html = wxT("<b>") + Escaped(GetErrorTitle(finding)) + wxT("</b><p>") + definition->m_description;
    if (finding.m_element)
        html << wxT("<p>")
             << wxString::Format(_("Click <a href=\"proxy:%ld\">here</a> to see this element."),
                                 wbElementLinkNumber(finding.m_element));
    // Goes in as HTML, unlike the title, because a message can carry links of its own, such as the
    // one RemoveStyle looks for. It has to be valid HTML already.
    if (!finding.m_message.empty())
        html << wxT("<p>") << finding.m_message;
    if (!definition->m_helpTopic.empty())
        html << wxT("<p><a href=\"topic:") << definition->m_helpTopic << wxT("\">") << _("Further information")
             << wxT("</a>");
    // The prefixes "proxy:", "topic:" and "disable:" written here are the ones HandleLink tells
    // apart, so change both together.
    html << wxT("<br><p><font size=-1><a href=\"disable:") << definition->m_id << wxT("\">")
         << _("Disable this check") << wxT("</a></font>");
    return html;
}

void wbIntegrityChecker::ShowErrorDetails(long index)
{
    if (!m_panel)
        return;
    // An index outside the findings empties the report; callers pass -1 for this.
    if (index < 0 || static_cast<size_t>(index) >= m_findings.GetCount())
        m_panel->SetReportPage(wxString());
    else
        m_panel->SetReportPage(GetErrorHtml(*m_findings.Item(index)));
}

bool wbIntegrityChecker::ShowErrorElement(long index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_findings.GetCount() && m_findings.Item(index)->m_valid)
        ShowFindingElement(m_findings.Item(index)->m_element);
    return true;
}

bool wbIntegrityChecker::RemoveStyle(int checkId, const wxString& styleName)
{
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // Anything but a yes ends here with false, and HandleLink then leaves the report as it is.
    if (AskUser(wxString::Format(_("Remove %s for all matching elements?"), styleName), _("Remove Style"),
                wxYES_NO | wxICON_QUESTION, top) != wxYES)
        return false;
    // The link of one finding's message names one style: only findings
    // whose message offers that style lose it.
    const wxString link = wxString::Format(wxT("disablestyle:%d,%s\""), checkId, styleName);
    // Each change below is an edit of its design; an analysis after it
    // would replace the findings this loop goes through.
    m_editing = true;
    bool changed = false;
    for (size_t i = 0; i < m_findings.GetCount(); ++i)
    {
        wbIntegrityErrorInstance* finding = m_findings.Item(i);
        // The closing quote in the link text keeps a style from matching a longer name:
        // disablestyle:8,wxTE_RICH with its quote is not found in a message offering wxTE_RICH2.
        if (!finding->m_valid || finding->m_definitionId != checkId || !finding->m_element ||
            !finding->m_message.Contains(link))
            continue;
        wbProxy* element = finding->m_element;
        // The view's property editor records the change when the design
        // is open; otherwise the design's history gets it.
        if (element->HasProperty(styleName))
        {
            // The style is switched off in a copy of the properties, which is then submitted as
            // one named change.
            wbProperties properties(element->GetProperties());
            properties.SetPropertyBool(styleName, false);
            element->SubmitPropertyChange(properties, _("Remove Style"));
        }
        pmDocument* document = element->GetDocument();
        if (document && document->GetProject())
        {
            if (!document->IsModified())
                document->SetModified(true);
            if (pmProject* project = element->GetProject())
                project->SetModified(true);
        }
        InvalidateFinding(i);
        changed = true;
    }
    // Has to be reset first, because AutoAnalyze does nothing while it is set. One analysis then
    // covers all the changed designs.
    m_editing = false;
    // Then the designs are looked at once more, as after any other edit.
    if (changed)
        AutoAnalyze();
    return true;
}

bool wbIntegrityChecker::HandleLink(const wxString& target)
{
    // For "disablestyle:8,wxTE_RICH" the prefix is "disablestyle" and the rest "8,wxTE_RICH".
    // Prefixes are compared whole, so "disable" does not catch this link.
    const wxString prefix = target.BeforeFirst(wxT(':'));
    const wxString rest = target.AfterFirst(wxT(':'));
    if (prefix == wxT("proxy"))
    {
        long number = 0;
        if (rest.ToLong(&number))
            ShowFindingElement(FindLinkedElement(number));
        return true;
    }
    if (prefix == wxT("disable"))
    {
        long id = 0;
        rest.ToLong(&id);
        if (wbIntegrityErrorDefinition* definition = GetDefinition(static_cast<int>(id)))
        {
            definition->m_enabled = false;
            // Only noted here; the settings file is not written until SaveSettings or
            // WriteSettings is called.
            m_settingsModified = true;
        }
        // Drops the findings of the disabled check at once, without a new analysis.
        RemoveErrorsForCheck(static_cast<int>(id));
        ShowErrorDetails(-1);
        return true;
    }
    if (prefix == wxT("disablestyle"))
    {
        long id = 0;
        rest.BeforeLast(wxT(',')).ToLong(&id);
        const wxString style = rest.AfterFirst(wxT(','));
        if (RemoveStyle(static_cast<int>(id), style))
            ShowErrorDetails(-1);
        return true;
    }
    // A topic link counts as one of the checker's, but no help is opened here.
    return prefix == wxT("topic");
}
