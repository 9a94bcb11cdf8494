/*
 * Puts two tabs on one screen: a guild list that can be searched, and a form that founds a guild
 * from a name and a badge. Requests go out through GuildInfo; the answers come back as net
 * messages or as GuildData events, and the list is redrawn from the cached guilds. Founding runs
 * from create(), which checks and sends, through founding_, which holds back the guild's record
 * until the outcome is known, to done(), which closes the screen and opens the guild menu. The
 * badge popup hands its choice back through a callback into medal_.
 */
#include "screens/guild/GuildNewView.h"

#include "base/Log.h"
#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/GuildEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/widgets/EditBox.h"
#include "model/account/NameCheck.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/text/SensitiveWordManager.h"
#include "model/tutorial/GuideFunManager.h"
#include "protocol/guild.pb.h"
#include "screens/guild/GuildListTabs.h"
#include "tables/SettingTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// Stands in when the settings table gives no value for the rejoin delay.
constexpr int kDefaultRejoinHours = 3;
// Compared with the typed text in checkName(), so that a field still holding the prompt counts as
// having no name.
constexpr const char* kNamePrompt = "请输入军团名称";
// This text and the next are sent by done() for a guild that was founded here, not for one the
// player already belonged to.
constexpr const char* kDefaultNotice = "这个军团长很懒，什么都没有留下";
constexpr const char* kDefaultDeclaration = "欢迎加入军团，让我们一起成长！";

}  // namespace

GuildNewViewLogic::GuildNewViewLogic(int label) : ViewBaseLogic("guild/guild_createView", BASE_II_LYAER), tab_(label) {}

// The checks run on the text as typed, and `cleaned` is written after they pass, so an early
// refusal leaves it untouched. Both limits are inclusive: a count of 2 or 8 passes, 1 or 9 is
// refused.
std::string GuildNewViewLogic::checkName(const std::string& typed, std::string& cleaned) {
    if (typed == kNamePrompt) return getLang("请先设置军团名称");
    const int length = SensitiveWordManager::strlenUTF8(typed);
    if (length < kNameMin) return getLang("军团名称不能少于2个字符");
    if (length > kNameMax) return getLang("军团名称不能大于8个字符");
    cleaned = NameCheck::handleNameStr(typed);
    // Blanks alone pass the count but leave nothing to found a guild with.
    if (cleaned.empty()) return getLang("军团名称不能少于2个字符");
    return {};
}

// With a delay of 3 hours and a quit one hour ago, two hours are returned in seconds; from the
// third hour on the result is 0. A quit time of 0 or less means there is no delay to wait out.
std::int64_t GuildNewViewLogic::coolDownLeft() {
    const std::int64_t hours = GlobalConfTemplate::valueOf(GlobalConf::GuildRejoinHours, kDefaultRejoinHours);
    const std::int64_t quit = GuildInfo::get()._quittime;
    const std::int64_t since = Time::getTime() - quit;
    if (quit <= 0 || since >= hours * kSecondsPerHour) return 0;
    return hours * kSecondsPerHour - since;
}

void GuildNewViewLogic::initNetListener() {
    registerNetListener<pb::DseSearchGuild>([this](const pb::DseSearchGuild& reply) { onFound(reply); });
    // The model has told of a founding by now; a refusal leaves only a guild held already to lead to.
    registerNetListener<pb::DseCreateGuild>([this](const pb::DseCreateGuild& reply) {
        // Cleared on success and on refusal alike, so that a later HasGuild event is no longer
        // held back by the event listener. A refusal without a guild leaves the screen open for
        // another try.
        founding_ = false;
        if (reply.res() != 0 && GuildInfo::get()._hasGuild) done(false);
    });
}

void GuildNewViewLogic::initEventListener() {
    using Kind = event::GuildData::Kind;
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        if (news.kind == Kind::GuildList || news.kind == Kind::ApplyList) {
            // From here on an empty list is a real answer, and switchTab() may show the empty
            // note.
            listHeard_ = true;
            node("Text_36").setVisible(tab_ == kJoin && GuildInfo::get().getGuildList().empty());
            showList(true);
            showCoolDown();
        }
        // Remembered in a member because done() may be reached by either kind of event and must
        // know whether to send the founding's texts.
        if (news.kind == Kind::CreateSuccess) founded_ = true;
        // The new guild's record may come before the answer to its founding: the founding's own texts wait for it.
        if (news.kind == Kind::HasGuild && founding_) return;
        // The hub asks for the record of a guild that the server has only named.
        if (news.kind == Kind::CreateSuccess || news.kind == Kind::HasGuild) done(founded_);
    });
}

