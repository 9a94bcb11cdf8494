/*
 * Plays a two-bone skeleton, written below as JSON, and the shipped ones, and checks poses,
 * events, drawing and error messages. The fixture puts the small skeleton in the scene and appends
 * what its two callbacks report to one string, so a test reads starts, frame events and ends in
 * their order as text. Time moves when a test updates the Director or calls advance.
 */
#include <gmock/gmock.h>

#include "base/Resources.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

// At 10 frames a second "lower" lasts one second. Frame durations add up, so its events fall on
// frame 0 (a), 4 (b) and 10 (c), the last at the very end. The file's y axis points down: the
// arm's -200 is 200 in the scene.
constexpr std::string_view kCrane = R"({"frameRate": 10, "armature": [{"name": "crane",
  "bone": [{"name": "arm", "transform": {"x": 100, "y": -200}}, {"name": "hook", "parent": "arm", "transform": {"x": 50}}],
  "slot": [{"name": "arm", "parent": "arm"}, {"name": "hook", "parent": "hook"}],
  "skin": [{"slot": [{"name": "arm", "display": [{"name": "kit/white"}]}, {"name": "hook", "display": [{"name": "kit/white"}]}]}],
  "animation": [{"name": "rest", "duration": 5, "playTimes": 0},
    {"name": "lower", "duration": 10, "next": "rest",
     "bone": [{"name": "arm", "rotateFrame": [{"duration": 10, "tweenEasing": 0}, {"duration": 0, "rotate": 180}]}],
     "frame": [{"duration": 4, "events": [{"name": "a"}]}, {"duration": 6, "events": [{"name": "b", "bone": "hook"}]},
               {"duration": 0, "events": [{"name": "c"}]}]}]}]})";

class ArmatureTest : public RunTest {
protected:
    ArmatureTest() {
        // The event's number picks the mark: 0 gives < for a start, 1 gives > for an end and 2
        // gives | for a finished lap.
        animation.setMovementEventCallFunc(
            [this](Armature&, MovementEvent event, const std::string&) { heard += "<>|"[static_cast<int>(event)]; });
        // The bone is null for an event that names none, such as a, so onHook runs at b, in the
        // middle of an update.
        animation.setFrameEventCallFunc([this](Bone* bone, const std::string& event, int, int) {
            heard += event;
            if (bone && onHook) onHook();
        });
    }

    static std::size_t countQuads() {
        DrawList list;
        list.recordScene();
        return list.quadCount();
    }

    Ref<Armature> crane = Director::get().getScene().add<Armature>(
        std::make_shared<const ArmatureFile>(*readArmatureFile("crane.json", kCrane)), "crane");
    // Refers into the armature, so it must be declared after crane.
    ArmatureAnimation& animation = crane->animation();
    std::string heard;
    std::function<void()> onHook;
};

TEST_F(ArmatureTest, BonesFollowTheirParentsAtTheSetSpeed) {
    EXPECT_EQ(crane->getBone("hook")->getPosition(), Vec2(150, 200));
    animation.play("lower");
    animation.setSpeedScale(animation.getSpeedScale() * 2);
    Director::get().update(0.25f);
    // 0.25 s at double speed is 5 of the 10 frames, half of the 180 degree turn. The hook's offset
    // of (50, 0) has become (0, -50), which puts it at (100, 200 - 50).
    EXPECT_NEAR((crane->getBone("hook")->getPosition() - Vec2(100, 150)).length(), 0, 0.01);

    animation.play("rest", 4);
    EXPECT_NEAR(crane->getBone("hook")->getPosition().y, 150, 0.01);
    advance(0.25);
    EXPECT_EQ(crane->getBone("hook")->getPosition(), Vec2(150, 200));
}

TEST_F(ArmatureTest, EventsComeOnceAtAnyPaceAndTheNextMovementFollows) {
    crane->setVisible(false);
    // The last pace covers 50 seconds in one update, and even then neither a start nor a lap of
    // "rest" is heard.
    for (const float pace : {kFrame, 0.33f, 50.f}) {
        heard.clear();
        animation.play("lower");
        while (animation.getCurrentMovementID() != "rest") Director::get().update(pace);
        EXPECT_EQ(heard, "<abc>") << pace;
    }
    heard.clear();
    // The last argument of 1 repeats the movement instead of going on to "rest". In 2.1 s it makes
    // two laps and a tenth of a third, which reaches a but not b.
    animation.play("lower", 0, 1);
    Director::get().update(2.1f);
    EXPECT_EQ(heard, "<abc|abc|a");
}

