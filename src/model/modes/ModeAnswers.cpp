#include "model/modes/ModeAnswers.h"

#include "model/modes/GlobalArenaData.h"
#include "model/modes/PveData.h"
#include "model/modes/WorldBossData.h"

namespace zorvy {

void ModeAnswers::install() {
    Run::current().provide<ModeLink>(std::make_unique<ModeAnswers>());
}

std::optional<ModeLink::CampaignProgress> ModeAnswers::campaignProgress() const {
    const PveData& pve = PveData::get();
    const bool elite = pve._curType == StageKind::Elite;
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
    return player ? player->record.versionhightestgradeid() : 0;
}

}  // namespace zorvy
