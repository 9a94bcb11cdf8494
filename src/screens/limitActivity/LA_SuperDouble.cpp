/*
 * Runs a three-reel slot machine with a score bar, a ranking and light effects. A press goes
 * through normalSpin or advancedSpin, which choose the kind of pull and check the diamonds, to
 * spin, which starts the roll and sends the request shortly after. onSpin rates the reply with
 * matchSpin, puts the first result on the reels and opens a result window that may pull again.
 * Between pulls setIdle flickers random symbols; idle_, rearm_ and pendingSend_ are the timers
 * that hand the reels from one state to the other.
 */
#include "screens/limitActivity/LA_SuperDouble.h"

#include <algorithm>
#include <map>

#include "base/Clock.h"
#include "base/Random.h"
#include "components/items/Comp_ItemIconNode.h"
#include "components/popups/ExplainViewLogic.h"
#include "core/BroadcastManager.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Wallet.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/ActivityType.h"
#include "model/activity/Replies.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/Rewards.h"
#include "screens/limitActivity/DrawRankRows.h"
#include "screens/limitActivity/DrawRecord.h"
#include "screens/limitActivity/LA_SuperDoubleFind.h"
#include "tables/LuckActivityTables.h"
#include "tables/RankTypes.h"

namespace zorvy {
namespace {

constexpr int kReels = 3;
// Seconds between a press and its request; a further press within this time replaces the waiting
// request.
constexpr double kSendDelay = 0.5;
constexpr double kIdleInterval = 0.4;
// Seconds the reels keep a result before they flicker again.
constexpr double kIdleRearm = 60;
constexpr double kDecorationInterval = 0.5;
// Marks the roll's sequence on the view, so that a new roll can stop the old one and leave other
// actions running.
constexpr int kRollTag = 7301;
// When each reel stops, from the right, and when the roll ends.
constexpr float kReelStops[kReels] = {2.2F, 1.5F, 1.0F};
constexpr float kRollEnd = 2.7F;
constexpr int kRollFrames = 7;
constexpr float kRollLoop = 0.5F;
// The rows of the slot table that the reels show first: 50 diamonds, 200 tech points and 100000 gold.
constexpr int kInitialRows[kReels] = {6, 9, 3};
constexpr int kSparkles = 5;
constexpr int kLines = 4;
constexpr float kSparkleIn = 0.05F;
constexpr float kSparkleOut = 0.5F;
constexpr float kSparkleScale = 3;
constexpr float kLineIn = 0.1F;
constexpr float kLineHold = 0.3F;

// Builds a reward from the type and count of a slot row, with 0 in the place between them. Used
// for the opening symbols and the idle flicker, which show no real prize.
Reward bareSymbolOf(int row) {
    const SlotMachineTemplate& slot = SlotMachineTemplate::findOrBlank(row);
    return {slot.type, 0, slot.count};
}

// Always yields three symbols: places the spin does not fill stay default rewards, and rewards
// after the third are ignored.
std::array<Reward, kReels> spinSymbols(const pb::DropList& spin) {
    std::array<Reward, kReels> symbols{};
    const std::vector<Reward> rewards = toRewards(spin);
    for (int i = 0; i < kReels && i < std::ssize(rewards); ++i) symbols[i] = rewards[i];
    return symbols;
}

std::vector<std::string> rollFrames() {
    std::vector<std::string> frames;
    for (int i = 1; i <= kRollFrames; ++i) frames.push_back(fmt::format("gundong_00{}.png", i));
    return frames;
}

/// The last six digits of the clock's second, the other way round.
std::uint64_t clockSeed() {
    // Second 1700123456 gives "123456" and then the seed 654321. The reversal puts the fastest
    // digit in front, so the next second gives 754321, far from the one before. Six digits at most
    // also keep the conversion well within range.
    std::string digits = std::to_string(static_cast<std::int64_t>(Clock::get().now()));
    if (digits.size() > 6) digits = digits.substr(digits.size() - 6);
    std::ranges::reverse(digits);
    return std::stoull(digits);
}

}  // namespace

// Rates a spin by how many symbols share a kind. Two alike give factor 2, three alike give 6, and
// three alike with equal counts give 30. Diamonds 50, diamonds 20 and gold thus give factor 2,
// marked on the two diamond symbols alone. Symbols outside the match keep their initial factor.
SlotSpin matchSpin(const std::vector<Reward>& symbols) {
    SlotSpin result;
    for (const Reward& reward : symbols) result.symbols.push_back({reward});
    std::map<RewardKind, int> kinds;
    for (const Reward& reward : symbols) ++kinds[reward.type];
    const auto most = std::ranges::max_element(kinds, {}, [](const auto& kind) { return kind.second; });
    // Covers an empty list, where there is no largest entry, as well as symbols that all differ;
    // the result then holds the symbols and no match.
    if (most == kinds.end() || most->second < 2) return result;
    result.matchedCount = most->second;
    result.matchedType = most->first;
    if (most->second == 2) {
        result.factor = 2;
    } else {
        // Compares each count with the first symbol's. With three symbols this branch is reached
        // only when all are of one kind, so comparing the counts is enough.
        const bool equal = std::ranges::all_of(symbols, [&](const Reward& r) { return r.count == symbols[0].count; });
        result.factor = equal ? 30 : 6;
    }
    for (SlotSpin::Symbol& symbol : result.symbols) {
        if (symbol.reward.type == result.matchedType) symbol.factor = result.factor;
    }
    return result;
}

// Keeps the addresses of icons that belong to the screen's layout, so it must not be used after
// that layout is gone.
CompSlotBase::CompSlotBase(ViewBaseLogic& screen) {
    for (int i = 0; i < kReels; ++i) {
        reels_[i] = &itemIcon(screen.node(fmt::format("reel_{}", i + 1)));
        reels_[i]->setAllowClick(false);
    }
}

void CompSlotBase::reset(const std::array<Reward, 3>& symbols, bool bare) {
    for (int i = 0; i < kReels; ++i) reels_[i]->UpdateInfo(symbols[i], bare);
}

// Draws the result at once and calls done straight away; it does not wait for any animation. The
// rolling is laid over it separately by LA_SuperDouble::roll.
void CompSlotBase::start(const std::array<Reward, 3>& symbols, const std::function<void()>& done) {
    reset(symbols, false);
    if (done) done();
}

// Takes a pointer and not a value, so that rows drawn later compare with the rank the screen holds
// at that moment.
LA_SuperDoubleNode::LA_SuperDoubleNode(const int* ownRank)
    : ViewBaseLogic("limitActivity/LimitActivity_SuperDoubleNode"), ownRank_(ownRank) {}

void LA_SuperDoubleNode::UpdateInfo(const pb::RankPlayer& row, int) {
    // Saved on the first call only, since the label holds a filled text afterwards and a reused
    // row needs the placeholder back.
    if (rankFormat_.empty()) rankFormat_ = text("tRank").getString();
    // The first three places show a picture in place of the number; from 4 on the number is
    // visible.
    for (int place = 1; place <= 3; ++place) image(fmt::format("rank{}", place)).setVisible(row.rank() == place);
    text("tRank").setVisible(row.rank() > 3);
    text("tRank").setString(BroadcastManager::concatStr(rankFormat_, {std::to_string(row.rank())}));
    text("tName").setString(row.name().empty() ? "--" : row.name());
    text("tScore").setString(std::to_string(row.score()));
    // An own rank of 0 means the player is not ranked, so no row is highlighted then.
    const bool own = ownRank_ && *ownRank_ > 0 && row.rank() == *ownRank_;
    text("tName").setColor(PropertyKey::getColor(own ? 2 : 1));
}

LA_SuperDouble::LA_SuperDouble() : ViewBaseLogic("limitActivity/LimitActivity_SuperDouble", BASE_II_LYAER) {}

// The static outlives the view, so the choice of ten pulls is still set when the screen is opened
// again in the same run. Handing out a reference lets the click handler toggle it.
bool& LA_SuperDouble::tenMode() {
    static bool on = false;
    return on;
}

void LA_SuperDouble::initNetListener() {
    registerNetListener<pb::DseSlotMachineData>([this](const pb::DseSlotMachineData& state) { onState(state); });
    registerNetListener<pb::DseSlotMachine>([this](const pb::DseSlotMachine& reply) { onSpin(reply); });
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) { onRank(reply); });
}

