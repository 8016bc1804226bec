/*
 * Builds a tree of project documents and previews the picture behind the selected one. FillTree
 * feeds root documents to AddDocument, which drops branches without an image note and stores a
 * document pointer in each entry. Selecting an entry leads through OnSelectionChanged to
 * LoadImage, which decodes and shrinks the file once and keeps the bitmap for OnPaint. When no
 * picture can be shown, the selection handler clears the preview. The tree is filled once, in the
 * constructor, so it does not follow later changes to the projects.
 */
#include "framework/images/projectimagebrowser.h"

#include <wx/dcclient.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "base/graphics/pictureclaims.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/fwutils.h"
#include "framework/notes/imagenote.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"

const char* const kImageNoteTypeName = "image-document";

bool IsImageNoteDocument(const pmDocument* document)
{
    // Documents of the image kind that stand in for the note (kept from a
    // project written by a later version, say) count as well.
    return document && (dynamic_cast<const pmImageNoteDocument*>(document) ||
                        document->GetTypeName() == kImageNoteTypeName);
}

namespace
{
// Searches depth first and stops at the first image note found. The document must not be null,
// since its children are read without a check; FillTree tests the root documents before they get
// here.
bool LeadsToImageNote(const pmDocument* document)
{
    if (IsImageNoteDocument(document))
        return true;
    for (const pmDocument* child : document->GetChildren())
    {
        if (LeadsToImageNote(child))
            return true;
    }
    return false;
}

// The help text is set in any case, the tooltip only when the setting is on; without a manager it
// counts as off.
void SetHelp(wxWindow* window, const wxString& text, pmProjectManager* manager)
{
    window->SetHelpText(text);
    if (manager && manager->GetConfigBool("General/UseToolTips", false))
        window->SetToolTip(text);
}
}  // namespace

// --- Preview ----------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(ixImagePreviewWindow, wxWindow)
    EVT_PAINT(ixImagePreviewWindow::OnPaint)
wxEND_EVENT_TABLE()

ixImagePreviewWindow::ixImagePreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style)
    : wxWindow(parent, id, pos, size, style, "panel")
{
    SetInitialSize(size);
    SetMinSize(size);
    // Taking over the parent's colour matters because OnPaint clears the window with it before
    // drawing.
    if (parent && parent->InheritsBackgroundColour())
        SetBackgroundColour(parent->GetBackgroundColour());
}

void ixImagePreviewWindow::ClearImage()
{
    if (m_bitmap.IsOk())
    {
        m_bitmap = wxBitmap();
        Refresh();
    }
}

bool ixImagePreviewWindow::LoadImage(const wxString& path)
{
    wxBusyCursor busy;
    // An unknown extension returns before the old bitmap is dropped, so a caller has to call
    // ClearImage on false, as OnSelectionChanged does.
    const int type = pmGetBitmapTypeForExtension(path);
    if (type == -1)
        return false;
    m_bitmap = wxBitmap();
    // The check runs before any decoding. The old bitmap is already gone by then, so a refusal
    // needs a repaint to take the previous picture off the screen.
    if (!gaCheckPictureBeforeDecoding(path, this))
    {
        Refresh();
        return false;
    }
    // Icons go through wxIcon and return early, so they are shown at their own size and never
    // scaled.
    if (type == wxBITMAP_TYPE_ICO)
    {
        wxIcon icon;
        if (!icon.LoadFile(path, wxBITMAP_TYPE_ICO) || !icon.IsOk())
            return false;
        m_bitmap.CopyFromIcon(icon);
        Refresh();
        return true;
    }
    wxImage image;
    {
        // Keeps the toolkit's decoding errors from the user; the inner block ends the silence
        // right after the load.
        wxLogNull quiet;
        if (!image.LoadFile(path, static_cast<wxBitmapType>(type)))
            return false;
    }
    const wxSize client = GetClientSize();
    const int w = image.GetWidth(), h = image.GetHeight();
    // The 4 pixels leave a margin of 2 on each side for the frame. The longer side sets the scale:
    // a 400 x 200 image in a 100 x 100 window gets 96 / 400 = 0.24 and becomes 96 x 48.
    if (w > client.x - 4 || h > client.y - 4)
    {
        const double scale = w > h ? static_cast<double>(client.x - 4) / w : static_cast<double>(client.y - 4) / h;
        // A window of 4 pixels or less gives a scale of zero or below, and the image is then left
        // alone. The minimum of 1 keeps thin images valid: 1000 x 3 at 0.096 would otherwise get a
        // height of 0.
        if (scale != 1.0 && scale > 0)
            image.Rescale(std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale)),
                          wxIMAGE_QUALITY_NORMAL);
    }
    m_bitmap = wxBitmap(image);
    Refresh();
    return true;
}

wxPoint ixImagePreviewWindow::GetImagePosition() const
{
    // Centres the bitmap inside the 2-pixel margin. For a 96 x 48 bitmap in a 100 x 100 window
    // this gives x = 2 and y = 2 + 48 / 2 = 26. A bitmap larger than the window starts at 2, 2.
    const wxSize client = GetClientSize();
    return wxPoint(2 + std::max(0, client.x - 4 - m_bitmap.GetWidth()) / 2,
                   2 + std::max(0, client.y - 4 - m_bitmap.GetHeight()) / 2);
}

