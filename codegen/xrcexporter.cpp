#include "codegen/xrcexporter.h"

#include <algorithm>

#include "codegen/pagelevels.h"
#include "base/files/xmlload.h"
#include "base/text/texthelpers.h"
#include "base/ui/windowhelpers.h"
#include "codegen/keptxrccode.h"
#include "model/toolkitclasses.h"
#include "model/propertynames.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/strconv.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/stream.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>
#include <wx/wxcrt.h>
#include <wx/xml/xml.h>

#include <clocale>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/files/textfile.h"
#include "base/text/fonttext.h"
#include "base/text/markup.h"
#include "base/text/numbertext.h"
#include "base/ui/messages.h"
#include "codegen/imagecode.h"
#include "codegen/stringliteral.h"
#include "codegen/stylecorrection.h"
#include "codegen/xrcfont.h"
#include "codegen/xrcnodes.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/proxy.h"
#include "model/toolkitnames.h"

wxIMPLEMENT_CLASS(wbXRCExporter, wxObject);

namespace
{
// The resource file format: its version and namespace. Before 2.5.3.0 the
// loader reads "\\" as two backslashes, so no text could end in a backslash
// (the loader then reads past the text's end) or hold one before "n", "t" or
// "r".
const wxChar kXRCVersion[] = wxT("2.5.3.0");
const wxChar kXRCNamespace[] = wxT("http://www.wxwidgets.org/wxxrc");

wbXRCExporter::CustomControlLookup& CustomLookup()
{
    static wbXRCExporter::CustomControlLookup lookup;
    return lookup;
}

bool IsDocumentOfClass(pmDocument* document, const wxChar* className)
{
    wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && document->GetClassInfo()->IsKindOf(info);
}

// The name of a window object: the "Id name", or the member or window name
// when the project names objects after them.
wxString WindowObjectName(wbProxy* element, const wbXRCSettings& settings)
{
    if (settings.m_useNameProperty)
    {
        wxString name = element->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
        if (!name.empty())
            return name;
        name = element->GetPropertyString(wxT("Name"));
        if (!name.empty())
            return name;
    }
    return wbXRCObjectName(element);
}

// An object's name as an attribute value: a line end or a tab in it stays
// one, where the reader of an attribute would make a blank of it.
wxString NameAttributeValue(const wxString& name)
{
    wxString value = EscapeXRCValue(name);
    value.Replace(wxT("\n"), wxT("&#10;"));
    value.Replace(wxT("\r"), wxT("&#13;"));
    value.Replace(wxT("\t"), wxT("&#9;"));
    return value;
}

wxString PlatformAttribute(wbProxy* element)
{
    const wxString platforms = GetXRCPlatforms(element->GetPropertyString(wbPROP_PLATFORM));
    if (platforms.empty())
        return wxString();
    // A line end a file's platform held stays one, as in a name.
    return wxT(" platform=\"") + NameAttributeValue(platforms) + wxT("\"");
}

// "<object", the platform, the class and, when not empty, the name.
wxString ObjectLine(const wxString& platform, const wxString& className, const wxString& name,
                    const wxString& subclass = wxEmptyString, bool emptyName = false)
{
    wxString line = wxT("<object") + platform + wxT(" class=\"") + EscapeXRCValue(className) + wxT("\"");
    if (!name.empty() || emptyName)
        line += wxT(" name=\"") + NameAttributeValue(name) + wxT("\"");
    if (!subclass.empty())
        line += wxT(" subclass=\"") + EscapeXRCValue(subclass) + wxT("\"");
    return line + wxT(">");
}

wxString Tag(const wxString& tag, const wxString& escapedContent)
{
    return wxT("<") + tag + wxT(">") + escapedContent + wxT("</") + tag + wxT(">");
}

wxString IntTag(const wxString& tag, long value)
{
    return Tag(tag, wxString::Format(wxT("%ld"), value));
}

wxString PairTag(const wxString& tag, long first, long second, const wxString& suffix = wxEmptyString)
{
    return Tag(tag, wxString::Format(wxT("%ld,%ld"), first, second) + suffix);
}

// The loader reads a length or size with the "d" suffix as dialog units of
// the window it belongs to, as wxDLG_UNIT converts it in generated code.
// Zero, and -1 for "default", mean the same in every unit and stay bare.
bool IsUnitless(long value)
{
    return value == 0 || value == -1;
}

wxString DialogUnitSuffix(bool dialogUnits, bool unitless)
{
    return dialogUnits && !unitless ? wxT("d") : wxT("");
}

bool HasFalseEnabled(wbProxy* element)
{
    return element->HasProperty(wbPROP_ENABLED) && !element->GetPropertyBool(wbPROP_ENABLED);
}

const wxChar* FontStyleName(int style)
{
    switch (style)
    {
    case wxITALIC: return wxT("italic");
    case wxSLANT: return wxT("slant");
    default: return wxT("normal");
    }
}

const wxChar* FontWeightName(int weight)
{
    switch (weight)
    {
    case wxBOLD: return wxT("bold");
    case wxLIGHT: return wxT("light");
    default: return wxT("normal");
    }
}

wxString WithXpmExtension(const wxString& path)
{
    wxFileName name(path);
    name.SetExt(wxT("xpm"));
    return name.GetFullPath();
}

// A converted picture's path as the design's own paths are written:
// relative to the project's data folder where it lies below it.
wxString MakeXRCRelativePath(wbProxy* element, const wxString& path)
{
    pmProject* project = element->GetProject();
    const wxString folder = project ? project->GetDataFolder() : wxString();
    wxFileName name(path);
    if (!folder.empty() && name.MakeRelativeTo(folder) && !name.GetFullPath().StartsWith(wxT("..")))
        return name.GetFullPath(wxPATH_UNIX);
    return path;
}

// The file name an image or file tag writes, before the prefix.
wxString TagFileName(const wxString& value, const wbXRCSettings& settings)
{
    wxString file(value);
    file.Replace(wxT("\\"), wxT("/"));
    if (!settings.m_retainRelativePaths)
        file = file.AfterLast(wxT('/'));
    return file;
}

wxString TagFileContent(const wxString& file, const wbXRCSettings& settings, bool preview)
{
    if (preview)
        return wxT("memory:") + EscapeXRCValue(file);
    return EscapeXRCValue(settings.m_resourcePrefix + file);
}

// The classes of the warning below already told of in this session, by
// project file and class list.
std::set<wxString>& WarnedUnloadableClasses()
{
    static std::set<wxString> warned;
    return warned;
}

// The classes without a handler in the toolkit already told of in this
// session, by project file and class.
std::set<wxString>& WarnedMissingHandlers()
{
    static std::set<wxString> warned;
    return warned;
}

// Whether a program loads what the export holds: a design generated as C++
// does not, though its XRC tab shows the resources.
bool UnloadableClassesMatter(pmDocument* document)
{
    auto* design = wxDynamicCast(document, wbDialogDocument);
    return !design || !design->GetElement() || design->GetElement()->UsesXRC();
}

// The style names of a style text that the loader's placeholder for an
// unknown class ("unknown") reads: only wxNO_FULL_REPAINT_ON_RESIZE.
wxString PlaceholderStyle(const wxString& style)
{
    wxString kept;
    for (wxString name : wxSplit(style, wxT('|'), wxT('\0')))
    {
        name.Trim(true).Trim(false);
        if (name == wxT("wxNO_FULL_REPAINT_ON_RESIZE"))
            kept += (kept.empty() ? wxT("") : wxT("|")) + name;
    }
    return kept;
}

void WriteKeptTags(wbXRCExporter& exporter, wbProxy* element, int level,
                   const wxChar* property = wbPROP_KEPT_XRC_TAGS);
}  // namespace

