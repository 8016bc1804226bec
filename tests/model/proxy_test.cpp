/*
 * Tests the base of the design elements through a minimal element kind that counts its Detach and
 * DefineEventHandlers calls. Elements are made on the heap, linked into trees and released with
 * DeleteRecursively from the root. Where an answer depends on project settings or global defaults,
 * a stub registers itself as the model services for as long as it lives. The tests go from tree
 * handling and naming through checked property changes and platform conditions to the event
 * records and their cache.
 */
#include <gtest/gtest.h>

#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/proxy.h"
#include "support/testsupport.h"

// A plain element kind for exercising the element base.
class wbTestElementProxy : public wbProxy
{
public:
    wbTestElementProxy() = default;
    wbTestElementProxy(const wbTestElementProxy& other) : wbProxy(other) {}
    // Copies this element alone; CloneTree is what yields the children as well.
    wbProxy* Clone() const override { return new wbTestElementProxy(*this); }
    // Counts the call and unlinks the element from its parent. The parent's child list changes
    // during the call, so a loop over it must allow for that.
    void Detach(bool) override
    {
        ++s_detached;
        if (m_parent)
            m_parent->RemoveChild(this);
    }
    void GetLiveRect(wxRect& rect) override { rect = wxRect(); }
    // Adds two records, update-UI and close, and counts the call so that the cache test can tell a
    // fresh definition from a reused one.
    void DefineEventHandlers(wbEventHandlerInfos& infos) override
    {
        ++s_defined;
        CreateUpdateUIHandlerInfo(infos);
        infos.AddHandlerInfo(0, wxT("wxEVT_CLOSE_WINDOW"), wxT("EVT_CLOSE( %FUNCTION% )"), wxT("wxCloseEvent"),
                             wxEmptyString, wxT("OnCloseWindow"), wxEmptyString, 2);
    }

    // Shared by all elements of this class, so a test sets a counter to 0 before it counts.
    static int s_detached;
    static int s_defined;

private:
    wxDECLARE_DYNAMIC_CLASS(wbTestElementProxy);
};
int wbTestElementProxy::s_detached = 0;
int wbTestElementProxy::s_defined = 0;
wxIMPLEMENT_DYNAMIC_CLASS(wbTestElementProxy, wbProxy);

namespace
{
// The caller owns the element until it joins a tree. Without a base class the property is not
// created at all, which differs from having it empty.
wbTestElementProxy* Element(const wxString& baseClass = wxEmptyString)
{
    auto* e = new wbTestElementProxy;
    if (!baseClass.empty())
        e->GetProperties().SetPropertyString(wxT("Base class"), baseClass);
    return e;
}

// Project settings and global defaults as a test wants them.
class StubServices : public wbModelServices
{
public:
    // Registers on construction and clears on destruction without restoring an earlier object, so
    // two of these must not overlap.
    StubServices() { wbSetModelServices(this); }
    ~StubServices() override { wbSetModelServices(nullptr); }
    // Without a project it returns false and leaves the caller's settings untouched.
    bool GetProjectSettings(const wbProxy*, wbProjectDesignSettings& settings) override
    {
        if (!m_hasProject)
            return false;
        settings = m_settings;
        return true;
    }
    wxString GetGlobalDefault(const wxString& name) override { return name == wxT("Border size") ? m_border : wxString(); }
    int GetDocumentWorkingMode(pmDocument*) override { return m_documentMode; }

    bool m_hasProject = true;
    wbProjectDesignSettings m_settings;
    wxString m_border;
    int m_documentMode = 0;
};
}  // namespace

