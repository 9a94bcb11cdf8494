/*
 * Sells packs for money in two lists, resources and growth, and turns the button of a bought pack
 * into a claim. The kind given at construction picks the layout, offer table, activity type, model
 * data and request message. onOpen takes the offers from the tables once; what is bought or
 * claimed stays in RechargeActivities and is looked up by offer id as a row is filled or pressed.
 * A press sends a purchase or a claim and leaves the row alone; the activity's update event then
 * refills the rows through reload. A tick each second closes the view once the time has run out.
 */
#include "screens/recharge/PackOffersViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/LimitActivityManager.h"
#include "net/NetMessageSystem.h"
#include "protocol/activity_spending.pb.h"
#include "screens/recharge/RechargeParts.h"
#include "tables/ProductTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr Color kSelectedCaption{255, 255, 0};
constexpr Color kCaption{255, 255, 255};
constexpr int kIcons = 4;
/// Each row is this much wider than its card.
constexpr float kRowGap = 10;
/// The width of a pack's card (its layout's).
constexpr float kCardWidth = 280;

/// On a wide window all the packs fit with room to spare; their list then stands in the middle of its sheet.
void centreShortList(TableViewLogicBase& list, std::size_t count) {
    TableView& table = list.getTableView();
    const Size view = table.getContentSize();
    // Each card counts with its gap, so three packs take 3 * 290 = 870; in a view 1000 wide the
    // table narrows to 870 and moves right by 65. A second call finds the width equal to the
    // length and changes nothing.
    const float length = static_cast<float>(count) * (kCardWidth + kRowGap);
    if (length >= view.width) return;
    table.setContentSize({length, view.height});
    table.setPositionX(table.getPosition().x + (view.width - length) / 2);
}

// Works for both offer tables because their rows have the same field names. The tab number is
// matched against the row's type, so the values of Tab must agree with the tables.
template <class Row>
std::vector<PackOffersViewLogic::Offer> offersOf(int tab) {
    std::vector<PackOffersViewLogic::Offer> offers;
    for (const Row& row : Row::all()) {
        if (row.type != tab) continue;
        offers.push_back({row.id, row.mark, row.name1, row.des, row.giftId, row.cashId, row.oldCost, row.img});
    }
    // Ascending by cashId; the stable sort leaves offers with the same cashId in table order.
    std::ranges::stable_sort(offers, {}, &PackOffersViewLogic::Offer::cashId);
    return offers;
}

}  // namespace

PackOffersViewLogic::PackOffersViewLogic(Kind kind)
    : ViewBaseLogic(kind == Kind::SingleRecharge ? "recharge/LimitActivity_xinbingtegong"
                                                 : "recharge/LimitActivity_xinbingtequan",
                    BASE_II_LYAER),
      kind_(kind) {}

int PackOffersViewLogic::type() const {
    return kind_ == Kind::SingleRecharge ? ActivityType::TYPE_SINGLE_RECHARGE : ActivityType::TYPE_NEW_RECRUIT_CHARGE;
}

// Refers to the model's own list, so a caller sees the data as it is at that moment. An offer may
// have no entry in it.
const std::vector<RechargeActivities::PackOffer>& PackOffersViewLogic::states() const {
    const RechargeActivities& recharge = RechargeActivities::get();
    return kind_ == Kind::SingleRecharge ? recharge._singleRechargeData : recharge._rechargeNewRecruitData;
}

void PackOffersViewLogic::initEventListener() {
    if (kind_ == Kind::SingleRecharge) {
        registerEventListener<event::LA_SingleRecharge_Update>([this] { reload(false); });
    } else {
        registerEventListener<event::LA_NewRecruit_Update>([this] {
            // The recruit lists keep their scroll position over an update, while those of the
            // single recharge do not ask for it.
            reload(true);
            image("img_double_pic1").setPicture("fengkuangfanbei-pve1.png");
            image("img_double_pic2").setPicture("fengkuangfanbei-pve2.png");
        });
    }
}

void PackOffersViewLogic::onOpen() {
    const bool recruit = kind_ == Kind::NewRecruit;
    // In the recruit layout Button_1 is a jump to the campaign, so closing is on Button_3 there.
    closeOnClick(recruit ? "Button_3" : "Button_1");
    const auto makeList = [this, recruit](std::string_view panel) {
        const std::string row =
            recruit ? "recharge/LimitActivity_xinbingtequannode" : "recharge/LimitActivity_xinbingtegongnode";
        auto list = make<TableViewLogic<Offer>>(
            *this, panel, row, [this](ViewBaseLogic& cell, const Offer& offer, int) { fillRow(cell, offer); },
            ListSettings{.gap = kRowGap});
        return list;
    };
    resources_ = makeList("Panel_list_res");
    growth_ = makeList("Panel_list_grow");
    if (recruit) {
        resources_->setItems(offersOf<NewuserspecialTemplate>(Resources));
        growth_->setItems(offersOf<NewuserspecialTemplate>(Growth));
        onClick("Cb_3", [this] { select(DoubleExperience); });
        onClick("Button_1", [] { postEvent(event::MenuOpt_JumpView{MenuJump::CampaignNorList}); });
        onClick("Button_2", [] { postEvent(event::MenuOpt_JumpView{MenuJump::CampaignAdv}); });
    } else {
        resources_->setItems(offersOf<SpecialsupplyTemplate>(Resources));
        growth_->setItems(offersOf<SpecialsupplyTemplate>(Growth));
    }
    // The lists must have their items by now, since the width is worked out from their number.
    centreShortList(*resources_, resources_->getItems().size());
    centreShortList(*growth_, growth_->getItems().size());
    onClick("Cb_1", [this] { select(Resources); });
    onClick("Cb_2", [this] { select(Growth); });
    // select returns early for the tab that is already current, and tab_ starts as Resources.
    // Setting another tab first makes the call below do its work, for either kind.
    tab_ = DoubleExperience;
    select(Resources);
    tick();
    countdown_ = every(1, [this] { tick(); });
}

