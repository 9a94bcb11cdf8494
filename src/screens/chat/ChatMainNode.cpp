#include "screens/chat/ChatMainNode.h"

#include "core/Utils.h"
#include "model/social/ChatData.h"
#include "model/social/ChatText.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr std::size_t kLines = 3;
/// What a line has room for before its ellipsis, where a Chinese character counts twice.
constexpr int kLineRoom = 38;

TextPieces abridge(const TextPieces& line) {
    TextPieces shown;
    int room = kLineRoom;
    for (const TextPiece& piece : line) {
        std::string& kept = shown.emplace_back(TextPiece{"", piece.color}).str;
        for (const std::string& character : checkWord(piece.str).characters) {
            room -= character.size() > 1 ? 2 : 1;
            kept += room < 0 ? "…" : character;
            if (room < 0) return shown;
        }
    }
    return shown;
}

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
        if (i < entries.size()) CCX::transformTextWithKVs(line, abridge(ChatText::stripLine(entries[i])));
    }
    node("txt_empty").setVisible(entries.empty());
    // The log that comes at login leaves the menu's dot to whoever shows its lines.
    ChatData::get().announceUnread();
}

}  // namespace zorvy
