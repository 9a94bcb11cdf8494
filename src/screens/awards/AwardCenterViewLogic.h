#pragma once

#include <optional>
#include <string>

#include "protocol/award_center.pb.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The awards that wait for the player, the newest first.
class AwardCenterViewLogic : public ViewBaseLogic {
public:
    AwardCenterViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void Update();
    void showCard(ViewBaseLogic& card, const pb::AwardData& award);
    /// Without an id, all of them.
    void claim(const std::optional<std::string>& id);

    Ref<TableViewLogic<pb::AwardData>> cards_;
};

}  // namespace zorvy
