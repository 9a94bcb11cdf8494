#pragma once

#include <string>
#include <vector>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Tells the opening story: its lines appear one below the other and fade, and then the last stands alone.
class GuideTyperViewLogic : public ViewBaseLogic {
public:
    GuideTyperViewLogic();

private:
    void onOpen() override;
    void tick();
    void addLine(Vec2 position);
    void showLastLine();
    void fadeOutThen(std::function<void()> next);

    const std::vector<std::string>& lines_;
    std::size_t shown_ = 0;
    TimerId ticking_{};
};

}  // namespace zorvy
