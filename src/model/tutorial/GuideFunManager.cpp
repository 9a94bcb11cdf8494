/*
 * Introduces single features outside the main tutorial, once each by means of a saved flag.
 * featureOf supplies a feature's flag, whether the player is still new to it, and what is to be
 * said. JudgeShowGuide starts the introduction on GuideStage, and finish ends it and clears the
 * flag. runningFlag_ marks the one in progress, so a second cannot start meanwhile.
 */
#include "model/tutorial/GuideFunManager.h"

#include <utility>

#include "core/UserDefaultHelper.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/arena/MineManager.h"
#include "model/fleet/TalentData.h"
#include "model/gear/CaptainData.h"
#include "model/gear/MedalManager.h"
#include "model/modes/GuardManage.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideManager.h"
#include "model/tutorial/GuideStage.h"

namespace zorvy {
namespace {

constexpr int kFirstTalent = 11;
/// For this many levels after its opening, a feature is still new.
constexpr int kFreshLevels = 5;

// A default one is not new, so its null flag is not looked up.
struct Feature {
    /// The saved flag, true until it has been introduced.
    const char* flag = nullptr;
    // Worked out from the player's current state at each question, not saved.
    bool isNew = false;
    /// Not every feature has something to say.
    std::optional<Introduction> talk{};
    // Whether a pointer at the first target accompanies the talk.
    bool points = false;
};

// Both ends count.
bool isLevelWithin(int lowest, int highest) {
    const int level = PlayerData::get().level;
    return level >= lowest && level <= highest;
}

// For an opening level of 80 this holds from 80 to 85.
bool hasJustOpened(int openLevel) {
    return isLevelWithin(openLevel, openLevel + kFreshLevels);
}

// The values stand in the order of Feature's fields. A case without an Introduction can be due,
// but JudgeShowGuide shows nothing for it.
Feature featureOf(GuideFunManager::GuideType guide) {
    using KEY = UserDefaultHelper::KEY;
    using enum GuideFunManager::GuideType;
    switch (guide) {
        case GuideGuard: return {KEY::GUIDE_GUARD_FIRST, GuardManage::get().GuardData.maxstage() <= 1};
        case GuideMilitary: return {KEY::GUIDE_ARMY_CREDIT_FIRST, hasJustOpened(TalentData::getArmyCreditOpenLv())};
        case GuideEngineer:
            return {KEY::GUIDE_ENGINEER_FIRST, TalentData::get().getTalentLevelByID(kFirstTalent) == 0,
                    Introduction{.guideStep = 52, .touchTab = {false, true}}, true};
        case GuideMedal:
            return {KEY::GUIDE_MEDAL_FIRST, hasJustOpened(MedalManager::OPEN_MEDAL_LEVEL),
                    Introduction{.guideStep = 53, .touchTab = {true}, .talkPos = {true, false, true}}, true};
        case GuideCaptain: return {KEY::GUIDE_CAPTAIN_FIRST, hasJustOpened(CaptainData::CAPTAIN_OPEN_LEVEL)};
        case GuideGlobalArena:
            return {KEY::GUIDE_GLOBALARENA_FIRST, hasJustOpened(GlobalArenaManager::getLimitLevel())};
        case GuideArmyGroup:
            return {KEY::GUIDE_GUILD_FIRST, isLevelWithin(18, 28), Introduction{.guideStep = 56}, true};
        case GuideRedParts: return {KEY::GUIDE_REDPARTS_FIRST, hasJustOpened(80)};
        case GuideTankSell: return {KEY::GUIDE_TANKSELL_FIRST, isLevelWithin(6, 20), Introduction{.guideStep = 59}};
        case GuideTankRestore: return {KEY::GUIDE_TANKSTORE_FIRST, isLevelWithin(6, 20), Introduction{.guideStep = 58}};
        case GuideGoldMine:
            return {KEY::GUIDE_GOLDMINE_FIRST, hasJustOpened(MineManager::openLevel), Introduction{.guideStep = 60},
                    true};
        case GuideCrew: break;
    }
    // What GuideCrew gets: never due, nothing to say.
    return {};
}

}  // namespace

void GuideFunManager::init() {
    // The event and the callback given to showIntroduction both lead to finish, which ignores
    // whichever comes second.
    registerEventListener<event::GuideFun_Exit>([this] { finish(); });
}

bool GuideFunManager::JudgeShowGuideWithNoShow(GuideType guide) const {
    const Feature feature = featureOf(guide);
    // The saved flag is read last, and must be: isNew shields it from a null name.
    return !GuideManager::get()._isGuide && feature.isNew && UserDefaultHelper::get().getBool(feature.flag);
}

void GuideFunManager::JudgeShowGuide(GuideType guide, std::vector<event::GuideTarget> pos) {
    Feature feature = featureOf(guide);
    if (isStart() || !feature.talk || !JudgeShowGuideWithNoShow(guide)) return;
    // Set before the stage is called, because finish does nothing without it.
    runningFlag_ = feature.flag;
    // Has to read the first target before pos is moved into the talk.
    if (feature.points) GuideStage::get().showIntroductionPointer(pos.empty() ? nullptr : pos.front());
    feature.talk->pos = std::move(pos);
    GuideStage::get().showIntroduction(*feature.talk, [this] { finish(); });
}

void GuideFunManager::finish() {
    if (!isStart()) return;
    GuideStage::get().closeIntroductionPointer();
    // The exchange ends the run and hands over the flag's name in one step. As the flag is saved
    // only here, an introduction that is cut off earlier is due again next time.
    UserDefaultHelper::get().setBool(std::exchange(runningFlag_, nullptr), false);
}

}  // namespace zorvy
