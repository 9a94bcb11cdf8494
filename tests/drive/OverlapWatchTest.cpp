#include <gmock/gmock.h>

#include "components/popups/FightingCapacityNode.h"
#include "engine/action/Actions.h"
#include "tools/drive/Overlaps.h"
#include "tools/drive/Rig.h"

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

}  // namespace
}  // namespace zorvy::drive
