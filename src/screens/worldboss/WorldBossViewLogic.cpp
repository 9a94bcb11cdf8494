/*
 * Draws the world boss from the shared WorldBossData. Opening keeps the layout's label texts as
 * format strings, sends the requests and draws each part from what the model holds at that moment;
 * later WorldBossView events redraw the parts they touch. The battle buttons only call the model
 * and leave the drawing to those events. Two flags in the model, _needShowEnded and
 * _needShowEndedForAuto, carry the end notice past a battle, and showEnd clears them.
 */
#include "screens/worldboss/WorldBossViewLogic.h"

#include <algorithm>

#include "components/frame/BaseInfoHelper.h"
#include "core/BattleStatus.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/widgets/ProgressBar.h"
#include "model/modes/WorldBossData.h"
#include "model/player/PropertyKey.h"

namespace zorvy {
namespace {

using Kind = event::WorldBossView::Kind;
using STEP = WorldBossData::STEP;

// Must match the layout, which names its lines rank_1 to rank_10; showRanking looks up each of
// them.
constexpr int kRankingRows = 10;
constexpr int kPercentWhole = 100;

WorldBossData& boss() {
    return WorldBossData::get();
}

}  // namespace

WorldBossViewLogic::WorldBossViewLogic() : ViewBaseLogic("worldboss/WorldBossView") {
    fullScene = true;
}

void WorldBossViewLogic::initEventListener() {
    // Picks up the notice that showEnd put off during a battle: it returned before clearing the
    // flags, so they are still set here.
    registerEventListener<event::Battle_CompletelyExit>([this] {
        if (boss()._needShowEnded || boss()._needShowEndedForAuto) showEnd();
    });
    registerEventListener<event::WorldBossView>([this](const event::WorldBossView& news) {
        switch (news.kind) {
            case Kind::time_update:
                showPhase();
                showCooldown();
                break;
            case Kind::rank_update:
            // The boss's hit points and the ranking come from the same package, _pkgInit, so both
            // kinds of news redraw both.
            case Kind::status_chg:
                showBoss();
                showJoiner();
                showCooldown();
                showRanking();
                break;
            case Kind::buff_update: showJoiner(); break;
            case Kind::cd_clean: showCooldown(); break;
            case Kind::autobat_stateUpdate:
            case Kind::autobat_batStart: showHosting(); break;
            case Kind::status_bossDead:
            case Kind::ended:
            case Kind::autobat_bossDead: showEnd(); break;
            default: break;
        }
    });
}

void WorldBossViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "地上最强", std::nullopt);
    // The label texts are templates and must be read before the first show call, which overwrites
    // them. Read later, they would hold finished text with no place left for the values.
    phaseFormat_ = text("txt_phase").getString();
    damageFormat_ = text("txt_damage").getString();
    rankFormat_ = text("txt_rank").getString();
    buffFormat_ = text("txt_buff").getString();
    cooldownFormat_ = text("txt_cooldown").getString();
    onClick("btn_help", [] { postEvent(event::Explain_Show{EXPLAIN_ID::WORLD_BOSS}); });
    onClick("btn_attack", [] { boss().reqAttackBoss(); });
    onClick("btn_fireup", [] { boss().preIntensify(); });
    onClick("btn_clear", [] { boss().preClearCD(); });
    onClick("btn_auto", [] { boss().preSetAutoBat(); });
    onClick("btn_auto_off", [] { boss().preCanelAutoBat(); });

    WorldBossData& data = boss();
    data.startTita();
    // The calls below draw at once from what the model already has, so the screen does not wait
    // for these requests.
    data.reqInitData(true);
    data.reqJoiner(true);
    data.reqAutoBatState();
    showPhase();
    showBoss();
    showJoiner();
    showCooldown();
    showHosting();
    showRanking();
    // An end that came before this screen opened left its flag in the model, and is told now.
    if (data._needShowEnded || data._needShowEndedForAuto) showEnd();
}

void WorldBossViewLogic::onClose() {
    // This screen's own listener has no case for this kind and ignores it.
    postEvent(event::WorldBossView{Kind::BattleAnimEnd});
}

void WorldBossViewLogic::showPhase() {
    const WorldBossData::Phase phase = boss().getStep();
    const WorldBossData::Hours& hours = boss().getActivityTime();
    std::string state;
    switch (phase.step) {
        case STEP::CD: state = getLang("即将出现"); break;
        case STEP::Start: state = getLang("战斗中"); break;
        case STEP::End: state = getLang("已被击沉"); break;
        default: state = getLang("未开启"); break;
    }
    text("txt_hours").setString(getLang("每日%s-%s", hours.start, hours.end));
    text("txt_phase").setString(formatLang(phaseFormat_, state));
    Label& left = text("txt_time_left");
    // Only the wait for the boss and the fight itself have a time to count down to; in the other
    // steps the label is hidden, though its text is still set.
    left.setVisible(phase.step == STEP::CD || phase.step == STEP::Start);
    const char* what = phase.step == STEP::CD ? "距离出现：%s" : "剩余时间：%s";
    left.setString(getLang(what, Time::FormatTimeAsForce(std::max(phase.secondsLeft, 0))));
    node("btn_fireup").setVisible(boss().isShowFireUp());
    // Hosting blocks the manual attack even during the fight, which is why showHosting calls this
    // method again. The cool-down does not disable the button.
    button("btn_attack").setEnabled(phase.step == STEP::Start && !boss()._isAutoBat);
}

