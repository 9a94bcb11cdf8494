#include "ui/prompts/TipsManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/EventSystem.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/TimelinePreset.h"
#include "engine/timeline/Track.h"
#include "engine/widgets/Panel.h"
#include "ui/screen/AnimatedViewLogic.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"
#include "ui/screen/ViewStack.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {

namespace {

constexpr float TIPS_NODE_HEIGHT = TipsManager::kStackStep;
/// How far below its place a toast slides in from and above it out to, where it has the room, and the frames through
/// which it slides in and out (common/TipsNode's timeline).
constexpr float kSlide = 24;
constexpr int kSlidIn = 10;
constexpr int kSlidesOut = 110;
constexpr int kGone = 130;
/// How long a toast stands before it slides out early, where others wait for its place: long enough to be read.
constexpr int kRead = 70;
constexpr float TIPS_NODE_POSY = -120;
/// Where the start-up's toasts stand, below the window's top edge.
constexpr float kStartupTipsY = -200;
constexpr float kStripMargin = 100;
/// How far from the window's edges a toast keeps.
constexpr float kEdge = 4;
/// When a toast that has just come up looks again for a clear place, before it looks every quarter of a second: first
/// in the next frame, since the reply that it tells of often opens a screen beneath it in the same frame.
constexpr double kEarlyLooks[] = {1.0 / 60, 0.05, 0.1, 0.15};
/// How many toasts of a burst the lane makes room for, one above the other.
constexpr int kStackRoom = 3;
/// For how many frames a toast that has come to cover a control or a heading looks for a place in every frame.
constexpr int kCoveringLooks = 20;
/// How far below its usual line a toast stands before it looks lower down the window: a place at the foot of a screen
/// or in its middle, which a reveal often leaves free before its buttons and cards come, reads as out of place, and one
/// near the usual line that only fades in and out wins over it.
constexpr float kNearLine = TIPS_NODE_HEIGHT;
/// How long a toast that a player has seen takes to fade out where it must leave its place, and in again at the new
/// one.
constexpr float kFadeOut = .08f;
constexpr float kFadeIn = .1f;
/// Off a control or a heading that has come under it, as the tabs of a page that fades in beneath it, it fades out
/// sooner, so that it never stands over them for longer than a glance.
constexpr float kFadeOffControl = .05f;
/// How often a toast that a player has seen leaves its place for another, as a page comes in beneath it over a few
/// frames: after that it stays, or goes where it has come to cover a control, so that a busy screen does not keep it
/// blinking from place to place.
constexpr int kMostMoves = 3;
/// How long, in frames of its time, a toast that has moved as often as that stands at its place before it may leave it
/// again, for a place that spares what it covers, as once the page that came in beneath it has settled.
constexpr int kSettled = 15;
/// A place this close to where it stands is no better for the player to read it at.
constexpr float kNoCloser = 8;
/// Fainter than this, of 255, it is not yet seen: it may still take its place.
constexpr float kFaintest = 32;
/// A page that fades in shows more of itself than of the screen beneath from this opacity on.
constexpr int kHalfSeen = 128;
/// How often a toast that waits for a page to show looks whether it does: each frame; and for how long at most, in
/// game time whatever the frames, longer than a page takes to fade in.
constexpr float kWaitForPage = 1.f / 60;
constexpr double kLongestWaitForPage = 1.0 / 3;

bool pageStillFaint();

/// One toast. Its timeline raises "more" when the next may start.
class TipsNodeLogic : public ViewBaseLogic {
public:
    TipsNodeLogic(TextPieces pieces, bool showBg)
        : ViewBaseLogic("common/TipsNode", TIPS_LYAER), pieces_(std::move(pieces)), showBg_(showBg) {}

private:
    void onOpen() override {
        CCX::transformTextWithKVs(text("word"), pieces_);
        node("word_bg").setVisible(showBg_);
        fit();
    }

public:
    /// How far it rises in from below its place and out above it, as it fades in and out: less than the timeline's
    /// own where a shorter rise keeps it clear, down to none, where it only fades.
    /// It may change as the toast plays, which goes on from where it is.
    void setRise(float rise) {
        rise_ = rise;
        Node& strip = node("toast");
        Timeline& steps = timeline();
        const bool playing = steps.isPlaying();
        const int frame = steps.getCurrentFrame();
        // Where it has slid in, it stands at its own place.
        steps.gotoFrameAndPause(kSlidIn);
        steps.removeTracks(strip);
        for (const auto& [name, frames, by] : {std::tuple{"slideIn", FrameRange{0, kSlidIn}, Vec2{0, -rise}},
                                               std::tuple{"slideOut", FrameRange{kSlidesOut, kGone}, Vec2{0, rise}}}) {
            const TimelinePreset& preset = *TimelinePreset::find(name);
            preset.addKeys({steps, strip, frames, by, preset.ease});
        }
        if (playing) {
            steps.play({0, steps.getDuration()}, false, frame);
        } else {
            steps.gotoFrameAndPause(frame);
        }
    }

    /// How far it rises in and out now.
    float risesBy() const { return rise_; }

    /// Whether a player may have seen it: once a frame has been drawn with it more than faintly there, unless it has
    /// faded out since, to come up at another place.
    bool seen() const { return phase_ != Phase::Hidden && (seen_ || moves_ > 0); }
    /// Notes whether the frame about to be drawn shows it.
    void drawing() {
        float opacity = 255;
        for (const Node* at = &node("toast"); at; at = at->getParent()) opacity *= at->getOpacity() / 255.f;
        if (opacity >= kFaintest) seen_ = drawnHere_ = true;
    }
    /// Runs as each frame ends, before it is drawn, while it is open.
    void watchFrames(std::function<void()> watch) {
        frames_ = Director::get().frameFinishing.connect(guard(std::move(watch)));
        whenClosed([this] { frames_ = Subscription{}; });
    }
    /// Whether it is fading out to stand elsewhere, or in again there.
    bool moving() const { return phase_ != Phase::Standing; }
    bool fadingOut() const { return phase_ == Phase::FadingOut; }
    /// How often it has left its place for another since a player first saw it.
    int moves() const { return moves_; }
    /// Whether a frame has shown it at the place where it stands, rather than only at the one it left.
    bool shownHere() const { return drawnHere_; }
    /// Whether it has stood a while at its place since it last came up there.
    bool settled() { return timeline().getCurrentFrame() - cameUpAt_ >= kSettled; }
    /// Where it stands, or is to stand once it has faded in again.
    Vec2 place() { return phase_ == Phase::FadingOut ? target_ : getPosition(); }
    /// Looks again for its place once it has faded out, before it fades in there, since what lies beneath may have
    /// moved on meanwhile, as a popup that grows in.
    void setOnHidden(std::function<void()> looking) { onHidden_ = std::move(looking); }

    /// Stands at that place from now on: at once where nobody sees it, as in the frame in which it comes up; once seen,
    /// it fades out where it stands and in again at the new place, its time held meanwhile, so that a player never sees
    /// it jump across the window.
    /// One that a screen has come over at once, as a popup over whose title it stood, goes out of sight with what
    /// it stood on, before the frame is drawn.
    void standAt(Vec2 place, bool offAControl = false, bool atOnce = false) {
        if (!seen()) return setPosition(place);
        target_ = place;
        if (phase_ == Phase::FadingOut) return;
        if (phase_ == Phase::Standing) {
            ++moves_;
            timeline().pause();
        }
        phase_ = Phase::FadingOut;
        Node& view = getView();
        // Where no frame has shown it yet, as where it ends fading in at a place that a scrolled list has carried a
        // button under, nobody has seen it there: it goes out of sight before the frame is drawn.
        if (!drawnHere_ || atOnce) view.setOpacity(0);
        // Fading in, it goes out again from as far as it has come.
        view.stopAllActions();
        view.runAction(act::sequence(
            act::fadeOut((offAControl ? kFadeOffControl : kFadeOut) * static_cast<float>(view.getOpacity()) / 255),
            act::call([this] { comeUpAgain(); })));
    }

    /// Rises a step, as the next one comes up beneath it, wherever it is to stand.
    void rise(float by) {
        setPosition(getPosition() + Vec2{0, by});
        target_ += Vec2{0, by};
    }

