// What a window element does when one of its properties changes: class and
// file names that user code and makefiles depend on, book page labels and
// images, colours and fonts of the live window, textures and data classes.
// Names it does not know go on to the element base.
#include "elements/window/windowpropertychange.h"

#include <algorithm>

#include <wx/font.h>
#include <wx/intl.h>

#include "base/text/fonttext.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codegen/dataclass.h"
#include "codegen/projectfiles.h"
#include "codegen/stringliteral.h"
#include "framework/document.h"
#include "model/eventhandlers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "elements/window/windowproxy.h"

namespace
{
// Key of the setting read when filenames are made from a class name; an unset value counts as
// false, so letter case is then not preserved.
const wxChar kPreserveFilenameCase[] = wxT("General/PreserveFilenameCase");

// Null until wbSetDataTransferWizardRunner has been called, so OnDataClassNameChanged tests it
// before each use.
wbDataTransferWizardRunner g_dataTransferWizard = nullptr;

void Warn(const wxString& message)
{
    AskUser(message, _("Formwrighter Warning"), wxOK | wxICON_INFORMATION, wbGetModelServices().GetTopLevelFrame());
}

// A new class name reaches the user's code at the next generation.
void RecordClassChange(wbWindowProxy* element, wbProperty* property, const wxVariant& previous)
{
    // The property is either the class or the base class. A base class change also records the
    // element's present class name; for a class change that name stays empty, because the old name
    // is in previous and the new one in the property.
    const bool isClass = property->GetName() == wbPROP_CLASS;
    const wxString className = isClass ? wxString() : element->GetPropertyString(wbPROP_CLASS);
    wbProxy* root = element->GetRootProxy(true);
    pmDocument* rootDocument = root ? root->GetDocument() : nullptr;
    if (!rootDocument)
        return;
    wbModelServices& services = wbGetModelServices();
    // The list receives a raw pointer made with new, and nothing here deletes it. A null list only
    // means that no change is recorded; the document name below is still updated.
    if (std::vector<wbCodeChange*>* changes = services.GetPendingCodeChanges(rootDocument))
        changes->push_back(new wbCodeChange(element, *property, previous, className));
    element->UpdateDocumentName();
    if (!isClass)
        return;
    // Handlers recorded under the old class name follow the class.
    if (element->GetRootProxy(false)->RenameVariableReferences(VariantToString(previous), property->GetValueAsString()))
        services.RefreshHandlerEditor(element->GetDocument());
}

// Runs only for interactive changes, because it can open message boxes. A refusal writes false
// back into the property before returning, so the stored value agrees with the answer.
wbPropertyChange OnSeparateFilesChanged(wbWindowProxy* element, wbProperty* property)
{
    wbProxy* root = element->GetRootProxy(true);
    if (!root || !root->GetDocument())
        return wbCHANGE_APPLIED;
    wbModelServices& services = wbGetModelServices();
    const bool on = property->GetValueAsBool();
    // Switching the option off skips both checks and only marks the configurations dirty.
    if (on && !element->HasOwnClass())
    {
        Warn(_("You must specify a derived class name in the Class property first\nand ensure that \"External "
               "implementation\" is not checked."));
        property->SetValue(wxVariant(false));
        return wbCHANGE_REFUSED;
    }
    // One missing name is enough to ask, but only the missing one is made below. With a header
    // name present and no implementation name, the header name is kept and just the implementation
    // name comes from the class.
    if (on && (element->GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME).empty() ||
               element->GetPropertyString(wbPROP_HEADER_FILENAME).empty()))
    {
        const int answer =
            AskUser(_("You must specify filenames before checking this option. Create filenames from the class name?"),
                    _("Formwrighter Warning"), wxYES_NO | wxICON_QUESTION, services.GetTopLevelFrame());
        // Any answer other than Yes, closing the box included, counts as a refusal.
        if (answer != wxYES)
        {
            property->SetValue(wxVariant(false));
            return wbCHANGE_REFUSED;
        }
        const wxString className = element->GetPropertyString(wbPROP_CLASS);
        const bool preserveCase = services.GetConfigBool(kPreserveFilenameCase, false);
        if (element->GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME).empty())
            element->GetProperties().SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME,
                                              MakeClassFilename(className, wxT("cpp"), preserveCase));
        if (element->GetPropertyString(wbPROP_HEADER_FILENAME).empty())
            element->GetProperties().SetPropertyString(wbPROP_HEADER_FILENAME,
                                              MakeClassFilename(className, wxT("h"), preserveCase));
        // The filenames were set behind the property editor's back, so it has to read them again.
        services.RefreshPropertyEditor(element);
    }
    services.SetConfigurationsDirty(element);
    return wbCHANGE_APPLIED;
}

