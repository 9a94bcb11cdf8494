/*
 * Runs the gold island's screen, which shows one of three views at a time: idle, search results or
 * the player's own mine. Opening wires the nodes, saves layout texts as format patterns, draws the
 * views and then picks the one to show. Requests leave through MineData, some of them from popups
 * opened here, and their replies return to the handlers registered here, which redraw or post
 * events that do. MineManager's curShowView records the view in sight; redraws and timers consult
 * it.
 */
#include "screens/mine/MineViewLogic.h"

#include <cmath>

#include "base/Random.h"
#include "components/effects/Effects.h"
#include "components/frame/BaseInfoHelper.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/ContestEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/MineEvents.h"
#include "engine/action/Actions.h"
#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "model/arena/ContendData.h"
#include "model/arena/MineData.h"
#include "model/arena/RankData.h"
#include "model/fleet/FormationData.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideFunManager.h"
#include "protocol/gold_island.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "routes/RewardRoutes.h"
#include "screens/mine/MineBattleLog.h"
#include "screens/mine/MinePopups.h"
#include "ui/toolkit/CCTween.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/CountDownNode.h"

namespace zorvy {
namespace {

using Rules = MineManager::_CONST_VALUE;
// One count serves three sets of nodes numbered from 1: the tabs, the search results and the
// pictures of the player's mine. Changing it affects the loops over all three.
constexpr int kSlots = 3;
constexpr std::int64_t kHour = 3600;
// The working label gains a dot every forty ticks of the game's frame rate.
constexpr double kDotSeconds = 40.0 / Config::FPS;
constexpr float kFlashHold = .5f, kFlashFade = 1.5f;
constexpr int kFlashOpacity = 100;
// The idle view's two actions shrink by a tenth while pressed.
constexpr float kActionPressedScale = .9f;

MineData& island() {
    return MineData::get();
}
MineManager& manager() {
    return MineManager::get();
}

/// A glow that pulses without end from a random start.
void startGlow(Sprite& glow) {
    glow.setBlend(kBlendAdditive);
    // Different starting opacities keep the glows of the three search results from pulsing in
    // step.
    glow.setOpacity(Random::get().integer(0, 255));
    CCTween::opacityLoopEx(glow, .04f, 1, 10);
}

std::string slotName(std::string_view prefix, int slot) {
    return fmt::format("{}{}", prefix, slot);
}

}  // namespace

MineViewLogic::MineViewLogic() : ViewBaseLogic("mine/GoldIslandView") {
    fullScene = true;
}

void MineViewLogic::initNetListener() {
    // The requests behind these replies are sent from several places: MineAlertViewLogic asks for
    // the occupation, while searching, extending and ending start from this view. The replies are
    // handled here in either case.
    registerNetListener<pb::DseRecommandMineral>([this](const pb::DseRecommandMineral& r) { onRecommand(r); });
    registerNetListener<pb::DseOccupyMineral>([this](const pb::DseOccupyMineral& r) { onOccupy(r); });
    registerNetListener<pb::DseAddOccupyMineralTime>([this](const pb::DseAddOccupyMineralTime& r) { onAddTime(r); });
    registerNetListener<pb::DseEndMineral>([this](const pb::DseEndMineral& r) { onEnd(r); });
}

void MineViewLogic::initEventListener() {
    registerEventListener<event::Mine_Change_View>([this](const event::Mine_Change_View& e) {
        frist_ = false;
        // The event carries the view as a plain number, so a sender must pass one of STATE's
        // values.
        setCurView(static_cast<STATE>(e.state));
    });
    registerEventListener<event::Mine_Update_Token>([this] { updateToken(); });
    registerEventListener<event::Mine_All_Update>([this] { updateAll(); });
    registerEventListener<event::Mine_Battlelog_Notice>([this] { updateNotice(); });
    registerEventListener<event::Mine_Search_BG>([this] { searchFlash(); });
}

void MineViewLogic::onOpen() {
    // The three init calls come before setMumber at the end: they read the format patterns and
    // draw the views, and setMumber then decides which of them is shown.
    initDig();
    initOccupation();
    initSearch();

    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::MINE}); });
    onClick("Button_history", [this] {
        // Opening the history counts as reading it: the unread number is cleared in the model as
        // well as the mark being hidden, or the next updateNotice would bring the mark back.
        island().setUnreadmail(0);
        node("notice_history").setVisible(false);
        MineData::reqBattleLog();
        openScreen<MineBattleLog>();
    });
    for (int tab = 1; tab <= kSlots; ++tab) {
        // The tab's number is used directly as the STATE value, so the enum and the btn_function_
        // node names must keep the same numbering.
        onClick(slotName("btn_function_", tab), [this, tab] { setCurView(static_cast<STATE>(tab)); });
    }
    onClick("Button_rank", [] {
        RankData::get().setRankCurLabel(RankData::_CONST_MINE);
        open(route::RankView{});
    }).setVisible(!ServerConfig::get().IOS_REVIEW);
    onClick("Panel_info_touch", [] { openScreen<MineRestoreViewLogic>(MineManager::ALERT::TIME); });
    onClick("Button_position", [] { postEvent(event::TeamView_OpenView{.mT = 3, .formationID = FORMATION_ID_11}); });
    onClick("Button_escort", [] { openIfBuilt(route::Escort{}); });
    onClick("Panel_jinbi_touch", [] { postEvent(event::MenuOpt_OpenView{.name = MenuView::GoldSupply}); });
    node("pic_effect").setVisible(false);
    frist_ = false;
    openEffect(node("sea_anim"), Effect::sea_anim);
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_BackHome{}); }});
    BaseInfoHelper::showTopRight(*this, [this] { leave(); });

    setMumber();
}

