#pragma once

#include <string>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The front page of the guild red packets: the points that each product gives, the player's points and the way to
/// the guild's red packets.
class LA_GuildRedPacketActivityViewLogic : public ViewBaseLogic {
public:
    LA_GuildRedPacketActivityViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void showProducts();
    void refreshPoints();

    std::string capFormat_;
    std::string obtainedFormat_;
    std::string ownedFormat_;
    TimerId countdown_{};
    bool pointsArrived_ = false;
};

}  // namespace zorvy