// Handles both colours; an empty value stands for the default colour. That default cannot be set
// on an existing window, so the empty case changes nothing here directly and relies on the rebuild
// at the end.
void UpdateLiveColour(wbWindowProxy* element, const wxString& value, bool background, bool interactive)
{
    if (!element->GetLiveWindow())
        return;
    wxWindow* client = element->GetLiveClientWindow();
    if (!value.empty())
    {
        const wxColour colour = StringToColour(value);
        // Text that gives no valid colour leaves the client window as it is, but the rebuild below
        // can still follow when the element has children.
        if (colour.IsOk() && client)
        {
            if (background)
                client->SetBackgroundColour(colour);
            else
                client->SetForegroundColour(colour);
            client->Refresh();
        }
    }
    // Child windows take their parent's colours only when they are made, so
    // a container with children is made anew; so is a window whose colour
    // went back to the default.
    if (interactive && element->IsShownInTree() && (value.empty() || !element->GetChildren().empty()))
        element->GetContextProxy()->RecreateLiveWindows();
}

// The old and new names select the case: empty to a name runs the wizard, name to name renames the
// class, and a name to empty may delete its files. If both are empty, nothing happens and the
// change counts as applied.
wbPropertyChange OnDataClassNameChanged(wbWindowProxy* element, wbProperty* property, const wxVariant& previous)
{
    const wxString oldName = VariantToString(previous);
    const wxString newName = property->GetValueAsString();
    if (oldName.empty() && !newName.empty())
    {
        // Without the wizard the typed name stands.
        const wxString chosen = g_dataTransferWizard ? g_dataTransferWizard(element, newName) : newName;
        if (chosen.empty())
        {
            // An empty choice means the wizard was cancelled, so the previous value, empty in this
            // branch, goes back.
            property->SetValue(previous);
            return wbCHANGE_REFUSED;
        }
        property->SetValue(chosen);
        return wbCHANGE_APPLIED;
    }
    if (!oldName.empty() && !newName.empty())
    {
        // The property already holds the new name at this point, so the manager is told the old
        // one explicitly before the rename.
        wbDataExchangeClassManager manager(element);
        manager.SetClassName(oldName);
        manager.RenameClass(oldName, newName);
        return wbCHANGE_APPLIED;
    }
    if (!oldName.empty() && newName.empty())
    {
        // The class files are deleted only when this window manages them: the manager property is
        // empty, is <This>, or names this window's own class. If it names another window, the
        // files stay and the cleared name is simply accepted.
        const wxString managerWindow = element->GetPropertyString(wxT("Data class manager window"));
        if (!managerWindow.empty() && managerWindow != wxT("<This>") && managerWindow != element->GetPropertyString(wbPROP_CLASS))
            return wbCHANGE_APPLIED;
        wbDataExchangeClassManager manager(element);
        manager.SetClassName(oldName);
        // The two filenames are cleared only after DeleteFiles reports success; otherwise they
        // still point at the files that remain.
        if (manager.DeleteFiles(wbGetModelServices().GetTopLevelFrame(), true))
        {
            element->GetProperties().SetPropertyString(wxT("Data class implementation filename"), wxString());
            element->GetProperties().SetPropertyString(wxT("Data class header filename"), wxString());
        }
    }
    return wbCHANGE_APPLIED;
}
}  // namespace

void wbSetDataTransferWizardRunner(wbDataTransferWizardRunner runner)
{
    // A later call replaces the earlier runner, and null brings back the behaviour where the typed
    // name is used.
    g_dataTransferWizard = runner;
}

