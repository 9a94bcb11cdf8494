#pragma once

#include "model/player/AreaLinks.h"

namespace zorvy {

/// What chat and friends answer to the areas that do not include them.
class SocialAnswers : public SocialLink {
public:
    static void install();

    int friendCount() const override;
    void addEnemyNum() override;
    bool checkEnemyNum() const override;
    void checkDrawRobTimes() override;
    void reopenChat() override;
    void postToWorld(const std::function<void()>& send) override;
};

}  // namespace zorvy
