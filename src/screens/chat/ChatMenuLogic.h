#pragma once

#include <optional>

#include "routes/SocialRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The card behind another player's portrait: befriend, whisper, block, invite to the guild, see the line-up.
class ChatMenuLogic : public ViewBaseLogic {
public:
    /// Lower VIP levels are not shown to other players.
    static constexpr int kMarkedVipLevel = 3;

    explicit ChatMenuLogic(route::ChatMenu other);

private:
    void onOpen() override;
    void completeRecord();
    void showRecord();
    void bindActions();
    void showLineUp(std::optional<int> rankType) const;
    /// Tapping the two panels in turn, twice, reveals the uid for the customer service.
    void onRevealTap(int panel);

    route::ChatMenu other_;
    int revealTaps_ = 0;
};

}  // namespace zorvy
