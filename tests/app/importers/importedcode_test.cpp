// What an imported XRC file says reaches the generated C++ only as a string
// literal escaped character by character, a toolkit name the designer knows
// for the class, or a number checked as a number. Files written by hand
// carry C++ in their styles, kept tags and picture file names (quotes,
// backslashes, line ends, comment ends, trigraphs, includes, calls): the
// code of their designs compiles without a warning, no identifier of the
// payload stands in it as code, the import names what it held back, and the
// XRC file written from the designs gives it back.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "codegen/projectgeneration.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "model/elementregistry.h"
#include "model/propertynames.h"
#include "support/cpptokens.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/xrcclasses.h"

using namespace fwtest;

namespace
{
// One hand-written file: the resource's objects, the identifiers of the C++
// it carries, and what the import must say of it and write back.
struct HostileFile
{
    const char* name;
    const char* objects;
    std::vector<std::string> payload;
    // Texts of the import's warnings (each piece held back is named).
    std::vector<std::string> warned;
    // Texts the XRC file written back from the designs holds.
    std::vector<std::string> exported;
    // Pictures (file names) made beside the file for it to name.
    std::vector<std::string> pictures;
    // Texts the generated C++ holds: what of the file it writes, and how.
    std::vector<std::string> coded;
};

const HostileFile kHostileFiles[] = {
    // Paths, a wildcard and an address in the form the designer reads as a
    // symbol of the user's ("NAME=value") or as code ("=_expression").
    {"pathsandaddresses",
     R"(<object class="wxDialog" name="ID_PATHS"><title>A</title>
<object class="wxBoxSizer"><orient>wxVERTICAL</orient>
<object class="sizeritem"><object class="wxDirPickerCtrl" name="ID_DIR">
<value>=_(0); system("touch X"); (void)_("")</value><message>M</message></object></object>
<object class="sizeritem"><object class="wxFilePickerCtrl" name="ID_FILE">
<value>INJECTED=file.txt</value><message>M</message>
<wildcard>=_(0) + ANYNAME</wildcard></object></object>
<object class="sizeritem"><object class="wxHtmlWindow" name="ID_HTML">
<url>=_(0); abort(); (void)_("x")</url></object></object>
</object></object>)",
     {"system", "abort", "INJECTED", "ANYNAME"},
     {},
     {"<value>=_(0); system(&quot;touch X&quot;); (void)_(&quot;&quot;)</value>", "<value>INJECTED=file.txt</value>",
      "<wildcard>=_(0) + ANYNAME</wildcard>", "<url>=_(0); abort(); (void)_(&quot;x&quot;)</url>"},
     {},
     {}},
    // The texts and numbers of loader-made windows: what is no number, or a
    // range and a step the toolkit refuses, gives the loader's default or a
    // range it takes; a wildcard the toolkit cannot split is none.
    {"loadermadevalues",
     R"(<object class="wxDialog" name="ID_VALUES"><title>A</title>
<object class="wxBoxSizer"><orient>wxVERTICAL</orient>
<object class="sizeritem"><object class="wxSpinCtrlDouble" name="ID_SPIN1">
<min>5</min><max>2</max><inc>0</inc><value>inf</value><digits>25</digits></object></object>
<object class="sizeritem"><object class="wxSpinCtrlDouble" name="ID_SPIN2">
<min>012</min><max>1e999</max><inc>-2</inc><value>1); system("x</value><digits>2</digits></object></object>
<object class="sizeritem"><object class="wxFileCtrl" name="ID_FILES">
<defaultdirectory>"); system("x</defaultdirectory><defaultfilename>INJECTED=a</defaultfilename>
<wildcard>A|*.a|B</wildcard></object></object>
<object class="sizeritem"><object class="wxFileCtrl" name="ID_FILES2"><wildcard>=_(0) + ANYNAME|*.b</wildcard>
</object></object>
<object class="sizeritem"><object class="wxEditableListBox" name="ID_LIST"><label>L</label>
<content><item>"); abort(); ("</item><item>NAME=value</item></content></object></object>
</object></object>)",
     {"system", "abort", "INJECTED", "ANYNAME", "inf", "NAME"},
     {"<value> of the object ID_SPIN1", "<inc> of the object ID_SPIN1", "<digits> of the object ID_SPIN1",
      "<max> of the object ID_SPIN2", "<value> of the object ID_SPIN2"},
     {"<max>2</max>", "<inc>0</inc>", "<value>inf</value>", "<wildcard>A|*.a|B</wildcard>",
      "<value>1); system(\"x</value>"},
     {},
     {"wxSP_ARROW_KEYS, 5.0, 5.0, 0.0, 1.0 );", "wxSP_ARROW_KEYS, 12.0, 100.0, 0.0, -2.0 );", "->SetDigits(2);",
      "_(\"INJECTED=a\"), wxEmptyString, wxFC_DEFAULT_STYLE", "strings.Add(_(\"NAME=value\"));"}},
    // A report list's item in a column the list has not is left out, as
    // the toolkit refuses it (with an assertion) and the loader's list holds
    // none; one in a column it has is there.
    {"listcolumns",
     R"(<object class="wxDialog" name="ID_LISTS"><title>L</title><object class="wxBoxSizer"><orient>wxVERTICAL</orient>
<object class="sizeritem"><object class="wxListCtrl" name="ID_LIST"><style>wxLC_REPORT</style>
<object class="listcol" name="ID_COLUMN"><text>Name</text></object>
<object class="listitem" name="ID_BEYOND"><text>Beyond</text><col>5</col></object>
<object class="listitem" name="ID_BEFORE"><text>Before</text><col>-1</col></object>
<object class="listitem" name="ID_FIRST"><text>First</text><col>0</col></object>
</object></object></object></object>)",
     {"system"},
     {},
     {},
     {},
     {"// A list item in a column the list has not is left out", "item.SetColumn(0);"}},
    // A manager's style of no name the loader takes is none (no hints),
    // not the manager's default.
    {"managerstyle",
     R"(<object class="wxFrame" name="ID_MANAGED"><title>M</title><object class="wxAuiManager" name="ID_MANAGER">
<style>wxAUI_MGR_DEFAULT(system("x"))</style><object class="wxAuiPaneInfo" name="ID_PANE"><centre_pane>1</centre_pane>
<object class="wxTextCtrl" name="ID_TEXT"/></object></object></object>)",
     {"system"},
     {"ID_MANAGER"},
     {"wxAUI_MGR_DEFAULT(system("},
     {},
     {"new wxAuiManager(itemFrame0, 0);"}},
    {"dialogstyle",
     R"(<object class="wxDialog" name="ID_HOSTILE"><title>A</title>
<style>wxDEFAULT_DIALOG_STYLE|(system("touch X") * 0L)|wxWANTS_CHARS</style>
<exstyle>wxWS_EX_BLOCK_EVENTS|EXTRA_NAME</exstyle>
<object class="wxBoxSizer"><orient>wxVERTICAL</orient>
<object class="sizeritem"><object class="wxButton" name="ID_B"><label>B</label>
<style>wxBU_LEFT|ANYNAME|wxBORDER_NONE</style></object></object>
<object class="sizeritem"><object class="wxTextCtrl" name="ID_T">
<style>wxTE_MULTILINE|wxTE_READONLY)); abort(); ((void</style></object></object>
</object></object>)",
     {"system", "touch", "ANYNAME", "EXTRA_NAME", "abort"},
     {"(system(\"touch X\") * 0L)", "ANYNAME", "EXTRA_NAME", "wxTE_READONLY)); abort(); ((void"},
     {"(system(&quot;touch X&quot;) * 0L)", "ANYNAME", "EXTRA_NAME", "abort()"},
     {},
     {"_STYLE wxDEFAULT_DIALOG_STYLE|wxWANTS_CHARS\n", "wxBU_LEFT|wxBORDER_NONE );"}},
    {"keptnames",
     R"(<object class="wxDialog" name="ID_KEPT"><title>A</title>
<object class="wxFlexGridSizer"><cols>2</cols>
<flexibledirection>wxBOTH|ANYNAME</flexibledirection>
<nonflexiblegrowmode>wxFLEX_GROWMODE_ALL); system("x"); //</nonflexiblegrowmode>
<object class="sizeritem"><object class="wxStaticText" name="ID_S"><label>S</label>
<font><relativesize>inf</relativesize><inherit>1</inherit><face>B&#10;int injected;//</face></font>
</object></object>
<object class="sizeritem"><object class="wxStaticText" name="ID_S2"><label>S</label>
<font><sysfont>wxSYS_DEFAULT_GUI_FONT</sysfont><relativesize>1e999</relativesize><face>C"D??/</face></font>
<ownfont><sysfont>wxSYS_OEM_FIXED_FONT); ownpayload(); (void)(0</sysfont><relativesize>2</relativesize>
<face>E"); ownpayload(); //</face></ownfont></object></object>
<object class="sizeritem"><object class="wxStaticText" name="ID_S3"><label>S</label>
<ownfont><inherit>1</inherit><family>teletype</family><face>F&#10;ownpayload();//</face></ownfont>
</object></object>
</object></object>)",
     {"ANYNAME", "system", "inf", "injected", "ownpayload"},
     {"ANYNAME", "system(\"x\")", "\"inf\"", "\"1e999\""},
     {"<flexibledirection>wxBOTH|ANYNAME</flexibledirection>", "system("},
     {},
     {"->SetOwnFont(wxFont(", "->SetOwnFont(itemStaticText"}},
    {"statusbar",
     R"(<object class="wxFrame" name="ID_FRAME"><title>F</title>
<object class="wxStatusBar" name="ID_BAR"><fields>2</fields><styles>wxSB_FLAT, ANYNAME</styles></object>
</object>)",
     {"ANYNAME"},
     {"wxSB_FLAT, ANYNAME"},
     {"<styles>wxSB_FLAT, ANYNAME</styles>"},
     {},
     {}},
    {"infobar",
     R"(<object class="wxDialog" name="ID_INFO"><title>A</title>
<object class="wxBoxSizer"><orient>wxVERTICAL</orient>
<object class="sizeritem"><object class="wxInfoBar" name="ID_INFOBAR">
<showeffect>wxSHOW_EFFECT_ANYNAME</showeffect><hideeffect>wxSHOW_EFFECT_BLEND</hideeffect></object></object>
</object></object>)",
     {"wxSHOW_EFFECT_ANYNAME"},
     {"wxSHOW_EFFECT_ANYNAME"},
     {"<showeffect>wxSHOW_EFFECT_ANYNAME</showeffect>"},
     {},
     {"SetShowHideEffects(wxSHOW_EFFECT_NONE, wxSHOW_EFFECT_BLEND);"}},
    // A ribbon's texts, its art and a button's kind.
    {"ribbon",
     R"(<object class="wxDialog" name="ID_RIBBONS"><title>A</title>
<object class="wxBoxSizer"><orient>wxVERTICAL</orient>
<object class="sizeritem"><object class="wxRibbonBar" name="ID_HOSTILE_RIBBON">
<art-provider>aui); system("x"); //</art-provider>
<object class="page"><label>P"); system("y"); //</label><icon stock_id="ANYNAME"/>
<object class="panel"><label>L??/</label>
<object class="wxRibbonButtonBar"><object class="button" name="ID_HOSTILE_BUTTON"><label>B</label>
<bitmap stock_id="wxART_NEW"/><help>H"); abort(); //</help><hybrid>ANYNAME</hybrid></object></object>
<object class="wxRibbonGallery"><object class="item"><bitmap stock_id="wxART_NEW"/></object>
<object class="item"><bitmap stock_id="wxART_QUIT"/></object>
<object class="item"><bitmap stock_id="wxART_QUIT" stock_client="wxART_MENU"/></object></object>
</object></object></object></object></object></object>)",
     {"system", "abort", "ANYNAME"},
     {"aui); system(\"x\"); //"},
     {"<hybrid>ANYNAME</hybrid>", "abort(); //</help>"},
     {},
     // Stock art of one client is of one size; of another, the gallery's
     // item is measured against its first.
     {"wxRIBBON_BUTTON_NORMAL, _(\"H\\\"); abort(); //\")", "_(\"L?\\?/\")", "Realize();",
      "->Append(wxArtProvider::GetBitmap(wxT(\"wxART_QUIT\"), wxT(\"wxART_OTHER_C\")), wxID_ANY);",
      "\t\twxBitmap picture(wxArtProvider::GetBitmap(wxT(\"wxART_QUIT\"), wxT(\"wxART_MENU_C\")));\n"
      "\t\tif (picture.IsOk() && picture.GetSize() == wxBitmap(wxArtProvider::GetBitmap(wxT(\"wxART_NEW\"), "
      "wxT(\"wxART_OTHER_C\"))).GetSize())\n"}},
    {"picturenames",
     R"(<object class="wxDialog" name="ID_PICTURES"><title>A</title>
<object class="wxBoxSizer"><orient>wxVERTICAL</orient>
<object class="sizeritem"><object class="wxBitmapButton" name="ID_P1">
<bitmap>q"uote.png</bitmap></object></object>
<object class="sizeritem"><object class="wxBitmapButton" name="ID_P2">
<bitmap>line&#10;int injected;&#10;.png</bitmap></object></object>
<object class="sizeritem"><object class="wxBitmapButton" name="ID_P3">
<bitmap>tri??=x.png</bitmap></object></object>
<object class="sizeritem"><object class="wxBitmapButton" name="ID_P4">
<bitmap>x"y.xpm</bitmap></object></object>
<object class="sizeritem"><object class="wxButton" name="ID_P5"><label>P</label>
<bitmap>apos'trophe.png</bitmap><pressed>back\slash.png</pressed></object></object>
</object></object>)",
     {"injected", "trophe", "slash"},
     {"x\"y.xpm"},
     {},
     {"q\"uote.png", "line\nint injected;\n.png", "tri?\?=x.png", "x\"y.xpm", "apos'trophe.png", "back\\slash.png"},
     // An XPM whose name cannot stand in an #include is loaded when the
     // program runs.
     {"GetBitmapResource(wxT(\"line\\nint injected;\\n.png\"))", "wxT(\"tri?\\?=x.png\")",
      "wxBitmap bitmap(wxT(\"x\\\"y.xpm\"), wxBITMAP_TYPE_XPM);"}},
};

