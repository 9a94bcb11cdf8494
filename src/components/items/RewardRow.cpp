/*
 * Lays rewards out side by side in a node and scales them down together when they need more than
 * its width. Sizes are worked out first, then slots are made or hidden, then each icon is set up
 * and placed. The slots stay with the row and are used again at the next call, so repeated calls
 * do not pile up icons.
 */
#include "components/items/RewardRow.h"

namespace zorvy {
namespace {

constexpr float kDropInterval = .1f;
/// More than this cannot be told apart in any row, however many a server sends.
constexpr std::size_t kMostIcons = 16;

struct RowSlots : Object {
    std::vector<Ref<Node>> slots;
};

}  // namespace

std::vector<Ref<Comp_ItemIconNode>> showRewards(Node& row, const std::vector<Reward>& rewards,
                                                const RewardRowOptions& options) {
    const int count = static_cast<int>(std::min(rewards.size(), kMostIcons));
    const Size room = row.getContentSize();
    const float aspect = options.names ? Comp_ItemIconNode::kSize.width / Comp_ItemIconNode::kSize.height : 1;
    const Size size{room.height * aspect, room.height};
    // A pitch of 100 with icons 120 wide gives a gap of -20, so they overlap.
    const float gap = options.pitch > 0 ? options.pitch - size.width : options.gap;
    // There is one gap fewer than icons: three of 120 with gaps of 12 take 3 * 132 - 12 = 384.
    const auto lengthOf = [&](int icons) { return icons * (size.width + gap) - gap; };
    const float wanted = lengthOf(count);
    const float planned = lengthOf(std::max(count, options.slots));
    const float scale = planned > room.width && room.width > 0 ? room.width / planned : 1;
    // Centring goes by the icons really shown, not by the slots planned for: two icons stand in
    // the middle of a row that is scaled for five.
    const float left = options.align == RewardRowOptions::Align::Center ? (room.width - wanted * scale) / 2 : 0;

    std::vector<Ref<Node>>& slots = row.component<RowSlots>().slots;
    while (std::ssize(slots) < count) slots.emplace_back(row.add());
    for (int i = 0; i < std::ssize(slots); ++i) slots[i]->setVisible(i < count);

    std::vector<Ref<Comp_ItemIconNode>> icons;
    for (int i = 0; i < count; ++i) {
        Node& slot = *slots[i];
        slot.setContentSize(size);
        slot.setAnchorPoint({0, .5f});
        slot.setScale(scale);
        slot.setPosition({left + i * (size.width + gap) * scale, room.height / 2});
        Comp_ItemIconNode& icon = itemIcon(slot);
        icon.setAllowClick(options.allowClick);
        // The wording has to be set before UpdateInfo, which is when it takes effect.
        icon.setCountWording(options.wording);
        icon.UpdateInfo(rewards[i]);
        if (options.dropIn) icon.playItemIn(kDropInterval * (i + 1));
        icons.emplace_back(icon);
    }
    return icons;
}

std::vector<std::vector<Reward>> inRowsOf(int length, const std::vector<Reward>& rewards) {
    std::vector<std::vector<Reward>> rows;
    for (const Reward& reward : rewards) {
        // Ten rewards in rows of 4 give 4, 4 and 2. A length of 0 or less gives each reward a row
        // of its own.
        if (rows.empty() || std::ssize(rows.back()) >= length) rows.emplace_back();
        rows.back().push_back(reward);
    }
    return rows;
}

}  // namespace zorvy