void ixImagePreviewWindow::OnPaint(wxPaintEvent&)
{
    // The paint DC has to be created even when there is nothing to draw, as wxWidgets requires it
    // in every paint handler.
    wxPaintDC dc(this);
    if (!m_bitmap.IsOk())
        return;
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxPoint at = GetImagePosition();
    dc.DrawBitmap(m_bitmap, at, true);
    // Dark lines at the top and left and light ones at the bottom and right make the picture look
    // sunken.
    const wxRect frame(at.x - 2, at.y - 2, m_bitmap.GetWidth() + 4, m_bitmap.GetHeight() + 4);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawLine(frame.GetLeft(), frame.GetTop(), frame.GetRight(), frame.GetTop());
    dc.DrawLine(frame.GetLeft(), frame.GetTop(), frame.GetLeft(), frame.GetBottom());
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    // DrawLine leaves out its end point, so the extra 1 is what fills the bottom right corner.
    dc.DrawLine(frame.GetLeft(), frame.GetBottom(), frame.GetRight() + 1, frame.GetBottom());
    dc.DrawLine(frame.GetRight(), frame.GetTop(), frame.GetRight(), frame.GetBottom());
}

// --- Browser ----------------------------------------------------------------------

ixProjectImageBrowserWindow::ixProjectImageBrowserWindow(pmProject* project, bool singleProject, wxWindow* parent,
                                                         wxWindowID id, const wxPoint& pos, const wxSize& size,
                                                         long style)
    : wxSplitterWindow(parent, id, pos, size, style, "splitter"), m_project(project), m_singleProject(singleProject)
{
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxBORDER_SUNKEN | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE,
                            wxDefaultValidator, "treeCtrl");
    pmProjectManager* manager = pmManagerOfWindow(this, project);
    // SetImageList leaves the list with its owner; AssignImageList would make the tree delete it.
    if (manager && manager->GetOpenProjects().GetTreeImageList())
        m_tree->SetImageList(manager->GetOpenProjects().GetTreeImageList());
    m_preview = new ixImagePreviewWindow(this, wxID_ANY, wxDefaultPosition, wxSize(100, 100),
                                         wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    SetHelp(m_tree, _("Select an image resource, which will be previewed in the right-hand window."), manager);
    SetHelp(m_preview, _("Previews an image resource."), manager);
    SplitVertically(m_tree, m_preview, 200);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &ixProjectImageBrowserWindow::OnSelectionChanged, this);
    FillTree();
}

void ixProjectImageBrowserWindow::FillTree()
{
    pmProjectManager* manager = pmManagerOfWindow(this, m_project);
    if (m_singleProject)
    {
        // If the project has no root document, or nothing in it leads to an image note, the tree
        // stays without a root item, which is why the root is tested below.
        if (m_project && m_project->GetRootDocument())
            AddDocument(wxTreeItemId(), m_project->GetRootDocument());
    }
    else
    {
        const int icon = manager ? manager->FindIcon("toplevel") : -1;
        // This entry carries a null document, so selecting it clears the preview.
        const wxTreeItemId root =
            m_tree->AddRoot(_("Projects"), icon, icon, new ixImageSelectorData(nullptr));
        if (manager)
        {
            for (pmProject* project : manager->GetOpenProjects().GetProjects())
            {
                if (project != m_project && project->GetRootDocument())
                    AddDocument(root, project->GetRootDocument());
            }
        }
    }
    const wxTreeItemId root = m_tree->GetRootItem();
    if (root.IsOk() && m_tree->GetChildrenCount(root, true) > 0)
        m_tree->Expand(root);
}

// Adds the document and, by recursion, its children. An invalid parent makes the document the root
// of the tree, so that form is good for one call on an empty tree.
void ixProjectImageBrowserWindow::AddDocument(const wxTreeItemId& parent, pmDocument* document)
{
    if (!LeadsToImageNote(document))
        return;
    pmProjectManager* manager = pmManagerOf(document);
    wxString label = document->GetTitle();
    if (wxDynamicCast(document, pmProjectRootNode) && document->GetProject())
        label = document->GetProject()->GetName();
    const int icon = manager ? manager->FindIcon(document->GetIconName()) : -1;
    // The tree owns this data object and deletes it with the item; the document it points to is
    // not owned.
    auto* data = new ixImageSelectorData(document);
    const wxTreeItemId item = parent.IsOk() ? m_tree->AppendItem(parent, label, icon, icon, data)
                                            : m_tree->AddRoot(label, icon, icon, data);
    for (pmDocument* child : document->GetChildren())
        AddDocument(item, child);
    // Expanding comes after the recursion, because only then does the item have its children.
    if (document->CanHaveChildren() && m_tree->GetChildrenCount(item, true) > 0)
        m_tree->Expand(item);
}

// Walks the tree with its own stack instead of recursion. Searching for null finds the "Projects"
// entry when there is one, since its data holds a null document.
wxTreeItemId ixProjectImageBrowserWindow::FindItem(const pmDocument* document) const
{
    std::vector<wxTreeItemId> pending;
    if (m_tree->GetRootItem().IsOk())
        pending.push_back(m_tree->GetRootItem());
    while (!pending.empty())
    {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        // The cast relies on every entry being created with ixImageSelectorData, as FillTree and
        // AddDocument do.
        auto* data = static_cast<ixImageSelectorData*>(m_tree->GetItemData(item));
        if (data && data->m_document == document)
            return item;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_tree->GetFirstChild(item, cookie); child.IsOk();
             child = m_tree->GetNextChild(item, cookie))
            pending.push_back(child);
    }
    return wxTreeItemId();
}

void ixProjectImageBrowserWindow::OnSelectionChanged(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (item.IsOk())
    {
        auto* data = static_cast<ixImageSelectorData*>(m_tree->GetItemData(item));
        // Set for folders and other documents too, so users of GetSelectedDocument must test for
        // an image note themselves.
        m_selected = data ? data->m_document : nullptr;
        if (IsImageNoteDocument(m_selected))
        {
            const wxString path = m_selected->GetFullPath();
            if (wxFileExists(path) && m_preview->LoadImage(path))
                return;
        }
    }
    m_preview->ClearImage();
}
