#pragma once

#include <optional>

#include "components/effects/DuelEffect.h"

namespace zorvy {

/// The duel of a knockout round or a camp battle. It posts `TournamentView` with `BattleAnimEnd`, or with
/// `BattleAnim_AllEnd` when it has ended on a mark of the rank reached.
class EffectTournamentBattle : public DuelEffect {
public:
    enum class Mark { None, LastFour, LastTwo, Champion };

    /// With `loopFire` the volleys go on until `TournamentView` brings `HasBattleRet`.
    explicit EffectTournamentBattle(bool loopFire = true, int loopCount = 2, bool autoClose = false);

    /// Plays one round; a duel that has hidden itself may play the next.
    void startRound(Mark mark = Mark::None);

private:
    void onOpen() override;
    void initEventListener() override;
    void onFrameEvent(const std::string& event) override;
    bool isUndecided() const override { return undecided_; }
    void onLastVolley() override;

    /// Where the view and the mark were laid out, so that each round places them afresh.
    struct LaidOut {
        Vec2 view;
        Vec2 mark;
    };

    bool loopFire_;
    bool undecided_;
    Mark mark_ = Mark::None;
    std::optional<LaidOut> laidOut_;
};

}  // namespace zorvy
