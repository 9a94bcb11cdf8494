#pragma once

#include <functional>

#include "base/Signal.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// How the winners of a round advance on a knockout bracket.
struct BracketRound {
    enum class Lines { None, Promotion, Semifinal, Final };

    Lines lines = Lines::None;
    /// The heads in the slots up to this one flash first.
    int flashingSlots = 8;
};

/// The round that the daily tournament is in.
BracketRound EffectTournamentMove();
/// The peak tournament's two brackets: a group's of 32 to 4, and the final four's.
enum class PeakBracket { Group, FinalFour };
/// The round of that step of the peak tournament, on one of its brackets. The group's bracket keeps its own lines at
/// every stage; the final four's follows the semi-finals until the final's results are out.
BracketRound EffectGlobalTournamentMove(int step, PeakBracket bracket);

/// A winner's head flashes, and a trail runs along the bracket's line to the next slot. It is a child of the node
/// whose children "1" to "35" mark the lines' corners, and goes when `TournamentView` brings `RemoveFxMove`:
///
///     node("Node_ref").add<BracketMove>(EffectTournamentMove(), slot, head, onDone);
class BracketMove : public Node {
public:
    /// Slots count from 1, as the bracket's nodes do.
    BracketMove(BracketRound round, int slot, Node& head, std::function<void()> onDone);

private:
    void onEnter() override;
    void onExit() override { removal_ = {}; }
    void runTrail();

    BracketRound round_;
    int slot_;
    Ref<Node> head_;
    std::function<void()> onDone_;
    Subscription removal_;
};

}  // namespace zorvy
