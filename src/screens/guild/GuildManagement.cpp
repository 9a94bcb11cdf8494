/*
 * Holds the screens for managing a guild: one member's details and actions, the officers' menu,
 * the review of applicants and the choice of how applications are handled. They read their state
 * from GuildInfo and pass nearly all changes back to it as requests, so a screen shows the outcome
 * when news or a reply arrives. The member screen also relies on a place in the member list that
 * GuildInfo keeps, which must be set before stepping to a neighbour. The menu's captions and its
 * actions are tied together by entry number.
 */
#include "screens/guild/GuildManagement.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/Camp.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuildEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/SocialEvents.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/social/ChatData.h"
#include "routes/Router.h"
#include "routes/SocialRoutes.h"
#include "screens/guild/GuildBuilding.h"
#include "tables/GuildTables.h"

namespace zorvy {
namespace {

constexpr int kActions = 5;
constexpr int kEntries = 9;
// Entry n shows name n - 1 and runs case n of choose, so the order here and the cases there must
// change together: entry 6 shows the sixth name and opens the sciences.
constexpr const char* kEntryNames[kEntries] = {"审核列表", "审核设置", "修改宣言", "修改公告", "修改徽章",
                                               "科技升级", "军团升级", "解散军团", "修改名称"};

// Tells a figure that was not sent, shown as "--", from one that is really 0.
std::string orDashes(bool has, int value) {
    return has ? std::to_string(value) : "--";
}

}  // namespace

Guild_MemInfo::Guild_MemInfo(pb::GuildMemberData member)
    : ViewBaseLogic("guild/guild_player_infView", SECOND_LYAER), member_(std::move(member)) {}

int Guild_MemInfo::donatedPoints(int donatetype) {
    const GuildContributeTemplate* row = GuildContributeTemplate::find(donatetype);
    // Grades outside 1 to 3 count as no donation and give 0, even if the table has a row for them.
    return donatetype >= 1 && donatetype <= 3 && row ? row->addGuildPoint : 0;
}

void Guild_MemInfo::initEventListener() {
    registerEventListener<event::Guild_Close>([this] { closeView(); });
    registerEventListener<event::Chat_Open>([this] { closeView(); });
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        if (news.kind != event::GuildData::Kind::GuildMemberList) return;
        // Looks the member up afresh by uid, since the list may have been replaced. A member who
        // is no longer in it closes the screen; otherwise a changed position also updates the
        // buttons.
        const pb::GuildMemberData* found = GuildInfo::get().findMember(member_.uid());
        if (found == nullptr) return closeView();
        UpdateInfo(*found);
    });
}

void Guild_MemInfo::onOpen() {
    // The labels' initial texts are the format strings. They must be saved before UpdateInfo
    // overwrites them, or switching to another member would have nothing to format.
    levelFormat_ = text("txt_level").getString();
    powerFormat_ = text("txt_power").getString();
    todayFormat_ = text("txt_today").getString();
    totalFormat_ = text("txt_total").getString();
    onClick("Button_left", [this] { changeMem(-1); });
    onClick("Button_right", [this] { changeMem(1); });
    for (int button = 1; button <= kActions; ++button) {
        onClick(fmt::format("Button_B_01_0{}", button), [this, button] { act(button); });
    }
    onClick("Button_B_02_01", [] { GuildInfo::get().preGuildQuit(); });
    closeOnClick("Button_B_02_02");
    closeOnClick("Button_15");
    // This passes member_ to a method that assigns it to member_; protobuf messages treat
    // self-assignment as a no-op.
    UpdateInfo(member_);
}

