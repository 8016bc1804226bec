// Window elements on the design surface: live windows go back to their
// place in the parent's live sizer, design and test handlers are pushed
// once, size edits reach the live window, and labels name the element.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include "elements/window/boxsizerproxy.h"
#include "model/modelservices.h"
#include "testelements.h"

namespace
{
// Neither handler class adds behaviour: the two exist as distinct types, so that a dynamic_cast
// can tell a design handler from a test handler and both from a plain wxEvtHandler.
class SurfaceDesignHandler : public wxEvtHandler
{
};
class TestHandler : public wxEvtHandler
{
};

// Answers the elements' requests for handlers and for the derived class dialog without showing any
// window. The two Is... methods recognise a handler by its type alone, so a handler that some
// other code pushed on a window answers false to both.
class SurfaceServices : public wbModelServices
{
public:
    wxEvtHandler* CreateDesignEventHandler(wbProxy*) override { return new SurfaceDesignHandler; }
    bool IsDesignEventHandler(wxEvtHandler* handler) override { return dynamic_cast<SurfaceDesignHandler*>(handler); }
    wxEvtHandler* CreatePrototypeEventHandler(wbProxy*) override { return new TestHandler; }
    bool IsPrototypeEventHandler(wxEvtHandler* handler) override { return dynamic_cast<TestHandler*>(handler); }
    // The title is recorded before the answer is decided, so a test can read it after a refusal
    // too. With m_confirm false the choice is left untouched; with it true the choice is filled
    // with fixed names that differ from those the element already has.
    bool RunDerivedClassDialog(wbProxy*, wxWindow*, const wxString& title, wbDerivedClassChoice& choice) override
    {
        m_title = title;
        if (!m_confirm)
            return false;
        choice.m_className = wxT("MyPanel");
        choice.m_headerFilename = wxT("mypanel.h");
        choice.m_implementationFilename = wxT("mypanel.cpp");
        choice.m_separateFiles = true;
        return true;
    }
    bool m_confirm = false;
    wxString m_title;
};

// A window element that records the steps of the shared live-window path
// and what each step finds.
class StepRecordingElement : public wbTestButtonProxy
{
public:
    // The step is recorded before m_makes is looked at, so an attempt that yields no window still
    // leaves "make" in the list.
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override
    {
        m_steps.Add(wxT("make"));
        return m_makes ? wbTestButtonProxy::MakeLiveWindow(parent, designHandlers) : nullptr;
    }
    void PlaceLiveWindow() override
    {
        // GetLiveWindow() is used unchecked here and in the apply step below, so both rely on the
        // element already holding its new window when they are called. The state is read before
        // the base class places the window.
        m_steps.Add(wxString::Format(wxT("place enabled=%d"), int(GetLiveWindow()->IsEnabled())));
        wbTestButtonProxy::PlaceLiveWindow();
    }
    void ApplyNewLiveWindowProperties(bool designHandlers) override
    {
        wxWindow* window = GetLiveWindow();
        m_steps.Add(wxString::Format(wxT("apply placed=%d test handler=%d"), int(GetLiveSizerItem() != nullptr),
                                     int(dynamic_cast<TestHandler*>(window->GetEventHandler()) != nullptr)));
        wbTestButtonProxy::ApplyNewLiveWindowProperties(designHandlers);
    }

    wxArrayString m_steps;
    bool m_makes = true;
};

class LiveWindowTest : public HostedRootTest
{
protected:
    // The services are installed before the root exists and removed only after it is dropped, so
    // elements find them during creation and teardown alike. The pointer must be cleared because
    // m_services dies with the fixture.
    void SetUp() override
    {
        wbSetModelServices(&m_services);
        MakeHostedRoot(wxSize(500, 400));
    }
    void TearDown() override
    {
        DropHostedRoot();
        wbSetModelServices(nullptr);
    }

    // Makes a button under the parent and names it through its code variable, which the tests read
    // back as the label of the live window.
    wbTestButtonProxy* Button(wbProxy* parent, const wxString& name)
    {
        auto* button = new wbTestButtonProxy;
        button->InitialiseElement(parent);
        parent->AddChild(button);
        button->SetCodeVariable(name);
        return button;
    }

    // Lists the labels in the sizer's item order. An item that holds no window gives "?" and so
    // keeps its place in the list.
    wxArrayString Labels(wxSizer* sizer)
    {
        wxArrayString labels;
        for (wxSizerItem* item : sizer->GetChildren())
            labels.Add(item->IsWindow() ? item->GetWindow()->GetLabel() : wxString(wxT("?")));
        return labels;
    }

