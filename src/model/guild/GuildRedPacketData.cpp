/*
 * Stores the latest red packet replies and tells the rest of the game about them through events.
 * init registers the listeners, so it has to run before replies are expected. Opening, grabbing or
 * looking up a packet first records its type and table id, which showShare and getTotalCount read
 * later. Replies with packet lists also recompute the flags for waiting packets, then refresh the
 * guild's dot and post an event.
 */
#include "model/guild/GuildRedPacketData.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/GuildEvents.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildRequests.h"
#include "model/player/IconInfo.h"
#include "model/player/Lookup.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "tables/GuildTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

void showRefusal(int ret, std::initializer_list<std::pair<int, const char*>> texts) {
    // A code without a text shows nothing.
    if (const std::string_view key = nameOf(ret, texts); !key.empty()) flyWord(getLang(key));
}

}  // namespace

void GuildRedPacketData::init() {
    registerNetListener<pb::DseRedPacketDailyData>([this](const pb::DseRedPacketDailyData& packets) {
        _pkgtDailyData = packets;
        onDailyPacketsChanged();
    });
    registerNetListener<pb::DseRedPacketDailyOpen>([this](const pb::DseRedPacketDailyOpen& reply) {
        // The reply's `opentype` decides what is shown: the player's share if the packet could be
        // opened, the list of takers if it was taken or empty, and nothing for any other value.
        if (reply.opentype() == kAvailable) return showShare(reply.award());
        if (reply.opentype() == kTaken || reply.opentype() == kEmpty) showTakers(reply.rankplayerlist());
    });
    registerNetListener<pb::DseRedPacketReturnData>([this](const pb::DseRedPacketReturnData& points) {
        _redPacketReturnData = points;
        postEvent(event::guildRedPacketPointsUpdate{});
    });
    registerNetListener(&GuildRedPacketData::onDseRedPacketRob);
    registerNetListener(&GuildRedPacketData::onDseRedPacketRobData);
    registerNetListener(&GuildRedPacketData::onDseRedPacketSend);
    registerNetListener<pb::DseRedPacketSendData>([this](const pb::DseRedPacketSendData& counts) {
        _pkgSendData = counts;
        postEvent(event::GuildRedPacketUpdate{});
    });
    registerNetListener(&GuildRedPacketData::onDseRedPacketDailyUpdate);
    registerNetListener<pb::DseRedPacketRankList>(
        [this](const pb::DseRedPacketRankList& reply) { showTakers(reply.rankplayerlist()); });
}

std::string GuildRedPacketData::getCostName(RewardKind kind) {
    return getLang(nameOf(kind, {{RewardKind::Gold, "金币"},
                                 {RewardKind::Diamond, "钻石"},
                                 {RewardKind::Technology, "科技点"},
                                 {RewardKind::Exploit, "功勋点"}}));
}

std::string GuildRedPacketData::getCostImg(RewardKind kind) {
    return std::string(nameOf(kind, {{RewardKind::Gold, "jthb_jb.png"},
                                     {RewardKind::Diamond, "jthb_zs.png"},
                                     {RewardKind::Technology, "jthb_kjd.png"},
                                     {RewardKind::Exploit, "jthb_gx.png"}}));
}

std::string GuildRedPacketData::getCostIcon(RewardKind kind) {
    return kind == RewardKind::None ? "icon_empty.png" : IconInfo::getGuildRedPacketIcon(static_cast<int>(kind));
}

std::int64_t GuildRedPacketData::getTotalCount() const {
    // A sent packet's amount is fixed by its grade in the table, while a daily one carries its
    // amount in the last daily reply. A daily id missing from that reply gives 0.
    if (_nSelectType == RedPacketType::Rob) return GuildRedPacketGiveTemplate::findOrBlank(_nSelectTableId).total;

    for (const pb::RedPacketDaily& packet : _pkgtDailyData.redpacketlist()) {
        if (packet.id() == _nSelectTableId) return packet.resource().count();
    }
    return 0;
}

void GuildRedPacketData::showShare(const pb::DropData& share) const {
    // The kind of reward is looked up from the recorded selection, not from the reply, so the
    // selection must still be that of the packet being answered.
    RewardKind kind = _nSelectType == RedPacketType::Daily
                          ? GuildRedPacketDailyTemplate::findOrBlank(_nSelectTableId).type
                          : GuildRedPacketGiveTemplate::findOrBlank(_nSelectTableId).type;
    // A missing row or one without a kind falls back to gold, so the effect has a kind to show.
    if (kind == RewardKind::None) kind = RewardKind::Gold;
    // The event carries a pointer to the caller's message, not a copy, so a listener must not hold
    // on to it beyond that message's life.
    postEvent(event::GuildRedPacketOpenEffect{static_cast<int>(kind), &share});
    postEvent(event::GuildRedPacketUpdate{});
}

void GuildRedPacketData::showTakers(const pb::RankPlayerList& takers) {
    // Replaces the previous list. Daily openings and rank requests both end here, so listeners
    // cannot tell from the event which of them it was.
    _pkgRankList.assign(takers.list().begin(), takers.list().end());
    postEvent(event::GuildRedPacketDailyRankUpdate{});
}

// The daily packets.

