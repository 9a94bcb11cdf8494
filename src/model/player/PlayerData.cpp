// The player's record itself, and what follows from each new copy of it.
#include "model/player/PlayerData.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "core/Analytics.h"
#include "core/SDKManager.h"
#include "core/ServerClock.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/Tutorial.h"
#include "core/UserDefaultHelper.h"
#include "core/Wallet.h"
#include "core/events/ActivityEvents.h"
#include "core/events/AnalyticsEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/IconInfo.h"
#include "protocol/military_rank.pb.h"
#include "protocol/player.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/session.pb.h"
#include "tables/GuildTables.h"
#include "tables/PlayerTables.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

constexpr int kAssumedServerZone = 8;
constexpr int kDoubleSpeedLevel = 5;
constexpr int kMenuNoticesLevel = 6;
constexpr int kScienceLevel = 14;
constexpr int kMissionsLevel = 16;
constexpr int kTripleSpeedLevel = 25;
constexpr std::array kReportedLevels{18, 20, 50};
/// The levels that open another difficulty of the daily gold and technology stages.
constexpr std::array kDailyStageLevels{12, 18, 24, 30, 36, 40};

// Reads the record at each call and keeps no balance of its own, so it cannot fall behind the
// fields that it reports.
class PlayerWallet : public Wallet {
    std::int64_t getGold() const override { return PlayerData::get().gold; }
    std::int64_t getDiamonds() const override { return PlayerData::get().cash; }
};

bool isAmong(int level, std::span<const int> levels) {
    return std::ranges::find(levels, level) != levels.end();
}

/// Switches a battle speed on at the level that opens it.
void raiseBattleSpeed(int level) {
    constexpr const char* kSetting = UserDefaultHelper::KEY::BATTLE_SPEED;
    UserDefaultHelper& settings = UserDefaultHelper::get();
    // A speed that is already stored stays as it is here, whereas the next threshold overwrites
    // whatever is stored.
    if (level == kDoubleSpeedLevel && settings.getInteger(kSetting, 0) == 0) settings.setInteger(kSetting, 1);
    if (level == kTripleSpeedLevel) settings.setInteger(kSetting, 2);
}

}  // namespace

void PlayerData::init() {
    Run::current().provide<Wallet>(std::make_unique<PlayerWallet>());
    registerNetListener(&PlayerData::onDseUserData);
    registerNetListener(&PlayerData::onDseNewDay);
    registerNetListener(&PlayerData::onDseFirstChargeList);
    registerNetListener(&PlayerData::onDseMonthCardData);
    registerNetListener(&PlayerData::onDseRename);
    registerNetListener(&PlayerData::onDseMilitaryRankData);
    registerNetListener(&PlayerData::onDseRechargeCardList);
}

void PlayerData::reqInitData() {
    sendRequest(pb::DceUserData{});
    sendRequest(pb::DceNewDay{});
}

std::int64_t PlayerData::getCostData(int nIndex) const {
    switch (nIndex) {
        case 1: return gold;
        case 2: return cash;
        case 3: return technology;
        default: return oil;
    }
}

int PlayerData::getServerStartDays() const {
    // Whole day numbers are compared, so the hour plays no part: a start on day 100 makes day 102
    // the third. A start that lies in the future would give zero or less, and the result stops at
    // 0.
    const std::int64_t days = Time::dayNumber(Time::getTime()) - Time::dayNumber(serverstarttime) + 1;
    return static_cast<int>(std::max<std::int64_t>(days, 0));
}

const LevelDataTemplate& PlayerData::levelRow() const {
    return LevelDataTemplate::nearest(level);
}

const VipTemplate& PlayerData::vipRow() const {
    return VipTemplate::nearest(viplevel);
}

void PlayerData::parserGuildScience(std::span<const int> levels) {
    // The science's position picks both the entry of the list and the column of the row. With
    // levels {3, 5}, the gold bonus comes from column 0 of the row found for 3, the experience
    // bonus from column 1 of the row found for 5. A list that is too short or an unknown row
    // leaves the bonus as it was.
    const auto update = [levels](std::size_t science, double& bonus) {
        const auto* row = science < levels.size() ? GuildsciencedataTemplate::find(levels[science]) : nullptr;
        if (row) bonus = row->science[science] / kRatioUnit;
    };
    update(0, added_gs_PveGold);
    update(1, added_gs_PveExp);
}

