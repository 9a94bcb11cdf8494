#pragma once

#include "model/guild/GuildWarData.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A champion of a past season, with the half that he won.
class GuildWar_HistoryNode : public ViewBaseLogic {
public:
    GuildWar_HistoryNode();

    void UpdateInfo(const GuildWarData::Champion& data, int idx);

private:
    void onOpen() override;

    std::string seasonFormat_;
    std::string nameFormat_;
    std::string leaderFormat_;
};

/// The hall of fame: the champion of every past season, newest first, and of each half where the war had two.
class GuildWar_History : public ViewBaseLogic {
public:
    GuildWar_History();

    void UpdateList();

private:
    void initEventListener() override;
    void onOpen() override;

    Ref<TableViewLogic<GuildWarData::Champion, GuildWar_HistoryNode>> list_;
};

/// The guild-war card of one guild: its badge, rank, wins, server, leader, score, participants and level.
class GuildWar_GuildInfo : public ViewBaseLogic {
public:
    explicit GuildWar_GuildInfo(const pb::GuildBattleData& data);

private:
    void onOpen() override;

    pb::GuildBattleData data_;
};

}  // namespace zorvy
