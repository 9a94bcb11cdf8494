#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "protocol/ranking.pb.h"
#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/PropgressBarForHP.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

struct ArmygroupBossGiftTemplate;

/// The three bosses, which of them the guild's level opens, and the officers' way to open one.
class GuildBossChooseViewLogic : public ViewBaseLogic {
public:
    GuildBossChooseViewLogic();
    void refresh();
    int tickedBoss() const { return ticked_; }
    /// The toast that refuses opening a boss, or empty.
    static std::string openRefusal();

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    void tick(int boss);

    int ticked_ = 1;
    std::string desFormat_;
    std::string openFormat_;
    std::string leftFormat_;
    float desY_ = 0;
};

/// Easy, normal or hard for the boss that was ticked; confirming opens it.
class GuildBossDifficultyViewLogic : public ViewBaseLogic {
public:
    /// The text that describes a difficulty.
    static std::string description(int difficulty);

    explicit GuildBossDifficultyViewLogic(int boss);
    int difficulty() const { return difficulty_; }

protected:
    void onOpen() override;

private:
    void choose(int difficulty);

    int boss_;
    int difficulty_ = 2;
};

/// One place of the boss's damage ranking, or an empty row.
class GuildBossDamageRow : public ViewBaseLogic {
public:
    GuildBossDamageRow();
    void UpdateInfo(const pb::RankPlayer* player, int position);
};

/// Where the members fight the running boss.
class GuildBossAttackViewLogic : public ViewBaseLogic {
public:
    static constexpr int kRows = 10;

    GuildBossAttackViewLogic();
    void refresh();
    /// The name of a difficulty, from 1.
    static std::string difficultyName(int difficulty);

protected:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

private:
    void fight();
    void tickCountdown();
    void tickWindow();

    std::string timeFormat_;
    std::string attemptsFormat_;
    std::string rankFormat_;
    std::string hurtFormat_;
    std::string buffFormat_;
    std::string difficultyFormat_;
    /// The fight button's picture in the layout, which it shows again once it may fight after being greyed.
    std::string fightPicture_;
    std::vector<Ref<GuildBossDamageRow>> rows_;
    PropgressBarForHP hp_;
    bool blinking_ = false;
    bool glowing_ = false;
};

/// Over the attack screen once the boss has fallen: who sank it and the first three.
class GuildBossEndViewLogic : public ViewBaseLogic {
public:
    GuildBossEndViewLogic();
    void fill();

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    void leave();

    std::string killerFormat_;
    std::string rankFormat_;
    std::string hitFormat_;
    std::vector<Ref<GuildBossDamageRow>> rows_;
};

/// A line of the reward preview: the kill, the speed kill, or a range of places.
struct GuildBossRewardLine {
    enum class Kind { Kill, SpeedKill, Rank };
    Kind kind = Kind::Rank;
    int giftid = 0;
    const ArmygroupBossGiftTemplate* row = nullptr;
};

class GuildBossAwardNodeView : public ViewBaseLogic {
public:
    static constexpr int kSlots = 5;

    GuildBossAwardNodeView();
    void UpdateInfo(const GuildBossRewardLine& line, int index = 0);
    /// The rewards of a line as they are shown, scaled for the guild's level where a rank line is.
    static std::vector<Reward> rewardsOf(const GuildBossRewardLine& line, int boss);
    /// Rounds a scaled count down as the kind is counted.
    static std::int64_t roundDown(RewardKind kind, double count);
    /// Whether the count badge shows beside the name line, which writes the amount of some currencies.
    static bool showsBadge(const Reward& reward);

protected:
    void onOpen() override;

private:
    std::string groupFormat_;
};

/// What each boss at each difficulty pays.
class GuildBossAwardViewLogic : public ViewBaseLogic {
public:
    GuildBossAwardViewLogic();
    static std::vector<GuildBossRewardLine> linesOf(int boss, int difficulty);
    static int selectedBoss();

protected:
    void onOpen() override;
    void onClose() override;

private:
    void select(int boss, int difficulty);

    int boss_ = 1;
    int difficulty_ = 1;
    Ref<TableViewLogic<GuildBossRewardLine, GuildBossAwardNodeView>> list_;
};

class GuildBossRankNodeViewLogic : public ViewBaseLogic {
public:
    GuildBossRankNodeViewLogic();
    void UpdateInfo(const pb::RankPlayer& player, int index = 0);
};

/// The boss's damage ranking from the server's rankings.
class GuildBossRankViewLogic : public ViewBaseLogic {
public:
    GuildBossRankViewLogic();

protected:
    void initNetListener() override;
    void onOpen() override;

private:
    Ref<TableViewLogic<pb::RankPlayer, GuildBossRankNodeViewLogic>> list_;
};

}  // namespace zorvy
