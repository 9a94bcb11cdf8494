/*
 * Covers the guild screens from founding and joining to the hub, donations, sciences, bosses, red
 * packets and the shop. The fixture resets the models and installs the screens; a test then pushes
 * server replies as protobuf text, opens a screen, settles, and looks at what is shown and what
 * was sent. Static helpers of the screens, such as sorting and text building, are called directly
 * with no screen open. The guild record decides most of what a screen does, so the majority of
 * tests push it first, and those about joining look closely at what happens before it arrives.
 */
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "components/Install.h"
#include "core/Analytics.h"
#include "core/events/MenuEvents.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/Widget.h"
#include "model/guild/GuildBossManager.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "protocol/guild.pb.h"
#include "protocol/guild_boss.pb.h"
#include "protocol/red_packet.pb.h"
#include "protocol/shop.pb.h"
#include "routes/GuildRoutes.h"
#include "routes/Router.h"
#include "screens/guild/GuildBossScreens.h"
#include "screens/guild/GuildBuilding.h"
#include "screens/guild/GuildInfoTab.h"
#include "screens/guild/GuildListTabs.h"
#include "screens/guild/GuildManagement.h"
#include "screens/guild/GuildNewView.h"
#include "screens/guild/GuildRedPackets.h"
#include "screens/guild/GuildViewLogic.h"
#include "screens/guild/Install.h"
#include "tables/GuildTables.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

class GuildScreenTest : public ScreenTest {
protected:
    // The player's id and camp are set after the models have been initialised. This id is the one
    // that the member list and the damage ranking recognise as the player's own.
    GuildScreenTest() {
        PlayerData::get().init();
        BagData::get().init();
        GuildInfo::get().init();
        GuildBossManager::get().init();
        GuildRedPacketData::get().init();
        installComponents();
        installGuild();
        PlayerData::get().userid = "1000001";
        PlayerData::get().camp = 1;
    }

    // Pushes a guild record with this position. It serves to join, to change rank by a second
    // call, and to answer the record request of a hub that is already open.
    void joinAs(int position, int level = 12) {
        server.push<pb::DseGuildData>(
            fmt::format(R"(id: "10001" name: "深蓝舰队" level: {} pos: {})", level, position));
        settle();
    }

    // Counts every message of that name since the start or the last clearSent, so tests clear
    // first when only later requests matter.
    int sentCount(std::string_view name) const {
        int count = 0;
        for (const std::string& sent : server.sentNames()) count += sent == name ? 1 : 0;
        return count;
    }
};

// Stands in for the analytics service and keeps each report as one line of name, total price and
// amount, so that a test can compare them all at once.
struct EconomyRecorder : Analytics {
    void setEconomyData(std::string_view itemName, std::int64_t totalPrice, int amount) override {
        spent.push_back(fmt::format("{} {} {}", itemName, totalPrice, amount));
    }
    std::vector<std::string> spent;
};

TEST_F(GuildScreenTest, ADonationIsReportedOnceAndOnlyWhenItIsSent) {
    // The run takes over the recorder, and the reference is kept to read its lines at the end. It
    // is in place before the screen opens, so no report can slip past it.
    auto& analytics = Run::current().provide<Analytics>(std::make_unique<EconomyRecorder>());
    joinAs(GuildInfo::kMember);
    // The 20 cash just covers the middle donation, while 100 gold falls short of the left one.
    // That shortage is what the second half of the test relies on.
    PlayerData::get().gold = 100;
    PlayerData::get().cash = 20;
    openScreen<Guild_Donation>();
    settle();
    tap("Button_M");
    settle();
    EXPECT_EQ(server.sent<pb::DceGuildDonate>().size(), 1U);
    // One donation on the record uses up the day, so the remaining button goes dead even though it
    // was never tapped.
    server.push<pb::DseGuildData>(R"(id: "10001" level: 12 pos: 2 donatetimes: 1)");
    settle();
    EXPECT_FALSE(dynamic_cast<Widget&>(*findShown("Button_R")).isEnabled());

    // The next day's gold donation goes no further than the shortage dialog.
    server.push<pb::DseGuildData>(R"(id: "10001" level: 12 pos: 2 donatetimes: 0)");
    settle();
    tap("Button_L");
    settle();
    // Still one request and one report: a donation stopped by the shortage dialog must leave no
    // trace in either.
    EXPECT_EQ(server.sent<pb::DceGuildDonate>().size(), 1U);
    EXPECT_EQ(analytics.spent, std::vector<std::string>{"中级捐献(钻石) 20 1"});
}

TEST_F(GuildScreenTest, AGuildNameIsCheckedAsTypedAndSentCleaned) {
    // An empty refusal means the name is accepted, and only then is the cleaned text compared.
    struct Case {
        std::string typed;
        std::string refusal;
        std::string sent;
    };
    for (const Case& c :
         {Case{"请输入军团名称", "请先设置军团名称", ""}, Case{"海", "军团名称不能少于2个字符", ""},
          Case{"a", "军团名称不能少于2个字符", ""}, Case{"  ", "军团名称不能少于2个字符", ""},
          Case{"\n\n", "军团名称不能少于2个字符", ""}, Case{"一二三四五六七八九", "军团名称不能大于8个字符", ""},
          Case{"海军", "", "海军"}, Case{"X ", "", "X"}}) {
        std::string cleaned;
        EXPECT_EQ(GuildNewViewLogic::checkName(c.typed, cleaned), c.refusal) << c.typed;
        if (c.refusal.empty()) EXPECT_EQ(cleaned, c.sent);
    }
}

