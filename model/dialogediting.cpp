// Changing a design: inserting, cutting, deleting and pasting element
// documents, changing one property, and making a new top-level element.
#include <utility>
#include <vector>

#include "model/dialogdocument.h"

#include <wx/cmdproc.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "base/ui/messages.h"
#include "framework/project.h"
#include "model/dialogcommand.h"
#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/namecheck.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// The window kind, and base class, of a dialog design shown as a panel.
const wxChar* const kPanelWindowKind = wxT("wxPanel");

// Kept as the untranslated source text, because a constant at this scope is set up before any
// locale is chosen. The place that logs it passes it through wxGetTranslation.
const wxChar* const kInconsistent =
    wxT("The document for this element is in an inconsistent state.\nPlease check that your hierarchy is valid "
        "(no nested top-level elements,\nsuch as a dialog under an application object).");

// The document of the sizer that lays out the document's window, if any.
wbDialogDocument* LayoutSizerDocument(wbDialogDocument* document)
{
    // Null comes back for a document without an element and for one whose element is itself a
    // sizer. The caller can offer a new element to such a sizer directly, so no redirection is
    // needed there.
    wbProxy* window = document->GetElement() ? document->GetElement()->GetTargetProxy() : nullptr;
    if (!window || window->IsSizerElement())
        return nullptr;
    // The first child sizer decides. Spacers are passed over, because they hold nothing and could
    // not take an element in the sizer's place.
    for (wbProxy* child : window->GetChildren())
        if (child->IsSizerElement() && !child->HasTrait(wbTRAIT_SPACER))
            return wbAsElementDocument(child->GetOwnDocument());
    return nullptr;
}

// True while a property change runs. ChangeElementPropertyValue refuses to start when it is set,
// so a change that an element triggers while answering another one does not become a second undo
// step.
bool g_changeInProgress = false;

// The three hooks are null until their setters below are called. OnNewDocument treats a missing
// asker like a cancelled question and a missing maker like a failed creation, and simply leaves
// out the step of a missing defaults applier.
wbNewElementAsker g_asker = nullptr;
wbTopLevelElementMaker g_maker = nullptr;
wbDefaultPropertiesApplier g_defaults = nullptr;
// The pending request for a new design. It has to be set before the document is made, because
// OnNewDocument has no parameters and reads the kind and the ask flag from here.
int g_kind = 0;
bool g_ask = false;

wxWindow* MainFrame()
{
    return wbGetModelServices().GetTopLevelFrame();
}

// Reads a global default as a flag without regard to case: "Yes" is lowered to "yes" and gives
// true, while "on", "0" or a missing text gives false.
bool DefaultBool(const wxString& name)
{
    wxString text = wbGetModelServices().GetGlobalDefault(name).Lower();
    return text == wxT("1") || text == wxT("true") || text == wxT("yes");
}
}  // namespace

// --- insert, cut, delete, paste ------------------------------------------------

