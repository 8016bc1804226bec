/*
 * Puts an image note on screen and carries out the user's commands on it: import, export, outside
 * editing, properties, copy, paste and zoom. The document owns the pixels, the file name and the
 * zoom level, while the view passes them on to the viewer window, the status line and the zoom
 * box. CreateWindows builds the windows hidden, Activate loads the picture and shows them, Close
 * saves and lets the picture go, and DestroyWindows takes the windows down. Commands from the tool
 * bar arrive at the container, which hands them to the view's event table. Methods that alter the
 * file or its name change the document first, then refresh what is displayed.
 */
#include "framework/notes/imagenoteview.h"

#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/statusbr.h>

#include <climits>

#include "base/graphics/imagehandlers.h"
#include "base/graphics/pictureclaims.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/fwutils.h"
#include "framework/notes/imagenote.h"
#include "framework/images/imageproperties.h"
#include "framework/images/imageviewer.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/viewcontainer.h"
#include "widgets/besttoolbar.h"

wxIMPLEMENT_DYNAMIC_CLASS(pmImageNoteView, pmView);

// The zoom box sends a text event for typing and a combo box event for picking from the list, and
// both lead to OnZoomChanged. A second event for the same level does no harm, because that method
// returns when the level is already set.
wxBEGIN_EVENT_TABLE(pmImageNoteView, pmView)
    EVT_MENU(wxID_CUT, pmImageNoteView::OnCut)
    EVT_UPDATE_UI(wxID_CUT, pmImageNoteView::OnUpdateCut)
    EVT_MENU(wxID_COPY, pmImageNoteView::OnCopy)
    EVT_UPDATE_UI(wxID_COPY, pmImageNoteView::OnUpdateCopy)
    EVT_MENU(wxID_PASTE, pmImageNoteView::OnPaste)
    EVT_UPDATE_UI(wxID_PASTE, pmImageNoteView::OnUpdatePaste)
    EVT_MENU(pmImageNoteView::ID_EXPORT, pmImageNoteView::OnExport)
    EVT_UPDATE_UI(pmImageNoteView::ID_EXPORT, pmImageNoteView::OnUpdateEnable)
    EVT_MENU(pmImageNoteView::ID_EDIT, pmImageNoteView::OnEdit)
    EVT_UPDATE_UI(pmImageNoteView::ID_EDIT, pmImageNoteView::OnUpdateEnable)
    EVT_MENU(pmImageNoteView::ID_RESERVED, pmImageNoteView::OnReserved)
    EVT_UPDATE_UI(pmImageNoteView::ID_RESERVED, pmImageNoteView::OnUpdateEnable)
    EVT_TEXT(pmImageNoteView::ID_ZOOM, pmImageNoteView::OnZoomChanged)
    EVT_COMBOBOX(pmImageNoteView::ID_ZOOM, pmImageNoteView::OnZoomChanged)
    EVT_UPDATE_UI(pmImageNoteView::ID_ZOOM, pmImageNoteView::OnUpdateEnable)
wxEND_EVENT_TABLE()

