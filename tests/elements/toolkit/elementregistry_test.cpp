// Element classes are made by the name a project file stores: every class
// the source defines is registered, every kind of the catalogue makes its
// class, and every registered name makes exactly its class.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/regex.h>

#include <memory>
#include <set>

#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/proxy.h"
#include "support/testsupport.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

namespace
{
// The element classes the source defines as makeable by name: every
// dynamic class under elements/.
std::set<wxString> ElementClassesInSource()
{
    std::set<wxString> names;
    wxArrayString files;
    wxDir::GetAllFiles(fwtest::SourceDir() + wxT("/elements"), &files, wxT("*.cpp"));
    wxRegEx implement(wxT("wxIMPLEMENT_DYNAMIC_CLASS\\(\\s*([A-Za-z0-9_]+)\\s*,"));
    for (const wxString& file : files)
    {
        wxString text = wxString::FromUTF8(fwtest::ReadBytes(file));
        while (implement.Matches(text))
        {
            size_t start = 0, length = 0;
            implement.GetMatch(&start, &length, 0);
            names.insert(implement.GetMatch(text, 1));
            text = text.Mid(start + length);
        }
    }
    return names;
}

std::unique_ptr<wbProxy> Made(const wxString& className)
{
    return std::unique_ptr<wbProxy>(wbCreateElement(className));
}
}  // namespace

TEST(ElementRegistry, EveryElementClassOfTheSourceIsRegistered)
{
    const std::set<wxString> defined = ElementClassesInSource();
    // The scan itself works: a few classes every build has.
    for (const char* known : {"wbDialogProxy", "wbButtonProxy", "wbBoxSizerProxy"})
        EXPECT_EQ(defined.count(known), 1u) << known;
    for (const wxString& name : defined)
    {
        // The folder also holds the surface's own windows (emulators and
        // the like): only element classes need registering.
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        if (info && !info->IsKindOf(wxCLASSINFO(wbProxy)))
            continue;
        EXPECT_TRUE(wbIsElementClassRegistered(name)) << name << " is defined but not registered";
    }
}

TEST(ElementRegistry, EveryRegisteredNameMakesExactlyItsClass)
{
    const wxArrayString names = wbGetRegisteredElementClasses();
    ASSERT_FALSE(names.empty());
    for (const wxString& name : names)
    {
        std::unique_ptr<wbProxy> element = Made(name);
        ASSERT_NE(element, nullptr) << name;
        EXPECT_EQ(wxString(element->GetClassInfo()->GetClassName()), name);
        // The copy is of the same class, as the clipboard and undo need.
        std::unique_ptr<wbProxy> copy(element->Clone());
        EXPECT_EQ(copy->GetClassInfo(), element->GetClassInfo()) << name;
    }
}

TEST(ElementRegistry, UnknownAndAbstractNamesMakeNothing)
{
    for (const char* name : {"", "wbNoSuchProxy", "wbSizerProxy", "wbProxy", "wxButton", "wbDialogDocument"})
    {
        EXPECT_FALSE(wbIsElementClassRegistered(name)) << name;
        EXPECT_EQ(Made(name), nullptr) << name;
    }
}

TEST(ElementRegistry, RegisteringAgainChangesNothing)
{
    const wxArrayString before = wbGetRegisteredElementClasses();
    wbRegisterElementClass(wxT("wbNoSuchProxy"), nullptr);
    wbRegisterElementClass(wxEmptyString, []() -> wbProxy* { return nullptr; });
    EXPECT_EQ(wbGetRegisteredElementClasses(), before);
}

namespace
{
// Documents stand for their element and nothing else.
class DocumentElements : public wbModelServices
{
public:
    DocumentElements() { wbSetModelServices(this); }
    ~DocumentElements() override { wbSetModelServices(nullptr); }
    wbProxy* GetDocumentElement(pmDocument* document) override { return reinterpret_cast<wbProxy*>(document); }
    // Kinds that need a class of their own are given one.
    bool RunDerivedClassDialog(wbProxy*, wxWindow*, const wxString&, wbDerivedClassChoice& choice) override
    {
        choice.m_className = wxT("MyOwnClass");
        return true;
    }
};
}  // namespace

