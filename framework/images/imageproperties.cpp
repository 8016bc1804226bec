/*
 * Runs the image note's properties dialog on its own copy of the caller's data, m_data, which is
 * read back through GetData. Validators tie the text fields, the sizes and the check box to
 * m_data, while the two transfer overrides move the image type by hand. Edits also pass between
 * controls: a typed side can set the other side, a chosen type rewrites the file name's extension,
 * and the file name can set the title. OnOK checks the name and the sizes before the transfer
 * writes to m_data, so during editing m_data still holds the values the dialog opened with.
 */
#include "framework/images/imageproperties.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cshelp.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include "base/ui/messages.h"
#include "framework/frame.h"
#include "framework/fwutils.h"
#include "framework/projectmanager.h"

wxBEGIN_EVENT_TABLE(pmImagePropertiesDialog, wxDialog)
    EVT_TEXT(pmImagePropertiesDialog::ID_WIDTH, pmImagePropertiesDialog::OnWidthChanged)
    EVT_TEXT(pmImagePropertiesDialog::ID_HEIGHT, pmImagePropertiesDialog::OnHeightChanged)
    EVT_TEXT(pmImagePropertiesDialog::ID_FILENAME, pmImagePropertiesDialog::OnFilenameChanged)
    EVT_CHOICE(pmImagePropertiesDialog::ID_TYPE, pmImagePropertiesDialog::OnTypeChoice)
    EVT_BUTTON(wxID_OK, pmImagePropertiesDialog::OnOK)
    EVT_BUTTON(wxID_HELP, pmImagePropertiesDialog::OnHelp)
wxEND_EVENT_TABLE()

namespace
{
const int kBorder = 5;

// Falls back to a plain word when the window has no project manager, so the heading and the help
// topic get a noun either way.
wxString DocumentNoun(const wxWindow* window)
{
    pmProjectManager* manager = pmManagerOfWindow(window);
    return manager ? manager->GetNoun(pmNOUN_DOCUMENT) : wxString(wxT("document"));
}

// A size field's text as a number; text that is no number counts as 0.
long ReadNumber(const wxString& text)
{
    long value = 0;
    // ToLong succeeds only when the whole text is a number, so "12a" counts as 0 and not as 12.
    // Blanks at the ends are stripped first and do no harm.
    if (!text.Strip(wxString::both).ToLong(&value))
        return 0;
    return value;
}

// A whole number greater than zero, as a size must be.
bool IsPositiveSize(const wxString& text)
{
    long value = 0;
    return text.Strip(wxString::both).ToLong(&value) && value > 0;
}

wxTextCtrl* FindText(wxWindow* dialog, int id)
{
    return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl);
}
}  // namespace

pmImagePropertiesDialog::pmImagePropertiesDialog(const pmImageData& data, wxWindow* parent,
                                                 wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size,
                                                 long style)
    : m_data(data)
{
    // The extra styles are set before Create because the context help button is decided when the
    // window is made. Blocking events keeps the controls' command events from climbing to the
    // parent window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    Create(parent, id, caption, pos, size, style, wxT("dialog"));
    // The type names must be gathered before CreateControls, which copies them into the type
    // choice once.
    MakeTypeLists();
    CreateControls();
    CentreOnScreen(wxBOTH);
}

