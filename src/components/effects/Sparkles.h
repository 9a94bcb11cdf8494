// Short-lived or endless light beside a node. Each returns the node that it has made; remove that to end it early.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace zorvy {

/// Six stars that twinkle over the shop button.
Node& EffectBtnShop(Node& button);
/// Half a second of rays and a swelling copy of the icon, which is a sprite or a button.
Node& EffectActived(Node& icon);
/// The burst over the winner's slot of a final. At its height `cbOnS1` fills the slot, and `bgHead` fades in.
Node& EffectTournamentFinal(Node& slot, Node& bgHead, const Sprite& picWin, std::function<void()> cbOnS1);

}  // namespace zorvy
