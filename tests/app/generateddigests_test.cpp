// What a batch run writes for the sample projects and for every project the
// tests keep, held as a digest a file: a change to how the program is built
// inside (which class generates what, which layer holds the settings) must
// leave every generated file as it was, byte for byte but for the time of
// generation. The rows that switch on the project's own generation (its XRC
// file, resource archive, XRC compiled into C++ and makefile) change only
// settings of the project's header.
//
// When the output is meant to change, the table changes in the same commit:
// a failing row prints its files and digests as the table writes them.
// FW_DESIGNER names another build of the designer to run instead of the
// built one (the table was made with a build from before a reshaping).
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/programrun.h"

namespace
{
using Digests = std::map<std::string, std::string>;

struct DigestRow
{
    const char* name;
    const char* project;     // relative to the source folder; its folder is copied
    const char* arguments;   // of the batch run
    // Header settings given another value: name, value as written in the file.
    std::vector<std::pair<std::string, std::string>> settings;
    Digests digests;         // generated file (relative to the project's folder) -> digest
};

void PrintTo(const DigestRow& row, std::ostream* out)
{
    *out << row.name;
}

// What differs between two runs: the time of generation, and the folder
// the project lies in, which the XRC compiled into C++ names in its
// internal file names (with ":", "/", "\\", "*" and "?" made "_").
std::string Normalised(const std::string& text, const std::string& folder)
{
    static const std::regex time("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    std::string result = std::regex_replace(text, time, "<time>");
    std::string mangled = folder;
    for (char& c : mangled)
        if (c == ':' || c == '/' || c == '\\' || c == '*' || c == '?')
            c = '_';
    for (const std::string& name : {folder, mangled})
        for (size_t at = result.find(name); at != std::string::npos; at = result.find(name, at))
            result.replace(at, name.size(), "<folder>");
    return result;
}

// The XRC compiled into C++ holds each file as an array of byte values
// and its length: the arrays are read back into their bytes, so that the
// folder's name can be taken out of them, and the lengths left out.
std::string UnpackedArrays(const std::string& text)
{
    static const std::string arrayHead = "static unsigned char xml_res_file_";
    std::string result;
    size_t at = 0;
    for (size_t start = text.find(arrayHead); start != std::string::npos; start = text.find(arrayHead, at))
    {
        const size_t open = text.find('{', start);
        const size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos)
            break;
        result += text.substr(at, open + 1 - at);
        std::istringstream numbers(text.substr(open + 1, close - open - 1));
        for (std::string number; std::getline(numbers, number, ',');)
            if (number.find_first_of("0123456789") != std::string::npos)
                result += char(std::stoi(number));
        at = close;
    }
    result += text.substr(at);
    static const std::regex length("(xml_res_size_[0-9]+ = )[0-9]+");
    return std::regex_replace(result, length, "$1<length>");
}

// 64-bit FNV-1a, as sixteen hexadecimal digits.
std::string Digest(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes)
    {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// An archive's entries carry the time they were packed: its names and
// contents in order stand for it.
std::string ArchiveContents(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxZipInputStream zip(in);
    std::string contents;
    std::unique_ptr<wxZipEntry> entry;
    while (entry.reset(zip.GetNextEntry()), entry)
    {
        std::ostringstream data;
        char buffer[4096];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            data.write(buffer, zip.LastRead());
        contents += entry->GetName(wxPATH_UNIX).ToStdString() + "\n" + data.str() + "\n";
    }
    return contents;
}

// The project with its header settings changed; false when one is missing.
bool ChangeSettings(std::string& project, const DigestRow& row, std::string& missing)
{
    for (const auto& setting : row.settings)
    {
        const std::regex value("(name=\"" + setting.first + "\">)[^<]*<");
        std::smatch found;
        if (!std::regex_search(project, found, value))
        {
            missing = setting.first;
            return false;
        }
        project.replace(found.position(0), found.length(0), found.str(1) + setting.second + "<");
    }
    return true;
}

// The files below the folder, "/" separated and relative to it.
std::vector<std::string> FilesBelow(const wxString& folder)
{
    wxArrayString paths;
    wxDir::GetAllFiles(folder, &paths, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    std::vector<std::string> names;
    for (const wxString& path : paths)
        names.push_back(path.Mid(folder.length() + 1).ToStdString());
    return names;
}

// The table as the source writes it.
std::string TableText(const Digests& digests)
{
    std::string text;
    for (const auto& file : digests)
        text += "            {\"" + file.first + "\", \"" + file.second + "\"},\n";
    return text;
}

// The project's own generation, all of it: its XRC file, each design's XRC
// (loaded by the C++), the resource archive and the XRC compiled into C++,
// in files named after the prefix.
std::vector<std::pair<std::string, std::string>> ProjectWide(const std::string& prefix)
{
    return {{"working_mode", "2"},
            {"xrc_filename", "\"" + prefix + ".xrc\""},
            {"use_resource_archive", "1"},
            {"resource_archive", "\"" + prefix + ".zip\""},
            {"use_generated_xrc_cpp", "1"},
            {"resource_xrc_cpp", "\"" + prefix + "_xrc.cpp\""}};
}

class GeneratedDigests : public testing::TestWithParam<DigestRow>
{
};
}  // namespace

TEST_P(GeneratedDigests, EveryGeneratedFileKeepsItsDigest)
{
    const DigestRow& row = GetParam();
    const wxString source = wxString(fwtest::SourceDir()) + wxT("/") + row.project;
    const wxString sourceFolder = wxFileName(source).GetPath();
    fwtest::TempDir home;
    fwtest::TempDir work;

    // The project's folder as it is kept, its images among them, but for
    // files of the kinds the designer writes: every file is generated anew.
    std::map<std::string, std::string> kept;
    for (const std::string& name : FilesBelow(sourceFolder))
    {
        const wxString extension = wxFileName(name).GetExt();
        if (extension == wxT("cpp") || extension == wxT("h") || extension == wxT("xrc"))
            continue;
        kept[name] = fwtest::ReadBytes(sourceFolder + wxT("/") + name);
        const wxString copy = work.File(name);
        ASSERT_TRUE(wxFileName::Mkdir(wxFileName(copy).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(fwtest::WriteBytes(copy, kept[name])) << name;
    }
    std::string project = kept[wxFileName(source).GetFullName().ToStdString()];
    std::string missing;
    ASSERT_TRUE(ChangeSettings(project, row, missing)) << "no setting " << missing;
    const wxString projectPath = work.File(wxFileName(source).GetFullName());
    ASSERT_TRUE(fwtest::WriteBytes(projectPath, project));

    const char* other = std::getenv("FW_DESIGNER");
    const fwtest::ProgramRun run =
        fwtest::RunDesigner(home, std::string(row.arguments) + " " + fwtest::ShellQuote(projectPath.ToStdString()),
                            std::string(), other ? other : "");
    ASSERT_EQ(0, run.exitCode) << run.output;

    // Every file the run wrote or changed; the project files it never writes.
    Digests digests;
    for (const std::string& name : FilesBelow(work.Path()))
    {
        const std::string bytes = fwtest::ReadBytes(work.File(name));
        if (wxFileName(name).GetExt() == wxT("fwp"))
            continue;
        auto original = kept.find(name);
        if (original != kept.end() && original->second == bytes)
            continue;
        const wxString extension = wxFileName(name).GetExt();
        const std::string contents = extension == wxT("zip")   ? ArchiveContents(bytes)
                                     : extension == wxT("cpp") ? UnpackedArrays(bytes)
                                                               : bytes;
        digests[name] = Digest(Normalised(contents, work.Path().ToStdString()));
    }
    EXPECT_FALSE(digests.empty()) << run.output;
    EXPECT_EQ(row.digests, digests) << "the files as they are now:\n" << TableText(digests);
}

INSTANTIATE_TEST_SUITE_P(
    Kept, GeneratedDigests,
    testing::Values(
        DigestRow{"Elements", "samples/Elements/Elements.fwp", "--generate", {}, {
            {"elementsdialog.cpp", "92a50a7e19f48dc4"},
            {"elementsdialog.h", "ddb2c8ae0756f2f8"},
            {"elementsframe.cpp", "a575970a56e29e18"},
            {"elementsframe.h", "b9517e9608ee0d99"},
            {"elementswizard.cpp", "b3599bcd6b563b80"},
            {"elementswizard.h", "fb6122d82e8d3578"},
        }},
        DigestRow{"ElementsProjectWide", "samples/Elements/Elements.fwp", "--generate --resource",
                  ProjectWide("elements"), {
            {"blanktool.xpm", "17b51571a01fee28"},
            {"csquery.xpm", "f793a1933d316d08"},
            {"elements.xrc", "8883c462eef01240"},
            {"elements.zip", "2a08d804ba31ce9a"},
            {"elements_xrc.cpp", "9229cb8f6fccd589"},
            {"elementsdialog.cpp", "0e7a15aa86d031cf"},
            {"elementsdialog.h", "1ec3bfd56a0d6a5e"},
            {"elementsframe.cpp", "cabff7856a9f547e"},
            {"elementsframe.h", "8c7883883afaa16e"},
            {"elementswizard.cpp", "0fd083148e4a8cc3"},
            {"elementswizard.h", "ab678bc9bedecdc8"},
        }},
        DigestRow{"Hello", "samples/hello/hello.fwp", "--generate", {}, {
            {"hellodialog.cpp", "d07ea66092ab124d"},
            {"hellodialog.h", "27c25c45778789e4"},
        }},
        DigestRow{"HelloProjectWideAndMakefile", "samples/hello/hello.fwp", "--generate --resource --makefiles",
                  ProjectWide("hello"), {
            {"Makefile", "872cb3e216a25b13"},
            {"hello.xrc", "846b89d466ae3ee8"},
            {"hello.zip", "fbee4c0785b97439"},
            {"hello_xrc.cpp", "e999449109150d9d"},
            {"hellodialog.cpp", "3d50dbc57317b566"},
            {"hellodialog.h", "880b9217bdab1dd9"},
        }},
        DigestRow{"AllKinds", "tests/app/expected/allkinds/allkinds.fwp", "--generate", {}, {
            {"allkindsdialog.cpp", "6331f00147312de3"},
            {"allkindsdialog.h", "d553fc80e968c920"},
        }},
        DigestRow{"AllKindsValues", "tests/app/twoway/allkindsvalues.fwp", "--generate", {}, {
            {"allkindsdialog.cpp", "9a58a20959d2067c"},
            {"allkindsdialog.h", "d553fc80e968c920"},
        }},
        DigestRow{"Books", "tests/app/twoway/books.fwp", "--generate", {}, {
            {"booksdialog.cpp", "cb03da2e168eda0d"},
            {"booksdialog.h", "89e40c205766c6a1"},
        }},
        DigestRow{"Controls2", "tests/app/twoway/controls2.fwp", "--generate", {}, {
            {"controlsdialog.cpp", "dd9d7dc3321864c0"},
            {"controlsdialog.h", "f1f0f35b7c0059c0"},
        }},
        DigestRow{"Panes", "tests/app/twoway/panes.fwp", "--generate", {}, {
            {"panesdialog.cpp", "8b65881a27440668"},
            {"panesdialog.h", "b9bdf046a03dd279"},
        }},
        DigestRow{"Pickers", "tests/app/twoway/pickers.fwp", "--generate", {}, {
            {"pickersdialog.cpp", "24a7b0f231c331e1"},
            {"pickersdialog.h", "9c726a1840acabc1"},
        }},
        DigestRow{"Tools", "tests/app/twoway/tools.fwp", "--generate", {}, {
            {"toolsframe.cpp", "a1a05572aaff55a9"},
            {"toolsframe.h", "1eeca47c0f828b19"},
        }},
        DigestRow{"Wizards", "tests/app/twoway/wizards.fwp", "--generate", {}, {
            {"mysheet.cpp", "b378dfc3c3b37de5"},
            {"mysheet.h", "882dd8fad7489935"},
            {"mywizard.cpp", "e0d3222101e3df2d"},
            {"mywizard.h", "f72afa8dc67b4cc3"},
        }},
        DigestRow{"ItemViews", "tests/elements/controls/fixtures/itemviews.fwp", "--generate", {}, {
            {"itemviewsdialog.cpp", "e3cafb16c2b302ff"},
            {"itemviewsdialog.h", "d6e2d7d0f2a78e80"},
        }},
        DigestRow{"Lists", "tests/elements/controls/fixtures/lists.fwp", "--generate", {}, {
            {"listsdialog.cpp", "6e5bbe24e9567d48"},
            {"listsdialog.h", "895f56f521a04229"},
        }},
        DigestRow{"Numbers", "tests/elements/controls/fixtures/numbers.fwp", "--generate", {}, {
            {"numbersdialog.cpp", "64f718e098772f3c"},
            {"numbersdialog.h", "9674a50d8b84b84e"},
        }},
        DigestRow{"Texts", "tests/elements/controls/fixtures/texts.fwp", "--generate", {}, {
            {"textsdialog.cpp", "8151d1244ab73dce"},
            {"textsdialog.h", "84fb89dacc4cb332"},
        }},
        DigestRow{"Toolbars", "tests/elements/menus/fixtures/toolbars.fwp", "--generate --resource", {}, {
            {"blanktool.xpm", "17b51571a01fee28"},
            {"toolbars.xrc", "3ac945b1fd697c63"},
        }}),
    [](const testing::TestParamInfo<DigestRow>& info) { return std::string(info.param.name); });
