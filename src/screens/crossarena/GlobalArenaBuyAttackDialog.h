#pragma once

#include <functional>
#include <string>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Sells one more challenge of the cross-server arena: its price, the purchases of the day and their cap.
class GlobalArenaBuyAttackDialog : public ViewBaseLogic {
public:
    struct Data {
        std::string title;
        int cost = 0;
        int buyTimes = 0;
        int maxBuyTimes = 0;
        int viplevel = 0;
        std::function<void()> onConfirm;
    };

    GlobalArenaBuyAttackDialog();

    void Update(Data data);

private:
    void onOpen() override;

    std::function<void()> onConfirm_;
};

}  // namespace zorvy
