/*
 * Maps the designer's project settings to named values in the project file and back, and hands
 * them to the rest of the program. One table, Fields(), ties each stored name to a member of
 * wbProjectGenerationSettings; AppendValues walks it to write and ReadValue searches it to read,
 * converting each value to the member's type and holding numbers to their range. The functions at
 * the end attach the data to a project, find it again by its class, and copy parts of it into the
 * structures used for text files and code generation.
 */
#include "model/designdata.h"

#include "framework/variantarray.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/variant.h>

#include <algorithm>
#include <climits>

#include "base/files/textfile.h"
#include "base/services.h"

#include "framework/project.h"
#include "model/modelservices.h"
#include "model/proxy.h"

// Supplies the class information that wxDynamicCast and the project's client data store rely on
// below. It does not let the class be created by name.
wxIMPLEMENT_CLASS(wbDialogModuleClientData, wxObject);

namespace
{
using Data = wbProjectGenerationSettings;

// One value of the project file and the member that holds it; a number
// with the range the program takes.
struct Field
{
    // Exactly one of the three member pointers is set. AppendValues and ReadValue test text, then
    // number, and take flag without a test, so an entry with none set would dereference a null
    // member pointer.
    const char* name;
    wxString Data::*text;
    long Data::*number;
    bool Data::*flag;
    // Both limits are inclusive and matter for numbers only.
    long lowest = 0;
    long highest = 0;
};

Field S(const char* name, wxString Data::*member) { return {name, member, nullptr, nullptr}; }
Field L(const char* name, long Data::*member, long lowest, long highest)
{
    return {name, nullptr, member, nullptr, lowest, highest};
}
Field B(const char* name, bool Data::*member) { return {name, nullptr, nullptr, member}; }

// In the order they are written to the project file.
const std::vector<Field>& Fields()
{
    // The names are the file format: renaming one makes ReadValue refuse the value in existing
    // projects. The order matters too, because generate_cpp_for_xrc sets the working mode when
    // read and must stay ahead of working_mode, which then has the last word. A new setting needs
    // an entry here to be saved and loaded at all.
    static const std::vector<Field> fields = {
        S("xrc_filename", &Data::m_xrcFilename),
        L("image_mode", &Data::m_imageMode, wbIMAGE_MODE_LOAD_FILE, wbIMAGE_MODE_CONVERT_TO_C_DATA),
        B("inline_images", &Data::m_inlineImages),
        B("generate_cpp_for_xrc", &Data::m_generateCppForXrc),
        L("working_mode", &Data::m_workingMode, wbWORKING_MODE_CPP, wbWORKING_MODE_XRC),
        B("use_help_text_for_tooltips", &Data::m_useHelpTextForTooltips),
        B("translate_strings", &Data::m_translateStrings),
        B("make_unicode_strings", &Data::m_makeUnicodeStrings),
        B("extract_strings", &Data::m_extractStrings),
        S("user_name", &Data::m_userName),
        S("copyright_string", &Data::m_copyrightString),
        S("resource_prefix", &Data::m_resourcePrefix),
        B("use_two_step_construction", &Data::m_useTwoStepConstruction),
        B("use_enums", &Data::m_useEnums),
        B("use_sizer_pixel_compatibility", &Data::m_useSizerPixelCompatibility),
        B("generate_for_xrced", &Data::m_generateForXrced),
        B("generate_virtual_eventhandlers", &Data::m_generateVirtualEventHandlers),
        S("current_platform", &Data::m_currentPlatform),
        S("target_wx_version", &Data::m_targetWxVersion),
        S("app_kind", &Data::m_appKind),
        S("cpp_header_comment", &Data::m_cppHeaderComment),
        S("cpp_implementation_comment", &Data::m_cppImplementationComment),
        S("cpp_symbols_file_comment", &Data::m_cppSymbolsFileComment),
        S("cpp_header_preamble", &Data::m_cppHeaderPreamble),
        S("cpp_implementation_preamble", &Data::m_cppImplementationPreamble),
        S("cpp_function_declaration_comment", &Data::m_cppFunctionDeclarationComment),
        S("cpp_function_implementation_comment", &Data::m_cppFunctionImplementationComment),
        S("resource_file_header", &Data::m_resourceFileHeader),
        S("resource_file_implementation", &Data::m_resourceFileImplementation),
        S("resource_class_name", &Data::m_resourceClassName),
        S("app_file_header", &Data::m_appFileHeader),
        S("app_file_implementation", &Data::m_appFileImplementation),
        S("app_class_name", &Data::m_appClassName),
        B("generate_app_class", &Data::m_generateAppClass),
        S("external_symbol_filenames", &Data::m_externalSymbolFilenames),
        S("configuration", &Data::m_configuration),
        S("source_encoding", &Data::m_sourceEncoding),
        S("xrc_encoding", &Data::m_xrcEncoding),
        S("project_encoding", &Data::m_projectEncoding),
        S("resource_archive", &Data::m_resourceArchive),
        L("text_file_type", &Data::m_textFileType, 0, 2),
        B("use_tabs", &Data::m_useTabs),
        L("indent_size", &Data::m_indentSize, 0, wbMaxIndentSize),
        S("whitespace_after_return_type", &Data::m_whitespaceAfterReturnType),
        S("resource_xrc_cpp", &Data::m_resourceXrcCpp),
        B("use_resource_archive", &Data::m_useResourceArchive),
        B("use_generated_xrc_cpp", &Data::m_useGeneratedXrcCpp),
        B("always_generate_xrc", &Data::m_alwaysGenerateXrc),
        B("use_id_name_for_name", &Data::m_useIdNameForName),
        B("archive_xrc_files", &Data::m_archiveXrcFiles),
        B("archive_image_files", &Data::m_archiveImageFiles),
        B("archive_all_image_files", &Data::m_archiveAllImageFiles),
        B("xrc_retain_relative_paths", &Data::m_xrcRetainRelativePaths),
        B("xrc_generate_id_tags", &Data::m_xrcGenerateIdTags),
        B("xrc_use_name_property", &Data::m_xrcUseNameProperty),
    };
    return fields;
}

// The name of an older project file for "convert images to XPM".
const char* const kConvertImagesToXpm = "convert_images_to_xpm";

// The words between percent signs stay in the text as placeholders; nothing here fills them in.
// The closing rule is followed by an empty line, which separates the banner from what comes after
// it.
wxString Banner(const wxString& nameLine, const wxString& purpose)
{
    const wxString rule = wxString('/', 77) + "\n";
    return rule + "// Name:        " + nameLine + "\n" + "// Purpose:     " + purpose + "\n" +
           "// Author:      %AUTHOR%\n" + "// Modified by: \n" + "// Created:     %DATE%\n" +
           "// RCS-ID:      \n" + "// Copyright:   %COPYRIGHT%\n" + "// Licence:     \n" + rule +
           "\n";
}

// A value read back as the type its field holds, whatever type the file
// gave it.
wxString AsText(const wxVariant& value)
{
    // A value of another type is turned into its text form, so a number stored where text is
    // expected is still kept.
    return value.GetType() == "string" ? value.GetString() : value.MakeString();
}

// False when the value is no whole number.
bool AsLong(const wxVariant& value, long& number)
{
    return pmVariantToLong(value, number);
}

// A number of the project file that the program cannot take (an indent of
// two thousand million blanks, say) is held to the field's range.
void ReadNumber(const Field& field, const wxVariant& value, long& member)
{
    long number = 0;
    if (!AsLong(value, number))
    {
        // The member is left alone, so it keeps its default or whatever an earlier value in the
        // file gave it, and the warning names that number.
        wxLogWarning(_("The project setting \"%s\" holds \"%s\", which is no whole number; %ld is used."),
                     field.name, AsText(value), member);
        return;
    }
    // Clamps to the nearest limit instead of refusing the value. For text_file_type, with its
    // range of 0 to 2, a stored 7 becomes 2 and a stored -1 becomes 0, each with a warning.
    const long held = std::min(std::max(number, field.lowest), field.highest);
    if (held != number)
        wxLogWarning(_("The project setting \"%s\" holds %ld, outside %ld to %ld; %ld is used."), field.name,
                     number, field.lowest, field.highest, held);
    member = held;
}

// Accepts a real bool, a long where anything but 0 is true, or text. Of texts, only "1" and "true"
// in any letter case count as true; "yes" or an empty text gives false.
bool AsBool(const wxVariant& value)
{
    if (value.GetType() == "bool")
        return value.GetBool();
    if (value.GetType() == "long")
        return value.GetLong() != 0;
    wxString text = AsText(value);
    return text == "1" || text.CmpNoCase("true") == 0;
}
}  // namespace

