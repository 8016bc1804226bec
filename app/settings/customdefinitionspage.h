// What the "Custom Commands" and "Custom Controls" settings pages share: a
// list of named definitions with a description, Add, Edit, Delete and Rename
// buttons, and the definitions file's name with Load, Merge and Save As. The
// page edits a private copy of the application's list, which reaches the
// application and its file when the dialog is accepted.
#pragma once

#include "app/custom/customdefinitionsaccess.h"
#include "framework/settingsdialog.h"

#include <memory>

class wxHtmlWindow;
class wxListBox;
class wxTextCtrl;

// The controls' ids, texts and sizes of one kind of page.
struct wbCustomDefinitionsPageLayout
{
    int list, add, edit, remove, rename, description, fileName, load, merge, saveAs;
    int descriptionHeight;
    // The gap above the filename's label has a border of its own.
    bool bordersGap;
    wxString boxLabel, listLabel;
    wxString pageHelp, listHelp, addHelp, editHelp, deleteHelp, renameHelp, descriptionHelp;
    wxString fileNameHelp, loadHelp, mergeHelp, saveAsHelp;
    // The definition dialog's caption, the file choosers' titles and
    // wildcards, and the messages' caption and texts (saveFailed formats the
    // path).
    wxString dialogTitle, loadTitle, mergeTitle, wildcard, saveWildcard;
    wxString messageTitle, saveFailed, needsFileName;
};

// The kind-free part: layout, selection and file choosers.
class wbCustomDefinitionsPage : public pmSettingsPage
{
public:
    static wxString MakeDescriptionHtml(const wxString& text);

protected:
    void CreateControls(const wbCustomDefinitionsPageLayout& layout, wxString* filePath);
    // The name of the selected row, empty where none is.
    wxString GetSelectedName() const;
    void ShowDescription(const wxString& description);
    // Selects the row of the name.
    void SelectRow(const wxString& name);
    wxString ChooseFile(const wxString& title, const wxString& wildcard, long style);

    virtual void UpdateDefinitionList() = 0;
    virtual void OnSelectDefinition(wxCommandEvent& event) = 0;
    virtual void OnAdd(wxCommandEvent& event) = 0;
    virtual void OnEdit(wxCommandEvent& event) = 0;
    virtual void OnDelete(wxCommandEvent& event) = 0;
    virtual void OnRename(wxCommandEvent& event) = 0;
    virtual void OnLoad(wxCommandEvent& event) = 0;
    virtual void OnMerge(wxCommandEvent& event) = 0;
    virtual void OnSaveAs(wxCommandEvent& event) = 0;
    virtual bool HasSelection() const = 0;

    wxListBox* m_list = nullptr;
    wxHtmlWindow* m_description = nullptr;
    wxTextCtrl* m_fileName = nullptr;
    // Set by Load: the chosen file is written on acceptance, so that the
    // next start finds the list shown.
    bool m_loaded = false;
};

// The part over the kind's definition list. Traits name the list, its
// definition and dialog types, and supply:
//   Definitions* Application(const wbCustomDefinitionsAccess&), wxString* File(...),
//   wbCustomDefinitionsPageLayout Layout(), bool centre, int dialogId,
//   bool MergeFromFile(Definitions& merged, const wxString& path): whether to merge,
//   void AfterMerge(pmSettingsPage& page), void Publish(Definitions& application).
template <class Traits>
class wbCustomDefinitionsPageOf : public wbCustomDefinitionsPage
{
public:
    using Definitions = typename Traits::Definitions;
    using Definition = typename Traits::Definition;

    wbCustomDefinitionsPageOf() : m_definitions(new Definitions) {}

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();
    bool TransferDataFromWindow() override;
    Definition* GetSelectedDefinition() const;
    void UpdateDefinitionList() override;
    // The page's own list.
    Definitions& GetDefinitions() const { return *m_definitions; }

private:
    void OnSelectDefinition(wxCommandEvent& event) override;
    void OnAdd(wxCommandEvent& event) override;
    void OnEdit(wxCommandEvent& event) override;
    void OnDelete(wxCommandEvent& event) override;
    void OnRename(wxCommandEvent& event) override;
    void OnLoad(wxCommandEvent& event) override;
    void OnMerge(wxCommandEvent& event) override;
    void OnSaveAs(wxCommandEvent& event) override;
    bool HasSelection() const override { return GetSelectedDefinition() != nullptr; }
    void ShowDefinition(const Definition* definition);
    // Selects the row of the name and shows its description.
    void SelectName(const wxString& name);

    std::unique_ptr<Definitions> m_definitions;
};

// The typed part is built where the traits' types are complete: in the
// pages' own files.
#include "base/ui/messages.h"

#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

bool wbIsCustomNameTaken(const wxArrayString& names, const wxString& name, const wxString& own);

template <class Traits>
bool wbCustomDefinitionsPageOf<Traits>::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    if (Definitions* application = Traits::Application(wbGetCustomDefinitionsAccess()))
        m_definitions->Copy(*application);
    else
        m_definitions->Clear();
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    if (Traits::centre)
        Centre(wxBOTH);
    return true;
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::CreateControls()
{
    wbCustomDefinitionsPage::CreateControls(Traits::Layout(), Traits::File(wbGetCustomDefinitionsAccess()));
}

