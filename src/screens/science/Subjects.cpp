/*
 * Turns sciences, decorations, talents and workshops into one `Subject` form, so that a single
 * screen can show and improve them all. The builders read the player's progress from the models,
 * look up the table rows for the present and the next step, and fill in effects, costs and
 * whatever stands in the way. A subject is a snapshot: its texts and held amounts are fixed as it
 * is built, while its callbacks carry ids and turn to the models or the server when they run.
 * After a change in the data the list has to be built anew.
 */
#include "screens/science/Subjects.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/Lang.h"
#include "core/Wallet.h"
#include "model/fleet/ExploitsData.h"
#include "model/fleet/ScienceData.h"
#include "model/fleet/TalentData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/WorkShopData.h"
#include "model/gear/WorkShopManager.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "protocol/talent.pb.h"
#include "protocol/workshop.pb.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "screens/science/WorkShopShipChoose.h"
#include "tables/CampaignTables.h"
#include "tables/ShipTables.h"
#include "tables/WorkshopTables.h"

namespace zorvy {
namespace {

constexpr int kDecorationsShown = 5;

struct ScienceLook {
    const char* name;
    const char* description;
};

// Indexed by the value of `Science`, as the icons are, so the order must follow the enum. The
// texts are keys that `describeScience` translates when it builds a subject.
constexpr ScienceLook kScienceLooks[kScienceCount] = {
    {"弹药科技", "改良弹体与装药，让每一发炮弹都能洞穿装甲。"},
    {"航空科技", "研制新式舰载机与航弹，把火力送到更远的海面。"},
    {"机械科技", "加固船体结构，抵御穿甲炮弹的直击。"},
    {"电子科技", "用雷达提前预警，避开鱼雷与轰炸。"},
    {"冶金科技", "炼出更坚韧的钢材，让战舰在炮火中坚持得更久。"},
};

SubjectCost goldCost(std::int64_t gold) {
    return {"icon/gold", getLang("金币"), gold, PlayerData::get().gold, showGoldDlg};
}

std::string describe(const ScienceBonus& bonus) {
    return PropertyKey::getTankBuffDesc(bonus.attribute, bonus.value);
}

Subject describeScience(Science science) {
    const int index = static_cast<int>(science);
    // The clamp keeps the level within the table and `level + 1` from overflowing. With rows for
    // levels 1 to 80, a stored 95 counts as 80, and the search for 81 finds no next row.
    const int level = std::clamp(ScienceData::get().getLevel(science), 0, ScienceDataTemplate::rowCount());
    Subject subject{.name = getLang(kScienceLooks[index].name),
                    .icon = fmt::format("science/{}", index),
                    .level = fmt::format("Lv.{}", level),
                    .description = getLang(kScienceLooks[index].description),
                    .effect = describe(scienceBonus(science, level)),
                    .improve = [science](bool automatic) { ScienceData::get().reqUpgradeScience(science, automatic); }};
    const ScienceDataTemplate* next = ScienceDataTemplate::find(level + 1);
    if (!next) {
        subject.obstacle = getLang("已达到最高等级");
        return subject;
    }
    // A science may reach the player's level but not pass it: for a player at 30, one at 29 can
    // still rise and one at 30 waits. There is no return here, so the next effect and the costs
    // are shown even while it waits.
    if (level >= PlayerData::get().level) subject.obstacle = getLang("科技等级不能超过角色等级");
    subject.nextEffect = describe(scienceBonus(science, level + 1));
    const ScienceCost cost = next->costOf(science);
    subject.costs.push_back(goldCost(cost.gold));
    // A row whose item count is 0 costs gold alone.
    if (cost.count > 0) {
        const DropInfo item = BagData::getDropInfo({RewardKind::Item, cost.item, cost.count});
        subject.costs.push_back({item.icon, item.name, cost.count, BagData::get().getPropCountByID(cost.item),
                                 [] { open(route::PopJump{route::PopJump::JUMP_TechBook}); }});
    }
    return subject;
}

Subject describeDecoration(const ExploitsDataTemplate& step) {
    const ExploitsData& exploits = ExploitsData::get();
    const bool senior = step.costType == StarKind::Senior;
    // Adds up what the earlier steps give to the same attribute, as though all of them were
    // already earned. If steps 1, 3 and 5 raise one attribute by 10, 20 and 30, step 5 shows 30
    // now and 60 next.
    int earned = 0;
    for (const ExploitsDataTemplate& row : ExploitsDataTemplate::all()) {
        if (row.id < step.id && row.buff == step.buff) earned += row.buffValue;
    }
    // The obstacle compares addresses, so `step` must be the table's own row: a copy would not
    // match `getNextStep()` and would look blocked. The steps after the next one are listed for
    // their prices, but cannot be taken yet.
    return {.name = step.name,
            .icon = step.icon,
            .level = getLang("第%d枚", step.id),
            .description = getLang("用征战获得的星星换取，对所有上阵战舰生效。"),
            .effect = PropertyKey::getTankBuffDesc(step.buff, earned),
            .nextEffect = PropertyKey::getTankBuffDesc(step.buff, earned + step.buffValue),
            .costs = {goldCost(step.costGold),
                      {"kit/star_on", getLang(senior ? "精英关卡星数" : "普通关卡星数"), step.costStars,
                       exploits.getStars(step.costType)}},
            .obstacle = &step == exploits.getNextStep() ? "" : getLang("请先获得前面的勋饰"),
            .improve = [](bool automatic) { ExploitsData::get().reqNextStep(automatic); }};
}

// Gives the second half of the sentence that `talentObstacle` builds for a talent not yet
// activated. A type without a case yields an empty text.
std::string describeUnlock(const TalentTemplate& talent) {
    switch (talent.getType) {
        case TalentUnlock::NormalStage: return getLang("通关%s", StageDataTemplate::findOrBlank(talent.getValue).name);
        case TalentUnlock::GuardWave: return getLang("保卫珍珠港到达第%d波", talent.getValue);
        case TalentUnlock::MilitaryRank: return getLang("军衔达到%d级", talent.getValue);
    }
    return "";
}

std::string talentObstacle(const TalentTemplate& talent, int level) {
    const TalentData& data = TalentData::get();
    const std::string& before = TalentTemplate::findOrBlank(talent.preTalent).name;
    // Level 0 means not yet activated, where both a level and an unlocking condition count. The
    // message names the two together, even if one of them is already met.
    if (level == 0) {
        if (data.checkTalentCanActive(talent.id)) return "";
        const std::string& who = talent.activateType == TalentActivation::PreTalentLevel ? before : getLang("角色");
        return getLang("需要%s达到%d级，并且%s", who, talent.activateLevel, describeUnlock(talent));
    }
    // Once activated, a talent is held back by the level of the talent before it and by nothing
    // else. If leaving the present level needs 5 there, 4 blocks and 5 passes.
    const int needed = talent.prerequisiteLevelToLeave(level);
    return data.getTalentLevelByID(talent.preTalent) < needed ? getLang("需要%s达到%d级", before, needed) : "";
}

std::string talentEffect(int id, int level) {
    std::string text;
    for (const TalentEffect& effect : TalentData::getTalentEffectByID(id, level)) {
        text += (text.empty() ? "" : "  ") + effect.text;
    }
    return text;
}

Subject describeTalent(const TalentTemplate& talent) {
    const int level = std::clamp(TalentData::get().getTalentLevelByID(talent.id), 0, talent.topLevel());
    Subject subject{.name = talent.name,
                    .icon = talent.icon,
                    .level = fmt::format("Lv.{}/{}", level, talent.topLevel()),
                    .description = talent.remarks,
                    .effect = level > 0 ? talentEffect(talent.id, level) : getLang("尚未激活"),
                    .improve = [id = talent.id](bool) {
                        // A talent rises one step per request, so the flag for automatic
                        // improvement is ignored; the screen hides that button on the talents'
                        // tab.
                        pb::DceGetTalent request;
                        request.set_talentid(id);
                        sendRequest(request);
                    }};
    if (level == talent.topLevel()) {
        subject.obstacle = getLang("已达到最高等级");
        return subject;
    }
    subject.obstacle = talentObstacle(talent, level);
    subject.nextEffect = talentEffect(talent.id, level + 1);
    // Both arrays are indexed by the level being left: entry 0 pays for the activation, entry 3
    // for the step from 3 to 4. The return above keeps the top level, which has no next step to
    // pay for, from being used as an index.
    subject.costs = {
        goldCost(talent.needgold[level]),
        {"icon/drawing", getLang("科研点"), talent.needTalentPoint[level], TalentData::get().getTalentPoint()}};
    return subject;
}

// Serves the headquarters' rows and the sub-workshops' rows alike, as both have these members.
// Pass the row of the present level, not of the next: it holds the price of leaving that level.
// The item gets no `offerMore`, so a shortage of it ends in a toast.
template <class Level>
void addLevelCosts(Subject& subject, const Level& row) {
    subject.costs.push_back(goldCost(row.remouldCost2));
    const Reward cost = row.upgradeCost();
    if (cost.count <= 0) return;
    const DropInfo item = BagData::getDropInfo(cost);
    subject.costs.push_back({item.icon, item.name, cost.count, BagData::get().getObjCount(cost)});
}

std::string workshopBonus(int attribute, int value) {
    return attribute > 0 && value > 0 ? PropertyKey::getTankBuffDesc(attribute, value) : getLang("无");
}

using Bonuses = std::vector<std::pair<int, std::int64_t>>;

/// The headquarters' bonus: what each of its levels from the second up to this one adds, one attribute each, with
/// the amounts of an attribute that two levels raise added together. A sub-workshop's row holds its whole bonus.
Bonuses headquartersBonuses(int level) {
    Bonuses bonuses;
    for (const WorkshopcenterTemplate& row : WorkshopcenterTemplate::all()) {
        if (row.level < 2 || row.level > level || row.upgradeType <= 0 || row.upgradeValue <= 0) continue;
        // Attributes keep the order in which the table first raises them. If levels 2, 3 and 4 add
        // 100 to attribute 5, 50 to attribute 8 and 100 to attribute 5, the list is {5, 200}, {8,
        // 50}.
        const auto same = std::ranges::find(bonuses, row.upgradeType, &Bonuses::value_type::first);
        if (same == bonuses.end()) {
            bonuses.emplace_back(row.upgradeType, row.upgradeValue);
        } else {
            same->second += row.upgradeValue;
        }
    }
    return bonuses;
}

std::string describe(const Bonuses::value_type& bonus) {
    return PropertyKey::getTankBuffDesc(bonus.first, static_cast<double>(bonus.second));
}

std::string describeHeadquartersBonus(int level) {
    // Four to a line, so that a name never parts from its amount.
    constexpr int kPerLine = 4;
    const Bonuses bonuses = headquartersBonuses(level);
    std::string text;
    for (int index = 0; index < std::ssize(bonuses); ++index) {
        if (index > 0) text += index % kPerLine == 0 ? "\n" : "  ";
        text += describe(bonuses[index]);
    }
    return text.empty() ? getLang("无") : text;
}

/// The attribute that the next level raises, with its amount there; the others stay as they are.
std::string describeNextHeadquartersBonus(const WorkshopcenterTemplate& next) {
    const Bonuses bonuses = headquartersBonuses(next.level);
    const auto raised = std::ranges::find(bonuses, next.upgradeType, &Bonuses::value_type::first);
    // An `upgradeType` of 0 or less is kept out of the list, so a level that raises nothing shows
    // the whole bonus instead.
    if (raised == bonuses.end()) return describeHeadquartersBonus(next.level);
    return bonuses.size() == 1 ? describe(*raised) : getLang("%s，其余不变", describe(*raised));
}

Subject describeHeadquarters(int workshopId) {
    const WorkShopData& data = WorkShopData::get();
    const Workshop workshop = data.getWorkShopDataByID(workshopId);
    const int level = workshop.commanderlevel;
    const WorkshopcenterTemplate& row = WorkshopcenterTemplate::findOrBlank(level);
    Subject subject{.name = getLang("%s%s", WorkshopTemplate::findOrBlank(workshopId).center_name, row.name),
                    .icon = WorkshopTemplate::findOrBlank(workshopId).icon,
                    .level = fmt::format("Lv.{}", level),
                    .description = getLang("指挥部的等级决定各车间能升到几级；各车间都达到要求后方可升级。"),
                    .effect = describeHeadquartersBonus(level),
                    .improve = [workshopId](bool automatic) {
                        // The automatic upgrade is asked for the workshop as a whole; the
                        // sub-workshops' callback makes the very same call.
                        if (automatic) return WorkShopManager::get().reqAutoUpgrade(workshopId);
                        pb::DceUpgradeWorkShopCenter request;
                        request.set_workshopid(workshopId);
                        sendRequest(request);
                    }};
    // A workshop that is not open still shows its name, level and present effect, but has no costs
    // to list.
    if (!data.getIsOpen(workshopId)) {
        subject.obstacle = getLang("船坞未开启");
        return subject;
    }
    // The level comes from the server, and may be the last number there is.
    const WorkshopcenterTemplate* next =
        level < std::numeric_limits<int>::max() ? WorkshopcenterTemplate::find(level + 1) : nullptr;
    // The ladder ends where the next row is missing or where the present row carries a negative
    // `upgraderepuire`.
    if (!next || row.upgraderepuire < 0) {
        subject.obstacle = getLang("已达到最高等级");
        return subject;
    }
    subject.nextEffect = describeNextHeadquartersBonus(*next);
    // The headquarters wait for the weakest sub-workshop. With one slot at 9 and the others at 12,
    // `lowest` is 9, and a requirement of 10 blocks. Starting from the largest number lets the
    // first slot set the value; with an empty table it starts at 0.
    int lowest = WorkshopupgradeTemplate::all().empty() ? 0 : std::numeric_limits<int>::max();
    for (int slot = 1; slot <= kSubWorkshopSlots; ++slot) {
        lowest = std::min(lowest, data.getSubWorkShopDataByID(workshopId, subWorkshopIdOf(workshopId, slot)).level());
    }
    if (lowest < row.upgraderepuire) subject.obstacle = getLang("所有车间需达到%d级", row.upgraderepuire);
    addLevelCosts(subject, row);
    return subject;
}

Subject describeSubWorkshop(int workshopId, int slot) {
    const WorkShopData& data = WorkShopData::get();
    const int id = subWorkshopIdOf(workshopId, slot);
    const pb::SubWorkShopData sub = data.getSubWorkShopDataByID(workshopId, id);
    // No row may exist for this type and level. The subject then shows a dash and no bonus, and
    // counts as being at its highest level further down.
    const WorkshopupgradeTemplate* row = WorkShopData::GetSubWorkShopTempDatByID(sub.type(), sub.level());
    // Two ids are at work: the sub-workshop's `tankid` finds the player's own ship, and that
    // ship's `tankid` finds the table row with its name.
    const pb::TankData* ship = sub.tankid().empty() ? nullptr : TankInfo::get().getTankByID(sub.tankid());
    Subject subject{.name = row ? row->name : "-",
                    .icon = "icon/workshop",
                    .level = fmt::format("Lv.{}", sub.level()),
                    .description = ship ? getLang("放置的战舰：%s", TankDataTemplate::findOrBlank(ship->tankid()).name)
                                        : getLang("尚未放置战舰，放置后车间为其提供加成。"),
                    .effect = row ? workshopBonus(row->upgradeType, row->upgradeValue) : getLang("无"),
                    .improve = [workshopId, id](bool automatic) {
                        if (automatic) return WorkShopManager::get().reqAutoUpgrade(workshopId);
                        pb::DceUpgradeSubWorkShop request;
                        request.set_subworkshopid(id);
                        sendRequest(request);
                    }};
    if (!data.getIsOpen(workshopId)) {
        subject.obstacle = getLang("船坞未开启");
        return subject;
    }
    // Set after the check for an open workshop, because the screen shows the button for placing a
    // ship wherever this is filled. Set before the check for the highest level, so that a finished
    // sub-workshop can still take a ship.
    subject.place = [id] { openScreen<WorkShopShipChoose>(id); };
    // A level that the server sends at the top of the range has no level after it.
    const WorkshopupgradeTemplate* next = sub.level() < std::numeric_limits<int>::max()
                                              ? WorkShopData::GetSubWorkShopTempDatByID(sub.type(), sub.level() + 1)
                                              : nullptr;
    if (!row || !next || row->upgraderepuire < 0) {
        subject.obstacle = getLang("已达到最高等级");
        return subject;
    }
    subject.nextEffect = workshopBonus(next->upgradeType, next->upgradeValue);
    // The counterpart of the rule in `describeHeadquarters`: there the sub-workshops hold the
    // headquarters back, here the headquarters hold the sub-workshop back. The two tables have to
    // leave a way up between them.
    if (data.getWorkShopDataByID(workshopId).commanderlevel < row->upgraderepuire) {
        subject.obstacle = getLang("指挥部需达到%d级", row->upgraderepuire);
    }
    addLevelCosts(subject, *row);
    return subject;
}

}  // namespace

// The order of `costs` decides which shortage is reported, and the builders put gold first. The
// pointer leads into this subject's own vector, so it must not outlive the subject.
const SubjectCost* Subject::shortCost() const {
    const auto found = std::ranges::find_if_not(costs, &SubjectCost::isCovered);
    return found == costs.end() ? nullptr : &*found;
}

std::vector<Subject> sciences() {
    std::vector<Subject> subjects;
    for (int index = 0; index < kScienceCount; ++index) subjects.push_back(describeScience(Science{index}));
    return subjects;
}

std::vector<Subject> decorations() {
    std::vector<Subject> subjects;
    for (const ExploitsDataTemplate& step : ExploitsDataTemplate::all()) {
        // Takes the first few steps above the last one earned, in table order: with a medal of 7
        // and ids without gaps, these are 8 to 12. Once the track is finished the list is empty.
        if (step.id > ExploitsData::get().getMedal() && std::ssize(subjects) < kDecorationsShown) {
            subjects.push_back(describeDecoration(step));
        }
    }
    return subjects;
}

// The talents stand at the places that the design gives them: each chain from its opener to its last.
std::vector<Subject> talents() {
    std::vector<const TalentTemplate*> rows;
    for (const TalentTemplate& talent : TalentTemplate::all()) rows.push_back(&talent);
    // The sort is stable, so talents of equal rank keep their order in the table. Sorting pointers
    // leaves the table itself untouched.
    std::ranges::stable_sort(rows, {}, &TalentTemplate::rank);
    std::vector<Subject> subjects;
    for (const TalentTemplate* row : rows) subjects.push_back(describeTalent(*row));
    return subjects;
}

// The selection lives in the model, so the screen and these builders agree on it without passing
// it around. A value of 0 or less means that nothing is selected yet; without any rows the answer
// is 1.
int shownWorkshop() {
    const int selected = WorkShopData::get()._curSelectWorkShopID;
    return selected > 0 ? selected : WorkshopTemplate::all().empty() ? 1 : WorkshopTemplate::all().front().id;
}

// The headquarters stand at index 0, so slot n is found at index n.
std::vector<Subject> workshops() {
    const int workshopId = shownWorkshop();
    std::vector<Subject> subjects{describeHeadquarters(workshopId)};
    for (int slot = 1; slot <= kSubWorkshopSlots; ++slot) subjects.push_back(describeSubWorkshop(workshopId, slot));
    return subjects;
}

}  // namespace zorvy
