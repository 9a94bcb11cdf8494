#pragma once

#include "engine/input/Clickable.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// Base of the nodes that handle their own touches. Anchored at its centre. Handlers are set as on any node, with
/// `setOnClick` and `setOnTouch`, and `setTouchEnabled` switches touches off without changing the look.
class Widget : public Node, private Clickable::Owner {
public:
    /// Sets both whether it takes touches and whether it looks so.
    void setEnabled(bool enabled);
    bool isEnabled() const { return clickable_->isEnabled(); }
    /// The look alone: a widget that is not bright is drawn as disabled.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    bool isPressed() const { return pressed_; }

protected:
    Widget();

    Clickable& getClickable() const { return *clickable_; }
    virtual void lookChanged() {}

private:
    void pressChanged(bool pressed) override { pressed_ = pressed; }

    Ref<Clickable> clickable_;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace zorvy
