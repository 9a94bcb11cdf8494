#pragma once

#include <cstdint>

#include "model/player/Shop.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup in which the player chooses how many units of one offer to take: an exchange of points or relics, or
/// a batch of a currency shop's goods. The show type decides the name, the price, the balance that caps the quantity,
/// the checks on confirming and the request. Balances, times and counts are read as they are needed.
class LASelectNumberViewLogic : public ViewBaseLogic {
public:
    static constexpr int kMostUnits = 999;
    static constexpr int kLongStep = 10;
    /// How often a held step button steps again.
    static constexpr double kRepeat = 0.2;

    explicit LASelectNumberViewLogic(SelectOffer data, SelectType showType = SelectType::None);

    int getItemCount() const { return itemCount_; }
    /// Back to one unit.
    void updateInfo();
    /// Applies one step and every cap.
    void changeNum(int step);
    /// Sends the request when every check of the show type passes, and else says why.
    void btn_sure_CB();
    void btn_close_CB();
    /// The price of one unit of shop goods while a shop sale covers them.
    int getSaleCostValue(int price) const;
    void onESCClicked() override { btn_close_CB(); }

private:
    void onOpen() override;

    /// A touch on a step button: one step at once, and another every `kRepeat` while it is held.
    void tapNumEx(Button& button, int step, TouchPhase phase);
    void showLabels();
    /// The price of one unit, and what pays for it; nothing for the treasure exchange, which costs no balance.
    std::optional<std::int64_t> unitPrice() const;
    std::int64_t balance() const;
    void showPrice();
    bool confirmPoints(const PointsOffer& offer);
    bool confirmGoods(const ShopDataTemplate& goods);
    void sendExchange(const PointsOffer& offer);
    void sendTreasure(const TreasureOffer& offer);
    /// A check that failed: its toast.
    static bool refuse(std::string_view langKey);

    SelectOffer data_;
    SelectType showType_;
    int itemCount_ = 1;
    std::optional<TimerId> repeat_;
    Button* held_ = nullptr;
};

}  // namespace zorvy
