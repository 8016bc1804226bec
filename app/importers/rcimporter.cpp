/*
 * Turns the dialogs of a parsed Windows resource script into dialog documents under a project
 * folder. Import parses the script, hands its image lists to SetScript, lets the user choose when
 * there are several dialogs, and gives each chosen node to ImportDialog. That makes the document,
 * then fills its root element through ConvertDialog and ConvertControls. ElementClassFor picks the
 * element class for each control statement, and a table leads from the class to its converter. The
 * converters share the project, the language and the identifier counts, which ConvertControls sets
 * before its loop; ResolveImage also relies on the script's path and image lists.
 */
#include "app/importers/rcimporter.h"

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>

#include "app/commands/elementcommands.h"
#include "app/project/projectfolders.h"
#include "base/ui/messages.h"
#include "base/graphics/pictureclaims.h"
#include "base/text/identifiers.h"
#include "codegen/importedtexts.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/identifiercounts.h"
#include "model/identifierpass.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/newelement.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "tools/rcparser.h"

namespace
{
// A generated name for an identifier the script writes as a number or
// as the static placeholder.
wxString IdentifierName(const wxString& name)
{
    // The empty name has to leave here, because the digit test further down reads the first
    // character of the result.
    if (name.empty() || name == wxT("IDC_STATIC") || name == wxT("-1"))
        return wxT("wxID_STATIC");
    if (name == wxT("IDOK"))
        return wxT("wxID_OK");
    if (name == wxT("IDCANCEL"))
        return wxT("wxID_CANCEL");
    if (name == wxT("IDHELP"))
        return wxT("wxID_HELP");
    // Characters outside letters, digits and the underscore become underscores, so "IDC_A-B" gives
    // "IDC_A_B". Two script names that differ just in such characters end up with the same name.
    wxString result;
    for (wxUniChar c : name)
        result += (wxIsalnum(c) || c == wxT('_')) ? c : wxUniChar(wxT('_'));
    // A C++ identifier cannot begin with a digit: a control numbered 1001 becomes "ID_RC_1001".
    if (wxIsdigit(result[0]))
        result = wxT("ID_RC_") + result;
    return result;
}

// The element's own name for a style property: some kinds keep a name with
// a blank at its end ("wxLC_LIST "), which files store as it stands.
wxString StylePropertyName(wbProxy* element, const wxString& name)
{
    // An exact match wins, so the search through the properties runs just for names the element
    // does not hold as asked.
    if (element->HasProperty(name))
        return name;
    wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        wxString candidate = properties.GetNth(i)->GetName();
        // Trim changes the string it is called on, so it works on a copy and the name is returned
        // with its blank still in place.
        if (wxString(candidate).Trim(true).Trim(false) == name)
            return candidate;
    }
    // With no match the caller gets back the name it asked for.
    return name;
}
// A LANGUAGE statement's text without its blanks, so that two ways of
// spacing it compare equal; a comma ends it, to tell the neutral language's
// name from longer ones.
wxString LanguageKey(wxString language)
{
    // "LANG_ENGLISH, SUBLANG_ENGLISH_US" gives "LANG_ENGLISH,SUBLANG_ENGLISH_US,", and an empty
    // language gives a lone comma. ResolveImage compares such keys whole or by their beginning.
    language.Replace(wxT(" "), wxEmptyString);
    language.Replace(wxT("\t"), wxEmptyString);
    return language + wxT(",");
}
}  // namespace

wbRCImporter::wbRCImporter() = default;
wbRCImporter::~wbRCImporter() = default;

// Looks at the direct children of the root and takes the first dialog whose name matches in exact
// case. Where two dialogs share a name, the second can be reached just by its node, which is why
// Import works with nodes. The result belongs to the tree under root and is valid as long as that
// tree is.
const wbRCNode* wbRCImporter::FindDialogNode(const wbRCNode& root, const wxString& dialogName)
{
    for (const auto& child : root.m_children)
        if (child->m_keyword == wxT("DIALOG") && child->m_name == dialogName)
            return child.get();
    return nullptr;
}

// False both when no dialog has the name and when the import of the one found fails.
bool wbRCImporter::ImportDialog(pmDocument* folder, const wbRCNode& root, const wxString& dialogName)
{
    const wbRCNode* dialog = FindDialogNode(root, dialogName);
    return dialog && ImportDialog(folder, *dialog);
}

// Tells whether a style expression leaves the given style switched on. It compares whole parts
// between the bars, in exact case, and the last mention decides: "WS_BORDER | NOT WS_BORDER" gives
// false, the reverse order gives true. A style that is not mentioned counts as off.
bool wbRCImporter::HasStyle(const wxString& styleText, const wxString& style)
{
    bool set = false;
    for (wxString part : wxStringTokenize(styleText, wxT("|")))
    {
        part.Trim(true);
        part.Trim(false);
        bool negated = false;
        // NOT counts as a word of its own when a blank or tab follows, so a style whose name
        // merely begins with those letters stays whole. Mid(4) drops the word and one blank, and
        // the trim after it drops further ones.
        if (part.StartsWith(wxT("NOT ")) || part.StartsWith(wxT("NOT\t")))
        {
            negated = true;
            part = part.Mid(4);
            part.Trim(false);
        }
        // No early return here, since a later part may still reverse the answer.
        if (part == style)
            set = !negated;
    }
    return set;
}

