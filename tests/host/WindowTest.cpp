/*
 * Checks how a window maps its frame to the scene and how SDL events reach the game. The first
 * tests use a plain Window and compare sizes and converted points. The others open an offscreen
 * DesktopWindow, install it into the run, push events into SDL's queue and let pollEvents()
 * deliver them, after which the scene's nodes and global services show the effect.
 */
#include <SDL2/SDL.h>

#include <cstring>

#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "engine/render/ColorPanel.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "host/AppLifecycle.h"
#include "host/Clipboard.h"
#include "host/desktop/DesktopWindow.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

constexpr Size kDesign{960, 640};

using WindowTest = RunTest;

// A 1920 by 1080 frame is wider than 3:2, so the height decides: 1080 / 640 = 1.6875 and 1920 /
// 1.6875 = 1137.78 units. 1024 by 768 is narrower, so the width decides, 1024 / 960 = 1.0667, and
// the scene keeps its 960.
TEST_F(WindowTest, WideFramesFixTheHeightAndNarrowOnesShowAll) {
    const struct {
        FrameSize frame;
        float sceneWidth;
        float scale;
    } cases[] = {
        {{960, 640}, 960, 1}, {{1136, 640}, 1136, 1}, {{1920, 1080}, 1137.78, 1.6875}, {{1024, 768}, 960, 1.0667}};
    for (const auto& [frame, sceneWidth, scale] : cases) {
        Window window(frame);
        window.setDesignResolution(kDesign, window.choosePolicy(kDesign));
        EXPECT_NEAR(Director::get().getWinSize().width, sceneWidth, 0.01);
        EXPECT_EQ(Director::get().getWinSize().height, 640);
        EXPECT_NEAR(Director::get().getPixelScale(), scale, 0.0001);
    }
}

TEST_F(WindowTest, AResizedFrameScalesTheSceneBetweenBars) {
    Window window;
    // The scale is 2, so the scene takes 1280 of the 1480 rows and leaves bars of 100 above and
    // below. Frame y runs down: row 100 is the scene's top and row 1380 its bottom.
    window.resize({1920, 1480});
    EXPECT_EQ(Director::get().getWinSize(), kDesign);
    EXPECT_EQ(window.toScene({0, 100}), (Vec2{0, 640}));
    EXPECT_EQ(window.toFrame({960, 0}), (Vec2{1920, 1380}));
}

TEST_F(WindowTest, MouseAndKeysReachTheScene) {
    auto opened = DesktopWindow::open({.size = {480, 320}, .offscreen = true});
    ASSERT_TRUE(opened) << opened.error().message;
    DesktopWindow& window = **opened;
    window.install(run);
    window.setDesignResolution(kDesign, ResolutionPolicy::FixedHeight);

    int clicks = 0;
    int backs = 0;
    setOnClick(Director::get().getScene().add<ColorPanel>(palette::brass, Size{100, 100}), [&] { ++clicks; });
    const Subscription back = Input::get().backPressed.connect([&] { ++backs; });

    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    for (const Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
        // The frame is half the design size, so this point is (90, 90) in the scene, inside the
        // panel. The right button must not click.
        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 45, .y = 275}});
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = 45, .y = 275}});
    }
    // The second Escape is a repeat from a key held down and must not go back again.
    for (const Uint8 repeat : {0, 1}) {
        push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    }
    push({.type = SDL_QUIT});
    window.pollEvents();
    // Draws the scene, which holds one panel, hence the single quad counted below.
    window.present();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(AppLifecycle::get().quitRequested());
    EXPECT_EQ(window.getDrawList().quadCount(), 1u);
}

TEST_F(WindowTest, TypingComposingAndPastingReachAnEditBox) {
    auto opened = DesktopWindow::open({.size = {480, 320}, .offscreen = true});
    ASSERT_TRUE(opened) << opened.error().message;
    DesktopWindow& window = **opened;
    window.install(run);
    window.setDesignResolution(kDesign, ResolutionPolicy::FixedHeight);
    auto& edit = Director::get().getScene().add<EditBox>();
    edit.setMaxLength(6);
    edit.focus();
    // The box already holds two characters when this is pasted, so of its 6 there is room for 4:
    // the line break is dropped and the tail cut off.
    Clipboard::get().setText("舰队\n出港啦啦");

    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    const auto typed = [](const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // Copies at most one byte less than the field, whose rest is zero, so the text stays
        // terminated.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        return event;
    };
    const auto composed = [](const char* text) {
        SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
        std::strncpy(event.edit.text, text, sizeof event.edit.text - 1);
        return event;
    };
    push(typed("a"));
    // While an input method composes, Backspace is its own and the box keeps its text.
    push(composed("zhan"));
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    // Empty text ends the composition, after which keys belong to the box again.
    push(composed(""));
    push(typed("战"));
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    window.pollEvents();
    EXPECT_EQ(edit.getText(), "a战舰队出港");

    // Takes away one whole character, not one of its bytes.
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    window.pollEvents();
    EXPECT_EQ(edit.getText(), "a战舰队出");
}

}  // namespace
}  // namespace zorvy
