// The older record format of the project file: files written by hand with
// Python's struct module from the format's rules open with their tree and
// values, save back in the same format with fresh numbers, and a damaged
// file fails its load without touching anything.
#include "fwfixture.h"

#include "framework/fwutils.h"
#include "framework/legacyproject.h"
#include "framework/export/simplehtmlparser.h"
#include "framework/unknowndocument.h"
#include "framework/xmlconfig.h"
#include "support/pythonsupport.h"
#include "support/timelimit.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

using namespace fwtest;

namespace
{
// Writes and reads the record format in Python, from the format's rules:
// little-endian numbers, length-prefixed strings, doubles as the 80-bit
// extended format with the most significant byte first.
const char* const kRecords = R"PY(
import struct, sys, math
ENC = 'utf-8'
def u32(n): return struct.pack('<I', n & 0xFFFFFFFF)
def text(v, enc='utf-8'):
    b = v if isinstance(v, bytes) else v.encode(enc)
    return u32(len(b)) + b
def ext(x):
    sign = 0x8000 if math.copysign(1.0, x) < 0 else 0
    if x == 0: return struct.pack('>HQ', sign, 0)
    m, e = math.frexp(abs(x))
    return struct.pack('>HQ', sign | (e - 1 + 16383), int(m * 2**64))
def rec(name, value):
    if isinstance(value, bool): return text(name) + u32(4) + u32(1 if value else 0)
    if isinstance(value, int): return text(name) + u32(1) + u32(value)
    if isinstance(value, float): return text(name) + u32(2) + ext(value)
    return text(name) + u32(3) + text(value, ENC)
def block(values): return b''.join(rec(n, v) for n, v in values) + rec('END', 'END')
def project(tag, header, docs):
    return text(tag) + block(header + [('doc_count', len(docs))]) + b''.join(block(d) for d in docs)
def parse(data):
    pos = 0
    def take(n):
        nonlocal pos
        b = data[pos:pos + n]
        assert len(b) == n, 'file ends early'
        pos += n
        return b
    def u(): return struct.unpack('<I', take(4))[0]
    def s(): return take(u())
    tag = s().decode()
    blocks, current = [], []
    while pos < len(data):
        name = s().decode(); code = u()
        if code in (1, 4): v = u()
        elif code == 2: v = take(10)
        elif code == 3: v = s().decode('utf-8')
        else: raise Exception('type code %d' % code)
        if name == 'END':
            blocks.append(current); current = []
        else:
            current.append((name, code, v))
    assert not current, 'a block without END'
    return tag, blocks
def expect(x):
    if isinstance(x, bool): return (4, int(x))
    if isinstance(x, int): return (1, x & 0xFFFFFFFF)
    if isinstance(x, float): return (2, ext(x))
    return (3, x)
)PY";

// The hand-written project: both roots, an older "folder-document" with two
// notes, a text folder with a note holding doubles at the edges of the
// format, and a document of a kind this program does not know, with a
// child. The numbers are arbitrary, as another writer may choose them.
const char* const kProject = R"PY(
DOCS = [
    [('title', 'Data'), ('type', 'data-document'), ('parent', 0), ('id', 41)],
    [('title', 'Projects'), ('type', 'root-document'), ('parent', 0), ('id', 0x7FFF0001)],
    [('title', 'Old folder'), ('type', 'folder-document'), ('parent', 0x7FFF0001), ('id', 5)],
    [('title', 'First'), ('type', 'note-document'), ('parent', 5), ('text', 'Gr\u00fc\u00dfe'), ('id', 900)],
    [('title', 'Second'), ('type', 'note-document'), ('parent', 5), ('flag', True), ('id', 901)],
    [('title', 'Texts'), ('type', 'text-folder-document'), ('parent', 0x7FFF0001), ('id', 6)],
    [('title', 'Numbers'), ('type', 'note-document'), ('parent', 6), ('scale', 0.1),
     ('minus zero', -0.0), ('tiny', 1e-310), ('huge', 1e308), ('count', -3), ('id', 7)],
    [('title', 'Gadget'), ('type', 'gadget-document'), ('parent', 0x7FFF0001), ('knob', 11), ('id', 8)],
    [('title', 'Inside'), ('type', 'note-document'), ('parent', 8), ('id', 9)],
]
HEADER = [('title', 'Hand made'), ('author', 'Ann')]
)PY";

// The helpers come first, then the data, then the test's own statements, so a body can change DOCS
// before it calls project(). The helper adds doc_count from the list it is given. A value given as
// bytes goes into the record unchanged, which lets a test choose the encoding itself.
std::string Script(const std::string& body)
{
    return std::string(kRecords) + kProject + body;
}

// The child titles of a document, in order.
std::string Children(const pmDocument* document)
{
    // Direct children only, joined with commas; a document without children gives an empty string.
    // Titles are converted as UTF-8, so the result does not depend on the locale.
    std::string titles;
    for (const pmDocument* child : document->GetChildren())
        titles += (titles.empty() ? "" : ",") + child->GetTitle().ToStdString(wxConvUTF8);
    return titles;
}

// Compares the bytes because == holds for 0.0 and -0.0 alike, and the sign of zero has to survive
// the file. It does not suit NaN, whose bits may differ between two valid values.
bool SameBits(double a, double b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

// Adds to the framework's fixture the folder kind that record files need, and a way to let Python
// make the input. The files under test thus do not come from the code that reads them.
class RecordFormat : public FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // A "folder-document" of a record file is opened as "html-folder-document", so this kind
        // has to be known to the manager before a test opens such a file.
        m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(pmHTMLFolderDocument), nullptr, wxT("Folder"),
                                                      wxT("html-folder-document"), wxEmptyString, true));
    }

    // Writes a file with Python; the script's last statement writes sys.argv[1].
    wxString Write(const std::string& name, const std::string& body)
    {
        // The path is handed to the script as sys.argv[1]. A failed script is reported with
        // EXPECT_EQ, as ASSERT_EQ cannot be used in a function that returns a value; the path is
        // returned in that case too, perhaps without a file behind it.
        wxString path = m_dir.File(wxString::FromUTF8(name));
        RunResult run = RunPython(Script(body), ShellQuote(path.ToStdString()));
        EXPECT_EQ(0, run.exitCode) << run.output;
        return path;
    }
};

