// The properties dialog of an image note: title, file name, image type and
// pixel size, edited in a copy that the note's view applies on OK.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/dynarray.h>

class wxChoice;
class wxTextCtrl;

// What the dialog shows and returns.
class pmImageData : public wxObject
{
public:
    wxString m_title;
    wxString m_filename;
    int m_imageType = 0;
    int m_depth = 0;   // 24, or 8 for GIF; shown nowhere
    int m_width = 0;
    int m_height = 0;
    bool m_keepAspectRatio = true;
    bool m_titleFromFilename = false;
};

class pmImagePropertiesDialog : public wxDialog
{
public:
    enum
    {
        ID_TITLE = 850,
        ID_FILENAME = 851,
        ID_TYPE = 853,
        ID_WIDTH = 855,
        ID_HEIGHT = 856,
        ID_KEEP_ASPECT = 857
    };

    pmImagePropertiesDialog(const pmImageData& data, wxWindow* parent, wxWindowID id = wxID_ANY,
                            const wxString& caption = wxEmptyString,
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize,
                            long style = wxDEFAULT_DIALOG_STYLE);

    void CreateControls();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    const pmImageData& GetData() const { return m_data; }

    // The refusal of a file name OK gives, or empty when it is acceptable.
    static wxString CheckFilename(const wxString& filename);

    // Handlers, public so that a caller can play a user's edits.
    void OnWidthChanged(wxCommandEvent& event);
    void OnHeightChanged(wxCommandEvent& event);
    void OnFilenameChanged(wxCommandEvent& event);
    void OnTypeChoice(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

private:
    void MakeTypeLists();
    // With the aspect kept, sets the other size field from the one typed in
    // the ratio of the sizes the dialog opened with.
    void KeepAspect(int typedId, int otherId, int typedSide, int otherSide);

    pmImageData m_data;
    wxArrayString m_typeNames;
    wxArrayInt m_types;
    // Set while one size field updates the other.
    bool m_updatingSize = false;

    wxDECLARE_EVENT_TABLE();
};
