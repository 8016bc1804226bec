// The code an element contributes to generated programs, written for the
// element: string literals, sizes and positions, identifiers as a class's
// code names them, the creation code of a tree, the symbol and identifier
// lines of a class, and the element's own implementation, header and XRC
// files. Window and sizer elements answer the file and show-window virtuals
// of wbProxy with the functions here.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wbProxy;
class wbControlIdentifierList;

// --- strings, sizes, positions --------------------------------------------------

// The C++ expression for a string value, under the pass's string options.
wxString GenerateStringLiteral(wbProxy* element, const wxString& value, bool noTranslation = false);
// Records the string symbols of the dialog titles of the tree.
void RecordTitleStrings(wbProxy* element);
wxString wbGenerateSizeCode(wbProxy* element, const wxString& parentExpression, bool forceDefaultWidth = false,
                            bool forceDefaultHeight = false);
wxString wbGeneratePositionCode(wbProxy* element, const wxString& parentExpression);
// For a window with a class of its own whose size and position are in
// dialog units: the statements, run once the window exists, that convert
// the design's size and position (which a default argument holds as plain
// numbers) for the window's own font. The parameters are named "size" and
// "pos"; with `clientSize` the size is the client area's, as the resource
// loader sets it for dialogs and frames. Empty otherwise.
wxString wbGenerateDialogUnitPlacementCode(wbProxy* element, bool clientSize, bool withPosition = true);
// For a top-level window whose Width and Height are both set in pixels: the
// statement that gives its client area that size when Create was given the
// design's size, as the resource loader and the test run give it; empty
// otherwise.
wxString wbGenerateClientSizeCode(wbProxy* element);
// For a top-level window whose tree holds a wrap sizer: the statement, in
// the block of its generated Create that sets the size hints from its
// sizer, that first fits the window to the sizer. A wrap sizer knows how
// many lines its items take only once it has been laid out at the width it
// gets, so the hints are set on the second pass, as the resource loader's
// fit and then hints set them. Empty for any other window.
wxString wbGenerateWrapFittingCode(wbProxy* element);
void GenerateSashPositionCode(wbProxy* element, wxString& output, int flags);
wxString GenerateStringListCode(wbProxy* element, const wxString& variable, const wxArrayString& strings);

// --- identifiers ------------------------------------------------------------------

wxString wbQualifyIdName(wbProxy* element, const wxString& name, int flags, bool force = false);
// The identifier as generated code writes it; empty: the "Id name".
wxString GetIdNameCode(wbProxy* element, const wxString& name = wxEmptyString, int flags = 0);
wxString GenerateSymbolDefines(wbProxy* element, bool xrcMode);
// The control identifier lines of a class; depth -1: unlimited.
wxString CollectControlIdentifiers(wbControlIdentifierList& list, wbProxy* element, bool ownClassOnly, int depth);
// The control identifier declarations of the element's tree: "#define"
// lines, or with enumMode the enum block of the class.
wxString GenerateControlIdentifiers(wbProxy* element, bool xrcMode, bool enumMode);
bool GenerateStringSymbolsFile(wbProxy* element);

// --- creation code ------------------------------------------------------------------

// An element's creation code with its subtree, always with creation and
// placement (flags 6).
wxString GenerateTreeCreationCode(wbProxy* element);
// The creation code as the generated files hold it: a local that nothing
// else in the text names keeps its "new" and loses its declaration.
wxString wbDropUnreferencedLocals(const wxString& text);
void GenerateContextHelpButtonCode(wbProxy* element, wxString& output);
wxString GenerateAttachUnknownControlsCode(wbProxy* element);
// The body of a handler whose record names a show-window action.
wxString wbGenerateShowWindowCode(wbProxy* element, const wxString& action, const wxString& parameter, int flags);

// --- the element's files ------------------------------------------------------------

// The include lines of the implementation file: the tree's own
// includes and the headers of children with files of their own.
void GenerateSourceIncludes(wbProxy* element, wxString& output);
// Merge the element's generated code into the marked sections of its
// implementation or header file, write the file and give its text.
bool wbGenerateSourceFile(wbProxy* element, wxString& text, int flags);
// Gives every element of the tree that has no code variable name one,
// numbered from first: the implementation file's pass numbers from 0, the
// header file's from 1 (whichever runs first names the elements).
void wbNameUnnamedElements(wbProxy* element, int first);
bool wbGenerateHeaderFile(wbProxy* element, wxString& text, int flags);
// The class implementation and declaration of an element with its own class.
wxString wbGenerateClassImplementation(wbProxy* element, int flags);
wxString wbGenerateClassDeclaration(wbProxy* element, int flags);
// Writes the element's XRC file (a temporary one when it has none) and
// returns the XRC text; preview: for the designer's own loader. written
// tells whether the element's own XRC file was saved.
wxString wbGenerateXRC(wbProxy* element, bool preview, bool* written);
