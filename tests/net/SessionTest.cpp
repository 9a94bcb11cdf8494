// What stands on the connection: the reply cache, the server's clock and the busy overlay.

#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "core/ServerConfig.h"
#include "core/events/AppEvents.h"
#include "net/HeartBeatManager.h"
#include "net/NetLoadingViewLogic.h"
#include "protocol/ProtocolMgr.h"
#include "protocol/activity_challenge.pb.h"
#include "protocol/session.pb.h"
#include "protocol/system.pb.h"
#include "tests/support/FakeServer.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

constexpr int kHour = kSecondsPerHour;

class SessionTest : public RunTest {
protected:
    // The start of the run in whole seconds. The period test below relies on its being a Monday at
    // noon.
    static constexpr auto kNoon = static_cast<std::int64_t>(kStartTime);

    /// Whether the request went to the server.
    bool travels(pb::PacketType type, SendOptions options = {}) {
        // Forgets earlier traffic first, so the answer concerns this request alone. Anything sent
        // counts, a heartbeat included, so it suits tests that leave heartbeats off.
        server.clearSent();
        NetMessageSystem::get().sendRequest(type, *ProtocolMgr::newMessage(type), options);
        return !server.sentNames().empty();
    }

    // Moves the clock in one stroke and then runs a fifth of a second, so that the periodic checks
    // see the new time. Jumps add up, with 0.2 seconds more for each.
    void jump(double seconds) {
        clock.advance(seconds);
        advance(0.2);
    }

    FakeServer server;
    HeartBeatManager& serverClock = HeartBeatManager::get();
    NetLoadingViewLogic& overlay = NetLoadingViewLogic::get();
};

TEST_F(SessionTest, AStoredReplyIsReplayedLaterWithoutTheOverlay) {
    std::vector<int> heard;
    const Subscription listener = NetMessageSystem::get().listen<pb::DseCompetitionData>(
        [&](const pb::DseCompetitionData& data) { heard.push_back(data.gold()); });
    server.push<pb::DseCompetitionData>("gold: 1");
    server.push<pb::DseCompetitionData>("gold: 2");

    sendRequest(pb::DceFiveStarJudge{});
    // The stored reply answers instead of the server, but not from within sendRequest(): nothing
    // new has been heard on the next line, and the replay comes 0.05 seconds later. Only the
    // latest reply, gold 2, is replayed.
    EXPECT_FALSE(travels(pb::ID_DceCompetitionData));
    EXPECT_THAT(heard, ElementsAre(1, 2));
    advance(0.05);
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
    // The one count belongs to the judge request. A replay neither raises the overlay nor lowers
    // that of another request.
    EXPECT_EQ(overlay.count(), 1);
    EXPECT_TRUE(travels(pb::ID_DceCompetitionData, {.force = true}));
}

TEST_F(SessionTest, EachKindOfStoredReplyExpiresByItsOwnRule) {
    const auto whichTravel = [this] {
        return std::vector{travels(pb::ID_DceTankPieceList), travels(pb::ID_DceShopData),
                           travels(pb::ID_DceFriendList)};
    };
    EXPECT_TRUE(travels(pb::ID_DceTankPieceList));
    for (const auto reply : {pb::ID_DseTankPieceList, pb::ID_DseShopData, pb::ID_DseFriendList}) server.push(reply, "");

    // The friend list travels although a reply was just stored, while the other two are served
    // from the cache. At 12 hours and 1 second all three are served. One second later the shop
    // data and the friend list travel once, and asking again at once does not repeat them.
    EXPECT_THAT(whichTravel(), ElementsAre(false, false, true));
    clock.advance(12 * kHour + 1);
    EXPECT_THAT(whichTravel(), ElementsAre(false, false, false));
    clock.advance(1);
    EXPECT_THAT(whichTravel(), ElementsAre(false, true, true));
    EXPECT_THAT(whichTravel(), ElementsAre(false, false, false));
}

