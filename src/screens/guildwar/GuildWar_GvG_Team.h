#pragma once

#include <array>
#include <memory>

#include "model/guild/GuildWarClock.h"
#include "screens/guildwar/GuildWar_GvG_Icon.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The bracket of the season's last sixteen, a panel of the main screen: one group with its quarter-final, or the
/// final four, who went through, the results, the guilds' cards, support before a round and the way to the map.
class GuildWar_GvG_Team : public ViewBaseLogic {
public:
    static constexpr int kPositions = 7;

    GuildWar_GvG_Team();

    /// The current view, or with `isReview` the groups as they were.
    void UpdateInfo(bool isReview = false);

private:
    void initEventListener() override;
    void onOpen() override;

    void chooseDefaultTab(int day);
    void takeRecords();
    /// The same guilds as the last refresh, as the model holds them now: a support changes their counts in place.
    void refreshRecords();
    void showRoundTitle();
    void showEnterButton();
    void updateGuessBtn();
    void UpdateSupportedNum();
    void showDecided();
    void tapLabel(int idx);
    void tapChip(int idx);
    void tapViewBat(int idx);
    void openCard(int position);
    bool ownGuildInRound(bool forSupport) const;
    /// The bracket's slot, from 1, that a position of the current view shows.
    int slotOf(int position) const;
    std::string idAt(int position) const;

    int _label = 1;
    int _upDay = -1;
    WARSTEP _step = WARSTEP::FREE;
    bool _isReview = false;
    bool _isUi1 = true;
    bool _btnBatFx = false;
    std::optional<float> thirdResultY_;
    std::array<std::optional<pb::GuildBattleData>, kPositions> _pkgList;
    std::array<std::unique_ptr<GuildWar_GvG_Icon>, kPositions - 1> icons_;
    std::unique_ptr<GuildWar_GvG_IconBig> bigIcon_;
};

}  // namespace zorvy
