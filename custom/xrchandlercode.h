// The source of an XRC resource handler for a custom control class: a
// header and an implementation the user adds to their own program and
// registers with wxXmlResource::Get()->AddHandler.
#pragma once

#include <wx/string.h>

class wbCustomControlDefinition;

// The header text; {Date} is the date line's text.
wxString wbMakeXrcHandlerHeader(const wbCustomControlDefinition& definition, const wxString& date);
// The implementation text.
wxString wbMakeXrcHandlerImplementation(const wbCustomControlDefinition& definition, const wxString& date);
// The expression that reads the tag's value for a property of the type.
wxString wbXrcHandlerReader(const wxString& type, const wxString& tag);
// The Create call's arguments: the definition's, or the full default list,
// with the placeholders made the handler's own calls.
wxString wbXrcHandlerArguments(const wxString& customArguments);
// Today in the locale's short date form.
wxString wbXrcHandlerDate();
