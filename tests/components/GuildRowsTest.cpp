/*
 * Checks what member rows and guild rows show for the records handed to them, and what a tap on
 * them sends to the server. A test opens a row through the fixture, feeds it protobuf records with
 * UpdateInfo and reads the pictures, texts and visibility of its named nodes; the static text
 * helpers are called without a row. Rows are often reused for several records, so that a leftover
 * of the earlier record shows up as a failure. GuildInfo and ScreenMetrics are shared singletons,
 * which tests set directly.
 */
#include "components/guild/GuildView_GroupItem.h"
#include "components/guild/GuildView_MemItem.h"
#include "core/events/GuildEvents.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "model/guild/GuildInfo.h"
#include "tests/components/ComponentTest.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

class GuildRowsTest : public ComponentTest {
protected:
    // The player is uid 1000001 in camp 2. The tests of the own row and of the join list choose
    // their records against these two values, so changing either one changes what those tests
    // prove.
    GuildRowsTest() {
        GuildInfo::get().init();
        player.userid = "1000001";
        player.camp = 2;
    }

    // Passes the arguments on to the row's constructor, opens the row on a 480x320 place and lets
    // it settle. The reference returned does not own the row: it is good only while the opened
    // view is held elsewhere, so not after the row has been closed.
    template <class Row, class... Args>
    Row& openRow(Args... args) {
        Ref<Row> row = make<Row>(args...);
        row->openView(&place({480, 320}), page.get());
        settle();
        return *row;
    }

    static std::string pictureOf(ViewBaseLogic& row, std::string_view name) {
        return row.node<Sprite>(name).getPictureName();
    }

    // Leaves face and headframe unset, so a record made here counts as one without a frame until a
    // test sets it.
    static pb::GuildMemberData member(std::string uid, int donatetype = 0, int daysWithout = 0) {
        pb::GuildMemberData record;
        record.set_uid(std::move(uid));
        record.set_name("铁锚");
        record.set_level(40);
        record.set_pos(GuildInfo::kDeputy);
        record.set_online(true);
        record.set_donatetype(donatetype);
        record.set_nodonatedaycount(daysWithout);
        return record;
    }
};

TEST_F(GuildRowsTest, AMemberShowsTodaysDonationOrTheDaysWithout) {
    struct Case {
        int donatetype;
        int daysWithout;
        std::string shown;
    };
    // A donation today outweighs the days without one: type 1 with 5 days still reads 50000 gold.
    // The format passed in is used only for a donation; type 0 gives its own words, for today at 0
    // days and with the number at 3.
    for (const Case& c : {Case{0, 0, "今日未捐献"}, Case{0, 3, "3天未捐献"}, Case{2, 0, "今日捐献：20钻石"},
                          Case{1, 5, "今日捐献：50000金币"}}) {
        EXPECT_EQ(GuildView_MemItem::donationText(c.donatetype, c.daysWithout, "今日捐献：%s"), c.shown);
    }
}

TEST_F(GuildRowsTest, EveryKindOfMemberShowsTheHeadInThePlainFrameOnTheGroundItsFrameChooses) {
    auto& row = openRow<GuildView_MemItem>(GuildView_MemItem::kMembers);
    pb::GuildMemberData wearing = member("1000002");
    wearing.set_face(31);
    wearing.set_headframe(2);
    pb::GuildApplyData applicant;
    applicant.set_face(31);
    applicant.set_headframe(3);
    pb::GuildBattleMemberData participant;
    participant.set_head(31);
    participant.set_headframe(4);
    // Settles before it reads, so that the pair belongs to the record just given to the row.
    const auto shown = [&] {
        settle();
        return std::pair(pictureOf(row, "portrait_camp"), pictureOf(row, "portrait_frame"));
    };
    // Frames 2, 3 and 4, and 1 further down, all expect this one pair: having a frame changes the
    // ground, while the number of the frame shows in neither picture.
    const std::pair<std::string, std::string> plain{"headframe_bg_3.png", "headframe_0.png"};
    row.UpdateInfo(wearing);
    EXPECT_EQ(shown(), plain) << "a member";
    row.UpdateInfo(applicant);
    EXPECT_EQ(shown(), plain) << "an applicant";
    row.UpdateInfo(participant);
    EXPECT_EQ(shown(), plain) << "a participant";

    // Without a frame the head stands on the camp's plain background, and a reused row does not keep the ground.
    const std::pair<std::string, std::string> bare{"new_rolebgrd.png", "headframe_0.png"};
    wearing.clear_headframe();
    row.UpdateInfo(wearing);
    EXPECT_EQ(shown(), bare) << "a member";
    applicant.clear_headframe();
    row.UpdateInfo(applicant);
    EXPECT_EQ(shown(), bare) << "an applicant";
    participant.clear_headframe();
    row.UpdateInfo(participant);
    EXPECT_EQ(shown(), bare) << "a participant";
    // This member has no frame, so the row goes from bare to framed across two kinds of record. A
    // row that wrote the ground only for bare heads would fail here.
    row.UpdateInfo(member("1000003"));
    participant.set_headframe(1);
    row.UpdateInfo(participant);
    EXPECT_EQ(shown(), plain) << "a participant after a bare member";
}