namespace
{
const int kImportTool = 750;
const int kPropertiesTool = 625;

// The JPEG pattern *.jp* takes in both .jpg and .jpeg names. "All files" lets any name through, so
// ImportFile checks the type itself.
const wxChar* const kImportWildcard =
    wxT("PNG files (*.png)|*.png|GIF files (*.gif)|*.gif|JPEG files (*.jpg)|*.jp*|TIFF files "
        "(*.tif)|*.tif|BMP files (*.bmp)|*.bmp|XPM files (*.xpm)|*.xpm|ICO files "
        "(*.ico)|*.ico|All files (*.*)|*.*");
// ICO has no entry of its own here, but a name typed under "All files" can still carry any
// extension. ExportImage therefore decides by GetImageTypeForFile and not by the chosen filter.
const wxChar* const kExportWildcard =
    wxT("PNG files (*.png)|*.png|GIF files (*.gif)|*.gif|JPEG files (*.jpg)|*.jp*|TIFF files "
        "(*.tif)|*.tif|BMP files (*.bmp)|*.bmp|XPM files (*.xpm)|*.xpm|All files (*.*)|*.*");

// For changes that leave the pixels alone, such as a new file name or title. A null document or
// one without a project is passed over, so callers need no check of their own.
void MarkProjectModified(pmDocument* document)
{
    if (document && document->GetProject())
        document->GetProject()->SetModified(true);
}

// Makes the path absolute and resolves dots and a leading tilde, so that "/p/data/../a.png"
// becomes "/p/a.png". ImportFile relies on this when it compares the old and the new file as plain
// strings.
wxString NormalisedPath(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

// Both kinds of slash count as separators on every platform, because a stored name may come from
// another one: "pics\a.png" gives "a.png". A name without a separator comes back whole.
wxString FileNameOnly(const wxString& stored)
{
    wxString name = stored;
    name.Replace(wxT("\\"), wxT("/"));
    return name.AfterLast(wxT('/'));
}

// The small pictures of the tool bar, drawn so that they need no files.
enum ToolPicture
{
    PICTURE_IMPORT,
    PICTURE_EXPORT,
    PICTURE_COPY,
    PICTURE_PASTE,
    PICTURE_PROPERTIES
};

// Paints on white and then makes white the transparent colour. Whatever is filled with white, such
// as the front sheet of the copy picture, therefore shows the tool bar's own background.
wxBitmap DrawToolPicture(ToolPicture picture)
{
    wxBitmap bitmap(16, 15, 24);
    {
        // The inner block ends the life of the memory DC before the mask is made. A bitmap should
        // not be used elsewhere while it is still selected into a DC.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxColour ink(40, 70, 140);
        dc.SetPen(wxPen(ink));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        switch (picture)
        {
        case PICTURE_IMPORT:
        case PICTURE_EXPORT:
        {
            // A picture frame with an arrow going in or coming out.
            dc.DrawRectangle(6, 4, 9, 9);
            dc.SetPen(wxPen(wxColour(20, 130, 40), 2));
            const bool in = picture == PICTURE_IMPORT;
            // The import arrow runs from x = 0 to 8, with its tip inside the frame that starts at
            // x = 6. The export arrow runs from 8 to 15, out past the frame's right edge. The two
            // lines below draw the barbs, starting 3 pixels before the tip.
            dc.DrawLine(in ? 0 : 8, 8, in ? 8 : 15, 8);
            dc.DrawLine(in ? 5 : 12, 5, in ? 8 : 15, 8);
            dc.DrawLine(in ? 5 : 12, 11, in ? 8 : 15, 8);
            break;
        }
        case PICTURE_COPY:
            dc.DrawRectangle(1, 1, 9, 10);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(6, 4, 9, 10);
            break;
        case PICTURE_PASTE:
            dc.SetBrush(wxBrush(wxColour(200, 160, 90)));
            dc.DrawRectangle(2, 2, 10, 12);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(7, 6, 8, 9);
            break;
        case PICTURE_PROPERTIES:
            dc.SetBrush(wxBrush(ink));
            dc.DrawRectangle(7, 2, 3, 3);
            dc.DrawRectangle(7, 6, 3, 7);
            break;
        }
    }
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}

// Asks for a file to export to; tests and batch runs answer through the
// program's answerer.
wxString ChooseExportFile(wxWindow* parent, const wxString& defaultFile)
{
    const wxString message = _("Export image file");
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        return answerer->ChooseFile(message, wxEmptyString, defaultFile, kExportWildcard);
    // The dialog itself asks before an existing file is chosen, which is why ExportImage later
    // copies with overwriting on. Cancelling gives an empty string.
    wxFileDialog dialog(parent, message, wxEmptyString, defaultFile, kExportWildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                        wxT("filedlg"));
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

int Tell(const wxString& message, const wxString& caption, wxWindow* parent,
         long icon = wxICON_EXCLAMATION)
{
    return AskUser(message, caption, wxOK | icon, parent);
}
}  // namespace

// ---------------------------------------------------------------------------
// pmImageNoteTarget

bool pmImageNoteTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    // Takes only the first of several dropped files. The drop counts as handled even when the
    // import is refused, since ImportFile has told the user by then or the user has declined.
    if (files.empty() || !m_view)
        return true;
    wxFrame* frame = m_view->GetFrame();
    // The frame serves as parent for the questions ImportFile asks. A view without a frame borrows
    // the manager's current one, and if that is missing too, the parent stays null.
    pmProjectManager* manager = pmManagerOfDocumentIn(m_view->GetDocument(), m_view->GetContainer());
    if (!frame && manager)
        frame = manager->GetCurrentFrame();
    if (frame)
        frame->Raise();
    m_view->ImportFile(frame, files[0]);
    return true;
}

// ---------------------------------------------------------------------------
// pmImageNoteView

pmImageNoteDocument* pmImageNoteView::GetImageDocument() const
{
    // Null when the view has no document or one of another class, so callers test the result
    // before using it.
    return wxDynamicCast(GetDocument(), pmImageNoteDocument);
}

// The container comes first because the tool bar and the viewer are its children. It is made tiny
// and outside the visible corner, and stays hidden until Activate shows it.
bool pmImageNoteView::CreateWindows(wxWindow* parent)
{
    auto* container = new pmImageViewContainerWindow(parent, wxID_ANY, wxPoint(-10, -10),
                                                     wxSize(6, 6), wxBORDER_NONE | wxCLIP_CHILDREN);
    // The framework places and shows it.
    container->Hide();
    m_toolBar = new wxBestToolBar(container, ID_TOOLBAR, wxDefaultPosition, wxDefaultSize,
                                  wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER | wxBORDER_NONE);
    SetToolBarWindow(m_toolBar);
    AddToolBarItems(m_toolBar);
    container->SetView(this);
    SetViewWindow(container);
    m_viewer = new pmImageViewerWindow(container, wxID_ANY, wxDefaultPosition, wxSize(100, 100),
                                       pmGetDefaultBorderStyle() | wxCLIP_CHILDREN);
    m_viewer->SetHelpText(_("Displays an image."));
    // The window takes over the drop target and deletes it, so the view keeps no pointer to it.
    m_viewer->SetDropTarget(new pmImageNoteTarget(this));
    container->SetContentWindow(m_viewer);
    // The tool bar's commands and the zoom box reach this view wherever its
    // container is placed, in the main frame or a frame of its own.
    container->Bind(wxEVT_MENU, &pmImageNoteView::OnContainerEvent, this);
    container->Bind(wxEVT_TEXT, &pmImageNoteView::OnContainerEvent, this);
    container->Bind(wxEVT_COMBOBOX, &pmImageNoteView::OnContainerEvent, this);
    // Update events take the same way as commands, so the enabling handlers of the event table
    // also answer for the tool bar. The lambda holds the view's bare address, so the container
    // must be gone before the view is.
    container->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        if (!ProcessEventLocally(event))
            event.Skip();
    });
    return true;
}