// Maps a control statement to the name of an element class. The order of the tests matters,
// because one window class covers several kinds: "button" may be a check box, radio button, group
// box, picture button or push button, and "static" a picture or a text. The narrower tests come
// before the one that takes the bare class. A CONTROL of class "Button" with BS_AUTORADIOBUTTON
// fails the check box test and stops at the radio button.
wxString wbRCImporter::ElementClassFor(const wbRCNode& control)
{
    const wxString& keyword = control.m_keyword;
    const bool isControl = keyword == wxT("CONTROL");
    const wxString cls = control.m_className;
    // Window class names are compared without regard to case, and just for CONTROL statements;
    // keywords are compared exactly.
    auto classIs = [&](const wxChar* name) { return isControl && cls.CmpNoCase(name) == 0; };
    auto style = [&](const wxChar* name) { return HasStyle(control.m_style, name); };
    auto keywordIn = [&](std::initializer_list<const wxChar*> words) {
        for (const wxChar* word : words)
            if (keyword == word)
                return true;
        return false;
    };
    if (keywordIn({wxT("CHECKBOX"), wxT("AUTOCHECKBOX"), wxT("AUTO3STATE"), wxT("STATE3")}) ||
        (classIs(wxT("button")) &&
         (style(wxT("BS_AUTOCHECKBOX")) || style(wxT("BS_CHECKBOX")) || style(wxT("BS_3STATE")) ||
          style(wxT("BS_AUTO3STATE")))))
        return wxT("wbCheckBoxProxy");
    if (keywordIn({wxT("RADIOBUTTON"), wxT("AUTORADIOBUTTON")}) ||
        (classIs(wxT("button")) && (style(wxT("BS_AUTORADIOBUTTON")) || style(wxT("BS_RADIOBUTTON")))))
        return wxT("wbRadioButtonProxy");
    if (keywordIn({wxT("COMBOBOX")}) || classIs(wxT("combobox")))
        return wxT("wbComboBoxProxy");
    // Has to stand before the static text test, which accepts any CONTROL of class "static".
    if (keywordIn({wxT("ICON")}) || (classIs(wxT("static")) && (style(wxT("SS_ICON")) || style(wxT("SS_BITMAP")))))
        return wxT("wbStaticBitmapProxy");
    if (keywordIn({wxT("CTEXT"), wxT("LTEXT"), wxT("RTEXT")}) || classIs(wxT("static")))
        return wxT("wbStaticTextProxy");
    if (keywordIn({wxT("EDITTEXT")}) || classIs(wxT("edit")))
        return wxT("wbTextCtrlProxy");
    // Group boxes and picture buttons have to be found before the push button test, which takes
    // whatever is left of class "button".
    if (keywordIn({wxT("GROUPBOX")}) || (classIs(wxT("button")) && style(wxT("BS_GROUPBOX"))))
        return wxT("wbStaticBoxProxy");
    if (keywordIn({wxT("LISTBOX")}) || classIs(wxT("listbox")))
        return wxT("wbListBoxProxy");
    if (keywordIn({wxT("SCROLLBAR")}) || classIs(wxT("scrollbar")))
        return wxT("wbScrollBarProxy");
    if (classIs(wxT("msctls_updown32")))
        return wxT("wbSpinButtonProxy");
    if (classIs(wxT("SysTabControl32")))
        return wxT("wbNotebookProxy");
    if (classIs(wxT("button")) && (style(wxT("BS_BITMAP")) || style(wxT("BS_ICON"))))
        return wxT("wbBitmapButtonProxy");
    if (keywordIn({wxT("PUSHBUTTON"), wxT("DEFPUSHBUTTON"), wxT("PUSHBOX")}) || classIs(wxT("button")))
        return wxT("wbButtonProxy");
    if (classIs(wxT("msctls_trackbar32")))
        return wxT("wbSliderProxy");
    if (classIs(wxT("SysListView32")))
        return wxT("wbListCtrlProxy");
    if (classIs(wxT("SysTreeView32")))
        return wxT("wbTreeCtrlProxy");
    if (classIs(wxT("msctls_progress32")))
        return wxT("wbGaugeProxy");
    // What no test recognised. ConvertControls reports this class as not supported but still makes
    // an element for it.
    return wxT("wbForeignCtrlProxy");
}

