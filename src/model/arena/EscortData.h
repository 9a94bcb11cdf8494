#pragma once

#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/escort.pb.h"
#include "tables/Reward.h"

namespace pb {
class DseMailList;
}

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
    /// Battle reports of attacks on the player's escorts that are still unread.
    int getUnreadmail() const { return unreadmail_; }
    void setUnreadmail(int count) { unreadmail_ = count; }
    /// Asks for the battle reports, once: the reports the server holds unread are counted when they arrive.
    void reqBattleLog();
    /// The player has seen the reports; the server is told, so that they count as read next time.
    void clearUnreadmail();

private:
    void onDseEscortBattle(const pb::DseEscortBattle& reply);
    void onDseMailList(const pb::DseMailList& list);

    pb::DseEscortData own_;
    std::string targetUid_;
    NextBattle next_;
    std::vector<Reward> loot_;
    int unreadmail_ = 0;
};

}  // namespace zorvy
