#pragma once

#include "engine/scene/Node.h"

namespace pb {
class RankPlayer;
}

namespace zorvy {

/// The card of one opponent who can be robbed. Its buttons raise `Grab_RobberyPiece`.
class GrabPlunderListItemByCCS {
public:
    /// The `sweep` of ten robberies in a row.
    static constexpr int kTenRobberies = 10;

    explicit GrabPlunderListItemByCCS(Node& widget) : widget_(widget) {}

    /// Null hides the card, and so does a computer opponent that no table knows.
    void Update(const pb::RankPlayer* entry);
    static bool isOpenTenSerch();

private:
    void showOpponent(const std::string& name, int power, int camp, int head);
    void bindButtons(const std::string& uid);

    Ref<Node> widget_;
};

}  // namespace zorvy
