#pragma once

#include <optional>

#include "components/activity/LimitActivityScroeProgress.h"
#include "protocol/activity_draw.pb.h"
#include "protocol/ranking.pb.h"
#include "screens/limitActivity/DrawRankRows.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The armour arsenal: donations of a low-grade supply token, 66 or 298 diamonds, each worth points towards the score
/// bar and the ranking, and rewards that particles carry to their slots.
class LA_ArmorArsenalViewLogic : public ViewBaseLogic {
public:
    static constexpr int kDonations = 3;
    static constexpr int kRewardSlots = 5;

    LA_ArmorArsenalViewLogic();

    /// The tap of a donate button, from 1.
    void onDonate(int index);
    void Update();
    void updateRankList(const pb::DseRankList& reply);
    void updateRankListState();
    void updateRewardPanel(const pb::DseRealArsenal& reply);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void showReward(int slot, const std::vector<Reward>& rewards);

    std::optional<LimitActivityScroeProgress> scoreBar_;
    Ref<TableViewLogic<pb::RankPlayer, LA_LimitTankRankNode>> ranking_;
    std::string tokensFormat_;
    std::string rankFormat_;
    std::string pointsFormat_;
    bool shownFirstState_ = false;
    std::optional<double> lastTap_;
    int donated_ = 0;  ///< the button of the donation whose reply is awaited
    int flightsLanded_ = 0;
};

}  // namespace zorvy
