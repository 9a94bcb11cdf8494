/*
 * Checks when the gold supply, free draw and oil countdowns come due, by setting timestamps in the
 * past and skipping the test clock forward, and that each due countdown asks the server once.
 */
#include "core/events/PlayerEvents.h"
#include "model/player/OilRecoverManager.h"
#include "model/player/Timekeeping.h"
#include "protocol/engineer.pb.h"
#include "protocol/supply.pb.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

class TimersTest : public ModelTest {
protected:
    TimersTest() {
        supplies.init();
        oil.init();
    }

    static int ago(int seconds) { return static_cast<int>(kStartTime) - seconds; }

    template <class Request>
    void expectSentOnceAfter(int seconds) {
        // Half a second early nothing is sent, half a second late one request is; a further full
        // wait without an answer brings no second one.
        skip(seconds - 0.5);
        EXPECT_EQ(server.sent<Request>().size(), 0u);
        skip(1);
        skip(seconds);
        EXPECT_EQ(server.sent<Request>().size(), 1u);
    }

    Timekeeping& supplies = Timekeeping::get();
    OilRecoverManager& oil = OilRecoverManager::get();
};

TEST_F(TimersTest, TheGoldSupplyAsksForItsNextChargeWhenItIsDue) {
    server.push<pb::DseSupplyData>(fmt::format("goldcount: 4 lastgoldtime: {}", ago(1000)));
    postEvent(event::Notice_MainUI_Check{});

    EXPECT_EQ(supplies.getTotalTime(), 2 * 7200 - 1000);
    // A charge takes 7200 seconds and 1000 have passed, so 6200 remain; the request comes within 2
    // seconds after that.
    expectSentOnceAfter<pb::DceGoldSupplyRecovery>(6202);
}

// Charges and oil that fill up before the countdown ends leave nothing to ask for.
TEST_F(TimersTest, AFullStockCancelsTheCountdownSetBeforeIt) {
    server.push<pb::DseSupplyData>(fmt::format("goldcount: 5 lastgoldtime: {}", ago(1000)));
    player.oil = 100;
    player.oilrecovertime = ago(100);
    postEvent(event::UserDataUpdate{});

    server.push<pb::DseSupplyData>(fmt::format("goldcount: 6 lastgoldtime: {}", ago(1000)));
    player.oil = player.oilMax;
    postEvent(event::UserDataUpdate{});
    skip(7300);
    EXPECT_THAT(server.sentNames(), testing::IsEmpty());
}

TEST_F(TimersTest, ADrawIsFreeWhenNeverUsedOrCooledDown) {
    for (const auto& [lastUse, free] : {std::pair{0, true}, {ago(86400), true}, {ago(86399), false}, {ago(0), false}}) {
        // The first and third entries stay fixed, so the dot follows the second alone: free at
        // exactly 86400 seconds, not yet at 86399.
        server.push<pb::DseEngineerData>(fmt::format("lasttimelist: [0, {}, {}]", lastUse, ago(1)));
        EXPECT_EQ(dots.take(MenuNotice::shop), free) << lastUse;
    }
    server.push<pb::DseEngineerData>(fmt::format("lasttimelist: [0, {}]", ago(86000)));
    skip(402);
    advance(0.1);
    EXPECT_TRUE(supplies.isMiddleDrawFree());
}

TEST_F(TimersTest, OilAsksForItsNextUnitUntilItIsFull) {
    player.oil = 100;
    player.oilrecovertime = ago(100);
    // The next unit is 300 - 100 + 1 seconds away, and 19 more of 300 seconds each follow it until
    // the oil is full.
    EXPECT_EQ(oil.GetOilAllCD(), 19 * 300 + 201);
    postEvent(event::UserDataUpdate{});
    expectSentOnceAfter<pb::DceUpdateOil>(201);

    server.clearSent();
    player.oil = player.oilMax;
    postEvent(event::UserDataUpdate{});
    skip(600);
    EXPECT_THAT(server.sentNames(), testing::IsEmpty());
}

TEST_F(TimersTest, ARecordThatLagsBehindAsksAtOnce) {
    player.oil = 100;
    player.oilrecovertime = ago(700);
    // 700 seconds hold two whole steps of 300 and 100 more, leaving 300 - 100 + 1. Reading the
    // countdown is itself what sends the request.
    EXPECT_EQ(oil.GetOilSingleCD(), 201);
    EXPECT_EQ(server.sent<pb::DceUpdateOil>().size(), 1u);
}

}  // namespace
}  // namespace zorvy
