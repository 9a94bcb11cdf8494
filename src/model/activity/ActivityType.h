#pragma once

namespace zorvy {

/// The numbers of the limited activities, and of the other entries that stand among them in the main menu. A type is
/// also the `group` of a function switch, so any other number may arrive.
struct ActivityType {
    enum : int {
        // Switched on by the server.
        TYPE_POINT_EXCHANGE = 1,
        TYPE_CONTINUSOUS = 2,  ///< the daily diamond flip
        TYPE_CHARGE_REBATE = 3,
        TYPE_LIMIT_TANK = 4,
        TYPE_BOXEXCHANGE = 5,
        TYPE_CONSUMBER_REBATE = 6,
        TYPE_LUCKY_CAT = 10,
        TYPE_SUPER_DOUBLE = 11,  ///< the slot machine
        TYPE_BIG_WHEEL = 12,
        TYPE_RECHARGE_FEAST = 13,
        TYPE_SEVENFESTIVAL = 17,
        TYPE_REDPAPERFLY = 18,
        TYPE_WOLF_CAVE = 20,
        TYPE_ARMOR_ARSENAL = 21,
        TYPE_SUPPLYDOUBLE = 27,
        TYPE_WishingTree = 28,
        TYPE_TreasureExchange = 29,
        TYPE_CRAZYDOUBLE = 31,
        TYPE_SHOP = 32,
        TYPE_FIRST_RECHARGE = 34,
        TYPE_DOUBLE_Campaign = 35,
        TYPE_CAPTAINEXCHANGE = 37,
        TYPE_LIMIT_CAPTAIN = 38,
        TYPE_CRAZY_DISCOUNT = 39,
        TYPE_GETGIFT_CHARGE = 40,
        TYPE_GETGIFT_WECHAT = 41,
        TYPE_TRUMPCAPTAIN = 42,  ///< general's glory
        TYPE_SHOP_SALE = 43,
        TYPE_DAILYORANGETANK = 44,
        TYPE_DAILYORANGECAPTAIN = 45,
        TYPE_GUILDREDPACKET = 46,
        TYPE_REALRENZHENG = 47,  ///< real-name verification
        TYPE_PARADETANK = 48,
        TYPE_DOUBLE_Exp = 49,
        TYPE_OPEN_FIRE = 51,  ///< the gun salute
        TYPE_COSTSUPPLIES = 52,
        TYPE_EXPEDITION = 53,
        TYPE_SHOP_SPY = 54,
        TYPE_SINGLE_RECHARGE = 55,
        TYPE_RECHARGE_REBATE = 56,  ///< the cumulative recharge
        TYPE_THINKSGB = 57,         ///< the thanks feedback
        TYPE_RECHARGE_BETTER = 58,  ///< the recharge crit
        TYPE_DAILY_RECHARGE = 59,

        // Running from the player's registration, or from the server's opening.
        TYPE_CHALLENGE = 100,
        TYPE_CONTINUSOUS_RECHARGE = 101,
        TYPE_RECHARGE_RETURN = 102,
        TYPE_FIGHT_RANK = 103,
        TYPE_NEW_RECRUIT_CHARGE = 104,
        TYPE_SEVENDAY_ACT = 105,
        kFirstStandingType = TYPE_CHALLENGE,
        kLastStandingType = TYPE_SEVENDAY_ACT,

        // The login gifts.
        TYPE_LOGIN_REWARD = 200,
        TYPE_GIVE_VIP = 201,

        // Game modes and other features.
        TYPE_ANSWER = 300,
        TYPE_TOURNAMENT = 301,
        TYPE_Campwar = 302,
        TYPE_GlobalCampwar = 303,
        TYPE_WorldBoss = 304,
        TYPE_GuildWar = 305,
        TYPE_GlobalArena = 306,
        TYPE_GlobalAll = 307,  ///< the submenu of cross-server events
        TYPE_GlobalPeak = 308,
        TYPE_GIVE_MONEY = 309,   ///< first recharge doubled
        TYPE_GET_REWARDS = 310,  ///< the first-recharge gift
    };
};

/// The groups of function switches that open like activities, but belong to other features.
struct SwitchGroup {
    enum : int { FiveStar = 23, WorldBoss = 33, InviteFriend = 36, SuperMonthCard = 50 };
};

/// The numbers of the welfare centre's standing activities, as claims and menu entries carry them.
struct WelfareId {
    enum : int {
        TYPE_NOONOIL = 1,  ///< in the menu, all three oil windows
        TYPE_EVENINGOIL = 2,
        TYPE_SIGNINREWARD = 3,
        TYPE_LEVELREWARD = 4,
        TYPE_VIPREWARD = 5,
        TYPE_STARTSERVER = 6,
        TYPE_FIRSTRECHARGE = 7,
        TYPE_MONTHLYSIGNIN = 8,
        TYPE_GROWUP = 9,
        kLoginShipGift = 10,
        kLoginVipGift = 11,
        TYPE_LATE_NIGHTOIL = 12,
        TYPE_INVITEFRIEND = 15,
        TYPE_EVALUATE = 99,
        TYPE_SUPER_MONTH_CARD = 101,
    };
};

}  // namespace zorvy