template <class Traits>
typename Traits::Definition* wbCustomDefinitionsPageOf<Traits>::GetSelectedDefinition() const
{
    if (!m_list)
        return nullptr;
    const int row = m_list->GetSelection();
    return row == wxNOT_FOUND ? nullptr : m_definitions->FindDefinition(m_list->GetString(row));
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::ShowDefinition(const Definition* definition)
{
    ShowDescription(definition ? definition->m_description : wxString());
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::UpdateDefinitionList()
{
    m_list->Clear();
    for (const auto& definition : *m_definitions)
        m_list->Append(definition->m_name);
    if (m_list->GetCount() > 0)
        m_list->SetSelection(0);
    ShowDefinition(GetSelectedDefinition());
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::SelectName(const wxString& name)
{
    SelectRow(name);
    ShowDefinition(GetSelectedDefinition());
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::OnSelectDefinition(wxCommandEvent&)
{
    if (Definition* definition = GetSelectedDefinition())
        ShowDefinition(definition);
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::OnAdd(wxCommandEvent&)
{
    auto definition = std::make_unique<Definition>();
    typename Traits::Dialog dialog(m_definitions.get(), definition.get(), true, this, Traits::dialogId,
                                   Traits::Layout().dialogTitle);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString name = definition->m_name;
    m_definitions->Add(definition.release());
    m_list->Append(name);
    SelectName(name);
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::OnEdit(wxCommandEvent&)
{
    Definition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    Definition copy(*selected);
    typename Traits::Dialog dialog(m_definitions.get(), &copy, false, this, Traits::dialogId,
                                   Traits::Layout().dialogTitle);
    if (dialog.ShowModal() != wxID_OK)
        return;
    selected->Copy(copy);
    UpdateDefinitionList();
    SelectName(selected->m_name);
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::OnDelete(wxCommandEvent&)
{
    Definition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    const wxString question = wxString::Format(_("Delete definition %s?"), selected->m_name);
    if (AskUser(question, _("Delete definition"), wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    m_definitions->Remove(selected->m_name);
    UpdateDefinitionList();
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::OnRename(wxCommandEvent&)
{
    Definition* selected = GetSelectedDefinition();
    if (!selected)
        return;
    const wxString name = AskUserForText(_("Choose a new name:"), _("Rename definition"), selected->m_name, this);
    if (name.empty() || name == selected->m_name)
        return;
    // Names that differ only in letter case, or hold "/", would merge or
    // nest in the definitions file.
    if (wbIsCustomNameTaken(m_definitions->Names(), name, selected->m_name))
    {
        AskUser(_("Sorry, that name is already taken."), _("Rename definition"), wxOK | wxICON_INFORMATION, this);
        return;
    }
    selected->m_name = name;
    UpdateDefinitionList();
    SelectName(name);
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::OnLoad(wxCommandEvent&)
{
    const wxString path = ChooseFile(Traits::Layout().loadTitle, Traits::Layout().wildcard, wxFD_OPEN);
    if (path.empty())
        return;
    m_fileName->ChangeValue(path);
    m_definitions->LoadFile(path);
    m_loaded = true;
    UpdateDefinitionList();
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::OnMerge(wxCommandEvent&)
{
    const wxString path = ChooseFile(Traits::Layout().mergeTitle, Traits::Layout().wildcard, wxFD_OPEN);
    if (path.empty())
        return;
    Definitions merged;
    if (!Traits::MergeFromFile(merged, path))
        return;
    // A name already listed is replaced only when the user says so: the
    // list never holds two definitions of one name.
    for (const auto& definition : merged)
    {
        Definition* existing = nullptr;
        for (const auto& listed : *m_definitions)
            if (!existing && listed->m_name.CmpNoCase(definition->m_name) == 0)
                existing = listed.get();
        if (existing)
        {
            const wxString question = wxString::Format(
                _("A definition called %s already exists. Replace it with the one from the file?"),
                existing->m_name);
            if (AskUser(question, _("Merge definitions"), wxYES_NO | wxICON_QUESTION, this) == wxYES)
                existing->Copy(*definition);
            continue;
        }
        m_definitions->Add(new Definition(*definition));
    }
    UpdateDefinitionList();
    Traits::AfterMerge(*this);
}

template <class Traits>
void wbCustomDefinitionsPageOf<Traits>::OnSaveAs(wxCommandEvent&)
{
    const wxString path = ChooseFile(Traits::Layout().loadTitle, Traits::Layout().saveWildcard, wxFD_SAVE);
    if (path.empty())
        return;
    m_fileName->ChangeValue(path);
    if (!m_definitions->SaveFile(path))
    {
        const wbCustomDefinitionsPageLayout layout = Traits::Layout();
        AskUser(wxString::Format(layout.saveFailed, path), layout.messageTitle, wxOK | wxICON_EXCLAMATION, this);
    }
}

template <class Traits>
bool wbCustomDefinitionsPageOf<Traits>::TransferDataFromWindow()
{
    const wbCustomDefinitionsAccess access = wbGetCustomDefinitionsAccess();
    Definitions* application = Traits::Application(access);
    wxString* file = Traits::File(access);
    if (!application || !file)
        return pmSettingsPage::TransferDataFromWindow();
    const bool changed = !(*m_definitions == *application) || m_loaded;
    if (changed && m_fileName->GetValue().empty())
    {
        // Accepting now would drop every change made on the page.
        AskUser(Traits::Layout().needsFileName, Traits::Layout().messageTitle, wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    const wxString oldPath = *file;
    pmSettingsPage::TransferDataFromWindow();
    if (!changed || file->empty())
        return true;
    // The file is written first: when it cannot be, the application keeps
    // the definitions it has, which the file still holds.
    if (!m_definitions->SaveFile(*file))
    {
        const wbCustomDefinitionsPageLayout layout = Traits::Layout();
        AskUser(wxString::Format(layout.saveFailed, *file), layout.messageTitle, wxOK | wxICON_EXCLAMATION, this);
        *file = oldPath;
        return true;
    }
    m_loaded = false;
    application->Copy(*m_definitions);
    Traits::Publish(*application);
    return true;
}
