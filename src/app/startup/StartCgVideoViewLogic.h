#pragma once

#include "app/SoleScreen.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The opening video, over the whole window. A tap skips it.
class StartCgVideoViewLogic : public ViewBaseLogic, public SoleScreen<StartCgVideoViewLogic> {
public:
    /// The continuation runs once, when the screen closes.
    explicit StartCgVideoViewLogic(std::function<void()> continuation = {});

private:
    void onOpen() override;
    void closeView(CloseRequest request = {}) override;

    std::function<void()> continuation_;
};

}  // namespace zorvy
