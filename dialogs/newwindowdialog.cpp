/*
 * Asks for the title, C++ class, filenames and base class of a new top-level window. The
 * constructor stores the element kind and working mode, builds the controls from them, then hides
 * the rows that do not apply. While the user types, the title feeds the class name and the class
 * name feeds the two C++ filenames. OK checks the class name, then the filenames, and only then do
 * the validators copy the controls into the members they are bound to. A refused check shows one
 * message and leaves the dialog open.
 */
#include "dialogs/newwindowdialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/files/fileops.h"
#include "base/text/identifiers.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/elementregistry.h"
#include "model/newelement.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbNewDialog, wxDialog);

// OK is handled here and the event is not skipped, so the stock handling in wxDialog does not
// close the window before the checks have run. Cancel has no entry and keeps the stock handling.
wxBEGIN_EVENT_TABLE(wbNewDialog, wxDialog)
    EVT_BUTTON(wxID_OK, wbNewDialog::OnOkClick)
    EVT_BUTTON(wxID_HELP, wbNewDialog::OnHelpClick)
    EVT_TEXT(wbNewDialog::ID_TITLE, wbNewDialog::OnTitleUpdated)
    EVT_TEXT(wbNewDialog::ID_CLASS_NAME, wbNewDialog::OnClassNameUpdated)
wxEND_EVENT_TABLE()

namespace
{
// What each kind of top-level window brings to the dialog; its base
// classes come from the kind.
struct NewWindowKind
{
    int kind;
    // Kept untranslated in the table; CreateControls looks up the translation when it sets the
    // label.
    const char* introduction;
    const wxChar* helpTopic;
};

// FindKind takes the first match, so a kind needs a single row. A kind without a row keeps the
// general introduction and asks for help with an empty topic.
const NewWindowKind g_kinds[] = {
    {wbKIND_WIZARD, "Please fill in some basic information about your new wizard.", wxT("New wizard dialog")},
    {wbKIND_FRAME, "Please fill in some basic information about your new frame.", wxT("New frame dialog")},
    {wbKIND_PROPERTY_SHEET, "Please fill in some basic information about your new dialog.", wxT("")},
    {wbKIND_TOP_LEVEL_CLASS, "Please fill in some basic information about your new class.", wxT("New dialog dialog")},
    {wbKIND_DIALOG, "Please fill in some basic information about your new dialog.", wxT("New dialog dialog")},
    {wbKIND_PANEL, "Please fill in some basic information about your new panel.", wxT("New dialog dialog")},
};

// The base classes the kind declares itself.
wxArrayString DeclaredBaseClasses(int kindId)
{
    const wbElementKind* kind = wbFindElementKind(kindId);
    // The first character is read to detect an empty list, so baseClasses must point to a string,
    // if only an empty one.
    if (!kind || !*kind->GetNewDesign().baseClasses)
        return wxArrayString();
    // The null escape character turns escaping off, so every bar separates: "A|B" gives the two
    // entries "A" and "B".
    return wxSplit(wxString::FromUTF8(kind->GetNewDesign().baseClasses), wxT('|'), wxT('\0'));
}

// Whether the user chooses the base class: a kind that declares just one
// only starts with it.
bool OffersBaseClassChoice(int kindId)
{
    const wbElementKind* kind = wbFindElementKind(kindId);
    // No declared class counts as a choice too, as do two or more, an unknown kind or a hook. Only
    // exactly one declared class without a hook gives false.
    return !kind || kind->GetNewDesign().baseClassHook || DeclaredBaseClasses(kindId).GetCount() != 1;
}

const NewWindowKind* FindKind(int kind)
{
    for (const NewWindowKind& each : g_kinds)
        if (each.kind == kind)
            return &each;
    return nullptr;
}

const wxChar* const CAPTION = wxT("New Window Class");
}  // namespace

// The result is the message to show, and an empty string means the name is accepted.
wxString CheckNewClassName(const wxString& className)
{
    if (className.empty())
        return _("Please enter a class name.");
    // The looser rule of names elsewhere lets blanks, "#" and "~" through,
    // which gives a class the compiler refuses.
    if (!IsCppIdentifier(className))
        return _("Please enter a valid C++ class name.");
    return wxString();
}

// Makes no window and no controls; wxWidgets' run-time class creation needs a constructor without
// arguments.
wbNewDialog::wbNewDialog() = default;

