// The C++ statements for what an import kept of an XRC object unseen (see
// wbSetKeptValue): the settings of the toolkit's own that the generated code
// can make as the resource loader makes them from the tags (a window's
// variant, made before its font, a button's stock pictures, a sizer item's
// minimum size, a status bar's field styles, a book's stock image list, a
// page's image and selection, a tool's checked state and drop-down menu, a
// font taken from the parent, a window's own font ("ownfont"), a list
// item's picture, a list control's image lists). What a kind makes of
// its own tags (a window's focus, a slider's steps, a text's hint, ...) it
// says itself (wbProxy::GenerateKeptXRCTagCode). Other kept tags are
// written back to XRC only.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>

class wbProxy;
class wxXmlDocument;
class wxXmlNode;

// The statements for the element made in the variable; empty when it kept
// nothing the code makes.
wxString wbKeptXRCTagsCode(wbProxy* element, const wxString& variable);
// The statement that gives the window in the variable its kept variant;
// empty when it kept none. The variant scales the window's font, so it
// comes before the font is set, as the loader sets them.
wxString wbKeptXRCVariantCode(wbProxy* element, const wxString& variable);
// The statements for a status bar's kept field styles ("styles"), run once
// it has the number of fields; empty unless it kept one style a field.
wxString wbKeptXRCStatusStylesCode(wbProxy* element, const wxString& variable, int fieldCount);
// The statements that give a book the image list its kept "imagelist"
// describes (stock pictures only), run once the book exists; empty
// otherwise. The list is named after the variable and given to the window
// the target names (a property sheet's "GetBookCtrl()"), the variable's
// when none is.
wxString wbKeptXRCImageListCode(wbProxy* book, const wxString& variable, const wxString& target = wxString());
// The statements that make the image list a kept image list tag describes
// (pictures of the project's files and stock art), in variables named from
// the prefix given, and hand it over by the statement given, "%s" naming
// the list; empty when the code cannot make it as the loader does.
wxString wbKeptXRCImageListTagCode(wbProxy* element, const wxXmlNode* node, const wxString& variable,
                                   const wxString& assign);
// The statements that give a list control (or a list view) in the variable
// the image list its kept "imagelist" or "imagelist-small" tag describes,
// made before its items, which show their pictures; empty for another tag
// and for a list the code cannot make as the loader does.
wxString wbKeptXRCListImagesCode(wbProxy* list, const wxXmlNode* tag, const wxString& variable);
// The statements for a page's kept "image" and "selected", run once the
// page is the book's page at the index.
wxString wbKeptXRCPageCode(wbProxy* page, const wxString& book, int index);
// Whether the object's kept tags (those of the property) hold the tag with
// the value "1" (a tool's "checked", a sizer's "hideitems", a page's
// "expanded" among its item tags).
bool wbKeptXRCFlag(wbProxy* element, const wxString& tag, const wxChar* property = nullptr);
// The statements that give the window in the variable its font when its
// kept font tags say "inherit": the parent's font with the parts the font
// description gives, as the loader makes it; empty otherwise, and the
// description's own font is set.
wxString wbKeptXRCFontCode(wbProxy* element, const wxString& variable, const wxString& font);
// Whether the element's kept font tags say "inherit": its font is the
// parent's with the parts the description gives (those it does not give
// say "default").
bool wbKeptXRCFontInherits(wbProxy* element);
// The kept tags of the property (wbPROP_KEPT_XRC_TAGS and the like) as a
// document whose root holds them; null when there are none or they are
// not well-formed.
std::unique_ptr<wxXmlDocument> wbParseKeptXRCTags(wbProxy* element, const wxChar* property);
// Whether the kept tag is a picture given as a file that the code makes
// too: a button's picture, a bitmap combo box item's, a list control
// item's, or (inImageList) a bitmap of a kept image list;
// with inProject, only one whose file the project holds. The import makes
// such a file one of the project's images and the tag names that image.
bool wbIsKeptXRCPictureFile(wbProxy* element, const wxXmlNode* node, bool inImageList, bool inProject = false);
// Whether the kept tag is an image list the loader reads ("imagelist", and
// a list control's "imagelist-small").
bool wbIsKeptXRCImageListTag(const wxXmlNode* node);
// Whether the element is a list control's item as the loader adds it (a
// "listitem"), whose kept picture the loader adds to the list's images.
bool wbIsKeptXRCListItem(wbProxy* element);
// The expression of the picture from a file the kept tag gives, one of the
// project's images (see wbIsKeptXRCPictureFile); empty otherwise.
wxString wbKeptXRCPictureFileCode(wbProxy* element, const wxChar* tag);
// Adds the files of those pictures, each once, as the element's image
// properties name theirs.
void wbAddKeptXRCPictureFiles(wbProxy* element, wxArrayString& files);
// The headers those statements need, added to the list once each.
void wbAddKeptXRCTagsIncludes(wbProxy* element, wxArrayString& includes);
// The kept markup (tags as an import kept them) as a document whose root
// holds the tags; null when there are none or they are not well-formed.
std::unique_ptr<wxXmlDocument> wbParseKeptXRCMarkup(const wxString& markup);
// The kept markup as the loader reads it on the platform the program runs
// on: without the tags (at any depth) that are for other platforms, which
// the XRC file keeps and the generated code leaves out.
std::unique_ptr<wxXmlDocument> wbParseKeptXRCMarkupAsLoaded(const wxString& markup);
// Whether the text is one of the toolkit's names that starts with the
// prefix ("wxART_", "wxLIST_FORMAT_"): letters, digits and underscores, so
// that code may quote it as it stands.
bool wbIsToolkitName(const wxString& text, const wxString& prefix);
// The expression of the stock picture a kept picture tag names (its
// "stock_id" and "stock_client", the client given when it has none), as
// the loader makes it, through the art provider's function named (a
// frame's icons "GetIconBundle"); empty for a picture from a file.
wxString wbKeptXRCStockArtCode(const wxXmlNode* node, const wxString& client,
                               const wxString& call = wxT("GetBitmap"));
