#include "components/marquee/GlobalRollTextView.h"

#include "components/marquee/CompRollText.h"

#include <utility>

#include "core/Config.h"
#include "core/Scheduler.h"
#include "core/events/ViewEvents.h"
#include "engine/timeline/Timeline.h"
#include "ui/screen/ClearPlace.h"

namespace zorvy {
namespace {

constexpr float kSpeed = 6 * Config::FPS;
/// Where the banner's middle stands on a screen with room for it: below the harbour's menu rows.
constexpr float kMiddleBelowTop = 272;
/// How far the glow of its edges reaches beyond it, above and below.
constexpr float kGlow = 8;
/// It may narrow to this, and no further, to find a clear place.
constexpr float kNarrowest = 360;
/// For so many looks after a screen has opened or closed beneath it, it looks afresh, while that screen comes in or
/// goes.
constexpr int kFreshLooks = 4;
/// It keeps as far ahead of the harbour's marquee texts as they roll until it has looked again twice, so that none
/// rolls under it before it has moved.
constexpr double kMarqueeAhead = 2 * kClearPlaceRecheck;

struct {
    FrameRange In{0, 20};
    FrameRange Out{30, 35};
} constexpr TL_GlobalBroadcast;

struct GlobalBroadcasts : Service<GlobalBroadcasts> {
    BroadcastQueue queue;
    bool bannerOpen = false;
};

}  // namespace

GlobalRollTextView::GlobalRollTextView() : ViewBaseLogic("common/GlobalsystemNoticeNode", VIDEO_LYAER) {}

void GlobalRollTextView::pushGlobalBC(BroadcastQueue::Line line, Color colorDef) {
    for (TextPiece& piece : line.text) piece.color = piece.color.value_or(colorDef);
    GlobalBroadcasts::get().queue.push(std::move(line));
    if (GlobalBroadcasts::get().bannerOpen) {
        postEvent(event::GlobalBCView{event::GlobalBCView::Kind::update});
    } else {
        openScreen<GlobalRollTextView>();
    }
}

void GlobalRollTextView::initEventListener() {
    registerEventListener<event::GlobalBCView>([this](const event::GlobalBCView& news) {
        if (news.kind == event::GlobalBCView::Kind::exit) return closeView();
        leaving_ = false;
        gotoFrameAndPause(TL_GlobalBroadcast.In.to);
        showNext();
    });
    registerEventListener<event::ViewOpt>([this] { freshLooks_ = kFreshLooks; });
}

void GlobalRollTextView::onOpen() {
    GlobalBroadcasts::get().bannerOpen = true;
    claim_ = OverlayRoom::get().claim([this] { return std::vector<Rect>{keptBox()}; });
    takeClearPlace();
    texts_.emplace(text("word"), node("word_bg"));
    tick_ = Scheduler::get().schedule(std::function<void(float)>(guard([this](float dt) { tick(dt); })), 0);
    setFrameEventCallFunc([this](const std::string& event) {
        if (event == "hide") closeView();
    });
    playByName(TL_GlobalBroadcast.In);
    showNext();
}

// It scrolls for several seconds, so it takes a place that hides no control, no heading and no toast or power panel,
// and no text and no popup where it can (a list's rows, a card's names, a dialog's foot), and moves when a screen that
// grows meanwhile comes to lie under it. A screen that opens or closes beneath it has other things to keep clear of: it
// takes the place nearest its own again, at its full width, as when it opened.
void GlobalRollTextView::takeClearPlace() {
    const Size size = node("banner").getContentSize();
    const auto usual = [this, size] {
        return ClearPlaceWish{.size = {size.width, size.height + 2 * kGlow},
                              .narrowest = kNarrowest,
                              .wanted = {winCenter().x, winSize().height - kMiddleBelowTop},
                              .alsoAvoid = OverlayRoom::get().takenBesides(claim_),
                              .sparesTexts = true,
                              .alsoSpare = CompRollText::baseTextsAhead(kMarqueeAhead)};
    };
    const auto movedOff = [this] {
        return placeToMoveTo(keptBox(), {.narrowest = kNarrowest,
                                         .alsoAvoid = OverlayRoom::get().takenBesides(claim_),
                                         .sparesTexts = true,
                                         .alsoSpare = CompRollText::baseTextsAhead(kMarqueeAhead)});
    };
    standAt(findClearPlace(usual()));
    // The screen beneath may still be setting itself up, as one that a reply or a new hour refreshes: while the
    // banner grows in, it takes the place nearest its own again at once, each frame, where what comes beneath it
    // covers the one that it took.
    for (int frame = 1; frame <= TL_GlobalBroadcast.In.to; ++frame) {
        after(static_cast<double>(frame) / Timeline::kFramesPerSecond, [this, usual, movedOff] {
            if (movedOff()) standAt(findClearPlace(usual()));
        });
    }
    every(kClearPlaceRecheck, [this, usual, movedOff] {
        if (freshLooks_ > 0) {
            --freshLooks_;
            return standAt(findClearPlace(usual()));
        }
        if (const auto place = movedOff()) standAt(*place);
    });
}

Rect GlobalRollTextView::keptBox() {
    Rect kept = node("banner").getWorldBox();
    kept.y -= kGlow;
    kept.height += 2 * kGlow;
    return kept;
}

void GlobalRollTextView::standAt(const ClearPlace& place) {
    Node& banner = node("banner");
    const Size size = banner.getContentSize();
    // Its strips span it, and the words' window ends at its right edge.
    for (const Ref<Node>& part : banner.getChildren()) {
        const Size partSize = part->getContentSize();
        const float anchor = part->getAnchorPoint().x;
        const float left = part->getPosition().x - anchor * partSize.width;
        float width = partSize.width;
        if (part->getName() == "word_bg") {
            width = place.width - left;
        } else if (partSize.width >= size.width) {
            width = place.width;
        }
        part->setContentSize({width, partSize.height});
        part->setPosition({left + anchor * width, part->getPosition().y});
    }
    banner.setContentSize({place.width, size.height});
    banner.setPosition(banner.getParent()->convertToNodeSpace(place.centre));
}

void GlobalRollTextView::onClose() {
    GlobalBroadcasts::get().bannerOpen = false;
    OverlayRoom::get().release(std::exchange(claim_, 0));
    unschedule(tick_);
}

void GlobalRollTextView::tick(float dt) {
    texts_->moveLeft(kSpeed * dt);
    showNext();
    if (texts_->empty() && !std::exchange(leaving_, true)) playByName(TL_GlobalBroadcast.Out);
}

void GlobalRollTextView::showNext() {
    BroadcastQueue& queue = GlobalBroadcasts::get().queue;
    if (texts_->hasRoom() && !queue.empty()) texts_->add(queue.take().text);
}

}  // namespace zorvy
