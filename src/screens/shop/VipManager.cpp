/*
 * Turns the page that is already on top, and opens a new one when it is covered or closing.
 */
#include "screens/shop/VipManager.h"

#include "ui/screen/ViewStack.h"

namespace zorvy {

void VipManager::OpenView(VipViewLogic::Page page, int level) {
    const bool onTop = view_ && view_->isOpen() && !view_->isExiting() && ViewStack::get().isTopLogic(*view_.get());
    if (!onTop) view_ = &openScreen<VipViewLogic>();
    view_->turnTo(page, level);
}

}  // namespace zorvy
