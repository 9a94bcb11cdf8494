/*
 * Binds each commander route to the screen that answers it. A recruit result is the one route here
 * whose screen depends on its content.
 */
#include "screens/captain/Install.h"

#include "routes/CaptainRoutes.h"
#include "routes/ShopRoutes.h"
#include "screens/captain/CaptainChange.h"
#include "screens/captain/CaptainDetail.h"
#include "screens/captain/CaptainRecruitViewLogic.h"
#include "screens/captain/CaptainViewLogic.h"
#include "screens/captain/RecruitReveals.h"

namespace zorvy {

void installCaptain() {
    addRoute<route::Captain, CaptainViewLogic>();
    addRoute<route::CaptainDetail, CaptainDetail>();
    addRoute<route::CaptainOverview, CaptainInfoHelper>();
    addRoute<route::CaptainRecruit, CaptainRecruitViewLogic>();
    Router::get().add<route::CaptainChange>(
        [](const route::CaptainChange& wanted) { openScreen<CaptainChange>(wanted.tankId); });
    // The number of ids picks the reveal: 1 opens the large card, 10 the small ones, and another
    // count opens nothing.
    Router::get().add<route::RecruitResult>([](const route::RecruitResult& result) {
        if (result.idlist.size() == 1) openScreen<RecruitOnceViewLogic>(result);
        if (result.idlist.size() == 10) openScreen<RecruitTenViewLogic>(result);
    });
}

}  // namespace zorvy
