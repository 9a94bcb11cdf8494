/*
 * Lists the escort's battle reports, newest first, and plays their replays. A node plays a replay
 * that MailData has saved, or else asks the server; the reply is handled by the list screen, which
 * saves it and plays it through the same playReplay. The list is rebuilt from MailData on opening,
 * on a new escort mail list and on a battle notice.
 */
#include "screens/escort/EscortBattleLog.h"

#include <fmt/format.h>

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/BattleEvents.h"
#include "core/events/EscortEvents.h"
#include "model/arena/EscortData.h"
#include "model/player/MailData.h"
#include "net/NetMessageSystem.h"
#include "protocol/replay.pb.h"
#include "tables/MessageTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kEscortReports = static_cast<int>(MailKind::Escort);
constexpr int kHeld = 42, kAssistantHeld = 43, kRobbed = 44;
const Color kHeldColor{92, 237, 47};
const Color kLostColor{255, 0, 0};

bool defenceHeld(int mailid) {
    // Two mail ids count as a held defence; any other id is shown as a lost one.
    return mailid == kHeld || mailid == kAssistantHeld;
}

std::vector<pb::MailData> reports() {
    // Works on a copy, so sorting and justShowEight leave the order of MailData's own list alone.
    // The sort comes first, so that justShowEight receives the newest reports in front.
    std::vector<pb::MailData> list = MailData::get().battleLog(MailKind::Escort).mails;
    sortOn(list, SortOrder::Descending, &pb::MailData::time);
    MailData::get().justShowEight(list);
    return list;
}

void playReplay(const pb::DseMailBattleReply& reply) {
    // The event points into the reply, so its pointers are good only as long as that reply lives.
    postEvent(event::Battle_Escort_Battlelog{
        .reply = {
            .info = &reply.info(), .atk = &reply.attacker(), .dfd = &reply.defender(), .star = event::starOf(reply)}});
}

}  // namespace

EscortBattleLogNode::EscortBattleLogNode() : ViewBaseLogic("escort/EscortRecordNode") {}

void EscortBattleLogNode::onOpen() {
    onClick("btn_replay", [this] {
        if (const pb::DseMailBattleReply* saved = MailData::get().savedReplay(report_.id())) return playReplay(*saved);
        pb::DceMailBattleReply request;
        request.set_mailid(report_.id());
        request.set_type(kEscortReports);
        sendRequest(request);
    });
}

void EscortBattleLogNode::UpdateInfo(const pb::MailData& report, int /*index*/) {
    report_ = report;
    const MailDataTemplate& row = MailDataTemplate::findOrBlank(report.mailid());
    const auto& params = report.paramlist();
    // There is one value even when the mail has no parameters, then an empty string. A kRobbed
    // mail takes a second, with "0" in place of a missing one: a single parameter "A" gives "A"
    // and "0".
    std::vector<std::string> values{params.empty() ? std::string() : params[0]};
    if (report.mailid() == kRobbed) values.push_back(params.size() > 1 ? params[1] : "0");
    CCX::transformTextWithKVs(text("txt_content"), BroadcastManager::formateContent(row.content, row.color, values));
    const bool held = defenceHeld(report.mailid());
    Label& result = text("txt_result");
    result.setString(getLang(held ? "防守胜利" : "防守失败"));
    result.setColor(held ? kHeldColor : kLostColor);
    image("img_result").setPicture(held ? "guildwar/own_mark" : "mine/lost_mark");
    text("txt_time").setString(Time::FormatTime(Time::getTime() - report.time()) + getLang("之前"));
    node("btn_replay").setVisible(MailData::get().canReplay(report));
}

EscortBattleLog::EscortBattleLog() : ViewBaseLogic("escort/EscortRecordView", SECOND_LYAER) {}

void EscortBattleLog::initNetListener() {
    registerNetListener<pb::DseMailBattleReply>([](const pb::DseMailBattleReply& reply) {
        // Other screens use the same reply message for their own reports, so those of another type
        // are passed over.
        if (reply.type() != kEscortReports) return;
        if (reply.res() != 0) return showTips(getLang("该战报已失效"));
        // Only a valid reply is saved, and the next click on that report can then play it without
        // asking the server.
        MailData::get().saveMailBattleLog(reply);
        playReplay(reply);
    });
    registerNetListener<pb::DseMailList>([this](const pb::DseMailList& list) {
        if (list.type() == kEscortReports) refresh();
    });
}

void EscortBattleLog::initEventListener() {
    registerEventListener<event::Battle_Escort_Battlelog_Notice>([this] { refresh(); });
}

void EscortBattleLog::onOpen() {
    closeOnClick("btn_log_close");
    list_ =
        make<TableViewLogic<pb::MailData, EscortBattleLogNode>>(*this, "list", ListSettings{.emptyNote = "txt_empty"});
    // Shows the reports already held; the request below may bring a newer list, which refreshes
    // the view through the DseMailList listener.
    refresh();
    EscortData::get().reqBattleLog();
}

void EscortBattleLog::refresh() {
    list_->reloadData(reports());
}

}  // namespace zorvy
