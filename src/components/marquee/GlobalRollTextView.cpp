#include "components/marquee/GlobalRollTextView.h"

#include "components/marquee/CompRollText.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Config.h"
#include "core/Scheduler.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/Panel.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {
namespace {

constexpr float kSpeed = 6 * Config::FPS;
/// How far the glow of its edges reaches beyond it, above and below.
constexpr float kGlow = 8;
/// How close to the window's edge the places of the overlays come.
constexpr float kWindowEdge = 4;
/// It may narrow to this, and no further, to find a clear place: its horn and a window of eight characters.
constexpr float kNarrowest = 300;
/// It keeps to this share of the window's height, from its top.
constexpr float kTopShare = 1.f / 3;
/// For so many frames after a screen has opened or closed beneath it, it looks in each, while that screen comes in or
/// goes.
constexpr int kScreenEntrance = 30;
/// A place nearer the top of the window by more than this wins over the one where it grows in.
constexpr float kNearerTop = 16;
/// How long it takes to fade out where it must leave its place.
constexpr float kFadeOut = .08f;
/// A picture that takes this share of its room or more beneath it, as a victory's crest, it hides in good part.
constexpr float kMuchOfItsRoom = .25f;
/// What is left of its words once their last characters are about to leave it, as the "！" that ends a sentence: made
/// to leave its place then, or kept waiting, it ends there rather than grow in again elsewhere for them.
constexpr float kLastCharacters = 80;

struct {
    FrameRange In{0, 20};
    FrameRange Out{30, 35};
} constexpr TL_GlobalBroadcast;

/// The size of a page's title in its top bar, and how far the banner keeps from it there, so that the two read apart.
constexpr float kTitleSize = 24;
constexpr float kBesideTitle = 24;

struct TitleBar {
    Rect bar;
    Rect title;
};

void collectTitleBars(const Node& node, const Rect& window, std::vector<TitleBar>& found) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    if (const auto* label = dynamic_cast<const Label*>(&node);
        label && label->getParent() && !label->getString().empty() && label->getFontSize() >= kTitleSize) {
        const Rect bar = label->getParent()->getWorldBox().intersection(window);
        if (bar.top() >= window.height - kWindowEdge && bar.width >= window.width / 2) {
            found.push_back({bar, label->getWorldBox()});
        }
    }
    for (const Ref<Node>& child : node.getChildren()) collectTitleBars(*child, window, found);
}

/// A page's top bar, which its title heads across the window's top row: the banner stands in that row beside the
/// title, as it does between the harbour's buttons there, rather than over the page's lines below it. Each such bar
/// among the obstacles becomes its title, with the gap that the banner keeps from it.
void standBesideTitles(std::vector<Rect>& obstacles) {
    std::vector<TitleBar> bars;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < VIDEO_LYAER; ++layer) {
        collectTitleBars(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, bars);
    }
    const auto same = [](const Rect& a, const Rect& b) {
        return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1 && std::abs(a.width - b.width) < 1 &&
               std::abs(a.height - b.height) < 1;
    };
    for (Rect& obstacle : obstacles) {
        for (const TitleBar& bar : bars) {
            if (!same(obstacle, bar.bar)) continue;
            const Rect& title = bar.title;
            obstacle = {title.x - kBesideTitle, title.y, title.width + 2 * kBesideTitle, title.height};
            break;
        }
    }
}

/// A framed box smaller than this share of the window either way, as a chapter's star count among its chests, is read
/// as one thing with the buttons that it holds; a larger one, as a page's sheet, as the ground that they stand on.
constexpr float kBoxShare = .5f;
/// How far the banner keeps from such a box, so that its end and the box's frame read apart.
constexpr float kBesideBox = 12;

void collectFramedBoxes(const Node& node, const Rect& window, std::vector<Rect>& found) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    if (const auto* panel = dynamic_cast<const Panel*>(&node); panel && panel->getBackground()) {
        if (const Rect box = node.getWorldBox().intersection(window);
            !box.empty() && box.width < window.width * kBoxShare && box.height < window.height * kBoxShare) {
            found.push_back(box);
        }
    }
    for (const Ref<Node>& child : node.getChildren()) collectFramedBoxes(*child, window, found);
}

