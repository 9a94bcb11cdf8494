// The effects that only play: `openEffect(node("aniNode"), Effect::frame_Effectbtnzhengzhan);`
#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

/// Those that "fill" take the size of the node that they are opened into, if it has one.
enum class Effect {
    frame_EffectBattle_choose,  ///< Rings on the current campaign.
    frame_Effectbtnzhengzhan,   ///< The glow of a fight button; fills.
    frame_rank1,                ///< The shine on a ranking's first three rows; fills.
    frame_rank2,
    frame_rank3,
    EffectPlayerCreat_choosehead_anim,   ///< A sea fight on the horizon of a whole page.
    EffectPlayerCreat_choosehead_anim1,  ///< A glint that crosses a title or a button; fills.
    EffectPlayerCreat_choosehead_anim2,  ///< Searchlights and drifting embers over a whole page.
    EffectPlayerCreat_choosehead_anim3,  ///< The glowing edge of the chosen portrait; fills.
    EffectPlayerCreat_choosehead_anim4,  ///< The glint that crosses the chosen portrait; fills.
    EffectSuperDoubleFind,               ///< One flash on a reward icon.
    frame_Effectyayun,                   ///< Four corners that flash once; fills. `replay` shows them again.
    BaseSceneView_1Node,                 ///< A turning propeller.
    mainsceneanim,                       ///< A lorry that drives 400 to the right now and then.
    mainsceneanim1,                      ///< An aeroplane that crosses the window.
    mainsceneanim2,                      ///< A flight of white birds that crosses the window.
    mainsceneanim3,                      ///< A car that drives 400 to the left; `replay` sends it off at once.
    sea_anim,                            ///< Swells, glints and gulls over the sea of a whole page.
};

/// Opens the effect in the middle of the node. It closes with the screen that the node belongs to.
EffectView& openEffect(Node& parent, Effect effect);

}  // namespace zorvy
