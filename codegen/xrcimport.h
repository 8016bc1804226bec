// The XRC reader: resources of an XRC file become top-level design elements,
// each with a document of its own in the project, and the objects inside
// them the element trees below. It reads what the XRC writer writes, and the
// common forms other tools write.
//
// The walker finds the element class an object makes, and the reader of its
// tags, in the element registry: each kind declares the XRC classes it reads.
// The readers of values (numbers, texts, pairs, styles, sizer flags, images,
// fonts) and the readers several kinds share are members, because they use
// the importer's state: the folder of the file and the units of sizes
// (wbXRCUnits). What is known of single nodes alone (platforms, escapes) is
// in codegen/xrcnodes.h.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/files/xmlload.h"
#include "codegen/xrcreadingcontext.h"
#include "codegen/xrcunits.h"
#include "model/importedfiles.h"

class wxWindow;
class wxXmlNode;
class pmDocument;
class pmProject;
class wbProperty;
class wbProxy;
class wbDialogDocument;

// Whether the class is one of the toolkit's frame classes that import as a
// frame element.
bool IsFrameClassName(const wxString& className);

// The window style the toolkit's XRC loader gives an object of the class
// that has no "style" tag, named as the element's flags name it; false
// (and no style) for a class whose loader gives none.
bool wbXRCLoaderDefaultStyle(wbProxy* element, const wxString& xrcClass, wxString& style);
// Whether the name is one of the flags of the style the loader gives the
// class when the file names none: a name of the toolkit's the code may
// write.
bool wbIsXRCLoaderDefaultStyleName(const wxString& xrcClass, const wxString& name);

// Sets an imported element's "Fit to content", where it has one: on when it
// has a sizer and no size of its own, or has a sizer and is a top-level
// window (a dialog, a frame), which the loader fits to its sizer and gives
// its minimum size whatever size the file gives.
void wbSetImportedFitToContent(wbProxy* element, bool topLevelWindow = false);

// Where the custom control definitions are found (the custom-control
// subsystem registers it): whether a class names one, whether that one
// stands on an existing base class, and whether it is a book.
typedef bool (*wbXRCCustomClassLookup)(const wxString& className, bool& useExistingBaseClass, bool& isBook);
void wbSetXRCCustomClassLookup(wbXRCCustomClassLookup lookup);
// False for an empty name or without a registered lookup.
bool wbLookUpXRCCustomClass(const wxString& className, bool& useExistingBaseClass, bool& isBook);

// Keeps a text with the element that no property of its kind holds (tags of
// its XRC object, an extra style, the class of a sizer it stands for):
// unseen in the property editor, saved with the project as values of a
// newer version are, and read by the writers that write it back.
void wbSetKeptValue(wbProxy* element, const wxString& name, const wxString& value);

// Gives the identifiers under top that generated C++ declares a name in the
// designer's own form where their name is not one (ID_FIRST for "first"),
// keeping the name the resource gave them for the resource. cppMode: the
// code declares every identifier; otherwise only those of elements with
// classes of their own (the code names the others by text). names holds the
// resource's names renamed so far, with their identifiers, which all objects
// of one name share; the new ones are added. keepIdNames: a name beginning
// with "ID" in any other case (ID_OkButton, the user's own) stays too.
// Returns the names renamed here.
std::map<wxString, wxString> wbNameIdentifiersForCode(wbProxy* top, bool cppMode,
                                                      std::map<wxString, wxString>& names,
                                                      bool keepIdNames = false);
// The renamed names as the designer tells them: "first -> ID_FIRST, W -> ID_W".
wxString wbListRenamedIdentifiers(const std::map<wxString, wxString>& renamed);

// The designs in the folder and below it, each with its working mode.
std::vector<std::pair<wbDialogDocument*, long>> wbDesignWorkingModes(pmDocument* folder);
// After the working modes changed (before: the designs' modes as they were):
// the designs whose code declares every identifier now, and did not, name
// their identifiers for C++ as an import in that mode does (but for names
// beginning with "ID", which are the user's or the designer's), keeping the
// resource's names, and are marked modified, as is their project; one note
// lists what was renamed. Returns the renamed names.
std::map<wxString, wxString> wbNameIdentifiersForNewCppModes(
    const std::vector<std::pair<wbDialogDocument*, long>>& before);

