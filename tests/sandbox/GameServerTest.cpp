/*
 * Tests the behaviour that the features share: login and its order of pushes, publication of
 * views, saving and loading, forced replies, gifts, payments and the passing of time. A request
 * first sends the changes it caused and then its reply, and receivedNames shows that sequence.
 * Several tests start the sandbox more than once on one folder or change the stored state between
 * requests, so the order of their steps matters.
 */
#include "base/Files.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/bag.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/military_rank.pb.h"
#include "protocol/session.pb.h"
#include "protocol/welfare.pb.h"
#include "tables/PlayerTables.h"
#include "tables/RewardTables.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/GameServer.h"
#include "tools/sandbox/core/Messages.h"
#include "tools/sandbox/features/Captains.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Crews.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Medals.h"
#include "tools/sandbox/features/Parts.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

using namespace testing;
using GameServerTest = SandboxTest;

TEST_F(GameServerTest, LoginPushesTheRecordFirstAndTheLineAfterItsShipsAndParts) {
    start(PlayerKind::New);
    const std::vector<std::string> names = receivedNames();
    const auto place = [&names](const char* name) { return std::ranges::find(names, name) - names.begin(); };
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3),
                ElementsAre("DseAuthState", "DseHeartbeat", "DseUserData"));
    // The line refers to ships and parts by id, so the client has to know both lists before it
    // arrives.
    EXPECT_LT(place("DseTankList"), place("DseBattleTankList"));
    EXPECT_LT(place("DsePartsList"), place("DseBattleTankList"));

    const auto& record = last<pb::DseUserData>();
    EXPECT_EQ(record.name(), playerUid());
    // The flag must be sent although it is false: has_createrole tells an explicit false from a
    // field that was left out.
    EXPECT_TRUE(record.has_createrole() && !record.createrole());
    EXPECT_GT(record.power(), 0);
}

TEST_F(GameServerTest, APublicationIsDescribedAgainOnlyOnceWhatItReadHasChanged) {
    start(PlayerKind::New);
    int described = 0;
    bool readsClock = false;
    // The view reads one saved message and, once readsClock is set, the time as well. The counter
    // shows when the server runs the description again because one of these has changed.
    publishView<pb::DseHeartbeat>(
        [&](pb::DseHeartbeat&) {
            ++described;
            (void)saved<pb::DseMilitaryRankData>().hasreward();
            if (readsClock) (void)now();
        },
        FirstPush::WhenAsked);
    resend<pb::DseHeartbeat>();
    EXPECT_EQ(described, 1);

    // The guide's step belongs to the player's record, which the view does not read, so the count
    // stays at 1.
    request("DceGuide", "step: 3");
    EXPECT_EQ(described, 1);
    // Setting the flag has no effect by itself. The change to hasreward makes the description run
    // a second time, and in that run the clock becomes one of the things it reads.
    readsClock = true;
    saved<pb::DseMilitaryRankData>().set_hasreward(true);
    commit();
    EXPECT_EQ(described, 2);
    request("DceGuide", "step: 4");
    EXPECT_EQ(described, 2);
    // A single tick now brings the third run, whereas the request before it, at an unchanged time,
    // brought none.
    clock.advance(1);
    request("DceGuide", "step: 5");
    EXPECT_EQ(described, 3);
}

TEST_F(GameServerTest, AWrongSecretGetsNothingButTheRefusal) {
    start(PlayerKind::New);
    logIn("guess");
    EXPECT_THAT(receivedNames(), ElementsAre("DseAuthState"));
    EXPECT_FALSE(last<pb::DseAuthState>().pass());
    request("DceUserData");
    EXPECT_THAT(receivedNames(), IsEmpty());
    // Refusing the login does not take the server offline; it merely leaves the client's requests
    // unanswered.
    EXPECT_TRUE(GameServer::get().isOnline());
}

