/*
 * Shows four cards, one for each spending day, and the red packet that each pays back four days
 * later. The server's state lies in SpendingActivities; a RedPaperFly_Update event makes refresh
 * repaint the cards from it, and RedPaperFly_Success opens the rewards just claimed. How a card
 * looks is decided by redPacketCard and what it pays by redPacketOf, while the code here turns
 * their answers into nodes and texts. Opening the view sets the gold limit that the packets are
 * worked out with.
 */
#include "screens/recharge/LA_RedPaperBagFlyLogic.h"

#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "core/events/AppEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/SpendingActivities.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "screens/recharge/RechargeParts.h"
#include "screens/recharge/RechargeRules.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

constexpr int kCards = 4;
// Also the distance from a spending day to its packet: day 1 pays on day 5, day 4 on day 8.
constexpr int kSpendingDays = 4;
constexpr float kCardGap = 16;

template <class List>
std::int64_t entryOf(const List& list, int day) {
    // Days count from 1; a day outside the list reads as 0, so callers need no range check.
    return day >= 1 && day <= list.size() ? list[day - 1] : 0;
}

std::int64_t dayStart(int day) {
    const pb::FuncSwitchData* record =
        LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_REDPAPERFLY);
    // Day 1 is the start time itself and day 3 is two days later. Without a record the count runs
    // from time 0.
    return (record ? record->start_time() : 0) + std::int64_t{day - 1} * kSecondsPerDay;
}

std::string dateOf(int day) {
    const Date date = Time::GetDateFormat(dayStart(day));
    return getLang("%d月%d日", date.month, date.day);
}

// Takes the gold limit from the shared manager, so the result depends on onOpen having applied the
// VIP level first.
RedPacket packetOf(int card) {
    const pb::DseMoneyFlyData& state = SpendingActivities::get()._redPaperFlyData;
    return redPacketOf(entryOf(state.costgold(), card), entryOf(state.costcash(), card),
                       LimitActivityManager::get().MAX_REDPAPER_GOLD);
}

// The request carries no day or card, so the choice of packet is left to the server.
void claim() {
    sendRequest(pb::DceMoneyFly{});
}

/// A day's card, 1 to 4 from the left.
class LA_RedPaperBagNode : public ViewBaseLogic {
public:
    explicit LA_RedPaperBagNode(int card) : ViewBaseLogic("recharge/LimitActivity_guildGloryNode"), card_(card) {}

    void UpdateInfo() {
        const pb::DseMoneyFlyData& state = SpendingActivities::get()._redPaperFlyData;
        const std::int64_t gold = entryOf(state.costgold(), card_);
        const std::int64_t cash = entryOf(state.costcash(), card_);
        const RedPacket packet = packetOf(card_);
        const bool claimed = card_ <= state.draw_size() && state.draw(card_ - 1);
        const RedPacketCard shown =
            redPacketCard(card_, state.index(), gold > 0 || cash > 0, claimed, packet.isEmpty());

        using Panel = RedPacketCard::Panel;
        node("Panel_waitCost").setVisible(shown.panel == Panel::Today);
        node("Panel_canGet").setVisible(shown.panel == Panel::OtherDay);
        node("Image_overdue").setVisible(shown.panel == Panel::Closed);
        node("Text_3_1").setVisible(shown.packetPhase);
        node("Text_date_1_1").setVisible(!shown.packetPhase);
        text("Text_date_3").setString(shown.packetPhase ? getLang("未开启") : formatLang(closedFormat_, dateOf(card_)));
        // A closed card has both detail panels hidden, so the rest would fill texts that nobody
        // sees.
        if (shown.panel == Panel::Closed) return;

        // The two detail panels hold the same widgets, told apart by their suffix: `Text_gold_1`
        // is on today's panel and `Text_gold_2` on the other.
        const std::string n = shown.panel == Panel::Today ? "1" : "2";
        const auto named = [&n](std::string_view name) { return fmt::format("{}_{}", name, n); };
        // A claim button can appear on today's panel alone; for the other panel this always hides
        // it.
        node(fmt::format("Button_{}", n)).setVisible(shown.claimable && n == "1");
        node(fmt::format("Sprite_{}_1", n)).setVisible(shown.stamp == RedPacketCard::Stamp::Claimed);
        node(fmt::format("Sprite_{}_2", n)).setVisible(shown.stamp == RedPacketCard::Stamp::Expired);

        // Says "today" while the card's own spending day is running; at other times the date is
        // written out.
        const bool spendingToday = !shown.packetPhase && shown.current;
        text(named("Text_cost_date"))
            .setString(formatLang(costFormat_, spendingToday ? getLang("今日") : dateOf(card_)));
        text(named("Text_gold")).setString(std::to_string(gold));
        text(named("Text_cash")).setString(std::to_string(cash));

        const std::string packetDate = dateOf(card_ + kSpendingDays);
        const bool hasPacket = !packet.isEmpty();
        for (const char* icon : {"img_packet_gold", "img_packet_cash"}) node(named(icon)).setVisible(hasPacket);
        text(named("Text_packet_gold")).setString(std::to_string(packet.gold));
        text(named("Text_packet_cash")).setString(std::to_string(packet.diamonds));
        node(named("Text_packet_gold")).setVisible(hasPacket);
        node(named("Text_packet_cash")).setVisible(hasPacket);
        Label& claimDate = text(named("Text_date"));
        // With a packet the label gives its date. Without one it explains why: the next branch is
        // for a day with no spending, the last for spending that was too low to earn anything.
        if (hasPacket) return claimDate.setString(formatLang(claimFormat_, packetDate));
        if (gold == 0 && cash == 0) {
            claimDate.setString(getLang("由于您%s未花费钻石和金币，%s无返还可领取。",
                                        spendingToday ? getLang("今日") : dateOf(card_), packetDate));
        } else {
            const bool packetToday = shown.packetPhase && shown.current;
            claimDate.setString(getLang("由于您%s花费的钻石和金币未满足要求，%s无返还可领取。", dateOf(card_),
                                        packetToday ? getLang("今日") : packetDate));
        }
    }

private:
    void onOpen() override {
        // These labels are overwritten later, so their layout texts are saved first. The formats
        // read from panel 1 serve both panels.
        closedFormat_ = text("Text_date_3").getString();
        costFormat_ = text("Text_cost_date_1").getString();
        claimFormat_ = text("Text_date_1").getString();
        text("Text_date_3").setString(formatLang(closedFormat_, dateOf(card_)));
        Label& note = text("Text_3_1");
        note.setString(formatLang(note.getString(), dateOf(card_)));
        onClick("Button_1", claim);
        onClick("Button_2", claim);
    }

