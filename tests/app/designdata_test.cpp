// The designer's per-project values: defaults, their order in the project
// file, and reading them back, older names included.
#include <gtest/gtest.h>

#include <wx/variant.h>

#include "model/designdata.h"

namespace
{
// Checks the list of named values that a design's settings are written as, and that reading such a
// list restores them. Values collects the list from an object, and ReadBack feeds a list one value
// at a time into a new object. Together they make a round trip whose two lists can be compared.
// The tests cover the defaults and their positions, a full round trip with changed settings, and
// the older names that still set newer fields.
std::vector<wxVariant> Values(const wbDialogModuleClientData& data)
{
    std::vector<wxVariant> values;
    data.AppendValues(values);
    return values;
}

wbDialogModuleClientData ReadBack(const std::vector<wxVariant>& values)
{
    // Reading starts from the defaults, so a value that is accepted but not stored shows up as a
    // difference whenever it was not the default.
    wbDialogModuleClientData data;
    for (const wxVariant& value : values)
        EXPECT_TRUE(data.ReadValue(value)) << value.GetName();
    return data;
}
}  // namespace

TEST(DesignData, DefaultsAndOrderOfTheProjectFile)
{
    wbDialogModuleClientData data;
    std::vector<wxVariant> values = Values(data);
    // The count is asserted first because the checks below index up to 40. A value added to or
    // taken from the list changes this number, and it may shift the positions checked here.
    ASSERT_EQ(55u, values.size());
    EXPECT_EQ("xrc_filename", values.front().GetName());
    EXPECT_EQ("image_mode", values[1].GetName());
    EXPECT_EQ("user_name", values[9].GetName());
    EXPECT_EQ("resource_archive", values[39].GetName());
    EXPECT_EQ("text_file_type", values[40].GetName());
    EXPECT_EQ("xrc_use_name_property", values.back().GetName());

    struct Expect
    {
        const char* name;
        const char* type;
        const char* text;
    };
    // A selection of the values, not all of them. Each is looked up by name, so the order of this
    // table doesn't matter.
    const Expect expected[] = {
        {"image_mode", "long", "0"},
        {"working_mode", "long", "1"},
        {"use_help_text_for_tooltips", "bool", "1"},
        {"translate_strings", "bool", "1"},
        {"current_platform", "string", "<All platforms>"},
        {"target_wx_version", "string", "<Any>"},
        {"app_kind", "string", "Standard"},
        {"cpp_function_declaration_comment", "string", "\t/// %BODY%\n"},
        {"resource_class_name", "string", "AppResources"},
        {"app_class_name", "string", "Application"},
        {"source_encoding", "string", "iso-8859-1"},
        {"xrc_encoding", "string", "utf-8"},
        {"project_encoding", "string", "utf-8"},
        {"indent_size", "long", "4"},
        {"whitespace_after_return_type", "string", " "},
        {"archive_xrc_files", "bool", "1"},
        {"always_generate_xrc", "bool", "1"},
        {"xrc_retain_relative_paths", "bool", "1"},
    };
    for (const Expect& e : expected)
    {
        auto it = std::find_if(values.begin(), values.end(),
                               [&](const wxVariant& v) { return v.GetName() == e.name; });
        // A missing name ends the test here, before the end iterator would be dereferenced.
        ASSERT_NE(values.end(), it) << e.name;
        EXPECT_EQ(wxString(e.type), it->GetType()) << e.name;
        // A bool is written as 1 or 0 by the test itself, so the table can hold plain text for
        // every type.
        wxString text = it->GetType() == "bool" ? wxString(it->GetBool() ? "1" : "0")
                                                : it->MakeString();
        EXPECT_EQ(wxString::FromUTF8(e.text), text) << e.name;
    }

    wxString header = data.m_cppHeaderComment;
    // The default keeps the placeholder as it is; nothing has been filled in at this point. The
    // frame is a line of 77 slashes at both ends, with an empty line after the last.
    EXPECT_TRUE(header.StartsWith(wxString('/', 77) + "\n// Name:        %HEADER-FILENAME%\n"));
    EXPECT_TRUE(header.EndsWith(wxString('/', 77) + "\n\n"));
    EXPECT_NE(wxNOT_FOUND, data.m_cppSymbolsFileComment.Find("// Purpose:     Symbols file\n"));
    EXPECT_TRUE(data.m_cppImplementationPreamble.StartsWith(
        "// For compilers that support precompilation, includes \"wx/wx.h\".\n"));
}

