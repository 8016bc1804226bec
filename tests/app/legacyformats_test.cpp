// Project files of the older formats, written by hand from the formats'
// rules, opened by batch runs of the real program: the dialog they hold is
// generated, compiled and shown; a damaged file fails the run and is left
// as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include "base/files/filereplace.h"
#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/pythonsupport.h"
#include "support/timelimit.h"

namespace
{
// Generated files name the time they were written.
std::string Undated(const std::string& text)
{
    static const std::regex time("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(text, time, "<time>");
}


// The record format in Python (little-endian numbers, length-prefixed
// strings), and a project holding both roots, the dialog HelloDialog with a
// sizer, a label and an OK button "Go", and a text folder with a note. The
// label's bytes are given in the file's own encoding.
const char* const kRecordProject = R"PY(
import struct, sys
def u32(n): return struct.pack('<I', n & 0xFFFFFFFF)
def text(v): b = v if isinstance(v, bytes) else v.encode('utf-8'); return u32(len(b)) + b
def rec(name, value):
    if isinstance(value, int): return text(name) + u32(1) + u32(value)
    return text(name) + u32(3) + text(value)
def block(values): return b''.join(rec(n, v) for n, v in values) + rec('END', 'END')
tag, label = sys.argv[2], eval(sys.argv[3])
docs = [
    [('title', 'Data'), ('type', 'data-document'), ('parent', 0), ('id', 1)],
    [('title', 'Projects'), ('type', 'root-document'), ('parent', 0), ('id', 2)],
    [('proxy-type', 'wbDialogProxy'), ('proxy-Class', 'HelloDialog'), ('proxy-Id name', 'ID_HELLODIALOG'),
     ('proxy-Implementation filename', 'hellodialog.cpp'), ('proxy-Title', 'Hello'),
     ('title', 'Hello'), ('type', 'dialog-document'), ('parent', 2), ('id', 3)],
    [('proxy-type', 'wbBoxSizerProxy'), ('title', 'wxBoxSizer V'), ('type', 'dialog-control-document'),
     ('parent', 3), ('id', 4)],
    [('proxy-type', 'wbStaticTextProxy'), ('proxy-Id name', 'ID_GREETING'), ('proxy-Label', label),
     ('title', 'wxStaticText: ID_GREETING'), ('type', 'dialog-control-document'), ('parent', 4), ('id', 5)],
    [('proxy-type', 'wbButtonProxy'), ('proxy-Id name', 'wxID_OK'), ('proxy-Label', 'Go'),
     ('title', 'wxButton: wxID_OK'), ('type', 'dialog-control-document'), ('parent', 4), ('id', 6)],
    [('title', 'Notes'), ('type', 'text-folder-document'), ('parent', 2), ('id', 7)],
    [('title', 'A note'), ('type', 'text-document'), ('parent', 7), ('id', 8)],
]
header = [('indent_size', 4), ('doc_count', len(docs))]
if tag != 'store':
    data = text(tag) + block(header) + b''.join(block(d) for d in docs)
    open(sys.argv[1], 'wb').write(data)
    sys.exit(0)
# The configuration-store format: each document a group, its children's
# groups inside its own.
from xml.sax.saxutils import escape
def entry(name, value, depth):
    kind = 'Integer' if isinstance(value, int) else 'string'
    value = str(value) if isinstance(value, int) else (value.decode('utf-8') if isinstance(value, bytes) else value)
    return '\t' * depth + '<value name="%s" type="%s">%s</value>\n' % (name, kind, escape(value, {'"': '&quot;'}))
def group(doc, depth):
    out = '\t' * depth + '<path name="doc%d">\n' % dict(doc)['id']
    out += ''.join(entry(n, v, depth + 1) for n, v in doc)
    out += ''.join(group(d, depth + 1) for d in docs if dict(d)['parent'] == dict(doc)['id'])
    return out + '\t' * depth + '</path>\n'
xml = '<?xml version="1.0" ?>\n\n<path name="Header">\n\t<value name="AppName" type="string">Formwrighter</value>\n</path>\n'
xml += '<path name="projtree">\n' + ''.join(entry(n, v, 1) for n, v in header)
xml += ''.join(group(d, 1) for d in docs if dict(d)['parent'] == 0) + '</path>\n'
open(sys.argv[1], 'w', encoding='utf-8').write(xml)
)PY";

wxString WriteRecordProject(const fwtest::TempDir& dir, const std::string& tag, const std::string& label)
{
    const wxString path = dir.File(wxT("hello.fwp"));
    fwtest::RunResult made =
        fwtest::RunPython(kRecordProject, fwtest::Quote(path) + " " + tag + " " + fwtest::ShellQuote(label));
    EXPECT_EQ(0, made.exitCode) << made.output;
    return path;
}
}  // namespace

