/*
 * Models a status bar in a design: its live window, its generated C++ and its XRC form. Field
 * texts and widths are stored as bar-separated strings, and the live window and the generated code
 * both split them with the same helpers and use a list only when its length equals GetFieldCount.
 * FindFrameHost decides whether the bar belongs to a frame, which then gets it through
 * SetStatusBar, or is placed in a sizer like another control. CreateLiveWindow and
 * DestroyLiveWindow have to agree on that host, so that a frame lets go of the bar before it is
 * destroyed.
 */
#include "elements/menus/statusbarproxy.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/statusbr.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stylecorrection.h"
#include "codegen/xrcexporter.h"
#include "elements/insertionrules.h"
#include "codegen/xrcimport.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "codegen/keptxrccode.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStatusBarProxy, wbWindowProxy);

namespace
{
// These names are the keys of the stored properties. The XRC reader and writer below spell them
// out again, so a change here has to be made there too.
const wxChar* const kFieldCount = wxT("Field count");
const wxChar* const kFieldText = wxT("Field text");
const wxChar* const kFieldWidths = wxT("Field widths");
// The most fields a bar is made with, and whose widths an import reads
// from a file.
const long kMaxFields = 1024;

bool Split(const wxString& text, const wxString& separators, wxArrayString& pieces)
{
    pieces.clear();
    // With separators that are not white space, the default mode returns empty pieces between
    // separators but drops trailing ones: "A||B" gives three pieces, the middle one empty, while
    // "A|B|" gives two. A blank last field therefore makes the list shorter than the field count.
    wxStringTokenizer tokens(text, separators, wxTOKEN_DEFAULT);
    while (tokens.HasMoreTokens())
        pieces.Add(tokens.GetNextToken().Trim(true).Trim(false));
    return true;
}

// As the C library reads an int: sign, digits, up to the first other
// character.
int ReadWidth(const wxString& text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.length() && (text[i] == wxT('-') || text[i] == wxT('+')))
        negative = text[i++] == wxT('-');
    long value = 0;
    for (; i < text.length() && text[i] >= wxT('0') && text[i] <= wxT('9'); ++i)
        if (value < 100000000L)
            value = value * 10 + (text[i] - wxT('0'));
    return int(negative ? -value : value);
}
}  // namespace

wbStatusBarProxy::wbStatusBarProxy()
{
    m_name = wxT("wxStatusBar");
}

void wbStatusBarProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("ID_STATUSBAR"), -1, wxT("wxStatusBar"), wxEmptyString, 0xFFF);
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddProperty(_("The number of status fields."), wxVariant(2L, kFieldCount));
    AddProperty(_("The initial text for the status fields, separated by the pipe character (|)."),
                wxVariant(wxString(), kFieldText), wxT("stringlist"));
    wbDeclareCode(AddProperty(_("The status field widths. There are two types of fields: fixed widths one and variable width "
                  "fields. For the fixed width fields you should specify their (constant) width in pixels. For the "
                  "variable width fields, specify a negative number which indicates how should the field expand: "
                  "the space left for all variable width fields is divided between them according to the absolute "
                  "value of this number. A variable width field with width of -2 gets twice as much of it as a "
                  "field with width -1 and so on."),
                wxVariant(wxString(), kFieldWidths), wxT("multiline")),
                  wbCodeKind::Number);
    {
        wbPropertyCategoryScope styles(wbCATEGORY_STYLES);
        AddProperty(_("On Windows, displays a gripper at right-hand side of the status bar."),
                    wxVariant(true, wxT("wxST_SIZEGRIP")), wxEmptyString, wbSTYLES_WINDOW_STYLE, wxEmptyString,
                    wxSTB_SIZEGRIP);
        AddWindowStyleProperties(0x1F650000, 0);
    }
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
    SetPropertyBool(wxT("wxNO_BORDER"), true);
}

// Widths may be separated by bars or commas, because a number contains neither.
bool wbStatusBarProxy::SplitFieldList(const wxString& text, wxArrayString& pieces)
{
    return Split(text, wxT("|,"), pieces);
}

