#pragma once

#include "components/ranking/RankNode.h"
#include "model/arena/RankData.h"
#include "protocol/ranking.pb.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The server's rankings, opened on the list that `RankData::_curRankIndex` names. A list of an event or a war is
/// shown by itself.
class RankViewLogic : public ViewBaseLogic {
public:
    RankViewLogic();

private:
    /// A row that knows which list the screen shows.
    struct Row : RankNode {
        void UpdateInfo(const pb::RankPlayer& player, int) { update(player, RankData::get()._curRankIndex); }
    };

    void initNetListener() override;
    void onOpen() override;
    void onClose() override;

    bool request(RankData::List list);
    void onDseRankList(const pb::DseRankList& ranking);

    Ref<TableViewLogic<pb::RankPlayer, Row>> rows_;
};

}  // namespace zorvy