// Sets only the texts that are built by functions; the other defaults stand beside the members in
// the class. The functions are static, so calling them before the object is complete is fine.
wbProjectGenerationSettings::wbProjectGenerationSettings()
    : m_cppHeaderComment(DefaultHeaderComment()),
      m_cppImplementationComment(DefaultImplementationComment()),
      m_cppSymbolsFileComment(DefaultSymbolsComment()),
      m_cppImplementationPreamble(DefaultImplementationPreamble())
{
}

wxString wbProjectGenerationSettings::DefaultHeaderComment()
{
    return Banner("%HEADER-FILENAME%", "");
}

wxString wbProjectGenerationSettings::DefaultImplementationComment()
{
    return Banner("%SOURCE-FILENAME%", "");
}

wxString wbProjectGenerationSettings::DefaultSymbolsComment()
{
    return Banner("%SYMBOLS-FILENAME%", "Symbols file");
}

wxString wbProjectGenerationSettings::DefaultImplementationPreamble()
{
    // wx/wxprec.h has to come first for precompiled headers to work. It defines WX_PRECOMP when
    // they are in use, and the last block includes wx/wx.h for compilers without them.
    return "// For compilers that support precompilation, includes \"wx/wx.h\".\n"
           "#include \"wx/wxprec.h\"\n\n"
           "#ifdef __BORLANDC__\n#pragma hdrstop\n#endif\n\n"
           "#ifndef WX_PRECOMP\n#include \"wx/wx.h\"\n#endif\n\n";
}

