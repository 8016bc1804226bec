// How image properties reach a generated program: the expression a control
// uses, the branches of GetBitmapResource and GetIconResource, the XPM and
// C-array files converted beside the user's images, the context-help bitmap
// of resource files, and images shown on the design surface.
#include "codegen/imagecode.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/imagxpm.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "base/files/carray.h"
#include "base/files/textfile.h"
#include "base/graphics/imagehandlers.h"
#include "base/graphics/pictureclaims.h"
#include "base/text/codetext.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "codegen/classcode.h"
#include "codegen/generationstate.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/images/xpmwriter.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
const int kContextHelpId = 5112;   // wxID_CONTEXT_HELP

// An image converted to XPM text is held whole in memory, a few characters
// a pixel: larger ones (above 2048 x 2048) are not converted.
const unsigned long long kXpmPixelLimit = 1ULL << 22;
// A file shown as a C array is read whole and written as text six times
// its size: larger ones are not.
const wxFileOffset kCArrayFileLimit = wxFileOffset(16) * 1024 * 1024;

wxString DataFolderOf(wbProxy* element)
{
    pmProject* project = element->GetProject();
    return project ? project->GetDataFolder() : wxString();
}

// The path as generated code writes it: relative to the project's data
// folder where it lies below it, with "/" separators.
wxString CodePath(wbProxy* element, const wxString& file)
{
    wxString path = file;
    const wxString folder = DataFolderOf(element);
    if (!folder.empty())
        path = MakePathRelativeTo(path, folder);
    path.Replace(wxT("\\"), wxT("/"));
    return path;
}

wxString WithExtension(const wxString& file, const wxString& extension)
{
    wxFileName name(file);
    name.SetExt(extension);
    return name.GetFullPath();
}

// The folder generated includes are relative to.
wxString IncludeFolder(wbProxy* element)
{
    const wxString implementation = element->GetImplementationFilename(false);
    if (!implementation.empty())
        return wxFileName(implementation).GetPath();
    return DataFolderOf(element);
}

wxString IncludePath(wbProxy* element, const wxString& file)
{
    wxString path = file;
    const wxString folder = IncludeFolder(element);
    if (!folder.empty())
    {
        wxFileName name(file);
        if (name.MakeRelativeTo(folder))
            path = name.GetFullPath(wxPATH_UNIX);
    }
    path.Replace(wxT("\\"), wxT("/"));
    return path;
}

// A file's name as the generated comments give it: relative to the
// project, and unable to end the comment.
wxString CommentName(wbProxy* element, const wxString& file)
{
    wxString name = CodePath(element, file);
    name.Replace(wxT("*/"), wxT("* /"));
    return name;
}

// Whether the image was made an XPM for the code to include or hold (or,
// an XPM file itself, can be included): one that could not be converted,
// or an XPM file the include would not find, is loaded from its file
// instead.
bool ConvertedToXpm(wbProxy* element, const wxString& file)
{
    const wxString path = element->MakeAbsolutePath(file);
    const bool itself = wbGetDesignData(element).m_inlineImages || GetBitmapTypeFromExtension(path) == wxBITMAP_TYPE_XPM;
    const wxString converted = itself ? path : wbConvertedXpmPath(element, path);
    return wbGenerationState::Get().m_unconvertedImages.Index(converted) == wxNOT_FOUND;
}

// Whether the code can include the picture's XPM form (the file itself, or
// the one converted from it) and name its array: a file name that cannot
// stand in an #include, or an array name that is no C++ name, leaves the
// picture to be loaded from its file when the program runs.
bool IncludableXpm(wbProxy* element, const wxString& file, const wxString& symbol, bool inlineImages)
{
    const wxString path = element->MakeAbsolutePath(file);
    const wxString var = symbol.empty() ? GetXpmVariableName(path) : symbol;
    if (!IsCppIdentifier(var))
        return false;
    if (inlineImages)
        return true;
    const wxString xpmFile =
        GetBitmapTypeFromExtension(path) == wxBITMAP_TYPE_XPM ? path : wbConvertedXpmPath(element, path);
    return IsSafeIncludePath(IncludePath(element, xpmFile));
}

wxString ConvertedCArrayPath(wbProxy* element, const wxString& image);

// Whether the include, as written (relative to the generated file's
// folder), finds the very file.
bool IncludeFindsFile(wbProxy* element, const wxString& include, const wxString& file)
{
    wxFileName included(include, wxPATH_UNIX);
    if (!included.IsAbsolute())
    {
        const wxString folder = IncludeFolder(element);
        if (folder.empty())
            return false;
        included = wxFileName(folder + wxT("/") + include);
    }
    return included.FileExists() && included.SameAs(wxFileName(file));
}

