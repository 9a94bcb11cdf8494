// The guards, prices and texts.

#include <cmath>

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/fleet/TeamViewManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/GlobalArenaTables.h"
#include "tables/NpcTables.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

// Uids from this number up belong to players, those below to guards.
constexpr double kFirstPlayerUid = 2100000000;

const GlobalArenaBaseDataTemplate& settings() {
    return GlobalArenaBaseDataTemplate::nearest(1);
}

/// A guard's uid begins with the three digits of its team.
const GlobalArenaNpcTeamTemplate& teamOf(std::string_view uid) {
    // The uid is divided by ten until it is below 1000, so 1012300 ends at 101.23 and means team
    // 101. Text that is no number becomes 0. A team without a row falls back to the default team.
    double number = toNumber(uid).value_or(0);
    while (number >= 1000) number /= 10;
    const auto* team = GlobalArenaNpcTeamTemplate::find(saturate(number));
    return team ? *team : GlobalArenaNpcTeamTemplate::findOrBlank(GlobalArenaNpcTeamTemplate::kDefaultTeam);
}

/// The share of an opponent's fuel that a victory takes. Beating a much weaker one pays little.
double robbedShare(double theirPower, double ownPower) {
    constexpr double kA = -0.000246141009595327;
    constexpr double kB = 0.0405632040050063;
    constexpr double kC = -0.812807676261994;

    const double percent = std::floor(theirPower / ownPower * 100);
    // From the power ratio in the settings upwards, the share is 10% plus up to 5%. An opponent of
    // equal power then gives 15%, and a stronger one gives no more.
    if (percent >= settings().robpowerratio) return 0.10 + std::min(0.05 * theirPower / ownPower, 0.05);
    // Below that ratio a curve applies. At 50% of the own power it gives 0.6, so the share is 0.05
    // + 0.06 = 11%; at 20% it gives -0.1 and the share is 4%. Near 0% the curve would push the
    // share below zero, so 2% is the least.
    return std::max(0.02, 0.05 + std::min(0.1 * (kA * percent * percent + kB * percent + kC), 0.12));
}

}  // namespace

bool GlobalArenaManager::isNpc(std::string_view uid) {
    // A uid that is no number reads as 0 and so counts as a guard.
    return toNumber(uid).value_or(0) < kFirstPlayerUid;
}

GlobalArenaManager::NpcInfo GlobalArenaManager::getNpcInfo(std::string_view uid) {
    // The ship shown is the one in the team's first position, so pos must not be empty. Region and
    // head frame keep their 0.
    const GlobalArenaNpcTeamTemplate& team = teamOf(uid);
    return {.name = team.name,
            .head = team.head,
            .camp = team.camp,
            .power = team.power,
            .guildname = getLang("无"),
            .battletank = NpcDataTemplate::findOrBlank(team.pos.front()).modelId};
}

std::vector<int> GlobalArenaManager::getNpcFormationList(std::string_view uid) {
    std::vector<int> ships = teamOf(uid).pos;
    // Short rows are filled up with 0 and long ones cut, so the list has one entry for each
    // position.
    ships.resize(TeamViewManager::TANK_MAX_NUM);
    return ships;
}

int GlobalArenaManager::getGrabNum(const pb::GlobalArenaPlayerData& opponent) {
    if (isNpc(opponent.uid())) return settings().grabnpcnum;

    const GlobalArenaPlayer* self = GlobalArenaData::get().getPlayerData();
    // The highest power counts on both sides where it is known, and the current power otherwise.
    const int ownPower = self && self->record.has_maxpower() ? self->record.maxpower() : PlayerData::get().power;
    const int theirPower = opponent.has_maxpower() ? opponent.maxpower() : opponent.power();
    // An own power of 0 would divide by zero, hence the least of 1. A negative score counts as
    // nothing to take.
    const double amount = std::max(opponent.score(), 0) * robbedShare(theirPower, std::max(ownPower, 1));
    // The cap is that of the opponent's place, not the player's own. If 15% of 1000 fuel is due
    // but robLimit is 120, the victory takes 120.
    return std::min(saturate(amount),
                    band().getRatioInfoByGradeAndRank(opponent.gradeid(), opponent.graderank()).robLimit);
}

TextPiece GlobalArenaManager::getGrabText(const pb::GlobalArenaPlayerData& opponent) {
    if (opponent.protecttime() > Time::getTime()) return {getLang("0(保护)"), PropertyKey::DEF_COLOR::red};
    return {std::to_string(getGrabNum(opponent))};
}

int GlobalArenaManager::getClearCDCost(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return 0;
    // A minute begun is paid in full: 1 and 60 seconds cost one minute, 61 cost two. Without the
    // check above, 0 seconds would also be charged as one.
    return GlobalArenaBattlecdCostTemplate::nearest((secondsLeft - 1) / kSecondsPerMinute + 1).cost;
}

int GlobalArenaManager::getMaxBuyAttackTims() {
    return VipTemplate::findOrBlank(PlayerData::get().viplevel).globalArenabattletimes;
}

std::vector<const ShopDataTemplate*> GlobalArenaManager::getShopData() {
    return goodsOnSale(ShopType::GlobalArena);
}

int GlobalArenaManager::getBattleBg() {
    const std::vector<int>& choices = settings().background;
    // The empty list has to be caught first, since the range would otherwise end at -1.
    return choices.empty() ? 1 : choices[Random::get().integer(0, static_cast<int>(choices.size()) - 1)];
}

std::string GlobalArenaManager::getLevelRangeStringByGradeLevelID(int bandId) {
    const auto* row = GlobalArenaLevelDataTemplate::find(bandId);
    if (!row) return "";
    // A band at or beyond kOpenEnd has no upper level worth showing, so its text names only the
    // start. An unknown band gives an empty text.
    if (row->endLevel >= GlobalArenaLevelDataTemplate::kOpenEnd) return getLang("%d级以上", row->startLevel);
    return getLang("%d-%d级", row->startLevel, row->endLevel);
}

std::string GlobalArenaManager::getRegionAndNameString(std::optional<int> region, const std::string& name) {
    // An empty optional compares as less than 0, so the value is read only when there is one.
    if (region > 0) return getLang("[%d区]%s", *region, name);
    if (!name.empty() || band().getGradeList().empty()) return name;
    // The list runs from the highest grade down, so its front holds the guard wanted here.
    return GlobalArenaNpcTeamTemplate::findOrBlank(band().getGradeList().front().npcid).name;
}

std::string GlobalArenaManager::getMineSpeedString(int speed) {
    return getLang("%d/10分", speed);
}

std::string GlobalArenaManager::getMineSpeedRangeString(int first, int second) {
    return getLang("%d~%d/10分", first, second);
}

std::string GlobalArenaManager::getNotInTimeTip() {
    // The settings keep a time in pieces, so "10" and "00" become "10:00".
    const auto clockText = [](const std::vector<std::string>& parts) {
        return fmt::format("{}", fmt::join(parts, ":"));
    };
    return getLang("每天%s至%s可以发起挑战", clockText(settings().grabstarttime), clockText(settings().grabendtime));
}

}  // namespace zorvy
