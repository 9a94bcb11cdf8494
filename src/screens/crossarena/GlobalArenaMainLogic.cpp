/*
 * Runs the main screen of the global arena from opening to closing: it chooses which panel fills
 * the window, draws the model's records into texts and icons, and sends challenges and purchases.
 * Requests go out mostly through GlobalArenaData, and changes come back as events whose handlers
 * redraw the part concerned from the model. The refresh methods here therefore have to cope with
 * records that have not come yet. The screen comes and goes as a still picture that fades, and
 * flags such as fadingIn_, fadingOut_ and retakePending_ keep late records and repeated taps in
 * step with that fade.
 */
#include "screens/crossarena/GlobalArenaMainLogic.h"

#include "model/arena/RankData.h"
#include "protocol/ranking.pb.h"
#include "screens/crossarena/GlobalArenaBuyAttackDialog.h"
#include "screens/crossarena/GlobalArenaFirstLogic.h"
#include "screens/crossarena/GlobalArenaFormationLogic.h"
#include "screens/crossarena/GlobalArenaPromotion.h"
#include "screens/crossarena/GlobalArenaReports.h"
#include "screens/crossarena/GlobalArenaReward.h"

#include <algorithm>
#include <cmath>

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/fleet/FormationData.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/GlobalArenaTables.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {
namespace {

constexpr int kFormationMode = 3;
// Ten ticks a second, so the shown time and the clearing price lag the clock by about a tenth of a
// second at most.
constexpr double kCooldownTick = 0.1;
// Wait between the notice that the arena is switched off and the start of the fade out.
constexpr double kCloseDelay = 0.1;
constexpr float kFadeSeconds = 0.4F;
/// Enough ticks of the ladder for it to take its height and scroll to the player's card.
constexpr double kRetakeAfter = 0.05;
/// The still picture of the whole window that the arena comes and goes as. It covers what lies beneath as it fades
/// in: the harbour stays drawn for a moment under a screen that opens over it, and added to the picture it showed at
/// full strength to the last frame of the fade, and went all at once.
constexpr Blend kFadeBlend = kBlendNormal;
constexpr Color kRed{255, 0, 0};
// Compared with grade.icon as whole file names, so renaming these pictures in the grade table
// alone would cost the top grades their badge.
constexpr const char* kTopGrades[] = {"Energywar_duanwei12.png", "Energywar_duanwei13.png"};

// Layout nodes that make up each panel. No node belongs to two panels, which lets switchPanel hide
// the others and show its own without one undoing the other. The lists are static, so the returned
// references stay valid; Panel_None gets an empty list, and switching to it leaves every panel
// hidden.
const std::vector<std::string>& nodesOf(GlobalArenaMainLogic::Panel_Type type) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> challenge{"Panel_arenaleft", "Panel_arenaright", "Panel_bottom",
                                                    "Panel_arenabg", "Panel_arenafront"};
    static const std::vector<std::string> shop{"Panel_shop", "Panel_bottom_shop"};
    static const std::vector<std::string> rank{"Panel_rank", "Panel_bottom_rank"};
    static const std::vector<std::string> worship{"Panel_worship", "Panel_bottom_worship"};
    static const std::vector<std::string> replays{"Panel_vs", "Panel_bottom_VS"};
    static const std::vector<std::string> coming{"Panel_coming", "Panel_bottom_coming"};
    switch (type) {
        case GlobalArenaMainLogic::Panel_Challenge: return challenge;
        case GlobalArenaMainLogic::Panel_Shop: return shop;
        case GlobalArenaMainLogic::Panel_Rank: return rank;
        case GlobalArenaMainLogic::Panel_Worship: return worship;
        case GlobalArenaMainLogic::Panel_GlobalReplay: return replays;
        case GlobalArenaMainLogic::Panel_Coming: return coming;
        default: return none;
    }
}

// Panel_None is left out because it has no nodes to hide. A new panel has to be added both here
// and in nodesOf, or it would stay visible when another one is chosen.
constexpr GlobalArenaMainLogic::Panel_Type kPanels[] = {
    GlobalArenaMainLogic::Panel_Challenge,    GlobalArenaMainLogic::Panel_Shop,
    GlobalArenaMainLogic::Panel_Rank,         GlobalArenaMainLogic::Panel_Worship,
    GlobalArenaMainLogic::Panel_GlobalReplay, GlobalArenaMainLogic::Panel_Coming};
// The order matters: tapClosedInSeasonBreak picks the rank tab by index 2 and the replay tab by
// index 3.
constexpr const char* kTabs[] = {"CheckBox_battle", "CheckBox_shop", "CheckBox_rank", "CheckBox_goodgame"};

const GlobalArenaBaseDataTemplate& settings() {
    return GlobalArenaBaseDataTemplate::nearest(1);
}

}  // namespace

