#pragma once

#include <memory>
#include <vector>

#include "base/Color.h"
#include "engine/render/Image.h"

namespace zorvy {

class DrawList;
class Texture;

/// A graphics device that keeps a copy of a texture's pixels, which the texture then no longer holds itself.
class TextureDevice {
public:
    virtual ~TextureDevice() = default;
    /// The device's copy of that rectangle, `y` counted from the top, with every change that it has not taken yet.
    virtual Image read(Texture& texture, int x, int y, int width, int height) = 0;
    /// Takes its copy at once, rather than when the texture is next drawn, so that a frame that makes several large
    /// pictures holds only one of them in main memory at a time.
    virtual void take(Texture& texture) = 0;

    /// The device that new pictures go to at once; null when there is none yet.
    static TextureDevice* current() { return current_; }

protected:
    static void setCurrent(TextureDevice* device) { current_ = device; }

private:
    static inline TextureDevice* current_ = nullptr;
};

/// What a quad is filled from: either pixels, or a recorded drawing that the renderer turns into pixels on first use.
/// It knows no graphics device. Its pixels are held in main memory until a renderer has taken a copy of them; after
/// that, whatever reads them (repacking, a hit test on a transparent pixel, halving) has them read back.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A band of pixel rows, `end` excluded.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    /// An image to be copied to (x, y), with its edge pixels repeated once around it; or else a rectangle of
    /// another texture, border and all, whose top left pixel `from` gives.
    struct Paste {
        Image image;
        int x = 0;
        int y = 0;
        std::shared_ptr<Texture> source;
        int fromX = 0;
        int fromY = 0;
        int width = 0;
        int height = 0;
        /// The image has its border already, and goes to (x, y) as it is.
        bool bordered = false;
    };

    explicit Texture(Image pixels);
    /// Keeps the pixels of the textures that the drawing uses, until it is gone.
    explicit Texture(std::shared_ptr<const DrawList> drawing);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Fully transparent, with no pixels made until something reads them: an atlas page, which a renderer fills from
    /// the pictures pasted into it.
    static std::shared_ptr<Texture> blank(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const DrawList* drawing() const { return drawing_.get(); }

    /// Copies `image` to (x, y) and repeats its edge pixels once around it, so that filtering never picks up a
    /// neighbour. The image and that border must fit.
    void pasteWithBorder(Image image, int x, int y);

    /// Copies that rectangle of another texture to (x, y), in the graphics driver when the source is there:
    /// repacking an atlas thus never brings its pages back into main memory. The source is kept until the copy is
    /// made.
    void copyFrom(std::shared_ptr<Texture> source, int fromX, int fromY, int width, int height, int x, int y);

    /// Takes new pixels of the same size.
    void replacePixels(Image pixels);

    /// A copy of that rectangle, `y` counted from the top, which must lie inside; empty for a recorded drawing or a
    /// released texture.
    Image readPixels(int x, int y, int width, int height);
    /// Brings the pixels back into main memory at once, for many reads in a row, until `dropHeldPixels`.
    void holdPixels();
    /// Lets go of the pixels in main memory if a device keeps a copy.
    void dropHeldPixels();
    /// Whether the pixels are in main memory.
    bool holdsPixels() const { return !pixels_.pixels.empty(); }

    /// Frees the pixels of a texture that nothing may draw again, such as a page that its atlas has left, unless a
    /// recorded drawing still draws from them. A renderer then drops its copy too.
    void release();
    bool isReleased() const { return released_; }

    // For renderers.

    /// What the device's copy lacks: all of the held pixels, when it has none or they were replaced; otherwise the
    /// rows of the held pixels that changed. Then the pastes since it last took them. A device that has no copy yet
    /// and is given no pixels starts from a transparent one.
    struct Changes {
        /// The pixels in main memory, if any.
        const Image* held = nullptr;
        bool whole = false;
        Rows rows;
        std::vector<Paste> pastes;
    };
    Changes takeChanges(TextureDevice& device);
    /// Once the device has taken the changes: the pixels in main memory are freed, and reads go to the device.
    void handOver(TextureDevice& device);
    /// The device goes away, and gives its copy back.
    void takeBack(const TextureDevice& device, Image pixels);
    TextureDevice* device() const { return device_; }
    /// The device has made a copy of this texture that a paste asked for.
    void copied();

private:
    /// Makes the pixels in main memory from the pastes, or from the device.
    void bringBack();
    /// Into the held pixels.
    void applyPastes();
    /// The paste whose image holds that whole rectangle, if any.
    const Paste* findPaste(int x, int y, int width, int height) const;
    void dropPastes();
    void markChanged(Rows rows);

    int width_;
    int height_;
    Image pixels_;
    std::shared_ptr<const DrawList> drawing_;
    /// Pastes that neither the held pixels nor the device's copy have yet.
    std::vector<Paste> pastes_;
    /// The rows of the held pixels that the device's copy lacks.
    Rows changed_;
    /// Whether the device's copy must be made afresh from the held pixels.
    bool replaced_ = true;
    TextureDevice* device_ = nullptr;
    /// How many recorded drawings use this texture, and how many copies into other textures wait to be made.
    int drawingsUsing_ = 0;
    int copiesWaiting_ = 0;
    bool released_ = false;
    bool releaseWhenCopied_ = false;
};

/// Copies the image into the target at (x, y) and repeats its edge pixels once around it.
void pasteWithBorder(const Image& image, Image& target, int x, int y);
/// The image with its edge pixels repeated once around it.
Image withBorder(const Image& image);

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
