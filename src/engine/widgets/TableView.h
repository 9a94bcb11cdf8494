#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace zorvy {

/// Holds the content of one index of a TableView, placed from its bottom left corner.
class TableViewCell : public Node {
public:
    /// From 0. A cell that waits for reuse keeps its last one.
    int getIndex() const { return index_; }
    /// A grid's cell holds a row of entries side by side, the view of each tagged from `kFirstSlotTag` in order.
    static constexpr int kFirstSlotTag = 100;
    int getSlots() const { return slots_; }
    void setSlots(int slots) { slots_ = slots; }

private:
    friend class TableView;
    int index_ = -1;
    int slots_ = 1;
};

enum class FillOrder { TopDown = 0, BottomUp = 1 };

/// A scrolling list that holds only the cells in view and reuses those that scroll out, so its length costs nothing.
/// Its inner size is exactly that of its cells, which may be less than the view's.
class TableView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Takes effect at the next reload.
    void setFillOrder(FillOrder order) { fillOrder_ = order; }
    FillOrder getFillOrder() const { return fillOrder_; }

    /// Asks for count and sizes again, refills the cells in view, and goes back to the start of the list.
    void reloadData();
    /// The same, but the list stays as far from its start as it was, and a drag or fling goes on.
    void reloadDataInPlace();
    void updateCellAtIndex(int index);

    /// For `tableCell`: a cell that is free for reuse, with its old children; null when there is none.
    Ref<TableViewCell> dequeueCell();
    /// Null unless it is in view.
    TableViewCell* cellAtIndex(int index) const;
    int getCellCount() const { return static_cast<int>(starts_.size()) - 1; }
    /// Brings the cell to the start of the view, as far as the content allows.
    void jumpToIndex(int index);

    std::function<int()> cellsCount;
    std::function<Size(int index)> cellSize;
    std::function<Ref<TableViewCell>(int index)> tableCell;
    /// A tap that nothing inside the cell took.
    std::function<void(TableViewCell&)> cellTouched;
    /// As such a touch begins (true) and ends (false).
    std::function<void(TableViewCell&, bool highlighted)> cellHighlighted;
    std::function<void(TableViewCell&)> cellWillRecycle;

protected:
    void offsetChanged() override { refresh(); }
    void onSizeChanged() override;
    bool restsAtBottom() const override { return fillOrder_ == FillOrder::BottomUp && !isHorizontal(); }

private:
    void reload(float distance);
    void measure();
    void showFrom(float distance);
    Vec2 offsetAt(float distance) const;
    /// How far the view is from the start of the list.
    float getDistance() const;
    void refresh();
    void fillView();
    void addCell(int index);
    void placeCell(TableViewCell& cell) const;
    void recycle(int index);
    void listenTo(TableViewCell& cell);

    FillOrder fillOrder_ = FillOrder::TopDown;
    /// Where each cell starts along the list, and then where the last one ends.
    std::vector<float> starts_{0};
    std::map<int, Ref<TableViewCell>> shown_;
    std::vector<Ref<TableViewCell>> free_;
    float distance_ = 0;
    int wantedIndex_ = -1;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    /// A reload that a handler asked for in the middle of a refresh, with the distance to show.
    std::optional<float> pendingReload_;
};

}  // namespace zorvy