GlobalArenaMainLogic::GlobalArenaMainLogic() : ViewBaseLogic("Energywar/Energywar") {
    fullScene = true;
}

void GlobalArenaMainLogic::show(Panel_Type panelType) {
    // The panel is chosen as the screen opens, so it has to be known before.
    Ref<GlobalArenaMainLogic> screen = make<GlobalArenaMainLogic>();
    // onOpen reads this, so it must be set before openView.
    screen->startPanelType = panelType;
    screen->openView();
}

// With topnum 5, places 1 to 5 pass and place 6 does not. A topnum of 0 lets nobody through, and a
// graderank below 1 fails whatever the topnum is.
bool GlobalArenaMainLogic::canPromote(int graderank, int topnum) {
    return topnum > 0 && graderank >= 1 && graderank <= topnum;
}

// These panels share the battle tab, and the enter record decides which of them is shown.
// Panel_None counts too, so a screen that opened with no panel is filled as soon as the record
// comes. Shop, rank and replay do not count, so a late record never pulls the player away from
// them.
bool GlobalArenaMainLogic::isInFirstTab() const {
    return panelType_ == Panel_None || panelType_ == Panel_Challenge || panelType_ == Panel_Worship ||
           panelType_ == Panel_Coming;
}

void GlobalArenaMainLogic::initNetListener() {
    registerNetListener(&GlobalArenaMainLogic::onBuyReply);
}

// The record events each redraw first and then ask for a new still picture, so that the picture
// takes in the fresh texts. Outside the fade in the second call does nothing.
void GlobalArenaMainLogic::initEventListener() {
    registerEventListener<event::GlobalArenaEnterChange>([this] {
        refreshEnterData();
        retakeWhileFadingIn();
    });
    registerEventListener<event::GlobalArenaPlayerChange>([this] {
        refreshPlayerData();
        retakeWhileFadingIn();
    });
    registerEventListener<event::GlobalArenaEnemyListChange>([this] {
        refreshEnemyList();
        retakeWhileFadingIn();
    });
    registerEventListener<event::GlobalArenaMineChange>([this] {
        refreshMineData();
        retakeWhileFadingIn();
    });
    registerEventListener<event::GlobalArenaLockChange>([this] {
        refreshLockData();
        retakeWhileFadingIn();
    });
    registerEventListener<event::GlobalArenaChallenge>([this] { onChallenge(); });
    // The formation screen opens only while an opponent is actually selected in the model.
    registerEventListener<event::GlobalArenaSelectEnemy>([] {
        if (GlobalArenaData::get().getCurrentEnemyData()) openScreen<GlobalArenaFormationLogic>();
    });
    // Takes away the still picture that btn_battlelog put over the screen, so the live nodes are
    // drawn again.
    registerEventListener<event::GlobalArena_CloseBattleLog>([this] { CCX::removeRenderCache(getView()); });
    // Coming back from the rewards leads to the battle tab and, when the arena is open, asks again
    // for the player and the opponents.
    registerEventListener<event::GlobalArena_CloseReward>([this] {
        challengeTap(true);
        button("CheckBox_battle").setSelected(true);
    });
    registerEventListener<event::GlobalArenaUnreadBattleLog>(
        [this](const event::GlobalArenaUnreadBattleLog& news) { refreshBattlelogNotice(&news); });
}

