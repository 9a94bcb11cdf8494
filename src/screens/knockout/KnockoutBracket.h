#pragma once

#include <array>
#include <functional>
#include <string>

#include "screens/knockout/KnockoutHeads.h"
#include "screens/knockout/KnockoutPanel.h"

namespace zorvy {

/// Draws a line of a bracket: at once, or after a winner's trail has run along it the first time.
struct BracketLines {
    /// Whether the trail is due: not in review, in a fighting step, not of an earlier step, not played yet.
    static bool moves(int lineStep);
};

/// From the end of the pick-up to the final four: one group of eight at a time, with its lines and replays.
class TournamentView_fightTeam : public KnockoutPanel {
public:
    static constexpr int kGroupSlots = 8;
    static constexpr int kLines = 14;
    static constexpr int kReplays = 7;

    TournamentView_fightTeam();

    void updateState(TournamentStep step, int secondsLeft) override;
    void switchTeam(int group);
    void UpdateInfo();
    int shownGroup() const { return _teamIdx; }
    /// The fight that a replay button of a group shows, from 1 to 28.
    static int replayOf(int group, int button);

private:
    void initEventListener() override;
    void onOpen() override;
    void switchLabel(int group);
    void showLine(int line, bool due, std::function<void()> onShown = {});

    std::array<Ref<Tournament_Head>, kGroupSlots + 1> heads_;
    TournamentStep step_ = TournamentStep::null;
    bool stepDrawn_ = false;
    bool drawnAwaited_ = false;  ///< drawn while the list was empty or lacked those who fight in its round
    int _teamIdx = 1;
    bool _isFirst = true;
    std::string timeFormat_;
    std::string titleFormat_;
};

}  // namespace zorvy
