/*
 * Looks up frames by name and draws them into boxes. drawFitted picks the box and hands over to
 * drawStretched, which sends sliced frames to drawNineSlice.
 */
#include "engine/widgets/Pictures.h"

#include "engine/render/DrawList.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace zorvy {

std::shared_ptr<SpriteFrame> frameNamed(std::string_view picture) {
    return picture.empty() ? nullptr : TextureCache::get().getFrame(picture);
}

void drawStretched(DrawList& list, SpriteFrame* frame, const Rect& box, const DrawState& state) {
    if (!frame || box.empty()) return;
    if (frame->getSlice()) return drawNineSlice(list, *frame, *frame->getSlice(), box, state);
    list.addFrame(*frame, state.transform, box, {state.color, kBlendNormal, state.grey});
}

void drawFitted(DrawList& list, SpriteFrame* frame, const Rect& box, const DrawState& state) {
    if (!frame) return;
    drawStretched(list, frame, frame->getSlice() ? box : keepProportions(frame->getSize(), box, false), state);
}

Rect keepProportions(Size picture, const Rect& box, bool cover) {
    // A picture without area would lead to a division by zero.
    if (picture.width <= 0 || picture.height <= 0) return box;
    const float scaleX = box.width / picture.width;
    const float scaleY = box.height / picture.height;
    // A 200 by 100 picture in a 100 by 100 box has scales 0.5 and 1: the smaller gives 100 by 50
    // inside it, the larger 200 by 100 over it.
    const Size size = picture * (cover ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY));
    const Vec2 corner = box.center() - size.center();
    return {corner.x, corner.y, size.width, size.height};
}

}  // namespace zorvy
