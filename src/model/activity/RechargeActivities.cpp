/*
 * Keeps the server's last messages about recharge rewards, answers queries from them and announces
 * their changes. Four groups of listeners do the work: a data message replaces its stored record
 * and then raises an event, while a claim reply shows the gift or the reason for a refusal, or is
 * passed on as an event. A claim reply leaves the stored flags of days, tiers and packs as they
 * are; here they change only with the next data message. The static table lookups need no message
 * at all.
 */
#include "model/activity/RechargeActivities.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ServerConfig.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/Replies.h"
#include "protocol/activity_spending.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/WelfareRoutes.h"
#include "tables/RechargeActivityTables.h"

namespace zorvy {
namespace {

// The UID in the key keeps the days of different UIDs on one device apart: day 3 of UID 42 is
// stored under 42_rechargeEveryDay_3.
std::string rechargeDayKey(int day) {
    return fmt::format("{}_rechargeEveryDay_{}", ServerConfig::get().UID, day);
}

void showGift(int giftId) {
    openIfPresent(route::ActivityRewardInfoPanel{.actID = giftId, .isGift = true});
}

// Handles the claim reply of either tier activity. The table is named at registration, since it
// can't be deduced from the reply. Code 2, for example, toasts the second text and stops; code 0
// looks up the row by the reply's id, and an id without a row passes without a popup.
template <class Tier, class Reply>
void onTierClaim(const Reply& reply) {
    if (refused(reply.res(), {"非法id", "充值不足", "无法领取", "已经领取过"})) return;
    if (const Tier* tier = Tier::find(reply.id())) showGift(tier->reward);
}

// Works as onTierClaim does, but the pack tables call their gift giftId instead of reward, which
// one template body could not read.
template <class Pack, class Reply>
void onPackClaim(const Reply& reply) {
    if (refused(reply.res(), {"single_recharge_err1", "single_recharge_err2"})) return;
    if (const Pack* pack = Pack::find(reply.id())) showGift(pack->giftId);
}

// Copies the two pack messages, which are separate protobuf types with the same accessors, into
// one plain type, so that readers of both can use PackOffer::hasGift.
template <class Data>
std::vector<RechargeActivities::PackOffer> toOffers(const Data& message) {
    std::vector<RechargeActivities::PackOffer> offers;
    for (const auto& offer : message.data()) offers.push_back({offer.id(), offer.canbuy(), offer.awarded()});
    return offers;
}

}  // namespace

void RechargeActivities::init() {
    listenToDailyRecharges();
    listenToTiers();
    listenToPacks();
    listenToCrits();
}

void RechargeActivities::listenToDailyRecharges() {
    registerNetListener<pb::DseRechargeEverydayData>([this](const pb::DseRechargeEverydayData& data) {
        _rechargeEverydayData = data;
        // Needs the record stored above, because it reads the flags from there. It runs before the
        // event, so that listeners already find the times of newly paid days.
        saveRechargeDays();
        announceWithDots(event::LA_EveryDayRecharge_Update{});
    });
    registerNetListener<pb::DseRechargeEveryday>([](const pb::DseRechargeEveryday& reply) {
        if (!refused(reply.res(), {"本日未充值", "非法id", "已经领取过", "异常错误"})) showTips(getLang("领奖成功"));
    });
    registerNetListener<pb::DseDailyRechargeData>([this](const pb::DseDailyRechargeData& data) {
        _limitChargeGiftCaptain = data;
        if (data.notify()) openIfPresent(route::LA_ChargeGetNiceGiftFind{});
        postEvent(event::UpdataBaseChargeData{});
    });
    registerNetListener<pb::DseEveryDayChargeData>([this](const pb::DseEveryDayChargeData& data) {
        _everyDayChargeData = data;
        announceWithDots(event::EveryDayChargeData{&data});
    });
    registerNetListener<pb::DseEveryDayCharge>([this](const pb::DseEveryDayCharge& reply) {
        _everyDayChargeCallback = reply;
        postEvent(event::EveryDayChargeCallback{&reply});
    });
}

void RechargeActivities::listenToTiers() {
    registerNetListener<pb::DseRechargeRewardData>([this](const pb::DseRechargeRewardData& data) {
        _rechargeRewardData = data;
        announceWithDots(event::LA_RechargeReward_Update{});
    });
    registerNetListener<pb::DseRechargeReward>(onTierClaim<RechargeRewardTemplate, pb::DseRechargeReward>);
    registerNetListener<pb::DseRechargeMannersData>([this](const pb::DseRechargeMannersData& data) {
        _rechargeRebateData = data;
        LimitActivityManager::get().setActClickList(ActivityType::TYPE_RECHARGE_REBATE);
        announceWithDots(event::LA_RechargeRebate_Update{});
    });
    registerNetListener<pb::DseRechargeManners>(onTierClaim<RechargeMannersTemplate, pb::DseRechargeManners>);
}

void RechargeActivities::listenToPacks() {
    registerNetListener<pb::DseSpecialSupplyData>([this](const pb::DseSpecialSupplyData& data) {
        _singleRechargeData = toOffers(data);
        announceWithDots(event::LA_SingleRecharge_Update{});
    });
    registerNetListener<pb::DseSpecialSupplyAward>(onPackClaim<SpecialsupplyTemplate, pb::DseSpecialSupplyAward>);
    registerNetListener<pb::DseNewUserSpecialData>([this](const pb::DseNewUserSpecialData& data) {
        _rechargeNewRecruitData = toOffers(data);
        LimitActivityManager::get().setActClickList(ActivityType::TYPE_NEW_RECRUIT_CHARGE);
        announceWithDots(event::LA_NewRecruit_Update{});
    });
    registerNetListener<pb::DseNewUserSpecialAward>(onPackClaim<NewuserspecialTemplate, pb::DseNewUserSpecialAward>);
}

void RechargeActivities::listenToCrits() {
    registerNetListener<pb::DseHappyChargeData>([this](const pb::DseHappyChargeData& data) {
        _rechargeData = data;
        postEvent(event::RechargeRequsetCal{&data});
    });
    registerNetListener<pb::DseHappyCharge>(
        [](const pb::DseHappyCharge& reply) { postEvent(event::RechargeGetRequsetCal{&reply}); });
    registerNetListener<pb::DseHappyChargeResData>(
        [](const pb::DseHappyChargeResData& reply) { postEvent(event::RechargePayRequsetCal{&reply}); });
    registerNetListener<pb::DseHappyChargeBroadData>([this](const pb::DseHappyChargeBroadData& line) {
        addCritLine(line);
        postEvent(event::RechargeBroadcast{&line});
    });
    registerNetListener<pb::DseHappyChargeBroadDataList>([this](const pb::DseHappyChargeBroadDataList& list) {
        // The message brings the whole list. Without clearing, lines that had already come one by
        // one could appear twice.
        _rechargeBroadList.clear();
        for (const pb::DseHappyChargeBroadData& line : list.happychargebroaddata()) addCritLine(line);
        postEvent(event::RechargeBroadcast{});
    });
}

void RechargeActivities::addCritLine(const pb::DseHappyChargeBroadData& line) {
    _rechargeBroadList.push_back({line.name(), line.hid(), getRechargeInfoByid(line.hid())});
}

// Writes the current time for each paid day that has none yet, so a repeated message keeps the
// first time. With the flags true, false, true and day 1 already saved, only day 3 is written.
void RechargeActivities::saveRechargeDays() const {
    for (int day = 1; day <= _rechargeEverydayData.rechargelist_size(); ++day) {
        if (!GetIsRechargeEveryDay(day) || savedRechargeTime(day)) continue;
        UserDefaultHelper::get().setString(rechargeDayKey(day), std::to_string(Time::getTime()));
    }
}

// saveRechargeDays tests whether a value is present, not what it is, so even a stored 0 counts as
// saved.
std::optional<std::int64_t> RechargeActivities::savedRechargeTime(int day) {
    return toInteger(UserDefaultHelper::get().getString(rechargeDayKey(day)));
}

bool RechargeActivities::GetIsRechargeEveryDay(int day) const {
    return flagAt(_rechargeEverydayData.rechargelist(), day);
}

bool RechargeActivities::GetIsReward(int day) const {
    return flagAt(_rechargeEverydayData.rewardlist(), day);
}

// Counts the paid days wherever they stand, without asking that they follow each other: true,
// false, true gives 2.
int RechargeActivities::getRechargeDays() const {
    return static_cast<int>(std::ranges::count(_rechargeEverydayData.rechargelist(), true));
}

// The id serves as a position in the flags, counted from 1, so tier ids have to match the order of
// the server's list. 0 or an id past the end reads as unclaimed.
bool RechargeActivities::GetRechargeRewardByID(int id) const {
    return flagAt(_rechargeRewardData.rewardlist(), id);
}

bool RechargeActivities::GetRechargeRebateRewardByID(int id) const {
    return flagAt(_rechargeRebateData.rechargemannersrewardlist(), id);
}

// Returns pointers to the table's own rows, in table order. Only a missing group means all; group
// 0 filters like any other.
std::vector<const HappychargeTemplate*> RechargeActivities::getRechargeInfo(std::optional<int> group) {
    std::vector<const HappychargeTemplate*> outcomes;
    for (const HappychargeTemplate& outcome : HappychargeTemplate::all()) {
        if (!group || outcome.groupid == *group) outcomes.push_back(&outcome);
    }
    return outcomes;
}

const HappychargeTemplate* RechargeActivities::getRechargeInfoByid(int id) {
    return HappychargeTemplate::find(id);
}

std::span<const HappychargeawardTemplate> RechargeActivities::getHappychargeawardInfo() {
    return HappychargeawardTemplate::all();
}

const HappychargeawardTemplate* RechargeActivities::getRechargeAwardDataByid(int id) {
    return HappychargeawardTemplate::find(id);
}

}  // namespace zorvy
