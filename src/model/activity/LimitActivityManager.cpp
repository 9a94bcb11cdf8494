// What opening each type of activity means.
#include "model/activity/LimitActivityManager.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/events/ActivityEvents.h"
#include "core/events/CampWarEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/ModeSchedule.h"
#include "model/activity/RechargeActivities.h"
#include "model/gear/CaptainData.h"
#include "model/modes/ExpeditionData.h"
#include "model/player/PlayerData.h"
#include "protocol/activity_challenge.pb.h"
#include "protocol/activity_draw.pb.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/activity_spending.pb.h"
#include "protocol/captain.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "routes/WelfareRoutes.h"
#include "tables/WorldBossTables.h"

namespace zorvy {
namespace {

using Type = ActivityType;

// In seconds, the time after an accepted opening during which openView() ignores further ones.
constexpr double kDebounceSeconds = 0.3;
constexpr int kQuizLevel = 12;
constexpr int kTournamentLevel = 30;
constexpr int kCampWarLevel = 25;
constexpr int kGlobalCampWarLevel = 40;

// A gate that stays shut tells the player why.

bool passes(bool condition, const std::string& refusal) {
    if (!condition) showTips(refusal);
    return condition;
}

// Reaching the level exactly is enough. It differs from featureOpensAt() only in the wording of
// the refusal.
bool activityOpensAt(int level) {
    return passes(PlayerData::get().level >= level, getLang("活动%d级开启", level));
}

bool featureOpensAt(int level) {
    return passes(PlayerData::get().level >= level, getLang("该功能%d级开启", level));
}

// Turns a level into a function without parameters, because Steps::gate is a plain function
// pointer and cannot carry a value.
template <int level>
bool levelGate() {
    return featureOpensAt(level);
}

// Uses the same level as getActivityTips(), so the captain types that have a red dot do not show
// it before their gate opens.
bool captainsOpen() {
    return activityOpensAt(CaptainData::CAPTAIN_OPEN_LEVEL);
}

bool expeditionOpen() {
    return activityOpensAt(ExpeditionData::getMinLevel());
}

bool worldBossOpen() {
    const WorldBossTemplate& boss = WorldBossTemplate::findOrBlank(1);
    // With an opening day of 7, a server in its day 5 gives 2 and is refused; from day 7 on the
    // result is 0 or less and passes.
    const int daysToGo = boss.openday - PlayerData::get().getServerStartDays();
    // The level is tested first and a refusal ends the expression, so the player sees one tip and
    // not two.
    return featureOpensAt(boss.minlevel) && passes(daysToGo <= 0, getLang("%d天后开启", daysToGo));
}

bool peakTournamentOpen() {
    return passes(ModeSchedule::get().isPeakTournamentEnabled(), getLang("活动暂未开启"));
}

bool firstRechargeUnclaimed() {
    return passes(!ActivityData::get()._dataFlag.first_recharge(), getLang("您已领取了本次首充豪礼奖励"));
}

// Sends one empty request of each type, in the order given. An instance such as ask<A, B> is a
// plain function that fits the `before` and `after` steps.
template <class... Requests>
void ask() {
    (sendRequest(Requests{}), ...);
}

// The type is a template argument so that the function can still serve as a step without
// parameters. It must be the type of the case that uses it, or the ranking of another activity
// would be requested.
template <class Request, int type>
void askWithRanking() {
    ask<Request>();
    ActivityTimers::requestRanking(type, {});
}

// Asks only while one of the two lists is empty. Once both are filled, opening the screen again
// sends nothing and shows the data already held.
void askForStreak() {
    const pb::DseRechargeEverydayData& streak = RechargeActivities::get()._rechargeEverydayData;
    if (streak.rechargelist().empty() || streak.rewardlist().empty()) ask<pb::DceRechargeEverydayData>();
}

// A null pointer means that the step is left out. The entries below name these fields in
// designated initialisers, which must follow the order of declaration: gate, before, after.
struct Steps {
    bool (*gate)() = nullptr;
    // The requests around the opening.
    void (*before)() = nullptr;
    void (*after)() = nullptr;
};

// Describes an opening without performing it: openView() decides whether and when to call what is
// in here.
struct Entry {
    /// False in a build that lacks the screen.
    bool present = false;
    // A std::function and not a plain pointer, because it has to hold the route or event that it
    // opens.
    std::function<void()> open;
    Steps steps{};
};

// Whether the build has the screen is looked up each time an entry is made. The route is copied
// into the function, so the entry does not depend on the argument's lifetime.
template <class Route>
Entry screen(Route route, Steps steps = {}) {
    return {canOpen<Route>(), [route] { open(route); }, steps};
}

// Counts as present in every build, since posting an event needs no screen here. It has no steps,
// so the types that use it open without a gate or a request.
template <class Event>
Entry announcement(Event event) {
    return {true, [event] { postEvent(event); }};
}

/// The main menu answers the event with the welfare centre's first-recharge page.
Entry firstRechargeGift(Steps steps = {}) {
    return {canOpen<route::Welfare>(), [] { postEvent(event::Activity_OpenView{WelfareId::TYPE_FIRSTRECHARGE}); },
            steps};
}

// Takes two events: Enter for a war that is running and ShowEntrance for the time between wars.
template <class Enter, class ShowEntrance>
Entry campWar(bool crossServer, Steps steps) {
    const auto enter = [crossServer] {
        // Evaluated when the player opens the activity, not when the entry is made, so it goes by
        // the state of the war at that moment.
        ModeSchedule::get().isCampWarRunning(crossServer) ? postEvent(Enter{}) : postEvent(ShowEntrance{});
    };
    return {ModeSchedule::get().hasCampWar(), enter, steps};
}

// Making an entry runs no gate, sends no request and shows no tip, so canOpenView() can use it
// just to look. A new type needs a case here, or openView() ignores it and canOpenView() gives
// false.
std::optional<Entry> entryOf(int type) {
    switch (type) {
        case Type::TYPE_POINT_EXCHANGE:
            // A `before` request goes out ahead of the screen's opening, an `after` request behind
            // it. Moving a request from one to the other changes that order.
            return screen(route::LA_PointExchange{}, {.before = ask<pb::DceSuperExchangeData>});
        case Type::TYPE_CONTINUSOUS: return screen(route::LA_ContinusousSignIn{}, {.after = ask<pb::DceTurnoverData>});
        case Type::TYPE_CHARGE_REBATE: return screen(route::LA_ChargeRebate{});
        case Type::TYPE_LIMIT_TANK:
            return screen(route::LA_LimitTank{},
                          {.after = askWithRanking<pb::DceLimitTankData, Type::TYPE_LIMIT_TANK>});
        case Type::TYPE_BOXEXCHANGE: return screen(route::LA_BoxExchange{}, {.after = ask<pb::DceBoxExchangeData>});
        case Type::TYPE_CONSUMBER_REBATE:
            return screen(route::LA_ExpenseReturn{}, {.after = ask<pb::DceCostRewardData>});
        case Type::TYPE_LUCKY_CAT: return screen(route::LA_LuckyCat{}, {.after = ask<pb::DceLuckyCatData>});
        case Type::TYPE_SUPER_DOUBLE: return screen(route::LA_SuperDouble{});
        case Type::TYPE_BIG_WHEEL: return screen(route::LA_BigWheel{}, {.after = ask<pb::DceLuckyWheelData>});
        case Type::TYPE_RECHARGE_FEAST: return screen(route::LA_RechargeFeast{});
        case Type::TYPE_SEVENFESTIVAL: return screen(route::LA_SevenFestival{}, {.after = ask<pb::DceSevenDaysData>});
        case Type::TYPE_REDPAPERFLY: return screen(route::LA_RedPaperBagFly{}, {.after = ask<pb::DceMoneyFlyData>});
        case Type::TYPE_WOLF_CAVE: return screen(route::LA_WolfCave{});
        case Type::TYPE_ARMOR_ARSENAL:
            return screen(route::LA_ArmorArsenal{},
                          {.after = askWithRanking<pb::DceRealArsenalData, Type::TYPE_ARMOR_ARSENAL>});
        case Type::TYPE_SUPPLYDOUBLE: return screen(route::LA_SupplyDouble{});
        case Type::TYPE_WishingTree: return screen(route::LA_ChristmasTree{});
        case Type::TYPE_TreasureExchange: return screen(route::LA_ChristmasTrade{});
        case Type::TYPE_CRAZYDOUBLE: return screen(route::LA_CrazyDoule{});
        case Type::TYPE_SHOP: return screen(route::LA_Shop{});
        // Shares its route with TYPE_DOUBLE_Exp; the number tells the two apart.
        case Type::TYPE_DOUBLE_Campaign: return screen(route::LA_CampaignDouble{1});
        case Type::TYPE_CAPTAINEXCHANGE:
            return screen(route::LA_CaptainExchange{},
                          {.gate = captainsOpen, .before = ask<pb::DceCaptainExchangeData>});
        case Type::TYPE_LIMIT_CAPTAIN:
            return screen(
                route::LA_LimitCaptain{},
                {.gate = captainsOpen, .after = askWithRanking<pb::DceLimitCaptainData, Type::TYPE_LIMIT_CAPTAIN>});
        case Type::TYPE_CRAZY_DISCOUNT: return screen(route::LA_CrazyDiscount{});
        case Type::TYPE_GETGIFT_CHARGE:
            return screen(route::LA_ChargeGetNiceGift{}, {.before = ask<pb::DceDailyRechargeData>});
        case Type::TYPE_GETGIFT_WECHAT: return screen(route::LA_ConcernsGetGift{});
        case Type::TYPE_TRUMPCAPTAIN: return screen(route::LA_TrumpCaptain{}, {.gate = captainsOpen});
        case Type::TYPE_SHOP_SALE: return screen(route::LA_ShopSale{});
        case Type::TYPE_DAILYORANGETANK: return screen(route::LA_DailyOrange{1});
        // The same route as for TYPE_DAILYORANGETANK with another number, but this one is also
        // held back until captains are open.
        case Type::TYPE_DAILYORANGECAPTAIN: return screen(route::LA_DailyOrange{2}, {.gate = captainsOpen});
        case Type::TYPE_GUILDREDPACKET: return screen(route::LA_GuildRedPacketActivity{});
        case Type::TYPE_PARADETANK: return screen(route::LA_ParadeTank{});
        case Type::TYPE_DOUBLE_Exp: return screen(route::LA_CampaignDouble{2});
        // The route is given the type itself, and two requests follow the opening, the data before
        // the list.
        case Type::TYPE_OPEN_FIRE:
            return screen(route::LA_OpenFire{Type::TYPE_OPEN_FIRE},
                          {.after = ask<pb::DceTankFireData, pb::DceTankFireList>});
        case Type::TYPE_COSTSUPPLIES: return screen(route::LA_CostSupplies{}, {.before = ask<pb::DceCrazeDouble>});
        case Type::TYPE_EXPEDITION: return screen(route::LA_Expedition{}, {.gate = expeditionOpen});
        case Type::TYPE_SHOP_SPY: return screen(route::LA_TankDrop{});
        case Type::TYPE_SINGLE_RECHARGE:
            return screen(route::LA_SingleRecharge{}, {.after = ask<pb::DceSpecialSupplyData>});
        case Type::TYPE_RECHARGE_REBATE:
            return screen(route::LA_ChargeRebateReturn{}, {.after = ask<pb::DceRechargeMannersData>});
        case Type::TYPE_THINKSGB: return screen(route::LA_Thinksgb{});
        case Type::TYPE_RECHARGE_BETTER: return screen(route::LA_Recharge{});
        case Type::TYPE_DAILY_RECHARGE:
            return screen(route::LA_DailyRecharge{}, {.after = ask<pb::DceEveryDayChargeData>});
        case Type::TYPE_CHALLENGE: return screen(route::LA_Challenge{}, {.after = ask<pb::DceLimitFightData>});
        // Uses its own function in place of ask<>, because the request depends on what is already
        // loaded.
        case Type::TYPE_CONTINUSOUS_RECHARGE: return screen(route::LA_ContinusousCharge{}, {.after = askForStreak});
        case Type::TYPE_RECHARGE_RETURN:
            return screen(route::LA_ChargeReturn{}, {.after = ask<pb::DceRechargeRewardData>});
        case Type::TYPE_FIGHT_RANK: return screen(route::LA_FightRank{});
        case Type::TYPE_NEW_RECRUIT_CHARGE:
            return screen(route::LA_NewRecruitCharge{}, {.after = ask<pb::DceNewUserSpecialData>});
        case Type::TYPE_SEVENDAY_ACT: return screen(route::LA_SevenDay{});

        // Leads to the same page as TYPE_GET_REWARDS, but is refused once the first-recharge gift
        // has been claimed.
        case Type::TYPE_FIRST_RECHARGE: return firstRechargeGift({.gate = firstRechargeUnclaimed});
        case Type::TYPE_GET_REWARDS: return firstRechargeGift();
        case Type::TYPE_LOGIN_REWARD: return screen(route::ActivityLoginReward{});
        case Type::TYPE_GIVE_VIP: return screen(route::ActivityGiveVip{});
        // The doubled first recharge is bought on the VIP screen's recharge page.
        case Type::TYPE_GIVE_MONEY: return screen(route::Recharge{});

        case Type::TYPE_ANSWER: return screen(route::Answer{}, {.gate = levelGate<kQuizLevel>});
        case Type::TYPE_TOURNAMENT: return screen(route::Tournament{}, {.gate = levelGate<kTournamentLevel>});
        case Type::TYPE_Campwar:
            return campWar<event::Camp_War_Enter, event::Camp_War_Interface_Enter>(false,
                                                                                   {.gate = levelGate<kCampWarLevel>});
        // The `true` must go with the `_G` events: it selects which war's running state decides
        // between them.
        case Type::TYPE_GlobalCampwar:
            return campWar<event::Camp_War_Enter_G, event::Camp_War_Interface_Enter_G>(
                true, {.gate = levelGate<kGlobalCampWarLevel>});
        case Type::TYPE_WorldBoss: return screen(route::WorldBoss{}, {.gate = worldBossOpen});
        case Type::TYPE_GuildWar: return announcement(event::MenuOpt_OpenView{MenuView::guildWar});
        case Type::TYPE_GlobalArena: return screen(route::GlobalArenaMain{});
        case Type::TYPE_GlobalAll: return announcement(event::GlobalAcitiviy_Icon_Toggle{});
        case Type::TYPE_GlobalPeak: return screen(route::GlobalTournament{}, {.gate = peakTournamentOpen});
        // No entry, which differs from an entry whose screen is absent: openView() passes over the
        // first in silence and shows a tip for the second.
        default: return std::nullopt;
    }
}

}  // namespace

void LimitActivityManager::init() {
    registerEventListener<event::LimitActivity_OpenView>(
        [this](const event::LimitActivity_OpenView& request) { openView(request.type); });
    // This event follows each rebuild of the open records, so the end times are worked out from
    // the new ones.
    registerEventListener<event::LimitActivity_UpdateData>([this] { calculateEndTimes(); });
    // A claimed VIP gift moves the wait on to the next one at once, not only when the switches come again.
    registerEventListener<event::Activity_UpdateDetailData>([this] { updateGiveVipTime(); });
}

// Tells whether the build can show the activity, not whether this player may enter: at level 5 the
// quiz can still give true although its gate asks for level 12. No gate is run, so no tip appears.
bool LimitActivityManager::canOpenView(int type) {
    const std::optional<Entry> entry = entryOf(type);
    return entry && entry->present;
}

void LimitActivityManager::openView(int type) {
    // The flag is shared by all types. After one opening at 0 seconds, a request for another type
    // at 0.2 is dropped and one at 0.4 goes through.
    if (std::exchange(_isOpenFlag, true)) return;
    Scheduler::get().scheduleOnce([this] { _isOpenFlag = false; }, kDebounceSeconds);
    // Noted before the checks, so a click counts even if the gate then refuses or the screen is
    // absent.
    setActClickList(type);

    const std::optional<Entry> entry = entryOf(type);
    // The gate runs before the test for the screen, so a player below the level reads about the
    // level even in a build without the screen. The gate has shown its own tip by the time this
    // returns.
    if (!entry || (entry->steps.gate && !entry->steps.gate())) return;
    if (!entry->present) return showTips(getLang("功能暂未开放"));
    const bool isLoginGift = type == TYPE_LOGIN_REWARD || type == TYPE_GIVE_VIP;
    // The insertion is both test and record: a login gift whose type is already in the list does
    // not open again. It comes after the other checks, so a refused attempt does not use up the
    // opening.
    if (isLoginGift && !_openList.insert(type).second) return;

    // From here on nothing can refuse, so requests are sent only for an activity that really is
    // opened.
    if (entry->steps.before) entry->steps.before();
    entry->open();
    if (entry->steps.after) entry->steps.after();
}

}  // namespace zorvy