// The order matters: the record is merged first, the steps after it compare the new fields with
// `previous_`, and only then is `previous_` replaced. Moving that assignment up would hide
// level-ups, spending and VIP changes.
void PlayerData::onDseUserData(const pb::DseUserData& record) {
    logDebug("DseUserData {}", record.ShortDebugString());
    userid = ServerConfig::get().UID;
    merge(record);
    // A server that leaves its zone out keeps the game's own, eight hours east of UTC.
    ServerConfig::get().ZONE = zone.value_or(kAssumedServerZone);

    if (previous_.level != 0 && level > previous_.level) onLevelUp(previous_.level);
    // A fall from 500 to 420 reports 80 as spent. The first record reports nothing, because the
    // previous amount is then 0.
    if (cash >= 0 && previous_.cash > cash) ActivityLink::get().setExpenseRewardCost(previous_.cash - cash);
    announceMenuChanges(previous_.level);
    if (!gameStarted_) SDKManager::get().doSdkUserInfo(RoleReport::EnteredGame);

    // Has to be set before `event::UserDataUpdate` goes out, since the oil countdown that listens
    // to it compares the oil with this cap.
    oilMax = kBaseOilMax + levelRow().oilLimitAdd + vipRow().oilLimitAdd;
    followVipLevel();
    followMilitaryRank();
    checkDay();
    // The first record merely gives the counts to compare with; without the flag, any pieces
    // already owned would look like a change from 0.
    if (gameStarted_ && (genericparts != previous_.genericparts || advgenericparts != previous_.advgenericparts)) {
        postEvent(event::UpdatePieceData{});
    }
    // Saved ahead of the update event, so that what its listeners write into the fields cannot
    // pass for something the server said.
    previous_ = {level, viplevel, militaryrank, cash, genericparts, advgenericparts};

    postEvent(event::UserDataUpdate{});
    gameStarted_ = true;
    Tutorial::get().JudgeStep();
    reportRole(record);
}

// Runs in the middle of handling a record: the new level is in place, but `oilMax` still holds the
// cap worked out for the previous record.
void PlayerData::onLevelUp(int previousLevel) {
    SDKManager::get().upgrade();
    SDKManager::get().doSdkUserInfo(RoleReport::LevelUp);
    postEvent(event::Statistics_LevelChange{});
    if (isAmong(level, kReportedLevels)) postEvent(event::Statistics_upgradeLevel{level});

    postEvent(event::UserLevelUp{previousLevel, level});
    // Applies to each level-up that ends at or above the threshold, not just to the one that
    // crosses it.
    if (level >= kScienceLevel) postEvent(event::Notice_MainUI_Update{MenuNotice::tech, true});
    raiseBattleSpeed(level);
    if (ActivityLink::get().hasLevelReward()) postEvent(event::Activity_UpdateDetailData{});
    if (isAmong(level, kDailyStageLevels)) postEvent(event::Update_GoldAndTech{});
}

void PlayerData::announceMenuChanges(int previousLevel) {
    // A previous level of 0 stands for no earlier record, so logging in at a high level is not
    // taken for crossing a threshold. For a threshold of 6, going from 5 to 7 counts, and from 6
    // to 7 does not.
    const auto wasBelow = [previousLevel](int threshold) { return previousLevel != 0 && previousLevel < threshold; };
    if (level >= kMenuNoticesLevel && wasBelow(kMenuNoticesLevel)) postEvent(event::Notice_MainUI_Check{});
    if (level == kMissionsLevel && wasBelow(kMissionsLevel)) postEvent(event::ShowTaskBtn{});
    if (level == kMenuNoticesLevel) postEvent(event::Activity_UpdateDetailData{});
}

void PlayerData::followVipLevel() {
    // The previous level starts at 0, so the first record of a player with a VIP level also counts
    // as a change and raises these events.
    if (viplevel == previous_.viplevel) return;
    postEvent(event::Notice_MainUI_Update{MenuNotice::shop, true});
    postEvent(event::OpenFireDataUpdate{});
    postEvent(event::UpdateLARedFlag{});
}

void PlayerData::checkDay() {
    // Until the server's clock is known it reads 0, which gives no day above 0.
    const std::int64_t today = Time::dayNumber(ServerClock::get().getTime());
    // Checked with each record, so the request goes out again as long as the record's day differs
    // from today.
    if (today > 0 && today != dataday) sendRequest(pb::DceNewDay{});
}

void PlayerData::reportRole(const pb::DseUserData& record) {
    // A name equal to the user id counts as not chosen yet. The flag limits the event to one in a
    // run, so a later change of name does not raise it here.
    if (!roleNamed_ && name != userid) {
        roleNamed_ = true;
        postEvent(event::RoleNamed{name, IconInfo::getHeadImage()});
    }
    SDKManager::get().uploadRoleInfo();
    // The fields hold some value either way; the record's own presence flags tell whether this
    // message brought one, and what it left out is passed on as absent.
    Analytics::get().setAppsPlayerInfo(record.has_level() ? std::optional(level) : std::nullopt,
                                       record.has_power() ? std::optional(power) : std::nullopt);
}

}  // namespace zorvy