TEST(LegacyFormats, OlderFilesGenerateADialogThatCompilesAndShowsItsLabels)
{
    struct Row
    {
        const char* tag;
        const char* label;   // a Python bytes literal, in the file's encoding
    };
    const Row rows[] = {{"guide-utf8", "b'Gr\\xc3\\xbc\\xc3\\x9fe'"}, {"guide", "b'Gr\\xfc\\xdfe'"}};
    std::vector<std::string> generated;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.tag);
        fwtest::TempDir home;
        fwtest::TempDir work;
        const wxString project = WriteRecordProject(work, row.tag, row.label);
        const std::string before = fwtest::ReadBytes(project);
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(project));
        ASSERT_EQ(0, run.exitCode) << run.output;
        // A batch run reads; the project file stays as it was.
        EXPECT_EQ(before, fwtest::ReadBytes(project));

        std::vector<fwtest::SourceFile> files;
        files.push_back({"helloapp.cpp", fwtest::ReadBytes(fwtest::SourceDir() + wxT("/samples/hello/helloapp.cpp"))});
        for (const char* name : {"hellodialog.cpp", "hellodialog.h"})
            files.push_back({name, fwtest::ReadBytes(work.File(name))});
        ASSERT_FALSE(files[1].contents.empty()) << run.output;
        fwtest::CompileRunResult program = fwtest::CompileAndRun(files, "--selftest");
        ASSERT_TRUE(program.Compiled()) << program.compile.output;
        EXPECT_EQ(0, program.run.exitCode) << program.run.output;
        EXPECT_NE(std::string::npos, program.run.output.find("\"Gr\xC3\xBC\xC3\x9F" "e\"")) << program.run.output;
        EXPECT_NE(std::string::npos, program.run.output.find("\"Go\"")) << program.run.output;
        EXPECT_NE(std::string::npos, program.run.output.find("result 5100")) << program.run.output;
        generated.push_back(Undated(files[1].contents + files[2].contents));
    }
    // The same project in the configuration-store format writes the same
    // files.
    fwtest::TempDir home;
    fwtest::TempDir work;
    const wxString project = WriteRecordProject(work, "store", "b'Gr\\xc3\\xbc\\xc3\\x9fe'");
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(project));
    ASSERT_EQ(0, run.exitCode) << run.output;
    const std::string files = Undated(fwtest::ReadBytes(work.File(wxT("hellodialog.cpp"))) +
                                      fwtest::ReadBytes(work.File(wxT("hellodialog.h"))));
    EXPECT_EQ(generated[0], files);
    EXPECT_EQ(generated[1], files);
}

TEST(LegacyFormats, ADamagedRecordFileFailsTheRunAndIsLeftAsItWas)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    const wxString project = WriteRecordProject(work, "guide-utf8", "b'x'");
    std::string bytes = fwtest::ReadBytes(project);
    bytes.resize(bytes.size() - 7);
    ASSERT_TRUE(fwtest::WriteBytes(project, bytes));
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(project));
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("An error occurred loading the project file.")) << run.output;
    EXPECT_EQ(bytes, fwtest::ReadBytes(project));
    EXPECT_FALSE(wxFileExists(work.File(wxT("hellodialog.cpp"))));
}

