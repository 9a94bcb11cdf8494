/*
 * Draws one crew on either a level page or a rank page and sends the request that raises it. The
 * screen data fixes the page, and the shown entry comes from the same data, changed by the arrow
 * buttons or by a synchronisation event for the same list. A full draw rebuilds the page for that
 * entry, while a change in the player's data refreshes only the holdings and the cost colours. The
 * buttons check the conditions locally before sending; the reply handlers only show a tip, and the
 * redraw comes with the synchronisation event.
 */
#include "screens/crew/CrewUpgradeViewLogic.h"

#include <fmt/format.h>

#include "components/effects/UpgradeFlash.h"
#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/CrewEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/layout/Layout.h"
#include "model/gear/CrewRules.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "tables/VipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr Color kShort{255, 0, 0};
constexpr Color kCovered{255, 145, 0};
// Limits the bonus arrow on the rank page only; whether a crew can still be promoted depends on
// topRank(), which follows the table.
constexpr int kTopRank = 10;

// The row count serves as the highest level: with 80 rows, a crew at level 79 can still rise and
// one at level 80 cannot.
int topLevel() {
    return CrewUpgradeDataTemplate::rowCount();
}

// Ranks start at 0, so the last one is one below the row count: 11 rows give a top rank of 10.
int topRank() {
    return CrewTitleDataTemplate::rowCount() - 1;
}

/// The price of the next level, in gold and in sergeant points.
std::pair<int, int> levelCost(const pb::CrewData& crew) {
    const CrewUpgradeDataTemplate* step = CrewUpgradeDataTemplate::find(crew.level());
    const int quality = CrewDataTemplate::findOrBlank(crew.crewid()).quality;
    // Qualities count from 1 and the cost lists from 0, so quality 3 reads element 2. A missing
    // level row, or a quality outside the gold list, gives a price of 0 and 0.
    if (!step || quality < 1 || quality > std::ssize(step->UpCostGold)) return {0, 0};
    return {step->UpCostGold[quality - 1], step->UpCostPoint[quality - 1]};
}

// The list is indexed by the rank the crew holds now, so element 0 is the price of leaving rank 0.
// A rank outside the list costs 0: with three entries, rank 2 reads the last one and rank 3 gives
// 0.
int rankCost(const pb::CrewData& crew) {
    const auto& costs = CrewDataTemplate::findOrBlank(crew.crewid()).remouldCostPoint;
    const int rank = crew.militarylevel();
    return rank >= 0 && rank < std::ssize(costs) ? costs[rank] : 0;
}

// An exact match counts as covered: a cost of 500 is orange with 500 held and red with 499.
void showCost(Label& label, std::int64_t cost, std::int64_t held) {
    label.setString(fmt::format("{}", cost));
    label.setColor(cost > held ? kShort : kCovered);
}

}  // namespace

// Scans upwards and stops at the first row with the flag: if rows 0 to 3 lack it and row 4 has it,
// the answer is 4. A gap in the table ends the scan at once with the fallback, even if a later row
// has the flag.
int CrewUpgradeViewLogic::autoLevelUpVip() {
    constexpr int kFallback = 2;
    for (int vip = 0; vip <= 15; ++vip) {
        const VipTemplate* row = VipTemplate::find(vip);
        if (!row) return kFallback;
        if (row->autoCrewUp) return vip;
    }
    return kFallback;
}

CrewUpgradeViewLogic::CrewUpgradeViewLogic(CrewScreenData data)
    : ViewBaseLogic("sailor/sailorUpgrade", BASE_LYAER), data_(std::move(data)) {
    fullScene = true;
    // data_ is already initialised when the body runs, so the first entry can be taken from it
    // before anything is drawn.
    shown_ = data_.shown();
}

void CrewUpgradeViewLogic::initNetListener() {
    registerNetListener<pb::DseCrewLevelUp>([](const pb::DseCrewLevelUp& reply) {
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        showTips(getLang("升级成功"));
    });
    registerNetListener<pb::DseCrewPromote>([](const pb::DseCrewPromote& reply) {
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        showTips(getLang("晋升成功"));
    });
}

void CrewUpgradeViewLogic::initEventListener() {
    registerEventListener<event::CrewInfoSynchronization>([this](const event::CrewInfoSynchronization& synced) {
        // The crew hall tags this event with the number of its panel, so a change in a list other
        // than the one stepped through here is ignored.
        if (synced.where != static_cast<int>(data_.where)) return;
        // If follow() declines, shown_ stays as it is, but the page is still drawn again, since
        // the crew's own record may have changed.
        if (data_.follow(shown_)) shown_ = data_.shown();
        draw();
    });
    registerEventListener<event::UserDataUpdate>([this] { showOwned(); });
}

