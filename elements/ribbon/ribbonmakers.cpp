/*
 * Writes the C++ statements that build a ribbon from elements held as foreign controls. Each maker
 * names the element classes it serves in GetRows and adds what its kind needs: the bar's art, a
 * call after creation, or one statement per button or gallery item. The values come from the
 * resource tags kept on the element, and an empty string means there is nothing to add. The calls
 * after creation and the item code are written only for elements made in situ.
 */
#include "elements/ribbon/ribbonmakers.h"

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/elementgroups.h"
#include "model/propertynames.h"

// Makers are registered by type, so a maker class added to this file needs its own line here.
void wbRegisterRibbonMakers()
{
    wbRegisterLoaderMaker<wbRibbonBarMaker>();
    wbRegisterLoaderMaker<wbRibbonPageMaker>();
    wbRegisterLoaderMaker<wbRibbonPanelMaker>();
    wbRegisterLoaderMaker<wbRibbonButtonBarMaker>();
    wbRegisterLoaderMaker<wbRibbonGalleryMaker>();
}

// --- the bar, its pages and panels ------------------------------------------------------------

std::vector<const wxChar*> wbRibbonBarMaker::GetRows()
{
    return {wxT("wxRibbonBar")};
}

wxString wbRibbonBarMaker::GenerateSettingsCode(wbForeignCtrlProxy&, const wbKeptTags& kept,
                                                const wxString& variable) const
{
    // The art the loader gives for each name it knows; the bar's own
    // without the tag.
    static const struct
    {
        const wxChar* name;
        const wxChar* art;
    } kRibbonArt[] = {{wxT("default"), wxT("wxRibbonDefaultArtProvider")},
                      {wxT("aui"), wxT("wxRibbonAUIArtProvider")},
                      {wxT("msw"), wxT("wxRibbonMSWArtProvider")}};
    const wxString chosen = kept.Text(wxT("art-provider"));
    // Names match exactly: "msw" on the variable "bar" gives "bar->SetArtProvider(new
    // wxRibbonMSWArtProvider);". An unknown name falls through to the empty string, as a missing
    // tag does. The bar takes ownership of the provider, so the generated code has no delete for
    // it.
    for (const auto& art : kRibbonArt)
        if (chosen == art.name)
            return wxT("\t") + variable + wxT("->SetArtProvider(new ") + art.art + wxT(");\n");
    return wxString();
}

// A bar with a class of its own gets no line from here, nor does one that is not made in situ.
wxString wbRibbonBarMaker::GeneratePostCreationCode(wbForeignCtrlProxy& element, int) const
{
    return element.IsMadeInSitu() && !element.HasOwnClass() ? wxT("\t") + element.GetVariableName() + wxT("->Realize();\n")
                                                            : wxString();
}

void wbRibbonBarMaker::AddHeaderIncludes(wbForeignCtrlProxy&, wxArrayString& includes) const
{
    // The ribbon's art.
    AddUniqueString(includes, wxT("wx/ribbon/art.h"));
}

std::vector<const wxChar*> wbRibbonPageMaker::GetRows()
{
    return {wxT("wxRibbonPage"), wxT("page")};
}

// The conditions are the same as for the bar; a change to one most likely belongs in the other
// too.
wxString wbRibbonPageMaker::GeneratePostCreationCode(wbForeignCtrlProxy& element, int) const
{
    return element.IsMadeInSitu() && !element.HasOwnClass() ? wxT("\t") + element.GetVariableName() + wxT("->Realize();\n")
                                                            : wxString();
}

std::vector<const wxChar*> wbRibbonPanelMaker::GetRows()
{
    return {wxT("wxRibbonPanel"), wxT("panel")};
}

wxString wbRibbonPanelMaker::GeneratePostCreationCode(wbForeignCtrlProxy& element, int) const
{
    // The generated statement calls through GetSizer(), which is null in a panel without a sizer,
    // so the sizer test must stay in front. For "panel" the line is
    // "panel->GetSizer()->SetSizeHints(panel);".
    if (!element.HasSizer() || !element.IsMadeInSitu() || element.HasOwnClass())
        return wxString();
    return wxT("\t") + element.GetVariableName() + wxT("->GetSizer()->SetSizeHints(") + element.GetVariableName() +
           wxT(");\n");
}

// --- button bars and galleries ------------------------------------------------------------------

std::vector<const wxChar*> wbRibbonButtonBarMaker::GetRows()
{
    return {wxT("wxRibbonButtonBar")};
}

