/*
 * Keeps items in a line inside the scrolling container. Every change ends in arrange, which drops
 * items that have left the container, sets the inner size and then moves the rest into place.
 */
#include "engine/widgets/ListView.h"

namespace zorvy {

void ListView::insertItem(std::size_t index, Ref<Node> item) {
    // The item needs its parent first, or arrange would erase it from the list.
    getContainer().addChild(item);
    items_.insert(items_.begin() + std::min(index, items_.size()), std::move(item));
    arrange();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) return;
    items_[index]->removeFromParent();
    arrange();
}

void ListView::removeAllItems() {
    for (const Ref<Node>& item : std::exchange(items_, {})) item->removeFromParent();
    arrange();
}

void ListView::setSpacing(float gap, float margin) {
    gap_ = gap;
    margin_ = margin;
    arrange();
}

void ListView::arrange() {
    std::erase_if(items_, [&](const Ref<Node>& item) { return item->getParent() != &getContainer(); });
    const auto lengthOf = [&](const Rect& box) { return isHorizontal() ? box.width : box.height; };
    // The loop adds one gap too many, taken off here: two items of 50, gap 10 and margin 5 give
    // 120.
    float total = 2 * margin_ - gap_;
    for (const Ref<Node>& item : items_) total += lengthOf(item->getBoundingBox()) + gap_;
    setInnerSize(isHorizontal() ? Size(total, 0) : Size(0, total));

    // Read back because it is never less than the view, even when the total is.
    const Size inner = getInnerSize();
    float start = margin_;
    for (const Ref<Node>& item : items_) {
        const Rect box = item->getBoundingBox();
        const float middle = start + lengthOf(box) / 2;
        const Vec2 center =
            isHorizontal() ? Vec2(middle, inner.height / 2) : Vec2(inner.width / 2, inner.height - middle);
        // Moving by the distance between centres works for any anchor point.
        item->setPosition(item->getPosition() + center - box.center());
        start += lengthOf(box) + gap_;
    }
}

void ListView::jumpToItem(std::size_t index) {
    if (index >= items_.size()) return;
    const Rect box = items_[index]->getBoundingBox();
    setContentOffset({margin_ - box.x, getContentSize().height - box.top() - margin_});
}

}  // namespace zorvy
