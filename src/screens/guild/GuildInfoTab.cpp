/*
 * Shows the guild's record, its notice and two logs, and opens the other guild screens from its
 * buttons. Opening builds both logs first and then fills the page from GuildInfo; news of changed
 * guild data runs the same fill again. A log measures its lines off screen before handing them to
 * its list, because the list gets its row heights from a callback that reads the measured values.
 * The marks for applications, the boss and red packets are set on opening and then follow their
 * own events.
 */
#include "screens/guild/GuildInfoTab.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/GuildEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/SocialEvents.h"
#include "engine/text/Label.h"
#include "model/guild/GuildBossManager.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/social/ChatData.h"
#include "screens/guild/GuildBossScreens.h"
#include "screens/guild/GuildBuilding.h"
#include "screens/guild/GuildManagement.h"
#include "screens/guild/GuildRedPackets.h"
#include "tables/GuildTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// Used for measuring alone: the row itself sets no font size, so this has to match the size of
// txt_line in the row's layout or the heights come out wrong.
constexpr float kLogFont = 20;
constexpr float kRowHeight = 35;
constexpr float kRowMargin = 8;
/// Room a log's line leaves at the sides of its list: its own indent and the scroll bar.
constexpr float kLineInset = 30;
constexpr int kNoticeWidth = 70;

// Lays the line out in a throwaway label of fixed width and free height, with the same transform
// as the visible row, so both wrap alike.
float measure(const TextPieces& line, float width) {
    Ref<Label> label = make<Label>();
    label->setFontSize(kLogFont);
    label->setDimensions({width, 0});
    CCX::transformTextWithKVs(*label, line);
    return label->getContentSize().height;
}

}  // namespace

// The width is the larger of the minimum and the container less its inset: with a minimum of 450,
// a container of 500 gives 470 and one of 460 gives 450. Rows and measuring share this one value.
GuildLogList::GuildLogList(ViewBaseLogic& screen, std::string_view container, float lineWidth, float tallRow)
    : lineWidth_(std::max(lineWidth, screen.node(container).getContentSize().width - kLineInset)), tallRow_(tallRow) {
    list_ = make<TableViewLogic<TextPieces>>(
        screen, container, "guild/guild_logRow",
        [width = lineWidth_](ViewBaseLogic& cell, const TextPieces& line, int) {
            Label& text = cell.text("txt_line");
            text.setDimensions({width, 0});
            CCX::transformTextWithKVs(text, line);
        },
        ListSettings{.gap = 0});
    // The callback holds this object's address, so a log must stay where it was built; its owner
    // emplaces it for that reason. An index without a measured height counts as a single row.
    list_->lineLength = [this](int line) {
        return line >= 0 && line < static_cast<int>(heights_.size()) ? heights_[line] : kRowHeight;
    };
}

void GuildLogList::UpdateList(std::vector<TextPieces> lines) {
    if (!list_) return;
    heights_.clear();
    for (const TextPieces& line : lines) {
        const float height = measure(line, lineWidth_);
        // A line of height 30 gets the plain 35. One of height 48 gets 56 in a log whose tallRow_
        // is 0, and exactly 60 in a log whose tallRow_ is 60.
        heights_.push_back(height <= kRowHeight ? kRowHeight : tallRow_ > 0 ? tallRow_ : height + kRowMargin);
    }
    list_->reloadData(std::move(lines));
}

// Dropping the list makes a later UpdateList return at once, and a second close does nothing.
void GuildLogList::close() {
    if (list_) list_->close();
    list_ = nullptr;
    heights_.clear();
}

GuildView_Info::GuildView_Info() : ViewBaseLogic("guild/guild_desView") {}

std::string GuildView_Info::buildText(int build, int level) {
    // Only a level of the table has a next one; any other, up to the largest number, shows no target.
    const GuildTemplate* next = GuildTemplate::find(level) ? GuildTemplate::find(level + 1) : nullptr;
    // The target is the exp of the next level's row: 1200 points with a next exp of 5000 read
    // "1200/5000".
    return getLang("建设度 : %s%s", build, next ? "/" + std::to_string(next->exp) : std::string());
}

std::string GuildView_Info::memberText(int count, int level) {
    const GuildTemplate* row = GuildTemplate::find(level);
    return row ? getLang("成员数 : %d/%d", count, row->count) : getLang("成员数 : %d", count);
}

void GuildView_Info::initEventListener() {
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        if (news.kind == event::GuildData::Kind::GuildData && GuildInfo::get()._hasGuild) updateInfo();
    });
    registerEventListener<event::Notice_MainUI_Update>([this](const event::Notice_MainUI_Update& notice) {
        // A notice that carries no visibility hides the mark.
        if (notice.name == MenuNotice::guild_review) node("notice_system").setVisible(notice.visible.value_or(false));
    });
    registerEventListener<event::UpdateGuildTips>([this] { showMarks(); });
    registerEventListener<event::GuildRedPacketDailyData>([this] { showPacketDot(); });
    registerEventListener<event::GuildRedPacketUpdate>([this] { showPacketDot(); });
}

