/*
 * Models a user-defined control in the designer in one of two ways. Where the definition builds on
 * an existing base class that can be made, an inner element of that kind is held, and properties,
 * live window, code and event handlers are forwarded to it. Otherwise the element defines its own
 * properties and shows a wbCustomCtrl placeholder. SetCustomClass copies the definition and makes
 * the inner element, which has to come before the properties are defined, because the inner
 * element's set then answers for this one. The registration function at the end gives the toolkit,
 * the descriptions and the XRC code their access to the definitions.
 */
#include "elements/controls/customctrlproxy.h"

#include <wx/intl.h>

#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/books/custombookproxy.h"
#include "custom/customcontrols.h"
#include "elements/controls/customctrl.h"
#include "elements/window/xrctagwriter.h"
#include "framework/variantarray.h"
#include "model/codevalues.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/toolkitclasses.h"
#include "model/newelement.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "toolkit/elementdescription.h"
#include "toolkit/toolkit.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbCustomCtrlProxy, wbForeignCtrlProxy);

wbCustomCtrlProxy::wbCustomCtrlProxy()
{
    m_name = wxT("Custom");
}

wbCustomCtrlProxy::wbCustomCtrlProxy(const wbCustomCtrlProxy& other)
    : wbForeignCtrlProxy(other),
      m_customClass(other.m_customClass),
      m_readNames(other.m_readNames),
      m_valuesBeforeReading(other.m_valuesBeforeReading)
{
    // Each element owns a definition of its own, so the copy does not depend on how long the
    // source lives.
    if (other.m_definition)
        m_definition.reset(new wbCustomControlDefinition(*other.m_definition));
    // The inner element has to be there before GetProperties is called below, or the source's
    // values would go into this element's own set instead of the inner one.
    CreateInnerElement();
    if (m_definition && m_definition->m_useExistingBaseClass)
    {
        // The copy's own inner element takes the source's values.
        wbProperties& properties = GetProperties();
        properties.Clear();
        properties.Copy(const_cast<wbCustomCtrlProxy&>(other).GetConstProperties());
    }
}

wbCustomCtrlProxy::~wbCustomCtrlProxy() = default;

wbWindowProxy* wbCustomCtrlProxy::Inner() const
{
    // The cast holds because CreateInnerElement keeps only elements that answer true to
    // IsWindowElement.
    return static_cast<wbWindowProxy*>(m_inner.get());
}

void wbCustomCtrlProxy::SetCustomClass(const wxString& className)
{
    // The list of definitions may be absent. That and an unknown name both leave the element
    // unchanged, including the class name it already carries.
    wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
    const wbCustomControlDefinition* definition = definitions ? definitions->FindDefinition(className) : nullptr;
    if (!definition)
        return;
    m_customClass = className;
    // The definition is copied, so a later change in the shared list does not reach this element
    // until the class is set again.
    m_definition.reset(new wbCustomControlDefinition(*definition));
    CreateInnerElement();
}

bool wbCustomCtrlProxy::CreateInnerElement()
{
    // An inner element already made is kept. The answer is true only when this call made one, and
    // false also covers a definition that does not build on an existing class.
    if (m_inner || !m_definition || !m_definition->m_useExistingBaseClass || m_definition->m_baseClass.empty())
        return false;
    wbProxy* made = wbMakeElementOfKindName(m_definition->m_baseClass);
    if (!made || !made->IsWindowElement())
    {
        // An element that is not a window cannot stand in here and is owned by nobody yet.
        // Deleting null, when the kind is unknown, does nothing.
        delete made;
        return false;
    }
    m_inner.reset(made);
    // Document lookups and live-window changes go through this element.
    m_inner->SetContextElement(this);
    m_inner->SetParent(m_parent);
    // The inner element is of the base kind but carries the definition's name as its class, so
    // that code asking it for its class gets the custom one.
    m_inner->SetPropertyString(wbPROP_CLASS, m_definition->m_name, true);
    m_inner->SetPropertyString(wbPROP_BASE_CLASS, m_definition->m_name, true);
    return true;
}

