/*
 * Writes the C++ statements that make and set up the controls an import kept as foreign windows,
 * so that the generated program gets what the XRC loader would have built. A maker names its
 * toolkit classes in GetRows and overrides the steps where its control needs more than a plain
 * construction. Those steps read the kept tags and return text in which an empty string means
 * nothing to write. The makers hold no data of their own here: the element, its tags and the
 * variable's name come in as arguments. Statements act on a variable, so creation code has to
 * stand before settings, and settings before items.
 */
#include "elements/controls/loadermadecontrols.h"

#include <wx/xml/xml.h>

#include <algorithm>

#include "base/text/codetext.h"
#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/keptxrccode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcnodes.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/controls/listitemcode.h"
#include "elements/elementgroups.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"
#include "model/toolkitnames.h"

// A maker added to these sources needs its line here too, since nothing else in them registers it.
void wbRegisterControlMakers()
{
    wbRegisterLoaderMaker<wbPlainLoaderMaker>();
    wbRegisterLoaderMaker<wbBannerWindowMaker>();
    wbRegisterLoaderMaker<wbInfoBarMaker>();
    wbRegisterLoaderMaker<wbActivityIndicatorMaker>();
    wbRegisterLoaderMaker<wbSpinCtrlDoubleMaker>();
    wbRegisterLoaderMaker<wbEditableListBoxMaker>();
    wbRegisterLoaderMaker<wbBitmapToggleButtonMaker>();
    wbRegisterLoaderMaker<wbDataViewTreeCtrlMaker>();
    wbRegisterLoaderMaker<wbListViewMaker>();
    wbRegisterLoaderMaker<wbPlaceholderMaker>();
}

std::vector<const wxChar*> wbPlainLoaderMaker::GetRows()
{
    // These classes have no overrides, so the base maker's behaviour is all they get. A class
    // whose extra tags must reach the code belongs in a maker of its own.
    return {wxT("wxStyledTextCtrl"), wxT("wxTimePickerCtrl"),   wxT("wxCommandLinkButton"), wxT("wxDataViewCtrl"),
            wxT("wxDataViewListCtrl"), wxT("wxFileCtrl"), wxT("wxMDIChildFrame")};
}

// --- banner -----------------------------------------------------------------------------------

std::vector<const wxChar*> wbBannerWindowMaker::GetRows()
{
    return {wxT("wxBannerWindow")};
}

wxString wbBannerWindowMaker::GenerateSettingsCode(wbForeignCtrlProxy& element, const wbKeptTags& kept,
                                                   const wxString& variable) const
{
    // The gradient, the picture and the texts are gathered independently, so a banner with a title
    // alone gets just the SetText call.
    wxString code;
    // Both colours or none, as the loader takes them; then a picture,
    // stock art or one of the project's images, which the banner shows in
    // their place.
    const wxString start = wbReadXRCColour(kept.Text(wxT("gradient-start")));
    const wxString end = wbReadXRCColour(kept.Text(wxT("gradient-end")));
    // The colour is expected as six bare digits, because the "#" is added below: ff8000 becomes
    // wxColour(wxT("#ff8000")). An empty or differently written colour fails the length or digit
    // test and never reaches the literal.
    auto isHex = [](const wxString& colour) {
        return colour.length() == 6 && colour.find_first_not_of(wxT("0123456789abcdefABCDEF")) == wxString::npos;
    };
    if (isHex(start) && isHex(end))
        code += wxT("\t") + variable + wxT("->SetGradient(wxColour(wxT(\"#") + start + wxT("\")), wxColour(wxT(\"#") +
                end + wxT("\")));\n");
    wxString picture = wbKeptStockArtCode(&element, wxT("bitmap"));
    // Stock art has precedence; the project's picture file is asked for only when the tag names
    // none. If both come back empty, no SetBitmap is written.
    if (picture.empty())
        picture = wbKeptXRCPictureFileCode(&element, wxT("bitmap"));
    if (!picture.empty())
        code += wxT("\t") + variable + wxT("->SetBitmap(") + picture + wxT(");\n");
    // SetText takes both texts in one call, so either tag is enough to write it, and the other's
    // text is passed along with it.
    if (kept.Has(wxT("title")) || kept.Has(wxT("message")))
        code += wxT("\t") + variable + wxT("->SetText(") + GenerateStringLiteral(&element, kept.PlainText(wxT("title"))) +
                wxT(", ") + GenerateStringLiteral(&element, kept.PlainText(wxT("message"))) + wxT(");\n");
    return code;
}

