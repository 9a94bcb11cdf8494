#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace zorvy {

/// Pages as large as the view, one shown at a time and turned by a swipe or the wheel.
class PageView : public ScrollView {
public:
    explicit PageView(Size size = {}, ScrollDirection direction = ScrollDirection::Horizontal);

    /// It is centred on its page.
    void addPage(Ref<Node> page);
    void removeAllPages();
    const std::vector<Ref<Node>>& getPages() const { return pages_; }
    /// Centres the pages again, after one has changed its size.
    void arrange();

    /// From 0.
    int getCurrentPage() const { return current_; }
    /// At once, and without `onPageChanged`.
    void setCurrentPage(int page);
    void scrollToPage(int page);

    /// As the view starts to turn to another page.
    std::function<void(int page)> onPageChanged;

protected:
    void onSizeChanged() override { arrange(); }
    void release(Vec2 velocity) override;
    void turnWheel(Vec2 distance) override;

private:
    int clampPage(int page) const;
    Vec2 offsetOf(int page) const;
    /// How far a movement of the content leads towards later pages.
    float forward(Vec2 movement) const { return isHorizontal() ? -movement.x : movement.y; }

    std::vector<Ref<Node>> pages_;
    int current_ = 0;
};

}  // namespace zorvy
