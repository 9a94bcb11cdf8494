// Registering, attacking and buying attacks.

#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/BattleEvents.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildPrompts.h"
#include "model/guild/GuildRequests.h"
#include "model/guild/GuildWarData.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "routes/GuildRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "tables/GuildWarTables.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

using namespace GuildPrompts;
using Option = event::GuildWarOpt::Type;

constexpr int kNodeDestroyed = 7;
constexpr int kBuyAttack = 1;
constexpr auto kAttackMission = static_cast<DailyMission>(38);

// Shared by the answers to the confirmation and to the attack itself. Each call builds a new map,
// so a caller may add codes of its own.
std::map<int, std::string> attackRefusals() {
    return {{1, "不在军团中"}, {2, "没有这个军团"}, {3, "不在出战列表里"}, {4, "没有对手信息"}, {5, "攻击次数不足"}};
}

template <class Request>
void sendRoster(const std::vector<std::string>& uids) {
    Request request;
    request.mutable_memberlist()->Add(uids.begin(), uids.end());
    sendRequest(request);
}

// Sends the attack directly once the player agrees, without another confirmation request. Both the
// local check and the server's answer that the node is destroyed end up here.
void confirmAttackOnRuin(const std::string& uid) {
    confirm("温馨提示", "该据点已经被3星摧毁，无法新获得星星，确定要挑战吗？", {},
            [uid] { GuildWarData::reqAttackNode(uid); });
}

/// The server describes only a defender who is a player.
void completeDefender(pb::BattlePlayer& defender, const pb::DseGuildBattleAttack& reply) {
    // The uid has to be filled in first, because the guard's table row is looked up by it below. A
    // guard's npcid takes precedence over the reply's uid.
    if (!defender.has_uid()) defender.set_uid(reply.has_npcid() ? std::to_string(reply.npcid()) : reply.uid());
    // A head marks a defender whom the server has described, and nothing of that description is
    // replaced. A guard without a table row gets the name but no head, level or power.
    if (defender.has_head()) return;

    defender.set_name(getLang("军团守卫军"));
    if (const auto* guard = GlobalGuildBattleNPCDataTemplate::find(checkint(defender.uid()))) {
        defender.set_head(guard->head);
        defender.set_level(guard->NPClevel);
        defender.set_power(guard->power);
    }
}

}  // namespace

void GuildWarData::hearMoveReplies() {
    registerNetListener<pb::DseGuildBattleApply>([this](const pb::DseGuildBattleApply& reply) {
        if (!succeeded(reply.res(), "报名",
                       {{3, "权限不足"},
                        {4, "军团等级不足"},
                        {5, "成员数量不足"},
                        {6, "报名列表有重复uid"},
                        {8, getLang("请至少选择%s名参战成员", settings().memberNumLimit)},
                        {10, "当前军团报名数已达上限"}})) {
            return;
        }
        showTips(getLang("报名成功，请军团做好战前准备"));
        takeRoster(reply.memberlist());
    });
    registerNetListener(&GuildWarData::onDseGuildBattleCancelApply);
    registerNetListener<pb::DseGuildBattleUpdateApplyList>([this](const pb::DseGuildBattleUpdateApplyList& reply) {
        if (succeeded(reply.res(), "报名", {{6, "权限不足"}})) takeRoster(reply.applylist());
    });
    registerNetListener(&GuildWarData::onDseGuildBattleConfirm);
    registerNetListener(&GuildWarData::onDseGuildBattleAttack);
    registerNetListener(&GuildWarData::onDseGuildBattleBuy);
}

// Registering.