bool wbCustomCtrlProxy::ReadPropertyValue(const wxChar* propertyName, size_t length, const wxVariant& value)
{
    // Only an element whose class name has no definition keeps track of what was read.
    // WriteProperties uses the record to leave out properties that merely hold their defaults.
    if (!m_definition && !m_customClass.empty())
    {
        // An empty set of names marks the first value read. The values are noted now, before the
        // base class applies it, since afterwards the earlier value of this property would be
        // lost.
        if (m_readNames.empty())
        {
            const wbProperties& properties = GetConstProperties();
            for (size_t i = 0; i < properties.GetCount(); ++i)
                m_valuesBeforeReading[properties.GetNth(i)->GetName()] =
                    properties.GetNth(i)->GetValueAsString();
        }
        // The name is taken by its length, as the caller passes the two separately.
        m_readNames.insert(wxString(propertyName, length));
    }
    return wbForeignCtrlProxy::ReadPropertyValue(propertyName, length, value);
}

bool wbCustomCtrlProxy::WriteProperties(pmVariantArray& values)
{
    // With a definition, or when nothing was read into the element, there is no record to compare
    // with and the usual writing applies.
    if (m_definition || m_readNames.empty())
        return wbForeignCtrlProxy::WriteProperties(values);
    const wbProperties& properties = GetConstProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wbProperty* property = properties.GetNth(i);
        const wxString name = property->GetName();
        auto before = m_valuesBeforeReading.find(name);
        // A property is skipped only if it was not read and still has its earlier value. Suppose
        // only "A" was read: an untouched "B" is left out, but "B" is written once its value
        // differs. A property missing from the earlier values is written too.
        if (!m_readNames.count(name) && before != m_valuesBeforeReading.end() &&
            before->second == property->GetValueAsString())
            continue;
        wxVariant value(property->GetValue());
        // The value carries its property name behind the prefix, which is how the entries of the
        // array are told apart.
        value.SetName(wbVALUE_PROXY_PREFIX + name);
        values.Add(value);
    }
    return true;
}

bool wbCustomCtrlProxy::InitialiseElement(wbProxy* parent)
{
    // This comes first because it may look up the definition and make the inner element, which the
    // test below depends on.
    InitialiseProperties(parent);
    if (IsWrapper())
    {
        // The inner element took over m_parent when it was made; the parent given here is the one
        // that counts from now on.
        m_inner->SetParent(parent);
        Inner()->AssignAuiName(parent);
    }
    else
        AssignAuiName(parent);
    return true;
}

void wbCustomCtrlProxy::InitialiseProperties(wbProxy* parent)
{
    // Elements of one class share no definitions: each class is its own.
    if (!m_definition && !m_customClass.empty())
        SetCustomClass(m_customClass);
    // By now the definition and the inner element are settled, and DefineProperties chooses its
    // branch by them.
    DefineProperties(parent);
}

void wbCustomCtrlProxy::DefineProperties(wbProxy* parent)
{
    if (IsWrapper())
    {
        m_inner->DefineProperties(parent);
        if (!m_definition)
            return;
        m_definition->AddProperties(m_inner.get());
        // The class name is set once more after the base kind has defined its properties, so that
        // it stands whatever default the base kind starts with.
        m_inner->SetPropertyString(wbPROP_CLASS, m_definition->m_name, true);
        m_inner->SetPropertyString(wxT("Custom arguments"), m_definition->m_customArguments, true);
        m_inner->SetPropertyString(wxT("Custom ctor arguments"), m_definition->m_customCtorArguments, true);
        return;
    }
    AddIdentifierProperties(wxT("ID_CUSTOM"), -1, wxT("wxWindow"), wxEmptyString, 0xFFF);
    // The definition's own properties follow the identifier and precede the shared groups; its
    // style flags wait for the "Styles" category below.
    if (m_definition)
        m_definition->AddProperties(this);
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddValidatorProperties();
    {
        // The braces end this scope before the layout properties are defined, which keeps those
        // out of the "Styles" category.
        wbPropertyCategoryScope styles(wxT("Styles"));
        if (m_definition)
            m_definition->AddStyleProperties(this);
        AddWindowStyleProperties(0xDF650000, 1);
    }
    DefineLayoutProperties(parent);
    DefineAuiManagerProperty();
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
    int width = 100, height = 100;
    if (m_definition)
    {
        // These replace the "wxWindow" and empty names given to the identifier properties above,
        // so they can only be set after those exist.
        SetPropertyString(wbPROP_CLASS, m_definition->m_name, true);
        SetPropertyString(wbPROP_BASE_CLASS, m_definition->m_name, true);
        SetPropertyString(wxT("Custom arguments"), m_definition->m_customArguments, true);
        SetPropertyString(wxT("Custom ctor arguments"), m_definition->m_customCtorArguments, true);
        width = m_definition->m_defaultWidth;
        height = m_definition->m_defaultHeight;
        // A border name that matches no defined property is ignored. The test works only after the
        // style properties have been added.
        if (!m_definition->m_borderStyle.empty() && HasProperty(m_definition->m_borderStyle))
            GetProperties().SetPropertyBool(m_definition->m_borderStyle, true);
    }
    else
        GetProperties().SetPropertyBool(wxT("wxSIMPLE_BORDER"), true);
    // The size is set after the layout properties are defined: the definition's default size, or
    // 100 by 100 without a definition.
    SetPixelSize(width, height);
    SetForeignDefaults();
}