void GuildRedPacketData::reqDailyData() {
    sendRequest(pb::DceRedPacketDailyData{});
}

void GuildRedPacketData::reqDailyOpen(int tableId) {
    // Recorded before sending, since the reply's handling depends on both values.
    _nSelectType = RedPacketType::Daily;
    _nSelectTableId = tableId;
    sendWithId<pb::DceRedPacketDailyOpen>(tableId);
}

void GuildRedPacketData::onDseRedPacketDailyUpdate(const pb::DseRedPacketDailyUpdate& update) {
    // Without a daily list there is nothing to update, and the flag and listeners are left alone.
    if (_pkgtDailyData.redpacketlist().empty()) return;

    for (pb::RedPacketDaily& packet : *_pkgtDailyData.mutable_redpacketlist()) {
        // Replaces the packet with the same id; one with an unknown id is not added to the list.
        if (packet.id() == update.redpacket().id()) packet = update.redpacket();
    }
    onDailyPacketsChanged();
}

void GuildRedPacketData::onDailyPacketsChanged() {
    // A packet counts only if it is open to the player and has shares left: an available one with
    // `curnums` 0 lights no dot.
    _guildRedPacketDailyTips = std::ranges::any_of(
        _pkgtDailyData.redpacketlist(),
        [](const pb::RedPacketDaily& packet) { return packet.status() == kAvailable && packet.curnums() > 0; });
    GuildInfo::get().updateGuildDot();
    postEvent(event::GuildRedPacketDailyData{});
}

// The packets that members send.

void GuildRedPacketData::reqRobData() {
    sendRequest(pb::DceRedPacketRobData{});
}

void GuildRedPacketData::onDseRedPacketRobData(const pb::DseRedPacketRobData& packets) {
    const auto isAvailable = [](const pb::RedPacketRob& packet) {
        return packet.status() == kAvailable && packet.surplusnums() > 0;
    };
    _pkgRobData = packets;
    // The player must have grabs left as well: at 5 of 5 the flag stays off, however many packets
    // are waiting.
    _guildRedPacketRobTips =
        packets.currobtimes() < packets.maxrobtimes() && std::ranges::any_of(packets.redpacketlist(), isAvailable);
    GuildInfo::get().updateGuildDot();
    postEvent(event::GuildRedPacketUpdate{});
}

// Both requests carry only `allocateid`, which names the single packet. The table id stays on this
// side as the selection, from which the amount and kind of reward are looked up, so merely viewing
// the takers changes the selection too.
template <class Request>
void GuildRedPacketData::sendAboutSentPacket(int id, int tableId) {
    _nSelectType = RedPacketType::Rob;
    _nSelectTableId = tableId;
    Request request;
    request.set_allocateid(id);
    sendRequest(request);
}

void GuildRedPacketData::reqRob(int id, int tableId) {
    sendAboutSentPacket<pb::DceRedPacketRob>(id, tableId);
}

void GuildRedPacketData::reqRankRob(int id, int tableId) {
    sendAboutSentPacket<pb::DceRedPacketRankList>(id, tableId);
}

void GuildRedPacketData::onDseRedPacketRob(const pb::DseRedPacketRob& reply) {
    // Only a code above 0 is a refusal.
    if (reply.ret() <= 0) return showShare(reply.dropdata());
    // Code 6 is not listed, so showRefusal stays silent for it.
    showRefusal(reply.ret(), {{1, "配表错误"},
                              {2, "vip等级不足"},
                              {3, "积分不足"},
                              {4, "chat_error_3"},
                              {5, "军团红包数据为空"},
                              {7, "红包大放送活动关闭"},
                              {8, "当前红包不存在"},
                              {9, "该红包已被抢光"},
                              {10, "参数错误"},
                              {11, "您已抢过该红包"},
                              {12, "今日发红包次数已达上限"},
                              {13, "今日抢红包次数已达上限"},
                              {14, "该红包已过期"}});
}

void GuildRedPacketData::reqSendData() {
    sendRequest(pb::DceRedPacketSendData{});
}

void GuildRedPacketData::reqReturnData() {
    sendRequest(pb::DceRedPacketReturnData{});
}

void GuildRedPacketData::reqSend(int grade) {
    // Remembered for the reply, whose handler looks up the gift by this grade. It is separate from
    // the selected packet, which sending leaves unchanged.
    _nsendRedPacketIndex = grade;
    sendWithId<pb::DceRedPacketSend>(grade);
}

void GuildRedPacketData::onDseRedPacketSend(const pb::DseRedPacketSend& reply) {
    // As with grabbing, only codes above 0 are refusals; a refusal leaves without opening the
    // reward window or posting the update.
    if (reply.ret() > 0) return showRefusal(reply.ret(), {{1, "积分不足"}, {2, "次数不足"}, {3, "vip等级不足"}});

    flyWord(getLang("发放成功，可以去抢自己的红包"));
    // The rewards shown come from the table row of the grade sent last, not from the reply.
    open(route::AwardDetail{giftRewards(GuildRedPacketGiveTemplate::findOrBlank(_nsendRedPacketIndex).giftid)});
    postEvent(event::GuildRedPacketUpdate{});
}

}  // namespace zorvy