bool wbDialogDocument::InsertElement(pmDocument* target, wbProxy* element, wbProxy* sibling)
{
    // The method takes over the element. Each later return of false deletes it with its children,
    // so the caller must not use it after a failure; on success it belongs to the document made
    // for it below.
    if (!element)
        return false;
    // The target has to be an element document and also lie inside a design, since the undo step
    // goes into the history of that design's top document.
    wbDialogDocument* top = target ? wbAsElementDocument(target->GetTopLevelDocument()) : nullptr;
    wbDialogDocument* targetDocument = wbAsElementDocument(target);
    if (!top || !targetDocument)
    {
        element->DeleteRecursively(true);
        return false;
    }
    // A given sibling fixes the place, so the rule about laid-out windows below does not apply
    // then. The second test, whether the target can hold the element at all, applies in both
    // cases.
    pmDocument* siblingDocument = sibling ? sibling->GetOwnDocument() : nullptr;
    // A control added to a window that a sizer lays out belongs in that
    // sizer: beside it, the window would place it at its corner, over the
    // sizer's first control, and the generated code would add it nowhere.
    // The window's bars stay its own.
    const bool laidOutBySizer = !siblingDocument && (element->IsWindowElement() || element->HasTrait(wbTRAIT_SPACER)) &&
                                !element->HasTrait(wbTRAIT_MENU_BAR | wbTRAIT_TOOL_BAR | wbTRAIT_STATUS_BAR);
    // Two cases lead to the sizer: an element that ought to be laid out by it, and one the target
    // cannot hold. A button dropped on a dialog with a box sizer takes the first way and ends up
    // last in that sizer. When there is no sizer, or it cannot take the element either, the target
    // stays as it was and the next test decides.
    if (laidOutBySizer || !CanContainElement(targetDocument->GetElement(), element))
        if (wbDialogDocument* sizerDocument = LayoutSizerDocument(targetDocument))
            if (CanContainElement(sizerDocument->GetElement(), element))
            {
                // Onto a window that is laid out by a sizer: into that
                // sizer, last.
                targetDocument = sizerDocument;
                target = sizerDocument;
                siblingDocument = nullptr;
            }
    if (!CanContainElement(targetDocument->GetElement(), element))
    {
        // Onto an element that cannot hold it: after it, in its parent.
        siblingDocument = target->GetNextSibling();
        // Only one level up is tried. With A and B in a sizer, a control dropped on A, which
        // cannot hold it, gets the sizer as its parent and B as its sibling, and so lands between
        // them. If A is the last child, the sibling is null and the control goes to the end.
        wbDialogDocument* parentDocument = wbAsElementDocument(target->GetParent());
        if (!parentDocument || !CanContainElement(parentDocument->GetElement(), element))
        {
            // Worked out before the element is deleted, because the test still reads it. The
            // message is for this case alone; other misfits are refused silently.
            const bool secondSizer = element->IsSizerElement() && LayoutSizerDocument(targetDocument);
            element->DeleteRecursively(true);
            if (secondSizer)
                AskUser(_("This window is already laid out by a sizer, which cannot take this one. Please add "
                          "the new sizer inside the existing sizer."),
                        _("Insert Sizer"), wxOK | wxICON_INFORMATION, MainFrame());
            return false;
        }
        targetDocument = parentDocument;
    }
    wxString name = wxT("Insert ") + element->GetLabel();
    // The new document is not attached to anything yet. The command receives it together with its
    // parent and sibling and puts it in place, so that undo and redo go through the same code.
    wbDialogControlDocument* document = top->CreateElementDocument(element);
    document->m_settings.m_appKind = wxT("Standard");
    // The children that came with the element get their documents too.
    document->CreateAllElementDocuments();
    // In the commands of this file the fourth argument is a document that is already in the design
    // (cut, delete, move) and the fifth is one that comes in from outside (insert, paste). Submit
    // runs the command and takes ownership of it.
    top->GetOrCreateHistory()->Submit(new wbDialogCommand(name, wbACTION_INSERT, top, nullptr, document,
                                                          targetDocument, siblingDocument, false));
    return true;
}

bool wbDialogDocument::Cut()
{
    if (GetProject())
    {
        // The marks are set first, while the project and the element can still be reached through
        // this document.
        GetProject()->SetModified(true);
        if (wbIsTopLevelElementDocument(this) && m_element)
            wbGetModelServices().SetConfigurationsDirty(m_element);
    }
    // A whole design has no history above it that could bring it back, so it leaves through the
    // general document code. An element below it becomes a step in the design's own history.
    if (wbIsTopLevelElementDocument(this))
    {
        // The document has left the project (and this object may be gone).
        const bool cut = pmDocument::Cut();
        wbGetModelServices().RunIntegrityAutoCheck();
        return cut;
    }
    wbDialogDocument* top = GetTopDialogDocument();
    if (!top)
        return false;
    top->GetOrCreateHistory()->Submit(
        new wbDialogCommand(wxT("Cut"), wbACTION_CUT, top, this, nullptr, nullptr, nullptr, false));
    return true;
}

