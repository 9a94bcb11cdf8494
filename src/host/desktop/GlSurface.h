#pragma once

#include <memory>
#include <string>

#include "base/Result.h"
#include "host/Window.h"

struct SDL_Window;

namespace zorvy {

class GlRenderer;
class Renderer;

struct WindowOptions {
    std::string title = "Zorvy";
    /// In the desktop's points; a high-DPI screen gives more pixels.
    FrameSize size;
    /// Needs no display.
    bool offscreen = false;
};

/// An SDL window with an OpenGL ES 2 context, a stencil buffer and a renderer. Only one may exist at a time.
class GlSurface {
public:
    static Result<std::unique_ptr<GlSurface>> open(const WindowOptions& options);
    ~GlSurface();

    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* getWindow() const { return window_; }
    Renderer& getRenderer() const;
    FrameSize getFrameSize() const;

private:
    GlSurface();

    bool hasVideo_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace zorvy
