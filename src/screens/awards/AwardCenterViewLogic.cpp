/*
 * Lists the waiting awards of AwardCenterData and passes claims on to AwardCenterManager. Update
 * fills the table on opening and after each AwardCenter_UpdateMainView, and the table calls
 * showCard for its rows.
 */
#include "screens/awards/AwardCenterViewLogic.h"

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/PlayerEvents.h"
#include "model/player/AwardCenterData.h"
#include "screens/awards/AwardCenterManager.h"
#include "screens/awards/AwardText.h"

namespace zorvy {
namespace {

constexpr std::size_t kIconsOnCard = 3;

}  // namespace

AwardCenterViewLogic::AwardCenterViewLogic() : ViewBaseLogic("awardCenter/GiftcenterView", SECOND_LYAER) {}

void AwardCenterViewLogic::initEventListener() {
    registerEventListener<event::AwardCenter_UpdateMainView>([this] { Update(); });
}

void AwardCenterViewLogic::onOpen() {
    closeOnClick();
    onClick("btn_all", [this] { claim(std::nullopt); });
    cards_ = make<TableViewLogic<pb::AwardData>>(
        *this, "Panel_2", "awardCenter/GiftcenterNode",
        [this](ViewBaseLogic& card, const pb::AwardData& award, int) { showCard(card, award); },
        ListSettings{.emptyNote = "txt_empty"});
    Update();
}

void AwardCenterViewLogic::Update() {
    const std::vector<pb::AwardData>& awards = AwardCenterData::get().GetData();
    // Copied in reverse: a model list of A, B, C is shown as C, B, A.
    cards_->reloadData({awards.rbegin(), awards.rend()}, true);
    text("num_award").setString(getLang("可领取的奖励：%s", awards.size()));
}

void AwardCenterViewLogic::showCard(ViewBaseLogic& card, const pb::AwardData& award) {
    const AwardText words = describeAward(award);
    card.text("title").setString(words.title);
    card.text("des").setString(words.description);
    card.text("time").setString(Time::formatSec(award.time(), Time::DateForm::YearToMinute));

    std::vector<Reward> rewards = toRewards(award.droplist());
    // Five rewards are cut to three, and two stay two: without the min, resize would add blank
    // ones.
    rewards.resize(std::min(rewards.size(), kIconsOnCard));
    showRewards(card.node("Panel_1"), rewards, {.align = RewardRowOptions::Align::Left, .names = false});
    card.onClick("btn_get", [this, id = award.id()] { claim(id); });
}

void AwardCenterViewLogic::claim(const std::optional<std::string>& id) {
    // Holds a copy of the id and not the screen, so it can still run once the screen is gone.
    const auto send = [id] { AwardCenterManager::get().claim(id); };
    // With several awards waiting, a single claim leaves the screen open for the rest. Claiming
    // the last one, or all, hands the sending to closeView.
    if (id && AwardCenterData::get().GetAwardNum() > 1) return send();
    closeView(send);
}

}  // namespace zorvy