void wbBannerWindowMaker::AddHeaderIncludes(wbForeignCtrlProxy& element, wxArrayString& includes) const
{
    // Asks the same function as the settings code, so the art provider's header comes in for a
    // banner whose statement uses it. AddUniqueString keeps it to one entry when several banners
    // need it.
    if (element.IsMadeInSitu() &&
        !wbKeptStockArtCode(&element, wxT("bitmap")).empty())
        AddUniqueString(includes, wxT("wx/artprov.h"));
}

// --- info bar ---------------------------------------------------------------------------------

std::vector<const wxChar*> wbInfoBarMaker::GetRows()
{
    return {wxT("wxInfoBar")};
}

wxString wbInfoBarMaker::GenerateSettingsCode(wbForeignCtrlProxy&, const wbKeptTags& kept,
                                              const wxString& variable) const
{
    wxString code;
    // A joined value such as wxSHOW_EFFECT_BLEND|wxSHOW_EFFECT_EXPAND is dropped whole: the
    // parameter is a single enumerator, and C++ would not convert the combined number to it.
    wxString show = kept.Text(wxT("showeffect"));
    wxString hide = kept.Text(wxT("hideeffect"));
    // One effect the loader knows, or none.
    if (show.Contains(wxT("|")) || !wbIsKeptXRCValueForCode(wxT("wxInfoBar"), wxT("showeffect"), show))
        show = wxT("wxSHOW_EFFECT_NONE");
    if (hide.Contains(wxT("|")) || !wbIsKeptXRCValueForCode(wxT("wxInfoBar"), wxT("hideeffect"), hide))
        hide = wxT("wxSHOW_EFFECT_NONE");
    // One call sets both effects, so a bar with only a show effect of wxSHOW_EFFECT_BLEND gets
    // (wxSHOW_EFFECT_BLEND, wxSHOW_EFFECT_NONE). With neither, no call is written and the bar
    // keeps the toolkit's own effects.
    if (show != wxT("wxSHOW_EFFECT_NONE") || hide != wxT("wxSHOW_EFFECT_NONE"))
        code += wxT("\t") + variable + wxT("->SetShowHideEffects(") + show + wxT(", ") + hide + wxT(");\n");
    long duration = 0;
    // A duration of 0 is written like any other; a negative or unreadable one leaves the toolkit's
    // default in force.
    if (kept.Long(wxT("effectduration"), duration) && duration >= 0)
        code += wxString::Format(wxT("\t%s->SetEffectDuration(%ld);\n"), variable, duration);
    return code;
}

wxString wbInfoBarMaker::GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item,
                                          const wxString& itemClass, int flags) const
{
    // The call is written on the holder's variable, so it needs a bar that the code itself makes;
    // another item class gives no code.
    if (itemClass != wxT("button") || !holder.IsMadeInSitu())
        return wxString();
    const wbKeptTags kept(&item);
    const wxString id = GetIdNameCode(&item, wxEmptyString, flags);
    // Built without a leading tab, since it ends up either as a statement of its own or indented
    // below an if. A label tag that is present but empty still passes its text, yet takes the
    // guarded path below.
    const wxString add = holder.GetVariableName() + wxT("->AddButton(") + id +
                         (kept.Has(wxT("label")) ? wxT(", ") + GenerateStringLiteral(&item, kept.PlainText(wxT("label")))
                                                 : wxString()) +
                         wxT(");\n");
    // Without a label a stock button's own label shows; the toolkit adds
    // no button of another identifier without one (and asserts), nor does
    // the loader's bar hold one.
    if (kept.PlainText(wxT("label")).empty())
        return wxT("\tif (wxIsStockID(") + id + wxT("))\n\t\t") + add;
    return wxT("\t") + add;
}

// --- activity indicator ---------------------------------------------------------------------

std::vector<const wxChar*> wbActivityIndicatorMaker::GetRows()
{
    return {wxT("wxActivityIndicator")};
}

