/*
 * Lets the user choose which checks run and over what, then hands the choice to the checker and
 * its settings file. Three check boxes are tied to bool members by validators, while the tree is
 * filled and read by hand through the data of its items. TransferDataToWindow splits the option
 * mask into members, and TransferDataFromWindow builds it again from members and tree. The way
 * back runs on OK, so cancelling leaves the checker as it was.
 */
#include "app/analysis/integritycheckeroptions.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include "app/appmenus.h"
#include "app/analysis/integritychecker.h"
#include "base/ui/windowhelpers.h"

wbIntegrityCheckerOptionsDialog::wbIntegrityCheckerOptionsDialog(wxWindow* parent, wbIntegrityChecker& checker,
                                                                 wxWindowID id, const wxString& caption,
                                                                 const wxPoint& pos, const wxSize& size, long style)
    : m_checker(checker)
{
    // Keeps command events of the dialog's controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    // Needs the sizer set by CreateControls; it fits the dialog to its content and makes that the
    // smallest size.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void wbIntegrityCheckerOptionsDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                _("Choose the errors and categories that Formwrighter will analyse.\n"
                                  "If Formwrighter is running slowly, choose fewer options.")),
               0, wxALL, 5);
    sizer->AddSpacer(5);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("&Errors to check:")), 0, wxALL, 5);
    m_tree = new wxCheckTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(100, 190),
                                 wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_SINGLE);
    sizer->Add(m_tree, 1, wxEXPAND | wxALL, 5);
    sizer->AddSpacer(5);
    // The validator keeps a pointer to the member, so box and member agree only after a transfer
    // in one direction or the other.
    m_configurations = new wxCheckBox(this, wxID_ANY, _("Check c&onfigurations for consistency"), wxDefaultPosition,
                                      wxDefaultSize, 0, wxGenericValidator(&m_checkConfigurations));
    sizer->Add(m_configurations, 0, wxALL, 5);
    m_autoCheck = new wxCheckBox(this, wxID_ANY, _("&Auto-check while editing"), wxDefaultPosition, wxDefaultSize,
                                 0, wxGenericValidator(&m_autoCheckOn));
    sizer->Add(m_autoCheck, 0, wxALL, 5);
    m_wholeProject = new wxCheckBox(this, wxID_ANY, _("Check the whole &project, not just the current element"),
                                    wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&m_wholeProjectOn));
    sizer->Add(m_wholeProject, 0, wxALL, 5);
    sizer->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    struct Button
    {
        wxWindowID id;
        wxString label;
        wxString help;
    };
    for (const Button& spec : {Button{wxID_OK, _("OK"), _("Click to confirm your selections.")},
                               Button{wxID_CANCEL, _("Cancel"), _("Click to cancel this operation.")},
                               Button{wxID_HELP, _("&Help"), _("Click for more help.")}})
    {
        // OK and Cancel need no handler here: wxDialog acts on these standard ids itself, and on
        // OK it validates and transfers the data before closing. Only Help is bound below.
        auto* button = new wxButton(this, spec.id, spec.label);
        button->SetHelpText(spec.help);
        if (GetUseToolTips())
            button->SetToolTip(spec.help);
        buttons->AddButton(button);
        if (spec.id == wxID_OK)
            button->SetDefault();
    }
    // Puts the buttons in the platform's usual order, so it has to follow the last AddButton.
    buttons->Realize();
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, &wbIntegrityCheckerOptionsDialog::OnHelp, this, wxID_HELP);
}

