/*
 * Runs the wishing screen: single, tenfold and fiftyfold wishes, and a ladder of prizes for the
 * points they earn. onOpen applies the settings, builds the ladder and asks the server for the
 * state; onData stores that state, then redraws the ladder and the price. A tap goes through wish
 * and sendWish, and onWish shows the drops, while a ladder row sends its own claim, which onPrize
 * answers. The free wishes left and the claimable flag live in LuckActivities and the prices in
 * WishSettings, so both outlast the screen.
 */
#include "screens/limitActivity/LA_ChristmasTreeViewlogic.h"

#include <algorithm>
#include <charconv>

#include "base/Clock.h"
#include "base/Random.h"
#include "components/items/Comp_ItemIconNode.h"
#include "components/rewards/LA_WolfCaveRewardMoreLogic.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Blend.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/Replies.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/Rewards.h"
#include "protocol/func_switch.pb.h"
#include "protocol/session.pb.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// One variant, three counts and three costs. An eighth and a ninth field are optional.
constexpr int kOverrideFields = 7;
constexpr double kClockTick = 0.016;
constexpr double kWishInterval = 0.3;
constexpr float kFreeScale = 0.8F;
// The option numbers sent to the server. They run one ahead of the view's Size, because a free and
// a paid single wish are both kOne there.
enum WishType { kFree = 0, kPaidOne = 1, kTenWishes = 2, kFiftyWishes = 3 };

// The festive tree's sparkles.
constexpr int kStarAnchors = 6;
// A sparkle fades after 0.5 + 1 + 0.8 = 2.3 seconds, so it is gone before the 3 seconds of turning
// and shrinking are up.
constexpr float kSparklePace = 3;
constexpr float kSparkleIn = 0.5F;
constexpr float kSparkleHold = 1;
constexpr float kSparkleOut = 0.8F;
constexpr int kShines = 3;
constexpr float kShineBreath = 1.2F;

// Reads the leading digits: "12a" gives 12. Text that does not start with a number, or one too
// large for an int, leaves the 0.
int numberOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The reply code minus one is the index: code 1 takes the first text, code 10 the last.
const char* kWishFailures[] = {"活动未开启", "", "积分不够", "已领取", "", "", "", "", "", "钻石不足"};

void toastWishCode(int code) {
    // The range check comes first, as the code is the server's and would otherwise index outside
    // the table.
    if (code >= 1 && code <= static_cast<int>(std::size(kWishFailures)) && *kWishFailures[code - 1])
        showTips(getLang(kWishFailures[code - 1]));
}

}  // namespace

WishSettings& WishSettings::get() {
    static WishSettings settings;
    return settings;
}

void WishSettings::apply(const std::vector<std::string>& fields) {
    // Reset before the length check, so a record with too few fields brings back the usual tree
    // while counts and costs keep their last values.
    variant = 1;
    if (fields.size() < kOverrideFields) return;
    variant = numberOf(fields[0]);
    for (int i = 0; i < 3; ++i) {
        // Fields 1 to 3 hold the counts and 4 to 6 the costs, both in the order of Size: one, ten,
        // fifty.
        counts[i] = numberOf(fields[1 + i]);
        costs[i] = numberOf(fields[4 + i]);
    }
    if (fields.size() > 7) freeMax = numberOf(fields[7]);
    if (fields.size() > 8) dropGroup = numberOf(fields[8]);
}

bool isPrizeClaimed(std::uint32_t mask, int index) {
    // A mask of 5 (binary 101) marks prizes 1 and 3. Indices outside 1 to 32 count as unclaimed,
    // which also keeps the shift within the 32 bits, where it is defined.
    return index >= 1 && index <= 32 && ((mask >> (index - 1)) & 1U) != 0;
}

LA_ChristmasTreeNode::LA_ChristmasTreeNode(int funcId, const int* score)
    : ViewBaseLogic("limitActivity/LimitActivity_ChristmasTreeNode"), funcId_(funcId), score_(score) {}