// ProcessEventLocally tries the view's own handlers without passing the event on to a parent. What
// the view does not handle is skipped, so that it climbs from the container in the usual way and
// is handled once at most.
void pmImageNoteView::OnContainerEvent(wxCommandEvent& event)
{
    if (!ProcessEventLocally(event))
        event.Skip();
}

// Realize has to come last, since tools and controls added before it are laid out by that call.
void pmImageNoteView::AddToolBarItems(wxToolBar* toolBar)
{
    toolBar->AddTool(kImportTool, wxEmptyString, DrawToolPicture(PICTURE_IMPORT),
                     _("Import an image into this document."));
    toolBar->AddTool(ID_EXPORT, wxEmptyString, DrawToolPicture(PICTURE_EXPORT),
                     _("Save the image to a new location."));
    toolBar->AddSeparator();
    toolBar->AddTool(wxID_COPY, wxEmptyString, DrawToolPicture(PICTURE_COPY),
                     _("Copy the image to the clipboard."));
    toolBar->AddTool(wxID_PASTE, wxEmptyString, DrawToolPicture(PICTURE_PASTE),
                     _("Paste an image from the clipboard."));
    toolBar->AddSeparator();
    toolBar->AddTool(kPropertiesTool, wxEmptyString, DrawToolPicture(PICTURE_PROPERTIES),
                     _("Show the image properties."));
    toolBar->AddSeparator();
    wxArrayString levels;
    levels.Add(_("Fit window"));
    for (const wxChar* level : {wxT("10%"), wxT("20%"), wxT("30%"), wxT("40%"), wxT("50%"),
                                wxT("60%"), wxT("70%"), wxT("80%"), wxT("90%"), wxT("100%"),
                                wxT("150%"), wxT("200%"), wxT("300%")})
        levels.Add(level);
    // The box is not read-only, so levels missing from the list, such as 125%, can be typed. The
    // first entry is selected only as a start; TransferFromDocument puts in the document's own
    // level.
    m_zoomBox = new wxComboBox(toolBar, ID_ZOOM, wxEmptyString, wxDefaultPosition, wxSize(80, -1),
                               levels, wxCB_DROPDOWN, wxDefaultValidator, wxT("comboBox"));
    m_zoomBox->SetSelection(0);
    toolBar->AddControl(m_zoomBox);
    toolBar->Realize();
}

// The viewer is cut off from the view first, so it cannot call back while the windows go.
// Destroying the container takes its children along, which is why the tool bar, viewer and zoom
// box pointers are only cleared and not deleted.
bool pmImageNoteView::DestroyWindows(wxWindow*)
{
    if (m_viewer)
        m_viewer->SetView(nullptr);
    if (GetViewWindow())
        GetViewWindow()->Destroy();
    SetViewWindow(nullptr);
    SetToolBarWindow(nullptr);
    m_toolBar = nullptr;
    m_viewer = nullptr;
    m_zoomBox = nullptr;
    return true;
}

