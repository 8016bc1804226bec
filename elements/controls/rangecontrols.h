// What the range controls share: the spin controls and the slider keep a
// minimum, a maximum and a value; the slider, gauge and scroll bar share the
// scroll events and the way a size edit reaches the live control.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/variant.h>

#include "elements/controls/controlhelpers.h"

class wbEventHandlerInfos;
class wbProperty;
class wbProxy;
class wbWindowProxy;
class wbXRCImporter;
class wbXRCTagWriter;
class wxXmlNode;

constexpr const wxChar* wbPROP_MINIMUM_VALUE = wxT("Minimum value");
constexpr const wxChar* wbPROP_MAXIMUM_VALUE = wxT("Maximum value");
constexpr const wxChar* wbPROP_RANGE = wxT("Range");

// The stored minimum and maximum, the smaller first: a project may hold them
// the other way round, and the toolkit makes no control from such a pair.
struct wbOrderedRange
{
    explicit wbOrderedRange(wbProxy* element);
    long minimum;
    long maximum;
};

// The border and window styles the range controls offer: the borders,
// wxWANTS_CHARS and the full-repaint styles.
constexpr wxUint32 kRangeControlStyleMask = 0x1f250000;

// The "value", "min" and "max" tags of a control with a range, the range
// in order.
void WriteRangeXRCTags(const wbXRCTagWriter& tags, long value);
// Reads what the spin controls and the slider share from their XRC object:
// the common steps, the value and the range.
void ReadRangeXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);

// The answer to a changed "Minimum value" or "Maximum value": an edit that
// puts the minimum above the maximum is refused with a message (the
// previous value back); otherwise applied. wbCHANGE_GOES_ON for any other
// property.
wbPropertyChange CheckRangePropertyChange(wbProxy* element, wbProperty* property, const wxVariant& previous, bool interactive);

// A live control's range and value from a changed range property, for the
// controls with SetRange and SetValue. Answers as the element's property
// change does, wbCHANGE_GOES_ON when the property is none of the three.
template <class Control>
wbPropertyChange ApplyRangePropertyChange(wbProxy* element, Control* live, wbProperty* property, const wxVariant& previous,
                             bool interactive);

// What the two spin elements share: the range properties and the arrow
// events that follow each one's own value-change record.
std::vector<wbOwnProperty> SpinRangeProperties();
void AddSpinArrowEventHandlers(wbEventHandlerInfos& infos);
// The range sentence of a description, the value named as given
// ("initial value", "default").
wxString DescribeRange(wbProxy* element, const wxString& valueName);

// The header a kind adds to the window element's list, once.
void AddHeaderInclude(wxArrayString& includes, const wxString& header);

// The slider's and scroll bar's scroll events after their own value-change
// record: the scroll record of any kind, then the nine single kinds.
void AddScrollEventHandlers(wbEventHandlerInfos& infos, const wxString& scrollDescription);

// The size rule of controls with an orientation: a default width or height
// keeps the live control's current extent along its length and takes the
// best one across; in a sizer the size becomes the item's minimum size,
// elsewhere the control is resized where it is. Answers as the window
// base's size handling does.
wbPropertyChange ApplyOrientedSizeChange(wbWindowProxy* element, wbProperty* property, const wxVariant& previous,
                            bool interactive);

// "This vertical <class> (<id>) has ... height." for a control with an
// orientation, before the numbers each kind adds.
wxString DescribeOrientedControl(wbProxy* element, const wxString& className);

// --- template definitions --------------------------------------------------
#include "model/property.h"
#include "model/proxy.h"

template <class Control>
wbPropertyChange ApplyRangePropertyChange(wbProxy* element, Control* live, wbProperty* property, const wxVariant& previous,
                             bool interactive)
{
    const wxString name = property->GetName();
    if (name == wxT("Initial value"))
    {
        if (live)
            live->SetValue(int(property->GetValueAsLong()));
        return wbCHANGE_APPLIED;
    }
    const wbPropertyChange answer = CheckRangePropertyChange(element, property, previous, interactive);
    if (answer == wbCHANGE_APPLIED && live)
    {
        const wbOrderedRange range(element);
        live->SetRange(int(range.minimum), int(range.maximum));
    }
    return answer;
}