void GlobalArenaMainLogic::onOpen() {
    // The layout's own colours and texts serve as the normal state and as format strings. They
    // must be read before the first refresh, which overwrites the labels: cooldownTick, for one,
    // replaces the text that cooldownFormat_ is taken from.
    mineColor_ = text("txt_heranliao_num").getColor();
    cooldownColor_ = text("txt_battlecooldown").getColor();
    cooldownFormat_ = text("txt_battlecooldown").getString();
    hintFormat_ = getLang(text("txt_nexdivisiondes").getString());
    stopGradeParticles();
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_ClearVO{}); }});
    onClick("btn_exit", [this] { fadeOutAndClose(); });
    onClick("btn_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::GlobalArena}); });
    onClick("btn_formation",
            [] { postEvent(event::TeamView_OpenView{.mT = kFormationMode, .formationID = FORMATION_ID_5}); });
    onClick("CheckBox_battle", [this] {
        challengeTap(true);
        // Set again after challengeTap because switchPanel clears all tabs and marks none for
        // Panel_Coming, and because it returns early, leaving the tabs as they are, when the panel
        // is already shown.
        button("CheckBox_battle").setSelected(true);
    });
    onClick("CheckBox_shop", [this] {
        switchPanel(Panel_Shop);
        // Sent on every tap, even if the shop is already in view and switchPanel did nothing.
        GlobalArenaData::get().requestPlayerData(true);
    });
    onClick("CheckBox_rank", [this] { tapClosedInSeasonBreak(Panel_Rank); });
    onClick("CheckBox_goodgame", [this] { tapClosedInSeasonBreak(Panel_GlobalReplay); });
    onClick("btn_bonus", [] { openScreen<GlobalArenaRewardLogic>(); });
    onClick("btn_battlelog", [this] {
        // The ladder's animated cards are not drawn again under the reports, which are read as they open: the
        // picture of the screen beneath them shows no dot.
        node("battlelog_notice").setVisible(false);
        stillPicture();
        openScreen<GlobalArenaBattleLog>();
    });
    onClick("btn_worship", [this] { worship_.tapWorship(); });
    for (const char* name : {"btn_battletimes", "btn_battletimes_in"}) onClick(name, [this] { buyAttack(false); });
    for (const char* name : {"btn_battlecooldown", "btn_battlecooldownin"}) {
        onClick(name, [this] { clearCooldown(false); });
    }
    onClick("btn_refresh", [this] { refreshEnemies(); });
    onClick("img_division", [] {
        const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
        if (!own) return;
        // The tap uses the same test as the promotion effect on the icon, so the promotion screen
        // opens for just those places; others get the introduction.
        const GlobalArenaGrade grade = GlobalArenaManager::get().band().getGradeInfo(own->record.gradeid());
        if (canPromote(own->record.graderank(), grade.topnum)) {
            openScreen<GlobalArenaPromotionLogic>();
        } else {
            openScreen<GlobalArenaPromotionIntro>();
        }
    });

    GlobalArenaData& arena = GlobalArenaData::get();
    // Paired with exit() in onClose.
    arena.enter();
    buildLadder();
    startSeasonCountdown();
    switchPanel(Panel_None);
    for (const Panel_Type type : kPanels) {
        for (const std::string& name : nodesOf(type)) node(name).setVisible(false);
    }
    // Without a start panel the choice is left to refreshEnterData below. A start panel of the
    // battle tab may also be replaced there, since the enter record has the last word on that tab.
    if (startPanelType != Panel_None) switchPanel(startPanelType);
    // What the model already holds is drawn at once, and only then is a fresh enter record asked
    // for. The fade comes last, because its picture is taken from the screen as these calls leave
    // it.
    refreshEnterData();
    refreshPlayerData();
    refreshEnemyList();
    refreshBattlelogNotice();
    refreshMineData();
    refreshLockData();
    arena.requestEnterData();
    fadeIn();
}

// Both timers call back into this screen, so they are stopped before the panel helpers are shut
// down.
void GlobalArenaMainLogic::onClose() {
    unschedule(cooldownTimer_);
    unschedule(ladderTimer_);
    exchange_.uninit();
    rank_.uninit();
    worship_.uninit();
    replays_.uninit();
    GlobalArenaData::get().exit();
}

RenderTexture& GlobalArenaMainLogic::stillPicture() {
    // The picture shows the texts that were just set, in the places that they take.
    reflow(getView());
    RenderTexture& still = CCX::cacheScreenRenderTexture(getView());
    still.setBlend(kFadeBlend);
    return still;
}

// The picture starts fully transparent and fades in; when the fade ends, afterFade removes it and
// the live screen takes over. fadingIn_ is true for exactly that time and is what lets
// retakeWhileFadingIn work.
void GlobalArenaMainLogic::fadeIn() {
    RenderTexture& still = stillPicture();
    still.setOpacity(0);
    fadingIn_ = true;
    still.runAction(
        act::sequence(act::fadeIn(kFadeSeconds), act::call(afterFade(still, [this] { fadingIn_ = false; }))));
}

