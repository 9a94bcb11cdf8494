// The design tables of the player's own progress: levels, military ranks and portrait frames.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// What each player level allows and pays.
struct LevelDataTemplate : Table<LevelDataTemplate> {
    COLUMN(int, level);
    COLUMN(int, exp);     ///< fills this level
    COLUMN(int, posNum);  ///< open battle positions; never falls
    COLUMN(int, tankNumLimit);
    COLUMN(int, tankLevelLimit);
    COLUMN(int, captainLevelLimit);
    COLUMN(int, partLevelLimit);
    COLUMN(int, scienceLevelLimit);
    COLUMN(int, medalLevelLimit);
    COLUMN(int, crewLevelLimit);
    COLUMN(int, medalNumLimit);                             ///< open medal slots of a ship
    COLUMN(int, goldsupply);                                ///< gold of one gold supply
    COLUMN(int, oilRestore);                                ///< oil granted on completing this level
    COLUMN(std::vector<std::string>, desc);                 ///< what this level opens
    COLUMN(std::vector<std::string>, desc_img, picture());  ///< parallel to `desc`
    COLUMN(int, contest);                                   ///< gold factor of the knockout, in 1/10000
    COLUMN(int, orerob_cost);                               ///< base of the gold island's search cost
    COLUMN(int, oilLimitAdd);
    COLUMN(int, nextFunction, refersTo("LevelDataTemplate"));  ///< the next level that opens something
    COLUMN(int, guildBattleGold);                              ///< factor of guild-battle awards, in 1/10000
    COLUMN(int, ActivenessGold_1);
    COLUMN(int, ActivenessGold_2);
    COLUMN(int, weaponrygold);

    /// The places of a battle line: eight on the field, then two reserves.
    static constexpr int kFieldPlaces = 8;
    static constexpr int kPlaces = 10;
    /// The first reserve opens early, so that a new player learns of it; the rest open as `posNum` grows.
    static constexpr int kFirstReserveLevel = 21;

    /// Whether a player of this level may put a ship in a place of the battle line, counted from 0.
    bool opensPlace(int place) const {
        if (place == kFieldPlaces && level >= kFirstReserveLevel) return true;
        return place >= 0 && place < posNum;
    }
    /// The places a player of this level may fill.
    int openPlaces() const {
        int open = 0;
        for (int place = 0; place < kPlaces; ++place) open += opensPlace(place) ? 1 : 0;
        return open;
    }
    /// The level that opens a place, or 0 if none does.
    static int levelOpening(int place) {
        for (const LevelDataTemplate& row : all()) {
            if (row.opensPlace(place)) return row.level;
        }
        return 0;
    }
};

struct MilitaryRankTemplate : Table<MilitaryRankTemplate> {
    COLUMN(int, index);
    COLUMN(int, nextrank, refersTo("MilitaryRankTemplate"));
    COLUMN(std::string, name);
    COLUMN(std::string, picture);  ///< unused, like the next two: rank pictures are named by number
    COLUMN(std::string, pic_ch);
    COLUMN(std::string, pic_ch_s);
    COLUMN(int, honour);  ///< needed, with `gold`, to be promoted into this rank
    COLUMN(int, gold);
    COLUMN(int, diamond);  ///< the daily reward
    COLUMN(int, quality);  ///< colour group of the name
    COLUMN(std::vector<int>, privilege, refersTo("MilitaryRightsTemplate"));
};

/// What a privilege of a military rank raises.
enum class MilitaryRight {
    NormalStageExp = 1,
    NormalStageGold = 2,
    EliteStageExp = 3,
    QuizGold = 4,
    SupplyGold = 5,
    DailyOil = 6,
    CampWarUnitCap = 7,
    CampWarEnemyLoss = 8,
    CampWarOwnLoss = 9,
    FleetHp = 10,
};

struct MilitaryRightsTemplate : Table<MilitaryRightsTemplate> {
    COLUMN(int, id);
    COLUMN(MilitaryRight, righttype);
    COLUMN(int, numtype);  ///< 1: `num` is in 1/10000; 2: a plain amount
    COLUMN(int, num);
    COLUMN(std::string, rightname);  ///< with "%s" where the value goes
    COLUMN(std::string, colortxt);   ///< the value as shown
    COLUMN(std::vector<std::string>, color);

    /// What fills the placeholder of `rightname`: the value with its sign.
    std::string shownValue() const { return colortxt.starts_with('-') ? colortxt : "+" + colortxt; }
};

/// The features that the home screen announces, in their order of opening.
struct NextFunctionTemplate : Table<NextFunctionTemplate> {
    COLUMN(int, ID);
    COLUMN(int, level);
    COLUMN(std::string, desc);                 ///< for the hint button
    COLUMN(std::vector<std::string>, desc_2);  ///< one or two feature names
    COLUMN(std::vector<std::string>, desc_img, picture());
    COLUMN(std::vector<std::string>, desc_function);
};

/// How a portrait frame is unlocked; also the number under which the frame is worn.
enum class HeadFrameUnlock { Always = 0, VipLevel = 1, ArenaChampion = 2, CampWarMerit = 3, GlobalArenaGrade = 4 };

struct HeadFrameTemplate : Table<HeadFrameTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, frame_name);
    COLUMN(std::string, frame_unlock);
    COLUMN(std::string, frame_pic);
    COLUMN(HeadFrameUnlock, type);
    COLUMN(int, number);  ///< the threshold of `type`
};

/// A compensation gift for every tenth level.
struct LevelCompenTemplate : Table<LevelCompenTemplate> {
    COLUMN(int, id);  ///< a player level
    COLUMN(int, awardcenterID);
    COLUMN(int, giftID, refersTo("GiftDataTemplate", "id"));
};

}  // namespace zorvy
