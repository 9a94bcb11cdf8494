#include "screens/limitActivity/LA_OpenFireViewLogic.h"

#include <algorithm>
#include <charconv>

#include "base/Clock.h"
#include "base/Random.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/PlayerEvents.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Blend.h"
#include "engine/scene/Director.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/Replies.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/PartsAttribute.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "protocol/func_switch.pb.h"
#include "routes/BagRoutes.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

constexpr double kListRefresh = 30;
constexpr int kTen = 10;
constexpr int kVipLevels = 16;
constexpr float kVipLineGap = 10;
constexpr float kVipFontSize = 20;
constexpr Color kOwnVipLine{92, 237, 47};
constexpr Color kWinnerName{53, 176, 254};
constexpr Color kWinnerReward{255, 128, 51};
constexpr float kWinnerFontSize = 18;

// The fireworks.
constexpr int kRockets = 6;
constexpr float kFlight = 1.3F;
constexpr float kBurstAfter = 1.1F;
constexpr float kBurstLasts = 2;
constexpr int kBehindContent = -100;

std::int64_t numberOf(const std::string& text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The record while its period runs. The open records are drawn up as the switches arrive, and the period can end
/// while the screen stands open.
const pb::FuncSwitchData* openRecord() {
    const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_OPEN_FIRE);
    return record && LimitActivityData::judgeLimitActityIsOpen(*record) ? record : nullptr;
}

std::int64_t vipLeft() {
    return LuckActivities::get().getOpenFireVIPTimes();
}

std::string fireworkFile(int kind, int part) {
    return fmt::format("particle/limitactivity/lh{}.{}.plist", kind, part);
}

/// The flight's pace: a cubic easing through 0, 0.5, 1 and 1, which starts fast and slows to the top.
float flightPace(float t) {
    const float u = 1 - t;
    return 3 * t * u * u * 0.5F + 3 * t * t * u + t * t * t;
}

Vec2 onCurve(Vec2 start, Vec2 first, Vec2 second, Vec2 end, float t) {
    const float u = 1 - t;
    const float a = u * u * u;
    const float b = 3 * t * u * u;
    const float c = 3 * t * t * u;
    const float d = t * t * t;
    return {a * start.x + b * first.x + c * second.x + d * end.x, a * start.y + b * first.y + c * second.y + d * end.y};
}

Ref<ParticleSystem> additive(const std::string& file) {
    Ref<ParticleSystem> system = make<ParticleSystem>(file);
    system->setBlend(kBlendAdditive);
    return system;
}

}  // namespace

std::vector<OpenFireWinner> openFireWinners(const pb::DseTankFireList& list) {
    enum Position { kTime = 1, kZone = 2, kName = 3, kKind = 5, kId = 6, kCount = 7 };
    std::vector<OpenFireWinner> winners;
    for (const pb::TankFireData& entry : list.firelist()) {
        const auto& fields = entry.paramlist();
        if (fields.size() <= kCount) continue;
        winners.push_back({.zone = fields[kZone],
                           .name = fields[kName],
                           .kind = static_cast<int>(numberOf(fields[kKind])),
                           .id = static_cast<int>(numberOf(fields[kId])),
                           .count = numberOf(fields[kCount]),
                           .time = numberOf(fields[kTime])});
    }
    std::ranges::stable_sort(winners, std::greater(), &OpenFireWinner::time);
    return winners;
}

LA_OpenFireListItemViewLogic::LA_OpenFireListItemViewLogic() : ViewBaseLogic("limitActivity/OpenfireTxtnode") {}

