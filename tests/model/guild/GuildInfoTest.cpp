/*
 * Checks the guild, red packet and guild boss models from both sides: what a call sends to the
 * server, and what a pushed reply changes, toasts or posts as an event. Most tests first join a
 * guild in a given position, which also clears the sent requests, and then look at what follows.
 * Many replies don't repeat what was asked, so the models must remember the request, and tests
 * make the request before pushing such a reply. Guild replies succeed only with 0, whereas sending
 * or robbing a red packet is refused only by a code above 0.
 */
#include "core/Analytics.h"
#include "core/BattleStatus.h"
#include "core/Lang.h"
#include "core/ServerConfig.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuildEvents.h"
#include "model/guild/GuildBossManager.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/player/AreaLinks.h"
#include "routes/CommonRoutes.h"
#include "routes/RewardRoutes.h"
#include "tables/GuildTables.h"
#include "tables/RewardTables.h"
#include "tests/model/guild/GuildTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GuildInfoTest = GuildTest;

TEST_F(GuildInfoTest, AnOfficerAsksForTheApplicantsOnceAndQuittingEmptiesTheRecord) {
    // The same data arrives twice, but the applicants are requested once. Science level 3 in the
    // first place of the list becomes a gold bonus of 0.03.
    for (int times = 0; times < 2; ++times) server.push<pb::DseGuildData>(R"(id: "10001" pos: 1 guildsciencelevel: 3)");
    EXPECT_THAT(server.sentNames(), ElementsAre("DceGuildApplyList"));
    EXPECT_DOUBLE_EQ(player.added_gs_PveGold, 0.03);
    EXPECT_EQ(GuildLink::get().membership()->position, "副军团长");

    server.push<pb::DseGuildQuit>("res: 0");
    // Outside a guild the id is the text "0", not an empty one, and the position is 99.
    EXPECT_EQ(guild.getSelfID(), "0");
    EXPECT_EQ(guild.getSelfPos(), 99);
    EXPECT_FALSE(GuildLink::get().membership());
}

TEST_F(GuildInfoTest, APageThatIsHeldOrOnItsWayIsNotAskedForAgain) {
    join(GuildInfo::kMember);
    pb::DseGuildList page;
    page.set_page(1);
    for (int row = 0; row < GuildInfo::kPageSize; ++row) page.mutable_guildlist()->add_guildlist();
    server.push(page);
    // Page 1 is held in full and is not requested. Page 2 is requested by the first call, and the
    // second call finds it still on its way, so one request goes out.
    for (const int number : {1, 2, 2}) guild.reqGuildList(number);
    ASSERT_EQ(server.sent<pb::DceGuildList>().size(), 1u);

    // A page with a single row is not full, so it may be requested again once its reply is in. The
    // total of 51 is the 50 rows of page 1 and this one.
    server.push<pb::DseGuildList>("page: 2 guildlist { guildlist {} }");
    guild.reqGuildList(2);
    EXPECT_EQ(server.sent<pb::DceGuildList>().size(), 2u);
    EXPECT_EQ(guild.getGuildList().size(), 51u);
}

TEST_F(GuildInfoTest, TheLogListsAnApprovalOnceAndNoRefusal) {
    join(GuildInfo::kMember, R"(
        loglist { type: 1 name: "甲" time: 100 param: "" param: "乙" } loglist { type: 9 name: "乙" time: 102 }
        loglist { type: 9 name: "乙" time: 103 } loglist { type: 2 name: "甲" } loglist { type: 0 name: "丙" param: "2" }
        loglist { type: 11 name: "甲" param: "" param: "8" param: "4" } loglist { type: 14 name: "甲" }
        loglist { type: 15 name: "甲" param: "99" param: "乙" param: "丙" })");
    std::vector<std::string> lines;
    // The first piece of a line is its time, which is left out of the comparison. Lines come in
    // reverse order of the log, so the last entry pushed is the first one here.
    for (const TextPieces& line : guild.getGuildDesc()) lines.push_back(plainText({line.begin() + 1, line.end()}));
    // The approval of 乙 and the two joinings at 102 and 103 give two lines instead of three. The
    // refusal (type 2) gives none, the donation (type 0) belongs to getBuildDesc, and type 14
    // keeps a line with an empty text.
    EXPECT_THAT(lines, ElementsAre("甲击沉了军团BOSS-，伤害最高的是乙、丙", "", "甲将军团科技战略指挥提升到了4级",
                                   "乙加入了军团", "甲批准乙加入了军团"));
    // The donation has no time, so it counts as 0, which reads 08:00:00 eight hours ahead of UTC.
    EXPECT_EQ(plainText(guild.getBuildDesc().at(0)), "08:00:00 丙为军团捐献了20钻石");
}

