/*
 * Fits a sprite's picture into the node's box. With a fit set, a nine-slice is stretched over the
 * box; no fit or Stretch goes to Sprite::draw; Contain and Cover draw a centred rectangle from
 * keepProportions.
 */
#include "engine/widgets/ImageView.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Pictures.h"

namespace zorvy {

ImageView::ImageView(std::string_view picture, Size box, ImageFit fit) : Sprite(picture), fit_(fit) {
    setContentSize(box);
}

void ImageView::draw(DrawList& list, const DrawState& state) {
    SpriteFrame* frame = getFrame().get();
    if (!frame) return;
    if (fit_ && frame->getSlice()) return drawStretched(list, frame, getLocalBox(), state);
    if (!fit_ || fit_ == ImageFit::Stretch) return Sprite::draw(list, state);

    const bool cover = fit_ == ImageFit::Cover;
    Rect box = keepProportions(frame->getSize(), getLocalBox(), cover);
    // A negative width draws leftwards from the right edge, which mirrors the picture in place.
    if (isFlippedX()) box = {box.right(), box.y, -box.width, box.height};
    if (isFlippedY()) box = {box.x, box.top(), box.width, -box.height};
    // A covering picture overhangs the box: 100 by 50 over 100 by 100 becomes 200 by 100.
    if (cover) list.pushClip(state.transform.apply(getLocalBox()));
    list.addFrame(*frame, state.transform, box, {state.color, getBlend(), state.grey});
    if (cover) list.popClip();
}

}  // namespace zorvy
