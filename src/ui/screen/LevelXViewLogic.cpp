#include "ui/screen/LevelXViewLogic.h"

#include <algorithm>

#include "core/events/MenuEvents.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/Panel.h"
#include "ui/screen/FrameRanges.h"
#include "ui/screen/HeldDim.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

namespace {

constexpr int kBackGrayOpacity = 190;
constexpr float kPopupSpeed = 1.5f;

/// The open frames of every kind, oldest first.
struct OpenFrames : Service<OpenFrames> {
    std::vector<Ref<LevelXViewLogic>> all;
};

class Level2ViewLogic : public LevelXViewLogic {
public:
    explicit Level2ViewLogic(ViewBaseLogic& popup, LAYER_TYPE layer = LEVEL_X_LYAER)
        : LevelXViewLogic(popup, "common/Level2View", layer, Level2View_show, Level2View_hide) {}

private:
    void onOpen() override {
        LevelXViewLogic::onOpen();
        timeline().setTimeSpeed(kPopupSpeed);
    }
};

class Level3ViewLogic : public Level2ViewLogic {
public:
    explicit Level3ViewLogic(ViewBaseLogic& popup) : Level2ViewLogic(popup, LEVEL_X_II_LYAER) {}
};

class LevelBaseIIViewLogic : public LevelXViewLogic {
public:
    explicit LevelBaseIIViewLogic(ViewBaseLogic& page)
        : LevelXViewLogic(page, "common/LevelBaseIIView", LEVEL_BASE_II_LYAER, LevelBaseIIView_show,
                          LevelBaseIIView_hide) {}

    // Only the last page leaves with an animation, and only when nobody waits for it. As it fades, what lies beneath
    // shows through, rather than the black of an empty window.
    void closeView(CloseRequest request) override {
        if (request.callback || !isOnlyPage()) request.atOnce = true;
        const bool fades = !request.atOnce && isOpen() && !isClosing();
        LevelXViewLogic::closeView(std::move(request));
        if (!fades || !isOpen()) return;
        if (isOnTop()) {
            for (const Ref<BaseLogic>& screen : covered()) screen->showAheadOfUncover();
        }
        postEvent(event::MainUI_PageLeaving{&getFramedLogic()});
    }

private:
    void customFrameEvent(const std::string& event) override {
        LevelXViewLogic::customFrameEvent(event);
        if (event == "open_start") postEvent(event::MainUI_FadeAction{true});
        // The page has come in over the full screen that it covers, which need no longer be drawn.
        if (event == "faded_in") {
            for (const Ref<BaseLogic>& screen : covered()) {
                if (screen->fullScene) screen->realSetCovered();
            }
        }
    }

    /// The screens beneath the page, which its going uncovers.
    ViewStack::Group covered() {
        const std::vector<ViewStack::Group>& groups = ViewStack::get().getGroups();
        for (std::size_t group = 1; group < groups.size(); ++group) {
            if (holdsPage(groups[group])) return groups[group - 1];
        }
        return {};
    }

    bool isOnTop() {
        const std::vector<ViewStack::Group>& groups = ViewStack::get().getGroups();
        return !groups.empty() && holdsPage(groups.back());
    }

    bool holdsPage(const ViewStack::Group& group) {
        return std::ranges::any_of(
            group, [page = &getFramedLogic()](const Ref<BaseLogic>& member) { return member.get() == page; });
    }

    void onSubViewClosed() override {
        if (isOnlyPage()) postEvent(event::MainUI_FadeAction{false});
    }

    bool isOnlyPage() const {
        return std::ranges::none_of(OpenFrames::get().all, [this](const Ref<LevelXViewLogic>& frame) {
            return frame != this && frame->viewLevel == LEVEL_BASE_II_LYAER;
        });
    }
};

}  // namespace

bool LevelXViewLogic::wraps(LAYER_TYPE layer) {
    return layer == SECOND_LYAER || layer == THIRD_LYAER || layer == BASE_II_LYAER;
}

Ref<LevelXViewLogic> LevelXViewLogic::around(ViewBaseLogic& view) {
    if (view.viewLevel == BASE_II_LYAER) return make<LevelBaseIIViewLogic>(view);
    if (view.viewLevel == THIRD_LYAER) return make<Level3ViewLogic>(view);
    return make<Level2ViewLogic>(view);
}

