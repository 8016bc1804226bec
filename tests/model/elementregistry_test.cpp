// A kind's number is also the command that adds it, so one number has one
// holder: a kind of one class, or a command. The registry refuses a number
// that is taken and leaves its holder in place.
#include <gtest/gtest.h>

#include "model/elementregistry.h"

namespace
{
const int kHeldByKind = 4401;
const int kHeldByCommand = 4402;
const int kFree = 4403;
const int kAlsoFree = 4404;

const wxChar kHolder[] = wxT("wbRegistryHolderProxy");
const wxChar kTaker[] = wxT("wbRegistryTakerProxy");
const wxChar kMenu[] = wxT("registry test menu");

class ElementRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wbRegisterElementKinds(kHolder, {wbElementKind(kHeldByKind, "Buttons", 10, "Holder")}));
        ASSERT_TRUE(wbRegisterCommandNumbers(kMenu, {kHeldByCommand}));
    }
    void TearDown() override
    {
        wbUnregisterElementClass(kHolder);
        wbUnregisterElementClass(kTaker);
        wbUnregisterCommandNumbers(kMenu);
    }
};
}  // namespace

// A class whose kinds ask for a taken number registers none of them, not
// even those with free numbers, and the holder keeps its kind.
TEST_F(ElementRegistry, ATakenNumberIsRefusedAndItsHolderStays)
{
    const struct
    {
        const char* what;
        int number;
        bool registered;
    } cases[] = {
        {"another class's kind", kHeldByKind, false},
        {"a command", kHeldByCommand, false},
        {"an Element submenu", wbELEMENT_SUBMENU_SIZERS, false},
        {"nothing", kAlsoFree, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const size_t before = wbGetElementKinds().size();
        EXPECT_EQ(wbRegisterElementKinds(kTaker, {wbElementKind(kFree), wbElementKind(c.number, "Lists", 10, "Taker")}),
                  c.registered);
        EXPECT_EQ(wbGetElementKinds().size(), before + (c.registered ? 2 : 0));
        EXPECT_EQ(wbFindElementKind(kFree) != nullptr, c.registered);
        ASSERT_NE(wbFindElementKind(kHeldByKind), nullptr);
        EXPECT_EQ(wbFindElementKind(kHeldByKind)->GetClassName(), kHolder);
        EXPECT_STREQ(wbFindElementKind(kHeldByKind)->GetName(), "Holder");
        wbUnregisterElementClass(kTaker);
    }
}

// The holder may declare its kind anew (a registration repeated), and a
// command list may be claimed again by its owner; neither takes a number
// the other holds.
TEST_F(ElementRegistry, TheHolderRegistersAgainInPlace)
{
    const size_t before = wbGetElementKinds().size();
    EXPECT_TRUE(wbRegisterElementKinds(kHolder, {wbElementKind(kHeldByKind, "Buttons", 10, "Holder again")}));
    EXPECT_EQ(wbGetElementKinds().size(), before);
    EXPECT_STREQ(wbFindElementKind(kHeldByKind)->GetName(), "Holder again");

    EXPECT_TRUE(wbRegisterCommandNumbers(kMenu, {kHeldByCommand, kFree}));
    EXPECT_FALSE(wbRegisterCommandNumbers(wxT("another menu"), {kFree}));
    EXPECT_FALSE(wbRegisterCommandNumbers(wxT("another menu"), {kHeldByKind}));
    EXPECT_FALSE(wbRegisterElementKinds(kTaker, {wbElementKind(kFree)}));
}

// A class forgotten, or a command list given up, frees its numbers.
TEST_F(ElementRegistry, ForgettingAHolderFreesItsNumbers)
{
    wbUnregisterElementClass(kHolder);
    wbUnregisterCommandNumbers(kMenu);
    EXPECT_TRUE(wbRegisterElementKinds(kTaker, {wbElementKind(kHeldByKind), wbElementKind(kHeldByCommand)}));
    EXPECT_EQ(wbFindElementKind(kHeldByKind)->GetClassName(), kTaker);
    EXPECT_EQ(wbFindElementKind(kHeldByCommand)->GetClassName(), kTaker);
}
