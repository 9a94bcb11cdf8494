#pragma once

#include "protocol/guild_war.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Homage to last season's champion, once a day in one of two kinds, and the way to his guild's participants.
class GuildWar_Worship : public ViewBaseLogic {
public:
    explicit GuildWar_Worship(const pb::GuildBattleData& data = {});

    void UpdateList(const pb::GuildBattleData& data);

private:
    void initEventListener() override;
    void onOpen() override;

    pb::GuildBattleData _data;
    bool regionShown_ = false;
};

}  // namespace zorvy
