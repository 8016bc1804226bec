// The XRC writer: design elements written as an XML resource file that the
// toolkit's resource loader reads at run time. It serves the element's own
// XRC file, the designer's preview and the export of one element or of a
// whole project.
//
// The writer walks a tree of documents: an element document holds a
// top-level element, a child element document one element below it, an
// image document one image file of the project; any other document only
// holds child documents. Every byte written is UTF-8.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class wxOutputStream;
class pmDocument;
class pmProject;
class wbProxy;
class wbDialogDocument;
struct wbProjectGenerationSettings;

// The XRC options of the project an element belongs to, with the designer
// data's defaults when the element belongs to no project.
struct wbXRCSettings
{
    bool m_useNameProperty = false;
    bool m_generateIdTags = false;
    bool m_retainRelativePaths = true;
    bool m_generateForXrced = false;
    long m_imageMode = 0;
    bool m_sizerPixelCompatibility = false;
    wxString m_resourcePrefix;
    wxString m_targetWxVersion;

    void Fill(const wbProjectGenerationSettings& data);
    // The settings that the element's project gives.
    static wbXRCSettings For(wbProxy* element);
};

// The file an image tag names for the image reference (after the resource
// prefix, or after "memory:" in a preview): its folder kept or dropped as
// the settings say, with ".xpm" when images become XPM files.
wxString wbXRCImageFileName(const wxString& value, const wbXRCSettings& settings);

// The name a resource gives the element's object when no setting names it
// otherwise: the name its imported file gave it, where the import gave its
// identifier another name for C++, else its "Id name". The code that loads
// or looks up the object in the resource names it so too.
wxString wbXRCObjectName(wbProxy* element);

// The name the written resource gives a window element's object, settings
// included (a project that names objects after their member variables):
// what a loader of the written file looks the window up by.
wxString wbXRCWindowObjectName(wbProxy* element);

// What a custom control's definition tells the writer: whether its object
// uses the base class, the page class of a custom book, and the custom
// properties that carry an XRC tag (normal properties only, in the
// definition's order).
struct wbXRCCustomControlInfo
{
    bool m_useBaseClassInXRC = false;
    // The code attaches the control to the loader's placeholder, which the
    // file then holds in its place.
    bool m_generateAttachUnknownControl = false;
    wxString m_bookPageClassName;
    struct Tag
    {
        wxString m_propertyName;
        wxString m_tag;
    };
    std::vector<Tag> m_tags;
};

class wbXRCExporter : public wxObject
{
public:
    explicit wbXRCExporter(bool preview = false, bool imageDocuments = false);

    // Writes a complete XRC file for the document and every document below
    // it, naming the encoding in the declaration (the bytes stay UTF-8).
    // False when the stream failed.
    bool Export(pmDocument* document, wxOutputStream& stream, const wxString& encoding);
    // Export into a text; false when nothing could be written.
    bool ExportToString(pmDocument* document, const wxString& encoding, wxString& text);
    // Writes the files that the last export named and the program supplies
    // (the context-help picture) beside the resource file at xrcPath,
    // leaving files already there alone; false when one could not be written.
    bool WriteSuppliedFiles(const wxString& xrcPath) const;

    // One step of the document walk.
    void ExportDocument(pmDocument* document, wxOutputStream& stream, int& level);
    // The root element's object line and tags; the number of objects left
    // open.
    int WriteTopLevelObject(wbDialogDocument* document, wxOutputStream& stream, int& level);
    // The wrappers and object of a child element; the number of objects left
    // open (0 without an element).
    int WriteChildObject(wbDialogDocument* document, wxOutputStream& stream, int& level);
    // The tags that the element's kind adds (the document's element when
    // none is given); the number of extra objects it opened.
    int WriteClassTags(wbDialogDocument* document, wbProxy* element, wxOutputStream& stream, int& level);
    void WriteSizerTags(wbDialogDocument* document, wxOutputStream& stream, int& level);
    void WriteFont(wbDialogDocument* document, wxOutputStream& stream, int& level, const wxString& propertyName,
                   const wxString& tag);
    void WriteImageTag(const wxString& value, const wxString& tag, const wbXRCSettings& settings,
                       wxOutputStream& stream, int level,
                       wbProxy* owner = nullptr);
    void WriteFileTag(const wxString& value, const wxString& tag, const wbXRCSettings& settings,
                      wxOutputStream& stream, int level);
    void WriteXRCEDBlock(wbProxy* element, wxOutputStream& stream, int& level);