// Copies what the DIALOG statement says of the dialog itself. The numbers are written as the
// script gives them, so the element must already be set to dialog units, as ImportDialog does
// before the call.
bool wbRCImporter::ConvertDialog(wbProxy* element, const wbRCNode& dialog)
{
    element->SetPropertyLong(wbPROP_WIDTH, dialog.m_width, true);
    element->SetPropertyLong(wbPROP_HEIGHT, dialog.m_height, true);
    const wxString title = dialog.m_text.empty() ? dialog.m_name : dialog.m_text;
    element->SetPropertyString(wbPROP_TITLE, title, true);
    pmDocument* document = element->GetDocument();
    // Without a caption the title property falls back to the dialog's name, while the document
    // keeps the title it has.
    if (document && !dialog.m_text.empty() && document->GetTitle() != dialog.m_text)
        document->SetTitle(dialog.m_text);
    element->SetPropertyString(wbPROP_ID_NAME, IdentifierName(dialog.m_name), true);
    // The size is the script's own, so fitting to the content is switched off.
    element->SetPropertyBool(wxT("Fit to content"), false, true);
    element->SetPropertyBool(wxT("wxRESIZE_BORDER"), false, true);
    return true;
}

// Makes one child element for each control statement, in script order. It first sets the state the
// converters read: the project, the dialog's language and the identifier counts. A control whose
// element cannot be created is skipped and the others go on, so the result is true in either case.
bool wbRCImporter::ConvertControls(wbProxy* element, const wbRCNode& dialog)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmDocument* document = element->GetDocument();
    // The document's own project comes first, then the current one. It may end up null;
    // ResolveImage then returns an empty path and the pictures are left unset.
    m_project = document && document->GetProject() ? document->GetProject()
                : manager                          ? manager->GetCurrentProject()
                                                   : nullptr;
    m_language = dialog.m_language;
    // The converter of each element class the statements become.
    typedef bool (wbRCImporter::*Converter)(wbProxy*, const wbRCNode&);
    // The names here must match those ElementClassFor returns. A class added there without a row
    // here is handled by ConvertForeignCtrl, which takes over place, size and identifier and
    // nothing more.
    static const struct
    {
        const wxChar* className;
        Converter convert;
    } converters[] = {
        {wxT("wbCheckBoxProxy"), &wbRCImporter::ConvertCheckBox},
        {wxT("wbRadioButtonProxy"), &wbRCImporter::ConvertRadioButton},
        {wxT("wbComboBoxProxy"), &wbRCImporter::ConvertComboBox},
        {wxT("wbStaticBitmapProxy"), &wbRCImporter::ConvertStaticBitmap},
        {wxT("wbStaticTextProxy"), &wbRCImporter::ConvertStaticText},
        {wxT("wbTextCtrlProxy"), &wbRCImporter::ConvertTextCtrl},
        {wxT("wbStaticBoxProxy"), &wbRCImporter::ConvertStaticBox},
        {wxT("wbListBoxProxy"), &wbRCImporter::ConvertListBox},
        {wxT("wbScrollBarProxy"), &wbRCImporter::ConvertScrollBar},
        {wxT("wbSpinButtonProxy"), &wbRCImporter::ConvertSpinButton},
        {wxT("wbNotebookProxy"), &wbRCImporter::ConvertNotebook},
        {wxT("wbBitmapButtonProxy"), &wbRCImporter::ConvertBitmapButton},
        {wxT("wbButtonProxy"), &wbRCImporter::ConvertButton},
        {wxT("wbSliderProxy"), &wbRCImporter::ConvertSlider},
        {wxT("wbListCtrlProxy"), &wbRCImporter::ConvertListCtrl},
        {wxT("wbTreeCtrlProxy"), &wbRCImporter::ConvertTreeCtrl},
        {wxT("wbGaugeProxy"), &wbRCImporter::ConvertGauge},
    };
    // The project's identifiers counted once; each control's value is then
    // found from these counts, as a new count would find it.
    wbCollectIdentifiers(element, true);
    // The copy has to be taken before the next line clears the counts of the pass. From here on
    // AssignIdValue reads and extends this copy.
    m_idCounts = std::make_unique<wbIdentifierCounts>(wbGetIdentifierPassCounts());
    wbGetIdentifierPassCounts().Clear();
    wbDocumentIdSettings idSettings;
    if (wbProxy* root = element->GetRootProxy(true))
        if (root->GetDocument())
            wbGetModelServices().GetDocumentIdSettings(root->GetDocument(), idSettings);
    // The search for free values starts at the base of the document's settings, or at the default
    // of wbDocumentIdSettings when the element has no root with a document.
    m_nextIdValue = idSettings.m_baseId;
    for (const auto& control : dialog.m_children)
    {
        const wxString className = ElementClassFor(*control);
        // The message does not end the work on this control: it still becomes an element, so its
        // place and identifier are kept.
        if (className == wxT("wbForeignCtrlProxy"))
            wxLogError(_("%s, %s not supported."), control->m_keyword, control->m_className);
        wbProxy* child = wbCreateElement(className);
        if (!child)
            continue;
        element->AddChild(child);
        child->InitialiseElement(element);
        // Stays in force when no row of the table matches, as for wbForeignCtrlProxy.
        Converter convert = &wbRCImporter::ConvertForeignCtrl;
        for (const auto& row : converters)
            if (className == row.className)
                convert = row.convert;
        (this->*convert)(child, *control);
    }
    // The counts hold for this run alone, since the project may change before the next dialog.
    // With them gone, AssignIdValue falls back to UpdateIdValue.
    m_idCounts.reset();
    return true;
}

