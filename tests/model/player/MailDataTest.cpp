/*
 * Checks how mails are sorted, marked as read, answered and put into words. receive() adds one
 * mail at a time through a server message, and mails arrive on top of those already held.
 * Accepting an invitation takes several steps: an event starts it, a level or a guild application
 * decides whether an answer is sent, and the mail changes its action only when the server
 * confirms. Battle logs are kept apart from the ordinary mails.
 */
#include "model/player/MailData.h"

#include "core/UserDefaultHelper.h"
#include "core/events/GuildEvents.h"
#include "model/player/MailText.h"
#include "protocol/guild.pb.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MailDataTest : public ModelTest {
protected:
    MailDataTest() {
        mails.init();
        // The read marks on the device are tied to a user id, so the player needs one.
        player.userid = "100000000001";
    }

    // The age is in seconds before the start time, so a larger age makes an older mail.
    void receive(std::string_view id, int mailid, int age = 0) {
        server.push<pb::DseMailList>(
            fmt::format(R"(maillist {{ id: "{}" mailid: {} time: {} }})", id, mailid, kStartTime - age));
    }

    std::vector<std::string> idsOf(MailTab tab) {
        std::vector<std::string> ids;
        for (const pb::MailData& mail : mails.GetMailData(tab)) ids.push_back(mail.id());
        return ids;
    }

    std::size_t answersSent() const { return server.sent<pb::DceMailAction>().size(); }

    MailData& mails = MailData::get();
};

TEST_F(MailDataTest, TabsHoldEachMailOnceAndNewestFirst) {
    receive("old", MailId::Operator, 50);
    receive("new", MailId::Welcome, 10);
    receive("old", MailId::Operator, 50);
    receive("guild", MailId::GuildInvitation);
    receive("unknown", 999);

    // "old" came first and came twice, yet it is listed once and after the newer mail. The unknown
    // mail 999 is not in this tab.
    EXPECT_THAT(idsOf(MailData::MAIL_XITONG), ElementsAre("new", "old"));
    EXPECT_THAT(idsOf(MailData::MAIL_ZHANBAO), IsEmpty());
    // The tab of invitations is the one to open although the system tab holds mails too.
    EXPECT_EQ(mails.GetOpenLabel(), MailData::MAIL_YAOQING);
}

TEST_F(MailDataTest, ReadMarksOnTheDeviceCountOnlyForTheirPlayer) {
    UserDefaultHelper& settings = UserDefaultHelper::get();
    settings.setString("mail_item_flag", ",m1,m2");
    settings.setString("mail_from_uid", player.userid);
    receive("m1", 1);
    EXPECT_EQ(dots.take(MenuNotice::mail), false);

    // The stored marks now belong to another player, so m2 counts as unread although the list
    // names it.
    settings.setString("mail_from_uid", "100000000002");
    receive("m2", 1);
    EXPECT_EQ(dots.take(MenuNotice::mail), true);

    mails.tapMailBtn();
    EXPECT_EQ(dots.take(MenuNotice::mail), false);
    // Opening the mails also writes the marks anew under the present player.
    EXPECT_EQ(settings.getString("mail_from_uid"), player.userid);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceReadMailList"));
}

TEST_F(MailDataTest, OnlyTheFiveNewestReportsOfTwoDaysCanBeReplayed) {
    const auto replayable = [this] {
        return std::ranges::count_if(mails.GetMailData(), [this](const auto& mail) { return mails.canReplay(mail); });
    };
    // The limit itself is already too old: a report of exactly that age has expired, and one a
    // second younger can be replayed.
    receive("expired", 1, MailData::MAIL_LIMIT_TIME);
    receive("just", 1, MailData::MAIL_LIMIT_TIME - 1);
    EXPECT_EQ(replayable(), 1);
    for (const char* id : {"a", "b", "c", "d", "e"}) receive(id, 2);
    // Five reports are newer than "just", which therefore falls out although it is within the
    // time.
    EXPECT_EQ(replayable(), 5);
}

TEST_F(MailDataTest, ASingleReportJoinsOnlyALogThatHasArrived) {
    const char* const report = R"(type: 1 mail { id: "r" mailid: 15 })";
    server.push<pb::DseAddMail>(report);
    EXPECT_THAT(mails.battleLog(MailKind::Mine).mails, IsEmpty());
    // An empty list is enough to count as the arrival of the log. The report pushed before it was
    // dropped, so the same one now gives a size of 1 and not 2.
    server.push<pb::DseMailList>("type: 1");
    server.push<pb::DseAddMail>(report);
    EXPECT_EQ(mails.battleLog(MailKind::Mine).mails.size(), 1u);
    EXPECT_THAT(mails.GetMailData(), IsEmpty());
}