class wbXRCImporter : public wxObject
{
public:
    // dialogUnitWindow gives the font for conversions between pixels and
    // dialog units (may be null); dialogUnits: sizes are stored in dialog
    // units where the file gives pixels and a window can convert them. A
    // resource whose file gives dialog units ("d") keeps them whatever the
    // choice.
    wbXRCImporter(wxWindow* dialogUnitWindow = nullptr, bool dialogUnits = false);

    // Chooses which of the file's resources to import, given their names
    // (sorted; asked only when there are two or more): false to import none
    // and fail, as a cancelled choice does.
    typedef std::function<bool(const wxArrayString& names, wxArrayString& chosen)> ResourceChooser;

    // Reads the file and imports the resources chosen (all without a
    // chooser) under the folder document, each with a document of its own;
    // the caller shows them. True also when there was nothing to import
    // (GetResourceNames is empty then); false on a file error, a cancelled
    // choice or a resource that failed.
    bool Import(pmDocument* targetFolder, const wxString& path,
                const ResourceChooser& choose = ResourceChooser());
    // Told, between the blocks of a large file, how much of its reading
    // is done (the file is read twice: checked, then loaded); false from it
    // stops the import, which then fails with a message.
    void SetProgress(const wbXmlProgress& progress) { m_progress = progress; }
    // The names of the resources the last import offered, sorted.
    const wxArrayString& GetResourceNames() const { return m_resourceNames; }
    bool ImportResource(pmDocument* targetFolder, wxXmlNode* root, const wxString& name);
    bool CreateChildElements(wbProxy* parent, wxXmlNode* node);
    static wxXmlNode* FindResource(wxXmlNode* node, const wxString& name, const wxString& className);

    // The encoding the file declared; empty when it named none.
    const wxString& GetFileEncoding() const { return m_fileEncoding; }
    // What the import could not carry over (objects of kinds this version
    // has no element for, tags it dropped), one line each. An unattended run
    // fails when there is any.
    const wxArrayString& GetProblems() const { return m_problems; }
    // The documents made by the last import, in order.
    const std::vector<pmDocument*>& GetImportedDocuments() const { return m_imported; }

    // --- value readers --------------------------------------------------------
    // The reading of the file being imported: its text rules and the record
    // of the tags asked, which every value reader below goes through.
    wbXRCReadingContext& Reading() { return m_reading; }
    // The first child tag of that name whose "platform" attribute, if any,
    // names the platform the program runs on.
    wxXmlNode* FindParamNode(wxXmlNode* node, const wxString& tag) { return m_reading.FindParamNode(node, tag); }
    // Puts a copy of the object it refers to, with the reference's own
    // content merged over it, in place of each "object_ref" below the node
    // (copies counts them); the objects are found under the root. False,
    // with nothing copied, when a reference names nothing, refers to its
    // own object or one that holds it, or when the copies would hold more
    // than 100,000 objects or nest deeper than a file may.
    bool ResolveObjectReferences(wxXmlNode* root, wxXmlNode* node, int depth, int& copies);
    static wxString GetNodeContent(const wxXmlNode* node) { return wbXRCReadingContext::GetNodeContent(node); }
    wxString GetParamValue(wxXmlNode* node, const wxString& tag) { return m_reading.GetParamValue(node, tag); }
    // The tag's value with the XRC text escapes undone by the file's rules
    // (wbUnescapeXRCText), as the file gives it. Readers set texts as they
    // stand: the import stores every text of the designs it made as literal
    // text once they are read (wbStoreImportedTexts), so that a file's
    // "NAME=value" or "=_code" is no symbol and no code.
    wxString GetText(wxXmlNode* node, const wxString& tag) { return m_reading.GetText(node, tag); }
    long GetLong(wxXmlNode* node, const wxString& tag, long defaultValue = 0)
    {
        return m_reading.GetLong(node, tag, defaultValue);
    }
    float GetFloat(wxXmlNode* node, const wxString& tag, float defaultValue = 0)
    {
        return m_reading.GetFloat(node, tag, defaultValue);
    }
    bool GetBool(wxXmlNode* node, const wxString& tag, bool defaultValue = false)
    {
        return m_reading.GetBool(node, tag, defaultValue);
    }
    // A size or position in the unit the import stores.
    wxSize GetSize(wxXmlNode* node, const wxString& tag);
    // A grid's count of rows or columns (kind Count), or a grid bag item's
    // cell or span, held to what the toolkit's grids lay out
    // (wbLARGEST_GRID_COUNT): a cell before the first is the first and a
    // span under one is one, as the loader reads them; a count the grid
    // cannot take is 0 (worked out from the items), and any value past the
    // largest is told, naming the object node belongs to.
    // A sizer item's proportion ("option"): a negative one is told and read
    // as 0, as the toolkit's box sizer divides by the sum of its items'
    // proportions, which a negative one can make 0.
    long ReadProportion(wxXmlNode* wrapper);
    enum class GridValueKind
    {
        Count,
        Cell,
        Span
    };
    long GridValue(wxXmlNode* node, const wxString& tag, long value, GridValueKind kind);
    // The other pairs and the lengths, in the units of the resource read.
    wbXRCUnits& Units() { return m_units; }
    bool CollectParamItems(wxXmlNode* node, const wxString& tag, const wxString& itemTag, wxArrayString& items)
    {
        return m_reading.CollectParamItems(node, tag, itemTag, items);
    }
    bool JoinParamItems(wxXmlNode* node, wxString& output, const wxString& tag, const wxString& itemTag)
    {
        return m_reading.JoinParamItems(node, output, tag, itemTag);
    }
    // Sets the element's style flags from the pieces of the text; a piece
    // it has no flag for stays a custom style when it is a style every
    // window takes, and is kept for the XRC file alone otherwise, with a
    // warning naming the object (when given).
    static bool ReadStyles(wbProxy* element, const wxString& styles, bool extended,
                           const wxXmlNode* object = nullptr);
    static wbProperty* FindSetExclusivePartner(wbProxy* element, wbProperty* property);
    // Sets the element's sizer item flags as the loader reads the text in
    // its parent sizer, with a warning naming the object (when given) for
    // what the loader leaves out.
    static bool ReadSizerFlags(wbProxy* element, const wxString& flags, const wxXmlNode* object = nullptr);
    // Stock art is asked as the loader asks it for the tag of the object's
    // class (the class records' art): for the client it names, else the
    // one the loader asks for the tag (a tool's "wxART_TOOLBAR", a button's
    // "wxART_BUTTON"), at the size the loader asks at (a tool's at its bar's
    // bitmap size).
    bool ReadBitmapProperty(wbProxy* element, wxXmlNode* node, const wxString& tag, const wxString& propertyName);
    wxString ReadFont(wxXmlNode* node, const wxString& tag);