LevelXViewLogic::LevelXViewLogic(ViewBaseLogic& subView, std::string layout, LAYER_TYPE layer, FrameRange open,
                                 FrameRange close)
    : AnimatedViewLogic(std::move(layout), layer, open, close), subViewLogic_(subView) {}

void LevelXViewLogic::onOpen() {
    setOnBGClick([this] { closeView(); });
    prepareEntrance(getActionNode());
    setBackGray(true);
    std::vector<Ref<LevelXViewLogic>>& frames = OpenFrames::get().all;
    if (!frames.empty()) takeDimOver(*frames.back());
    frames.emplace_back(this);
}

Panel* LevelXViewLogic::background() {
    return subViewLogic_->ignoreBgTouch || viewLevel == LEVEL_BASE_II_LYAER ? nullptr : &node<Panel>("gray_bg");
}

void LevelXViewLogic::setOnBGClick(std::function<void()> handler) {
    if (Panel* panel = background()) onClick(*panel, std::move(handler));
}

void LevelXViewLogic::setBackGray(bool enabled) {
    if (Panel* panel = background()) panel->setFillOpacity(enabled ? backGray() : 0);
}

int LevelXViewLogic::backGray() const {
    return subViewLogic_->backGrayOpacity.value_or(kBackGrayOpacity);
}

void LevelXViewLogic::takeDimOver(LevelXViewLogic& lower) {
    Panel* beneath = lower.background();
    if (!beneath) return;
    auto* own = dynamic_cast<Panel*>(getView().findChild("gray_bg"));
    if (!own) return beneath->setFillOpacity(0);
    // As this dim comes up, the one beneath goes down under it, so that what lies behind both never flashes bright
    // before this one covers it; once in, this one dims alone.
    const int target = lower.backGray();
    beneath->setFillOpacity(dimBeneath(*own, target));
    takingDimOver_ = every(0, [this, own = Ref<Panel>(own), beneath = Ref<Panel>(beneath), target] {
        // An exit hands the dim back down by itself.
        if (isExiting()) return unschedule(takingDimOver_);
        const auto& open = OpenFrames::get().all;
        if (entered_ || open.empty() || open.back().get() != this) {
            beneath->setFillOpacity(0);
            return unschedule(takingDimOver_);
        }
        beneath->setFillOpacity(dimBeneath(*own, target));
    });
}

void LevelXViewLogic::handDimDown() {
    const std::vector<Ref<LevelXViewLogic>>& frames = OpenFrames::get().all;
    // A popup that takes no taps beside it still dims.
    auto* own = dynamic_cast<Panel*>(getView().findChild("gray_bg"));
    if (!own) return;
    Panel* beneath =
        frames.size() >= 2 && frames.back().get() == this ? frames[frames.size() - 2]->background() : nullptr;
    // With no popup beneath to take it, the dim stays a moment for whatever comes next.
    if (!beneath) return HeldDim::get().holdFor(*this, *own);
    // As this dim lifts, the one beneath comes up under it, so that what lies behind both stays as dim as it was and
    // only the popup beneath brightens.
    every(0,
          [this, own = Ref<Panel>(own), beneath = Ref<Panel>(beneath), target = frames[frames.size() - 2]->backGray()] {
              // A popup that opens meanwhile dims alone.
              if (const auto& open = OpenFrames::get().all; open.empty() || open.back().get() != this) {
                  return beneath->setFillOpacity(0);
              }
              beneath->setFillOpacity(dimBeneath(*own, target));
          });
}

void LevelXViewLogic::customFrameEvent(const std::string& event) {
    if (event == "open_end") {
        entered_ = true;
        subViewLogic_->openActionListener();
    }
}

void LevelXViewLogic::closeView(CloseRequest request) {
    if (!isOpen() || completing_) return;
    // What is on its way out takes no more taps, so that nothing is sent twice.
    node("exit_shield").setVisible(true);
    const bool leaving = !isExiting();
    AnimatedViewLogic::closeView(std::move(request));
    if (leaving && isExiting()) handDimDown();
}

void LevelXViewLogic::completeExit(const std::function<void()>& callback) {
    if (std::exchange(completing_, true)) return;
    if (subViewLogic_->isOpen()) subViewLogic_->closeActionListener();
    subViewLogic_->realCloseView();
    std::vector<Ref<LevelXViewLogic>>& frames = OpenFrames::get().all;
    std::erase(frames, this);
    if (!frames.empty()) frames.back()->setBackGray(true);
    onSubViewClosed();
    realCloseView(callback);
}

}  // namespace zorvy
