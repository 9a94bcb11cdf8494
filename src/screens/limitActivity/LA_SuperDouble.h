#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "components/activity/LimitActivityScroeProgress.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/ranking.pb.h"
#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class Comp_ItemIconNode;

/// What a pull of the three reels comes to: symbols of one kind multiply their amounts.
struct SlotSpin {
    struct Symbol {
        Reward reward;
        int factor = 0;  ///< 0 when it takes no part in the match
        std::int64_t shown() const { return factor > 0 ? reward.count * factor : reward.count; }
    };
    std::vector<Symbol> symbols;
    int matchedCount = 1;
    RewardKind matchedType = RewardKind::None;
    int factor = 0;  ///< 2, 6 or 30; 0 without a match
};

/// Two of a kind double, three of a kind give six times, three equal amounts of a kind thirty times. Only the kind
/// is compared, never the item.
SlotSpin matchSpin(const std::vector<Reward>& symbols);

/// The three reels of the slot machine, side by side in the clipping panel.
class CompSlotBase {
public:
    explicit CompSlotBase(ViewBaseLogic& screen);

    /// Shows the symbols, bare (the picture alone) or full (with name and count).
    void reset(const std::array<Reward, 3>& symbols, bool bare);
    void start(const std::array<Reward, 3>& symbols, const std::function<void()>& done);
    Comp_ItemIconNode& reel(int index) { return *reels_[index]; }

private:
    std::array<Comp_ItemIconNode*, 3> reels_{};
};

/// A row of the slot machine's ranking. The player's own row is the one at the player's rank in the screen's last
/// ranking.
class LA_SuperDoubleNode : public ViewBaseLogic {
public:
    explicit LA_SuperDoubleNode(const int* ownRank);

    void UpdateInfo(const pb::RankPlayer& row, int index);

private:
    const int* ownRank_;
    std::string rankFormat_;
};

/// The slot machine: a normal pull for a free spin or 125 diamonds, ten of them for 1250, or an advanced pull for
/// 1250. The server picks the three symbols; the score fills a bar and ranks the player.
class LA_SuperDouble : public ViewBaseLogic {
public:
    static constexpr int kNormalCost = 125;
    static constexpr int kAdvancedCost = 1250;
    static constexpr int kTenCost = 10 * kNormalCost;
    enum Kind { kNormal = 0, kAdvanced = 1, kTen = 2 };

    LA_SuperDouble();

    /// Ten-pull mode, which lasts until the client stops.
    static bool& tenMode();

    void normalSpin();
    void advancedSpin();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void roll();
    void spin(int kind);
    void setIdle(bool on);
    void onState(const pb::DseSlotMachineData& state);
    void onSpin(const pb::DseSlotMachine& reply);
    void onRank(const pb::DseRankList& reply);
    void showFree();
    void showTenMode();
    void startSparkles();
    void startLines();
    void sendRanking();

    int freeTimes_ = 0;
    /// The pull last sent, which a reply that does not name its own is about.
    int kindAsked_ = 0;
    int ownRank_ = 0;
    std::optional<CompSlotBase> reels_;
    std::optional<LimitActivityScroeProgress> scoreBar_;
    Ref<TableViewLogic<pb::RankPlayer, LA_SuperDoubleNode>> ranking_;
    std::string scoreFormat_;
    std::string rankFormat_;
    std::string freeFormat_;
    TimerId idle_{};
    TimerId rearm_{};
    TimerId pendingSend_{};
    int lastSparkle_ = 0;
    int nextLine_ = 2;
};

}  // namespace zorvy
