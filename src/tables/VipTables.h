// The design table of VIP levels.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// The privileges of each VIP level, from level 0.
struct VipTemplate : Table<VipTemplate> {
    COLUMN(int, level);
    COLUMN(int, costCash);  ///< diamonds recharged in total to reach the level
    COLUMN(int, dayBuyOilCnt);
    COLUMN(int, dayCenterAddCnt);  ///< reinforced gold supplies a day
    COLUMN(int, dayCenterAddPer);  ///< their bonus, in 1/10000
    COLUMN(int, jjcgoumaicishu);   ///< arena purchases
    COLUMN(bool, autoShipUp);
    COLUMN(bool, autoPartUp);
    COLUMN(bool, autoTrainTen);
    COLUMN(bool, autoPartUpAll);
    COLUMN(bool, buyRefresh);
    COLUMN(bool, buyChance);
    COLUMN(bool, robTen);
    COLUMN(bool, spyFirstDiscount);
    COLUMN(bool, captionFirstDiscount);
    COLUMN(bool, campBattleTrustee);
    COLUMN(bool, globalcampBattleTrustee);
    COLUMN(bool, autoTask);
    COLUMN(bool, autoSupply);
    COLUMN(int, lostMorale);
    COLUMN(int, lostMoralless);
    COLUMN(int, addMoralLimit);
    COLUMN(int, freeRefresh);
    COLUMN(int, comeback);
    COLUMN(bool, autoCrewUp);
    COLUMN(bool, itemUseTen);
    COLUMN(bool, autoChestOpen);  ///< ten boxes at a time
    COLUMN(bool, autoFiftyOpen);  ///< fifty boxes at a time
    COLUMN(int, saodangcishu);    ///< campaign sweeps a day, -1 for unlimited
    COLUMN(int, autoExplore);     ///< medal exploring in batches: 1 ten, 2 fifty, 3 five hundred
    COLUMN(int, fiftySeniorExplore);
    COLUMN(int, AutoMedalUp);
    COLUMN(int, tankNumber);  ///< ships the harbour holds
    COLUMN(int, oilLimitAdd);
    COLUMN(std::string, content);  ///< the privileges in words, with a "%s" for each of `descValue`
    COLUMN(std::vector<std::string>, descValue);
    COLUMN(std::vector<std::string>, color);
    COLUMN(bool, bossauto);
    COLUMN(bool, autoCaptainUp);
    COLUMN(int, guildWarTimes);  ///< guild-war battles that may be bought
    COLUMN(int, fastsweeptankcap);
    COLUMN(int, globalArenabattletimes);
    COLUMN(int, openfiretimes);     ///< salutes a day in the gun-salute activity
    COLUMN(int, ExpShopFreeCount);  ///< free refreshes of the random shop
    COLUMN(int, RedCoinLimit);      ///< gold cap of the red-packet rebate
};

/// The compensation gift of each VIP level.
struct VipCompenTemplate : Table<VipCompenTemplate> {
    COLUMN(int, id);
    COLUMN(int, awardcenterID);  ///< the reason that the award centre gives
    COLUMN(int, giftID, refersTo("GiftDataTemplate", "id"));
};

}  // namespace zorvy
