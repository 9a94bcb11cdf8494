#pragma once

#include "protocol/mail.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseMailBattleReply;
}  // namespace pb

namespace zorvy {

/// One report of the gold island: who attacked, whether the defence held, and when.
class MineBattleLogNode : public ViewBaseLogic {
public:
    MineBattleLogNode();
    void UpdateInfo(const pb::MailData& report, int index = 0);

private:
    void onOpen() override;
    void replay();

    pb::MailData report_;
};

/// The reports of attacks on the player's mine and its assistant.
class MineBattleLog : public ViewBaseLogic {
public:
    MineBattleLog();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void refresh();
    void onReply(const pb::DseMailBattleReply& reply);

    Ref<TableViewLogic<pb::MailData, MineBattleLogNode>> list_;
};

}  // namespace zorvy