    /// Fades out at once, and goes: it has come to cover what must not be hidden, with nowhere left to go.
    void leave(std::function<void()> gone) {
        if (std::exchange(leaving_, true)) return;
        timeline().pause();
        Node& view = getView();
        view.stopAllActions();
        if (!drawnHere_) view.setOpacity(0);
        view.runAction(act::sequence(act::fadeOut(kFadeOffControl * static_cast<float>(view.getOpacity()) / 255),
                                     act::call(std::move(gone))));
    }
    bool leaving() const { return leaving_; }

    /// Slides out once it has stood long enough to be read, rather than at the end of its time.
    void hurry() {
        if (hurried_) return;
        hurried_ = true;
        const int frame = timeline().getCurrentFrame();
        if (frame >= kSlidesOut) return;
        after(static_cast<double>(std::max(0, kRead - frame)) / Timeline::kFramesPerSecond,
              [this, standing = standing_] {
                  Timeline& steps = timeline();
                  if (standing == standing_ && steps.getCurrentFrame() < kSlidesOut)
                      steps.play({0, steps.getDuration()}, false, kSlidesOut);
              });
    }

    /// Whether it has stood long enough to be read, and may give way to the next.
    bool wasRead() { return timeline().getCurrentFrame() >= kRead; }

    /// Whether it tells the same as that toast would, and has yet to slide out.
    bool tellsAgain(const TextPieces& pieces, bool showBg) {
        const auto same = [](const TextPiece& a, const TextPiece& b) {
            return a.str == b.str && a.color == b.color && a.size == b.size;
        };
        return showBg == showBg_ && std::ranges::equal(pieces, pieces_, same) &&
               timeline().getCurrentFrame() < kSlidesOut;
    }

    /// Stands its whole time again from where it has slid in, for the same word told once more; one that is moving to
    /// another place does so once it has come up there. A player has yet to read the word told again: it may leave its
    /// place for another as often as at first, rather than go where something comes under it, as the list of a shop
    /// whose ware has sold out does after a second purchase closes its popup.
    void standAgain() {
        if (moving()) {
            againOnceUp_ = true;
            return;
        }
        ++standing_;
        hurried_ = false;
        moves_ = 0;
        Timeline& steps = timeline();
        steps.play({0, steps.getDuration()}, false, std::min(steps.getCurrentFrame(), kSlidIn));
    }

    /// The strip's width. The words keep their size, so that they can be read, unless they are wider than the window.
    float fit() {
        Label& word = text("word");
        const float textWidth = word.getContentSize().width;
        const float width = std::min(textWidth, winSize().width - 2 * kEdge - kStripMargin);
        word.setScale(width < textWidth ? width / textWidth : 1);
        Node& strip = node("word_bg");
        strip.setContentSize({width + kStripMargin, strip.getContentSize().height});
        return width + kStripMargin;
    }

private:
    TextPieces pieces_;
    bool showBg_;
    float rise_ = kSlide;
    Subscription frames_;
    void comeUpAgain() {
        phase_ = Phase::Hidden;
        drawnHere_ = false;
        setPosition(target_);
        if (onHidden_) onHidden_();
        if (leaving_ || phase_ != Phase::Hidden) return;
        // It took its place clear of a page that fades in as the page will stand: it comes up there once a player sees
        // the page more than the screen that shows through it, rather than over that screen.
        // A page whose entrance stalls holds it no longer than a while.
        if (pageStillFaint() && !waitedLongEnough_) {
            if (!std::exchange(waitingForPage_, true)) {
                after(kLongestWaitForPage, [this, wait = ++pageWaits_] {
                    if (wait == pageWaits_) waitedLongEnough_ = true;
                });
            }
            getView().runAction(act::sequence(act::delay(kWaitForPage), act::call([this] { comeUpAgain(); })));
            return;
        }
        waitingForPage_ = false;
        waitedLongEnough_ = false;
        ++pageWaits_;
        phase_ = Phase::FadingIn;
        getView().runAction(act::sequence(act::fadeIn(kFadeIn), act::call([this] {
                                              phase_ = Phase::Standing;
                                              cameUpAt_ = timeline().getCurrentFrame();
                                              timeline().resume();
                                              if (std::exchange(againOnceUp_, false)) standAgain();
                                          })));
    }