wbNewDialog::wbNewDialog(const wxString& appKind, int elementKind, int workingMode, wxWindow* parent,
                         wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                         long style)
    : m_elementKind(elementKind), m_workingMode(workingMode), m_appKind(appKind)
{
    // Set before CreateControls, which offers this class when the kind declares none and binds the
    // choice to it.
    m_baseClass = wbGetNewElementBaseClass(elementKind);
    // The context help style has to be set before the window is created. SetExtraStyle replaces
    // the whole set, so the event blocking that dialogs normally have is named again.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return;
    CreateControls();
    if (!OffersBaseClassChoice(elementKind))
    {
        // The choice stays, hidden, and still gives its single class.
        FindWindow(ID_BASE_CLASS_LABEL)->Hide();
        m_baseClassCtrl->Hide();
    }
    // Mode 3 hides the C++ rows and mode 1 the XRC row; other modes show both. The hidden controls
    // still exist, so OnOkClick can read them.
    if (m_workingMode == 3)
        m_mainSizer->Hide(m_cppSizer, true);
    else if (m_workingMode == 1)
        m_mainSizer->Hide(m_xrcSizer, true);
    Layout();
    // Fits the dialog to its contents and makes that the minimum size. It comes after the hiding,
    // so that hidden rows take no space, and before the centring, which needs the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

bool wbNewDialog::ShowToolTips()
{
    return GetUseToolTips();
}

void wbNewDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    top->Add(m_mainSizer, 1, wxGROW | wxALL, 5);

    auto* introduction = new wxStaticText(this, wxID_STATIC,
                                          _("Please fill in some basic information about your new window."));
    m_mainSizer->Add(introduction, 0, wxALIGN_LEFT | wxALL, 5);
    m_mainSizer->Add(new wxStaticLine(this, wxID_STATIC), 0, wxGROW | wxALL, 5);

    // The label is created just before its field because a mnemonic in a static text leads to the
    // next control in tab order.
    auto addRow = [this](wxSizer* sizer, const wxString& label, int id) {
        sizer->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
        auto* text = new wxTextCtrl(this, id);
        sizer->Add(text, 0, wxGROW | wxALL, 5);
        return text;
    };
    m_titleCtrl = addRow(m_mainSizer, _("&Window title:"), ID_TITLE);

    m_cppSizer = new wxBoxSizer(wxVERTICAL);
    m_mainSizer->Add(m_cppSizer, 0, wxGROW);
    m_classNameCtrl = addRow(m_cppSizer, _("C++ class &name:"), ID_CLASS_NAME);
    m_implementationCtrl = addRow(m_cppSizer, _("C++ code &filename (for example, mywindow.cpp):"), ID_IMPLEMENTATION);
    m_headerCtrl = addRow(m_cppSizer, _("C++ &header filename (for example, mywindow.h):"), ID_HEADER);

    m_xrcSizer = new wxBoxSizer(wxVERTICAL);
    m_mainSizer->Add(m_xrcSizer, 0, wxGROW);
    m_xrcCtrl = addRow(m_xrcSizer, _("&XRC filename (for example, mywindow.xrc):"), ID_XRC);

    auto* baseRow = new wxBoxSizer(wxHORIZONTAL);
    m_mainSizer->Add(baseRow, 0, wxGROW | wxALL, 0);
    baseRow->Add(new wxStaticText(this, ID_BASE_CLASS_LABEL, _("&Base class:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The toolkit's list replaces the kind's own below.
    wxArrayString classes = DeclaredBaseClasses(m_elementKind);
    // Keeps the list from being empty when the kind declares nothing and no toolkit list follows.
    if (classes.IsEmpty() && !m_baseClass.empty())
        classes.Add(m_baseClass);
    m_baseClassCtrl = new wxChoice(this, ID_BASE_CLASS, wxDefaultPosition, wxDefaultSize, classes);
    baseRow->Add(m_baseClassCtrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_mainSizer->Add(new wxStaticLine(this, wxID_STATIC), 0, wxGROW | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_mainSizer->Add(buttons, 0, wxGROW | wxALL, 0);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    buttons->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_HELP, _("&Help")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    SetControlHelps(this, {
        {ID_TITLE, "The title for the new window."},
        {ID_CLASS_NAME, "The C++ class name for the new window."},
        {ID_IMPLEMENTATION, "The implementation filename. You can leave this blank if you just want to copy and "
                            "paste from the code editor."},
        {ID_HEADER, "The header filename. You can leave this blank if you just want to copy and paste from the "
                    "code editor."},
        {ID_XRC, "The XRC filename. You can leave this blank if you are not using XRC or have a global XRC file."},
        {ID_BASE_CLASS, "The C++ base class from which your class will be derived."},
        {wxID_OK, "Click to create the new dialog."},
        {wxID_CANCEL, "Click to cancel the new dialog creation."},
        {wxID_HELP, "Click for more help on creating a new dialog."},
    });

    // Without a catalogue, or without a toolkit for m_appKind, the list built above stays.
    if (wbElementDescriptions* catalogue = wbGetElementCatalogue())
    {
        if (wbToolkit* toolkit = catalogue->FindToolkit(m_appKind))
        {
            m_baseClassCtrl->Clear();
            m_baseClassCtrl->Append(toolkit->GetBaseClassChoices(*catalogue, m_elementKind));
        }
    }
    if (const NewWindowKind* kind = FindKind(m_elementKind))
        introduction->SetLabel(wxGetTranslation(kind->introduction));

    // SetValidator stores a copy, so temporaries will do, but each copy points at a member of this
    // dialog. Members are written to the controls when the dialog is initialised and read back by
    // TransferDataFromWindow.
    m_titleCtrl->SetValidator(wxGenericValidator(&m_title));
    m_classNameCtrl->SetValidator(wxGenericValidator(&m_className));
    m_implementationCtrl->SetValidator(wxGenericValidator(&m_implementationFilename));
    m_headerCtrl->SetValidator(wxGenericValidator(&m_headerFilename));
    m_xrcCtrl->SetValidator(wxGenericValidator(&m_xrcFilename));
    m_baseClassCtrl->SetValidator(wxGenericValidator(&m_baseClass));

    m_titleCtrl->SetFocus();
    ok->SetDefault();
}

// The extension comes without its dot. If MakeSafeFilename leaves "MyWindow" as it is, "cpp" gives
// "mywindow.cpp", or "MyWindow.cpp" when the setting preserves case. Without a manager the name is
// lowered. An empty name gives an empty result, not a bare ".cpp".
wxString wbNewDialog::MakeFilename(const wxString& name, const wxString& extension,
                                  pmProjectManager* manager)
{
    if (name.empty())
        return wxString();
    wxString file = MakeSafeFilename(name, false);
    bool preserveCase = false;
    if (manager)
        preserveCase = manager->GetConfigBool(wxT("General/PreserveFilenameCase"), false);
    if (!preserveCase)
        file.MakeLower();
    return file + wxT(".") + extension;
}

// Each edit of the title rewrites the class name, even one typed by hand. "My First Window"
// becomes "MyFirstWindow". Only blanks are removed, so other characters unfit for a class name are
// left for the check on OK.
void wbNewDialog::OnTitleUpdated(wxCommandEvent&)
{
    // Guards against a text event that arrives before the later fields have been made.
    if (!m_titleCtrl || !m_classNameCtrl)
        return;
    wxString className = m_titleCtrl->GetValue();
    className.Replace(wxT(" "), wxEmptyString);
    // A value changed by the program sends no event: the files follow here.
    m_classNameCtrl->ChangeValue(className);
    wxCommandEvent changed;
    OnClassNameUpdated(changed);
}

// Rewrites both C++ filenames from the class name, and clears them when it is empty. The XRC
// filename is not derived and stays as entered.
void wbNewDialog::OnClassNameUpdated(wxCommandEvent&)
{
    if (!m_classNameCtrl || !m_implementationCtrl || !m_headerCtrl)
        return;
    const wxString className = m_classNameCtrl->GetValue();
    pmProjectManager* manager = pmManagerOfWindow(this);
    m_implementationCtrl->ChangeValue(MakeFilename(className, wxT("cpp"), manager));
    m_headerCtrl->ChangeValue(MakeFilename(className, wxT("h"), manager));
}

// Also tells the user, with the text that m_inUse fills in. An empty filename means no file is
// wanted and passes; without an m_inUse callback nothing is checked, and that test must come
// before the call.
bool wbNewDialog::IsFilenameInUse(const wxString& filename)
{
    wxString message;
    if (filename.empty() || !m_inUse || !m_inUse(filename, message))
        return false;
    AskUser(message, CAPTION, wxOK | wxICON_EXCLAMATION, this);
    return true;
}

void wbNewDialog::OnOkClick(wxCommandEvent&)
{
    // The class name is checked in every mode: it stays the class of the
    // element even where the C++ rows are hidden.
    const wxString problem = CheckNewClassName(m_classNameCtrl->GetValue());
    if (!problem.empty())
    {
        AskUser(problem, CAPTION, wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // The second name is checked only if the first is free, so at most one message appears.
    if (IsFilenameInUse(m_implementationCtrl->GetValue()) || IsFilenameInUse(m_headerCtrl->GetValue()))
        return;
    // Two windows writing one XRC file would overwrite each other; only the
    // project's global file holds several.
    const wxString xrc = m_xrcCtrl->GetValue();
    // Mode 1 has no XRC row to check. The comparison with the global file is exact: if that is
    // "main.xrc", entering "main.xrc" skips the check, while "Main.xrc" goes through it.
    if (m_workingMode != 1 && xrc != m_globalXrcFilename && IsFilenameInUse(xrc))
        return;
    // The members must be filled before EndModal returns control to the caller; if either step
    // fails, the dialog stays open.
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

void wbNewDialog::OnHelpClick(wxCommandEvent&)
{
    const NewWindowKind* kind = FindKind(m_elementKind);
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(kind ? wxString(kind->helpTopic) : wxString(), this);
}
