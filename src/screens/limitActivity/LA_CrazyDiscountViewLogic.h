#pragma once

#include <array>
#include <optional>
#include <string>

#include "components/rewards/GeneralRewardNode.h"
#include "model/activity/LA_CrazyDiscountData.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseBuyDiscountItem;
}

namespace zorvy {

/// A counter of a number, a slash and a maximum, in a text of the screen. The number turns red at zero.
class LA_CrazyDiscountRichText {
public:
    /// `textColor` as six hexadecimal digits; without one, the text's own colour.
    LA_CrazyDiscountRichText(ViewBaseLogic& parent, std::string_view nodeName, int maxNum,
                             std::string_view textColor = {});

    void setNum(std::optional<int> number);
    void setMax(int number);

private:
    void show();

    Label* label_;
    std::optional<int> num_;
    int max_;
    Color normal_;
};

/// One offer of the crazy-discount shop: the goods, the full and discounted price, and a buy button until bought.
class LA_CrazyDiscountNode : public ViewBaseLogic {
public:
    LA_CrazyDiscountNode();

    void refreshData(const LA_CrazyDiscountData::Offer& offer);
    /// The line of dashes that strikes out a full price.
    static std::string strikeLine(int price);
    /// What the offer costs at the discount, in 1/1000 of a unit: the check against the player's holdings does not
    /// round.
    static std::int64_t exactPrice(int moneyAmount, int discount) {
        return static_cast<std::int64_t>(moneyAmount) * discount;
    }

private:
    void onOpen() override;
    void buy();

    std::optional<LA_CrazyDiscountData::Offer> offer_;
};

/// The flash over the discount after a refresh of it.
class LA_CrazyDiscountRefreshEffect : public ViewBaseLogic {
public:
    LA_CrazyDiscountRefreshEffect();

    void showEffect();
};

/// The crazy-discount shop: today's discount, eight offers bought at it, refreshes of both, and the score that
/// diamonds spent here earn towards a ranking.
class LA_CrazyDiscountViewLogic : public ViewBaseLogic {
public:
    static constexpr int ITEM_NUM = 8;
    static constexpr int REFRESH_DISCOUNT_MAXNUM = 3;
    static constexpr int REFRESH_ITEM_MAXNUM = 2;

    LA_CrazyDiscountViewLogic();

    /// "8.5" for 850, "10.0" for the full price.
    static std::string discountText(int discount);
    /// "当前排名：未上榜" beyond the hundredth place.
    static std::string rankText(std::string_view format, int rank);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void showState();
    void showDiamonds();
    void refreshDiscount();
    void refreshGoods();
    void onBought(const pb::DseBuyDiscountItem& reply);
    void onRefreshed(int res, int score);
    void playRefreshEffect();

    std::array<Ref<LA_CrazyDiscountNode>, ITEM_NUM> cards_{};
    Ref<LA_CrazyDiscountRefreshEffect> effect_;
    std::optional<LA_CrazyDiscountRichText> discountCounter_;
    std::optional<LA_CrazyDiscountRichText> goodsCounter_;
    std::string scoreFormat_;
    std::string rankFormat_;
    std::string tipFormat_;
    std::string periodFormat_;
};

/// The ranking of the crazy-discount shop's score, with the player's own score and place.
class LA_CrazyDiscountRankNode : public ViewBaseLogic {
public:
    LA_CrazyDiscountRankNode();

    void UpdateInfo(const pb::RankPlayer& entry, int index);

private:
    std::string scoreFormat_;
};

class LA_CrazyDiscountRankViewLogic : public ViewBaseLogic {
public:
    LA_CrazyDiscountRankViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void showOwn();

    Ref<TableViewLogic<pb::RankPlayer, LA_CrazyDiscountRankNode>> list_;
    std::string scoreFormat_;
    std::string rankFormat_;
};

/// What the crazy-discount reward popup lists.
struct LA_CrazyDiscountRewardData {
    int type = static_cast<int>(RewardListType::CrazyDiscount);
    int param = 0;  ///< handed on to the lists
};

/// What the crazy-discount shop gives, on three tabs: the rewards of the top ranks, those of the score tiers, and the
/// goods that the shop may offer.
class LA_CrazyDiscountRewardViewLogic : public ViewBaseLogic {
public:
    static constexpr int TAB_NUM = 3;

    using Data = LA_CrazyDiscountRewardData;
    explicit LA_CrazyDiscountRewardViewLogic(Data data = {});

private:
    void onOpen() override;
    void showTab(int tab);

    Data data_;
    Ref<TabGroup> tabs_;
    Ref<GeneralRewardHelper> list_;
};

}  // namespace zorvy