bool holds(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 1;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() <= outer.top() + kSlack;
}

/// A control in a small framed box, as the star count beside a chapter's chests: the banner keeps off the whole box,
/// frame and all, rather than end on its edge beside the control.
void keepOffTheBoxesOfControls(std::vector<Rect>& obstacles) {
    std::vector<Rect> boxes;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < VIDEO_LYAER; ++layer) {
        collectFramedBoxes(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, boxes);
    }
    const std::size_t controls = obstacles.size();
    for (const Rect& box : boxes) {
        const auto held = [&](const Rect& obstacle) { return holds(box, obstacle); };
        if (std::any_of(obstacles.begin(), obstacles.begin() + static_cast<std::ptrdiff_t>(controls), held)) {
            obstacles.push_back(
                {box.x - kBesideBox, box.y - kBesideBox, box.width + 2 * kBesideBox, box.height + 2 * kBesideBox});
        }
    }
}

void collectRichTexts(const Node& node, Rect clip, std::vector<Rect>& found) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    if (const auto* text = dynamic_cast<const RichText*>(&node); text && !text->getPlainText().empty()) {
        if (const Rect box = node.getWorldBox().intersection(clip); !box.empty()) found.push_back(box);
    }
    if (node.clipsChildren()) clip = clip.intersection(node.getWorldBox());
    if (clip.empty()) return;
    for (const Ref<Node>& child : node.getChildren()) collectRichTexts(*child, clip, found);
}

/// The lines that a screen writes in runs of several colours, as the names and prizes of a list of winners: the banner
/// spares them as it spares its plain texts.
std::vector<Rect> shownRichTexts() {
    std::vector<Rect> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < VIDEO_LYAER; ++layer) {
        collectRichTexts(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, found);
    }
    return found;
}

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
        if (!waiting_ && !moving_) gotoFrameAndPause(TL_GlobalBroadcast.In.to);
        showNext();
    });
    registerEventListener<event::ViewOpt>([this] { watchFrames(kScreenEntrance); });
    // A screen that enters or leaves the stack at once, as a full page over the harbour, shows first in the frame in
    // which it comes: the banner looks before that frame is drawn, so that it never shows over the new screen at the
    // place that it held over the old one.
    registerEventListener<event::View_State>([this] {
        if (beforeDrawn_) return;
        beforeDrawn_ = Director::get().frameFinishing.connect(guard([this] {
            beforeDrawn_.cancel();
            if (waiting_ || moving_ || growing_ || leaving_) return;
            if (!mayStay(surroundings())) leaveAtOnce();
        }));
    });
    registerEventListener<event::MainUI_PageLeaving>([this](const event::MainUI_PageLeaving& leaving) {
        leavingPage_ = leaving.page;
        watchFrames(kScreenEntrance);
    });
}

// A page that fades out shows what lies beneath it through its own lines until it has gone: the banner that must leave
// its place over the page grows in at the new one only then, rather than over the page's last sight.
bool GlobalRollTextView::pageLeaving() {
    if (const BaseLogic* page = leavingPage_.get(); page && page->isOpen()) return true;
    leavingPage_ = nullptr;
    return false;
}

void GlobalRollTextView::onOpen() {
    GlobalBroadcasts::get().bannerOpen = true;
    claim_ = OverlayRoom::get().claim(
        [this] { return waiting_ || moving_ ? std::vector<Rect>{} : std::vector<Rect>{keptBox()}; });
    fullWidth_ = node("banner").getContentSize().width;
    texts_.emplace(text("word"), node("word_bg"));
    // Its words come in at the middle of its window, as they come in at the middle of the window when it stands across
    // it, so that a player reads its first words as soon as it has grown in.
    texts_->enterAt(.5f);
    tick_ = Scheduler::get().schedule(std::function<void(float)>(guard([this](float dt) { tick(dt); })), 0);
    setFrameEventCallFunc([this](const std::string& event) {
        if (event == "hide") closeView();
    });
    if (const auto place = bestPlace(surroundings())) {
        standAt(place->place);
        growIn();
    } else {
        wait();
    }
    every(kClearPlaceRecheck, [this] { lookAgain(); });
    showNext();
}