void LA_SuperDouble::initEventListener() {
    registerEventListener<event::UserDataUpdate>(
        [this] { text("Text_dimNum").setString(std::to_string(PlayerData::get().cash)); });
}

void LA_SuperDouble::onOpen() {
    using Type = ActivityType;
    freeTimes_ = 0;
    ownRank_ = 0;
    // The three formats are read before the labels are filled below, because filling replaces
    // their placeholders.
    scoreFormat_ = text("Text_score").getString();
    rankFormat_ = text("Text_myrank").getString();
    freeFormat_ = text("Text_tipsCnt").getString();
    showActivityTitle(*this, Type::TYPE_SUPER_DOUBLE);
    text("Text_dimNum").setString(std::to_string(PlayerData::get().cash));
    text("Text_score").setString(BroadcastManager::concatStr(scoreFormat_, {"0"}));
    text("Text_myrank").setString(BroadcastManager::concatStr(rankFormat_, {"0"}));
    text("cnt_1").setString(std::to_string(kNormalCost));
    text("cnt_2").setString(std::to_string(kAdvancedCost));
    node("Panel_5").setVisible(true);
    text("Text_tipsCnt").setVisible(false);
    node("btn_des_node_2").setVisible(false);
    node("btn_des_node_1").setVisible(true);
    showTenMode();

    scoreBar_.emplace(node("ProjectNode_1"), LimitActivityManager::getRewardPointByType(Type::TYPE_SUPER_DOUBLE));
    scoreBar_->setScore(0, scoreBar_->record().highScore);

    Label& period = text("Text_time");
    period.setString(periodText(drawRecord(Type::TYPE_SUPER_DOUBLE), period.getString()));
    ActivityTimers::get().showFiveMinCD(period, Type::TYPE_SUPER_DOUBLE);

    // Has to exist before setIdle(true) at the end, which does nothing without reels.
    reels_.emplace(*this);
    reels_->reset({bareSymbolOf(kInitialRows[0]), bareSymbolOf(kInitialRows[1]), bareSymbolOf(kInitialRows[2])}, true);

    // The address of ownRank_ goes to each row, which is how the rows learn the player's rank
    // without being handed it on every reload.
    ranking_ = make<TableViewLogic<pb::RankPlayer, LA_SuperDoubleNode>>(
        *this, "Panel_rank", ListSettings{.gap = 3, .emptyNote = "txt_empty"}, &ownRank_);
    ranking_->reloadData({});

    const std::vector<std::string> frames = rollFrames();
    for (int i = 1; i <= kReels; ++i) {
        Sprite& rolling = image(fmt::format("node_effect_{}", i));
        // The blur runs from the start and stays hidden; roll() merely switches its visibility.
        // Seven frames in 0.5 seconds give about 0.07 seconds a frame.
        rolling.runAction(act::repeatForever(act::animate(frames, kRollLoop / kRollFrames)));
        rolling.setVisible(false);
    }
    // Seeded before the sparkles and the idle flicker are started, since both draw from this
    // shared generator.
    Random::get().seed(clockSeed());
    startSparkles();
    startLines();

    onClick("btn1", [this] { normalSpin(); });
    onClick("btn2", [this] { advancedSpin(); });
    onClick("Panel_5", [this] {
        tenMode() = !tenMode();
        showTenMode();
    });
    onClick("btnRankReward", [] { postEvent(event::Show_LimitActivity_RewardView{.type = 2}); });
    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::LaoHuJiShowExplain}); });
    onClick("img_intro", [] { openScreen<ExplainViewLogic>(7); });
    onClick("btn_fanhuijidi", [] { postEvent(event::MenuOpt_ClearVO{}); });
    closeOnClick("btnClose");

    // The score and the free pulls shown until now are zeros; onState and onRank replace them when
    // the replies come.
    sendRequest(pb::DceSlotMachineData{});
    sendRanking();
    ActivityTimers::get().StarTickRankView(Type::TYPE_SUPER_DOUBLE);
    setIdle(true);
}