void GuildView_Info::onOpen() {
    text("Text_armygroup_notice").setString(getLang("军团公告"));
    text("Text_armygroup_info").setString(getLang("军团信息"));
    text("Text_armygroup_info2").setString(getLang("捐献信息"));
    // Both logs have to exist before updateInfo below, which uses them without a check. A last
    // argument of 0 sizes wrapped rows by their text; 60 fixes them.
    guildLog_.emplace(*this, "Panel_cc", 450, 0);
    buildLog_.emplace(*this, "Panel_cc_2", 330, 60);
    bindButtons();
    const GuildInfo& guild = GuildInfo::get();
    node("notice_system").setVisible(!guild._pkgJoinMyList.empty() || guild._pkgJoinMy_had);
    showMarks();
    showPacketDot();
    updateInfo();
}

void GuildView_Info::onClose() {
    if (guildLog_) guildLog_->close();
    if (buildLog_) buildLog_->close();
}

void GuildView_Info::updateInfo() {
    const pb::DseGuildData& self = GuildInfo::get().getSelf();
    image("Sprite_armygroup").setPicture(IconInfo::getGuildMedal(self.medal()));
    text("Text_armygroup_name").setString(self.name());
    text("Text_armygroup_level").setString(getLang("军团等级 : %d", self.level()));
    text("Text_armygroup_num").setString(memberText(self.membercount(), self.level()));
    text("Text_armygroup_build").setString(buildText(self.build(), self.level()));
    // An id that does not parse as a number is shown as 0.
    text("Text_armygroup_id").setString(getLang("ID : %d", toInteger(self.id()).value_or(0)));
    text("Text_armygroup_army").setString(GuildInfo::gradeName(GuildInfo::get().getSelfPos()) + " : ");
    text("Text_armygroup_army1").setString(PlayerData::get().name);
    Label& notice = text("Text_armygroup_add");
    notice.setString(self.notify());
    notice.setAlignment(checkWordAlignment(self.notify(), kNoticeWidth) ? TextAlign::Center : TextAlign::Left);
    guildLog_->UpdateList(GuildInfo::get().getGuildDesc());
    buildLog_->UpdateList(GuildInfo::get().getBuildDesc());
}

void GuildView_Info::bindButtons() {
    onClick("button_donate", [] { openScreen<Guild_Donation>(); });
    onClick("button_tech", [] { openScreen<Guild_Tech>(); });
    onClick("button_system", [] {
        if (!GuildInfo::get().isOfficer()) return showTips(getLang("权限不足"));
        openScreen<Guild_Mgr>();
    });
    onClick("button_boss", [this] { openBoss(); });
    onClick("button_packet", [] { openScreen<LA_GuildRedPacketViewLogic>(); });
    // The guild war is entered from its icon on the home screen; this button only tells that it is yet to come.
    onClick("button_war", [] { showTips(getLang("暂未开启,敬请期待")); });
    onClick("button_chat", [] {
        // Set before the event is posted, so that whoever handles Chat_Open already finds the
        // guild's label selected.
        ChatData::get()._curLable = ChatData::LABEL::GUILD;
        postEvent(event::Chat_Open{});
    });
}

void GuildView_Info::openBoss() {
    GuildBossManager& boss = GuildBossManager::get();
    // The request goes out even when the level check below refuses entry. The choice of screen
    // uses the state held at that moment and does not wait for a reply.
    if (PlayerData::get().HasGuild()) boss.sendStatusRequest();
    if (!GuildBossManager::isGuildBossStartByLevel()) {
        return flyWord(getLang("军团%s级开启", GuildBossManager::nStartLevel()));
    }
    if (boss.isGuildBossAttack()) {
        openScreen<GuildBossAttackViewLogic>();
    } else {
        openScreen<GuildBossChooseViewLogic>();
    }
}

void GuildView_Info::showMarks() {
    const bool running = GuildBossManager::get().isGuildBossAttack();
    node("Image_boss").setVisible(running);
    node("Text_boss_open").setVisible(running);
    node("notice_boss").setVisible(GuildInfo::get()._GuildBossTips);
}

void GuildView_Info::showPacketDot() {
    const GuildRedPacketData& packets = GuildRedPacketData::get();
    node("notice_system_Copy").setVisible(packets._guildRedPacketRobTips || packets._guildRedPacketDailyTips);
}

}  // namespace zorvy