    // --- per-class readers ------------------------------------------------------
    bool ReadObjectProperties(const wxString& className, wbProxy* element, wxXmlNode* node);
    bool ReadDialog(wbProxy* element, wxXmlNode* node);
    bool ReadPropertySheetDialog(wbProxy* element, wxXmlNode* node);
    bool ReadFrame(wbProxy* element, wxXmlNode* node);
    bool ReadWizard(wbProxy* element, wxXmlNode* node);
    void ReadMenuBar(wbProxy* element, wxXmlNode* node);
    void ReadMenu(wbProxy* element, wxXmlNode* node);
    void ReadMenuItem(wbProxy* element, wxXmlNode* node);
    void ReadObjectLayout(wbProxy* element, wxXmlNode* node, wxXmlNode* wrapper);
    void ReadPageWrapper(wbProxy* element, wxXmlNode* wrapper);
    void ReadWindowAttributes(wbProxy* element, wxXmlNode* node);
    void ReadIdValue(wbProxy* element, wxXmlNode* node);
    // Gives the elements of the resource under top that the file left
    // without an identifier value theirs, in one pass.
    void AssignPendingIdValues(wbProxy* top);
    // Gives the identifiers of the resource under top that generated code
    // declares a name in the designer's own form where the file's name is
    // not (ID_FIRST for "first"), keeping the file's name for the resource.
    void NameIdentifiersForCode(wbProxy* top);
    void ReadStdDialogButtonSizer(wbProxy* element, wxXmlNode* node);
    void ReadForeignCtrl(wbProxy* element, wxXmlNode* node);
    // A custom control or custom book element: the tags of the class it
    // stands on (or of a foreign control), then those its definition gives
    // its own properties.
    void ReadCustomCtrl(wbProxy* element, wxXmlNode* node, const wxString& className);

