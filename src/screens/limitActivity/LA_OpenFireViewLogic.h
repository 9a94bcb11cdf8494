#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/activity_luck.pb.h"
#include "routes/ActivityRoutes.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A winner of the gun salute's grand prize.
struct OpenFireWinner {
    std::string zone;
    std::string name;
    int kind = 0;
    int id = 0;
    std::int64_t count = 0;
    std::int64_t time = 0;
};

/// The winners newest first, from the server's list; entries too short to name a winner are left out.
std::vector<OpenFireWinner> openFireWinners(const pb::DseTankFireList& list);

/// A line of the winners' list.
class LA_OpenFireListItemViewLogic : public ViewBaseLogic {
public:
    LA_OpenFireListItemViewLogic();

    void UpdateInfo(const OpenFireWinner& winner, int index);
};

/// How many VIP salutes each VIP level gives a day.
class LA_OpenFireVipPrivilegeViewLogic : public ViewBaseLogic {
public:
    LA_OpenFireVipPrivilegeViewLogic();

private:
    void onOpen() override;
};

/// One VIP salute or ten.
class LA_OpenFireSelectViewLogic : public ViewBaseLogic {
public:
    struct Actions {
        std::function<void()> once;
        std::function<void()> tenTimes;
    };

    explicit LA_OpenFireSelectViewLogic(Actions actions);

private:
    void onOpen() override;

    Actions actions_;
};

/// The gun salute: normal salutes that the server grants and VIP salutes by VIP level, each drawing rewards, and the
/// list of those who won the grand prize.
class LA_OpenFireViewLogic : public ViewBaseLogic {
public:
    enum Kind { kNormal = 0, kVip = 1, kTenVip = 2 };

    explicit LA_OpenFireViewLogic(const route::LA_OpenFire& wanted);

    /// Sends the salute, unless the activity is closed, one is on its way or too few are left.
    void checkFire(int kind);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void showCounts();
    /// Opens the screen that makes room for parts or ships, and says whether it did.
    bool makeRoomFirst();
    void fireNormal();
    void fireVip();
    void onFire(const pb::DseTankFire& reply);
    std::function<void()> againAction(int kind);

    int activityType_;
    bool canOpenFire_ = false;
    /// The salvo last fired, which a reply that does not name its kind is about.
    int fireAsked_ = 0;
    Ref<TableViewLogic<OpenFireWinner, LA_OpenFireListItemViewLogic>> winners_;
};

/// Six rockets that rise behind the host's content and burst.
void playOpenFireFireworks(Node& host);

}  // namespace zorvy