// Writes the script's figures unchanged. A converter may replace one afterwards, as
// ConvertComboBox does with the height, so this has to run first.
bool wbRCImporter::SetPositionAndSize(wbProxy* element, const wbRCNode& node)
{
    element->SetPropertyLong(wbPROP_WIDTH, node.m_width, true);
    element->SetPropertyLong(wbPROP_HEIGHT, node.m_height, true);
    element->SetPropertyLong(wbPROP_X, node.m_x, true);
    element->SetPropertyLong(wbPROP_Y, node.m_y, true);
    return true;
}

// Switches off each property of the window style group, so that styles a new element starts with
// do not mix with the script's. A window style set before this call would be lost, so callers set
// theirs after it.
bool wbRCImporter::ClearWindowStyles(wbProxy* element)
{
    wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
        if (properties.GetNth(i)->GetStyleGroup() == wbSTYLES_WINDOW_STYLE)
            element->SetPropertyBool(properties.GetNth(i)->GetName(), false, true);
    return true;
}

// What every converter does first: the place, the size and the identifier.
void wbRCImporter::ConvertCommon(wbProxy* element, const wbRCNode& node)
{
    SetPositionAndSize(element, node);
    element->SetPropertyString(wbPROP_ID_NAME, IdentifierName(node.m_name), true);
    // The name must be in place by now, because AssignIdValue reads it back from the element to
    // tell global identifiers from the design's own.
    AssignIdValue(element);
}

// Gives the element an identifier value without counting the project again for each control. If
// the base is 10000 and the values 10000 and 10001 are taken, the first control gets 10002; the
// next starts at 10002, finds it counted and gets 10003.
void wbRCImporter::AssignIdValue(wbProxy* element)
{
    const wxString name = element->GetPropertyString(wbPROP_ID_NAME);
    // These cases go to the element's own update: no counts at hand, a name with a global value,
    // or an element without a value property. The value that results is still counted, so that the
    // search below does not hand it out again.
    if (!m_idCounts || GetGlobalIdValue(name) != -1 || !element->HasProperty(wbPROP_ID_VALUE))
    {
        element->UpdateIdValue();
        if (m_idCounts && element->HasProperty(wbPROP_ID_VALUE))
            m_idCounts->CountValue(element->GetPropertyLong(wbPROP_ID_VALUE));
        return;
    }
    // The lowest value from the base up that no other element holds; the
    // element's own current value is not counted, so it may keep it.
    long value = m_nextIdValue;
    // Starting from the last value given is enough: counts are added but not taken away during the
    // loop over the controls, so the values passed over earlier are still held.
    while (m_idCounts->GetValueCount(value) > 0)
        ++value;
    // Written just when it differs, so an element that already holds the free value is left alone.
    if (value != element->GetPropertyLong(wbPROP_ID_VALUE))
        element->GetProperties().SetPropertyLong(wbPROP_ID_VALUE, value);
    // Counted at once, or the next control would find the same value free.
    m_idCounts->CountValue(value);
    m_nextIdValue = value;
}

// Each pair names the element's property and the script's style behind it. False is written as
// well as true, so a style the script leaves out or negates also switches off a default of the new
// element.
void wbRCImporter::SetStyleFlags(wbProxy* element, const wbRCNode& node,
                                 std::initializer_list<std::pair<const wxChar*, const wxChar*>> flags)
{
    for (const auto& flag : flags)
        element->SetPropertyBool(StylePropertyName(element, flag.first), HasStyle(node.m_style, flag.second), true);
}

// The text is written even when empty, which replaces a label the new element may have started
// with.
bool wbRCImporter::ConvertLabelled(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    element->SetPropertyString(wbPROP_LABEL, node.m_text, true);
    return true;
}

// For kinds of control where place, size and identifier are all that is taken; the statement's
// text and styles are not read.
bool wbRCImporter::ConvertPlain(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    return true;
}

// A picture that cannot be brought in leaves the bitmap property as it was and does not stop the
// dialog: the result is still true.
bool wbRCImporter::ConvertImage(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    if (!node.m_imageName.empty())
    {
        const wxString path = ResolveImage(node.m_imageName, m_project, m_language);
        if (!path.empty())
            element->SetPropertyString(wbPROP_BITMAP, path, true);
    }
    return true;
}

