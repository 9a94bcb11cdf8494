#include "ui/prompts/TipsManager.h"

#include "ui/toolkit/CCX.h"

namespace zorvy {

namespace {

constexpr float TIPS_NODE_HEIGHT = 40;
constexpr float TIPS_NODE_POSY = -120;
constexpr float kStripMargin = 100;

/// One toast. Its timeline raises "more" when the next may start.
class TipsNodeLogic : public ViewBaseLogic {
public:
    TipsNodeLogic(TextPieces pieces, bool showBg)
        : ViewBaseLogic("common/TipsNode", TIPS_LYAER), pieces_(std::move(pieces)), showBg_(showBg) {}

private:
    void onOpen() override {
        Label& word = CCX::transformTextWithKVs(text("word"), pieces_);
        const float width = std::min(word.getContentSize().width, winSize().width - kStripMargin);
        if (width < word.getContentSize().width) word.setScale(width / word.getContentSize().width);
        Node& strip = node("word_bg");
        strip.setVisible(showBg_);
        strip.setContentSize({width + kStripMargin, strip.getContentSize().height});
    }

    TextPieces pieces_;
    bool showBg_;
};

}  // namespace

void TipsManager::show(TextPieces pieces, bool showBg) {
    readyTipsPool_.push_back({std::move(pieces), showBg});
    realShow();
}

void TipsManager::realShow() {
    if (!canShow_ || readyTipsPool_.empty()) return;
    canShow_ = false;
    Waiting next = std::move(readyTipsPool_.front());
    readyTipsPool_.pop_front();

    TipsNodeLogic& toast = openScreen<TipsNodeLogic>(std::move(next.pieces), next.showBg);
    toast.setPosition({winCenter().x, winSize().height + TIPS_NODE_POSY});
    toast.setFrameEventCallFunc([this](const std::string& event) {
        if (event != "more") return;
        canShow_ = true;
        realShow();
    });
    toast.setLastFrameCallFunc([this, &toast] {
        toast.closeView();
        std::erase(tipsPool_, &toast);
    });
    toast.play();
    for (const Ref<ViewBaseLogic>& shown : tipsPool_)
        shown->setPosition(shown->getPosition() + Vec2{0, TIPS_NODE_HEIGHT});
    // A toast pushed past the top of the screen could only be half read, so it goes at once.
    std::erase_if(tipsPool_, [](const Ref<ViewBaseLogic>& shown) {
        if (shown->getPosition().y + TIPS_NODE_HEIGHT / 2 <= winSize().height) return false;
        shown->closeView();
        return true;
    });
    tipsPool_.emplace_back(toast);
}

}  // namespace zorvy
