/*
 * Shows one part in detail and lets the player upgrade, remould, advance, swap or remove it, or
 * step to its neighbours. onRefresh copies the record of sid_ into part_, which the show methods
 * and the checks then read, so the copy has to be made first. The improving actions check their
 * conditions, then send a request through PartsData; they change nothing in part_ themselves, and
 * new values appear when an event leads to the next refresh.
 */
#include "screens/parts/PartsInfoViewLogic.h"

#include "components/effects/UpgradeFlash.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/FleetEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/layout/Layout.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/PartsData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "screens/parts/PartLook.h"

namespace zorvy {

namespace {

/// Each has a button "tab_<name>" and a panel "panel_<name>".
constexpr const char* kTabNames[] = {"info", "upgrade", "remould", "advance"};

// Falls back to a blank PartInfo, so callers need no test for a missing one.
PartInfo infoOf(const pb::PartsData& part) {
    return PartsAttribute::getPartInfo(part).value_or(PartInfo{});
}

std::string percentText(double percent) {
    return fmt::format("+{}%", numberText(percent));
}

/// Fills a `<change>`; `next` is empty when there is no further step.
void showChange(Node& line, const std::string& name, const std::string& now, const std::string& next) {
    line.child<Label>("txt_what").setString(name);
    line.child<Label>("txt_from").setString(now);
    line.child<Label>("txt_to").setString(next.empty() ? "" : "→ " + next);
}

// No price gives an empty list, not a cost of zero.
std::vector<Cost> costsOf(RewardKind currency, std::optional<int> price) {
    return price ? std::vector{costOf({currency, 0, *price})} : std::vector<Cost>{};
}

}  // namespace

PartsInfoViewLogic::PartsInfoViewLogic(const route::PartsInfo& wanted)
    : GuidedViewLogic("parts/PartsInfoView"),
      from_(wanted.from),
      tab_(static_cast<Tab>(wanted.tab)),
      sid_(wanted.partSid) {}

void PartsInfoViewLogic::initEventListener() {
    // Player and bag events matter as well as part events: the player's level caps upgrades, and
    // the bag holds the materials for an advance.
    const auto refresh = [this] { refreshView(); };
    registerEventListener<event::PartsUpdate>(refresh);
    registerEventListener<event::changeBattlePart>(refresh);
    registerEventListener<event::UserDataUpdate>(refresh);
    registerEventListener<event::BagListRefresh>(refresh);
    // The part has been taken off or replaced.
    registerEventListener<event::PartsEquip>([this] { closeView(); });
}

void PartsInfoViewLogic::onOpen() {
    showTopBar("配件详情", BaseInfoHelper::TECH_POINT);
    // The index into kTabNames doubles as the Tab value, so the names and the enum must stay in
    // the same order.
    for (int tab = 0; tab < std::ssize(kTabNames); ++tab) {
        onGuidedClick(node(fmt::format("tab_{}", kTabNames[tab])), [this, tab] {
            tab_ = Tab{tab};
            refreshView();
        });
    }
    // Sets the shared cursor to this part within the list it was opened from. step() moves that
    // cursor, so it has to be set before the arrows can be used.
    const bool hasNeighbours = PartsData::get().cursor.setPartItrWithFrom(PartListSource{from_}, sid_) > 1;
    onClick("btn_previous", [this] { step(-1); }).setVisible(hasNeighbours);
    onClick("btn_next", [this] { step(1); }).setVisible(hasNeighbours);
    onClick("btn_change", [this] { change(); });
    // The position is looked up at the time of the tap, because step() may have changed sid_ since
    // the view opened.
    onClick("btn_remove",
            [this] { PartsData::get().ReqUnEquipParts(sid_, BattleTankListData::get().GetTankPosByPartsID(sid_)); });
    onClick("btn_team", [] { open(route::Team{}); });
    onGuidedClick(node("btn_upgrade"), [this] { upgrade(false); });
    onClick("btn_auto", [this] { upgrade(true); });
    onGuidedClick(node("btn_remould"), [this] { remould(); });
    onClick("btn_advance", [this] { advance(); });
    openChild<UpgradeFlash>(node("plinth"), UpgradeFlash::EffectPartsUpgradeViewLogic);
    refreshView();
}

void PartsInfoViewLogic::onRefresh() {
    const pb::PartsData* owned = PartsData::get().getPartByID(sid_);
    if (!owned || !PartsTemplate::find(owned->partsid())) {
        // Closing is put off because onOpen itself ends in a refresh, and the view should not be
        // closed from inside that call.
        after(0, [this] { closeAtOnce(); });
        return;
    }
    part_ = *owned;
    const bool canAdvance = PartAugmentTemplate::find(part_.partsid()) != nullptr;
    node("tab_advance").setVisible(canAdvance);
    // Stepping to a part that cannot advance would otherwise leave a hidden tab selected, so the
    // view falls back to the info tab.
    if (tab_ == Tab::Advance && !canAdvance) tab_ = Tab::Info;
    for (int tab = 0; tab < std::ssize(kTabNames); ++tab) {
        button(fmt::format("tab_{}", kTabNames[tab])).setSelected(Tab{tab} == tab_);
        node(fmt::format("panel_{}", kTabNames[tab])).setVisible(Tab{tab} == tab_);
    }
    // The first three panels are filled whichever tab is showing. The advance panel needs a row in
    // the augment table, so it is filled only when there is one.
    showInfo();
    showUpgrade();
    showRemould();
    if (canAdvance) showAdvance();
    reflow(getView());
}

void PartsInfoViewLogic::showInfo() {
    const PartInfo info = infoOf(part_);
    showPartName(text("txt_name"), part_);
    text("txt_level").setString(fmt::format("Lv.{} · {}", part_.upgradelevel(), info.typeStr));
    text("txt_place").setString(placeText(part_));
    image("img_part").setPicture(IconInfo::getParts(part_.partsid()));
    node("img_glow").setColor(PropertyKey::getColor(info.quality));
    showChange(node("info_bonus"), info.propName, fmt::format("+{}", info.upgradeValue), "");
    showChange(node("info_remould"), getLang("改造加成"), percentText(info.remouldValue), "");
    text("txt_desc").setString(info.desc);
    // A fitted part can be changed or removed; a loose one offers the way to the team screen
    // instead.
    const bool fitted = BattleTankListData::get().HasBatPartsByID(sid_);
    node("btn_change").setVisible(fitted);
    node("btn_remove").setVisible(fitted);
    node("btn_team").setVisible(!fitted);
}

std::optional<int> PartsInfoViewLogic::upgradePrice() const {
    // The cap grows with the player's level. If the factor were 2, a player at level 30 could
    // bring a part to 60: at 59 it still has a price, at 60 none. The product is taken in 64 bits
    // so that it cannot overflow an int.
    if (part_.upgradelevel() >= std::int64_t{PlayerData::get().level} * kPartLevelsPerPlayerLevel) return std::nullopt;
    return PartsAttribute::getPartUpgradeCost(part_);
}

// The price decides the whole panel. With one, a part at level 12 shows 12 and "→ 13" with the
// cost; without one, the next values and the costs stay empty and both buttons lose their
// brightness.
void PartsInfoViewLogic::showUpgrade() {
    const PartInfo info = infoOf(part_);
    const std::optional<int> price = upgradePrice();
    showChange(node("upgrade_level"), getLang("等级"), std::to_string(part_.upgradelevel()),
               price ? std::to_string(part_.upgradelevel() + 1) : "");
    showChange(node("upgrade_bonus"), info.propName, fmt::format("+{}", info.upgradeValue),
               price ? fmt::format("+{}", info.upgradeValueNv) : "");
    showCosts(node("panel_upgrade").child("costs"), costsOf(RewardKind::Gold, price));
    button("btn_upgrade").setBright(price.has_value());
    button("btn_auto").setBright(price.has_value());
}

void PartsInfoViewLogic::showRemould() {
    const PartInfo info = infoOf(part_);
    // Unlike an upgrade, this applies no cap from the player's level here; whether a further step
    // exists depends on getPartRemouldCost alone.
    const std::optional<int> price = PartsAttribute::getPartRemouldCost(part_);
    showChange(node("remould_level"), getLang("改造等级"), std::to_string(part_.remouldlevel()),
               price ? std::to_string(part_.remouldlevel() + 1) : "");
    showChange(node("remould_bonus"), info.propName, percentText(info.remouldValue),
               price ? percentText(info.remouldValueNv) : "");
    showCosts(node("panel_remould").child("costs"), costsOf(RewardKind::Technology, price));
    button("btn_remould").setBright(price.has_value());
}

std::vector<Cost> PartsInfoViewLogic::advanceCosts() const {
    const PartAugmentTemplate& row = PartAugmentTemplate::findOrBlank(part_.partsid());
    std::vector<Cost> costs;
    // Items and amounts are paired by index, and the shorter list sets the end: three items with
    // two amounts give two costs.
    for (std::size_t index = 0; index < std::min(row.ItemList.size(), row.NumList.size()); ++index) {
        costs.push_back(costOf({RewardKind::Item, row.ItemList[index], row.NumList[index]}));
    }
    return costs;
}

void PartsInfoViewLogic::showAdvance() {
    const int red = PartAugmentTemplate::findOrBlank(part_.partsid()).augmentedID;
    text("txt_advanced").setString(getLang("进阶为 %s", PartsTemplate::findOrBlank(red).name));
    // Writes what the part has against what it needs, and colours it by whether that is enough: 12
    // of 20 reads "12/20" in the bad colour, while 20 of 20 already counts as met.
    const auto showNeed = [this](const char* name, const char* what, int has, int needs) {
        showChange(node(name), getLang(what), fmt::format("{}/{}", has, needs), "");
        node(name).child("txt_from").setColor(has >= needs ? palette::good : palette::bad);
    };
    showNeed("advance_level", "需要等级", part_.upgradelevel(), PartsAttribute::MIN_EVOLUTOIN_LEVEL);
    showNeed("advance_remould", "需要改造", part_.remouldlevel(), PartsAttribute::MIN_EVOLUTOIN_REMOULD_LEVEL);
    showCosts(node("panel_advance").child("costs"), advanceCosts());
}

std::vector<GuidedViewLogic::Target> PartsInfoViewLogic::guideTargets() {
    using namespace GuideType;
    // For upgrade and remould the guide points first at the tab and then at the button inside its
    // panel; both closing steps share the home button.
    return {{{PartsView_Upgrade}, &node("tab_upgrade")},
            {{PartsView_Upgrade_MakeSure}, &node("btn_upgrade")},
            {{PartsView_Remould}, &node("tab_remould")},
            {{PartsView_Remould_MakeSure}, &node("btn_remould")},
            {{ViewCtrl_CloseView_5, ViewCtrl_CloseView_9}, homeButton()}};
}

void PartsInfoViewLogic::step(int direction) {
    const pb::PartsData* next = PartsData::get().cursor.getPartItr(direction);
    // When the cursor has nothing to offer in that direction, the present part stays on show.
    if (!next) return;
    sid_ = next->id();
    refreshView();
}

void PartsInfoViewLogic::change() {
    const std::optional<int> position = BattleTankListData::get().GetTankPosByPartsID(sid_);
    // A part that is not fitted has no position, so nothing opens. Types count from 1 and slots
    // from 0, so type 3 opens slot 2, the reverse of the step that PartsChooseViewLogic makes.
    if (position) open(route::PartsChoose{*position, static_cast<int>(infoOf(part_).type) - 1});
}

void PartsInfoViewLogic::upgrade(bool all) {
    const std::optional<int> price = upgradePrice();
    if (!price) return showTips(getLang("已达到最大等级"));
    // Even with all set, only the price of the next level is checked here; the flag is passed on
    // with the request.
    if (canEnoughToPay(*price)) PartsData::get().ReqUpgrade(sid_, all);
}

void PartsInfoViewLogic::remould() {
    // The limit is tested before the cost, so that a part at its highest remould level gets that
    // message and not the prompt about technology points.
    if (!PartsAttribute::getPartRemouldCost(part_)) return showTips(getLang("已达到最大等级"));
    if (!PartsAttribute::checkPartRemouldCost(part_)) return open(route::PopJump{route::PopJump::JUMP_TechDot});
    PartsData::get().ReqRemould(sid_);
}

void PartsInfoViewLogic::advance() {
    // Both levels must be met, against the same constants that showAdvance displays. They are
    // tested before the materials, so a part short of both gets the message about conditions.
    if (part_.upgradelevel() < PartsAttribute::MIN_EVOLUTOIN_LEVEL ||
        part_.remouldlevel() < PartsAttribute::MIN_EVOLUTOIN_REMOULD_LEVEL) {
        return showTips(getLang("未满足条件"));
    }
    if (!std::ranges::all_of(advanceCosts(), &Cost::isCovered)) return showTips(getLang("进阶消耗材料不足"));
    PartsData::get().ReqEvolution(sid_);
}

}  // namespace zorvy
