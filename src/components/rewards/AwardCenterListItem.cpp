#include "components/rewards/AwardCenterListItem.h"

#include "components/items/RewardRow.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {
namespace {
constexpr float kLineHeight = 164;
}  // namespace

AwardCenterListItem::AwardCenterListItem() : ViewBaseLogic("awardCenter/AwardCenter_ListItem") {}

void AwardCenterListItem::UpdateInfo(const std::vector<Reward>& rewards, int) {
    const auto shown = std::min<std::ptrdiff_t>(std::ssize(rewards), kLength);
    showRewards(node("Panel_1"), {rewards.begin(), rewards.begin() + shown});
}

void showRewardLines(ViewBaseLogic& screen, std::string_view table, const std::vector<Reward>& rewards) {
    auto lines = inRowsOf(AwardCenterListItem::kLength, rewards);
    if (lines.size() == 1) {
        const Ref<AwardCenterListItem> line = make<AwardCenterListItem>();
        screen.replaceWithLogicByName(table, *line);
        line->UpdateInfo(lines.front());
        return;
    }
    // Each line is a cell of its own height, with the room between the lines inside it.
    const auto list =
        make<TableViewLogic<std::vector<Reward>, AwardCenterListItem>>(screen, table, ListSettings{.gap = 0});
    list->lineLength = [](int) { return kLineHeight; };
    list->reloadData(std::move(lines));
    screen.whenClosed([list] { list->close(); });
}

}  // namespace zorvy
