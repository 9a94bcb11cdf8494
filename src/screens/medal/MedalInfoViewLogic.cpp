/*
 * Shows one medal that the player owns and starts the requests that lock, unequip, remould or
 * reduce it. sid_ says which medal is meant, and onRefresh() copies that medal from MedalData into
 * medal_, which the show methods and most button handlers then read. Tab presses, paging and the
 * medal events change at most tab_ or sid_ and then call refreshView(), so the drawing stays in
 * one place. remould() and reduce() check the rules again before anything is sent and never edit
 * medal_; new values come in with a later refresh.
 */
#include "screens/medal/MedalInfoViewLogic.h"

#include <algorithm>

#include "components/effects/UpgradeFlash.h"
#include "components/frame/BaseInfoHelper.h"
#include "components/items/CostRow.h"
#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/MedalEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/layout/Layout.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/MedalData.h"
#include "model/gear/MedalRules.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "protocol/formation.pb.h"
#include "protocol/ship.pb.h"
#include "routes/FleetRoutes.h"
#include "routes/Router.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

/// Each has a button "tab_<name>" and a panel "panel_<name>", in the order of the route's tabs.
constexpr const char* kTabNames[] = {"info", "remould", "reduce"};

/// Fills a `<change>`; `next` is empty when there is no further step.
void showChange(Node& line, const std::string& name, const std::string& now, const std::string& next) {
    line.child<Label>("txt_what").setString(name);
    line.child<Label>("txt_from").setString(now);
    // The arrow is added here and not by the callers, so a line without a next step ends after its
    // current value.
    line.child<Label>("txt_to").setString(next.empty() ? "" : "→ " + next);
}

// An empty id and "0" both mean that no ship wears the medal.
bool isWorn(const pb::MedalData& medal) {
    return !medal.equipedtankid().empty() && medal.equipedtankid() != "0";
}

/// The slot of the battle line that holds the medal, if one does.
std::optional<route::MedalBag::Socket> socketOf(const std::string& sid) {
    // The position, the entry at that position and the medal's index in its list must all be
    // found, so a medal that names a ship can still give nothing here. Whatever needs a position
    // has to ask this and not isWorn().
    const BattleTankListData& line = BattleTankListData::get();
    const std::optional<int> pos = line.GetTankPosByMedalID(sid);
    const pb::BattleTankData* entry = pos ? line.GetTankByPos(*pos) : nullptr;
    if (!entry) return std::nullopt;
    const auto slot = indexOf(entry->medallist(), sid);
    if (!slot) return std::nullopt;
    return route::MedalBag::Socket{.position = *pos, .slot = static_cast<int>(*slot)};
}

std::string remouldText(const pb::MedalData& medal, int remouldLevel) {
    return "+" + MedalRules::getRemouldValueString(medal.medalid(), remouldLevel);
}

}  // namespace

// Only notes the tab and the id; medal_ stays an empty message until onRefresh() has found the
// medal.
MedalInfoViewLogic::MedalInfoViewLogic(const route::MedalInfo& wanted)
    : ViewBaseLogic("medal/MedalInfo", BASE_II_LYAER), tab_(wanted.tab), sid_(wanted.medalSid) {}

// The handlers do not look at which medal an event is about; each leads to sid_ being read again
// in full.
void MedalInfoViewLogic::initEventListener() {
    const auto refresh = [this] { refreshView(); };
    registerEventListener<event::MedalListUpdate>(refresh);
    registerEventListener<event::MedalUpdate>(refresh);
    registerEventListener<event::Medal_Reform_Update>(refresh);
    registerEventListener<event::UserDataUpdate>(refresh);
    registerEventListener<event::Medal_UnEquip>(refresh);
}

void MedalInfoViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "勋章详情");
    // The index is both the place in kTabNames and the Tab value, so the two orders must agree.
    // The handler captures it by value because it runs after the loop has ended.
    for (int tab = 0; tab < std::ssize(kTabNames); ++tab) {
        onClick(fmt::format("tab_{}", kTabNames[tab]), [this, tab] {
            tab_ = Tab{tab};
            refreshView();
        });
    }
    const std::vector<std::string>& pages = MedalData::get()._medalDetailData;
    // Paging needs a place to start from and another medal to go to, so both arrows stay hidden
    // for a single page or when sid_ is not in the list. This is settled once, at opening.
    const bool hasNeighbours = pages.size() > 1 && std::ranges::count(pages, sid_) > 0;
    onClick("btn_previous", [this] { step(-1); }).setVisible(hasNeighbours);
    onClick("btn_next", [this] { step(1); }).setVisible(hasNeighbours);
    // Asks for the opposite of the state last shown, as medal_ is the copy that the latest refresh
    // made.
    onClick("btn_lock", [this] { MedalData::get().reqLockMedal(sid_, !medal_.lock()); });
    onClick("btn_unequip", [this] {
        // Looked up at the press and not at opening, since the medal may have changed its place or
        // left the line in between.
        if (const std::optional<route::MedalBag::Socket> socket = socketOf(sid_)) {
            MedalData::get().onReqUnEquip(sid_, socket->position);
        }
    });
    onClick("btn_change", [this] {
        if (const std::optional<route::MedalBag::Socket> socket = socketOf(sid_))
            open(route::MedalBag{.socket = socket});
    });
    onClick("btn_upgrade", [this] {
        if (medal_.level() >= MedalRules::getMedalMaxLv()) return showTips(getLang("等级已满"));
        open(route::MedalUpgrade{sid_});
    });
    onClick("btn_remould", [this] { remould(); });
    onClick("btn_reduce", [this] { reduce(); });
    openChild<UpgradeFlash>(node("plinth"), UpgradeFlash::EffectMedalUpOrRefromViewLogic);
    refreshView();
}

