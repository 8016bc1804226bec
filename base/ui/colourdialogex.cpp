/*
 * Puts one of two colour dialogs behind a single interface. The constructor reads the process-wide
 * kind once, so a later change affects only dialogs made afterwards, and the other calls are
 * passed on to the dialog it made. With a kind other than 0 or 1 there is none: Create returns
 * false and ShowModal gives wxID_CANCEL.
 */
#include "base/ui/colourdialogex.h"

#include <wx/colordlg.h>

#include "base/ui/genericcolourdialog.h"

namespace
{
int g_colourDialogKind = 0;
}

int GetColourDialogKind()
{
    return g_colourDialogKind;
}

void SetColourDialogKind(int kind)
{
    g_colourDialogKind = kind;
}

wxIMPLEMENT_DYNAMIC_CLASS(wxColourDialogEx, wxDialog);

wxColourDialogEx::wxColourDialogEx()
{
    // The wrapper never makes a window of its own; it only carries one.
    switch (GetColourDialogKind())
    {
    case 0:
        m_native = new wxColourDialog();
        break;
    case 1:
        m_generic = new wxGenericColourDialog2();
        break;
    default:
        break;
    }
}

wxColourDialogEx::wxColourDialogEx(wxWindow* parent, wxColourData* data) : wxColourDialogEx()
{
    Create(parent, data);
}

wxColourDialogEx::~wxColourDialogEx()
{
    // The wrapper owns the dialog it made; deleting the null pointer does nothing.
    delete m_native;
    delete m_generic;
}

bool wxColourDialogEx::Create(wxWindow* parent, wxColourData* data)
{
    if (m_native)
        return m_native->Create(parent, data);
    if (m_generic)
        return m_generic->Create(parent, data);
    return false;
}

void wxColourDialogEx::SetTitle(const wxString& title)
{
    if (m_native)
        m_native->SetTitle(title);
    else if (m_generic)
        m_generic->SetTitle(title);
}

int wxColourDialogEx::ShowModal()
{
    int result = wxID_CANCEL;
    if (m_native)
        result = m_native->ShowModal();
    else if (m_generic)
        result = m_generic->ShowModal();
    return result == wxID_OK ? wxID_OK : wxID_CANCEL;
}

wxColourData& wxColourDialogEx::GetColourData()
{
    if (m_native)
        return m_native->GetColourData();
    if (m_generic)
        return m_generic->GetColourData();
    // A record without a colour, so that nothing reads as chosen.
    static wxColourData none = [] {
        wxColourData data;
        data.SetColour(wxNullColour);
        return data;
    }();
    // This record is shared by all callers, so a change made through the reference stays visible
    // to later ones.
    return none;
}

bool wxColourDialogEx::GetUseGenericDialog()
{
    // Reads the current setting, not the kind an existing dialog was made with.
    return GetColourDialogKind() == 1;
}
