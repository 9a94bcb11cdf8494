#include "ui/toolkit/TableViewLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace zorvy {

namespace {

constexpr int kFirstCellTag = TableViewCell::kFirstSlotTag;
/// Room for the scroll bar beside a stretched cell.
constexpr float kBarRoom = 10;

}  // namespace

TableViewLogicBase::TableViewLogicBase(ViewBaseLogic& screen, std::string_view container, MakeCell makeCell,
                                       ListSettings settings)
    : screen_(screen),
      table_(screen.node<TableView>(container)),
      makeCell_(std::move(makeCell)),
      settings_(std::move(settings)),
      cellSize_(makeCell_()->getContentSize()) {
    if (settings_.slots == 1 && isVertical())
        cellSize_.width = (table_->getContentSize().width - kBarRoom) / settings_.scale;
    if (settings_.slots <= 0) {
        fitSlots_ = true;
        recountSlots();
        // A list that is laid out again at another width, such as one that was made while hidden, is filled again.
        slotting_ = Director::get().frameFinishing.connect([this] {
            if (screen_ && recountSlots()) reload(true);
        });
    } else {
        // Cells stand where the list's width put them when they were filled; a list that is laid out again at another
        // width, as one beside a panel that shows later, puts them in their new places.
        placing_ = Director::get().frameFinishing.connect([this] {
            if (!screen_ || placedAcross_ < 0 || across(table_->getContentSize()) == placedAcross_) return;
            placedAcross_ = across(table_->getContentSize());
            reload(true);
        });
    }
    table_->cellsCount = [this] { return (count() + settings_.slots - 1) / settings_.slots; };
    table_->cellSize = [this](int line) { return lineSize(line); };
    table_->tableCell = [this](int line) { return produceLine(line); };
    // This also keeps the list alive for as long as its table view can call it.
    screen.whenClosed([self = Ref<TableViewLogicBase>(this)] { self->close(); });
}

int TableViewLogicBase::slotsThatFit() const {
    const float room = across(table_->getContentSize()) + settings_.gap;
    return std::max(1, static_cast<int>(room / std::max(1.f, across(cellSize_) * settings_.scale + settings_.gap)));
}

bool TableViewLogicBase::recountSlots() {
    const float width = across(table_->getContentSize());
    if (!fitSlots_ || width == slotsCountedAt_) return false;
    const bool counted = slotsCountedAt_ >= 0;
    slotsCountedAt_ = width;
    settings_.slots = slotsThatFit();
    // The cells already made stand where the old width put them.
    return counted;
}

void TableViewLogicBase::close() {
    if (!std::exchange(screen_, nullptr)) return;
    fitting_.cancel();
    slotting_.cancel();
    placing_.cancel();
    for (const Ref<ViewBaseLogic>& cell : std::exchange(cells_, {})) cell->closeAtOnce();
    table_->removeFromParent();
}

void TableViewLogicBase::reload(bool holdPos) {
    if (!screen_) return;
    if (!settings_.emptyNote.empty()) screen_->node(settings_.emptyNote).setVisible(count() == 0);
    if (holdPos) {
        CCX::fixTableViewReloadData(*table_, settings_.growth);
    } else {
        table_->reloadData();
    }
}

float TableViewLogicBase::gapAfter(int line) const {
    if (settings_.gap >= 0) return settings_.gap;
    // Cells that overlap the next line have none to overlap at the far end of the list, where they would be cut.
    const bool upwards = isVertical() && table_->getFillOrder() == FillOrder::BottomUp;
    const int lines = (count() + settings_.slots - 1) / settings_.slots;
    return line == (upwards ? 0 : lines - 1) ? 0 : settings_.gap;
}

Size TableViewLogicBase::lineSize(int line) const {
    const float length = (lineLength ? lineLength(line) : along(cellSize_) * settings_.scale) + gapAfter(line);
    const Size view = table_->getContentSize();
    return isVertical() ? Size{view.width, length} : Size{length, view.height};
}

Ref<TableViewCell> TableViewLogicBase::produceLine(int line) {
    // Only the first filling sets the width: lines that come into view at a new one, before the list is filled again,
    // must not hide that those already in view stand where the old width put them.
    if (placedAcross_ < 0) placedAcross_ = across(table_->getContentSize());
    Ref<TableViewCell> holder = table_->dequeueCell();
    if (!holder) holder = make<TableViewCell>();
    holder->setSlots(settings_.slots);
    // A holder filled while there were more slots hides the cells beyond them.
    for (const Ref<Node>& view : holder->getChildren()) {
        if (view->getTag() >= kFirstCellTag + settings_.slots) view->setVisible(false);
    }
    for (int slot = 0; slot < settings_.slots && screen_; ++slot) {
        const int index = line * settings_.slots + slot;
        const auto& views = holder->getChildren();
        const auto found =
            std::ranges::find(views, kFirstCellTag + slot, [](const Ref<Node>& v) { return v->getTag(); });
        Node* view = found == views.end() ? nullptr : found->get();
        if (view) view->setVisible(index < count());
        if (index >= count()) continue;
        if (!view) {
            const Ref<ViewBaseLogic> cell = cells_.emplace_back(makeCell_());
            cell->getView().setContentSize(cellSize_);
            reflow(cell->getView());
            view = &cell->openView(holder.get(), screen_.get());
            view->setTag(kFirstCellTag + slot);
        }
        if (auto* cell = dynamic_cast<ViewBaseLogic*>(view->getOwner())) {
            placeCell(*view, slot, line);
            fill(*cell, index);
        }
    }
    if (settings_.cbOnIdx && screen_) settings_.cbOnIdx(line);
    return holder;
}

