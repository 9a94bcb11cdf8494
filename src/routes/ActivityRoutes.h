// The screens that the activity entries of the main menu lead to. LimitActivityManager opens them.
#pragma once

namespace zorvy::route {

struct LA_PointExchange {};
struct LA_ContinusousSignIn {};
struct LA_ChargeRebate {};
struct LA_LimitTank {};
struct LA_BoxExchange {};
struct LA_ExpenseReturn {};
struct LA_LuckyCat {};
struct LA_SuperDouble {};
struct LA_BigWheel {};
struct LA_RechargeFeast {};
struct LA_SevenFestival {};
struct LA_RedPaperBagFly {};
struct LA_WolfCave {};
struct LA_ArmorArsenal {};
struct LA_SupplyDouble {};
struct LA_ChristmasTree {};
struct LA_ChristmasTrade {};
struct LA_CrazyDoule {};
struct LA_Shop {};
struct LA_CaptainExchange {};
struct LA_LimitCaptain {};
struct LA_CrazyDiscount {};
struct LA_ChargeGetNiceGift {};
struct LA_TrumpCaptain {};
struct LA_ShopSale {};
struct LA_GuildRedPacketActivity {};
struct LA_ParadeTank {};
struct LA_CostSupplies {};
struct LA_Expedition {};
struct LA_TankDrop {};
struct LA_SingleRecharge {};
struct LA_ChargeRebateReturn {};
struct LA_Thinksgb {};
struct LA_Recharge {};
struct LA_DailyRecharge {};
struct LA_Challenge {};
struct LA_ContinusousCharge {};
struct LA_ChargeReturn {};
struct LA_FightRank {};
struct LA_NewRecruitCharge {};
struct LA_SevenDay {};

struct LA_CampaignDouble {
    int kind = 1;  ///< 1 gold and drops, 2 experience
};

struct LA_DailyOrange {
    int kind = 1;  ///< 1 the ship, 2 the commander
};

struct LA_OpenFire {
    int activityType = 0;
};

/// The follow-for-gift notice.
struct LA_ConcernsGetGift {};
/// Where the points of recharge for gifts are spent.
struct LA_ChargeGoToCredits {};

/// The notice that a recharge has earned a gift, which reads `RechargeActivities::_limitChargeGiftCaptain`.
struct LA_ChargeGetNiceGiftFind {};

// The game modes that have their entry among the activities.
struct Answer {};
struct Tournament {};
struct GlobalTournament {};
struct WorldBoss {};
struct GlobalArenaMain {
    bool shop = false;  ///< opens on the exchange of its currency
};

}  // namespace zorvy::route