void wbCustomCtrlProxy::Detach(bool destroyLive)
{
    // Both halves are detached: the inner element holds the live window, while this element is the
    // one that stands in the document.
    if (IsWrapper())
        m_inner->Detach(destroyLive);
    wbForeignCtrlProxy::Detach(destroyLive);
}

bool wbCustomCtrlProxy::CreateLiveWindow(bool designHandlers)
{
    if (IsWrapper())
    {
        // The parent is passed down again at each creation, since this element may have been given
        // another one after the inner element was made.
        m_inner->SetParent(m_parent);
        return m_inner->CreateLiveWindow(designHandlers);
    }
    return wbForeignCtrlProxy::CreateLiveWindow(designHandlers);
}

wxWindow* wbCustomCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    auto* placeholder =
        new wbCustomCtrl(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style);
    placeholder->SetExtraStyle(placeholder->GetExtraStyle() |
                               GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE_EX));
    // The element is attached before the colour is applied, because ApplyDefinitionColour asks it
    // whether it has a background colour of its own. White goes in first and stays when the
    // definition has no usable colour.
    placeholder->SetElement(this);
    placeholder->SetBackgroundColour(*wxWHITE);
    // The element keeps ownership, so the placeholder does not delete the definition. The pointer
    // is valid only as long as this element holds that definition.
    placeholder->SetDefinition(m_definition.get(), false);
    placeholder->ApplyDefinitionColour();
    placeholder->Refresh();
    return placeholder;
}

bool wbCustomCtrlProxy::DestroyLiveWindow()
{
    return IsWrapper() ? m_inner->DestroyLiveWindow() : wbForeignCtrlProxy::DestroyLiveWindow();
}

bool wbCustomCtrlProxy::ClearLiveWindow()
{
    if (IsWrapper())
        m_inner->ClearLiveWindow();
    // The pointer is only forgotten here, not used to destroy the window. It is cleared for a
    // wrapper as well, so no old value is left behind.
    m_liveWindow = nullptr;
    return true;
}

wbPropertyChange wbCustomCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The property belongs to the inner element's set, so the inner element handles the change
    // alone and its answer is passed on.
    if (IsWrapper())
        return m_inner->OnPropertyChanged(property, previous, interactive);
    if (wbForeignCtrlProxy::OnPropertyChanged(property, previous, interactive) == wbCHANGE_APPLIED)
        return wbCHANGE_APPLIED;
    // A label that shows property values is drawn again.
    if (interactive && m_liveWindow)
        m_liveWindow->Refresh(true);
    return wbCHANGE_NOT_HANDLED;
}

wxString wbCustomCtrlProxy::GenerateCreationCode(int flags)
{
    if (IsWrapper())
    {
        wxString code = m_inner->GenerateCreationCode(flags);
        // The setter calls use the inner element's variable, so they have to follow the statement
        // that creates it.
        if (m_definition)
            code += m_definition->GenerateSetterCalls(m_inner.get(), m_inner->GetVariableName());
        return code;
    }
    const wxString variable = GetVariableName();
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), GenerateWindowArguments(flags));
    // The order is creation, the definition's setters, then the common settings, which therefore
    // have the last word where both touch the same thing.
    if (m_definition)
        code += m_definition->GenerateSetterCalls(this, variable);
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

