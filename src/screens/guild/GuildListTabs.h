#pragma once

#include <optional>
#include <vector>

#include "components/guild/GuildView_GroupItem.h"
#include "components/guild/GuildView_MemItem.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseSearchGuild;
}

namespace zorvy {

/// The hub's members tab: officers first, then by online, power, level, contribution and uid.
class GuildView_MemList : public ViewBaseLogic {
public:
    GuildView_MemList();
    void UpdateList();
    /// The members that the tab lists, in its order.
    static std::vector<pb::GuildMemberData> sortedMembers();

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    Ref<TableViewLogic<pb::GuildMemberData, GuildView_MemItem>> list_;
};

/// Whether the list of guilds should ask for the page after the one that holds this row, from 0.
std::optional<int> nextGuildPage(int row);
/// The model's guild list without its gaps, in order.
std::vector<pb::GuildData> cachedGuilds();

/// The hub's list of guilds, page by page, with a search by id.
class GuildView_Group : public ViewBaseLogic {
public:
    GuildView_Group();
    void UpdateList();

protected:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;

private:
    void search();
    void onFound(const pb::DseSearchGuild& reply);

    Ref<TableViewLogic<pb::GuildData, GuildView_GroupItem>> list_;
};

}  // namespace zorvy
