// Bitmap buttons, context-help buttons, check boxes and toggle buttons:
// their properties, their live controls on the design surface and the
// edits that change them, their creation code, events and descriptions.
#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/cshelp.h>
#include <wx/image.h>
#include <wx/tglbtn.h>
#include <wx/weakref.h>

#include "codegen/elementcode.h"
#include "elements/controls/bitmapbuttonproxy.h"
#include "elements/controls/checkboxproxy.h"
#include "elements/controls/contexthelpbuttonproxy.h"
#include "elements/controls/togglebuttonproxy.h"
#include "model/eventhandlers.h"
#include "controlfixture.h"
#include "support/testsupport.h"
#include "toolkit/elementdescriptions.h"

namespace
{
// A bitmap button whose pictures load from plain files while the project's
// own image loading is not part of the program yet; once it is, the
// element's own loading answers first.
class FileBitmapButton : public wbBitmapButtonProxy
{
public:
    // The element's own loading runs first, and only when it answers false is the value tried as a
    // plain path. The wxFileExists check comes before LoadFile, so a missing picture gives false
    // without wxWidgets being asked to open it. The fallback name plays no part in the second
    // attempt, so an empty or missing value leaves the answer false.
    bool LoadBitmapValue(wxBitmap& bitmap, const wxString& value, const wxString& fallback) override
    {
        if (wbBitmapButtonProxy::LoadBitmapValue(bitmap, value, fallback))
            return true;
        // Test-only stand-in for the project's image loading.
        return wxFileExists(value) && bitmap.LoadFile(value, wxBITMAP_TYPE_ANY) && bitmap.IsOk();
    }
};

// The four elements side by side in the box sizer of a dialog.
class ButtonFamilyTest : public ControlInDialogTest<wbCheckBoxProxy>
{
protected:
    // The base fixture is told which element to make and what its variable is called. The expected
    // texts in the CreationCode test contain itemCheckBox3, so changing the name here changes what
    // they must say.
    ButtonFamilyTest() : ControlInDialogTest(wxT("wbCheckBoxProxy"), wxT("itemCheckBox3")) {}

    // Makes an element of the registered class under the fixture's sizer, beside the check box
    // that is already there. Tests that call it in a loop delete the element again before the next
    // pass, unless they want the elements to pile up.
    wbProxy* Add(const wxString& className, const wxString& variable)
    {
        wbProxy* element = fwtest::MakeElement<wbProxy>(className, m_sizer);
        element->SetCodeVariable(variable);
        return element;
    }
    // The answer is -1 when the element has no live window. All bits are set in -1, so a masked
    // comparison would succeed on it; callers first assert that the window exists.
    static long LiveStyle(wbProxy* element)
    {
        return element->GetLiveWindow() ? element->GetLiveWindow()->GetWindowStyleFlag() : -1;
    }

    // A reference to the base's pointer, not a copy of it, so it follows whatever the base fixture
    // assigns to m_control after this object is constructed.
    wbCheckBoxProxy*& m_check = m_control;
};

// Gives wxDefaultSize both for an element without a window and for a control of another class,
// because wxDynamicCast turns either into null. No real picture has that size of -1 by -1, so a
// comparison with an expected size then fails rather than crashes.
wxSize LabelPictureSize(wbProxy* element)
{
    auto* button = wxDynamicCast(element->GetLiveWindow(), wxBitmapButton);
    return button ? button->GetBitmapLabel().GetSize() : wxDefaultSize;
}
}  // namespace

