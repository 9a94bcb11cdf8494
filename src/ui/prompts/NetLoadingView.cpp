#include "ui/prompts/NetLoadingView.h"

namespace zorvy {

void NetLoadingView::init() {
    keep(NetLoadingViewLogic::get().changed.connect([this](const NetLoadingLook& look) { show(look); }));
}

void NetLoadingView::show(const NetLoadingLook& look) {
    if (!overlay_) {
        if (!look.covering) return;
        overlay_ = make<ViewBaseLogic>("common/NetLoadingView", NET_LOADING_LYAER);
        SceneHelper::get().addChild(overlay_->getView(), NET_LOADING_LYAER);
    }
    overlay_->setVisible(look.covering);
    overlay_->node("loading_panel").setVisible(look.spinning);
    overlay_->text("Text_1").setString(look.text);
}

}  // namespace zorvy