void Guild_MemInfo::UpdateInfo(const pb::GuildMemberData& member) {
    // Keeps a copy, because the argument may point into GuildInfo's list, which can change while
    // the screen is open.
    member_ = member;
    GuildInfo& guild = GuildInfo::get();
    // Moves GuildInfo's place in the member list to this uid, so that changeMem can step from here
    // by direction alone.
    guild.getMemItr(0, member.uid());
    text("txt_pos").setString(GuildInfo::gradeName(member.pos()));
    // Members share the player's camp; one outside the three known gets the middle camp's backdrop.
    const int camp = PlayerData::get().camp;
    image("img_bg").setPicture(
        IconInfo::getCampBigBg(camp == CAMP_ID::JUSTICE || camp == CAMP_ID::BLOOD ? camp : CAMP_ID::HONOR));
    image("img_portrait").setPicture(IconInfo::getRolePortrait(member.face()));
    text("txt_name").setString(member.name());
    text("txt_level").setString(formatLang(levelFormat_, orDashes(member.has_level(), member.level())));
    text("txt_power").setString(formatLang(powerFormat_, orDashes(member.has_power(), member.power())));
    text("txt_today").setString(formatLang(todayFormat_, donatedPoints(member.donatetype())));
    text("txt_total")
        .setString(formatLang(totalFormat_, orDashes(member.has_totalcontribute(), member.totalcontribute())));

    const bool own = member.uid() == PlayerData::get().userid;
    node("Panel_action").setVisible(!own);
    node("Panel_exit").setVisible(own);
    // For the player's own entry the action panel is hidden, so its buttons need no setting up.
    if (own) return;
    const int selfPos = guild.getSelfPos();
    button("Button_B_01_01").setEnabled(selfPos == GuildInfo::kLeader);
    button("Button_B_01_02").setEnabled(selfPos == GuildInfo::kLeader || selfPos == GuildInfo::kDeputy);
    // Shown to the leader alone, and only while looking at a deputy.
    node("Button_B_01_05").setVisible(selfPos == GuildInfo::kLeader && member.pos() == GuildInfo::kDeputy);
    // An ordinary member can be appointed and a deputy dismissed. Any other position gives None,
    // with which the first button does nothing although it carries the appoint caption.
    first_ = member.pos() >= GuildInfo::kMember   ? FirstAction::Appoint
             : member.pos() == GuildInfo::kDeputy ? FirstAction::Dismiss
                                                  : FirstAction::None;
    button("Button_B_01_01").setCaption(getLang(first_ == FirstAction::Dismiss ? "解除副军团长" : "任命副军团长"));
}

void Guild_MemInfo::changeMem(int dir) {
    // When there is no member to step to, the present one stays on screen.
    if (const pb::GuildMemberData* next = GuildInfo::get().getMemItr(dir)) UpdateInfo(*next);
}

void Guild_MemInfo::act(int button) {
    GuildInfo& guild = GuildInfo::get();
    switch (button) {
        case 1:
            // Follows the action that UpdateInfo chose together with the caption, so the button
            // does what it says.
            if (first_ == FirstAction::Appoint) guild.reqGuildSetDeputy(member_.uid());
            if (first_ == FirstAction::Dismiss) guild.preGuildFireDeputy(member_);
            break;
        case 2: guild.preGuildExpel(member_); break;
        case 3: postEvent(event::TeamView_OpenView{.mT = 1, .playerID = member_.uid()}); break;
        case 4:
            open(route::ChatMenu{.mode = route::ChatMenu::Mode::GuildCard,
                                 .uid = member_.uid(),
                                 .name = member_.name(),
                                 .head = member_.face(),
                                 .level = member_.level(),
                                 .militaryrank = member_.has_militaryranktype() ? member_.militaryranktype() : 1,
                                 .power = member_.power(),
                                 .guildname = guild.getGuildName()});
            break;
        case 5: guild.preGuildDemise(member_); break;
        default: break;
    }
}

Guild_Mgr::Guild_Mgr() : ViewBaseLogic("guild/guild_managementView", SECOND_LYAER) {}

void Guild_Mgr::initEventListener() {
    registerEventListener<event::Guild_Close>([this] { closeView(); });
    registerEventListener<event::Notice_MainUI_Update>([this](const event::Notice_MainUI_Update& notice) {
        if (notice.name == MenuNotice::guild_review) node("Sprite_1").setVisible(notice.visible.value_or(false));
    });
}

void Guild_Mgr::onOpen() {
    closeOnClick("btn_close");
    for (int entry = 1; entry <= kEntries; ++entry) {
        text(fmt::format("txt_{}_new", entry)).setString(getLang(kEntryNames[entry - 1]));
        // The number is captured by value, so each button keeps its own entry after the loop has
        // moved on.
        onClick(fmt::format("btn_{}", entry), [this, entry] { choose(entry); });
    }
    const GuildInfo& guild = GuildInfo::get();
    // Sets the starting state of the mark; later changes come through the guild_review notice.
    node("Sprite_1").setVisible(!guild._pkgJoinMyList.empty() || guild._pkgJoinMy_had);
}

void Guild_Mgr::choose(int entry) {
    GuildInfo& guild = GuildInfo::get();
    switch (entry) {
        case 1:
            // Checks the position at the moment of the click, as it may have changed since the
            // menu was opened.
            if (!guild.isOfficer()) return showTips(getLang("权限不足"));
            openScreen<Guild_ReviewJoin>();
            break;
        case 2: guild.preSetVerifyOptions(); break;
        case 3: guild.preModifyDeclaration(); break;
        case 4: guild.preModifyNotify(); break;
        case 5: guild.preGuildSetMedal(); break;
        case 6: openScreen<Guild_Tech>(); break;
        case 7: guild.preGuildUpgrade(); break;
        case 8: guild.preGuildDismiss(); break;
        case 9: guild.preGuildRename(); break;
        default: break;
    }
}

