/*
 * Shows the results of several draws in one popup that can take new lists while it stands open.
 * `show` opens it or hands the list to the open one, and a `RewardMoreViewData` event brings a
 * list in the same way. The first list and the later ones go through `UpdateInfo`, which announces
 * the result and reloads the table. The mode, fixed at construction, decides the buttons, the
 * texts and whether icons can be tapped.
 */
#include "components/rewards/LA_WolfCaveRewardMoreLogic.h"

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/events/MenuEvents.h"

namespace zorvy {
namespace {

constexpr int kRowLength = 5;
// Icons of a row stand 130 apart, 120 wide with 10 between, and five fill the row.
constexpr float kIconGap = 10;
constexpr int kFiftyDraws = 50;
constexpr int kFiftyDrawsPrice = 3750;

struct OpenRewardMore : Service<OpenRewardMore> {
    Weak<LA_WolfCaveRewardMoreLogic> popup;
};

}  // namespace

LA_WolfCaveRewardMoreLogic::LA_WolfCaveRewardMoreLogic(const route::RewardMore& result)
    : DrawResultViewLogic("limitActivity/LimitActivity_killwolfReward2Layer", result.again),
      first_(result.list),
      mode_(result.mode),
      closeViewCB_(result.closeViewCB) {}

void LA_WolfCaveRewardMoreLogic::show(const route::RewardMore& result) {
    auto& popup = OpenRewardMore::get().popup;
    // A popup that is on its way out cannot take the list, so another is opened. An open one takes
    // over the list alone and keeps its mode and callbacks.
    if (popup && popup->isOpen() && !popup->isExiting()) return popup->UpdateInfo(result.list);
    popup = openScreen<LA_WolfCaveRewardMoreLogic>(result);
}

void LA_WolfCaveRewardMoreLogic::initEventListener() {
    registerEventListener<event::RewardMoreViewData>([this](const event::RewardMoreViewData& data) {
        if (data.list) UpdateInfo(*data.list);
    });
}

void LA_WolfCaveRewardMoreLogic::onOpen() {
    // Drawing again does not close the popup, so that the next list can arrive in it.
    const auto drawAgain = [this] {
        if (again_.cbL) again_.cbL();
    };
    // In `ResultOnly` mode `onClose` runs `cbR` itself, whichever way the popup closes, so the
    // request carries none.
    const auto confirm = [this] { closeView(mode_ == Mode::ResultOnly ? CloseRequest() : CloseRequest(again_.cbR)); };
    showButtons(mode_ != Mode::ResultOnly, drawAgain, confirm);
    if (mode_ == Mode::FiftyDraws) {
        text("txt_again").setString(getLang("击沉%d艘", kFiftyDraws));
        text("txt_cost").setString(std::to_string(kFiftyDrawsPrice));
    }
    rows_ = make<TableViewLogic<std::vector<Reward>>>(
        *this, "list", "awardCenter/GiftCenter_ListItem",
        [this](ViewBaseLogic& cell, const std::vector<Reward>& rewards, int) { fillRow(cell, rewards); },
        ListSettings{.emptyNote = "txt_empty"});
    // The table must exist by now, since `UpdateInfo` reloads it.
    UpdateInfo(first_);
}

void LA_WolfCaveRewardMoreLogic::UpdateInfo(const std::vector<Reward>& list) {
    announceResult();
    rows_->reloadData(inRowsOf(kRowLength, list));
}

void LA_WolfCaveRewardMoreLogic::fillRow(ViewBaseLogic& cell, const std::vector<Reward>& rewards) const {
    const auto icons =
        showRewards(cell.node("Panel_1"), rewards,
                    {.align = RewardRowOptions::Align::Left, .allowClick = mode_ == Mode::ResultOnly, .gap = kIconGap});
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (rewards[i].type == RewardKind::TankPiece) icons[i]->setAroundEffect(true);
    }
}

void LA_WolfCaveRewardMoreLogic::onClose() {
    // The member is emptied before the call, so a second close from inside the callback cannot run
    // it again.
    if (const auto closed = std::exchange(closeViewCB_, {})) closed();
    if (mode_ == Mode::ResultOnly && again_.cbR) again_.cbR();
}

}  // namespace zorvy