    SurfaceServices m_services;
};
}  // namespace

TEST_F(LiveWindowTest, RecreatedWindowsReturnToTheirIndex)
{
    auto* box = new wbBoxSizerProxy;
    box->InitialiseElement(m_root);
    m_root->AddChild(box);
    wbTestButtonProxy* buttons[] = {Button(box, wxT("a")), Button(box, wxT("b")), Button(box, wxT("c")),
                                    Button(box, wxT("d"))};
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    // This pointer is used through the whole test: the buttons' windows are destroyed and remade
    // while the sizer stays the same object.
    wxSizer* sizer = box->GetLiveSizer();
    ASSERT_NE(sizer, nullptr);
    EXPECT_EQ(wxJoin(Labels(sizer), wxT(',')), wxT("a,b,c,d"));

    // The third one goes and comes back in front of the fourth.
    buttons[2]->DestroyLiveWindow();
    EXPECT_EQ(buttons[2]->GetLiveWindow(), nullptr);
    EXPECT_EQ(wxJoin(Labels(sizer), wxT(',')), wxT("a,b,d"));
    // The sizer holds a,b,d at this point, so c has to be inserted at index 2; simply appending it
    // would give a,b,d,c.
    buttons[2]->CreateLiveWindow(true);
    EXPECT_EQ(wxJoin(Labels(sizer), wxT(',')), wxT("a,b,c,d"));
    // The last one is appended.
    buttons[3]->DestroyLiveWindow();
    buttons[3]->CreateLiveWindow(true);
    EXPECT_EQ(wxJoin(Labels(sizer), wxT(',')), wxT("a,b,c,d"));
    EXPECT_EQ(buttons[3]->GetLiveSizerItem(), sizer->GetItem(3));

    // The rectangle is the sizer item's.
    m_host->SetSize(500, 400);
    // Layout gives the sizer items the positions and sizes that the rectangle of the second button
    // is compared with.
    m_host->Layout();
    wxRect rect;
    buttons[1]->GetLiveRect(rect);
    EXPECT_EQ(rect, wxRect(sizer->GetItem(1)->GetPosition(), sizer->GetItem(1)->GetSize()));
}

TEST_F(LiveWindowTest, HandlersArePushedOnceAndOnlyOursPopped)
{
    auto* button = Button(m_root, wxT("a"));
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    wxWindow* window = button->GetLiveWindow();
    ASSERT_NE(window, nullptr);
    // The live window got its design handler when it was made.
    EXPECT_NE(dynamic_cast<SurfaceDesignHandler*>(window->GetEventHandler()), nullptr);
    button->PushDesignHandler(true);
    button->PushDesignHandler(true);
    EXPECT_NE(dynamic_cast<SurfaceDesignHandler*>(window->GetEventHandler()), nullptr);
    // The chain is one handler long: the handler after the top one is the window itself. A second
    // design handler from the repeated pushes would stand between them.
    EXPECT_EQ(window->GetEventHandler()->GetNextHandler(), window);

    button->PushDesignHandler(false);
    EXPECT_NE(dynamic_cast<TestHandler*>(window->GetEventHandler()), nullptr);
    // The second pop finds nothing of ours left and must leave the window as its own handler.
    button->PopDesignHandler();
    button->PopDesignHandler();
    EXPECT_EQ(window->GetEventHandler(), window);

    auto* foreign = new wxEvtHandler;
    window->PushEventHandler(foreign);
    button->PopDesignHandler();
    EXPECT_EQ(window->GetEventHandler(), foreign);
    // The window must not be destroyed with a pushed handler still on it, so the foreign one is
    // taken off here; true also deletes it.
    window->PopEventHandler(true);
}

