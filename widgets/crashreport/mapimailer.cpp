/*
 * Turns a message into either a mailto address or a command line, and starts the desktop's mail
 * program with it. Send picks the way by whether there are attachments, has one of the two static
 * builders prepare the data, and records success or failure for GetLastError. The session flag set
 * by Logon and cleared by Logoff is bookkeeping: Send does not look at it.
 */
#include "widgets/crashreport/mapimailer.h"

#include "base/ui/launch.h"

#include <wx/filefn.h>
#include <wx/utils.h>

namespace
{
// What the mail hand-off reports when no mail program could be started.
const unsigned long kMailFailure = 2;

// Percent-encoding of everything but RFC 3986's unreserved characters, of
// the text as UTF-8.
wxString EncodeMailtoPart(const wxString& text)
{
    static const char* const hex = "0123456789ABCDEF";
    wxString encoded;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    for (size_t i = 0; i < utf8.length(); ++i)
    {
        // Bytes above 127 would be negative where char is signed, and the shifted value could not
        // index the digits.
        const unsigned char c = static_cast<unsigned char>(utf8.data()[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~')
            encoded += wxUniChar(c);
        else
        {
            encoded += wxT('%');
            // High half first, then low: "é" is the bytes C3 A9 in UTF-8 and becomes "%C3%A9".
            encoded += wxUniChar(hex[c >> 4]);
            encoded += wxUniChar(hex[c & 15]);
        }
    }
    return encoded;
}

// Line ends of a mail body are CR LF (RFC 6068, section 5).
wxString MailLines(const wxString& text)
{
    wxString lines = text;
    // Existing CR LF pairs are reduced first; otherwise the next step would turn them into CR CR
    // LF.
    lines.Replace(wxT("\r\n"), wxT("\n"));
    lines.Replace(wxT("\n"), wxT("\r\n"));
    return lines;
}

wxString JoinEncoded(const wxArrayString& names)
{
    wxString joined;
    for (const wxString& name : names)
    {
        // The separating comma stays bare, while a comma inside a name becomes "%2C".
        if (!joined.empty())
            joined += wxT(',');
        joined += EncodeMailtoPart(name);
    }
    return joined;
}
}  // namespace

MailMessage::MailMessage(const wxString& subject, const wxString& to, const wxString& body,
                         const wxString& attachment, const wxString& attachmentTitle)
    : m_subject(subject), m_body(body)
{
    m_to.Add(to);
    if (!attachment.empty())
    {
        m_attachments.Add(attachment);
        m_attachmentTitles.Add(attachmentTitle);
    }
}

MapiMailer::MapiMailer() = default;

MapiMailer::~MapiMailer()
{
    if (m_loggedOn)
        Logoff();
}

bool MapiMailer::Logon(const wxString&, const wxString&, wxWindow*)
{
    if (m_loggedOn)
        Logoff();
    m_loggedOn = true;
    m_lastError = 0;
    return true;
}

bool MapiMailer::Logoff()
{
    if (!m_loggedOn)
        return false;
    m_loggedOn = false;
    m_lastError = 0;
    return true;
}

// Copies the name through and reports false, so the output is filled even though the result says
// unresolved.
bool MapiMailer::ResolveName(const wxString& name, wxString& resolved)
{
    resolved = name;
    return false;
}

wxString MapiMailer::BuildMailtoURL(const MailMessage& message)
{
    wxString url = wxT("mailto:") + JoinEncoded(message.m_to);
    wxArrayString fields;
    if (!message.m_cc.empty())
        fields.Add(wxT("cc=") + JoinEncoded(message.m_cc));
    if (!message.m_bcc.empty())
        fields.Add(wxT("bcc=") + JoinEncoded(message.m_bcc));
    if (!message.m_subject.empty())
        fields.Add(wxT("subject=") + EncodeMailtoPart(message.m_subject));
    if (!message.m_body.empty())
        fields.Add(wxT("body=") + EncodeMailtoPart(MailLines(message.m_body)));
    // A subject "Hi" and a body "a b" give "?subject=Hi&body=a%20b"; empty fields were not added,
    // so "?" goes to whichever comes first.
    for (size_t i = 0; i < fields.size(); ++i)
        url += (i == 0 ? wxT("?") : wxT("&")) + fields[i];
    return url;
}

wxArrayString MapiMailer::BuildMailArguments(const MailMessage& message)
{
    // Each value is an element of its own, so it needs no quoting or encoding.
    wxArrayString arguments;
    for (const wxString& cc : message.m_cc)
    {
        arguments.Add(wxT("--cc"));
        arguments.Add(cc);
    }
    for (const wxString& bcc : message.m_bcc)
    {
        arguments.Add(wxT("--bcc"));
        arguments.Add(bcc);
    }
    // Subject and body are passed even when empty, unlike in the mailto address.
    arguments.Add(wxT("--subject"));
    arguments.Add(message.m_subject);
    arguments.Add(wxT("--body"));
    arguments.Add(message.m_body);
    for (const wxString& attachment : message.m_attachments)
    {
        arguments.Add(wxT("--attach"));
        arguments.Add(attachment);
    }
    // The recipients last.
    for (const wxString& to : message.m_to)
        arguments.Add(to);
    return arguments;
}

bool MapiMailer::Send(MailMessage& message)
{
    bool sent = false;
    if (message.m_attachments.empty())
        sent = GetLaunchHandler().OpenURL(BuildMailtoURL(message));
    else
    {
        // Only the desktop's mail command takes attachments.
        wxPathList path;
        path.AddEnvList(wxT("PATH"));
        // Empty when the program is not on the PATH; sent then stays false.
        const wxString program = path.FindAbsoluteValidPath(wxT("xdg-email"));
        if (!program.empty())
        {
            wxArrayString command = BuildMailArguments(message);
            command.Insert(program, 0);
            sent = GetLaunchHandler().Execute(command) != 0;
        }
    }
    m_lastError = sent ? 0 : kMailFailure;
    return sent;
}
