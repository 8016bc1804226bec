/*
 * Builds the toolbar customisation dialog and its list of tools, both working directly on
 * descriptions held by a manager. Choosing a toolbar hands its description to the list, which
 * writes the tool pictures to wxWidgets' in-memory file system and then renders each row as HTML
 * that refers to those files. A click in the check column changes the entry first and then sends
 * an event, from which the dialog records the toolbar as changed. The records are positions in the
 * manager, equal to positions in the choice, so the manager's order must stay fixed while the
 * dialog and its answers are in use.
 */
#include "widgets/toolbarcustomisationdialog.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/button.h>

#include "base/graphics/colours.h"
#include "base/graphics/displayscale.h"
#include "base/graphics/multisizebitmap.h"
#include "base/ui/menuaccelerators.h"
#include "widgets/toolbarcustomisation.h"

namespace
{
// These are the bare names used for registering and removing. OnGetItem spells them out again with
// the "memory:" prefix, so both places must change together.
const wxChar* const kCheckedFile = wxT("checked.png");
const wxChar* const kUncheckedFile = wxT("unchecked.png");

// Tool lists alive: the check images stay registered while any one is.
int g_listCount = 0;

// Registers a picture in the in-memory file system, replacing one of that
// name (which the file system would otherwise refuse with a message).
void AddMemoryPng(const wxString& name, const wxBitmap& bitmap)
{
    {
        // The inner block limits the silence to the removal; a failure to add the file is still
        // logged.
        wxLogNull quiet;
        wxMemoryFSHandler::RemoveFile(name);
    }
    wxMemoryFSHandler::AddFile(name, bitmap, wxBITMAP_TYPE_PNG);
}

// Tolerates a name that is not registered: the file system's complaint about it is suppressed.
void RemoveMemoryFile(const wxString& name)
{
    wxLogNull quiet;
    wxMemoryFSHandler::RemoveFile(name);
}

// A plain 16 by 16 check box, ticked or not, for when the art provider has
// none.
wxBitmap DrawCheckImage(bool checked)
{
    wxImage image(16, 16);
    // The alpha channel must exist before SetAlpha can write to it.
    image.InitAlpha();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const bool frame = x == 1 || x == 14 || y == 1 || y == 14;
            const bool inside = x > 1 && x < 14 && y > 1 && y < 14;
            if (frame)
                image.SetRGB(x, y, 80, 80, 80);
            else
                image.SetRGB(x, y, 255, 255, 255);
            image.SetAlpha(x, y, (frame || inside) ? 255 : 0);
        }
    if (checked)
    {
        // A tick from (4, 8) down to (6, 11) and up to (11, 4), two pixels thick.
        const int tick[][2] = {{4, 8}, {5, 9}, {6, 10}, {7, 9}, {8, 8}, {9, 7}, {10, 6}, {11, 5}};
        // Each point also colours the pixel below it, so {6, 10} blackens (6, 10) and (6, 11).
        // Only the colour is set, because all these pixels lie inside the frame and are already
        // opaque.
        for (const auto& point : tick)
            for (int dy = 0; dy < 2; ++dy)
                image.SetRGB(point[0], point[1] + dy, 0, 0, 0);
    }
    return wxBitmap(image);
}

// May return an invalid bitmap when the art provider lacks the id; the caller must test it with
// IsOk. Logging is off so that such a miss stays silent.
wxBitmap ArtCheckImage(const wxString& id, wxWindow* window)
{
    wxLogNull quiet;
    wxMultiSizeBitmap bitmaps(id, wxMSB_SOURCE_ART, 16, 24, 32, 48, 64, 128);
    return bitmaps.GetBitmapForWindow(wxSize(16, 16), window);
}

// The PNG handler is needed to encode the pictures when they are registered and to decode them
// when a row is drawn. Both handlers are application-wide and owned by the toolkit once added, so
// each is added only when absent.
void EnsureMemoryFileSystem()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxFileSystem::HasHandlerForPath(wxT("memory:checked.png")))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
}
}  // namespace

// ---------------------------------------------------------------------------
// The tool list

wxIMPLEMENT_ABSTRACT_CLASS(wxToolCheckListBox, wxHtmlListBox);

wxBEGIN_EVENT_TABLE(wxToolCheckListBox, wxHtmlListBox)
    EVT_LEFT_DOWN(wxToolCheckListBox::OnLeftDown)
