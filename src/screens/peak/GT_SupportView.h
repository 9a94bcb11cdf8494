#pragma once

#include <string>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Asks whether to back one of the final four for gold, and shows what a right guess pays.
class GT_SupportView : public ViewBaseLogic {
public:
    explicit GT_SupportView(std::string uid);
    void UpdateInfo();

private:
    void initEventListener() override;
    void onOpen() override;

    std::string _uid;
    int costGold = 0;
};

}  // namespace zorvy