TEST(ProxyTest, TreeOperationsCopiesAndDeletion)
{
    auto* parent = Element();
    auto* a = Element();
    auto* b = Element();
    auto* stranger = Element();
    parent->AddChild(a);
    parent->AddChild(b, stranger);  // not a child: goes first
    ASSERT_EQ(parent->GetChildCount(), 2u);
    EXPECT_EQ(parent->GetChild(0), b);
    EXPECT_EQ(b->GetParent(), parent);

    a->GetProperties().SetPropertyString(wxT("Label"), wxT("x"));
    a->SetCodeVariable(wxT("itemA"));
    // A made-up address that is only compared here, never followed. It is set back to null before
    // the tree is cloned and deleted.
    a->SetDocument(reinterpret_cast<pmDocument*>(0x1));
    a->m_savedGridX = 3;
    // The copy takes the document, grid position and properties, but starts without parent,
    // children, code variable or file time.
    wbTestElementProxy copy(*a);
    EXPECT_EQ(copy.GetChildCount(), 0u);
    EXPECT_EQ(copy.GetParent(), nullptr);
    EXPECT_TRUE(copy.GetCodeVariable().empty());
    EXPECT_FALSE(copy.m_implementationFileTime.IsValid());
    EXPECT_EQ(copy.GetOwnDocument(), a->GetOwnDocument());
    EXPECT_EQ(copy.m_savedGridX, 3);
    copy.GetProperties().SetPropertyString(wxT("Label"), wxT("y"));
    EXPECT_EQ(a->GetPropertyString(wxT("Label")), wxT("x"));
    a->SetDocument(nullptr);

    // b sits at index 0, so the clone's first child must have this one child.
    b->AddChild(Element());
    wbProxy* tree = parent->CloneTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetChildCount(), 2u);
    EXPECT_EQ(tree->GetChild(0)->GetChildCount(), 1u);

    wbTestElementProxy::s_detached = 0;
    parent->DeleteRecursively(true);
    // Four calls: the parent, a, b and b's child. The clone is a tree of its own, and the stranger
    // never joined one, so both are deleted separately.
    EXPECT_EQ(wbTestElementProxy::s_detached, 4);
    tree->DeleteRecursively(false);
    stranger->DeleteRecursively(false);
}

TEST(ProxyTest, DefinitionsAndNameQuestions)
{
    auto* e = Element();
    EXPECT_NE(e->AddProperty(wxT("help"), wxVariant(wxT("a"), wxT("Class"))), nullptr);
    e->SetPropertyString(wxT("Class"), wxT("MyClass"));
    // An element refuses a second definition of a name and keeps the old help and value, whereas
    // AddProperty on the set itself takes the new definition.
    EXPECT_EQ(e->AddProperty(wxT("other"), wxVariant(wxT("b"), wxT("Class"))), nullptr);
    EXPECT_EQ(e->GetPropertyString(wxT("Class")), wxT("MyClass"));
    EXPECT_EQ(e->GetProperties().FindProperty(wxT("Class"))->GetHelpText(), wxT("help"));

    EXPECT_EQ(e->GetWxClassName(), wxT("MyClass"));
    // Once "Base class" exists it decides the class name, even when empty, so "MyClass" is no
    // longer the answer.
    e->GetProperties().SetPropertyString(wxT("Base class"), wxString());
    EXPECT_EQ(e->GetWxClassName(), wxString());
    EXPECT_EQ(e->GetClassHelpPage(), wxString());
    e->GetProperties().SetPropertyString(wxT("Window kind"), wxT("wxPanel"));
    EXPECT_EQ(e->GetClassHelpPage(), wxT("wx_wxpanel.html"));
    EXPECT_EQ(e->GetIconName(), wxT("dialogcontrol"));
    EXPECT_EQ(e->GenerateCreationCode(0), wxString());
    EXPECT_FALSE(e->HasSeparateFiles());
    EXPECT_FALSE(e->HasOwnClass());  // not a window element

    // Typed setters never create properties; without a view they store at once.
    e->SetPropertyBool(wxT("Missing"), true, true);
    EXPECT_FALSE(e->HasProperty(wxT("Missing")));
    // Created through the property set, because the element's own setter changes only what exists.
    e->GetProperties().SetPropertyLong(wxT("Count"), 1);
    e->SetPropertyLong(wxT("Count"), 7, true);
    EXPECT_EQ(e->GetPropertyLong(wxT("Count")), 7);
    e->DeleteRecursively(false);
}

