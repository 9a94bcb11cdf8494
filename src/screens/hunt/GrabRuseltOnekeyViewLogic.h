#pragma once

#include <functional>
#include <vector>

#include "screens/hunt/HuntReportViewLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseRobberyPiece;
}

namespace zorvy {

/// Reports a one-key hunt: its rewards, the pieces won, and the packs and friends' tokens that it spent.
class GrabRuseltOnekeyViewLogic : public HuntReportViewLogic {
public:
    /// `before` is what there was to spend as the hunt began.
    GrabRuseltOnekeyViewLogic(const TokenSources& before, std::function<void()> onClosed);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override { onClosed_(); }
    void leaveReport() override;

    void onReply(const pb::DseRobberyPiece& reply);
    void Update(const pb::DseRobberyPiece& reply);
    void showOutcome(const pb::DseRobberyPiece& reply, int robberies);
    void showSpending();

    TokenSources before_;
    std::function<void()> onClosed_;
    Ref<TableViewLogic<Reward>> rewards_;
    bool _isFind = false;
};

}  // namespace zorvy
