/*
 * Describes toolbars whose entries can be switched on and off, fills real toolbars from those
 * descriptions and keeps the choices in a wxConfigBase. A pass starts with BeginAdding; NextItem
 * then stops at each enabled entry, and the caller adds it with AddToolToToolBar or
 * AddControlToToolBar. These calls share the position, a pending separator and a count of placed
 * entries, so a description can serve one pass at a time. A description owns its entries and the
 * manager owns its descriptions, so pointers handed out last only as long as their owner keeps
 * them.
 */
#include "widgets/toolbarcustomisation.h"

#include <wx/aui/auibar.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/toolbar.h>

namespace
{
// Settings keys of a description.
const wxChar* const kShownKey = wxT("Enabled");
const wxChar* const kLabelsKey = wxT("UsingLabels");
// The leading space is part of the key: an entry named "Open" is stored under "Open Enabled".
const wxChar* const kItemKeySuffix = wxT(" Enabled");

// An empty path adds no slash, since wxConfig takes a key that starts with one as absolute.
wxString JoinKey(const wxString& path, const wxString& key)
{
    return path.empty() ? key : path + wxT("/") + key;
}

// Reads a boolean only when the key is there, so that what the owner chose
// stays otherwise.
void ReadIfPresent(wxConfigBase& config, const wxString& key, bool& value)
{
    bool stored = value;
    if (config.Read(key, &stored))
        value = stored;
}
}  // namespace

// ---------------------------------------------------------------------------
// Entries

wxToolBarCustomisationInfoItem::wxToolBarCustomisationInfoItem(
    const wxToolBarCustomisationInfoItem& other)
    : wxObject()
{
    *this = other;
}

// The copy constructor goes through here too, so a new field has to be added in this one place to
// be copied.
wxToolBarCustomisationInfoItem& wxToolBarCustomisationInfoItem::operator=(
    const wxToolBarCustomisationInfoItem& other)
{
    if (this == &other)
        return *this;
    m_type = other.m_type;
    m_id = other.m_id;
    m_toolKind = other.m_toolKind;
    m_enabled = other.m_enabled;
    m_bitmaps = other.m_bitmaps;
    m_disabledBitmap = other.m_disabledBitmap;
    m_label = other.m_label;
    m_name = other.m_name;
    m_shortHelp = other.m_shortHelp;
    m_longHelp = other.m_longHelp;
    return *this;
}

// ---------------------------------------------------------------------------
// Descriptions

wxToolBarCustomisationInfo::wxToolBarCustomisationInfo(const wxString& name) : m_name(name) {}

wxToolBarCustomisationInfo::wxToolBarCustomisationInfo(const wxToolBarCustomisationInfo& other)
    : wxObject()
{
    CopyFrom(other);
}

