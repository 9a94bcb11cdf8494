#pragma once

#include <optional>
#include <string_view>

#include "engine/art/Picture.h"
#include "engine/render/Sprite.h"

namespace zorvy {

/// A picture whose corners keep their size while its edges and middle stretch over the node's size. Unlike a plain
/// sprite it keeps its size, once it has one, when the picture changes.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    explicit NineSlice(std::string_view picture);
    NineSlice(std::string_view picture, Size size);

    /// Overrides the picture's own insets. With neither, the outer thirds are kept.
    void setInsets(std::optional<SliceInsets> insets) { insets_ = insets; }

protected:
    void draw(DrawList& list, const DrawState& state) override;
    bool takesSizeOfPicture() const override { return getContentSize() == Size{}; }

private:
    std::optional<SliceInsets> insets_;
};

/// Draws `frame` as a nine-slice over `box`. Borders that do not fit are shrunk alike.
void drawNineSlice(DrawList& list, SpriteFrame& frame, const SliceInsets& insets, const Rect& box,
                   const DrawState& state, Blend blend = kBlendNormal);

}  // namespace zorvy
