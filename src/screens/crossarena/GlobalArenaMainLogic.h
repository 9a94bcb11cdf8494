#pragma once

#include <string>

#include "core/events/GlobalArenaEvents.h"
#include "model/arena/GlobalArenaBand.h"
#include "model/modes/GlobalArenaRecords.h"
#include "protocol/global_arena.pb.h"
#include "screens/crossarena/GlobalArenaEnemyCard.h"
#include "screens/crossarena/GlobalArenaPanels.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class CountDownNode;

/// The cross-server arena: the player's grade, place and fuel, the ladder of the grade with its challenges, and the
/// attempts, cool-down and opponent refresh beneath it.
class GlobalArenaMainLogic : public ViewBaseLogic {
public:
    enum Panel_Type {
        Panel_None = 0,
        Panel_Challenge = 1,
        Panel_Shop = 2,
        Panel_Rank = 3,
        Panel_Worship = 4,
        Panel_GlobalReplay = 5,
        Panel_Coming = 6,
    };

    GlobalArenaMainLogic();
    /// Opens it on that panel.
    static void show(Panel_Type panelType);

    void switchPanel(Panel_Type type);
    bool isInFirstTab() const;
    Panel_Type getPanelType() const { return panelType_; }

    void refreshEnterData();
    void refreshPlayerData();
    void refreshGradeIcon(const GlobalArenaGrade& grade, bool showPromotionEffect);
    void refreshMineData();
    void refreshBattlelogNotice(const event::GlobalArenaUnreadBattleLog* data = nullptr);
    void refreshEnemyList();

    /// Whether the place may challenge for promotion: one of the grade's first `topnum` places.
    static bool canPromote(int graderank, int topnum);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void challengeTap(bool withRequests);
    /// The rank and highlight tabs are shut between seasons.
    void tapClosedInSeasonBreak(Panel_Type type);
    void startSeasonCountdown();
    void refreshAttempts();
    void refreshCooldown();
    void cooldownTick();
    void refreshRefreshCounter();
    void onChallenge();
    void buyAttack(bool fromChallenge);
    void clearCooldown(bool fromChallenge);
    void refreshEnemies();
    void onBuyReply(const pb::DseGlobalArenaBuy& reply);
    void closeSwitchedOff();

    Panel_Type panelType_ = Panel_None;
    Panel_Type startPanelType = Panel_None;
    GlobalArenaExchangeHelper exchange_;
    GlobalArenaRankHelper rank_;
    GlobalArenaWorshipHost worship_;
    GlobalArenaGlobalReplayHelper replays_;
    Weak<GlobalArenaZuanshi> badge_;
    bool shouldClose_ = false;
    std::string lastIcon_;
    bool lastPromote_ = false;
    bool shownGrade_ = false;
    Color mineColor_{};
    Color cooldownColor_{};
    std::string cooldownFormat_;
    int buyType_ = 0;
    int clearCDCost_ = 0;
    TimerId cooldownTimer_{};
    Ref<TableViewLogic<GlobalArenaEntry, GlobalArenaEnemyCard>> ladder_;
};

}  // namespace zorvy
