#pragma once

#include "model/modes/TournamentSchedule.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class EffectTournamentBattle;
class KnockoutPanel;

/// The daily knockout: each second it shows the part of the day that the step calls for, and at the start of each
/// fight the duel. It can also look back at the last tournament.
class TournamentViewLogic : public ViewBaseLogic {
public:
    TournamentViewLogic();

    void onSecTita();
    void updateStep();
    void updateStepB(TournamentStep step, int time);
    void checkAnim(TournamentStep step, int time);
    /// The close button: out of the review first.
    void back();
    KnockoutPanel* shown() const { return _vlCur.get(); }
    /// Whether the duel of a round stands over the panel.
    bool duelShown() const;

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void leaveReview();
    template <class Panel>
    Panel& show();
    template <class Panel>
    bool isShown() const;

    Ref<KnockoutPanel> _vlCur;
    TournamentStep _step = TournamentStep::null;
    Ref<EffectTournamentBattle> _fxBat;
    bool _needAnim = false;
};

}  // namespace zorvy