void MineViewLogic::onClose() {
    // The assist countdown's end callback writes to this view's labels and claims the reward, so
    // it is taken off the label when the view closes.
    CCX::removeAsCountdownText(text("Text_helptime"));
}

void MineViewLogic::onESCClicked() {
    leave();
}

// The top-right button and the escape key both come through here, so the contend data is refreshed
// and announced before the view closes by either way.
void MineViewLogic::leave() {
    ContendData::get().setData();
    postEvent(event::Update_Contend{});
    closeView();
}

// Chooses the first view by what the model holds. The player's own mine comes before search
// results, and the idle view is left for when there is neither; the guide is considered just in
// that last case, since its steps point at the idle view's nodes.
void MineViewLogic::setMumber() {
    updateToken();
    if (island().hasMine()) {
        setCurView(STATE::OCCUPATION);
    } else if (!island().getRecommandData().empty()) {
        setCurView(STATE::SEARCH);
    } else {
        setCurView(STATE::DIG);
        GuideFunManager::get().JudgeShowGuide(
            GuideFunManager::GuideType::GuideGoldMine,
            {&node("panel_code"), &node("panel_code"), &node("Panel_rob"), &node("Panel_info_touch")});
    }
    updateNotice();
}

// Shows one panel and hides the other two, and records the choice in MineManager before the tabs
// are redrawn. The helper's background is a node of its own, so it needs the same state check plus
// a mine with time left.
void MineViewLogic::setCurView(STATE state) {
    text("txt_yongyoujinbi").setString(formatNum(PlayerData::get().gold, ",", 6));
    manager().curShowView = state;
    node("Panel_1").setVisible(state == STATE::DIG);
    node("Panel_2").setVisible(state == STATE::SEARCH);
    node("Panel_3").setVisible(state == STATE::OCCUPATION);
    node("bg_helper").setVisible(state == STATE::OCCUPATION && island().getOccuptionEndTime() > 0);
    text("Text_title").setString(getLang(fmt::format("mine_title_{}", static_cast<int>(state))));
    setCurIcon(state);
}

void MineViewLogic::setButtonState(STATE state) {
    for (int tab = 1; tab <= kSlots; ++tab) button(slotName("btn_function_", tab)).setSelected(false);
    button(slotName("btn_function_", static_cast<int>(state))).setSelected(true);
    frist_ = true;
}

void MineViewLogic::setCurIcon(STATE state) {
    setButtonState(state);
    // The second and third tabs are shown just while there is something behind them: search
    // results for one, the player's mine for the other. The first tab stays as it is.
    node("btn_function_2").setVisible(!island().getRecommandData().empty());
    node("btn_function_3").setVisible(island().hasMine());
}