void LA_OpenFireListItemViewLogic::UpdateInfo(const OpenFireWinner& winner, int) {
    const DropInfo reward = BagData::getDropInfo({static_cast<RewardKind>(winner.kind), winner.id, winner.count});
    const std::string prize = winner.count > 1 ? std::to_string(winner.count) + reward.name : reward.name;
    node<RichText>("Text_1").setRuns({
        {.text = Time::formatSec(winner.time, Time::DateForm::HourMinute) + "  ",
         .color = palette::white,
         .fontSize = kWinnerFontSize},
        {.text = getLang("恭喜%s区", winner.zone), .color = palette::white, .fontSize = kWinnerFontSize},
        {.text = winner.name, .color = kWinnerName, .fontSize = kWinnerFontSize},
        {.text = getLang("获得大奖"), .color = palette::white, .fontSize = kWinnerFontSize},
        {.text = prize, .color = kWinnerReward, .fontSize = kWinnerFontSize},
    });
}

LA_OpenFireVipPrivilegeViewLogic::LA_OpenFireVipPrivilegeViewLogic()
    : ViewBaseLogic("limitActivity/OpenfireVip", SECOND_LYAER) {}

void LA_OpenFireVipPrivilegeViewLogic::onOpen() {
    auto& scroll = node<ScrollView>("ScrollView_2");
    const Size view = scroll.getContentSize();
    const float lineHeight = kVipFontSize * 1.25F;
    const float inner = kVipLineGap + kVipLevels * (lineHeight + kVipLineGap);
    scroll.setInnerSize({view.width, std::max(inner, view.height)});
    const float top = std::max(inner, view.height);
    const int own = PlayerData::get().viplevel;
    float ownY = top;
    for (int level = 0; level < kVipLevels; ++level) {
        const VipTemplate& row = VipTemplate::findOrBlank(level);
        auto& line =
            scroll.getContainer().add<Label>(getLang("VIP%d每日可以获得VIP鸣炮%d次", level, row.openfiretimes));
        line.setFontSize(kVipFontSize);
        line.setAnchorPoint({0.5F, 0.5F});
        const float y = top - kVipLineGap - level * (lineHeight + kVipLineGap) - lineHeight / 2;
        line.setPosition({view.width / 2, y});
        if (level == own) {
            line.setColor(kOwnVipLine);
            ownY = y;
        }
    }
    // The own line in the middle, or the end of the list that it is near.
    const float wanted = view.height / 2 - ownY;
    const float low = std::min(scroll.getMinOffset().y, scroll.getMaxOffset().y);
    const float high = std::max(scroll.getMinOffset().y, scroll.getMaxOffset().y);
    scroll.setContentOffset({0, std::clamp(wanted, low, high)});
    closeOnClick("btn");
}

LA_OpenFireSelectViewLogic::LA_OpenFireSelectViewLogic(Actions actions)
    : ViewBaseLogic("limitActivity/OpenfireSelect", SECOND_LYAER), actions_(std::move(actions)) {}

void LA_OpenFireSelectViewLogic::onOpen() {
    onClick("Panel_2", [this] { closeView(actions_.once); });
    onClick("Panel_3", [this] {
        if (vipLeft() < kTen) return showTips(getLang("VIP鸣炮次数不足10次"));
        closeView(actions_.tenTimes);
    });
    closeOnClick("Button_close");
}

LA_OpenFireViewLogic::LA_OpenFireViewLogic(const route::LA_OpenFire& wanted)
    : ViewBaseLogic("limitActivity/Openfire", BASE_II_LYAER),
      activityType_(wanted.activityType != 0 ? wanted.activityType : ActivityType::TYPE_OPEN_FIRE) {}

void LA_OpenFireViewLogic::initNetListener() {
    registerNetListener<pb::DseTankFireList>(
        [this](const pb::DseTankFireList& list) { winners_->reloadData(openFireWinners(list)); });
    registerNetListener<pb::DseTankFire>([this](const pb::DseTankFire& reply) { onFire(reply); });
}

void LA_OpenFireViewLogic::initEventListener() {
    registerEventListener<event::OpenFireDataUpdate>([this] {
        canOpenFire_ = true;
        showCounts();
    });
}

