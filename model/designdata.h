// The designer's data of one project: the generation settings, templates
// and file names it keeps in the project file, with their defaults.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <vector>

class wxVariant;
class pmDocument;
class pmProject;
class wbProxy;
struct wbProjectDesignSettings;

// Generation modes of a project ("working_mode").
enum
{
    wbWORKING_MODE_CPP = 1,
    wbWORKING_MODE_CPP_LOADING_XRC = 2,
    wbWORKING_MODE_XRC = 3
};

// Image modes ("image_mode").
enum
{
    wbIMAGE_MODE_LOAD_FILE = 0,
    wbIMAGE_MODE_CONVERT_TO_XPM = 1,
    wbIMAGE_MODE_CONVERT_TO_C_DATA = 2
};

// The project's generation settings: how its code, its XRC and the files
// it generates as a whole (resource class, XRC file, resource archive, XRC
// compiled into C++) are written and named, as the project file keeps them.
struct wbProjectGenerationSettings
{
    wbProjectGenerationSettings();

    // Appends one named value per setting, in the order of the project file.
    void AppendValues(std::vector<wxVariant>& values) const;
    // Takes a named value read from the project file; false for a name that
    // is not the designer's.
    bool ReadValue(const wxVariant& value);

    // Default banners and preamble of generated files.
    static wxString DefaultHeaderComment();
    static wxString DefaultImplementationComment();
    static wxString DefaultSymbolsComment();
    static wxString DefaultImplementationPreamble();

    wxString m_xrcFilename;
    long m_imageMode = wbIMAGE_MODE_LOAD_FILE;
    bool m_inlineImages = false;
    bool m_generateCppForXrc = false;
    long m_workingMode = wbWORKING_MODE_CPP;
    bool m_useHelpTextForTooltips = true;
    bool m_translateStrings = true;
    bool m_makeUnicodeStrings = true;
    bool m_extractStrings = false;
    bool m_useTwoStepConstruction = false;
    bool m_useEnums = false;
    bool m_generateForXrced = false;
    bool m_generateVirtualEventHandlers = false;
    bool m_useSizerPixelCompatibility = false;
    wxString m_userName;
    wxString m_copyrightString;
    wxString m_resourcePrefix;
    wxString m_currentPlatform = "<All platforms>";
    wxString m_targetWxVersion = "<Any>";
    wxString m_appKind = "Standard";
    wxString m_cppHeaderComment;
    wxString m_cppImplementationComment;
    wxString m_cppSymbolsFileComment;
    wxString m_cppHeaderPreamble;
    wxString m_cppImplementationPreamble;
    wxString m_cppFunctionDeclarationComment = "\t/// %BODY%\n";
    wxString m_cppFunctionImplementationComment = "\n/*\n * %BODY%\n */\n\n";
    wxString m_resourceFileHeader = "app_resources.h";
    wxString m_resourceFileImplementation = "app_resources.cpp";
    wxString m_resourceClassName = "AppResources";
    wxString m_externalSymbolFilenames;
    bool m_generateAppClass = false;
    wxString m_appClassName = "Application";
    wxString m_appFileHeader = "app.h";
    wxString m_appFileImplementation = "app.cpp";
    wxString m_configuration;
    wxString m_sourceEncoding = "iso-8859-1";
    wxString m_xrcEncoding = "utf-8";
    wxString m_projectEncoding = "utf-8";
    long m_textFileType = 0;
    long m_indentSize = 4;
    bool m_useTabs = false;
    wxString m_whitespaceAfterReturnType = " ";
    wxString m_resourceArchive;
    bool m_useResourceArchive = false;
    wxString m_resourceXrcCpp;
    bool m_useGeneratedXrcCpp = false;
    bool m_archiveXrcFiles = true;
    bool m_archiveImageFiles = true;
    bool m_archiveAllImageFiles = false;
    bool m_xrcRetainRelativePaths = true;
    bool m_xrcGenerateIdTags = false;
    bool m_xrcUseNameProperty = false;
    bool m_alwaysGenerateXrc = true;
    bool m_useIdNameForName = false;
};

// The designer's data of one project, which the design module gives every
// project: its generation settings, and the folders of its tree that the
// designer fills (not kept in the project file).
class wbDialogModuleClientData : public wxObject, public wbProjectGenerationSettings
{
public:
    pmDocument* m_windowsFolder = nullptr;
    pmDocument* m_imagesFolder = nullptr;
    pmDocument* m_sourcesFolder = nullptr;
    bool m_autoSaving = false;

    wxDECLARE_CLASS(wbDialogModuleClientData);
};

// The designer's data of the project, kept in the project's client data
// under the data's own class; null without a project or data.
wbDialogModuleClientData* wbFindProjectDesignData(pmProject* project);
// Gives the project its designer data, which the project owns from then on.
void wbAttachProjectDesignData(pmProject* project, wbDialogModuleClientData* data);

struct wbTextFileSettings;
// The line ends and indentation of generated files that the settings ask
// for; false without settings.
bool wbGetTextFileSettings(const wbProjectGenerationSettings* data, wbTextFileSettings& settings);

// Copies the project's designer data into the settings the element model
// and the code generators read.
void wbFillProjectDesignSettings(const wbDialogModuleClientData& data,
                                 wbProjectDesignSettings& settings);
// The designer data of the element's project, or the defaults without one.
const wbDialogModuleClientData& wbGetDesignData(wbProxy* element);