TEST_F(GuildRowsTest, TheOwnRowIsGreenAndAnotherMembersIsPlain) {
    auto& row = openRow<GuildView_MemItem>(GuildView_MemItem::kMembers);
    // The same uid as the player's is what makes this the own row; the title below it comes from
    // the kDeputy that member() sets.
    row.UpdateInfo(member("1000001"));
    EXPECT_EQ(pictureOf(row, "Panel_bg"), "new_player_bottom.png");
    EXPECT_EQ(row.text("txt_pos").getString(), "副军团长");
    EXPECT_TRUE(row.node("txt_online").isVisible());
    row.UpdateInfo(member("1000002"));
    EXPECT_EQ(pictureOf(row, "Panel_bg"), "Army_Ranking4.png");
    // A cleared protobuf string reads as empty, which the row shows as "--". The online mark was
    // visible for the earlier records, so the same row must also hide it again.
    pb::GuildMemberData nameless = member("1000003");
    nameless.clear_name();
    nameless.set_online(false);
    row.UpdateInfo(nameless);
    EXPECT_EQ(row.text("txt_name").getString(), "--");
    EXPECT_FALSE(row.node("txt_online").isVisible());
}

TEST_F(GuildRowsTest, EachListShowsOnlyItsOwnPartsOfTheRow) {
    struct Case {
        int mode;
        bool military, pos, today, contribute, check, answer;
    };
    using Row = GuildView_MemItem;
    // One line for each mode, with the parts it shows. Only kReview has the two answer buttons,
    // only kIslandHelp and kWarChoose have the box, and kChampions keeps nothing of these but the
    // position.
    for (const Case& c : {Case{Row::kMembers, true, true, true, true, false, false},
                          Case{Row::kReview, true, false, false, true, false, true},
                          Case{Row::kIslandHelp, true, false, false, true, true, false},
                          Case{Row::kWarChoose, true, false, true, true, true, false},
                          Case{Row::kWarView, true, false, true, true, false, false},
                          Case{Row::kChampions, false, true, false, false, false, false}}) {
        SCOPED_TRACE(c.mode);
        // The mode goes in through the constructor, so every case needs a row of its own; it is
        // closed at the end of the pass and must not be touched after that.
        auto& row = openRow<Row>(c.mode);
        row.UpdateInfo(member("1000002"));
        EXPECT_EQ(row.node("military").isVisible(), c.military);
        EXPECT_EQ(row.node("txt_pos").isVisible(), c.pos);
        EXPECT_EQ(row.node("txt_today").isVisible(), c.today);
        EXPECT_EQ(row.node("txt_contribute").isVisible(), c.contribute);
        EXPECT_EQ(row.node("check_sel").isVisible(), c.check);
        EXPECT_EQ(row.node("Button_Y").isVisible(), c.answer);
        EXPECT_EQ(row.node("Button_N").isVisible(), c.answer);
        row.closeAtOnce();
        settle();
    }
}

TEST_F(GuildRowsTest, AnApplicantIsAnsweredByItsTwoButtonsAndAShortUidSendsNothing) {
    auto& row = openRow<GuildView_MemItem>(GuildView_MemItem::kReview);
    pb::GuildApplyData applicant;
    applicant.set_uid("2000001");
    row.UpdateInfo(applicant);
    tap("Button_Y");
    server.push<pb::DseGuildApproval>("res: 0 type: 0");
    settle();
    tap("Button_N");
    server.push<pb::DseGuildApproval>("res: 0 type: 1");
    const auto answers = server.sent<pb::DceGuildApproval>();
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].type(), GuildInfo::kAccept);
    EXPECT_EQ(answers[1].type(), GuildInfo::kRefuse);
    // Two replies with res 0 have arrived, one for each type, yet the count stands at 1: it does
    // not go up with every reply.
    EXPECT_EQ(GuildInfo::get()._cntApproval, 1);

    // A uid of one character stands for the short one. The tap must add nothing to the two answers
    // already sent, which is why the total is compared again.
    applicant.set_uid("7");
    row.UpdateInfo(applicant);
    tap("Button_Y");
    EXPECT_EQ(server.sent<pb::DceGuildApproval>().size(), 2U);
}

TEST_F(GuildRowsTest, TheWarChoosersBoxReportsTheTapAndFollowsAReset) {
    // Declared before the subscription because the listener holds a reference to it: locals are
    // destroyed in reverse order, so the vector outlives the subscription.
    std::vector<event::GuildMemberSelected> heard;
    const Subscription listening = EventSystem::get().registerEventListener<event::GuildMemberSelected>(
        [&](const auto& e) { heard.push_back(e); });
    // The callback answers false for every uid, so the box starts clear and the first tap reports
    // sel as true.
    auto& row = openRow<GuildView_MemItem>(GuildView_MemItem::kWarChoose,
                                           GuildView_MemItem::IsChosen([](const std::string&) { return false; }));
    row.UpdateInfo(member("1000002"));
    tap("check_sel");
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_TRUE(heard[0].sel);
    postEvent(event::GuildMemberSelected{.type = event::GuildMemberSelected::Type::reset, .uid = "1000002"});
    EXPECT_FALSE(row.node<CheckBox>("check_sel").isSelected());
}

