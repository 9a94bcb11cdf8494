#pragma once

#include <array>
#include <vector>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The overview of today's run, from which each stage's search for opponents starts.
class ExpeditionViewLogic : public ViewBaseLogic {
public:
    ExpeditionViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void refreshInfo();
    void showRoute();
    void showEnding();
    /// Starts the fireworks, unless they are running.
    void setEffect();
    void clearSchedule();
    void fire(int emitter);

    std::vector<TimerId> fireworks_;
    std::array<int, 3> destIndex{};  ///< the emitters to fire next
};

}  // namespace zorvy
