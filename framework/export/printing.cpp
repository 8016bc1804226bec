// Printing documents as HTML: the selection and its descendants written
// into one temporary file that the toolkit's HTML printer prints or
// previews.
#include "framework/projectmanager.h"

#include "base/files/textfile.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/rootdocuments.h"

#include <wx/ffile.h>
#include <wx/html/htmprint.h>
#include <wx/log.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <algorithm>

namespace
{
// Kept as an untranslated literal and passed to wxGetTranslation where it is shown, because the
// translations aren't loaded yet when constants are initialised.
const wxChar* const kNoPrinter = wxT("No print controller found, unable to continue.");
}  // namespace

// The manager takes ownership, and the printer held before is destroyed. With null, PageSetup and
// WriteHTMLFile report that there is no printer.
void pmProjectManager::SetHtmlPrinter(wxHtmlEasyPrinting* printer)
{
    m_htmlPrinter.reset(printer);
}

// The project root is tested first: it prints if it has children, whereas the last test refuses
// roots.
bool pmProjectManager::CanPrint()
{
    pmDocument* selection = GetSelectedObject();
    if (!selection)
        return false;
    if (wxDynamicCast(selection, pmProjectRootNode))
        return !selection->GetChildren().empty();
    return !wxDynamicCast(selection, pmRootDocument);
}

bool pmProjectManager::Print()
{
    wbBusyCursor busy;
    if (!CanPrint())
        return false;
    return WriteHTMLFile(GetSelectedObject(), true, true, 1, nullptr);
}

bool pmProjectManager::PrintPreview()
{
    // The earlier previews are closed or being closed: their files go.
    DeleteTemporaryFiles();
    wbBusyCursor busy;
    if (!CanPrint())
        return false;
    return WriteHTMLFile(GetSelectedObject(), false, true, 1, nullptr);
}

bool pmProjectManager::PageSetup()
{
    if (!m_htmlPrinter)
    {
        AskUser(wxGetTranslation(kNoPrinter), _("Page Setup"), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    m_htmlPrinter->PageSetup();
    return true;
}

// Writes the document and, with recurse, its descendants in tree order. A null numbers lets every
// document through; otherwise only those whose stored number is listed are written. A document
// left out is still descended into: with 3 alone listed, the children of 2 are visited all the
// same. A project root adds no text of its own.
bool pmProjectManager::WriteDocumentHTML(pmDocument* document, wxTextOutputStream& stream, bool recurse,
                                         const std::vector<long>* numbers)
{
    if (!wxDynamicCast(document, pmProjectRootNode) &&
        (!numbers || std::find(numbers->begin(), numbers->end(), document->GetNumber()) != numbers->end()))
    {
        document->WriteHTMLBody(stream, true);
        stream << wxT("<P>");
    }
    if (!recurse)
        return true;
    for (pmDocument* child : document->GetChildren())
        if (!WriteDocumentHTML(child, stream, recurse, numbers))
            return false;
    return true;
}

// Writes a temporary HTML file and hands it to the printer or the preview. True means that the
// toolkit took the file, not merely that it was written.
bool pmProjectManager::WriteHTMLFile(pmDocument* document, bool toPrinter, bool recurse, int outputFlags,
                                     const std::vector<long>* numbers)
{
    if (!document)
        return false;
    // Without a printer nothing is written: there is nobody to read it.
    if (!m_htmlPrinter)
    {
        AskUser(wxGetTranslation(kNoPrinter), _("Printing Problem"), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    const wxString path = MakeTempFileName(GetAppName());
    if (path.empty())
        return false;
    wxFFile file;
    {
        // Keeps wxWidgets from reporting a failed open in a message of its own; the scope ends the
        // silence straight after.
        wxLogNull quiet;
        if (!file.Open(path, wxT("w+b")))
            return false;
    }
    // The flags hold while the documents write themselves and are set back to 0 on both ways out
    // below. A new return in between must reset them too.
    SetHTMLOutputFlags(outputFlags);
    // Registered rather than deleted here, since a preview may still need the file after this
    // method returns; DeleteTemporaryFiles removes it later.
    AddTemporaryFile(path);
    pmProject* project = document->GetProject();
    const wxString name = project ? project->GetName() : document->GetTitle();
    bool written;
    {
        wxFFileOutputStream out(file);
        wxTextOutputStream stream(out, wxEOL_NATIVE, wxConvUTF8);
        // A recursive run holds many documents, so one common head is written, titled with the
        // project's name, or the document's if it has no project. A single document writes its own
        // header.
        if (recurse)
        {
            stream << wxT("<HTML><HEAD>\n");
            stream << wxT("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") << wxT("utf-8")
                   << wxT("\">\n");
            stream << wxT("<TITLE>");
            pmWriteTextAsHTML(stream, name);
            stream << wxT("</TITLE></HEAD>\n");
            stream << wxT("<BODY>\n") << wxT("<FONT FACE=\"Arial, Lucida Sans, Helvetica\">\n");
        }
        else
            document->WriteHTMLHeader(stream);
        if (project)
            project->SetHTMLOutputFile(path);
        written = WriteDocumentHTML(document, stream, recurse, numbers);
        if (written)
            document->WriteHTMLFooter(stream);
        // Flushed while the streams still exist; the scope then ends them before the file is
        // closed, and the printer opens a complete file by its path.
        stream.Flush();
    }
    file.Close();
    if (!written)
    {
        AskUser(_("Sorry, could not print or preview this document."), _("Printing Problem"),
                wxOK | wxICON_EXCLAMATION);
        SetHTMLOutputFlags(0);
        return false;
    }
    wxString header;
    {
        // The page header is HTML: the name is escaped as text.
        wxString escaped = name;
        // The ampersand has to be replaced first. "A<B" becomes "A&lt;B"; were it replaced last,
        // the result would be "A&amp;lt;B" and the header would show the entity.
        escaped.Replace(wxT("&"), wxT("&amp;"));
        escaped.Replace(wxT("<"), wxT("&lt;"));
        escaped.Replace(wxT(">"), wxT("&gt;"));
        // The toolkit replaces the two @ marks with the page number and the page count as it
        // prints each page.
        header = escaped + wxT(" (@PAGENUM@/@PAGESCNT@)<hr>");
    }
    m_htmlPrinter->SetHeader(header, wxPAGE_ALL);
    bool done;
    if (toPrinter)
    {
        done = m_htmlPrinter->PrintFile(path);
        if (!done)
            AskUser(_("Sorry, printing failed."), _("Printing Problem"), wxOK | wxICON_EXCLAMATION);
    }
    else
    {
        done = m_htmlPrinter->PreviewFile(path);
        if (!done)
            AskUser(_("Sorry, preview failed."), _("Printing Problem"), wxOK | wxICON_EXCLAMATION);
    }
    SetHTMLOutputFlags(0);
    return done;
}
