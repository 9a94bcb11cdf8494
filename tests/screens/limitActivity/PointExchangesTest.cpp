/*
 * Drives the super, captain and box point-exchange screens against a test server. The fixture
 * initialises the model singletons, installs the views and switches the three activities on; the
 * tests then push protobuf text as server data and read rows, labels, toasts and open views.
 * Scores and exchange counts reach the screens through the models, so a test pushes its state
 * before it looks. The ends of the activities are reached by moving the clock with advance().
 */
#include "components/Install.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Panel.h"
#include "model/activity/ActivityAnswers.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/ActivityType.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/captain.pb.h"
#include "protocol/func_switch.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/Router.h"
#include "screens/limitActivity/exchange/Install.h"
#include "screens/limitActivity/exchange/PointExchangeViews.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class PointExchangesTest : public ScreenTest, public ActivityType {
protected:
    static constexpr int kNow = static_cast<int>(kStartTime);

    // Models are initialised first, then the views that read them are installed, and the switches
    // are pushed last, when there is something to receive them. The prompts member has its own
    // initialiser, so FakePrompts is already in place when this body starts.
    PointExchangesTest() {
        PlayerData::get().init();
        BagData::get().init();
        ActivityData::get().init();
        ActivityManager::get().init();
        LimitActivityData::get().init();
        LimitActivityManager::get().init();
        ActivityAnswers::install();
        ExchangeActivities::get().init();
        Shop::get().init();
        installComponents();
        installPointExchanges();
        switchOn({TYPE_POINT_EXCHANGE, TYPE_BOXEXCHANGE, TYPE_CAPTAINEXCHANGE}, 3600);
    }

    // Opens each group from a minute before kNow until secondsLeft after it. Both ends are counted
    // from the fixed start time, not from the current clock, so a call made after advance() leaves
    // less time than its argument says.
    void switchOn(const std::vector<int>& groups, int secondsLeft) {
        pb::DseFuncSwitch message;
        for (const int group : groups) {
            pb::FuncSwitchData& open = *message.add_funcswitch();
            // The entry is already added here, so the size is its position counted from 1: three
            // groups get the ids 1, 2 and 3.
            open.set_id(message.funcswitch_size());
            open.set_enable(true);
            open.set_group(group);
            open.set_start_time(kNow - 60);
            open.set_end_time(kNow + secondsLeft);
            for (std::string* filter : {open.mutable_day(), open.mutable_channel(), open.mutable_plat()})
                *filter = "-1";
        }
        server.push(message);
        postEvent(event::LimitActivity_ClickUpdate{});
    }

    FakePrompts& prompts = FakePrompts::install();
};

// Ids alone do not give the order: the super list of 28 rows ends with id 18, and the box list has
// id 17 right after id 1. A glow count of 1 together with a glowing first row proves that no other
// super row glows.
TEST_F(PointExchangesTest, TheListsFollowTheirSortColumnsAndOnlyTheirOwnGoodsGlow) {
    const std::vector<PointExchangeRow> super = superExchangeRows();
    ASSERT_EQ(super.size(), 28u);
    EXPECT_EQ(super.front().offer.id, 1);
    EXPECT_EQ(super.back().offer.id, 18);
    EXPECT_EQ(std::ranges::count(super, true, &PointExchangeRow::glows), 1);
    EXPECT_TRUE(super.front().glows);
    const std::vector<PointExchangeRow> box = boxExchangeRows();
    EXPECT_EQ(box[0].offer.id, 1);
    EXPECT_EQ(box[1].offer.id, 17);
    EXPECT_EQ(std::ranges::count(box, true, &PointExchangeRow::glows), 12);
    EXPECT_EQ(std::ranges::count(captainExchangeRows(), true, &PointExchangeRow::glows), 0);
}

