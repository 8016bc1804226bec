// What an import brings in is what a stranger's file said.
//
// A value typed in the designer may name a string symbol ("NAME=value") or
// be code ("=_expression", a validator, constructor arguments); a value read
// from a stranger's file is neither, whatever it holds. The imports (XRC,
// resource scripts) therefore let their readers set the file's values as
// they stand, and at the end store every value of the designs they made
// through one call, by the kind each property declares (wbCodeKind): a text
// in the form the string generator reads back as that very text
// (wbStringLiteral::PlainText), code as a value the file gave, which the
// code's writer then leaves out (wbUserCode). A reader of a new tag is
// covered without doing anything.
#pragma once

class wbProperty;
class wbProxy;

// Whether the property holds a text the generated code writes as a string
// (through the string generator): a string value whose property declares a
// text.
bool wbIsImportedTextProperty(const wbProperty& property);

// Stores each value of the element and of every element below it as one a
// file gave: texts as literal texts, code as code of the file's. Called once
// for each design an import made, after its readers ran; undoable as the
// import's own settings are.
void wbStoreImportedTexts(wbProxy* top, bool undoable = false);