void LA_OpenFireViewLogic::onOpen() {
    canOpenFire_ = false;
    showActivityTitle(*this, activityType_);
    if (const pb::FuncSwitchData* record = drawRecord(activityType_)) {
        Label& period = text("act_time");
        period.setString(periodText(record, period.getString()));
    }
    // A first field that is no number is another variant than the anniversary's.
    const bool anniversary = LimitActivityManager::getOpenFireType() == 1;
    image("bg").setPicture(anniversary ? "activity1_zhounianlipao_bg.png" : "activity1_zhounianlipao_bg02.png");
    onClick("btn_firenormal", [this] { fireNormal(); });
    onClick("btn_firevip", [this] { fireVip(); });
    onClick("btn_bonus", [this] { postEvent(event::Show_LimitActivity_RewardView{.type = activityType_}); });
    onClick("vip", [] { openScreen<LA_OpenFireVipPrivilegeViewLogic>(); });
    closeOnClick("btn_close");
    winners_ = make<TableViewLogic<OpenFireWinner, LA_OpenFireListItemViewLogic>>(
        *this, "ScrollView_2", ListSettings{.gap = 0, .emptyNote = "txt_empty"});
    winners_->reloadData({});
    text("txt_normal_times").setString("");
    text("txt_vip_times").setString("");
    text("txt_vip").setString(getLang("VIP") + std::to_string(PlayerData::get().viplevel));
    every(kListRefresh, [this] {
        if (canOpenFire_) sendRequest(pb::DceTankFireList{});
    });
}

void LA_OpenFireViewLogic::onClose() {
    canOpenFire_ = false;
    if (winners_) winners_->close();
}

void LA_OpenFireViewLogic::showCounts() {
    text("txt_normal_times").setString(std::to_string(LuckActivities::get().getOpenFireNormalTimes()));
    text("txt_vip_times").setString(std::to_string(std::max<std::int64_t>(0, vipLeft())));
    text("txt_vip").setString(getLang("VIP") + std::to_string(PlayerData::get().viplevel));
}

bool LA_OpenFireViewLogic::makeRoomFirst() {
    if (PartsAttribute::isPartsMax()) {
        open(route::PartsViewBreakEquipCommon{});
        return true;
    }
    if (TankInfo::get().GetMaxTankCount() >= VipTemplate::findOrBlank(PlayerData::get().viplevel).tankNumber) {
        open(route::TankOneKeySale{});
        return true;
    }
    return false;
}

void LA_OpenFireViewLogic::fireNormal() {
    if (makeRoomFirst()) return;
    checkFire(kNormal);
}

void LA_OpenFireViewLogic::fireVip() {
    if (!openRecord()) return showTips(getLang("活动未开启"));
    if (vipLeft() <= 0) return showTips(getLang("VIP鸣炮次数不足"));
    if (makeRoomFirst()) return;
    openScreen<LA_OpenFireSelectViewLogic>(
        LA_OpenFireSelectViewLogic::Actions{.once = againAction(kVip), .tenTimes = againAction(kTenVip)});
}

std::function<void()> LA_OpenFireViewLogic::againAction(int kind) {
    return guard([this, kind] {
        if (isOpen()) checkFire(kind);
    });
}

void LA_OpenFireViewLogic::checkFire(int kind) {
    if (!openRecord()) return showTips(getLang("活动未开启"));
    if (!canOpenFire_) return;
    if (kind == kNormal) {
        if (LuckActivities::get().getOpenFireNormalTimes() <= 0) return showTips(getLang("普通鸣炮次数不足"));
    } else {
        if (vipLeft() <= 0) return showTips(getLang("VIP鸣炮次数不足"));
        if (kind == kTenVip && vipLeft() < kTen) return showTips(getLang("VIP鸣炮次数不足10次"));
    }
    pb::DceTankFire request;
    request.set_type(kind);
    fireAsked_ = kind;
    sendRequest(request);
    canOpenFire_ = false;
}