TEST(ProxyTest, CodeVariableNamesShareOneCounter)
{
    auto* panel = Element(wxT("wxPanel"));
    auto* first = Element(wxT("wxButton"));
    auto* second = Element(wxT("wxButton"));
    auto* plain = Element();
    auto* spaced = Element(wxT("wxlib::Fancy"));
    panel->AddChild(first);
    panel->AddChild(second);
    panel->AddChild(plain);
    panel->AddChild(spaced);
    int counter = 1;
    wxArrayString inUse;
    inUse.Add(wxT("itemFancy5"));
    // Five elements get names. The number runs on across base classes, and the name uses the class
    // without its scope or wx prefix.
    EXPECT_EQ(panel->AssignCodeVariableNames(counter, false, inUse), 5);
    EXPECT_EQ(panel->GetCodeVariable(), wxT("itemPanel1"));
    EXPECT_EQ(first->GetCodeVariable(), wxT("itemButton2"));
    EXPECT_EQ(second->GetCodeVariable(), wxT("itemButton3"));
    EXPECT_EQ(plain->GetCodeVariable(), wxT("item4"));
    EXPECT_EQ(spaced->GetCodeVariable(), wxT("itemFancy6"));  // 5 is taken
    // The numbers 1 to 4 and 6 were used and 5 was skipped, so the next free one is 7.
    EXPECT_EQ(counter, 7);

    counter = 1;
    inUse.clear();
    // With true, elements that already have names are numbered again from 1. Four get the same
    // name back; itemFancy6 becomes itemFancy5 now that the name is free.
    EXPECT_EQ(panel->AssignCodeVariableNames(counter, true, inUse), 1);  // only the last differs
    wxArrayString names;
    panel->CollectCodeVariables(names);
    EXPECT_EQ(wxJoin(names, ','), wxT("itemPanel1,itemButton2,itemButton3,item4,itemFancy5"));
    panel->DeleteRecursively(false);
}

TEST(ProxyTest, PropertyChangesAreCheckedAndRefusalsPutBack)
{
    fwtest::ScriptedAnswerer answers;
    auto* e = Element();
    e->DefineLayoutProperties(nullptr);
    e->GetProperties().SetPropertyString(wxT("Implementation filename"), wxT("dialog.cpp"));
    e->GetProperties().SetPropertyString(wxT("Header filename"), wxT("dialog.h"));
    e->GetProperties().SetPropertyLong(wxT("Grid x"), 0);

    // In these rows 0 means accepted, 2 refused with the old value put back, and 1 a property the
    // element has no rule for, whose value stays. Rows share one element: "Stretch factor" falls
    // back from -1 to 0 before the next row sets it to 2. The filename clash is refused only in an
    // interactive change, while the negative grid position is refused with a message even without
    // one.
    struct Case
    {
        const char* name;
        wxVariant value;
        bool interactive;
        int answer;
        wxString after;      // the value the property holds afterwards
        const char* caption; // the message box shown, if any
    } cases[] = {
        {"Stretch factor", wxVariant(-1L), true, 2, wxT("0"), nullptr},
        {"Stretch factor", wxVariant(2L), true, 0, wxT("2"), nullptr},
        {"Grid x", wxVariant(-1L), false, 2, wxT("0"), "Grid Bag Sizer Move"},
        {"Grid x", wxVariant(4L), true, 0, wxT("4"), nullptr},
        {"Header filename", wxVariant(wxT("dialog.cpp")), true, 2, wxT("dialog.h"), "Change Filename"},
        {"Header filename", wxVariant(wxT("dialog.cpp")), false, 0, wxT("dialog.cpp"), nullptr},
        {"Header filename", wxVariant(wxString()), true, 0, wxString(), nullptr},
        {"Border", wxVariant(3L), true, 0, wxT("3"), nullptr},
        {"Nothing known", wxVariant(3L), true, 1, wxT("3"), nullptr},
    };
    for (const Case& c : cases)
    {
        // "Nothing known" does not exist yet, so a plain lookup would give null.
        wbProperty* property = e->GetProperties().FindOrCreateProperty(c.name);
        // Taken before the new value is stored, since OnPropertyChanged runs after the change and
        // needs the old value to put back.
        wxVariant previous = property->GetVariant();
        property->SetValue(c.value);
        // The answerer keeps each box it was asked, so a row compares against the count before its
        // own call.
        size_t asked = answers.Asked().size();
        EXPECT_EQ(e->OnPropertyChanged(property, previous, c.interactive), c.answer) << c.name;
        EXPECT_EQ(property->GetValueAsString(), c.after) << c.name;
        if (c.caption)
        {
            ASSERT_EQ(answers.Asked().size(), asked + 1) << c.name;
            EXPECT_EQ(answers.Asked().back().caption, wxString(c.caption));
        }
        else
        {
            EXPECT_EQ(answers.Asked().size(), asked) << c.name;
        }
        // Restore what later cases expect.
        if (wxString(c.name) == wxT("Header filename"))
            e->GetProperties().SetPropertyString(wxT("Header filename"), wxT("dialog.h"));
    }
    e->DeleteRecursively(false);
}

