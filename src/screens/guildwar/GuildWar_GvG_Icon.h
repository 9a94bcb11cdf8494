#pragma once

#include <optional>
#include <string>

#include "protocol/guild_war.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A guild on one of the bracket's six outer places: its badge, name and supporters, a picture for an empty place,
/// and a grey badge once it is out. It drives a node of the bracket's layout.
class GuildWar_GvG_Icon {
public:
    static constexpr int kGuildIcon = 11;

    GuildWar_GvG_Icon(ViewBaseLogic& owner, Node& node, int nullFlag, int dataIdx);

    void setMode(int mode);
    void setNull(int nullFlag);
    void setPlayer(const pb::GuildBattleData* data);
    void setSupportedNum(int num);
    void setLift(bool lift);

private:
    Node& part(std::string_view name);

    Weak<Node> node_;
    int mode_ = kGuildIcon;
    int _nullFlag = 4;
    int _dataIdx = 0;
    std::optional<pb::GuildBattleData> _data;
    std::string countFormat_;
};

/// The bracket's middle place: a group's winner, or the champion in his frame.
class GuildWar_GvG_IconBig {
public:
    GuildWar_GvG_IconBig(ViewBaseLogic& owner, Node& node, int dataIdx);

    void setNull(int nullFlag);
    void setPlayer(const pb::GuildBattleData* data);

private:
    Node& part(std::string_view name);

    Weak<Node> node_;
    int _nullFlag = 4;
    int _dataIdx = 0;
    float nameY_ = 0;
    std::optional<pb::GuildBattleData> _data;
};

/// One decided match of the bracket: the winner first, each with stars, score and members.
class GuildWar_GvG_Result : public ViewBaseLogic {
public:
    GuildWar_GvG_Result(const pb::GuildBattleResultData* result, std::string guildA, std::string guildB);

private:
    void onOpen() override;
    void UpdateInfo();
    void showSide(int side, const std::string& guildId, bool isGuildA);

    pb::GuildBattleResultData result_;
    std::string guildA_;
    std::string guildB_;
};

}  // namespace zorvy