void CrewUpgradeViewLogic::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.home = true});
    BaseInfoHelper::showTopRight(*this);
    openChild<UpgradeFlash>(node("Panel_109"), UpgradeFlash::EffectPartsUpgradeViewLogic);
    // Both pages live in one layout, so the one that was not asked for has to be hidden.
    node("panel_level").setVisible(isLevelPage());
    node("panel_rank").setVisible(!isLevelPage());
    onClick("Button_Upgrade", [this] { levelUp(false); });
    onClick("Button_AutoUpgrade", [this] { levelUp(true); });
    onClick("Button_UpRank", [this] { promote(); });
    onClick("Btn_ExplainUpgrade", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CrewUpLevel}); });
    onClick("Btn_RankUp", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CrewUpRank}); });
    for (const char* name : {"Panel_GetUpRes", "Panel_GetRes"}) {
        onClick(name, [] { open(route::PopJump{route::PopJump::JUMP_CrewSeek}); });
    }
    for (const auto& arrow : {std::pair{"Button_left", -1}, std::pair{"Button_right", 1}}) {
        // The direction is captured by value because the loop variable is gone by the time of a
        // click. A refused step leaves the page untouched.
        onClick(arrow.first, [this, direction = arrow.second] {
            if (!data_.step(direction)) return;
            shown_ = data_.shown();
            draw();
        });
    }
    draw();
}

void CrewUpgradeViewLogic::onClose() {
    shown_ = {};
}

// Looks the crew up again on each call and returns a copy, so callers work on current data and
// hold no pointer into the store. An entry that is not owned gives nothing, and draw(), levelUp()
// and promote() then return early.
std::optional<pb::CrewData> CrewUpgradeViewLogic::crew() const {
    if (!shown_.isOwned()) return std::nullopt;
    // A crew that has left the store stays on the record it last had.
    const pb::CrewData* crew = CrewData::get().getCrewBySID(shown_.sid);
    return crew ? std::optional(*crew) : shown_.kept;
}

void CrewUpgradeViewLogic::draw() {
    const std::optional<pb::CrewData> current = crew();
    if (!current || !CrewDataTemplate::find(current->crewid())) return;
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(current->crewid());
    showCrewHead(node("head"), current->crewid(), true);
    showCrewName(text("Text_name"), current->crewid(), current->militarylevel());
    image("img_namebg").setPicture(crewNameBgImage(current->crewid()));
    showServingShip(text("txt_ship"), *current, getLang("任命于："));
    text("Text_CanWorkN").setString(suitedShips(current->crewid()));

    const GearFigures figures = CrewRules::getCrewAttributeInfo(*current);
    // Both pages show what the level brings, each in its own block.
    const std::string_view line = isLevelPage() ? "txt_up" : "txt_rank_up";
    text(fmt::format("{}_name", line)).setString(PropertyKey::getTankPropName(row.upgradeType) + getLang("："));
    // The gain is the difference of the two figures: 12 now and 15 next reads as 12 with +3. On
    // the rank page and at the top level it stays empty.
    const bool grows = isLevelPage() && current->level() < topLevel();
    CCX::transformAsPropText(text(line), "", fmt::format(" {}", figures.upgradeValue),
                             grows ? fmt::format("+{}", figures.upgradeValueNv - figures.upgradeValue) : "");
    isLevelPage() ? drawLevelPage(*current) : drawRankPage(*current);
    // A crew that has left can be looked at, and nothing more.
    const bool held = !hasLeftStore(shown_);
    for (const char* name : {"Button_Upgrade", "Button_AutoUpgrade", "Button_UpRank"}) node(name).setVisible(held);
    // This must come after the page is drawn, because drawLevelPage() and drawRankPage() set the
    // visibility of the same cost panels and would show them again.
    if (!held) {
        for (const char* name : {"panel_cost_level", "panel_cost_rank", "Text_RankNeedLv"})
            node(name).setVisible(false);
    }
    showOwned();
    reflow(getView());
}

void CrewUpgradeViewLogic::drawLevelPage(const pb::CrewData& crew) {
    const bool atTop = crew.level() >= topLevel();
    text("txt_lv_now").setString(fmt::format("Lv.{}", crew.level()));
    text("txt_lv_next").setString(atTop ? "" : fmt::format("Lv.{}", crew.level() + 1));
    node("arrow_lv").setVisible(!atTop);
    // This limit comes from CrewRules and may differ from the table's top level. With a limit of
    // 40 and 80 rows, a crew at level 40 still shows level 41 and its cost, and levelUp() refuses
    // it.
    text("txt_lv_cap").setString(fmt::format("{}/{}", crew.level(), CrewRules::getCrewLevelLimit()));
    node("panel_cost_level").setVisible(!atTop);
    node("Text_UpMaxLv").setVisible(atTop);
    if (atTop) return;
    const auto [gold, points] = levelCost(crew);
    showCost(text("txt_cost_gold"), gold, PlayerData::get().gold);
    showCost(text("txt_cost_point"), points, PlayerData::get().sergeantpoint);
}

