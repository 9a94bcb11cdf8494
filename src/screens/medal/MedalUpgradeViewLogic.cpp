/*
 * Lets the player choose medals for one medal to absorb, previews the level they bring and sends
 * the request. The choice is kept in MedalData's kUpgrade list and not in this view, so the cells,
 * the automatic choice and upgrade() all read and write the same list. Each change to it is
 * followed by refreshView(), and onRefresh() first drops choices that are no longer offered, then
 * works out the totals and reloads the table. The list is cleared at opening and at closing, so no
 * choice carries over to another visit.
 */
#include "screens/medal/MedalUpgradeViewLogic.h"

#include <algorithm>

#include "components/effects/UpgradeFlash.h"
#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/MedalEvents.h"
#include "model/gear/MedalRules.h"
#include "model/player/PlayerData.h"
#include "protocol/medal.pb.h"
#include "screens/medal/MedalLook.h"

namespace zorvy {
namespace {

constexpr auto kUpgrade = MedalData::SelectList::Upgrade;
/// From this quality on, absorbing a medal is asked about first.
constexpr int kPreciousQuality = 4;

}  // namespace

MedalUpgradeViewLogic::MedalUpgradeViewLogic(const route::MedalUpgrade& wanted)
    : ViewBaseLogic("medal/MedalUpgrade", BASE_II_LYAER), sid_(wanted.medalSid) {}

void MedalUpgradeViewLogic::initEventListener() {
    registerEventListener<event::MedalListUpdate>([this] { refreshView(); });
    registerEventListener<event::MedalUpdate>([this] { refreshView(); });
    registerEventListener<event::MedalEat>([this] { refreshView(); });
}

void MedalUpgradeViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "勋章升级");
    // Comes before the first refresh, which would otherwise count choices that were already in the
    // list.
    MedalData::get().resetSelectList(kUpgrade);
    medals_ = make<TableViewLogic<const pb::MedalData*>>(
        *this, "list", std::string("medal/MedalCell"),
        [this](ViewBaseLogic& cell, const pb::MedalData* medal, int) {
            MedalData& data = MedalData::get();
            showMedalCell(cell, *medal, data.getListDataByID(kUpgrade, medal->id()));
            // Keeps the medal's id and not its pointer, so a later press does not depend on the
            // object that filled the cell.
            cell.onClick("btn_pick", [this, sid = medal->id()] {
                MedalData& data = MedalData::get();
                data.setSelectListDataByID(kUpgrade, sid, !data.getListDataByID(kUpgrade, sid));
                refreshView();
            });
        },
        ListSettings{.slots = 0, .emptyNote = "txt_empty"});
    onClick("btn_auto", [this] { chooseAutomatically(); });
    onClick("btn_upgrade", [this] { upgrade(); });
    openChild<UpgradeFlash>(node("plinth"), UpgradeFlash::EffectMedalUpOrRefromViewLogic);
    refreshView();
}

void MedalUpgradeViewLogic::onClose() {
    MedalData::get().resetSelectList(kUpgrade);
}

MedalData::List MedalUpgradeViewLogic::candidates() const {
    MedalData::List list = MedalData::get().GetFilterList({.exceptSid = sid_, .excludeLocked = true});
    // The lowest quality comes first, which puts experience medals at the top; the stable sort
    // keeps the store's order among equals.
    std::ranges::stable_sort(list, {}, [](const pb::MedalData* medal) { return MedalRules::getQuality(*medal); });
    return list;
}

std::int64_t MedalUpgradeViewLogic::chosenExperience() const {
    std::int64_t sum = 0;
    for (const std::string& sid : MedalData::get().getSelectIDList(kUpgrade)) {
        // Chosen ids that the store no longer knows add nothing to the sum.
        if (const pb::MedalData* medal = MedalData::get().GetDataByID(sid)) sum += experienceOf(*medal);
    }
    return sum;
}

