/*
 * Cuts the box and the picture at matching places along each axis and draws the up to nine cells
 * between the cuts. NineSlice only chooses the insets and the box; drawNineSlice does the work and
 * can serve other callers without a node.
 */
#include "engine/render/NineSlice.h"

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"

namespace zorvy {
namespace {

/// The four cuts along one axis: where they lie in the box, and as shares of the picture.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> share;
};

// A box of 100 with a picture of 30 and insets of 10 is cut at 0, 10, 90 and 100, with shares 0,
// 1/3, 2/3 and 1. In a box of 15 the borders shrink by 0.75 and meet at 7.5. A negative length
// turns fit negative, so the insets still point inwards in a mirrored box.
Cuts cut(float start, float length, float pictureLength, float lowInset, float highInset) {
    const float borders = lowInset + highInset;
    const float fit = std::copysign(borders > std::abs(length) ? std::abs(length) / borders : 1.f, length);
    return {{start, start + lowInset * fit, start + length - highInset * fit, start + length},
            {0, lowInset / pictureLength, 1 - highInset / pictureLength, 1}};
}

}  // namespace

NineSlice::NineSlice(std::string_view picture) {
    setPicture(picture);
}

NineSlice::NineSlice(std::string_view picture, Size size) : NineSlice(picture) {
    setContentSize(size);
}

void NineSlice::draw(DrawList& list, const DrawState& state) {
    if (!getFrame()) return;
    SpriteFrame& frame = *getFrame();
    const Size third = frame.getSize() * (1.f / 3);
    // The node's own insets win over the picture's, and the thirds apply only when both are
    // missing.
    const SliceInsets insets =
        insets_.value_or(frame.getSlice().value_or(SliceInsets{third.width, third.height, third.width, third.height}));
    drawNineSlice(list, frame, insets, getPictureBox(), state, getBlend());
}

void drawNineSlice(DrawList& list, SpriteFrame& frame, const SliceInsets& insets, const Rect& box,
                   const DrawState& state, Blend blend) {
    if (!list.isInView(state.transform, box)) return;
    const Cuts xs = cut(box.x, box.width, frame.getSize().width, insets.left, insets.right);
    const Cuts ys = cut(box.y, box.height, frame.getSize().height, insets.bottom, insets.top);
    const TextureRegion& region = frame.getRegion();
    const Paint paint{state.color, blend, state.grey};

    // Neighbours get the very same corners, so no seam opens between them.
    const auto corner = [&](int column, int row) {
        return Corner{state.transform.apply(Vec2{xs.position[column], ys.position[row]}),
                      {xs.share[column], ys.share[row]}};
    };
    for (int row = 0; row < 3; ++row) {
        // Cells without extent are left out, as with an inset of zero or a middle squeezed away by
        // the borders.
        if (ys.position[row] == ys.position[row + 1]) continue;
        for (int column = 0; column < 3; ++column) {
            if (xs.position[column] == xs.position[column + 1]) continue;
            list.addQuad(
                &region,
                {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)},
                paint);
        }
    }
}

}  // namespace zorvy
