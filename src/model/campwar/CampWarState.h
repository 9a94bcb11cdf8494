#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/camp_war.pb.h"

namespace zorvy {

/// One data message of a camp war, of either kind, with absent numbers and lists read as 0 and empty.
struct CampWarState {
    bool global = false;  ///< it came from the cross-server war
    int morale = 0;
    int score = 0;                       ///< the player's merit in this war
    std::int64_t cd = 0;                 ///< the server time at which the player may act again; 0: free
    int portid = 0;                      ///< the player's port; not above 0: not on the map
    std::vector<pb::CampData> camplist;  ///< the leading camp first; without a list, the camps 1, 2 and 3
    bool hasCampList = false;
    int moralelimit = 0;
    std::string starttime;  ///< "hour|minute|second" of today's start
    std::string endtime;
    std::vector<pb::CampBossData> bosslist;
    std::int64_t detecttime = 0;  ///< every garrison shows until then
    int bloodtimes = 0;           ///< attacks left that cost doubled morale
    int bloodbuytimes = 0;
    std::vector<int> countrybufflist;
    bool autoplay = false;
    bool openday = false;
    int lastwinnercamp = 0;
    int winning = 0;
    // Of the cross-server war only.
    int camp = 0;
    int globalid = 0;
    int clearcdtimes = 0;

    static CampWarState of(const pb::DseCampBattleData& data);
    static CampWarState of(const pb::DseGlobalCampBattleData& data);
};

}  // namespace zorvy
