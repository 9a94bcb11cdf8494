/*
 * Drives the gold mine model with server messages written as protobuf text, then checks the
 * requests, toasts, menu dots and battle events that come back. The fixture prepares the player
 * and the mine, and the tests move a controlled clock forward to see what falls due. Their
 * expected times are counted from the moment the fixture was built, so the order of pushes and
 * skips is part of each case. The escort, arena and treasure models join in where a test
 * initialises them. The last tests feed extreme values through these models and ask only for
 * results that are not negative.
 */
#include "model/arena/MineData.h"

#include <climits>
#include <filesystem>
#include <fstream>

#include "base/Resources.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/EscortData.h"
#include "model/arena/GrabTreasureData.h"
#include "model/arena/MineManager.h"
#include "model/guild/GuildInfo.h"
#include "protocol/escort.pb.h"
#include "protocol/mail.pb.h"
#include "tests/support/ExtremeMessages.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TemporaryFolder.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MineDataTest : public ModelTest {
protected:
    MineDataTest() {
        player.userid = "1000001";
        island.init();
    }

    // The text goes through fmt before it is parsed, so a literal brace of the message must be
    // doubled here. Calls to server.push itself take single braces.
    template <class... Values>
    void push(fmt::format_string<Values...> text, Values&&... values) {
        server.push<pb::DseUpdateMineralData>(fmt::format(text, std::forward<Values>(values)...));
    }

    // Leaves slot 1 holding a player's mine with an assistant. The npcdata of 0 belongs to that
    // same slot and names no computer opponent, so the player data decides whom to fight.
    void findGuardedMine(int tokens) {
        push(
            R"(mineraltimes: {} searchdata {{ playerdata {{ uid: "2000002" assistant {{ name: "海燕" }} }} npcdata: 0 }})",
            tokens);
    }

    MineData& island = MineData::get();
    // Read once when the fixture is built and fixed from then on: after skip(51) the clock stands
    // at now + 51, while now itself has not moved.
    const std::int64_t now = Time::getTime();
};

TEST_F(MineDataTest, TokensKeepComingUntilTheCap) {
    push("mineraltimes: 18 recoverytime: {}", now - 700);
    // Two tokens are missing up to the cap of 20 at 2700 seconds apiece, and 700 seconds have
    // already run: 2 * 2700 - 700 = 4700.
    EXPECT_EQ(island.getAllRestortTime(), 4700);
    // The first token needs only the 2000 seconds that remain of its period, the second a full
    // one. The positive answer must come before the next wait, as it is what adds the token.
    for (const int wait : {2000, 2700}) {
        server.clearSent();
        skip(wait);
        EXPECT_THAT(server.sentNames(), ElementsAre("DceUpdateMineral"));
        server.push<pb::DseUpdateMineral>("res: true");
    }

    server.clearSent();
    skip(2700);
    EXPECT_THAT(server.sentNames(), IsEmpty());
    EXPECT_EQ(island.getAllRestortTime(), 0);
}

TEST_F(MineDataTest, SeveralOverdueTokensAreAskedForOneAfterAnother) {
    push("mineraltimes: 10 recoverytime: {}", now);
    // 8200 seconds cover three whole periods and 100 seconds of a fourth. The three requests still
    // go out singly, the next one following the answer to the one before, which leaves 13 tokens
    // and 2700 - 100 = 2600 seconds to wait.
    skip(3 * 2700 + 100);
    for (int answers = 0; answers < 3; ++answers) server.push<pb::DseUpdateMineral>("res: true");
    EXPECT_THAT(server.sentNames(), ElementsAre("DceUpdateMineral", "DceUpdateMineral", "DceUpdateMineral"));
    EXPECT_EQ(island.getMineraltimes(), 13);
    EXPECT_EQ(island.GetTokenRecoverTime(), 2600);
}

TEST_F(MineDataTest, ASecondRefusedTokenFetchesEverything) {
    server.push<pb::DseUpdateMineral>("res: false");
    advance(6.1);
    // An empty reply reads as res false, so this is the second refusal. The first leads only to
    // another request for the token, while this one gives up on that and reloads the whole mine.
    server.push<pb::DseUpdateMineral>();
    EXPECT_THAT(server.sentNames(), ElementsAre("DceUpdateMineral", "DceUpdateMineralData"));
}

