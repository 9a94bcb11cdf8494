/*
 * Shows the guild war's main screen as the season moves through its stages. Model news arrives as
 * GuildWarView events in hear(), which either lays the whole screen out again through SwitchStep()
 * or refreshes one part. SwitchStep() hides the stage-dependent panels and then shows those of the
 * registration, qualifier, bracket or worship stage. The stage, the times and the review flags
 * live in the shared GuildWarData, so leaving a review means resetting flags there and not only
 * changing what is visible.
 */
#include "screens/guildwar/GuildWarViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/layout/Layout.h"
#include "engine/render/Blend.h"
#include "model/fleet/FormationData.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/HeartBeatManager.h"
#include "routes/ShopRoutes.h"
#include "screens/guildwar/GuildWar_BattleLog.h"
#include "screens/guildwar/GuildWar_GvG_Team.h"
#include "screens/guildwar/GuildWar_History.h"
#include "screens/guildwar/GuildWar_PlayerBattle.h"
#include "screens/guildwar/GuildWar_Progress.h"
#include "screens/guildwar/GuildWar_Worship.h"
#include "tables/GuildWarTables.h"
#include "ui/toolkit/CCTween.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {
namespace {

using News = event::GuildWarView::Kind;

constexpr int kTeamViewMode = 3;
constexpr int kShopPage = 2;
constexpr int kRewardView = 8;
/// Own or participant data this near the opening of registration lays the whole screen out again.
constexpr std::int64_t kNearRegistration = 20;
constexpr int kFirstRoundScore = 1000;
constexpr float kRaysTurnTime = 2.5f;

/// The labels whose layout text is their format.
constexpr const char* kFormatted[] = {
    "Text_end_star_1",      "Text_end_points_1",    "Text_end_rank_1",    "Text_end_win_times_1",
    "Text_end_my_result_1", "Text_end_my_points_1", "Text_end_my_rank_1", "Text_end_my_win_times_1",
    "Text_like_title",      "champ_server",         "champ_leader",       "champ_like_times"};

GuildWarData& war() {
    return GuildWarData::get();
}

/// From its first second: the screen is laid out again in the very second that the qualifier begins.
bool inWindow(std::int64_t from, std::int64_t to) {
    // The end is left out: for 100 to 200, second 100 is inside and second 200 is outside.
    const std::int64_t now = Time::getTime();
    return from <= now && now < to;
}

/// The deployment notice is on offer from the qualifier's start until an hour after the final. Once the final is over
/// the calendar shows the season to come, so that hour is the one before the worship begins.
bool offersDeployment(const GuildWarData& model) {
    const std::int64_t now = Time::getTime();
    // Both ends count here. With _worshipLast1h at 10000 and 3600 seconds to the hour, this holds
    // from 6400 to 10000.
    const bool inHourAfterFinal = model._curStage == WARSTEP::FREE && model._worshipLast1h > 0 &&
                                  model._worshipLast1h - kSecondsPerHour <= now && now <= model._worshipLast1h;
    return inHourAfterFinal || inWindow(model.WARTIME.pickupStart, model.WARTIME.UpgradeEnd + kSecondsPerHour);
}

/// A value and an arrow for its change, the arrow green for a gain.
TextPieces withChange(std::int64_t value, std::string arrow, bool good) {
    return {{std::to_string(value), PropertyKey::getColor(1)}, {std::move(arrow), PropertyKey::getColor(good ? 2 : 6)}};
}

}  // namespace

GuildWarViewLogic::GuildWarViewLogic() : ViewBaseLogic("juntuanzhan/juntuanzhan_mainView") {
    fullScene = true;
}

void GuildWarViewLogic::initEventListener() {
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) { hear(news.kind); });
}

