/*
 * Shows a long list with just the cells that are in view. measure turns the cell sizes into
 * running start positions, fillView finds the visible range in them, and cells that leave it are
 * hidden and kept for dequeueCell. Reloads go through refresh, which also copes with handlers that
 * ask for another one while it runs. Distances are measured from the list's start, whatever its
 * direction.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/input/Clickable.h"

namespace zorvy {
namespace {

/// Stops handlers that reload or scroll every time they are called.
constexpr int kMostPasses = 4;

}  // namespace

void TableView::reloadData() {
    reload(0);
    // Setting the same offset stops a fling or glide, which reloadDataInPlace lets a fling
    // survive.
    setContentOffset(getContentOffset());
}

void TableView::reloadDataInPlace() {
    reload(getDistance());
}

void TableView::reload(float distance) {
    pendingReload_ = distance;
    refresh();
}

void TableView::measure() {
    while (!shown_.empty()) recycle(shown_.begin()->first);
    // One entry more than there are cells: sizes 40, 60 and 50 give 0, 40, 100 and 150. The last
    // is the total length.
    starts_.assign(1, 0);
    const int count = cellsCount && cellSize && tableCell ? cellsCount() : 0;
    for (int index = 0; index < count; ++index) {
        const Size size = cellSize(index);
        starts_.push_back(starts_.back() + std::max(0.f, isHorizontal() ? size.width : size.height));
    }
}

void TableView::showFrom(float distance) {
    const Size view = getContentSize();
    const Size inner = isHorizontal() ? Size(starts_.back(), view.height) : Size(view.width, starts_.back());
    // Needed before offsetAt, which may read the lowest offset and so the container's size.
    getContainer().setContentSize(inner);
    setContent(inner, offsetAt(distance));
}

void TableView::onSizeChanged() {
    // Uses the distance stored by fillView, since the old offset no longer fits the new view size.
    showFrom(distance_);
    for (const auto& [index, cell] : shown_) placeCell(*cell);
}

Vec2 TableView::offsetAt(float distance) const {
    if (isHorizontal()) return {-distance, 0};
    return {0, restsAtBottom() ? -distance : getMinOffset().y + distance};
}

float TableView::getDistance() const {
    const Vec2 offset = getContentOffset();
    return isHorizontal() ? -offset.x : restsAtBottom() ? -offset.y : offset.y - getMinOffset().y;
}

void TableView::jumpToIndex(int index) {
    setContentOffset(offsetAt(starts_[std::clamp(index, 0, getCellCount())]));
}

void TableView::refresh() {
    // A nested call just leaves this mark and returns; the outer loop then makes another pass.
    refreshAgain_ = true;
    if (std::exchange(refreshing_, true)) return;
    for (int pass = 0; pass < kMostPasses && refreshAgain_; ++pass) {
        if (const std::optional<float> distance = std::exchange(pendingReload_, std::nullopt)) {
            measure();
            showFrom(*distance);
        }
        // Reset between the two steps: fillView is about to cover refreshes asked for so far,
        // while those it causes itself need a new pass.
        refreshAgain_ = pendingReload_.has_value();
        fillView();
    }
    refreshing_ = false;
}

void TableView::fillView() {
    distance_ = getDistance();
    const float end = distance_ + (isHorizontal() ? getContentSize().width : getContentSize().height);
    // With starts 0, 40, 100 and 150, distance 50 and a view of 60, the first cell is 1 and the
    // last 2, as cell 2 starts before 110.
    const int first = std::max<int>(0, std::ranges::upper_bound(starts_, distance_) - starts_.begin() - 1);
    const int last = std::min<int>(getCellCount(), std::ranges::lower_bound(starts_, end) - starts_.begin()) - 1;
    while (!shown_.empty() && shown_.begin()->first < first) recycle(shown_.begin()->first);
    while (!shown_.empty() && shown_.rbegin()->first > last) recycle(shown_.rbegin()->first);
    // Cells out of range were recycled first, so they can be reused here. A reload asked for
    // meanwhile ends the loop, as the measured starts are out of date.
    for (int index = first; index <= last && !pendingReload_; ++index) {
        if (!shown_.contains(index)) addCell(index);
    }
}

void TableView::updateCellAtIndex(int index) {
    if (refreshing_ || !shown_.contains(index)) return;
    // Taking the cell out of the shown ones makes refresh ask for it again.
    recycle(index);
    refresh();
}

Ref<TableViewCell> TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    // Across a reload an index keeps its cell, so that a finger that is down on a button stays on the same row.
    auto found = std::ranges::find(free_, wantedIndex_, [](const auto& cell) { return cell->getIndex(); });
    // Otherwise the cell recycled last; the list is not empty here.
    if (found == free_.end()) --found;
    Ref<TableViewCell> cell = std::move(*found);
    free_.erase(found);
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

void TableView::addCell(int index) {
    wantedIndex_ = index;
    const Ref<TableViewCell> cell = tableCell(index);
    // An index without a cell stays a gap, and the next refresh asks again.
    if (!cell) return;
    if (cell->getParent() != &getContainer()) {
        // A list that makes a new cell where it could reuse one must not pile up the old ones.
        if (const Ref<TableViewCell> spare = dequeueCell()) spare->removeFromParent();
        getContainer().addChild(cell);
        // Done once per cell as it joins the container, so the handlers must be set before that.
        if (cellTouched || cellHighlighted) listenTo(*cell);
    }
    // placeCell looks up the position by this index.
    cell->index_ = index;
    cell->setVisible(true);
    placeCell(*cell);
    shown_[index] = cell;
}

void TableView::placeCell(TableViewCell& cell) const {
    const float start = starts_[cell.index_];
    const float end = starts_[cell.index_ + 1];
    if (isHorizontal()) {
        cell.setContentSize({end - start, getContentSize().height});
        cell.setPosition({start, 0});
    } else {
        cell.setContentSize({getContentSize().width, end - start});
        // The y axis points up, so a list that starts at the top is counted back from the total
        // length.
        cell.setPosition({0, restsAtBottom() ? start : starts_.back() - end});
    }
}

void TableView::recycle(int index) {
    // The index must be a shown one, or there is nothing to extract.
    const Ref<TableViewCell> cell = shown_.extract(index).mapped();
    cell->setVisible(false);
    free_.push_back(cell);
    if (cellWillRecycle) cellWillRecycle(*cell);
}

void TableView::listenTo(TableViewCell& cell) {
    setOnTouch(cell, [this, &cell](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Moved) return;
        // True as the touch begins, false when it ends in any way.
        if (cellHighlighted) cellHighlighted(cell, phase == TouchPhase::Began);
        if (const auto handler = cellTouched; handler && phase == TouchPhase::Ended) handler(cell);
    });
}

}  // namespace zorvy
