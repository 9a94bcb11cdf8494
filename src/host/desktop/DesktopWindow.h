#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/Signal.h"
#include "engine/render/DrawList.h"
#include "host/Window.h"
#include "host/desktop/GlSurface.h"

union SDL_Event;

namespace zorvy {

/// The game's window on a desktop: shows the scene, and hands mouse and keyboard to the engine's input. It outlives
/// every Run, and serves one at a time.
class DesktopWindow : public Window {
public:
    static Result<std::unique_ptr<DesktopWindow>> open(const WindowOptions& options);

    /// Becomes the Window of a new Run.
    void install(Run& run);
    /// Hands on what the player did since the last call; closing the window asks the AppLifecycle to quit.
    void pollEvents();
    /// Draws the scene and shows it, which waits for the display where that is possible.
    void present();

    /// The last frame shown, for statistics.
    const DrawList& getDrawList() const { return list_; }

private:
    explicit DesktopWindow(std::unique_ptr<GlSurface> surface);

    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void compose(std::string_view text);
    void followFrameSize();
    void setTextInput(const std::optional<Rect>& box);
    float getPixelsPerPoint() const;
    Vec2 pointToScene(int x, int y) const;

    std::unique_ptr<GlSurface> surface_;
    DrawList list_;
    Subscription textInput_;
    /// When the frame last changed its size, until the scene has followed.
    std::optional<std::uint64_t> resizedAt_;
    bool composing_ = false;
};

}  // namespace zorvy