void GuildWarViewLogic::hear(News kind) {
    GuildWarData& model = war();
    switch (kind) {
        case News::time_update: return TickSec();
        case News::synctime: return SwitchStep(model._curStage, model._curStep);
        case News::update_Worship_Success:
            if (!GuildInfo::get()._hasGuild) return leaveWithoutGuild();
            return SwitchStep(model._curStage, model._curStep);
        case News::War_apply_update: return showRegistration();
        // Forgets the closed battle screen, so that the next updateBattle() opens a new one
        // instead of updating it.
        case News::close_uiWaring: _uiBattle = nullptr; return;
        case News::SelfData_update:
            // Nearness counts on both sides of the opening: 15 seconds before or after leads to a
            // full layout, 25 seconds only to the text updates below, unless registrationChanged()
            // says otherwise.
            if (std::abs(Time::getTime() - model.WARTIME.applyStart) <= kNearRegistration || registrationChanged())
                return SwitchStep(model._curStage, model._curStep);
            [[fallthrough]];
        case News::EnemyData_update: updateTitle_S1(model._curStep); return updateAward();
        case News::updgrade_enterBattle:
            if (!GuildInfo::get()._hasGuild) return leaveWithoutGuild();
            return updateBattle(false);
        case News::update_champion:
            if (model._isWorship && model._curStage == WARSTEP::FREE) updateTitle_P4();
            return;
        // The bracket's slots come after the step that laid the screen out, and tell whether the guild has a round.
        case News::update_upgrade:
            // Outside the bracket the report button follows other rules, so news of the slots must
            // not touch it.
            if (!bracketStage_) return;
            showOwnRoundReports();
            return reflow(getView());
        case News::notify_md5_Update: node("notice_deploy").setVisible(model._hasNewNotice); return;
        case News::EXIT_FROM_SERVER: return goHome();
        default: return;
    }
}

void GuildWarViewLogic::onOpen() {
    // The layout texts must be read before anything writes to these labels. Once a number has
    // replaced the placeholder, the format is lost.
    for (const char* name : kFormatted) formats_[name] = text(name).getString();
    bindButtons();
    node("notice_deploy").setVisible(war()._hasNewNotice);
    for (const char* stamp : {"Sprite_lose", "Sprite_win"}) node(stamp).setVisible(false);
    updateTitle_S1_null();
    SwitchStep(war()._curStage, war()._curStep);
}

void GuildWarViewLogic::leaveWithoutGuild() {
    showTips(getLang("没有加入军团"));
    goHome();
}

// Checks membership when clicked, not when bound, so a player whose membership ends while the
// screen is open gets the tip instead of the action. The formation, help and like buttons use
// plain onClick and skip this check.
void GuildWarViewLogic::guarded(std::string_view name, std::function<void()> action) {
    onClick(name, [action = std::move(action)] {
        if (!GuildInfo::get()._hasGuild) {
            showTips(getLang("没有加入军团"));
            return postEvent(event::MenuOpt_ClearVO{});
        }
        action();
    });
}

void GuildWarViewLogic::goHome() {
    // Cleared first because setBtnTeamHis() reads it, and because the shared model would keep it
    // after the screen is gone.
    war()._isReviewFromUpgrade = false;
    setBtnTeamHis();
    postEvent(event::MenuOpt_ClearVO{});
}

void GuildWarViewLogic::bindButtons() {
    guarded("Button_join", [] { war().preApplyJoin(); });
    guarded("Button_quit", [] { war().reqCancelApply(); });
    guarded("Button_list", [] { war().preUpdateApplyJoin(); });
    guarded("Button_enter", [this] {
        war()._batTag = false;
        updateBattle(false);
    });
    guarded("Button_check", [this] { updateBattle(true); });
    guarded("Button_report", [] { openScreen<GuildWar_BattleLog>(); });
    guarded("Button_his", [this] { toggleTeamHis(); });
    guarded("Button_report_history", [this] { showHistoryFromChampion(); });
    guarded("Button_deploy", [] { war().showGuildBattleNotify(); });
    onClick("Button_formation",
            [] { postEvent(event::TeamView_OpenView{.mT = kTeamViewMode, .formationID = FORMATION_ID_9}); });
    guarded("Button_reward", [] { postEvent(event::Show_LimitActivity_RewardView{kRewardView, 0}); });
    guarded("Button_rank", [] { war().preGuildBattleRank(); });
    guarded("Button_glory", [] { openScreen<GuildWar_History>(); });
    guarded("Button_progress", [] { openScreen<GuildWar_Progress>(); });
    guarded("Button_shop", [] { open(route::CurrencyShop{kShopPage}); });
    for (const char* help : {"Button_explain", "Button_explain_2", "Button_explain_3"})
        onClick(help, [] { postEvent(event::Explain_Show{EXPLAIN_ID::GuildWar}); });
    onClick("Button_like", [this] { openScreen<GuildWar_Worship>(championOnShow()); });

    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [this] { goHome(); }});
    BaseInfoHelper::showTopRight(*this, [this] { closeWithReview(); });
}

