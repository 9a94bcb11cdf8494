#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/activity/ActivityType.h"
#include "net/Model.h"
#include "protocol/invite_code.pb.h"
#include "protocol/welfare.pb.h"

namespace zorvy {

struct GiftDataTemplate;
struct MonthSignInTemplate;

/// The state of the welfare centre: the server's flags, the menu's entries and the invitation scheme. It answers the
/// replies to claims; ActivityManager has the rules of what can be claimed.
class ActivityData : public Model<ActivityData>, public WelfareId {
public:
    struct Entry {
        int id = 0;
        std::string name;
    };

    static constexpr int kStartServerDays = 30;
    static constexpr int kSignInLevel = 8;
    static constexpr int kInviteLevel = 20;

    void init();
    /// Not needed at login, when the server pushes the flags unasked.
    void reqInitData();

    /// The entries that the menu shows now; never empty.
    std::vector<Entry> GetActivityList() const;
    /// Adds the invitation entry, for the rest of the run, once its switch is open.
    void onOpenInviteFriend();

    /// The sign-in rewards of a month from 1 to 12, in order.
    static std::vector<const MonthSignInTemplate*> GetSignMonthData(int month);
    static std::vector<const GiftDataTemplate*> GetSignSevenData(int giftId);

    const pb::DseRecruitData& getInviteFriendData() const { return invitations_; }
    /// The first points reward that is not exchanged yet, whatever it costs; 0 when there is none.
    int getInviteFriendIndex() const;
    bool isInviteFriendHasGet(int index) const { return exchanged_.contains(index); }

    /// Every message of flags, merged. Only this model writes it.
    pb::DseActivityData _dataFlag;
    /// The first-recharge tier being claimed, 1 to 4 or 21 to 24, which the screen sets for the reward panel.
    int firstRechargeLevel = 0;

private:
    bool isListed(int id) const;
    void onDseActivityData(const pb::DseActivityData& flags);
    void onDseActivity(const pb::DseActivity& reply);
    void afterStartServerClaim() const;
    void afterLevelClaim() const;
    void onDseRecruitData(const pb::DseRecruitData& invitations);

    bool invitationsOpened_ = false;
    pb::DseRecruitData invitations_;
    std::set<int> exchanged_;
};

}  // namespace zorvy
