/*
 * Implements three kinds of folder in a project: a plain one that holds only its title, one that
 * generates an HTML page linking to its children, and one with a text of its own kept in a note
 * file. The HTML folder builds its page from the template's page text if there is one, else from a
 * built-in layout, and both take the list from GetChildrenHTML. The text folder leaves file
 * handling to the shared pmNote functions and loads its text when needed.
 */
#include "framework/folderdocument.h"

#include "framework/folderview.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "base/files/textfile.h"

#include <wx/filename.h>

#include <wx/txtstrm.h>

wxIMPLEMENT_DYNAMIC_CLASS(pmFolderDocument, pmDocument);

wxIMPLEMENT_DYNAMIC_CLASS(pmHTMLFolderDocument, pmFolderDocument);

const wxString pmFolderDocument::sm_typeName(wxT("folder-document"));
const wxString pmHTMLFolderDocument::sm_typeName(wxT("html-folder-document"));

pmFolderDocument::pmFolderDocument(const wxString& title) : pmDocument(title)
{
    // The constructors of the derived folders run after this one and replace the type name, while
    // the icon name set here stays.
    SetTypeName(sm_typeName);
    SetIconName(wxT("folder"));
}

bool pmFolderDocument::OnNewDocument()
{
    SetCreated(wxDateTime::Now());
    if (GetProject())
        GetProject()->SetModified(true);
    // The check spares a second SetModified call on a document that is already marked. A folder
    // outside any project is allowed, hence the test for null above.
    if (!IsModified())
        SetModified(true);
    SetLoaded(true);
    return true;
}

pmDocument* pmFolderDocument::Clone() const
{
    // Names its class explicitly, so a derived folder must override Clone or its copies would be
    // plain folders.
    pmFolderDocument* copy = new pmFolderDocument(GetTitle());
    copy->CopyFrom(*this);
    return copy;
}

bool pmFolderDocument::WriteHTMLTitle(wxTextOutputStream& stream)
{
    stream << wxT("<H2>");
    pmWriteTextAsHTML(stream, GetTitle());
    stream << wxT("</H2>\n");
    return true;
}

bool pmFolderDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    // Writes the heading alone; the children are not visited here.
    WriteHTMLTitle(stream);
    return true;
}

wxString pmFolderDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtFolder"));
}

pmHTMLFolderDocument::pmHTMLFolderDocument(const wxString& title) : pmFolderDocument(title)
{
    SetTypeName(sm_typeName);
}

bool pmHTMLFolderDocument::OnNewDocument()
{
    SetCreated(wxDateTime::Now());
    if (GetProject())
        GetProject()->SetModified(true);
    SetModified(true);
    SetLoaded(true);
    // Comes last, when the document already has its date and is marked as modified and loaded.
    ImportPendingFile();
    return true;
}

bool pmHTMLFolderDocument::Save()
{
    // Must come before the unloading below, so that the view hands over its state while the
    // document is still loaded.
    if (pmView* view = GetView())
        view->TransferToDocument(this);
    // Saving also unloads: the text is dropped and IsLoaded turns false until Load or
    // OnNewDocument. A second Save in a row therefore only asks the view.
    if (IsLoaded())
    {
        m_unfilledText.clear();
        SetModified(false);
        SetLoaded(false);
    }
    return true;
}

bool pmHTMLFolderDocument::Load()
{
    SetModified(false);
    SetLoaded(true);
    return true;
}

pmDocument* pmHTMLFolderDocument::Clone() const
{
    pmHTMLFolderDocument* copy = new pmHTMLFolderDocument(GetTitle());
    copy->CopyFrom(*this);
    copy->CopyFolderTexts(*this);
    // When documents are moved, the copy takes over the original's file name, and the pending
    // import is cleared so that the copy does not import a file again.
    if (pmIsMovingDocuments(*this))
    {
        copy->SetFilename(GetFilename());
        copy->SetPendingImportFile(wxEmptyString);
    }
    return copy;
}

pmHTMLFolderTemplate* pmHTMLFolderDocument::GetFolderTemplate() const
{
    pmProjectManager* manager = pmManagerOf(this);
    // The lookup goes by run-time class, so a derived class is looked up under its own class. The
    // result is null without a manager, without a template or with a template of another type;
    // callers must check.
    pmDocumentTemplate* found = manager ? manager->FindTemplateByClass(GetClassInfo()) : nullptr;
    return wxDynamicCast(found, pmHTMLFolderTemplate);
}