void GuildWarData::preApplyJoin() {
    const GuildInfo& guild = GuildInfo::get();
    const GlobalGuildBattleBaseDataTemplate& limits = settings();
    const auto veterans = std::ranges::count_if(guild.getMemList(), [&](const pb::GuildMemberData& member) {
        return member.level() >= limits.memberLevelLimit;
    });
    // The chain stops at the first condition that fails, so the player is told one reason at a
    // time. Someone without a guild hears about that, and the rank and level of a guild are not
    // looked at.
    const bool qualifies = require(GuildInfo::isGuildId(guild.getSelfID()), "请先加入军团") &&
                           require(guild.isOfficer(), "只有军团长和副军团长才可报名") &&
                           require(PlayerData::get().getServerStartDays() >= limits.startDays,
                                   getLang("当前服务器开启时间小于%s日，无法报名", limits.startDays)) &&
                           require(_curStage == WARSTEP::JOIN, "报名已经截止") &&
                           require(guild.getSelf().level() >= limits.guildLevel,
                                   getLang("军团等级不足%d级，无法报名", limits.guildLevel)) &&
                           require(veterans >= limits.memberNumLimit,
                                   getLang("军团成员大于%s级的人数不足，无法报名", limits.memberLevelLimit));
    if (!qualifies) return;

    // The extra hour moves a start late in the evening on to the day of the fight: a pickup
    // beginning at 23:30 on the 4th is announced as the 5th.
    const Date firstDay = Time::GetDateFormat(WARTIME.pickupStart + kSecondsPerHour);
    confirm("报名", "报名后，请准备在%s参加比赛，确定要报名吗？",
            {fmt::format("{}{}{}{}", firstDay.month, getLang("月"), firstDay.day, getLang("日"))},
            [this] { chooseApplyJoin(Roster::Register); });
}

void GuildWarData::chooseApplyJoin(Roster purpose) const {
    using Mode = route::GuildWar_ChooseMember::Mode;
    // Anyone else, or an officer after registration has ended, can still open the list but only to
    // look at it.
    const bool mayChoose = GuildInfo::get().isOfficer() && _curStage == WARSTEP::JOIN;
    openIfBuilt(route::GuildWar_ChooseMember{mayChoose ? Mode::Choose : Mode::ViewOnly,
                                             purpose == Roster::Register ? reqApplyJoin : reqApplyUpdate});
}

void GuildWarData::reqApplyJoin(const std::vector<std::string>& memberlist) {
    sendRoster<pb::DceGuildBattleApply>(memberlist);
}

void GuildWarData::reqApplyUpdate(const std::vector<std::string>& memberlist) {
    sendRoster<pb::DceGuildBattleUpdateApplyList>(memberlist);
}

void GuildWarData::takeRoster(const google::protobuf::RepeatedPtrField<std::string>& uids) {
    // The reply holds the whole roster, so the old one is dropped and not added to. Ids that are
    // missing from the guild's member list are skipped, which can leave fewer participants than
    // the reply named.
    _pkgGuildWarSelfData.clear_memberlist();
    for (const std::string& uid : uids) {
        const pb::GuildMemberData* member = GuildInfo::get().findMember(uid);
        if (!member) continue;

        pb::GuildBattleMemberData& participant = *_pkgGuildWarSelfData.add_memberlist();
        participant.set_uid(uid);
        participant.set_name(member->name());
        participant.set_power(member->power());
        participant.set_level(member->level());
        participant.set_star(0);
        participant.set_attacktimes(0);
        participant.set_allattacktimes(MaxAtkCnt_Battle);
    }
    findPlayerAmongParticipants();
    // The guild's side of the map is its participants: a guild that has just registered takes part, though the
    // participants are not asked for again until the next step.
    ownMap = GuildWarMap::of(GuildWarMap::Side::Own, _pkgGuildWarSelfData.memberlist(), _pkgGuildWarSelfData.npclist());
    announce(News::War_apply_update);
}

void GuildWarData::reqCancelApply() const {
    if (require(GuildInfo::get().isOfficer(), "权限不足") && require(_curStep == WARSTEP::JOIN, "报名已经截止")) {
        confirm("取消报名", "确认要取消报名军团战吗？", {}, [] { sendRequest(pb::DceGuildBattleCancelApply{}); });
    }
}

void GuildWarData::onDseGuildBattleCancelApply(const pb::DseGuildBattleCancelApply& reply) {
    if (!succeeded(reply.res(), "取消报名", {{1, "当前阶段无法报名"}, {2, "请先加入军团"}, {3, "权限不足"}})) return;

    showTips(getLang("取消报名成功"));
    _pkgGuildWarData.Clear();
    // Clear leaves the field unset. Writing 0 makes has_attackbuytimes true, and checkCanAttack
    // tests that before it looks at the attacks left.
    _pkgGuildWarData.set_attackbuytimes(0);
    _pkgGuildWarSelfData.Clear();
    findPlayerAmongParticipants();
    announce(News::War_apply_update);
}

// Attacking.

