/*
 * Lays pages out one view apart and rests the content on one of them. The end of a drag and the
 * wheel both lead to scrollToPage, which glides and reports the change, while setCurrentPage jumps
 * silently. Positions, jumps and swipes are all worked out from offsetOf.
 */
#include "engine/widgets/PageView.h"

namespace zorvy {
namespace {

constexpr float kTurnSeconds = 0.3f;
/// A swipe turns the page when it covers this share of it, counting where its speed would take it in `kLookAhead`.
constexpr float kTurnShare = 0.25f;
constexpr float kLookAhead = 0.2f;

}  // namespace

PageView::PageView(Size size, ScrollDirection direction) : ScrollView(size, direction) {
    setBarVisible(false);
}

void PageView::addPage(Ref<Node> page) {
    getContainer().addChild(page);
    pages_.push_back(std::move(page));
    arrange();
}

void PageView::removeAllPages() {
    for (const Ref<Node>& page : std::exchange(pages_, {})) page->removeFromParent();
    arrange();
}

void PageView::arrange() {
    const Size view = getContentSize();
    // Set before the loop, since offsetOf reads the lowest offset of a vertical view, which
    // depends on this size.
    setInnerSize(isHorizontal() ? Size(view.width * pages_.size(), 0) : Size(0, view.height * pages_.size()));
    for (int index = 0; const Ref<Node>& page : pages_) {
        const Vec2 center = view.center() - offsetOf(index++);
        page->setPosition(page->getPosition() + center - page->getBoundingBox().center());
    }
    setCurrentPage(current_);
}

int PageView::clampPage(int page) const {
    // With no pages the inner minimum is -1, and the result is 0.
    return std::max(0, std::min(page, static_cast<int>(pages_.size()) - 1));
}

Vec2 PageView::offsetOf(int page) const {
    const Size view = getContentSize();
    return isHorizontal() ? Vec2(-view.width * page, 0) : Vec2(0, getMinOffset().y + view.height * page);
}

void PageView::setCurrentPage(int page) {
    current_ = clampPage(page);
    setContentOffset(offsetOf(current_));
}

void PageView::scrollToPage(int page) {
    const int before = std::exchange(current_, clampPage(page));
    scrollTo(offsetOf(current_), kTurnSeconds);
    // The page is already stored, so the handler can read it or turn again.
    if (const auto handler = onPageChanged; handler && current_ != before) handler(current_);
}

void PageView::release(Vec2 velocity) {
    // In a view 400 wide 100 is needed: a drag of 40 ending at 400 units a second counts as 40 +
    // 80 = 120 and turns the page.
    const float swipe = forward(getContentOffset() - offsetOf(current_) + velocity * kLookAhead);
    const float needed = forward(offsetOf(1) - offsetOf(0)) * kTurnShare;
    scrollToPage(current_ + (swipe > needed) - (swipe < -needed));
}

void PageView::turnWheel(Vec2 distance) {
    // Wheel steps that arrive during a turn are dropped, so they do not add up.
    if (!isMoving()) scrollToPage(current_ + (forward(distance) > 0 ? 1 : -1));
}

}  // namespace zorvy
