/*
 * Draws one mail as a row and carries out its buttons. UpdateInfo() copies the mail into the row
 * and everything else reads that copy, so the handlers set once in onOpen() act on whichever mail
 * the row shows last. The mail's id decides its kind, and the kind decides the icon, the buttons
 * and what a press does. A replay is played from the mailbox's store or requested from the server,
 * in which case the mail screen receives the answer and comes back through playReport().
 */
#include "screens/mail/MailItem.h"

#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "engine/layout/Layout.h"
#include "model/arena/ArenaManage.h"
#include "model/guild/GuildInfo.h"
#include "model/player/MailText.h"
#include "model/player/PlayerData.h"
#include "model/social/FriendManage.h"
#include "tables/BattleTypes.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// The arena's reports, as rows of MailDataTemplate.
constexpr int kArenaHeld = 1;
constexpr int kArenaLost = 2;
constexpr int kArenaPlaceLost = 3;

// Place of the guild's id in the parameters of an invitation, counted from 0; accept() therefore
// needs at least three parameters.
constexpr int kGuildIdParameter = 2;

const char* iconOf(const pb::MailData& mail) {
    switch (MailDataTemplate::findOrBlank(mail.mailid()).type) {
        case MailTab::MAIL_ZHANBAO: return mail.mailid() == MailId::PieceRobbed ? "icon/treasure" : "icon/battle";
        case MailTab::MAIL_YAOQING: return mail.mailid() == MailId::GuildInvitation ? "icon/guild" : "icon/mine";
        default: return "icon/mail";
    }
}

}  // namespace

MailItem::MailItem() : ViewBaseLogic("mail/Mailnode") {}

void MailItem::onOpen() {
    onClick("button2", [this] { isFight() ? replay() : accept(); });
    onClick("button4", [this] { takeRevenge(); });
    setButtonName("button4", "battleRecordShare_8");
    text("text2").setShrinkToFit(true);
}

void MailItem::UpdateInfo(const pb::MailData& mail, int) {
    mail_ = mail;
    const MailText words = describeMail(mail);
    image("img_kind").setPicture(iconOf(mail));
    node("Sprite_2").setVisible(!mail.readed());
    text("text1").setString(words.title);
    CCX::transformTextWithKVs(text("text2"), words.content);
    // The age is worked out here once and stays as it is until the row is updated again.
    text("text1_time").setString(Time::FormatTime(Time::getTime() - mail.time()) + getLang("之前"));
    updateBtnState();
    reflow(getView());
}

// The first button serves two purposes, so its name and its visibility follow the kind of mail. An
// invitation loses it once answered, and a guild invitation also while the player has a guild.
// Revenge needs a replayable fight with a known victor.
void MailItem::updateBtnState() {
    const bool isInvitation = isMineInvite() || (isGuildInvent() && !PlayerData::get().HasGuild());
    const bool canReplay = isFight() && MailData::get().canReplay(mail_);
    setButtonName("button2", isFight() ? "战斗回放" : "接受");
    node("button2").setVisible(canReplay || (isInvitation && mail_.action() == MailAnswer::None));
    node("button4").setVisible(canReplay && victor());
}

// A range test: the ids from kArenaHeld up to PieceRobbed all count as fights, so an id placed
// between them becomes one too.
bool MailItem::isFight() const {
    return mail_.mailid() >= kArenaHeld && mail_.mailid() <= MailId::PieceRobbed;
}

// The two defeats keep the victor at different places: parameter 1 for kArenaLost, 2 for
// kArenaPlaceLost. A mail with too few parameters gives none, which also hides the revenge button.
std::optional<std::string> MailItem::victor() const {
    if (mail_.mailid() != kArenaLost && mail_.mailid() != kArenaPlaceLost) return std::nullopt;
    const int parameter = mail_.mailid() == kArenaLost ? 1 : 2;
    return parameter < mail_.paramlist_size() ? std::optional(mail_.paramlist(parameter)) : std::nullopt;
}

// A guild invitation first sends the application and then marks the mail as accepted. If the
// player has joined a guild since the row was drawn, neither happens.
void MailItem::accept() const {
    if (isGuildInvent()) {
        if (PlayerData::get().HasGuild() || mail_.paramlist_size() <= kGuildIdParameter) return;
        GuildInfo::reqGuildApply(mail_.paramlist(kGuildIdParameter));
    }
    postEvent(event::MailAction{mail_.id(), MailAnswer::Accept, mail_.mailid()});
}

void MailItem::replay() const {
    if (const pb::DseMailBattleReply* kept = MailData::get().savedReplay(mail_.id())) return playReport(*kept);
    pb::DceMailBattleReply request;
    request.set_mailid(mail_.id());
    request.set_type(BATTLE_LOG_TYPE::ARENAORROB);
    sendRequest(request);
}

// The event holds pointers into the report and no copies, so they are valid only as long as the
// report lives.
void MailItem::playReport(const pb::DseMailBattleReply& report) {
    postEvent(event::Battle_ArenaOrRob_Battlelog{
        {&report.info(), &report.attacker(), &report.defender(), event::starOf(report)}});
}

void MailItem::takeRevenge() const {
    // With no robberies left the press goes to FriendManage and no battle starts.
    if (PlayerData::get().rob <= 0) return FriendManage::get().checkDrawRobTimes();
    if (!ArenaManage::get().ownArenaData) ArenaManage::send();
    // The server takes a revenge from the mailbox under this type, and not under that of the friends' revenge.
    postEvent(event::Battle_Enter{.targetID = victor().value_or(""), .type = BATTLE_TYPE_GUILDBATTLE});
}

}  // namespace zorvy