TEST(ProxyTest, PlatformConditions)
{
    auto* parent = Element();
    auto* child = Element();
    parent->AddChild(child);
    parent->DefinePlatformProperty();
    child->DefinePlatformProperty();
    EXPECT_EQ(child->GetPlatform(true), wxString());
    EXPECT_EQ(child->GeneratePlatformEndif(true), wxString());

    parent->SetPropertyString(wxT("Platform"), wxT("__WXMSW__"));
    // With true the element also looks at its parents; with false it reports only its own
    // condition, which is empty here.
    EXPECT_EQ(child->GetPlatform(true), wxT("__WXMSW__"));
    EXPECT_EQ(child->GetPlatform(false), wxString());
    EXPECT_EQ(child->GeneratePlatformEndif(true), wxT("#endif\n"));
    EXPECT_EQ(child->GeneratePlatformEndif(false), wxString());
    // The list is separated by commas, and each entry becomes one defined() test joined by "or".
    parent->SetPropertyString(wxT("Platform"), wxT("__WXMSW__,__WXGTK__"));
    EXPECT_EQ(parent->GeneratePlatformIf(false), wxT("#if defined(__WXMSW__) || defined(__WXGTK__)\n"));

    StubServices services;
    services.m_settings.m_currentPlatform = wxT("__WXGTK__");
    EXPECT_TRUE(parent->IsForCurrentPlatform());
    parent->SetPropertyString(wxT("Platform"), wxT("__WXMSW__"));
    EXPECT_FALSE(parent->IsForCurrentPlatform());
    // The child has no condition of its own but disappears with its parent, which is for another
    // platform.
    EXPECT_FALSE(child->IsShownInTree());
    parent->SetPropertyString(wxT("Platform"), wxT("<Any platform>"));
    EXPECT_TRUE(child->IsShownInTree());

    // A hidden root still shows in its own tree; a hidden child does not.
    parent->GetProperties().SetPropertyBool(wxT("Hidden"), true);
    EXPECT_TRUE(parent->IsShownInTree());
    EXPECT_TRUE(child->IsShownInTree());
    child->GetProperties().SetPropertyBool(wxT("Hidden"), true);
    EXPECT_FALSE(child->IsShownInTree());

    // The stub's mode makes the child use XRC; without a project that no longer holds.
    services.m_settings.m_workingMode = 3;
    EXPECT_TRUE(child->UsesXRC());
    services.m_hasProject = false;
    EXPECT_FALSE(child->UsesXRC());
    EXPECT_TRUE(child->IsForCurrentPlatform());
    parent->DeleteRecursively(false);
}

