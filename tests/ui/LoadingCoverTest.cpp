/*
 * Tests the doors of the loading cover: show shuts them and then runs its callback, and hide opens
 * them again. A hide with a callback waits until asyncDone reports the pictures loaded, in
 * whichever order the two calls come, while one without a callback opens at once. The fixture
 * reaches the cover's shared instance and counts finished shuttings and openings.
 */
#include <gmock/gmock.h>

#include "core/Config.h"
#include "core/ResConfig.h"
#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "tests/support/ScreenTest.h"
#include "ui/prompts/LoadingViewLogic.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

struct LoadingCoverTest : ScreenTest {
    LoadingViewLogic& cover = LoadingViewLogic::get();
    int shut = 0;
    int opened = 0;

    void close() {
        cover.show([this] { ++shut; });
    }
    std::function<void()> whenOpen() {
        return [this] { ++opened; };
    }
};

TEST_F(LoadingCoverTest, TheDoorsShutThenWaitForThePicturesBeforeTheyOpen) {
    host.audio.played.clear();
    close();
    EXPECT_TRUE(cover.isShow());
    EXPECT_THAT(host.audio.played, ElementsAre(ResConfig::AUDIO_DOOR_OPEN));
    advance(3);
    EXPECT_EQ(shut, 1);

    cover.hide(whenOpen());
    advance(3);
    EXPECT_TRUE(cover.isShow()) << "the pictures are not loaded yet";
    EXPECT_EQ(opened, 0);

    host.audio.played.clear();
    cover.asyncDone();
    EXPECT_FALSE(cover.isShow());
    // isShow is already false here, yet the sound of the opening comes more than .45 seconds
    // later.
    advance(.45);
    EXPECT_THAT(host.audio.played, ElementsAre());
    advance(3);
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(host.audio.played, ElementsAre(ResConfig::AUDIO_DOOR_CLOSE));
    EXPECT_EQ(shut, 1);
}

TEST_F(LoadingCoverTest, WithoutACallbackTheDoorsOpenAtOnceEvenWhileShutting) {
    close();
    // Long enough for the doors to start shutting but not to finish, so the callback of close is
    // still pending when hide comes.
    advance(.05);
    host.audio.played.clear();
    cover.hide();
    EXPECT_FALSE(cover.isShow());
    advance(3);
    EXPECT_EQ(shut, 0) << "what waited for the shut doors is dropped";
    EXPECT_THAT(host.audio.played, ElementsAre());

    // Pictures loaded before the doors are asked to open let them open at once.
    close();
    advance(3);
    cover.asyncDone();
    cover.hide(whenOpen());
    EXPECT_FALSE(cover.isShow());
    advance(3);
    EXPECT_EQ(opened, 1);
}

TEST_F(LoadingCoverTest, WithPicturesLoadedInTheForegroundTheDoorsDoNotWait) {
    // With this off, hide needs no asyncDone before it opens.
    Config::get().AsnycLoadRes = false;
    close();
    advance(3);
    cover.hide(whenOpen());
    advance(3);
    EXPECT_EQ(opened, 1);
}

TEST_F(LoadingCoverTest, ATapBeneathTheShutDoorsReachesNothing) {
    int taps = 0;
    const Ref<Node> button = make<Node>();
    button->setContentSize({200, 200});
    button->setAnchorPoint({.5f, .5f});
    button->setPosition(winCenter());
    setOnClick(*button, [&] { ++taps; });
    SceneHelper::get().addChild(button, BASE_LYAER);
    Input::get().tap(winCenter());
    nextFrame();
    // Proves that the button takes a tap without the cover, so the unchanged count below is due to
    // the shut doors.
    ASSERT_EQ(taps, 1);

    close();
    advance(3);
    Input::get().tap(winCenter());
    nextFrame();
    EXPECT_EQ(taps, 1);

    cover.hide();
    advance(3);
    Input::get().tap(winCenter());
    nextFrame();
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace zorvy