void LA_ChristmasTreeNode::UpdateInfo(const WishPrize& prize, int) {
    // The layout's text is the format and is overwritten below, so it is kept at the first call; a
    // later call would find finished text without its placeholder.
    if (pointsFormat_.empty()) pointsFormat_ = text("Text_points").getString();
    const Reward reward = prize.row.reward();
    Comp_ItemIconNode& icon = itemIcon(node("Node_item"));
    icon.UpdateInfo(reward);
    icon.setNameVisible(false);
    const DropInfo info = BagData::getDropInfo(reward);
    // The icon carries the amount; the name stands alone.
    text("Text_name").setString(info.name);
    text("Text_name").setColor(PropertyKey::getColor(info.quality));
    text("Text_points").setString(BroadcastManager::concatStr(pointsFormat_, {std::to_string(prize.row.points)}));
    node("Image_claimed").setVisible(prize.claimed);
    Button& claim = button("Button_get");
    claim.setVisible(!prize.claimed);
    const int index = prize.row.index;
    const int funcId = funcId_;
    // The handler copies both numbers and holds neither the row nor the node, so it does not
    // depend on either when the tap comes.
    onClick(claim, [funcId, index] {
        pb::DceWishingTreePrizeReq request;
        request.set_funcid(funcId);
        request.set_index(index);
        sendRequest(request);
    });
    // After the handler, which makes the button touchable.
    claim.setEnabled(!prize.claimed && score_ && prize.row.points <= *score_);
}

LA_ChristmasTreeViewlogic::LA_ChristmasTreeViewlogic()
    : ViewBaseLogic("limitActivity/LimitActivity_ChristmasTreeView", BASE_II_LYAER) {}

int LA_ChristmasTreeViewlogic::getCurActivityID() {
    const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_WishingTree);
    return record ? record->id() : kFallbackId;
}

std::vector<std::string> LA_ChristmasTreeViewlogic::getCurActivityParam() {
    return drawParameters(drawRecord(ActivityType::TYPE_WishingTree));
}

void LA_ChristmasTreeViewlogic::initNetListener() {
    registerNetListener<pb::DseWishingTreeDataRes>([this](const pb::DseWishingTreeDataRes& data) { onData(data); });
    registerNetListener<pb::DseWishingTreeDropRes>([this](const pb::DseWishingTreeDropRes& reply) { onWish(reply); });
    registerNetListener<pb::DseWishingTreePrizeRes>(
        [this](const pb::DseWishingTreePrizeRes& reply) { onPrize(reply); });
    // A new day changes the free wishes used, so the state is asked for again; the answer runs
    // through onData like the one at opening.
    registerNetListener<pb::DseNewDay>([this](const pb::DseNewDay&) {
        pb::DceWishingTreeDataReq request;
        request.set_funcid(funcId_);
        sendRequest(request);
    });
}

void LA_ChristmasTreeViewlogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>(
        [this] { text("Text_gem").setString(std::to_string(PlayerData::get().cash)); });
}

void LA_ChristmasTreeViewlogic::onOpen() {
    WishSettings& settings = WishSettings::get();
    funcId_ = getCurActivityID();
    // Must come before anything that reads the settings: the variant picks the tree picture, the
    // prize rows and the decoration below.
    settings.apply(getCurActivityParam());
    endTime_ = 0;
    _score = 0;
    claimedMask_ = 0;
    countdownMade_ = false;
    // Both formats are taken from the labels before the first setString replaces them.
    pointsFormat_ = text("Text_points").getString();
    leftFormat_ = text("Text_left").getString();

    showActivityTitle(*this, ActivityType::TYPE_WishingTree);
    node("Image_tree").setVisible(settings.variant == 1);
    node("Image_tree_festive").setVisible(settings.variant != 1);
    text("Text_gem").setString(std::to_string(PlayerData::get().cash));
    text("Text_points").setString(BroadcastManager::concatStr(pointsFormat_, {"0"}));
    text("Text_free_cd").setString("");
    onClick("Button_one", [this] { wish(kOne); });
    onClick("Button_ten", [this] { wish(kTen); });
    onClick("Button_fifty", [this] { wish(kFifty); });
    onClick("Button_reward",
            [] { postEvent(event::Show_LimitActivity_RewardView{.type = 5, .param = WishSettings::get().dropGroup}); });
    onClick("Button_close", [this] {
        stopTimers();
        closeView();
    });
    onClick("Button_home", [this] {
        stopTimers();
        postEvent(event::MenuOpt_BackHome{});
    });

    const pb::FuncSwitchData* record = switchRecordById(funcId_);
    Label& period = text("Text_time");
    period.setString(periodText(record, period.getString()));
    // Without a record the end stays 0, and showTimeLeft then shows no time left.
    if (record) endTime_ = record->end_time();

    prizes_.clear();
    for (const WishingTreePrizeTemplate& row : WishingTreePrizeTemplate::all()) {
        // A prize row belongs to a variant of the tree, not to a record id: its func is compared
        // with 1 or whatever the parameters named.
        if (row.func == settings.variant) prizes_.push_back({row});
    }
    // Ladder order matters to redraw, which scrolls to the first match it finds.
    std::ranges::sort(prizes_, {}, [](const WishPrize& prize) { return prize.row.index; });
    // The rows get the address of _score, not its value, so a reload compares against the current
    // points. The list has to exist before redraw, which uses it unchecked.
    list_ = make<TableViewLogic<WishPrize, LA_ChristmasTreeNode>>(*this, "list_prize", ListSettings{.gap = 4}, funcId_,
                                                                  &_score);
    redraw();
    decorate();

    // Zero means nothing shown yet, so the call that follows draws at once instead of waiting for
    // the next second.
    shownSecond_ = 0;
    showTimeLeft();
    clock_ = every(kClockTick, [this] { showTimeLeft(); });

    pb::DceWishingTreeDataReq request;
    request.set_funcid(funcId_);
    sendRequest(request);
}