// Batch runs on hostile project files of the older formats end within a
// few seconds with a message naming the file, the place and the limit,
// exit 1, write nothing and leave the file as it was.
TEST(LegacyFormats, HostileOlderFilesFailTheRunQuicklyNamingThePlaceAndTheLimit)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    fwtest::RunResult made = fwtest::RunPython(R"PY(
import os, struct, sys
folder = sys.argv[1]
def u32(n): return struct.pack('<I', n & 0xFFFFFFFF)
def text(v): b = v.encode('utf-8'); return u32(len(b)) + b
def rec(name, value):
    if isinstance(value, int): return text(name) + u32(1) + u32(value)
    return text(name) + u32(3) + text(value)
def block(values): return b''.join(rec(n, v) for n, v in values) + rec('END', 'END')
roots = [[('title', 'Data'), ('type', 'data-document'), ('parent', 0), ('id', 1)],
         [('title', 'Projects'), ('type', 'root-document'), ('parent', 0), ('id', 2)]]
chain = [[('title', 'Folder %d' % i), ('type', 'text-folder-document'), ('parent', i - 1 if i > 3 else 2), ('id', i)]
         for i in range(200002, 2, -1)]
docs = roots + chain
data = text('guide-utf8') + block([('doc_count', len(docs))]) + b''.join(block(d) for d in docs)
open(os.path.join(folder, 'deep.fwp'), 'wb').write(data)
with open(os.path.join(folder, 'padded.fwp'), 'w') as f:
    f.write('<?xml version="1.0"')
    for i in range(200):
        f.write(' ' * (1 << 20))
    f.write('?>\n<path name="Header"><value name="AppName" type="string">Formwrighter</value></path>\n')
)PY",
                                               fwtest::Quote(work.Path()));
    ASSERT_EQ(0, made.exitCode) << made.output;
    struct Row
    {
        const char* file;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"deep.fwp", {"nests documents more than 2000 levels deep", "\"Folder 200002\""}},
        {"padded.fwp", {"its XML declaration (line 1, from byte 0) is longer than the 4096 bytes"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.file);
        const wxString project = work.File(row.file);
        const wxULongLong size = wxFileName::GetSize(project);
        const auto start = std::chrono::steady_clock::now();
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(project));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), fwtest::TimeLimit(10.0));
        EXPECT_EQ(1, run.exitCode) << run.output;
        for (const std::string& message : row.messages)
            EXPECT_NE(std::string::npos, run.output.find(message)) << message << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find(project.ToStdString())) << run.output;
        EXPECT_EQ(size, wxFileName::GetSize(project));
        wxRemoveFile(project);
    }
}

// A generation killed while it wrote leaves temporary files beside the
// files it was writing, named after them with the number of its process;
// the next run removes them, and what killed runs left for other files of
// the folder, and only them.
TEST(LegacyFormats, TheNextRunRemovesWhatAKilledRunLeftBesideItsFiles)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    const wxString project = WriteRecordProject(work, "guide-utf8", "b'Hi'");
    // The leftovers of a process that has ended, as a kill leaves them.
    const long dead = fwtest::EndedProcessNumber();
    ASSERT_GT(dead, 0);
    const wxString left[] = {
        fwtest::WriteLeftoverTemporary(work.File(wxT("hellodialog.h")), dead, wxT("v8SuMg"), std::string(4096, 'x')),
        fwtest::WriteLeftoverTemporary(work.File(wxT("hellodialog.cpp")), dead, wxT("Ab12Cd"),
                                       std::string(4096, 'x')),
        fwtest::WriteLeftoverTemporary(work.File(wxT("unrelated.h")), dead, wxT("v8SuMg"), "left")};
    const wxString kept[] = {work.File(wxT("hellodialog.h.fwtmp-notes")), work.File(wxT("hellodialog.h.v8SuMg"))};
    for (const wxString& name : kept)
        ASSERT_TRUE(fwtest::WriteBytes(name, "mine"));
    for (int round = 0; round < 2; ++round)
    {
        // The second run has nothing to change and still looks.
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(project));
        ASSERT_EQ(0, run.exitCode) << run.output;
        for (const wxString& name : left)
            EXPECT_FALSE(wxFileExists(name)) << name;
        for (const wxString& name : kept)
            EXPECT_EQ("mine", fwtest::ReadBytes(name)) << name;
        if (round == 0)
        {
            ASSERT_TRUE(fwtest::WriteBytes(left[0], "again"));
        }
    }
    EXPECT_TRUE(wxFileExists(work.File(wxT("hellodialog.h"))));
}