// It scrolls for several seconds, so it keeps to the strip at the top of the window, where a player looks for it on
// every screen, and there takes a place that hides no control, no heading, no toast and no power panel, and no text, no
// picture and no popup's panel where it can, narrowing to find one. Over the harbour's own marquee it stands in its
// stead. Once it stands, it keeps its place while its words roll: it leaves it only when what comes beneath it must
// not be hidden, and then fades out and grows in again at its new place, or waits out of sight, its words held where
// they stand, until the top of the window has room for it.
GlobalRollTextView::Surroundings GlobalRollTextView::surroundings() {
    Surroundings around;
    // The harbour's marquee rests beneath it wherever it stands over it: the bar and its texts are free to cover.
    CompRollText::lookPastBase([&] {
        around.obstacles = controlsAndHeadings(VIDEO_LYAER);
        keepOffTheBoxesOfControls(around.obstacles);
        standBesideTitles(around.obstacles);
        around.spared = shownTexts(VIDEO_LYAER);
        // A victory's crest takes a sixth of a narrow window: it counts as it does on a wide one.
        around.pictures = shownFigures(VIDEO_LYAER, true);
        for (const std::vector<Rect>& spared : {shownRichTexts(), around.pictures, shownPopupPanels(VIDEO_LYAER)}) {
            around.spared.insert(around.spared.end(), spared.begin(), spared.end());
        }
    });
    around.overlays = OverlayRoom::get().takenBesides(claim_);
    // Last among the obstacles, where a look that leaves them aside finds them.
    around.obstacles.insert(around.obstacles.end(), around.overlays.begin(), around.overlays.end());
    return around;
}

std::optional<SparingPlace> GlobalRollTextView::placeNear(const Surroundings& around, float width) {
    const float height = node("banner").getContentSize().height;
    const Size window = winSize();
    // Its places lie in the upper third of the window, the nearest to its top the better.
    std::vector<Rect> obstacles = around.obstacles;
    obstacles.push_back({0, 0, window.width, window.height * (1 - kTopShare)});
    auto place = leastCoveringPlace(
        {.size = {width, height + 2 * kGlow}, .narrowest = kNarrowest, .wanted = {window.width / 2, window.height}},
        obstacles, around.spared);
    // Across the top of the window, flush with its edge, its upper glow spills off the window and its lower one may
    // brush what lies beneath the top bar's row, such as a header's names, without hiding them.
    const float strip = height + kGlow - kWindowEdge;
    // A clear place in a row below the top stands behind one in the top bar's row beside a page's title that spares as
    // much, as where a page's first line runs just below its top bar.
    const bool belowTheTopRow =
        place && place->place.centre.y + (height + 2 * kGlow) / 2 < window.height - kWindowEdge - strip;
    if (place && place->covered == 0 && !belowTheTopRow) return place;
    obstacles.back() = {0, 0, window.width, window.height - kWindowEdge - strip - 1};
    auto atTop = leastCoveringPlace(
        {.size = {width, strip}, .narrowest = kNarrowest, .wanted = {window.width / 2, window.height}}, obstacles,
        around.spared);
    if (!atTop ||
        (place && (place->covered < atTop->covered || (place->covered == atTop->covered && !belowTheTopRow)))) {
        return place;
    }
    atTop->place.centre.y = window.height - height / 2;
    return atTop;
}

bool GlobalRollTextView::hasRoomElsewhere(const Surroundings& around, Size size) {
    std::vector<Rect> avoided = around.spared;
    avoided.insert(avoided.end(), around.overlays.begin(), around.overlays.end());
    return findClearPlace({.size = size, .wanted = winCenter(), .alsoAvoid = avoided, .obstacles = &around.obstacles})
        .clear;
}