void GuildNewViewLogic::onOpen() {
    // The same number picks the picture shown below and goes out with the founding request, so the
    // two must change together.
    medal_ = 1;
    image("camp_pic").setPicture(IconInfo::getCampSmallIcon(PlayerData::get().camp));
    setButtonName("Button_search", "搜 索");
    onClick("Button_search", [this] { search(); });
    auto& field = node<EditBox>("TextField_2");
    field.onEvent = [this](EditEvent event) {
        if (event != EditEvent::Ended && event != EditEvent::Return) return;
        // A search replaces the rows with its single hit; emptying the field and leaving it brings
        // the cached guilds back without a new request.
        if (node<EditBox>("TextField_2").getText().empty()) list_->reloadData(cachedGuilds());
    };
    node("Sprite_bg").setVisible(false);
    node("Panel_5").setVisible(false);
    onClick("Panel_5", [this] {
        node("Sprite_bg").setVisible(false);
        node("Panel_5").setVisible(false);
    });
    onClick("Button_121", [this] {
        node("Sprite_bg").setVisible(true);
        node("Panel_5").setVisible(true);
    });
    BaseInfoHelper::showTopBar(*this, "军 团");

    node("Text_36").setVisible(false);
    auto& name = node<EditBox>("TextField_1");
    name.onEvent = [this](EditEvent event) {
        if (event != EditEvent::Ended) return;
        auto& box = node<EditBox>("TextField_1");
        // Cuts the text to the upper limit that checkName() tests, once editing has ended rather
        // than on each keystroke.
        box.setText(SensitiveWordManager::strCutOut(box.getText(), kNameMax));
    };
    image("Sprite_img").setPicture(IconInfo::getGuildMedal(medal_));
    setButtonName("Button_change", "修 改");
    onClick("Button_change", [this] {
        openScreen<Guild_ChgIcon>(guard([this](int medal) {
            medal_ = medal;
            image("Sprite_img").setPicture(IconInfo::getGuildMedal(medal_));
        }));
    });
    setButtonName("Button_3", "建立军团");
    onClick("Button_3", [this] { create(); });

    // Page keys left from an earlier visit are dropped before the list below starts asking for
    // pages; onClose() does the same.
    GuildInfo::get().resetGuildKey();
    list_ = make<TableViewLogic<pb::GuildData, GuildView_GroupItem>>(
        *this, "Panel_cc",
        ListSettings{.gap = 0,
                     .growth = CCX::Growth::AtTail,
                     .cbOnIdx =
                         [](int row) {
                             // Scrolling drives the paging: nextGuildPage() names a page for the
                             // row reached, or none. The page is entered in _reqGuildKey together
                             // with its request.
                             if (const auto page = nextGuildPage(row)) {
                                 GuildInfo::get()._reqGuildKey.insert(*page);
                                 GuildInfo::get().reqGuildList(*page, PlayerData::get().camp);
                             }
                         }},
        int{GuildView_GroupItem::kJoin});
    // Reset before the first showList(), which draws what is cached already, while the requests
    // further down bring fresh rows through the event listener.
    hadRows_ = false;
    showList(false);
    BaseInfoHelper::showTabs(*this,
                             {{"加入军团",
                               [this] {
                                   switchTab(kJoin);
                                   return true;
                               }},
                              {"创建军团",
                               [this] {
                                   switchTab(kCreate);
                                   return true;
                               }}},
                             0);
    GuildInfo::reqApplyList();
    GuildInfo::get().reqGuildList(1, PlayerData::get().camp);
    showCoolDown();
    GuideFunManager::get().JudgeShowGuide(GuideFunManager::GuideType::GuideArmyGroup, {{}, &node("Button_121")});
}

void GuildNewViewLogic::onClose() {
    GuildInfo::get().resetGuildKey();
    // The countdown is attached to the label from outside, so it is taken off when the screen
    // goes.
    CCX::removeAsCountdownText(text("Text_lefttime"));
}

// Switches visibility alone: typed text, the chosen badge and the loaded rows survive a change of
// tab.
void GuildNewViewLogic::switchTab(int tab) {
    tab_ = tab;
    const bool join = tab == kJoin;
    for (const char* name : {"Panel_2", "camp_pic", "Image_18", "TextField_2", "Button_search"}) {
        node(name).setVisible(join);
    }
    node("Panel_intro").setVisible(!join);
    // Until the server has answered, an empty list says nothing about the camp's guilds.
    node("Text_36").setVisible(listHeard_ && join && GuildInfo::get().getGuildList().empty());
}