void LA_SuperDouble::onClose() {
    // The timers of `after` and `every` end with the view; the shared ones are stopped here.
    ActivityTimers::get().clearFiveMinCD();
    ActivityTimers::get().StopTickRankView();
    // Cancelling pendingSend_ means a pull pressed less than half a second before closing is not
    // sent.
    unschedule(idle_);
    unschedule(rearm_);
    unschedule(pendingSend_);
    if (ranking_) ranking_->close();
}

void LA_SuperDouble::showTenMode() {
    button("CheckBox_1").setSelected(tenMode());
}

void LA_SuperDouble::sendRanking() {
    pb::DceRankList request;
    request.set_type(RANKLIST_TYPE::SLOTMACHINE);
    sendRequest(request);
}

// Stops the running flicker first in either case, so switching on twice leaves one timer and not
// two.
void LA_SuperDouble::setIdle(bool on) {
    unschedule(idle_);
    if (!on || !reels_) return;
    idle_ = every(kIdleInterval, [this] {
        const int rows = SlotMachineTemplate::rowCount();
        // An empty slot table offers no row to draw, and the range from 1 to 0 would have no
        // value.
        if (rows <= 0) return;
        std::array<Reward, kReels> symbols{};
        for (Reward& symbol : symbols) symbol = bareSymbolOf(Random::get().integer(1, rows));
        reels_->reset(symbols, true);
    });
}

