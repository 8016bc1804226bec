// Hands an e-mail to the user's mail program, which shows it for the user
// to edit and send. A message without attachments goes as a "mailto:"
// address to the desktop's opener; one with attachments goes to xdg-email
// as an argument list. Nothing passes through a shell.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxWindow;

struct MailMessage
{
    MailMessage() = default;
    // The recipient becomes the only "to"; the attachment is added only
    // when its path is not empty.
    MailMessage(const wxString& subject, const wxString& to, const wxString& body,
                const wxString& attachment = wxEmptyString, const wxString& attachmentTitle = wxEmptyString);

    wxArrayString m_to;
    wxArrayString m_cc;
    wxArrayString m_bcc;
    wxString m_subject;
    wxString m_body;
    wxArrayString m_attachments;
    // Empty, or as long as the attachments.
    wxArrayString m_attachmentTitles;
};

class MapiMailer
{
public:
    MapiMailer();
    ~MapiMailer();

    // The desktop's mail hand-off is always there to try.
    bool IsAvailable() const { return true; }
    bool IsLoggedOn() const { return m_loggedOn; }
    unsigned long GetLastError() const { return m_lastError; }

    // The mail program keeps its own accounts: logging on only marks the
    // session.
    bool Logon(const wxString& profile, const wxString& password, wxWindow* parent = nullptr);
    bool Logoff();
    // Names are left as they are; the mail program resolves them.
    bool ResolveName(const wxString& name, wxString& resolved);

    // True when the mail program was started with the message.
    bool Send(MailMessage& message);

    // The "mailto:" address of a message (RFC 6068), attachments aside.
    static wxString BuildMailtoURL(const MailMessage& message);
    // The xdg-email argument list of a message, after the program's path.
    static wxArrayString BuildMailArguments(const MailMessage& message);

private:
    bool m_loggedOn = false;
    unsigned long m_lastError = 0;
};
