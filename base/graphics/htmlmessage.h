// HTML pages of messages, body colour attributes, file-dialog wildcards, a
// font for a whole menu bar, and small helpers of the dialogs: stepping
// through a list, owning a timer, and the dialogs' bitmap button.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/bmpbuttn.h>

class wxMenuBar;
class wxFont;
class wxTimer;

// One message shown as an HTML page: a bold title, an optional close link
// (target "cancel"), the body (already HTML) and "See also" links.
class wxHtmlMessage
{
public:
    enum
    {
        // Puts a close link at the right of the title row.
        wxHTML_MESSAGE_CLOSE_LINK = 0x01
    };

    wxString m_title;
    wxString m_message;
    wxArrayString m_linkLabels;
    wxArrayString m_linkTargets;
    int m_flags = 0;
    int m_fontSize = 0;   // the page's font size attribute; 0 is "+0"

    wxString GetHtml() const;
};

// bgcolor="#RRGGBB" text="#RRGGBB" in the system's window colours.
wxString HtmlBodyColourAttributes();

// "Description (*.a;*.b)|*.a;*.b" for extensions given without dots.
wxString MakeWildcard(const wxString& description, const wxArrayString& extensions);

// Gives every item of every menu of the bar the font (where menus can be
// given fonts; see SetMenuFont).
void SetMenuBarFont(wxMenuBar* menuBar, const wxFont& font);

// Steps through a list of entries, handing each to a target.
class SequenceStepper
{
public:
    virtual ~SequenceStepper() = default;

    void SetEntries(const wxArrayString& entries) { m_entries = entries; }
    const wxArrayString& GetEntries() const { return m_entries; }
    void SetTarget(wxObject* target) { m_target = target; }
    wxObject* GetTarget() const { return m_target; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    // To the next entry; nothing at the last one or without a target.
    void Next();
    // To the next entry, from the last one back to the first.
    void NextWrapping(wxCommandEvent& event);
    void NextWrapping();

protected:
    // Shows the entry in the target.
    virtual void ShowEntry(wxObject* target, const wxString& entry) = 0;

private:
    int m_index = -1;
    wxArrayString m_entries;
    wxObject* m_target = nullptr;
};

// An event handler that owns a timer whose events come to it.
class TimerOwner : public wxEvtHandler
{
public:
    TimerOwner() = default;
    ~TimerOwner() override;

    void Init();
    wxTimer* GetTimer() const { return m_timer; }

protected:
    wxTimer* m_timer = nullptr;
    int m_count = 0;
    int m_secondCount = 0;
    int m_value = 10;
};

// The bitmap button of the dialogs.
class wxBitmapButtonEx : public wxBitmapButton
{
public:
    wxBitmapButtonEx(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxBU_AUTODRAW, const wxValidator& validator = wxDefaultValidator,
                     const wxString& name = wxT("wxBitmapButtonEx"));
    ~wxBitmapButtonEx() override;
};
