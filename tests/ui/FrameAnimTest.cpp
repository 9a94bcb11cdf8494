#include "tests/support/ScreenTest.h"
#include "ui/screen/SceneHelper.h"
#include "ui/toolkit/FrameAnimComp.h"

namespace zorvy {
namespace {

class FrameAnimTest : public ScreenTest {
protected:
    Node& stage = SceneHelper::get().getLayer(BASE_SCENE);
    std::string log;
    FrameAnimConfig config{
        .frameName = "zszcm_shuzi_", .frameStart = 1, .frameEnd = 4, .onEnd = [this] { log += "E"; }};
};

TEST_F(FrameAnimTest, PlaysOnceWithItsEventsAndAgainOnRequest) {
    FrameAnim& anim = FrameAnim::createOnce(stage, config);
    anim.addAnimEvent({"a", 1, [this](const std::string& name) { log += name; }});
    advance(1);
    EXPECT_EQ(log, "aE");
    EXPECT_FALSE(anim.getView().isVisible());
    anim.play();
    EXPECT_TRUE(anim.getView().isVisible());
    advance(1);
    EXPECT_EQ(log, "aEaE");
}

TEST_F(FrameAnimTest, ClearingFromAnEventEndsEveryAnimation) {
    FrameAnim::createLoop(stage, config);
    advance(.5);
    EXPECT_EQ(log, "EE");
    FrameAnim::createOnce(stage, config).addAnimEvent({"stop", 1, [](const std::string&) { FrameAnim::clearAll(); }});
    advance(1);
    EXPECT_EQ(log, "EE");
    EXPECT_TRUE(stage.getChildren().empty());
}

}  // namespace
}  // namespace zorvy