TEST(ProxyTest, DefaultBorderComesFromTheGlobalDefaults)
{
    StubServices services;
    for (const char* text : {"", "0", "7"})
    {
        // Must be set before DefineLayoutProperties, which takes the default border while it
        // defines the properties. An empty text and "0" both give 5; "7" is used as it is.
        services.m_border = text;
        auto* e = Element();
        e->DefineLayoutProperties(nullptr);
        EXPECT_EQ(e->GetPropertyLong(wxT("Border")), wxString(text) == wxT("7") ? 7 : 5) << text;
        EXPECT_EQ(e->GetProperties().FindProperty(wxT("Border"))->GetCategory(), wxT("Sizer"));
        // Not a window element: no "Size" group.
        EXPECT_FALSE(e->HasProperty(wxT("Width")));
        e->DeleteRecursively(false);
    }
}

TEST(ProxyTest, ColoursFromPropertyTexts)
{
    // Six hex digits work with or without the leading sign: FF, 80 and 00 give 255, 128 and 0.
    // Five digits give an invalid colour, not a guess.
    struct Case
    {
        const char* text;
        bool ok;
        int r, g, b;
    } cases[] = {{"FF8000", true, 255, 128, 0},
                 {"#FF8000", true, 255, 128, 0},
                 {"red", true, 255, 0, 0},
                 {"FF800", false, 0, 0, 0},
                 {"", false, 0, 0, 0}};
    for (const Case& c : cases)
    {
        wxColour colour = StringToColour(c.text);
        EXPECT_EQ(colour.IsOk(), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(colour.Red(), c.r) << c.text;
            EXPECT_EQ(colour.Green(), c.g) << c.text;
            EXPECT_EQ(colour.Blue(), c.b) << c.text;
        }
    }
}

TEST(EventRecordsTest, LookupsTextsAndTheCache)
{
    wbEventHandlerInfos infos;
    wbTestElementProxy e;
    e.DefineEventHandlers(infos);
    // The lookup takes the macro's name without its parentheses and arguments, and needs the whole
    // name: "EVT_CLOS" finds nothing.
    ASSERT_NE(infos.FindByMacro(wxT("EVT_CLOSE")), nullptr);
    EXPECT_EQ(infos.FindByMacro(wxT("EVT_CLOSE"))->m_handlerNameTemplate, wxT("OnCloseWindow"));
    EXPECT_EQ(infos.FindByEventName(wxT("wxEVT_UPDATE_UI"))->m_handlerNameTemplate, wxT("On%IDNAME%Update"));
    EXPECT_EQ(infos.FindByMacro(wxT("EVT_CLOS")), nullptr);

    wbFunctionInfos functions;
    wbFunctionInfo* f = functions.AddFunctionInfo(wxT("TransferDataToWindow"), wxT("bool"), wxEmptyString,
                                                  wxEmptyString, wxEmptyString,
                                                  wxT("\treturn %BASECLASS%::TransferDataToWindow();\n"), wxT("d"));
    EXPECT_EQ(f->GetDeclaration(), wxT("bool TransferDataToWindow();"));
    // The class name qualifies the function and the body is set between braces, with %BASECLASS%
    // left in place.
    EXPECT_EQ(f->GetDefinition(wxT("MyDialog")),
              wxT("bool MyDialog::TransferDataToWindow()\n{\n\treturn %BASECLASS%::TransferDataToWindow();\n}\n"));
    // The declaration is put together when asked for, so changes to the record show in the next
    // call.
    f->m_virtual = true;
    f->m_qualifiers = wxT("const");
    EXPECT_EQ(f->GetDeclaration(), wxT("virtual bool TransferDataToWindow() const;"));

    ClearEventHandlerInfoCache();
    // The direct DefineEventHandlers call above was counted too, so the counter restarts here,
    // after the cache is emptied.
    wbTestElementProxy::s_defined = 0;
    wbTestElementProxy other;
    wbEventHandlerInfos* first = GetCachedEventHandlerInfos(&e);
    // Records are shared by elements of one class: the second element gets the same pointer and
    // nothing is defined again.
    EXPECT_EQ(GetCachedEventHandlerInfos(&other), first);
    EXPECT_EQ(wbTestElementProxy::s_defined, 1);
    EXPECT_EQ(first->GetCount(), 2u);
    ClearEventHandlerInfoCache();
}
