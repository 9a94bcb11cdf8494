// Inviting guild members to assist at a mine or an escort.

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/MineEvents.h"
#include "model/arena/MineData.h"
#include "model/arena/MineManager.h"
#include "model/guild/GuildInfo.h"
#include "model/player/PlayerData.h"
#include "protocol/escort.pb.h"

namespace zorvy {
namespace {

// The values are sent as the request's type, so their order must not change.
enum Invitees { kWholeGuild, kListed };

// A res of 0 means success. The callers record the invitation time on true alone, so a refused
// invitation starts no waiting time.
bool reportInvitation(std::string_view errorKey, int res) {
    if (res != 0) {
        showCodeTips(errorKey, res);
        return false;
    }
    showTips(getLang("邀请发送成功"));
    return true;
}

}  // namespace

// A request to the whole guild carries no uids. The template is defined in this source file, so
// its instantiations belong here too.
template <class Request>
void MineData::sendInvitation() {
    Request request;
    request.set_type(getIsAllGuild() ? kWholeGuild : kListed);
    if (request.type() == kListed) request.mutable_uid()->Add(selected_.begin(), selected_.end());
    sendRequest(request);
}

void MineData::reqInvite() {
    sendInvitation<pb::DceInviteMineral>();
}

void MineData::reqEscortInvite() {
    sendInvitation<pb::DceInviteEscort>();
}

void MineData::onDseInviteMineral(const pb::DseInviteMineral& reply) {
    if (reportInvitation("mine_invite_error_", reply.res())) package().set_lastinvitetime(saturate(Time::getTime()));
}

void MineData::onDseInviteEscort(const pb::DseInviteEscort& reply) {
    if (!reportInvitation("escort_invite_error_", reply.res())) return;
    package().set_lastinviteescorttime(saturate(Time::getTime()));
}

// True once more than _Invite_time seconds have passed; at exactly that many it is still false.
bool MineData::GetInviteRecoverTime() const {
    return Time::getTime() - getCurProduceNum().lastinvitetime() > MineManager::_Invite_time;
}

bool MineData::GetEscortInviteRecoverTime() const {
    return Time::getTime() - getCurProduceNum().lastinviteescorttime() > MineManager::_EscortInvite_time;
}

// Each call selects everyone again and so discards earlier deselections.
std::vector<pb::GuildMemberData> MineData::getGuildMemberList() {
    std::vector<pb::GuildMemberData> others = GuildInfo::get().getMemList();
    std::erase_if(others, [](const pb::GuildMemberData& member) { return member.uid() == PlayerData::get().userid; });

    selected_.clear();
    for (const pb::GuildMemberData& member : others) selected_.insert(member.uid());
    // Counted from the set, not from the list, because getIsAllGuild compares it with the size of
    // that same set.
    candidateCount_ = selected_.size();
    return others;
}

void MineData::setHelpList(const std::string& uid) {
    if (selected_.erase(uid) == 0) selected_.insert(uid);
    postEvent(event::Mine_On_Helper_Changed{getIsAllGuild()});
}

// The first call builds the candidates if nobody has yet. With 5 candidates and 4 selected it is
// false; with no other members, 0 equals 0 and it is true.
bool MineData::getIsAllGuild() {
    if (!candidateCount_) getGuildMemberList();
    return selected_.size() == candidateCount_;
}

}  // namespace zorvy
