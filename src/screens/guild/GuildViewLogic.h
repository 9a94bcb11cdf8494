#pragma once

#include <array>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A member's home in the guild: the information, the members, the shop and the list of guilds, as four tabs.
class GuildViewLogic : public ViewBaseLogic {
public:
    enum Tab : int { kInfo = 1, kMembers, kShop, kGuilds };
    static constexpr int kTabs = 4;
    /// A tab asks the server again only after these seconds.
    static constexpr int kRequestGap = 5;

    explicit GuildViewLogic(int label = kInfo);

    void SwitchMenu(int idx);
    int currentTab() const { return current_; }

protected:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

private:
    bool checkGuild();
    /// Sets up the chosen tab and asks for the guild's data.
    void fill();
    ViewBaseLogic& tabScreen(int idx);
    void applyGuard(int idx);
    void showArrived(int idx, bool& flag);

    int label_;
    int current_ = 0;
    /// Opened on the server's word that the player is in a guild, before its record came.
    bool awaitingRecord_ = false;
    std::array<Ref<ViewBaseLogic>, kTabs> tabs_{};
};

}  // namespace zorvy