// Covers the reels with the blur and uncovers them one by one. It changes no symbols, so whatever
// was put on the reels beforehand is what appears. spin() calls it on the press and onSpin() again
// on the reply, which restarts the sequence from its beginning.
void LA_SuperDouble::roll() {
    Node& view = getView();
    // Without this, the steps of an earlier roll would uncover reels in the middle of the new one.
    view.stopActionByTag(kRollTag);
    std::vector<act::Step> steps;
    steps.push_back(act::call([this] {
        for (int i = 1; i <= kReels; ++i) {
            reels_->reel(i - 1).setVisible(false);
            node(fmt::format("node_effect_{}", i)).setVisible(true);
        }
    }));
    // The reels stop from the right: the third, the second, then the first.
    float at = 0;
    for (int reel = kReels; reel >= 1; --reel) {
        const float stop = kReelStops[reel - 1];
        // Steps in a sequence follow each other, so the absolute stop times are turned into
        // differences: 1.0 for the third reel, 0.5 for the second, 0.7 for the first, and 0.5 more
        // up to the end at 2.7.
        steps.push_back(act::delay(stop - at));
        steps.push_back(act::call([this, reel] {
            reels_->reel(reel - 1).setVisible(true);
            node(fmt::format("node_effect_{}", reel)).setVisible(false);
        }));
        at = stop;
    }
    steps.push_back(act::delay(kRollEnd - at));
    view.runAction(act::tagged(kRollTag, act::sequence(std::move(steps))));
}

// Expects the caller to have checked the diamonds or the free pulls; nothing is checked again when
// the request goes out.
void LA_SuperDouble::spin(int kind) {
    roll();
    // A second press before the request has gone out replaces it, so quick presses lead to one
    // request, for the last kind pressed.
    unschedule(pendingSend_);
    pendingSend_ = after(kSendDelay, [this, kind] {
        // The reels rest until this pull is answered: an earlier pull's wait for idling ends here, so a refused pull
        // leaves them still.
        unschedule(rearm_);
        setIdle(false);
        // Remembered for onSpin, which falls back on it when the reply does not name its kind.
        kindAsked_ = kind;
        pb::DceSlotMachine request;
        request.set_type(kind);
        sendRequest(request);
    });
}

// Free pulls go first and are single, even with ten pulls switched on, and need no diamonds. After
// them the switch decides between one pull and ten, each with its own cost.
void LA_SuperDouble::normalSpin() {
    if (freeTimes_ > 0) return spin(kNormal);
    const std::int64_t cash = PlayerData::get().cash;
    if (tenMode()) {
        if (cash < kTenCost) return showPayDlg();
        return spin(kTen);
    }
    if (cash < kNormalCost) return showPayDlg();
    spin(kNormal);
}

// Free pulls do not count here: the advanced pull asks for its full cost whatever freeTimes_ says.
void LA_SuperDouble::advancedSpin() {
    if (PlayerData::get().cash < kAdvancedCost) return showPayDlg();
    spin(kAdvanced);
}

// Takes free pulls and score from the server; freeTimes_ must be set before showFree() reads it.
void LA_SuperDouble::onState(const pb::DseSlotMachineData& state) {
    freeTimes_ = state.freetimes();
    text("Text_score").setString(BroadcastManager::concatStr(scoreFormat_, {std::to_string(state.score())}));
    scoreBar_->setScore(state.score(), scoreBar_->record().highScore);
    showFree();
}

// While free pulls remain, their count takes the place of the switch for ten pulls, matching
// normalSpin, which ignores that switch then.
void LA_SuperDouble::showFree() {
    node("Panel_5").setVisible(freeTimes_ == 0);
    text("Text_tipsCnt").setVisible(freeTimes_ > 0);
    if (freeTimes_ > 0)
        text("Text_tipsCnt").setString(BroadcastManager::concatStr(freeFormat_, {std::to_string(freeTimes_)}));
    node("btn_des_node_1").setVisible(freeTimes_ <= 0);
    node("btn_des_node_2").setVisible(freeTimes_ > 0);
}