// On a first visit the panels wait for the enter record, which comes while the screen fades in: the picture that
// fades takes it in, so that the body comes with the screen rather than all at once when the fade ends. It is taken
// once the ladder has placed itself for the records, and records that come meanwhile are drawn with them.
void GlobalArenaMainLogic::retakeWhileFadingIn() {
    if (!fadingIn_) return;
    // The hidden screen flows now, so that the ladder's ticks see the panels' new room before the picture is taken.
    reflow(getView());
    // Sets the flag and reads its old value in one step, so a burst of records shares one retake.
    // Records at 0.10 and 0.12 seconds give a single new picture at about 0.15.
    if (std::exchange(retakePending_, true)) return;
    after(kRetakeAfter, [this] {
        retakePending_ = false;
        // The fade may have ended or turned into a fade out during the wait. After a finished fade
        // in the live screen is already visible with the new records, so no picture is needed.
        if (!fadingIn_ || fadingOut_) return;
        // Flows once more for whatever was set during the wait.
        reflow(getView());
        CCX::retakeRenderCache(getView());
    });
}

void GlobalArenaMainLogic::fadeOutAndClose() {
    // A second tap on exit, or a switch-off that comes during the fade, must not start another
    // fade and close the view twice. The flag is not reset, because the screen ends with this
    // fade.
    if (std::exchange(fadingOut_, true)) return;
    // What the arena leaves comes back beneath it as it fades, as the arena came in over it.
    postEvent(event::MainUI_PageLeaving{this});
    RenderTexture& still = stillPicture();
    still.runAction(act::sequence(act::fadeOut(kFadeSeconds), act::call(afterFade(still, [this] { closeView(); }))));
}

// Builds the action that ends a fade. The part that touches the screen is wrapped in guard, while
// the removal of the picture stands outside it and so does not depend on the screen.
std::function<void()> GlobalArenaMainLogic::afterFade(RenderTexture& still, std::function<void()> then) {
    // The picture lies beside the screen and runs the fade itself, so it outlives a screen that something else closed
    // meanwhile; it goes in any case.
    return [&still, shown = guard([this, then = std::move(then)] {
                        CCX::removeRenderCache(getView());
                        then();
                    })]() mutable {
        shown();
        // Has to be last: the picture runs the action that holds this very function, so removing
        // it may free both.
        still.removeFromParent();
    };
}

// Shows one panel and hides the rest. Choosing the current panel again does nothing, so its helper
// is not shown anew and no second rank request is sent; Panel_None is let through so that it can
// clear the window at any time.
void GlobalArenaMainLogic::switchPanel(Panel_Type type) {
    if (type == panelType_ && type != Panel_None) return;
    panelType_ = type;
    for (const Panel_Type other : kPanels) {
        if (other == type) continue;
        for (const std::string& name : nodesOf(other)) node(name).setVisible(false);
    }
    for (const std::string& name : nodesOf(type)) node(name).setVisible(true);
    // The panels that a tab hosts place themselves in their holder, which takes its room from this flow.
    reflow(getView());
    // All tabs are cleared first and the switch marks at most one. Worship marks the battle tab,
    // since it stands in for the challenge there; for Panel_None and Panel_Coming any mark is left
    // to the caller.
    for (const char* tab : kTabs) button(tab).setSelected(false);
    switch (type) {
        case Panel_Challenge: button("CheckBox_battle").setSelected(true); break;
        case Panel_Shop:
            exchange_.show(*this);
            button("CheckBox_shop").setSelected(true);
            break;
        case Panel_Rank: {
            rank_.show(*this);
            button("CheckBox_rank").setSelected(true);
            // The ranking is asked for each time the panel is switched to, after its helper has
            // been shown.
            pb::DceRankList request;
            request.set_type(RankData::_CONST_GLOBAL_ARENA);
            request.set_camp(0);
            sendRequest(request);
            break;
        }
        case Panel_Worship:
            worship_.show(*this);
            button("CheckBox_battle").setSelected(true);
            break;
        case Panel_GlobalReplay:
            replays_.show(*this);
            button("CheckBox_goodgame").setSelected(true);
            break;
        default: break;
    }
}