wxString wbXRCImageFileName(const wxString& value, const wbXRCSettings& settings)
{
    // An image reference may name a symbol or resource after the file; the
    // resource only wants the file.
    wxString symbol, option;
    wxString file = TagFileName(ParseImageSpec(value, symbol, option), settings);
    if (!file.empty() && settings.m_imageMode == wbIMAGE_MODE_CONVERT_TO_XPM)
    {
        wxFileName name(file);
        name.SetExt(wxT("xpm"));
        file = name.GetFullPath(wxPATH_UNIX);
    }
    return file;
}

wxString wbXRCObjectName(wbProxy* element)
{
    const wxString kept = element->GetPropertyString(wbPROP_KEPT_XRC_NAME);
    return kept.empty() ? element->GetPropertyString(wbPROP_ID_NAME) : kept;
}

wxString wbXRCWindowObjectName(wbProxy* element)
{
    return WindowObjectName(element, wbXRCSettings::For(element));
}

// --- settings ------------------------------------------------------------------

void wbXRCSettings::Fill(const wbProjectGenerationSettings& data)
{
    m_useNameProperty = data.m_xrcUseNameProperty;
    m_generateIdTags = data.m_xrcGenerateIdTags;
    m_retainRelativePaths = data.m_xrcRetainRelativePaths;
    m_generateForXrced = data.m_generateForXrced;
    m_imageMode = data.m_imageMode;
    m_sizerPixelCompatibility = data.m_useSizerPixelCompatibility;
    m_resourcePrefix = data.m_resourcePrefix;
    m_targetWxVersion = data.m_targetWxVersion;
}

wbXRCSettings wbXRCSettings::For(wbProxy* element)
{
    // The settings of a design without a project are fixed: made once, as
    // the export asks for an element's settings at each of its tags.
    static const wbXRCSettings defaults = [] {
        wbXRCSettings made;
        made.Fill(wbDialogModuleClientData());
        return made;
    }();
    wbXRCSettings settings = defaults;
    wbProjectDesignSettings project;
    if (element && element->GetProjectSettings(project))
    {
        if (project.m_data)
            settings.Fill(*project.m_data);
        settings.m_targetWxVersion = project.m_targetWxVersion;
        settings.m_sizerPixelCompatibility = project.m_sizerPixelCompatibility;
    }
    return settings;
}

// --- output primitives ----------------------------------------------------------

wxString FormatXRCNumber(double value, int decimals)
{
    wxString text = wxString::Format(wxT("%.*f"), decimals, value);
    // The C library writes the locale's decimal separator; the loader reads
    // a point in every locale.
    const lconv* conventions = localeconv();
    if (conventions && conventions->decimal_point && strcmp(conventions->decimal_point, ".") != 0)
        text.Replace(wxString::FromUTF8(conventions->decimal_point), wxT("."));
    return text;
}

bool WriteXRCIndent(int level, wxOutputStream& stream)
{
    return WriteXRCText(wxT("\n") + wxString(wxT(' '), level > 0 ? level * 2 : 0), stream);
}

namespace
{
// Control characters stand in an XML file as the project file stores them:
// as the matching character of the control pictures block.
const wxUint32 kControlPictures = 0x2400;

bool IsXMLCharacter(wxUint32 c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    return c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}
}  // namespace

wxString MakeXMLCharacters(const wxString& text, size_t* replaced)
{
    return ReplaceRefusedCharacters(
        text, IsXMLCharacter,
        [](wxUint32 c) -> wxUint32 { return c < 0x20 ? kControlPictures + c : 0xFFFD; }, replaced);
}

bool WriteXRCText(const wxString& text, wxOutputStream& stream)
{
    if (text.empty())
        return true;
    // The converted bytes live in the string they came from.
    const wxString characters = MakeXMLCharacters(text, nullptr);
    const wxScopedCharBuffer bytes = characters.utf8_str();
    const size_t length = bytes.length();
    stream.Write(bytes.data(), length);
    return stream.IsOk() && stream.LastWrite() == length;
}

wxString MakeXRCEncodable(const wxString& text, const wxString& encoding)
{
    if (encoding.CmpNoCase(wxT("UTF-8")) == 0)
        return text;
    wxCSConv conv(encoding);
    if (!conv.IsOk())
        return text;
    wxString result;
    result.reserve(text.length());
    for (wxUniChar ch : text)
    {
        if (ch.IsAscii())
        {
            result += ch;
            continue;
        }
        const wxString one(ch);
        if (conv.FromWChar(nullptr, 0, one.wc_str(), one.length()) == wxCONV_FAILED)
            result += wxString::Format(wxT("&#%u;"), unsigned(ch.GetValue()));
        else
            result += ch;
    }
    return result;
}

wxString EscapeXRCLabel(const wxString& text)
{
    // The loader undoes the escapes of a C++ literal, so the label is
    // escaped as the generated code's literal is and reads back as the same
    // text.
    wxString escaped = wbStringLiteral::EscapeSequences(text);
    EscapeMarkup(escaped, true);
    return escaped;
}

// The element's tooltip as the design surface shows it; the project may let
// the help text stand in for a missing one, as the generated code does.
static wxString TooltipOf(wbProxy* element)
{
    const wxString tooltip = element->GetPropertyString(wbPROP_TOOLTIP_TEXT);
    if (!tooltip.empty())
        return wbStringLiteral::GetDisplayString(tooltip);
    wbProjectDesignSettings project;
    if (element->GetProjectSettings(project) && project.m_helpTextForTooltips &&
        element->GetPropertyString(wbPROP_HELP_WITHOUT_TOOLTIP) != wxT("1"))
        return wbStringLiteral::GetDisplayString(element->GetPropertyString(wbPROP_HELP_TEXT));
    return wxString();
}

// The element's tooltip tag: none without a tooltip, an empty one where
// the resource it came from gave one, which the loader sets as a tip
// without text.
void wbXRCExporter::WriteTooltipOf(wbProxy* element, int level)
{
    const wxString tooltip = TooltipOf(element);
    if (!tooltip.empty())
        WriteRaw(Tag(wxT("tooltip"), EscapeXRCLabel(tooltip)), level);
    else if (element->GetPropertyString(wbPROP_EMPTY_TOOLTIP) == wxT("1"))
        WriteRaw(Tag(wxT("tooltip"), wxString()), level);
}

wxString EscapeXRCValue(const wxString& text)
{
    wxString escaped(text);
    EscapeMarkup(escaped, false);
    escaped.Replace(wxT("\""), wxT("&quot;"));
    return escaped;
}