// Fills two arrays in step: the name at an index of m_typeNames belongs to the bitmap type at the
// same index of m_types. The choice shows the names in this order, so its selection is also an
// index into m_types. Sorting the choice, or adding to one array alone, would pair names with the
// wrong types.
void pmImagePropertiesDialog::MakeTypeLists()
{
    const struct
    {
        const wxChar* name;
        int type;
        bool always;
    } offered[] = {
        {wxT("JPG"), wxBITMAP_TYPE_JPEG, false}, {wxT("PNG"), wxBITMAP_TYPE_PNG, false},
        {wxT("BMP"), wxBITMAP_TYPE_BMP, false},  {wxT("XPM"), wxBITMAP_TYPE_XPM, false},
        {wxT("PNM"), wxBITMAP_TYPE_PNM, false},  {wxT("TIFF"), wxBITMAP_TYPE_TIFF, false},
        {wxT("GIF"), wxBITMAP_TYPE_GIF, false},  {wxT("PCX"), wxBITMAP_TYPE_PCX, false},
        {wxT("XBM"), wxBITMAP_TYPE_XBM, false},  {wxT("ICO"), wxBITMAP_TYPE_ICO, true},
        {wxT("CUR"), wxBITMAP_TYPE_CUR, true},
    };
    // Most formats are offered only if their wxImage handler is registered at this moment, so
    // handlers have to be added before the dialog is constructed. ICO and CUR are listed without
    // that test.
    for (const auto& entry : offered)
        if (entry.always || wxImage::FindHandler(wxBitmapType(entry.type)))
        {
            m_typeNames.Add(entry.name);
            m_types.Add(entry.type);
        }
}

void pmImagePropertiesDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxGROW | wxALL, kBorder);

    column->Add(new wxStaticText(this, wxID_STATIC,
                                 wxString::Format(_("Image %s properties"), DocumentNoun(this))),
                0, wxALIGN_LEFT | wxALL, kBorder);
    column->Add(5, 5, 0, wxALL, kBorder);

    column->Add(new wxStaticText(this, wxID_STATIC, _("&Title:")), 0, wxALIGN_LEFT | wxALL, kBorder);
    // The user cannot type here, but SetValue still works on a read-only field, which is how
    // OnFilenameChanged updates it.
    auto* title = new wxTextCtrl(this, ID_TITLE, wxEmptyString, wxDefaultPosition, wxSize(310, -1),
                                 wxTE_READONLY, wxTextValidator(wxFILTER_NONE, &m_data.m_title));
    title->SetHelpText(_("Edit the image title here."));
    column->Add(title, 0, wxGROW | wxALL, kBorder);

    column->Add(new wxStaticText(this, wxID_STATIC, _("&Filename:")), 0, wxALIGN_LEFT | wxALL,
                kBorder);
    auto* filename = new wxTextCtrl(this, ID_FILENAME, wxEmptyString, wxDefaultPosition,
                                    wxSize(80, -1), 0,
                                    wxTextValidator(wxFILTER_NONE, &m_data.m_filename));
    filename->SetHelpText(_("Shows the image filename."));
    column->Add(filename, 0, wxGROW | wxALL, kBorder);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxALIGN_LEFT | wxALL, 0);

    auto* typeColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(typeColumn, 0, wxALIGN_BOTTOM | wxALL, 0);
    typeColumn->Add(new wxStaticText(this, wxID_STATIC, _("&Image type:")), 0,
                    wxALIGN_LEFT | wxALL, kBorder);
    auto* type = new wxChoice(this, ID_TYPE, wxDefaultPosition, wxSize(70, -1), m_typeNames);
    type->SetHelpText(_("Use this to change the image type. Use with caution!"));
    typeColumn->Add(type, 0, wxALIGN_LEFT | wxALL, kBorder);

    auto* widthColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(widthColumn, 0, wxALIGN_BOTTOM | wxALL, 0);
    widthColumn->Add(new wxStaticText(this, wxID_STATIC, _("&Width:")), 0, wxALIGN_LEFT | wxALL,
                     kBorder);
    // The validator is bound to the int inside m_data. KeepAspect reads the same int as the
    // opening width, which works because typing changes only the field and not the int.
    auto* width = new wxTextCtrl(this, ID_WIDTH, wxEmptyString, wxDefaultPosition, wxSize(50, -1),
                                 0, wxGenericValidator(&m_data.m_width));
    width->SetHelpText(_("Edit the image width here."));
    widthColumn->Add(width, 0, wxALIGN_LEFT | wxALL, kBorder);

    row->Add(new wxStaticText(this, wxID_STATIC, wxT("X")), 0, wxALIGN_BOTTOM | wxALL, kBorder + 3);

    auto* heightColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(heightColumn, 0, wxALIGN_BOTTOM | wxALL, 0);
    heightColumn->Add(new wxStaticText(this, wxID_STATIC, _("Heigh&t:")), 0,
                      wxALIGN_LEFT | wxALL, kBorder);
    auto* height = new wxTextCtrl(this, ID_HEIGHT, wxEmptyString, wxDefaultPosition,
                                  wxSize(50, -1), 0, wxGenericValidator(&m_data.m_height));
    height->SetHelpText(_("Edit the image height here."));
    heightColumn->Add(height, 0, wxALIGN_LEFT | wxALL, kBorder);

    auto* keep = new wxCheckBox(this, ID_KEEP_ASPECT, _("&Keep aspect ratio"), wxDefaultPosition,
                                wxDefaultSize, 0, wxGenericValidator(&m_data.m_keepAspectRatio));
    keep->SetHelpText(_("Check to keep the original aspect ratio."));
    row->Add(keep, 0, wxALIGN_BOTTOM | wxALL, kBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxGROW | wxALL, 0);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    buttons->Add(new wxButton(this, wxID_HELP, _("&Help")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 kBorder);

    // Comes last because it fits the dialog to the sizer's contents and makes that the minimum
    // size; controls added afterwards would not be counted.
    top->SetSizeHints(this);
}

