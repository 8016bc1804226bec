/*
 * Models one design element that stands for two toolkit objects, a wxStaticBox and the
 * wxStaticBoxSizer built round it. That is why it has two member variable names, writes two
 * variables into the generated code and holds two live pointers that must be given up together. On
 * the design surface the box is made first and handed to the sizer, which then owns it, so
 * teardown here only takes the design handler off the box and leaves its deletion to the sizer.
 * For code, a check box or radio button kept from an imported XRC file can take the place of the
 * label text, and the includes follow the same choice.
 */
#include "elements/window/staticboxsizerproxy.h"

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include "base/text/fonttext.h"
#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "elements/window/sizerhelpers.h"
#include "elements/window/windowproxy.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "codegen/keptxrccode.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStaticBoxSizerProxy, wbBoxSizerProxy);

namespace
{
// Reads a colour written as RRGGBB: "FF8000" becomes 0xFF8000, which splits into red 255, green
// 128 and blue 0. Text of another length, the empty text included, is refused, and colour is
// written only on success.
bool SixHexDigits(const wxString& text, wxColour& colour)
{
    unsigned long number = 0;
    if (text.length() != 6 || !text.ToULong(&number, 16))
        return false;
    colour = wxColour((unsigned char)((number >> 16) & 0xFF), (unsigned char)((number >> 8) & 0xFF),
                      (unsigned char)(number & 0xFF));
    return true;
}
}  // namespace

void wbStaticBoxSizerProxy::DefineProperties(wbProxy* parent)
{
    wbProperties& p = GetProperties();
    // The name and the value of the identifier are separate properties. Generated code uses the
    // name and falls back to wxID_ANY when no name is to be had.
    p.AddProperty(new wbProperty(_("The wxStaticBox identifier name."), wxVariant(wxT("wxID_ANY"), wbPROP_ID_NAME)))
        ->DeclareCode(wbCodeKind::CppName, wbCPP_NAME_IDENTIFIER);
    p.AddProperty(new wbProperty(_("The wxStaticBox identifier value."), wxVariant(-1L, wbPROP_ID_VALUE)));
    p.AddProperty(new wbProperty(_("The static box label."), wxVariant(wxT("Static"), wbPROP_LABEL), wxT("multiline")));
    // An empty member name makes GenerateCreationCode declare a local variable. The box and the
    // sizer are judged separately, so one can be a member while the other is local.
    p.AddProperty(new wbProperty(_("The member variable name for the wxStaticBox control. Leave blank if you don't "
                                   "need a member variable for this control."),
                                 wxVariant(wxString(), wbPROP_MEMBER_VARIABLE_NAME)))
        ->DeclareCode(wbCodeKind::CppName);
    p.AddProperty(new wbProperty(_("The member variable name for the wxStaticBoxSizer. Leave blank if you don't "
                                   "need a member variable for this sizer."),
                                 wxVariant(wxString(), wbPROP_SIZER_MEMBER_VARIABLE_NAME)))
        ->DeclareCode(wbCodeKind::CppName);
    p.AddProperty(new wbProperty(_("Specify the foreground colour of a window."),
                                 wxVariant(wxString(), wxT("Foreground colour")), wxT("colour")));
    p.AddProperty(new wbProperty(
        _("Specify the font properties of a window separated by commas: Point Size, Family, Style, Weight, "
          "Underlined, Facename. Clear this string to specify the default font; for each font property specify "
          "'default' to base that property on the value of wxNORMAL_FONT. Double-click to show a font selector."),
        wxVariant(wxString(), wxT("Font")), wxT("font")));
    p.AddProperty(new wbProperty(_("Specify whether the control is initially invisible."), wxVariant(false, wbPROP_HIDDEN)));
    p.AddProperty(new wbProperty(_("Specify whether the control is initially enabled."), wxVariant(true, wbPROP_ENABLED)));
    wbProperty* parenting = p.AddProperty(new wbProperty(
        _("Specify whether child windows will be siblings of the box, or true children. If 'Use wxWidgets "
          "version', will use the wxWidgets version to decide; if 2.9.0 or later, the children will be true "
          "children."),
        wxVariant(wxT("Use wxWidgets version"), wxT("Parenting")), wxT("choice")));
    parenting->AddChoice(wxT("Use wxWidgets version"));
    parenting->AddChoice(wxT("Siblings"));
    parenting->AddChoice(wxT("True children"));
    {
        // The braces end the category scope before the orientation and layout properties are
        // added.
        wbPropertyCategoryScope scope(wbCATEGORY_CLASS);
        wbDeclareCode(AddProperty(_("The static box class name - you may have a custom class you wish to use."),
                                  wxVariant(wxT("wxStaticBox"), wbPROP_STATIC_BOX_CLASS)),
                      wbCodeKind::CppName, wbCPP_NAME_MADE_CLASS);
    }
    AddOrientationProperty();
    // A sizer set straight on a top level window is not an item of another sizer, so border,
    // alignment and stretch would have nothing to act on.
    if (!ParentIsTopLevelWindow(parent))
        DefineLayoutProperties(parent);
    DefinePlatformProperty();
}

