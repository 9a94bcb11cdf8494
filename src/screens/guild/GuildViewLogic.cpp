/*
 * Runs a hub of four tabs whose screens are made only when first chosen. onOpen() picks the
 * starting tab and either calls fill() at once or, for a player admitted but still without a
 * record, waits for the HasGuild event to do it. Every choice of tab passes through SwitchMenu(),
 * which checks membership, shows one screen and lets applyGuard() decide whether to ask the
 * server. The request times and arrival flags live in the shared Guards service, not in the
 * screen.
 */
#include "screens/guild/GuildViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/GuildEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/layout/Layout.h"
#include "model/guild/GuildBossManager.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildRedPacketData.h"
#include "screens/guild/GuildInfoTab.h"
#include "screens/guild/GuildListTabs.h"
#include "screens/guild/Guild_ShopView.h"

namespace zorvy {
namespace {

constexpr const char* kContainers[GuildViewLogic::kTabs] = {"Panel_info", "Panel_B", "Panel_C", "Panel_T"};
constexpr const char* kTitles[GuildViewLogic::kTabs] = {"信息", "成员", "兑换", "军团"};
constexpr double kCloseDelay = 0.1;

/// They outlive the hub, so that closing and reopening it quickly asks nothing twice.
struct Guards : Service<Guards> {
    // Time of each tab's last request, at index tab minus one. Zero stands for never, which makes
    // the first gap long enough to ask.
    std::array<std::int64_t, GuildViewLogic::kTabs> requested{};
    // Set when the list arrives and cleared by fill(). While it is false, SwitchMenu() keeps the
    // tab's screen hidden.
    bool memberList = false;
    bool guildList = false;
};

}  // namespace

GuildViewLogic::GuildViewLogic(int label) : ViewBaseLogic("guild/guild_base", BASE_II_LYAER), label_(label) {}

void GuildViewLogic::initEventListener() {
    using Kind = event::GuildData::Kind;
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        if (isClosing()) return;
        Guards& guards = Guards::get();
        if (news.kind == Kind::GuildMemberList) showArrived(kMembers, guards.memberList);
        if (news.kind == Kind::GuildList) showArrived(kGuilds, guards.guildList);
        // The flag lets this run once: a later HasGuild must not call fill() and repeat all its
        // requests.
        if (news.kind == Kind::HasGuild && awaitingRecord_ && GuildInfo::get()._hasGuild) {
            awaitingRecord_ = false;
            fill();
        }
        if (news.kind == Kind::NotGuild) {
            awaitingRecord_ = false;
            showTips(getLang("没有加入军团"));
            postEvent(event::MenuOpt_ClearVO{});
        }
    });
    registerEventListener<event::Guild_Close>([this] { after(kCloseDelay, [this] { closeView(); }); });
}

void GuildViewLogic::onOpen() {
    tabs_ = {};
    BaseInfoHelper::showTopBar(*this, "军 团");
    std::vector<BaseInfoHelper::Tab> tabs;
    for (int idx = 1; idx <= kTabs; ++idx) {
        tabs.push_back({kTitles[idx - 1], [this, idx] {
                            SwitchMenu(idx);
                            return true;
                        }});
    }
    BaseInfoHelper::showTabs(*this, std::move(tabs));
    current_ = label_ >= 1 && label_ <= kTabs ? label_ : kInfo;
    awaitingRecord_ = !GuildInfo::get()._hasGuild && GuildInfo::get()._admitted;
    if (!awaitingRecord_) return fill();
    // Just admitted or founded: the tabs wait for the guild's record, which is asked for here.
    Guards::get().requested[kInfo - 1] = Time::getTime();
    // The stamp above counts this as the information tab's request, so a fill() less than
    // kRequestGap seconds later does not ask again.
    GuildInfo::reqGuildData();
}