wxToolBarCustomisationInfo& wxToolBarCustomisationInfo::operator=(
    const wxToolBarCustomisationInfo& other)
{
    // CopyFrom deletes the old entries before it reads the other's, so assigning an object to
    // itself without this test would lose them all.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

wxToolBarCustomisationInfo::~wxToolBarCustomisationInfo()
{
    ClearItems();
}

// Entries are duplicated, so the two descriptions never share one. The toolbar and the state of a
// pass are not taken over; call BeginAdding before filling a toolbar from the copy. Pointers to
// this object's former entries become invalid.
void wxToolBarCustomisationInfo::CopyFrom(const wxToolBarCustomisationInfo& other)
{
    ClearItems();
    m_shown = other.m_shown;
    m_labelsAllowed = other.m_labelsAllowed;
    m_usingLabels = other.m_usingLabels;
    m_name = other.m_name;
    for (const wxToolBarCustomisationInfoItem* item : other.m_items)
        m_items.push_back(new wxToolBarCustomisationInfoItem(*item));
}

void wxToolBarCustomisationInfo::ClearItems()
{
    for (wxToolBarCustomisationInfoItem* item : m_items)
        delete item;
    m_items.clear();
}

// The returned entry still belongs to the description and is there for further changes, not for
// deletion. Names and ids are not checked for duplicates, and a search finds the first match.
wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::AddItem(
    int id, const wxString& name, const wxString& label, const wxMultiSizeBitmap& bitmaps,
    const wxBitmap& disabledBitmap, int toolKind, const wxString& shortHelp,
    const wxString& longHelp, int type)
{
    auto* item = new wxToolBarCustomisationInfoItem;
    item->SetType(type);
    item->SetId(id);
    item->SetToolKind(toolKind);
    item->SetBitmaps(bitmaps);
    item->SetDisabledBitmap(disabledBitmap);
    item->SetLabel(label);
    item->SetName(name);
    // The name itself stays untranslated because it is also the settings key; its translation
    // fills in for missing help.
    item->SetShortHelp(shortHelp.empty() ? wxGetTranslation(name) : shortHelp);
    item->SetLongHelp(longHelp);
    m_items.push_back(item);
    return item;
}

// The three methods for tools differ only in the item kind, which goes to the toolbar's AddTool
// later. None sets a disabled picture, but the caller can set one on the returned entry.
wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::AddToolItem(
    int id, const wxString& name, const wxString& label, const wxMultiSizeBitmap& bitmaps,
    const wxString& shortHelp, const wxString& longHelp)
{
    return AddItem(id, name, label, bitmaps, wxNullBitmap, wxITEM_NORMAL, shortHelp, longHelp,
                   wxTOOLBAR_CUSTOMISATION_TOOL);
}

wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::AddCheckToolItem(
    int id, const wxString& name, const wxString& label, const wxMultiSizeBitmap& bitmaps,
    const wxString& shortHelp, const wxString& longHelp)
{
    return AddItem(id, name, label, bitmaps, wxNullBitmap, wxITEM_CHECK, shortHelp, longHelp,
                   wxTOOLBAR_CUSTOMISATION_TOOL);
}

wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::AddRadioToolItem(
    int id, const wxString& name, const wxString& label, const wxMultiSizeBitmap& bitmaps,
    const wxString& shortHelp, const wxString& longHelp)
{
    return AddItem(id, name, label, bitmaps, wxNullBitmap, wxITEM_RADIO, shortHelp, longHelp,
                   wxTOOLBAR_CUSTOMISATION_TOOL);
}

// Records just the place and the texts. The control itself is handed over during the pass, in
// AddControlToToolBar.
wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::AddControlItem(
    int id, const wxString& name, const wxString& shortHelp, const wxString& longHelp)
{
    return AddItem(id, name, wxEmptyString, wxMultiSizeBitmap(), wxNullBitmap, wxITEM_NORMAL,
                   shortHelp, longHelp, wxTOOLBAR_CUSTOMISATION_CONTROL);
}

// Separators get no name and all share one id, so they cannot be told apart by FindItemIndex and
// have no setting of their own.
wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::AddSeparatorItem()
{
    auto* item = new wxToolBarCustomisationInfoItem;
    item->SetType(wxTOOLBAR_CUSTOMISATION_SEPARATOR);
    item->SetId(wxTOOLBAR_CUSTOMISATION_SEPARATOR_ID);
    m_items.push_back(item);
    return item;
}

wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::GetItem(size_t index) const
{
    return index < m_items.size() ? m_items[index] : nullptr;
}

// Null before the first NextItem, when the index is -1, and after the last, when it equals the
// number of entries.
wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::GetCurrentItem() const
{
    if (m_currentIndex < 0)
        return nullptr;
    return GetItem(size_t(m_currentIndex));
}

wxToolBarCustomisationInfoItem* wxToolBarCustomisationInfo::FindItem(const wxString& name) const
{
    for (wxToolBarCustomisationInfoItem* item : m_items)
        if (item->GetName() == name)
            return item;
    return nullptr;
}

int wxToolBarCustomisationInfo::FindItemIndex(int id) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->GetId() == id)
            return int(i);
    return -1;
}