// Takes the design handler off the box and deletes it while the box is still alive, because a
// window must not be destroyed with a pushed handler on it. The box and m_liveStaticBox are left
// as they are, so the caller must clear the pointer. A second call finds the box as its own
// handler and does nothing.
void wbStaticBoxSizerProxy::ReleaseStaticBox()
{
    if (!m_liveStaticBox)
        return;
    wxEvtHandler* top = m_liveStaticBox->GetEventHandler();
    // With nothing pushed, GetEventHandler returns the window itself, which must not be popped. A
    // top handler that is not a design handler stays where it is.
    if (top != m_liveStaticBox && wbGetModelServices().IsDesignEventHandler(top))
        m_liveStaticBox->PopEventHandler(true);
}

// The toolkit's static box sizer owns its box and deletes it with itself;
// deleting the box first would leave the sizer pointing at a deleted window.
// So the box goes with the sizer, whoever deletes that.

void wbStaticBoxSizerProxy::Detach(bool destroyLive)
{
    if (destroyLive)
    {
        // This must run before the pointers are cleared, as it reaches the handler through
        // m_liveStaticBox.
        ReleaseStaticBox();
        // Clearing m_liveSizer here keeps the base Detach from acting on a sizer that its parent
        // still holds. A sizer that is not attached keeps its pointer, so the base class can still
        // deal with it.
        if (m_liveSizer && IsLiveSizerAttached())
        {
            // Held by its parent: it goes (with its box) when the parent
            // lets it go.
            m_liveSizer = nullptr;
            m_liveSizerAttached = false;
        }
        m_liveStaticBox = nullptr;
    }
    wbBoxSizerProxy::Detach(destroyLive);
}

bool wbStaticBoxSizerProxy::CreateLiveWindow(bool designHandlers)
{
    // A second call changes nothing and reports success. Without a parent window the method fails
    // before it has made anything, so no half-built pair is left.
    if (m_liveSizer)
        return true;
    wxWindow* parentWindow = GetParentWindow(true);
    if (!parentWindow)
        return false;
    // The live box gets wxID_ANY whatever identifier the properties name; that identifier matters
    // to the generated code. The box comes before the sizer because the sizer's constructor takes
    // it.
    m_liveStaticBox = new wxStaticBox(parentWindow, wxID_ANY, wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)),
                                      wxDefaultPosition, wxDefaultSize, 0, wxT("groupBox"));
    m_liveSizer = new wxStaticBoxSizer(m_liveStaticBox, IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    AddToLiveParent();
    // The check stops a second design handler from being pushed, which matters because
    // ReleaseStaticBox pops just one. If no handler is created, the box keeps handling its own
    // events.
    if (designHandlers && !wbGetModelServices().IsDesignEventHandler(m_liveStaticBox->GetEventHandler()))
    {
        if (wxEvtHandler* handler = wbGetModelServices().CreateDesignEventHandler(this))
            m_liveStaticBox->PushEventHandler(handler);
    }
    ApplyAllProperties(false);
    return m_liveSizer != nullptr;
}

bool wbStaticBoxSizerProxy::DestroyLiveWindow()
{
    // The handler has to come off first, since the base call may delete the sizer and the box with
    // it.
    ReleaseStaticBox();
    bool result = wbBoxSizerProxy::DestroyLiveWindow();
    // The box pointer is dropped only if the base class gave up the sizer. While the sizer lives,
    // its box lives too and the pointer stays good.
    if (!m_liveSizer)
        m_liveStaticBox = nullptr;
    return result;
}

bool wbStaticBoxSizerProxy::ClearLiveWindow()
{
    // Only forgets the pointer: the box is not touched and no handler is popped, unlike in
    // DestroyLiveWindow.
    m_liveStaticBox = nullptr;
    return wbBoxSizerProxy::ClearLiveWindow();
}