TEST_F(GuildScreenTest, TheNoGuildHintWaitsForTheCampsListAndFollowsTheJoinTab) {
    constexpr std::string_view kHint = "本阵营暂时没有军团，快去创建一个吧";
    openScreen<GuildNewViewLogic>();
    settle();
    EXPECT_FALSE(shows(kHint)) << "before the server has listed the camp's guilds";
    server.push<pb::DseApplyList>("");
    // A page with no guilds is still an answer, and it is this answer that lets the hint appear.
    server.push<pb::DseGuildList>("page: 1");
    settle();
    EXPECT_TRUE(shows(kHint));
    tap("创建军团");
    settle();
    EXPECT_FALSE(shows(kHint));
    // No new reply comes in between, so the hint has to return from what the screen already knows.
    tap("加入军团");
    settle();
    EXPECT_TRUE(shows(kHint));
}

// One order of events in founding a guild. A res of 0 is success, and texts is how many times each
// of the two first texts should be sent.
struct Founding {
    const char* order;
    bool recordFirst;
    int res;
    int texts;
};

class FoundingTest : public GuildScreenTest, public testing::WithParamInterface<Founding> {};

TEST_P(FoundingTest, AFoundedGuildGetsItsFirstTextsWhicheverOfRecordAndAnswerComesFirst) {
    const Founding& c = GetParam();
    // Enough level and cash for the founding request to go out, which is asserted before any reply
    // is pushed.
    PlayerData::get().level = 30;
    PlayerData::get().cash = 500;
    // Held by a Ref so that the screen can still be asked whether it is open after it has closed.
    Ref<GuildNewViewLogic> screen = make<GuildNewViewLogic>();
    screen->openView();
    server.push<pb::DseApplyList>("");
    server.push<pb::DseGuildList>("page: 1");
    settle();
    tap("Button_121");
    settle();
    dynamic_cast<EditBox&>(*screen->getView().findChild("TextField_1")).setText("远东舰队");
    tap("Button_3");
    settle();
    ASSERT_EQ(server.sent<pb::DceCreateGuild>().size(), 1U);

    // Either this record or the answer to the founding may come first, so the screen has to
    // remember whichever it got until the other arrives.
    const auto record = [this] { server.push<pb::DseGuildData>(R"(id: "10001" name: "远东舰队" pos: 0)"); };
    if (c.recordFirst) record();
    server.push<pb::DseCreateGuild>(fmt::format("res: {}", c.res));
    if (!c.recordFirst) record();
    settle();

    // Both the record and a successful answer are needed. In the refused case the record is there,
    // yet nothing is sent; in the other two each text goes out exactly once.
    EXPECT_EQ(sentCount("DceModifyNotify"), c.texts);
    EXPECT_EQ(sentCount("DceModifyDeclaration"), c.texts);
    if (c.texts > 0) {
        EXPECT_EQ(server.lastSent<pb::DceModifyNotify>().notify(), "这个军团长很懒，什么都没有留下");
        EXPECT_EQ(server.lastSent<pb::DceModifyDeclaration>().declartion(), "欢迎加入军团，让我们一起成长！");
    }
    // This holds for the refused case too, because the closing depends on the record alone.
    EXPECT_FALSE(screen->isOpen()) << "the held guild leads on to the hub";
}

// The order text becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Orders, FoundingTest,
                         testing::Values(Founding{"RecordThenSuccess", true, 0, 1},
                                         Founding{"SuccessThenRecord", false, 0, 1},
                                         Founding{"RecordThenRefusal", true, 2, 0}),
                         [](const testing::TestParamInfo<Founding>& info) { return std::string(info.param.order); });

// One way into a guild. The first field names the test and also picks the branch taken in it, and
// the reply is read as a founding answer for "Founded" and as an application answer for the other
// two.
struct Admission {
    const char* how;
    const char* reply;
};

class AdmissionTest : public GuildScreenTest, public testing::WithParamInterface<Admission> {};

