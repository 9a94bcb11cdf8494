/*
 * Follows armature views through opening, playing and closing, and checks when their shared
 * skeleton file is loaded and unloaded. Views of one file share its use through ArmatureDataCache,
 * so closing a view does not by itself unload the file.
 */
#include "engine/armature/ArmatureLibrary.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ArmatureBaseLogic.h"
#include "ui/screen/ArmatureDataCache.h"

namespace zorvy {
namespace {

constexpr const char* kFile = "loading/effect_glass";

using ArmatureLogicTest = ScreenTest;

TEST_F(ArmatureLogicTest, TheSkeletonStaysLoadedUntilTheCacheIsCleanedAfterItsLastUser) {
    const ArmatureLibrary& library = ArmatureLibrary::get();
    const Ref<ArmatureBaseLogic> first = make<ArmatureBaseLogic>(kFile);
    const Ref<ArmatureBaseLogic> second = make<ArmatureBaseLogic>(kFile);
    first->openView();
    second->openView();
    first->closeView();
    second->closeView();
    ASSERT_TRUE(library.isLoaded(kFile));

    // Cleaning does not unload on the spot, even when asked twice; the file goes once time
    // advances.
    cleanCache();
    cleanCache();
    EXPECT_TRUE(library.isLoaded(kFile));
    advance(.1);
    EXPECT_FALSE(library.isLoaded(kFile));

    // A surplus removal leaves no debt, and the last use of an instant one unloads at once.
    ArmatureDataCache& cache = ArmatureDataCache::get();
    cache.removeArmatureFileInfo(kFile);
    first->openView();
    cache.removeArmatureFileInfo(kFile, true);
    EXPECT_FALSE(library.isLoaded(kFile));
    second->openView();
    EXPECT_TRUE(library.isLoaded(kFile));
}

TEST_F(ArmatureLogicTest, PlayingOpensAClosedOneWithTheSpeedThatWasSetMeanwhile) {
    const Ref<ArmatureBaseLogic> glass = make<ArmatureBaseLogic>(kFile, "effect_glass");
    glass->setSpeedScale(2);
    std::vector<std::string> ended;
    glass->setAnimationEvent([&](MovementEvent kind, const std::string& movement) {
        if (kind == MovementEvent::Complete) ended.push_back(movement);
    });
    glass->play("glass1", -1, 0);
    EXPECT_TRUE(glass->isOpen());
    // The speed set while closed is scaled by 24 over the base frame rate, not applied bare.
    EXPECT_FLOAT_EQ(glass->getAnimation().getSpeedScale(), 2 * 24.f / ArmatureAnimation::kBaseFrameRate);

    glass->gotoEnd("glass2");
    EXPECT_EQ(glass->getAnimation().getCurrentMovementID(), "glass2");
    EXPECT_EQ(glass->getAnimation().getCurrentFrame(), glass->getMovementDuration() - 1);
    advance(1);
    // Jumping to the end raises no Complete event, and it cuts off glass1 before that could
    // complete.
    EXPECT_TRUE(ended.empty());

    glass->closeView();
    glass->play("glass1", -1, 0);
    advance(1);
    // The listener outlives closing and reopening, and hears only the run that finished.
    EXPECT_EQ(ended, std::vector<std::string>{"glass1"});
}

}  // namespace
}  // namespace zorvy
