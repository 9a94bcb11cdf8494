#include <gmock/gmock.h>

#include "components/popups/FightingCapacityNode.h"
#include "core/Prompts.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tools/drive/Overlaps.h"
#include "tools/drive/Rig.h"
#include "tools/drive/SceneView.h"

namespace zorvy::drive {
namespace {

using namespace testing;

// The power panel that must move once seen leaves its place at once and fades in at the new one: however long the
// frames, that is no jump, while a panel that stands at once at its new place as seen as before is one.
TEST(OverlapWatchTest, APowerPanelThatFadesInAtItsNewPlaceHasNotJumped) {
    const struct {
        const char* what;
        int framesPerSecond;
        /// It fades in again at each of its next places, as while it looks for one.
        int places;
        bool fades;
        bool jumps;
    } cases[] = {{"a fade in long frames", 10, 1, true, false},
                 {"fading in again and again", 40, 4, true, false},
                 {"a jump in long frames", 10, 1, false, true},
                 {"a jump", 40, 1, false, true}};
    for (const auto& [what, framesPerSecond, places, fades, jumps] : cases) {
        SCOPED_TRACE(what);
        std::unique_ptr<Rig> rig = std::move(*Rig::start({.framesPerSecond = framesPerSecond}));
        OverlapWatch watch(*rig, {});
        // Off the start-up's screens, so that nothing else is told.
        watch.setOn(false);
        rig->pass(1);
        Node& root = SceneHelper::get().getLayer(TIPS_LYAER_II).add();
        Node& image = root.add();
        image.setName("Image_1");
        image.setContentSize({460, 60});
        image.setPosition({568, 570});
        watch.setOn(true);
        internal::CaptureStderr();
        rig->pass(.1);
        for (int place = 0; place < places; ++place) {
            image.setPosition(image.getPosition() - Vec2{0, 40});
            if (fades) {
                image.stopAllActions();
                image.setOpacity(0);
                image.runAction(act::fadeIn(FightingCapacityNode::kFadeIn));
            }
            rig->pass(1.0 / framesPerSecond);
        }
        rig->pass(.3);
        EXPECT_EQ(internal::GetCapturedStderr().find("jumped") != std::string::npos, jumps);
        root.removeFromParent();
    }
}

// A control that comes under a standing toast is a fault once a player still sees the two so past a glance after the
// frame in which it came, whatever the frame rate and wherever in a tenth of a second it falls, unless the toast is
// fading off it; a text, which the toast leaves only when it looks again, has that look's time too. Two alike under it,
// as the cards of a list's row, are each judged by how they and the toast show: one that fades or closes beneath a
// standing toast says nothing of the other.
TEST(OverlapWatchTest, WhatStandsUnderAToastPastAGlanceIsToldWhereverItFalls) {
    const struct Case {
        const char* what;
        int framesPerSecond;
        bool text;
        /// Frames in which the two are seen, and frames passed first, which move it against the tenths of a second.
        int frames;
        int phase;
        /// How long the toast takes to fade out from the frame after the one in which the thing came, if it does.
        float fadesOut;
        bool told;
        /// A second one beside it, of the same name, and whether it fades out or closes from the frame after the one
        /// in which the two came.
        bool alike = false;
        enum { Stays, Fades, Closes } twinGoes = Stays;
    } cases[] = {{"the next frame at 60", 60, false, 2, 0, 0, false},
                 {"a third frame at 60", 60, false, 3, 0, 0, true},
                 {"the one frame at 40", 40, false, 1, 0, 0, false},
                 {"the next frame at 40", 40, false, 2, 0, 0, true},
                 {"the next frame a frame later", 40, false, 2, 1, 0, true},
                 {"the next frame two frames later", 40, false, 2, 2, 0, true},
                 {"the next frame three frames later", 40, false, 2, 3, 0, true},
                 {"the one frame at 10", 10, false, 1, 0, 0, false},
                 {"the next frame at 10", 10, false, 2, 0, 0, true},
                 {"fading off at once", 40, false, 8, 0, .08f, false},
                 {"fading off too slowly", 40, false, 12, 0, .3f, true},
                 {"a text until its look at 40", 40, true, 12, 0, 0, false},
                 {"a text after its look at 40", 40, true, 13, 0, 0, true},
                 {"fading off two alike at once", 40, false, 8, 0, .08f, false, true},
                 {"two alike the next frame at 40", 40, false, 2, 0, 0, true, true},
                 {"one of two alike fading off beneath it", 40, false, 8, 0, 0, true, true, Case::Fades},
                 {"one of two alike closing beneath it", 40, false, 8, 0, 0, true, true, Case::Closes}};
    for (const auto& [what, framesPerSecond, text, frames, phase, fadesOut, told, alike, twinGoes] : cases) {
        SCOPED_TRACE(what);
        std::unique_ptr<Rig> rig = std::move(*Rig::start({.framesPerSecond = framesPerSecond}));
        OverlapWatch watch(*rig, {});
        watch.setOn(false);
        rig->pass(1);
        // Off the start-up's screens, whose notice leaves no room to spare a text in.
        for (int layer = BASE_LYAER; layer < GUIDE_LYAER; ++layer) {
            SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)).setVisible(false);
        }
        const Vec2 place{300, 200};
        Node& toast = SceneHelper::get().getLayer(TIPS_LYAER).add();
        toast.setPosition(place);
        Node& strip = toast.add();
        strip.setName("word_bg");
        strip.setAnchorPoint({.5f, .5f});
        strip.setContentSize({232, 40});
        watch.setOn(true);
        internal::CaptureStderr();
        rig->pass(.2);
        const double frame = 1.0 / framesPerSecond;
        for (int passed = 0; passed < phase; ++passed) rig->pass(frame);
        Node& screen = SceneHelper::get().getLayer(GUIDE_LYAER).add();
        screen.setName("beneath");
        screen.setAnchorPoint({0, 0});
        screen.setContentSize(winSize());
        Node& under = text ? static_cast<Node&>(screen.add<Label>("第一行")) : screen.add<Button>();
        under.setName("under");
        under.setContentSize({68, 68});
        under.setPosition(place);
        Button* twin = nullptr;
        if (alike) {
            twin = &screen.add<Button>();
            twin->setName("under");
            twin->setContentSize({68, 68});
            twin->setPosition(place + Vec2{80, 0});
        }
        for (int passed = 0; passed < frames; ++passed) {
            rig->pass(frame);
            if (passed != 0) continue;
            if (fadesOut > 0) toast.runAction(act::fadeOut(fadesOut));
            if (twinGoes == Case::Fades) twin->runAction(act::fadeOut(.08f));
            if (twinGoes == Case::Closes) twin->removeFromParent();
        }
        screen.removeFromParent();
        rig->pass(.3);
        const std::string printed = internal::GetCapturedStderr();
        EXPECT_EQ(printed.find("beneath/under") != std::string::npos, told) << printed;
        toast.removeFromParent();
    }
}

