#pragma once

#include <string>

#include "core/events/GuildWarEvents.h"
#include "model/guild/GuildWarClock.h"
#include "protocol/guild_war.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class GuildWar_GvG_Team;
class GuildWar_PlayerBattle;
class ParticleSystem;

/// The guild war's entrance: the stage of the season, what the player may do in it, and the ways to the map, the
/// bracket, the reports, the schedule and the rest. It shows only what GuildWarData holds, and follows its news.
class GuildWarViewLogic : public ViewBaseLogic {
public:
    GuildWarViewLogic();

    void onESCClicked() override { closeWithReview(); }

private:
    void initEventListener() override;
    void onOpen() override;

    void hear(event::GuildWarView::Kind kind);
    void bindButtons();
    /// Runs the action only for a member of a guild; otherwise sends the player home.
    void guarded(std::string_view name, std::function<void()> action);
    void goHome();
    /// A player who has left the guild is told so and sent home.
    void leaveWithoutGuild();

    void SwitchStep(WARSTEP stage, WARSTEP step);
    void TickSec();
    void updateTitle_S0();
    void updateTitle_S1(WARSTEP step);
    void updateTitle_S1_null();
    void showRegistration();
    void setButtonFx(bool on);
    void updateBattle(bool isReview);
    void showBracket();
    void showOwnRoundReports();
    void showJoinRule(bool shown);
    bool registrationChanged();
    GuildWar_GvG_Team& bracket();
    void setBtnTeamHis();
    void toggleTeamHis();
    void showHistoryFromChampion();
    void closeWithReview();

    // The round's result and the champion.
    void updateAward();
    void updateTitle_P4();
    pb::GuildBattleData championOnShow() const;

    Weak<GuildWar_GvG_Team> _uiTeam;
    Weak<GuildWar_PlayerBattle> _uiBattle;
    bool _btnTeamHisState = false;
    /// The stage that the screen was last laid out for is one of the bracket's.
    bool bracketStage_ = false;
    bool glowStarted_ = false;
    Ref<ParticleSystem> effP1;
    Ref<ParticleSystem> effP2;
    /// The layout's texts of the labels that are filled as formats.
    std::map<std::string, std::string, std::less<>> formats_;
};

}  // namespace zorvy
