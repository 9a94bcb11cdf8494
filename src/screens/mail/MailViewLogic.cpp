/*
 * Shows the mails of one tab at a time and answers replay requests. Tabs and mail events both lead
 * to UpdateList(), which fills the rows from MailData and refreshes the tabs' marks. A replay that
 * a row asked for arrives here, is saved in MailData and is then played through MailItem.
 */
#include "screens/mail/MailViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/player/MailData.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

/// Between two mails, one under the other.
constexpr float kMailGap = 10;

constexpr std::pair<MailTab, const char*> kTabs[] = {
    {MailData::MAIL_ZHANBAO, "战 报"},
    {MailData::MAIL_YAOQING, "邀请"},
    {MailData::MAIL_XITONG, "系 统"},
};

// Tab values count from 1 and positions from 0, so kTabs must list the tabs in the order of their
// values.
int indexOf(MailTab tab) {
    return static_cast<int>(tab) - 1;
}

// A refused or expired report is neither saved nor played; a saved one lets the row replay it
// later without asking the server.
void onDseMailBattleReply(const pb::DseMailBattleReply& reply) {
    if (reply.res() != 0) return MailData::showReplayRefusal(reply.res());
    if (!reply.attacker().has_camp()) return showTips(getLang("该战报已过期"));
    MailData::get().saveMailBattleLog(reply);
    MailItem::playReport(reply);
}

}  // namespace

MailViewLogic::MailViewLogic() : ViewBaseLogic("mail/Mail", BASE_II_LYAER) {
    mainMenuEvent = true;
}

void MailViewLogic::initNetListener() {
    registerNetListener<pb::DseMailBattleReply>(onDseMailBattleReply);
}

void MailViewLogic::initEventListener() {
    registerEventListener<event::Mail_Update>([this] { UpdateList(); });
}

void MailViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "邮 件");
    // The mails grow with a wide screen, and so does the room between them.
    const float scale = ScreenMetrics::get().PartScaleFactor;
    // The list must exist before the tabs do, because choosing a tab reaches UpdateList(), which
    // uses it.
    mails_ = make<TableViewLogic<pb::MailData, MailItem>>(
        *this, "Panel_15", ListSettings{.gap = kMailGap * scale, .scale = scale, .emptyNote = "Text_1"});
    std::vector<BaseInfoHelper::Tab> tabs;
    for (const auto& [tab, name] : kTabs) {
        tabs.push_back({name, [this, chosen = tab] {
                            SwitchMenu(chosen);
                            return true;
                        }});
    }
    BaseInfoHelper::showTabs(*this, std::move(tabs), indexOf(MailData::get().GetOpenLabel()));
}

void MailViewLogic::onClose() {
    MailData::get().tapMailBtn();
}

// Choosing the current tab again changes nothing; tab_ starts at None, so the first choice loads
// the list.
void MailViewLogic::SwitchMenu(MailTab tab) {
    if (std::exchange(tab_, tab) != tab) UpdateList();
}

void MailViewLogic::UpdateList() {
    MailData& mailbox = MailData::get();
    mails_->reloadData(mailbox.GetMailData(tab_));
    // Cleared before the loop below, so that the tab on view loses its mark in the same pass.
    mailbox.clearNotice(tab_);
    for (const auto& [tab, name] : kTabs) BaseInfoHelper::showTabTip(*this, indexOf(tab), mailbox.hasNotice(tab));
}

}  // namespace zorvy
