#pragma once

#include "ui/screen/BaseLogic.h"

namespace zorvy {

/// Gives a screen of which at most one is open `show`, `find` and `hide`. The screen stays off the stack, so it covers
/// nothing and closes nothing but itself, unless it declares `kStacked` as true.
template <class Screen>
class SoleScreen {
public:
    static constexpr bool kStacked = false;

    /// The open screen, or null.
    static Screen* find() {
        Screen* screen = Slot::get().screen.get();
        return screen && screen->isOpen() ? screen : nullptr;
    }

    /// Opens it on its layer; an open one is left as it is.
    template <class... Args>
    static Screen& show(Args&&... args) {
        if (Screen* screen = find()) return *screen;
        const Ref<Screen> screen = make<Screen>(std::forward<Args>(args)...);
        Slot::get().screen = screen;
        screen->openView(Screen::kStacked ? nullptr : &SceneHelper::get().getLayer(screen->viewLevel));
        return *screen;
    }

    static void hide() {
        if (Screen* screen = find()) screen->closeAtOnce();
    }

private:
    struct Slot : Service<Slot> {
        Weak<Screen> screen;
    };
};

}  // namespace zorvy
