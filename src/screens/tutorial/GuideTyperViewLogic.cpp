/*
 * Fades the story in line by line, clears it, shows the last line alone and then posts Guide_Next,
 * as the skip button does at once. tick chooses the stage from shown_, the number of lines added
 * so far.
 */
#include "screens/tutorial/GuideTyperViewLogic.h"

#include "core/events/GuideEvents.h"
#include "engine/action/Actions.h"
#include "tables/TextTables.h"

namespace zorvy {
namespace {

constexpr int kStoryTalk = 3;
constexpr double kLineInterval = 1.5;
constexpr float kFadeTime = 2;
constexpr float kFontSize = 30;
constexpr float kLineSpacing = 40;
constexpr float kLastLineDrop = 90;

void endStory() {
    postEvent(event::Guide_Next{});
}

}  // namespace

GuideTyperViewLogic::GuideTyperViewLogic()
    : ViewBaseLogic("guide/NewPlayerTyperView", GUIDE_LYAER),
      lines_(GuideNpcTalkTemplate::findOrBlank(kStoryTalk).content) {}

void GuideTyperViewLogic::onOpen() {
    onClick("Button_skip", endStory);
    ticking_ = every(kLineInterval, [this] { tick(); });
}

void GuideTyperViewLogic::tick() {
    if (shown_ + 1 < lines_.size()) return addLine(node("Text_1").getPosition() - Vec2{0, kLineSpacing * (shown_ + 1)});
    unschedule(ticking_);
    if (shown_ == lines_.size()) return fadeOutThen(endStory);
    fadeOutThen([this] { showLastLine(); });
}

void GuideTyperViewLogic::addLine(Vec2 position) {
    Label& line = node("Panel_fix").add<Label>(lines_[shown_++], kFontSize);
    line.setAnchorPoint({.5f, .5f});
    line.setPosition(position);
    line.setOpacity(0);
    line.runAction(act::fadeTo(kFadeTime, 255));
}

void GuideTyperViewLogic::showLastLine() {
    node("Panel_fix").removeAllChildren();
    addLine(node("Text_1").getPosition() - Vec2{0, kLastLineDrop});
    // Waits until the line is fully visible; tick then finds every line shown and ends the story.
    after(kFadeTime, [this] { tick(); });
}

void GuideTyperViewLogic::fadeOutThen(std::function<void()> next) {
    for (const Ref<Node>& line : node("Panel_fix").getChildren()) {
        // The newest line may still be fading in, as the interval is shorter than the fade.
        line->stopAllActions();
        line->runAction(act::fadeTo(kFadeTime, 0));
    }
    after(kFadeTime, std::move(next));
}

}  // namespace zorvy