TEST_P(AdmissionTest, TheJoinScreenLeadsAtOnceToTheHubWhichAsksForTheNewGuild) {
    const Admission& c = GetParam();
    PlayerData::get().level = 30;
    PlayerData::get().cash = 500;
    // Listening starts before the screen opens, so the check for exactly one menu event covers the
    // whole course of the test.
    Heard<event::MenuOpt_OpenView> menus;
    Ref<GuildNewViewLogic> screen = make<GuildNewViewLogic>();
    screen->openView();
    server.push<pb::DseApplyList>("");
    // The player's camp is 1, like this guild's, and the row it makes carries the join button
    // tapped below.
    server.push<pb::DseGuildList>(R"(page: 1 guildlist { guildlist { id: "10001" name: "深蓝舰队" camp: 1 } })");
    settle();
    if (std::string_view(c.how) == "Founded") {
        tap("Button_121");
        settle();
        dynamic_cast<EditBox&>(*screen->getView().findChild("TextField_1")).setText("远东舰队");
        tap("Button_3");
        settle();
        server.push<pb::DseCreateGuild>(c.reply);
    } else {
        tap("加入");
        settle();
        server.push<pb::DseGuildApply>(c.reply);
    }
    settle();
    EXPECT_FALSE(screen->isOpen());
    ASSERT_EQ(menus.size(), 1U);
    EXPECT_EQ(menus[0].name, MenuView::guild);

    // From here on the counts belong to the hub alone.
    server.clearSent();
    auto& hub = openScreen<GuildViewLogic>();
    settle();
    // No guild record has arrived yet, but the admission is enough for the hub to stay open and
    // ask for one instead of sending the player home.
    EXPECT_FALSE(shows("没有加入军团"));
    EXPECT_EQ(sentCount("DceGuildData"), 1);
    EXPECT_EQ(sentCount("DceGuildMemberList"), 0) << "the tabs wait for the record";
    // The record arrives as the answer to the hub's request. It sets off the member list request
    // for the tab on show, and the record is not asked for a second time.
    joinAs(GuildInfo::kMember);
    EXPECT_TRUE(hub.isOpen());
    EXPECT_EQ(hub.currentTab(), GuildViewLogic::kInfo);
    EXPECT_EQ(sentCount("DceGuildData"), 1);
    EXPECT_EQ(sentCount("DceGuildMemberList"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, AdmissionTest,
                         testing::Values(Admission{"AdmittedAtOnce", "res: 0 isverified: true"},
                                         Admission{"AlreadyInAGuild", "res: 1"}, Admission{"Founded", "res: 0"}),
                         [](const testing::TestParamInfo<Admission>& info) { return std::string(info.param.how); });

TEST_F(GuildScreenTest, AHubOpenedOnAnAdmissionThatTheRecordDeniesSendsPlayersHome) {
    // This answer, already in a guild, makes the hub wait for a record. The empty record that
    // follows says otherwise, and only then does the message come up.
    server.push<pb::DseGuildApply>("res: 1");
    openScreen<GuildViewLogic>();
    settle();
    EXPECT_FALSE(shows("没有加入军团"));
    server.push<pb::DseGuildData>("");
    settle();
    EXPECT_TRUE(shows("没有加入军团"));
}

TEST_F(GuildScreenTest, ALevelWithoutARowShowsNoCapAndNoTarget) {
    // The target is taken from the row of the next level. Level 30 is the last one and has none, 0
    // and 31 lie outside the table, and the largest int has no next number at all, so each of
    // these shows the bare figure.
    EXPECT_EQ(GuildView_Info::buildText(5000, 30), "建设度 : 5000");
    EXPECT_EQ(GuildView_Info::buildText(5000, 0), "建设度 : 5000");
    EXPECT_EQ(GuildView_Info::buildText(5000, 31), "建设度 : 5000");
    EXPECT_EQ(GuildView_Info::buildText(5000, std::numeric_limits<int>::max()), "建设度 : 5000");
    // Level 1 shows what level 2 requires.
    EXPECT_EQ(GuildView_Info::buildText(5000, 1), "建设度 : 5000/" + std::to_string(GuildTemplate::find(2)->exp));
    // The member cap comes from the row of the level itself, not the next one: level 1 allows 30,
    // and level 0 has no row and therefore no cap.
    EXPECT_EQ(GuildView_Info::memberText(7, 0), "成员数 : 7");
    EXPECT_EQ(GuildView_Info::memberText(7, 1), "成员数 : 7/30");
}

TEST_F(GuildScreenTest, AGrabCountsDownByTheServerClockWhateverTheDevicesZone) {
    const auto now = static_cast<std::int64_t>(kStartTime);
    // Offsets in seconds for a device at UTC, at UTC+8 and at UTC+9. The result must be the same
    // for all three.
    for (const int offset : {0, 8 * 3600, 9 * 3600}) {
        clock.setUtcOffset(offset);
        // A packet stays open for 24 hours, so one sent an hour ago has 23 hours, or 82800
        // seconds, left. At exactly 24 hours nothing is left, and at 30 the answer stays at zero
        // instead of going six hours below it.
        EXPECT_EQ(LA_GuildRedPacket_robNode::secondsLeft(now - 3600), 23 * 3600);
        EXPECT_EQ(LA_GuildRedPacket_robNode::secondsLeft(now - 24 * 3600), 0);
        EXPECT_EQ(LA_GuildRedPacket_robNode::secondsLeft(now - 30 * 3600), 0);
    }
}

TEST_F(GuildScreenTest, TheHubAsksForATabsDataOnceInFiveSeconds) {
    joinAs(GuildInfo::kMember);
    server.clearSent();
    auto& hub = openScreen<GuildViewLogic>();
    settle();
    EXPECT_EQ(sentCount("DceGuildData"), 1);
    // Leaving the tab and coming straight back falls within the gap, so its data is not asked for
    // again.
    hub.SwitchMenu(GuildViewLogic::kMembers);
    hub.SwitchMenu(GuildViewLogic::kInfo);
    EXPECT_EQ(sentCount("DceGuildData"), 1);
    // A wait of exactly the gap is enough for the next visit to ask again.
    advance(GuildViewLogic::kRequestGap);
    hub.SwitchMenu(GuildViewLogic::kInfo);
    EXPECT_EQ(sentCount("DceGuildData"), 2);
}

TEST_F(GuildScreenTest, TheInformationTabsWarButtonOnlySaysTheWarIsYetToCome) {
    FakePrompts& prompts = FakePrompts::install();
    bool warOpened = false;
    // The route gets a handler here so that any attempt to open the war screen would set the flag.
    Router::get().add<route::GuildWar>([&warOpened] { warOpened = true; });
    PlayerData::get().level = 80;
    joinAs(GuildInfo::kLeader);
    openScreen<GuildViewLogic>();
    // Sent a second time because the open hub has asked for the record itself, and this is its
    // answer.
    joinAs(GuildInfo::kLeader);
    // The hub's other requests, whose busy overlay would take the tap.
    server.push<pb::DseGuildApplyList>();
    server.push<pb::DseGuildMemberList>();
    server.push<pb::DseGuildList>();
    server.push<pb::DseGuildBossStatus>();
    server.push<pb::DseRedPacketDailyData>();
    server.push<pb::DseRedPacketReturnData>();
    server.push<pb::DseRedPacketRobData>();
    server.push<pb::DseRedPacketSendData>();
    settle();
    // Cleared after all the replies, so the empty list checked at the end speaks for the tap
    // alone.
    server.clearSent();
    tap("button_war");
    settle();
    EXPECT_EQ(prompts.lastToast(), "暂未开启,敬请期待");
    EXPECT_FALSE(warOpened);
    EXPECT_TRUE(server.sentNames().empty());
}

TEST_F(GuildScreenTest, WithoutAGuildTheHubSendsPlayersHome) {
    // No record and no admission were pushed, unlike in the tests where the hub waits. It
    // therefore shows the message at once and asks for nothing.
    server.clearSent();
    openScreen<GuildViewLogic>();
    settle();
    EXPECT_TRUE(shows("没有加入军团"));
    EXPECT_EQ(sentCount("DceGuildData"), 0);
    EXPECT_EQ(sentCount("DceGuildMemberList"), 0);
}

TEST_F(GuildScreenTest, SteppingOntoTheOwnCardKeepsThePortraitInPlaceOnAnyCampsBackdrop) {
    joinAs(GuildInfo::kDeputy);
    // The second member has the player's own id, so stepping on by one from member 2 lands on the
    // player's own card.
    server.push<pb::DseGuildMemberList>(R"(
        memberlist { uid: "2" name: "甲" level: 10 pos: 2 }
        memberlist { uid: "1000001" name: "乙" level: 10 pos: 1 })");
    settle();
    // With camp 0 the card is expected to use the backdrop numbered 2.
    PlayerData::get().camp = 0;
    auto& card = openScreen<Guild_MemInfo>(*GuildInfo::get().findMember("2"));
    settle();
    // Places are taken in world coordinates, so a shift of any node above the portrait or the
    // arrow would show as well.
    const auto placeOf = [&card](std::string_view name) { return card.node(name).convertToWorldSpace({0, 0}); };
    const Vec2 portrait = placeOf("img_bg");
    const Vec2 arrow = placeOf("Button_right");
    EXPECT_EQ(card.image("img_bg").getPictureName(), "new_person_info_bg2.png");
    card.changeMem(1);
    settle();
    // The exit panel confirms that the own card is now on show before the heights are compared.
    ASSERT_TRUE(card.node("Panel_exit").isVisible());
    EXPECT_EQ(placeOf("img_bg").y, portrait.y);
    EXPECT_EQ(placeOf("Button_right").y, arrow.y);
}

TEST_F(GuildScreenTest, MembersAreListedOfficersFirstThenOnlineThenByStrength) {
    // Each row pins one rule. The leader comes first though offline and weakest. Of the two with
    // pos 1, the online one with power 100 goes before the offline one with 900. Members 9 and 10
    // are equal in everything but their ids, and 9 goes first. Member 4 is strong but offline and
    // comes last.
    server.push<pb::DseGuildMemberList>(R"(
        memberlist { uid: "1" level: 10 pos: 0 online: false power: 10 }
        memberlist { uid: "2" level: 10 pos: 1 online: false power: 900 }
        memberlist { uid: "3" level: 10 pos: 1 online: true power: 100 }
        memberlist { uid: "10" level: 10 pos: 2 online: true power: 50 }
        memberlist { uid: "9" level: 10 pos: 2 online: true power: 50 }
        memberlist { uid: "4" level: 30 pos: 2 online: false power: 5000 }
        memberlist { uid: "5" pos: 2 online: true power: 99999 })");
    settle();
    std::vector<std::string> order;
    for (const pb::GuildMemberData& member : GuildView_MemList::sortedMembers()) order.push_back(member.uid());
    EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "2", "9", "10", "4"}));
}