TEST(RecordValues, DoublesAreExactAndLaidOutAsTheX87Does)
{
    // The values sit at the edges of a double: both zeros, the subnormal 1e-310, the smallest
    // subnormal, the largest finite value and both infinities. Subnormals need care because the
    // extended format has a wider exponent range and holds them as normal numbers, with the
    // leading bit set.
    const double cases[] = {0.1,  -0.0, 0.0, 1e-310, 1e308, -2.5, 4.9406564584124654e-324,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (double x : cases)
    {
        SCOPED_TRACE(x);
        // Two bytes of sign and exponent followed by eight of mantissa. For 0.1, which is 1.6 *
        // 2^-4, the exponent field is 16383 - 4 = 16379, or 0x3FFB, and the mantissa is
        // 0xCCCCCCCCCCCCD000.
        unsigned char bytes[10];
        pmEncodeExtended(x, bytes);
        EXPECT_TRUE(SameBits(x, pmDecodeExtended(bytes)));
#if defined(__i386__) || defined(__x86_64__)
        // On these processors a long double has the same 80 bits with the least significant byte
        // first, hence the index 9 - i. For -2.5 the encoded bytes begin C0 00 A0, so native[9] is
        // C0 and native[7] is A0. The type is larger than ten bytes in memory; the rest is padding
        // and is not compared.
        long double wide = x;
        unsigned char native[sizeof(long double)];
        memcpy(native, &wide, sizeof wide);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(int(bytes[9 - i]), int(native[i])) << "byte " << i;
#endif
    }
    // For NaN it is enough that a NaN comes back; its bits are not compared.
    unsigned char bytes[10];
    pmEncodeExtended(std::numeric_limits<double>::quiet_NaN(), bytes);
    EXPECT_TRUE(std::isnan(pmDecodeExtended(bytes)));

    // Through a record, as the file holds it.
    wxMemoryOutputStream out;
    // The records are written one after the other into a single stream, so the reading loop also
    // shows that each read takes exactly its own record. One record here is 4 + 1 bytes for the
    // name "d", 4 for the type code and 10 for the number, 19 in total.
    for (double x : cases)
        ASSERT_TRUE(pmWriteValueRecord(wxVariant(x, wxT("d")), out));
    // Made after the last write, since it takes the content the output stream has at this moment.
    wxMemoryInputStream in(out);
    for (double x : cases)
    {
        wxVariant v;
        // Starts as true so that the check below fails unless the reader clears it.
        bool failed = true;
        ASSERT_TRUE(pmReadValueRecord(v, in, true, &failed));
        EXPECT_FALSE(failed);
        EXPECT_TRUE(SameBits(x, v.GetDouble())) << x;
    }
}

TEST_F(RecordFormat, AHandWrittenFileOpensSavesInItsFormatAndAgainIdentically)
{
    // The data is used as it stands: nine documents whose numbers follow no order, among them
    // 0x7FFF0001 for the project root.
    const wxString path = Write("old.fwp", "open(sys.argv[1], 'wb').write(project('guide-utf8', HEADER, DOCS))");
    LogCapture log;
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(project, nullptr) << log.Dump();
    EXPECT_EQ(project->GetFileFormat(), pmPROJECT_FORMAT_RECORDS);
    EXPECT_EQ(project->GetTitle(), wxT("Hand made"));
    EXPECT_EQ(project->GetAuthor(), wxT("Ann"));
    pmDocument* root = project->GetRootDocument();
    // The data root is kept apart from the project root, so "Data" is missing from the children
    // listed next although both have parent 0 in the file.
    EXPECT_EQ(project->GetDataRoot()->GetTitle(), wxT("Data"));
    EXPECT_EQ(Children(root), "Old folder,Texts,Gadget");
    pmDocument* folder = root->GetChildren()[0];
    // The older kind name is replaced while loading; the check of the saved file below expects the
    // new name as well.
    EXPECT_EQ(folder->GetTypeName(), wxT("html-folder-document"));
    EXPECT_NE(dynamic_cast<pmHTMLFolderDocument*>(folder), nullptr);
    EXPECT_EQ(Children(folder), "First,Second");
    auto* first = dynamic_cast<NoteDocument*>(folder->GetChildren()[0]);
    ASSERT_NE(first, nullptr);
    // The literal is split before "e" because a hex escape takes in as many hex digits as follow:
    // "\x9Fe" would be read as one number.
    EXPECT_EQ(first->m_text, wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_TRUE(dynamic_cast<NoteDocument*>(folder->GetChildren()[1])->m_flag);
    pmDocument* texts = root->GetChildren()[1];
    EXPECT_NE(dynamic_cast<pmTextFolderDocument*>(texts), nullptr);
    auto* numbers = dynamic_cast<NoteDocument*>(texts->GetChildren()[0]);
    ASSERT_NE(numbers, nullptr);
    EXPECT_TRUE(SameBits(numbers->m_scale, 0.1));
    // A kind without a template is loaded as a pmUnknownDocument and not dropped. It keeps its
    // child, and its "knob" value of 11 has to turn up again in the saved file.
    auto* gadget = dynamic_cast<pmUnknownDocument*>(root->GetChildren()[2]);
    ASSERT_NE(gadget, nullptr);
    EXPECT_EQ(Children(gadget), "Inside");
    EXPECT_TRUE(log.Contains(wxT("\"gadget-document\""))) << log.Dump();

    // Saving numbers the documents by position. "Old folder" is third in DOCS, so its number 5
    // becomes 3, and "First" and "Second", whose parent was 5, now name 3. The roots keep parent
    // 0. The script works out the same mapping from the old numbers and compares the other values
    // by type code and content, so -3 is expected as 0xFFFFFFFD and the doubles as their ten
    // bytes.
    ASSERT_TRUE(project->SaveWithRetry(path));
    const std::string saved = ReadBytes(path);
    // Python reads the same blocks in the same order, numbered 1, 2, 3 ...
    // with each parent's number; every value comes back as it was written.
    RunResult check = RunPython(Script(R"PY(
tag, blocks = parse(open(sys.argv[1], 'rb').read())
assert tag == 'guide-utf8', tag
header, docs = blocks[0], blocks[1:]
h = {n: (c, v) for n, c, v in header}
for n, v in HEADER + [('doc_count', len(DOCS))]:
    assert h[n] == expect(v), (n, h.get(n))
assert len(docs) == len(DOCS), len(docs)
old_index = {dict(d)['id']: i for i, d in enumerate(DOCS)}
for i, (want, got) in enumerate(zip(DOCS, docs)):
    g = {n: (c, v) for n, c, v in got}
    assert g['id'] == (1, i + 1), (i, g['id'])
    w = dict(want)
    parent = 0 if w['parent'] == 0 else old_index[w['parent']] + 1
    assert g['parent'] == (1, parent), (i, g['parent'], parent)
    if w['type'] == 'folder-document': w['type'] = 'html-folder-document'
    for n, v in w.items():
        if n in ('id', 'parent'): continue
        assert g.get(n) == expect(v), (i, n, g.get(n), expect(v))
print('same blocks')
)PY"),
                                   ShellQuote(path.ToStdString()));
    EXPECT_EQ(0, check.exitCode) << check.output;
    // The script prints this as its last step, so the text shows that it got through its
    // assertions to the end.
    EXPECT_NE(std::string::npos, check.output.find("same blocks")) << check.output;

    // Saved again, nothing differs.
    ASSERT_TRUE(project->SaveWithRetry(path));
    // The first save has already replaced the arbitrary numbers, so a second one has to give the
    // same bytes.
    EXPECT_EQ(saved, ReadBytes(path));
}

TEST_F(RecordFormat, OlderTagsReadStringValuesAsLatin1)
{
    struct Row
    {
        const char* tag;
        const char* bytes;   // the note's text as the file holds it
    };
    // The doubled backslashes leave the escapes for Python to read. FC and DF are the two letters
    // in Latin-1, C3 BC and C3 9F the same letters in UTF-8, so the three rows have to load as one
    // and the same text.
    const Row rows[] = {{"guide", "Gr\\xfc\\xdfe"}, {"projtree", "Gr\\xfc\\xdfe"},
                        {"guide-utf8", "Gr\\xc3\\xbc\\xc3\\x9fe"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.tag);
        const std::string name = std::string(row.tag) + ".fwp";
        // DOCS[3] is the note "First" and its entry 3 is the "text" pair. The b'' literal keeps
        // Python from encoding the value, so the file holds exactly the bytes of the row.
        const wxString path = Write(name, std::string("DOCS[3][3] = ('text', b'") + row.bytes + "')\n" +
                                              "open(sys.argv[1], 'wb').write(project('" + row.tag +
                                              "', HEADER, DOCS))");
        LogCapture log;
        pmProject* project = m_manager->OpenProject(path, false);
        ASSERT_NE(project, nullptr);
        // The path goes from the root to "Old folder" and on to its first note, "First".
        auto* first = dynamic_cast<NoteDocument*>(project->GetRootDocument()->GetChildren()[0]->GetChildren()[0]);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_text, wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"));
        // Closed in each turn, so that the next file is opened with no project left over from this
        // one.
        project->Close();
    }
}

TEST_F(RecordFormat, ADamagedFileFailsItsLoadAndStaysAsItWas)
{
    // A sound file comes first; the cuts below are prefixes of its bytes, one for each length from
    // 3 up to one byte short of the whole.
    const wxString good = Write("good.fwp", "open(sys.argv[1], 'wb').write(project('guide-utf8', HEADER, DOCS))");
    const std::string bytes = ReadBytes(good);
    ASSERT_GT(bytes.size(), 100u);

    struct Row
    {
        std::string name;
        std::string bytes;
    };
    std::vector<Row> rows;
    // Shorter than three bytes a file is no project file at all; every
    // other cut is a damaged one.
    for (size_t cut = 3; cut < bytes.size(); ++cut)
        rows.push_back({"cut at " + std::to_string(cut), bytes.substr(0, cut)});
    // These three are wrong in content, not in length. length.fwp announces a string of 4294967280
    // bytes and then holds 3, so a reader must not reserve memory on the strength of the number.
    // count.fwp announces 1000000 documents and holds 9. code.fwp puts a record with type code 7
    // in front of the third document's own records, so the fault is met after two good blocks.
    RunResult made = RunPython(Script(R"PY(
import os
folder = sys.argv[1]
def save(name, data): open(os.path.join(folder, name), 'wb').write(data)
body = b''.join(block(d) for d in DOCS)
# A string length far beyond the file, in the header.
save('length.fwp', text('guide-utf8') + text('title') + u32(3) + u32(0xFFFFFFF0) + b'abc')
# A document count far beyond the blocks.
save('count.fwp', text('guide-utf8') + block(HEADER + [('doc_count', 1000000)]) + body)
# A type code the format does not have, inside a document block.
bad = text('title') + u32(7) + u32(1)
save('code.fwp', text('guide-utf8') + block(HEADER + [('doc_count', 3)]) + block(DOCS[0]) + block(DOCS[1]) + bad + block(DOCS[2]))
)PY"),
                               ShellQuote(m_dir.Path().ToStdString()));
    // Checked with ASSERT_EQ, as the files read next exist only if the script succeeded.
    ASSERT_EQ(0, made.exitCode) << made.output;
    for (const char* name : {"length.fwp", "count.fwp", "code.fwp"})
        rows.push_back({name, ReadBytes(m_dir.File(name))});

    // One path serves for the rows in turn; each overwrites the one before, and the failed load
    // must leave its bytes alone.
    const wxString path = m_dir.File(wxT("damaged.fwp"));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(WriteBytes(path, row.bytes));
        // Both have to be in place before the project is opened: the answerer takes the message
        // box that would otherwise wait for a user, and the capture takes the log.
        ScriptedAnswerer answers;
        LogCapture log;
        EXPECT_EQ(m_manager->OpenProject(path, false), nullptr);
        // The count is asserted before the first entry is used, and it also shows that one failure
        // asks the user once.
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("An error occurred loading the project file."));
        // A load that breaks off halfway must not leave its project in the list of open ones.
        EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
        EXPECT_EQ(ReadBytes(path), row.bytes);
        EXPECT_FALSE(wxFileName::FileExists(path + wxT(".tmp")));
    }

    // Another tag is no file of this format.
    const wxString other = Write("other.fwp", "open(sys.argv[1], 'wb').write(project('grid', HEADER, DOCS))");
    ScriptedAnswerer answers;
    EXPECT_EQ(m_manager->OpenProject(other, false), nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    // "Not a valid project file" is the answer to an unknown tag, while a known tag with bad
    // content gives "An error occurred" above.
    EXPECT_EQ(answers.Asked()[0].message, wxT("Sorry, this is not a valid project file."));
}

TEST_F(RecordFormat, AParentThatNamesNoBlockPutsTheDocumentAtTheTop)
{
    // Two strays and two that name each other: none may be lost or loop.
    const wxString path = Write("strays.fwp", R"PY(
DOCS[3] = [('title', 'Lost'), ('type', 'note-document'), ('parent', 12345), ('id', 900)]
DOCS[4] = [('title', 'Self'), ('type', 'note-document'), ('parent', 901), ('id', 901)]
DOCS.append([('title', 'A'), ('type', 'note-document'), ('parent', 31), ('id', 30)])
DOCS.append([('title', 'B'), ('type', 'note-document'), ('parent', 30), ('id', 31)])
open(sys.argv[1], 'wb').write(project('guide-utf8', HEADER, DOCS))
)PY");
    LogCapture log;
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(project, nullptr);
    // The stray documents take the place among the root's children that their block has in the
    // file: "Lost" and "Self" were read between "Old folder" and "Texts". Of the pair, "B" goes to
    // the top and keeps "A" as its child.
    EXPECT_EQ(Children(project->GetRootDocument()), "Old folder,Lost,Self,Texts,Gadget,B");
    // In the order read; the loop is cut where it would close.
    EXPECT_EQ(Children(project->GetRootDocument()->GetChildren()[5]), "A");
    EXPECT_EQ(log.Messages(wxLOG_Warning).size(), 2u) << log.Dump();   // the strays, the unknown kind
    // The three are "Lost", "Self" and "B"; "A" found its parent and is not counted.
    EXPECT_TRUE(log.Contains(wxT("3 documents"))) << log.Dump();
}

TEST_F(RecordFormat, AWriteThatFailsAnswersFalseAndAGoodOneWritesTheTag)
{
    pmProject* project = MakeProject();
    // A new project does not come from a record file, so the format is chosen by hand before
    // saving.
    project->SetFileFormat(pmPROJECT_FORMAT_RECORDS);
    AddNote(project->GetRootDocument(), wxT("One"));
    {
        LogCapture log;
        // On Linux /dev/full can be opened but refuses writes as if the disk were full, so the
        // failure comes from writing and not from opening.
        EXPECT_FALSE(project->WriteLegacyTree(wxT("/dev/full")));
        EXPECT_TRUE(log.Contains(wxT("could not be written"))) << log.Dump();
    }
    ASSERT_TRUE(project->SaveWithRetry(project->GetFilename()));
    const std::string before = ReadBytes(project->GetFilename());
    // The first four bytes hold the length of the tag, 10, and the tag itself follows.
    EXPECT_EQ(before.substr(4, 10), "guide-utf8");

    // A number the format's 32 bits cannot hold fails the save, which
    // keeps the file as it was.
    NoteDocument* big = AddNote(project->GetRootDocument(), wxT("Big"));
    // 5000000000 is more than 4294967295, the largest number 32 bits can hold. Cut down to 32 bits
    // it would be saved as 705032704 without a word.
    big->m_extra.AddLong(wxT("huge"), 5000000000L);
    {
        LogCapture log;
        // The log has to name the value, so that the user can find what stops the save.
        EXPECT_FALSE(project->SaveFile(project->GetFilename(), true, true));
        EXPECT_TRUE(log.Contains(wxT("5000000000"))) << log.Dump();
    }
    EXPECT_EQ(before, ReadBytes(project->GetFilename()));
    // The temporary file must not be left behind after the failure either.
    EXPECT_FALSE(wxFileName::FileExists(project->GetFilename() + wxT(".tmp")));
}

namespace
{
// A project in the configuration-store format, written by hand: the
// documents as groups under "projtree", a folder's notes inside its group.
const char* const kStoreProject = R"(<?xml version="1.0" ?>

<path name="Header">
	<value name="AppName" type="string">$APP$</value>
</path>
<path name="projtree">
	<value name="title" type="string">Stored</value>
	<value name="doc_count" type="Integer">5</value>
	<path name="a">
		<value name="title" type="string">Data</value>
		<value name="type" type="string">data-document</value>
		<value name="parent" type="Integer">0</value>
		<value name="id" type="Integer">1</value>
	</path>
	<path name="b">
		<value name="title" type="string">Projects</value>
		<value name="type" type="string">root-document</value>
		<value name="id" type="Integer">2</value>
		<path name="c">
			<value name="title" type="string">Old folder</value>
			<value name="type" type="string">folder-document</value>
			<value name="parent" type="Integer">2</value>
			<value name="id" type="Integer">3</value>
			<path name="d">
				<value name="title" type="string">First &amp; best</value>
				<value name="type" type="string">note-document</value>
				<value name="parent" type="$PARENTTYPE$">3</value>
				<value name="scale" type="Float">0.1</value>
				<value name="flag" type="bool">TRUE</value>
				<value name="id" type="Integer">4</value>
			</path>
			<path name="e">
				<value name="title" type="string">Second</value>
				<value name="type" type="string">note-document</value>
				<value name="parent" type="Integer">3</value>
				<value name="id" type="Integer">5</value>
			</path>
		</path>
	</path>
</path>
)";

std::string StoreProject(const std::string& app, const std::string& parentType)
{
    // Works on a copy of the template and fills in its two marks; 5 and 12 are the lengths of
    // "$APP$" and "$PARENTTYPE$". An empty app leaves the application name empty, and parentType
    // affects a single value, the parent of the first note.
    std::string text = kStoreProject;
    text.replace(text.find("$APP$"), 5, app);
    text.replace(text.find("$PARENTTYPE$"), 12, parentType);
    return text;
}
}  // namespace