bool wxToolBarCustomisationInfo::IsCurrentOfType(int type) const
{
    wxToolBarCustomisationInfoItem* item = GetCurrentItem();
    return item && item->GetType() == type;
}

bool wxToolBarCustomisationInfo::IsCurrentTool() const
{
    return IsCurrentOfType(wxTOOLBAR_CUSTOMISATION_TOOL);
}

bool wxToolBarCustomisationInfo::IsCurrentControl() const
{
    return IsCurrentOfType(wxTOOLBAR_CUSTOMISATION_CONTROL);
}

// The toolbar is remembered but not owned, so it must outlive the pass.
void wxToolBarCustomisationInfo::BeginAdding(wxToolBar* toolBar)
{
    m_toolBar = toolBar;
    RestartPass();
}

void wxToolBarCustomisationInfo::BeginAdding(wxAuiToolBar* toolBar)
{
    m_auiToolBar = toolBar;
    RestartPass();
}

void wxToolBarCustomisationInfo::RestartPass()
{
    // One before the first entry, because NextItem steps forward before it looks.
    m_currentIndex = -1;
    m_separatorPending = false;
    m_placedCount = 0;
}

// Separators and disabled entries are passed over, but a separator leaves a note behind. For A,
// separator, disabled B, separator, C this stops at A and then at C, with one separator pending in
// place of two.
bool wxToolBarCustomisationInfo::NextItem()
{
    for (;;)
    {
        ++m_currentIndex;
        if (m_currentIndex >= int(m_items.size()))
        {
            // Stays at the end, so that asking again gives false again.
            m_currentIndex = int(m_items.size());
            return false;
        }
        const wxToolBarCustomisationInfoItem* item = m_items[size_t(m_currentIndex)];
        if (item->IsSeparator())
            m_separatorPending = true;
        else if (item->IsEnabled())
            return true;
    }
}

bool wxToolBarCustomisationInfo::PrepareToAdd()
{
    if (!m_toolBar && !m_auiToolBar)
        return false;
    // A separator is added only when something follows it, and only if something came before. That
    // way a toolbar neither starts nor ends with one, even if the entries around it are disabled.
    if (m_separatorPending && m_placedCount > 0)
    {
        if (m_toolBar)
            m_toolBar->AddSeparator();
        else
            m_auiToolBar->AddSeparator();
    }
    ++m_placedCount;
    m_separatorPending = false;
    return true;
}

// Adds the entry where NextItem stopped, and gives false when there is none or it has no usable
// picture. Realize is not called here, so the caller does that after the last addition.
bool wxToolBarCustomisationInfo::AddToolToToolBar()
{
    wxToolBarCustomisationInfoItem* item = GetCurrentItem();
    if (!item || !PrepareToAdd())
        return false;

    wxSize size = m_toolBar ? m_toolBar->GetToolBitmapSize() : m_auiToolBar->GetToolBitmapSize();
    wxMultiSizeBitmap& bitmaps = item->GetBitmaps();
    wxBitmap bitmap;
    // A negative width means the toolbar has no bitmap size set, so the entry's first picture is
    // used as it is. Otherwise one of exactly the toolbar's size is looked up or made.
    if (size.x < 0)
    {
        wxBitmap* first = bitmaps.GetFirstBitmap();
        if (!first)
            return false;
        bitmap = *first;
    }
    else
    {
        int index = bitmaps.FindOrCreateSize(size);
        if (index < 0)
            return false;
        bitmap = bitmaps.GetItemBitmap(size_t(index));
    }
    // The toolkit refuses a tool without a picture with an assertion.
    if (!bitmap.IsOk())
        return false;

    // The kind is stored as a plain int, so it must hold one of the toolkit's wxItemKind values.
    const wxItemKind kind = wxItemKind(item->GetToolKind());
    if (m_toolBar)
        return m_toolBar->AddTool(item->GetId(), item->GetLabel(), bitmap,
                                  item->GetDisabledBitmap(), kind, item->GetShortHelp(),
                                  item->GetLongHelp(), nullptr) != nullptr;
    return m_auiToolBar->AddTool(item->GetId(), item->GetLabel(), bitmap,
                                 item->GetDisabledBitmap(), kind, item->GetShortHelp(),
                                 item->GetLongHelp(), nullptr) != nullptr;
}

