#pragma once

#include "screens/mail/MailItem.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The mailbox: battle reports, invitations and system mails. Closing it marks all of them read.
class MailViewLogic : public ViewBaseLogic {
public:
    MailViewLogic();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void SwitchMenu(MailTab tab);
    void UpdateList();

    MailTab tab_ = MailTab::None;
    Ref<TableViewLogic<pb::MailData, MailItem>> mails_;
};

}  // namespace zorvy
