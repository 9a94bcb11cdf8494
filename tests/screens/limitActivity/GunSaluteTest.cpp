/*
 * Tests the salute screen: when a press may send a request, how replies free the next one, and
 * what the winners' list, popup and fireworks show. The fixture makes the player VIP 8 before the
 * screen opens, since the VIP allowance depends on that level. After that counts() supplies the
 * numbers without which a press sends nothing. A salute then runs from press to request to reply,
 * and a refusal lets the player press again.
 */
#include "core/events/PlayerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "protocol/activity_luck.pb.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/LA_OpenFireViewLogic.h"
#include "tables/VipTables.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

class GunSaluteTest : public DrawScreenTest {
protected:
    GunSaluteTest() {
        player.viplevel = 8;
        switchOn(TYPE_OPEN_FIRE, "1");
        openActivity(TYPE_OPEN_FIRE);
    }

    // The first figure is the normal salutes left, the second the VIP salutes already used. The
    // VIP salutes left are therefore the allowance minus that figure. An empty winners' list goes
    // along with them.
    void counts(int normal, int vipUsed) {
        server.push<pb::DseTankFireData>(fmt::format("freetimes: {} viptimes: {}", normal, vipUsed));
        server.push<pb::DseTankFireList>("");
        settle();
    }
    // Read from the table rather than written out, so the tests hold when the allowance for VIP 8
    // is changed.
    int vipAllowance() const { return VipTemplate::findOrBlank(8).openfiretimes; }
};

TEST(OpenFireWinners, NewestFirstAndShortEntriesLeftOut) {
    pb::DseTankFireList list;
    const auto entry = [&](const std::string& time, const std::string& name) {
        pb::TankFireData& data = *list.add_firelist();
        // Nine fields in a fixed order. Counted from 0, the time is field 1, the zone field 2, the
        // name field 3 and the count field 7, which the checks below read back as 7 and 500.
        for (const std::string& field : {std::string("1"), time, std::string("7"), name, std::string("0"),
                                         std::string("4"), std::string("0"), std::string("500"), std::string("1")})
            data.add_paramlist(field);
    };
    entry("100", "old");
    entry("300", "new");
    // One field instead of nine: the entry is dropped, so two winners remain out of three.
    list.add_firelist()->add_paramlist("short");
    const std::vector<OpenFireWinner> winners = openFireWinners(list);
    ASSERT_EQ(winners.size(), 2u);
    EXPECT_EQ(winners[0].name, "new");
    EXPECT_EQ(winners[0].zone, "7");
    EXPECT_EQ(winners[0].count, 500);
    EXPECT_EQ(winners[1].name, "old");
}

TEST_F(GunSaluteTest, OneSaluteAtATimeUntilTheCountsComeBack) {
    press("btn_firenormal");
    // Nothing goes before the first counts.
    EXPECT_TRUE(server.sent<pb::DceTankFire>().empty());
    counts(2, 0);
    press("btn_firenormal");
    // The first salute has not been answered yet, so this second press must send nothing.
    press("btn_firenormal");
    ASSERT_EQ(server.sent<pb::DceTankFire>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceTankFire>().type(), 0);
    server.push<pb::DseTankFire>("res: 3 type: 0");
    settle();
    EXPECT_TRUE(shows("普通鸣炮次数不足"));
    // A refusal frees the salute again.
    press("btn_firenormal");
    EXPECT_EQ(server.sent<pb::DceTankFire>().size(), 2u);
    server.push<pb::DseTankFire>("res: 0 type: 0 drop { droplist { type: 3 count: 20000 } }");
    settle();
    EXPECT_TRUE(findShown("Button_1_free"));
    EXPECT_TRUE(shows("普通鸣炮"));
    screenshot("gun_salute_result");
}