void WorldBossViewLogic::showBoss() {
    const pb::DseWorldBossStatus& status = boss()._pkgInit;
    // A maximum of at least 1 keeps the division below valid before any status has come. Hit
    // points are then held between 0 and that maximum, so the bar stays within 0 to 100: 250 of
    // 1000 gives 25000 / 1000 = 25.
    const std::int64_t most = std::max(status.bosshpmax(), 1);
    const std::int64_t left = std::clamp<std::int64_t>(status.bosshp(), 0, most);
    node<ProgressBar>("bar_hp").setPercent(static_cast<float>(left * kPercentWhole) / static_cast<float>(most));
    text("txt_hp").setString(fmt::format("{}/{}", formatNum(left, ",", 15), formatNum(most, ",", 15)));
    Label& killer = text("txt_killer");
    killer.setVisible(!status.killer().empty());
    killer.setString(getLang("击沉者：%s", status.killer()));
    Label& counter = text("txt_counter");
    const std::optional<ShipType> type = boss()._atkAddedOfTankType;
    // The bonus label shows only when the model names a ship type; without one its old text stays,
    // unseen.
    counter.setVisible(type.has_value());
    if (type) counter.setString(getLang("%s对首领伤害加成", PropertyKey::getTankTypeStr(*type)));
}

void WorldBossViewLogic::showJoiner() {
    const pb::DseWorldBossJoiner& joiner = boss()._pkgJoiner;
    text("txt_damage").setString(formatLang(damageFormat_, formatNum(joiner.damage(), ",", 15)));
    text("txt_rank").setString(formatLang(rankFormat_, WorldBossData::getRankDesc(joiner.rank())));
    const int level = boss().getBuffLv();
    text("txt_buff").setString(formatLang(buffFormat_, level, WorldBossData::kMostFirepower, boss().getBuffPct()));
    // What the next level costs, or that none is left today.
    const bool more = level < WorldBossData::kMostFirepower;
    const int cost = boss().getBuffCost();
    // The icon goes with a real price only. Below the top level a cost of 30 shows the icon and
    // "30", a cost of 0 shows the word for free without it, and at the top level the cost is not
    // looked at.
    node("img_fireup_cost").setVisible(more && cost > 0);
    text("txt_fireup_cost").setString(!more ? getLang("已满级") : cost > 0 ? std::to_string(cost) : getLang("免费"));
}

void WorldBossViewLogic::showCooldown() {
    const int left = boss()._cdBattle();
    Label& cooldown = text("txt_cooldown");
    cooldown.setVisible(left > 0);
    cooldown.setString(formatLang(cooldownFormat_, left));
    Node& clear = node("btn_clear");
    // While hosting is on, the cool-down stays visible but cannot be cleared by hand.
    clear.setVisible(left > 0 && !boss()._isAutoBat);
    text("txt_clear_cost").setString(std::to_string(boss().getClearCDCost()));
}

void WorldBossViewLogic::showHosting() {
    const bool hosting = boss()._isAutoBat;
    node("btn_auto").setVisible(!hosting);
    node("btn_auto_off").setVisible(hosting);
    Label& note = text("txt_auto");
    note.setVisible(hosting);
    note.setString(getLang("托管中，上次获得%s金币", boss()._autoBatGold));
    // Both of these read _isAutoBat too, for the attack button and the clear button, so they must
    // follow each change of hosting.
    showPhase();
    showCooldown();
}

void WorldBossViewLogic::showRanking() {
    const auto& ranking = boss()._pkgInit.player();
    node("txt_empty").setVisible(ranking.empty());
    for (int row = 1; row <= kRankingRows; ++row) {
        Node& line = node(fmt::format("rank_{}", row));
        line.setVisible(row <= ranking.size());
        if (row > ranking.size()) continue;
        const pb::RankPlayer& entry = ranking[row - 1];
        // An entry without a positive rank takes its place in the list instead, so the third one
        // shows 3.
        line.child<Label>("txt_place").setString(std::to_string(entry.rank() > 0 ? entry.rank() : row));
        line.child<Label>("txt_name").setString(entry.name());
        line.child<Label>("txt_score").setString(formatNum(entry.damage(), ",", 15));
    }
}

// The phase and hit points are redrawn even during a battle; only the notice waits. The flags may
// be cleared only after the battle check, or the listener for the battle's exit would find nothing
// to show.
void WorldBossViewLogic::showEnd() {
    WorldBossData& data = boss();
    showPhase();
    showBoss();
    // Over the player's own battle the notice waits for its end.
    if (BattleStatus::get().isBattle) return;
    data._needShowEnded = false;
    data._needShowEndedForAuto = false;
    // The flags are cleared whatever the status, but the tip appears only if the last package says
    // that the boss has ended.
    if (data._pkgInit.status() == static_cast<int>(STEP::End)) showTips(getLang("首领已被击沉，今日活动结束"));
}

}  // namespace zorvy
