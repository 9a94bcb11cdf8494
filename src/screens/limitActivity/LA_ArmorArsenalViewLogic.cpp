/*
 * Runs a donation screen: a tap sends a request with the chosen mode, and the answer comes back as
 * an event that redraws the totals, the ranking rows and the reward slots. The totals are read
 * from the shared arsenal state in `LuckActivities` and the cash in `PlayerData`, not from copies
 * held here. `onOpen` has to save the label formats before `Update` can fill them, and `onClose`
 * ends the timers that opening starts. Ranking lists arrive separately, as network messages.
 */
#include "screens/limitActivity/LA_ArmorArsenalViewLogic.h"

#include "base/Clock.h"
#include "components/effects/ParticleMove.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/AudioManager.h"
#include "core/BroadcastManager.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/Wallet.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/LuckActivities.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/Rewards.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/RankTypes.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// One donate button. `cost` is in diamonds, and 0 marks the row that is paid in supply tokens
// instead; `name` is a language key looked up when the screen opens.
struct Donation {
    int points;
    int cost;
    const char* name;
};

// The order is that of the buttons: button n reads row n - 1, and n is also the mode sent to the
// server, so rows can't be reordered alone.
constexpr std::array<Donation, LA_ArmorArsenalViewLogic::kDonations> kDonationRows{{
    {1, 0, "armorName_1"},
    {10, 66, "armorName_2"},
    {50, 298, "armorName_3"},
}};
constexpr double kTapGuard = 1;
constexpr float kFlightSeconds = 0.8f;
constexpr float kParticleSeconds = 1;
constexpr float kAboveButton = 40;
constexpr FrameRange kDonatedGlow{0, 60};

}  // namespace

LA_ArmorArsenalViewLogic::LA_ArmorArsenalViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_Arsenal", BASE_II_LYAER) {}

void LA_ArmorArsenalViewLogic::initNetListener() {
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) { updateRankList(reply); });
}

void LA_ArmorArsenalViewLogic::initEventListener() {
    registerEventListener<event::ArmorArsenal_Update>([this] {
        // The exchange returns the old flag, so the first state after opening is drawn and later
        // ones are ignored until `onClose` clears it. Donations redraw through their own event
        // below.
        if (std::exchange(shownFirstState_, true)) return;
        Update();
    });
    registerEventListener<event::ArmorArsenal_Donate>([this](const event::ArmorArsenal_Donate& donation) {
        Update();
        updateRankListState();
        updateRewardPanel(*donation.reply);
    });
    registerEventListener<event::UserDataUpdate>(
        [this] { text("Text_own_num").setString(std::to_string(PlayerData::get().cash)); });
}

void LA_ArmorArsenalViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_ARMOR_ARSENAL);
    // The labels' layout texts serve as formats and are overwritten further down, so they must be
    // saved first.
    tokensFormat_ = text("Text_111").getString();
    rankFormat_ = text("Text_my_rank").getString();
    pointsFormat_ = text("Text_points").getString();
    for (int index = 1; index <= kDonations; ++index) {
        const Donation& donation = kDonationRows[index - 1];
        Label& points = text(fmt::format("Text_point{}", index));
        points.setString(BroadcastManager::concatStr(points.getString(), {std::to_string(donation.points)}));
        text(fmt::format("Text_gem{}", index)).setString(getLang(donation.name));
        if (donation.cost > 0) text(fmt::format("Text_cost_{}", index)).setString(std::to_string(donation.cost));
        onClick(fmt::format("Button_donate{}", index), [this, index] { onDonate(index); });
    }
    node("Panel_reward").setVisible(false);
    for (int slot = 1; slot <= kRewardSlots; ++slot) node(fmt::format("item_{}", slot)).setVisible(false);
    text("Text_my_rank").setString("");
    text("Text_points").setString("");
    text("Text_own_num").setString(std::to_string(PlayerData::get().cash));
    CCX::transformTextWithKVs(text("Text_111"), BroadcastManager::formateContent(tokensFormat_, {"5BEB2F"}, {"0"}));

    scoreBar_.emplace(node("ProjectNode_6"),
                      LimitActivityManager::getRewardPointByType(ActivityType::TYPE_ARMOR_ARSENAL));
    ranking_ = make<TableViewLogic<pb::RankPlayer, LA_LimitTankRankNode>>(
        *this, "list_rank", ListSettings{.gap = 3, .emptyNote = "txt_empty", .growth = CCX::Growth::AtTail},
        LA_LimitTankRankNode::kArsenal);
    ranking_->reloadData({});

    Label& period = text("Text_time");
    const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_ARMOR_ARSENAL);
    if (record) period.setString(periodText(record, period.getString()));
    ActivityTimers::get().showFiveMinCD(period, ActivityType::TYPE_ARMOR_ARSENAL);
    ActivityTimers::get().StarTickRankView(ActivityType::TYPE_ARMOR_ARSENAL);

    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::ARMOR_ARSENAL}); });
    onClick("Button_award", [] { postEvent(event::Show_LimitActivity_RewardView{.type = 3}); });
    onClick("btn_fanhuijidi_new", [] { postEvent(event::MenuOpt_ClearVO{}); });
    closeOnClick("Button_close");
}

