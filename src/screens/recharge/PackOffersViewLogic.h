#pragma once

#include "model/activity/RechargeActivities.h"
#include "tables/RechargeActivityTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Packs bought once for money, whose gift is then claimed each day: the single-recharge offers of a switch's period,
/// or the recruit privilege of a new player's first days, which has a third tab on the campaign's double experience.
class PackOffersViewLogic : public ViewBaseLogic {
public:
    enum class Kind { SingleRecharge, NewRecruit };

    /// A row of either offer table.
    struct Offer {
        int id = 0;
        std::string mark;
        std::string name1;
        std::string des;
        int giftId = 0;
        int cashId = 0;
        int oldCost = 0;
        std::string img;
    };

    explicit PackOffersViewLogic(Kind kind);

private:
    enum Tab { Resources = 1, Growth = 2, DoubleExperience = 3 };

    void initEventListener() override;
    void onOpen() override;
    void tick();
    void select(Tab tab);
    void reload(bool holdPos);
    void fillRow(ViewBaseLogic& row, const Offer& offer) const;
    void press(const Offer& offer) const;

    int type() const;
    const std::vector<RechargeActivities::PackOffer>& states() const;

    Kind kind_;
    Tab tab_ = Resources;
    Ref<TableViewLogic<Offer>> resources_;
    Ref<TableViewLogic<Offer>> growth_;
    TimerId countdown_{};
};

}  // namespace zorvy