void LA_SuperDouble::onSpin(const pb::DseSlotMachine& reply) {
    // A refused pull ends here, before the idle timer is armed again and without a result window.
    if (refused(reply.res(), {"活动未开启", "免费次数或钻石不足"})) return;
    // A pull that stands open on the screen goes again only while the screen does.
    const auto again = [this](void (LA_SuperDouble::*pull)()) {
        return guard([this, pull] {
            if (isOpen()) (this->*pull)();
        });
    };
    std::vector<SlotSpin> spins;
    for (const pb::DropList& drops : reply.droplist()) {
        // Lists without any drop are left out, so the number of spins counted below, which picks
        // the window, covers real results only.
        if (drops.droplist_size() > 0) spins.push_back(matchSpin(toRewards(drops)));
    }
    const int kind = reply.has_type() ? reply.type() : kindAsked_;
    if (!spins.empty()) {
        // The symbols are set before roll() below covers the reels, so each reel shows its final
        // symbol as it stops.
        reels_->start(spinSymbols(reply.droplist(0)), {});
        if (spins.size() == 1) {
            const bool advanced = kind == kAdvanced;
            openScreen<LA_SuperDoubleFind>(
                advanced ? 0 : freeTimes_, advanced ? kAdvancedCost : kNormalCost, spins.front(),
                again(advanced ? &LA_SuperDouble::advancedSpin : &LA_SuperDouble::normalSpin));
        } else {
            // The button gets a pull to repeat only for a ten-pull; with several results of
            // another kind it receives an empty function.
            openScreen<LA_SuperDoubleFindMoreLogic>(
                getLang("再翻10次"), kTenCost,
                kind == kTen ? again(&LA_SuperDouble::normalSpin) : std::function<void()>{}, std::move(spins));
        }
        roll();
    }
    // The reels idle again a while after a pull, and the ranking follows it.
    unschedule(rearm_);
    // Cancelled and armed anew with each accepted reply, so the 60 seconds count from the latest
    // one.
    rearm_ = after(kIdleRearm, [this] { setIdle(true); });
    sendRanking();
}

void LA_SuperDouble::onRank(const pb::DseRankList& reply) {
    // Set before the list is reloaded, since the rows read it through their pointer to find the
    // player's own line.
    ownRank_ = reply.rank();
    text("Text_score").setString(BroadcastManager::concatStr(scoreFormat_, {std::to_string(reply.score())}));
    text("Text_myrank")
        .setString(BroadcastManager::concatStr(rankFormat_,
                                               {reply.rank() > 0 ? std::to_string(reply.rank()) : getLang("未上榜")}));
    if (reply.type() != RANKLIST_TYPE::SLOTMACHINE) return;
    ranking_->reloadData({reply.data().list().begin(), reply.data().list().end()});
}

void LA_SuperDouble::startSparkles() {
    for (int i = 1; i <= kSparkles; ++i) {
        Sprite& sparkle = image(fmt::format("shanguang{}", i));
        sparkle.setBlend(kBlendAdditive);
        sparkle.setVisible(false);
    }
    every(kDecorationInterval, [this] {
        int pick = Random::get().integer(1, kSparkles - 1);
        // Draws from four numbers and skips over the last one, so no sparkle comes twice in a row
        // and the other four are equally likely: after 3, a draw of 2 stays 2, while 3 becomes 4
        // and 4 becomes 5.
        if (pick >= lastSparkle_ && lastSparkle_ != 0) ++pick;
        // 0 means none has shone yet, so the first draw is over all five.
        if (lastSparkle_ == 0) pick = Random::get().integer(1, kSparkles);
        lastSparkle_ = pick;
        Sprite& sparkle = image(fmt::format("shanguang{}", pick));
        sparkle.stopAllActions();
        sparkle.setVisible(true);
        sparkle.setOpacity(0);
        sparkle.setScale(1);
        // Grows and shrinks within 0.55 seconds, slightly longer than the 0.5 between two
        // sparkles. The one before is therefore still fading when the next begins, which works
        // because they are different sprites.
        sparkle.runAction(act::sequence(act::spawn(act::fadeIn(kSparkleIn), act::scaleTo(kSparkleIn, kSparkleScale)),
                                        act::spawn(act::fadeOut(kSparkleOut), act::scaleTo(kSparkleOut, 1))));
    });
}

// Lights the lines in a fixed round, unlike the random sparkles. Each is lit for 0.4 seconds and
// hidden before the next one's turn at 0.5.
void LA_SuperDouble::startLines() {
    for (int i = 1; i <= kLines; ++i) {
        Sprite& line = image(fmt::format("guang{}", i));
        line.setBlend(kBlendAdditive);
        line.setVisible(false);
    }
    every(kDecorationInterval, [this] {
        Sprite& line = image(fmt::format("guang{}", nextLine_));
        // Stays within 1 to 4: 1 leads to 2, and 4 leads back to 1.
        nextLine_ = nextLine_ % kLines + 1;
        line.stopAllActions();
        line.setVisible(true);
        line.setOpacity(0);
        line.runAction(act::sequence(act::fadeIn(kLineIn), act::delay(kLineHold), act::hide()));
    });
}

}  // namespace zorvy
