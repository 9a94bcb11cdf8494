#pragma once

#include <memory>

#include "base/Color.h"
#include "engine/render/Image.h"

namespace zorvy {

class DrawList;

/// What a quad is filled from: either pixels in main memory, or a recorded drawing that the renderer turns into
/// pixels on first use. It knows no graphics device; a renderer keeps its own copy up to date.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A band of pixel rows, `end` excluded.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    explicit Texture(Image pixels);
    /// Keeps the pixels of the textures that the drawing uses, until it is gone.
    explicit Texture(std::shared_ptr<const DrawList> drawing);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// Empty for a recorded drawing.
    const Image& pixels() const { return pixels_; }
    const DrawList* drawing() const { return drawing_.get(); }

    /// Copies `image` to (x, y) and repeats its edge pixels once around it, so that filtering never picks up a
    /// neighbour. The image and that border must fit.
    void pasteWithBorder(const Image& image, int x, int y);

    /// Takes new pixels of the same size.
    void replacePixels(Image pixels);

    /// The rows changed since the last call.
    Rows takeChangedRows();

    /// Frees the pixels of a texture that nothing may draw again, such as a page that its atlas has left, unless a
    /// recorded drawing still draws from them. A renderer then drops its copy too.
    void release();
    bool isReleased() const { return released_; }

private:
    int width_;
    int height_;
    Image pixels_;
    std::shared_ptr<const DrawList> drawing_;
    Rows changed_;
    /// How many recorded drawings use this texture.
    int drawingsUsing_ = 0;
    bool released_ = false;
};

/// A rectangle of a texture. (u0, v0) is its top left corner and (u1, v1) its bottom right, from 0 to 1.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;

    float u(float share) const { return u0 + (u1 - u0) * share; }
    float v(float shareFromTop) const { return v0 + (v1 - v0) * shareFromTop; }

    /// A copy of the region's pixels; empty for a recorded drawing or a released texture.
    Image copyPixels() const;
    /// The colour at these shares of the width, and of the height from the top; clear for a released texture.
    Color colorAt(float shareFromLeft, float shareFromTop) const;
};

}  // namespace zorvy
