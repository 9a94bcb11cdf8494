// The red packets of the player's guild: the daily ones that the guild hands out, and those that its members send
// with the points that their recharges earned.

#include "protocol/red_packet.pb.h"
#include "tables/GuildTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/guild.pb.h"

namespace zorvy::sandbox {
namespace {

// The same limit holds for the packets taken from others and for those sent, each with its own
// count, which the new day resets.
constexpr int kDailyPacketLimit = 10;
// Added to a daily row's id to make its key among the takers, where sent packets stand under their
// allocateid: daily row 3 is kept under 1003, sent packet 3 under 3.
constexpr int kDailyTaker = 1000;
constexpr int kCastTakers = 3;
constexpr int kSeededPackets = 3;
/// What the veteran has earned by recharging so far in the event, within its cap, and holds.
constexpr int kPacketPoints = 500;
// Compared with the send time when the player takes a share; an expired packet stays in the list.
constexpr int kPacketLifetime = 24 * 3600;
// Also the answer to opening a daily packet, where kCanTake means that the share was given.
enum PacketStatus { kCanTake = 1, kTaken = 2, kNoneLeft = 3 };
enum RobRefusal { kRobDone = 0, kNoSuchPacket = 8, kAllTaken = 9, kAlreadyTaken = 11, kRobLimit = 13, kExpired = 14 };
enum SendRefusal { kSendDone = 0, kShortOfPoints = 1, kSendLimit = 2, kVipTooLow = 3 };

save::RedPackets& packets() {
    return saved<save::RedPackets>();
}

// Creates an empty entry for a packet it does not know, so even a mere question such as hasTaken
// may add one to the save.
google::protobuf::RepeatedPtrField<pb::RankPlayer>& takersOf(int packet) {
    for (save::PacketTakers& entry : *packets().mutable_taken()) {
        if (entry.packet() == packet) return *entry.mutable_takers();
    }
    save::PacketTakers& entry = *packets().add_taken();
    entry.set_packet(packet);
    return *entry.mutable_takers();
}

// Only records the share: the caller checks hasTaken first, hands out the goods and lowers the
// packet's count. The list stays sorted with the largest share first, so takers[0] is the one to
// show as the packet's top taker. Of equal shares, the earlier stays ahead.
void take(int packet, const std::string& uid, const std::string& name, int amount) {
    auto& takers = takersOf(packet);
    pb::RankPlayer& taker = *takers.Add();
    taker.set_uid(uid);
    taker.set_name(name);
    taker.set_redpacket(amount);
    std::stable_sort(takers.begin(), takers.end(),
                     [](const pb::RankPlayer& a, const pb::RankPlayer& b) { return a.redpacket() > b.redpacket(); });
    for (int place = 0; place < takers.size(); ++place) takers[place].set_rank(place + 1);
}

bool hasTaken(int packet, const std::string& uid) {
    const auto& takers = takersOf(packet);
    return std::any_of(takers.begin(), takers.end(), [&](const pb::RankPlayer& taker) { return taker.uid() == uid; });
}

/// Each share is as large as the others, and never below the smallest allowed.
template <class Row>
int shareOf(const Row& row, int nth) {
    // By turns, nth adds nothing, one or two times the minimum to the even part. With a total of
    // 100, 10 shares and a minimum of 2, the shares run 10, 12, 14, 10 and so on. A row without a
    // number of shares yields its whole total.
    const int even = row.num > 0 ? row.total / row.num : row.total;
    return std::max(row.min, even + (nth % 3) * row.min);
}

// Builds the day's packets anew from the table and lets some of the cast take their shares at
// once.
void fillDailyPackets() {
    pb::DseRedPacketDailyData& daily = saved<pb::DseRedPacketDailyData>();
    daily.Clear();
    const std::vector<OtherPlayer> members = membersOfOwnGuild();
    for (const GuildRedPacketDailyTemplate& row : GuildRedPacketDailyTemplate::all()) {
        // The keys are the same every day, so without this the takers of the day before would
        // still count as having taken.
        takersOf(kDailyTaker + row.id).Clear();
        pb::RedPacketDaily& packet = *daily.add_redpacketlist();
        packet.set_id(row.id);
        packet.set_status(kCanTake);
        packet.mutable_resource()->set_type(static_cast<int>(row.type));
        packet.mutable_resource()->set_count(row.total);
        packet.set_maxnums(row.num);
        // Counts the shares left, so that row.num - shares is both the number already taken and
        // the nth for shareOf. Of 10 shares, three members take numbers 0, 1 and 2, and 7 remain.
        int shares = row.num;
        for (const OtherPlayer& other : members) {
            if (other.uid == playerUid() || row.num - shares >= kCastTakers) continue;
            take(kDailyTaker + row.id, other.uid, other.name, shareOf(row, row.num - shares));
            --shares;
        }
        packet.set_curnums(shares);
        if (const auto& takers = takersOf(kDailyTaker + row.id); !takers.empty()) {
            packet.set_topname(takers[0].name());
            packet.set_uid(takers[0].uid());
        }
    }
}

// Adds a packet without checking or charging anything, which is the caller's part. Several packets
// may share a row's id, so the allocateid, counted up from 1, tells them apart. The reference
// returned lets the caller adjust the new packet.
pb::RedPacketRob& sendPacket(const GuildRedPacketGiveTemplate& row, const std::string& sender) {
    pb::RedPacketRob& packet = *saved<pb::DseRedPacketRobData>().add_redpacketlist();
    packets().set_nextallocateid(packets().nextallocateid() + 1);
    packet.set_id(row.id);
    packet.set_allocateid(packets().nextallocateid());
    packet.set_status(kCanTake);
    packet.set_sendname(sender);
    packet.set_surplusnums(row.num);
    packet.set_maxnums(row.num);
    packet.set_sendtime(now());
    return packet;
}

// Runs at each recompute, so it must be harmless to repeat: the daily packets are filled only when
// the list is empty, and the cast's packets are sent once per stay in a guild.
void keepPacketsWithGuild() {
    pb::DseRedPacketRobData& rob = saved<pb::DseRedPacketRobData>();
    rob.set_maxrobtimes(kDailyPacketLimit);
    saved<pb::DseRedPacketSendData>().set_maxsendtimes(kDailyPacketLimit);
    if (!isInGuild()) {
        saved<pb::DseRedPacketDailyData>().Clear();
        rob.clear_redpacketlist();
        // Lets the next guild send its own first packets. The allocateid counter is not reset, so
        // takers left over from the old packets cannot match the new ones.
        packets().set_seeded(false);
        return;
    }
    if (saved<pb::DseRedPacketDailyData>().redpacketlist_size() == 0) fillDailyPackets();
    if (packets().seeded()) return;
    packets().set_seeded(true);
    const std::vector<OtherPlayer> members = membersOfOwnGuild();
    int sent = 0;
    for (const OtherPlayer& other : members) {
        if (other.uid == playerUid() || sent == kSeededPackets) continue;
        // Steps three rows at a time for variety and wraps round: with 5 rows, the packets use
        // rows 0, 3 and 1.
        const GuildRedPacketGiveTemplate& row =
            GuildRedPacketGiveTemplate::all()[sent * 3 % GuildRedPacketGiveTemplate::rowCount()];
        // Backdated by 0, 1 and 2 hours, all well within the lifetime.
        sendPacket(row, other.name).set_sendtime(now() - sent * 3600);
        ++sent;
    }
}

/// The player's status for a sent packet.
void markForPlayer(pb::RedPacketRob& packet) {
    // Asked first, so that a player who took the last share sees the packet as taken rather than
    // as empty.
    if (hasTaken(packet.allocateid(), playerUid()))
        packet.set_status(kTaken);
    else if (packet.surplusnums() <= 0)
        packet.set_status(kNoneLeft);
    else
        packet.set_status(kCanTake);
}

// Sends its answer itself, after the update of the packet when a share was given.
void openDailyPacket(const pb::DceRedPacketDailyOpen& request) {
    pb::DseRedPacketDailyOpen reply;
    pb::RedPacketDaily* packet = nullptr;
    for (pb::RedPacketDaily& each : *saved<pb::DseRedPacketDailyData>().mutable_redpacketlist()) {
        if (each.id() == request.id()) packet = &each;
    }
    const GuildRedPacketDailyTemplate* row = GuildRedPacketDailyTemplate::find(request.id());
    const int key = kDailyTaker + request.id();
    if (packet == nullptr || row == nullptr) {
        reply.set_opentype(kNoneLeft);
    } else if (hasTaken(key, playerUid())) {
        reply.set_opentype(kTaken);
    } else if (packet->curnums() <= 0) {
        reply.set_opentype(kNoneLeft);
    } else {
        // The shares already gone give the nth: with 7 of 10 left it is 3, which shareOf treats
        // like 0.
        const int amount = shareOf(*row, packet->maxnums() - packet->curnums());
        take(key, playerUid(), player().name(), amount);
        give({row->type, 0, amount});
        packet->set_curnums(packet->curnums() - 1);
        packet->set_status(kTaken);
        // Read after take() has sorted the list, since the player's share may now be the largest.
        packet->set_topname(takersOf(key)[0].name());
        packet->set_uid(takersOf(key)[0].uid());
        reply.set_opentype(kCanTake);
        reply.mutable_award()->set_type(static_cast<int>(row->type));
        reply.mutable_award()->set_count(amount);
        pb::DseRedPacketDailyUpdate update;
        *update.mutable_redpacket() = *packet;
        send(update);
    }
    // When nothing was given, the answer carries the list of takers instead of an award.
    if (reply.opentype() != kCanTake) reply.mutable_rankplayerlist()->mutable_list()->CopyFrom(takersOf(key));
    send(reply);
}

// All refusals come before the share is recorded or paid, and their order decides which one the
// player sees: an expired packet is reported as such even if the player had taken from it.
RobRefusal robPacket(const pb::DceRedPacketRob& request, pb::DseRedPacketRob& reply) {
    pb::DseRedPacketRobData& rob = saved<pb::DseRedPacketRobData>();
    for (pb::RedPacketRob& packet : *rob.mutable_redpacketlist()) {
        if (packet.allocateid() != request.allocateid()) continue;
        const GuildRedPacketGiveTemplate& row = GuildRedPacketGiveTemplate::findOrBlank(packet.id());
        // Exactly 24 hours after sending, the packet already counts as expired.
        if (packet.sendtime() + kPacketLifetime <= now()) return kExpired;
        if (hasTaken(packet.allocateid(), playerUid())) return kAlreadyTaken;
        if (packet.surplusnums() <= 0) return kAllTaken;
        if (rob.currobtimes() >= rob.maxrobtimes()) return kRobLimit;
        const int amount = shareOf(row, packet.maxnums() - packet.surplusnums());
        take(packet.allocateid(), playerUid(), player().name(), amount);
        give({row.type, 0, amount});
        packet.set_surplusnums(packet.surplusnums() - 1);
        // Comes after both the taker and the count have changed, as the status is worked out from
        // them.
        markForPlayer(packet);
        rob.set_currobtimes(rob.currobtimes() + 1);
        reply.mutable_dropdata()->set_type(static_cast<int>(row.type));
        reply.mutable_dropdata()->set_count(amount);
        return kRobDone;
    }
    return kNoSuchPacket;
}

// An unknown allocateid is answered with no row id and an empty list.
void rankPacket(const pb::DceRedPacketRankList& request, pb::DseRedPacketRankList& reply) {
    for (const pb::RedPacketRob& packet : saved<pb::DseRedPacketRobData>().redpacketlist()) {
        if (packet.allocateid() == request.allocateid()) reply.set_id(packet.id());
    }
    reply.set_allocateid(request.allocateid());
    reply.mutable_rankplayerlist()->mutable_list()->CopyFrom(takersOf(request.allocateid()));
}

SendRefusal sendOwnPacket(const pb::DceRedPacketSend& request, pb::DseRedPacketSend&) {
    const GuildRedPacketGiveTemplate* row = GuildRedPacketGiveTemplate::find(request.id());
    pb::DseRedPacketSendData& sending = saved<pb::DseRedPacketSendData>();
    pb::DseRedPacketReturnData& points = saved<pb::DseRedPacketReturnData>();
    // A missing row or guild shares the answer for too few points. The check must stay first, as
    // the next ones read the row.
    if (row == nullptr || !isInGuild()) return kShortOfPoints;
    if (player().viplevel() < row->vip) return kVipTooLow;
    if (sending.cursendtimes() >= sending.maxsendtimes()) return kSendLimit;
    if (points.curown() < row->points) return kShortOfPoints;
    // The points are kept in the return data alone; the send data gets its figure when it is
    // published.
    points.set_curown(points.curown() - row->points);
    sending.set_cursendtimes(sending.cursendtimes() + 1);
    sendPacket(*row, player().name());
    // The row's gift goes to the player for sending, apart from any share of the packet.
    giveAll(giftRewards(row->giftid));
    return kSendDone;
}

}  // namespace

void installGuildRedPackets() {
    publish<pb::DseRedPacketDailyData>();
    // Statuses are worked out on a copy each time the view is built, so the saved packets need not
    // be kept up to date for the player.
    publishView<pb::DseRedPacketRobData>([](pb::DseRedPacketRobData& data) {
        data = saved<pb::DseRedPacketRobData>();
        for (pb::RedPacketRob& packet : *data.mutable_redpacketlist()) markForPlayer(packet);
    });
    // Fills in the points from where sendOwnPacket spends them, so that the two messages agree.
    publishView<pb::DseRedPacketSendData>([](pb::DseRedPacketSendData& data) {
        data = saved<pb::DseRedPacketSendData>();
        data.set_curown(saved<pb::DseRedPacketReturnData>().curown());
    });
    publish<pb::DseRedPacketReturnData>(FirstPush::WhenAsked);
    onVeteran([] {
        saved<pb::DseRedPacketReturnData>().set_curobtain(kPacketPoints);
        saved<pb::DseRedPacketReturnData>().set_curown(kPacketPoints);
    });
    onRecompute(keepPacketsWithGuild);
    // Both counts start again and the daily packets are replaced; packets that were sent stay,
    // with their takers.
    onNewDay([] {
        saved<pb::DseRedPacketRobData>().set_currobtimes(0);
        saved<pb::DseRedPacketSendData>().set_cursendtimes(0);
        fillDailyPackets();
    });

    handle(openDailyPacket);
    handle(robPacket);
    handle(rankPacket);
    handle(sendOwnPacket);
}

}  // namespace zorvy::sandbox