void GuildViewLogic::fill() {
    const int first = current_;
    SwitchMenu(first);
    if (!GuildInfo::get()._hasGuild) return;
    BaseInfoHelper::setTabStateIndex(*this, first - 1);

    // Cleared after SwitchMenu(), so a list tab opened with data from an earlier visit stays
    // visible while these requests refresh it.
    Guards::get().memberList = false;
    Guards::get().guildList = false;
    GuildInfo::reqGuildMemberList();
    GuildInfo::get().reqGuildList(1, 0);
    GuildBossManager::get().sendStatusRequest();
    GuildRedPacketData::reqDailyData();
    GuildRedPacketData::reqReturnData();
    GuildRedPacketData::reqRobData();
    GuildRedPacketData::reqSendData();
}

void GuildViewLogic::onClose() {
    tabs_ = {};
    postEvent(event::Menu_Show{});
    GuildInfo::get().preResetGuildKey();
    GuildBossManager::get().unregisterEvent();
}

bool GuildViewLogic::checkGuild() {
    if (GuildInfo::get()._hasGuild) return true;
    // Still waiting for the record, so refuse quietly. SwitchMenu() has already stored the choice
    // in current_, and fill() opens the tab chosen last.
    if (awaitingRecord_) return false;
    showTips(getLang("没有加入军团"));
    postEvent(event::MenuOpt_ClearVO{});
    return false;
}

void GuildViewLogic::SwitchMenu(int idx) {
    if (isClosing() || idx < 1 || idx > kTabs) return;
    current_ = idx;
    node("Image_6").setVisible(idx != kInfo);
    if (!checkGuild()) return;

    ViewBaseLogic& shown = tabScreen(idx);
    for (const Ref<ViewBaseLogic>& tab : tabs_) {
        if (tab) tab->setVisible(tab.get() == &shown);
    }
    for (int other = 1; other <= kTabs; ++other) node(kContainers[other - 1]).setVisible(other == idx);
    applyGuard(idx);

    const Guards& guards = Guards::get();
    if (idx == kMembers && !guards.memberList) shown.setVisible(false);
    if (idx == kGuilds && !guards.guildList) shown.setVisible(false);
}

ViewBaseLogic& GuildViewLogic::tabScreen(int idx) {
    Ref<ViewBaseLogic>& tab = tabs_[idx - 1];
    if (tab) return *tab;
    switch (idx) {
        case kInfo: tab = make<GuildView_Info>(); break;
        case kMembers: tab = make<GuildView_MemList>(); break;
        case kShop: tab = make<Guild_ShopView>(); break;
        default: tab = make<GuildView_Group>(); break;
    }
    Node& container = node(kContainers[idx - 1]);
    // The container's size must be settled first, because the tab's view copies it below.
    reflow(getView());
    // The tab takes the whole container before its lists are made.
    Node& view = tab->getView();
    view.setAnchorPoint({0, 0});
    view.setContentSize(container.getContentSize());
    reflow(view);
    tab->setPosition({0, 0});
    tab->openView(&container, this);
    return *tab;
}

void GuildViewLogic::applyGuard(int idx) {
    std::int64_t& last = Guards::get().requested[idx - 1];
    const std::int64_t gap = Time::getTime() - last;
    if (gap < 0) {
        // The clock went back behind the stamp. Zero lets the next call ask, rather than waiting
        // until the clock catches up.
        last = 0;
        return;
    }
    // With a gap of 5, a request at second 100 blocks those up to 104 and lets one through at 105.
    // The shop only renews its stamp, as no request below is for it.
    if (gap < kRequestGap) return;
    last = Time::getTime();
    if (idx == kInfo) GuildInfo::reqGuildData();
    if (idx == kMembers) GuildInfo::reqGuildMemberList(1);
    if (idx == kGuilds) GuildInfo::get().reqGuildList(1, 0);
}

void GuildViewLogic::showArrived(int idx, bool& flag) {
    const Ref<ViewBaseLogic>& tab = tabs_[idx - 1];
    // Only the first arrival since fill() reveals the screen, and only on the current tab;
    // otherwise the flag alone informs the next SwitchMenu().
    if (!flag && tab && current_ == idx) tab->setVisible(true);
    flag = true;
}

}  // namespace zorvy
