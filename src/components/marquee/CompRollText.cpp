/*
 * Runs lines of text along a bar: broadcasts from the server, operator texts and tips. Messages
 * enter at delayShow, which filters them by mode, and come as lines to pushText, which queues
 * them; tick moves the texts, and showNext takes the next line when there is room. One marquee at
 * a time is the base one, kept in a service with the noon alarm and the silence switch, which
 * outlast it. A marquee is ended by close, which stops its timers and listeners.
 */
#include "components/marquee/CompRollText.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "components/marquee/GlobalRollTextView.h"
#include "core/Alarm.h"
#include "core/Config.h"
#include "core/Platform.h"
#include "core/Scheduler.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/ContestEvents.h"
#include "core/events/SocialEvents.h"
#include "model/player/BroadcastInfo.h"
#include "model/player/Lookup.h"
#include "net/NetTrace.h"
#include "protocol/broadcast.pb.h"
#include "tables/ChannelTables.h"
#include "tables/MessageTables.h"

namespace zorvy {
namespace {

constexpr float kSpeed = 2 * Config::FPS;
constexpr float kIdleCheckInterval = 30.f / Config::FPS;
constexpr int kSecondsBetweenTips = 5;
constexpr double kHoldTime = 10;
constexpr int kSecondsPerDay = 86400;
/// A line with coloured values stands a point above a plain one.
constexpr float kHighlightedRise = 1;

constexpr int kOperatorText = 1;
constexpr int kOperatorPriority = 9999;
constexpr int kChannelTip = 24;
constexpr int kNoonBroadcast = 89;
constexpr int kHeldOrderParam = 6;

bool isPersonalReport(int id) {
    return isOneOf(id, {9, 10});
}

bool isWorldBossKill(int id) {
    return isOneOf(id, {51, 52});
}

/// The final standings of the cross-server camp war, which arrive in any order.
bool isHeldBack(int id) {
    return isOneOf(id, {46, 47});
}

bool isShownInCampWar(int id) {
    if (isPersonalReport(id) || isOneOf(id, {40, 41, 46})) return false;
    return BroadcastInfo::isCampwar(id) || BroadcastInfo::isAdvCampwar(id);
}

bool isCrossServerNews(int id) {
    return id == 45 || isHeldBack(id);
}

/// Ranking rewards, of which one player may be given several at once.
bool isGroupedByPlayer(int id) {
    return isOneOf(id, {8, 28, 34, 58, 64, 75, 77});
}

int heldOrder(const pb::DseBroadcast& broadcast) {
    return MessageParams{{broadcast.param().begin(), broadcast.param().end()}, {}}.number(kHeldOrderParam + 1);
}

// Gives nothing for an id without a table row, and the callers then drop the broadcast.
std::optional<BroadcastQueue::Line> lineOf(int id, const BroadcastInfo::Params& params) {
    const BroadcastTemplate* row = BroadcastTemplate::find(id);
    if (!row) {
        logWarning("CompRollText:pushNorBC  not find id {}", id);
        return std::nullopt;
    }
    BroadcastQueue::Line line{fillBroadcast(row->content, params.texts, params.color), row->priority, id};
    if (isGroupedByPlayer(id) && params.has(1)) line.groupName = params.text(1);
    return line;
}

/// What outlives any one base marquee.
struct BaseMarquee : Service<BaseMarquee> {
    Ref<CompRollText> current;
    // Counts on when the base marquee is replaced, so the numbers of chat lines keep rising.
    int arrivals = 0;
    Alarm noon;
    bool noonSet = false;
    // Stops pushText for marquees of either mode, and once set it stays set.
    bool silenced = false;
};

void setNoonBroadcast() {
    // The alarm is set once, however often a base marquee is made.
    if (std::exchange(BaseMarquee::get().noonSet, true)) return;
    std::int64_t seconds = Time::getTodayTime("12:00:00");
    // Past noon the time left is negative: an hour late, -3600 becomes 82800, which is noon
    // tomorrow. At noon itself the 0 is raised to 1 below.
    if (seconds < 0) seconds += kSecondsPerDay;
    BaseMarquee::get().noon.set(static_cast<double>(std::max<std::int64_t>(seconds, 1)), [] {
        pb::DseBroadcast noon;
        noon.set_id(kNoonBroadcast);
        // Goes out like a message from the server, so delayShow handles it as it does the others.
        NetMessageSystem::get().simulateDispatchMessage(noon);
    });
}

void addToChat(const BroadcastQueue::Line& line) {
    postEvent(event::Chat_Broadcast{line.templateId, ++BaseMarquee::get().arrivals, line.text, line.groupName});
}

}  // namespace

CompRollText::CompRollText(Label& pattern, Node& bar, Mode mode)
    : bar_(bar), mode_(mode), texts_(pattern, bar, kHighlightedRise) {
    // Holds the marquee weakly, so the timer neither keeps it alive nor ticks one that is gone.
    const std::function<void(float)> tickWhileAlive = [self = Weak<CompRollText>(this)](float dt) {
        if (self) self->tick(dt);
    };
    tick_ = Scheduler::get().schedule(tickWhileAlive, 0);
    if (mode == Mode::Base) {
        // The tips are queued at once, but isTipDue keeps the first one waiting for some seconds.
        for (const SystembroadcastTemplate& tip : SystembroadcastTemplate::all()) pushSysBC(tip.id);
    }
    registerNetListener(&CompRollText::delayShow);
}

CompRollText::~CompRollText() = default;

CompRollText& CompRollText::createBase(Label& pattern, Node& bar) {
    // The old marquee has to give up its listener first, or both would take in each broadcast.
    closeBase();
    setNoonBroadcast();
    return *(BaseMarquee::get().current = make<CompRollText>(pattern, bar, Mode::Base));
}

void CompRollText::closeBase() {
    if (const Ref<CompRollText> base = std::exchange(BaseMarquee::get().current, nullptr)) base->close();
}

bool CompRollText::pushTextBrodcast(const std::string& content) {
    const Ref<CompRollText>& base = BaseMarquee::get().current;
    if (base) base->pushText({{{content}}, kOperatorPriority});
    // Tells whether there was a marquee to take the text, not whether it will be seen: when
    // silenced, this is still true.
    return base != nullptr;
}

void CompRollText::close() {
    Scheduler::get().unschedule(tick_);
    // Broadcasts still held back are not shown any more after this.
    Scheduler::get().unschedule(holdTimer_);
    unregisterListeners();
    clearData();
}

void CompRollText::clearData() {
    queue_.clear();
    texts_.clear();
}

void CompRollText::setVisible(bool visible) {
    visible_ = visible;
    showBar();
}

void CompRollText::showBar() {
    // The two reasons for hiding are kept apart, so uncovering does not show a bar that setVisible
    // has hidden.
    const bool shown = visible_ && !covered_;
    bar_->setVisible(shown);
    pause(!shown);
}

Rect CompRollText::baseBar() {
    const Ref<CompRollText>& base = BaseMarquee::get().current;
    // `covered_` is left out of the test, so a bar that is merely covered still gives its box.
    if (!base || !base->visible_ || !base->bar_->getParent() || !base->bar_->getParent()->isShown()) return {};
    return base->bar_->getWorldBox();
}

// Hides just the bar's node while `look` runs, without pausing the marquee. The Ref keeps the bar
// alive even if `look` closes the base marquee.
void CompRollText::lookPastBase(const std::function<void()>& look) {
    const Ref<CompRollText>& base = BaseMarquee::get().current;
    const Ref<Node> bar = base ? base->bar_ : nullptr;
    const bool shown = bar && bar->isVisible();
    if (shown) bar->setVisible(false);
    look();
    if (shown) bar->setVisible(true);
}

void CompRollText::coverBase(bool covered) {
    const Ref<CompRollText>& base = BaseMarquee::get().current;
    if (!base || base->covered_ == covered) return;
    base->covered_ = covered;
    base->showBar();
}

void CompRollText::silence() {
    BaseMarquee::get().silenced = true;
}

void CompRollText::pushText(BroadcastQueue::Line line) {
    if (BaseMarquee::get().silenced) return;
    queue_.push(std::move(line));
    // Each call takes at most one line; the second uses room that the first may leave.
    showNext();
    showNext();
}

void CompRollText::pushSysBC(int id) {
    const SystembroadcastTemplate* tip = SystembroadcastTemplate::find(id);
    if (!tip) return logWarning("CompRollText:pushSysBC  not find id {}", id);
    std::string value = tip->param;
    if (id == kChannelTip) {
        const ChannelIDTemplate* channel = getChannelInfo(Platform::get().CHANNEL);
        // This tip's value comes from the channel's row, and is empty for an unknown channel.
        value = channel ? channel->text(ChannelIDTemplate::Parm::Invitation) : "";
    }
    pushText({fillBroadcast(tip->content, {value}, tip->color), PRIORITY_SYS});
}

void CompRollText::tick(float dt) {
    if (paused_) return;
    if (texts_.moveLeft(kSpeed * dt)) showNext();
    sinceIdleCheck_ += dt;
    if (sinceIdleCheck_ < kIdleCheckInterval) return;
    sinceIdleCheck_ = 0;
    // A bar with texts is served by moveLeft above. An empty one is looked after here, which also
    // asks again for a tip that was not due before.
    if (!texts_.empty()) return;
    if (queue_.empty() && mode_ == Mode::Base) return pushRandomTip();
    showNext();
}

void CompRollText::showNext() {
    if (!texts_.hasRoom() || queue_.empty()) return;
    // Asked last, because isTipDue changes its own state: a yes uses up the wait, so it must come
    // when the tip can really be shown.
    if (queue_.front().priority == PRIORITY_SYS && !isTipDue()) return;
    texts_.add(queue_.take().text);
}

bool CompRollText::isTipDue() {
    const auto now = static_cast<std::int64_t>(Clock::get().now());
    // The first question starts the wait. Asked at second 100, it says no up to 105 and yes from
    // 106, and the next tip waits afresh.
    if (tipWaitingSince_ <= 0) tipWaitingSince_ = now;
    if (now - tipWaitingSince_ <= kSecondsBetweenTips) return false;
    tipWaitingSince_ = 0;
    return true;
}

void CompRollText::pushRandomTip() {
    const int id = Random::get().integer(1, static_cast<int>(SystembroadcastTemplate::rowCount()));
    // A draw that repeats the last one is skipped, and a later idle check draws again.
    if (id != std::exchange(lastRandomSysId_, id)) pushSysBC(id);
}

void CompRollText::delayShow(const pb::DseBroadcast& broadcast) {
    const int id = broadcast.id();
    // This mode has its own choice of ids, and does without the holding back, the global bar and
    // the chat.
    if (mode_ == Mode::CampWar) {
        if (!isShownInCampWar(id)) return;
        if (const auto line = lineOf(id, BroadcastInfo::parserNorParams(broadcast))) pushText(*line);
        return;
    }
    if (isPersonalReport(id)) return;
    traceMessage("msg_Broadcast base {}", broadcast.ShortDebugString());
    if (broadcast.type() == kOperatorText && broadcast.has_content()) {
        // Ready text needs no table row, and does not go to the chat.
        return pushText({{{broadcast.content()}}, kOperatorPriority});
    }
    if (isHeldBack(id)) return hold(broadcast);
    if (isWorldBossKill(id)) postEvent(event::WorldBossIsKilled{});
    receiveOnBase(broadcast);
}

void CompRollText::hold(const pb::DseBroadcast& broadcast) {
    held_.push_back(broadcast);
    // The first broadcast starts the wait and later ones do not lengthen it: those at 0 and 8
    // seconds are both released at 10.
    if (Scheduler::get().isScheduled(holdTimer_)) return;
    const auto release = [self = Weak<CompRollText>(this)] {
        if (self) self->releaseHeld();
    };
    holdTimer_ = Scheduler::get().scheduleOnce(release, kHoldTime);
}

void CompRollText::releaseHeld() {
    std::vector<pb::DseBroadcast> held = std::exchange(held_, {});
    // Stable, so that broadcasts with equal numbers stay in order of arrival.
    std::ranges::stable_sort(held, {}, heldOrder);
    for (const pb::DseBroadcast& broadcast : held) receiveOnBase(broadcast);
}

void CompRollText::receiveOnBase(const pb::DseBroadcast& broadcast) {
    const int id = broadcast.id();
    const BroadcastInfo::Params params = BroadcastInfo::parserNorParams(broadcast);
    const std::optional<BroadcastQueue::Line> line = lineOf(id, params);
    if (!line) return;

    if (params.isGlobal) {
        GlobalRollTextView::pushGlobalBC(*line, params.colorDef ? hexToRGB(*params.colorDef) : palette::white);
        // The noon broadcast ends on the global bar; other global ones go on to this marquee and
        // the chat as well.
        if (id == kNoonBroadcast) return;
    } else if (BroadcastInfo::isAdvCampwar(id)) {
        // Lines of this kind that are not global stay off this marquee: 45, 46 and 47 go to the
        // chat, and the rest are dropped.
        if (isCrossServerNews(id)) addToChat(*line);
        return;
    }
    pushText(*line);
    addToChat(*line);
}

}  // namespace zorvy