TEST_F(GameServerTest, ChangesGoOutBeforeTheReplyAndARefusalChangesNothing) {
    start(PlayerKind::New);
    // The name already belongs to one of the cast, so it is refused with 1, and no DseUserData
    // goes out because nothing changed.
    request("DceCreateRole", fmt::format(R"(name: "{}" camp: 1 head: 11)", cast()[0].name));
    EXPECT_THAT(receivedNames(), ElementsAre("DseCreateRole"));
    EXPECT_EQ(last<pb::DseCreateRole>().res(), 1);

    request("DceCreateRole", R"(name: "新兵" camp: 2 head: 21)");
    EXPECT_THAT(receivedNames(), ElementsAre("DseUserData", "DseCreateRole"));
    EXPECT_TRUE(last<pb::DseCreateRole>().has_res());
    EXPECT_EQ(last<pb::DseUserData>().head(), 21);

    // A rename costs 100: the first leaves 50 of the 150, which is too little for the second, and
    // its refusal with 3 leaves the 50 untouched.
    player().set_cash(150);
    request("DceRename", R"(newname: "老兵")");
    EXPECT_EQ(last<pb::DseRename>().newname(), "老兵");
    request("DceRename", R"(newname: "穷兵")");
    EXPECT_EQ(last<pb::DseRename>().res(), 3);
    EXPECT_EQ(player().cash(), 50);
}

TEST_F(GameServerTest, TheStateOutlivesTheSandboxAndADamagedFileIsLeftAlone) {
    start(PlayerKind::New);
    request("DceGuide", "step: 7");
    // Both starts use the same folder, so the saved player wins over the kind asked for: guide
    // step 7 is still there and the level is 1, not a veteran's.
    start(PlayerKind::Veteran);
    EXPECT_EQ(last<pb::DseUserData>().guide(), 7);
    EXPECT_EQ(last<pb::DseUserData>().level(), 1);

    ASSERT_TRUE(writeFileAtomically(folder.path() / "player.save", "\xff\xff"));
    // A save that cannot be read makes the start fail instead of beginning a new player, which
    // would overwrite the file.
    EXPECT_FALSE(Sandbox::start({.dataFolder = folder.path()}));
    EXPECT_EQ(*readFile(folder.path() / "player.save"), "\xff\xff");
}

TEST_F(GameServerTest, PublishedDataAnswersItsRequestAndANonRequestIsAProgrammingError) {
    start(PlayerKind::New);
    request("DcePropList");
    EXPECT_THAT(receivedNames(), ElementsAre("DsePropList"));
    request("DseHeartbeat");
    // The exchange takes the recorded error out, leaving the list empty after the check.
    EXPECT_THAT(std::exchange(programmingErrors, {}), SizeIs(1));
}

TEST_F(GameServerTest, AForcedReplyAnswersItsRequestWhateverTheEndingsOfTheirNames) {
    start(PlayerKind::Veteran);
    // Builds a reply from its text form and hands it to the server, to be sent in place of the
    // real one. The value 77 in the result field tells the forced reply from the server's own.
    const auto force = [](std::string_view reply, std::string_view fields) {
        auto forced = parseMessage(reply, fields);
        ASSERT_TRUE(forced) << reply;
        GameServer::get().forceReply(std::move(*forced));
    };
    force("DseBuyGrowUp", "res: 77");
    request("DceBuyGrowUp");
    EXPECT_EQ(last<pb::DseBuyGrowUp>().res(), 77);
    // Here the request ends in Req and the reply in Res; the next pair ends in Req and Result, and
    // the first pair has no such endings.
    force("DseWishingTreePrizeRes", "ret: 77");
    request("DceWishingTreePrizeReq", "funcid: 38 index: 1");
    EXPECT_EQ(last<pb::DseWishingTreePrizeRes>().ret(), 77);
    force("DseTreasureExchangeResult", "ret: 77");
    request("DceTreasureExchangeReq", "funcid: 39 index: 1 count: 1");
    EXPECT_EQ(last<pb::DseTreasureExchangeResult>().ret(), 77);
}