// Runs the batch generation of the project and kills it (SIGKILL) the
// moment it makes its first temporary file in the folder: the number of
// its process is in that file's name. True when the kill ended the run; a
// kill that comes once the run has written everything and is on its way
// out (it has called exit) leaves its status as it was.
bool GenerateAndKillMidWrite(const fwtest::TempDir& home, const wxString& folder, const wxString& project)
{
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, folder.fn_str(), IN_CREATE) < 0)
        return false;
    auto run = std::async(std::launch::async,
                          [&] { return fwtest::RunDesigner(home, "--generate " + fwtest::Quote(project)); });
    bool killed = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(long(fwtest::TimeLimit(60)));
    while (!killed && std::chrono::steady_clock::now() < end &&
           run.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    {
        pollfd ready = {watch, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        alignas(inotify_event) char events[4096];
        const ssize_t got = read(watch, events, sizeof(events));
        for (ssize_t at = 0; !killed && at < got;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            const std::string name = event->len ? event->name : "";
            const size_t mark = name.find(wbTEMPORARY_MARK);
            if (mark != std::string::npos)
            {
                const long pid = strtol(name.c_str() + mark + strlen(wbTEMPORARY_MARK), nullptr, 10);
                killed = pid > 0 && kill(pid_t(pid), SIGKILL) == 0;
            }
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    const fwtest::ProgramRun ended = run.get();
    return killed && ended.exitCode != 0;
}

// The program's temporary files in the folder.
std::vector<wxString> TemporariesIn(const wxString& folder)
{
    std::vector<wxString> found;
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, wxString(wxT("*")) + wbTEMPORARY_MARK + wxT("*"), wxDIR_FILES);
    for (const wxString& name : names)
        found.push_back(name);
    return found;
}

// A batch generation killed with SIGKILL while it writes leaves its
// temporary file beside the file it was writing. The next start with the
// project removes it, however new, and nothing that is not provably such a
// leftover: the user's files of like names, another machine's, another
// user's, a running process's and the older pattern's stay.
TEST(LegacyFormats, AGenerationKilledWhileItWritesLeavesNothingAfterTheNextStart)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    // A long label, so that the source file takes a while to write.
    const wxString project = WriteRecordProject(work, "guide-utf8", "b'" + std::string(120000, 'k') + "'");
    const wxString source = work.File(wxT("hellodialog.cpp"));
    const long dead = fwtest::EndedProcessNumber();
    ASSERT_GT(dead, 0);
    wxString otherMachine = TemporaryNameBeside(source, dead, wxT("Mach1n"));
    const size_t space = otherMachine.length() - 6 - 1 - 8;
    otherMachine[space] = otherMachine[space] == wxT('f') ? wxT('e') : wxT('f');
    std::vector<wxString> kept = {work.File(wxT("hellodialog.cpp.fwtmp-notes")), otherMachine,
                                  TemporaryNameBeside(source, long(getpid()), wxT("LiVe01")),
                                  source + wxString::Format(wxT(".fwtmp-%ld-v8SuMg"), dead)};
    const wxString others = TemporaryNameBeside(source, dead, wxT("Other1"));
    for (const wxString& name : kept)
        ASSERT_TRUE(fwtest::WriteBytes(name, "mine"));
    ASSERT_TRUE(fwtest::WriteBytes(others, "mine"));
    // Only the system's administrator can give a file away.
    if (geteuid() == 0 && chown(others.fn_str(), 65534, 65534) == 0)
        kept.push_back(others);
    else
        wxRemoveFile(others);
    const auto killedRunsFiles = [&] {
        std::vector<wxString> left;
        for (const wxString& name : TemporariesIn(work.Path()))
            if (std::find(kept.begin(), kept.end(), name) == kept.end())
                left.push_back(name);
        return left;
    };

    // A kill can come just after a file was put in place: the run is killed
    // again until one leaves its file behind.
    std::vector<wxString> left;
    for (int attempt = 0; attempt < 30 && left.empty(); ++attempt)
    {
        for (const wxString& generated : {source, work.File(wxT("hellodialog.h"))})
            if (wxFileExists(generated))
                wxRemoveFile(generated);
        if (GenerateAndKillMidWrite(home, work.Path(), project))
            left = killedRunsFiles();
    }
    ASSERT_FALSE(left.empty());

    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(project));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_TRUE(killedRunsFiles().empty());
    for (const wxString& name : kept)
        EXPECT_EQ("mine", fwtest::ReadBytes(name)) << name;
    EXPECT_NE(std::string::npos, fwtest::ReadBytes(source).find(std::string(120000, 'k')));
}

