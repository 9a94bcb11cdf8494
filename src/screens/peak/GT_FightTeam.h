#pragma once

#include <array>
#include <memory>
#include <optional>

#include "screens/peak/GT_Head.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The peak tournament's rounds from 32 to 4, one quarter of the seats at a time: the eight seats, the lines of those
/// who went through, the quarter's winner and the buttons that list a pairing's battles.
class GT_FightTeam : public ViewBaseLogic {
public:
    GT_FightTeam();

    void switchTeam(int q);
    void UpdateInfo();
    void updateState();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void drawLine(int line, bool shown);
    void showWinner();

    std::optional<int> quarter_;
    std::vector<std::unique_ptr<GT_Head>> heads_;  ///< slots 1 to 9
    std::array<bool, 9> lift_{};
};

}  // namespace zorvy