void CrewUpgradeViewLogic::drawRankPage(const pb::CrewData& crew) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crew.crewid());
    const int rank = crew.militarylevel();
    const bool atTop = rank >= topRank();
    const CrewTitleDataTemplate* now = CrewRules::getMilitaryLocalInfo(rank);
    const CrewTitleDataTemplate* next = atTop ? nullptr : CrewTitleDataTemplate::find(rank + 1);
    text("txt_rank_now").setString(now ? now->Name : "");
    text("txt_rank_now").setColor(PropertyKey::getColor(now ? now->Quality : 1));
    text("txt_rank_next").setString(next ? next->Name : "");
    if (next) text("txt_rank_next").setColor(PropertyKey::getColor(next->Quality));
    node("arrow_rank").setVisible(!atTop);
    text("txt_rank_cap").setString(fmt::format("{}/{}", crew.level(), CrewRules::getCrewLevelLimit()));

    const RemouldBonus bonus = CrewRules::getCrewRemouldValue(crew);
    text("txt_rk_name").setString(PropertyKey::getTankPropName(row.remouldType) + getLang("："));
    text("txt_rk_now").setString(rank > 0 ? percentFigure(bonus.now) + "%" : "0%");
    text("txt_rk_next").setString(atTop ? "" : percentFigure(bonus.next) + "%");
    // Hidden from rank 10 on even if the title table goes further, and at the table's last rank if
    // that comes sooner.
    node("arrow_rk").setVisible(rank < kTopRank && !atTop);

    node("panel_cost_rank").setVisible(!atTop);
    node("Text_RankNeedLv").setVisible(!atTop);
    node("Text_UpMaxRank").setVisible(atTop);
    if (atTop) return;
    showCost(text("txt_cost_badge"), rankCost(crew), PlayerData::get().badge);
    // The required level is the MaxLv of the rank held now, not of the next one. With a MaxLv of
    // 20, a crew at level 18 gets a red figure and one at level 20 a white one.
    const int needed = now ? now->MaxLv : 0;
    CCX::transformTextWithKVs(
        text("Text_RankNeedLv"),
        {{getLang("需要乘员等级："), Color{255, 255, 255}},
         {fmt::format("{}", needed), crew.level() >= needed ? Color{0xFF, 0xFF, 0xFF} : Color{0xF2, 0x24, 0x2B}}});
}

void CrewUpgradeViewLogic::showOwned() {
    const PlayerData& player = PlayerData::get();
    text("txt_own_gold").setString(formatNum(player.gold));
    text("txt_own_point").setString(fmt::format("{}", player.sergeantpoint));
    text("txt_own_badge").setString(fmt::format("{}", player.badge));
    // The costs keep their figures and take the colour of the new holdings.
    const auto recolour = [](Label& label, std::int64_t held) {
        // Relies on showCost() writing bare digits: atoll stops at the first other character, so a
        // label of "12,000" would be read as 12.
        const std::int64_t shown = std::atoll(label.getString().c_str());
        label.setColor(shown > held ? kShort : kCovered);
    };
    recolour(text("txt_cost_gold"), player.gold);
    recolour(text("txt_cost_point"), player.sergeantpoint);
    recolour(text("txt_cost_badge"), player.badge);
}

void CrewUpgradeViewLogic::levelUp(bool automatic) {
    const std::optional<pb::CrewData> current = crew();
    if (!current || hasLeftStore(shown_)) return;
    if (automatic && PlayerData::get().viplevel < autoLevelUpVip()) {
        return showTips(getLang("VIP达到%d级开启", autoLevelUpVip()));
    }
    // The table's top is tested before the current limit, so a crew that has reached both gets the
    // message about the maximum level. The cost is that of a single level, also for the automatic
    // request.
    if (current->level() >= topLevel()) return showTips(getLang("已达到最大等级"));
    if (current->level() >= CrewRules::getCrewLevelLimit()) return showTips(getLang("已达当前等级上限"));
    const auto [gold, points] = levelCost(*current);
    if (gold > PlayerData::get().gold) return showTips(getLang("金币不足"));
    if (points > PlayerData::get().sergeantpoint) return showTips(getLang("士官点不足"));
    pb::DceCrewLevelUp request;
    request.set_id(current->id());
    request.set_auto_(automatic);
    sendRequest(request);
}

void CrewUpgradeViewLogic::promote() {
    const std::optional<pb::CrewData> current = crew();
    if (!current || hasLeftStore(shown_)) return;
    if (current->militarylevel() >= topRank()) return showTips(getLang("已达最高军衔"));
    // The rank must be below what the crew's level allows: with a limit of 3, rank 2 may go up and
    // rank 3 is refused.
    if (current->militarylevel() >= CrewRules::getMilitaryLevelLimit(current->level())) {
        return showTips(getLang("乘员等级不足"));
    }
    if (rankCost(*current) > PlayerData::get().badge) return showTips(getLang("老兵徽章不足"));
    pb::DceCrewPromote request;
    request.set_id(current->id());
    sendRequest(request);
}

}  // namespace zorvy
