/*
 * Drives the star bar that a screen embeds: the progress of one stage group and the look of its
 * chests. The current stage id selects the group, and the chest states are asked for anew at each
 * use, so nothing here goes stale between taps. Tapping a claimable chest sends a request; when
 * the screen passes the reply on, the bar refreshes and then opens the reward panel.
 */
#include "screens/campaign/StarChestBar.h"

#include "engine/widgets/ProgressBar.h"
#include "model/modes/DropManager.h"
#include "routes/RewardRoutes.h"
#include "routes/WelfareRoutes.h"
#include "screens/campaign/LA_CompaingnStarRewardView.h"

namespace zorvy {
namespace {

using ChestState = PveData::ChestState;

/// The mark of a claimed chest lies over the closed one.
enum Look { Closed = 1, Ready = 2, ClaimedMark = 3 };

// Chest 0 with the look Ready gives "img_baoxiang1_2".
std::string chestPicture(int chest, Look look) {
    return fmt::format("img_baoxiang{}_{}", chest + 1, static_cast<int>(look));
}

}  // namespace

void claimStarChest(int group, int chest) {
    pb::DceStageStarAward request;
    request.set_nstageid(group);
    request.set_awardid(chest);
    sendRequest(request);
}

void StarChestBar::bind() {
    for (int chest = 0; chest < kChestsPerGroup; ++chest) {
        // The handlers hold this bar's address, so the bar must live as long as the screen's
        // buttons; being a member of the screen ensures that.
        screen_.onClick(chestPicture(chest, Closed), [this, chest] { onEventSelect(chest); });
        // The mark stands out past the chest; a tap on it shows the rewards as well.
        screen_.onClick(chestPicture(chest, ClaimedMark), [this, chest] { onEventSelect(chest); });
        screen_.onClick(chestPicture(chest, Ready), [this, chest] { getStarAward(chest); });
    }
    screen_.onClick("btn_stars", [this] { openScreen<LA_CompaingnStarRewardView>(getBoxData()); });
}

void StarChestBar::updateStartRewardPer(int stageId) {
    stageId_ = stageId;
    // Id 0 means that no group has been chosen yet, and the widgets are left alone.
    if (stageId_ == 0) return;
    const PveData::GroupStars stars = PveData::get().getTotalStar(kind_, stageId_);
    screen_.text("txt_xingjijindu").setString(starLine(stars.top));
    // 45 of 60 stars give 75 percent; a group without stars gives 0 instead of a division by zero.
    screen_.node<ProgressBar>("ldb_1").setPercent(stars.top > 0 ? 100.f * stars.gained / stars.top : 0);

    const PveData::ChestStates chests = getBoxData();
    for (int chest = 0; chest < kChestsPerGroup; ++chest) {
        const bool known = chest < std::ssize(chests.canGet);
        const ChestState state = known ? chests.canGet[chest] : ChestState::TooFewStars;
        // A claimed chest shows the closed picture with the mark on top, a claimable one only the
        // ready picture, and one with too few stars only the closed picture.
        screen_.node(chestPicture(chest, Closed)).setVisible(state != ChestState::Claimable);
        screen_.node(chestPicture(chest, Ready)).setVisible(state == ChestState::Claimable);
        screen_.node(chestPicture(chest, ClaimedMark)).setVisible(state == ChestState::Claimed);
        screen_.text(fmt::format("txt_need{}", chest + 1)).setString(known ? std::to_string(chests.rList[chest]) : "");
    }
}

// The first number is what the group has gained; the second is the group's total for the bar or
// one chest's threshold for a preview.
std::string StarChestBar::starLine(int needed) const {
    return fmt::format("{}/{}", PveData::get().getTotalStar(kind_, stageId_).gained, needed);
}

void StarChestBar::onEventSelect(int chest) const {
    const PveData::ChestStates chests = getBoxData();
    if (chest >= std::ssize(chests.canGet)) return;
    open(route::RewardPreview{DropManager::GetGiftDataByID(chests.gList[chest]), starLine(chests.rList[chest])});
}

void StarChestBar::getStarAward(int chest) const {
    // The group id is derived from the stage, and a group without chests sends no request.
    if (!getBoxData().gList.empty()) claimStarChest(formatStepID(kind_, stageId_), chest);
}

void StarChestBar::getStarAwardCal(const pb::DseStageStarResData& reply) {
    // Replies for the other stage kind are skipped, as are failed ones.
    if (reply.res() != 0 || reply.stageid() <= 0 || reply.type() != static_cast<int>(kind_)) return;
    // The chests are redrawn before the reward panel opens over them.
    refresh();
    const PveData::ChestStates chests = getBoxData();
    // The reply's award id is read as counting from 1, so 2 picks gList[1]; a reply without one
    // stands for the first chest.
    const int number = reply.has_awardid() ? reply.awardid() : 1;
    if (number < 1 || number > std::ssize(chests.canGet)) return;

    open(route::ActivityRewardInfoPanel{
        .actID = chests.gList[number - 1], .isGift = true, .stars = starLine(chests.rList[number - 1])});
}

}  // namespace zorvy