// Only 0 is a salute: a code below 0 or past the table says nothing, opens no popup and frees the salute again.
TEST_F(GunSaluteTest, OnlyAReplyOf0Salutes) {
    Opened<route::RewardOne> popups;
    counts(2, 0);
    for (const char* refusal : {"res: -1", "res: 7"}) {
        SCOPED_TRACE(refusal);
        press("btn_firenormal");
        server.push<pb::DseTankFire>(fmt::format("{} type: 0 drop {{ droplist {{ type: 3 count: 20000 }} }}", refusal));
        settle();
        EXPECT_TRUE(popups.empty());
    }
    press("btn_firenormal");
    // Two refused salutes and this one make three requests, which shows that both refusals freed
    // the button.
    EXPECT_EQ(server.sent<pb::DceTankFire>().size(), 3u);
    server.push<pb::DseTankFire>("res: 0 type: 0 drop { droplist { type: 3 count: 20000 } }");
    settle();
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(GunSaluteTest, TenVipSalutesNeedTenLeft) {
    // Nine VIP salutes are left, one too few for ten. Panel_3 then gives the warning and stays
    // open, and nothing is sent.
    counts(0, vipAllowance() - 9);
    press("btn_firevip");
    press("Panel_3");
    EXPECT_TRUE(shows("VIP鸣炮次数不足10次"));
    EXPECT_TRUE(findShown("Panel_3"));
    press("Button_close");
    // Now exactly ten are left, which is enough.
    counts(0, vipAllowance() - 10);
    press("btn_firevip");
    press("Panel_3");
    ASSERT_EQ(server.sent<pb::DceTankFire>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceTankFire>().type(), 2);
    // A reply that does not name its kind is about the ten salutes fired.
    Opened<route::RewardMore> many;
    // The type is missing and would read as 0, a single normal salute. The popup for many rewards
    // shows that the kind was taken from the request.
    server.push<pb::DseTankFire>("res: 0 drop { droplist { type: 3 count: 20000 } }");
    settle();
    EXPECT_EQ(many.size(), 1u);
}

// The open records are drawn up as the switches arrive, and the period can end while the screen stands open.
TEST_F(GunSaluteTest, ASaluteAfterThePeriodHasEndedIsRefusedWithoutAsking) {
    // Shortens the record the fixture has already sent; it is still open when the event below is
    // handled.
    switches.mutable_funcswitch(0)->set_end_time(kNow + 30);
    server.push(switches);
    postEvent(event::LimitActivity_ClickUpdate{});
    counts(2, 0);
    // One second past the end. The screen has not been reopened, so the press itself has to check
    // the period against the clock.
    advance(31);
    // The list's refresh is answered.
    counts(2, 0);
    press("btn_firevip");
    EXPECT_TRUE(shows("活动未开启"));
    EXPECT_FALSE(findShown("Panel_3"));
    press("btn_firenormal");
    EXPECT_TRUE(server.sent<pb::DceTankFire>().empty());
}

// The rockets rise from the window's bottom edge, wherever the popup stands in it.
TEST_F(GunSaluteTest, TheFireworksRiseFromTheWindowsEdge) {
    counts(2, 0);
    press("btn_firenormal");
    server.push<pb::DseTankFire>("res: 0 type: 0 drop { droplist { type: 3 count: 20000 } }");
    advance(2);
    // The fireworks hang on the scene and not on the popup, so they are looked for from the
    // scene's root.
    const Node* sky = Director::get().getScene().findChild("fireworks");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->getChildren().size(), 6u);
    // The node's own origin has to fall on the window's lower left corner, give or take one unit.
    const Vec2 origin = sky->convertToWorldSpace({0, 0});
    EXPECT_NEAR(origin.x, 0, 1);
    EXPECT_NEAR(origin.y, 0, 1);
}

TEST_F(GunSaluteTest, OnlyTheFirstVariantIsTheAnniversary) {
    // The part before the bar decides: "1|5" gives the anniversary picture, while "2|1" and the
    // unreadable "x|1" both give the standard one.
    const std::pair<const char*, const char*> cases[] = {{"2|1", "activity1_zhounianlipao_bg02.png"},
                                                         {"x|1", "activity1_zhounianlipao_bg02.png"},
                                                         {"1|5", "activity1_zhounianlipao_bg.png"}};
    counts(2, 0);
    for (const auto& [para, picture] : cases) {
        press("btn_close");
        // Adds another open record of the same group while the older ones stay, so the picture
        // expected is that of the record added last.
        switchOn(TYPE_OPEN_FIRE, para);
        openActivity(TYPE_OPEN_FIRE);
        EXPECT_EQ(dynamic_cast<Sprite&>(*findShown("bg")).getPictureName(), picture) << para;
        counts(2, 0);
        if (std::string_view(para) == "x|1") screenshot("gun_salute_standard");
    }
}

TEST_F(GunSaluteTest, WithoutVipSalutesOrARecordNothingIsFired) {
    // The whole allowance is used up, so none is left and the press is answered with a warning.
    counts(1, vipAllowance());
    press("btn_firevip");
    EXPECT_TRUE(shows("VIP鸣炮次数不足"));
    server.push<pb::DseTankFireList>(
        R"(firelist { paramlist: ["1", "1700000000", "3", "Ann", "0", "4", "0", "500", "1"] })");
    settle();
    EXPECT_TRUE(shows("Ann"));
    screenshot("gun_salute");
    press("vip");
    screenshot("gun_salute_vip");
    EXPECT_TRUE(shows(fmt::format("VIP8每日可以获得VIP鸣炮{}次", vipAllowance())));
}

}  // namespace
}  // namespace zorvy