bool wbDialogDocument::Delete()
{
    if (GetProject())
    {
        GetProject()->SetModified(true);
        if (wbIsTopLevelElementDocument(this) && m_element)
            wbGetModelServices().SetConfigurationsDirty(m_element);
    }
    if (wbIsTopLevelElementDocument(this))
    {
        // Only a whole design is asked about. Elements below it are deleted without a question,
        // because their deletion can be undone.
        if (AskUser(_("Really delete this element? This operation cannot be undone."), _("Delete Element"),
                    wxYES_NO | wxICON_QUESTION, MainFrame()) != wxYES)
            return false;
        // The document is destroyed here: nothing of it is used afterwards.
        const bool deleted = pmDocument::Delete();
        wbGetModelServices().RunIntegrityAutoCheck();
        return deleted;
    }
    wbDialogDocument* top = GetTopDialogDocument();
    if (!top)
        return false;
    top->GetOrCreateHistory()->Submit(
        new wbDialogCommand(wxT("Delete"), wbACTION_DELETE, top, this, nullptr, nullptr, nullptr, false));
    return true;
}

bool wbDialogDocument::HasUndoableDelete() const
{
    // Delete of an element below the top level is a step of the design's
    // history; a whole design is deleted for good, after its own question.
    return !wbIsTopLevelElementDocument(this) && const_cast<wbDialogDocument*>(this)->GetTopDialogDocument();
}

bool wbDialogDocument::MoveAsOneStep(pmDocument* newParent, pmDocument* sibling)
{
    // False means that nothing was changed and no step was recorded, so the caller can still move
    // the document another way.
    if (wbIsTopLevelElementDocument(this) || !newParent || !CanMoveTo(newParent, sibling))
        return false;
    wbDialogDocument* top = GetTopDialogDocument();
    // Into another design it is a cut here and a paste there.
    if (!top || wbAsElementDocument(newParent->GetTopLevelDocument()) != top || sibling == this)
        return false;
    if (GetProject())
        GetProject()->SetModified(true);
    // One command holds both the removal and the new place, so a single undo brings the element
    // back to where it was.
    top->GetOrCreateHistory()->Submit(
        new wbDialogCommand(_("Move"), wbACTION_MOVE, top, this, nullptr, newParent, sibling, false));
    return true;
}

bool wbDialogDocument::PasteAt(pmDocument* newParent, pmDocument* sibling)
{
    if (newParent && newParent->GetProject())
        newParent->GetProject()->SetModified(true);
    // The new parent decides what a paste means. Inside a design it is an undoable step of that
    // design; anywhere else, or without a parent, the document is pasted as a design of its own by
    // the general document code.
    wbDialogDocument* top = newParent ? wbAsElementDocument(newParent->GetTopLevelDocument()) : nullptr;
    if (top)
    {
        top->GetOrCreateHistory()->Submit(
            new wbDialogCommand(wxT("Paste"), wbACTION_PASTE, top, nullptr, this, newParent, sibling, false));
        return true;
    }
    // With the old file names the copy would generate its code into the files of the design it was
    // copied from. Properties that the element lacks are skipped, so nothing is added to it.
    if (m_element && !wbGetModelServices().KeepsDocumentIdentity())
    {
        // A pasted design gets files of its own.
        for (const wxChar* name : {wbPROP_IMPLEMENTATION_FILENAME, wbPROP_HEADER_FILENAME, wbPROP_XRC_FILENAME})
            if (m_element->HasProperty(name))
                m_element->GetProperties().SetPropertyString(name, wxString());
    }
    return pmDocument::PasteAt(newParent, sibling);
}

// --- one property change -------------------------------------------------------

bool IsElementPropertyChangeInProgress()
{
    return g_changeInProgress;
}

