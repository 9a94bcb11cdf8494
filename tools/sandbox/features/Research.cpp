/*
 * Sells levels of sciences, decorations and talents, and adds up what the bought levels give. A
 * request goes from its handler to a step function that tests the limits, then takes the price,
 * and raises the level last, so a refused step leaves the saved level as it was. The saved
 * messages are the shared state: the steps write them and researchBonuses reads them back through
 * the tables. Spent stars are not stored, but worked out again from the decorations held.
 */
#include "tools/sandbox/features/Research.h"

#include <algorithm>
#include <numeric>

#include "protocol/exploits.pb.h"
#include "protocol/guard.pb.h"
#include "protocol/science.pb.h"
#include "protocol/talent.pb.h"
#include "tables/ResearchTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Stages.h"

namespace zorvy::sandbox {
namespace {

// AtLimit covers a missing next row, the cap of the player's level and a talent whose conditions
// are unmet. Short covers gold, items, stars and talent points alike.
enum class Outcome { Done, NoSuchSubject, AtLimit, Short };

/// An automatic request has succeeded once it has taken one step.
template <class Step>
Outcome takeSteps(bool automatic, Step step) {
    // The first outcome is the answer, and a later refusal merely ends the loop. Three paid steps
    // and a fourth that is Short still answer Done.
    const Outcome first = step();
    Outcome latest = first;
    while (automatic && latest == Outcome::Done) latest = step();
    return first;
}

// The reference points into the saved list, so raising `level` is the save itself. The entry must
// exist, which the resize for a new player in installResearch sees to.
Outcome raiseScience(Science science) {
    int& level = saved<pb::DseScienceList>().mutable_levels()->at(static_cast<int>(science));
    const ScienceDataTemplate* next = ScienceDataTemplate::find(level + 1);
    // A science may reach the player's level but not pass it: at player level 30 a science goes
    // from 29 to 30 and is then refused.
    if (!next || level >= player().level()) return Outcome::AtLimit;
    const ScienceCost cost = next->costOf(science);
    if (!payAll({gold(cost.gold), item(cost.item, cost.count)})) return Outcome::Short;
    ++level;
    return Outcome::Done;
}

Outcome upgradeScience(const pb::DceUpgradeScience& request, pb::DseUpgradeScience&) {
    // The id becomes an index into the saved levels, so it has to be checked before raiseScience
    // runs.
    if (request.id() < 0 || request.id() >= kScienceCount) return Outcome::NoSuchSubject;
    return takeSteps(request.auto_(), [&request] { return raiseScience(Science{request.id()}); });
}

/// The stars in hand are those of the campaign that no decoration has taken.
void describeExploits(pb::DseExploitsData& exploits) {
    // Only the medal is read from the save. The stars start from the campaign totals and lose the
    // cost of each step up to that medal, in the kind of star the step asks for.
    exploits.set_medal(saved<pb::DseExploitsData>().medal());
    int junior = totalStars(StageKind::Normal);
    int senior = totalStars(StageKind::Elite);
    for (const ExploitsDataTemplate& step : ExploitsDataTemplate::all()) {
        if (step.id <= exploits.medal()) (step.costType == StarKind::Senior ? senior : junior) -= step.costStars;
    }
    // makeVeteran sets a medal without any stars being earned for it, so the difference is kept
    // from going below zero.
    exploits.set_juniorstar(std::max(junior, 0));
    exploits.set_seniorstar(std::max(senior, 0));
}

// Raising the medal is also what spends the stars, because describeExploits then subtracts the new
// step as well. Writing a star count here would have no effect on the next calculation.
Outcome awardDecoration() {
    pb::DseExploitsData exploits;
    describeExploits(exploits);
    const ExploitsDataTemplate* step = ExploitsDataTemplate::find(exploits.medal() + 1);
    if (!step) return Outcome::AtLimit;
    const int stars = step->costType == StarKind::Senior ? exploits.seniorstar() : exploits.juniorstar();
    // The stars are compared first, so that no gold is taken when they fall short.
    if (stars < step->costStars || !pay(gold(step->costGold))) return Outcome::Short;
    saved<pb::DseExploitsData>().set_medal(step->id);
    return Outcome::Done;
}

// Ids count from 1 and the list from 0. An id of 0 or one beyond the list reads as level 0, which
// is also how a player with an empty list is handled.
int talentLevel(int id) {
    const auto& levels = saved<pb::DseTalentData>().talentlevel();
    return id >= 1 && id <= levels.size() ? levels[id - 1] : 0;
}

// Guards the first level of a talent. Two thresholds must be met: the level of the preceding
// talent or of the player, and progress in stages, guard waves or military rank.
bool mayLearn(const TalentTemplate& talent) {
    const bool byTalent = talent.activateType == TalentActivation::PreTalentLevel;
    const int progress = talent.getType == TalentUnlock::NormalStage ? lastClearedStage()
                         : talent.getType == TalentUnlock::GuardWave ? saved<pb::DseEnterGuard>().maxstage()
                                                                     : player().militaryrank();
    return (byTalent ? talentLevel(talent.preTalent) : player().level()) >= talent.activateLevel &&
           progress >= talent.getValue;
}

Outcome raiseTalent(const pb::DceGetTalent& request, pb::DseGetTalent&) {
    const TalentTemplate* talent = TalentTemplate::find(request.talentid());
    if (!talent) return Outcome::NoSuchSubject;
    const int level = talentLevel(talent->id);
    // Later levels depend on the preceding talent alone, and the level asked of it varies with the
    // level being left.
    const bool open =
        level == 0 ? mayLearn(*talent) : talentLevel(talent->preTalent) >= talent->prerequisiteLevelToLeave(level);
    // This must come before the price lookup below, where the current level is the index: index 0
    // holds the price of going from level 0 to 1.
    if (!open || level >= talent->topLevel()) return Outcome::AtLimit;

    auto& talents = saved<pb::DseTalentData>();
    const int points = talent->needTalentPoint[level];
    if (talents.talentpoint() < points || !pay(gold(talent->needgold[level]))) return Outcome::Short;
    talents.set_talentpoint(talents.talentpoint() - points);
    // Widens a list that is still short and fills it with zeros, keeping the levels it has, so
    // that the write at id - 1 lands on an existing entry.
    talents.mutable_talentlevel()->Resize(TalentTemplate::rowCount(), 0);
    talents.set_talentlevel(talent->id - 1, level + 1);
    return Outcome::Done;
}

// A count beyond the end takes the whole list: the first 3 of {5, 5, 10, 10} give 20, and so many
// as 9 give 30.
int sumOfFirst(const std::vector<int>& values, int count) {
    return std::accumulate(values.begin(), values.begin() + std::min<std::ptrdiff_t>(count, std::ssize(values)), 0);
}

void makeVeteran() {
    for (int science = 0; science < kScienceCount; ++science) {
        // The levels fall by 4 from one science to the next: 60, 56, 52 and so on. set_levels
        // overwrites entries, so the list must have its full length by now.
        saved<pb::DseScienceList>().set_levels(science, 60 - 4 * science);
    }
    auto& talents = saved<pb::DseTalentData>();
    talents.set_talentpoint(120);
    // Appending relies on an empty list and on rows in the order of their ids, since talentLevel
    // reads entry id - 1.
    for (const TalentTemplate& row : TalentTemplate::all()) talents.add_talentlevel(row.preTalent == 0 ? 1 : 0);
    saved<pb::DseExploitsData>().set_medal(12);
}

}  // namespace

Bonuses researchBonuses() {
    Bonuses bonuses;
    const auto& levels = saved<pb::DseScienceList>().levels();
    for (int index = 0; index < std::min(levels.size(), kScienceCount); ++index) {
        const ScienceBonus bonus = scienceBonus(Science{index}, levels[index]);
        bonuses[bonus.attribute] += bonus.value;
    }
    const int decorations = saved<pb::DseExploitsData>().medal();
    for (const ExploitsDataTemplate& step : ExploitsDataTemplate::all()) {
        // Decorations add up: medal 3 brings the buffs of steps 1, 2 and 3.
        if (step.id <= decorations) bonuses[step.buff] += step.buffValue;
    }
    for (const TalentTemplate& talent : TalentTemplate::all()) {
        // The table holds the gain of each single level, not running totals, hence the sum up to
        // the level reached.
        bonuses[talent.addBuff1] += sumOfFirst(talent.addValues1, talentLevel(talent.id));
        bonuses[talent.addBuff2] += sumOfFirst(talent.addValues2, talentLevel(talent.id));
    }
    return bonuses;
}

void installResearch() {
    publish<pb::DseScienceList>();
    publish<pb::DseTalentData>();
    // Published as a view because the saved message lacks the star counts, which describeExploits
    // fills in.
    publishView<pb::DseExploitsData>(describeExploits);
    handle(upgradeScience);
    handle(raiseTalent);
    handle([](const pb::DceGetExploitsMedal& request, pb::DseGetExploitsMedal&) {
        return takeSteps(request.isauto(), awardDecoration);
    });
    onNewPlayer([] { saved<pb::DseScienceList>().mutable_levels()->Resize(kScienceCount, 0); });
    onVeteran(makeVeteran);
}

}  // namespace zorvy::sandbox