void MineViewLogic::updateToken() {
    text("Text_own_oreitem").setString(fmt::format("{}/{}", island().getMineraltimes(), Rules::TYPE_2));
}

void MineViewLogic::updateNotice() {
    node("notice_history").setVisible(island().getCurProduceNum().unreadmail() > 0);
}

void MineViewLogic::searchFlash() {
    Node& flash = node("pic_effect");
    // A new search can come while the last flash is still fading. Its actions are stopped and the
    // opacity put back to 255, because the fade leaves it at 100. The flash then holds for half a
    // second, fades for one and a half and is hidden, two seconds in all.
    flash.stopAllActions();
    flash.setVisible(true);
    flash.setOpacity(255);
    flash.runAction(act::sequence(act::delay(kFlashHold), act::fadeTo(kFlashFade, kFlashOpacity), act::hide()));
}

void MineViewLogic::updateAll() {
    // A package may still carry a search whose time is up, as one that comes at midnight does: its results stay gone.
    island().checkTimeInvalid();
    updateDig();
    updateOccupation();
    updateSearch();
    // A package without the player's mine (ended elsewhere, or by the server) or without the search results takes
    // that view and its tab away, as opening the island would have found it.
    const bool mineGone = manager().curShowView == STATE::OCCUPATION && !island().hasMine();
    const bool resultsGone = manager().curShowView == STATE::SEARCH && island().getRecommandData().empty();
    if (mineGone || resultsGone) {
        // The fallback follows setMumber's order. If the mine ended while it was in sight, search
        // results that are still valid come up, and without them the idle view does.
        frist_ = false;
        if (island().hasMine()) {
            setCurView(STATE::OCCUPATION);
        } else {
            setCurView(island().getRecommandData().empty() ? STATE::DIG : STATE::SEARCH);
        }
    } else {
        // The view in sight still has its data, so the player stays on it and just the tabs are
        // brought up to date.
        node("btn_function_2").setVisible(!island().getRecommandData().empty());
        node("btn_function_3").setVisible(island().hasMine());
    }
}

// The idle view.

void MineViewLogic::initDig() {
    // The action button and the panel around it do the same thing, so a tap on either starts the
    // occupation; the robbery pair below works alike.
    for (const char* name : {"Button_1_1", "panel_code"}) onClick(name, [this] { occupy(); });
    for (const char* name : {"Button_1_2", "Panel_rob"}) onClick(name, [this] { search(); });
    for (const char* name : {"Button_1_1", "Button_1_2"}) button(name).setPressedScale(kActionPressedScale);
    text("Text_helptime").setString("");
    updateDig();
}

void MineViewLogic::updateDig() {
    MineData& data = island();
    node("stamp_bg").setVisible(data.hasMine());
    // The price shown is that of the next search: after four searches it is the fifth one's.
    // Adding 1.0 does the sum in double, so a count at the top of an integer range does not
    // overflow before saturate narrows it.
    text("Text_cost_1_2").setString(std::to_string(MineData::getSearchGoldByID(saturate(data.getSearchCount() + 1.0))));
    Label& time = text("Text_helptime");
    const std::int64_t left = data.getHelpTime();
    if (left > 0) {
        // At its zero the assist is over: the countdown goes, the panel shows it ended and the reward is claimed.
        // A redraw claims it again for as long as the record stays.
        CCX::transformAsCountdownText(time, static_cast<double>(left), getLang("剩余协助时间") + getLang("mine_mm"),
                                      [this] {
                                          Label& ended = text("Text_helptime");
                                          CCX::removeAsCountdownText(ended);
                                          ended.setString("");
                                          text("Text_helpname").setString(getLang("已协助", getLang("无")));
                                          node("Image_41").setVisible(false);
                                          MineData::sendHelpAward();
                                      });
        text("Text_helpname").setString(getLang("已协助", data.getHelpName()));
    } else {
        CCX::removeAsCountdownText(time);
        time.setString("");
        // No time is left but the record still has an end: the assist ran out before this redraw,
        // so the reward is claimed here instead of by the countdown. Without a record nothing is
        // sent.
        if (data.getCurProduceNum().assistdata().has_endtime()) MineData::sendHelpAward();
        text("Text_helpname").setString(getLang("已协助", getLang("无")));
    }
    node("Image_41").setVisible(left > 0);
}

