// The base of the picker elements (date, font, colour, file and folder):
// their controls are built of inner windows, a text field and a button, so
// the designer's handlers go on those as well; and what the pickers share
// in their properties, events and creation code.
#pragma once

#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

#include "elements/controls/controlhelpers.h"
#include "elements/window/controlproxy.h"

class wbEventHandlerInfos;

class wbPickerCtrlProxy : public wbControlProxy
{
public:
    wbPickerCtrlProxy() = default;
    wbPickerCtrlProxy(const wbPickerCtrlProxy& other) : wbControlProxy(other) {}

    void PushDesignHandler(bool designHandlers) override;
    void PopDesignHandler() override;
    wxString GetDescription() override;

protected:
    // Every property of a picker: the identifier, its own value
    // properties, help, appearance and validator, its style flags with the
    // borders a picker offers, layout and custom arguments; a picker starts
    // without a sunken border.
    void DefinePickerProperties(wbProxy* parent, const wbElementIdentity& identity,
                                const std::vector<wbOwnProperty>& own, const std::vector<wbStyleFlag>& flags);
    // The picker's one change event, then the update and window events.
    void DefinePickerEvent(wbEventHandlerInfos& infos, int type, const wxChar* typeName, const wxChar* macro,
                           const wxChar* eventClass, const wxChar* handlerName, const char* description);
private:
    wxDECLARE_ABSTRACT_CLASS(wbPickerCtrlProxy);
};

// The creation statement of "parent, id, <values>, position, size, style"
// and the settings that follow every control's; `extra` comes right after
// the statement.
wxString GenerateCreationWithValues(wbControlProxy* element, const wxString& values, int flags,
                                    const wxString& extra = wxEmptyString);

// A date as a design stores it: "YYYY-MM-DD", or from older files any text
// the toolkit's free-form parser reads. False, and the date invalid, for the
// empty text and for one that does not parse.
bool ReadDesignDate(const wxString& text, wxDateTime& date);
// "day, (wxDateTime::Month) month, year" of a date, the month counted from
// 0, as generated code constructs it.
wxString DateConstructorArguments(const wxDateTime& date);
// "wxDateTime(...)" of a stored date, "wxDateTime()" when it has none.
wxString DateExpression(const wxString& text);