TEST_F(GuildInfoTest, OnlyADonationADepartureOrAJoiningNamesANamelessActorWithDashes) {
    join(GuildInfo::kMember, R"(
        loglist { type: 4 param: "" param: "乙" } loglist { type: 3 } loglist { type: 9 } loglist { type: 7 param: "乙" }
        loglist { type: 0 param: "1" })");
    std::vector<std::string> lines;
    for (const TextPieces& line : guild.getRecDesc()) lines.push_back(plainText({line.begin() + 1, line.end()}));
    // Types 0, 9 and 3 begin with dashes when the actor has no name. Types 7 and 4 begin directly
    // with what was done to 乙.
    EXPECT_THAT(lines, ElementsAre("--为军团捐献了50000金币", "将军团长职务转让给了乙", "--加入了军团", "--退出了军团",
                                   "将乙移出了军团"));
}

TEST_F(GuildInfoTest, TheDotStaysWhileAnythingWaits) {
    GuildRedPacketData::get().init();
    // A daily packet with 3 left lights the guild dot even though no application waits.
    server.push<pb::DseRedPacketDailyData>("redpacketlist { id: 1 status: 1 curnums: 3 }");
    server.push<pb::DseGuildTip>("apply: false");
    EXPECT_EQ(dots.take(MenuNotice::guild), true);
    EXPECT_EQ(dots.take(MenuNotice::guild_review), false);

    server.push<pb::DseRedPacketDailyUpdate>("redpacket { id: 1 status: 1 curnums: 0 }");
    // One share is left in this packet, but all 5 of 5 robberies are used up, so there is nothing
    // the player could still take and the dot goes out.
    server.push<pb::DseRedPacketRobData>("currobtimes: 5 maxrobtimes: 5 redpacketlist { status: 1 surplusnums: 1 }");
    EXPECT_EQ(dots.take(MenuNotice::guild), false);
}

TEST_F(GuildInfoTest, ARedPacketShowsAShareOrElseItsTakers) {
    GuildRedPacketData& packets = GuildRedPacketData::get();
    packets.init();
    Heard<event::GuildRedPacketOpenEffect> shares;
    Heard<event::GuildRedPacketDailyRankUpdate> takers;
    // Kind 2 brings the list of takers, kind 1 a share. Each posts its own event, so the two
    // recorders show which path a reply took.
    packets.reqDailyOpen(2);
    server.push<pb::DseRedPacketDailyOpen>("opentype: 2 rankplayerlist { list {} }");
    EXPECT_EQ(packets._pkgRankList.size(), 1u);
    // An open result of no known kind brings neither a share nor the takers.
    for (const char* unknown : {"", "opentype: 4", "opentype: -1"}) server.push<pb::DseRedPacketDailyOpen>(unknown);
    EXPECT_EQ(takers.size(), 1u);
    server.push<pb::DseRedPacketDailyOpen>("opentype: 1");

    packets.reqRob(7, 3);
    EXPECT_EQ(packets.getTotalCount(), 12888888);
    // Code 6 has a text and 9 has none. Neither posts a share: the only one so far comes from the
    // daily packet of kind 1.
    for (const char* refusal : {"ret: 6", "ret: 9"}) server.push<pb::DseRedPacketRob>(refusal);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_THAT(prompts.toasts, ElementsAre("该红包已被抢光"));
    server.push<pb::DseRedPacketRob>("ret: -1 dropdata { type: 6 count: 20 }");
    ASSERT_EQ(shares.size(), 2u) << "only a code above 0 refuses";
    EXPECT_EQ(shares[1].type, static_cast<int>(RewardKind::Gold));
}

