#pragma once

#include "routes/CaptainRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Recruits commanders once or ten times: junior ones for orders (panel 1), senior ones for diamonds (panel 2). The
/// shop's relay opens the reveal on the reply.
class CaptainRecruitViewLogic : public ViewBaseLogic {
public:
    explicit CaptainRecruitViewLogic(const route::CaptainRecruit& wanted);

private:
    void onOpen() override;
    void refreshSeniorPanel();
    void juniorOnceClick();
    void juniorTenClick();
    void seniorOnceClick();
    void seniorTenClick();
    /// Closes, and then sends.
    void takeOffer(std::function<void()> send);

    int _viewType;
    int oncePrice_ = 0;
    int tenPrice_ = 0;
};

}  // namespace zorvy