// Fails without a container, an image document or a viewer. Close has taken the view away from the
// viewer and may have released the picture, so both are set up again here before anything is
// painted.
bool pmImageNoteView::Activate()
{
    auto* container = wxDynamicCast(GetViewWindow(), pmViewContainerWindow);
    pmImageNoteDocument* document = GetImageDocument();
    if (!container || !document || !m_viewer)
        return false;
    container->ShowHeader(document->GetDisplayTitle());
    m_viewer->SetView(this);
    // Pixels no file holds yet (a paste whose save was let pass) stay as
    // they are, still modified.
    if (!(document->IsModified() && document->GetImage().IsOk()))
    {
        // Loading is no change by the user, so the modified flag is cleared after it; otherwise
        // Close would write the file again for nothing.
        document->Load();
        document->SetModified(false);
    }
    m_viewer->ClearCache();
    m_viewer->AdjustImageScrollbars();
    TransferFromDocument(document);
    container->Show();
    container->Layout();
    m_viewer->SetFocus();
    m_viewer->Refresh();
    return true;
}

// The save must come before the release, as the decoded pixels are what gets written. The result
// of the save does not hold up closing: pixels that were not written stay in the document, and
// Activate finds them there. The windows are hidden at most, not destroyed, so the view can be
// activated again.
bool pmImageNoteView::Close(bool hide)
{
    if (pmImageNoteDocument* document = GetImageDocument())
    {
        if (document->IsModified())
            document->Save();
        // The decoded picture leaves memory unless it holds pixels that no
        // file has yet.
        document->ReleaseImage();
    }
    if (m_viewer)
    {
        m_viewer->ClearCache();
        m_viewer->SetView(nullptr);
    }
    if (hide && GetViewWindow())
        GetViewWindow()->Hide();
    return true;
}

// Shows the document's state without changing it, and does nothing for a document of another
// class. The status bar and the zoom box are each optional.
bool pmImageNoteView::TransferFromDocument(pmDocument* document)
{
    auto* image = wxDynamicCast(document, pmImageNoteDocument);
    auto* container = wxDynamicCast(GetViewWindow(), pmImageViewContainerWindow);
    if (!image)
        return true;
    if (container && container->GetStatusBar())
    {
        // The name stands alone until a picture is decoded; then the size follows it, as in
        // "photo.png 640x480".
        wxString status = image->GetFilename();
        if (image->GetIcon().IsOk() || image->GetImage().IsOk())
        {
            const wxSize size = image->GetImageSize();
            status = wxString::Format(wxT("%s %dx%d"), image->GetFilename(), size.x, size.y);
        }
        container->GetStatusBar()->SetStatusText(status, 0);
    }
    if (m_zoomBox)
    {
        // A level of -1 stands for "Fit window"; any other is a percentage, so 100 becomes "100%".
        const wxString text = image->GetZoomLevel() == -1
                                  ? _("Fit window")
                                  : wxString::Format(wxT("%ld%%"), long(image->GetZoomLevel()));
        const int index = m_zoomBox->FindString(text, true);
        if (index != wxNOT_FOUND)
            m_zoomBox->SetSelection(index);
        // A level that is not in the list, such as 125, has no entry to select and is written as
        // text. ChangeValue sends no text event, so this update does not come back through
        // OnZoomChanged.
        if (m_zoomBox->GetValue() != text)
            m_zoomBox->ChangeValue(text);
    }
    return true;
}

void pmImageNoteView::SetFocus()
{
    if (m_viewer)
        m_viewer->SetFocus();
}

// Called after the pixels or the file have changed. The viewer's cache goes before the repaint, so
// that nothing kept from the former picture is drawn, and the scrollbars are set anew because the
// size may differ.
void pmImageNoteView::RefreshImage()
{
    TransferFromDocument(GetDocument());
    if (m_viewer)
    {
        m_viewer->ClearCache();
        m_viewer->AdjustImageScrollbars();
        m_viewer->Refresh();
    }
}

void pmImageNoteView::RefreshView()
{
    pmView::RefreshView();
    RefreshImage();
}

// The title shows in three places: the container's header, the frame and the tab. Only the header
// depends on the container, so the other two are updated even without one.
void pmImageNoteView::RefreshTitles()
{
    auto* container = wxDynamicCast(GetViewWindow(), pmViewContainerWindow);
    if (container && GetDocument())
        container->ShowHeader(GetDocument()->GetDisplayTitle());
    UpdateTitle();
    UpdateTabTitle();
}