TEST_F(GuildInfoTest, OnlyAPacketSentWithACodeAboveZeroIsRefused) {
    GuildRedPacketData& packets = GuildRedPacketData::get();
    packets.init();
    Heard<event::GuildRedPacketUpdate> updates;
    Opened<route::AwardDetail> gifts;
    // The replies don't say which packet was sent, so the gift shown on success is looked up from
    // the 3 asked for here.
    packets.reqSend(3);
    for (const char* refusal : {"ret: 2", "ret: 7"}) server.push<pb::DseRedPacketSend>(refusal);
    EXPECT_EQ(updates.size(), 0u);
    EXPECT_THAT(gifts, IsEmpty());
    EXPECT_THAT(prompts.toasts, ElementsAre("次数不足"));

    for (const char* sent : {"ret: 0", "ret: -1"}) server.push<pb::DseRedPacketSend>(sent);
    EXPECT_EQ(updates.size(), 2u);
    // The assertion stops the test before gifts[1] is read if fewer pages opened.
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[1].rewards, giftRewards(GuildRedPacketGiveTemplate::findOrBlank(3).giftid));
    EXPECT_THAT(prompts.toasts,
                ElementsAre("次数不足", "发放成功，可以去抢自己的红包", "发放成功，可以去抢自己的红包"));
}

TEST_F(GuildInfoTest, OperationsAreRefusedBeforeAnythingIsSent) {
    pb::GuildMemberData member;
    member.set_pos(GuildInfo::kMember);
    // These values put a deputy at several limits at once: level 30 is the highest guild level, 2
    // expulsions use up the day, and the seventh science at level 7 is complete. Renaming and the
    // review option fail on the position instead.
    join(GuildInfo::kDeputy, "level: 30 expeltimes: 2 guildsciencelevel: [0, 0, 0, 0, 0, 0, 7]");
    guild.preGuildRename();
    guild.preSetVerifyOptions();
    guild.preGuildExpel(member);
    guild.preGuildUpgrade();
    guild.preScienceUpgrade(7);
    join(GuildInfo::kLeader, "level: 9 membercount: 3");
    // Two members in position 1 fill the two deputy posts that a guild of level 9 has, so naming a
    // third is refused.
    server.push<pb::DseGuildMemberList>("memberlist { pos: 1 } memberlist { pos: 1 }");
    guild.reqGuildSetDeputy("2");
    guild.preGuildQuit();

    EXPECT_THAT(prompts.toasts, ElementsAre("权限不足", "只有军团长才能设置审核方式", "军团每日只能开除2名成员",
                                            "已达到最大等级", "当前科技已经达到最大等级",
                                            "当前军团等级只能任命2名副军团长", "军团长需要先让位，才能退出军团。"));
    EXPECT_THAT(server.sentNames(), IsEmpty());
}

TEST_F(GuildInfoTest, AnUpgradeIsPaidFromWhatIsHeldOnConfirming) {
    // With a build of 1 the dialog still opens and names the cost. The build is raised to 420000
    // while it is open, and pressing the button sends the request, so the check uses the value at
    // that moment.
    join(GuildInfo::kDeputy, "level: 29 build: 1");
    guild.preGuildUpgrade();
    EXPECT_THAT(prompts.dialogText(), testing::HasSubstr("30级，需要消耗420000点"));
    join(GuildInfo::kDeputy, "level: 29 build: 420000");
    prompts.pressRight();
    EXPECT_THAT(server.sentNames(), ElementsAre("DceGuildUpgrade"));

    // Types count from 1: type 2 fills the second place, and the missing first one becomes 0. The
    // huge type must be ignored, since growing the list to that length would exhaust memory.
    server.push<pb::DseGuildScienceUpgrade>("res: 0 type: 2 level: 1");
    server.push<pb::DseGuildScienceUpgrade>("res: 0 type: 2000000000 level: 1");
    EXPECT_THAT(guild.getSelf().guildsciencelevel(), ElementsAre(0, 1));
    // A reply that does not name its science is about the one asked for.
    guild.reqScienceUpgrade(3);
    server.push<pb::DseGuildScienceUpgrade>("res: 0 level: 4");
    EXPECT_THAT(guild.getSelf().guildsciencelevel(), ElementsAre(0, 1, 4));
}

TEST_F(GuildInfoTest, ADeclarationIsCountedInCharacters) {
    Opened<route::InputBox> boxes;
    join(GuildInfo::kDeputy);
    guild.preModifyDeclaration();
    std::string text;
    for (int count = 0; count < 35; ++count) text += "海";
    // The 35 characters take 105 bytes in UTF-8, so a limit in bytes would be reached far earlier.
    // One more letter makes 36 and is refused.
    boxes.at(0).cbR(text + "a");
    // The space and the line break are trimmed before counting, so this text has 35 characters
    // again and is sent without them.
    boxes.at(0).cbR(" " + text + "\n");
    EXPECT_THAT(prompts.toasts, ElementsAre("超过最大字符长度"));
    EXPECT_EQ(server.lastSent<pb::DceModifyDeclaration>().declartion(), text);
}

