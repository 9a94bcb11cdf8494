/*
 * Shows the invitation code with its count of recruits and points, and a ladder of gifts that the
 * points pay for. Each update turns the table's tiers into rungs, loads them into the inherited
 * list and then scrolls to the tier that comes next. A claim sends the tier's id together with the
 * player's open id; the view is redrawn by the event for new invitation data.
 */
#include "screens/welfare/ActivityInviteFriendsGiftViewLogic.h"

#include <algorithm>

#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/ServerConfig.h"
#include "core/events/GuideEvents.h"
#include "core/events/SocialEvents.h"
#include "model/activity/ActivityData.h"
#include "net/NetMessageSystem.h"
#include "tables/RewardTables.h"
#include "tables/WelfareTables.h"

namespace zorvy {
namespace {

constexpr std::size_t kMostRewards = 3;

void exchange(int tierId) {
    pb::DceRecruitExchange request;
    request.set_openid(ServerConfig::get().OPEN_ID);
    request.set_index(tierId);
    sendRequest(request);
}

// Claimed is tested before the points, so a tier once taken stays claimed whatever the balance.
// Otherwise a tier of 100 points is claimable at exactly 100 and not yet at 99.
RewardRung tierRung(const InvitersPointsRewardTemplate& tier) {
    using enum RewardRung::State;
    const ActivityData& data = ActivityData::get();
    const bool affordable = data.getInviteFriendData().points() >= tier.point;
    std::vector<Reward> rewards = giftRewards(tier.reward);
    rewards.resize(std::min(rewards.size(), kMostRewards));
    return {.title = getLang("%d积分奖励", tier.point),
            .rewards = std::move(rewards),
            .state = data.isInviteFriendHasGet(tier.id) ? Claimed
                     : affordable                       ? Claimable
                                                        : NotYet,
            .claim = [id = tier.id] { exchange(id); }};
}

/// Scrolls so that the row, counted from 1, is the lowest in view, as far as the list allows: up as well as down.
void showRowAtFoot(TableView& table, int row) {
    // The lowest offset is the height of the view less that of the content, so it is negative only
    // when the list is longer than its view.
    const float top = table.getMinOffset().y;
    const int rows = table.getCellCount();
    // A list that fits has nowhere to scroll, and without rows the division below would have no
    // meaning.
    if (top >= 0 || rows <= 0) return;
    // Taking the negative offset away from the view's height gives the height of the content: 300
    // and -700 make 1000.
    const float content = table.getContentSize().height - top;
    // With a content of 1000, a lowest offset of -700 and 10 rows, row 4 gives 1000 * (0.4 - 1) =
    // -600, which puts its lower edge at the foot. Row 2 gives -800 and is held at -700, the top
    // of the list.
    const float wanted = content * (static_cast<float>(row) / static_cast<float>(rows) - 1);
    table.setContentOffset({table.getContentOffset().x, std::clamp(wanted, top, 0.F)});
}

}  // namespace

ActivityInviteFriendsGiftViewLogic::ActivityInviteFriendsGiftViewLogic()
    : ActivityListItemTBView("activity/Activity_invitefriendsGiftView") {}

void ActivityInviteFriendsGiftViewLogic::initEventListener() {
    // Calls the version of `ActivityTab`, which the override would otherwise hide.
    ActivityTab::initEventListener();
    updateOn<event::InviteFriendUpdate>();
}

void ActivityInviteFriendsGiftViewLogic::onOpen() {
    ActivityListItemTBView::onOpen();
    onClick("btn_help", [] { postEvent(event::Explain_Show{EXPLAIN_ID::INVITE_FRIEND}); });
}

void ActivityInviteFriendsGiftViewLogic::Update() {
    const pb::DseRecruitData& invitations = ActivityData::get().getInviteFriendData();
    text("txt_code").setString(invitations.invitecode());
    text("txt_recruits").setString(std::to_string(invitations.invitorscount()));
    text("txt_points").setString(std::to_string(invitations.points()));

    std::vector<RewardRung> rungs;
    for (const InvitersPointsRewardTemplate& tier : InvitersPointsRewardTemplate::all()) {
        // Rows with an id of 0 or less are not offered as tiers.
        if (tier.id > 0) rungs.push_back(tierRung(tier));
    }
    updateView(std::move(rungs));
    const int next = ActivityData::get().getInviteFriendIndex();
    // Comes after the reload, as the position is worked out from the table's current rows. Without
    // a next tier the last row is shown.
    showRowAtFoot(listView(), next > 0 ? next : InvitersPointsRewardTemplate::rowCount());
}

}  // namespace zorvy