// Changes the title only; the file keeps its name. An unchanged title counts as success and leaves
// the project unmodified.
bool pmImageNoteView::RenameDocument(const wxString& newTitle)
{
    pmImageNoteDocument* document = GetImageDocument();
    if (!document)
        return false;
    if (newTitle == document->GetTitle())
        return true;
    document->SetTitle(newTitle, true);
    MarkProjectModified(document);
    RefreshTitles();
    // The preview is made again when it is next needed.
    const wxString preview = document->GetPreviewPath();
    if (!preview.empty() && wxFileName::FileExists(preview))
        wxRemoveFile(preview);
    TransferFromDocument(document);
    return true;
}

// Looks at the image and not at the icon, so copying is disabled for an ICO note, whose picture is
// kept as an icon.
void pmImageNoteView::OnUpdateCopy(wxUpdateUIEvent& event)
{
    pmImageNoteDocument* document = GetImageDocument();
    event.Enable(document && document->GetImage().IsOk());
}

void pmImageNoteView::OnUpdatePaste(wxUpdateUIEvent& event)
{
    event.Enable(pmClipboardOffersBitmap());
}

void pmImageNoteView::OnExport(wxCommandEvent&)
{
    ExportImage(GetViewWindow());
}

void pmImageNoteView::OnEdit(wxCommandEvent&)
{
    EditImage(GetViewWindow());
}

bool pmImageNoteView::CopyImage()
{
    pmImageNoteDocument* document = GetImageDocument();
    return document && document->CopyToClipboard();
}

// No refresh is needed here, because the document shows a pasted picture in the open view by
// itself. False means that there was no image document or that the paste failed.
bool pmImageNoteView::PasteImage()
{
    pmImageNoteDocument* document = GetImageDocument();
    return document && document->PasteFromClipboard();
}

// Accepts a list entry or typed text, with or without the percent sign: "150 %" loses the sign and
// the blanks and gives 150. Typing takes effect at each keystroke, so on the way to 150 the levels
// 1 and 15 are applied too. Empty text, letters, zero, negative numbers and values beyond INT_MAX
// leave the level as it was.
void pmImageNoteView::OnZoomChanged(wxCommandEvent& event)
{
    pmImageNoteDocument* document = GetImageDocument();
    if (!m_toolBar || !m_viewer || !m_zoomBox || !document)
        return;
    wxString text = event.GetString();
    if (text.empty())
        text = m_zoomBox->GetValue();
    int level = document->GetZoomLevel();
    if (text == _("Fit window"))
        level = -1;
    else
    {
        text.Replace(wxT("%"), wxEmptyString);
        long value = 0;
        if (text.Strip(wxString::both).ToLong(&value) && value > 0 && value <= INT_MAX)
            level = int(value);
    }
    if (level == document->GetZoomLevel())
        return;
    // The level is no change of the picture: the project file keeps it
    // whenever it is written.
    document->SetZoomLevel(level);
    // The zoom decides how large the shown picture is, so the scroll range is set before the
    // repaint.
    m_viewer->AdjustImageScrollbars();
    m_viewer->Refresh();
}

bool pmImageNoteView::Import(wxWindow* parent)
{
    pmImageNoteDocument* document = GetImageDocument();
    pmProject* project = document ? document->GetProject() : nullptr;
    // The dialog opens in the folder of the project file; without a project the folder is empty
    // and the choice is left to the dialog.
    const wxString folder =
        project ? wxFileName(project->GetFilename()).GetPath() : wxString();
    const wxString message = _("Import image file");
    wxString path;
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        path = answerer->ChooseFile(message, folder, wxEmptyString, kImportWildcard);
    else
    {
        wxFileDialog dialog(parent, message, folder, wxEmptyString, kImportWildcard,
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                            wxT("filedlg"));
        if (dialog.ShowModal() == wxID_OK)
            path = dialog.GetPath();
    }
    // An empty path means the user cancelled. The file is tested again because an answerer, unlike
    // the dialog, does not promise that it exists.
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    return ImportFile(parent, path);
}

