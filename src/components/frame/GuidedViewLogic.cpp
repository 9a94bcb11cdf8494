#include "components/frame/GuidedViewLogic.h"

#include "components/frame/TopBar.h"
#include "core/events/GuideEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/layout/Layout.h"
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
    if (isExiting() || !ViewStack::get().isTopLogic(*this)) return;
    reflow(getView());
    event::Guide_Set_Location places;
    event::Guide_Wanna offer;
    for (const Target& target : guideTargets()) {
        if (!target.control || !target.control->isShown()) continue;
        const Rect box = target.control->getWorldBox();
        for (const int step : target.steps) {
            places.locations.push_back({step, {box.center().x, box.center().y, box.width, box.height}});
            offer.keys.push_back(step);
        }
    }
    if (offer.keys.empty()) return;
    postEvent(places);
    postEvent(offer);
}

void GuidedViewLogic::onGuidedClick(Node& control, std::function<void()> handler) {
    onClick(control, [this, handler = std::move(handler)] {
        postEvent(event::Guide_Exit{});
        handler();
        offerStepsSoon();
    });
}

void GuidedViewLogic::showTopBar(const std::string& title, BaseInfoHelper::Resource resource) {
    BaseInfoHelper::showTopBar(*this, title, resource);
    BaseInfoHelper::showTopLeft(*this, {.title = title, .home = true, .func = [] {
                                            postEvent(event::Guide_Exit{});
                                            postEvent(event::MenuOpt_ClearVO{});
                                        }});
}

const Node* GuidedViewLogic::homeButton() {
    return &TopBar::of(*this).node("btn_home");
}

}  // namespace zorvy
