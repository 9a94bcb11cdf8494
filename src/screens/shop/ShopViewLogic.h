#pragma once

#include "components/frame/GuidedViewLogic.h"
#include "components/shop/ShopItem.h"
#include "routes/ShopRoutes.h"
#include "screens/shop/FlashCardViewLogic.h"
#include "tables/DrawTables.h"

namespace zorvy {

/// The shop: the agents, the goods for diamonds, and the packs that VIP levels open.
class ShopViewLogic : public GuidedViewLogic {
public:
    explicit ShopViewLogic(const route::Shop& wanted);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    void onClose() override;
    std::vector<Target> guideTargets() override;

    Node& agentCard(EngineerGrade grade);
    void bindAgent(EngineerGrade grade);
    void showAgent(EngineerGrade grade);
    /// `ShopType::None` is the agents' page.
    bool showPage(ShopType shop);
    /// The commander recruits, each of which starts here or in the recruiting menu.
    bool showCaptains();
    void bindRecruits();
    void showRecruits();
    void reveal(const pb::DseEngineer& draw);

    ShopType shop_;
    int firstTab_;
    /// Whether the recruit cards show the middle and the senior recruit as free.
    struct FreeRecruits {
        bool middle = false;
        bool senior = false;
    } freeShown_;
    Ref<WareList> wares_;
    Weak<FlashCardViewLogic> result_;
    Subscription agentReturned_;
};

}  // namespace zorvy
