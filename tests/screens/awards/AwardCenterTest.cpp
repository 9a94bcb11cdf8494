/*
 * Checks the wording of awards on its own, then the award screen's claims against pushed server
 * messages. The wording comes from the award's kind and its text parameters. A claim is opened and
 * tapped first and answered afterwards, and its reply code decides whether the rewards appear.
 */
#include "components/Install.h"
#include "model/player/AwardCenterData.h"
#include "routes/HomeRoutes.h"
#include "routes/Router.h"
#include "screens/awards/AwardText.h"
#include "screens/awards/Install.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

using AwardCenterTest = ScreenTest;

TEST_F(AwardCenterTest, DescribesEachKindOfAward) {
    struct Case {
        int kind;
        std::vector<std::string> params;
        std::string title;
        std::string description;
    };
    // Kind 0 brings its own title and text. Parameters may be missing or unknown: kind 3 with one
    // instead of two keeps its title but has no description, and 99 in kind 54 leaves a gap where
    // a name would stand. Some are translated rather than printed, as "8" becomes 3 wins in kind
    // 23. An unknown kind gives two empty strings.
    const Case cases[] = {
        {0, {"标题", "正文"}, "标题", "正文"},
        {17, {}, "CDkey兑换成功", "恭喜您获得："},
        {3, {"7"}, "答题奖励", ""},
        {3, {"7", "0"}, "答题奖励", "恭喜您在今日答题活动中荣获第7名："},
        {23, {"8", "0"}, "王者争霸连任奖励", "恭喜您在王者争霸中连任3次冠军："},
        {54, {"99", "2"}, "开服比拼奖励", "恭喜您在中排名第2："},
        {65, {"2", "0"}, "跨服阵营战奖励", "您的阵营在本场海战中胜利："},
        {77, {"2", "5"}, "周年大阅兵排名奖励", "恭喜您在周年大阅兵活动中排名第5："},
        {81, {"1", "8"}, "巅峰对决名次奖励", "恭喜您在多服巅峰对决中获得8强："},
        {9999, {"1", "2"}, "", ""},
    };
    for (const Case& expected : cases) {
        pb::AwardData award;
        award.set_awardid(expected.kind);
        for (const std::string& param : expected.params) award.add_param(param);
        const AwardText words = describeAward(award);
        EXPECT_EQ(words.title, expected.title);
        EXPECT_EQ(words.description, expected.description);
    }
}

TEST_F(AwardCenterTest, ShowsTheAwardsOwnRewardsOnlyOnceTheClaimHasSucceeded) {
    installComponents();
    installAwards();
    AwardCenterData::get().init();
    // The award holds 777 and the later reply 555, so the number on screen tells which of them was
    // used.
    server.push<pb::DseAwardCenter>("awardlist { id: 'a' awardid: 1 droplist { droplist { type: 3 count: 777 } } }");
    const auto claim = [this] {
        open(route::AwardCenter{});
        settle();
        tap("btn_get");
        settle();
    };

    claim();
    server.push<pb::DseGetAward>("id: 'a' res: 3");
    settle();
    EXPECT_FALSE(shows("恭喜获得"));

    // Only a code above 0 refuses; the rewards shown are the award's own, whatever the reply lists.
    claim();
    // The award leaves the list before the reply arrives, so its rewards must still be known when
    // the claim succeeds.
    server.push<pb::DseAwardCenter>("");
    server.push<pb::DseGetAward>("id: 'a' res: -1 droplist { droplist { type: 3 count: 555 } }");
    settle();
    EXPECT_TRUE(shows("恭喜获得"));
    EXPECT_TRUE(shows("777"));
    EXPECT_FALSE(shows("555"));
}

TEST_F(AwardCenterTest, ClaimAllStaysTappableWithNothingToClaim) {
    installComponents();
    installAwards();
    AwardCenterData::get().init();
    open(route::AwardCenter{});
    settle();
    tap("btn_all");
    settle();
    ASSERT_EQ(server.sent<pb::DceGetAward>().size(), 1u);
    // Claiming everything sends the id "0" together with the `all` flag, even though the list is
    // empty.
    EXPECT_EQ(server.lastSent<pb::DceGetAward>().id(), "0");
    EXPECT_TRUE(server.lastSent<pb::DceGetAward>().all());
}

}  // namespace
}  // namespace zorvy
