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

bool anotherDimStands(const Panel& leaving, const Node* held) {
    for (const LAYER_TYPE layer : kDimmingLayers) {
        for (const Ref<Node>& view : SceneHelper::get().getLayer(layer).getChildren()) {
            if (view.get() == held || !view->isVisible()) continue;
            const auto* dim = dynamic_cast<const Panel*>(view->findChild("gray_bg"));
            if (dim && dim != &leaving && dim->isVisible() && coverOf(*dim) > 0) return true;
        }
    }
    return false;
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
    if (cover <= 0 || anotherDimStands(dim, panel_.get())) return;
    if (!panel_) {
        panel_ = make<Panel>(winSize());
        panel_->setName("held_dim");
        SceneHelper::get().getLayer(LEVEL_X_LYAER).addChild(panel_, std::numeric_limits<int>::min());
        frameEnd_ = Director::get().frameFinishing.connect([this] { onFrameEnd(); });
        held_ = 0;
    }
    held_ = std::max(phase_ == Phase::holding ? held_ : panel_->getFillOpacity(), cover);
    phase_ = Phase::holding;
    coming_ = nullptr;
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

void HeldDim::handTo(BaseLogic& coming, Panel& dim) {
    if (!panel_) return;
    if (phase_ != Phase::holding) held_ = panel_->getFillOpacity();
    phase_ = Phase::handedOver;
    coming_ = &coming;
    comingDim_ = &dim;
    panel_->setFillOpacity(dimBeneath(dim, held_));
}

void HeldDim::onFrameEnd() {
    const double now = Director::get().getScheduler().getTime();
    const double elapsed = now - std::exchange(lastTime_, now);
    std::erase_if(leaving_, [](const Ref<BaseLogic>& logic) { return !logic->isOpen(); });
    if (phase_ == Phase::handedOver) {
        // Once the dim that came up stands in full, or has gone again, it dims alone.
        if (!coming_->isOpen() || comingDim_->getOpacity() >= 255 || coverOf(*comingDim_) * 255 >= held_) {
            phase_ = Phase::lifting;
            coming_ = nullptr;
            comingDim_ = nullptr;
        } else {
            panel_->setFillOpacity(dimBeneath(*comingDim_, held_));
            return;
        }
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
    coming_ = nullptr;
    comingDim_ = nullptr;
    phase_ = Phase::holding;
}

}  // namespace zorvy