wxEND_EVENT_TABLE()

wxToolCheckListBox::wxToolCheckListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    if ((style & wxBORDER_MASK) == 0)
        style |= GetThemedBorderStyle();
    wxHtmlListBox::Create(parent, id, pos, size, style, wxT("htmlListBox"));

    EnsureMemoryFileSystem();
    // Only the list that raises the count from zero registers the check images. Lists made while
    // it lives share them, at the size picked for the first list's window.
    if (g_listCount++ == 0)
    {
        wxBitmap checked = ArtCheckImage(wxT("wxART_CHECKBOX_CHECKED"), this);
        wxBitmap unchecked = ArtCheckImage(wxT("wxART_CHECKBOX_UNCHECKED"), this);
        // If either image is missing both are drawn, so that the ticked and unticked boxes match
        // in style.
        if (!checked.IsOk() || !unchecked.IsOk())
        {
            checked = DrawCheckImage(true);
            unchecked = DrawCheckImage(false);
        }
        AddMemoryPng(kCheckedFile, checked);
        AddMemoryPng(kUncheckedFile, unchecked);
    }
    m_selectionBackground = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
}

wxToolCheckListBox::~wxToolCheckListBox()
{
    // Balances the increment in the constructor. The check images go with the last list, while the
    // tool pictures belong to this list and go now.
    if (--g_listCount == 0)
    {
        RemoveMemoryFile(kCheckedFile);
        RemoveMemoryFile(kUncheckedFile);
    }
    RemoveToolImages();
}

// Used both to register a picture and to refer to it, so the two always agree: "Zoom In" gives
// "Zoom_In.png". It takes the untranslated name, which keeps the file name independent of the
// language.
wxString wxToolCheckListBox::ImageFileName(const wxString& entryName)
{
    wxString name = entryName;
    name.Replace(wxT(" "), wxT("_"));
    return name + wxT(".png");
}

// Removes just the files this list recorded in PrepareImages, then forgets them, so a second call
// does nothing.
void wxToolCheckListBox::RemoveToolImages()
{
    for (const wxString& file : m_imageFiles)
        RemoveMemoryFile(file);
    m_imageFiles.clear();
}

// The order matters: the old pictures are removed while their names are still recorded, and the
// new ones are registered and measured before any row is rendered. The final refresh discards
// cached rows even when the new description has as many entries as the old.
void wxToolCheckListBox::SetInfo(wxToolBarCustomisationInfo* info)
{
    RemoveToolImages();
    m_info = info;
    if (m_info)
        PrepareImages();
    SetItemCount(m_info ? m_info->GetCount() : 0);
    RefreshAll();
}

void wxToolCheckListBox::PrepareImages()
{
    // The sizes restart at 32 for each description, so large pictures of an earlier one do not
    // widen the column. With pictures 24 and 48 wide the column becomes 48; with 16 and 24 it
    // stays 32.
    m_largestWidth = 32;
    m_largestHeight = 32;
    for (size_t i = 0; i < m_info->GetCount(); ++i)
    {
        wxToolBarCustomisationInfoItem* item = m_info->GetItem(i);
        wxMultiSizeBitmap& bitmaps = item->GetBitmaps();
        // An entry without a usable picture is left out of m_imageFiles, which is how OnGetItem
        // knows to leave its picture cell empty.
        if (bitmaps.GetItems().IsEmpty())
            continue;
        wxBitmap bitmap = bitmaps.GetBitmapForWindow(wxSize(16, 16), this);
        if (!bitmap.IsOk())
            continue;
        const wxString file = ImageFileName(item->GetName());
        AddMemoryPng(file, bitmap);
        m_imageFiles.Add(file);
        m_largestWidth = wxMax(m_largestWidth, bitmap.GetWidth());
        m_largestHeight = wxMax(m_largestHeight, bitmap.GetHeight());
    }
}

