/*
 * Connects an SDL window with the engine: events become input calls, and the recorded scene is
 * rendered to the window's surface. Each poll empties the event queue first and only then lets the
 * scene follow a changed frame size. Mouse positions arrive in window points and are converted to
 * frame pixels and then to scene coordinates, while the text input box goes the opposite way. A
 * flag for a running composition is shared by the text and key handling, so that keys meant for an
 * input method don't reach the game.
 */
#include "host/desktop/DesktopWindow.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "host/AppLifecycle.h"
#include "host/Clipboard.h"

namespace zorvy {
namespace {

/// A new scale rasterises every picture again, so the scene follows only once the player stops dragging the frame.
constexpr std::uint64_t kResizeRestMs = 150;

// Covers only the editing and navigation keys. Typed characters arrive as SDL_TEXTINPUT events
// instead.
std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

Result<std::unique_ptr<DesktopWindow>> DesktopWindow::open(const WindowOptions& options) {
    Result<std::unique_ptr<GlSurface>> surface = GlSurface::open(options);
    if (!surface) return surface.error();
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(*surface)));
}

// The base class is initialised before the members, so surface still holds the window when its
// frame size is read.
DesktopWindow::DesktopWindow(std::unique_ptr<GlSurface> surface)
    : Window(surface->getFrameSize()), surface_(std::move(surface)) {}

void DesktopWindow::install(Run& run) {
    run.provide<Window>(*this);
    // The frame may have changed its size, and text input may have been left on, before this Run
    // began.
    resize(surface_->getFrameSize());
    setTextInput(std::nullopt);
    textInput_ = run.get<Input>().textInputChanged.connect([this](std::optional<Rect> box) { setTextInput(box); });
}

void DesktopWindow::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    followFrameSize();
}

void DesktopWindow::present() {
    if (SDL_GetWindowFlags(surface_->getWindow()) & SDL_WINDOW_MINIMIZED) return;
    list_.recordScene();
    // The frame's present size is used even while the scene still waits for a resize to settle.
    const FrameSize frame = surface_->getFrameSize();
    surface_->getRenderer().render(list_, frame.width, frame.height);
    SDL_GL_SwapWindow(surface_->getWindow());
}

void DesktopWindow::handle(const SDL_Event& event) {
    Input& input = Input::get();
    switch (event.type) {
        case SDL_QUIT: AppLifecycle::get().quit(); break;
        case SDL_WINDOWEVENT:
            // Each further change restarts the waiting time in followFrameSize().
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resizedAt_ = SDL_GetTicks64();
            // The button may be released over another program, so the touch is ended here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.touchCancelled();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchBegan(pointToScene(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchEnded(pointToScene(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.touchMoved(pointToScene(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input.wheelTurned(pointToScene(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN: handleKey(event); break;
        case SDL_TEXTINPUT:
            // Committed text ends the composition, and the keys belong to the game again.
            composing_ = false;
            input.textEntered(event.text.text);
            break;
        case SDL_TEXTEDITING: compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            compose(event.editExt.text);
            // SDL allocates the text of this event and leaves it to the receiver to free.
            SDL_free(event.editExt.text);
            break;
    }
}

void DesktopWindow::compose(std::string_view text) {
    // An empty text means that the composition was ended or abandoned.
    composing_ = !text.empty();
    Input::get().textComposed(text);
}

void DesktopWindow::handleKey(const SDL_Event& event) {
    // While an input method is composing, the keys are its own.
    if (composing_) return;
    // Pasted text takes the same way as typed text. Key repeats are not filtered here.
    if (isPaste(event.key.keysym)) return Input::get().textEntered(Clipboard::get().text());
    const std::optional<Key> key = toKey(event.key.keysym.sym);
    // A held Escape must not close one screen after another.
    const bool isUnwantedRepeat = event.key.repeat && (key == Key::Back || key == Key::Enter);
    if (key && !isUnwantedRepeat) Input::get().keyPressed(*key);
}

void DesktopWindow::followFrameSize() {
    // After changes at 1000 ms and 1100 ms, the scene follows at the first poll from 1250 ms on.
    if (resizedAt_ && SDL_GetTicks64() - *resizedAt_ < kResizeRestMs) return;
    resizedAt_.reset();
    // The sizes are compared at each poll outside the waiting time, so a change without an event
    // is noticed too.
    if (const FrameSize frame = surface_->getFrameSize(); frame != getFrameSize()) resize(frame);
}

void DesktopWindow::setTextInput(const std::optional<Rect>& box) {
    // A composition left over from the previous box would otherwise go on blocking the keys.
    composing_ = false;
    if (!box) return SDL_StopTextInput();
    // SDL wants window points with y pointing down. In the scene the top edge has the larger y, so
    // the corners are top left and bottom right.
    const Vec2 topLeft = toFrame({box->x, box->top()}) / getPixelsPerPoint();
    const Vec2 extent = toFrame({box->right(), box->y}) / getPixelsPerPoint() - topLeft;
    const SDL_Rect area{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
                        static_cast<int>(extent.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

// A frame 1600 pixels wide in a window of 800 points gives 2, and a mouse at x = 100 is then at
// pixel 200. A width of 0 counts as 1 to avoid dividing by zero.
float DesktopWindow::getPixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(surface_->getWindow(), &points, nullptr);
    return static_cast<float>(surface_->getFrameSize().width) / std::max(points, 1);
}

Vec2 DesktopWindow::pointToScene(int x, int y) const {
    return toScene(Vec2{x, y} * getPixelsPerPoint());
}

}  // namespace zorvy
