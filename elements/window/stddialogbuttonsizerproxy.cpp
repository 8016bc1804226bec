/*
 * Manages a row of standard dialog buttons in which each button is a child element of its own,
 * switched by a boolean property that bears the button's identifier name. While the row is built
 * live, the flags are compared with the children: missing buttons are made, unwanted ones removed,
 * and wxStdDialogButtonSizer then arranges the rest when it is realized. Changing a flag in the
 * editor only triggers such a rebuild. Generated code walks the children rather than the flags, so
 * it shows the buttons that exist as elements.
 */
#include "elements/window/stddialogbuttonsizerproxy.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stockitem.h>

#include <algorithm>
#include <vector>

#include "elements/insertionrules.h"
#include "codegen/xrcimport.h"
#include "elements/window/sizerhelpers.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStdDialogButtonSizerProxy, wbBoxSizerProxy);

namespace
{
// The name serves twice, as the name of the check box property and as the identifier name by which
// the child button is found again. The help text is stored untranslated and translated when the
// property is defined.
struct StandardButton
{
    const wxChar* name;
    long value;
    const wxChar* group;
    bool initial;
    const char* help;
};

// In the order in which the buttons are made on the design surface.
const StandardButton kButtons[] = {
    {wxT("wxID_OK"), wxID_OK, wxT("affirmative"), true, "Check to add an OK button."},
    {wxT("wxID_CANCEL"), wxID_CANCEL, wxT(""), true, "Check to add a Cancel button."},
    {wxT("wxID_YES"), wxID_YES, wxT("affirmative"), false, "Check to add a Yes button."},
    {wxT("wxID_NO"), wxID_NO, wxT(""), false, "Check to add a No button."},
    {wxT("wxID_APPLY"), wxID_APPLY, wxT(""), false, "Check to add an Apply button."},
    {wxT("wxID_SAVE"), wxID_SAVE, wxT("affirmative"), false, "Check to add a Save button."},
    {wxT("wxID_HELP"), wxID_HELP, wxT("help"), false, "Check to add a Help button."},
    {wxT("wxID_CONTEXT_HELP"), wxID_CONTEXT_HELP, wxT("help"), false, "Check to add a context help button."},
};

// The order of the check boxes in the property editor.
const int kPropertyOrder[] = {0, 1, 2, 3, 6, 4, 5, 7};

bool IsButtonProperty(const wxString& name)
{
    for (const StandardButton& button : kButtons)
        if (name == button.name)
            return true;
    return false;
}

bool IsTopWindowElement(wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_DIALOG | wbTRAIT_FRAME);
}
}  // namespace

void wbStdDialogButtonSizerProxy::DefineProperties(wbProxy* parent)
{
    // The numbers are indices into kButtons, so index 6 before 4 lists Help ahead of Apply. A
    // button added to that table also needs its index here, or it gets no check box.
    for (int index : kPropertyOrder)
    {
        const StandardButton& button = kButtons[index];
        GetProperties().AddProperty(new wbProperty(wxGetTranslation(button.help),
                                                   wxVariant(button.initial, button.name), wxEmptyString,
                                                   wxEmptyString, button.group));
    }
    AddSizerMemberVariableProperty(this);
    if (!(parent && parent->HasTrait(wbTRAIT_DIALOG)))
        DefineLayoutProperties(parent);
    DefinePlatformProperty();
}

// Matches on the identifier's name, not its number, and looks at direct children only. A button
// whose identifier name has been changed is no longer found under its old one.
wbProxy* wbStdDialogButtonSizerProxy::FindButton(const wxString& idName)
{
    for (wbProxy* child : m_children)
        if (child->HasTrait(wbTRAIT_BUTTON) && child->GetPropertyString(wbPROP_ID_NAME) == idName)
            return child;
    return nullptr;
}

