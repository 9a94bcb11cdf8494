/*
 * Opens ready-made effects from a table, so that an effect which just plays needs no class of its
 * own. openEffect finds the row, resolves the name of its layout, fits the view to the node if the
 * row asks for it, and opens it. From there on EffectView plays it by the row's Playback.
 */
#include "components/effects/Effects.h"

#include "engine/layout/Layout.h"
#include "ui/screen/ChannelLayout.h"

namespace zorvy {
namespace {

using enum Effect;
using enum Playback::Mode;

constexpr std::string_view kRoleFolder = "campChoose/";

struct Row {
    Effect effect;
    std::string_view layout;
    Playback playback;
    bool fills = false;
};

// Every Effect must have a row here, since the result of the lookup is used straight away; the
// order of the rows is free. A row without a range plays the whole timeline: mainsceneanim1 does
// so at .5 s and again at 15 and 30 s.
constexpr Row kEffects[] = {
    {frame_EffectBattle_choose, "effect/frame_EffectBattle_choose", {Loops, FrameRange{31, 191}}},
    {frame_Effectbtnzhengzhan, "effect/frame_Effectbtnzhengzhan", {Loops, FrameRange{0, 26}}, true},
    {frame_rank1, "effect/frame_rank1", {Loops, FrameRange{0, 57}}, true},
    {frame_rank2, "effect/frame_rank2", {Loops, FrameRange{0, 57}}, true},
    {frame_rank3, "effect/frame_rank3", {Loops, FrameRange{0, 57}}, true},
    {EffectPlayerCreat_choosehead_anim, "campChoose/PlayerCreat_choosehead_anim", {Loops, FrameRange{0, 105}}},
    {EffectPlayerCreat_choosehead_anim1,
     "campChoose/PlayerCreat_choosehead_anim1",
     {.mode = Once, .replayEvery = 2},
     true},
    {EffectPlayerCreat_choosehead_anim2, "campChoose/PlayerCreat_choosehead_anim2", {Loops, FrameRange{0, 105}}},
    {EffectPlayerCreat_choosehead_anim3,
     "campChoose/PlayerCreat_choosehead_anim3",
     {Loops, FrameRange{0, 105}, .6f},
     true},
    {EffectPlayerCreat_choosehead_anim4,
     "campChoose/PlayerCreat_choosehead_anim4",
     {.mode = Once, .speed = .5f, .replayEvery = 2.5f},
     true},
    {EffectSuperDoubleFind, "effect/frame_EffectPartsPieceUsed", {Once}},
    {frame_Effectyayun, "effect/frame_Effectyayun", {Once}, true},
    {BaseSceneView_1Node, "mainView/BaseSceneView_1Node", {Loops, FrameRange{0, 4}, .45f, .5f}},
    {mainsceneanim, "effect/mainsceneanim", {.mode = Once, .delay = .3f, .replayEvery = 25}},
    {mainsceneanim1, "effect/mainsceneanim1", {.mode = Once, .delay = .5f, .replayEvery = 15}},
    {mainsceneanim2, "effect/mainsceneanim2", {.mode = Once, .delay = .5f, .replayEvery = 20}},
    {mainsceneanim3, "effect/mainsceneanim3", {.mode = Once, .delay = 1, .replayEvery = 30}},
    {sea_anim, "effect/sea_anim", {Loops, FrameRange{0, 360}, .6f}},
};

/// An edition may bring role-creation effects of its own, in a folder named after its channel.
std::string layoutOf(const Row& row) {
    // "campChoose/PlayerCreat_choosehead_anim" is passed on as "campChoose" and
    // "PlayerCreat_choosehead_anim"; layouts in other folders keep their full path.
    if (row.layout.starts_with(kRoleFolder)) return channelLayout("campChoose", row.layout.substr(kRoleFolder.size()));
    return std::string(row.layout);
}

}  // namespace

EffectView& openEffect(Node& parent, Effect effect) {
    const Row& row = *std::ranges::find(kEffects, effect, &Row::effect);
    const Ref<EffectView> view = make<EffectView>(layoutOf(row), row.playback);
    // The new size is set and laid out before opening, because opening may start the play at once.
    // When the parent's box is empty, the layout keeps its own size.
    if (row.fills && !parent.getLocalBox().empty()) {
        view->getView().setContentSize(parent.getContentSize());
        reflow(view->getView());
    }
    view->openView(&parent);
    return *view;
}

}  // namespace zorvy
