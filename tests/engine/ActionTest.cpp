/*
 * Runs actions on one sprite by moving the Director's clock by hand, and checks where the sprite
 * ends up and which callbacks ran. Callbacks add letters to notes, so the string shows both their
 * number and their order. A step is a single update of any length, which lets a test cross several
 * parts of an action in one frame.
 */
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

class ActionTest : public RunTest {
protected:
    act::Step note(char letter) {
        return act::call([this, letter] { notes += letter; });
    }
    static void step(float seconds) { Director::get().update(seconds); }

    Ref<Sprite> node = Director::get().getScene().add<Sprite>();
    std::string notes;
};

TEST_F(ActionTest, ALongStepRunsThroughSequencesSpawnsAndRepeats) {
    node->setVisible(false);
    // The repeat takes 3 seconds and the spawn as long as its longer part, 2 seconds. At 5.5 the
    // rotation is half done, hence 45 degrees.
    node->runAction(act::sequence(act::repeat(act::sequence(act::moveBy(1, {10, 0}), note('r')), 3),
                                  act::spawn(act::fadeOut(1), act::scaleTo(2, 3)), note('s'), act::rotateBy(1, 90)));
    step(5.5f);
    EXPECT_EQ(notes, "rrrs");
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
}

// The position is compared exactly, so the last frame has to set the target itself and not a
// rounded sum.
TEST_F(ActionTest, EveryEaseEndsExactlyOnTheTargetInTheLastFrame) {
    for (int ease = 0; ease <= static_cast<int>(Ease::BounceOut); ++ease) {
        const Vec2 target{ease * 7.3, -11.1};
        node->runAction(act::ease(static_cast<Ease>(ease), act::moveTo(0.3f, target)));
        for (int frame = 0; frame < 18; ++frame) step(kFrame);
        EXPECT_EQ(node->getPosition(), target) << ease;
        EXPECT_FALSE(node->hasActions()) << ease;
        // Step is left out because it jumps and need not be near 1 just before the end.
        if (ease != static_cast<int>(Ease::Step))
            EXPECT_NEAR(applyEase(static_cast<Ease>(ease), 0.9999f), 1, 0.01) << ease;
    }
}

// Two moves running together give (100, 40). In the loop each move lasts 2 seconds and a new one
// starts every 0.2, so several overlap at the end; they must not add up and push the sprite past
// the destination.
TEST_F(ActionTest, MovesAddUpAndTheLatestDestinationWins) {
    node->runAction(act::moveTo(1, {100, 0}));
    node->runAction(act::moveBy(1, {0, 40}));
    advance(1.1);
    EXPECT_NEAR((node->getPosition() - Vec2(100, 40)).length(), 0, 0.01);

    for (int i = 0; i < 100; ++i) {
        node->runAction(act::moveTo(2, {0, 0}));
        advance(0.2);
    }
    EXPECT_NEAR(node->getPosition().length(), 0, 0.01);
}

TEST_F(ActionTest, NothingFollowsACallbackThatStopsTheAction) {
    // The removal comes last, because the node is off the scene afterwards. Its Ref keeps it
    // alive.
    const std::function<void()> stoppers[] = {[this] { node->stopActionByTag(7); },
                                              [this] { node->removeFromParent(); }};
    for (const auto& stop : stoppers) {
        node->runAction(
            act::tagged(7, act::repeatForever(act::spawn(act::sequence(act::call(stop), note('a')), note('b')))));
        advance(0.1);
        EXPECT_EQ(notes, "");
    }
}

// The callback has to name the action that contains it, so self is filled once the action is
// built. Each second restarts it before b is reached, which leaves one a per step.
TEST_F(ActionTest, ACallbackMayRestartItsOwnAction) {
    Weak<TimedAction> self;
    const act::Step action = act::sequence(note('a'), act::after(1, [&] { node->runAction(self.get()); }), note('b'));
    self = action;
    node->runAction(action);
    for (int i = 0; i < 3; ++i) step(1);
    EXPECT_EQ(notes, "aaa");
}

// Without the limit of one round a frame, a repeat that uses up no time would never leave the
// update. Even a frame of length 0 runs a round.
TEST_F(ActionTest, AnEndlessRepeatOfNoDurationRunsOnceAFrame) {
    node->runAction(act::repeatForever(act::sequence(act::delay(0), note('a'))));
    step(1);
    step(0);
    EXPECT_EQ(notes, "aa");
}

TEST_F(ActionTest, AnimatesPicturesAndKeepsTheLast) {
    // The 1 is the time of each picture: at 1.5 seconds the second one shows.
    node->runAction(act::animate({"kit/glow", "kit/ring", "kit/spark"}, 1));
    step(1.5f);
    EXPECT_EQ(node->getPictureName(), "kit/ring");
    step(9);
    EXPECT_EQ(node->getPictureName(), "kit/spark");
}

}  // namespace
}  // namespace zorvy
