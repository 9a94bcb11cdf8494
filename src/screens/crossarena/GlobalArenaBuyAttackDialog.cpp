/*
 * Fills a purchase dialog and hands its confirm callback on at closing. The opening sets the fixed
 * texts and the buttons, while Update brings the figures and stores the callback that the sure
 * button later takes.
 */
#include "screens/crossarena/GlobalArenaBuyAttackDialog.h"

#include "core/Lang.h"

namespace zorvy {

GlobalArenaBuyAttackDialog::GlobalArenaBuyAttackDialog()
    : ViewBaseLogic("Energywar/EnergywarBuyAttack", SECOND_LYAER) {}

void GlobalArenaBuyAttackDialog::onOpen() {
    text("Text_2").setString(getLang("可增加1次挑战次数"));
    text("Text_6").setString(getLang("今日共可购买"));
    node("Text_vip").setVisible(false);
    node("Text_5").setVisible(false);
    onClick("Button_cancel", [this] { closeView(); });
    onClick("Button_sure", [this] {
        // The callback moves into the CloseRequest instead of being called here; without one, the
        // dialog merely closes.
        std::function<void()> confirm = std::move(onConfirm_);
        if (!confirm) return closeView();
        closeView(CloseRequest(std::move(confirm)));
    });
}

void GlobalArenaBuyAttackDialog::Update(Data data) {
    text("Text_title").setString(data.title);
    text("Text_cost").setString(std::to_string(data.cost));
    text("Text_buy_1").setString(std::to_string(data.buyTimes));
    text("Text_vip").setString("VIP" + std::to_string(data.viplevel));
    text("Text_buy_2").setString(std::to_string(data.maxBuyTimes));
    onConfirm_ = std::move(data.onConfirm);
}

}  // namespace zorvy