void LA_ChristmasTreeViewlogic::onClose() {
    stopTimers();
    // The screen of many drops was opened from here and its repeat button calls back into this
    // view, so it closes along with it.
    if (many_ && many_->isOpen()) many_->closeView();
    if (list_) list_->close();
    CCX::removeAsCountdownText(text("Text_free_cd"));
    postEvent(event::UpdateLARedFlag{});
}

void LA_ChristmasTreeViewlogic::stopTimers() {
    unschedule(clock_);
}

void LA_ChristmasTreeViewlogic::showTimeLeft() {
    const std::int64_t now = Time::getTime();
    // The timer ticks about sixty times a second, but the clock counts whole seconds: ticks within
    // a second already shown end here, and the label is rebuilt only when the second changes.
    if (shownSecond_ != 0 && now - shownSecond_ < 1) return;
    shownSecond_ = now;
    const std::int64_t left = std::max<std::int64_t>(0, endTime_ - now);
    text("Text_left")
        .setString(BroadcastManager::concatStr(
            leftFormat_, {Time::gap(left, Time::GapForm::Short, Time::GapUnits::WordsWithMinutes)}));
}

// Takes the server's state as a whole. Mask, points and free count are stored first, because
// redraw and showPrice read them from there.
void LA_ChristmasTreeViewlogic::onData(const pb::DseWishingTreeDataRes& data) {
    claimedMask_ = static_cast<std::uint32_t>(data.pointsprize());
    // If a wish is still waiting for its answer, this count is taken to include it, and onWish
    // must not subtract it again.
    countToldSinceWish_ = wishPending_;
    _score = data.points();
    // Worked out in 64 bits and clamped to an int: 3 allowed and 1 used leave 2. More used than
    // allowed gives a negative number, which the readers treat as none left.
    const std::int64_t freeLeft = std::int64_t{WishSettings::get().freeMax} - data.freetimes();
    LuckActivities::get()._wishingTreeFreeTimes =
        static_cast<int>(std::clamp<std::int64_t>(freeLeft, INT32_MIN, INT32_MAX));
    text("Text_points").setString(BroadcastManager::concatStr(pointsFormat_, {std::to_string(_score)}));
    redraw();
    showPrice();
}

// Derives each prize's state from the mask and the points, then scrolls to the first claimable
// prize, or failing that to the next one to earn. With prizes at 100 and 200 points, the first
// claimed and 150 points held, the second is chosen. When all are claimed the list is not
// scrolled.
void LA_ChristmasTreeViewlogic::redraw() {
    bool anyClaimable = false;
    for (WishPrize& prize : prizes_) {
        prize.claimed = isPrizeClaimed(claimedMask_, prize.row.index);
        prize.claimable = !prize.claimed && prize.row.points <= _score;
        anyClaimable = anyClaimable || prize.claimable;
    }
    // Kept outside the view, so it still holds after the screen closes and onClose posts its red
    // flag event.
    LuckActivities::get()._wishingTreeHasReward = anyClaimable;
    list_->reloadData(prizes_, true);
    const auto first = [this](auto wanted) {
        const auto found = std::ranges::find_if(prizes_, wanted);
        return found == prizes_.end() ? -1 : static_cast<int>(found - prizes_.begin());
    };
    int target = first([](const WishPrize& prize) { return prize.claimable; });
    if (target < 0) target = first([](const WishPrize& prize) { return !prize.claimed && !prize.claimable; });
    if (target >= 0) list_->offsetToIndex(static_cast<float>(target));
}