// In the break the panel stays as it was, so the mark that the tap put on the tab is taken back
// before the notice is shown.
void GlobalArenaMainLogic::tapClosedInSeasonBreak(Panel_Type type) {
    if (GlobalArenaManager::get().getOpenStatus() == GlobalArenaManager::OpenStatus_Close) {
        button(kTabs[type == Panel_Rank ? 2 : 3]).setSelected(false);
        return showTips("敬请期待下届比赛");
    }
    switchPanel(type);
}

// Decides what the battle tab shows. An enter record that says open gives the ladder; otherwise,
// also when there is no record yet, the open status chooses between the worship and the coming
// panel. withRequests is false when a record has just come in, so that drawing it does not ask the
// server again, and true for a tap by the player.
void GlobalArenaMainLogic::challengeTap(bool withRequests) {
    GlobalArenaData& arena = GlobalArenaData::get();
    const pb::DseEnterGlobalArena* enter = arena.getEnterData();
    if (enter && enter->isopen()) {
        switchPanel(Panel_Challenge);
        if (withRequests) {
            arena.requestPlayerData(true);
            arena.requestEnemyList(true);
        }
        return;
    }
    const bool worship = GlobalArenaManager::get().getOpenStatus() == GlobalArenaManager::OpenStatus_Worship;
    switchPanel(worship ? Panel_Worship : Panel_Coming);
}

// The end time is read once, when the screen opens. Without an end time, or with one already past,
// the label's parent is hidden, which takes the caption along.
void GlobalArenaMainLogic::startSeasonCountdown() {
    Label& label = text("txt_lefttime_day_num");
    const std::int64_t end = GlobalArenaManager::get().getSeasonEndTime();
    const std::int64_t remaining = end - Time::getTime();
    if (end <= 0 || remaining <= 0) {
        label.getParent()->setVisible(false);
        return;
    }
    // Its caption goes with it when the season ends.
    CountDownNode& countdown =
        CCX::transformAsCountdownText(label, static_cast<double>(remaining), "dd" + getLang("天") + "HH:mm:ss", [this] {
            text("txt_lefttime_day_num").getParent()->setVisible(false);
            // The layout has to close the gap itself here, since this can run long after the
            // screen was opened.
            reflow(getView());
        });
    countdown.setMode(COUNTDOWN_SHOW_MODE::SHOW_THREE);
    countdown.setAutoHide(true);
}

// Applies the enter record: greeting, panel of the battle tab, lock and button text. Without a
// record only the battle tab is emptied, and the other tabs stay.
void GlobalArenaMainLogic::refreshEnterData() {
    GlobalArenaData& arena = GlobalArenaData::get();
    const pb::DseEnterGlobalArena* enter = arena.getEnterData();
    if (!enter) {
        if (isInFirstTab()) switchPanel(Panel_None);
        return;
    }
    if (enter->isfirst()) {
        // Cleared in the model as well as noted in greeted_, so neither a later record nor this
        // one drawn again opens the greeting twice.
        arena.clearFirstVisit();
        if (!std::exchange(greeted_, true)) openScreen<GlobalArenaFirstLogic>();
    }
    if (isInFirstTab()) {
        challengeTap(false);
        button("CheckBox_battle").setSelected(true);
    }
    const bool worship = GlobalArenaManager::get().getOpenStatus() == GlobalArenaManager::OpenStatus_Worship;
    // A position lock makes no sense on a ladder that is not open, so it is dropped, without a
    // toast because the player did not ask for it.
    if (!enter->isopen() && arena.getLockData().locked) releaseLock(false);
    text("txt_battle").setString(!enter->isopen() && worship ? "膜 拜" : "挑 战");
    text("txt_lvgroup_des").setString(GlobalArenaManager::get().getLevelRangeString());
}

