// Values read from a project file into an element's properties: each is
// made to fit its property's definition (its type and the range the toolkit
// takes), so that the generated code, the XRC and the live windows all see
// sane values; what does not fit is reported once per value, naming the
// element and the property.
#pragma once

class wxString;
class wxVariant;
class wbProxy;

// The value read for a property defined with the given value, in the
// definition's type: a number for a string property gives its text, a
// whole number in the range of an int stands for a long property (at
// least the minimum of the properties that cannot be negative), a finite
// number for a double. False when the value has no such form.
bool wbFitReadValue(const wxString& propertyName, const wxVariant& defined, const wxVariant& read,
                    wxVariant& fitted);

// The element goes: its findings not yet reported go with it.
void wbForgetReadValueNotes(const wbProxy* element);
