// The design tables of the activities that set goals, and of their schedule.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// The stages of the limited challenge, in the order in which they are cleared.
struct LimitFightTemplate : Table<LimitFightTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, type);
    COLUMN(int, stageId, refersTo("StageDataTemplate"));  ///< the normal stage to clear
    COLUMN(int, reward, refersTo("GiftDataTemplate", "id"));
};

/// The award tiers of the power contest.
struct LimitRankPointsAwardTemplate : Table<LimitRankPointsAwardTemplate> {
    COLUMN(int, id);
    COLUMN(int, rankType);  ///< 1 power, 2 campaign stars, 3 arena
    COLUMN(int, count);     ///< the least power or stars, or the worst arena rank
    COLUMN(int, gift, refersTo("GiftDataTemplate", "id"));
    COLUMN(std::string, data);  ///< a date: servers that opened before row 1's have no contest
};

/// The rank rewards of the power contest: ten rows a phase, ranks 1 to 10 in id order.
struct LimitRankRankAwardTemplate : Table<LimitRankRankAwardTemplate> {
    COLUMN(int, id);
    COLUMN(int, rankType);  ///< 1 power, 2 campaign stars, 3 arena
    COLUMN(int, rank);
    COLUMN(int, gift, refersTo("GiftDataTemplate", "id"));
    COLUMN(std::string, data);
};

/// The super-exchange points that each kind of agent earns.
struct ActivityEngineerScoreTemplate : Table<ActivityEngineerScoreTemplate> {
    COLUMN(int, id);
    COLUMN(int, spyid, refersTo("EngineerDataTemplate"));
    COLUMN(int, score);
};

/// The server's mail for each place of the daily quiz.
struct QuestionRankTemplate : Table<QuestionRankTemplate> {
    COLUMN(int, id);
    COLUMN(int, mail);
};

/// A schedule of the server's function switches, as a designer writes it.
template <class Row>
struct SwitchScheduleTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(bool, enable);
    COLUMN(int, group);
    COLUMN(std::string, starttime);
    COLUMN(std::string, endtime);
    COLUMN(int, version);
    COLUMN(std::string, weekday);
    COLUMN(std::string, channel);
    COLUMN(std::string, region);
    COLUMN(std::string, plat);
    COLUMN(std::vector<std::string>, param);
    COLUMN(std::vector<std::string>, desc);  ///< parallel: what each parameter means
};

/// An earlier schedule.
struct FuncswiTemplate : SwitchScheduleTable<FuncswiTemplate> {};

/// The client's own copy of the schedule. Which activities are open comes from the server alone; only the
/// follow-for-gift notice reads a row of it, for its gift.
struct FuncswitchTemplate : SwitchScheduleTable<FuncswitchTemplate> {};

}  // namespace zorvy