// Makes one element of each kind and compares its fresh properties with a table. The rows are a
// selection in order, not the full list: "Stretch factor", which a later test edits on all four
// kinds, appears in none of them.
TEST_F(ButtonFamilyTest, PropertiesOfEachKindInTheirOrderWithDefaults)
{
    struct Kind
    {
        const char* className;
        std::vector<PropertyRow> rows;
        // Names that must not be found on the kind. They catch properties leaking in from a
        // related class: the toggle button counts as a kind of check box, for example, yet must
        // not offer wxCHK_3STATE.
        std::vector<const char*> absent;
    } kinds[] = {
        {"wbBitmapButtonProxy",
         {{"Id name", "ID_BITMAPBUTTON", "", "", "", 0, ""},
          {"Id value", "-1", "", "", "", 0, ""},
          {"Class", "wxBitmapButton", "Class", "", "", 0, ""},
          {"Bitmap", "", "", "", "", 0, ""},
          {"Bitmap (selected)", "", "", "", "", 0, ""},
          {"Bitmap (focused)", "", "", "", "", 0, ""},
          {"Bitmap (disabled)", "", "", "", "", 0, ""},
          {"Bitmap (hover)", "", "", "", "", 0, ""},
          {"Default", "0", "", "", "", 0, ""},
          {"Tooltip text", "", "", "", "", 0, ""},
          {"Data variable", "", "Data Transfer", "", "", 0, ""},
          {"Hidden", "0", "", "", "", 0, ""},
          {"wxBU_AUTODRAW", "1", "Styles", "window-style", "", wxBU_AUTODRAW, ""},
          {"wxBU_LEFT", "0", "Styles", "window-style", "", wxBU_LEFT, ""},
          {"wxBU_RIGHT", "0", "Styles", "window-style", "", wxBU_RIGHT, ""},
          {"wxBU_TOP", "0", "Styles", "window-style", "", wxBU_TOP, ""},
          {"wxBU_BOTTOM", "0", "Styles", "window-style", "", wxBU_BOTTOM, ""},
          {"wxNO_BORDER", "0", "Styles", "window-style", "", wxNO_BORDER, ""},
          {"wxWANTS_CHARS", "0", "Styles", "window-style", "", wxWANTS_CHARS, ""},
          {"Custom styles", "", "Styles", "", "", 0, ""},
          {"Width", "-1", "Size", "", "", 0, ""},
          {"Custom arguments", "", "", "", "", 0, ""}},
         {"Label", "wxBU_EXACTFIT", "wxSUNKEN_BORDER"}},
        {"wbContextHelpButtonProxy",
         {{"Id name", "wxID_CONTEXT_HELP", "", "", "", 0, ""},
          {"Id value", "5112", "", "", "", 0, ""},
          {"Class", "wxContextHelpButton", "Class", "", "", 0, ""},
          {"Default", "0", "", "", "", 0, ""},
          {"Tooltip text", "", "", "", "", 0, ""},
          {"Platform", "<Any platform>", "", "", "", 0, ""},
          {"wxBU_AUTODRAW", "1", "Styles", "window-style", "", wxBU_AUTODRAW, ""},
          {"wxBU_LEFT", "0", "Styles", "window-style", "", wxBU_LEFT, ""},
          {"wxBU_RIGHT", "0", "Styles", "window-style", "", wxBU_RIGHT, ""},
          {"wxFULL_REPAINT_ON_RESIZE", "0", "Styles", "window-style", "full-repaint-on-resize",
           wxFULL_REPAINT_ON_RESIZE, "2.5.1"},
          {"Custom styles", "", "Styles", "", "", 0, ""},
          {"Width", "20", "Size", "", "", 0, ""},
          {"Custom ctor arguments", "", "", "", "", 0, ""}},
         {"Bitmap", "Label", "Data variable", "wxBU_TOP", "wxNO_BORDER"}},
        {"wbCheckBoxProxy",
         {{"Id name", "ID_CHECKBOX", "", "", "", 0, ""},
          {"Class", "wxCheckBox", "Class", "", "", 0, ""},
          {"Label", "Checkbox", "", "", "", 0, ""},
          {"Initial value", "0", "", "", "", 0, ""},
          {"Data validator", "", "Data Transfer", "", "", 0, ""},
          {"Enabled", "1", "", "", "", 0, ""},
          {"wxALIGN_RIGHT", "0", "Styles", "window-style", "", wxALIGN_RIGHT, ""},
          {"wxCHK_2STATE", "0", "Styles", "window-style", "state-count", 0, "2.5.0"},
          {"wxCHK_3STATE", "0", "Styles", "window-style", "state-count", wxCHK_3STATE, "2.5.0"},
          {"wxCHK_ALLOW_3RD_STATE_FOR_USER", "0", "Styles", "window-style", "", wxCHK_ALLOW_3RD_STATE_FOR_USER,
           "2.5.0"},
          {"wxWANTS_CHARS", "0", "Styles", "window-style", "", wxWANTS_CHARS, ""},
          {"Custom styles", "", "Styles", "", "", 0, ""},
          {"Height", "-1", "Size", "", "", 0, ""}},
         {"Default", "wxBU_LEFT"}},
        {"wbToggleButtonProxy",
         {{"Id name", "ID_TOGGLEBUTTON", "", "", "", 0, ""},
          {"Class", "wxToggleButton", "Class", "", "", 0, ""},
          {"Label", "Toggle", "", "", "", 0, ""},
          {"Initial value", "0", "", "", "", 0, ""},
          {"Data variable", "", "Data Transfer", "", "", 0, ""},
          {"wxBU_LEFT", "0", "Styles", "window-style", "button-alignment-horiz", wxBU_LEFT, ""},
          {"wxBU_RIGHT", "0", "Styles", "window-style", "button-alignment-horiz", wxBU_RIGHT, ""},
          {"wxBU_TOP", "0", "Styles", "window-style", "button-alignment-vert", wxBU_TOP, ""},
          {"wxBU_BOTTOM", "0", "Styles", "window-style", "button-alignment-vert", wxBU_BOTTOM, ""},
          {"wxBU_EXACTFIT", "0", "Styles", "window-style", "", wxBU_EXACTFIT, ""},
          {"wxNO_BORDER", "0", "Styles", "window-style", "", wxNO_BORDER, ""},
          {"wxWANTS_CHARS", "0", "Styles", "window-style", "", wxWANTS_CHARS, ""},
          {"Custom styles", "", "Styles", "", "", 0, ""},
          {"Custom arguments", "", "", "", "", 0, ""}},
         {"wxCHK_3STATE", "wxALIGN_RIGHT", "Default"}},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.className);
        wbProxy* element = Add(kind.className, wxT("itemControl"));
        const wbProperties& p = element->GetProperties();
        ExpectPropertiesInOrder(p, kind.rows);
        for (const char* name : kind.absent)
            EXPECT_EQ(p.FindProperty(name), nullptr) << name;
        // The constructor template belongs to the window proxy, not to wbProxy, hence the cast.
        // Each kind has exactly one entry, including the context-help button, whose property is
        // called "Custom ctor arguments" instead of "Custom arguments".
        EXPECT_EQ(dynamic_cast<wbWindowProxy*>(element)->GetCustomConstructorTemplate().size(), 1u);
    }
}

