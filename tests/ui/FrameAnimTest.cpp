/*
 * Tests frame animations played on the scene's base layer, and the component that puts one in the
 * place of a screen's node. The playback tests record callbacks in a string or a counter and
 * compare it after the game clock has moved, so the order and the number of events both count.
 * Lifetimes are checked through weak references once a frame has passed.
 */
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

TEST_F(FrameAnimTest, FramesAreNamedPacedAndEndedAsConfigured) {
    // A range of one frame ends at every tick of the shared clock.
    int ticks = 0;
    FrameAnim::createLoop(stage, {.frameName = "zszcm_shuzi_", .onEnd = [&] { ++ticks; }});
    // Runs frames until the one-frame loop ends once more. The limit of 60 frames keeps a stopped
    // clock from hanging the test.
    const auto awaitTick = [&] {
        const int before = ticks;
        for (int frame = 0; ticks == before && frame < 60; ++frame) nextFrame();
    };

    struct Case {
        bool loop;
        bool addNullFrame;
        int frameGap;
        /// Two digits of each picture shown in turn, "-" while hidden, over nine ticks.
        std::string shown;
        /// What shows after the fifth.
        std::string fifth;
        int ends;
    };
    // With a gap of 2 the picture changes on ticks 2, 4 and 6 and hides on tick 8, so the fifth
    // tick still shows 03. A loop goes from 04 straight back to 01 on ticks 4 and 8, hence its two
    // ends, and shows no blank though addNullFrame is set.
    const Case cases[] = {
        {false, true, 1, "01 02 03 04 -", "-", 1},
        {false, false, 1, "01 02 03 04", "04", 1},
        {false, true, 2, "01 02 03 04 -", "03", 1},
        {true, true, 1, "01 02 03 04 01 02 03 04 01 02", "02", 2},
    };
    for (const Case& c : cases) {
        int ends = 0;
        const FrameAnimConfig looks{.frameName = "worldboss_jindutiao",
                                    .frameStart = 1,
                                    .frameEnd = 4,
                                    .onEnd = [&] { ++ends; },
                                    .frameFixLen = 2,
                                    .frameGap = c.frameGap,
                                    .addNullFrame = c.addNullFrame};
        // Starting just after a tick gives the first picture a whole tick, so the nine counted
        // below begin at the same point in each case.
        awaitTick();
        FrameAnim& anim = c.loop ? FrameAnim::createLoop(stage, looks) : FrameAnim::createOnce(stage, looks);
        const auto showing = [&] {
            const std::string& name = anim.getView().getPictureName();
            return anim.getView().isVisible() ? name.substr(looks.frameName.size(), 2) : "-";
        };
        std::string shown = showing();
        std::string fifth;
        for (int tick = 1; tick <= 9; ++tick) {
            awaitTick();
            // Adds only a change, so a picture held over two ticks is listed once.
            if (const std::string now = showing(); !shown.ends_with(now)) shown += " " + now;
            if (tick == 5) fifth = showing();
        }
        SCOPED_TRACE(testing::Message() << "gap " << c.frameGap << ", loop " << c.loop);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(fifth, c.fifth);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(anim.getTimes(), c.ends);
        anim.closeView();
    }
}

TEST_F(FrameAnimTest, ClearingFromAnEventEndsEveryAnimation) {
    FrameAnim::createLoop(stage, config);
    advance(.5);
    EXPECT_EQ(log, "EE");
    // clearAll runs from inside an animation's own event, before that animation ends, and no E may
    // follow from it or from the loop.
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
        // The local Ref goes on return, so the weak one stays set only while something else holds
        // the effect.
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
    // Repeating the call with the logic already in place must not close it, even though the
    // placeholder has left its parent.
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