TEST_F(MineDataTest, TheDotLightsOnlyWhenAMineHasReallyEnded) {
    push(R"(data {{ uid: "1" endtime: {} }})", now + 100);
    // Moves the end of the mine back, so passing the old end at now + 100 lights nothing. Another
    // 7200 seconds are enough to pass the new one.
    island.setAddCount();
    skip(101);
    EXPECT_EQ(dots.take(MenuNotice::mine), false);
    skip(7200);
    EXPECT_EQ(dots.take(MenuNotice::mine), true);

    push(R"(data {{ uid: "1" endtime: {} }})", Time::getTime() + 100);
    // Once the mine has been marked as ended, running past its end time raises no dot.
    island.setEndMineData();
    skip(101);
    EXPECT_EQ(dots.take(MenuNotice::mine), false);
}

TEST_F(MineDataTest, AnAssistIsClaimedWhenItIsOver) {
    push("assistdata {{ endtime: {} }}", now + 50);
    EXPECT_THAT(server.sentNames(), IsEmpty());
    skip(51);
    // The clock is at now + 51, so this end is already past and the claim goes out on arrival. It
    // is the second claim, after the one made when the time ran out during the skip.
    push("assistdata {{ endtime: {} }}", now);
    EXPECT_EQ(server.sent<pb::DceAssistMineralAward>().size(), 2u);
    // One that ends in the second its record comes is claimed at once as well.
    push("assistdata {{ endtime: {} }}", now + 51);
    EXPECT_EQ(server.sent<pb::DceAssistMineralAward>().size(), 3u);
    server.push<pb::DseAssistMineralAward>("res: true");
    EXPECT_EQ(island.getHelpTime(), 0);
}

TEST_F(MineDataTest, AnAssistThatIsGoneIsNotClaimed) {
    push("assistdata {{ endtime: {} }}", now + 50);
    // A record without assistdata drops the assist held so far, so its end at now + 50 must no
    // longer trigger a claim.
    server.push<pb::DseUpdateMineralData>();
    skip(51);
    EXPECT_THAT(server.sentNames(), IsEmpty());
}

TEST_F(MineDataTest, TheAssistantIsFoughtBeforeTheOwner) {
    Heard<event::Battle_MineRob_Start> first;
    Heard<event::Battle_Mine_Battle_Again> second;
    // With exactly USE::DIG tokens the request first raises a prompt, and the battle starts only
    // when its right button is pressed.
    findGuardedMine(MineManager::USE::DIG);
    island.requestBattle(MineData::Fight::First, 1);
    EXPECT_THAT(first, IsEmpty());
    prompts.pressRight();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].assist);

    // Has to come between the two fights: the follow-up is then aimed at the owner, with assist
    // false and the owner's uid as target.
    island.setATKUID();
    island.requestBattle(MineData::Fight::FollowUp);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].assist);
    EXPECT_EQ(second[0].targetid, "2000002");
}

TEST_F(MineDataTest, ARefusedFollowUpLeavesTheBattle) {
    Heard<event::Battle_Exit> exits;
    findGuardedMine(0);
    island.requestBattle(MineData::Fight::First, 1);
    // Having no tokens refuses a first battle with a toast alone. The two refusals that follow
    // raise an exit as well, hence two exits against three toasts.
    EXPECT_THAT(exits, IsEmpty());
    island.setProtectedTime();
    island.requestBattle(MineData::Fight::FollowUp);
    // Slot 3 lies beyond the single slot that the search returned, so there is nobody to rob in
    // it.
    MineManager::get()._cur_rob = 3;
    island.requestBattle(MineData::Fight::First, 3);
    EXPECT_EQ(exits.size(), 2u);
    EXPECT_THAT(prompts.toasts,
                ElementsAre(getLang("mine_error_1"), getLang("mine_rob_error_5"), getLang("mine_rob_not_player")));
}

TEST_F(MineDataTest, AStampedComputerSlotHoldsNobodyToRob) {
    Heard<event::Battle_MineRob_Start> started;
    push("mineraltimes: 20 searchdata {{ npcdata: [0, -4, 3] }}");
    // Slots count from 1, so they meet the values 0, -4 and 3 in turn. Only a value above 0 is an
    // opponent; the other two slots hold no player data either and end in the same toast.
    for (const int slot : {1, 2, 3}) {
        MineManager::get()._cur_rob = slot;
        island.requestBattle(MineData::Fight::First, slot);
    }
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].targetid, "3");
    EXPECT_THAT(prompts.toasts, ElementsAre(getLang("mine_rob_not_player"), getLang("mine_rob_not_player")));
}

