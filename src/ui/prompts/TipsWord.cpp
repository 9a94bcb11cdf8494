/*
 * Shows short texts as a stack of lines held by one container node that moves them together. A
 * text joins the stack or waits for room; a timed sequence on the container then runs round after
 * round, each finishing one line and taking in one waiting text, until none is left and the counts
 * reset.
 */
#include "ui/prompts/TipsWord.h"

#include "engine/action/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {

namespace {

constexpr int kMostLines = 5;
constexpr float kLineSpacing = 35;
constexpr float kTopMargin = 50;
constexpr float kFontSize = 26;
constexpr int kStripOpacity = 160;

}  // namespace

void TipsWord::add(std::string text) {
    // At most five unfinished lines stand at once: with five added and none done, a sixth text
    // waits until `finishLine` has counted one off.
    if (added_ - done_ >= kMostLines) return waiting_.push_back(std::move(text));
    addLine(text);
    if (!sliding_) startSlide();
}

void TipsWord::close() {
    if (container_) std::exchange(container_, nullptr)->removeFromParent();
    waiting_.clear();
    added_ = done_ = 0;
    sliding_ = false;
}

std::vector<Rect> TipsWord::room() const {
    std::vector<Rect> room;
    if (!container_) return room;
    for (const Ref<Node>& line : container_->getChildren()) {
        // The line's label and its strip.
        for (const Ref<Node>& part : line->getChildren()) {
            Rect box = part->getWorldBox();
            // A stack of more than one line rises a line's spacing from time to time.
            if (added_ > 1) box.height += kLineSpacing;
            room.push_back(box);
        }
    }
    return room;
}

void TipsWord::addLine(const std::string& text) {
    if (!claim_) claim_ = OverlayRoom::get().claim([this] { return room(); });
    if (!container_) container_ = SceneHelper::get().getLayer(DIALOG_LYAER).add();
    Node& line = container_->add();
    // Counted within the moving container: a sixth line is put 175 below the first, and once the
    // stack has risen by 35 it shows 140 below the first line's place.
    line.setPosition({winCenter().x, winSize().height - kTopMargin - kLineSpacing * static_cast<float>(added_)});
    line.setTag(++added_);
    const Size size = line.add<Label>(text, kFontSize).getContentSize();
    NineSlice& strip = line.add<NineSlice>("kit/toast", Size{size.width + 20, size.height + 2});
    strip.setOpacity(kStripOpacity);
    strip.setZOrder(-1);
}

void TipsWord::startSlide() {
    sliding_ = true;
    // The first round has no finished line to push out and stays put; later ones rise 14 and then
    // 21, one spacing in all.
    const float rise = done_ == 0 ? 0 : kLineSpacing;
    container_->runAction(act::sequence(act::moveBy(.2f, {0, rise * .4f}), act::call([this] { fadeFinishedLine(); }),
                                        act::moveBy(.3f, {0, rise * .6f}), act::after(1.5f, [this] { finishLine(); })));
}

void TipsWord::fadeFinishedLine() {
    if (Node* line = container_->findChildByTag(done_)) {
        line->runAction(act::sequence(act::spawn(act::fadeOut(.1f), act::moveBy(.1f, {0, 2})), act::removeSelf()));
    }
}

void TipsWord::finishLine() {
    ++done_;
    if (!waiting_.empty()) {
        // Popped only afterwards, since `addLine` reads the text by reference from the queue.
        addLine(waiting_.front());
        waiting_.pop_front();
    }
    if (done_ < added_) return startSlide();
    close();
}

}  // namespace zorvy