TEST(ElementRegistry, EveryKindOfTheCatalogueMakesItsRegisteredClass)
{
    DocumentElements services;
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    const std::set<wxString> defined = ElementClassesInSource();
    const wbElementKindList& kinds = wbGetElementKinds();
    ASSERT_FALSE(kinds.empty());
    std::set<int> made;
    for (const wbElementKind& kind : kinds)
    {
        SCOPED_TRACE(kind.GetId());
        const wbKindParentRule rule = kind.GetCreation().parentRule;
        // Top-level kinds come with a document of their own (tested with
        // the element commands).
        if (rule == wbPARENT_NEW_DOCUMENT)
            continue;
        const wxString className = kind.GetClassName();
        for (const wxString& name : {className, wxString::FromUTF8(kind.GetCreation().alternativeClass)})
            if (defined.count(name))
            {
                EXPECT_TRUE(wbIsElementClassRegistered(name)) << name << " is defined but not registered";
            }
        if (!wbIsElementClassRegistered(className))
            continue;
        if (rule == wbPARENT_TOOLBAR || rule == wbPARENT_TOOLBAR_DOCUMENT)
        {
            // No toolbar element yet to put it in: made by its name.
            EXPECT_TRUE(Made(className)->IsExactlyClass(className));
            continue;
        }
        wbProxy* element = nullptr;
        ASSERT_TRUE(catalogue.CreateElement(wbSTANDARD_TOOLKIT_NAME, kind.GetId(), nullptr, element));
        std::unique_ptr<wbProxy> owned(element);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsExactlyClass(className)) << element->GetClassInfo()->GetClassName();
        made.insert(kind.GetId());
    }
    // A button, a panel, sizers, the radio and the static controls are made
    // at the least.
    for (int id : {1300, 1322, 1359, 1360, 1366, 1313, 1314, 1315, 1316, 1317, 1318})
        EXPECT_EQ(made.count(id), 1u) << id;
}

// The XRC classes each kind declares: found by their names and aliases,
// inside a resource or as one, and under the parent their kind needs.
TEST(ElementRegistry, KindsAreFoundByTheXRCClassesTheyRead)
{
    std::unique_ptr<wbProxy> menu = Made(wxT("wbMenuProxy"));
    std::unique_ptr<wbProxy> toolBar = Made(wxT("wbToolBarProxy"));
    std::unique_ptr<wbProxy> sizer = Made(wxT("wbBoxSizerProxy"));
    std::unique_ptr<wbProxy> wizard = Made(wxT("wbWizardProxy"));
    ASSERT_TRUE(menu && toolBar && sizer && wizard);
    const struct
    {
        const char* xrcClass;
        wbProxy* parent;
        bool topLevel;
        const char* elementClass;  // empty: no kind reads it there
    } cases[] = {
        {"wxButton", sizer.get(), false, "wbButtonProxy"},
        {"wxCheckList", sizer.get(), false, "wbCheckListBoxProxy"},
        {"wxGenericDirCtrl", nullptr, false, "wbDirCtrlProxy"},
        {"wxWizardPageSimple", wizard.get(), false, "wbWizardPageProxy"},
        // The loader makes a page only inside a wizard.
        {"wxWizardPage", sizer.get(), false, ""},
        {"sizeritem", sizer.get(), false, "wbSpacerProxy"},
        {"wxPanel", sizer.get(), false, "wbPanelProxy"},
        {"wxPanel", nullptr, true, "wbDialogProxy"},
        {"wxDialog", sizer.get(), false, ""},
        {"wxMDIChildFrame", nullptr, true, "wbFrameProxy"},
        {"wxMenu", nullptr, true, "wbStandaloneMenuProxy"},
        {"wxMenu", sizer.get(), false, "wbMenuProxy"},
        {"wxMenu", menu.get(), false, "wbSubmenuProxy"},
        {"wxMenuBar", nullptr, true, "wbStandaloneMenuBarProxy"},
        {"separator", menu.get(), false, "wbMenuSeparatorProxy"},
        {"separator", toolBar.get(), false, "wbToolBarSeparatorProxy"},
        {"separator", sizer.get(), false, ""},
        {"unknown", sizer.get(), false, "wbForeignCtrlProxy"},
        {"wxbutton", sizer.get(), false, ""},
        {"", sizer.get(), false, ""},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(wxString::Format(wxT("%s %s"), entry.xrcClass, entry.topLevel ? wxT("resource") : wxT("object")));
        const wbXRCReading* reading = wbFindXRCReading(entry.xrcClass, entry.parent, entry.topLevel);
        EXPECT_EQ(reading ? reading->m_elementClass : wxString(), wxString(entry.elementClass));
        if (reading) {
            EXPECT_TRUE(wbIsElementClassRegistered(reading->m_elementClass));
        }
    }
    // The classes no kind names: the foreign control for any, and the
    // custom elements for the definitions' classes.
    ASSERT_NE(wbFindXRCReadingWithFlag(wbXRC_ANY_CLASS), nullptr);
    EXPECT_EQ(wbFindXRCReadingWithFlag(wbXRC_ANY_CLASS)->m_elementClass, wxString(wxT("wbForeignCtrlProxy")));
    ASSERT_NE(wbFindXRCReadingWithFlag(wbXRC_CUSTOM_CONTROL), nullptr);
    EXPECT_EQ(wbFindXRCReadingWithFlag(wbXRC_CUSTOM_CONTROL)->m_elementClass, wxString(wxT("wbCustomCtrlProxy")));
    ASSERT_NE(wbFindXRCReadingWithFlag(wbXRC_CUSTOM_BOOK), nullptr);
    EXPECT_EQ(wbFindXRCReadingWithFlag(wbXRC_CUSTOM_BOOK)->m_elementClass, wxString(wxT("wbCustomBookProxy")));
}
