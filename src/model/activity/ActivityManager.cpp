/*
 * Decides from the server's flags, the player's level and the clock which welfare rewards can be
 * claimed, and sends the claims. The flags belong to ActivityData and are read afresh on each
 * question. A claim starts with _curActID, which GetReward posts in an event; the listener set up
 * in init turns that into the request, so init must have run and the id must be set first.
 * ActivityData handles the reply.
 */
#include "model/activity/ActivityManager.h"

#include "core/Time.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/ShipKinds.h"
#include "tables/ShipTables.h"
#include "tables/WelfareTables.h"

namespace zorvy {
namespace {

using RechargeTier = ActivityManager::RechargeTier;

constexpr int kLastRewardLevel = 200;
constexpr std::size_t kRechargeTiers = 4;
constexpr int kAceAgentOrder = 1005;

const pb::DseActivityData& flags() {
    return ActivityData::get()._dataFlag;
}

/// The first digit only keeps leading zeros from being lost.
std::vector<RechargeTier> readTiers(int digits) {
    std::vector<RechargeTier> tiers;
    // 10120 gives the tiers 0, 1, 2, 0, as the first digit is skipped and at most four are read. A
    // plain 0 has nothing after its first digit and gives no tiers, so nothing counts as
    // claimable.
    for (const char digit : std::to_string(digits).substr(1, kRechargeTiers)) {
        tiers.push_back(static_cast<RechargeTier>(digit - '0'));
    }
    return tiers;
}

// An id that is neither noon nor evening reads the night flag, so the caller must first make sure
// that it is an oil id.
bool isOilTaken(int id) {
    if (id == WelfareId::TYPE_NOONOIL) return flags().oil_noon();
    return id == WelfareId::TYPE_EVENINGOIL ? flags().oil_evening() : flags().oil_night();
}

bool hasGrowUpPayout() {
    // Without the growup flag no payout counts, whatever the level. With it, one payout that is
    // within the player's level and not yet received is enough.
    return flags().growup() && std::ranges::any_of(GrowUpPlanTemplate::all(), [](const GrowUpPlanTemplate& payout) {
               return payout.level <= PlayerData::get().level && ActivityManager::isShowGrowUpItem(payout.id);
           });
}

bool hasInvitationReward() {
    const ActivityData& data = ActivityData::get();
    const auto* next = InvitersPointsRewardTemplate::find(data.getInviteFriendIndex());
    // Index 0 means that all are exchanged; its row is no reward for points.
    return next && next->id > 0 && data.getInviteFriendData().points() >= next->point;
}

}  // namespace

void ActivityManager::init() {
    registerEventListener<event::Activity_GetActivity>([](const event::Activity_GetActivity& claim) {
        pb::DceActivity request;
        request.set_id(claim.id);
        // The type is sent only when the claim names one, so the server can tell a missing type
        // from 0.
        if (claim.type) request.set_type(*claim.type);
        sendRequest(request);
    });
}

void ActivityManager::GetReward(int actType) const {
    postEvent(event::Activity_GetActivity{_curActID, actType});
}

void ActivityManager::GetRewardRechargeLevel(int actType) {
    // The id stays set afterwards, so a later GetReward also claims the first recharge until a
    // screen changes it.
    _curActID = TYPE_FIRSTRECHARGE;
    GetReward(actType);
}

bool ActivityManager::isOilType() const {
    return std::ranges::count(_oilTimeTab, _curActID, &OilWindow::id) > 0;
}

bool ActivityManager::GetIsHaveReward(int actID) {
    switch (actID) {
        // The noon entry speaks for every oil window, since the menu has no entry of its own for
        // the evening or the night.
        case TYPE_NOONOIL: return std::ranges::any_of(_oilTimeTab, JudgeOilActivityTime, &OilWindow::id);
        case TYPE_SIGNINREWARD: return !flags().signin_received();
        case TYPE_LEVELREWARD: {
            const std::optional<int> next = nextRewardLevel();
            // With level 10 claimed and the next rung at 20, a player of level 19 has no reward
            // and one of level 20 has.
            return next && PlayerData::get().level >= *next;
        }
        case TYPE_VIPREWARD: return !flags().vip();
        case TYPE_STARTSERVER: return !flags().start_today();
        case TYPE_FIRSTRECHARGE: return checkRechargeRange() && !flags().first_recharge();
        // Only the Normal state counts as a reward here; any other value of the flag does not.
        case TYPE_MONTHLYSIGNIN: return static_cast<MonthClaim>(flags().monthsign_cantake()) == MonthClaim::Normal;
        case TYPE_GROWUP: return hasGrowUpPayout();
        case TYPE_INVITEFRIEND: return hasInvitationReward();
        default: return false;
    }
}

bool ActivityManager::JudgeOilActivityTime(int id) {
    const auto window = std::ranges::find(_oilTimeTab, id, &OilWindow::id);
    const int hour = Time::getDate().hour;
    // The end hour is excluded: a window from 12 to 14 holds at 13:59 but not at 14:00. The start
    // must be below the end, so a window can't run past midnight. The table is checked before the
    // window is read, and the taken flag comes last.
    return window != _oilTimeTab.end() && hour >= window->startHour && hour < window->endHour && !isOilTaken(id);
}

std::vector<const LevelRewardTemplate*> ActivityManager::GetLevelRewardTempData() {
    std::vector<const LevelRewardTemplate*> rungs;
    for (const LevelRewardTemplate& rung : LevelRewardTemplate::all()) {
        // Rungs above level 200 are left out, so they are neither shown nor counted as the next
        // reward.
        if (rung.level <= kLastRewardLevel) rungs.push_back(&rung);
    }
    return rungs;
}

std::optional<int> ActivityManager::nextRewardLevel() {
    for (const LevelRewardTemplate* rung : GetLevelRewardTempData()) {
        // The first rung above the claimed level is taken, so the table's rows must rise by level.
        if (rung->level > flags().level()) return rung->level;
    }
    return std::nullopt;
}

const MonthSignInTemplate* ActivityManager::GetSignMonthDayRewardData() {
    const auto days = ActivityData::GetSignMonthData(Time::getDate().month);
    const auto day = std::ranges::find(days, flags().monthsigntake(), &MonthSignInTemplate::index);
    // The result is null when the month has no row for the flagged day, and callers have to check
    // it.
    return day == days.end() ? nullptr : *day;
}

DropInfo ActivityManager::signMonthReward(const MonthSignInTemplate& day) {
    DropInfo info = BagData::getDropInfo(day.reward());
    // The piece tables have unrelated types, so a generic lambda serves them all. A missing row or
    // an empty name keeps the name from the drop info.
    const auto ownName = [&info]<typename Pieces>(const Pieces* piece) {
        if (piece && !piece->name.empty()) info.name = piece->name;
    };
    switch (info.type) {
        case RewardKind::TankPiece: ownName(TankPieceDataTemplate::find(info.id)); break;
        case RewardKind::PartPiece: ownName(PartspiecesTemplate::find(info.id)); break;
        case RewardKind::MedalPiece: ownName(MedalpiecesTemplate::find(info.id)); break;
        case RewardKind::CaptainPiece: ownName(CaptainPieceDataTemplate::find(info.id)); break;
        case RewardKind::CrewPiece: ownName(CrewPiecesDataTemplate::find(info.id)); break;
        default: break;
    }
    return info;
}

bool ActivityManager::isShowGrowUpItem(int id) {
    return std::ranges::count(flags().growup_received(), id) == 0;
}

bool ActivityManager::ItemNodeIsEffect(RewardKind kind, int id) {
    switch (kind) {
        case RewardKind::Diamond:
        case RewardKind::Tank:
        case RewardKind::Captain: return true;
        case RewardKind::Item: return id == kAceAgentOrder;
        // The comparison is strict, so a purple part gets no effect. An unknown id is judged by
        // the blank row.
        case RewardKind::Part: return PartsTemplate::findOrBlank(id).quality > Quality::Purple;
        default: return false;
    }
}

std::vector<RechargeTier> ActivityManager::getRechargeRange() {
    return readTiers(flags().firstrechargerange());
}

bool ActivityManager::checkRechargeRange() {
    return std::ranges::count(getRechargeRange(), RechargeTier::Claimable) > 0;
}

// The second range has its own field but the same digit layout as the first.
std::vector<RechargeTier> ActivityManager::getRechargeRange2() {
    return readTiers(flags().first2rechargerange2());
}

bool ActivityManager::checkRechargeRange2() {
    return std::ranges::count(getRechargeRange2(), RechargeTier::Claimable) > 0;
}

}  // namespace zorvy
