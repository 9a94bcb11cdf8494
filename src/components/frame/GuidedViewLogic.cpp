/*
 * Offers a page's guide steps whenever it is on top of the view stack: at first, after another
 * view is popped, and after a guided click. Each offer waits a frame and then checks again that
 * the page still qualifies.
 */
#include "components/frame/GuidedViewLogic.h"

#include "components/frame/TopBar.h"
#include "core/events/GuideEvents.h"
#include "core/events/ViewEvents.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void GuidedViewLogic::beTop() {
    registerEventListener<event::VIEW_STACK_POP>([this] { offerStepsSoon(); });
    offerStepsSoon();
}

// By the next frame the stack has settled, and so has whatever the tap or the opening set off.
void GuidedViewLogic::offerStepsSoon() {
    if (isOpen()) after(0, [this] { offerSteps(); });
}

void GuidedViewLogic::offerSteps() {
    // The page may have begun to close, or been covered, during the wait.
    if (isExiting() || !ViewStack::get().isTopLogic(*this)) return;
    offerGuideSteps(guideTargets());
}

void GuidedViewLogic::onGuidedClick(Node& control, std::function<void()> handler) {
    onClick(control, [this, handler = std::move(handler)] {
        // The current step ends before the handler acts; new ones are offered after it.
        postEvent(event::Guide_Exit{});
        handler();
        offerStepsSoon();
    });
}

void GuidedViewLogic::showTopBar(const std::string& title, BaseInfoHelper::Resource resource) {
    BaseInfoHelper::showTopBar(*this, title, resource);
    // Replaces the left part that the call above drew without a home button, so it must come
    // second.
    BaseInfoHelper::showTopLeft(*this, {.title = title, .home = true, .func = [] {
                                            postEvent(event::Guide_Exit{});
                                            postEvent(event::MenuOpt_ClearVO{});
                                        }});
}

const Node* GuidedViewLogic::homeButton() {
    return &TopBar::of(*this).node("btn_home");
}

}  // namespace zorvy
