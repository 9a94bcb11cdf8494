#include "ui/prompts/TipsManager.h"

#include <algorithm>

#include "ui/screen/ClearPlace.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {

namespace {

constexpr float TIPS_NODE_HEIGHT = 40;
/// How far above its place a toast slides in and out (common/TipsNode's timeline).
constexpr float kSlide = 24;
constexpr float TIPS_NODE_POSY = -120;
constexpr float kStripMargin = 100;
/// A toast may narrow to this to find a clear place, its words shrinking with it.
constexpr float kNarrowestStrip = 240;

/// One toast. Its timeline raises "more" when the next may start.
class TipsNodeLogic : public ViewBaseLogic {
public:
    TipsNodeLogic(TextPieces pieces, bool showBg)
        : ViewBaseLogic("common/TipsNode", TIPS_LYAER), pieces_(std::move(pieces)), showBg_(showBg) {}

private:
    void onOpen() override {
        CCX::transformTextWithKVs(text("word"), pieces_);
        node("word_bg").setVisible(showBg_);
        fitTo(winSize().width);
    }

public:
    /// The strip's width, once it is no wider than `widest`.
    float fitTo(float widest) {
        Label& word = text("word");
        const float textWidth = word.getContentSize().width;
        const float width = std::min(textWidth, widest - kStripMargin);
        word.setScale(width < textWidth ? width / textWidth : 1);
        Node& strip = node("word_bg");
        strip.setContentSize({width + kStripMargin, strip.getContentSize().height});
        return width + kStripMargin;
    }

private:
    TextPieces pieces_;
    bool showBg_;
};

Rect boxAt(Vec2 centre, float width) {
    return {centre.x - width / 2, centre.y - TIPS_NODE_HEIGHT / 2, width, TIPS_NODE_HEIGHT};
}

/// What a toast at that place covers while it slides in, stands and slides out.
Rect sweptBoxAt(Vec2 centre, float width) {
    Rect box = boxAt(centre, width);
    box.height += kSlide;
    return box;
}

/// What another toast must keep clear of: the one below may slide over its lower edge.
Rect keptBoxAt(Vec2 centre, float width) {
    Rect box = boxAt(centre, width);
    box.y += kSlide;
    box.height -= kSlide;
    return box;
}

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
    float width = toast.fitTo(winSize().width);
    toast.setFrameEventCallFunc([this](const std::string& event) {
        if (event != "more") return;
        canShow_ = true;
        realShow();
    });
    toast.setLastFrameCallFunc([this, &toast] {
        toast.closeView();
        std::erase_if(tipsPool_, [&](const Shown& shown) { return shown.toast.get() == &toast; });
    });

    const std::vector<Rect> obstacles = controlsAndHeadings(TIPS_LYAER);
    if (tipsPool_.empty()) lane_ = {winCenter().x, winSize().height + TIPS_NODE_POSY};
    const auto risen = [](const Shown& shown) { return shown.toast->getPosition() + Vec2{0, TIPS_NODE_HEIGHT}; };
    // A toast pushed past the top of the screen could only be half read, so it goes at once.
    const auto pastTheTop = [&](const Shown& shown) {
        return risen(shown).y + TIPS_NODE_HEIGHT / 2 > winSize().height;
    };
    const bool roomToRise = std::ranges::all_of(tipsPool_, [&](const Shown& shown) {
        return pastTheTop(shown) || coversNone(sweptBoxAt(risen(shown), shown.width), obstacles);
    });
    if (roomToRise) {
        for (const Shown& shown : tipsPool_) shown.toast->setPosition(risen(shown));
        std::erase_if(tipsPool_, [&](const Shown& shown) {
            if (shown.toast->getPosition().y + TIPS_NODE_HEIGHT / 2 <= winSize().height) return false;
            shown.toast->closeView();
            return true;
        });
    }
    std::vector<Rect> others;
    for (const Shown& shown : tipsPool_) others.push_back(keptBoxAt(shown.toast->getPosition(), shown.width));
    Vec2 place = lane_;
    if (!coversNone(sweptBoxAt(place, width), obstacles) || !coversNone(sweptBoxAt(place, width), others)) {
        ClearPlaceWish wish{.size = {width, TIPS_NODE_HEIGHT + kSlide},
                            .narrowest = std::min(width, kNarrowestStrip),
                            .wanted = place,
                            .alsoAvoid = others,
                            .obstacles = &obstacles};
        ClearPlace clear = findClearPlace(wish);
        if (clear.clear) {
            place = clear.centre - Vec2{0, kSlide / 2};
        } else {
            // Where it cannot slide in clear of everything, it may still stand clear, and only cross something briefly.
            wish.size.height = TIPS_NODE_HEIGHT;
            clear = findClearPlace(wish);
            if (clear.clear) place = clear.centre;
        }
        if (clear.clear) {
            width = toast.fitTo(clear.width);
        } else if (!tipsPool_.empty()) {
            // With no room left, it stands on the newest toast, and hides it until that one goes.
            place = tipsPool_.back().toast->getPosition();
            width = toast.fitTo(tipsPool_.back().width);
        }
        if (tipsPool_.empty()) lane_ = place;
    }
    // A lane found for a narrower toast must not put a wider one partly outside the window.
    place.x = std::clamp(place.x, width / 2, std::max(width / 2, winSize().width - width / 2));
    toast.setPosition(place);
    toast.play();
    tipsPool_.push_back({toast, width});
    toast.every(kClearPlaceRecheck, [this, &toast] { keepClear(toast); });
}

void TipsManager::keepClear(ViewBaseLogic& toast) {
    const auto mine = std::ranges::find_if(tipsPool_, [&](const Shown& shown) { return shown.toast.get() == &toast; });
    if (mine == tipsPool_.end()) return;
    std::vector<Rect> others;
    for (const Shown& shown : tipsPool_) {
        if (&shown != &*mine) others.push_back(keptBoxAt(shown.toast->getPosition(), shown.width));
    }
    const auto place = placeToMoveTo(
        sweptBoxAt(toast.getPosition(), mine->width),
        {.narrowest = std::min(mine->width, kNarrowestStrip), .alsoAvoid = std::move(others), .layer = TIPS_LYAER});
    if (!place) return;
    mine->width = static_cast<TipsNodeLogic&>(toast).fitTo(place->width);
    toast.setPosition(place->centre - Vec2{0, kSlide / 2});
}

}  // namespace zorvy
