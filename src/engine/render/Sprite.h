#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Blend.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace zorvy {

class SpriteFrame;

/// A picture, anchored at its centre and stretched over the node's size. Setting a picture gives the node that
/// picture's size.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);

    /// An empty name shows nothing. With a missing picture the sprite stays as it was.
    void setPicture(std::string_view name);
    const std::string& getPictureName() const;
    void setFrame(std::shared_ptr<SpriteFrame> frame);
    const std::shared_ptr<SpriteFrame>& getFrame() const { return frame_; }
    /// Shows pixels that no name stands for, such as a frame of a video; a pixel is a design unit.
    void setImage(Image image);

    /// Mirrors the picture, and not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlend(Blend blend) { blend_ = blend; }
    Blend getBlend() const { return blend_; }

    /// The picture's colour at a point of the node's own space; transparent outside.
    Color getPixel(Vec2 local) const;

protected:
    void draw(DrawList& list, const DrawState& state) override;
    virtual bool takesSizeOfPicture() const { return true; }
    /// The node's box, with a negative width or height where it is flipped.
    Rect getPictureBox() const;

private:
    std::shared_ptr<SpriteFrame> frame_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace zorvy