// A NUL in a value of an older file (a label "H\0i") reaches the generated
// code written out in full: the class and the user's own code after the
// generated sections are all there, and the file compiles. The
// configuration store is XML, where no NUL may stand: such a file is
// refused, naming the place, and the code stays as it was.
TEST(LegacyFormats, ANulInAValueNeverCutsTheGeneratedFile)
{
    const char* const kUserCode = "\n// The user's own code, after the generated sections.\nint UserHelper() { return 42; }\n";
    for (const char* tag : {"guide-utf8", "store"})
    {
        SCOPED_TRACE(tag);
        fwtest::TempDir home;
        fwtest::TempDir work;
        WriteRecordProject(work, tag, "b'Hi'");
        fwtest::ProgramRun first = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(work.File(wxT("hello.fwp"))));
        ASSERT_EQ(0, first.exitCode) << first.output;
        const wxString source = work.File(wxT("hellodialog.cpp"));
        ASSERT_TRUE(fwtest::WriteBytes(source, fwtest::ReadBytes(source) + kUserCode));

        const wxString project = WriteRecordProject(work, tag, "b'H\\x00i'");
        const std::string before = fwtest::ReadBytes(project);
        const std::string codeBefore = fwtest::ReadBytes(source);
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(project));
        EXPECT_EQ(before, fwtest::ReadBytes(project));
        if (std::string(tag) == "store")
        {
            EXPECT_NE(0, run.exitCode) << run.output;
            EXPECT_NE(std::string::npos, run.output.find("holds a NUL byte")) << run.output;
            EXPECT_EQ(codeBefore, fwtest::ReadBytes(source));
            continue;
        }
        EXPECT_EQ(0, run.exitCode) << run.output;

        const std::string code = fwtest::ReadBytes(source);
        EXPECT_EQ(std::string::npos, code.find('\0'));
        EXPECT_NE(std::string::npos, code.find("\"H\\000i\"")) << code;
        EXPECT_NE(std::string::npos, code.find(kUserCode)) << code;
        EXPECT_NE(std::string::npos, code.find("HelloDialog::CreateControls()")) << code;

        std::vector<fwtest::SourceFile> files;
        files.push_back({"helloapp.cpp", fwtest::ReadBytes(fwtest::SourceDir() + wxT("/samples/hello/helloapp.cpp"))});
        for (const char* name : {"hellodialog.cpp", "hellodialog.h"})
            files.push_back({name, fwtest::ReadBytes(work.File(name))});
        fwtest::CompileRunResult program = fwtest::CompileAndRun(files, "--selftest");
        ASSERT_TRUE(program.Compiled()) << program.compile.output;
        EXPECT_NE(std::string::npos, program.run.output.find("result 5100")) << program.run.output;
    }
}