void PackOffersViewLogic::tick() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(type());
    // The view stays open at exactly 0 seconds left, when press already refuses claims, and closes
    // below that.
    if (left < 0) {
        unschedule(countdown_);
        return closeView();
    }
    showTimeLeft(text("txt_shengyushijian"), left);
}

void PackOffersViewLogic::select(Tab tab) {
    if (tab == tab_) return;
    tab_ = tab;
    const bool recruit = kind_ == Kind::NewRecruit;
    // The single-recharge layout is addressed for two tabs only, so the loop stops at Growth for
    // it.
    const int tabs = recruit ? DoubleExperience : Growth;
    for (int each = Resources; each <= tabs; ++each) {
        Button& box = button(fmt::format("Cb_{}", each));
        box.setSelected(each == tab);
        // The box of the current tab is disabled, and so cannot be switched off by pressing it
        // again.
        box.setEnabled(each != tab);
        text(fmt::format("txt_cb_{}", each)).setColor(each == tab ? kSelectedCaption : kCaption);
    }
    resources_->getTableView().setVisible(tab == Resources);
    growth_->getTableView().setVisible(tab == Growth);
    if (recruit) {
        node("Panel_double_exp").setVisible(tab == DoubleExperience);
        node("txt_miaoshu").setVisible(tab != DoubleExperience);
    }
    // Just the list coming into view is refilled, which brings its rows up to date with the model.
    if (tab == Resources) resources_->reloadData(resources_->getItems());
    if (tab == Growth) growth_->reloadData(growth_->getItems());
}

// Hands each list the items it already has: the offers stay the same, and the point is to run
// fillRow again over the changed states.
void PackOffersViewLogic::reload(bool holdPos) {
    resources_->reloadData(resources_->getItems(), holdPos);
    growth_->reloadData(growth_->getItems(), holdPos);
}

void PackOffersViewLogic::fillRow(ViewBaseLogic& row, const Offer& offer) const {
    row.node("img_baifenbi").setVisible(!offer.mark.empty());
    row.text("txt_zhekou").setString(offer.mark);
    row.text("txt_title").setString(offer.name1);
    row.text("txt_xianjia_Copy").setString(offer.des);
    fillIcons(row, "node", kIcons, giftRewards(offer.giftId), GlowRule::Offers);
    // Without a product for the cashId both price texts are left as they were.
    if (const CashDataTemplate* product = CashDataTemplate::find(offer.cashId)) {
        row.text("txt_yuanjia").setString(getLang("原价%d钻", offer.oldCost));
        row.text("txt_xianjia").setString(getLang("￥%d", product->sale));
    }
    row.image("img_bg_3").setPicture(offer.img);

    const auto& all = states();
    const auto state = std::ranges::find(all, offer.id, &RechargeActivities::PackOffer::id);
    // An offer with no state counts as not yet bought, so its row shows the prices and the buy
    // button.
    const bool bought = state != all.end() && !state->canBuy;
    for (const char* price : {"txt_yuanjia", "txt_xianjia", "Image_6"}) row.node(price).setVisible(!bought);
    row.node("txt_get").setVisible(bought);
    Button& button = row.button("btn_goumai");
    // The offer is captured by value, so the handler does not depend on the reference outliving
    // this call.
    row.onClick(button, [this, offer] { press(offer); });
    // Undoes what an earlier fill may have left: a row disabled for a claimed gift has to work
    // again when it is filled for another state.
    button.setEnabled(true);
    button.setBright(true);
    row.setButtonName("btn_goumai", bought ? "领 取" : "购 买");
    if (bought) {
        // Reading state is valid here because bought is true only when the search found an entry.
        // An awarded of 1 means claimed and disables the button; other values leave it open for a
        // claim.
        row.text("txt_get").setString(getLang(state->awarded == 1 ? "single_recharge_has_get" : "single_recharge_get"));
        button.setEnabled(state->awarded != 1);
        button.setBright(state->awarded != 1);
    }
}

void PackOffersViewLogic::press(const Offer& offer) const {
    const auto& all = states();
    // Searched again at the press, since the state may have changed after the row was filled. The
    // test is the reverse of bought in fillRow, so the button does what its caption says.
    const auto state = std::ranges::find(all, offer.id, &RechargeActivities::PackOffer::id);
    if (state == all.end() || state->canBuy) return SDKManager::get().buy(offer.cashId);
    // Applies to claims alone, as a purchase has already returned above.
    if (LimitActivityManager::get().GetLaCDByID(type()) <= 0) return showTips(getLang("活动已结束"));
    if (kind_ == Kind::SingleRecharge) {
        pb::DceSpecialSupplyAward request;
        request.set_id(offer.id);
        sendRequest(request);
    } else {
        pb::DceNewUserSpecialAward request;
        request.set_id(offer.id);
        sendRequest(request);
    }
}

}  // namespace zorvy
