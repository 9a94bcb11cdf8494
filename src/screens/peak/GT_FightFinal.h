#pragma once

#include <memory>
#include <vector>

#include "screens/peak/GT_Head.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The last stage of either half of the peak tournament: the four semi-finalists, the two finalists and the
/// champion, the lines of the winners, the battles of each pairing and the support of one of the four.
class GT_FightFinal : public ViewBaseLogic {
public:
    GT_FightFinal();

    void UpdateInfo();
    void updateState();
    void updateGuessBtn();
    void UpdateSupported();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void pathStep(int s, bool won, const pb::GlobalContestPlayerData* entry);
    void finish(int s, bool won, const pb::GlobalContestPlayerData* entry);

    std::vector<std::unique_ptr<GT_Head>> charList;
    std::unique_ptr<GT_HeadBig> voBoss;
};

}  // namespace zorvy