TEST_F(GuildInfoTest, ARefusedReviewOptionIsNotKept) {
    join(GuildInfo::kLeader);
    // The refusal comes first, while the option is still 0. After the success it would be 1
    // already, and a wrongly kept option would not show.
    for (const auto& [reply, option] : {std::pair{"res: 3", 0}, {"res: 0", 1}}) {
        guild.reqSetVerifyOptions(GuildInfo::kAdmitAll);
        server.push<pb::DseSetVerifyOptions>(reply);
        EXPECT_EQ(guild.getSelf().verifyoption(), option);
    }
}

TEST_F(GuildInfoTest, AnApprovalSpeaksOfTheEchoedTypeOnlyWhenItSucceeded) {
    join(GuildInfo::kDeputy);
    // Type 0 is an acceptance and type 1 a rejection. A success with an unknown type such as 2
    // shows nothing, and a refusal speaks of its own code whatever the type.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"res: 0 type: 0", {"已同意该玩家申请"}},
        {"res: 0 type: 1", {"已拒绝该玩家申请"}},
        {"res: 0 type: 2", {}},
        {"res: 8 type: 0", {"军团人数已达上限"}},
        {"res: 2 type: 1", {}},
        // Only 0 is a success: any other code is a refusal that has no text of its own.
        {"res: -1 type: 0", {}},
    };
    for (const auto& [reply, toasts] : cases) {
        SCOPED_TRACE(reply);
        prompts.toasts.clear();
        server.push<pb::DseGuildApproval>(reply);
        EXPECT_EQ(prompts.toasts, toasts);
    }
    // A reply that does not echo the type is about the one asked for.
    for (const auto& [asked, toast] :
         {std::pair{GuildInfo::kRefuse, "已拒绝该玩家申请"}, {GuildInfo::kAccept, "已同意该玩家申请"}}) {
        GuildInfo::reqGuildApproval("applicant", asked);
        // Cleared after the request, so only the toast caused by the reply is compared.
        prompts.toasts.clear();
        server.push<pb::DseGuildApproval>("res: 0");
        EXPECT_THAT(prompts.toasts, ElementsAre(toast));
    }
}

// Applying, cancelling and founding succeed only with 0: a code below 0 is a refusal without a text of its own.
TEST_F(GuildInfoTest, JoiningAndFoundingSucceedOnlyWithZero) {
    PlayerData::get().guildid = "77";
    // The refusal must run first, because the success empties the guild id that the refusal has to
    // leave at 77.
    for (const int res : {-1, 0}) {
        SCOPED_TRACE(res);
        prompts.toasts.clear();
        server.push<pb::DseGuildApply>(fmt::format("res: {} isverified: true", res));
        server.push<pb::DseGuildCancelApply>(fmt::format("res: {}", res));
        server.push<pb::DseCreateGuild>(fmt::format("res: {}", res));
        if (res == 0) {
            EXPECT_THAT(prompts.toasts,
                        ElementsAre("申请加入军团成功,已进入审核列表", "取消加入申请 成功", "创建成功"));
            EXPECT_EQ(PlayerData::get().guildid, "");
        } else {
            EXPECT_THAT(prompts.toasts, IsEmpty());
            EXPECT_EQ(PlayerData::get().guildid, "77");
        }
    }
}