// Reuses the child with this identifier if there is one, keeping its label and other settings, and
// otherwise makes it. The result is null only when the button element cannot be created.
wbProxy* wbStdDialogButtonSizerProxy::AddButton(const wxString& idName, long idValue, bool makeLive,
                                                 bool designHandlers)
{
    wbProxy* button = FindButton(idName);
    if (!button)
    {
        button = wbCreateElement(wxT("wbButtonProxy"));
        if (!button)
            return nullptr;
        // The properties must exist before the identifier and label can be set on them.
        button->InitialiseProperties(m_parent);
        button->GetProperties().SetPropertyString(wbPROP_ID_NAME, idName);
        button->GetProperties().SetPropertyLong(wbPROP_ID_VALUE, idValue);
        AddChild(button);
        // The context help identifier has no stock label, so it gets a question mark. The others
        // take the toolkit's label with its mnemonic.
        button->GetProperties().SetPropertyString(
            wbPROP_LABEL, idValue == wxID_CONTEXT_HELP ? wxString(wxT("?"))
                                                       : wxGetStockLabel(int(idValue), wxSTOCK_WITH_MNEMONIC));
        wbDialogDocument* document = wxDynamicCast(GetOwnDocument(), wbDialogDocument);
        wbDialogDocument* top = document ? document->GetTopDialogDocument() : nullptr;
        // The button gets a document only if the row has one within a dialog document and the
        // button has none yet. It is locked before it is inserted, and the button is told of it
        // last, once it is in place.
        if (document && top && !button->GetOwnDocument())
        {
            wbDialogControlDocument* buttonDocument = top->CreateElementDocument(button);
            buttonDocument->SetLocked(true);
            buttonDocument->InsertInto(document, nullptr, document->GetProject(), 0);
            button->OnDocumentAttached();
        }
    }
    if (makeLive)
    {
        button->CreateLiveWindow(designHandlers);
        // The row is found through m_liveSizer, so CreateLiveWindow has to set that before it
        // calls this method.
        auto* sizer = wxDynamicCast(m_liveSizer, wxStdDialogButtonSizer);
        auto* window = wxDynamicCast(button->GetLiveWindow(), wxButton);
        if (sizer && window)
        {
            // The row takes its buttons through AddButton alone.
            if (sizer->GetItem(window))
                sizer->Detach(window);
            sizer->AddButton(window);
        }
    }
    return button;
}

// The live window goes first, while the element still exists. A button with a document is removed
// by destroying that document; one without is unlinked and deleted by hand. Pointers to the button
// must not be used afterwards.
bool wbStdDialogButtonSizerProxy::RemoveButton(const wxString& idName)
{
    wbProxy* button = FindButton(idName);
    if (!button)
        return false;
    button->DestroyLiveWindow();
    if (pmDocument* document = button->GetOwnDocument())
        document->DestroyDocument(pmDESTROY_DOCUMENT);
    else
    {
        RemoveChild(button);
        button->DeleteRecursively(true);
    }
    return true;
}

bool wbStdDialogButtonSizerProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveSizer)
        return true;
    // A row directly in a dialog or frame is not an item of another sizer, so it sheds its layout
    // properties here.
    if (IsTopWindowElement(m_parent))
        for (const wxChar* name : {wxT("AlignV"), wxT("AlignH"), wbPROP_BORDER, wbPROP_STRETCH_FACTOR, wxT("wxLEFT"),
                                   wxT("wxRIGHT"), wxT("wxTOP"), wxT("wxBOTTOM")})
            GetProperties().DeleteProperty(name);
    auto* sizer = new wxStdDialogButtonSizer;
    m_liveSizer = sizer;
    // Without a parent window no buttons are made or removed, but the row itself is still built.
    if (GetParentWindow(true))
    {
        // A row read from a file may name its buttons by its flags alone:
        // the button elements are made as the row is shown. That completes
        // the design, it edits nothing: a project that had nothing to save
        // still has nothing to save (a change of a flag marks it itself).
        pmDocument* document = GetOwnDocument();
        pmProject* project = document ? document->GetProject() : nullptr;
        // Both the modified state and the list of children are taken before the loop, because
        // adding and removing buttons can change them.
        const bool projectModified = project && project->IsModified();
        const std::vector<wbProxy*> before(m_children.begin(), m_children.end());
        // With only the OK and Cancel flags set and no children, two buttons are made. If Cancel
        // is then cleared, the next build reuses OK and removes Cancel.
        for (const StandardButton& button : kButtons)
        {
            if (GetPropertyBool(button.name))
                AddButton(button.name, button.value, true, designHandlers);
            else if (FindButton(button.name))
                RemoveButton(button.name);
        }
        // Only a project that was unmodified before the loop is reset, so earlier unsaved edits
        // keep their mark. Children are compared with the old list by pointer alone, since a
        // removed one may no longer exist.
        if (project && !projectModified && project->IsModified())
        {
            for (wbProxy* child : m_children)
                if (std::find(before.begin(), before.end(), child) == before.end())
                    if (pmDocument* made = child->GetOwnDocument())
                        made->SetModified(false);
            project->SetModified(false);
        }
    }
    // Realize puts the collected buttons into the platform's order with their spacing, so it has
    // to follow the last AddButton.
    sizer->Realize();
    AddToLiveParent();
    ApplyAllProperties(false);
    return m_liveSizer != nullptr;
}

