// Test programs of the element level and above make elements by their class
// names, as the program does: the element classes are registered before the
// first test, once the toolkit has started. Lower test programs leave this
// file out, so they neither register nor link any element.
#include <gtest/gtest.h>

#include "elements/elementgroups.h"

namespace
{
class ElementRegistration : public ::testing::Environment
{
public:
    void SetUp() override { wbRegisterAllElements(); }
};

[[maybe_unused]] ::testing::Environment* const registration =
    ::testing::AddGlobalTestEnvironment(new ElementRegistration);
}  // namespace
