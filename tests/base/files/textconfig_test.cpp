// The store of configuration text: what it reads is what the toolkit's file
// store reads from the same text, what it writes the toolkit reads back,
// and large files take time and memory in step with their size.
#include "base/files/textconfig.h"

#include "support/logcapture.h"
#include "support/textsupport.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <malloc.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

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

namespace
{
// The lines of a text as the store's reader cuts them (at LF, CR LF or a
// CR alone), each with its end.
std::vector<std::string> DifferentialLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const size_t next =
            end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2
                                                                                                     : std::min(end + 1, text.size());
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

// Whether a written line is the line of the file, its end too (the file's
// last line may have had none).
bool DifferentialSameLine(const std::string& written, const std::string& line)
{
    return written == line || (!line.empty() && line.back() != '\n' && line.back() != '\r' &&
                               written.compare(0, line.size(), line) == 0 &&
                               written.find_first_not_of("\r\n", line.size()) == std::string::npos);
}

// Whether the lines of the first text stand, in their order (or, when a
// group is given twice and its parts come together, in any order), among
// the lines of the second (a byte-order mark is the file's, not its first
// line's); the failure names the first line missing.
testing::AssertionResult DifferentialLinesKept(std::string before, std::string after, bool inOrder = true)
{
    for (std::string* text : {&before, &after})
        if (text->compare(0, 3, "\xef\xbb\xbf") == 0)
            text->erase(0, 3);
    std::vector<std::string> old = DifferentialLines(before), written = DifferentialLines(after);
    if (!inOrder)
    {
        // A line that ended the file may end another way now.
        for (std::vector<std::string>* lines : {&old, &written})
            for (std::string& line : *lines)
                line.erase(line.find_last_not_of("\r\n") + 1);
        std::sort(old.begin(), old.end());
        std::sort(written.begin(), written.end());
    }
    size_t at = 0;
    for (const std::string& line : written)
        if (at < old.size() && DifferentialSameLine(line, old[at]))
            ++at;
    if (at == old.size())
        return testing::AssertionSuccess();
    std::string missing = old[at];
    std::replace(missing.begin(), missing.end(), '\0', '@');
    std::replace(missing.begin(), missing.end(), '\r', '^');
    return testing::AssertionFailure() << "line " << at + 1 << " is missing: " << missing;
}

// A file of the toolkit's format made from a few lines of each kind the
// format knows, with the line ends and odd bytes users' files have.
struct DifferentialFile
{
    std::string text;
    // Whether a group header is given twice (the toolkit's store asserts
    // on that in its user's file, and reads it as its machine-wide file).
    bool repeatsGroup = false;
};

// A store's groups, entries and values, as DumpTextConfig lists them but
// each once: the toolkit's store lists a key marked "!" after the same key
// without the mark twice, with one value.
void DifferentialDumpGroup(wxConfigBase& store, std::string& out, const wxString& path)
{
    store.SetPath(path.empty() ? wxString(wxT("/")) : path);
    wxString name, last;
    long index = 0;
    for (bool more = store.GetFirstEntry(name, index); more; more = store.GetNextEntry(name, index))
    {
        if (index > 1 && name == last)
            continue;
        last = name;
        wxString value;
        store.Read(name, &value);
        value.Replace(wxT("\\"), wxT("\\\\"));
        value.Replace(wxT("\n"), wxT("\\n"));
        out += std::string((path + wxT("|") + name + wxT("=") + value + wxT("\n")).utf8_str());
    }
    wxArrayString groups;
    for (bool more = store.GetFirstGroup(name, index); more; more = store.GetNextGroup(name, index))
        groups.Add(name);
    for (const wxString& group : groups)
    {
        out += std::string((wxT("G ") + path + wxT("/") + group + wxT("\n")).utf8_str());
        DifferentialDumpGroup(store, out, path + wxT("/") + group);
    }
}

std::string DifferentialDump(wxConfigBase& store)
{
    store.SetExpandEnvVars(false);
    std::string out;
    DifferentialDumpGroup(store, out, wxString());
    store.SetPath(wxT("/"));
    return out;
}

DifferentialFile MakeDifferentialFile(std::mt19937& random)
{
    auto pick = [&random](size_t n) { return (size_t)std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    static const char* const keys[] = {"k", "K", "key", "Key2", "a.b", "with\\ space", "x\\=y", "\xc3\xbc", "k"};
    static const char* const values[] = {"1",        "two words", "  lead",        "\"quoted\"", "\" q \"",
                                         "a\\tb\\nc", "back\\\\",   "in\\\"side",   "\"open",     "",
                                         "trail ",    "# not",     "\xc3\xa9t\xc3\xa9", "=eq",   "x\\"};
    static const char* const groups[] = {"G", "g", "G/Sub", "H", "h/Deep/Er", "a\\]b", "/lead", "a//b", "x/../y",
                                         "sp\\ ace", "\xc3\x9f", "G/sub"};
    static const char* const others[] = {"; comment", "# comment", "", "   ", "noequals", "[unclosed",
                                         "[G] trailing", "  ;x=1", "\t# tab"};
    static const char* const ends[] = {"\n", "\r\n", "\r"};
    DifferentialFile file;
    std::vector<std::string> named;
    // The keys given in each group (its name as named holds it), letter
    // case aside.
    std::map<std::string, std::set<std::string>> given;
    std::string current;
    auto folded = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), ::tolower);
        return text;
    };
    const size_t count = pick(14);
    for (size_t n = 0; n < count; ++n)
    {
        std::string line;
        switch (pick(10))
        {
        case 0:
        case 1:
        {
            // A header; a few as the second of a group.
            const std::string group = groups[pick(WXSIZEOF(groups))];
            current = folded(group);
            if (current == "x/../y")
                current = "y";
            else if (current == "a//b")
                current = "a/b";
            else if (current == "/lead")
                current = "lead";
            if (std::find(named.begin(), named.end(), current) != named.end())
                file.repeatsGroup = true;
            named.push_back(current);
            line = (pick(4) == 0 ? "  [" : "[") + group + (pick(5) == 0 ? "] ; note" : "]");
            break;
        }
        case 2:
            line = others[pick(WXSIZEOF(others))];
            if (line == "[G] trailing")
            {
                file.repeatsGroup = file.repeatsGroup || std::find(named.begin(), named.end(), "g") != named.end();
                named.push_back("g");
                current = "g";
            }
            break;
        default:
        {
            // The toolkit's store takes a key marked "!" after the same key
            // for another key of the same name, and which of the two its
            // look-up finds depends on the order of its sorted array: such
            // a key is left out.
            const std::string key = keys[pick(WXSIZEOF(keys))];
            const bool marked = pick(3) == 0 && !given[current].count(folded(key));
            given[current].insert(folded(key));
            line = std::string(marked ? "!" : "") + key + (pick(4) == 0 ? " = " : "=") + values[pick(WXSIZEOF(values))];
        }
        }
        // A NUL byte inside a line now and then, never at its start, within
        // a character (the file stays UTF-8) or a header's name (the group
        // of the lines after it stays known).
        if (!line.empty() && pick(12) == 0)
        {
            const size_t at = 1 + pick(line.size());
            const size_t close = line.find(']');
            if ((unsigned char)line[at - 1] < 0x80 && (at == line.size() || (unsigned char)line[at] < 0x80) &&
                (line.find('[') == std::string::npos || (close != std::string::npos && at > close)))
                line.insert(at, 1, '\0');
        }
        file.text += line;
        if (n + 1 < count || pick(3) != 0)
            file.text += ends[pick(3)];
    }
    return file;
}
}  // namespace

