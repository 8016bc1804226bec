// What a customisable toolbar shows: its entries (tools, separators and
// controls), whether it is shown and whether its tools carry labels, and how
// these choices are kept in the application settings. A toolbar window is
// filled from its description in one pass (BeginAdding, then NextItem and
// the add operations until NextItem gives false).
#pragma once

#include <wx/bitmap.h>
#include <wx/object.h>
#include <wx/string.h>

#include <vector>

#include "base/graphics/multisizebitmap.h"

class wxAuiToolBar;
class wxConfigBase;
class wxControl;
class wxToolBar;

// Entry types of a toolbar description.
enum
{
    wxTOOLBAR_CUSTOMISATION_TOOL = 1,
    wxTOOLBAR_CUSTOMISATION_SEPARATOR = 2,
    wxTOOLBAR_CUSTOMISATION_CONTROL = 3
};

// The id every separator entry carries.
enum { wxTOOLBAR_CUSTOMISATION_SEPARATOR_ID = -2 };

class wxToolBarCustomisationInfoItem : public wxObject
{
public:
    wxToolBarCustomisationInfoItem() = default;
    wxToolBarCustomisationInfoItem(const wxToolBarCustomisationInfoItem& other);
    wxToolBarCustomisationInfoItem& operator=(const wxToolBarCustomisationInfoItem& other);

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    bool IsTool() const { return m_type == wxTOOLBAR_CUSTOMISATION_TOOL; }
    bool IsSeparator() const { return m_type == wxTOOLBAR_CUSTOMISATION_SEPARATOR; }
    bool IsControl() const { return m_type == wxTOOLBAR_CUSTOMISATION_CONTROL; }

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    // The toolkit's item kind (wxITEM_NORMAL, wxITEM_CHECK, wxITEM_RADIO).
    int GetToolKind() const { return m_toolKind; }
    void SetToolKind(int kind) { m_toolKind = kind; }
    // Whether the entry is placed on the toolbar: the user's choice.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    wxMultiSizeBitmap& GetBitmaps() { return m_bitmaps; }
    const wxMultiSizeBitmap& GetBitmaps() const { return m_bitmaps; }
    void SetBitmaps(const wxMultiSizeBitmap& bitmaps) { m_bitmaps = bitmaps; }
    const wxBitmap& GetDisabledBitmap() const { return m_disabledBitmap; }
    void SetDisabledBitmap(const wxBitmap& bitmap) { m_disabledBitmap = bitmap; }

    const wxString& GetLabel() const { return m_label; }
    void SetLabel(const wxString& label) { m_label = label; }
    // The untranslated English name: the settings key of the entry.
    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetShortHelp() const { return m_shortHelp; }
    void SetShortHelp(const wxString& help) { m_shortHelp = help; }
    const wxString& GetLongHelp() const { return m_longHelp; }
    void SetLongHelp(const wxString& help) { m_longHelp = help; }

private:
    int m_type = wxTOOLBAR_CUSTOMISATION_TOOL;
    int m_id = -1;
    int m_toolKind = 0;
    bool m_enabled = true;
    wxMultiSizeBitmap m_bitmaps;
    wxBitmap m_disabledBitmap;
    wxString m_label;
    wxString m_name;
    wxString m_shortHelp;
    wxString m_longHelp;
};

class wxToolBarCustomisationInfo : public wxObject
{
public:
    explicit wxToolBarCustomisationInfo(const wxString& name = wxEmptyString);
    // A copy starts a filling pass of its own; an assigned description keeps
    // its filling state.
    wxToolBarCustomisationInfo(const wxToolBarCustomisationInfo& other);
    wxToolBarCustomisationInfo& operator=(const wxToolBarCustomisationInfo& other);
    ~wxToolBarCustomisationInfo() override;