// Remembers the earlier state instead of assuming false, so scopes can be nested: an inner scope
// saves true and puts true back, and only the outermost one returns the flag to false.
wbPropertyChangeScope::wbPropertyChangeScope() : m_previous(g_changeInProgress)
{
    g_changeInProgress = true;
}

wbPropertyChangeScope::~wbPropertyChangeScope()
{
    g_changeInProgress = m_previous;
}

bool ChangeElementPropertyValue(wbProxy* element, const wxString& name, const wxVariant& value, int* answer,
                                const wxString& stepName)
{
    // The answer keeps this value on the returns that come before the element is asked: a change
    // already running, a null element, an unknown property or a refused name.
    if (answer)
        *answer = 2;
    if (g_changeInProgress || !element)
        return false;
    wbProperty* property = element->GetProperties().FindProperty(name);
    if (!property)
        return false;
    // From here on each return has to clear the flag by hand; a new early return that forgets it
    // would block all later property changes.
    g_changeInProgress = true;
    // A copy of the whole property set, not of the one value, because the element may alter other
    // properties while it answers. Each path below either deletes the copy or hands it to the undo
    // command.
    auto* snapshot = new wbProperties(element->GetProperties());
    wxVariant previous = property->GetVariant();
    // Built while the old value is still in place and asked for its verdict after the new one is
    // set.
    const wbNameGuard names(element, name);
    property->SetValue(value);
    const wxString refusal = names.GetRefusal();
    if (!refusal.empty())
    {
        // A name the generated code could not use: refused like the
        // elements' own refusals, without an undo step.
        property->SetValue(previous);
        delete snapshot;
        g_changeInProgress = false;
        AskUser(refusal, _("Change ") + name, wxOK | wxICON_EXCLAMATION, MainFrame());
        return false;
    }
    // By name: an element may rebuild its properties while it answers.
    std::vector<std::pair<wxString, wxVariant>> cleared;
    // Applies only when the flag is switched on; switching it off leaves the group with none set.
    // If A is on and B is set, A is cleared here and remembered with its old value true, so that a
    // refusal of B can bring A back.
    if (property->GetType() == wxT("bool") && !property->GetExclusiveGroup().empty() && property->GetValueAsBool())
    {
        // Setting one of an exclusive group clears the others.
        wbProperties& properties = element->GetProperties();
        // The count is read again on each pass, since the element may change its property list
        // when it is told about a cleared member.
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            wbProperty* other = properties.GetNth(i);
            // Members that are already off are passed over. The element is not told about them,
            // and a later refusal does not switch them on.
            if (other == property || other->GetExclusiveGroup() != property->GetExclusiveGroup() ||
                other->GetType() != wxT("bool") || !other->GetValueAsBool())
                continue;
            wxVariant otherPrevious = other->GetVariant();
            other->SetValue(false);
            element->OnPropertyChanged(other, otherPrevious, false);
            cleared.emplace_back(other->GetName(), otherPrevious);
        }
    }
    // The value is already stored when the element is asked, so the element sees the new state in
    // its properties and gets the old value as an argument.
    const wbPropertyChange result = element->OnPropertyChanged(property, previous, true);
    if (answer)
        *answer = result;
    if (result == wbCHANGE_REFUSED)
    {
        // Refused: the element put the previous value back; the members
        // cleared for it are set again, and there is nothing to undo.
        for (auto& [otherName, otherPrevious] : cleared)
            if (wbProperty* other = element->GetProperties().FindProperty(otherName))
            {
                // The element hears of the way back as well, with false as the previous value,
                // because that is what the clearing above had left. A member that no longer exists
                // after a rebuild is skipped.
                other->SetValue(otherPrevious);
                element->OnPropertyChanged(other, wxVariant(false, otherName), false);
            }
        delete snapshot;
        g_changeInProgress = false;
        return false;
    }
    element->RefreshDesignSurface();
    element->MarkModified();
    // Without a step name from the caller the undo entry is named after the property, such as
    // "Change " followed by its name.
    wxString commandName = stepName.empty() ? _("Change ") + name : stepName;
    wbDialogDocument* document = GetElementDocument(element);
    // The step is recorded in the top document's history, together with the steps of the other
    // elements in the design. Submit runs the command although the value has already been set
    // above, so the command must cope with a change that is already in place.
    wbDialogDocument* top = document ? document->GetTopDialogDocument() : nullptr;
    if (top)
        top->GetOrCreateHistory()->Submit(
            new wbDialogCommand(commandName, wbACTION_PROPERTY, top, document, snapshot, true));
    else
    {
        // No design was found to record the step in. The new value stays, and the copy is freed
        // because no command takes it.
        wxLogError(wxGetTranslation(kInconsistent));
        delete snapshot;
    }
    g_changeInProgress = false;
    return true;
}

