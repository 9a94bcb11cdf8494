#pragma once

#include <string>
#include <vector>

#include "tables/EventActivityTables.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One stage of the limited challenge: its gift and whether it can be claimed.
class LA_ChallengeNode : public ViewBaseLogic {
public:
    explicit LA_ChallengeNode(const LimitFightTemplate* data = nullptr);

    void UpdateInfo(const LimitFightTemplate* data, int index = 0);

private:
    void onOpen() override;
    void claim() const;

    const LimitFightTemplate* data_ = nullptr;
    std::string titleFormat_;
};

/// The limited challenge: seven campaign stages of the first week, each with a gift once it is cleared.
class LA_ChallengeViewLogic : public ViewBaseLogic {
public:
    LA_ChallengeViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void tick();
    void refresh();

    std::string countdownFormat_;
    std::vector<const LimitFightTemplate*> rows_;
    Ref<TableViewLogic<const LimitFightTemplate*, LA_ChallengeNode>> list_;
};

}  // namespace zorvy