    // Adding entries: each appends a new item and returns it. An empty
    // short help becomes the translated name.
    wxToolBarCustomisationInfoItem* AddItem(int id, const wxString& name, const wxString& label,
                                            const wxMultiSizeBitmap& bitmaps,
                                            const wxBitmap& disabledBitmap, int toolKind,
                                            const wxString& shortHelp, const wxString& longHelp,
                                            int type);
    wxToolBarCustomisationInfoItem* AddToolItem(int id, const wxString& name, const wxString& label,
                                                const wxMultiSizeBitmap& bitmaps,
                                                const wxString& shortHelp = wxEmptyString,
                                                const wxString& longHelp = wxEmptyString);
    wxToolBarCustomisationInfoItem* AddCheckToolItem(int id, const wxString& name,
                                                     const wxString& label,
                                                     const wxMultiSizeBitmap& bitmaps,
                                                     const wxString& shortHelp = wxEmptyString,
                                                     const wxString& longHelp = wxEmptyString);
    wxToolBarCustomisationInfoItem* AddRadioToolItem(int id, const wxString& name,
                                                     const wxString& label,
                                                     const wxMultiSizeBitmap& bitmaps,
                                                     const wxString& shortHelp = wxEmptyString,
                                                     const wxString& longHelp = wxEmptyString);
    wxToolBarCustomisationInfoItem* AddControlItem(int id, const wxString& name,
                                                   const wxString& shortHelp = wxEmptyString,
                                                   const wxString& longHelp = wxEmptyString);
    wxToolBarCustomisationInfoItem* AddSeparatorItem();

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }

    size_t GetCount() const { return m_items.size(); }
    wxToolBarCustomisationInfoItem* GetItem(size_t index) const;
    // The entry of the filling pass; null outside one.
    wxToolBarCustomisationInfoItem* GetCurrentItem() const;
    // By exact name; null when none.
    wxToolBarCustomisationInfoItem* FindItem(const wxString& name) const;
    int FindItemIndex(int id) const;
    bool IsCurrentTool() const;
    bool IsCurrentControl() const;

    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }
    // Whether the toolbar can carry labels at all: the owner's decision,
    // never stored.
    bool AreLabelsAllowed() const { return m_labelsAllowed; }
    void SetLabelsAllowed(bool allowed) { m_labelsAllowed = allowed; }
    bool IsUsingLabels() const { return m_usingLabels; }
    void SetUsingLabels(bool usingLabels) { m_usingLabels = usingLabels; }

    // The filling pass. When both targets are set, the toolkit toolbar is
    // filled.
    void BeginAdding(wxToolBar* toolBar);
    void BeginAdding(wxAuiToolBar* toolBar);
    // Moves to the next entry to place, passing over disabled entries and
    // separators; a separator passed over is placed before the next entry
    // that follows one already placed. False at the end.
    bool NextItem();
    // Add the current entry (after a pending separator); false when the
    // target refused it or, for a tool, has no picture of its size.
    bool AddToolToToolBar();
    bool AddControlToToolBar(wxControl* control);

    // "Enabled", "UsingLabels" and one "<name> Enabled" per entry that is
    // not a separator, under the path. Missing keys leave the values alone.
    bool SaveSettings(const wxString& path, wxConfigBase& config) const;
    bool LoadSettings(const wxString& path, wxConfigBase& config);

private:
    // The shared start of both add operations: false without a target.
    bool PrepareToAdd();
    void RestartPass();
    bool IsCurrentOfType(int type) const;
    void CopyFrom(const wxToolBarCustomisationInfo& other);
    void ClearItems();

    wxString m_name;
    std::vector<wxToolBarCustomisationInfoItem*> m_items;
    int m_currentIndex = -1;
    bool m_separatorPending = false;
    int m_placedCount = 0;
    bool m_shown = true;
    bool m_labelsAllowed = false;
    bool m_usingLabels = false;
    wxToolBar* m_toolBar = nullptr;
    wxAuiToolBar* m_auiToolBar = nullptr;
};

// Every toolbar description of the application; owns them.
class wxToolBarCustomisationManager : public wxObject
{
public:
    wxToolBarCustomisationManager() = default;
    wxToolBarCustomisationManager(const wxToolBarCustomisationManager&) = delete;
    wxToolBarCustomisationManager& operator=(const wxToolBarCustomisationManager&) = delete;
    ~wxToolBarCustomisationManager() override;

    // Takes ownership.
    void AddInfo(wxToolBarCustomisationInfo* info);
    // By exact name; null (or -1) when none.
    wxToolBarCustomisationInfo* FindInfo(const wxString& name) const;
    int FindInfoIndex(const wxString& name) const;
    size_t GetCount() const { return m_infos.size(); }
    wxToolBarCustomisationInfo* GetInfo(size_t index) const;

    // Each description under the path, a "/" and its name.
    bool SaveSettings(const wxString& path, wxConfigBase& config) const;
    bool LoadSettings(const wxString& path, wxConfigBase& config);

private:
    std::vector<wxToolBarCustomisationInfo*> m_infos;
};