// A dialog that stands on the toasts' own layer, as the notice of a first recharge's bonus, is a screen beneath them
// like any popup: its dim hides the picture of the screen below it, and its own title is a thing that a toast keeps
// off. A notice that fades in hides nothing yet.
TEST(OverlapWatchTest, ADialogOnTheToastsLayerHidesWhatItDimsAndHoldsWhatTheyKeepOff) {
    const struct {
        const char* what;
        bool dialog;
        /// The dialog's opacity, of 255, once it has come up.
        int opacity;
        bool overTitle;
        bool told;
    } cases[] = {{"a picture with no dialog", false, 255, false, true},
                 {"a picture beneath the dialog's dim", true, 255, false, false},
                 {"a picture beneath a dialog that fades in", true, 80, false, true},
                 {"the dialog's own title", true, 255, true, true}};
    for (const auto& [what, dialog, opacity, overTitle, told] : cases) {
        SCOPED_TRACE(what);
        std::unique_ptr<Rig> rig = std::move(*Rig::start({}));
        OverlapWatch watch(*rig, {});
        watch.setOn(false);
        rig->pass(1);
        for (int layer = BASE_LYAER; layer < GUIDE_LYAER; ++layer) {
            SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)).setVisible(false);
        }
        Node& screen = SceneHelper::get().getLayer(GUIDE_LYAER).add();
        screen.setName("beneath");
        screen.setAnchorPoint({0, 0});
        screen.setContentSize(winSize());
        Sprite& picture = screen.add<Sprite>("kit/star_off");
        picture.setName("chest");
        picture.setContentSize({68, 68});
        picture.setPosition({150, 100});
        Node* shown = nullptr;
        if (dialog) {
            showDialog({.title = "温馨提示", .content = "首充奖励", .topmost = true});
            rig->pass(1);
            for (const Ref<Node>& view : SceneHelper::get().getLayer(TIPS_LYAER).getChildren()) shown = view.get();
            ASSERT_NE(shown, nullptr);
            shown->setOpacity(opacity);
        }
        Vec2 place = picture.getPosition();
        if (overTitle) {
            Node* title = shown->findChild("txt_title");
            ASSERT_NE(title, nullptr);
            place = visibleBoxOf(*title).center();
        }
        Node& toast = SceneHelper::get().getLayer(TIPS_LYAER).add();
        toast.setPosition(place);
        Node& strip = toast.add();
        strip.setName("word_bg");
        strip.setAnchorPoint({.5f, .5f});
        strip.setContentSize({232, 40});
        watch.setOn(true);
        internal::CaptureStderr();
        rig->pass(1);
        const std::string printed = internal::GetCapturedStderr();
        const bool toldIt = printed.find(overTitle ? "txt_title" : "beneath/chest") != std::string::npos;
        EXPECT_EQ(toldIt, told) << printed;
        toast.removeFromParent();
        screen.removeFromParent();
    }
}