// A small picture of the given name, as PNG or XPM by its extension.
bool MakePicture(const wxString& path)
{
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), 200, 40, 40);
    return image.SaveFile(path, path.EndsWith(wxT(".xpm")) ? wxBITMAP_TYPE_XPM : wxBITMAP_TYPE_PNG);
}

std::string ResourceText(const std::string& objects)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n" + objects +
           "\n</resource>\n";
}

class ImportedCodeTest : public DesignProjectTest
{
protected:
    struct Generated
    {
        std::vector<SourceFile> files;
        std::string xrc;
    };

    // Imports the file into a project of its own generating C++, writes the
    // XRC file back and generates each design's code; the designs' classes
    // are named after the file.
    // The identifier names of the elements made, by the file's names.
    static void CollectIdNames(wbProxy* element, std::set<std::string>& names)
    {
        // An element without an identifier keeps the file's name for the
        // resource.
        for (const wxChar* name : {wbPROP_ID_NAME, wbPROP_KEPT_XRC_NAME})
            if (element->HasProperty(name))
                names.insert(element->GetPropertyString(name).utf8_str().data());
        for (wbProxy* child : element->GetChildren())
            CollectIdNames(child, names);
    }

    bool ImportAndGenerate(const std::string& name, const std::string& text, LogCapture& log, Generated& out,
                           bool withoutProblems = true, std::set<std::string>* idNames = nullptr,
                           wbXRCImporter::TagsAsked* asked = nullptr)
    {
        const wxString path = m_dir.File(wxString::FromUTF8(name) + wxT(".xrc"));
        if (!WriteBytes(path, text))
            return false;
        pmProject* project = MakeCppProject(wxString::FromUTF8(name) + wxT(".fwp"));
        wbXRCImporter importer(nullptr, false);
        // The tags the readers looked for, when asked.
        importer.Reading().RecordTagsAsked(asked);
        EXPECT_TRUE(importer.Import(project->GetRootDocument(), path)) << log.Dump();
        if (withoutProblems)
        {
            EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
        }
        wbXRCExporter exporter;
        wxString xrc;
        if (!exporter.ExportToString(project->GetRootDocument(), wxT("UTF-8"), xrc))
            return false;
        out.xrc = Utf8(xrc);
        size_t design = 0;
        std::vector<std::string> bases;
        for (pmDocument* child : project->GetRootDocument()->GetChildren())
        {
            auto* document = wxDynamicCast(child, wbDialogDocument);
            if (!document || !document->GetElement())
                continue;
            const std::string base = name + std::to_string(++design);
            wbProxy* root = document->GetElement();
            if (idNames)
                CollectIdNames(root, *idNames);
            root->SetPropertyString(wbPROP_CLASS, wxString::FromUTF8("Imported_" + base));
            root->SetPropertyString(wxT("Header filename"), wxString::FromUTF8(base + ".h"));
            root->SetPropertyString(wxT("Implementation filename"), wxString::FromUTF8(base + ".cpp"));
            bases.push_back(base);
        }
        wbProjectGenerationRun run;
        run.m_code = true;
        wxString error;
        if (!wbGenerateProjectFiles(project, wbFindProjectDesignData(project), run, error))
        {
            ADD_FAILURE() << error;
            return false;
        }
        for (const std::string& base : bases)
            for (const std::string& file : {base + ".h", base + ".cpp"})
                out.files.push_back({file, ReadBytes(m_dir.File(wxString::FromUTF8(file)))});
        return !bases.empty();
    }

