#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What the celebrations of a new level and a new rank share. A tap beside one closes it only once its show is over.
class LevelUpPopup : public ViewBaseLogic {
public:
    void onESCClicked() override { dismiss(); }

protected:
    /// The callback runs when it has closed.
    LevelUpPopup(std::string layout, std::function<void()> cb);

    virtual void UpdateList() = 0;
    /// The player is closing it.
    virtual void onDismissed() {}
    void onClose() override;

private:
    void onOpen() override;
    void dismiss();

    std::function<void()> cb_;
};

}  // namespace zorvy
