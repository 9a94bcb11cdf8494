#include "components/rewards/GeneralRewardRows.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/LimitActivityData.h"
#include "protocol/func_switch.pb.h"
#include "tests/components/ComponentTest.h"

namespace zorvy {
namespace {

using enum RewardListType;
struct GeneralRewardTest : ComponentTest {
    void switchOnParade();
};

std::string labels(const std::vector<GeneralRewardRow>& rows) {
    std::string all;
    for (const GeneralRewardRow& row : rows) all += (row.desc.empty() ? std::to_string(row.id) : row.desc) + " ";
    return all;
}

TEST_F(GeneralRewardTest, RowsAreLabelledByRankBandAndScore) {
    EXPECT_EQ(labels(generalRewardRows(WolfDen, 1, 10100)), "1 2 3 4 100次以上探索 150次以上探索 ");
    EXPECT_EQ(labels(generalRewardRows(LimitTank, 1, 777)), "150以上积分 300以上积分 ");
    EXPECT_EQ(labels(generalRewardRows(CrazyDiscount, 2)), "10000积分 3000积分 1200积分 300积分 ");
    EXPECT_TRUE(labels(generalRewardRows(GuildWar, 2)).starts_with("1 2 第3名 第4名 第5名 第6-10名 "));
    EXPECT_TRUE(labels(generalRewardRows(GuildWar, 3)).ends_with("第901-1000名 第1000名以后 "));
    EXPECT_EQ(generalRewardRows(WolfDen, 2, 10100)[0].itemList[0], (Reward{RewardKind::TankPiece, 101, 1}));
    EXPECT_EQ(std::ranges::count(generalRewardRows(GlobalArena, 3), true, &GeneralRewardRow::isSelf), 0);
}

void GeneralRewardTest::switchOnParade() {
    LimitActivityData::get().init();
    pb::DseFuncSwitch switches;
    pb::FuncSwitchData& parade = *switches.add_funcswitch();
    parade.set_id(1);
    parade.set_enable(true);
    parade.set_group(ActivityType::TYPE_PARADETANK);
    parade.set_start_time(static_cast<int>(kStartTime) - 60);
    parade.set_end_time(static_cast<int>(kStartTime) + kSecondsPerDay);
    for (std::string* filter : {parade.mutable_day(), parade.mutable_channel(), parade.mutable_plat()}) *filter = "-1";
    parade.set_para("2|1|2|3|1129|1151");
    server.push(switches);
    postEvent(event::LimitActivity_ClickUpdate{});
}

TEST_F(GeneralRewardTest, TheParadesPrizesAreThoseOfItsVariant) {
    EXPECT_TRUE(generalRewardRows(Parade, 2).empty());
    switchOnParade();
    const std::vector<GeneralRewardRow> rows = generalRewardRows(Parade, 2);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.back().itemList.size(), 1u);
}

TEST_F(GeneralRewardTest, EveryTabOfEveryListShowsSomething) {
    switchOnParade();
    const event::Show_LimitActivity_RewardView lists[] = {{1, 10100}, {2}, {3},  {4, 20100},
                                                          {6, 50100}, {8}, {11}, {9, 50200}};
    for (const auto& list : lists) {
        postEvent(list);
        settle();
        for (int tab = 1; findShown(fmt::format("tab_{}", tab)); ++tab) {
            tap(fmt::format("tab_{}", tab));
            EXPECT_TRUE(findShown("item_txt")) << list.type << " " << tab;
            if (list.type == 4 || list.type == 8) screenshot(fmt::format("list_{}_{}", list.type, tab));
        }
        tap("btn_close");
        settle();
    }
    postEvent(event::Show_LimitActivity_RewardView{99});
    settle();
    EXPECT_TRUE(shows("暂无奖励"));
}

}  // namespace
}  // namespace zorvy
