#pragma once

#include "tables/RechargeActivityTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A step of a ladder: its gift, and whether it has been got.
class LA_ChargeGetNiceGiftNode : public ViewBaseLogic {
public:
    LA_ChargeGetNiceGiftNode();
    void UpdateInfo(const RechargeGiftTemplate& step, int index);
};

/// Recharge for gifts: two ladders of gifts, one for each recharge of a tier's price, and the points that come with
/// them. The server counts the recharges and hands out the gifts.
class LA_ChargeGetNiceGiftViewLogic : public ViewBaseLogic {
public:
    LA_ChargeGetNiceGiftViewLogic();

    /// The steps of a tier, in rising order.
    static std::vector<RechargeGiftTemplate> ladderOf(int group);

private:
    void initEventListener() override;
    void onOpen() override;
    void initUI();
    void Update();
    void onSwitch(int tab);
    void offTbViewPos();
    void showCounts();
    void showTab();
    std::vector<RechargeGiftTemplate> ladderOfTab() const;

    int tab_ = 1;
    std::string countFormat39_;
    std::string countFormat40_;
    std::string tradeFormat_;
    Ref<TableViewLogic<RechargeGiftTemplate, LA_ChargeGetNiceGiftNode>> list_;
};

/// The notice that a recharge has just been counted, with the gift that it brought.
class LA_ChargeGetNiceGiftFind : public ViewBaseLogic {
public:
    LA_ChargeGetNiceGiftFind();

private:
    void onOpen() override;
};

}  // namespace zorvy
