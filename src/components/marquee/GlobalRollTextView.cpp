#include "components/marquee/GlobalRollTextView.h"

#include "components/marquee/CompRollText.h"

#include <algorithm>
#include <utility>
#include <vector>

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
/// How close to the window's edge the places of the overlays come.
constexpr float kWindowEdge = 4;
/// It may narrow to this, and no further, to find a clear place: its horn and a window of eight characters.
constexpr float kNarrowest = 300;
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
    claim_ = OverlayRoom::get().claim([this] { return waiting_ ? std::vector<Rect>{} : std::vector<Rect>{keptBox()}; });
    takeClearPlace();
    texts_.emplace(text("word"), node("word_bg"));
    tick_ = Scheduler::get().schedule(std::function<void(float)>(guard([this](float dt) { tick(dt); })), 0);
    setFrameEventCallFunc([this](const std::string& event) {
        if (event == "hide") closeView();
    });
    playByName(TL_GlobalBroadcast.In);
    showNext();
}

// It scrolls for several seconds, so it takes a place that hides no control, no heading, no toast and no power panel,
// and no text, no picture and no popup's panel where it can (a list's rows, a card's names, a dialog's foot), and moves
// when a screen that grows meanwhile comes to lie under it. A screen that opens or closes beneath it has other things
// to keep clear of: it takes the place nearest its own again, at its full width, as when it opened. Where it finds no
// place clear of the controls and headings, at any width down to the narrowest, it waits out of sight with its texts
// where they stand, and grows in again once a place is clear.
void GlobalRollTextView::takeClearPlace() {
    fullWidth_ = node("banner").getContentSize().width;
    lookAfresh();
    watchWhileGrowing();
    every(kClearPlaceRecheck, [this] {
        if (waiting_ || freshLooks_ > 0) {
            freshLooks_ = std::max(freshLooks_ - 1, 0);
            return lookAfresh();
        }
        lookAgain();
    });
}

void GlobalRollTextView::watchWhileGrowing() {
    // The screen beneath may still be setting itself up, as one that a reply or a new hour refreshes: while the
    // banner grows in, it takes the place nearest its own again at once, each frame, where what comes beneath it
    // covers the one that it took.
    for (int frame = 1; frame <= TL_GlobalBroadcast.In.to; ++frame) {
        after(static_cast<double>(frame) / Timeline::kFramesPerSecond, [this] {
            if (!waiting_ && movedOff()) lookAfresh();
        });
    }
}

GlobalRollTextView::Surroundings GlobalRollTextView::surroundings() {
    Surroundings around{.obstacles = controlsAndHeadings(VIDEO_LYAER), .spared = shownTexts(VIDEO_LYAER)};
    const std::vector<Rect> overlays = OverlayRoom::get().takenBesides(claim_);
    around.obstacles.insert(around.obstacles.end(), overlays.begin(), overlays.end());
    for (const std::vector<Rect>& spared :
         {shownFigures(VIDEO_LYAER), shownPopupPanels(VIDEO_LYAER), CompRollText::baseTextsAhead(kMarqueeAhead)}) {
        around.spared.insert(around.spared.end(), spared.begin(), spared.end());
    }
    return around;
}

std::optional<SparingPlace> GlobalRollTextView::placeNear(const Surroundings& around, Vec2 wanted, float width) {
    const float height = node("banner").getContentSize().height;
    auto place = leastCoveringPlace({.size = {width, height + 2 * kGlow}, .narrowest = kNarrowest, .wanted = wanted},
                                    around.obstacles, around.spared);
    if (place && place->covered == 0) return place;
    // Across the top of the window its upper glow may spill off the window, where it covers nothing: what lies beneath
    // the top bar's row, such as a header's names, keeps clear of the lower one.
    const float strip = height + kGlow;
    std::vector<Rect> obstacles = around.obstacles;
    obstacles.push_back({0, 0, winSize().width, winSize().height - kWindowEdge - strip - kWindowEdge / 2});
    auto atTop = leastCoveringPlace(
        {.size = {width, strip}, .narrowest = kNarrowest, .wanted = {winCenter().x, winSize().height}}, obstacles,
        around.spared);
    if (!atTop || (place && place->covered <= atTop->covered)) return place;
    atTop->place.centre.y += kGlow / 2;
    return atTop;
}

void GlobalRollTextView::lookAfresh() {
    const auto place = placeNear(surroundings(), {winCenter().x, winSize().height - kMiddleBelowTop}, fullWidth_);
    if (!place) return wait();
    standAt(place->place);
}

std::optional<GlobalRollTextView::Move> GlobalRollTextView::movedOff() {
    const Surroundings around = surroundings();
    const Rect box = keptBox();
    const bool clear = coversNone(box, around.obstacles);
    const auto covering = static_cast<int>(
        std::ranges::count_if(around.spared, [&](const Rect& spared) { return !box.intersection(spared).empty(); }));
    if (clear && covering == 0) return std::nullopt;
    // Covering texts, it moves only to a place that covers fewer, and never merely nearer.
    const auto place = placeNear(around, box.center(), box.width);
    if (!place && !clear) return Move{};
    if (place && (!clear || place->covered < covering)) return Move{place->place};
    return std::nullopt;
}

void GlobalRollTextView::lookAgain() {
    if (const auto move = movedOff()) move->to ? standAt(*move->to) : wait();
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
    if (!std::exchange(waiting_, false)) return;
    // Back from waiting, it grows in again where it now stands.
    banner.setVisible(true);
    if (leaving_) return;
    playByName(TL_GlobalBroadcast.In);
    watchWhileGrowing();
}

// A screen that leaves it no place, as panels that take taps across a narrow window beneath a top bar with its title,
// has it wait until another opens or that one closes; the broadcasts keep their turn.
void GlobalRollTextView::wait() {
    if (std::exchange(waiting_, true)) return;
    node("banner").setVisible(false);
}

void GlobalRollTextView::onClose() {
    GlobalBroadcasts::get().bannerOpen = false;
    OverlayRoom::get().release(std::exchange(claim_, 0));
    unschedule(tick_);
}

void GlobalRollTextView::tick(float dt) {
    if (waiting_) return;
    texts_->moveLeft(kSpeed * dt);
    showNext();
    if (texts_->empty() && !std::exchange(leaving_, true)) playByName(TL_GlobalBroadcast.Out);
}

void GlobalRollTextView::showNext() {
    BroadcastQueue& queue = GlobalBroadcasts::get().queue;
    if (texts_->hasRoom() && !queue.empty()) texts_->add(queue.take().text);
}

}  // namespace zorvy
