#pragma once

#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

struct CashDataTemplate;

/// The player's VIP level, over the products for sale or the privileges of each level.
class VipViewLogic : public ViewBaseLogic {
public:
    enum Page { kRecharge, kPrivileges };

    VipViewLogic();

    void turnTo(Page page, int level);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    bool showPage(Page page);
    void showProgress();
    void showPrivileges(int level);
    void showGift(int level);

    int shownLevel_ = 0;
    Ref<TableViewLogic<const CashDataTemplate*>> products_;
};

}  // namespace zorvy