// This and the other one-line converters give each class a member of its own for the table in
// ConvertControls, which needs them all to have the same signature.
bool wbRCImporter::ConvertButton(wbProxy* element, const wbRCNode& node) { return ConvertLabelled(element, node); }
bool wbRCImporter::ConvertCheckBox(wbProxy* element, const wbRCNode& node) { return ConvertLabelled(element, node); }
bool wbRCImporter::ConvertRadioButton(wbProxy* element, const wbRCNode& node)
{
    return ConvertLabelled(element, node);
}
bool wbRCImporter::ConvertStaticBox(wbProxy* element, const wbRCNode& node) { return ConvertLabelled(element, node); }
// A COMBOBOX with "CBS_DROPDOWNLIST | CBS_SORT" comes out sorted and read-only with its height at
// -1. A COMBOBOX without any of the three kinds is simple and keeps its height, while a CONTROL of
// class "combobox" without one becomes a drop-down.
bool wbRCImporter::ConvertComboBox(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    const bool dropDownList = HasStyle(node.m_style, wxT("CBS_DROPDOWNLIST"));
    // The COMBOBOX statement is a simple combo box unless its style says
    // otherwise, as the resource compiler gives it CBS_SIMPLE by default.
    const bool simple = HasStyle(node.m_style, wxT("CBS_SIMPLE")) ||
                        (node.m_keyword == wxT("COMBOBOX") && !dropDownList &&
                         !HasStyle(node.m_style, wxT("CBS_DROPDOWN")));
    SetStyleFlags(element, node, {{wxT("wxCB_SORT"), wxT("CBS_SORT")}});
    // One of the three kinds, as the script's one style says.
    element->SetPropertyBool(wxT("wxCB_SIMPLE"), simple, true);
    // CBS_SIMPLE wins when the script names several kinds, and these conditions leave exactly one
    // of the three properties true.
    element->SetPropertyBool(wxT("wxCB_READONLY"), !simple && dropDownList, true);
    element->SetPropertyBool(wxT("wxCB_DROPDOWN"), !simple && !dropDownList, true);
    // A drop-down's height in the script is that of its open list; the
    // closed control is as high as its edit field, which the toolkit knows
    // for its own font.
    if (!simple)
        element->SetPropertyLong(wbPROP_HEIGHT, -1, true);
    return true;
}
bool wbRCImporter::ConvertScrollBar(wbProxy* element, const wbRCNode& node) { return ConvertPlain(element, node); }
bool wbRCImporter::ConvertSpinButton(wbProxy* element, const wbRCNode& node) { return ConvertPlain(element, node); }
bool wbRCImporter::ConvertSlider(wbProxy* element, const wbRCNode& node) { return ConvertPlain(element, node); }
bool wbRCImporter::ConvertNotebook(wbProxy* element, const wbRCNode& node) { return ConvertPlain(element, node); }
bool wbRCImporter::ConvertForeignCtrl(wbProxy* element, const wbRCNode& node) { return ConvertPlain(element, node); }
bool wbRCImporter::ConvertStaticBitmap(wbProxy* element, const wbRCNode& node) { return ConvertImage(element, node); }
bool wbRCImporter::ConvertBitmapButton(wbProxy* element, const wbRCNode& node) { return ConvertImage(element, node); }

// All seven flags are written, so a script that names no alignment leaves the left, centre and
// right flags off together.
bool wbRCImporter::ConvertTextCtrl(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    SetStyleFlags(element, node,
                  {{wxT("wxTE_MULTILINE"), wxT("ES_MULTILINE")}, {wxT("wxTE_PASSWORD"), wxT("ES_PASSWORD")},
                   {wxT("wxTE_READONLY"), wxT("ES_READONLY")}, {wxT("wxTE_LEFT"), wxT("ES_LEFT")},
                   {wxT("wxTE_CENTRE"), wxT("ES_CENTER")}, {wxT("wxTE_RIGHT"), wxT("ES_RIGHT")},
                   {wxT("wxTE_PROCESS_ENTER"), wxT("ES_WANTRETURN")}});
    return true;
}

bool wbRCImporter::ConvertListBox(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    SetStyleFlags(element, node,
                  {{wxT("wxLB_MULTIPLE"), wxT("LBS_MULTIPLESEL")}, {wxT("wxLB_EXTENDED"), wxT("LBS_EXTENDEDSEL")},
                   {wxT("wxLB_SORT"), wxT("LBS_SORT")}});
    // Single selection is taken as the absence of the other two modes: a list box with just
    // LBS_SORT gets wxLB_SINGLE, one with LBS_EXTENDEDSEL does not.
    element->SetPropertyBool(wxT("wxLB_SINGLE"),
                             !HasStyle(node.m_style, wxT("LBS_MULTIPLESEL")) &&
                                 !HasStyle(node.m_style, wxT("LBS_EXTENDEDSEL")),
                             true);
    return true;
}

bool wbRCImporter::ConvertGauge(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    SetStyleFlags(element, node, {{wxT("wxGA_SMOOTH"), wxT("PBS_SMOOTH")}, {wxT("wxGA_VERTICAL"), wxT("PBS_VERTICAL")}});
    // The opposite of the vertical flag set above, so that exactly one direction is on.
    element->SetPropertyBool(wxT("wxGA_HORIZONTAL"), !HasStyle(node.m_style, wxT("PBS_VERTICAL")), true);
    return true;
}

bool wbRCImporter::ConvertTreeCtrl(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    SetStyleFlags(element, node,
                  {{wxT("wxTR_EDIT_LABELS"), wxT("TVS_EDITLABELS")}, {wxT("wxTR_HAS_BUTTONS"), wxT("TVS_HASBUTTONS")},
                   {wxT("wxTR_FULL_ROW_HIGHLIGHT"), wxT("TVS_FULLROWSELECT")},
                   {wxT("wxTR_LINES_AT_ROOT"), wxT("TVS_LINESATROOT")}});
    // These two properties say the reverse of the script's styles, so they are on when the style
    // is absent and cannot go through SetStyleFlags.
    element->SetPropertyBool(wxT("wxTR_NO_BUTTONS"), !HasStyle(node.m_style, wxT("TVS_HASBUTTONS")), true);
    element->SetPropertyBool(wxT("wxTR_NO_LINES"), !HasStyle(node.m_style, wxT("TVS_HASLINES")), true);
    return true;
}

