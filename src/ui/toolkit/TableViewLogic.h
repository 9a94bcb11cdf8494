#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewHelper.h"

namespace zorvy {

/// How a list arranges its cells. Its direction is that of its `<table>` in the layout.
struct ListSettings {
    /// Cells side by side across the list. 0 takes as many as fit, and spreads them evenly; when the list is laid out
    /// anew at another width (one that starts hidden gets its size once it shows), it counts them again.
    int slots = 1;
    /// Between the cells, both ways.
    float gap = 8;
    /// With a pitch, the middles of the cells across a line stand that far apart, the first `firstMiddle` from the
    /// line's start, on any line that has room for them all; without one, or on a narrower line, they share the width
    /// out evenly.
    float pitch = 0;
    float firstMiddle = 0;
    /// The cells are drawn at this scale, and take that much more room.
    float scale = 1;
    /// The node that is shown while the list is empty, if the screen has one.
    std::string emptyNote;
    /// How a reload that holds the position keeps it, when the list has grown or shrunk.
    CCX::Growth growth = CCX::Growth::Unknown;
    /// After each row or column is filled; for asking for the next page.
    std::function<void(int line)> cbOnIdx;
};

/// All of a list that does not depend on what it lists.
class TableViewLogicBase : public Object {
public:
    TableView& getTableView() const { return *table_; }
    /// Every cell made so far, in no order; those out of view are not in the scene.
    const std::vector<Ref<ViewBaseLogic>>& getCells() const { return cells_; }
    /// The cell that shows that entry, from 0, while it is in view; null otherwise. A cell that scrolls out is reused
    /// for another entry, so what this answers holds only until the list moves.
    const Node* cellShowing(int index) const;
    /// Refills the cells in view, and stays where it is.
    void refresh() { reload(true); }
    /// Brings that entry, which may be fractional, to the start of the view.
    void offsetToIndex(float index);
    void offsetToCenter(int index);
    /// Moves the list forward just far enough that the row, from 0, is the last in view: never back, never past the
    /// end.
    void scrollForwardTo(int row);
    /// Closes the cells and removes the table view. Whatever is asked afterwards does nothing.
    void close();

    /// The length along the list of each row or column, where they differ; the cell's own when unset.
    std::function<float(int line)> lineLength;
    /// Shares the view out among as many lines as fit best at about `length` each, so that a list that shows only a few
    /// at a time never cuts a card at its edge. The cells are resized to the line. When the view changes size later
    /// (a list that starts hidden is laid out once it shows), the lines are shared out again.
    void fitWholeLines(float length);

protected:
    using MakeCell = std::function<Ref<ViewBaseLogic>()>;

    TableViewLogicBase(ViewBaseLogic& screen, std::string_view container, MakeCell makeCell, ListSettings settings);
    void reload(bool holdPos);
    virtual int count() const = 0;
    virtual void fill(ViewBaseLogic& cell, int index) = 0;

private:
    bool isVertical() const { return table_->getDirection() != ScrollDirection::Horizontal; }
    float across(Size size) const { return isVertical() ? size.width : size.height; }
    float along(Size size) const { return isVertical() ? size.height : size.width; }
    Size lineSize(int line) const;
    /// The room that a line leaves after its cells.
    float gapAfter(int line) const;
    /// How many cells fit across the list as it stands, for a list that takes as many as fit.
    int slotsThatFit() const;
    /// Counts the slots again once the list has another width, and reports whether it had been counted before.
    bool recountSlots();
    Ref<TableViewCell> produceLine(int line);
    void placeCell(Node& view, int slot, int line) const;
    void scrollTo(float distance);
    void refit();

    Weak<ViewBaseLogic> screen_;
    Ref<TableView> table_;
    MakeCell makeCell_;
    ListSettings settings_;
    Size cellSize_;
    std::vector<Ref<ViewBaseLogic>> cells_;
    /// What `fitWholeLines` asked for, the view length it shared out and the line length it found.
    float fitLength_ = 0;
    float fittedView_ = -1;
    float fitted_ = 1;
    Subscription fitting_;
    /// Whether the slots are as many as fit, the width they were counted at, and what watches for a new width.
    bool fitSlots_ = false;
    float slotsCountedAt_ = -1;
    Subscription slotting_;
    /// The width across the list that it was first filled or last filled again at, and what watches for another one.
    float placedAcross_ = -1;
    Subscription placing_;
};

/// A list or grid in a `<table>` of a screen's layout. Each entry in view is a small screen, made once and refilled as
/// the list scrolls. The list keeps its own copy of the entries. A vertical list of one slot stretches its cells to its
/// width.
///
///     mails_ = make<TableViewLogic<Mail, MailCell>>(*this, "list");  // MailCell has UpdateInfo(const Mail&, int)
///     mails_->reloadData(MailData::get().mails());
///
/// Cells that need no class of their own are a layout and a function:
///
///     runs_ = make<TableViewLogic<Run>>(*this, "list", "sweep/Row", [](ViewBaseLogic& cell, const Run& run, int)
///     {...});
template <class Item, class Cell = ViewBaseLogic>
class TableViewLogic : public TableViewLogicBase {
public:
    /// The index counts from 0.
    using Fill = std::function<void(Cell&, const Item&, int index)>;

    /// Each cell is constructed from `cellArgs`.
    template <class... CellArgs>
    TableViewLogic(ViewBaseLogic& screen, std::string_view container, ListSettings settings = {}, CellArgs... cellArgs)
        : TableViewLogicBase(
              screen, container, [cellArgs...] { return Ref<ViewBaseLogic>(make<Cell>(cellArgs...)); },
              std::move(settings)),
          fill_([](Cell& cell, const Item& item, int index) { cell.UpdateInfo(item, index); }) {}

    TableViewLogic(ViewBaseLogic& screen, std::string_view container, const std::string& cellLayout, Fill fill,
                   ListSettings settings = {})
        : TableViewLogicBase(
              screen, container, [cellLayout] { return make<ViewBaseLogic>(cellLayout); }, std::move(settings)),
          fill_(std::move(fill)) {}

    /// Goes back to the start of the list, unless `holdPos`.
    void reloadData(std::vector<Item> items, bool holdPos = false) {
        items_ = std::move(items);
        reload(holdPos);
    }
    /// Leaves the reload to the caller, for `CCX::fixTableViewReloadDataEx`.
    void setItems(std::vector<Item> items) { items_ = std::move(items); }
    const std::vector<Item>& getItems() const { return items_; }

private:
    int count() const override { return static_cast<int>(items_.size()); }
    // The entry is copied, since filling a cell may reload the list.
    void fill(ViewBaseLogic& cell, int index) override { fill_(static_cast<Cell&>(cell), Item(items_[index]), index); }

    std::vector<Item> items_;
    Fill fill_;
};

}  // namespace zorvy