// A missing tag, or a text such as "true", leaves the indicator idle and writes nothing.
wxString wbActivityIndicatorMaker::GenerateSettingsCode(wbForeignCtrlProxy&, const wbKeptTags& kept,
                                                        const wxString& variable) const
{
    // The loader's yes is "1" alone.
    return kept.Text(wxT("running")) == wxT("1") ? wxT("\t") + variable + wxT("->Start();\n") : wxString();
}

// --- double spin control --------------------------------------------------------------------

namespace
{
// A kept tag's number as the toolkit takes it (see wbReadKeptXRCNumber),
// or the loader's default when the tag gives none.
double SpinNumber(const wbKeptTags& kept, const wxString& name, double fallback)
{
    double value = 0;
    // The returned flag decides, not the number, so a maximum read as 0 stays 0 and does not turn
    // into the default of 100.
    return wbReadKeptXRCNumber(wxT("wxSpinCtrlDouble"), name, kept.Text(name), value) ? value : fallback;
}
}  // namespace

std::vector<const wxChar*> wbSpinCtrlDoubleMaker::GetRows()
{
    return {wxT("wxSpinCtrlDouble")};
}

wxString wbSpinCtrlDoubleMaker::RangeArguments(const wbKeptTags& kept) const
{
    // The minimum, maximum, value and step, as the constructor takes them.
    // The toolkit refuses a range whose maximum is below its minimum: such
    // a range ends at its minimum. A step of 0, which it refuses too, is no
    // number of the record's (the default's step in its place); a step below
    // 0 steps down.
    const double least = SpinNumber(kept, wxT("min"), 0);
    // With a minimum of 10 and a maximum of 5 the range becomes 10 to 10. The default is held to
    // the same rule: a minimum of 200 without a maximum gives 200 to 200, not 200 to 100.
    const double most = std::max(least, SpinNumber(kept, wxT("max"), 100));
    return CppDoubleLiteral(least) + wxT(", ") + CppDoubleLiteral(most) + wxT(", ") +
           CppDoubleLiteral(SpinNumber(kept, wxT("value"), 0)) + wxT(", ") +
           CppDoubleLiteral(SpinNumber(kept, wxT("inc"), 1));
}

wxString wbSpinCtrlDoubleMaker::GenerateSettingsCode(wbForeignCtrlProxy&, const wbKeptTags& kept,
                                                     const wxString& variable) const
{
    // The fallback of -1 marks "no digits given" and suppresses the call, while 0 is a real
    // setting and is written. The cast matches the %ld and drops a fraction.
    const double digits = SpinNumber(kept, wxT("digits"), -1);
    return digits >= 0 ? wxString::Format(wxT("\t%s->SetDigits(%ld);\n"), variable, long(digits)) : wxString();
}

// --- editable list box ----------------------------------------------------------------------

std::vector<const wxChar*> wbEditableListBoxMaker::GetRows()
{
    return {wxT("wxEditableListBox")};
}

wxString wbEditableListBoxMaker::GeneratePostCreationCode(wbForeignCtrlProxy& element, int) const
{
    const wxString variable = element.GetVariableName();
    // The "item" texts of "content" are the list's strings.
    const wxArrayString items = wbKeptListItems(element.GetPropertyString(wbPROP_KEPT_XRC_TAGS), wxT("content"));
    if (items.empty())
        return wxString();
    // The braces give the array a scope of its own, so two list boxes set up in one generated
    // function can both name theirs "strings".
    wxString code = wxT("\t{\n\t\twxArrayString strings;\n");
    // Each text is first made plain and then quoted anew as a literal for the code, in the order
    // of the tags, which is the order the list shows.
    for (const wxString& item : items)
        code += wxT("\t\tstrings.Add(") + GenerateStringLiteral(&element, wbStringLiteral::PlainText(item)) +
                wxT(");\n");
    return code + wxT("\t\t") + variable + wxT("->SetStrings(strings);\n\t}\n");
}

// --- picture toggle, data view tree, list view ----------------------------------------------

std::vector<const wxChar*> wbBitmapToggleButtonMaker::GetRows()
{
    return {wxT("wxBitmapToggleButton")};
}

