#pragma once

// Events about commanders.

namespace zorvy::event {

struct equipCaptain {};
struct closeUpgradeView {};
struct fireCaptain {};
struct captainInfo {};
struct updateUpgradeInfo {};
struct closeCaptianInfoPanel {};
struct refreshCaptainInfo {};
struct refreshTeamViewCaptain {};

struct Captain_Show_Card {
    int card = 1;  ///< From 1.
};

struct Captain_Show_Card_End {};
struct CloseRecruitViewLogic {};
struct SwitchTabByNotice {};
struct RefreshCellLight {};

/// The commanders or their pieces have changed.
struct CaptainListReload {
    bool showFirstTab = false;  ///< With the first list of the run.
};

/// A compose or a dismissal has succeeded.
struct CaptainComposeReload {};

struct CaptainPieceUpdate {};
struct CaptainRedPoint {};
struct CaptainRecruitUnLock {};

}  // namespace zorvy::event