// Whether the code can include the C array made of the picture.
bool IncludableCData(wbProxy* element, const wxString& file)
{
    return IsSafeIncludePath(IncludePath(element, ConvertedCArrayPath(element, element->MakeAbsolutePath(file))));
}

// The stock art's identifier or client as the code writes it: a name (the
// toolkit's, or one of the user's own) as it stands, any other text as the
// string such a name stands for (a client with the "_C" the toolkit's
// names end in), never as code.
wxString ArtNameCode(const wxString& name, bool client)
{
    // The toolkit's art names, as its art provider header declares them:
    // each stands for the string of its own name (a client's with "_C").
    static const wxChar* const kArtIds[] = {
        wxT("wxART_ADD_BOOKMARK"), wxT("wxART_DEL_BOOKMARK"), wxT("wxART_HELP_SIDE_PANEL"),
        wxT("wxART_HELP_SETTINGS"), wxT("wxART_HELP_BOOK"), wxT("wxART_HELP_FOLDER"), wxT("wxART_HELP_PAGE"),
        wxT("wxART_GO_BACK"), wxT("wxART_GO_FORWARD"), wxT("wxART_GO_UP"), wxT("wxART_GO_DOWN"),
        wxT("wxART_GO_TO_PARENT"), wxT("wxART_GO_HOME"), wxT("wxART_GOTO_FIRST"), wxT("wxART_GOTO_LAST"),
        wxT("wxART_FILE_OPEN"), wxT("wxART_FILE_SAVE"), wxT("wxART_FILE_SAVE_AS"), wxT("wxART_PRINT"),
        wxT("wxART_HELP"), wxT("wxART_TIP"), wxT("wxART_REPORT_VIEW"), wxT("wxART_LIST_VIEW"),
        wxT("wxART_NEW_DIR"), wxT("wxART_HARDDISK"), wxT("wxART_FLOPPY"), wxT("wxART_CDROM"),
        wxT("wxART_REMOVABLE"), wxT("wxART_FOLDER"), wxT("wxART_FOLDER_OPEN"), wxT("wxART_GO_DIR_UP"),
        wxT("wxART_EXECUTABLE_FILE"), wxT("wxART_NORMAL_FILE"), wxT("wxART_TICK_MARK"), wxT("wxART_CROSS_MARK"),
        wxT("wxART_ERROR"), wxT("wxART_QUESTION"), wxT("wxART_WARNING"), wxT("wxART_INFORMATION"),
        wxT("wxART_MISSING_IMAGE"), wxT("wxART_COPY"), wxT("wxART_CUT"), wxT("wxART_PASTE"),
        wxT("wxART_DELETE"), wxT("wxART_NEW"), wxT("wxART_UNDO"), wxT("wxART_REDO"), wxT("wxART_PLUS"),
        wxT("wxART_MINUS"), wxT("wxART_CLOSE"), wxT("wxART_QUIT"), wxT("wxART_FIND"),
        wxT("wxART_FIND_AND_REPLACE"), wxT("wxART_FULL_SCREEN"), wxT("wxART_EDIT"), wxT("wxART_WX_LOGO"),
        wxT("wxART_REFRESH"), wxT("wxART_STOP"),
    };
    static const wxChar* const kArtClients[] = {
        wxT("wxART_TOOLBAR"), wxT("wxART_MENU"), wxT("wxART_FRAME_ICON"), wxT("wxART_CMN_DIALOG"),
        wxT("wxART_HELP_BROWSER"), wxT("wxART_MESSAGE_BOX"), wxT("wxART_BUTTON"), wxT("wxART_LIST"),
        wxT("wxART_OTHER"),
    };
    // Any other name, however like an identifier, is the string it is: the
    // art ids are strings, and a name of the user's or a file's could
    // stand for anything in the code.
    const auto known = [&name](const wxChar* const* first, const wxChar* const* last) {
        return std::find_if(first, last, [&name](const wxChar* each) { return name == each; }) != last;
    };
    if (client ? known(std::begin(kArtClients), std::end(kArtClients)) : known(std::begin(kArtIds), std::end(kArtIds)))
        return name;
    return CppWideLiteral(client ? name + wxT("_C") : name);
}

}  // namespace

wxString wbGenerateArtIconBundleExpression(const wxString& value)
{
    wxString artId, artClient;
    if (!ParseArtProviderSpec(value, artId, artClient) || artId.empty() || artClient.empty())
        return wxString();
    return wbStockArtCode(value, wxT("GetIconBundle"));
}