void GuildWarViewLogic::SwitchStep(WARSTEP stage, WARSTEP step) {
    GuildWarData& model = war();
    node("Panel_1").setVisible(stage == WARSTEP::JOIN);
    showJoinRule(stage == WARSTEP::JOIN);
    // What only some stages show is hidden first, so that nothing from the last stage remains; the
    // branches below switch on just what they need.
    for (const char* name : {"Panel_3", "Panel_like", "Panel_team", "Button_his", "Button_check", "Button_report",
                             "Button_report_history"}) {
        node(name).setVisible(false);
    }
    node("Button_deploy").setVisible(offersDeployment(model));
    text("Text_246").setString(getLang("第%s届军团争霸赛", model._curTmpIdx) + model.getRegionDesc());
    text("Text_start_time").setString("");
    // Comes back through hear() to showRegistration(), which sets the join, list and quit buttons.
    postEvent(event::GuildWarView{News::War_apply_update});

    const std::int64_t now = Time::getTime();
    // Stays false unless the last branch reaches showBracket(), so hear() ignores the bracket's
    // slots in other stages.
    bracketStage_ = false;
    // The order of the cases matters. Worship also falls in FREE, so it is tested first. The
    // preview of the opening date is for FREE in the first season, before registration opens. Any
    // other FREE matches neither and ends in showBracket().
    if (model._isWorship && stage == WARSTEP::FREE) {
        if (model._pkgChampion.championlist().empty()) model.reqGuildBattleChampionList();
        node("Panel_like").setVisible(true);
        node("Button_report_history").setVisible(true);
        updateTitle_P4();
    } else if (stage == WARSTEP::FREE && model._curTmpIdx <= 1 && now < model.WARTIME.applyStart) {
        node("Panel_1").setVisible(true);
        // Blanks the lines before updateTitle_S0() writes them; the other way round the date would
        // be erased.
        updateTitle_S1_null();
        updateTitle_S0();
        TickSec();
    } else if (stage == WARSTEP::JOIN) {
        updateTitle_S1(step);
        TickSec();
    } else if (stage == WARSTEP::PICKUP) {
        node("Panel_1").setVisible(true);
        // An empty own map means that the guild does not take part. The notice must be set before
        // updateTitle_S1() below, which reads its visibility to decide on the tip and the opponent
        // line.
        if (model.ownMap.nodes.empty()) {
            node("Text_cant_join").setVisible(true);
            for (const char* line : {"Text_war_info_1", "Text_war_info_2", "Text_249"}) text(line).setString("");
            for (const char* name : {"Button_join", "Button_quit", "Button_enter"}) node(name).setVisible(false);
        } else {
            node("Button_report").setVisible(true);
            node("Panel_3").setVisible(step == WARSTEP::AWARD);
            // The round is over: its map is looked back at through the check button, and the enter button that the
            // match showed goes, as it is absent when the screen opens on the award.
            node("Button_enter").setVisible(step != WARSTEP::AWARD);
            if (step == WARSTEP::AWARD) {
                const bool lastHour = model.WARTIME.pickupEnd - kSecondsPerHour < now && now < model.WARTIME.pickupEnd;
                node("Button_check").setVisible(!lastHour);
                updateAward();
            }
            node("Text_cant_join").setVisible(false);
        }
        updateTitle_S1(step);
        TickSec();
    } else {
        showBracket();
    }
    reflow(getView());
}

