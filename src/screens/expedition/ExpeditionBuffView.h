#pragma once

#include <optional>
#include <vector>

#include "routes/ExpeditionRoutes.h"
#include "screens/expedition/ExpeditionStep.h"

namespace zorvy {

/// The three bonuses on offer after an even stage, of which stars buy one. Leaving gives the offer up.
class ExpeditionBuffView : public ExpeditionStep {
public:
    explicit ExpeditionBuffView(const route::ExpeditionBuff& route);

    void onESCClicked() override;

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void showBuff(int slot);
    void choose(int slot);
    void confirm();

    int stars_ = 0;
    std::vector<int> buffIds_;
    std::optional<int> chosen_;
};

}  // namespace zorvy
