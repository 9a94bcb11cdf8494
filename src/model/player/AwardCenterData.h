#pragma once

#include <string_view>
#include <vector>

#include "net/Model.h"
#include "protocol/award_center.pb.h"

namespace zorvy {

/// The rewards that the server has granted and the player has yet to collect.
class AwardCenterData : public Model<AwardCenterData> {
public:
    void init();
    /// Not needed at login, when the server pushes the list unasked.
    void reqInitData();

    /// In the server's order.
    const std::vector<pb::AwardData>& GetData() const { return awards_; }
    int GetAwardNum() const { return static_cast<int>(awards_.size()); }
    /// Valid until the next list arrives; null for an unknown id.
    const pb::AwardData* GetItemDataByID(std::string_view id) const;

private:
    void onDseAwardCenter(const pb::DseAwardCenter& centre);
    void onDseGetAward(const pb::DseGetAward& reply);

    std::vector<pb::AwardData> awards_;
};

}  // namespace zorvy