wxWindow* wbStaticBoxSizerProxy::GetLiveWindow() const
{
    // A sizer is not a window, so the box stands in for the element. The result is null until
    // CreateLiveWindow has run and again after teardown.
    return m_liveStaticBox;
}

wbPropertyChange wbStaticBoxSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wxString name = property->GetName();
    // Hiding spreads to the direct children, but showing the box again does not unhide them. This
    // comes before the base call because that may settle the change and return early.
    if (name == wbPROP_HIDDEN && property->GetValueAsBool())
    {
        for (wbProxy* child : m_children)
            child->SetPropertyBool(wbPROP_HIDDEN, true);
    }
    wbPropertyChange result = wbBoxSizerProxy::OnPropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED || result == wbCHANGE_REFUSED)
        return result;
    // From here on a change counts as applied even with no live box: the value rests in the
    // property, and CreateLiveWindow reads the label from there when it makes the box.
    if (name == wbPROP_LABEL)
    {
        if (m_liveStaticBox)
            m_liveStaticBox->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("Foreground colour"))
    {
        if (m_liveStaticBox)
        {
            wxString value = property->GetValueAsString();
            wxColour colour;
            // An emptied colour means the default one, and a rebuild gets it back by starting with
            // a fresh box. The rebuild is kept to interactive changes of an element that is shown.
            // Text that is neither empty nor a valid colour leaves the box as it was.
            if (SixHexDigits(value, colour))
                m_liveStaticBox->SetForegroundColour(colour);
            else if (value.empty() && interactive && IsShownInTree())
                RecreateLiveWindows();
        }
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("Font"))
    {
        if (m_liveStaticBox)
        {
            wxString value = property->GetValueAsString();
            wxFont font;
            // Follows the same pattern as the colour: a font that can be parsed is set, an emptied
            // one needs a rebuild, and text that cannot be parsed changes nothing.
            if (!value.empty())
            {
                if (StringToFont(value, font))
                    m_liveStaticBox->SetFont(font);
            }
            else if (interactive && IsShownInTree())
            {
                RecreateLiveWindows();
            }
        }
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

void wbStaticBoxSizerProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    CreateUpdateUIHandlerInfo(infos);
}

// Without a member name the box borrows the sizer's code variable, so item5 gives item5Static. The
// suffix keeps the two local variables apart in the generated code.
wxString wbStaticBoxSizerProxy::GetStaticBoxVariableName()
{
    wxString member = GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
    return member.empty() ? GetCodeVariable() + wxT("Static") : member;
}

namespace
{
// The resource names the static box by its identifier's name; the code
// does so where the project has windows named after their identifiers.
wxString BoxNameCode(wbProxy* element, const wxString& box)
{
    wbProjectDesignSettings settings;
    const wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    // No identifier name, no project settings or the option switched off each give an empty
    // string, so the caller can append the result without a test.
    if (idName.empty() || !element->GetProjectSettings(settings) || !settings.m_idNameForName)
        return wxString();
    return wxT("\t") + box + wxT("->SetName(") + GenerateStringLiteral(element, idName, true) + wxT(");\n");
}
}  // namespace

namespace
{
// The window an XRC file gives the box for its label, kept by the import:
// a check box or a radio button, made in the variable as the loader makes
// it, on the box's parent; empty when the file gives none of these.
const wxXmlNode* KeptLabelWindowObject(const wxXmlDocument* document, wxString& className)
{
    // The first windowlabel tag under the root counts, and within it the first element node, so
    // text and comment nodes are passed over. A null document gives a null result.
    const wxXmlNode* label = nullptr;
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node && !label;
         node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxT("windowlabel"))
            label = node;
    const wxXmlNode* object = label ? label->GetChildren() : nullptr;
    while (object && object->GetType() != wxXML_ELEMENT_NODE)
        object = object->GetNext();
    // The class stays empty unless the node is an object tag, even though the node itself is still
    // returned. Callers therefore decide by className before they use the pointer.
    className = object && object->GetName() == wxT("object") ? object->GetAttribute(wxT("class"), wxEmptyString)
                                                             : wxString();
    return object;
}