// Checks the registered class tree through the palette: each element is created by its number,
// asked for its bases and then cloned. None of the four counts as a wbButtonProxy, not even the
// two that show a bitmap, so code that tests for that class does not reach them.
TEST_F(ButtonFamilyTest, KindsFollowTheirRegisteredBasesAndThePaletteMakesThem)
{
    struct Case
    {
        int id;
        const char* className;
        const char* kindOf;      // registered base it counts as
        const char* notKindOf;   // a class it must not count as
        const char* wxClass;
        const char* mainProperty;
    } cases[] = {
        {1301, "wbBitmapButtonProxy", "wbControlProxy", "wbButtonProxy", "wxBitmapButton", "Bitmap"},
        {1329, "wbContextHelpButtonProxy", "wbBitmapButtonProxy", "wbButtonProxy", "wxContextHelpButton",
         "Platform"},
        {1319, "wbCheckBoxProxy", "wbControlProxy", "wbButtonProxy", "wxCheckBox", "Label"},
        {1337, "wbToggleButtonProxy", "wbCheckBoxProxy", "wbButtonProxy", "wxToggleButton", "Label"},
    };
    wbElementDescriptions catalogue;
    // The descriptions have to be loaded before CreateElement can find a number in the "Standard"
    // toolkit. A failure here ends the test, since each later check depends on it.
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    for (const Case& c : cases)
    {
        wbProxy* element = nullptr;
        // The parent is null, so neither the dialog nor the sizer of the fixture knows this
        // element, and the loop has to delete it itself.
        ASSERT_TRUE(catalogue.CreateElement("Standard", c.id, nullptr, element)) << c.id;
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsExactlyClass(c.className)) << c.id;
        EXPECT_TRUE(element->IsKindOfClass(c.kindOf)) << c.id;
        EXPECT_FALSE(element->IsKindOfClass(c.notKindOf)) << c.id;
        EXPECT_EQ(element->GetWxClassName(), wxString(c.wxClass)) << c.id;
        EXPECT_EQ(element->GetMainPropertyName(), wxString(c.mainProperty)) << c.id;
        wbProxy* copy = element->Clone();
        // A clone must keep the exact class and not fall back to a base: a copied context-help
        // button that became a plain bitmap button would still pass the check on its base.
        EXPECT_TRUE(copy->IsExactlyClass(c.className)) << c.id;
        EXPECT_TRUE(copy->GetProperties().IsEqual(element->GetProperties())) << c.id;
        // The copy and the original are separate objects without a parent, so each is deleted on
        // its own.
        copy->DeleteRecursively(false);
        element->DeleteRecursively(false);
    }
}

// Each kind goes through the same path: shown, restyled, hidden, restyled again. A style is fixed
// when the control is made, so the edit has to replace a shown control, while for a hidden one it
// may only change the stored property.
TEST_F(ButtonFamilyTest, StyleEditsRecreateShownControlsOnly)
{
    struct Case
    {
        const char* className;
        const char* flag;
        // The bit the new control must carry. It is 0 for wxNO_FULL_REPAINT_ON_RESIZE, which has
        // no bit of its own; the later mask test then holds for any style, and that row proves
        // only that the control was replaced.
        long bit;
    } cases[] = {
        {"wbBitmapButtonProxy", "wxBU_LEFT", wxBU_LEFT},
        {"wbContextHelpButtonProxy", "wxNO_FULL_REPAINT_ON_RESIZE", 0},
        {"wbCheckBoxProxy", "wxALIGN_RIGHT", wxALIGN_RIGHT},
        {"wbToggleButtonProxy", "wxBU_EXACTFIT", wxBU_EXACTFIT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.className);
        wbProxy* element = Add(c.className, wxT("itemControl"));
        ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
        ASSERT_NE(element->GetLiveWindow(), nullptr);
        // The weak reference turns null when the window is destroyed. Comparing raw pointers would
        // not prove a replacement, because the new control may be allocated at the old address.
        wxWeakRef<wxWindow> first(element->GetLiveWindow());
        // The answers used in these tests are 0 for an edit the element carried out, 1 for one it
        // has nothing of its own to do for, such as "Default", and 2 for a refused value.
        EXPECT_EQ(m_services.ChangeProperty(element, c.flag, wxVariant(true)), 0);
        ASSERT_NE(element->GetLiveWindow(), nullptr);
        EXPECT_FALSE(first) << "the old control is gone";
        EXPECT_EQ(LiveStyle(element) & c.bit, c.bit);
        // Still in the sizer, where it was.
        EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(element->GetLiveWindow()), nullptr);

        // A hidden element has no control, and a style edit makes none.
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Hidden"), wxVariant(true)), 0);
        // Hiding removes the control altogether instead of calling Show(false) on it, so there is
        // no window left for the next style edit to replace.
        EXPECT_EQ(element->GetLiveWindow(), nullptr);
        EXPECT_EQ(m_services.ChangeProperty(element, c.flag, wxVariant(false)), 0);
        EXPECT_EQ(element->GetLiveWindow(), nullptr);
        // The edit was stored although nothing was on show: the flag went from true back to false.
        EXPECT_FALSE(element->GetPropertyBool(c.flag));
        // The live windows go before the element they belong to is deleted. The next row then
        // starts with the fixture's check box alone, and its CreateLiveWindows builds everything
        // anew.
        m_dialog->DestroyLiveWindows();
        element->DeleteRecursively(false);
    }

    // Alignment on the toggle button excludes its partner; on the bitmap
    // button both may be set.
    wbProxy* toggle = Add(wxT("wbToggleButtonProxy"), wxT("itemToggle"));
    wbProxy* bitmap = Add(wxT("wbBitmapButtonProxy"), wxT("itemBitmap"));
    // Both elements get the same three edits, without live windows. On the toggle button, left and
    // right share the group button-alignment-horiz, so setting right clears left; top is in
    // button-alignment-vert and disturbs neither. The bitmap button's flags have no group, so all
    // three stay set.
    for (wbProxy* element : {toggle, bitmap})
    {
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("wxBU_LEFT"), wxVariant(true)), 0);
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("wxBU_RIGHT"), wxVariant(true)), 0);
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("wxBU_TOP"), wxVariant(true)), 0);
    }
    EXPECT_FALSE(toggle->GetPropertyBool(wxT("wxBU_LEFT")));
    EXPECT_TRUE(toggle->GetPropertyBool(wxT("wxBU_TOP")));
    EXPECT_TRUE(bitmap->GetPropertyBool(wxT("wxBU_LEFT")));
    EXPECT_TRUE(bitmap->GetPropertyBool(wxT("wxBU_RIGHT")));
    // With left and right both set, the description still pairs right with top.
    EXPECT_NE(bitmap->GetDescription().Find(wxT("right-aligned and top-aligned")), wxNOT_FOUND);
}

