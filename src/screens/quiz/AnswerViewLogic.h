#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The daily quiz: twenty questions of thirty seconds each, once a day within its hours, and the player's score.
class AnswerViewLogic : public ViewBaseLogic {
public:
    AnswerViewLogic();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void refresh();
    void showRanking();
    void start();
    void showQuestion();
    void pick(int answer);
    void afterAnswer();
    void tick();

    bool listHeld_ = false;
    bool rankHeld_ = false;
    bool answering_ = false;
    /// Whether the quiz's hours had come, and the server's day, when the lobby was drawn.
    std::optional<std::pair<bool, std::int64_t>> lobbyDrawnFor_;
};

}  // namespace zorvy
