/*
 * Shows the player's arena reports in two tabs and replays the battle behind a report. Each
 * refresh splits the logs into attacks and defences, and showList hands the open tab's half to the
 * table, which fills one node per report. A click on a node posts its entry and asks the server
 * for the battle. The log screen keeps a copy of that entry, and when the reply comes it joins the
 * two into a battle start event. The reply itself is not matched to a report, so the last entry
 * selected supplies the outcome, score and grades of the replay.
 */
#include "screens/crossarena/GlobalArenaReports.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/GlobalArenaEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/IconInfo.h"
#include "model/player/MailData.h"
#include "protocol/replay.pb.h"
#include "screens/crossarena/GlobalArenaPanels.h"
#include "tables/BattleTypes.h"

namespace zorvy {
namespace {

constexpr int kArenaReplays = 3;
constexpr int kFullStars = 3;

}  // namespace

GlobalArenaBattleLogNode::GlobalArenaBattleLogNode() : ViewBaseLogic("Energywar/EnergywarBattlelogNode") {}

void GlobalArenaBattleLogNode::onOpen() {
    // The layout's own texts serve as formats. They are read once here, because UpdateInfo
    // overwrites the same labels with the filled-in result.
    levelFormat_ = text("level").getString();
    powerFormat_ = text("power").getString();
    onClick("button_battle", [this] {
        // The event carries a pointer to this node's entry, which the next UpdateInfo overwrites,
        // so the listener in GlobalArenaBattleLog copies it.
        postEvent(event::GlobalArenaBattleLogSelect{&entry_});
        pb::DceMailBattleReply request;
        request.set_mailid(entry_.mail.id());
        request.set_type(kArenaReplays);
        sendRequest(request);
    });
}

void GlobalArenaBattleLogNode::UpdateInfo(const GlobalArenaLog& entry, int /*index*/) {
    entry_ = entry;
    // All three arrows are hidden first, so a node filled again does not keep the arrow of its
    // earlier entry.
    for (const char* arrow : {"arrowup", "arrowdown", "arrowright"}) node(arrow).setVisible(false);
    // A positive rankDelta means places changed hands, up for an attack and down for a defence.
    // With 5, an attack shows arrowup and a defence arrowdown, both with the number 5; with 0 or
    // -3 either shows arrowright and 0.
    const bool climbed = entry.rankDelta > 0;
    if (entry.isAttack) {
        text("text1").setString(getLang(entry.win ? "进攻胜利" : "进攻失败"));
        text("res1").setString(getLang("抢    夺:"));
        node(climbed ? "arrowup" : "arrowright").setVisible(true);
    } else {
        text("text1").setString(getLang(entry.win ? "防守胜利" : "防守失败"));
        text("res1").setString(getLang("被抢夺:"));
        node(climbed ? "arrowdown" : "arrowright").setVisible(true);
    }
    text("text1").setColor(entry.win ? palette::good : palette::bad);
    text("ranknum").setString(std::to_string(climbed ? entry.rankDelta : 0));
    text("name").setString(GlobalArenaManager::get().getRegionAndNameString(
        entry.region > 0 ? std::optional(entry.region) : std::nullopt, entry.name));
    image("head").setPicture(IconInfo::getHeadImage(entry.head));
    // Integer division drops the last digit of the head id, so 57 asks for the frame of camp 5.
    image("headframe").setPicture(IconInfo::getHeadFrameByCamp(entry.head / 10));
    image("Sprite_frame").setPicture(IconInfo::getHeadFrameById(entry.headframe));
    text("res_num1").setString(std::to_string(std::max(entry.scoreDelta, 0)));
    text("level").setString(getLang(levelFormat_, entry.level));
    text("power").setString(getLang(powerFormat_, entry.power));
    const std::int64_t elapsed = Time::getTime() - entry.mail.time();
    text("text1_time").setString(battleAgeText(elapsed));
    // The replay is offered only while the mail is younger than the limit and the entry is not
    // marked as exceeded.
    node("button_battle").setVisible(elapsed < MailData::MAIL_LIMIT_TIME && !entry.exceed);
}

GlobalArenaBattleLog::GlobalArenaBattleLog() : ViewBaseLogic("juntuanzhan/juntuanzhan_RecordLayer", SECOND_LYAER) {}

void GlobalArenaBattleLog::initNetListener() {
    registerNetListener<pb::DseMailBattleReply>([this](const pb::DseMailBattleReply& reply) { onReplay(reply); });
}

void GlobalArenaBattleLog::initEventListener() {
    registerEventListener<event::GlobalArenaBattleLogSelect>([this](const event::GlobalArenaBattleLogSelect& news) {
        if (news.entry) selected_ = *news.entry;
    });
    registerEventListener<event::GlobalArenaBattleLogChange>(
        [this] { refresh(GlobalArenaData::get().getBattleLogData()); });
}

void GlobalArenaBattleLog::onOpen() {
    // No tab has the number -1, so the switchTab call below passes its early return even when the
    // screen is opened again. The list must exist before that call, because showList uses it.
    tab_ = -1;
    closeOnClick("Button_4");
    onClick("CheckBox_1", [this] { switchTab(kAttacks); });
    onClick("CheckBox_2", [this] { switchTab(kDefences); });
    list_ = make<TableViewLogic<GlobalArenaLog, GlobalArenaBattleLogNode>>(*this, "Panel_15", ListSettings{.gap = 4});
    switchTab(kDefences);
    GlobalArenaData& arena = GlobalArenaData::get();
    arena.requestBattleLog();
    // Shows the logs already held. A later GlobalArenaBattleLogChange event refreshes the view
    // with the newer ones.
    refresh(arena.getBattleLogData());
}

void GlobalArenaBattleLog::onClose() {
    postEvent(event::GlobalArena_CloseBattleLog{});
}

void GlobalArenaBattleLog::refresh(const std::vector<GlobalArenaLog>& logs) {
    attacks_.clear();
    defences_.clear();
    for (const GlobalArenaLog& log : logs) (log.isAttack ? attacks_ : defences_).push_back(log);
    showList();
    // Runs on every refresh, so reports that come in while the screen is open count as read too.
    GlobalArenaData::get().clearBattleLogUnreadNum();
}

void GlobalArenaBattleLog::switchTab(int tab) {
    // The boxes are set before the early return, so a click on the tab already open still leaves
    // both in the right state.
    button("CheckBox_1").setSelected(tab == kAttacks);
    button("CheckBox_2").setSelected(tab != kAttacks);
    if (tab == tab_) return;
    tab_ = tab;
    showList();
}

void GlobalArenaBattleLog::showList() {
    const std::vector<GlobalArenaLog>& shown = tab_ == kAttacks ? attacks_ : defences_;
    node("Text_1").setVisible(shown.empty());
    list_->reloadData(shown);
}

void GlobalArenaBattleLog::onReplay(const pb::DseMailBattleReply& reply) {
    // Only a code above 0 refuses: the server plays a report answered with 0 or below. A report whose battle is gone
    // (no record, or an attacker without a camp) has expired, and would play as a fight between nobody.
    if (reply.res() > 0 || !reply.has_info() || !reply.attacker().has_camp()) {
        return showTips(getLang("mine_battlelog_1"));
    }
    const GlobalArenaLog entry = selected_.value_or(GlobalArenaLog{});
    pb::DseBattleStart start;
    start.set_type(BATTLE_TYPE_GLOBALARENA);
    *start.mutable_atkplayer() = reply.attacker();
    *start.mutable_defplayer() = reply.defender();
    // The stars belong to the attacker, while win is seen from the player's side. A lost defence
    // has win and isAttack both false, so they are equal and the attacker gets 3 stars; a won
    // defence gives 0.
    start.set_star(entry.win == entry.isAttack ? kFullStars : 0);
    // The info and start pointers refer to the reply and to a local, so they hold only until this
    // handler returns.
    postEvent(event::Battle_GlobalArena_Start{.info = &reply.info(),
                                              .battleStart = &start,
                                              .extras = {.fromLog = true,
                                                         .win = entry.win,
                                                         .score = entry.scoreDelta,
                                                         .gradeid = entry.gradeid,
                                                         .lastGradeid = entry.lastGradeid,
                                                         .rankDelta = entry.rankDelta},
                                              .bgId = GlobalArenaManager::getBattleBg()});
}

}  // namespace zorvy