    // Value writers of the class tags, on the stream of the running export.
    // The string tag writes its text as it stands apart from the characters
    // XML reserves; the text tag escapes it as a label.
    void WriteStringTag(const wxString& tag, const wxString& text, int level);
    void WriteTextTag(const wxString& tag, const wxString& text, int level);
    void WriteBoolTag(const wxString& tag, bool value, int level);
    void WriteIntTag(const wxString& tag, int value, int level);
    // Two numbers separated by a comma ("5,2").
    void WritePairTag(const wxString& tag, long first, long second, int level);
    // A length or size that generated code converts with wxDLG_UNIT when
    // dialogUnits is set; the resource then marks it for the loader to
    // convert for the window it belongs to.
    void WriteLengthTag(const wxString& tag, long value, bool dialogUnits, int level);
    void WriteSizeTag(const wxString& tag, long width, long height, bool dialogUnits, int level);
    // A list of "item" tags; the checked ones marked, and each given the
    // attributes (markup, " name=\"value\"...") of its entry in attributes.
    void WriteItemList(wbProxy* element, const wxArrayString& items, int level, const wxString& tag,
                       const std::vector<long>& checked = std::vector<long>(),
                       const wxArrayString& attributes = wxArrayString());

    // The encoding named in the declaration for the project's setting.
    static wxString GetDeclaredEncoding(const wxString& encoding);

    // Where the custom controls' definitions are found; the custom-control
    // subsystem registers it. Without it, custom controls carry no tags of
    // their own.
    typedef std::function<bool(wbProxy* element, wbXRCCustomControlInfo& info)> CustomControlLookup;
    static void SetCustomControlLookup(const CustomControlLookup& lookup);
    static bool FindCustomControlInfo(wbProxy* element, wbXRCCustomControlInfo& info);

    bool IsPreview() const { return m_preview; }

    // Pieces of the writer that the element kinds' own tags share, working
    // on the stream of the running export.
    int WriteClassTagsOf(wbProxy* element, int& level);
    // Opens an object ("<object", the platform, the class and, when not
    // empty, the name and subclass) one level deeper; emptyName: an empty
    // name is written too (name="").
    void OpenObject(const wxString& platform, const wxString& className, const wxString& name, int& level,
                    const wxString& subclass = wxEmptyString, bool emptyName = false);
    void WriteColoursOf(wbProxy* element, int level);
    void WriteTooltipOf(wbProxy* element, int level);
    // "Hidden", a false "Enabled", and the colours.
    void WriteStateAndColoursOf(wbProxy* element, int level);
    // A wrapper object an import kept whole for the element (its parent
    // writes none): opened, with its tags; 1 when written, else 0.
    int WriteKeptWrapper(wbProxy* element, int& level);
    // Tells the user that a window element's kind writes no tags of its
    // own; the export goes on.
    void ReportUnrecognisedKind(wbProxy* element);
    void WriteFontOf(wbProxy* element, int& level, const wxString& propertyName, const wxString& tag);
    void WriteImageTagOf(wbProxy* element, const wxString& value, const wxString& tag, int level);
    // An image tag naming a file whose text the program supplies; the file
    // is written beside the resource (WriteSuppliedFiles).
    void WriteSuppliedImageTagOf(wbProxy* element, const wxString& file, const wxString& text, const wxString& tag,
                                 int level);
    void WriteFileTagOf(wbProxy* element, const wxString& value, const wxString& tag, int level);
    // One line at the level, written as it stands.
    void WriteRaw(const wxString& text, int level);

