// The book the toolkit's XRC loader makes that the designer holds as a
// foreign window: read from a file, written back, and made by the generated
// C++ with its pages, their labels and the selected one, as the loader
// makes it.
#include <gtest/gtest.h>

#include "support/loadermadefixture.h"

using namespace fwtest;

namespace
{
class SimplebookMakerTest : public LoaderMadeTest
{
};
}  // namespace

TEST_F(SimplebookMakerTest, PagesComeWithTheirLabelsAndTheSelectedOne)
{
    ExpectCodeMakesWhatTheLoaderMakes(
        "books",
        {
            {"Pages",
             "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">"
             "<object class=\"wxSimplebook\" name=\"ID_SIMPLE\">"
             "<object class=\"simplebookpage\"><label>One</label><object class=\"wxPanel\" name=\"ID_ONE\">"
             "<size>80,40</size></object></object>"
             "<object class=\"simplebookpage\"><label>_Two &amp; more</label><selected>1</selected>"
             "<object class=\"wxPanel\" name=\"ID_TWO\"/></object>"
             "<object class=\"simplebookpage\"><object class=\"wxPanel\" name=\"ID_THREE\"/></object>"
             "</object></object>"
             // A book without pages.
             "<object class=\"sizeritem\"><object class=\"wxSimplebook\" name=\"ID_EMPTY\"/></object></object>"},
        });
}
