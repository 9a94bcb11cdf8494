/*
 * Sends a particle trail along a knockout bracket from a winner's slot. The two round functions
 * choose the set of lines and how many slots flash first. BracketMove lets the flash finish, looks
 * up the line's corners among its parent's children and moves an emitter through them. It calls
 * onDone on arrival, or without a trail when the slot has no line, and stays in the scene until it
 * is removed.
 */
#include "components/effects/BracketMove.h"

#include <array>
#include <span>

#include "core/EventSystem.h"
#include "core/events/ContestEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "model/modes/TournamentData.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {
namespace {

using Lines = BracketRound::Lines;
/// The names of the points in the order of travel; 0 ends a short line.
using Line = std::array<int, 3>;

// The row is the slot less one. Slots 1 and 5 both end at point 5, where slot 9 starts; slots 9
// and 11 meet at point 6, where slot 13 starts.
constexpr Line kPromotionLines[] = {{1, 3, 5},    {21, 23, 25}, {11, 13, 15}, {31, 33, 35}, {2, 4, 5},
                                    {22, 24, 25}, {12, 14, 15}, {32, 34, 35}, {5, 6},       {25, 26},
                                    {15, 6},      {35, 26},     {6, 7},       {26, 27}};
constexpr Line kSemifinalLines[] = {{1, 3, 4}, {11, 13, 14}, {2, 3, 4}, {12, 13, 14}};
constexpr Line kFinalLines[] = {{5, 6}, {15, 16}};

constexpr int kEarlySlots = 8;
constexpr int kLateSlots = 4;
constexpr float kFlashTime = .5f;
constexpr float kTrailTime = .7f;
constexpr float kTrailDensity = .6f;
constexpr float kAfterglow = .4f;

// A slot outside its table gives a line of zeros, which runTrail() treats as no line. Slot 9 of
// Promotion gives 5, 6, 0.
Line lineOf(Lines lines, int slot) {
    const auto row = [slot](std::span<const Line> table) {
        return slot >= 1 && slot <= std::ssize(table) ? table[slot - 1] : Line{};
    };
    switch (lines) {
        case Lines::Promotion: return row(kPromotionLines);
        case Lines::Semifinal: return row(kSemifinalLines);
        // Odd slots take the first line and even slots the second, so no slot falls outside this
        // table.
        case Lines::Final: return kFinalLines[slot % 2 == 0];
        default: return {};
    }
}

/// At one speed all the way.
std::vector<act::Step> travel(const std::vector<Vec2>& points) {
    // Each leg gets its share of kTrailTime by length: legs of 30 and 40 take .3 and .4 seconds.
    // If the points coincide there are no legs, which also avoids dividing by zero.
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).length();
    std::vector<act::Step> legs;
    for (std::size_t i = 1; i < points.size() && length > 0; ++i) {
        legs.push_back(act::moveTo(kTrailTime * (points[i] - points[i - 1]).length() / length, points[i]));
    }
    return legs;
}

}  // namespace

// The comparisons rely on the order of the STEP values. A step that matches no case keeps
// Lines::None, so its moves call onDone without a trail.
BracketRound EffectTournamentMove() {
    using STEP = TournamentData::STEP;
    const STEP step = TournamentData::get()._curStep;
    BracketRound round{.flashingSlots = step >= STEP::fightSemifinal ? kLateSlots : kEarlySlots};
    if (step >= STEP::fight16 && step <= STEP::fight4) round.lines = Lines::Promotion;
    if (step == STEP::fightSemifinal) round.lines = Lines::Semifinal;
    if (step == STEP::fightFinal) round.lines = Lines::Final;
    return round;
}

BracketRound EffectGlobalTournamentMove(int step, PeakBracket bracket) {
    if (bracket == PeakBracket::Group) return {Lines::Promotion, kEarlySlots};
    // The final four has no points of the group's lines: once the champion is decided, before the final's results
    // are drawn, its semi-finals still run along their own.
    if ((step >= 15 && step <= 17) || step >= 30) return {Lines::Final, kLateSlots};
    return {Lines::Semifinal, kLateSlots};
}

BracketMove::BracketMove(BracketRound round, int slot, Node& head, std::function<void()> onDone)
    : round_(round), slot_(slot), head_(head), onDone_(std::move(onDone)) {
    // onEnter() makes the same test before it adds the flash, so the two must agree or the trail
    // would wait for nothing. runTrail() needs the parent, so it is started by an action and not
    // called from here.
    const bool flashes = slot <= round.flashingSlots;
    runAction(act::after(flashes ? kFlashTime : 0, [this] { runTrail(); }));
}

void BracketMove::onEnter() {
    removal_ = EventSystem::get().registerEventListener<event::TournamentView>([this](const auto& news) {
        if (news.kind == event::TournamentView::Kind::RemoveFxMove) removeFromParent();
    });
    if (slot_ > round_.flashingSlots) return;
    Sprite& flash = add<Sprite>("renwukuang_frame_0.png");
    flash.setBlend(kBlendAdditive);
    // The head may sit elsewhere in the scene, so its centre goes through world coordinates into
    // this node's space.
    flash.setPosition(convertToNodeSpace(head_->getWorldBox().center()));
    flash.runAction(act::sequence(getAnimationAction({"renwukuang_frame_", 0, 12}, kFlashTime, false), act::hide()));
}

void BracketMove::runTrail() {
    std::vector<Vec2> points;
    // The corners are placed in the parent's space but the trail is a child of this node, so this
    // node has to stay at the parent's origin, unscaled.
    for (const int name : lineOf(round_.lines, slot_)) {
        if (name != 0) points.push_back(getParent()->child(std::to_string(name)).getPosition());
    }
    if (points.empty()) {
        if (onDone_) onDone_();
        return;
    }
    ParticleSystem& trail = add<ParticleSystem>("particle/xuanzejuese/xuanzejuese5.plist");
    trail.setTotalParticles(static_cast<int>(static_cast<float>(trail.getTotalParticles()) * kTrailDensity));
    trail.setPosition(points.front());
    std::vector<act::Step> steps = travel(points);
    // onDone comes on arrival, before the afterglow, during which the trail goes on emitting at
    // the last point.
    steps.push_back(act::call([this] {
        if (onDone_) onDone_();
    }));
    steps.push_back(act::after(kAfterglow, [&trail] { trail.stopSystem(); }));
    trail.runAction(act::sequence(std::move(steps)));
}

}  // namespace zorvy
