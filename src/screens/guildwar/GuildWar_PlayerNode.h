#pragma once

#include <string>

#include "model/guild/GuildWarMap.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class GuildWar_PlayerBattle;

/// How the map shows a node: on the own side or the enemy's, and whether that side is the player's guild.
struct GuildWarNodeSide {
    bool isLeft = false;
    bool isMyGuild = false;
};

/// The id by which an attack names the node: a player's uid, or a guard's id.
const std::string& targetIdOf(const GuildWarNode& node);

/// One place on the battle map: who holds it, the stars taken from it and the attacks its player has left.
class GuildWar_PlayerNode : public ViewBaseLogic {
public:
    explicit GuildWar_PlayerNode(GuildWar_PlayerBattle& map);

    void UpdateInfo(const GuildWarNode& data, int idx, GuildWarNodeSide side);
    void updateAtkCnt(const GuildWarNode& data);
    void UpdateSelf(const std::string& uid);
    void setFxSelected(bool selected);
    const GuildWarNode& record() const { return data_; }
    /// The star picture k, from 1.
    Node& star(int k);

private:
    void initEventListener() override;
    void onOpen() override;
    /// The record at the node's place as the model holds it now, when it is still the one drawn.
    void takeRecord();

    Weak<GuildWar_PlayerBattle> map_;
    GuildWarNode data_;
    int _idx = 0;
    GuildWarNodeSide side_;
    std::optional<bool> destroyed_;
    Ref<Node> burning_;
    TimerId redraw_{};
    std::string levelFormat_;
};

/// The popup of a node: its player, his attacks, the best attack on the node, and the attack itself.
class GuildWar_PlayerNodeInfo : public ViewBaseLogic {
public:
    GuildWar_PlayerNodeInfo(const GuildWarNode& data, GuildWarNodeSide side);

    void updateInfo(const GuildWarNode& data);
    void updateInfoByDir(int dir);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void attack();

    GuildWarNode data_;
    GuildWarNodeSide side_;
    bool _clickedAtk = false;
    TimerId release_{};
    TimerId refresh_{};
    std::string levelFormat_;
    std::string powerFormat_;
};

}  // namespace zorvy