TEST_F(GuildScreenTest, TheMembersRowsStandCloseWithTheirFramesMeetingAndNotOverlapping) {
    joinAs(GuildInfo::kMember);
    auto& hub = openScreen<GuildViewLogic>();
    settle();
    hub.SwitchMenu(GuildViewLogic::kMembers);
    // The tab is switched before this list comes, so the rows are built from the reply while the
    // members tab is open.
    server.push<pb::DseGuildMemberList>(R"(
        memberlist { uid: "1" name: "深海霸主" level: 98 pos: 0 online: true power: 300 }
        memberlist { uid: "2" name: "海上孤狼" level: 80 pos: 2 online: true power: 200 }
        memberlist { uid: "3" name: "七海游侠" level: 62 pos: 2 online: true power: 100 })");
    settle();
    std::vector<Rect> frames;
    for (const char* name : {"深海霸主", "海上孤狼", "七海游侠"}) {
        Node* frame = inRow(name, "Panel_bg");
        ASSERT_NE(frame, nullptr) << name;
        frames.push_back(frame->getWorldBox());
    }
    // World y grows upwards, so sorting from the greatest y gives the rows from top to bottom,
    // whatever order the names were looked up in.
    std::ranges::sort(frames, std::greater{}, &Rect::y);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // Each row stands 86 below the one before it, and its frame meets that one's.
        EXPECT_FLOAT_EQ(frames[i - 1].y - frames[i].y, 86);
        // The top of the lower frame equals the bottom edge of the one above, which means neither
        // a gap nor an overlap.
        EXPECT_FLOAT_EQ(frames[i].top(), frames[i - 1].y);
    }
}

// Power decides first, then level, then the id. The rows that tie on both figures, or lack one,
// show how the id is used: "9" goes before "10" and "z" before "b", so the greater text stands
// first.
TEST_F(GuildScreenTest, ApplicantsAreReviewedTheStrongestFirst) {
    struct Case {
        std::string applicants;
        std::vector<std::string> order;
    };
    for (const Case& c : {
             Case{R"(applylist { uid: "a" power: 500 level: 30 }
                     applylist { uid: "b" power: 900 level: 20 }
                     applylist { uid: "c" power: 900 level: 25 })",
                  {"c", "b", "a"}},
             Case{R"(applylist { uid: "10" power: 900 level: 25 }
                     applylist { uid: "9" power: 900 level: 25 })",
                  {"9", "10"}},
             // A figure that one of them lacks is passed over for the next.
             Case{R"(applylist { uid: "b" power: 900 level: 20 }
                     applylist { uid: "a" level: 40 })",
                  {"a", "b"}},
             Case{R"(applylist { uid: "b" power: 900 level: 5 }
                     applylist { uid: "z" power: 900 })",
                  {"z", "b"}},
         }) {
        pb::DseGuildApplyList reply;
        // The list is parsed directly instead of being pushed, because the sorting works in place
        // on the vector it is given and needs no model or screen.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.applicants, &reply));
        std::vector<pb::GuildApplyData> list(reply.applylist().begin(), reply.applylist().end());
        Guild_ReviewJoin::sortApplicants(list);
        std::vector<std::string> order;
        for (const pb::GuildApplyData& applicant : list) order.push_back(applicant.uid());
        EXPECT_EQ(order, c.order) << c.applicants;
    }
}

