#pragma once

#include <cstdint>

#include "model/gear/MedalData.h"
#include "routes/GearRoutes.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Selling spare medals together for merit points. The picked ones are the model's decomposition selection.
class MedalDecomposeViewLogic : public ViewBaseLogic {
public:
    explicit MedalDecomposeViewLogic(const route::MedalDecompose&);

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    void onClose() override;

    /// Neither worn nor locked; the lowest quality first.
    MedalData::List spares() const;
    std::int64_t pickedPoints() const;
    /// Ticks the spares of those qualities that nothing has been put into.
    void pickQualities(const std::vector<int>& qualities);
    void sell();

    Ref<TableViewLogic<const pb::MedalData*>> medals_;
};

}  // namespace zorvy
