/*
 * Lists the stages of the limited challenge with their gifts and lets the player claim them.
 * onOpen collects and sorts the table rows, but the list itself is built by the first
 * LimitActivity_FightUpdate event and reloaded by later ones. Each row takes its claimed and
 * completed state from EventActivities. A claim only sends a request; the row is redrawn when the
 * next such event arrives.
 */
#include "screens/events/LA_ChallengeViewLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/EventActivities.h"
#include "model/activity/LimitActivityManager.h"
#include "net/NetMessageSystem.h"
#include "protocol/activity_challenge.pb.h"
#include "screens/events/EventParts.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr int kIcons = 3;

std::int64_t secondsLeft() {
    return LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_CHALLENGE);
}

}  // namespace

LA_ChallengeNode::LA_ChallengeNode(const LimitFightTemplate* data)
    : ViewBaseLogic("events/LimitActivity_LimitChallengeNode"), data_(data) {}

void LA_ChallengeNode::onOpen() {
    // The layout text is the format for the title and has to be saved before UpdateInfo overwrites
    // it.
    titleFormat_ = text("Text_name").getString();
    onClick("Button_exchange", [this] { claim(); });
    if (data_) UpdateInfo(data_);
}

void LA_ChallengeNode::UpdateInfo(const LimitFightTemplate* data, int /*index*/) {
    data_ = data;
    if (!data_) return;
    text("Text_name").setString(formatLang(titleFormat_, data_->name));
    const std::vector<Reward> rewards = giftRewards(data_->reward);
    for (int place = 1; place <= kIcons; ++place) {
        Node& slot = node(fmt::format("itemNode{}", place));
        // A gift with two rewards fills places 1 and 2 and hides place 3; rewards after the third
        // are not drawn.
        const bool shown = place <= static_cast<int>(rewards.size());
        slot.setVisible(shown);
        if (shown) itemIcon(slot).UpdateInfo(rewards[place - 1]);
    }
    const EventActivities& events = EventActivities::get();
    const bool claimed = events.GetLimitFightIsGetData(data_->id);
    const bool completed = events.GetLimitFightData(data_->id);
    Button& claimButton = button("Button_exchange");
    claimButton.setVisible(!claimed);
    claimButton.setEnabled(!claimed);
    // Only the brightness shows whether the stage is completed. An unclaimed button can be tapped
    // earlier, and claim then returns silently.
    claimButton.setBright(completed);
    node("Sprite_isGet").setVisible(claimed);
}

void LA_ChallengeNode::claim() const {
    if (!data_ || !EventActivities::get().GetLimitFightData(data_->id)) return;
    if (secondsLeft() <= 0) return showTips(getLang("活动已结束"));
    pb::DceGetLimitFight request;
    request.set_id(data_->id);
    sendRequest(request);
}

LA_ChallengeViewLogic::LA_ChallengeViewLogic()
    : ViewBaseLogic("events/LimitActivity_LimitChallengeView", BASE_II_LYAER) {}

void LA_ChallengeViewLogic::initEventListener() {
    registerEventListener<event::LimitActivity_FightUpdate>([this] { refresh(); });
}

void LA_ChallengeViewLogic::onOpen() {
    countdownFormat_ = text("Text_11").getString();
    closeOnClick("Button_2");
    onClick("btn_qianwangtiaozhan_new",
            [this] { closeView([] { postEvent(event::MenuOpt_OpenView{.name = MenuView::pve}); }); });
    onClick("btn_fanhuijidi_new", [] { postEvent(event::MenuOpt_ClearVO{}); });
    // The first call replaces the raw format text at once; the timer would leave it visible for a
    // second.
    tick();
    every(1, [this] { tick(); });
    // The rows are pointers into the table, not copies, so they rely on its entries staying where
    // they are.
    for (const LimitFightTemplate& row : LimitFightTemplate::all()) rows_.push_back(&row);
    std::ranges::sort(rows_, {}, &LimitFightTemplate::id);
}

void LA_ChallengeViewLogic::tick() {
    text("Text_11").setString(formatLang(countdownFormat_, countdownText(secondsLeft())));
}

void LA_ChallengeViewLogic::refresh() {
    const bool first = !list_;
    if (first) list_ = make<TableViewLogic<const LimitFightTemplate*, LA_ChallengeNode>>(*this, "Panel_2");
    list_->reloadData(rows_, !first);
    const EventActivities& events = EventActivities::get();
    // Looks for the first stage not yet claimed, whether or not it is completed. With the first
    // two claimed, the list scrolls to index 2; with all claimed it is not scrolled.
    const auto open = std::ranges::find_if(
        rows_, [&](const LimitFightTemplate* row) { return !events.GetLimitFightIsGetData(row->id); });
    if (open != rows_.end()) list_->scrollForwardTo(static_cast<int>(open - rows_.begin()));
}

}  // namespace zorvy
