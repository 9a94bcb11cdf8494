// Answering invitations, and the result of writing to another player.
#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/player/AreaLinks.h"
#include "model/player/Lookup.h"
#include "model/player/MailData.h"
#include "model/player/PlayerData.h"
#include "protocol/guild.pb.h"

namespace zorvy {
namespace {

constexpr int kMineOpenLevel = 28;
/// The result that leaves an invitation open for another answer.
constexpr int kAnswerAgain = 9;

/// The key of the text that says why the player cannot assist at a mine; empty when nothing stands in the way.
std::string_view whyCannotAssist() {
    if (PlayerData::get().level < kMineOpenLevel) return "金矿争夺28级开启";
    const ModeLink::MineAssists assists = ModeLink::get().mineAssists();
    if (assists.given > assists.limit) return "mine_help_error";
    return assists.assisting ? "mine_help_error_1" : "";
}

}  // namespace

void MailData::onMailAction(const event::MailAction& answer) {
    pending_ = PendingAnswer{answer.id, answer.action, answer.mailid};
    if (answer.action == MailAnswer::Accept) {
        if (pb::MailData* mail = find(answer.id)) mail->set_readed(true);
        saveReadMarks();
        checkNotReadNum();
        // The mailbox shows the mail read at once, even where no answer of the server follows.
        postEvent(event::Mail_Update{});
    }

    // Accepting a guild's invitation waits for the application that the mail's card has sent.
    if (answer.mailid == MailId::GuildInvitation && answer.action == MailAnswer::Refuse) sendPendingAnswer();
    if (answer.mailid == MailId::MineInvitation) {
        const std::string_view obstacle = whyCannotAssist();
        obstacle.empty() ? sendPendingAnswer() : showTips(getLang(obstacle));
    }
}

void MailData::onDseGuildApply(const pb::DseGuildApply& reply) {
    // Otherwise a later application to any guild would accept this invitation.
    if (reply.res() != 0 && awaitsGuild()) pending_.reset();
}

bool MailData::awaitsGuild() const {
    return pending_ && pending_->mailid == MailId::GuildInvitation && !pending_->sent;
}

void MailData::sendPendingAnswer() {
    pending_->sent = true;
    pb::DceMailAction request;
    request.set_id(pending_->id);
    request.set_action(pending_->action);
    sendRequest(request);
}

void MailData::onDseMailAction(const pb::DseMailAction& reply) {
    if (const auto answer = std::exchange(pending_, std::nullopt)) {
        if (pb::MailData* mail = find(answer->id)) {
            mail->set_action(reply.result() == kAnswerAgain ? MailAnswer::None : answer->action);
        }
        if (reply.result() == 0 && answer->action == MailAnswer::Accept && answer->mailid == MailId::MineInvitation) {
            ModeLink::get().countMineAssist();
        }
    }
    postEvent(event::Mail_Update{});

    const pb::MailData* mail = reply.id().size() > 1 ? find(reply.id()) : nullptr;
    if (mail && mail->mailid() != MailId::GuildInvitation) {
        const std::string key = fmt::format("mail_action_error_{}", reply.result());
        showTips(getLang(hasLang(key) ? key : "协防失败"));
    }
}

void MailData::onDseSendMail(const pb::DseSendMail& reply) {
    // 6 means that the recipient has blocked the sender, who is not told.
    const std::string_view key = nameOf(reply.result(), {{0, "发送邮件成功"},
                                                         {1, "对方不是好友且不在一个军团"},
                                                         {2, "内容太长"},
                                                         {3, "玩家不存在"},
                                                         {4, "发送邮件失败"},
                                                         {5, "不能发给自己"},
                                                         {6, "发送邮件成功"}});
    if (!key.empty()) showTips(getLang(key));
}

}  // namespace zorvy