TEST_F(GameServerTest, EveryGiftCanBeGivenAndShipsArriveAsChanges) {
    start(PlayerKind::Veteran);
    std::set<RewardKind> tried;
    for (const GiftDataTemplate& row : GiftDataTemplate::all()) {
        // One row for each kind of reward is enough, so later rows of a kind already tried are
        // passed over.
        if (!tried.insert(row.type).second) continue;
        const std::int64_t before = holding(row.type, row.item);
        give(row.reward());
        EXPECT_EQ(holding(row.type, row.item), before + row.count) << "gift row " << row.index;
    }
    commit();

    // Three edits share one commit: a ship is added, the first one changed and the next to last
    // removed. Each must go out as its own message rather than as the whole list again.
    give({RewardKind::Tank, 52300, 1});
    ships()[0].set_level(1);
    eraseById(ships(), ships()[ships().size() - 2].id());
    commit();
    EXPECT_THAT(receivedNames(),
                IsSupersetOf({"DseUserData", "DseAddTank", "DseUpdateTank", "DseDelTank", "DseAddIllustration"}));
    EXPECT_THAT(receivedNames(), Not(Contains("DseTankList")));
}

TEST_F(GameServerTest, APaymentIsWholeOrNothing) {
    start(PlayerKind::New);
    give(item(1006, 3));
    const std::int64_t before = player().gold();
    // Three are held and each part of the price asks for two, so either part could be paid alone,
    // but together they need four. The whole price is refused, gold included.
    EXPECT_FALSE(payAll({gold(1), item(1006, 2), item(1006, 2)}));
    // A negative price is refused; subtracting it would add gold.
    EXPECT_FALSE(pay(gold(-5)));
    EXPECT_EQ(player().gold(), before);
    EXPECT_TRUE(payAll({gold(1), item(1006, 3)}));
    // Spending the last of an item removes its entry from the list instead of keeping one with a
    // count of zero.
    EXPECT_THAT(saved<pb::DsePropList>().proplist(), Each(Property(&pb::PropData::id, Ne(1006))));
}

TEST_F(GameServerTest, TimeBringsOilAndANewDayOnce) {
    start(PlayerKind::New);
    player().set_oil(0);
    // One oil comes every 300 seconds, so 700 seconds bring 2. The remaining 100 are not lost: the
    // recovery time is set to 100 seconds ago, so they count towards the next oil.
    clock.advance(2 * 300 + 100);
    request("DceUpdateOil");
    EXPECT_EQ(last<pb::DseUserData>().oil(), 2);
    EXPECT_EQ(player().oilrecovertime(), now() - 100);

    clock.advance(kDay);
    request("DceNewDay");
    EXPECT_TRUE(last<pb::DseNewDay>().res());
    // At that rate a day would bring 288, but the recovery stops at 120.
    EXPECT_EQ(player().oil(), 120);
    // The dots of the day's free turns, which the client lays on the answer, are told again as they stand.
    const pb::DseActiveTips tips = last<pb::DseActiveTips>();
    EXPECT_TRUE(tips.guard() && tips.wishing() && tips.slotmachine() && tips.tankfire() && tips.tankparade());
    EXPECT_FALSE(tips.dailymission());
    request("DceNewDay");
    EXPECT_FALSE(last<pb::DseNewDay>().res());

    // Level 1 takes 700 and level 2 takes 800, so 1505 lifts the new player two levels at once and
    // leaves 5.
    gainExperience(700 + 800 + 5);
    EXPECT_EQ(player().level(), 3);
    EXPECT_EQ(player().exp(), 5);
}

TEST_F(GameServerTest, TheVeteranHasAFullFleetWhoseGearExists) {
    start(PlayerKind::Veteran);
    EXPECT_EQ(std::ssize(playerAsOther().fleet), levelRow().openPlaces());
    const pb::BattleTankData& flagship = battleLine()[0];
    // The line stores ids alone, so each one is looked up in its own list; a missing piece of gear
    // would leave the id pointing at nothing.
    for (const std::string& id : flagship.partslist()) EXPECT_TRUE(findById(parts(), id));
    for (const std::string& id : flagship.crewlist()) EXPECT_TRUE(findById(crews(), id));
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(findById(medals(), flagship.medallist(slot)));
    EXPECT_TRUE(findById(captains(), flagship.captionid()));

    const pb::TankData& ship = *findById(ships(), flagship.tankid());
    // A bare ship of the same template and level is the yardstick, so the higher attack must come
    // from what the ship carries.
    EXPECT_GT(ship.attack(), makeShip(ship.tankid(), ship.level()).attack());
    EXPECT_GT(cast().front().power, cast().back().power);
}

}  // namespace
}  // namespace zorvy::sandbox