bool wbIntegrityCheckerOptionsDialog::TransferDataToWindow()
{
    const int options = m_checker.GetOptions();
    m_autoCheckOn = (options & wbINTEGRITY_AUTO_CHECK) != 0;
    m_errors = (options & wbINTEGRITY_ERRORS) != 0;
    m_checkConfigurations = (options & wbINTEGRITY_CONFIGURATIONS) != 0;
    m_suggestions = (options & wbINTEGRITY_SUGGESTIONS) != 0;
    m_warnings = (options & wbINTEGRITY_WARNINGS) != 0;
    m_wholeProjectOn = (options & wbINTEGRITY_WHOLE_PROJECT) != 0;

    // The tree owns the item data and deletes it with its items, so these borrowed pointers are
    // dropped first.
    m_items.clear();
    m_tree->DeleteAllItems();
    const wxTreeItemId root = m_tree->AddRoot(_("Options"));
    // Indexed by kind, which is 1, 2 or 4, so five slots are needed and 0 and 3 stay unused.
    wxTreeItemId nodes[5];
    const struct
    {
        int kind;
        wxString label;
        bool checked;
    } kinds[] = {{1, _("Errors"), m_errors}, {2, _("Warnings"), m_warnings}, {4, _("Suggestions"), m_suggestions}};
    for (const auto& kind : kinds)
    {
        auto* data = new wbAnalysisOptionsTreeItemData(kind.kind);
        nodes[kind.kind] = m_tree->AppendItem(root, kind.label, kind.checked, data);
        m_items.push_back(data);
        m_tree->UpdateItemImage(nodes[kind.kind]);
    }
    for (const wbIntegrityErrorDefinition& definition : m_checker.GetDefinitions())
    {
        if (definition.m_kind != 1 && definition.m_kind != 2 && definition.m_kind != 4)
            continue;
        // GetDefinitions is read-only, so the writable definition is fetched by its number. The
        // table must not be filled again while the dialog holds these pointers.
        auto* data = new wbAnalysisOptionsTreeItemData(m_checker.GetDefinition(definition.m_id));
        const wxTreeItemId item = m_tree->AppendItem(nodes[definition.m_kind], definition.m_name,
                                                     definition.m_enabled, data);
        m_items.push_back(data);
        m_tree->UpdateItemImage(item);
    }
    for (int kind : {1, 2, 4})
        m_tree->Expand(nodes[kind]);
    m_tree->ScrollTo(nodes[1]);
    // Runs the validators, which copy the bools into the check boxes, so it comes after the
    // members are set.
    return wxDialog::TransferDataToWindow();
}

bool wbIntegrityCheckerOptionsDialog::TransferDataFromWindow()
{
    // The reverse order of the other transfer: the validators fill the three bools first, and the
    // mask below is built from them.
    if (!wxDialog::TransferDataFromWindow())
        return false;
    for (wbAnalysisOptionsTreeItemData* data : m_items)
    {
        // An item with a definition is a single check and writes straight into the checker's
        // table; one without is a category, told by its kind.
        if (data->m_definition)
            data->m_definition->m_enabled = data->GetChecked();
        else if (data->m_kind == 1)
            m_errors = data->GetChecked();
        else if (data->m_kind == 2)
            m_warnings = data->GetChecked();
        else if (data->m_kind == 4)
            m_suggestions = data->GetChecked();
    }
    // Built from zero: errors, warnings and the whole project give 1 + 2 + 8 = 11. Each bit of
    // wbIntegrityOptions is decided below, so a new option needs a line here or it is lost on OK.
    int options = 0;
    if (m_autoCheckOn)
        options |= wbINTEGRITY_AUTO_CHECK;
    if (m_checkConfigurations)
        options |= wbINTEGRITY_CONFIGURATIONS;
    if (m_errors)
        options |= wbINTEGRITY_ERRORS;
    if (m_warnings)
        options |= wbINTEGRITY_WARNINGS;
    if (m_suggestions)
        options |= wbINTEGRITY_SUGGESTIONS;
    // Sets exactly one of the two scope bits, so Analyze has something to look at.
    options |= m_wholeProjectOn ? wbINTEGRITY_WHOLE_PROJECT : wbINTEGRITY_CURRENT_ELEMENT;
    m_checker.SetOptions(options);
    m_checker.SaveSettings();
    return true;
}

void wbIntegrityCheckerOptionsDialog::OnHelp(wxCommandEvent&)
{
    wbShowHelp(_("Project analysis options dialog"), this);
}