// --- new top-level elements ------------------------------------------------------

void wbSetNewElementAsker(wbNewElementAsker asker) { g_asker = asker; }
void wbSetTopLevelElementMaker(wbTopLevelElementMaker maker) { g_maker = maker; }
wbProxy* wbMakeElementOfKindName(const wxString& kindName) { return g_maker ? g_maker(kindName) : nullptr; }
void wbSetDefaultPropertiesApplier(wbDefaultPropertiesApplier applier) { g_defaults = applier; }

void wbSetNewElementRequest(int kindId, bool ask)
{
    // The kind stays set until the next request, while OnNewDocument uses up the ask flag.
    g_kind = kindId;
    g_ask = ask;
}

bool wbGetNewElementAsk() { return g_ask; }

wxString wbGetNewElementClassName(int kindId)
{
    // An unknown kind, or one whose new designs are not of its own class, gives an empty name.
    // Callers must be ready for that.
    const wbElementKind* kind = wbFindElementKind(kindId);
    return kind && kind->GetNewDesign().ofItsClass ? kind->GetClassName() : wxString();
}

wxString wbGetNewElementCaption(int kindId)
{
    const wbElementKind* kind = wbFindElementKind(kindId);
    // The first character is tested so that an empty caption is not sent to the translation
    // lookup.
    return kind && *kind->GetNewDesign().caption ? wxGetTranslation(kind->GetNewDesign().caption) : wxString();
}

wxString wbGetNewElementBaseClass(int kindId)
{
    // These two kinds start as a plain panel whatever the kind table lists for them.
    if (kindId == wbKIND_PANEL || kindId == wbKIND_TOP_LEVEL_CLASS)
        return kPanelWindowKind;
    const wbElementKind* kind = wbFindElementKind(kindId);
    // The table holds the possible base classes separated by bars and the first one is the
    // default: "wxFrame|wxMDIChildFrame" gives "wxFrame". A single name without a bar comes back
    // whole.
    return kind ? wxString::FromUTF8(kind->GetNewDesign().baseClasses).BeforeFirst(wxT('|')) : wxString();
}

namespace
{
wbProxy* MakeElementOfClass(const wxString& className)
{
    return wbCreateElement(className);
}

// The element takes this document, its first properties and tells its
// class it has a document.
void GiveDocument(wbDialogDocument* document, wbProxy* element)
{
    // The link comes first, because the last call tells the element that it has a document and
    // that has to be true by then.
    document->SetElement(element);
    document->SetIconName(element->GetIconName());
    element->InitialiseElement(nullptr);
    element->OnDocumentAttached();
}
}  // namespace