// Checks the type and asks all its questions before it touches the disk, so a refusal or a Cancel
// leaves the note as it was. Then the new file is put in place, the document is pointed at it, the
// old files go and the picture is loaded.
bool pmImageNoteView::ImportFile(wxWindow* parent, const wxString& path)
{
    pmImageNoteDocument* document = GetImageDocument();
    pmProject* project = document ? document->GetProject() : nullptr;
    const wxString caption = _("Image Import");
    if (!document || !project)
        return false;
    if (pmImageNoteDocument::GetImageTypeForFile(path) == -1)
    {
        Tell(_("Sorry, cannot open this type of image file."), caption, parent);
        return false;
    }
    const int answer = AskUser(
        wxString::Format(_("Importing %s.\nTake a copy of this image (Yes), or link to it (No)?\n"
                           "If you link, the original file will be preserved\neven if you "
                           "delete this document."),
                         path),
        caption, wxYES_NO | wxCANCEL | wxICON_QUESTION, parent);
    if (answer != wxYES && answer != wxNO)
        return false;

    // The old file goes only once the new one is in place.
    wxString oldFile;
    // Only a file the note owns is offered for removal. A linked file belongs to the user and is
    // left where it is.
    if (document->OwnsFile() && !document->GetFilename().empty() &&
        wxFileName::FileExists(document->GetFullPath()))
    {
        if (AskUser(wxString::Format(_("Remove existing file for this document, %s?"),
                                     document->GetFilename()),
                    caption, wxYES_NO | wxICON_QUESTION, parent) != wxYES)
            return false;
        oldFile = NormalisedPath(document->GetFullPath());
    }
    // Read now, because the preview path follows the note's file and would name the new picture's
    // preview once the file name has changed.
    const wxString oldPreview = document->GetPreviewPath();

    const wxString dataFolder = project->GetDataFolder();
    wxString stored;
    const bool copy = answer == wxYES;
    if (copy)
    {
        const wxFileName source(path);
        wxString name = source.GetFullName();
        // A name already taken in the data folder gets a fresh one with the same extension, so no
        // other note's file is overwritten. This also covers copying a file that lies in the data
        // folder itself, which would otherwise be copied onto itself.
        if (wxFileName::FileExists(dataFolder + wxT("/") + name))
            name = project->MakeNewFileName(wxT("image"), source.GetExt());
        const wxString target = dataFolder + wxT("/") + name;
        bool copied;
        {
            // Keeps the library's own error message away, as the failure is reported below. The
            // block ends before that message, so logging is back on by then.
            wxLogNull quiet;
            copied = wxCopyFile(path, target, true);
        }
        if (!copied)
        {
            Tell(_("Sorry, could not copy this image file to the project folder."), caption, parent);
            return false;
        }
        project->AddNewFile(target);
        stored = name;
    }
    else
    {
        // A link is stored relative to the data folder, for example "../../pics/a.png". Where no
        // relative path exists, as between two Windows drives, the full path is kept. Forward
        // slashes make the stored form the same on each platform.
        wxFileName relative(path);
        if (relative.MakeRelativeTo(dataFolder))
            stored = relative.GetFullPath();
        else
            stored = path;
        stored.Replace(wxT("\\"), wxT("/"));
    }
    document->SetOwnsFile(copy);
    document->SetFilenameIfChanged(stored);
    MarkProjectModified(document);
    const wxString newPath = NormalisedPath(document->GetFullPath());
    project->CancelFileDeletion(newPath);
    // Linking to the very file the note owned gives equal paths; removing the old file would then
    // delete the picture just imported.
    if (!oldFile.empty() && oldFile != newPath)
        wxRemoveFile(oldFile);
    if (!oldPreview.empty() && wxFileName::FileExists(oldPreview))
        wxRemoveFile(oldPreview);

    // The new file replaces whatever the note held.
    document->SetImage(wxNullBitmap);
    // An icon left over from an ICO file would win over the new picture in GetImageSize and make
    // ShowProperties treat the note as an icon.
    document->SetIcon(wxNullIcon);
    document->SetUnsavedContent(false);
    // A modified flag left from an earlier paste would make Close save over the file just
    // imported. This and the loaded flag are reset before Load, so that the document starts afresh
    // from the new file.
    document->SetModified(false);
    document->SetLoaded(false);
    document->Load();

    // Only a note that still has the default title takes the file's name; a title the user gave is
    // kept.
    if (document->GetTitle() == _("Untitled"))
    {
        document->SetTitle(FileNameOnly(stored), true);
        RefreshTitles();
    }
    RefreshImage();
    return true;
}

