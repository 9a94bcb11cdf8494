/*
 * Drives the tutorial with taps and passing time, and checks which taps get through to what lies
 * beneath. The fixture lays a page under one control, and their counters tell where a tap landed.
 * Steps start through begin, which offers the control to the guide, while feature introductions
 * start through GuideFunManager. Talks and the story are opened directly as screens.
 */
#include <gmock/gmock.h>

#include "core/events/MenuEvents.h"
#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideFunManager.h"
#include "model/tutorial/GuideManager.h"
#include "screens/tutorial/GuideTalkViewLogic.h"
#include "screens/tutorial/GuideTyperViewLogic.h"
#include "screens/tutorial/Install.h"
#include "tables/TextTables.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

// A point on the page but outside the control, both at its first place and where a test moves it.
constexpr Vec2 kElsewhere{50, 50};

/// A page that counts the taps on itself and on its one control, which never ends a step.
class GuideScreensTest : public ScreenTest {
protected:
    GuideScreensTest() {
        guide.init();
        GuideFunManager::get().init();
        installTutorial();
        setOnClick(*page, [this] { ++pageTaps; });
        setOnClick(*control, [this] { ++controlTaps; });
    }

    static Ref<Node> addBox(LAYER_TYPE layer, Rect box) {
        Node& node = SceneHelper::get().getLayer(layer).add();
        node.setPosition(box.origin());
        node.setContentSize(box.size());
        return node;
    }

    // The level is set before the step is reported and the control offered. begin(11, 10) reports
    // step 10, after which the control is offered for step 11.
    void begin(int key, int after, int level = 1) {
        PlayerData::get().level = level;
        guide.DceGuideStep(after);
        offerGuideSteps({{{key}, control.get()}});
        advance(0.1);
    }

    void tapAt(Vec2 point) {
        Input::get().tap(point);
        advance(0.1);
    }

    // The wait lets the text run to its end. A tap on unfinished text only completes it, so an
    // earlier tap would not turn the page.
    void readPage() {
        advance(2);
        tapAt(kElsewhere);
    }

    GuideManager& guide = GuideManager::get();
    // Initialized before the control and so added beneath it in the same layer. In the other order
    // the page would cover the control and take its taps.
    Ref<Node> page = addBox(BASE_LYAER, {0, 0, 960, 640});
    Ref<Node> control = addBox(BASE_LYAER, {400, 300, 100, 60});
    int pageTaps = 0;
    int controlTaps = 0;
};

TEST_F(GuideScreensTest, TheHoleFollowsItsControlAndARefusedTapEndsTheStep) {
    begin(11, 10);
    control->setPosition({600, 300});
    advance(0.1);
    // The control now spans 600 to 700 across. 450 lies in its old place and 599 just outside its
    // new edge, so both taps must be swallowed.
    tapAt({450, 330});
    tapAt({599, 330});
    EXPECT_EQ(pageTaps + controlTaps, 0);
    EXPECT_TRUE(guide._isGuide);

    tapAt({600, 330});
    EXPECT_EQ(controlTaps, 1);
    // The control's tap does not complete the step, so the key stays at 11. The guide still lets
    // go, and the next tap reaches the page.
    EXPECT_EQ(guide.getCurKey(), 11);
    tapAt(kElsewhere);
    EXPECT_EQ(pageTaps, 1);
}

TEST_F(GuideScreensTest, AStepKeepsItsHoleWhateverAFeaturesPageAsks) {
    const Ref<Node> other = addBox(BASE_LYAER, {100, 100, 100, 60});
    setOnClick(*other, [this] { ++pageTaps; });
    begin(11, 10);
    postEvent(event::Guide_Fun_Update{other});
    advance(0.1);
    tapAt({150, 130});
    EXPECT_EQ(pageTaps, 0);
    tapAt({450, 330});
    EXPECT_EQ(controlTaps, 1);
}

TEST_F(GuideScreensTest, ItStandsAsideWhileAPopupCoversItsControl) {
    begin(11, 10);
    const Ref<Node> popup = addBox(DIALOG_LYAER, {0, 0, 960, 640});
    setOnClick(*popup, [&] { popup->removeFromParent(); });
    advance(1);
    // The first tap must reach the popup and close it. The second meets the guide again, so the
    // page counts nothing.
    tapAt(kElsewhere);
    EXPECT_FALSE(popup->isInScene());
    tapAt(kElsewhere);
    EXPECT_EQ(pageTaps, 0);
    EXPECT_TRUE(findShown("guide_outside"));
}

