// The check an import's files pass before they come into a project: a
// folder exchanged for a link while the import runs brings in nothing from
// outside, and pictures and animations whose headers claim too much are
// refused at once, without being decoded.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>

#include "base/graphics/imagehandlers.h"
#include "model/importedfiles.h"
#include "support/hugepictures.h"
#include "support/linkswapper.h"
#include "support/logcapture.h"
#include "support/strangerfiles.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

namespace
{
// The most memory the process has held so far, in bytes.
unsigned long long PeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoull(line.substr(6)) * 1024;
    return 0;
}
}  // namespace

// An import names a picture in a folder beside its resource while another
// process exchanges that folder for a link to a folder of the user's own,
// where a private picture lies under the same name, over and over: of
// many imports, each copy made holds the picture from beneath the
// resource's folder, never the private one.
TEST(ImportedFiles, AFolderExchangedForALinkDuringImportsBringsInNothingFromOutside)
{
    fwtest::TempDir root;
    ASSERT_TRUE(wxFileName::Mkdir(root.File("given/art"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(root.File("private"), 0700));
    ASSERT_TRUE(wxFileName::Mkdir(root.File("project"), wxS_DIR_DEFAULT));
    ASSERT_TRUE(fwtest::WriteBytes(root.File("given/art/pic.png"), fwtest::GoodPngBytes()));
    wxImage own(3, 2);
    own.SetRGB(wxRect(0, 0, 3, 2), 10, 200, 30);
    ASSERT_TRUE(own.SaveFile(root.File("private/pic.png"), wxBITMAP_TYPE_PNG));
    ASSERT_EQ(0, chmod(root.File("private/pic.png").fn_str(), 0600));
    const std::string inside = fwtest::ReadBytes(root.File("given/art/pic.png"));
    const std::string mine = fwtest::ReadBytes(root.File("private/pic.png"));
    ASSERT_NE(inside, mine);
    ASSERT_EQ(0, symlink(root.File("private").fn_str(), root.File("given/swap").fn_str()));

    wxArrayString folders;
    folders.Add(root.File("given"));
    folders.Add(root.File("project"));
    int copied = 0, fromOutside = 0;
    {
        wxLogNull quiet;
        fwtest::NameExchanger exchanger(root.File("given/art"), root.File("given/swap"));
        for (int i = 0; i < 300; ++i)
        {
            wbImportedFiles files;
            files.Begin(root.File("given/forms.xrc"), folders);
            const wxString target = root.File(wxString::Format("project/copy%d.png", i));
            if (!files.Copy(root.File("given/art/pic.png"), target, wbImportedFileKind::kPicture))
                continue;
            ++copied;
            const std::string bytes = fwtest::ReadBytes(target);
            EXPECT_EQ(inside, bytes) << i;
            fromOutside += bytes == mine ? 1 : 0;
        }
        EXPECT_GT(exchanger.Exchanged(), 100);
    }
    EXPECT_EQ(0, fromOutside);
    EXPECT_GT(copied, 0) << "no import got the folder as it was";
}

// A GIF of 10,000 frames of 1000 x 1000 named as a picture (17 MB, each
// frame compressed as encoders do) and one of a single frame of 16000 x
// 16000 named as an animation (under 200 KB) are refused within a second
// from their headers, naming the frames and the bound, without the memory
// a decoder would take; their frames are real, as a small one of them
// decoded by the toolkit shows.
TEST(ImportedFiles, PicturesAndAnimationsClaimingTooMuchAreRefusedAtOnce)
{
    EnsureImageHandlers();
    {
        const std::string small = fwtest::UniformGif(300, 200, 3);
        wxMemoryInputStream stream(small.data(), small.size());
        wxImage frame;
        ASSERT_TRUE(frame.LoadFile(stream, wxBITMAP_TYPE_GIF, 2));
        EXPECT_EQ(wxSize(300, 200), frame.GetSize());
        EXPECT_EQ(0, frame.GetRed(299, 199) + frame.GetGreen(150, 100) + frame.GetBlue(0, 0));
    }
    fwtest::TempDir root;
    ASSERT_TRUE(wxFileName::Mkdir(root.File("given/art"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const std::string frames = fwtest::UniformGif(1000, 1000, 10000);
    const std::string large = fwtest::UniformGif(16000, 16000, 1);
    EXPECT_GT(frames.size(), 15u * 1000 * 1000);
    EXPECT_LT(large.size(), 200u * 1000);
    ASSERT_TRUE(fwtest::WriteBytes(root.File("given/art/frames.gif"), frames));
    ASSERT_TRUE(fwtest::WriteBytes(root.File("given/art/large.gif"), large));
    wxArrayString folders;
    folders.Add(root.File("given"));
    const struct
    {
        const char* file;
        wbImportedFileKind kind;
        const char* told;
    } rows[] = {
        {"frames.gif", wbImportedFileKind::kPicture, "more than 4096 frames"},
        {"frames.gif", wbImportedFileKind::kAnimation, "more than 4096 frames"},
        {"large.gif", wbImportedFileKind::kAnimation,
         "16000 x 16000 pixels, more than the 16777216 pixels an animation may have"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.file);
        const unsigned long long before = PeakMemory();
        const auto start = std::chrono::steady_clock::now();
        std::string bytes;
        const wxString why =
            wbImportedFiles::Examine(root.File(wxString("given/art/") + row.file), folders, row.kind, &bytes);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  fwtest::TimeLimit(1.0));
        EXPECT_LT(PeakMemory() - before, 256ULL << 20);
        EXPECT_TRUE(why.Contains(row.told)) << why;
        EXPECT_TRUE(bytes.empty());
    }
}