void MedalUpgradeViewLogic::chooseAutomatically() {
    const auto& unlock = MedalData::get().getVipUnlockList().autoChoice;
    // The choice is refused when no level is set for it as well as when the player's level is too
    // low.
    if (!unlock || PlayerData::get().viplevel < *unlock) {
        return showTips(getLang("VIP%d开启自动选择", unlock.value_or(0)));
    }
    const pb::MedalData* medal = MedalData::get().GetDataByID(sid_);
    if (!medal) return;
    MedalData& data = MedalData::get();
    // Starts from an empty list, so medals picked by hand are dropped and do not count towards the
    // level below.
    data.resetSelectList(kUpgrade);
    MedalData::List experience;
    for (const pb::MedalData* candidate : candidates()) {
        if (MedalRules::getQuality(*candidate) < 2) experience.push_back(candidate);
    }
    std::ranges::stable_sort(experience, {}, [](const pb::MedalData* medal) { return experienceOf(*medal); });
    for (const pb::MedalData* candidate : experience) {
        // Tested before each medal is added, with the sum taken anew, so the medal that reaches
        // the top is the last one. If 250 is missing and each gives 100, the sums 0, 100 and 200
        // let three medals in, and 300 ends the loop.
        if (levelAfter(*medal, chosenExperience()) >= MedalRules::getMedalMaxLv()) break;
        data.setSelectListDataByID(kUpgrade, candidate->id(), true);
    }
    if (data.getListLen(kUpgrade) == 0) showTips(getLang("没有可吞噬的经验勋章"));
    refreshView();
}

void MedalUpgradeViewLogic::upgrade() {
    const pb::MedalData* medal = MedalData::get().GetDataByID(sid_);
    if (!medal) return;
    if (medal->level() >= MedalRules::getMedalMaxLv()) return showTips(getLang("等级已满"));
    const std::vector<std::string> chosen = MedalData::get().getSelectIDList(kUpgrade);
    if (chosen.empty()) return showTips(getLang("请选择被吞噬的勋章"));
    pb::DceMedalEat request;
    request.set_id(sid_);
    bool precious = false;
    for (const std::string& sid : chosen) {
        request.add_medallist(sid);
        const pb::MedalData* food = MedalData::get().GetDataByID(sid);
        // A single medal of kPreciousQuality or above is enough to have the whole request
        // confirmed first.
        precious = precious || (food && MedalRules::getQuality(*food) >= kPreciousQuality);
    }
    if (!precious) return sendRequest(request);
    // The request is captured by value, so a yes sends the medals that were asked about, even if
    // the selection has changed since.
    askToConfirm(getLang("选中的勋章中有高品质勋章，吞噬后将消失，确定升级吗？"),
                 guard([request] { sendRequest(request); }));
}

void MedalUpgradeViewLogic::onRefresh() {
    const pb::MedalData* medal = MedalData::get().GetDataByID(sid_);
    if (!medal) return closeView();
    MedalData& data = MedalData::get();
    MedalData::List offered = candidates();
    // A medal that has left the store, or is no longer offered, leaves the selection with it.
    for (const std::string& sid : data.getSelectIDList(kUpgrade)) {
        if (std::ranges::none_of(offered, [&sid](const pb::MedalData* food) { return food->id() == sid; })) {
            data.setSelectListDataByID(kUpgrade, sid, false);
        }
    }
    showMedalPanel(*this, *medal);
    const std::int64_t gained = chosenExperience();
    const int after = levelAfter(*medal, gained);
    text("txt_bonus").setString(bonusText(*medal, medal->level()));
    // The next level is shown only if the chosen medals reach it; a smaller gain leaves "-" here
    // while txt_gain still gives the amount.
    text("txt_next")
        .setString(after > medal->level() ? fmt::format("Lv.{}  {}", after, bonusText(*medal, after)) : "-");
    text("txt_gain").setString(gained > 0 ? getLang("获得经验 %d", static_cast<int>(gained)) : "");
    text("txt_chosen").setString(getLang("已选择：%d", data.getListLen(kUpgrade)));
    // Comes last because it moves offered away, which the check of the selection above still
    // needs.
    medals_->reloadData(std::move(offered), true);
}

}  // namespace zorvy