// A dialog on the toasts' own layer is drawn over an overlay on a layer below, as the banner: where its dim covers the
// banner, a toast over the banner stands on nothing that a player reads, and the dialog's own title, even as it fades
// in, lies over the banner rather than beneath it. With no dialog, the toast and the banner stand on each other.
TEST(OverlapWatchTest, ABannerBeneathADialogOnTheToastsLayerIsHiddenByIt) {
    const struct {
        const char* what;
        /// The dialog's opacity, of 255, or none.
        int dialog;
        bool atTitle;
        const char* lookedFor;
        bool told;
    } cases[] = {{"no dialog", 0, false, "stand on each other", true},
                 {"beneath the dialog's dim", 255, false, "stand on each other", false},
                 {"beneath the title of a dialog that fades in", 80, true, "txt_title", false}};
    for (const auto& [what, dialog, atTitle, lookedFor, told] : cases) {
        SCOPED_TRACE(what);
        std::unique_ptr<Rig> rig = std::move(*Rig::start({}));
        OverlapWatch watch(*rig, {});
        watch.setOn(false);
        rig->pass(1);
        for (int layer = BASE_LYAER; layer < GUIDE_LYAER; ++layer) {
            SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)).setVisible(false);
        }
        Vec2 place{150, 560};
        if (dialog > 0) {
            showDialog({.title = "温馨提示", .content = "首充奖励", .topmost = true});
            rig->pass(1);
            Node* shown = nullptr;
            for (const Ref<Node>& view : SceneHelper::get().getLayer(TIPS_LYAER).getChildren()) shown = view.get();
            ASSERT_NE(shown, nullptr);
            shown->setOpacity(dialog);
            if (atTitle) place = visibleBoxOf(*shown->findChild("txt_title")).center();
        }
        Node& marquee = SceneHelper::get().getLayer(VIDEO_LYAER).add();
        Node& banner = marquee.add();
        banner.setName("banner");
        banner.setAnchorPoint({.5f, .5f});
        banner.setContentSize({260, 36});
        banner.setPosition(place);
        Node& toast = SceneHelper::get().getLayer(TIPS_LYAER).add();
        if (!atTitle) {
            toast.setPosition(place);
            Node& strip = toast.add();
            strip.setName("word_bg");
            strip.setAnchorPoint({.5f, .5f});
            strip.setContentSize({232, 40});
        }
        watch.setOn(true);
        internal::CaptureStderr();
        rig->pass(1);
        const std::string printed = internal::GetCapturedStderr();
        EXPECT_EQ(printed.find(lookedFor) != std::string::npos, told) << printed;
        toast.removeFromParent();
        marquee.removeFromParent();
    }
}

}  // namespace
}  // namespace zorvy::drive