// Tries a negative stretch factor on each kind, first without and then with a live control. The
// refusal has to come back as 2 through the element's own handling, leaving both the value and the
// undo list as they were.
TEST_F(ButtonFamilyTest, RefusedValuesArePassedOnWithoutAnUndoStep)
{
    for (const char* className :
         {"wbBitmapButtonProxy", "wbContextHelpButtonProxy", "wbCheckBoxProxy", "wbToggleButtonProxy"})
    {
        SCOPED_TRACE(className);
        wbProxy* element = Add(className, wxT("itemControl"));
        // The order matters: windows are created in the second pass and destroyed only after the
        // loop, so the first pass is the one without a control.
        for (bool live : {false, true})
        {
            if (live)
            {
                ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
            }
            // Emptied on each pass, because the accepted edit at the end of the first pass leaves
            // one step behind that would spoil the check for an empty list.
            m_services.m_undoSteps.clear();
            // Read again on each pass, since the accepted edit raises it by one. Starting from 0,
            // the first pass ends at 1 and the second goes from 1 to 2.
            const long before = element->GetPropertyLong(wxT("Stretch factor"));
            EXPECT_EQ(m_services.ChangeProperty(element, wxT("Stretch factor"), wxVariant(-1L)), 2);
            EXPECT_TRUE(m_services.m_undoSteps.empty());
            EXPECT_EQ(element->GetPropertyLong(wxT("Stretch factor")), before);
            // The counterpart to the refusal: a valid value on the same property gives exactly one
            // undo step, which shows that the empty list above was not empty merely because
            // nothing is ever recorded.
            EXPECT_EQ(m_services.ChangeProperty(element, wxT("Stretch factor"), wxVariant(before + 1)), 0);
            EXPECT_EQ(m_services.m_undoSteps.size(), 1u);
        }
        m_dialog->DestroyLiveWindows();
        element->DeleteRecursively(false);
    }
}

