// What the models hold once the real client has logged in to the sandbox, before any screen has asked for more.

#include "model/activity/ActivityData.h"
#include "model/activity/EventActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/arena/GrabTreasureData.h"
#include "model/arena/MineData.h"
#include "model/fleet/ExploitsData.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/ScienceData.h"
#include "model/fleet/TalentData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CrewData.h"
#include "model/gear/MedalData.h"
#include "model/gear/PartsData.h"
#include "model/gear/WorkShopData.h"
#include "model/guild/GuildBossManager.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/guild/GuildWarData.h"
#include "model/modes/ExpeditionData.h"
#include "model/modes/GlobalArenaData.h"
#include "model/modes/GuardManage.h"
#include "model/modes/PveData.h"
#include "model/modes/WorldBossData.h"
#include "model/player/BagData.h"
#include "model/player/MailData.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "tests/drive/JourneyTest.h"

namespace zorvy::drive {
namespace {

using testing::IsEmpty;
using testing::Not;

// Expects a finished login and changes nothing. A failed ASSERT leaves only this helper, so the
// test goes on with the checks of the other models.
void expectThePlayerAndTheFleet() {
    EXPECT_EQ(PlayerData::get().level, 80);
    EXPECT_GT(PlayerData::get().power, 0);
    EXPECT_THAT(BagData::get().getPropList(), Not(IsEmpty()));
    EXPECT_THAT(MailData::get().GetMailData(), Not(IsEmpty()));
    EXPECT_GT(TaskData::get().getGuardOilMaxStage(), 0);

    const FormationData::Team* line = FormationData::get().getTeamDataByFormationID();
    ASSERT_TRUE(line);
    // Counts only the ids for which the fleet has a tank, as a place in the line may hold an id
    // that leads to none. This also ties two models together: the formation has to name tanks that
    // TankInfo received.
    EXPECT_GE(std::ranges::count_if(*line, [](const std::string& id) { return TankInfo::get().getTankByID(id); }), 8);
    EXPECT_GT(IllustratedData::get().GetTankUnLockNum(), 0);
    EXPECT_GT(ScienceData::get().getLevel(Science::Ammo), 0);
    EXPECT_GT(ExploitsData::get().getMedal(), 0);
    EXPECT_THAT(TalentData::get().getTalentLevels(), Not(IsEmpty()));

    EXPECT_THAT(PartsData::get().getPartList(), Not(IsEmpty()));
    EXPECT_THAT(MedalData::get().getAllList(), Not(IsEmpty()));
    EXPECT_THAT(CaptainData::get().getEquipedCaptainList(), Not(IsEmpty()));
    EXPECT_THAT(CrewData::get().getAllTankCrewList(), Not(IsEmpty()));
    EXPECT_THAT(WorkShopData::get()._workShopData, Not(IsEmpty()));
}

// Most checks ask for more than a zero or an empty list, which is what a model would show if its
// message had not arrived. Exact numbers stand only where the sandbox's veteran is fixed, such as
// campaign 30.
void expectTheModes() {
    const PveData& campaign = PveData::get();
    EXPECT_EQ(campaign.getCamId(StageKind::Normal).campaign, 30);
    EXPECT_GT(campaign.getCamStar(StageKind::Normal, kFirstArea, 1).stars, 0);
    // An id above kNoEliteStage means that an elite stage is on record; a new player's equals it.
    EXPECT_GT(campaign._lastHardid, kNoEliteStage);
    EXPECT_EQ(ExpeditionData::get().getCurrIndex(), 1);
    EXPECT_GT(GuardManage::get().GuardData.curstage(), 1);
    // Its ranking stays empty until the boss comes up in the evening.
    EXPECT_GT(WorldBossData::get()._pkgInit.bosshpmax(), 0);
    EXPECT_GT(WorldBossData::get().getStep().secondsLeft, 0);

    // An empty message takes the place of arena data that did not arrive, so the check does not
    // read an empty optional.
    EXPECT_GT(ArenaManage::get().ownArenaData.value_or(pb::DseArenaData()).rank(), 0);
    EXPECT_THAT(GrabTreasureData::get().GetPartsListByType(GrabTreasureData::kMedalList), Not(IsEmpty()));
    EXPECT_TRUE(MineData::get().hasMine());
    EXPECT_GT(GlobalArenaData::get().getMineNumber(), 0);
    EXPECT_TRUE(GlobalArenaManager::get().isOpen());
}

// Needs the player's own data as well as the guild's, since the member list is searched for the
// userid that PlayerData holds.
void expectTheGuildAndTheActivities() {
    EXPECT_TRUE(GuildInfo::get().isOfficer());
    EXPECT_TRUE(GuildInfo::get().findMember(PlayerData::get().userid));
    // The guild boss waits for an officer to open it.
    EXPECT_FALSE(GuildBossManager::get().isGuildBossAttack());
    EXPECT_TRUE(GuildRedPacketData::get()._guildRedPacketDailyTips);
    // A season's registration opens on the veteran's first day.
    EXPECT_EQ(GuildWarData::get()._curStage, WARSTEP::JOIN);
    // Asks whether the field was sent at all, not what it holds; reading an absent one would
    // quietly give an empty message.
    EXPECT_TRUE(GuildWarData::get()._pkgGuildWarData.has_guilddata());

    EXPECT_GT(ActivityData::get()._dataFlag.signin(), 0);
    EXPECT_EQ(EventActivities::get()._sevenDayDatas.newssersevendate_size(), 7);
    EXPECT_TRUE(WorldBossData::isEnabledActivity());
    // One running activity is enough. The key of each entry is what the manager is asked about, so
    // the list and the manager have to agree on at least one.
    EXPECT_TRUE(std::ranges::any_of(LimitActivityData::get().GetLimitActivityData(), [](const auto& open) {
        return LimitActivityManager::get().isRunning(open.first);
    }));
}

using VeteranLoginTest = JourneyTest;
using NewPlayerLoginTest = JourneyTest;

// The sleep gives messages that arrive after the login step time to reach the models. The helpers
// open no screen, so what they read came with the login alone.
TEST_F(VeteranLoginTest, FillsEveryModel) {
    start({.player = sandbox::PlayerKind::Veteran, .framesPerSecond = 10});
    play("login\nsleep 3");
    expectThePlayerAndTheFleet();
    expectTheModes();
    expectTheGuildAndTheActivities();
}

// Goes through the guide and role creation before looking at the models. Many checks mirror those
// of the veteran and expect the opposite, which shows that the veteran's values come from the
// server and are not what a model holds anyway.
TEST_F(NewPlayerLoginTest, FillsTheModelsOfAPlayerWhoHasJustChosenARole) {
    start({.player = sandbox::PlayerKind::New, .framesPerSecond = 20});
    // The tap that creates the role only sends the request. The script waits until the view has
    // closed and then sleeps, so that the models are read after the answer.
    play(R"(login
follow-guide 4
wait CampChooseView
tap Sprite_3
tap Button_join3
tap CheckBox_2
fill TextField_name "破浪者"
tap btn_Createroles
wait-closed CampChooseView
sleep 3)");
    // The fleet has exactly two tanks, and at least one of them must stand in the formation.
    EXPECT_EQ(TankInfo::get().getTankList().size(), 2u);
    const FormationData::Team* line = FormationData::get().getTeamDataByFormationID();
    ASSERT_TRUE(line);
    EXPECT_GE(std::ranges::count_if(*line, [](const std::string& id) { return TankInfo::get().getTankByID(id); }), 1);
    // The last part is 2, so the next stage is the second one of the first campaign.
    EXPECT_EQ(parserStageID(PveData::get().getNextStageId(StageKind::Normal)), (StageIdParts{kFirstArea, 1, 2}))
        << "the first stage is fought on the way to role creation";
    EXPECT_EQ(PveData::get()._lastHardid, kNoEliteStage);
    EXPECT_FALSE(GuildInfo::get()._hasGuild);
    EXPECT_THAT(PartsData::get().getPartList(), IsEmpty());
    EXPECT_THAT(MedalData::get().getAllList(), IsEmpty());
    EXPECT_FALSE(MineData::get().hasMine());
}

}  // namespace
}  // namespace zorvy::drive
