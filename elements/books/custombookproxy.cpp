/*
 * Implements a book whose class is described by a custom control definition. The element holds its
 * own copy of that definition and draws on it for properties, setter calls, events, includes and
 * XRC tags. The copy must be in place before properties are defined, which InitialiseProperties
 * sees to when just the class name is known. The XRC handler works apart from the elements: it
 * looks names up in the application's definitions at load time and builds a wxNotebook, switching
 * between expecting a book and expecting a page as it descends.
 */
#include "elements/books/custombookproxy.h"

#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "codegen/stylecorrection.h"
#include "codegen/xrcexporter.h"
#include "custom/customcontrols.h"
#include "elements/window/xrctagwriter.h"
#include "model/property.h"
#include "codegen/keptxrccode.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbCustomBookProxy, wbNotebookProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbCustomBookXmlHandler, wxXmlResourceHandler);

wbCustomBookProxy::wbCustomBookProxy()
{
    m_name = wxT("Custom book");
}

wbCustomBookProxy::wbCustomBookProxy(const wbCustomBookProxy& other)
    : wbNotebookProxy(other), m_customClass(other.m_customClass)
{
    // The copy is deep, so reloading the definition of one element leaves its clones as they were.
    if (other.m_definition)
        m_definition.reset(new wbCustomControlDefinition(*other.m_definition));
}

// Defaulted here and not in the header, because unique_ptr needs the complete
// wbCustomControlDefinition to delete it and the header just declares that type.
wbCustomBookProxy::~wbCustomBookProxy() = default;

void wbCustomBookProxy::SetCustomClass(const wxString& className)
{
    wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
    const wbCustomControlDefinition* definition = definitions ? definitions->FindDefinition(className) : nullptr;
    // A missing set of definitions counts as an unknown class too. Name and copy change together
    // or not at all, so a reload after the definition was removed keeps the last copy.
    if (!definition)
        return;
    m_customClass = className;
    m_definition.reset(new wbCustomControlDefinition(*definition));
}

void wbCustomBookProxy::InitialiseProperties(wbProxy* parent)
{
    // Covers an element that was given its name through SetCustomClassName, which copies no
    // definition. It has to happen before DefineProperties, which reads m_definition.
    if (!m_definition && !m_customClass.empty())
        SetCustomClass(m_customClass);
    DefineProperties(parent);
}

void wbCustomBookProxy::DefineProperties(wbProxy* parent)
{
    // Asked before this method adds anything: it tells a first definition from a repeated one, and
    // the block near the end depends on the answer.
    const bool defined = HasProperty(wbPROP_CLASS);
    AddIdentifierProperties(wxT("ID_BOOK"), -1, wxT("wxCustomBook"), wxT("wxCustomBook"), 0xFFF);
    if (m_definition)
        m_definition->AddProperties(this);
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddValidatorProperties();
    {
        wbPropertyCategoryScope styles(wbCATEGORY_STYLES);
        if (m_definition)
            m_definition->AddStyleProperties(this);
    }
    const wxChar* const placement = wxT("notebook-tab-placement");
    AddStyleProperties(
        this,
        {{wxT("wxBK_DEFAULT"), 0x0, true, placement, "Specifies default tab placement (usually the same as wxBK_TOP)."},
         {wxT("wxBK_TOP"), 0x10, false, placement, "Place tabs along the top of the notebook."},
         {wxT("wxBK_BOTTOM"), 0x20, false, placement,
          "Place tabs along the bottom of the notebook. This style is not supported under Windows XP."},
         {wxT("wxBK_LEFT"), 0x40, false, placement,
          "Place tabs along the left of the notebook. This style is not supported under Windows XP."},
         {wxT("wxBK_RIGHT"), 0x80, false, placement,
          "Place tabs along the right of the notebook. This style is not supported under Windows XP."}},
        wbBOOK_STYLE_MASK, 1);
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    // The definition's values belong to a new element; a loaded one keeps
    // what its file says (the values come after the definitions), and
    // neither records undo steps.
    if (m_definition && !defined)
    {
        // For a definition named MyBook, a new element starts with MyBook as both class and base
        // class.
        SetPropertyString(wbPROP_CLASS, m_definition->m_name, false);
        SetPropertyString(wbPROP_BASE_CLASS, m_definition->m_name, false);
        SetPropertyString(wxT("Custom arguments"), m_definition->m_customArguments, false);
        SetPropertyString(wxT("Custom ctor arguments"), m_definition->m_customCtorArguments, false);
        SetPropertyBool(wxT("wxNO_BORDER"), false, false);
    }
    // The user writes the class: none is generated for it.
    SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, true, false);
}

wxString wbCustomBookProxy::GenerateCreationCode(int flags)
{
    const wxString var = GetVariableName();
    const wxString setters = m_definition ? m_definition->GenerateSetterCalls(this, var) : wxString();
    // The user's class takes the style names as they are written.
    const wxString style = wbGenerateWindowStyle(this);
    // The setter calls follow the creation statement, since they need the object to exist. The
    // image list comes next and the tail last, so that the list is assigned before the tail's page
    // code.
    wxString code = GenerateBookCreation(style, flags, setters);
    // On success the list's code is already in `code` and the variable is named after the book:
    // m_book gives "m_book->AssignImageList(m_bookImageList);". AssignImageList hands the list to
    // the book, which deletes it.
    if (GenerateImageListCode(code))
        code += wxT("\t") + var + wxT("->AssignImageList(") + var + wxT("ImageList);\n");
    else
        code += wbKeptXRCImageListCode(this, var);
    return code + GenerateBookCreationTail(flags);
}

void wbCustomBookProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The notebook's version is not called, so events particular to the book are those the
    // definition supplies.
    if (m_definition)
        m_definition->AddEventHandlers(this, infos);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