// Follows one live bitmap button through picture edits and then through a rebuild. Pictures are
// told apart by size alone: the file is 16 x 10 and the placeholder 23 x 13, so the two sizes must
// stay different.
TEST_F(ButtonFamilyTest, BitmapButtonShowsItsPicturesOrThePlaceholder)
{
    fwtest::TempDir dir;
    const wxString picture = dir.File(wxT("picture.png"));
    wxImage image(16, 10);
    image.SetRGB(wxRect(0, 0, 16, 10), 10, 200, 30);
    ASSERT_TRUE(image.SaveFile(picture, wxBITMAP_TYPE_PNG));

    // Built by hand because Add can only make registered classes, and this one exists only in the
    // test. It is initialised with its parent first and then added to the sizer's children, so
    // that CreateLiveWindows on the dialog reaches it.
    auto* element = new FileBitmapButton;
    element->InitialiseElement(m_sizer);
    m_sizer->AddChild(element);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* button = wxDynamicCast(element->GetLiveWindow(), wxBitmapButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetName(), wxT("button"));
    EXPECT_TRUE(button->GetWindowStyleFlag() & wxBU_AUTODRAW);
    // Every state starts with the placeholder.
    const wxSize placeholder(23, 13);
    EXPECT_EQ(wbBitmapButtonProxy::GetPlaceholderBitmap().GetSize(), placeholder);
    EXPECT_EQ(button->GetBitmapLabel().GetSize(), placeholder);
    // In wxWidgets the "current" bitmap is the one shown under the mouse, so this is the live side
    // of "Bitmap (hover)".
    EXPECT_EQ(button->GetBitmapCurrent().GetSize(), placeholder);
    EXPECT_EQ(button->GetBitmapDisabled().GetSize(), placeholder);

    // The rows build on one another, as the edits are not undone. After the last row "Bitmap" is
    // empty while "Bitmap (hover)" still names the file, and the rebuild further down relies on
    // exactly that state. A file that cannot be loaded is still an accepted edit; it only shows
    // the placeholder.
    struct Case
    {
        const char* property;
        wxString value;
        wxSize shown;
    } cases[] = {
        {"Bitmap", picture, wxSize(16, 10)},
        {"Bitmap (hover)", picture, wxSize(16, 10)},
        {"Bitmap", dir.File(wxT("missing.png")), placeholder},
        {"Bitmap", wxEmptyString, placeholder},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_services.ChangeProperty(element, c.property, wxVariant(c.value)), 0) << c.property;
        // Also guards the button pointer, which the rest of the loop goes on using: had the
        // control been recreated, the pointer would be stale, so the test stops here.
        ASSERT_EQ(element->GetLiveWindow(), button) << "never recreated for a picture";
        const wxBitmap shown = wxString(c.property) == wxT("Bitmap") ? button->GetBitmapLabel()
                                                                      : button->GetBitmapCurrent();
        EXPECT_EQ(shown.GetSize(), c.shown) << c.property << " " << c.value;
    }
    // "Default" changes nothing on the design surface.
    EXPECT_EQ(m_services.ChangeProperty(element, wxT("Default"), wxVariant(true)), 1);
    // The default item is kept by the top-level window, not by the button, so that is where a
    // wrongly applied "Default" would show. The property has its effect in the generated code
    // instead, as a SetDefault line.
    auto* tlw = wxDynamicCast(wxGetTopLevelParent(button), wxTopLevelWindow);
    EXPECT_NE(tlw->GetDefaultItem(), button);

    // A new control takes the hover picture over.
    m_dialog->DestroyLiveWindows();
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // "Bitmap" was emptied by the last row, so the new control's label is the placeholder again,
    // while its hover picture comes from the property that was left set.
    EXPECT_EQ(LabelPictureSize(element), placeholder);
    // The earlier pointer died with the old control and has to be fetched again.
    button = wxDynamicCast(element->GetLiveWindow(), wxBitmapButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetBitmapCurrent().GetSize(), wxSize(16, 10));

    wxArrayString images;
    // Set in the reverse of the expected order, to show that the names come out in property order,
    // focused before disabled. The file off.png is never written, so names are listed without the
    // picture having to exist.
    element->SetPropertyString(wxT("Bitmap (disabled)"), wxT("off.png"));
    element->SetPropertyString(wxT("Bitmap (focused)"), picture);
    element->GetImagePropertyNames(images, 1);
    // Three states hold a name by now, focused, disabled and hover, but focused and hover name the
    // same file, so two different names are expected.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0], picture);
    EXPECT_EQ(images[1], wxT("off.png"));
    images.clear();
    // The same element lists nothing for the argument 2, and the array stays as empty as it was
    // passed in.
    element->GetImagePropertyNames(images, 2);
    EXPECT_TRUE(images.empty());
}

// Compares three kinds of edit on the check box and the toggle button: the initial value keeps the
// control, a label applied by the program keeps it too, and a label edited by the user replaces
// it. The context-help button follows at the end.
TEST_F(ButtonFamilyTest, CheckBoxAndToggleButtonLiveValuesAndLabels)
{
    wbProxy* toggle = Add(wxT("wbToggleButtonProxy"), wxT("itemToggle"));
    m_check->SetPropertyBool(wxT("wxCHK_3STATE"), true);
    m_check->SetPropertyString(wxT("Label"), wxT("AGREE=\"I agree\""));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* check = wxDynamicCast(m_check->GetLiveWindow(), wxCheckBox);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetName(), wxT("check"));
    EXPECT_EQ(check->GetLabel(), wxT("I agree"));
    EXPECT_TRUE(check->Is3State());
    EXPECT_FALSE(check->GetValue());
    ASSERT_NE(wxDynamicCast(toggle->GetLiveWindow(), wxToggleButton), nullptr);
    // The toggle button bears the check box's window name, which is also the default name
    // wxWidgets gives its own wxToggleButton.
    EXPECT_EQ(toggle->GetLiveWindow()->GetName(), wxT("check"));

    // The cast gives both entries one type; without it the list would mix wbCheckBoxProxy* and
    // wbProxy* and the loop would not compile.
    for (wbProxy* element : {static_cast<wbProxy*>(m_check), toggle})
    {
        SCOPED_TRACE(element->GetWxClassName());
        wxWeakRef<wxWindow> before(element->GetLiveWindow());
        // The value shows at once, on the same control.
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Initial value"), wxVariant(true)), 0);
        ASSERT_EQ(element->GetLiveWindow(), before.get());
        // The value is read through whichever class the control really has. If it were neither,
        // the variable would stay false and the check below would fail.
        bool value = false;
        if (auto* box = wxDynamicCast(element->GetLiveWindow(), wxCheckBox))
            value = box->GetValue();
        else if (auto* button = wxDynamicCast(element->GetLiveWindow(), wxToggleButton))
            value = button->GetValue();
        EXPECT_TRUE(value);
        // A label applied without the user only relabels the control...
        wbProperty* label = element->GetProperties().FindProperty(wxT("Label"));
        label->SetValue(wxString(wxT("Quiet")));
        // Called directly because ChangeProperty stands for an edit by the user. The last
        // argument, false, says that no user is behind the change, so the element relabels the
        // existing control instead of making a new one.
        EXPECT_EQ(element->OnPropertyChanged(label, wxVariant(wxT("x")), false), 0);
        EXPECT_EQ(element->GetLiveWindow(), before.get());
        EXPECT_EQ(element->GetLiveWindow()->GetLabel(), wxT("Quiet"));
        // ...while the user's edit makes a new one, value and all.
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Label"), wxVariant(wxT("Edited"))), 0);
        // Null here means that the old window was destroyed, so the label checked next is on a new
        // control. That control must also show the initial value set earlier, and for the check
        // box still have three states.
        EXPECT_FALSE(before);
        ASSERT_NE(element->GetLiveWindow(), nullptr);
        EXPECT_EQ(element->GetLiveWindow()->GetLabel(), wxT("Edited"));
        if (auto* box = wxDynamicCast(element->GetLiveWindow(), wxCheckBox))
            EXPECT_TRUE(box->GetValue() && box->Is3State());
        else if (auto* button = wxDynamicCast(element->GetLiveWindow(), wxToggleButton))
        {
            EXPECT_TRUE(button->GetValue());
        }
    }

    // The context-help button is narrow and carries the context-help
    // identifier, though on the surface its control has any identifier.
    wbProxy* help = Add(wxT("wbContextHelpButtonProxy"), wxT("itemHelp"));
    // The dialog's other controls are already live, so only this one is created, directly under
    // the existing windows.
    ASSERT_TRUE(help->CreateLiveWindow(true));
    ASSERT_NE(wxDynamicCast(help->GetLiveWindow(), wxContextHelpButton), nullptr);
    EXPECT_EQ(help->GetLiveWindow()->GetSize().x, 20);
    EXPECT_NE(help->GetLiveWindow()->GetId(), wxID_CONTEXT_HELP);
    // Every property the window base lets through is none of its own.
    EXPECT_EQ(m_services.ChangeProperty(help, wxT("Default"), wxVariant(true)), 1);
}

