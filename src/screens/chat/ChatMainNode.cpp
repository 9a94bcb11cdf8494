#include "screens/chat/ChatMainNode.h"

#include "core/Utils.h"
#include "model/social/ChatData.h"
#include "model/social/ChatText.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr std::size_t kLines = 3;

/// The line up to that much room, where a Chinese character counts twice, and an ellipsis for the rest.
TextPieces abridge(const TextPieces& line, int room) {
    TextPieces shown;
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

int roomOf(const TextPieces& line) {
    int room = 0;
    for (const TextPiece& piece : line) {
        const WordCount count = checkWord(piece.str);
        room += 2 * count.wide + count.narrow;
    }
    return room;
}

/// A line never wraps: what the strip has no room for ends in an ellipsis, measured as it is drawn.
void showWithin(Label& label, const TextPieces& line, float width) {
    CCX::transformTextWithKVs(label, line);
    if (label.getTextSize().width <= width) return;
    int fits = 0;
    int tooLong = roomOf(line);
    while (tooLong - fits > 1) {
        const int room = (fits + tooLong) / 2;
        CCX::transformTextWithKVs(label, abridge(line, room));
        (label.getTextSize().width <= width ? fits : tooLong) = room;
    }
    CCX::transformTextWithKVs(label, abridge(line, fits));
}

}  // namespace

ChatMainNode::ChatMainNode() : ViewBaseLogic("chat/ChatRoomitem2") {}

void ChatMainNode::initEventListener() {
    registerEventListener<event::Main_Chat_Update>([this] { showLines(); });
}

void ChatMainNode::showLines() {
    const ChatData::Entries entries = ChatData::get().getAllChatDataByIdx();
    const float width = getView().getContentSize().width;
    for (std::size_t i = 0; i < kLines; ++i) {
        Label& line = text(fmt::format("Text_world_{}", i + 1));
        line.setVisible(i < entries.size());
        if (i < entries.size()) showWithin(line, ChatText::stripLine(entries[i]), width);
    }
    node("txt_empty").setVisible(entries.empty());
    // The log that comes at login leaves the menu's dot to whoever shows its lines.
    ChatData::get().announceUnread();
}

}  // namespace zorvy
