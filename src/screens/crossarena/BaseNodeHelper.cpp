/*
 * Binds taps through the screen; the stored closure holds bare pointers, so helper and node must
 * outlive that binding.
 */
#include "screens/crossarena/BaseNodeHelper.h"

namespace zorvy {

void BaseNodeHelper::addClickEventListenerByName(std::string_view name, Handler handler) {
    Node* target = getChildByName(name);
    if (!target) return;
    _parentLogic.onClick(*target, [this, target, handler = std::move(handler)] {
        if (handler) handler(*this, *target, _parentLogic);
    });
}

}  // namespace zorvy
