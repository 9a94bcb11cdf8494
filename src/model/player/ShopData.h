#pragma once

#include <optional>

#include "net/Model.h"
#include "protocol/PacketType.h"
#include "protocol/engineer.pb.h"

namespace zorvy {

/// Hands the replies of the goods shops, the agent draw and the commander recruit to Shop, and reveals recruits.
class ShopData : public Model<ShopData> {
public:
    /// Shop's own `init` calls it.
    void init();

    /// The last agent draw of this run.
    const std::optional<pb::DseEngineer>& getData() const { return lastDraw_; }
    /// Keeps the dispatch sent, for a reply that leaves out what it echoes.
    void asked(const pb::DceEngineer& request) { asked_ = request; }

private:
    void onDseEngineer(const pb::DseEngineer& reply);
    void onDseShopData(const pb::DseShopData& record);
    void onDseBuy(const pb::DseBuy& reply);
    void onDseRecruitCaptain(const pb::DseRecruitCaptain& reply);

    std::optional<pb::DseEngineer> lastDraw_;
    pb::DceEngineer asked_;
};

}  // namespace zorvy
