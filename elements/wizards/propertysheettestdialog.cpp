/*
 * Shows a property sheet element as a running dialog for a test run. CreateLiveWindow of the copy
 * element builds the dialog, then its buttons, its pages and its layout, in that order. The dialog
 * disposes of the copy it holds when it is itself destroyed, so the copy lives no longer than its
 * window.
 */
#include "elements/wizards/propertysheettestdialog.h"

#include <wx/bookctrl.h>

#include "codegen/stringliteral.h"
#include "elements/window/testruncopy.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"

wxIMPLEMENT_CLASS(wbPropertySheetTestingDialog, wxScrollingPropertySheetDialog);
wxIMPLEMENT_DYNAMIC_CLASS(wbStandalonePropertySheetDialogProxy, wbPropertySheetDialogProxy);

wxBEGIN_EVENT_TABLE(wbPropertySheetTestingDialog, wxScrollingPropertySheetDialog)
    EVT_CLOSE(wbPropertySheetTestingDialog::OnCloseWindow)
wxEND_EVENT_TABLE()

namespace
{
// Counts the existing copy elements: both constructors add one, as a copied element is destroyed
// like any other, and the destructor takes one off.
int g_copies = 0;
}  // namespace

wbPropertySheetTestingDialog::wbPropertySheetTestingDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                           const wxPoint& pos, const wxSize& size, long style,
                                                           long extraStyle, long sheetStyle)
{
    // Both styles must be set before Create, which builds the book control from the sheet style.
    // Of the caller's extra style only the context help bit survives: 0 gives just
    // wxWS_EX_BLOCK_EVENTS, which keeps command events from reaching the parent window.
    SetExtraStyle((extraStyle & wxDIALOG_EX_CONTEXTHELP) | wxWS_EX_BLOCK_EVENTS);
    SetSheetStyle(sheetStyle);
    Create(parent, id, title, pos, size, style, wxT("dialog"));
}

wbPropertySheetTestingDialog::~wbPropertySheetTestingDialog()
{
    wbProxy* copy = m_copy;
    m_copy = nullptr;
    if (m_source)
        if (auto* document = wxDynamicCast(m_source->GetDocument(), wbDialogDocument))
            document->RemoveTemporaryProxy(copy);
    if (!copy)
        return;
    // The pages go while this dialog and its book still stand, with their
    // test handlers; the dialog itself is already going and is only
    // forgotten. Then the copy goes too: nothing else holds it.
    copy->ClearDocumentRecursive();
    for (wbProxy* child : copy->GetChildren())
        child->DestroyLiveWindows();
    // A close event has already done this; the call here also covers a dialog destroyed without
    // one.
    static_cast<wbPropertySheetDialogProxy*>(copy)->PopDesignHandler();
    copy->ClearLiveWindows();
    copy->DeleteRecursively(false);
}

void wbPropertySheetTestingDialog::OnCloseWindow(wxCloseEvent&)
{
    if (m_copy)
        static_cast<wbPropertySheetDialogProxy*>(m_copy)->PopDesignHandler();
    // EndModal only ends the loop, with wxID_OK even for the close box, and leaves deletion to
    // whoever showed the dialog. A modeless dialog has to destroy itself.
    if (IsModal())
        EndModal(wxID_OK);
    else
        Destroy();
}

// --- the test-run copy -----------------------------------------------------------------

wbStandalonePropertySheetDialogProxy::wbStandalonePropertySheetDialogProxy()
{
    ++g_copies;
}

wbStandalonePropertySheetDialogProxy::wbStandalonePropertySheetDialogProxy(
    const wbStandalonePropertySheetDialogProxy& other)
    : wbPropertySheetDialogProxy(other)
{
    ++g_copies;
}

wbStandalonePropertySheetDialogProxy::~wbStandalonePropertySheetDialogProxy()
{
    --g_copies;
}

int wbStandalonePropertySheetDialogProxy::GetInstanceCount()
{
    return g_copies;
}

bool wbStandalonePropertySheetDialogProxy::CreateLiveWindow(bool)
{
    if (m_liveWindow)
        return true;
    wbProperties& properties = GetProperties();
    // The forced bits give the dialog a title bar and a close box whatever styles the design
    // chose.
    const long style = properties.GetStyleValue(wbSTYLES_WINDOW_STYLE) | wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    const long sheetStyle = properties.GetStyleValue(wxT("sheet-style"));
    const wxString title = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_TITLE));
    // Its pages scroll when the sheet does not fit the display, and its
    // buttons lie in the fixed order.
    auto* dialog = new wbPropertySheetTestingDialog(wbTestWindowParent(this), wxID_ANY, title,
                                                    GetPositionValue(true), GetSizeValue(true), style, 0,
                                                    sheetStyle);
    // Set before the pages are made, because RebuildLivePages works on the live book control.
    m_liveWindow = dialog;
    dialog->CreateButtons(GetButtonFlags());
    RebuildLivePages(false, true);
    // Comes after the buttons and pages, since the dialog is fitted to its contents and then
    // centred both ways.
    dialog->LayoutDialog(wxBOTH);
    ApplyAllProperties(false);
    return true;
}

bool wbStandalonePropertySheetDialogProxy::DestroyLiveWindow()
{
    wbWindowProxy::DestroyLiveWindow();
    return true;
}
