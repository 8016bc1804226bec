/*
 * Exercises the window side of the design elements: identifiers, tree queries, generated function
 * and event lists, checks on empty sizers, borders and event sources. The tests mostly build a
 * small tree under a wbTestRootProxy, change properties and compare answers, generated code or
 * live windows. Where elements ask the program for settings or findings, a local wbModelServices
 * subclass installs itself globally while it is in scope, so it is declared before the elements
 * that rely on it. A tree is freed through its root, after elements have let go of the live
 * windows and sizers.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "elements/window/boxsizerproxy.h"
#include "elements/window/controlproxy.h"
#include "model/eventhandlers.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "support/testsupport.h"
#include "testelements.h"

namespace
{
// Records integrity findings and answers which checks are on.
class IntegrityCheckerServices : public wbModelServices
{
public:
    // The installed services last as long as this object. The destructor sets the global pointer
    // to null and does not restore an earlier one, so two such objects must not overlap.
    IntegrityCheckerServices() { wbSetModelServices(this); }
    ~IntegrityCheckerServices() override { wbSetModelServices(nullptr); }
    // Check 7 is the single one that can be on, so a finding from another check cannot upset the
    // counts in the test.
    bool IsIntegrityCheckEnabled(int id) override { return m_enabled && id == 7; }
    void AddIntegrityFinding(wbIntegrityErrorInstanceArray*, int id, wbProxy* element, wbProxy* second) override
    {
        m_findings.push_back({id, element, second});
    }
    struct Finding
    {
        int id;
        wbProxy* element;
        wbProxy* second;
    };
    bool m_enabled = true;
    std::vector<Finding> m_findings;
};

// Initialising hands the parent to the button but does not list it as a child; AddChild does that,
// and it is what lets the root's DeleteRecursively free the button. With a null parent the button
// stays unattached and the caller owns it.
wbTestButtonProxy* NewButton(wbProxy* parent)
{
    auto* button = new wbTestButtonProxy;
    button->InitialiseElement(parent);
    if (parent)
        parent->AddChild(button);
    return button;
}
}  // namespace

TEST(WindowProxyTest, IdentifiersAndTheirEditing)
{
    InitGlobalIdTable();
    auto* root = new wbTestRootProxy;
    auto* first = NewButton(root);
    auto* second = NewButton(root);
    first->SetPropertyString(wxT("Id name"), wxT("ID_SHARED"));
    // Set on the first button alone, so 10042 can reach the second one only through the shared
    // name.
    first->SetPropertyLong(wxT("Id value"), 10042);

    struct Case
    {
        const char* name;
        long value;       // "Id value" afterwards
        bool editable;    // whether "Id value" may be edited
    } cases[] = {
        {"ID_SHARED", 10042, true},  // shares the other element's value
        {"wxID_OK", 5100, false},
        {"wxID_ANY", -1, true},
    };
    // The cases run in order on the same button, so each starts from what the last one left: the
    // 5100 from wxID_OK has to give way to -1 for wxID_ANY.
    for (const Case& c : cases)
    {
        wbProperty* idName = second->GetProperties().FindProperty(wxT("Id name"));
        // Copied before SetValue overwrites it, because OnPropertyChanged is told the earlier
        // value.
        wxVariant previous = idName->GetVariant();
        idName->SetValue(wxString(c.name));
        EXPECT_EQ(second->OnPropertyChanged(idName, previous, true), 0) << c.name;
        EXPECT_EQ(second->GetPropertyLong(wxT("Id value")), c.value) << c.name;
        // A stock name such as wxID_OK fixes its number, so the value is locked; a name of the
        // user's own and wxID_ANY leave it open.
        EXPECT_EQ(second->IsPropertyEditable(second->GetProperties().FindProperty(wxT("Id value"))), c.editable)
            << c.name;
    }
    EXPECT_TRUE(second->IsPropertyEditable(second->GetProperties().FindProperty(wxT("Id name"))));

    // Identifier values: 0 or absent mean any identifier.
    second->SetPropertyLong(wxT("Id value"), 0);
    EXPECT_EQ(second->GetIdValue(false), wxID_ANY);
    first->SetPropertyLong(wxT("Id value"), 10042);
    EXPECT_EQ(first->GetIdValue(false), 10042);
    // The stored value is still 10042; the argument alone turns the answer into wxID_ANY.
    EXPECT_EQ(first->GetIdValue(true), wxID_ANY);
    EXPECT_EQ(first->GetLabel(), wxT("wxButton: ID_SHARED"));
    root->DeleteRecursively(false);
}

TEST(WindowProxyTest, TreeQueriesAndSharedOperations)
{
    auto* root = new wbTestRootProxy;
    auto* box = new wbBoxSizerProxy;
    box->InitialiseElement(root);
    root->AddChild(box);
    auto* button = NewButton(box);
    EXPECT_EQ(button->GetRootProxy(true), root);
    EXPECT_EQ(button->GetRootSizer(), box);
    // The button's direct parent is a sizer, which is no window, so the search has to climb past
    // the box to the root.
    EXPECT_EQ(button->GetParentContainer(false), root);
    EXPECT_EQ(button->GetFileOwnerProxy(), nullptr);
    root->GetProperties().SetPropertyBool(wxT("Separate files"), true);
    // Ownership is looked up through the ancestors: the flag sits on the root, two levels above
    // the button that asks.
    EXPECT_EQ(button->GetFileOwnerProxy(), root);
    EXPECT_EQ(GetParentWindowCodeFor(button), root->GetCreationVariableName());
    // In a sizer, not on a tool bar.
    EXPECT_FALSE(button->AddToLiveToolBar(nullptr));

    // Sizer elements: no "Size" group; windows: "Width" and "Height" too.
    EXPECT_FALSE(box->HasProperty(wxT("Width")));
    EXPECT_TRUE(box->HasProperty(wxT("wxRESERVE_SPACE_EVEN_IF_HIDDEN")));
    EXPECT_TRUE(button->HasProperty(wxT("X")));
    EXPECT_EQ(button->GetProperties().FindProperty(wxT("Width"))->GetCategory(), wxT("Size"));
    EXPECT_EQ(button->GetSizeValue(false), wxSize(-1, -1));

    wbFunctionInfos functions;
    button->AddTransferDataFunctions(functions);
    EXPECT_EQ(functions.GetCount(), 2u);
    // One of the two functions is already listed. Nothing is added, not even the absent
    // TransferDataFromWindow, so the count stays at 1 instead of growing to 2.
    wbFunctionInfos existing;
    existing.AddFunctionInfo(wxT("TransferDataToWindow"), wxT("bool"), wxEmptyString, wxEmptyString,
                             wxEmptyString, wxEmptyString, wxEmptyString);
    button->AddTransferDataFunctions(existing);
    EXPECT_EQ(existing.GetCount(), 1u);
    // The same list under each of its names; a sizer's class has none.
    wbFunctionInfos standard, generated, none;
    button->AddStandardFunctions(standard);
    button->GenerateTransferDataCode(generated);
    ASSERT_EQ(standard.GetCount(), 2u);
    ASSERT_EQ(generated.GetCount(), 2u);
    const char* const names[] = {"TransferDataToWindow", "TransferDataFromWindow"};
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(standard.Item(i)->m_name, names[i]);
        EXPECT_EQ(generated.Item(i)->m_name, names[i]);
        EXPECT_EQ(standard.Item(i)->m_returnType, wxT("bool"));
        // Format turns each doubled percent sign into one, so the first expected body calls
        // %BASECLASS%::TransferDataToWindow() with the placeholder still unreplaced.
        EXPECT_EQ(standard.Item(i)->m_body, wxString::Format(wxT("\treturn %%BASECLASS%%::%s();\n"), names[i]));
        EXPECT_FALSE(standard.Item(i)->m_virtual);
    }
    box->AddStandardFunctions(none);
    EXPECT_EQ(none.GetCount(), 0u);

    wbEventHandlerInfos events;
    button->AddCommonEventHandlers(events);
    // An exact count, so an event added to or dropped from the common list shows up here, before
    // single entries are looked up.
    ASSERT_EQ(events.GetCount(), 26u);
    EXPECT_EQ(events.FindByMacro(wxT("EVT_WINDOW_DESTROY"))->m_flags, 6);
    EXPECT_EQ(events.FindByMacro(wxT("EVT_SIZE"))->m_flags, 2);
    EXPECT_EQ(events.FindByEventName(wxT("All mouse events"))->m_eventType, 0);
    EXPECT_TRUE(events.FindByMacro(wxT("EVT_PAINT"))->m_defaultBody.Contains(wxT("wxPaintDC dc(%WINDOW%);")));

    // Never initialised and without a parent: both answers have to come without defined
    // properties.
    wbControlProxy control;
    EXPECT_EQ(control.GetEventClassName(), wxT("wxCommandEvent"));
    EXPECT_TRUE(control.UsesDynamicClass());
    root->DeleteRecursively(false);
}

TEST(WindowProxyTest, DefaultArgumentsAreStripped)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"(wxWindow* parent, wxWindowID id = ID_MYPANEL, const wxPoint& pos = wxDefaultPosition)",
         "(wxWindow* parent, wxWindowID id, const wxPoint& pos)"},
        {"(int a = 1, int b)", "(int a, int b)"},
        {"(const wxSize& size = wxSize(1, 2), long style)", "(const wxSize& size, 2), long style)"},
    };
    for (const Case& c : cases)
    {
        wxString text = c.in;
        // The text is edited in place, so each case works on a fresh copy and keeps its input for
        // the failure message.
        StripDefaultArguments(text);
        EXPECT_EQ(text, wxString(c.out)) << c.in;
    }
    wxArrayString names, values;
    names.Add(wxT("a"));
    values.Add(wxT("1"));
    EXPECT_TRUE(ContainsStringPair(names, values, wxT("a"), wxT("1")));
    EXPECT_FALSE(ContainsStringPair(names, values, wxT("a"), wxT("2")));
}

TEST(WindowProxyTest, EmptySizersAreReportedAndOutlined)
{
    IntegrityCheckerServices services;
    auto* root = new wbTestRootProxy;
    auto* box = new wbBoxSizerProxy;
    box->InitialiseElement(root);
    root->AddChild(box);
    box->CheckIntegrity(nullptr);
    ASSERT_EQ(services.m_findings.size(), 1u);
    EXPECT_EQ(services.m_findings[0].id, 7);
    EXPECT_EQ(services.m_findings[0].element, box);
    EXPECT_EQ(services.m_findings[0].second, root);
    NewButton(box);
    // Findings pile up in the vector, so a count still at 1 means that this second run, with a
    // button in the box, added nothing.
    box->CheckIntegrity(nullptr);
    EXPECT_EQ(services.m_findings.size(), 1u);
    // Switched off before the box loses its button, so the last run tests the switch and not the
    // child.
    services.m_enabled = false;
    box->GetChild(0)->DeleteRecursively(false);
    box->CheckIntegrity(nullptr);
    EXPECT_EQ(services.m_findings.size(), 1u);

    // Outlines: nothing to draw without a live sizer is no failure.
    wxBitmap bitmap(50, 50);
    wxMemoryDC dc(bitmap);
    EXPECT_TRUE(box->DrawOutline(dc, nullptr));
    wxRect rect;
    // Without a live sizer all four values become -1, replacing the zeros a new wxRect starts
    // with.
    box->GetLiveRect(rect);
    EXPECT_EQ(rect, wxRect(-1, -1, -1, -1));

    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("outline"), wxDefaultPosition, wxSize(200, 200));
    auto* host = new wxPanel(frame);
    // Has to be set before the live windows are made, since the box's live sizer is expected on
    // this panel. The pointer is static and outlives the test, hence the reset to null at the end.
    wbTestRootProxy::s_host = host;
    ASSERT_TRUE(root->CreateLiveWindows(true));
    EXPECT_EQ(host->GetSizer(), box->GetLiveSizer());
    host->SetSize(200, 200);
    host->Layout();
    EXPECT_TRUE(box->DrawOutline(dc, host));

    // A second sizer under the window takes over when the first goes.
    auto* other = new wbBoxSizerProxy;
    other->InitialiseElement(root);
    root->AddChild(other);
    wxBoxSizer* spare = new wxBoxSizer(wxVERTICAL);
    // The test hands the spare sizer to the second element but never to the panel. It can get
    // there only when the first box gives up its own.
    other->SetLiveSizer(spare);
    box->DestroyLiveWindows();
    root->RemoveChild(box);
    EXPECT_EQ(host->GetSizer(), spare);
    // RemoveChild took the box out of the tree, so deleting the root would no longer reach it.
    delete box;
    // The false argument stops the panel from deleting its old sizer, which the next line deletes;
    // with true it would be freed twice.
    host->SetSizer(nullptr, false);
    delete spare;
    // Makes the element forget the sizer just deleted before the root tears down the rest.
    other->ClearLiveWindows();
    root->DestroyLiveWindows();
    root->DeleteRecursively(false);
    frame->Destroy();
    wbTestRootProxy::s_host = nullptr;
}

namespace
{
// A document that works in dialog units, with or without pixel-compatible
// sizer borders.
class DialogUnitServices : public wbModelServices
{
public:
    DialogUnitServices() { wbSetModelServices(this); }
    ~DialogUnitServices() override { wbSetModelServices(nullptr); }
    // Having a document at all switches dialog units on; an element without one stays in pixels.
    bool DocumentUsesDialogUnits(pmDocument* document) override { return document != nullptr; }
    bool GetProjectSettings(const wbProxy*, wbProjectDesignSettings& settings) override
    {
        settings.m_sizerPixelCompatibility = m_pixels;
        return true;
    }
    bool m_pixels = false;
};
}  // namespace

TEST(WindowProxyTest, BordersInDialogUnits)
{
    DialogUnitServices services;
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("units"));
    auto* root = new wbTestRootProxy;
    root->SetCodeVariable(wxT("root"));
    // Only its being non-null counts here. There is no object behind the address, so nothing may
    // read through it, and it is cleared before the tree is deleted.
    root->SetDocument(reinterpret_cast<pmDocument*>(0x10));
    wbTestRootProxy::s_host = frame;
    root->CreateLiveWindow(true);
    auto* box = new wbBoxSizerProxy;
    box->InitialiseElement(root);
    root->AddChild(box);
    box->SetCodeVariable(wxT("itemBoxSizer1"));
    auto* button = NewButton(box);
    button->SetCodeVariable(wxT("itemButton2"));

    // A border of 5 is wrapped in a conversion at run time, 0 needs none, and with pixel
    // compatibility 5 is written as it stands.
    struct Case
    {
        long border;
        bool pixels;
        const char* code;
    } cases[] = {
        {5, false, "wxDLG_UNIT(root, wxSize(5, -1)).x"},
        {0, false, "0"},
        {5, true, "5"},
    };
    for (const Case& c : cases)
    {
        services.m_pixels = c.pixels;
        button->SetPropertyLong(wxT("Border"), c.border);
        wxString statement = button->GenerateAddToSizerCode();
        EXPECT_TRUE(statement.EndsWith(wxString(wxT(", ")) + c.code + wxT(");\n"))) << statement;
        EXPECT_EQ(button->GetBorder(false), c.border);
        // The frame is the root's live window, so converting on it gives the number
        // GetBorder(true) should reach. The -1 leaves the height unset, as in the generated code.
        long pixels = frame->ConvertDialogToPixels(wxSize(int(c.border), -1)).x;
        EXPECT_EQ(button->GetBorder(true), c.pixels ? c.border : pixels);
    }
    // The frame is the test's to destroy, so the root drops its pointer first.
    root->ClearLiveWindow();
    root->SetDocument(nullptr);
    root->DeleteRecursively(false);
    frame->Destroy();
    wbTestRootProxy::s_host = nullptr;
}

TEST(WindowProxyTest, ElementsAreMadeFromTheirClassNames)
{
    for (const char* name : {"wbWindowProxy", "wbControlProxy", "wbBoxSizerProxy", "wbStaticBoxSizerProxy",
                             "wbGridSizerProxy", "wbFlexGridSizerProxy", "wbGridBagSizerProxy"})
    {
        wbProxy* element = wbCreateElement(name);
        ASSERT_NE(element, nullptr) << name;
        EXPECT_EQ(wxString(element->GetClassInfo()->GetClassName()), wxString(name));
        // A class that inherited Clone instead of overriding it would copy itself as its base,
        // which the comparison of class information reveals.
        wbProxy* copy = element->Clone();
        EXPECT_EQ(copy->GetClassInfo(), element->GetClassInfo());
        delete copy;
        delete element;
    }
    // The sizer base is never made on its own.
    EXPECT_EQ(wbCreateElement(wxT("wbSizerProxy")), nullptr);
}

namespace
{
class SourceServices : public wbModelServices
{
public:
    SourceServices() { wbSetModelServices(this); }
    ~SourceServices() override { wbSetModelServices(nullptr); }
    wbProxy* FindProxyByIdNameInDocuments(wbProxy*, const wxString& idName) override
    {
        return idName == wxT("ID_SOURCE") ? m_source : nullptr;
    }
    wbProxy* m_source = nullptr;
};
}  // namespace

TEST(WindowProxyTest, EventSourceClientsAreFoundPerNamingToken)
{
    SourceServices services;
    auto* root = new wbTestRootProxy;
    root->GetProperties().SetPropertyString(wxT("Class"), wxT("MyPanel"));
    // Three names split by a comma, a semicolon and a bar. Two of them name the source, so the
    // root is collected twice, while ID_OTHER finds no element and adds nothing.
    root->GetProperties().SetPropertyString(wxT("Event sources"), wxT("ID_SOURCE, ID_SOURCE;ID_OTHER|"));
    auto* source = NewButton(root);
    services.m_source = source;
    ASSERT_TRUE(root->HasOwnClass());
    std::vector<wbProxy*> clients;
    root->CollectEventSourceClients(source, nullptr, clients);
    ASSERT_EQ(clients.size(), 2u);
    EXPECT_EQ(clients[0], root);
    std::vector<wbProxy*> owners;
    // The root counts once here, however often it names a source; the button has no class of its
    // own.
    root->CollectOwnClassElements(owners);
    EXPECT_EQ(owners.size(), 1u);
    root->DeleteRecursively(false);
}
