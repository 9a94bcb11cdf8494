#pragma once

#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/escort.pb.h"
#include "tables/Reward.h"

namespace zorvy {

/// The armament escort, as far as battles and reports need it. MailData keeps the reports.
class EscortData : public Model<EscortData> {
public:
    /// A convoy with an assistant is robbed in two battles.
    struct NextBattle {
        bool isNext = false;
        bool isInit = true;  ///< the battle needs a scene of its own
        std::string uid = "0";
    };

    void init();

    /// Starts robbing that player's convoy.
    void send(const std::string& uid);
    const NextBattle& getNextBattle() const { return next_; }
    void setNextBattle(bool isNext, bool isInit, const std::string& uid) { next_ = {isNext, isInit, uid}; }
    /// What the last robbery won.
    const std::vector<Reward>& getBattleResultData() const { return loot_; }

    const pb::DseEscortData& getOwnEscort() const { return own_; }
    int getUnreadmail() const { return unreadmail_; }
    void setUnreadmail(int count) { unreadmail_ = count; }

private:
    void onDseEscortBattle(const pb::DseEscortBattle& reply);

    pb::DseEscortData own_;
    std::string targetUid_;
    NextBattle next_;
    std::vector<Reward> loot_;
    int unreadmail_ = 0;
};

}  // namespace zorvy
