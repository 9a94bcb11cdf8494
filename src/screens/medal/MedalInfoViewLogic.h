#pragma once

#include <string>

#include "protocol/medal.pb.h"
#include "routes/GearRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One owned medal, with a tab for what it is, its remould and its reduction, paging through the medals that the
/// list it came from showed.
class MedalInfoViewLogic : public ViewBaseLogic {
public:
    explicit MedalInfoViewLogic(const route::MedalInfo& wanted);

private:
    using Tab = route::MedalInfo::Tab;

    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    void showInfo();
    void showRemould();
    void showReduce();

    void step(int direction);
    void remould();
    void reduce();

    Tab tab_;
    std::string sid_;
    pb::MedalData medal_;
};

}  // namespace zorvy