void LA_ArmorArsenalViewLogic::onClose() {
    shownFirstState_ = false;
    ActivityTimers::get().clearFiveMinCD();
    ActivityTimers::get().StopTickRankView();
}

void LA_ArmorArsenalViewLogic::Update() {
    const pb::DseRealArsenalData& state = LuckActivities::get()._arsenalData;
    text("Text_own_num").setString(std::to_string(PlayerData::get().cash));
    CCX::transformTextWithKVs(
        text("Text_111"),
        BroadcastManager::formateContent(tokensFormat_, {"5BEB2F"}, {std::to_string(state.inferiorgoodsnum())}));
    // A rank of 0 or less counts as unranked and shows a text in place of the number.
    const std::string rank = state.rank() > 0 ? std::to_string(state.rank()) : getLang("未上榜");
    text("Text_my_rank").setString(BroadcastManager::concatStr(rankFormat_, {rank}));
    text("Text_points").setString(BroadcastManager::concatStr(pointsFormat_, {std::to_string(state.num())}));
    scoreBar_->setScore(state.num(), scoreBar_->record().highScore);
}

void LA_ArmorArsenalViewLogic::onDonate(int index) {
    const double now = Clock::get().monotonic();
    // A dropped tap doesn't move `lastTap_`, so steady tapping still gets through: of taps at 0,
    // 0.6 and 1.2 the second is dropped and the third passes. A tap refused below for want of
    // tokens or diamonds does start the guard.
    if (lastTap_ && now - *lastTap_ < kTapGuard) return;
    lastTap_ = now;
    const Donation& donation = kDonationRows[index - 1];
    if (index == 1 && LuckActivities::get()._arsenalData.inferiorgoodsnum() <= 0)
        return showTips(getLang("低级物资不足，请去战役中获得"));
    if (index > 1) {
        if (PlayerData::get().cash < donation.cost) return showPayDlg();
        reportSpend("诺曼底登陆(钻石)", donation.cost, 1);
    }
    // Kept for `updateRewardPanel`, which falls back on it if the reply carries no usable mode.
    donated_ = index;
    pb::DceRealArsenal request;
    request.set_mode(index);
    sendRequest(request);
}

void LA_ArmorArsenalViewLogic::updateRankList(const pb::DseRankList& reply) {
    // A reply for another ranking, or one without data, leaves the rows as they are.
    if (reply.type() != RANKLIST_TYPE::ARMOR_ARSENAL || !reply.has_data()) return;
    // A shorter list than the last one leaves no old rows behind.
    ranking_->reloadData({reply.data().list().begin(), reply.data().list().end()}, true);
}

void LA_ArmorArsenalViewLogic::updateRankListState() {
    ranking_->refresh();
}

void LA_ArmorArsenalViewLogic::updateRewardPanel(const pb::DseRealArsenal& reply) {
    playByName(kDonatedGlow, true);
    const std::vector<Reward> rewards = toRewards(reply.drop());
    // A mode outside 1 to 3 falls back on the last button used, and on button 1 if there was none,
    // so that the lookup below gets a valid button name.
    const int button = reply.mode() >= 1 && reply.mode() <= kDonations ? reply.mode() : std::max(donated_, 1);
    Node& from = node(fmt::format("Button_donate{}", button));
    Node& root = getView();
    // Both ends go through world space into the root's space, so the button and the slots may sit
    // under different parents. The start is centred 40 above the button's top edge.
    const Vec2 start = root.convertToNodeSpace(
        from.convertToWorldSpace({from.getContentSize().width / 2, from.getContentSize().height + kAboveButton}));
    // The dearest donation sends a particle to each of the five slots; the others send one to slot
    // 1.
    const int flights = button == kDonations ? kRewardSlots : 1;
    flightsLanded_ = 0;
    for (int slot = 1; slot <= flights; ++slot) {
        Node& target = node(fmt::format("item_{}", slot));
        const Vec2 end = root.convertToNodeSpace(
            target.convertToWorldSpace({target.getContentSize().width / 2, target.getContentSize().height / 2}));
        // Each landing fills all the slots from its own copy of the rewards, but the counter lets
        // the first alone play the sound, so five flights play it once.
        ParticleMove::createMoveParticle(root, "huodong/huodong18", start, end, kFlightSeconds, kParticleSeconds,
                                         [this, rewards] {
                                             if (flightsLanded_++ == 0)
                                                 AudioManager::get().play(ResConfig::AUDIO_PARTS_UPGRADE);
                                             for (int each = 1; each <= kRewardSlots; ++each) showReward(each, rewards);
                                             node("Panel_reward").setVisible(true);
                                         });
    }
}

void LA_ArmorArsenalViewLogic::showReward(int slot, const std::vector<Reward>& rewards) {
    Node& holder = node(fmt::format("item_{}", slot));
    // With two rewards, slots 1 and 2 show and 3 to 5 hide, which also clears what a larger
    // donation left. Rewards past the fifth have no slot.
    holder.setVisible(slot <= std::ssize(rewards));
    if (!holder.isVisible()) return;
    const Reward& reward = rewards[slot - 1];
    Comp_ItemIconNode& icon = itemIcon(holder);
    icon.UpdateInfo(reward);
    icon.setAroundEffect(PropertyKey::isShowFxDrop(reward));
}

}  // namespace zorvy