wxString GetXRCPlatforms(const wxString& value)
{
    if (value.empty() || value == wxT("<Any platform>"))
        return wxString();
    wxArrayString names;
    wxStringTokenizer tokens(value, wxT("|,&"), wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
    {
        wxString token = tokens.GetNextToken();
        if (token == wxT("__UNIX__") || token == wxT("__WXGTK__") || token == wxT("__WXGTK20__"))
            token = wxT("unix");
        else if (token == wxT("__WXMSW__") || token == wxT("__WINDOWS__"))
            token = wxT("win");
        else if (token == wxT("__WXMAC__") || token == wxT("__WXCOCOA__") || token == wxT("__WXMAC_CARBON__") ||
                 token == wxT("__WXMAC_CLASSIC__"))
            token = wxT("mac");
        if (names.Index(token) == wxNOT_FOUND)
            names.Add(token);
    }
    return wxJoin(names, wxT('|'), 0);
}

// --- the exporter -----------------------------------------------------------------

wbXRCExporter::wbXRCExporter(bool preview, bool imageDocuments)
    : m_preview(preview), m_imageDocuments(imageDocuments)
{
}

void wbXRCExporter::SetCustomControlLookup(const CustomControlLookup& lookup)
{
    CustomLookup() = lookup;
}

bool wbXRCExporter::FindCustomControlInfo(wbProxy* element, wbXRCCustomControlInfo& info)
{
    info = wbXRCCustomControlInfo();
    const CustomControlLookup& lookup = CustomLookup();
    return lookup && element && lookup(element, info);
}

wxString wbXRCExporter::GetDeclaredEncoding(const wxString& encoding)
{
    if (encoding.empty() || encoding.CmpNoCase(wxT("UTF-8")) == 0)
        return wxT("UTF-8");
    if (encoding == wxT("<System>"))
    {
        const wxString system = wxLocale::GetSystemEncodingName();
        return system.empty() ? wxString(wxT("UTF-8")) : system;
    }
    return encoding;
}

bool wbIsXRCTagLeftOut(wbProxy* element, const wxString& tag)
{
    return element &&
           wxSplit(element->GetPropertyString(wbPROP_XRC_LEFT_OUT), wxT('|'), wxT('\0')).Index(tag, true) != wxNOT_FOUND;
}

void wbXRCExporter::NoteLeftOutTags(wbProxy* element, const wxString& className, int level)
{
    LeftOut& leftOut = m_leftOut[level];
    leftOut.m_className = className;
    leftOut.m_tags = element ? wxSplit(element->GetPropertyString(wbPROP_XRC_LEFT_OUT), wxT('|'), wxT('\0'))
                             : wxArrayString();
}

bool wbXRCExporter::IsLeftOutTag(const wxString& text, int level) const
{
    const auto found = m_leftOut.find(level);
    if (found == m_leftOut.end() || found->second.m_tags.empty() || !text.StartsWith(wxT("<")))
        return false;
    for (const wxString& tag : found->second.m_tags)
    {
        wxString value;
        if (tag.empty() || !wbLoaderAbsentTagValue(found->second.m_className, tag, value))
            continue;
        const wxString escaped = EscapeXRCValue(value);
        if (text == wxT("<") + tag + wxT(">") + escaped + wxT("</") + tag + wxT(">") ||
            (escaped.empty() && text == wxT("<") + tag + wxT("/>")))
            return true;
    }
    return false;
}

void wbXRCExporter::WriteRaw(const wxString& text, int level)
{
    if (!m_stream)
        return;
    // What the file left out goes back out while the element holds what
    // the loader gives for it.
    if (IsLeftOutTag(text, level))
        return;
    const wxString characters = MakeXMLCharacters(text, &m_replacedCharacters);
    if (!WriteXRCIndent(level, *m_stream) || !WriteXRCText(characters, *m_stream))
        m_failed = true;
}

bool wbXRCExporter::Export(pmDocument* document, wxOutputStream& stream, const wxString& encoding)
{
    wbBusyCursor busy;
    m_stream = &stream;
    m_failed = false;
    m_replacedCharacters = 0;
    m_leftOut.clear();
    m_unloadableClasses.clear();
    m_classesWithoutHandler.clear();
    m_suppliedFiles.clear();
    const wxString declaration = wxString::Format(wxT("<?xml version=\"%s\" encoding=\"%s\"?>\n"), wxT("1.0"),
                                                  EscapeXRCValue(GetDeclaredEncoding(encoding)));
    if (!WriteXRCText(declaration, stream))
        m_failed = true;
    if (!WriteXRCText(wxString::Format(wxT("<resource version=\"%s\" xmlns=\"%s\">"), kXRCVersion, kXRCNamespace),
                      stream))
        m_failed = true;
    int level = 2;
    if (document)
        ExportDocument(document, stream, level);
    if (!WriteXRCText(wxT("\n</resource>\n"), stream))
        m_failed = true;
    m_stream = nullptr;
    if (m_replacedCharacters > 0 && !m_preview)
        wxLogWarning(_("The XRC resources hold %lu characters that XML cannot hold: control characters are "
                       "written as their control pictures (U+2400 and on), others as U+FFFD."),
                     (unsigned long) m_replacedCharacters);
    // The XRC tab exports the design again at each showing of its view (a
    // selection, a change of mode, an undock or dock): the note needs no
    // answer and is given once a session for each class of a project, in
    // the Output pane.
    const pmProject* exported = document ? document->GetProject() : nullptr;
    for (const wxString& name : m_classesWithoutHandler)
        if (WarnedMissingHandlers().insert((exported ? exported->GetFilename() : wxString()) + wxT('\n') + name).second)
            wbGetModelServices().ReportNote(
                wxString::Format(_("wxWidgets 3.2 has no XRC handler for %s: register one before loading this "
                                   "resource, or generate the window as C++."),
                                 name));
    if (!m_unloadableClasses.empty() && !m_preview && UnloadableClassesMatter(document))
    {
        wxString names;
        for (const wxString& name : m_unloadableClasses)
            names += (names.empty() ? wxString() : wxString(wxT(", "))) + name;
        // The same resources are exported at every activation and save:
        // the user hears of a project's classes once a session.
        const pmProject* project = document ? document->GetProject() : nullptr;
        if (!WarnedUnloadableClasses().insert((project ? project->GetFilename() : wxString()) + wxT('\n') + names)
                 .second)
            return !m_failed;
        wxLogWarning(_("The XRC resources name classes that the toolkit's resource loader cannot make: %s. "
                       "Unless the program adds handlers for them, loading leaves such windows out with "
                       "everything inside them, or makes them as their base class."),
                     names);
    }
    return !m_failed;
}

bool wbXRCExporter::ExportToString(pmDocument* document, const wxString& encoding, wxString& text)
{
    wxStringOutputStream stream(&text, wxConvUTF8);
    return Export(document, stream, encoding);
}

void wbXRCExporter::ExportDocument(pmDocument* document, wxOutputStream& stream, int& level)
{
    if (!document)
        return;
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    if (elementDocument && elementDocument->GetElement())
    {
        ExportElement(elementDocument->GetElement(), elementDocument, stream, level);
        // Documents below that hold no element of this one's tree (there are
        // none in a design, but the walk takes what it is given).
        for (pmDocument* child : document->GetChildren())
        {
            auto* childElementDocument = wxDynamicCast(child, wbDialogDocument);
            wbProxy* childElement = childElementDocument ? childElementDocument->GetElement() : nullptr;
            if (!childElement || childElement->GetParent() != elementDocument->GetElement())
                ExportDocument(child, stream, level);
        }
        m_stream = previous;
        return;
    }

    if (!elementDocument && m_imageDocuments && IsDocumentOfClass(document, wxT("pmImageNoteDocument")) &&
        !document->GetFilename().empty())
    {
        const wxString filename = document->GetFilename();
        wxString name = filename;
        name.Replace(wxT("\\"), wxT("/"));
        name = name.AfterLast(wxT('/'));
        const wxString className =
            wxFileName(name).GetExt().Lower() == wxT("ico") ? wxT("wxIcon") : wxT("wxBitmap");
        WriteRaw(ObjectLine(wxEmptyString, className, name) + EscapeXRCValue(filename) + wxT("</object>"), level);
    }
    for (pmDocument* child : document->GetChildren())
        ExportDocument(child, stream, level);
    m_stream = previous;
}

void wbXRCExporter::ExportElement(wbProxy* element, wbDialogDocument* document, wxOutputStream& stream, int& level)
{
    int open = 0;
    const bool topLevel = document ? !wxDynamicCast(document, wbDialogControlDocument) : !element->GetParent();
    if (topLevel)
    {
        if (!element->HasXRCObject())
            open = 0;
        else if (document)
            open = WriteTopLevelObject(document, stream, level);
    }
    else if (!element->HasXRCObject())
        return;  // a child without an object leaves out its children too
    else
        open = WriteChildElement(element, stream, level);

    // The children in the order of the design: each through its own
    // document, or directly when it has none.
    for (wbProxy* child : element->GetChildren())
    {
        auto* childDocument = wxDynamicCast(child->GetOwnDocument(), wbDialogControlDocument);
        if (childDocument && childDocument->GetElement() == child)
            ExportDocument(childDocument, stream, level);
        else
            ExportElement(child, nullptr, stream, level);
    }
    for (int i = 0; i < open; ++i)
    {
        level -= 2;
        WriteRaw(wxT("</object>"), level);
    }
}

int wbXRCExporter::WriteTopLevelObject(wbDialogDocument* document, wxOutputStream& stream, int& level)
{
    wbProxy* element = document ? document->GetElement() : nullptr;
    if (!element)
        return 0;
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    const wbXRCSettings settings = wbXRCSettings::For(element);
    const wxString& target = settings.m_targetWxVersion;

    const wxString className = element->GetWindowKind();
    const wxString name = WindowObjectName(element, settings);
    wxString subclass;
    const wxString classProperty = element->GetPropertyString(wbPROP_CLASS);
    static const wxChar* const kImported[] = {wxT("ImportedDialog"), wxT("ImportedWizard"), wxT("ImportedFrame"),
                                              wxT("ImportedToolBar"), wxT("ImportedMenu"), wxT("ImportedMenuBar")};
    bool imported = false;
    for (const wxChar* importedName : kImported)
        imported = imported || classProperty == importedName;
    if (!m_preview && !classProperty.empty() && classProperty != className && !imported)
        subclass = wxT(" subclass=\"") + EscapeXRCValue(classProperty) + wxT("\"");
    wxString line = wxT("<object class=\"") + EscapeXRCValue(className) + wxT("\" name=\"") + NameAttributeValue(name) +
                    wxT("\"") + subclass + PlatformAttribute(element) + wxT(">");
    WriteRaw(line, level);
    level += 2;
    NoteLeftOutTags(element, className, level);

    wxString style =
        wbCorrectWindowStyle(element, element->GetConstProperties().GetStyleString(wbSTYLES_WINDOW_STYLE, target));
    if (m_preview)
    {
        for (const wxChar* flag : {wxT("wxCLOSE_BOX"), wxT("wxCAPTION"), wxT("wxSYSTEM_MENU")})
            if (style.Find(flag) == wxNOT_FOUND)
                style += wxString(wxT("|")) + flag;
    }
    else
        style = wbWithKeptXRCStyles(element, style, false);
    if (!style.empty())
        WriteRaw(Tag(wxT("style"), EscapeXRCValue(style)), level);
    wxString extraStyle = element->GetConstProperties().GetStyleString(wbSTYLES_WINDOW_STYLE_EX, target);
    if (!m_preview)
        extraStyle = wbWithKeptXRCStyles(element, extraStyle, true);
    // The MDI frame's handler knows context help only by the window's name.
    if (className == wxT("wxMDIParentFrame"))
    {
        wxArrayString pieces = wxSplit(extraStyle, wxT('|'), wxT('\0'));
        for (wxString& piece : pieces)
            if (piece == wxT("wxFRAME_EX_CONTEXTHELP"))
                piece = wxT("wxWS_EX_CONTEXTHELP");
        extraStyle = wxJoin(pieces, wxT('|'), wxT('\0'));
    }
    if (!extraStyle.empty())
        WriteRaw(Tag(wxT("exstyle"), EscapeXRCValue(extraStyle)), level);
    if (settings.m_generateIdTags && element->HasProperty(wbPROP_ID_VALUE))
        WriteRaw(IntTag(wxT("id"), element->GetPropertyLong(wbPROP_ID_VALUE)), level);
    WriteColoursOf(element, level);

    if (element->HasXRCSize())
    {
        const long width = element->GetPropertyLong(wbPROP_WIDTH);
        const long height = element->GetPropertyLong(wbPROP_HEIGHT);
        if (width > 0 || height > 0)
            WriteRaw(PairTag(wxT("size"), width, height, element->UsesDialogUnits() ? wxT("d") : wxT("")), level);
    }
    element->WriteXRCTitleTags(*this, level);

    WriteFontOf(element, level, wxT("Font"), wxT("font"));
    const wxString help = wbStringLiteral::GetDisplayString(element->GetPropertyString(wbPROP_HELP_TEXT));
    WriteTooltipOf(element, level);
    if (!help.empty())
        WriteRaw(Tag(wxT("help"), EscapeXRCLabel(help)), level);
    element->WriteXRCTopLevelTags(*this, level);
    const wxString icon = element->GetPropertyString(wbPROP_ICON);
    if (!icon.empty())
        WriteImageTagOf(element, icon, wxT("icon"), level);
    WriteKeptTags(*this, element, level);
    if (settings.m_generateForXrced && element->IsWindowElement())
        WriteXRCEDBlock(element, stream, level);
    m_stream = previous;
    return 1;
}

int wbXRCExporter::WriteChildObject(wbDialogDocument* document, wxOutputStream& stream, int& level)
{
    wbProxy* element = document ? document->GetElement() : nullptr;
    if (!element)
        return 0;
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    const int open = WriteChildElement(element, stream, level);
    m_stream = previous;
    return open;
}

void wbXRCExporter::WritePageWrapper(wbProxy* element, const wxString& pageClass, const wxString& platform,
                                     bool depth, const wbXRCSettings& settings, wxOutputStream& stream, int& level)
{
    OpenObject(platform, pageClass, wxEmptyString, level);
    WriteRaw(Tag(wxT("label"),
                 EscapeXRCLabel(wbStringLiteral::GetDisplayString(element->GetPropertyString(wxT("Tab label"))))),
             level);
    const wxString icon = element->GetPropertyString(wxT("Tab icon"));
    // A tool book's page without an icon is a tool of its label alone, as
    // the loader makes it.
    if (!icon.empty())
        WriteImageTag(icon, wxT("bitmap"), settings, stream, level, element);
    if (depth)
        WriteRaw(IntTag(wxT("depth"), wbPlacedPageLevel(element)), level);
}

int wbXRCExporter::WriteChildElement(wbProxy* element, wxOutputStream& stream, int& level)
{
    wbProxy* parent = element->GetParent();
    const wbXRCSettings settings = wbXRCSettings::For(element);
    const wxString platform = PlatformAttribute(element);
    int open = 0;

    if (parent && parent->IsSizerElement())
    {
        wxString wrapper = parent->GetXRCItemClassName();
        if (element->HasTrait(wbTRAIT_SPACER))
            wrapper = wxT("spacer");
        else if (wrapper.empty())
            wrapper = wxT("sizeritem");
        OpenObject(platform, wrapper, wxEmptyString, level);
        ++open;
        WriteRaw(Tag(wxT("flag"), EscapeXRCValue(element->GetSizerFlagsCode())), level);
        // Stored as the generated code has it: the loader converts a border
        // in dialog units for the window at run time, as the code does.
        WriteLengthTag(wxT("border"), element->GetBorder(false), element->UsesDialogUnitSpacing(), level);
        const long stretch = element->GetPropertyLong(wbPROP_STRETCH_FACTOR);
        if (stretch > 0)
            WriteRaw(IntTag(wxT("option"), stretch), level);
        parent->WriteXRCItemTags(element, *this, level);
        WriteKeptTags(*this, element, level, wbPROP_KEPT_XRC_ITEM_TAGS);
    }

    bool depth = false;
    const wxString pageClass = parent ? parent->GetXRCPageClassName(depth) : wxString();
    if (!pageClass.empty())
    {
        WritePageWrapper(element, pageClass, platform, depth, settings, stream, level);
        WriteKeptTags(*this, element, level, wbPROP_KEPT_XRC_ITEM_TAGS);
        ++open;
    }
    else if (!(parent && parent->IsSizerElement()))
        open += WriteKeptWrapper(element, level);

    const int before = open;
    const bool ownObject = element->WriteXRCObject(*this, platform, level, open);
    if (!ownObject && element->IsWindowElement())
        open += WriteWindowObject(element, platform, settings, stream, level);
    else if (!ownObject && element->IsSizerElement())
    {
        wxString name = wbXRCObjectName(element);
        if (name.empty())
            name = element->GetXRCSizerName();
        OpenObject(platform, element->GetWxClassName(), name, level);
        ++open;
        open += element->WriteXRCTags(*this, level);
        WriteKeptTags(*this, element, level);
    }
    else if (ownObject && open > before)
        WriteKeptTags(*this, element, level);

    if (settings.m_generateForXrced && element->IsWindowElement())
        WriteXRCEDBlock(element, stream, level);
    return open;
}

int wbXRCExporter::WriteWindowObject(wbProxy* element, const wxString& platform, const wbXRCSettings& settings,
                                     wxOutputStream& stream, int& level)
{
    int open = 0;
    const wxString& target = settings.m_targetWxVersion;
    wxString style = wbCorrectWindowStyle(element, element->TranslateStyle(target, wbSTYLES_WINDOW_STYLE));
    wxString extraStyle = element->TranslateStyle(target, wbSTYLES_WINDOW_STYLE_EX);
    // What an import kept of the file's styles goes back into the file (the
    // preview's loader would only complain of it).
    if (!m_preview)
    {
        style = wbWithKeptXRCStyles(element, style, false);
        extraStyle = wbWithKeptXRCStyles(element, extraStyle, true);
    }
    bool unknown = false;
    const wxString chosen = element->GetXRCClassName(settings, m_preview, unknown);
    wxString className = chosen;
    if (className == wxT("unknown"))
    {
        // The loader's placeholder reads one style name and reports any
        // other with an error box; the window the program attaches to it
        // has its own style.
        style = PlaceholderStyle(style);
        extraStyle = PlaceholderStyle(extraStyle);
    }
    if (className == wxT("wxCheckListBox") && !IsAnyVersion(target) && !IsVersionAtLeast(target, wxT("2.5.0")))
        className = wxT("wxCheckList");
    if (className == wxT("wxDirCtrl"))
        className = wxT("wxGenericDirCtrl");

    const bool spacer = element->HasTrait(wbTRAIT_SPACER);
    // A placeholder holds the place of a window the program makes itself;
    // the loader has no handler for its class (it has one for "unknown").
    if (unknown && className != wxT("unknown") && !wbLoaderMakesClass(className))
        NoteUnloadableClass(className);
    if (!spacer)
    {
        const wxString classProperty = element->GetPropertyString(wbPROP_CLASS);
        wxString subclass;
        if (!m_preview && !classProperty.empty() && classProperty != chosen && className != wxT("unknown") &&
            classProperty != element->GetPropertyString(wbPROP_IMPORTED_CLASS))
            subclass = classProperty;
        // The loader makes a subclass by its run-time class information: a
        // toolkit class without a default constructor (wxContextHelpButton)
        // stays its base class. The user's own classes are not known here.
        const wxClassInfo* subclassInfo = subclass.empty() ? nullptr : wxClassInfo::FindClass(subclass);
        if (subclassInfo && !subclassInfo->IsDynamic())
            NoteUnloadableClass(subclass);
        OpenObject(platform, className, WindowObjectName(element, settings), level, subclass,
                   element->GetPropertyString(wbPROP_XRC_EMPTY_NAME) == wxT("1"));
        NoteLeftOutTags(element, className, level);
        ++open;
        if (settings.m_generateIdTags && element->HasProperty(wbPROP_ID_VALUE))
            WriteRaw(IntTag(wxT("id"), element->GetPropertyLong(wbPROP_ID_VALUE)), level);
    }

    const wxString units = element->UsesDialogUnits() ? wxT("d") : wxT("");
    const long width = element->GetPropertyLong(wbPROP_WIDTH);
    const long height = element->GetPropertyLong(wbPROP_HEIGHT);
    // Without a size the loader gives the default, -1 by -1: any other
    // size is written, 0 by 0 too, which the code makes as it stands.
    const bool sized = width != -1 || height != -1;
    if (sized && element->HasXRCSize())
        WriteRaw(PairTag(wxT("size"), width, height, units), level);
    else if (!spacer && element->GetParent())
        element->GetParent()->WriteXRCPageTags(element, *this, level);
    if (element->HasProperty(wbPROP_X))
    {
        const long x = element->GetPropertyLong(wbPROP_X);
        const long y = element->GetPropertyLong(wbPROP_Y);
        if (x != -1 || y != -1)
            WriteRaw(PairTag(wxT("pos"), x, y, units), level);
    }
    const wxString help = wbStringLiteral::GetDisplayString(element->GetPropertyString(wbPROP_HELP_TEXT));
    WriteTooltipOf(element, level);
    if (!help.empty())
        WriteRaw(Tag(wxT("help"), EscapeXRCLabel(help)), level);
    WriteFontOf(element, level, wxT("Font"), wxT("font"));
    if (!spacer)
    {
        if (!style.empty())
            WriteRaw(Tag(wxT("style"), EscapeXRCValue(style)), level);
        if (!extraStyle.empty())
            WriteRaw(Tag(wxT("exstyle"), EscapeXRCValue(extraStyle)), level);
        WriteStateAndColoursOf(element, level);
    }
    WriteKeptTags(*this, element, level);
    if (!unknown)
        open += WriteClassTagsOf(element, level);
    return open;
}

namespace
{
bool HoldsElements(const wxXmlNode* node)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE)
            return true;
    return false;
}