const Node* TableViewLogicBase::cellShowing(int index) const {
    if (!screen_ || index < 0 || index >= count()) return nullptr;
    const TableViewCell* holder = table_->cellAtIndex(index / settings_.slots);
    if (!holder) return nullptr;
    const int tag = kFirstCellTag + index % settings_.slots;
    for (const Ref<Node>& view : holder->getChildren()) {
        if (view->getTag() == tag) return view->isVisible() ? view.get() : nullptr;
    }
    return nullptr;
}

void TableViewLogicBase::placeCell(Node& view, int slot, int line) const {
    const Size size = lineSize(line);
    const float gap = gapAfter(line);
    const float length = along(size) - gap;
    // A line of its own length has its cells resized to it, in the cell's own units.
    if (lineLength) {
        const float own = length / settings_.scale;
        view.setContentSize(isVertical() ? Size{cellSize_.width, own} : Size{own, cellSize_.height});
    }
    if (settings_.scale != 1) view.setScale(settings_.scale);
    const float room = across(size) - (isVertical() && settings_.slots == 1 ? kBarRoom : 0);
    const float lastEdge = settings_.firstMiddle + settings_.pitch * static_cast<float>(settings_.slots - 1) +
                           across(cellSize_) * settings_.scale / 2;
    const float middle = settings_.pitch > 0 && lastEdge <= room
                             ? settings_.firstMiddle + settings_.pitch * static_cast<float>(slot)
                             : room * (static_cast<float>(slot) + .5f) / static_cast<float>(settings_.slots);
    view.setAnchorPoint({.5f, .5f});
    view.setPosition(isVertical() ? Vec2{middle, gap + length / 2} : Vec2{length / 2, room - middle});
}

void TableViewLogicBase::fitWholeLines(float length) {
    fitLength_ = length;
    refit();
    lineLength = [this](int) { return fitted_; };
    // The table view keeps the lengths it measured when it resizes, so a new size is shared out here and reloaded.
    fitting_ = Director::get().frameFinishing.connect([this] {
        if (!screen_ || along(table_->getContentSize()) == fittedView_) return;
        refit();
        reload(true);
    });
}

void TableViewLogicBase::refit() {
    const float view = along(table_->getContentSize());
    fittedView_ = view;
    const int lines = std::max(1, static_cast<int>(std::lround(view / (fitLength_ + settings_.gap))));
    fitted_ = std::max(1.f, view / static_cast<float>(lines) - settings_.gap);
}

void TableViewLogicBase::offsetToIndex(float index) {
    const float line = settings_.slots == 1 ? index : std::floor(index / static_cast<float>(settings_.slots));
    float distance = 0;
    for (int before = 0; before < table_->getCellCount() && static_cast<float>(before) < line; ++before) {
        distance += along(lineSize(before)) * std::min(1.f, line - static_cast<float>(before));
    }
    scrollTo(distance);
}

void TableViewLogicBase::offsetToCenter(int index) {
    const int line = std::clamp(index / settings_.slots, 0, std::max(0, table_->getCellCount() - 1));
    if (count() == 0) return;
    float distance = (along(lineSize(line)) - along(table_->getContentSize())) / 2;
    for (int before = 0; before < line; ++before) distance += along(lineSize(before));
    scrollTo(distance);
}

void TableViewLogicBase::scrollTo(float distance) {
    if (!screen_) return;
    const Vec2 offset = table_->getContentOffset();
    table_->setContentOffset(isVertical() ? Vec2{offset.x, table_->getMinOffset().y + distance}
                                          : Vec2{-distance, offset.y});
}

void TableViewLogicBase::scrollForwardTo(int row) {
    TableView& view = *table_;
    const int rows = view.getCellCount();
    if (row <= 0 || rows == 0) return;
    const float rowHeight = view.getInnerSize().height / static_cast<float>(rows);
    const float top = view.getMinOffset().y;
    const float wanted = static_cast<float>(std::min(row, rows - 1) + 1) * rowHeight - view.getContentSize().height;
    const float distance = std::clamp(std::max(wanted, view.getContentOffset().y - top), 0.0F,
                                      std::max(view.getMaxOffset().y - top, 0.0F));
    view.setContentOffset({view.getContentOffset().x, top + distance});
}

}  // namespace zorvy
