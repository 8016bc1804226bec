/*
 * Holds what the program knows about one kind of element, and does three jobs with it: drawing the
 * palette picture on demand, composing the HTML description page and copying default values into
 * new elements. The default set starts empty; DefineDefaultProperties fills it, stored values may
 * then overwrite it, and ApplyDefaultProperties hands it out while use-defaults is on. The custom
 * control lookup is the one piece of state shared by all descriptions.
 */
#include "toolkit/elementdescription.h"

#include "model/proxy.h"
#include "toolkit/elementdefaults.h"
#include "toolkit/elementimages.h"

#include <wx/intl.h>

namespace
{

// A static inside a function is built on first use, so it can be set even during the start-up of
// other static objects. It is empty until set, and callers must test it before calling it.
wbElementDescription::CustomControlLookup& CustomLookup()
{
    static wbElementDescription::CustomControlLookup lookup;
    return lookup;
}

// A link of the description page to a help topic.
wxString TopicLink(const wxString& topic, const wxString& text)
{
    return wxT("<a href=\"topic:") + topic + wxT("\">") + text + wxT("</a>");
}

} // namespace

// The help topic is the first word of the name: "Box Sizer" gives "Box", and a name without a
// space is taken whole.
wbElementDescription::wbElementDescription(const wxString& category, const wxString& name, int id)
    : m_category(category), m_name(name),
      m_constructorTemplate(wbDEFAULT_CONSTRUCTOR_TEMPLATE), m_id(id)
{
    // Custom controls and tasks have no page of their own in the help.
    if (category != wbCATEGORY_CUSTOM && category != wbCATEGORY_TASKS)
        m_helpTopic = name.BeforeFirst(wxT(' '));
}

wbElementDescription::wbElementDescription(const wbElementDescription& other)
    : wxObject()
{
    CopyFields(other);
}

// The self-assignment test is needed because CopyFields clears the default values before copying
// them; assigning an object to itself would lose them.
wbElementDescription& wbElementDescription::operator=(const wbElementDescription& other)
{
    if (this != &other)
        CopyFields(other);
    return *this;
}

wbElementDescription::~wbElementDescription() = default;

// Copying is written by hand, so a new member has to be added here or copies will silently keep
// its initial or previous value.
void wbElementDescription::CopyFields(const wbElementDescription& other)
{
    m_category = other.m_category;
    m_name = other.m_name;
    m_alternativeName = other.m_alternativeName;
    m_appKinds = other.m_appKinds;
    m_accelerator = other.m_accelerator;
    m_defaultProperties.Clear();
    m_defaultProperties.Copy(other.m_defaultProperties);
    m_useDefaults = other.m_useDefaults;
    m_description = other.m_description;
    m_helpTopic = other.m_helpTopic;
    m_howToTopic = other.m_howToTopic;
    m_constructorTemplate = other.m_constructorTemplate;
    m_id = other.m_id;
    // An undrawn picture is copied as such; with the image key and category below, the copy can
    // draw it later by itself.
    m_bitmap = other.m_bitmap;
    m_hasImage = other.m_hasImage;
    m_imageKey = other.m_imageKey;
    m_imageCategory = other.m_imageCategory;
    m_showOnPalette = other.m_showOnPalette;
}

wbElementDescription& wbElementDescription::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    // Stops GetBitmap from drawing over the given bitmap by an earlier image key.
    m_hasImage = false;
    return *this;
}

wbElementDescription& wbElementDescription::SetImage(const wxString& imageKey, const wxString& category)
{
    // Dropping the old bitmap makes the next GetBitmap draw the new picture.
    m_bitmap = wxBitmap();
    m_hasImage = true;
    m_imageKey = imageKey;
    m_imageCategory = category;
    return *this;
}

// Draws into the mutable member on the first call and returns the stored bitmap afterwards. If
// drawing yields no valid bitmap, the next call tries again.
const wxBitmap& wbElementDescription::GetBitmap() const
{
    if (m_hasImage && !m_bitmap.IsOk())
        m_bitmap = m_imageKey.empty() ? wbGetGenericElementBitmap()
                                      : wbGetElementBitmap(m_imageKey, m_imageCategory);
    return m_bitmap;
}

// The default values themselves stay in the set, but are not applied while the flag is off.
void wbElementDescription::Reset()
{
    m_useDefaults = false;
    m_showOnPalette = true;
}

void wbElementDescription::DefineDefaultProperties()
{
    // The call below only appends, so without clearing a second call would add every property
    // twice.
    m_defaultProperties.Clear();
    wbDefineSizerItemDefaults(m_defaultProperties);
}

void wbElementDescription::ApplyDefaultProperties(wbProperties& elementProperties) const
{
    if (!m_useDefaults)
        return;
    for (size_t i = 0; i < m_defaultProperties.GetCount(); i++)
    {
        const wbProperty* value = m_defaultProperties.GetNth(i);
        if (wbProperty* target = elementProperties.FindProperty(value->GetName()))
            target->SetValue(value->GetVariant());
    }
}

void wbElementDescription::ApplyDefaultProperties(wbProxy* element) const
{
    if (element)
        ApplyDefaultProperties(element->GetProperties());
}

bool wbElementDescription::SuitsAppKind(const wxString& appKind) const
{
    if (appKind.empty() || m_appKinds.IsEmpty())
        return true;
    for (const wxString& kind : m_appKinds)
        if (kind == appKind)
            return true;
    return false;
}

// Replaces the lookup for all descriptions at once; an empty function switches it off.
void wbElementDescription::SetCustomControlLookup(const CustomControlLookup& lookup)
{
    CustomLookup() = lookup;
}

wxString wbElementDescription::GetDescriptionHtml(int fontSize) const
{
    wxString html = wxString::Format(wxT("<html><body><font size=%d><b>"), fontSize);
    html += m_name + wxT("</b>");
    if (!m_accelerator.empty())
        html += wxT(" (") + m_accelerator + wxT(")");
    html += wxT("<p>");

    wxString text = m_description;
    wxString topic = m_helpTopic;
    wxString howTo = m_howToTopic;
    wxString customText;
    // The order of the tests matters: an empty lookup must not be called. When a definition is
    // found, its text replaces the description even if it is empty, and the further-information
    // link goes. Otherwise the kind's own texts stand.
    if (m_category == wbCATEGORY_CUSTOM && CustomLookup() && CustomLookup()(m_name, customText))
    {
        text = customText;
        topic.clear();
        howTo = _("How to work with custom controls");
    }

    if (!text.empty())
        html += text + wxT("<p>");
    if (!topic.empty())
        html += TopicLink(topic, wxT("Further information")) + wxT("<br>");
    if (!howTo.empty())
        html += TopicLink(howTo, wxT("How to work with this element"));
    html += wxT("</font></body></html>");
    return html;
}

// Two descriptions that differ just in a default value, say a stretch factor of 0 against 1,
// compare equal, so this cannot tell whether edited defaults need saving. The image key and
// category are left out too.
bool wbElementDescription::operator==(const wbElementDescription& other) const
{
    return m_name == other.m_name && m_alternativeName == other.m_alternativeName
        && m_accelerator == other.m_accelerator && m_category == other.m_category
        && m_description == other.m_description && m_useDefaults == other.m_useDefaults
        && m_helpTopic == other.m_helpTopic && m_howToTopic == other.m_howToTopic
        && m_constructorTemplate == other.m_constructorTemplate && m_id == other.m_id
        && m_showOnPalette == other.m_showOnPalette;
}
