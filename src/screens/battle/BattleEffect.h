// Chooses a ship unit's effects.
#pragma once

#include "base/Object.h"
#include "tables/ShipKinds.h"

namespace zorvy {

class EffectLayout;

namespace BattleEffect {

/// The computer's units that are not ships.
enum class FireType { Ship = 0, GunEmplacement = 4, Bunker = 5, PickUp = 6, ArmouredCar = 7 };

FireType getFireType(int templateId);
/// The muzzle flash: a carrier launches aircraft, a cruiser a missile, and all others fire their guns.
Ref<EffectLayout> getFireFx(ShipType type);

}  // namespace BattleEffect

}  // namespace zorvy
