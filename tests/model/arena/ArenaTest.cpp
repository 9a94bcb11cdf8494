/*
 * Checks the arena and the treasure hunt by pushing server replies and reading the model, the
 * toasts, the opened screens and the requests sent back. Both fixtures call init on the shared
 * model object before a test pushes its first message. Levels, token counts and the server time
 * are set first, and the event or reply that makes the model look at them follows.
 */
#include "core/Time.h"
#include "core/events/ContestEvents.h"
#include "core/events/GrabEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/ContendData.h"
#include "model/arena/GrabTreasureData.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/arena/RankData.h"
#include "protocol/robbery.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/BagRoutes.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArenaTest : public ModelTest {
protected:
    ArenaTest() { arena.init(); }

    ArenaManage& arena = ArenaManage::get();
};

TEST_F(ArenaTest, OpensOnlyForWhoeverAskedForTheScreen) {
    Opened<route::Arena> opened;
    server.push<pb::DseEnterArena>("res: 0");
    EXPECT_THAT(opened, IsEmpty());

    arena.openView();
    server.push<pb::DseEnterArena>("res: 1");
    // A refusal gives a toast but does not use up the wish to open: the next good reply still
    // opens the screen. The one after that finds no wish left, so one screen and one shop request
    // are the total.
    EXPECT_EQ(prompts.lastToast(), "需要15级开启");
    server.push<pb::DseEnterArena>("res: 0");
    server.push<pb::DseEnterArena>("res: 0");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceEnterArena", "DceShopData"));
}

TEST_F(ArenaTest, CountsThePlacesGained) {
    // Places gained are the old place minus the new one, 57 - 50 = 7. The first record has nothing
    // to compare with, and a fall from 50 to 57 gives 0 and not -7.
    for (const auto& [rank, gained] : {std::pair{57, 0}, {50, 7}, {50, 0}, {57, 0}}) {
        server.push<pb::DseArenaData>(fmt::format("rank: {} score: 9", rank));
        EXPECT_EQ(arena.upRank, gained);
    }
    EXPECT_EQ(RankData::get().getSelfRankData(RANKLIST_TYPE::ARENA_POINTS).rank, 57);
    server.push<pb::DseArenaData>("score: 9");
    EXPECT_EQ(arena.upRank, 0) << "a record without a place gains none";
}

TEST_F(ArenaTest, APlaceEarnsWhatTheNextListedOneDoes) {
    using Pay = ArenaManage::DailyPay;
    EXPECT_EQ(arena.getScoreByRank(1), (Pay{720, 150}));
    EXPECT_EQ(arena.getScoreByRank(21), (Pay{459, 94}));
    EXPECT_EQ(arena.getScoreByRank(51), (Pay{444, 79}));
    // A missing place is paid like place 100. Place 10000 already gets the same as 2000000, while
    // 9999 still earns more, so the last step lies exactly between 9999 and 10000.
    EXPECT_EQ(arena.getScoreByRank({}), arena.getScoreByRank(100));
    EXPECT_EQ(arena.getScoreByRank(10000), arena.getScoreByRank(2000000));
    EXPECT_GT(arena.getScoreByRank(9999).score, arena.getScoreByRank(10000).score);
}

TEST_F(ArenaTest, CountsDownToTenAtNight) {
    // At 22:00:00 the countdown is 0, and one second later it runs to the next evening: 86400 - 1
    // = 86399. At 23:59:59 it is 86400 - 7199 = 79201.
    for (const auto& [time, left] : {std::pair{"21:59:59", 1}, {"22:0:0", 0}, {"22:0:1", 86399}, {"23:59:59", 79201}}) {
        server.setServerTime(Time::dateToTime(time));
        arena.setEndTime();
        EXPECT_EQ(arena.allTime, left) << time;
    }
}

TEST_F(ArenaTest, TheChallengeListHoldsTheBuiltModesAndTellsWhenOneOpens) {
    Opened<route::Arena> arenas;
    Opened<route::GrabMain> hunts;
    Heard<event::Update_Contend> updates;
    ContendData::get().init();

    player.level = 14;
    postEvent(event::UserLevelUp{13, 14});
    // At level 14 this call has no effect: it sends no request, and the level-up before it raised
    // no update.
    ContendData::openViewByID(ContendData::STATE_PVP::_PVP_1);
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_THAT(server.sentNames(), IsEmpty());

    player.level = 15;
    postEvent(event::UserLevelUp{14, 15});
    EXPECT_EQ(updates.size(), 1u);
    ASSERT_EQ(ContendData::get().getData().size(), 2u);
    EXPECT_TRUE(ContendData::get().getData().back().isOpen);
}

class TreasureHuntTest : public ModelTest {
protected:
    using Entry = GrabTreasureData::Entry;

    TreasureHuntTest() { hunt.init(); }

    // Sets the tokens as if the last one had come back secondsAgo seconds ago. The event has to
    // follow the fields, since it tells listeners to read them.
    void holdTokens(int count, int secondsAgo) {
        player.rob = count;
        player.robrecovertime = Time::getTime() - secondsAgo;
        postEvent(event::UserDataUpdate{});
    }

    GrabTreasureData& hunt = GrabTreasureData::get();
};