TEST_F(GuildInfoTest, WhatOfficersDoSucceedsOnlyWithZero) {
    join(GuildInfo::kLeader, R"(name: "甲" verifyoption: 0)");
    // Dismissing and quitting come last because their success ends the membership that the earlier
    // replies work on. The review option is requested in each round, since its reply carries only
    // a code.
    const auto pushAll = [this](int res) {
        const std::string code = fmt::format("res: {}", res);
        server.push<pb::DseGuildDonate>(code);
        server.push<pb::DseGuildUpgrade>(code);
        server.push<pb::DseGuildSetMedal>(code);
        server.push<pb::DseModifyDeclaration>(code);
        server.push<pb::DseModifyNotify>(code);
        server.push<pb::DseGuildRename>(code + R"( newname: "乙")");
        server.push<pb::DseGuildSetDeputy>(code);
        server.push<pb::DseGuildFireDeputy>(code);
        server.push<pb::DseGuildExpel>(code);
        server.push<pb::DseGuildDemise>(code);
        server.push<pb::DseGuildScienceUpgrade>(code + " type: 1 level: 3");
        guild.reqSetVerifyOptions(GuildInfo::kAdmitAll);
        server.push<pb::DseSetVerifyOptions>(code);
        server.push<pb::DseGuildDismiss>(code);
        server.push<pb::DseGuildQuit>(code);
    };
    // Refusals go first, while name, option, science and position still have their starting
    // values. Each check after this call would catch a model that treats -1 as a success.
    pushAll(-1);
    EXPECT_THAT(prompts.takeToasts(), IsEmpty());
    EXPECT_EQ(guild.getGuildName(), "甲");
    EXPECT_EQ(guild.getSelf().verifyoption(), 0);
    EXPECT_THAT(guild.getSelf().guildsciencelevel(), IsEmpty());
    EXPECT_EQ(guild.getSelfPos(), GuildInfo::kLeader);
    EXPECT_THAT(server.sent<pb::DceGuildMemberList>(), IsEmpty()) << "a refusal asks for no member list";

    pushAll(0);
    EXPECT_THAT(prompts.takeToasts(),
                ElementsAre(getLang("txt_guild_contribution"), "军团升级 成功", "设置军团徽章 成功", "修改宣言 成功",
                            "修改公告 成功", "军团更名成功", "设为副军团长 成功", "解除副军团长 成功", "踢人成功",
                            "让位成功", "升级科技成功", "审核设置成功", "解散军团 成功", "退会成功"));
    EXPECT_NE(guild.getSelfPos(), GuildInfo::kLeader);
}

TEST_F(GuildInfoTest, ARefusedQuietTextDoesNotSilenceTheNextSuccess) {
    // The true asks for no toast on success. The refusal is shown all the same and must use up
    // that wish, or the later success would be silent too.
    guild.reqModifyNotify("甲", true);
    server.push<pb::DseModifyNotify>("res: 3");
    server.push<pb::DseModifyNotify>("res: 0");
    EXPECT_THAT(prompts.toasts, ElementsAre("不是军团长或副军团长", "修改公告 成功"));
}

TEST_F(GuildInfoTest, AMissingNameOrDonationChangesNothing) {
    join(GuildInfo::kLeader, R"(name: "甲")");
    // A success without a new name keeps the old one instead of emptying it.
    server.push<pb::DseGuildRename>("res: 0");
    EXPECT_EQ(guild.getGuildName(), "甲");
    // There is no donation of type 4, so nothing is sent.
    guild.reqGuildDonate(4);
    EXPECT_THAT(server.sentNames(), IsEmpty());
}

// Stands in for the analytics and keeps each report as one text of item, total price and amount,
// so a test can compare whole reports.
struct EconomyRecorder : Analytics {
    void setEconomyData(std::string_view itemName, std::int64_t totalPrice, int amount) override {
        spent.push_back(fmt::format("{} {} {}", itemName, totalPrice, amount));
    }
    std::vector<std::string> spent;
};

TEST_F(GuildInfoTest, EachDonationThatIsSentIsReportedAsSpendingOnce) {
    // Run takes ownership of the recorder, and the reference returned here is used to read its
    // reports later.
    auto& analytics = Run::current().provide<Analytics>(std::make_unique<EconomyRecorder>());
    player.init();
    join(GuildInfo::kMember);
    player.gold = 50000;
    player.cash = 20;
    // The first type costs the 50000 gold and the second the 20 diamonds. The third is neither
    // sent nor reported.
    for (const int type : {1, 2, 3}) guild.reqGuildDonate(type);
    EXPECT_EQ(server.sent<pb::DceGuildDonate>().size(), 2u);
    EXPECT_THAT(analytics.spent, ElementsAre("初级捐献(金币) 50000 1", "中级捐献(钻石) 20 1"));
}

class GuildBossTest : public GuildTest {
protected:
    GuildBossTest() { boss.init(); }

    std::size_t polls() const { return server.sent<pb::DceGuildBossStatus>().size(); }

    GuildBossManager& boss = GuildBossManager::get();
};

TEST_F(GuildBossTest, PollsFasterNearTheEndAndOneRequestAtATime) {
    boss.setViewOpen(true);
    // 20 of 1000 is 2 percent, and no poll goes out within the first 4. With 19 left one does, and
    // no second follows in the same 10 because the first is still unanswered.
    server.push<pb::DseGuildBossStatus>("bosshp: 20 bosshpmax: 1000");
    advance(4);
    EXPECT_EQ(polls(), 0u);

    server.push<pb::DseGuildBossStatus>("bosshp: 19 bosshpmax: 1000");
    advance(10);
    EXPECT_EQ(polls(), 1u);
}