// The central redraw for the player's record, which also drives the attempts, grade icon,
// cool-down and refresh counter. Until the record is there the challenge panel is made transparent
// instead of hidden, because visibility belongs to switchPanel and would be set again by the next
// change of panel.
void GlobalArenaMainLogic::refreshPlayerData() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    const int opacity = own ? 255 : 0;
    for (const std::string& name : nodesOf(Panel_Challenge)) node(name).setOpacity(opacity);
    if (!own) return;
    const pb::DseGlobalArenaData& record = own->record;
    GlobalArenaManager& rules = GlobalArenaManager::get();
    const GlobalArenaGrade grade = rules.band().getGradeInfo(record.gradeid());
    image("txt_divisionname").setPicture(IconInfo::getEnergywarDanImg(grade.id));
    text("txt_divisionrank_num").setString(std::to_string(record.graderank()));
    text("txt_ratio_num")
        .setString(GlobalArenaManager::getMineSpeedString(
            rules.getMineSpeedByGradeAndRank(record.gradeid(), record.graderank())));

    const bool promote = canPromote(record.graderank(), grade.topnum);
    Label& hint = text("txt_nexdivisiondes");
    // A grade without promotion places is treated as the highest one, and the hint says so instead
    // of naming a number of places.
    if (grade.topnum <= 0) {
        hint.setString(getLang("已达最高段位"));
    } else {
        constexpr Color kLineColour{0xFA, 0xFF, 0x00};
        CCX::transformTextWithParams(hint, hintFormat_,
                                     {{std::to_string(grade.topnum), kLineColour, hint.getFontSize()}});
    }
    refreshAttempts();
    refreshGradeIcon(grade, promote);
    refreshCooldown();
    refreshRefreshCounter();

    // Only a flag that was really sent and is false closes the arena; a record without it changes
    // nothing. shouldClose_ keeps further records from repeating the notice during the delay.
    if (record.has_isopen() && !record.isopen() && !shouldClose_) closeSwitchedOff();
}

void GlobalArenaMainLogic::closeSwitchedOff() {
    shouldClose_ = true;
    showTips("该功能暂时关闭");
    after(kCloseDelay, [this] { fadeOutAndClose(); });
}

void GlobalArenaMainLogic::stopGradeParticles() {
    // The cast guards against a layout node that is not a particle system; such a node is left
    // alone.
    for (const char* name : {"particle_division_1", "particle_division_2"}) {
        if (auto* sparks = dynamic_cast<ParticleSystem*>(&node(name))) sparks->stopSystem();
    }
}

// Redraws the icon and its effects only when the icon or the promotion state changed, so that
// frequent player records do not restart the running animations or reopen the badge. shownGrade_
// forces the first drawing, when the last values are still defaults. Everything is switched off
// first and then only what the new state needs is switched on.
void GlobalArenaMainLogic::refreshGradeIcon(const GlobalArenaGrade& grade, bool promote) {
    if (shownGrade_ && grade.icon == lastIcon_ && promote == lastPromote_) return;
    shownGrade_ = true;
    lastIcon_ = grade.icon;
    lastPromote_ = promote;

    stopGradeParticles();
    Node& glow = node("img_division_highlight_2");
    glow.stopAllActions();
    glow.setVisible(false);
    node("img_division_highlight").setVisible(false);
    Label& flashing = text("txt_promotion_effet");
    flashing.stopAllActions();
    flashing.setVisible(false);
    // The hint and the flashing promotion text exclude each other.
    node("txt_nexdivisiondes").setVisible(!promote);
    // badge_ is a weak reference, so it is empty if the badge is already gone.
    if (GlobalArenaZuanshi* shown = badge_.get()) shown->closeView(CloseRequest::AtOnce{});

    image("img_division").setPicture(grade.icon);
    if (promote) {
        if (auto* sparks = dynamic_cast<ParticleSystem*>(
                &node(grade.effectid == 1 ? "particle_division_1" : "particle_division_2"))) {
            sparks->resetSystem();
        }
        flashing.setVisible(true);
        flashing.setColor(palette::white);
        // Turns red, fades out, goes back to white while it cannot be seen, and fades in again:
        // 0.2 + 0.4 + 0.01 + 0.3, about 0.91 seconds a round.
        flashing.runAction(act::repeatForever(act::sequence(act::tintTo(0.2F, kRed), act::fadeOut(0.4F),
                                                            act::tintTo(0.01F, palette::white), act::fadeIn(0.3F))));
    }
    // The two top grades wear a lively badge over their icon, which stays beneath it to take the tap.
    const bool topGrade = std::ranges::find(kTopGrades, grade.icon) != std::end(kTopGrades);
    if (topGrade) {
        Ref<GlobalArenaZuanshi> shown = make<GlobalArenaZuanshi>(grade.icon);
        shown->openView(&node("panel_division_special"), this);
        badge_ = shown;
    } else if (promote) {
        for (const char* name : {"img_division_highlight", "img_division_highlight_2"}) {
            image(name).setPicture(grade.icon);
            node(name).setVisible(true);
        }
        glow.runAction(act::repeatForever(act::sequence(act::fadeTo(0.8F, 0), act::fadeTo(0.8F, 255))));
    }
}