// Writes a copy and leaves the note's own file name as it is. Cancelling the file dialog returns
// true, because false is kept for failures.
bool pmImageNoteView::ExportImage(wxWindow* parent)
{
    pmImageNoteDocument* document = GetImageDocument();
    if (!document)
        return false;
    const wxString caption = _("Image Export");
    const wxString target = ChooseExportFile(parent, document->GetFilename());
    if (target.empty())
        return true;
    const int targetType = pmImageNoteDocument::GetImageTypeForFile(target);
    if (targetType == -1)
    {
        Tell(_("Sorry, cannot save this type of image file."), caption, parent);
        return false;
    }
    wbBusyCursor busy;
    // The export reads the note's file and not the pixels in memory, so unsaved changes have to be
    // written first.
    if (document->IsModified())
        document->Save();
    const wxString source = document->GetFullPath();
    const int sourceType = pmImageNoteDocument::GetImageTypeForFile(source);
    // Files of the same type are copied byte for byte. That avoids decoding and encoding again,
    // which would cost a JPEG some quality, and so the size check for decoding is needed only
    // further down.
    if (sourceType == targetType && wxFileName::FileExists(source))
    {
        // Exporting a file onto itself leaves it as it is.
        if (pmSamePath(source, target))
            return true;
        bool copied;
        {
            wxLogNull quiet;
            copied = wxCopyFile(source, target, true);
        }
        if (!copied)
        {
            Tell(_("Sorry, could not copy this image file."), caption, parent);
            return false;
        }
        return true;
    }
    // A picture too large is told of by its own message.
    if (!gaCheckPictureBeforeDecoding(source, parent))
        return false;
    EnsureImageHandlers();
    wxImage image;
    bool loaded, saved = false;
    {
        wxLogNull quiet;
        // The type is tested before it is used, as -1 names no bitmap type. When loading fails,
        // saved stays false, so the loading error has to be looked at first below.
        loaded = sourceType != -1 && image.LoadFile(source, wxBitmapType(sourceType)) &&
                 image.IsOk();
        if (loaded)
            saved = image.SaveFile(target, wxBitmapType(targetType));
    }
    if (!loaded)
    {
        Tell(_("Sorry, could not open this image file."), caption, parent);
        return false;
    }
    if (!saved)
    {
        Tell(_("Sorry, could not save this image file."), caption, parent);
        return false;
    }
    return true;
}

bool pmImageNoteView::EditImage(wxWindow* parent)
{
    pmImageNoteDocument* document = GetImageDocument();
    if (!document)
        return false;
    // The other program opens the file from disk, so changes held in memory must be there before
    // it starts.
    if (document->IsModified())
        document->Save();
    if (!document->GetFilename().empty() && wxFileName::FileExists(document->GetFullPath()))
        return pmOpenWithAssociatedProgram(NormalisedPath(document->GetFullPath()));
    Tell(_("Sorry, could not edit this image file."), _("Edit Image"), parent);
    return false;
}