// The participants that arrive after the qualifier's layout may tell otherwise than it of whether the guild takes
// part; the notice that it does not, and the enter button, follow them.
bool GuildWarViewLogic::registrationChanged() {
    const GuildWarData& model = war();
    // The notice on screen records what the last layout assumed. A hidden notice with an empty
    // map, or a shown notice with a filled one, calls for a new layout.
    return model._curStage == WARSTEP::PICKUP && node("Text_cant_join").isVisible() != model.ownMap.nodes.empty();
}

// During registration the panel says who may register, so that it holds more than its button.
void GuildWarViewLogic::showJoinRule(bool shown) {
    node("Panel_join_rule").setVisible(shown);
    if (!shown) return;
    Label& rule = text("Text_join_rule");
    const GlobalGuildBattleBaseDataTemplate& limits = GuildWarData::settings();
    // The arguments follow the placeholders in order. Limits of 5, 10, 30 and 20 read: guild level
    // 5, at least 10 members of level 30, at most 20 fighters.
    rule.setString(getLang("军团等级达到%d级、至少%d名成员达到%d级时，军团长或副军团长可报名，最多%d人参赛",
                           limits.guildLevel, limits.memberNumLimit, limits.memberLevelLimit, limits.memberApplyCount));
}

void GuildWarViewLogic::showBracket() {
    bracketStage_ = true;
    bracket().UpdateInfo();
    node("Panel_team").setVisible(true);
    node("Button_list").setVisible(false);
    setBtnTeamHis();
    showOwnRoundReports();
    TickSec();
}

void GuildWarViewLogic::showOwnRoundReports() {
    const GuildWarData& model = war();
    node("Button_report")
        .setVisible(model.isLiftInPrev(GuildInfo::get().getSelfID(), model._upgradeDay, model._curStep, true, true));
}

GuildWar_GvG_Team& GuildWarViewLogic::bracket() {
    // Opened once and then reused. toggleTeamHis() does nothing until this has run, so a caller
    // that needs the toggle calls bracket() first.
    if (!_uiTeam) _uiTeam = &openChild<GuildWar_GvG_Team>(node("Panel_team"));
    return *_uiTeam.get();
}

void GuildWarViewLogic::TickSec() {
    text("Text_join_time").setString(war().getCurDesc());
}

void GuildWarViewLogic::updateTitle_S0() {
    const GuildWarData& model = war();
    const Date date = Time::GetDateFormat(model.WARTIME.applyStart);
    text("Text_war_info_1")
        .setString(getLang("第%d赛季军团战将于%s开启", model._curTmpIdx, getLang("%d月%d日", date.month, date.day)));
    text("Text_war_info_2").setString(getLang("请做好准备！"));
}

void GuildWarViewLogic::updateTitle_S1(WARSTEP step) {
    const GuildWarData& model = war();
    if (model._curStage == WARSTEP::JOIN) {
        text("Text_start_time").setString(getLang("报名阶段"));
    } else if (model._pickupDay >= 0) {
        // A rematch already counts as the next round: with _pickupDay at 1 it shows round 2, while
        // the other steps show round 1. A negative day leaves the text as it was.
        text("Text_start_time").setString(getLang("第%d轮", model._pickupDay + (step == WARSTEP::REMATCH ? 1 : 0)));
    }

    const bool cantJoin = node("Text_cant_join").isVisible();
    const bool registered = !model.ownMap.nodes.empty();
    std::string tip;
    if (cantJoin || (model._curStage > WARSTEP::JOIN && !registered)) {
        tip = "";
    } else if (!model._isMyJoin) {
        tip = registered ? getLang("您未处在参赛列表中，请下次再接再厉") : "";
    } else {
        tip = getLang("您处在参赛列表中，请做好战斗准备");
    }
    text("Text_249").setString(tip);
    // Cleared here because the opponent line below is written only when there is an opponent or a
    // bye to name.
    text("Text_war_info_2").setString("");

    Button& enter = button("Button_enter");
    const bool fighting = step == WARSTEP::BATTLE;
    switch (model._curStage) {
        case WARSTEP::FREE: updateTitle_S0(); break;
        case WARSTEP::PICKUP: {
            text("Text_war_info_1").setString(getLang(fighting ? "比赛进行中..." : "比赛准备中..."));
            enter.setCaption(getLang(fighting ? "进入比赛" : "查看对手"));
            setButtonFx(fighting);
            std::string opponent;
            const pb::DseGuildBattleEnemyData& enemy = model._pkgGuildWarEnemyData;
            // Nothing is named for a guild that does not take part. A bye is tested before the
            // enemy data, and has_region() keeps the line empty until that data names a region.
            // Region 12 and a guild called Star give [12区]Star.
            if (cantJoin) {
            } else if (model.enemyIsBye()) {
                opponent = getLang("轮空");
            } else if (enemy.guilddata().has_region()) {
                opponent = getLang("[%d区]%s", enemy.guilddata().region(), enemy.guilddata().guildname());
            }
            if (!opponent.empty()) text("Text_war_info_2").setString(getLang("本轮比赛对手：%s", opponent));
            break;
        }
        default:
            if (fighting) {
                text("Text_war_info_1").setString(getLang("比赛进行中..."));
                enter.setCaption(getLang("进入比赛"));
            } else {
                text("Text_war_info_1").setString("");
                enter.setVisible(false);
            }
            setButtonFx(fighting);
            break;
    }
}