TEST_F(GuildScreenTest, PacketsThatCanBeGrabbedComeFirstThenThoseTakenThenThoseGrabbed) {
    // The packets start in the exact reverse of the wanted order, so a sort that did nothing would
    // fail on the first and the last.
    std::vector<pb::RedPacketRob> packets(3);
    packets[0].set_allocateid(1);
    packets[0].set_status(GuildRedPacketData::kTaken);
    packets[1].set_allocateid(2);
    packets[1].set_status(GuildRedPacketData::kEmpty);
    packets[2].set_allocateid(3);
    packets[2].set_status(GuildRedPacketData::kAvailable);
    LA_GuildRedPacketViewLogic::sortGrabs(packets);
    EXPECT_EQ(packets[0].allocateid(), 3);
    EXPECT_EQ(packets[1].allocateid(), 2);
    EXPECT_EQ(packets[2].allocateid(), 1);
}

TEST_F(GuildScreenTest, SendingChecksTheVipLevelThenTheSendsThenThePoints) {
    GuildRedPacketData& packets = GuildRedPacketData::get();
    // The send record is set straight on the model: both sends used and no points. Every check but
    // the VIP one would fail for kind 1, and all of them for kind 2.
    packets._pkgSendData.set_maxsendtimes(2);
    packets._pkgSendData.set_cursendtimes(2);
    packets._pkgSendData.set_curown(0);
    PlayerData::get().viplevel = 4;
    // Kind 2 asks for more than VIP level 4, and that is the reason given although sends and
    // points are lacking too. Each step below then removes one obstacle to bring out the next
    // reason.
    EXPECT_EQ(LA_GuildRedPacket_sendNode::refusal(*GuildRedPacketGiveTemplate::find(2)), "vip等级不足");
    EXPECT_EQ(LA_GuildRedPacket_sendNode::refusal(*GuildRedPacketGiveTemplate::find(1)), "今日发红包次数已达上限");
    packets._pkgSendData.set_cursendtimes(0);
    EXPECT_EQ(LA_GuildRedPacket_sendNode::refusal(*GuildRedPacketGiveTemplate::find(1)), "积分不足");
    packets._pkgSendData.set_curown(100);
    // An empty text means the packet may be sent.
    EXPECT_EQ(LA_GuildRedPacket_sendNode::refusal(*GuildRedPacketGiveTemplate::find(1)), "");
}

TEST_F(GuildScreenTest, AScienceShowsItsBonusAndWhatItsNextLevelNeeds) {
    // Some sciences count in percent and others in plain points, as 1 and 6 do here, and level 0
    // still shows a bonus of zero.
    EXPECT_EQ(Guild_TechItem::bonusText(1, 0), " +0%");
    EXPECT_EQ(Guild_TechItem::bonusText(1, 1), " +1%");
    EXPECT_EQ(Guild_TechItem::bonusText(6, 7), " +7");
    // The arguments are the science, its level and its present cap. At the cap the text names the
    // guild level that raises it, unless the science has reached its last level, as science 1 has
    // at 16.
    EXPECT_EQ(Guild_TechItem::costText(2, 11, 11).str, "军团33可升级");
    EXPECT_EQ(Guild_TechItem::costText(7, 7, 7).str, "军团35可升级");
    EXPECT_EQ(Guild_TechItem::costText(1, 16, 16).str, "已达等级上限");
    EXPECT_EQ(Guild_TechItem::costText(1, 0, 1).str, "2000");
    // Only a science right at its cap waits for the guild; one above it, as a lower guild level leaves it, shows a
    // cost.
    EXPECT_EQ(Guild_TechItem::costText(1, 5, 3).str, "12000");
    // A level far beyond the table, with no next number to look up, still reads as the last level
    // reached.
    EXPECT_EQ(Guild_TechItem::costText(1, std::numeric_limits<int>::max(), 16).str, "已达等级上限");
    // Science 8 is kept off the list.
    EXPECT_EQ(std::ranges::count(Guild_Tech::listedSciences(), 8), 0);
}

TEST_F(GuildScreenTest, ScienceCardsGrowWithAWideScreenAndSoDoesTheRoomBetweenThem) {
    joinAs(GuildInfo::kDeputy);
    // Finds the card by its title: from the label it climbs through the parents until it meets a
    // node owned by a science item, and gives null if there is none.
    const auto cardOf = [this](std::string_view name) {
        Node* view = findShown(name);
        while (view && !dynamic_cast<Guild_TechItem*>(view->getOwner())) view = view->getParent();
        return view;
    };
    for (const float scale : {1.f, 1.1f}) {
        ScreenMetrics::get().PartScaleFactor = scale;
        auto& screen = openScreen<Guild_Tech>();
        settle();
        const Node* first = cardOf("后勤补给");
        const Node* second = cardOf("战术研究");
        ASSERT_TRUE(first && second) << scale;
        EXPECT_FLOAT_EQ(first->getScaleX(), scale);
        // The cards stand side by side, so the room is measured from the right edge of the first
        // to the left edge of the second: 5 at the plain scale and 5.5 at 1.1.
        EXPECT_NEAR(second->getWorldBox().x - first->getWorldBox().right(), 5 * scale, 0.01) << scale;
        // The content size is the unscaled one, which is why the factor is applied to it here.
        EXPECT_NEAR(first->getWorldBox().height, first->getContentSize().height * scale, 0.01) << scale;
        // Closed so that the next round builds its cards anew at the other scale.
        screen.closeView();
        settle();
    }
    ScreenMetrics::get().PartScaleFactor = 1;
}

