#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/red_packet.pb.h"
#include "tables/Reward.h"

namespace zorvy {

/// The guild's red packets: the three of each day, and those that members send. It holds what the last replies said,
/// and asks for nothing by itself.
class GuildRedPacketData : public Model<GuildRedPacketData> {
public:
    enum class RedPacketType { Daily = 1, Rob };
    /// The `status` of a packet, and the `opentype` of a reply.
    enum Status : int { kAvailable = 1, kTaken, kEmpty };

    void init();

    // Each is empty for a kind that no packet holds.
    static std::string getCostName(RewardKind kind);
    static std::string getCostImg(RewardKind kind);
    static std::string getCostIcon(RewardKind kind);

    static void reqDailyData();
    /// A packet that cannot be opened answers with its takers.
    void reqDailyOpen(int tableId);
    static void reqRobData();
    /// Both take a sent packet's `allocateId` and its grade.
    void reqRob(int id, int tableId);
    void reqRankRob(int id, int tableId);
    static void reqSendData();
    void reqSend(int grade);
    static void reqReturnData();

    /// The amount in the selected packet.
    std::int64_t getTotalCount() const;

    pb::DseRedPacketDailyData _pkgtDailyData;
    pb::DseRedPacketRobData _pkgRobData;
    pb::DseRedPacketSendData _pkgSendData;
    pb::DseRedPacketReturnData _redPacketReturnData;
    /// The takers of the packet that was looked at last.
    std::vector<pb::RankPlayer> _pkgRankList;

    // The packet that was opened, grabbed or looked at last.
    RedPacketType _nSelectType = RedPacketType::Daily;
    int _nSelectTableId = 1;
    /// The grade that was sent last.
    int _nsendRedPacketIndex = 1;

    /// A packet of that kind waits for the player.
    bool _guildRedPacketDailyTips = false;
    bool _guildRedPacketRobTips = false;

private:
    void onDailyPacketsChanged();
    void onDseRedPacketDailyUpdate(const pb::DseRedPacketDailyUpdate& update);
    void onDseRedPacketRob(const pb::DseRedPacketRob& reply);
    void onDseRedPacketRobData(const pb::DseRedPacketRobData& packets);
    void onDseRedPacketSend(const pb::DseRedPacketSend& reply);
    void showShare(const pb::DropData& share) const;
    void showTakers(const pb::RankPlayerList& takers);
    template <class Request>
    void sendAboutSentPacket(int id, int tableId);
};

}  // namespace zorvy
