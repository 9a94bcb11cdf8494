/*
 * Builds the list of design tables that the game loads and checks. Each row type becomes a
 * TableEntry through entry(), which records the type and the address of its load function without
 * calling it, so building the list reads no table. allTables() collects the entries in groups by
 * subject and then sorts them with loadsBefore(), so the groups have no effect on the result. A
 * new table needs its header included here and one push_back in a group.
 */
#include "tables/AllTables.h"

#include <strings.h>

#include <algorithm>

#include "tables/ArenaTables.h"
#include "tables/CampWarTables.h"
#include "tables/CampaignTables.h"
#include "tables/CaptainTables.h"
#include "tables/CatalogueTables.h"
#include "tables/ChannelTables.h"
#include "tables/ChatTables.h"
#include "tables/ContestTables.h"
#include "tables/ConvoyTables.h"
#include "tables/CrewTables.h"
#include "tables/DiscountShopTables.h"
#include "tables/DrawTables.h"
#include "tables/DrawWeightTables.h"
#include "tables/EventActivityTables.h"
#include "tables/ExchangeTables.h"
#include "tables/ExpeditionTables.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/GlobalArenaTables.h"
#include "tables/GuardTables.h"
#include "tables/GuildTables.h"
#include "tables/GuildWarTables.h"
#include "tables/HomeTables.h"
#include "tables/ItemTables.h"
#include "tables/LimitShopTables.h"
#include "tables/LuckActivityTables.h"
#include "tables/MedalTables.h"
#include "tables/MessageTables.h"
#include "tables/NameTables.h"
#include "tables/NpcTables.h"
#include "tables/PartsTables.h"
#include "tables/PeakTables.h"
#include "tables/PlayerTables.h"
#include "tables/PlunderTables.h"
#include "tables/ProductTables.h"
#include "tables/QuizTables.h"
#include "tables/RankRewardTables.h"
#include "tables/RechargeActivityTables.h"
#include "tables/ReminderTables.h"
#include "tables/ResearchTables.h"
#include "tables/RewardTables.h"
#include "tables/ServerGroupTables.h"
#include "tables/SettingTables.h"
#include "tables/SevenDayTables.h"
#include "tables/ShipTables.h"
#include "tables/ShopTables.h"
#include "tables/SkillTables.h"
#include "tables/SpendingActivityTables.h"
#include "tables/TaskTables.h"
#include "tables/TextTables.h"
#include "tables/TipsTables.h"
#include "tables/VipTables.h"
#include "tables/WelfareTables.h"
#include "tables/WorkshopTables.h"
#include "tables/WorldBossTables.h"

