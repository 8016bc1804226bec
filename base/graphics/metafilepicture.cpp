/*
 * Handles Windows metafiles on a platform that cannot draw them: rendering to a bitmap is refused
 * with a message, and conversion to SVG is left to an external program. The conversion reserves an
 * empty temporary file, runs the converter with the metafile and that file as its last arguments,
 * and judges success by whether the file has been filled. A filled file stays on disk under the
 * name handed back, while a failed run's file is removed. Both forms of the command runner end in
 * the one that takes an argument list.
 */
#include "base/graphics/metafilepicture.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>


#include "base/files/fileops.h"
#include "base/files/specialfolders.h"
#include "base/text/hextext.h"
#include "base/ui/childprocess.h"

namespace
{
// Whether the program names something that can be started: a path to an
// executable file, or a name found on the PATH. A program that cannot be
// started is reported as such instead of as a failed run.
bool ProgramExists(const wxString& program)
{
    if (program.empty())
        return false;
    // A name containing a separator is tested as the path it is; only a bare name is searched for.
    if (program.Find(wxFILE_SEP_PATH) != wxNOT_FOUND)
        return wxFileName::IsFileExecutable(program);
    const wxString found = FindFileInPath(program);
    return !found.empty() && wxFileName::IsFileExecutable(found);
}

// A new, empty file with an unpredictable name in the temporary folder,
// reserved so that no other program can take the name in between.
wxString ReserveTemporaryFile(const wxString& stem, const wxString& extension)
{
    const wxString folder = GetTempFolder();
    wxLogNull noLog;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const wxString name = folder + wxFILE_SEP_PATH + stem + "_" + MakeRandomHex(2).Lower() +
                              extension;
        wxFile file;
        // Create without overwriting fails when the name exists, so a clash just leads to another
        // random name. The file is closed on return but stays on disk, readable and writable by
        // its owner only. After 100 failures the result is empty.
        if (file.Create(name, false, wxS_IRUSR | wxS_IWUSR))
            return name;
    }
    return wxString();
}

wxString QuotedForDisplay(const wxString& text)
{
    return "\"" + text + "\"";
}
}  // namespace

bool CanRenderMetafiles()
{
    return false;
}

wxString GetMetafileRenderingUnsupportedMessage()
{
    return _("Drawing Windows metafiles is not supported on this platform.");
}

bool RenderMetafileToBitmap(const wxString& file, wxBitmap& bitmap, int scale, wxString* problem)
{
    // A missing file gets its own message, ahead of the general refusal. The bitmap is left
    // untouched either way.
    if (!wxFileExists(file))
    {
        if (problem)
            *problem = wxString::Format(_("The file %s does not exist."), file);
        return false;
    }
    if (problem)
        *problem = GetMetafileRenderingUnsupportedMessage();
    return false;
}

bool RenderClipboardMetafileToBitmap(wxBitmap& bitmap, int scale, wxString* problem)
{
    // The clipboard here carries no enhanced-metafile format.
    if (problem)
        *problem = GetMetafileRenderingUnsupportedMessage();
    return false;
}

bool ConvertWmfToSvg(const wxString& metafile, wxString& svgFile, const wxString& converter,
                     wxString& message)
{
    // Cleared first, so every failure leaves the name empty.
    svgFile.clear();
    if (converter.empty())
        return false;

    wxString stem = wxFileName(metafile).GetFullName();
    StripFileExtension(stem);
    const wxString svg = ReserveTemporaryFile("_tmp_" + stem, ".svg");
    if (svg.empty())
        return false;

    // Only the converter's text is split. The file names are added afterwards, so a blank in a
    // path cannot break it into two arguments.
    wxArrayString arguments = SplitArguments(converter);
    arguments.Add(metafile);
    arguments.Add(svg);

    wxArrayString lines;
    if (!RunCommandCapturingOutput(arguments, wxEmptyString, message, &lines))
    {
        wxRemoveFile(svg);
        // This replaces whatever the runner put into the message, which is why no failure text was
        // passed to it.
        message = _("There was a problem executing") + " " + converter + " " +
                  QuotedForDisplay(metafile) + " " + QuotedForDisplay(svg) + ". " +
                  _("Please check your WMF2SVG and Java settings.");
        return false;
    }
    if (!message.empty())
    {
        // Triples go first: three newlines become one, whereas replacing pairs first would leave
        // two.
        message.Replace("\n\n\n", "\n");
        message.Replace("\n\n", "\n");
    }
    // The reserved file is empty until the converter writes the picture.
    if (wxFileExists(svg) && wxFileName::GetSize(svg) > 0)
    {
        svgFile = svg;
        return true;
    }
    // The converter ran but wrote no picture; the message still holds what it printed, for the
    // caller to show.
    wxRemoveFile(svg);
    return false;
}

bool RunCommandCapturingOutput(const wxString& commandLine, const wxString& failureText,
                               wxString& output, wxArrayString* lines)
{
    return RunCommandCapturingOutput(
        SplitArguments(commandLine), failureText,
        output, lines);
}

bool RunCommandCapturingOutput(const wxArrayString& arguments, const wxString& failureText,
                               wxString& output, wxArrayString* lines)
{
    wxLogNull noLog;
    wxBusyCursor busy;

    if (arguments.empty() || !ProgramExists(arguments[0]))
    {
        if (!failureText.empty())
            output << failureText << "\n";
        return false;
    }

    wxArrayString errors, printed;
    // Only -1 counts as a failure here. Any other result returns true, so a caller must judge
    // success by what the program produced.
    if (RunProgramAndWait(arguments, printed, errors) == -1)
    {
        if (!failureText.empty())
            output << failureText << "\n";
        return false;
    }

    // Error lines come before printed ones, whatever order they appeared in. The output is
    // appended to, not cleared, and the separate list is optional.
    for (const wxArrayString* list : {&errors, &printed})
        for (const wxString& line : *list)
        {
            output << line << "\n";
            if (lines)
                lines->Add(line);
        }
    return true;
}