TEST_F(ArmatureTest, ACallbackMayStopOrRemoveTheArmature) {
    // The removal must stay last: it empties crane, and animation must not be used after it. Frame
    // 9 lies between b and c, so pausing there must not let c be heard.
    const std::function<void()> reactions[] = {[this] { animation.stop(); }, [this] { animation.gotoAndPause(9); },
                                               [this] { std::exchange(crane, nullptr)->removeFromParent(); }};
    for (const auto& reaction : reactions) {
        heard.clear();
        onHook = reaction;
        animation.play("lower");
        Director::get().update(5);
        Director::get().update(5);
        EXPECT_EQ(heard, "<ab");
    }
}

TEST_F(ArmatureTest, HiddenAndRemovedBonesAreNotDrawn) {
    // Hiding does not pass to child bones, so the hook is still drawn as the one quad. Removing
    // the arm takes the hook with it.
    crane->setBoneVisible("arm", false);
    crane->setBoneVisible("absent", false);
    EXPECT_EQ(countQuads(), 1u);
    crane->removeBone("arm");
    EXPECT_EQ(countQuads(), 0u);
    EXPECT_EQ(crane->getBone("hook"), nullptr);
}

TEST_F(ArmatureTest, WhatIsMissingIsReportedAndNobodyIsLeftWaiting) {
    animation.play("absent");
    ArmatureLibrary::get().loadInBackground("absent", [this] { heard += '!'; });
    make<Armature>("absent");
    advance(0.1);
    EXPECT_EQ(heard, "<>!");
    EXPECT_EQ(takeProgrammingErrors().size(), 2u);
}

TEST_F(ArmatureTest, MistakesNameTheFileAndPlace) {
    const std::array<const char*, 3> cases[] = {
        {R"("slot": [{"name": "arm", "parent")", R"("slot": [{"name" "arm", "parent")", "crane.json:3:"},
        {R"("parent": "arm", "transform")", R"("parent": "hook", "transform")",
         "crane.json:/armature/0/bone/1/parent:"},
        {R"("x": 50)", R"("x": "far")", "crane.json:/armature/0/bone/1/transform/x:"},
        {R"("duration": 5)", R"("duration": -5)", "crane.json:/armature/0/animation/0/duration:"},
        {R"("next": "rest")", R"("next": "nap")", "crane.json:/armature/0/animation/1/next:"},
        {R"("name": "kit/white")", R"("name": "crane", "type": "armature")",
         "crane.json:/armature/0/skin/0/slot/0/display/0"},
    };
    for (const auto& [good, bad, place] : cases) {
        std::string text(kCrane);
        // The first occurrence is replaced, which settles the indices in the expected path. A text
        // that is no longer found in kCrane makes replace throw.
        text.replace(text.find(good), std::string_view(good).size(), bad);
        EXPECT_THAT(readArmatureFile("crane.json", text).error().message, testing::StartsWith(place));
    }
}

TEST_F(ArmatureTest, EveryShippedSkeletonIsWellFormed) {
    for (const std::string& file : Resources::get().list("armatures", ".json")) {
        if (file == "armatures/families.json") continue;
        EXPECT_EQ(readArmatureFile(file, *Resources::get().read(file)).error().message, "");
    }
}

TEST_F(ArmatureTest, EveryKindOfShipModelHasItsMarkersAndMovementsAndOutlivesUnloading) {
    for (const int model :
         {10100, 10200, 20300, 20400, 30200, 31900, 40100, 42200, 50100, 52800, 60100, 60300, 70100}) {
        const std::string file = fmt::format("ship/{}", model);
        Armature& ship = Director::get().getScene().add<Armature>(file, std::to_string(model));
        // The armature must go on without the library's copy, as the checks below use its bones
        // and movements. The long name stands for the same entry as the short one.
        ArmatureLibrary::get().unload("armature/" + file + ".xml");
        EXPECT_FALSE(ArmatureLibrary::get().isLoaded(file));
        for (const char* marker : {"fire_pos", "hit_pos", "hit_special_pos", "active_pos", "hp_pos"}) {
            EXPECT_NE(ship.getBone(marker), nullptr) << model << marker;
        }
        for (const auto& [movement, next] : {std::pair("attack", "idle"), {"hit", "idle"}, {"sink", "wreck"}}) {
            ship.animation().play(movement, -1, 0);
            Director::get().update(2);
            EXPECT_EQ(ship.animation().getCurrentMovementID(), next) << model;
        }
        ship.removeFromParent();
    }
}

}  // namespace
}  // namespace zorvy