wxString pmHTMLFolderDocument::GetPageFolder() const
{
    // The document's own folder wins over the template's. Each counts only if it exists on disk,
    // so a setting that points to a deleted folder falls through to the next choice, and at last
    // to an empty string.
    if (!m_baseFolder.empty() && wxFileName::DirExists(m_baseFolder))
        return m_baseFolder;
    pmHTMLFolderTemplate* folderTemplate = GetFolderTemplate();
    if (folderTemplate && !folderTemplate->GetBaseFolder().empty() &&
        wxFileName::DirExists(folderTemplate->GetBaseFolder()))
        return folderTemplate->GetBaseFolder();
    return wxString();
}

wxString pmHTMLFolderDocument::GenerateFolderPage(bool withPreviews)
{
    pmHTMLFolderTemplate* folderTemplate = GetFolderTemplate();
    if (folderTemplate && !folderTemplate->GetPageTemplate().empty())
    {
        // One pass, so that a title holding a placeholder stays as it is.
        const wxString source = folderTemplate->GetPageTemplate();
        const wxString docName = wxT("$DOCNAME$"), children = wxT("$CHILDREN$");
        wxString page, childrenHTML;
        // The list is built at the first $CHILDREN$ and reused for later ones; a template without
        // that placeholder never builds it.
        bool childrenMade = false;
        size_t pos = 0;
        while (pos < source.length())
        {
            // Near the end of the source compare sees fewer characters than the placeholder has
            // and reports a difference, so no length check is needed. A "$" that starts no
            // placeholder is copied like any other character.
            if (source.compare(pos, docName.length(), docName) == 0)
            {
                page << pmEscapeHTML(GetDisplayTitle());
                pos += docName.length();
            }
            else if (source.compare(pos, children.length(), children) == 0)
            {
                if (!childrenMade)
                    childrenHTML = GetChildrenHTML(withPreviews), childrenMade = true;
                page << childrenHTML;
                pos += children.length();
            }
            else
                page << source[pos++];
        }
        return page;
    }
    wxString page = wxT("<html>");
    page << wxT("<body bgcolor=\"#FFFFFF\" TEXT=\"#000000\" VLINK=\"#000000\" ")
            wxT("LINK=\"#000000\" ALINK=\"#000000\">\n")
         << GetHeadingHTML() << wxT("<P>\n") << GetChildrenHTML(withPreviews)
         << wxT("</body></html>");
    return page;
}

wxString pmHTMLFolderDocument::GetHeadingHTML()
{
    return wxT("<H3>") + pmEscapeHTML(GetDisplayTitle()) + wxT("</H3>");
}

wxString pmHTMLFolderDocument::GetChildrenHTML(bool withPreviews)
{
    pmProjectManager* manager = pmManagerOf(this);
    // Without a manager, previews count as enabled and the icon names get no prefix.
    const bool usePreviews =
        manager ? manager->GetConfigBool(wxT("General/UseImagePreviews"), true) : true;
    const pmDocumentList& children = GetChildren();
    // Each child's icon file follows the manager's prefix, which says where
    // the application keeps the pictures.
    const wxString imagePrefix = manager ? manager->GetResourcePrefix() : wxString();
    // A link names the child's position in the list, "$0" for the first. A page made before
    // children were added, removed or reordered may thus point to other documents.
    auto linkTarget = [](size_t index) { return wxString::Format(wxT("$%d"), int(index)); };
    wxString html;
    // Holds positions in children, not the children themselves, so that the table below can make
    // the same link targets as the list. If only children 1 and 4 have previews, the two cells
    // link to "$1" and "$4".
    std::vector<size_t> withPreview;
    for (size_t i = 0; i < children.size(); ++i)
    {
        pmDocument* child = children[i];
        html << wxT("<img src=\"") << pmEscapeHTML(imagePrefix + child->GetDefaultIconName())
             << wxT("\"> &nbsp;&nbsp;") << wxT("<a href=\"") << linkTarget(i) << wxT("\">")
             << pmEscapeHTML(child->GetDisplayTitle()) << wxT("</a><br>\n");
        if (usePreviews && child->HasPreview())
            withPreview.push_back(i);
    }
    if (!withPreviews || withPreview.empty())
        return html;
    html << wxT("<p>") << wxT("<center><hr><table border=0 align=center>\n");
    for (size_t cell = 0; cell < withPreview.size(); ++cell)
    {
        pmDocument* child = children[withPreview[cell]];
        const wxString target = linkTarget(withPreview[cell]);
        // Two cells make a row: even cells open it and odd ones close it. With three previews,
        // cells 0 and 1 fill the first row and cell 2 opens a second.
        if (cell % 2 == 0)
            html << wxT("<tr>\n");
        html << wxT("<td width=200 align=center>\n") << child->GetPreviewHTML(wxEmptyString, target)
             << wxT("<p>") << wxT("<a href=\"") << target << wxT("\">")
             << pmEscapeHTML(child->GetDisplayTitle()) << wxT("</a>\n") << wxT("</td>\n");
        if (cell % 2 == 1)
            html << wxT("</tr>\n");
    }
    // An odd number of previews leaves the last row open, so it is closed here.
    if (withPreview.size() % 2 == 1)
        html << wxT("</tr>");
    html << wxT("</table></center>\n");
    return html;
}