TEST_F(MineDataTest, GoldIsWholeMinutesLessWhatWasRobbed) {
    // A power of a million yields 620000 in eight hours: 1291 a minute as owner, and 258 as assistant.
    push(
        R"(data {{ uid: "1" power: 1000000 starttime: {} losegold: 0 assistant {{ power: 1000000 }} assistbegintime: {} }})",
        now - 659, now - 120);
    // The hourly figure is not built from the rounded minutes: 620000 / 8 / 5 = 15500, whereas 258
    // * 60 would give 15480.
    EXPECT_EQ(island.getHelpGoldForHour(), 15500);
    // 659 seconds make 10 whole minutes for the owner and 120 seconds make 2 for the assistant, so
    // the mine holds 12910 + 516 = 13426. A robber is shown a fifth of that, rounded down to 2685.
    EXPECT_EQ(island.getCurGold(), 10 * 1291 + 2 * 258);
    EXPECT_EQ(island.getOtherPlayerGold(island.getSelfMine()), 13426 / 5);

    pb::MailData report;
    report.set_mailid(15);
    for (const char* parameter : {"1", "海燕", "20000"}) report.add_paramlist(parameter);
    island.setLoseGold(report);
    // The loss of 20000 exceeds the 13426 mined, and the gold stops at 0 instead of going
    // negative. The full loss stays on record, which is why the next 300 bring losegold to 20300.
    EXPECT_EQ(island.getCurGold(), 0);
    EXPECT_EQ(island.getSelfMine().robbednum(), 1);

    // Without the robber's region the gold is the second element, and is taken off all the same.
    pb::MailData bare;
    bare.set_mailid(15);
    for (const char* parameter : {"海燕", "300"}) bare.add_paramlist(parameter);
    EXPECT_FALSE(MineData::hasRobberRegion(bare));
    EXPECT_EQ(MineData::getLostGold(bare), 300);
    island.setLoseGold(bare);
    EXPECT_EQ(island.getSelfMine().losegold(), 20300);
    EXPECT_EQ(island.getSelfMine().robbednum(), 2);
    // A region left empty names none, and still stands before the gold.
    pb::MailData unnamed;
    unnamed.set_mailid(15);
    for (const char* parameter : {"海燕", "", "450"}) unnamed.add_paramlist(parameter);
    EXPECT_FALSE(MineData::hasRobberRegion(unnamed));
    EXPECT_EQ(MineData::getLostGold(unnamed), 450);

    push("data {{ power: 3480000 }}");
    EXPECT_EQ(island.getSelfGold(), 3125 + 100);
}

TEST_F(MineDataTest, SearchesGrowDearerUpToTheThirtieth) {
    player.level = 60;
    // Search 0 is priced as the first one, and numbers past 30 keep the price of the thirtieth.
    EXPECT_EQ(island.getSearchGoldByID(0), island.getSearchGoldByID(1));
    EXPECT_LT(island.getSearchGoldByID(29), island.getSearchGoldByID(30));
    EXPECT_EQ(island.getSearchGoldByID(99), island.getSearchGoldByID(30));
    EXPECT_EQ(island.getSearchGoldByID(12) % 100, 0);
}

/// A search-price ladder of two rows, the first of which takes half the level's base price.
class SearchPriceTest : public MineDataTest {
protected:
    // The base constructor has already initialised the mine when this runs, and the two-row table
    // still decides the prices. The unnamed stream closes at the end of its statement, so the file
    // is complete before the folder is added.
    SearchPriceTest() {
        std::filesystem::create_directories(folder.path() / "tables");
        std::ofstream(folder.path() / "tables/OreRobCostTemplate.csv") << "id,costValue\n1,5000\n2,15000\n";
        Resources::get().addFolder(folder.path());
    }

    TemporaryFolder folder;
};

TEST_F(SearchPriceTest, PricesAreRoundedDownToHundredsFromAThousandAndToTensBelow) {
    player.level = 41;  // a base price of 1295
    // Row 1 gives 1295 * 0.5 = 647.5, cut to 640; row 2 gives 1295 * 1.5 = 1942.5, cut to 1900.
    // Numbers below 1 use the first row and numbers above 2 the last.
    for (const auto& [search, price] : {std::pair{1, 640}, {0, 640}, {-3, 640}, {2, 1900}, {3, 1900}, {99, 1900}}) {
        EXPECT_EQ(island.getSearchGoldByID(search), price) << search;
    }
    player.level = 21;
    EXPECT_EQ(island.getSearchGoldByID(2), 0) << "a level without a base price searches for free";
}