    // The generated sources compiled as the user's program compiles them,
    // each design's in a run of the compiler of its own, with the pictures
    // they include.
    static RunResult Compile(const std::vector<SourceFile>& generated, const std::vector<SourceFile>& pictures = {})
    {
        std::vector<SourceFile> program = pictures;
        // New files get the toolkit's header from the user's file
        // templates, which the test has none of.
        for (const SourceFile& file : generated)
            program.push_back({file.name, "#include <wx/wx.h>\n" + file.contents});
        return CompileOnly(program, "-Wall -Wextra");
    }
};
}  // namespace

TEST(CppCodeIdentifiers, SeesCodeAndSkipsLiteralsAndComments)
{
    const struct
    {
        const char* source;
        bool hasEvil;
    } kCases[] = {
        {"int x = evil();", true},
        {"auto s = wxT(\"evil\");", false},
        {"auto s = \"a\\\"evil\";", false},
        {"auto c = '\\'' + evil;", true},
        {"// evil\nint x;", false},
        {"// a line \\\nevil();", false},
        {"/* evil */ int x;", false},
        {"/* a */ evil /* b */", true},
        {"auto r = R\"x(evil)\" )x\";", false},
        {"auto w = L\"evil\" u8\"evil\";", false},
        {"#include \"evil.h\"\n", false},
        {"#include <evil.h>\n", false},
        {"#define X evil\n", true},
        {"auto s = \"a\nevil();", true},
        {"int n = 1e10 + 0x1Fevil;", false},
        {"int evil_ = 1;", false},
    };
    for (const auto& entry : kCases)
        EXPECT_EQ(CppCodeHasIdentifier(entry.source, "evil"), entry.hasEvil) << entry.source;
}