// The cap depends on grade and place, so it is looked up anew each time. At the cap or above it
// the number turns red.
void GlobalArenaMainLogic::refreshMineData() {
    GlobalArenaData& arena = GlobalArenaData::get();
    const GlobalArenaPlayer* own = arena.getPlayerData();
    const int cap = own ? GlobalArenaManager::get()
                              .band()
                              .getRatioInfoByGradeAndRank(own->record.gradeid(), own->record.graderank())
                              .gatherLimit
                        : 0;
    const int score = arena.getMineNumber();
    Label& label = text("txt_heranliao_num");
    label.setString(std::to_string(score) + "/" + std::to_string(cap));
    label.setColor(score >= cap ? PropertyKey::DEF_COLOR::red : mineColor_);
    // Compares a percentage without dividing, in 64 bits so that the products cannot overflow.
    // With a cap of 2000 and a limit of 80 the dot shows from 1600 on.
    node("shop_notice").setVisible(std::int64_t{score} * 100 >= std::int64_t{cap} * settings().shopNoticeLimit);
    exchange_.showScore();
}

// An event brings its own visibility, which wins; without one, as on opening, the unread count
// decides.
void GlobalArenaMainLogic::refreshBattlelogNotice(const event::GlobalArenaUnreadBattleLog* data) {
    node("battlelog_notice").setVisible(data ? data->visible : GlobalArenaData::get().getBattleLogUnreadNum() > 0);
}

void GlobalArenaMainLogic::refreshAttempts() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    const int left = own ? own->record.attacktime() : 0;
    // The total grows with each attempt bought: 5 free and 2 bought with 3 left reads "3/7".
    const std::int64_t most = std::int64_t{settings().FreeAttackTimes} + (own ? own->record.attackcostnum() : 0);
    // Only the count turns red when none is left.
    CCX::transformTextWithKVs(text("txt_battletimes_num"),
                              {{std::to_string(left), left > 0 ? std::optional<Color>{} : std::optional(kRed)},
                               {"/" + std::to_string(most)}});
}

// A true attackenable() counts as blocked here, as it does in onChallenge and clearCooldown. The
// tick runs after the colour and the button are set, so a cool-down that has already run out puts
// both back to normal at once.
void GlobalArenaMainLogic::refreshCooldown() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    const bool blocked = own && own->record.attackenable();
    text("txt_battlecooldown").setColor(blocked ? PropertyKey::DEF_COLOR::red : cooldownColor_);
    node("btn_battlecooldown").setVisible(blocked);
    cooldownTick();
    // Starts the timer only if none is running, since each player record leads here.
    if (cooldownTimer_ == TimerId{}) cooldownTimer_ = every(kCooldownTick, [this] { cooldownTick(); });
}

// Writes the time left and keeps clearCDCost_ in step with it. At zero, or without a player
// record, it stops the timer, restores the idle text and sets the price to 0.
void GlobalArenaMainLogic::cooldownTick() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    const std::int64_t remaining = own ? own->attackcdEndTime - Time::getTime() : 0;
    Label& label = text("txt_battlecooldown");
    if (remaining <= 0) {
        unschedule(cooldownTimer_);
        label.setString(getLang("挑战冷却:----"));
        label.setColor(cooldownColor_);
        node("btn_battlecooldown").setVisible(false);
        clearCDCost_ = 0;
        return;
    }
    label.setString(CountDownFormat(cooldownFormat_).write(static_cast<double>(remaining)));
    clearCDCost_ = GlobalArenaManager::getClearCDCost(remaining);
}

// Free refreshes and the price exclude each other: the free count shows while it is above 0, the
// price from then on.
void GlobalArenaMainLogic::refreshRefreshCounter() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    const int free = own ? own->record.flushtime() : 0;
    text("txt_refresh_num").setVisible(free > 0);
    if (free > 0) text("txt_refresh_num").setString(getLang("免费%d次", free));
    node("img_refresh_cost").setVisible(free <= 0);
    text("txt_refresh_cost").setVisible(free <= 0);
    text("txt_refresh_cost").setString(std::to_string(own ? own->refreshCost : 0));
}

