// The templates of the note kinds: what each kind can make from the
// system clipboard.
#pragma once

#include "framework/doctemplate.h"

// The title a document made from clipboard text gets: the text trimmed of
// blanks at both ends, up to its first line end, and at most 40 characters
// (longer titles end in "...").
wxString pmMakeClipboardTitle(const wxString& text);
// Whether the system clipboard offers text; false while it is open
// elsewhere or cannot be opened.
bool pmClipboardOffersText();
// Takes the system clipboard's text; false while it is open elsewhere,
// cannot be opened or offers no text.
bool pmTakeClipboardText(wxString& text);

// HTML information pages: a page can be made from the clipboard's text.
class pmHTMLTemplate : public pmDocumentTemplate
{
public:
    using pmDocumentTemplate::pmDocumentTemplate;

    bool CanCreateFromClipboard() override { return pmClipboardOffersText(); }
    // A new page holding the whole text, loaded, titled after its start.
    pmDocument* CreateDocumentFromClipboard() override;

private:
    wxDECLARE_CLASS(pmHTMLTemplate);
};

// Text notes: a note can be made from the clipboard's text.
class pmTextNoteTemplate : public pmDocumentTemplate
{
public:
    using pmDocumentTemplate::pmDocumentTemplate;

    bool CanCreateFromClipboard() override { return pmClipboardOffersText(); }
    // A note of the template's class holding the whole text; it is not
    // loaded until it is put into a project, which writes its file.
    pmDocument* CreateDocumentFromClipboard() override;

private:
    wxDECLARE_CLASS(pmTextNoteTemplate);
};

// Shortcuts: a target cannot come from the clipboard.
class pmShortcutTemplate : public pmDocumentTemplate
{
public:
    using pmDocumentTemplate::pmDocumentTemplate;

    bool CanCreateFromClipboard() override { return false; }
    pmDocument* CreateDocumentFromClipboard() override { return nullptr; }

private:
    wxDECLARE_CLASS(pmShortcutTemplate);
};

// Text folders: made only by the user, never from the clipboard.
class pmTextFolderTemplate : public pmDocumentTemplate
{
public:
    using pmDocumentTemplate::pmDocumentTemplate;

private:
    wxDECLARE_CLASS(pmTextFolderTemplate);
};
