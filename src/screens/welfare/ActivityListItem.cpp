/*
 * Draws one rung of a gift ladder into a row. Every visible part is set from the rung on each
 * call, in both directions, so the same row can be filled again with another rung and keeps
 * nothing of the last one.
 */
#include "screens/welfare/ActivityListItem.h"

#include "components/items/RewardRow.h"
#include "model/activity/ActivityManager.h"

namespace zorvy {
namespace {

// Signed, so that it has the same type as `std::ssize` in the call of `std::min`.
constexpr std::ptrdiff_t kMostIcons = 4;

}  // namespace

ActivityListItem::ActivityListItem() : ViewBaseLogic("activity/Activity_ComNode") {}

void ActivityListItem::UpdateInfo(const RewardRung& rung, int) {
    text("txt_1").setString(rung.title);
    node("bg1").setVisible(rung.look != RewardRung::Look::LevelFrame);
    node("bg2").setVisible(rung.look == RewardRung::Look::LevelFrame);

    // The minimum keeps the end inside the list: six rewards show four, two show two.
    const std::vector<Reward> shown(rung.rewards.begin(),
                                    rung.rewards.begin() + std::min(std::ssize(rung.rewards), kMostIcons));
    const auto icons =
        showRewards(node("Panel_1"), shown, {.align = RewardRowOptions::Align::Left, .names = false, .gap = 8});
    for (std::size_t slot = 0; slot < icons.size(); ++slot) {
        icons[slot]->setAroundEffect(rung.look == RewardRung::Look::GlowingIcons &&
                                     ActivityManager::ItemNodeIsEffect(shown[slot].type, shown[slot].id));
    }

    Button& receive = button("btn_receive");
    onClick(receive, rung.claim);
    // A claimed rung swaps the button for the claimed mark, while one that is not yet due keeps
    // the button in view but disabled.
    receive.setVisible(rung.state != RewardRung::State::Claimed);
    receive.setEnabled(rung.state == RewardRung::State::Claimable);
    node("Sprite_yilingqu").setVisible(rung.state == RewardRung::State::Claimed);
}

}  // namespace zorvy