bool wbBitmapToggleButtonMaker::GenerateKeptTagCode(wbForeignCtrlProxy& element, const wxXmlNode* tag,
                                                    const wxString& variable, wxString& code) const
{
    // False means the tag was not taken here. True with empty code means it was taken and needs no
    // statement, so the two answers must not be mixed up.
    if (tag->GetName() != wxT("checked") || !element.IsMadeInSitu())
        return false;
    // A new toggle starts unpressed, so only a true state needs a statement; a "checked" of 0 is
    // taken and gives empty code.
    code = wbIsXRCTrue(tag->GetNodeContent().Strip(wxString::both)) ? wxT("\t") + variable + wxT("->SetValue(true);\n")
                                                                    : wxString();
    return true;
}

std::vector<const wxChar*> wbDataViewTreeCtrlMaker::GetRows()
{
    return {wxT("wxDataViewTreeCtrl")};
}

bool wbDataViewTreeCtrlMaker::GenerateKeptTagCode(wbForeignCtrlProxy& element, const wxXmlNode* tag,
                                                  const wxString& variable, wxString& code) const
{
    if (tag->GetName() != wxT("imagelist"))
        return false;
    // The %s stays in the text for the called function to fill in with the image list.
    // AssignImageList hands the list over to the control, which deletes it, so the generated code
    // must not. The name is built from the control's variable to keep it apart from another
    // tree's.
    code = wbKeptXRCImageListTagCode(&element, tag, variable + wxT("Kept"),
                                     wxT("\t") + variable + wxT("->AssignImageList(%s);\n"));
    return true;
}

std::vector<const wxChar*> wbListViewMaker::GetRows()
{
    return {wxT("wxListView")};
}

bool wbListViewMaker::GenerateKeptTagCode(wbForeignCtrlProxy& element, const wxXmlNode* tag,
                                          const wxString& variable, wxString& code) const
{
    // The tag test is shared, not a comparison with one name, as a list can hold more than one
    // image list.
    if (!wbIsKeptXRCImageListTag(tag))
        return false;
    code = wbKeptXRCListImagesCode(&element, tag, variable);
    return true;
}

wxString wbListViewMaker::GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item,
                                           const wxString& itemClass, int flags) const
{
    // Columns and items go through the function that serves list controls too, so a change there
    // alters both kinds of list. Its empty answer for a refused item is passed on as it is.
    return wbGenerateListItemCode(&holder, item, itemClass, flags);
}

// --- the placeholder --------------------------------------------------------------------------

std::vector<const wxChar*> wbPlaceholderMaker::GetRows()
{
    return {wbXRC_PLACEHOLDER_CLASS};
}

bool wbPlaceholderMaker::Makes(wbForeignCtrlProxy& element) const
{
    return element.IsMadeInSitu();
}

wxString wbPlaceholderMaker::GenerateCreationCode(wbForeignCtrlProxy& element, const wxString& variable,
                                                  int flags) const
{
    // The loader's panel for a window attached by name, with the styles and
    // the window name it gives it.
    const wxString parent = element.GetParentWindowCode();
    // "0" stands for no style and is left out of the sum below: wxSUNKEN_BORDER gives
    // wxSUNKEN_BORDER|wxTAB_TRAVERSAL|wxNO_BORDER, while "0" gives wxTAB_TRAVERSAL|wxNO_BORDER.
    const wxString style = GenerateStyleCode(&element);
    // The toolkit's AttachUnknownControl looks for the panel by the object's name with
    // "_container" added, so ID_VIEW has to become ID_VIEW_container; another suffix would leave
    // the program's window without its place.
    const wxString arguments =
        parent + wxT(", ") + GetIdNameCode(&element, wxEmptyString, flags) + wxT(", ") +
        wbGeneratePositionCode(&element, parent) + wxT(", ") + wbGenerateSizeCode(&element, parent) + wxT(", ") +
        (style == wxT("0") ? wxString() : style + wxT("|")) + wxT("wxTAB_TRAVERSAL|wxNO_BORDER, ") +
        GenerateStringLiteral(&element, element.GetPropertyString(wbPROP_ID_NAME) + wxT("_container"), true);
    // The settings act on the variable that the creation statement fills, so they come second.
    return element.GenerateCreationStatement(variable, wbCodeClassOf(wbXRC_PLACEHOLDER_CLASS), arguments) +
           element.GenerateCommonSettingsCode(variable, flags);
}
