#include "ui/prompts/NetLoadingView.h"

#include "engine/text/Label.h"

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
    Label& label = overlay_->text("Text_1");
    // The dots come and go after the words, which stay put: it is the text with all its dots that is centred.
    const std::string words = look.text.substr(0, look.text.find_last_not_of('.') + 1);
    label.setString(words + "...");
    const float width = label.getTextSize().width;
    label.setPositionX((overlay_->node("loading_panel").getContentSize().width - width) / 2 +
                       label.getAnchorPoint().x * width);
    label.setString(look.text);
}

}  // namespace zorvy
