/*
 * Makes new notes from the text on the system clipboard. Each clipboard call opens the clipboard,
 * does its work and closes it again before returning, so none leaves it open for the next. The two
 * creators take the text, build a document titled after its start and hand it to the caller;
 * without text they return null and create nothing.
 */
#include "framework/notes/notetemplates.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "framework/notes/notedocuments.h"

wxIMPLEMENT_CLASS(pmHTMLTemplate, pmDocumentTemplate);
wxIMPLEMENT_CLASS(pmTextNoteTemplate, pmDocumentTemplate);
wxIMPLEMENT_CLASS(pmShortcutTemplate, pmDocumentTemplate);
wxIMPLEMENT_CLASS(pmTextFolderTemplate, pmDocumentTemplate);

namespace
{
const size_t kMaxClipboardTitle = 40;

bool IsAsciiBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Opens the clipboard unless someone else holds it open.
bool OpenClipboard()
{
    return !wxTheClipboard->IsOpened() && wxTheClipboard->Open();
}

bool OffersText()
{
    return wxTheClipboard->IsSupported(wxDF_UNICODETEXT) ||
           wxTheClipboard->IsSupported(wxDF_TEXT);
}
}  // namespace

// Text made up of blanks alone gives an empty title. A first line of 41 characters keeps 40 and
// gains three dots, so a title can be 43 long.
wxString pmMakeClipboardTitle(const wxString& text)
{
    size_t first = 0;
    size_t last = text.length();
    while (first < last && IsAsciiBlank(text[first]))
        ++first;
    while (last > first && IsAsciiBlank(text[last - 1]))
        --last;
    wxString title = text.Mid(first, last - first);
    title = title.BeforeFirst('\n');
    // With CR LF line ends the cut at LF leaves the CR behind: "Milk\r\nEggs" is "Milk\r" by now
    // and becomes "Milk" here.
    title = title.BeforeFirst('\r');
    if (title.length() > kMaxClipboardTitle)
        title = title.Left(kMaxClipboardTitle) + wxT("...");
    return title;
}

bool pmClipboardOffersText()
{
    if (!OpenClipboard())
        return false;
    const bool offers = OffersText();
    wxTheClipboard->Close();
    return offers;
}

bool pmTakeClipboardText(wxString& text)
{
    if (!OpenClipboard())
        return false;
    bool taken = false;
    if (OffersText())
    {
        wxTextDataObject data;
        taken = wxTheClipboard->GetData(data);
        if (taken)
            text = data.GetText();
    }
    wxTheClipboard->Close();
    return taken;
}

pmDocument* pmHTMLTemplate::CreateDocumentFromClipboard()
{
    wxString text;
    if (!pmTakeClipboardText(text))
        return nullptr;
    auto* document = new pmHTMLDocument(pmMakeClipboardTitle(text));
    document->SetText(text);
    document->SetLoaded(true);
    return document;
}

pmDocument* pmTextNoteTemplate::CreateDocumentFromClipboard()
{
    wxString text;
    if (!pmTakeClipboardText(text))
        return nullptr;
    pmDocument* document = CreateDocument();
    auto* note = wxDynamicCast(document, pmTextNoteDocument);
    // When CreateDocument makes something other than a text note, that object is deleted and the
    // caller gets null.
    if (!note)
    {
        delete document;
        return nullptr;
    }
    const wxString title = pmMakeClipboardTitle(text);
    if (title != note->GetTitle())
        note->SetTitle(title);
    note->SetText(text);
    return note;
}
