#include "components/marquee/GlobalRollTextView.h"

#include "core/Config.h"
#include "core/Scheduler.h"
#include "core/events/ViewEvents.h"

namespace zorvy {
namespace {

constexpr float kSpeed = 6 * Config::FPS;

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
}

void GlobalRollTextView::onOpen() {
    GlobalBroadcasts::get().bannerOpen = true;
    texts_.emplace(text("word"), node("word_bg"));
    tick_ = Scheduler::get().schedule(std::function<void(float)>(guard([this](float dt) { tick(dt); })), 0);
    setFrameEventCallFunc([this](const std::string& event) {
        if (event == "hide") closeView();
    });
    playByName(TL_GlobalBroadcast.In);
    showNext();
}

void GlobalRollTextView::onClose() {
    GlobalBroadcasts::get().bannerOpen = false;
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
