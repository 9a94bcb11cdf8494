#pragma once

#include <optional>
#include <vector>

#include "protocol/ranking.pb.h"
#include "protocol/red_packet.pb.h"
#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

struct GuildRedPacketGiveTemplate;

/// A packet card: one of the day's packets, or a kind that the player may send.
class LA_GuildRedPacket_node : public ViewBaseLogic {
public:
    enum Mode : int { kDaily = 1, kSend };

    explicit LA_GuildRedPacket_node(int mode);
    void UpdateInfo(const pb::RedPacketDaily& packet);
    void UpdateInfo(RewardKind kind);
    /// A place without a packet: no picture, no stamps and no texts.
    void clear();

protected:
    void onOpen() override;

private:
    void showKind(RewardKind kind);

    int mode_;
    std::optional<pb::RedPacketDaily> packet_;
    RewardKind kind_ = RewardKind::None;
    std::string totalFormat_;
    std::string numFormat_;
    std::string topFormat_;
    std::string offerNameFormat_;
    std::string offerTotalFormat_;
};

/// A packet that a member has sent, with the time it has left.
class LA_GuildRedPacket_robNode : public ViewBaseLogic {
public:
    static constexpr int kLifetime = 24 * 3600;

    LA_GuildRedPacket_robNode();
    void UpdateInfo(const pb::RedPacketRob& packet, int index = 0);
    /// By the plain server clock, never below 0.
    static std::int64_t secondsLeft(std::int64_t sendtime);

protected:
    void onOpen() override;

private:
    void showTime();

    pb::RedPacketRob packet_;
    std::string timeFormat_;
    TimerId timer_{};
};

/// The guild's red packets: the day's, the kinds to send, and those to grab.
class LA_GuildRedPacketViewLogic : public ViewBaseLogic {
public:
    enum Tab : int { kDaily = 1, kSend, kGrab };

    explicit LA_GuildRedPacketViewLogic(std::optional<int> tab = {});
    void SwitchMenu(int tab);
    void UpdateInfo();
    void updatePoints();
    /// Those that can be grabbed first, then those all taken, then those already grabbed.
    static void sortGrabs(std::vector<pb::RedPacketRob>& packets);

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    std::optional<int> tab_;
    int current_ = 0;
    std::vector<Ref<LA_GuildRedPacket_node>> daily_;
    std::vector<Ref<LA_GuildRedPacket_node>> send_;
    Ref<TableViewLogic<pb::RedPacketRob, LA_GuildRedPacket_robNode>> grabs_;
    std::string timesFormat_;
    std::string pointsFormat_;
    std::string receiveFormat_;
};

/// One packet that the player may send.
class LA_GuildRedPacket_sendNode : public ViewBaseLogic {
public:
    LA_GuildRedPacket_sendNode();
    void UpdateInfo(const GuildRedPacketGiveTemplate* row, int index = 0);
    /// The floating word that refuses sending the row, or empty.
    static std::string refusal(const GuildRedPacketGiveTemplate& row);

protected:
    void onOpen() override;

private:
    const GuildRedPacketGiveTemplate* row_ = nullptr;
};

/// The packets of one kind to send, the largest first.
class LA_GuildRedPacket_send : public ViewBaseLogic {
public:
    explicit LA_GuildRedPacket_send(RewardKind kind);
    void UpdateInfo(RewardKind kind);

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    RewardKind kind_;
    std::string titleFormat_;
    Ref<TableViewLogic<const GuildRedPacketGiveTemplate*, LA_GuildRedPacket_sendNode>> list_;
};

/// One taker of a packet.
class LA_GuildRedPacket_rankNode : public ViewBaseLogic {
public:
    LA_GuildRedPacket_rankNode();
    void UpdateInfo(const pb::RankPlayer& player, int index = 0);
};

/// Who took how much of the packet looked at last.
class LA_GuildRedPacket_rank : public ViewBaseLogic {
public:
    LA_GuildRedPacket_rank();
    void updateInfo(std::vector<pb::RankPlayer> rows);
    /// The kind of the packet that the model has selected.
    static RewardKind selectedKind();

protected:
    void onOpen() override;

private:
    Ref<TableViewLogic<pb::RankPlayer, LA_GuildRedPacket_rankNode>> list_;
};

}  // namespace zorvy
