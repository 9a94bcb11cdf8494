#pragma once

#include <optional>

#include "screens/bag/ChoiceGift.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The page on which the player picks one reward of a choose-one gift.
class BagTankBoxViewLogic : public ViewBaseLogic {
public:
    /// A preview shows the candidates without a choice.
    BagTankBoxViewLogic(int itemId, bool bPreview);

private:
    void initEventListener() override;
    void onOpen() override;
    Node& slot(int index);
    void fillSlot(int index);
    void choose(int index);
    void confirm();
    void openGift(const Reward& chosen) const;

    ChoiceGift gift_;
    bool preview_;
    std::vector<DropInfo> candidates_;
    std::optional<int> chosen_;
};

}  // namespace zorvy
