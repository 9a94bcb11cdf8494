/*
 * Runs the chat panel: five tabs, one list of rows, and two message boxes whose drafts are kept in
 * ChatData. Choosing a tab goes through onTapLabel, which sets ChatData's _curLable first, as
 * update and resetInputDef read it from there. Sending is split: public text goes straight to
 * checkRequest, while private text starts a search for the receiver and goes out when
 * sendPrivateContent is called. _isOpen changes only in toShow and toHide, which also move the
 * panel, so a tap to close goes through ChatManage rather than hiding the panel directly.
 */
#include "screens/chat/ChatViewLogic.h"

#include <algorithm>

#include "base/Clock.h"
#include "core/HostCall.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/ServerConfig.h"
#include "core/events/BattleEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/input/Clickable.h"
#include "host/HostInfo.h"
#include "model/player/PlayerData.h"
#include "model/social/ChatData.h"
#include "model/social/ChatManage.h"
#include "protocol/replay.pb.h"

namespace zorvy {
namespace {

using LABEL = ChatData::LABEL;

struct TL_ChatView {
    static constexpr FrameRange slideIn{5, 18};
    static constexpr FrameRange slideOut{19, 28};
};

std::int64_t deviceSecond() {
    return static_cast<std::int64_t>(Clock::get().now());
}

// Two entries count as the same when time, _exIdx, sender and content agree; of a battle only its
// presence is compared, not what it holds.
bool sameEntry(const ChatEntry& a, const ChatEntry& b) {
    return a.time() == b.time() && a._exIdx == b._exIdx && a.line.uid() == b.line.uid() &&
           a.line.content() == b.line.content() && a.battle.has_value() == b.battle.has_value();
}

/// How many entries at the head of the list shown are missing from the channel's next list.
std::size_t droppedFromHead(const ChatData::Entries& shown, const ChatData::Entries& next) {
    if (next.empty()) return 0;
    // Looks for the new list's first entry in the old one: with A B C D shown and C D E to come, C
    // is found at place 2, so two have left. When it is not found, or still stands first, the
    // result is 0.
    const auto kept =
        std::ranges::find_if(shown, [&](const ChatEntry& entry) { return sameEntry(entry, next.front()); });
    return kept == shown.end() ? 0 : static_cast<std::size_t>(kept - shown.begin());
}

bool isLocked() {
    return PlayerData::get().level < ChatData::LIMIT_LVL();
}

bool checkNotEmpty(const EditBox& input) {
    const bool empty = ChatData::checkStrLen(input.getText()).empty();
    if (empty) showTips(getLang("不能输入空!"));
    return !empty;
}

void joinServiceGroup() {
    if (HostInfo::get().isIos()) callIos("AppController", "addGroup", {{"groupId", Platform::get().getGroupId()}});
}

}  // namespace

ChatViewLogic::ChatViewLogic() : ViewBaseLogic("chat/ChatRoomView", CHAT_LYAER) {}

void ChatViewLogic::initNetListener() {
    registerNetListener(&ChatViewLogic::onChatBattleReplay);
}

void ChatViewLogic::initEventListener() {
    registerEventListener<event::Notice_MainUI_Update>([this](const event::Notice_MainUI_Update& notice) {
        if (notice.name == MenuNotice::chat) showUnreadDots();
    });
    registerEventListener<event::Chat_SetName>([this](const event::Chat_SetName& choice) {
        // Whole seconds call for a strict comparison: an edit ended at 100.9 is kept as 100, so a
        // name chosen at 100.95 is ignored and one chosen at 101.0 is taken. ChatWindow::show sets
        // the name directly and is not held back by this.
        if (deviceSecond() > privateEditEnd_) setPlayerName(choice.name);
    });
}

void ChatViewLogic::onOpen() {
    tabs_ = make<TabGroup>(
        *this, std::vector<std::string>{"CheckBox_1", "CheckBox_2", "CheckBox_3", "CheckBox_4", "CheckBox_5"},
        [this](int label) { onTapLabel(label); });
    lines_ = make<TableViewLogic<ChatEntry, ChatNode>>(*this, "list_p", ListSettings{.gap = 4});
    bindInputs();

    onClick("btn_open", [this] { _isOpen ? onTapClose() : ChatManage::get().open(); });
    setClickSound(onClick("btn_close", [this] { onTapClose(); }), ResConfig::AUDIO_CLOSE_CLICK);
    onClick("Panel_14", [this] { onTapClose(); });
    onClick("Button_addGroup", joinServiceGroup)
        .setVisible(!ServerConfig::get().IOS_REVIEW && !HostInfo::get().isAndroid() &&
                    !Platform::get().getPackVerison());
    showUnreadDots();
}

void ChatViewLogic::bindInputs() {
    onClick("Button_send", [this] { onTapSendAll(); });
    onClick("Button_send_2", [this] { onTapSendPlayer(); });
    onClick("Panel_lock", [] { ChatData::checkChatLevel(ChatData::get()._curLable); });

    inputOf(LABEL::WORLD).onEvent = [this](EditEvent edit) {
        ChatData& chat = ChatData::get();
        // Every tab but the private one shares this box, so the draft is kept under the tab that
        // is current at the time of typing.
        if (edit == EditEvent::Changed) chat._holdInput[chat._curLable] = inputOf(LABEL::WORLD).getText();
    };
    inputOf(LABEL::PRIVATE).onEvent = [this](EditEvent edit) {
        if (edit == EditEvent::Changed) ChatData::get()._holdInput[LABEL::PRIVATE] = inputOf(LABEL::PRIVATE).getText();
        if (edit != EditEvent::Ended) return;
        privateEditEnd_ = deviceSecond();
        if (node<EditBox>("name_txt").getText().empty()) showTips(getLang("请先选择私聊对象后再输入聊天内容"));
    };
}

EditBox& ChatViewLogic::inputOf(int label) {
    return node<EditBox>(label == LABEL::PRIVATE ? "private_input_txt" : "TextField_1");
}

void ChatViewLogic::toShow(bool force) {
    // The tab is selected before the look at _isOpen, so a call on a panel already open still goes
    // to the current tab but does not replay the slide.
    tabs_->select(ChatData::get()._curLable);
    if (std::exchange(_isOpen, true)) return;
    force ? gotoFrameAndPause(TL_ChatView::slideIn.to) : playByName(TL_ChatView::slideIn);
}

void ChatViewLogic::toHide() {
    if (std::exchange(_isOpen, false)) playByName(TL_ChatView::slideOut);
}

void ChatViewLogic::showSideButton(bool visible) {
    // Ignored while the panel is open; after closing, ChatWindow::hide has the button decided
    // anew.
    if (!_isOpen) node("btn_open").setVisible(visible);
}

void ChatViewLogic::onTapLabel(int label) {
    ChatData& chat = ChatData::get();
    chat._curLable = label;
    if (label == LABEL::BLACK) chat.requestBlackList();
    update(true);
    resetInputDef();
}

void ChatViewLogic::update(bool fromTap) {
    ChatData& chat = ChatData::get();
    const int label = chat._curLable;
    chat.setMsgReaded(label);
    TableView& table = lines_->getTableView();
    // Where the reader stands has to be measured before the reload. A tap on a tab holds no place,
    // since it goes to the newest line.
    const bool holdsPlace = !fromTap && !CCX::isTableViewAtButtom(table);
    ChatData::Entries shown = chat.getChatDataByIdx(label);
    // Compares with the list that lines_ still holds, so it must come before setItems, which also
    // takes over the contents of shown.
    const std::size_t dropped = fromTap ? 0 : droppedFromHead(lines_->getItems(), shown);
    lines_->setItems(std::move(shown));
    CCX::fixTableViewReloadDataEx(table,
                                  {.growth = CCX::Growth::AtTail, .holdAtButtom = true, .forceToButtom = fromTap});
    // A channel keeps only its newest lines, so the oldest leave it as new ones come: a reader who has scrolled up
    // keeps the lines in view all the same. A list in motion is left to its fling.
    if (holdsPlace && dropped > 0 && table.getCellCount() > 0 && !table.isMoving()) {
        Vec2 offset = table.getContentOffset();
        // The height of row 0 stands for each dropped row: two rows of 80 lower the offset by 160.
        offset.y -= static_cast<float>(dropped) * table.cellSize(0).height;
        table.setContentOffset(offset);
    }

    const bool isBlockList = label == LABEL::BLACK;
    text("txt_empty").setString(getLang(isBlockList ? "没有被屏蔽的玩家" : "这里还没有人发言"));
    node("txt_empty").setVisible(lines_->getItems().empty());
    node("Panel_1").setVisible(label != LABEL::PRIVATE && !isBlockList);
    node("Panel_2").setVisible(label == LABEL::PRIVATE);
    node("Panel_3").setVisible(isBlockList);
    node("Panel_lock").setVisible(isLocked() && !isBlockList);
}

void ChatViewLogic::resetInputDef() {
    ChatData& chat = ChatData::get();
    // For a locked player the box shows the level needed in place of the draft, and _holdInput is
    // left as it was here.
    inputOf(chat._curLable)
        .setText(isLocked() ? getLang("%s级可以在聊天频道发送消息", ChatData::LIMIT_LVL())
                            : chat._holdInput[chat._curLable]);
}

void ChatViewLogic::showUnreadDots() {
    const ChatData& chat = ChatData::get();
    node("notice_2").setVisible(chat.hasNotice(LABEL::CAMP));
    node("notice_3").setVisible(chat.hasNotice(LABEL::GUILD));
    node("notice_4").setVisible(chat.hasNotice(LABEL::PRIVATE));
    node("notice_msg").setVisible(chat.hasNotice(LABEL::CAMP) || chat.hasNotice(LABEL::GUILD));
}

void ChatViewLogic::setPlayerName(const std::string& name) {
    node<EditBox>("name_txt").setText(name);
}

void ChatViewLogic::onTapSendAll() {
    ChatData& chat = ChatData::get();
    const EditBox& input = inputOf(chat._curLable);
    if (checkNotEmpty(input)) chat.checkRequest(chat._curLable, input.getText());
}

void ChatViewLogic::onTapSendPlayer() {
    // Only the name is looked up here; the text stays in the box until sendPrivateContent reads
    // it, so what is typed in between is sent too.
    if (checkNotEmpty(inputOf(LABEL::PRIVATE))) ChatData::searchPlayer(node<EditBox>("name_txt").getText());
}

void ChatViewLogic::sendPrivateContent() {
    ChatData::get().checkRequest(LABEL::PRIVATE, inputOf(LABEL::PRIVATE).getText());
}

void ChatViewLogic::onSendDone(int label) {
    // The public channels share one box, which by now may hold another tab's text.
    if (label == LABEL::PRIVATE || label == ChatData::get()._curLable) inputOf(label).setText("");
}

void ChatViewLogic::onTapClose() {
    // Once toHide has cleared _isOpen, further taps during the slide out post no second close
    // event.
    if (!_isOpen) return;
    postEvent(event::Chat_Action_Close{});
    ChatManage::get().close();
}

void ChatViewLogic::onChatBattleReplay(const pb::DseBattleReply& reply) {
    // The guild war's battle log asks for replays by the same request.
    if (reply.type() != ChatNode::kReplayFromChat) return;
    // Only a code above 0 refuses: a record answered with 0 or below is played, as the guild war's log plays it.
    if (reply.res() > 0) return showTips(getLang("mine_battlelog_1"));
    postEvent(event::Battle_Play_Record{&reply});
    ChatManage::get().close();
}

}  // namespace zorvy