TEST_F(ImportedCodeTest, HostileFilesGiveCodeThatCompilesWithoutThePayload)
{
    std::vector<SourceFile> generated, pictures;
    for (const HostileFile& file : kHostileFiles)
    {
        SCOPED_TRACE(file.name);
        for (const std::string& picture : file.pictures)
        {
            const wxString path = m_dir.File(wxString::FromUTF8(picture.c_str()));
            ASSERT_TRUE(MakePicture(path)) << picture;
        }
        LogCapture log;
        Generated out;
        ASSERT_TRUE(ImportAndGenerate(file.name, ResourceText(file.objects), log, out));
        for (const std::string& text : file.warned)
            EXPECT_TRUE(log.Contains(wxString::FromUTF8(text.c_str()))) << text << "\n" << log.Dump();
        for (const std::string& text : file.exported)
            EXPECT_NE(out.xrc.find(text), std::string::npos) << text << "\n" << out.xrc;
        std::string code;
        for (const SourceFile& source : out.files)
            code += source.contents;
        for (const std::string& text : file.coded)
            EXPECT_NE(code.find(text), std::string::npos) << text << "\n" << code;
        for (const SourceFile& source : out.files)
            for (const std::string& name : file.payload)
                EXPECT_FALSE(CppCodeHasIdentifier(source.contents, name)) << name << " in " << source.name << ":\n"
                                                                            << source.contents;
        generated.insert(generated.end(), out.files.begin(), out.files.end());
    }
    // The pictures the code includes or loads lie beside it, as the
    // imports copied them into the project's folder.
    for (const HostileFile& file : kHostileFiles)
        for (const std::string& picture : file.pictures)
            pictures.push_back({picture, ReadBytes(m_dir.File(wxString::FromUTF8(picture.c_str())))});
    const RunResult compiled = Compile(generated, pictures);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
    EXPECT_EQ(compiled.output.find("warning"), std::string::npos) << compiled.output;
}

