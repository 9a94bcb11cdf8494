/*
 * Turns the talent levels and points that the server sends into bonuses, effect texts and
 * permission checks, and keeps the lit dots of the tech centre's tabs. Bonus figures start at
 * `bonusSlotsOf`, which pairs a table row's step lists with the entries of `kBonusKinds`; the
 * numeric and the text getters both read those pairs, so they agree. The permission checks read
 * the stored levels and points beside the player's gold and level. A server message must store
 * points and levels before the notices are worked out from them, and `setNoticesFlag` must run
 * before `refreshTechCenterNotice`, which only reports the stored tabs.
 */
#include "model/fleet/TalentData.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "core/Lang.h"
#include "core/Utils.h"
#include "core/events/MenuEvents.h"
#include "core/events/ResearchEvents.h"
#include "model/gear/WorkShopManager.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "protocol/talent.pb.h"
#include "tables/AttributeIds.h"
#include "tables/ResearchTables.h"

namespace zorvy {
namespace {

constexpr int kNormalExpTalent = 1;
constexpr int kTreasureTalent = 3;
constexpr int kEliteExpTalent = 5;
constexpr int kSupplyRaidTalent = 7;
constexpr int kGoldSupplyTalent = 9;
constexpr int kQuizGoldTalent = 11;

/// The `addBuff` of a bonus whose meaning follows from the talent's id.
constexpr int kIncome = 0;
// Matches whatever the talent's id is, for bonuses that `addBuff` identifies alone.
constexpr int kAnyTalent = 0;

// Ties a table bonus to the `TalentBonus` field it fills and to its label, so a new kind needs
// just one more row in `kBonusKinds`.
struct BonusKind {
    int addBuff;
    int talent;
    const char* label;
    bool isPercent;
    double TalentBonus::*field;

    /// The table holds percentages in hundredths.
    double shown(double amount) const { return isPercent ? amount / 100 : amount; }
    std::string text(double amount) const { return numberText(shown(amount)) + (isPercent ? "%" : ""); }
};

constexpr BonusKind kBonusKinds[] = {
    {kIncome, kNormalExpTalent, "普通战役经验", true, &TalentBonus::normalExp},
    {kIncome, kEliteExpTalent, "精英战役经验", true, &TalentBonus::eliteExp},
    {kIncome, kTreasureTalent, "国家宝藏", true, &TalentBonus::treasure},
    {kIncome, kSupplyRaidTalent, "突袭补给线", true, &TalentBonus::supplyRaid},
    {kIncome, kGoldSupplyTalent, "金币补给", true, &TalentBonus::goldSupply},
    {kIncome, kQuizGoldTalent, "答题金币", true, &TalentBonus::quizGold},
    {BUFF_FIREDEFADD, kAnyTalent, "穿甲防御", false, &TalentBonus::fireDef},
    {BUFF_FIREDEFPER, kAnyTalent, "穿甲防御", true, &TalentBonus::fireDefPercent},
    {BUFF_EXPLDEFADD, kAnyTalent, "爆破防御", false, &TalentBonus::explosionDef},
    {BUFF_EXPLDEFPER, kAnyTalent, "爆破防御", true, &TalentBonus::explosionDefPercent},
    {BUFF_MAXHPADD, kAnyTalent, "生    命", false, &TalentBonus::hp},
    {BUFF_TOUGHADD, kAnyTalent, "坚    韧", true, &TalentBonus::tough},
};

// Refers to a static kind and to the table row's own list without copying, so it must not outlive
// the row.
struct BonusSlot {
    const BonusKind& kind;
    const std::vector<int>& steps;