// A kept tag as the writer lays out its own: one line, or, for a tag that
// holds others, its opening and closing lines around them one level deeper.
void WriteKeptNode(wbXRCExporter& exporter, const wxXmlNode* node, int level)
{
    if (!HoldsElements(node))
    {
        exporter.WriteRaw(wbXRCNodeMarkup(node), level);
        return;
    }
    wxString opening = wxT("<") + node->GetName();
    for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
        opening += wxT(" ") + attribute->GetName() + wxT("=\"") + EscapeXRCValue(attribute->GetValue()) + wxT("\"");
    exporter.WriteRaw(opening + wxT(">"), level);
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE)
            WriteKeptNode(exporter, child, level + 2);
        else if (!wbXRCNodeMarkup(child).Strip(wxString::both).empty())
            exporter.WriteRaw(wbXRCNodeMarkup(child), level + 2);
    }
    exporter.WriteRaw(wxT("</") + node->GetName() + wxT(">"), level);
}

// The tags an import kept of an object (or of its wrapper) that the element
// does not model, as they came.
void WriteKeptText(wbXRCExporter& exporter, wbProxy* element, const wxString& kept, int level,
                   bool objectTags = false)
{
    if (kept.empty())
        return;
    const wxString wrapped = wxT("<kept>") + kept + wxT("</kept>");
    const std::string bytes(wrapped.utf8_str());
    wxXmlDocument document;
    bool loaded = false;
    {
        wxLogNull quiet;
        loaded = wbLoadXmlDocument(document, bytes) && document.GetRoot();
    }
    if (!loaded)
    {
        // Only an edited project file gets here; the value stays as it is.
        wxLogWarning(_("The XRC tags kept for %s are no well-formed XML and were not written."),
                     element->GetPropertyString(wbPROP_ID_NAME));
        return;
    }
    // The pictures the import made the project's images (a button's, an
    // image list's) are written as the element's other pictures are.
    auto picture = [&](const wxXmlNode* node, bool inImageList, int at) {
        if (!objectTags || !wbIsKeptXRCPictureFile(element, node, inImageList, true))
            return false;
        exporter.WriteImageTagOf(element, node->GetNodeContent().Strip(wxString::both), node->GetName(), at);
        return true;
    };
    for (const wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || picture(node, false, level))
            continue;
        if (!objectTags || !wbIsKeptXRCImageListTag(node) || node->GetAttributes())
        {
            WriteKeptNode(exporter, node, level);
            continue;
        }
        exporter.WriteRaw(wxT("<") + node->GetName() + wxT(">"), level);
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE && !picture(child, true, level + 2))
                WriteKeptNode(exporter, child, level + 2);
        exporter.WriteRaw(wxT("</") + node->GetName() + wxT(">"), level);
    }
}

