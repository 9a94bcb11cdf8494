/*
 * Points at a spot from one of four sides, by showing that side's panel and playing the pointing
 * frames.
 */
#include "components/effects/guideEffectView.h"

#include <fmt/format.h>

namespace zorvy {

namespace {
constexpr int kDirections = 4;
constexpr FrameRange kPointing{0, 58};
}  // namespace

guideEffectView::guideEffectView() : EffectView("effect/frame_EffectNovice_boot") {}

void guideEffectView::playAni(int handIndex) {
    // 0 becomes 1 and 9 becomes 4, so exactly one panel shows.
    handIndex = std::clamp(handIndex, 1, kDirections);
    for (int i = 1; i <= kDirections; ++i) node(fmt::format("Panel_{}", i)).setVisible(i == handIndex);
    playByName(kPointing, true);
}

}  // namespace zorvy