    // How a picture a resource names becomes one of the project's images
    // (the design module registers it): the file copied into the project's
    // folder and added as an image document, which is answered; null when
    // it could not be added.
    // The adder copies through the import's files (wbImportedFiles), which
    // take only what is a picture and say each copy.
    typedef pmDocument* (*ImageAdder)(const wxString& path, pmProject* project, wbImportedFiles* imported);
    static void SetImageAdder(ImageAdder adder);
    // The picture at the path added to the target folder's project; null
    // without a project or an adder, or when it could not be added (it is
    // no picture to bring in, say). A file the resource named is checked
    // and its copy said; one the import made itself (drawn from stock
    // art: named false) is not.
    pmDocument* AddImageToProject(const wxString& path, bool named = true);

    // The path of the folder that receives images made from stock art
    // (the project's folder); empty: beside the XRC file.
    void SetImageFolder(const wxString& folder) { m_imageFolder = folder; }

    // The readers of a class's tags that several kinds share (each kind
    // names its reader in its catalogue kinds, see wbElementKind::ReadsXRC).
    void ReadChoice(wbProxy* element, wxXmlNode* node);
    // Layout, window attributes and styles: the steps most controls share.
    // An object without a style has the one the loader gives its class
    // (wbXRCLoaderDefaultStyle); for a class the loader gives none, all
    // flags are cleared (stylesAlways) or the one flag given.
    void ReadControlBase(wbProxy* element, wxXmlNode* node, bool stylesAlways = true,
                         const wxString& styleWhenAbsent = wxEmptyString);
    void ReadContentAndSelection(wbProxy* element, wxXmlNode* node);
    void ReadOrientation(wbProxy* element, wxXmlNode* node);

    // The tags the readers looked for, by the node they looked in (see
    // wbXRCReadingContext::RecordTagsAsked).
    typedef wbXRCReadingContext::TagsAsked TagsAsked;
    // The kept tags with the pictures the generated code makes from them
    // (a button's, an image list's) brought into the project.
    wxString KeptPicturesInProject(wbProxy* element, const wxString& kept);
    // The name the project gives a file the resource names (relative to
    // the resource file): a picture (image) one of the project's images, or
    // any file copied into the project's folder (unless it lies there),
    // each file once. Empty when there is no such file or no project.
    wxString FileInProject(const wxString& written, bool image);
    // Runs the element's reader over its object, then keeps with the
    // element, as they came, the tags of the object (and of the sizer item
    // or page that wraps it) that no reader looked for, for the writer to
    // write back in place: what this version does not model is not lost.
    // readerKeepsObjectTags: the reader keeps the object's own tags itself
    // (a foreign window's); only its font's and its wrapper's are kept here.
    void ReadAndKeepTags(wbProxy* element, wxXmlNode* object, wxXmlNode* wrapper,
                         const std::function<void()>& read, bool readerKeepsObjectTags = false);

private:
    void ReadTopLevelWindow(wbProxy* element, wxXmlNode* node);
    // Notes what could not be carried over: in the error log and the list.
    void Problem(const wxString& text);
    // Element made for an object's class under a parent, or null; transparent
    // set when the object adds no element of its own. The classes are those
    // the registered element kinds read.
    wbProxy* MakeElementFor(wbProxy* parent, wxXmlNode* object, const wxString& className,
                            const wxString& subclass, bool& transparent, bool& recurse, bool& fit);
    // The tags a custom control's definition gives its own properties.
    void ReadCustomTags(wbProxy* element, wxXmlNode* node);

    wxString m_xrcFolder;
    // The project's names of the files brought in (FileInProject), by their
    // files: a file the kept tags name twice is brought in once, so that the
    // code does not include two copies of one XPM picture's symbol.
    std::map<wxString, wxString> m_keptPictures;
    // The files the resource names that this import brought in or refused.
    wbImportedFiles& ImportedFiles();
    wbImportedFiles m_importedFiles;
    bool m_importedFilesBegun = false;
    wxString m_xrcPath;
    pmDocument* m_targetFolder = nullptr;
    wxString m_fileEncoding;
    wbXmlProgress m_progress;
    wxString m_imageFolder;
    wxArrayString m_problems;
    // The file's text rules and the record of the tags asked.
    wbXRCReadingContext m_reading;
    // The window that measures dialog units, the unit asked for and the
    // unit of the resource being read.
    wbXRCUnits m_units;
    // The elements read without an identifier value, in the order read.
    std::vector<wbProxy*> m_pendingIdValues;
    // The identifier names NameIdentifiersForCode gave, by the file's
    // names: objects of one name share one identifier, as in the loader.
    std::map<wxString, wxString> m_codeIdNames;
    wxArrayString m_resourceNames;
    std::vector<pmDocument*> m_imported;
};