std::optional<SparingPlace> GlobalRollTextView::bestPlace(const Surroundings& around) {
    const auto place = placeNear(around, fullWidth_);
    if (!place) return std::nullopt;
    // Over texts at the top while the window has room for it clear of them all, it would hide them for nothing; it
    // waits instead for a screen that leaves it its strip.
    const float height = node("banner").getContentSize().height;
    if (place->covered == 0) return place;
    if (hasRoomElsewhere(around, {place->place.width, height})) return std::nullopt;
    // A picture that a screen shows for the moment across the top, as a victory's crest, it would hide in good part:
    // it waits for a screen that leaves it its row, its words held.
    const Vec2 centre = place->place.centre;
    if (hidesMuchOfAPicture(around, {centre.x - place->place.width / 2, centre.y - height / 2 - kGlow,
                                     place->place.width, height + 2 * kGlow})) {
        return std::nullopt;
    }
    // A toast or the power panel that holds the place which would spare the texts goes within a second or two, as one
    // in the harbour's marquee row: it waits for it rather than hide a text meanwhile.
    Surroundings withoutOverlays = around;
    withoutOverlays.obstacles.resize(around.obstacles.size() - around.overlays.size());
    withoutOverlays.overlays.clear();
    if (const auto spared = placeNear(withoutOverlays, fullWidth_); spared && spared->covered < place->covered) {
        return std::nullopt;
    }
    return place;
}

bool GlobalRollTextView::hidesMuchOfAPicture(const Surroundings& around, const Rect& box) {
    const float area = box.width * box.height;
    return std::ranges::any_of(around.pictures, [&](const Rect& picture) {
        const Rect hidden = box.intersection(picture);
        return !hidden.empty() && hidden.width * hidden.height >= kMuchOfItsRoom * area;
    });
}

bool GlobalRollTextView::mayStay(const Surroundings& around) {
    const Rect box = keptBox();
    if (!coversNone(box, around.obstacles)) return false;
    if (hidesMuchOfAPicture(around, box)) return false;
    const auto covering = static_cast<int>(
        std::ranges::count_if(around.spared, [&](const Rect& spared) { return !box.intersection(spared).empty(); }));
    if (covering == 0) return true;
    const auto better = placeNear(around, box.width);
    if (better && better->covered < covering) return false;
    return !hasRoomElsewhere(around, {box.width, node("banner").getContentSize().height});
}

void GlobalRollTextView::lookAgain() {
    if (moving_) return;
    const Surroundings around = surroundings();
    if (waiting_) {
        if (hasOnlyItsLastCharactersLeft()) return end();
        if (pageLeaving()) return;
        if (const auto place = bestPlace(around)) {
            waiting_ = false;
            standAt(place->place);
            growIn();
        }
        return;
    }
    if (growing_) return growAtTheBest(around);
    if (!mayStay(around)) move();
}

// While it grows in from a line nobody reads it yet, so it takes at once a place that covers fewer of the texts or
// stands nearer the top, as the row at the top that a page's top bar leaves once the harbour beneath the page has gone.
void GlobalRollTextView::growAtTheBest(const Surroundings& around) {
    if (pageLeaving()) {
        if (!mayStay(around)) wait();
        return;
    }
    const auto place = bestPlace(around);
    if (!place) return wait();
    const Rect box = keptBox();
    const Vec2 at = node("banner").getWorldBox().center();
    if (std::abs(place->place.centre.x - at.x) < 1 && std::abs(place->place.width - box.width) < 1 &&
        std::abs(place->place.centre.y - at.y) < 1) {
        return;
    }
    if (mayStay(around)) {
        const auto covered = static_cast<int>(std::ranges::count_if(
            around.spared, [&](const Rect& spared) { return !box.intersection(spared).empty(); }));
        const auto fromTop = [](Vec2 centre) {
            return winSize().height - centre.y + std::abs(centre.x - winSize().width / 2);
        };
        const bool better = place->covered < covered ||
                            (place->covered == covered && fromTop(place->place.centre) + kNearerTop < fromTop(at));
        if (!better) return;
    }
    standAt(place->place);
    growIn();
}

