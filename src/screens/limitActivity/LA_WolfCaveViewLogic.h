#pragma once

#include <string>
#include <vector>

#include "protocol/activity_draw.pb.h"
#include "screens/limitActivity/DailyFreeDrawViewLogic.h"

namespace pb {
class FuncSwitchData;
}

namespace zorvy {

/// The wolf den: hunts of one, ten or fifty for diamonds, or a few free ones a day, around the ship that the
/// activity's record names. Each hunt counts as a ship sunk towards the score bar and the ranking.
class LA_WolfCaveViewLogic : public DailyFreeDrawViewLogic {
public:
    LA_WolfCaveViewLogic();

    static const pb::FuncSwitchData* getActivityData();
    /// The record's parameters; the first is the ship.
    static std::vector<std::string> getCurActivityParam();

    /// 1 free, 2 one paid, 3 ten, 4 fifty.
    void reqWolvesDen(int mode);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;

    void drawFree();
    void drawPaid(int mode);
    void onState(const pb::DseWolvesDenData& state);
    void onDraw(const pb::DseWolvesDen& reply);
    void showHoldings();

    int tankId_ = 0;
    /// The draw last sent, which a reply that does not name its own is about.
    int modeAsked_ = 0;
    std::string description_;
    std::string scoreFormat_;
};

}  // namespace zorvy