void MineViewLogic::occupy() {
    // A player who already has a mine gets a tip and is taken to it; the confirmation opens just
    // for those without one.
    if (island().hasMine()) {
        showTips(getLang("mine_error_2"));
        postEvent(event::Mine_Change_View{static_cast<int>(STATE::OCCUPATION)});
        return;
    }
    openScreen<MineAlertViewLogic>(MineManager::ACTION::DIG);
}

void MineViewLogic::search() {
    // The gold check comes first, so a refused search shows neither flash nor radar. After it, the
    // request goes out at once while the radar covers the wait.
    if (!island().checkSearchGold()) return;
    postEvent(event::Mine_Search_BG{});
    openScreen<MineSearchAnim>();
    MineData::reqRecommand();
}

// The search results.

void MineViewLogic::initSearch() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        onClick(slotName("Button_3_", slot), [this, slot] { rob(slot); });
        startGlow(image(slotName("mine_rob_", slot)));
    }
    onClick("Button_refresh", [this] { refreshSearch(); });
    text("Text_rob_time").setString("");
    // The first slot's texts are the patterns for all three slots. They are read before
    // updateSearch fills them in, otherwise the first target's values would be repeated in the
    // other cards.
    levelFormat_ = text("Text_level_1").getString();
    areaFormat_ = text("Text_area_1").getString();
    robGoldFormat_ = text("Text_rob_num_1").getString();
    updateSearch();
}

void MineViewLogic::updateSearch() {
    MineData& data = island();
    const std::int64_t valid = data.getSearchTime();
    Label& validity = text("Text_rob_time");
    if (valid > 0) {
        // When the results run out they are dropped from the model and the idle view is asked for.
        // The tip to search again appears just if the results are in sight at that moment.
        CCX::transformAsCountdownText(validity, static_cast<double>(valid),
                                      getLang("剩余抢夺时间") + getLang("mine_ss"), [this] {
                                          CCX::removeAsCountdownText(text("Text_rob_time"));
                                          island().setSearchData();
                                          if (manager().curShowView == STATE::SEARCH) showTips(getLang("重新搜索"));
                                          postEvent(event::Mine_Change_View{static_cast<int>(STATE::DIG)});
                                      });
    }
    const auto& targets = data.getRecommandData();
    const std::int64_t now = Time::getTime();
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Slots count from 1 and the results from 0, so slot 3 reads index 2. A slot beyond the
        // results gets a null target, which the check below treats as not robbable.
        const MineData::Target* target =
            slot <= static_cast<int>(targets.size()) ? &targets[static_cast<std::size_t>(slot - 1)] : nullptr;
        // A target needs a uid that reads as a positive number; text that is no number counts as 0
        // and fails. Protection ends at its own second: with protectedtime 1000 the mine is closed
        // at 999 and open at 1000.
        const bool robbable =
            target && toInteger(target->mine.uid()).value_or(0) > 0 && target->mine.protectedtime() <= now;
        // A slot that this search left empty hides its card, so that nothing stale can be robbed.
        node(slotName("ore_bg_3_", slot)).setVisible(robbable);
        node(slotName("robbed_", slot)).setVisible(!robbable);
        if (!robbable) continue;
        const pb::MineralData& mine = target->mine;
        text(slotName("Text_rob_name_", slot)).setString(mine.name());
        text(slotName("Text_level_", slot)).setString(formatLang(levelFormat_, mine.level()));
        // A record without a region is shown as region 1.
        text(slotName("Text_area_", slot)).setString(formatLang(areaFormat_, mine.has_region() ? mine.region() : 1));
        // The same choice of gold as in MineAlertViewLogic::fillRob, so the card and its
        // confirmation agree; a change to one belongs in the other too.
        const std::int64_t gold = MineData::isNpc(mine.uid()) ? saturate<std::int64_t>(MineData::getNPCGold())
                                                              : MineData::getOtherPlayerGold(mine);
        text(slotName("Text_rob_num_", slot)).setString(formatLang(robGoldFormat_, gold));
    }
    text("Text_refresh_num")
        .setString(std::to_string(MineData::getSearchGoldByID(saturate(data.getSearchCount() + 1.0))));
}