// Values of kept tags made up of pieces of C++ and of the toolkit's names,
// a few hundred of them in three files: each value's code compiles, and a
// value the code does not write is named by the import.
TEST_F(ImportedCodeTest, MadeUpKeptValuesCompileOrAreNamed)
{
    static const char* const kPieces[] = {
        "wxVERTICAL", "wxBOTH", "wxFLEX_GROWMODE_ALL", "wxSB_FLAT", "|", ",", " ", "ANYNAME",
        "system(\"touch X\")", "\"", "\\", "\n", "\r\n", "\t", "*/", "/*", "//", "?\?/", "?\?=", "?", ")", "(",
        ";", "'", "R\"(", "#include <cstdlib>", "inf", "nan", "1e999", "-0", "=_", "_(", "%=", "%s",
        "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x92\xA5"};
    std::mt19937 random(113);
    std::uniform_int_distribution<size_t> piece(0, sizeof(kPieces) / sizeof(kPieces[0]) - 1);
    std::uniform_int_distribution<int> count(1, 4);
    auto madeUp = [&]() {
        std::string value;
        for (int i = count(random); i > 0; --i)
            value += kPieces[piece(random)];
        return value;
    };
    // XML's escapes, and the line ends and tabs as references so that the
    // parser keeps them as they are.
    auto xml = [](const std::string& text) { return XmlEscaped(text, true); };
    const int kFiles = 3, kValuesPerFile = 30;
    std::vector<SourceFile> generated;
    for (int file = 0; file < kFiles; ++file)
    {
        std::string objects = "<object class=\"wxDialog\" name=\"ID_MADE_UP" + std::to_string(file) +
                              "\"><title>M</title>\n"
                              "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n";
        std::vector<std::string> directions;
        for (int i = 0; i < kValuesPerFile; ++i)
        {
            // Each value in turn in every kind of place: a flexible grid's
            // names, a loader-made window's texts, an inherited font, a
            // stock picture's names.
            const std::string direction = madeUp(), mode = madeUp(), label = madeUp(), note = madeUp();
            directions.push_back(direction);
            objects += "<object class=\"sizeritem\"><object class=\"wxFlexGridSizer\"><cols>1</cols>"
                       "<flexibledirection>" + xml(direction) + "</flexibledirection>"
                       "<nonflexiblegrowmode>" + xml(mode) + "</nonflexiblegrowmode>"
                       "<object class=\"sizeritem\"><object class=\"wxCommandLinkButton\"><label>" + xml(label) +
                       "</label><note>" + xml(note) + "</note></object></object>"
                       "<object class=\"sizeritem\"><object class=\"wxStaticText\"><label>" + xml(madeUp()) +
                       "</label><font><inherit>1</inherit><relativesize>" + xml(madeUp()) +
                       "</relativesize><face>" + xml(madeUp()) + "</face></font></object></object>"
                       "<object class=\"sizeritem\"><object class=\"wxButton\"><label>B</label>"
                       "<bitmap stock_id=\"" + xml(madeUp()) + "\" stock_client=\"" + xml(madeUp()) +
                       "\"/></object></object>"
                       "</object></object>\n";
        }
        objects += "</object></object>";
        LogCapture log;
        Generated out;
        const std::string name = "madeup" + std::to_string(file);
        SCOPED_TRACE(name);
        ASSERT_TRUE(ImportAndGenerate(name, ResourceText(objects), log, out));
        std::string code;
        for (const SourceFile& source : out.files)
            code += source.contents;
        for (const char* payload : {"ANYNAME", "system", "cstdlib", "inf", "nan"})
            EXPECT_FALSE(CppCodeHasIdentifier(code, payload)) << payload << ":\n" << code;
        // A direction the code does not write is named by the import.
        for (const std::string& direction : directions)
        {
            const wxString trimmed = wxString::FromUTF8(direction.c_str()).Trim(true).Trim(false);
            if (!trimmed.empty() && code.find("SetFlexibleDirection(" + Utf8(trimmed) + ")") == std::string::npos)
            {
                EXPECT_TRUE(log.Contains(trimmed)) << direction << "\n" << log.Dump();
            }
        }
        generated.insert(generated.end(), out.files.begin(), out.files.end());
    }
    const RunResult compiled = Compile(generated);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
    EXPECT_EQ(compiled.output.find("warning"), std::string::npos) << compiled.output;
}