// Attempts are checked before the cool-down, so a player who lacks both is first offered attempts.
// Either dialog ends this try: after a purchase nothing here resumes the challenge, and the player
// has to start it again.
void GlobalArenaMainLogic::onChallenge() {
    GlobalArenaData& arena = GlobalArenaData::get();
    const GlobalArenaPlayer* own = arena.getPlayerData();
    const GlobalArenaEntry* opponent = arena.getCurrentEnemyData();
    if (!own || !opponent) return;
    if (own->record.attacktime() <= 0) return buyAttack(true);
    if (own->record.attackenable()) return clearCooldown(true);
    postEvent(event::GlobalArenaChallenge_Start{});
    arena.requestAttack(opponent->record.gradeid(), opponent->record.graderank(), opponent->record.uid());
}

// fromChallenge changes only the wording. The confirm action keeps copies of the numbers the
// dialog showed, not the pointer to the record, which could have changed by the time of the tap.
void GlobalArenaMainLogic::buyAttack(bool fromChallenge) {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    if (!own) return;
    const int bought = own->record.attackcostnum();
    const int price = own->attackCost;
    const int cap = GlobalArenaManager::getMaxBuyAttackTims();
    openScreen<GlobalArenaBuyAttackDialog>().Update(
        {.title = getLang(fromChallenge ? "挑战次数不足" : "购买挑战次数"),
         .cost = price,
         .buyTimes = bought,
         .maxBuyTimes = cap,
         .viplevel = PlayerData::get().viplevel,
         .onConfirm = [this, bought, price, cap, fromChallenge] {
             // The limit comes before the money, so nobody is sent to pay for an attempt that
             // could not be bought.
             if (bought >= cap) {
                 return showTips(getLang(fromChallenge ? "挑战次数不足, 且购买次数已达上限" : "购买挑战次数已达上限"));
             }
             if (PlayerData::get().cash < price) return showPayDlg();
             // Remembered for onBuyReply, which serves both kinds of purchase: 1 for attempts, 2
             // for the cool-down.
             buyType_ = 1;
             GlobalArenaData::get().requestBuyAttack();
         }});
}

void GlobalArenaMainLogic::clearCooldown(bool fromChallenge) {
    // The price of one minute is the step between two neighbouring table entries: costs of 5 and
    // 10 would give 5.
    const int perMinute =
        GlobalArenaBattlecdCostTemplate::nearest(2).cost - GlobalArenaBattlecdCostTemplate::nearest(1).cost;
    DialogOptions options{.title = getLang(fromChallenge ? "挑战冷却中" : "清除挑战冷却"),
                          .content = getLang("确定花费%s清除挑战冷却时间吗？") + "\n \n" + getLang("(1分钟=%s钻石)")};
    options.rightCallback = [this] {
        // Read again on confirming, because the cool-down can run out while the dialog is open.
        // The money is checked against the price of the latest tick.
        const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
        if (!own || !own->record.attackenable()) return showTips(getLang("当前冷却时间不需要清除"));
        if (PlayerData::get().cash < clearCDCost_) return showPayDlg();
        buyType_ = 2;
        GlobalArenaData::get().requestBuyClearCD();
    };
    // The values fill the two placeholders of the content in order: the whole price first, then
    // the price per minute.
    createDiagBase(std::move(options), {{getLang("%s钻石", clearCDCost_), PropertyKey::DEF_COLOR::golden},
                                        {std::to_string(perMinute), PropertyKey::DEF_COLOR::white}});
}

void GlobalArenaMainLogic::refreshEnemies() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    if (!own) return;
    // Gold matters only when no free refresh is left; the request is the same in both cases.
    if (own->record.flushtime() <= 0 && PlayerData::get().gold < own->refreshCost) return showGoldDlg();
    GlobalArenaData::get().requestRefreshEnemy();
}

void GlobalArenaMainLogic::onBuyReply(const pb::DseGlobalArenaBuy& reply) {
    // Taken and reset before the result is checked, so a refused purchase leaves no kind behind
    // for the next reply.
    const int kind = std::exchange(buyType_, 0);
    if (!GlobalArenaData::checkRemoteData(reply.res())) return;
    showTips(getLang(kind == 2 ? "清除挑战冷却成功" : "购买成功"));
}

}  // namespace zorvy
