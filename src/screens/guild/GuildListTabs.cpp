/*
 * Lists the guild's members in rank order, and the known guilds page by page with a search by id.
 * Both tabs build their table on opening and refill it from GuildInfo whenever news of their own
 * kind arrives. Scrolling near the end of the guild list requests another page, which comes back
 * as such news. A search result replaces the rows until the cached list is loaded again.
 */
#include "screens/guild/GuildListTabs.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/GuildEvents.h"
#include "engine/widgets/EditBox.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "tables/GuildTables.h"

namespace zorvy {
namespace {

// Negative gaps let neighbouring rows overlap by that much.
constexpr float kMemberGap = -10;
constexpr float kGuildGap = -13;

/// Positive when `a` comes first. A key that either lacks is skipped.
template <class T>
int firstOf(const std::optional<T>& a, const std::optional<T>& b) {
    // Equal and missing keys both give 0, which hands the decision to the next key.
    if (!a || !b || *a == *b) return 0;
    return *a > *b ? 1 : -1;
}

bool comesFirst(const pb::GuildMemberData& a, const pb::GuildMemberData& b) {
    const auto posST = [](const pb::GuildMemberData& m) {
        // Turns a lower position number into a higher key: position 1 gives 1 and position 3 gives
        // -1. The 64-bit subtraction cannot overflow for a 32-bit position.
        return m.has_pos() ? std::optional(2 - std::int64_t{m.pos()}) : std::nullopt;
    };
    const auto onlineST = [](const pb::GuildMemberData& m) { return std::optional(m.online() ? 1 : 0); };
    const auto field = [](bool has, int value) { return has ? std::optional(value) : std::nullopt; };
    for (const int decision : {firstOf(posST(a), posST(b)), firstOf(onlineST(a), onlineST(b)),
                               firstOf(field(a.has_power(), a.power()), field(b.has_power(), b.power())),
                               firstOf(field(a.has_level(), a.level()), field(b.has_level(), b.level())),
                               firstOf(field(a.has_totalcontribute(), a.totalcontribute()),
                                       field(b.has_totalcontribute(), b.totalcontribute()))}) {
        // The first key that differs settles it, so of two members with equal positions, one
        // online with power 100 precedes one offline with power 900.
        if (decision != 0) return decision > 0;
    }
    return a.uid() > b.uid();
}

}  // namespace

GuildView_MemList::GuildView_MemList() : ViewBaseLogic("guild/guild_player2View") {}

std::vector<pb::GuildMemberData> GuildView_MemList::sortedMembers() {
    std::vector<pb::GuildMemberData> members;
    for (const pb::GuildMemberData& member : GuildInfo::get().getMemList()) {
        // Members without a level are left out of the rows and of the count above them.
        if (member.has_level()) members.push_back(member);
    }
    std::stable_sort(members.begin(), members.end(), comesFirst);
    return members;
}

void GuildView_MemList::initEventListener() {
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        if (news.kind == event::GuildData::Kind::GuildMemberList) UpdateList();
    });
}

void GuildView_MemList::onOpen() {
    list_ = make<TableViewLogic<pb::GuildMemberData, GuildView_MemItem>>(
        *this, "Panel_list", ListSettings{.gap = kMemberGap}, int{GuildView_MemItem::kMembers},
        GuildView_MemItem::IsChosen{});
    UpdateList();
}

void GuildView_MemList::UpdateList() {
    std::vector<pb::GuildMemberData> members = sortedMembers();
    const int level = GuildInfo::get().getSelf().level();
    const GuildTemplate* row = GuildTemplate::find(level);
    // Taken before the vector is moved into the list, after which its size can no longer be relied
    // on.
    const std::string count = std::to_string(members.size());
    text("Text_num_1").setString(getLang("成员: ") + count + (row ? "/" + std::to_string(row->count) : ""));
    list_->reloadData(std::move(members), true);
}

std::vector<pb::GuildData> cachedGuilds() {
    std::vector<pb::GuildData> guilds;
    for (const auto& [place, guild] : GuildInfo::get().getGuildList()) guilds.push_back(guild);
    return guilds;
}

std::optional<int> nextGuildPage(int row) {
    GuildInfo& guild = GuildInfo::get();
    const int cached = static_cast<int>(guild.getGuildList().size());
    // Rounds row / kPageSize up. With pages of ten and twenty guilds cached, row 17 asks for
    // nothing, while row 18 gives (18 + 9) / 10 = 2 and so page 3.
    const int page = (row + GuildInfo::kPageSize - 1) / GuildInfo::kPageSize;
    // A count other than a full page ends the paging, and rows before the last two do not trigger
    // it.
    if (guild._pkgGuildListCnt != GuildInfo::kPageSize || row < cached - 2) return std::nullopt;
    // Keeps a page that is already recorded as requested from being asked for again as rows scroll
    // in and out.
    if (guild._reqGuildKey.contains(page + 1)) return std::nullopt;
    return page + 1;
}

GuildView_Group::GuildView_Group() : ViewBaseLogic("guild/guild_guildView") {}

void GuildView_Group::initNetListener() {
    registerNetListener<pb::DseSearchGuild>([this](const pb::DseSearchGuild& reply) { onFound(reply); });
}

void GuildView_Group::initEventListener() {
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        if (news.kind == event::GuildData::Kind::GuildList) UpdateList();
    });
}

void GuildView_Group::onOpen() {
    image("camp_pic").setPicture(IconInfo::getCampSmallIcon(PlayerData::get().camp));
    setButtonName("Button_search", "搜 索");
    onClick("Button_search", [this] { search(); });
    auto& field = node<EditBox>("TextField_3");
    field.onEvent = [this](EditEvent event) {
        if (event != EditEvent::Ended && event != EditEvent::Return) return;
        // Leaving the field empty undoes a search by bringing the cached guilds back.
        if (node<EditBox>("TextField_3").getText().empty()) list_->reloadData(cachedGuilds());
    };
    list_ = make<TableViewLogic<pb::GuildData, GuildView_GroupItem>>(
        *this, "Panel_list",
        ListSettings{.gap = kGuildGap,
                     .emptyNote = "txt_empty",
                     .growth = CCX::Growth::AtTail,
                     .cbOnIdx =
                         [](int row) {
                             if (const auto page = nextGuildPage(row)) GuildInfo::get().reqGuildList(*page, 0);
                         }},
        int{GuildView_GroupItem::kList});
    UpdateList();
}

void GuildView_Group::UpdateList() {
    list_->reloadData(cachedGuilds(), true);
}

void GuildView_Group::search() {
    const std::string id = node<EditBox>("TextField_3").getText();
    if (id.empty()) return showTips(getLang("请输入要查找的军团ID"));
    // The answer arrives separately, in onFound.
    GuildInfo::reqSearchGuild(id);
}

void GuildView_Group::onFound(const pb::DseSearchGuild& reply) {
    // A failed search shows a tip and leaves the present rows in place.
    if (!reply.has_data() || !GuildInfo::isGuildId(reply.data().id())) return showTips(getLang("没找到这个军团"));
    if (reply.has_camp()) list_->reloadData({reply.data()});
}

}  // namespace zorvy
