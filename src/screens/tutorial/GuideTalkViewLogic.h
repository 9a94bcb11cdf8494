#pragma once

#include "screens/tutorial/GuideDialogue.h"

namespace zorvy {

/// The talk before or after a step of the tutorial, with the portrait of whoever speaks.
class GuideTalkViewLogic : public GuideDialogue {
public:
    GuideTalkViewLogic(std::function<void()> cb, int step);

private:
    void onPage(std::size_t page) override;
};

}  // namespace zorvy
