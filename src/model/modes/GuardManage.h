#pragma once

#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/guard.pb.h"
#include "tables/GuardTables.h"

namespace zorvy {

/// The oil-field guard, a defence fought wave by wave: the player's state, and what each wave asks and pays.
class GuardManage : public Model<GuardManage> {
public:
    void init();
    /// Asks for the state.
    void send();
    void requestRank();
    void requestReset();
    void requestPurchase(GuardPurchase what);
    /// A sweep covers every wave that has been cleared before.
    void requestSweep(GuardSweep step);

    bool isSweeping() const { return GuardData.sweepend() > 0; }
    bool canSweep() const { return GuardData.curstage() >= 1 && GuardData.curstage() < GuardData.maxstage(); }
    /// 0 once the rewards are ready.
    std::int64_t sweepSecondsLeft() const;

    /// What a victory must also achieve; empty for nothing.
    static std::string getCondition(int wave);
    /// A blank row for an unknown wave.
    static const DefenceStageRewardDataTemplate& getRwardDataById(int wave);
    /// What a wave gives besides gold.
    static std::vector<Reward> getCardAwardDataByStep(int wave);
    /// Whether the last wave has been cleared, so that none is left to fight.
    bool checkStageMax() const;

    /// The last that the server sent. The result screens move `curstage` on until the next arrives.
    pb::DseEnterGuard GuardData;
    bool hasOpen = false;

private:
    void onDseEnterGuard(const pb::DseEnterGuard& state);
};

}  // namespace zorvy