TEST_F(SessionTest, AFlagThatIsFalseIsLeftOut) {
    for (const bool vip : {true, false}) {
        pb::DceSevenDays request;
        request.set_vip(vip);
        sendRequest(request);
        // The caller did set the field, even to false, yet the server must find it absent, not
        // present with the value false.
        EXPECT_EQ(server.lastSent<pb::DceSevenDays>().has_vip(), vip);
    }
}

TEST_F(SessionTest, AHeartbeatPrecedesARequestAtMostEveryTenSeconds) {
    serverClock.setDelta();
    // The requests fall at 0, 5, 10, 11 and -19 seconds. Exactly ten seconds bring no new
    // heartbeat, eleven do, and a clock that went backwards brings one at once instead of
    // silencing heartbeats until it catches up.
    for (const double gap : {0, 5, 5, 1, -30}) {
        clock.setNow(clock.now() + gap);
        sendRequest(pb::DceGuide{});
    }
    EXPECT_THAT(server.sentNames(), ElementsAre("DceHeartbeat", "DceGuide", "DceGuide", "DceGuide", "DceHeartbeat",
                                                "DceGuide", "DceHeartbeat", "DceGuide"));
}

TEST_F(SessionTest, TheOverlayOfARequestStaysUntilItsReplyWhateverTheHeartbeatAheadOfABackgroundOne) {
    serverClock.setDelta();
    sendRequest(pb::DceGuide{}, {.onlySend = true});
    EXPECT_THAT(server.sentNames(), ElementsAre("DceHeartbeat", "DceGuide"));
    EXPECT_EQ(overlay.count(), 0) << "nobody waits for a request made in the background, nor for its heartbeat";

    sendRequest(pb::DceFiveStarJudge{});
    // This answers the heartbeat sent ahead of the background request, which raised no overlay. It
    // must not take down the one that the judge request is waiting under.
    server.push<pb::DseHeartbeat>(fmt::format("time: {}", kNoon));
    EXPECT_TRUE(overlay.isShow());
    server.push<pb::DseFiveStarJudge>();
    EXPECT_FALSE(overlay.isShow());

    // A heartbeat that the player waits for comes down with its reply, as any other request.
    clock.advance(20);
    sendRequest(pb::DceFiveStarJudge{});
    // The heartbeat is due again after 20 seconds, and both it and the request behind it are
    // waited for, so two replies are needed.
    EXPECT_EQ(overlay.count(), 2);
    server.push<pb::DseHeartbeat>(fmt::format("time: {}", kNoon + 20));
    server.push<pb::DseFiveStarJudge>();
    EXPECT_FALSE(overlay.isShow());
}

TEST_F(SessionTest, OnlyASlightlyLateTimeStampIsIgnored) {
    std::vector<std::int64_t> updates;
    const Subscription listener = EventSystem::get().registerEventListener<event::TimeUpdate>(
        [&](const event::TimeUpdate& update) { updates.push_back(update.time - kNoon); });
    // The first stamp is 30 seconds behind and is dropped as merely late. The second moves the
    // clock to +5, and -90 is then 95 seconds behind, too far for a late stamp, so it is accepted.
    // The empty heartbeat that follows changes nothing.
    for (const int offset : {-30, 5, -90}) server.push<pb::DseHeartbeat>(fmt::format("time: {}", kNoon + offset));
    server.push<pb::DseHeartbeat>();
    EXPECT_THAT(updates, ElementsAre(5, -90));

    // The fraction shows the rounding: at 0.4 seconds Time::getTime() still rounds down while
    // getTime(true) rounds up, and at 0.6 the former rounds up too.
    clock.advance(0.4);
    EXPECT_EQ(Time::getTime(), kNoon - 90);
    EXPECT_EQ(serverClock.getTime(true), kNoon - 89);
    clock.advance(0.2);
    EXPECT_EQ(Time::getTime(), kNoon - 89);
}