TEST_F(GuildRowsTest, TheFirstThreePlacesWearAMarkAndLaterOnesANumber) {
    auto& row = openRow<GuildView_GroupItem>(GuildView_GroupItem::kList);
    pb::GuildData guild;
    guild.set_id("g1");
    guild.set_name("远洋");
    guild.set_level(3);
    guild.set_membercount(12);
    // The place counts from zero: 0 wears the mark of the first, and 4 further down reads "5". The
    // 32 in the member text is the cap for level 3.
    row.UpdateInfo(guild, 0);
    EXPECT_EQ(pictureOf(row, "img_place"), "new_juntuan-no1.png");
    EXPECT_EQ(pictureOf(row, "Panel_bg"), "Army_Ranking1.png");
    EXPECT_EQ(row.text("txt_member").getString(), "成员 : 12/32");
    row.UpdateInfo(guild, 4);
    EXPECT_FALSE(row.node("img_place").isVisible());
    EXPECT_EQ(row.text("txt_place").getString(), "5");
    EXPECT_EQ(pictureOf(row, "Panel_bg"), "Army_Ranking4.png");
}

TEST_F(GuildRowsTest, AWideScreenGivesAGuildRowMoreRoomAcrossButNoMoreHeight) {
    auto& row = openRow<GuildView_GroupItem>(GuildView_GroupItem::kList);
    const Size background = row.node("Panel_bg").getContentSize();
    // The row is not opened again between the scales, so getSize must read the factor at each
    // call. At 1.1 the width is 1.1 times the background's, and the height stays the same.
    for (const float scale : {1.f, 1.05f, 1.1f}) {
        ScreenMetrics::get().PartScaleFactor = scale;
        EXPECT_FLOAT_EQ(row.getSize().width, background.width * scale);
        EXPECT_FLOAT_EQ(row.getSize().height, background.height);
    }
    // The factor belongs to a singleton and would carry over into later tests.
    ScreenMetrics::get().PartScaleFactor = 1;
}

TEST_F(GuildRowsTest, AGuildLevelOutsideTheTableShowsTheCountWithoutACap) {
    // Neither 0 nor 999 is a level with a cap, so the text drops the slash and the cap instead of
    // showing a wrong number.
    EXPECT_EQ(GuildView_GroupItem::memberCount(12, 0), "成员 : 12");
    EXPECT_EQ(GuildView_GroupItem::memberCount(12, 999), "成员 : 12");
}

TEST_F(GuildRowsTest, TheJoinListOffersJoiningOnlyInTheOwnCampAndWithdrawingWhereApplied) {
    auto& row = openRow<GuildView_GroupItem>(GuildView_GroupItem::kJoin);
    pb::GuildData guild;
    guild.set_id("g7");
    guild.set_camp(1);
    row.UpdateInfo(guild, 0);
    EXPECT_FALSE(row.node("Button_1").isVisible());
    guild.set_camp(2);
    // An entry under the guild's id marks it as applied for, so the update turns the offer into
    // 取消, and tapping that sends the withdrawal with the same id.
    GuildInfo::get()._pkgJoinToList["g7"] = guild;
    row.UpdateInfo(guild, 0);
    EXPECT_TRUE(row.node("Button_1").isVisible());
    tap("取消");
    EXPECT_EQ(server.lastSent<pb::DceGuildCancelApply>().uid(), "g7");
}

TEST_F(GuildRowsTest, TheWarRankingShowsTheBracketBadgesOfTheTopSixteen) {
    struct Case {
        int rankSeason;
        std::string badge;
    };
    // Places 1 and 2 have badges of their own; later ones share the badge of their bracket, so 7
    // gets that of the last eight. A season rank of 0 gives no badge.
    for (const Case& c : {Case{1, "leitai_1q.png"}, Case{2, "leitai_1q2.png"}, Case{4, "leitai_4q.png"},
                          Case{7, "leitai_8q.png"}, Case{16, "leitai_16q.png"}, Case{0, ""}}) {
        EXPECT_EQ(GuildView_GroupItem::bracketBadge(c.rankSeason), c.badge);
    }
    auto& row = openRow<GuildView_GroupItem>(GuildView_GroupItem::kRanking);
    GuildRankEntry entry;
    entry.guild.set_guildname("北风");
    entry.guild.set_wintimes(4);
    entry.rankSeason = 1;
    row.UpdateInfo(entry, 0);
    EXPECT_TRUE(row.node("img_bracket").isVisible());
    EXPECT_EQ(row.text("txt_name").getString(), "北风");
    EXPECT_EQ(row.text("txt_level").getString(), "胜场：4");
    // The season rank is still 1 here, so it is the place in the list that hides the badge: index
    // 16 is the 17th.
    row.UpdateInfo(entry, 16);
    EXPECT_FALSE(row.node("img_bracket").isVisible());
    EXPECT_EQ(row.text("txt_place").getString(), "17");
}

}  // namespace
}  // namespace zorvy