void MedalInfoViewLogic::onRefresh() {
    const pb::MedalData* owned = MedalData::get().GetDataByID(sid_);
    // Without the medal or its table row there is nothing to draw. The closing is handed to
    // after() and not done in the middle of a refresh, which onOpen() also asks for, and medal_
    // keeps its last contents.
    if (!owned || !MedalDataTemplate::find(owned->medalid())) {
        after(0, [this] { closeAtOnce(); });
        return;
    }
    // Copied before anything is drawn, because the methods below read medal_ and not the store.
    medal_ = *owned;
    // An experience medal only feeds others; a medal without remould levels cannot be remoulded.
    const bool experience = MedalRules::getQuality(medal_) < 2;
    const bool remouldable = !experience && MedalRules::getRemouldMaxLv(medal_.medalid()) > 0;
    node("tab_remould").setVisible(remouldable);
    node("tab_reduce").setVisible(!experience);
    // The route may ask for a tab that this medal lacks, or paging may bring such a medal while
    // that tab is chosen. The fallback must come before the loop, or a panel would be shown that
    // is not filled below and whose button is hidden.
    if ((tab_ == Tab::Remould && !remouldable) || (tab_ == Tab::Reduce && experience)) tab_ = Tab::Info;
    for (int tab = 0; tab < std::ssize(kTabNames); ++tab) {
        button(fmt::format("tab_{}", kTabNames[tab])).setSelected(Tab{tab} == tab_);
        node(fmt::format("panel_{}", kTabNames[tab])).setVisible(Tab{tab} == tab_);
    }
    showInfo();
    if (remouldable) showRemould();
    if (!experience) showReduce();
    reflow(getView());
}

void MedalInfoViewLogic::showInfo() {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal_.medalid());
    const bool experience = row.quality < 2;
    text("txt_name").setString(row.name);
    text("txt_name").setColor(PropertyKey::getColor(row.quality));
    text("txt_level")
        .setString(experience ? getLang("经验勋章")
                              : fmt::format("Lv.{}/{}", medal_.level(), MedalRules::getMedalMaxLv()));
    image("img_medal").setPicture(IconInfo::getMedal(medal_.medalid()));
    node("img_glow").setColor(PropertyKey::getColor(row.quality));
    node("img_lock").setVisible(medal_.lock());
    // isWorn() is tested first so that an empty or "0" id is not looked up. A ship that is named
    // but not found is written as "-".
    const auto ship = isWorn(medal_) ? TankInfo::get().getTankByID(medal_.equipedtankid()) : nullptr;
    text("txt_place")
        .setString(isWorn(medal_) ? getLang("装备于：%s", ship ? TankDataTemplate::findOrBlank(ship->tankid()).name
                                                               : std::string("-"))
                                  : getLang("未装备"));
    if (experience) {
        showChange(node("info_level"), getLang("提供经验"), std::to_string(medal_.point()), "");
    } else {
        showChange(node("info_level"), getLang("等级"), std::to_string(medal_.level()), "");
    }
    node("info_bonus").setVisible(!experience);
    showChange(node("info_bonus"), MedalRules::getBuffName(row.buff),
               "+" + MedalRules::getBuffValueString(medal_.medalid(), medal_.level()), "");
    node("info_remould").setVisible(!experience && MedalRules::getRemouldMaxLv(medal_.medalid()) > 0);
    showChange(node("info_remould"),
               getLang("改造 %d/%d", medal_.remouldlevel(), MedalRules::getRemouldMaxLv(medal_.medalid())),
               MedalRules::getBuffName(row.remouldType) + " " + remouldText(medal_, medal_.remouldlevel()), "");
    text("txt_desc").setString(row.desc);
    setButtonName("btn_lock", medal_.lock() ? "解锁" : "锁定");
    node("btn_upgrade").setVisible(!experience);
    // The place text goes by the ship's id, these two buttons by the battle line: a medal on a
    // ship outside the line reads as worn but offers neither.
    const bool worn = socketOf(sid_).has_value();
    node("btn_unequip").setVisible(worn);
    node("btn_change").setVisible(worn);
}