TEST_F(GuildScreenTest, ScaledBossRewardsRoundDownAsTheirKindIsCounted) {
    // Gold goes down to full thousands, technology to full hundreds and items to whole pieces.
    // 909.9 therefore gives 900, and 13.5 gives 13.
    EXPECT_EQ(GuildBossAwardNodeView::roundDown(RewardKind::Gold, 1529300.7), 1529000);
    EXPECT_EQ(GuildBossAwardNodeView::roundDown(RewardKind::Technology, 909.9), 900);
    EXPECT_EQ(GuildBossAwardNodeView::roundDown(RewardKind::Item, 13.5), 13);
    // Every amount shows somewhere: in the name line for gold, else on the badge.
    EXPECT_FALSE(GuildBossAwardNodeView::showsBadge({RewardKind::Gold, 0, 360000}));
    EXPECT_TRUE(GuildBossAwardNodeView::showsBadge({RewardKind::GuildContribution, 0, 50}));
    EXPECT_TRUE(GuildBossAwardNodeView::showsBadge({RewardKind::Item, 3, 15}));
    EXPECT_FALSE(GuildBossAwardNodeView::showsBadge({RewardKind::Medal, 3, 1}));
    const std::vector<GuildBossRewardLine> lines = GuildBossAwardViewLogic::linesOf(1, 2);
    // Asserted first because the third line is read below, and its row is followed as a pointer.
    // The kill and speed kill rewards lead, and the ranks start after them.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[0].kind, GuildBossRewardLine::Kind::Kill);
    EXPECT_EQ(lines[1].kind, GuildBossRewardLine::Kind::SpeedKill);
    EXPECT_EQ(lines[2].row->rank, 1);
}

TEST_F(GuildScreenTest, TheTickedBossIsOpenedThoughAStatusReplyCameInBetween) {
    joinAs(GuildInfo::kLeader);
    server.push<pb::DseGuildBossStatus>("status: 2 index: 1 weeknums: 2");
    settle();
    openScreen<GuildBossChooseViewLogic>();
    settle();
    // The tick is on boss 3 while the status speaks of boss 1. The same status then comes again,
    // and redrawing for it must not move the tick back to 1.
    tap("CheckBox_3");
    server.push<pb::DseGuildBossStatus>("status: 2 index: 1 weeknums: 2");
    settle();
    tap("Button_start");
    settle();
    // The start button alone does not finish the matter; a second button has to be tapped before
    // the opening is checked.
    tap("Button_2");
    settle();
    // The message carries a single table index, worked out from the ticked boss, 3, and the
    // sub-index 2.
    EXPECT_EQ(server.lastSent<pb::DceGuildBossOpen>().index(),
              GuildBossManager::getTableIndexFromIndexAndSubIndex(3, 2));
}

TEST_F(GuildScreenTest, OnlyOfficersWithOpeningsLeftMayOpenABossThatIsNotRunning) {
    // A plain member is refused for the rank before any boss status has come in.
    joinAs(GuildInfo::kMember);
    EXPECT_EQ(GuildBossChooseViewLogic::openRefusal(), GuildBossManager::resultText(1));
    joinAs(GuildInfo::kDeputy);
    // The deputy passes the rank check, so now the lack of openings left this week is the reason.
    server.push<pb::DseGuildBossStatus>("status: 0 weeknums: 0");
    settle();
    EXPECT_EQ(GuildBossChooseViewLogic::openRefusal(), GuildBossManager::resultText(2));
    // One opening is left this time, so the running boss alone stands in the way.
    server.push<pb::DseGuildBossStatus>("status: 1 index: 1 weeknums: 1 bosshp: 5 bosshpmax: 10");
    settle();
    EXPECT_EQ(GuildBossChooseViewLogic::openRefusal(), GuildBossManager::resultText(3));
}

// A row that the server sends without its place still shows its own player, not the one that stood there before.
TEST_F(GuildScreenTest, TheDamageRankingShowsEveryRowItIsSentAndGreensTheOwnFromTheFourthPlace) {
    joinAs(GuildInfo::kMember);
    openScreen<GuildBossRankViewLogic>();
    // The player's own row is second here, and its name stays white like the others in the first
    // three places.
    server.push<pb::DseRankList>(R"(type: 17 data {
        list { uid: "2000001" name: "甲" rank: 1 damage: 900 }
        list { uid: "1000001" name: "沧海提督" rank: 2 damage: 800 } })");
    settle();
    EXPECT_TRUE(inRow("甲", "Sprite_RankNode_1st")->isVisible());
    EXPECT_EQ(inRow<Label>("沧海提督", "Txt_RankNode_PlayerName")->getTextColor(), palette::white);

    // The new list fills the same two places. Its first row has no rank, yet it must show its own
    // name and damage and drop the first-place mark left by the row before it.
    server.push<pb::DseRankList>(R"(type: 17 data {
        list { uid: "2000009" name: "无名次" damage: 100 }
        list { uid: "1000001" name: "沧海提督" rank: 4 damage: 50 } })");
    settle();
    EXPECT_FALSE(shows("甲"));
    ASSERT_TRUE(inRow<Label>("无名次", "Txt_RankNode_Damage"));
    EXPECT_EQ(inRow<Label>("无名次", "Txt_RankNode_Damage")->getString(), "100");
    EXPECT_FALSE(inRow("无名次", "Sprite_RankNode_1st")->isVisible());
    // At place 4 the own name takes another colour than white.
    EXPECT_NE(inRow<Label>("沧海提督", "Txt_RankNode_PlayerName")->getTextColor(), palette::white);
}

