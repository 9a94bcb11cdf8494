/*
 * Finds the table row of the next feature by the player's level and hands out its texts, pictures
 * and level one by one. No row is kept: each getter searches again, so its answer follows the
 * current level, and the update event carries no data but tells listeners to read anew.
 */
#include "model/player/NextFunctionData.h"

#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/player/PlayerData.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

constexpr int kFirstHintLevel = 6;

std::string partOf(const std::vector<std::string>& parts, std::size_t position) {
    return position < parts.size() ? parts[position] : "";
}

}  // namespace

void NextFunctionData::init() {
    registerEventListener<event::UserLevelUp>([] { postEvent(event::UpdateNextFunction{}); });
    postEvent(event::UpdateNextFunction{});
}

const NextFunctionTemplate* NextFunctionData::getCurFunctionData() const {
    const int level = PlayerData::get().level;
    if (level < kFirstHintLevel) return nullptr;
    // The first match wins, so the rows must stand in ascending order of level. At level 10, with
    // rows for 8, 10 and 15, the result is 15, as a row of the player's own level counts as open.
    for (const NextFunctionTemplate& row : NextFunctionTemplate::all()) {
        if (row.level > level) return &row;
    }
    return nullptr;
}

std::string NextFunctionData::getNextFuncName() const {
    return hint().desc;
}

std::string NextFunctionData::getNextFuncName1() const {
    return partOf(hint().desc_2, 0);
}

std::string NextFunctionData::getNextFuncName2() const {
    return partOf(hint().desc_2, 1);
}

std::string NextFunctionData::getNextFuncDes1() const {
    return partOf(hint().desc_function, 0);
}

std::string NextFunctionData::getNextFuncDes2() const {
    return partOf(hint().desc_function, 1);
}

std::string NextFunctionData::getNextFuncIcon1() const {
    return partOf(hint().desc_img, 0);
}

std::string NextFunctionData::getNextFuncIcon2() const {
    return partOf(hint().desc_img, hint().desc_img.size() > 1 ? 1 : 0);
}

int NextFunctionData::getNextFuncLevel() const {
    return hint().level;
}

// The blank row stands in for a missing hint, which spares the getters a null check.
const NextFunctionTemplate& NextFunctionData::hint() const {
    const NextFunctionTemplate* row = getCurFunctionData();
    return row ? *row : NextFunctionTemplate::blank();
}

}  // namespace zorvy