void wbProjectGenerationSettings::AppendValues(std::vector<wxVariant>& values) const
{
    for (const Field& field : Fields())
    {
        // Each value keeps the type of its member and carries the setting's name, which is how
        // ReadValue finds the member again. The old convert_images_to_xpm name is not in the table
        // and so is never written.
        if (field.text)
            values.push_back(wxVariant(this->*field.text, field.name));
        else if (field.number)
            values.push_back(wxVariant(this->*field.number, field.name));
        else
            values.push_back(wxVariant(this->*field.flag, field.name));
    }
}

bool wbProjectGenerationSettings::ReadValue(const wxVariant& value)
{
    const wxString name = value.GetName();
    // This name is handled before the search because the table does not hold it. It shares
    // m_imageMode with image_mode, so if a file has both, the one read later decides; a false
    // value sets the mode back to loading files.
    if (name == kConvertImagesToXpm)
    {
        m_imageMode = AsBool(value) ? wbIMAGE_MODE_CONVERT_TO_XPM : wbIMAGE_MODE_LOAD_FILE;
        return true;
    }
    for (const Field& field : Fields())
    {
        // A name found nowhere in the table changes no setting and ends in the false below, which
        // leaves the value to the caller.
        if (name != field.name)
            continue;
        if (field.text)
            this->*field.text = AsText(value);
        else if (field.number)
            ReadNumber(field, value, this->*field.number);
        else
            this->*field.flag = AsBool(value);
        // The older form of the generation mode; a working_mode that
        // follows in the file replaces it.
        if (field.flag == &Data::m_generateCppForXrc && m_generateCppForXrc)
            m_workingMode = wbWORKING_MODE_CPP_LOADING_XRC;
        return true;
    }
    return false;
}

wbDialogModuleClientData* wbFindProjectDesignData(pmProject* project)
{
    if (!project)
        return nullptr;
    // The cast also yields null when the store has nothing under this class, so callers need just
    // one null check.
    return wxDynamicCast(project->GetClientDataStore().GetData(wxCLASSINFO(wbDialogModuleClientData)),
                         wbDialogModuleClientData);
}

void wbAttachProjectDesignData(pmProject* project, wbDialogModuleClientData* data)
{
    // The project must not be null here, unlike in the lookup above. The key has to be the same
    // class information the lookup uses, or the data would not be found.
    project->GetClientDataStore().SetData(wxCLASSINFO(wbDialogModuleClientData), data);
}

bool wbGetTextFileSettings(const wbProjectGenerationSettings* data, wbTextFileSettings& settings)
{
    // On false the caller's settings stay untouched, so values it filled in beforehand remain in
    // force.
    if (!data)
        return false;
    // The members are long because the table handles every number as one. The values read from a
    // file have been held to small ranges by then, so narrowing them to int loses nothing.
    settings.m_lineEndKind = int(data->m_textFileType);
    settings.m_indentSize = int(data->m_indentSize);
    settings.m_useTabs = data->m_useTabs;
    return true;
}

void wbFillProjectDesignSettings(const wbDialogModuleClientData& data,
                                 wbProjectDesignSettings& settings)
{
    // These are copies: a later change to the data shows up in them only after another call.
    // Settings not listed here have to be reached through the pointer stored at the end.
    settings.m_targetWxVersion = data.m_targetWxVersion;
    settings.m_workingMode = int(data.m_workingMode);
    settings.m_currentPlatform = data.m_currentPlatform;
    settings.m_sizerPixelCompatibility = data.m_useSizerPixelCompatibility;
    settings.m_whitespaceAfterReturnType = data.m_whitespaceAfterReturnType;
    settings.m_translateStrings = data.m_translateStrings;
    settings.m_unicodeStrings = data.m_makeUnicodeStrings;
    settings.m_extractStrings = data.m_extractStrings;
    settings.m_useEnums = data.m_useEnums;
    settings.m_twoStepConstruction = data.m_useTwoStepConstruction;
    settings.m_helpTextForTooltips = data.m_useHelpTextForTooltips;
    settings.m_idNameForName = data.m_useIdNameForName;
    settings.m_sourceEncoding = data.m_sourceEncoding;
    // Stores the address, not a copy, so the data must outlive the settings that point to it.
    settings.m_data = &data;
}

const wbDialogModuleClientData& wbGetDesignData(wbProxy* element)
{
    // One shared object with default values, built on the first call and kept until the program
    // ends, so the returned reference stays valid. It serves both a null element and an element
    // whose project data is missing; callers can't tell from the result which case applied.
    static const wbDialogModuleClientData defaults;
    const wbDialogModuleClientData* data = element ? element->GetModuleClientData() : nullptr;
    return data ? *data : defaults;
}
