#pragma once

#include <functional>
#include <string>

#include "core/events/GlobalArenaEvents.h"
#include "model/arena/GlobalArenaBand.h"
#include "model/modes/GlobalArenaRecords.h"
#include "protocol/global_arena.pb.h"
#include "screens/crossarena/GlobalArenaEnemyNode.h"
#include "screens/crossarena/GlobalArenaPanels.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class CountDownNode;
class RenderTexture;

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
    void stopGradeParticles();
    void refreshMineData();
    void refreshBattlelogNotice(const event::GlobalArenaUnreadBattleLog* data = nullptr);
    void refreshEnemyList() { refreshEnemyListData(); }

    // The ladder: its geometry, the arrows that lead to the player's own card, and the position lock.

    static constexpr double ITEM_HEIGHT = 240;
    static constexpr double FIRST_GAP = 70;
    static constexpr double LAST_GAP = 50;

    void refreshEnemyListData();
    void refreshLockData();
    /// The content offset, in the table view's convention: 0 with the last entries in view, lower towards the top.
    double ladderOffset() const;

    /// Whether the place may challenge for promotion: one of the grade's first `topnum` places.
    static bool canPromote(int graderank, int topnum);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void challengeTap(bool withRequests);
    void buildLadder();
    void initSelfArrowData();
    void jumpToSelf(bool animated);
    void setLadderOffset(double offset, bool animated);
    void ladderTick();
    void updateArrows(double offset);
    void toggleLock();
    void releaseLock(bool withToast);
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
    /// It comes and goes as one still picture of the whole window, so that its cards are not drawn while it fades.
    RenderTexture& stillPicture();
    void fadeIn();
    /// Draws the records that came since the screen began to fade in into its still picture, a moment later.
    void retakeWhileFadingIn();
    void fadeOutAndClose();
    /// Ends a fade of the still picture: shows the screen again, then does `then`.
    std::function<void()> afterFade(RenderTexture& still, std::function<void()> then);

    Panel_Type panelType_ = Panel_None;
    Panel_Type startPanelType = Panel_None;
    GlobalArenaExchangeHelper exchange_;
    GlobalArenaRankHelper rank_;
    GlobalArenaWorshipHost worship_;
    GlobalArenaGlobalReplayHelper replays_;
    Weak<GlobalArenaZuanshi> badge_;
    bool shouldClose_ = false;
    /// The first-visit greeting shows once a visit, whatever enter records follow.
    bool greeted_ = false;
    bool fadingOut_ = false;
    bool fadingIn_ = false;
    bool retakePending_ = false;
    std::string lastIcon_;
    bool lastPromote_ = false;
    bool shownGrade_ = false;
    Color mineColor_{};
    Color cooldownColor_{};
    std::string cooldownFormat_;
    std::string hintFormat_;
    int buyType_ = 0;
    int clearCDCost_ = 0;
    TimerId cooldownTimer_{};
    /// The list's height that the arrows and the jump were last worked out for.
    double ladderHeight_ = 0;
    Ref<TableViewLogic<GlobalArenaEntry, GlobalArenaEnemyNode>> ladder_;
    int ladderSize_ = 0;
    int selfIndex_ = 0;  ///< of the player's own entry, from 1
    bool hasSelfData = false;
    double selfOffsetMax = 0;    ///< D1
    double selfOffsetMax_2 = 0;  ///< D2
    double selfOffsetMin = 0;    ///< U1
    double selfOffsetMin_2 = 0;  ///< U2
    bool holdPos = false;
    std::optional<int> oldGradeid;
    std::optional<int> oldGraderank;
    std::optional<double> lastOffset;
    TimerId ladderTimer_{};
};

}  // namespace zorvy
