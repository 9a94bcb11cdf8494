#pragma once

#include <optional>

#include "base/Signal.h"
#include "engine/layout/LayoutBox.h"

namespace zorvy {

/// The component of a layout's root that arranges its nodes: at first, and again at the end of each frame in which a
/// text, a picture, the root or the window has changed its size.
class LayoutFlow : public Object {
public:
    /// Gives the root its size, and arranges the rest.
    void start(LayoutBox root);
    void arrange();
    /// Arranges the nodes now where the end of a frame would, even while the root is hidden: a hidden root waits to be
    /// shown, which a picture taken of it meanwhile cannot.
    void catchUp();

private:
    void followChanges();

    std::optional<LayoutBox> root_;
    Size arrangedSize_;
    Size window_;
    Subscription frames_;
};

}  // namespace zorvy