wxString KeptLabelWindowCode(wbProxy* element, const wxString& parent, const wxString& variable)
{
    // The node found below belongs to this document, so the document must stay in a local variable
    // for as long as the node is read.
    auto document = wbParseKeptXRCTags(element, wbPROP_KEPT_XRC_TAGS);
    wxString className;
    const wxXmlNode* object = KeptLabelWindowObject(document.get(), className);
    // The tag of each that says it starts on.
    const wxChar* on = className == wxT("wxCheckBox")      ? wxT("checked")
                       : className == wxT("wxRadioButton") ? wxT("value")
                                                           : nullptr;
    // Covers a missing document, a missing object and any class but the two above. The empty
    // result tells GenerateCreationCode to use the label text instead.
    if (!on)
        return wxString();
    wxString text, style = wxT("0");
    bool checked = false;
    for (const wxXmlNode* tag = object->GetChildren(); tag; tag = tag->GetNext())
    {
        if (tag->GetType() != wxXML_ELEMENT_NODE)
            continue;
        // The label is unescaped and later quoted as a string literal, whereas the style goes into
        // the code as it stands. Hence it must pass as a style expression for this class;
        // otherwise the style stays 0.
        if (tag->GetName() == wxT("label"))
            text = wbUnescapeXRCText(wbKeptXRCText(tag));
        else if (tag->GetName() == wxT("style") && wbIsXRCStyleExpression(className, wbKeptXRCText(tag)))
            style = wbKeptXRCText(tag);
        else if (tag->GetName() == on)
            checked = wbKeptXRCText(tag) == wxT("1");
    }
    wxString code = wxT("\t") + className + wxT("* ") + variable + wxT(" = new ") + className + wxT("(") + parent +
                    wxT(", ") + wbKeptXRCObjectIdCode(object) + wxT(", ") + GenerateStringLiteral(element, wbStringLiteral::PlainText(text)) +
                    wxT(", wxDefaultPosition, wxDefaultSize, ") + style + wxT(");\n");
    // The constructors of these two controls take no starting state, so a set one needs a
    // statement of its own.
    if (checked)
        code += wxT("\t") + variable + wxT("->SetValue(true);\n");
    return code;
}
}  // namespace

void wbStaticBoxSizerProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbBoxSizerProxy::GetHeaderIncludes(includes);
    // The label window's class, when an XRC file gave one.
    auto document = wbParseKeptXRCTags(this, wbPROP_KEPT_XRC_TAGS);
    wxString className;
    const wxXmlNode* object = KeptLabelWindowObject(document.get(), className);
    // These must be the same two classes that KeptLabelWindowCode can create, or the generated
    // code would use a class whose header is not included.
    const wxChar* header = className == wxT("wxCheckBox")      ? wxT("wx/checkbox.h")
                           : className == wxT("wxRadioButton") ? wxT("wx/radiobut.h")
                                                               : nullptr;
    // Looking the header up first keeps a file with several such elements from listing it twice.
    if (header && includes.Index(header, true) == wxNOT_FOUND)
        includes.Add(header);
    // Its identifier is the loader's number for its name.
    if (header && wbKeptXRCObjectIdCode(object).StartsWith(wxT("wxXmlResource")) &&
        includes.Index(wxT("wx/xrc/xmlres.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/xrc/xmlres.h"));
}

// Writes the statements in the order in which they depend on one another: label window, box,
// sizer, settings of the box, then the Add statement. For a vertical sizer with code variable
// item5 and no member names, the box is declared as item5Static, and item5 is then made from
// item5Static and wxVERTICAL.
wxString wbStaticBoxSizerProxy::GenerateCreationCode(int)
{
    wxString orientation = IsVertical() ? wxT("wxVERTICAL") : wxT("wxHORIZONTAL");
    wxString box = GetStaticBoxVariableName();
    wxString boxClass = GetPropertyString(wbPROP_STATIC_BOX_CLASS);
    wxString id = GetIdNameCode(this);
    if (id.empty())
        id = wxT("wxID_ANY");
    // A window in place of the label's text, when an XRC file gave one.
    const wxString labelWindow = box + wxT("Label");
    // The label window must be written before the box, whose constructor takes it as the label
    // argument. With item5Static as the box, its variable is item5StaticLabel.
    wxString code = KeptLabelWindowCode(this, GetParentWindowCodeFor(this), labelWindow);
    const wxString label = code.empty() ? GenerateStringLiteral(this, GetPropertyString(wbPROP_LABEL)) : labelWindow;
    code += wxT("\t");
    // A member variable is declared elsewhere, so only a local one gets its type here. Declaring a
    // member again would hide it behind a local variable.
    if (GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME).empty())
        code += boxClass + wxT("* ");
    code += box + wxT(" = new ") + boxClass + wxT("(") + GetParentWindowCodeFor(this) + wxT(", ") + id + wxT(", ") +
            label + wxT(");\n");
    wxString sizerMember = GetPropertyString(wbPROP_SIZER_MEMBER_VARIABLE_NAME);
    wxString sizer = sizerMember.empty() ? GetCodeVariable() : sizerMember;
    code += wxT("\t");
    if (sizerMember.empty())
        code += wxT("wxStaticBoxSizer* ");
    code += sizer + wxT(" = new wxStaticBoxSizer(") + box + wxT(", ") + orientation + wxT(");\n");
    // Visibility, font, colour and name belong to windows, so these statements name the box and
    // not the sizer.
    code += GenerateHiddenEnabledCode(box);
    code += GenerateFontColourCode(box);
    code += BoxNameCode(this, box);
    code += GenerateAddToSizerCode();
    return code;
}

