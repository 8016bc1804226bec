// Texts that an import brings in are literal texts.
//
// A value typed in the designer may name a string symbol ("NAME=value") or
// be code ("=_expression"); a text read from a stranger's file is neither,
// whatever it holds. The imports (XRC, resource scripts) therefore let their
// readers set the file's texts as they stand, and store every text of the
// designs they made through one call at the end, which writes each in the
// form the string generator reads back as that very text
// (wbStringLiteral::PlainText). A reader of a new tag is covered without
// doing anything: what it sets is a text unless its property is a name,
// picture or choice of the program's own (wbIsImportedTextProperty).
#pragma once

class wbProperty;
class wbProxy;

// Whether the property holds a text the generated code writes as a string
// (through the string generator): a string value of the element's own that
// is no identifier, class or file name of the code, no picture, font,
// colour or choice, and no tag kept for the XRC file alone.
bool wbIsImportedTextProperty(const wbProperty& property);

// Stores each text property of the element and of every element below it
// as literal text. Called once for each design an import made, after its
// readers ran; undoable as the import's own settings are.
void wbStoreImportedTexts(wbProxy* top, bool undoable = false);
