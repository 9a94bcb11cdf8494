#pragma once

#include <string>

#include "protocol/ranking.pb.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class RankNode;

/// The whole ranking of the player's own level group in the cross-server war.
class GlobalCampwarRankDetailViewLogic : public ViewBaseLogic {
public:
    explicit GlobalCampwarRankDetailViewLogic(pb::DseRankList reply = {});

    void fill(const pb::DseRankList& reply);

private:
    void initNetListener() override;
    void onOpen() override;

    struct Row;
    pb::DseRankList reply_;
    Ref<TableViewLogicBase> list_;
    std::string top_, topMax_, range_, rangeMax_, rank_, contribution_;
};

/// One band of places of a group: its places, gold and reputation.
class GlobalCampwarRewardNodeLogic : public ViewBaseLogic {
public:
    struct Band {
        int globalId = 0;
        int lvlId = 0;  ///< from 1, of `CampWarRules::scoreKeys`
    };

    GlobalCampwarRewardNodeLogic();
    void UpdateInfo(const Band& band, int index);

private:
    void onOpen() override;

    std::string rankFormat_, goldFormat_, reputationFormat_;
};

/// The rewards of each band of places, by level group, paging through the groups.
class GlobalCampwarRewardViewLogic : public ViewBaseLogic {
public:
    GlobalCampwarRewardViewLogic(int group, pb::DseRankList reply);

private:
    void onOpen() override;
    void draw();
    void page(int step);

    int ownGroup_;
    int shown_;
    pb::DseRankList reply_;
    Ref<TableViewLogic<GlobalCampwarRewardNodeLogic::Band, GlobalCampwarRewardNodeLogic>> list_;
    std::string title_, titleMax_, left_, right_, rightMax_;
};

}  // namespace zorvy
