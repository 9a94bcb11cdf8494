// The server's red-dot flags.
#include "model/activity/LimitActivityData.h"

#include "core/events/LimitActivityEvents.h"
#include "model/gear/CaptainData.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

using Tips = pb::DseActiveTips;

// Ties an activity type to the getter and setter of its field in the tips message, so that reading
// and writing share one table.
struct Flag {
    int type;
    bool (Tips::*get)() const;
    void (Tips::*set)(bool);
};

// Both accessors of a row must name the same field, or a flag that is set would not be read back.
// A type should have one row, since the search stops at the first match.
constexpr Flag kFlags[] = {
    {ActivityType::TYPE_CONTINUSOUS, &Tips::turnover, &Tips::set_turnover},
    {ActivityType::TYPE_LIMIT_TANK, &Tips::limittank, &Tips::set_limittank},
    {ActivityType::TYPE_CONSUMBER_REBATE, &Tips::costreward, &Tips::set_costreward},
    {ActivityType::TYPE_SUPER_DOUBLE, &Tips::slotmachine, &Tips::set_slotmachine},
    {ActivityType::TYPE_BIG_WHEEL, &Tips::luckywheel, &Tips::set_luckywheel},
    {ActivityType::TYPE_SEVENFESTIVAL, &Tips::sevenday, &Tips::set_sevenday},
    {ActivityType::TYPE_REDPAPERFLY, &Tips::moneyfly, &Tips::set_moneyfly},
    {ActivityType::TYPE_WOLF_CAVE, &Tips::wolvesden, &Tips::set_wolvesden},
    {ActivityType::TYPE_ARMOR_ARSENAL, &Tips::realarsenal, &Tips::set_realarsenal},
    {ActivityType::TYPE_WishingTree, &Tips::wishing, &Tips::set_wishing},
    {ActivityType::TYPE_TreasureExchange, &Tips::treasureexchange, &Tips::set_treasureexchange},
    {ActivityType::TYPE_SHOP, &Tips::limitshop, &Tips::set_limitshop},
    {ActivityType::TYPE_LIMIT_CAPTAIN, &Tips::limitcaptain, &Tips::set_limitcaptain},
    {ActivityType::TYPE_CRAZY_DISCOUNT, &Tips::discountshop, &Tips::set_discountshop},
    {ActivityType::TYPE_TRUMPCAPTAIN, &Tips::acecaptain, &Tips::set_acecaptain},
    {ActivityType::TYPE_PARADETANK, &Tips::tankparade, &Tips::set_tankparade},
    {ActivityType::TYPE_OPEN_FIRE, &Tips::tankfire, &Tips::set_tankfire},
    {ActivityType::TYPE_SINGLE_RECHARGE, &Tips::specialsupply, &Tips::set_specialsupply},
    {ActivityType::TYPE_RECHARGE_REBATE, &Tips::rechargemanners, &Tips::set_rechargemanners},
    {ActivityType::TYPE_THINKSGB, &Tips::tomorrowgive, &Tips::set_tomorrowgive},
    {ActivityType::TYPE_RECHARGE_BETTER, &Tips::happycharge, &Tips::set_happycharge},
    {ActivityType::TYPE_DAILY_RECHARGE, &Tips::everydaycharge, &Tips::set_everydaycharge},
    {ActivityType::TYPE_CHALLENGE, &Tips::limitfight, &Tips::set_limitfight},
    {ActivityType::TYPE_CONTINUSOUS_RECHARGE, &Tips::rechargeeveryday, &Tips::set_rechargeeveryday},
    {ActivityType::TYPE_RECHARGE_RETURN, &Tips::rechargereward, &Tips::set_rechargereward},
    {ActivityType::TYPE_NEW_RECRUIT_CHARGE, &Tips::newuserspecial, &Tips::set_newuserspecial},
    {ActivityType::TYPE_SEVENDAY_ACT, &Tips::newuserseven, &Tips::set_newuserseven},
    {ActivityType::TYPE_GuildWar, &Tips::guildbattle, &Tips::set_guildbattle},
};

// Null for a type without a row. The pointer leads into the constant table and stays valid.
const Flag* flagOf(int type) {
    const Flag* flag = std::ranges::find(kFlags, type, &Flag::type);
    return flag == std::end(kFlags) ? nullptr : flag;
}

}  // namespace

bool LimitActivityData::getActivityTips(int type) const {
    const bool needsCaptains = type == TYPE_LIMIT_CAPTAIN || type == TYPE_TRUMPCAPTAIN;
    // Hides the dot without touching the stored flag, so it can show as soon as the player reaches
    // the level, with no new message from the server.
    if (needsCaptains && PlayerData::get().level < CaptainData::CAPTAIN_OPEN_LEVEL) return false;
    const Flag* flag = flagOf(type);
    // The null test comes first, which makes a type without a flag read as false.
    return flag && (_activityTipsData.*flag->get)();
}

// Changes the local copy and sends nothing to the server. The event goes out even for a type
// without a flag.
void LimitActivityData::setActivityTips(int type, bool value) {
    if (const Flag* flag = flagOf(type)) (_activityTipsData.*flag->set)(value);
    postEvent(event::UpdateLARedFlag{});
}

void LimitActivityData::onActiveTips(const pb::DseActiveTips& tips) {
    // Replaces the whole message, including what setActivityTips() wrote: a flag cleared locally
    // comes back if the server still sends it as true.
    _activityTipsData = tips;
    postEvent(event::UpdateLARedFlag{});
}

}  // namespace zorvy
