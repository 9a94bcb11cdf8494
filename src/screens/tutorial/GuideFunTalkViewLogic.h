#pragma once

#include "model/tutorial/GuideStage.h"
#include "screens/tutorial/GuideDialogue.h"

namespace zorvy {

/// The dialogue that introduces a feature. It moves the overlay's pointer from page to page.
class GuideFunTalkViewLogic : public GuideDialogue {
public:
    GuideFunTalkViewLogic(std::function<void()> cb, Introduction talk);

private:
    void initEventListener() override;
    void onPage(std::size_t page) override;

    Introduction talk_;
};

}  // namespace zorvy