    // The steps are increments, so a level's amount is the sum of the steps up to it. Steps of
    // 100, 150 and 200 give 250 at level 2, shown as 2.5% for a percent kind. Levels below 0 count
    // as 0, and levels past the end give the full sum.
    double amountAt(std::int64_t level) const {
        const auto taken = std::clamp<std::int64_t>(level, 0, std::ssize(steps));
        return std::accumulate(steps.begin(), steps.begin() + taken, 0.0);
    }
};

std::vector<BonusSlot> bonusSlotsOf(int id) {
    std::vector<BonusSlot> slots;
    const auto add = [&slots, id](int addBuff, const std::vector<int>& steps) {
        for (const BonusKind& kind : kBonusKinds) {
            const bool fits = kind.addBuff == addBuff && (kind.talent == kAnyTalent || kind.talent == id);
            // A buff that no kind lists, or one without steps, yields no slot and so no line on
            // the screen.
            if (fits && !steps.empty()) slots.push_back({kind, steps});
        }
    };
    if (const auto* row = TalentTemplate::find(id)) {
        add(row->addBuff1, row->addValues1);
        add(row->addBuff2, row->addValues2);
    }
    return slots;
}

// The index is 64-bit so that callers can subtract from or add to an `int` id or level without
// overflow.
std::optional<int> entryAt(const std::vector<int>& list, std::int64_t index) {
    if (index < 0 || index >= std::ssize(list)) return std::nullopt;
    return list[index];
}

// A missing cost means there is no next level, so it counts as not affordable rather than as free.
bool covers(std::int64_t stock, std::optional<int> cost) {
    return cost && *cost >= 0 && *cost <= stock;
}

bool isUnlocked(const TalentTemplate& talent) {
    switch (talent.getType) {
        case TalentUnlock::NormalStage: return ModeLink::get().lastNormalStageId() >= talent.getValue;
        case TalentUnlock::GuardWave: return TaskData::get().getGuardOilMaxStage() >= talent.getValue;
        case TalentUnlock::MilitaryRank: return PlayerData::get().militaryrank >= talent.getValue;
    }
    // An unlock type outside the cases above sets no condition.
    return true;
}

int openLevelOf(TechTab tab) {
    switch (tab) {
        case TechTab::ArmyCredit: return TalentData::getArmyCreditOpenLv();
        case TechTab::Talent: return TalentData::getTalentOpenLv();
        case TechTab::Workshop: return WorkShopManager::OPEN_LIMIT_LEVEL;
        case TechTab::Science: break;
    }
    // Level 0 leaves the science tab open from the start.
    return 0;
}

}  // namespace

void TalentData::init() {
    registerNetListener(&TalentData::onDseTalentData);
    registerNetListener<pb::DseGetTalent>([](const pb::DseGetTalent& reply) {
        // Only announces the success; the new levels are stored by `onDseTalentData`.
        if (reply.res() == 0) postEvent(event::TalentLevelUp{});
    });
}

int TalentData::getTalentIDByRank(int rank) {
    const auto* row = TalentTemplate::firstWhere(&TalentTemplate::rank, rank);
    return row ? row->id : 0;
}

int TalentData::getTalentRankByID(int id) {
    const auto* row = TalentTemplate::find(id);
    return row ? row->rank : 0;
}

TalentBonus TalentData::getTalentProByID(int id, int level) {
    TalentBonus bonus;
    // Adds instead of assigning because both slots of a talent may fill the same field. The member
    // access binds before `.*`, so `slot.kind.field` is resolved first.
    for (const BonusSlot& slot : bonusSlotsOf(id)) bonus.*slot.kind.field += slot.kind.shown(slot.amountAt(level));
    return bonus;
}

std::vector<TalentEffect> TalentData::getTalentEffectByID(int id, int level) {
    std::vector<TalentEffect> effects;
    for (const BonusSlot& slot : bonusSlotsOf(id)) {
        // With steps of 400 and 400, level 1 gives 400 and a next value of 800. At the top level
        // both figures are equal, since `amountAt` stops at the last step.
        effects.push_back({.text = getLang(slot.kind.label) + "：" + slot.kind.text(slot.amountAt(level)),
                           .nextValue = slot.kind.text(slot.amountAt(std::int64_t{level} + 1))});
    }
    return effects;
}

int TalentData::getTalentLevelByID(int id) const {
    // Talent 1 sits at index 0. Id 0 or an id past the list reads as level 0.
    return entryAt(levels_, std::int64_t{id} - 1).value_or(0);
}

std::int64_t TalentData::getTalentTotalLevle() const {
    return std::accumulate(levels_.begin(), levels_.end(), std::int64_t{0});
}

int TalentData::getCountOfTalentMaxLevel() const {
    return static_cast<int>(std::ranges::count_if(TalentTemplate::all(), [this](const TalentTemplate& talent) {
        // The cost list has one entry per level, so its length is the highest level.
        return getTalentLevelByID(talent.id) == std::ssize(talent.needTalentPoint);
    }));
}

bool TalentData::checkTalentCanActive(int id, bool withCosts) const {
    const auto* talent = TalentTemplate::find(id);
    if (!talent || getTalentLevelByID(id) != 0) return false;
    // `activateLevel` is measured against the preceding talent's level or the player's level,
    // depending on the activation type.
    const int reached = talent->activateType == TalentActivation::PreTalentLevel ? getTalentLevelByID(talent->preTalent)
                                                                                 : PlayerData::get().level;
    return reached >= talent->activateLevel && isUnlocked(*talent) && (!withCosts || checkGoldAndPoint(id));
}

bool TalentData::checkTalentCanLevelUp(int id) const {
    const auto* talent = TalentTemplate::find(id);
    const int level = getTalentLevelByID(id);
    // Level 0 belongs to `checkTalentCanActive`, so no talent passes both checks.
    if (!talent || level <= 0) return false;
    return getTalentLevelByID(talent->preTalent) >= talent->prerequisiteLevelToLeave(level) && checkGoldAndPoint(id);
}

bool TalentData::checkGoldAndPoint(int id) const {
    const auto* talent = TalentTemplate::find(id);
    const int level = getTalentLevelByID(id);
    // The current level is the index of the next level's cost: level 0 reads the first entry, and
    // level 3 of a three-entry list finds none and fails.
    return talent && covers(PlayerData::get().gold, entryAt(talent->needgold, level)) &&
           covers(points_, entryAt(talent->needTalentPoint, level));
}

double TalentData::getTalentExpAdd() const {
    // The table's 500 becomes 5 percent in the bonus and 0.05 here.
    return currentBonus(kNormalExpTalent).normalExp / 100;
}

double TalentData::getEliteTalentExpAdd() const {
    return currentBonus(kEliteExpTalent).eliteExp / 100;
}

double TalentData::getTalentGoldAdd() const {
    return currentBonus(kGoldSupplyTalent).goldSupply / 100;
}

double TalentData::getTalentAnswerAdd() const {
    return currentBonus(kQuizGoldTalent).quizGold / 100;
}

void TalentData::setNoticesFlag(TechTab tab, bool flag) {
    if (flag && PlayerData::get().level >= openLevelOf(tab)) {
        noticeTabs_.insert(tab);
    } else {
        // Also clears a tab that was lit earlier, when the player's level does not open it.
        noticeTabs_.erase(tab);
    }
}

std::vector<int> TalentData::checkTalentNodeNotice() const {
    std::vector<int> ready;
    if (PlayerData::get().level >= getTalentOpenLv()) {
        for (int id = 1; id <= getTalentNum(); ++id) {
            if (checkTalentCanActive(id, true) || checkTalentCanLevelUp(id)) ready.push_back(id);
        }
    }
    // Posted for an empty list too, so that a dot lit before goes out.
    postEvent(event::Notice_TechView{event::Notice_TechView::Name::talent, !ready.empty()});
    return ready;
}

void TalentData::refreshTechCenterNotice() const {
    postEvent(event::Notice_MainUI_Update{MenuNotice::tech, !noticeTabs_.empty()});
}

bool TalentData::showsHomeSceneNotice() const {
    return noticeTabs_.contains(TechTab::Science) || noticeTabs_.contains(TechTab::ArmyCredit) ||
           (noticeTabs_.contains(TechTab::Talent) && PlayerData::get().level < limitTipsLevel);
}

void TalentData::onDseTalentData(const pb::DseTalentData& message) {
    setTalentPoint(message.talentpoint());
    setTalentLevels({message.talentlevel().begin(), message.talentlevel().end()});
    // Below the opening level the node check is skipped, and with it its `Notice_TechView` event.
    setNoticesFlag(TechTab::Talent, PlayerData::get().level >= getTalentOpenLv() && !checkTalentNodeNotice().empty());
    refreshTechCenterNotice();
}

}  // namespace zorvy
