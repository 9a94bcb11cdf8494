/*
 * Sends taps and touches through Input at boxes in the running scene and checks which nodes hear
 * them, in what order and in which phases. addBox gives a panel a click handler that writes its
 * name into heard, and tap returns that record and empties it, so each expectation sees its own
 * tap alone. Tests in which a touch leaves or loses its node call touchBegan and touchEnded
 * themselves.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/input/Clickable.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Panel.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public RunTest {
protected:
    Panel& addBox(Node& parent, const std::string& name, Rect box = {0, 0, 100, 100}) {
        Panel& panel = parent.add<Panel>(box.size());
        panel.setPosition(box.origin());
        setOnClick(panel, [this, name] { heard.push_back(name); });
        return panel;
    }

    std::vector<std::string> tap(Vec2 point) {
        input.tap(point);
        return std::exchange(heard, {});
    }

    Node& scene = Director::get().getScene();
    Input& input = Input::get();
    std::vector<std::string> heard;
};

TEST_F(InputTest, GoesAgainstTheDrawingOrderUntilSwallowed) {
    Panel& below = addBox(scene, "below");
    Panel& parent = addBox(scene, "parent");
    Panel& front = addBox(parent, "front");
    Panel& behind = addBox(parent, "behind");
    behind.setZOrder(-1);
    // All four boxes cover (50, 50), and z order -1 puts behind beneath its own parent, so front
    // comes first and swallows the touch.
    EXPECT_THAT(tap({50, 50}), ElementsAre("front"));
    EXPECT_EQ(input.hitTest({50, 50}), &front);

    for (Node* node : {&parent, &front, &behind}) Clickable::of(*node).getListener().swallows = false;
    EXPECT_THAT(tap({50, 50}), ElementsAre("front", "parent", "behind", "below"));
    // hitTest passes over listeners that do not swallow and names the box where the touch stops.
    EXPECT_EQ(input.hitTest({50, 50}), &below);
    EXPECT_EQ(input.hitTest({150, 50}), nullptr);
}

TEST_F(InputTest, HiddenClippedFlattenedAndSwitchedOffNodesGetNothing) {
    Panel& parent = scene.add<Panel>(Size(50, 100));
    Panel& child = addBox(parent, "child");
    // x = 75 lies outside the parent, 50 wide, but inside its child, 100 wide, so the child loses
    // this tap only once the parent clips.
    EXPECT_THAT(tap({75, 50}), ElementsAre("child"));
    parent.setClipping(true);
    EXPECT_THAT(tap({75, 50}), IsEmpty());
    EXPECT_THAT(tap({25, 50}), ElementsAre("child"));
    parent.setVisible(false);
    EXPECT_THAT(tap({25, 50}), IsEmpty());
    parent.setVisible(true);
    setTouchEnabled(child, false);
    EXPECT_THAT(tap({25, 50}), IsEmpty());
    setTouchEnabled(child, true);
    child.setScale(0);
    EXPECT_THAT(tap({0, 0}), IsEmpty());
}

TEST_F(InputTest, ATouchThatLeavesOrLosesItsNodeIsCancelledAndClicksNothing) {
    Panel& box = addBox(scene, "click");
    setOnTouch(box, [&](TouchPhase phase, const Touch&) { heard.push_back(std::to_string(static_cast<int>(phase))); });
    EXPECT_THAT(tap({50, 50}), ElementsAre("0", "2", "click"));

    input.touchBegan({50, 50});
    // Ending outside the box reports 1 and then 3 in place of 2, and no click follows.
    input.touchEnded({150, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("0", "1", "3"));

    input.touchBegan({50, 50});
    box.setVisible(false);
    input.touchEnded({50, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("0", "3"));

    box.setVisible(true);
    input.touchBegan({50, 50});
    // With its node gone the touch reports nothing more, not even 3.
    box.removeFromParent();
    nextFrame();
    input.touchEnded({50, 50});
    EXPECT_THAT(heard, ElementsAre("0"));
}

TEST_F(InputTest, AHandlerMayReplaceItselfAndRemoveItsNode) {
    Panel& box = addBox(scene, "unused");
    // The handler reads word after replacing itself and removing its node, so its captures must
    // outlive both calls. At 100 characters the string lies on the heap, where a handler freed too
    // early would show.
    setOnClick(box, [&, word = std::string(100, 'x')] {
        setOnClick(box, nullptr);
        box.removeFromParent();
        heard.push_back(word);
    });
    EXPECT_EQ(tap({50, 50}).size(), 1u);
    nextFrame();
    EXPECT_THAT(tap({50, 50}), IsEmpty());
}

TEST_F(InputTest, ClicksSoundButMereBlockersDoNot) {
    input.defaultClickSound = "usual";
    input.playClickSound = [&](const std::string& name) { heard.push_back(name); };
    Panel& box = addBox(scene, "click");
    EXPECT_THAT(tap({50, 50}), ElementsAre("usual", "click"));
    setClickSound(box, "own");
    EXPECT_THAT(tap({50, 50}), ElementsAre("own", "click"));
    // A panel with touch on but no click handler swallows the tap without a sound.
    setTouchEnabled(scene.add<Panel>(Size(100, 100)), true);
    EXPECT_THAT(tap({50, 50}), IsEmpty());
}

}  // namespace
}  // namespace zorvy