void GlobalRollTextView::watchFrames(int frames) {
    watchedFrames_ = std::max(watchedFrames_, frames);
}

void GlobalRollTextView::growIn() {
    coverBaseMarquee();
    if (leaving_) return;
    growing_ = true;
    playByName(TL_GlobalBroadcast.In);
    // Grown in again elsewhere, it has grown in only once the last of its entrances has ended.
    after(static_cast<double>(TL_GlobalBroadcast.In.to) / Timeline::kFramesPerSecond, [this, entrance = ++entrances_] {
        if (entrance != entrances_) return;
        growing_ = false;
        holding_ = false;
    });
    // The screen beneath may still be setting itself up, as one that a reply or a new hour refreshes.
    watchFrames(TL_GlobalBroadcast.In.to);
}

// Standing, it fades out first, its words held, so that it never jumps across the window.
void GlobalRollTextView::move() {
    Node& banner = node("banner");
    moving_ = true;
    holding_ = true;
    CompRollText::coverBase(false);
    banner.runAction(act::sequence(act::fadeOut(kFadeOut), act::call(guard([this] { growInElsewhere(); }))));
}

void GlobalRollTextView::leaveAtOnce() {
    moving_ = true;
    holding_ = true;
    CompRollText::coverBase(false);
    node("banner").setVisible(false);
    after(0, [this] { growInElsewhere(); });
}

void GlobalRollTextView::growInElsewhere() {
    moving_ = false;
    if (hasOnlyItsLastCharactersLeft()) return end();
    const auto place = bestPlace(surroundings());
    if (!place || pageLeaving()) return wait();
    standAt(place->place);
    growIn();
}

bool GlobalRollTextView::hasOnlyItsLastCharactersLeft() {
    return !texts_->empty() && texts_->wordsEnd() <= kLastCharacters && GlobalBroadcasts::get().queue.empty();
}

// Out of sight, it leaves at once.
void GlobalRollTextView::end() {
    texts_->clear();
    wait();
    closeView();
}

void GlobalRollTextView::coverBaseMarquee() {
    CompRollText::coverBase(!waiting_ && !keptBox().intersection(CompRollText::baseBar()).empty());
}

// As it stands once grown in: it overshoots a little as it grows.
Rect GlobalRollTextView::keptBox() {
    const Node& banner = node("banner");
    const Rect world = banner.getWorldBox();
    const float height = banner.getContentSize().height;
    const Rect kept{world.x, world.center().y - height / 2 - kGlow, world.width, height + 2 * kGlow};
    return kept.intersection({0, 0, winSize().width, winSize().height});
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
    banner.setVisible(true);
    // Its words, held while it moved, go on from where they stood, but those still to come in at a wider place come in
    // at once rather than leave the banner empty while they roll up to its narrower window.
    if (texts_) texts_->comeInAtTheEntry();
}

// A screen that leaves it no place, as panels that take taps across a narrow window beneath a top bar with its title,
// has it wait until another opens or that one closes; the broadcasts keep their turn.
void GlobalRollTextView::wait() {
    waiting_ = true;
    growing_ = false;
    node("banner").setVisible(false);
    CompRollText::coverBase(false);
}

void GlobalRollTextView::onClose() {
    GlobalBroadcasts::get().bannerOpen = false;
    CompRollText::coverBase(false);
    OverlayRoom::get().release(std::exchange(claim_, 0));
    unschedule(tick_);
}

void GlobalRollTextView::tick(float dt) {
    if (watchedFrames_ > 0) {
        --watchedFrames_;
        lookAgain();
    }
    if (waiting_ || moving_ || holding_) return;
    texts_->moveLeft(kSpeed * dt);
    showNext();
    if (texts_->empty() && !std::exchange(leaving_, true)) playByName(TL_GlobalBroadcast.Out);
}

void GlobalRollTextView::showNext() {
    BroadcastQueue& queue = GlobalBroadcasts::get().queue;
    if (texts_->hasRoom() && !queue.empty()) texts_->add(queue.take().text);
}

}  // namespace zorvy
