/*
 * Works out a medal's bonuses, experience, costs and refunds from its template row and the
 * experience table. Bonus figures pass through bonusOf, which settles whether they are plain or a
 * percentage, and textOf writes the same figure out, so numbers and texts agree. The refunds build
 * on getGainedExp and getRemouldSpent. No state is kept between calls: the results follow from the
 * medal and the tables alone.
 */
#include "model/gear/MedalRules.h"

#include "core/Lang.h"
#include "core/Utils.h"
#include "model/fleet/CollectionBonus.h"
#include "model/gear/GearFigures.h"
#include "model/player/IconInfo.h"
#include "protocol/medal.pb.h"

namespace zorvy::MedalRules {
namespace {

// The tables hold percentages in hundredths: an amount of 750 becomes 7.5, which textOf shows as
// "7.5%". For a fixed attribute 120 stays 120.
MedalBonus bonusOf(int attribute, double amount) {
    const bool fixed = CollectionBonus::isFixed(attribute);
    return {fixed ? amount : amount / 100, fixed};
}

std::string textOf(const MedalBonus& bonus) {
    return numberText(bonus.value) + (bonus.fixed ? "" : "%");
}

}  // namespace

int getMedalMaxLv() {
    return MedalexpDataTemplate::rowCount();
}

int getQuality(const pb::MedalData& medal) {
    return MedalDataTemplate::findOrBlank(medal.medalid()).quality;
}

// `point` is the medal's total, from which the cost of each level up to and including its own is
// taken. With 350 points at level 2, and 100 and 200 in its column for levels 1 and 2, 50 are
// left.
std::int64_t getCurExp(const pb::MedalData& medal) {
    // The first column is green's, so an experience medal has used up nothing.
    const int column = getQuality(medal) - 1;
    std::int64_t left = medal.point();
    for (const auto& row : MedalexpDataTemplate::all()) {
        // Stopping at the first higher level relies on the rows being in ascending order of level.
        if (row.level > medal.level()) break;
        left -= entryFor(row.exp, column).value_or(0);
    }
    return left;
}

// The tabs for all medals and for equipped ones are no kinds, so they give false for every type
// and the caller must handle them itself.
bool getMedalType(MedalTab tab, MedalType type) {
    switch (tab) {
        case MedalTab::Attack: return type == MedalType::Attack;
        case MedalTab::Defence:
            return type == MedalType::FireDefence || type == MedalType::ExplosionDefence ||
                   type == MedalType::TargetedDefence;
        case MedalTab::Life: return type == MedalType::Life;
        // This is a range test, so the types from Speed to FinalReduction must stay next to each
        // other in the enum, and a type added between them lands in this tab.
        case MedalTab::Other: return type >= MedalType::Speed && type <= MedalType::FinalReduction;
        default: return false;
    }
}

std::string getBuffName(int attribute) {
    const std::string key = "medalType_" + std::to_string(attribute);
    return hasLang(key) ? getLang(key) : "";
}

// The bonus grows in proportion to the level: a row value of 250 at level 3 gives 750 before
// bonusOf converts it.
MedalBonus getBuffValueNumber(int medalid, int level) {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medalid);
    return bonusOf(row.buff, row.buffValue * level);
}

std::string getBuffValueString(int medalid, int level) {
    return textOf(getBuffValueNumber(medalid, level));
}

MedalBonus getRemouldValueNumber(int medalid, int remouldLevel) {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medalid);
    return bonusOf(row.remouldType, entryFor(row.remouldValue, remouldLevel).value_or(0));
}

std::string getRemouldValueString(int medalid, int remouldLevel) {
    return textOf(getRemouldValueNumber(medalid, remouldLevel));
}

// `baseValue` is the raw table figure, not yet divided for percentages, whereas `buffValue` is the
// finished text. An experience medal shows its points in place of a bonus.
std::optional<MedalInfo> GetNodeInfo(const pb::MedalData& medal) {
    const auto* row = MedalDataTemplate::find(medal.medalid());
    if (!row) return std::nullopt;
    const bool isFood = row->medalType == MedalType::Experience;
    return MedalInfo{
        .icon = IconInfo::getMedal(row->id),
        .medalType = row->medalType,
        .name = row->name,
        .desc = row->desc,
        .quality = row->quality,
        .buff = row->buff,
        .baseValue = row->buffValue,
        .buffName = isFood ? getLang("经验:") : getBuffName(row->buff),
        .buffValue = isFood ? std::to_string(medal.point()) : getBuffValueString(row->id, medal.level()),
    };
}

// The number of bonus entries sets the highest level, so the cost list of a row should be just as
// long; a missing cost counts as 0 in getRemouldCost.
int getRemouldMaxLv(int medalid) {
    return static_cast<int>(MedalDataTemplate::findOrBlank(medalid).remouldValue.size());
}

// A medal at remould level 2 reads entry 3, the price of the step ahead. Nothing means the top is
// reached, while 0 means that the step has no price entry.
std::optional<int> getRemouldCost(const pb::MedalData& medal) {
    if (medal.remouldlevel() >= getRemouldMaxLv(medal.medalid())) return std::nullopt;
    return entryFor(MedalDataTemplate::findOrBlank(medal.medalid()).remouldCostPoint, medal.remouldlevel() + 1)
        .value_or(0);
}

std::int64_t getRemouldSpent(const pb::MedalData& medal) {
    return sumUpTo(MedalDataTemplate::findOrBlank(medal.medalid()).remouldCostPoint, medal.remouldlevel());
}

// With 350 points and 100 in its column for level 1, a medal has gained 250. Below quality 2 there
// is no column to compare with, and a total under the first level's figure is held at 0.
std::int64_t getGainedExp(const pb::MedalData& medal) {
    const int quality = getQuality(medal);
    if (quality < 2) return 0;
    // A new medal holds the experience of its first level.
    const MedalexpDataTemplate* first = MedalexpDataTemplate::find(1);
    return std::max<std::int64_t>(medal.point() - (first ? entryFor(first->exp, quality - 1).value_or(0) : 0), 0);
}

bool isRaised(const pb::MedalData& medal) {
    return getQuality(medal) >= 2 && (medal.level() > 1 || getGainedExp(medal) > 0 || medal.remouldlevel() > 0);
}

// Among equally large kinds the first row wins. The 0 for a table without experience medals is
// what getReductionReturns checks for.
int getReturnedExpMedal() {
    const MedalDataTemplate* largest = nullptr;
    for (const MedalDataTemplate& row : MedalDataTemplate::all()) {
        if (row.medalType == MedalType::Experience && (!largest || row.exp > largest->exp)) largest = &row;
    }
    return largest ? largest->id : 0;
}

// Each return is left out when there is nothing to give, so a medal that was never raised yields
// an empty list.
std::vector<Reward> getReductionReturns(const pb::MedalData& medal) {
    std::vector<Reward> returns;
    if (getGainedExp(medal) > 0 && getReturnedExpMedal() > 0)
        returns.push_back({RewardKind::Medal, getReturnedExpMedal(), 1});
    if (const std::int64_t points = getRemouldSpent(medal); points > 0)
        returns.push_back({RewardKind::Exploit, 0, points});
    return returns;
}

std::int64_t getDecomposePoints(const pb::MedalData& medal) {
    return MedalDataTemplate::findOrBlank(medal.medalid()).decomposepoints + getRemouldSpent(medal);
}

}  // namespace zorvy::MedalRules