TEST(DesignData, EveryValueReadsBackEqual)
{
    wbDialogModuleClientData data;
    // Values unlike every default, empty texts and a one-tab text included.
    data.m_xrcFilename = "all.xrc";
    data.m_imageMode = 2;
    data.m_inlineImages = true;
    data.m_workingMode = 3;
    data.m_useHelpTextForTooltips = false;
    data.m_translateStrings = false;
    data.m_makeUnicodeStrings = false;
    data.m_extractStrings = true;
    data.m_useTwoStepConstruction = true;
    data.m_useEnums = true;
    data.m_generateForXrced = true;
    data.m_generateVirtualEventHandlers = true;
    data.m_useSizerPixelCompatibility = true;
    data.m_userName = "Ann Author";
    data.m_copyrightString = "(c) Ann";
    data.m_resourcePrefix = "memory:";
    data.m_currentPlatform = "Linux";
    data.m_targetWxVersion = "3.2";
    data.m_appKind = "Embedded";
    // An empty text has to come back empty and not as the long default header.
    data.m_cppHeaderComment = "";
    data.m_cppFunctionDeclarationComment = "";
    data.m_resourceClassName = "Res";
    data.m_generateAppClass = true;
    data.m_appClassName = "MyApp";
    data.m_configuration = "Debug";
    data.m_sourceEncoding = "<System>";
    data.m_textFileType = 2;
    data.m_indentSize = 8;
    data.m_useTabs = true;
    // A text of white space only must survive untrimmed; the default is a single space.
    data.m_whitespaceAfterReturnType = "\t";
    data.m_resourceArchive = "res.zip";
    data.m_useResourceArchive = true;
    data.m_resourceXrcCpp = "res.cpp";
    data.m_useGeneratedXrcCpp = true;
    data.m_archiveXrcFiles = false;
    data.m_archiveImageFiles = false;
    data.m_archiveAllImageFiles = true;
    data.m_xrcRetainRelativePaths = false;
    data.m_xrcGenerateIdTags = true;
    data.m_xrcUseNameProperty = true;
    data.m_alwaysGenerateXrc = false;
    data.m_useIdNameForName = true;

    std::vector<wxVariant> written = Values(data);
    std::vector<wxVariant> again = Values(ReadBack(written));
    // With equal sizes one index can walk both lists.
    ASSERT_EQ(written.size(), again.size());
    for (size_t i = 0; i < written.size(); ++i)
    {
        // Comparing two variants compares type and value but not the name, so the names are
        // checked separately.
        EXPECT_EQ(written[i].GetName(), again[i].GetName());
        EXPECT_TRUE(written[i] == again[i]) << written[i].GetName();
    }
}

TEST(DesignData, OlderNamesAndForeignNames)
{
    struct Case
    {
        std::vector<wxVariant> values;
        long imageMode;
        long workingMode;
    };
    // The older names are switches that map to modes: true for convert_images_to_xpm gives image
    // mode 1, and true for generate_cpp_for_xrc gives working mode 2. False leaves the defaults, 0
    // and 1. In the last two cases the newer name is read after the older one and wins: working
    // mode goes from 2 to 3, image mode from 1 to 2.
    const Case cases[] = {
        {{wxVariant(true, "convert_images_to_xpm")}, 1, 1},
        {{wxVariant(false, "convert_images_to_xpm")}, 0, 1},
        {{wxVariant(true, "generate_cpp_for_xrc")}, 0, 2},
        {{wxVariant(false, "generate_cpp_for_xrc")}, 0, 1},
        {{wxVariant(true, "generate_cpp_for_xrc"), wxVariant(3L, "working_mode")}, 0, 3},
        {{wxVariant(true, "convert_images_to_xpm"), wxVariant(2L, "image_mode")}, 2, 1},
    };
    for (const Case& c : cases)
    {
        // Each case needs a new object, or modes set by the case before would remain.
        wbDialogModuleClientData data;
        for (const wxVariant& value : c.values)
            EXPECT_TRUE(data.ReadValue(value));
        EXPECT_EQ(c.imageMode, data.m_imageMode);
        EXPECT_EQ(c.workingMode, data.m_workingMode);
    }
    wbDialogModuleClientData data;
    // A name that isn't one of these settings is refused with false, which lets a caller tell
    // foreign values from its own.
    EXPECT_FALSE(data.ReadValue(wxVariant(wxString("x"), "some_other_module_value")));
}