bool GuildWarData::checkCanAttack(const std::string& uid) {
    if (!require(_tmpMyBatData.has_uid(), "您未处在参赛列表中，无法攻击")) return false;
    if (!require(_curStep == WARSTEP::BATTLE, "当前时间无法发起攻击")) return false;

    const pb::DseGuildBattleData& war = _pkgGuildWarData;
    if (war.has_attacktimes() && war.attacktimes() == 0 && war.has_attackbuytimes()) {
        // The limit is tested before the offer to buy. At a limit of 0 the player is refused at
        // once; at a limit of 1 the offer appears with none bought, and the refusal with one
        // bought.
        if (!require(war.attackbuytimes() != MaxBuyCnt_Battle(), "您在本轮比赛的攻击次数已超过上限")) return false;
        if (war.attackbuytimes() == 0) {
            confirm("增加攻击次数", "您在本轮比赛的免费攻击次数已经用完，确认要花费%s钻石增加%s次攻击次数吗？",
                    {settings().attackCash, 1}, [this] { buyIfInTime(); });
            return false;
        }
    }

    // The uid is looked up among the enemy's members first and among the guards after that. A
    // member who has already lost the full number of stars is attacked only through the extra
    // dialog.
    if (const pb::GuildBattleMemberData* member = getDataInEnemy(uid)) {
        if (member->star() >= GuildWarMap::kMostStars) confirmAttackOnRuin(uid);
        return member->star() < GuildWarMap::kMostStars;
    }
    const auto isTarget = [&](const pb::GuildBattleNpcData& guard) { return guard.id() == uid; };
    return require(std::ranges::any_of(_pkgGuildWarEnemyData.npclist(), isTarget), "对方已经离开该军团");
}

// Starts a chain of requests: the local check, the confirmation request, and, once
// onDseGuildBattleConfirm has a good answer, the attack. The flag is set before the check because
// abandonRepeat reads it when the check fails.
void GuildWarData::preAttackNode(const std::string& uid, bool isAgain) {
    attacksAgain_ = isAgain;
    if (!checkCanAttack(uid)) return abandonRepeat();
    reqAttackConfirm(uid, isAgain);
}

void GuildWarData::reqAttackConfirm(const std::string& uid, bool isAgain) {
    attacksAgain_ = isAgain;
    sendAbout<pb::DceGuildBattleConfirm>(uid);
}

void GuildWarData::reqAttackNode(const std::string& uid) {
    sendAbout<pb::DceGuildBattleAttack>(uid);
}

void GuildWarData::onDseGuildBattleConfirm(const pb::DseGuildBattleConfirm& reply) {
    // Runs for a destroyed node too, so a repeated attack has left the battle before the dialog or
    // the refusal appears.
    if (reply.res() != 0) abandonRepeat();
    if (reply.res() == kNodeDestroyed) {
        // The server knows of stars that the local map lacks, since checkCanAttack let this node
        // through. The enemy's data is therefore fetched anew.
        reqEnemyData();
        return confirmAttackOnRuin(reply.uid());
    }

    std::map<int, std::string> refusals = attackRefusals();
    refusals[6] = "该阶段不可战斗";
    if (succeeded(reply.res(), "攻击", refusals)) reqAttackNode(reply.uid());
    postEvent(event::GuildWarOpt{Option::War_attack_Confirm});
}

void GuildWarData::onDseGuildBattleAttack(const pb::DseGuildBattleAttack& reply) {
    if (!succeeded(reply.res(), "攻击", attackRefusals())) return abandonRepeat();

    // Reads and clears the flag in one step, so the next attack counts as a repeat only if it is
    // started as one.
    const bool isAgain = std::exchange(attacksAgain_, false);
    TaskData::get().changeMissionData(kAttackMission, 1);
    // A copy, because the reply is const and completeDefender fills in the defender below.
    pb::DseBattleStart start = reply.battlestart();
    pb::GuildBattleLog& entry = *_tmpMyBatData.add_loglist();
    entry.set_star(reply.star());
    entry.set_name(start.defplayer().has_name() ? start.defplayer().name() : getLang("军团守卫军"));
    // Taking at least 1 before subtracting keeps the result from going below zero: 3 left become
    // 2, and 0 left stay 0.
    _pkgGuildWarData.set_attacktimes(std::max(getBattleCnt().left, 1) - 1);
    _tmpMyBatData.set_attacktimes(_pkgGuildWarData.attacktimes());
    showPlayerOnMap();
    completeDefender(*start.mutable_defplayer(), reply);

    const BattleExtras extras{.score = reply.score(),
                              .starTemp = reply.star(),
                              .starLast = enemyMap.recordAttack(reply.uid(), reply.star()),
                              .starDelta = reply.deltastar()};
    postEvent(
        event::Battle_GuildWar{.info = &reply.info(), .battleStart = &start, .extras = extras, .isAgain = isAgain});
    announce(News::War_attack_update);
    postEvent(event::GuildWarOpt{.type = Option::War_attack_update_delay, .targetUid = reply.uid()});
}