wxString wbGenerateTopLevelIconCode(wbProxy* element, const wxString& icon)
{
    if (icon.empty())
        return wxString();
    const wxString bundle = wbGenerateArtIconBundleExpression(icon);
    if (!bundle.empty())
        return wxT("\tSetIcons(") + bundle + wxT(");\n");
    wxString expression = element->GenerateImageExpression(icon, wbIMAGE_ICONS);
    if (expression.empty())
    {
        wxString file = icon;
        file.Replace(wxT("\\"), wxT("/"));
        expression = wxT("GetIconResource(") + CppWideLiteral(file) + wxT(")");
    }
    return wxT("\tSetIcon(") + expression + wxT(");\n");
}

namespace
{
// The path made absolute, with "." and ".." taken out.
wxString NormalPath(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetFullPath();
}

bool LiesWithin(const wxString& path, const wxString& folder)
{
    if (folder.empty())
        return false;
    wxString root = NormalPath(folder);
    if (!root.EndsWith(wxT("/")))
        root += wxT("/");
    return NormalPath(path).StartsWith(root);
}

// Eight hexadecimal digits that tell a file from another of the same name:
// taken from its path as the generated code names it (relative to the data
// folder), so that every run, on every checkout of the project, gives the
// same.
wxString PathTag(wbProxy* element, const wxString& file)
{
    // The converted bytes belong to the string, which must outlive them.
    const wxString path = CodePath(element, file);
    const wxScopedCharBuffer bytes = path.utf8_str();
    std::uint32_t hash = 2166136261u;
    for (size_t i = 0; i < bytes.length(); ++i)
    {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
    return wxString::Format(wxT("%08x"), unsigned(hash));
}

// Whether a converted picture may go to the path: nothing is there, or a
// plain file that this program wrote. Anything else (a file of the user's,
// a link even to a converted file, a folder) is never written through,
// overwritten or included.
bool FreeForConvertedFile(const wxString& path)
{
    struct stat info;
    if (lstat(path.fn_str(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode) && wbIsGeneratedImageFile(path);
}

// The file a picture converted to the given extension goes to: its own
// name beside it, unless something the program did not write holds that
// name; then its name tagged with its path, which no other picture's
// conversion takes.
wxString ConvertedFileBeside(wbProxy* element, const wxString& image, const wxString& extension)
{
    const wxString beside = WithExtension(image, extension);
    if (FreeForConvertedFile(beside))
        return beside;
    wxFileName tagged(beside);
    tagged.SetName(tagged.GetName() + wxT("_") + PathTag(element, image));
    return tagged.GetFullPath();
}

// The C array file a picture is shown as.
wxString ConvertedCArrayPath(wbProxy* element, const wxString& image)
{
    return ConvertedFileBeside(element, image, wxT("inc"));
}

// Whether the picture was made a C array for the code to include.
bool ConvertedToCArray(wbProxy* element, const wxString& file)
{
    const wxString converted = ConvertedCArrayPath(element, element->MakeAbsolutePath(file));
    return wbGenerationState::Get().m_unconvertedImages.Index(converted) == wxNOT_FOUND;
}

// The message and the comment for a converted picture whose file name is
// held by something the program did not write.
void ReportTakenName(wbProxy* element, const wxString& image, const wxString& converted, wxString& problem,
                     wxString& output)
{
    problem = wxString::Format(_("%s is not a file this program wrote: it is left as it is and not included, and "
                                 "the image %s is not converted (the code loads the image file instead)."),
                               converted, image);
    output += wxT("/* ") + CommentName(element, converted) + wxT(" is not a converted picture: ") +
              CommentName(element, image) + wxT(" is loaded from its file. */\n");
}

// The XPM file the code takes a picture from (the picture itself, or the
// file it is converted to) and the array that file declares; false when
// the code takes no XPM for the reference.
bool XpmSource(wbProxy* element, const wxString& reference, int imageMode, wxString& xpmFile, wxString& array)
{
    wxString symbol, name;
    const wxString file = element->MakeAbsolutePath(ParseImageSpec(reference, symbol, name));
    if (file.empty())
        return false;
    const int type = GetBitmapTypeFromExtension(file);
    if (type == wxBITMAP_TYPE_XPM)
        xpmFile = file;
    else if (imageMode == wbIMAGE_MODE_CONVERT_TO_XPM)
        xpmFile = wbConvertedXpmPath(element, file);
    else
        return false;
    array = symbol.empty() ? GetXpmVariableName(xpmFile) : symbol;
    return true;
}

// The namespaces of the XPM files one generated file takes its pictures
// from whose arrays have the name of another's: the code includes each
// such file inside its own namespace and names its array through it, so
// that two pictures stay two, the user's own XPM files included as they
// are. A file whose array name is its own is included as it stands.
class XpmScopes
{
public:
    XpmScopes(wbProxy* element, const wxArrayString& references, int imageMode)
    {
        std::map<wxString, std::set<wxString>> filesOfArray;
        for (const wxString& reference : references)
        {
            wxString symbol, name, xpmFile, array;
            const wxString picture = element->MakeAbsolutePath(ParseImageSpec(reference, symbol, name));
            if (!picture.empty() && wxFileExists(picture) && XpmSource(element, reference, imageMode, xpmFile, array))
                filesOfArray[array].insert(xpmFile);
        }
        for (const auto& [array, files] : filesOfArray)
            if (files.size() > 1)
                for (const wxString& file : files)
                    m_scopes[file] = array + wxT("_") + PathTag(element, file);
    }
    // The namespace the file is included in; empty for none.
    wxString Scope(const wxString& xpmFile) const
    {
        const auto found = m_scopes.find(xpmFile);
        return found == m_scopes.end() ? wxString() : found->second;
    }

private:
    std::map<wxString, wxString> m_scopes;
};

// The image as XPM text under the variable name, carrying the mark of a
// converted file.
bool MakeXpmText(const wxImage& image, const wxString& variable, const wxString& source, wxString& text)
{
    EnsureImageHandlers();
    return wxXPMWriter().WriteConvertedText(image, variable, source, text);
}

// Writes a converted image file; an unchanged file is left alone. False
// when writing failed, or something the program did not write took the
// name meanwhile.
bool WriteConvertedFile(const wxString& path, const wxString& text)
{
    if (!FreeForConvertedFile(path))
        return false;
    if (wxFileExists(path))
    {
        wxString old;
        if (LoadTextFileWithEncoding(path, old, wxT("utf-8"), true))
        {
            old.Replace(wxT("\r"), wxEmptyString);
            if (old == text)
                return true;
        }
    }
    return SafeSaveTextFileEx(path, text, wxT("utf-8"), 1, false);
}

bool WriteCArrayFile(const wxString& source, const wxString& target)
{
    const wxULongLong size = wxFileName::GetSize(source);
    if (size != wxInvalidSize && size > wxULongLong(kCArrayFileLimit))
    {
        wxLogError(_("The image file %s holds %s bytes, more than the %lld bytes a file shown as a C array may hold; %s is not written."),
                   source, size.ToString(), (long long)kCArrayFileLimit, target);
        wbGenerationState::Get().m_unwrittenFiles.Add(target);
        return false;
    }
    const wxString temp = MakeTempFileName(wxT("fwinc"));
    if (temp.empty())
        return false;
    bool ok = WriteFileAsCArray(source, temp, false, false);
    wxString array;
    if (ok)
        ok = LoadTextFileWithEncoding(temp, array, wxT("utf-8"), true);
    wxRemoveFile(temp);
    if (!ok)
        return false;
    array.Replace(wxT("\r"), wxEmptyString);
    const wxString text = wxString::FromUTF8(wbGENERATED_IMAGE_MARK) + wxT(" from ") +
                          wxFileName(source).GetFullName() + wxT(" */\n") + array;
    return WriteConvertedFile(target, text);
}

bool TreeHasContextHelpButton(wbProxy* element)
{
    if (element->HasProperty(wbPROP_ID_VALUE) && element->GetPropertyLong(wbPROP_ID_VALUE) == kContextHelpId)
        return true;
    for (wbProxy* child : element->GetChildren())
        if (TreeHasContextHelpButton(child))
            return true;
    return false;
}

const char* const kContextHelpXpm[] = {
    "/* XPM */",
    "static const char * csquery_xpm[] = {",
    "\"12 11 2 1\",",
    "\"  c None\",",
    "\". c #000000\",",
    "\"            \",",
    "\"    ....    \",",
    "\"   ..  ..   \",",
    "\"   ..  ..   \",",
    "\"      ..    \",",
    "\"     ..     \",",
    "\"     ..     \",",
    "\"            \",",
    "\"     ..     \",",
    "\"     ..     \",",
    "\"            \"};",
};
}  // namespace

bool wbLoadImageFile(const wxString& file, int type, wxImage& image)
{
    // What the header claims is checked before the toolkit's decoder
    // allocates it.
    wxString problem;
    if (!gaCheckImageFileSize(file, gaIMAGE_PIXEL_LIMIT, problem))
    {
        wxLogError(wxT("%s"), problem);
        return false;
    }
    EnsureImageHandlers();
    wxLogNull quiet;
    if (type == wxBITMAP_TYPE_ICO)
    {
        wxIcon icon(file, wxBITMAP_TYPE_ICO);
        if (!icon.IsOk())
            return false;
        wxBitmap bitmap;
        bitmap.CopyFromIcon(icon);
        image = bitmap.ConvertToImage();
        return image.IsOk();
    }
    return image.LoadFile(file, wxBitmapType(type)) && image.IsOk();
}

wxString wbConvertedXpmPath(wbProxy* element, const wxString& image)
{
    pmProject* project = element ? element->GetProject() : nullptr;
    const wxString dataFolder = element ? DataFolderOf(element) : wxString();
    if (!project || dataFolder.empty())
        return WithExtension(image, wxT("xpm"));
    if (LiesWithin(image, wxPathOnly(project->GetFilename())) || LiesWithin(image, dataFolder))
        return ConvertedFileBeside(element, image, wxT("xpm"));
    // Pictures of one name from two folders stay two.
    return dataFolder + wxT("/") + wxFileName(image).GetName() + wxT("_") + PathTag(element, image) + wxT(".xpm");
}

wxString wbConvertedXpmFile(wbProxy* element, const wxString& reference)
{
    wxString symbol, name;
    const wxString file = element->MakeAbsolutePath(ParseImageSpec(reference, symbol, name));
    if (file.empty() || GetBitmapTypeFromExtension(file) == wxBITMAP_TYPE_XPM)
        return wxString();
    const wxString converted = wbConvertedXpmPath(element, file);
    if (wbGenerationState::Get().m_unconvertedImages.Index(converted) != wxNOT_FOUND || !wxFileExists(converted) ||
        !FreeForConvertedFile(converted))
        return wxString();
    return converted;
}

bool wbIsGeneratedImageFile(const wxString& path)
{
    wxFFile file(path, wxT("rb"));
    if (!file.IsOpened())
        return false;
    char head[512];
    const size_t count = file.Read(head, sizeof(head));
    return std::string(head, count).find(wbGENERATED_IMAGE_MARK) != std::string::npos;
}

wxString wbGenerateImageExpression(wbProxy* element, const wxString& value, int flags)
{
    const bool icon = (flags & wbIMAGE_ICONS) != 0;
    wxString symbol, name;
    const wxString file = ParseImageSpec(value, symbol, name);
    if (file.empty())
        return icon ? wxT("wxNullIcon") : wxT("wxNullBitmap");
    wxString path = element->GetProject() ? CodePath(element, file) : file;
    path.Replace(wxT("\\"), wxT("/"));

    wxString prefix;
    for (wbProxy* p = element; p; p = p->GetParent())
    {
        if (p->HasOwnClass() && p->IsContainer())
        {
            if (p != element)
                prefix = p->GetCodeVariable() + wxT("->");
            break;
        }
    }
    const wxString key = name.empty() ? path : name;
    return prefix + (icon ? wxT("GetIconResource(") : wxT("GetBitmapResource(")) + CppWideLiteral(key) + wxT(")");
}

wxString wbStockArtCode(const wxString& reference, const wxString& call, const wxString& size)
{
    wxString artId, artClient;
    if (!ParseArtProviderSpec(reference, artId, artClient))
        return wxString();
    return wxT("wxArtProvider::") + call + wxT("(") + ArtNameCode(artId, false) + wxT(", ") +
           ArtNameCode(artClient, true) + (size.empty() ? wxString() : wxT(", ") + size) + wxT(")");
}

bool wbUsesStockPictures(wbProxy* element)
{
    wxArrayString images;
    element->CollectImageFiles(images, wbIMAGE_BITMAPS | wbIMAGE_ICONS | wbIMAGE_ART_REFERENCES, false, -1);
    wxString id, client;
    for (const wxString& image : images)
        if (ParseArtProviderSpec(image, id, client))
            return true;
    return false;
}

wxString wbGenerateImageResourceCode(wbProxy* element, int flags)
{
    wxString code;
    wbGenerateImageResourceBranches(element, code, (flags & wbIMAGE_ICONS) != 0, nullptr);
    return code;
}

void wbGenerateImageResourceBranches(wbProxy* element, wxString& output, bool icon, wxArrayString* written,
                                     const wxArrayString* fileImages)
{
    if (element->UsesXRC())
        return;
    const long mode = wbGetDesignData(element).m_imageMode;
    // The arrays are named as the file's includes declare them, which
    // depends on all of the file's pictures: worked out once, when a
    // branch takes an XPM.
    std::unique_ptr<XpmScopes> scopes;
    auto arrayOf = [&](const wxString& reference) {
        if (!scopes)
        {
            wxArrayString images;
            if (fileImages)
                images = *fileImages;
            else
            {
                wbProxy* owner = element->GetFileOwnerProxy();
                (owner ? owner : element)->CollectImageFiles(images, wbIMAGE_BITMAPS | wbIMAGE_ICONS, false, -1);
            }
            scopes.reset(new XpmScopes(element, images, int(mode)));
        }
        wxString xpmFile, array;
        XpmSource(element, reference, wbIMAGE_MODE_CONVERT_TO_XPM, xpmFile, array);
        const wxString scope = scopes->Scope(xpmFile);
        return scope.empty() ? array : scope + wxT("::") + array;
    };
    wxArrayString list;
    element->CollectImageFiles(list, (icon ? wbIMAGE_ICONS : wbIMAGE_BITMAPS) | wbIMAGE_ART_REFERENCES, false, 0);
    list.Sort();
    const wxString result = icon ? wxT("icon") : wxT("bitmap");
    for (size_t i = 0; i < list.size(); ++i)
    {
        const wxString& reference = list[i];
        if (written)
        {
            if (written->Index(reference, true) != wxNOT_FOUND)
                continue;
            written->Add(reference);
        }
        const wxString lead = i == 0 ? wxT("\t") : wxT("\telse ");
        wxString artId, artClient;
        wxSize size(-1, -1);
        if (ParseArtProviderSpec(reference, artId, artClient, &size))
        {
            output += lead + wxT("if (name == ") + CppWideLiteral(reference) + wxT(")\n\t{\n");
            // Art asked at a size with a side of none (a tool bar's bitmap
            // size of 0 by 0) is no picture: the art provider would assert
            // on it.
            const auto empty = [](int side) { return side != -1 && side <= 0; };
            if (empty(size.x) || empty(size.y))
            {
                output += icon ? wxT("\t\treturn wxNullIcon;\n\t}\n") : wxT("\t\treturn wxNullBitmap;\n\t}\n");
                continue;
            }
            output += icon ? wxT("\t\twxIcon icon = wxArtProvider::GetIcon(")
                           : wxT("\t\twxBitmap bitmap = wxArtProvider::GetBitmap(");
            output += ArtNameCode(artId, false) + wxT(", ") + ArtNameCode(artClient, true) +
                      wxString::Format(wxT(", wxSize(%d, %d));\n"), size.x, size.y);
            output += wxT("\t\treturn ") + result + wxT(";\n\t}\n");
            continue;
        }
        wxString symbol, name;
        const wxString file = ParseImageSpec(reference, symbol, name);
        const wxString path = CodePath(element, file);
        const wxString key = name.empty() ? path : name;
        const int type = GetBitmapTypeFromExtension(path);
        output += lead + wxT("if (name == ") + CppWideLiteral(key) + wxT(")\n\t{\n");
        const bool xpm =
            (type == wxBITMAP_TYPE_XPM || mode == wbIMAGE_MODE_CONVERT_TO_XPM) && ConvertedToXpm(element, file);
        if (xpm && IncludableXpm(element, file, symbol, wbGetDesignData(element).m_inlineImages))
        {
            const wxString var = arrayOf(reference);
            output += icon ? wxT("\t\twxIcon icon(") + var + wxT(");\n") : wxT("\t\twxBitmap bitmap(") + var + wxT(");\n");
        }
        else if (!xpm && mode == wbIMAGE_MODE_CONVERT_TO_C_DATA && ConvertedToCArray(element, file) &&
                 IncludableCData(element, file))
        {
            const wxString var = symbol.empty() ? MakeIdentifierFromFilename(file) : symbol;
            output += wxT("\t\twxMemoryInputStream memStream(") + var + wxT(", sizeof(") + var + wxT("));\n");
            output += wxT("\t\twxBitmap bitmap(wxImage(memStream, wxBITMAP_TYPE_ANY, -1), -1);\n");
            if (icon)
                output += wxT("\t\twxIcon icon;\n\t\ticon.CopyFromBitmap(bitmap);\n");
        }
        else
        {
            wxString typeName = GetBitmapTypeName(type);
            if (typeName.empty() && wxFileName(path).GetExt().empty())
                typeName = icon ? wxT("wxBITMAP_TYPE_ICO_RESOURCE") : wxT("wxBITMAP_TYPE_BMP_RESOURCE");
            if (typeName.empty())
                typeName = wxT("wxBITMAP_TYPE_ANY");
            const wxString source = CppWideLiteral(path) + wxT(", ") + typeName;
            if (icon)
                output += wxT("\t\twxIcon icon(") + source + wxT(");\n");
            else if (typeName == wxT("wxBITMAP_TYPE_ICO"))
                output += wxT("\t\twxIcon icon(") + source + wxT(");\n\t\twxBitmap bitmap;\n\t\tbitmap.CopyFromIcon(icon);\n");
            else
                output += wxT("\t\twxBitmap bitmap(") + source + wxT(");\n");
        }
        output += wxT("\t\treturn ") + result + wxT(";\n\t}\n");
    }
}

void GenerateXPMInclude(wbProxy* element, const wxArrayString& references, wxString& output, bool inlineImages,
                        int imageMode)
{
    const XpmScopes scopes(element, references, imageMode);
    // XPM text, or its include, inside the namespace that keeps its array
    // apart when it has one.
    auto scoped = [&](const wxString& xpmFile, const wxString& text) {
        const wxString scope = scopes.Scope(xpmFile);
        return scope.empty() ? text : wxT("namespace ") + scope + wxT("\n{\n") + text + wxT("}\n");
    };
    wxArrayString included;
    auto include = [&](const wxString& rel, const wxString& xpmFile) {
        if (included.Index(rel, true) != wxNOT_FOUND)
            return;
        output += scoped(xpmFile, wxT("#include \"") + rel + wxT("\"\n"));
        included.Add(rel);
    };
    for (const wxString& reference : references)
    {
        wxString symbol, name;
        // A project-relative image lies in the project's folder.
        const wxString file = element->MakeAbsolutePath(ParseImageSpec(reference, symbol, name));
        if (file.empty())
            continue;
        const int type = GetBitmapTypeFromExtension(file);
        if (!wxFileExists(file))
        {
            // An XPM file that is not there is not included, and its array
            // not named: the code loads the picture from its file, as it
            // does any other picture that is missing.
            if (type == wxBITMAP_TYPE_XPM)
            {
                wbGenerationState::Get().m_unconvertedImages.Add(file);
                wbGenerationState::Get().m_problems.Add(wxString::Format(
                    _("The XPM file %s does not exist: it is not included, and the code loads it from its file."),
                    file));
            }
            continue;
        }
        const bool xpm = type == wxBITMAP_TYPE_XPM || imageMode == wbIMAGE_MODE_CONVERT_TO_XPM;
        if (xpm ? !IncludableXpm(element, file, symbol, inlineImages)
                : imageMode == wbIMAGE_MODE_CONVERT_TO_C_DATA && !IncludableCData(element, file))
        {
            // The code loads it from its file instead (see
            // wbGenerateImageResourceBranches).
            wxLogWarning(_("The picture %s has a name that C++ cannot include: the generated code loads it from "
                           "its file when it runs."),
                         file);
            continue;
        }
        if (xpm)
        {
            wxString xpmFile, var;
            XpmSource(element, reference, imageMode, xpmFile, var);
            const wxString rel = IncludePath(element, xpmFile);
            if (type == wxBITMAP_TYPE_XPM)
            {
                if (inlineImages)
                {
                    wxString text;
                    if (LoadTextFileWithEncoding(file, text, wxT("utf-8"), true))
                    {
                        text.Replace(wxT("\r"), wxEmptyString);
                        output += scoped(xpmFile, text + wxT("\n"));
                    }
                }
                else if (!IncludeFindsFile(element, rel, file))
                {
                    // A name the include reads otherwise (a backslash is a
                    // folder separator to it, as to the toolkit's file
                    // system) would include what is not there.
                    wbGenerationState::Get().m_unconvertedImages.Add(file);
                    wbGenerationState::Get().m_problems.Add(wxString::Format(
                        _("The XPM file %s is not included: the include would name %s, where it is not; the code "
                          "loads the picture from its file."),
                        file, rel));
                    output += wxT("/* ") + CommentName(element, file) + wxT(" cannot be included by its name. */\n");
                    continue;
                }
            }
            else
            {
                // A picture without a picture's extension is converted when
                // it reads as a picture; one that does not is loaded from
                // its file, and no XPM is included for it.
                const int decodeAs = type == -1 ? int(wxBITMAP_TYPE_ANY) : type;
                wxImage image;
                wxString problem;
                bool ok = false;
                if (!inlineImages && !FreeForConvertedFile(xpmFile))
                    ReportTakenName(element, file, xpmFile, problem, output);
                else if (!gaCheckImageFileSize(file, kXpmPixelLimit, problem))
                {
                    problem = wxString::Format(_("%s It is not converted to XPM."), problem);
                    output += wxT("/* ") + CommentName(element, file) + wxT(" is too large to be converted to an XPM. */\n");
                }
                else if (!wbLoadImageFile(file, decodeAs, image))
                {
                    problem = wxString::Format(_("The image %s could not be read: it is not converted to XPM."), file);
                    output += wxT("/* ") + CommentName(element, file) + wxT(" could not be read and is not converted to an XPM. */\n");
                }
                else
                {
                    wxString text;
                    ok = MakeXpmText(image, var, file, text);
                    if (!ok)
                    {
                        problem = wxString::Format(_("The image %s could not be converted to XPM (it may have too "
                                                     "many colours); the code loads the image file instead."),
                                                   file);
                        output += wxT("/* Sorry, could not convert ") + CommentName(element, file) +
                                  wxT(" to an XPM - there may be too many colours.\n"
                                      " * Please switch off 'Convert images to XPM' and regenerate.\n */\n");
                    }
                    else if (inlineImages)
                        output += scoped(xpmFile, text + wxT("\n"));
                    else if (!WriteConvertedFile(xpmFile, text))
                    {
                        // The one file that failed is named, with the
                        // reason its save gave.
                        wbGenerationState::Get().m_unwrittenFiles.Add(xpmFile);
                        ok = false;
                    }
                }
                if (!ok)
                {
                    // The run did not do what the design asks, and says
                    // what failed; the code loads the image file itself
                    // instead (see ConvertedToXpm) and includes no XPM that
                    // is not there.
                    wbGenerationState::Get().m_unconvertedImages.Add(inlineImages ? file : xpmFile);
                    if (!problem.empty())
                        wbGenerationState::Get().m_problems.Add(problem);
                    continue;
                }
            }
            if (!inlineImages)
                include(rel, xpmFile);
        }
        else if (imageMode == wbIMAGE_MODE_CONVERT_TO_C_DATA)
        {
            const wxString incFile = ConvertedCArrayPath(element, file);
            if (!FreeForConvertedFile(incFile))
            {
                // The code loads the image file instead (see
                // ConvertedToCArray).
                wxString problem;
                ReportTakenName(element, file, incFile, problem, output);
                wbGenerationState::Get().m_problems.Add(problem);
                wbGenerationState::Get().m_unconvertedImages.Add(incFile);
                continue;
            }
            WriteCArrayFile(file, incFile);
            include(IncludePath(element, incFile), wxString());
        }
    }
}

wxString wbContextHelpPictureText()
{
    wxString text;
    for (const char* line : kContextHelpXpm)
        text += wxString::FromUTF8(line) + wxT("\n");
    return text;
}

void WriteContextHelpBitmap(wbProxy* element)
{
    if (!TreeHasContextHelpButton(element))
        return;
    pmProject* project = element->GetProject();
    if (!project)
        return;
    const wxString path = project->GetDataFolder() + wxT("/csquery.xpm");
    if (wxFileExists(path))
        return;
    const wxString text = wbContextHelpPictureText();
    wxLogNull quiet;
    wxFFile file(path, wxT("wb"));
    if (file.IsOpened())
        file.Write(text, wxConvUTF8);
}

void CollectProjectImageFiles(wbProxy* element, wxArrayString& files, pmDocument* document)
{
    if (!document)
    {
        wbProxy* root = element->GetRootProxy(false);
        if (!root || !root->IsWindowElement())
            return;
        pmProject* project = root->GetProject();
        if (!project)
            return;
        document = project->GetRootDocument();
        if (!document)
            return;
    }
    wxClassInfo* imageDocument = wxClassInfo::FindClass(wxT("pmImageNoteDocument"));
    if (imageDocument && document->GetClassInfo()->IsKindOf(imageDocument))
        files.Add(document->GetFilename());
    for (pmDocument* child : document->GetChildren())
        CollectProjectImageFiles(element, files, child);
}

wxString wbGenerateImageListAdd(const wxString& list, const wxString& icon, int width, int height)
{
    return wxT("\t\tif (") + icon + wxT(".IsOk())\n\t\t\t") + list + wxT("->Add(") + icon + wxT(");\n") +
           wxT("\t\telse\n\t\t\t") + list +
           wxString::Format(wxT("->Add(wxArtProvider::GetIcon(wxART_MISSING_IMAGE, wxART_OTHER, wxSize(%d, %d)));\n"),
                            width, height);
}