void MineViewLogic::rob(int slot) {
    // A robbed target opens its confirmation too: the refusal comes when the robbery is confirmed.
    if (slot > static_cast<int>(island().getRecommandData().size())) return;
    button(slotName("Button_3_", slot)).setSelected(true);
    // The confirmation reads its target from _cur_rob when it opens, so this must be set before
    // openScreen. The pressed look set above lasts until the popup closes, whether by confirming
    // or by leaving, when the callback clears the three buttons.
    manager()._cur_rob = slot;
    openScreen<MineAlertViewLogic>(MineManager::ACTION::ROB, slot, [this] {
        for (int other = 1; other <= kSlots; ++other) {
            button(slotName("Button_3_", other)).setSelected(false);
        }
    });
}

void MineViewLogic::refreshSearch() {
    if (!island().checkSearchGold()) return;
    postEvent(event::Mine_Search_BG{});
    openScreen<MineSearchAnim>();
    // Taps within half a second share one request. A first tap at 0 s sends it at 0.5 s; a second
    // at 0.3 s repeats the flash and the radar but stops here, because the pending mark is cleared
    // just before the request goes out.
    if (searchPending_) return;
    searchPending_ = true;
    after(.5, [this] {
        searchPending_ = false;
        MineData::reqRecommand();
    });
}

void MineViewLogic::onRecommand(const pb::DseRecommandMineral& reply) {
    // A refused search keeps the earlier results. On success the time and the results are stored
    // before the view changes, because setCurIcon hides the second tab while the model has no
    // results.
    if (reply.res() != 0) return showCodeTips("mine_recommand_error_", reply.res());
    island().setSearchTime();
    island().setRecommandData(reply);
    postEvent(event::Mine_Change_View{static_cast<int>(STATE::SEARCH)});
    AudioManager::get().play(ResConfig::AUDIO_CAMP_WAR_DETECT);
}

// The player's own mine.

void MineViewLogic::initOccupation() {
    onClick("Button_add", [this] { invite(); });
    onClick("Button_leave", [this] { withdraw(); });
    onClick("Button_extend", [this] { extend(); });
    onClick("Button_getreward", [this] { collect(); });
    for (int size = 1; size <= kSlots; ++size) {
        onClick(slotName("Sprite_10_", size), [] { openScreen<MineRestoreViewLogic>(MineManager::ALERT::INFO); });
    }
    // These two patterns must be read before the updateOccupation call at the end, which replaces
    // them with figures.
    miningNumFormat_ = text("Text_miningNum").getString();
    miningSpeedFormat_ = text("Text_miningSpeed").getString();
    text("Text_miningTime").setString("");
    // Called directly because updateOccupation returns early when the player has no mine, which
    // would leave the sub-panels as the layout has them.
    setSubPanels();
    Sprite& glow = image("mine_get");
    startGlow(glow);
    Label& working = text("Text_225");
    working.setString(getLang("开采中"));
    every(kDotSeconds, [this] {
        // The dots run 1, 2, 3, 0 and round again, so the label is bare once in four steps.
        dots_ = (dots_ + 1) % 4;
        text("Text_225").setString(getLang("开采中") + std::string(static_cast<std::size_t>(dots_), '.'));
    });
    updateOccupation();
}

void MineViewLogic::updateOccupation() {
    if (!island().hasMine()) return;
    updateMineInfo();
    updateAssistant();
}

void MineViewLogic::setSubPanels() {
    // The model gives the seconds left here, not a moment in time. Up to two hours show the third
    // picture, above two and up to five the second, and more than that the first: three hours are
    // 10800 s, so the second. At zero the other sub-panel takes over and the pictures are hidden.
    const std::int64_t left = island().getOccuptionEndTime();
    node("Panel_2_1").setVisible(left > 0);
    node("Panel_2_2").setVisible(left <= 0);
    node("Sprite_10_1").setVisible(left > 5 * kHour);
    node("Sprite_10_2").setVisible(left > 2 * kHour && left <= 5 * kHour);
    node("Sprite_10_3").setVisible(left > 0 && left <= 2 * kHour);
}