bool wbRCImporter::ConvertListCtrl(wbProxy* element, const wbRCNode& node)
{
    ConvertCommon(element, node);
    SetStyleFlags(element, node,
                  {{wxT("wxLC_REPORT"), wxT("LVS_REPORT")}, {wxT("wxLC_LIST"), wxT("LVS_LIST")},
                   {wxT("wxLC_ICON"), wxT("LVS_ICON")}, {wxT("wxLC_SMALL_ICON"), wxT("LVS_SMALLICON")},
                   {wxT("wxLC_SINGLE_SEL"), wxT("LVS_SINGLESEL")}, {wxT("wxLC_VIRTUAL"), wxT("LVS_OWNERDATA")},
                   {wxT("wxLC_SORT_ASCENDING"), wxT("LVS_SORTASCENDING")},
                   {wxT("wxLC_SORT_DESCENDING"), wxT("LVS_SORTDESCENDING")},
                   {wxT("wxLC_NO_HEADER"), wxT("LVS_NOCOLUMNHEADER")}, {wxT("wxLC_EDIT_LABELS"), wxT("LVS_EDITLABELS")},
                   {wxT("wxLC_ALIGN_TOP"), wxT("LVS_ALIGNTOP")}, {wxT("wxLC_ALIGN_LEFT"), wxT("LVS_ALIGNLEFT")},
                   {wxT("wxLC_AUTOARRANGE"), wxT("LVS_AUTOARRANGE")}});
    // Reads back what SetStyleFlags has just written, under the same adjusted name; asking for the
    // plain name would miss a property kept with a blank at its end.
    auto isSet = [element](const wxChar* property) {
        return element->GetPropertyBool(StylePropertyName(element, property));
    };
    // A list needs one view mode. A script that gives just "LVS_SINGLESEL" names none of the four,
    // so it becomes a report.
    if (!isSet(wxT("wxLC_REPORT")) && !isSet(wxT("wxLC_LIST")) && !isSet(wxT("wxLC_ICON")) &&
        !isSet(wxT("wxLC_SMALL_ICON")))
        element->SetPropertyBool(wxT("wxLC_REPORT"), true, true);
    return true;
}

// The window styles are cleared before the alignment is set, as the clearing could otherwise
// remove it. Right is tested before centre and wins if both apply, and an LTEXT with SS_RIGHT is
// right-aligned too. Text that is neither keeps no window style.
bool wbRCImporter::ConvertStaticText(wbProxy* element, const wbRCNode& node)
{
    ConvertLabelled(element, node);
    ClearWindowStyles(element);
    if (node.m_keyword == wxT("RTEXT") || HasStyle(node.m_style, wxT("SS_RIGHT")))
        element->SetPropertyBool(wxT("wxALIGN_RIGHT"), true, true);
    else if (node.m_keyword == wxT("CTEXT") || HasStyle(node.m_style, wxT("SS_CENTER")))
        element->SetPropertyBool(wxT("wxALIGN_CENTRE"), true, true);
    return true;
}

