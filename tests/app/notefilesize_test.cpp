// A note's file that is far too large to show (a sparse file of 3 GB, as a
// stranger's project may name): clicked in the project tree, it is named in
// a message and neither read nor written over, and the designer goes on,
// its other work kept.
#include "appframefixture.h"

#include <wx/treectrl.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "framework/notes/notedocuments.h"
#include "support/logcapture.h"
#include "support/textsupport.h"
#include "support/uisupport.h"
#include "support/xinput.h"

namespace
{
using fwtest::ReadBytes;
using fwtest::WriteBytes;

// The sample project with an HTML page and a text note at the top of the
// project, each naming its file.
std::string SampleWithNotes()
{
    std::string text = ReadBytes(fwtest::SourceDir() + "/samples/hello/hello.fwp");
    const std::string root = "<string name=\"type\">\"root-document\"</string>";
    const size_t rootAt = text.find(root);
    EXPECT_NE(std::string::npos, rootAt);
    const size_t firstChild = text.find("<document>", rootAt);
    const auto note = [](const std::string& title, const std::string& type, const std::string& file) {
        const std::string in = "\r\n        ";
        return "<document>" + in + "<string name=\"title\">\"" + title + "\"</string>" + in +
               "<string name=\"type\">\"" + type + "\"</string>" + in + "<string name=\"filename\">\"" + file +
               "\"</string>" + in + "<long name=\"owns-file\">1</long>\r\n      </document>\r\n      ";
    };
    text.insert(firstChild, note("Big page", "html-document", "bigpage.htm") +
                                note("Big text", "text-document", "bigtext.txt"));
    return text;
}

// Begins the file with the bytes, then makes it that large without writing
// (a sparse file: no disk is taken).
bool MakeSparse(const wxString& path, const std::string& start, off_t size)
{
    return WriteBytes(path, start) && truncate(path.fn_str(), size) == 0;
}

off_t SizeOf(const wxString& path)
{
    struct stat info;
    return stat(path.fn_str(), &info) == 0 ? info.st_size : -1;
}

std::string FirstBytes(const wxString& path, size_t count)
{
    std::string bytes(count, '\0');
    FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file)
        return std::string();
    bytes.resize(std::fread(&bytes[0], 1, count, file));
    std::fclose(file);
    return bytes;
}

long ResidentKB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

pmDocument* FindByTitle(pmDocument* document, const wxString& title)
{
    if (document->GetTitle() == title)
        return document;
    for (pmDocument* child : document->GetChildren())
        if (pmDocument* found = FindByTitle(child, title))
            return found;
    return nullptr;
}

class NoteFileSize : public fwtest::AppFrameProjects
{
};
}  // namespace

TEST_F(NoteFileSize, AClickedNoteTooLargeToShowIsNamedAndNeitherReadNorWrittenOver)
{
    const wxString path = m_dir.File("hello.fwp");
    ASSERT_TRUE(WriteBytes(path, SampleWithNotes()));
    const off_t huge = off_t(3) << 30;
    const wxString page = m_dir.File("bigpage.htm"), text = m_dir.File("bigtext.txt");
    ASSERT_TRUE(MakeSparse(page, "<html><body>page", huge));
    ASSERT_TRUE(MakeSparse(text, "text", huge));
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(project, nullptr);
    m_frame->Show();
    wxTreeCtrl* tree = m_manager->GetOpenProjects().GetProjectTree();
    ASSERT_NE(tree, nullptr);
    tree->ExpandAll();
    fwtest::XSettle(100, 2000);
    // An edit of the project not saved yet, which must stay.
    project->SetModified(true);

    const long before = ResidentKB();
    for (const auto& [title, file] : {std::make_pair(wxString("Big page"), page), std::make_pair(wxString("Big text"), text)})
    {
        SCOPED_TRACE(title.utf8_string());
        pmDocument* note = FindByTitle(project->GetRootDocument(), title);
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->GetTreeItem().IsOk());
        tree->EnsureVisible(note->GetTreeItem());
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(note->GetTreeItem(), rect, true));
        fwtest::LogCapture log;
        const wxString told = file + " takes 3.0 GB, more than the 16 MB a file opened here may take";
        EXPECT_TRUE(fwtest::XClick(tree, [&] { return log.Contains(told); }, rect.GetPosition() + wxPoint(4, rect.height / 2)))
            << log.Dump();
        EXPECT_FALSE(note->IsLoaded());
    }
    EXPECT_LT(ResidentKB() - before, 200 * 1024);

    // Saved, the project keeps both files as they were.
    ASSERT_TRUE(project->IsModified());
    ASSERT_TRUE(project->SaveWithRetry(path));
    for (const wxString& file : {page, text})
        EXPECT_EQ(huge, SizeOf(file)) << file;
    EXPECT_EQ("<html><body>page", FirstBytes(page, 16));
    EXPECT_EQ("text", FirstBytes(text, 4));
    m_frame->Hide();
}
