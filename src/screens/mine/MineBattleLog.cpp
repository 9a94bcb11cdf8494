/*
 * Lists the reports of attacks on the player's mine and plays the replay of one on request.
 * MineBattleLog fills its table from MineData, and each row turns its mail into a text, a result
 * and an age. A row plays a saved replay at once; otherwise it asks for one, and the answer
 * arrives at the list's onReply(), not at the row. Both ways end in playReplay(), which hands the
 * battle on as an event.
 */
#include "screens/mine/MineBattleLog.h"

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/MineEvents.h"
#include "model/arena/MineData.h"
#include "model/player/MailData.h"
#include "protocol/replay.pb.h"
#include "tables/MessageTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kLossReport = 15;
constexpr int kReplayType = 1;
const Color kHeld{92, 237, 47};
const Color kLost{255, 0, 0};

// Any other id, kLossReport included, is shown as a lost defence.
bool defenceHeld(int mailid) {
    return mailid == 13 || mailid == 14;
}

void playReplay(const pb::DseMailBattleReply& reply) {
    // The event holds pointers into the reply and no copies, so they are good only as long as the
    // reply exists.
    postEvent(event::Battle_MineRob_Battlelog{
        .reply = {
            .info = &reply.info(), .atk = &reply.attacker(), .dfd = &reply.defender(), .star = event::starOf(reply)}});
}

}  // namespace

MineBattleLogNode::MineBattleLogNode() : ViewBaseLogic("mine/GoldIslandRecordNode") {}

void MineBattleLogNode::onOpen() {
    onClick("button_battle", [this] { replay(); });
}

void MineBattleLogNode::UpdateInfo(const pb::MailData& report, int /*index*/) {
    // Kept as a copy because replay() needs the report's id after this call has ended.
    report_ = report;
    const MailDataTemplate& row = MailDataTemplate::findOrBlank(report.mailid());
    const auto& params = report.paramlist();
    // The first parameter is the name and the second may be the region. "X" and "7" give "[7区]X";
    // in a loss report two parameters alone do not prove a region, so only hasRobberRegion() can
    // decide it there.
    const bool hasRegion = MineData::hasRobberRegion(report) ||
                           (params.size() == 2 && report.mailid() != kLossReport && !params[1].empty());
    const std::string who =
        (hasRegion ? getLang("[%s区]", params[1]) : std::string()) + (params.empty() ? std::string() : params[0]);
    std::vector<std::string> values{who};
    // The loss report passes the lost gold as a second value for its text; other reports pass only
    // who came.
    if (report.mailid() == kLossReport) {
        values.push_back(std::to_string(MineData::getLostGold(report)));
    }
    CCX::transformTextWithKVs(text("text2"), BroadcastManager::formateContent(row.content, row.color, values));
    const bool held = defenceHeld(report.mailid());
    Label& result = text("text1");
    result.setString(getLang(held ? "防守胜利" : "防守失败"));
    result.setColor(held ? kHeld : kLost);
    image("Image_1").setPicture(held ? "guildwar/own_mark" : "mine/lost_mark");
    const std::int64_t age = Time::getTime() - report.time();
    text("text1_time").setString(Time::FormatTime(age) + getLang("之前"));
    node("button_battle").setVisible(MailData::get().canReplay(report));
}

void MineBattleLogNode::replay() {
    if (const pb::DseMailBattleReply* saved = MailData::get().savedReplay(report_.id())) return playReplay(*saved);
    // The type sent here is the one that onReply() compares with, so the two must stay the same.
    MineData::reqReply(report_.id(), kReplayType);
}

MineBattleLog::MineBattleLog() : ViewBaseLogic("mine/GoldIslandRecordView", SECOND_LYAER) {}

void MineBattleLog::initNetListener() {
    registerNetListener<pb::DseMailBattleReply>([this](const pb::DseMailBattleReply& reply) { onReply(reply); });
}

void MineBattleLog::initEventListener() {
    registerEventListener<event::Mine_Battlelog>([this] { refresh(); });
}

void MineBattleLog::onOpen() {
    closeOnClick("Button_4");
    // The table has to exist before refresh(), which uses it without a test.
    list_ = make<TableViewLogic<pb::MailData, MineBattleLogNode>>(*this, "Panel_15",
                                                                  ListSettings{.gap = 0, .emptyNote = "Text_1"});
    refresh();
}

void MineBattleLog::refresh() {
    list_->reloadData(MineData::getBattleLogData());
}

void MineBattleLog::onReply(const pb::DseMailBattleReply& reply) {
    // A reply that names another kind of report is another screen's; one that names none is ours.
    if (reply.has_type() && reply.type() != kReplayType) return;
    // A refused replay ends with a message; nothing is stored or played.
    if (reply.res() != 0) return MailData::showReplayRefusal(reply.res());
    MineData::setMineBattleReply(reply);
    playReplay(reply);
}

}  // namespace zorvy
