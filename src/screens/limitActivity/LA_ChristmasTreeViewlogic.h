#pragma once

#include <string>
#include <vector>

#include "protocol/activity_luck.pb.h"
#include "tables/LuckActivityTables.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class FuncSwitchData;
}

namespace zorvy {

class LA_WolfCaveRewardMoreLogic;

/// The wishes' settings. The record's parameters replace them when there are at least seven, and then stay for the
/// rest of the run; the tree itself is chosen afresh at each opening.
struct WishSettings {
    int variant = 1;
    int counts[3] = {1, 10, 50};
    int costs[3] = {100, 1000, 4500};
    int freeMax = 3;
    int dropGroup = 61501;

    static WishSettings& get();
    /// Applies the record's parameters, as the opening does.
    void apply(const std::vector<std::string>& fields);
};

/// A prize of the ladder as the screen shows it.
struct WishPrize {
    WishingTreePrizeTemplate row;
    bool claimed = false;
    bool claimable = false;
};

/// Which prizes the mask marks as claimed: bit `index` - 1, read unsigned.
bool isPrizeClaimed(std::uint32_t mask, int index);

/// A prize of the ladder, claimed with the record id that it was made with.
class LA_ChristmasTreeNode : public ViewBaseLogic {
public:
    LA_ChristmasTreeNode(int funcId, const int* score);

    void UpdateInfo(const WishPrize& prize, int index);

private:
    int funcId_;
    const int* score_;
    std::string pointsFormat_;
};

/// The wishing tree: wishes of one, ten or fifty, the first few single ones free each day, and a ladder of prizes
/// for the points they earn.
class LA_ChristmasTreeViewlogic : public ViewBaseLogic {
public:
    static constexpr int kFallbackId = 38;

    LA_ChristmasTreeViewlogic();

    /// The open record's id, or the fixed one.
    static int getCurActivityID();
    static std::vector<std::string> getCurActivityParam();

private:
    enum Size { kOne, kTen, kFifty };

    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void wish(Size size);
    void sendWish(int type);
    void onData(const pb::DseWishingTreeDataRes& data);
    void onWish(const pb::DseWishingTreeDropRes& reply);
    void onPrize(const pb::DseWishingTreePrizeRes& reply);
    void redraw();
    void showPrice();
    void showTimeLeft();
    void stopTimers();
    void decorate();
    void sparkle();

    int funcId_ = kFallbackId;
    int _score = 0;
    std::uint32_t claimedMask_ = 0;
    std::int64_t endTime_ = 0;
    std::int64_t shownSecond_ = 0;
    std::string pointsFormat_;
    std::string leftFormat_;
    bool countdownMade_ = false;
    double lastWish_ = -1;
    std::vector<WishPrize> prizes_;
    Ref<TableViewLogic<WishPrize, LA_ChristmasTreeNode>> list_;
    Weak<LA_WolfCaveRewardMoreLogic> many_;
    /// The wish option last sent, which a reply that does not name its own is about.
    int wishAsked_ = 0;
    /// A wish has been asked and not yet answered.
    bool wishPending_ = false;
    /// The server has told the free wishes used while the last wish waited for its answer: its count holds the wish.
    bool countToldSinceWish_ = false;
    TimerId clock_{};
};

}  // namespace zorvy
