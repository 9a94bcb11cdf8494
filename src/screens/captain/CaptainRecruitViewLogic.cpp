/*
 * Shows either the junior or the senior recruiting panel and turns a click on an offer into a
 * request. Each click handler first checks that the player can pay, with orders for junior offers
 * and diamonds for senior ones, and stops with a message or the pay dialog if not. Otherwise it
 * goes through takeOffer, which closes the screen and passes the sending on. The senior handlers
 * compare against the prices stored when the panel was filled.
 */
#include "screens/captain/CaptainRecruitViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityManager.h"
#include "model/gear/RecruitOffers.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "tables/CaptainTables.h"

namespace zorvy {
namespace {

using Kind = CaptainData::RecruitType;
using namespace RecruitOffers;

/// The offers shrink by a tenth while they are held down.
constexpr float kOfferPressedScale = .9f;

}  // namespace

CaptainRecruitViewLogic::CaptainRecruitViewLogic(const route::CaptainRecruit& wanted)
    : ViewBaseLogic("shipmaster/shipmasterRecruitLevel2Layer", SECOND_LYAER), _viewType(wanted.viewType) {}

void CaptainRecruitViewLogic::onOpen() {
    // Only view type 2 opens the senior panel; every other value falls back to the junior one.
    const bool junior = _viewType != 2;
    node("Panel_1").setVisible(junior);
    node("Panel_2").setVisible(!junior);
    const std::pair<const char*, std::function<void()>> offers[] = {
        {"1_1", [this] { juniorOnceClick(); }},
        {"1_2", [this] { juniorTenClick(); }},
        {"2_1", [this] { seniorOnceClick(); }},
        {"2_2", [this] { seniorTenClick(); }},
    };
    // The pictures are matched to the offers by index, so both arrays must keep the same order and
    // length.
    const char* pictures[] = {"img_pt_danchou", "img__pt_shilianchou", "img_gj_danchou", "img__gj_shilianchou"};
    for (std::size_t index = 0; index < std::size(offers); ++index) {
        // Each offer's picture reacts like its button.
        for (Button* offer : {&button(fmt::format("Button_{}", offers[index].first)), &button(pictures[index])}) {
            offer->setPressedScale(kOfferPressedScale);
            onClick(*offer, offers[index].second);
        }
    }
    const Shop& shop = Shop::get();
    node("Text_82").setVisible(shop.getIsFirstSeniorOnce());
    node("Text_83").setVisible(shop.getIsFirstSeniorTen());
    // The two stored prices are filled only by this call and stay 0 on the junior panel.
    if (!junior) refreshSeniorPanel();
}

void CaptainRecruitViewLogic::refreshSeniorPanel() {
    const bool free = isFree(kSenior);
    node("Text_cost_2_1").setVisible(free);
    node("icon_2_1").setVisible(!free);
    oncePrice_ = onceDiamonds(kSenior);
    // The mark for a reduced price depends on the table's credit: at a credit of 300, a price of
    // 150 shows it and a price of 300 does not.
    const bool discounted = oncePrice_ < CaptainRecruitDataTemplate::findOrBlank(kSenior).credit;
    node("Text_cost_2_1_half").setVisible(discounted);
    text("Text_cost_num_2_1").setString(std::to_string(oncePrice_));
    tenPrice_ = tenDiamonds();
    text("Text_cost_num_2_2").setString(std::to_string(tenPrice_));
    const Shop& shop = Shop::get();
    // Needs all three: the first senior ten is already used up, the activity still has time left,
    // and getCaptainRecuritHasTen is not yet set.
    const bool legend = !shop.getIsFirstSeniorTen() &&
                        LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_DAILYORANGECAPTAIN) > 0 &&
                        !shop.getCaptainRecuritHasTen();
    node("Text_DailyLegend").setVisible(legend);
}

void CaptainRecruitViewLogic::takeOffer(std::function<void()> send) {
    closeView(std::move(send));
}

void CaptainRecruitViewLogic::juniorOnceClick() {
    if (ordersHeld(kJunior) <= 0) return showTips(getLang("普通招募令不足"), kTipsRed);
    // The lambda captures nothing of the screen, so it does not depend on the screen still being
    // there when it runs.
    takeOffer([] { send(Kind::JuniorOnce, kJunior, kOrder, false); });
}

void CaptainRecruitViewLogic::juniorTenClick() {
    if (ordersHeld(kJunior) < kBatch) return showTips(getLang("普通招募令不足"), kTipsRed);
    takeOffer([] { send(Kind::JuniorTen, kJunior, kOrder, true); });
}

void CaptainRecruitViewLogic::seniorOnceClick() {
    CaptainData::get().setRecruitType(Kind::SeniorOnce);
    // The free turn is tested before the diamonds, so a player with none can still take it.
    if (isFree(kSenior)) return takeOffer([] { send(Kind::SeniorOnce, kSenior, kFree, false); });
    if (PlayerData::get().cash < oncePrice_) return showPayDlg();
    takeOffer([] { send(Kind::SeniorOnce, kSenior, kDiamonds, false); });
}

void CaptainRecruitViewLogic::seniorTenClick() {
    if (PlayerData::get().cash < tenPrice_) return showPayDlg();
    takeOffer([] { send(Kind::SeniorTen, kSenior, kDiamonds, true); });
}

}  // namespace zorvy
