// The mailbox and the battle reports.
#include "model/player/MailData.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ServerClock.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/events/EscortEvents.h"
#include "core/events/GuildEvents.h"
#include "core/events/GuildWarEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/MineEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "protocol/guild.pb.h"

namespace zorvy {
namespace {

using KEY = UserDefaultHelper::KEY;

// The operator's mail is settled before the table is asked, so it needs no row there. A mail with
// an unknown id gets no tab: it shows only in the unfiltered list and marks no tab for notice.
MailTab tabOf(const pb::MailData& mail) {
    if (mail.mailid() == MailId::Operator) return MailTab::MAIL_XITONG;
    const MailDataTemplate* row = MailDataTemplate::find(mail.mailid());
    return row ? row->type : MailTab::None;
}

/// The reports of the arena and the treasure hunt, of the gold island and of the escort.
bool hasReplay(const pb::MailData& mail) {
    return isOneOf(mail.mailid(), {1, 2, 3, 4, 13, 14, 15, 16, 42, 43, 44, 45});
}

bool keepsLog(MailKind kind) {
    return isOneOf(kind, {MailKind::Mine, MailKind::GuildWar, MailKind::Escort});
}

/// The ids of the mails that this player has read on this device.
std::vector<std::string> loadReadMarks() {
    UserDefaultHelper& settings = UserDefaultHelper::get();
    // The marks belong to one player. After a change of account the stored user id differs, and
    // the other player's marks are ignored.
    if (settings.getString(KEY::MAIL_FROM_UID, "0") != PlayerData::get().userid) return {};
    return split(settings.getString(KEY::MAIL_ITEM_FLAG));
}

void announceGuildWarLog() {
    postEvent(event::GuildWarView{event::GuildWarView::Kind::update_battleLog});
}

}  // namespace

// onDseMailList() and onDseAddMail(), which fill the mailbox and the logs, are reached through
// these listeners, so this has to run before the server's lists arrive.
void MailData::init() {
    registerNetListener(&MailData::onDseMailList);
    registerNetListener(&MailData::onDseAddMail);
    registerNetListener(&MailData::onDseSendMail);
    registerNetListener(&MailData::onDseMailAction);
    registerNetListener(&MailData::onDseGuildApply);
    registerEventListener(&MailData::onMailAction);
    registerEventListener<event::Email_Send>([](const event::Email_Send& message) {
        pb::DceSendMail request;
        request.set_uid(message.uid);
        request.set_mailid(MailId::PlayerMessage);
        request.add_paramlist(message.text);
        sendRequest(request);
    });
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        // Other guild news is passed over, and even a successful application sends nothing unless
        // awaitsGuild() holds.
        if (news.kind == event::GuildData::Kind::GuildApply_Success && awaitsGuild()) sendPendingAnswer();
    });
}

// Works on a copy, so changes to the result do not reach the mailbox. The call still has an
// effect: it chooses anew which mails canReplay() accepts. Sorting must come before that choice,
// which favours the front of the list and so the newest mails.
std::vector<pb::MailData> MailData::GetMailData(std::optional<MailTab> tab) {
    std::vector<pb::MailData> list = mails_;
    if (tab) std::erase_if(list, [tab](const pb::MailData& mail) { return tabOf(mail) != tab; });
    sortOn(list, SortOrder::Descending, &pb::MailData::time);
    justShowEight(list);
    return list;
}

MailTab MailData::GetOpenLabel() const {
    return noticeTabs_.empty() ? MAIL_ZHANBAO : *noticeTabs_.begin();
}

void MailData::checkNotReadNum() const {
    const int unread = static_cast<int>(std::ranges::count(mails_, false, &pb::MailData::readed));
    // The notice goes out at zero too, as that is what turns the dot off. The number is set only
    // when there is something to count.
    event::Notice_MainUI_Update dot{MenuNotice::mail, unread > 0};
    if (unread > 0) dot.number = unread;
    postEvent(dot);
}

void MailData::tapMailBtn() {
    // Every mail has to be marked before saveReadMarks(), which writes all ids without looking at
    // the flag. The dot and the stored marks change at once, without waiting for the server.
    for (pb::MailData& mail : mails_) mail.set_readed(true);
    saveReadMarks();
    checkNotReadNum();

    pb::DceReadMailList request;
    request.set_type(static_cast<int>(MailKind::Mailbox));
    sendRequest(request, {.onlySend = true});
}

void MailData::justShowEight(std::span<const pb::MailData> list) {
    // An empty list leaves the earlier choice standing instead of clearing it.
    if (list.empty()) return;
    replayable_.clear();
    for (const pb::MailData& mail : list) {
        // Mails without a replay do not use up the limit, so the search goes on past them.
        if (hasReplay(mail) && std::ssize(replayable_) < MAIL_LIMIT_NUM) replayable_.insert(mail.id());
    }
}

