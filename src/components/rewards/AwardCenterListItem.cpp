/*
 * Puts rewards into a screen's placeholder, either as one line or as a scrolling list of lines.
 * Both public functions end in the same cell class: showRewardLines() splits the rewards first and
 * hands a lone line to showRewardLine().
 */
#include "components/rewards/AwardCenterListItem.h"

#include "components/items/RewardRow.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {
namespace {
constexpr float kLineHeight = 164;
}  // namespace

AwardCenterListItem::AwardCenterListItem() : ViewBaseLogic("awardCenter/AwardCenter_ListItem") {}

void AwardCenterListItem::UpdateInfo(const std::vector<Reward>& rewards, int) {
    // The cell of a list cuts at five, so of 7 rewards it would show the first 5; showAll() has no
    // such limit.
    const auto shown = std::min<std::ptrdiff_t>(std::ssize(rewards), kLength);
    showAll({rewards.begin(), rewards.begin() + shown});
}

void AwardCenterListItem::showAll(const std::vector<Reward>& rewards) {
    showRewards(node("Panel_1"), rewards);
}

void showRewardLines(ViewBaseLogic& screen, std::string_view table, const std::vector<Reward>& rewards) {
    auto lines = inRowsOf(AwardCenterListItem::kLength, rewards);
    // Five rewards fit one line and need no list, while six make two lines.
    if (lines.size() == 1) return showRewardLine(screen, table, lines.front());
    // Each line is a cell of its own height, with the room between the lines inside it.
    const auto list =
        make<TableViewLogic<std::vector<Reward>, AwardCenterListItem>>(screen, table, ListSettings{.gap = 0});
    list->lineLength = [](int) { return kLineHeight; };
    list->reloadData(std::move(lines));
    // The local reference ends with this function, so the handler keeps its own to close the list
    // with.
    screen.whenClosed([list] { list->close(); });
}

void showRewardLine(ViewBaseLogic& screen, std::string_view table, const std::vector<Reward>& rewards) {
    const Ref<AwardCenterListItem> line = make<AwardCenterListItem>();
    screen.replaceWithLogicByName(table, *line);
    line->showAll(rewards);
}

}  // namespace zorvy