// Shows the dialog and applies its result in a fixed order: rename, new size, new type, title. An
// error on the way returns false, but steps already done stay done.
bool pmImageNoteView::ShowProperties(wxWindow* parent)
{
    pmImageNoteDocument* document = GetImageDocument();
    if (!document)
        return false;
    const wxString caption = _("Image Properties");
    const bool isIcon = document->GetIcon().IsOk();
    if (!isIcon && !document->GetImage().IsOk())
    {
        Tell(_("The properties can only be shown when a valid image has been imported or pasted."),
             caption, parent);
        return false;
    }
    // Holds the values from before the dialog, while result holds those after it. The steps below
    // compare the two to find out what the user changed.
    pmImageData data;
    const wxSize size = document->GetImageSize();
    data.m_width = size.x;
    data.m_height = size.y;
    data.m_filename = document->GetFilename();
    data.m_title = document->GetTitle();
    data.m_imageType = pmGetBitmapTypeForExtension(data.m_filename);
    data.m_depth = data.m_imageType == wxBITMAP_TYPE_GIF ? 8 : 24;
    data.m_keepAspectRatio = true;
    data.m_titleFromFilename = document->GetTemplateFlag();

    pmImageData result;
    {
        pmImagePropertiesDialog dialog(data, parent, wxID_ANY, _("Image properties"));
        if (dialog.ShowModal() != wxID_OK)
            return false;
        result = dialog.GetData();
    }
    const int oldType = data.m_imageType;
    // The type comes from the extension of the name entered. A name whose type is unknown is
    // turned down here, before anything has been changed.
    const int newType = pmGetBitmapTypeForExtension(result.m_filename);
    if (newType == -1)
    {
        Tell(_("Sorry, could not determine the file type for this filename."), caption, parent,
             wxICON_INFORMATION);
        return false;
    }
    pmProject* project = document->GetProject();
    auto fullPath = [project](const wxString& name) {
        return project ? project->GetFullPath(name) : name;
    };

    // A new name of the same type renames the file.
    const wxString oldPath = document->GetFullPath();
    // Changing "a.png" to "b.png" keeps the type and is a plain rename. Changing it to "b.gif"
    // skips this part and is handled by the conversion below.
    if (result.m_filename != data.m_filename && newType == oldType &&
        wxFileName::FileExists(oldPath))
    {
        const wxString newPath = fullPath(result.m_filename);
        bool rename = true;
        // When both names lead to the same file there is nothing to overwrite, and removing the
        // target would delete the note's own picture. Answering No gives up only the rename; size
        // and title are still applied.
        if (wxFileName::FileExists(newPath) && !pmSamePath(newPath, oldPath))
        {
            if (AskUser(wxString::Format(_("Overwrite existing file %s?"), newPath),
                        _("File rename"), wxYES_NO | wxICON_QUESTION, parent) != wxYES)
                rename = false;
            else
                wxRemoveFile(newPath);
        }
        if (rename)
        {
            const wxString preview = document->GetPreviewPath();
            if (!preview.empty() && wxFileName::FileExists(preview))
                wxRemoveFile(preview);
            if (!wxRenameFile(oldPath, newPath, true))
            {
                Tell(_("Sorry, could not rename the file."), caption, parent, wxICON_INFORMATION);
                return false;
            }
            // The new name is recorded only after the file has been renamed, so a failure leaves
            // the note pointing at the file that exists.
            document->SetFilenameIfChanged(result.m_filename);
            MarkProjectModified(document);
        }
    }

    // Icon notes can be renamed and retitled, but not resized or converted.
    if (oldType != wxBITMAP_TYPE_ICO && !isIcon)
    {
        // A new size rescales the picture; the next save writes it.
        if ((result.m_width != data.m_width || result.m_height != data.m_height) &&
            result.m_width > 0 && result.m_height > 0)
        {
            wxImage image = document->GetImage().ConvertToImage();
            image.Rescale(result.m_width, result.m_height, wxIMAGE_QUALITY_HIGH);
            // SetImage counts this as new pixels, so a user who once declined to overwrite an
            // outside file is asked again at the next save. If the type changes as well, the
            // conversion below writes the rescaled picture.
            document->SetImage(wxBitmap(image));
            if (!document->IsModified())
                document->SetModified(true);
            RefreshImage();
        }
        // A new type converts the file.
        if (newType != oldType)
        {
            EnsureImageHandlers();
            wxString extension;
            if (newType == wxBITMAP_TYPE_XPM)
                extension = wxT("xpm");
            else if (wxImageHandler* handler = wxImage::FindHandler(wxBitmapType(newType)))
                extension = handler->GetExtension();
            // Without a handler for the type there is no extension to use. The user is told, the
            // file stays as it is, and the title is still applied.
            if (extension.empty())
                Tell(_("Sorry, could not save the file to this format."), caption, parent,
                     wxICON_INFORMATION);
            else
            {
                wxString newName = result.m_filename;
                // Puts the handler's extension in place of the typed one, so "photo.jpeg" becomes
                // "photo.jpg". The dot must come after the last separator: in "pics.old/photo" it
                // belongs to the folder, and cutting there would lose the file name.
                const size_t dot = newName.find_last_of(wxT('.'));
                const size_t separator = newName.find_last_of(wxT("/\\"));
                if (dot != wxString::npos && (separator == wxString::npos || dot > separator))
                    newName.Truncate(dot);
                newName += wxT(".") + extension;
                const wxString target = fullPath(newName);
                // The new file is written while the note still refers to the old one, so a failed
                // conversion leaves the note with its former name and file.
                if (!document->WriteImageFile(target))
                {
                    Tell(_("Sorry, could not save the file to this format."), caption, parent,
                         wxICON_INFORMATION);
                    return false;
                }
                // Both old paths are taken before the name changes, since afterwards the document
                // would answer with the new ones.
                const wxString previous = document->GetFullPath();
                const wxString previousPreview = document->GetPreviewPath();
                document->SetFilenameIfChanged(newName);
                // The converted file now holds the current pixels, a rescale included, so no save
                // is outstanding.
                document->SetModified(false);
                document->SetUnsavedContent(false);
                MarkProjectModified(document);
                if (!pmSamePath(previous, target) && wxFileName::FileExists(previous))
                    wxRemoveFile(previous);
                if (!previousPreview.empty() && wxFileName::FileExists(previousPreview))
                    wxRemoveFile(previousPreview);
            }
        }
    }

    if (result.m_title != document->GetTitle())
    {
        document->SetTitleIfChanged(result.m_title, true);
        MarkProjectModified(document);
        RefreshTitles();
    }
    // Brings the status line up to date with the new name and size.
    TransferFromDocument(document);
    return true;
}
