#include "screens/captain/Install.h"

#include "routes/CaptainRoutes.h"
#include "routes/ShopRoutes.h"
#include "screens/captain/RecruitReveals.h"

namespace zorvy {

void installCaptain() {
    Router::get().add<route::RecruitResult>([](const route::RecruitResult& result) {
        if (result.idlist.size() == 1) openScreen<RecruitOnceViewLogic>(result);
        if (result.idlist.size() == 10) openScreen<RecruitTenViewLogic>(result);
    });
}

}  // namespace zorvy
