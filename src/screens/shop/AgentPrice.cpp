/*
 * Fills a price node in one of three forms, chosen by the offer's payment: free, tokens held
 * against tokens needed, or diamonds. The colour first follows whether the player can pay.
 */
#include "screens/shop/AgentPrice.h"

#include "core/Lang.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/player/IconInfo.h"

namespace zorvy {

void showAgentPrice(Node& price, const AgentDraw::Offer& offer) {
    Sprite& icon = price.child<Sprite>("img_price");
    Label& figure = price.child<Label>("txt_price");
    // Hidden when free, as that case sets no picture.
    icon.setVisible(offer.payment != DrawPayment::Free);
    figure.setColor(offer.isCovered() ? palette::text : palette::bad);
    switch (offer.payment) {
        case DrawPayment::Free:
            figure.setString(getLang("本次免费"));
            // Replaces the colour set above, so a free draw does not depend on isCovered().
            figure.setColor(palette::good);
            break;
        case DrawPayment::Token:
            icon.setPicture(IconInfo::getItem(offer.price.id));
            // With 3 tokens held and a price of 1 this reads 3/1.
            figure.setString(fmt::format("{}/{}", offer.held, offer.price.count));
            break;
        case DrawPayment::Diamonds:
            icon.setPicture(IconInfo::getShopCostIcon(CostType::Diamond));
            figure.setString(offer.discounted ? getLang("%d 半价", offer.price.count)
                                              : std::to_string(offer.price.count));
            break;
    }
}

}  // namespace zorvy
