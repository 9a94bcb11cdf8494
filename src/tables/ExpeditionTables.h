// The design tables of the expedition. tools/generators/modes writes them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

inline constexpr int kExpeditionStages = 15;
/// Easy, normal and hard, which messages number from 1.
inline constexpr int kExpeditionDifficulties = 3;

/// The rules of a run, in one row.
struct ExpeditionBaseDataTemplate : Table<ExpeditionBaseDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::vector<int>, StageAward, refersTo("GiftDataTemplate", "id"));  ///< by stage, then by difficulty
    COLUMN(std::vector<int>, Hppercentage);
    COLUMN(std::vector<int>, Multiplier);  ///< of a battle's stars, by difficulty
    COLUMN(int, FreeChallenge);
    COLUMN(int, PaidChallenge);
    COLUMN(std::vector<int>, ChallengeCost);  ///< in diamonds, for the day's first, second... purchase
    COLUMN(int, ListLevel);
    COLUMN(int, MinLevel);
    COLUMN(std::vector<int>, OpenDate);  ///< year, month and day
    COLUMN(std::vector<int>, BattleScene);
};

/// The box after each odd stage.
struct ExpeditionTreasureTemplate : Table<ExpeditionTreasureTemplate> {
    COLUMN(int, Stageid);
    COLUMN(int, FreeChestNum);
    COLUMN(int, FreeChestDrop, refersTo("DropDataTemplate", "id"));
    COLUMN(int, BuyChestNum);
    COLUMN(int, BuyChestDrop, refersTo("DropDataTemplate", "id"));
    COLUMN(std::vector<int>, BuyChestCost);  ///< in diamonds, for the first, second... paid opening
    COLUMN(int, ChestQuality);               ///< 1 purple, 2 orange
    COLUMN(int, PreviewDropID, refersTo("DropDataTemplate", "id"));
};

enum class ExpeditionBuffType {
    None = 0,
    Attack = 1,
    Defence = 2,
    HitPoints = 3,
    Heal = 10,
    Repair = 100,
    Critical = 1001,
    Dodge = 1002,
    Toughness = 1003,
    Hit = 1004,
    Damage = 1005,
    DamageReduction = 1006,
};

/// What stars buy after an even stage.
struct ExpeditionBuffTemplate : Table<ExpeditionBuffTemplate> {
    COLUMN(int, Buffid);
    COLUMN(int, Group);
    COLUMN(std::string, BuffName);
    COLUMN(ExpeditionBuffType, BuffType);
    COLUMN(std::vector<int>, AttrID);  ///< the attribute; to heal or repair, how many ships may be picked
    COLUMN(int, AttrNum);              ///< in 1/10000
    COLUMN(int, Weight);
    COLUMN(std::string, Description);
    COLUMN(std::vector<std::string>, DesColor);  ///< one for each placeholder
    COLUMN(std::string, BUFFpic, picture("{}.png"));
    COLUMN(int, StarCost);
};

/// The three draws behind an offer of buffs.
struct ExpeditionBuffGroupTemplate : Table<ExpeditionBuffGroupTemplate> {
    COLUMN(int, Buffid);  ///< despite its name, the even stage
    COLUMN(std::vector<int>, GroupOne, refersTo("ExpeditionBuffTemplate"));
    COLUMN(std::vector<int>, GroupTwo, refersTo("ExpeditionBuffTemplate"));
    COLUMN(std::vector<int>, GroupThree, refersTo("ExpeditionBuffTemplate"));
    COLUMN(std::vector<int>, WeightOne);
    COLUMN(std::vector<int>, WeightTwo);
    COLUMN(std::vector<int>, WeightThree);
};

/// The columns of the matching tables, by stage and then by difficulty.
inline constexpr std::array<const char*, kExpeditionStages * kExpeditionDifficulties> kExpeditionMatchColumns{
    "EasyOne",     "NormalOne",     "HardOne",        "EasyTwo",      "NormalTwo",    "HardTwo",        "EasyThree",
    "NormalThree", "HardThree",     "EasyFour",       "NormalFour",   "HardFour",     "EasyFive",       "NormalFive",
    "HardFive",    "EasySix",       "NormalSix",      "HardSix",      "EasySeven",    "NormalSeven",    "HardSeven",
    "EasyEight",   "NormalEight",   "HardEight",      "EasyNine",     "NormalNine",   "HardNine",       "EasyTen",
    "NormalTen",   "HardTen",       "EasyEleven",     "NormalEleven", "HardEleven",   "EasyTwelve",     "NormalTwelve",
    "HardETwelve", "EasyThirteen",  "NormalThirteen", "HardThirteen", "EasyFourteen", "NormalFourteen", "HardFourteen",
    "EasyFifteen", "NormalFifteen", "HardFifteen"};

/// The server matches opponents by these, in the row of the player's place among all players.
template <class Row, class Cell>
struct ExpeditionMatchTable : Table<Row> {
    COLUMN(int, id);
    std::vector<Cell> cells = readCells();  ///< in the order of `kExpeditionMatchColumns`

private:
    std::vector<Cell> readCells() {
        std::vector<Cell> values;
        for (const char* column : kExpeditionMatchColumns)
            values.push_back(this->template readColumn<Cell>(column, {}));
        return values;
    }
};

struct ExpeditionDifficultyTemplate : ExpeditionMatchTable<ExpeditionDifficultyTemplate, int> {};
/// Each cell is an upper and a lower bound.
struct ExpeditionRandomRangeTemplate : ExpeditionMatchTable<ExpeditionRandomRangeTemplate, std::vector<int>> {};

}  // namespace zorvy