// The width of 20 is meant in pixels. In a project that uses dialog units it has to be converted,
// or the button would come out wider than intended: where one horizontal unit is two pixels, 20
// pixels become 10 units.
TEST_F(ButtonFamilyTest, ContextHelpButtonIsNarrowInDialogUnitsToo)
{
    // Switched on before the element is made, since the default width is settled when the element
    // gets its properties.
    m_services.m_dialogUnits = true;
    wbProxy* help = Add(wxT("wbContextHelpButtonProxy"), wxT("itemHelp"));
    const long width = help->GetPropertyLong(wxT("Width"));
    EXPECT_LT(width, 20);
    EXPECT_EQ(width, m_dialog->ConvertDialogUnitsX(20, false));
}

// Compares whole pieces of generated code, including tabs and line ends, and then varies the
// target version, the extra pictures and the construction style. The elements keep their settings
// from one step to the next, so the order of the steps is part of the test.
TEST_F(ButtonFamilyTest, CreationCode)
{
    wbProxy* bitmap = Add(wxT("wbBitmapButtonProxy"), wxT("itemBitmapButton4"));
    wbProxy* help = Add(wxT("wbContextHelpButtonProxy"), wxT("itemContextHelpButton5"));
    wbProxy* toggle = Add(wxT("wbToggleButtonProxy"), wxT("itemToggleButton6"));
    m_services.m_hasProject = true;
    // The target decides which styles may be written. The state flags of the check box are marked
    // 2.5.0 in the property table, so 2.8.0 lets them through.
    m_services.m_target = wxT("2.8.0");
    // Rows for the same element add up: "Initial value=1" on the check box still expects
    // wxCHK_3STATE, because the row before it set that flag and nothing cleared it.
    struct Case
    {
        wbProxy* element;
        const char* setup;   // name=value (bool or text), or empty
        // A sum of bits, as the expected texts show. With 2 the construction and its setters are
        // written, 4 adds the line that puts the control in its sizer, and 1 wraps the identifier
        // in XRCID. So 6 is construction plus sizer, and 3 is construction with XRCID, though
        // wxID_CONTEXT_HELP is written bare even then.
        int flags;
        const char* code;
    } cases[] = {
        {m_check, "", 6,
         "\twxCheckBox* itemCheckBox3 = new wxCheckBox( itemDialog1, ID_CHECKBOX, _(\"Checkbox\"), "
         "wxDefaultPosition, wxDefaultSize, 0 );\n"
         "\titemCheckBox3->SetValue(false);\n"
         "\titemBoxSizer2->Add(itemCheckBox3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {m_check, "wxCHK_3STATE=1", 2,
         "\twxCheckBox* itemCheckBox3 = new wxCheckBox( itemDialog1, ID_CHECKBOX, _(\"Checkbox\"), "
         "wxDefaultPosition, wxDefaultSize, wxCHK_3STATE );\n"
         "\titemCheckBox3->SetValue(false);\n"},
        {m_check, "Initial value=1", 3,
         "\twxCheckBox* itemCheckBox3 = new wxCheckBox( itemDialog1, XRCID(\"ID_CHECKBOX\"), _(\"Checkbox\"), "
         "wxDefaultPosition, wxDefaultSize, wxCHK_3STATE );\n"
         "\titemCheckBox3->SetValue(true);\n"},
        {bitmap, "", 6,
         "\twxBitmapButton* itemBitmapButton4 = new wxBitmapButton( itemDialog1, ID_BITMAPBUTTON, wxNullBitmap, "
         "wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW );\n"
         "\titemBoxSizer2->Add(itemBitmapButton4, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {bitmap, "Default=1", 2,
         "\twxBitmapButton* itemBitmapButton4 = new wxBitmapButton( itemDialog1, ID_BITMAPBUTTON, wxNullBitmap, "
         "wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW );\n"
         "\titemBitmapButton4->SetDefault();\n"},
        {help, "", 6,
         "\twxContextHelpButton* itemContextHelpButton5 = new wxContextHelpButton( itemDialog1, "
         "wxID_CONTEXT_HELP, wxDefaultPosition, wxSize(20, -1), wxBU_AUTODRAW );\n"
         "\titemBoxSizer2->Add(itemContextHelpButton5, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {help, "Default=1", 3,
         "\twxContextHelpButton* itemContextHelpButton5 = new wxContextHelpButton( itemDialog1, "
         "wxID_CONTEXT_HELP, wxDefaultPosition, wxSize(20, -1), wxBU_AUTODRAW );\n"},
        {toggle, "Initial value=1", 6,
         "\twxToggleButton* itemToggleButton6 = new wxToggleButton( itemDialog1, ID_TOGGLEBUTTON, _(\"Toggle\"), "
         "wxDefaultPosition, wxDefaultSize, 0 );\n"
         "\titemToggleButton6->SetValue(true);\n"
         "\titemBoxSizer2->Add(itemToggleButton6, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
    };
    for (const Case& c : cases)
    {
        // Split at the equals sign: "wxCHK_3STATE=1" sets that flag to true, and any value other
        // than 1 sets it to false. An empty setup leaves the element as the rows before it left
        // it.
        wxString setup = c.setup;
        if (!setup.empty())
            c.element->SetPropertyBool(setup.BeforeFirst('='), setup.AfterFirst('=') == wxT("1"));
        EXPECT_EQ(c.element->GenerateCreationCode(c.flags), wxString(c.code)) << c.setup << " " << c.flags;
    }

    // The state flags are written only for targets that know them; the
    // two-state flag names itself though it has no bit.
    m_check->SetPropertyBool(wxT("wxCHK_ALLOW_3RD_STATE_FOR_USER"), true);
    // Older than the 2.5.0 of both flags, so neither is written and the style argument falls back
    // to 0, although both properties are set.
    m_services.m_target = wxT("2.4.2");
    EXPECT_NE(m_check->GenerateCreationCode(2).Find(wxT("wxDefaultSize, 0 );")), wxNOT_FOUND);
    m_services.m_target = wxT("3.2.0");
    EXPECT_NE(m_check->GenerateCreationCode(2).Find(wxT("wxCHK_3STATE|wxCHK_ALLOW_3RD_STATE_FOR_USER )")),
              wxNOT_FOUND);
    // The two-state and three-state flags share the group state-count, so choosing one clears the
    // other. The flag for the user's third state is outside the group and stays set, which is the
    // case the next check needs.
    EXPECT_EQ(m_services.ChangeProperty(m_check, wxT("wxCHK_2STATE"), wxVariant(true)), 0);
    EXPECT_FALSE(m_check->GetPropertyBool(wxT("wxCHK_3STATE")));
    // Two states leave the user no third to choose: the toolkit would
    // assert on that flag, so the code leaves it out.
    EXPECT_NE(m_check->GenerateCreationCode(2).Find(wxT("wxCHK_2STATE )")), wxNOT_FOUND);

    // Extra pictures: one pair of lines per state that has one, in order.
    bitmap->SetPropertyBool(wxT("Default"), false);
    bitmap->SetPropertyString(wxT("Bitmap (hover)"), wxT("hover.png"));
    wxString code = bitmap->GenerateCreationCode(2);
    // Three lines: the constructor call, the declaration of the bitmap variable and the setter
    // that uses it.
    EXPECT_EQ(code.Freq(wxT('\n')), 3u) << code;
    EXPECT_NE(code.Find(wxT("\twxBitmap itemBitmapButton4BitmapHover(")), wxNOT_FOUND) << code;
    EXPECT_TRUE(code.EndsWith(wxT("\titemBitmapButton4->SetBitmapHover(itemBitmapButton4BitmapHover);\n"))) << code;
    // Set after the hover picture, yet its setter must be written first: the lines follow the
    // fixed order of the states, not the order in which the pictures were assigned.
    bitmap->SetPropertyString(wxT("Bitmap (selected)"), wxT("down.png"));
    code = bitmap->GenerateCreationCode(2);
    EXPECT_LT(code.Find(wxT("->SetBitmapSelected(itemBitmapButton4BitmapSel);")),
              code.Find(wxT("->SetBitmapHover(")))
        << code;

    // Two-step construction where the project asks for it, except for the
    // context-help button.
    m_services.m_twoStep = true;
    // In two steps the object is made first and then built by a separate Create call, so that call
    // is the sign to look for.
    EXPECT_NE(toggle->GenerateCreationCode(2).Find(wxT("->Create( ")), wxNOT_FOUND);
    EXPECT_NE(bitmap->GenerateCreationCode(2).Find(wxT("->Create( ")), wxNOT_FOUND);
    // Searched without the space after the bracket, so that a Create call in any spacing would be
    // found.
    EXPECT_EQ(help->GenerateCreationCode(2).Find(wxT("->Create(")), wxNOT_FOUND);
}

// Goes through the texts a user reads, then the event tables, then the headers. In descriptions
// each underscore of an identifier is doubled, so ID_CHECKBOX appears as ID__CHECKBOX and
// __WXMSW__ as ____WXMSW____.
TEST_F(ButtonFamilyTest, DescriptionsEventsAndHeaders)
{
    wbProxy* bitmap = Add(wxT("wbBitmapButtonProxy"), wxT("itemBitmapButton4"));
    wbProxy* help = Add(wxT("wbContextHelpButtonProxy"), wxT("itemContextHelpButton5"));
    wbProxy* toggle = Add(wxT("wbToggleButtonProxy"), wxT("itemToggleButton6"));
    EXPECT_EQ(m_check->GetDescription(), wxT("'Checkbox' (ID__CHECKBOX) has default width, default height."));
    toggle->SetPropertyLong(wxT("Height"), 30);
    EXPECT_EQ(toggle->GetDescription(), wxT("'Toggle' (ID__TOGGLEBUTTON) has default width, height=30."));
    EXPECT_EQ(bitmap->GetDescription(),
              wxT("This bitmap button (ID__BITMAPBUTTON) has default width, default height, and the label will be "
                  "centred. The 3D look will be drawn automatically. There is no image assigned to this button."));
    // Three edits change three parts of the text: the sentence on the 3D look goes,
    // "bottom-aligned" joins "centred", and the sentence about a missing image gives way to the
    // file name.
    bitmap->SetPropertyBool(wxT("wxBU_AUTODRAW"), false);
    bitmap->SetPropertyBool(wxT("wxBU_BOTTOM"), true);
    bitmap->SetPropertyString(wxT("Bitmap"), wxT("go.png"));
    EXPECT_EQ(bitmap->GetDescription(),
              wxT("This bitmap button (ID__BITMAPBUTTON) has default width, default height, and the label will be "
                  "centred and bottom-aligned. The image used for this button is go.png."));
    EXPECT_EQ(help->GetDescription(),
              wxT("This wxContextHelpButton (wxID__CONTEXT__HELP) has width=20, default height, and the label will "
                  "be centred. The 3D look will be drawn automatically. It will be shown on all platforms."));
    // Several platforms are kept in one string, separated by commas. Naming any of them replaces
    // the sentence about all platforms.
    help->SetPropertyString(wxT("Platform"), wxT("__WXMSW__,__WXMAC__"));
    EXPECT_TRUE(help->GetDescription().EndsWith(
        wxT(" It will be shown only if one or more of ____WXMSW____,____WXMAC____ is defined.")));

    ExpectFirstEventRows({
        {m_check, wxEVT_CHECKBOX, "wxEVT_COMMAND_CHECKBOX_CLICKED", "EVT_CHECKBOX( %ID%, %FUNCTION% )",
         "This handler is called when the user clicks on the checkbox."},
        // The toggle button's own event, filed under the check box's name.
        {toggle, wxEVT_TOGGLEBUTTON, "wxEVT_COMMAND_CHECKBOX_CLICKED", "EVT_TOGGLEBUTTON( %ID%, %FUNCTION% )",
         "This handler is called when the user clicks on the toggle button."},
        {bitmap, wxEVT_BUTTON, "wxEVT_COMMAND_BUTTON_CLICKED", "EVT_BUTTON( %ID%, %FUNCTION% )",
         "This handler is called when the user clicks on the button."},
        {help, wxEVT_BUTTON, "wxEVT_COMMAND_BUTTON_CLICKED", "EVT_BUTTON( %ID%, %FUNCTION% )",
         "This handler is called when the user clicks on the button."},
    }, wxT("On%IDNAME%Click"));

    // Each header once, however many elements need it.
    Add(wxT("wbContextHelpButtonProxy"), wxT("itemContextHelpButton7"));
    // There are now two context-help buttons and two toggle buttons under the dialog, so a header
    // collected per element would be counted twice.
    Add(wxT("wbToggleButtonProxy"), wxT("itemToggleButton8"));
    wxArrayString includes;
    m_dialog->CollectHeaderIncludes(includes);
    for (const char* header : {"wx/cshelp.h", "wx/tglbtn.h"})
    {
        int count = 0;
        // The comparison counts as 1 or 0, so this adds up the entries equal to the header. A
        // total of 0, a header left out, fails just as a duplicate does.
        for (const wxString& include : includes)
            count += include == header;
        EXPECT_EQ(count, 1) << header;
    }
}

// The generated block hides the button at run time wherever none of its platforms is defined. A
// button for any platform needs no such block, so the text stays empty until "Platform" is edited.
TEST_F(ButtonFamilyTest, ContextHelpButtonHiddenOnOtherPlatforms)
{
    wbProxy* help = Add(wxT("wbContextHelpButtonProxy"), wxT("itemContextHelpButton4"));
    wxString block;
    GenerateContextHelpButtonCode(m_dialog, block);
    EXPECT_EQ(block, wxT("")) << "shown on any platform";
    help->SetPropertyString(wxT("Platform"), wxT("__WXMSW__,__WXMAC__"));
    GenerateContextHelpButtonCode(m_dialog, block);
    // The platform list turns into a negated condition: the two names become !(defined(__WXMSW__)
    // || defined(__WXMAC__)). Inside it the window is looked up before it is hidden, so a dialog
    // without that window is left alone.
    EXPECT_TRUE(block.StartsWith(wxT("#if !(defined(__WXMSW__) || defined(__WXMAC__))\n"
                                     "\tif (FindWindow(wxID_CONTEXT_HELP))\n\t{\n"
                                     "\t\tFindWindow(wxID_CONTEXT_HELP)->Show(false);\n")))
        << block;
    EXPECT_TRUE(block.EndsWith(wxT("\t}\n#endif\n"))) << block;
    // Only a context-help button with that identifier counts.
    help->SetPropertyLong(wxT("Id value"), 10100);
    // A fresh string, because block still holds the text from the step before.
    wxString none;
    // Only the number has changed; the platforms are still restricted and the identifier's name
    // was not touched. The empty result therefore shows that the numeric value decides.
    GenerateContextHelpButtonCode(m_dialog, none);
    EXPECT_EQ(none, wxT(""));
}
