#pragma once

#include <array>
#include <optional>
#include <vector>

#include "components/rewards/GeneralRewardNode.h"
#include "protocol/ranking.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// An entry of a ranking, with the phase or the kind of list that shows it.
struct FightRankEntry {
    pb::RankPlayer entry;
    int phase = 1;
    /// The mode of the full ranking's list, in which the arena's computer opponents are named.
    int mode = 0;
};

/// One row of the power contest's top ten.
class LA_FightRankNode : public ViewBaseLogic {
public:
    LA_FightRankNode();

    void UpdateInfo(const FightRankEntry& data, int index);
};

/// The rank and tier rewards of one phase of the power contest.
class LA_FightRankAward : public ViewBaseLogic {
public:
    explicit LA_FightRankAward(int phase);

private:
    void onOpen() override;
    void onSwitch(int tab);
    std::vector<GeneralRewardRow> rows() const;

    int phase_;
    int tab_ = 1;
    Ref<GeneralRewardHelper> list_;
};

/// The whole ranking of a phase, as the screen last received it.
class LA_FightRankBViewLogic : public ViewBaseLogic {
public:
    /// The kind is 1, 3 or 5 for power, stars and the arena.
    LA_FightRankBViewLogic(pb::DseRankList data, int kind, int pvp);

private:
    void onOpen() override;

    pb::DseRankList data_;
    int kind_;
    int pvp_;
};

/// The gift of an award box: a preview (mode 1), or what has just been claimed (mode 2).
class LA_FightRankReward : public ViewBaseLogic {
public:
    LA_FightRankReward(int mode, int giftId);

private:
    void onOpen() override;

    int mode_;
    int giftId_;
};

/// The power contest of a new server's first week: combat power, campaign stars and arena rank in turn.
class LA_FightRankViewLogic : public ViewBaseLogic {
public:
    LA_FightRankViewLogic();

    /// Seconds left of a phase; 0 or less once its deadline has passed.
    static std::int64_t hasTimeOut(int tab);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void switchView(int tab);
    void updatePanel(int tab);
    void startCountdown(int tab);
    void askRanking() const;
    void updateList(const pb::DseRankList& reply);
    void setAwardBar();
    void updateBoxState();
    void showBoxEffects(int box, bool shown);
    void onDrawAward(int box);
    void refreshEffect();
    void openArena() const;

    int curIdx_ = 1;
    std::optional<pb::DseRankList> allRankData_;
    Ref<TableViewLogic<FightRankEntry, LA_FightRankNode>> list_;
    std::array<std::vector<Ref<Node>>, 3> boxEffects_;
    int lastGlow_ = 0;
};

}  // namespace zorvy