    bool hurried_ = false;
    /// Whether it waits, hidden, for a page to show, and has done so for as long as it may; counts its waits, so that
    /// the end of an earlier one leaves a later one be.
    bool waitingForPage_ = false;
    bool waitedLongEnough_ = false;
    int pageWaits_ = 0;
    /// Whether the same word was told again while it moved.
    bool againOnceUp_ = false;
    bool seen_ = false;
    /// Whether a frame has shown it at the place where it stands.
    bool drawnHere_ = false;
    enum class Phase { Standing, FadingOut, Hidden, FadingIn };
    Phase phase_ = Phase::Standing;
    std::function<void()> onHidden_;
    bool leaving_ = false;
    int moves_ = 0;
    /// The frame of its time at which it last came up at a new place.
    int cameUpAt_ = 0;
    Vec2 target_;
    /// Counts its standings, so that a hurry meant for an earlier one lets a later one be.
    int standing_ = 0;
};

/// Above the dialogs that stand on the toasts' own layer, as the notice of a first recharge's bonus, which would
/// otherwise hide a toast told before it came.
constexpr int kAboveTheDialogs = 1;

/// The layer below which the toasts read what lies beneath them: their own, or, while a dialog stands on it too, the
/// one above it, with the toasts themselves out of sight meanwhile.
LAYER_TYPE beneathLayer = TIPS_LYAER;

bool isToast(const Node& view) {
    return dynamic_cast<const TipsNodeLogic*>(view.getOwner()) != nullptr;
}

/// What of a popup or a dialog just opened waits, hidden, for its entrance to start a moment later, as the notice of a
/// first recharge's bonus that the payment's reply opens with its toast: a dialog's whole view, a popup's panel in its
/// frame; none where it does not wait.
Node* hiddenUntilEntrance(Node& view) {
    const auto* popup = dynamic_cast<const AnimatedViewLogic*>(view.getOwner());
    if (!popup || !popup->awaitsEntrance()) return nullptr;
    if (!view.isVisible()) return &view;
    Node* panel = view.findChild("action_panel");
    return panel && !panel->isVisible() ? panel : nullptr;
}

/// Whether a view on the toasts' own layer is a dialog that stands there, or that is to stand there from its entrance
/// on.
bool isDialogOnOwnLayer(Node& view) {
    return !isToast(view) && (view.isVisible() || hiddenUntilEntrance(view));
}

/// How far a popup's panel shrinks and grows over what is left of its entrance, as it stands now and at least to its
/// size at rest: from four fifths of that size, where it grows in from, to a little past it, where it swells and
/// settles back.
struct Growth {
    Vec2 narrowest;
    Vec2 widest;
};

Growth growthOver(const Timeline& steps, const Node& panel, const AnimatedViewLogic& popup, Vec2 now) {
    // A swell peaks between two frames: it is sampled at each quarter of one.
    constexpr int kSamples = 4;
    Growth growth{now, {std::max(now.x, 1.f), std::max(now.y, 1.f)}};
    for (int sample = std::max(steps.getCurrentFrame(), popup.openAction.from) * kSamples;
         sample <= popup.openAction.to * kSamples; ++sample) {
        const float frame = static_cast<float>(sample) / kSamples;
        if (const auto scale = steps.sample(panel, Track::Property::Scale, frame)) {
            growth.narrowest = {std::min(growth.narrowest.x, (*scale)[0]), std::min(growth.narrowest.y, (*scale)[1])};
            growth.widest = {std::max(growth.widest.x, (*scale)[0]), std::max(growth.widest.y, (*scale)[1])};
        }
    }
    return growth;
}

Rect unionOf(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

/// The panel of a page whose entrance is under way, as the campaign's chart fading in over the harbour; none where the
/// view is no such page.
Node* pageComingIn(Node& view) {
    const auto* page = dynamic_cast<const AnimatedViewLogic*>(view.getOwner());
    if (!page || !page->isOpen() || page->isExiting() || page->viewLevel != LEVEL_BASE_II_LYAER) return nullptr;
    const auto* steps = view.findComponent<Timeline>();
    Node* panel = view.findChild("action_panel");
    if (!steps || !panel || steps->getCurrentFrame() >= page->openAction.to) return nullptr;
    return panel;
}

/// Whether a page is fading in that a player does not yet see more of than of the screen that it is to hide, which
/// still shows through it.
bool pageStillFaint() {
    return std::ranges::any_of(SceneHelper::get().getLayer(LEVEL_BASE_II_LYAER).getChildren(),
                               [](const Ref<Node>& view) {
                                   const Node* panel = pageComingIn(*view);
                                   return panel && (!panel->isVisible() || panel->getOpacity() < kHalfSeen);
                               });
}

/// While the toasts read what lies beneath them: a popup that grows in counts as it will stand once it has, so that a
/// toast leaves before its title reaches it, and as far as it swells past that size on its way, also in the moment
/// before its entrance starts, so that a toast told with it comes up once, where it is to stay; what its controls and
/// headings sweep across as it grows there counts too (`swept`); and a dialog on the toasts' own layer counts as a
/// screen beneath them.
class Reading {
public:
    /// `pagesAsTheyWillStand` for a toast that a player has seen on the screen that a page comes over.
    explicit Reading(bool pagesAsTheyWillStand = false) {
        if (depth_++ > 0) return;
        for (int layer = TEMP_SCENE + 1; layer <= TIPS_LYAER; ++layer) {
            for (const Ref<Node>& view : SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)).getChildren()) {
                Node* hidden = hiddenUntilEntrance(*view);
                if (!hidden) continue;
                hidden->setVisible(true);
                shownAhead_.emplace_back(hidden);
            }
        }
        // A page that fades in counts as it will stand once it has, wholly seen over the full screens that it then
        // hides, so that a toast that a player has read on the screen beneath leaves what the page brings from its
        // first frame rather than stand over it until that screen has gone. One told as the page comes takes its place
        // as the screens show.
        bool pageComing = false;
        for (const Ref<Node>& view : SceneHelper::get().getLayer(LEVEL_BASE_II_LYAER).getChildren()) {
            if (!pagesAsTheyWillStand) break;
            Node* panel = pageComingIn(*view);
            if (!panel) continue;
            pageComing = true;
            if (panel->getOpacity() >= 255) continue;
            faded_.push_back({panel, panel->getOpacity()});
            panel->setOpacity(255);
        }
        if (pageComing) {
            for (const ViewStack::Group& group : ViewStack::get().getGroups()) {
                for (const Ref<BaseLogic>& screen : group) {
                    if (!screen->isOpen() || !screen->isCovered() || !screen->getView().isVisible()) continue;
                    screen->getView().setVisible(false);
                    underPage_.emplace_back(&screen->getView());
                }
            }
        }
        Node& own = SceneHelper::get().getLayer(TIPS_LYAER);
        if (std::ranges::any_of(own.getChildren(), [](const Ref<Node>& view) { return isDialogOnOwnLayer(*view); })) {
            beneathLayer = TIPS_LYAER_II;
            for (const Ref<Node>& view : own.getChildren()) {
                if (!isToast(*view) || !view->isVisible()) continue;
                view->setVisible(false);
                hidden_.emplace_back(view);
            }
        }
        for (int layer = TEMP_SCENE + 1; layer <= TIPS_LYAER; ++layer) {
            for (const Ref<Node>& view : SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)).getChildren()) {
                const auto* popup = dynamic_cast<const AnimatedViewLogic*>(view->getOwner());
                const auto* steps = view->findComponent<Timeline>();
                Node* panel = view->findChild("action_panel");
                if (!popup || popup->isExiting() || !steps || !panel || !view->isVisible() ||
                    steps->getCurrentFrame() >= popup->openAction.to) {
                    continue;
                }
                const Vec2 now{panel->getScaleX(), panel->getScaleY()};
                const Growth growth = growthOver(*steps, *panel, *popup, now);
                if (growth.widest == now && growth.narrowest == now) continue;
                grown_.push_back({panel, now, growth});
                panel->setScaleX(growth.widest.x);
                panel->setScaleY(growth.widest.y);
            }
        }
        for (int layer = LEVEL_X_LYAER; layer <= DIALOG_LYAER; ++layer) {
            for (const Ref<Node>& view : SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)).getChildren()) {
                if (view->isVisible()) readOwnEntrance(*view);
            }
        }
        outermost_ = this;
    }

    /// A popup's own parts that play their entrance by the popup's own timeline, rather than by its frame's, as a
    /// reward's ribbon stamped in from twice its size as it fades in: each counts as far as it grows and as strongly
    /// as it shows on the rest of that entrance, with what it sweeps on the way (`swept`).
    void readOwnEntrance(Node& view) {
        if (dynamic_cast<const AnimatedViewLogic*>(view.getOwner())) return;
        const auto* steps = view.findComponent<Timeline>();
        if (!steps || !steps->isPlaying() || steps->isLooping()) return;
        // A swell peaks between two frames: it is sampled at each quarter of one.
        constexpr int kSamples = 4;
        const int from = steps->getCurrentFrame() * kSamples;
        const int to = steps->getEndFrame() * kSamples;
        const std::function<void(Node&)> read = [&](Node& node) {
            if (!node.isVisible()) return;
            if (steps->sample(node, Track::Property::Scale, static_cast<float>(from) / kSamples)) {
                const Vec2 now{node.getScaleX(), node.getScaleY()};
                Growth growth{now, now};
                for (int sample = from; sample <= to; ++sample) {
                    const auto scale =
                        steps->sample(node, Track::Property::Scale, static_cast<float>(sample) / kSamples);
                    growth.narrowest = {std::min(growth.narrowest.x, (*scale)[0]),
                                        std::min(growth.narrowest.y, (*scale)[1])};
                    growth.widest = {std::max(growth.widest.x, (*scale)[0]), std::max(growth.widest.y, (*scale)[1])};
                }
                if (growth.narrowest != now || growth.widest != now) {
                    grown_.push_back({&node, now, growth});
                    setScale(node, growth.widest);
                }
            }
            if (steps->sample(node, Track::Property::Opacity, static_cast<float>(from) / kSamples)) {
                float strongest = node.getOpacity();
                for (int sample = from; sample <= to; sample += kSamples) {
                    strongest = std::max(strongest, (*steps->sample(node, Track::Property::Opacity,
                                                                    static_cast<float>(sample) / kSamples))[0]);
                }
                if (strongest > static_cast<float>(node.getOpacity())) {
                    faded_.push_back({&node, node.getOpacity()});
                    node.setOpacity(static_cast<int>(std::min(255.f, strongest)));
                }
            }
            for (const Ref<Node>& child : node.getChildren()) {
                // A part that is a screen of its own, as a list's cell, plays by its own timeline.
                if (!child->getOwner()) read(*child);
            }
        };
        read(view);
    }

    /// What `collect` finds beneath, with the boxes of the popups that grow in stretched over all that they sweep on
    /// the rest of their way, from where they stand at their narrowest, as a popup's buttons that grow out from the
    /// middle of the window past a toast to stand just clear of it.
    static std::vector<Rect> swept(const std::function<std::vector<Rect>()>& collect) {
        std::vector<Rect> found = collect();
        if (!outermost_ || std::ranges::all_of(outermost_->grown_, [](const Grown& grown) {
                return grown.growth.narrowest == grown.growth.widest;
            })) {
            return found;
        }
        for (const Grown& grown : outermost_->grown_) setScale(*grown.panel, grown.growth.narrowest);
        const std::vector<Rect> narrowest = collect();
        for (const Grown& grown : outermost_->grown_) setScale(*grown.panel, grown.growth.widest);
        // The scale moves every box in one direction along each axis, so the two ends hold all between them. The
        // same parts are found at both, one for one, unless a scale has changed what they count as.
        if (narrowest.size() == found.size()) {
            for (std::size_t at = 0; at < found.size(); ++at) found[at] = unionOf(found[at], narrowest[at]);
        } else {
            found.insert(found.end(), narrowest.begin(), narrowest.end());
        }
        return found;
    }
    ~Reading() {
        if (--depth_ > 0) return;
        outermost_ = nullptr;
        for (const Grown& grown : grown_) setScale(*grown.panel, grown.scale);
        for (const Ref<Node>& view : hidden_) view->setVisible(true);
        for (const Ref<Node>& view : underPage_) view->setVisible(true);
        for (const auto& [panel, opacity] : faded_) panel->setOpacity(opacity);
        for (const Ref<Node>& view : shownAhead_) view->setVisible(false);
        beneathLayer = TIPS_LYAER;
    }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

