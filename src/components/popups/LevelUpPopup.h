#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What the celebrations of a new level and a new rank share. A tap beside one closes it only once its show is over.
class LevelUpPopup : public ViewBaseLogic {
public:
    void onESCClicked() override { dismiss(); }

protected:
    /// Where the sparks rising about the lettering go: into a node of the layout, that far from its place.
    struct Sparkles {
        const char* node;
        Vec2 offset;
    };

    /// The callback runs when it has closed.
    LevelUpPopup(std::string layout, std::function<void()> cb, Sparkles sparkles);

    virtual void UpdateList() = 0;
    /// The player is closing it.
    virtual void onDismissed() {}
    void onClose() override;

private:
    void onOpen() override;
    void decorate();
    void dismiss();

    std::function<void()> cb_;
    Sparkles sparkles_;
};

}  // namespace zorvy
