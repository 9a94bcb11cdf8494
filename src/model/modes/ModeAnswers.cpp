/*
 * Forwards each question to the game mode's model that holds the answer, and passes mine and
 * escort reports on to theirs. It keeps no state, so every answer is as fresh as the model behind
 * it.
 */
#include "model/modes/ModeAnswers.h"

#include "model/arena/EscortData.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/arena/MineData.h"
#include "model/arena/MineManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/modes/PveData.h"
#include "model/modes/WorldBossData.h"

namespace zorvy {

// Registers with the current run, so that run must exist before this is called.
void ModeAnswers::install() {
    Run::current().provide<ModeLink>(std::make_unique<ModeAnswers>());
}

std::optional<ModeLink::CampaignProgress> ModeAnswers::campaignProgress() const {
    const PveData& pve = PveData::get();
    const bool elite = pve._curType == StageKind::Elite;
    // The last stage has to come from the same campaign as the flag, since the elite and normal
    // ones progress separately.
    return CampaignProgress{elite, elite ? pve._lastHardid : pve._lastStageid};
}

int ModeAnswers::lastNormalStageId() const {
    return PveData::get()._lastStageid;
}

int ModeAnswers::worldBossRank() const {
    return WorldBossData::get()._pkgJoiner.rank();
}

int ModeAnswers::bestGlobalArenaGrade() const {
    const GlobalArenaPlayer* player = GlobalArenaData::get().getPlayerData();
    // Without a player record yet, the best grade reads as 0.
    return player ? player->record.versionhightestgradeid() : 0;
}

std::string ModeAnswers::globalArenaNpcName() const {
    return GlobalArenaManager::get().getRegionAndNameString(std::nullopt, "");
}

ModeLink::MineAssists ModeAnswers::mineAssists() const {
    const MineData& island = MineData::get();
    return {island.getAssisttimes(), MineManager::_CONST_VALUE::TYPE_16, island.getHelpTime() > 0};
}

void ModeAnswers::countMineAssist() {
    MineData::get().setAssisttimes();
}

std::int64_t ModeAnswers::mineEndTime() const {
    return MineData::get().getMineEndTime();
}

// The report's losses are recorded as well as the unread mark; an escort report sets only its
// mark.
void ModeAnswers::onMineReport(const pb::MailData& report) {
    MineData::get().setLoseGold(report);
    MineData::get().setUnreadmail(1);
}

void ModeAnswers::onEscortReport(const pb::MailData& /*report*/) {
    EscortData::get().setUnreadmail(1);
}

}  // namespace zorvy
