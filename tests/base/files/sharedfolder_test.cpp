#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/strconv.h>

#include <functional>
#include <string>
#include <vector>

#include "base/encoding/encodingdetect.h"
#include "base/files/filereplace.h"
#include "base/files/textfile.h"
#include "base/files/textfileutils.h"
#include "base/files/zipwriter.h"
#include "base/graphics/imagehelpers.h"
#include "support/linkswapper.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
struct SharedFolderWriter
{
    const char* what;
    const char* target;
    const char* initial;
    std::function<void(const fwtest::TempDir& dir, const wxString& target)> write;
};

// In a folder another user may write in (a group's project folder), that
// user can swap the writer's new temporary file for a link to a file of
// the saving user's; no writer may then change that file's bytes or make
// it readable to others.
TEST(SharedFolder, NoWriterFollowsALinkSwappedInForItsTemporaryFile)
{
    static const unsigned char kRgb[2 * 2 * 3] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    const SharedFolderWriter writers[] = {
        {"a text file's save", "dialog.cpp", "old text\n",
         [](const fwtest::TempDir&, const wxString& target) {
             SafeSaveTextFile(target, wxT("new text\n"), nullptr, wxEmptyString, false);
         }},
        {"an archive", "sources.zip", "PK",
         [](const fwtest::TempDir& dir, const wxString& target) {
             fwtest::WriteBytes(dir.File("in.txt"), "packed");
             wxArrayString files;
             files.Add(dir.File("in.txt"));
             WriteZipArchive(target, files, wxArrayString());
         }},
        {"an XML file put in order", "dialog.xrc", "<?xml version=\"1.0\"?>\n<resource><object/></resource>\n",
         [](const fwtest::TempDir&, const wxString& target) { ReformatXmlFile(target); }},
        {"a copy", "copy.h", "old copy\n",
         [](const fwtest::TempDir& dir, const wxString& target) {
             fwtest::WriteBytes(dir.File("source.h"), "the source\n");
             CopyFileByRename(dir.File("source.h"), target);
         }},
        {"a change of encoding", "notes.txt", "caf\xc3\xa9\n",
         [](const fwtest::TempDir&, const wxString& target) {
             ConvertTextFileEncoding(target, wxConvUTF8, wxCSConv(wxT("ISO-8859-1")));
         }},
        {"a picture", "photo.jpg", "old picture",
         [](const fwtest::TempDir&, const wxString& target) {
             gaSaveJpeg(target, wxEmptyString, 72, 90, 2, 2, kRgb, 0, 0, 0);
         }},
    };
    for (const SharedFolderWriter& writer : writers)
    {
        fwtest::TempDir shared;
        fwtest::TempDir sources;
        fwtest::LogCapture log;   // a write the neighbour spoiled may fail, and say so
        const wxString target = shared.File(writer.target);
        const fwtest::SwapOutcome outcome =
            fwtest::WriteUnderLinkSwaps(target, writer.initial, [&] { writer.write(sources, target); });
        EXPECT_GT(outcome.swapped, 0) << writer.what;
        EXPECT_TRUE(outcome.victimKept) << writer.what;
    }
}
}  // namespace
