/*
 * Draws a boss's hit points as three segments that share one animated bar. Opening takes the
 * number format from the layout's own label and creates the bar, so both setters need an opened
 * view. A change of percentage picks the pictures and the count for the end value, then animates
 * within a segment.
 */
#include "screens/battle/BossHpBar.h"

#include "core/Lang.h"
#include "core/Utils.h"

namespace zorvy {

namespace {

constexpr std::array<Color, 3> kCountColours{{{223, 73, 15}, {223, 140, 23}, {222, 220, 45}}};
constexpr float kSegment = .334f;
constexpr int kDigitsInFull = 6;

int segmentsLeft(float fraction) {
    return fraction < .33f ? 1 : fraction < .66f ? 2 : 3;
}

float withinSegment(float fraction) {
    // Folds the whole into one segment: .8 leaves .132 past two segments and gives .396. Three
    // segments add up to slightly more than 1, so a full bar stays in the third, at .996, and does
    // not wrap to 0.
    return std::fmod(std::clamp(fraction, 0.f, 1.f), kSegment) * 3;
}

std::string segmentPicture(int number) {
    return fmt::format("worldboss_jindutiao0{}.png", number);
}

}  // namespace

BossHpBar::BossHpBar(BossKind kind, std::string name)
    : ViewBaseLogic("battle/WorldBossHpNode"), kind_(kind), name_(std::move(name)) {}

void BossHpBar::onOpen() {
    Label& figures = text("Text_boss_hp");
    hpFormat_ = figures.getString();
    figures.setString("");
    if (kind_ == BossKind::Guild) text("Text_boss_name").setString(name_);
    bar_ = PropgressBarForHP(node("Sprite_1"));
}

void BossHpBar::setPercentage(float from, float to, std::function<void()> done, float seconds) {
    const int segments = segmentsLeft(to);
    Sprite& next = image("worldboss_jindutiao01");
    next.setPicture(segmentPicture(segments));
    // On the last segment nothing remains beneath, so the picture behind is hidden.
    next.setVisible(segments > 1);
    image("Sprite_1").setPicture(segmentPicture(segments + 1));
    Label& count = text("Text_6");
    count.setString(fmt::format("×{}", segments));
    count.setColor(kCountColours[segments - 1]);
    bar_.setPercentage(withinSegment(from), withinSegment(to), std::move(done), seconds);
}

void BossHpBar::setFigures(int hp, int maxHp) {
    const auto figure = [this](int value) {
        return kind_ == BossKind::Guild ? formatNum(value, ",", kDigitsInFull) : std::to_string(value);
    };
    text("Text_boss_hp").setString(formatLang(hpFormat_, figure(std::max(hp, 0)), figure(maxHp)));
}

}  // namespace zorvy