TEST_F(GuideScreensTest, AStepHomeWithoutAButtonBringsItsOwn) {
    // Listening starts with this object, so it has to exist before the tap that posts the event.
    const Heard<event::MenuOpt_BackHome> goings;
    control->removeFromParent();
    // Keys do not follow the order of the steps: 89 is the current one once 108 is reported.
    begin(89, 108, 17);
    advance(1);
    screenshot("guide_go_home");
    tap("btn_go_home");
    advance(0.1);
    EXPECT_EQ(goings.size(), 1u);
    EXPECT_EQ(guide.getCurKey(), 89);
}

TEST_F(GuideScreensTest, ATapCompletesAPageAndTheNextTurnsIt) {
    int calls = 0;
    openScreen<GuideTalkViewLogic>([&] { ++calls; }, 37);
    advance(0.1);
    EXPECT_FALSE(shows("先挑这一位吧。"));
    // The first tap fills in the whole text, the second turns to a page without the girl, and
    // reading that last page makes the call.
    tap("Panel_fix");
    EXPECT_TRUE(shows("就能取代他的名次。先挑这一位吧。"));
    EXPECT_TRUE(findShown("Sprite_girl"));
    tap("Panel_fix");
    EXPECT_FALSE(findShown("Sprite_girl"));
    readPage();
    EXPECT_EQ(calls, 1);

    openScreen<GuideTalkViewLogic>([&] { ++calls; }, 999);
    tap("Panel_fix");
    EXPECT_EQ(calls, 2) << "a missing talk does not hold the tutorial up";
}

TEST_F(GuideScreensTest, EveryPlaceholderOfEveryTalkHasAValueAndAColour) {
    EXPECT_EQ(GuideNpcTalkTemplate::rowCount(), 60);
    for (const GuideNpcTalkTemplate& talk : GuideNpcTalkTemplate::all()) {
        // Values and colours go in pairs, and a single text may use fewer values than its talk
        // has, but not more.
        EXPECT_EQ(talk.color.size(), talk.values.size()) << talk.id;
        for (const std::string& text : talk.content)
            EXPECT_LE(std::ranges::count(text, '%'), std::ssize(talk.values)) << text;
    }
}

TEST_F(GuideScreensTest, TheStoryEndsByItselfAfterItsLastLine) {
    const Heard<event::Guide_Next> ends;
    openScreen<GuideTyperViewLogic>();
    advance(8.8);
    screenshot("guide_story");
    EXPECT_TRUE(shows("他们在等一个人"));
    // The last line is showing 14.5 seconds in, and the story has not ended yet. One more second
    // brings the single event.
    advance(5.7);
    EXPECT_TRUE(shows("该起航了"));
    EXPECT_FALSE(shows("他们在等一个人"));
    EXPECT_TRUE(ends.empty());
    advance(1);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(GuideScreensTest, AFeatureIsIntroducedOnceWhileItIsNew) {
    GuideFunManager& features = GuideFunManager::get();
    const auto enterGuilds = [&](int level) {
        PlayerData::get().level = level;
        // The first page points at nothing and the second at the control, so the surround appears
        // only after the first is read.
        features.JudgeShowGuide(GuideFunManager::GuideType::GuideArmyGroup, {nullptr, control});
        advance(0.1);
        return features.isStart();
    };
    // Level 29 is too far on for the feature to count as new, while 18 is not. The last call fails
    // at 18 too, since the introduction has been seen.
    EXPECT_FALSE(enterGuilds(29));
    EXPECT_TRUE(enterGuilds(18));
    EXPECT_FALSE(findShown("guide_outside"));
    readPage();
    EXPECT_TRUE(findShown("guide_outside"));
    advance(1);
    screenshot("guide_feature");
    readPage();
    EXPECT_FALSE(findShown("guide_outside"));
    EXPECT_FALSE(enterGuilds(18));
}

TEST_F(GuideScreensTest, AForcedPageIsPassedOnlyByItsControl) {
    PlayerData::get().level = 40;
    GuideFunManager::get().JudgeShowGuide(GuideFunManager::GuideType::GuideMedal, {control});
    // This taps away from the control, which would pass an ordinary page; here the page stays. The
    // tap on the control is counted there and also closes the page.
    readPage();
    EXPECT_TRUE(shows("请点这个位置"));
    tapAt(control->getWorldBox().center());
    EXPECT_EQ(controlTaps, 1);
    EXPECT_FALSE(shows("请点这个位置"));
}

}  // namespace
}  // namespace zorvy