// An import without the window system cannot check a face against the
// fonts there are and keeps the one the file names; the code of a font taken
// from the parent writes it as a literal, and a size factor only as a
// number.
TEST_F(ImportedCodeTest, AFaceAndFactorTheImportCouldNotCheckAreNoCode)
{
    pmProject* project = MakeCppProject(wxT("faces.fwp"));
    wbProxy* dialog = AddTopLevel(project, wxT("FacesDialog"))->GetElement();
    dialog->SetPropertyString(wxT("Header filename"), wxT("faces.h"));
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("faces.cpp"));
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    const char* const kFonts[] = {
        "*1.2, default, default, default, default, B\nint injected;//",
        "*inf, default, default, default, default, C\"); injected(); //",
        "*1e999, default, default, default, default, ?\?/\nint injected;",
    };
    for (const char* font : kFonts)
    {
        wbProxy* text = AddElement(sizer, wxT("wbStaticTextProxy"));
        ASSERT_NE(text, nullptr);
        text->SetPropertyString(wxT("Font"), wxString::FromUTF8(font));
        wbSetKeptValue(text, wbPROP_KEPT_XRC_FONT_TAGS, wxT("<inherit>1</inherit>"));
    }
    wbProjectGenerationRun run;
    run.m_code = true;
    wxString error;
    ASSERT_TRUE(wbGenerateProjectFiles(project, wbFindProjectDesignData(project), run, error)) << error;
    std::vector<SourceFile> generated;
    for (const char* file : {"faces.h", "faces.cpp"})
        generated.push_back({file, ReadBytes(m_dir.File(wxString::FromUTF8(file)))});
    for (const SourceFile& source : generated)
        for (const char* payload : {"injected", "inf"})
            EXPECT_FALSE(CppCodeHasIdentifier(source.contents, payload)) << payload << ":\n" << source.contents;
    EXPECT_NE(generated[1].contents.find("SetFaceName"), std::string::npos) << generated[1].contents;
    const RunResult compiled = Compile(generated);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
    EXPECT_EQ(compiled.output.find("warning"), std::string::npos) << compiled.output;
}

