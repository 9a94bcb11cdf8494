#include "screens/chat/ChatMainNode.h"

#include "model/social/ChatData.h"
#include "model/social/ChatText.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr std::size_t kLines = 3;

}  // namespace

ChatMainNode::ChatMainNode() : ViewBaseLogic("chat/ChatRoomitem2") {}

void ChatMainNode::initEventListener() {
    registerEventListener<event::Main_Chat_Update>([this] { showLines(); });
}

void ChatMainNode::showLines() {
    const ChatData::Entries entries = ChatData::get().getAllChatDataByIdx();
    for (std::size_t i = 0; i < kLines; ++i) {
        Label& line = text(fmt::format("Text_world_{}", i + 1));
        line.setVisible(i < entries.size());
        if (i < entries.size()) CCX::transformTextWithKVs(line, ChatText::stripLine(entries[i]));
    }
    node("txt_empty").setVisible(entries.empty());
    // The log that comes at login leaves the menu's dot to whoever shows its lines.
    ChatData::get().announceUnread();
}

}  // namespace zorvy