// Defined with the property sheet: a page's "Tab label" or "Tab icon" shown
// on the sheet's live book control; not handled for any other property.
wbPropertyChange wbPropertySheetPageChanged(wbProxy* sheet, wbProxy* page, wbProperty* property, bool interactive);

wbPropertyChange wbWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The property already carries its new value and previous holds the old one. The order below
    // matters: the parent property sheet answers first, then the pane and page handling, then the
    // names tested here, and the base class gets whatever is left.
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    // A property sheet's page shows its tab label and icon on the sheet.
    if (m_parent && m_parent->HasTrait(wbTRAIT_PROPERTY_SHEET))
    {
        const wbPropertyChange handled = wbPropertySheetPageChanged(m_parent, this, property, interactive);
        if (handled != wbCHANGE_NOT_HANDLED)
            return handled;
    }
    // Book pages and AUI panes.
    if (const wbPropertyChange answer = OnPaneOrPagePropertyChanged(property, previous, interactive); answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    wbModelServices& services = wbGetModelServices();

    if (name == wbPROP_CLASS || name == wbPROP_BASE_CLASS)
    {
        // Setting the same name again is accepted without recording a change.
        if (property->GetValueAsString() != VariantToString(previous))
            RecordClassChange(this, property, previous);
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_HELP_TEXT)
    {
        if (m_liveWindow && !property->GetValueAsString().empty())
            m_liveWindow->SetHelpText(property->GetValueAsString());
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_EXTERNAL_IMPLEMENTATION)
    {
        if (interactive)
            services.RefreshHandlerEditor(GetDocument());
        return wbCHANGE_APPLIED;
    }
    // Without interaction the value is just stored, so no question can appear and nothing is
    // refused.
    if (name == wbPROP_SEPARATE_FILES)
        return interactive ? OnSeparateFilesChanged(this, property) : wbCHANGE_APPLIED;
    if (name == wxT("Background colour") || name == wxT("Foreground colour"))
    {
        UpdateLiveColour(this, property->GetValueAsString(), name == wxT("Background colour"), interactive);
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("Font"))
    {
        if (!m_liveWindow)
            return wbCHANGE_APPLIED;
        const wxString value = property->GetValueAsString();
        wxFont font;
        // Text that cannot be turned into a font leaves the live window alone. An empty value has
        // no font to set, so the windows are made anew to get back to the default.
        if (!value.empty() && StringToFont(value, font) && font.IsOk())
        {
            if (wxWindow* client = GetLiveClientWindow())
                client->SetFont(font);
            if (interactive)
                GetContextProxy()->RecreateLiveWindows();
        }
        else if (value.empty() && interactive && IsShownInTree())
            GetContextProxy()->RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_HEADER_FILENAME)
    {
        if (interactive)
            services.MarkAppModifiedIfMainWindow(this);
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_TEXTURE)
    {
        if (interactive)
        {
            wxString function, action, parameter, className;
            // The hint appears only when a texture is set where there was none and no paint
            // handler is recorded; swapping one texture for another stays silent. The four strings
            // are filled by the search and not used afterwards.
            if (VariantToString(previous).empty() && !property->GetValueAsString().empty() &&
                !FindEventHandlerEntry(wxT("wxEVT_PAINT"), function, action, parameter, className))
                AskUser(_("Enable the wxEVT_PAINT handler for this class to have Formwrighter generate texture "
                          "painting code."),
                        _("Formwrighter Information"), wxOK | wxICON_INFORMATION, services.GetTopLevelFrame());
            if (m_liveWindow)
                m_liveWindow->Refresh(true);
        }
        return wbCHANGE_APPLIED;
    }
    // The data class steps need a window with a class of its own; for others the name is stored as
    // typed.
    if (name == wbPROP_DATA_CLASS_NAME)
        return interactive && HasOwnClass() ? OnDataClassNameChanged(this, property, previous) : wbCHANGE_APPLIED;
    return wbProxy::OnPropertyChanged(property, previous, interactive);
}