void GuildWarViewLogic::updateTitle_S1_null() {
    node("Text_cant_join").setVisible(false);
    for (const char* line : {"Text_249", "Text_war_info_1", "Text_war_info_2"}) text(line).setString("");
    for (const char* name : {"Button_join", "Button_enter", "Button_quit", "Button_check"})
        node(name).setVisible(false);
}

void GuildWarViewLogic::showRegistration() {
    const GuildWarData& model = war();
    const bool registered = model.getJoinCnt() > 0;
    const pb::DseGuildData& own = GuildInfo::get().getSelf();
    const int position = own.has_pos() ? own.pos() : 0;
    // Ordinary members of a registered guild get this sprite during the JOIN step; the quit button
    // below goes to posts numbered up to kDeputy.
    node("Sprite_119").setVisible(registered && position == GuildInfo::kMember && model._curStep == WARSTEP::JOIN);
    node("Button_list").setVisible(registered && model._curStage == WARSTEP::JOIN);
    node("Button_join").setVisible(!registered);
    node("Button_quit").setVisible(registered && position <= GuildInfo::kDeputy);
    updateTitle_S1(model._curStep);
}

void GuildWarViewLogic::setButtonFx(bool on) {
    Node& enter = node("Button_enter");
    // effP1 doubles as the on and off state. Repeated calls with the same value do nothing, so
    // title updates do not stack more particles on the button.
    if (on == static_cast<bool>(effP1)) return;
    if (on) {
        effP1 = &CCX::createAroundParticle(enter, Corner::TopLeft);
        effP2 = &CCX::createAroundParticle(enter, Corner::BottomRight);
    } else {
        CCX::removeAroundParticleFrom(enter);
        effP1 = effP2 = nullptr;
    }
}

void GuildWarViewLogic::updateBattle(bool isReview) {
    if (war().isNotEnemy() == GuildWarData::Enemy::Bye) return showTips(getLang("本轮轮空"));
    // An open battle screen is reused and only given the new mode; hear() clears the pointer on
    // close_uiWaring.
    if (!_uiBattle) _uiBattle = &openScreen<GuildWar_PlayerBattle>();
    _uiBattle->UpdateList(isReview);
}

void GuildWarViewLogic::setBtnTeamHis() {
    const GuildWarData& model = war();
    // Outside a review the button shows from day 3, in FREE, or on day 2 once the step has reached
    // AWARD. On day 1, or on day 2 before AWARD, it stays hidden unless the stage is FREE.
    const bool visible = !model._isReviewFromUpgrade && (model._upgradeDay >= 3 || model._curStage == WARSTEP::FREE ||
                                                         (model._upgradeDay == 2 && model._curStep >= WARSTEP::AWARD));
    node("Button_his").setVisible(visible);
    button("Button_his").setCaption(getLang("分组战况"));
    _btnTeamHisState = false;
}