TEST_F(MailDataTest, AGuildInvitationIsAcceptedOnlyByItsOwnApplication) {
    const event::MailAction accept{"m1", MailAnswer::Accept, MailId::GuildInvitation};
    const event::GuildData applied{event::GuildData::Kind::GuildApply_Success};
    receive("m1", MailId::GuildInvitation);

    postEvent(accept);
    // The refusal ends the pending acceptance. The success posted next belongs to some other
    // application and must not answer this mail.
    server.push<pb::DseGuildApply>("res: 3");
    postEvent(applied);
    EXPECT_EQ(answersSent(), 0u);

    postEvent(accept);
    postEvent(applied);
    EXPECT_EQ(answersSent(), 1u);
    server.push<pb::DseMailAction>(R"(result: 0 id: "m1")");
    EXPECT_EQ(mails.GetMailData().front().action(), MailAnswer::Accept);
}

TEST_F(MailDataTest, AMineInvitationNeedsTheLevelAndMayStayOpen) {
    const event::MailAction accept{"m1", MailAnswer::Accept, MailId::MineInvitation};
    receive("m1", MailId::MineInvitation);
    Heard<event::Mail_Update> redraws;
    postEvent(accept);
    EXPECT_EQ(prompts.lastToast(), "金矿争夺28级开启");
    EXPECT_EQ(answersSent(), 0u);
    // The level is too low to accept, but the mail is marked as read all the same, and the view is
    // redrawn once.
    EXPECT_TRUE(mails.GetMailData().front().readed());
    EXPECT_EQ(redraws.size(), 1u);

    player.level = 28;
    postEvent(accept);
    server.push<pb::DseMailAction>(R"(result: 9 id: "m1")");
    EXPECT_EQ(answersSent(), 1u);
    // The server's refusal leaves the mail without an answer, so the player can try again.
    EXPECT_EQ(mails.GetMailData().front().action(), MailAnswer::None);
}

TEST_F(MailDataTest, CodesInAMailBecomeWords) {
    const auto describe = [](int mailid, std::initializer_list<const char*> params) {
        pb::MailData mail;
        mail.set_mailid(mailid);
        for (const char* param : params) mail.add_paramlist(param);
        const MailText text = describeMail(mail);
        return text.title + "/" + plainText(text.content);
    };
    // Mail 0 brings its own title and text, which are taken as they are: its "%s" is not a place
    // to fill.
    EXPECT_EQ(describe(0, {"维护%s", "补偿%d"}), "维护%s/补偿%d");
    EXPECT_EQ(describe(5, {"远航", "1", "买外挂吗"}), "玩家远航留言/买**吗");
    EXPECT_EQ(describe(8, {"1515988800", "远航"}), "离开军团/您于1月15日被远航请出了军团。");
    EXPECT_EQ(describe(11, {"远航", "北海", "10001"}), "军团邀请/玩家远航邀请您加入本阵营的北海军团，是否同意？");
    EXPECT_EQ(describe(13, {"远航"}), "防守胜利/玩家远航对您发起了攻击，被轻松击败。");
    // With a zone among the parameters the attacker's name gets a prefix; mail 13 above has none.
    EXPECT_EQ(describe(15, {"远航", "7", "900"}), "防守失败/玩家[7区]远航对您发起了攻击，您损失了900金币。");
    EXPECT_EQ(describe(40, {"2", "3"}), "周年大阅兵排名奖励/您在周年大阅兵中获得第3名，奖励已发往领奖中心。");
    // When the parameters are too few for the sentence the title remains and the text is empty, as
    // for mail 32 below.
    EXPECT_EQ(describe(40, {"1"}), "排名奖励/");
    EXPECT_EQ(describe(32, {"远航"}), "军团BOSS开启/");
    // A robbed piece is a part's piece unless its kind says otherwise; one that cannot be named gives no text.
    EXPECT_EQ(describe(4, {"远航", "130101"}), "夺宝战报/远航击败了您，抢走了一个巡航穿甲弹碎片1。");
    EXPECT_EQ(describe(4, {"远航", "1090601", "2"}), "夺宝战报/远航击败了您，抢走了一个白银经验勋章碎片1。");
    EXPECT_EQ(describe(4, {"远航", "130101", "3"}), "夺宝战报/");
    EXPECT_EQ(describe(4, {"远航", "碎片", "1"}), "夺宝战报/");
    EXPECT_EQ(describe(4, {"远航", "99", "1"}), "夺宝战报/");
    // Without parameters no id in this range, known or not, may show an unfilled place.
    for (int mailid = -1; mailid <= 46; ++mailid)
        EXPECT_THAT(describe(mailid, {}), testing::Not(testing::HasSubstr("%s")));
}

}  // namespace
}  // namespace zorvy
