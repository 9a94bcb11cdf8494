#pragma once

#include "model/player/MailData.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One mail, with the buttons that accept an invitation, replay a battle or take revenge.
class MailItem : public ViewBaseLogic {
public:
    MailItem();
    void UpdateInfo(const pb::MailData& mail, int index);

    static void playReport(const pb::DseMailBattleReply& report);

private:
    void onOpen() override;
    void updateBtnState();
    bool isGuildInvent() const { return mail_.mailid() == MailId::GuildInvitation; }
    bool isMineInvite() const { return mail_.mailid() == MailId::MineInvitation; }
    bool isFight() const;
    /// The uid of whoever won against the player in the arena.
    std::optional<std::string> victor() const;

    void accept() const;
    void replay() const;
    void takeRevenge() const;

    pb::MailData mail_;
};

}  // namespace zorvy