// Renders a row from the current state of its entry, so a changed entry shows only after a
// refresh. Without a description it gives a numbered placeholder, and a null entry gives an empty
// body.
wxString wxToolCheckListBox::OnGetItem(size_t n) const
{
    wxString body;
    wxToolBarCustomisationInfoItem* item = m_info ? m_info->GetItem(n) : nullptr;
    if (!m_info)
        body.Printf(wxT("<b>Item %d</b>"), int(n));
    else if (item && item->IsSeparator())
        body = wxT("<hr>");
    else if (item)
    {
        const wxString check = wxString::Format(
            wxT("<img src=\"%s\">"),
            item->IsEnabled() ? wxT("memory:checked.png") : wxT("memory:unchecked.png"));
        wxString picture;
        // Refers only to registered files, as the HTML would otherwise point to an image that does
        // not exist.
        if (m_imageFiles.Index(ImageFileName(item->GetName())) != wxNOT_FOUND)
            picture = wxString::Format(wxT("<img src=\"memory:%s\">"),
                                       ImageFileName(item->GetName()));
        // Every row reserves the same widths for the check and the picture, so the names line up
        // even where a picture is missing.
        body.Printf(wxT("<table border=0><tr><td valign=center width=%d height=%d>%s</td>")
                    wxT("<td valign=center width=%d height=%d>%s</td>")
                    wxT("<td valign=center>%s</td></tr></table>"),
                    ScaleByDisplay(16), ScaleByDisplay(32), check, m_largestWidth,
                    m_largestHeight, picture, wxGetTranslation(item->GetName()));
    }
    return wxT("<html><head><meta charset=\"UTF-8\"></head><body>") wxT("<p>") wxT("<font color=\"") +
           GetWindowTextColourHtml() + wxT("\">") + body + wxT("</font></p></body></html>");
}

wxColour wxToolCheckListBox::GetSelectedTextColour(const wxColour& colFg) const
{
    return wxHtmlListBox::GetSelectedTextColour(colFg);
}

// Ignores the suggested colour and uses the system highlight colour read in the constructor.
wxColour wxToolCheckListBox::GetSelectedTextBgColour(const wxColour&) const
{
    return m_selectionBackground;
}