TEST_F(LiveWindowTest, SizeEditsLabelsAndDerivedClasses)
{
    auto* button = Button(m_root, wxT("a"));
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    wxWindow* window = button->GetLiveWindow();
    window->SetSize(80, 30);
    window->SetMinSize(wxSize(70, 25));

    // A width of -1 is the toolkit's default value and changes nothing: the size stays 80 wide and
    // the minimum 70. The height of 44 below replaces 30 in the size and 25 in the minimum,
    // leaving the minimum width at 70.
    wbProperty width(wxT("w"), wxVariant(-1L, wxT("Width")));
    EXPECT_EQ(button->OnSizePropertyChanged(&width, wxVariant(), true), 0);
    EXPECT_EQ(window->GetSize().x, 80);
    EXPECT_EQ(window->GetMinSize().x, 70);
    wbProperty height(wxT("h"), wxVariant(44L, wxT("Height")));
    EXPECT_EQ(button->OnSizePropertyChanged(&height, wxVariant(), true), 0);
    EXPECT_EQ(window->GetSize().y, 44);
    EXPECT_EQ(window->GetMinSize(), wxSize(70, 44));
    wbProperty x(wxT("x"), wxVariant(12L, wxT("X")));
    EXPECT_EQ(button->OnSizePropertyChanged(&x, wxVariant(), true), 0);
    EXPECT_EQ(window->GetPosition().x, 12);
    // A return of 0 means the edit was handled as a size or position; 1 means the property is not
    // one of those.
    wbProperty other(wxT("o"), wxVariant(1L, wxT("Border")));
    EXPECT_EQ(button->OnSizePropertyChanged(&other, wxVariant(), true), 1);

    button->SetPropertyString(wxT("Id name"), wxEmptyString);
    EXPECT_EQ(button->GetLabel(), wxT("wxButton: "));
    button->AddIdentifierProperties(wxT("ID_OK2"), 1, wxT("MyButton"), wxEmptyString);
    button->SetPropertyString(wxT("Id name"), wxT("ID_OK2"));
    EXPECT_EQ(button->GetLabel(), wxT("MyButton: ID_OK2"));

    // The dialog title is built from the base class. The first call is refused, as m_confirm
    // starts false, and the class name stays as it was; the second is confirmed and the choice is
    // written into the element's properties.
    button->SetPropertyString(wxT("Base class"), wxT("wxPanel"));
    EXPECT_FALSE(button->InitClassProperties(nullptr));
    EXPECT_EQ(m_services.m_title, wxT("New wxPanel"));
    EXPECT_EQ(button->GetPropertyString(wxT("Class")), wxT("MyButton"));
    m_services.m_confirm = true;
    EXPECT_TRUE(button->InitClassProperties(nullptr));
    EXPECT_EQ(button->GetPropertyString(wxT("Class")), wxT("MyPanel"));
    EXPECT_EQ(button->GetPropertyString(wxT("Header filename")), wxT("mypanel.h"));
    EXPECT_TRUE(button->GetPropertyBool(wxT("Separate files")));

    EXPECT_EQ(button->GetCustomConstructorTemplate()[0],
              wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = %POSITION%, "
                  "const wxSize& size = %SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, pos, size, style)"));
}

TEST_F(LiveWindowTest, TheSharedPathMakesPlacesHandlesThenApplies)
{
    // Without a parent window nothing is made.
    auto* loose = new StepRecordingElement;
    loose->InitialiseElement(nullptr);
    EXPECT_FALSE(loose->CreateLiveWindow(true));
    // Not even "make" was recorded, so the call gave up before MakeLiveWindow.
    EXPECT_TRUE(loose->m_steps.empty());
    loose->DeleteRecursively(false);

    auto* box = new wbBoxSizerProxy;
    box->InitialiseElement(m_root);
    m_root->AddChild(box);
    auto* element = new StepRecordingElement;
    element->InitialiseElement(box);
    box->AddChild(element);
    element->SetCodeVariable(wxT("a"));
    // Windows start out enabled, so "enabled=0" in the place step can only come from this property
    // having been applied by then.
    element->GetProperties().AddProperty(new wbProperty(wxT("on"), wxVariant(false, wxT("Enabled"))));

    // An element that makes no window has none.
    element->m_makes = false;
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    EXPECT_EQ(element->GetLiveWindow(), nullptr);
    // Placing and applying are skipped when no window was made, which the recording overrides
    // depend on, while creating the tree as a whole still succeeds.
    EXPECT_EQ(wxJoin(element->m_steps, wxT(',')).ToStdString(), "make");

    // A test window follows "Enabled" before it is placed, and is placed and
    // handled before its properties come.
    element->m_makes = true;
    // Without this the "make" of the failed attempt would stand in front of the steps compared
    // below.
    element->m_steps.clear();
    EXPECT_TRUE(element->CreateLiveWindow(false));
    ASSERT_NE(element->GetLiveWindow(), nullptr);
    EXPECT_EQ(wxJoin(element->m_steps, wxT(',')).ToStdString(), "make,place enabled=0,apply placed=1 test handler=1");
    // A live window is not made again.
    EXPECT_TRUE(element->CreateLiveWindow(false));
    // The repeated call returned true without adding a step, so the count is still make, place and
    // apply.
    EXPECT_EQ(element->m_steps.size(), 3u);
}