    // A toolkit class written as itself for which the 3.2 loader has no
    // handler: a program that registers one loads it. Told once per class
    // when the export ends; nothing in a preview, which shows placeholders.
    void NoteClassWithoutHandler(const wxString& className);

private:
    // The element's object, wrappers and children, for an element whose
    // document is given or, when null, an element without one.
    void ExportElement(wbProxy* element, wbDialogDocument* document, wxOutputStream& stream, int& level);
    int WriteChildElement(wbProxy* element, wxOutputStream& stream, int& level);
    int WriteWindowObject(wbProxy* element, const wxString& platform, const wbXRCSettings& settings,
                          wxOutputStream& stream, int& level);
    void WritePageWrapper(wbProxy* element, const wxString& pageClass, const wxString& platform, bool depth,
                          const wbXRCSettings& settings, wxOutputStream& stream, int& level);

    // Classes of the running export that the toolkit's stock resource loader
    // cannot make, each once, in the order met; told once when it ends.
    void NoteUnloadableClass(const wxString& className);

    // The tags the object whose tags are written at a level left out in
    // its file (see wbPROP_XRC_LEFT_OUT), with its class: a tag among them
    // that would be written with the value the loader gives its absence is
    // not written.
    void NoteLeftOutTags(wbProxy* element, const wxString& className, int level);
    bool IsLeftOutTag(const wxString& text, int level) const;
    struct LeftOut
    {
        wxString m_className;
        wxArrayString m_tags;
    };
    std::map<int, LeftOut> m_leftOut;

    bool m_preview = false;
    bool m_imageDocuments = false;
    wxOutputStream* m_stream = nullptr;
    wxArrayString m_unloadableClasses;
    wxArrayString m_classesWithoutHandler;
    // Files the resource names that the program supplies itself: name (as
    // the tag gives it, before the prefix) and text.
    std::vector<std::pair<wxString, wxString>> m_suppliedFiles;
    wxString m_resourcePrefix;
    bool m_failed = false;
    // Characters of the running export that XML cannot hold, written as
    // others; told once when it ends.
    size_t m_replacedCharacters = 0;

    wxDECLARE_CLASS(wbXRCExporter);
};

// Whether the element's imported object left the tag out where the class's
// record gives its absence a value of its own (wbPROP_XRC_LEFT_OUT): a
// writer that would write a stand-in for the value writes nothing while
// the element holds the loader's.
bool wbIsXRCTagLeftOut(wbProxy* element, const wxString& tag);

// The "platform" attribute for a "Platform" value; empty for none.
wxString GetXRCPlatforms(const wxString& value);

// The output primitives: a newline and two blanks per level, and a text as
// UTF-8. False when the stream failed.
bool WriteXRCIndent(int level, wxOutputStream& stream);
bool WriteXRCText(const wxString& text, wxOutputStream& stream);

// The text with each character that XML 1.0 cannot hold replaced: a control
// character by its control picture (U+2400 + code, as the project file
// stores it), anything else by U+FFFD. Adds the number replaced to
// *replaced when given.
wxString MakeXMLCharacters(const wxString& text, size_t* replaced);

// A number with a decimal point and the given number of decimals, whatever
// the locale.
wxString FormatXRCNumber(double value, int decimals);

// The text with every character that the encoding cannot hold written as
// an XML character reference (the resource's markup is ASCII, so such
// characters only stand in texts and attribute values).
wxString MakeXRCEncodable(const wxString& text, const wxString& encoding);

// The items of a list control in the order the control shows them, which
// is the order the loader's "selection" counts in. A sorted list (the
// element's wxLB_SORT or wxCB_SORT set) orders its items by their
// case-folded texts, as the toolkit's GTK port does in a program that sets
// no locale of its own; of two items that fold to the same text, the one
// added later comes first.
wxArrayString wbXRCItemsAsShown(wbProxy* element, const wxArrayString& items);

// XML escapes: a label (underscores doubled, since the loader reads a single
// one as a mnemonic), and any other text or attribute value.
wxString EscapeXRCLabel(const wxString& text);
wxString EscapeXRCValue(const wxString& text);

// Writes the XRC of a document (an element's, or a project's root document)
// to a file in the project's XRC encoding, asking to try again when the file
// cannot be written. False when it was not written; exportFailed, when
// given, tells whether the XRC could not be made (rather than saved).
bool wbExportXRCFile(pmDocument* document, const wxString& filename, const wbProjectGenerationSettings* data,
                     pmProject* project, bool* exportFailed = nullptr);
