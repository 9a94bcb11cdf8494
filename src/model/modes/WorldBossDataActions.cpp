// What the player does about the world boss: challenging, firepower, clearing the cool-down and hosting.
#include "model/modes/WorldBossData.h"

#include <algorithm>

#include "core/Analytics.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "protocol/battle.pb.h"
#include "tables/BattleTypes.h"
#include "tables/SkillTables.h"
#include "tables/VipTables.h"
#include "tables/WorldBossTables.h"

namespace zorvy {
namespace {

using Kind = event::WorldBossView::Kind;

constexpr float kNoteSize = 20;

// The title is translated here, but the question has to come translated and split into pieces. No
// callback is set for the left button, so nothing is sent when the player declines.
void ask(const char* title, TextPieces question, std::function<void()> onConfirm) {
    showDialog({.title = getLang(title),
                .pieces = std::move(question),
                .rightCallback = std::move(onConfirm),
                .leftText = getLang("取消"),
                .rightText = getLang("确定")});
}

}  // namespace

double WorldBossData::getBuffPct_1() {
    // The first buff stands for each level, because getBuffPct() multiplies this value by the
    // level. A buffValue of 500 gives 5 percent for one level and 15 for three.
    const std::vector<int>& buffs = settings().buffstring;
    return buffs.empty() ? 0 : BuffDataTemplate::findOrBlank(buffs.front()).buffValue / 100.0;
}

int WorldBossData::getClearCDCost() const {
    const std::vector<int>& prices = settings().cdcost;
    // The price rises with the number of clearings, and the last one holds from then on: with
    // prices 10, 20 and 50, a count of 5 is clamped to index 2 and costs 50.
    return prices.empty() ? 0 : prices[std::clamp(_pkgJoiner.relive(), 0, static_cast<int>(prices.size()) - 1)];
}

WorldBossData::HostingLimit WorldBossData::getAutoBatLimit() {
    const VipTemplate* lowest = VipTemplate::firstWhere(&VipTemplate::bossauto, true);
    return {lowest ? lowest->level : -1, settings().autolevel};
}

bool WorldBossData::canAutoBat() {
    const HostingLimit limit = getAutoBatLimit();
    return PlayerData::get().viplevel >= limit.vipLevel || PlayerData::get().level >= limit.level;
}

// Turns a result code into a tip and tells the caller whether to go on. It serves the server's
// replies and the local verdict of preIntensify() alike, so both refuse in the same words. A code
// without a case here, such as WORLDBOSS_ERROR_EXCEPTION, fails without a tip.
bool WorldBossData::succeeded(int ret) const {
    switch (ret) {
        case WORLDBOSS_ERROR_NOTSTART: showTips(getLang(isBossDeadAtActivity() ? "活动已结束" : "活动未开启")); break;
        case WORLDBOSS_ERROR_CHALLENGECD: showTips(getLang("挑战冷却中")); break;
        case WORLDBOSS_ERROR_NOINTENSIFY:
            // The division is between integers, so 300 seconds read as 5 minutes, and 330 do as
            // well.
            showTips(getLang("挑战倒计时小于%s分钟可以进行火力强化", readyTime() / kSecondsPerMinute));
            break;
        case WORLDBOSS_ERROR_BESTBUFF: showTips(getLang("强化次数已达上限")); break;
        case WORLDBOSS_ERROR_NOMONEY: showPayDlg(); break;
        case WORLDBOSS_ERROR_LEVEL:
        case WORLDBOSS_ERROR_AUTOLEVEL: showTips(getLang("等级不足")); break;
        case WORLDBOSS_ERROR_SETAUTO: showTips(getLang("挑战开始后，无法进行托管")); break;
        case WORLDBOSS_ERROR_AUTO:
        case WORLDBOSS_ERROR_AUTOSTATUS: showTips(getLang("已设置托管")); break;
        case WORLDBOSS_ERROR_NOAUTO: showTips(getLang("未设置托管")); break;
        default: break;
    }
    return ret == WORLDBOSS_ERROR_NONE;
}

void WorldBossData::reqAttackBoss() {
    // While hosting is on, the server fights for the player, and a tap does nothing.
    if (_isAutoBat) return;
    if (cooldown_.isRunning()) return showTips(getLang("挑战冷却中"));
    postEvent(event::Battle_Enter{.targetID = "0", .type = BATTLE_TYPE_WORLDBOSS});
}

void WorldBossData::preIntensify() {
    const int level = getBuffLv();
    const Result verdict = !isRunning()              ? WORLDBOSS_ERROR_NOTSTART
                           : level >= kMostFirepower ? WORLDBOSS_ERROR_BESTBUFF
                                                     : WORLDBOSS_ERROR_NONE;
    if (!succeeded(verdict)) return;

    const int price = getBuffCost();
    // A player with exactly the price passes, and so does one whose price is 0.
    if (price > PlayerData::get().cash) return showPayDlg();
    Analytics::get().setEconomyData("海上霸主-火力强化(钻石)", price, 1);
    reqIntensify();
}

int WorldBossData::getBuffCost() const {
    // The price is that of the level already held, so the first is left to the server.
    const int level = getBuffLv();
    const std::vector<int>& prices = settings().buffcost;
    // With prices 20 and 40, level 1 costs 20 and level 2 costs 40. Level 0 and levels beyond the
    // list give 0.
    return level >= 1 && level <= std::ssize(prices) ? prices[level - 1] : 0;
}

void WorldBossData::reqIntensify() {
    sendRequest(pb::DceWorldBossIntensify{});
}

void WorldBossData::onDseWorldBossIntensify(const pb::DseWorldBossIntensify& reply) {
    if (!succeeded(reply.ret())) return;
    showTips(getLang("强化成功"));
    // The reply changes no level here. getBuffLv() follows once onJoiner() stores a new record.
    postEvent(event::WorldBossView{Kind::buff_update});
}

void WorldBossData::preClearCD() {
    // Asked before the dialog and again on its confirmation, since the cool-down can run out while
    // the question is open and the player would pay for nothing.
    const auto isNeeded = [this] {
        if (!cooldown_.isRunning()) showTips(getLang("当前没有冷却时间，不需要清除"));
        return cooldown_.isRunning();
    };
    if (_isAutoBat || !isNeeded()) return;
    const int price = getClearCDCost();
    if (price > PlayerData::get().cash) return showPayDlg();
    if (clearingConfirmed_) return reqClearCD();

    TextPieces question = getRichKVs(getLang("是否花费%s钻石清除冷却时间?"), {{std::to_string(price)}});
    question.push_back(
        {"\n \n" + getLang("*确定后，本次挑战将不再显示该提示信息"), PropertyKey::getBaseGrayColor(), kNoteSize});
    // The callback outlives this function, so it holds copies of the check and of the price that
    // the player was shown.
    ask("清除冷却", std::move(question), [this, isNeeded, price] {
        if (!isNeeded()) return;
        clearingConfirmed_ = true;
        reqClearCD();
        Analytics::get().setEconomyData("海上霸主-清除冷却(钻石)", price, 1);
    });
}

void WorldBossData::reqClearCD() {
    sendRequest(pb::DceWorldBossRelive{});
}

void WorldBossData::onDseWorldBossRelive(const pb::DseWorldBossRelive& reply) {
    if (!succeeded(reply.ret())) return;
    showTips(getLang("当前冷却时间已重置"));
    // The last challenge time is left as it is, so a later record with the same time does not
    // start the cool-down again.
    cooldown_.clear();
    postEvent(event::WorldBossView{Kind::rank_update});
    postEvent(event::WorldBossView{Kind::cd_clean});
}

void WorldBossData::preSetAutoBat() {
    if (!canAutoBat()) {
        const HostingLimit limit = getAutoBatLimit();
        return showTips(getLang("VIP%s或%s级以上玩家可以进行托管", limit.vipLevel, limit.level));
    }
    switchHosting(true, "托管", "进行托管后，本次地上最强开启时将自动和巨鼠进行战斗，您确定要托管吗？");
}

void WorldBossData::preCanelAutoBat() {
    switchHosting(false, "取消托管", "取消托管后，本次地上最强开启时需要手动和巨鼠进行战斗。您确定要取消吗？");
}

void WorldBossData::switchHosting(bool on, const char* title, const char* question) {
    const auto send = [this, on] {
        // Marks the change as the player's own, which lets onDseWorldBossAutoStatus() confirm it
        // with a tip. A status that comes unasked changes the state silently.
        hostingPending_ = true;
        pb::DceWorldBossAuto request;
        request.set_autos(on);
        sendRequest(request);
    };
    // While the boss is up, there is no time for questions.
    if (serverStep() == STEP::Start) return send();
    ask(title, getRichKVs(getLang(question), {}), send);
}

void WorldBossData::reqAutoBatState() {
    sendRequest(pb::DceWorldBossAutoStatus{}, {.onlySend = true});
}

void WorldBossData::onDseWorldBossAuto(const pb::DseWorldBossAuto& reply) {
    // A status that arrives after this reply still sets the hosting state, but without the tip.
    hostingPending_ = false;
    succeeded(reply.ret());
}

void WorldBossData::onDseWorldBossAutoStatus(const pb::DseWorldBossAutoStatus& status) {
    // The comparison needs the former state, so _isAutoBat is written further down.
    if (hostingPending_ && status.autos() != _isAutoBat) {
        hostingPending_ = false;
        showTips(getLang(status.autos() ? "设置托管成功" : "已取消托管"));
        if (!status.autos()) reqJoiner(true);
    }
    _isAutoBat = status.autos();
    postEvent(event::WorldBossView{Kind::autobat_stateUpdate});
}

void WorldBossData::onDseBattleStart(const pb::DseBattleStart& battle) {
    // Battles the player fights in person, failed starts and other battle types are left alone.
    if (!_isAutoBat || battle.result() != 0 || battle.type() != BATTLE_TYPE_WORLDBOSS) return;
    const auto& drops = battle.droplist().droplist();
    // The gold is read from the first drop, so this depends on the order in which the server lists
    // them. A battle without drops sets 0 and clears the former amount.
    _autoBatGold = drops.empty() ? 0 : drops[0].count();
    postEvent(event::WorldBossView{Kind::autobat_batStart});
}

}  // namespace zorvy
