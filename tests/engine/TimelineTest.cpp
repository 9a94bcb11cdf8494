/*
 * Drives a timeline attached to a root node and checks the events it fires, the way it moves a
 * child node and the errors its reader gives. Tests describe tracks and events as XML, play a
 * range of frames and step the Director by frames or parts of them. The callbacks write event
 * names, and a dot for the last frame, into one string that shows order and repetition.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "engine/scene/Director.h"
#include "engine/timeline/TimelineReader.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

class TimelineTest : public RunTest {
protected:
    TimelineTest() {
        box.setName("box");
        box.setPosition({100, 50});
        timeline.setFrameEventCallFunc([this](const std::string& event) {
            heard += event;
            if (event == "b" && onB) onB();
        });
        timeline.setLastFrameCallFunc([this] { heard += '.'; });
    }

    /// The error, if any.
    std::string read(const std::string& content) {
        const std::string text = "<timeline>\n" + content + "</timeline>";
        pugi::xml_document document;
        document.load_string(text.c_str());
        return readTimeline(document.first_child(), *root, "test.xml", text).error().message;
    }
    // The ranges played below end at 15 or start at 30, so x on frame 16 shows whether playing
    // ever runs past its end.
    void addEvents() {
        read(R"(<event frame="1" name="a"/><event frame="8" name="b"/><event frame="15" name="c"/>
                <event frame="16" name="x"/><event frame="30" name="d"/>)");
    }
    // Makes one update of the whole length, not one for each frame, so a large count tests a long
    // jump.
    static void frames(float count) { Director::get().update(count * kFrame); }

    Ref<Node> root = Director::get().getScene().add();
    Node& box = root->add();
    Timeline& timeline = Timeline::of(*root);
    std::string heard;
    std::function<void()> onB;
};

TEST_F(TimelineTest, EventsFireOnceAtAnyPaceEvenWhenHidden) {
    addEvents();
    root->setVisible(false);
    // Even the slowest pace gets to the end: 60 updates of 0.3 are 18 frames, and the range needs
    // 14. The event on the first frame waits for the first update, and neither stopAllActions nor
    // a late resume changes what is heard.
    for (const float pace : {0.3f, 1.f, 1.5f, 7.f, 1000.f}) {
        heard.clear();
        timeline.play({1, 15});
        EXPECT_EQ(heard, "");
        root->stopAllActions();
        for (int i = 0; i < 60; ++i) frames(pace);
        timeline.resume();
        frames(pace);
        EXPECT_EQ(heard, "abc.") << pace;
        EXPECT_EQ(timeline.getCurrentFrame(), 15);
        EXPECT_FALSE(timeline.isPlaying());
    }
}

TEST_F(TimelineTest, LoopsFireEveryLapAndASinglePoseEndsAtOnce) {
    addEvents();
    timeline.play({1, 15}, true);
    // A lap from 1 to 15 is 14 frames long, so 35 frames make two laps and 7 frames more, up to
    // frame 8, where b is.
    frames(2 * 14 + 7);
    EXPECT_EQ(heard, "abc.abc.ab");

    heard.clear();
    timeline.play({15, 15});
    frames(1);
    frames(1);
    EXPECT_EQ(heard, "c.");
}

TEST_F(TimelineTest, ACallbackMayTakeOver) {
    addEvents();
    // Whatever the callback does, the rest of the 100 frames is dropped, so nothing follows b in
    // that update. Going to frame 8 does not fire b again, and a jump to 15 leaves c for the next
    // update. The removal must stay last, because the timeline goes with its root.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[this] {
             timeline.play({30, 38});
         },
         "abd."},
        {[this] { timeline.gotoFrameAndPause(8); }, "abc."},
        {[this] { timeline.pause(); }, "abc."},
        {[this] { timeline.setCurrentFrame(15); }, "abc."},
        {[this] { std::exchange(root, nullptr)->removeFromParent(); }, "ab"},
    };
    for (const auto& [reaction, expected] : cases) {
        heard.clear();
        onB = reaction;
        timeline.play({1, 15});
        frames(100);
        EXPECT_EQ(heard, "ab");
        if (root) timeline.resume();
        frames(100);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(TimelineTest, FollowsSpeedAndTimeScaleAndWaitsOutsideTheScene) {
    timeline.play({0, 100});
    timeline.setTimeSpeed(1.5f);
    Director::get().setTimeScale(2);
    frames(10);
    root->removeFromParent();
    frames(10);
    Director::get().getScene().addChild(root);
    frames(1);
    // Ten frames at 1.5 times 2 count as 30, the ten outside the scene as none, and the last one
    // as 3.
    EXPECT_EQ(timeline.getCurrentFrame(), 33);
}

TEST_F(TimelineTest, KeysEaseAndHoldAndLeaveSettledNodesToTheCode) {
    ASSERT_EQ(read(R"(<track node="box"><key frame="10" opacity="0" rotation="0" visible="false"/>
        <key frame="20" opacity="200" rotation="80" visible="true" ease="in"/></track>)"),
              "");
    timeline.play({0, 40});
    frames(15);
    // Frame 15 is halfway between the keys, and easing in turns 0.5 into 0.25: a quarter of 200
    // and of 80. Visibility is not blended but holds the earlier key's value until frame 20.
    EXPECT_EQ(box.getOpacity(), 50);
    EXPECT_NEAR(box.getRotation(), 20, 0.01);
    EXPECT_FALSE(box.isVisible());
    frames(5);
    EXPECT_TRUE(box.isVisible());
    box.setOpacity(7);
    frames(5);
    // After its last key the track no longer writes to the node, so the value set by code stays.
    EXPECT_EQ(box.getOpacity(), 7);
}

TEST_F(TimelineTest, ASlideEndsWhereTheCodeLastPutTheNode) {
    ASSERT_EQ(read(R"(<range name="show" from="1" to="15"/><slideIn node="box" range="show" by="0,-40"/>)"), "");
    timeline.playNamed("show");
    EXPECT_EQ(box.getPosition(), Vec2(100, 10));
    // Moving the node during the slide changes where the slide ends. The replays must end there
    // too, without adding the offset of -40 again.
    box.setPosition({300, 200});
    for (int replay = 0; replay < 2; ++replay) {
        advance(1);
        EXPECT_EQ(box.getPosition(), Vec2(300, 200));
        timeline.playNamed("show");
    }
}

TEST_F(TimelineTest, CopiesAndRemovesTracks) {
    ASSERT_EQ(read(R"(<spin node="box" to="40" by="80"/>)"), "");
    Node& otherRoot = root->add();
    Node& copy = otherRoot.add();
    Timeline& other = Timeline::of(otherRoot);
    other.copyTracks(timeline, box, copy);
    EXPECT_EQ(other.getDuration(), 40);
    // The copy must not depend on its source: after 20 of 40 frames it has turned by half of 80,
    // while box stays at 0.
    timeline.removeTracks(box);
    timeline.gotoFrameAndPause(20);
    other.gotoFrameAndPause(20);
    EXPECT_EQ(box.getRotation(), 0);
    EXPECT_EQ(copy.getRotation(), 40);
}

TEST_F(TimelineTest, MistakesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<wobble/>)", "wobble"},
        {R"(<popIn node="nobody"/>)", "nobody"},
        {R"(<popIn from="9" to="3"/>)", "ends before"},
        {R"(<popIn range="gone"/>)", "gone"},
        {R"(<event frame="-1" name="a"/>)", "-1"},
        {R"(<event frame="1"/>)", "name"},
        {R"(<track><key frame="1" scale="nan"/></track>)", "nan"},
        {R"(<track><key frame="1" alpha="3"/></track>)", "alpha"},
        {R"(<track><key frame="1" scale="2" ease="wild"/></track>)", "wild"},
    };
    for (const auto& [content, word] : cases) {
        EXPECT_THAT(read(content), testing::AllOf(testing::StartsWith("test.xml:2:"), testing::HasSubstr(word)));
    }
}

}  // namespace
}  // namespace zorvy