TEST_F(TreasureHuntTest, EachListOfPiecesReplacesOnlyItsOwnKind) {
    server.push<pb::DseMedalPieceList>("medalpiecelist { id: 1090601 count: 2 }");
    server.push<pb::DsePartPieceList>(R"(
        partpiecelist { id: 130101 count: 3 } partpiecelist { id: 130102 count: 1 } partpiecelist { id: 130103 count: 2 }
        partpiecelist { id: 130104 count: 5 } partpiecelist { id: 999999 count: 4 })");
    EXPECT_THAT(hunt.GetPartsListByType(1), ElementsAre(Entry{1301, 3}));
    // The least count over the four pieces 130101 to 130104, which hold 3, 1, 2 and 5. It limits
    // how many whole parts can be made.
    EXPECT_EQ(GrabTreasureManager::getLeastPieceNum(1301), 1);
    // A piece that belongs to no known part is still counted under its own id.
    EXPECT_EQ(hunt.GetPieceNum(999999), 4);
    // One kind of piece out of the four that this medal needs is not enough, and an unknown id
    // cannot be composed either.
    EXPECT_FALSE(GrabTreasureManager::CanCompose(10906));
    EXPECT_FALSE(GrabTreasureManager::CanCompose(9999));

    // An empty list is a full replacement, so it removes the part pieces. The medal pieces came in
    // another message and stay.
    server.push<pb::DsePartPieceList>();
    // Part 1301 still counts as present without a single piece, so this answer must not be used to
    // tell whether it can be composed.
    EXPECT_TRUE(hunt.IsHavePartPiece(1, 1301));
    EXPECT_FALSE(GrabTreasureManager::CanCompose(1301));
    EXPECT_THAT(hunt.GetPartsListByType(GrabTreasureData::kMedalList), ElementsAre(Entry{10906, 1}));
    EXPECT_EQ(hunt.GetPieceNum(1090601), 2);
    EXPECT_EQ(hunt.piecesOf(10906).size(), 4u);
    EXPECT_EQ(hunt.piecesOf(10907).size(), 5u);
    EXPECT_EQ(hunt.piecesOf(1501).size(), 6u);
}

TEST_F(TreasureHuntTest, TheHuntOpensAtLevelTenAndTellsPiecesByTheirDigits) {
    Opened<route::GrabMain> opened;
    player.level = 9;
    GrabTreasureManager::OpenMainView();
    EXPECT_THAT(prompts.toasts, ElementsAre("需要玩家10级解锁夺宝功能"));
    // Below the level the call stops before it asks the server for anything.
    EXPECT_TRUE(server.sentNames().empty());
    player.level = 10;
    GrabTreasureManager::OpenMainView();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_THAT(server.sentNames(), ElementsAre("DcePartPieceList", "DceMedalPieceList"));

    using enum GrabTreasureManager::RequestType;
    // The flag says that the id is a piece. The same kinds then have two more digits: seven
    // against five for medals, six against four for parts.
    EXPECT_EQ(GrabTreasureManager::getRequestType(1090601, true), kMedal);
    EXPECT_EQ(GrabTreasureManager::getRequestType(130101, true), kPart);
    EXPECT_EQ(GrabTreasureManager::getRequestType(10907), kMedal);
    EXPECT_EQ(GrabTreasureManager::getRequestType(1301), kPart);
}

TEST_F(TreasureHuntTest, AComposeOfZeroOrBelowIsDoneAndAFullPartStoreLeadsToBreakingUp) {
    Opened<route::PartsViewBreakEquipCommon> breakUp;
    Heard<event::Grab_ComposePiece> composed;
    // Code 3 shows no toast and opens the screen for breaking parts up instead.
    server.push<pb::DseComposeParts>("res: 3");
    server.push<pb::DseComposeParts>();
    server.push<pb::DseComposeParts>("res: -1");
    server.push<pb::DseComposeMedal>("res: -1");
    server.push<pb::DseComposeMedal>("res: 2");
    server.push<pb::DseComposeParts>("res: 0");
    EXPECT_THAT(prompts.toasts, ElementsAre("合成配件成功", "合成勋章成功", "缺少勋章碎片", "合成配件成功"))
        << "a code of 0 or below is done, and a reply without one tells nothing";
    EXPECT_EQ(breakUp.size(), 1u);
    // All six replies raise the event, including the refusals and the one without a code, so
    // listeners cannot take it as a sign of success.
    EXPECT_EQ(composed.size(), 6u);
}

TEST_F(TreasureHuntTest, AsksForATokenWhenItIsDueButNeverAtTheCap) {
    holdTokens(28, 200);
    // Two tokens are missing up to the cap of 30, at 1200 s each, and 200 s have already passed: 2
    // * 1200 - 200 = 2200.
    EXPECT_EQ(GrabTreasureManager::GetRobAllCD(), 2200);
    // Completes the 1200 s, so that a token is due. The refusal pushed next must not end the
    // asking.
    skip(1000);
    server.push<pb::DseUpdateRobTimes>("res: false");
    advance(6.1);
    EXPECT_EQ(server.sent<pb::DceUpdateRobTimes>().size(), 2u);

    holdTokens(30, 200);
    EXPECT_EQ(GrabTreasureManager::GetRobAllCD(), 0);
    skip(1000);
    server.push<pb::DseUpdateRobTimes>("res: false");
    advance(6.1);
    // The list of sent messages is not cleared in between, so the same total of 2 means that
    // nothing was asked at the cap.
    EXPECT_EQ(server.sent<pb::DceUpdateRobTimes>().size(), 2u);
}

}  // namespace
}  // namespace zorvy
