/*
 * Checks the scene tree: the order in which nodes draw and are found, how points convert between a
 * node and the world, and how actions and timers follow the clock. The tests build small trees
 * under the Director's scene, let time pass with advance or nextFrame, and then read positions or
 * what callbacks have recorded. Scene, scheduler and time scale are all reached through the one
 * Director, and actions make progress only while their node hangs in its scene.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

class NodeTest : public RunTest {
protected:
    static Node& named(Node& parent, const char* name, int tag = -1) {
        Node& node = parent.add();
        node.setName(name);
        node.setTag(tag);
        return node;
    }

    // The message names the expected point, because a failure is reported at these lines and not
    // at the call that passed the values.
    static void expectNear(Vec2 seen, Vec2 expected) {
        EXPECT_NEAR(seen.x, expected.x, 1e-3) << "x of " << expected.x << "," << expected.y;
        EXPECT_NEAR(seen.y, expected.y, 1e-3) << "y of " << expected.x << "," << expected.y;
    }

    Node& scene = Director::get().getScene();
};

TEST_F(NodeTest, DrawsByZOrderThenAgeAndSearchesDepthFirstOldestFirst) {
    Node& root = scene.add();
    Node& first = named(root, "ship", 7);
    Node& behind = named(root, "sea");
    Node& second = named(root, "ship", 7);
    Node& deep = named(first, "gun", 9);
    Node& shallow = named(root, "gun", 9);
    // Drawing sorts by z first: sea at -1, then the second ship and the shallow gun, both at 0 and
    // in order of age, and last the first ship at 2.
    behind.setZOrder(-1);
    first.setZOrder(2);

    std::vector<std::string> order;
    for (const Node* child : root.getChildrenInDrawOrder()) order.push_back(child->getName());
    EXPECT_THAT(order, ElementsAre("sea", "ship", "gun", "ship"));
    // Both ships have the same name, so only the address shows that the younger one is drawn
    // earlier.
    EXPECT_EQ(root.getChildrenInDrawOrder()[1], &second);

    // Drawing on top changes nothing of which one is found: the oldest, and the whole of its branch before the next.
    EXPECT_EQ(root.findChild("ship"), &first);
    EXPECT_EQ(root.findChildByTag(7), &first);
    // The deep gun is a grandchild and the shallow one a direct child, so a search level by level
    // would return the wrong one here.
    EXPECT_EQ(root.findChild("gun"), &deep);
    EXPECT_EQ(root.findChildByTag(9), &deep);
    EXPECT_EQ(root.findChild("none"), nullptr);
    deep.removeFromParent();
    EXPECT_EQ(root.findChild("gun"), &shallow);
}

TEST_F(NodeTest, PlacesByAnchorScaleSkewAndClockwiseRotation) {
    Node& node = scene.add();
    node.setContentSize({40, 20});
    node.setAnchorPoint({0.5, 0.5});
    node.setPosition({100, 100});
    node.setScaleX(-1);
    // The anchor is the middle of 40 by 20 and lies on (100, 100), so the box spans 80 to 120 and
    // 90 to 110. Mirroring about the middle leaves it unchanged.
    EXPECT_EQ(node.getBoundingBox(), (Rect{80, 90, 40, 20}));
    // Mirrored: the bottom left corner lies on the right.
    expectNear(node.convertToWorldSpace({0, 0}), {120, 90});

    node.setScaleX(1);
    node.setScaleY(-2);
    // The corner is 10 below the anchor. Scaling by -2 puts it 20 above, at y 120, and the box
    // doubles in height to 40.
    EXPECT_EQ(node.getBoundingBox(), (Rect{80, 80, 40, 40}));
    expectNear(node.convertToWorldSpace({0, 0}), {80, 120});

    Node& spinner = scene.add();
    spinner.setRotation(90);
    expectNear(spinner.convertToWorldSpace({10, 0}), {0, -10});

    Node& leaning = scene.add();
    leaning.setContentSize({10, 10});
    // A skew of 45 degrees in x moves a point sideways by its own height, since the tangent is 1.
    // The top edge shifts by 10 and the bottom edge stays, which widens the box from 10 to 20.
    leaning.setSkew({45, 0});
    expectNear(leaning.convertToWorldSpace({0, 10}), {10, 10});
    expectNear(leaning.convertToWorldSpace({10, 0}), {10, 0});
    EXPECT_NEAR(leaning.getBoundingBox().width, 20, 1e-3);
    leaning.setSkew({0, 45});
    expectNear(leaning.convertToWorldSpace({10, 0}), {10, 10});
}

TEST_F(NodeTest, WorldAndLocalPointsConvertBothWaysThroughEveryAncestor) {
    Node& parent = scene.add();
    parent.setPosition({50, 50});
    parent.setScale(2);
    parent.setRotation(-30);
    Node& child = parent.add();
    child.setContentSize({30, 10});
    child.setAnchorPoint({1, 0.5});
    child.setPosition({10, 0});
    child.setRotation(30);
    child.setSkew({10, 5});
    child.setScaleY(-1);

    // The anchor lies on the position, which the parent turns 30 degrees anticlockwise and doubles.
    expectNear(child.convertToWorldSpace({30, 5}), {50 + 10 * std::sqrt(3.f), 60});
    // The points are two opposite corners and one outside the box, since conversion is not limited
    // to the node's content.
    for (const Vec2 point : {Vec2{0, 0}, Vec2{30, 10}, Vec2{-7.5, 123}}) {
        expectNear(child.convertToNodeSpace(child.convertToWorldSpace(point)), point);
    }
    // A node flattened to nothing has no inside, and so no point of the world lies in it.
    child.setSkew({});
    child.setScaleX(0);
    // The length must be huge but still a number: a NaN would fail this comparison.
    EXPECT_GT(child.convertToNodeSpace({70, 50}).length(), 1e6f);
}

TEST_F(NodeTest, ActionsGoOnWhenMovedWaitOutsideAndEndOnLeavingTheScene) {
    Node& left = scene.add();
    Node& right = scene.add();
    const Ref<Node> outside = make<Node>();
    // The Ref keeps the ship alive while it changes parents and after it has left the scene, so it
    // can still be asked about its actions.
    Ref<Node> ship = left.add();
    ship->runAction(act::moveBy(1, {60, 0}));
    advance(0.5);
    // The ship is halfway, at 30, when it changes parents within the scene. It reaches 60 only if
    // the same action goes on without restarting.
    right.addChild(ship);
    advance(0.5);
    EXPECT_NEAR(ship->getPosition().x, 60, 1e-3);

    ship->setPosition({});
    ship->runAction(act::moveBy(1, {60, 0}));
    // This parent is not in the scene, so moving there counts as leaving and ends the action. One
    // that is started out here waits instead, and runs its full second after the ship comes back.
    outside->addChild(ship);
    EXPECT_FALSE(ship->hasActions());
    ship->runAction(act::moveBy(1, {60, 0}));
    advance(2);
    EXPECT_EQ(ship->getPosition(), Vec2());
    left.addChild(ship);
    advance(1);
    EXPECT_NEAR(ship->getPosition().x, 60, 1e-3);

    Node& child = ship->add();
    child.runAction(act::repeatForever(act::rotateBy(1, 90)));
    // Hiding a node does not stop the actions below it; only leaving the scene does, and that
    // reaches the child through its parent.
    ship->setVisible(false);
    advance(1);
    EXPECT_NEAR(child.getRotation(), 90, 1e-3);
    ship->removeFromParent();
    EXPECT_FALSE(child.hasActions());
    EXPECT_EQ(Director::get().countMovingNodes(), 0u);
}

TEST_F(NodeTest, OneTimeScaleSlowsTimersAndActionsAlike) {
    FrameScheduler& scheduler = Director::get().getScheduler();
    std::vector<float> beats;
    scheduler.schedule([&](float elapsed) { beats.push_back(elapsed); }, 1);
    Node& node = scene.add();
    node.runAction(act::moveBy(2, {100, 0}));

    Director::get().setTimeScale(0.5f);
    // Two seconds at half speed are one scaled second: one beat of the timer and half of the move.
    // Another 0.5 seconds at double speed add the second one.
    advance(2);
    EXPECT_EQ(beats.size(), 1u);
    EXPECT_NEAR(node.getPosition().x, 50, 1e-3);
    Director::get().setTimeScale(2);
    advance(0.5);
    EXPECT_NEAR(node.getPosition().x, 100, 1e-3);
    ASSERT_EQ(beats.size(), 2u);
    // The callback is told the scaled time, 1, not the half second that really passed.
    EXPECT_NEAR(beats[1], 1, 1e-3);
}

TEST_F(NodeTest, ATimerMayChangeTheTimersWhileTheyRun) {
    FrameScheduler& scheduler = Director::get().getScheduler();
    std::string heard;
    // Declared ahead of the timers because the first callback refers to them, while `later` gets
    // its value only after that callback is scheduled.
    TimerId later{};
    TimerId added{};
    const TimerId first = scheduler.schedule(
        [&](float) {
            heard += 'a';
            // This timer is due in the same frame but has not run yet, so cancelling it must keep
            // 'b' from being heard.
            scheduler.unschedule(later);
            added = scheduler.scheduleOnce([&](float) { heard += 'n'; }, 0);
            scheduler.unschedule(first);
        },
        0.5);
    later = scheduler.schedule([&](float) { heard += 'b'; }, 0.5);
    TimerId again{};
    const std::function<void(float)> rearm = [&](float) {
        heard += 'o';
        // Stops rescheduling itself at eight letters, so that the scheduler can end up empty.
        if (heard.size() < 8) again = scheduler.scheduleOnce(rearm, 0);
    };
    again = scheduler.scheduleOnce(rearm, 0.5);

    advance(0.5);
    EXPECT_EQ(heard, "ao");
    EXPECT_FALSE(scheduler.isScheduled(first) || scheduler.isScheduled(later));
    // A timer with no delay that is added during a frame waits for the next one, otherwise 'n'
    // would already have been heard.
    EXPECT_TRUE(scheduler.isScheduled(added));
    nextFrame();
    EXPECT_EQ(heard, "aono");
    advance(1);
    EXPECT_EQ(heard, "aonooooo");
    EXPECT_EQ(scheduler.count(), 0u);
}

}  // namespace
}  // namespace zorvy