void LA_OpenFireViewLogic::onFire(const pb::DseTankFire& reply) {
    if (reply.res() != 0) {
        canOpenFire_ = true;
        showCodeText(reply.res(), {"配表错误", "活动未开启", "普通鸣炮次数不足", "VIP鸣炮次数不足", "配件数量达到上限",
                                   "坦克数量达到上限"});
        return;
    }
    if (!reply.has_drop() || reply.drop().droplist_size() == 0) return;
    std::vector<Reward> rewards = toRewards(reply.drop());
    const auto again = [this](int kind, int freeTimes, std::string caption) {
        return DrawAgain{.cbL = againAction(kind),
                         .freeTimes = freeTimes,
                         .openFire = true,
                         .btnText = getLang(caption),
                         .cbMotion = [](Node& host) { playOpenFireFireworks(host); }};
    };
    switch (reply.has_type() ? reply.type() : fireAsked_) {
        case kTenVip:
            open(route::RewardMore{.list = std::move(rewards), .again = again(kTenVip, 0, "VIP鸣炮10次")});
            break;
        case kVip:
            open(route::RewardOne{
                .data = rewards.front(),
                .again = again(kVip, static_cast<int>(std::max<std::int64_t>(0, vipLeft())), "VIP鸣炮")});
            break;
        default:
            open(route::RewardOne{.data = rewards.front(),
                                  .again = again(kNormal, LuckActivities::get().getOpenFireNormalTimes(), "普通鸣炮")});
    }
}

void playOpenFireFireworks(Node& host) {
    Random& chance = Random::get();
    chance.seed(static_cast<std::uint64_t>(Clock::get().now()));
    const Size window = Director::get().getWinSize();
    // The rockets rise from the window's bottom edge, wherever the popup stands in it as it comes in.
    Ref<Node> sky = make<Node>();
    sky->setName("fireworks");
    host.addChild(sky, kBehindContent);
    Node* const skyNode = sky.get();
    const auto followWindow = [skyNode](float) {
        skyNode->setPosition(skyNode->getParent()->convertToNodeSpace({0, 0}));
    };
    followWindow(0);
    sky->runAction(act::sequence(act::tween(kBurstAfter + kBurstLasts, followWindow), act::removeSelf()));
    for (int i = 1; i <= kRockets; ++i) {
        const int kind = i % 4 + 1;
        const float x = 100 + (i - 1) * (window.width - 200) / 5;
        Ref<ParticleSystem> rocket = additive(fireworkFile(kind, 3));
        ParticleSystem* flying = rocket.get();
        rocket->setPosition({x, 0});
        sky->addChild(rocket);
        const float swing = static_cast<float>(chance.integer(-100, 100));
        const Vec2 first{x + swing, static_cast<float>(chance.integer(100, 200))};
        const Vec2 second{x - swing, static_cast<float>(chance.integer(400, 500))};
        const Vec2 end{x + chance.integer(-50, 50), window.height - chance.integer(100, 150)};
        const Vec2 start{x, 0};
        rocket->runAction(act::spawn(act::tween(kFlight,
                                                [flying, start, first, second, end](float t) {
                                                    flying->setPosition(
                                                        onCurve(start, first, second, end, flightPace(t)));
                                                }),
                                     act::sequence(act::delay(kBurstAfter), act::call([flying, kind] {
                                                       Ref<ParticleSystem> burst = additive(fireworkFile(kind, 1));
                                                       if (kind == 1) {
                                                           burst->setPosition({-20, 20});
                                                           Ref<ParticleSystem> echo = additive(fireworkFile(1, 2));
                                                           echo->setPosition({100, 50});
                                                           flying->addChild(echo);
                                                       }
                                                       flying->addChild(burst);
                                                   }),
                                                   act::delay(kBurstLasts), act::removeSelf())));
    }
}

}  // namespace zorvy