// The expression of a kept picture tag's picture, as the loader makes it:
// a file the project holds (fetched as the element fetches its images), or
// stock art (the client given when it names none); empty otherwise.
wxString wbKeptXRCPictureCode(wbProxy* element, const wxXmlNode* node, const wxString& client);
// The identifier of an object the code makes from kept tags (a drop-down
// tool's menu item, a static box's label window) as the loader gives it:
// one of the toolkit's standard identifiers as it stands, the number the
// loader gives the object's name (so that the user's code finds and binds
// it by XRCID, as it would the loaded one), or a new one for no name.
wxString wbKeptXRCObjectIdCode(const wxXmlNode* object);
// Whether an object within the kept tag gets the loader's number for its
// name, for which the code needs the loader's header.
bool wbKeptXRCHasLoaderIds(const wxXmlNode* node);
// The arguments ("2, 1") of the ratio the element's kept sizer item tags
// give ("ratio"), which the loader sets on the item; empty for none, and
// for one that is not two plain positive numbers.
wxString wbKeptXRCItemRatioArguments(wbProxy* element);
// The class the C++ makes for the class name given: the element's base
// class where the name is the subclass of the program's own a resource gave
// it (wbPROP_XRC_SUBCLASS), which no header the code knows declares;
// wxWindow for a foreign window the user's code makes (not "Create in
// situ") whose class the resource named and no record knows (the user's
// own, marked so too); the name otherwise.
wxString wbCodeClassForSubclass(wbProxy* element, const wxString& className);
// Whether an imported list shows its initial value without selecting the
// item of that text, as the loader does where the file gave a value and no
// selection (wbPROP_XRC_UNSELECTED_VALUE): the code and the XRC then select
// nothing, until the value is changed.
bool wbShowsUnselectedValue(wbProxy* element);
// Whether an XRC flag's text says yes ("1", "true" or "yes").
bool wbIsXRCTrue(const wxString& text);

// For a kind's code of its kept tags (wbProxy::GenerateKeptXRCTagCode):
// the tag's text without the blanks around it; whether it is a plain whole
// number (and which); whether a text is a style expression of names the
// loader knows for the class ("wxCHK_3STATE|wxALIGN_RIGHT", see
// wbIsLoaderStyleName) that code may write as it stands; and the expression of a size tag ("30,20", or "30,20d" converted
// by the window named), empty when the text is none.
wxString wbKeptXRCText(const wxXmlNode* node);
bool wbKeptXRCNumber(const wxXmlNode* node, long& value);
bool wbIsXRCStyleExpression(const wxString& className, const wxString& text);
wxString wbKeptXRCSizeCode(const wxXmlNode* node, const wxString& window);
// The expression of a length tag ("5", or "4d" converted along x by the
// window named, as the loader converts it), empty when the text is none.
wxString wbKeptXRCLengthCode(const wxXmlNode* node, const wxString& window);

// Serves this code to the element model (model/keptcodeservice.h), once
// for the program: the element kinds' registration asks it.
void wbUseKeptXRCCode();
