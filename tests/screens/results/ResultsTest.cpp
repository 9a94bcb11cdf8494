#include <gmock/gmock.h>

#include "components/Install.h"
#include "core/EventSystem.h"
#include "core/GuideType.h"
#include "core/events/BattleEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/GlobalArenaEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/GuildWarEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ProgressBar.h"
#include "google/protobuf/text_format.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/battle/BattleLogic.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleResultManager.h"
#include "model/modes/ExpeditionData.h"
#include "model/modes/GuardManage.h"
#include "model/modes/PveData.h"
#include "model/player/AreaLinks.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "net/NetLoadingViewLogic.h"
#include "protocol/replay.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/BattleRoutes.h"
#include "screens/results/Install.h"
#include "tables/GuardTables.h"
#include "tables/PartsTables.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {
namespace {

constexpr std::string_view kSides = R"(
    atkplayer { uid: "100000000001" name: "沧海提督" head: 11 power: 286420
                tanklist { id: "1" tankid: 40204 } tanklist { id: "0" } tanklist { id: "2" tankid: 30303 }
                tanklist { id: "3" tankid: 10103 } tanklist { id: "4" tankid: 20103 } tanklist { id: "5" tankid: 50102 }
                tanklist { id: "6" tankid: 7 } }
    defplayer { uid: "100000000105" name: "碧海青天" head: 23 power: 251900
                tanklist { id: "8" tankid: 101101 } tanklist { id: "9" tankid: 330001 } })";
[[maybe_unused]] constexpr std::string_view kDrops =
    "droplist { droplist { type: 1 id: 1005 count: 2 } droplist { type: 3 count: 900 } }";

struct FakeSocial : SocialLink {
    void addEnemyNum() override { ++revenges; }
    bool checkEnemyNum() const override { return revenges < 30; }
    void checkDrawRobTimes() override { ++tokenOffers; }
    void reopenChat() override { ++chatOpenings; }

    int revenges = 0;
    int tokenOffers = 0;
    int chatOpenings = 0;
};

class ResultsTest : public ScreenTest {
protected:
    ResultsTest() {
        installComponents();
        installResults();
        BattleResultManager::get().init();
        run.provide<SocialLink>(social);
        PlayerData::get().userid = "100000000001";
        PlayerData::get().level = 24;
        PlayerData::get().exp = 9000;
        PlayerData::get().oil = 100;
    }

    /// Ends a battle with that record, and lets its intro begin.
    void finish(int type, int star, std::string_view fields = {}, BattleExtras extras = {}) {
        BattleStart& record = BattleManager::get()._dseBattleStart = {.extras = extras};
        ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(
            fmt::format("type: {} star: {} {} {}", type, star, kSides, fields), &record.message));
        postEvent(event::Battle_Start_Info{&record.message});
        postEvent(event::Battle_End{});
        advance(.2);
        NetLoadingViewLogic::get().closeView();
    }

    std::string screenName() const {
        const auto& views = SceneHelper::get().getLayer(BATTLE_LYAER).getChildren();
        return views.empty() ? "" : dynamic_cast<BaseLogic&>(*views.back()->getOwner()).getClassName();
    }

    FakeSocial social;
    Heard<event::Battle_Exit> exits;
    Heard<event::Battle_Battle_Again> repeats;
};

TEST_F(ResultsTest, AStageOffersTheNextAndAnEliteStageChecksBeforeItRepeats) {
    const Heard<event::Battle_Battle_NextStage> nextStages;
    const Heard<event::Guide_Wanna> guideOffers;
    PveData::get()._lastBattleStageID = 100101;
    finish(BATTLE_TYPE_STAGE, 3);
    EXPECT_THAT(guideOffers.at(0).keys, testing::Contains(GuideType::FirstBattle_CloseView));
    tap("下一战役");
    EXPECT_TRUE(nextStages.empty());
    advance(1);
    tap("下一战役");
    EXPECT_EQ(nextStages.at(0).stageid, 100101);

    const Heard<event::MenuOpt_OpenView> menus;
    PveData::get()._lastBattleHardStageID = 100001;
    finish(BATTLE_TYPE_ADVSTAGE, 3);
    advance(1);
    tap("再战一次");
    EXPECT_TRUE(shows("请先解锁普通关卡"));
    PveData::get()._lastStageid = 100106;
    PlayerData::get().oil = 9;
    tap("再战一次");
    EXPECT_EQ(menus.at(0).name, MenuView::OilSupply);
    PlayerData::get().oil = 10;
    tap("再战一次");
    EXPECT_EQ(repeats.size(), 1u);
    EXPECT_TRUE(exits.empty());
}

TEST_F(ResultsTest, AClearedWaveMovesOnOnceHoweverOftenItIsReplayed) {
    const Heard<event::Battle_Replace> requests;
    pb::DseEnterGuard& guard = GuardManage::get().GuardData;
    guard.set_curstage(7);
    finish(BATTLE_TYPE_GUARD, 3, R"(targetID: "7" condition: 0)");
    tap("button_replay");
    EXPECT_EQ(guard.curstage(), 7);
    postEvent(event::Battle_End{});
    server.push<pb::DseEnterGuard>("");
    advance(1);
    EXPECT_EQ(textOf("text_coin"), std::to_string(GuardManage::getRwardDataById(7).gold));
    tap("进入下一波");
    EXPECT_EQ(requests.at(0).targetID, "8");

    finish(BATTLE_TYPE_GUARD, 3, R"(targetID: "8" condition: 1)");
    EXPECT_TRUE(shows("挑战失败"));
    EXPECT_FALSE(findShown("button_battleagain"));
    EXPECT_EQ(guard.curstage(), 8);
}

TEST_F(ResultsTest, AnExpeditionWithoutChallengesOffersToBuyOne) {
    ExpeditionData::get().init();
    server.push<pb::DseExpeditionEnter>("index: 2 clgtimes: 0 buyclg: 1");
    PlayerData::get().init();
    server.push<pb::DseUserData>("level: 50 cash: 9999");
    finish(BATTLE_TYPE_EXPEDITION, 3);
    advance(1);
    tap("button_battleagain");
    settle();
    tap("确 认");
    settle();
    EXPECT_EQ(server.sent<pb::DceExpeditionBuyClg>().size(), 1u);
    server.push<pb::DseExpeditionEnter>("index: 2 clgtimes: 1 buyclg: 2");
    EXPECT_EQ(textOf("Text_explain_expedition_2"), "剩余挑战次数:1");
}

TEST_F(ResultsTest, StatisticsSortEachSideAndSurviveABattleWithoutDamage) {
    finish(BATTLE_TYPE_STAGE, 3);
    BattleLogic::get()._damageList = {{"1", 21500}, {"2", 86017}, {"3", 40210}, {"5", 7}, {"9", 43009}};
    open(route::BattleStatistic{});
    advance(2);
    screenshot("result_statistics");
    const auto heightOf = [this](const char* damage) { return findShown(damage)->convertToWorldSpace({}).y; };
    ASSERT_TRUE(findShown("86017") && findShown("21500") && findShown("43009") && findShown("7"));
    EXPECT_GT(heightOf("86017"), heightOf("21500"));
    EXPECT_EQ(heightOf("86017"), heightOf("43009"));
    tap("Button_close");
    settle();

    BattleLogic::get()._damageList = DamageList{};
    open(route::BattleStatistic{});
    advance(2);
    EXPECT_EQ(dynamic_cast<ProgressBar&>(*findShown("LoadingBar_1")).getPercent(), 0);
}

}  // namespace
}  // namespace zorvy
