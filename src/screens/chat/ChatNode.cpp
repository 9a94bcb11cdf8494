/*
 * Draws one chat entry as a row and turns taps on it into actions. UpdateInfo stores a copy of the
 * entry and the current tab, and the later steps read those two, so a tap acts on what the row
 * shows even if the current tab has moved on. The tab decides the button's caption, whether a
 * battle is shown as one, and what the button does. UpdateInfo can run again on the same row, so
 * it sets the visibility of both alternatives rather than only showing one.
 */
#include "screens/chat/ChatNode.h"

#include "components/items/Portrait.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "engine/layout/Layout.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/social/ChatData.h"
#include "model/social/ChatText.h"
#include "model/social/PlayerActions.h"
#include "protocol/replay.pb.h"
#include "routes/SocialRoutes.h"
#include "screens/chat/ChatMenuLogic.h"
#include "tables/PlayerTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

using LABEL = ChatData::LABEL;

constexpr std::string_view kExpiredBattle = "0";

}  // namespace

ChatNode::ChatNode() : ViewBaseLogic("chat/ChatRoomitem") {}

void ChatNode::onOpen() {
    onClick("Panel_1", [this] { onTapPanel(); });
    onClick("Panel_2", [this] { onTapHead(); });
    onClick("Button_3", [this] { onTapRelease(); });
    for (const char* name : {"Text_content", "Text_share_title", "Text_share_content"}) text(name).setShrinkToFit(true);
}

void ChatNode::UpdateInfo(const ChatEntry& entry, int) {
    entry_ = entry;
    label_ = ChatData::get()._curLable;
    showSender();
    showAction();
    text("Text_time").setString(label_ == LABEL::BLACK ? "" : ChatText::getTime(entry.time()));

    const bool isShare = showsBattle();
    node("Panel_battle_share").setVisible(isShare);
    node("Text_content").setVisible(!isShare);
    if (isShare) text("Text_share_title").setString(ChatText::battleTitle(entry));
    CCX::transformTextWithKVs(text(isShare ? "Text_share_content" : "Text_content"), ChatText::message(entry, label_));
    // Comes after the texts and visibilities are set, so that it lays out the row as filled.
    reflow(getView());
}

void ChatNode::showSender() {
    const pb::DseChatMsg& line = entry_.line;
    // A line that the system sends under another head shows that head on its camp's background.
    const bool systemPicture = entry_.isSystem() && line.head() == ChatEntry::kSystemHead;
    node("portrait").setVisible(!systemPicture);
    node("img_system").setVisible(systemPicture);
    // The head stands on its camp's background, in the plain frame whatever frame the sender wears.
    showPortrait(node("portrait"), {.head = line.head(),
                                    .camp = campOf(line),
                                    .vip = line.viplevel() >= ChatMenuLogic::kMarkedVipLevel ? line.viplevel() : 0});
    CCX::transformTextWithKVs(text("Text_playername"), ChatText::heading(entry_, label_));

    // The heading of one's own private line names the receiver, whose rank this is not.
    const bool hasRank = !entry_.isSystem() && !(label_ == LABEL::PRIVATE && entry_.isOwn());
    // An unknown rank gives null here, as does a line without one, and both rank nodes are hidden
    // before the early return, so a refilled row keeps no rank of an earlier entry.
    const MilitaryRankTemplate* rank = hasRank ? MilitaryRankTemplate::find(ChatText::rankOf(entry_)) : nullptr;
    node("pic_military").setVisible(rank != nullptr);
    node("Text_military").setVisible(rank != nullptr);
    if (!rank) return;
    image("pic_military").setPicture(IconInfo::getMilitary(rank->index));
    text("Text_military").setString(rank->name);
    text("Text_military").setColor(PropertyKey::getColor(rank->quality));
}

void ChatNode::showAction() {
    // At most one caption applies, as each case asks for a different tab: world, block list or
    // guild. A guild invitation that is over shows Text_over and no button, while one's own open
    // invitation shows neither.
    const bool isInvitation = label_ == LABEL::GUILD && entry_.isInvitation();
    const bool isOver = isInvitation && ChatData::checkTimeOrAction(entry_);
    const char* caption = showsBattle()                                ? "战斗回放"
                          : label_ == LABEL::BLACK                     ? "解除屏蔽"
                          : isInvitation && !isOver && !entry_.isOwn() ? "同意"
                                                                       : nullptr;
    node("Text_over").setVisible(isOver);
    node("Button_3").setVisible(caption != nullptr);
    if (caption) setButtonName("Button_3", caption);
}

void ChatNode::onTapHead() {
    if (entry_.isOwn() || entry_.isSystem()) return;
    const pb::DseChatMsg& line = entry_.line;
    // An unset camp is passed on as null, and ChatMenuLogic then works it out from the tab where
    // it can.
    open(route::ChatMenu{.mode = route::ChatMenu::Mode::Chat,
                         .uid = line.uid(),
                         .name = line.name(),
                         .head = line.head(),
                         .level = line.level(),
                         .viplevel = line.viplevel(),
                         .militaryrank = line.militaryranktype(),
                         .camp = line.has_camp() ? std::optional(line.camp()) : std::nullopt,
                         .power = line.power(),
                         .guildname = line.guildname()});
}

void ChatNode::onTapPanel() {
    if (label_ != LABEL::PRIVATE) return;
    const pb::DseChatMsg& line = entry_.line;
    // The other side of the conversation is wanted: for a line sent to the player that is its
    // sender, and for a line the player sent it is the receiver.
    postEvent(event::Chat_SetName{line.destname() == PlayerData::get().name ? line.name() : line.destname()});
}

// isSharedBattle has to imply that battle holds a value, because onTapRelease dereferences it
// after this check alone.
bool ChatNode::showsBattle() const {
    return label_ == LABEL::WORLD && entry_.isSharedBattle();
}

void ChatNode::onTapRelease() {
    if (showsBattle()) {
        if (entry_.battle->id() == kExpiredBattle) return showTips(getLang("该战报已过期"));
        pb::DceBattleReply request;
        request.set_battleid(entry_.battle->id());
        // ChatViewLogic plays only replies that carry this type, so the request has to name it.
        request.set_type(kReplayFromChat);
        return sendRequest(request);
    }
    // The branches follow the captions of showAction, so a new caption there needs its branch
    // here.
    if (label_ == LABEL::GUILD) return ChatData::get().sendChatAction(entry_);
    if (label_ == LABEL::BLACK) PlayerActions::askToUnblock(entry_.line.uid(), entry_.line.name());
}

}  // namespace zorvy
