#include "tests/support/ScreenTest.h"
#include "ui/screen/SceneHelper.h"
#include "ui/screen/ViewBaseLogic.h"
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

TEST_F(FrameAnimTest, AStandInClosesTheOneBeforeItAndEndsWithItsScreen) {
    ViewBaseLogic& screen = openScreen<ViewBaseLogic>("common/MessageView");
    Node& placeholder = screen.node("txt_name");
    const auto standIn = [&] {
        const Ref<FrameAnimComp> effect = make<FrameAnimComp>();
        effect->addAnim({.frameName = "zszcm_shuzi_", .frameStart = 1, .frameEnd = 4, .loop = true});
        effect->replaceNode(placeholder, screen);
        return Weak<FrameAnimComp>(effect);
    };
    const Weak<FrameAnimComp> first = standIn();
    const Weak<FrameAnimComp> second = standIn();
    nextFrame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getView().getParent(), placeholder.getParent());
    EXPECT_FALSE(placeholder.isVisible());

    // The screen still holds the placeholder that a logic takes the place of.
    const Ref<Node> held = placeholder;
    const Ref<ViewBaseLogic> row = make<ViewBaseLogic>("common/TipsNode");
    screen.replaceWithLogicByNode(*held, *row);
    screen.replaceWithLogicByNode(*held, *row);
    EXPECT_FALSE(held->getParent());
    EXPECT_TRUE(row->isOpen());
    // A logic in a placeholder's place is closed by the next one to take it.
    const Ref<ViewBaseLogic> next = make<ViewBaseLogic>("common/TipsNode");
    screen.replaceWithLogicByNode(row->getView(), *next);
    EXPECT_FALSE(row->isOpen());

    screen.closeAtOnce();
    nextFrame();
    EXPECT_FALSE(second);
    EXPECT_FALSE(next->isOpen());
}

}  // namespace
}  // namespace zorvy