// Shows either the free wishes left or the price of a single wish. Each branch sets icon, text and
// scale, since the label may come from the other state.
void LA_ChristmasTreeViewlogic::showPrice() {
    const WishSettings& settings = WishSettings::get();
    const int freeLeft = LuckActivities::get()._wishingTreeFreeTimes;
    Label& price = text("Text_price_one");
    // The free wishes' wording is longer than a price: it keeps one line.
    price.setWrapping(false);
    price.setShrinkToFit(false);
    if (freeLeft > 0) {
        node("Image_gem_one").setVisible(false);
        price.setString(getLang("今日免费%d次", freeLeft));
        price.setScale(kFreeScale);
        return;
    }
    node("Image_gem_one").setVisible(true);
    price.setString(std::to_string(settings.costs[kOne]));
    price.setScale(1);
    // std::exchange returns the old flag and sets it, so just the first call without free wishes
    // in an opening makes the countdown, however often the price is redrawn.
    if (std::exchange(countdownMade_, true)) return;
    // Hours, minutes and seconds stand to the last second, as the layout writes them.
    CCX::transformAsCountdownText(text("Text_free_cd"), static_cast<double>(Time::getCDNewDay()), "HH:mm:ss",
                                  guard([this] {
                                      CCX::removeAsCountdownText(text("Text_free_cd"));
                                      text("Text_free_cd").setString("");
                                  }))
        .setMode(COUNTDOWN_SHOW_MODE::SHOW_ALL);
}

// A single wish uses up the free ones first. Otherwise the cash must cover the cost: with a cost
// of 1000 for ten, 999 leads to showPayDlg and nothing is sent.
void LA_ChristmasTreeViewlogic::wish(Size size) {
    const WishSettings& settings = WishSettings::get();
    if (size == kOne && LuckActivities::get()._wishingTreeFreeTimes > 0) return sendWish(kFree);
    if (PlayerData::get().cash < settings.costs[size]) return showPayDlg();
    reportSpend("欢乐砸金蛋(钻石)", settings.costs[size], settings.counts[size]);
    sendWish(size == kOne ? kPaidOne : size == kTen ? kTenWishes : kFiftyWishes);
}

void LA_ChristmasTreeViewlogic::sendWish(int type) {
    const double now = Clock::get().now();
    // Drops a second wish within 0.3 seconds of the last one sent, such as a double tap. A
    // negative lastWish_ means none was sent yet.
    if (lastWish_ >= 0 && now - lastWish_ < kWishInterval) return;
    lastWish_ = now;
    pb::DceWishingTreeDropReq request;
    request.set_funcid(funcId_);
    request.set_type(type);
    // Set before the request leaves, so that onData and onWish find the bookkeeping of this wish
    // and not of the one before.
    wishAsked_ = type;
    countToldSinceWish_ = false;
    wishPending_ = true;
    sendRequest(request);
}