// Finds the file behind a picture's resource name, brings it into the project when needed, and
// returns its path relative to the project's folder with forward slashes. An empty result means
// the picture is left out. The steps are: choose the language version, locate the source, work out
// the place in the project, check the file, copy it.
wxString wbRCImporter::ResolveImage(const wxString& imageName, pmProject* project, const wxString& language)
{
    if (!project)
        return wxString();
    // The name has to match in exact case. This first entry also remains the answer when neither
    // loop below finds a better one.
    int index = m_imageNames.Index(imageName, true);
    if (index == wxNOT_FOUND)
        return wxString();
    // As the system loads a resource for a language: the version of that
    // language, else the neutral one, else the first (which is also the one
    // given before any LANGUAGE).
    const wxString wanted = LanguageKey(language);
    // With versions of one name in German, neutral and French, in that order, a French dialog gets
    // the French one and an Italian dialog the neutral one. Without the neutral entry the Italian
    // dialog would get the German one.
    int neutral = wxNOT_FOUND, own = wxNOT_FOUND;
    for (size_t i = 0; i < m_imageNames.size(); ++i)
    {
        if (m_imageNames[i] != imageName)
            continue;
        // The list of languages may be shorter than that of names; a missing entry counts as an
        // empty language.
        const wxString written = LanguageKey(i < m_imageLanguages.size() ? m_imageLanguages[i] : wxString());
        // A dialog without a language is kept from matching here, as its key would equal that of
        // pictures without one; it goes on to the neutral version instead.
        if (own == wxNOT_FOUND && !language.empty() && written == wanted)
            own = int(i);
        // The comma added by LanguageKey lets a bare "LANG_NEUTRAL" match, while a number such as
        // "0x09" does not pass for "0".
        if (neutral == wxNOT_FOUND && (written.StartsWith(wxT("LANG_NEUTRAL,")) || written.StartsWith(wxT("0,"))))
            neutral = int(i);
    }
    for (int found : {own, neutral})
        if (found != wxNOT_FOUND)
        {
            index = found;
            break;
        }
    // The lists of names and files run in parallel, so the index chosen among the names picks the
    // file.
    wxString file = m_imageFiles[index];
    file.Replace(wxT("\\"), wxT("/"));
    // Backslashes are already turned, so a leading slash or a colon after a drive letter marks a
    // full path. Other paths are taken from the script's folder, not from the current directory.
    const bool absolute = file.StartsWith(wxT("/")) || (file.length() > 1 && file[1] == wxT(':'));
    wxFileName source(absolute ? file : wxFileName(m_path).GetPath() + wxT("/") + file);
    source.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);

    // The copy goes under its written folder when that stays inside the
    // project's folder, else under its name alone.
    const wxString projectFolder = project->GetDataFolder();
    wxString relative = source.GetFullName();
    if (!absolute)
    {
        // For "res/logo.bmp" the path stays inside the project and is kept as it is. For
        // "../art/logo.bmp" it leads out of the project's folder, so the copy is called just
        // "logo.bmp".
        wxFileName written(projectFolder + wxT("/") + file);
        written.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        wxFileName inside(written);
        if (inside.MakeRelativeTo(projectFolder) && !inside.GetFullPath().StartsWith(wxT("..")) &&
            !inside.IsAbsolute())
            relative = inside.GetFullPath(wxPATH_UNIX);
    }
    const wxString sourcePath = source.GetFullPath();
    // Begun once, at the first picture that gets this far, and kept for later ones, so that a
    // refusal is remembered from one control to the next.
    if (!m_filesBegun)
    {
        // Links are followed inside the script's folder and the project's.
        wxArrayString folders;
        folders.Add(wxFileName(m_path).GetPath());
        folders.Add(projectFolder);
        m_files.Begin(m_path, folders, false);
        m_filesBegun = true;
    }
    // A picture refused once was said once.
    if (m_files.Refused(sourcePath))
        return wxString();
    // lstat looks at the link itself and not at its target, so a link that leads nowhere passes
    // this test and is left to the checks that follow.
    struct stat info;
    if (lstat(sourcePath.fn_str(), &info) != 0)
    {
        wxLogWarning(_("The image %s of %s was left out: %s does not exist."), imageName, m_path, sourcePath);
        return wxString();
    }
    // The decoders allocate what a header claims: a picture too large is
    // left out unread.
    wxString tooLarge;
    if (!gaCheckImageFileSize(sourcePath, gaIMAGE_PIXEL_LIMIT, tooLarge))
    {
        wxLogWarning(_("The image %s of %s was left out: %s"), imageName, m_path, tooLarge);
        return wxString();
    }
    // What the script names may be any file: only a plain one, reached
    // through no link out of the folders given, not too large, that reads
    // as a picture, is copied, and the copy is said.
    if (!m_files.Check(sourcePath, wbImportedFileKind::kPicture, imageName))
        return wxString();
    // For "res/icons/a.png" this is "res/icons"; a bare file name gives an empty subfolder.
    const wxString subFolder = relative.Contains(wxT("/")) ? relative.BeforeLast(wxT('/')) : wxString();
    const wxString inProject = projectFolder + wxT("/") + relative;
    // The script's own XPM picture in the project's folder is the
    // stranger's text all the same, which generated code would include: it
    // is brought in as the program writes it, under a free name beside it.
    if (GetBitmapTypeFromExtension(relative) == wxBITMAP_TYPE_XPM && wxFileName(inProject).SameAs(source))
    {
        pmDocument* copy = AddImageToProject(sourcePath, project, true, subFolder, &m_files);
        if (!copy)
            return wxString();
        // The copy's name may differ from the one in the script, so the path is read back from the
        // new document.
        wxFileName made(copy->GetFullPath());
        made.MakeRelativeTo(projectFolder);
        return made.GetFullPath(wxPATH_UNIX);
    }
    // A file already at that place is used without another copy, so several controls can name one
    // picture. When the adding fails, the path is dropped just if the file was refused; after
    // another failure it is still returned.
    if (!wxFileName::FileExists(inProject) &&
        !AddImageToProject(sourcePath, project, true, subFolder, &m_files) && m_files.Refused(sourcePath))
        return wxString();
    return relative;
}

