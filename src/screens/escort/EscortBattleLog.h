#pragma once

#include "protocol/mail.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseMailBattleReply;
}  // namespace pb

namespace zorvy {

/// One report of an attack on the player's escort: who, whether the defence held, and when.
class EscortBattleLogNode : public ViewBaseLogic {
public:
    EscortBattleLogNode();
    void UpdateInfo(const pb::MailData& report, int index = 0);

private:
    void onOpen() override;

    pb::MailData report_;
};

/// The reports of attacks on the player's escorts, newest first; the five newest of the last two days replay.
class EscortBattleLog : public ViewBaseLogic {
public:
    EscortBattleLog();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void refresh();

    Ref<TableViewLogic<pb::MailData, EscortBattleLogNode>> list_;
};

}  // namespace zorvy