void MineViewLogic::updateMineInfo() {
    MineData& data = island();
    const std::int64_t left = data.getOccuptionEndTime();
    Label& time = text("Text_miningTime");
    if (left > 0) {
        time.setString("");
        time.setVisible(true);
        CountDownNode& countdown =
            CCX::transformAsCountdownText(time, static_cast<double>(left), getLang("剩余时间：") + getLang("mine_hh"));
        // The handler may run at this mark, with time still left, as well as at zero. At the mark
        // the countdown gives way to a text saying that the mining is nearly done, and a timer for
        // the remaining seconds switches the sub-panels; at zero they switch at once.
        countdown.registerExtCallbackTime(MineManager::_last_one_minute);
        countdown.registerHandler([this](double rest) {
            Label& label = text("Text_miningTime");
            CCX::removeAsCountdownText(label);
            if (rest <= 0) return setSubPanels();
            label.setString(getLang("即将开采完毕"));
            // The mark may be passed at once, by a mine that had less than its minute left when it was drawn.
            after(static_cast<double>(island().getOccuptionEndTime()), [this] { setSubPanels(); });
        });
    }
    // A redraw can come while another view is in sight, so the state is checked here too; without
    // it the helper's background would show over the idle view or the results.
    node("bg_helper").setVisible(manager().curShowView == STATE::OCCUPATION && left > 0);
    const std::int64_t added = data.getAddTime();
    node("Text_miningTime_2").setVisible(added > 0);
    text("Text_miningTime_2").setString(getLang("已延长小时", added));
    text("Text_miningNum").setString(formatLang(miningNumFormat_, data.getCurGold()));
    // The minute rate is floored before it becomes hourly, and the assistant's share, already
    // hourly, is added whole: 12.7 with a share of 60 gives 12 * 60 + 60 = 780.
    const auto rate = static_cast<std::int64_t>(std::floor(data.getSelfGoldForHour())) * 60 + data.getHelpGoldForHour();
    text("Text_miningSpeed").setString(formatLang(miningSpeedFormat_, std::to_string(rate) + getLang("/小时")));
    // Needed for a finished mine as well: with no time left the countdown above is not started,
    // and this call is what brings up the other sub-panel.
    setSubPanels();
}

void MineViewLogic::updateAssistant() {
    const pb::MineralData& mine = island().getSelfMine();
    // An assistant with an empty name counts as none, as in the robbery's confirmation. The invite
    // button and the assistant's details are therefore never shown together.
    const bool helped = mine.has_assistant() && !mine.assistant().name().empty();
    text("Text_helper").setString(getLang("协助者"));
    node("Button_add").setVisible(!helped);
    for (const char* name : {"Text_helper_bones", "Text_226", "miniicon_2_Copy", "pic_head", "Sprite_frame"}) {
        node(name).setVisible(helped);
    }
    if (helped) {
        const auto& helper = mine.assistant();
        text("Text_helper_name").setString(helper.name());
        text("Text_helper_lv").setString(getLang("mine_help_level", helper.level()));
        text("Text_helper_fight").setString(getLang("mine_help_power", helper.power()));
        text("Text_helper_bones").setString(std::to_string(island().getHelpGoldForHour()) + getLang("/小时"));
        image("pic_head").setPicture(IconInfo::getHeadImage(helper.head()));
        image("bg_head").setPicture(IconInfo::getHeadFrameByCamp(helper.camp()));
    } else {
        text("Text_helper_name").setString(getLang("邀请军团成员"));
        text("Text_helper_lv").setString("");
        text("Text_helper_fight").setString("");
        image("bg_head").setPicture("kuang-iconbg.png");
    }
}

void MineViewLogic::invite() {
    // The refusals run from the broadest to the narrowest: no guild, then no mining time left,
    // then an invitation that may not be repeated yet. A guild id that is no number counts as 0,
    // which means no guild.
    if (toInteger(GuildInfo::get().getSelfID()).value_or(0) <= 0) {
        return showTips(getLang("只能向军团成员发起协助邀请，请先加入军团"));
    }
    if (island().getOccuptionEndTime() <= 0) return showTips(getLang("您的矿已开采完毕，无法进行协助邀请"));
    // The result is used as a yes or no: zero or false refuses the invitation.
    if (!island().GetInviteRecoverTime()) return showTips(getLang("mine_invite_error_5"));
    openScreen<MineAlertViewLogic>(MineManager::ACTION::INVITE);
}

