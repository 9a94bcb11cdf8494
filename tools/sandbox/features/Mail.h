#pragma once

// The mailbox, and the battle reports that travel as mail.

#include <string>
#include <vector>

namespace pb {
class MailData;
}

namespace zorvy::sandbox {

/// The `type` of the mail messages.
enum class MailBox { Inbox, GoldIsland, GuildWar, GlobalArena, Escort };

/// `mailId` is a row of MailDataTemplate, whose places the parameters fill; with 0 they are the title and the text.
void postMail(int mailId, const std::vector<std::string>& parameters, MailBox box = MailBox::Inbox);
/// For fixtures: spreads the inbox over the past, with that many seconds between its mails.
void backdateMails(int interval);
/// Whether a mail of the inbox has that text among its parameters.
bool inboxMentions(const std::string& parameter);
/// In any box; null when there is none.
pb::MailData* findMail(const std::string& id);

}  // namespace zorvy::sandbox