    int card_;
    std::string closedFormat_;
    std::string costFormat_;
    std::string claimFormat_;
};

}  // namespace

LA_RedPaperBagFlyLogic::LA_RedPaperBagFlyLogic()
    : ViewBaseLogic("recharge/LimitActivity_guildGloryView", BASE_II_LYAER) {}

void LA_RedPaperBagFlyLogic::initEventListener() {
    // A new day moves the cards on, so the state is asked for again; the screen changes when the
    // update event arrives.
    registerEventListener<event::Another_Day>([] { sendRequest(pb::DceMoneyFlyData{}); });
    registerEventListener<event::RedPaperFly_Update>([this] { refresh(); });
    registerEventListener<event::RedPaperFly_Success>([this] { showPacket(); });
}

void LA_RedPaperBagFlyLogic::onOpen() {
    // A missing VIP row or a limit of 0 leaves the manager's present limit in place.
    if (const VipTemplate* vip = VipTemplate::find(PlayerData::get().viplevel); vip && vip->RedCoinLimit > 0) {
        LimitActivityManager::get().MAX_REDPAPER_GOLD = vip->RedCoinLimit;
    }
    closeOnClick("Button_close");
    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::RED_PAPER_FLY}); });
    onClick("Button_fanhuijidi", [] { postEvent(event::MenuOpt_ClearVO{}); });
    leftDayFormat_ = text("Text_leftDay").getString();
    text("Text_leftDay").setString(formatLang(leftDayFormat_, 0));
    Node& row = node("Panel_list");
    for (int card = 1; card <= kCards; ++card) {
        auto& view = openChild<LA_RedPaperBagNode>(row, card);
        // Hidden until refresh has filled the card, so the raw layout texts do not show.
        view.setVisible(false);
        const Size size = view.getContentSize();
        // Centres the four cards and their three gaps. In a row 1000 wide, cards of 220 leave 1000
        // - 880 - 48 = 72, so the first starts at 36 and the next at 272.
        const float start = (row.getContentSize().width - kCards * size.width - (kCards - 1) * kCardGap) / 2;
        view.setPosition({start + static_cast<float>(card - 1) * (size.width + kCardGap),
                          (row.getContentSize().height - size.height) / 2});
        cards_.emplace_back(&view);
    }
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_REDPAPERFLY);
    // One timer for the whole remaining time replaces a tick per second. A negative value becomes
    // 0, which asks for closing without further delay.
    after(static_cast<double>(std::max<std::int64_t>(left, 0)), [this] { closeView(); });
    if (const pb::FuncSwitchData* record =
            LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_REDPAPERFLY)) {
        showPeriod(text("Text_time"), text("Text_time").getString(), *record);
    }
}

void LA_RedPaperBagFlyLogic::refresh() {
    for (const Ref<ViewBaseLogic>& card : cards_) {
        // The cast holds because onOpen puts nothing but LA_RedPaperBagNode into `cards_`.
        static_cast<LA_RedPaperBagNode&>(*card).UpdateInfo();
        card->setVisible(true);
    }
    const int index = SpendingActivities::get()._redPaperFlyData.index();
    text("Text_leftDay")
        .setString(index <= kSpendingDays ? formatLang(leftDayFormat_, kSpendingDays + 1 - std::int64_t{index})
                                          : getLang("礼包已到达"));
}

void LA_RedPaperBagFlyLogic::showPacket() const {
    const int index = SpendingActivities::get()._redPaperFlyData.index();
    // Turns the current day into its card: index 6 pays card 2. The subtraction is done in double
    // so that it cannot overflow an int, and a card outside the lists has zero amounts.
    const RedPacket packet = packetOf(saturate(index - double{kSpendingDays}));
    std::vector<Reward> rewards;
    // A part worth 0 is left out of the reward list.
    if (packet.gold > 0) rewards.push_back({RewardKind::Gold, 0, packet.gold});
    if (packet.diamonds > 0) rewards.push_back({RewardKind::Diamond, 0, packet.diamonds});
    open(route::AwardDetail{rewards});
}

}  // namespace zorvy
