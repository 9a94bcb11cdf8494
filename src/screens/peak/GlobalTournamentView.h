#pragma once

#include <cstdint>
#include <optional>

#include "core/events/ContestEvents.h"
#include "model/modes/GlobalTournamentManager.h"
#include "screens/peak/GTWorshipHelper.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class GT_serverListNode;

/// The peak tournament's hub: the period and stage with their countdown, the player's standing, the servers of his
/// group, and the ways to apply, follow the audition, open the brackets, review them and worship the champion.
class GlobalTournamentView : public ViewBaseLogic {
public:
    GlobalTournamentView();

    /// The full refresh: stage, countdown, buttons, texts and server list.
    void update();
    /// The enter button.
    void updateView();
    void updateViewB(int view);
    void checkTeamOrFinal(int view);
    void hideTopBtn(bool visible);
    void hideBottomBtn(bool visible);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void onESCClicked() override { closeTapped(); }

    void hear(const event::GT_refreshView& news);
    void stageCountdown(int stage);
    void countdownEnded(int roundBefore, int phase, int flag);
    void buttons(int stage);
    void texts(int stage);
    void serverList();
    void ring(bool on, const char* button);
    void toggleServerList();
    void fitBracket();
    void fitWorship(float left, float width);
    void review();
    void closeTapped();
    void closeBracket();
    /// The bracket with the results of that stage, its new lines running in; once for the stage that follows it.
    void askForResults(int resultStage);
    void forgetResultsDrawnTooSoon();

    std::optional<int> stage_;
    bool ringOn_ = false;
    const char* ringButton_ = nullptr;
    Ref<BaseLogic> bracket_;
    bool listAsked_ = false;
    GlobalTournamentManager::open_state state_ = GlobalTournamentManager::open_state::level_lack;
    std::optional<std::int64_t> askedFor_;  ///< the next time for which ENTER was asked when it had come
    std::optional<int> resultsFor_;         ///< the result stage whose bracket has been asked for since it ended
    std::optional<Vec2> likeHome_;          ///< where the champion's panel stands when it has the whole middle
    std::string periodFormat_;
    std::string stageTitle_;
    GTWorshipHelper worship_;
    Ref<TableViewLogic<int, GT_serverListNode>> servers_;
};

}  // namespace zorvy
