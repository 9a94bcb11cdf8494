#pragma once

#include <functional>
#include <string>

#include "components/guild/GuildView_GroupItem.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseSearchGuild;
}

namespace zorvy {

/// Where a player without a guild applies to one of the own camp, or founds one.
class GuildNewViewLogic : public ViewBaseLogic {
public:
    enum Tab : int { kJoin = 1, kCreate };
    static constexpr int kFoundingDiamonds = 100;
    static constexpr int kFoundingLevel = 18;
    static constexpr int kNameMin = 2;
    static constexpr int kNameMax = 8;

    explicit GuildNewViewLogic(int label = kJoin);

    /// The toast that refuses a name, or empty for a name that may be sent as `cleaned`.
    static std::string checkName(const std::string& typed, std::string& cleaned);
    /// The seconds until the player may apply again; 0 when that is now.
    static std::int64_t coolDownLeft();

protected:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

private:
    void switchTab(int tab);
    void create();
    void search();
    void onFound(const pb::DseSearchGuild& reply);
    void showCoolDown();
    void showList(bool hold);
    void done(bool founded);

    int tab_ = kJoin;
    int medal_ = 1;
    bool hadRows_ = false;
    bool listHeard_ = false;
    bool leaving_ = false;
    /// A founding is on its way, and then has succeeded.
    bool founding_ = false;
    bool founded_ = false;
    Ref<TableViewLogic<pb::GuildData, GuildView_GroupItem>> list_;
};

/// The six badges; the one tapped goes to the callback once the popup has closed.
class Guild_ChgIcon : public ViewBaseLogic {
public:
    explicit Guild_ChgIcon(std::function<void(int)> onChosen = {});

protected:
    void onOpen() override;

private:
    std::function<void(int)> onChosen_;
};

}  // namespace zorvy
