/*
 * Builds timed movements out of action steps. The shake and the picture slide start at once on the
 * node they are given, while the lap and the numbered pictures come back as steps for the caller
 * to run. Optional callbacks go last in a sequence, so they wait for the movement to finish.
 */
#include "ui/toolkit/Motions.h"

#include <fmt/format.h>

namespace zorvy {

namespace {

constexpr float kShakeStep = 0.02f;
constexpr float kSlideDistance = 60;

/// Where a picture belongs while it slides, so that a second slide does not start from a displaced position.
struct SlideHome : Object {
    std::optional<Vec2> position;
};

// An empty callback becomes a delay of no length, so a sequence can take this step either way.
act::Step callIfAny(std::function<void()> callback) {
    return callback ? act::call(std::move(callback)) : act::delay(0);
}

}  // namespace

void shakeScreen(Node& node, float intensity, float duration, std::function<void()> done, bool decay,
                 std::optional<Vec2> origin) {
    // Without an origin, a shake begun during another would take a displaced position as home.
    const Vec2 home = origin.value_or(node.getPosition());
    // A round is four moves of 0.02 s. A duration of 0.5 gives 6.25 rounds, of which 6 are run:
    // 0.48 s, plus 0.02 s to go home. With decay the last of them reaches (6.25 - 5) / 6.25 = 0.2
    // of the intensity. Below 0.08 s there is only the move home.
    const float rounds = duration / (4 * kShakeStep);
    std::vector<act::Step> steps;
    for (int round = 0; round < static_cast<int>(rounds); ++round) {
        const float reach = intensity * (decay ? (rounds - static_cast<float>(round)) / rounds : 1);
        for (const Vec2 way : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
            steps.push_back(act::moveTo(kShakeStep, home + way * reach));
        }
    }
    steps.push_back(act::moveTo(kShakeStep, home));
    steps.push_back(callIfAny(std::move(done)));
    node.runAction(act::sequence(std::move(steps)));
}

void switchImage(Sprite& sprite, std::string nextPicture, int direction, std::function<void()> done) {
    std::optional<Vec2>& home = sprite.component<SlideHome>().position;
    // A value still here means that an earlier slide was cut short, and that its home holds.
    // Stopping that slide also drops its callback.
    if (!home) home = sprite.getPosition();
    // With direction 1 the slide is -60: the old picture leaves to the left, the next is placed at
    // home + 60 and moves back by 60 to home.
    const Vec2 slide{-kSlideDistance * static_cast<float>(direction), 0};
    sprite.stopAllActions();
    sprite.runAction(act::sequence(act::spawn(act::fadeOut(.1f), act::moveBy(.1f, slide)),
                                   act::call([&sprite, next = std::move(nextPicture)] { sprite.setPicture(next); }),
                                   act::place(*home - slide), act::spawn(act::fadeIn(.1f), act::moveBy(.15f, slide)),
                                   act::call([&home] { home.reset(); }), callIfAny(std::move(done))));
}

Vec2 cornerOf(const Rect& rect, Corner corner) {
    const bool left = corner == Corner::BottomLeft || corner == Corner::TopLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    return {left ? rect.x : rect.right(), top ? rect.top() : rect.y};
}

act::Step getAroundAction(Corner start, const Rect& rect, float lapTime) {
    const float perimeter = std::max(1.f, 2 * (rect.width + rect.height));
    std::vector<act::Step> legs;
    Vec2 from = cornerOf(rect, start);
    for (int leg = 1; leg <= 4; ++leg) {
        // Relies on Corner being declared in clockwise order. From TopRight (2) the legs end at 3,
        // 0, 1 and 2.
        const Vec2 to = cornerOf(rect, static_cast<Corner>((static_cast<int>(start) + leg) % 4));
        legs.push_back(act::moveTo(lapTime * (to - std::exchange(from, to)).length() / perimeter, to));
    }
    return act::repeatForever(act::sequence(std::move(legs)));
}

std::vector<std::string> PictureRun::names() const {
    std::vector<std::string> names;
    // Runs downwards when last is below first. Equal numbers give one name, so callers can take
    // front().
    const int step = last > first ? 1 : -1;
    for (int number = first; number != last + step; number += step) {
        names.push_back(fmt::format("{}{:0{}}.png", prefix, number, digits));
    }
    return names;
}

act::Step getAnimationAction(const PictureRun& pictures, float totalTime, bool repeat) {
    const std::vector<std::string> names = pictures.names();
    const act::Step once = act::animate(names, totalTime / static_cast<float>(std::max(1, pictures.last)));
    return repeat ? act::repeatForever(once) : act::sequence(once, act::animate({names.front()}, 0));
}

Ref<Sprite> addAnimationByPlist(const PictureRun& pictures, float totalTime, bool repeat, std::function<void()> done) {
    Ref<Sprite> sprite = make<Sprite>(pictures.names().front());
    // An endless animation would keep the sequence from ever reaching the callback, so a callback
    // overrules repeat.
    const act::Step animation = getAnimationAction(pictures, totalTime, repeat && !done);
    sprite->runAction(done ? act::sequence(animation, act::call(std::move(done))) : animation);
    return sprite;
}

}  // namespace zorvy
