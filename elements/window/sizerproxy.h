// The element from which every sizer element derives: it owns a live
// toolkit sizer on the design surface, attaches it to its parent at the
// place the tree gives, draws its outline and writes the statement that puts
// the sizer into its parent.
#pragma once

#include "model/proxy.h"

class wxSizer;
class wxGridBagSizer;
class wxGBSizerItem;
class wxXmlNode;

class wbSizerProxy : public wbProxy
{
public:
    wbSizerProxy();
    wbSizerProxy(const wbSizerProxy& other);
    ~wbSizerProxy() override;
    std::uint64_t GetKindTraits() const override { return wbProxy::GetKindTraits() | wbTRAIT_SIZER; }

    void Detach(bool destroyLive) override;
    bool DestroyLiveWindow() override;
    bool ClearLiveWindow() override;
    bool DrawOutline(wxDC& dc, wxWindow* designWindow) override;
    void GetLiveRect(wxRect& rect) override;
    void CheckIntegrity(wbIntegrityErrorInstanceArray* findings) override;
    wxString GenerateAddToSizerCode(const wxString& text = wxEmptyString, bool placeholders = false) override;
    // Once its items are in: what an XRC file said of the sizer that the
    // import kept, as the loader makes it: its own minimum size and, with
    // "hideitems", all its items hidden.
    wxString GeneratePostCreationCode(int flags) override;
    wxString GetLabel() override;
    // A sizer's own document writes its resource file as windows do.
    wxString GenerateXRC(bool preview, bool* written = nullptr) override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("sizer"); }
    wxSizer* GetLiveSizer() const override { return m_liveSizer; }
    // The slot sizers add after the element's.
    int GetLiveSizerIndex() override;

    // Attaches the live sizer to the parent's live sizer or live window.
    void AddToLiveParent();
    void SetLiveSizer(wxSizer* sizer)
    {
        m_liveSizer = sizer;
        m_liveSizerAttached = sizer != nullptr;
    }
    // Whether the live sizer is an item of its parent's live sizer or the
    // sizer of its parent window.
    bool IsLiveSizerAttached() const;

    // The identifier of the "Empty sizer" integrity check.
    static const int EmptySizerCheck = 7;

protected:
    // The first part of the label ("wxBoxSizer V"...), followed by the
    // member variable when there is one.
    wxString LabelWithMember(const wxString& first);
    // The "Sizer" group and platform unless the parent is a top-level window.
    bool ParentIsTopLevelWindow(wbProxy* parent);

    wxSizer* m_liveSizer = nullptr;
    // Whether the parent's live sizer or live window holds the live sizer;
    // an unattached live sizer (refused at a taken cell) is ours to delete.
    bool m_liveSizerAttached = false;

private:
    wxDECLARE_ABSTRACT_CLASS(wbSizerProxy);
};

// The index that an element's live object has, or is to take, among the
// items of its parent's live sizer: the number of siblings before it that
// hold live items; -1 when the parent has no live sizer.
int LiveSizerIndexOf(wbProxy* element);

// Inserts a prepared item into a live grid bag sizer at an item index; false
// (and nothing inserted) when its cells are taken.
bool InsertGridBagItem(size_t index, wxGridBagSizer* sizer, wxGBSizerItem* item);

// A sizer object's name in an XRC file: a sizer without an identifier name
// is written under its member variable's name, and takes it back so.
void ReadXRCSizerName(wbProxy* element, wxXmlNode* node);