private:
    struct Grown {
        Ref<Node> panel;
        Vec2 scale;
        Growth growth;
    };
    static void setScale(Node& panel, Vec2 scale) {
        panel.setScaleX(scale.x);
        panel.setScaleY(scale.y);
    }
    static inline int depth_ = 0;
    static inline Reading* outermost_ = nullptr;
    /// Only the outermost reading changes anything, and puts it back.
    std::vector<Grown> grown_;
    std::vector<Ref<Node>> hidden_;
    std::vector<Ref<Node>> shownAhead_;
    std::vector<Ref<Node>> underPage_;
    std::vector<std::pair<Ref<Node>, int>> faded_;
};

TipsNodeLogic& tipOf(const Ref<ViewBaseLogic>& toast) {
    return static_cast<TipsNodeLogic&>(*toast);
}

/// Where a shown toast stands, or is to stand once it has faded in there.
Vec2 placeOf(const Ref<ViewBaseLogic>& toast) {
    return tipOf(toast).place();
}

Rect boxAt(Vec2 centre, float width) {
    return {centre.x - width / 2, centre.y - TIPS_NODE_HEIGHT / 2, width, TIPS_NODE_HEIGHT};
}

/// What a toast at that place covers while it slides in from below, unless it has done so, stands and slides out
/// above, rising so far.
Rect sweptBoxAt(Vec2 centre, float width, bool slidingIn = true, float rise = kSlide) {
    Rect box = boxAt(centre, width);
    box.height += rise;
    if (slidingIn) {
        box.y -= rise;
        box.height += rise;
    }
    return box;
}

/// How far a toast that stands clear at that place may rise in and out, or only out once it has slid in, and keep
/// clear, up to `most`.
float riseAt(Vec2 centre, float width, const std::vector<Rect>& obstacles, const std::vector<Rect>& avoided,
             bool slidingIn = true, float most = kSlide) {
    float rise = most;
    while (rise > 0 && !(coversNone(sweptBoxAt(centre, width, slidingIn, rise), obstacles) &&
                         coversNone(sweptBoxAt(centre, width, slidingIn, rise), avoided))) {
        rise = std::max(0.f, rise - 1);
    }
    return rise;
}

/// What a later toast must keep clear of as it slides, of an earlier one: all that the earlier one covers as it
/// stands and slides out above its place, but for its lower edge, which a later one just below slides out over once
/// the earlier one has gone.
Rect keptBoxAt(Vec2 centre, float width, float rise = kSlide) {
    Rect box = boxAt(centre, width);
    box.y += rise;
    return box;
}

/// How well a toast at a place keeps off what lies beneath it, from the best.
enum class Keeping {
    /// It slides in and out clear of every control, heading, text and picture.
    SlidesClear,
    /// It stands clear of them, and only crosses one as it slides.
    StandsClear,
    /// It covers a picture, as the sky above a ship, and slides clear of every control, heading and text.
    SlidesOverPictures,
    StandsOverPictures,
    /// It covers a text, and slides clear of every control and heading.
    SlidesOffControls,
    StandsOffControls,
    /// It stands over a heading's bar or a strip of tabs, off their words and every control, where no place keeps off
    /// the bars too, as between a grid's title and its close button.
    StandsOffTheWords,
    Covers,
};

/// The picture that frames a popup laid out on the kit's template.
constexpr std::string_view kPopupFrame = "kit/popup";
/// How far to either side of a frame's edge a toast counts as lying across it.
constexpr float kFrameEdge = 2;

/// The edges of the shown popups' frames, as thin strips.
void collectFrameEdges(const Node& node, std::vector<Rect>& edges) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    if (const auto* panel = dynamic_cast<const Panel*>(&node);
        panel && panel->getBackground() && panel->getBackground()->getName() == kPopupFrame) {
        const Rect box = node.getWorldBox();
        const float across = 2 * kFrameEdge;
        edges.push_back({box.x - kFrameEdge, box.y, across, box.height});
        edges.push_back({box.right() - kFrameEdge, box.y, across, box.height});
        edges.push_back({box.x, box.y - kFrameEdge, box.width, across});
        edges.push_back({box.x, box.top() - kFrameEdge, box.width, across});
    }
    for (const Ref<Node>& child : node.getChildren()) collectFrameEdges(*child, edges);
}

/// Where the lane stands on a screen that leaves it room.
Vec2 wantedLane() {
    return {winCenter().x, winSize().height + TIPS_NODE_POSY};
}

TipsManager::Sparing sparingOf(Keeping keeping) {
    using enum TipsManager::Sparing;
    if (keeping == Keeping::SlidesClear || keeping == Keeping::StandsClear) return All;
    if (keeping == Keeping::SlidesOverPictures || keeping == Keeping::StandsOverPictures) return Texts;
    return None;
}

/// The one that keeps off as much as that one as it stands, but may cross something as it slides.
Keeping standingAlike(Keeping keeping) {
    if (keeping == Keeping::SlidesClear) return Keeping::StandsClear;
    if (keeping == Keeping::SlidesOverPictures) return Keeping::StandsOverPictures;
    if (keeping == Keeping::SlidesOffControls) return Keeping::StandsOffControls;
    return keeping;
}

bool slides(Keeping keeping) {
    return keeping == Keeping::SlidesClear || keeping == Keeping::SlidesOverPictures ||
           keeping == Keeping::SlidesOffControls;
}

/// What a toast that keeps so must not cover beneath it.
const std::vector<Rect>& obstaclesFor(Keeping keeping, const TipsManager::Obstacles& obstacles) {
    if (keeping == Keeping::StandsOffTheWords) return obstacles.words();
    return slides(keeping) ? obstacles.rising : obstacles.standing;
}

Keeping keepingAt(Vec2 centre, float width, bool slidingIn, float rise, const TipsManager::Obstacles& obstacles,
                  const TipsManager::Beneath& beneath, const TipsManager::OtherToasts& others) {
    for (const Keeping keeping :
         {Keeping::SlidesClear, Keeping::StandsClear, Keeping::SlidesOverPictures, Keeping::StandsOverPictures,
          Keeping::SlidesOffControls, Keeping::StandsOffControls, Keeping::StandsOffTheWords}) {
        const Rect box = slides(keeping) ? sweptBoxAt(centre, width, slidingIn, rise) : boxAt(centre, width);
        if (coversNone(box, obstaclesFor(keeping, obstacles)) &&
            coversNone(box, slides(keeping) ? others.sliding : others.standing) &&
            coversNone(box, beneath.spared(sparingOf(keeping)))) {
            return keeping;
        }
    }
    return Keeping::Covers;
}

/// How far a toast looks for a place about its usual line: first below the row along the window's top edge, where a
/// page's bar of counters and buttons stands, then in that row too, then lower down the window.
enum class Reach { BelowTheTopRow, NearTheLine, Anywhere };
/// The row along the window's top edge, as tall as a page's bar.
constexpr float kTopRow = 56;

Rect topRow() {
    return {0, winSize().height - kTopRow, winSize().width, kTopRow + 1};
}

/// What a toast whose place lies no lower than `lowest` keeps off: the window below the box it takes there, which
/// reaches `below` under its place.
Rect beneathTheLowest(float lowest, float below) {
    const float foot = lowest - below;
    return {0, -1, winSize().width, std::max(0.f, foot + 1)};
}