wxString wbCustomBookProxy::GetWxClassName()
{
    // Both properties start out with the definition's name; once they differ, the base class wins.
    if (HasProperty(wbPROP_BASE_CLASS))
        return GetPropertyString(wbPROP_BASE_CLASS);
    return GetPropertyString(wbPROP_CLASS);
}

int wbCustomBookProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    WriteXRCCustomDefinitionTags(wbXRCTagWriter(exporter, this, level));
    return 0;
}

wxString wbCustomBookProxy::GetXRCPageClassName(bool& depth)
{
    wbXRCCustomControlInfo info;
    // A definition without a page class falls back to the notebook's page object name.
    if (wbXRCExporter::FindCustomControlInfo(this, info) && !info.m_bookPageClassName.empty())
    {
        depth = false;
        return info.m_bookPageClassName;
    }
    return wbNotebookProxy::GetXRCPageClassName(depth);
}

void wbCustomBookProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // Calls the window's version directly, passing over the book classes between. The definition's
    // header is added uniquely, so two books of one class still ask for it once.
    wbWindowProxy::GetHeaderIncludes(includes);
    if (m_definition)
        AddUniqueString(includes, m_definition->m_includeFilename);
}

// --- the XRC handler -----------------------------------------------------------

wbCustomBookXmlHandler::wbCustomBookXmlHandler()
{
    // Registers the names GetStyle can translate from the style tag; a name that is not registered
    // is reported as an error when the resource is loaded.
    XRC_ADD_STYLE(wxBK_DEFAULT);
    XRC_ADD_STYLE(wxBK_LEFT);
    XRC_ADD_STYLE(wxBK_RIGHT);
    XRC_ADD_STYLE(wxBK_TOP);
    XRC_ADD_STYLE(wxBK_BOTTOM);
    AddWindowStyles();
}

bool wbCustomBookXmlHandler::CanHandle(wxXmlNode* node)
{
    wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
    if (!definitions || definitions->GetCount() == 0)
        return false;
    const wxString nodeClass = node->GetAttribute(wxT("class"), wxEmptyString);
    for (const auto& definition : *definitions)
    {
        if (!definition->m_isBook)
            continue;
        // Directly inside a book just page classes match, elsewhere just book classes, so a page
        // object outside its book is refused. The empty test below matters because a node without
        // a class attribute reads as an empty string, which would equal the page class of a
        // definition that names none.
        const wxString& name = m_isInside ? definition->m_bookPageClassName : definition->m_name;
        if (!name.empty() && nodeClass == name)
            return true;
    }
    return false;
}

wxObject* wbCustomBookXmlHandler::DoCreateResource()
{
    wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
    if (!definitions)
        return nullptr;
    const wxString nodeClass = m_node->GetAttribute(wxT("class"), wxEmptyString);
    for (const auto& definition : *definitions)
    {
        if (!definition->m_isBook)
            continue;
        if (!m_isInside && definition->m_name == nodeClass)
        {
            // m_instance is set when the caller loads into an object it already has; the separate
            // Create call serves both cases.
            wxNotebook* book = m_instance ? wxStaticCast(m_instance, wxNotebook) : new wxNotebook;
            book->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(wxT("style"), 0), GetName());
            SetupWindow(book);
            // Saved for books within books: a nested book replaces both values while its pages
            // load, then the outer book gets its own back for its remaining pages.
            wxBookCtrlBase* previousBook = m_book;
            const bool previousInside = m_isInside;
            m_book = book;
            m_isInside = true;
            // The second argument limits the children to this handler, so just page objects are
            // taken from the book's node.
            CreateChildren(book, true);
            m_isInside = previousInside;
            m_book = previousBook;
            return book;
        }
        if (m_isInside && !definition->m_bookPageClassName.empty() && definition->m_bookPageClassName == nodeClass)
        {
            wxXmlNode* objectNode = GetParamNode(wxT("object"));
            if (!objectNode)
                objectNode = GetParamNode(wxT("object_ref"));
            if (!objectNode)
            {
                wxLogError(_("Error in resource: no control within notebook's <page> tag."));
                return nullptr;
            }
            // The page's content is an ordinary object again and may itself be a custom book,
            // which CanHandle would not accept while the flag is set. The flag goes back up before
            // the result is checked, so a failed page leaves the handler ready for the next one.
            m_isInside = false;
            wxObject* item = CreateResFromNode(objectNode, m_book, nullptr);
            m_isInside = true;
            auto* window = wxDynamicCast(item, wxWindow);
            if (!window)
            {
                wxLogError(_("Error in resource."));
                return nullptr;
            }
            // Added without an image; the icon, if there is one, is attached below once a list
            // exists to hold it.
            m_book->AddPage(window, GetText(wxT("label")), GetBool(wxT("selected")), -1);
            if (HasParam(wxT("bitmap")))
            {
                const wxBitmap bitmap = GetBitmap(wxT("bitmap"), wxART_OTHER);
                if (!m_book->GetImageList())
                {
                    // The first page with a bitmap fixes the size of the list: a 16 by 16 picture
                    // makes a 16 by 16 list. The book owns the list from the next line on.
                    auto* list = new wxImageList(bitmap.GetWidth(), bitmap.GetHeight(), true, 1);
                    m_book->AssignImageList(list);
                }
                const int image = m_book->GetImageList()->Add(bitmap);
                // The page just added is the last one: with three pages its index is 2.
                m_book->SetPageImage(m_book->GetPageCount() - 1, image);
            }
            return window;
        }
    }
    return nullptr;
}

void AddCustomBookXmlHandler(wxXmlResource& resource)
{
    // The resource takes ownership of the handler, so the caller must not delete it.
    resource.AddHandler(new wbCustomBookXmlHandler);
}