TEST_F(PointExchangesTest, ARowChecksTheEndThePointsAndThenTheTimesBeforeThePickerOpens) {
    // The rows are fetched once and looked up by offer id. The lookup dereferences the result of
    // find directly, so an id passed to it must be in the super list.
    const std::vector<PointExchangeRow> rows = superExchangeRows();
    const auto rowOf = [&](int id) {
        return *std::ranges::find(rows, id, [](const PointExchangeRow& row) { return row.offer.id; });
    };
    // 科技图纸 (5) allows 20 exchanges, 巴尔的摩级碎片 (8) costs 60 and allows 60, 王牌特工令 (1) has no limit.
    const struct {
        int id;
        std::string state;
        std::string timesText;
        std::string toast;  ///< empty when the picker opens
    } cases[] = {
        {5, "score: 100 exchangeids: [5] exchangetimes: [20]", "兑换已达上限", "兑换已达上限"},
        {8, "score: 59 exchangeids: [8] exchangetimes: [60]", "兑换已达上限", "积分不足"},
        {5, "score: 100 exchangeids: [5] exchangetimes: [18]", "剩余兑换次数：2", ""},
        // A count below any sense leaves the limit and the count's own size.
        {5, "score: 100 exchangeids: [5] exchangetimes: [-2147483648]", "剩余兑换次数：2147483668", ""},
        {1, "score: 600", "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.id);
        server.push<pb::DseSuperExchangeData>(test.state);
        // Drops the toasts of the case before, so that an empty lastToast() below means this tap
        // raised none.
        prompts.takeToasts();
        Ref<LA_PointExchangeNode> cell = make<LA_PointExchangeNode>();
        cell->openView();
        cell->UpdateInfo(rowOf(test.id), 0);
        settle();
        // A hidden label counts as empty text, which is how the offer without a limit is expected
        // to look. For offer 5 the text is the limit less the count: 20 - 18 = 2, and 20 +
        // 2147483648 = 2147483668, which no longer fits a 32-bit int.
        EXPECT_EQ(cell->text("Text_15").isVisible() ? cell->text("Text_15").getString() : "", test.timesText);
        tap("Button_exchange");
        settle();
        // Offer 8 with 59 points and 60 exchanges fails on both counts: its label reports the
        // limit, but the toast names the points, so the points are checked before the times.
        EXPECT_EQ(prompts.lastToast(), test.toast);
        EXPECT_EQ(findShown("itemchoice_num") != nullptr, test.toast.empty());
        if (test.toast.empty()) {
            EXPECT_EQ(textOf("txt_name_new"), rowOf(test.id).offer.name);
            screenshot(fmt::format("exchange_picker_{}", test.id));
            tap("btn_close");
            settle();
        }
        // The cell is closed before the next case opens its own, which has a button of the same
        // name.
        cell->closeView();
        settle();
    }

    // Once the activity is over, every row says so first.
    advance(3600);
    // Offer 1 still has the 600 points of the last case and opened the picker with them, so only
    // the end of the activity can stop it now. The switches were opened for 3600 seconds.
    Ref<LA_PointExchangeNode> cell = make<LA_PointExchangeNode>();
    cell->openView();
    cell->UpdateInfo(rowOf(1), 0);
    tap("Button_exchange");
    EXPECT_EQ(prompts.lastToast(), "活动已结束");
}

TEST_F(PointExchangesTest, TheScreensShowTheirPointsAndTheBoxOneClosesAtItsEnd) {
    // Replaces the hour given by the fixture with 30 seconds, short enough for the box screen to
    // reach its end below.
    switchOn({TYPE_POINT_EXCHANGE, TYPE_BOXEXCHANGE, TYPE_CAPTAINEXCHANGE}, 30);
    open(route::LA_PointExchange{});
    settle();
    // The points stay blank until the server has told them, rather than showing a zero.
    EXPECT_EQ(textOf("Text_2"), "");
    server.push<pb::DseSuperExchangeData>("score: 420");
    EXPECT_EQ(textOf("Text_2"), "当前积分：420");
    EXPECT_TRUE(shows("活动时间："));
    screenshot("exchange_super");
    tap("Button_1");
    settle();

    open(route::LA_CaptainExchange{});
    settle();
    server.push<pb::DseCaptainExchangeData>("score: 75");
    EXPECT_EQ(textOf("Text_2"), "当前积分：75");
    // The commanders' rows stand on their own plate.
    settle();
    // Climbs from the label to the node owned by the row's view logic. If the label or such a
    // parent is missing, row ends as null, the cast gives null too, and the assertion fails
    // instead of dereferencing it.
    Node* row = findShown("王牌招募令");
    while (row && !dynamic_cast<LA_CaptainExchangeNodeViewLogic*>(row->getOwner())) row = row->getParent();
    const auto* plate = dynamic_cast<const Panel*>(row);
    ASSERT_TRUE(plate && plate->getBackground());
    EXPECT_EQ(plate->getBackground()->getName(), "captainExchange-plan.png");
    tap("Button_1");
    settle();

    open(route::LA_BoxExchange{});
    settle();
    EXPECT_FALSE(findShown("Text_name")) << "the list waits for the data";
    server.push<pb::DseBoxExchangeData>("score: 3000 exchangeids: [7] exchangetimes: [60]");
    settle();
    EXPECT_EQ(textOf("Text_score"), "当前积分：3000");
    EXPECT_TRUE(shows("王牌特工令"));
    screenshot("exchange_box");
    // The time left is asked of the manager because the steps above may have used part of the 30
    // seconds. This stops one second before the end, and the next advance(3) lands two seconds
    // past it.
    advance(static_cast<double>(LimitActivityManager::get().GetLaCDByID(TYPE_BOXEXCHANGE)) - 1);
    EXPECT_TRUE(findShown("Text_score"));
    advance(3);
    settle();
    EXPECT_FALSE(findShown("LA_BoxExchangeViewLogic") || findShown("Text_score"));
}

}  // namespace
}  // namespace zorvy
