#pragma once

// Events about the screen framework.

namespace zorvy {
class BaseLogic;
}  // namespace zorvy

namespace zorvy::event {

struct VIEW_STACK_PUSH {
    BaseLogic* view = nullptr;
};

struct VIEW_STACK_POP {
    BaseLogic* view = nullptr;
};

struct EffectLevel {
    int level = 2;  ///< 1 low, 2 high.
};

/// Closes every screen above the main view at once.
struct MenuOpt_ClearVO {};

/// A screen has opened, or has finished closing.
struct ViewOpt {
    enum class Kind { openview, realclose };
    Kind kind = Kind::openview;
};

/// A screen enters or leaves the screen stack.
struct View_State {
    bool entered = false;
};

/// View_State, for the screens that ask for main-menu events.
struct MenuOpt_State {
    bool entered = false;
};

struct PartsComp_Effect {
    enum class Kind { pieceFxPre, pieceFxMoveEnd, partsCompFxEnd, clear };
    Kind kind = Kind::pieceFxPre;
};

struct Grab_SwallowTouches {
    bool swallow = false;
};

struct GlobalBCView {
    enum class Kind { update, exit };
    Kind kind = Kind::update;
};

struct MainScene_PlayCar2 {
    enum class Kind { pieceFxPre };
    Kind kind = Kind::pieceFxPre;
};

}  // namespace zorvy::event