TEST_F(GuildBossTest, TheEndWaitsForTheBattle) {
    Heard<event::endGuildBoss> ends;
    boss.setViewOpen(true);
    BattleStatus::get().isBattle = true;
    // The boss is reported dead twice during the battle. The end is held back until the battle has
    // been left completely, and is then posted once.
    server.push<pb::DseGuildBossStatus>("bosshp: 0");
    server.push<pb::DseGuildBossStatus>("bosshp: 0");
    EXPECT_THAT(ends, IsEmpty());
    postEvent(event::Battle_CompletelyExit{});
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(GuildBossTest, OnlyZeroOpensOrJoinsTheBoss) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"开启成功"}}, {3, {"已经开启"}}, {15, {"不在挑战时间内"}}, {16, {}}, {-1, {}}};
    for (const auto& [ret, toasts] : cases) {
        // The recorders are created anew for each code, so their counts start at zero. Opening is
        // checked for toasts before the join reply is pushed with the same code.
        Heard<event::GuildBossOpen> opened;
        Heard<event::Battle_Enter> fights;
        prompts.toasts.clear();
        server.push<pb::DseGuildBossOpen>(fmt::format("ret: {}", ret));
        EXPECT_EQ(prompts.toasts, toasts) << ret;
        EXPECT_EQ(opened.size(), ret == 0 ? 1u : 0u) << ret;
        server.push<pb::DseGuildBossJoin>(fmt::format("ret: {}", ret));
        EXPECT_EQ(fights.size(), ret == 0 ? 1u : 0u) << ret;
    }
}

TEST_F(GuildBossTest, TheBuffCodeNamesTheFavouredType) {
    // The codes 521 to 524 and 58 to 61 name the same four types in the same order. The others lie
    // just outside these runs, share only their leading digits, or are 522 with a minus sign,
    // which must not be read as its positive twin.
    const std::pair<int, std::optional<ShipType>> cases[] = {
        {521, ShipType::Carrier}, {58, ShipType::Carrier}, {522, ShipType::Battleship}, {59, ShipType::Battleship},
        {523, ShipType::Cruiser}, {60, ShipType::Cruiser}, {524, ShipType::Submarine},  {61, ShipType::Submarine},
        {525, std::nullopt},      {531, std::nullopt},     {541, std::nullopt},         {551, std::nullopt},
        {62, std::nullopt},       {57, std::nullopt},      {0, std::nullopt},           {-522, std::nullopt}};
    for (const auto& [code, type] : cases) {
        server.push<pb::DseGuildBossStatus>(fmt::format("status: 1 index: 1 buffid: {}", code));
        EXPECT_EQ(boss.getGuildBuff(), type) << code;
    }
}

TEST_F(GuildBossTest, TheStatusSelectsItsBossAndSetsTheDotWithinTheHoursInAnyZoneOfTheDevice) {
    // The server's zone stays at 8 while the device's offset changes, so the same results are
    // expected in both rounds.
    ServerConfig::get().ZONE = 8;
    for (const int zone : {0, 8}) {
        clock.setUtcOffset(zone * kSecondsPerHour);
        server.setServerTime(Time::dateToTime("12:0:0"));
        // The opening time is taken at noon and is thus the current time, which leaves the full 48
        // hours.
        const std::string status =
            fmt::format("status: 1 index: 8 bosshp: 1 clgtimes: 1 buffid: 522 opentime: {}", Time::getTime());
        server.push<pb::DseGuildBossStatus>(status);
        EXPECT_EQ(boss.getTableIndexFromIndexAndSubIndex(boss.getGuildBossIndex(), boss.getGuildBossSubIndex()), 8);
        EXPECT_EQ(boss.getGuildBossLastTime(), 48 * kSecondsPerHour) << zone;
        EXPECT_EQ(boss.getGuildBuff(), ShipType::Battleship);
        // Boss 8 falls into the gift group 6-10, and the list of gifts must reach at least to
        // index 5.
        EXPECT_EQ(boss.getGiftDataByIndex(1).at(5)->group, "6-10");
        EXPECT_EQ(dots.take(MenuNotice::guild), true) << zone;

        // The same status is pushed ten hours later. The boss still has 38 hours left, so it is
        // the hour of the day that puts the dot out.
        server.setServerTime(Time::dateToTime("22:0:0"));
        server.push<pb::DseGuildBossStatus>(status);
        EXPECT_EQ(dots.take(MenuNotice::guild), false) << zone;
    }
}

}  // namespace
}  // namespace zorvy
