#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The two kinds of worship of the champion, for diamonds.
class GT_WorshipDialog : public ViewBaseLogic {
public:
    GT_WorshipDialog();

private:
    void initEventListener() override;
    void onOpen() override;
    void worship(int kind);
};

}  // namespace zorvy
