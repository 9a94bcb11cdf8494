#pragma once

#include <optional>

#include "core/events/GrabEvents.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The opponents who can be robbed of one piece.
class GrabPlunderViewLogic : public ViewBaseLogic {
public:
    GrabPlunderViewLogic();

    /// Opens the screen, and asks for the opponents who hold that piece.
    static void hunt(int pieceID);

private:
    void initEventListener() override;
    void onOpen() override;

    void Update(int pieceID);
    void updateSurplusNum();
    void beTopManual();
    void refreshTargets();
    void startRobbery();

    int _pieceID = 0;
    /// False for a moment after asking for other opponents.
    bool _canPlunder = true;
    /// The last one asked for, which the result of ten robberies may repeat.
    std::optional<event::Grab_RobberyPiece> robbery_;
    bool resultIsOpen_ = false;
};

}  // namespace zorvy