void WriteKeptTags(wbXRCExporter& exporter, wbProxy* element, int level, const wxChar* property)
{
    WriteKeptText(exporter, element, element->GetPropertyString(property), level,
                  wxString(property) == wbPROP_KEPT_XRC_TAGS);
}
}  // namespace

int wbXRCExporter::WriteKeptWrapper(wbProxy* element, int& level)
{
    const wxString kept = element->GetPropertyString(wbPROP_KEPT_XRC_WRAPPER);
    if (!kept.StartsWith(wxT("<object")) || kept.Find(wxT('>')) == wxNOT_FOUND)
        return 0;
    const wxString opening = kept.BeforeFirst(wxT('>')) + wxT(">");
    WriteRaw(opening, level);
    level += 2;
    // The tags after the opening, laid out as the writer lays out its own.
    WriteKeptText(*this, element, kept.AfterFirst(wxT('>')), level);
    return 1;
}

void wbXRCExporter::WriteStateAndColoursOf(wbProxy* element, int level)
{
    if (element->GetPropertyBool(wbPROP_HIDDEN))
        WriteRaw(IntTag(wxT("hidden"), 1), level);
    if (HasFalseEnabled(element))
        WriteRaw(IntTag(wxT("enabled"), 0), level);
    WriteColoursOf(element, level);
}