void LA_ChristmasTreeViewlogic::onWish(const pb::DseWishingTreeDropRes& reply) {
    if (reply.ret() != 0) return toastWishCode(reply.ret());
    const WishSettings& settings = WishSettings::get();
    // A reply may leave out its type; it is then read as the answer to the last wish sent.
    const int type = reply.has_type() ? reply.type() : wishAsked_;
    // A count that the server told after the wish was asked already takes it in.
    if (int& freeLeft = LuckActivities::get()._wishingTreeFreeTimes;
        type == kFree && !countToldSinceWish_ && freeLeft > INT32_MIN)
        --freeLeft;
    wishPending_ = false;
    showPrice();
    if (reply.drop_size() == 0) return;
    std::vector<Reward> drops;
    for (const pb::DropData& drop : reply.drop()) drops.push_back(toReward(drop));
    const auto again = [this](Size size) {
        // The repeat button goes through wish again, so free count and cash are checked anew each
        // time; after the view has closed it does nothing.
        return guard([this, size] {
            if (isOpen()) wish(size);
        });
    };
    if (type == kTenWishes || type == kFiftyWishes) {
        const Size size = type == kTenWishes ? kTen : kFifty;
        // Repeating from the open result screen refills it instead of stacking another on top. One
        // that is already on its way out is not reused.
        if (many_ && many_->isOpen() && !many_->isExiting()) {
            many_->UpdateInfo(drops);
            return;
        }
        many_ = &openScreen<LA_WolfCaveRewardMoreLogic>(
            route::RewardMore{.list = std::move(drops),
                              .again = {.cbL = again(size),
                                        .freeTimes = 0,
                                        .strL = getLang("再许愿%d次", settings.counts[size]),
                                        .cost = settings.costs[size]}});
        return;
    }
    // A single wish, free or paid, shows its first drop. The list is known not to be empty here,
    // and the free count is raised to at least 0 for display.
    open(route::RewardOne{.data = drops.front(),
                          .again = {.cbL = again(kOne),
                                    .freeTimes = std::max(0, LuckActivities::get()._wishingTreeFreeTimes),
                                    .strL = getLang("再许愿%d次", settings.counts[kOne]),
                                    .cost = settings.costs[kOne]}});
}

// Shows the prize named in the reply or, if it carries none, the reward of the table row with the
// replied index.
void LA_ChristmasTreeViewlogic::onPrize(const pb::DseWishingTreePrizeRes& reply) {
    if (reply.ret() != 0) return toastWishCode(reply.ret());
    redraw();
    Reward shown;
    if (reply.prize_size() > 0) {
        shown = toReward(reply.prize(0));
    } else {
        shown = WishingTreePrizeTemplate::findOrBlank(reply.index()).reward();
    }
    open(route::AwardDetail{{shown}});
}

void LA_ChristmasTreeViewlogic::decorate() {
    if (WishSettings::get().variant == 1) return;
    // Snow inside the tree's outline at half its density, a glow that breathes on each shine, and two endless chains
    // of sparkles over its stars.
    auto snow = make<ParticleSystem>("lingsan/lingsan3");
    snow->setTotalParticles(snow->getTotalParticles() / 2);
    Node& mask = node("Panel_tree_mask");
    // Snow starts at the middle of the panel's top edge.
    snow->setPosition({mask.getContentSize().width / 2, mask.getContentSize().height});
    mask.addChild(snow);
    for (int shine = 1; shine <= kShines; ++shine) {
        auto& glow = node(fmt::format("shine_{}", shine)).add<Sprite>("kit/glow");
        glow.setBlend(kBlendAdditive);
        glow.setOpacity(0);
        // Opacity swings between 200 and 40, 1.2 seconds each way, after a first rise from 0.
        glow.runAction(
            act::repeatForever(act::sequence(act::fadeTo(kShineBreath, 200), act::fadeTo(kShineBreath, 40))));
    }
    // Each call starts a chain that renews itself, so two calls keep two sparkles going.
    sparkle();
    sparkle();
}

// Puts one glow on a randomly chosen star. The fade sequence ends by starting the next sparkle and
// then removing this one, so a chain keeps a steady number of sprites and stops once the view is
// closed.
void LA_ChristmasTreeViewlogic::sparkle() {
    Random& chance = Random::get();
    Node& anchor = node(fmt::format("star_{}", chance.integer(1, kStarAnchors)));
    auto& star = anchor.add<Sprite>("kit/glow");
    star.setBlend(kBlendAdditive);
    star.setScale(chance.real(0.8F, 1.4F));
    star.setRotation(chance.real(0, 360));
    star.setOpacity(0);
    star.runAction(act::spawn(act::rotateTo(kSparklePace, chance.real(1100, 1700)), act::scaleTo(kSparklePace, 0.4F),
                              act::sequence(act::fadeIn(kSparkleIn), act::delay(kSparkleHold),
                                            act::fadeOut(kSparkleOut), act::call(guard([this] {
                                                if (isOpen()) sparkle();
                                            })),
                                            act::removeSelf())));
}

}  // namespace zorvy
