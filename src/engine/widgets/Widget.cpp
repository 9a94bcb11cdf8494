/*
 * Ties a node to its Clickable, which holds the enabled state, and calls lookChanged() only when
 * brightness really changes.
 */
#include "engine/widgets/Widget.h"

namespace zorvy {

Widget::Widget() : clickable_(Clickable::of(*this)) {
    clickable_->setOwner(*this);
    setAnchorPoint({0.5, 0.5});
}

void Widget::setEnabled(bool enabled) {
    clickable_->setEnabled(enabled);
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    if (std::exchange(bright_, bright) != bright) lookChanged();
}

}  // namespace zorvy
