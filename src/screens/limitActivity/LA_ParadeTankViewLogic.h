#pragma once

#include <optional>
#include <string>
#include <vector>

#include "components/activity/LimitActivityScroeProgress.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/ranking.pb.h"
#include "tables/LuckActivityTables.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The formations of the set that the record names, in their order.
std::vector<const ParadeTankTemplate*> paradeFormations(int kind);
/// Flowers presented to the formation so far; 0 when the state does not list it.
int paradePresented(const pb::DseParadeData& state, int formation);
/// Flowers that may still be presented, or nothing for a formation without a limit.
std::optional<int> paradeRemaining(const pb::DseParadeData& state, const ParadeTankTemplate& formation);
/// Where the index lands after a step, counting from 1 and wrapping round.
int wrapParadeIndex(int index, int count);

/// A row of the parade's ranking.
class LA_ParadeTankRankNodeViewLogic : public ViewBaseLogic {
public:
    LA_ParadeTankRankNodeViewLogic();

    void UpdateInfo(const pb::RankPlayer& row, int index);
};

/// Flowers for a formation: once, free while free ones last or for diamonds, or ten times for diamonds.
class LA_ParadeTankFlowerViewLogic : public ViewBaseLogic {
public:
    LA_ParadeTankFlowerViewLogic(std::vector<const ParadeTankTemplate*> formations, int index);

    void presentOnce();
    void presentTen();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void show();
    void onPresent(const pb::DseParade& reply);

    std::vector<const ParadeTankTemplate*> formations_;
    int index_;
    /// The present last sent, which a reply that does not name its kind is about.
    int presentAsked_ = 0;
    std::string leftFormat_;
    std::string desFormat_;
    std::string btnFormat_;
    std::string freeFormat_;
};

/// Every formation of the set as a ship's icon, four to a row.
class LA_ParadeTankChooseViewLogic : public ViewBaseLogic {
public:
    explicit LA_ParadeTankChooseViewLogic(std::vector<const ParadeTankTemplate*> formations);

private:
    void onOpen() override;
    void onClose() override;

    std::vector<const ParadeTankTemplate*> formations_;
    Ref<TableViewLogicBase> rows_;
};

/// The ship parade: formations of five ships sail across the sea in turn, and the player presents flowers to them.
class LA_ParadeTankViewLogic : public ViewBaseLogic {
public:
    static constexpr int kShips = 5;

    LA_ParadeTankViewLogic();

    /// The costs of one and of ten flowers, from the record.
    static int costOfOne();
    static int costOfTen();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void refresh();
    void showFormation();
    void changeFormation(int step);
    void onRank(const pb::DseRankList& reply);
    void openFlowers(int index);

    std::vector<const ParadeTankTemplate*> formations_;
    int current_ = 1;
    bool flowersOpen_ = false;
    bool sailing_ = false;
    Vec2 start_;
    Vec2 end_;
    std::string leftFormat_;
    std::string btnFormat_;
    std::string scoreFormat_;
    std::string rankFormat_;
    std::optional<LimitActivityScroeProgress> scoreBar_;
    Ref<TableViewLogic<pb::RankPlayer, LA_ParadeTankRankNodeViewLogic>> ranking_;
    std::vector<Ref<ViewBaseLogic>> wakes_;
};

}  // namespace zorvy
