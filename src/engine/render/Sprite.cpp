/*
 * Shows one shared frame stretched over the node's box. Names and new images end up in setFrame,
 * which swaps the frame and may resize the node. Drawing and pixel lookup both go through
 * getPictureBox, so a flipped sprite is hit where it is seen.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace zorvy {

Sprite::Sprite() {
    setAnchorPoint({0.5, 0.5});
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    if (name.empty()) return setFrame(nullptr);
    if (auto frame = TextureCache::get().getFrame(name)) setFrame(std::move(frame));
}

const std::string& Sprite::getPictureName() const {
    static const std::string kNone;
    return frame_ ? frame_->getName() : kNone;
}

void Sprite::setFrame(std::shared_ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    if (frame_ && takesSizeOfPicture()) setContentSize(frame_->getSize());
}

void Sprite::setImage(Image image) {
    if (image.pixels.empty()) return setFrame(nullptr);
    const Size size{image.width, image.height};
    // An image of equal size is swapped in place only if no other owner holds the unnamed frame,
    // since sharers would change too. A null frame has a use count of 0 and stops here.
    if (frame_.use_count() == 1 && frame_->getName().empty() && frame_->getSize() == size) {
        if (Texture& texture = *frame_->getRegion().texture; !texture.drawing()) {
            return texture.replacePixels(std::move(image));
        }
    }
    setFrame(std::make_shared<SpriteFrame>(TextureRegion{std::make_shared<Texture>(std::move(image))}, size));
}

Color Sprite::getPixel(Vec2 local) const {
    const Rect box = getPictureBox();
    // With a width of 100 flipped, x = 30 gives (30 - 100) / -100 = 0.7.
    const float fromLeft = (local.x - box.x) / box.width;
    const float fromTop = (box.top() - local.y) / box.height;
    const bool inside = fromLeft >= 0 && fromLeft < 1 && fromTop >= 0 && fromTop < 1;
    return frame_ && inside ? frame_->getRegion().colorAt(fromLeft, fromTop) : Color{0, 0, 0, 0};
}

Rect Sprite::getPictureBox() const {
    const auto [width, height] = getContentSize();
    return {flippedX_ ? width : 0, flippedY_ ? height : 0, flippedX_ ? -width : width, flippedY_ ? -height : height};
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    if (frame_) list.addFrame(*frame_, state.transform, getPictureBox(), {state.color, blend_, state.grey});
}

}  // namespace zorvy