/// The place nearest to `wanted` where a toast of that width keeps so, clear of `others` too, and no lower than
/// `lowest` where one is given.
std::optional<Vec2> placeKeeping(Keeping keeping, float width, bool slidingIn, float rise, Vec2 wanted, bool inColumn,
                                 const TipsManager::Obstacles& obstacles, const TipsManager::Beneath& beneath,
                                 const TipsManager::OtherToasts& others, std::optional<float> lowest = {},
                                 bool belowTheTopRow = false) {
    std::vector<Rect> avoided = slides(keeping) ? others.sliding : others.standing;
    if (belowTheTopRow) avoided.push_back(topRow());
    const std::vector<Rect> spared = beneath.spared(sparingOf(keeping));
    avoided.insert(avoided.end(), spared.begin(), spared.end());
    const Rect swept = slides(keeping) ? sweptBoxAt(wanted, width, slidingIn, rise) : boxAt(wanted, width);
    if (lowest) avoided.push_back(beneathTheLowest(*lowest, wanted.y - swept.y));
    // The place is the middle of where it stands.
    const Vec2 offset = swept.center() - wanted;
    if (sparingOf(keeping) == TipsManager::Sparing::None && keeping != Keeping::StandsOffTheWords) {
        // Where no place spares every text, it hides the least of them as it stands.
        std::vector<Rect> kept = obstaclesFor(keeping, obstacles);
        kept.insert(kept.end(), avoided.begin(), avoided.end());
        const Rect standing = boxAt(wanted, width);
        const auto place = leastHidingPlace(
            {.size = swept.size(), .wanted = wanted + offset, .holdsColumn = inColumn}, kept,
            {beneath.hidden().texts,
             beneath.pictures,
             {standing.x - swept.center().x, standing.y - swept.center().y, standing.width, standing.height}});
        if (!place) return std::nullopt;
        return place->centre - offset;
    }
    // Over a bar, it covers as few of the texts beside the words as it can, as a screen's counters.
    const ClearPlace clear = findClearPlace({.size = swept.size(),
                                             .wanted = wanted + offset,
                                             .alsoAvoid = avoided,
                                             .layer = beneathLayer,
                                             .obstacles = &obstaclesFor(keeping, obstacles),
                                             .sparesTexts = keeping == Keeping::StandsOffTheWords,
                                             .holdsColumn = inColumn});
    if (!clear.clear) return std::nullopt;
    return clear.centre - offset;
}

/// How many of the controls, headings, texts, pictures and popups beneath it a start-up's toast at that box covers.
int coveredBy(const Rect& box) {
    int covered = 0;
    for (const std::vector<Rect>& found : {controlsAndHeadings(beneathLayer), shownTexts(beneathLayer),
                                           shownFigures(beneathLayer), shownPopups(beneathLayer)}) {
        covered += static_cast<int>(
            std::ranges::count_if(found, [&](const Rect& under) { return !box.intersection(under).empty(); }));
    }
    return covered;
}

/// How far a start-up's toast that has slid in at that place may rise out above it, and keep off every control,
/// heading, text, picture and popup beneath that it does not stand over already.
float startUpRiseAt(Vec2 centre, float width) {
    const Rect standing = boxAt(centre, width);
    std::vector<Rect> kept;
    for (const std::vector<Rect>& found : {controlsAndHeadings(beneathLayer), shownTexts(beneathLayer),
                                           shownFigures(beneathLayer), shownPopups(beneathLayer)}) {
        std::ranges::copy_if(found, std::back_inserter(kept),
                             [&](const Rect& box) { return standing.intersection(box).empty(); });
    }
    return riseAt(centre, width, kept, {}, false);
}

}  // namespace

void TipsManager::show(TextPieces pieces, bool showBg) {
    if (startingUp_) return showAlone(std::move(pieces), showBg);
    readyTipsPool_.push_back({std::move(pieces), showBg});
    realShow();
}

void TipsManager::showAlone(TextPieces pieces, bool showBg) {
    TipsNodeLogic& toast = openScreen<TipsNodeLogic>(std::move(pieces), showBg);
    toast.getView().setZOrder(kAboveTheDialogs);
    const float width = toast.fit();
    // It takes no turn and no lane.
    toast.getView().setName(kStandingAlone);
    toast.setLastFrameCallFunc([&toast] { toast.closeView(); });
    toast.setPosition({winCenter().x, winSize().height + kStartupTipsY});
    toast.play();
    // One that still stands as the first screens come, as the harbour's activity bar or a dialog's title beneath it,
    // moves off their controls and headings, and off the lines of a notice where the window has room for it.
    const auto look = [&toast, width] {
        if (toast.moving()) return;
        const Reading reading;
        Vec2 at = toast.getPosition();
        bool moved = false;
        if (toast.moves() < kMostMoves) {
            if (const auto place = placeToMoveTo(boxAt(at, width), {.layer = beneathLayer, .sparesTexts = true})) {
                toast.standAt(place->centre);
                at = place->centre;
                moved = true;
            }
        }
        // It slides out above its place no further than it keeps off what it stands clear of there, as the line of a
        // notice just above the place that it has moved to. The rise changes only where no player sees it change: at
        // a new place that it fades in at, or while it stands.
        const int frame = toast.timeline().getCurrentFrame();
        if (!moved && (frame < kSlidIn || frame >= kSlidesOut)) return;
        const float rise = startUpRiseAt(at, width);
        if (rise != toast.risesBy()) toast.setRise(rise);
    };
    toast.every(kClearPlaceRecheck, [&toast, look] {
        // By its first look it has stood a while.
        toast.drawing();
        look();
    });
    // It looks at once where something has come beneath it since the frame before, as the lines of a notice once they
    // have loaded, rather than stand over them until its next look: as the frame in which they come ends, before it is
    // drawn.
    toast.watchFrames([&toast, width, look, covering = -1]() mutable {
        if (!toast.moving()) {
            const Reading reading;
            const int now = coveredBy(boxAt(toast.getPosition(), width));
            if (std::exchange(covering, now) < now) {
                look();
                // What comes next is told by what it covers where it stands now, as at the place that it moved to
                // from over the logo, unseen, in its first frame.
                covering = coveredBy(boxAt(toast.place(), width));
            }
        }
        toast.drawing();
    });
}

std::vector<Rect> TipsManager::room() const {
    std::vector<Rect> room;
    // Those that wait rise the ones shown a step each as they come.
    const float rise = TIPS_NODE_HEIGHT * static_cast<float>(readyTipsPool_.size());
    for (const Shown& shown : tipsPool_) {
        Rect box = sweptBoxAt(placeOf(shown.toast), shown.width, true, shown.rise);
        box.height = std::min(box.height + rise, std::max(winSize().height - box.y, box.height));
        room.push_back(box);
    }
    return room;
}

std::vector<Rect> TipsManager::Beneath::spared(Sparing sparing) const {
    if (sparing == Sparing::None) return {};
    std::vector<Rect> spared = texts;
    if (sparing == Sparing::All) spared.insert(spared.end(), pictures.begin(), pictures.end());
    return spared;
}

TipsManager::Beneath TipsManager::readBeneath() {
    // The texts, and pictures such as a sea zone's radars or a result's stars, and the edges of the popups' frames,
    // which a toast lying across reads as a fault: it spares them as it spares the pictures.
    Beneath beneath;
    beneath.texts = Reading::swept([] { return shownTexts(beneathLayer); });
    beneath.pictures = Reading::swept([] { return shownFigures(beneathLayer); });
    for (int layer = TEMP_SCENE + 1; layer < beneathLayer; ++layer) {
        collectFrameEdges(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), beneath.pictures);
    }
    beneath.strips = rollingStrips(beneathLayer);
    beneath.texts.insert(beneath.texts.end(), beneath.strips.begin(), beneath.strips.end());
    return beneath;
}

const Hidden& TipsManager::Beneath::hidden() const {
    if (!hidden_) {
        Hidden found{shownInk(beneathLayer), pictures};
        found.texts.insert(found.texts.end(), strips.begin(), strips.end());
        hidden_ = std::move(found);
    }
    return *hidden_;
}

TipsManager::OtherToasts TipsManager::othersThan(const ViewBaseLogic* toast) const {
    OtherToasts others;
    bool newer = false;
    // It slides out over no more of an earlier one's lower edge than it rises, so that the two never stand on each
    // other: one that rises less, or only fades, stands wholly below it.
    const auto mine = std::ranges::find_if(tipsPool_, [&](const Shown& shown) { return shown.toast.get() == toast; });
    const float rise = mine == tipsPool_.end() ? kSlide : mine->rise;
    for (const Shown& shown : tipsPool_) {
        if (shown.toast.get() == toast) {
            newer = true;
            continue;
        }
        // A later one stays longer: this one must not stand or slide out over any of it.
        const Vec2 at = placeOf(shown.toast);
        others.sliding.push_back(newer ? boxAt(at, shown.width)
                                       : keptBoxAt(at, shown.width, std::min(shown.rise, rise)));
        // An earlier one slides out above its place while this one stands.
        Rect standing = boxAt(at, shown.width);
        if (!newer) standing.height += shown.rise;
        others.standing.push_back(standing);
    }
    return others;
}

