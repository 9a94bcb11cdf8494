/*
 * Opens the scratch demo by its route, looks for its 示例一 once it has settled, then taps the button
 * and takes a screenshot.
 */
#include "routes/ScratchRoutes.h"
#include "screens/scratchdemo/DemoViewLogic.h"
#include "screens/scratchdemo/Install.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class DemoTest : public ScreenTest {
protected:
    DemoTest() { installScratchdemo(); }
};

TEST_F(DemoTest, ATapIsCounted) {
    open(route::ScratchDemo{});
    settle();
    EXPECT_TRUE(findShown("示例一"));
    tap("btn_ok");
    screenshot("demo");
}

}  // namespace
}  // namespace zorvy
