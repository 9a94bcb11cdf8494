/*
 * Maps places that count from 1 onto list slots: writing past the end lengthens the list with
 * empty strings, while reading there leaves it unchanged. Texts and colours grow separately, so
 * either list may be the shorter when both are handed on for formatting.
 */
#include "model/player/MessageParams.h"

#include <algorithm>

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "tables/GuildTables.h"
#include "tables/ShipDesign.h"

namespace zorvy {
namespace {

// `place` must be at least 1. For place 3 of a one-item list, the resize gives three items and
// slot 2 takes the value.
void put(std::vector<std::string>& list, std::size_t place, std::string value) {
    list.resize(std::max(list.size(), place));
    list[place - 1] = std::move(value);
}

}  // namespace

int MessageParams::number(std::size_t place) const {
    return checkint(text(place));
}

void MessageParams::set(std::size_t place, std::string text) {
    put(texts, place, std::move(text));
}

void MessageParams::set(std::size_t place, std::string text, std::string hexColor) {
    set(place, std::move(text));
    setColor(place, std::move(hexColor));
}

void MessageParams::setColor(std::size_t place, std::string hexColor) {
    put(color, place, std::move(hexColor));
}

TextPieces MessageParams::fill(std::string_view sentence) const {
    return BroadcastManager::formateContent(sentence, color, texts, palette::white);
}

std::string guildBossName(int bossRow) {
    return npcName(ArmygroupBossTemplate::findOrBlank(bossRow).bossid);
}

std::string paradeName(int kind) {
    return getLang(kind == 1 ? "坦克大阅兵" : "周年大阅兵");
}

}  // namespace zorvy