const std::vector<Rect>& TipsManager::Obstacles::words() const {
    if (!words_) {
        std::vector<Rect> found = Reading::swept([] {
            std::vector<Rect> words;
            for (const ShownPart& part : shownParts(beneathLayer)) {
                if (part.control || part.heading) words.push_back(part.box);
            }
            return words;
        });
        found.insert(found.end(), overlays.begin(), overlays.end());
        words_ = std::move(found);
    }
    return *words_;
}

TipsManager::Obstacles TipsManager::obstacles() {
    if (!claim_) claim_ = OverlayRoom::get().claim([this] { return room(); });
    Obstacles obstacles;
    obstacles.standing = Reading::swept([] { return controlsAndHeadings(beneathLayer); });
    obstacles.rising = obstacles.standing;
    // A toast fades in rising from below its place: one that rises all the way keeps that far above the other
    // overlays, which may have come first.
    for (Rect overlay : OverlayRoom::get().takenBesides(claim_)) {
        obstacles.standing.push_back(overlay);
        obstacles.overlays.push_back(overlay);
        overlay.height += kSlide;
        obstacles.rising.push_back(overlay);
    }
    return obstacles;
}

void TipsManager::realShow() {
    if (!canShow_ || readyTipsPool_.empty()) return;
    const Reading reading;
    if (!tipsPool_.empty()) {
        // The same word told again, as by each tap of a button or for each part of a refit, keeps the one shown
        // standing rather than stack up a copy of it.
        auto& newest = static_cast<TipsNodeLogic&>(*tipsPool_.back().toast);
        bool again = false;
        while (!readyTipsPool_.empty() && !newest.leaving() &&
               newest.tellsAgain(readyTipsPool_.front().pieces, readyTipsPool_.front().showBg)) {
            readyTipsPool_.pop_front();
            again = true;
        }
        if (again) newest.standAgain();
        if (readyTipsPool_.empty()) return;
    }
    if (laneHoldsOne_ && !tipsPool_.empty()) {
        // Where the lane has room for one toast, toasts take turns there: the one shown goes once it has been read, so
        // that the word of the last tap does not wait behind the whole time of each before it.
        for (const Shown& shown : tipsPool_) static_cast<TipsNodeLogic&>(*shown.toast).hurry();
        return;
    }
    const Obstacles obstacles = this->obstacles();
    const Beneath beneath = readBeneath();
    const std::vector<Rect> laneSpares = beneath.spared(laneSpares_);
    const auto clearAt = [&](const Rect& box) {
        return coversNone(box, obstacles.rising) && coversNone(box, laneSpares);
    };
    // Earlier toasts rise one step; one that would rise past the top of the window, or over a control, a heading
    // or the texts that the lane was chosen to spare, goes at once, so the stack keeps its order in one column.
    const auto risesClear = [&](const Shown& shown) {
        const Rect box = boxAt(placeOf(shown.toast) + Vec2{0, TIPS_NODE_HEIGHT}, shown.width);
        return box.top() <= winSize().height && clearAt(box);
    };
    // But not before it has been read: where a burst fills the room that the lane has, as the attribute tips of a
    // ship's gear fitted all at once, the next waits for such a one to slide out.
    // Those above it go no later, so that none slides out over another that still stands.
    const auto unread = std::find_if(tipsPool_.rbegin(), tipsPool_.rend(), [&](const Shown& shown) {
        return !risesClear(shown) && !static_cast<TipsNodeLogic&>(*shown.toast).wasRead();
    });
    if (unread != tipsPool_.rend()) {
        for (auto earlier = unread; earlier != tipsPool_.rend(); ++earlier) {
            static_cast<TipsNodeLogic&>(*earlier->toast).hurry();
        }
        return;
    }

    canShow_ = false;
    Waiting next = std::move(readyTipsPool_.front());
    readyTipsPool_.pop_front();

    TipsNodeLogic& toast = openScreen<TipsNodeLogic>(std::move(next.pieces), next.showBg);
    toast.getView().setZOrder(kAboveTheDialogs);
    const float width = toast.fit();
    toast.setFrameEventCallFunc([this](const std::string& event) {
        if (event != "more") return;
        canShow_ = true;
        realShow();
    });
    toast.setLastFrameCallFunc([this, &toast] {
        toast.closeView();
        std::erase_if(tipsPool_, [&](const Shown& shown) { return shown.toast.get() == &toast; });
        // The next may have waited for it.
        realShow();
    });

    std::erase_if(tipsPool_, [&](Shown& shown) {
        if (risesClear(shown)) {
            tipOf(shown.toast).rise(TIPS_NODE_HEIGHT);
            return false;
        }
        shown.toast->closeView();
        return true;
    });
    if (tipsPool_.empty() || !clearAt(sweptBoxAt(lane_, width, true, laneRise_))) {
        chooseLane(width, obstacles, beneath);
    } else if (laneSpares_ != Sparing::All) {
        // A lane that had to cover texts or pictures moves to one that spares more of them, where the screen beneath
        // has made room since.
        findLane(width, wantedLane(), obstacles, beneath, othersThan(nullptr),
                 static_cast<Sparing>(static_cast<int>(laneSpares_) - 1));
    }
    // A lane found for a narrower toast must not put a wider one partly outside the window.
    Vec2 place = lane_;
    place.x = std::clamp(place.x, width / 2 + kEdge, std::max(width / 2 + kEdge, winSize().width - width / 2 - kEdge));
    toast.setPosition(place);
    if (laneRise_ < kSlide) toast.setRise(laneRise_);
    toast.play();
    tipsPool_.push_back({toast, width, laneRise_});
    toast.setOnHidden([this, &toast] { keepClear(toast); });
    toast.every(kClearPlaceRecheck, [this, &toast] { keepClear(toast); });
    // A screen that closes or opens as the toast comes up leaves it standing on what the toast could not see: it
    // looks again while it slides in.
    for (const double early : kEarlyLooks) toast.after(early, [this, &toast] { keepClear(toast); });
    // The reply or the tap that it tells of often closes or opens a screen beneath it later in the same frame: it looks
    // again before the frame is drawn, so that it never shows over what has come beneath it.
    lookAtFrameEnd(toast);
}

void TipsManager::lookAtFrameEnd(ViewBaseLogic& toast) {
    if (std::ranges::none_of(looking_, [&](const Ref<ViewBaseLogic>& held) { return held.get() == &toast; }))
        looking_.emplace_back(toast);
    if (frameEnd_) return;
    frameEnd_ = Director::get().frameFinishing.connect([this] {
        // A dialog that opens or closes on the toasts' own layer, as the notice of a first recharge's bonus, enters no
        // stack: they look for it as each frame ends.
        const auto dialogs = std::ranges::count_if(SceneHelper::get().getLayer(TIPS_LYAER).getChildren(),
                                                   [](const Ref<Node>& view) { return isDialogOnOwnLayer(*view); });
        if (std::exchange(dialogsOnOwnLayer_, static_cast<int>(dialogs)) != dialogs) {
            screensChanged_ = true;
            for (const Shown& shown : tipsPool_) {
                if (std::ranges::none_of(looking_, [&](const auto& held) { return held == shown.toast; }))
                    looking_.push_back(shown.toast);
            }
        }
        for (const Ref<ViewBaseLogic>& toast : std::exchange(looking_, {})) keepClear(*toast);
        screensChanged_ = false;
        // Whatever has moved beneath them, as they are about to be drawn, in every frame: a page, a tab or a popup that
        // comes beneath a toast is seen in the frame that first shows it, and the toast starts to fade in the next
        // rather than stand a further frame over it.
        std::vector<Ref<ViewBaseLogic>> watched;
        for (const Shown& one : tipsPool_) watched.push_back(one.toast);
        if (!watched.empty()) {
            const Reading reading(std::ranges::any_of(watched, [](const auto& one) { return tipOf(one).seen(); }));
            const Obstacles obstacles = this->obstacles();
            const Beneath beneath = readBeneath();
            for (const Ref<ViewBaseLogic>& toast : watched) watchBeneath(*toast, obstacles, beneath);
        }
        for (const Shown& one : tipsPool_) tipOf(one.toast).drawing();
    });
    // A screen that enters or leaves the stack, as a page that closes over the harbour, changes what lies beneath the
    // toasts shown, even where their own looks have come earlier in the frame.
    viewsChanged_ = EventSystem::get().registerEventListener<event::View_State>([this] {
        screensChanged_ = true;
        for (const Shown& shown : tipsPool_) lookAtFrameEnd(*shown.toast);
    });
}