// Builds one dialog document from its node. The order matters: the document needs its folder,
// project and element before the conversion, and the texts, element documents and numbering come
// after the controls exist.
bool wbRCImporter::ImportDialog(pmDocument* folder, const wbRCNode& dialog)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager || !folder)
        return false;
    wxBusyCursor busy;
    // Says what kind of element is wanted, so it has to come before the document creates its own.
    wbSetNewElementRequest(wbKIND_DIALOG, false);
    auto* document = new wbDialogDocument(_("Untitled"));
    folder->AddChild(document);
    document->SetProject(folder->GetProject());
    if (!document->OnNewDocument() || !document->GetElement())
    {
        // The folder has to let go of the document before it is deleted, or it would keep a
        // pointer to freed memory.
        folder->RemoveChild(document);
        delete document;
        return false;
    }
    if (!document->IsModified())
        document->SetModified(true);
    wbProxy* element = document->GetElement();
    // Script sizes and positions are in dialog units, so the document and the element are both
    // told before the first number is written.
    wbGetModelServices().SetDocumentUsesDialogUnits(document, true);
    element->SetPropertyBool(wbPROP_DIALOG_UNITS, true);
    ConvertDialog(element, dialog);
    ConvertControls(element, dialog);
    // The script's texts are set as they stand; from here on they are the
    // design's texts, which the code writes as literals.
    wbStoreImportedTexts(element, true);
    document->CreateAllElementDocuments();
    NumberDesignApart(document);
    if (pmProject* project = document->GetProject())
        project->SetModified(true);
    manager->AddDocumentToTree(document, folder);
    // Without a main frame no view is opened, yet the dialog is imported all the same. With one,
    // the root sizer's document is passed along when there is one.
    if (manager->GetMainFrame())
    {
        wbProxy* sizer = document->GetRootSizer();
        manager->OpenDocumentView(document, true, sizer && sizer->GetDocument() ? sizer->GetDocument() : nullptr);
    }
    return true;
}

// Returns one entry for each dialog in the same order, which Import relies on to turn a selected
// index back into a node. Two dialogs named IDD_ABOUT are told apart by their language in
// brackets, while a lone IDD_MAIN stays bare.
wxArrayString wbRCImporter::ChoiceEntries(const std::vector<const wbRCNode*>& dialogs)
{
    wxArrayString names;
    for (const wbRCNode* dialog : dialogs)
    {
        // Each dialog also counts itself, so a name shared with another gives at least two.
        size_t sharing = 0;
        for (const wbRCNode* other : dialogs)
            sharing += other->m_name == dialog->m_name ? 1 : 0;
        if (sharing > 1 && !dialog->m_language.empty())
            names.Add(dialog->m_name + wxT(" (") + dialog->m_language + wxT(")"));
        else
            names.Add(dialog->m_name);
    }
    return names;
}

// False when the script cannot be parsed, the user cancels the choice or a dialog fails to import.
// A script without dialogs brings up a message but still returns true, as there is nothing left to
// do.
bool wbRCImporter::Import(pmDocument* folder, const wxString& path, const wxString& encoding)
{
    wbRCParser parser;
    std::unique_ptr<wbRCNode> root = parser.Parse(path, encoding);
    if (!root)
    {
        // A script past a limit says which and where; one that cannot be
        // read at all, in what it was tried.
        const wxString message = !parser.GetError().empty()
                                     ? parser.GetError()
                                     : wxString::Format(_("Sorry, could not open this file using encoding %s."), encoding);
        AskUser(message, _("RC import"), wxOK | wxICON_INFORMATION, pmAppTopWindow());
        return false;
    }
    // Has to come before any dialog is imported, because ResolveImage looks pictures up in these
    // lists and takes relative files from this path.
    SetScript(path, parser.GetImageNames(), parser.GetImageFiles(), parser.GetImageLanguages());

    // Entries keep their dialog nodes, so that two dialogs of one name
    // import each its own.
    std::vector<const wbRCNode*> dialogs;
    // These pointers lead into the tree that root owns, which therefore has to live until the last
    // import below.
    for (const auto& child : root->m_children)
        if (child->m_keyword == wxT("DIALOG"))
            dialogs.push_back(child.get());
    // The stable sort keeps dialogs of one name in the order of the script, and their entries in
    // the list follow that order.
    std::stable_sort(dialogs.begin(), dialogs.end(),
                     [](const wbRCNode* a, const wbRCNode* b) { return a->m_name.Cmp(b->m_name) < 0; });
    std::vector<const wbRCNode*> chosen;
    if (dialogs.empty())
        AskUser(_("There were no dialog resources in this file."), _("RC Import"), wxOK | wxICON_INFORMATION,
                pmAppTopWindow());
    else if (dialogs.size() == 1)
        chosen = dialogs;
    else
    {
        const wxArrayString names = ChoiceEntries(dialogs);
        wxArrayInt selections;
        // Every dialog starts out selected, so accepting the list unchanged imports them all.
        for (size_t i = 0; i < dialogs.size(); ++i)
            selections.Add(int(i));
        if (!ChooseItemsFromList(_("Please select dialog resources to import."), _("RC Import"), names, selections,
                                 pmAppTopWindow()))
            return false;
        // Puts the selections into the order of the list, whatever order they come back in, so the
        // dialogs are imported by name.
        std::sort(selections.begin(), selections.end());
        for (int selection : selections)
            if (selection >= 0 && size_t(selection) < dialogs.size())
                chosen.push_back(dialogs[selection]);
    }
    wxBusyCursor busy;
    // Stops at the first failure; the dialogs imported before it stay in the project.
    for (const wbRCNode* dialog : chosen)
        if (!ImportDialog(folder, *dialog))
            return false;
    return true;
}
