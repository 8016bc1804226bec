// The properties that kinds define through the shared definitions: the
// top-level windows (dialog, frame, wizard, property sheet) and the two sash
// windows. Stored files keep properties in the order they are defined, so a
// kind's order and defaults must not move when its shared part changes.
#include <gtest/gtest.h>

#include "model/property.h"
#include "support/designfixture.h"

namespace
{
// Turns an element's property list into one string, so that order, defaults and categories are
// compared in a single step and a failure shows the whole list.
class KindPropertyOrderTest : public fwtest::DialogDesignTest
{
protected:
    // "name=default [category]" of every property that is not a style flag,
    // in order.
    static wxString Describe(wbProxy* element)
    {
        wxString text;
        const wbProperties& properties = element->GetProperties();
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            const wbProperty* p = properties.GetNth(i);
            // Flags are told by their style group, not by their category. Custom styles is in the
            // category Styles but has no group, so it stays in the text. The flags themselves are
            // not covered by this test.
            if (!p->GetStyleGroup().empty())
                continue;
            text += p->GetName() + wxT("=") + p->GetValueAsString();
            // A property with a category gives "Width=400 [Size]; ", one without gives "Id
            // value=-1; ".
            if (!p->GetCategory().empty())
                text += wxT(" [") + p->GetCategory() + wxT("]");
            text += wxT("; ");
        }
        return text;
    }
};

// The pieces below all end in a semicolon and a space, just as Describe ends each property, so
// they can be joined in any order without a separator.
const char kIdentity[] = "Id value=-1; ";
// This run is the same in all six kinds, so a change to it shows in every case at once.
const char kHelpAndGroups[] =
    "Help text=; Tooltip text=; Background colour=; Foreground colour=; Font=; Hidden=0; Enabled=1; "
    "Platform=<Any platform>; Data source= [Data Transfer]; Data class name= [Data Transfer]; "
    "Data class implementation filename= [Data Transfer]; Data class header filename= [Data Transfer]; "
    "Data class manager window= [Data Transfer]; ";
// Used by the four top-level kinds. The sash windows have their own file properties, in sashClass,
// without an XRC filename.
const char kFiles[] = "Implementation filename= [Class]; Header filename= [Class]; XRC filename= [Class]; ";
// The wizard is the one top-level kind here that does not have these.
const char kSize[] = "X=-1 [Size]; Y=-1 [Size]; Width=400 [Size]; Height=300 [Size]; ";
const char kSashes[] = "Sash left=0; Sash right=0; Sash top=0; Sash bottom=0; ";
const char kSashLayout[] = "Custom styles= [Styles]; X=-1 [Size]; Y=-1 [Size]; Width=100 [Size]; Height=100 [Size]; "
                           "AlignH=Centre [Sizer]; AlignV=Centre [Sizer]; Stretch factor=0 [Sizer]; Border=5 [Sizer]; "
                           "Custom arguments=; Custom ctor arguments=; Event sources=; ";
}  // namespace

TEST_F(KindPropertyOrderTest, EachKindKeepsItsPropertiesInStoredOrder)
{
    const wxString caption = wxT("Title=Dialog; ");
    // Kept apart from the caption because the wizard has its Bitmap property between the two.
    const wxString centreIconUnits = wxT("Centre=1; Icon=; Dialog units=0; ");
    // The same window name fills both Class and Base class, since a new sash window element starts
    // with the toolkit's class as its own.
    auto sashClass = [](const wxString& window) {
        return wxT("Name=; Class=") + window + wxT(" [Class]; Base class=") + window +
               wxT(" [Class]; External implementation=1 [Class]; Separate files=0 [Class]; "
                   "Implementation filename= [Class]; Header filename= [Class]; Member variable name=; ");
    };
    // Some pieces are wrapped in wxString because two plain character arrays cannot be joined with
    // a plus sign; one operand has to be a string object.
    struct Case
    {
        const char* kind;
        bool inSizer;
        wxString expected;
    } cases[] = {
        {"wbDialogProxy", false,
         wxT("Id name=ID_DIALOG; ") + wxString(kIdentity) +
             wxT("Class=Dialog [Class]; Base class=wxDialog [Class]; Window kind=wxDialog [Class]; ") + kFiles +
             caption + centreIconUnits + kHelpAndGroups +
             wxT("Texture=; Texture style=Tiled; Custom styles= [Styles]; Fit to content=1 [Sizer]; ") + kSize +
             wxT("AUI manager=0 [AUI]; Event sources=; ")},
        {"wbFrameProxy", false,
         wxT("Id name=ID_FRAME; ") + wxString(kIdentity) + wxT("Class=Frame [Class]; Base class=wxFrame [Class]; ") +
             kFiles + caption + centreIconUnits + kHelpAndGroups +
             wxT("Custom styles= [Styles]; Fit to content=0 [Sizer]; ") + kSize +
             wxT("AUI manager=0 [AUI]; Event sources=; ")},
        {"wbWizardProxy", false,
         wxT("Id name=ID_WIZARD; ") + wxString(kIdentity) +
             wxT("Class=Wizard [Class]; Base class=wxWizard [Class]; ") + kFiles + caption +
             wxT("Bitmap=wizard.png; ") + centreIconUnits + kHelpAndGroups +
             wxT("Event sources=; Custom styles= [Styles]; ")},
        {"wbPropertySheetDialogProxy", false,
         wxT("Id name=ID_DIALOG; ") + wxString(kIdentity) +
             wxT("Class=PropertySheetDialog [Class]; Base class=wxPropertySheetDialog [Class]; ") + kFiles +
             caption + centreIconUnits + wxT("wxOK=1; wxCANCEL=1; wxHELP=1; ") + kHelpAndGroups +
             wxT("Custom styles= [Styles]; Fit to content=1 [Sizer]; ") + kSize + wxT("Event sources=; ")},
        {"wbSashWindowProxy", true,
         wxT("Id name=ID_SASHWINDOW; ") + wxString(kIdentity) + sashClass(wxT("wxSashWindow")) +
             kSashes + kHelpAndGroups + kSashLayout},
        {"wbSashLayoutWindowProxy", true,
         wxT("Id name=ID_SASHLAYOUTWINDOW; ") + wxString(kIdentity) + sashClass(wxT("wxSashLayoutWindow")) + kSashes +
             wxT("Alignment=wxLAYOUT_TOP; Orientation=wxLAYOUT_HORIZONTAL; ") +
             kHelpAndGroups + kSashLayout},
    };
    wbProxy* sizer = AddSizer();
    for (const Case& c : cases)
    {
        // The sash windows are made inside the sizer, the top-level kinds without a parent.
        wbProxy* element = fwtest::MakeElement(c.kind, c.inSizer ? sizer : nullptr);
        ASSERT_NE(element, nullptr) << c.kind;
        // The whole text is compared, so a property that is added, dropped, moved or given another
        // default fails here, even one that nobody thought to list.
        EXPECT_EQ(Describe(element), c.expected) << c.kind;
        // Elements without a parent have to be deleted here; the others stay with the sizer they
        // were made in.
        if (!c.inSizer)
            element->DeleteRecursively(false);
    }
}