bool wbStatusBarProxy::SplitFieldTexts(const wxString& text, wxArrayString& pieces)
{
    return Split(text, wxT("|"), pieces);
}

bool wbStatusBarProxy::ParseFieldWidths(const wxString& text, std::vector<int>& widths)
{
    widths.clear();
    wxArrayString pieces;
    SplitFieldList(text, pieces);
    // "100|-1" becomes 100 and -1, and an empty string gives no widths at all.
    for (const wxString& piece : pieces)
        widths.push_back(ReadWidth(piece));
    return true;
}

int wbStatusBarProxy::GetFieldCount()
{
    // A stored count below one (which the toolkit asserts on) is read as
    // one; one beyond the most a bar is made with (the toolkit would ask
    // for more memory than there is at the largest) as that most.
    const long count = GetPropertyLong(kFieldCount);
    return count < 1 ? 1 : int(std::min(count, kMaxFields));
}

bool wbStatusBarProxy::FindFrameHost(wxWindow*& emulator, wxWindow*& previewFrame)
{
    emulator = wxDynamicCast(GetParentWindow(false), wbFrameEmulator);
    previewFrame = wxDynamicCast(GetParentWindow(true), wbPreviewFrame);
    // A frame window may be found although the bar's direct parent is another element, such as a
    // panel. Clearing both results makes such a bar an ordinary control.
    if (!m_parent || !m_parent->HasTrait(wbTRAIT_FRAME))
        emulator = previewFrame = nullptr;
    return emulator || previewFrame;
}

bool wbStatusBarProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    wxWindow* emulator = nullptr;
    wxWindow* previewFrame = nullptr;
    const bool frameBar = FindFrameHost(emulator, previewFrame);
    // The emulator takes precedence over the parent found above, since a frame's bar sits on the
    // emulated frame itself.
    if (emulator)
        parent = emulator;
    const long style = GetProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE, GetTargetWxVersion());
    auto* bar = new wxStatusBar(parent, wxID_ANY, style, wxT("statusBar"));
    m_liveWindow = bar;
    ApplyHiddenEnabled(designHandlers, bar);
    const int count = GetFieldCount();
    // The fields must exist before texts and widths are set, because wxStatusBar checks field
    // indexes and the number of widths against its current count.
    bar->SetFieldsCount(count);
    wxArrayString texts;
    SplitFieldTexts(GetPropertyString(kFieldText), texts);
    // Texts are applied all together or not at all: "A|B" with three fields leaves every field
    // blank.
    if (int(texts.size()) == count)
        for (int i = 0; i < count; ++i)
            bar->SetStatusText(texts[i], i);
    std::vector<int> widths;
    ParseFieldWidths(GetPropertyString(kFieldWidths), widths);
    // SetStatusWidths reads count values from the array, so a shorter list would be read past its
    // end. Without a matching list the toolkit's default widths stay.
    if (int(widths.size()) == count)
        bar->SetStatusWidths(count, widths.data());
    // A frame places its own status bar, so only a bar without a frame host goes into the sizer.
    if (frameBar)
    {
        if (auto* host = wxDynamicCast(emulator, wbFrameEmulator))
        {
            host->SetStatusBar(bar);
            host->LayoutChildren();
        }
        if (auto* frame = wxDynamicCast(previewFrame, wbPreviewFrame))
            frame->SetStatusBar(bar);
    }
    else
        AddLiveWindowToSizer();
    PushDesignHandler(designHandlers);
    ApplyAllProperties(false);
    return m_liveWindow != nullptr;
}

