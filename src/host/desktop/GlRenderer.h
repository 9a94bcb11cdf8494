#pragma once

#include <memory>
#include <unordered_map>

#include "base/Result.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace zorvy {

struct Batch;

/// Draws draw lists with OpenGL ES 2. Its context must be current for as long as it lives. Once it has a texture's
/// pixels, main memory no longer holds them; it reads them back on request, and gives them back when it goes.
class GlRenderer : public Renderer, public TextureDevice {
public:
    static Result<std::unique_ptr<GlRenderer>> create();
    ~GlRenderer() override;

    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void render(const DrawList& list, int frameWidth, int frameHeight) override;
    Image renderToImage(const DrawList& list, int frameWidth, int frameHeight) override;
    Image read(Texture& texture, int x, int y, int width, int height) override;
    void take(Texture& texture) override;

private:
    /// The device's copy of a texture.
    struct Upload {
        std::weak_ptr<Texture> source;
        unsigned name = 0;
    };

    /// A linked shader program and its uniforms.
    struct Program {
        unsigned name = 0;
        int projection = -1;
        int alphaThreshold = -1;
    };

    /// Where a list is drawn. Textures and images have their top row first, the display its bottom row.
    struct Target {
        int width = 0;
        int height = 0;
        bool topRowFirst = false;
    };

    static Result<Program> link(const char* defines);
    GlRenderer(Program colorProgram, Program maskProgram);

    void deleteCanvas();
    void dropDeadTextures();
    void uploadTextures(const DrawList& list);
    void upload(Texture& texture);
    /// Makes a paste that copies from another texture.
    void copy(const Texture::Paste& paste, unsigned into);
    void draw(const DrawList& list, const Target& target, float clearAlpha);
    void drawQuads(const Batch& batch) const;

    Program colorProgram_;
    Program maskProgram_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::unordered_map<const Texture*, Upload> uploads_;
    /// What pictures are drawn into, kept from one to the next of the same size as a window keeps its frame.
    unsigned canvas_ = 0;
    unsigned canvasStencil_ = 0;
    struct {
        int width = 0;
        int height = 0;
    } canvasSize_;
};

}  // namespace zorvy