// Generated files read alike in the toolkit's store and in ours (groups,
// entries and values), and after one new key is written, the file holds
// every line it held, and reads in the toolkit's store as the file did
// with that key added.
TEST(TextConfigTest, GeneratedFilesReadAsInTheToolkitsStoreAndKeepEveryLine)
{
    std::mt19937 random(106);
    TempDir dir;
    const wxString path = dir.File("generated.conf"), copy = dir.File("toolkit.conf");
    const auto start = std::chrono::steady_clock::now();
    int repeated = 0, compared = 0;
    for (int n = 0; n < 3000; ++n)
    {
        const DifferentialFile file = MakeDifferentialFile(random);
        std::string shown = file.text;
        for (char& c : shown)
            if (c == '\0')
                c = '@';
        SCOPED_TRACE(testing::Message() << "file " << n << ":\n" << shown);
        ASSERT_TRUE(WriteBytes(path, file.text));
        LogCapture log;
        if (file.repeatsGroup)
        {
            ++repeated;
            wxFileConfig toolkit(wxEmptyString, wxEmptyString, wxEmptyString, path, wxCONFIG_USE_GLOBAL_FILE);
            wbTextConfig ours(wxEmptyString, path);
            ASSERT_EQ(DifferentialDump(toolkit), DifferentialDump(ours));
        }
        else
        {
            ++compared;
            wbTextConfig ours(path);
            wxFileConfig toolkit(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
            ASSERT_EQ(DifferentialDump(toolkit), DifferentialDump(ours));
        }
        // One new key, in a group the file may hold.
        const wxString key = n % 2 ? wxT("/G/added") : wxT("/added");
        {
            wbTextConfig ours(path);
            EXPECT_TRUE(ours.Write(key, wxT("new value")));
        }
        const std::string written = ReadBytes(path);
        ASSERT_TRUE(DifferentialLinesKept(file.text, written, !file.repeatsGroup)) << written;
        if (!file.repeatsGroup)
        {
            ASSERT_TRUE(WriteBytes(copy, file.text));
            std::string expected;
            {
                wxFileConfig toolkit(wxEmptyString, wxEmptyString, copy, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
                toolkit.Write(key, wxT("new value"));
                expected = DifferentialDump(toolkit);
                toolkit.DeleteAll();
            }
            wxFileConfig toolkit(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
            ASSERT_EQ(expected, DifferentialDump(toolkit)) << written;
        }
    }
    EXPECT_GT(repeated, 100);
    EXPECT_GT(compared, 1000);
    EXPECT_LT(SecondsSince(start), TimeLimit(30));
}

// A line that is not UTF-8 is read as Latin-1, and the others as UTF-8;
// lines the program does not change are written back byte for byte.
TEST(TextConfigTest, ALineThatIsNotUtf8LeavesEveryOtherLineAsItWas)
{
    const std::string rows[] = {
        "[General]\nRecent1=/home/j\xc3\xb6rg/p.fwp\nN=caf\xe9\n# comm\xe9nt\r\n[caf\xe9]\nk=v\xe9\n[S\xc3\xbc\xc3\x9f]\nk=\xc3\xa9\n",
        "\xef\xbb\xbf[General]\rRecent1=/home/j\xc3\xb6rg/p.fwp\rN=caf\xe9\r",
    };
    TempDir dir;
    const wxString path = dir.File("mixed.conf");
    for (const std::string& text : rows)
    {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteBytes(path, text));
        LogCapture log;
        {
            wbTextConfig store(path);
            store.SetExpandEnvVars(false);
            EXPECT_EQ(wxString::FromUTF8("/home/j\xc3\xb6rg/p.fwp"), store.Read(wxT("/General/Recent1"), wxString()));
            EXPECT_EQ(wxString::FromUTF8("caf\xc3\xa9"), store.Read(wxT("/General/N"), wxString()));
            EXPECT_TRUE(store.Write(wxT("/General/Added"), wxT("1")));
        }
        const std::string written = ReadBytes(path);
        EXPECT_TRUE(DifferentialLinesKept(text, written)) << written;
        EXPECT_EQ(text.size() + std::string("Added=1\n").size(), written.size()) << written;
        // A new line ends as the file's lines end.
        const std::string end = text.find('\n') == std::string::npos ? "\r" : "\n";
        EXPECT_NE(std::string::npos, written.find(end + "Added=1" + end)) << written;
        EXPECT_EQ(0u, written.find(text.substr(0, 12))) << written;
        {
            // A value changed is written as UTF-8.
            wbTextConfig store(path);
            EXPECT_TRUE(store.Write(wxT("/General/N"), wxString::FromUTF8("caf\xc3\xa9!")));
        }
        EXPECT_NE(std::string::npos, ReadBytes(path).find(end + "N=caf\xc3\xa9!" + end));
        EXPECT_NE(std::string::npos, ReadBytes(path).find("Recent1=/home/j\xc3\xb6rg/p.fwp"));
    }
}

// Groups nest as deep as a program's paths go: a store of groups 200,000
// levels deep is written, counted, renamed, deleted and ended without
// recursion. A header of more than 32 levels, after whatever line end or
// blank, is not read, nor the lines after it, and the store says where it
// stands.
TEST(TextConfigTest, DeepGroupsAreNeitherReadFromFilesNorFollowedLevelByLevel)
{
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "a/";
    deep += "z";
    TempDir dir;
    const wxString path = dir.File("deep.conf");
    {
        wbTextConfig store(path);
        store.SetPath(wxT("/") + wxString(deep));
        EXPECT_TRUE(store.Write(wxT("k"), wxT("v")));
        store.SetPath(wxT("/"));
        EXPECT_EQ(200001u, store.GetNumberOfGroups(true));
        EXPECT_EQ(1u, store.GetNumberOfEntries(true));
        EXPECT_TRUE(store.Flush());
        EXPECT_GT(ReadBytes(path).size(), deep.size());
        store.SetPath(wxT("/") + wxString(deep).BeforeLast(wxT('/')));
        EXPECT_TRUE(store.RenameGroup(wxT("z"), wxT("y")));
        EXPECT_TRUE(store.Flush());
        store.SetPath(wxT("/"));
        EXPECT_TRUE(store.DeleteGroup(wxT("a/a/a")));
        EXPECT_TRUE(store.Write(wxT("/a/a/a/k"), wxT("w")));
        EXPECT_EQ(wxT("[a/a/a]\nk=w\n"), store.GetText());
    }

    std::string levels32, levels33, escaped33;
    for (int i = 0; i < 32; ++i)
        levels32 += i ? "/a" : "a";
    levels33 = levels32 + "/b";
    escaped33 = "x\\]y/" + levels32;
    struct Row
    {
        const char* what;
        std::string text;
        size_t line;   // of the header not read; 0: every line is read
        size_t below;  // the entries read in groups
    };
    const Row rows[] = {
        {"32 levels", "[" + levels32 + "]\nk=v\n", 0, 1},
        {"32 levels, with . and ..", "[" + levels32 + "/b/../.]\nk=v\n", 0, 1},
        {"33 levels", "[" + levels33 + "]\nk=v\n", 1, 0},
        {"CR line ends", "[General]\rAuthor=x\r[" + deep + "]\rk=v\r", 3, 1},
        {"CR LF line ends", "; c\r\n[" + levels33 + "]\r\nk=v\r\n", 2, 0},
        {"a byte-order mark", "\xef\xbb\xbf[" + levels33 + "]\nk=v\n", 1, 0},
        {"a vertical tab", "\v[" + levels33 + "]\nk=v\n", 1, 0},
        {"a form feed", "k=1\n \f[" + levels33 + "]\nk=v\n[G]\nk=w\n", 2, 1},
        {"an escaped ]", "[" + escaped33 + "]\nk=v\n", 1, 0},
        {"escaped slashes", "[" + levels32 + "\\/b]\nk=v\n", 1, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(WriteBytes(path, row.text));
        {
            LogCapture log;
            wbTextConfig store(path);
            EXPECT_EQ(row.line, store.GetDeepHeaderLine());
            EXPECT_EQ(row.line ? path : wxString(), store.GetDeepHeaderFile());
            EXPECT_EQ(row.line == 0, store.IsClean()) << log.Dump();
            EXPECT_EQ(row.below, store.GetNumberOfEntries(true) - store.GetNumberOfEntries());
            EXPECT_TRUE(store.Write(wxT("/added"), wxT("1")));
        }
        // The lines not read stay as they were.
        EXPECT_TRUE(DifferentialLinesKept(row.text, ReadBytes(path)));
    }
}

// A file whose first bytes are a byte-order mark of UTF-16 or UTF-32 is
// read whole in that form or not at all: one cut short or damaged is not
// read and never written (a store that read nothing of it would write its
// own lines in place of the user's), text of single bytes that only begins
// like a mark is read line by line, and a clean file keeps its text, which
// the toolkit's store reads the same.
TEST(TextConfigTest, MarkedFilesAreReadWholeOrLeftAsTheyAre)
{
    const std::u32string user = U"[General]\nAuthor=j\u00f6rg \U0001F600\nRecent1=/home/j\u00f6rg/p.fwp\n";
    const std::string utf8 = "[General]\nAuthor=j\xc3\xb6rg \xf0\x9f\x98\x80\nRecent1=/home/j\xc3\xb6rg/p.fwp\n";
    const std::string latin1 = "[General]\nAuthor=j\xf6rg\n";
    struct Row
    {
        const char* what;
        std::string bytes;
        bool read;          // false: the file does not decode and is not read
        std::string text;   // what is read, as UTF-8
        bool lineByLine;    // read a line at a time: written back as its bytes
    };
    const std::string le16 = "\xff\xfe" + EncodedText(user, 2, false);
    const Row rows[] = {
        {"UTF-16LE", le16, true, utf8, false},
        {"UTF-16BE", "\xfe\xff" + EncodedText(user, 2, true), true, utf8, false},
        {"UTF-32LE", std::string("\xff\xfe\0\0", 4) + EncodedText(user, 4, false), true, utf8, false},
        {"UTF-32BE", std::string("\0\0\xfe\xff", 4) + EncodedText(user, 4, true), true, utf8, false},
        {"UTF-16LE cut by one byte", le16.substr(0, le16.size() - 1), false, "", false},
        {"UTF-16LE with a lone high surrogate", "\xff\xfe" + EncodedText(U"[General]\nk=", 2, false) +
                                                    std::string("\x3d\xd8", 2) + EncodedText(U"\n", 2, false), false, "", false},
        {"UTF-16BE with a lone low surrogate", "\xfe\xff" + EncodedText(U"[General]\nk=", 2, true) +
                                                   std::string("\xde\x00", 2) + EncodedText(U"\n", 2, true), false, "", false},
        {"UTF-32LE past U+10FFFF", std::string("\xff\xfe\0\0", 4) + EncodedText(U"k=\U00110000\n", 4, false), false, "", false},
        {"UTF-32BE cut by two bytes", std::string("\0\0\xfe\xff", 4) + EncodedText(U"k=v\n", 4, true).substr(2), false, "", false},
        {"a Latin-1 first line that begins with \xc3\xbf\xc3\xbe, odd", "\xff\xfe=1\n" + latin1, true,
         "\xc3\xbf\xc3\xbe=1\n[General]\nAuthor=j\xc3\xb6rg\n", true},
        {"a Latin-1 first line that begins with \xc3\xbf\xc3\xbe, even", "\xff\xfe" + latin1, true,
         "\xc3\xbf\xc3\xbe[General]\nAuthor=j\xc3\xb6rg\n", true},
        {"two NULs, then UTF-8 lines", std::string("\0\0\n", 3) + utf8, true, std::string("\0\0\n", 3) + utf8, true},
        {"a mark alone", "\xfe\xff", true, "", false},
    };
    TempDir dir;
    const wxString path = dir.File("marked.conf");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        bool undecodable = true;
        const wxString text = wbDecodeConfigText(row.bytes, nullptr, &undecodable);
        EXPECT_EQ(!row.read, undecodable);
        const wxScopedCharBuffer utf8Text = text.utf8_str();
        EXPECT_EQ(row.text, std::string(utf8Text.data(), utf8Text.length()));

        ASSERT_TRUE(WriteBytes(path, row.bytes));
        LogCapture log;
        {
            wbTextConfig store(path);
            store.SetExpandEnvVars(false);
            EXPECT_EQ(row.read ? wxString() : path, store.GetUndecodableFile());
            if (row.text == utf8)
            {
                EXPECT_EQ(wxString::FromUTF8("j\xc3\xb6rg \xf0\x9f\x98\x80"), store.Read("/General/Author", wxString()));
            }
            EXPECT_TRUE(store.Write("/General/Added", "1"));
            EXPECT_EQ(row.read, store.Flush());
        }
        const std::string written = ReadBytes(path);
        if (!row.read)
        {
            EXPECT_EQ(row.bytes, written) << "a file not read was written";
        }
        else
        {
            // Every line kept: as its bytes, or written back as UTF-8.
            EXPECT_TRUE(DifferentialLinesKept(row.lineByLine ? row.bytes : row.text, written)) << written;
            EXPECT_NE(std::string::npos, written.find("Added=1")) << written;
        }
        // The toolkit's store reads a clean file the same.
        if (row.text == utf8)
        {
            ASSERT_TRUE(WriteBytes(path, row.bytes));
            const std::string toolkit = ToolkitReading(path);
            EXPECT_NE(std::string::npos, toolkit.find("/General|Author=j\xc3\xb6rg \xf0\x9f\x98\x80")) << toolkit;
            wbTextConfig ours(path);
            EXPECT_EQ(toolkit, DumpTextConfig(ours));
        }
    }
}