void MedalInfoViewLogic::showRemould() {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal_.medalid());
    // An empty price means that there is no further step, and it alone decides the arrows, the
    // cost row and the button. With a price, level 2 of 5 reads "2/5" and "→ 3"; without one, the
    // arrows and the costs are left out.
    const std::optional<int> price = MedalRules::getRemouldCost(medal_);
    const int level = medal_.remouldlevel();
    showChange(node("remould_level"), getLang("改造等级"),
               fmt::format("{}/{}", level, MedalRules::getRemouldMaxLv(medal_.medalid())),
               price ? std::to_string(level + 1) : "");
    showChange(node("remould_bonus"), MedalRules::getBuffName(row.remouldType), remouldText(medal_, level),
               price ? remouldText(medal_, level + 1) : "");
    showCosts(node("panel_remould").child("costs"),
              price ? std::vector{costOf({RewardKind::Exploit, 0, *price})} : std::vector<Cost>{});
    button("btn_remould").setBright(price.has_value());
}

void MedalInfoViewLogic::showReduce() {
    // A raised medal previews its return to the start: level 7 with remould level 2 shows 7 → 1
    // and 2 → 0. One that is not raised gets no arrows, a note that says so and a dimmed button.
    const bool raised = MedalRules::isRaised(medal_);
    showChange(node("reduce_level"), getLang("等级"), std::to_string(medal_.level()), raised ? "1" : "");
    showChange(node("reduce_remould"), getLang("改造等级"), std::to_string(medal_.remouldlevel()), raised ? "0" : "");
    const std::vector<Reward> returns = MedalRules::getReductionReturns(medal_);
    showRewards(node("returns"), returns, {.align = RewardRowOptions::Align::Left, .gap = 8});
    const std::int64_t experience = MedalRules::getGainedExp(medal_);
    // A raised medal that has gained no experience leaves this line blank.
    text("txt_returns")
        .setString(raised ? (experience > 0 ? getLang("经验 %d", static_cast<int>(experience)) : "")
                          : getLang("该勋章尚未升级或改造"));
    button("btn_reduce").setBright(raised);
}

void MedalInfoViewLogic::step(int direction) {
    const std::vector<std::string>& pages = MedalData::get()._medalDetailData;
    const auto at = std::ranges::find(pages, sid_);
    if (at == pages.end()) return;
    const auto size = std::ssize(pages);
    // Past the ends it goes round; medals that have gone since are passed over.
    for (std::ptrdiff_t offset = 1; offset < size; ++offset) {
        // The remainder of a negative product is negative or zero, so size is added before the
        // last remainder to keep the index in range. With 4 pages, one step back from index 0
        // gives (0 - 1 + 4) % 4 = 3, the last page.
        const std::string& next =
            pages[static_cast<std::size_t>(((at - pages.begin()) + direction * offset % size + size) % size)];
        if (!MedalData::get().GetDataByID(next)) continue;
        sid_ = next;
        return refreshView();
    }
}

void MedalInfoViewLogic::remould() {
    // The top level is ruled out before the cost is checked, so it gets its own message and the
    // price is not read when empty.
    const std::optional<int> price = MedalRules::getRemouldCost(medal_);
    if (!price) return showTips(getLang("已改造至最高等级"));
    if (!costOf({RewardKind::Exploit, 0, *price}).isCovered()) return showTips(getLang("功勋点不足"));
    pb::DceRemouldMedal request;
    request.set_id(sid_);
    sendRequest(request);
}

void MedalInfoViewLogic::reduce() {
    if (!MedalRules::isRaised(medal_)) return showTips(getLang("该勋章尚未升级或改造，无需还原"));
    // The cap on medals stops only a reduction that gives experience back; one that merely undoes
    // a remould goes on even when the store is full.
    if (MedalRules::getGainedExp(medal_) > 0 && MedalData::get().isMedalFull()) {
        return showTips(getLang("勋章数量已达上限"));
    }
    const std::int64_t experience = MedalRules::getGainedExp(medal_);
    open(route::PopTankOptConfirm{
        .title = getLang("还原确认"),
        .question = experience > 0 ? getLang("还原后勋章回到1级并取消改造，返还经验%d。确定还原吗？你将获得：",
                                             static_cast<int>(experience))
                                   : getLang("还原后勋章取消改造。确定还原吗？你将获得："),
        .ret = MedalRules::getReductionReturns(medal_),
        .cbYes = guard([sid = sid_] {
            // Uses the id captured when the question was put, so the answer applies to that medal
            // whatever sid_ holds by then.
            pb::DceReductionMedal request;
            request.set_medalid(sid);
            sendRequest(request);
        })});
}

}  // namespace zorvy