// The entry is changed before the event goes out, so handlers already see the new state. The event
// carries the row and, being a command event, travels up to the dialog, where OnToolToggled
// records the change.
bool wxToolCheckListBox::ToggleItem(int row)
{
    wxToolBarCustomisationInfoItem* item =
        (m_info && row >= 0) ? m_info->GetItem(size_t(row)) : nullptr;
    if (!item || item->IsSeparator())
        return false;
    item->SetEnabled(!item->IsEnabled());
    RefreshAll();
    wxCommandEvent event(wxEVT_CHECKLISTBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(row);
    GetEventHandler()->ProcessEvent(event);
    return true;
}

void wxToolCheckListBox::OnLeftDown(wxMouseEvent& event)
{
    const int row = VirtualHitTest(event.GetPosition().y);
    // A click at x = 24 toggles and one at x = 25 only selects; a click below the last row hits no
    // row.
    if (row != wxNOT_FOUND && event.GetPosition().x < CheckColumnWidth)
        ToggleItem(row);
    // The row is selected as well.
    event.Skip();
}

// ---------------------------------------------------------------------------
// The dialog

wxIMPLEMENT_DYNAMIC_CLASS(wxToolBarCustomisationDialog, wxDialog);

// The check-list-box event comes from ToggleItem. The labels box is enabled through update events,
// so its state follows the selected toolbar without further calls.
wxBEGIN_EVENT_TABLE(wxToolBarCustomisationDialog, wxDialog)
    EVT_CHOICE(wxID_TOOLBAR_CUSTOMISATION_CHOICE, wxToolBarCustomisationDialog::OnToolBarSelected)
    EVT_CHECKBOX(wxID_TOOLBAR_CUSTOMISATION_SHOWN, wxToolBarCustomisationDialog::OnShownClicked)
    EVT_CHECKBOX(wxID_TOOLBAR_CUSTOMISATION_LABELS, wxToolBarCustomisationDialog::OnLabelsClicked)
    EVT_UPDATE_UI(wxID_TOOLBAR_CUSTOMISATION_LABELS, wxToolBarCustomisationDialog::OnUpdateLabels)
    EVT_CHECKLISTBOX(wxID_TOOLBAR_CUSTOMISATION_TOOLS, wxToolBarCustomisationDialog::OnToolToggled)
wxEND_EVENT_TABLE()

wxToolBarCustomisationDialog::wxToolBarCustomisationDialog(
    wxToolBarCustomisationManager* manager, wxWindow* parent, wxWindowID id,
    const wxString& caption, const wxPoint& pos, const wxSize& size, long style,
    const wxString& initialToolBar)
    : m_initialToolBar(initialToolBar)
{
    // The initial toolbar name is already set by the initialiser list, as CreateControls reads it
    // during this call.
    Create(manager, parent, id, caption, pos, size, style);
}

wxToolBarCustomisationDialog::~wxToolBarCustomisationDialog() = default;

bool wxToolBarCustomisationDialog::Create(wxToolBarCustomisationManager* manager,
                                          wxWindow* parent, wxWindowID id,
                                          const wxString& caption, const wxPoint& pos,
                                          const wxSize& size, long style)
{
    // Must be stored before CreateControls, which fills the choice from it.
    m_manager = manager;
    // Set before the window is created, as the context help button requires. The call replaces all
    // extra styles, so the flag that keeps command events from passing on to the parent window is
    // given as well.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    if (GetSizer())
    {
        // Fits the window to its controls, then makes that its minimum size; centring comes last
        // because it depends on the final size.
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void wxToolBarCustomisationDialog::CreateControls()
{
    // Dialog units follow the font, so the spacing grows with the text.
    const int border = ConvertDialogToPixels(wxSize(3, 0)).x;
    const wxSize spacer = ConvertDialogToPixels(wxSize(3, 3));

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, border);

    auto* choiceRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(choiceRow, 0, wxEXPAND);
    auto* choiceGroup = new wxBoxSizer(wxVERTICAL);
    choiceRow->Add(choiceGroup, 0, wxALIGN_CENTER_VERTICAL);
    choiceGroup->Add(new wxStaticText(this, wxID_STATIC, _("&Toolbar:")), 0,
                     wxLEFT | wxRIGHT | wxTOP, border);
    // Names are added in the manager's order and the choice is not sorted, so a selection index is
    // also a manager index. GetSelectedInfo, Mark and IsMarked rely on this.
    wxArrayString names;
    if (m_manager)
        for (size_t i = 0; i < m_manager->GetCount(); ++i)
            names.Add(wxGetTranslation(m_manager->GetInfo(i)->GetName()));
    m_toolBarChoice = new wxChoice(this, wxID_TOOLBAR_CUSTOMISATION_CHOICE, wxDefaultPosition,
                                   wxSize(ConvertDialogToPixels(wxSize(200, 0)).x, -1), names);
    choiceGroup->Add(m_toolBarChoice, 1, wxEXPAND | wxALL, border);

    inner->Add(spacer.x, spacer.y, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, border);

    auto* checkRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(checkRow, 0, wxEXPAND);
    m_shownCheckBox = new wxCheckBox(this, wxID_TOOLBAR_CUSTOMISATION_SHOWN,
                                     _("&Show this toolbar"));
    checkRow->Add(m_shownCheckBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    m_labelsCheckBox = new wxCheckBox(this, wxID_TOOLBAR_CUSTOMISATION_LABELS, _("Show &labels"));
    checkRow->Add(m_labelsCheckBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    inner->Add(spacer.x, spacer.y, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, border);

    inner->Add(new wxStaticText(this, wxID_STATIC, _("T&ools:")), 0, wxLEFT | wxRIGHT | wxTOP,
               border);
    m_toolList = new wxToolCheckListBox(this, wxID_TOOLBAR_CUSTOMISATION_TOOLS, wxDefaultPosition,
                                        ConvertDialogToPixels(wxSize(67, 135)));
    inner->Add(m_toolList, 1, wxEXPAND | wxALL, border);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(buttonRow, 0, wxEXPAND);
    buttonRow->AddStretchSpacer(1);
    // With the standard OK id the dialog closes through the toolkit's own handling, so the event
    // table has no entry for it.
    auto* close = new wxButton(this, wxID_OK, _("Close"));
    close->SetDefault();
    buttonRow->Add(close, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    // Without a manager or descriptions the choice is empty, nothing is selected and the list
    // stays empty.
    if (m_toolBarChoice->GetCount() > 0)
    {
        int index = 0;
        // An unknown name gives -1, which becomes 0, the first toolbar.
        if (!m_initialToolBar.empty())
            index = wxMax(0, m_manager->FindInfoIndex(m_initialToolBar));
        m_toolBarChoice->SetSelection(index);
        // Selecting from code sends no choice event, so the controls are filled here explicitly.
        ShowInfo(m_manager->GetInfo(size_t(index)));
    }
}

// Null as well before the controls exist or when nothing is selected; callers must check.
wxToolBarCustomisationInfo* wxToolBarCustomisationDialog::GetSelectedInfo() const
{
    if (!m_manager || !m_toolBarChoice)
        return nullptr;
    const int selection = m_toolBarChoice->GetSelection();
    return selection == wxNOT_FOUND ? nullptr : m_manager->GetInfo(size_t(selection));
}

void wxToolBarCustomisationDialog::ShowInfo(wxToolBarCustomisationInfo* info)
{
    if (!info)
        return;
    m_toolList->SetInfo(info);
    m_shownCheckBox->SetValue(info->IsShown());
    // A toolbar that may not carry labels shows an unticked box even if its labels flag is on; the
    // flag itself is left alone. Setting the boxes from code sends no click event, so nothing is
    // marked as changed.
    m_labelsCheckBox->SetValue(info->AreLabelsAllowed() && info->IsUsingLabels());
}

// Records the selected toolbar in the given list and in m_touched, once in each. Ticking "shown"
// and then "labels" for toolbar 2 leaves a single 2 in all three lists. Marks are not withdrawn
// when the user reverts a choice, so "changed" means touched.
void wxToolBarCustomisationDialog::Mark(wxArrayInt& indices)
{
    const int selection = m_toolBarChoice->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    if (m_touched.Index(selection) == wxNOT_FOUND)
        m_touched.Add(selection);
    if (indices.Index(selection) == wxNOT_FOUND)
        indices.Add(selection);
}

// Expects the untranslated name, as the manager searches by it; an unknown name or a missing
// manager gives false.
bool wxToolBarCustomisationDialog::IsMarked(const wxArrayInt& indices, const wxString& name) const
{
    const int index = m_manager ? m_manager->FindInfoIndex(name) : -1;
    return index >= 0 && indices.Index(index) != wxNOT_FOUND;
}

bool wxToolBarCustomisationDialog::WasShownStateChanged(const wxString& name) const
{
    return IsMarked(m_shownChanged, name);
}

bool wxToolBarCustomisationDialog::WereLabelsChanged(const wxString& name) const
{
    return IsMarked(m_labelsChanged, name);
}

bool wxToolBarCustomisationDialog::WereToolsChanged(const wxString& name) const
{
    return IsMarked(m_toolsChanged, name);
}

bool wxToolBarCustomisationDialog::WasToolBarChanged(const wxString& name) const
{
    return IsMarked(m_touched, name);
}

wxArrayString wxToolBarCustomisationDialog::GetChangedToolBars() const
{
    wxArrayString names;
    // The manager needs no check here: an index is marked only after a selection, and the choice
    // has rows only when there is a manager.
    for (int index : m_touched)
        if (wxToolBarCustomisationInfo* info = m_manager->GetInfo(size_t(index)))
            names.Add(info->GetName());
    return names;
}

void wxToolBarCustomisationDialog::OnToolBarSelected(wxCommandEvent&)
{
    ShowInfo(GetSelectedInfo());
}

void wxToolBarCustomisationDialog::OnShownClicked(wxCommandEvent&)
{
    wxToolBarCustomisationInfo* info = GetSelectedInfo();
    if (!info)
        return;
    info->SetShown(m_shownCheckBox->GetValue());
    Mark(m_shownChanged);
}

void wxToolBarCustomisationDialog::OnLabelsClicked(wxCommandEvent&)
{
    wxToolBarCustomisationInfo* info = GetSelectedInfo();
    // Leaves the flag of a toolbar without labels untouched and unmarked.
    if (!info || !info->AreLabelsAllowed())
        return;
    info->SetUsingLabels(m_labelsCheckBox->GetValue());
    Mark(m_labelsChanged);
}

void wxToolBarCustomisationDialog::OnUpdateLabels(wxUpdateUIEvent& event)
{
    wxToolBarCustomisationInfo* info = GetSelectedInfo();
    event.Enable(info && info->AreLabelsAllowed());
}

void wxToolBarCustomisationDialog::OnToolToggled(wxCommandEvent&)
{
    // ToggleItem has already changed the entry, so only the mark remains to be made.
    if (GetSelectedInfo())
        Mark(m_toolsChanged);
}