void MineViewLogic::withdraw() {
    if (!island().getHasLeave()) return showTips(getLang("mine_error_5"));
    openScreen<MineDialogViewLogic>(
        MineDialogViewLogic::Param{.content = getLang("mine_leave"), .str = "70%", .color = "ffc000", .cbYes = [this] {
                                       // The gold is noted when the player confirms, not when the
                                       // dialog opens, so that gold gained in between is left out
                                       // of the amount onEnd shows. The 70% above is text for the
                                       // dialog and enters no sum here.
                                       goldBeforeEnd_ = PlayerData::get().gold;
                                       MineData::reqEnd(true);
                                   }});
}

void MineViewLogic::extend() {
    // TYPE_3 limits the extensions here and is also the robbery limit shown by
    // MineRestoreViewLogic, so changing it moves both. At the limit the player gets a tip and no
    // dialog.
    if (island().getSelfMine().addnum() >= Rules::TYPE_3) return showTips(getLang("mine_error_3"));
    openScreen<MineDialogViewLogic>(MineDialogViewLogic::Param{.content = getLang("mine_extend"),
                                                               .str = std::to_string(Rules::TYPE_7) + getLang("钻石"),
                                                               .color = "ffc000",
                                                               .cbYes = [] { MineData::reqAddTime(); }});
}

void MineViewLogic::collect() {
    // The gold must be noted before the request, as in withdraw, because onEnd works out the
    // reward from it. The flag tells the two apart: collecting sends false, withdrawing true.
    goldBeforeEnd_ = PlayerData::get().gold;
    MineData::reqEnd(false);
}

void MineViewLogic::onOccupy(const pb::DseOccupyMineral& reply) {
    if (reply.res() != 0) return showCodeTips("mine_occ_error_", reply.res());
    AudioManager::get().play(ResConfig::AUDIO_MINE_START);
    // Nothing from the reply is stored here. updateOccupation draws the mine just if the model
    // already holds it, and otherwise returns without a change.
    postEvent(event::Mine_Change_View{static_cast<int>(STATE::OCCUPATION)});
    postEvent(event::Mine_Update_Token{});
    updateOccupation();
    postEvent(event::MineDataCount{1});
}

void MineViewLogic::onAddTime(const pb::DseAddOccupyMineralTime& reply) {
    if (reply.res() != 0) return showCodeTips("mine_add_error_", reply.res());
    // The model counts the extension first, so that updateMineInfo draws the added hours and the
    // new time left. The assistant is not affected and is not redrawn.
    island().setAddCount();
    updateMineInfo();
}

void MineViewLogic::onEnd(const pb::DseEndMineral& reply) {
    if (reply.res() != 0) return showCodeTips("mine_end_error_", reply.res());
    AudioManager::get().play(ResConfig::AUDIO_BOX_OPEN);
    // The model gives up the mine before the events below are posted; otherwise the redraw would
    // still find it and keep its tab.
    island().setEndMineData();
    // What came in, at the nearest limit where a scrambled record has put the holding at an end of its range.
    const auto before = static_cast<double>(std::exchange(goldBeforeEnd_, 0));
    // The reward shown is the difference in the player's gold: 5000 before and 6200 now give 1200.
    // This relies on PlayerData holding the new amount by the time this reply is handled, and the
    // noted gold is reset to 0 once used.
    const auto gold = saturate<std::int64_t>(static_cast<double>(PlayerData::get().gold) - before);
    open(route::AwardDetail{{Reward{RewardKind::Gold, 0, gold}}});
    postEvent(event::Mine_Change_View{static_cast<int>(STATE::DIG)});
    postEvent(event::Mine_All_Update{});
    // Sent last, so the main menu's mark reflects the model after the mine has been ended.
    postEvent(event::Notice_MainUI_Update{.name = MenuNotice::mine, .visible = island().getMineAwardNotice()});
}

}  // namespace zorvy