// The holder supplies the variable the statements call on; the identifier, texts, pictures and
// state all come from the item.
wxString wbRibbonButtonBarMaker::GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item,
                                                  const wxString& itemClass, int flags) const
{
    if (itemClass != wxT("button") || !holder.IsMadeInSitu())
        return wxString();
    const wxString bar = wxT("\t") + holder.GetVariableName();
    // A missing picture arrives as the text "wxNullBitmap", which the test below compares with.
    // One picture is enough: a button with only "small-bitmap" passes wxNullBitmap as its large
    // one.
    const wxString bitmap = wbKeptPictureCode(&item, wxT("bitmap"));
    const wxString small = wbKeptPictureCode(&item, wxT("small-bitmap"));
    // The toolkit asserts on a button without either picture.
    if (bitmap == wxT("wxNullBitmap") && small == wxT("wxNullBitmap"))
        return wxT("\t// A ribbon button without a picture is left out.\n");
    const wbKeptTags kept(&item);
    // The loader's yes is "1" alone; it makes no other kind.
    const wxString id = GetIdNameCode(&item, wxEmptyString, flags);
    // AddButton takes these by position: identifier, label, large and small picture, their two
    // disabled forms, kind and help. Swapping two pictures would still compile.
    wxString code = bar + wxT("->AddButton(") + id + wxT(", ") +
                    GenerateStringLiteral(&item, kept.PlainText(wxT("label"))) + wxT(", ") + bitmap + wxT(", ") +
                    small + wxT(", ") + wbKeptPictureCode(&item, wxT("disabled-bitmap")) + wxT(", ") +
                    wbKeptPictureCode(&item, wxT("small-disabled-bitmap")) + wxT(", ") +
                    (kept.Text(wxT("hybrid")) == wxT("1") ? wxT("wxRIBBON_BUTTON_HYBRID") : wxT("wxRIBBON_BUTTON_NORMAL")) +
                    wxT(", ") + GenerateStringLiteral(&item, kept.PlainText(wxT("help"))) + wxT(");\n");
    // AddButton has no argument for the state, so a second statement sets it. It must come after
    // the button is added and use the same identifier expression.
    if (kept.Text(wxT("disabled")) == wxT("1"))
        code += bar + wxT("->EnableButton(") + id + wxT(", false);\n");
    return code;
}

std::vector<const wxChar*> wbRibbonGalleryMaker::GetRows()
{
    return {wxT("wxRibbonGallery")};
}

namespace
{
// The picture expression of the first of the gallery's items that has one.
wxString FirstGalleryPicture(wbForeignCtrlProxy& gallery)
{
    // Child order decides which picture is first, and the check in GenerateItemCode relies on it.
    // Children that are no foreign "item" elements count as having no picture.
    for (wbProxy* child : gallery.GetChildren())
    {
        const wxString picture = child->HasTrait(wbTRAIT_FOREIGN_CONTROL) &&
                                         child->GetPropertyString(wbPROP_CLASS) == wxT("item")
                                     ? wbKeptPictureCode(child, wxT("bitmap"))
                                     : wxString(wxT("wxNullBitmap"));
        if (picture != wxT("wxNullBitmap"))
            return picture;
    }
    return wxString();
}
}  // namespace

// An item ends in one of three ways: a comment line when it has no picture, a plain Append when
// its size is known to match the first item's, or an Append behind a check at run time.
wxString wbRibbonGalleryMaker::GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item,
                                                const wxString& itemClass, int flags) const
{
    if (itemClass != wxT("item") || !holder.IsMadeInSitu())
        return wxString();
    const wxString gallery = wxT("\t") + holder.GetVariableName();
    const wxString bitmap = wbKeptPictureCode(&item, wxT("bitmap"));
    // A gallery takes no item without a picture, nor one whose picture
    // differs in size from its first item's: the toolkit asserts on them.
    // Stock art of one client comes in one size; another picture is
    // measured when the program runs.
    if (bitmap == wxT("wxNullBitmap"))
        return wxT("\t// A gallery item without a picture is left out.\n");
    const wxString first = FirstGalleryPicture(holder);
    const wxString stock = wxT("wxArtProvider::GetBitmap(");
    const wxString id = GetIdNameCode(&item, wxEmptyString, flags);
    // Stock pictures are compared from the first comma on. (wxART_NEW, wxART_MENU) and
    // (wxART_OPEN, wxART_MENU) both leave " wxART_MENU)" and are appended directly; against
    // wxART_TOOLBAR the texts differ and the checked form is written.
    if (first == bitmap || (first.StartsWith(stock) && bitmap.StartsWith(stock) &&
                            first.AfterFirst(wxT(',')) == bitmap.AfterFirst(wxT(','))))
        return gallery + wxT("->Append(") + bitmap + wxT(", ") + id + wxT(");\n");
    // The braces give each "picture" its own scope, so several items can stand in one function.
    // IsOk() comes before GetSize(), because an invalid bitmap has no size to ask for. A picture
    // that fails the check is skipped when the program runs.
    return wxT("\t{\n\t\twxBitmap picture(") + bitmap + wxT(");\n") +
           wxT("\t\tif (picture.IsOk() && picture.GetSize() == wxBitmap(") + first + wxT(").GetSize())\n\t\t") +
           gallery + wxT("->Append(picture, ") + id + wxT(");\n\t}\n");
}
