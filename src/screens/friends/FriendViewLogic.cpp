/*
 * Shows five pages of players in one list and switches between them. The page in view is kept in
 * FriendManage as _cur_label, which the rows read too, so update sets it before it reloads the
 * list. A page change goes through update, which sets the marks, panels, counts and rows; a change
 * of data alone goes through updateFixTableView, which keeps the scroll position. Buttons mostly
 * ask FriendManage to act, and its events bring the result back here.
 */
#include "screens/friends/FriendViewLogic.h"

#include <algorithm>
#include <iterator>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/SocialEvents.h"
#include "engine/widgets/EditBox.h"
#include "model/player/PlayerData.h"
#include "model/text/SensitiveWordManager.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

/// Between two rows, one under the other.
constexpr float kRowGap = 8;

// The values are positions in the tab bar, so they must follow the order in which onOpen passes
// the tabs.
enum Tab { kNoTab = -1, kFriendsTab, kInviteTab, kEnemiesTab, kGiftsTab };

struct PageLook {
    FriendManage::Page page;
    Tab tab;
    const char* panel;
    const char* emptyNote;
};

// The one place that ties a page to its tab, its panel and the note for an empty list. A new page
// needs a row here, or its look falls back to that of the friends page.
constexpr PageLook kPages[] = {
    {FriendManage::_CONST_FRIEND, kFriendsTab, "panel_myfriends_fix", "还没有好友，快去邀请吧"},
    {FriendManage::_CONST_RECOMMEND, kInviteTab, "panel_invite_fix", "暂时没有可推荐的玩家"},
    {FriendManage::_CONST_INVITE, kNoTab, "panel_conform_fix", "没有等待验证的好友邀请"},
    {FriendManage::_CONST_RECIVE, kGiftsTab, "panel_receive_fix", "没有可领取的挑战令"},
    {FriendManage::_CONST_ENEMY, kEnemiesTab, "panel_enemy_fix", "海面风平浪静，您还没有仇敌"},
};

const PageLook& lookOf(FriendManage::Page page) {
    // A page without a row gets the first one, so the result is always a valid reference.
    const auto* look = std::ranges::find(kPages, page, &PageLook::page);
    return look != std::end(kPages) ? *look : kPages[0];
}

bool hasInvitations() {
    return !FriendManage::get().getListDataByIdx(FriendManage::_CONST_INVITE).empty();
}

}  // namespace

FriendViewLogic::FriendViewLogic() : ViewBaseLogic("friend/FriendsView", BASE_II_LYAER) {
    mainMenuEvent = true;
}

void FriendViewLogic::initEventListener() {
    // This event redraws the page that the manager holds, which may have changed since the last
    // drawing. The next one leaves the page and its scroll position alone.
    registerEventListener<event::Friend_Update>([this] { update(FriendManage::get()._cur_label); });
    registerEventListener<event::Friend_Fix_Update>([this] { updateFixTableView(); });
    // The connection is handed to the view to keep, since its handler uses this view.
    keep(FriendManage::get().viewOutdated.connect([this] { showCounts(); }));
}

void FriendViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "好友");
    const auto tabOf = [this](const char* name, Page page) {
        return BaseInfoHelper::Tab{name, [this, page] {
                                       update(page);
                                       return true;
                                   }};
    };
    BaseInfoHelper::showTabs(
        *this, {tabOf("我的好友", FriendManage::_CONST_FRIEND), tabOf("邀请好友", FriendManage::_CONST_RECOMMEND),
                tabOf("我的仇敌", FriendManage::_CONST_ENEMY), tabOf("领挑战令", FriendManage::_CONST_RECIVE)});
    // The rows grow with a wide screen, and so does the room between them.
    const float scale = ScreenMetrics::get().PartScaleFactor;
    // The list must exist before the first update, which loads rows into it.
    rows_ = make<TableViewLogic<FriendEntry, FriendNode>>(
        *this, "list_panel", ListSettings{.gap = kRowGap * scale, .scale = scale, .emptyNote = "txt_empty"});
    bindButtons();
    update(firstPage());
}

void FriendViewLogic::onClose() {
    // Delete mode lives in the manager and would otherwise still be on when the page opens again.
    FriendManage::get().deleteModel = false;
    postEvent(event::Friend_Close{});
}

void FriendViewLogic::bindButtons() {
    onClick("btn_giveall", [] { FriendManage::get().giveTokenToAll(); });
    onClick("btn_confirm", [this] { update(FriendManage::_CONST_INVITE); });
    onClick("btn_return", [this] { update(FriendManage::_CONST_FRIEND); });
    onClick("btn_delete", [this] {
        // Toggles the mode and goes through a full update, because the rows, the caption and the
        // neighbouring buttons all depend on it.
        FriendManage::get().deleteModel ^= true;
        update(FriendManage::_CONST_FRIEND);
    });
    onClick("btn_more", FriendManage::requestRecommendations);
    onClick("btn_searchplayer", [this] { search(); });
    onClick("btn_receiveall", [] { FriendManage::get().drawAllTokens(); });
}

