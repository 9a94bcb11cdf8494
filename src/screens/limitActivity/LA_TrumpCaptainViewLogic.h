#pragma once

#include <string>
#include <vector>

#include "protocol/activity_draw.pb.h"
#include "screens/limitActivity/DailyFreeDrawViewLogic.h"

namespace pb {
class FuncSwitchData;
}

namespace zorvy {

/// The general's glory: the wolf den's draws around a commander. Its draws count as the score.
class LA_TrumpCaptainViewLogic : public DailyFreeDrawViewLogic {
public:
    /// The switch record that stands in while no record of the activity is open.
    static constexpr int kStandInRecord = 61;

    LA_TrumpCaptainViewLogic();

    /// The open record, or else the stand-in, or null.
    static const pb::FuncSwitchData* getActivityData();
    /// The record's parameters; the first is the commander.
    static std::vector<std::string> getCurActivityParam();

    /// `mode` 1 free, 2 for diamonds; `type` 0 one draw, 1 ten, 2 fifty.
    void reqCaptainDen(int mode, int type);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;

    void drawFree();
    void drawPaid(int type);
    void onState(const pb::DseAceCaptainData& state);
    void onDraw(const pb::DseAceCaptain& reply);
    void showHoldings();
    std::string captainName() const;

    int captainId_ = 0;
    /// The draw last sent, which a reply that does not name its own is about.
    int typeAsked_ = 0;
    std::string description_;
    std::string scoreFormat_;
};

}  // namespace zorvy
