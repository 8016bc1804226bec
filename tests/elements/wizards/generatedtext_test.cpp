// The text the wizard and property-sheet elements generate, for the target
// toolkit versions that change it.
#include <gtest/gtest.h>

#include "codegen/classcode.h"
#include "codegen/elementcode.h"
#include "model/genflags.h"
#include "wizardfixture.h"

namespace
{
// The checks compare fragments of generated source with literal text, tabs, spaces and newlines
// included; nothing here is compiled. A test builds a small design under a root element, sets the
// target toolkit version in the shared m_data and asks the element for its text. The version is
// read at generation time, so a loop can switch targets on one design without building it again.
class GeneratedTextTest : public fwtest::TopLevelDesignTest
{
protected:
    // Starts from an empty string on each call, so text made for an earlier case cannot satisfy a
    // later check.
    wxString CreateBody(wbProxy* element, int flags = wbGEN_CPP)
    {
        wxString body;
        element->GenerateCreateBody(body, flags);
        return body;
    }
};

TEST_F(GeneratedTextTest, WizardCreatePassesTheStyleUnlessDefaultOrTooOld)
{
    auto* wizard = MakeRoot<wbWizardProxy>(wxT("wbWizardProxy"), wxT("MyWizard"));
    wizard->SetPropertyString(wxT("Bitmap"), wxString());
    // The lead stops right after pos, where the cases begin to differ. The caption goes through
    // GenerateStringLiteral, so the expected text has the same literal form as the generated one.
    const wxString lead = wxT("\twxWizard::Create( parent, id, ") + GenerateStringLiteral(wizard, wxT("Dialog")) +
                          wxT(", wizardBitmap, pos");
    // The order of the flags is part of the match. The loop below switches the last four;
    // wxDEFAULT_DIALOG_STYLE is expected with them and is not switched here.
    const wxString styles = wxT("wxDEFAULT_DIALOG_STYLE|wxCAPTION|wxRESIZE_BORDER|wxSYSTEM_MENU|wxCLOSE_BOX");
    // The ending holds what follows pos, and its spacing counts. With the four flags set, 3.2.0
    // gives "pos, wxDEFAULT_DIALOG_STYLE|... );" while 2.4.2 gives "pos);". With the flags off,
    // both give "pos );". An empty target and <Any> are expected to act like a recent version.
    struct Case
    {
        const wxChar* target;
        bool defaultOnly;
        wxString ending;
    } cases[] = {
        {wxT("3.2.0"), false, wxT(", ") + styles + wxT(" );\n\n")},
        {wxT("<Any>"), false, wxT(", ") + styles + wxT(" );\n\n")},
        {wxT(""), false, wxT(", ") + styles + wxT(" );\n\n")},
        {wxT("2.4.2"), false, wxT(");\n\n")},
        {wxT("3.2.0"), true, wxT(" );\n\n")},
        {wxT("<Any>"), true, wxT(" );\n\n")},
        {wxT("2.4.2"), true, wxT(" );\n\n")},
    };
    for (const Case& c : cases)
    {
        // The wizard and m_data outlive a round of the loop, so the target and the four flags are
        // set again for every case.
        m_data.m_targetWxVersion = c.target;
        for (const wxChar* flag : {wxT("wxCAPTION"), wxT("wxRESIZE_BORDER"), wxT("wxSYSTEM_MENU"), wxT("wxCLOSE_BOX")})
            wizard->SetPropertyBool(flag, !c.defaultOnly);
        const wxString body = CreateBody(wizard);
        wxString expected = lead + c.ending;
        // A flag made for later toolkits leaves the style of an older one.
        if (wxString(c.target) == wxT("2.4.2") && !c.defaultOnly)
            expected = lead + wxT(");\n\n");
        EXPECT_TRUE(body.Contains(expected)) << c.target << "\n" << body;
        // wxWizard reads wxWIZARD_EX_HELPBUTTON while it is being created, so the extra style has
        // to come first in the body. StartsWith pins that place for every target, where Contains
        // would accept the line after Create.
        EXPECT_TRUE(body.StartsWith(wxT("\tSetExtraStyle(wxWS_EX_BLOCK_EVENTS|wxWIZARD_EX_HELPBUTTON);\n")))
            << body;
    }
    // Loaded from a resource, the wizard only takes its parent.
    EXPECT_TRUE(CreateBody(wizard, wbGEN_XRC).Contains(wxT("\tSetParent(parent);\n\tCreateControls();\n")));
}

// The change of form lies between 2.5.4 and 2.6.0, and 2.6.0 itself already gets the newer one.
// <Any> counts as newer too.
TEST_F(GeneratedTextTest, OlderTargetsGetTheOlderRunAndPageForms)
{
    auto* wizard = MakeRoot<wbWizardProxy>(wxT("wbWizardProxy"), wxT("MyWizard"));
    // The variable names are set by hand because the expected lines spell them out.
    wizard->SetCodeVariable(wxT("itemWizard1"));
    wbProxy* page = Add(wxT("wbWizardPageProxy"), wizard, wxT("PageA"));
    page->SetCodeVariable(wxT("itemWizardPageSimple2"));
    struct Case
    {
        const wxChar* target;
        bool older;
    } cases[] = {{wxT("2.5.4"), true}, {wxT("2.6.0"), false}, {wxT("<Any>"), false}, {wxT("3.2.0"), false}};
    for (const Case& c : cases)
    {
        m_data.m_targetWxVersion = c.target;
        // Three texts depend on the target: the wizard's own member functions, the creation of its
        // controls in C++, and the code that loads them from a resource.
        const wxString run = wizard->GenerateMemberFunctionDefinitions(false, nullptr);
        const wxString controls = wizard->GenerateXRCLoadingCode(wbGEN_CPP | wbGEN_PLACEMENT);
        const wxString loading = wizard->GenerateXRCLoadingCode(wbGEN_XRC | wbGEN_PLACEMENT);
        // Comparing Contains with c.older checks both directions. For 2.5.4 the wxWindowListNode
        // line must be there and the compatibility_iterator line must not; for 3.2.0 it is the
        // reverse. A text with both forms, or with neither, fails.
        EXPECT_EQ(run.Contains(wxT("\twxWindowListNode* node = GetChildren().GetFirst();\n")), c.older) << run;
        EXPECT_EQ(run.Contains(wxT("\twxWindowList::compatibility_iterator node = GetChildren().GetFirst();\n")),
                  !c.older)
            << run;
        EXPECT_EQ(controls.Contains(wxT("\titemWizard1->FitToPage(itemWizardPageSimple2);\n")), c.older) << controls;
        EXPECT_EQ(controls.Contains(wxT("\titemWizard1->GetPageAreaSizer()->Add(itemWizardPageSimple2);\n")),
                  !c.older)
            << controls;
        EXPECT_EQ(loading.Contains(wxT("wxWindowList::compatibility_iterator node = GetChildren().GetFirst()")),
                  !c.older)
            << loading;
        // This spelling of the node type must not appear for any target, 2.5.4 included.
        EXPECT_FALSE(loading.Contains(wxT("wxWindowList::Node*"))) << loading;
    }
}

// wxWizardPageSimple stores its neighbours and can be chained; a plain wxWizardPage has to answer
// GetPrev and GetNext itself. The middle of three pages is made the plain kind, which shows that
// the chain steps over it.
TEST_F(GeneratedTextTest, PagesChainOnlyTheSimpleOnesAndStubTheOthers)
{
    auto* wizard = MakeRoot<wbWizardProxy>(wxT("wbWizardProxy"), wxT("MyWizard"));
    wizard->SetCodeVariable(wxT("itemWizard1"));
    const wxChar* names[] = {wxT("PageA"), wxT("PageB"), wxT("PageC")};
    // The variables become page2, page3 and page4, for PageA, PageB and PageC in that order.
    int n = 2;
    for (const wxChar* name : names)
        Add(wxT("wbWizardPageProxy"), wizard, name)->SetCodeVariable(wxString::Format(wxT("page%d"), n++));
    wbProxy* b = wizard->GetChild(1);
    // Changing the kind through the services also moves the base class along, which the next check
    // relies on. A result of 0 is what the change is expected to return.
    EXPECT_EQ(m_services.ChangeProperty(b, wxT("Window kind"), wxVariant(wxT("wxWizardPage"))), 0);
    EXPECT_EQ(b->GetPropertyString(wxT("Base class")), wxT("wxWizardPage"));
    const wxString controls = wizard->GenerateXRCLoadingCode(wbGEN_CPP | wbGEN_PLACEMENT);
    // One unbroken string is matched, so a line about page3 between the two blocks would fail the
    // test. When the generated code runs, lastPage is NULL at the first test and nothing is
    // chained; at the second it is page2, which gets joined to page4.
    EXPECT_TRUE(controls.Contains(wxT("\twxWizardPageSimple* lastPage = NULL;\n"
                                      "\tif (lastPage)\n\t\twxWizardPageSimple::Chain(lastPage, page2);\n"
                                      "\tlastPage = page2;\n"
                                      "\tif (lastPage)\n\t\twxWizardPageSimple::Chain(lastPage, page4);\n"
                                      "\tlastPage = page4;\n")))
        << controls;
    // Left out of the chain, the plain page is still created with the wizard as its parent.
    EXPECT_TRUE(controls.Contains(wxT("\tPageB* page3 = new PageB( itemWizard1 );\n"))) << controls;

    wxString body;
    b->GenerateCreateBody(body, wbGEN_CPP);
    // The two base classes have different Create signatures: the simple one also takes the
    // previous and next page. Both are passed as NULL there, since Chain sets the links later.
    EXPECT_TRUE(body.Contains(wxT("\twxWizardPage::Create( parent, wizardBitmap );\n\n"))) << body;
    body.clear();
    wizard->GetChild(0)->GenerateCreateBody(body, wbGEN_CPP);
    EXPECT_TRUE(body.Contains(wxT("\twxWizardPageSimple::Create( parent, NULL, NULL, wizardBitmap );\n\n"))) << body;
    // The simple page inherits working GetPrev and GetNext, so no definitions are expected. In
    // wxWizardPage both are pure virtual, and without the stubs checked below PageB could not be
    // instantiated.
    EXPECT_TRUE(wizard->GetChild(0)->GenerateMemberFunctionDefinitions(false, nullptr).empty());
    const wxString stubs = b->GenerateMemberFunctionDefinitions(false, nullptr);
    EXPECT_TRUE(stubs.Contains(wxT("PageB::GetPrev() const\n{\n\t// TODO: return the previous page\n\treturn NULL;\n}\n")))
        << stubs;
    EXPECT_TRUE(stubs.Contains(wxT("PageB::GetNext() const\n{\n\t// TODO: return the next page\n\treturn NULL;\n}\n")))
        << stubs;

    // A custom base class is the user's and stays.
    b->SetPropertyString(wxT("Base class"), wxT("MyPageBase"));
    // The same kind of change replaced the base class earlier in this test, when it still had its
    // default; here it must leave the name alone.
    m_services.ChangeProperty(b, wxT("Window kind"), wxVariant(wxT("wxWizardPageSimple")));
    EXPECT_EQ(b->GetPropertyString(wxT("Base class")), wxT("MyPageBase"));
}

TEST_F(GeneratedTextTest, SheetCreateInItsOrderAndIconsNumberedByPage)
{
    auto* sheet = MakeRoot<wbPropertySheetDialogProxy>(wxT("wbPropertySheetDialogProxy"), wxT("MySheet"));
    sheet->SetCodeVariable(wxT("itemPropertySheetDialog1"));
    EXPECT_EQ(sheet->GetPropertyString(wxT("Base class")), wxT("wxPropertySheetDialog"));
    // With the property empty, the class name has to fall back to the toolkit's own class.
    sheet->SetPropertyString(wxT("Base class"), wxString());
    EXPECT_EQ(sheet->GetWxClassName(), wxT("wxPropertySheetDialog"));
    wxString body;
    sheet->GenerateCreateBody(body, wbGEN_CPP);
    // The whole body is compared, so the order is fixed as well. The sheet style must precede
    // Create, which builds the book control from it. Buttons need the created dialog as their
    // parent, and LayoutDialog comes after CreateControls so that it measures the finished pages.
    EXPECT_EQ(body, wxT("\tSetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY|wxWS_EX_BLOCK_EVENTS);\n"
                        "\tSetSheetStyle(wxPROPSHEET_DEFAULT);\n"
                        "\twxPropertySheetDialog::Create( parent, id, caption, pos, size, style );\n\n"
                        "\tCreateButtons(wxOK|wxCANCEL|wxHELP);\n"
                        "\tCreateControls();\n"
                        "\tLayoutDialog();\n"
                        "\tCentre();\n"));
    body.clear();
    sheet->GenerateCreateBody(body, wbGEN_XRC);
    EXPECT_FALSE(body.Contains(wxT("CreateButtons"))) << body;
    EXPECT_TRUE(body.Contains(wxT("\tSetParent(parent);\n"))) << body;

    // The empty icon in the middle makes page numbers and image numbers drift apart: the pages are
    // 0, 1 and 2, but the images are 0 and 1.
    const wxChar* icons[] = {wxT("one.png"), wxT(""), wxT("three.png")};
    int n = 2;
    for (const wxChar* icon : icons)
    {
        wbProxy* page = Add(wxT("wbPanelProxy"), sheet);
        page->SetCodeVariable(wxString::Format(wxT("itemPanel%d"), n++));
        wbPropertySheetDialogProxy::DefinePageProperties(page);
        page->SetPropertyString(wbPROP_TAB_ICON, icon);
    }
    const wxString controls = sheet->GenerateXRCLoadingCode(wbGEN_CPP | wbGEN_PLACEMENT);
    const wxString tab = GenerateStringLiteral(sheet, wxT("Tab"));
    // The list is sized for the 2 pages that have an icon, not for the 3 pages.
    EXPECT_TRUE(controls.Contains(wxT("\twxImageList* itemPropertySheetDialog1ImageList = new wxImageList(16, 16, "
                                      "true, 2);\n")))
        << controls;
    EXPECT_TRUE(controls.Contains(wxT("\t\twxIcon itemPropertySheetDialog1Icon0(GetIconResource(wxT(\"one.png\")));\n")))
        << controls;
    // The icon variable carries the page's number, so the third page gives Icon2 although its
    // picture is the second in the list.
    EXPECT_TRUE(controls.Contains(wxT("\t\twxIcon itemPropertySheetDialog1Icon2(GetIconResource(wxT(\"three.png\")));\n")))
        << controls;
    EXPECT_TRUE(controls.Contains(wxT("\tGetBookCtrl()->AddPage(itemPanel2, ") + tab + wxT(", false, 0);\n"))) << controls;
    // Without an icon the call ends after the label, and AddPage falls back on its defaults: not
    // selected and no image.
    EXPECT_TRUE(controls.Contains(wxT("\tGetBookCtrl()->AddPage(itemPanel3, ") + tab + wxT(");\n"))) << controls;
    // The third page asks for image 1, its place in the list. Using its page number 2 would point
    // past the end.
    EXPECT_TRUE(controls.Contains(wxT("\tGetBookCtrl()->AddPage(itemPanel4, ") + tab + wxT(", false, 1);\n"))) << controls;
    // AssignImageList hands the list over to the book control, which deletes it; the generated
    // code needs no delete of its own.
    EXPECT_TRUE(controls.Contains(wxT("\tGetBookCtrl()->AssignImageList(itemPropertySheetDialog1ImageList);\n")))
        << controls;
}
}  // namespace