void wbXRCExporter::WriteColoursOf(wbProxy* element, int level)
{
    static const struct
    {
        const wxChar* property;
        const wxChar* tag;
    } kColours[] = {{wxT("Foreground colour"), wxT("fg")}, {wxT("Background colour"), wxT("bg")}};
    for (const auto& colour : kColours)
    {
        if (!element->HasProperty(colour.property))
            continue;
        const wxString value = element->GetPropertyString(colour.property);
        if (value.empty())
            continue;
        const wxString hash = value.StartsWith(wxT("wx")) ? wxT("") : wxT("#");
        WriteRaw(Tag(colour.tag, hash + EscapeXRCValue(value)), level);
    }
}

void wbXRCExporter::WriteSizerTags(wbDialogDocument* document, wxOutputStream& stream, int& level)
{
    wbProxy* element = document ? document->GetElement() : nullptr;
    if (!element)
        return;
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    element->WriteXRCTags(*this, level);
    m_stream = previous;
}

int wbXRCExporter::WriteClassTags(wbDialogDocument* document, wbProxy* element, wxOutputStream& stream, int& level)
{
    if (!element && document)
        element = document->GetElement();
    if (!element)
        return 0;
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    const int open = WriteClassTagsOf(element, level);
    m_stream = previous;
    return open;
}

int wbXRCExporter::WriteClassTagsOf(wbProxy* element, int& level)
{
    return element->WriteXRCTags(*this, level);
}

void wbXRCExporter::ReportUnrecognisedKind(wbProxy* element)
{
    AskUser(wxString::Format(_("Unrecognised control class %s"), element->GetClassInfo()->GetClassName()),
            _("XRC Output"), wxOK | wxICON_WARNING, wbGetModelServices().GetTopLevelFrame());
}

void wbXRCExporter::WriteFont(wbDialogDocument* document, wxOutputStream& stream, int& level,
                              const wxString& propertyName, const wxString& tag)
{
    wbProxy* element = document ? document->GetElement() : nullptr;
    if (!element)
        return;
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    WriteFontOf(element, level, propertyName, tag);
    m_stream = previous;
}