void GuildWarData::abandonRepeat() {
    // The result screen has closed already, and nothing else would lead out of the battle's scene.
    if (std::exchange(attacksAgain_, false)) postEvent(event::Battle_Exit{});
}

// Copies the record into the map, so it has to be called again after a change to _tmpMyBatData. If
// the player has no node there, nothing happens.
void GuildWarData::showPlayerOnMap() {
    if (const auto position = ownMap.positionOf(_tmpMyBatData.uid())) ownMap.nodes[*position].record = _tmpMyBatData;
}

// Buying attacks.

int GuildWarData::MaxBuyCnt_Battle() {
    return PlayerData::get().vipRow().guildWarTimes;
}

// Returns the position of the first row that allows a purchase and uses it as the VIP level, so
// the rows must run in order from level 0. Rows allowing 0, 0, 1 give 2; if none allows any, the
// result is 0.
int GuildWarData::CanBuyVipLv() {
    const auto levels = VipTemplate::all();
    const auto first = std::ranges::find_if(levels, [](const VipTemplate& row) { return row.guildWarTimes > 0; });
    return first == levels.end() ? 0 : static_cast<int>(first - levels.begin());
}

std::int64_t GuildWarData::getCanBuyCnt_Atk() const {
    // Widened to 64 bits before the subtraction, so the difference cannot overflow an int.
    return std::int64_t{MaxBuyCnt_Battle()} - _pkgGuildWarData.attackbuytimes();
}

void GuildWarData::preReqBuyCnt() {
    if (require(PlayerData::get().viplevel >= CanBuyVipLv(),
                getLang("VIP%d以上的玩家才可增加一次挑战次数", CanBuyVipLv())) &&
        canEnoughToPay(std::nullopt, settings().attackCash) && require(getCanBuyCnt_Atk() != 0, "购买次数已满")) {
        confirm("增加攻击次数", "确认要花费%s钻石增加%s次攻击次数吗？", {settings().attackCash, 1},
                [this] { buyIfInTime(); });
    }
}

// Step and diamonds are tested here, after the dialog, because either may have changed while it
// was open.
void GuildWarData::buyIfInTime() const {
    if (require(_curStep == WARSTEP::BATTLE, "当前时间无法增加次数") &&
        canEnoughToPay(std::nullopt, settings().attackCash)) {
        reqBuyCnt();
    }
}

void GuildWarData::reqBuyCnt() {
    sendWithType<pb::DceGuildBattleBuy>(kBuyAttack);
}

void GuildWarData::onDseGuildBattleBuy(const pb::DseGuildBattleBuy& reply) {
    if (!succeeded(reply.res(), "增加攻击次数", {{2, "购买次数已满"}, {3, "钻石不足"}, {4, "当前时间无法购买次数"}}))
        return;

    showTips(getLang("增加攻击次数成功"));
    pb::DseGuildBattleData& war = _pkgGuildWarData;
    war.set_attackbuytimes(saturate(war.attackbuytimes() + 1.0));
    // An unset count means that no free attack has been used, so the bought one is added to the
    // full allowance. With an allowance of 2, unset becomes 3 and 0 becomes 1.
    war.set_attacktimes(saturate((war.has_attacktimes() ? war.attacktimes() : MaxAtkCnt_Battle) + 1.0));
    // Relies on the purchase count having been raised above, so the total includes the attack just
    // bought.
    _tmpMyBatData.set_allattacktimes(saturate(std::int64_t{war.attackbuytimes()} + MaxAtkCnt_Battle));
    _tmpMyBatData.set_attacktimes(war.attacktimes());
    showPlayerOnMap();
    announce(News::War_buyCnt);
}

}  // namespace zorvy
