// What the catalogue says about one element kind, as a page sized to its
// text. A link to a help topic closes the dialog and hands the topic back.
#pragma once

#include <wx/dialog.h>

class wxHtmlLinkEvent;
class wbElementDescription;
class wbHtmlWindow;

enum
{
    wbID_ELEMENT_DESCRIPTION_DIALOG = 14000,
    wbID_ELEMENT_DESCRIPTION_HTML = 14001
};

// Links of this prefix name a help topic.
#define wbTOPIC_LINK_PREFIX wxT("topic:")

class wbElementDescriptionDialog : public wxDialog
{
public:
    wbElementDescriptionDialog();
    wbElementDescriptionDialog(const wbElementDescription* description, wxWindow* parent,
                               wxWindowID id = wbID_ELEMENT_DESCRIPTION_DIALOG,
                               const wxString& caption = wxEmptyString,
                               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                               long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX
                                            | wxTAB_TRAVERSAL);

    bool Create(const wbElementDescription* description, wxWindow* parent,
                wxWindowID id = wbID_ELEMENT_DESCRIPTION_DIALOG, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // The topic of the followed link; empty until one is followed.
    const wxString& GetHelpTopic() const { return m_helpTopic; }
    wbHtmlWindow* GetDescriptionWindow() const { return m_descriptionWindow; }

    void OnLinkClicked(wxHtmlLinkEvent& event);

private:
    void CreateControls();

    wbHtmlWindow* m_descriptionWindow = nullptr;
    const wbElementDescription* m_description = nullptr;
    wxString m_helpTopic;

    wxDECLARE_DYNAMIC_CLASS(wbElementDescriptionDialog);
    wxDECLARE_EVENT_TABLE();
};

// Shows the kind's description modally, when it has one; a topic the user
// follows goes to the project manager's help.
void wbShowElementDescription(const wbElementDescription& description, wxWindow* parent);
