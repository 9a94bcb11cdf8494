#pragma once

#include <vector>

#include "protocol/guild_war.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseBattleReply;
class DseMailBattleReply;
}  // namespace pb

namespace zorvy {

/// A report as the list shows it.
struct GuildWarReport {
    pb::GuildBattleRecord record;
    bool _replay = false;  ///< among the twenty newest
    int _star = 0;         ///< 1 when the own side won
};

/// One report: who attacked whom, what it brought, how long ago, and its replay.
class GuildWar_BattleLogNode : public ViewBaseLogic {
public:
    GuildWar_BattleLogNode();

    void UpdateInfo(const GuildWarReport& data, int idx);

private:
    void onOpen() override;

    GuildWarReport data_;
};

/// The guild war's battles that concern the player's guild: the attacks it made and those its players suffered.
class GuildWar_BattleLog : public ViewBaseLogic {
public:
    enum class TYPE { GuildWar = 1 };
    static constexpr int kReplays = 20;

    explicit GuildWar_BattleLog(TYPE mode = TYPE::GuildWar);

    void SwitchMenu(int idx);
    void UpdateList();
    /// The reports of a tab, newest first; the twenty newest of all can be replayed.
    static std::vector<GuildWarReport> reportsOf(int tab);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    template <class Reply>
    void replay(const Reply& reply);

    int tab_ = -1;
    int star_ = 0;
    int starTemp_ = 0;
    Ref<TableViewLogic<GuildWarReport, GuildWar_BattleLogNode>> list_;
};

}  // namespace zorvy