bool pmImagePropertiesDialog::TransferDataToWindow()
{
    if (auto* choice = wxDynamicCast(FindWindow(ID_TYPE), wxChoice))
    {
        // A type that is not in the list sets no selection here, and TransferDataFromWindow stores
        // -1 when nothing is selected.
        const int index = m_types.Index(m_data.m_imageType);
        if (index != wxNOT_FOUND)
            choice->SetSelection(index);
    }
    // Filling the size fields must not make each other's value again.
    m_updatingSize = true;
    // The validators' SetValue raises text events just as typing does. The flag holds off
    // KeepAspect but not OnFilenameChanged: with m_titleFromFilename set, the file name replaces
    // the title already at opening, since the title field was created first and is filled first.
    const bool done = wxDialog::TransferDataToWindow();
    m_updatingSize = false;
    return done;
}

bool pmImagePropertiesDialog::TransferDataFromWindow()
{
    if (auto* choice = wxDynamicCast(FindWindow(ID_TYPE), wxChoice))
    {
        const int index = choice->GetSelection();
        m_data.m_imageType = index == wxNOT_FOUND ? -1 : m_types[index];
    }
    return wxDialog::TransferDataFromWindow();
}

void pmImagePropertiesDialog::OnWidthChanged(wxCommandEvent&)
{
    KeepAspect(ID_WIDTH, ID_HEIGHT, m_data.m_width, m_data.m_height);
}

void pmImagePropertiesDialog::OnHeightChanged(wxCommandEvent&)
{
    KeepAspect(ID_HEIGHT, ID_WIDTH, m_data.m_height, m_data.m_width);
}

// Works from the opening size and not from the other field's present text, so rounding does not
// build up as digits are typed. With 640 x 480 at opening, typing 101 as the width gives a height
// of 101 * 480 / 640 = 75, cut from 75.75.
void pmImagePropertiesDialog::KeepAspect(int typedId, int otherId, int typedSide, int otherSide)
{
    if (m_updatingSize)
        return;
    // SetValue below raises the other field's text event at once, which leads back into this
    // method. Without the flag, the height of 75 would set the width to 75 * 640 / 480 = 100, over
    // the 101 just typed.
    m_updatingSize = true;
    wxTextCtrl* typed = FindText(this, typedId);
    wxTextCtrl* other = FindText(this, otherId);
    auto* keep = wxDynamicCast(FindWindow(ID_KEEP_ASPECT), wxCheckBox);
    if (typed && other && keep && keep->GetValue())
    {
        // The ratio of the size the dialog opened with, in whole numbers
        // so that the result is truncated exactly.
        const long long value = ReadNumber(typed->GetValue());
        // Multiplies before dividing, as 101 / 640 would already be 0 in whole numbers. An opening
        // side of 0 gives no ratio and cannot be a divisor, so the typed number is then used for
        // both sides.
        const long long result = typedSide == 0 ? value : value * otherSide / typedSide;
        other->SetValue(wxString::Format(wxT("%d"), int(result)));
    }
    m_updatingSize = false;
}

