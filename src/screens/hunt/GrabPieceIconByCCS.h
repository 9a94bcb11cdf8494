#pragma once

#include "engine/scene/Node.h"

namespace zorvy {

/// One piece slot of the treasure hunt. A tap tells of a piece that is held, and hunts one that is missing.
class GrabPieceIconByCCS {
public:
    explicit GrabPieceIconByCCS(Node& widget) : widget_(widget) {}

    void UpdateInfo(int pieceID);
    Node& getWidget() const { return *widget_; }
    bool isMissing() const { return count_ <= 0; }

private:
    Ref<Node> widget_;
    int count_ = 0;
};

}  // namespace zorvy