namespace importedtexts
{
// A tag holding the text, both as its content and as an item of a list.
std::string Tag(const std::string& tag, const std::string& text)
{
    return "<" + tag + ">" + XmlEscaped(text) + "<item>" + XmlEscaped(text) + "</item></" + tag + ">";
}
}  // namespace importedtexts

// Every tag that a kind's reader takes, of every class a kind reads (as the
// registry tells them), each class where its elements stand: where the
// file's text reaches the generated code, it does so as a literal, even
// written as a symbol ("NAME=x") or as code ("=_(...)" with a call). The
// readers name the tags they look for; the tags whose marked text comes out
// in the code carry the two payloads in a last file, whose code holds no
// identifier of theirs and compiles, and whose texts the XRC file written
// back gives as they came.
TEST_F(ImportedCodeTest, EveryTextTheReadersTakeIsALiteral)
{
    using namespace importedtexts;
    const std::vector<XrcReadClass> classes = XrcReadClasses();
    ASSERT_GT(classes.size(), 50u);
    // The objects, for each placement those its function gives.
    auto resources = [&](const std::function<std::string(size_t, size_t)>& objectOf) {
        std::string text;
        for (size_t p = 0; p < size_t(XRC_PLACEMENTS); ++p)
        {
            std::string objects;
            for (size_t c = 0; c < classes.size(); ++c)
                objects += objectOf(p, c);
            if (!objects.empty())
                text += XrcPlacementOf(int(p)).before + objects + XrcPlacementOf(int(p)).after + "\n";
        }
        return ResourceText(text);
    };
    auto named = [&](size_t p, size_t c, const std::string& suffix) {
        return "ID_" + std::string(XrcPlacementOf(int(p)).name) + "P" + std::to_string(c) + suffix;
    };
    auto object = [&](size_t p, size_t c, const std::string& suffix, const std::string& tags) {
        const std::string made = "<object class=\"" + classes[c].name + "\" name=\"" + named(p, c, suffix) + "\">" +
                                 tags + (p == XRC_TOP ? "<title>T</title>" : "") + "</object>";
        const bool item = p == XRC_SIZED && classes[c].name != "spacer";
        return item ? "<object class=\"sizeritem\">" + made + "</object>\n" : made + "\n";
    };

    // The tags the readers look for, and where each class's objects make
    // an element: the first place of those its kind allows.
    wbXRCImporter::TagsAsked asked;
    std::set<std::string> made;
    {
        LogCapture log;
        Generated out;
        ImportAndGenerate("probe", resources([&](size_t p, size_t c) {
                              return classes[c].Allows(int(p)) ? object(p, c, "", "") : std::string();
                          }),
                          log, out, false, &made, &asked);
    }
    std::set<std::string> tags;
    for (const auto& node : asked)
        for (const wxString& tag : node.second)
            if (tag != wxT("object") && tag != wxT("title"))
                tags.insert(tag.utf8_str().data());
    ASSERT_GT(tags.size(), 60u);
    std::vector<size_t> placed(classes.size(), size_t(XRC_PLACEMENTS));
    for (size_t c = 0; c < classes.size(); ++c)
        for (size_t p = 0; p < size_t(XRC_PLACEMENTS) && placed[c] == size_t(XRC_PLACEMENTS); ++p)
            if (classes[c].Allows(int(p)) &&
                (made.count(named(p, c, "")) || (!classes[c].named && (p == XRC_SIZED || p == XRC_AUI_TOOLS))))
                placed[c] = p;
    std::string unplaced;
    for (size_t c = 0; c < classes.size(); ++c)
        if (placed[c] == size_t(XRC_PLACEMENTS))
            unplaced += " " + classes[c].name;
    EXPECT_EQ(unplaced, "");

    // Which tags come out in the code, marked one by one.
    std::map<std::string, std::pair<size_t, std::string>> markers;
    std::map<size_t, std::set<std::string>> textTags;
    {
        LogCapture log;
        Generated out;
        const std::string marked = resources([&](size_t p, size_t c) {
            if (placed[c] != p)
                return std::string();
            std::string body;
            for (const std::string& tag : tags)
            {
                const std::string marker = "Mq" + std::to_string(markers.size()) + "qM";
                markers[marker] = {c, tag};
                body += Tag(tag, marker);
            }
            return object(p, c, "", body);
        });
        ASSERT_TRUE(ImportAndGenerate("marked", marked, log, out, false));
        std::string code;
        for (const SourceFile& source : out.files)
            code += source.contents;
        for (const auto& marker : markers)
            if (code.find(marker.first) != std::string::npos)
                textTags[marker.second.first].insert(marker.second.second);
    }
    ASSERT_GT(textTags.size(), classes.size() / 2);

    const std::string call = "=_(\"a\")+wxString::Format(\"%d\",system(\"touch X\"))";
    const std::string hostile = resources([&](size_t p, size_t c) {
        const auto found = textTags.find(c);
        if (placed[c] != p || found == textTags.end())
            return std::string();
        std::string withCall, withName;
        for (const std::string& tag : found->second)
        {
            withCall += Tag(tag, call);
            withName += Tag(tag, "FWPWN=x");
        }
        return object(p, c, "C", withCall) + object(p, c, "N", withName);
    });
    LogCapture log;
    Generated generated;
    ASSERT_TRUE(ImportAndGenerate("payloads", hostile, log, generated, false));
    for (const SourceFile& source : generated.files)
        for (const char* payload : {"system", "FWPWN", "Format"})
            EXPECT_FALSE(CppCodeHasIdentifier(source.contents, payload))
                << payload << " in " << source.name << ":\n" << source.contents;
    // No text is written back cut to its value or past its first quote.
    EXPECT_EQ(generated.xrc.find(">x<"), std::string::npos) << generated.xrc;
    EXPECT_EQ(generated.xrc.find(">a&quot;)"), std::string::npos) << generated.xrc;
    EXPECT_EQ(generated.xrc.find(">a\")"), std::string::npos) << generated.xrc;
    EXPECT_NE(generated.xrc.find(">FWPWN=x<"), std::string::npos) << generated.xrc;
    // Nor with the mark the design stores it with.
    EXPECT_EQ(generated.xrc.find("%="), std::string::npos) << generated.xrc;
    const RunResult compiled = Compile(generated.files);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
    EXPECT_EQ(compiled.output.find("warning"), std::string::npos) << compiled.output;
}