Guild_ReviewJoin::Guild_ReviewJoin() : ViewBaseLogic("guild/guild_ExamineListView", BASE_II_LYAER) {}

void Guild_ReviewJoin::sortApplicants(std::vector<pb::GuildApplyData>& list) {
    // A figure that either applicant lacks decides nothing between the two; the next one does.
    std::stable_sort(list.begin(), list.end(), [](const pb::GuildApplyData& a, const pb::GuildApplyData& b) {
        // With equal power of 900, level 30 goes before level 28; with equal levels too, the
        // higher uid goes first. Applicants that nothing separates keep the order of the reply, as
        // the sort is stable.
        if (a.has_power() && b.has_power() && a.power() != b.power()) return a.power() > b.power();
        if (a.has_level() && b.has_level() && a.level() != b.level()) return a.level() > b.level();
        return a.has_uid() && b.has_uid() && a.uid() > b.uid();
    });
}

void Guild_ReviewJoin::initNetListener() {
    registerNetListener<pb::DseGuildApplyList>([this](const pb::DseGuildApplyList& reply) {
        // A reply replaces all the rows; nothing is merged with the earlier ones.
        UpdateList({reply.applylist().begin(), reply.applylist().end()});
    });
    // A guild tip is answered by asking for the applications again, so the rows change once that
    // reply arrives.
    registerNetListener<pb::DseGuildTip>([](const pb::DseGuildTip&) { GuildInfo::reqGuildApplyList(1, true); });
}

void Guild_ReviewJoin::onOpen() {
    BaseInfoHelper::showTopBar(*this, "审 核");
    onClick("button_chat", [] { postEvent(event::Chat_Open{.label = ChatData::LABEL::GUILD}); });
    // Unlike the member list's rows, the applicants' stand one after another without overlapping.
    list_ = make<TableViewLogic<pb::GuildApplyData, GuildView_MemItem>>(
        *this, "Panel_14", ListSettings{.gap = 0}, int{GuildView_MemItem::kReview}, GuildView_MemItem::IsChosen{});
    // Starts with an empty list until the reply to the request below fills it. The table has to
    // exist by then, so it is made first.
    UpdateList({});
    GuildInfo::reqGuildApplyList();
}

void Guild_ReviewJoin::onClose() {
    // With no approvals counted, closing sends nothing; otherwise the member list is fetched
    // again.
    if (GuildInfo::get()._cntApproval > 0) GuildInfo::reqGuildMemberList(1);
}

void Guild_ReviewJoin::UpdateList(std::vector<pb::GuildApplyData> list) {
    // Sorts the method's own copy, which is then moved into the table.
    sortApplicants(list);
    list_->reloadData(std::move(list));
}

Guild_Examine::Guild_Examine() : ViewBaseLogic("guild/guild_ExamineLayer", SECOND_LYAER) {}

void Guild_Examine::onOpen() {
    for (int option = 0; option <= 1; ++option) {
        // The box's new state is ignored: tick sets both boxes by number, so pressing the selected
        // box again leaves it selected.
        node<CheckBox>(fmt::format("CheckBox_{}", option + 1)).onChanged = [this, option](bool) { tick(option); };
    }
    setButtonName("Button_sure", "确 认");
    setButtonName("Button_close", "取 消");
    onClick("Button_sure", [this] {
        // Reading the first box is enough, because tick leaves exactly one of the two selected.
        const auto option = node<CheckBox>("CheckBox_1").isSelected() ? GuildInfo::kReviewAll : GuildInfo::kAdmitAll;
        GuildInfo::get().reqSetVerifyOptions(option);
        // Closes at once, without waiting for an answer to the request.
        closeView();
    });
    closeOnClick("Button_close");
    UpdateInfo();
}

// Selects the box that matches the guild's stored option; a value that is neither of the two
// leaves both clear.
void Guild_Examine::UpdateInfo() {
    const int option = GuildInfo::get().getSelf().verifyoption();
    node<CheckBox>("CheckBox_1").setSelected(option == GuildInfo::kReviewAll);
    node<CheckBox>("CheckBox_2").setSelected(option == GuildInfo::kAdmitAll);
}

// The argument is the box's index from 0, not one of GuildInfo's option values; the confirm button
// does that translation.
void Guild_Examine::tick(int option) {
    node<CheckBox>("CheckBox_1").setSelected(option == 0);
    node<CheckBox>("CheckBox_2").setSelected(option == 1);
}

}  // namespace zorvy