wxString wbStaticBoxSizerProxy::GetLabel()
{
    return LabelWithMember(IsVertical() ? wxT("wxStaticBoxSizer V") : wxT("wxStaticBoxSizer H"));
}

wxString wbStaticBoxSizerProxy::GetDescription()
{
    return EscapeDescription(wxString(wxT("This is a ")) + (IsVertical() ? wxT("vertical") : wxT("horizontal")) +
                             wxT(" wxStaticBoxSizer, with label '") +
                             wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)) + wxT("'."));
}

wxString wbStaticBoxSizerProxy::GetVariableName()
{
    wxString member = GetPropertyString(wbPROP_SIZER_MEMBER_VARIABLE_NAME);
    return member.empty() ? GetCodeVariable() : member;
}

wxString wbStaticBoxSizerProxy::GetCreationVariableName()
{
    wxString member = GetPropertyString(wbPROP_SIZER_MEMBER_VARIABLE_NAME);
    // An element with a class of its own uses its code variable here even when a sizer member name
    // is set; GetVariableName would return the member name.
    if (member.empty() || HasOwnClass())
        return GetCodeVariable();
    return member;
}

void wbStaticBoxSizerProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    names.Add(wbPROP_LABEL);
}

int wbStaticBoxSizerProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    WriteXRCOrientation(exporter, level);
    exporter.WriteTextTag(wxT("label"), wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)), level);
    exporter.WriteFontOf(this, level, wxT("Font"), wxT("font"));
    exporter.WriteStateAndColoursOf(this, level);
    return 0;
}

// Both kinds create the same class and differ in the preset orientation. Only the horizontal one
// registers the XRC reader, because both directions share one XRC class and ReadXRCTags takes the
// direction from the orientation tag.
std::vector<wbElementKind> wbStaticBoxSizerProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_HORIZONTAL_STATIC_BOX_SIZER, "Sizers", 30, "wxStaticBoxSizer (horizontal)")
            .MenuPlace(wbELEMENT_SUBMENU_SIZERS, 30)
            .MenuHelp(wxTRANSLATE("Adds a horizontal wxStaticBoxSizer."))
            .ReadsXRC("wxStaticBoxSizer", &ReadXRCTags)
            .Description(wxTRANSLATE("A box for laying out elements horizontally, grouped with a box and an optional label."))
            .Preset(wbPRESET_HORIZONTAL)
            .PresetHook(PresetSizerOrientation)
            .EveryAppKind(),
        wbElementKind(wbKIND_VERTICAL_STATIC_BOX_SIZER, "Sizers", 40, "wxStaticBoxSizer (vertical)")
            .MenuPlace(wbELEMENT_SUBMENU_SIZERS, 40)
            .MenuHelp(wxTRANSLATE("Adds a vertical wxStaticBoxSizer."))
            .Description(wxTRANSLATE("A box for laying out elements vertically, grouped with a box and an optional label."))
            .Preset(wbPRESET_VERTICAL)
            .PresetHook(PresetSizerOrientation)
            .EveryAppKind(),
    };
}

void wbStaticBoxSizerProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The parent node is passed along because XRC keeps the flags, border and proportion in the
    // sizeritem that encloses the object, not in the object.
    importer.ReadObjectLayout(element, node, node->GetParent());
    importer.ReadWindowAttributes(element, node);
    importer.ReadOrientation(element, node);
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
}