void pmHTMLFolderDocument::CopyFolderTexts(const pmHTMLFolderDocument& source)
{
    m_unfilledText = source.m_unfilledText;
    m_baseFolder = source.m_baseFolder;
}

wxIMPLEMENT_DYNAMIC_CLASS(pmTextFolderDocument, pmFolderDocument);

const wxString pmTextFolderDocument::sm_typeName(wxT("text-folder-document"));


pmTextFolderDocument::pmTextFolderDocument(const wxString& title) : pmFolderDocument(title)
{
    SetTypeName(sm_typeName);
}

bool pmTextFolderDocument::OnNewDocument()
{
    // On failure nothing is saved, and the caller learns that there is no new document.
    if (!pmPrepareNewNoteFile(*this, wxT("fol")))
        return false;
    // A folder's file is written at once, never imported.
    Save();
    return true;
}

bool pmTextFolderDocument::DeleteOwnedFile()
{
    return pmDeleteNoteFile(*this);
}

bool pmTextFolderDocument::Save()
{
    // The lambda gives pmSaveNote this class's way of writing the file, so the shared code needs
    // to know nothing about WriteFile.
    return pmSaveNote(*this, [this](const wxString& path) { return WriteFile(path); }, m_text);
}

bool pmTextFolderDocument::WriteFile(const wxString& path)
{
    return pmWriteNoteFile(path, pmNoteFileBytes(m_text), false, GetTitle());
}

bool pmTextFolderDocument::Load()
{
    return pmLoadPlainNote(*this, m_text);
}

pmDocument* pmTextFolderDocument::Clone() const
{
    // The text may not be in memory yet, and copying m_text then would give the copy an empty one.
    // Loading changes this object although Clone is const, hence the cast; the original is not
    // unloaded afterwards.
    if (!IsLoaded())
        const_cast<pmTextFolderDocument*>(this)->Load();
    auto* copy = new pmTextFolderDocument(GetTitle());
    copy->CopyFrom(*this);
    copy->m_text = m_text;
    copy->m_font = m_font;
    if (pmIsMovingDocuments(*this))
    {
        copy->SetFilename(GetFilename());
        copy->SetPendingImportFile(wxEmptyString);
    }
    return copy;
}

bool pmTextFolderDocument::WriteProperties(pmVariantArray& values)
{
    pmFolderDocument::WriteProperties(values);
    m_font.Write(values);
    return true;
}

bool pmTextFolderDocument::ReadProperties(const wxVariant& value)
{
    // The base class gets the value first; the font is tried only if the base did not take it, so
    // a property name used by both would never reach the font.
    return pmFolderDocument::ReadProperties(value) || m_font.Read(value);
}

int pmTextFolderDocument::FindText(const wxString& text, int start, int flags)
{
    return pmFindInNote(*this, m_text, text, flags);
}

bool pmTextFolderDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    pmFolderDocument::WriteHTMLTitle(stream);
    // Exporting works on a folder that was never opened, as the text is fetched here on demand.
    if (!IsLoaded())
        Load();
    pmWriteTextAsHTML(stream, m_text);
    // Must stay after the last use of m_text, which is handed over for release here.
    pmReleaseNote(*this, m_text);
    return true;
}

wxString pmTextFolderDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtFolder"));
}