// Also runs when OnTypeChoice rewrites the file name, so a title that follows the name gets the
// new extension too.
void pmImagePropertiesDialog::OnFilenameChanged(wxCommandEvent&)
{
    wxTextCtrl* title = FindText(this, ID_TITLE);
    wxTextCtrl* filename = FindText(this, ID_FILENAME);
    if (m_data.m_titleFromFilename && title && filename)
        title->SetValue(filename->GetValue());
}

// An empty file name is left alone, as adding to it would make a name of nothing but an extension.
void pmImagePropertiesDialog::OnTypeChoice(wxCommandEvent&)
{
    wxTextCtrl* filename = FindText(this, ID_FILENAME);
    auto* choice = wxDynamicCast(FindWindow(ID_TYPE), wxChoice);
    if (!filename || !choice || filename->GetValue().empty() || choice->GetSelection() == wxNOT_FOUND)
        return;
    wxString name = filename->GetValue();
    const size_t dot = name.find_last_of(wxT('.'));
    const size_t separator = name.find_last_of(wxT("/\\"));
    // Only a dot after the last path separator starts an extension. With PNG chosen, "scan.jpg"
    // becomes "scan.png", while "photos.v2/scan" keeps its folder name whole and becomes
    // "photos.v2/scan.png".
    if (dot != wxString::npos && (separator == wxString::npos || dot > separator))
        name.Truncate(dot);
    filename->SetValue(name + wxT(".") + choice->GetStringSelection().Lower());
}

// Refuses an empty name and one for which the lookup answers -1. It uses no control, so it can be
// called without a dialog.
wxString pmImagePropertiesDialog::CheckFilename(const wxString& filename)
{
    if (filename.empty() || pmGetBitmapTypeForExtension(filename) == -1)
        return _("Please choose a valid image filename.");
    return wxString();
}

void pmImagePropertiesDialog::OnOK(wxCommandEvent&)
{
    wxTextCtrl* filename = FindText(this, ID_FILENAME);
    // A missing field counts as an empty name and is refused like one.
    const wxString refusal = CheckFilename(filename ? filename->GetValue() : wxString());
    if (!refusal.empty())
    {
        AskUser(refusal, _("Image properties"), wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // A picture cannot be scaled to nothing: the size must be a number
    // greater than zero.
    wxTextCtrl* width = FindText(this, ID_WIDTH);
    wxTextCtrl* height = FindText(this, ID_HEIGHT);
    if (width && height && (!IsPositiveSize(width->GetValue()) || !IsPositiveSize(height->GetValue())))
    {
        AskUser(_("Please enter a width and a height greater than zero."), _("Image properties"),
                wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // Reached only when the name and sizes have passed, so a refusal above leaves the dialog open
    // and m_data unwritten.
    if (!Validate() || !TransferDataFromWindow())
        return;
    // EndModal may be called only on a dialog run by ShowModal. A modeless one is hidden instead,
    // with the return code set for its owner to read; it is not destroyed here.
    if (IsModal())
        EndModal(wxID_OK);
    else
    {
        SetReturnCode(wxID_OK);
        Show(false);
    }
}

void pmImagePropertiesDialog::OnHelp(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxString::Format(_("Image %s properties dialog"), DocumentNoun(this)), this);
}
