#include "ui/screen/HeldDim.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Director.h"
#include "net/NetLoadingViewLogic.h"
#include "ui/screen/BaseLogic.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {

namespace {

/// As long as a popup's dim takes to lift at the end of its exit.
constexpr double kLift = 4.0 / 90;

/// The layers whose screens dim what lies behind them.
constexpr LAYER_TYPE kDimmingLayers[] = {LEVEL_X_LYAER, LEVEL_X_II_LYAER, DIALOG_LYAER, TIPS_LYAER};

/// Each panel across the window with a colour of its own that stands on a dimming layer, right in a screen's view or
/// in its frame's, short of `except`: the dims of popups and dialogs, whether framed or not.
template <class Found>
void forEachDim(const Node* except, Found found) {
    const Size window = winSize();
    const auto consider = [&](Node& node) {
        auto* panel = dynamic_cast<Panel*>(&node);
        if (!panel || panel == except || !panel->isVisible() || panel->getFillOpacity() == 0) return false;
        const Rect box = panel->getWorldBox();
        if (box.x > 0 || box.y > 0 || box.right() < window.width || box.top() < window.height) return false;
        return found(*panel);
    };
    for (const LAYER_TYPE layer : kDimmingLayers) {
        for (const Ref<Node>& view : SceneHelper::get().getLayer(layer).getChildren()) {
            if (!view->isVisible()) continue;
            if (consider(*view)) return;
            for (const Ref<Node>& child : view->getChildren()) {
                if (consider(*child)) return;
            }
        }
    }
}

}  // namespace

double coverOf(const Panel& dim) {
    return dim.getFillOpacity() / 255.0 * dim.getOpacity() / 255.0;
}

int dimBeneath(const Panel& above, int target) {
    const double cover = coverOf(above);
    const double wanted = target / 255.0;
    const double under = cover >= 1 ? 0 : std::max(0.0, 1 - (1 - wanted) / (1 - cover));
    return static_cast<int>(std::ceil(under * 255));
}

void HeldDim::holdFor(BaseLogic& leaving, Panel& dim) {
    const int cover = static_cast<int>(std::lround(coverOf(dim) * 255));
    if (cover <= 0) return;
    bool anotherStands = false;
    forEachDim(panel_.get(), [&](Panel& other) { return anotherStands = &other != &dim && coverOf(other) > 0; });
    if (anotherStands) return;
    if (!panel_) {
        panel_ = make<Panel>(winSize());
        panel_->setName("held_dim");
        SceneHelper::get().getLayer(LEVEL_X_LYAER).addChild(panel_, std::numeric_limits<int>::min());
        frameEnd_ = Director::get().frameFinishing.connect([this] { onFrameEnd(); });
        held_ = 0;
    }
    held_ = std::max(phase_ == Phase::holding ? held_ : panel_->getFillOpacity(), cover);
    phase_ = Phase::holding;
    comingDim_ = nullptr;
    Color fill = dim.getFill();
    fill.a = static_cast<std::uint8_t>(held_);
    panel_->setFill(fill);
    // The leaving one's own dim lifts with its exit, over the one held beneath it.
    dim.setFillOpacity(0);
    leaving_.emplace_back(&leaving);
    grace_ = 1;
    lastTime_ = Director::get().getScheduler().getTime();
}

void HeldDim::onFrameEnd() {
    const double now = Director::get().getScheduler().getTime();
    const double elapsed = now - std::exchange(lastTime_, now);
    std::erase_if(leaving_, [](const Ref<BaseLogic>& logic) { return !logic->isOpen(); });
    // A popup or a dialog that has come since, framed or not, takes the dim over as its own comes up. Its dim may not
    // have begun to show yet.
    if (phase_ == Phase::holding || phase_ == Phase::lifting) {
        forEachDim(panel_.get(), [&](Panel& coming) {
            comingDim_ = &coming;
            return true;
        });
        if (comingDim_) {
            if (phase_ == Phase::lifting) held_ = panel_->getFillOpacity();
            phase_ = Phase::handedOver;
        }
    }
    if (phase_ == Phase::handedOver) {
        const bool gone = !comingDim_->isInScene() || !comingDim_->isShown();
        if (!gone) panel_->setFillOpacity(dimBeneath(*comingDim_, held_));
        if (!gone && comingDim_->getOpacity() < 255 && coverOf(*comingDim_) * 255 < held_) return;
        // Once the dim that came up stands in full, or has gone again, what is left of this one lifts.
        comingDim_ = nullptr;
        phase_ = Phase::yielding;
    }
    if (phase_ == Phase::holding) {
        if (!leaving_.empty() || NetLoadingViewLogic::get().isShow()) return panel_->setFillOpacity(held_);
        if (grace_-- > 0) return;
        phase_ = Phase::lifting;
    }
    const int lifted = panel_->getFillOpacity() - static_cast<int>(std::ceil(255 * elapsed / kLift));
    if (lifted <= 0) return drop();
    panel_->setFillOpacity(lifted);
}

void HeldDim::drop() {
    frameEnd_.cancel();
    panel_->removeFromParent();
    panel_ = nullptr;
    leaving_.clear();
    comingDim_ = nullptr;
    phase_ = Phase::holding;
}

}  // namespace zorvy
