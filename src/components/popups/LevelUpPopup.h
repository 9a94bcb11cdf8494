#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What the celebrations of a new level and a new rank share. A tap beside one closes it only once its show is over.
class LevelUpPopup : public ViewBaseLogic {
public:
    void onESCClicked() override { dismiss(); }

protected:
    /// The nodes of the layout that its lights go on: the sparks rising about the lettering go into one, that far
    /// from its place, and the rays behind it are another.
    struct Lights {
        const char* sparkles;
        Vec2 offset;
        const char* rays;
    };

    /// The callback runs when it has closed.
    LevelUpPopup(std::string layout, std::function<void()> cb, Lights lights);

    virtual void UpdateList() = 0;
    /// The player is closing it.
    virtual void onDismissed() {}
    void onClose() override;

private:
    void onOpen() override;
    void decorate();
    void dismiss();

    std::function<void()> cb_;
    Lights lights_;
};

}  // namespace zorvy