TEST_F(GuildScreenTest, TheAttackScreenAsksForTheBossOnceAsItOpens) {
    joinAs(GuildInfo::kLeader);
    // Joining may leave requests of its own behind, so the count starts just before the screen
    // opens.
    server.clearSent();
    openScreen<GuildBossAttackViewLogic>();
    settle();
    EXPECT_EQ(sentCount("DceGuildBossStatus"), 1);
    // The fight button sinks in further than a plain one while it is held.
    const auto* fight = dynamic_cast<const Button*>(findShown("Button_fight_2"));
    ASSERT_NE(fight, nullptr);
    EXPECT_FLOAT_EQ(fight->getPressedScale(), .9f);
    screenshot("guild_boss_attack");
}

// A screen opened before the boss's status, or left open until attempts come back at midnight, greys its fight
// button first; once it may fight, the button shows its own look again beside its glow.
TEST_F(GuildScreenTest, TheFightButtonGreysWithoutAttemptsAndLightsAgainWhenTheyReturn) {
    joinAs(GuildInfo::kMember);
    openScreen<GuildBossAttackViewLogic>();
    settle();
    // Gives the name of the picture now on the button, or an empty text when there is no button or
    // no frame, so a missing one fails a comparison instead of ending the run.
    const auto picture = [this]() -> std::string {
        const auto* fight = dynamic_cast<const Button*>(findShown("Button_fight_2"));
        return fight && fight->getFrame() ? fight->getFrame()->getName() : "";
    };
    constexpr const char* kGrey = "jtboss_btn_jr.png";
    // No status has come yet, and without known attempts the button is already grey.
    EXPECT_EQ(picture(), kGrey);
    server.push<pb::DseGuildBossStatus>("status: 1 index: 2 bosshp: 50 bosshpmax: 100 clgtimes: 2");
    settle();
    // The button's own picture is remembered, not spelled out, and the last check asks for the
    // very same one after it has been grey.
    const std::string own = picture();
    EXPECT_NE(own, "");
    EXPECT_NE(own, kGrey);
    // The boss still runs with half its health, so the missing attempts alone turn the button
    // grey.
    server.push<pb::DseGuildBossStatus>("status: 1 index: 2 bosshp: 50 bosshpmax: 100 clgtimes: 0");
    settle();
    EXPECT_EQ(picture(), kGrey);
    server.push<pb::DseGuildBossStatus>("status: 1 index: 2 bosshp: 50 bosshpmax: 100 clgtimes: 1");
    settle();
    EXPECT_EQ(picture(), own);
}

TEST_F(GuildScreenTest, TheEndOfABossNamesItsKillerOnlyWhenTheServerDoes) {
    joinAs(GuildInfo::kMember);
    // The boss is down but the reply has no killer, so the line must be absent altogether and its
    // bare pattern must not show through.
    server.push<pb::DseGuildBossStatus>("status: 2 bosshp: 0 bosshpmax: 100 index: 2");
    settle();
    GuildBossEndViewLogic& unnamed = openScreen<GuildBossEndViewLogic>();
    settle();
    EXPECT_FALSE(findShown("Text_killer"));
    EXPECT_FALSE(shows("%s"));
    // Closed before the second status, so that the checks after it read the new screen.
    unnamed.closeView();
    settle();

    server.push<pb::DseGuildBossStatus>(R"(status: 1 bosshp: 0 bosshpmax: 100 index: 2 killer: "沧海提督")");
    settle();
    openScreen<GuildBossEndViewLogic>();
    settle();
    EXPECT_TRUE(shows("最后一击：沧海提督"));
    EXPECT_TRUE(shows("中途岛级已被击杀"));
}

TEST_F(GuildScreenTest, EachKindToSendSaysWhatItSharesOutAndTheDaysPacketsDoNot) {
    joinAs(GuildInfo::kMember);
    // The number picks the tab to open with: 2 is sending, and elsewhere 1 is the day's packets
    // and 3 is grabbing.
    openScreen<LA_GuildRedPacketViewLogic>(2);
    server.push<pb::DseRedPacketSendData>("maxsendtimes: 10 cursendtimes: 0 curown: 500");
    server.push<pb::DseRedPacketDailyData>(
        R"(redpacketlist { id: 1 status: 1 curnums: 3 maxnums: 10 resource { count: 5000 } })");
    server.push<pb::DseRedPacketReturnData>("");
    server.push<pb::DseRedPacketRobData>("maxrobtimes: 10 currobtimes: 0");
    settle();
    EXPECT_TRUE(shows("金币红包"));
    // A kind to send shows the range it may share out, while a packet of the day, after the switch
    // below, shows its one fixed total.
    EXPECT_TRUE(shows("总额：1288888~12888888"));
    EXPECT_TRUE(shows("钻石红包"));
    screenshot("red_packets_to_send");
    tap("CheckBox_1");
    settle();
    EXPECT_TRUE(shows("总额：5000"));
    // The cards serve both tabs, so the names of the kinds must go when the day's packets take
    // their place.
    EXPECT_FALSE(shows("金币红包"));
}