TEST_F(RecordFormat, AConfigurationStoreFileOpensAndSavesAsXMLKeepingItAsTheBackup)
{
    const wxString path = m_dir.File(wxT("stored.fwp"));
    // Both arguments are the ones that give a sound file; the tests below vary them to get a
    // refused one.
    const std::string original = StoreProject("Formwrighter", "Integer");
    WriteBytes(path, original);
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetTitle(), wxT("Stored"));
    pmDocument* root = project->GetRootDocument();
    EXPECT_EQ(Children(root), "Old folder");
    pmDocument* folder = root->GetChildren()[0];
    // Here "folder-document" becomes a text folder, whereas the same name in a record file becomes
    // an HTML folder: the meaning of the old name depends on the format it is read from.
    EXPECT_NE(dynamic_cast<pmTextFolderDocument*>(folder), nullptr);
    EXPECT_EQ(folder->GetTypeName(), wxT("text-folder-document"));
    // The "&amp;" of the file has been decoded in the title.
    EXPECT_EQ(Children(folder), "First & best,Second");
    auto* first = dynamic_cast<NoteDocument*>(folder->GetChildren()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SameBits(first->m_scale, 0.1));
    EXPECT_TRUE(first->m_flag);
    // The format is changed as soon as the file is loaded, so the next save writes XML without
    // being told to.
    EXPECT_EQ(project->GetFileFormat(), pmPROJECT_FORMAT_XML);
    // Reading wrote nothing.
    EXPECT_EQ(original, ReadBytes(path));

    ASSERT_TRUE(project->SaveWithRetry(path));
    EXPECT_NE(std::string::npos, ReadBytes(path).find("<brackwell-project"));
    // The old file has to survive byte for byte under the .bak name, because the save replaces it
    // with another format.
    EXPECT_EQ(original, ReadBytes(path + wxT(".bak")));
}