bool wbDialogDocument::OnNewDocument()
{
    // A new design is dated as notes and images are, for the search page.
    if (wbIsTopLevelElementDocument(this) && !GetCreated().IsValid())
        SetCreated(wxDateTime::Now());
    wbModelServices& services = wbGetModelServices();
    // Taken from the global defaults once, when the document is made. Later changes of the
    // defaults do not reach the settings stored in this design.
    m_settings.m_useIdPrefix = DefaultBool(wxT("Use identifier prefix"));
    m_settings.m_useIdSuffix = DefaultBool(wxT("Use identifier suffix"));
    m_settings.m_idPrefix = services.GetGlobalDefault(wxT("Identifier prefix"));
    m_settings.m_idSuffix = services.GetGlobalDefault(wxT("Identifier suffix"));

    const int kind = g_kind;
    // Only the request of a command asks; documents made otherwise (pasted
    // from another project) are kept as they come.
    const bool ask = g_ask;
    // Cleared before the first possible return, so that a cancelled or failed request does not
    // make the next document ask the user. The kind was copied above for the same reason: the
    // dialogs below could lead to another request.
    g_ask = false;
    pmProject* project = GetProject();

    if (ask)
    {
        wxString className = wbGetNewElementClassName(kind);
        // For this kind the element is made from the base class the user picks, not from a class
        // name tied to the kind, so the registration test below does not apply to it.
        bool classFromCatalogue = kind == wbKIND_TOP_LEVEL_CLASS;
        // A kind that no element class of the program stands for is
        // refused before the user fills in any dialog.
        if (!classFromCatalogue && !wbIsElementClassRegistered(className))
        {
            AskUser(_("Sorry, could not create this element."), _("Element Creation Problem"),
                    wxOK | wxICON_INFORMATION, MainFrame());
            return false;
        }
        // Menus and menu bars have no class or file questions to answer, so they are made at once.
        if (kind == wbKIND_MENU || kind == wbKIND_MENU_BAR)
        {
            wbProxy* element = MakeElementOfClass(className);
            if (!element)
                return false;
            GetOrCreateHistory();
            GiveDocument(this, element);
        }
        else
        {
            wbNewElementAnswers answers;
            wxString projectName = project ? project->GetName() : wxString();
            // The element is made only after the answers are in. Cancelling therefore leaves
            // nothing to clean up.
            if (!g_asker || !g_asker(kind, wbGetNewElementCaption(kind), projectName, MainFrame(), answers))
                return false;
            wbProxy* element = nullptr;
            if (classFromCatalogue)
            {
                element = g_maker ? g_maker(answers.m_baseClass) : nullptr;
                if (!element)
                {
                    AskUser(_("Sorry, could not create this element."), _("Element Creation Problem"),
                            wxOK | wxICON_INFORMATION, MainFrame());
                    return false;
                }
            }
            else
            {
                element = MakeElementOfClass(className);
                if (!element)
                    return false;
            }
            GetOrCreateHistory();
            if (project)
            {
                project->SetModified(true);
                project->AddCreatedFile(GetFullPath());
            }
            GiveDocument(this, element);
            if (kind == wbKIND_APPLICATION || kind == wbKIND_APPLICATION_2)
            {
                // An application takes only its class and file names. It has no base class
                // question, sizer or dialog units, and its document is titled after the class.
                element->SetPropertyString(wbPROP_CLASS, answers.m_className, true);
                element->SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME, answers.m_implementationFilename, true);
                element->SetPropertyString(wbPROP_HEADER_FILENAME, answers.m_headerFilename, true);
                if (!answers.m_className.empty() && answers.m_className != GetTitle())
                    SetTitle(answers.m_className);
            }
            else
            {
                // The flag is kept twice, in the document's settings and as a property of the
                // element. Both have to be set together, since InitialiseDocument gives the
                // element the document's flag.
                m_settings.m_dialogUnits = services.GetConfigBool(wxT("General/UseDialogUnits"), false);
                element->SetPropertyBool(wbPROP_DIALOG_UNITS, m_settings.m_dialogUnits, true);
                if (classFromCatalogue)
                {
                    element->SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, false, true);
                    element->SetPropertyBool(wbPROP_SEPARATE_FILES, true, true);
                }
                if (!answers.m_baseClass.empty())
                {
                    // Has to come before the class name, which falls back on the base class stored
                    // here.
                    element->SetPropertyString(wbPROP_BASE_CLASS, answers.m_baseClass, true);
                    element->SetPropertyString(wbPROP_WINDOW_KIND, answers.m_baseClass, true);
                }
                // With the answers "wxDialog" and "MyDialog" the class becomes MyDialog. Without a
                // class name, or in working mode 3, it becomes wxDialog, the base class itself.
                if (!answers.m_className.empty() && GetWorkingMode() != 3)
                    element->SetPropertyString(wbPROP_CLASS, answers.m_className, true);
                else
                    element->SetPropertyString(wbPROP_CLASS, element->GetPropertyString(wbPROP_BASE_CLASS), true);
                // An empty answer leaves the name that the element got when it was initialised;
                // the same holds for the header and XRC names.
                if (!answers.m_implementationFilename.empty())
                    element->SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME, answers.m_implementationFilename,
                                               true);
                if (!answers.m_headerFilename.empty())
                    element->SetPropertyString(wbPROP_HEADER_FILENAME, answers.m_headerFilename, true);
                if (!answers.m_xrcFilename.empty())
                    element->SetPropertyString(wbPROP_XRC_FILENAME, answers.m_xrcFilename, true);
                if (!answers.m_title.empty())
                {
                    // A design from the catalogue gets no title property from the answer, but its
                    // document still takes the title.
                    if (!classFromCatalogue)
                        element->SetPropertyString(wbPROP_TITLE, answers.m_title, true);
                    if (answers.m_title != GetTitle())
                        SetTitle(answers.m_title);
                }
                // Made from the final class name, so it has to follow the lines that set it:
                // MyDialog gives ID_MYDIALOG.
                if (element->HasProperty(wbPROP_ID_NAME))
                    element->GetProperties().SetPropertyString(
                        wbPROP_ID_NAME, (wxT("ID_") + element->GetPropertyString(wbPROP_CLASS)).Upper());
                if (kind == wbKIND_DIALOG || kind == wbKIND_PANEL)
                {
                    // Dialogs and panels start with a sizer, so the first control dropped on them
                    // is already led into it by InsertElement.
                    wbProxy* sizer = MakeElementOfClass(wxT("wbBoxSizerProxy"));
                    if (sizer)
                    {
                        sizer->InitialiseElement(element);
                        element->AddChild(sizer);
                    }
                    // The window kind was set from the answers above. These styles concern the
                    // frame and behaviour of a top-level window, which a panel does not have.
                    if (element->GetWindowKind() == kPanelWindowKind)
                        for (const wxChar* name : {wxT("wxWS_EX_BLOCK_EVENTS"), wxT("wxCLOSE_BOX"),
                                                   wxT("wxSYSTEM_MENU"), wxT("wxRESIZE_BORDER"), wxT("wxCAPTION")})
                            if (element->HasProperty(name))
                                element->GetProperties().SetPropertyBool(name, false);
                }
                // Runs after the answers are stored, so the applier sees the element as the user
                // asked for it.
                if (!classFromCatalogue && g_defaults)
                    g_defaults(kind, element);
                // Comes last, when the child elements exist, so that the sizer added above also
                // gets its document in the project tree.
                CreateElementDocuments(element, this);
            }
        }
    }
    else
    {
        GetOrCreateHistory();
        if (project)
        {
            project->SetModified(true);
            project->AddCreatedFile(GetFullPath());
        }
        // A document that was pasted or copied brings its element along, and that one must not be
        // replaced. Only a document without one gets an element of the requested kind.
        if (!m_element)
        {
            wbProxy* element = MakeElementOfClass(wbGetNewElementClassName(kind));
            if (element)
                GiveDocument(this, element);
        }
    }

    // Marked as modified before saving, so that the new document counts as having something to
    // write.
    SetModified(true);
    SetLoaded(true);
    bool saved = Save();
    if (m_element)
        services.SetConfigurationsDirty(m_element);
    // A design that has its element counts as made even when it could not be saved. False is
    // returned here only when both the saving failed and there is no element.
    return saved || m_element != nullptr;
}
