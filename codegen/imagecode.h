// Images in generated code: what kinds of image an element lists, and the
// mark that tells the image files this program writes beside the user's
// images from the user's own files.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class pmDocument;
class wxImage;
class wbProxy;

// Kinds of image references (the flags of wbProxy::GetImagePropertyNames,
// wbProxy::CollectImageFiles and wbProxy::GenerateImageExpression).
enum
{
    wbIMAGE_BITMAPS = 0x1,
    wbIMAGE_ICONS = 0x2,
    wbIMAGE_ART_REFERENCES = 0x10
};

// Whether the file exists and carries the mark near its start (the mark of
// the files the program writes, wbGENERATED_IMAGE_MARK in
// framework/images/xpmwriter.h).
bool wbIsGeneratedImageFile(const wxString& path);

// The expression that fetches an image of the element's class, and the
// branches of GetBitmapResource or GetIconResource for its images.
wxString wbGenerateImageExpression(wbProxy* element, const wxString& value, int flags);
wxString wbGenerateImageResourceCode(wbProxy* element, int flags);
// The expression of the icon bundle the art provider gives for an art
// reference ("id,client"), as the resource loader sets a top-level
// window's stock icon (every size the art has); empty for any other value.
// The file needs "wx/artprov.h".
wxString wbGenerateArtIconBundleExpression(const wxString& value);
// The statement that gives a top-level window (the class's own) its icon:
// the art's bundle for an art reference, else the picture of the
// element's images; empty for none.
wxString wbGenerateTopLevelIconCode(wbProxy* element, const wxString& icon);
// The stock art a picture reference names, as code that asks the art
// provider for it as the resource loader asks: a top-level window's icon as
// the bundle of icons of its client (call "GetIconBundle"), any other
// picture at the size given as code (call "GetBitmap", size
// "wxSize(32, 32)"). Empty for a reference that names no stock art.
wxString wbStockArtCode(const wxString& reference, const wxString& call, const wxString& size = wxString());
// Whether the element's tree (nested classes left out) names a picture of
// the art provider, whose functions the toolkit's main header does not
// declare.
bool wbUsesStockPictures(wbProxy* element);
// The statements that add an icon variable to an image list of the given
// picture size, indented by two tabs: an icon that could not be made at run
// time (its file missing) would make the list assert, so a stand-in of the
// list's size takes its place and the later images keep their numbers. The
// file needs "wx/artprov.h".
wxString wbGenerateImageListAdd(const wxString& list, const wxString& icon, int width, int height);
// Images in generated code: the branches of GetBitmapResource or
// GetIconResource (each reference once over a shared written list), the
// "XPM images" includes with the files converted for them, the resource
// files' context-help picture, and the project's image documents.
// XPM files of one generated file whose arrays have one name are each
// included inside a namespace of their own, so the branches are told the
// pictures that file includes (fileImages; by default those of the
// element's file, as the source generator collects them).
void wbGenerateImageResourceBranches(wbProxy* element, wxString& output, bool icon, wxArrayString* written,
                                     const wxArrayString* fileImages = nullptr);
void GenerateXPMInclude(wbProxy* element, const wxArrayString& references, wxString& output, bool inlineImages,
                        int imageMode);
// Where the picture (an absolute path) converted to XPM goes: beside it
// when it lies in the project's folder or data folder, else in the data
// folder, where the project's own files go (a picture linked from
// elsewhere is the user's, and so is its folder), under its name tagged
// with its path, so that pictures of one name from two folders stay two.
// Beside it, a name held by a file the program did not write gives way to
// the tagged name too; a converted file is never written over something
// else, nor is anything else included.
wxString wbConvertedXpmPath(wbProxy* element, const wxString& image);
// The XPM file the design's picture reference became in this run or an
// earlier one (its absolute path); empty when the picture was not
// converted or its file is not there, and its own file is to be named.
wxString wbConvertedXpmFile(wbProxy* element, const wxString& reference);
void WriteContextHelpBitmap(wbProxy* element);
// The XPM text of the context-help button's question mark.
wxString wbContextHelpPictureText();

// Loads an image file of a known bitmap type (an icon file goes through an
// icon); false when it does not load.
bool wbLoadImageFile(const wxString& file, int type, wxImage& image);
// Adds the file name of every image document of the element's project (of
// the document's subtree when one is given).
void CollectProjectImageFiles(wbProxy* element, wxArrayString& files, pmDocument* document = nullptr);
// The same list as the property editor's image rows ask for it.
inline void CollectProjectImageNames(wbProxy* element, wxArrayString& names, pmDocument* document = nullptr)
{
    CollectProjectImageFiles(element, names, document);
}