void wbXRCExporter::WriteFontOf(wbProxy* element, int& level, const wxString& propertyName, const wxString& tag)
{
    const wxString value = element->GetPropertyString(propertyName);
    if (value.empty())
        return;
    int pointSize = 10;
    int family = wxSWISS;
    int style = wxNORMAL;
    int weight = wxNORMAL;
    bool underlined = false;
    wxString face;
    wxString systemFont;
    ParseFontString(value, pointSize, family, style, weight, underlined, face, systemFont);
    wxString sizeText, familyCode, styleCode, weightCode, underlinedCode, faceCode, systemFontCode;
    ParseFontSpecCodeParts(value, sizeText, familyCode, styleCode, weightCode, underlinedCode, faceCode,
                           systemFontCode);
    sizeText.Trim(true).Trim(false);

    // The face "default" is the base font's, which only the running
    // program knows: the generated code asks the normal font for it, and
    // the loader keeps the face of the system font it starts from. The face
    // then decides the font, whatever family the description names, in the
    // code as in the loader, which would otherwise look the family up anew.
    const wxString kDefault = wxT("default");
    const bool baseFace = faceCode == kDefault;
    // A font taken from the parent (its "inherit" kept from an XRC file)
    // says only the parts the description gives, normal ones too.
    const bool inherits = tag == wxT("font") && systemFont.empty() && wbKeptXRCFontInherits(element);
    const wxString startFont = systemFont.empty() && baseFace ? wxString(wxT("wxSYS_DEFAULT_GUI_FONT")) : systemFont;

    WriteRaw(wxT("<") + tag + wxT(">"), level);
    level += 2;
    if (!startFont.empty())
        WriteRaw(Tag(wxT("sysfont"), EscapeXRCValue(startFont)), level);
    if (sizeText == wxT("default"))
        WriteRaw(IntTag(wxT("size"), -1), level);
    else if ((!systemFont.empty() || inherits) && sizeText.StartsWith(wxT("*")))
        // A factor of the system font's size, written the same in every
        // locale.
        WriteRaw(Tag(wxT("relativesize"), FormatXRCNumber(StringToDouble(sizeText.Mid(1)), 6)), level);
    else
    {
        long size = 0;
        if (!sizeText.ToLong(&size))
            size = wxAtol(sizeText);
        WriteRaw(IntTag(wxT("size"), size == 0 ? -1 : size), level);
    }
    // A part that the description leaves to the system font is not
    // written, so that the loader takes it from the font of the machine the
    // program runs on.
    const wxString familyName = familyCode == kDefault || baseFace ? kDefault : wxString(wbXRCFontFamilyName(family));
    if (familyName != kDefault)
        WriteRaw(Tag(wxT("family"), familyName), level);
    const wxString styleName = styleCode == kDefault ? wxString(wxT("normal")) : wxString(FontStyleName(style));
    if (styleName != wxT("normal") || (inherits && styleCode != kDefault))
        WriteRaw(Tag(wxT("style"), styleName), level);
    const wxString weightName = weightCode == kDefault ? wxString(wxT("normal")) : wxString(FontWeightName(weight));
    if (weightName != wxT("normal") || (inherits && weightCode != kDefault))
        WriteRaw(Tag(wxT("weight"), weightName), level);
    if (!inherits || underlinedCode.Strip(wxString::both) != kDefault)
        WriteRaw(IntTag(wxT("underlined"), underlined ? 1 : 0), level);
    if (faceCode != kDefault && !face.empty() && face != kDefault)
        WriteRaw(Tag(wxT("face"), EscapeXRCValue(face)), level);
    if (tag == wxT("font"))
        WriteKeptTags(*this, element, level, wbPROP_KEPT_XRC_FONT_TAGS);
    level -= 2;
    WriteRaw(wxT("</") + tag + wxT(">"), level);
}

void wbXRCExporter::WriteImageTag(const wxString& value, const wxString& tag, const wbXRCSettings& settings,
                                  wxOutputStream& stream, int level, wbProxy* owner)
{
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    wxString artId, artClient;
    if (ParseArtProviderSpec(value, artId, artClient))
    {
        WriteRaw(wxT("<") + tag + wxT(" stock_id=\"") + EscapeXRCValue(artId) + wxT("\" stock_client=\"") +
                     EscapeXRCValue(artClient) + wxT("\"></") + tag + wxT(">"),
                 level);
        m_stream = previous;
        return;
    }
    wxString file = wbXRCImageFileName(value, settings);
    if (owner && !m_preview && settings.m_imageMode == wbIMAGE_MODE_CONVERT_TO_XPM && !file.empty())
    {
        // The file names the XPM the picture became, where the code's
        // conversion wrote it; a picture that was not converted (or whose
        // XPM is not there) is named itself, as the loader reads it too.
        wxString symbol, option;
        const wxString picture = ParseImageSpec(value, symbol, option);
        const wxString converted = wbConvertedXpmFile(owner, value);
        if (converted.empty())
            file = TagFileName(picture, settings);
        else if (converted != WithXpmExtension(owner->MakeAbsolutePath(picture)))
            file = TagFileName(MakeXRCRelativePath(owner, converted), settings);
    }
    if (!file.empty())
        WriteRaw(Tag(tag, TagFileContent(file, settings, m_preview)), level);
    m_stream = previous;
}

void wbXRCExporter::WriteFileTag(const wxString& value, const wxString& tag, const wbXRCSettings& settings,
                                 wxOutputStream& stream, int level)
{
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    const wxString file = TagFileName(value, settings);
    if (!file.empty())
        WriteRaw(Tag(tag, TagFileContent(file, settings, m_preview)), level);
    m_stream = previous;
}

void wbXRCExporter::WriteImageTagOf(wbProxy* element, const wxString& value, const wxString& tag, int level)
{
    if (m_stream)
        WriteImageTag(value, tag, wbXRCSettings::For(element), *m_stream, level, element);
}

void wbXRCExporter::WriteSuppliedImageTagOf(wbProxy* element, const wxString& file, const wxString& text,
                                            const wxString& tag, int level)
{
    WriteImageTagOf(element, file, tag, level);
    if (m_preview)
        return;
    m_resourcePrefix = wbXRCSettings::For(element).m_resourcePrefix;
    for (const auto& supplied : m_suppliedFiles)
        if (supplied.first == file)
            return;
    m_suppliedFiles.emplace_back(file, text);
}

bool wbXRCExporter::WriteSuppliedFiles(const wxString& xrcPath) const
{
    // The loader reads a relative file name from the resource's folder; a
    // prefix that is a plain folder lies within it, one with a scheme
    // ("memory:") leaves the file to the program.
    if (m_resourcePrefix.Contains(wxT(":")))
        return true;
    const wxString folder = wxFileName(xrcPath).GetPath();
    bool written = true;
    for (const auto& supplied : m_suppliedFiles)
    {
        wxFileName path(folder + wxFILE_SEP_PATH + m_resourcePrefix + supplied.first);
        path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        if (path.FileExists())
            continue;
        if (!path.DirExists())
            wxFileName::Mkdir(path.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFFile out(path.GetFullPath(), wxT("wb"));
        if (!out.IsOpened() || !out.Write(supplied.second, wxConvUTF8) || !out.Close())
        {
            wxLogError(_("Could not write %s, which the XRC file %s names."), path.GetFullPath(), xrcPath);
            written = false;
        }
    }
    return written;
}

void wbXRCExporter::NoteClassWithoutHandler(const wxString& className)
{
    if (!m_preview)
        AddUniqueString(m_classesWithoutHandler, className);
}

void wbXRCExporter::NoteUnloadableClass(const wxString& className)
{
    if (!m_preview)
        AddUniqueString(m_unloadableClasses, className);
}

void wbXRCExporter::WriteFileTagOf(wbProxy* element, const wxString& value, const wxString& tag, int level)
{
    if (m_stream)
        WriteFileTag(value, tag, wbXRCSettings::For(element), *m_stream, level);
}

void wbXRCExporter::WriteXRCEDBlock(wbProxy* element, wxOutputStream& stream, int& level)
{
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    wxArrayString records;
    wxArrayString macros;
    wbEventHandlerInfos* infos = GetCachedEventHandlerInfos(element);
    if (infos && wbGetModelServices().GetHandlerRecords(element->GetContextProxy()->GetDocument(), records))
    {
        for (const wxString& record : records)
        {
            wxString eventType, handler, action, parameter, identifier;
            if (!SplitEventHandlerSpec(record, eventType, handler, action, parameter, identifier))
                continue;
            wbEventHandlerInfo* info = infos->FindByEventName(eventType);
            if (info)
                macros.Add(info->m_tableMacro.BeforeFirst(wxT('(')).Trim());
        }
    }
    const wxString events = wxJoin(macros, wxT('|'), 0);
    const wbXRCSettings settings = wbXRCSettings::For(element);
    const bool assignVariable = settings.m_useNameProperty &&
                                (!element->GetPropertyString(wxT("Name")).empty() ||
                                 !element->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME).empty());
    if (!events.empty() || assignVariable)
    {
        WriteRaw(wxT("<XRCED>"), level);
        if (assignVariable)
            WriteRaw(IntTag(wxT("assign_var"), 1), level + 2);
        if (!events.empty())
            WriteRaw(Tag(wxT("events"), EscapeXRCValue(events)), level + 2);
        WriteRaw(wxT("</XRCED>"), level);
    }
    m_stream = previous;
}

