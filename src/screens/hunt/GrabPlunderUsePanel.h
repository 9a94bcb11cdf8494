#pragma once

#include "screens/hunt/HuntParts.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// For a player who is out of challenge tokens: opens the packs in the bag, the large ones first, or buys one.
class GrabPlunderUsePanel : public ViewBaseLogic {
public:
    GrabPlunderUsePanel();

private:
    /// What the left button does.
    enum class Offer { UseTen, Cancel, Buy };

    void initEventListener() override;
    void onOpen() override;

    void UpdateInfo();
    Offer offer() const;
    void takeOffer();
    void useOne() const;

    int itemID_ = TokenSources::kPack;
    int count_ = 0;
};

}  // namespace zorvy
