/*
 * Brings messages, battle records, blocked players and broadcasts into one row type by filling the
 * same line message, so that the sender is read in one way. Battle records and broadcasts are also
 * kept whole beside it.
 */
#include "model/social/ChatEntry.h"

#include "core/Time.h"
#include "core/Utils.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

constexpr int kSystemUid = 1;

template <class Record>
void takeSender(pb::DseChatMsg& line, const Record& record) {
    line.set_uid(record.uid());
    line.set_name(record.name());
    line.set_head(record.head());
    line.set_level(record.level());
    line.set_viplevel(record.viplevel());
    line.set_guildname(record.guildname());
    // Camp and power are copied only if present, so that has_power() on the line still tells a
    // missing value from 0.
    if (record.has_camp()) line.set_camp(record.camp());
    if (record.has_power()) line.set_power(record.power());
}

}  // namespace

ChatEntry::ChatEntry(pb::DseChatMsg message, int channel) : line(std::move(message)) {
    // The channel given by the caller replaces the type in the message; ChatText::stripLine
    // chooses its wording by it.
    line.set_type(channel);
}

ChatEntry::ChatEntry(const pb::DseChatBattleMsg& record) : battle(record) {
    takeSender(line, record);
    line.set_militaryranktype(record.militaryranktype());
    line.set_time(record.time());
    line.set_content(record.content());
}

ChatEntry::ChatEntry(const pb::BlackListData& blocked) {
    takeSender(line, blocked);
    line.set_militaryranktype(blocked.militaryrank());
    line.set_headframe(blocked.headframe());
}

ChatEntry::ChatEntry(const event::Chat_Broadcast& news) : broadcast(news), _exIdx(news._exIdx) {
    line.set_uid(std::to_string(kSystemUid));
    line.set_head(kSystemHead);
    line.set_time(static_cast<int>(Time::getTime()));
}

bool ChatEntry::isSystem() const {
    return checknumber(line.uid()) <= kSystemUid;
}

bool ChatEntry::isOwn() const {
    return line.uid() == PlayerData::get().userid;
}

// Kinds 1 and 4 ask for help, 2 and 3 only tell, and 0 is no notice.
bool ChatEntry::isInvitation() const {
    return line.chatid() > 0 && line.chatid() != GuildNotice::BossOpened && line.chatid() != GuildNotice::RedPacket;
}

}  // namespace zorvy