namespace
{
// The code with each whole occurrence of the expression outside string and
// character literals replaced: the attached control's parent and
// identifier as the C++ mode names them, which the resource modes do not
// declare.
wxString ReplaceAttachedCodeExpression(const wxString& code, const wxString& expression, const wxString& replacement)
{
    if (expression.empty())
        return code;
    // Letters, digits and the underscore make up a word, as in a C++ identifier.
    auto word = [](wxUniChar c) { return wxIsalnum(c) || c == wxT('_'); };
    wxString out;
    wxUniChar quote = 0;
    for (size_t i = 0; i < code.length();)
    {
        const wxUniChar c = code[i];
        if (quote)
        {
            out += c;
            // A backslash takes the next character along, so an escaped quote does not end the
            // literal. In "a\"b" the middle quote is copied and the literal goes on to the last
            // one.
            if (c == wxT('\\') && i + 1 < code.length())
                out += code[++i];
            else if (c == quote)
                quote = 0;
            ++i;
            continue;
        }
        if (c == wxT('"') || c == wxT('\''))
        {
            quote = c;
            out += c;
            ++i;
            continue;
        }
        const size_t end = i + expression.length();
        // For the expression ID_A, the code f(ID_A, "ID_A", ID_AB) changes only in its first
        // argument: the second is a literal, the third a longer word. An expression that ends in
        // another character, such as a closing bracket, needs no word boundary after it.
        if (code.compare(i, expression.length(), expression) == 0 && (i == 0 || !word(code[i - 1])) &&
            (end >= code.length() || !word(code[end]) || !word(expression.Last())))
        {
            out += replacement;
            // The scan goes on behind the replaced text, so a replacement that contains the
            // expression is not replaced again.
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}
}  // namespace

wxString wbCustomCtrlProxy::GenerateAttachedWindowCode(const wxString& rootVariable)
{
    bool placeholder = false;
    // Only the placeholder flag matters here; the class name in the answer is dropped. The preview
    // argument is false, as this is about written code.
    GetXRCClassName(wbXRCSettings::For(this), false, placeholder);
    if (!placeholder || !m_definition)
        return wxString();
    // The creation code of a wrapper comes from the inner element, so the parent expression and
    // identifier to look for must be taken from there too.
    wbWindowProxy* made = IsWrapper() ? Inner() : this;
    // Made as a child of the class's window, the control is moved into the
    // placeholder by the attaching, which gives it the placeholder's name
    // and identifier; the sizer item is the placeholder's.
    wxString code = GenerateCreationCode(wbGEN_CPP);
    code = ReplaceAttachedCodeExpression(code, made->GetParentWindowCode(), rootVariable);
    // The identifier is the number the loader gives the resource's name.
    const wxString idName = made->GetPropertyString(wbPROP_ID_NAME);
    // An empty identifier name leaves the code as it is.
    code = ReplaceAttachedCodeExpression(code, idName, GetXRCIdExpression(wbXRCObjectName(this)));
    return code;
}

void wbCustomCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    if (IsWrapper())
        m_inner->DefineEventHandlers(infos);
    else
        wbPanelProxy::DefineEventHandlers(infos);
    // The definition's events come on top of those of the base kind, or of the plain panel when
    // there is no inner element.
    if (m_definition)
        m_definition->AddEventHandlers(this, infos);
}

wxWindow* wbCustomCtrlProxy::GetLiveWindow() const
{
    // A wrapper has no window of its own to show: the one on the design surface is the inner
    // element's.
    return IsWrapper() ? m_inner->GetLiveWindow() : m_liveWindow;
}

wxWindow* wbCustomCtrlProxy::GetLiveClientWindow() const
{
    return IsWrapper() ? m_inner->GetLiveClientWindow() : GetLiveWindow();
}

const wbProperties& wbCustomCtrlProxy::GetConstProperties() const
{
    // This and GetProperties switch to the inner element under the same condition, so that reading
    // and changing a property reach the same set.
    return IsWrapper() ? m_inner->GetConstProperties() : wbForeignCtrlProxy::GetConstProperties();
}

wbProperties& wbCustomCtrlProxy::GetProperties()
{
    return IsWrapper() ? m_inner->GetProperties() : wbForeignCtrlProxy::GetProperties();
}

void wbCustomCtrlProxy::SetCodeVariable(const wxString& name)
{
    // The inner element writes the creation code, so it has to know the variable name as well;
    // GetCodeVariable then asks it first.
    if (IsWrapper())
        m_inner->SetCodeVariable(name);
    wbForeignCtrlProxy::SetCodeVariable(name);
}

wxString wbCustomCtrlProxy::GetCodeVariable() const
{
    return IsWrapper() ? m_inner->GetCodeVariable() : wbForeignCtrlProxy::GetCodeVariable();
}

wxString wbCustomCtrlProxy::GetWxClassName()
{
    if (IsWrapper())
        return m_inner->GetWxClassName();
    // The base class name goes first; the class name serves only when there is no such property at
    // all. An existing but empty base class is returned empty.
    return HasProperty(wbPROP_BASE_CLASS) ? GetPropertyString(wbPROP_BASE_CLASS) : GetPropertyString(wbPROP_CLASS);
}

wxString wbCustomCtrlProxy::GetWindowKind()
{
    return HasProperty(wbPROP_WINDOW_KIND) ? GetPropertyString(wbPROP_WINDOW_KIND) : GetWxClassName();
}

wxString wbCustomCtrlProxy::GetXRCClassName(const wbXRCSettings&, bool preview, bool& placeholder)
{
    // The flag is cleared at the start because callers read it after every outcome, and only one
    // branch sets it.
    placeholder = false;
    wbXRCCustomControlInfo info;
    const bool defined = wbXRCExporter::FindCustomControlInfo(this, info);
    const wxString customClass = GetPropertyString(wbPROP_CLASS);
    // The base class is written when no definition is found, when the definition asks for it, or
    // when there is no class name to write.
    if (!defined || info.m_useBaseClassInXRC || customClass.empty())
        return GetBaseClassName();
    // The loader knows no handler for the class unless the user provides
    // one: the code that attaches the control finds the loader's
    // placeholder in its place. The designer's preview has a handler for
    // every definition.
    if (info.m_generateAttachUnknownControl && !preview)
    {
        placeholder = true;
        return wbXRC_PLACEHOLDER_CLASS;
    }
    // A class "MyDial" with the attach setting is thus written by name in the preview, and as the
    // placeholder class in an exported resource. Without that setting it is written by name in
    // both.
    return customClass;
}

int wbCustomCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    int open = 0;
    wbProxy* inner = GetTargetProxy();
    // Only a wrapper has a target other than itself. Its base kind writes its tags first, and the
    // value that call returns is passed on to the caller; otherwise it is 0.
    if (inner && inner != this)
        open = exporter.WriteClassTagsOf(inner, level);
    WriteXRCCustomDefinitionTags(wbXRCTagWriter(exporter, this, level));
    return open;
}

void wbCustomCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    if (IsWrapper())
        m_inner->GetHeaderIncludes(includes);
    else
        wbWindowProxy::GetHeaderIncludes(includes);
    // The definition's header is added after those of the base kind, and only if it is named and
    // not listed yet.
    if (m_definition && !m_definition->m_includeFilename.empty() &&
        includes.Index(m_definition->m_includeFilename) == wxNOT_FOUND)
        includes.Add(m_definition->m_includeFilename);
}

void wbCustomCtrlProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    if (IsWrapper())
        m_inner->GetTranslatablePropertyNames(names);
    else
        wbWindowProxy::GetTranslatablePropertyNames(names);
    // The definition adds the names of its own translatable properties, with this element to read
    // them from.
    if (m_definition)
        m_definition->GetTranslatablePropertyNames(this, names);
}

wxString wbCustomCtrlProxy::GetDescription()
{
    return IsWrapper() ? m_inner->GetDescription() : DescribeAs(wxT("This custom control"));
}

bool wbCustomCtrlProxy::IsContainer()
{
    if (IsWrapper() && m_inner->IsContainer())
        return true;
    // An inner container settles the matter before the definition is asked. Without a definition
    // the answer is true, so an element of an unknown class can still hold children.
    return m_definition ? m_definition->m_isContainer : true;
}

