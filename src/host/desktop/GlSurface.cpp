/*
 * Opens an SDL window with an OpenGL ES 2 context and a renderer, and takes them down again.
 * open() goes step by step from SDL's video to the window, the context and the renderer, as each
 * needs the one before. Every handle is stored in the surface as soon as it exists, so that an
 * early return lets the destructor undo just the steps that were done.
 */
#include "host/desktop/GlSurface.h"

#include <SDL.h>
#include <fmt/format.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/DrawList.h"
#include "host/desktop/GlRenderer.h"

namespace zorvy {
namespace {

constexpr FrameSize kSmallestWindow{480, 320};

Error sdlError(std::string_view what) {
    return {fmt::format("{}: {}", what, SDL_GetError())};
}

bool startVideo(bool offscreen) {
    // Override priority also beats a driver chosen in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint is global, and would otherwise send a later window offscreen too.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

/// Drivers put off part of their set-up until something is drawn.
void warmUp(Renderer& renderer) {
    const Rect pixel{0, 0, 1, 1};
    DrawList list;
    list.reset(pixel, 1);
    // One quad is enough, and its image is thrown away.
    list.addBox({}, pixel, {});
    renderer.renderToImage(list, 1, 1);
}

}  // namespace

GlSurface::GlSurface() = default;

Result<std::unique_ptr<GlSurface>> GlSurface::open(const WindowOptions& options) {
    std::unique_ptr<GlSurface> surface(new GlSurface);
#if __has_feature(address_sanitizer)
    // The graphics driver never frees what it sets up, and is unloaded before a suppression could name it.
    const __lsan::ScopedDisabler driverSetUp;
#endif
    surface->hasVideo_ = startVideo(options.offscreen);
    if (!surface->hasVideo_) return sdlError("cannot use the display");
    // With no display SDL falls back on its offscreen driver, and the game would run where nobody can see it.
    const bool fellBack = !options.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
                          std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (fellBack) return Error{"there is no display to open a window on"};

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    // Nothing here uses a depth buffer; masks need only the stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    surface->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                         options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!surface->window_) return sdlError("cannot open a window");
    if (!options.offscreen) SDL_SetWindowMinimumSize(surface->window_, kSmallestWindow.width, kSmallestWindow.height);

    surface->context_ = SDL_GL_CreateContext(surface->window_);
    if (!surface->context_) return sdlError("cannot use OpenGL ES 2");
    // An offscreen surface has no screen refresh to wait for.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);

    Result<std::unique_ptr<GlRenderer>> renderer = GlRenderer::create();
    if (!renderer) return renderer.error();
    surface->renderer_ = std::move(*renderer);
    warmUp(*surface->renderer_);
    return surface;
}

GlSurface::~GlSurface() {
    // The renderer's destructor still makes OpenGL calls, so it goes while the context is current.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (hasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer& GlSurface::getRenderer() const {
    return *renderer_;
}

FrameSize GlSurface::getFrameSize() const {
    FrameSize frame;
    // In pixels, which on a high-DPI screen outnumber the points that the window was opened with.
    SDL_GL_GetDrawableSize(window_, &frame.width, &frame.height);
    return frame;
}

}  // namespace zorvy