TEST_F(RecordFormat, ConfigurationStoreFilesThatCannotBeUsedAreRefused)
{
    struct Row
    {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The two rows fail at different stages. Without an application name the file is not accepted
    // as a project; with one it is, and "integer" then fails the load because type names are
    // compared with their case, the store's own spelling being "Integer".
    const Row rows[] = {
        {"no application name", StoreProject("", "Integer"), "Sorry, this is not a valid project file."},
        {"a type the store does not know", StoreProject("Formwrighter", "integer"),
         "An error occurred loading the project file."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const wxString path = m_dir.File(wxT("refused.fwp"));
        // The file is written anew for each row, and the last check of the loop shows that the
        // refusal did not change it.
        WriteBytes(path, row.bytes);
        ScriptedAnswerer answers;
        EXPECT_EQ(m_manager->OpenProject(path, false), nullptr);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxString::FromUTF8(row.message));
        EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
        EXPECT_EQ(row.bytes, ReadBytes(path));
    }
}

namespace
{
// Seconds since the start of a step, of the wall clock.
class Stopwatch
{
public:
    // Reads a steady clock, which does not jump when the system's time is set.
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }

private:
    // Set where the object is declared, so the declaration itself marks the start of the step to
    // be timed.
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
}  // namespace

// In the script, folder i has the number 1000 + i and the parent 999 + i, except that folder 1
// hangs from the root's 0x7FFF0001. BLOCKS[1999::-1] runs from folder 2000 down to folder 1, which
// makes exactly 2000 levels listed child first, and BLOCKS[2000::-1] has one more. The blocks are
// put together from ready-made parts because 200000 of them are needed.
TEST_F(RecordFormat, DeepChainsAndHugeValuesAreRefusedQuicklyNamingThePlaceAndTheLimit)
{
    // Folders nested through their parent numbers, listed parent first or
    // child first; chains of 2,000 levels below the project root open, one
    // level more does not, nor do 200,000.
    const wxString made = Write("unused.fwp", R"PY(
import os
folder = os.path.dirname(sys.argv[1])
# The blocks of a chain, each a note inside the one before, numbered from
# 1000 (clear of the roots' numbers); made from their fixed parts, as the
# records above would make them.
KIND, PARENT, ID = rec('type', 'note-document'), text('parent') + u32(1), text('id') + u32(1)
TITLE, END = text('title') + u32(3), rec('END', 'END')
def folder_block(i):
    title = b'Folder %d' % i
    return TITLE + u32(len(title)) + title + KIND + PARENT + u32(999 + i if i > 1 else 0x7FFF0001) + ID + u32(1000 + i) + END
BLOCKS = [folder_block(i) for i in range(1, 200001)]
def save(name, blocks):
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(text('guide-utf8') + block(HEADER + [('doc_count', len(blocks) + 2)]) + block(DOCS[0]) + block(DOCS[1]))
        f.writelines(blocks)
save('deep-200000-parent.fwp', BLOCKS)
save('deep-2000.fwp', BLOCKS[1999::-1])
save('deep-2001.fwp', BLOCKS[2000::-1])
BLOCKS.reverse()
save('deep-200000-child.fwp', BLOCKS)
# A label of 64 MB, in the third block.
with open(os.path.join(folder, 'label.fwp'), 'wb') as f:
    f.write(text('guide-utf8') + block(HEADER + [('doc_count', 3)]) + block(DOCS[0]) + block(DOCS[1]))
    f.write(rec('title', 'Old folder') + text('label') + u32(3) + u32(64 << 20))
    f.write(b'x' * (64 << 20))
    f.write(block(DOCS[2][1:]))
open(sys.argv[1], 'wb').write(b'')
)PY");
    // The script writes this empty file as its last statement, so its presence shows that the
    // large files were written too.
    ASSERT_TRUE(wxFileName::FileExists(made));

    struct Row
    {
        const char* file;
        std::vector<const char*> message;  // what the message names
    };
    // The message depends on the order in the file. Child first, it names the deepest folder,
    // number 1000 + 200000 = 201000. Parent first, it names the first one past the limit, number
    // 1000 + 2001 = 3001. The label has 64 * 1048576 = 67108864 bytes where 1048576 are allowed.
    const Row rows[] = {
        {"deep-200000-child.fwp", {"deep-200000-child.fwp", "2000 levels", "\"Folder 200000\", number 201000, is at level 200000"}},
        {"deep-200000-parent.fwp", {"deep-200000-parent.fwp", "2000 levels", "\"Folder 2001\", number 3001, is at level 2001"}},
        {"deep-2001.fwp", {"deep-2001.fwp", "2000 levels", "Folder 2001"}},
        {"label.fwp", {"label.fwp", "\"label\"", "document block 3", "67108864 bytes", "1048576 bytes"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.file);
        const wxString path = m_dir.File(row.file);
        const std::string before = ReadBytes(path);
        ScriptedAnswerer answers;
        LogCapture log;
        // Declared after the file has been read for the later comparison, so that just the opening
        // is timed.
        Stopwatch clock;
        EXPECT_EQ(m_manager->OpenProject(path, false), nullptr);
        // 200,000 documents are made before their depth is known: about a
        // second on a quiet machine, several on one busy with other tests; a
        // square of them would be hours.
        EXPECT_LT(clock.Seconds(), fwtest::TimeLimit(30.0));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("An error occurred loading the project file."));
        // A single error even for the longest chains: the refusal must not log a line for each
        // folder beyond the limit. The parts are all looked for in this one message.
        ASSERT_EQ(log.Messages(wxLOG_Error).size(), 1u) << log.Dump();
        for (const char* part : row.message)
            EXPECT_TRUE(log.Messages(wxLOG_Error)[0].Contains(part)) << part << "\n" << log.Dump();
        EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
        EXPECT_EQ(before, ReadBytes(path));
        // These files are large, so each is removed once it has been checked.
        wxRemoveFile(path);
    }

    // At the limit the whole chain is read, each folder inside the one
    // before.
    LogCapture log;
    Stopwatch clock;
    pmProject* project = m_manager->OpenProject(m_dir.File(wxT("deep-2000.fwp")), false);
    ASSERT_NE(project, nullptr) << log.Dump();
    EXPECT_LT(clock.Seconds(), fwtest::TimeLimit(5.0));
    // Goes down by a loop, not by recursion, and counts the steps below the root. The assertion
    // that there is one child at a time would catch a folder that was moved to the top because its
    // parent was not found.
    int depth = 0;
    const pmDocument* at = project->GetRootDocument();
    while (!at->GetChildren().empty())
    {
        ASSERT_EQ(at->GetChildren().size(), 1u);
        at = at->GetChildren()[0];
        ++depth;
    }
    // Folder 1 is at level 1, so the last one reached is folder 2000 at level 2000, the deepest
    // that is accepted.
    EXPECT_EQ(depth, 2000);
    EXPECT_EQ(at->GetTitle(), wxT("Folder 2000"));
    project->Close();
}

namespace
{
// The line of a byte, counted as an editor counts them.
unsigned long LineOf(const std::string& bytes, size_t offset)
{
    return 1 + std::count(bytes.begin(), bytes.begin() + std::min(offset, bytes.size()), '\n');
}
}  // namespace

TEST_F(RecordFormat, DamagedConfigurationStoreFilesAreRefusedNamingThePlace)
{
    const std::string whole = StoreProject("Formwrighter", "Integer");
    // Three characters into the title, so the text is cut after "Fir".
    const size_t text = whole.find("First &amp;") + 3;
    // Nine characters into the tag leaves "<value na", a tag broken off inside an attribute's
    // name. Subtracting 9 again gives the start of the tag, which the message has to name.
    const size_t tag = whole.find("<value name=\"scale\"") + 9;
    const size_t group = whole.find("<path name=\"d\">");
    std::string nul = whole;
    // Puts the NUL between "<pa" and "th". The length form of insert is needed, as a C string
    // would end at the NUL.
    nul.insert(group + 3, 1, '\0');
    std::string noCloseTags = whole;
    // Takes out the seven characters of "</path>" until none is left, which leaves the groups open
    // to the end of the file.
    for (size_t at = noCloseTags.find("</path>"); at != std::string::npos; at = noCloseTags.find("</path>"))
        noCloseTags.erase(at, 7);
    std::string wrongClose = whole;
    // The first "</value>" after the start of group "d" closes its title; with "</path>" there,
    // the closing tag does not match the open element.
    wrongClose.replace(wrongClose.find("</value>", group), 8, "</path>");
    struct Row
    {
        const char* what;
        std::string bytes;
        size_t place;  // the byte the message names
    };
    // For an element that is never closed the place is where it starts, not where the file ends:
    // rfind looks back from the cut for the last "<value". With the closing tags gone, the
    // innermost open group is "e". For a wrong or surplus closing tag the place is that tag
    // itself, and for the NUL it is the byte.
    const Row rows[] = {
        {"cut at two thirds", whole.substr(0, whole.size() * 2 / 3), whole.rfind("<value", whole.size() * 2 / 3)},
        {"cut inside a text", whole.substr(0, text), whole.rfind("<value", text)},
        {"cut inside a tag", whole.substr(0, tag), tag - 9},
        {"closing tags missing", noCloseTags, noCloseTags.find("<path name=\"e\">")},
        {"a closing tag of another element", wrongClose, wrongClose.find("</path>", group)},
        {"a NUL in a tag name", nul, group + 3},
        {"a closing tag too many", whole + "</path>\n", whole.size()},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const wxString path = m_dir.File(wxT("damaged.fwp"));
        WriteBytes(path, row.bytes);
        const wxString message = OpenRefused(path, wxT("An error occurred loading the project file."));
        EXPECT_TRUE(message.Contains(path)) << message;
        // The place is a byte offset counted from 0 while lines are counted from 1, and the
        // message has to show both. The cast makes the argument fit %lu.
        const wxString place =
            wxString::Format(wxT("line %lu (byte %lu)"), LineOf(row.bytes, row.place), (unsigned long)row.place);
        EXPECT_TRUE(message.Contains(place)) << place << "\n" << message;
    }
}

TEST_F(RecordFormat, WellFormedConfigurationStoreFilesReadAsBefore)
{
    // What the store's parser has always taken: a comment holding markup,
    // a quoted ">" in a tag, an empty group, a document type, close tags
    // of another case and CR LF line ends.
    std::string whole = StoreProject("Formwrighter", "Integer");
    // The comment holds an opening tag and a "->" ahead of its real end; a parser that stopped at
    // the first ">" would take the remainder for content.
    whole.insert(whole.find("<path name=\"Header\">"), "<!DOCTYPE store>\n<!-- <path name=\"x\"> -> -->\n");
    // The ">" inside the quotes must not end the tag. The group is empty and lies inside "Old
    // folder", yet the folder still has just its two notes below.
    whole.insert(whole.find("<path name=\"e\">"), "<path name=\"z>y\"></path>\n");
    // Changes the last closing tag, the one of "projtree", so an opening tag in small letters is
    // closed by one in capitals.
    whole.replace(whole.rfind("</path>"), 7, "</PATH>");
    std::string crlf;
    for (char c : whole)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Both forms go to the same path in turn, so the project is closed at the end of each round.
    for (const std::string& bytes : {whole, crlf})
    {
        const wxString path = m_dir.File(wxT("stored.fwp"));
        WriteBytes(path, bytes);
        LogCapture log;
        pmProject* project = m_manager->OpenProject(path, false);
        ASSERT_NE(project, nullptr) << log.Dump();
        pmDocument* folder = project->GetRootDocument()->GetChildren()[0];
        EXPECT_EQ(Children(folder), "First & best,Second");
        // Opening must not change the line ends in the file.
        EXPECT_EQ(bytes, ReadBytes(path));
        project->Close();
    }
}

TEST_F(RecordFormat, AConfigurationStoreFileBeyondItsSizeLimitIsNotRead)
{
    // Sparse: a tag every 512 KB over more than the limit, no longer a
    // value than a value may be.
    const wxString path = m_dir.File(wxT("huge.fwp"));
    {
        // The block closes the file before it is opened again as a project, so its content and its
        // time of change are settled by then.
        wxFile file(path, wxFile::write);
        ASSERT_TRUE(file.IsOpened());
        const std::string head = StoreProject("Formwrighter", "Integer");
        ASSERT_TRUE(file.Write(head.data(), head.size()));
        // One byte past the limit: 134217728 + 1 = 134217729, the size the message has to name.
        const wxFileOffset end = pmSimpleHtmlParser::kMaxFileSize + 1;
        // Seeking past the end and writing a few bytes leaves gaps that read as zeros and take up
        // little of the disk. The tags are 524288 bytes apart, so no stretch between two of them
        // reaches the 1048576 bytes a value may have, and the refusal is due to the size of the
        // file.
        for (wxFileOffset at = 512 << 10; at + 7 < end; at += 512 << 10)
            ASSERT_TRUE(file.Seek(at) == at && file.Write("<path/>", 7));
        // A byte at end - 1 makes the file exactly end bytes long.
        ASSERT_TRUE(file.Seek(end - 1) == end - 1 && file.Write("\n", 1));
    }
    // The time of change stands in for a comparison of 128 MB of content.
    const wxDateTime changed = wxFileName(path).GetModificationTime();
    const wxString message = OpenRefused(path, wxT("An error occurred loading the project file."));
    for (const char* part : {"huge.fwp", "134217729 bytes", "134217728 bytes"})
        EXPECT_TRUE(message.Contains(part)) << part << "\n" << message;
    EXPECT_EQ(changed, wxFileName(path).GetModificationTime());

    // The store's own reader keeps the same limit, and does not write the
    // file over.
    {
        LogCapture storeLog;
        pmXMLConfig config(wxEmptyString, wxEmptyString, path, wxEmptyString);
        // The file does begin with a "Header" group, so its absence here shows that nothing was
        // read.
        EXPECT_FALSE(config.HasGroup(wxT("/Header")));
        EXPECT_TRUE(storeLog.Contains(wxT("134217728 bytes"))) << storeLog.Dump();
    }
    // Checked after config has gone out of scope, so that a write made on its destruction would
    // show as well.
    EXPECT_EQ(changed, wxFileName(path).GetModificationTime());
}

// In alias.fwp each level holds the next one and also names it by a path through its parent.
// Followed both ways, the number of visits doubles at each step, and level 22 would be reached
// 2^21 = 2097152 times. The other files put a large number of items, or one very large item, in a
// single place.
TEST_F(RecordFormat, HostileConfigurationStoreFilesAreReadInLinearTimeOrRefused)
{
    // Written by Python from the store's rules: groups that name their
    // siblings by relative paths 22 levels down, 100,000 values in one
    // group, 50,000 empty groups, a label of 64 MB, groups nested past the
    // limit, and a declaration padded with 200 MB of blanks.
    const wxString made = Write("unused.fwp", R"PY(
import os
folder = os.path.dirname(sys.argv[1])
HEAD = '<?xml version="1.0" ?>\n\n<path name="Header">\n\t<value name="AppName" type="string">Formwrighter</value>\n</path>\n'
ROOTS = ('<path name="a"><value name="title" type="string">Data</value><value name="type" type="string">data-document</value>'
         '<value name="parent" type="Integer">0</value><value name="id" type="Integer">1</value></path>\n'
         '<path name="b"><value name="title" type="string">Projects</value><value name="type" type="string">root-document</value>'
         '<value name="parent" type="Integer">0</value><value name="id" type="Integer">2</value></path>\n')
def doc(title, ident, parent, extra=''):
    return ('<value name="title" type="string">%s</value><value name="type" type="string">note-document</value>'
            '<value name="parent" type="Integer">%d</value><value name="id" type="Integer">%d</value>%s'
            % (title, parent, ident, extra))
def save(name, body, head=HEAD):
    with open(os.path.join(folder, name), 'w') as f:
        f.write(head + '<path name="projtree">\n' + ROOTS + body + '</path>\n')
# Aliases: each level holds the next one and a group naming it again
# through its parent.
alias = ''
for level in range(22, 0, -1):
    inner = alias
    alias = ('<path name="X%d">' % level + doc('Level %d' % level, 100 + level, 100 + level - 1 if level > 1 else 2)
             + inner + '<path name="../X%d/X%d"></path>' % (level, level + 1) + '</path>\n')
save('alias.fwp', alias)
save('values.fwp', '<path name="many">' + doc('Many', 3, 2, ''.join(
    '<value name="v%d" type="Integer">%d</value>\n' % (i, i) for i in range(100000))) + '</path>\n')
save('groups.fwp', '<path name="empty">' + doc('Empty', 3, 2) + '<path name="e"></path>\n' * 50000 + '</path>\n')
save('label.fwp', '<path name="label">' + doc('Label', 3, 2, '<value name="label" type="string">' + 'x' * (64 << 20) + '</value>') + '</path>\n')
save('deep.fwp', '<path name="g">' * 3000 + '</path>' * 3000)
with open(os.path.join(folder, 'padded.fwp'), 'w') as f:
    f.write('<?xml version="1.0"')
    for i in range(200):
        f.write(' ' * (1 << 20))
    f.write('?>\n<path name="Header"></path>\n')
open(sys.argv[1], 'wb').write(b'')
)PY");
    // As in the test of the deep chains, this file is written last and stands for the success of
    // the script.
    ASSERT_TRUE(wxFileName::FileExists(made));

    // Read, each group once, in a few seconds.
    {
        LogCapture log;
        Stopwatch clock;
        pmProject* project = m_manager->OpenProject(m_dir.File(wxT("alias.fwp")), false);
        ASSERT_NE(project, nullptr) << log.Dump();
        EXPECT_LT(clock.Seconds(), fwtest::TimeLimit(5.0));
        int depth = 0;
        const pmDocument* at = project->GetRootDocument();
        while (!at->GetChildren().empty())
        {
            // One child per level: the group that names the next level again must not add it a
            // second time.
            ASSERT_EQ(at->GetChildren().size(), 1u) << at->GetTitle();
            at = at->GetChildren()[0];
            ++depth;
        }
        EXPECT_EQ(depth, 22);
        EXPECT_EQ(at->GetTitle(), wxT("Level 22"));
        project->Close();
    }
    {
        LogCapture log;
        Stopwatch clock;
        pmProject* project = m_manager->OpenProject(m_dir.File(wxT("values.fwp")), false);
        ASSERT_NE(project, nullptr) << log.Dump();
        EXPECT_LT(clock.Seconds(), fwtest::TimeLimit(5.0));
        ASSERT_EQ(Children(project->GetRootDocument()), "Many");
        auto* many = dynamic_cast<NoteDocument*>(project->GetRootDocument()->GetChildren()[0]);
        ASSERT_NE(many, nullptr);
        // Title, kind, parent and number are not counted among the extra values, so the count is
        // exactly that of the values v0 to v99999. The last one having index 99999 shows that they
        // keep the order of the file.
        ASSERT_EQ(many->m_extra.GetCount(), 100000u);
        EXPECT_EQ(many->m_extra[99999].GetName(), wxT("v99999"));
        EXPECT_EQ(many->m_extra[99999].GetLong(), 99999);
        project->Close();
    }
    {
        LogCapture log;
        Stopwatch clock;
        pmProject* project = m_manager->OpenProject(m_dir.File(wxT("groups.fwp")), false);
        ASSERT_NE(project, nullptr) << log.Dump();
        EXPECT_LT(clock.Seconds(), fwtest::TimeLimit(5.0));
        // The 50000 empty groups lie inside this document and add nothing beside it.
        EXPECT_EQ(Children(project->GetRootDocument()), "Empty");
        project->Close();
    }

    // Refused before the store parses them, naming the place and the limit.
    struct Row
    {
        const char* file;
        std::vector<const char*> message;
    };
    const Row rows[] = {
        {"label.fwp", {"label.fwp", "line 9", "1048576 bytes"}},
        {"deep.fwp", {"deep.fwp", "999 levels", "line 9"}},
        {"padded.fwp", {"padded.fwp", "XML declaration", "line 1", "4096 bytes"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.file);
        const wxString path = m_dir.File(row.file);
        // Size and time of change are compared instead of the content, as these files run to 200
        // MB.
        const wxFileOffset size = wxFileName::GetSize(path).GetValue();
        const wxDateTime changed = wxFileName(path).GetModificationTime();
        ScriptedAnswerer answers;
        LogCapture log;
        Stopwatch clock;
        EXPECT_EQ(m_manager->OpenProject(path, false), nullptr);
        // The limit also holds for the largest files, so a refusal has to come early and not after
        // long work on the content.
        EXPECT_LT(clock.Seconds(), fwtest::TimeLimit(5.0));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("An error occurred loading the project file."));
        // One error in the log, with the place and the limit in it; a second one would mean that
        // loading went on after the refusal.
        ASSERT_EQ(log.Messages(wxLOG_Error).size(), 1u) << log.Dump();
        for (const char* part : row.message)
            EXPECT_TRUE(log.Messages(wxLOG_Error)[0].Contains(part)) << part << "\n" << log.Dump();
        EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
        EXPECT_EQ(size, wxFileName::GetSize(path).GetValue());
        EXPECT_EQ(changed, wxFileName(path).GetModificationTime());
        wxRemoveFile(path);
    }
}