wxString wbCustomCtrlProxy::GetIconName()
{
    return IsWrapper() ? m_inner->GetIconName() : wxString(wxT("foreign"));
}

wbProxy* wbCustomCtrlProxy::GetTargetProxy()
{
    return IsWrapper() ? m_inner.get() : this;
}

void wbRegisterCustomControlSeams()
{
    // Kinds from the first custom identifier up are the definitions in
    // their order.
    wbStandardToolkit::SetCustomControlFactory([](int index) -> wbProxy* {
        // The functions registered here capture nothing and fetch the definitions at each call, so
        // changes to the list take effect without registering again.
        wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
        const wbCustomControlDefinition* definition = definitions ? definitions->Item(index) : nullptr;
        if (!definition)
            return nullptr;
        // A book definition needs the book element. In both cases the class is set before the
        // element is handed out, so its definition is in place when its properties are defined.
        if (definition->m_isBook)
        {
            auto* book = new wbCustomBookProxy;
            book->SetCustomClass(definition->m_name);
            return static_cast<wbProxy*>(book);
        }
        auto* element = new wbCustomCtrlProxy;
        element->SetCustomClass(definition->m_name);
        return element;
    });
    wbElementDescription::SetCustomControlLookup([](const wxString& className, wxString& description) {
        wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
        const wbCustomControlDefinition* definition = definitions ? definitions->FindDefinition(className) : nullptr;
        if (!definition)
            return false;
        // The description is written only on success; for an unknown class the caller's text stays
        // untouched.
        description = definition->m_description;
        return true;
    });
    wbXRCExporter::SetCustomControlLookup([](wbProxy* element, wbXRCCustomControlInfo& info) {
        auto* custom = wxDynamicCast(element, wbCustomCtrlProxy);
        auto* book = wxDynamicCast(element, wbCustomBookProxy);
        // This reads the copy held by the element rather than the shared list, so the answer
        // matches the definition the element was built with. Any other kind of element has none
        // and gets false.
        const wbCustomControlDefinition* definition =
            custom ? custom->GetDefinition() : (book ? book->GetDefinition() : nullptr);
        if (!definition)
            return false;
        info.m_useBaseClassInXRC = definition->m_useBaseClassInXRC;
        info.m_generateAttachUnknownControl = definition->m_generateAttachUnknownControl;
        info.m_bookPageClassName = definition->m_bookPageClassName;
        // Only normal properties with a tag name are passed on; the rest have no tag of this kind
        // to be written under.
        for (const auto& property : definition->m_properties)
            if (property->m_kind == wbCUSTOM_PROPERTY_NORMAL && !property->m_xrcTag.empty())
                info.m_tags.push_back({property->m_name, property->m_xrcTag});
        return true;
    });
    // The constructor arguments of a definition are the user's own code, also
    // where an imported object of the class holds them.
    wbSetOwnDefinitionValueTest([](const wbProxy* element, const wxString& property, const wxString& value) {
        wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
        // The class is looked up by the element's class property, so elements of other kinds are
        // covered too if they carry the name of a definition.
        const wbCustomControlDefinition* definition =
            definitions ? definitions->FindDefinition(element->GetConstProperties().GetPropertyString(wbPROP_CLASS))
                        : nullptr;
        if (!definition)
            return false;
        // The value has to equal the definition's text exactly. Arguments that differ in a single
        // character do not count as the definition's own, nor does any property other than these
        // two.
        if (property == wxT("Custom arguments"))
            return value == definition->m_customArguments;
        return property == wxT("Custom ctor arguments") && value == definition->m_customCtorArguments;
    });
    wbSetXRCCustomClassLookup([](const wxString& className, bool& useExistingBaseClass, bool& isBook) {
        wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
        const wbCustomControlDefinition* definition = definitions ? definitions->FindDefinition(className) : nullptr;
        // The two output flags are left alone for an unknown class, so they mean something only
        // when the answer is true.
        if (!definition)
            return false;
        useExistingBaseClass = definition->m_useExistingBaseClass;
        isBook = definition->m_isBook;
        return true;
    });
}
