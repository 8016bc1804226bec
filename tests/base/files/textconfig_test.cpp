// The store of configuration text: what it reads is what the toolkit's file
// store reads from the same text, what it writes the toolkit reads back,
// and large files take time and memory in step with their size.
#include "base/files/textconfig.h"

#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

#include <chrono>
#include <cstring>
#include <malloc.h>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <gtest/gtest.h>

using namespace fwtest;

namespace
{
// Every group and entry of a store, in its enumeration order, one a line:
// "/path|key=value" and "G /path".
void DumpTextConfigTree(wxConfigBase& store, wxString& out, const wxString& path)
{
    store.SetPath(path.empty() ? wxString(wxT("/")) : path);
    wxString name;
    long index = 0;
    for (bool more = store.GetFirstEntry(name, index); more; more = store.GetNextEntry(name, index))
    {
        wxString value;
        store.Read(name, &value);
        out << path << wxT("|") << name << wxT("=") << value << wxT("\n");
    }
    wxArrayString groups;
    for (bool more = store.GetFirstGroup(name, index); more; more = store.GetNextGroup(name, index))
        groups.Add(name);
    for (const wxString& group : groups)
    {
        out << wxT("G ") << path << wxT("/") << group << wxT("\n");
        DumpTextConfigTree(store, out, path + wxT("/") + group);
    }
}

std::string DumpTextConfig(wxConfigBase& store)
{
    store.SetExpandEnvVars(false);
    wxString out;
    DumpTextConfigTree(store, out, wxString());
    store.SetPath(wxT("/"));
    return std::string(out.utf8_str());
}

// What the toolkit's store reads from a file as its user's file.
std::string ToolkitReading(const wxString& path)
{
    LogCapture log;
    wxFileConfig store(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    return DumpTextConfig(store);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

TEST(TextConfigTest, ReadsEachFileAsTheToolkitsStoreReadsIt)
{
    struct Row
    {
        const char* what;
        std::string text;
        // The toolkit's store asserts on a group given twice in its user's
        // file; it is asked to read such a text as its machine-wide file.
        bool asGlobal;
    };
    const Row rows[] = {
        {"plain entries", "a=1\nb = two words \nc=   lead\ne=\n  indented=1\n", false},
        {"escapes", "v=a\\tb\\nc\\rd\\\\e\\\"f\\xg\\\ntrail=x\\\n", false},
        {"quoting", "q=\"  lead\"\nr=\"in\\\"side\"\ns=un\"quoted\"\nu=\"open\n", false},
        {"comments", "; c\n# c\n  ;x=1\nk=v ; not a comment\n[G] ; note\n# k=2\n", false},
        {"entries before any group", "top=1\n[G]\nk=2\n[G/Sub/Deep]\nk=3\n", false},
        {"letter case", "[Group]\nKey=1\n[group/child]\nkey=2\nKEY=3\n", false},
        {"a group given twice", "[A]\nx=1\n[B]\ny=2\n[A]\nz=3\nx=4\n[a/c]\nw=5\n", true},
        {"escaped names", "[a\\]b]\nk=v\n[with\\ space]\nk\\ 2=v\n\\=eq=1\n\\[br=2\n", false},
        {"line ends", "a=1\r\nb=2\rc=3\n[G]\r\nd=4", false},
        {"path parts", "[/lead]\nk=1\n[a//b]\nk=2\n[a/./c]\nk=3\n[x/../y]\nk=4\n", false},
        {"a key that may not change", "!fixed=1\nfixed=2\nfree=3\n", false},
        {"lines the store does not read", "noequals\n[unclosed\n[G] trailing\nk=v\n", false},
        {"letters beyond ASCII", "[Gr\xc3\xbc\xc3\x9f" "e]\nschl\xc3\xbcssel=wert \xc3\xa9\n", false},
        {"a key given twice", "k=1\nK=2\n[G]\nx=a\nx=b\n", false},
        {"sorted enumeration", "[b]\nz=1\ny=2\n[A]\n[c]\n[B/x]\n", false},
    };
    TempDir dir;
    const wxString path = dir.File("read.conf");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(WriteBytes(path, row.text));
        LogCapture log;
        std::string expected;
        if (row.asGlobal)
        {
            wxFileConfig toolkit(wxEmptyString, wxEmptyString, wxEmptyString, path, wxCONFIG_USE_GLOBAL_FILE);
            expected = DumpTextConfig(toolkit);
        }
        else
            expected = ToolkitReading(path);
        {
            wbTextConfig ours(path);
            EXPECT_EQ(expected, DumpTextConfig(ours));
        }
        // Unchanged, it writes nothing.
        EXPECT_EQ(row.text, ReadBytes(path));
    }
}

TEST(TextConfigTest, DecodesAsTheToolkitsStoreDecodes)
{
    const std::string rows[] = {
        "\xef\xbb\xbf[G]\nk=\xc3\xa9t\xc3\xa9\n",                     // UTF-8 with its mark
        std::string("\xff\xfe[\0G\0]\0\n\0k\0=\0\xe9\0\n\0", 18),     // UTF-16 with its mark
        "[G]\nk=\xe9t\xe9\n",                                         // not UTF-8
    };
    TempDir dir;
    const wxString path = dir.File("encoded.conf");
    for (const std::string& bytes : rows)
    {
        ASSERT_TRUE(WriteBytes(path, bytes));
        const std::string expected = ToolkitReading(path);
        wbTextConfig ours(path);
        EXPECT_EQ(expected, DumpTextConfig(ours));
        EXPECT_NE(std::string::npos, expected.find("|k=\xc3\xa9")) << expected;
    }
}

TEST(TextConfigTest, WrittenNamesAndValuesComeBackFromTheToolkitsStore)
{
    const wxString names[] = {wxT("Key"), wxT("with space"), wxT("dot.ted"), wxT("a=b"), wxT("[br]"), wxT("#hash"),
                              wxT(";semi"), wxT("\u00fcml"), wxT("back\\slash"), wxT("quo\"te")};
    const wxString values[] = {wxT(""), wxT(" lead"), wxT("\"quoted\""), wxT("a\\b"), wxT("line\nbreak"),
                               wxT("tab\tx"), wxT("cr\rx"), wxT("# not a comment"), wxT("; semi"),
                               wxT("trail "), wxT("$HOME %x%"), wxT("\u00e9 \u00fc"), wxT("=eq"), wxT("[x]")};
    TempDir dir;
    const wxString path = dir.File("written.conf");
    {
        wbTextConfig ours(path);
        for (const wxString& name : names)
            for (size_t v = 0; v < WXSIZEOF(values); ++v)
                ours.Write(wxString::Format(wxT("/%s %zu/%s"), name, v, name), values[v]);
        ours.Write(wxT("top"), wxT("root value"));
        EXPECT_TRUE(ours.Flush());
    }
    wxFileConfig toolkit(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    toolkit.SetExpandEnvVars(false);
    for (const wxString& name : names)
        for (size_t v = 0; v < WXSIZEOF(values); ++v)
        {
            const wxString key = wxString::Format(wxT("/%s %zu/%s"), name, v, name);
            wxString back;
            EXPECT_TRUE(toolkit.Read(key, &back)) << key;
            EXPECT_EQ(values[v], back) << key;
        }
    EXPECT_EQ(wxT("root value"), toolkit.Read(wxT("/top"), wxString()));
    wbTextConfig ours(path);
    EXPECT_EQ(DumpTextConfig(toolkit), DumpTextConfig(ours));
}

// The same edits made through both stores on the same files leave files
// that read alike, and the lines not edited stay as they were.
TEST(TextConfigTest, EditsLeaveWhatTheToolkitsStoreWouldLeave)
{
    const std::string global = "[G]\na=1\n!locked=2\nb=3\n";
    const std::string local = "; the user's comment\n[G]\nb=4\nodd line\nkeep = spaced value\n[G/Sub]\nx=1\n"
                              "[H]\ny=2\n[H/Deep/Er]\nz=3\n[Gone]\nq=1\n";
    TempDir dir;
    auto edit = [&](wxConfigBase& store) {
        store.SetExpandEnvVars(false);
        EXPECT_EQ(wxT("1"), store.Read(wxT("G/a"), wxString()));
        EXPECT_EQ(wxT("4"), store.Read(wxT("G/b"), wxString()));
        EXPECT_EQ(wxT("2"), store.Read(wxT("G/locked"), wxString()));
        store.Write(wxT("G/locked"), wxT("changed"));
        store.Write(wxT("G/a"), wxT("1"));
        store.Write(wxT("G/new"), wxT(" new value"));
        store.Write(wxT("New/Group/k"), 7L);
        store.Write(wxT("G/Sub/x"), wxT("2"));
        EXPECT_TRUE(store.DeleteEntry(wxT("H/Deep/Er/z")));
        EXPECT_TRUE(store.DeleteGroup(wxT("Gone")));
        store.SetPath(wxT("/G"));
        EXPECT_TRUE(store.RenameEntry(wxT("b"), wxT("renamed")));
        store.SetPath(wxT("/"));
        EXPECT_TRUE(store.RenameGroup(wxT("H"), wxT("Moved")));
        EXPECT_FALSE(store.RenameGroup(wxT("G"), wxT("moved")));
        EXPECT_TRUE(store.Flush());
    };
    LogCapture log;
    const wxString toolkitLocal = dir.File("toolkit.conf"), ourLocal = dir.File("ours.conf");
    const wxString globalPath = dir.File("global.conf");
    ASSERT_TRUE(WriteBytes(globalPath, global));
    ASSERT_TRUE(WriteBytes(toolkitLocal, local));
    ASSERT_TRUE(WriteBytes(ourLocal, local));
    {
        wxFileConfig toolkit(wxEmptyString, wxEmptyString, toolkitLocal, globalPath,
                             wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
        edit(toolkit);
    }
    {
        wbTextConfig ours(ourLocal, globalPath);
        edit(ours);
    }
    EXPECT_EQ(ToolkitReading(toolkitLocal), ToolkitReading(ourLocal));
    const std::string written = ReadBytes(ourLocal);
    for (const char* kept : {"; the user's comment\n", "odd line\n", "keep = spaced value\n"})
        EXPECT_NE(std::string::npos, written.find(kept)) << written;
    // The machine-wide values stay out of the user's file.
    EXPECT_EQ(std::string::npos, written.find("locked")) << written;
    EXPECT_EQ(std::string::npos, written.find("a=")) << written;
}

// A file of many groups, or of many keys in one group, is read in time
// and memory in step with its size (the toolkit's own store keeps sorted
// arrays, and took tens of seconds and about a gigabyte for these).
TEST(TextConfigTest, LargeFilesAreReadInTimeAndMemoryInStepWithTheirSize)
{
    struct Row
    {
        const char* what;
        int groups;
        int keysPerGroup;
        double seconds;  // the toolkit's store took 74 and 44 seconds
    };
    const Row rows[] = {
        {"1,000,000 groups", 1000000, 0, 30},
        {"800,000 keys in one group", 1, 800000, 10},
    };
    TempDir dir;
    const wxString path = dir.File("large.conf");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::string text;
        // Names out of their sorted order, as users' names come.
        for (int g = 0; g < row.groups; ++g)
        {
            text += "[Control" + std::to_string((g * 7919LL) % row.groups) + "]\n";
            for (int k = 0; k < row.keysPerGroup; ++k)
                text += "Key" + std::to_string((k * 7919LL) % row.keysPerGroup) + "=value " + std::to_string(k) + "\n";
        }
        ASSERT_TRUE(WriteBytes(path, text));
        const size_t before = mallinfo2().uordblks;
        const auto start = std::chrono::steady_clock::now();
        {
            wbTextConfig store(path);
            const size_t held = mallinfo2().uordblks - before;
            EXPECT_LT(held, text.size() * 40) << held << " bytes held for " << text.size();
            wxString name;
            long index = 0;
            int groups = 0;
            for (bool more = store.GetFirstGroup(name, index); more; more = store.GetNextGroup(name, index))
                ++groups;
            EXPECT_EQ(row.groups, groups);
            store.SetPath(wxString::Format(wxT("/Control%d"), row.groups - 1));
            EXPECT_EQ((size_t)row.keysPerGroup, store.GetNumberOfEntries());
            EXPECT_EQ(row.keysPerGroup ? wxT("value 0") : wxT(""), store.Read(wxT("Key0"), wxString()));
            EXPECT_TRUE(store.Write(wxT("Key0"), wxT("changed")));
        }
        EXPECT_LT(SecondsSince(start), TimeLimit(row.seconds));
        const std::string written = ReadBytes(path);
        EXPECT_NE(std::string::npos, written.find("Key0=changed\n"));
        // The value's line is changed, or added.
        EXPECT_EQ(text.size() + (row.keysPerGroup ? 0 : std::strlen("Key0=changed\n")), written.size());
    }
}