bool wxToolBarCustomisationInfo::AddControlToToolBar(wxControl* control)
{
    // The control is tested first, so a null one returns before PrepareToAdd can use up a pending
    // separator.
    if (!control || !PrepareToAdd())
        return false;
    if (m_toolBar)
        return m_toolBar->AddControl(control) != nullptr;
    return m_auiToolBar->AddControl(control, wxEmptyString) != nullptr;
}

// With the path "Bars/Main" the entry "Open" goes to "Bars/Main/Open Enabled". Two entries of the
// same name would share that key, and the later one would win.
bool wxToolBarCustomisationInfo::SaveSettings(const wxString& path, wxConfigBase& config) const
{
    config.Write(JoinKey(path, kShownKey), m_shown);
    config.Write(JoinKey(path, kLabelsKey), m_usingLabels);
    for (const wxToolBarCustomisationInfoItem* item : m_items)
        if (!item->IsSeparator())
            config.Write(JoinKey(path, item->GetName() + kItemKeySuffix), item->IsEnabled());
    return true;
}

// Works through the entries present now, so they have to be added first; stored keys without an
// entry are ignored. A toolbar already filled does not change until it is filled again.
bool wxToolBarCustomisationInfo::LoadSettings(const wxString& path, wxConfigBase& config)
{
    ReadIfPresent(config, JoinKey(path, kShownKey), m_shown);
    ReadIfPresent(config, JoinKey(path, kLabelsKey), m_usingLabels);
    for (wxToolBarCustomisationInfoItem* item : m_items)
    {
        if (item->IsSeparator())
            continue;
        // Starts from the present state, so a missing key writes the same value back.
        bool enabled = item->IsEnabled();
        ReadIfPresent(config, JoinKey(path, item->GetName() + kItemKeySuffix), enabled);
        item->SetEnabled(enabled);
    }
    return true;
}

// ---------------------------------------------------------------------------
// The manager

wxToolBarCustomisationManager::~wxToolBarCustomisationManager()
{
    for (wxToolBarCustomisationInfo* info : m_infos)
        delete info;
}

// Takes ownership: the description must come from new and be added once, as the destructor deletes
// each pointer in the list. Null is ignored.
void wxToolBarCustomisationManager::AddInfo(wxToolBarCustomisationInfo* info)
{
    if (info)
        m_infos.push_back(info);
}

wxToolBarCustomisationInfo* wxToolBarCustomisationManager::FindInfo(const wxString& name) const
{
    int index = FindInfoIndex(name);
    return index < 0 ? nullptr : m_infos[size_t(index)];
}

// Gives the first match, so a second description of the same name can be reached only by index.
int wxToolBarCustomisationManager::FindInfoIndex(const wxString& name) const
{
    for (size_t i = 0; i < m_infos.size(); ++i)
        if (m_infos[i]->GetName() == name)
            return int(i);
    return -1;
}

wxToolBarCustomisationInfo* wxToolBarCustomisationManager::GetInfo(size_t index) const
{
    return index < m_infos.size() ? m_infos[index] : nullptr;
}

// Each description gets its own group named after it: "Layout" and "Main" lead to
// "Layout/Main/UsingLabels".
bool wxToolBarCustomisationManager::SaveSettings(const wxString& path, wxConfigBase& config) const
{
    for (const wxToolBarCustomisationInfo* info : m_infos)
        info->SaveSettings(JoinKey(path, info->GetName()), config);
    return true;
}

// Descriptions added after this call keep their own defaults, since only those in the list are
// loaded.
bool wxToolBarCustomisationManager::LoadSettings(const wxString& path, wxConfigBase& config)
{
    for (wxToolBarCustomisationInfo* info : m_infos)
        info->LoadSettings(JoinKey(path, info->GetName()), config);
    return true;
}
