#pragma once

#include <optional>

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

/// Turns the recruit cards face up: the one at that position, from 1, or every card.
struct Captain_Show_Card {
    std::optional<int> card{};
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