TEST_F(MineDataTest, InvitesTheWholeGuildUnlessSomebodyIsLeftOut) {
    GuildInfo::get().init();
    server.push<pb::DseGuildMemberList>(
        R"(memberlist { uid: "1000001" } memberlist { uid: "a" } memberlist { uid: "b" })");
    island.reqInvite();
    EXPECT_EQ(server.lastSent<pb::DceInviteMineral>().type(), 0);
    // With "a" left out the request lists the guests by uid. The player's own uid is in the member
    // list too but is not invited.
    island.setHelpList("a");
    island.reqInvite();
    EXPECT_THAT(server.lastSent<pb::DceInviteMineral>().uid(), ElementsAre("b"));

    EscortData::get().init();
    prompts.takeToasts();
    // A refusal tells the text of its code; a code without one says nothing.
    server.push<pb::DseInviteMineral>("res: 77");
    server.push<pb::DseInviteMineral>("res: 3");
    server.push<pb::DseInviteEscort>("res: 77");
    server.push<pb::DseInviteEscort>("res: 5");
    EXPECT_EQ(prompts.takeToasts(), (std::vector<std::string>{"您的金矿已有成员协防", "邀请过于频繁，请稍后再试"}));
    // Refusals leave the invitation available; only the accepted one below starts the wait.
    EXPECT_TRUE(island.GetInviteRecoverTime());
    server.push<pb::DseInviteMineral>("res: 0");
    EXPECT_FALSE(island.GetInviteRecoverTime());
    EXPECT_EQ(prompts.lastToast(), "邀请发送成功");
}

TEST_F(MineDataTest, BeatingAConvoysAssistantLeadsOnToItsOwner) {
    EscortData& escort = EscortData::get();
    escort.init();
    escort.send("2000002");
    server.push<pb::DseEscortBattle>(R"(star: 3 dfd { uid: "3000003" })");
    // The convoy sent after belongs to 2000002, so a win over 3000003 is a win over the assistant
    // and another battle follows. Beating the owner ends the chain and yields the rewards.
    EXPECT_TRUE(escort.getNextBattle().isNext);

    server.push<pb::DseEscortBattle>(R"(star: 3 dfd { uid: "2000002" } gold: 900 tid: 4 reward: 50)");
    EXPECT_FALSE(escort.getNextBattle().isNext);
    EXPECT_THAT(escort.getBattleResultData(),
                ElementsAre(Reward{RewardKind::Gold, 0, 900}, Reward{RewardKind::Technology, 0, 50}));
}

TEST_F(MineDataTest, NoExtremeMessageBreaksAModel) {
    ArenaManage::get().init();
    EscortData::get().init();
    GrabTreasureData::get().init();
    pushEmptyMessages(server, {"arena.", "escort.", "gold_island.", "ranking.", "robbery."});
    // The same value also serves as the slot to rob, so slots far outside the search results have
    // to be survived as well.
    for (const int value : {INT_MIN, 0, INT_MAX}) {
        pushExtremeMessages(server, {"arena.", "escort.", "gold_island.", "ranking.", "robbery."}, value);
        island.setAddCount();
        island.setRobCount();
        island.setSearchCount();
        island.requestBattle(MineData::Fight::First, value);
        EXPECT_GE(island.getCurGold(), 0);
        EXPECT_GE(island.getOtherPlayerGold(island.getSelfMine()), 0);
        EXPECT_GE(island.getAllRestortTime(), 0);
        EXPECT_GE(island.getSearchGoldByID(island.getSearchCount()), 0);
    }
}

TEST_F(MineDataTest, NoMixOfExtremesBreaksAModel) {
    ArenaManage::get().init();
    EscortData::get().init();
    GrabTreasureData::get().init();
    pushMixedExtremes(server, {"arena.", "escort.", "gold_island.", "ranking.", "robbery."}, [this] {
        island.setAddCount();
        island.setRobCount();
        island.setSearchCount();
        island.requestBattle(MineData::Fight::First, 1);
        EXPECT_GE(island.getCurGold(), 0);
        EXPECT_GE(island.getOtherPlayerGold(island.getSelfMine()), 0);
        EXPECT_GE(island.getAllRestortTime(), 0);
        // The price is not compared with anything here; the call only has to return under mixed
        // values.
        island.getSearchGoldByID(island.getSearchCount());
        advance(2);
    });
}

}  // namespace
}  // namespace zorvy