TEST_F(GuildScreenTest, ADailyCardWithoutAPacketStaysBlank) {
    joinAs(GuildInfo::kMember);
    openScreen<LA_GuildRedPacketViewLogic>(1);
    // One packet for three cards: the first is filled and used up, and the other two have nothing
    // to show, neither a stamp nor a bare pattern.
    server.push<pb::DseRedPacketDailyData>(
        R"(redpacketlist { id: 1 status: 3 curnums: 0 maxnums: 10 resource { count: 5000 } })");
    settle();
    EXPECT_TRUE(shows("总额：5000"));
    for (const char* card : {"ProjectNode_2", "ProjectNode_3"}) {
        const Node* unfilled = findShown(card);
        ASSERT_NE(unfilled, nullptr) << card;
        for (const char* stamp : {"stamp_received", "stamp_empty"}) {
            EXPECT_FALSE(unfilled->findChild(stamp)->isShown()) << card << " " << stamp;
        }
    }
    EXPECT_FALSE(shows("%s"));

    // A shorter list that comes later leaves the cards past its end as blank as they were before.
    server.push<pb::DseRedPacketDailyData>(
        R"(redpacketlist { id: 1 status: 1 curnums: 4 maxnums: 10 resource { count: 5000 } }
           redpacketlist { id: 2 status: 2 curnums: 3 maxnums: 10 resource { count: 800 } }
           redpacketlist { id: 3 status: 3 curnums: 0 maxnums: 10 resource { count: 6000 } })");
    settle();
    // Makes sure the third card really was filled, since otherwise finding it blank later would
    // prove nothing.
    ASSERT_TRUE(shows("总额：6000"));
    server.push<pb::DseRedPacketDailyData>(
        R"(redpacketlist { id: 1 status: 1 curnums: 4 maxnums: 10 resource { count: 5000 } })");
    settle();
    for (const char* card : {"ProjectNode_2", "ProjectNode_3"}) {
        const Node& unfilled = *findShown(card);
        // Blank means an empty text here, so the totals of 800 and 6000 may not linger on the
        // cards.
        EXPECT_EQ(dynamic_cast<const Label&>(*unfilled.findChild("Text_total")).getString(), "") << card;
        for (const char* stamp : {"stamp_received", "stamp_empty"}) {
            EXPECT_FALSE(unfilled.findChild(stamp)->isShown()) << card << " " << stamp;
        }
    }
    EXPECT_FALSE(shows("总额：800"));
    EXPECT_FALSE(shows("总额：6000"));
}

// The counters wait for their records with a dash, never showing their bare patterns.
TEST_F(GuildScreenTest, TheCountersShowADashUntilTheirRecordsCome) {
    joinAs(GuildInfo::kMember);
    openScreen<LA_GuildRedPacketViewLogic>(2);
    settle();
    EXPECT_EQ(textOf("Text_times"), "今日可发：-");
    EXPECT_EQ(textOf("Text_points"), "红包积分：-");
    // The screen is left before it is opened again on another tab, so the texts read next belong
    // to the new one.
    pressBack();
    settle();
    openScreen<LA_GuildRedPacketViewLogic>(3);
    settle();
    EXPECT_EQ(textOf("Text_receive_times"), "今日可抢：-");
    // One of ten grabs is used, which leaves 9.
    server.push<pb::DseRedPacketRobData>("maxrobtimes: 10 currobtimes: 1");
    settle();
    EXPECT_EQ(textOf("Text_receive_times"), "今日可抢：9/10");
}

TEST_F(GuildScreenTest, AllowancesLeftAreCountedWideWhateverTheServerSends) {
    joinAs(GuildInfo::kMember);
    // With the smallest int as the maximum and 16 sends used, -2147483648 - 16 is -2147483664,
    // which a 32-bit int cannot hold. The subtraction has to be done in a wider type.
    server.push<pb::DseRedPacketSendData>("maxsendtimes: -2147483648 cursendtimes: 16 curown: 5");
    // The same at the other end: 10 minus -2147483648 is 2147483658, just past the largest 32-bit
    // int.
    server.push<pb::DseRedPacketRobData>("maxrobtimes: 10 currobtimes: -2147483648");
    settle();
    openScreen<LA_GuildRedPacketViewLogic>(2);
    settle();
    EXPECT_EQ(textOf("Text_times"), "今日可发：-2147483664/-2147483648");
    pressBack();
    settle();
    openScreen<LA_GuildRedPacketViewLogic>(3);
    settle();
    EXPECT_EQ(textOf("Text_receive_times"), "今日可抢：2147483658/10");
}

TEST_F(GuildScreenTest, TheShopIsOneSidewaysRowThatCountsAPurchaseWhereItStands) {
    // The fixture does not set up the shop, so this test does it before anything is opened.
    Shop::get().init();
    PlayerData::get().level = 40;
    joinAs(GuildInfo::kMember);
    auto& hub = openScreen<GuildViewLogic>();
    settle();
    hub.SwitchMenu(GuildViewLogic::kShop);
    // Records one purchase of goods 50 today, which the count of what is left has to take off.
    server.push<pb::DseShopData>("shopdata { todaybuylist { id: 50 count: 1 } }");
    settle();

    auto& table = dynamic_cast<TableView&>(*findShown("Panel_shoplist"));
    EXPECT_EQ(table.getDirection(), ScrollDirection::Horizontal);
    std::set<float> rows;
    // Walks the whole tree under the table and notes the height of each cell. It is a
    // std::function because it has to call itself. Heights are rounded, so tiny differences
    // between floats do not look like separate rows, and one value in the set means one row.
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (dynamic_cast<const TableViewCell*>(&node)) rows.insert(std::round(node.getWorldBox().y));
        for (const Ref<Node>& child : node.getChildren()) collect(*child);
    };
    collect(table);
    EXPECT_EQ(rows.size(), 1U);

    // The last goods, each with two of the day's purchases left, one counted in the record.
    table.jumpToRight();
    nextFrame();
    const Vec2 end = table.getContentOffset();
    // Nothing in view has a single purchase left yet, so the text found after the buy must come
    // from the buy.
    EXPECT_FALSE(shows("今日剩余购买1次"));
    // Only the purchase reply is sent, with no new shop record, so the screen must count it by
    // itself: two left become one.
    server.push<pb::DseBuy>("id: 51 count: 1 res: 0");
    settle();
    EXPECT_TRUE(shows("今日剩余购买1次"));
    // The list may redraw its cells but must not jump back to its start.
    EXPECT_EQ(table.getContentOffset(), end);
    screenshot("guild_shop");
}

}  // namespace
}  // namespace zorvy