void GuildWarViewLogic::toggleTeamHis() {
    if (!_uiTeam) return;
    // The caption names the view that the next press brings: while the groups are on show it
    // offers the last four, and the other way round.
    _btnTeamHisState = !_btnTeamHisState;
    if (_btnTeamHisState) {
        button("Button_his").setCaption(getLang("四强战况"));
        _uiTeam->UpdateInfo(true);
        return;
    }
    button("Button_his").setCaption(getLang("分组战况"));
    // The way back depends on where the review began: from worship the bracket is redrawn in
    // place, from the bracket stage closeWithReview() ends the review.
    if (war()._isReviewFromWorship) {
        _uiTeam->UpdateInfo(false);
    } else if (war()._isReviewFromUpgrade) {
        closeWithReview();
    }
}

void GuildWarViewLogic::showHistoryFromChampion() {
    // Must come before toggleTeamHis(), which returns at once while the child does not exist.
    GuildWar_GvG_Team& team = bracket();
    node("Panel_like").setVisible(false);
    node("Panel_team").setVisible(true);
    node("Button_report_history").setVisible(false);
    node("Button_his").setVisible(true);
    war()._isReviewFromWorship = true;
    // Set to true so that the toggle turns it to false. The caption then offers the groups, and
    // the review flag set just above leads into the worship branch.
    _btnTeamHisState = true;
    toggleTeamHis();
    team.UpdateInfo(false);
}

void GuildWarViewLogic::closeWithReview() {
    GuildWarData& model = war();
    // The worship review is tested first and clears both flags, so one press leads back to the
    // champion panel even if the other review flag is set too.
    if (model._isReviewFromWorship) {
        model._isReviewFromWorship = model._isReviewFromUpgrade = false;
        node("Panel_like").setVisible(true);
        node("Panel_team").setVisible(false);
        node("Button_report_history").setVisible(true);
        node("Button_his").setVisible(false);
        node("Button_report").setVisible(false);
    } else if (model._isReviewFromUpgrade) {
        // Cleared before setBtnTeamHis(), which hides the button while the flag is set.
        model._isReviewFromUpgrade = false;
        setBtnTeamHis();
        if (_uiTeam) _uiTeam->UpdateInfo(false);
    } else {
        closeView();
    }
}

