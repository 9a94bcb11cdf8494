// The look-ups that the screens of the draws and exchanges share.
#include "model/activity/LimitActivityManager.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "model/activity/LimitActivityData.h"
#include "model/player/BagData.h"
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/captain.pb.h"
#include "tables/SevenDayTables.h"

namespace zorvy {
namespace {

// The exchange points of an agent or a commander recruit.
constexpr int kMiddlePoints = 5;
constexpr int kSeniorPoints = 20;
constexpr int kSeniorTenPoints = 200;

/// The points have changed on the server, so the day's kept reply no longer answers.
template <class Request>
void announcePoints(int points) {
    if (points <= 0) return;
    sendRequest(Request{}, {.force = true});
    showTips(getLang("获得%s积分", points));
}

std::optional<int> firstNumber(const std::vector<std::string>& fields) {
    return toNumber(fields.front()) ? std::optional(checkint(fields.front())) : std::nullopt;
}

}  // namespace

LimitActivityManager::RewardPoints LimitActivityManager::getRewardPointByType(int type) {
    switch (type) {
        case TYPE_LIMIT_TANK:
        case TYPE_LIMIT_CAPTAIN: return {0, 150, 300, 300, 1};
        case TYPE_WOLF_CAVE: return {0, 100, 150, 150, 4};
        case TYPE_TRUMPCAPTAIN: return {0, 100, 150, 150, 5};
        case TYPE_SUPER_DOUBLE: return {0, 60, 120, 120, 2};
        case TYPE_ARMOR_ARSENAL: return {0, 1150, 2150, 2150, 3};
        case TYPE_PARADETANK: return {0, 60, 100, 100, 11};
        default: return {};
    }
}

void LimitActivityManager::ShowFlashCardTips(int kind, std::optional<int> count) const {
    if (!isRunning(TYPE_POINT_EXCHANGE)) return;
    // By grade: junior, middle, senior.
    announcePoints<pb::DceSuperExchangeData>(
        nthOr(kind, {0, kMiddlePoints, count ? kSeniorTenPoints : kSeniorPoints}, 0));
}

void LimitActivityManager::ShowCaptainFlashCardTips(int kind) const {
    if (!isRunning(TYPE_CAPTAINEXCHANGE)) return;
    // By kind: basic once, basic ten, intermediate, advanced once, advanced ten.
    announcePoints<pb::DceCaptainExchangeData>(nthOr(kind, {0, 0, kMiddlePoints, kSeniorPoints, kSeniorTenPoints}, 0));
}

Color LimitActivityManager::getColorByID(int id, RewardKind type) {
    return PropertyKey::getColor(BagData::getDropInfo({type, id, 1}).quality);
}

LimitActivityManager::ParadeParameters LimitActivityManager::getParadeTankDataAndType() {
    const pb::FuncSwitchData* parade = LimitActivityData::get().settledRecord(TYPE_PARADETANK);
    if (!parade) return {};
    // A parameter text without fields asks for the first formation set.
    if (parade->para().empty()) return {{}, 1};
    const std::vector<std::string> fields = split(parade->para(), '|');
    return {fields, firstNumber(fields)};
}

std::optional<int> LimitActivityManager::getOpenFireType() {
    const pb::FuncSwitchData* salute = LimitActivityData::get().GetLimitActivityDataByID(TYPE_OPEN_FIRE);
    return salute ? firstNumber(split(salute->para(), '|')) : 1;
}

std::string LimitActivityManager::getSevenFestivalName() {
    const std::optional<int> id = LimitActivityData::get().numericParameter(TYPE_SEVENFESTIVAL);
    const SevenDaysNameTemplate* title = id ? SevenDaysNameTemplate::find(*id) : nullptr;
    return title ? title->name : getLang("limitActivity_name_17");
}

bool LimitActivityManager::isLimitBtnShowEffect(int type) {
    return isOneOf(type, {TYPE_POINT_EXCHANGE, TYPE_LIMIT_TANK, TYPE_SUPER_DOUBLE, TYPE_WOLF_CAVE, TYPE_ARMOR_ARSENAL,
                          TYPE_WishingTree, TYPE_TreasureExchange});
}

}  // namespace zorvy
