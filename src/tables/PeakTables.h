// The design tables of the cross-server peak tournament: its settings, its calendar, its prize list and the two
// kinds of worship.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// One row, id 1. Most columns are the server's; the client reads the switch, the audition's loss limits, the
/// support's price and prizes, and the factor of the champion's supporters.
struct PeakArenaBaseDataTemplate : Table<PeakArenaBaseDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, reqLevel);
    COLUMN(int, beginDay);
    COLUMN(std::vector<std::string>, sever_num);
    COLUMN(std::vector<std::string>, world_num);
    COLUMN(int, needTime);
    COLUMN(int, roundCD);
    COLUMN(int, enable);          ///< 1 opens the tournament's entry
    COLUMN(int, sever_audition);  ///< losses that end the group's audition
    COLUMN(int, sever_32into16);
    COLUMN(int, sever_16into8);
    COLUMN(int, sever_8into4);
    COLUMN(int, sever_4into2);
    COLUMN(int, sever_2into1);
    COLUMN(int, all_audition);  ///< losses that end the all-server audition
    COLUMN(int, all_32into16);
    COLUMN(int, all_16into8);
    COLUMN(int, all_8into4);
    COLUMN(int, all_4into2);
    COLUMN(int, all_2into1);
    COLUMN(int, promotenum);
    COLUMN(int, worshipPercent);  ///< the champion's supporters are shown times this / 10000
    COLUMN(int, predictioncash);  ///< gold, despite the name
    COLUMN(int, sever_predictionsuccess, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, sever_predictionloss, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, all_predictionsuccess, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, all_predictionloss, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, championgift, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, lastsever);
};

/// One row a period, keyed by its number. Times are dates of the server's zone.
struct PeakArenaStarDayTemplate : Table<PeakArenaStarDayTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, desc);
    COLUMN(std::string, matchTime);
    COLUMN(std::string, entrystarTime);
    COLUMN(std::string, entryendTime);
    COLUMN(std::string, sever_auditionTime);
    COLUMN(std::string, sever_groupTime);
    COLUMN(std::string, sever_32into16_star);
    COLUMN(std::string, sever_32into16_end);
    COLUMN(std::string, sever_16into8_star);
    COLUMN(std::string, sever_16into8_end);
    COLUMN(std::string, sever_8into4_star);
    COLUMN(std::string, sever_8into4_end);
    COLUMN(std::string, sever_4into2_star);
    COLUMN(std::string, sever_4into2_end);
    COLUMN(std::string, sever_2into1_star);
    COLUMN(std::string, sever_2into1_end);
    COLUMN(std::string, all_auditionTime_1);
    COLUMN(std::string, all_auditionTime_2);
    COLUMN(std::string, all_groupTime);
    COLUMN(std::string, all_32into16_star);
    COLUMN(std::string, all_32into16_end);
    COLUMN(std::string, all_16into8_star);
    COLUMN(std::string, all_16into8_end);
    COLUMN(std::string, all_8into4_star);
    COLUMN(std::string, all_8into4_end);
    COLUMN(std::string, all_4into2_star);
    COLUMN(std::string, all_4into2_end);
    COLUMN(std::string, all_2into1_star);
    COLUMN(std::string, all_2into1_end);
    COLUMN(std::string, worshipTime);
};

/// The prize list: each placing of one half and its gift.
struct PeakArenaAwarShowTemplate : Table<PeakArenaAwarShowTemplate> {
    COLUMN(int, id);
    COLUMN(int, type);  ///< 1 the group's half, 2 the all-server half
    COLUMN(std::string, dest);
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));
};

/// The two kinds of worship of the champion, sent as the request's `type`.
struct PeakArenaWorshipTemplate : Table<PeakArenaWorshipTemplate> {
    COLUMN(int, id);
    COLUMN(int, costType);
    COLUMN(int, costValue);  ///< diamonds
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));
};

}  // namespace zorvy