// A gift page chosen beforehand wins, then waiting invitations. After that a player without
// friends gets the recommendations, and others return to the page last shown. With 0 friends and 2
// invitations the invitations come first.
FriendManage::Page FriendViewLogic::firstPage() {
    const FriendManage& friends = FriendManage::get();
    if (friends._cur_label == FriendManage::_CONST_RECIVE) return friends._cur_label;
    if (hasInvitations()) return FriendManage::_CONST_INVITE;
    return friends._cur_friend_num <= 0 ? FriendManage::_CONST_RECOMMEND : friends._cur_label;
}

void FriendViewLogic::update(Page page) {
    FriendManage& friends = FriendManage::get();
    // Has to come before the reload, as each row takes its buttons from this label.
    friends._cur_label = page;
    // Leaving the friends page ends delete mode, so coming back shows the normal buttons. The
    // caption and the rows below read the flag, so it is settled first.
    if (page != FriendManage::_CONST_FRIEND) friends.deleteModel = false;
    // The verify page belongs to no tab and leaves the marks as they are; every other page lights its own, also when
    // the manager turns to it after the last invitation has been answered.
    if (const Tab tab = lookOf(page).tab; tab != kNoTab) BaseInfoHelper::setTabStateIndex(*this, tab);
    setVisibleByIdx(page);
    showCounts();
    rows_->reloadData(friends.getListDataByIdx(page));
}

void FriendViewLogic::updateFixTableView() {
    const FriendManage& friends = FriendManage::get();
    showCounts();
    // The button for all gifts is on the gift page, so its state is refreshed there alone. The
    // full update sets it on a page change.
    if (friends._cur_label == FriendManage::_CONST_RECIVE) showReceiveAll();
    rows_->reloadData(friends.getListDataByIdx(friends._cur_label), true);
}

void FriendViewLogic::setVisibleByIdx(Page page) {
    // The tabs are marked as they are tapped: the buttons inside a page leave them as they are.
    for (const PageLook& look : kPages) node(look.panel).setVisible(look.page == page);
    text("txt_empty").setString(getLang(lookOf(page).emptyNote));
    const FriendManage& friends = FriendManage::get();
    setButtonName("btn_delete", friends.deleteModel ? "好友列表" : "删除好友");
    // Giving to all and the way to the invitations are put away while friends are being deleted.
    node("btn_giveall").setVisible(!friends.deleteModel);
    node("btn_confirm").setVisible(!friends.deleteModel);
    showReceiveAll();
}

void FriendViewLogic::showReceiveAll() {
    const FriendManage& friends = FriendManage::get();
    // Needs both a gift to draw and room for more tokens: at the maximum the button stays disabled
    // even with gifts waiting.
    button("btn_receiveall").setEnabled(friends.hasGiftToDraw() && PlayerData::get().rob < FriendManage::_max_rob_num);
}

void FriendViewLogic::showCounts() {
    const FriendManage& friends = FriendManage::get();
    const int giftLimit = FriendManage::getCanGetRobMax();
    text("txt_friend_num_1").setString(fmt::format("{}/{}", friends._cur_friend_num, FriendManage::_max_friend_num));
    // Shows the gifts still to be drawn, not those drawn. With a limit of 10 and 3 drawn it reads
    // 7/10, and 12 drawn would read 0/10 instead of going negative.
    text("txt_left_num").setString(fmt::format("{}/{}", std::max(giftLimit - friends._drawNum, 0), giftLimit));
    text("txt_tokens").setString(std::to_string(PlayerData::get().rob));
    // This is the number of free places for enemies: with a maximum of 20 and 3 held it reads 17.
    text("enemy_num").setString(std::to_string(FriendManage::_max_enemy_num - friends._cur_enemy_num));
    node("notice_confirm").setVisible(hasInvitations());
    // Invitations have no tab of their own, so their hint sits on the friends tab, whose page has
    // the button leading to them.
    BaseInfoHelper::showTabTip(*this, kFriendsTab, hasInvitations());
    BaseInfoHelper::showTabTip(*this, kGiftsTab, friends.hasGiftToDraw());
}

void FriendViewLogic::search() {
    const std::string name = node<EditBox>("input_searchplayer").getText();
    if (name.empty()) return showTips(getLang("不能输入空!"));
    // A name with a sensitive word is not sent. An empty one has been refused above with a tip.
    if (!SensitiveWordManager::sensitive(name).found) FriendManage::search(name);
}

}  // namespace zorvy