namespace zorvy {
namespace {

// Row must have a static rowType() and a static loaded() that returns a const LoadedTable&. Types
// that share a base, such as the two camp-war maps, still get entries of their own, because each
// passes itself as Row down to Table.
template <class Row>
TableEntry entry() {
    return {Row::rowType(), &Row::loaded};
}

// Compares without regard to letter case, which matters for names such as FuncswiTemplate and
// FuncswitchTemplate: after "funcswit" the letters are "e" and "c", so the first loads earlier,
// while a plain comparison would set "T" against "t" and reverse them. The test must stay a strict
// "> 0", since std::ranges::sort needs a comparison that is false for equal names. Both name()
// results live until strcasecmp returns, so the pointers stay valid during the call.
bool loadsBefore(const TableEntry& left, const TableEntry& right) {
    return strcasecmp(left.type.name().c_str(), right.type.name().c_str()) > 0;
}

}  // namespace

// The list is built anew on each call and returned by value, so a caller may reorder or filter its
// own copy. Nothing here removes duplicates: a type pushed twice would come out as two
// neighbouring entries.
std::vector<TableEntry> allTables() {
    std::vector<TableEntry> tables;

    // The maps and patrols of the camp war; its other tables form a later group. The neighbour
    // lists of both maps refer to CampBattleMapDataTemplate, so the cross-server map has to use
    // the port ids of the one-server map.
    tables.push_back(entry<CampBattleMapDataTemplate>());
    tables.push_back(entry<GlobalCampBattleMapDataTemplate>());
    tables.push_back(entry<CampBattleNPCDataTemplate>());

    // ArenaScoreDataTemplate::ofPlace() takes the first row whose rank is not below the place, so
    // its rows must come in ascending rank: with ranks 1, 2 and 5, place 4 gets the row of 5. It
    // also needs a row with key 1000000, which serves places from 10000 on and those past the last
    // row.
    tables.push_back(entry<ArenaScoreDataTemplate>());
    tables.push_back(entry<OreRobCostTemplate>());

    // Names with a common beginning stay together after the sort, so these join the three
    // GlobalArena tables pushed further down: GlobalArenaWorshipTemplate comes first and
    // GlobalArenaBaseDataTemplate last.
    tables.push_back(entry<GlobalArenaDataTemplate>());
    tables.push_back(entry<GlobalArenaLevelDataTemplate>());
    tables.push_back(entry<GlobalArenaGradeTemplate>());
    tables.push_back(entry<GlobalArenaRankTemplate>());
    tables.push_back(entry<GlobalArenaRatioTemplate>());
    tables.push_back(entry<GlobalArenaNpcTeamTemplate>());
    tables.push_back(entry<GlobalArenaBattlecdCostTemplate>());
    tables.push_back(entry<GlobalArenaWorshipTemplate>());

    // The ArmygroupBoss tables sort under "a" and so end up far behind the Guild ones, although
    // they are pushed together here.
    tables.push_back(entry<GuildTemplate>());
    tables.push_back(entry<GuildContributeTemplate>());
    tables.push_back(entry<GuildscienceTemplate>());
    tables.push_back(entry<GuildsciencedataTemplate>());
    tables.push_back(entry<ArmygroupBossTemplate>());
    tables.push_back(entry<ArmygroupBossGiftTemplate>());
    tables.push_back(entry<ArmygroupBossLevelTemplate>());
    tables.push_back(entry<GuildRedPacketDailyTemplate>());
    tables.push_back(entry<GuildRedPacketGiveTemplate>());

    // Three more GlobalGuildBattle tables, the player-rank, guild-rank and match awards, are
    // pushed with the broadcasts and displays.
    tables.push_back(entry<GlobalGuildBattleBaseDataTemplate>());
    tables.push_back(entry<GlobalGuildBattleDataTemplate>());
    tables.push_back(entry<GlobalGuildBattleRegionDataTemplate>());
    tables.push_back(entry<GlobalGuildBattleNPCDataTemplate>());
    tables.push_back(entry<GlobalGuildBattleMoraleDataTemplate>());
    tables.push_back(entry<GlobalGuildBattleStarDataTemplate>());
    tables.push_back(entry<GlobalGuildBattleWorshipTemplate>());

    // RechargeExchangeTemplate is not in this group but with the other exchange tables near the
    // end.
    tables.push_back(entry<SpecialsupplyTemplate>());
    tables.push_back(entry<NewuserspecialTemplate>());
    tables.push_back(entry<HappychargeTemplate>());
    tables.push_back(entry<HappychargeawardTemplate>());
    tables.push_back(entry<RechargeRewardTemplate>());
    tables.push_back(entry<RechargeGiftTemplate>());
    tables.push_back(entry<RechargeConfigTemplate>());
    tables.push_back(entry<EverydaychargeTemplate>());
    tables.push_back(entry<RechargeEverydayTemplate>());
    tables.push_back(entry<RechargeMannersTemplate>());
    tables.push_back(entry<SpecialRechargeTemplate>());
    tables.push_back(entry<FakeRechargeTemplate>());
    tables.push_back(entry<FakeRechargeTimeTemplate>());
    tables.push_back(entry<CostRewardTemplate>());

    // FuncswiTemplate and FuncswitchTemplate are two separate row types, and both have to be
    // listed.
    tables.push_back(entry<SevenDaysNameTemplate>());
    tables.push_back(entry<SevenDaysTemplate>());
    tables.push_back(entry<SevenDayEventTemplate>());
    tables.push_back(entry<SevenDayShopTemplate>());
    tables.push_back(entry<LimitFightTemplate>());
    tables.push_back(entry<LimitRankPointsAwardTemplate>());
    tables.push_back(entry<LimitRankRankAwardTemplate>());
    tables.push_back(entry<ActivityEngineerScoreTemplate>());
    tables.push_back(entry<QuestionRankTemplate>());
    tables.push_back(entry<FuncswiTemplate>());
    tables.push_back(entry<FuncswitchTemplate>());

    // The awards of the slot machine and the ranks and display of the parade are pushed with the
    // broadcasts and displays below.
    tables.push_back(entry<SlotMachineTemplate>());
    tables.push_back(entry<LuckyWheelRewardTemplate>());
    tables.push_back(entry<TurnoverTemplate>());
    tables.push_back(entry<LuckycatTemplate>());
    tables.push_back(entry<WishingTreePrizeTemplate>());
    tables.push_back(entry<ParadeTankTemplate>());
    tables.push_back(entry<TomorrowgiveTemplate>());
    tables.push_back(entry<ParadeDataTemplate>());

    // DiscountRankAwardTemplate and DiscountAwardTemplate belong to the broadcast and display
    // group instead.
    tables.push_back(entry<DiscountShopItemTemplate>());
    tables.push_back(entry<DiscountRefreshTemplate>());
    tables.push_back(entry<DiscountRangeTemplate>());
    tables.push_back(entry<LimitShopTemplate>());
    tables.push_back(entry<LimitShopRefreshTemplate>());
    tables.push_back(entry<LimitShopViewTemplate>());

    tables.push_back(entry<ShopDataTemplate>());
    tables.push_back(entry<ShopdiscountTemplate>());
    tables.push_back(entry<BuyOilDataTemplate>());
    tables.push_back(entry<GoldSupplyDataTemplate>());
    tables.push_back(entry<SupplyVipTemplate>());
    tables.push_back(entry<VipCompenTemplate>());
    tables.push_back(entry<WeaponryTemplate>());

    // VipRewardTemplate is one of several Vip tables spread over the groups; VipCompenTemplate,
    // VipGiftBlingBlingTemplate and VipTemplate are pushed elsewhere in this function.
    tables.push_back(entry<LevelRewardTemplate>());
    tables.push_back(entry<SignInRewardTemplate>());
    tables.push_back(entry<MonthRewardTemplate>());
    tables.push_back(entry<VipRewardTemplate>());
    tables.push_back(entry<FirstRechargeTemplate>());
    tables.push_back(entry<LoginVipTemplate>());
    tables.push_back(entry<GrowUpPlanTemplate>());
    tables.push_back(entry<MonthSignInTemplate>());
    tables.push_back(entry<InvitersPointsRewardTemplate>());
    tables.push_back(entry<RecruitPrizePointsTemplate>());

    tables.push_back(entry<AreaDataTemplate>());
    tables.push_back(entry<CampaignDataTemplate>());
    tables.push_back(entry<StageDataTemplate>());
    tables.push_back(entry<StageSpecialDataTemplate>());
    tables.push_back(entry<StageDataStarRewardTemplate>());
    tables.push_back(entry<StageSpecialDataRewardTemplate>());
    tables.push_back(entry<FirstDropTemplate>());
    tables.push_back(entry<PlayGameStageDataTemplate>());

    tables.push_back(entry<ExpeditionBaseDataTemplate>());
    tables.push_back(entry<ExpeditionTreasureTemplate>());
    tables.push_back(entry<ExpeditionBuffTemplate>());
    tables.push_back(entry<ExpeditionBuffGroupTemplate>());
    tables.push_back(entry<ExpeditionDifficultyTemplate>());
    tables.push_back(entry<ExpeditionRandomRangeTemplate>());

    // Kept apart from the earlier GlobalArena group only in this source; the sort merges the two.
    tables.push_back(entry<GlobalArenaBaseDataTemplate>());
    tables.push_back(entry<GlobalArenaRefreshTemplate>());
    tables.push_back(entry<GlobalArenaVictoryTemplate>());

    tables.push_back(entry<ContestTimeTemplate>());
    tables.push_back(entry<ContestRewardTemplate>());
    tables.push_back(entry<PeakArenaRankRewardTemplate>());
    tables.push_back(entry<PeakArenaBaseDataTemplate>());
    tables.push_back(entry<PeakArenaStarDayTemplate>());
    tables.push_back(entry<PeakArenaAwarShowTemplate>());
    tables.push_back(entry<PeakArenaWorshipTemplate>());
    tables.push_back(entry<ArenaNPCDataTemplate>());

    // OreRobCostTemplate, the price of the day's searches, is pushed with ArenaScoreDataTemplate,
    // whose header it shares.
    tables.push_back(entry<OreRobNPCDataTemplate>());
    tables.push_back(entry<RobNPCDataTemplate>());
    tables.push_back(entry<OreRobLevelLimitTemplate>());
    tables.push_back(entry<RobberyLevelLimitTemplate>());
    tables.push_back(entry<OreRobServerTemplate>());

    tables.push_back(entry<GlobalServerDataTemplate>());

    // These three head the sorted list, since no other name here sorts after "WorldBoss".
    // WorldBossTemplate is the first entry, then the levels, then the gifts.
    tables.push_back(entry<WorldBossTemplate>());
    tables.push_back(entry<WorldBossLevelTemplate>());
    tables.push_back(entry<WorldBossGiftTemplate>());

    tables.push_back(entry<DefenceStageDataTemplate>());
    tables.push_back(entry<DefenceStageRewardDataTemplate>());

    // QuestionRankTemplate is pushed with the seven-day and limited events.
    tables.push_back(entry<QuestionLibDataTemplate>());
    tables.push_back(entry<QuestionAnswerDataTemplate>());

    // The rest of the camp war. One-server and cross-server types share base templates for the
    // map, morale, settings and first-attack merit, so a column added to such a base has to be
    // present in the data of both. The cross-server types sort under "g" and load before their
    // one-server counterparts.
    tables.push_back(entry<CampBattleMoraleDataTemplate>());
    tables.push_back(entry<GlobalCampBattleMoraleDataTemplate>());
    tables.push_back(entry<GlobalCampBattleBuffDataTemplate>());
    tables.push_back(entry<GlobalCampBattleWinningDataTemplate>());
    tables.push_back(entry<CampBattleBaseDataTemplate>());
    tables.push_back(entry<GlobalCampBattleBaseDataTemplate>());
    tables.push_back(entry<CampBattleBuffDataTemplate>());
    tables.push_back(entry<CampBattleWinningDataTemplate>());
    tables.push_back(entry<CampBattleLimitScoreDataTemplate>());
    tables.push_back(entry<GlobalCampBattleLimitScoreDataTemplate>());
    tables.push_back(entry<CampBattleScoreDataTemplate>());
    tables.push_back(entry<GlobalCampBattleLevelDataTemplate>());
    tables.push_back(entry<GlobalCampBattleScoreDataTemplate>());

    // CashDataTemplate is the product row that an Order carries; YijieAndroidHelper::buy() takes
    // price, name and count from its cash, temp1 and temp3.
    tables.push_back(entry<ChannelIDTemplate>());
    tables.push_back(entry<PlayerConnectTemplate>());
    tables.push_back(entry<CashDataTemplate>());
    tables.push_back(entry<MessageTemplate>());

    // EngineerRndDataTemplate and EngineerSpecialDataTemplate are pushed further down, next to the
    // captains' recruit table.
    tables.push_back(entry<EngineerDataTemplate>());
    tables.push_back(entry<RandomShopDataTemplate>());
    tables.push_back(entry<RandomShopRefreshTemplate>());

    tables.push_back(entry<ItemTemplate>());
    tables.push_back(entry<VirtualDataTemplate>());
    tables.push_back(entry<RecyleExchangeTemplate>());

    // A mixed group: besides broadcasts and mails it holds award and display tables of events
    // whose main tables stand in other groups.
    tables.push_back(entry<BroadcastTemplate>());
    tables.push_back(entry<SystembroadcastTemplate>());
    tables.push_back(entry<ParadeRankTemplate>());
    tables.push_back(entry<RealArsenalTemplate>());
    tables.push_back(entry<SlotMachineAwardTemplate>());
    tables.push_back(entry<LimitTankTemplate>());
    tables.push_back(entry<LimitCaptainTemplate>());
    tables.push_back(entry<DiscountRankAwardTemplate>());
    tables.push_back(entry<DiscountAwardTemplate>());
    tables.push_back(entry<RealArsenalDisplayTemplate>());
    tables.push_back(entry<WolfViewDisplayTemplate>());
    tables.push_back(entry<TrumpCaptainViewDisplayTemplate>());
    tables.push_back(entry<ParadeViewDisplayTemplate>());
    tables.push_back(entry<GlobalGuildBattlePlayerRankAwardTemplate>());
    tables.push_back(entry<GlobalGuildBattleGuildRankAwardTemplate>());
    tables.push_back(entry<GlobalGuildBattleMatchAwardTemplate>());
    tables.push_back(entry<FakeBroadcastNameTemplate>());
    tables.push_back(entry<MailDataTemplate>());
    tables.push_back(entry<LevelMailTemplate>());

    // LevelDataTemplate supplies the gold for activeness chests without a gift, through
    // ActivenessGold_1 and ActivenessGold_2.
    tables.push_back(entry<LevelDataTemplate>());
    tables.push_back(entry<MilitaryRankTemplate>());
    tables.push_back(entry<MilitaryRightsTemplate>());
    tables.push_back(entry<NextFunctionTemplate>());
    tables.push_back(entry<HeadFrameTemplate>());
    tables.push_back(entry<LevelCompenTemplate>());

    tables.push_back(entry<GiftDataTemplate>());
    tables.push_back(entry<AchievementGiftDataTemplate>());
    tables.push_back(entry<DropDataTemplate>());
    tables.push_back(entry<VipGiftBlingBlingTemplate>());

    tables.push_back(entry<GlobalConfTemplate>());
    tables.push_back(entry<ChatServerTemplate>());
    tables.push_back(entry<ChatCostTemplate>());
    tables.push_back(entry<ChatLimitTemplate>());
    tables.push_back(entry<TalkDataTemplate>());
    tables.push_back(entry<FriendLevelLimitTemplate>());

    // A row of ActivenessRewardTemplate with reward 0 has its gold in LevelDataTemplate instead:
    // activenessRewards() gives chest 1 ActivenessGold_1, and chests 2 and 3 both
    // ActivenessGold_2. Such a chest needs both tables loaded. AchievementDataTemplate has the
    // lowest name of the list, so it comes out last.
    tables.push_back(entry<DailyMissionTemplate>());
    tables.push_back(entry<ActivenessRewardTemplate>());
    tables.push_back(entry<AchievementDataTemplate>());

    tables.push_back(entry<CheckNameDataTemplate>());
    tables.push_back(entry<NamePlayerDataTemplate>());
    tables.push_back(entry<ChatIllegalWordTemplate>());
    tables.push_back(entry<ExplainTemplate>());
    tables.push_back(entry<GuideNpcTalkTemplate>());
    tables.push_back(entry<HelpTemplate>());
    tables.push_back(entry<HelpTxtTemplate>());
    tables.push_back(entry<AwardCenterDataTemplate>());
    tables.push_back(entry<GuidebookTemplate>());

    // The tank tables of the parade and of the limited event are pushed with their events, not
    // here.
    tables.push_back(entry<TankDataTemplate>());
    tables.push_back(entry<TankCollectDataTemplate>());
    tables.push_back(entry<SpecialshipTemplate>());
    tables.push_back(entry<TankPieceDataTemplate>());
    tables.push_back(entry<TankChargeDataTemplate>());
    tables.push_back(entry<TankChargeCountDataTemplate>());
    tables.push_back(entry<TankUpgradeTemplate>());
    tables.push_back(entry<TankSaleDataTemplate>());
    tables.push_back(entry<TrainDataTemplate>());
    tables.push_back(entry<SpecialTankTemplate>());
    tables.push_back(entry<GetTankTemplate>());
    tables.push_back(entry<PowerDataTemplate>());
    tables.push_back(entry<IllustratedHideTemplate>());

    // BuffDataTemplate is the target of buffType1 and buffType2 in both camp-war buff tables. It
    // sorts after them, so a reference cannot count on its target having come earlier in the list.
    tables.push_back(entry<SkillDataTemplate>());
    tables.push_back(entry<SkillClassDataTemplate>());
    tables.push_back(entry<SkillProfDataTemplate>());
    tables.push_back(entry<BuffDataTemplate>());
    tables.push_back(entry<EffectDataTemplate>());

    tables.push_back(entry<NpcDataTemplate>());
    tables.push_back(entry<FirstBattleCampDataTemplate>());
    tables.push_back(entry<FirstBattleShipDataTemplate>());
    tables.push_back(entry<FirstBattleRoundDataTemplate>());

    // CaptainRecruitRndDataTemplate and CaptainExchangeTemplate are pushed further down, the
    // second with the exchanges.
    tables.push_back(entry<CaptainDataTemplate>());
    tables.push_back(entry<CaptainPieceDataTemplate>());
    tables.push_back(entry<CaptainChargeDataTemplate>());
    tables.push_back(entry<CaptainChargeCountTemplate>());
    tables.push_back(entry<CaptainRetireDataTemplate>());
    tables.push_back(entry<CaptainUpgradeDataTemplate>());
    tables.push_back(entry<CaptainRecruitDataTemplate>());
    tables.push_back(entry<SpecialCaptainTemplate>());
    tables.push_back(entry<GetCaptainTemplate>());

    tables.push_back(entry<CrewDataTemplate>());
    tables.push_back(entry<CrewPiecesDataTemplate>());
    tables.push_back(entry<CrewSpecialityDataTemplate>());
    tables.push_back(entry<CrewSpecialityRndDataTemplate>());
    tables.push_back(entry<CrewSpecialityValueRndDataTemplate>());
    tables.push_back(entry<CrewStyleTemplate>());
    tables.push_back(entry<CrewTitleDataTemplate>());
    tables.push_back(entry<CrewUpgradeDataTemplate>());
    tables.push_back(entry<CrewRefreshCostTemplate>());

    // Letter case would matter here too: the sorted order is PartsUpgradeDataTemplate,
    // PartsUpgradeCriDataTemplate, PartsTemplate, PartsSetTemplate, PartspiecesTemplate,
    // PartAugmentTemplate. A plain comparison would put PartspiecesTemplate first, because
    // lower-case letters rank above capitals.
    tables.push_back(entry<PartsTemplate>());
    tables.push_back(entry<PartsUpgradeDataTemplate>());
    tables.push_back(entry<PartAugmentTemplate>());
    tables.push_back(entry<PartspiecesTemplate>());
    tables.push_back(entry<PartsUpgradeCriDataTemplate>());
    tables.push_back(entry<PartsSetTemplate>());

    tables.push_back(entry<MedalDataTemplate>());
    tables.push_back(entry<MedalexpDataTemplate>());
    tables.push_back(entry<MedalpiecesTemplate>());
    tables.push_back(entry<MedaldropDataTemplate>());
    tables.push_back(entry<MedalsalvageDataTemplate>());

    // In the sorted list WorkshopupgradeTemplate comes before WorkshopTemplate, as "u" ranks above
    // "t".
    tables.push_back(entry<WorkshopTemplate>());
    tables.push_back(entry<WorkshopupgradeTemplate>());
    tables.push_back(entry<WorkshopcenterTemplate>());
    tables.push_back(entry<WorkshopAchievementTemplate>());

    tables.push_back(entry<CaptainRecruitRndDataTemplate>());
    tables.push_back(entry<EngineerRndDataTemplate>());
    tables.push_back(entry<EngineerSpecialDataTemplate>());

    tables.push_back(entry<TalentTemplate>());
    tables.push_back(entry<TipsTemplate>());
    tables.push_back(entry<ScienceDataTemplate>());
    tables.push_back(entry<ExploitsDataTemplate>());

    tables.push_back(entry<VipTemplate>());

    // These share only the end of their names, so the sort scatters them, from
    // TreasureExchangeTemplate near the front to BoxExchangeTemplate near the back.
    tables.push_back(entry<SuperExchangeTemplate>());
    tables.push_back(entry<BoxExchangeTemplate>());
    tables.push_back(entry<CaptainExchangeTemplate>());
    tables.push_back(entry<RechargeExchangeTemplate>());
    tables.push_back(entry<TreasureExchangeTemplate>());

    // This alone fixes the load order, so a push_back may go into whichever group suits the
    // reader. Renaming a row type can move its place in the order. The sort is not stable, so two
    // names that differ only in letter case would have no fixed order between them.
    std::ranges::sort(tables, loadsBefore);
    return tables;
}

}  // namespace zorvy
