#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace zorvy {

/// A scrolling line of items of any size, from the top or the left and centred across. Every item is a live node, so
/// long lists belong in a TableView.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void addItem(Ref<Node> item) { insertItem(items_.size(), std::move(item)); }
    void insertItem(std::size_t index, Ref<Node> item);
    void removeItem(std::size_t index);
    void removeAllItems();
    const std::vector<Ref<Node>>& getItems() const { return items_; }

    /// Between the items, and before the first and after the last.
    void setSpacing(float gap, float margin = 0);
    /// Lines the items up again, after one has changed its size.
    void arrange();
    /// Brings the item to the start of the view, as far as the content allows.
    void jumpToItem(std::size_t index);

protected:
    void onSizeChanged() override { arrange(); }

private:
    std::vector<Ref<Node>> items_;
    float gap_ = 0;
    float margin_ = 0;
};

}  // namespace zorvy
