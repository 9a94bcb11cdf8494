#include "core/Config.h"
#include "core/Prompts.h"
#include "engine/widgets/Panel.h"
#include "host/HostBridge.h"
#include "net/NetLoadingViewLogic.h"
#include "sdk/DesktopStore.h"
#include "sdk/QuickSdkHelper.h"
#include "tests/support/Dims.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {
namespace {

class DesktopPaymentTest : public ScreenTest {
protected:
    /// How much of the page beneath the dialogs their dims hide, 0 to 1.
    static double behindDialogs() { return dimmedBy({LEVEL_X_LYAER, DIALOG_LYAER, TIPS_LYAER}); }
};

// The payment is awaited as any web request is: from the question whether to pay to the notice that the credit
// brings, what lies behind stays dim, with no frame between the two in which it shows bright.
TEST_F(DesktopPaymentTest, WhatLiesBehindStaysDimFromTheQuestionToTheNoticeOfTheCredit) {
    Config::get().webUrl = "http://web.test";
    DesktopStore::install();
    HostBridge::get().call({.className = QuickSdkHelper::kHostClass,
                            .method = "topay",
                            .arguments = {{.name = "", .value = std::string("1234988800")},
                                          {.name = "", .value = std::string("60钻石")},
                                          {.name = "", .value = std::int64_t{6}},
                                          {.name = "", .value = std::int64_t{1}},
                                          {.name = "", .value = std::string("7_100000001234")}}});
    settle();
    ASSERT_TRUE(shows("确认支付"));
    const double dim = behindDialogs();
    ASSERT_GT(dim, 0.5);
    tap("支付");
    // The credit is answered once the question has gone, and its notice comes in the frame after.
    constexpr int kAnswered = 15;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == kAnswered) {
            EXPECT_TRUE(NetLoadingViewLogic::get().isShow());
            host.http.answer("/desktop/pay", 200, R"({"code":0})");
        }
        if (frame == kAnswered + 1) showDialog({.title = "温馨提示", .content = "恭喜您已充值60钻石"});
        advance(1.0 / 60);
        EXPECT_GE(behindDialogs(), dim - 0.01) << "frame " << frame;
    }
    EXPECT_TRUE(shows("恭喜您已充值60钻石"));
    EXPECT_FALSE(NetLoadingViewLogic::get().isShow());
}

}  // namespace
}  // namespace zorvy
