// Elements being read take their property set from the first element of
// their class made in the same context. For every registered element class, the shared set must equal what the class defines itself, in
// each context the definitions read: no parent, a sizer or a dialog as
// parent, another default border.
#include <gtest/gtest.h>

#include <memory>

#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/proxy.h"

namespace
{
// Stands in as the model services for as long as it lives. The destructor sets null and does not
// restore earlier services, so two of these must not overlap. Each test declares it first, so it
// is destroyed after the elements.
class SpacingServices : public wbModelServices
{
public:
    SpacingServices() { wbSetModelServices(this); }
    ~SpacingServices() override { wbSetModelServices(nullptr); }
    wxString GetGlobalDefault(const wxString& name) override
    {
        // Only the border size can have a value; any other name, or an unset m_border, gives an
        // empty string.
        return name == wxT("Border size") ? m_border : wxString();
    }
    wxString m_border;
};

struct DeleteElement
{
    void operator()(wbProxy* element) const { element->DeleteRecursively(false); }
};
using ElementPtr = std::unique_ptr<wbProxy, DeleteElement>;

// The pointer is empty when the class cannot be created, so callers test it before use. An empty
// pointer never runs the deleter.
ElementPtr Make(const wxString& className)
{
    return ElementPtr(wbCreateElement(className));
}

wxArrayString ElementClasses()
{
    return wbGetRegisteredElementClasses();
}

// Compares the sets place by place, so order counts as well as content. The lookup by name must
// return the very object at that place, which also catches a stale index or a repeated name. The
// count is asserted first because the loop uses the same index in both sets; a failure there
// leaves only this helper, and the caller goes on.
void ExpectSameSet(const wbProperties& expected, const wbProperties& actual, const wxString& what)
{
    ASSERT_EQ(actual.GetCount(), expected.GetCount()) << what;
    for (size_t i = 0; i < expected.GetCount(); ++i)
    {
        const wbProperty* e = expected.GetNth(i);
        const wbProperty* a = actual.GetNth(i);
        EXPECT_TRUE(*a == *e) << what << ": " << e->GetName() << " / " << a->GetName();
        EXPECT_EQ(actual.FindProperty(e->GetName()), a) << what << ": " << e->GetName();
    }
}
}  // namespace

// DefineProperties, called directly, gives the reference set; two more elements of the class go
// through InitialiseProperties and must match it. The second can take what the first left behind,
// so both making and reusing a shared set are covered.
TEST(SharedDefinitions, EveryElementClassReadsTheSetItWouldDefine)
{
    SpacingServices services;
    // Sets kept from earlier tests in the same process would otherwise be reused here.
    wbProxy::ForgetSharedDefinitions();
    const wxArrayString classes = ElementClasses();
    // Without a lower limit, an empty registry would let the loops pass without checking anything.
    ASSERT_GT(classes.size(), 20u);

    ElementPtr sizer = Make(wxT("wbBoxSizerProxy"));
    ElementPtr dialog = Make(wxT("wbDialogProxy"));
    ASSERT_TRUE(sizer && dialog);
    sizer->InitialiseProperties(nullptr);
    dialog->InitialiseProperties(nullptr);

    // The shared sets are not forgotten between the two rounds, so a set made with no border
    // default must not be handed out once the default is 8.
    for (const wxString& border : {wxString(), wxString(wxT("8"))})
    {
        services.m_border = border;
        // The cast gives the list one element type; a bare nullptr beside wbProxy pointers would
        // not compile.
        for (wbProxy* parent : {static_cast<wbProxy*>(nullptr), sizer.get(), dialog.get()})
        {
            for (const wxString& name : classes)
            {
                const wxString what = name + wxT(" under ") +
                                      (parent ? parent->GetClassInfo()->GetClassName() : wxT("nothing")) +
                                      wxT(", border ") + border;
                ElementPtr defined = Make(name);
                if (!defined)
                    continue;   // an abstract class
                defined->DefineProperties(parent);

                ElementPtr first = Make(name);
                ElementPtr second = Make(name);
                first->InitialiseProperties(parent);
                second->InitialiseProperties(parent);
                ExpectSameSet(defined->GetProperties(), first->GetProperties(), what);
                ExpectSameSet(defined->GetProperties(), second->GetProperties(), what);

                // The copies share their definitions; their values are their own.
                const wbProperties& a = first->GetProperties();
                const wbProperties& b = second->GetProperties();
                // Comparing addresses proves the definition is one shared object, where equal
                // contents could also come from two copies.
                for (size_t i = 0; i < a.GetCount(); ++i)
                    EXPECT_EQ(&a.GetNth(i)->GetDefinition(), &b.GetNth(i)->GetDefinition()) << what;
                if (wbProperty* label = b.FindProperty(wxT("Id name")))
                {
                    // Changes the second element only after the sets were compared, since the new
                    // value would make them differ.
                    label->SetValue(wxString(wxT("ID_CHANGED")));
                    EXPECT_NE(a.GetPropertyString(wxT("Id name")), wxT("ID_CHANGED")) << what;
                }
                // Not every class has a border, hence the lookup first. The text "8" from the
                // services must arrive as the number 8.
                if (border == wxT("8") && a.FindProperty(wxT("Border")))
                {
                    EXPECT_EQ(a.GetPropertyLong(wxT("Border")), 8) << what;
                }
            }
        }
    }
}

TEST(SharedDefinitions, AnElementAddingItsOwnPropertiesLeavesTheOthersAlone)
{
    SpacingServices services;
    wbProxy::ForgetSharedDefinitions();
    ElementPtr first = Make(wxT("wbButtonProxy"));
    ElementPtr second = Make(wxT("wbButtonProxy"));
    ASSERT_TRUE(first && second);
    first->InitialiseProperties(nullptr);
    second->InitialiseProperties(nullptr);
    // Taken before the edits: the second element gains one property and loses one, so its own
    // count would end up the same and show nothing.
    const size_t count = first->GetProperties().GetCount();

    // A property of one element only, a changed definition, a removal.
    second->GetProperties().AddProperty(new wbProperty(wxT("help"), wxVariant(3L, wxT("Own"))), wxT("Label"));
    // Both elements start from the same definition of this property, so the added choice must go
    // to a separate copy or it would show up in the first element.
    second->GetProperties().FindProperty(wxT("Label"))->AddChoice(wxT("extra"));
    second->GetProperties().DeleteProperty(wxT("Default"));

    EXPECT_EQ(first->GetProperties().GetCount(), count);
    EXPECT_EQ(first->GetProperties().FindProperty(wxT("Own")), nullptr);
    EXPECT_TRUE(first->GetProperties().FindProperty(wxT("Label"))->GetChoices().empty());
    EXPECT_NE(first->GetProperties().FindProperty(wxT("Default")), nullptr);
    EXPECT_EQ(second->GetProperties().GetPropertyLong(wxT("Own")), 3);
    EXPECT_EQ(second->GetProperties().FindProperty(wxT("Default")), nullptr);
    // Names still lead to their properties after the places moved.
    for (size_t i = 0; i < second->GetProperties().GetCount(); ++i)
    {
        // Adding and deleting shift the properties behind them, so a name index still holding old
        // places would return a neighbour here.
        wbProperty* p = second->GetProperties().GetNth(i);
        EXPECT_EQ(second->GetProperties().FindProperty(p->GetName()), p) << p->GetName();
    }
}