void GuildWarViewLogic::updateAward() {
    const GuildWarData& model = war();
    const pb::DseGuildBattleData& own = model._pkgGuildWarData;
    const pb::GuildBattleData& guild = own.guilddata();
    const bool hasOpponent = !model.enemyIsBye();
    // In a bye the default message stands in, so that has_star() is false and no leftover enemy
    // data is read.
    const pb::GuildBattleData& opponent =
        hasOpponent ? model._pkgGuildWarEnemyData.guilddata() : pb::GuildBattleData::default_instance();

    // When a message carries no star count, each side's stars come from the other side's map: own
    // stars from the enemy map, theirs from the own map.
    const std::int64_t ownStars = guild.has_star() ? guild.star() : model.enemyMap.stars;
    const std::int64_t theirStars = opponent.has_star() ? opponent.star() : model.ownMap.stars;
    std::int64_t outcome = ownStars - theirStars;
    // By the award hour of the qualifier's last day, which the season's calendar sets, the opponent's data is gone.
    const std::int64_t lastQualifierDay = (model.WARTIME.pickupEnd - model.WARTIME.pickupStart) / kSecondsPerDay;
    // Without an opponent the outcome is forced to 1, but not on the last day. In a qualifier of 3
    // days, day 2 without an opponent gives 1, while day 3 keeps the star difference.
    if (!hasOpponent && model._pickupDay != lastQualifierDay) outcome = 1;
    node("Sprite_lose").setVisible(outcome >= 0);
    node("Sprite_win").setVisible(outcome < 0);

    image("ag_logo").setPicture(IconInfo::getGuildMedal(guild.has_medal() ? guild.medal() : 1));
    text("Text_end_star_1").setString(formatLang(formats_["Text_end_star_1"], ownStars));

    const bool firstRound = Time::getTime() <= model.WARTIME.pickupStart + kSecondsPerDay;
    // Widened to 64 bits before subtracting, so that a drop comes out negative. A first-round
    // score of 985 gives 985 - 1000 = -15, shown as ↓15; an unchanged score shows ↑0 in the colour
    // of a gain.
    const std::int64_t scoreChange =
        std::int64_t{own.guildscore()} - (firstRound ? kFirstRoundScore : std::int64_t{own.oldguildscore()});
    const std::string pointFormat = formats_["Text_end_points_1"] + "  %s";
    CCX::transformTextWithParams(
        text("Text_end_points_1"), pointFormat,
        withChange(own.guildscore(), fmt::format("{}{}", scoreChange < 0 ? "↓" : "↑", std::abs(scoreChange)),
                   scoreChange >= 0));
    // A smaller rank is better, so the signs are reversed against the score: going from rank 8 to
    // 5 is -3 and shows ↑3 in green. In the first round the arrow text is empty, yet it is still
    // passed to fill the added placeholder.
    const std::int64_t rankChange = std::int64_t{own.guildrank()} - own.oldrank();
    const std::string arrow = firstRound ? "" : fmt::format("{}{}", rankChange <= 0 ? "↑" : "↓", std::abs(rankChange));
    CCX::transformTextWithParams(text("Text_end_rank_1"), formats_["Text_end_rank_1"] + "  %s",
                                 withChange(own.guildrank(), arrow, rankChange <= 0));
    text("Text_end_win_times_1").setString(formatLang(formats_["Text_end_win_times_1"], guild.wintimes()));

    image("role_head_icon").setPicture(IconInfo::getHeadImage(PlayerData::get().head));
    text("Text_end_my_result_1")
        .setString(formatLang(formats_["Text_end_my_result_1"], own.wintimes(), own.losetimes()));
    text("Text_end_my_points_1").setString(formatLang(formats_["Text_end_my_points_1"], own.score()));
    text("Text_end_my_rank_1").setString(formatLang(formats_["Text_end_my_rank_1"], own.rank()));
    text("Text_end_my_win_times_1").setString(formatLang(formats_["Text_end_my_win_times_1"], own.allwintimes()));
}

pb::GuildBattleData GuildWarViewLogic::championOnShow() const {
    const GuildWarData& model = war();
    // The region index selects one of the two champion lists, and the entry at its end is shown.
    // An empty list gives an empty message, so callers must cope with unset fields.
    const auto& list =
        (model._lastRegionIndex == GuildWarData::kUpperHalf ? model._pkgChampion : model._pkgChampion2).championlist();
    return list.empty() ? pb::GuildBattleData() : *list.rbegin();
}

void GuildWarViewLogic::updateTitle_P4() {
    const GuildWarData& model = war();
    const pb::GuildBattleData champion = championOnShow();
    // An empty champion has medal 0 and falls back to medal 1.
    image("champ_logo").setPicture(IconInfo::getGuildMedal(champion.medal() > 0 ? champion.medal() : 1));
    text("Text_like_title")
        .setString(formatLang(formats_["Text_like_title"], champion.score()) +
                   model.getRegionDesc(model._lastRegionIndex));
    text("champ_name").setString(champion.guildname());
    text("champ_server").setString(formatLang(formats_["champ_server"], champion.region()));
    text("champ_leader").setString(formatLang(formats_["champ_leader"], champion.chiefname()));
    // Shows the likes that are left: 1 while worship is 0, and 0 once it is 1.
    text("champ_like_times")
        .setString(formatLang(formats_["champ_like_times"], 1 - std::int64_t{model._pkgGuildWarData.worship()}));
    // The texts above are refreshed on each call, but the endless loops may start only once, or
    // every champion update would add another set.
    if (std::exchange(glowStarted_, true)) return;
    Sprite& halo = image("mbquanguang");
    halo.setBlend(kBlendAdditive);
    CCTween::opacityLoop(halo, .01f, .9f, .3f);
    Sprite& rays = image("mbquanguang2");
    rays.setBlend(kBlendAdditive);
    CCTween::rotationLoop(rays, kRaysTurnTime);
}

}  // namespace zorvy
