#pragma once

#include <array>
#include <functional>
#include <string>

#include "screens/knockout/KnockoutHeads.h"
#include "screens/knockout/KnockoutPanel.h"

namespace zorvy {

/// From the support step to the champion: the final four, the finalists, the champion, and the supports.
class TournamentView_fightFinal : public KnockoutPanel {
public:
    static constexpr int kSlots = 6;

    TournamentView_fightFinal();

    void updateState(TournamentStep step, int secondsLeft) override;
    void UpdateInfo();
    void updateGuessBtn();
    void UpdateSupported();
    void tapChip(int slot);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void showLine(int line, bool won);
    /// The final four's slot's candidate: its entry of the final list, or else of the bracket.
    const pb::ContestPlayerInfo& candidate(int slot) const;

    std::array<Ref<Tournament_Head>, kSlots> heads_;
    Ref<Tournament_HeadBig> champion_;
    TournamentStep step_ = TournamentStep::null;
    bool stepDrawn_ = false;
    bool drawnAwaited_ = false;  ///< drawn while the list was empty or lacked those who fight in its round
    bool _isFirst = true;
    int _cdSync = 5;
    std::string timeFormat_;
};

/// Asks whether to back one of the final four, at its price in gold.
class TournamentView_SupportView : public ViewBaseLogic {
public:
    explicit TournamentView_SupportView(std::string supported);

private:
    void initEventListener() override;
    void onOpen() override;
    void confirm();

    std::string _supported;
    std::int64_t costGold = 0;
};

}  // namespace zorvy