// `hold` is passed on to the table, except for the first list that has rows, which is loaded with
// false. An empty list does not use up that first time, so rows that arrive after an empty answer
// still count as the first.
void GuildNewViewLogic::showList(bool hold) {
    std::vector<pb::GuildData> guilds = cachedGuilds();
    if (guilds.empty()) logDebug("没有同阵营的军团");
    if (!guilds.empty() && !hadRows_) {
        hadRows_ = true;
        hold = false;
    }
    list_->reloadData(std::move(guilds), hold);
}

// The checks run from cheapest to refuse to the name itself, and the first that fails ends the
// attempt, so the player sees one message at a time. Exactly 100 diamonds and exactly level 18 are
// enough.
void GuildNewViewLogic::create() {
    const PlayerData& player = PlayerData::get();
    if (player.cash < kFoundingDiamonds) return showPayDlg();
    if (player.level < kFoundingLevel) return showTips(getLang("创建军团最低等级为18"));
    std::string cleaned;
    const std::string refusal = checkName(node<EditBox>("TextField_1").getText(), cleaned);
    if (!refusal.empty()) return showTips(refusal);
    if (SensitiveWordManager::sensitive(cleaned).found) return;
    // Sends the cleaned name, not the typed one. The outcome arrives later, through the two
    // listeners.
    GuildInfo::reqCreateGuild(cleaned, medal_);
    founding_ = true;
}

void GuildNewViewLogic::search() {
    const std::string id = node<EditBox>("TextField_2").getText();
    if (id.empty()) return showTips(getLang("请输入要查找的军团ID"));
    GuildInfo::reqSearchGuild(id);
}

// A hit of another camp is refused with a tip and leaves the list as it was. An accepted one
// becomes the sole row, while the cached guilds stay untouched for the way back.
void GuildNewViewLogic::onFound(const pb::DseSearchGuild& reply) {
    if (!reply.has_data() || !GuildInfo::isGuildId(reply.data().id())) return showTips(getLang("没找到这个军团"));
    if (!reply.has_camp()) return;
    if (reply.data().camp() != PlayerData::get().camp) return showTips(getLang("该军团非本阵营军团，无法加入"));
    list_->reloadData({reply.data()}, true);
}

void GuildNewViewLogic::showCoolDown() {
    Label& label = text("Text_lefttime");
    const std::int64_t left = coolDownLeft();
    if (left <= 0) {
        // An earlier countdown has to go before the fixed text is set, or it could go on writing
        // over it.
        CCX::removeAsCountdownText(label);
        return label.setString(getLang("申请倒计时") + ": 0");
    }
    CCX::transformAsCountdownText(label, static_cast<double>(left), getLang("申请倒计时") + ": dd HH:mm:ss", {}, false);
}

void GuildNewViewLogic::done(bool founded) {
    // Several answers can lead here for one founding. The first call wins; a second would send the
    // default texts and close the view again.
    if (leaving_) return;
    leaving_ = true;
    if (founded) {
        GuildInfo::get().reqModifyNotify(kDefaultNotice, true);
        GuildInfo::get().reqModifyDeclaration(kDefaultDeclaration, true);
    }
    CCX::removeAsCountdownText(text("Text_lefttime"));
    // The menu opens from the closing callback, which captures nothing and so does not depend on
    // this screen still being there.
    closeView([] { postEvent(event::MenuOpt_OpenView{.name = MenuView::guild}); });
}

Guild_ChgIcon::Guild_ChgIcon(std::function<void(int)> onChosen)
    : ViewBaseLogic("guild/guild_changebadgeView", SECOND_LYAER), onChosen_(std::move(onChosen)) {}

void Guild_ChgIcon::onOpen() {
    closeOnClick("Button_close");
    for (int badge = 1; badge <= 6; ++badge) {
        const std::string name = "badge_" + std::to_string(badge);
        node(name).child<Sprite>("icon").setPicture(IconInfo::getGuildMedal(badge));
        // The badge number is captured by value, so each handler keeps its own from 1 to 6.
        onClick(name, [this, badge] {
            // The callback is copied into the closure, because it runs at closing, when the
            // popup's own member should no longer be relied on. An empty callback is allowed and
            // is skipped.
            closeView([chosen = onChosen_, badge] {
                if (chosen) chosen(badge);
            });
        });
    }
}

}  // namespace zorvy