void TipsManager::goAway(std::vector<Shown>::iterator shown) {
    const Ref<ViewBaseLogic> held = shown->toast;
    // The newest one that goes before the next may start lets it start once it has gone.
    const bool holdsTheNext = std::next(shown) == tipsPool_.end() && !canShow_;
    tipsPool_.erase(shown);
    tipOf(held).leave([this, toast = held.get(), holdsTheNext] {
        toast->closeView();
        if (!holdsTheNext) return;
        canShow_ = true;
        realShow();
    });
}

void TipsManager::watchBeneath(ViewBaseLogic& toast, const Obstacles& obstacles, const Beneath& beneath) {
    const auto mine = std::ranges::find_if(tipsPool_, [&](const Shown& shown) { return shown.toast.get() == &toast; });
    if (mine == tipsPool_.end()) return;
    if (tipOf(mine->toast).fadingOut()) return;
    const auto* timeline = toast.getView().findComponent<Timeline>();
    const bool slidingIn = timeline && timeline->getCurrentFrame() < kSlidIn;
    const int now = static_cast<int>(
        keepingAt(toast.getPosition(), mine->width, slidingIn, mine->rise, obstacles, beneath, othersThan(&toast)));
    const bool worse = mine->keeping >= 0 && now > mine->keeping;
    mine->keeping = now;
    // Over a control or a heading, as that of a popup that grows in beneath it, it looks in every frame for a while,
    // since what it covers may make room as it moves.
    mine->coveringFrames = now == static_cast<int>(Keeping::Covers) ? mine->coveringFrames + 1 : 0;
    // After that, as long as it covers one, it looks again in the frame in which the controls and headings beneath
    // change, as where a guide's talk box that filled the only clear band closes, rather than at its next look.
    std::size_t seen = obstacles.standing.size();
    for (const Rect& box : obstacles.standing) {
        for (const float edge : {box.x, box.y, box.width, box.height}) seen = seen * 31 + std::hash<float>{}(edge);
    }
    const bool changed = std::exchange(mine->beneath, seen) != seen;
    if (worse || (mine->coveringFrames > 0 && (mine->coveringFrames <= kCoveringLooks || changed))) keepClear(toast);
}

void TipsManager::chooseLane(float width, const Obstacles& obstacles, const Beneath& beneath) {
    const Vec2 wanted = wantedLane();
    if (findLane(width, wanted, obstacles, beneath, othersThan(nullptr), Sparing::None)) return;
    // Where only the earlier toasts stand in the way of the one clear place, they go at once: the newest one is read.
    if (const std::optional<Rect> room = findLane(width, wanted, obstacles, beneath, {}, Sparing::None)) {
        std::erase_if(tipsPool_, [&](Shown& shown) {
            if (keptBoxAt(placeOf(shown.toast), shown.width, shown.rise).intersection(*room).empty()) return false;
            shown.toast->closeView();
            return true;
        });
        return;
    }
    // Where no place keeps off the bars of the headings too, as on a grid beneath its title, it stands over a bar off
    // its words.
    const OtherToasts others = othersThan(nullptr);
    if (const auto overBar =
            placeKeeping(Keeping::StandsOffTheWords, width, true, kSlide, wanted, false, obstacles, beneath, others)) {
        lane_ = *overBar;
        laneRise_ = riseAt(lane_, width, obstacles.words(), others.sliding);
        laneSpares_ = Sparing::None;
        laneHoldsOne_ = false;
        return;
    }
    // Nowhere clear: the toast keeps its size and its place in the window, readable over what lies beneath.
    lane_ = wanted;
    laneRise_ = kSlide;
    laneSpares_ = Sparing::None;
    laneHoldsOne_ = false;
}

std::optional<Rect> TipsManager::findLane(float width, Vec2 wanted, const Obstacles& obstacles, const Beneath& beneath,
                                          const OtherToasts& others, Sparing least) {
    // A place that spares every text and picture, as of a list's first row or a reveal's lines beneath its cards,
    // wins over one that only spares the texts, as over the sky of a ship's picture, and that over one that only
    // covers no control or heading, even where it has less room or stands beside the window's centre line. At each,
    // with room for a few toasts to stack up, and else for one that slides in clear, on the centre line where it can;
    // and only where none slides clear, for one that stands clear and only crosses something as it slides.
    struct Rooms {
        int most;
        int least;
    };
    for (const Sparing sparing : {Sparing::All, Sparing::Texts, Sparing::None}) {
        if (sparing > least) break;
        if (sparing == Sparing::None) {
            // Where no place spares every text, it stands where it hides the least of them, rather than over whatever
            // lies nearest its line.
            std::vector<Rect> kept = obstacles.standing;
            kept.insert(kept.end(), others.standing.begin(), others.standing.end());
            const auto place =
                leastHidingPlace({.size = {width, TIPS_NODE_HEIGHT}, .wanted = wanted}, kept, beneath.hidden());
            if (!place) return std::nullopt;
            lane_ = place->centre;
            laneRise_ = riseAt(lane_, width, obstacles.standing, others.sliding);
            laneSpares_ = sparing;
            laneHoldsOne_ = false;
            return boxAt(lane_, width);
        }
        const std::vector<Rect> spared = beneath.spared(sparing);
        struct Found {
            Vec2 lane;
            float rise;
            bool holdsOne;
            Rect room;
        };
        const auto search = [&](Reach reach) -> std::optional<Found> {
            const bool nearLine = reach != Reach::Anywhere;
            for (const Rooms rooms : {Rooms{kStackRoom, 1}, Rooms{0, 0}}) {
                for (const bool inColumn : {true, false}) {
                    for (int room = rooms.most; room >= rooms.least; --room) {
                        // The newest toast slides in from below the foot of the room, and the topmost out above it; the
                        // newest slides out over the lower edge of the one above, which has gone by then.
                        const float height =
                            room == 0 ? TIPS_NODE_HEIGHT : static_cast<float>(room) * TIPS_NODE_HEIGHT + 2 * kSlide;
                        // The lane is the newest toast's place, at the foot of the room.
                        const float above = room == 0 ? 0 : height / 2 - kSlide - TIPS_NODE_HEIGHT / 2;
                        std::vector<Rect> avoided = room == 0 ? others.standing : others.sliding;
                        avoided.insert(avoided.end(), spared.begin(), spared.end());
                        // The room's foot lies so far below the newest toast's place.
                        const float foot = room == 0 ? TIPS_NODE_HEIGHT / 2 : TIPS_NODE_HEIGHT / 2 + kSlide;
                        if (nearLine) avoided.push_back(beneathTheLowest(wanted.y - kNearLine, foot));
                        if (reach == Reach::BelowTheTopRow) avoided.push_back(topRow());
                        const ClearPlace clear =
                            findClearPlace({.size = {width, height},
                                            .wanted = wanted + Vec2{0, above},
                                            .alsoAvoid = avoided,
                                            .obstacles = room == 0 ? &obstacles.standing : &obstacles.rising,
                                            .holdsColumn = inColumn});
                        if (!clear.clear) continue;
                        const Vec2 lane = clear.centre - Vec2{0, above};
                        // Where it has no room to slide, it rises as far as it keeps clear, or only fades.
                        return Found{lane, room == 0 ? riseAt(lane, width, obstacles.standing, avoided) : kSlide,
                                     sparing != Sparing::None && room <= 1,
                                     Rect{clear.centre.x - width / 2, clear.centre.y - height / 2, width, height}};
                    }
                }
            }
            return std::nullopt;
        };
        // Near its usual line, even where it only fades there, before lower down the window; and where it would come
        // up in the row along the window's top edge, where a page's bar of counters and buttons stands, below that
        // row, even beside its column, where it spares as much there.
        std::optional<Found> found = search(Reach::NearTheLine);
        if (found && boxAt(found->lane, width).top() > winSize().height - kTopRow) {
            if (const auto below = search(Reach::BelowTheTopRow)) found = below;
        }
        if (!found) found = search(Reach::Anywhere);
        if (!found) continue;
        lane_ = found->lane;
        laneRise_ = found->rise;
        laneSpares_ = sparing;
        laneHoldsOne_ = found->holdsOne;
        return found->room;
    }
    return std::nullopt;
}