wbPropertyChange wbStdDialogButtonSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous,
                                                   bool interactive)
{
    wbPropertyChange result = wbBoxSizerProxy::OnPropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED || result == wbCHANGE_REFUSED)
        return result;
    if (property && IsButtonProperty(property->GetName()))
    {
        // Buttons come and go only while the live windows are built.
        if (interactive)
            RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbStdDialogButtonSizerProxy::GenerateCreationCode(int flags)
{
    wxString variable = GetVariableName();
    wxString member = GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
    wxString code = wxT("\t");
    // When the two names are equal the row is a member variable and is only assigned; otherwise a
    // local one is declared.
    if (variable != member)
        code += wxT("wxStdDialogButtonSizer* ");
    code += variable + wxT(" = new wxStdDialogButtonSizer;\n\n");
    code += GenerateAddToSizerCode(wxEmptyString, false);
    for (wbProxy* child : m_children)
    {
        if (!child->IsWindowElement())
            continue;
        code += child->GenerateCreationCodeTree(flags);
        // Leaves one blank line after each button: code that ends in a single newline gets one
        // more, code without any gets two.
        if (!code.EndsWith(wxT("\n\n")))
            code += code.EndsWith(wxT("\n")) ? wxT("\n") : wxT("\n\n");
    }
    // This statement comes after the code of all the buttons, for the same reason as on the design
    // surface.
    code += wxT("\t") + variable + wxT("->Realize();\n");
    return code;
}

wxString wbStdDialogButtonSizerProxy::GetLabel()
{
    return LabelWithMember(wxT("wxStdDialogButtonSizer"));
}

wxString wbStdDialogButtonSizerProxy::GetDescription()
{
    return EscapeDescription(wxT("This is a wxStdDialogButtonSizerProxy."));
}

int wbStdDialogButtonSizerProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    return 0;
}

std::vector<wbElementKind> wbStdDialogButtonSizerProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_STD_DIALOG_BUTTON_SIZER, "Sizers", 80, "wxStdDialogButtonSizer")
            .MenuPlace(wbELEMENT_SUBMENU_SIZERS, 80)
            .Insertion(wbChildInsertion())
            .MenuHelp(wxTRANSLATE("Adds a wxStdDialogButtonSizer."))
            .ReadsXRC("wxStdDialogButtonSizer", &ReadXRCTags, wbXRC_READS_CHILDREN)
            .Description(wxTRANSLATE("Creates button layouts that conform to the standard button spacing and ordering defined by the platform or toolkit's user interface guidelines (if such things exist). By using this class, you can ensure that all your standard dialogs look correct on all major platforms. Currently it conforms to the Windows, GTK+ and Mac OS X human interface guidelines."))
            .EveryAppKind(),
    };
}

void wbStdDialogButtonSizerProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The reader makes the buttons from the objects inside.
    importer.ReadStdDialogButtonSizer(element, node);
    ReadXRCSizerName(element, node);
}
