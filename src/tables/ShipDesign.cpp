/*
 * Turns table rows into the plain structs that callers read, so that they need not know which
 * table an id came from. Look-ups by id copy the row's fields, while the places on a model are
 * parsed from their text on each call.
 */
#include "tables/ShipDesign.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "tables/NpcTables.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

/// A stream of the numbers of a text such as "69;60".
std::istringstream numbersOf(std::string text) {
    std::ranges::replace(text, ';', ' ');
    std::istringstream numbers(text);
    // The classic locale reads a dot as the decimal point, whatever the global locale is.
    numbers.imbue(std::locale::classic());
    return numbers;
}

std::optional<Vec2> parsePoint(const std::string& text) {
    Vec2 point;
    if (numbersOf(text) >> point.x >> point.y) return point;
    return std::nullopt;
}

// All five numbers are needed: with four, as in "69;60;1;1", the position is dropped too and the
// default placement returned.
SprayPlacement parseSpray(const std::string& text) {
    SprayPlacement spray;
    if (numbersOf(text) >> spray.position.x >> spray.position.y >> spray.scaleX >> spray.scaleY >> spray.rotation) {
        return spray;
    }
    return {};
}

// A template because the two row types share only column names. A model with one rest spray gets
// the default placement on its left, and a missing torpedo point becomes the origin.
template <class Row>
ModelPoints pointsOf(const Row& row) {
    const auto wake = [&row](std::size_t index) {
        return index < row.restSprayPos.size() ? parseSpray(row.restSprayPos[index]) : SprayPlacement{};
    };
    return {.bowSpray = parseSpray(row.fightSprayPos),
            .wakeOnRight = wake(0),
            .wakeOnLeft = wake(1),
            .muzzle = parsePoint(row.xy),
            .shellHit = parsePoint(row.gethitPos),
            .torpedoHit = parsePoint(row.gethitPos_ss).value_or(Vec2{})};
}

}  // namespace

std::optional<ShipDesign> findShipDesign(int templateId) {
    if (const auto* ship = TankDataTemplate::find(templateId)) {
        return ShipDesign{ship->id,      ship->name,    ship->tankType, ship->atkType,
                          ship->quality, ship->country, ship->modelId,  ship->transformLevel};
    }
    if (const auto* npc = NpcDataTemplate::find(templateId)) {
        return ShipDesign{npc->id, npc->name, npc->tankType, npc->atkType(), npc->quality, npc->country, npc->modelId};
    }
    return std::nullopt;
}

std::string npcName(int npcId) {
    const auto* npc = NpcDataTemplate::find(npcId);
    return npc ? npc->name : "-";
}

std::optional<ModelPoints> findModelPoints(int modelId) {
    if (const auto* ship = TankDataTemplate::find(modelId)) return pointsOf(*ship);
    if (const auto* special = SpecialshipTemplate::find(modelId)) return pointsOf(*special);
    return std::nullopt;
}

}  // namespace zorvy