void TipsManager::keepClear(ViewBaseLogic& toast) {
    auto mine = std::ranges::find_if(tipsPool_, [&](const Shown& shown) { return shown.toast.get() == &toast; });
    if (mine == tipsPool_.end()) return;
    auto& tip = static_cast<TipsNodeLogic&>(toast);
    // One that fades out to stand elsewhere looks again once it has.
    if (tip.fadingOut() || tip.leaving()) return;
    const Reading reading(tip.seen());
    const bool newest = &*mine == &tipsPool_.back();
    const Obstacles obstacles = this->obstacles();
    OtherToasts others = othersThan(&toast);
    const Beneath beneath = readBeneath();
    Vec2 at = toast.getPosition();
    const auto* timeline = toast.getView().findComponent<Timeline>();
    const bool slidingIn = timeline && timeline->getCurrentFrame() < kSlidIn;
    Keeping now = keepingAt(at, mine->width, slidingIn, mine->rise, obstacles, beneath, others);
    // A player reads a toast where it came up: once seen, it leaves its place only where something has come beneath it
    // since that it now covers, or for a place that spares texts or pictures that it covers, as once a popup that it
    // came up over has gone, and only a few times.
    const bool seen = tip.seen();
    if (mine->placed < 0 || !seen) mine->placed = static_cast<int>(now);
    const bool worse = static_cast<int>(now) > mine->placed;
    // After a few moves in a row, as while a page comes in beneath it over a few frames, it stays a while before it may
    // move again; but not at a place that no frame has shown it at yet, as where a popup opens beneath it as it is
    // about to come up there: nobody sees it move, and it would otherwise go before it has been read.
    const bool restless = tip.moves() >= kMostMoves && !tip.settled() && tip.shownHere();
    const bool stays = seen && ((!worse && sparingOf(now) == Sparing::All) || restless);
    // Merely to slide rather than fade, or to stand nearer its line, it stays.
    const bool toSpareMore = seen && !worse;
    // One that has moved as often as it may and has come to cover something again goes: it has stood a while.
    if (stays && worse && restless) return goAway(mine);
    // Something has come beneath it, or gone from a better place: the nearest place that keeps better, in its column
    // where it can, clear of the other toasts.
    // It goes lower down the window than a little below its usual line only to spare more there, or to get off what it
    // covers: merely to slide rather than fade, it stays. One that has come up low down, as over the screen that a
    // reply replaces, goes up near its line while it slides in, or as the screen beneath it changes, where it spares as
    // much there, though it only fades.
    const float line = wantedLane().y - kNearLine;
    const bool lowDown = (slidingIn || screensChanged_) && at.y < line && now < Keeping::StandsOffTheWords;
    const float lowest = lowDown ? line : std::min(at.y, line);
    const Keeping bound = lowDown ? static_cast<Keeping>(static_cast<int>(standingAlike(now)) + 1) : now;
    const auto betterPlace = [&](const OtherToasts& keptOff) -> std::optional<std::pair<Vec2, Keeping>> {
        // Of the places that spare as much, those near its line come first, sliding or not.
        for (const Sparing sparing : {Sparing::All, Sparing::Texts, Sparing::None}) {
            const bool anywhere = sparing < sparingOf(now) || now >= Keeping::StandsOffTheWords;
            for (const Reach reach : {Reach::BelowTheTopRow, Reach::NearTheLine, Reach::Anywhere}) {
                const bool nearLine = reach != Reach::Anywhere;
                if (!nearLine && !anywhere) continue;
                for (auto better = Keeping::SlidesClear; better < bound;
                     better = static_cast<Keeping>(static_cast<int>(better) + 1)) {
                    if (sparingOf(better) != sparing || (!nearLine && better >= now)) continue;
                    if (toSpareMore && sparing >= sparingOf(now)) continue;
                    for (const bool inColumn : {true, false}) {
                        if (const auto place = placeKeeping(
                                better, mine->width, slidingIn, mine->rise, at, inColumn, obstacles, beneath, keptOff,
                                nearLine ? std::optional(lowest) : std::nullopt, reach == Reach::BelowTheTopRow)) {
                            return std::pair{*place, better};
                        }
                    }
                }
            }
        }
        return std::nullopt;
    };
    auto found = stays ? std::nullopt : betterPlace(others);
    // Where only the earlier toasts stand in the way of a better place for the newest, they go at once, as they do
    // when it comes up: the newest one is read.
    if (!found && !stays && newest && tipsPool_.size() > 1) {
        if ((found = betterPlace({}))) {
            const auto& [place, keeping] = *found;
            const Rect taken =
                slides(keeping) ? sweptBoxAt(place, mine->width, slidingIn, mine->rise) : boxAt(place, mine->width);
            std::erase_if(tipsPool_, [&](Shown& shown) {
                if (shown.toast.get() == &toast) return false;
                const Vec2 other = placeOf(shown.toast);
                if (keptBoxAt(other, shown.width, shown.rise).intersection(taken).empty() &&
                    boxAt(other, shown.width).intersection(taken).empty()) {
                    return false;
                }
                shown.toast->closeView();
                return true;
            });
            mine = std::prev(tipsPool_.end());
            others = othersThan(&toast);
        }
    }
    // Where no place spares every text, one that hides much less of them than where it stands wins, as once the popup
    // over which it came up has closed on a grid of wares: at once where nobody has seen it yet, and once seen only
    // for a place that hides less than half as much.
    if (!found && !stays && (worse || !seen) && sparingOf(now) == Sparing::None && now < Keeping::StandsOffTheWords) {
        if (const auto place = placeKeeping(Keeping::StandsOffControls, mine->width, slidingIn, mine->rise, at, false,
                                            obstacles, beneath, others)) {
            const float here = hiddenBy(boxAt(at, mine->width), beneath.hidden());
            const float there = hiddenBy(boxAt(*place, mine->width), beneath.hidden());
            if (seen ? there < here / 2 : there < here) found = std::pair{*place, Keeping::StandsOffControls};
        }
    }
    if (!found && !stays && now == Keeping::Covers && (!newest || (worse && tip.wasRead()))) {
        // An earlier toast that has come to lie over a control or another overlay, with no place left that keeps off
        // it, goes at once, as one that would rise over it does; and so does the newest once it has stood long enough
        // to be read, as where a chat's rows fill beneath it on a narrow window, rather than stand over a row to its
        // end.
        return goAway(mine);
    }
    // Merely to spare more, a place next to this one reads no better: it stays, rather than blink out and in again.
    if (found && seen && !worse &&
        std::max(std::abs(found->first.x - at.x), std::abs(found->first.y - at.y)) < kNoCloser) {
        found.reset();
    }
    if (found) {
        const auto& [place, keeping] = *found;
        // Where a screen that came in this frame lies over it, as a popup whose title sweeps across it as it grows in,
        // it goes at once; off a page that has yet to fade in, it fades out as the page comes.
        tip.standAt(place, now == Keeping::Covers, worse && screensChanged_ && !pageStillFaint());
        mine->placed = static_cast<int>(keeping);
        if (newest) {
            lane_ = place;
            laneRise_ = mine->rise;
            laneSpares_ = sparingOf(keeping);
        }
        at = place;
        now = keeping;
    }
    // Where it stands clear and no place lets it slide clear, as where the harbour comes beneath it, it rises only as
    // far as it keeps clear, if at all.
    if (now != Keeping::StandsClear && now != Keeping::StandsOverPictures && now != Keeping::StandsOffControls &&
        now != Keeping::StandsOffTheWords)
        return;
    // One that moves as it slides out rises from its new place only as far as it keeps clear, too.
    if (timeline && timeline->getCurrentFrame() >= kSlidesOut && !found) return;
    std::vector<Rect> avoided = others.sliding;
    const std::vector<Rect> spared = beneath.spared(sparingOf(now));
    avoided.insert(avoided.end(), spared.begin(), spared.end());
    const std::vector<Rect>& under = now == Keeping::StandsOffTheWords ? obstacles.words() : obstacles.standing;
    const float rise = riseAt(at, mine->width, under, avoided, slidingIn, mine->rise);
    if (rise >= mine->rise) return;
    mine->rise = rise;
    static_cast<TipsNodeLogic&>(toast).setRise(rise);
    if (newest && lane_ == at) laneRise_ = rise;
}

}  // namespace zorvy
