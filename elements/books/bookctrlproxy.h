// The base of the book-control elements: their window children are pages,
// each with a tab label and icon. It keeps the live book's pages and image
// list in step with the children and writes the image list and the pages'
// code.
#pragma once

#include <functional>
#include <vector>

#include "elements/controls/controlhelpers.h"
#include "elements/window/controlproxy.h"

class wbXRCExporter;
class wbXRCImporter;
class wxImageList;
class wxXmlNode;

// Whether a book's page keeps the room of an empty design (200x150): a
// container with no window in it and no size of its own, not sized by a
// resource file. The books' kinds and a property sheet's own book give
// such pages that room, on the surface and in the generated code alike.
bool wbKeepsEmptyPageRoom(wbProxy* page);
// Gives the live pages that keep that room it as their minimum size, and a
// page that got its first window its own minimum back; whether any
// changed.
bool wbApplyEmptyPageRoom(const std::vector<wbWindowProxy*>& pages);
// The statement that gives such a page the room in the generated code;
// empty for any other page.
wxString wbEmptyPageRoomCode(wbWindowProxy* page);
// The size tag that gives such a page the room in the XRC.
void wbWriteEmptyPageRoomTag(wbProxy* page, wbXRCExporter& exporter, int level);

class wbBookCtrlProxy : public wbControlProxy
{
public:
    wbBookCtrlProxy();
    // A copy starts without live control and image list.
    wbBookCtrlProxy(const wbBookCtrlProxy& other);
    ~wbBookCtrlProxy() override;

    std::uint64_t GetKindTraits() const override { return wbControlProxy::GetKindTraits() | wbTRAIT_BOOK; }
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool liveOnly) override;
    bool RemoveLiveChild(wbProxy* child) override;
    void MakeChildVisible(wbProxy* child) override;
    bool OnChildRecreated(wbProxy* child) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GenerateXRCLoadingCode(int flags) override;
    bool GeneratesChildCode() override { return true; }
    void CheckIntegrity(wbIntegrityErrorInstanceArray* findings) override;
    // Old tab placement names become the shared book names from 2.7.0.
    wxString TranslateStyle(const wxString& targetVersion, const wxString& styleGroup) override;
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    void GetImplementationIncludes(wxArrayString& includes) override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("notebook"); }
    wxString GetPaletteCategory() override { return wxT("Containers"); }
    wxArrayString GetCustomConstructorTemplate() override;
    wbStyleRules GetStyleRules() const override;
    bool WantsMouseEvents() override { return true; }
    bool ApplyPagePropertyChange(wbWindowProxy* page, wbProperty* property) override;
    void PlaceLiveWindow() override { AddToLiveParent(); }
    void ApplyNewLiveWindowProperties(bool designHandlers) override;
    // An empty page keeps room on the surface as it does in the generated
    // program; the book is laid out then.
    void RelayoutLiveWindow() override;
    // A book writes no tags beyond the window's; its pages are wrapped in
    // page objects.
    int WriteXRCTags(wbXRCExporter&, int&) override { return 0; }
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GetXRCPageClassName(bool& depth) override
    {
        depth = false;
        return wxT("notebookpage");
    }
    // An empty page's room, as the generated code gives it (a size: the
    // loader makes it the page's minimum).
    void WriteXRCPageTags(wbProxy* page, wbXRCExporter& exporter, int level) override;

    // --- what the book kinds may do differently ---
    // The pages' creation code and the statements that add them to `book`.
    virtual wxString GenerateAddPageCode(const wxString& book, int flags);
    // Takes every page off the live book (without destroying the windows)
    // and adds one page per window child again, then the images.
    virtual void RebuildLivePages(bool designHandlers, bool createMissing);
    virtual void RemovePageProperties(wbProxy* child);
    // "Tab label" and "Tab icon" on a child that lacks them or has only a
    // value read from a file.
    virtual void DefinePageProperties(wbProxy* child);
    // One entry per window child: its "Tab icon" and the child; answers the
    // number of icons.
    virtual int CollectTabIcons(wxArrayString& names, std::vector<wbProxy*>& pages);
    virtual bool UpdateLiveImageList();

    bool UpdateLivePageImages();
    // The image list's size: that of the first page's icon, else 16 by 16.
    // An icon whose header claims more pixels than a picture may have is not
    // decoded: problem, when given, names it.
    wxSize GetTabIconSize(const wxArrayString& names, wxString* problem = nullptr);
    bool GenerateImageListCode(wxString& output);
    // Puts a new live book into its parent: an AUI pane, a grid bag cell
    // or a sizer item.
    void AddToLiveParent();

    wxImageList* GetLiveImageList() const { return m_imageList; }

protected:
    // The window children: the pages, in order.
    std::vector<wbWindowProxy*> PageChildren() const;
    // The live page text of a child: its "Tab label" as shown, else "Tab".
    static wxString LivePageLabel(wbProxy* child);
    // Whether a rebuild pushes the designer's handlers on new pages.
    bool PushesDesignHandlers();
    void DeleteImageList();
    // Whether the live book shows one picture per page (a tool book).
    virtual bool WantsImagePerPage();
    // The creation statement, hidden and enabled code and image list of
    // the base's creation code, with the given style expression.
    wxString GenerateBookCreation(const wxString& style, int flags, const wxString& afterStatement = wxString());
    // Each page's creation code within its platform lines, and the line
    // `addLine` writes for it (given the page, its label literal and its
    // variable); the pages are separated by blank lines.
    wxString GeneratePagesCode(int flags,
                               const std::function<wxString(wbWindowProxy*, const wxString&, const wxString&)>& addLine);
    // The rest of the base's creation code: help, font, colours and pages
    // unless the book has its own class, then the sizer statement.
    wxString GenerateBookCreationTail(int flags, const wxString& placement = wxString());

    wxImageList* m_imageList = nullptr;

private:
    wxDECLARE_ABSTRACT_CLASS(wbBookCtrlProxy);
};

// The common window styles a book offers: the borders, wxWANTS_CHARS, the
// repaint flags and wxCLIP_CHILDREN (with wxWS_EX_VALIDATE_RECURSIVELY).
const wxUint32 wbBOOK_STYLE_MASK = 0x1F650000;

// Every property of a book kind in its order: identifier, help, appearance,
// validator, the kind's flags with the common styles, layout and custom
// arguments.
void wbDefineBookProperties(wbWindowProxy* element, wbProxy* parent, const wbElementIdentity& identity,
                            const std::vector<wbStyleFlag>& flags);
// The page-changed and page-changing events of a book kind ("LISTBOOK"
// gives "EVT_LISTBOOK_PAGE_CHANGED"...), then the update and window events.
void wbAddBookPageEvents(wbControlProxy* element, wbEventHandlerInfos& infos, const wxString& eventClass,
                         const wxString& kind, int changedType, int changingType);

// The picture a tool book page without an icon shows.
wxBitmap wbMissingTabImage(const wxSize& size);