bool wbStatusBarProxy::DestroyLiveWindow()
{
    wxWindow* emulator = nullptr;
    wxWindow* previewFrame = nullptr;
    // The host is released before the base class destroys the window; otherwise it would keep a
    // pointer to a bar that no longer exists. Without a live window or a parent there is nothing
    // to release.
    if (m_liveWindow && GetParentWindow(true) && FindFrameHost(emulator, previewFrame))
    {
        // Only the host's own status bar is let go of: another element's
        // may have taken the place since.
        auto* host = wxDynamicCast(emulator, wbFrameEmulator);
        if (host && host->GetStatusBar() == m_liveWindow)
            host->SetStatusBar(nullptr);
        auto* frame = wxDynamicCast(previewFrame, wbPreviewFrame);
        if (frame && frame->GetStatusBar() == m_liveWindow)
            frame->SetStatusBar(nullptr);
    }
    return wbWindowProxy::DestroyLiveWindow();
}

wbPropertyChange wbStatusBarProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The general window handling and then the size handling get the first say, and an applied or
    // refused change ends there. Only a change both leave open reaches the field properties below.
    wbPropertyChange answer = wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED)
        return answer;
    answer = OnSizePropertyChanged(property, previous, interactive);
    if (answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED)
        return answer;
    const wxString name = property->GetName();
    if (name == kFieldCount)
    {
        // Only an edit by the user is refused. A count below one that arrives in another way stays
        // stored, and GetFieldCount reads it as one.
        if (interactive && property->GetValueAsLong() < 1)
        {
            property->SetValue(previous);
            AskUser(_("A status bar has at least one field."), _("Field count"), wxOK | wxICON_EXCLAMATION, nullptr);
            return wbCHANGE_REFUSED;
        }
        // The clamped count is used here, not the stored one. The cast gives null when there is no
        // live bar, and the change still counts as applied.
        if (auto* bar = wxDynamicCast(m_liveWindow, wxStatusBar))
            bar->SetFieldsCount(GetFieldCount());
        return wbCHANGE_APPLIED;
    }
    if (name == kFieldWidths || name == kFieldText)
    {
        // Texts and widths are put on the bar in CreateLiveWindow, so an edit is shown by building
        // the live windows again. A change that is not interactive, or an element not shown in the
        // tree, only keeps the stored value.
        if (interactive && IsShownInTree())
            RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbStatusBarProxy::GenerateCreationCode(int flags)
{
    const wxString variable = GetVariableName();
    wxString style = wbGenerateWindowStyle(this);
    // The style is the last argument of the creation call, so an empty one would leave a dangling
    // comma in the generated code.
    if (style.empty())
        style = wxT("0");
    const wxString arguments = GetParentWindowCode() + wxT(", ") +
                               wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) + wxT(", ") + style;
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    code += GenerateWindowSettingsCode(variable);
    const int count = GetFieldCount();
    // This and the next two steps follow CreateLiveWindow, with the same count and the same length
    // tests, so that the generated bar matches the one on the design surface.
    code += wxString::Format(wxT("\t%s->SetFieldsCount(%d);\n"), variable, count);
    wxArrayString texts;
    SplitFieldTexts(GetPropertyString(kFieldText), texts);
    if (int(texts.size()) == count)
        for (int i = 0; i < count; ++i)
            code += wxT("\t") + variable + wxT("->SetStatusText(") + GenerateStringLiteral(this, texts[i]) +
                    wxString::Format(wxT(", %d);\n"), i);
    std::vector<int> widths;
    ParseFieldWidths(GetPropertyString(kFieldWidths), widths);
    if (int(widths.size()) == count)
    {
        // The array takes its name from the bar's variable, which keeps the arrays of two bars in
        // one function apart. For a variable "bar" and widths "100|-1" the code declares
        // barWidths[2], sets its elements to 100 and -1 and passes 2 and barWidths to
        // SetStatusWidths.
        code += wxString::Format(wxT("\tint %sWidths[%d];\n"), variable, count);
        for (int i = 0; i < count; ++i)
            code += wxString::Format(wxT("\t%sWidths[%d] = %d;\n"), variable, i, widths[i]);
        code += wxString::Format(wxT("\t%s->SetStatusWidths(%d, %sWidths);\n"), variable, count, variable);
    }
    code += wbKeptXRCStatusStylesCode(this, variable, count);
    const bool frameBar = m_parent && m_parent->HasTrait(wbTRAIT_FRAME);
    // A frame's bar is the frame's, never an item of a sizer.
    if ((flags & wbGEN_PLACEMENT) && !frameBar)
        code += GenerateAddToSizerCode(wxEmptyString, false);
    // The frame receives the bar last, after its fields, texts and widths have been set.
    if (frameBar)
        code += wxT("\t") + m_parent->GetCreationVariableName() + wxT("->SetStatusBar(") + variable + wxT(");\n");
    return code;
}

void wbStatusBarProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    CreateUpdateUIHandlerInfo(infos);
}

void wbStatusBarProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbWindowProxy::GetHeaderIncludes(includes);
    // The base class or an earlier element may have listed the header already, so it is added only
    // when absent.
    if (includes.Index(wxT("wx/statusbr.h")) == wxNOT_FOUND)
        includes.Add(wxT("wx/statusbr.h"));
}

void wbStatusBarProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    names.Add(kFieldText);
}

wxString wbStatusBarProxy::GetDescription()
{
    wxString text = wxT("This wxStatusBar");
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    const long width = GetPropertyLong(wbPROP_WIDTH);
    // A dimension of -1 means the default and is described in words: "This wxStatusBar
    // (ID_STATUSBAR) has default width, height=20."
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    const long height = GetPropertyLong(wbPROP_HEIGHT);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    // Escaping comes last so that it also covers the "Id name", which is joined in unescaped.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbStatusBarProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, long style = "
                                         "wxST_SIZEGRIP):%BASECLASS%(parent, id, style)"));
}

int wbStatusBarProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter c(exporter, this, level);
    c.Int(wxT("fields"), wxT("Field count"));
    wxString widths = c.String(wxT("Field widths"));
    // The resource format separates widths by commas, while the design stores bars: "200|-1" is
    // written as "200,-1". ReadXRCTags makes the opposite change.
    widths.Replace(wxT("|"), wxT(","));
    exporter.WriteStringTag(wxT("widths"), widths, level);
    return 0;
}

std::vector<wbElementKind> wbStatusBarProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_STATUS_BAR, "Containers", 80, "wxStatusBar")
            .MenuPlace(wbELEMENT_SUBMENU_CONTAINERS, 70)
            .Insertion(wbStatusBarInsertion())
            .MenuHelp(wxTRANSLATE("Adds a wxStatusBar."))
            .ReadsXRC("wxStatusBar", &ReadXRCTags)
            .Description(wxTRANSLATE("A status bar control. This can be used anywhere a normal control is used, or as part of a frame.")),
    };
}

void wbStatusBarProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // A file without the tag means one field, unlike a newly added bar, which starts with two.
    const long fields = importer.GetLong(node, wxT("fields"), 1);
    element->SetPropertyLong(wxT("Field count"), fields);
    // The loader reads a width a field from the file's list, the last one
    // again for each field the list has none for, and none for a bar of
    // one field; the design holds them so, separated by bars.
    wxString rest = importer.GetParamValue(node, wxT("widths"));
    wxArrayString widths;
    // The field count comes from the file, so the loop is also bounded by kMaxFields. With three
    // fields and "100,-1", the passes add 100, then -1, then -1 again, and the design stores
    // "100|-1|-1".
    for (long i = 0; fields > 1 && !rest.empty() && i < fields && i < kMaxFields; ++i)
    {
        widths.Add(wxString::Format(wxT("%d"), wxAtoi(rest.BeforeFirst(wxT(',')))));
        const int comma = rest.Find(wxT(','));
        // Each pass removes the number just read together with its comma. With no comma left, Find
        // returns -1, nothing is removed, and the last number stays for the fields that follow.
        if (comma != 0)
            rest.Remove(0, size_t(comma + 1));
    }
    // The null character turns off the escaping wxJoin does by default; the pieces are plain
    // numbers and cannot contain a bar. A bar of one field stores an empty string.
    element->SetPropertyString(wxT("Field widths"), wxJoin(widths, wxT('|'), wxT('\0')));
}