// Uses the bare RunTest, so no server time is known at first. heartBeat() falls back on the
// device's time but gives no countdown. The first stamp is then accepted although 30 seconds
// behind, which would be ignored later. From there midnight is 12 hours and 30 seconds away, and
// the countdown adds one second.
TEST_F(RunTest, TheFirstTimeStampCountsEvenOnAFastDevice) {
    HeartBeatManager& serverClock = HeartBeatManager::get();
    EXPECT_EQ(serverClock.getTime(), 0);
    serverClock.heartBeat();
    EXPECT_EQ(serverClock.getTime(), kStartTime);
    EXPECT_FALSE(serverClock.getCountDownTime());

    serverClock.SetNewServerTime(kStartTime - 30);
    EXPECT_EQ(serverClock.getTime(), kStartTime - 30);
    EXPECT_EQ(serverClock.getCountDownTime(), 12 * kHour + 31);
}

TEST_F(SessionTest, EachMidnightOfTheServersZoneIsAnnouncedOnce) {
    // In this zone midnight comes 11 hours after the start. The jumps reach just short of it, just
    // past it, an hour later, and past the next one at 35 hours, so two announcements are due.
    ServerConfig::get().ZONE = 9;
    jump(11 * kHour - 2);
    EXPECT_TRUE(server.sentNames().empty());
    jump(3);
    jump(kHour);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceNewDay"));
    jump(23 * kHour);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceNewDay", "DceNewDay"));
}

TEST_F(SessionTest, ATimeStampOfAnotherDateAnnouncesTheNewDay) {
    ServerConfig::get().ZONE = 0;
    // Lets the starting date be noted first. The two stamps then lie an hour apart on the new
    // date, and only the first of them announces it.
    advance(0.2);
    server.setServerTime(kNoon + 13 * kHour);
    server.setServerTime(kNoon + 14 * kHour);
    advance(1);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceNewDay"));
}

TEST_F(SessionTest, PeriodsCountFromMondayNoon) {
    // An empty leading part is skipped, so this reads 13:20, which is 4800 seconds after noon. The
    // next is 10:50:00, 4200 seconds before it.
    EXPECT_EQ(serverClock.getPeriodByData("|13|20"), 4800);
    EXPECT_EQ(serverClock.getPeriodByData("10|50|00"), -4200);
    // The arguments are second, minute, hour and weekdays, with 0 for Sunday. A time equal to now
    // gives 0. One already past today moves to the next listed day: Wednesday at 11:59:59, or
    // Sunday at 11:00, which comes before next Monday.
    EXPECT_EQ(serverClock.getPeriod(0, 0, 12, {1, 3}), 0);
    EXPECT_EQ(serverClock.getPeriod(59, 59, 11, {1, 3}), 2 * kSecondsPerDay - 1);
    EXPECT_EQ(serverClock.getPeriod(0, 0, 11, {0, 1}), 6 * kSecondsPerDay - kHour);
}

TEST_F(SessionTest, TheOverlayCoversAtOnceAndSpinsOnlyForALongWait) {
    const NetLoadingLook& look = overlay.look();
    // Hiding an overlay that is not up must not push its count below zero, or the show() after it
    // would have no effect.
    overlay.hide();
    overlay.show();
    advance(0.4);
    EXPECT_TRUE(look.covering && !look.spinning);

    overlay.hide();
    advance(0.05);
    // The cover is shown again before it has faded, and the wait for the spinner starts afresh:
    // 0.85 seconds after the first show() it still does not spin. Two calls raise the count to
    // two.
    overlay.show();
    overlay.show();
    advance(0.4);
    EXPECT_TRUE(look.covering && !look.spinning);

    std::vector<std::string> texts;
    for (int tick = 0; tick < 5; ++tick) {
        advance(0.5);
        texts.push_back(look.text);
    }
    EXPECT_THAT(texts, ElementsAre("通讯中", "通讯中.", "通讯中..", "通讯中...", "通讯中"));

    // A simulated message does not count as a reply. Of the two real ones, the first leaves one
    // wait and the spinner, and the second stops the spinner at once while the cover lingers
    // briefly.
    NetMessageSystem::get().simulateDispatchMessage(pb::DseGuide{});
    server.push<pb::DseGuide>();
    EXPECT_TRUE(look.spinning);
    server.push<pb::DseGuide>();
    EXPECT_TRUE(look.covering && !look.spinning);
    advance(0.15);
    EXPECT_FALSE(look.covering);
}

}  // namespace
}  // namespace zorvy