bool MailData::canReplay(const pb::MailData& mail) const {
    // Both conditions are needed: the mail was chosen from the list last given to justShowEight(),
    // and it is younger than the limit. A mail of exactly MAIL_LIMIT_TIME is already too old.
    return replayable_.contains(mail.id()) && ServerClock::get().getTime() - mail.time() < MAIL_LIMIT_TIME;
}

void MailData::saveMailBattleLog(const pb::DseMailBattleReply& reply) {
    const bool isMineReport =
        std::ranges::count(battleLog(MailKind::Mine).mails, reply.mailid(), &pb::MailData::id) > 0;
    // A reply is kept only if its mail is in the mine log or the mailbox. A later reply for the
    // same mail replaces the earlier one.
    if (isMineReport || find(reply.mailid())) replays_[reply.mailid()] = reply;
}

// The result points into replays_, so saving another reply for this mail changes what it shows. It
// is null while none is saved.
const pb::DseMailBattleReply* MailData::savedReplay(const std::string& id) const {
    const auto found = replays_.find(id);
    return found == replays_.end() ? nullptr : &found->second;
}

void MailData::showReplayRefusal(int code) {
    // A code without a text of its own shows nothing.
    if (const std::string key = fmt::format("mine_battlelog_{}", code); hasLang(key)) showTips(getLang(key));
}

void MailData::onDseMailList(const pb::DseMailList& list) {
    const auto kind = static_cast<MailKind>(list.type());
    if (kind == MailKind::Mailbox) {
        const std::vector<std::string> readIds = loadReadMarks();
        for (const pb::MailData& mail : list.maillist()) {
            addToMailbox(mail);
            // The marks on this device win over an unread flag from the server. The result of
            // find() can be used unchecked, because addToMailbox() has just made sure that the
            // mail is there.
            if (indexOf(readIds, mail.id())) find(mail.id())->set_readed(true);
        }
        checkNotReadNum();
    } else if (keepsLog(kind)) {
        // Replaces the whole log, so reports pushed earlier do not appear twice. Even an empty
        // list sets the received flag, which lets addReport() append from then on.
        battleLogs_[kind] = {true, {list.maillist().begin(), list.maillist().end()}};
        if (kind == MailKind::Mine && !list.maillist().empty()) postEvent(event::Mine_Battlelog{});
        if (kind == MailKind::GuildWar) announceGuildWarLog();
    }
}

void MailData::onDseAddMail(const pb::DseAddMail& push) {
    if (!push.has_mail()) return;

    const auto kind = static_cast<MailKind>(push.type());
    if (kind == MailKind::Mailbox) addToMailbox(push.mail());
    if (keepsLog(kind)) addReport(kind, push.mail());
    postEvent(event::Mail_Update{});
    if (kind == MailKind::Mailbox) checkNotReadNum();
}

void MailData::addToMailbox(const pb::MailData& mail) {
    // A mail that is already known keeps its first copy, so a list sent again adds no duplicates.
    if (!find(mail.id())) mails_.push_back(mail);
    if (!mail.readed() && tabOf(mail) != MailTab::None) noticeTabs_.insert(tabOf(mail));
}

void MailData::addReport(MailKind kind, const pb::MailData& report) {
    // A list that is still to be asked for will hold the report anyway.
    BattleLog& log = battleLogs_[kind];
    // Guild war reports are added even before their list has come. The list replaces them when it
    // arrives.
    if (log.received || kind == MailKind::GuildWar) log.mails.push_back(report);

    if (kind == MailKind::Mine) {
        ModeLink::get().onMineReport(report);
        postEvent(event::Mine_Battlelog_Notice{});
    } else if (kind == MailKind::Escort) {
        ModeLink::get().onEscortReport(report);
        postEvent(event::Battle_Escort_Battlelog_Notice{});
    } else {
        announceGuildWarLog();
    }
}

// The result points into the vector mails_ and can dangle once addToMailbox() appends, so use it
// at once and do not store it.
pb::MailData* MailData::find(const std::string& id) {
    const auto found = std::ranges::find(mails_, id, &pb::MailData::id);
    return found == mails_.end() ? nullptr : &*found;
}

// Overwrites the earlier marks with the ids of the present mailbox, so mails that have left it are
// forgotten. Mails "a" and "b" are stored as ",a,b", together with the user id that
// loadReadMarks() compares.
void MailData::saveReadMarks() const {
    std::string marks;
    for (const pb::MailData& mail : mails_) marks += "," + mail.id();
    UserDefaultHelper::get().setString(KEY::MAIL_ITEM_FLAG, marks);
    UserDefaultHelper::get().setString(KEY::MAIL_FROM_UID, PlayerData::get().userid);
}

}  // namespace zorvy