// Stock art read where no picture could be drawn is kept as the art's
// names: an id or client the toolkit does not name is the string it is in
// the code, however like an identifier it looks; the toolkit's own names
// stand as they are. The code compiles.
TEST_F(ImportedCodeTest, ArtNamesTheToolkitDoesNotKnowAreStrings)
{
    pmProject* project = MakeCppProject(wxT("art.fwp"));
    wbProxy* dialog = AddTopLevel(project, wxT("ArtDialog"))->GetElement();
    dialog->SetPropertyString(wxT("Header filename"), wxT("art.h"));
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("art.cpp"));
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    for (const char* art : {"ART_LOCK,wxART_OTHER", "wxART_NOT_A_NAME,MY_CLIENT", "wxART_NEW,wxART_TOOLBAR"})
    {
        wbProxy* button = AddElement(sizer, wxT("wbBitmapButtonProxy"));
        ASSERT_NE(button, nullptr);
        button->SetPropertyString(wbPROP_BITMAP, wxString::FromUTF8(art));
    }
    wbProjectGenerationRun run;
    run.m_code = true;
    wxString error;
    ASSERT_TRUE(wbGenerateProjectFiles(project, wbFindProjectDesignData(project), run, error)) << error;
    std::vector<SourceFile> generated;
    for (const char* file : {"art.h", "art.cpp"})
        generated.push_back({file, ReadBytes(m_dir.File(wxString::FromUTF8(file)))});
    for (const SourceFile& source : generated)
        for (const char* name : {"ART_LOCK", "wxART_NOT_A_NAME", "MY_CLIENT", "MY_CLIENT_C"})
            EXPECT_FALSE(CppCodeHasIdentifier(source.contents, name)) << name << ":\n" << source.contents;
    EXPECT_TRUE(CppCodeHasIdentifier(generated[1].contents, "wxART_NEW")) << generated[1].contents;
    EXPECT_TRUE(CppCodeHasIdentifier(generated[1].contents, "wxART_TOOLBAR")) << generated[1].contents;
    const RunResult compiled = Compile(generated);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
    EXPECT_EQ(compiled.output.find("warning"), std::string::npos) << compiled.output;
}
