#pragma once

#include <map>
#include <string>
#include <vector>

#include "components/guild/GuildView_MemItem.h"
#include "routes/GuildRoutes.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The members sorted for the war's lists: by power, then level, then contribution, the highest first.
void sortForWar(std::vector<pb::GuildMemberData>& members);

/// The guild's war participants: chosen by an officer during registration, or only shown. It sends nothing; the
/// choice goes to the route's callback.
class GuildWar_ChooseMember : public ViewBaseLogic {
public:
    explicit GuildWar_ChooseMember(const route::GuildWar_ChooseMember& route);

    void updateList(bool autoSel, bool showDef);
    int chosenCount() const;

private:
    void initEventListener() override;
    void onOpen() override;
    void onSelected(const std::string& uid, bool sel);
    void showCount();
    void confirm();

    route::GuildWar_ChooseMember route_;
    /// The selection, by uid.
    std::map<std::string, bool> _objJoinTemp;
    bool _autoSel = false;
    std::string countFormat_;
    Ref<TableViewLogic<pb::GuildMemberData, GuildView_MemItem>> list_;
};

/// The champion guild's participants, leaders first.
class GuildWar_WorshipJoinList : public ViewBaseLogic {
public:
    GuildWar_WorshipJoinList();

    void UpdateList();

private:
    void initEventListener() override;
    void onOpen() override;

    Ref<TableViewLogic<pb::GuildBattleMemberData, GuildView_MemItem>> list_;
};

}  // namespace zorvy
