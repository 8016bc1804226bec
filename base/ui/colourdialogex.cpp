#include "base/ui/colourdialogex.h"

#include <wx/colordlg.h>

namespace
{
bool g_useGenericDialog = false;
}

wxColourDialogEx::wxColourDialogEx(wxWindow* parent, wxColourData* data)
{
    // The GTK build of the toolkit offers only its native colour chooser,
    // so both modes show that one here.
    m_dialog = new wxColourDialog(parent, data);
}

wxColourDialogEx::~wxColourDialogEx()
{
    if (m_dialog)
        m_dialog->Destroy();
}

void wxColourDialogEx::SetTitle(const wxString& title)
{
    if (m_dialog)
        m_dialog->SetTitle(title);
}

int wxColourDialogEx::ShowModal()
{
    if (!m_dialog)
        return wxID_CANCEL;
    return m_dialog->ShowModal() == wxID_OK ? wxID_OK : wxID_CANCEL;
}

wxColourData wxColourDialogEx::GetColourData() const
{
    if (wxColourDialog* native = wxDynamicCast(m_dialog, wxColourDialog))
        return native->GetColourData();
    return wxColourData();
}

void wxColourDialogEx::SetUseGenericDialog(bool useGeneric)
{
    g_useGenericDialog = useGeneric;
}

bool wxColourDialogEx::GetUseGenericDialog()
{
    return g_useGenericDialog;
}