// --- value writers ----------------------------------------------------------------

void wbXRCExporter::WriteStringTag(const wxString& tag, const wxString& text, int level)
{
    WriteRaw(Tag(tag, EscapeXRCValue(text)), level);
}

void wbXRCExporter::WriteTextTag(const wxString& tag, const wxString& text, int level)
{
    WriteRaw(Tag(tag, EscapeXRCLabel(text)), level);
}

void wbXRCExporter::WriteBoolTag(const wxString& tag, bool value, int level)
{
    WriteRaw(IntTag(tag, value ? 1 : 0), level);
}

void wbXRCExporter::WriteIntTag(const wxString& tag, int value, int level)
{
    WriteRaw(IntTag(tag, value), level);
}

void wbXRCExporter::WritePairTag(const wxString& tag, long first, long second, int level)
{
    WriteRaw(PairTag(tag, first, second), level);
}

void wbXRCExporter::WriteLengthTag(const wxString& tag, long value, bool dialogUnits, int level)
{
    WriteRaw(Tag(tag, wxString::Format(wxT("%ld"), value) + DialogUnitSuffix(dialogUnits, IsUnitless(value))), level);
}

void wbXRCExporter::WriteSizeTag(const wxString& tag, long width, long height, bool dialogUnits, int level)
{
    WriteRaw(PairTag(tag, width, height, DialogUnitSuffix(dialogUnits, IsUnitless(width) && IsUnitless(height))), level);
}

void wbXRCExporter::OpenObject(const wxString& platform, const wxString& className, const wxString& name,
                               int& level, const wxString& subclass, bool emptyName)
{
    WriteRaw(ObjectLine(platform, className, name, subclass, emptyName), level);
    level += 2;
    // An object opened here has written none of its tags yet.
    m_leftOut.erase(level);
}

wxArrayString wbXRCItemsAsShown(wbProxy* element, const wxArrayString& items)
{
    bool sorted = false;
    for (const wxChar* flag : {wxT("wxLB_SORT"), wxT("wxCB_SORT")})
        sorted = sorted || (element->HasProperty(flag) && element->GetPropertyBool(flag));
    // A choice sorts by a style among its custom ones (it has no property
    // of its own).
    for (const wxString& piece : wbSplitXRCPieces(element->GetPropertyString(wxT("Custom styles"))))
        sorted = sorted || piece == wxT("wxCB_SORT");
    if (!sorted)
        return items;
    std::vector<std::pair<wxString, wxString>> folded;
    for (size_t i = items.size(); i-- > 0;)
        folded.emplace_back(items[i].Lower(), items[i]);
    std::stable_sort(folded.begin(), folded.end(),
                     [](const std::pair<wxString, wxString>& a, const std::pair<wxString, wxString>& b) {
                         return a.first.compare(b.first) < 0;
                     });
    wxArrayString shown;
    for (const auto& item : folded)
        shown.Add(item.second);
    return shown;
}

void wbXRCExporter::WriteItemList(wbProxy* element, const wxArrayString& items, int level, const wxString& tag,
                                  const std::vector<long>& checked, const wxArrayString& attributes)
{
    if (items.empty())
        return;
    WriteRaw(wxT("<") + tag + wxT(">"), level);
    // The loader takes items literally: each is written as the text the
    // generated code's literal holds.
    for (size_t i = 0; i < items.size(); ++i)
    {
        const wxString text =
            EscapeXRCValue(wbStringLiteral::RunTimeText(wbStringLiteral::GetDisplayString(items[i])));
        wxString opening = wxT("<item");
        if (std::find(checked.begin(), checked.end(), long(i)) != checked.end())
            opening += wxT(" checked=\"1\"");
        if (i < attributes.size())
            opening += attributes[i];
        WriteRaw(opening + wxT(">") + text + wxT("</item>"), level + 2);
    }
    WriteRaw(wxT("</") + tag + wxT(">"), level);
}

// --- export to a file ---------------------------------------------------------------

namespace
{
// The toolkit's loader finds a top-level object by its name and takes the
// first of a name (for the running platform): the others of that name
// cannot be loaded, which the user is told, naming the file and the name.
void WarnOfSharedTopLevelNames(const wxString& text, const wxString& filename)
{
    wxXmlDocument xml;
    {
        wxLogNull quiet;
        if (!wbLoadXmlDocument(xml, std::string(text.utf8_str())) || !xml.GetRoot())
            return;
    }
    wxArrayString keys, shared;
    std::vector<int> counts;
    for (wxXmlNode* node = xml.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != wxT("object"))
            continue;
        const wxString name = node->GetAttribute(wxT("name"));
        if (name.empty())
            continue;
        const wxString key = name + wxT("\n") + node->GetAttribute(wxT("platform"));
        const int at = keys.Index(key, true);
        if (at == wxNOT_FOUND)
        {
            keys.Add(key);
            counts.push_back(1);
        }
        else if (++counts[at] == 2)
            shared.Add(key);
    }
    for (const wxString& key : shared)
        wxLogWarning(_("The XRC file %s holds %d top-level objects named %s: the resource loader finds only the "
                       "first of them. Give each its own name."),
                     filename, counts[keys.Index(key, true)], key.BeforeFirst(wxT('\n')));
}
}  // namespace

bool wbExportXRCFile(pmDocument* document, const wxString& filename, const wbProjectGenerationSettings* data,
                     pmProject* project, bool* exportFailed)
{
    if (exportFailed)
        *exportFailed = false;
    if (!document || filename.empty())
    {
        if (exportFailed)
            *exportFailed = true;
        return false;
    }
    const wbProjectGenerationSettings defaults;
    if (!data)
        data = &defaults;
    wbXRCExporter exporter(false, data->m_archiveAllImageFiles);
    wxString text;
    if (!exporter.ExportToString(document, data->m_xrcEncoding, text))
    {
        if (exportFailed)
            *exportFailed = true;
        return false;
    }
    WarnOfSharedTopLevelNames(text, filename);
    const wxString encoding = wbXRCExporter::GetDeclaredEncoding(data->m_xrcEncoding);
    // A file in UTF-16 or UTF-32 must begin with its byte order mark, which
    // the conversion writes in the order it chooses.
    const bool marked = encoding.CmpNoCase(wxT("UTF-16")) == 0 || encoding.CmpNoCase(wxT("UTF-32")) == 0;
    const wxString body = MakeXRCEncodable(text, encoding);
    return SaveTextFileWithRetry(filename, marked ? wxString(wxUniChar(0xFEFF)) + body : body, project, encoding,
                                 false) &&
           exporter.WriteSuppliedFiles(filename);
}
