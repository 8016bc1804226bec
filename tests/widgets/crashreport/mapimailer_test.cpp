/*
 * Checks how a mail message is handed to the user's mail program. A message without an attachment
 * leaves as a mailto address, while one with an attachment becomes a command with separate
 * arguments. A recording launcher stands in for the desktop in both cases, so it has to be alive
 * before Send. Name lookup is checked last and needs no launcher.
 */
#include <gtest/gtest.h>

#include "support/launchrecorder.h"
#include "support/pythonsupport.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"
#include "widgets/crashreport/mapimailer.h"

using fwtest::ShellQuote;
using fwtest::TempDir;

TEST(MailHandOff, MailtoAddressDecodesBackUnchanged)
{
    fwtest::RecordingLauncher launcher;
    // The subject and body are full of characters that mean something in a URL, such as &, =, ?, #
    // and %. Left unescaped, they would split or cut the query.
    const wxString subject = "Report: a&b \"c\"; d=e?";
    const wxString body = wxString::FromUTF8("First line, 100% sure\nSecond line: caf\xC3\xA9 #1");
    MailMessage message(subject, "bugs@example.org", body);
    MapiMailer mailer;
    EXPECT_TRUE(mailer.IsAvailable());
    mailer.Send(message);
    ASSERT_EQ(1u, launcher.m_urls.size());
    EXPECT_TRUE(launcher.m_commands.empty());
    const wxString url = launcher.m_urls[0];

    // Python's own URL parser takes it apart again (RFC 6068: CR LF lines).
    fwtest::RunResult parsed = fwtest::RunPython(
        "import sys, urllib.parse as u\n"
        "p = u.urlsplit(sys.argv[1])\n"
        "assert p.scheme == 'mailto', p\n"
        "q = u.parse_qs(p.query, keep_blank_values=True, strict_parsing=True)\n"
        "assert set(q) == {'subject', 'body'}, q\n"
        "assert u.unquote(p.path) == 'bugs@example.org', p.path\n"
        "assert q['subject'] == [sys.argv[2]], q['subject']\n"
        "assert q['body'] == [sys.argv[3].replace('\\n', '\\r\\n')], q['body']\n",
        ShellQuote(url.ToStdString()) + " " + ShellQuote(subject.ToStdString()) + " " +
            ShellQuote(body.utf8_string()));
    // A failed assertion makes Python exit with another code, and its output is then shown
    // together with the address.
    EXPECT_EQ(0, parsed.exitCode) << parsed.output << url;
}

TEST(MailHandOff, AttachmentsGoToTheMailCommandAsArguments)
{
    TempDir bin;
    ASSERT_TRUE(fwtest::WriteBytes(bin.File("xdg-email"), "#!/bin/sh\nexit 0\n"));
    // The stub must be executable to count as a command. This has to run before PATH is narrowed
    // below, or the shell could not find chmod.
    ASSERT_EQ(0, fwtest::RunIn(bin.Path(), "chmod +x xdg-email").exitCode);
    // The semicolon, dollar sign, backquotes and space would change meaning in a shell, so they
    // show whether the texts arrive untouched.
    MailMessage message("Bug; report", "bugs@example.org", "Body $HOME `x`", "/tmp/a report.zip", "report.zip");
    {
        // With just the stub's folder on PATH, a mail command installed on the machine cannot be
        // picked up instead.
        fwtest::ScopedEnv path("PATH", bin.Path());
        fwtest::RecordingLauncher launcher;
        MapiMailer mailer;
        EXPECT_TRUE(mailer.Logon("someone", ""));
        EXPECT_TRUE(mailer.IsLoggedOn());
        EXPECT_TRUE(mailer.Send(message));
        ASSERT_EQ(1u, launcher.m_commands.size());
        const wxArrayString& command = launcher.m_commands[0];
        // The options come first and the address last. The attachment is passed by its full path;
        // the display name is not among the arguments.
        const std::vector<wxString> expected = {bin.File("xdg-email"), "--subject", "Bug; report", "--body",
                                                "Body $HOME `x`", "--attach", "/tmp/a report.zip",
                                                "bugs@example.org"};
        EXPECT_EQ(expected, std::vector<wxString>(command.begin(), command.end()));
        EXPECT_TRUE(launcher.m_urls.empty());
        EXPECT_TRUE(mailer.Logoff());
        // The first call ended the session, so a second one has nothing to end and answers false.
        EXPECT_FALSE(mailer.Logoff());
    }
    {
        // With an empty folder as PATH there is no mail command, so Send must fail, leave an error
        // code and launch no command.
        TempDir nothing;
        fwtest::ScopedEnv path("PATH", nothing.Path());
        fwtest::RecordingLauncher launcher;
        MapiMailer mailer;
        EXPECT_FALSE(mailer.Send(message));
        EXPECT_NE(0u, mailer.GetLastError());
        EXPECT_TRUE(launcher.m_commands.empty());
    }
}

// There is no address book to ask: a name stays as written, for the mail
// program to resolve.
TEST(MailHandOff, NamesAreLeftToTheMailProgram)
{
    MapiMailer mailer;
    // The old text shows that the result is written even though the call answers false.
    wxString resolved = "stale";
    EXPECT_FALSE(mailer.ResolveName("Ann Smith", resolved));
    EXPECT_EQ("Ann Smith", resolved);
}
