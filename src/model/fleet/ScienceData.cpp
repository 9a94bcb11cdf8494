/*
 * Keeps the science levels that the server sends and derives the red dot of the science tab from
 * them. The dot depends on the levels, the player's level and gold, and the items in the bag, so
 * it is worked out again after a new level list, a player data update or a book update.
 */
#include "model/fleet/ScienceData.h"

#include <numeric>

#include "core/events/PlayerEvents.h"
#include "core/events/ResearchEvents.h"
#include "model/fleet/TalentData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "protocol/science.pb.h"

namespace zorvy {

void ScienceData::init() {
    registerNetListener<pb::DseScienceList>([this](const pb::DseScienceList& message) {
        levels_.assign(message.levels().begin(), message.levels().end());
        if (!levels_.empty()) postEvent(event::TechLevelUpdate{levels_});
        refreshNotice();
    });
    registerEventListener<event::UserDataUpdate>([this] { refreshNotice(); });
    registerEventListener<event::Tech_Books_Update>([this] { refreshNotice(); });
}

void ScienceData::reqScienceList() {
    sendRequest(pb::DceScienceList{});
}

void ScienceData::reqUpgradeScience(Science science, bool automatic) {
    pb::DceUpgradeScience request;
    request.set_id(static_cast<int>(science));
    if (automatic) request.set_auto_(true);
    sendRequest(request);
}

int ScienceData::getLevel(Science science) const {
    const auto index = static_cast<std::size_t>(science);
    // A negative id becomes a huge index and gives 0, like any id past the end of the list.
    return index < levels_.size() ? levels_[index] : 0;
}

std::int64_t ScienceData::getTotalLevel() const {
    return std::accumulate(levels_.begin(), levels_.end(), std::int64_t{0});
}

bool ScienceData::canUpgrade(Science science) const {
    const PlayerData& player = PlayerData::get();
    const int level = getLevel(science);
    // The player's level caps a science: at player level 20, a science at 19 looks up row 20,
    // while one at 20 has no next step.
    const auto* next = level < player.level ? ScienceDataTemplate::find(level + 1) : nullptr;
    if (!next || player.level < kOpenLevel) return false;
    const ScienceCost cost = next->costOf(science);
    return player.gold >= cost.gold && BagData::get().getPropCountByID(cost.item) >= cost.count;
}

void ScienceData::refreshNotice() const {
    // Without levels getLevel gives 0 for every science, which could light the dot before the real
    // levels are known.
    if (levels_.empty()) return;
    bool lit = false;
    for (int index = 0; index < kScienceCount; ++index) lit = lit || canUpgrade(Science{index});
    TalentData::get().setNoticesFlag(TechTab::Science, lit);
    TalentData::get().refreshTechCenterNotice();
}

}  // namespace zorvy
