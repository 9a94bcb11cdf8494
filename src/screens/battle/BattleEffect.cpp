/*
 * Maps a template id to a kind of unit, and a ship type to a newly made muzzle effect, with a
 * default for whatever is not listed.
 */
#include "screens/battle/BattleEffect.h"

#include "screens/battle/EffectLayout.h"

namespace zorvy::BattleEffect {

FireType getFireType(int templateId) {
    switch (templateId) {
        case 300001:
        case 300002:
        case 300005:
        case 300006: return FireType::GunEmplacement;
        case 300003:
        case 300004: return FireType::Bunker;
        case 300007:
        case 300008: return FireType::PickUp;
        case 300009:
        case 300010: return FireType::ArmouredCar;
        // A further unit that is not a ship needs its own case above, or it counts as a ship.
        default: return FireType::Ship;
    }
}

Ref<EffectLayout> getFireFx(ShipType type) {
    if (type == ShipType::Carrier) return make<EffectLayout>("fx/fighting_bullte_feiji");
    if (type == ShipType::Cruiser) return make<EffectLayout>("fx/fighting_bullte_daodan");
    return make<EffectLayout>("fx/fighting_bullte_huopao");
}

}  // namespace zorvy::BattleEffect
