/*
 * Turns the tournament's stage number into what the screens may open, say and ask for. Two stage
 * values are in play: the state inside GlobalTournamentData's enter data, and curStep_, which
 * changes only through setCurStep. getCurStepOrTime returns the first without storing it, so a
 * caller has to pass it on before the rules that read curStep_ can follow it. The countdown is
 * likewise a snapshot that lasts until setCountDown runs again.
 */
#include "model/modes/GlobalTournamentManager.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/MenuEvents.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

bool oneOf(int value, std::initializer_list<int> values) {
    for (const int v : values) {
        if (v == value) return true;
    }
    return false;
}

}  // namespace

std::string GlobalTournamentManager::getStageName(int stage) {
    constexpr int kLastStage = 31;
    return stage >= 0 && stage <= kLastStage ? getLang(fmt::format("peakArena_info_{}", stage)) : std::string();
}

std::int64_t GlobalTournamentManager::getZone8Time() {
    return Time::getTime() + Time::getZoneOffset();
}

// Too young a server is reported ahead of everything else. level_lack also covers a player of
// sufficient level who has not applied.
GlobalTournamentManager::open_state GlobalTournamentManager::checkPlayerState() const {
    const PlayerData& player = PlayerData::get();
    if (player.getServerStartDays() < _OPEN_TIME) return open_state::day_lack;
    if (player.level < _ENTER_LEVEL || !_isApply) return open_state::level_lack;
    return open_state::normal;
}

// Only the first refusal that applies is shown. An application already made outranks the level,
// and the level outranks the server's age.
bool GlobalTournamentManager::canApply() const {
    const PlayerData& player = PlayerData::get();
    const char* refusal = nullptr;
    if (_isApply) {
        refusal = "已报名";
    } else if (player.level < _ENTER_LEVEL) {
        refusal = "mine_rob_error_1";
    } else if (player.getServerStartDays() < _OPEN_TIME) {
        refusal = "开服未满40天";
    }
    if (refusal) showTips(getLang(refusal));
    return refusal == nullptr;
}

void GlobalTournamentManager::checkIcon() const {
    postEvent(event::Peak_Icon_Show{});
}

int GlobalTournamentManager::getCurStepOrTime() {
    const pb::DseEnterGlobalContest& enter = GlobalTournamentData::get().getEnterData();
    if (!enter.has_nexttime()) return 0;
    setCountDown();
    return enter.state();
}

void GlobalTournamentManager::setCountDown() {
    const pb::DseEnterGlobalContest& enter = GlobalTournamentData::get().getEnterData();
    // The subtraction runs in 64 bits and is clamped before it is narrowed, so a far-off time
    // cannot wrap. A time already past gives a negative countdown.
    countDown_ = static_cast<int>(std::clamp<std::int64_t>(
        enter.nexttime() - getZone8Time(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t GlobalTournamentManager::getNextActivityTime() const {
    return GlobalTournamentData::get().getContestTime().nextmatchtime() - getZone8Time();
}

bool GlobalTournamentManager::checkCanEnter() const {
    return !oneOf(curStep_, {0, 1, 2, 5, 19});
}

bool GlobalTournamentManager::getInfoStartOrEndDes() const {
    return oneOf(curStep_, {2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 17, 20, 22, 24, 26, 28}) &&
           GlobalTournamentData::get().getEnterData().roundnum() == 0;
}

// Each test relies on the ones above it, so their order matters: 25 to 27 give 4, 28 alone gives
// 7, and 29 to 31 give 5.
int GlobalTournamentManager::getTxtKey() const {
    const int s = curStep_;
    if (s < 12) return 1;
    if (s <= 15) return 6;
    if (s <= 18) return 2;
    if (s <= 24) return 3;
    if (s <= 27) return 4;
    if (s == 28) return 7;
    if (s <= 31) return 5;
    return 0;
}

int GlobalTournamentManager::getDesKeyByState() const {
    // By the stage the player has reached: the text while still in the running, and once out.
    static const std::map<int, std::pair<int, int>> kKeys{{1, {0, 8}},   {5, {2, 9}},   {7, {3, 10}},  {9, {4, 11}},
                                                          {11, {5, 12}}, {13, {6, 13}}, {15, {7, 0}},  {17, {0, 14}},
                                                          {19, {2, 0}},  {20, {0, 9}},  {21, {3, 10}}, {23, {4, 11}},
                                                          {25, {5, 15}}, {27, {6, 16}}, {29, {7, 0}},  {30, {7, 0}}};
    const pb::DseEnterGlobalContest& enter = GlobalTournamentData::get().getEnterData();
    const auto found = kKeys.find(enter.playerstate());
    if (found == kKeys.end()) return 0;
    // A player counts as still in the running while the tournament is at their stage or one past
    // it. Having reached 7, they read text 3 at states 7 and 8, and text 10 from state 9.
    const std::int64_t behind = std::int64_t{enter.state()} - enter.playerstate();
    return behind == 0 || behind == 1 ? found->second.first : found->second.second;
}

// Reads the server's state rather than curStep_, so getStateNumByIdx can keep the group's numbers
// at state 17, where isAllServer may already hold.
bool GlobalTournamentManager::reviewsGroupHalf() const {
    const int state = GlobalTournamentData::get().getEnterData().state();
    return _isReview && state > 15 && state <= 17;
}

// The all-server rounds lie 14 stages after the group's. Pairing 7 gives stage 10, hence 1000 in
// the group half and 2400 in the other; an index outside 5 to 10 falls back to stage 6.
int GlobalTournamentManager::getStateNumByIdx(int idx) const {
    const bool all = isAllServer() && !reviewsGroupHalf();
    int stage = 6;
    if (idx == 5 || idx == 6) {
        stage = 8;
    } else if (idx == 7) {
        stage = 10;
    } else if (idx == 8 || idx == 9) {
        stage = 12;
    } else if (idx == 10) {
        stage = 14;
    }
    return (all ? stage + 14 : stage) * 100;
}

}  // namespace zorvy
