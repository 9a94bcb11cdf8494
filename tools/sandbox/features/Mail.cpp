/*
 * Keeps the player's mails in saved boxes, one list for each box number, and sends them to the
 * client. postMail stores a new mail and sends the same one out; a whole box goes out on request,
 * and the inbox at login. The unread number is not adjusted as mails come and are read, but
 * counted afresh from the inbox on recompute.
 */
#include "tools/sandbox/features/Mail.h"

#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/OwnedLists.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/mail.pb.h"

namespace zorvy::sandbox {
namespace {

List<pb::MailData>& mailsIn(MailBox box) {
    // The map's operator[] creates a missing box, so asking for one that has had no mail gives an
    // empty list.
    return *(*saved<save::MailBoxes>().mutable_boxes())[static_cast<int>(box)].mutable_maillist();
}

void sendBox(MailBox box) {
    pb::DseMailList list;
    list.set_type(static_cast<int>(box));
    *list.mutable_maillist() = mailsIn(box);
    send(list);
}

void markRead(const pb::DceReadMailList& request, pb::DseReadMailList&) {
    for (pb::MailData& mail : mailsIn(static_cast<MailBox>(request.type()))) mail.set_readed(true);
}

void countUnread() {
    player().set_unreadmail(
        static_cast<int>(std::ranges::count(mailsIn(MailBox::Inbox), false, &pb::MailData::readed)));
}

}  // namespace

void postMail(int mailId, const std::vector<std::string>& parameters, MailBox box) {
    pb::DseAddMail added;
    added.set_type(static_cast<int>(box));
    // The mail is built inside the message and then copied into the box, so both carry the same id
    // and time.
    pb::MailData& mail = *added.mutable_mail();
    mail.set_id(newId());
    mail.set_time(now());
    mail.set_mailid(mailId);
    mail.mutable_paramlist()->Add(parameters.begin(), parameters.end());
    *mailsIn(box).Add() = mail;
    sendBeforeChanges(added);
}

void backdateMails(int interval) {
    int left = mailsIn(MailBox::Inbox).size();
    // The first mail becomes the oldest: three mails at an interval of 60 get now - 180, now - 120
    // and now - 60.
    for (pb::MailData& mail : mailsIn(MailBox::Inbox)) mail.set_time(now() - interval * left--);
}

bool inboxMentions(const std::string& parameter) {
    return std::ranges::any_of(mailsIn(MailBox::Inbox), [&parameter](const pb::MailData& mail) {
        return std::ranges::count(mail.paramlist(), parameter) > 0;
    });
}

pb::MailData* findMail(const std::string& id) {
    for (auto& box : *saved<save::MailBoxes>().mutable_boxes()) {
        if (pb::MailData* mail = findById(*box.second.mutable_maillist(), id)) return mail;
    }
    return nullptr;
}

void installMail() {
    handle([](const pb::DceMailList& request) { sendBox(static_cast<MailBox>(request.type())); });
    handle(markRead);
    onNewPlayer([] { postMail(0, {"欢迎加入舰队", "指挥官，港口已经为您准备就绪。祝您旗开得胜！"}); });
    onLogin([] { sendBox(MailBox::Inbox); });
    onRecompute(countUnread);
}

}  // namespace zorvy::sandbox
